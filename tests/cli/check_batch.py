#!/usr/bin/env python3
"""prentiva-cli batch: one answer per line in input order, each the same summary as the single
commands give, bad lines answered with their error without stopping the run, the same output on
one thread and on many, and the exit status.

usage: check_batch.py PRENTIVA_CLI DOCUMENT...
"""
import json
import os
import subprocess
import sys
import tempfile

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def cli(args, stdin=None):
    p = subprocess.run(args, input=stdin, capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr


def single(tool, args):
    code, out, err = cli([tool] + args + ["--json"])
    if code != 0:
        fail("%s: %s" % (" ".join(args), err))
        return {}
    doc = json.loads(out)
    del doc["schema"], doc["command"]
    return doc


def main():
    tool, documents = sys.argv[1], sys.argv[2:]
    work = tempfile.mkdtemp()
    loan = {"amount": 250000, "rate": 4.5, "amortization": 20, "first-due": "2027-03-01", "periods": 60}
    lines = [json.dumps({"document": d}) for d in documents]
    lines += [
        json.dumps(loan),
        "this is not JSON",
        json.dumps(dict(loan, edits={"lump-sum": ["2028-03-01=10000"], "rate": ["2029-03-01=6"]})),
        json.dumps(dict(loan, renew={"rate": 6.25, "term": 60})),
        json.dumps(dict(loan, bogus=1)),
        json.dumps(dict(loan, amount=-1)),
        json.dumps({"document": os.path.join(work, "missing.pva")}),
        "",
        json.dumps(dict(loan, output="schedule")),
    ]
    text = "\n".join(lines) + "\n"
    code, out, err = cli([tool, "batch", "--jobs", "1"], text)
    answers = [json.loads(a) for a in out.splitlines()]
    if code != 1:
        fail("a run with failed lines exits %d" % code)
    if [a["line"] for a in answers] != list(range(1, len(lines) + 1)):
        fail("the answers' lines are %r" % [a.get("line") for a in answers])
        return 1
    n = len(documents)
    for i, d in enumerate(documents):
        if answers[i].get("summary") != single(tool, ["summary", d]):
            fail("%s: the batch's summary is not summary --json's" % d)
    # The loan as new makes it, then edited and renewed as the commands do it.
    made = os.path.join(work, "loan.pva")
    args = sum((["--" + k, str(v)] for k, v in loan.items()), [])
    cli([tool, "new"] + args + ["-o", made])
    if answers[n]["summary"] != single(tool, ["summary", made]):
        fail("the new loan's summary is not the one new and summary give")
    edited = os.path.join(work, "edited.pva")
    cli([tool, "edit", made, "-o", edited, "--lump-sum", "2028-03-01=10000", "--rate", "2029-03-01=6"])
    if answers[n + 2].get("summary") != single(tool, ["summary", edited]):
        fail("the edited loan's summary is not edit's")
    renewed = os.path.join(work, "renewed.pva")
    cli([tool, "renew", made, "-o", renewed, "--rate", "6.25", "--term", "60"])
    if answers[n + 3].get("summary") != single(tool, ["summary", renewed]):
        fail("the renewed loan's summary is not renew's")
    expected_errors = {n + 1: "The line is not JSON", n + 4: 'Unknown key "bogus".',
                       n + 5: "Value '-1' of --amount is outside", n + 6: "does not exist", n + 7: "The line is empty."}
    for i, start in expected_errors.items():
        message = answers[i].get("error", "")
        if start not in message:
            fail("line %d: error %r, not %r" % (i + 1, message, start))
    if answers[-1].get("schedule") != single(tool, ["schedule", made])["rows"]:
        fail("the schedule output is not schedule --json's")
    # Many threads, from a file, give the same bytes.
    path = os.path.join(work, "loans.jsonl")
    with open(path, "w") as f:
        f.write(text * 50)
    code4, out4, _ = cli([tool, "batch", path, "--jobs", "4"])
    code1, out1, _ = cli([tool, "batch", path, "--jobs", "1"])
    if out4 != out1 or code4 != 1:
        fail("--jobs 4 gives another output than --jobs 1")
    if len(out4.splitlines()) != 50 * len(lines):
        fail("%d answers for %d lines" % (len(out4.splitlines()), 50 * len(lines)))
    # Only good lines: exit 0.
    code, out, _ = cli([tool, "batch"], json.dumps(loan) + "\n")
    if code != 0 or "summary" not in json.loads(out):
        fail("a good run exits %d" % code)
    code, _, err = cli([tool, "batch", "--jobs", "0"], "")
    if code != 2:
        fail("--jobs 0 exits %d" % code)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
