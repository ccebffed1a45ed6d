/*
 * Registers one student for the chosen period by first instalment, cancels that registration, and
 * opens the instalment agreement. The grid lists the student's ledger lines for the period with
 * perkuliahan fixed at 1, paid lines before open ones within each instalment. Every statement
 * binds periodParams. Each action that changes the database loads the student again, so the grid
 * and fields show what the stored functions left. The agreement button opens a modal
 * TfrmRegistrasiMhsCicil1 that reads the student and period back through this window's
 * periodParams.
 */
#include "finance/unitRegistrasiMhsCicil.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "finance/ledgergrid.h"
#include "finance/unitRegistrasiMhsCicil1.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/reportpanel.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmRegistrasiMhsCicil::TfrmRegistrasiMhsCicil(QWidget *parent)
    : TFeeTypeDesk(parent, "frmRegistrasiMhsCicil", QStringLiteral("Input Registrasi Mahasiswa Cicilan"),
                   "TfrmRegistrasiMhsCicil", QStringLiteral("&Proses Registrasi Cicilan I"))
{
    edtReduksi = addEdit(pane(), this, "edtReduksi", QStringLiteral("Reduksi"));
    edtReduksi->setReadOnly(true);
    edtTerbilang = new QLabel(this);
    edtTerbilang->setObjectName(QStringLiteral("edtTerbilang"));
    pane()->addRow(edtTerbilang);
    btnBatalregistrasi = makeButton(this, "btnBatalregistrasi", QStringLiteral("&Batal Registrasi Cicilan"));
    btnPerjanjian = makeButton(this, "btnPerjanjian", QStringLiteral("&Edit Perjanjian Cicilan"));
    buttons()->insertWidget(1, btnBatalregistrasi);
    buttons()->insertWidget(2, btnPerjanjian);

    Grid->setDefaultRowHeight(20);
    Grid->setRowSelect(true);
    // Each of the first 14 columns starts centred; the ColPeriode, ColTglLunas and ColUraian
    // columns are then aligned apart.
    for (int c = 0; c < 14; ++c)
        Grid->setColAlignment(c, Qt::AlignCenter);
    Grid->setColAlignment(ledger::column(ledger::ColPeriode, false), Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(ledger::column(ledger::ColTglLunas, false), Qt::AlignRight | Qt::AlignVCenter);
    Grid->setColAlignment(ledger::column(ledger::ColUraian, false), Qt::AlignRight | Qt::AlignVCenter);
    prepareGrid();

    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
    onSignal(btnBatalregistrasi, &QPushButton::clicked, this, [this] { btnBatalregistrasiClick(); });
    onSignal(btnPerjanjian, &QPushButton::clicked, this, [this] { btnPerjanjianClick(); });
}

void TfrmRegistrasiMhsCicil::prepareGrid()
{
    ledger::prepare(Grid, ledger::lineHeaders());
    Grid->setColWidth(ledger::column(ledger::ColPeriode, false), 150);
    Grid->setColWidth(ledger::column(ledger::ColTglLunas, false), 150);
}

void TfrmRegistrasiMhsCicil::fillGrid()
{
    StatementParams p = periodParams();
    // The view query fixes perkuliahan at 1 in its SQL and names the student :mahasiswa_id, so
    // :perkuliahan is dropped and :id is renamed to match.
    p.removeIf([](const auto &param) { return param.first == u"perkuliahan"; });
    for (auto &param : p)
        if (param.first == u"id")
            param.first = QStringLiteral("mahasiswa_id");
    // Paid lines before open ones within an instalment.
    ledger::fill(Grid, ledger::lineHeaders(),
                 nativeRows(QStringLiteral(" select *, fn_semester(f_semester), fn_lokasibayar(lokasibayar) from "
                                           "v_keuanganmhs where f_mahasiswa_id = :mahasiswa_id  and (f_thakad, "
                                           "f_semester, f_perkuliahan) = (:thakad, :semester, 1)   order by  f_thakad "
                                           "asc, f_semester asc, f_cicilanke, f_statuslunas desc, f_jeniskeuangan_id,  "
                                           " f_tanggal "),
                            p));
    // The two wide columns are given 150 again after the fill, as in prepareGrid.
    Grid->setColWidth(ledger::column(ledger::ColPeriode, false), 150);
    Grid->setColWidth(ledger::column(ledger::ColTglLunas, false), 150);
}

void TfrmRegistrasiMhsCicil::studentCleared()
{
    edtReduksi->clear();
    edtTerbilang->clear();
}

StatementParams TfrmRegistrasiMhsCicil::periodParams() const
{
    StatementParams p = studentParams();
    // perkuliahan is always 1: each call from this window and from the agreement dialog binds that
    // value.
    p.append({QStringLiteral("perkuliahan"), 1});
    return p;
}

// Esc presses "&Batal Registrasi Cicilan", the window's cancel button, without a question.
void TfrmRegistrasiMhsCicil::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        btnBatalregistrasi->click();
        return;
    }
    TFeeTypeDesk::keyPressEvent(e);
}

// One call per confirmed press: the function registers the whole period and takes
// nothing from the grid's rows.
void TfrmRegistrasiMhsCicil::btnProsesClick()
{
    if (studentId().isEmpty())
        return;
    if (Confirm(QStringLiteral("Anda Yakin Ingin Proses Pembayaran Cicilan Tahap 1 Untuk Mhs ini ?"))) {
        // The wait cursor lives only inside this block, so it is gone before LoadStudent runs.
        WaitCursor wait;
        StatementParams p = periodParams();
        p << StatementParams{{QStringLiteral("username"), LoginUserName.str()},
                             {QStringLiteral("komputer"), LoginComputer.str()}};
        execNative(QStringLiteral("select fn_registrasimhscicil(f_mahasiswa_id , :thakad, cint2(:semester),"
                                  "cint2(:perkuliahan),  :username, :komputer) from t_mahasiswa where "
                                  "f_mahasiswa_id = :id"),
                   p);
    }
    LoadStudent();
}

void TfrmRegistrasiMhsCicil::btnBatalregistrasiClick()
{
    if (studentId().isEmpty())
        return;
    // No confirmation and no check here; whether there is a registration to cancel is left to the
    // stored function.
    WaitCursor wait;
    execNative(QStringLiteral("select fn_registrasimhsbatalcicil(f_mahasiswa_id , :thakad, cint2(:semester),"
                              "cint2(:perkuliahan)) from t_mahasiswa where f_mahasiswa_id = :id"),
               periodParams());
    LoadStudent();
}

void TfrmRegistrasiMhsCicil::btnPerjanjianClick()
{
    if (studentId().isEmpty())
        return;
    // The dialog takes this window as its parent and reads the student and period through it;
    // showModalAndFree runs it modally, and nothing here keeps the pointer.
    auto *dialog = new TfrmRegistrasiMhsCicil1(this);
    centreOnScreen(dialog);
    showModalAndFree(dialog);
}
