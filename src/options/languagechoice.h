#pragma once
// Which language the program's texts are shown in. The user's setting ("Language" in Options)
// decides when it names a language; "Automatic" follows the user's languages in their order of
// preference (QLocale::uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where the first one
// the program speaks wins: any French (fr, fr-CA, fr-FR, fr-CH, fr-BE...) gives French, English
// or nothing known gives English, the source language. Numbers, currency and dates follow the
// locale whatever the language.
#include <QString>
#include <QStringList>

enum class Language
{
    English,
    French
};

// The stored setting: Automatic is the absence of the key, English "en", French "fr".
enum class LanguageSetting
{
    Automatic,
    English,
    French
};

namespace LanguageChoice {

Language choose(LanguageSetting setting, const QStringList &uiLanguages);

// The stored value of a setting and back; anything unknown reads as Automatic.
QString storedValue(LanguageSetting setting);
LanguageSetting fromStoredValue(const QString &stored);

} // namespace LanguageChoice
