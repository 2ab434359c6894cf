# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The page a pupil opens: in Spanish, with the water drop for its icon, a
# manifest that lets a Chromebook or a tablet install it as an app, and a
# service worker that keeps its files for visits with no network. Building
# the program gathers it, with the program, in GOTARIO_WEB_PAGE_DIR.

set(GOTARIO_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH
    "The folder the web page is gathered in, ready to be served")
set(page_source ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/web-icons)

# Qt has written its own page where the program is built; the program's own
# replaces it there too, so that whoever takes the page from beside the
# program takes this one.
configure_file(${page_source}/gotario.html ${CMAKE_CURRENT_BINARY_DIR}/gotario.html COPYONLY)

# The drop (taller than wide) centred on a square, as launchers and the
# browser's tab show an app's icon.
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/icono.svg)
set(icons "")
foreach(side 192 512)
    math(EXPR width "${side} * 372 / 526")
    math(EXPR left "(${side} - ${width}) / 2")
    set(icon ${icon_dir}/gotario-${side}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND ${RSVG_CONVERT} --width=${width} --height=${side} --page-width=${side} --page-height=${side}
                --left=${left} --top=0 --output=${icon} ${icon_svg}
        DEPENDS ${icon_svg}
        COMMENT "Rendering the page's icon at ${side} x ${side}"
        VERBATIM)
    list(APPEND icons ${icon})
endforeach()

set(gather ${CMAKE_COMMAND} -DSOURCE=${page_source} -DBUILT=${CMAKE_CURRENT_BINARY_DIR} -DICONS=${icon_dir}
    -DPAGE=${GOTARIO_WEB_PAGE_DIR} -P ${page_source}/GatherPage.cmake)
set(page_inputs ${page_source}/gotario.html ${page_source}/gotario.webmanifest ${page_source}/gotario-sw.js.in
    ${page_source}/gotario-build.js.in ${page_source}/GatherPage.cmake ${icons})
# The page's own files, gathered before the program is linked (a change to
# the page alone links nothing), and everything again once it is.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/web-page.stamp
    COMMAND ${gather}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/web-page.stamp
    DEPENDS ${page_inputs}
    COMMENT "Gathering the web page in ${GOTARIO_WEB_PAGE_DIR}"
    VERBATIM)
add_custom_target(web_page DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/web-page.stamp)
add_dependencies(gotario web_page)
add_custom_command(TARGET gotario POST_BUILD
    COMMAND ${gather}
    COMMENT "Gathering the program with its web page in ${GOTARIO_WEB_PAGE_DIR}"
    VERBATIM)
