#!/bin/sh
# Fails, naming them, when the C library lacks any of the locales given: a run in a missing
# locale would quietly fall back to C and test nothing. scripts/install-deps.sh generates them.
missing=""
for l in "$@"; do
  [ "$(LC_ALL=$l locale charmap 2>/dev/null)" = UTF-8 ] || missing="$missing $l"
done
if [ -n "$missing" ]; then
  echo "The tests need these locales, which are not generated:$missing" >&2
  echo "Run scripts/install-deps.sh (as root or with sudo rights) to generate them." >&2
  exit 1
fi
