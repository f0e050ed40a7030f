; The installer of TWNalo for 64-bit Windows, made by makensis (Debian's
; nsis) from the files of the portable zip. Defined by the build:
; VERSION, STAGE (the folder of the zip's files) and OUTFILE.
; A 64-bit installer, which a 64-bit Windows (and wine64 alone) runs as it
; runs the programs it installs.
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TWNalo"

Name "TWNalo ${VERSION}"
Caption "Tarnwick/Holiday Ver.${VERSION}"
OutFile "${OUTFILE}"
; Program Files: a folder its users cannot write, so the window keeps its
; settings in %APPDATA%\twnalo.
InstallDir "$PROGRAMFILES64\TWNalo"
RequestExecutionLevel admin
Icon "${STAGE}/../twnalo.ico"
UninstallIcon "${STAGE}/../twnalo.ico"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "TWNalo"
VIAddVersionKey "FileDescription" "TWNalo ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "TWNalo"
  SetOutPath "$INSTDIR"
  File "${STAGE}/TWNalo.exe"
  File "${STAGE}/nalo.exe"
  File "${STAGE}/Nalo_ja.csv"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The Start menu of every user, as the program is every user's.
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\TWNalo.lnk" "$INSTDIR\TWNalo.exe"

  ; The entry of the system's list of programs.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "TWNalo ${VERSION} (Tarnwick/Holiday)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "TWNalo maintainers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\TWNalo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Our files alone: a settings file or rule file that a user put here stays.
  Delete "$INSTDIR\TWNalo.exe"
  Delete "$INSTDIR\nalo.exe"
  Delete "$INSTDIR\Nalo_ja.csv"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  SetShellVarContext all
  Delete "$SMPROGRAMS\TWNalo.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
