# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by CPack from the install rules (scripts/package.sh
# builds the release build and runs it). Everything in it comes from the
# project: the version from project(), the id and dates from data/.

set(GOTARIO_PACKAGE_MAINTAINER "The Gotario developers <gotario@users.noreply.github.com>"
    CACHE STRING "The Maintainer field of the Debian package: a name and a mail address")
set(GOTARIO_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gotario)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gotario developers")
set(CPACK_PACKAGE_CONTACT "${GOTARIO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GOTARIO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn how much drinking water a household uses")
set(CPACK_PACKAGE_DESCRIPTION
"Gotario teaches children and students how much drinking water a household
uses. A drawing of a house hides seven everyday uses of water: the toilet,
the shower, the yard, the car, the washing machine, the washbasin and the
kitchen. Pointing at one shows how many liters it takes; a click draws them
from a 650-liter rooftop tank, whose gauge grows as it empties, and a table
adds up the liters of each use. When the tank runs short the program says so,
and a button refills it for the next round.

It works with the mouse or the keyboard. All of its text is Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from dpkg-shlibdeps. The layout's metrics rely on these
# fonts: without them "Lavamanos" runs into its total and the title's arrow
# reaches under the information icon. Without Qt's Wayland plugin a Wayland
# desktop without X could not open the window at all. Liberation 2 is
# fonts-liberation from Debian 13 on, fonts-liberation2 on Debian 12 (whose
# fonts-liberation is the older 1.07): one package for both releases.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation (>= 1:2) | fonts-liberation2, fonts-dejavu-core, fonts-dejavu-extra, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package's copyright file, in the machine-readable format, from the
# licence texts in LICENSES/.
function(debian_license_text file out_var)
    file(READ ${file} text)
    string(REGEX REPLACE "\n+$" "" text "${text}")
    # A continuation line starts with a space, and an empty one is " .".
    string(REPLACE "\n" "\n " text " ${text}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" text "${text}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" text "${text}")
    string(REGEX REPLACE "\n[ \t]+$" "\n ." text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()
debian_license_text(${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt GOTARIO_CC_BY_SA_4_0_TEXT)
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${debian_dir}/copyright @ONLY)

# The changelog's top entry, dated in the form Debian changelogs use.
execute_process(COMMAND date --utc --rfc-email --date=${GOTARIO_RELEASE_DATE}
                OUTPUT_VARIABLE GOTARIO_RELEASE_DATE_RFC_EMAIL OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE date_status)
if(NOT date_status EQUAL 0 OR NOT GOTARIO_RELEASE_DATE_RFC_EMAIL)
    message(FATAL_ERROR "Could not turn the release date '${GOTARIO_RELEASE_DATE}' (data/CMakeLists.txt) into "
                        "the Debian changelog's date form with 'date --rfc-email': ${date_status}")
endif()
set(GOTARIO_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${debian_dir}/changelog @ONLY)

# After CPack's own installation, DebianStaging.cmake finishes the tree as a
# Debian package has it: those two files, which describe the package rather
# than a plain install, and the programs rid of the compiler's notes.
if(NOT CMAKE_STRIP)
    message(FATAL_ERROR "No strip program was found (binutils), which the Debian package needs.")
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_GOTARIO_DEBIAN_DIR ${debian_dir})
set(CPACK_GOTARIO_DOC_DIR ${GOTARIO_DOC_DIR})
set(CPACK_GOTARIO_BIN_DIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_GOTARIO_STRIP ${CMAKE_STRIP})

include(CPack)
