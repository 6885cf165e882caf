# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Included by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): adds the
# libraries that the program and its audio module link, as dpkg-shlibdeps
# finds them, and the ABI of the Qt build it was compiled against, as dpkg
# knows it, to the package's Depends. CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS
# would do the same, but on finding a shared object under /usr/lib it also
# makes postinst and postrm call ldconfig, which the private module, never in
# ldconfig's cache, does not need and Debian no longer wants.
file(REMOVE_RECURSE "${CPACK_OMIKUJI_SHLIBDEPS_DIR}")
file(WRITE "${CPACK_OMIKUJI_SHLIBDEPS_DIR}/debian/control" "")
execute_process(
  COMMAND dpkg-shlibdeps -O ${CPACK_OMIKUJI_SHLIBDEPS_BINARIES}
  WORKING_DIRECTORY "${CPACK_OMIKUJI_SHLIBDEPS_DIR}"
  OUTPUT_VARIABLE shlibs
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${CPACK_OMIKUJI_SHLIBDEPS_DIR}")
if(NOT result EQUAL 0 OR NOT shlibs MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${CPACK_OMIKUJI_SHLIBDEPS_BINARIES}: ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")

# forms/ presents frames through Qt's private interface (Qt6::GuiPrivate),
# which holds for the one Qt build it was compiled against and no other. As
# Debian's own packages that do so, depend on that build's ABI: the
# qt6-base-abi version that the installed libqt6core6 provides.
execute_process(
  COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE architecture
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND dpkg-query -W -f=\${Provides} libqt6core6:${architecture}
  OUTPUT_VARIABLE provides
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT provides MATCHES "(^|, )(qt6-base-abi \\(= [^)]+\\))(,|$)")
  message(FATAL_ERROR "libqt6core6:${architecture} provides no qt6-base-abi (Provides: \"${provides}\"): ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_2}")
