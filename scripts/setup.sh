#!/usr/bin/env bash
# Installs the missing Debian packages of scripts/packages.txt, then configures the default
# preset and builds it. Run by scripts/play, scripts/test and scripts/ci-extra.
#   --packages-only   stop after the packages
#   --game            build only the game and its content (the `game` build preset), not
#                     the tests, fuzz targets and benchmarks
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_preset=default
case "${1:-}" in
  ""|--packages-only) ;;
  --game) build_preset=game ;;
  *) echo "setup.sh: unknown option '$1' (try --packages-only or --game)" >&2; exit 2 ;;
esac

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
cmake --build --preset "$build_preset"
