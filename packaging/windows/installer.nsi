; Plimzo's installer: for the player alone, without administrator rights, into %LOCALAPPDATA%\Programs\Plimzo, with
; a Start menu shortcut, an entry in Apps & features and an uninstaller that keeps the save. /S installs silently.
; packaging/windows/make_downloads.sh runs makensis with VERSION, FOUR_PART_VERSION, STAGE (the files) and OUTFILE.

; 64-bit and Unicode: Debian's wine64 runs 64-bit programs only, and NSIS's default 32-bit setup would there
; "succeed" and install nothing.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Plimzo"

Name "Plimzo"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Plimzo"
Icon "${STAGE}\Plimzo.ico"
UninstallIcon "${STAGE}\Plimzo.ico"
ShowInstDetails nevershow
ShowUninstDetails nevershow
VIProductVersion "${FOUR_PART_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Plimzo"
VIAddVersionKey /LANG=1033 "FileDescription" "Plimzo ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT License"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetOutPath "$INSTDIR"
  File "${STAGE}\Plimzo.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE-IPA-Font.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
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

; Removes what the setup put there and nothing else: the save in %APPDATA%\Plimzo is the player's and stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\Plimzo.lnk"
  Delete "$INSTDIR\Plimzo.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE-IPA-Font.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
