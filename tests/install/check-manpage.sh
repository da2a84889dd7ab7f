#!/usr/bin/env bash
# Every command and option that prentiva-cli's usage texts name is documented in its manual page:
# the main usage (--help) and each command's own usage line (shown for an unknown option).
# usage: check-manpage.sh PRENTIVA-CLI MANPAGE
set -u
cli="$1"
page="$2"
text=$(groff -man -Tascii -P-cbou "$page" 2>/dev/null)
[ -n "$text" ] || { echo "FAIL: $page does not render"; exit 1; }
failures=0

usage=$("$cli" --help) || { echo "FAIL: $cli --help"; exit 1; }
commands=$(sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' <<<"$usage")
[ -n "$commands" ] || { echo "FAIL: no command found in the usage text"; exit 1; }
options=$(grep -o -- '--[a-z][a-z-]*' <<<"$usage")
for c in $commands; do
  if grep -q -- "prentiva-cli $c\([^a-z-]\|$\)" <<<"$text"; then echo "ok: command $c"; else echo "FAIL: command $c is not in $page"; failures=$((failures + 1)); fi
  options+=$'\n'$("$cli" "$c" --no-such-option 2>&1 | grep -o -- '--[a-z][a-z-]*' | grep -v -- '--no-such-option')
done
for o in $(sort -u <<<"$options"); do
  if grep -q -- "$o\([^a-z-]\|$\)" <<<"$text"; then echo "ok: option $o"; else echo "FAIL: option $o is not in $page"; failures=$((failures + 1)); fi
done
echo "$failures failed"
[ $failures -eq 0 ]
