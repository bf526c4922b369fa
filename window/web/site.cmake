# Assembles the static site from the built program and the page's sources,
# then writes the service worker with every file's hash and a release name
# taken from them.
#   cmake -DSITE=... -DSOURCE=... -DPROGRAM_DIR=... -DFONT_DIR=... -DARPHIC_DOCS=...
#         -DICONS=... -DDESCRIPTION=... -DXP_CSS=... -DNODE=... -DNODE_MODULES=...
#         -DJS_MINIFIER=... -DCSS_MINIFIER=... -DPRERENDER=... -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts)
file(COPY ${SOURCE}/index.html ${SOURCE}/manifest.webmanifest DESTINATION ${SITE})
# The XP look's colours and part sizes, written from its data
# (window/xp_look/xp_look.json), come first in the page's one style sheet.
file(READ ${XP_CSS} xp_css)
file(READ ${SOURCE}/style.css style)
file(WRITE ${SITE}/style.css "${xp_css}${style}")
# The page's own text goes out without comments and the white space the
# browser ignores: the sources keep theirs, the first visit carries less.
execute_process(COMMAND ${NODE} ${CSS_MINIFIER} ${SITE}/style.css ${SITE}/style.css
                COMMAND_ERROR_IS_FATAL ANY)
# The page fits phones' viewports to the window's outer size, from its description.
file(READ ${DESCRIPTION} description)
string(JSON KAVELO_FRAME_WIDTH GET "${description}" window width)
string(JSON KAVELO_FRAME_HEIGHT GET "${description}" window height)
# Portrait phones show the digit's display across the screen's width: the
# shape box with its margin on both sides, inside the frame's border.
string(JSON controls LENGTH "${description}" controls)
math(EXPR last "${controls} - 1")
foreach(i RANGE ${last})
    string(JSON kind GET "${description}" controls ${i} kind)
    if(kind STREQUAL "ShapeBox")
        string(JSON shape_left GET "${description}" controls ${i} left)
        string(JSON shape_width GET "${description}" controls ${i} width)
    endif()
endforeach()
if(NOT DEFINED shape_width)
    message(FATAL_ERROR "the window has no shape box")
endif()
math(EXPR KAVELO_DISPLAY_WIDTH "3 + 2 * ${shape_left} + ${shape_width}")
# The page's own script goes into index.html: it runs before the first
# paint, which a request of its own would hold up.
configure_file(${SOURCE}/page.js.in ${SITE}/page.js @ONLY)
# Emscripten's own printer of its output without white space (acorn and
# terser, as the compiler runs them on kavelo.js): the same program, no names
# changed.
set(ENV{NODE_PATH} ${NODE_MODULES})
execute_process(COMMAND ${NODE} ${JS_MINIFIER} ${SITE}/page.js minifyWhitespace
                OUTPUT_VARIABLE page_script COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${SITE}/page.js)
string(FIND "${page_script}" "</script" closes)
if(NOT closes EQUAL -1)
    message(FATAL_ERROR "page.js would close its own <script> element")
endif()
file(READ ${SITE}/index.html index)
string(FIND "${index}" "<script src=\"page.js\"></script>" at)
if(at EQUAL -1)
    message(FATAL_ERROR "index.html does not load page.js")
endif()
string(REPLACE "<script src=\"page.js\"></script>" "<script>\n${page_script}</script>" index "${index}")
file(WRITE ${SITE}/index.html "${index}")
file(COPY ${PROGRAM_DIR}/kavelo.js ${PROGRAM_DIR}/kavelo.wasm DESTINATION ${SITE})
file(COPY ${FONT_DIR}/uming-subset.woff2 ${FONT_DIR}/ukai-subset.woff2 DESTINATION ${SITE}/fonts)
# The fonts' own licence and copyright beside them.
foreach(font uming ukai)
    file(READ ${ARPHIC_DOCS}/fonts-arphic-${font}/license licence)
    file(READ ${ARPHIC_DOCS}/fonts-arphic-${font}/copyright copyright)
    file(WRITE ${SITE}/fonts/LICENSE-${font}.txt
         "${font}-subset.woff2: a subset of AR PL ${font} (Debian fonts-arphic-${font}), cut to the\n"
         "characters of Kavelo's window. It is distributed under its own licence:\n\n"
         "${licence}\n\n---- Debian copyright file\n\n${copyright}")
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
