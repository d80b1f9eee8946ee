# tests/build/layering_test.cmake: a header included from a layer that may not use it fails to
# compile, and one it may use compiles. For every pair of layers, a probe that includes a header of
# the one is preprocessed against the include path of the other, as the build compiles it.
# Every quoted include of the layers names its folder, so that none is found beside the including
# file, past the view.
# Run with -DCOMPILER=... -DTABLE=<build>/layers/table.cmake -DSOURCE_DIR=... -DWORK_DIR=...
cmake_minimum_required(VERSION 3.22)
include(${TABLE})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(failures 0)
macro(fail message)
  message(SEND_ERROR "${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

set(pairs 0)
foreach(includer IN LISTS layers)
  foreach(included IN LISTS layers)
    set(header ${header_${included}})
    if(included IN_LIST visible_${includer})
      set(expected visible)
      # The windows' headers need Qt's include path, which the probe does not give.
      if(included STREQUAL "shell")
        continue()
      endif()
    else()
      set(expected hidden)
    endif()
    set(probe ${WORK_DIR}/${includer}_includes_${included}.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -E -o /dev/null -I${view_${includer}} ${probe}
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    math(EXPR pairs "${pairs} + 1")
    if(expected STREQUAL "visible" AND NOT result EQUAL 0)
      fail("${includer} may use ${included}, but ${header} does not compile there:\n${errors}")
    elseif(expected STREQUAL "hidden")
      string(REGEX MATCH "${header}(: No such file|' file not found)" missing "${errors}")
      if(result EQUAL 0)
        fail("${includer} may not use ${included}, yet ${header} compiles there")
      elseif(NOT missing)
        fail("${header} from ${includer} fails for another reason than not being there:\n${errors}")
      endif()
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE product_files ${SOURCE_DIR}/design/* ${SOURCE_DIR}/chart/* ${SOURCE_DIR}/schematic/*
     ${SOURCE_DIR}/files/* ${SOURCE_DIR}/output/* ${SOURCE_DIR}/matching/* ${SOURCE_DIR}/app/*)
list(FILTER product_files INCLUDE REGEX "\\.(h|cpp)$")
foreach(file IN LISTS product_files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" name "${line}")
    if(NOT name MATCHES "^[a-z_]+/" OR name MATCHES "(^|/)\\.\\.?/")
      file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
      fail("${relative} includes \"${name}\": a quoted include names its folder, without . or ..")
    endif()
  endforeach()
endforeach()

list(LENGTH product_files files)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failures")
endif()
message(STATUS "${pairs} pairs of layers probed, the includes of ${files} files checked")
