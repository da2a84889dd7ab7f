/*
 * Installs the French texts on the application for this object's lifetime and takes them off
 * again; g_current, shared by all instances, follows the program's own translation alone.
 */
#include "ui/shell/platform/apptranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
Language g_current = Language::English;

// installTranslator takes no ownership, so the caller must keep the returned pointer for as long
// as the texts are in use. Null when loading or installing fails.
std::unique_ptr<QTranslator> load(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
} // namespace

AppTranslation::AppTranslation(Language language)
{
    if (language != Language::French)
        return;
    m_program = load(QStringLiteral("prentiva_fr_CA"), QStringLiteral(":/translations"));
    // Qt has one French for every French locale.
    m_qt = load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_program)
        g_current = Language::French;
}

AppTranslation::~AppTranslation()
{
    if (m_program)
        g_current = Language::English;
    for (QTranslator *translator : {m_qt.get(), m_program.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
}

Language AppTranslation::current() { return g_current; }
