#pragma once
// The preview of prepared pages: zoom, page navigation, find, print, exports, and
// editing of the prepared pages (change a text, add a blank page, remove a page).
// The same widget serves as the preview window and embedded in a working window,
// with or without its toolbar.

#include "platform/report/report.h"

#include <QWidget>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;
class TfrReport;

class TfrPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrPreview(QWidget *parent = nullptr, bool withToolbar = true);

    void setReport(TfrReport *report); // shows its prepared pages
    TfrReport *report() const { return report_; }
    void setToolbarVisible(bool on);
    QToolBar *toolbar() const { return toolbar_; }

    enum class ZoomMode { WholePage, PageWidth, Fixed };
    void zoomWholePage();
    void zoomPageWidth();
    void setZoom(double factor);   // 1.0 is 100 per cent
    double zoom() const { return zoom_; }
    ZoomMode zoomMode() const { return mode_; }

    int pageCount() const;
    int currentPage() const { return page_; } // 0-based
    void setCurrentPage(int page);
    void firstPage() { setCurrentPage(0); }
    void priorPage() { setCurrentPage(page_ - 1); }
    void nextPage() { setCurrentPage(page_ + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }

    // Finds the text from after the last hit; false (and a message) when none is left.
    bool find(const QString &text);
    report::PreparedReport::Hit lastHit() const { return hit_; }

    // Editing of the prepared pages.
    void editItem(int page, int item, const QString &text);
    void addPage();     // a blank page after the current one
    void removePage();  // the current page
    // The text item under a point of the shown page (widget coordinates); -1 when none.
    int itemAt(const QPoint &viewportPos) const;

    // Commands of the toolbar, for tests and for windows that add their own buttons.
    void print();
    // The toolbar's print goes straight to the printer, without the print dialog.
    void setPrintWithoutDialog(bool on) { printWithoutDialog_ = on; }
    // The page setup (paper, orientation, margins): shown on the toolbar only where the
    // report's datasets live as long as the preview, since a new page means preparing
    // the report again. The pages edited by hand are prepared anew too.
    void setPageSetupEnabled(bool on);
    void pageSetup();
    void exportAs(report::ExportFormat format);
    // The preview's page and zoom keys (PgUp, PgDn, Home, End, +, -); a window hands on
    // the keys that reach it while none of its controls has the focus. True when used.
    bool handleKey(QKeyEvent *e);

Q_SIGNALS:
    void closeRequested();
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void refresh();
    void contextMenu(const QPoint &pos);
    double dpi() const;

    TfrReport *report_ = nullptr;
    QToolBar *toolbar_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QLabel *canvas_ = nullptr;
    QLabel *status_ = nullptr;
    int page_ = 0;
    double zoom_ = 1.0;
    bool printWithoutDialog_ = false;
    QAction *pageSetup_ = nullptr;
    ZoomMode mode_ = ZoomMode::PageWidth;
    QString findText_;
    report::PreparedReport::Hit hit_{-1, -1};
};
