// The applicant browse on the real database: the written-test list with the position of
// the choice, the lists of the direct-entry tracks, the print from the last load's
// snapshot, the delete of ticked applicants with a refused one and of applicants who paid,
// the hint that shows over the grid without moving it, and the read-only browse.

#include "admission/registration/unitEditCamaru.h"
#include "admission/registration/unitTambahCamaru.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "tests/applicants/fixture.h"
#include "tests/support/pdftext.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <type_traits>

// A concatenation of QStrings is a QString: a builder deduced into a lambda's result or an
// `auto` would hold references to operands gone by the end of its statement.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(QString() + QString())>, QString>);
static_assert(std::is_same_v<std::remove_cvref_t<decltype(QString() + u')')>, QString>);

namespace {

// Track positions of the track list: A written test, B JSP, C and D cooperation, F the
// first without a list.
enum { Written = 0, Jsp = 1, KerjasamaC = 2, KerjasamaD = 3, Bidikmisi = 4 };

void choose(TColumnComboBox *box, int index)
{
    box->setItemIndex(index);
    Q_EMIT box->chosen(index);
}

// Engineering, programme KG (position 0), the track at that position, loaded.
void browse(TfrmEditCamaru &w, int track, int programme = 0)
{
    choose(w.cmbProgdi, programme);
    choose(w.cmbJalurMasuk, track);
    w.btnBrowse->click();
}

} // namespace

class Browse : public Applicants {};

