#include "loanwizard.h"

// Placeholder until the wizard lands: behaves as if the user cancelled.
WizardOutcome runLoanWizard(LoanDocument &, bool, QWidget *) { return {}; }
