#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the fuzzers' seeds in tests/fuzz/corpus again: small pictures
# rendered from the program's own SVG sources, in the samplings, modes, colour
# types and depths the decoders must handle, and the window's descriptions.
# The files it does not make, the inputs that once broke the decoders, are
# left as they are. The seeds are kept in the tree; run this only to change
# them.
#   make-seeds.sh PATH/TO/picture-encoder
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick), cjpeg and
# wrjpgcom (libjpeg-turbo-progs).
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: make-seeds.sh PATH/TO/picture-encoder" >&2; exit 2; }
encoder=$(realpath "$1")
cd "$(dirname "$0")/../.."
for tool in rsvg-convert convert cjpeg wrjpgcom; do
    command -v "$tool" >/dev/null || { echo "make-seeds: '$tool' is not installed" >&2; exit 1; }
done

corpus=tests/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$corpus/jpeg" "$corpus/png" "$corpus/description"

# Odd sizes, so that partial MCUs, chroma edges and last rows are met.
rsvg-convert --width=61 --height=43 --output="$work/fondo.png" assets/fondo.svg
rsvg-convert --width=23 --height=28 --output="$work/tanque.png" assets/tanque.svg
rsvg-convert --width=19 --height=27 --output="$work/icono.png" assets/icono.svg
rsvg-convert --width=16 --height=16 --output="$work/informacion.png" assets/informacion.svg
convert "$work/fondo.png" "$work/fondo.ppm"
convert "$work/tanque.png" "$work/tanque.ppm"

# --- JPEG ------------------------------------------------------------------
jpeg="$corpus/jpeg"
"$encoder" jpeg 96 "$work/fondo.png" "$jpeg/encoder_420_fondo.jpg"
"$encoder" jpeg 300 "$work/tanque.png" "$jpeg/encoder_420_tanque.jpg"
cjpeg -quality 85 -sample 2x2 -outfile "$jpeg/420.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -sample 2x1 -outfile "$jpeg/422.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -sample 1x2 -outfile "$jpeg/440.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -sample 1x1 -outfile "$jpeg/444.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -sample 4x1 -outfile "$jpeg/411.jpg" "$work/fondo.ppm"
# Samplings that libjpeg-turbo cannot skip rows of exactly, which the decoder
# reads instead, and 4:2:0 four pixels wide, whose colour is upsampled by
# repeating rows: a strip of the background stood upright, tall enough and
# with a restart marker at every row of MCUs to decode in bands too.
rsvg-convert --width=517 --height=254 --output="$work/fondo_wide.png" assets/fondo.svg
convert "$work/fondo_wide.png" -crop 517x21+0+150 +repage -rotate 90 -strip "$work/strip.ppm"
convert "$work/strip.ppm" -crop 4x517+8+0 +repage "$work/narrow.ppm"
for sampling in 3x2 1x3 2x3 1x4 2x4; do
    cjpeg -quality 85 -sample $sampling -restart 1 -outfile "$jpeg/sample_$sampling.jpg" "$work/strip.ppm"
done
cjpeg -quality 85 -sample 2x2 -restart 1 -outfile "$jpeg/420_4_wide.jpg" "$work/narrow.ppm"
cjpeg -quality 85 -grayscale -outfile "$jpeg/grey.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -rgb -outfile "$jpeg/rgb.jpg" "$work/tanque.ppm"
cjpeg -quality 85 -progressive -outfile "$jpeg/progressive_420.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -progressive -sample 1x1 -outfile "$jpeg/progressive_444.jpg" "$work/tanque.ppm"
cjpeg -quality 85 -progressive -grayscale -outfile "$jpeg/progressive_grey.jpg" "$work/tanque.ppm"
cjpeg -quality 85 -restart 1 -outfile "$jpeg/restart_every_row_420.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -restart 3B -sample 1x1 -outfile "$jpeg/restart_3_blocks_444.jpg" "$work/fondo.ppm"
cjpeg -quality 85 -restart 1 -sample 2x1 -progressive -outfile "$jpeg/restart_progressive_422.jpg" "$work/tanque.ppm"
cjpeg -quality 85 -optimize -outfile "$jpeg/optimized_huffman.jpg" "$work/tanque.ppm"
cjpeg -quality 85 -arithmetic -outfile "$jpeg/arithmetic.jpg" "$work/tanque.ppm"
cjpeg -quality 100 -dct float -outfile "$jpeg/quality_100.jpg" "$work/tanque.ppm"
cjpeg -quality 3 -outfile "$jpeg/quality_3.jpg" "$work/fondo.ppm"
convert "$work/tanque.png" -resize 1x1! -strip "$work/pixel.ppm"
cjpeg -outfile "$jpeg/one_pixel.jpg" "$work/pixel.ppm"
wrjpgcom -comment "Gotario" "$jpeg/422.jpg" >"$jpeg/comment.jpg"
# A four-colour (Adobe CMYK) picture: both sides refuse to make RGB of it.
convert "$work/tanque.png" -strip -colorspace CMYK -quality 85 "$jpeg/cmyk.jpg"

