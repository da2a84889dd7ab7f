// The options dialog's widgets: what it shows at opening, the tabs (Ctrl+Tab, the tab kept for
// the run), the list buttons and double-clicks, the colour, the date sample, and OK refusing a
// row interval the setting cannot hold.
#include "core/displayformat.h"
#include "core/messagesink.h"
#include "options/optionseditor.h"
#include "ui/options/optionsdialog.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
class CapturedMessages final : public MessageSink
{
public:
    QStringList texts;
    void message(const QString &text, const QString &title, Icon) override { texts << text + QLatin1Char('|') + title; }
    Answer askYesNoCancel(const QString &, const QString &, Icon) override { return Answer::Cancel; }
};

ColumnProperties defaultLayout()
{
    ColumnProperties cp;
    cp.setTitles();
    cp.setNewDocumentLayout();
    return cp;
}

DisplayOptions settings() { return {QStringLiteral("M/d/yyyy"), 4, 15724527, 1, {}}; }
} // namespace

class tst_OptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opening();
    void tabs();
    void listButtonsAndDoubleClicks();
    void colourAndDateSample();
    void refusedRowInterval();

private:
    DisplayFormat m_display{QLocale(QLocale::English, QLocale::UnitedStates)};
    CapturedMessages m_messages;
};

void tst_OptionsDialog::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level window was left"); }

void tst_OptionsDialog::opening()
{
    ColumnProperties cp = defaultLayout();
    cp.positions = {0, 1, 2, 3, 4, 5, 6, 7, std::nullopt, 8, 9, 10, 11};
    OptionsEditor editor(cp, settings());
    qint16 tab = 0;
    OptionsDialog dialog(editor, m_display, tab, m_messages);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // fixed size
    QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Columns Properties"));
    QCOMPARE(dialog.tabs()->tabText(1), QStringLiteral("Formatting"));
    // Each tab's tool tip says what it holds.
    QVERIFY(dialog.tabs()->tabToolTip(0).contains(QStringLiteral("columns")));
    QVERIFY(dialog.tabs()->tabToolTip(1).contains(QStringLiteral("date format")));
    QCOMPARE(tab, qint16(1));
    auto *visibleList = dialog.findChild<QListWidget *>(QStringLiteral("visibleColumnsList"));
    auto *hiddenList = dialog.findChild<QListWidget *>(QStringLiteral("hiddenColumnsList"));
    QCOMPARE(visibleList->count(), 11);
    QCOMPARE(visibleList->item(0)->text(), QStringLiteral("Date"));
    QCOMPARE(hiddenList->count(), 1);
    QCOMPARE(hiddenList->item(0)->text(), QStringLiteral("Payment"));
    auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("dateFormatCombo"));
    QCOMPARE(formats->count(), 16);
    QCOMPARE(formats->currentText(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(dialog.findChild<NumericEdit *>(QStringLiteral("intervalEdit"))->value(), OptionalDouble(4));
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("scrollTrackCheck"))->isChecked());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("colorEdit"))->palette().color(QPalette::Base),
             QColor(239, 239, 239)); // 15724527 = 0xEFEFEF
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->isDefault());
}

void tst_OptionsDialog::tabs()
{
    OptionsEditor editor(defaultLayout(), settings());
    qint16 tab = 0;
    {
        OptionsDialog dialog(editor, m_display, tab, m_messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *visibleList = dialog.findChild<QListWidget *>(QStringLiteral("visibleColumnsList"));
        visibleList->setFocus();
        QTest::keyClick(visibleList, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialog.tabs()->currentIndex(), 1);
        QCOMPARE(tab, qint16(2));
        // From the last tab back to the first, whichever control has the focus.
        auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("dateFormatCombo"));
        formats->setFocus();
        QTest::keyClick(formats, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialog.tabs()->currentIndex(), 0);
        QTest::keyClick(visibleList, Qt::Key_Tab, Qt::ControlModifier);
        dialog.reject();
    }
    // The next opening shows the tab last chosen.
    OptionsDialog again(editor, m_display, tab, m_messages);
    QCOMPARE(again.tabs()->currentIndex(), 1);
}

