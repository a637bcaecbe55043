#!/usr/bin/env bash
# Checks what the package tells the desktop and Debian about numchart: the
# desktop entry and the AppStream metadata validate with no remark, share one
# id, and the metadata's release, the changelog's top entry and the project
# version agree; the copyright file carries the licence of LICENSE and that of
# the font inside every SVG.
# Usage: metadata.sh <source dir> <version>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

source_dir=$(realpath "$1")
version=$2
packaging=$source_dir/packaging
for tool in desktop-file-validate appstreamcli dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || fail "$tool is missing (install desktop-file-utils, appstream and dpkg-dev)"
done

desktops=("$packaging"/*.desktop)
[[ ${#desktops[@]} == 1 ]] || fail "expected one desktop entry in packaging/, found: ${desktops[*]}"
desktop=${desktops[0]}
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "the desktop entry does not validate: $remarks"
[[ -z $remarks ]] || fail "desktop-file-validate has remarks: $remarks"

id=$(basename "$desktop" .desktop)
metainfo=$packaging/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no AppStream metadata $metainfo for the desktop entry $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net rejects $metainfo"
[[ $(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo") == "$id" ]] || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metadata does not name the MIT licence"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metadata has no default screenshot"
grep -qF "setDesktopFileName(QStringLiteral(\"$id\"))" "$source_dir/src/app/window/main.cpp" \
  || fail "the window does not name its desktop entry $id"

# One version everywhere, and the metadata's release on the changelog's day.
changelog=$packaging/debian/changelog
[[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$version" ]] || fail "the changelog's top entry is not $version"
release=$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo" | head -n 1)
released=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[[ $release == "$version $released" ]] || fail "the metadata's newest release is '$release', not '$version $released'"

# The licence text in the copyright file is the one of LICENSE, line for line.
copyright=$packaging/debian/copyright
grep -qx 'License: Expat' "$copyright" || fail "the copyright file names no Expat (MIT) licence"
licence=$(sed -n '/^Permission/,$p' "$source_dir/LICENSE")
in_copyright=$(sed -n '/^License: Expat$/,/^$/p' "$copyright" | sed -n '/^ Permission/,$p' | sed 's/^ //; s/^\.$//')
[[ $licence == "$in_copyright" ]] || fail "the licence in the copyright file differs from LICENSE"
grep -qx 'Copyright (c) [0-9]* The numchart authors' "$source_dir/LICENSE" || fail "LICENSE names no copyright holder"
# The font inside every SVG: its licence there is the one the SVG carries.
font_licence=$(sed -n '/^This Font Software/,$p' "$source_dir/cmake/liberation_font_licence.txt")
in_copyright=$(sed -n '/^License: OFL-1.1$/,$p' "$copyright" | sed -n '/^ This Font Software/,$p' | sed 's/^ //; s/^\.$//')
[[ $font_licence == "$in_copyright" ]] || fail "the font licence in the copyright file differs from cmake/liberation_font_licence.txt"
echo "PASS: desktop entry, AppStream metadata, changelog and copyright agree"
