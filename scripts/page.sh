#!/usr/bin/env bash
# Writes the page from the WebAssembly module (build-web/numchart-web.mjs
# and numchart.wasm; build-web/numchart.mjs draws the empty chart):
#   build-web/numchart.html  one self-contained file (module, script, styles,
#                            icon and font inside), to open from disk, send
#                            as an attachment or put on any static host;
#   build-web/site/          the same page with a web app manifest and a
#                            service worker: installable, and offline after
#                            the first visit when served over HTTP.
# Usage: scripts/page.sh [--serve]   (--serve: then serves build-web/site/ on
# 127.0.0.1 and prints the address)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=""
for arg in "$@"; do
  case $arg in
    --serve) serve=1 ;;
    *) echo "usage: scripts/page.sh [--serve]" >&2; exit 64 ;;
  esac
done

out=build-web
engine=$out/numchart.mjs
web_engine=$out/numchart-web.mjs
wasm=$out/numchart.wasm
for file in $engine $web_engine $wasm; do
  [[ -f $file ]] || { echo "page.sh: $file is missing; bash scripts/web.sh builds it" >&2; exit 1; }
done
for tool in node /usr/bin/python3 rsvg-convert convert; do
  command -v "$tool" >/dev/null || { echo "page.sh: $tool is missing; bash scripts/setup.sh installs it" >&2; exit 1; }
done
/usr/bin/python3 -c 'import fontTools.subset, brotli' 2>/dev/null ||
  { echo "page.sh: python3-fonttools and python3-brotli are missing; bash scripts/setup.sh installs them" >&2; exit 1; }

page=src/app/page
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The page's font: the chart's cut of Liberation Mono Bold, renamed as the
# licence asks of a modified face, with the letters of the page's own texts.
/usr/bin/python3 cmake/make_chart_font.py --page /usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf \
  "$page/texts.js" "$work/font.woff2"

bundle=(node --no-experimental-fetch scripts/page_bundle.mjs "$web_engine" "$wasm" "$engine" "$work/font.woff2" packaging/numchart.svg)
"${bundle[@]}" "$out/numchart.html"

site=$out/site
rm -rf "$site"
mkdir -p "$site"
"${bundle[@]}" "$site/index.html" --site
cp "$web_engine" "$site/numchart.mjs"
cp "$wasm" "$site/numchart.wasm"
cp packaging/numchart.svg "$site/icon.svg"
# The home screen's icons: 192 pixels, and 512 maskable (the emblem inside
# the middle 80 %, which a launcher's mask leaves whole, on the page's grey).
rsvg-convert -w 192 -h 192 packaging/numchart.svg -o "$site/icon-192.png"
rsvg-convert -w 400 -h 400 -b '#f0f0f0' packaging/numchart.svg -o "$work/icon-400.png"
convert "$work/icon-400.png" -background '#f0f0f0' -gravity center -extent 512x512 "$site/icon-512.png"
cp "$page/manifest.webmanifest" "$site/manifest.webmanifest"
# The service worker keeps the page's address and every file written so far;
# a new page is a new cache, named by the files' hash.
files=$(cd "$site" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
sed -e "s/@PAGE_VERSION@/$version/" -e "s|@SITE_FILES@|./ $(echo $files)|" "$page/sw.js" >"$site/sw.js"

# The brotli and gzip forms beside each file, as a static host serves them
# (PNG is compressed already): no request compresses anything.
node --input-type=module -e '
  import fs from "node:fs";
  import zlib from "node:zlib";
  const { BROTLI_PARAM_QUALITY, BROTLI_MAX_QUALITY, BROTLI_PARAM_SIZE_HINT } = zlib.constants;
  for (const file of process.argv.slice(1)) {
    const data = fs.readFileSync(file);
    const params = { [BROTLI_PARAM_QUALITY]: BROTLI_MAX_QUALITY, [BROTLI_PARAM_SIZE_HINT]: data.length };
    fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(data, { params }));
    fs.writeFileSync(`${file}.gz`, zlib.gzipSync(data, { level: 9 }));
  }' $(find "$site" -type f ! -name '*.png' | sort)

size=$(stat -c %s "$out/numchart.html")
gzipped=$(gzip -9 -c "$out/numchart.html" | wc -c)
echo "page.sh: wrote $out/numchart.html ($((size / 1024)) KB, $((gzipped / 1024)) KB gzipped) and $site/"
# The site's sizes as a host sends them, written by the build rather than
# by hand: the engine, and the page around it (icons aside).
kib() { echo $(($(cat "$@" | wc -c) / 1024)); }
engine_files=("$site/numchart.mjs" "$site/numchart.wasm")
mapfile -t page_files < <(find "$site" -type f ! -name '*.br' ! -name '*.gz' ! -name '*.png' \
  ! -name numchart.mjs ! -name numchart.wasm | sort)
echo "page.sh: the engine (numchart.mjs, numchart.wasm) $(kib "${engine_files[@]}") KB," \
  "$(kib "${engine_files[@]/%/.br}") KB as brotli; the page $(kib "${page_files[@]}") KB, $(kib "${page_files[@]/%/.br}") KB"

if [[ -n $serve ]]; then
  # The server stands on sirv, one of the locked Node packages.
  bash scripts/node_modules.sh
  exec node scripts/serve_site.mjs "$site"
fi
