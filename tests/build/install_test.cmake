# tests/build/install_test.cmake: `cmake --install` into a fresh prefix gives a program that runs
# from there: --version, a table export, and a chart export that needs the windows library where
# the program looks for it; with the windows, the desktop entry (naming the installed program), the
# .KD$ file type and the icons are where desktops look.
# Run with -DBUILD_DIR=... -DDESIGN=... -DWORK_DIR=... -DHAS_WINDOWS=ON|OFF
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

function(expect_file path)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "the install lacks ${path}")
  endif()
endfunction()

function(run_installed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen KESTRAND_HOME=${WORK_DIR}/home
                          ${prefix}/bin/kestrand ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed kestrand ${ARGN} failed (${status}):\n${output}${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

expect_file(bin/kestrand)
run_installed(--version)
if(NOT output MATCHES "^kestrand [0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "the installed kestrand --version printed \"${output}\"")
endif()
run_installed(--export-table ${WORK_DIR}/table.TXT ${DESIGN})
file(READ ${WORK_DIR}/table.TXT table)
if(NOT table MATCHES "146")
  message(FATAL_ERROR "the installed program's table export holds no 146 MHz row:\n${table}")
endif()

if(HAS_WINDOWS)
  expect_file(lib/kestrand/libkestrand_windows.so)
  run_installed(--export-chart ${WORK_DIR}/chart.png ${DESIGN} --size 64x64)
  if(NOT EXISTS ${WORK_DIR}/chart.png)
    message(FATAL_ERROR "the installed program's chart export wrote nothing")
  endif()

  expect_file(share/applications/kestrand.desktop)
  file(READ ${prefix}/share/applications/kestrand.desktop entry)
  foreach(line "Exec=${prefix}/bin/kestrand %f" "MimeType=application/x-kestrand-design;" "Icon=kestrand")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the desktop entry lacks \"${line}\":\n${entry}")
    endif()
  endforeach()
  find_program(VALIDATE desktop-file-validate)
  if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/kestrand.desktop
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # Hints too: an entry that shows twice in the menu, or a key misspelt, is no clean entry.
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
      message(FATAL_ERROR "desktop-file-validate refuses the entry:\n${output}")
    endif()
  endif()

  expect_file(share/mime/packages/kestrand.xml)
  expect_file(share/icons/hicolor/scalable/apps/kestrand.svg)
  expect_file(share/icons/hicolor/scalable/mimetypes/application-x-kestrand-design.svg)
  expect_file(share/icons/hicolor/48x48/apps/kestrand.png)
  expect_file(share/icons/hicolor/256x256/mimetypes/application-x-kestrand-design.png)
  # The file type as the desktop's database reads it: a pattern without case, so that both
  # spellings of the name map to it.
  find_program(UPDATE_MIME update-mime-database)
  if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} ${prefix}/share/mime RESULT_VARIABLE status
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "update-mime-database refuses the file type:\n${output}")
    endif()
    file(READ ${prefix}/share/mime/globs2 globs)
    if(NOT globs MATCHES "[0-9]+:application/x-kestrand-design:\\*\\.kd\\$\n")
      message(FATAL_ERROR "the file type database lacks *.kd$ without case:\n${globs}")
    endif()
  endif()
endif()
message(STATUS "installed into ${prefix} and ran from there")
