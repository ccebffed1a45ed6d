/*
 * Lists the members of one authorization group from v_passwordpegawai inside the shared list
 * window, optionally narrowed by a fragment of the username or the staff name. Opening a row
 * builds a TfrmUser1 on that row's username and the chosen group, and the dialog can call back to
 * reread the list; deleting a row takes the account out of the group only.
 */
#include "app/admin/unitSetupUser.h"

#include "app/admin/unitUser1.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// ID (column 1) holds f_password_id and USERNAME (column 2) the username, which NewUserDialog
// hands to the dialog as its key.
const QStringList UserHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("USERNAME"),
                                 QStringLiteral("NAMA"), QStringLiteral("JURUSAN")};

} // namespace

TfrmSetupUser::TfrmSetupUser(QWidget *parent)
    : TListWindow(parent, "frmSetupUser", QStringLiteral("Edit User"), UserHeaders, QString(), QString(), &Image1)
{
    cmbGrup = new TColumnComboBox(this, QStringLiteral("cmbGrup"));
    edtUsername = makeEdit(this, "edtUsername");
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    filterRow()->addWidget(new QLabel(QStringLiteral("Group"), this));
    filterRow()->addWidget(cmbGrup, 1);
    filterRow()->addWidget(new QLabel(QStringLiteral("Nama User / NIP Pegawai"), this));
    filterRow()->addWidget(edtUsername, 1);
    filterRow()->addWidget(btnBrowse);
    btnTutup->setText(QStringLiteral("&Keluar"));
    for (int c = 1; c <= 4; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setDeleteConfirmation(QStringLiteral("ANDA YAKIN PEGAWAI INI AKAN DIHAPUS DARI GROUP TERPILIH ? "));

    FillColumnComboWidths(cmbGrup,
                          QStringLiteral("select f_otoritas_id ,  f_otoritas from t_otoritas where f_otoritas_id not "
                                         "in (1,4) order by f_otoritas"),
                          0, 200);

    onSignal(cmbGrup, &TColumnComboBox::chosen, this, [this] { BrowseUsers(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseUsers(); });
    // Any edit of the filter empties the grid, so rows of the old filter are not shown under the
    // new one until Browse.
    onSignal(edtUsername, &QLineEdit::textChanged, this, [this] { Grid->ResetGrid(headers()); });
}

QString TfrmSetupUser::groupId() const { return cmbGrup->selectedText(0); }

void TfrmSetupUser::BrowseUsers()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_password_id");
    fill.fields = {{QStringLiteral("f_username"), 2}, {QStringLiteral("f_nama"), 3}, {QStringLiteral("f_namaprogdi"), 4}};
    const QString filter = edtUsername->text().trimmed();
    if (!filter.isEmpty()) {
        // Example: "ani " becomes "%ANI%"; the name is upper-cased before LIKE, while the username
        // is compared as stored.
        const QString like = QLatin1Char('%') + filter.toUpper() + QLatin1Char('%');
        fillOdbc(Grid, headers(),
                 QStringLiteral("select f_password_id, f_username, f_nama, f_namaprogdi from v_passwordpegawai where "
                                "f_otoritas_id = :id and  (f_username LIKE :username OR upper(f_nama) LIKE :nama)  "
                                "order by f_nama"),
                 {{QStringLiteral("id"), groupId().toInt()}, {QStringLiteral("username"), like}, {QStringLiteral("nama"), like}},
                 fill);
        return;
    }
    fillOdbc(Grid, headers(),
             QStringLiteral("select f_password_id, f_username, f_nama, f_namaprogdi from v_passwordpegawai where "
                            "f_otoritas_id = :id order by f_nama"),
             {{QStringLiteral("id"), groupId().toInt()}}, fill);
}

TfrmUser1 *TfrmSetupUser::NewUserDialog(quint8 mode)
{
    RecordKey key{mode, QString()};
    // Column 2 is the username, which TfrmUser1 reads as the staff NIP; mode 0, or no current row,
    // leaves the key empty.
    if (mode != 0 && Grid->Row() >= 1)
        key.id = Grid->Cells(2, Grid->Row());
    auto *dlg = new TfrmUser1(key, groupId(), this);
    // UpdateAccount calls this back after a failed step, so the list shows what did go through.
    dlg->reloadOpener = [this] { BrowseUsers(); };
    dlg->ensureLoaded();
    return dlg;
}

void TfrmSetupUser::OpenRecord(const RecordKey &key)
{
    TfrmUser1 *dlg = NewUserDialog(key.mode);
    dlg->setWindowState(Qt::WindowMaximized);
    openRecordDialog(dlg);
}

void TfrmSetupUser::DeleteRecord(const QString &id)
{
    // Only the link between the account and the chosen group is deleted; t_password keeps the
    // account.
    execOdbc(QStringLiteral("delete from t_otoritasuser where f_password_id = :password and f_otoritas_id = :otoritas"),
             {{QStringLiteral("password"), TextToInt(id)}, {QStringLiteral("otoritas"), groupId().toInt()}});
}
