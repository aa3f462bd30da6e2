#!/usr/bin/env bash
# Renders the committed PNG icons from their SVGs, so that neither the build
# nor the package needs an SVG renderer. Run by hand after changing an SVG;
# needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for program in quorda brisel; do
  for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" "$program.svg" --output "$program-$size.png"
  done
done
