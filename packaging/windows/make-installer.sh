#!/usr/bin/env bash
# Makes the Windows installer from a folder of files to install.
# Usage: packaging/windows/make-installer.sh VERSION STAGE_DIR OUTPUT.exe
#   VERSION    the program's version, e.g. 1.0.0 (three or four numbers)
#   STAGE_DIR  a flat folder with kavelo.exe, kavelo-display.exe, kavelo-gen.exe, LICENSE.txt and the
#              other files to install; each of them is installed and uninstalled
# makensis runs in a scratch folder that holds copies of everything kavelo.nsi reads,
# under fixed names, so no outside path or file name reaches the NSIS script.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 VERSION STAGE_DIR OUTPUT.exe" >&2
    exit 2
fi
version=$1
stage=$2
output=$3
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

if ! [[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+(\.[0-9]+)?$ ]]; then
    echo "make-installer.sh: version \"$version\" is not three or four numbers" >&2
    exit 2
fi
version4=$version
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] && version4=$version.0
if [ ! -d "$stage" ]; then
    echo "make-installer.sh: no folder $stage" >&2
    exit 2
fi
for required in kavelo.exe kavelo-display.exe kavelo-gen.exe LICENSE.txt; do
    if [ ! -f "$stage/$required" ]; then
        echo "make-installer.sh: $stage has no $required" >&2
        exit 2
    fi
done
if ! command -v makensis >/dev/null; then
    echo "make-installer.sh: makensis not found: install nsis" >&2
    exit 127
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-nsis.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/files"

# The file lists: what the installer writes is what the uninstaller deletes.
install_list=""
uninstall_list=""
installed_bytes=0
for path in "$stage"/*; do
    name=$(basename "$path")
    if [ ! -f "$path" ] || [ -L "$path" ]; then
        echo "make-installer.sh: $path is not a plain file (the stage folder must be flat)" >&2
        exit 2
    fi
    # Names go into the NSIS script as they are: no quotes, $ or path separators.
    if ! [[ $name =~ ^[A-Za-z0-9][A-Za-z0-9._-]*$ ]]; then
        echo "make-installer.sh: file name \"$name\" is not plain letters, digits, . _ -" >&2
        exit 2
    fi
    if [ "$name" = uninstall.exe ]; then
        echo "make-installer.sh: uninstall.exe is the installer's own name" >&2
        exit 2
    fi
    cp "$path" "$scratch/files/$name"
    installed_bytes=$((installed_bytes + $(stat -c %s "$path")))
    install_list+="    File \"files\\$name\""$'\n'
    uninstall_list+="    Delete \"\$INSTDIR\\$name\""$'\n'
done
{
    echo "; Made by make-installer.sh from the stage folder."
    echo "!macro KaveloInstallFiles"
    printf '%s' "$install_list"
    echo "!macroend"
    echo "!macro KaveloUninstallFiles"
    printf '%s' "$uninstall_list"
    echo "!macroend"
} >"$scratch/files.nsh"
cp "$repo/resources/kavelo.ico" "$scratch/kavelo.ico"
cp "$here/kavelo.nsi" "$scratch/kavelo.nsi"

(cd "$scratch" && makensis -V2 -WX -INPUTCHARSET UTF8 -NOCD \
    "-DVERSION=$version" "-DVERSION4=$version4" \
    "-DINSTALLED_KIB=$(((installed_bytes + 1023) / 1024))" kavelo.nsi)
mkdir -p "$(dirname "$output")"
mv "$scratch/kavelo-setup.exe" "$output"
