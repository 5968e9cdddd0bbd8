# Installs the build into an empty staging folder and compares the installed files with the
# list a desktop expects.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DBINDIR=... -DDATADIR=... -DDOCDIR=... -DAPP_ID=... -P check-install.cmake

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
    "usr/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected "usr/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT installed)
file(REMOVE_RECURSE "${STAGE}")

if(NOT installed STREQUAL expected)
    list(JOIN installed "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "Installed files differ.\nInstalled:\n  ${got}\nExpected:\n  ${want}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed where expected")
