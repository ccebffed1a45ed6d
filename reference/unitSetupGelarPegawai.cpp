/*
 * Edits the t_gelar titles in a grid that has one checked row, held in selected_. Adding, renaming
 * and deleting write to the database at once and reload the grid through LoadTitles. Moving rows
 * up or down and changing the position column change only the grid until SaveOrder writes the
 * position and order of every row. Any reload brings back the stored order and positions, so
 * unsaved moves and position edits are lost.
 */
#include "reference/unitSetupGelarPegawai.h"

#include "platform/handlers.h"
#include "database/dialogs.h"
#include "database/messages.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The two places of a title, by their stored number.
const QStringList &positions()
{
    // Index 0 is stored as 0 and index 1 as 1. The trailing blanks are part of the text, and both
    // LoadTitles and the delegate write exactly these strings so that SaveOrder's indexOf finds
    // them.
    static const QStringList p = {QStringLiteral("DEPAN     "), QStringLiteral("BELAKANG")};
    return p;
}

const QStringList &setupGelarPegawaiHeaders()
{
    // The column order matches the Col enum.
    static const QStringList h = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("CHECK"),
                                  QStringLiteral("NAMA GELAR"), QStringLiteral("URUTAN"),
                                  QStringLiteral("POSISI GELAR")};
    return h;
}

// The place of a title is chosen from its two values, never typed.
class PositionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The editor offers only the two position texts.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(parent);
        c->addItems(positions());
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // If the cell text is not one of the two, indexOf gives -1 and the combo opens with no
        // current item.
        static_cast<QComboBox *>(editor)->setCurrentIndex(positions().indexOf(index.data().toString()));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The chosen text is written exactly as listed, so SaveOrder maps it back to 0 or 1.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

