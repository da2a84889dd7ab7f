#include "printing/pdfexport.h"

#include "core/safesave.h"
#include "printing/pagesurface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

bool PdfExport::write(const PageSurface &surface, const QString &path, QString *reason, const QString &title)
{
    // Drawn in memory first (the drawing records of 2000 pages make about 10 MB), then written
    // the way every file is: a failed drawing leaves nothing, a failed write the earlier file.
    QByteArray bytes;
    bool drawn = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Prentiva"));
        if (!title.isEmpty())
            writer.setTitle(title);
        drawn = surface.printPages(writer, 1, surface.pageCount());
    } // the writer finishes the file when it goes
    if (!drawn) {
        if (reason)
            *reason = QCoreApplication::translate("PdfExport", "the pages could not be drawn");
        return false;
    }
    return SafeSave::write(path, bytes, reason);
}
