# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the symbols a module leaves undefined as a linker's dynamic list, so
# that the program that loads the module exports those of them it defines and
# no others. Exporting every symbol of the program made the dynamic loader
# read symbol tables three times as large at every start. Run as a script:
#   cmake -DNM=<nm> -DMODULE=<module> -DOUTPUT=<list> -P module_imports.cmake
# The list is rewritten only when it changes, so that the program is linked
# again only then.
foreach(variable NM MODULE OUTPUT)
  if(NOT ${variable})
    message(FATAL_ERROR "module_imports.cmake: ${variable} is not set")
  endif()
endforeach()

execute_process(COMMAND ${NM} --dynamic --undefined-only ${MODULE}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "module_imports.cmake: ${NM} cannot read ${MODULE}")
endif()

# Each line is "<type> <symbol>[@<version>]"; the version is the library's
# that the module was linked against, of no concern to the program's export.
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(content "{\n")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^ *[A-Za-z] +" "" symbol "${line}")
  string(REGEX REPLACE "@.*$" "" symbol "${symbol}")
  string(APPEND content "  \"${symbol}\";\n")
endforeach()
string(APPEND content "};\n")

if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} previous)
  if(previous STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${content}")