TfrmGelarPegawai::TfrmGelarPegawai(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGelarPegawai"));
    setWindowTitle(QStringLiteral("Edit Gelar"));
    auto *layout = new QHBoxLayout(this);
    Grid = new TStringGrid(this);
    Grid->setBanding(false);
    // Sorting on click is off so the grid's row order stays the title order that SaveOrder stores.
    // Only the position column is editable.
    Grid->setSortOnClick(false);
    Grid->setColAlignment(ColNama, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setItemDelegateForColumn(ColPosisi, new PositionDelegate(Grid));
    Grid->setColEditable(ColPosisi, true);
    layout->addWidget(Grid, 1);

    auto *side = new QVBoxLayout;
    btnUp = makeButton(this, "btnUp", QStringLiteral("/\\"));
    btnDown = makeButton(this, "btnDown", QStringLiteral("\\/"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Tambah"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("Tut&up"));
    // As the default button, Tambah is pressed by Enter.
    btnTambah->setDefault(true);
    for (QPushButton *b : {btnUp, btnDown, btnTambah, btnHapus, btnSimpan, btnTutup})
        side->addWidget(b);
    side->addStretch();
    layout->addLayout(side);
    resize(520, 420);

    onSignal(btnUp, &QPushButton::clicked, this, [this] { MoveUp(); });
    onSignal(btnDown, &QPushButton::clicked, this, [this] { MoveDown(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { AddTitle(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteTitle(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { SaveOrder(); });
    // Escape rejects the dialog: it closes it and never deletes a title.
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    // A click on a checkbox in the check column makes that row the only selected one.
    onSignal(Grid, &TStringGrid::checkBoxClicked, this, [this](int col, int row, bool) {
        if (col == ColCheck)
            SelectTitle(row);
    });
    // A double-click renames the title unless it falls on the position or check column, which have
    // their own editor and checkbox.
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        if (Grid->Col() != ColPosisi && Grid->Col() != ColCheck)
            EditTitle(row);
    });

    LoadTitles();
}

void TfrmGelarPegawai::LoadTitles()
{
    // The reload clears every check, so the selection is reset with it.
    selected_ = 0;
    GridFill fill;
    fill.idField = QStringLiteral("f_gelar_id");
    fill.fields = {{QStringLiteral("f_kodegelar"), ColNama}, {QStringLiteral("f_urutangelar"), ColUrutan},
                   {QStringLiteral("f_posisi"), ColPosisi}};
    fill.checkColumn = ColCheck;
    // For the position column, the first character of the stored value maps "0" to DEPAN and "1"
    // to BELAKANG, and anything else to an empty string. Every other column gets a null string.
    fill.format = [](int column, const Field &field) {
        if (column != ColPosisi)
            return QString();
        const QString stored = field.asString().left(1);
        if (stored == QLatin1String("0"))
            return positions()[0];
        if (stored == QLatin1String("1"))
            return positions()[1];
        return QStringLiteral("");
    };
    fillOdbc(Grid, setupGelarPegawaiHeaders(), QStringLiteral("select * from t_gelar order by f_urutangelar"), {}, fill);
    // A width of 0 hides the order column, but its cells still hold the values that SaveOrder
    // reads.
    Grid->setColWidth(ColUrutan, 0);
}

void TfrmGelarPegawai::SelectTitle(int row)
{
    // With an empty list, no row can be selected.
    if (Grid->IsEmptyList())
        return;
    // Every data row's checkbox is set to whether it is the given row, so at most one stays
    // checked.
    for (int r = 1; r < Grid->RowCount(); ++r)
        Grid->SetCheckBoxState(ColCheck, r, r == row);
    selected_ = row;
}

void TfrmGelarPegawai::swapRows(int a, int b)
{
    // ColNo is left in place so the row numbers stay in sequence. Id, name, order and position
    // move with the title.
    for (int c = 0; c < Grid->ColCount(); ++c) {
        if (c == ColNo)
            continue;
        const QString t = Grid->Cells(c, a);
        Grid->setCell(c, a, Grid->Cells(c, b));
        Grid->setCell(c, b, t);
    }
    // The check state and row height are not cell text, so they are swapped on their own.
    const bool ca = Grid->GetCheckBoxState(ColCheck, a);
    Grid->SetCheckBoxState(ColCheck, a, Grid->GetCheckBoxState(ColCheck, b));
    Grid->SetCheckBoxState(ColCheck, b, ca);
    const int ha = Grid->RowHeights(a);
    Grid->setRowHeight(a, Grid->RowHeights(b));
    Grid->setRowHeight(b, ha);
}

// Order numbers down the grid: the first title gets 2, each next one 1 more.
void TfrmGelarPegawai::renumberOrder()
{
    for (int r = 1; r < Grid->RowCount(); ++r)
        Grid->setCell(ColUrutan, r, QString::number(r + 1));
}

void TfrmGelarPegawai::MoveUp()
{
    // Row 1 is the top title, and 0 means nothing is selected.
    if (selected_ <= 1)
        return;
    swapRows(selected_, selected_ - 1);
    --selected_;
    // Renumbering after each move makes the order column follow the grid. selected_ and the
    // current cell follow the moved title, so repeated clicks keep moving the same one.
    renumberOrder();
    Grid->setCurrentCell(ColNama, selected_);
}

void TfrmGelarPegawai::MoveDown()
{
    // RowCount() - 1 is the last title, which cannot move down.
    if (selected_ == 0 || selected_ >= Grid->RowCount() - 1)
        return;
    swapRows(selected_, selected_ + 1);
    ++selected_;
    renumberOrder();
    Grid->setCurrentCell(ColNama, selected_);
}

void TfrmGelarPegawai::AddTitle()
{
    const std::optional<QString> answer =
        dialogs().input(QStringLiteral("Input Gelar"), QStringLiteral("Masukkan Gelar Vevuzova : "), QString());
    // A cancelled or blank input adds nothing.
    if (!answer || answer->trimmed().isEmpty())
        return;
    // The name is cut to 10 characters and then trimmed. The title is stored with position 0
    // (DEPAN) and order RowCount(), which counts the header row, so with three titles listed the
    // order is 4.
    execOdbc(QStringLiteral(" insert into t_gelar (f_kodegelar, f_urutangelar, f_posisi) values (:kode, :urutan, 0)"),
             {{QStringLiteral("kode"), answer->left(10).trimmed()}, {QStringLiteral("urutan"), Grid->RowCount()}});
    LoadTitles();
}

void TfrmGelarPegawai::EditTitle(int row)
{
    // A row without an id, such as in an empty list, is not edited.
    if (Grid->Cells(ColId, row).isEmpty())
        return;
    const std::optional<QString> answer = dialogs().input(
        QStringLiteral("Edit Gelar"), QStringLiteral("Ubah Gelar Vevuzova : "), Grid->Cells(ColNama, row));
    if (!answer || answer->trimmed().isEmpty())
        return;
    // Only the name is updated. The reload that follows discards unsaved moves and position edits.
    execOdbc(QStringLiteral(" update t_gelar set f_kodegelar = :kode where f_gelar_id = :id"),
             {{QStringLiteral("kode"), answer->left(10).trimmed()},
              {QStringLiteral("id"), Grid->Cells(ColId, row).toInt()}});
    LoadTitles();
}

// A title is deleted only after the operator confirmed it.
void TfrmGelarPegawai::DeleteTitle()
{
    // Requires a checked row that has an id. The delete asks for confirmation first.
    if (selected_ == 0 || Grid->Cells(ColId, selected_).isEmpty())
        return;
    if (!Confirm(DeleteConfirmation))
        return;
    execOdbc(QStringLiteral("delete from t_gelar where f_gelar_id = :id"),
             {{QStringLiteral("id"), Grid->Cells(ColId, selected_).toInt()}});
    LoadTitles();
}

void TfrmGelarPegawai::SaveOrder()
{
    if (!Grid->IsEmptyList()) {
        renumberOrder();
        // Every row is written with its renumbered order and its position as the index in
        // positions(). indexOf gives -1 for a cell that holds neither text.
        for (int r = 1; r < Grid->RowCount(); ++r)
            execOdbc(QStringLiteral("update t_gelar set f_posisi = :posisi, f_urutangelar = :urutan where f_gelar_id = :id"),
                     {{QStringLiteral("posisi"), int(positions().indexOf(Grid->Cells(ColPosisi, r)))},
                      {QStringLiteral("urutan"), Grid->Cells(ColUrutan, r).toInt()},
                      {QStringLiteral("id"), Grid->Cells(ColId, r).toInt()}});
    }
    // The message appears even when the list is empty and nothing was written.
    ShowMsg(QStringLiteral("Data Telah Di Update"), 1);
}
