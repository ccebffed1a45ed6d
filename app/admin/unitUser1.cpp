#include "app/admin/unitUser1.h"

#include "app/admin/unitSetupUser.h"
#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QStringList DepartmentHeaders = {QStringLiteral("PILIH"),        QStringLiteral("ID"),
                                       QStringLiteral("Kode Jurusan"), QStringLiteral("Nama Jurusan"),
                                       QStringLiteral("Jenjang"),      QStringLiteral("Waktu Kuliah"),
                                       QStringLiteral("Lokasi Kampus")};

} // namespace

TfrmUser1::TfrmUser1(TfrmSetupUser *list, QWidget *parent) : QDialog(parent), list_(list)
{
    auto *layout = beginWorkingWindow(this, "frmUser1", QStringLiteral("Edit User"));
    auto *form = new QFormLayout;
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
    layout->addLayout(form);

    auto *box = new QGroupBox(QStringLiteral(" Otoritas Kerja Jurusan "), this);
    auto *boxLayout = new QVBoxLayout(box);
    Grid = new TStringGrid(box);
    Grid->setFixedCols(0);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    btnUpdateKerja = makeButton(box, "btnUpdateKerja", QStringLiteral("Update Otoritas Kerja"));
    btnUpdateKerja->setVisible(false);
    btnUpdateKerja->setEnabled(false);
    boxLayout->addWidget(Grid);
    boxLayout->addWidget(btnUpdateKerja);
    layout->addWidget(box, 1);

    auto *buttons = new QHBoxLayout;
    btnUpdateUser = makeButton(this, "btnUpdateUser", QStringLiteral("&UPDATE ACCOUNT"));
    btnLupaPassword = makeButton(this, "btnLupaPassword", QStringLiteral("? &LUPA PASSWORD"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&T U T U P"));
    btnUpdateUser->setEnabled(false);
    btnLupaPassword->setEnabled(false);
    buttons->addWidget(btnUpdateUser);
    buttons->addWidget(btnLupaPassword);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    connect(edtNIP, &QLineEdit::textChanged, this, &TfrmUser1::nipChanged);
    connect(edtNIP, &QLineEdit::returnPressed, this, &TfrmUser1::LookupStaff);
    connect(btnSearch, &QToolButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Pegawai, 8); });
    connect(btnUpdateUser, &QPushButton::clicked, this, &TfrmUser1::UpdateAccount);
    connect(btnLupaPassword, &QPushButton::clicked, this, &TfrmUser1::ResetPassword);
    connect(btnUpdateKerja, &QPushButton::clicked, this, [this] { StoreWorkDepartments(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    fillDepartments(QStringLiteral("select *,fn_lokasikampus (f_lokasikampus_id), fn_namajenjang(f_jenjangstudi), "
                                   "fn_waktukuliah(f_waktukuliah_id) from t_jurusan order by f_kodejurusan"),
                    QString());
    if (EditMode == 1 && list_ && list_->Grid->Row() >= 1) {
        edtNIP->setText(list_->Grid->Cells(2, list_->Grid->Row()));
        LookupStaff();
    }
}

QString TfrmUser1::staffId() const { return lblNama->toolTip(); }

void TfrmUser1::nipChanged()
{
    QPalette p = edtNIP->palette();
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
    Grid->ResetGrid(DepartmentHeaders);
}

void TfrmUser1::fillDepartments(const QString &sql, const QString &staff)
{
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(sql);
    if (!staff.isEmpty())
        q->ParamByName(QStringLiteral("pegawai_id")).setAsString(staff);
    try {
        q->Open();
        GridFill fill;
        fill.idField = QStringLiteral("f_jurusan_id");
        fill.fields = {{QStringLiteral("f_kodejurusan"), 2}, {QStringLiteral("f_namajurusan"), 3},
                       {QStringLiteral("fn_namajenjang"), 4}, {QStringLiteral("fn_waktukuliah"), 5},
                       {QStringLiteral("fn_lokasikampus"), 6}};
        fill.checkColumn = 0;
        if (!staff.isEmpty())
            fill.checkField = QStringLiteral("fn_lokasikerja");
        Grid->Fill(DepartmentHeaders, q->rows(), fill);
    } catch (...) {
        q->Close();
        throw;
    }
    q->Close();
    // Column 0 holds the boxes, not row numbers.
    for (int r = 1; r < Grid->RowCount(); ++r)
        Grid->setCell(0, r, QString());
}

void TfrmUser1::LookupStaff()
{
    QApplication::processEvents();
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(QStringLiteral(
        "select f_pegawai_id, f_namapegawai, fn_namajurusan(f_jurusan_id) from t_pegawai where f_nip = :nip"));
    q->ParamByName(QStringLiteral("nip")).setAsString(edtNIP->text());
    q->Open();
    if (q->Eof()) {
        q->Close();
        return;
    }
    const QString id = q->FieldByName(QStringLiteral("f_pegawai_id")).asString();
    const QString name = q->FieldByName(QStringLiteral("f_namapegawai")).asString();
    const QString home = q->FieldByName(QStringLiteral("fn_namajurusan")).asString();
    q->Close();
    lblNama->setText(name);
    lblNama->setToolTip(id);
    lblJurusan->setText(home);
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
    cekAktif->setEnabled(true);
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(QStringLiteral("select * from t_password where f_username = :username"));
    q->ParamByName(QStringLiteral("username")).setAsString(edtNIP->text());
    q->Open();
    if (!q->Eof()) {
        cekAktif->setChecked(q->FieldByName(QStringLiteral("f_statusaktif")).asString() == QLatin1String("1"));
        btnLupaPassword->setEnabled(true);
        btnUpdateUser->setEnabled(true);
    }
    q->Close();
}

QStringList TfrmUser1::StoreWorkDepartments()
{
    QStringList refused;
    if (Grid->IsEmptyList())
        return refused;
    for (int r = 1; r < Grid->RowCount(); ++r) {
        DM->dtsRs->setCommandText(QStringLiteral("select fn_updatelokasikerjapegawai(:pegawai_id, :jurusan_id, :bit)"));
        DM->dtsRs->ParamByName(QStringLiteral("pegawai_id"), staffId().toInt());
        DM->dtsRs->ParamByName(QStringLiteral("jurusan_id"), Grid->Cells(1, r).toInt());
        DM->dtsRs->ParamByName(QStringLiteral("bit"), Grid->GetCheckBoxState(0, r) ? 1 : 0);
        OpenClientData(*DM->Rs);
        // A fetch error has been shown already and leaves the dataset closed.
        if (!DM->Rs->Active())
            refused << Grid->Cells(2, r) + QStringLiteral(": GAGAL");
        else if (!DM->Rs->Eof() && !DM->Rs->Fields(0).asString().isEmpty())
            refused << Grid->Cells(2, r) + QStringLiteral(": ") + DM->Rs->Fields(0).asString();
        QApplication::processEvents();
    }
    return refused;
}

void TfrmUser1::UpdateAccount()
{
    // Every step runs; the success notice comes only when all of them went through,
    // otherwise the failed steps are named.
    QStringList failed;
    try {
        const QStringList refused = StoreWorkDepartments();
        if (!refused.isEmpty())
            failed << QStringLiteral("OTORITAS KERJA JURUSAN (") + refused.join(QStringLiteral(", ")) +
                          QStringLiteral(")");
        if (!staffId().isEmpty()) {
            const int changed = execOdbc(
                QStringLiteral("update t_password set f_statusaktif = :aktif where f_username = :username"),
                {{QStringLiteral("aktif"), cekAktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("username"), edtNIP->text()}});
            if (changed < 1)
                failed << QStringLiteral("STATUS AKTIF (ACCOUNT TIDAK DITEMUKAN)");
        }
        TZQuery *q = DM->ZQueryRs;
        q->Close();
        q->setSQL(QStringLiteral("select fn_prosesotoritas(f_password_id, :otoritas, cint2(0)) from t_password where "
                                 "f_username = :username"));
        q->ParamByName(QStringLiteral("otoritas")).setAsString(list_ ? list_->groupId() : QString());
        q->ParamByName(QStringLiteral("username")).setAsString(edtNIP->text());
        q->Open();
        const QString refusal = q->Eof() ? QStringLiteral("ACCOUNT TIDAK DITEMUKAN") : q->Fields(0).asString();
        q->Close();
        if (!refusal.isEmpty())
            failed << QStringLiteral("GROUP OTORITAS (") + refusal + QStringLiteral(")");
    } catch (const TarveloError &e) {
        CloseAdoConnection();
        DM->ZQueryRs->Close();
        failed << e.message();
    }
    if (!failed.isEmpty()) {
        ShowMsg(QStringLiteral("Account Gagal Di Update : ") + failed.join(QStringLiteral("; ")), 0);
        if (list_)
            list_->BrowseUsers();
        return;
    }
    ShowMsg(QStringLiteral("Account Telah Di Update"), 1);
    if (list_)
        list_->BrowseUsers();
    accept();
}

void TfrmUser1::ResetPassword()
{
    const QString nip = edtNIP->text();
    if (!Confirm(QStringLiteral("ANDA YAKIN INGIN MERUBAH PASSWORD UNTUK USER ") + nip + QLatin1Char('\n') +
                 QStringLiteral("BILA ANDA YAKIN SILAHKAN KLIK OK ")))
        return;
    const QString proposal = GetSQLValue(QStringLiteral("select fn_random()*992457 as password"));
    // Cancel keeps the password as it was.
    const std::optional<QString> chosen =
        dialogs().input(QStringLiteral("Password Generation"),
                        QStringLiteral("BERIKUT PASSWORD YANG DIBUAT OTOMATIS OLEH SISTEM, SILAHKAN DICATAT !!!"),
                        proposal);
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    const int changed = execOdbc(
        QStringLiteral("update t_password set f_password = upper(md5(:passwd)) where f_username = :username"),
        {{QStringLiteral("passwd"), *chosen}, {QStringLiteral("username"), nip}});
    QApplication::processEvents();
    if (changed < 1) {
        ShowMsg(QStringLiteral("PASSWORD PEGAWAI DENGAN NIP = ") + nip + QStringLiteral(" GAGAL DIUBAH"), 0);
        return;
    }
    // Shown as stored: the notice box would upper-case a password that is not.
    dialogs().message(QStringLiteral("PASSWORD PEGAWAI DENGAN NIP = ") + nip + QStringLiteral(" TELAH DIUBAH MENJADI = ") +
                          *chosen,
                      QStringLiteral("Informasi"), MessageIcon::Information);
}
