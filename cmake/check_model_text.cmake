# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The model is plain C++ under the windows and words nothing a student reads:
# the views word its enums and values in the student's language. A Russian
# letter in the model's code (its comments aside) is such a text. Run as a
# script:
#   cmake -DSOURCE_DIR=<tree> -P check_model_text.cmake
# It names every line of <tree>/model that holds one and fails.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_model_text.cmake: SOURCE_DIR is not set")
endif()

# The lead bytes of the UTF-8 letters from U+0400 to U+047F: every Russian one.
string(ASCII 208 lead_d0)
string(ASCII 209 lead_d1)
set(cyrillic "[${lead_d0}${lead_d1}]")

string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
string(ASCII 4 backslash)

set(faults "")
file(GLOB files ${SOURCE_DIR}/model/*.h ${SOURCE_DIR}/model/*.cpp)
foreach(file IN LISTS files)
  file(READ ${file} content)
  # One list item per line: the characters a CMake list treats specially
  # first become control characters, and are put back to name the line.
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${open}" content "${content}")
  string(REPLACE "]" "${close}" content "${content}")
  string(REPLACE "\\" "${backslash}" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
  set(number 0)
  set(inBlock FALSE)
  foreach(line IN LISTS content)
    math(EXPR number "${number} + 1")
    set(code "")
    set(rest "${line}")
    while(NOT rest STREQUAL "")
      if(inBlock)
        string(FIND "${rest}" "*/" end)
        if(end EQUAL -1)
          set(rest "")
        else()
          math(EXPR end "${end} + 2")
          string(SUBSTRING "${rest}" ${end} -1 rest)
          set(inBlock FALSE)
        endif()
      else()
        string(FIND "${rest}" "/*" block)
        string(FIND "${rest}" "//" lineComment)
        if(NOT lineComment EQUAL -1 AND (block EQUAL -1 OR lineComment LESS block))
          string(SUBSTRING "${rest}" 0 ${lineComment} before)
          string(APPEND code "${before}")
          set(rest "")
        elseif(NOT block EQUAL -1)
          string(SUBSTRING "${rest}" 0 ${block} before)
          string(APPEND code "${before}")
          math(EXPR block "${block} + 2")
          string(SUBSTRING "${rest}" ${block} -1 rest)
          set(inBlock TRUE)
        else()
          string(APPEND code "${rest}")
          set(rest "")
        endif()
      endif()
    endwhile()
    if(code MATCHES "${cyrillic}")
      string(STRIP "${line}" line)
      string(REPLACE "${semicolon}" ";" line "${line}")
      string(REPLACE "${open}" "[" line "${line}")
      string(REPLACE "${close}" "]" line "${line}")
      string(REPLACE "${backslash}" "\\" line "${line}")
      string(APPEND faults "\n  ${name}:${number}: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Interface text in the model (the views word it):${faults}")
endif()
