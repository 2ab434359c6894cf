# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pads an SVG picture to a square, keeping its proportions: the root's view box
# grows on its short side, equally on both ends, so the drawing stays centred
# and untouched. Icon themes want square icons; the window's own icon is the
# unpadded picture.
#   cmake -DINPUT=picture.svg -DOUTPUT=square.svg -P SquareSvg.cmake

foreach(variable INPUT OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "SquareSvg.cmake: ${variable} is not set (cmake -DINPUT=in.svg -DOUTPUT=out.svg -P SquareSvg.cmake).")
    endif()
endforeach()

file(READ "${INPUT}" svg)
string(REGEX MATCH "<svg[^>]*>" root "${svg}")
if(NOT root)
    message(FATAL_ERROR "SquareSvg.cmake: ${INPUT} has no <svg> element.")
endif()

set(number "(-?[0-9]+)")
if(NOT root MATCHES "viewBox=\"${number}[ ,]+${number}[ ,]+([0-9]+)[ ,]+([0-9]+)\"")
    message(FATAL_ERROR "SquareSvg.cmake: the <svg> element of ${INPUT} has no view box of whole numbers "
                        "(viewBox=\"x y width height\"), so it cannot be padded exactly.")
endif()
set(min_x ${CMAKE_MATCH_1})
set(min_y ${CMAKE_MATCH_2})
set(width ${CMAKE_MATCH_3})
set(height ${CMAKE_MATCH_4})

# The side is the longer one, made one unit longer when needed so that the
# short side's padding splits evenly between its two ends (the long side then
# gains that one unit at its far end).
if(width GREATER height)
    set(side ${width})
    math(EXPR pad "${width} - ${height}")
else()
    set(side ${height})
    math(EXPR pad "${height} - ${width}")
endif()
math(EXPR odd "${pad} % 2")
if(odd)
    math(EXPR side "${side} + 1")
    math(EXPR pad "${pad} + 1")
endif()
math(EXPR min_x "${min_x} - (${side} - ${width}) / 2")
math(EXPR min_y "${min_y} - (${side} - ${height}) / 2")

set(square "${root}")
string(REGEX REPLACE "viewBox=\"[^\"]*\"" "viewBox=\"${min_x} ${min_y} ${side} ${side}\"" square "${square}")
foreach(attribute width height)
    if(square MATCHES " ${attribute}=\"")
        string(REGEX REPLACE " ${attribute}=\"[^\"]*\"" " ${attribute}=\"${side}\"" square "${square}")
    else()
        string(REPLACE "<svg" "<svg ${attribute}=\"${side}\"" square "${square}")
    endif()
endforeach()

string(REPLACE "${root}" "${square}" svg "${svg}")
file(WRITE "${OUTPUT}" "${svg}")
