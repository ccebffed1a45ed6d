// The look-up by NIM of the transcript windows: within the chosen programme only, the id
// in the name's hint, the student forgotten at any change of the number.

#include "tests/transcripts/fixture.h"

#include "grades/nimlookup.h"
#include "platform/columncombo.h"
#include "reference/lookupwriteback.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using NimLookup = Transcripts;

struct Opener {
    QWidget window;
    TNimLookup lookup{&window, 13};
    int found = 0, looked = 0, forgotten = 0;

    Opener()
    {
        window.setObjectName(QStringLiteral("frmEditTranskrip"));
        // Laid out as a window lays it, the form is the window's to free.
        (new QVBoxLayout(&window))->addLayout(lookup.form);
        lookup.found = [this](const Dataset &) { ++found; };
        lookup.looked = [this] { ++looked; };
        lookup.forgotten = [this] { ++forgotten; };
        lookup.fill();
        Q_EMIT lookup.cmbJurusan->chosen(lookup.cmbJurusan->selectByKey(QStringLiteral("901")));
        lookup.cmbProgdi->selectByKey(QStringLiteral("911"));
        window.show();
    }
};

TEST_F(NimLookup, FindsTheNumberAsTypedInCapitalsWithinTheChosenProgrammeOnly)
{
    Opener o;
    typeText(o.lookup.edtNIM, QStringLiteral("n01"));
    EXPECT_EQ(o.lookup.edtNIM->text(), "N01");
    pressEnter(o.lookup.edtNIM);
    EXPECT_EQ(o.lookup.edtNama->text(), "ANI");
    EXPECT_EQ(o.lookup.studentId(), "9501");
    EXPECT_EQ(controlHint(o.lookup.edtNama), "9501");
    EXPECT_EQ(o.found, 1);
    EXPECT_EQ(o.looked, 1);

    // A failed look-up of the same number keeps the student found for it.
    o.lookup.cmbProgdi->selectByKey(QStringLiteral("912"));
    o.lookup.btnBrowse->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList({"TIDAK DIKETEMUKAN MAHASISWA DENGAN NIM N01 PADA PROGRAM STUDI TERPILIH"}));
    EXPECT_EQ(o.lookup.studentId(), "9501");
    EXPECT_EQ(o.found, 1);
    EXPECT_EQ(o.looked, 2);

    // EKA is a student of 912, not of 911.
    o.lookup.edtNIM->setText(QStringLiteral("N05"));
    o.lookup.btnBrowse->click();
    EXPECT_EQ(o.lookup.edtNama->text(), "EKA");
    o.lookup.cmbProgdi->selectByKey(QStringLiteral("911"));
    o.lookup.edtNIM->setText(QStringLiteral("N05"));
    EXPECT_FALSE(o.lookup.lookUp());
}

TEST_F(NimLookup, AChangedNumberForgetsTheStudentAlsoWhenThePickerWritesIt)
{
    Opener o;
    o.lookup.edtNIM->setText(QStringLiteral("N02"));
    ASSERT_TRUE(o.lookup.lookUp());
    const int before = o.forgotten;
    ASSERT_EQ(PickByCallerCode(LookupDialog::Mahasiswa, 13, {QString(), QStringLiteral("9503"), QStringLiteral("N03")}),
              1);
    EXPECT_EQ(o.lookup.edtNIM->text(), "N03");
    EXPECT_EQ(o.lookup.edtNama->text(), "");
    EXPECT_EQ(o.lookup.studentId(), "");
    EXPECT_GT(o.forgotten, before);
}

} // namespace
