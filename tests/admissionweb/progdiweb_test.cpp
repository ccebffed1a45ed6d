// Programmes offered online on the real database: the save's checks and links, the
// picker's lists per lecture time, and the list's delete.

#include "admission/registration/unitProgdiWeb.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "tests/admissionweb/fixture.h"
#include "tests/support/gui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// Every case starts with t_web_progdi emptied by the base SetUp, so rows exist only where a case
// adds them with addRow or a save.
class ProgdiWeb : public AdmissionWeb {
protected:
    // The online programme 'SIPIL ONLINE' of track A, engineering, order 3, linked to the
    // morning programme 902 and the afternoon programme 904.
    static QString addRow()
    {
        // Returns the generated f_progdiweb_id as text; links and the edit dialog's {1, id} key
        // use it to find the same row again.
        return testdb::value(QStringLiteral(
            "insert into t_web_progdi (f_namaprogdi, f_progdi_id, f_progdisore, f_jalurmasuk, f_kelompokstudi,"
            "  f_urutan) values ('SIPIL ONLINE', 902, 904, 'A', 'R', 3) returning f_progdiweb_id"));
    }

    static QString links(const QString &id)
    {
        // Joins the row into name/morning/afternoon/reserve/order/track/group, with '-' for an
        // unset afternoon or reserve link, so one string compares every link; addRow's row reads
        // SIPIL ONLINE/902/904/-/3/A/R.
        return testdb::value(QStringLiteral("select concat_ws('/', f_namaprogdi, f_progdi_id, "
                                            "coalesce(f_progdisore::text, '-'), coalesce(f_progdicadangan::text, '-'),"
                                            " f_urutan, f_jalurmasuk, f_kelompokstudi) from t_web_progdi "
                                            "where f_progdiweb_id = %1")
                                 .arg(id));
    }

    // Picks the row of that programme id in the picker the field's ".." opens.
    static void pick(TfrmProgdiWeb1 &dialog, int code, const QString &progdiId)
    {
        // The script lives only for this call and must be registered before pickProgramme opens
        // the picker modally; it chooses the grid row whose column 1 holds progdiId.
        ModalScripts modal;
        modal.on<TfrmProgdiWeb2>(QStringLiteral("TfrmProgdiWeb2"), [&](TfrmProgdiWeb2 &p) {
            p.choose(findRow(p.Grid, 1, progdiId));
        });
        dialog.pickProgramme(code);
    }
};

// Each field's picker lists only the programmes of its lecture time in the chosen study
// group, never the department '00', with the field's programme current.
TEST_F(ProgdiWeb, PickerListsTheLectureTimeOfItsField)
{
    // Each case names a field, a study group and the programme ids expected in grid column 1, in
    // order; from the fixture, morning in group R gives 902 and 903 but not 901, whose department
    // is '00'.
    const struct {
        int code;
        QString group;
        QStringList ids;
    } cases[] = {{TfrmProgdiWeb1::Pagi, QStringLiteral("R"), {QStringLiteral("902"), QStringLiteral("903")}},
                 {TfrmProgdiWeb1::Siang, QStringLiteral("R"), {QStringLiteral("904")}},
                 {TfrmProgdiWeb1::Cadangan, QStringLiteral("R"), {QStringLiteral("905")}},
                 {TfrmProgdiWeb1::Pagi, QStringLiteral("T"), {QStringLiteral("906")}}};
    for (const auto &c : cases) {
        TfrmProgdiWeb1 dialog({0, QString()}, QStringLiteral("A"), c.group);
        // The field gets the last expected id, so the picker has to move its current row to the
        // end of the list; the name 'X' is never checked.
        dialog.setProgramme(c.code, c.ids.last(), QStringLiteral("X"));
        TfrmProgdiWeb2 picker(&dialog, c.code, c.group);
        EXPECT_EQ(column(picker.Grid, 1), c.ids) << c.code << c.group.toStdString();
        // Rows count from 1 under the header, so with two ids the current row is 2.
        EXPECT_EQ(picker.Grid->Row(), c.ids.size()) << "the field's programme is current";
    }
    TfrmProgdiWeb1 dialog({0, QString()}, QStringLiteral("A"), QStringLiteral("R"));
    TfrmProgdiWeb2 picker(&dialog, TfrmProgdiWeb1::Siang, QStringLiteral("R"));
    // Programme 904 shows with its lecture time added to the name, here "SIPIL - MALAM".
    EXPECT_EQ(picker.Grid->Cells(2, 1), QStringLiteral("SIPIL - MALAM"));
}

// The checks run in order, each stopping the save with its message.
TEST_F(ProgdiWeb, SaveChecksInOrder)
{
    TfrmProgdiWeb1 dialog({0, QString()}, QStringLiteral("A"), QStringLiteral("R"));
    // Each case fills only what the earlier checks need, so exactly one message appears; an order
    // of a single space still counts as empty.
    const struct {
        QString name, order;
        bool morning;
        QString message;
    } cases[] = {{QString(), QString(), false, QStringLiteral("NAMA PROGDI KOSONG")},
                 {QStringLiteral("X"), QStringLiteral(" "), false, QStringLiteral("URUTAN PROGDI KOSONG")},
                 {QStringLiteral("X"), QStringLiteral("1"), false, QStringLiteral("PROGRAM STUDI KELAS PAGI MASIH KOSONG")}};
    for (const auto &c : cases) {
        testDialogs().reset();
        dialog.edtNamaProgdi->setText(c.name);
        dialog.edtUrutan->setText(c.order);
        dialog.save();
        ASSERT_EQ(testDialogs().texts().size(), 1);
        // Only the text matters here, so the message is compared uppercased.
        EXPECT_EQ(testDialogs().texts().first().toUpper(), c.message);
    }
    // None of the three cases got as far as writing a row.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_web_progdi")), QStringLiteral("0"));
}

