// The user list and the user dialog against the database.

#include "app/admin/unitSetupUser.h"
#include "app/admin/unitUser1.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/unitSearchPegawai.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The account's NIP, which is also its user name in t_password and the staff number of employee
// 8101.
const QString Nip = QStringLiteral("196501011990");

// The suite holds departments 911 and 912, staff 8101 with an account in groups 2 and 5 working at
// 911, and staff 8102 at 912 with no account.
class Users : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Inserted once for the suite and not restored between cases; the password is kept as the
        // upper-case hexadecimal MD5 of its text, the form the reset case compares against.
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id) values "
            " (911, 'U1', 'JURUSAN U1', 1, 1), (912, 'U2', 'JURUSAN U2', 2, 2);"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id) values "
            " (8101, '196501011990', 'RUDI HARTONO', 911), (8102, '197702022002', 'TANPA AKUN', 912);"
            "insert into t_password (f_password_id, f_username, f_password, f_nama, f_user_id, f_statusaktif) values "
            " (8101, '196501011990', upper(md5('lama')), 'RUDI HARTONO', 8101, '1');"
            "insert into t_otoritasuser (f_password_id, f_otoritas_id) values (8101, 2), (8101, 5);"
            "insert into t_pegawailokasikerja (f_pegawai_id, f_jurusan_id) values (8101, 911)"));
    }
    void SetUp() override { resetSession(); }
    ModalScripts modals;

    // The list on group 2 (AKADEMIK), browsed, standing on the account's row.
    static void openList(TfrmSetupUser &list)
    {
        // The account belongs to group 2, so browsing it lists the account.
        list.cmbGrup->selectByKey(QStringLiteral("2"));
        list.BrowseUsers();
        const int r = findRow(list.Grid, 2, Nip);
        // When the account is not listed the current cell is left as it is.
        if (r > 0)
            list.Grid->setCurrentCell(2, r);
    }
    // The departments grid keeps the department id in column 1 and the tick in column 0.
    static int departmentRow(const TStringGrid *g, const QString &id) { return findRow(g, 1, id); }
};

} // namespace

TEST_F(Users, TheListOffersNeitherGroupOneNorFourAndFilters)
{
    TfrmSetupUser list;
    QStringList ids;
    for (int i = 0; i < list.cmbGrup->ItemCount(); ++i)
        ids << list.cmbGrup->columnText(i, 0);
    // Groups 1 and 4 are never offered, and the grid stays empty until the first browse.
    EXPECT_FALSE(ids.contains(QStringLiteral("1")));
    EXPECT_FALSE(ids.contains(QStringLiteral("4")));
    EXPECT_TRUE(list.Grid->IsEmptyList());

    openList(list);
    // Column 0 is skipped; the row holds id, NIP, name and department.
    EXPECT_EQ(list.Grid->Rows(list.Grid->Row()).mid(1),
              QStringList({"8101", Nip, "RUDI HARTONO", "JURUSAN U1"}));
    list.edtUsername->setText(QStringLiteral("hartono"));
    EXPECT_TRUE(list.Grid->IsEmptyList()); // a change of the filter empties the list
    // The lower-case hartono still finds an account whose user name is the NIP, so the filter
    // matches the name and ignores case.
    list.btnBrowse->click();
    EXPECT_EQ(list.Grid->Cells(2, 1), Nip);
    list.edtUsername->setText(QStringLiteral("nobody"));
    list.btnBrowse->click();
    EXPECT_TRUE(list.Grid->IsEmptyList());
}

TEST_F(Users, RemovingFromTheGroupKeepsTheAccountAndItsOtherGroups)
{
    // on conflict do nothing keeps the insert from failing when the link already exists.
    testdb::exec(QStringLiteral("insert into t_otoritasuser values (8101, 6) on conflict do nothing"));
    TfrmSetupUser list;
    list.cmbGrup->selectByKey(QStringLiteral("6"));
    list.BrowseUsers();
    ASSERT_EQ(list.Grid->Cells(2, 1), Nip);
    list.Grid->setCurrentCell(2, 1);
    testDialogs().confirmAnswers.push_back(true);
    pressKey(list.Grid, Qt::Key_Delete);
    EXPECT_EQ(testDialogs().texts(), QStringList{"ANDA YAKIN PEGAWAI INI AKAN DIHAPUS DARI GROUP TERPILIH ? "});
    EXPECT_TRUE(list.Grid->IsEmptyList());
    // Only the link to group 6 is deleted; the links to groups 2 and 5 stay.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_otoritas_id from t_otoritasuser where f_password_id = 8101 order by 1")),
              QStringList({"2", "5"}));
}

