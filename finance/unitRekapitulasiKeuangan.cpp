/*
 * Lays out the filter form of a financial recap and fills each filter from its code table. The
 * form has four plain combo boxes and one column combo for the admission track, a Preview and an
 * Exit button, and a preview pane below. Only the Exit button is connected to anything.
 */
#include "finance/unitRekapitulasiKeuangan.h"

#include "platform/columncombo.h"
#include "platform/report/frpreview.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRekapitulasiKeuangan::TfrmRekapitulasiKeuangan(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmRekapitulasiKeuangan", QStringLiteral("Rekapitulasi Keuangan"),
                                             &Image1);
    auto *row = new QHBoxLayout;
    auto *form = new QFormLayout;
    // These three arrays run in parallel: index i gives the object name, the label and the member
    // pointer of the same combo. They must keep the same order and length as the loop bound of 4.
    const char *names[] = {"cmbThakad", "cmbSemester", "cmbPerkuliahan", "cmbAngkatan"};
    const char *labels[] = {"Tahun Vevuzova", "Semester", "Perkuliahan", "ANGKATAN"};
    QComboBox **combos[] = {&cmbThakad, &cmbSemester, &cmbPerkuliahan, &cmbAngkatan};
    for (int i = 0; i < 4; ++i) {
        *combos[i] = new QComboBox(this);
        (*combos[i])->setObjectName(QString::fromLatin1(names[i]));
        form->addRow(QString::fromLatin1(labels[i]), *combos[i]);
    }
    cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
    form->addRow(QStringLiteral("JALURMASUK"), cmbJalurMasuk);
    // Stretch factor 1 gives the spare width to the filters, while the button column keeps its
    // natural width.
    row->addLayout(form, 1);
    // "&Preview" carries no action: the recap it would print is not defined.
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Preview"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnBrowse);
    buttons->addWidget(btnKeluar);
    // The stretch keeps both buttons at the top of their column.
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    // The preview pane takes all remaining height below the filters.
    layout->addWidget(frPreview1, 1);

    FillThakadCombo(cmbThakad);
    FillPerkuliahanCombo(cmbPerkuliahan);
    // Semesters are listed for the programme code "A" alone, not for any programme chosen on the
    // form.
    FillSemesterComboByProgramme(cmbSemester, QStringLiteral("A"));
    FillCohortYearCombo(cmbAngkatan);
    FillCodeCombo(cmbJalurMasuk, "k_jalurmasuk");
    // The first track is selected so the combo shows a value from the start. An empty code table
    // leaves it unselected.
    if (cmbJalurMasuk->ItemCount() > 0)
        cmbJalurMasuk->setItemIndex(0);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}
