// The re-registration desk on the real database: the find and its refusals, the biodata
// save and reset with the audit stamp, the manual acceptance, the place pickers, the two
// scanned pages and the desk commands of the main window.

#include "admission/selection/registration.h"
#include "admission/selection/unitDaftarUlang.h"
#include "app/unitUtama.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "tests/reregistration/fixture.h"
#include "tests/support/answeredboxes.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/windowsystem.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

using Desk = Reregistration;

QByteArray fixtureLine(const char *file)
{
    QFile f(QStringLiteral(TARVELO_SOURCE_DIR "/tests/reregistration/files/") + QLatin1String(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    // Only the line ending goes: trailing blanks are answer columns and count towards the line's length.
    QByteArray line = f.readAll();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

void find(TfrmDaftarUlang &w, const QString &nomor)
{
    w.edtNomor->setText(nomor);
    w.btnCari->click();
}

QString biodata(int id)
{
    return testdb::value(QStringLiteral(
        "select concat_ws('|', f_statusdaftarulang, coalesce(f_namaijazah, '-'), coalesce(f_kodetempatktp, '-'), "
        "coalesce(f_golongandarah, '-'), coalesce(f_namaortu, '-'), coalesce(to_char(f_tgllahirortu, 'DD/MM/YYYY'), '-'), "
        "coalesce(f_username, '-'), coalesce(f_komputer, '-')) from t_camaru where f_camaru_id = %1")
                             .arg(id));
}

// While the object lives, the acceptance columns that each update of t_camaru names in its
// SET, whatever values they get (a trigger per column fires on being named), in the order
// of the columns; a column named again with the value it held counts as written.
class WrittenAcceptanceColumns {
public:
    WrittenAcceptanceColumns()
    {
        testdb::exec(
            QStringLiteral("create table uji_kolom_ditulis (f_kolom text);"
                           "create function uji_catat_kolom() returns trigger language plpgsql security definer "
                           "set search_path = public as $$ begin insert into uji_kolom_ditulis values (tg_argv[0]); "
                           "return new; end $$;"));
        for (const char *column : kColumns)
            testdb::exec(QStringLiteral("create trigger uji_ditulis_%1 before update of %1 on t_camaru for each row "
                                        "execute function uji_catat_kolom('%1')")
                             .arg(QLatin1String(column)));
    }
    ~WrittenAcceptanceColumns()
    {
        for (const char *column : kColumns)
            testdb::exec(QStringLiteral("drop trigger uji_ditulis_%1 on t_camaru").arg(QLatin1String(column)));
        testdb::exec(QStringLiteral("drop function uji_catat_kolom(); drop table uji_kolom_ditulis"));
    }
    WrittenAcceptanceColumns(const WrittenAcceptanceColumns &) = delete;
    WrittenAcceptanceColumns &operator=(const WrittenAcceptanceColumns &) = delete;

    // The columns written since the last call.
    QStringList take() const
    {
        const QStringList written = testdb::rows(QStringLiteral("select f_kolom from uji_kolom_ditulis"));
        testdb::exec(QStringLiteral("delete from uji_kolom_ditulis"));
        QStringList ordered;
        for (const char *column : kColumns)
            if (written.contains(QLatin1String(column)))
                ordered << QLatin1String(column);
        return ordered;
    }

private:
    static constexpr const char *kColumns[] = {"f_statusdaftarulang", "f_progditerima", "f_kelas",       "f_progdi_id",
                                               "f_pilihan_satu",      "f_pilihan_dua",  "f_pilihan_tiga"};
};

// An unknown birth date of the parent shows empty, stays unknown when saved, and a known
// one of the applicant found before does not linger; a typed one is kept.
TEST_F(Desk, AnUnknownParentBirthDateStaysEmpty)
{
    camaru(1, "1", "R00001");
    camaru(2, "1", "R00002");
    testdb::exec(QStringLiteral("update t_camaru set f_tgllahirortu = '1965-08-17' where f_camaru_id = 2"));
    auto born = [](int id) {
        return testdb::value(QStringLiteral("select coalesce(to_char(f_tgllahirortu, 'DD/MM/YYYY'), '-') from "
                                            "t_camaru where f_camaru_id = %1")
                                 .arg(id));
    };
    TfrmDaftarUlang w;
    w.edtNomorChange();
    EXPECT_TRUE(w.lblTglLahirOrtu->isEmpty()) << "a cleared form";
    find(w, QStringLiteral("R00002"));
    EXPECT_EQ(w.lblTglLahirOrtu->value(), QDate(1965, 8, 17));
    find(w, QStringLiteral("R00001"));
    EXPECT_TRUE(w.lblTglLahirOrtu->isEmpty());
    EXPECT_TRUE(w.lblTglLahirOrtu->text().trimmed().isEmpty()) << w.lblTglLahirOrtu->text().toStdString();
    w.btnEntri->click();
    testDialogs().confirmAnswers = {true};
    w.btnSimpan->click();
    EXPECT_EQ(born(1), QStringLiteral("-"));
    w.lblTglLahirOrtu->setValue(QDate(1970, 1, 2));
    testDialogs().confirmAnswers = {true};
    w.btnSimpan->click();
    EXPECT_EQ(born(1), QStringLiteral("02/01/1970"));
}

// Both group titles of the biodata page show their "&" as text, none as a mnemonic.
TEST_F(Desk, GroupTitlesShowTheirAmpersand)
{
    TfrmDaftarUlang w;
    QStringList shown;
    for (const QGroupBox *box : w.findChildren<QGroupBox *>()) {
        // What a title shows: "&&" is one "&", a single "&" only underlines the next letter.
        QString text = box->title();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(u'&');
        text.replace(u'\x01', u'&');
        if (text.startsWith(QStringLiteral("BIODATA")))
            shown << text;
    }
    EXPECT_EQ(shown, (QStringList{"BIODATA CAMARU SESUAI KTP & TAMBAHAN", "BIODATA SEKOLAH & ORANG TUA"}));
}

// Only accepted applicants of the desk's cohort, group, track and location are found.
TEST_F(Desk, FindsOnlyAcceptedApplicantsOfTheDesk)
{
    camaru(1, "1", "R00001");
    camaru(2, "2", "R00002");                             // another location
    camaru(3, "1", "R00003", "null, null, null, 0");      // not accepted
    camaru(4, "1", "R00004", "'PM', null, null, 0");      // no class
    TfrmDaftarUlang w;
    w.edtNomorChange();
    const std::pair<const char *, const char *> cases[] = {
        {"R00001", ""},
        {"R00002", "Nomor Ujian Tidak Ada Dalam Daftar Camaru Yang Lolos Ujian"},
        {"R00003", "Nomor Ujian Tidak Ada Dalam Daftar Camaru Yang Lolos Ujian"},
        {"R00004", "Nomor Ujian Tidak Ada Dalam Daftar Camaru Yang Lolos Ujian"},
        {"R0001", "Panjang No Ujian 6 Karakter"},
        {"", "Masukkan No Ujian "},
    };
    for (const auto &[nomor, message] : cases) {
        testDialogs().reset();
        find(w, QString::fromLatin1(nomor));
        EXPECT_EQ(testDialogs().texts().join(QLatin1Char('|')), QString::fromLatin1(message).toUpper()) << nomor;
        EXPECT_EQ(!w.btnEntri->isHidden(), !*message) << nomor;
    }
    find(w, QStringLiteral("R00001"));
    EXPECT_EQ(w.edtNamaCamaru->text(), QStringLiteral("NAMA 1"));
    EXPECT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("T"));
    EXPECT_EQ(w.camaruId(), QStringLiteral("1"));
    EXPECT_FALSE(w.btnDaftarUlang->isHidden());
    // The location may change between finds.
    w.cmbLokasi->selectByKey(QStringLiteral("2"));
    find(w, QStringLiteral("R00002"));
    EXPECT_EQ(w.camaruId(), QStringLiteral("2"));
}

// The save stores every field with the audit stamp and makes the re-registration valid;
// empty fields are red but never stop it. The reset empties the biodata again, and a
// new find shows it empty with "T". Each button acts only on its own state.
TEST_F(Desk, SaveResetAndFindAgain)
{
    camaru(1, "1", "R00001");
    TfrmDaftarUlang w;
    w.edtNomorChange();
    find(w, QStringLiteral("R00001"));
    w.btnEntri->click();
    EXPECT_EQ(w.Notebook1->currentIndex(), int(TfrmDaftarUlang::Entri));
    auto *nama = w.findChild<QLineEdit *>(QStringLiteral("lblNamaKTP"));
    auto *ortu = w.findChild<QLineEdit *>(QStringLiteral("edtNamaOrtu"));
    nama->setText(QStringLiteral(" "));
    EXPECT_EQ(nama->palette().color(QPalette::Base), QColor(Qt::red));
    nama->setText(QStringLiteral("BUDI SANTOSO"));
    EXPECT_NE(nama->palette().color(QPalette::Base), QColor(Qt::red));
    w.lblKodeTempatKTP->setText(QStringLiteral("33741"));
    EXPECT_EQ(w.txtKodeTempatKTP->text(), QStringLiteral("SEMARANG"));
    ortu->setText(QStringLiteral("SUTRISNO"));
    w.cmbGolonganDarahKTP->selectByKey(QStringLiteral("AB"));
    w.lblTglLahirOrtu->setDate(QDate(1965, 8, 17));
    testDialogs().confirmAnswers = {false};
    w.btnSimpan->click();
    EXPECT_EQ(biodata(1), QStringLiteral("1|BUDI SANTOSO|33741|AB|SUTRISNO|17/08/1965|kasir|MEJA-1"));
    EXPECT_TRUE(w.edtNomor->text().isEmpty());
    EXPECT_EQ(w.Notebook1->currentIndex(), int(TfrmDaftarUlang::Otorisasi));

    find(w, QStringLiteral("R00001"));
    EXPECT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("Y"));
    EXPECT_EQ(nama->text(), QStringLiteral("BUDI SANTOSO"));
    EXPECT_EQ(w.cmbGolonganDarahKTP->selectedText(0), QStringLiteral("AB"));
    testDialogs().reset();
    w.btnDaftarUlang->click(); // "Y": nothing
    EXPECT_TRUE(testDialogs().texts().isEmpty());
    testdb::exec(QStringLiteral("update t_camaru set f_username = null where f_camaru_id = 1"));
    testDialogs().confirmAnswers = {true};
    w.btnReset->click();
    EXPECT_EQ(biodata(1), QStringLiteral("0|-|-|-|-|-|kasir|MEJA-1"));

    find(w, QStringLiteral("R00001"));
    EXPECT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("T"));
    EXPECT_TRUE(nama->text().isEmpty());
    EXPECT_TRUE(w.lblKodeTempatKTP->text().isEmpty());
    testDialogs().reset();
    w.btnReset->click(); // "T": nothing, not even the question
    EXPECT_TRUE(testDialogs().shown.isEmpty());
    w.btnDaftarUlang->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("CAMARU BERHASIL DAFTAR ULANG")});
    EXPECT_EQ(biodata(1), QStringLiteral("1|-|-|-|-|-|kasir|MEJA-1"));
}

