// Re-registration payments of the web-track applicants: the list, the payment dialog's
// save rules and the refusal of an amount that is not a whole number.

#include "admission/webtrack/unitHerregistrasicamaru.h"
#include "database/guardedwrite.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "tests/spc/workstation.h"
#include "tests/support/gui.h"
#include "tests/support/printto.h"
#include "tests/webtracks/fixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>


namespace {

class Payments : public WebTracks {
protected:
    void SetUp() override
    {
        WebTracks::SetUp();
        // Two accepted JSP applicants; the first is billed SPP 1,000,000, DPP 5,000,000 and
        // a KTM of 0, and re-registered on 5 January 2025 before this payment.
        applicant(501, "B", "jsp.a", "ANI", 11);
        applicant(502, "B", "jsp.b", "BUDI", 11);
        testdb::exec(QStringLiteral(
            "update t_mahasiswabaru set f_progditerima = 11;"
            "update t_mahasiswabaru set f_statusdaftarulang = 1, f_tgldaftarulang = '2025-01-05' "
            " where f_mahasiswabaru_id = 501;"
            "insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo) values"
            "  (501, 1, 1000000), (501, 2, 5000000), (501, 6, 0), (502, 1, 1000000);"));
    }

    // Browses, opens the dialog on the applicant's row, types the amounts paid and saves.
    void pay(TfrmImportHerRegistrasicamaru &w, const QStringList &amounts, QString *total = nullptr)
    {
        ModalScripts modals;
        modals.on<TfrmPembayaranManual>(QStringLiteral("TfrmPembayaranManual"), [&](TfrmPembayaranManual &d) {
            for (int row = 1; row <= amounts.size(); ++row)
                d.Grid->setCell(4, row, amounts[row - 1]);
            d.UpdateTotal();
            if (total)
                *total = d.edtTotal->text();
            d.edtTanggal->setDate(QDate(2025, 2, 14));
            d.Button1->click();
        });
        w.OpenPayment(findRow(w.Grid, 1, QStringLiteral("501")));
    }

    static QStringList items()
    {
        return testdb::rows(QStringLiteral("select f_jumlahbayar || '|' || f_tanggalbayar || '|' || f_statuslunas from "
                                           "t_keuanganmahasiswabaru where f_mahasiswabaru_id = 501 order by "
                                           "f_jeniskeuangan_id"));
    }
    static QString reRegistration()
    {
        return testdb::value(QStringLiteral("select f_statusdaftarulang || '|' || coalesce(f_tgldaftarulang::text, '') "
                                            "from t_mahasiswabaru where f_mahasiswabaru_id = 501"));
    }
};

} // namespace

// Per item: paid from 1 up carries the date, paid not below the bill is settled ('Y', so
// an item billed 0 and unpaid is settled); the applicant is re-registered on the date
// when anything was paid, and left as he was when nothing was. One re-registered before
// keeps his date, as an item not touched keeps its own.
TEST_F(Payments, SaveRulesPerItemAndForTheApplicant)
{
    const struct {
        const char *name;
        const char *before; // the applicant's re-registration state and date before the save
        QStringList amounts;
        QStringList items;
        QString total;
        QString reRegistration;
        QString listedSpp; // "BAYAR SPP" of the reloaded list
    } cases[] = {
        {"full", "0, null", {"1000000", "5000000", "0"},
         {"1000000|14/02/2025|Y", "5000000|14/02/2025|Y", "0||Y"}, "6000000", "1|2025-02-14", "1,000,000"},
        {"partial", "0, null", {"400000", "", "0"}, {"400000|14/02/2025|T", "0||T", "0||Y"}, "400000", "1|2025-02-14",
         "400,000"},
        {"full, re-registered before", "1, '2025-01-05'", {"1000000", "5000000", "0"},
         {"1000000|14/02/2025|Y", "5000000|14/02/2025|Y", "0||Y"}, "6000000", "1|2025-01-05", "1,000,000"},
        {"nothing paid", "1, '2025-01-05'", {"0", "0", "0"}, {"0||T", "0||T", "0||Y"}, "0", "1|2025-01-05", "0"},
    };
    for (const auto &c : cases) {
        testdb::exec(QStringLiteral("update t_mahasiswabaru set (f_statusdaftarulang, f_tgldaftarulang) = (%1) "
                                    "where f_mahasiswabaru_id = 501")
                         .arg(QLatin1String(c.before)));
        TfrmImportHerRegistrasicamaru w;
        chooseYear(w.cmbAngkatan);
        w.cmbJalurMasuk->selectByKey(QStringLiteral("B"));
        clickButton(&w, "btnBrowse");
        QString total;
        pay(w, c.amounts, &total);
        EXPECT_EQ(items(), c.items) << c.name;
        EXPECT_EQ(total, c.total) << c.name;
        EXPECT_EQ(reRegistration(), c.reRegistration) << c.name;
        // The list shows the payment on the same row.
        EXPECT_EQ(w.Grid->Row(), findRow(w.Grid, 1, QStringLiteral("501"))) << c.name;
        EXPECT_EQ(w.Grid->Cells(9, w.Grid->Row()), c.listedSpp) << c.name;
    }
}

