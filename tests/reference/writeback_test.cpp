// Every caller code of every lookup dialog lands in its opener's controls, and only there.

#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "reference/unitSearchMahasiswa.h"
#include "reference/unitSearchPTI.h"
#include "reference/unitSearchPegawai.h"
#include "reference/unitSearchProgdiDikti.h"
#include "reference/unitSearchSMU.h"
#include "reference/unitSearchWilayah.h"
#include "tests/reference/lookuputil.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"
#include "tests/support/testshell.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Gives the one-letter tag that starts each line of the expected lookup table below.
QString letter(LookupDialog d)
{
    switch (d) {
    case LookupDialog::Mahasiswa: return QStringLiteral("M");
    case LookupDialog::Pegawai: return QStringLiteral("P");
    case LookupDialog::Wilayah: return QStringLiteral("W");
    case LookupDialog::SMU: return QStringLiteral("S");
    case LookupDialog::PTI: return QStringLiteral("U");
    case LookupDialog::ProgdiDikti: return QStringLiteral("D");
    }
    return QString();
}

// Writes a target as "letter code instance" and then one "control=column" or "control.hint=column"
// item per write, in the order of the target's writes, for example "P 8 frmUser1 edtNIP.hint=1
// edtNIP=2".
QString describe(const LookupTarget &t)
{
    QString s = letter(t.dialog) + QLatin1Char(' ') + QString::number(t.code) + QLatin1Char(' ') + t.instance;
    for (const LookupWrite &w : t.writes)
        s += QLatin1Char(' ') + w.control + (w.slot == LookupWrite::Hint ? QStringLiteral(".hint=") : QStringLiteral("=")) +
             QString::number(w.column);
    return s;
}

} // namespace

// The table as the openers expect it, in writing order. Columns: student 2 NIM; staff
// 1 id, 2 NIP, 3 name; the others 1 code, 2 name.
TEST(LookupTable, NamesEveryCallerCodeWithItsOpenerAndControls)
{
    // Codes 9 and 14 have no student row. These gaps are the codes the test for codes without a
    // row relies on.
    const QStringList expected = {
        "M 1 frmKeuanganMhs edtNIM=2", "M 2 frmPenerimaBeasiswa1 edtNIM=2", "M 3 frmKeuanganMhsReadOnly edtNIM=2",
        "M 4 frmKeuanganMhsCetak edtNIM=2", "M 5 frmRegistrasiMhs edtNIM=2", "M 6 frmReduksiMhs edtNIM=2",
        "M 7 frmCutiMhs edtNIM=2", "M 8 frmRegistrasiMhsCicil edtNIM=2", "M 10 frmLaporanKeuanganMhs_1 edtNIM=2",
        "M 11 frmLaporanKeuanganMhs_2 edtNIM=2", "M 12 frmStatusVevuzova edtNIM=2", "M 13 frmEditTranskrip edtNIM=2",
        "M 15 frmTranskripPindahan edtNIM=2", "M 16 frmPasswordMhs edtNIM=2", "M 17 frmCetakTranskripAlumni edtNIM=2",
        "M 18 frmKeuanganMhsCicilan edtNIM=2",
        "P 1 frmFakultas1 edtDirektur.hint=1 edtDirektur=3", "P 2 frmFakultas1 edtPudir1.hint=1 edtPudir1=3",
        "P 3 frmFakultas1 edtPudir2.hint=1 edtPudir2=3", "P 4 frmFakultas1 edtPudir3.hint=1 edtPudir3=3",
        "P 5 frmFakultas1 edtPudir4.hint=1 edtPudir4=3", "P 6 frmJurusan1 edtKajur.hint=1 edtKajur=3",
        "P 7 frmJurusan1 edtSekjur.hint=1 edtSekjur=3", "P 8 frmUser1 edtNIP.hint=1 edtNIP=2",
        "P 9 frmMatakuliah1 edtDosen.hint=1 edtDosen=3", "P 10 frmJadwalDosen edtNIP.hint=1 edtNIP=3",
        "P 11 frmPAMahasiswa edtNIP=2", "P 12 frmPAMahasiswaCetak edtNIP=2 edtNama.hint=1 edtNama=3",
        "W 1 frmPengembalianFormulir lbltempatTinggal=1 txtTempatTinggal=2",
        "W 2 frmPengembalianFormulir lblKodeTempat=1 txtKodeTempat=2",
        "W 3 frmDaftarUlang lblKodeTempatKTP=1 txtKodeTempatKTP=2",
        "W 4 frmDaftarUlang txtKodetempatOrtu=1 lblKodeTempatOrtu=2",
        "W 5 frmTambahCamaru lblKodeTempat=1 txtKodeTempat=2",
        "W 6 frmTambahCamaru lbltempatTinggal=1 txtTempatTinggal=2",
        "W 7 frmPengembalianFormulirJSPRekayasa lblKodeTempat=1 txtKodeTempat=2",
        "W 8 frmPengembalianFormulirJSPRekayasa lbltempatTinggal=1 txtTempatTinggal=2",
        "W 9 frmEditMahasiswa edtKotaLahir=1 txtKotaLahir=2", "W 10 frmEditMahasiswa edtKotaTinggal=1 txtKotaTinggal=2",
        "W 11 frmEditMahasiswa edtKodetempatOrtu=1 txtKodeTempatOrtu=2",
        "S 1 frmPengembalianFormulir lblAsalSMU=1 txtAsalSMU=2", "S 2 frmTambahCamaru lblAsalSMU=1 txtAsalSMU=2",
        "S 3 frmPengembalianFormulirJSPRekayasa lblAsalSMU=1 txtAsalSMU=2",
        "S 4 frmEditMahasiswa edtAsalSMU=1 txtAsalSMU=2",
        "U 1 frmPegawai1 edtInsitusi=1 txtInstitusiInduk=2",
        "D 1 frmJurusan1 edtKodeDikti=1 txtKodeDikti=2", "D 2 frmProgdi1 edtKodeDikti=1 txtKodeDikti=2",
    };
    QStringList actual;
    // lookupTargets() must give the targets in this exact order: the comparison is on the whole
    // list, not on a set.
    for (const LookupTarget &t : lookupTargets())
        actual << describe(t);
    EXPECT_EQ(actual, expected);
}

