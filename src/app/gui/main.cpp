// prentiva: the desktop application.
#include "core/appstate.h"
#include "core/messagesink.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/shell/platform/apptranslation.h"
#include "ui/shell/platform/fileassociation.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/platform/singleinstance.h"
#include "ui/shell/windows/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
const char *const kUsage = "usage: prentiva [--new-instance] [FILE.pva]\n"
                           "       prentiva --help | --version\n"
                           "Opens the loan document FILE.pva, or starts with no document.\n"
                           "The whole rest of the command line is taken as the one path, spaces included.\n"
                           "When Prentiva already runs on this display, the document opens in its window and\n"
                           "this start ends; --new-instance starts a program of its own all the same.\n";
}

int main(int argc, char **argv)
{
    // Answered before the application starts, so that they need no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Prentiva %s\n", qPrintable(programVersion()));
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A save beyond the file size limit fails with "File too large" and the document stays
    // open, instead of the signal ending the program with the work unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // The whole command-line text is the path of one document.
    QStringList arguments = app.arguments().mid(1);
    const bool newInstance = !arguments.isEmpty() && arguments.first() == QLatin1String("--new-instance");
    if (newInstance)
        arguments.removeFirst();
    const QString path = arguments.join(QLatin1Char(' '));

    // A program already running on this display takes the document; else this one listens.
    SingleInstance instance(SingleInstance::serverName());
    if (!newInstance) {
        const QStringList handed =
            path.isEmpty() ? QStringList() : QStringList{QDir::cleanPath(QDir::current().absoluteFilePath(path))};
        if (instance.handOver(handed))
            return 0;
    }
    instance.listen();

    // The document type is registered first, at every start; a failure never stops the start.
    FileAssociation::registerForCurrentUser();
    QCoreApplication::setOrganizationName(QStringLiteral("Prentiva"));
    // What a screen reader names the program by ("Prentiva", version 3.3.1); the settings keep
    // their own file name, whatever this says.
    QCoreApplication::setApplicationName(QStringLiteral("Prentiva"));
    QCoreApplication::setApplicationVersion(programVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("prentiva"));
    // The texts in the language chosen in Options, else in the user's; the formats of numbers,
    // currency and dates follow the locale whatever the language.
    const AppTranslation translation(
        LanguageChoice::choose(ShellSettings().readLanguage(), QLocale::system().uiLanguages()));

    AppState state;
    MainWindow window(state);
    instance.setBusy([] { return QApplication::activeModalWidget() || PrintPreviewWindow::openPreview(); });
    QObject::connect(&instance, &SingleInstance::filesHandedOver, &window, &MainWindow::openHandedOver);
    window.startUp(path);
    return app.exec();
}
