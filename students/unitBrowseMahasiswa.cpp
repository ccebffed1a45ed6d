/*
 * A student list window built on TStudentList. The base class gets the window's object name and
 * title. This class supplies the column headers, the select text, the biodata dialog, and empty
 * callbacks for both button rows of buildLayout.
 */
#include "students/unitBrowseMahasiswa.h"

#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/widgets.h"
#include "students/unitEditMahasiswaRead.h"

#include <QVBoxLayout>

TfrmBrowseMahasiswa::TfrmBrowseMahasiswa(QWidget *parent)
    : TStudentList(parent, "frmBrowseMahasiswa", QStringLiteral("Browse Mahasiswa"))
{
    auto *layout = beginWorkingWindow(this, "frmBrowseMahasiswa", QStringLiteral("Browse Mahasiswa"), &Image1);
    // Both callbacks do nothing, so no extra widgets are placed in either row.
    buildLayout(layout, [](QHBoxLayout *) {}, [](QHBoxLayout *) {});
}

QStringList TfrmBrowseMahasiswa::headers() const
{
    // Thirteen headers. CHECK has no matching field in selectList, and the select's last two
    // fields have no header.
    return {QStringLiteral("NO"),           QStringLiteral("ID"),          QStringLiteral("CHECK"),
            QStringLiteral("NIM"),          QStringLiteral("N A M A "),    QStringLiteral("JURUSAN "),
            QStringLiteral("PROGRAM STUDI"), QStringLiteral("ANGKATAN"),   QStringLiteral("STATUS AKTIF"),
            QStringLiteral("JALUR"),        QStringLiteral("USERNAME"),    QStringLiteral("KOMPUTER"),
            QStringLiteral("LAST UPDATE")};
}

QString TfrmBrowseMahasiswa::selectList(bool search) const
{
    // Both branches select the same thirteen fields, so search does not change the result columns.
    return search ? QStringLiteral("select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  "
                                   "f_angkatan, fn_statusaktif(f_statusaktif) , fn_jalurmasuk(f_jalurmasuk), f_username, "
                                   "f_komputer, f_tanggalupdate,f_jeniskelamin, f_foto")
                  : QStringLiteral("select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  "
                                   "f_angkatan, fn_statusaktif(f_statusaktif) , fn_jalurmasuk(f_jalurmasuk), f_username, "
                                   "f_komputer, f_tanggalupdate, f_jeniskelamin, f_foto");
}

QDialog *TfrmBrowseMahasiswa::makeBiodata()
{
    // The dialog is created with this window as its parent on each call.
    return new TfrmEditMahasiswaRead(this);
}
