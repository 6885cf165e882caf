# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Fails when a C++ file of the product, the tests, the benchmarks, the
# fuzzers or the tools is not laid out as clang-format 14 lays it out with
# .clang-format, and names those files. Run by CTest as the test "format":
#   cmake -DCLANG_FORMAT=<clang-format 14> -DREPO=<source dir> -P check_format.cmake
# Other versions lay a few constructs out differently, so only 14, Debian
# 12's, is the judge; `clang-format-14 -i FILE...` fixes what it names.
cmake_minimum_required(VERSION 3.25)

if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format 14 was not found; scripts/deps test installs it")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "the format check needs clang-format 14; ${CLANG_FORMAT} is \"${version}\"")
endif()

set(files "")
foreach(folder src tests bench fuzz tools)
  file(GLOB_RECURSE found RELATIVE ${REPO} ${REPO}/${folder}/*.cpp ${REPO}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no C++ files found under ${REPO}")
endif()
list(SORT files)

execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${files}
  WORKING_DIRECTORY ${REPO} RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "(^|\n)[^\n:]+:[0-9]+:[0-9]+: error:" places "${errors}")
  set(named "")
  foreach(place IN LISTS places)
    string(REGEX REPLACE "^\n?([^\n:]+):.*" "\\1" file "${place}")
    list(APPEND named ${file})
  endforeach()
  list(REMOVE_DUPLICATES named)
  if(NOT named)
    message(FATAL_ERROR "${CLANG_FORMAT} failed:\n${errors}")
  endif()
  list(JOIN named "\n  " named)
  message(FATAL_ERROR "not laid out as .clang-format says (clang-format-14 -i fixes them):\n  ${named}")
endif()
message(STATUS "${count} C++ files are laid out as .clang-format says")
