/*
 * Lists scholarship donors and edits one donor at a time. TfrmBeasiswa fills its grid from
 * t_donorbeasiswa ordered by donor name, opens TfrmBeasiswa1 for a row and deletes rows by id.
 * TfrmBeasiswa1 reads the row by the id in its key and requires a donor name. It writes all six
 * edits back with the login's computer and user name, and the database's now() serves as the
 * update stamp.
 */
#include "finance/unitBeasiswa.h"

#include "database/loginstate.h"
#include "database/textroutines.h"
#include "finance/scholarships.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// Eleven headers: NO and ID, then the nine fields that LoadList places in columns 2 to 10.
const QStringList DonorHeaders = {QStringLiteral("NO"),
                                  QStringLiteral("ID"),
                                  QStringLiteral("NAMA DONOR"),
                                  QStringLiteral("KONTAK PERSON "),
                                  QStringLiteral("JABATAN KONTAK PERSON"),
                                  QStringLiteral("ALAMAT"),
                                  QStringLiteral("TELEPON"),
                                  QStringLiteral("EMAIL"),
                                  QStringLiteral("USERNAME"),
                                  QStringLiteral("KOMPUTER"),
                                  QStringLiteral("TANGGAL UPDATE")};

} // namespace

TfrmBeasiswa::TfrmBeasiswa(QWidget *parent)
    : TListWindow(parent, "frmBeasiswa", QStringLiteral("Input / Edit Donor Beasiswa"), DonorHeaders,
                  QString(), ScholarshipListHint, &Image1)
{
    btnKeluar = renameButton(btnTutup, "btnKeluar", QStringLiteral("&Keluar"));
    // Columns 2 to 7 hold the free-text donor fields; the username, computer and update-time
    // columns keep the grid's default alignment.
    for (int col = 2; col <= 7; ++col)
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    // Runs last in the constructor, after the alignments are set, so the window opens showing
    // every donor.
    LoadList();
}

void TfrmBeasiswa::LoadList()
{
    GridFill fill;
    // f_donorbeasiswa_id is the row's key; each other field names the grid column it goes to.
    fill.idField = QStringLiteral("f_donorbeasiswa_id");
    fill.fields = {{QStringLiteral("f_namadonor"), 2}, {QStringLiteral("f_contactperson"), 3},
                   {QStringLiteral("f_jabatancontactperson"), 4}, {QStringLiteral("f_alamatdonor"), 5},
                   {QStringLiteral("f_telepon"), 6}, {QStringLiteral("f_email"), 7},
                   {QStringLiteral("f_username"), 8}, {QStringLiteral("f_komputer"), 9},
                   {QStringLiteral("f_tanggalupdate"), 10}};
    fillList(QStringLiteral("select * from t_donorbeasiswa order by f_namadonor"), {}, fill);
}

void TfrmBeasiswa::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmBeasiswa1(key, this));
}

