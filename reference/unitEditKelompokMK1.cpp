#include "reference/unitEditKelompokMK1.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitEditKelompokMK.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *readOnly(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
}

} // namespace

TfrmEditKelompokMK1::TfrmEditKelompokMK1(TfrmEditKelompokMK *list) : TRecordDialog(list->Grid, list)
{
    setObjectName(QStringLiteral("frmEditKelompokMK1"));
    setWindowTitle(QStringLiteral("Edit Kelompok Matakuliah"));
    btnSimpan()->setText(QStringLiteral("OK"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    btnTutup()->setText(QStringLiteral("Batal"));
    edtKodeMK = readOnly(this, "edtKodeMK");
    edtKodeMK->setMaxLength(10);
    edtNamamk = readOnly(this, "edtNamamk");
    edtSubjectName = readOnly(this, "edtSubjectName");
    edtSKS = readOnly(this, "edtSKS");
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    for (int i = 1; i <= 10; ++i)
        cmbSemester->addItem(QString::number(i));
    cmbSemester->setEnabled(false);
    cmbKelompokMK = new TColumnComboBox(this, QStringLiteral("cmbKelompokMK"));
    cmbIKW = new TColumnComboBox(this, QStringLiteral("cmbIKW"));
    FillColumnCombo(cmbKelompokMK, QStringLiteral("select f_kode, f_nama from k_kelompokmatakuliah order by f_kode"));
    FillColumnCombo(cmbIKW, QStringLiteral("select f_kode, f_nama from k_kelompokmatakuliah_ikw order by f_kode"));
    form()->addRow(QStringLiteral("KODE MATAKULIAH"), edtKodeMK);
    form()->addRow(QStringLiteral("NAMA MATAKULIAH"), edtNamamk);
    form()->addRow(QStringLiteral("SUBJECT NAME "), edtSubjectName);
    form()->addRow(QStringLiteral("SKS "), edtSKS);
    form()->addRow(QStringLiteral("SEMESTER"), cmbSemester);
    form()->addRow(QStringLiteral("KELOMPOK"), cmbKelompokMK);
    form()->addRow(QStringLiteral("KELOMPOK MK IKW"), cmbIKW);
    requireFilled(edtKodeMK, QStringLiteral("Kode Matakuliah Harus DiMasukkan"));
    enterMovesFocus({edtKodeMK, edtNamamk, edtSubjectName, edtSKS, cmbSemester,
                     cmbKelompokMK, cmbIKW});
    reloadOpener = [list] {
        QApplication::processEvents();
        list->RefreshRow(list->Grid->Row());
    };
}

void TfrmEditKelompokMK1::loadRecord()
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select *  from t_matakuliah where f_matakuliah_id = :matakuliah_id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("matakuliah_id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        auto text = [](const char *field) { return DM->ZQueryRs->FieldByName(QString::fromLatin1(field)).asString(); };
        edtKodeMK->setText(text("f_kodemk"));
        edtNamamk->setText(text("f_namamk"));
        edtSubjectName->setText(text("f_namamk_eng"));
        edtSKS->setText(text("f_sks"));
        const int semester = text("f_semester").toInt();
        cmbSemester->setCurrentIndex(semester >= 1 && semester <= 10 ? semester - 1 : -1);
        SelectColumnComboByKey(cmbKelompokMK, text("f_kelompokmk"));
        SelectColumnComboByKey(cmbIKW, text("f_kelompokmatakuliah_ikw"));
    }
    DM->ZQueryRs->Close();
    QApplication::processEvents();
}

bool TfrmEditKelompokMK1::updateRecord()
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral(
        " update t_matakuliah set     f_kelompokmk=:kelompokmk,  f_kelompokmatakuliah_ikw = :kelompokmatakuliah_ikw     "
        "where f_matakuliah_id = :matakuliah_id "));
    DM->ZQueryRs->ParamByName(QStringLiteral("kelompokmk")).setAsString(cmbKelompokMK->selectedText(0));
    DM->ZQueryRs->ParamByName(QStringLiteral("kelompokmatakuliah_ikw")).setAsString(cmbIKW->selectedText(0));
    DM->ZQueryRs->ParamByName(QStringLiteral("matakuliah_id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
    return true;
}
