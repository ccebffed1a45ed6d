/*
 * Builds the row of preview buttons and routes a window's keys to its preview. Each entry pairs
 * the number used in the button's object name with a caption and the preview call that a click
 * runs. Buttons are created in that order, laid out left to right with a stretch after the last
 * one, and kept both as children and in the ordered list. Lookup by number finds a child by that
 * object name.
 */
#include "platform/report/previewbuttons.h"

#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <functional>

TPreviewButtons::TPreviewButtons(QWidget *parent, TfrPreview *preview, int firstNumber)
    : QWidget(parent), preview_(preview)
{
    setObjectName(QStringLiteral("PreviewButtons"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        int number;
        const char *caption;
        std::function<void()> action;
    } items[] = {
        {firstNumber, "Satu Halaman", [this] { preview_->zoomWholePage(); }},
        {3, "100 %", [this] { preview_->setZoom(1.0); }},
        {4, "Lebar Halaman", [this] { preview_->zoomPageWidth(); }},
        {5, "Awal", [this] { preview_->firstPage(); }},
        {6, "Sebelum", [this] { preview_->priorPage(); }},
        {7, "Berikut", [this] { preview_->nextPage(); }},
        {8, "Akhir", [this] { preview_->lastPage(); }},
        // The prepared pages are kept as PDF: the engine has no file of prepared pages.
        {10, "Simpan", [this] { preview_->exportAs(report::ExportFormat::Pdf); }},
        {11, "Cetak", [this] { preview_->print(); }},
        {12, "Tutup", [this] { Q_EMIT closeRequested(); }},
    };
    for (const auto &item : items) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("frSpeedButton%1").arg(item.number));
        b->setText(QString::fromLatin1(item.caption));
        // Clicking a button never takes the focus, so the focus stays where it was and the window
        // keeps getting the keys that go to the preview.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, item.action);
        row->addWidget(b);
        buttons_ << b;
    }
    row->addStretch();
}

QToolButton *TPreviewButtons::button(int number) const
{
    return findChild<QToolButton *>(QStringLiteral("frSpeedButton%1").arg(number));
}

bool TPreviewButtons::forwardWindowKey(QWidget *window, TfrPreview *preview, QKeyEvent *e)
{
    QWidget *focus = QApplication::focusWidget();
    // A control inside the window keeps its own keys. When the window itself has the focus,
    // nothing has it, or something outside the window has it, the preview may use the key.
    if (focus && focus != window && window->isAncestorOf(focus))
        return false;
    return preview->handleKey(e);
}
