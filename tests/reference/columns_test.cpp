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

namespace {

class ReferenceColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override { resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("UJI")}); }
};

template <class D, class... Args>
std::function<std::unique_ptr<QDialog>()> make(Args... args)
{
    return [=] { return std::unique_ptr<QDialog>(new D(RecordKey{}, args...)); };
}

} // namespace

TEST_F(ReferenceColumns, WhatAColumnCannotTakeIsRefusedInTheWindow)
{
    const ColumnRefusal cases[] = {
        {"TfrmFakultas1", make<TfrmFakultas1>(), "edtKode", QString(11, u'K'), false,
         "KODE FAKULTAS TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_fakultas"},
        {"TfrmGelarLulusan1",
         [] {
             return filled(make<TfrmGelarLulusan1>()(), {{"edtBatasAtasIPK", "3.50"}, {"edtPredikat", "MEMUASKAN"}});
         },
         "edtBatasBawahIPK", QStringLiteral("1..2"), false, "BATAS BAWAH IPK HARUS BERUPA ANGKA", "t_predikatlulusan"},
        {"TfrmJurusan1", make<TfrmJurusan1>(), "edtKodeDikti", QString(11, u'D'), false,
         "KODE DIKTI TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_jurusan"},
        {"TfrmProgdi1",
         [] {
             return filled(make<TfrmProgdi1>(QStringLiteral("1"))(), {{"edtKode", "KA"}, {"edtNama", "SIPIL"}});
         },
         "edtKodeDikti", QString(11, u'D'), false, "KODE DIKTI TERLALU PANJANG (PALING BANYAK 10 KARAKTER)",
         "t_progdi"},
        {"TfrmPegawai1",
         [] {
             return filled(make<TfrmPegawai1>()(), {{"edtNIP", "198001"}, {"edtNama", "RINA"}});
         },
         "edtGelartertinggi", QString(51, u'X'), false, "GELAR TERTINGGI TERLALU PANJANG (PALING BANYAK 50 KARAKTER)",
         "t_pegawai"},
        {"TfrmJenisKeuangan1",
         [] {
             return filled(make<TfrmJenisKeuangan1>()(), {{"edtJenisTransaksi", "SPP"}});
         },
         "edtKeterangan", QString(101, u'K'), true, "KETERANGAN TAMBAHAN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)",
         "t_jeniskeuangan"},
        {"TfrmTabelKabupaten1",
         [] {
             return filled(make<TfrmTabelKabupaten1>(QStringLiteral("33"))(), {{"lblKode", "3374"}});
         },
         "lblNama", QString(101, u'N'), true, "NAMA KABUPATEN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)",
         "k_kabupaten"},
        {"TfrmTableSMU1",
         [] {
             return filled(make<TfrmTableSMU1>(QStringLiteral("3374"))(), {{"lblKode", "3374001"}});
         },
         "lblNama", QString(101, u'N'), true, "NAMA SMU TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "k_smu"},
        {"TfrmKurikulum1", [] { return std::unique_ptr<QDialog>(new TfrmKurikulum1); }, "edtKurikulum",
         QStringLiteral("202627"), true, "KURIKULUM TERLALU PANJANG (PALING BANYAK 5 KARAKTER)", "t_kurikulum"},
        {"TfrmKalender1", [] { return filled(make<TfrmKalender1>()(), {{"edtNama", "UJIAN"}}); }, "edtLokasi",
         QString(101, u'L'), true,
         "LOKASI TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "web_calendar"},
        {"TfrmMatakuliah1",
         [] {
             return filled(make<TfrmMatakuliah1>(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2012"))(),
                           {{"edtKodeMK", "MK01"}});
         },
         "edtNamamk", QString(101, u'M'), true, "NAMA MATAKULIAH TERLALU PANJANG (PALING BANYAK 100 KARAKTER)",
         "t_matakuliah"},
        {"TfrmRuang1",
         [] {
             return filled(make<TfrmRuang1>()(), {{"edtKodeRUANG", "R101"}});
         },
         "edtKapasitasKuliah", QStringLiteral("4O"), true, "KAPASITAS KULIAH HARUS BERUPA ANGKA", "t_ruang"},
    };
    for (const ColumnRefusal &c : cases)
        expectRefusedInWindow(c);
}
