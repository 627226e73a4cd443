# Shared by Install.cmake and Uninstall.cmake (cmake -P scripts).

# quibbit_check_arguments(): BUILD_DIR and PREFIX are given, PREFIX absolute; BUILD_DIR is made
# absolute, as file(GLOB_RECURSE ... RELATIVE) finds nothing under a relative directory.
macro(quibbit_check_arguments script)
    foreach(variable IN ITEMS BUILD_DIR PREFIX)
        if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
            message(FATAL_ERROR "${script}: set ${variable} with -D${variable}=...")
        endif()
    endforeach()
    if(NOT IS_ABSOLUTE "${PREFIX}")
        message(FATAL_ERROR "${script}: PREFIX must be an absolute path, not '${PREFIX}'")
    endif()
    get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
endmacro()

# quibbit_installed_files(OUT): the paths, from the root, that installing BUILD_DIR at PREFIX
# puts in place, found by installing into a scratch directory: the install's own manifest comes
# only once the folders it needed are made.
function(quibbit_installed_files out)
    string(RANDOM LENGTH 8 scratch_name)
    set(scratch "${BUILD_DIR}/install-list-${scratch_name}")
    file(REMOVE_RECURSE "${scratch}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch}
                ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
        OUTPUT_QUIET
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        file(REMOVE_RECURSE "${scratch}")
        message(FATAL_ERROR "cannot list the installed files (${status})")
    endif()
    file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${scratch}" "${scratch}/*")
    file(REMOVE_RECURSE "${scratch}")
    list(SORT installed)
    set(${out} "${installed}" PARENT_SCOPE)
endfunction()

# quibbit_install_record(OUT): the folder that keeps, for the install at PREFIX under DESTDIR,
# its manifest (manifest.txt: cmake --install's install_manifest.txt, which the next install or
# cpack run in the build tree overwrites) and the folders it made (made-folders.txt).
function(quibbit_install_record out)
    string(MD5 key "$ENV{DESTDIR}|${PREFIX}")
    set(${out} "${BUILD_DIR}/installs/${key}" PARENT_SCOPE)
endfunction()
