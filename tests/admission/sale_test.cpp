// The sale desk, the receipts and the admission settings on the real database: a sale
// per deadline kind, a cancelled sale, a number another desk took, the reprint, the JSP
// receipt, and the settings save with its schedule.

#include "admission/registration/UnitVariablePMB.h"
#include "admission/registration/radiogroup.h"
#include "admission/registration/registration.h"
#include "admission/registration/unitPenjualanFormulirRekasaya.h"
#include "admission/registration/unitPenjualanFormulirRekasayaJSPTN.h"
#include "database/formatting.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "tests/admission/fixture.h"
#include "tests/support/pdftext.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <functional>
#include <memory>

namespace {

// The confirmation runs `meanwhile` before it answers: what another desk does while the
// operator reads the question.
class RacingDialogs : public ScriptedDialogs {
public:
    bool confirm(const QString &text, const QString &caption) override
    {
        if (meanwhile)
            meanwhile();
        return testDialogs().confirm(text, caption);
    }
    void errorBox(const QString &text) override { testDialogs().errorBox(text); }
    void message(const QString &text, const QString &caption, MessageIcon icon) override
    {
        testDialogs().message(text, caption, icon);
    }
    bool question(const QString &text, const QString &caption) override
    {
        if (whileAsked)
            whileAsked();
        return testDialogs().question(text, caption);
    }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial,
                                 bool password) override
    {
        return testDialogs().input(caption, prompt, initial, password);
    }
    std::function<void()> meanwhile;
    std::function<void()> whileAsked; // before a question is answered
};

QString sale(const QString &nomor)
{
    return testdb::value(QStringLiteral("select concat_ws('|', f_angkatan, f_kelompokstudi, f_tgldaftar = current_date, "
                                        "coalesce(to_char(f_tglpengembalian, 'YYYY-MM-DD'), 'NULL'), f_hargaformulir, "
                                        "f_denda, f_checked, f_jalurmasuk, f_lokasipendaftaran, f_username, f_komputer, "
                                        "f_tanggalupdate is not null) from t_penjualanformulir where f_nomorkwitansi = '") +
                         nomor + QStringLiteral("'"));
}

QDate serverToday()
{
    return QDate::fromString(testdb::value(QStringLiteral("select current_date::text")), Qt::ISODate);
}

QString longDate(const QDate &d)
{
    return FormatDateTime(QStringLiteral("DD MMMM YYYY"), d);
}

// Monday 1 .. Sunday 7: the days from Wednesday to Friday give five days, so that the
// deadline falls on the following Monday to Wednesday; every other day gives three.
TEST(ReturnDeadline, ThreeDaysOrFiveOverTheWeekend)
{
    const struct {
        QDate sold;
        QDate due;
    } cases[] = {
        {{2026, 12, 14}, {2026, 12, 17}}, // Monday -> Thursday
        {{2026, 12, 15}, {2026, 12, 18}}, // Tuesday -> Friday
        {{2026, 12, 16}, {2026, 12, 21}}, // Wednesday -> Monday
        {{2026, 12, 17}, {2026, 12, 22}}, // Thursday -> Tuesday
        {{2026, 12, 18}, {2026, 12, 23}}, // Friday -> Wednesday
        {{2026, 12, 19}, {2026, 12, 22}}, // Saturday -> Tuesday
        {{2026, 12, 20}, {2026, 12, 23}}, // Sunday -> Wednesday
    };
    for (const auto &c : cases)
        EXPECT_EQ(ThreeDayReturnDeadline(c.sold), c.due) << c.sold.toString(Qt::ISODate).toStdString();
}

