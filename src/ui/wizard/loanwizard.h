#pragma once
// Runs the loan data wizard (LoanWizardDialog) modally on a document: for a new document (New) or on
// an existing one (Properties). Finish writes the loan parameters into the document and, when the
// first due date or the term changed, clears or crops its change tables.
#include "wizard/loanwizardmodel.h"

class LoanDocument;
class MessageSink;
class QWidget;

// `messages` asks before Properties removes change records that the new loan leaves out.
WizardOutcome runLoanWizard(LoanDocument &doc, bool editProperties, QWidget *parent,
                            MessageSink *messages = nullptr);
