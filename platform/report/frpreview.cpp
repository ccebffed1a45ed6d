/*
 * Shows one prepared page at a time, rendered to a pixmap on a label inside a scroll area. The
 * toolbar, the context menu and the keys drive navigation, zoom, find, print, page setup, export
 * and hand edits. Its state is the report pointer, the current page index, the zoom mode and
 * factor, and the last find hit. Each change ends in refresh, which clamps the page, takes a
 * resolution from dpi, renders the page, highlights the hit and updates the status line. Fitted
 * zooms are recomputed when the widget or its viewport is resized. Edits change the report's
 * prepared pages directly.
 */
#include "platform/report/frpreview.h"

#include "platform/report/frpagesetup.h"
#include "platform/report/frreport.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportpaint.h"

#include "database/dialogs.h"
#include "platform/sysinfo.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using report::ExportFormat;

TfrPreview::TfrPreview(QWidget *parent, bool withToolbar) : QWidget(parent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("PreviewToolbar"));
    // Gives each toolbar action an object name and returns it, so the page-setup action can be
    // kept and shown later.
    auto add = [&](const QString &name, const QString &text, auto slot) {
        QAction *a = toolbar_->addAction(text, this, slot);
        a->setObjectName(name);
        return a;
    };
    add(QStringLiteral("actZoomPage"), QStringLiteral("Zoom halaman"), [this] { zoomWholePage(); });
    add(QStringLiteral("actZoom100"), QStringLiteral("100%"), [this] { setZoom(1.0); });
    add(QStringLiteral("actZoomWidth"), QStringLiteral("Lebar halaman"), [this] { zoomPageWidth(); });
    toolbar_->addSeparator();
    add(QStringLiteral("actFirst"), QStringLiteral("|<"), [this] { firstPage(); });
    add(QStringLiteral("actPrior"), QStringLiteral("<"), [this] { priorPage(); });
    add(QStringLiteral("actNext"), QStringLiteral(">"), [this] { nextPage(); });
    add(QStringLiteral("actLast"), QStringLiteral(">|"), [this] { lastPage(); });
    toolbar_->addSeparator();
    add(QStringLiteral("actFind"), QStringLiteral("Cari"), [this] {
        if (auto t = dialogs().input(QStringLiteral("Cari"), QStringLiteral("Teks yang dicari"), findText_))
            find(*t);
    });
    add(QStringLiteral("actPrint"), QStringLiteral("Cetak"), [this] { print(); });
    pageSetup_ = add(QStringLiteral("actPageSetup"), QStringLiteral("Atur halaman"), [this] { pageSetup(); });
    pageSetup_->setVisible(false);
    auto *exportMenu = new QMenu(this);
    const std::pair<const char *, ExportFormat> formats[] = {
        {"PDF", ExportFormat::Pdf}, {"Excel (.xlsx)", ExportFormat::Xlsx}, {"Excel 97 (.xls)", ExportFormat::Xls},
        {"CSV", ExportFormat::Csv}, {"HTML", ExportFormat::Html}, {"RTF", ExportFormat::Rtf}};
    for (const auto &[label, fmt] : formats) {
        // Copied into a plain variable because a structured binding cannot be captured by a lambda
        // in C++17.
        const ExportFormat f = fmt;
        exportMenu->addAction(QString::fromLatin1(label), this, [this, f] { exportAs(f); });
    }
    QAction *exp = toolbar_->addAction(QStringLiteral("Ekspor"));
    exp->setObjectName(QStringLiteral("actExport"));
    exp->setMenu(exportMenu);
    // A plain click opens the formats; the button does nothing else.
    if (auto *button = qobject_cast<QToolButton *>(toolbar_->widgetForAction(exp)))
        button->setPopupMode(QToolButton::InstantPopup);
    toolbar_->addSeparator();
    add(QStringLiteral("actClose"), QStringLiteral("Tutup"), [this] { Q_EMIT closeRequested(); });
    lay->addWidget(toolbar_);
    toolbar_->setVisible(withToolbar);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget below gives the scroll area ownership.
    canvas_ = new QLabel;
    canvas_->setObjectName(QStringLiteral("PreviewPage"));
    canvas_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas_, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { contextMenu(p); });
    scroll_->setWidget(canvas_);
    // The label keeps the rendered image's size, so scroll bars appear when the page is larger
    // than the viewport.
    scroll_->setWidgetResizable(false);
    lay->addWidget(scroll_, 1);
    status_ = new QLabel(this);
    lay->addWidget(status_);
    setFocusPolicy(Qt::StrongFocus);
    // Key presses on the page and resizes of the viewport are routed through eventFilter.
    canvas_->installEventFilter(this);
    scroll_->viewport()->installEventFilter(this);
}

void TfrPreview::setReport(TfrReport *report)
{
    report_ = report;
    // A new report starts on its first page, and the old hit is dropped because its indices
    // referred to the old pages.
    page_ = 0;
    hit_ = {-1, -1};
    refresh();
}

void TfrPreview::setToolbarVisible(bool on) { toolbar_->setVisible(on); }

