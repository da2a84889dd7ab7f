// resave: reads a document as the GUI opens it and writes it back, as Save does.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "documents/documentfile.h"

int Cli::runResave(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli resave [--] IN.pva OUT.pva");
    Options options;
    if (const auto status = parseCommandLine(args, {}, {}, line, 2, options))
        return *status;
    const QString &in = options.rest[0], &out = options.rest[1];
    DisplayFormat format;
    Loaded loaded;
    if (!load(in, format, loaded))
        return kRefused; // a damaged file is never written over with what could be read of it
    QString reason;
    if (!DocumentFile::write(out, *loaded.doc, loaded.columns, loaded.print, &reason)) {
        printError(QStringLiteral("File '%1' cannot be saved: %2.").arg(out, reason));
        return kRefused;
    }
    Json::fact(QStringLiteral("output"), out);
    return kOk;
}
