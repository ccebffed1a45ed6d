/*
 * Edits the two groups of one course, showing its code, names, credits and semester read-only.
 * loadRecord reads the course row by the record id and fills each field and combo; updateRecord
 * writes only the two group codes back under that id. Inserting is routed to the same update, so
 * the dialog never adds a course.
 */
#include "reference/unitEditKelompokMK1.h"

#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// An edit the user cannot type into, for the course details shown beside the groups.
QLineEdit *kelompokMKReadOnly(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    e->setReadOnly(true);
    return e;
}

} // namespace

TfrmEditKelompokMK1::TfrmEditKelompokMK1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmEditKelompokMK1"));
    setWindowTitle(QStringLiteral("Edit Kelompok Matakuliah"));
    btnSimpan()->setText(QStringLiteral("OK"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    btnTutup()->setText(QStringLiteral("Batal"));
    edtKodeMK = kelompokMKReadOnly(this, "edtKodeMK");
    edtKodeMK->setMaxLength(10);
    edtNamamk = kelompokMKReadOnly(this, "edtNamamk");
    edtSubjectName = kelompokMKReadOnly(this, "edtSubjectName");
    edtSKS = kelompokMKReadOnly(this, "edtSKS");
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    // Semesters 1 to 10 sit at indexes 0 to 9; loadRecord relies on this offset.
    for (int i = 1; i <= 10; ++i)
        cmbSemester->addItem(QString::number(i));
    cmbSemester->setEnabled(false);
    cmbKelompokMK = new TColumnComboBox(this, QStringLiteral("cmbKelompokMK"));
    cmbIKW = new TColumnComboBox(this, QStringLiteral("cmbIKW"));
    // Each group combo is filled from its code table; column 0 of the chosen row is what
    // updateRecord saves.
    FillCodeCombo(cmbKelompokMK, "k_kelompokmatakuliah");
    FillCodeCombo(cmbIKW, "k_kelompokmatakuliah_ikw");
    QFormLayout *f = form();
    f->addRow(QStringLiteral("KODE MATAKULIAH"), edtKodeMK);
    f->addRow(QStringLiteral("NAMA MATAKULIAH"), edtNamamk);
    f->addRow(QStringLiteral("SUBJECT NAME "), edtSubjectName);
    f->addRow(QStringLiteral("SKS "), edtSKS);
    f->addRow(QStringLiteral("SEMESTER"), cmbSemester);
    f->addRow(QStringLiteral("KELOMPOK"), cmbKelompokMK);
    f->addRow(QStringLiteral("KELOMPOK MK IKW"), cmbIKW);
    // The code is read-only yet still required, so a course whose code came back empty cannot be
    // saved.
    requireFilled(edtKodeMK, QStringLiteral("Kode Matakuliah Harus DiMasukkan"));
    // Enter steps through all seven fields in this order.
    enterMovesFocus({edtKodeMK, edtNamamk, edtSubjectName, edtSKS, cmbSemester, cmbKelompokMK, cmbIKW});
}

void TfrmEditKelompokMK1::loadRecord()
{
    const Dataset rs = readNativeRow(QStringLiteral("select *  from t_matakuliah where f_matakuliah_id = :matakuliah_id"),
                                     {{QStringLiteral("matakuliah_id"), TextToInt(recordId())}});
    // With no row found the edits stay empty and the combos unchosen.
    if (rs.IsEmpty())
        return;
    auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
    showFields(rs, {{edtKodeMK, "f_kodemk"}, {edtNamamk, "f_namamk"}, {edtSubjectName, "f_namamk_eng"}, {edtSKS, "f_sks"}});
    // A semester that is not a number reads as 0; 0 or anything above 10 leaves the combo
    // unchosen, while for example 3 selects index 2.
    const int semester = TextToIntDef0(text("f_semester"));
    cmbSemester->setCurrentIndex(semester >= 1 && semester <= 10 ? semester - 1 : -1);
    // A stored group that is not among a combo's rows leaves it unchosen.
    SelectColumnComboByKey(cmbKelompokMK, text("f_kelompokmk"));
    SelectColumnComboByKey(cmbIKW, text("f_kelompokmatakuliah_ikw"));
}

// Only the two group columns are written, so the read-only fields can never change the course.
bool TfrmEditKelompokMK1::updateRecord()
{
    // An unchosen group refuses the save before anything is sent.
    return updated(execNative(
        QStringLiteral(" update t_matakuliah set     f_kelompokmk=:kelompokmk,  f_kelompokmatakuliah_ikw = "
                       ":kelompokmatakuliah_ikw     where f_matakuliah_id = :matakuliah_id "),
        {{QStringLiteral("kelompokmk"), cmbKelompokMK->chosenText(0)},
         {QStringLiteral("kelompokmatakuliah_ikw"), cmbIKW->chosenText(0)},
         {QStringLiteral("matakuliah_id"), TextToInt(recordId())}}));
}
