/*
 * Generic list and edit dialog for the two-column code tables. TfrmTabelKopertis checks
 * CodeTableName against codeTables() through quotedCodeTable and keeps the quoted name in table_;
 * every statement of both classes pastes that name. The grid lists the rows ordered by f_kode.
 * Adding or editing opens a TfrmTableKopertis1 keyed by EditMode and CodeTableKey and reloads the
 * list when it closes. Deleting removes the row by its code in column 1 and reloads. For an
 * unknown table the grid keeps only its headers, adding is disabled, and each method returns on an
 * empty table_.
 */
#include "reference/unitTabelKopertis.h"

#include "platform/handlers.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupfields.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The code goes in column 1 and the description in column 2; column 0 is the row number.
const QStringList TabelKopertisHeaders = {QStringLiteral("No"), QStringLiteral("Kode"), QStringLiteral("Keterangan")};

} // namespace

// Function-local static: the list is built on the first call and shared afterwards.
const QStringList &codeTables()
{
    static const QStringList tables = {
        QStringLiteral("k_jenismatakuliah"),     QStringLiteral("k_kelompokmatakuliah"),
        QStringLiteral("k_kelompokmatakuliah_ikw"), QStringLiteral("k_jeniskurikulum"),
        QStringLiteral("k_statusaktifdosen"),    QStringLiteral("k_pendidikantertinggi"),
        QStringLiteral("k_ikatankerja"),         QStringLiteral("k_jabatanakademik"),
        QStringLiteral("k_jenjangstudi"),        QStringLiteral("t_kelompokstudi"),
        QStringLiteral("k_jurusansmu"),          QStringLiteral("k_propinsi"),
        QStringLiteral("k_kodetempat"),          QStringLiteral("k_jeniskelamin"),
        QStringLiteral("k_agama"),               QStringLiteral("k_statusaktifmhs"),
        QStringLiteral("k_data"),                QStringLiteral("k_pekerjaanortu"),
        QStringLiteral("k_penghasilan"),         QStringLiteral("k_pendidikanortu"),
        QStringLiteral("k_akreditasi"),          QStringLiteral("k_pelaksanaupdatekurikulum"),
        QStringLiteral("k_periodeupdatekurikulum"), QStringLiteral("k_metodeperkuliahan"),
        QStringLiteral("k_metodeperkuliahansp"),
    };
    return tables;
}

// For example "k_agama" gives "\"k_agama\"" (with the quotes), and a name not in the list, such as
// "x", gives empty text.
QString quotedCodeTable(const QString &table)
{
    // The names are plain lower-case identifiers, so quoting needs no escaping; the list
    // is what keeps any other text out of the statements.
    if (!codeTables().contains(table))
        return QString();
    return QLatin1Char('"') + table + QLatin1Char('"');
}

TfrmTabelKopertis::TfrmTabelKopertis(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTabelKopertis"));
    const QString caption = QStringLiteral(" SETUP ") + CodeTableTitle;
    setWindowTitle(caption);
    resize(520, 480);
    auto *layout = new QVBoxLayout(this);
    const ListFrame f = addListFrame(this, layout, caption);
    lblKeterangan = f.heading;
    Grid = f.Grid;
    btnTambah = f.btnTambah;
    btnTutup = f.btnTutup;
    // The id column holds the code, so it stays visible.
    Grid->setIdColumnHidden(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

    onSignal(btnTambah, &QPushButton::clicked, this, [this] { AddRecord(); });
    onSignal(Grid, &TStringGrid::enterKey, this, [this] { EditRecord(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this] { EditRecord(); });
    onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) { DeleteRecord(row); });

    // Checked before any load. An unknown name gets header-only grid, disabled add button and a
    // message, and the constructor returns before LoadList.
    table_ = quotedCodeTable(CodeTableName);
    if (table_.isEmpty()) {
        Grid->ResetGrid(TabelKopertisHeaders);
        btnTambah->setEnabled(false);
        ShowMsg(QStringLiteral("Tabel ") + CodeTableName + QStringLiteral(" bukan tabel kode"), 0);
        return;
    }
    guarded([this] { LoadList(); });
}

void TfrmTabelKopertis::LoadList()
{
    Grid->ResetGrid(TabelKopertisHeaders);
    if (table_.isEmpty())
        return;
    // table_ is a quoted name from codeTables(), so no other text can enter the statement here.
    const Dataset rows = nativeRows(QStringLiteral("select * from ") + table_ + QStringLiteral(" order by f_kode"));
    // Read by position: every code table starts with its code and its description.
    GridFill fill;
    // Field 0 is the grid's id and field 1 goes to column 2, whatever the two columns are called
    // in this table.
    fill.idField = rows.Fields(0).name();
    fill.fields = {{rows.Fields(1).name(), 2}};
    Grid->Fill(TabelKopertisHeaders, rows, fill);
}

