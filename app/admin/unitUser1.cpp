/*
 * Edits one staff member's account: the NIP, confirmed with Enter, is looked up in t_pegawai, then
 * the department grid is read with that staff's work locations ticked, then the t_password account
 * whose username is the NIP. The staff id found is kept in lblNama's tooltip and read back by
 * staffId; every edit of the NIP clears all of this and disables the buttons, so they act only
 * after a fresh lookup. UpdateAccount stores the department ticks, the active flag and the group
 * right in turn and names the steps that failed; ResetPassword replaces the stored password with
 * one the user confirms.
 */
#include "app/admin/unitUser1.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/passwords.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "reference/registration.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column 0 holds the check boxes, 1 the department id and 2 its code, which StoreWorkDepartments
// uses to name refusals.
const QStringList DepartmentHeaders = {QStringLiteral("PILIH"),        QStringLiteral("ID"),
                                       QStringLiteral("Kode Jurusan"), QStringLiteral("Nama Jurusan"),
                                       QStringLiteral("Jenjang"),      QStringLiteral("Waktu Kuliah"),
                                       QStringLiteral("Lokasi Kampus")};

} // namespace

TfrmUser1::TfrmUser1(const RecordKey &key, const QString &groupId, QWidget *parent)
    : TRecordDialog(key, parent), groupId_(groupId)
{
    setObjectName(QStringLiteral("frmUser1"));
    setWindowTitle(QStringLiteral("Edit User"));
    QFormLayout *form = this->form();
    edtNIP = makeEdit(this, "edtNIP", 15);
    btnSearch = new QToolButton(this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QStringLiteral(".."));
    auto *nipRow = new QHBoxLayout;
    nipRow->addWidget(edtNIP, 1);
    nipRow->addWidget(btnSearch);
    form->addRow(QStringLiteral("Ketik NIP Pegawai  -> Tekan Enter"), nipRow);
    lblNama = makeEdit(this, "lblNama");
    lblNama->setReadOnly(true);
    form->addRow(QStringLiteral("NAMA "), lblNama);
    lblJurusan = makeEdit(this, "lblJurusan");
    lblJurusan->setReadOnly(true);
    form->addRow(QStringLiteral("INDUK JURUSAN "), lblJurusan);
    cekAktif = new QCheckBox(QStringLiteral("Account Aktif"), this);
    cekAktif->setObjectName(QStringLiteral("cekAktif"));
    cekAktif->setEnabled(false);
    form->addRow(QString(), cekAktif);

    auto *box = new QGroupBox(QStringLiteral(" Otoritas Kerja Jurusan "), this);
    auto *boxLayout = new QVBoxLayout(box);
    Grid = new TStringGrid(box);
    Grid->setFixedCols(0);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    btnUpdateKerja = makeButton(box, "btnUpdateKerja", QStringLiteral("Update Otoritas Kerja"));
    // Kept hidden; the department ticks are stored through UpdateAccount, which calls the same
    // StoreWorkDepartments.
    btnUpdateKerja->setVisible(false);
    btnUpdateKerja->setEnabled(false);
    boxLayout->addWidget(Grid);
    boxLayout->addWidget(btnUpdateKerja);
    form->addRow(box);

    // The save button is "&UPDATE ACCOUNT", the close button "&T U T U P".
    btnUpdateUser = btnSimpan();
    btnUpdateUser->setObjectName(QStringLiteral("btnUpdateUser"));
    btnUpdateUser->setText(QStringLiteral("&UPDATE ACCOUNT"));
    BitBtn1 = btnTutup();
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("&T U T U P"));
    btnLupaPassword = makeButton(this, "btnLupaPassword", QStringLiteral("? &LUPA PASSWORD"));
    form->addRow(QString(), btnLupaPassword);
    // Both stay disabled until LoadAccount finds a t_password row for the NIP.
    btnUpdateUser->setEnabled(false);
    btnLupaPassword->setEnabled(false);
    resize(720, 560);

    // Typing clears the last lookup; only Enter looks the NIP up again.
    onSignal(edtNIP, &QLineEdit::textChanged, this, [this] { nipChanged(); });
    onSignal(edtNIP, &QLineEdit::returnPressed, this, [this] { LookupStaff(); });
    onSignal(btnSearch, &QToolButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Pegawai, 8); });
    onSignal(btnLupaPassword, &QPushButton::clicked, this, [this] { ResetPassword(); });
    onSignal(btnUpdateKerja, &QPushButton::clicked, this, [this] { StoreWorkDepartments(); });

    // Before any staff is known the grid lists every department, with no tick field.
    fillDepartments(QStringLiteral("select *,fn_lokasikampus (f_lokasikampus_id), fn_namajenjang(f_jenjangstudi), "
                                   "fn_waktukuliah(f_waktukuliah_id) from t_jurusan order by f_kodejurusan"),
                    QString());
}

