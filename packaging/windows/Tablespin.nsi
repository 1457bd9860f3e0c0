; Tablespin's setup program for a person: Setup shows a welcome page, the licence, the progress
; of the install and a finished page that can start Tablespin; `/S` installs silently. Per user,
; with no administrator rights, in the same places as the MSI: the program, its help page and the
; licence in %LOCALAPPDATA%\Programs\Tablespin, a Start-menu shortcut that starts the program in
; %APPDATA%\Tablespin, where its list (Tablespin.ini) lives. Run again (the same or a newer
; version), it replaces the files in place; its uninstaller removes what it installed and keeps
; the list. The installed-apps entry names the folder, the help page and the size.
; Defines (makensis -D): VERSION (four numbers), STAGE (the folder holding Tablespin.exe,
; help.html and LICENSE.txt), OUTFILE (the setup program to write).
; 64-bit, as the program is: Windows on x64 runs it, and so does a 64-bit Wine.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Tablespin"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tablespin"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Tablespin developers"

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION}, which spins your restaurant list to choose where to eat, for you alone: it needs no administrator rights.$\r$\n$\r$\nYour list is kept when ${PRODUCT} is updated or removed.$\r$\n$\r$\nClick Next to continue."
!define MUI_ICON "${STAGE}/tablespin.ico"
!define MUI_UNICON "${STAGE}/tablespin.ico"
; The progress page stays, its bar full, until Next: a person sees that the install ran.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tablespin.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartInListFolder
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tablespin"
  SetOutPath "$INSTDIR"
  File "${STAGE}/Tablespin.exe"
  File "${STAGE}/help.html"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The shortcut's working folder is the output path when it is made: the list's folder.
  CreateDirectory "$APPDATA\${PRODUCT}"
  SetOutPath "$APPDATA\${PRODUCT}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Tablespin.exe" "" "$INSTDIR\Tablespin.exe" 0 \
    SW_SHOWNORMAL "" "Spin the restaurant list to choose where to eat"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tablespin developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tablespin.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\help.html"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the installed-apps list reads it: what the folder holds now.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; As the Start-menu shortcut starts it: in the list's folder.
Function StartInListFolder
  SetOutPath "$APPDATA\${PRODUCT}"
  Exec '"$INSTDIR\Tablespin.exe"'
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\Tablespin.exe"
  Delete "$INSTDIR\help.html"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ; Only when empty: the list stays.
  RMDir "$APPDATA\${PRODUCT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
