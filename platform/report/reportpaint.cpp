/*
 * Paints prepared pages, whose positions are in millimetres, onto a QPainter at a given dpi, and
 * measures text in mm for layout against one fixed 600 dpi measuring image. paintPage draws each
 * item by its kind. renderPage wraps it to make a preview image. paintPages loops copies and pages
 * on a paged device, starting a device page of the right size before each page after the first.
 * saveToPdf runs paintPages into a PDF writer held in memory and then writes the bytes whole.
 * placeRuns and the measuring functions all read font metrics from the same measuring image, so
 * their results do not depend on the screen.
 */
#include "platform/report/reportpaint.h"

#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportexport.h"

#include "database/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

// Resolution of the measuring image; every measure converts its pixels back to mm with this same
// value.
constexpr double kMeasureDpi = 600;

// Builds a 1x1 image once; QFontMetricsF reads only its resolution, not its size.
const QPaintDevice *measureDevice()
{
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // Dots per metre are dpi divided by 0.0254; for 600 dpi that is about 23622.
        i.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return i;
    }();
    return &img;
}

// There are 25.4 mm to the inch, so 10 mm at 600 dpi is 10 * 600 / 25.4, about 236.2 px.
double px(double mm, double dpi) { return mm * dpi / 25.4; }
double toMm(double pixels, double dpi) { return pixels * 25.4 / dpi; }

int alignFlags(const PageItem &it)
{
    int f = it.align == HAlign::Center ? Qt::AlignHCenter
          : it.align == HAlign::Right ? Qt::AlignRight
          : it.align == HAlign::Justify ? Qt::AlignJustify : Qt::AlignLeft;
    f |= it.valign == VAlign::Center ? Qt::AlignVCenter : it.valign == VAlign::Bottom ? Qt::AlignBottom : Qt::AlignTop;
    if (it.wrap)
        f |= Qt::TextWordWrap;
    return f;
}

QRectF toPx(const QRectF &r, double dpi)
{
    return QRectF(px(r.left(), dpi), px(r.top(), dpi), px(r.width(), dpi), px(r.height(), dpi));
}

} // namespace

