/*
 * Edits which authorization group may use which menu command. The window lists the groups of
 * t_otoritas in a combo and, for the chosen group, every t_menu row with a Grant check box taken
 * from fn_menu; each browse also saves those rows under the snapshot file name that Print uses, so
 * a print shows the list as last browsed. A Grant click sends that one row through StoreRight at
 * once, and SaveAll sends every row the same way. ReloadMenu rebuilds t_menu from the main
 * window's menu actions, and two record dialogs edit a t_menu row or add a group, each followed by
 * a reread of the list or the groups.
 */
#include "app/admin/unitOtoritas.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "platform/waitcursor.h"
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

// Id in column 0 and name in column 1, as groupId and groupName read them; the group with id 4 is
// left out, so it cannot be chosen, edited or deleted here.
const QString GroupSql = QStringLiteral(
    "select f_otoritas_id ,  f_otoritas from t_otoritas where f_otoritas_id <> 4 order by f_otoritas");

// A caption as the menu shows it: "&&" is an ampersand, a single "&" marks the shortcut.
QString shownCaption(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // Example: "Sa&ve && Exit" gives "Save & Exit": the lone "&" is dropped, the doubled
            // one is kept once and i skips its second half. A single "&" at the very end is
            // dropped too.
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
    // Column 1 is the grid's id column, filled from f_kodemenu; it stays visible because
    // StoreRight, indentNames, EditMenuRow and DeleteMenuRow all read the menu code from it.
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

    onSignal(cmbGrup, &TColumnComboBox::chosen, this, [this] { BrowseMenuRights(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseMenuRights(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { SaveAll(); });
    onSignal(btnReload, &QPushButton::clicked, this, [this] { ReloadMenu(); });
    onSignal(btnPrint, &QPushButton::clicked, this, [this] { Print(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { EditMenuRow(0); });
    onSignal(SpeedButton1, &QToolButton::clicked, this, [this] { AddGroup(); });
    onSignal(SpeedButton2, &QToolButton::clicked, this, [this] { DeleteGroup(); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Only the grid: nothing is stored until "&Simpan".
    onSignal(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(3, on); });
    // Only the Grant column stores; the clicked row's right goes to the database at once, and a
    // refusal comes back as the DatabaseError that StoreRight throws.
    onSignal(Grid, &TStringGrid::checkBoxClicked, this, [this](int col, int row, bool) {
        if (col == 3)
            StoreRight(row);
    });
    // Enter and double-click both edit the current row (mode 1); btnTambah opens the same dialog
    // empty (mode 0).
    onSignal(Grid, &TStringGrid::enterKey, this, [this] { EditMenuRow(1); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this] { EditMenuRow(1); });
    // Emitted after the grid's own confirmation; the t_menu row is deleted first, then the grid
    // row.
    onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) { DeleteMenuRow(row); });

    FillGroups();
}

QString TfrmOtoritas::groupId() const { return cmbGrup->selectedText(0); }
QString TfrmOtoritas::groupName() const { return cmbGrup->selectedText(1); }

void TfrmOtoritas::FillGroups()
{
    // Browsing after the refill keeps the list in step with whichever group the combo now shows,
    // for example after AddGroup or DeleteGroup.
    FillColumnComboWidths(cmbGrup, GroupSql, 0, 200);
    BrowseMenuRights();
}

void TfrmOtoritas::BrowseMenuRights()
{
    CdsFile = QStringLiteral("daftarotoritas.cds");
    const QStringList headers = {QStringLiteral("No"), QStringLiteral("Kode Menu"), QStringLiteral("Keterangan"),
                                 QStringLiteral("Grant"), QStringLiteral("Main Menu"), QStringLiteral("Sub Menu")};
    Grid->ResetGrid(headers);
    // Every t_menu column plus fn_menu(group, code), whose value sets the Grant box; rows are
    // ordered by main menu, then sub menu, then the code from its third character on.
    const Dataset rows = nativeRows(QStringLiteral("select *, fn_menu(cint(:otoritas), f_kodemenu) from t_menu order by "
                                                   "cint(f_mainmenu) , cint(f_submenu), substr(f_kodemenu,3,10) asc"),
                                    {{QStringLiteral("otoritas"), groupId()}});
    // The list's snapshot, which "&Print" reads.
    rows.SaveToFile(PathCds + CdsFile);
    // Resulting columns: 1 the code (id), 2 the name, 3 the Grant check from fn_menu, 4 the main
    // menu, 5 the sub menu; column 0 carries the row number shown under "No".
    GridFill fill;
    fill.idField = QStringLiteral("f_kodemenu");
    fill.fields = {{QStringLiteral("f_namamenu"), 2}, {QStringLiteral("f_mainmenu"), 4}, {QStringLiteral("f_submenu"), 5}};
    fill.checkColumn = 3;
    fill.checkField = QStringLiteral("fn_menu");
    Grid->Fill(headers, rows, fill);
    // Run after Fill because it prefixes the names already in column 2.
    indentNames();
}

void TfrmOtoritas::indentNames()
{
    if (Grid->IsEmptyList())
        return;
    Grid->BeginUpdate();
    for (int r = 1; r < Grid->RowCount(); ++r) {
        QString indent;
        // Example: a code such as "MN_A_B" splits into three parts and gets 18 spaces; "MN_A" with
        // sub menu 3 gets 9; "MN_A" with sub menu "0" gets none. EditMenuRow trims these spaces
        // off again before the name reaches the dialog.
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
    // Row 0 is the header, and a row without a code has nothing to key the right on.
    if (row < 1 || Grid->Cells(1, row).isEmpty())
        return;
    // fn_menu_edit gets the group id, the row's code and 1 or 0 from the Grant box; an empty
    // answer counts as stored.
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
        // Each row goes through StoreRight, the same path as a single Grant click, so a row whose
        // box only cekAll changed is stored here and nowhere else.
        walkRows(*Grid, walk, [this](int row) { StoreRight(row); });
    } catch (const TarveloError &e) {
        // The rows after the refused one are not stored.
        showErrorBox(e);
    }
}

void TfrmOtoritas::ReloadMenu()
{
    WaitCursor wait;
    // Every row is marked unused before the walk; if no main widget or menu bar is found, nothing
    // is walked, yet the list is still read again.
    execNative(QStringLiteral("update t_menu set f_used = 0"));
    QMenuBar *bar = nullptr;
    // The bar comes from the shell's main widget: its own menuBar when it is a QMainWindow,
    // otherwise the first QMenuBar among its children.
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
            // Only actions whose object name begins with "M" reach t_menu, each with its caption
            // as the menu shows it rather than the raw text with shortcut marks.
            if (a->objectName().startsWith(QLatin1Char('M')))
                nativeValue(QStringLiteral("select fn_updatemenu(:kode, :nama)"),
                            {{QStringLiteral("kode"), a->objectName()},
                             {QStringLiteral("nama"), shownCaption(a->text())}});
            // Levels: the bar's actions are 1, their menu items 2 and the items of those 3; a menu
            // hanging off a level-3 item is not entered.
            if (level < 3 && a->menu())
                walk(a->menu()->actions(), level + 1);
        }
    };
    if (bar)
        walk(bar->actions(), 1);
    showPending();
    BrowseMenuRights();
}

void TfrmOtoritas::EditMenuRow(quint8 mode)
{
    const int r = Grid->Row();
    MenuRow row;
    if (mode == 1) {
        // Editing needs a current data row with a code; otherwise nothing opens.
        if (r < 1 || Grid->Cells(1, r).isEmpty())
            return;
        // The name is trimmed to drop the indent that indentNames added, so "         Laporan"
        // reaches the dialog as "Laporan".
        row = {Grid->Cells(1, r), Grid->Cells(2, r).trimmed(), Grid->Cells(4, r).toInt(), Grid->Cells(5, r).toInt()};
    }
    EditMode = mode;
    // The key carries the mode and the row's code, which updateRecord uses to find the row; for
    // mode 0 the code and the row are both empty.
    auto *dlg = new TfrmOtoritas1({mode, row.code}, row, this);
    dlg->setWindowFlag(Qt::Window);
    if (mode == 0) {
        // A new command gets its own row when the list is read again, rather than
        // overwriting the row that happened to be current.
        openRecordDialog(dlg, [this] { BrowseMenuRights(); });
        return;
    }
    // An edited row is rewritten in place, with the code as stored (without the "MN" the
    // database drops), so that its check box and Delete still find it.
    openRecordDialog(dlg, [this, dlg, r] {
        const MenuRow &m = dlg->stored();
        // r is the row that was current when the dialog opened; stored() was filled by
        // updateRecord.
        Grid->setCell(1, r, m.code);
        Grid->setCell(2, r, m.name);
        Grid->setCell(4, r, QString::number(m.mainMenu));
        Grid->setCell(5, r, QString::number(m.subMenu));
    });
}

void TfrmOtoritas::DeleteMenuRow(int row)
{
    // The code in column 1 keys the delete; Renumber then closes the gap in the row numbers.
    execOdbc(QStringLiteral("delete from t_menu where f_kodemenu = :kode"), {{QStringLiteral("kode"), Grid->Cells(1, row)}});
    Grid->RemoveRows(row, 1);
    Grid->Renumber();
}

void TfrmOtoritas::AddGroup()
{
    EditMode = 0;
    auto *dlg = new TfrmGroupOtoritas(this);
    dlg->setWindowFlag(Qt::Window);
    // FillGroups rereads the combo so the new group can be chosen, and browses again.
    openRecordDialog(dlg, [this] { FillGroups(); });
}

void TfrmOtoritas::DeleteGroup()
{
    const QString id = groupId();
    // With no group chosen nothing is asked or deleted.
    if (id.isEmpty() || !Confirm(QStringLiteral("ANDA YAKIN GROUP INI AKAN DIHAPUS ? ")))
        return;
    // Only the t_otoritas row is deleted here; FillGroups then fills the combo again and rereads
    // the list.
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
    // The report's dataset named cdsClient is bound to this window's cdsClient member.
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The report variable grup is the chosen group's name in upper case, passed through QuotedStr.
    job.variables = {{QStringLiteral("grup"), QuotedStr(groupName().toUpper())}};
    job.parent = this;
    job.output = output;
    // Only an export takes a path, always as CSV; a preview ignores exportPath.
    if (output == SnapshotPrintJob::Output::Export) {
        job.exportFormat = report::ExportFormat::Csv;
        job.exportPath = exportPath;
    }
    SnapshotPrint(frReport1, job);
}

// --- Edit Menu ---------------------------------------------------------------------------

TfrmOtoritas1::TfrmOtoritas1(const RecordKey &key, const MenuRow &row, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmOtoritas1"));
    setWindowTitle(QStringLiteral("Edit Menu"));
    QFormLayout *form = this->form();
    // A new code starts as "MN" and can be at most 10 characters long.
    edtKodeMenu = new QLineEdit(QStringLiteral("MN"), this);
    edtKodeMenu->setObjectName(QStringLiteral("edtKodeMenu"));
    edtKodeMenu->setMaxLength(10);
    edtNamaMenu = makeEdit(this, "edtNamaMenu", 100);
    edtMainMenu = new QSpinBox(this);
    edtMainMenu->setObjectName(QStringLiteral("edtMainMenu"));
    // The spin boxes keep main menu numbers within 0 to 20 and sub menu numbers within 0 to 100.
    edtMainMenu->setRange(0, 20);
    edtSubMenu = new QSpinBox(this);
    edtSubMenu->setObjectName(QStringLiteral("edtSubMenu"));
    edtSubMenu->setRange(0, 100);
    form->addRow(QStringLiteral("Kode Menu "), edtKodeMenu);
    form->addRow(QStringLiteral("Nama Menu "), edtNamaMenu);
    form->addRow(QStringLiteral("Main Menu"), edtMainMenu);
    form->addRow(QStringLiteral("Sub Menu"), edtSubMenu);
    // btnTambah is the dialog's own save button under another name, not a second button.
    btnTambah = btnSimpan();
    btnTambah->setObjectName(QStringLiteral("btnTambah"));
    btnTutup()->setText(QStringLiteral("Tutu&p"));
    requireFilled(edtKodeMenu, QStringLiteral("Kode Menu Masih Kosong , Format MNxxx"));
    requireFilled(edtNamaMenu, QStringLiteral("Nama Menu Masih Kosong "));
    checkColumn(edtKodeMenu, QStringLiteral("t_menu"), QStringLiteral("f_kodemenu"));
    checkColumn(edtNamaMenu, QStringLiteral("t_menu"), QStringLiteral("f_namamenu"));
    // A new row keeps the blank defaults; an edited one shows the values taken from the grid.
    if (!isNew()) {
        edtKodeMenu->setText(row.code);
        edtNamaMenu->setText(row.name);
        edtMainMenu->setValue(row.mainMenu);
        edtSubMenu->setValue(row.subMenu);
    }
}

StatementParams TfrmOtoritas1::params() const
{
    // The names match the placeholders of both the insert and the update; the update adds kode for
    // its where clause.
    return {{QStringLiteral("kodemenu"), edtKodeMenu->text()},
            {QStringLiteral("namamenu"), edtNamaMenu->text()},
            {QStringLiteral("mainmenu"), edtMainMenu->value()},
            {QStringLiteral("submenu"), edtSubMenu->value()}};
}

bool TfrmOtoritas1::insertRecord()
{
    execOdbc(QStringLiteral("insert into t_menu (   f_kodemenu,   f_namamenu,   f_mainmenu,   f_submenu ) VALUES (  "
                            ":kodemenu , :namamenu , cint(:mainmenu) , cint(:submenu)   )"),
             params());
    return true;
}

bool TfrmOtoritas1::updateRecord()
{
    StatementParams p = params();
    // kode is the code the row had when the dialog opened, so a changed code renames that row
    // rather than adding another.
    p.append({QStringLiteral("kode"), recordId()});
    // When updated() rejects the count the save fails, and stored_ keeps its previous value.
    if (!updated(execOdbc(QStringLiteral("update t_menu set   f_kodemenu=:kodemenu,  f_namamenu=:namamenu,  "
                                         "f_mainmenu=:mainmenu,  f_submenu=:submenu where f_kodemenu = :kode"),
                          p)))
        return false;
    // The code is read back through fn_kodemenu, so the grid gets it in the form the database
    // keeps.
    stored_ = {nativeValue(QStringLiteral("select fn_kodemenu(:kode)"), {{QStringLiteral("kode"), edtKodeMenu->text()}}),
               edtNamaMenu->text(), edtMainMenu->value(), edtSubMenu->value()};
    return true;
}

// --- Tambah Group ------------------------------------------------------------------------

TfrmGroupOtoritas::TfrmGroupOtoritas(QWidget *parent) : TRecordDialog(RecordKey{}, parent)
{
    setObjectName(QStringLiteral("frmGroupOtoritas"));
    setWindowTitle(QStringLiteral("Tambah Group"));
    edtGroup = addEdit(form(), this, "edtGroup", QStringLiteral("Nama  Group"));
    btnOK = btnSimpan();
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(QStringLiteral("OK"));
    btnBatal = btnTutup();
    btnBatal->setObjectName(QStringLiteral("btnBatal"));
    btnBatal->setText(QStringLiteral("Batal"));
    checkColumn(edtGroup, QStringLiteral("t_otoritas"), QStringLiteral("f_otoritas"), QStringLiteral("Nama Group"));
}

bool TfrmGroupOtoritas::insertRecord()
{
    // An empty name stores nothing and keeps the dialog open.
    if (edtGroup->text().trimmed().isEmpty())
        return false;
    execOdbc(QStringLiteral("insert into t_otoritas (f_otoritas, f_default) values (:otoritas, 0)"),
             {{QStringLiteral("otoritas"), edtGroup->text()}});
    return true;
}