int TfrPreview::pageCount() const { return report_ ? report_->prepared().pageCount() : 0; }

void TfrPreview::setCurrentPage(int page)
{
    // Clamps to 0..count-1, which gives 0 when there are no pages. It re-renders the same page
    // only when nothing is shown yet, and in that case it emits no pageChanged.
    const int p = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (p == page_ && !canvas_->pixmap().isNull())
        return;
    page_ = p;
    refresh();
    Q_EMIT pageChanged(page_);
}

void TfrPreview::zoomWholePage() { mode_ = ZoomMode::WholePage; refresh(); }
void TfrPreview::zoomPageWidth() { mode_ = ZoomMode::PageWidth; refresh(); }
void TfrPreview::setZoom(double factor)
{
    mode_ = ZoomMode::Fixed;
    zoom_ = std::clamp(factor, 0.1, 8.0);
    refresh();
}

// Gives the resolution at which pages, measured in mm, are rendered, where pixels = mm * dpi /
// 25.4. For example, with 800 px of room (viewport minus 16) and a 200 mm page, page-width mode
// gives 800 * 25.4 / 200 = 101.6 dpi. Whole-page mode takes the smaller of the width and height
// fits, and neither fitted mode goes below 10.
double TfrPreview::dpi() const
{
    const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    if (!report_ || report_->prepared().isEmpty())
        return screenDpi * zoom_;
    const QSizeF size = report_->prepared().pages[page_].size;
    const QSize room = scroll_->viewport()->size() - QSize(16, 16);
    if (mode_ == ZoomMode::PageWidth)
        return std::max(10.0, room.width() * 25.4 / size.width());
    if (mode_ == ZoomMode::WholePage)
        return std::max(10.0, std::min(room.width() * 25.4 / size.width(), room.height() * 25.4 / size.height()));
    return screenDpi * zoom_;
}

void TfrPreview::refresh()
{
    if (!report_ || report_->prepared().isEmpty()) {
        canvas_->setPixmap(QPixmap());
        canvas_->resize(1, 1);
        status_->setText(QString());
        return;
    }
    page_ = std::clamp(page_, 0, pageCount() - 1);
    const double d = dpi();
    if (mode_ != ZoomMode::Fixed)
        zoom_ = d / (logicalDpiX() > 0 ? logicalDpiX() : 96);
    QImage img = report::renderPage(report_->prepared().pages[page_], d);
    if (hit_.page == page_ && hit_.item >= 0) {
        QPainter p(&img);
        const QRectF r = report_->prepared().pages[page_].items[hit_.item].rect;
        // k converts mm to pixels; the hit item's rectangle is washed in translucent yellow.
        const double k = d / 25.4;
        p.fillRect(QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k), QColor(255, 255, 0, 90));
    }
    canvas_->setPixmap(QPixmap::fromImage(img));
    canvas_->resize(img.size());
    status_->setText(QStringLiteral("Halaman %1 dari %2").arg(page_ + 1).arg(pageCount()));
}

bool TfrPreview::find(const QString &text)
{
    if (!report_ || text.isEmpty())
        return false;
    // A new text searches from the start, while the same text continues after the last hit.
    if (text != findText_)
        hit_ = {-1, -1};
    findText_ = text;
    const auto h = report_->prepared().find(text, hit_);
    if (h.page < 0) {
        dialogs().message(QStringLiteral("Teks \"%1\" tidak ditemukan").arg(text), QStringLiteral("Cari"), MessageIcon::Information);
        // Cleared so that searching the same text again starts over, and refresh drops the old
        // highlight.
        hit_ = {-1, -1};
        refresh();
        return false;
    }
    hit_ = h;
    page_ = h.page;
    refresh();
    Q_EMIT pageChanged(page_);
    return true;
}

void TfrPreview::editItem(int page, int item, const QString &text)
{
    // Changes only the prepared page's item text in place; preparing the report again would
    // replace it.
    report_->prepared().setItemText(page, item, text);
    refresh();
}

void TfrPreview::addPage()
{
    if (!report_)
        return;
    // With no pages, the blank page goes at 0, otherwise after the current one, which then becomes
    // current; page 2 of 5 inserts at 3 and moves to 3.
    report_->prepared().insertBlankPage(pageCount() ? page_ + 1 : 0);
    page_ = std::min(page_ + 1, pageCount() - 1);
    refresh();
}

void TfrPreview::removePage()
{
    if (!report_ || pageCount() == 0)
        return;
    // page_ may now be past the end; refresh clamps it. The hit is dropped because its item may
    // have been on the removed page.
    report_->prepared().removePage(page_);
    hit_ = {-1, -1};
    refresh();
}

int TfrPreview::itemAt(const QPoint &pos) const
{
    if (!report_ || report_->prepared().isEmpty())
        return -1;
    // Reverses refresh's scale, turning pixels into mm. The search runs from the last item so
    // that, among overlapping text items, the later one wins.
    const double k = 25.4 / dpi();
    const QPointF mm(pos.x() * k, pos.y() * k);
    const auto &items = report_->prepared().pages[page_].items;
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items[i].kind == report::PageItem::Text && items[i].rect.contains(mm))
            return i;
    return -1;
}

