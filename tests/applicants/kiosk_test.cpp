// The announcement kiosk on the real database: the result of a test number of the chosen
// location and study group, the refusal of one of another, and the window's colours.

#include "admission/registration/radiogroup.h"
#include "admission/registration/unitPengumumanVOVU.h"
#include "platform/columncombo.h"
#include "tests/applicants/fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class Kiosk : public Applicants {};

TEST_F(Kiosk, ShowsTheResultOfTheChosenLocationAndGroupOnly)
{
    testdb::exec("insert into k_lokasipendaftaran (f_kode, f_nama) values ('2', 'CABANG') on conflict do nothing");
    applicant({{"f_nama", "LULUS"}, {"f_noujian", "R10001"}, {"f_nomorkwitansi", "100001"}, {"f_progditerima", "PM"},
               {"f_kelas", "A"}});
    applicant({{"f_nama", "CABANG"}, {"f_noujian", "R20001"}, {"f_lokasipendaftaran", "2"}});
    applicant({{"f_nama", "NIAGA"}, {"f_noujian", "T10001"}, {"f_kelompokstudi", "T"}});
    applicant({{"f_nama", "LALU"}, {"f_noujian", "R10009"}, {"f_angkatan", "2030"}});
    TfrmInformasiRODAR w;
    EXPECT_EQ(w.cmbLokasi->selectedText(0), "1");
    const QString refusal = "NO UJIAN TIDAK VALID, SILAHKAN COBA LAGI";
    const struct {
        const char *noujian;
        int group;
        QStringList shown; // name, receipt, result
    } cases[] = {{"R10001", 0, {"LULUS", "100001", "PM - MESIN (KELAS PAGI)"}},
                 {"R20001", 0, {}}, // another location
                 {"T10001", 0, {}}, // another study group
                 {"T10001", 1, {"NIAGA", "", ""}},
                 {"R10009", 0, {}}}; // another year
    for (const auto &c : cases) {
        testDialogs().reset();
        w.rbBidangStudi->button(c.group)->click();
        w.edtNoUjian->setText(c.noujian);
        w.btnHasil->click();
        EXPECT_EQ(testDialogs().texts(), c.shown.isEmpty() ? QStringList{refusal} : QStringList()) << c.noujian;
        const QStringList shown = {w.edtNama->text(), w.edtNoKwitansi->text(), w.edtHasil->text()};
        const QStringList expected = c.shown.isEmpty() ? QStringList{"", "", ""} : c.shown;
        EXPECT_EQ(shown, expected) << c.noujian;
    }
    // The first keystroke after a result clears it; the programme field stays empty.
    w.rbBidangStudi->button(0)->click();
    w.edtNoUjian->setText("R10001");
    w.btnHasil->click();
    ASSERT_EQ(w.edtNama->text(), "LULUS");
    w.edtNoUjian->setText("R1000");
    EXPECT_EQ(w.edtNama->text() + w.edtNoKwitansi->text() + w.edtHasil->text(), "");
    EXPECT_EQ(w.edtProgramStudi->text(), "");
    // A refused lookup of the same number in the other study group leaves no result shown.
    w.edtNoUjian->setText("R10001");
    w.btnHasil->click();
    ASSERT_EQ(w.edtNama->text(), "LULUS");
    testDialogs().reset();
    w.rbBidangStudi->button(1)->click();
    w.btnHasil->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{refusal});
    EXPECT_EQ(w.edtNama->text() + w.edtNoKwitansi->text() + w.edtHasil->text(), "");
}

// Colour numbers are blue * 65536 + green * 256 + red.
TEST_F(Kiosk, StudyGroupPaintsTheWindow)
{
    TfrmInformasiRODAR w;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(128, 128, 255));
    w.rbBidangStudi->button(1)->click();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 128, 64));
    w.rbBidangStudi->button(0)->click();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(128, 128, 255));
}
