/*
 * Gives the loaded student the reduction kind picked in the combo for the period shown. The
 * constructor fills the combo from t_jenisreduksi. A confirmed press runs fn_prosesreduksimhs once
 * for the student, and only when the period has a bill. The student is then loaded again, so the
 * grid shows what the database now holds. Clearing the student empties the read-only reduction
 * field.
 */
#include "finance/unitReduksiMhs.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmReduksiMhs::TfrmReduksiMhs(QWidget *parent)
    : TFeeTypeDesk(parent, "frmReduksiMhs", QStringLiteral("Input Reduksi Mahasiswa"), "TfrmReduksiMhs",
                   QStringLiteral("&Proses Reduksi"))
{
    edtReduksi = addEdit(pane(), this, "edtReduksi", QStringLiteral("Reduksi"));
    edtReduksi->setReadOnly(true);
    cmbReduksi = new TColumnComboBox(this, QStringLiteral("cmbReduksi"));
    pane()->addRow(QStringLiteral("REDUKSI"), cmbReduksi);
    // The combo lists the code first and the kind second; column 0, the code, is what a press
    // sends as :kodereduksi.
    FillColumnComboWidths(cmbReduksi,
                          QStringLiteral("select f_kodereduksi, f_jenisreduksi from t_jenisreduksi order by f_kodereduksi "),
                          20, 200);
    cmbReduksi->setDropDownWidth(250);
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
}

void TfrmReduksiMhs::studentCleared()
{
    edtReduksi->clear();
}

// One call per press whatever the number of billed fee types: the call names no fee type.
// The reduction goes through the ODBC path.
void TfrmReduksiMhs::btnProsesClick()
{
    if (studentId().isEmpty())
        return;
    if (!Confirm(QStringLiteral("Proses Reduksi ini Akan Mengubah tagihan sesuai Dengan Pilihan Jenis Reduksi ? ")))
        return;
    // With no bill in the period nothing is sent, but the student is still loaded again below.
    if (anyBill()) {
        StatementParams p = studentParams();
        // The period and student binds come from studentParams; the press adds the reduction code
        // and the user and computer that made it.
        p << StatementParams{{QStringLiteral("kodereduksi"), cmbReduksi->selectedText(0)},
                             {QStringLiteral("username"), LoginUserName.str()},
                             {QStringLiteral("komputer"), LoginComputer.str()}};
        readOdbcRow(QStringLiteral("select fn_prosesreduksimhs(f_mahasiswa_id , :thakad, cint2(:semester),  "
                                   ":kodereduksi ,  :username, :komputer) from t_mahasiswa where f_mahasiswa_id = :id"),
                    p);
    }
    // Reached after every confirmed press, sent or not, so the fields always follow the database
    // after one.
    LoadStudent();
}
