/*
 * Edits the active period that t_periodeaktif stores for each programme type. A TSelectorChain
 * supplies the programme, thakad, semester and perkuliahan combos. Each change of programme type
 * loads that type's stored period into the chain, and Simpan writes the chosen values back to that
 * type's row.
 */
#include "app/login/unitPeriodeAktifGlobal.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "selectors/selectorchain.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPeriodeAktifGlobal::TfrmPeriodeAktifGlobal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPeriodeAktifGlobal"));
    setWindowTitle(QStringLiteral("Periode Aktif Global"));

    TSelectorChain::Options period;
    period.parts = TSelectorChain::ProgramPendidikan | TSelectorChain::Thakad | TSelectorChain::Semester |
                   TSelectorChain::Perkuliahan;
    period.layout = TSelectorChain::Layout::Form;
    period.followEveryProgrammeChange = true;
    auto *chain = new TSelectorChain(period, this);
    cmbProgramPendidikan = chain->cmbProgramPendidikan;
    cmbThakad = chain->cmbThakad;
    cmbSemester = chain->cmbSemester;
    cmbPerkuliahan = chain->cmbPerkuliahan;
    btnSimpan = new QPushButton(QStringLiteral("&Simpan"), this);
    btnSimpan->setObjectName(QStringLiteral("btnSimpan"));
    btnSimpan->setDefault(true);
    btnBatal = new QPushButton(QStringLiteral("&Batal"), this);
    btnBatal->setObjectName(QStringLiteral("btnBatal"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chain);
    layout->addLayout(buttons);

    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);

    // Every change of the programme type shows that type's stored period, also one the
    // program makes.
    chain->fill();
    // Connected after fill(), so choices made while filling do not trigger a reload.
    onSignal(chain, &TSelectorChain::chosen, chain, [chain](TSelectorChain::Part part) {
        if (part == TSelectorChain::ProgramPendidikan)
            chain->chooseActivePeriod();
    });
    // Loads the stored period for whichever programme type fill() left chosen.
    chain->chooseActivePeriod();
}

void TfrmPeriodeAktifGlobal::btnSimpanClick()
{
    // A stored year that the list does not offer leaves no year chosen; saving would
    // store an empty year, so it is refused.
    if (cmbThakad->currentIndex() < 0 || cmbThakad->currentText().isEmpty()) {
        ShowMsg(NoThakadMessage, 0);
        cmbThakad->setFocus();
        return;
    }
    execNative(QStringLiteral("update t_periodeaktif set f_thakad  = :thakad, f_semester  = cint(:semester), "
                              "f_perkuliahan  = cint(:perkuliahan) where f_programpendidikan = :programpendidikan"),
               {{QStringLiteral("thakad"), cmbThakad->currentText()},
                {QStringLiteral("semester"), QString::number(cmbSemester->currentIndex() + 1)},
                {QStringLiteral("perkuliahan"), QString::number(cmbPerkuliahan->currentIndex() + 1)},
                {QStringLiteral("programpendidikan"), cmbProgramPendidikan->selectedText(0)}});
    // Reached only when execNative returns, so the dialog closes only after the update has run.
    accept();
}
