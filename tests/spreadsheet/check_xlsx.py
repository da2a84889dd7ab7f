#!/usr/bin/env python3
"""prentiva-cli xlsx read back, cell for cell, against the schedule's CSV.

For each document: the workbook's cells (read from its XML with the standard library, not by the
program's code) hold the CSV's numbers, the dates as serial days, the rates and percentages as
fractions, empty cells where the CSV has none; with --formulas the payment rows hold formulas
whose cached values are the same numbers, and when LibreOffice is installed it recalculates every
formula on load and must give the schedule again, to the cent.

usage: check_xlsx.py PRENTIVA_CLI DOCUMENT...
"""
import csv
import datetime
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

NS = {"s": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
DAY_ZERO = datetime.date(1899, 12, 30)
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def sheet_cells(path, sheet):
    """{(row, column): (value text or None, formula text or None)} of a sheet, inline strings read."""
    with zipfile.ZipFile(path) as z:
        root = ET.fromstring(z.read("xl/worksheets/sheet%d.xml" % sheet))
    cells = {}
    for c in root.iter("{%s}c" % NS["s"]):
        ref = c.get("r")
        row = int(re.search(r"[0-9]+", ref).group(0)) - 1
        v = c.find("s:v", NS)
        f = c.find("s:f", NS)
        t = c.find("s:is/s:t", NS)
        value = v.text if v is not None else (t.text if t is not None else None)
        cells[(row, column_index(ref))] = (value, f.text if f is not None else None)
    return cells


def schedule_csv(cli, document):
    out = subprocess.run([cli, "schedule", document, "--csv"], check=True, capture_output=True, text=True).stdout
    return list(csv.reader(io.StringIO(out)))


def expected_number(text, column):
    """The CSV cell as the workbook holds it."""
    if column == 1:
        y, m, d = map(int, text.split("-"))
        return float((datetime.date(y, m, d) - DAY_ZERO).days)
    value = float(text)
    # Rates (3) and the percent paid (7) are percentages in the CSV and fractions in the workbook.
    return value / 100 if column in (3, 7) else value


def close(a, b, column):
    # The CSV rounds amounts to the cent, rates to 3 decimals and percentages to 2.
    tolerance = {3: 0.0000051, 7: 0.000051}.get(column, 0.0051)
    return abs(a - b) < tolerance


def compare(label, rows, numbers):
    """rows: the CSV without its title; numbers(row, column) -> float or None."""
    for r, line in enumerate(rows, start=1):
        for c, text in enumerate(line[:13]):
            got = numbers(r, c)
            if text == "":
                if got is not None:
                    fail("%s: row %d column %d holds %r where the schedule has nothing" % (label, r, c, got))
                continue
            want = expected_number(text, c)
            if got is None or not close(got, want, c):
                fail("%s: row %d column %d is %r, the schedule's is %r" % (label, r, c, got, want))
                return


def recalculated(workbook, workdir):
    """The schedule sheet as LibreOffice computes it after recalculating every formula, or None."""
    soffice = shutil.which("soffice")
    if not soffice:
        return None
    profile = os.path.join(workdir, "profile")
    os.makedirs(os.path.join(profile, "user"), exist_ok=True)
    with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<oor:items xmlns:oor="http://openoffice.org/2001/registry">'
                '<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" '
                'oor:op="fuse"><value>0</value></prop></item></oor:items>\n')
    outdir = os.path.join(workdir, "recalculated")
    # Raw values (not as shown), every sheet: NAME-Schedule.csv.
    subprocess.run([soffice, "-env:UserInstallation=file://" + profile, "--headless", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1",
                    "--outdir", outdir, workbook], check=True, capture_output=True, timeout=180,
                   env=dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8"))  # its CSV in C, whoever reads
    name = os.path.splitext(os.path.basename(workbook))[0]
    with open(os.path.join(outdir, name + "-Schedule.csv"), newline="") as f:
        return list(csv.reader(f))


def generated(cli, folder):
    """Loans rounded to the cent, with a rate change, a payment change and lump sums on and
    between due dates, and an accelerated two-weekly one."""
    a, b, c = (os.path.join(folder, n) for n in ("cents.pva", "changes.pva", "weekly.pva"))
    subprocess.run([cli, "new", "--amount", "400000", "--rate", "5", "--amortization", "25", "--first-due",
                    "2027-02-01", "--rounding", "cents", "-o", a], check=True)
    subprocess.run([cli, "edit", a, "-o", b, "--rate", "2029-02-01=6.25", "--lump-sum", "2028-03-15=5000",
                    "--lump-sum", "2030-02-01=7000", "--payment", "2031-02-01=2700"], check=True,
                   capture_output=True)
    subprocess.run([cli, "new", "--amount", "250000", "--rate", "6.5", "--amortization", "30", "--compounding",
                    "monthly", "--frequency", "2-weeks-accelerated", "--first-due", "2027-02-05", "--rounding",
                    "cents", "-o", c], check=True)
    return [a, b, c]


def main():
    cli = sys.argv[1]
    folder = tempfile.mkdtemp()
    documents = sys.argv[2:] + generated(cli, folder)
    for document in documents:
        rows = schedule_csv(cli, document)[1:]
        with tempfile.TemporaryDirectory() as work:
            for formulas in (False, True):
                label = "%s%s" % (os.path.basename(document), " --formulas" if formulas else "")
                workbook = os.path.join(work, "f.xlsx" if formulas else "n.xlsx")
                subprocess.run([cli, "xlsx"] + (["--formulas"] if formulas else []) + [document, workbook],
                               check=True)
                cells = sheet_cells(workbook, 1)
                if [cells.get((0, c), (None,))[0] for c in range(3)] != ["No.", "Date", "Opening Balance"]:
                    fail("%s: the title row is %r" % (label, [cells.get((0, c)) for c in range(13)]))

                def cached(r, c):
                    v = cells.get((r, c))
                    return float(v[0]) if v and v[0] is not None else None

                compare(label, rows, cached)
                count = sum(1 for v in cells.values() if v[1])
                if formulas != (count > 0):
                    fail("%s: %d formulas" % (label, count))
                if formulas:
                    sheet = recalculated(workbook, work)
                    if sheet is not None:
                        def computed(r, c):
                            if r >= len(sheet) or c >= len(sheet[r]) or sheet[r][c] == "":
                                return None
                            text = sheet[r][c]
                            # Full precision, with the percent sign and the date in en-US form kept.
                            if text.endswith("%"):
                                return float(text[:-1]) / 100
                            if re.match(r"^[0-9]{4}-[0-9]{2}-[0-9]{2}", text):
                                y, m, d = map(int, text[:10].split("-"))
                                return float((datetime.date(y, m, d) - DAY_ZERO).days)
                            if "/" in text:
                                day, _, time = text.partition(" ")
                                m, d, y = map(int, day.split("/"))
                                h, mi, sec = map(int, time.split(":")) if time else (0, 0, 0)
                                return (datetime.date(y, m, d) - DAY_ZERO).days + (h * 3600 + mi * 60 + sec) / 86400
                            return float(text)

                        compare(label + ", recalculated", rows, computed)
                summary = sheet_cells(workbook, 2)
                figures = len(subprocess.run([cli, "summary", document], check=True, capture_output=True,
                                             text=True).stdout.splitlines())
                if len([k for k in summary if k[1] == 0]) != figures:
                    fail("%s: the summary sheet has %d rows, summary %d" % (label, len([k for k in summary if k[1] == 0]),
                                                                           figures))
    # A folder that does not exist: refused with the reason, nothing written.
    bad = os.path.join(folder, "missing", "out.xlsx")
    run = subprocess.run([cli, "xlsx", documents[0], bad], capture_output=True, text=True)
    if run.returncode != 1 or not run.stderr.startswith("File '%s' cannot be saved: " % bad) or os.path.exists(bad):
        fail("an unwritable path gives exit %d and %r" % (run.returncode, run.stderr))
    shutil.rmtree(folder)
    print("%d documents, %d failures" % (len(documents), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
