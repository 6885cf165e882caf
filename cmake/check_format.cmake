# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Fails when a C++ file of the product, the tests, the benchmarks, the
# fuzzers or the tools is not laid out as clang-format 19 lays it out with
# .clang-format, and names those files. Run by CTest as the test "format":
#   cmake -DCLANG_FORMAT=<clang-format 19> -DREPO=<source dir> -P check_format.cmake
# Each major version lays a few constructs out differently, so one is the
# judge: 19, which Debian 12 and 13 both carry as clang-format-19. Without it
# the check skips with one line; `clang-format-19 -i FILE...` fixes what it
# names.
cmake_minimum_required(VERSION 3.25)

set(judge 19)
set(version "")
if(CLANG_FORMAT)
  execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT version MATCHES "version ${judge}\\.")
  # CTest reads this line as the test's skip (SKIP_REGULAR_EXPRESSION).
  message("format: skipped: clang-format ${judge} is not installed (scripts/deps test installs clang-format-${judge})")
  return()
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
  message(FATAL_ERROR "not laid out as .clang-format says (clang-format-${judge} -i fixes them):\n  ${named}")
endif()
message(STATUS "${count} C++ files are laid out as .clang-format says")
