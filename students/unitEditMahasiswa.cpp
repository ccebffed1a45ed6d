/*
 * Saves the biodata editor in one of two ways: a new student is inserted, and an existing one is
 * updated by id. After an update the edited values, user, computer and time are written into the
 * register list's current grid row, so the list shows the change without a reload. Picking a photo
 * is connected only for an existing student, and the photo is stored through photo_ as soon as it
 * is picked, not by Save. Closing the dialog runs the base class's done and then disconnects the
 * native connection.
 */
#include "students/unitEditMahasiswa.h"

#include "database/dialogs.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "students/unitMahasiswa.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// No f_mahasiswa_id is supplied. f_tanggalupdate is set by the database's now(); every other
// column takes a named parameter from saveParams.
const QString InsertSql = QStringLiteral(
    "insert into t_mahasiswa (   f_nim   ,f_nama  ,f_jurusan_id  ,f_progdi_id  ,f_kurikulum  ,f_angkatan  ,f_jalurmasuk  "
    ",f_alamat  ,f_norumah  ,f_kodert  ,f_koderw  ,f_kodetempat  ,f_kodepos  ,f_teleponarea  ,f_notelepon  ,f_hp   "
    ",f_golongandarah  ,f_anakke  ,f_jumlahadik  ,f_jumlahkakak  ,f_namaortu  ,f_namajalanortu  ,f_norumahortu  "
    ",f_kodertortu  ,f_koderwortu  ,f_kodetempatortu  ,f_kodeposortu  ,f_statusortu  ,f_tgllahirortu  "
    ",f_teleponareaortu  ,f_noteleponortu  ,f_jabatanortu  ,f_teleponareakantorortu  ,f_noteleponkantorortu  "
    ",f_pekerjaanortu  ,f_penghasilanortu  ,f_pendidikanayah  ,f_pendidikanibu  ,f_kodesmu  ,f_jurusansmu  "
    ",f_namasekolahasal  ,f_nilaisttb  ,f_jumlahsttb  ,f_thnsttb  ,f_kodettl  ,f_tgllahir  ,f_agama  ,f_jeniskelamin  "
    ",f_batasstudi  ,f_komputer  ,f_username  ,f_tanggalupdate  ,f_namakotalahir  ,f_tglmasuk  "
    ",f_kelompokpembayaranmhs_id ) values (   :nim , :nama, :jurusan_id, :progdi_id, :kurikulum, :angkatan, "
    ":jalurmasuk, :alamat, :norumah, :kodert, :koderw, :kodetempat, :kodepos, :teleponarea, :notelepon, :hp , "
    ":golongandarah, :anakke, :jumlahadik, :jumlahkakak, :namaortu, :namajalanortu, :norumahortu, :kodertortu, "
    ":koderwortu, :kodetempatortu, :kodeposortu, :statusortu, :tgllahirortu, "
    ":teleponareaortu, :noteleponortu, :jabatanortu, :teleponareakantorortu, :noteleponkantorortu, :pekerjaanortu, "
    ":penghasilanortu, :pendidikanayah, :pendidikanibu, :kodesmu, :jurusansmu, :namasekolahasal, :nilaisttb, "
    ":jumlahsttb, :thnsttb, :kodettl, :tgllahir, :agama, :jeniskelamin, :batasstudi, "
    ":komputer, :username, now(), :namakotalahir, :tglmasuk, :kelompokpembayaranmhs_id )");