void TfrmBeasiswa::DeleteRecord(const QString &id)
{
    // The id arrives as text and is bound as an integer key.
    execOdbc(QStringLiteral("delete from t_donorbeasiswa where f_donorbeasiswa_id = :kode"),
             {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmBeasiswa1::TfrmBeasiswa1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmBeasiswa1"));
    setWindowTitle(QStringLiteral("Input / Edit Donor Beasiswa"));
    btnBatal = renameButton(btnTutup(), "btnBatal", QStringLiteral("&Batal"));
    QFormLayout *f = form();
    edtNamaDonor = addEdit(f, this, "edtNamaDonor", QStringLiteral("Nama Donor"), 50);
    edtKontakPerson = addEdit(f, this, "edtKontakPerson", QStringLiteral("Kontak Person"), 50);
    edtJabatanKontakPerson = addEdit(f, this, "edtJabatanKontakPerson", QStringLiteral("Jabatan Kontak Person"), 50);
    edtAlamatDonor = addEdit(f, this, "edtAlamatDonor", QStringLiteral("Alamat Donor"), 200);
    edtTelepon = addEdit(f, this, "edtTelepon", QStringLiteral("Telepon"), 20);
    edtEmail = addEdit(f, this, "edtEmail", QStringLiteral("Email"), 50);
    edtAlamatDonor->setMinimumWidth(400);
    // Only the donor name is required here; the other five edits may be left empty.
    requireText(this, edtNamaDonor, QStringLiteral("Nama Donor Beasiswa harus dimasukkan"));
    const std::pair<QLineEdit *, const char *> columns[] = {{edtNamaDonor, "f_namadonor"},
                                                            {edtKontakPerson, "f_contactperson"},
                                                            {edtJabatanKontakPerson, "f_jabatancontactperson"},
                                                            {edtAlamatDonor, "f_alamatdonor"},
                                                            {edtTelepon, "f_telepon"},
                                                            {edtEmail, "f_email"}};
    // Each edit is checked against its own t_donorbeasiswa column, in the same pairing that
    // loadRecord and params() use.
    for (const auto &[edit, column] : columns)
        checkColumn(edit, QStringLiteral("t_donorbeasiswa"), QString::fromLatin1(column));
}

void TfrmBeasiswa1::loadRecord()
{
    const Dataset row = readNativeRow(QStringLiteral("select * from t_donorbeasiswa where f_donorbeasiswa_id = :id"),
                                      {{QStringLiteral("id"), TextToInt(recordId())}});
    // With no row, every edit stays empty and the name edit's hint gets no id.
    if (row.IsEmpty())
        return;
    showFields(row, {{edtNamaDonor, "f_namadonor"},
                     {edtKontakPerson, "f_contactperson"},
                     {edtJabatanKontakPerson, "f_jabatancontactperson"},
                     {edtAlamatDonor, "f_alamatdonor"},
                     {edtTelepon, "f_telepon"},
                     {edtEmail, "f_email"}});
    setControlHint(edtNamaDonor, recordId());
}

StatementParams TfrmBeasiswa1::params() const
{
    // These eight values are shared by insert and update. komputer and username stamp the login
    // that saves, while the time stamp comes from now() in the SQL itself.
    StatementParams p = {{QStringLiteral("namadonor"), edtNamaDonor->text()},
                         {QStringLiteral("contactperson"), edtKontakPerson->text()},
                         {QStringLiteral("jabatancontactperson"), edtJabatanKontakPerson->text()},
                         {QStringLiteral("alamatdonor"), edtAlamatDonor->text()},
                         {QStringLiteral("telepon"), edtTelepon->text()},
                         {QStringLiteral("email"), edtEmail->text()},
                         {QStringLiteral("komputer"), LoginComputer.str()},
                         {QStringLiteral("username"), LoginUserName.str()}};
    // Only an existing record gets :id: the insert names no :id, and the update's where clause
    // needs it.
    if (!isNew())
        p.append({QStringLiteral("id"), TextToInt(recordId())});
    return p;
}

bool TfrmBeasiswa1::insertRecord()
{
    execNative(QStringLiteral("insert into t_donorbeasiswa (  f_namadonor , f_contactperson , f_jabatancontactperson , "
                              "f_alamatdonor , f_telepon , f_email , f_komputer , f_username , f_tanggalupdate ) values "
                              "(  :namadonor , :contactperson , :jabatancontactperson , :alamatdonor , :telepon , :email, "
                              ":komputer , :username , now()  ) "),
               params());
    // Success is reported whenever execNative returns; only the update's outcome is checked,
    // through updated().
    return true;
}

bool TfrmBeasiswa1::updateRecord()
{
    return updated(execNative(
        QStringLiteral("update t_donorbeasiswa set   f_namadonor=:namadonor,  f_contactperson=:contactperson,  "
                       "f_jabatancontactperson=:jabatancontactperson,  f_alamatdonor=:alamatdonor,  "
                       "f_telepon=:telepon,  f_email=:email,  f_komputer=:komputer,  f_username=:username,  "
                       "f_tanggalupdate=now() where f_donorbeasiswa_id = :id "),
        params()));
}
