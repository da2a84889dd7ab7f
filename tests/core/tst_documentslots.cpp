#include "core/displayformat.h"
#include "core/documentslots.h"

#include <QTest>

class tst_DocumentSlots : public QObject
{
    Q_OBJECT
private slots:
    void startsWithOneFreeSlot();
    void lowestFreeSlotIsReused();
    void pageDefaults();
    void newDocumentPaper_data();
    void newDocumentPaper();
    void columnLayout();
};

void tst_DocumentSlots::startsWithOneFreeSlot()
{
    DocumentSlots registry;
    QCOMPARE(registry.count(), 1);
    QCOMPARE(registry.state(1).vacant, true);
    QCOMPARE(registry.allocateSlot(), 1);
    QCOMPARE(registry.state(1).vacant, false);
    QCOMPARE(registry.allocateSlot(), 2);
    QCOMPARE(registry.count(), 2);
    // A grown slot is blank: zero print options, no columns.
    QCOMPARE(registry.printOptions(2), PrintOptions{});
    QCOMPARE(registry.columns(2), ColumnProperties{});
}

void tst_DocumentSlots::lowestFreeSlotIsReused()
{
    DocumentSlots registry;
    for (int i = 0; i < 3; ++i)
        registry.allocateSlot();
    registry.columns(2).widths[0] = 777;
    registry.freeSlot(2);
    QCOMPARE(registry.allocateSlot(), 2); // the next new document is Untitled2
    QCOMPARE(registry.count(), 3); // the arrays did not grow
    QCOMPARE(registry.columns(2).widths[0], qint16(777)); // a reused slot keeps its last values
    QCOMPARE(registry.allocateSlot(), 4);
}

void tst_DocumentSlots::pageDefaults()
{
    DocumentSlots registry;
    const int slot = registry.allocateSlot();
    registry.applyPrintDefaults(slot);
    const PrintOptions &p = registry.printOptions(slot);
    QCOMPARE(p.orientation, PageOrientation::Portrait);
    QCOMPARE(p.paper, QPageSize::Letter);
    QCOMPARE(p.marginTop, 0.5f);
    QCOMPARE(p.marginBottom, 0.5f);
    QCOMPARE(p.marginLeft, 0.25f);
    QCOMPARE(p.marginRight, 0.25f);
    QCOMPARE(p.scaling, qint16(100));
    QCOMPARE(p.gridLines, true);
    QCOMPARE(p.blackAndWhite, true);
    QCOMPARE(p.headerChoice, HeaderFooterChoice::Page);
    QCOMPARE(p.footerChoice, HeaderFooterChoice::FileName);
    QCOMPARE(p.lineSpacing.twips, qint16(80));
    QCOMPARE(p.customHeader, QStringLiteral(" "));

    // A second call keeps what the user set.
    registry.printOptions(slot).scaling = 75;
    registry.applyPrintDefaults(slot);
    QCOMPARE(registry.printOptions(slot).scaling, qint16(75));

    // Closing and creating a new document in the same slot gives fresh defaults.
    registry.freeSlot(slot);
    QCOMPARE(registry.allocateSlot(), slot);
    registry.applyPrintDefaults(slot);
    QCOMPARE(registry.printOptions(slot).scaling, qint16(100));
}

void tst_DocumentSlots::newDocumentPaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("en_US: Letter") << "en_US" << QPageSize::Letter;
    QTest::newRow("C counts as the U.S.") << "C" << QPageSize::Letter;
    QTest::newRow("fr_CA: Letter") << "fr_CA" << QPageSize::Letter;
    QTest::newRow("en_CA: Letter") << "en_CA" << QPageSize::Letter;
    QTest::newRow("en_GB: A4") << "en_GB" << QPageSize::A4;
    QTest::newRow("fr_FR: A4") << "fr_FR" << QPageSize::A4;
    QTest::newRow("de_DE: A4") << "de_DE" << QPageSize::A4;
}

// New documents used to get Letter paper in Britain and Germany too.
void tst_DocumentSlots::newDocumentPaper()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    DocumentSlots registry;
    registry.setNewDocumentPaper(PrintOptions::localPaper(DisplayFormat::localeNamed(locale)));
    const int slot = registry.allocateSlot();
    registry.applyPrintDefaults(slot);
    PrintOptions expected;
    expected.applyDefaults();
    expected.paper = paper;
    // A new document prints for a reader: its headings on every page, its title block on the first.
    expected.repeatHeading = true;
    expected.titleComments = true;
    QCOMPARE(registry.printOptions(slot), expected); // and differs from the file's defaults in nothing else
}

void tst_DocumentSlots::columnLayout()
{
    ColumnProperties c;
    c.setNewDocumentLayout();
    QCOMPARE(c.titles[10], QStringLiteral("Cumulative Payments"));
    QCOMPARE(c.visibleColumnCount(), qint16(13));
    QVERIFY(c.positionsValid());
    for (int i = 1; i < 13; ++i)
        c.positions[size_t(i)].reset();
    QCOMPARE(c.visibleColumnCount(), qint16(1));
    QVERIFY(c.positionsValid());
    c.positions[5] = 2; // a gap
    QVERIFY(!c.positionsValid());
    c.positions[5] = 1;
    QCOMPARE(c.columnAtPosition(1), 5);
    QCOMPARE(ColumnProperties::columnTable()[12].rowsToTest, qint16(2));
    QCOMPARE(ColumnProperties::columnTable()[0].minWidth, qint16(400));
}

QTEST_GUILESS_MAIN(tst_DocumentSlots)
#include "tst_documentslots.moc"