TEST_F(Users, TheDialogLoadsStaffDepartmentsAndAccount)
{
    TfrmSetupUser list;
    openList(list);
    // With 1 the dialog loads the account the list stands on.
    EditMode = 1;
    TfrmUser1 &dlg = *list.NewUserDialog(EditMode);
    EXPECT_EQ(dlg.edtNIP->text(), Nip);
    EXPECT_EQ(dlg.lblNama->text(), QStringLiteral("RUDI HARTONO"));
    EXPECT_EQ(dlg.staffId(), QStringLiteral("8101"));
    EXPECT_EQ(dlg.lblJurusan->text(), QStringLiteral("JURUSAN U1"));
    // 911 is ticked because it is stored for this staff in t_pegawailokasikerja; 912 is listed but
    // unticked.
    EXPECT_TRUE(dlg.Grid->GetCheckBoxState(0, departmentRow(dlg.Grid, "911")));
    EXPECT_FALSE(dlg.Grid->GetCheckBoxState(0, departmentRow(dlg.Grid, "912")));
    EXPECT_TRUE(dlg.cekAktif->isChecked());
    EXPECT_TRUE(dlg.btnUpdateUser->isEnabled());
    EXPECT_TRUE(dlg.btnLupaPassword->isEnabled());

    // Any change of the NIP disables everything until Enter finds someone.
    dlg.edtNIP->setText(QStringLiteral("197702022002"));
    EXPECT_TRUE(dlg.lblNama->text().isEmpty());
    EXPECT_FALSE(dlg.cekAktif->isEnabled());
    EXPECT_FALSE(dlg.btnUpdateUser->isEnabled());
    EXPECT_TRUE(dlg.Grid->IsEmptyList());
    // A member of staff without an account: departments shown, account buttons off.
    pressEnter(dlg.edtNIP);
    EXPECT_EQ(dlg.lblNama->text(), QStringLiteral("TANPA AKUN"));
    EXPECT_GT(departmentRow(dlg.Grid, "912"), 0);
    EXPECT_FALSE(dlg.btnUpdateUser->isEnabled());
    EXPECT_FALSE(dlg.btnLupaPassword->isEnabled());
}

TEST_F(Users, TheStaffLookupOnlyFillsTheNip)
{
    TfrmSetupUser list;
    TfrmUser1 &dlg = *list.NewUserDialog(EditMode);
    dlg.show();
    modals.steps.push_back([](QWidget *w) {
        auto *s = qobject_cast<TfrmSearchPegawai *>(w);
        s->edtSearch->setText(QStringLiteral("HARTONO"));
        s->runSearch();
        s->show();
        enterOnRow(s->Grid, 1);
        return s->result();
    });
    // The lookup opens as a modal window with CallerCode 8; choosing a row only writes the NIP
    // back.
    dlg.btnSearch->click();
    EXPECT_EQ(modals.opened, QStringList{"TfrmSearchPegawai"});
    EXPECT_EQ(CallerCode, 8);
    EXPECT_EQ(dlg.edtNIP->text(), Nip);
    // No lookup follows the choice, so the name stays empty and the update stays off until Enter.
    EXPECT_TRUE(dlg.lblNama->text().isEmpty());
    EXPECT_FALSE(dlg.btnUpdateUser->isEnabled());
}

