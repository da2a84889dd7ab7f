"""import prentiva: the figures of worked cases, the schedule's columns, documents, edits and
renewals as the command line makes them, refusals as exceptions, and threads side by side."""
import os
import threading
import unittest

import prentiva

EXAMPLES = os.environ.get("PRENTIVA_EXAMPLES", "examples")
DATA = os.environ.get("PRENTIVA_TEST_DATA", "tests/data")
LOAN = dict(amount=400000, rate=5, amortization=25, first_due="2027-02-01")


class Prentiva(unittest.TestCase):
    def test_solve(self):
        # 400,000 at 5 % compounded semi-annually over 300 months: r = 1.025^(1/6) - 1,
        # PMT = 400000 r / (1 - (1 + r)^-300) = 2,326.42 (a lender's table gives the same).
        self.assertEqual(prentiva.solve(amount=400000, rate=5, amortization=25)["basic_payments"], 2326.42)
        # The same monthly payment the other way: 2,326.42 a month for 25 years at 5 % borrows
        # what it repays, to within the cent the payment was rounded to.
        amount = prentiva.solve(payment=2326.42, rate=5, amortization=25, calculate="amount")["loan_amount"]
        self.assertAlmostEqual(amount, 400000, delta=2)

    def test_schedule_columns(self):
        s = prentiva.schedule(numpy=False, **LOAN)
        self.assertEqual(s["kind"][0], "start")
        self.assertEqual(s["date"][1], "2027-02-01")
        self.assertEqual(s["interest"][1], 1649.57)  # 400000 * (1.025^(1/6) - 1), to the cent
        self.assertEqual(s["ending_balance"][-1], 0)
        self.assertEqual(len(s["period"]), 301)
        self.assertAlmostEqual(sum(v for v in s["interest"] if v), s["cumulative_interest"][-1], delta=0.01)

    def test_schedule_as_numpy(self):
        try:
            import numpy as np
        except ImportError:
            self.skipTest("NumPy is not installed")
        s = prentiva.schedule(**LOAN)
        self.assertEqual(s["interest"].dtype, np.float64)
        self.assertEqual(s["date"][1], np.datetime64("2027-02-01"))
        self.assertTrue(np.isnan(s["opening_balance"][0]))  # the start row has none
        self.assertAlmostEqual(float(np.nansum(s["principal"])), 400000, places=2)

    def test_document(self):
        figures = prentiva.summary(os.path.join(EXAMPLES, "mortgage.pva"))
        self.assertEqual(figures["loan_amount"], 417555)
        self.assertEqual(figures["annual_rate_at_end_of_term"], 5.29)

    def test_edit_and_renew(self):
        base = prentiva.summary(**LOAN)
        prepaid = prentiva.edit(lump_sums="2028-02-01=10000", **LOAN)
        self.assertLess(prepaid["interest_paid"], base["interest_paid"])
        self.assertLess(prepaid["number_of_periods"], base["number_of_periods"])
        # A higher rate with the payment kept: more interest, and the rate in force at the end.
        dearer = prentiva.edit(rate_changes=["2030-02-01=6"], **LOAN)
        self.assertGreater(dearer["interest_paid"], base["interest_paid"])
        self.assertEqual(dearer["annual_rate_at_end_of_term"], 6)
        renewed = prentiva.renew(renewal_rate=7, periods=60, **LOAN)
        self.assertEqual(renewed["annual_rate_at_end_of_term"], 7)
        self.assertGreater(renewed["payment_at_end_of_term"], base["basic_payments"])

    def test_refusals(self):
        with self.assertRaisesRegex(prentiva.Error, "outside the wizard's limits"):
            prentiva.summary(amount=-5, rate=5, amortization=25)
        with self.assertRaisesRegex(prentiva.Error, "does not exist"):
            prentiva.summary(os.path.join(DATA, "no-such-file.pva"))
        with self.assertRaisesRegex(prentiva.Error, 'Unknown key "bogus"'):
            prentiva.summary(bogus=1, **LOAN)
        with self.assertRaises(TypeError):
            prentiva.summary(os.path.join(EXAMPLES, "mortgage.pva"), amount=1)

    def test_threads(self):
        # Each thread's loans give the figures one thread gives.
        expected = {rate: prentiva.summary(amount=300000, rate=rate, amortization=25)["interest_paid"]
                    for rate in (3, 4, 5, 6)}
        results = {}

        def work(rate):
            results[rate] = [prentiva.summary(amount=300000, rate=rate, amortization=25)["interest_paid"]
                             for _ in range(20)]

        threads = [threading.Thread(target=work, args=(rate,)) for rate in expected]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for rate, values in results.items():
            self.assertEqual(set(values), {expected[rate]})


if __name__ == "__main__":
    unittest.main()
