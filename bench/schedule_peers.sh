#!/usr/bin/env bash
# bench/schedule_peers.sh BUILD [RUNS]: `prentiva-cli schedule` on the 90000-period document, as
# text and as CSV, against its peers here: the plain Python program beside this script
# (schedule_reference.py) and, for the CSV and the PDF, a spreadsheet (LibreOffice) saving the
# same table as CSV and as PDF. Whole processes, timed by hyperfine; prints the medians and the
# ratios the goals name (text >= 60x the Python program, CSV >= 150x the spreadsheet, PDF >= 8x
# the spreadsheet's).
set -eu
build=$1 runs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
cli=$build/src/app/prentiva-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_cli" --write-document "$work"
doc=$work/long.pva

median() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["median"] * 1000)' "$@"; }
ms() { python3 -c 'import sys; print(f"{float(sys.argv[1]):.1f} ms")' "$@"; }
ratio() { python3 -c 'import sys; print(f"{float(sys.argv[1]) / float(sys.argv[2]):.1f}x")' "$@"; }

hyperfine -N -w 3 -r "$runs" --export-json "$work/text.json" --output=pipe \
  "$cli schedule $doc" "python3 $here/schedule_reference.py" >/dev/null
hyperfine -N -w 3 -r "$runs" --export-json "$work/csv.json" --output=pipe \
  "$cli schedule --csv $doc" "python3 $here/schedule_reference.py --csv" >/dev/null
t=$(median "$work/text.json" 0) tp=$(median "$work/text.json" 1)
c=$(median "$work/csv.json" 0) cp=$(median "$work/csv.json" 1)
echo "schedule text: $(ms "$t"), Python $(ms "$tp"): $(ratio "$tp" "$t")"
echo "schedule CSV:  $(ms "$c"), Python $(ms "$cp"): $(ratio "$cp" "$c")"

if command -v soffice >/dev/null; then
  # The spreadsheet holds the table as a document of its own, read and saved as CSV each run.
  profile="-env:UserInstallation=file://$work/profile"
  "$cli" schedule --csv "$doc" >"$work/table.csv"
  soffice "$profile" --headless --convert-to ods --outdir "$work" "$work/table.csv" >/dev/null 2>&1
  mkdir "$work/out"
  hyperfine -N -w 1 -r 3 --export-json "$work/sheet.json" --output=pipe \
    "soffice $profile --headless --convert-to csv --outdir $work/out $work/table.ods" >/dev/null
  s=$(median "$work/sheet.json" 0)
  echo "schedule CSV:  $(ms "$c"), spreadsheet $(ms "$s"): $(ratio "$s" "$c")"
  hyperfine -N -w 1 -r 3 --export-json "$work/pdf.json" --output=pipe \
    "$cli pdf $doc $work/out/long.pdf" \
    "soffice $profile --headless --convert-to pdf --outdir $work/out $work/table.ods" >/dev/null
  p=$(median "$work/pdf.json" 0) sp=$(median "$work/pdf.json" 1)
  echo "PDF:           $(ms "$p") ($(pdfinfo "$work/out/long.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages)," \
    "spreadsheet $(ms "$sp") ($(pdfinfo "$work/out/table.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages): $(ratio "$sp" "$p")"
fi