TEST_F(Users, UpdateAccountStoresEverythingAndSaysSoOnlyWhenAllSucceeded)
{
    TfrmSetupUser list;
    // The group chosen here in the list is the one the update links the account to.
    list.cmbGrup->selectByKey(QStringLiteral("7"));
    list.BrowseUsers();
    EditMode = 0;
    TfrmUser1 &dlg = *list.NewUserDialog(EditMode);
    dlg.edtNIP->setText(Nip);
    // LookupStaff loads the staff and the department ticks for the typed NIP.
    dlg.LookupStaff();
    dlg.Grid->SetCheckBoxState(0, departmentRow(dlg.Grid, "911"), false);
    dlg.Grid->SetCheckBoxState(0, departmentRow(dlg.Grid, "912"), true);
    dlg.cekAktif->setChecked(false);
    dlg.btnUpdateUser->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{"ACCOUNT TELAH DI UPDATE"});
    // Unticking 911 and ticking 912 replaces the department rows, leaving only 912.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_jurusan_id from t_pegawailokasikerja where f_pegawai_id = 8101")),
              QStringList{"912"});
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusaktif from t_password where f_password_id = 8101")),
              QStringLiteral("0"));
    // The group chosen in the list, not one of the dialog.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_otoritasuser where f_password_id = 8101 and f_otoritas_id = 7")),
              QStringLiteral("1"));
    EXPECT_EQ(list.Grid->Cells(2, 1), Nip); // the list was read again
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // The list's group is gone meanwhile: the failed step is reported, no success notice.
    testdb::exec(QStringLiteral("insert into t_otoritas (f_otoritas_id, f_otoritas) values (40, 'SEMENTARA')"));
    TfrmSetupUser list2;
    list2.cmbGrup->selectByKey(QStringLiteral("40"));
    TfrmUser1 &again = *list2.NewUserDialog(EditMode);
    again.edtNIP->setText(Nip);
    again.LookupStaff();
    // Deleted after the dialog has loaded, so the failure only shows at the update step.
    testdb::exec(QStringLiteral("delete from t_otoritas where f_otoritas_id = 40"));
    // Earlier messages are cleared so only those of this update are counted.
    testDialogs().reset();
    again.btnUpdateUser->click();
    ASSERT_EQ(testDialogs().texts().size(), 1);
    EXPECT_TRUE(testDialogs().texts()[0].contains(QStringLiteral("GROUP OTORITAS TIDAK DITEMUKAN")));
    EXPECT_FALSE(testDialogs().texts().contains(QStringLiteral("ACCOUNT TELAH DI UPDATE")));
    EXPECT_NE(again.result(), QDialog::Accepted);
}

TEST_F(Users, PasswordResetKeepsThePasswordOnCancelAndShowsItAsStored)
{
    TfrmSetupUser list;
    openList(list);
    EditMode = 1;
    TfrmUser1 &dlg = *list.NewUserDialog(EditMode);
    const QString before = testdb::value(QStringLiteral("select f_password from t_password where f_password_id = 8101"));

    // Declined confirmation, then a cancelled proposal: nothing changes.
    testDialogs().confirmAnswers = {false, true};
    // The first click is declined at the confirmation; the second is confirmed, and std::nullopt
    // then answers the input box as cancelled.
    testDialogs().inputAnswers = {std::nullopt};
    dlg.btnLupaPassword->click();
    dlg.btnLupaPassword->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_password from t_password where f_password_id = 8101")), before);
    // Two confirmations and one input box were shown, and no message followed the cancel.
    ASSERT_EQ(testDialogs().shown.size(), 3);
    EXPECT_EQ(testDialogs().shown[0].text,
              QStringLiteral("ANDA YAKIN INGIN MERUBAH PASSWORD UNTUK USER ") + Nip + QStringLiteral("\nBILA ANDA YAKIN SILAHKAN KLIK OK "));
    EXPECT_EQ(testDialogs().shown[2].kind, QStringLiteral("input"));

    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    testDialogs().inputAnswers = {QStringLiteral("Rahasia12")};
    dlg.btnLupaPassword->click();
    // The proposal is stored as the upper-case MD5 of its text, checked in SQL, while the notice
    // shows the plain text.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_password = upper(md5('Rahasia12')) from t_password where f_password_id = 8101")),
              QStringLiteral("t"));
    EXPECT_EQ(testDialogs().texts().last(),
              QStringLiteral("PASSWORD PEGAWAI DENGAN NIP = ") + Nip + QStringLiteral(" TELAH DIUBAH MENJADI = Rahasia12"));
}