// A new row takes the list's track and group and its morning programme only.
TEST_F(ProgdiWeb, NewRowGetsTheMorningProgrammeOnly)
{
    TfrmProgdiWeb list;
    // The list's track and group combos give the new row its f_jalurmasuk and f_kelompokstudi,
    // here B and R.
    list.cmbJalurMasuk->selectByKey(QStringLiteral("B"));
    list.cmbKelompok->selectByKey(QStringLiteral("R"));
    ModalScripts modal;
    modal.on<TfrmProgdiWeb1>(QStringLiteral("TfrmProgdiWeb1"), [&](TfrmProgdiWeb1 &d) {
        EXPECT_FALSE(d.GroupSiang->isVisibleTo(&d));
        d.edtNamaProgdi->setText(QStringLiteral("SIPIL ONLINE"));
        d.edtUrutan->setText(QStringLiteral("7"));
        d.setProgramme(TfrmProgdiWeb1::Pagi, QStringLiteral("902"), QStringLiteral("SIPIL"));
        // The afternoon group is hidden, yet 904 is set into it; the stored '-' below shows the
        // save ignores that field.
        d.setProgramme(TfrmProgdiWeb1::Siang, QStringLiteral("904"), QStringLiteral("SIPIL"));
        d.save();
    });
    clickButton(&list, "btnTambah");
    EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('/', f_namaprogdi, f_progdi_id, "
                                           "coalesce(f_progdisore::text, '-'), f_urutan, f_jalurmasuk, "
                                           "f_kelompokstudi) from t_web_progdi")),
              QStringLiteral("SIPIL ONLINE/902/-/7/B/R"));
    // Grid row 1 from column 2: the name, the morning programme with its lecture time, two empty
    // links, then the order.
    EXPECT_EQ(list.Grid->Rows(1).mid(2), (QStringList{QStringLiteral("SIPIL ONLINE"), QStringLiteral("SIPIL - PAGI"),
                                                      QString(), QString(), QStringLiteral("7")}));
}

// Editing links what the pickers chose; a ticked "cek jika ingin dihapus" unlinks its
// class although a programme still shows.
TEST_F(ProgdiWeb, EditLinksAndUnlinks)
{
    // A row with morning 902, afternoon 904 and no reserve link.
    const QString id = addRow();
    {
        TfrmProgdiWeb1 dialog({1, id}, QStringLiteral("A"), QStringLiteral("R"));
        dialog.ensureLoaded();
        EXPECT_EQ(dialog.edtKelasSiang->text(), QStringLiteral("SIPIL - MALAM"));
        EXPECT_EQ(dialog.programmeId(TfrmProgdiWeb1::Siang), QStringLiteral("904"));
        // An unset reserve link reads back as "0", not as an empty id.
        EXPECT_EQ(dialog.programmeId(TfrmProgdiWeb1::Cadangan), QStringLiteral("0")) << "no reserve class";
    }
    const struct {
        bool clearSiang;
        QString expected;
    } cases[] = {{false, QStringLiteral("SIPIL BARU/903/904/905/4/A/R")},
                 {true, QStringLiteral("SIPIL BARU/903/-/905/4/A/R")}};
    for (const auto &c : cases) {
        TfrmProgdiWeb1 dialog({1, id}, QStringLiteral("A"), QStringLiteral("R"));
        dialog.ensureLoaded();
        dialog.edtNamaProgdi->setText(QStringLiteral("SIPIL BARU"));
        dialog.edtUrutan->setText(QStringLiteral("4"));
        pick(dialog, TfrmProgdiWeb1::Pagi, QStringLiteral("903"));
        pick(dialog, TfrmProgdiWeb1::Siang, QStringLiteral("904"));
        pick(dialog, TfrmProgdiWeb1::Cadangan, QStringLiteral("905"));
        // Picking fills the visible field with the name and lecture time of the chosen programme,
        // here 903.
        EXPECT_EQ(dialog.edtKelasPagi->text(), QStringLiteral("MESIN - PAGI"));
        dialog.cekKelasSiang->setChecked(c.clearSiang);
        dialog.save();
        EXPECT_EQ(links(id), c.expected);
    }
}

// Delete asks first; Cancel keeps the row, OK deletes it.
TEST_F(ProgdiWeb, DeleteAsksFirst)
{
    addRow();
    TfrmProgdiWeb list;
    list.cmbKelompok->selectByKey(QStringLiteral("R"));
    list.cmbJalurMasuk->selectByKey(QStringLiteral("A"));
    ASSERT_EQ(column(list.Grid, 2), QStringList{QStringLiteral("SIPIL ONLINE")});
    // Cancel runs first so the row is still there for the OK pass; each pass queues exactly one
    // answer.
    for (bool ok : {false, true}) {
        testDialogs().confirmAnswers = {ok};
        // Column 2 of row 1 is the name cell of the only row, so Delete acts on that row.
        list.Grid->setCurrentCell(2, 1);
        pressKey(list.Grid, Qt::Key_Delete);
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_web_progdi")), ok ? "0" : "1");
    }
    // The first prompt shown is the confirmation, with its trailing space kept.
    EXPECT_EQ(testDialogs().texts().first(), QStringLiteral("ANDA YAKIN RECORD INI AKAN DIHAPUS ? "));
}

} // namespace
