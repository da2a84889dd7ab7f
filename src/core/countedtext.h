#pragma once
// A count with its word ("1 Year", "2 Years") in the language of the installed translation, with
// that language's plural forms; without a translation (the command-line tool, the tests) the
// English source's two forms, so that its output stays what scripts read. The source names the
// plural with "(s)" after the word ("%n Year(s)") and is marked for lupdate at the call with
// QT_TRANSLATE_N_NOOP(context, source).
#include <QString>

QString countedText(const char *context, const char *source, int n);
