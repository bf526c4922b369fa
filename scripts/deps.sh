#!/usr/bin/env bash
# Installs the Debian packages Kavelo needs to build, run and test.
# Usage: scripts/deps.sh GROUP...
#   (GROUP: run|test|package|windows|release|screenshot|fuzz|web|lint)
# As root the missing packages of all the groups are installed with one apt-get
# run; otherwise the apt-get line is printed and the script fails.
set -euo pipefail

run_packages=(g++ cmake make pkg-config python3 nlohmann-json3-dev qt6-base-dev libgl-dev libxcb1-dev fonts-arphic-uming fonts-arphic-ukai)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev sdcc sdcc-ucsim mcu8051ide clang xvfb xauth x11-utils x11-apps)
package_packages=("${run_packages[@]}" dpkg-dev file gzip groff-base appstream desktop-file-utils xvfb xauth xdotool)
screenshot_packages=("${run_packages[@]}" xvfb xauth imagemagick x11-utils x11-apps)
fuzz_packages=(clang libclang-rt-14-dev cmake make python3 nlohmann-json3-dev)
windows_packages=(g++ cmake make nlohmann-json3-dev qt6-base-dev libgl-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 fonts-wine googletest python3 xvfb xauth x11-apps imagemagick fonts-arphic-uming fonts-arphic-ukai x11-utils locales)
# The browser build and its tests in headless Chromium (npm comes with Node.js,
# or with Debian's npm package where Node.js is Debian's own).
web_packages=(cmake make nlohmann-json3-dev emscripten python3 python3-fonttools python3-brotli fonts-arphic-uming fonts-arphic-ukai chromium)
# The Windows installer and zip, and their test under Wine and Xvfb.
release_packages=("${windows_packages[@]}" nsis zip unzip groff-base xvfb xdotool)
# The format and static checks of scripts/lint.sh, on the native build; Node.js runs
# the JavaScript and CSS checks, which npm brings (scripts/lint/package-lock.json).
lint_packages=("${test_packages[@]}" clang-format clang-tidy shellcheck jq black flake8 nodejs)

usage="usage: $0 run|test|package|windows|release|screenshot|fuzz|web|lint..."
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
wanted=()
# The Windows checks run Wine under a Chinese and an English locale, so that both
# ANSI code pages (936 and 1252) are proven; Debian generates them from locale.gen.
wanted_locales=()
for group in "$@"; do
    case "$group" in
        run) wanted+=("${run_packages[@]}") ;;
        test) wanted+=("${test_packages[@]}") ;;
        package) wanted+=("${package_packages[@]}") ;;
        windows) wanted+=("${windows_packages[@]}") ;;
        release) wanted+=("${release_packages[@]}") ;;
        fuzz) wanted+=("${fuzz_packages[@]}") ;;
        screenshot) wanted+=("${screenshot_packages[@]}") ;;
        lint) wanted+=("${lint_packages[@]}") ;;
        web) wanted+=("${web_packages[@]}") ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
    case "$group" in
        windows | release) wanted_locales=(zh_CN.UTF-8 en_US.UTF-8) ;;
        # Debian's Node.js comes without npm; a Node.js from elsewhere brings it.
        web | lint) command -v npm >/dev/null || wanted+=(npm) ;;
    esac
done

generate_locales() {
    local wanted_locale missing_locale=0
    for wanted_locale in "${wanted_locales[@]}"; do
        # locale -a writes "zh_CN.utf8" for "zh_CN.UTF-8".
        locale -a 2>/dev/null | grep -qix "${wanted_locale/UTF-8/utf8}" || missing_locale=1
    done
    [ "$missing_locale" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Kavelo's Windows checks need the locales ${wanted_locales[*]}: add them to /etc/locale.gen and run locale-gen as root" >&2
        return 1
    fi
    for wanted_locale in "${wanted_locales[@]}"; do
        sed -i "s/^# *\(${wanted_locale} \)/\1/" /etc/locale.gen
        grep -q "^${wanted_locale} " /etc/locale.gen || echo "${wanted_locale} UTF-8" >>/etc/locale.gen
    done
    locale-gen >/dev/null
}

# One dpkg-query for all of them; each missing package is named once.
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | sort -u)
installed=$(dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null |
    awk -F '\t' '$2 ~ /^ii/ { print $1 }' || true)
missing=()
for p in "${wanted[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    generate_locales
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Kavelo needs these Debian packages. Install them first:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt-get or dpkg run to end instead of failing at once.
apt_options=(-o DPkg::Lock::Timeout=900)
apt-get "${apt_options[@]}" update -qq
apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "${missing[@]}"
generate_locales