// The manual acceptance stores the chosen row's position of the state list, which is its
// code; a ticked "NULL" box stores an empty choice, and a choice its list does not hold
// (shown as none) stays as stored.
TEST_F(Desk, ManualAcceptanceStoresTheStatePositionAndEmptyChoices)
{
    camaru(1, "1", "R00001");
    testdb::exec(QStringLiteral("update t_camaru set f_pilihan_dua = 'PL', f_pilihan_tiga = 'PL' where f_camaru_id = 1"));
    TfrmDaftarUlang w;
    w.edtNomorChange();
    find(w, QStringLiteral("R00001"));
    w.btnPenerimaan->click();
    EXPECT_EQ(w.cmbDiterima->selectedText(0), QStringLiteral("81"));
    EXPECT_EQ(w.cmbKelas->selectedText(0), QStringLiteral("A"));
    w.cmbDaftarUlang->setItemIndex(2);
    w.cmbDiterima->selectByKey(QStringLiteral("82"));
    w.cmbKelas->selectByKey(QStringLiteral("B"));
    w.setNull2->setChecked(true);
    w.btnDiterima->click();
    EXPECT_EQ(testdb::value(
                  QStringLiteral("select concat_ws('|', f_statusdaftarulang, f_progditerima, f_kelas, "
                                 "f_progdi_id, f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga) from t_camaru")),
              QStringLiteral("2|PM|B|82|PM||PL"));
    EXPECT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("GUGUR"));
}