void tst_OptionsDialog::listButtonsAndDoubleClicks()
{
    OptionsEditor editor(defaultLayout(), settings());
    qint16 tab = 1;
    OptionsDialog dialog(editor, m_display, tab, m_messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *visibleList = dialog.findChild<QListWidget *>(QStringLiteral("visibleColumnsList"));
    auto *hiddenList = dialog.findChild<QListWidget *>(QStringLiteral("hiddenColumnsList"));
    auto click = [&](const char *name) { dialog.findChild<QPushButton *>(QLatin1String(name))->click(); };

    visibleList->setCurrentRow(7); // Payment
    click("hideButton");
    QCOMPARE(hiddenList->count(), 1);
    QCOMPARE(hiddenList->item(0)->text(), QStringLiteral("Payment"));
    QCOMPARE(visibleList->currentItem()->text(), QStringLiteral("Lump Sums")); // now at the same place
    click("upButton");
    QCOMPARE(visibleList->item(6)->text(), QStringLiteral("Lump Sums"));
    QCOMPARE(visibleList->currentRow(), 6);
    click("downButton");
    QCOMPARE(visibleList->item(7)->text(), QStringLiteral("Lump Sums"));

    // Double-clicks: in the visible list it hides, in the hidden list it shows (at the end).
    const QRect dateRect = visibleList->visualItemRect(visibleList->item(0));
    QTest::mouseClick(visibleList->viewport(), Qt::LeftButton, {}, dateRect.center());
    QTest::mouseDClick(visibleList->viewport(), Qt::LeftButton, {}, dateRect.center());
    QCOMPARE(hiddenList->count(), 2);
    QCOMPARE(hiddenList->item(1)->text(), QStringLiteral("Date"));
    hiddenList->setCurrentRow(0);
    const QRect paymentRect = hiddenList->visualItemRect(hiddenList->item(0));
    QTest::mouseClick(hiddenList->viewport(), Qt::LeftButton, {}, paymentRect.center());
    QTest::mouseDClick(hiddenList->viewport(), Qt::LeftButton, {}, paymentRect.center());
    QCOMPARE(visibleList->item(visibleList->count() - 1)->text(), QStringLiteral("Payment"));
    QCOMPARE(hiddenList->count(), 1);

    // Without a selection the buttons do nothing.
    hiddenList->clearSelection();
    const int visible = visibleList->count();
    click("showButton");
    QCOMPARE(visibleList->count(), visible);
    dialog.reject();
}

void tst_OptionsDialog::colourAndDateSample()
{
    OptionsEditor editor(defaultLayout(), settings());
    qint16 tab = 2;
    OptionsDialog dialog(editor, m_display, tab, m_messages);
    QList<QColor> offered;
    std::optional<QColor> answer = QColor(0, 255, 0);
    dialog.setColourChooser([&](const QColor &current, QWidget *) {
        offered << current;
        return answer;
    });
    auto *swatch = dialog.findChild<QLineEdit *>(QStringLiteral("colorEdit"));
    dialog.findChild<QPushButton *>(QStringLiteral("colorButton"))->click();
    QCOMPARE(editor.settings().rowIntervalColor, QColor(0, 255, 0));
    QCOMPARE(swatch->palette().color(QPalette::Base), QColor(0, 255, 0));
    answer.reset(); // the user cancels: nothing changes
    dialog.findChild<QPushButton *>(QStringLiteral("colorButton"))->click();
    QCOMPARE(offered, (QList<QColor>{QColor(239, 239, 239), QColor(0, 255, 0)}));
    QCOMPARE(editor.settings().rowIntervalColor, QColor(0, 255, 0));

    auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("dateFormatCombo"));
    formats->setCurrentText(QStringLiteral("d-MMM-yyyy"));
    QCOMPARE(editor.settings().dateFormat, QStringLiteral("d-MMM-yyyy"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("dateFormatSample"))->text(),
             OptionsEditor::dateSample(QStringLiteral("d-MMM-yyyy"), QDateTime::currentDateTime(), m_display));
    dialog.findChild<QCheckBox *>(QStringLiteral("scrollTrackCheck"))->setChecked(false);
    QCOMPARE(editor.settings().scrollTrack, false);
    auto *rounding = dialog.findChild<QCheckBox *>(QStringLiteral("roundToCentsCheck"));
    QVERIFY(rounding->isChecked());
    rounding->setChecked(false);
    QVERIFY(!editor.settings().roundToCents);
}

void tst_OptionsDialog::refusedRowInterval()
{
    OptionsEditor editor(defaultLayout(), settings());
    qint16 tab = 1;
    OptionsDialog dialog(editor, m_display, tab, m_messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.tabs()->setCurrentIndex(1);
    auto *interval = dialog.findChild<NumericEdit *>(QStringLiteral("intervalEdit"));
    interval->setFocus();
    interval->selectAll();
    QTest::keyClicks(interval, QStringLiteral("40000"));
    m_messages.texts.clear();
    dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QCOMPARE(m_messages.texts, QStringList{"The row interval must be a whole number from 0 to 32767.|Prentiva 3.0"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A number that fits is taken.
    interval->selectAll();
    QTest::keyClicks(interval, QStringLiteral("6"));
    dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(editor.settings().rowInterval, qint64(6));
}

QTEST_MAIN(tst_OptionsDialog)
#include "tst_optionsdialog.moc"
