#include "documentfile.h"

// Placeholder until the reader and writer land.
namespace DocumentFile {
ReadResult read(const QString &path, LoanDocument &, ColumnProperties &, PrintOptions &)
{
    return {ReadResult::Status::WrongFormat,
            QStringLiteral("File '%1' cannot be opened, because it is in the wrong format or is corrupted.").arg(path)};
}
QByteArray serialize(const LoanDocument &, const ColumnProperties &, const PrintOptions &) { return {}; }
bool write(const QString &, const LoanDocument &, const ColumnProperties &, const PrintOptions &, QString *error)
{
    if (error)
        *error = QStringLiteral("not implemented");
    return false;
}
} // namespace DocumentFile
