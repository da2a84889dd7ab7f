#pragma once
// Test doubles for the main window's seams: message boxes, file dialogs and the loan wizard.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/wizard/loanwizard.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QStringList>

// Records every box; questions are answered from a queue (Cancel when it runs dry).
class FakeMessages final : public MessageSink
{
public:
    struct Box
    {
        QString text, title;
        Icon icon;
        bool question;
    };
    QList<Box> boxes;
    QList<Answer> answers;

    void message(const QString &text, const QString &title, Icon icon) override
    {
        boxes.append({text, title, icon, false});
    }
    Answer askYesNoCancel(const QString &text, const QString &title, Icon icon) override
    {
        boxes.append({text, title, icon, true});
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }
    QList<Answer> defaults; // the default answer of each question that names one
    Answer askYesNoCancelDefault(const QString &text, const QString &title, Icon icon, Answer defaultAnswer) override
    {
        defaults.append(defaultAnswer);
        return askYesNoCancel(text, title, icon);
    }
};

// Answers the file dialogs from queues (an empty text, the user's Cancel, when dry).
class FakeFiles final : public FileChooser
{
public:
    QStringList openAnswers, saveAnswers;
    QStringList saveDefaults; // the default names the save dialog was shown with
    QStringList saveTitles; // and its titles
    QStringList savedPaths; // the files the program said it wrote

    QString openFileName(const QString &) override
    {
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(const QString &title, const QString &defaultName, const QString &) override
    {
        saveTitles.append(title);
        saveDefaults.append(defaultName);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QList<QStringList> saveTypes; // the types a save offered, when it offered a choice
    QList<int> saveTypesShown; // the one it showed first
    QList<int> saveTypeAnswers; // the one the user leaves chosen (none: the one shown)
    QString saveFileNameOfType(const QString &title, const QString &defaultName, const QStringList &types,
                               int *chosen) override
    {
        saveTypes.append(types);
        saveTypesShown.append(*chosen);
        if (!saveTypeAnswers.isEmpty())
            *chosen = saveTypeAnswers.takeFirst();
        return saveFileName(title, defaultName, types.value(*chosen));
    }
    void saved(const QString &path) override { savedPaths.append(path); }
};

// A 25-year Canadian mortgage of 100,000 at 6 %, monthly payments from 1 November 1998.
inline void fillSampleLoan(LoanDocument &doc)
{
    using namespace Functions;
    doc.loanType = LoanType::Mortgage;
    doc.compounding = Compounding::SemiAnnual;
    doc.title = QStringLiteral("Sample");
    doc.loanAmount = 100000;
    doc.annualRate = 0.06;
    doc.amortization = 25;
    doc.amortUnit = AmortUnit::Years;
    doc.frequency = PaymentFrequency::Monthly;
    doc.periodsPerYearChoice = PeriodsPerYearChoice::AverageYear;
    doc.periodsPerYear = 12;
    doc.firstPaymentDue = fromQDate(QDate(1998, 11, 1));
    doc.termPayments = 300;
    doc.periodicRate = periodicRateOf(0.06, 12, LoanType::Mortgage, Compounding::SemiAnnual);
    doc.basicPayment = roundAmount(levelPayment(doc.periodicRate, 300, -100000), 2);
    doc.lastPaymentDue = paymentDate(doc.firstPaymentDue, PaymentFrequency::Monthly, 300);
}

// The wizard as a user who fills in the sample loan and finishes, or cancels.
struct FakeWizard
{
    bool cancel = false;
    bool titleOnly = false; // Properties where the user changed only the title
    int runs = 0;
    WizardOutcome operator()(LoanDocument &doc, bool, QWidget *)
    {
        ++runs;
        if (cancel)
            return WizardOutcome::Unchanged;
        if (titleOnly) {
            doc.title = QStringLiteral("Renamed");
            return WizardOutcome::TextsEdited;
        }
        fillSampleLoan(doc);
        return WizardOutcome::LoanEdited;
    }
};

// A main window over these fakes, started with no document, as the shell tests begin.
inline MainWindow *startMainWindow(AppState &state, FakeMessages &messages, FileChooser &files, FakeWizard &wizard)
{
    auto *main = new MainWindow(state, &messages, &files);
    main->lifecycle().setWizardRunner(
        [&wizard](LoanDocument &doc, bool edit, QWidget *parent) { return wizard(doc, edit, parent); });
    main->startUp(QString());
    return main;
}

// Deletes the main window and what it left for deferred deletion.
inline void closeMainWindow(MainWindow *&main)
{
    delete main;
    main = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
