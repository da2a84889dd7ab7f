#!/usr/bin/env python3
"""Stress-test a portfolio of mortgages with Prentiva and Dask: every loan renewed at the end of its
term at its rate plus a shock (2 points by default), and for each borrower the payment shock and
whether the total debt service ratio (the mortgage payment, property tax, heating and other debts
over the gross monthly income) passes 44 % after the renewal.

On this machine (a Dask LocalCluster, a worker per processor):
    python3 examples/portfolio_dask.py --loans 100000
Against a cluster already running (dask scheduler / dask worker on other machines, each with
Prentiva's python3-prentiva package installed):
    python3 examples/portfolio_dask.py --loans 1000000 --scheduler tcp://10.0.0.5:8786
The portfolio is generated from --seed, so every run of one seed gives the same answer. Prints one
JSON line: the loans, those whose renewal failed to compute, the mean and the largest payment
shock, how many borrowers fail 44 %, and the loans per second.
"""
import argparse
import json
import random
import sys
import time

import prentiva

TDS_LIMIT = 0.44


def portfolio(n, seed):
    """n borrowers: a 25-year mortgage of five-year terms, its first payment within the last five
    years, an income that qualified it, other debts, property tax and heating."""
    rnd = random.Random(seed)
    for i in range(n):
        amount = rnd.randrange(150, 900) * 1000
        rate = round(rnd.uniform(1.5, 6.0), 2)
        year, month = rnd.randrange(2022, 2027), rnd.randrange(1, 13)
        yield {
            "id": i,
            "loan": {"amount": amount, "rate": rate, "amortization": 25, "periods": 60,
                     "first_due": "%04d-%02d-01" % (year, month)},
            "income": round(amount * rnd.uniform(0.18, 0.35), -2),
            "debts": rnd.randrange(0, 15) * 100,
            "property_tax": round(amount * 0.01, -1),
            "heating": 100,
        }


def stress(borrower, shock):
    """One borrower's renewal at the rate plus `shock` points."""
    loan = borrower["loan"]
    try:
        before = prentiva.summary(**loan)
        after = prentiva.renew(renewal_rate=round(loan["rate"] + shock, 3), **loan)
    except prentiva.Error as e:
        return {"id": borrower["id"], "error": str(e)}
    payment = after["payment_at_end_of_term"]
    monthly_income = borrower["income"] / 12
    tds = (payment + borrower["property_tax"] / 12 + borrower["heating"] + borrower["debts"]) / monthly_income
    return {"id": borrower["id"], "shock": round(payment - before["basic_payments"], 2), "tds": tds,
            "fails": tds > TDS_LIMIT}


def report(results, seconds):
    done = [r for r in results if "error" not in r]
    shocks = [r["shock"] for r in done]
    return {
        "loans": len(results),
        "errors": len(results) - len(done),
        "mean_shock": round(sum(shocks) / len(shocks), 2) if shocks else None,
        "largest_shock": max(shocks) if shocks else None,
        "fail_tds": sum(1 for r in done if r["fails"]),
        "loans_per_second": round(len(results) / seconds) if seconds > 0 else None,
    }


def run(n, seed, shock, scheduler=None, workers=None, sequential=False):
    start = time.perf_counter()
    if sequential:
        results = [stress(b, shock) for b in portfolio(n, seed)]
        return report(results, time.perf_counter() - start)
    import dask.bag as db
    from dask.distributed import Client, LocalCluster

    cluster = None
    if scheduler:
        client = Client(scheduler)
    else:
        cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None)
        client = Client(cluster)
    try:
        start = time.perf_counter()
        workers_now = max(1, len(client.scheduler_info()["workers"]))
        bag = db.from_sequence(list(portfolio(n, seed)), npartitions=max(workers_now * 4, 1))
        results = bag.map(stress, shock).compute()
        return report(results, time.perf_counter() - start)
    finally:
        client.close()
        if cluster:
            cluster.close()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--loans", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shock", type=float, default=2.0, help="points added to each loan's rate")
    parser.add_argument("--scheduler", help="a running Dask scheduler's address (default: a LocalCluster)")
    parser.add_argument("--workers", type=int, help="the LocalCluster's workers (default: one per processor)")
    parser.add_argument("--sequential", action="store_true", help="no Dask: one process, one thread")
    args = parser.parse_args(argv)
    print(json.dumps(run(args.loans, args.seed, args.shock, args.scheduler, args.workers, args.sequential)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
