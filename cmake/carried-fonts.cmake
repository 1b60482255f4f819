# SPDX-License-Identifier: MIT
# The face the Windows program, the Linux download and the web page carry:
# Liberation Sans (SIL OFL), regular and bold, inside the program,
# registered as it starts (vcl/design_font.cpp); Debian's package takes the
# system's instead. Not whole: the characters the window shows and a user
# plausibly types (Basic Latin, Latin-1, Cyrillic, General Punctuation and
# №), which keeps the program light; the rest falls back to another face.
# The fonts' licence reserves their name for the unmodified faces, so the
# subsets are renamed (tools/web/subset-font.py).
# carry_fonts(TARGET) puts them among TARGET's resources; CARRIED_FONT_NOTICE
# is what a download says of them.
include_guard(GLOBAL)
set(CARRIED_FONT_SOURCE_DIR /usr/share/fonts/truetype/liberation CACHE PATH "Where LiberationSans-*.ttf are")
set(CARRIED_FONT_SOURCES ${CARRIED_FONT_SOURCE_DIR}/LiberationSans-Regular.ttf
    ${CARRIED_FONT_SOURCE_DIR}/LiberationSans-Bold.ttf)
set(CARRIED_FONT_FAMILY "Trevalon Sans")
set(CARRIED_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+0400-04FF,U+2000-206F,U+2116")
foreach(font IN LISTS CARRIED_FONT_SOURCES)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} not found: install fonts-liberation (2 or newer) or set CARRIED_FONT_SOURCE_DIR"
            " (tools/release/liberation-fonts.sh)")
    endif()
endforeach()
# Debian's, with Debian's python3-fonttools.
set(CARRIED_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python the fonts are cut with")
execute_process(COMMAND ${CARRIED_FONT_PYTHON} -c "import fontTools.subset"
    RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
    message(FATAL_ERROR "fontTools not found for ${CARRIED_FONT_PYTHON}: install python3-fonttools")
endif()
set(CARRIED_FONT_DIR ${CMAKE_BINARY_DIR}/carried-fonts)
set(CARRIED_FONT_NOTICE ${CARRIED_FONT_DIR}/notice.txt)
set(CARRIED_FONTS)
set(faces)
string(REPLACE " " "" font_file_family "${CARRIED_FONT_FAMILY}")
foreach(font IN LISTS CARRIED_FONT_SOURCES)
    get_filename_component(name ${font} NAME)
    string(REGEX MATCH "-[^-]*$" style ${name}) # "-Bold.ttf"
    set(name ${font_file_family}${style})
    list(APPEND CARRIED_FONTS ${CARRIED_FONT_DIR}/${name})
    list(APPEND faces ${font}=${CARRIED_FONT_DIR}/${name})
endforeach()
add_custom_command(OUTPUT ${CARRIED_FONTS} ${CARRIED_FONT_NOTICE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CARRIED_FONT_DIR}
    COMMAND ${CARRIED_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/subset-font.py ${CARRIED_FONT_FAMILY}
        ${CARRIED_FONT_CHARACTERS} ${CARRIED_FONT_NOTICE} ${faces}
    DEPENDS ${CARRIED_FONT_SOURCES} ${PROJECT_SOURCE_DIR}/tools/web/subset-font.py
    COMMENT "Subsets of ${CARRIED_FONT_SOURCES} as ${CARRIED_FONT_FAMILY}" VERBATIM)
# A target of its own, since several programs carry them.
add_custom_target(carried-fonts DEPENDS ${CARRIED_FONTS} ${CARRIED_FONT_NOTICE})
function(carry_fonts target)
    add_dependencies(${target} carried-fonts)
    # Stored as they are: the downloads are compressed as a whole (brotli,
    # xz), which packs them tighter than rcc's zlib, and nothing is
    # unpacked at start.
    qt_add_resources(${target} carried_fonts PREFIX /carried-fonts BASE ${CARRIED_FONT_DIR} OPTIONS --no-compress
        FILES ${CARRIED_FONTS})
endfunction()