namespace {

// One stand-in per opener instance holding every control the table names for it: an
// edit, or a static text (label) for the controls named "txt...".
class StandIns {
public:
    // The targets are walked in table order. Windows and controls are created the first time a
    // name appears, because one instance such as frmFakultas1 serves several codes.
    StandIns()
    {
        for (const LookupTarget &t : lookupTargets()) {
            // The reference into the map adds a null entry for an unseen instance, which the next
            // line then fills.
            QWidget *&w = windows_[t.instance];
            if (!w) {
                w = new QWidget;
                w->setObjectName(t.instance);
                // The top-level window is owned here. Its controls are created as its children, so
                // Qt frees them with it.
                owned_.emplace_back(w);
            }
            for (const LookupWrite &c : t.writes) {
                // The same control can be named twice, once for its text and once for its hint,
                // and by several codes of one opener. Only the first mention creates it.
                if (w->findChild<QWidget *>(c.control))
                    continue;
                // Names starting with "txt" become labels and all others become line edits, so
                // both kinds of control get written to.
                QWidget *control = c.control.startsWith(QLatin1String("txt")) ? static_cast<QWidget *>(new QLabel(w))
                                                                               : new QLineEdit(w);
                control->setObjectName(c.control);
            }
            // The windows are shown, as an opener is while it waits on its lookup.
            w->show();
        }
    }
    // Empties the text and hint of every control in every window, so the next check sees only what
    // the next pick wrote.
    void clear()
    {
        for (QWidget *w : std::as_const(windows_))
            for (QWidget *c : w->findChildren<QWidget *>()) {
                setControlText(c, QString());
                setControlHint(c, QString());
            }
    }
    // Every control that holds a text or hint, as "instance.control=text|hint".
    QStringList filled() const
    {
        // The walk covers all windows, not just the expected opener. A write to the wrong window
        // therefore shows up as an extra entry.
        QStringList out;
        for (auto it = windows_.cbegin(); it != windows_.cend(); ++it)
            for (QWidget *c : it.value()->findChildren<QWidget *>())
                if (!controlText(c).isEmpty() || !controlHint(c).isEmpty())
                    out << it.key() + QLatin1Char('.') + c->objectName() + QLatin1Char('=') + controlText(c) +
                               QLatin1Char('|') + controlHint(c);
        // Sorted so the comparison does not depend on the order of children.
        out.sort();
        return out;
    }

private:
    // Keyed by the opener's object name. QMap iterates in key order.
    QMap<QString, QWidget *> windows_;
    std::vector<std::unique_ptr<QWidget>> owned_;
};

// The dialog of the kind with the fixture row of that kind found, and the row's values
// by grid column.
struct Found {
    std::unique_ptr<TSearchDialog> dialog;
    // Keyed by grid column: for students 1 is the id, 2 the number and 3 the name.
    QMap<int, QString> values;
};

// Builds the dialog of the given kind, types a search that matches exactly one fixture row, and
// runs the search. The caller owns the dialog through the returned value.
Found searchFixture(LookupDialog d)
{
    Found f;
    switch (d) {
    case LookupDialog::Mahasiswa: {
        auto *dlg = new TfrmSearchMahasiswa;
        dlg->edtSearch->setText(QStringLiteral("TESTA MAHA"));
        f.dialog.reset(dlg);
        f.values = {{1, "7004"}, {2, "51000001"}, {3, "TESTA MAHASISWA"}};
        break;
    }
    case LookupDialog::Pegawai: {
        auto *dlg = new TfrmSearchPegawai;
        dlg->edtSearch->setText(QStringLiteral("TESTA PEG"));
        f.dialog.reset(dlg);
        f.values = {{1, "8001"}, {2, "197001011990"}, {3, "TESTA PEGAWAI"}};
        break;
    }
    case LookupDialog::Wilayah: {
        auto *dlg = new TfrmSearchWilayah;
        dlg->edtSearch->setText(QStringLiteral("TESTAKOTA"));
        f.dialog.reset(dlg);
        f.values = {{1, "T9901"}, {2, "TESTAKOTA"}};
        break;
    }
    case LookupDialog::SMU: {
        auto *dlg = new TfrmSearchSMU;
        dlg->edtSearchSMU->setText(QStringLiteral("SMA TESTA"));
        f.dialog.reset(dlg);
        f.values = {{1, "T99001"}, {2, "SMA TESTA"}};
        break;
    }
    case LookupDialog::PTI: {
        auto *dlg = new TfrmSearchPTI;
        dlg->edtSearch->setText(QStringLiteral("UNIVERSITAS TESTA"));
        f.dialog.reset(dlg);
        f.values = {{1, "T99"}, {2, "UNIVERSITAS TESTA"}, {3, "TESTAKOTA"}};
        break;
    }
    case LookupDialog::ProgdiDikti: {
        auto *dlg = new TfrmSearchProgdiDikti;
        dlg->edtSearch->setText(QStringLiteral("PRODI TESTA"));
        f.dialog.reset(dlg);
        f.values = {{1, "T9901"}, {2, "PRODI TESTA"}};
        break;
    }
    }
    // The search runs on the typed text, so the grid holds its header row plus the single match
    // when this returns.
    f.dialog->runSearch();
    return f;
}

class WriteBack : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Each suite connects and seeds once. The fixture rows stay for every test in the suite.
        testdb::connectDataModule();
        insertLookupFixtures();
    }
};

} // namespace