// "Edit Penerimaan" opens on the applicant as the desk's last write left him: right after
// "DAFTAR ULANG" it shows him re-registered, and correcting his class writes his class
// alone, every other field of the page left as the database holds it. A save over a
// change made at another desk since the page opened writes nothing and says so.
TEST_F(Desk, TheAcceptancePageShowsTheLastWriteAndItsSaveWritesOnlyWhatWasChanged)
{
    camaru(1, "1", "R00001");
    const WrittenAcceptanceColumns written;
    TfrmDaftarUlang w;
    w.edtNomorChange();
    find(w, QStringLiteral("R00001"));
    ASSERT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("T"));
    w.btnDaftarUlang->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("CAMARU BERHASIL DAFTAR ULANG")});
    w.btnPenerimaan->click();
    EXPECT_EQ(w.cmbDaftarUlang->selectedText(0) + u' ' + w.cmbDaftarUlang->selectedText(1), QStringLiteral("1 Y"));
    w.cmbKelas->selectByKey(QStringLiteral("B"));
    written.take();
    testDialogs().reset();
    w.btnDiterima->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("DATA TELAH DIUBAH SECARA MANUAL")});
    EXPECT_EQ(written.take(), QStringList{QStringLiteral("f_kelas")});
    EXPECT_EQ(placements(), QStringList{QStringLiteral("1|B|-|81|1")});
    EXPECT_EQ(testdb::value(
                  QStringLiteral("select concat_ws('|', f_progditerima, f_pilihan_satu, "
                                 "coalesce(f_pilihan_dua, '-'), coalesce(f_pilihan_tiga, '-')) from t_camaru")),
              QStringLiteral("PM|PM||"));
    EXPECT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("Y"));

    // Another desk resets him while the page is open.
    w.btnPenerimaan->click();
    testdb::exec(QStringLiteral("update t_camaru set f_statusdaftarulang = 0"));
    w.cmbKelas->selectByKey(QStringLiteral("A"));
    testDialogs().reset();
    w.btnDiterima->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList{
                  QStringLiteral("DATA PENERIMAAN CAMARU NAMA 1 SUDAH DIUBAH ATAU DIHAPUS DI KOMPUTER LAIN SEJAK "
                                 "DATA DIBUKA, TIDAK ADA YANG DISIMPAN. DATA DIMUAT ULANG, PERIKSA KEMBALI "
                                 "SEBELUM MENYIMPAN")});
    EXPECT_EQ(placements(), QStringList{QStringLiteral("1|B|-|81|0")});
    EXPECT_EQ(w.edtStatusDaftarUlang->text(), QStringLiteral("T"));

    // Saved as it was opened, nothing is written and that is said.
    w.btnPenerimaan->click();
    testdb::exec(QStringLiteral("update t_camaru set f_username = 'lama'"));
    testDialogs().reset();
    w.btnDiterima->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("TIDAK ADA DATA YANG DIUBAH")});
    EXPECT_EQ(testdb::value(QStringLiteral("select f_username from t_camaru")), QStringLiteral("lama"));
}

