#pragma once
// Plain data of the engine: a template (page, bands, objects) as loaded from a .frf file,
// and the prepared report (pages of positioned items) that preview, printer, PDF and
// exports all read. Units are millimetres; font sizes and the rise of a run are points.

#include "platform/report/reportexpr.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace report {

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec &) const = default;
};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

// Frame sides of a text object: any of "l", "t", "r", "b"; "all" for all four.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 0.2; // mm
    bool any() const { return left || top || right || bottom; }
};

// A run of a rich memo: its own font and a baseline raised by `rise` points.
struct RunSpec {
    TextTemplate text;
    FontSpec font;
    double rise = 0;
};

struct ObjectSpec {
    enum Kind { Text, Rich, Line, Rect, Picture } kind = Text;
    QString name;
    QString origin;            // "file:line:column" for errors at render time
    QRectF rect;               // x, y, w, h within the band (w/h < 0: to the band's edge)
    FontSpec font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    Frame frame;
    bool wrap = true;
    bool stretch = false;      // grows the band to fit wrapped text
    bool hideZero = false;
    QString format;            // display format
    TextTemplate text;
    QList<RunSpec> runs;       // Rich
    double lineWidth = 0.2;    // Line, Rect
    QColor fill;               // Rect, Text background
    QColor color = Qt::black;
    QString file;              // Picture: an image file, relative to the template
    QString field;             // Picture: a binary field
    QImage image;              // Picture: loaded from `file`
    bool keepRatio = true;
};

struct BandSpec {
    enum Kind { Title, PageHeader, PageFooter, Overlay, GroupHeader, GroupFooter,
                Master, Detail, DetailHeader, DetailFooter, Summary } kind = Master;
    QString origin;
    double height = 5;
    QString dataset;           // Master, Detail: a dataset name given to setDataset
    QString linkDetail, linkMaster; // Detail: link="detail_field=master_field"
    std::shared_ptr<Expr> condition; // GroupHeader/Footer: the group key
    QString conditionText;
    bool newPage = false;      // GroupHeader: start each group on a new page
    bool printIfEmpty = true;  // Detail: the detail header/footer when a master has no rows
    QList<ObjectSpec> objects;
};

// The page of a template: the paper in mm as it stands upright, its orientation and the
// margins in mm.
struct PageSetup {
    QSizeF paper = QSizeF(210, 297);
    bool landscape = false;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);
    bool operator==(const PageSetup &) const = default;
};

// The papers a template can name and the page setup offers, upright, in mm. "Folio" is
// the same paper as F4.
struct PaperName {
    const char *name;
    QSizeF size;
};
const QList<PaperName> &knownPapers();

struct TemplateSpec {
    QString file;
    QString title;
    PageSetup page;
    FontSpec font;
    QList<BandSpec> bands;
    QSizeF pageSize() const { return page.landscape ? page.paper.transposed() : page.paper; }
};

// Loads a template; throws ReportError "file:line:column: what" on any fault.
TemplateSpec loadTemplate(const QString &path);
TemplateSpec parseTemplate(const QByteArray &xml, const QString &fileName, const QString &baseDir);

// ----- prepared pages ----------------------------------------------------------------

struct TextRun {
    QString text;
    FontSpec font;
    double rise = 0; // points above the base line
};

struct PageItem {
    enum Kind { Text, Line, Rect, Picture } kind = Text;
    QString name;        // the template object's name, for lookups and editing
    QRectF rect;         // on the page, mm (Line: from topLeft to bottomRight)
    QList<TextRun> runs; // Text: one run, or the runs of a rich memo
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;
    Frame frame;
    double lineWidth = 0.2;
    QColor fill;
    QColor color = Qt::black;
    QImage image;
    bool keepRatio = true;
    QString text() const;
};

struct Page {
    QSizeF size = QSizeF(210, 297);
    QList<PageItem> items;
};

// Where one run of a text item stands: its left edge and its base line, in mm.
struct RunPlacement {
    double x = 0;
    double baseline = 0;
    double width = 0;
};

// Line-by-line placement of the runs of a one-line text item (rich memos), as the painter
// draws them: runs follow each other, a raised run sits `rise` points above the base line.
QList<RunPlacement> placeRuns(const PageItem &item);

class PreparedReport {
public:
    QList<Page> pages;
    int pageCount() const { return int(pages.size()); }
    bool isEmpty() const { return pages.isEmpty(); }

    // Editing in the preview.
    void setItemText(int page, int item, const QString &text);
    void insertBlankPage(int at, QSizeF size = QSizeF());
    void removePage(int at);

    // Finds text (case-insensitive) after the given position; false when none.
    struct Hit { int page; int item; };
    // after = {-1, -1} searches from the start.
    Hit find(const QString &text, Hit after = {-1, -1}) const;
    // All text of one page, items in reading order, one line per row.
    QString pageText(int page) const;
};

} // namespace report
