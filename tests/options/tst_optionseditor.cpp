// The rules of the options dialog: the column lists and their moves, the positions written back,
// the date sample and the refused row interval.
#include "core/displayformat.h"
#include "options/optionseditor.h"

#include <QTest>

namespace {
// The default layout with the columns in `hidden` hidden and the gaps closed.
ColumnProperties layoutHiding(const QList<int> &hidden)
{
    // Titles are filled in first, so a test can compare the editor's title lists with titlesOf(),
    // which reads the same defaults.
    ColumnProperties cp;
    cp.setTitles();
    // Counts only the columns shown, which keeps the positions consecutive: with 3 and 9 hidden,
    // column 4 gets position 3 and column 10 gets position 8.
    qint16 next = 0;
    for (int i = 0; i < ColumnProperties::kColumns; ++i)
        cp.positions[size_t(i)] = hidden.contains(i) ? std::nullopt : std::optional<int>(next++);
    return cp;
}

// Keeps the order of `columns`, so a comparison checks order as well as content. It gives the
// default titles and so can't be used for a layout whose titles were changed.
QStringList titlesOf(const QList<int> &columns)
{
    QStringList titles;
    for (int c : columns)
        titles << ColumnProperties::defaultTitle(c);
    return titles;
}
} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each row
// added there, so the two names must change together. The tests drive OptionsEditor directly, with
// list places in and lists, positions and a selection out.
class tst_OptionsEditor : public QObject
{
    Q_OBJECT
private slots:
    void opening();
    void moves_data();
    void moves();
    void positionsKeepColumnsOfTheSameTitle();
    void dateSample_data();
    void dateSample();
    void rowIntervalRefusal_data();
    void rowIntervalRefusal();
};

void tst_OptionsEditor::opening()
{
    // Visible in display order without "No.", hidden in column order.
    ColumnProperties cp = layoutHiding({9, 3});
    // With display order now different from column order, a visible list built by column number
    // would start 1, 2 and fail.
    std::swap(cp.positions[1], cp.positions[2]); // "Opening Balance" before "Date"
    const OptionsEditor e(cp, {});
    QCOMPARE(e.visibleTitles(), titlesOf({2, 1, 4, 5, 6, 7, 8, 10, 11, 12}));
    QCOMPARE(e.hiddenTitles(), titlesOf({3, 9}));
}

void tst_OptionsEditor::moves_data()
{
    QTest::addColumn<QList<int>>("hidden"); // hidden at opening
    // The steps of one row run in order on the same editor, so a place refers to the list as the
    // steps before it left it.
    QTest::addColumn<QStringList>("steps"); // ">p" hide, "<p" show, "^p" up, "vp" down; p a list place
    QTest::addColumn<QList<int>>("visibleAfter"); // columns
    QTest::addColumn<QList<int>>("hiddenAfter");
    // -1 means nothing is selected, either because the list became empty or because the step was
    // given a place that isn't in it.
    QTest::addColumn<int>("selection"); // after the last step, in the list it acted on

    const QList<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // "No." isn't in the visible list, so with nothing hidden place p holds column p + 1: place 2
    // is column 3. Column 4 slides into place 2, and the selection keeps its number.
    QTest::newRow("hide: the next item takes the selection")
        << QList<int>{} << QStringList{">2"} << QList<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{3} << 2;
    // Place 11 no longer exists once column 12 has left, so the selection steps back to 10.
    QTest::newRow("hide the last: the one before is selected")
        << QList<int>{} << QStringList{">11"} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << QList<int>{12} << 10;
    // Column 1 goes after column 9: a column hidden by the user is appended, while the list built
    // at opening is in column order.
    QTest::newRow("hidden list grows at its end")
        << QList<int>{9} << QStringList{">0"} << QList<int>{2, 3, 4, 5, 6, 7, 8, 10, 11, 12} << QList<int>{9, 1} << 0;
    // Place 7 is column 8. Showing it appends it after 12 instead of returning it to its old
    // place, and the hidden list it left is empty, hence -1.
    QTest::newRow("Payment hidden and shown again is the last visible")
        << QList<int>{} << QStringList{">7", "<0"} << QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 8} << QList<int>{}
        << -1;
    // Place 1 of 3, 5, 9 is column 5. Column 9 slides into place 1, which stays selected.
    QTest::newRow("show from the middle of the hidden list")
        << QList<int>{3, 5, 9} << QStringList{"<1"} << QList<int>{1, 2, 4, 6, 7, 8, 10, 11, 12, 5} << QList<int>{3, 9}
        << 1;
    QTest::newRow("show the last hidden: the one before is selected")
        << QList<int>{3, 5, 9} << QStringList{"<2"} << QList<int>{1, 2, 4, 6, 7, 8, 10, 11, 12, 9} << QList<int>{3, 5}
        << 1;
    // The refused step returns the place it was given, 0, and not -1, so the item stays selected.
    QTest::newRow("the last visible column stays")
        << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QStringList{">0"} << QList<int>{1}
        << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 0;
    // The selection follows the moved column: column 4 goes from place 3 to place 2.
    QTest::newRow("up moves one place") << QList<int>{} << QStringList{"^3"}
                                        << QList<int>{1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{} << 2;
    QTest::newRow("down moves one place")
        << QList<int>{} << QStringList{"v0"} << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{} << 1;
    QTest::newRow("up at the top stays") << QList<int>{} << QStringList{"^0"} << all << QList<int>{} << 0;
    QTest::newRow("down at the bottom stays") << QList<int>{} << QStringList{"v11"} << all << QList<int>{} << 11;
    // Only the last step's return value is compared; the other three are checked through the
    // unchanged lists.
    QTest::newRow("no selection does nothing") << QList<int>{4} << QStringList{">-1", "<-1", "^-1", "v-1"}
                                               << QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{4} << -1;
    // With one column hidden the visible places are 0 to 10 and the only hidden place is 0, so 11
    // and 1 are the first places past the end.
    QTest::newRow("a place beyond the list does nothing")
        << QList<int>{4} << QStringList{">11", "<1"} << QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{4}
        << -1;
}

