; The installer of TWNalo for 64-bit Windows, made by makensis (Debian's
; nsis) from the files of the portable zip. Defined by the build:
; VERSION, STAGE (the folder of the zip's files) and OUTFILE.
;
; Office PCs often give their users no administrator right, so the
; installer asks for none: a user without it installs for themselves alone
; (%LOCALAPPDATA%\Programs\TWNalo, their own Start menu, HKCU), and one
; with it chooses that or every user (Program Files, the common Start menu,
; HKLM). Silently, /S installs for every user where the right is there and
; for the user otherwise; /CurrentUser and /AllUsers choose. The pages are
; in Japanese on a Japanese system and in English on any other, chosen by
; the user's UI language.
;
; A 64-bit installer, which a 64-bit Windows (and wine64 alone) runs as it
; runs the programs it installs.
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TWNalo"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "TWNalo"
; An install again goes where the one before went.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(TEXT_ALLUSERS_NOT_POSSIBLE)"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "TWNalo ${VERSION}"
Caption "Tarnwick/Holiday Ver.${VERSION}"
; No "Nullsoft Install System" line along the bottom of every page.
BrandingText " "
OutFile "${OUTFILE}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "TWNalo"
VIAddVersionKey /LANG=0 "FileDescription" "TWNalo ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${STAGE}/../twnalo.ico"
!define MUI_UNICON "${STAGE}/../twnalo.ico"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(TEXT_UNINSTALL_TOP)"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page says it is done and offers to start the program, ticked.
!define MUI_FINISHPAGE_RUN "$INSTDIR\TWNalo.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a UI language of neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString TEXT_ALLUSERS_NOT_POSSIBLE ${LANG_ENGLISH} \
  "Your account has no right to install $(^Name) for every user of this computer. Run the setup without /AllUsers to install it for yourself."
LangString TEXT_ALLUSERS_NOT_POSSIBLE ${LANG_JAPANESE} \
  "このアカウントには、$(^Name) をこのコンピューターのすべてのユーザーにインストールする権限がありません。/AllUsers を付けずに実行すると、自分にのみインストールします。"
LangString TEXT_UNINSTALL_TOP ${LANG_ENGLISH} \
  "$(^NameDA) will be removed from the folder below. Your settings and your own rule file in %APPDATA%\twnalo stay. $(^ClickUninstall)"
LangString TEXT_UNINSTALL_TOP ${LANG_JAPANESE} \
  "$(^NameDA) を次のフォルダーから削除します。%APPDATA%\twnalo にある設定とご自分の規則ファイルは残ります。$(^ClickUninstall)"
LangString TEXT_SECTION_PROGRAMS ${LANG_ENGLISH} "TWNalo and nalo"
LangString TEXT_SECTION_PROGRAMS ${LANG_JAPANESE} "TWNalo と nalo"
LangString TEXT_SECTION_SDK ${LANG_ENGLISH} "C library for developers (sdk)"
LangString TEXT_SECTION_SDK ${LANG_JAPANESE} "開発者向け C ライブラリ (sdk)"
LangString TEXT_SHORTCUT ${LANG_ENGLISH} "Lists the national holidays of Japan"
LangString TEXT_SHORTCUT ${LANG_JAPANESE} "日本の祝日を一覧表示します"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

; The uninstaller removes the install it lies in: the mode whose entry
; names its folder, whatever the privileges or the command line suggest
; (a user may have both, one for each mode). MultiUser sets $INSTDIR to
; the folder of its mode's entry, so the uninstaller's own is kept aside
; and put back.
Var UninstallerFolder
Function un.onInit
  SetRegView 64
  StrCpy $UninstallerFolder $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $UninstallerFolder
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $UninstallerFolder
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
  StrCpy $INSTDIR $UninstallerFolder
FunctionEnd

Section "$(TEXT_SECTION_PROGRAMS)" SectionPrograms
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}/TWNalo.exe"
  File "${STAGE}/nalo.exe"
  File "${STAGE}/Nalo_ja.csv"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The Start menu and the list of programs of the mode's users: SHCTX is
  ; HKLM for every user, HKCU for one.
  CreateShortcut "$SMPROGRAMS\TWNalo.lnk" "$INSTDIR\TWNalo.exe" "" "$INSTDIR\TWNalo.exe" 0 \
    SW_SHOWNORMAL "" "$(TEXT_SHORTCUT)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "TWNalo ${VERSION} (Tarnwick/Holiday)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "TWNalo maintainers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\TWNalo.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; twnalo.dll for programs of one's own, with what builds them: a few
; hundred KB, so chosen unless the user leaves it out.
Section "$(TEXT_SECTION_SDK)" SectionSdk
  SetOutPath "$INSTDIR\sdk"
  File "${STAGE}/sdk/twnalo.dll"
  File "${STAGE}/sdk/twnalo.lib"
  File "${STAGE}/sdk/twnalo.def"
  File "${STAGE}/sdk/twnalo.h"
  File "${STAGE}/sdk/Nalo_ja.csv"
  SetOutPath "$INSTDIR"
SectionEnd

; The size in the programs list is that of every section installed.
Section "-EstimatedSize"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; Our files alone: a settings file or rule file that a user put here
  ; stays, and so does everything in %APPDATA%\twnalo.
  Delete "$INSTDIR\TWNalo.exe"
  Delete "$INSTDIR\nalo.exe"
  Delete "$INSTDIR\Nalo_ja.csv"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$INSTDIR\sdk\twnalo.dll"
  Delete "$INSTDIR\sdk\twnalo.lib"
  Delete "$INSTDIR\sdk\twnalo.def"
  Delete "$INSTDIR\sdk\twnalo.h"
  Delete "$INSTDIR\sdk\Nalo_ja.csv"
  RMDir "$INSTDIR\sdk"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\TWNalo.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
