# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Run by CPack on the staged tree, after CPACK_STRIP_FILES: removes from the
# program and its audio module the sections that stripping leaves and nothing
# reads (the toolchain's .comment and .note), as Debian's dh_strip does.
foreach(binary IN LISTS CPACK_OMIKUJI_BINARIES)
  execute_process(
    COMMAND ${CPACK_OMIKUJI_STRIP} --remove-section=.comment --remove-section=.note
            "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${binary}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
