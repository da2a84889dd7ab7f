// Fuzzes the .pva reader as the program uses it: the input becomes a file, the file is read,
// and an accepted document is computed and every schedule cell turned into its text.
#include "columnproperties.h"
#include "displayformat.h"
#include "documentfile.h"
#include "loandocument.h"
#include "printoptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.pva"));
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    LoanDocument doc(&format);
    ColumnProperties columns;
    PrintOptions print;
    const DocumentFile::ReadResult result = DocumentFile::read(path, doc, columns, print);
    if (!result.ok())
        return 0;
    if (!columns.positionsValid())
        std::abort(); // the reader promises a layout the grid can show
    doc.Calculate();
    const Schedule &s = doc.gridMain0;
    qsizetype total = 0;
    for (int r = 0; r < s.rowCount(); ++r)
        for (int c = 0; c < Schedule::kColumns; ++c)
            total += s.cellText(r, c, format).size();
    if (total < 0)
        std::abort();

    // What was read is written, and reads back to the very same bytes.
    static const QString again = dir.filePath(QStringLiteral("again.pva"));
    QString error;
    if (!DocumentFile::write(again, doc, columns, print, &error))
        std::abort();
    LoanDocument doc2(&format);
    ColumnProperties columns2;
    PrintOptions print2;
    const DocumentFile::ReadResult second = DocumentFile::read(again, doc2, columns2, print2);
    if (!second.ok() || !second.message.isEmpty())
        std::abort();
    if (DocumentFile::serialize(doc2, columns2, print2) != DocumentFile::serialize(doc, columns, print))
        std::abort();
    return 0;
}