void TfrmUser1::loadRecord()
{
    // The record id is the username from the list, which is the NIP; setting it clears the fields
    // through nipChanged before the lookup fills them again.
    edtNIP->setText(recordId());
    LookupStaff();
}

QString TfrmUser1::staffId() const { return lblNama->toolTip(); }

void TfrmUser1::nipChanged()
{
    QPalette p = edtNIP->palette();
    // A non-empty NIP is shown on yellow, an empty one on the dialog's normal base colour.
    p.setColor(QPalette::Base, edtNIP->text().isEmpty() ? palette().color(QPalette::Base) : QColor(Qt::yellow));
    edtNIP->setPalette(p);
    lblNama->clear();
    lblNama->setToolTip(QString());
    lblJurusan->clear();
    cekAktif->setChecked(false);
    cekAktif->setEnabled(false);
    btnUpdateUser->setEnabled(false);
    btnLupaPassword->setEnabled(false);
    btnUpdateKerja->setEnabled(false);
    // The department grid comes back only after the next successful lookup.
    Grid->ResetGrid(DepartmentHeaders);
}

void TfrmUser1::fillDepartments(const QString &sql, const QString &staff)
{
    GridFill fill;
    fill.idField = QStringLiteral("f_jurusan_id");
    fill.fields = {{QStringLiteral("f_kodejurusan"), 2}, {QStringLiteral("f_namajurusan"), 3},
                   {QStringLiteral("fn_namajenjang"), 4}, {QStringLiteral("fn_waktukuliah"), 5},
                   {QStringLiteral("fn_lokasikampus"), 6}};
    fill.checkColumn = 0;
    StatementParams params;
    // With a staff id, fn_lokasikerja gives each department's tick and the pegawai_id placeholder
    // is bound; without one, the statement runs with no parameters.
    if (!staff.isEmpty()) {
        fill.checkField = QStringLiteral("fn_lokasikerja");
        params = {{QStringLiteral("pegawai_id"), staff}};
    }
    fillNative(Grid, DepartmentHeaders, sql, params, fill);
    // Column 0 holds the boxes, not row numbers.
    for (int r = 1; r < Grid->RowCount(); ++r)
        Grid->setCell(0, r, QString());
}

void TfrmUser1::LookupStaff()
{
    showPending();
    const Dataset row = readNativeRow(
        QStringLiteral("select f_pegawai_id, f_namapegawai, fn_namajurusan(f_jurusan_id) from t_pegawai where f_nip = :nip"),
        {{QStringLiteral("nip"), edtNIP->text()}});
    // An unknown NIP leaves everything as nipChanged cleared it, so no button is enabled.
    if (row.IsEmpty())
        return;
    const QString id = row.FieldByName(QStringLiteral("f_pegawai_id")).asString();
    const QString name = row.FieldByName(QStringLiteral("f_namapegawai")).asString();
    const QString home = row.FieldByName(QStringLiteral("fn_namajurusan")).asString();
    lblNama->setText(name);
    // The id lives in the tooltip, where staffId reads it for the department and account steps.
    lblNama->setToolTip(id);
    lblJurusan->setText(home);
    // Departments first, then the account, which enables the check box and the buttons.
    BrowseWorkDepartments();
    LoadAccount();
}

void TfrmUser1::BrowseWorkDepartments()
{
    fillDepartments(QStringLiteral("select *,fn_lokasikerja(:pegawai_id, f_jurusan_id),  fn_lokasikampus "
                                   "(f_lokasikampus_id), fn_namajenjang(f_jenjangstudi), "
                                   "fn_waktukuliah(f_waktukuliah_id) from t_jurusan order by f_kodejurusan"),
                    staffId());
    btnUpdateKerja->setEnabled(true);
}

void TfrmUser1::LoadAccount()
{
    // The active box becomes editable even without an account; it is ticked only when
    // f_statusaktif is "1".
    cekAktif->setEnabled(true);
    const Dataset row = readNativeRow(QStringLiteral("select * from t_password where f_username = :username"),
                                      {{QStringLiteral("username"), edtNIP->text()}});
    if (!row.IsEmpty()) {
        cekAktif->setChecked(row.FieldByName(QStringLiteral("f_statusaktif")).asString() == QLatin1String("1"));
        btnLupaPassword->setEnabled(true);
        btnUpdateUser->setEnabled(true);
    }
}