// Applicants who chose KG at any position, in the order of their receipt serials; the
// others (another programme, year, group or track) are absent.
TEST_F(Browse, WrittenTestListShowsTheChoicePosition)
{
    applicant({{"f_nama", "KEDUA"}, {"f_nomorkwitansi", "200001"}, {"f_pilihan_satu", "PM"}, {"f_pilihan_dua", "KG"}});
    applicant({{"f_nama", "KETIGA"}, {"f_nomorkwitansi", "300002"}, {"f_pilihan_satu", "PM"}, {"f_pilihan_dua", "PL"},
               {"f_pilihan_tiga", "KG"}});
    applicant({{"f_nama", "PERTAMA"}, {"f_nomorkwitansi", "100003"}, {"f_pilihan_satu", "KG"}, {"f_noujian", "R10001"}});
    applicant({{"f_nama", "LAIN PILIHAN"}, {"f_nomorkwitansi", "100004"}, {"f_pilihan_satu", "PM"}});
    applicant({{"f_nama", "TAHUN LALU"}, {"f_angkatan", "2030"}, {"f_nomorkwitansi", "100005"}, {"f_pilihan_satu", "KG"}});
    applicant({{"f_nama", "JSP"}, {"f_jalurmasuk", "B"}, {"f_progditerima", "KG"}, {"f_pilihan_satu", "KG"}});

    TfrmEditCamaru w;
    EXPECT_EQ(w.Header->year(), "2031");
    EXPECT_EQ(w.cmbProgdi->selectedText(3), "KG");
    browse(w, Written);
    EXPECT_EQ(gridRows(w.Grid, TfrmEditCamaru::ColNama, TfrmEditCamaru::ColKwitansi),
              (QStringList{"KEDUA|2||200001", "KETIGA|3||300002", "PERTAMA|1|R10001|100003"}));
    EXPECT_EQ(column(w.Grid, 0), (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(w.btnTambah->isEnabled());

    // The direct-entry tracks list who is accepted into the programme, labelled by track.
    browse(w, Jsp);
    EXPECT_EQ(gridRows(w.Grid, TfrmEditCamaru::ColNama, TfrmEditCamaru::ColPilihanKe), QStringList{"JSP|JSP"});
    EXPECT_TRUE(w.btnTambah->isEnabled());
    // A track without a list shows nothing and takes no one.
    browse(w, Bidikmisi);
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_FALSE(w.btnTambah->isEnabled());
    // Changing the selection clears the list.
    browse(w, Jsp);
    choose(w.cmbProgdi, 1);
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

// The print reads the snapshot of the last load: a sort of the grid does not reorder it.
TEST_F(Browse, PrintAfterASortKeepsTheLoadOrder)
{
    applicant({{"f_nama", "ZAENAL"}, {"f_nomorkwitansi", "100001"}, {"f_pilihan_satu", "KG"}});
    applicant({{"f_nama", "ANTON"}, {"f_nomorkwitansi", "100002"}, {"f_pilihan_satu", "KG"}});
    TfrmEditCamaru w;
    browse(w, Written);
    clickHeader(*w.Grid, TfrmEditCamaru::ColNama);
    ASSERT_EQ(column(w.Grid, TfrmEditCamaru::ColNama), (QStringList{"ANTON", "ZAENAL"}));
    const QString pdf = root + QStringLiteral("/camaru.pdf");
    w.Print(SnapshotPrintJob::Output::Export, pdf);
    ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("DAFTAR CALON MAHASISWA BARU 2031")) << text.toStdString();
    EXPECT_TRUE(text.contains("BIDANG STUDI REKAYASA")) << text.toStdString();
    EXPECT_TRUE(text.contains(" - VOVU (UJIAN TULIS)")) << text.toStdString();
    EXPECT_LT(text.indexOf("ZAENAL"), text.indexOf("ANTON")) << text.toStdString();
}

// The ticked applicants go without a question; one the database refuses stays, is named,
// and the others are gone from the list as from the table.
TEST_F(Browse, DeleteTakesTheTickedAndNamesARefusedOne)
{
    testdb::exec(QStringLiteral(
        "create or replace function uji_tolak_hapus() returns trigger language plpgsql as $$"
        " begin if old.f_nama = 'TERKUNCI' then raise exception 'masih dipakai'; end if; return old; end $$;"
        "create trigger uji_tolak_hapus before delete on t_camaru for each row execute function uji_tolak_hapus();"));
    for (const char *nama : {"SATU", "TERKUNCI", "TIGA", "TETAP"})
        applicant({{"f_nama", nama}, {"f_jalurmasuk", "B"}, {"f_progditerima", "KG"}});
    TfrmEditCamaru w;
    browse(w, Jsp);
    for (const char *nama : {"SATU", "TERKUNCI", "TIGA"})
        clickCheckBox(w.Grid, TfrmEditCamaru::ColDelete, findRow(w.Grid, TfrmEditCamaru::ColNama, nama));
    w.btnHapus->click();
    testdb::exec(QStringLiteral("drop trigger uji_tolak_hapus on t_camaru; drop function uji_tolak_hapus();"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nama from t_camaru order by f_nama")),
              (QStringList{"TERKUNCI", "TETAP"}));
    EXPECT_EQ(column(w.Grid, TfrmEditCamaru::ColNama), (QStringList{"TERKUNCI", "TETAP"}));
    ASSERT_EQ(testDialogs().texts().size(), 1);
    EXPECT_TRUE(testDialogs().texts()[0].startsWith("CAMARU BERIKUT TIDAK DAPAT DIHAPUS :\r\nTERKUNCI : "))
        << testDialogs().texts()[0].toStdString();
}

// An applicant who paid a bill line, in full or in part, is not deleted: the refusal names
// him and what he paid, and his lines stay as they were; one with only unpaid lines goes
// with them.
TEST_F(Browse, DeleteRefusesAnApplicantWhoPaidAndTakesUnpaidLines)
{
    const int lunas = applicant({{"f_nama", "LUNAS"}, {"f_jalurmasuk", "B"}, {"f_progditerima", "KG"}});
    const int sebagian = applicant({{"f_nama", "SEBAGIAN"}, {"f_jalurmasuk", "B"}, {"f_progditerima", "KG"}});
    const int belum = applicant({{"f_nama", "BELUM"}, {"f_jalurmasuk", "B"}, {"f_progditerima", "KG"}});
    testdb::exec(QStringLiteral(
        "insert into t_keuangancamaru (f_camaru_id, f_kode, f_nilaisaldo, f_jumlahbayar, f_tanggalbayar, f_statuslunas,"
        "  f_lokasibayar) values (%1, '01', 2750000, 2750000, '01/08/2031', 'Y', 'MANUAL'), (%1, '02', 5000000, 0, '', 'T', ''),"
        "  (%2, '02', 5000000, 1000000, '02/08/2031', 'T', 'MANUAL'),"
        "  (%3, '01', 2750000, 0, '', 'T', ''), (%3, '02', 5000000, 0, '', 'T', '')")
                     .arg(lunas)
                     .arg(sebagian)
                     .arg(belum));
    const QString lines = QStringLiteral(
        "select string_agg(c.f_nama || ' ' || k.f_kode || ' ' || k.f_jumlahbayar || ' ' || k.f_tanggalbayar || ' '"
        "                  || k.f_lokasibayar, ', ' order by c.f_nama, k.f_kode)"
        "  from t_keuangancamaru k join t_camaru c using (f_camaru_id)");
    TfrmEditCamaru w;
    browse(w, Jsp);
    for (int row = 1; row <= 3; ++row)
        clickCheckBox(w.Grid, TfrmEditCamaru::ColDelete, row);
    w.btnHapus->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nama from t_camaru order by f_nama")),
              (QStringList{"LUNAS", "SEBAGIAN"}));
    EXPECT_EQ(testdb::value(lines), QStringLiteral("LUNAS 01 2750000 01/08/2031 MANUAL, LUNAS 02 0  , "
                                                   "SEBAGIAN 02 1000000 02/08/2031 MANUAL"));
    ASSERT_EQ(testDialogs().texts().size(), 1);
    EXPECT_EQ(testDialogs().texts()[0], QStringLiteral("CAMARU BERIKUT TIDAK DAPAT DIHAPUS :\r\n"
                                                       "CALON MAHASISWA LUNAS SUDAH MEMBAYAR BPP\r\n"
                                                       "CALON MAHASISWA SEBAGIAN SUDAH MEMBAYAR DPP"));
}

// A refused applicant is named once, with his receipt number, whether he is ticked alone
// or with one the delete takes; nobody who paid goes.
TEST_F(Browse, DeleteNamesAPaidApplicantTickedAloneOrWithAnother)
{
    struct Case {
        const char *suffix;
        bool withUnpaid;
    };
    for (const Case &c : {Case{"SENDIRI", false}, Case{"BERSAMA", true}}) {
        SCOPED_TRACE(c.suffix);
        testDialogs().reset();
        const QString paid = QStringLiteral("LUNAS ") + QLatin1String(c.suffix);
        const QString unpaid = QStringLiteral("BELUM ") + QLatin1String(c.suffix);
        const QString receipt = QStringLiteral("7") + QString::number(c.withUnpaid) + QStringLiteral("0001");
        const int lunas = applicant({{"f_nama", paid}, {"f_nomorkwitansi", receipt}, {"f_jalurmasuk", "B"},
                                     {"f_progditerima", "KG"}});
        applicant({{"f_nama", unpaid}, {"f_nomorkwitansi", receipt + u'9'}, {"f_jalurmasuk", "B"},
                   {"f_progditerima", "KG"}});
        testdb::exec(QStringLiteral("insert into t_keuangancamaru (f_camaru_id, f_kode, f_nilaisaldo, f_jumlahbayar,"
                                    "  f_tanggalbayar, f_statuslunas, f_lokasibayar)"
                                    "  values (%1, '01', 2750000, 2750000, '01/08/2031', 'Y', 'MANUAL')")
                         .arg(lunas));
        TfrmEditCamaru w;
        browse(w, Jsp);
        clickCheckBox(w.Grid, TfrmEditCamaru::ColDelete, findRow(w.Grid, TfrmEditCamaru::ColNama, paid));
        if (c.withUnpaid)
            clickCheckBox(w.Grid, TfrmEditCamaru::ColDelete, findRow(w.Grid, TfrmEditCamaru::ColNama, unpaid));
        w.btnHapus->click();
        const QString left =
            testdb::value(QStringLiteral("select string_agg(f_nama, ',' order by f_nama) from t_camaru"
                                         " where f_nama like '% %1'")
                              .arg(QLatin1String(c.suffix)));
        EXPECT_EQ(left, c.withUnpaid ? paid : unpaid + u',' + paid);
        ASSERT_EQ(testDialogs().texts().size(), 1);
        // Named once, with his receipt number.
        EXPECT_EQ(testDialogs().texts()[0], QStringLiteral("CAMARU BERIKUT TIDAK DAPAT DIHAPUS :\r\nCALON MAHASISWA ") +
                                                paid + QStringLiteral(" (") + receipt +
                                                QStringLiteral(") SUDAH MEMBAYAR BPP"));
    }
}

// The hint shows while the pointer is over the grid and hides over the panel above it; the
// grid stays where it is either way, so a click aimed at a row's DELETE box ticks that row.
TEST_F(Browse, HintShowsWithoutMovingTheGrid)
{
    TfrmEditCamaru w;
    w.resize(900, 600);
    w.show();
    auto *hint = child<QLabel>(&w, "lblInfo");
    auto place = [&w] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return QRect(w.Grid->mapTo(&w, QPoint(0, 0)), w.Grid->size());
    };
    const QRect before = place();
    ASSERT_FALSE(hint->isVisible());

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w.Grid->viewport()->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w.Grid->viewport(), &enter);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(place(), before);

    mouseAt(w.Header, QEvent::MouseMove, QPoint(5, 5));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(place(), before);
}