TEST_F(WriteBack, EveryCallerCodeLandsInItsOwnOpenerOnly)
{
    StandIns openers;
    for (const LookupTarget &t : lookupTargets()) {
        SCOPED_TRACE(describe(t).toStdString());
        // Cleared on each pass, so values left by the previous code cannot be mistaken for this
        // code's writes.
        openers.clear();
        Found f = searchFixture(t.dialog);
        // Checks that the search found the fixture row, so a missing row fails here rather than as
        // a confusing write mismatch.
        ASSERT_EQ(f.dialog->Grid->Cells(1, 1), f.values.value(1));
        // Two rows: the header and the one match.
        ASSERT_EQ(f.dialog->Grid->RowCount(), 2);
        // CallerCode is a single byte, which is why the table's codes must stay below 256.
        CallerCode = quint8(t.code);
        // Shown first, so the following check that the dialog closed after Enter means something.
        f.dialog->show();
        // Enter on the first data row picks it, writes it back and accepts the dialog.
        enterOnRow(f.dialog->Grid, 1);
        EXPECT_FALSE(f.dialog->isVisible());
        EXPECT_EQ(f.dialog->result(), QDialog::Accepted);

        // What should hold a value now: the code's controls, text and hint merged.
        QMap<QString, std::pair<QString, QString>> want;
        for (const LookupWrite &w : t.writes) {
            // One entry per control, so a control written both as text and as hint gives a single
            // "text|hint" entry, matching how filled() reports it.
            auto &slot = want[t.instance + QLatin1Char('.') + w.control];
            (w.slot == LookupWrite::Hint ? slot.second : slot.first) = f.values.value(w.column);
        }
        QStringList expected;
        for (auto it = want.cbegin(); it != want.cend(); ++it)
            expected << it.key() + QLatin1Char('=') + it.value().first + QLatin1Char('|') + it.value().second;
        expected.sort();
        // Equality over every window proves both halves: the right controls hold the values, and
        // no other control holds anything.
        EXPECT_EQ(openers.filled(), expected);
    }
}

