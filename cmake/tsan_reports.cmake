# SPDX-FileCopyrightText: 2027 The omikuji developers
#
# SPDX-License-Identifier: MIT

# The folder DIR where each process of a ThreadSanitizer build writes its
# reports: MODE=clear empties it before the tests, MODE=check fails, showing
# them, when any process left one.
file(GLOB reports "${DIR}/report.*")
if(MODE STREQUAL "clear")
  if(reports)
    file(REMOVE ${reports})
  endif()
elseif(MODE STREQUAL "check")
  if(reports)
    foreach(report IN LISTS reports)
      file(READ ${report} text)
      message("${report}:\n${text}")
    endforeach()
    list(LENGTH reports count)
    message(FATAL_ERROR "ThreadSanitizer reported from ${count} processes; the reports are above")
  endif()
else()
  message(FATAL_ERROR "MODE must be clear or check, not '${MODE}'")
endif()
