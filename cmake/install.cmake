# What `cmake --install` puts on a system: the three programs, the desktop entries and
# AppStream metainfo of the two window programs (kavelo and the display designer
# kavelo-display), their hicolor icons, the man page of kavelo-gen and the licence.
# The Debian package (cmake/package.cmake) is made from the same rules.
include(GNUInstallDirs)

foreach(program kavelo kavelo-display kavelo-gen)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

if(NOT WIN32)
    set(KAVELO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

    # The licence in Debian's machine-readable form, where Debian keeps it.
    install(FILES ${KAVELO_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

    # Each window program's menu entry, AppStream data and icons, where it is built.
    foreach(program kavelo kavelo-display)
        if(NOT TARGET ${program})
            continue()
        endif()
        if(program STREQUAL "kavelo")
            set(component_id io.kavelo.Kavelo)
        else()
            set(component_id io.kavelo.KaveloDisplay)
        endif()
        install(FILES ${KAVELO_PACKAGING_DIR}/${program}.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${KAVELO_PACKAGING_DIR}/${component_id}.metainfo.xml
                DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        # resources/icons/hicolor/<N>x<N>/apps/<program>.png, one per size.
        install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
                OPTIONAL
                FILES_MATCHING PATTERN "${program}.png")
    endforeach()

    if(TARGET kavelo-gen)
        # Debian wants man pages compressed, and reproducibly so (no name, no time stamp).
        # The English page, and the Chinese one where man looks under a zh_CN locale.
        find_program(KAVELO_GZIP gzip)
        set(man_gz_files)
        foreach(language en zh_CN)
            if(language STREQUAL "en")
                set(man_page ${KAVELO_PACKAGING_DIR}/kavelo-gen.1)
                set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
            else()
                set(man_page ${KAVELO_PACKAGING_DIR}/kavelo-gen.${language}.1)
                set(man_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
            endif()
            if(KAVELO_GZIP)
                set(man_page_gz ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/kavelo-gen.1.gz)
                add_custom_command(OUTPUT ${man_page_gz}
                    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${language}
                    COMMAND ${KAVELO_GZIP} -9 -n -c ${man_page} > ${man_page_gz}
                    DEPENDS ${man_page}
                    VERBATIM)
                list(APPEND man_gz_files ${man_page_gz})
                install(FILES ${man_page_gz} DESTINATION ${man_dir})
            else()
                install(FILES ${man_page} DESTINATION ${man_dir} RENAME kavelo-gen.1)
            endif()
        endforeach()
        if(man_gz_files)
            add_custom_target(kavelo-gen-man ALL DEPENDS ${man_gz_files})
        endif()
    endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
