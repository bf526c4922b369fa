# On Windows the window program carries the program icon and the version record
# (resources/kavelo.rc) and starts without a console.
if(NOT WIN32 OR NOT TARGET kavelo)
    return()
endif()

set(KAVELO_RC ${PROJECT_SOURCE_DIR}/resources/kavelo.rc)
if(NOT EXISTS ${KAVELO_RC})
    message(FATAL_ERROR "Missing ${KAVELO_RC}")
endif()

enable_language(RC)
if(CMAKE_RC_COMPILER_ID STREQUAL "GNU" OR CMAKE_RC_COMPILER MATCHES "windres")
    # windres reads the script as UTF-8 and finds the icon next to it.
    set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} --codepage=65001")
endif()
target_sources(kavelo PRIVATE ${KAVELO_RC})
set_source_files_properties(${KAVELO_RC} PROPERTIES
    OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/resources/kavelo.ico;${PROJECT_SOURCE_DIR}/resources/kavelo.manifest")
set_target_properties(kavelo PROPERTIES WIN32_EXECUTABLE ON)
