#!/usr/bin/env bash
# Installs the Debian packages Prentiva needs to build, test and run, when they are missing, and
# the packages named as arguments (what `make package` needs beyond that); then generates the
# locales the tests run in, when the C library lacks them.
set -euo pipefail
packages=(make cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libqt6opengl6-dev qt6-charts-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6 libgl-dev fonts-dejavu-core fonts-liberation libbenchmark-dev xvfb xauth poppler-utils desktop-file-utils pkg-config libxlsxwriter-dev python3 python3-jsonschema python3-dev pybind11-dev python3-numpy python3-dask python3-distributed libxml2-utils shared-mime-info groff-base locales "$@")
# Every suite also runs in fr_CA; the command-line tests compare the others with C. Keep in step
# with PRENTIVA_TEST_LOCALES in the top-level CMakeLists.txt.
test_locales=(en_US.UTF-8 en_GB.UTF-8 fr_CA.UTF-8 fr_FR.UTF-8 de_DE.UTF-8)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A locale the C library lacks falls back to C: its character map is then not UTF-8.
missing_locales() {
  local l
  for l in "${test_locales[@]}"; do
    [ "$(LC_ALL=$l locale charmap 2>/dev/null)" = UTF-8 ] || echo "$l"
  done
}
if command -v locale >/dev/null; then
  mapfile -t absent < <(missing_locales)
else
  absent=("${test_locales[@]}")
fi
[ ${#missing[@]} -eq 0 ] && [ ${#absent[@]} -eq 0 ] && exit 0

if [ "$(id -u)" = 0 ]; then
  sudo=""
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo="sudo -n"
else
  [ ${#missing[@]} -eq 0 ] || echo "Prentiva needs these Debian packages: ${missing[*]}" >&2
  [ ${#absent[@]} -eq 0 ] || echo "Prentiva's tests need these locales: ${absent[*]}" >&2
  echo "Run scripts/install-deps.sh as root or give this user sudo rights, then run make again." >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
  mapfile -t absent < <(missing_locales)
fi

if [ ${#absent[@]} -gt 0 ]; then
  echo "Generating the locales: ${absent[*]}"
  # locale-gen builds what /etc/locale.gen names: each one is enabled there, or added.
  for l in "${absent[@]}"; do
    entry="$l UTF-8"
    if grep -Eq "^[[:space:]]*#?[[:space:]]*${entry//./\\.}[[:space:]]*$" /etc/locale.gen 2>/dev/null; then
      $sudo sed -i -E "s/^[[:space:]]*#?[[:space:]]*(${entry//./\\.})[[:space:]]*$/\\1/" /etc/locale.gen
    else
      echo "$entry" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
  mapfile -t absent < <(missing_locales)
  if [ ${#absent[@]} -gt 0 ]; then
    echo "These locales could not be generated: ${absent[*]}" >&2
    exit 1
  fi
fi
