# The translations hold every text of the sources and nothing else: lupdate, run over the sources
# as the update_translations target runs it, changes no .ts file. Every text of every language is
# finished.
# Arguments: -DLUPDATE=<lupdate> -DSOURCES=<src folder> -DTRANSLATIONS=<translations folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB ts_files "${TRANSLATIONS}/velumark_*.ts")
if(NOT ts_files)
    message(FATAL_ERROR "no translations in ${TRANSLATIONS}")
endif()
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    configure_file("${ts}" "${WORK}/${name}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" -silent "${SOURCES}" -locations none -no-obsolete -ts "${WORK}/${name}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ "${ts}" committed)
    file(READ "${WORK}/${name}" current)
    if(NOT committed STREQUAL current)
        message(FATAL_ERROR "${name} is not up to date with the sources: run "
                            "`cmake --build build --target update_translations` and translate what is new")
    endif()
    string(FIND "${committed}" "type=\"unfinished\"" unfinished)
    if(NOT unfinished EQUAL -1)
        message(FATAL_ERROR "${name} has unfinished translations")
    endif()
endforeach()