// Each item the save writes names the operator and the workstation that wrote it, with
// the time; an item the save leaves as it was keeps what it had (here: nothing).
TEST_F(Payments, EachItemWrittenRecordsTheOperatorAndTheWorkstation)
{
    LoginUserName = QStringLiteral("kasir2");
    LoginComputer = QStringLiteral("LOKET-3");
    TfrmImportHerRegistrasicamaru w;
    chooseYear(w.cmbAngkatan);
    w.cmbJalurMasuk->selectByKey(QStringLiteral("B"));
    clickButton(&w, "btnBrowse");
    // SPP paid; DPP untouched; the KTM billed 0 becomes settled.
    pay(w, {"1000000", "", "0"});
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_jeniskeuangan_id, f_username, f_komputer, "
                                          "(f_tanggalupdate is not null)::int) from t_keuanganmahasiswabaru where "
                                          "f_mahasiswabaru_id = 501 order by f_jeniskeuangan_id")),
              (QStringList{"1|kasir2|LOKET-3|1", "2|0", "6|kasir2|LOKET-3|1"}));
}

// An amount that is not a whole number is named and nothing is written, not even the rows
// before it.
TEST_F(Payments, ABadAmountWritesNothing)
{
    TfrmImportHerRegistrasicamaru w;
    chooseYear(w.cmbAngkatan);
    w.cmbJalurMasuk->selectByKey(QStringLiteral("B"));
    clickButton(&w, "btnBrowse");
    pay(w, {"1000000", "12a", "0"});
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("BARIS 2 (DPP) : JUMLAH \"12A\" BUKAN BILANGAN BULAT, TIDAK ADA YANG DISIMPAN")});
    EXPECT_EQ(items(), (QStringList{"0||T", "0||T", "0||T"}));
    EXPECT_EQ(reRegistration(), QStringLiteral("1|2025-01-05"));
}

// An amount typed key by key into "JUMLAH BAYAR" is taken whole or refused naming its
// item: more digits than the column holds, more than the item's bill and a sign are never
// cut into another amount, and the cell and the total keep what they had.
TEST_F(Payments, AnAmountTheItemCannotTakeIsRefusedNamingIt)
{
    const struct {
        const char *typed;
        const char *refusal; // empty: taken as typed
    } cases[] = {
        {"99999999999999999999", "JUMLAH BAYAR SPP TERLALU BESAR (PALING BANYAK 12 ANGKA)"},
        {"999999999999", "JUMLAH BAYAR SPP TIDAK BOLEH LEBIH BESAR DARI 1,000,000"},
        {"-5", "JUMLAH BAYAR SPP TIDAK BOLEH NEGATIF"},
        {"1000000", ""},
    };
    for (const auto &c : cases) {
        testDialogs().reset();
        TfrmPembayaranManual d(501, {}, nullptr);
        const int spp = findRow(d.Grid, 2, QStringLiteral("SPP"));
        ASSERT_GT(spp, 0);
        typeIntoCell(d.Grid, 4, spp, QString::fromLatin1(c.typed));
        d.UpdateTotal();
        EXPECT_EQ(testDialogs().texts(), *c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList())
            << c.typed;
        EXPECT_EQ(d.Grid->Cells(4, spp), *c.refusal ? QStringLiteral("0") : QString::fromLatin1(c.typed)) << c.typed;
        EXPECT_EQ(d.edtTotal->text(), *c.refusal ? QStringLiteral("0") : QString::fromLatin1(c.typed)) << c.typed;
    }
}

// The written-test track lists only its regular, tested, not dropped accepted applicants;
// the other tracks every accepted one.
TEST_F(Payments, WrittenTestTrackListsOnlyRegularTestedApplicants)
{
    applicant(511, "A", "vv.a", "ADI", 11);
    applicant(512, "A", "vv.b", "BAGUS", 11);
    applicant(513, "A", "vv.c", "CAHYO", 11);
    applicant(514, "A", "vv.d", "DONI", 11);
    testdb::exec(QStringLiteral(
        "update t_mahasiswabaru set f_progditerima = 11, f_statusikutujiantulis = 1 where f_jalurmasuk = 'A';"
        "update t_mahasiswabaru set f_statuscadangan = 1 where f_mahasiswabaru_id = 512;"
        "update t_mahasiswabaru set f_statusikutujiantulis = 0 where f_mahasiswabaru_id = 513;"
        "update t_mahasiswabaru set f_statusgugur = 1 where f_mahasiswabaru_id = 514;"));
    TfrmImportHerRegistrasicamaru w;
    chooseYear(w.cmbAngkatan);
    const struct {
        const char *track;
        QStringList ids;
    } cases[] = {{"A", {"511"}}, {"B", {"501", "502"}}};
    for (const auto &c : cases) {
        w.cmbJalurMasuk->selectByKey(QLatin1String(c.track));
        clickButton(&w, "btnBrowse");
        EXPECT_EQ(column(w.Grid, 1), c.ids) << c.track;
    }
    EXPECT_EQ(gridRows(w.Grid, 7, 8).first(), QStringLiteral("1,000,000|5,000,000"));
}

// Two desks on one applicant: desk B's dialog is open when desk A writes an item. B's save
// writes only the items B typed, and only while they hold what B read: A's payment is
// never reset, and an item A changed or removed meanwhile undoes all of B's save, names
// the row and reads the items again with the dialog left open.
TEST_F(Payments, AnItemChangedAtAnotherDeskIsNeverOverwritten)
{
    const struct {
        const char *name;
        const char *deskA;     // what desk A writes while B's dialog is open
        QStringList typedOnB;  // B's amounts per item
        QStringList items;     // the items afterwards
        const char *told;      // the row B is told of, or none
        bool byConnector = false; // desk A is the bank's connector, paying a bill of SPP
    } cases[] = {
        {"A paid SPP, B pays DPP",
         "update t_keuanganmahasiswabaru set f_jumlahbayar = 2750000, f_tanggalbayar = '10/02/2025',"
         " f_statuslunas = 'Y' where f_mahasiswabaru_id = 501 and f_jeniskeuangan_id = 1",
         {"0", "5000000", "0"},
         {"2750000|10/02/2025|Y", "5000000|14/02/2025|Y", "0||Y"}, nullptr},
        {"both pay SPP",
         "update t_keuanganmahasiswabaru set f_jumlahbayar = 2750000, f_tanggalbayar = '10/02/2025',"
         " f_statuslunas = 'Y' where f_mahasiswabaru_id = 501 and f_jeniskeuangan_id = 1",
         {"1000000", "5000000", "0"},
         {"2750000|10/02/2025|Y", "0||T", "0||T"}, "Baris 1 (SPP)"},
        {"the bill was reset",
         "delete from t_keuanganmahasiswabaru where f_mahasiswabaru_id = 501 and f_jeniskeuangan_id = 2",
         {"1000000", "5000000", "0"},
         {"0||T", "0||T"}, "Baris 2 (DPP)"},
        {"the bank paid SPP",
         "insert into pembayaran (id_record_tagihan, waktu_transaksi_bank, total_nilai_pembayaran)"
         " select id_record_tagihan, '2025-02-10 09:00', 1000000 from tagihan where nama = 'ANI'",
         {"1000000", "5000000", "0"},
         {"1000000|10/02/2025|Y", "0||T", "0||T"}, "Baris 1 (SPP)", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::exec(QStringLiteral(
            "truncate pembayaran, tagihan cascade;"
            "delete from t_keuanganmahasiswabaru where f_mahasiswabaru_id = 501;"
            "insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo) values"
            "  (501, 1, 1000000), (501, 2, 5000000), (501, 6, 0);"
            "insert into tagihan (id_record_tagihan, nama) select fn_idtagihancamaru(f_jalurmasuk, f_angkatan, "
            "  f_mahasiswabaru_id), f_nama from t_mahasiswabaru where f_mahasiswabaru_id = 501;"
            "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, nilai_tagihan) select id_record_tagihan,"
            "  '01', 1000000 from tagihan;"));
        testDialogs().reset();
        TfrmImportHerRegistrasicamaru w;
        chooseYear(w.cmbAngkatan);
        w.cmbJalurMasuk->selectByKey(QStringLiteral("B"));
        clickButton(&w, "btnBrowse");
        ModalScripts modals;
        QStringList shownAfter;
        modals.on<TfrmPembayaranManual>(QStringLiteral("TfrmPembayaranManual"), [&](TfrmPembayaranManual &d) {
            if (c.byConnector)
                EXPECT_FALSE(Workstation(QStringLiteral("artajasa")).run(QString::fromLatin1(c.deskA)).startsWith(u"ERROR"));
            else
                testdb::exec(QString::fromLatin1(c.deskA));
            for (int row = 1; row <= c.typedOnB.size(); ++row)
                d.Grid->setCell(4, row, c.typedOnB[row - 1]);
            d.edtTanggal->setDate(QDate(2025, 2, 14));
            d.Button1->click();
            if (c.told) {
                // Still open, showing what the items hold now.
                EXPECT_TRUE(d.result() == 0);
                for (int row = 1; row < d.Grid->RowCount(); ++row)
                    shownAfter << d.Grid->Cells(4, row);
                d.Button2->click();
            }
        });
        w.OpenPayment(findRow(w.Grid, 1, QStringLiteral("501")));
        EXPECT_EQ(items(), c.items);
        if (c.told) {
            EXPECT_EQ(testDialogs().texts(), QStringList{ChangedMeanwhile(QLatin1String(c.told)).message().toUpper()});
            QStringList paidNow;
            for (const QString &item : c.items)
                paidNow << item.section(u'|', 0, 0);
            EXPECT_EQ(shownAfter, paidNow);
        } else {
            EXPECT_EQ(testDialogs().texts(), QStringList{});
        }
    }
}