// One sale per deadline kind: the row with the tariff of its choice count, fine 0 and the
// stamp, and the receipt with its values; the next number follows.
TEST_F(Admission, SaleRecordsTheRowAndPrintsItsReceiptPerDeadlineKind)
{
    const QDate today = serverToday();
    const QDate manual = today.addDays(12);
    const struct {
        int choices;
        int kind;
        const char *nomor;
        QString deadline;    // as stored
        QString printedDue;  // as printed
        const char *keterangan;
    } cases[] = {
        {1, TfrmPenjualanFormulirRekayasa::TigaHari, "100001", ThreeDayReturnDeadline(today).toString(Qt::ISODate),
         longDate(ThreeDayReturnDeadline(today)), "Formulir 1 Pilihan Bidang Rekayasa  Rp. 150,000"},
        {2, TfrmPenjualanFormulirRekayasa::Kosong, "200002", QStringLiteral("NULL"), QString(),
         "Formulir 2 Pilihan Bidang Rekayasa  Rp. 225,000"},
        {3, TfrmPenjualanFormulirRekayasa::Manual, "300003", manual.toString(Qt::ISODate), longDate(manual),
         "Formulir 3 Pilihan Bidang Rekayasa  Rp. 1,250,000"},
    };
    TfrmPenjualanFormulirRekayasa w;
    EXPECT_EQ(w.txtAngkatan->text(), QStringLiteral("2031"));
    EXPECT_EQ(w.rbJumlahPilihan->button(2)->text(), QStringLiteral("3 Rp. 1,250,000"));
    EXPECT_EQ(w.lblNorformulir->text(), QStringLiteral("100001"));
    int job = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nomor);
        w.rbJumlahPilihan->button(c.choices - 1)->click();
        w.rbPengembalian->button(c.kind)->click();
        EXPECT_EQ(w.edtTglKembali->isVisibleTo(&w), c.kind == TfrmPenjualanFormulirRekayasa::Manual);
        // The picker opens three days on, whatever the weekday.
        EXPECT_EQ(w.edtTglKembali->date(), today.addDays(3));
        if (c.kind == TfrmPenjualanFormulirRekayasa::Manual)
            w.edtTglKembali->setDate(manual);
        EXPECT_EQ(w.lblNorformulir->text(), QString::fromLatin1(c.nomor));
        testDialogs().confirmAnswers = {true};
        w.btnCetak->click();
        EXPECT_EQ(testDialogs().texts(),
                  QStringList{QStringLiteral("ANDA AKAN MENJUAL FORMULIR DENGAN NO KWITANSI %1\r\nTEKAN OK UTK MELANJUTKAN ? ")
                                  .arg(QLatin1String(c.nomor))});
        testDialogs().reset();
        EXPECT_EQ(sale(QString::fromLatin1(c.nomor)),
                  QStringLiteral("2031|R|t|%1|%2|0|0|A|1|kasir|LOKET-UJI|t")
                      .arg(c.deadline, QString::fromLatin1(c.keterangan).section(u' ', -1).remove(u',')));
        ASSERT_EQ(TfrReport::printJobCount(), ++job);
        EXPECT_EQ(w.frReport1.Globals.value(QStringLiteral("keterangan")), QString::fromLatin1(c.keterangan));
        EXPECT_EQ(w.frReport1.Globals.value(QStringLiteral("tglkembali")), c.printedDue);
        const QString text = pdfText(printed(job));
        for (const QString &part : {QString::fromLatin1(c.nomor), longDate(today)})
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
        EXPECT_TRUE(w.btnCetak->isEnabled());
    }
    // The serial runs on across choice counts.
    EXPECT_EQ(w.lblNorformulir->text(), QStringLiteral("300004"));
}

// Without a printer the sale stands and the desk says so in its words, asking whether to
// print the receipt again: Yes tries again (and prints once the printer is back), No
// leaves the receipt for the reprint, which offers it again the same way.
TEST_F(Admission, AReceiptWithoutAPrinterIsOfferedAgainAndTheSaleStands)
{
    TfrmPenjualanFormulirRekayasa w;
    NoPrinter none;
    RacingDialogs desk;
    int asked = 0;
    desk.whileAsked = [&] {
        // The operator plugs the printer in before the second answer.
        if (++asked == 2)
            none.plugIn();
    };
    setDialogs(&desk);
    const struct Restore {
        ~Restore() { setDialogs(&testDialogs()); }
    } restore;
    const QString offered = QStringLiteral("Kwitansi nomor 100001 belum tercetak: printer tidak ada atau tidak siap. "
                                           "Penjualan formulir sudah tercatat.\nPeriksa printer, lalu cetak ulang?");
    testDialogs().confirmAnswers = {true, true, true};
    w.btnCetak->click();
    ASSERT_EQ(testDialogs().shown.size(), 3) << testDialogs().texts().join(u'|').toStdString();
    for (int i : {1, 2}) {
        EXPECT_EQ(testDialogs().shown[i].kind, QStringLiteral("question"));
        EXPECT_EQ(testDialogs().shown[i].caption, QStringLiteral("Cetak Ulang"));
        EXPECT_EQ(testDialogs().shown[i].text, offered);
    }
    EXPECT_EQ(sale(QStringLiteral("100001")).section(u'|', 0, 1), QStringLiteral("2031|R"));
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    EXPECT_TRUE(pdfText(printed(1)).contains(QStringLiteral("100001")));

    // The reprint without a printer: the same words; No prints nothing.
    none.unplug();
    testDialogs().reset();
    testDialogs().inputAnswers = {QStringLiteral("100001")};
    testDialogs().confirmAnswers = {false};
    w.btnCetakUlang->click();
    setDialogs(&testDialogs());
    EXPECT_EQ(testDialogs().texts().value(1), offered);
    EXPECT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_penjualanformulir")), QStringLiteral("1"));
    EXPECT_EQ(TfrReport::printJobCount(), 1);
}

