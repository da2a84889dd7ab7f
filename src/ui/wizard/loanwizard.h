#pragma once
// Runs the loan data wizard (LoanWizardDialog) modally on a document: for a new document (New) or on
// an existing one (Properties). Finish writes the loan parameters into the document and, when the
// first due date or the term changed, clears or crops its change tables.
class LoanDocument;
class MessageSink;
class QWidget;

struct WizardOutcome
{
    bool gblnWizardCancelled = true; // Cancel was chosen
    bool gblnWizardApplied = false; // Finish wrote a change into the document
    bool blnChanged = false; // the document's slot is to be marked changed (also when
        // only the title or comments changed, without a recompute)
};

// `messages` asks before Properties removes change records that the new loan leaves out.
WizardOutcome runLoanWizard(LoanDocument &doc, bool editProperties, QWidget *parent,
                            MessageSink *messages = nullptr);
