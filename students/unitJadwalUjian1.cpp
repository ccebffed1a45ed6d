/*
 * Reuses the meeting dialog for exam slots through the Exams kind: it uses exam views and tables,
 * shows an extra note about rooms of other departments, and takes its row and department from the
 * exam timetable window.
 */
#include "students/unitJadwalUjian1.h"

#include "database/errors.h"
#include "reference/lookupwriteback.h"
#include "selectors/classchain.h"
#include "students/unitJadwal_Ujian.h"

namespace {

const SlotKind Exams{
    "frmJadwalUjian1",
    QStringLiteral("Edit Jadwal Ujian UAS"),
    QStringLiteral("Ujian"),
    QStringLiteral("Semua Ruang"),
    QStringLiteral("Sorot & Tekan  DEL untuk menghapus Jadwal Ujian"),
    QStringLiteral("* BILA ANDA MENGGUNAKAN RUANGAN JURUSAN LAIN SEBAIKNYA DIKORDINASIKAN TERLEBIH DAHULU"),
    QStringLiteral("select *  FROM v_jadwalujian where f_jadwal_id = :id order by f_koderuang"),
    QStringLiteral("f_jadwalujian_id"),
    QStringLiteral("select fn_inputjadwalujian(:jadwal_id,  :hari, :jam1 , :jam2 , :ruang)"),
    QStringLiteral("delete from t_jadwalujian where f_jadwalujian_id = :kode")};

TfrmJadwal_Ujian &opener()
{
    // Looks up the exam timetable by its object name and throws TarveloError if it is absent, so
    // construction fails instead of running with no row; the constructor calls this twice.
    auto *w = qobject_cast<TfrmJadwal_Ujian *>(findOpener(QStringLiteral("frmJadwal_Ujian")));
    if (!w)
        throw TarveloError(QStringLiteral("Jendela Jadwal Ujian UAS tidak terbuka"));
    return *w;
}

} // namespace

TfrmJadwalUjian1::TfrmJadwalUjian1(QWidget *parent)
    : TfrmJadwalPertemuan(Exams, opener().currentJadwalId(), opener().Chain->jurusanId(), parent)
{
}
