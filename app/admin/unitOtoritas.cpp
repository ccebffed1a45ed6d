#include "app/admin/unitOtoritas.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString GroupSql = QStringLiteral(
    "select f_otoritas_id ,  f_otoritas from t_otoritas where f_otoritas_id <> 4 order by f_otoritas");

// A caption as the menu shows it: "&&" is an ampersand, a single "&" marks the shortcut.
QString shownCaption(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&'), ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

TfrmOtoritas::TfrmOtoritas(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmOtoritas", QStringLiteral("Grup Otoritas"), &Image1);

    auto *top = new QHBoxLayout;
    cmbGrup = new TColumnComboBox(this, QStringLiteral("cmbGrup"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(QStringLiteral("Tambah Grup Otoritas"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("X"));
    SpeedButton2->setToolTip(QStringLiteral("Hapus Grup Otoritas"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    top->addWidget(new QLabel(QStringLiteral("Group "), this));
    top->addWidget(cmbGrup, 1);
    top->addWidget(SpeedButton1);
    top->addWidget(SpeedButton2);
    top->addWidget(btnBrowse);
    top->addStretch();
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    Grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    layout->addWidget(cekAll);
    layout->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnReload = makeButton(this, "btnReload", QStringLiteral("&Reload Menu"));
    btnPrint = makeButton(this, "btnPrint", QStringLiteral("&Print"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Tambah"));
    Button1 = makeButton(this, "Button1", QStringLiteral("T&utup"));
    for (QPushButton *b : {btnSimpan, btnReload, btnPrint, btnTambah})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    connect(cmbGrup, &TColumnComboBox::chosen, this, [this] { BrowseMenuRights(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { BrowseMenuRights(); });
    connect(btnSimpan, &QPushButton::clicked, this, [this] { SaveAll(); });
    connect(btnReload, &QPushButton::clicked, this, [this] { ReloadMenu(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { Print(); });
    connect(btnTambah, &QPushButton::clicked, this, [this] { EditMenuRow(0); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { AddGroup(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DeleteGroup(); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Only the grid: nothing is stored until "&Simpan".
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(3, on); });
    connect(Grid, &TStringGrid::checkBoxClicked, this, [this](int col, int row, bool) {
        if (col == 3)
            StoreRight(row);
    });
    connect(Grid, &TStringGrid::enterKey, this, [this] { EditMenuRow(1); });
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { EditMenuRow(1); });
    connect(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) { DeleteMenuRow(row); });

    FillGroups();
}

QString TfrmOtoritas::groupId() const { return cmbGrup->selectedText(0); }
QString TfrmOtoritas::groupName() const { return cmbGrup->selectedText(1); }

void TfrmOtoritas::FillGroups()
{
    FillColumnComboWidths(cmbGrup, GroupSql, 0, 200);
    BrowseMenuRights();
}

void TfrmOtoritas::BrowseMenuRights()
{
    CdsFile = QStringLiteral("daftarotoritas.cds");
    const QStringList headers = {QStringLiteral("No"), QStringLiteral("Kode Menu"), QStringLiteral("Keterangan"),
                                 QStringLiteral("Grant"), QStringLiteral("Main Menu"), QStringLiteral("Sub Menu")};
    Grid->ResetGrid(headers);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral(
        "select *, fn_menu(cint(:otoritas), f_kodemenu) from t_menu order by cint(f_mainmenu) , "
        "cint(f_submenu), substr(f_kodemenu,3,10) asc"));
    DM->ZQueryRs->ParamByName(QStringLiteral("otoritas")).setAsString(groupId());
    try {
        DM->ZRs->Open();
        DM->ZRs->SaveToFile(PathCds + CdsFile);
        GridFill fill;
        fill.idField = QStringLiteral("f_kodemenu");
        fill.fields = {{QStringLiteral("f_namamenu"), 2}, {QStringLiteral("f_mainmenu"), 4},
                       {QStringLiteral("f_submenu"), 5}};
        fill.checkColumn = 3;
        fill.checkField = QStringLiteral("fn_menu");
        Grid->Fill(headers, *DM->ZRs, fill);
    } catch (...) {
        DM->ZRs->Close();
        DM->ZQueryRs->Close();
        throw;
    }
    DM->ZRs->Close();
    DM->ZQueryRs->Close();
    indentNames();
}

void TfrmOtoritas::indentNames()
{
    if (Grid->IsEmptyList())
        return;
    Grid->BeginUpdate();
    for (int r = 1; r < Grid->RowCount(); ++r) {
        QString indent;
        if (Grid->Cells(1, r).split(QLatin1Char('_')).size() > 2)
            indent = QString(18, QLatin1Char(' '));
        else if (Grid->Cells(5, r) != QLatin1String("0"))
            indent = QString(9, QLatin1Char(' '));
        Grid->setCell(2, r, indent + Grid->Cells(2, r));
    }
    Grid->EndUpdate();
    Grid->AutoSizeColumns(30);
}

void TfrmOtoritas::StoreRight(int row)
{
    if (row < 1 || Grid->Cells(1, row).isEmpty())
        return;
    const QString refusal = nativeValue(
        QStringLiteral("select fn_menu_edit(cint(:otoritas_id),:kodemenu, cint(:check))"),
        {{QStringLiteral("otoritas_id"), groupId()},
         {QStringLiteral("kodemenu"), Grid->Cells(1, row)},
         {QStringLiteral("check"), Grid->GetCheckBoxState(3, row) ? QStringLiteral("1") : QStringLiteral("0")}});
    // The function answers a refusal (unknown group or command) as text.
    if (!refusal.isEmpty())
        throw DatabaseError(refusal);
}

void TfrmOtoritas::SaveAll()
{
    if (Grid->IsEmptyList())
        return;
    BatchWalk walk;
    walk.followRow = true;
    try {
        walkRows(*Grid, walk, [this](int row) { StoreRight(row); });
    } catch (const TarveloError &e) {
        // The rows after the refused one are not stored.
        dialogs().errorBox(e.message());
    }
}

void TfrmOtoritas::ReloadMenu()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        DM->ZQueryRs->Close();
        DM->ZQueryRs->setSQL(QStringLiteral("update t_menu set f_used = 0"));
        DM->ZQueryRs->ExecSQL();
        DM->ZQueryRs->Close();
        QMenuBar *bar = nullptr;
        if (QWidget *main = mainShell() ? mainShell()->mainWidget() : nullptr) {
            if (auto *mw = qobject_cast<QMainWindow *>(main))
                bar = mw->menuBar();
            else
                bar = main->findChild<QMenuBar *>();
        }
        // Three levels: the menus of the bar, their items and the items of those. A
        // level is walked even below an item whose name does not begin with "M".
        std::function<void(const QList<QAction *> &, int)> walk = [&](const QList<QAction *> &items, int level) {
            for (QAction *a : items) {
                if (a->isSeparator())
                    continue;
                if (a->objectName().startsWith(QLatin1Char('M')))
                    nativeValue(QStringLiteral("select fn_updatemenu(:kode, :nama)"),
                             {{QStringLiteral("kode"), a->objectName()}, {QStringLiteral("nama"), shownCaption(a->text())}});
                if (level < 3 && a->menu())
                    walk(a->menu()->actions(), level + 1);
            }
        };
        if (bar)
            walk(bar->actions(), 1);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::processEvents();
    BrowseMenuRights();
    QApplication::restoreOverrideCursor();
}

void TfrmOtoritas::EditMenuRow(quint8 mode)
{
    EditMode = mode;
    auto *dlg = new TfrmOtoritas1(Grid, this);
    dlg->setWindowFlag(Qt::Window);
    dlg->reloadOpener = [this] { BrowseMenuRights(); };
    centreOnScreen(dlg);
    showModalAndFree(dlg);
}

void TfrmOtoritas::DeleteMenuRow(int row)
{
    execOdbc(QStringLiteral("delete from t_menu where f_kodemenu = :kode"), {{QStringLiteral("kode"), Grid->Cells(1, row)}});
    Grid->RemoveRows(row, 1);
    Grid->Renumber();
}

void TfrmOtoritas::AddGroup()
{
    EditMode = 0;
    auto *dlg = new TfrmGroupOtoritas(this);
    dlg->setWindowFlag(Qt::Window);
    dlg->added = [this] { FillGroups(); };
    centreOnScreen(dlg);
    showModalAndFree(dlg);
}

void TfrmOtoritas::DeleteGroup()
{
    const QString id = groupId();
    if (id.isEmpty() || !Confirm(QStringLiteral("ANDA YAKIN GROUP INI AKAN DIHAPUS ? ")))
        return;
    execOdbc(QStringLiteral("delete from t_otoritas where f_otoritas_id = :id"), {{QStringLiteral("id"), id}});
    FillGroups();
}

void TfrmOtoritas::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptDaftarOtoritas.frf");
    job.cdsFile = QStringLiteral("daftarotoritas.cds");
    ReportFile = job.reportFile;
    CdsFile = job.cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = {{QStringLiteral("grup"), QuotedStr(groupName().toUpper())}};
    job.parent = this;
    job.output = output;
    if (output == SnapshotPrintJob::Output::Export) {
        job.exportFormat = report::ExportFormat::Csv;
        job.exportPath = exportPath;
    }
    SnapshotPrint(frReport1, job);
}

// --- Edit Menu ---------------------------------------------------------------------------

TfrmOtoritas1::TfrmOtoritas1(TStringGrid *rights, QWidget *parent)
    : QDialog(parent), rights_(rights), mode_(EditMode)
{
    setObjectName(QStringLiteral("frmOtoritas1"));
    setWindowTitle(QStringLiteral("Edit Menu"));
    auto *form = new QFormLayout(this);
    edtKodeMenu = new QLineEdit(QStringLiteral("MN"), this);
    edtKodeMenu->setObjectName(QStringLiteral("edtKodeMenu"));
    edtKodeMenu->setMaxLength(10);
    edtNamaMenu = makeEdit(this, "edtNamaMenu", 100);
    edtMainMenu = new QSpinBox(this);
    edtMainMenu->setObjectName(QStringLiteral("edtMainMenu"));
    edtMainMenu->setRange(0, 20);
    edtSubMenu = new QSpinBox(this);
    edtSubMenu->setObjectName(QStringLiteral("edtSubMenu"));
    edtSubMenu->setRange(0, 100);
    form->addRow(QStringLiteral("Kode Menu "), edtKodeMenu);
    form->addRow(QStringLiteral("Nama Menu "), edtNamaMenu);
    form->addRow(QStringLiteral("Main Menu"), edtMainMenu);
    form->addRow(QStringLiteral("Sub Menu"), edtSubMenu);
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("Tutu&p"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnTambah);
    buttons->addWidget(btnTutup);
    form->addRow(buttons);
    connect(btnTambah, &QPushButton::clicked, this, &TfrmOtoritas1::save);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);

    if (mode_ == 1 && rights_ && rights_->Row() >= 1) {
        const int r = rights_->Row();
        edtKodeMenu->setText(rights_->Cells(1, r));
        edtKodeMenu->setToolTip(rights_->Cells(1, r)); // the row's old key
        edtNamaMenu->setText(rights_->Cells(2, r).trimmed());
        edtMainMenu->setValue(rights_->Cells(4, r).toInt());
        edtSubMenu->setValue(rights_->Cells(5, r).toInt());
    }
}

void TfrmOtoritas1::save()
{
    if (edtKodeMenu->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Kode Menu Masih Kosong , Format MNxxx"), 0);
        edtKodeMenu->setFocus();
        return;
    }
    if (edtNamaMenu->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Nama Menu Masih Kosong "), 0);
        edtNamaMenu->setFocus();
        return;
    }
    QList<std::pair<QString, QVariant>> params = {
        {QStringLiteral("kodemenu"), edtKodeMenu->text()},
        {QStringLiteral("namamenu"), edtNamaMenu->text()},
        {QStringLiteral("mainmenu"), edtMainMenu->value()},
        {QStringLiteral("submenu"), edtSubMenu->value()},
    };
    if (mode_ == 0) {
        execOdbc(QStringLiteral("insert into t_menu (   f_kodemenu,   f_namamenu,   f_mainmenu,   f_submenu ) VALUES (  "
                                ":kodemenu , :namamenu , cint(:mainmenu) , cint(:submenu)   )"),
                 params);
        // A new command gets its own row when the list is read again, rather than
        // overwriting the row that happened to be current.
        if (reloadOpener)
            reloadOpener();
    } else {
        params.append({QStringLiteral("kode"), edtKodeMenu->toolTip()});
        execOdbc(QStringLiteral("update t_menu set   f_kodemenu=:kodemenu,  f_namamenu=:namamenu,  f_mainmenu=:mainmenu,  "
                                "f_submenu=:submenu where f_kodemenu = :kode"),
                 params);
        if (rights_ && rights_->Row() >= 1) {
            // The row shows the code as stored, without the "MN" the database drops, so
            // that its check box and Delete still find it.
            const QString stored = nativeValue(QStringLiteral("select fn_kodemenu(:kode)"),
                                            {{QStringLiteral("kode"), edtKodeMenu->text()}});
            const int r = rights_->Row();
            rights_->setCell(1, r, stored);
            rights_->setCell(2, r, edtNamaMenu->text());
            rights_->setCell(4, r, QString::number(edtMainMenu->value()));
            rights_->setCell(5, r, QString::number(edtSubMenu->value()));
        }
    }
    accept();
}

// --- Tambah Group ------------------------------------------------------------------------

TfrmGroupOtoritas::TfrmGroupOtoritas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGroupOtoritas"));
    setWindowTitle(QStringLiteral("Tambah Group"));
    auto *form = new QFormLayout(this);
    edtGroup = makeEdit(this, "edtGroup");
    form->addRow(QStringLiteral("Nama  Group"), edtGroup);
    btnOK = makeButton(this, "btnOK", QStringLiteral("OK"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("Batal"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnBatal);
    form->addRow(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmGroupOtoritas::ok);
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmGroupOtoritas::ok()
{
    if (edtGroup->text().trimmed().isEmpty())
        return;
    execOdbc(QStringLiteral("insert into t_otoritas (f_otoritas, f_default) values (:otoritas, 0)"),
             {{QStringLiteral("otoritas"), edtGroup->text()}});
    if (added)
        added();
    accept();
}
