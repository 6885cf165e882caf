# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Fails when a file of a layer includes a folder that the layer may not use:
# another layer that is not below it, or a folder of the repository outside
# the product (tests, tools and the like). Run by CTest as the test
# "layering":
#   cmake -DROOT=<src dir> -DREPO=<source dir> -DLAYERS=<layer=below,...;...> -P check_layering.cmake
# LAYERS is OMIKUJI_LAYERS of src/CMakeLists.txt. A layer may be a folder
# inside another (sound/mixer); a file or an include belongs to the deepest
# layer whose folder holds it.
cmake_minimum_required(VERSION 3.25)

set(names "")
foreach(entry IN LISTS LAYERS)
  string(REGEX REPLACE "=.*" "" layer "${entry}")
  list(APPEND names ${layer})
endforeach()
file(GLOB outside LIST_DIRECTORIES true RELATIVE ${REPO} ${REPO}/*)

# layer_of(PATH OUT): the deepest layer whose folder holds PATH, or "".
function(layer_of path out)
  set(best "")
  foreach(name IN LISTS names)
    string(LENGTH "${name}" n)
    string(LENGTH "${best}" b)
    string(FIND "${path}" "${name}/" at)
    if(at EQUAL 0 AND n GREATER b)
      set(best ${name})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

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
    layer_of(${source} owner)
    if(NOT owner STREQUAL layer)
      continue()
    endif()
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
      layer_of(${path} target)
      string(REGEX REPLACE "/.*" "" folder "${path}")
      if(target STREQUAL "" AND folder IN_LIST outside)
        list(APPEND problems "${source}: includes \"${path}\", which is not part of the product")
      elseif(NOT target STREQUAL "" AND NOT target IN_LIST allowed)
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