// Codes outside the student table still accept the dialog, but they write into no window.
TEST_F(WriteBack, CodesWithoutARowAndClosedOpenersWriteNothing)
{
    // No window named like the opener: nothing to write into, and no crash.
    EXPECT_EQ(PickByCallerCode(LookupDialog::Pegawai, 9, {"", "1", "2", "3"}), 0);

    StandIns openers;
    // For students, 9 and 14 are gaps in the table, while 0, 19 and 255 lie outside it. All five
    // must write nothing.
    for (int code : {0, 9, 14, 19, 255}) {
        Found f = searchFixture(LookupDialog::Mahasiswa);
        CallerCode = quint8(code);
        enterOnRow(f.dialog->Grid, 1);
        EXPECT_EQ(f.dialog->result(), QDialog::Accepted) << code;
        // No window should hold anything, including the window the student codes normally use.
        EXPECT_TRUE(openers.filled().isEmpty()) << code;
    }
}

// The opener that is an MDI child of the main window wins over a hidden window of the
// same name (a closed dialog not yet freed).
TEST_F(WriteBack, FindsTheOpenerAmongTheMainWindowsChildren)
{
    TestShell shell;
    // A window with the opener's name that is neither shown nor an MDI child.
    QWidget hidden;
    hidden.setObjectName(QStringLiteral("frmKeuanganMhs"));
    auto *hiddenNim = new QLineEdit(&hidden);
    hiddenNim->setObjectName(QStringLiteral("edtNIM"));
    auto *child = new QWidget;
    child->setObjectName(QStringLiteral("frmKeuanganMhs"));
    auto *childNim = new QLineEdit(child);
    childNim->setObjectName(QStringLiteral("edtNIM"));
    // The child is added to the main window's MDI area, where the write-back is expected to look
    // first.
    addMDIChild(&shell.main, child);

    // It returns 1 here, where it wrote, and 0 in the cases where no control gets the value.
    EXPECT_EQ(PickByCallerCode(LookupDialog::Mahasiswa, 1, {"", "7001", "33108001"}), 1);
    EXPECT_EQ(childNim->text(), QStringLiteral("33108001"));
    // The hidden window with the same name stays untouched.
    EXPECT_TRUE(hiddenNim->text().isEmpty());
}

