# Runs a generator into a scratch folder and fails unless each listed file
# equals the committed one byte for byte.
#   cmake -DGENERATOR=prog -DOUT=dir -DREFERENCE=dir -DFILES=a,b -P compare_generated.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
string(REPLACE "," ";" files "${FILES}")
set(stale "")
foreach(f IN LISTS files)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${f}" "${REFERENCE}/${f}"
        RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        list(APPEND stale "${f}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Committed files differ from the generator's output: ${stale}\n"
        "Rebuild them with the regenerate-resources target and commit them.")
endif()
message(STATUS "All ${FILES} match")
