# Builds the Debian package with cpack into an empty folder, checks its version, and runs lintian on
# it: any error, warning or info fails the test.
#   cmake -DBUILD_DIR=... -DWORK=... -DVERSION=... -DLINTIAN=... -P check-package.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB -B "${WORK}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages "${WORK}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages, not one: ${packages}")
endif()

execute_process(COMMAND dpkg-deb --field "${packages}" Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "The package's version is '${version}', not '${VERSION}'")
endif()

# --fail-on takes infos too; --display-info shows them.
execute_process(COMMAND "${LINTIAN}" --display-info --fail-on error,warning,info "${packages}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${WORK}")
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWI]: ")
    message(FATAL_ERROR "lintian found problems in the package:\n${output}${errors}")
endif()
message(STATUS "lintian: no error, warning or info for ${version}")