TEST_F(Admission, CancelledSaleRecordsAndPrintsNothing)
{
    TfrmPenjualanFormulirRekayasa w;
    testDialogs().confirmAnswers = {false};
    w.btnCetak->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_penjualanformulir")), QStringLiteral("0"));
    EXPECT_EQ(TfrReport::printJobCount(), 0);
    EXPECT_EQ(w.lblNorformulir->text(), QStringLiteral("100001"));
}

// Without a settings row the desks open with zero tariffs instead of failing.
TEST_F(Admission, DesksOpenWithoutASettingsRow)
{
    testdb::exec(QStringLiteral("delete from t_utility"));
    TfrmPenjualanFormulirRekayasa sale;
    EXPECT_EQ(sale.rbJumlahPilihan->button(0)->text(), QStringLiteral("1 Rp. 0"));
    TfrmPenjualanFormulirRekayasaJSPTN receipt;
    EXPECT_EQ(receipt.edtTarif->text(), QStringLiteral("0"));
    EXPECT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
}

// Mended: the sale is recorded before the receipt prints, so a number another desk sold
// while the question was open is refused by the database and nothing is printed.
TEST_F(Admission, ANumberAnotherDeskSoldIsRefusedAndNothingPrints)
{
    TfrmPenjualanFormulirRekayasa w;
    RacingDialogs racing;
    racing.meanwhile = [] {
        testdb::exec(QStringLiteral("insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, "
                                    "f_hargaformulir, f_username) values ('2031', 'R', '100001', 150000, 'lain')"));
    };
    setDialogs(&racing);
    testDialogs().confirmAnswers = {true};
    w.btnCetak->click();
    setDialogs(&testDialogs());
    ASSERT_EQ(testDialogs().shown.size(), 2);
    // The database's refusal reads as a refusal.
    EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("message"));
    EXPECT_EQ(testDialogs().shown[1].caption, QStringLiteral("Warning"));
    EXPECT_EQ(testDialogs().shown[1].text, QStringLiteral("NOMOR KWITANSI 100001 SUDAH ADA"));
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(f_username, ',') from t_penjualanformulir")),
              QStringLiteral("lain"));
    EXPECT_EQ(TfrReport::printJobCount(), 0);
    // The desk goes on with the next free number.
    EXPECT_EQ(w.lblNorformulir->text(), QStringLiteral("100002"));
    EXPECT_TRUE(w.btnCetak->isEnabled());
}

TEST_F(Admission, ReprintOfASaleWithoutDeadlinePrintsAnEmptyDeadline)
{
    testdb::exec(QStringLiteral(
        "insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_tgldaftar, f_hargaformulir) "
        "values ('2031', 'R', '200007', '2031-03-04', 225000)"));
    TfrmPenjualanFormulirRekayasa w;
    testDialogs().inputAnswers = {QStringLiteral("200008"), QStringLiteral("200007"), QStringLiteral("  ")};
    w.btnCetakUlang->click();
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Input No Formulir"));
    EXPECT_EQ(testDialogs().shown[1].text, QStringLiteral("NOMOR FORMULIR BELUM TERJUAL"));
    w.btnCetakUlang->click();
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    // Word for word as the sale of a form of two choices read (the sale's test above).
    EXPECT_EQ(w.frReport1.Globals.value(QStringLiteral("keterangan")),
              QStringLiteral("Formulir 2 Pilihan Bidang Rekayasa  Rp. 225,000"));
    EXPECT_EQ(w.frReport1.Globals.value(QStringLiteral("tglkembali")), QString());
    EXPECT_EQ(w.frReport1.Globals.value(QStringLiteral("tglbeli")), QStringLiteral("04 Maret 2031"));
    EXPECT_TRUE(pdfText(printed(1)).contains(QStringLiteral("200007")));
    // A blank answer ends the reprint.
    w.btnCetakUlang->click();
    EXPECT_EQ(TfrReport::printJobCount(), 1);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_penjualanformulir")), QStringLiteral("1"));
}