void tst_OptionsEditor::moves()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, visibleAfter);
    QFETCH(QList<int>, hiddenAfter);
    QFETCH(int, selection);
    OptionsEditor e(layoutHiding(hidden), {});
    // No row expects -2, so a row whose steps match no case below fails instead of passing as "no
    // selection".
    int selected = -2;
    for (const QString &step : steps) {
        // The sign belongs to the number, so ">-1" gives -1. toInt() gives 0 for text it can't
        // read, so a mistyped step would act on the first place.
        const int place = step.mid(1).toInt();
        switch (step[0].toLatin1()) {
        case '>':
            selected = e.hideColumn(place);
            break;
        case '<':
            selected = e.showColumn(place);
            break;
        case '^':
            selected = e.moveUp(place);
            break;
        case 'v':
            selected = e.moveDown(place);
            break;
        }
    }
    // begin() and end() come from two separate calls, so both calls must refer to the same storage
    // for the range to be valid.
    QCOMPARE(QList<int>(e.visibleColumns().begin(), e.visibleColumns().end()), visibleAfter);
    QCOMPARE(QList<int>(e.hiddenColumns().begin(), e.hiddenColumns().end()), hiddenAfter);
    QCOMPARE(selected, selection);

    // The positions: "No." first, the visible columns 1, 2 ... in list order, the hidden none.
    const auto positions = e.positions();
    // Position 0 stays with "No." whatever the steps did, which is why the list places below are
    // offset by 1.
    QCOMPARE(positions[0], std::optional<int>(0));
    for (int place = 0; place < visibleAfter.size(); ++place)
        QCOMPARE(positions[size_t(visibleAfter[place])], std::optional<int>(place + 1));
    for (int column : hiddenAfter)
        QVERIFY2(!positions[size_t(column)], qPrintable(QString::number(column)));
}

void tst_OptionsEditor::positionsKeepColumnsOfTheSameTitle()
{
    // A layout read from a file may give two columns one title: looking columns up by title
    // would put both at one place and lose the other.
    ColumnProperties cp = layoutHiding({});
    cp.titles[4] = cp.titles[5] = QStringLiteral("Amount");
    OptionsEditor e(cp, {});
    e.moveDown(4); // the second "Amount" (Principal) down past "Ending Balance"
    const auto p = e.positions();
    // List place 4 is position 5, so the move swaps positions 5 and 6 between columns 5 and 6.
    // Column 4, with the same title, must keep position 4.
    QCOMPARE(p[4], qint16(4));
    QCOMPARE(p[5], qint16(6));
    QCOMPARE(p[6], qint16(5));
    ColumnProperties after = cp;
    after.positions = p;
    QVERIFY(after.positionsValid());
}

void tst_OptionsEditor::dateSample_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("sample");
    QTest::newRow("d-MMM-yyyy") << "d-MMM-yyyy"
                                << "15-Jan-1999";
    QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy"
                                << "01/15/1999";
    // A single M gives the month without a leading zero, where MM gives 01.
    QTest::newRow("yyyy-M-dd") << "yyyy-M-dd"
                               << "1999-1-15";
    QTest::newRow("dd/MMM/yyyy") << "dd/MMM/yyyy"
                                 << "15/Jan/1999";
}

void tst_OptionsEditor::dateSample()
{
    QFETCH(QString, format);
    QFETCH(QString, sample);
    // The month names come from the locale, so it is fixed here; with the system's own locale
    // "Jan" could differ from one machine to another.
    const DisplayFormat us(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(OptionsEditor::dateSample(format, QDateTime(QDate(1999, 1, 15), QTime(14, 30)), us), sample);
    // Adding or removing a format means changing this count, and a format used in a row above must
    // be one of those offered.
    QCOMPARE(OptionsEditor::dateFormats().size(), 16);
    QVERIFY(OptionsEditor::dateFormats().contains(format));
}

void tst_OptionsEditor::rowIntervalRefusal_data()
{
    // Held in 64 bits so that 32768 reaches the check as typed; narrowed to 16 bits first, it
    // would no longer be 32768.
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<bool>("refused");
    QTest::newRow("0, no shading") << qint64(0) << false;
    QTest::newRow("32767, the largest") << qint64(32767) << false;
    QTest::newRow("32768 does not fit 16 bits") << qint64(32768) << true;
    QTest::newRow("999999999") << qint64(999999999) << true;
}

void tst_OptionsEditor::rowIntervalRefusal()
{
    QFETCH(qint64, interval);
    QFETCH(bool, refused);
    DisplayOptions s;
    s.rowInterval = interval;
    // An empty result means the options are accepted; otherwise it holds the message, compared
    // word for word below.
    const std::optional<QString> why = OptionsEditor::refusalOf(s);
    QCOMPARE(bool(why), refused);
    if (why)
        QCOMPARE(*why, QStringLiteral("The row interval must be a whole number from 0 to 32767."));
}

// Runs without a GUI application, so the editor's rules must stay usable without widgets.
QTEST_GUILESS_MAIN(tst_OptionsEditor)
#include "tst_optionseditor.moc"
