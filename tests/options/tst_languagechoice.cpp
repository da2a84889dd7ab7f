// Which language the texts are shown in: the setting when it names one, else the first of the
// user's languages the program speaks; and the setting's stored values.
#include "options/languagechoice.h"

#include <QTest>

// Tests two independent rules as tables: which language results from a setting and a list of
// preferred languages, and how the setting is read from and written to its stored text. The
// functions ending in _data fill the rows and their partners run once per row, with no state
// carried between them. The enums are registered as metatypes so that they can be table columns
// and be fetched by type.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(LanguageSetting)

class tst_LanguageChoice : public QObject
{
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
    void storedValue_data();
    void storedValue();
};

void tst_LanguageChoice::choose_data()
{
    QTest::addColumn<LanguageSetting>("setting");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");

    const auto automatic = LanguageSetting::Automatic;
    const auto english = Language::English;
    const auto french = Language::French;
    // What QLocale::uiLanguages() gives for LANG=fr_CA.UTF-8, for LANGUAGE=fr and so on.
    QTest::newRow("fr_CA") << automatic << QStringList{"fr-CA", "fr"} << french;
    QTest::newRow("fr_FR") << automatic << QStringList{"fr-FR", "fr"} << french;
    QTest::newRow("fr_CH") << automatic << QStringList{"fr-CH"} << french;
    QTest::newRow("fr_BE") << automatic << QStringList{"fr-BE"} << french;
    QTest::newRow("LANGUAGE=fr") << automatic << QStringList{"fr"} << french;
    // Neither the case of the letters nor the country and encoding after the language may matter:
    // "FR_ca.UTF-8" is still French.
    QTest::newRow("POSIX form, upper case") << automatic << QStringList{"FR_ca.UTF-8"} << french;
    QTest::newRow("en_US") << automatic << QStringList{"en-US", "en"} << english;
    // Both languages are spoken, so the order decides and the first one wins.
    QTest::newRow("en_CA before fr") << automatic << QStringList{"en-CA", "fr-CA"} << english;
    QTest::newRow("de_DE: not spoken, English") << automatic << QStringList{"de-DE", "de"} << english;
    // A language the program does not speak is passed over, not answered with English at once;
    // English comes when the list is used up without a match.
    QTest::newRow("LANGUAGE=de:fr: the first spoken one") << automatic << QStringList{"de", "fr"} << french;
    QTest::newRow("C") << automatic << QStringList{"C"} << english;
    QTest::newRow("none") << automatic << QStringList{} << english;
    QTest::newRow("Frisian is not French") << automatic << QStringList{"fy-NL", "fr"} << french;
    // "frr" begins with "fr", so the whole language code has to be compared. A test of the first
    // two letters would give French.
    QTest::newRow("frr (North Frisian) is not French") << automatic << QStringList{"frr"} << english;
    // A setting that names a language decides alone, whatever the list holds.
    QTest::newRow("English setting over fr_CA") << LanguageSetting::English << QStringList{"fr-CA"} << english;
    QTest::newRow("French setting over en_US") << LanguageSetting::French << QStringList{"en-US"} << french;
    QTest::newRow("French setting over C") << LanguageSetting::French << QStringList{"C"} << french;
}

void tst_LanguageChoice::choose()
{
    QFETCH(LanguageSetting, setting);
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(LanguageChoice::choose(setting, uiLanguages), expected);
}

// The third column is what writing gives back, which need not be the text that was read: " FR " is
// read as French and written as "fr", while "de" is read as Automatic and written as an empty
// text.
void tst_LanguageChoice::storedValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<LanguageSetting>("expected");
    QTest::addColumn<QString>("written");

    // QString compares null and empty as equal, so this row does not tell the two apart.
    QTest::newRow("absent") << QString() << LanguageSetting::Automatic << QString();
    QTest::newRow("en") << "en" << LanguageSetting::English << "en";
    QTest::newRow("fr") << "fr" << LanguageSetting::French << "fr";
    QTest::newRow("edited by hand") << " FR " << LanguageSetting::French << "fr";
    QTest::newRow("unknown") << "de" << LanguageSetting::Automatic << QString();
}

void tst_LanguageChoice::storedValue()
{
    QFETCH(QString, stored);
    QFETCH(LanguageSetting, expected);
    QFETCH(QString, written);
    const LanguageSetting read = LanguageChoice::fromStoredValue(stored);
    QCOMPARE(read, expected);
    // Writes the value just read, not the expected one, so the row covers the full way from text
    // to setting and back.
    QCOMPARE(LanguageChoice::storedValue(read), written);
}

QTEST_GUILESS_MAIN(tst_LanguageChoice)
#include "tst_languagechoice.moc"