// The read-only browse hides the delete column and its buttons; its editor shows the
// biodata disabled under its own caption, with "&Simpan" and the notes as the browse
// leaves them for a direct-entry applicant.
TEST_F(Browse, ReadOnlyBrowseOpensTheEditorForLooking)
{
    applicant({{"f_nama", "LIHAT SAJA"}, {"f_jalurmasuk", "C"}, {"f_progditerima", "KG"}, {"f_notes", "CATATAN"}});
    CallerCode = 1;
    TfrmEditCamaru w;
    EXPECT_TRUE(w.btnTambah->isHidden());
    EXPECT_TRUE(w.btnHapus->isHidden());
    browse(w, KerjasamaC);
    EXPECT_EQ(w.Grid->ColWidths(TfrmEditCamaru::ColDelete), 0);
    ModalScripts modals;
    bool seen = false;
    modals.on<TfrmTambahCamaru>(QStringLiteral("TfrmTambahCamaru"), [&](TfrmTambahCamaru &e) {
        seen = true;
        EXPECT_EQ(e.mode(), 1);
        EXPECT_EQ(e.windowTitle(), "Browse Data Camaru");
        EXPECT_FALSE(e.GroupBox1->isEnabled());
        EXPECT_FALSE(e.btnSimpan->isHidden());
        EXPECT_FALSE(e.memoNotes->isReadOnly());
        EXPECT_EQ(e.lblNama->text(), "LIHAT SAJA");
        EXPECT_EQ(e.memoNotes->toPlainText(), "CATATAN");
    });
    doubleClickRow(w.Grid, 1, TfrmEditCamaru::ColNama);
    EXPECT_TRUE(seen);
}