void TfrPreview::contextMenu(const QPoint &pos)
{
    if (!report_)
        return;
    QMenu menu(this);
    const int item = itemAt(pos);
    QAction *edit = menu.addAction(QStringLiteral("Edit page..."));
    // Edit is enabled only over a text item, so item is valid whenever chosen == edit below.
    edit->setEnabled(item >= 0);
    QAction *add = menu.addAction(QStringLiteral("Add page"));
    QAction *remove = menu.addAction(QStringLiteral("Remove page"));
    remove->setEnabled(pageCount() > 0);
    QAction *chosen = menu.exec(canvas_->mapToGlobal(pos));
    if (chosen == edit) {
        const QString now = report_->prepared().pages[page_].items[item].text();
        if (auto t = dialogs().input(QStringLiteral("Edit page"), QStringLiteral("Teks"), now))
            editItem(page_, item, *t);
    } else if (chosen == add) {
        addPage();
    } else if (chosen == remove) {
        removePage();
    }
}

void TfrPreview::print()
{
    if (!report_)
        return;
    try {
        // Prints one copy, showing the print dialog unless setPrintWithoutDialog turned it off.
        report_->PrintPreparedReport(1, !printWithoutDialog_, this);
    } catch (const TarveloError &e) {
        dialogs().errorBox(e.message());
    }
}

void TfrPreview::setPageSetupEnabled(bool on) { pageSetup_->setVisible(on); }

void TfrPreview::pageSetup()
{
    if (!report_)
        return;
    const report::PageSetup before = report_->pageSetup();
    const std::optional<report::PageSetup> chosen = TfrPageSetup::ask(before, this);
    // Nothing happens when cancelled or unchanged, so hand-edited pages are not prepared again for
    // nothing.
    if (!chosen || *chosen == before)
        return;
    try {
        report_->setPageSetup(*chosen);
        report_->PrepareReport();
    } catch (const TarveloError &e) {
        // Puts the previous setup back into the report before the error is shown.
        report_->setPageSetup(before);
        dialogs().errorBox(e.message());
        return;
    }
    // The pages are prepared anew, so the old hit no longer applies; page_ is kept and refresh
    // clamps it.
    hit_ = {-1, -1};
    refresh();
    Q_EMIT pageChanged(page_);
}

void TfrPreview::exportAs(ExportFormat format)
{
    if (!report_)
        return;
    static const QMap<ExportFormat, std::pair<QString, QString>> formats = {
        {ExportFormat::Pdf, {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")}},
        {ExportFormat::Xlsx, {QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx")}},
        {ExportFormat::Xls, {QStringLiteral("Excel 97 (*.xls)"), QStringLiteral("xls")}},
        {ExportFormat::Csv, {QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")}},
        {ExportFormat::Html, {QStringLiteral("HTML (*.html)"), QStringLiteral("html")}},
        {ExportFormat::Rtf, {QStringLiteral("RTF (*.rtf)"), QStringLiteral("rtf")}}};
    const auto &[filter, extension] = formats[format];
    // Offers a save dialog starting in export/ under the program folder; an empty path means the
    // user cancelled.
    const QString path =
        saveFileWithExtension(QStringLiteral("Ekspor"), ProgramFolder() + QStringLiteral("export/"), filter, extension);
    if (path.isEmpty())
        return;
    try {
        report_->exportTo(format, path);
    } catch (const TarveloError &e) {
        dialogs().errorBox(e.message());
    }
}

void TfrPreview::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Only the fitted modes depend on the widget's size.
    if (mode_ != ZoomMode::Fixed)
        refresh();
}

bool TfrPreview::handleKey(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: nextPage(); break;
    case Qt::Key_PageUp: priorPage(); break;
    case Qt::Key_Home: firstPage(); break;
    case Qt::Key_End: lastPage(); break;
    // + and - scale by 1.25 and switch to fixed mode; setZoom clamps the factor to 0.1..8.
    case Qt::Key_Plus: setZoom(zoom_ * 1.25); break;
    case Qt::Key_Minus: setZoom(zoom_ / 1.25); break;
    default: return false;
    }
    e->accept();
    return true;
}

void TfrPreview::keyPressEvent(QKeyEvent *e)
{
    if (!handleKey(e))
        QWidget::keyPressEvent(e);
}

bool TfrPreview::eventFilter(QObject *watched, QEvent *e)
{
    // Keys that reach the page are the preview's page and zoom keys.
    if (watched == canvas_ && e->type() == QEvent::KeyPress) {
        // Returning true for a used key stops it there, so the scroll area does not also act on
        // it; other keys return false and go on as usual.
        return handleKey(static_cast<QKeyEvent *>(e));
    }
    // The fitted zooms follow the room the pages have, which the layout settles only
    // after the preview itself was resized (or first shown).
    if (watched == scroll_->viewport() && e->type() == QEvent::Resize && mode_ != ZoomMode::Fixed)
        QMetaObject::invokeMethod(this, &TfrPreview::refresh, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, e);
}
