# Compiles tests/layers/core_includes.cpp with velumark_core's include paths, once as it is (a core
# header is found) and once with a gui header (which must not be).
#   cmake -DCOMPILER=<c++> -DFLAGS=<flags separated by |> -DSOURCE=<file> -P check-layers.cmake

string(REPLACE "|" ";" FLAGS "${FLAGS}")

function(compile result output)
    execute_process(COMMAND ${COMPILER} ${FLAGS} -fsyntax-only ${ARGN} ${SOURCE}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} ${status} PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

compile(status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "A core file that includes only core headers does not compile:\n${output}")
endif()

compile(status output -DINCLUDE_GUI)
if(status EQUAL 0)
    message(FATAL_ERROR "A core file can include a gui header: velumark_core's include path reaches src/gui")
endif()
if(NOT output MATCHES "gui/window/Twips\\.h")
    message(FATAL_ERROR "The core file with a gui header failed, but not for the header:\n${output}")
endif()
message(STATUS "core sees core headers and no gui header")
