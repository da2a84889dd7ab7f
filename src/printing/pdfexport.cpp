#include "pdfexport.h"

#include "pagesurface.h"

#include <QPdfWriter>
#include <QSaveFile>

bool PdfExport::write(const PageSurface &surface, const QString &path, QString *reason, const QString &title)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Prentiva"));
        if (!title.isEmpty())
            writer.setTitle(title);
        drawn = surface.PrintPages(writer, 1, surface.PageCount());
    } // the writer finishes the file when it goes
    if (!drawn) {
        file.cancelWriting();
        if (reason)
            *reason = QStringLiteral("the pages could not be drawn");
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}
