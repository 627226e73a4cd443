# Installs BUILD_DIR at PREFIX (under $ENV{DESTDIR}) with cmake --install, and keeps its manifest
# and the folders it made for Uninstall.cmake:
#   cmake -DBUILD_DIR=build/default -DPREFIX=/usr/local -P cmake/Install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
quibbit_check_arguments(Install.cmake)

quibbit_installed_files(installed)
set(made_folders "")
foreach(path IN LISTS installed)
    get_filename_component(dir "${path}" DIRECTORY)
    while(NOT dir STREQUAL "" AND NOT dir STREQUAL "/" AND NOT EXISTS "$ENV{DESTDIR}/${dir}")
        list(APPEND made_folders "${dir}")
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Install.cmake: the install failed (${status})")
endif()

quibbit_install_record(record)
file(MAKE_DIRECTORY "${record}")
file(COPY_FILE "${BUILD_DIR}/install_manifest.txt" "${record}/manifest.txt")
# An earlier install's folders were made by us too.
if(EXISTS "${record}/made-folders.txt")
    file(STRINGS "${record}/made-folders.txt" recorded)
    list(APPEND made_folders ${recorded})
endif()
list(REMOVE_DUPLICATES made_folders)
list(SORT made_folders)
list(JOIN made_folders "\n" lines)
file(WRITE "${record}/made-folders.txt" "${lines}\n")
