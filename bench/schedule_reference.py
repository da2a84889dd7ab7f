#!/usr/bin/env python3
"""A plain Python program doing what `prentiva-cli schedule` does for the benchmarks' long document
(bench/longdocument.h with bench_cli's five lump sums): compute the weekly schedule and print it as
tab-separated text, or with --csv as CSV, into standard output. The peer of bench/schedule_peers.sh;
written as a script author would, not tuned."""
import datetime
import sys

AMOUNT = 250000.0
ANNUAL_RATE = 0.0026
PERIODS_PER_YEAR = 365.25 / 7
PAYMENT = 12.59
PERIODS = 90000
FIRST_DUE = datetime.date(2025, 1, 1)
DAY_ZERO = datetime.date(1899, 12, 30)
# A lump sum of 100 three days after payments 50, 100, ... 250.
LUMP_SUMS = {FIRST_DUE + datetime.timedelta(weeks=k * 50 - 1, days=3): 100.0 for k in range(1, 6)}

TITLES = ["No.", "Date", "Opening Balance", "Annual Rate", "Interest", "Principal", "Ending Balance",
          "Percent Paid", "Payment", "Lump Sums", "Cumulative Payments", "Cumulative Interest",
          "Cumulative Principal"]


def money(v):
    return f"-${-v:,.2f}" if v < 0 else f"${v:,.2f}"


def rate(v):
    return f"{v * 100:.3f}".lstrip("0") + "%"


def shown_date(d):
    return f"{d.month}/{d.day}/{d.year}"


def rows():
    periodic = (1 + ANNUAL_RATE / 2) ** (2 / PERIODS_PER_YEAR) - 1
    daily = ((1 + ANNUAL_RATE / 2) ** 2) ** (1 / 365) - 1
    balance, pending = AMOUNT, 0.0
    cum_pay = cum_int = cum_prin = 0.0
    yield ("start", 0, FIRST_DUE - datetime.timedelta(weeks=1), None)
    for n in range(1, PERIODS + 1):
        due = FIRST_DUE + datetime.timedelta(weeks=n - 1)
        if balance < 0.01:
            return
        interest = balance * periodic
        paid = min(PAYMENT, balance + interest)
        principal = paid + pending - interest
        closing = balance - principal
        pending = 0.0
        cum_int += interest
        cum_prin += principal
        cum_pay += paid
        yield ("payment", n, due, (balance, interest, principal, closing, 1 - closing / AMOUNT, paid, cum_pay,
                                   cum_int, cum_prin))
        balance = closing
        for day in range(1, 7):
            lump_date = due + datetime.timedelta(days=day)
            amount = LUMP_SUMS.get(lump_date)
            if amount:
                credit = amount * ((1 + daily) ** (7 - day) - 1)
                pending += amount + credit
                cum_pay += amount
                yield ("lump", None, lump_date, (-credit, amount, cum_pay))


def text():
    out = ["\t".join(TITLES + ["Day"])]
    for kind, n, d, v in rows():
        day = (d - DAY_ZERO).days
        if kind == "start":
            out.append(f"{n}\t{shown_date(d)}" + "\t" * 11 + f"\t{day}")
        elif kind == "lump":
            out.append(f"\t{shown_date(d)}\t\t\t{money(v[0])}\t\t\t\t\t{money(v[1])}\t{money(v[2])}\t\t\t{day}")
        else:
            bal, i, p, c, pct, pay, cp, ci, cpr = v
            out.append(f"{n}\t{shown_date(d)}\t{money(bal)}\t{rate(ANNUAL_RATE)}\t{money(i)}\t{money(p)}\t{money(c)}"
                       f"\t{pct * 100:.2f}%\t{money(pay)}\t\t{money(cp)}\t{money(ci)}\t{money(cpr)}\t{day}")
    return "\n".join(out) + "\n"


def csv():
    out = [",".join(TITLES + ["Day Number"])]
    for kind, n, d, v in rows():
        day = (d - DAY_ZERO).days
        if kind == "start":
            out.append(f"{n},{d.isoformat()}" + "," * 11 + f",{day}")
        elif kind == "lump":
            out.append(f",{d.isoformat()},,,{v[0]:.2f},,,,,{v[1]:.2f},{v[2]:.2f},,,{day}")
        else:
            bal, i, p, c, pct, pay, cp, ci, cpr = v
            out.append(f"{n},{d.isoformat()},{bal:.2f},{ANNUAL_RATE * 100:.3f},{i:.2f},{p:.2f},{c:.2f},{pct * 100:.2f}"
                       f",{pay:.2f},,{cp:.2f},{ci:.2f},{cpr:.2f},{day}")
    return "\r\n".join(out) + "\r\n"


if __name__ == "__main__":
    sys.stdout.write(csv() if "--csv" in sys.argv[1:] else text())