// Department, intake and f_batasstudi are not in the set list, so an update leaves them as they
// were inserted. Save appends :mahasiswa_id after saveParams.
const QString UpdateSql = QStringLiteral(
    "update t_mahasiswa set  f_nim = :nim,   f_nama = :nama,   f_progdi_id = :progdi_id,   f_jalurmasuk=:jalurmasuk,  "
    "f_kurikulum =:kurikulum,  f_alamat=:alamat,  f_norumah=:norumah,  f_kodert=:kodert,  f_koderw=:koderw,  "
    "f_kodetempat=:kodetempat,  f_kodepos=:kodepos,  f_teleponarea=:teleponarea,  f_notelepon=:notelepon,  f_hp =:hp,   "
    "f_golongandarah=:golongandarah,  f_anakke=:anakke,  f_jumlahadik=:jumlahadik,  f_jumlahkakak=:jumlahkakak,  "
    "f_namaortu=:namaortu,  f_namajalanortu=:namajalanortu,  f_norumahortu=:norumahortu,  f_kodertortu=:kodertortu,  "
    "f_koderwortu=:koderwortu,  f_kodetempatortu=:kodetempatortu,  f_kodeposortu=:kodeposortu,  "
    "f_statusortu=:statusortu,  f_tgllahirortu= :tgllahirortu ,   "
    "f_teleponareaortu=:teleponareaortu,  f_noteleponortu=:noteleponortu,  f_jabatanortu=:jabatanortu,  "
    "f_teleponareakantorortu=:teleponareakantorortu,  f_noteleponkantorortu=:noteleponkantorortu,  "
    "f_pekerjaanortu=:pekerjaanortu,  f_penghasilanortu=:penghasilanortu,  f_pendidikanayah=:pendidikanayah,  "
    "f_pendidikanibu=:pendidikanibu,  f_kodesmu=:kodesmu,  f_jurusansmu=:jurusansmu,  "
    "f_namasekolahasal=:namasekolahasal,  f_nilaisttb=:nilaisttb,  f_jumlahsttb=:jumlahsttb,  f_thnsttb=:thnsttb,  "
    "f_kodettl=:kodettl,  f_tgllahir=:tgllahir ,   f_agama=:agama,  "
    "f_jeniskelamin=:jeniskelamin,  f_komputer=:komputer,  f_username=:username,  f_tanggalupdate= now(),  "
    "f_namakotalahir=:namakotalahir,  f_tglmasuk=:tglmasuk,  "
    "f_kelompokpembayaranmhs_id=:kelompokpembayaranmhs_id where f_mahasiswa_id = :mahasiswa_id ");

} // namespace

TfrmEditMahasiswa::TfrmEditMahasiswa(TfrmMahasiswa *list)
    : TBiodataForm(list, false, "frmEditMahasiswa", QStringLiteral("Edit Mahasiswa"))
{
    onSignal(btnUpdate, &QPushButton::clicked, this, [this] { Save(); });
    // For a new student neither the photo double-click nor the copy menu is enabled.
    if (!isNew())
        onSignal(fotoMhs, &TPhotoBox::doubleClicked, this, [this] { PickPhoto(); });
    fotoMhs->setCopyMenu(!isNew());
}

void TfrmEditMahasiswa::Save()
{
    // When the values do not fit their columns, the method returns without accept and the dialog
    // stays open with what was typed.
    if (!fitsColumns())
        return;
    StatementParams params = saveParams(isNew());
    if (isNew()) {
        execNative(InsertSql, params);
    } else {
        // Only the update needs the key, and it is bound as a 64-bit integer converted from the id
        // text.
        params << std::pair{QStringLiteral("mahasiswa_id"), QVariant(studentId().toLongLong())};
        execNative(UpdateSql, params);
        // The write-back goes to the list's current row, so that row must still be the student
        // being edited.
        TStringGrid *grid = list_->Grid;
        const int row = grid->Row();
        grid->setCell(TStudentList::ColNama, row, edtNama->text());
        // The programme and entry-path cells take display columns 2 and 1 of their combos, not the
        // keys that are saved.
        grid->setCell(TStudentList::ColProgdi, row, cmbProgdi->selectedText(2));
        grid->setCell(TStudentList::ColJalur, row, cmbJalurMasuk->selectedText(1));
        grid->setCell(TStudentList::ColUser, row, LoginUserName);
        grid->setCell(TStudentList::ColKomputer, row, LoginComputer);
        // The list shows the client clock, while the stored f_tanggalupdate comes from the
        // database's now().
        grid->setCell(TStudentList::ColUpdate, row, FormatDateTime(QStringLiteral("DD MMM YY hh:mm"), Now()));
    }
    // Reached only after the statement has run; an insert changes nothing in the list's grid.
    accept();
}

void TfrmEditMahasiswa::PickPhoto()
{
    const QString path = pickPhotoFile();
    // An empty path means nothing was picked.
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // A non-empty refusal text from readPickedPhoto is shown, and the photo is neither stored nor
    // displayed.
    if (const QString refusal = readPickedPhoto(path, &bytes); !refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        return;
    }
    // The photo is stored first, so the box only shows bytes that have been saved.
    photo_.store(bytes);
    fotoMhs->setBytes(bytes);
}

// Closing also lets the data module's connection go.
void TfrmEditMahasiswa::done(int result)
{
    // The base class finishes closing before the connection is dropped.
    TBiodataForm::done(result);
    disconnectNative();
}
