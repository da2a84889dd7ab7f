#include "clicommon.h"

int Cli::runResave(const QStringList &) { return usage(QStringLiteral("prentiva-cli resave IN.pva OUT.pva")); }
