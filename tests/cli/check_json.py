#!/usr/bin/env python3
"""prentiva-cli --json: every command's document valid against its schema in docs/schema, the same
facts as the text (checked from the text and from one another, not by the program's code), and the
same document whatever the user's locale.

usage: check_json.py PRENTIVA_CLI SCHEMA_FOLDER DOCUMENT...
"""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(cli, args, locale="C.UTF-8"):
    env = dict(os.environ, LC_ALL=locale)
    p = subprocess.run([cli] + args, capture_output=True, text=True, env=env)
    return p.returncode, p.stdout, p.stderr


def document(cli, schemas, args, locale="C.UTF-8"):
    code, out, err = run(cli, args + ["--json"], locale)
    label = " ".join(args)
    if code != 0:
        fail("%s: exit %d, %s" % (label, code, err.strip()))
        return None
    lines = out.splitlines()
    if len(lines) != 1:
        fail("%s: %d lines on standard output" % (label, len(lines)))
        return None
    doc = json.loads(lines[0])
    try:
        jsonschema.validate(doc, schemas[args[0]])
    except jsonschema.ValidationError as e:
        fail("%s: %s" % (label, e.message))
    return doc


def cents(a, b):
    return abs(a - b) < 0.005


def main():
    cli, folder, documents = sys.argv[1], sys.argv[2], sys.argv[3:]
    schemas = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name)) as f:
            schemas[name.split(".")[0]] = json.load(f)
    for schema in schemas.values():
        jsonschema.Draft202012Validator.check_schema(schema)
    work = tempfile.mkdtemp()
    for path in documents:
        name = os.path.basename(path)
        summary = document(cli, schemas, ["summary", path])
        schedule = document(cli, schemas, ["schedule", path])
        if summary is None or schedule is None:
            continue
        # The text's figures, read back by hand: "$417,555.00" is 417555.
        code, text, _ = run(cli, ["summary", path])
        for line in text.splitlines():
            label, value = line.split("\t")
            key = "_".join("".join(ch if ch.isalnum() else " " for ch in label.lower()).split())
            if value.startswith("$") and not cents(summary[key], float(value[1:].replace(",", ""))):
                fail("%s: %s is %r in JSON and %s in the text" % (name, key, summary[key], value))
        # The schedule's rows add up to the summary.
        payments = [r for r in schedule["rows"] if r["kind"] == "payment"]
        code, text, _ = run(cli, ["schedule", path])
        if len(schedule["rows"]) != len(text.splitlines()) - 1:
            fail("%s: %d rows in JSON, %d in the text" % (name, len(schedule["rows"]), len(text.splitlines()) - 1))
        if payments:
            if not cents(payments[-1]["cumulative_interest"], summary["interest_paid"]):
                fail("%s: the last row's cumulative interest is not the interest paid" % name)
            if payments[0]["opening_balance"] != summary["loan_amount"]:
                fail("%s: the first opening balance is not the loan amount" % name)
            for a, b in zip(payments, payments[1:]):
                if not cents(b["opening_balance"], a["ending_balance"]):
                    fail("%s: period %d opens at %r after %r" % (name, b["period"], b["opening_balance"],
                                                                  a["ending_balance"]))
                    break
        # The same document in another locale.
        for args in (["summary", path], ["schedule", path], ["compare", path, path]):
            if document(cli, schemas, args, "fr_CA.UTF-8") != document(cli, schemas, args):
                fail("%s: %s differs under fr_CA" % (name, args[0]))
        document(cli, schemas, ["summary", path, "--chart"])
        document(cli, schemas, ["compare", path, "--without-changes"])
        document(cli, schemas, ["resave", path, os.path.join(work, "r.pva")])
        document(cli, schemas, ["xlsx", path, os.path.join(work, "r.xlsx")])

    solved = document(cli, schemas, ["solve", "--amount", "400000", "--rate", "5", "--amortization", "25"])
    if solved and solved["basic_payments"] != 2326.42:  # PMT at (1.025)^(1/6) - 1 over 300 months
        fail("solve: the payment is %r" % solved["basic_payments"])
    new = os.path.join(work, "n.pva")
    made = document(cli, schemas, ["new", "--amount", "400000", "--rate", "5", "--amortization", "25",
                                   "--first-due", "2027-02-01", "--periods", "60", "-o", new])
    if made and made["output"] != new:
        fail("new: the output is %r" % made["output"])
    document(cli, schemas, ["edit", new, "-o", os.path.join(work, "e.pva"), "--lump-sum", "2028-02-01=5000"])
    renewed = document(cli, schemas, ["renew", new, "-o", os.path.join(work, "r.pva"), "--rate", "6"])
    if renewed and renewed["renewal_date"] != "2032-02-01":
        fail("renew: renewed on %r" % renewed["renewal_date"])
    document(cli, schemas, ["time-left", new, "--date", "2028-02-01"])
    document(cli, schemas, ["afford", "--income", "120000", "--down", "200000", "--rate", "3"])
    quote = document(cli, schemas, ["penalty", new, "--date", "2029-02-01", "--comparison-rate", "4"])
    if quote and quote["penalty"] != max(quote["three_months_interest"], quote["interest_rate_differential"]):
        fail("penalty: a fixed rate's penalty is not the larger of the two")
    document(cli, schemas, ["refinance", new, "--date", "2029-02-01", "--rate", "3", "--penalty", "3000"])
    # A refusal writes no document, only its message.
    code, out, err = run(cli, ["summary", os.path.join(work, "missing.pva"), "--json"])
    if code != 1 or out or "does not exist" not in err:
        fail("a missing file gives exit %d, %r on standard output" % (code, out))
    print("%d documents, %d failures" % (len(documents), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
