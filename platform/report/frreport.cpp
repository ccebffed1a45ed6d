#include "platform/report/frreport.h"

#include "platform/mdi.h"
#include "platform/report/frpreview.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportprint.h"

#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {
QString g_printFolder;
int g_printJobs = 0;
int g_printNumber = 0; // the number of the folder's last print file
bool g_noPrinter = false;
bool g_dialogWithFolder = false;

// The preview in a window of its own, freed when closed.
class PreviewWindow : public QWidget {
public:
    explicit PreviewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("frPreviewForm"));
        setWindowTitle(QStringLiteral("Preview"));
        auto *lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        preview = new TfrPreview(this, true);
        preview->setObjectName(QStringLiteral("frPreview"));
        lay->addWidget(preview);
        QObject::connect(preview, &TfrPreview::closeRequested, this, &QWidget::close);
        resize(900, 700);
    }
    TfrPreview *preview;

protected:
    // Esc closes the preview window, as its "Tutup" does.
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

// The next job's file: "print-<n>.pdf", n counting the jobs since the folder was set and
// passing over the numbers a file of the folder has, so the prints of an earlier run (or
// of another program printing to the same folder) are never overwritten.
QString nextPrintFile()
{
    const QDir folder(g_printFolder);
    QString path;
    for (++g_printNumber;; ++g_printNumber) {
        path = folder.filePath(QStringLiteral("print-%1.pdf").arg(g_printNumber));
        if (!QFileInfo::exists(path))
            return path;
    }
}
} // namespace

TfrPreview *TfrReport::ShowPreparedReport(QWidget *parent)
{
    if (preview_) {
        preview_->setReport(this);
        return preview_;
    }
    auto *w = new PreviewWindow(parent);
    if (!definition().title.isEmpty())
        w->setWindowTitle(definition().title);
    w->preview->setReport(this);
    w->showMaximized();
    return w->preview;
}

TfrPreview *TfrReport::ShowReport(QWidget *parent)
{
    PrepareReport();
    return ShowPreparedReport(parent);
}

bool TfrReport::PrintPreparedReport(int copies, bool showDialog, QWidget *parent)
{
    if (g_noPrinter || (g_printFolder.isEmpty() && QPrinterInfo::availablePrinters().isEmpty()))
        throw PrintError(QStringLiteral("Tidak ada printer yang terpasang di komputer ini; laporan tidak dapat dicetak."));
    const bool toFolder = !g_printFolder.isEmpty();
    // The folder is the printer: its jobs ask nothing unless the dialog is to show there too.
    const bool ask = showDialog && (!toFolder || g_dialogWithFolder);
    std::unique_ptr<QPrinter> printer =
        toFolder ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                 : std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter().isNull()
                                                  ? QPrinterInfo::availablePrinters().first()
                                                  : QPrinterInfo::defaultPrinter(),
                                              QPrinter::HighResolution);
    if (!toFolder || ask)
        printer->setCopyCount(std::max(1, copies));
    std::optional<TfrReport> part;
    if (ask) {
        printer->setFromTo(1, prepared().pageCount());
        QPrintDialog dlg(printer.get(), parent);
        if (runModal(&dlg) != QDialog::Accepted)
            return false;
        copies = printer->copyCount();
        if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
            // Print only the chosen pages of a copy of the prepared report.
            part.emplace(*this);
            auto &pages = part->prepared().pages;
            const int from = printer->fromPage() - 1, to = std::min(printer->toPage(), int(pages.size()));
            pages = pages.mid(from, std::max(0, to - from));
        }
    }
    if (toFolder) {
        ++g_printJobs;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(nextPrintFile());
    }
    report::printReport(part ? *part : *this, *printer, copies);
    return true;
}

void TfrReport::setPrintToFolder(const QString &folder)
{
    g_printFolder = folder;
    g_printJobs = 0;
    g_printNumber = 0;
}

QString TfrReport::printToFolder() { return g_printFolder; }
int TfrReport::printJobCount() { return g_printJobs; }
void TfrReport::setNoPrinter(bool none) { g_noPrinter = none; }
void TfrReport::setPrintDialogWithFolder(bool shown) { g_dialogWithFolder = shown; }
