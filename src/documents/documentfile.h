#pragma once
// The .pva document file: writer and key-driven reader. Windows-1252 text, CR LF line ends.
// The reader treats every file as hostile: bounded counts and lengths, and the loan values are
// checked before anything is computed from them.
#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include "core/loanlimits.h"

class LoanDocument;
struct FileStamp;
struct ColumnProperties;
struct PrintOptions;

namespace DocumentFile {

struct ReadResult
{
    enum class Status
    {
        Ok, // read; `message` may hold the corruption notice, shown once
        Missing, // "File '<path>' does not exist."
        WrongFormat, // "File '<path>' cannot be opened, because it is in the wrong format or is corrupted."
        Invalid, // a value the program cannot compute with; `message` names the file and the field
        Unreadable, // the file exists but the system refused to open it; `message` gives its reason
    } status = Status::Ok;
    QString message; // the text of the message box, empty when none is to be shown
    bool ok() const { return status == Status::Ok; }
};

inline QString corruptionMessage()
{
    return QCoreApplication::translate("DocumentFile", "Corruption was detected while reading this file");
}

// Bounds the reader holds every file to. A file beyond them is read up to that point and opens
// with the corruption notice.
constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;
constexpr int kMaxTextLength = LoanLimits::kMaxTextLength; // title, comments, one line or item, in characters
constexpr int kMaxTableRecords = 32766; // records of one change table

// Reads the file into a fresh document and its slot's records. On any status but Ok the
// document is not to be computed or shown.
ReadResult read(const QString &path, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print);
// What read does with the file once it is open, on bytes in memory (the fuzz target's input):
// the same bounds, document and message. `path` names the file in the messages.
ReadResult parse(QByteArrayView bytes, const QString &path, LoanDocument &doc, ColumnProperties &columns,
                 PrintOptions &print);

// The exact bytes of the file for this document.
QByteArray serialize(const LoanDocument &doc, const ColumnProperties &columns, const PrintOptions &print);

// Writes through QSaveFile: an existing file is replaced only once the new one is complete.
// On failure returns false and sets `error` to the system's reason; on success `written`
// receives the stamp of the file written. (The reader keeps the stamp of the file it read in
// `doc.diskStamp`.)
bool write(const QString &path, const LoanDocument &doc, const ColumnProperties &columns, const PrintOptions &print,
           QString *error = nullptr, FileStamp *written = nullptr);

} // namespace DocumentFile
