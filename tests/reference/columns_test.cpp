// The reference record dialogs refuse in the window what a column cannot take: a text
// longer than its column or a number that is none, naming the field, with the focus on it
// and before any statement is sent.

#include "database/loginstate.h"
#include "reference/unitFakultas.h"
#include "reference/unitGelarLulusan.h"
#include "reference/unitJenisKeuangan1.h"
#include "reference/unitJurusan.h"
#include "reference/unitKalender1.h"
#include "reference/unitKurikulum.h"
#include "reference/unitMatakuliah1.h"
#include "reference/unitPegawai1.h"
#include "reference/unitProgdi.h"
#include "reference/unitRuang.h"
#include "reference/unitTabelKabupaten1.h"
#include "reference/unitTabelSMU1.h"
#include "tests/support/columnrefusal.h"
#include "tests/support/session.h"
#include "tests/support/windowsystem.h"

#include <QTest>

namespace {

// Connects once per suite and resets the admin session on UJI before each test. No table is
// emptied here because a refusal must leave the tables untouched.
class ReferenceColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override { resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("UJI")}); }
};

// Returns a factory that builds a new dialog D on each call. It passes an empty RecordKey and then
// the extra arguments, so make<TfrmProgdi1>(QStringLiteral("1")) builds TfrmProgdi1(RecordKey{},
// "1"). The arguments are captured by copy, so the factory can be called after the caller's
// temporaries are gone. The caller owns the dialog through the unique_ptr.
template <class D, class... Args>
std::function<std::unique_ptr<QDialog>()> make(Args... args)
{
    return [=] { return std::unique_ptr<QDialog>(new D(RecordKey{}, args...)); };
}

} // namespace

