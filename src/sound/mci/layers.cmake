# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# The layer of the Windows back end, as OMIKUJI_LAYERS has it
# (src/CMakeLists.txt): the system's own media commands.
list(APPEND OMIKUJI_LAYERS sound/mci=sound,base)
