"""Prentiva's loan engine for Python: exact to the cent, Canadian and U.S. rules, the same results
as prentiva-cli.

A loan is given by the terms `prentiva-cli new` takes, as keyword arguments (amount, rate,
amortization, frequency, compounding, first_due, periods, payment, calculate, rounding, ...), or by
a document: document="path.pva".

    >>> import prentiva
    >>> prentiva.solve(amount=400000, rate=5, amortization=25)["basic_payments"]
    2326.42
    >>> s = prentiva.schedule(amount=400000, rate=5, amortization=25, first_due="2027-02-01")
    >>> s["interest"][1]
    1649.57

Amounts are numbers to the cent, rates percent numbers (5 is 5 %), dates "YYYY-MM-DD" texts (or
NumPy datetime64 in a schedule's columns). A refused request raises prentiva.Error with the
command line's message. The computation runs without the interpreter's lock: threads compute in
parallel.
"""
import json

from . import _prentiva

__all__ = ["Error", "solve", "summary", "schedule", "edit", "renew"]


class Error(Exception):
    """A request the engine refuses, with the message prentiva-cli gives."""


def _request(document, terms, output, edits=None, renewal=None):
    request = {"output": output}
    if document is not None:
        if terms:
            raise TypeError("give a document or a loan's terms, not both")
        request["document"] = str(document)
    else:
        request.update(terms)
    if edits:
        request["edits"] = {k: (list(v) if isinstance(v, (list, tuple)) else [v]) for k, v in edits.items()}
    if renewal is not None:
        request["renew"] = renewal
    answer = json.loads(_prentiva.run(json.dumps(request)))
    if "error" in answer:
        raise Error(answer["error"])
    return answer[output]


def solve(**terms):
    """The loan the wizard completes from `terms` (the one field of amount, rate, amortization and
    payment that `calculate` names is computed, the payment by default): its summary figures."""
    return _request(None, terms, "summary")


def summary(document=None, **terms):
    """The 17 summary figures of a document or of the loan of `terms`, as `summary --json` gives
    them ("interest_paid", "balance_at_end_of_term", ...)."""
    return _request(document, terms, "summary")


def _columns(rows, numpy):
    keys = []
    for row in rows:
        for k in row:
            if k not in keys:
                keys.append(k)
    columns = {k: [row.get(k) for row in rows] for k in keys}
    if numpy is None:
        try:
            import numpy  # noqa: F401
        except ImportError:
            return columns
        numpy = True
    if not numpy:
        return columns
    import numpy as np

    arrays = {}
    for k, values in columns.items():
        if k == "date":
            arrays[k] = np.array([v or "NaT" for v in values], dtype="datetime64[D]")
        elif k == "kind":
            arrays[k] = np.array(values, dtype=object)
        elif k == "period":
            arrays[k] = np.array([-1 if v is None else v for v in values], dtype=np.int64)
        else:
            arrays[k] = np.array([np.nan if v is None else v for v in values], dtype=np.float64)
    return arrays


def schedule(document=None, numpy=None, **terms):
    """The schedule as a dict of columns ("kind", "period", "date", "opening_balance",
    "annual_rate", "interest", "principal", "ending_balance", "percent_paid", "payment",
    "lump_sum", "cumulative_payments", ...), a value per row (None, or NaN in NumPy, where the row
    has none). NumPy arrays when NumPy is installed, unless numpy=False; lists with numpy=False."""
    return _columns(_request(document, terms, "schedule"), numpy)


def edit(document=None, rate_changes=(), payment_changes=(), lump_sums=(), lump_sum_plans=(),
         payment_increase_plans=(), **terms):
    """The summary after the changes `prentiva-cli edit` takes (its --rate, --payment, --lump-sum,
    --lump-sum-plan and --payment-increase-plan), each a text or a list of them: "DATE=VALUE" for
    the first three, "FIRST,MONTHS,VALUE[,LAST]" for the plans."""
    edits = {"rate": rate_changes, "payment": payment_changes, "lump_sum": lump_sums,
             "lump_sum_plan": lump_sum_plans, "payment_increase_plan": payment_increase_plans}
    edits = {k: v for k, v in edits.items() if v}
    return _request(document, terms, "summary", edits=edits)


def renew(document=None, renewal_rate=None, term=None, renewal_payment=None, keep_payment=False, **terms):
    """The summary after renewing at the end of the term, as `prentiva-cli renew` does: the new
    annual rate in percent, the new term's payments (by default as many as the term has), and the
    payment given, kept, or (by default) recomputed to keep the amortization."""
    if renewal_rate is None:
        raise TypeError("renew() needs renewal_rate")
    renewal = {"rate": renewal_rate}
    if term is not None:
        renewal["term"] = term
    if renewal_payment is not None:
        renewal["payment"] = renewal_payment
    if keep_payment:
        renewal["keep-payment"] = True
    return _request(document, terms, "summary", renewal=renewal)
