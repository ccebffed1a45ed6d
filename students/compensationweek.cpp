/*
 * Builds the filter row shared by the compensation windows and the list query they run. The
 * constructor lays out the class chain, the week combo and two date pickers, both set to today.
 * LoadWeekDates reads the chosen week's first and last date through weekParams, which adds
 * :minggu_ke to the chain's class parameters. weekSql is the list statement that a derived window
 * completes with its own extra columns and order.
 */
#include "students/compensationweek.h"

#include "database/messages.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"
#include "students/attendanceday.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TCompensationWeekWindow::TCompensationWeekWindow(QWidget *parent, const char *instance, const QString &caption)
    : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    // Clearing the Perkuliahan bit from WithClass keeps the class parts of the chain but drops the
    // Perkuliahan selector.
    Chain = new TClassChain(TClassChain::Parts(TClassChain::WithClass & ~TClassChain::Perkuliahan), this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    // The chain filled the years from 1998/1999; the compensation windows list them from
    // 2005/2006 only, standing on the first.
    Chain->cmbThakad->clear();
    FillThakadComboFirst(Chain->cmbThakad, 2005);
    layout->addWidget(Chain);
    row_ = new QHBoxLayout;
    cmbMinggu = new QComboBox(this);
    cmbMinggu->setObjectName(QStringLiteral("cmbMinggu"));
    // The item text is itself the :minggu_ke value that weekParams sends, so the items read "1" to
    // "38".
    for (int w = 1; w <= Weeks; ++w)
        cmbMinggu->addItem(QString::number(w));
    edtTanggal_1 = new TDatePicker(this, QStringLiteral("edtTanggal_1"));
    edtTanggal_2 = new TDatePicker(this, QStringLiteral("edtTanggal_2"));
    edtTanggal_1->setValue(Now().date());
    edtTanggal_2->setValue(Now().date());
    row_->addWidget(new QLabel(QStringLiteral("MINGGU KE"), this));
    row_->addWidget(cmbMinggu);
    row_->addWidget(new QLabel(QStringLiteral("TANGGAL"), this));
    row_->addWidget(edtTanggal_1);
    row_->addWidget(new QLabel(QStringLiteral("S/D"), this));
    row_->addWidget(edtTanggal_2);
    row_->addStretch();
    layout->addLayout(row_);
}

void TCompensationWeekWindow::LoadWeekDates()
{
    const QString sql =
        QStringLiteral("select  f_tglawal , f_tglakhir from t_mingguperkuliahan where ( f_thakad , f_semester, "
                       "f_jurusan_id , f_minggu_ke ) = (:thakad, :semester, :jurusan_id, :minggu_ke) ");
    // cell(0, 0) and cell(0, 1) are the first row's f_tglawal and f_tglakhir, in select order.
    const Dataset rs = readNativeRow(sql, weekParams(sql));
    // With no calendar row, both pickers go back to today, so the range of an earlier week is not
    // left showing.
    if (rs.IsEmpty()) {
        ShowMsg(QStringLiteral("Jadwal Minggu Perkuliahan Belum Ada, Silahkan Di Ubah Terlebih Dahulu"), 0);
        edtTanggal_1->setValue(Now().date());
        edtTanggal_2->setValue(Now().date());
        return;
    }
    edtTanggal_1->setValue(rs.cell(0, 0).asDate());
    edtTanggal_2->setValue(rs.cell(0, 1).asDate());
}

StatementParams TCompensationWeekWindow::weekParams(const QString &sql) const
{
    // The statement text is passed to classParams along with the chain, and the week is appended
    // after the class parameters.
    StatementParams p = TAttendanceDay::classParams(*Chain, sql);
    p.append({QStringLiteral("minggu_ke"), cmbMinggu->currentText()});
    return p;
}

// `extra` is placed right after the last sum column, so it must start with a comma. `orderBy`
// follows "order by" and must not be empty. Because the join is a left join, a student with no
// attendance row in the week has NULL b columns and fails the HAVING tuple test. Only students
// with rows for that year, semester and week are listed, one line per student, because those b
// columns are grouped.
QString TCompensationWeekWindow::weekSql(const QString &extra, const QString &orderBy)
{
    return QStringLiteral(
               "  select distinct a.f_mahasiswa_id,a.f_nim, a.f_nama ,    sum(b.f_izin) as f_izin,    sum(b.f_sakit) as "
               "f_sakit,    sum(b.f_jam_alpha) as f_jam_alpha,    sum(b.f_terlambat) as f_terlambat,    "
               "sum(b.f_kompensasi_izin) as f_kompensasi_izin,    sum(b.f_kompensasi_mangkir) as f_kompensasi_mangkir") +
           extra +
           QStringLiteral(
               "   from t_mahasiswa a   left join t_mahasiswaabsensi b on a.f_mahasiswa_id = b.f_mahasiswa_id   where "
               "fn_skssemester(a.f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) > 0   group by  a.f_mahasiswa_id "
               ", a.f_nim, a.f_nama,b.f_thakad , b.f_semester, b.f_minggu_ke,a.f_progdi_id,a.f_kurikulum    having "
               "(b.f_thakad , b.f_semester, b.f_minggu_ke) = (:thakad, cint2(:semester), :minggu_ke )   and "
               "fn_kelasmahasiswa(a.f_mahasiswa_id, :thakad, cint2(:semester)) = :kelas   and "
               "fn_statusaktifmhs_kode(a.f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'   and exists (select distinct "
               "f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = a.f_mahasiswa_id and (f_thakad, f_semester, "
               "f_kelas, f_paket) = (:thakad,:semester,:kelas,:paket ) )   and a.f_progdi_id = :progdi_id   and "
               "a.f_kurikulum = :kurikulum   order by  ") +
           orderBy;
}
