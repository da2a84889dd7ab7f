// resave: reads a document as the GUI opens it and writes it back, as Save does.
#include "clicommon.h"

#include "documentfile.h"

int Cli::runResave(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli resave IN.pva OUT.pva");
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--")) || args[1].startsWith(QLatin1String("--")))
        return usage(line);
    DisplayFormat format;
    Loaded loaded;
    if (!load(args[0], format, loaded))
        return kRefused;
    QString reason;
    if (!DocumentFile::write(args[1], *loaded.doc, loaded.columns, loaded.print, &reason)) {
        printError(QStringLiteral("File '%1' cannot be saved: %2.").arg(args[1], reason));
        return kRefused;
    }
    return kOk;
}
