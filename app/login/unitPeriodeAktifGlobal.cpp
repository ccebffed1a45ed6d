#include "app/login/unitPeriodeAktifGlobal.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/messages.h"
#include "platform/columncombo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPeriodeAktifGlobal::TfrmPeriodeAktifGlobal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPeriodeAktifGlobal"));
    setWindowTitle(QStringLiteral("Periode Aktif Global"));

    cmbProgramPendidikan = new TColumnComboBox(this, QStringLiteral("cmbProgramPendidikan"));
    cmbProgramPendidikan->setObjectName(QStringLiteral("cmbProgramPendidikan"));
    auto combo = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    cmbThakad = combo("cmbThakad");
    cmbSemester = combo("cmbSemester");
    cmbPerkuliahan = combo("cmbPerkuliahan");
    btnSimpan = new QPushButton(QStringLiteral("&Simpan"), this);
    btnSimpan->setObjectName(QStringLiteral("btnSimpan"));
    btnSimpan->setDefault(true);
    btnBatal = new QPushButton(QStringLiteral("&Batal"), this);
    btnBatal->setObjectName(QStringLiteral("btnBatal"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Program Pendidikan"), cmbProgramPendidikan);
    form->addRow(QStringLiteral("Tahun Vevuzova"), cmbThakad);
    form->addRow(QStringLiteral("Semester"), cmbSemester);
    form->addRow(QStringLiteral("Perkuliahan"), cmbPerkuliahan);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);

    FillColumnCombo(cmbProgramPendidikan, QStringLiteral("select * from k_programpendidikan order by f_kode"));
    connect(cmbProgramPendidikan, &TColumnComboBox::changed, this, [this] { programmeChanged(); });
    programmeChanged();
}

void TfrmPeriodeAktifGlobal::programmeChanged()
{
    const QString type = cmbProgramPendidikan->selectedText(0);
    FillThakadComboByProgramme(cmbThakad, type);
    FillSemesterComboByProgramme(cmbSemester, type);
    FillPerkuliahanCombo(cmbPerkuliahan);
    LoadActivePeriod();
}

void TfrmPeriodeAktifGlobal::LoadActivePeriod()
{
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(QStringLiteral("select * from t_periodeaktif where f_programpendidikan = :programpendidikan limit 1"));
    q->ParamByName(QStringLiteral("programpendidikan")).setAsString(cmbProgramPendidikan->selectedText(0));
    q->Open();
    if (q->RecordCount() > 0) {
        cmbThakad->setCurrentIndex(cmbThakad->findText(q->FieldByName(QStringLiteral("f_thakad")).asString()));
        cmbSemester->setCurrentIndex(int(q->FieldByName(QStringLiteral("f_semester")).asInteger()) - 1);
        cmbPerkuliahan->setCurrentIndex(int(q->FieldByName(QStringLiteral("f_perkuliahan")).asInteger()) - 1);
    }
    q->Close();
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
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(QStringLiteral("update t_periodeaktif set f_thakad  = :thakad, f_semester  = cint(:semester), "
                             "f_perkuliahan  = cint(:perkuliahan) where f_programpendidikan = :programpendidikan"));
    q->ParamByName(QStringLiteral("thakad")).setAsString(cmbThakad->currentText());
    q->ParamByName(QStringLiteral("semester")).setAsString(QString::number(cmbSemester->currentIndex() + 1));
    q->ParamByName(QStringLiteral("perkuliahan")).setAsString(QString::number(cmbPerkuliahan->currentIndex() + 1));
    q->ParamByName(QStringLiteral("programpendidikan")).setAsString(cmbProgramPendidikan->selectedText(0));
    q->ExecSQL();
    q->Close();
    accept();
}
