; orvanta-setup.exe: installs the host program, the exercise module and its content, the
; libraries and fonts they use and the headless demo script, for the current user (the
; default) or for all users, with a Start-menu entry and an uninstaller.
;
;   makensis -DBUILD=<Windows build folder> -DSOURCE=<checkout> -DOUTFILE=<setup file> orvanta.nsi
;   orvanta-setup.exe /S [/CurrentUser | /AllUsers] [/D=folder]      a silent installation
;
; The uninstaller removes exactly the files it installed, the shortcuts and its registry entry;
; the trainings' history and logs under APPDATA stay.

Unicode true
!define APPNAME "Orvanta"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${APPNAME}"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APPNAME}"
OutFile "${OUTFILE}"
; The archive's photographs and recordings are compressed already.
SetCompressor zlib

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Function .onInit
  ; The mode's default folder, unless /D= named one (which MULTIUSER_INIT would replace).
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $0 "" +2
  StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${APPNAME}"
  SetOutPath "$INSTDIR"
  File "${BUILD}/orvanta.exe"
  File "${BUILD}/kwz_Nomiga.dll"
  File "${BUILD}/kwz_Nomiga.dat"
  File "${BUILD}/SDL2.dll"
  File "${BUILD}/libfreetype.dll"
  File "${BUILD}/libjpeg-62.dll"
  File "${BUILD}/libpng16.dll"
  File "${BUILD}/zlib1.dll"
  File "${BUILD}/ogg.dll"
  File "${BUILD}/libopus-0.dll"
  File "${BUILD}/libpq.dll"
  File "${SOURCE}/host/demo.txt"
  SetOutPath "$INSTDIR\fonts"
  File "${BUILD}/fonts/*.ttf"
  File "${BUILD}/fonts/LICENSE.txt"
  SetOutPath "$INSTDIR"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${APPNAME}"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\${APPNAME}.lnk" "$INSTDIR\orvanta.exe"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\Odinstaluj ${APPNAME}.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APPNAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvanta.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\orvanta.exe"
  Delete "$INSTDIR\kwz_Nomiga.dll"
  Delete "$INSTDIR\kwz_Nomiga.dat"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\SDL2_ttf.dll"
  Delete "$INSTDIR\libfreetype.dll"
  Delete "$INSTDIR\libjpeg-62.dll"
  Delete "$INSTDIR\libpng16.dll"
  Delete "$INSTDIR\zlib1.dll"
  Delete "$INSTDIR\ogg.dll"
  Delete "$INSTDIR\libopus-0.dll"
  Delete "$INSTDIR\libpq.dll"
  Delete "$INSTDIR\demo.txt"
  Delete "$INSTDIR\fonts\Liberation*.ttf"
  Delete "$INSTDIR\fonts\LICENSE.txt"
  RMDir "$INSTDIR\fonts"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: a folder the user chose may hold other files.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APPNAME}\${APPNAME}.lnk"
  Delete "$SMPROGRAMS\${APPNAME}\Odinstaluj ${APPNAME}.lnk"
  RMDir "$SMPROGRAMS\${APPNAME}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