// "DAFTAR ULANG" and the "Edit Penerimaan" save stamp the applicant with who changed him,
// on which computer and when, as the biodata save and the reset do.
TEST_F(Desk, MarkAndManualAcceptanceStampWhoWhereAndWhen)
{
    const struct {
        const char *name;
        void (*act)(TfrmDaftarUlang &);
        const char *said;
        const char *stored; // state|user|computer|stamped now
    } cases[] = {{"DAFTAR ULANG", [](TfrmDaftarUlang &w) { w.btnDaftarUlang->click(); },
                  "CAMARU BERHASIL DAFTAR ULANG", "1|kasir|MEJA-1|t"},
                 {"Edit Penerimaan",
                  [](TfrmDaftarUlang &w) {
                      w.btnPenerimaan->click();
                      w.cmbKelas->selectByKey(QStringLiteral("B"));
                      w.btnDiterima->click();
                  },
                  "DATA TELAH DIUBAH SECARA MANUAL", "0|kasir|MEJA-1|t"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::exec(QStringLiteral("delete from t_camaru"));
        camaru(1, "1", "R00001");
        testdb::exec(QStringLiteral("update t_camaru set f_username = 'lama', f_komputer = 'MEJA-9', "
                                    "f_tanggalupdate = timestamp '2020-01-01 08:00'"));
        TfrmDaftarUlang w;
        w.edtNomorChange();
        find(w, QStringLiteral("R00001"));
        testDialogs().reset();
        c.act(w);
        EXPECT_EQ(testDialogs().texts(), QStringList{QLatin1String(c.said)});
        EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('|', f_statusdaftarulang, f_username, f_komputer, "
                                               "f_tanggalupdate > timestamp '2020-01-01 08:00') from t_camaru")),
                  QLatin1String(c.stored));
    }
}

