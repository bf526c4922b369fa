# On Windows the window programs carry the program icon and the version record
# (resources/kavelo.rc, resources/kavelo-display.rc) and start without a console.
if(NOT WIN32 OR NOT TARGET kavelo)
    return()
endif()

enable_language(RC)
if(CMAKE_RC_COMPILER_ID STREQUAL "GNU" OR CMAKE_RC_COMPILER MATCHES "windres")
    # windres reads the script as UTF-8 and finds the icon next to it.
    set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} --codepage=65001")
endif()

function(kavelo_add_resources target rc_name)
    set(rc ${PROJECT_SOURCE_DIR}/resources/${rc_name})
    if(NOT EXISTS ${rc})
        message(FATAL_ERROR "Missing ${rc}")
    endif()
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES
        OBJECT_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/kavelo.ico;${PROJECT_SOURCE_DIR}/resources/kavelo-display.ico;${PROJECT_SOURCE_DIR}/resources/kavelo.manifest")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

kavelo_add_resources(kavelo kavelo.rc)
if(TARGET kavelo-display)
    kavelo_add_resources(kavelo-display kavelo-display.rc)
endif()
