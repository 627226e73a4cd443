# Libraries that decide without a toolkit: they link no Qt target, so a Qt header does not
# compile there, and this catches one at configure time with the file's name.
function(quibbit_toolkit_free target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} qt_includes
             REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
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