// Without a study programme stored, the acceptance page opens on the one the acceptance
// run places him in (his class's lecture time), and an empty choice is refused by name
// with nothing written.
TEST_F(Desk, ManualAcceptanceOpensOnThePlacementAndRefusesAnEmptyOne)
{
    const struct {
        const char *kelas;
        const char *shown;
    } cases[] = {{"A", "81"}, {"B", "82"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kelas);
        testdb::exec(QStringLiteral("delete from t_camaru"));
        camaru(1, "1", "R00001", QStringLiteral("'PM', '%1', null, 0").arg(QLatin1String(c.kelas)).toLatin1().constData());
        TfrmDaftarUlang w;
        w.show();
        w.edtNomorChange();
        find(w, QStringLiteral("R00001"));
        w.btnPenerimaan->click();
        EXPECT_EQ(w.cmbDiterima->selectedText(0), QLatin1String(c.shown));
        w.cmbDiterima->setItemIndex(-1);
        testDialogs().reset();
        w.btnDiterima->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("DITERIMA DI BELUM DIPILIH")});
        EXPECT_EQ(w.focusWidget(), w.cmbDiterima);
        EXPECT_EQ(placements(), QStringList{QStringLiteral("1|%1|-|-|0").arg(QLatin1String(c.kelas))});
    }
}

// The two place pickers open with the desk's caller codes, and the chosen place lands in
// the applicant's or the parents' code and name.
TEST_F(Desk, PlacePickersWriteIntoTheDesk)
{
    registerReferenceWindows();
    TfrmDaftarUlang w;
    const std::tuple<QPushButton *, QLineEdit *, QLineEdit *, int> cases[] = {
        {w.btnKodeTempat, w.lblKodeTempatKTP, w.txtKodeTempatKTP, 3},
        {w.btnSearch, w.txtKodetempatOrtu, w.lblKodeTempatOrtu, 4},
    };
    for (const auto &[button, code, name, caller] : cases) {
        ModalScripts modals;
        int seen = -1;
        modals.on(QStringLiteral("TfrmSearchWilayah"), [&](QWidget *) {
            seen = CallerCode;
            PickByCallerCode(LookupDialog::Wilayah, CallerCode, {QString(), QStringLiteral("33741"),
                                                                 QStringLiteral("KOTA SEMARANG")});
        });
        button->click();
        EXPECT_EQ(seen, caller);
        EXPECT_EQ(code->text(), QStringLiteral("33741")) << caller;
        EXPECT_EQ(name->text(), QStringLiteral("KOTA SEMARANG")) << caller;
    }
}

