#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any is missing. Runs as root or through sudo.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev fonts-arphic-gbsn00lp fonts-noto-cjk "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
