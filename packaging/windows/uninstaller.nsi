; Plimzo's uninstaller, Uninstall.exe in the program's folder: removes what the setup put there and nothing else (the
; save in %APPDATA%\Plimzo is the player's and stays), unless the game is running. /S uninstalls silently.
; It is a program of its own, not NSIS's built-in uninstaller: that one hands itself to a copy in %TEMP% and ends at
; once with status 0, so whoever ran it could never learn that nothing was removed. This one does the work itself and
; ends with its outcome; only its own file, which Windows holds while it runs, is left to a copy of it in %TEMP%
; (started with /finish=PID), which removes that file and the emptied folder once this one has ended.
; packaging/windows/make_downloads.sh runs makensis with VERSION, FOUR_PART_VERSION, STAGE, LANGUAGES and OUTFILE;
; it speaks the setup's languages.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include plimzo_install.nsh
!include "${LANGUAGES}"

Name "Plimzo"
Caption "$(UNINSTALL_CAPTION)"
SubCaption 3 "$(REMOVING)"
CompletedText "$(REMOVED)"
OutFile "${OUTFILE}"
Icon "${STAGE}\Plimzo.ico"
ShowInstDetails nevershow
VIProductVersion "${FOUR_PART_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Plimzo"
VIAddVersionKey /LANG=1033 "FileDescription" "Plimzo ${VERSION} uninstaller"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT License"

Page instfiles

Function .onInit
  ${GetParameters} $0
  ${GetOptions} $0 "/finish=" $1
  ${IfNot} ${Errors}
    Call RemoveTheUninstaller
    Quit
  ${EndIf}
  StrCpy $INSTDIR $EXEDIR
  MessageBox MB_YESNO|MB_ICONQUESTION "$(REMOVE_QUESTION)" \
    /SD IDYES IDYES +3
  SetErrorLevel 1
  Quit
FunctionEnd

Section
  Call CloseRunningPlimzo
  ; The program goes first: should it have been started since the check, or be held otherwise, nothing has changed.
  ClearErrors
  Delete "$INSTDIR\Plimzo.exe"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(NOT_REMOVED)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  Delete "$SMPROGRAMS\Plimzo.lnk"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README*.txt"
  Delete "$INSTDIR\LICENSE-IPA-Font.txt"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; This file last, by a copy of this program that waits for this one to end.
  GetTempFileName $0
  CopyFiles /SILENT "$EXEPATH" "$0"
  System::Call 'kernel32::GetCurrentProcessId() i .r1'
  Exec '"$0" /S /finish=$1 /D=$INSTDIR'
SectionEnd

; The copy in %TEMP%: once the uninstaller whose process id is in $1 has ended, removes its file and the folder, if
; nothing else is left in it. $INSTDIR comes from /D.
Function RemoveTheUninstaller
  ; SYNCHRONIZE: enough to wait for the process.
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2'
  ${If} $2 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  ; Windows may hold the file for a moment after the process has ended: a few tries, a tenth of a second apart.
  ${For} $3 1 50
    Delete "$INSTDIR\Uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
      ${ExitFor}
    ${EndIf}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
FunctionEnd
