/*
 * Adds the period selectors and the print button to the mark-entry window, and ties the class list
 * to the logged-in lecturer's classes. A subclass builds its grid in its own constructor and then
 * calls start(). start() binds the signals and does the first class and grid load. Picking any of
 * the three period combos reloads the class list. Printing passes the chosen semester text and
 * year to the shared grade-list print.
 */
#include "grades/lecturerentry.h"

#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TLecturerMarkEntry::TLecturerMarkEntry(const char *instance, const QString &caption, QWidget *parent)
    : TMarkEntryWindow(instance, caption, parent)
{
    auto *group = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *form = new QHBoxLayout(group);
    cmbThakad = new QComboBox(group);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(group);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    cmbPerkuliahan = new QComboBox(group);
    cmbPerkuliahan->setObjectName(QStringLiteral("cmbPerkuliahan"));
    const std::pair<const char *, QComboBox *> parts[] = {
        {"Tahun Vevuzova", cmbThakad}, {"Semester", cmbSemester}, {"Perkuliahan", cmbPerkuliahan}};
    // Each label and combo pair gets its own form layout, placed side by side in the group.
    for (const auto &[label, combo] : parts) {
        auto *f = new QFormLayout;
        f->addRow(QString::fromLatin1(label), combo);
        form->addLayout(f);
    }
    top_->addWidget(group);
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Cetak"));
    // The button is inserted before the base line's trailing stretch, so it follows Keluar.
    line_->insertWidget(line_->count() - 1, BitBtn1);

    // The years from 2005/2006 on, standing on the active year, so the lecturer's current
    // classes are listed at once.
    FillThakadComboFrom(cmbThakad, 2005);
    FillSemesterCawuCombo(cmbSemester);
    FillPerkuliahanCombo(cmbPerkuliahan);
}

// start() is called from the subclass constructor, where the calls to the pure virtuals already
// reach the subclass overrides; from this base constructor they would not.
void TLecturerMarkEntry::start()
{
    for (QComboBox *c : {cmbThakad, cmbSemester, cmbPerkuliahan})
        onSignal(c, &QComboBox::activated, this, [this] { LoadJadwalCombo(); });
    onSignal(cmbMatakuliah, &TColumnComboBox::chosen, this, [this] {
        ResetNilaiGrid();
        LoadNilaiGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadNilaiGrid(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { PrintNilai(); });
    LoadJadwalCombo();
    LoadNilaiGrid();
}

void TLecturerMarkEntry::LoadJadwalCombo()
{
    // Semester and perkuliahan are bound as the combo index plus one, so the first entry binds 1.
    loadLecturerJadwal(cmbThakad->currentText(), cmbSemester->currentIndex() + 1, cmbPerkuliahan->currentIndex() + 1);
}

bool TLecturerMarkEntry::printList(bool uas, const QList<std::pair<QString, QString>> &weights,
                                   SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The year is passed as the combo's text; the weights come from the subclass.
    return printGradeList(uas, cmbSemester->currentText(), cmbThakad->currentText(), weights, output, exportPath);
}
