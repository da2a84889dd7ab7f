/*
 * Turns the language setting into the language to show and into its stored text and back, without
 * keeping any state. Only Automatic looks at the list of languages.
 */
#include "options/languagechoice.h"

namespace LanguageChoice {

namespace {
// The language part of a BCP 47 or POSIX name: "fr" of "fr-CA", "fr_CA.UTF-8" or "FR".
QString languageOf(const QString &name)
{
    // Stops at the first character that is no letter. A longer code such as "fry" stays whole and
    // so is not taken for "fr".
    qsizetype end = 0;
    while (end < name.size() && name.at(end).isLetter())
        ++end;
    return name.left(end).toLower();
}
} // namespace

Language choose(LanguageSetting setting, const QStringList &uiLanguages)
{
    switch (setting) {
    case LanguageSetting::English:
        return Language::English;
    case LanguageSetting::French:
        return Language::French;
    case LanguageSetting::Automatic:
        break;
    }
    // Languages the program lacks are passed over: "de-DE", "fr-CA", "en-US" gives French.
    for (const QString &name : uiLanguages) {
        const QString language = languageOf(name);
        if (language == QLatin1String("fr"))
            return Language::French;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::English;
}

QString storedValue(LanguageSetting setting)
{
    switch (setting) {
    case LanguageSetting::English:
        return QStringLiteral("en");
    case LanguageSetting::French:
        return QStringLiteral("fr");
    case LanguageSetting::Automatic:
        break;
    }
    return QString();
}

LanguageSetting fromStoredValue(const QString &stored)
{
    // Case and outer spaces do not matter, but a region does: "fr-CA" reads as Automatic.
    const QString value = stored.trimmed().toLower();
    if (value == QLatin1String("en"))
        return LanguageSetting::English;
    if (value == QLatin1String("fr"))
        return LanguageSetting::French;
    return LanguageSetting::Automatic;
}

} // namespace LanguageChoice
