#!/usr/bin/env bash
# Installs the missing Debian packages of scripts/packages.txt, then configures and builds
# the default preset (not with --packages-only). Run by scripts/play, scripts/test and
# scripts/ci-extra.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing=()
while read -r pkg _; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$root/scripts/packages.txt"

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[[ "${1:-}" == --packages-only ]] && exit 0

cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default
