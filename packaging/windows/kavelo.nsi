; The Windows installer of Kavelo: kavelo.exe, kavelo-display.exe, kavelo-gen.exe and
; their documents under Program Files, a Start-menu shortcut for each window program,
; an entry in the installed-programs
; list and an uninstaller. Built by packaging/windows/make-installer.sh, which runs
; makensis in a folder holding files.nsh (the file lists), files\ (the files) and
; kavelo.ico, and defines VERSION (e.g. 1.0.0), VERSION4 (e.g. 1.0.0.0) and
; INSTALLED_KIB, the size of the installed files in KiB, known when it is built.
Unicode true
Target amd64-unicode

!ifndef VERSION
    !error "VERSION must be defined (makensis -DVERSION=1.0.0)"
!endif
!ifndef VERSION4
    !error "VERSION4 must be defined (makensis -DVERSION4=1.0.0.0)"
!endif
!ifndef INSTALLED_KIB
    !error "INSTALLED_KIB must be defined (makensis -DINSTALLED_KIB=972)"
!endif

!define PUBLISHER "the Kavelo developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavelo"
; The display designer's shortcut, named by its window's caption.
!define DISPLAY_SHORTCUT "$SMPROGRAMS\Kavelo 整屏设计.lnk"

!include MUI2.nsh
!include LogicLib.nsh
!include files.nsh

Name "Kavelo ${VERSION}"
OutFile kavelo-setup.exe
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\Kavelo"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
ShowInstDetails show
ShowUninstDetails show
BrandingText "Kavelo ${VERSION}"

!define MUI_ICON kavelo.ico
!define MUI_UNICON kavelo.ico
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "files\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is used where Windows asks for none of the others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString NeedAdmin ${LANG_ENGLISH} "Installing Kavelo needs administrator rights."
LangString NeedAdmin ${LANG_SIMPCHINESE} "安装 Kavelo 需要管理员权限。"
LangString OldNotRemoved ${LANG_ENGLISH} "The installed version of Kavelo in $R0 could not be removed."
LangString OldNotRemoved ${LANG_SIMPCHINESE} "无法卸载 $R0 中已安装的 Kavelo。"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Kavelo"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Kavelo ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"

; RequestExecutionLevel only asks; a user without the rights (or a silent run
; without elevation) must not get half an installation.
!macro RequireAdmin
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "admin"
        MessageBox MB_ICONSTOP "$(NeedAdmin)" /SD IDOK
        SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
        Quit
    ${EndIf}
!macroend

Function .onInit
    SetShellVarContext all
    SetRegView 64
    !insertmacro RequireAdmin
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    !insertmacro RequireAdmin
FunctionEnd

; An earlier installation is removed by its own uninstaller, which knows the files
; it put there. It runs from a copy with _?= so that ExecWait waits for it and the
; original uninstall.exe can be deleted.
Function RemovePrevious
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == ""
    ${OrIfNot} ${FileExists} "$R0\uninstall.exe"
        Return
    ${EndIf}
    DetailPrint "Removing the installed version in $R0"
    InitPluginsDir
    CopyFiles /SILENT "$R0\uninstall.exe" "$PLUGINSDIR\previous-uninstall.exe"
    ClearErrors
    ExecWait '"$PLUGINSDIR\previous-uninstall.exe" /S _?=$R0' $R1
    ${If} ${Errors}
    ${OrIf} $R1 != 0
        Delete "$PLUGINSDIR\previous-uninstall.exe"
        MessageBox MB_ICONSTOP "$(OldNotRemoved)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Delete "$PLUGINSDIR\previous-uninstall.exe"
FunctionEnd

Section "Kavelo" SectionMain
    SectionIn RO
    Call RemovePrevious

    SetOutPath "$INSTDIR"
    !insertmacro KaveloInstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Kavelo.lnk" "$INSTDIR\kavelo.exe" "" "$INSTDIR\kavelo.exe" 0
    CreateShortcut "${DISPLAY_SHORTCUT}" "$INSTDIR\kavelo-display.exe" "" \
        "$INSTDIR\kavelo-display.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kavelo"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kavelo.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the installed-programs list expects: the files of the release,
    ; counted when the installer was built (the uninstaller is not among them).
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KIB}
SectionEnd

; Only what the installer put there is deleted: the folder itself goes only if the
; user left nothing of their own in it. The shortcuts and the entry are left alone
; when they belong to an installation in another folder.
Section "Uninstall"
    !insertmacro KaveloUninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Delete "$SMPROGRAMS\Kavelo.lnk"
        Delete "${DISPLAY_SHORTCUT}"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