QFont toQFont(const FontSpec &f)
{
    QFont q(f.family);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

QRectF textArea(const QRectF &cell)
{
    // The inset is capped at a quarter of the cell, so even a 2 mm wide cell keeps at least 1 mm
    // of width for text.
    const double dx = std::min(kTextInsetX, cell.width() / 4);
    const double dy = std::min(kTextInsetY, cell.height() / 4);
    return cell.adjusted(dx, dy, -dx, -dy);
}

double textHeight(const QString &text, const FontSpec &font, double width, bool wrap)
{
    const QFontMetricsF fm(toQFont(font), measureDevice());
    // The box is `width` mm wide and 1e7 px tall, so only the width limits the layout; the height
    // it needs is converted back to mm.
    const QRectF r = fm.boundingRect(QRectF(0, 0, px(width, kMeasureDpi), 1e7),
                                     wrap ? int(Qt::TextWordWrap) : 0, text);
    return toMm(r.height(), kMeasureDpi);
}

double textWidth(const QString &text, const FontSpec &font)
{
    const QFontMetricsF fm(toQFont(font), measureDevice());
    return toMm(fm.horizontalAdvance(text), kMeasureDpi);
}

// Works in two passes. The first measures each run's width and the largest ascent and descent over
// all runs. The second sets one shared base line from the alignment and lays the runs out left to
// right.
QList<RunPlacement> placeRuns(const PageItem &item)
{
    QList<RunPlacement> out;
    double total = 0, ascent = 0, descent = 0;
    for (const TextRun &r : item.runs) {
        const QFontMetricsF fm(toQFont(r.font), measureDevice());
        RunPlacement p;
        p.width = toMm(fm.horizontalAdvance(r.text), kMeasureDpi);
        ascent = std::max(ascent, toMm(fm.ascent(), kMeasureDpi));
        descent = std::max(descent, toMm(fm.descent(), kMeasureDpi));
        total += p.width;
        out << p;
    }
    const QRectF rc = textArea(item.rect);
    // Alignment applies to the total width of all runs; Justify is placed as Left here.
    double x = item.align == HAlign::Center ? rc.left() + (rc.width() - total) / 2
             : item.align == HAlign::Right ? rc.right() - total : rc.left();
    // For centre, the base line sits at top + (height + ascent - descent) / 2. With an area 10 mm
    // high, ascent 3 and descent 1, that is 6 mm below the top.
    const double base = item.valign == VAlign::Center ? rc.top() + (rc.height() + ascent - descent) / 2
                      : item.valign == VAlign::Bottom ? rc.bottom() - descent : rc.top() + ascent;
    for (int i = 0; i < out.size(); ++i) {
        out[i].x = x;
        // Rise is in points and 72 points make an inch, so a rise of 3 pt lifts the run about 1.06
        // mm.
        out[i].baseline = base - item.runs[i].rise * 25.4 / 72.0;
        x += out[i].width;
    }
    return out;
}

void paintPage(QPainter &p, const Page &page, double dpi)
{
    for (const PageItem &it : page.items) {
        const QRectF r = toPx(it.rect, dpi);
        switch (it.kind) {
        case PageItem::Text: {
            if (it.fill.isValid())
                p.fillRect(r, it.fill);
            // A single run goes through Qt's text layout with the item's flags, so it wraps and
            // aligns. Several runs are drawn at the points placeRuns gives and do not wrap.
            if (it.runs.size() == 1) {
                if (!it.runs[0].text.isEmpty()) {
                    p.setFont(toQFont(it.runs[0].font));
                    p.setPen(it.color);
                    p.drawText(toPx(textArea(it.rect), dpi), alignFlags(it), it.runs[0].text);
                }
            } else if (!it.runs.isEmpty()) {
                p.setPen(it.color);
                const auto places = placeRuns(it);
                for (int i = 0; i < it.runs.size(); ++i) {
                    p.setFont(toQFont(it.runs[i].font));
                    p.drawText(QPointF(px(places[i].x, dpi), px(places[i].baseline, dpi)), it.runs[i].text);
                }
            }
            if (it.frame.any()) {
                // The frame is always drawn black, whatever the item's colour.
                p.setPen(QPen(Qt::black, px(it.frame.width, dpi)));
                if (it.frame.left) p.drawLine(r.topLeft(), r.bottomLeft());
                if (it.frame.right) p.drawLine(r.topRight(), r.bottomRight());
                if (it.frame.top) p.drawLine(r.topLeft(), r.topRight());
                if (it.frame.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
            }
            break;
        }
        case PageItem::Line:
            p.setPen(QPen(it.color, px(it.lineWidth, dpi)));
            p.drawLine(QPointF(px(it.rect.left(), dpi), px(it.rect.top(), dpi)),
                       QPointF(px(it.rect.right(), dpi), px(it.rect.bottom(), dpi)));
            break;
        case PageItem::Rect:
            if (it.fill.isValid())
                p.fillRect(r, it.fill);
            // The brush is cleared so that drawRect outlines only, over the fill done just before.
            if (it.lineWidth > 0) {
                p.setPen(QPen(it.color, px(it.lineWidth, dpi)));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        case PageItem::Picture:
            if (!it.image.isNull()) {
                QRectF target = r;
                // The image is fitted inside the box and centred. A 200x100 image in a 100x100 box
                // becomes 100x50, starting 25 down from the top.
                if (it.keepRatio) {
                    QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    target = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                                    s.width(), s.height());
                }
                p.drawImage(target, it.image);
            }
            break;
        }
    }
}

QImage renderPage(const Page &page, double dpi)
{
    // The image size is the page in pixels, at least 1x1. Setting the dots per metre makes
    // point-sized fonts scale to this dpi.
    QImage img(qMax(1, qRound(px(page.size.width(), dpi))), qMax(1, qRound(px(page.size.height(), dpi))),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, page, dpi);
    return img;
}

void paintPages(QPagedPaintDevice &dev, QPainter &p, const PreparedReport &rep, double dpi, int copies)
{
    // The first page uses the page the caller already began. Only later pages set their own size
    // and call newPage, so page sizes can differ. Copies repeat the whole report in order.
    bool first = true;
    for (int c = 0; c < copies; ++c) {
        for (const Page &page : rep.pages) {
            if (!first) {
                dev.setPageSize(QPageSize(page.size, QPageSize::Millimeter));
                dev.newPage();
            }
            first = false;
            paintPage(p, page, dpi);
        }
    }
}


void Report::saveToPdf(const QString &path) const
{
    // Painted into memory, where no write can fail half way, and then written whole: a
    // full disk or a file-size limit refuses the save, named, and an earlier file stays.
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        QPdfWriter w(&out);
        w.setResolution(600);
        w.setTitle(spec_.title);
        w.setCreator(QStringLiteral("tarvelo"));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        // An empty report takes the template's page size, so the PDF still has a defined first
        // page.
        const QSizeF first = pages_.isEmpty() ? spec_.pageSize() : pages_.pages.first().size;
        w.setPageSize(QPageSize(first, QPageSize::Millimeter));
        QPainter p;
        if (!p.begin(&w))
            throw ReportError(fileNotWrittenText(path, QStringLiteral("PDF tidak dapat dibuat")));
        // The writer's own resolution is passed, so millimetres map to its pixels.
        paintPages(w, p, pages_, w.resolution(), 1);
        if (!p.end())
            throw ReportError(fileNotWrittenText(path, QStringLiteral("PDF tidak dapat dibuat")));
    }
    writeFileWhole(path, bytes);
}

QString Report::documentName() const
{
    // Without a title, the template file name is used without its last suffix.
    return spec_.title.isEmpty() ? QFileInfo(path_).completeBaseName() : spec_.title;
}

QSizeF Report::firstPageSize() const
{
    return pages_.isEmpty() ? spec_.pageSize() : pages_.pages.first().size;
}

} // namespace report
