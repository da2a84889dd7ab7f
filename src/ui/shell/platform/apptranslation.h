#pragma once
// The translators of one language, installed on the application for as long as this object
// lives: the program's own texts (built from translations/prentiva_fr_CA.ts and embedded in the
// resources) and Qt's texts of its standard dialogs and buttons (qtbase_fr.qm from Qt's
// translations folder, package qt6-translations-l10n). English, the source language, installs
// nothing. Only the desktop program installs one: the command-line tool and the test suites
// never do, so they see the English source texts in every locale.
#include "options/languagechoice.h"

#include <QTranslator>

#include <memory>

class AppTranslation
{
public:
    explicit AppTranslation(Language language);
    ~AppTranslation();
    AppTranslation(const AppTranslation &) = delete;
    AppTranslation &operator=(const AppTranslation &) = delete;

    // Whether the program's own translation was found and installed (English: false).
    bool installed() const { return m_program != nullptr; }
    // The language the program's texts are shown in now: the one installed, else English.
    static Language current();

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
