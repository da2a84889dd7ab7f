#include "ui/wizard/loanwizard.h"

#include "core/appstate.h"
#include "ui/widgets/windowplacement.h"
#include "ui/wizard/loanwizarddialog.h"

namespace {
const QString kInterestCompoundKey = QStringLiteral("Settings/Interest Compound");
}

WizardOutcome runLoanWizard(LoanDocument &doc, bool editProperties, QWidget *parent, MessageSink *messages)
{
    const auto settings = openSettingsStore();
    // Nothing stored yet: the wizard takes the compounding of the locale's country.
    const QString interestCompound = settings->value(kInterestCompoundKey).toString();

    LoanWizardDialog dialog(doc, editProperties, interestCompound, parent);
    dialog.setMessages(messages);
    if (!editProperties)
        dialog.setNewDocumentRounding(readNewDocumentRounding(*settings));
    // Fixed, whole and centred on the screen, not on a main window that may be small or at an
    // edge. On a screen too small for it (large text scaling) the picture gives up its room.
    const QSize room = WindowPlacement::availableArea(parent ? parent : &dialog)
                           .size()
                           .shrunkBy(WindowPlacement::frameMargins(&dialog));
    if (!room.isEmpty() && (dialog.sizeHint().width() > room.width() || dialog.sizeHint().height() > room.height()))
        dialog.setPictureShown(false);
    WindowPlacement::prepareFixedDialog(&dialog);
    dialog.exec();
    const LoanWizardModel::Outcome &outcome = dialog.outcome();
    // The compounding of the last loan written becomes the default of the next new one.
    if (outcome.interestCompound) {
        settings->setValue(kInterestCompoundKey, QString::number(codeNumber(*outcome.interestCompound)));
        settings->sync();
    }
    return outcome.change;
}
