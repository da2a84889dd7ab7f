#!/bin/sh
# Fails while a translation file is out of step with the sources or holds a text without its
# translation: lupdate brings a copy of each file up to date with the sources, and the copy must
# equal the file, with no message unfinished, vanished or obsolete.
# usage: check-translations.sh LUPDATE SOURCES.lst INCLUDE_DIR TS_FILE...
set -eu
lupdate=$1 sources=$2 include=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -I "$include" -locations none -no-obsolete "@$sources" -ts "$work/$name" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
  }
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is out of step with the sources; run: cmake --build BUILD --target update_translations" >&2
    diff -u "$ts" "$work/$name" | head -60 >&2
    status=1
  fi
  for kind in unfinished vanished obsolete; do
    if grep -q "type=\"$kind\"" "$work/$name"; then
      echo "$name: messages $kind:" >&2
      grep -B3 "type=\"$kind\"" "$work/$name" | grep "<source>" | head -40 >&2
      status=1
    fi
  done
done
exit $status
