# Installs BUILD_DIR at PREFIX (under $ENV{DESTDIR}) and records the directories the install
# made, for Uninstall.cmake:
#   cmake -DBUILD_DIR=build/default -DPREFIX=/usr/local -P cmake/Install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
quibbit_check_arguments(Install.cmake)

quibbit_installed_files(installed)
set(missing_dirs "")
foreach(path IN LISTS installed)
    get_filename_component(dir "${path}" DIRECTORY)
    while(NOT dir STREQUAL "" AND NOT dir STREQUAL "/" AND NOT EXISTS "$ENV{DESTDIR}/${dir}")
        list(APPEND missing_dirs "${dir}")
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Install.cmake: the install failed (${status})")
endif()

# An earlier install's record still holds: its directories were made by us too.
quibbit_made_dirs_record(record)
if(EXISTS "${record}")
    file(STRINGS "${record}" recorded)
    list(APPEND missing_dirs ${recorded})
endif()
list(REMOVE_DUPLICATES missing_dirs)
list(SORT missing_dirs)
list(JOIN missing_dirs "\n" lines)
file(WRITE "${record}" "${lines}\n")
