# Assembles the static site from the built program and the page's sources,
# then writes the service worker with every file's hash and a release name
# taken from them.
#   cmake -DSITE=... -DSOURCE=... -DPROGRAM_DIR=... -DFONT_DIR=... -DARPHIC_DOCS=...
#         -DICONS=... -DDESCRIPTION=... -DDISPLAY_DESCRIPTION=... -DDISPLAY_FONT_RANGE=...
#         -DXP_CSS=... -DNODE=... -DNODE_MODULES=...
#         -DJS_MINIFIER=... -DCSS_MINIFIER=... -DPRERENDER=... -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts)
file(COPY ${SOURCE}/manifest.webmanifest DESTINATION ${SITE})
# The XP look's colours and part sizes, written from its data
# (window/xp_look/xp_look.json), come first in the page's one style sheet.
file(READ ${XP_CSS} xp_css)
file(READ ${SOURCE}/style.css style)
file(WRITE ${SITE}/style.css "${xp_css}${style}")
# The page's own text goes out without comments and the white space the
# browser ignores: the sources keep theirs, the first visit carries less.
execute_process(COMMAND ${NODE} ${CSS_MINIFIER} ${SITE}/style.css ${SITE}/style.css
                COMMAND_ERROR_IS_FATAL ANY)
# Each page: its program and its window. The page's own script goes into
# the page: it runs before the first paint, which a request of its own would
# hold up. It fits phones' viewports to the window's outer size, from its
# description.
set(ENV{NODE_PATH} ${NODE_MODULES})
file(READ ${DISPLAY_FONT_RANGE} display_range)
set(display_face "")
if(NOT display_range STREQUAL "")
    set(display_face "<style>@font-face{font-family:\"Kavelo UMing\";src:url(\"fonts/uming-display.woff2\") \
format(\"woff2\");font-display:block;unicode-range:${display_range}}</style>")
endif()
function(kavelo_write_page page program description)
    file(READ ${description} json)
    string(JSON KAVELO_FRAME_WIDTH GET "${json}" window width)
    string(JSON KAVELO_FRAME_HEIGHT GET "${json}" window height)
    # Portrait phones show the digit's display across the screen's width: the
    # shape box with its margin on both sides, inside the frame's border; a
    # window without one, its whole width.
    math(EXPR KAVELO_DISPLAY_WIDTH "${KAVELO_FRAME_WIDTH} + 16")
    string(JSON controls LENGTH "${json}" controls)
    math(EXPR last "${controls} - 1")
    foreach(i RANGE ${last})
        string(JSON kind GET "${json}" controls ${i} kind)
        if(kind STREQUAL "ShapeBox")
            string(JSON shape_left GET "${json}" controls ${i} left)
            string(JSON shape_width GET "${json}" controls ${i} width)
            math(EXPR KAVELO_DISPLAY_WIDTH "3 + 2 * ${shape_left} + ${shape_width}")
        endif()
    endforeach()
    set(KAVELO_PROGRAM ${program})
    set(KAVELO_PAGE ${page})
    configure_file(${SOURCE}/page.js.in ${SITE}/page.js @ONLY)
    # Emscripten's own printer of its output without white space (acorn and
    # terser, as the compiler runs them on kavelo.js): the same program, no
    # names changed.
    execute_process(COMMAND ${NODE} ${JS_MINIFIER} ${SITE}/page.js minifyWhitespace
                    OUTPUT_VARIABLE page_script COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${SITE}/page.js)
    string(FIND "${page_script}" "</script" closes)
    if(NOT closes EQUAL -1)
        message(FATAL_ERROR "page.js would close its own <script> element")
    endif()
    file(READ ${SOURCE}/${page} html)
    # The display designer's characters that the main window's subset lacks
    # come from a subset of their own, named in its page alone, for them alone.
    string(REPLACE "<!-- kavelo:display-font -->" "${display_face}" html "${html}")
    string(FIND "${html}" "<script src=\"page.js\"></script>" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${page} does not load page.js")
    endif()
    string(REPLACE "<script src=\"page.js\"></script>" "<script>\n${page_script}</script>" html "${html}")
    file(WRITE ${SITE}/${page} "${html}")
    file(COPY ${PROGRAM_DIR}/${program}.js ${PROGRAM_DIR}/${program}.wasm DESTINATION ${SITE})
endfunction()
kavelo_write_page(index.html kavelo ${DESCRIPTION})
kavelo_write_page(display.html kavelo-display ${DISPLAY_DESCRIPTION})
file(COPY ${FONT_DIR}/uming-subset.woff2 ${FONT_DIR}/ukai-subset.woff2 ${FONT_DIR}/uming-display.woff2
     DESTINATION ${SITE}/fonts)
# The fonts' own licence and copyright beside them. UMing is cut twice: the
# display designer's characters beyond the main window's are a file of their own.
set(uming_note "uming-subset.woff2 and uming-display.woff2: subsets of AR PL uming (Debian
fonts-arphic-uming), cut to the characters of Kavelo's windows (uming-display.woff2:
those the display designer shows beyond the main window's). They are distributed under
the font's own licence:")
set(ukai_note "ukai-subset.woff2: a subset of AR PL ukai (Debian fonts-arphic-ukai), cut to the
characters of Kavelo's window. It is distributed under its own licence:")
foreach(font uming ukai)
    file(READ ${ARPHIC_DOCS}/fonts-arphic-${font}/license licence)
    file(READ ${ARPHIC_DOCS}/fonts-arphic-${font}/copyright copyright)
    file(WRITE ${SITE}/fonts/LICENSE-${font}.txt
         "${${font}_note}\n\n${licence}\n\n---- Debian copyright file\n\n${copyright}")
endforeach()
foreach(size 16 32 48 128 192 256 512)
    file(COPY_FILE ${ICONS}/hicolor/${size}x${size}/apps/kavelo.png ${SITE}/icon-${size}.png)
endforeach()
file(COPY_FILE ${ICONS}/kavelo-maskable-512.png ${SITE}/icon-maskable-512.png)

# The window drawn into index.html by the program itself, run once here, so
# that the page shows it before the program has loaded.
execute_process(COMMAND ${NODE} ${PRERENDER} ${SITE} COMMAND_ERROR_IS_FATAL ANY)

# The service worker, written with the list of the site's files and their
# hashes (site_worker.cmake, which the update tests run on their own copies).
include(${CMAKE_CURRENT_LIST_DIR}/site_worker.cmake)
