# Run by cpack (with CPACK_OBJCOPY_EXECUTABLE) after it has installed the files into its staging folder: the executables lose
# their .comment and .note sections (compiler version strings), as Debian's own packaging tools
# strip them.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment --remove-section=.note "${program}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "objcopy failed on ${program}")
    endif()
endforeach()
