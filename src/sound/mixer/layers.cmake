# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# The layers of the back end over SDL2_mixer, as OMIKUJI_LAYERS has them
# (src/CMakeLists.txt): the output itself, the loader that the program links
# (which has no SDL), and the module beside the program that holds the output.
list(APPEND OMIKUJI_LAYERS
  sound/mixer=sound,base
  sound/mixer/loader=sound,base
  sound/mixer/module=sound/mixer,sound/mixer/loader,sound)
