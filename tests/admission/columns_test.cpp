// The admission record dialogs refuse in the window what a column cannot take: a text
// longer than its column or a count that is no number, naming the field, with the focus
// on it and before any statement is sent; a count typed whole is refused the same way.

#include "admission/registration/unitProgdiWeb.h"
#include "admission/selection/unitKodeSoal.h"
#include "admission/selection/unitRuangUjian.h"
#include "tests/support/columnrefusal.h"
#include "tests/support/session.h"

namespace {

class AdmissionColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override { resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("UJI")}); }
};

} // namespace

// One row per field a dialog checks against its column.
TEST_F(AdmissionColumns, WhatAColumnCannotTakeIsRefusedInTheWindow)
{
    const auto progdi = [] {
        auto d = std::make_unique<TfrmProgdiWeb1>(RecordKey{}, QStringLiteral("A"), QStringLiteral("R"));
        d->setProgramme(TfrmProgdiWeb1::Pagi, QStringLiteral("911"), QStringLiteral("GEDUNG PAGI"));
        return filled(std::move(d), {{"edtNamaProgdi", "GEDUNG"}, {"edtUrutan", "1"}});
    };
    const auto ruang = [] {
        return filled(std::make_unique<TfrmRuangUjian1>(RecordKey{}, QStringLiteral("1")),
                      {{"edtKodeRuang", "R01"}, {"edtDayaTampung", "40"}});
    };
    const ColumnRefusal cases[] = {
        {"TfrmProgdiWeb1", progdi, "edtNamaProgdi", QString(101, u'P'), false,
         "NAMA PROGRAM STUDI TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_web_progdi"},
        {"TfrmProgdiWeb1", progdi, "edtUrutan", QStringLiteral("1O"), true, "URUTAN HARUS BERUPA ANGKA", "t_web_progdi"},
        // The order is typed whole: a sign, a letter and digits past its five are refused,
        // never dropped or cut into another order.
        {"TfrmProgdiWeb1", progdi, "edtUrutan", QStringLiteral("-3"), false, "URUTAN TIDAK BOLEH NEGATIF",
         "t_web_progdi"},
        {"TfrmProgdiWeb1", progdi, "edtUrutan", QStringLiteral("1x2"), false, "URUTAN HARUS BERUPA ANGKA",
         "t_web_progdi"},
        {"TfrmProgdiWeb1", progdi, "edtUrutan", QStringLiteral("12345678901234567890"), false,
         "URUTAN TERLALU BESAR (PALING BANYAK 5 ANGKA)", "t_web_progdi"},
        {"TfrmKodeSoal2",
         [] {
             return std::unique_ptr<QDialog>(
                 std::make_unique<TfrmKodeSoal2>(RecordKey{}, QStringLiteral("R"), QStringLiteral("2026")));
         },
         "txtNama", QStringLiteral("ABCDEF"), true, "KODE SOAL TERLALU PANJANG (PALING BANYAK 5 KARAKTER)",
         "t_kodemateriujian"},
        {"TfrmRuangUjian1", ruang, "edtKodeRuang", QString(21, u'R'), true,
         "KODE RUANG TERLALU PANJANG (PALING BANYAK 20 KARAKTER)", "t_ruangujian"},
        {"TfrmRuangUjian1", ruang, "edtDayaTampung", QStringLiteral("400000"), false,
         "DAYA TAMPUNG TERLALU BESAR (PALING BANYAK 5 ANGKA)", "t_ruangujian"},
        {"TfrmRuangUjian1", ruang, "edtDayaTampung", QStringLiteral("4O"), true, "DAYA TAMPUNG HARUS BERUPA ANGKA",
         "t_ruangujian"},
    };
    for (const ColumnRefusal &c : cases)
        expectRefusedInWindow(c);
}
