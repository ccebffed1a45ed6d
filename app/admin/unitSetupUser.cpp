#include "app/admin/unitSetupUser.h"

#include "app/admin/unitUser1.h"
#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSetupUser::TfrmSetupUser(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmSetupUser", QStringLiteral("Edit User"), &Image1);

    auto *top = new QHBoxLayout;
    cmbGrup = new TColumnComboBox(this, QStringLiteral("cmbGrup"));
    edtUsername = makeEdit(this, "edtUsername");
    btnBrowse = new QPushButton(QStringLiteral("&Browse"), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    top->addWidget(new QLabel(QStringLiteral("Group"), this));
    top->addWidget(cmbGrup, 1);
    top->addWidget(new QLabel(QStringLiteral("Nama User / NIP Pegawai"), this));
    top->addWidget(edtUsername, 1);
    top->addWidget(btnBrowse);
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    for (int c = 1; c <= 4; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setDeleteConfirmation(QStringLiteral("ANDA YAKIN PEGAWAI INI AKAN DIHAPUS DARI GROUP TERPILIH ? "));
    layout->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    btnTambah = new QPushButton(QStringLiteral("&Tambah"), this);
    btnTambah->setObjectName(QStringLiteral("btnTambah"));
    btnTutup = new QPushButton(QStringLiteral("&Keluar"), this);
    btnTutup->setObjectName(QStringLiteral("btnTutup"));
    buttons->addWidget(btnTambah);
    buttons->addStretch();
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    Grid->ResetGrid({QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("USERNAME"), QStringLiteral("NAMA"),
                     QStringLiteral("JURUSAN")});
    FillColumnComboWidths(cmbGrup,
                          QStringLiteral("select f_otoritas_id ,  f_otoritas from t_otoritas where f_otoritas_id not "
                                         "in (1,4) order by f_otoritas"),
                          0, 200);

    connect(cmbGrup, &TColumnComboBox::chosen, this, [this] { BrowseUsers(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { BrowseUsers(); });
    connect(edtUsername, &QLineEdit::textChanged, this, [this] {
        Grid->ResetGrid({QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("USERNAME"),
                         QStringLiteral("NAMA"), QStringLiteral("JURUSAN")});
    });
    connect(btnTambah, &QPushButton::clicked, this, [this] { OpenUser(0); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &TStringGrid::enterKey, this, [this] { OpenUser(1); });
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { OpenUser(1); });
    connect(Grid, &TStringGrid::deleteConfirmed, this, &TfrmSetupUser::RemoveFromGroup);
}

QString TfrmSetupUser::groupId() const { return cmbGrup->selectedText(0); }

void TfrmSetupUser::BrowseUsers()
{
    const QStringList headers = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("USERNAME"),
                                 QStringLiteral("NAMA"), QStringLiteral("JURUSAN")};
    Grid->ResetGrid(headers);
    const QString filter = edtUsername->text().trimmed();
    if (!filter.isEmpty()) {
        DM->dtsRs->setCommandText(QStringLiteral(
            "select f_password_id, f_username, f_nama, f_namaprogdi from v_passwordpegawai where f_otoritas_id = :id "
            "and  (f_username LIKE :username OR upper(f_nama) LIKE :nama)  order by f_nama"));
        const QString like = QLatin1Char('%') + filter.toUpper() + QLatin1Char('%');
        DM->dtsRs->ParamByName(QStringLiteral("username"), like);
        DM->dtsRs->ParamByName(QStringLiteral("nama"), like);
    } else {
        DM->dtsRs->setCommandText(QStringLiteral(
            "select f_password_id, f_username, f_nama, f_namaprogdi from v_passwordpegawai where f_otoritas_id = :id "
            "order by f_nama"));
    }
    DM->dtsRs->ParamByName(QStringLiteral("id"), groupId().toInt());
    OpenClientData(*DM->Rs);
    if (DM->Rs->Active()) {
        GridFill fill;
        fill.idField = QStringLiteral("f_password_id");
        fill.fields = {{QStringLiteral("f_username"), 2}, {QStringLiteral("f_nama"), 3},
                       {QStringLiteral("f_namaprogdi"), 4}};
        Grid->Fill(headers, *DM->Rs, fill);
    }
    CloseAdoConnection();
}

void TfrmSetupUser::RemoveFromGroup(int row)
{
    execOdbc(QStringLiteral("delete from t_otoritasuser where f_password_id = :password and f_otoritas_id = :otoritas"),
             {{QStringLiteral("password"), Grid->Cells(1, row).toInt()}, {QStringLiteral("otoritas"), groupId().toInt()}});
    Grid->RemoveRows(row, 1);
    Grid->Renumber();
}

void TfrmSetupUser::OpenUser(quint8 mode)
{
    EditMode = mode;
    auto *dlg = new TfrmUser1(this, nullptr);
    dlg->setWindowFlag(Qt::Window);
    centreOnScreen(dlg);
    dlg->setWindowState(Qt::WindowMaximized);
    showModalAndFree(dlg);
}
