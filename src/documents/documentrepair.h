#pragma once
// What the reader does around the keys it reads: the records a file without them starts with,
// and, once the file is read, the repair of what the program cannot use and the notice that
// tells the user of it and of what the engine leaves out.
#include <QString>

class LoanDocument;
struct ColumnProperties;
struct PrintOptions;

namespace DocumentFile {

// What a file without (parts of) the column and print sections starts with: the new document's
// layout at the narrowest widths, the default print options. The two flags of the print options
// that are not part of the file are kept.
void startRecords(ColumnProperties &columns, PrintOptions &print);

// Once the keys are read and the loan values found valid: the change records are put in date
// order, the column layout and the print options right where the program cannot use them, and
// the notice to show is returned, empty when there is none. `readInPart`: the reader met an
// unknown key, stopped before the end, or missed an item of the loan. The notice then opens with
// the corruption message, as it does for a repair or a change record the engine stops at.
QString finishReading(LoanDocument &doc, ColumnProperties &columns, PrintOptions &print, bool readInPart);

} // namespace DocumentFile
