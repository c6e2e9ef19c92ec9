# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the pictures of docs/screenshots again into OUTPUT with TOOL and
# fails naming each one that is not the same byte for byte, or that only one
# of the two folders has.
#   cmake -DTOOL=<tarvelin_screenshots> -DREFERENCE=<docs/screenshots> -DOUTPUT=<folder> -P unchanged.cmake

file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${TOOL} ${OUTPUT} RESULT_VARIABLE walked OUTPUT_QUIET)
if(NOT walked EQUAL 0)
  message(FATAL_ERROR "the walk through the windows went wrong (${walked})")
endif()

file(GLOB reference RELATIVE ${REFERENCE} ${REFERENCE}/*.png)
file(GLOB rendered RELATIVE ${OUTPUT} ${OUTPUT}/*.png)
set(names ${reference} ${rendered})
list(REMOVE_DUPLICATES names)
list(SORT names)
set(differing "")
foreach(name IN LISTS names)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REFERENCE}/${name} ${OUTPUT}/${name}
                  RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
  if(NOT same EQUAL 0)
    list(APPEND differing ${name})
  endif()
endforeach()
list(LENGTH names count)
if(differing)
  list(JOIN differing ", " differing)
  message(FATAL_ERROR "not as in docs/screenshots: ${differing} (rendered in ${OUTPUT}; "
                      "scripts/screenshots renders them anew, once the change is meant)")
endif()
message(STATUS "all ${count} pictures as in docs/screenshots")
