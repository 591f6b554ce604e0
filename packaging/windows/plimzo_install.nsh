; What the setup and the uninstaller share: the entry in Apps & features, and the check for a running game that each
; makes before it changes anything. Their sentences are the LangStrings of LANGUAGES (make_windows_texts).

!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Plimzo"

; A running Plimzo.exe in $INSTDIR, found by its file: Windows holds a running program's file until the program has
; ended, and refuses to open it for writing with a sharing violation. That finds every copy started from this folder,
; whatever its version, from the Start menu or not, in this session or another; and only those: a copy unpacked from
; the zip elsewhere is left alone, since it holds nothing that is replaced or removed. (The game's one-copy mutex is
; named after its save's folder, which cannot be known here, and a window titled Plimzo may be a folder in Explorer.)
; The player is asked to close the game and retry; on Cancel, or silently (/S), the program ends with status 2
; before it has changed anything. Uses $0 and $1.
!define ERROR_SHARING_VIOLATION 32
Function CloseRunningPlimzo
  retry:
  ; GENERIC_WRITE, every sharing allowed, OPEN_EXISTING: a file that is missing or free opens, or fails otherwise.
  System::Call 'kernel32::CreateFileW(w "$INSTDIR\Plimzo.exe", i 0x40000000, i 7, p 0, i 3, i 0, p 0) p .r0 ?e'
  Pop $1
  ${If} $0 P<> -1
    System::Call 'kernel32::CloseHandle(p r0)'
  ${ElseIf} $1 = ${ERROR_SHARING_VIOLATION}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd
