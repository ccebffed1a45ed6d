// Bank statement rows and billing keys: what an amount on a statement row is, a debit
// that pays nothing, and one billing key naming one bill in the cohort's bill file and in
// the validation, whatever the study group.

#include "bank/unitInputPostingTagihanCamaruExport.h"
#include "bank/unitPostingTagihanCamaru.h"
#include "database/errors.h"
#include "tests/applicantbills/fixture.h"
#include "tests/support/programfolder.h"

#include <QDateEdit>
#include <QFile>

namespace {

TEST_F(ApplicantBills, AnAmountIsReadOnlyWhenItsGroupingAndSignAreClear)
{
    const struct {
        const char *text;
        const char *amount; // "" for no amount
    } cases[] = {
        {"1500000", "1500000"},
        {"1.500.000", "1500000"},
        {"1,500,000.00", "1500000"},
        {"Rp 1.500.000,00", "1500000"},
        {"150000 CR", "150000"},
        {"1.500", "1500"},
        {"150000.00", "150000"},
        // A debit is money leaving the account.
        {"150000 DB", "-150000"},
        {"1.500.000,00 DB", "-1500000"},
        // Thousands come in groups of three.
        {"1.234.56", ""},
        {"12.3456.789", ""},
        {"1,234,56", ""},
        {"150000.000", ""},
        {"1.234,5.00", ""},
        // A fraction other than zero is no whole rupiah.
        {"12.34", ""},
        {"1,5", ""},
        {"", ""},
        {"Kredit", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testdb::value(QStringLiteral("select fn_nominalbank('%1')").arg(QLatin1String(c.text))),
                  QLatin1String(c.amount))
            << c.text;
}

TEST_F(ApplicantBills, ADebitRowNamingABillIsNoPaymentInAnyValidation)
{
    postAll();
    testdb::exec(QStringLiteral(
        "insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, f_hargaformulir) values"
        "  ('2026', '1000501', 'DEDI', 150000);"
        "insert into t_mahasiswabaru (f_angkatan, f_jalurmasuk, f_referensi, f_nomorkwitansi, f_nama, f_hargaformulir)"
        "  values ('2026', 'B', 'jsp.eka', 'jsp.eka', 'EKA', 200000)"));
    const struct {
        const char *function;
        const char *description, *amount;
    } cases[] = {
        {"", "TRF BALIK 1000501", "150000 DB"},
        {"_daftarulang", "REVERSAL 10070101", "2.750.000 DB"},
        {"_jsp", "REFUND JSP.EKA", "200,000.00DB"},
        {"", "MCM 1000501", "1.500.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testdb::value(QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri%1('14/12/2026', '%2', '%3')")
                                    .arg(QLatin1String(c.function), QLatin1String(c.description), QLatin1String(c.amount))),
                  QStringLiteral("BUKAN TRANSAKSI"))
            << c.description;
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusbayar from web_penjualanformulir")), QStringLiteral("T"));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusbayarformulir from t_mahasiswabaru")), QStringLiteral("T"));
    EXPECT_EQ(lines(701)[0], QStringLiteral("01|2750000|0||T|"));
}

TEST_F(ApplicantBills, AReceiptNumberNamesOneApplicantOfTheYearAcrossStudyGroups)
{
    testdb::exec(QStringLiteral(
        "insert into t_kelompokstudi (f_kode, f_nama) values ('T', 'TATA NIAGA') on conflict do nothing;"
        "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
        "  ('T', 'AK', 'AK', 'AKUNTANSI') on conflict do nothing;"
        "insert into t_tarifcamaru (f_angkatan, f_kelompokstudi, f_kodepmb, f_kelas, f_kode, f_tarif) values"
        "  ('2026', 'T', 'AK', 'A', '01', 2500000);"
        "insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi) values ('2026', 'R', '100701')"));
    // The next number runs on over the other group's numbers.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_nomorformulir('2026', 'T', '1')")), QStringLiteral("100704"));
    // The same number in another group of the year is refused, as a sold form and as an applicant.
    for (const char *sql : {"insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi) values "
                            "('2026', 'T', '100701')",
                            "insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, "
                            "f_lokasipendaftaran, f_nama) values ('2026', 'T', '100702', 'A', '1', 'Dewi')"}) {
        QString state;
        try {
            testdb::exec(QString::fromLatin1(sql));
        } catch (const DatabaseError &e) {
            state = e.sqlState();
        }
        EXPECT_EQ(state, QStringLiteral("23505")) << sql;
    }
    // Another year may use it again.
    testdb::exec(QStringLiteral("insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, "
                                "f_lokasipendaftaran, f_nama, f_progditerima, f_kelas) values "
                                "('2027', 'T', '100701', 'A', '1', 'Eko', 'AK', 'A')"));

    // A group-T applicant of the same track and place, and an applicant with no receipt
    // number: the cohort's bill file carries each key once and no key-less bill.
    testdb::exec(QStringLiteral(
        "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk,"
        "  f_lokasipendaftaran, f_nama, f_progditerima, f_kelas) values"
        "  (704, '2026', 'T', '100704', 'A', '1', 'Dewi', 'AK', 'A'),"
        "  (705, '2026', 'R', null, 'A', '1', 'Fajar', 'PM', 'A')"));
    postAll();
    ASSERT_EQ(testdb::value(QStringLiteral("select count(*) from t_keuangancamaru where f_camaru_id = 705")),
              QStringLiteral("2"));
    TempProgramFolder folder{{"export"}};
    TfrmInputPostingTagihanCamaru w;
    choose(w.Bar.cmbKelompokStudi, QStringLiteral("R"));
    choose(w.Bar.cmbJalurMasuk, QStringLiteral("A"));
    choose(w.Bar.cmbLokasiDaftar, QStringLiteral("1"));
    TfrmInputPostingTagihanCamaru1 d(&w);
    QFile f(d.Export());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList keys;
    for (const QByteArray &record : f.readAll().split('\n'))
        if (!record.isEmpty())
            keys.append(QString::fromLatin1(record.split('|').value(0)));
    EXPECT_EQ(keys, (QStringList{"10070201", "10070202", "10070101", "10070102", "10070401"}));
    EXPECT_EQ(keys.removeDuplicates(), 0);

    // The validation finds the one bill the key names and pays it.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang("
                                           "'14/12/2026', 'UBP 10070401 DEWI', '2.500.000')")),
              QStringLiteral("LUNAS 10070401 BPP Dewi"));
}

} // namespace
