; Plimzo's installer: for the player alone, without administrator rights, into %LOCALAPPDATA%\Programs\Plimzo, with
; a Start menu shortcut, an entry in Apps & features and an uninstaller that keeps the save (uninstaller.nsi); not
; while the game runs from that folder. /S installs silently.
; packaging/windows/make_downloads.sh runs makensis with VERSION, FOUR_PART_VERSION, STAGE (the files, the
; uninstaller among them), LANGUAGES and OUTFILE. It speaks English and each language of po/ (LANGUAGES), the one
; Windows is displayed in, else English.

; 64-bit and Unicode: Debian's wine64 runs 64-bit programs only, and NSIS's default 32-bit setup would there
; "succeed" and install nothing.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
; A file that cannot be written (the game started since the check) stops the setup, silently with a non-zero status,
; rather than being skipped; the program is the first file written, so nothing has changed by then.
AllowSkipFiles off

!include plimzo_install.nsh
!include "${LANGUAGES}"

Name "Plimzo"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Plimzo"
Icon "${STAGE}\Plimzo.ico"
ShowInstDetails nevershow
VIProductVersion "${FOUR_PART_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Plimzo"
VIAddVersionKey /LANG=1033 "FileDescription" "Plimzo ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT License"

Page directory
Page instfiles

Section
  Call CloseRunningPlimzo
  SetOutPath "$INSTDIR"
  File "${STAGE}\Plimzo.exe"
  File "${STAGE}\LICENSE.txt"
  ; The README in English and in each language of po/.
  File "${STAGE}\README*.txt"
  File "${STAGE}\LICENSE-IPA-Font.txt"
  File "${STAGE}\Uninstall.exe"
  ; The shortcut passes the launcher's flag: the save goes to %APPDATA%\Plimzo, not into the program's folder.
  CreateShortcut "$SMPROGRAMS\Plimzo.lnk" "$INSTDIR\Plimzo.exe" "--from-launcher" "$INSTDIR\Plimzo.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Plimzo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Plimzo authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Plimzo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd
