#!/bin/sh
# The command-line tool's standard output is the same bytes whatever the user's language: its
# labels and CSV headers stay English under LANGUAGE=fr and a French locale, for every command,
# with the locale and date format given on its command line (without one the tool follows the
# user's locale, as it should). With a reference tool (another build, say the one before a
# change), its output must be the same bytes too.
# usage: check-cli-language.sh PRENTIVA-CLI EXAMPLES-DIR [REFERENCE-CLI]
set -u
cli=$1 examples=$2 reference=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
m=$examples/mortgage.pva p=$examples/personal.pva
status=0
n=0
while IFS= read -r args; do
  [ -z "$args" ] && continue
  n=$((n + 1))
  # shellcheck disable=SC2086 # the arguments are words
  env -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8 "$cli" $args >"$work/c.$n" 2>/dev/null
  c=$?
  # shellcheck disable=SC2086
  env LANGUAGE=fr LC_ALL=fr_CA.UTF-8 LANG=fr_CA.UTF-8 LC_MESSAGES=fr_CA.UTF-8 "$cli" $args >"$work/fr.$n" 2>/dev/null
  f=$?
  if [ "$c" != "$f" ] || ! cmp -s "$work/c.$n" "$work/fr.$n"; then
    echo "prentiva-cli $args: the output differs under LANGUAGE=fr (exit $c / $f)" >&2
    diff "$work/c.$n" "$work/fr.$n" | head -10 >&2
    status=1
  fi
  if [ ! -s "$work/c.$n" ]; then
    echo "prentiva-cli $args: no output" >&2
    status=1
  fi
  if [ -n "$reference" ]; then
    # shellcheck disable=SC2086
    env LANGUAGE=fr LC_ALL=fr_CA.UTF-8 LANG=fr_CA.UTF-8 "$reference" $args >"$work/ref.$n" 2>/dev/null
    if ! cmp -s "$work/ref.$n" "$work/fr.$n"; then
      echo "prentiva-cli $args: the output differs from $reference" >&2
      diff "$work/ref.$n" "$work/fr.$n" | head -10 >&2
      status=1
    fi
  fi
done <<LIST
summary $m --locale en_US
summary $m --locale fr_CA
summary $m --locale C --date-format dd-MMM-yyyy
summary $p --locale fr_CA --chart
schedule $m --locale fr_CA
schedule $m --locale C
schedule $m --locale fr_CA --csv
schedule $p --csv --locale C --date-format d-MMM-yyyy
compare $m $p --locale fr_CA
compare $m $p --locale C
compare $m --without-changes --locale fr_CA
time-left $m --date 2030-03-01 --locale fr_CA
time-left $m --date 2030-03-01 --locale C
solve --loan mortgage --compounding semi-annual --amount 400000 --rate 5 --amortization 25 --calculate payment --locale fr_CA
solve --loan personal --amount 20000 --payment 400 --rate 7 --calculate amortization --locale C
LIST
exit $status
