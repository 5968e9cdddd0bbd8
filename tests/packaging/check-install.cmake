# Installs the build into an empty staging folder and compares the installed files with the
# list a desktop expects.
# The menu entry must start the installed program and name an installed icon; with
# -DAPPSTREAMCLI=... the installed tree is also validated as a whole (metainfo with its menu entry).
#   cmake -DBUILD_DIR=... -DSTAGE=... -DBINDIR=... -DDATADIR=... -DDOCDIR=... -DMANDIR=... -DAPP_ID=...
#         [-DAPPSTREAMCLI=...] -P check-install.cmake

file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
    "usr/${BINDIR}/velumark"
    "usr/${DATADIR}/applications/${APP_ID}.desktop"
    "usr/${DATADIR}/metainfo/${APP_ID}.metainfo.xml"
    "usr/${DOCDIR}/readme.txt"
    "usr/${DOCDIR}/copyright"
    "usr/${DOCDIR}/changelog.gz"
    "usr/${MANDIR}/man1/velumark.1.gz"
    "usr/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected "usr/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT installed)

set(problems "")
if(NOT installed STREQUAL expected)
    list(JOIN installed "\n  " got)
    list(JOIN expected "\n  " want)
    string(APPEND problems "Installed files differ.\nInstalled:\n  ${got}\nExpected:\n  ${want}\n")
endif()

set(entry "${STAGE}/usr/${DATADIR}/applications/${APP_ID}.desktop")
if(EXISTS "${entry}")
    file(STRINGS "${entry}" exec REGEX "^Exec=")
    file(STRINGS "${entry}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    if(NOT EXISTS "${STAGE}/usr/${BINDIR}/${exec}")
        string(APPEND problems "The menu entry starts '${exec}', which is not installed in ${BINDIR}.\n")
    endif()
    foreach(theme_icon "32x32/apps/${icon}.png" "scalable/apps/${icon}.svg")
        if(NOT EXISTS "${STAGE}/usr/${DATADIR}/icons/hicolor/${theme_icon}")
            string(APPEND problems "The menu entry's icon '${icon}' is missing: hicolor/${theme_icon}.\n")
        endif()
    endforeach()
endif()

if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${STAGE}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        string(APPEND problems "appstreamcli validate-tree failed:\n${output}\n")
    endif()
endif()

file(REMOVE_RECURSE "${STAGE}")
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed where expected")
