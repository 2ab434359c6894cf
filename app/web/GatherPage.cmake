# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the page in one folder a web server serves as it is:
#   cmake -DSOURCE=app/web -DBUILT=PROGRAM-FOLDER -DICONS=ICON-FOLDER -DPAGE=OUT -P GatherPage.cmake
# the program (gotario.js, gotario.wasm), Qt's loader, the page, its manifest
# and icons, and the service worker that keeps them, whose cache is named by
# a hash of them all: any change to one is a new build for the browser.
foreach(variable SOURCE BUILT ICONS PAGE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "GatherPage.cmake needs -D${variable}=...")
    endif()
endforeach()

set(built_files gotario.html gotario.js gotario.wasm qtloader.js)
set(source_files gotario.webmanifest)
set(icon_files gotario-192.png gotario-512.png)

file(MAKE_DIRECTORY "${PAGE}")
set(hashes "")
set(kept "")
# Before the program's first link only the page's own files exist; they are
# gathered then, and the program with them after the link.
macro(gather folder)
    foreach(name ${ARGN})
        if(EXISTS "${folder}/${name}")
            file(COPY_FILE "${folder}/${name}" "${PAGE}/${name}" ONLY_IF_DIFFERENT)
            file(SHA256 "${folder}/${name}" hash)
            string(APPEND hashes "${name} ${hash}\n")
            list(APPEND kept "'${name}'")
        endif()
    endforeach()
endmacro()
gather("${BUILT}" ${built_files})
gather("${SOURCE}" ${source_files})
gather("${ICONS}" ${icon_files})

set(GOTARIO_WASM_BYTES 0)
if(EXISTS "${BUILT}/gotario.wasm")
    file(SIZE "${BUILT}/gotario.wasm" GOTARIO_WASM_BYTES)
endif()
file(READ "${SOURCE}/gotario-sw.js.in" worker)
file(READ "${SOURCE}/gotario-build.js.in" build)
string(SHA256 version "${hashes}${worker}${build}")
string(SUBSTRING "${version}" 0 16 GOTARIO_PAGE_VERSION)
list(APPEND kept "'gotario-build.js'")
list(JOIN kept ", " GOTARIO_PAGE_FILES)
configure_file("${SOURCE}/gotario-build.js.in" "${PAGE}/gotario-build.js" @ONLY)
configure_file("${SOURCE}/gotario-sw.js.in" "${PAGE}/gotario-sw.js" @ONLY)