void TfrmTabelKopertis::AddRecord()
{
    if (table_.isEmpty())
        return;
    // Mode 0 with an empty key means a new record; openDialog reads both members.
    EditMode = 0;
    CodeTableKey = QString();
    openDialog();
}

void TfrmTabelKopertis::EditRecord()
{
    // An empty code cell (for example in an empty grid) opens nothing.
    if (table_.isEmpty() || Grid->Cells(1, Grid->Row()).isEmpty())
        return;
    EditMode = 1;
    CodeTableKey = Grid->Cells(1, Grid->Row());
    openDialog();
}

void TfrmTabelKopertis::openDialog()
{
    auto *dlg = new TfrmTableKopertis1({EditMode, CodeTableKey}, table_, this);
    // The code length applies only to a new record, because an existing code is disabled in the
    // dialog.
    if (EditMode == 0)
        setFieldLength(dlg->lblKode, CodeMaxLength);
    // With the default of 0 the line edit keeps the limit it was built with.
    if (NameMaxLength > 0)
        dlg->lblNama->setMaxLength(NameMaxLength);
    // The callback reloads the grid so the stored or changed row shows up.
    openRecordDialog(dlg, [this] { LoadList(); });
}

void TfrmTabelKopertis::DeleteRecord(int row)
{
    // The code comes from the row the grid passes in, not from the current row.
    const QString code = Grid->Cells(1, row);
    if (table_.isEmpty() || code.isEmpty())
        return;
    execNative(QStringLiteral("delete from ") + table_ + QStringLiteral(" where f_kode = :kode"),
               {{QStringLiteral("kode"), code}});
    LoadList();
}

// The quoted name was already checked by the list, and this dialog uses it as it is.
TfrmTableKopertis1::TfrmTableKopertis1(const RecordKey &key, const QString &quotedTable, QWidget *parent)
    : TRecordDialog(key, parent), table_(quotedTable)
{
    setObjectName(QStringLiteral("frmTableKopertis1"));
    setWindowTitle(QStringLiteral("EDIT ") + CodeTableTitle);
    lblKode = addEdit(form(), this, "lblKode", QStringLiteral("Kode Record"), 0, true);
    lblNama = addEdit(form(), this, "lblNama", QStringLiteral("Keterangan"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnbatal"));
    requireFilled(lblKode, QStringLiteral("Kode Harus Dimasukkan"));
    requireFilled(lblNama, QStringLiteral("Keterangan harus dimasukkan"));
    // The description has no limit of its own in the dialog: the column's length is said
    // here rather than by the server after the statement.
    const QString table = QString(table_).remove(u'"');
    checkColumn(lblKode, table, QStringLiteral("f_kode"), QStringLiteral("Kode"));
    checkColumn(lblNama, table, QStringLiteral("f_nama"), QStringLiteral("Keterangan"));
    // An existing record's code is the key of its row and is fixed.
    if (!isNew())
        lblKode->setEnabled(false);
    // Wide enough for its caption and for a description as long as the tables hold.
    const QFontMetrics fm(lblNama->font());
    // Minimum width is the width of 50 'N' characters in the field's font.
    lblNama->setMinimumWidth(fm.horizontalAdvance(QString(50, QLatin1Char('N'))));
    // Dialog width is its title's text width plus 160 pixels.
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(windowTitle()) + 160);
}

void TfrmTableKopertis1::loadRecord()
{
    lblNama->clear();
    const Dataset row = readNativeRow(QStringLiteral("select * from ") + table_ + QStringLiteral(" where f_kode = :kode"),
                                      {{QStringLiteral("kode"), recordId()}});
    if (row.IsEmpty())
        return;
    // Fields are read by position, as in the list: 0 is the code, 1 the description.
    lblKode->setText(row.Fields(0).asString());
    lblNama->setText(row.Fields(1).asString());
}

bool TfrmTableKopertis1::insertRecord()
{
    // The insert names f_kode and f_nama, while loadRecord reads the row by position.
    execNative(QStringLiteral("insert into ") + table_ + QStringLiteral(" (f_kode, f_nama) values (:kode, :nama)"),
               {{QStringLiteral("kode"), lblKode->text()}, {QStringLiteral("nama"), lblNama->text()}});
    // Returns true once the statement has run; there is no other check here.
    return true;
}

bool TfrmTableKopertis1::updateRecord()
{
    // Keyed by the code the list handed over: the code itself is never changed.
    return updated(execNative(QStringLiteral("update ") + table_ + QStringLiteral(" set f_nama = :nama where f_kode = :kode "),
                              {{QStringLiteral("kode"), recordId()}, {QStringLiteral("nama"), lblNama->text()}}));
}
