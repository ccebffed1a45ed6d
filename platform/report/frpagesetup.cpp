/*
 * Builds a modal dialog that edits a report's page setup: the paper, the orientation and the four
 * margins, all in millimetres. The constructor fills the controls from the given setup. It selects
 * the known paper whose size matches, or the trailing "Lain" entry when none does. paperChosen
 * unlocks the size boxes only for "Lain" and otherwise copies the known paper's size into them.
 * done refuses margins that leave too little of the oriented page. setup reads the controls back,
 * and ask runs the whole cycle and returns nullopt on Cancel.
 */
#include "platform/report/frpagesetup.h"

#include "platform/mdi.h"

#include "database/dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sides within 0.1 mm count as equal, so a stored size that differs from a known paper only by
// rounding still selects that paper instead of "Lain".
bool sameSize(QSizeF a, QSizeF b) { return qAbs(a.width() - b.width()) < 0.1 && qAbs(a.height() - b.height()) < 0.1; }

// A spin box of millimetres with one decimal, ranging from 0 to max, carrying the given object
// name.
QDoubleSpinBox *millimetres(const char *name, double max, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(1);
    box->setRange(0, max);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

TfrPageSetup::TfrPageSetup(const report::PageSetup &setup, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frPageSetup"));
    setWindowTitle(QStringLiteral("Pengaturan Halaman"));
    auto *lay = new QVBoxLayout(this);

    auto *paper = new QGroupBox(QStringLiteral("Kertas"), this);
    auto *paperForm = new QFormLayout(paper);
    cmbPaper = new QComboBox(paper);
    cmbPaper->setObjectName(QStringLiteral("cmbPaper"));
    for (const report::PaperName &p : report::knownPapers())
        cmbPaper->addItem(QString::fromLatin1(p.name));
    cmbPaper->addItem(QStringLiteral("Lain"));
    edtWidth = millimetres("edtWidth", 2000, paper);
    edtHeight = millimetres("edtHeight", 2000, paper);
    // Raises only the lower bound set by the helper, so the paper sides range from 10 to 2000 mm.
    edtWidth->setMinimum(10);
    edtHeight->setMinimum(10);
    paperForm->addRow(QStringLiteral("Ukuran"), cmbPaper);
    paperForm->addRow(QStringLiteral("Lebar"), edtWidth);
    paperForm->addRow(QStringLiteral("Tinggi"), edtHeight);
    lay->addWidget(paper);

    auto *orientation = new QGroupBox(QStringLiteral("Orientasi"), this);
    auto *orientationLay = new QHBoxLayout(orientation);
    rbPortrait = new QRadioButton(QStringLiteral("Tegak"), orientation);
    rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
    rbLandscape = new QRadioButton(QStringLiteral("Mendatar"), orientation);
    rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
    orientationLay->addWidget(rbPortrait);
    orientationLay->addWidget(rbLandscape);
    lay->addWidget(orientation);

    auto *margins = new QGroupBox(QStringLiteral("Margin"), this);
    auto *marginForm = new QFormLayout(margins);
    edtLeft = millimetres("edtLeft", 200, margins);
    edtTop = millimetres("edtTop", 200, margins);
    edtRight = millimetres("edtRight", 200, margins);
    edtBottom = millimetres("edtBottom", 200, margins);
    marginForm->addRow(QStringLiteral("Kiri"), edtLeft);
    marginForm->addRow(QStringLiteral("Atas"), edtTop);
    marginForm->addRow(QStringLiteral("Kanan"), edtRight);
    marginForm->addRow(QStringLiteral("Bawah"), edtBottom);
    lay->addWidget(margins);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Batal"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(buttons);

    const QList<report::PaperName> &papers = report::knownPapers();
    // papers.size() is the position of "Lain", because it was appended after every known paper.
    int index = int(papers.size()); // "Lain": a size of its own
    for (int i = 0; i < papers.size(); ++i)
        if (sameSize(papers[i].size, setup.paper)) {
            index = i;
            break;
        }
    // The setup's own size is written before the selection, so a "Lain" paper keeps it; a known
    // paper has it overwritten by paperChosen with the list's nearly equal size.
    edtWidth->setValue(setup.paper.width());
    edtHeight->setValue(setup.paper.height());
    cmbPaper->setCurrentIndex(index);
    // Called by hand because the signal is connected only afterwards, and setCurrentIndex emits
    // nothing when the index is already current, such as 0.
    paperChosen(index);
    connect(cmbPaper, &QComboBox::currentIndexChanged, this, &TfrPageSetup::paperChosen);
    (setup.landscape ? rbLandscape : rbPortrait)->setChecked(true);
    edtLeft->setValue(setup.margins.left());
    edtTop->setValue(setup.margins.top());
    edtRight->setValue(setup.margins.right());
    edtBottom->setValue(setup.margins.bottom());
}

void TfrPageSetup::paperChosen(int index)
{
    const QList<report::PaperName> &papers = report::knownPapers();
    const bool other = index >= papers.size();
    edtWidth->setEnabled(other);
    edtHeight->setEnabled(other);
    if (!other) {
        edtWidth->setValue(papers[index].size.width());
        edtHeight->setValue(papers[index].size.height());
    }
}

void TfrPageSetup::done(int result)
{
    // Margins that leave no room would print every band on a page of its own.
    const report::PageSetup s = setup();
    // Landscape swaps the sides, so margins are checked against the page as printed; a 210 x 297
    // paper in landscape is 297 wide, and left plus right of 290 is refused since 290 >= 287.
    const QSizeF page = s.landscape ? s.paper.transposed() : s.paper;
    if (result == QDialog::Accepted && (s.margins.left() + s.margins.right() >= page.width() - 10 ||
                                        s.margins.top() + s.margins.bottom() >= page.height() - 10)) {
        dialogs().message(QStringLiteral("Margin terlalu lebar untuk kertas ini"), windowTitle(), MessageIcon::Warning);
        // Returning without QDialog::done keeps the dialog open for a correction; Cancel skips the
        // check entirely.
        return;
    }
    QDialog::done(result);
}

report::PageSetup TfrPageSetup::setup() const
{
    // The paper is returned in its upright sense, with orientation carried only by the flag.
    return {QSizeF(edtWidth->value(), edtHeight->value()), rbLandscape->isChecked(),
            QMarginsF(edtLeft->value(), edtTop->value(), edtRight->value(), edtBottom->value())};
}

std::optional<report::PageSetup> TfrPageSetup::ask(const report::PageSetup &setup, QWidget *parent)
{
    TfrPageSetup dlg(setup, parent);
    if (runModal(&dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.setup();
}
