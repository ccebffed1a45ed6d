/*
 * Puts the loaded student on leave for the period, or takes the leave back. btnProsesClick asks
 * first, and only when anyBill reports a bill does it call fn_prosescutimhs with the reason code
 * and the operator's user and computer names; btnBatalregistrasiClick calls fn_prosescutimhsbatal
 * straight away. Both calls run against the student's own t_mahasiswa row and end with
 * LoadStudent, so the desk shows what the database now holds.
 */
#include "finance/unitCutiMhs.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TfrmCutiMhs::TfrmCutiMhs(QWidget *parent)
    : TFeeTypeDesk(parent, "frmCutiMhs", QStringLiteral("Input Cuti Mahasiswa"), "TfrmCutiMhs",
                   QStringLiteral("&Proses Cuti"))
{
    edtTagihan = addEdit(pane(), this, "edtTagihan", QStringLiteral("TAGIHAN"));
    // Only shown, never typed; studentCleared empties it.
    edtTagihan->setReadOnly(true);
    cmbCuti = new TColumnComboBox(this, QStringLiteral("cmbCuti"));
    pane()->addRow(QStringLiteral("ALASAN"), cmbCuti);
    // The reason with code '0' is left out of the choices.
    FillColumnCombo3(cmbCuti,
                     QStringLiteral("select f_kode, f_nama, f_keterangan from k_alasancuti where f_kode <> '0' order by "
                                    "f_kode"));
    cmbCuti->setColumnWidth(1, 150);
    cmbCuti->setColumnAlignment(1, Qt::AlignLeft);
    btnBatalregistrasi = makeButton(this, "btnBatalregistrasi", QStringLiteral("&Batal Cuti"));
    // Placed at index 1 of the button row, right after its first widget.
    buttons()->insertWidget(1, btnBatalregistrasi);
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
    onSignal(btnBatalregistrasi, &QPushButton::clicked, this, [this] { btnBatalregistrasiClick(); });
}

void TfrmCutiMhs::studentCleared()
{
    edtTagihan->clear();
}

// Esc presses "&Batal Cuti", the window's cancel button, without a question.
void TfrmCutiMhs::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        btnBatalregistrasi->click();
        return;
    }
    TFeeTypeDesk::keyPressEvent(e);
}

// One call per press whatever the number of billed fee types: the call names no fee type.
void TfrmCutiMhs::btnProsesClick()
{
    if (studentId().isEmpty())
        return;
    if (!Confirm(QStringLiteral("Proses Cuti ini akan mengubah tagihan sesuai dengan ketentuan berlaku ? ")))
        return;
    // With no bill nothing is written, yet the student is still reloaded below.
    if (anyBill()) {
        StatementParams p = studentParams();
        // The reason sent is column 0 of the chosen row, its f_kode.
        p << StatementParams{{QStringLiteral("alasan"), cmbCuti->selectedText(0)},
                             {QStringLiteral("username"), LoginUserName.str()},
                             {QStringLiteral("komputer"), LoginComputer.str()}};
        execNative(QStringLiteral("select fn_prosescutimhs(f_mahasiswa_id , :thakad, cint2(:semester) , :alasan ,  "
                                  ":username, :komputer) from t_mahasiswa where f_mahasiswa_id = :id"),
                   p);
    }
    LoadStudent();
}

void TfrmCutiMhs::btnBatalregistrasiClick()
{
    if (studentId().isEmpty())
        return;
    // No question and no bill check: once a student is loaded the cancel calls the database, with
    // perkuliahan fixed at 1.
    StatementParams p = studentParams();
    p.append({QStringLiteral("perkuliahan"), 1});
    execNative(QStringLiteral("select fn_prosescutimhsbatal(f_mahasiswa_id , :thakad, cint2(:semester),"
                              "cint2(:perkuliahan)) from t_mahasiswa where f_mahasiswa_id = :id"),
               p);
    LoadStudent();
}
