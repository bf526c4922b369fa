# Writes the service worker of the site in SITE from SOURCE/sw.js.in: the
# files it keeps, each with its SHA-256, and the release's name made from
# every file's hash. The worker installs a release only when each file it
# fetched has that hash, so a half-uploaded release or a cache's stale copy
# is never kept; and since sw.js carries the hashes, its bytes change with
# every release.
#   cmake -DSITE=... -DSOURCE=... -P site_worker.cmake   (or include()d by site.cmake)
file(REMOVE ${SITE}/sw.js)
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
# What the window never needs stays on the host and out of the worker's cache,
# so the first visit does not carry it: the larger icons, which installing
# fetches itself, and the fonts' licence texts, read in a browser or a copy of
# the site. The page names the 192-pixel icon, and the browser fetches it from
# the manifest too, offline as well: it stays.
set(not_cached icon-128.png icon-256.png icon-512.png icon-maskable-512.png
    fonts/LICENSE-ukai.txt fonts/LICENSE-uming.txt)
# The display designer's own files the worker keeps once display.html has
# been visited (sw.js.in): the main page's first visit does not carry them.
set(display_only display.html kavelo-display.js kavelo-display.wasm fonts/uming-display.woff2)
set(hashes "")
set(kept "")
set(kept_display "")
foreach(f IN LISTS files)
    file(SHA256 ${SITE}/${f} h)
    string(APPEND hashes "${f} ${h}\n")
    list(FIND not_cached ${f} at)
    list(FIND display_only ${f} later)
    if(NOT later EQUAL -1)
        string(APPEND kept_display "  '${f}': '${h}',\n")
    elseif(at EQUAL -1)
        string(APPEND kept "  '${f}': '${h}',\n")
    endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 KAVELO_SITE_VERSION)
set(KAVELO_SITE_FILES "{\n${kept}}")
set(KAVELO_DISPLAY_FILES "{\n${kept_display}}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
# The worker's comments stay in its source: the first visit carries sw.js
# without its lines of comment.
file(READ ${SITE}/sw.js worker)
string(REGEX REPLACE "(^|\n)[ ]*//[^\n]*" "" worker "${worker}")
string(REGEX REPLACE "^\n" "" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
