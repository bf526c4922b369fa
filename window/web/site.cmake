# Assembles the static site from the built program and the page's sources,
# then writes the service worker with the list of the site's files and a
# version taken from their content.
#   cmake -DSITE=... -DSOURCE=... -DPROGRAM_DIR=... -DFONT_DIR=... -DARPHIC_DOCS=...
#         -DICONS=... -DDESCRIPTION=... -DXP_CSS=... -DNODE=... -DPRERENDER=... -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts)
file(COPY ${SOURCE}/index.html ${SOURCE}/manifest.webmanifest DESTINATION ${SITE})
# The XP look's colours and part sizes, written from its data
# (window/xp_look/xp_look.json), come first in the page's one style sheet.
file(READ ${XP_CSS} xp_css)
file(READ ${SOURCE}/style.css style)
file(WRITE ${SITE}/style.css "${xp_css}${style}")
# The page fits phones' viewports to the window's outer size, from its description.
file(READ ${DESCRIPTION} description)
string(JSON KAVELO_FRAME_WIDTH GET "${description}" window width)
string(JSON KAVELO_FRAME_HEIGHT GET "${description}" window height)
# The page's own script goes into index.html: it runs before the first
# paint, which a request of its own would hold up.
configure_file(${SOURCE}/page.js.in ${SITE}/page.js @ONLY)
file(READ ${SITE}/page.js page_script)
file(REMOVE ${SITE}/page.js)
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

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
# What the window never needs stays on the host and out of the worker's cache,
# so the first visit does not carry it: the larger icons, which installing
# fetches itself, and the fonts' licence texts, read in a browser or a copy of
# the site. The page names the 192-pixel icon, and the browser fetches it from
# the manifest too, offline as well: it stays.
set(not_cached icon-128.png icon-256.png icon-512.png icon-maskable-512.png
    fonts/LICENSE-ukai.txt fonts/LICENSE-uming.txt)
set(hashes "")
set(list "'./'")
foreach(f IN LISTS files)
    file(SHA256 ${SITE}/${f} h)
    string(APPEND hashes "${f} ${h}\n")
    list(FIND not_cached ${f} at)
    if(at EQUAL -1)
        string(APPEND list ", '${f}'")
    endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 KAVELO_SITE_VERSION)
set(KAVELO_SITE_FILES ${list})
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
