#pragma once
// What every suite over the main window starts from: the settings store in a temporary folder,
// the fakes of its seams, a fresh application state and a main window started over them with no
// document; at the end the window is deleted and no top-level window may be left. A suite
// derives from it and calls these from its initTestCase(), init() and cleanup().
#include "fakes.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

template <typename Files = FakeFiles>
class ShellFixture
{
protected:
    // The locale of the display format: the user's (so a run under fr_CA shows French numbers),
    // or a U.S. user's for the suites that compare texts.
    enum class Texts
    {
        UserLocale,
        UnitedStates
    };

    // Before anything opens the settings store.
    void useTemporarySettings()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    // An empty store and clipboard, fresh fakes and state, and the main window started.
    void startMain(Texts texts = Texts::UserLocale)
    {
        openSettingsStore()->clear();
        QGuiApplication::clipboard()->clear();
        m_messages = FakeMessages();
        m_dialogs = Files();
        m_wizard = FakeWizard();
        m_state = std::make_unique<AppState>();
        if (texts == Texts::UnitedStates)
            m_state->format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_main = startMainWindow(*m_state, m_messages, m_dialogs, m_wizard);
    }

    // The documents as windows rather than tabs, for the suites about arranging windows.
    void showWindows()
    {
        QAction *tabs = m_main->actions().tabsAction;
        if (tabs->isChecked())
            tabs->trigger();
    }

    // The main window deleted, unasked, and nothing left on the screen.
    void stopMain()
    {
        closeMainWindow(m_main);
        const QWidgetList leaked = QApplication::topLevelWidgets();
        QVERIFY2(leaked.isEmpty(),
                 qPrintable(QStringLiteral("%1 top-level window(s) left, first %2")
                                .arg(leaked.size())
                                .arg(leaked.isEmpty() ? QString() : leaked.first()->objectName())));
    }

    QTemporaryDir m_config; // the settings store's folder
    QTemporaryDir m_files; // the documents a suite writes
    std::unique_ptr<AppState> m_state;
    FakeMessages m_messages;
    Files m_dialogs;
    FakeWizard m_wizard;
    MainWindow *m_main = nullptr;
};
