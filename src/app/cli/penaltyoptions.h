#pragma once
// The options `penalty` and `refinance` share to say how the prepayment penalty is computed:
// --variable, --comparison-rate PCT or --posted-then PCT --posted-now PCT, --no-privilege.
#include "app/cli/clicommon.h"
#include "penalty/penaltyquote.h"

namespace Cli {

// The option names, for parseCommandLine.
QStringList penaltyValueOptions();
QStringList penaltyFlags();
// True when any of them was given.
bool hasPenaltyOptions(const Options &options);

// The request from the options. Empty with the status to exit with: a value that is not a
// number (1, told), or a combination that does not say how (2: the caller prints its usage).
std::optional<int> readPenaltyOptions(const Options &options, PenaltyQuote::Request &out);

} // namespace Cli
