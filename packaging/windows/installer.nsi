; SPDX-License-Identifier: MIT
; The Windows installer: the program for the current user (no administrator
; rights needed), a Start-menu entry, and an uninstaller listed under
; "Apps and Features" that removes everything the installer wrote.
; makensis -DVERSION=1.0.0.0 -DSTAGE=<folder with the zip's files> -DFILES=<folder with
;   install-files.nsh and uninstall-files.nsh, which name each file> -DICON=<.ico>
;   -DPICTURES=<folder with side-1x.bmp, side-1.5x.bmp, side-2x.bmp> -DOUTFILE=<.exe> installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Тревалон"
!define PROGRAM "trevalon-calc"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PROGRAM}"
; The name in quotes after a noun, in the nominative: the language file's
; sentences put $(^Name) where Russian declines it.
!define QUOTED "«${PRODUCT} — калькулятор затрат»"
!define SETUP_TITLE "Установка программы ${QUOTED}"
!define UNINSTALL_TITLE "Удаление программы ${QUOTED}"

Name "${PRODUCT} — калькулятор затрат"
Caption "${SETUP_TITLE}"
UninstallCaption "${UNINSTALL_TITLE}"
OutFile "${OUTFILE}"
; A folder named in Latin letters: a shortcut also keeps its target in the
; system's ANSI code page, where Cyrillic letters become "?" unless it is
; Cyrillic. An earlier copy is updated where it is.
InstallDir "$LOCALAPPDATA\Programs\Trevalon"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText " " ; in place of NSIS's name and version on every page
; Drawn at the screen's DPI rather than enlarged by Windows as a bitmap.
ManifestDPIAware true

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${PRODUCT} — калькулятор затрат»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "Разработчики калькулятора Тревалон"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2003, 2026 разработчики калькулятора Тревалон, лицензия MIT"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}\side-1x.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${PICTURES}\side-1x.bmp"

; Every page's pre function sets the window's title: NSIS joins the caption
; and the page's, which MUI2 makes a space.
!define MUI_PAGE_CUSTOMFUNCTION_PRE Titled
!define MUI_PAGE_HEADER_SUBTEXT "Перед установкой программы ${QUOTED} ознакомьтесь с лицензионным соглашением."
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_PRE Titled
!define MUI_PAGE_HEADER_SUBTEXT "Выберите папку для установки программы ${QUOTED}."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа ${QUOTED} будет установлена в указанную папку. Чтобы выбрать другую, нажмите кнопку $\"Обзор$\". $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_PRE Titled
!define MUI_PAGE_HEADER_SUBTEXT "Подождите, идёт копирование файлов программы ${QUOTED}..."
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE SidePage
!define MUI_FINISHPAGE_TITLE "Программа ${QUOTED} установлена"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Нажмите кнопку $\"Готово$\", чтобы закрыть программу установки."
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}.exe"
!define MUI_FINISHPAGE_RUN_TEXT "&Запустить программу"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_PRE un.Titled
!define MUI_PAGE_HEADER_TEXT "Удаление программы"
!define MUI_PAGE_HEADER_SUBTEXT "Удаление программы ${QUOTED} с компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа ${QUOTED} будет удалена с компьютера. $_CLICK"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.Titled
!define MUI_PAGE_HEADER_SUBTEXT "Подождите, идёт удаление файлов программы ${QUOTED}..."
!insertmacro MUI_UNPAGE_INSTFILES
; A last page of its own, where the finished list would keep NSIS's title,
; the caption and a space.
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.SidePage
!define MUI_FINISHPAGE_TITLE "Программа ${QUOTED} удалена"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Нажмите кнопку $\"Готово$\", чтобы закрыть программу удаления."
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Russian"

; The side picture for the screen's DPI, where MUI2 knows one size: written
; over the file the page then loads and stretches to the picture's place,
; which is as large as the page's font makes it.
!macro SIDE_PICTURE
    System::Call 'user32::GetDC(p0)p.r0'
    System::Call 'gdi32::GetDeviceCaps(pr0, i88)i.r1' ; LOGPIXELSX
    System::Call 'user32::ReleaseDC(p0, pr0)'
    ${If} $1 > 168
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PICTURES}\side-2x.bmp"
    ${ElseIf} $1 > 120
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PICTURES}\side-1.5x.bmp"
    ${EndIf}
!macroend

Function Titled
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${SETUP_TITLE}"
FunctionEnd
Function un.Titled
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${UNINSTALL_TITLE}"
FunctionEnd
Function SidePage
    Call Titled
    !insertmacro SIDE_PICTURE
FunctionEnd
Function un.SidePage
    Call un.Titled
    !insertmacro SIDE_PICTURE
FunctionEnd

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Программе нужна 64-разрядная Windows 8.1 или новее." /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    !include "${FILES}\install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} — калькулятор затрат"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Разработчики калькулятора Тревалон"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0 ; in KiB, as "Apps and Features" shows it
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${FILES}\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$LOCALAPPDATA\Programs" ; made by the installer where it was missing; kept unless empty
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
