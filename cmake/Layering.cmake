# Libraries that decide without a toolkit: they link no Qt target, so a Qt header does not
# compile there, and this catches one at configure time with the file's name.
function(quibbit_toolkit_free target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} qt_includes
             REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
        if(qt_includes)
            message(FATAL_ERROR "${target} must stay free of Qt: ${source} includes ${qt_includes}")
        endif()
    endforeach()
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        if(link MATCHES "^Qt6?::")
            message(FATAL_ERROR "${target} must stay free of Qt: it links ${link}")
        endif()
    endforeach()
endfunction()

# Dependencies point down: a target's sources include headers only from its own folder and from
# the folders below it that it names (paths under src/). Checked at configure time, with the
# file's name, so an upward include fails the build before anything compiles.
function(quibbit_includes_only target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "FROM")
    set(allowed ${arg_FOLDER} ${arg_FROM})
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(IS_ABSOLUTE "${source}" OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
            continue()
        endif()
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} includes
             REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"/]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)/[^\"/]+\".*$" "\\1" folder "${line}")
            if(NOT folder IN_LIST allowed)
                message(FATAL_ERROR
                    "${target}: ${source} includes from ${folder}/, which is not below it")
            endif()
        endforeach()
    endforeach()
endfunction()