// The last line of the scan file: page 1 takes exactly 152 characters, page 2 at least
// 162; a refusal (length or verification) warns and empties the file, an accepted line
// stays and is stored.
TEST_F(Desk, ScanPagesCheckTheLastLine)
{
    camaru(1, "1", "R00001");
    camaru(2, "1", "R00002");
    OmrFileDaftarUlang = root + QStringLiteral("/daftarulang.txt");
    const QByteArray page1 = fixtureLine("page1.txt");
    const QByteArray page2 = fixtureLine("page2.txt");
    const QByteArray other = QByteArray("R00002") + page1.mid(6);
    const QString refused1 = QStringLiteral("Format File Tidak Memenuhi Syarat  < 152 bit/line >, Ulangi Scan ");
    struct Case {
        const char *name;
        int page;
        QByteArray content;
        QString message;   // empty: accepted
        QString stored;    // the record afterwards
    };
    const QString none = QStringLiteral("-|-|-");
    const Case cases[] = {
        {"page 1 exact", 1, page1 + "\r\n", {}, QStringLiteral("BUDI SANTOSO|A|-")},
        {"page 1 last of CRLF lines", 1, "JUNK\r\n" + page1 + "\r\n", {}, QStringLiteral("BUDI SANTOSO|A|-")},
        {"page 1 one too long", 1, page1 + "X\n", refused1, none},
        {"empty file", 1, "", refused1, none},
        {"page 2 above the minimum", 2, page2 + " \n", {}, QStringLiteral("-|-|SUTRISNO")},
        {"page 2 short", 2, page2.left(161), QStringLiteral("Format File Tidak Memenuhi Syarat  < 162 bit/line >"), none},
        {"another applicant's sheet", 1, other,
         QStringLiteral("NOMOR UJIAN R00002 PADA LEMBAR SCAN BUKAN NOMOR UJIAN CAMARU R00001"), none},
    };
    for (const Case &c : cases) {
        testdb::exec(QStringLiteral("update t_camaru set f_namaijazah = null, f_golongandarah = null, f_namaortu = null"));
        QFile f(OmrFileDaftarUlang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        TfrmDaftarUlang w;
        w.edtNomorChange();
        find(w, QStringLiteral("R00001"));
        testDialogs().reset();
        (c.page == 1 ? w.btnScanFile1 : w.btnScanFile2)->click();
        EXPECT_EQ(testDialogs().texts().join(QLatin1Char('|')), c.message.toUpper()) << c.name;
        EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('|', coalesce(f_namaijazah, '-'), "
                                               "coalesce(f_golongandarah, '-'), coalesce(f_namaortu, '-')) "
                                               "from t_camaru where f_camaru_id = 1")),
                  c.stored)
            << c.name;
        EXPECT_EQ(QFileInfo(OmrFileDaftarUlang).size(), c.message.isEmpty() ? c.content.size() : 0) << c.name;
        EXPECT_EQ(w.lblFilename->text(), QStringLiteral("FILE DATA : ") + OmrFileDaftarUlang);
        if (c.message.isEmpty() && c.page == 1) {
            EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("lblNamaKTP"))->text(), QStringLiteral("BUDI SANTOSO"));
        }
    }
    // The second page's parents' birth date and codes reach their columns.
    EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('|', f_statusortu, f_jabatanortu, f_tgllahirortu) "
                                           "from t_camaru where f_camaru_id = 1")),
              QStringLiteral("1|3|1965-08-17"));
}

TEST_F(Desk, AMissingScanFileIsNamed)
{
    camaru(1, "1", "R00001");
    OmrFileDaftarUlang = root + QStringLiteral("/nowhere/daftarulang.txt");
    TfrmDaftarUlang w;
    w.edtNomorChange();
    find(w, QStringLiteral("R00001"));
    testDialogs().reset();
    w.btnScanFile2->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("FILE SUMBER : ") + OmrFileDaftarUlang +
                          QStringLiteral("\r\n TIDAK DIKETEMUKAN... \r\nSILAHKAN SETUP ULANG")});
}

// A desk command presets study group and track only on a new desk; a second command
// raises the open desk, which keeps its own pair.
TEST_F(Desk, ASecondCommandKeepsTheFirstPair)
{
    TempProgramFolder folder;
    registerAdmissionSelectionWindows();
    auto main = makeMainWindow();
    // The main window sets its own connection up from the program folder; the desk works on the suite's database.
    testdb::connectDataModule();
    QWidget *first = main->dispatcher().run("MN1_11_4Click");
    auto *desk = qobject_cast<TfrmDaftarUlang *>(first);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->cmbKelompokStudi->selectedText(0) + desk->cmbJalurMasuk->selectedText(0), QStringLiteral("TB"));
    EXPECT_FALSE(desk->cmbJalurMasuk->isEnabled());
    EXPECT_EQ(main->dispatcher().run("MN1_11_1Click"), first);
    EXPECT_EQ(desk->cmbKelompokStudi->selectedText(0) + desk->cmbJalurMasuk->selectedText(0), QStringLiteral("TB"));
}

// The operator's place at the desk, on the virtual display: the window in front and the
// control that takes what is typed, with another working window open beside the desk.
class DeskPlace : public Reregistration {
protected:
    void SetUp() override
    {
        Reregistration::SetUp();
        registerAdmissionSelectionWindows();
        main = makeMainWindow();
        // The main window sets its own connection up from the program folder; the desk works on the suite's database.
        testdb::connectDataModule();
        main->resize(1000, 700);
        showActive(main.get());
        main->dispatcher().run("MN1_10_2Click");
    }
    void TearDown() override
    {
        main.reset();
        settleWindows();
    }

    // Opens the desk by its command.
    TfrmDaftarUlang *openDesk()
    {
        auto *desk = qobject_cast<TfrmDaftarUlang *>(main->dispatcher().run("MN1_11_1Click"));
        EXPECT_NE(desk, nullptr);
        EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
        return desk;
    }

