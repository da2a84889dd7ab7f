#pragma once
// What the reader does around the keys it reads: the records a file without them starts with,
// the page setup's limits on each print option it reads, and, once the file is read, the repair
// of what the program cannot use and the notice that tells the user of it and of what the engine
// leaves out.
#include <QString>

class LoanDocument;
struct ColumnProperties;
struct PrintOptions;

namespace DocumentFile {

struct PrintKey;

// What a file without (parts of) the column and print sections starts with: the new document's
// layout at the narrowest widths, the default print options. The two flags of the print options
// that are not part of the file are kept.
void startRecords(ColumnProperties &columns, PrintOptions &print);

// The page setup's limits on a number of the print options as the file gives it: the nearest
// value the dialog can give (a check box of 5 is on, a scaling of 5 % is 10 %), and for a margin
// or an edge that is no number its default. `outside`: the number was not one the dialog gives.
// The orientation has no limits: any number but 0 is portrait.
qint16 withinPrintLimits(const PrintKey &key, qint16 number, bool &outside);
float withinPrintLimits(const PrintKey &key, float inches, bool &outside);

// Once the keys are read and the loan values found valid: the change records are put in date
// order, the column layout right where the program cannot use it, and the notice to show is
// returned, empty when there is none. `readInPart`: the reader met an unknown key, stopped before
// the end, or missed an item of the loan; `printOutside`: a print option kept a number outside
// the page setup's limits (see withinPrintLimits). The notice then opens with the corruption
// message, as it does for a repair or a change record the engine stops at.
QString finishReading(LoanDocument &doc, ColumnProperties &columns, bool readInPart, bool printOutside);

} // namespace DocumentFile
