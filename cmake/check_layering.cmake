# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Fails when a file of a layer includes a folder of the source tree that the
# layer may not use: another layer that is not below it, or tests, tools and
# the like. Run by CTest as the test "layering":
#   cmake -DROOT=<source dir> -DLAYERS=<layer=below,...;...> -P check_layering.cmake
# LAYERS is OMIKUJI_LAYERS of the top-level CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)

set(names "")
foreach(entry IN LISTS LAYERS)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 layer)
  list(APPEND names ${layer})
endforeach()
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)

set(problems "")
set(scanned 0)
foreach(entry IN LISTS LAYERS)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 layer)
  set(allowed ${layer})
  list(LENGTH parts n)
  if(n GREATER 1)
    list(GET parts 1 below)
    string(REPLACE "," ";" below "${below}")
    list(APPEND allowed ${below})
  endif()
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    math(EXPR scanned "${scanned} + 1")
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
      if(path MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND problems "${source}: includes \"${path}\" through a parent folder")
        continue()
      endif()
      if(NOT path MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" folder "${path}")
      if(folder IN_LIST folders AND NOT folder IN_LIST allowed)
        list(JOIN allowed ", " may)
        list(APPEND problems "${source}: includes \"${path}\", but ${layer} may include only ${may}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(scanned EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT} for the layers ${names}")
endif()
if(problems)
  list(JOIN problems "\n" problems)
  message(FATAL_ERROR "includes against the layering:\n${problems}")
endif()
list(JOIN names ", " names)
message(STATUS "${scanned} files of ${names} include only what their layer may")
