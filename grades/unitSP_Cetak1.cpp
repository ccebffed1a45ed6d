/*
 * Shows, saves and prints one student's warning letter for a level, year and semester. The
 * constructor builds the form and calls CekSuratPeringatan, which counts the stored letters for
 * that key. If one exists, LoadSuratPeringatan shows it and SuratExists makes Simpan update it;
 * otherwise LoadDataSuratPeringatan prefills from the student view and the attendance functions,
 * and Simpan inserts. Cetak checks the semester, saves, and passes the shown texts to the report
 * as quoted variables, while UpdateData refills from current data and saves again. signerId_
 * carries the signer's staff id from whichever loader ran into the save.
 */
#include "grades/unitSP.h"

#include "database/formatting.h"
#include "database/messages.h"
#include "database/textroutines.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/recorddialog.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The operator cannot type in these fields; only code fills them.
QLineEdit *spReadOnly(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    e->setReadOnly(true);
    return e;
}

// An empty picker prints no date.
QString spLongDate(const TDatePicker *picker)
{
    return picker->isEmpty() ? QString() : FormatDateTime(QStringLiteral("DD MMMM YYYY"), picker->date());
}

} // namespace

// level_ binds through the opener's reference to an entry of warningLevel's static table, so it
// stays valid after the opener has closed.
TfrmSP_Cetak1::TfrmSP_Cetak1(const WarningLetterKey &key, QWidget *parent)
    : QDialog(parent), level_(key.level), id_(key.studentId), thakad_(key.thakad), semester_(key.semester)
{
    setObjectName(QStringLiteral("frmSP%1_Cetak1").arg(level_.level));
    setWindowTitle(level_.dialogCaption);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtNIM = spReadOnly(this, "edtNIM");
    edtNama = spReadOnly(this, "edtNama");
    edtProgdi = spReadOnly(this, "edtProgdi");
    edtJurusan = spReadOnly(this, "edtJurusan");
    edtSemester = makeEdit(this, "edtSemester", 2);
    // Digits: the semester is printed as typed; a sign typed stays, for the print to refuse.
    edtSemester->setValidator(digitsKeepingSign(edtSemester));
    edtThakad = spReadOnly(this, "edtThakad");
    edtNoSurat = makeEdit(this, "edtNoSurat", 25, true);
    edtAwalAbsensi = new TDatePicker(this, QStringLiteral("edtAwalAbsensi"));
    edtAkhirAbsensi = new TDatePicker(this, QStringLiteral("edtAkhirAbsensi"));
    edtTglSurat = new TDatePicker(this, QStringLiteral("edtTglSurat"));
    edtJamMangkir = spReadOnly(this, "edtJamMangkir");
    edtNIPPejabat = spReadOnly(this, "edtNIPPejabat");
    edtNamapejabat = spReadOnly(this, "edtNamapejabat");
    form->addRow(QStringLiteral("N I M"), edtNIM);
    form->addRow(QStringLiteral("N A M A"), edtNama);
    form->addRow(QStringLiteral("PROGRAM STUDI"), edtProgdi);
    form->addRow(QStringLiteral("JURUSAN"), edtJurusan);
    form->addRow(QStringLiteral("SEMESTER"), edtSemester);
    form->addRow(QStringLiteral("THN VEVUZOVA"), edtThakad);
    form->addRow(QStringLiteral("NO SURAT"), edtNoSurat);
    auto *period = new QHBoxLayout;
    period->addWidget(edtAwalAbsensi);
    period->addWidget(new QLabel(QStringLiteral("s.d"), this));
    period->addWidget(edtAkhirAbsensi);
    form->addRow(QStringLiteral("PERIODE ABSENSI"), period);
    form->addRow(QStringLiteral("TANGGAL"), edtTglSurat);
    auto *jam = new QHBoxLayout;
    jam->addWidget(edtJamMangkir);
    jam->addWidget(new QLabel(QStringLiteral("Jam"), this));
    form->addRow(QStringLiteral("JAM MANGKIR"), jam);
    form->addRow(QStringLiteral("PENANDATANGAN"), edtNIPPejabat);
    form->addRow(QString(), edtNamapejabat);
    layout->addLayout(form);
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&SIMPAN"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&CETAK"));
    Button1 = makeButton(this, "Button1", QStringLiteral("Update Data !!!"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&TUTUP"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnSimpan, btnCetak, Button1, btnBatal})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Shows the print list's period text. Neither loader sets this field, so it prints exactly as
    // passed in.
    edtThakad->setText(key.periodText);

    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Simpan(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Cetak(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { UpdateData(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);

    // Called last, once every field the loaders write exists.
    guarded([this] { CekSuratPeringatan(); });
    // The student's fields above are read-only: the letter opens where the operator types.
    if (QWidget *first = firstFieldTakingInput(this))
        first->setFocus(Qt::OtherFocusReason);
}

StatementParams TfrmSP_Cetak1::keyParams() const
{
    // The student id goes in as a number converted from the grid text. The letter queries append
    // jenissp to these parameters, but the student query in LoadDataSuratPeringatan uses them as
    // they are.
    return {{QStringLiteral("id"), TextToInt(id_)},
            {QStringLiteral("thakad"), thakad_},
            {QStringLiteral("semester"), semester_}};
}

void TfrmSP_Cetak1::CekSuratPeringatan()
{
    // Cleared before the count, so the flag holds only after a count above 0.
    SuratExists = false;
    // Counts this student's stored letters for the same year, semester and level; jenissp is the
    // level's number as text.
    const int count = TextToIntDef0(nativeValue(
        QStringLiteral(" select count(*) from t_suratperingatan where f_mahasiswa_id = :id and (f_thakad, f_semester, "
                       "f_jenissp) = (:thakad,:semester, :jenissp) "),
        keyParams() << std::pair<QString, QVariant>(QStringLiteral("jenissp"), level_.jenis())));
    if (count > 0) {
        SuratExists = true;
        LoadSuratPeringatan();
    } else {
        LoadDataSuratPeringatan();
    }
}

void TfrmSP_Cetak1::showStudent(const Dataset &rs)
{
    edtNIM->setText(rs.FieldByName(QStringLiteral("f_nim")).asString());
    edtNama->setText(rs.FieldByName(QStringLiteral("f_nama")).asString());
    edtProgdi->setText(rs.FieldByName(QStringLiteral("fn_namaprogdi")).asString());
    // The department name and the study-time text are joined by a blank.
    edtJurusan->setText(rs.FieldByName(QStringLiteral("fn_namajurusan")).asString() + u' ' +
                        rs.FieldByName(QStringLiteral("fn_waktukuliah")).asString());
    edtSemester->setText(rs.FieldByName(QStringLiteral("fn_semestermhs")).asString());
}

void TfrmSP_Cetak1::LoadSuratPeringatan()
{
    const Dataset rs = readNativeRow(
        QStringLiteral(" select *,  fn_semestermhs(f_mahasiswa_id,:thakad, cint2(:semester)),  "
                       "fn_nippegawai(f_penandatangan), fn_namapegawai(f_penandatangan)  from  v_suratperingatan  where "
                       "(f_mahasiswa_id, f_thakad, f_semester, f_jenissp) = (:id, :thakad, :semester, :jenissp)"),
        keyParams() << std::pair<QString, QVariant>(QStringLiteral("jenissp"), level_.jenis()));
    // If no stored row is found, the fields keep whatever they held and signerId_ is left
    // unchanged.
    if (rs.IsEmpty())
        return;
    showStudent(rs);
    edtAwalAbsensi->setValue(rs.FieldByName(QStringLiteral("f_tglawalabsensi")).asDate());
    edtAkhirAbsensi->setValue(rs.FieldByName(QStringLiteral("f_tglalkhirabsensi")).asDate());
    edtTglSurat->setValue(rs.FieldByName(QStringLiteral("f_tglsurat")).asDate());
    edtNoSurat->setText(rs.FieldByName(QStringLiteral("f_nomorsurat")).asString());
    edtJamMangkir->setText(rs.FieldByName(QStringLiteral("f_jumlahjam")).asString());
    edtNIPPejabat->setText(rs.FieldByName(QStringLiteral("fn_nippegawai")).asString());
    edtNamapejabat->setText(rs.FieldByName(QStringLiteral("fn_namapegawai")).asString());
    // The stored signer is kept, so an update writes the same signer back unless UpdateData has
    // reloaded it.
    signerId_ = rs.FieldByName(QStringLiteral("f_penandatangan")).asString();
}

void TfrmSP_Cetak1::LoadDataSuratPeringatan()
{
    // Levels 1 and 2 are signed by the head of the student's department, level 3 by the
    // director.
    const QString signer = level_.directorSigns
                               ? QStringLiteral(" fn_namapejabat('direktur') as namapejabat, fn_nippejabat_1('direktur') "
                                                "as nippejabat, fn_pegawai_id(fn_nippejabat_1('direktur')) as pejabat_id, ")
                               : QStringLiteral(" fn_namakajur(f_jurusan_id) as namapejabat, fn_nipkajur(f_jurusan_id) as "
                                                "nippejabat, fn_pegawai_id(fn_nipkajur(f_jurusan_id)) as pejabat_id, ");
    // Reads the student fields from v_mahasiswa, the signer from the aliased columns, the absent
    // figure as alpa, and the first and last dates of the attendance period.
    const Dataset rs = readNativeRow(
        QStringLiteral(" select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan, fn_waktukuliah,  fn_namaprogdi, ") + signer +
            QStringLiteral(" fn_semestermhs(f_mahasiswa_id,:thakad, cint2(:semester)),  fn_alpasemester(f_mahasiswa_id,"
                           ":thakad, cint2(:semester), cint2(1) ) as alpa,  fn_akhirabsensimahasiswa(f_mahasiswa_id,"
                           ":thakad, cint2(:semester), cint2(1) ),  fn_awalabsensimahasiswa(f_mahasiswa_id,:thakad, "
                           "cint2(:semester), cint2(1) )   from v_mahasiswa where f_mahasiswa_id = :id"),
        keyParams());
    if (rs.IsEmpty())
        return;
    showStudent(rs);
    edtAwalAbsensi->setValue(rs.FieldByName(QStringLiteral("fn_awalabsensimahasiswa")).asDate());
    edtAkhirAbsensi->setValue(rs.FieldByName(QStringLiteral("fn_akhirabsensimahasiswa")).asDate());
    // A new letter is dated today. The number field is not touched, so a number the operator typed
    // survives UpdateData.
    edtTglSurat->setValue(Now().date());
    // The absence hours start at the alpa figure.
    edtJamMangkir->setText(rs.FieldByName(QStringLiteral("alpa")).asString());
    edtNIPPejabat->setText(rs.FieldByName(QStringLiteral("nippejabat")).asString());
    edtNamapejabat->setText(rs.FieldByName(QStringLiteral("namapejabat")).asString());
    signerId_ = rs.FieldByName(QStringLiteral("pejabat_id")).asString();
}

void TfrmSP_Cetak1::Simpan()
{
    StatementParams p = keyParams();
    // Dates pass through sqlDate, and an empty signer id or hours text becomes 0 through
    // TextToIntDef0.
    p << std::pair<QString, QVariant>(QStringLiteral("jenissp"), level_.jenis())
      << std::pair<QString, QVariant>(QStringLiteral("nosurat"), edtNoSurat->text())
      << std::pair<QString, QVariant>(QStringLiteral("tanggal"), sqlDate(edtTglSurat->value()))
      << std::pair<QString, QVariant>(QStringLiteral("pejabat"), TextToIntDef0(signerId_))
      << std::pair<QString, QVariant>(QStringLiteral("awal"), sqlDate(edtAwalAbsensi->value()))
      << std::pair<QString, QVariant>(QStringLiteral("akhir"), sqlDate(edtAkhirAbsensi->value()))
      << std::pair<QString, QVariant>(QStringLiteral("jam"), TextToIntDef0(edtJamMangkir->text()));
    // The flag chooses the statement; both statements get the same parameter list, and the update
    // uses the key only in its where clause.
    if (SuratExists) {
        execNative(QStringLiteral("update t_suratperingatan set  f_nomorsurat = :nosurat , f_tglsurat = "
                                  ":tanggal , f_penandatangan = :pejabat , f_tglawalabsensi = "
                                  ":awal , f_tglalkhirabsensi = :akhir , "
                                  "f_jumlahjam = :jam  where (f_mahasiswa_id, f_thakad, f_semester, f_jenissp) = (:id, "
                                  ":thakad, :semester,:jenissp)"),
                   p);
        return;
    }
    execNative(QStringLiteral("insert into  t_suratperingatan (  f_mahasiswa_id,  f_thakad,  f_semester,  f_jenissp,  "
                              "f_nomorsurat,  f_tglsurat,  f_penandatangan,  f_tglawalabsensi,  f_tglalkhirabsensi,  "
                              "f_jumlahjam  ) values (  :id,  :thakad,  :semester,  :jenissp,  :nosurat,  :tanggal,  "
                              ":pejabat,  :awal,  :akhir,  :jam ) "),
               p);
    // Set only once the insert has returned, so a save that throws leaves the next save still
    // inserting.
    SuratExists = true;
}

void TfrmSP_Cetak1::Cetak()
{
    // A failed check returns before anything is saved or printed.
    if (!checkCount(edtSemester, {.maxDigits = 2}, QStringLiteral("Semester")))
        return;
    Simpan(); // a refused save stops here: nothing prints that is not stored
    SnapshotPrintJob job;
    // For example, level 2 prints rptSP2.frf.
    job.reportFile = level_.reportFile();
    // Each value is passed as quoted text, and an empty date picker gives an empty quoted string.
    // kajur carries the shown signer's name at every level, including the director at level 3.
    job.variables = {{QStringLiteral("tanggal"), QuotedStr(spLongDate(edtTglSurat))},
                     {QStringLiteral("awal"), QuotedStr(spLongDate(edtAwalAbsensi))},
                     {QStringLiteral("akhir"), QuotedStr(spLongDate(edtAkhirAbsensi))},
                     {QStringLiteral("kajur"), QuotedStr(edtNamapejabat->text())},
                     {QStringLiteral("nip"), QuotedStr(edtNIPPejabat->text())},
                     {QStringLiteral("nosurat"), QuotedStr(edtNoSurat->text())},
                     {QStringLiteral("nama"), QuotedStr(edtNama->text())},
                     {QStringLiteral("nim"), QuotedStr(edtNIM->text())},
                     {QStringLiteral("progdi"), QuotedStr(edtProgdi->text())},
                     {QStringLiteral("jurusan"), QuotedStr(edtJurusan->text())},
                     {QStringLiteral("periode"), QuotedStr(edtThakad->text())},
                     {QStringLiteral("semester"), QuotedStr(edtSemester->text())},
                     {QStringLiteral("jam"), QuotedStr(edtJamMangkir->text())}};
    job.parent = this;
    SnapshotPrint(frReport1, job);
}

void TfrmSP_Cetak1::UpdateData()
{
    // If the operator declines, the fields and the stored row stay as they are.
    if (!Confirm(QStringLiteral("   PERHATIAN !!! \r\n - SETUP AKAN MELAKUKAN UPDATE DATA SESUAI KONDISI TERAKHIR ")))
        return;
    // Overwrites the student fields, dates, hours and signer with current values but keeps the
    // number. The save then updates the stored row when SuratExists is set, and inserts one
    // otherwise.
    LoadDataSuratPeringatan();
    Simpan();
}
