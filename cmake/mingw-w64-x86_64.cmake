# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers; the
# -posix ones carry std::thread. OMIKUJI_QT_PREFIX, as a variable or in the
# environment, names the Qt that scripts/windows-qt builds; Qt's host tools
# (moc, rcc, uic) are Debian's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(OMIKUJI_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${OMIKUJI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${OMIKUJI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${OMIKUJI_MINGW_TRIPLE}-windres)

if(NOT OMIKUJI_QT_PREFIX AND DEFINED ENV{OMIKUJI_QT_PREFIX})
  set(OMIKUJI_QT_PREFIX $ENV{OMIKUJI_QT_PREFIX})
endif()
# Without it, the one Qt in scripts/windows-qt's cache; none while that script
# builds Qt itself with this file.
if(NOT OMIKUJI_QT_PREFIX)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(cache $ENV{XDG_CACHE_HOME})
  else()
    set(cache $ENV{HOME}/.cache)
  endif()
  file(GLOB found LIST_DIRECTORIES true ${cache}/omikuji/qt6-base-*-mingw64)
  list(LENGTH found count)
  if(count EQUAL 1)
    set(OMIKUJI_QT_PREFIX ${found})
  endif()
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${OMIKUJI_MINGW_TRIPLE} ${OMIKUJI_QT_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${OMIKUJI_QT_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
