#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

# Renders the icon's PNGs with rsvg-convert (apt-get install librsvg2-bin):
# 16 and 24 px from their own drawings on those pixel grids (icon-16.svg,
# icon-24.svg), so that they stay sharp; every larger size from icon.svg.
#   assets/icon/render.sh [OUTDIR]   (default: assets/icon/png)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${1:-$here/png}
mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
    drawing=$here/icon.svg
    [[ -f $here/icon-$size.svg ]] && drawing=$here/icon-$size.svg
    rsvg-convert --width "$size" --height "$size" --output "$out/$size.png" "$drawing"
done
