# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once it has installed the project into its staging directory,
# to finish it as a Debian package has it: the machine-readable copyright file
# and the changelog (compressed with gzip -9, no name or time inside) in the
# documentation directory, and the programs, already stripped of their
# symbols, also rid of the compiler's notes, as dh_strip does.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(prefix "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc_dir "${prefix}/${CPACK_GOTARIO_DOC_DIR}")
if(NOT IS_DIRECTORY "${doc_dir}")
    message(FATAL_ERROR "The package's documentation directory ${doc_dir} was not installed; "
                        "the licence texts should have put it there (data/CMakeLists.txt).")
endif()
file(COPY_FILE "${CPACK_GOTARIO_DEBIAN_DIR}/copyright" "${doc_dir}/copyright")
file(COPY_FILE "${CPACK_GOTARIO_DEBIAN_DIR}/changelog" "${doc_dir}/changelog.Debian")
execute_process(COMMAND gzip -9 -n -f "${doc_dir}/changelog.Debian" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not compress ${doc_dir}/changelog.Debian with gzip: ${status}")
endif()

file(GLOB programs "${prefix}/${CPACK_GOTARIO_BIN_DIR}/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_GOTARIO_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Could not remove the .comment and .note sections from ${program} "
                            "with ${CPACK_GOTARIO_STRIP}: ${status}")
    endif()
endforeach()
