# Run by CPack on the staged tree, after CPACK_STRIP_FILES: removes the
# sections that stripping leaves and nothing reads (the toolchain's .comment
# and .note), as Debian's dh_strip does.
execute_process(
  COMMAND ${CPACK_OMIKUJI_STRIP} --remove-section=.comment --remove-section=.note
          "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_OMIKUJI_PROGRAM}"
  COMMAND_ERROR_IS_FATAL ANY)