// The opening routine sets CallerCode, shows the dialog modally and frees it; the value
// is in the opener when it returns, and the opener's change handler has run.
TEST_F(WriteBack, OpeningALookupLeavesTheChoiceInTheOpener)
{
    QWidget opener;
    opener.setObjectName(QStringLiteral("frmUser1"));
    auto *nip = new QLineEdit(&opener);
    nip->setObjectName(QStringLiteral("edtNIP"));
    opener.show();
    int changes = 0;
    // Counts the edit's change signals to prove that the write triggers the opener's handler
    // exactly once.
    QObject::connect(nip, &QLineEdit::textChanged, [&] { ++changes; });

    {
        // Scoped, so the scripted modal runner is removed again before the checks on the opener.
        ModalScripts modals;
        modals.steps.push_back([](QWidget *w) {
            // The script returns 0 for any other window, so the wrong dialog kind would be
            // rejected rather than driven.
            auto *dlg = qobject_cast<TfrmSearchPegawai *>(w);
            if (!dlg)
                return 0;
            dlg->edtSearch->setText(QStringLiteral("SITI"));
            dlg->btnSearch->click();
            // Shown so that Enter closes a visible dialog, as a real modal run would.
            dlg->show();
            enterOnRow(dlg->Grid, 1);
            return dlg->result();
        });
        // Set to 1 first, so the check after the call shows that OpenLookupDialog stored 8 itself.
        CallerCode = 1;
        OpenLookupDialog(LookupDialog::Pegawai, 8);
        EXPECT_EQ(modals.opened, QStringList{"TfrmSearchPegawai"});
    }
    EXPECT_EQ(CallerCode, 8);
    // Code 8 writes the NIP (column 2) as the text and the staff id (column 1) as the hint, which
    // gives these two values for the matching staff row.
    EXPECT_EQ(nip->text(), QStringLiteral("198002022000"));
    EXPECT_EQ(controlHint(nip), QStringLiteral("8002"));
    // One change means the text was set once, not cleared first and then set.
    EXPECT_EQ(changes, 1);
}

// A student number longer than the opener's field takes is not written: the field would
// keep a cut number, which can be another student's. The dialog says why and stays open;
// a field that takes the whole number gets it.
TEST_F(WriteBack, ANumberTheFieldWouldCutIsNotWritten)
{
    QWidget opener;
    opener.setObjectName(QStringLiteral("frmKeuanganMhs"));
    auto *nim = new QLineEdit(&opener);
    nim->setObjectName(QStringLiteral("edtNIM"));
    opener.show();

    struct Case {
        int maxLength;
        bool written;
    };
    // The fixture number has 8 characters, so fields of 6 or 7 refuse it and fields of 8 or 10
    // take it.
    for (const Case &c : {Case{6, false}, Case{7, false}, Case{8, true}, Case{10, true}}) {
        SCOPED_TRACE(c.maxLength);
        // Clears the recorded messages from the previous pass before this pass checks them.
        testDialogs().reset();
        nim->setMaxLength(c.maxLength);
        // A marker value, so a refused write can be seen to leave the old text.
        nim->setText(QStringLiteral("LAMA"));
        Found f = searchFixture(LookupDialog::Mahasiswa);
        ASSERT_EQ(f.dialog->Grid->Cells(2, 1), QStringLiteral("51000001"));
        CallerCode = 1;
        f.dialog->show();
        enterOnRow(f.dialog->Grid, 1);
        if (c.written) {
            EXPECT_EQ(nim->text(), QStringLiteral("51000001"));
            EXPECT_FALSE(f.dialog->isVisible());
            EXPECT_TRUE(testDialogs().texts().isEmpty());
        } else {
            EXPECT_EQ(nim->text(), QStringLiteral("LAMA"));
            EXPECT_TRUE(f.dialog->isVisible());
            // The message names the number and the field's limit, and it is the only message
            // shown.
            EXPECT_EQ(testDialogs().texts(),
                      QStringList{QStringLiteral("51000001 TERLALU PANJANG UNTUK ISIAN INI (PALING BANYAK %1 KARAKTER)")
                                      .arg(c.maxLength)});
            // Calling the pick directly with the same row also refuses, returning 0 and leaving
            // the marker.
            EXPECT_EQ(PickByCallerCode(LookupDialog::Mahasiswa, 1, {"", "7004", "51000001"}), 0);
            EXPECT_EQ(nim->text(), QStringLiteral("LAMA"));
        }
        // Hidden again, because a refused pick leaves the dialog open.
        f.dialog->hide();
    }
}
