#!/usr/bin/env bash
# Installs or fetches the open data the table and dictionary generators
# read. Nothing lands in the repository: the Debian packages install under
# /usr/share, and the npm packages are packed and unpacked into the input
# cache, $LORVANE_INPUT_CACHE (default ~/.cache/lorvane).
set -euo pipefail

cache="${LORVANE_INPUT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorvane}"
hanzi_writer_version="2.0.1"
# The tarball the tables were made from; another one stops the fetch.
hanzi_writer_sha256="72baf3d82b114e60d6e40ea05f24d2262a05cd39d544e2f322ba2fceb7beff15"
# The second source of stroke orders, against which the stroke tables are
# cross-checked.
cnchar_order_version="3.2.6"
cnchar_order_sha256="98112307108d5815203d6eeafae05fac332f2040433f006782e305e96e729d58"

packages=(rime-data-stroke rime-data-pinyin-simp rime-data-wubi unicode-data)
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

# fetch_npm NAME VERSION SHA256: packs the npm package into the cache,
# checks its tarball and unpacks it to $cache/NAME/package.
fetch_npm() {
  local name="$1" version="$2" sha256="$3"
  local folder="$cache/$name/package"
  if [ -f "$folder/package.json" ] && grep -q "\"version\": \"$version\"" "$folder/package.json"; then
    return 0
  fi
  command -v npm >/dev/null || { echo "fetch-inputs: npm is needed to fetch $name" >&2; exit 1; }
  mkdir -p "$cache"
  local tarball
  tarball="$(cd "$cache" && npm pack --silent "$name@$version" | tail -n 1)"
  if ! echo "$sha256  $cache/$tarball" | sha256sum --check --status; then
    echo "fetch-inputs: $cache/$tarball is not the expected $name $version" >&2
    exit 1
  fi
  rm -rf "${cache:?}/$name"
  mkdir -p "$cache/$name"
  tar -xzf "$cache/$tarball" -C "$cache/$name"
}

fetch_npm hanzi-writer-data "$hanzi_writer_version" "$hanzi_writer_sha256"
fetch_npm cnchar-order "$cnchar_order_version" "$cnchar_order_sha256"

outlines="$cache/hanzi-writer-data/package"
[ -f "$outlines/字.json" ] || { echo "fetch-inputs: $outlines holds no character data" >&2; exit 1; }
orders="$cache/cnchar-order/package/cnchar.order.min.js"
[ -f "$orders" ] || { echo "fetch-inputs: $orders is missing" >&2; exit 1; }
echo "inputs ready: /usr/share/rime-data, /usr/share/unicode, $outlines, $orders"