// The receipt finds commerce applicants of the JSP track only, prints once per lookup and
// records the print on the applicant's row.
TEST_F(Admission, JspReceiptFindsOnlyItsTrackAndRecordsThePrint)
{
    testdb::exec(QStringLiteral(
        "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, f_nama) values "
        "(9101, '2031', 'T', '100021', 'B', 'SITI AMINAH'), (9102, '2031', 'T', '100022', 'A', 'TULIS BIASA'),"
        "(9103, '2030', 'T', '100023', 'B', 'TAHUN LALU')"));
    TfrmPenjualanFormulirRekayasaJSPTN w;
    EXPECT_EQ(w.edtTarif->text(), QStringLiteral("150,000"));
    EXPECT_EQ(w.edtTerbilang->text(), QStringLiteral("seratus lima puluh ribu rupiah "));
    for (const char *other : {"100022", "100023"}) {
        w.edtNoKwitansi->setText(QString::fromLatin1(other));
        w.OK->click();
        EXPECT_FALSE(w.btnCetak->isEnabled()) << other;
    }
    EXPECT_EQ(testDialogs().texts(), QStringList({QStringLiteral("TIDAK DIKETEMUKAN CAMARU DENGAN NOMOR KWITANSI : 100022"),
                                                  QStringLiteral("TIDAK DIKETEMUKAN CAMARU DENGAN NOMOR KWITANSI : 100023")}));
    testDialogs().reset();
    w.edtNoKwitansi->setText(QStringLiteral("100021"));
    w.OK->click();
    EXPECT_EQ(w.edtNama->text(), QStringLiteral("SITI AMINAH"));
    ASSERT_TRUE(w.btnCetak->isEnabled());
    testDialogs().confirmAnswers = {true};
    w.btnCetak->click();
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    EXPECT_FALSE(w.btnCetak->isEnabled());
    const QString text = pdfText(printed(1));
    for (const char *part : {"100021", "SITI AMINAH", "150,000", "seratus lima puluh ribu rupiah"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('|', f_tglcetakformulir is not null, f_usercetakformulir, "
                                           "f_komputercetakformulir) from t_camaru where f_camaru_id = 9101")),
              QStringLiteral("t|kasir|LOKET-UJI"));
    // Retyping the number asks for a new lookup.
    w.edtNoKwitansi->setText(QStringLiteral("10002"));
    EXPECT_TRUE(w.edtNama->text().isEmpty());
}

// The JSP receipt without a printer: the desk says so and offers it again; No records no
// print, Yes with the printer back prints it and records it.
TEST_F(Admission, AJspReceiptWithoutAPrinterIsOfferedAgainAndRecordedOnlyOncePrinted)
{
    testdb::exec(QStringLiteral("insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nomorkwitansi, "
                                "f_jalurmasuk, f_nama) values (9101, '2031', 'T', '100021', 'B', 'SITI AMINAH')"));
    TfrmPenjualanFormulirRekayasaJSPTN w;
    NoPrinter none;
    RacingDialogs desk;
    desk.whileAsked = [&] {
        if (!testDialogs().confirmAnswers.empty() && testDialogs().confirmAnswers.front())
            none.plugIn();
    };
    setDialogs(&desk);
    const struct Restore {
        ~Restore() { setDialogs(&testDialogs()); }
    } restore;
    const auto printedStamp = [] {
        return testdb::value(QStringLiteral("select f_tglcetakformulir is not null from t_camaru where f_camaru_id = 9101"));
    };
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "Yes" : "No");
        none.unplug();
        testDialogs().reset();
        w.edtNoKwitansi->setText(QStringLiteral("100021"));
        w.OK->click();
        testDialogs().confirmAnswers = {true, again};
        w.btnCetak->click();
        ASSERT_EQ(testDialogs().shown.size(), 2);
        EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("question"));
        EXPECT_EQ(testDialogs().shown[1].text,
                  QStringLiteral("Kwitansi nomor 100021 belum tercetak: printer tidak ada atau tidak siap. Cetakannya "
                                 "belum dicatat.\nPeriksa printer, lalu cetak ulang?"));
        EXPECT_EQ(TfrReport::printJobCount(), again ? 1 : 0);
        EXPECT_EQ(printedStamp(), again ? QStringLiteral("t") : QStringLiteral("f"));
    }
}

