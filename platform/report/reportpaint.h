#pragma once
// Painting of prepared pages on any paint device: PDF writer, printer, preview image.

#include "platform/report/reportmodel.h"

#include <QFont>

class QPagedPaintDevice;
class QPainter;

namespace report {

QFont toQFont(const FontSpec &f);
// Height in mm that the text needs when wrapped to `width` mm.
double textHeight(const QString &text, const FontSpec &font, double width, bool wrap);
// Width in mm of one line of text.
double textWidth(const QString &text, const FontSpec &font);
// Paints one page with its top-left corner at the painter's origin; `dpi` is the device's
// resolution (pixels per inch), so item positions in mm map to pixels.
void paintPage(QPainter &p, const Page &page, double dpi);
// The page as an image (preview), at `dpi`.
QImage renderPage(const Page &page, double dpi);
// Every page, `copies` times over, on a paged device (PDF writer, printer) that the
// painter has begun; each page after the first starts a new device page of its size.
void paintPages(QPagedPaintDevice &dev, QPainter &p, const PreparedReport &rep, double dpi, int copies);

} // namespace report
