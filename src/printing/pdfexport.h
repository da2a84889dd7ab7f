#pragma once
// Writes the pages of a page surface to a PDF file through a temporary file in the same folder:
// the file at `path` is replaced only once the new one is complete, and a failed export leaves
// nothing behind.
#include <QString>

class PageSurface;

namespace PdfExport {

// False with the reason (the system's, or "the pages could not be drawn") in `reason`.
bool write(const PageSurface &surface, const QString &path, QString *reason = nullptr, const QString &title = {});

} // namespace PdfExport