# --- PNG -------------------------------------------------------------------
png="$corpus/png"
strip=(-strip)
"$encoder" grey "$work/informacion.png" "$png/encoder_grey_palette_informacion.png"
"$encoder" rgba "$work/icono.png" "$png/encoder_rgba_icono.png"
for depth in 1 2 4 8 16; do
    convert "$work/tanque.png" "${strip[@]}" -colorspace Gray -define png:color-type=0 -define png:bit-depth=$depth \
        "$png/grey_$depth.png"
done
convert "$work/tanque.png" "${strip[@]}" -colorspace Gray -define png:color-type=0 -define png:bit-depth=16 \
    -interlace PNG "$png/grey_16_interlaced.png"
convert "$work/tanque.png" "${strip[@]}" -colorspace Gray -transparent white -define png:color-type=0 "$png/grey_trns.png"
for depth in 8 16; do
    convert "$work/icono.png" "${strip[@]}" -colorspace Gray -define png:color-type=4 -define png:bit-depth=$depth \
        "$png/grey_alpha_$depth.png"
done
convert "$work/tanque.png" "${strip[@]}" PNG24:"$png/rgb_8.png"
convert "$work/tanque.png" "${strip[@]}" -interlace PNG PNG48:"$png/rgb_16_interlaced.png"
convert "$work/tanque.png" "${strip[@]}" -transparent white -define png:color-type=2 "$png/rgb_trns.png"
convert "$work/icono.png" "${strip[@]}" PNG32:"$png/rgba_8.png"
convert "$work/icono.png" "${strip[@]}" -interlace PNG PNG32:"$png/rgba_8_interlaced.png"
convert "$work/icono.png" "${strip[@]}" PNG64:"$png/rgba_16.png"
for depth in 1 2 4; do
    convert "$work/icono.png" "${strip[@]}" -colors $((1 << depth)) -define png:bit-depth=$depth \
        -define png:color-type=3 "$png/palette_$depth.png"
done
convert "$work/icono.png" "${strip[@]}" PNG8:"$png/palette_8_trns.png"
convert "$work/icono.png" "${strip[@]}" -interlace PNG PNG8:"$png/palette_8_trns_interlaced.png"
convert "$work/tanque.png" "${strip[@]}" -resize 1x1! PNG32:"$png/one_pixel.png"
# Gamma, chromaticities and background: chunks the decoders read past.
convert "$work/tanque.png" -define png:exclude-chunks=date,time,text PNG24:"$png/ancillary_chunks.png"

# --- description -----------------------------------------------------------
cp window/TForm1.json tests/forms/TBrokenHandler.json "$corpus/description/"
# Names that hold control characters, which an error message must not print raw.
description="$corpus/description"
printf '%s' '{"class": "TForm", "name": "Form", "na\u0000me": 1, "left": 0, "top": 0, "clientWidth": 10,' \
    ' "clientHeight": 10, "components": []}' >"$description/key_with_nul.json"
printf '%s' '{"class": "TForm", "name": "Form", "left": 0, "top": 0, "clientWidth": 10, "clientHeight": 10,' \
    ' "components": [{"name": "lbl\u001b[31mRed\nline", "kind": "TLabel", "left": 0, "top": 0, "width": 1,' \
    ' "height": 1, "colour": "clRed"}]}' >"$description/name_with_escape_and_newline.json"

chmod 644 "$corpus"/*/*
du -sh "$corpus"
