# Removes what Install.cmake put in place, under $ENV{DESTDIR}:
#   cmake -DBUILD_DIR=build/default -DPREFIX=/usr/local -P cmake/Uninstall.cmake
# Directories go only where that install made them and they are empty again: a directory that
# was there before may belong to the system or hold other programs' files.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
quibbit_check_arguments(Uninstall.cmake)

quibbit_installed_files(installed)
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

quibbit_made_dirs_record(record)
if(EXISTS "${record}")
    file(STRINGS "${record}" made_dirs)
    # Deepest first, so that a parent is empty by the time it is reached.
    list(SORT made_dirs ORDER DESCENDING)
    foreach(dir IN LISTS made_dirs)
        set(target "$ENV{DESTDIR}/${dir}")
        file(GLOB entries "${target}/*" "${target}/.*")
        if(IS_DIRECTORY "${target}" AND NOT IS_SYMLINK "${target}" AND entries STREQUAL "")
            message(STATUS "Removing: ${target}/")
            file(REMOVE_RECURSE "${target}")
        endif()
    endforeach()
    file(REMOVE "${record}")
endif()
