#!/usr/bin/env bash
# Installs the Debian packages Prentiva needs to build, test and run, when they are missing, and
# the packages named as arguments (what `make package` needs beyond that).
set -euo pipefail
packages=(make cmake ninja-build g++ qt6-base-dev libqt6opengl6-dev qt6-charts-dev libqt6svg6 libgl-dev fonts-dejavu-core libbenchmark-dev xvfb xauth poppler-utils desktop-file-utils libxml2-utils shared-mime-info groff-base "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" = 0 ]; then
  sudo=""
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo="sudo -n"
else
  echo "Prentiva needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) or give this user sudo rights, then run make again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
