#!/usr/bin/env bash
# Installs or fetches the open data the table and dictionary generators
# read. Nothing lands in the repository: the Debian packages install under
# /usr/share, and the npm package is packed and unpacked into the input
# cache, $LORVANE_INPUT_CACHE (default ~/.cache/lorvane).
set -euo pipefail

cache="${LORVANE_INPUT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorvane}"
hanzi_writer_version="2.0.1"
# The tarball the tables were made from; another one stops the fetch.
hanzi_writer_sha256="72baf3d82b114e60d6e40ea05f24d2262a05cd39d544e2f322ba2fceb7beff15"

packages=(rime-data-stroke rime-data-wubi unicode-data)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

outlines="$cache/hanzi-writer-data/package"
if [ ! -f "$outlines/package.json" ] \
   || ! grep -q "\"version\": \"$hanzi_writer_version\"" "$outlines/package.json"; then
  command -v npm >/dev/null || { echo "fetch-inputs: npm is needed to fetch hanzi-writer-data" >&2; exit 1; }
  mkdir -p "$cache"
  tarball="$(cd "$cache" && npm pack --silent "hanzi-writer-data@$hanzi_writer_version" | tail -n 1)"
  if ! echo "$hanzi_writer_sha256  $cache/$tarball" | sha256sum --check --status; then
    echo "fetch-inputs: $cache/$tarball is not the expected hanzi-writer-data $hanzi_writer_version" >&2
    exit 1
  fi
  rm -rf "$cache/hanzi-writer-data"
  mkdir -p "$cache/hanzi-writer-data"
  tar -xzf "$cache/$tarball" -C "$cache/hanzi-writer-data"
fi
[ -f "$outlines/字.json" ] || { echo "fetch-inputs: $outlines holds no character data" >&2; exit 1; }
echo "inputs ready: /usr/share/rime-data, /usr/share/unicode, $outlines"