// Saving writes the settings, opens the year and stores the schedule of the group shown;
// choosing another group or year reloads its schedule. Mended: without a settings row the
// save creates it.
TEST_F(Admission, SettingsSaveStoresTheRowTheOpeningAndTheSchedule)
{
    for (const bool withRow : {true, false}) {
        SCOPED_TRACE(withRow ? "with a settings row" : "without one");
        testDialogs().reset();
        if (!withRow)
            testdb::exec(QStringLiteral("delete from t_utility; delete from t_camaru_jadwalujian; delete from t_pembukaanpmb"));
        TfrmVariablePMB w;
        EXPECT_EQ(w.edtAngkatan->value(), withRow ? 2031 : 2004);
        EXPECT_EQ(w.edtTiga->value(), withRow ? 1250000 : 0);
        w.edtAngkatan->setValue(2032);
        w.edtSatu->setValue(175000);
        w.edtDenda->setValue(60000);
        w.txtMessage->setText(QStringLiteral("BUKA ' LAGI"));
        w.cmbBidangStudi->selectByKey(QStringLiteral("T"));
        w.txtLokasiUjian->setText(QStringLiteral("AULA"));
        w.txtTglUjian->setDate(QDate(2032, 7, 5));
        w.txtJamUjian->setTime(QTime(8, 30));
        w.btnSimpan->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("DATA TELAH DIUPDATE")});
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_angkatanpmb, f_tarifsatupilihan, f_tariftigapilihan, f_dendapmb, "
                                              "f_pesanpmb from t_utility")),
                  QStringList{QStringLiteral("2032|175000|%1|60000|BUKA ' LAGI").arg(withRow ? 1250000 : 0)});
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_angkatan from t_pembukaanpmb")), QStringList{"2032"});
        EXPECT_EQ(testdb::rows(QStringLiteral("select * from t_camaru_jadwalujian")),
                  QStringList{QStringLiteral("2032|T|AULA|2032-07-05|08:30:00")});
        // Saving again repeats every step and keeps one row each.
        w.btnSimpan->click();
        EXPECT_EQ(testdb::value(QStringLiteral("select (select count(*) from t_utility) + (select count(*) from "
                                               "t_pembukaanpmb) + (select count(*) from t_camaru_jadwalujian)")),
                  QStringLiteral("3"));

        // Another group shows an empty place; going back shows the stored schedule.
        w.cmbBidangStudi->selectByKey(QStringLiteral("R"));
        Q_EMIT w.cmbBidangStudi->chosen(w.cmbBidangStudi->currentIndex());
        EXPECT_TRUE(w.txtLokasiUjian->text().isEmpty());
        w.cmbBidangStudi->selectByKey(QStringLiteral("T"));
        Q_EMIT w.cmbBidangStudi->chosen(w.cmbBidangStudi->currentIndex());
        EXPECT_EQ(w.txtLokasiUjian->text(), QStringLiteral("AULA"));
        EXPECT_EQ(w.txtJamUjian->time(), QTime(8, 30));
        w.edtAngkatan->setValue(2033);
        EXPECT_TRUE(w.txtLokasiUjian->text().isEmpty());
    }
}

TEST_F(Admission, CommandsOpenTheRealWindows)
{
    registerAdmissionRegistrationWindows();
    for (const char *cls : {"TfrmVariablePMB", "TfrmPenjualanFormulirRekayasa", "TfrmPenjualanFormulirRekayasaJSPTN",
                            "TfrmEditPenjualanFormulirBrowse", "TfrmEditPenjualanFormulir1",
                            "TfrmCetakRekapitulasiPenjualan"}) {
        SCOPED_TRACE(cls);
        std::unique_ptr<QWidget> w(createRegisteredWindow(QString::fromLatin1(cls)));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), windowNameOf(QString::fromLatin1(cls)));
    }
}

} // namespace
