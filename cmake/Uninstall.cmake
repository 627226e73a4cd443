# Removes what Install.cmake put in place at PREFIX under $ENV{DESTDIR}: the files its manifest
# lists, then the folders it made, deepest first, where they are empty again:
#   cmake -DBUILD_DIR=build/default -DPREFIX=/usr/local -P cmake/Uninstall.cmake
# A folder that was there before may belong to the system or hold other programs' files. Without
# Install.cmake's record (after make clean), the files are those an install of BUILD_DIR would
# put there, and no folder is removed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
quibbit_check_arguments(Uninstall.cmake)

quibbit_install_record(record)
if(EXISTS "${record}/manifest.txt")
    file(STRINGS "${record}/manifest.txt" installed)
else()
    quibbit_installed_files(installed)
    list(TRANSFORM installed PREPEND "/")
endif()

# The manifest names each file as installed under PREFIX, without DESTDIR.
set(removed 0)
foreach(path IN LISTS installed)
    cmake_path(IS_PREFIX PREFIX "${path}" NORMALIZE under_prefix)
    set(target "$ENV{DESTDIR}${path}")
    if(under_prefix AND (EXISTS "${target}" OR IS_SYMLINK "${target}"))
        message(STATUS "Removing: ${target}")
        file(REMOVE "${target}")
        math(EXPR removed "${removed} + 1")
    endif()
endforeach()
if(removed EQUAL 0)
    message(STATUS "Nothing to remove under $ENV{DESTDIR}${PREFIX}")
endif()

if(EXISTS "${record}/made-folders.txt")
    file(STRINGS "${record}/made-folders.txt" made_folders)
    # Deepest first, so that a parent is empty by the time it is reached.
    list(SORT made_folders ORDER DESCENDING)
    foreach(dir IN LISTS made_folders)
        set(target "$ENV{DESTDIR}/${dir}")
        file(GLOB entries "${target}/*" "${target}/.*")
        if(IS_DIRECTORY "${target}" AND NOT IS_SYMLINK "${target}" AND entries STREQUAL "")
            message(STATUS "Removing: ${target}/")
            file(REMOVE_RECURSE "${target}")
        endif()
    endforeach()
endif()
file(REMOVE_RECURSE "${record}")
