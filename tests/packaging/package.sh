#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks what it holds against what `cmake --install` delivers, installs
# it into a scratch root and runs both installed programs there in a real window, with the source and build trees
# out of sight, opening documents through the installed desktop entries.
#
#   package.sh SOURCE_DIR BUILD_DIR SHOTS
#
# Run under xvfb-run with a 1366 x 768 screen; screenshots of the installed programs go to SHOTS.
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
shots=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Every file and link below a folder, relative to it, one a line and sorted.
files_below() {
    (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

echo "== cmake --install"
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
installed=$(files_below "$scratch/prefix")
expected=(bin/pavito bin/corvano share/applications/pavito.desktop share/applications/corvano.desktop
    share/mime/packages/velmora.xml share/icons/hicolor/scalable/apps/pavito.svg
    share/icons/hicolor/scalable/apps/corvano.svg share/doc/velmora/copyright share/doc/velmora/changelog.gz
    share/man/man1/pavito.1.gz share/man/man1/corvano.1.gz)
while IFS= read -r example; do
    expected+=("share/velmora/includedFiles/$example")
done < <(files_below "$source_dir/includedFiles")
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$installed" || fail "cmake --install does not deliver $file; it delivers: $installed"
done

echo "== The package"
cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "CPack failed: $(cat "$scratch/cpack.log")"
packages=("$scratch"/package/velmora_*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] || fail "CPack made no one package: $(ls "$scratch/package")"
package=${packages[0]}
# The package delivers below /usr what the install delivers below its prefix, no more and no less.
contents=$(dpkg-deb -c "$package" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}\.\/usr\///' | LC_ALL=C sort)
[[ $contents == "$installed" ]] ||
    fail "The package does not hold what the install delivers: $(diff <(echo "$installed") <(echo "$contents"))"
# Debian's own checker, which fails on any error or warning; lintian itself warns that it runs as root.
lintian --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package: $(cat "$scratch/lintian.log")"
# The programs name none of the build machine's folders, as a source file's path that a trace reports. A sanitized
# build is no build that ships: the sanitizers' own records name the sources where they lie, so it is not asked.
sanitized=$(grep -E '^VELMORA_SANITIZE(_THREADS)?:BOOL=ON' "$build_dir/CMakeCache.txt" || true)
for tool in pavito corvano; do
    [[ -z $sanitized ]] || continue
    built_in=$(dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/bin/$tool" | strings |
        grep -E -e "$source_dir|$build_dir" -e '^/.*/src/(platform|core|annotation|apps)/' | head -3 || true)
    [[ -z $built_in ]] || fail "The packaged $tool holds the build machine's folders: $built_in"
done
description=$(dpkg-deb -f "$package" Description)
for tool in pavito corvano; do
    version=$("$build_dir/bin/$tool" --version)
    [[ $description == *"$version"* ]] || fail "The package's description does not name $version: $description"
done
depends=$(dpkg-deb -f "$package" Depends)
for dependency in libqt6gui6 libpugixml1v5 shared-mime-info qt6-qpa-plugins; do
    [[ $depends == *"$dependency"* ]] || fail "The package does not depend on $dependency: $depends"
done

echo "== Installed into a scratch root"
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch root has no other packages, so the dependencies are the host's.
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root -i "$package" >"$scratch/dpkg.log" 2>&1 ||
    fail "dpkg could not install the package into $root: $(cat "$scratch/dpkg.log")"
[[ $(dpkg-query --root="$root" -W -f='${db:Status-Status}' velmora) == installed ]] ||
    fail "dpkg left the package half installed: $(cat "$scratch/dpkg.log")"
share=$root/usr/share
for entry in "$share"/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    xmllint --noout "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "$entry names no installed icon"
done
xmllint --noout "$share/mime/packages/velmora.xml"
# What a file manager reads to know a document and the program that opens it.
XDG_DATA_DIRS=$share:/usr/share update-mime-database "$share/mime"
update-desktop-database "$share/applications"
for tool in pavito corvano; do
    grep -q ":application/x-$tool:\*\.$tool$" "$share/mime/globs2" || fail "No MIME type for *.$tool"
    grep -qx "application/x-$tool=$tool.desktop;" "$share/applications/mimeinfo.cache" ||
        fail "No desktop entry opens application/x-$tool"
done
# And what a file manager makes of them: an example's type, and the program for that type, which it offers only
# when the entry's program is on the PATH.
export XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$scratch/nothing PATH=$root/usr/bin:$PATH
for example in "$share"/velmora/includedFiles/*/*; do
    tool=${example##*.}
    [[ $(gio info -a standard::content-type "$example") == *"content-type: application/x-$tool" ]] ||
        fail "A file manager takes $example for $(gio info -a standard::content-type "$example")"
    [[ $(gio mime "application/x-$tool") == *"Default application for "*": $tool.desktop"* ]] ||
        fail "A file manager opens application/x-$tool with: $(gio mime "application/x-$tool")"
done
unset XDG_DATA_DIRS XDG_DATA_HOME
PATH=${PATH#"$root/usr/bin:"}

echo "== The installed programs, with the source tree gone"
# The drive runs from a copy, since its own folder is hidden too.
drive=$scratch/drive
cp -r "$source_dir/tests/apps/tools/realWindow" "$drive"
hidden=$scratch/hidden
mkdir -p "$hidden" "$shots"
run_hidden() {
    if unshare --map-root-user --mount true 2>/dev/null; then
        # The build tree may lie inside the source tree, and is then hidden with it.
        unshare --map-root-user --mount bash -ec '
            for folder in "$1" "$2"; do [[ ! -d $folder ]] || mount --bind "$3" "$folder"; done
            [[ ! -e $1/CMakeLists.txt && ! -e $2/CMakeCache.txt ]]
            shift 3
            exec "$@"' hide "$build_dir" "$source_dir" "$hidden" "$@"
    else
        echo "This machine lets no process hide the source tree; the installed program runs beside it."
        "$@"
    fi
}
for tool in pavito corvano; do
    # The screenshots are taken outside the hidden trees, then kept with the others.
    (cd "$scratch" && run_hidden "$drive/roundTrip.sh" "$tool" "$root/usr/bin/$tool" "$scratch/shots/$tool" \
        "$share/applications/$tool.desktop") || fail "The installed $tool failed"
    rm -rf "${shots:?}/$tool"
    cp -r "$scratch/shots/$tool" "$shots/$tool"
done
echo "== Passed"
