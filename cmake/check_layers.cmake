# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers of the program, lowest first. A folder's files may include the
# headers of their own folder and of the layers below it, never of a layer
# above it nor of another folder of their own layer: so a window cannot reach
# another window's class, and the plain C++ below the windows stays free of
# them. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
# It names every include that breaks the order and fails.
set(layers
  "model"
  "circuits"
  "widgets"
  "frame"
  "shell;encoder;decoder;protocol;analysis;correction"
  "app")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers.cmake: SOURCE_DIR is not set")
endif()

set(level 0)
foreach(layer IN LISTS layers)
  foreach(folder IN LISTS layer)
    set(level_of_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

set(faults "")
set(level 0)
foreach(layer IN LISTS layers)
  foreach(folder IN LISTS layer)
    file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*$" "\\1" target "${line}")
        if(target STREQUAL folder OR NOT DEFINED level_of_${target})
          continue()
        endif()
        if(NOT level_of_${target} LESS level)
          file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
          string(STRIP "${line}" line)
          list(APPEND faults "${name}: ${line} (${folder} may not include ${target})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
