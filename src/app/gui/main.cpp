// prentiva: the desktop application.
#include "appstate.h"
#include "fileassociation.h"
#include "frmmain.h"
#include "messagesink.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
const char *const kUsage =
    "usage: prentiva [FILE.pva]\n"
    "       prentiva --help | --version\n"
    "Opens the loan document FILE.pva, or starts with no document.\n"
    "The whole rest of the command line is taken as the one path, spaces included.\n";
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
    // The document type is registered first, at every start; a failure never stops the start.
    FileAssociation::registerForCurrentUser();
    QCoreApplication::setOrganizationName(QStringLiteral("Prentiva"));
    QCoreApplication::setApplicationName(applicationTitle());
    QCoreApplication::setApplicationVersion(programVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("prentiva"));

    AppState state;
    frmMain window(state);
    // The whole command-line text is the path of one document.
    window.startUp(app.arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
