// The finance record dialogs refuse in the window what a column cannot take: a text
// longer than its column or an amount that is no number, naming the field, with the focus
// on it and before any statement is sent.

#include "finance/unitBeasiswa.h"
#include "finance/unitBeasiswaMhs.h"
#include "finance/unitKeuanganMhs1.h"
#include "finance/unitPenerimaBeasiswa.h"
#include "tests/support/columnrefusal.h"
#include "tests/support/session.h"

#include <QCheckBox>

namespace {

class FinanceColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP');"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_angkatan, f_programpendidikan, f_jalurmasuk)"
            "  values (9101, 'U911.25.01', 'ANDI', '2025', 'A', 'A');"));
    }
    void SetUp() override { resetSession({.user = QStringLiteral("kasir"), .computer = QStringLiteral("UJI")}); }
};

} // namespace

// One row per field a dialog checks against its column; a memo is left out.
TEST_F(FinanceColumns, WhatAColumnCannotTakeIsRefusedInTheWindow)
{
    const auto donor = [] {
        return filled(std::make_unique<TfrmBeasiswa1>(RecordKey{}), {{"edtNamaDonor", "YAYASAN KARSAPURA"}});
    };
    const auto beasiswa = [] {
        return filled(std::make_unique<TfrmBeasiswaMhs1>(RecordKey{}, -1), {{"edtKodeBeasiswa", "PRESTASI"}});
    };
    const auto keuangan = [] {
        return filled(std::make_unique<TfrmKeuanganMhs1>(
                          RecordKey{}, BillLineStudent{QStringLiteral("9101"), QStringLiteral("U911.25.01"),
                                                       QStringLiteral("ANDI")}),
                      {{"edtJumlah", "150000"}});
    };
    const ColumnRefusal cases[] = {
        {"TfrmBeasiswa1", donor, "edtNamaDonor", QString(51, u'D'), true,
         "NAMA DONOR TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_donorbeasiswa"},
        {"TfrmBeasiswa1", donor, "edtKontakPerson", QString(51, u'K'), true,
         "KONTAK PERSON TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_donorbeasiswa"},
        {"TfrmBeasiswa1", donor, "edtJabatanKontakPerson", QString(51, u'J'), true,
         "JABATAN KONTAK PERSON TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_donorbeasiswa"},
        {"TfrmBeasiswa1", donor, "edtAlamatDonor", QString(201, u'A'), true,
         "ALAMAT DONOR TERLALU PANJANG (PALING BANYAK 200 KARAKTER)", "t_donorbeasiswa"},
        {"TfrmBeasiswa1", donor, "edtTelepon", QString(21, u'0'), true,
         "TELEPON TERLALU PANJANG (PALING BANYAK 20 KARAKTER)", "t_donorbeasiswa"},
        {"TfrmBeasiswa1", donor, "edtEmail", QString(51, u'E'), true, "EMAIL TERLALU PANJANG (PALING BANYAK 50 KARAKTER)",
         "t_donorbeasiswa"},
        {"TfrmBeasiswaMhs1", beasiswa, "edtKodeBeasiswa", QString(11, u'B'), true,
         "KODE BEASISWA TERLALU PANJANG (PALING BANYAK 10 KARAKTER)", "t_beasiswa"},
        {"TfrmBeasiswaMhs1", beasiswa, "edtNamaBeasiswa", QString(101, u'N'), true,
         "NAMA BEASISWA TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_beasiswa"},
        // The recipient is found by the number typed; the amount is what the column refuses.
        {"TfrmPenerimaBeasiswa1",
         [] {
             return filled(std::make_unique<TfrmPenerimaBeasiswa1>(AwardTarget{QStringLiteral("2025/2026"), 1, 1}),
                           {{"edtNIM", "U911.25.01"}});
         },
         "edtBesarBeasiswa", QStringLiteral("5OO"), true, "JUMLAH BEASISWA HARUS BERUPA ANGKA", "t_beasiswamhs"},
        {"TfrmPenerimaBeasiswa1",
         [] {
             return filled(std::make_unique<TfrmPenerimaBeasiswa1>(AwardTarget{QStringLiteral("2025/2026"), 1, 1}),
                           {{"edtNIM", "U911.25.01"}});
         },
         "edtBesarBeasiswa", QStringLiteral("1000000000"), false,
         "JUMLAH BEASISWA TERLALU BESAR (PALING BANYAK 9 ANGKA)", "t_beasiswamhs"},
        // A sign typed is refused naming the amount, never dropped into another amount.
        {"TfrmPenerimaBeasiswa1",
         [] {
             return filled(std::make_unique<TfrmPenerimaBeasiswa1>(AwardTarget{QStringLiteral("2025/2026"), 1, 1}),
                           {{"edtNIM", "U911.25.01"}});
         },
         "edtBesarBeasiswa", QStringLiteral("-500000"), false, "JUMLAH BEASISWA TIDAK BOLEH NEGATIF", "t_beasiswamhs"},
        {"TfrmKeuanganMhs1", keuangan, "edtJumlah", QStringLiteral("15OOOO"), true, "JUMLAH HARUS BERUPA ANGKA",
         "t_keuangan"},
        // An amount typed past the digits the field holds is refused, never cut into another.
        {"TfrmKeuanganMhs1", keuangan, "edtJumlah", QString(20, u'9'), false,
         "JUMLAH TERLALU BESAR (PALING BANYAK 12 ANGKA)", "t_keuangan"},
        {"TfrmKeuanganMhs1", keuangan, "edtJumlah", QStringLiteral("-150000"), false, "JUMLAH TIDAK BOLEH NEGATIF",
         "t_keuangan"},
        // The receipt number is typed on a line marked paid.
        {"TfrmKeuanganMhs1",
         [&keuangan] {
             auto d = keuangan();
             d->findChild<QCheckBox *>(QStringLiteral("cekLunas"))->setChecked(true);
             return d;
         },
         "edtNoBukti", QString(51, u'B'), true, "NO BUKTI TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_keuangan"},
    };
    for (const ColumnRefusal &c : cases)
        expectRefusedInWindow(c);
}
