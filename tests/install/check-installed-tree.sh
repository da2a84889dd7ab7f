#!/usr/bin/env bash
# Checks the tree that `cmake --install` laid under DESTDIR/PREFIX: both programs run from there,
# the desktop entry, the MIME type and the manual pages are valid, the user guide and its pictures
# and the examples are where the program and the README say, with the copyright and changelog.
# usage: check-installed-tree.sh DESTDIR PREFIX VERSION
set -u -o pipefail
root="$1$2"
version="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

expect_file() {
  if [ -f "$root/$1" ]; then pass "$1"; else fail "$1 is not installed"; fi
}

# What is installed, and nothing from the build beside it.
for f in bin/prentiva bin/prentiva-cli share/applications/prentiva.desktop share/mime/packages/prentiva.xml \
         share/icons/hicolor/scalable/apps/prentiva.svg share/icons/hicolor/scalable/mimetypes/application-x-prentiva.svg \
         share/man/man1/prentiva.1.gz share/man/man1/prentiva-cli.1.gz share/doc/prentiva/userguide.html share/doc/prentiva/userguide.fr.html \
         share/doc/prentiva/examples/mortgage.pva share/doc/prentiva/examples/personal.pva \
         share/doc/prentiva/copyright share/doc/prentiva/changelog.gz; do
  expect_file "$f"
done
programs=$(cd "$root/bin" && ls | tr '\n' ' ')
[ "$programs" = "prentiva prentiva-cli " ] && pass "bin holds the two programs" || fail "bin holds: $programs"

# Both programs run from the installed tree (no display needed for these).
for p in prentiva prentiva-cli; do
  out=$("$root/bin/$p" --version 2>&1); rc=$?
  [ $rc -eq 0 ] && [ "$out" = "Prentiva $version" ] && pass "$p --version" || fail "$p --version: exit $rc, '$out'"
done
out=$("$root/bin/prentiva" --help 2>&1); rc=$?
[ $rc -eq 0 ] && grep -q '^usage: prentiva \[--new-instance\] \[FILE.pva\]' <<<"$out" && pass "prentiva --help" || fail "prentiva --help: exit $rc, '$out'"
out=$("$root/bin/prentiva-cli" summary "$root/share/doc/prentiva/examples/mortgage.pva" 2>&1); rc=$?
[ $rc -eq 0 ] && grep -q $'^Loan Type\tMortgage Loan$' <<<"$out" && pass "prentiva-cli summary of the installed example" \
  || fail "prentiva-cli summary: exit $rc, '$out'"

# The licence and the changelog as Debian reads them: a machine-readable copyright file naming the
# GPL, and a changelog whose latest entry is this version.
head -1 "$root/share/doc/prentiva/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  && grep -q '^License: GPL-3+$' "$root/share/doc/prentiva/copyright" && pass "copyright file" || fail "copyright file is not machine-readable GPL-3+"
entry=$(zcat "$root/share/doc/prentiva/changelog.gz" 2>&1 | head -1)
[ "$entry" = "prentiva ($version) unstable; urgency=medium" ] && pass "changelog of $version" \
  || fail "changelog's latest entry is '$entry', not version $version"

# The desktop entry: no error and no warning from the validator.
out=$(desktop-file-validate "$root/share/applications/prentiva.desktop" 2>&1); rc=$?
[ $rc -eq 0 ] && [ -z "$out" ] && pass "desktop-file-validate" || fail "desktop-file-validate: exit $rc, $out"

# The MIME package: well-formed XML, and a database built from it knows the type and its glob.
xml="$root/share/mime/packages/prentiva.xml"
out=$(xmllint --noout "$xml" 2>&1); rc=$?
[ $rc -eq 0 ] && [ -z "$out" ] && pass "xmllint" || fail "xmllint: $out"
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
mimedir="$scratch/mime"
mkdir -p "$mimedir/packages" && cp "$xml" "$mimedir/packages/"
out=$(XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" update-mime-database "$mimedir" 2>&1); rc=$?
[ $rc -eq 0 ] && [ -z "$out" ] && grep -q '^application/x-prentiva:\*\.pva$' "$mimedir/globs" && pass "update-mime-database" \
  || fail "update-mime-database: exit $rc, $out"

# The manual pages render without a warning.
for page in prentiva.1 prentiva-cli.1; do
  out=$(zcat "$root/share/man/man1/$page.gz" | groff -man -Tutf8 -ww -z 2>&1); rc=$?
  [ $rc -eq 0 ] && [ -z "$out" ] && pass "groff $page" || fail "groff $page: $out"
done

# Every picture each edition of the user guide shows is installed beside it.
for guide in "$root"/share/doc/prentiva/userguide*.html; do
  while read -r src; do
    [ -n "$src" ] || continue
    [ -f "$(dirname "$guide")/$src" ] && pass "$(basename "$guide") picture $src" || fail "$(basename "$guide") picture $src is not installed"
  done < <(grep -o '<img[^>]*src="[^"]*"' "$guide" | sed 's/.*src="\([^"]*\)"/\1/')
done

echo "$failures failed"
[ $failures -eq 0 ]
