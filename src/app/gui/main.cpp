// prentiva: the desktop application.
#include "appstate.h"
#include "fileassociation.h"
#include "frmmain.h"
#include "messagesink.h"

#include <QApplication>

#include <csignal>

int main(int argc, char **argv)
{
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
