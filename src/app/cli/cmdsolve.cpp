#include "clicommon.h"

int Cli::runSolve(const QStringList &) { return usage(QStringLiteral("prentiva-cli solve [options]")); }
int Cli::runNew(const QStringList &) { return usage(QStringLiteral("prentiva-cli new [options] -o FILE.pva")); }