// One row per field a dialog checks against its column; a field the operator cannot type
// into (filled from the opener, read-only) or a memo is left out.
TEST_F(ReferenceColumns, WhatAColumnCannotTakeIsRefusedInTheWindow)
{
    // The faculty dialog is used as built: no other field is given a text before its case's field.
    const auto fakultas = make<TfrmFakultas1>();
    // Calling make<...>()() builds the dialog right away and hands it to filled with pairs of
    // field object names and texts. Each case then changes only its own field, and the rest are
    // left with those texts.
    const auto gelar = [] {
        return filled(make<TfrmGelarLulusan1>()(),
                      {{"edtBatasBawahIPK", "2.00"}, {"edtBatasAtasIPK", "3.50"}, {"edtPredikat", "MEMUASKAN"}});
    };
    const auto jurusan = make<TfrmJurusan1>();
    // Extra constructor arguments such as "1" here go in after the record key, exactly as given.
    const auto progdi = [] {
        return filled(make<TfrmProgdi1>(QStringLiteral("1"))(), {{"edtKode", "KA"}, {"edtNama", "SIPIL"}});
    };
    const auto pegawai = [] { return filled(make<TfrmPegawai1>()(), {{"edtNIP", "198001"}, {"edtNama", "RINA"}}); };
    const auto jenis = [] { return filled(make<TfrmJenisKeuangan1>()(), {{"edtJenisTransaksi", "SPP"}}); };
    // The lbl-named fields are addressed by object name like any edit.
    const auto kabupaten = [] {
        return filled(make<TfrmTabelKabupaten1>(QStringLiteral("33"))(), {{"lblKode", "3374"}, {"lblNama", "KARSAPURA"}});
    };
    const auto smu = [] {
        return filled(make<TfrmTableSMU1>(QStringLiteral("3374"))(), {{"lblKode", "3374001"}, {"lblNama", "SMA UJI"}});
    };
    // The activity dialog gets a name, so its location case does not stop first at a missing name.
    const auto kalender = [] { return filled(make<TfrmKalender1>()(), {{"edtNama", "WISUDA"}}); };
    // The course dialog is built with three extra arguments and a course code already in place.
    const auto matakuliah = [] {
        return filled(make<TfrmMatakuliah1>(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2012"))(),
                      {{"edtKodeMK", "MK01"}});
    };
    const auto ruang = [] { return filled(make<TfrmRuang1>()(), {{"edtKodeRUANG", "R101"}}); };
    // Each row gives the dialog class name, its factory, the field's object name, the text put in,
    // a flag, the exact message and a table name, all for expectRefusedInWindow. Lengths are one
    // past the limit: QString(11, u'K') against 10 characters. "1..2" and "4O" (letter O) are not
    // numbers. "202611" has six digits against five. "020261" stands for a number that fits, but
    // its six characters do not. "-19961" is refused for its sign before its length. "40000" has
    // five digits against four.
    const ColumnRefusal cases[] = {
        {"TfrmFakultas1", fakultas, "edtKode", QString(11, u'K'), false,
         "KODE FAKULTAS TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_fakultas"},
        {"TfrmFakultas1", fakultas, "edtNama", QString(101, u'N'), false,
         "NAMA FAKULTAS TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_fakultas"},
        {"TfrmFakultas1", fakultas, "edtNama_eng", QString(101, u'F'), false,
         "FACULTY NAME TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_fakultas"},
        {"TfrmGelarLulusan1", gelar, "edtBatasBawahIPK", QStringLiteral("1..2"), false,
         "BATAS BAWAH IPK HARUS BERUPA ANGKA", "t_predikatlulusan"},
        {"TfrmGelarLulusan1", gelar, "edtBatasAtasIPK", QStringLiteral("3..5"), false,
         "BATAS ATAS IPK HARUS BERUPA ANGKA", "t_predikatlulusan"},
        // A sign typed is refused naming the bound, never dropped into another one.
        {"TfrmGelarLulusan1", gelar, "edtBatasBawahIPK", QStringLiteral("-2.75"), false,
         "BATAS BAWAH IPK TIDAK BOLEH NEGATIF", "t_predikatlulusan"},
        {"TfrmGelarLulusan1", gelar, "edtPredikat", QString(31, u'P'), true,
         "PREDIKAT LULUSAN TERLALU PANJANG (PALING BANYAK 30 KARAKTER)", "t_predikatlulusan"},
        {"TfrmGelarLulusan1", gelar, "edtPredikat_Eng", QString(31, u'E'), true,
         "IN ENGLISH TERLALU PANJANG (PALING BANYAK 30 KARAKTER)", "t_predikatlulusan"},
        {"TfrmJurusan1", jurusan, "edtKode", QString(11, u'J'), true,
         "KODE JURUSAN TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_jurusan"},
        {"TfrmJurusan1", jurusan, "edtNama", QString(41, u'N'), true,
         "NAMA JURUSAN TERLALU PANJANG (PALING BANYAK 40 KARAKTER)", "t_jurusan"},
        {"TfrmJurusan1", jurusan, "edtNamaJurusanIjazah", QString(201, u'I'), true,
         "NAMA JURUSAN IJAZAH TERLALU PANJANG (PALING BANYAK 200 KARAKTER)", "t_jurusan"},
        {"TfrmJurusan1", jurusan, "edtNama_eng", QString(41, u'E'), true,
         "IN ENGLISH TERLALU PANJANG (PALING BANYAK 40 KARAKTER)", "t_jurusan"},
        {"TfrmJurusan1", jurusan, "edtEmail", QString(41, u'M'), true,
         "EMAIL TERLALU PANJANG (PALING BANYAK 40 KARAKTER)", "t_jurusan"},
        {"TfrmJurusan1", jurusan, "edtKodeDikti", QString(11, u'D'), false,
         "KODE DIKTI TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_jurusan"},
        {"TfrmJurusan1", jurusan, "edtKodeIjazah", QString(11, u'Z'), true,
         "KODE IJAZAH TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_jurusan"},
        {"TfrmProgdi1", progdi, "edtKode", QStringLiteral("KAB"), true,
         "KODE PROGDI TERLALU PANJANG (PALING BANYAK 2 KARAKTER)", "t_progdi"},
        {"TfrmProgdi1", progdi, "edtNama", QString(31, u'N'), true,
         "NAMA PROGRAM STUDI TERLALU PANJANG (PALING BANYAK 30 KARAKTER)", "t_progdi"},
        {"TfrmProgdi1", progdi, "edtNamaProgdiIjazah", QString(201, u'I'), true,
         "NAMA PROGRAM STUDI IJAZAH TERLALU PANJANG (PALING BANYAK 200 KARAKTER)", "t_progdi"},
        {"TfrmProgdi1", progdi, "edtNama_eng", QString(31, u'E'), true,
         "IN ENGLISH TERLALU PANJANG (PALING BANYAK 30 KARAKTER)", "t_progdi"},
        {"TfrmProgdi1", progdi, "edtKodePMB", QStringLiteral("PMB"), true,
         "KODE PMB TERLALU PANJANG (PALING BANYAK 2 KARAKTER)", "t_progdi"},
        {"TfrmProgdi1", progdi, "edtKodeDikti", QString(11, u'D'), false,
         "KODE DIKTI TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_progdi"},
        {"TfrmProgdi1", progdi, "edtKodeKonsentrasi", QStringLiteral("12"), true,
         "KODE KONSENTRASI TERLALU PANJANG (PALING BANYAK 1 KARAKTER)", "t_progdi"},
        {"TfrmPegawai1", pegawai, "edtNIP", QString(21, u'1'), true, "NIP TERLALU PANJANG (PALING BANYAK 20 KARAKTER)",
         "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtNoKTP", QString(26, u'3'), true,
         "NO KTP TERLALU PANJANG (PALING BANYAK 25 KARAKTER)", "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtNama", QString(51, u'R'), true,
         "NAMA LENGKAP TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtGelartertinggi", QString(51, u'X'), false,
         "GELAR TERTINGGI TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtTempLahir", QString(21, u'T'), true,
         "TEMPAT LAHIR TERLALU PANJANG (PALING BANYAK 20 KARAKTER)", "t_pegawai"},
        // A year and semester is a number: too many digits are refused as a number is.
        {"TfrmPegawai1", pegawai, "edtThnSemMulai", QStringLiteral("202611"), true,
         "THN SEM MULAI KERJA TERLALU BESAR (PALING BANYAK 5 ANGKA)", "t_pegawai"},
        // Leading zeros past the column's five characters are refused by its length.
        {"TfrmPegawai1", pegawai, "edtThnSemMulai", QStringLiteral("020261"), false,
         "THN SEM MULAI KERJA TERLALU PANJANG (PALING BANYAK 5 KARAKTER)", "t_pegawai"},
        // A sign typed is refused naming the field, never dropped into another year, and
        // as a sign before the length of what was typed.
        {"TfrmPegawai1", pegawai, "edtThnSemMulai", QStringLiteral("-2026"), false,
         "THN SEM MULAI KERJA TIDAK BOLEH NEGATIF", "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtThnSemMulai", QStringLiteral("-19961"), false,
         "THN SEM MULAI KERJA TIDAK BOLEH NEGATIF", "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtNIPPNS", QString(10, u'9'), true,
         "NIP PNS TERLALU PANJANG (PALING BANYAK 9 KARAKTER)", "t_pegawai"},
        {"TfrmPegawai1", pegawai, "edtNIDN", QString(11, u'0'), true, "NIDN TERLALU PANJANG (PALING BANYAK 10 KARAKTER)",
         "t_pegawai"},
        {"TfrmJenisKeuangan1", jenis, "edtJenisTransaksi", QString(101, u'J'), true,
         "JENIS TRANSAKSI KEUANGAN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_jeniskeuangan"},
        {"TfrmJenisKeuangan1", jenis, "edtKeterangan", QString(101, u'K'), true,
         "KETERANGAN TAMBAHAN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_jeniskeuangan"},
        {"TfrmJenisKeuangan1", jenis, "edtNomorRekening", QString(31, u'7'), true,
         "NOMOR REKENING TERLALU PANJANG (PALING BANYAK 30 KARAKTER)", "t_jeniskeuangan"},
        {"TfrmTabelKabupaten1", kabupaten, "lblKode", QString(11, u'3'), true,
         "KODE KABUPATEN TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "k_kabupaten"},
        {"TfrmTabelKabupaten1", kabupaten, "lblNama", QString(101, u'N'), true,
         "NAMA KABUPATEN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "k_kabupaten"},
        {"TfrmTableSMU1", smu, "lblKode", QString(21, u'3'), true, "KODE SMU TERLALU PANJANG (PALING BANYAK 20 KARAKTER)",
         "k_smu"},
        {"TfrmTableSMU1", smu, "lblNama", QString(101, u'N'), true,
         "NAMA SMU TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "k_smu"},
        {"TfrmKurikulum1", [] { return std::unique_ptr<QDialog>(new TfrmKurikulum1); }, "edtKurikulum",
         QStringLiteral("202627"), true, "KURIKULUM TERLALU PANJANG (PALING BANYAK 5 KARAKTER)", "t_kurikulum"},
        {"TfrmKalender1", kalender, "edtNama", QString(101, u'N'), true,
         "NAMA KEGIATAN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "web_calendar"},
        {"TfrmKalender1", kalender, "edtLokasi", QString(101, u'L'), true,
         "LOKASI TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "web_calendar"},
        {"TfrmMatakuliah1", matakuliah, "edtKodeMK", QString(11, u'M'), true,
         "KODE MATAKULIAH TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_matakuliah"},
        {"TfrmMatakuliah1", matakuliah, "edtNamamk", QString(101, u'M'), true,
         "NAMA MATAKULIAH TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_matakuliah"},
        {"TfrmMatakuliah1", matakuliah, "edtSubjectName", QString(101, u'S'), true,
         "SUBJECT NAME TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_matakuliah"},
        {"TfrmRuang1", ruang, "edtKodeRUANG", QString(21, u'R'), true,
         "KODE RUANG TERLALU PANJANG (PALING BANYAK 20 KARAKTER)", "t_ruang"},
        {"TfrmRuang1", ruang, "edtKapasitasKuliah", QStringLiteral("4O"), true, "KAPASITAS KULIAH HARUS BERUPA ANGKA",
         "t_ruang"},
        // A count typed past the field's four digits is refused as too large, never cut.
        {"TfrmRuang1", ruang, "edtKapasitasUTS", QStringLiteral("40000"), false,
         "KAPASITAS UTS TERLALU BESAR (PALING BANYAK 4 ANGKA)", "t_ruang"},
        {"TfrmRuang1", ruang, "edtKapasitasUAS", QStringLiteral("4O"), true, "KAPASITAS UAS HARUS BERUPA ANGKA",
         "t_ruang"},
    };
    // Each row runs in turn. Every factory call builds a new dialog, so nothing typed in one row
    // reaches the next.
    for (const ColumnRefusal &c : cases)
        expectRefusedInWindow(c);
}

// A code another row holds is refused on the code field, as the field's own checks are:
// the focus goes there from "&Simpan", whichever dialog saved it.
TEST_F(ReferenceColumns, ADuplicateCodeIsRefusedOnItsField)
{
    // Seeds one row per dialog whose code the cases type again in another case or with blanks. For
    // example, "fq" meets 'FQ' and " qmk1" meets 'QMK1', and the messages name the trimmed
    // upper-case code. Ids 861 chain faculty, department, programme and course together. The room
    // insert adds QR1 to every department as room 860 plus the department id, so the room dialog
    // finds a duplicate in any department. The on conflict clause keeps the batch from failing
    // when curriculum 2012 already exists.
    testdb::exec(QStringLiteral(
        "insert into t_fakultas (f_fakultas_id, f_kodefakultas) values (861, 'FQ');"
        "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_fakultas_id) values (861, 'Q7', 861);"
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_jurusan_id, f_kurikulum) values (861, 'QA', 861, '2012');"
        "insert into t_ruang (f_ruang_id, f_jurusan_id, f_koderuang) select 860 + f_jurusan_id, f_jurusan_id, 'QR1'"
        "  from t_jurusan;"
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (861, 'QSPP');"
        // The course dialog saves only on a curriculum its list offers.
        "insert into t_kurikulum (f_kurikulum) values ('2012') on conflict do nothing;"
        "insert into t_matakuliah (f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum)"
        "  values ('QMK1', 'STATIKA', 861, 861, '2012');"));
    // One duplicate case: the dialog class for the trace, its factory, the code field, the text
    // typed and the single message expected.
    const struct {
        const char *dialog;
        std::function<std::unique_ptr<QDialog>()> open;
        const char *field;
        const char *typed;
        const char *told;
    } cases[] = {
        {"TfrmFakultas1", make<TfrmFakultas1>(), "edtKode", "fq", "KODE FAKULTAS FQ SUDAH ADA"},
        {"TfrmJurusan1", make<TfrmJurusan1>(), "edtKode", "q7 ", "KODE JURUSAN Q7 SUDAH ADA"},
        {"TfrmProgdi1", [] { return filled(make<TfrmProgdi1>(QStringLiteral("861"))(), {{"edtNama", "SIPIL"}}); },
         "edtKode", "QA", "KODE PROGDI QA SUDAH ADA"},
        {"TfrmRuang1", make<TfrmRuang1>(), "edtKodeRUANG", "qr1", "KODE RUANG QR1 SUDAH ADA"},
        {"TfrmJenisKeuangan1", make<TfrmJenisKeuangan1>(), "edtJenisTransaksi", "QSPP",
         "JENIS TRANSAKSI KEUANGAN QSPP SUDAH ADA"},
        {"TfrmMatakuliah1",
         [] {
             // Opened on 861, 861 and 2012, the seeded course's department, programme and
             // curriculum, with a course name filled in so the duplicate code is the only refusal.
             return filled(make<TfrmMatakuliah1>(QStringLiteral("861"), QStringLiteral("861"), QStringLiteral("2012"))(),
                           {{"edtNamamk", "MEKANIKA"}});
         },
         "edtKodeMK", " qmk1", "KODE MATAKULIAH QMK1 SUDAH ADA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        // A new dialog per case, owned here and deleted at the end of the iteration.
        std::unique_ptr<QDialog> dialog = c.open();
        // The dialog is shown and made active first, so the typing, the click and the focus all
        // happen in a live window.
        showActive(dialog.get());
        auto *code = dialog->findChild<QLineEdit *>(QString::fromLatin1(c.field));
        ASSERT_NE(code, nullptr);
        // The field is cleared first, so the typed code is all it holds.
        code->clear();
        typeText(code, QString::fromLatin1(c.typed));
        // Every dialog here must be a TRecordDialog: a failed qobject_cast gives null, and calling
        // btnSimpan on it would crash.
        auto *save = qobject_cast<TRecordDialog *>(dialog.get())->btnSimpan();
        // Reset after opening, so only the messages caused by the save are compared.
        testDialogs().reset();
        // A real mouse click can move the focus onto the button, so the check below shows the
        // dialog moving it back to the code field.
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(testDialogs().texts(), QStringList{QString::fromLatin1(c.told)});
        awaitPlace(dialog.get(), code);
        // The application-wide focus must be the code field itself. On failure, the name of
        // whatever holds the focus, or none, is printed.
        EXPECT_EQ(QApplication::focusWidget(), code)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // A refused save leaves the dialog open.
        EXPECT_TRUE(dialog->isVisible());
    }
}
