# Removes what `cmake --install BUILD_DIR --prefix PREFIX` puts in place, under $ENV{DESTDIR}:
#   cmake -DBUILD_DIR=build/default -DPREFIX=/usr/local -P cmake/Uninstall.cmake
# The list comes from a fresh install into a scratch directory rather than from
# install_manifest.txt, which every later install or cpack run in the build tree overwrites.
# Directories stay: they may hold other programs' files.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS BUILD_DIR PREFIX)
    if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
        message(FATAL_ERROR "Uninstall.cmake: set ${variable} with -D${variable}=...")
    endif()
endforeach()
if(NOT IS_ABSOLUTE "${PREFIX}")
    message(FATAL_ERROR "Uninstall.cmake: PREFIX must be an absolute path, not '${PREFIX}'")
endif()

# file(GLOB_RECURSE ... RELATIVE) below finds nothing under a relative directory.
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
string(RANDOM LENGTH 8 scratch_name)
set(scratch "${BUILD_DIR}/uninstall-${scratch_name}")
file(REMOVE_RECURSE "${scratch}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE_RECURSE "${scratch}")
    message(FATAL_ERROR "Uninstall.cmake: cannot list the installed files (${status})")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${scratch}" "${scratch}/*")
file(REMOVE_RECURSE "${scratch}")
list(SORT installed)
set(removed 0)
foreach(path IN LISTS installed)
    set(target "$ENV{DESTDIR}/${path}")
    if(EXISTS "${target}" OR IS_SYMLINK "${target}")
        message(STATUS "Removing: ${target}")
        file(REMOVE "${target}")
        math(EXPR removed "${removed} + 1")
    endif()
endforeach()
if(removed EQUAL 0)
    message(STATUS "Nothing to remove under $ENV{DESTDIR}${PREFIX}")
endif()