    // Keys as the window system delivers them: to the active window, which hands them to
    // the control with the focus (or keeps them, with none).
    static void typeIntoActiveWindow(const QString &text)
    {
        for (const QChar c : text) {
            QWidget *active = QApplication::activeWindow();
            ASSERT_NE(active, nullptr);
            QTest::keyClick(active->windowHandle(), c.toLatin1());
        }
    }

    TempProgramFolder folder;
    std::unique_ptr<TfrmUtama> main;
};

TEST_F(DeskPlace, TheDeskOpenedByItsCommandTakesTheTestNumberTypedAtOnce)
{
    TfrmDaftarUlang *desk = openDesk();
    ASSERT_NE(desk, nullptr);
    typeIntoActiveWindow(QStringLiteral("000004"));
    EXPECT_EQ(desk->edtNomor->text(), QStringLiteral("000004"));
    EXPECT_EQ(QApplication::focusWidget(), desk->edtNomor);
}

// "Edit Penerimaan" saved and said: the desk stays in front with the focus on the test
// number, the one found selected, so the next one typed takes its place; the window
// beside it takes nothing.
TEST_F(DeskPlace, AManualAcceptanceSavedKeepsTheDeskInFrontOnTheTestNumber)
{
    camaru(1, "1", "R00001");
    TfrmDaftarUlang *desk = openDesk();
    ASSERT_NE(desk, nullptr);
    ASSERT_EQ(desk->cmbKelompokStudi->selectedText(0) + desk->cmbJalurMasuk->selectedText(0), QStringLiteral("RA"));
    find(*desk, QStringLiteral("R00001"));
    QTest::mouseClick(desk->btnPenerimaan, Qt::LeftButton);
    ASSERT_TRUE(desk->btnDiterima->isVisible());
    desk->cmbKelas->selectByKey(QStringLiteral("B"));

    AnsweredBoxes boxes;
    desk->btnDiterima->setFocus();
    QTest::mouseClick(desk->btnDiterima, Qt::LeftButton);
    settleWindows();
    awaitPlace(main.get(), desk->edtNomor);

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("DATA TELAH DIUBAH SECARA MANUAL")});
    EXPECT_EQ(placements(), QStringList{QStringLiteral("1|B|-|81|0")});
    ASSERT_NE(main->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), desk);
    EXPECT_EQ(QApplication::focusWidget(), desk->edtNomor);
    typeIntoActiveWindow(QStringLiteral("R00002"));
    EXPECT_EQ(desk->edtNomor->text(), QStringLiteral("R00002"));
}

// The biodata saved and not to be changed again, or the re-registration reset: the desk
// stays in front with the focus on the test number.
TEST_F(DeskPlace, ASaveOrResetThatEndsTheApplicantKeepsTheDeskInFrontOnTheTestNumber)
{
    const struct {
        const char *name;
        std::function<void(TfrmDaftarUlang &)> act;
    } cases[] = {{"biodata saved",
                  [](TfrmDaftarUlang &desk) {
                      QTest::mouseClick(desk.btnEntri, Qt::LeftButton);
                      testDialogs().confirmAnswers.push_back(false); // not to be changed again
                      desk.btnSimpan->setFocus();
                      QTest::mouseClick(desk.btnSimpan, Qt::LeftButton);
                  }},
                 {"reset",
                  [](TfrmDaftarUlang &desk) {
                      testDialogs().confirmAnswers.push_back(true);
                      desk.btnReset->setFocus();
                      QTest::mouseClick(desk.btnReset, Qt::LeftButton);
                  }}};
    camaru(1, "1", "R00001", "'PM', 'A', 81, 1");
    TfrmDaftarUlang *desk = openDesk();
    ASSERT_NE(desk, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::exec(QStringLiteral("update t_camaru set f_statusdaftarulang = 1"));
        find(*desk, QStringLiteral("R00001"));
        ASSERT_EQ(desk->edtStatusDaftarUlang->text(), QStringLiteral("Y"));
        testDialogs().reset();
        c.act(*desk);
        settleWindows();
        awaitPlace(main.get(), desk->edtNomor);
        ASSERT_NE(main->mdiArea()->activeSubWindow(), nullptr);
        EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), desk);
        EXPECT_EQ(QApplication::focusWidget(), desk->edtNomor);
        EXPECT_TRUE(testDialogs().confirmAnswers.empty());
    }
}

} // namespace
