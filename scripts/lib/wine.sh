# shellcheck shell=bash
# Finds 64-bit Wine, sourced by the scripts that run Windows programs: find_wine sets
# wine_program (wine64, or the wine launcher where that is all there is) and
# wineserver, or says what to install and fails.
# shellcheck disable=SC2034  # both are for the scripts that source this file
wine_program=""
wineserver=""
find_wine() {
    local candidate
    for candidate in wine64 /usr/lib/wine/wine64 wine; do
        if command -v "$candidate" >/dev/null 2>&1; then
            wine_program=$(command -v "$candidate")
            break
        fi
    done
    if [ -z "$wine_program" ]; then
        echo "no wine64 found: install wine64 (scripts/deps.sh windows)" >&2
        return 1
    fi
    wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
}