// Returns the refusals; an empty list means every row went through.
QStringList TfrmUser1::StoreWorkDepartments()
{
    QStringList refused;
    if (Grid->IsEmptyList())
        return refused;
    // Every row is sent, ticked or not; a non-empty answer for a row adds its code from column 2
    // and the answer, as "code: answer", to the list.
    for (int r = 1; r < Grid->RowCount(); ++r) {
        const Dataset answer =
            odbcRows(QStringLiteral("select fn_updatelokasikerjapegawai(:pegawai_id, :jurusan_id, :bit)"),
                     {{QStringLiteral("pegawai_id"), staffId().toInt()},
                      {QStringLiteral("jurusan_id"), Grid->Cells(1, r).toInt()},
                      {QStringLiteral("bit"), Grid->GetCheckBoxState(0, r) ? 1 : 0}});
        // A fetch error has been shown already and leaves the dataset closed.
        if (!answer.Active())
            refused << Grid->Cells(2, r) + QStringLiteral(": GAGAL");
        else if (!answer.Eof() && !answer.Fields(0).asString().isEmpty())
            refused << Grid->Cells(2, r) + QStringLiteral(": ") + answer.Fields(0).asString();
        showPending();
    }
    return refused;
}

bool TfrmUser1::UpdateAccount()
{
    // Every step runs; the success notice comes only when all of them went through,
    // otherwise the failed steps are named.
    QStringList failed;
    try {
        // All department refusals are joined into one failure entry.
        const QStringList refused = StoreWorkDepartments();
        if (!refused.isEmpty())
            failed << QStringLiteral("OTORITAS KERJA JURUSAN (") + refused.join(QStringLiteral(", ")) +
                          QStringLiteral(")");
        // Without a looked-up staff id the active flag is left alone; a count below 1 means no
        // t_password row has this NIP as its username.
        if (!staffId().isEmpty()) {
            const int changed = execOdbc(
                QStringLiteral("update t_password set f_statusaktif = :aktif where f_username = :username"),
                {{QStringLiteral("aktif"), cekAktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("username"), edtNIP->text()}});
            if (changed < 1)
                failed << QStringLiteral("STATUS AKTIF (ACCOUNT TIDAK DITEMUKAN)");
        }
        const Dataset answer = readNativeRow(
            QStringLiteral("select fn_prosesotoritas(f_password_id, :otoritas, cint2(0)) from t_password where "
                           "f_username = :username"),
            {{QStringLiteral("otoritas"), groupId_}, {QStringLiteral("username"), edtNIP->text()}});
        // No t_password row gives an empty dataset, reported as account not found; otherwise a
        // non-empty answer from fn_prosesotoritas is the refusal.
        const QString refusal = answer.IsEmpty() ? QStringLiteral("ACCOUNT TIDAK DITEMUKAN") : answer.Fields(0).asString();
        if (!refusal.isEmpty())
            failed << QStringLiteral("GROUP OTORITAS (") + refusal + QStringLiteral(")");
    } catch (const TarveloError &e) {
        // A thrown error ends the steps after it; its message joins the failures already
        // collected.
        failed << e.message();
    }
    if (!failed.isEmpty()) {
        ShowMsg(QStringLiteral("Account Gagal Di Update : ") + failed.join(QStringLiteral("; ")), 0);
        // What went through is listed all the same; the dialog stays open.
        if (reloadOpener)
            reloadOpener();
        return false;
    }
    // True only when nothing failed.
    ShowMsg(QStringLiteral("Account Telah Di Update"), 1);
    return true;
}

void TfrmUser1::ResetPassword()
{
    const QString nip = edtNIP->text();
    if (!Confirm(QStringLiteral("ANDA YAKIN INGIN MERUBAH PASSWORD UNTUK USER ") + nip + QLatin1Char('\n') +
                 QStringLiteral("BILA ANDA YAKIN SILAHKAN KLIK OK ")))
        return;
    // The proposal is read from the database and can be changed in the input box before it is
    // stored.
    const QString proposal = nativeValue(QStringLiteral("select fn_random()*992457 as password"));
    // Cancel keeps the password as it was.
    const std::optional<QString> chosen =
        dialogs().input(QStringLiteral("Password Generation"),
                        QStringLiteral("BERIKUT PASSWORD YANG DIBUAT OTOMATIS OLEH SISTEM, SILAHKAN DICATAT !!!"),
                        proposal);
    // A blank entry is treated like Cancel.
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    const int changed = execOdbc(
        QStringLiteral("update t_password set f_password = :passwd where f_username = :username"),
        {{QStringLiteral("passwd"), StoredPasswordForm(*chosen)}, {QStringLiteral("username"), nip}});
    showPending();
    // No updated row means no account has this NIP as its username.
    if (changed < 1) {
        ShowMsg(QStringLiteral("PASSWORD PEGAWAI DENGAN NIP = ") + nip + QStringLiteral(" GAGAL DIUBAH"), 0);
        return;
    }
    // Shown as stored: the notice box would upper-case a password that is not.
    dialogs().message(QStringLiteral("PASSWORD PEGAWAI DENGAN NIP = ") + nip + QStringLiteral(" TELAH DIUBAH MENJADI = ") +
                          *chosen,
                      QStringLiteral("Informasi"), MessageIcon::Information);
}
