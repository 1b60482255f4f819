# SPDX-License-Identifier: MIT
# The downloads a release carries, made by CPack from the install rules
# (tools/release/download.sh sets RELEASE_QT_SOURCE, Debian's source of the
# static Qt linked): for Windows the zip and the installer, for Linux the
# archive unpacked into ~/.local. Each carries the notices it owes
# (tools/release/notices.sh), made from the unstripped program: its symbols
# tell which of Qt's objects the linker took.
function(install_notices destination title)
    install(CODE "execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/release/notices.sh
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}\" ${RELEASE_QT_SOURCE} ${QT6_INSTALL_PREFIX}
        \"${title}\" --nm ${CMAKE_NM} --binary \"$<TARGET_FILE:${PROGRAM_NAME}>\" ${ARGN} COMMAND_ERROR_IS_FATAL ANY)")
endfunction()
# Both carry the same faces (cmake/carried-fonts.cmake): their licence, and
# what they are cut from.
set(carried_font_notices LIBERATION-FONTS-LICENSE.txt=${RELEASE_FONT_LICENCE}
    LIBERATION-FONTS-GPL2.txt=/usr/share/common-licenses/GPL-2 SOURCES.txt=${CMAKE_BINARY_DIR}/carried-fonts/notice.txt)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack-generators.cmake)

if(WIN32)
    # trevalon-calc-VERSION-windows-x64.zip, one folder of the program and
    # its texts, and trevalon-calc-VERSION-windows-x64-setup.exe, which
    # installs the same files with a readme of its own.
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_FILE_NAME ${PROGRAM_NAME}-${PROJECT_VERSION}-windows-x64)
    install_notices(. "программу для Windows (${PROGRAM_NAME}.exe)" ${carried_font_notices})
    # The readmes as Notepad of Windows 8.1 reads them: a byte-order mark
    # (the template's), CRLF; the lines put in by hand end in CRLF too.
    string(JOIN "\r\n" README_USE "Запуск: ${PROGRAM_NAME}.exe, установка не нужна. Удаление: удалите папку"
        "с программой.")
    configure_file(windows/README.txt.in readme/README.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/readme/README.txt DESTINATION .)
    string(JOIN "\r\n" README_USE "Программа установлена в эту папку. Запуск: меню «Пуск» → «Тревалон»."
        "Удаление: «Параметры» → «Приложения» → «Тревалон — калькулятор затрат» →"
        "«Удалить» (или «Программы и компоненты» в панели управления), или"
        "uninstall.exe в этой папке.")
    configure_file(windows/README.txt.in installed/README.txt @ONLY NEWLINE_STYLE CRLF)

    # The installer: our template (NSIS.template.in) on CPack's search path.
    list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
    set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -V2 -INPUTCHARSET UTF8)
    set(CPACK_RELEASE_INSTALLED_README ${CMAKE_CURRENT_BINARY_DIR}/installed/README.txt)
    set(CPACK_RELEASE_ICON ${PROJECT_SOURCE_DIR}/ui/icon/trevalon-calc.ico)
    # The side pictures as the installer loads them: BMP, 24 bits a pixel.
    set(CPACK_RELEASE_PICTURES ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    find_program(CONVERT convert REQUIRED)
    file(MAKE_DIRECTORY ${CPACK_RELEASE_PICTURES})
    foreach(scale 1x 1.5x 2x)
        execute_process(COMMAND ${CONVERT} ${CMAKE_CURRENT_SOURCE_DIR}/windows/side-${scale}.png -type TrueColor
            BMP3:${CPACK_RELEASE_PICTURES}/side-${scale}.bmp COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
else()
    # trevalon-calc-VERSION-linux-x86_64.tar.xz, one folder laid out as
    # `cmake --install` lays the program out (an archive's prefix is /), for
    # ~/.local, and a readme beside bin/ and share/.
    set(CPACK_GENERATOR TXZ)
    set(CPACK_PACKAGE_FILE_NAME ${PROGRAM_NAME}-${PROJECT_VERSION}-linux-x86_64)
    install_notices(${CMAKE_INSTALL_DOCDIR} "программу для Linux (bin/${PROGRAM_NAME})" ${carried_font_notices})
    configure_file(linux/README.txt.in readme/README.txt @ONLY)
    set(CPACK_RELEASE_README ${CMAKE_CURRENT_BINARY_DIR}/readme/README.txt)
    set(CPACK_RELEASE_FILES_LIST ${CMAKE_INSTALL_DOCDIR}/FILES)
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/linux/archive.cmake)
    # ~/.local/bin is on PATH only where the user's profile puts it there (and
    # only from the next login), so the menu starts the program by its place.
    # The desktop entry's quoting: \\ is one backslash, which escapes " and $
    # inside the quoted argument; the shell gets: exec "$HOME/.local/bin/trevalon-calc".
    file(READ ${APP_ID}.desktop entry)
    string(REPLACE "\nExec=${PROGRAM_NAME}\n" "\nExec=sh -c \"exec \\\\\"\\\\$HOME/.local/bin/${PROGRAM_NAME}\\\\\"\"\n"
        entry "${entry}")
    if(NOT entry MATCHES "\nExec=sh -c ")
        message(FATAL_ERROR "no Exec=${PROGRAM_NAME} in ${APP_ID}.desktop")
    endif()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/local/${APP_ID}.desktop "${entry}")
    set(DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/local/${APP_ID}.desktop)
endif()
