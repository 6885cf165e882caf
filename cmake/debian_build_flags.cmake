# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Adds Debian's build flags, with every hardening feature on, to the
# compiler's and linker's flags, as a Debian package build does.
# dpkg-buildflags maps the directory it runs in to "." in what the compiler
# records, so it runs in the source root.
function(omikuji_debian_build_flag out flag)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${flag}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE value
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

omikuji_debian_build_flag(cppflags CPPFLAGS)
omikuji_debian_build_flag(cxxflags CXXFLAGS)
omikuji_debian_build_flag(ldflags LDFLAGS)
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${ldflags}")
