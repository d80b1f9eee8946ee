# tests/build/no_qt_test.cmake: the program needs no Qt library, and the table export and the band
# optimiser load none;
# the chart export, which draws with Qt, does load it, which shows that the trace sees loading.
# Run with -DPROGRAM=... -DDESIGN=... -DWORK_DIR=... -DHAS_WINDOWS=ON|OFF
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND readelf -d ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE dynamic)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "readelf lists no library that ${PROGRAM} needs:\n${dynamic}")
endif()
if(needed MATCHES "libQt")
  message(FATAL_ERROR "the program needs Qt at start:\n${needed}")
endif()

# The dynamic loader names every object it loads on standard error.
function(loaded_objects result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files QT_QPA_PLATFORM=offscreen ${ARGN}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE trace)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${trace}")
  endif()
  # Each object's line holds a semicolon, which the replacement takes away with the rest of it.
  string(REGEX MATCHALL "file=[^ \n]+ +\\[[0-9]+\\]; +generating link map" found "${trace}")
  string(REGEX REPLACE "file=([^ \n]+) +\\[[0-9]+\\]; +generating link map" "\\1" objects "${found}")
  if(NOT objects)
    message(FATAL_ERROR "the loader's trace shows nothing loaded by ${ARGN}:\n${trace}")
  endif()
  set(${result} "${objects}" PARENT_SCOPE)
endfunction()

loaded_objects(objects ${PROGRAM} --export-table ${WORK_DIR}/table.TXT ${DESIGN})
if(objects MATCHES "libQt")
  message(FATAL_ERROR "the table export loads Qt:\n${objects}")
endif()
loaded_objects(objects ${PROGRAM} --export-table - ${DESIGN})
if(objects MATCHES "libQt")
  message(FATAL_ERROR "the table export to standard output loads Qt:\n${objects}")
endif()
list(LENGTH objects count)
message(STATUS "the table export loads ${count} objects, none of Qt: ${objects}")

loaded_objects(objects ${PROGRAM} --optimise ${DESIGN} ${WORK_DIR}/optimised.KD$)
if(objects MATCHES "libQt")
  message(FATAL_ERROR "the band optimiser loads Qt:\n${objects}")
endif()
if(NOT EXISTS ${WORK_DIR}/optimised.KD$)
  message(FATAL_ERROR "the band optimiser wrote no design")
endif()
message(STATUS "the band optimiser loads no Qt: ${objects}")

if(HAS_WINDOWS)
  loaded_objects(objects ${PROGRAM} --export-chart ${WORK_DIR}/chart.png ${DESIGN})
  if(NOT objects MATCHES "libQt6Gui")
    message(FATAL_ERROR "the chart export is traced without Qt, so the trace misses loads:\n${objects}")
  endif()
endif()
