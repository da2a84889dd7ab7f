"""examples/portfolio_dask.py on a Dask LocalCluster: the stress test of a small generated
portfolio gives, on two worker processes, what one process gives, and what a borrower's figures
give by hand."""
import importlib.util
import os
import unittest

EXAMPLES = os.environ.get("PRENTIVA_EXAMPLES", "examples")


def load_example():
    spec = importlib.util.spec_from_file_location("portfolio_dask", os.path.join(EXAMPLES, "portfolio_dask.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Portfolio(unittest.TestCase):
    def test_cluster_gives_what_one_process_gives(self):
        try:
            import dask.distributed  # noqa: F401
        except ImportError:
            self.skipTest("Dask is not installed")
        example = load_example()
        alone = example.run(300, seed=3, shock=2, sequential=True)
        shared = example.run(300, seed=3, shock=2, workers=2)
        for result in (alone, shared):
            result.pop("loans_per_second")
        self.assertEqual(shared, alone)
        self.assertEqual(alone["loans"], 300)
        self.assertEqual(alone["errors"], 0)

    def test_one_borrower_by_hand(self):
        example = load_example()
        # 400,000 at 3 %, renewed after five years at 5 %: the payment that keeps the remaining
        # 20 years is PMT at 1.025^(1/6) - 1 on the balance then; the shock is its difference.
        import prentiva

        loan = {"amount": 400000, "rate": 3, "amortization": 25, "periods": 60, "first_due": "2022-01-01"}
        borrower = {"id": 0, "loan": loan, "income": 120000, "debts": 500, "property_tax": 4800, "heating": 100}
        result = example.stress(borrower, 2)
        before = prentiva.summary(**loan)["basic_payments"]
        after = prentiva.renew(renewal_rate=5, **loan)["payment_at_end_of_term"]
        self.assertEqual(result["shock"], round(after - before, 2))
        self.assertAlmostEqual(result["tds"], (after + 400 + 100 + 500) / 10000)
        self.assertEqual(result["fails"], result["tds"] > 0.44)


if __name__ == "__main__":
    unittest.main()
