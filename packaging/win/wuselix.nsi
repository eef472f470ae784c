; The installer for Windows players: Wuselix into Program Files, a Start-menu entry, an
; uninstaller under "Apps" / "Programs and Features". The highscore list lives in the
; player's own registry key (HKCU\Software\Hummelei\Wuselix) and is never removed here.
; makensis -DDIST=<folder with wuselix.exe, Liesmich.txt, COPYING.txt> -DICON=<wuselix.ico> -DOUTFILE=<setup.exe>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wuselix"

Name "Wuselix 1.0"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Wuselix"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
VIProductVersion 1.0.0.0
VIAddVersionKey /LANG=1031 ProductName "Wuselix 1.0"
VIAddVersionKey /LANG=1031 CompanyName "Hummelei"
VIAddVersionKey /LANG=1031 FileDescription "Wuselix 1.0 Setup"
VIAddVersionKey /LANG=1031 FileVersion "1.0"
VIAddVersionKey /LANG=1031 LegalCopyright "GNU General Public License, Version 3"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; "Wuselix 1.0 ausführen" on the finish page starts the game through Explorer, which runs as
; the player logged on to the desktop: the installer itself runs with administrator rights,
; maybe of another account, and a game it started would keep its list in that registry.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsPlayer
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The shortcut is for every user of the machine; each keeps a list of their own.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function StartAsPlayer
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\wuselix.exe"'
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "${DIST}\wuselix.exe"
    File "${DIST}\Liesmich.txt"
    File "${DIST}\COPYING.txt"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortcut "$SMPROGRAMS\Wuselix.lnk" "$INSTDIR\wuselix.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Wuselix 1.0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "1.0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Hummelei"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wuselix.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size Apps and Features shows, in KiB: the folder as installed.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what the installer put there, nothing else: the list stays for a later install.
Section "Uninstall"
    Delete "$SMPROGRAMS\Wuselix.lnk"
    Delete "$INSTDIR\wuselix.exe"
    Delete "$INSTDIR\Liesmich.txt"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
