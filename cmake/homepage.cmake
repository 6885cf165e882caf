# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# The project's home page, which a release sets (cmake -DOMIKUJI_HOMEPAGE=...)
# and both the Debian package and the Windows installer name.
set(OMIKUJI_HOMEPAGE "" CACHE STRING "The project's home page (an http or https URL), or empty for none")
if(NOT OMIKUJI_HOMEPAGE STREQUAL "" AND NOT OMIKUJI_HOMEPAGE MATCHES "^https?://[^ <>\"]+$")
  message(FATAL_ERROR "OMIKUJI_HOMEPAGE is \"${OMIKUJI_HOMEPAGE}\", not an http or https URL")
endif()
