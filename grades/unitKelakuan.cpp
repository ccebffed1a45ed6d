/*
 * Builds the behaviour-grade window. A class chain picks the department, programme, curriculum,
 * year, semester, package and class, and "&Browse" fills the grid from one query. That query keeps
 * only active students who have credits that semester in the chosen class and package. Grades
 * reach the grid in two ways: typing in the grade column, which also checks that row, or the popup
 * menu, which writes one grade into every checked row. "&Simpan" then sends each walked row to
 * fn_proseskelakuanmhs with the chain's year and semester. Any change in the chain empties the
 * grid, so the rows always belong to the period the chain now shows.
 */
#include "grades/unitKelakuan.h"

#include "database/formatting.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QStringList &kelakuanHeaders()
{
    // Fourteen headers, one per grid column. Their order must match the Col enum, which starts
    // ColId at 1 right after NO and ends with ColJmlSmt at 13.
    static const QStringList h{
        QStringLiteral("NO"),          QStringLiteral("ID"),     QStringLiteral("PILIH"),
        QStringLiteral("NIM"),         QStringLiteral("NAMA"),   QStringLiteral("ANGKATAN"),
        QStringLiteral("SKS PROGRAM"), QStringLiteral("IPS"),    QStringLiteral("STATUS LULUS"),
        QStringLiteral("KELAKUAN"),    QStringLiteral("IZIN"),   QStringLiteral("T.IZIN"),
        QStringLiteral("SISA TAGIHAN"), QStringLiteral("JML SMT")};
    return h;
}

// The behaviour grade cell: a drop-down of B, C and K that also takes any typed text.
class BehaviourGradeEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("KelakuanEditor"));
        // An editable combo keeps typed text as the cell value. With NoInsert, that text is never
        // added to the B, C, K list.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("K")});
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // Shows the current cell text even when it is not one of the three items, so an unusual
        // stored grade is kept rather than replaced.
        static_cast<QComboBox *>(editor)->setEditText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QComboBox *>(editor)->currentText();
        // Writes only on a real change, so opening and closing the editor with the same text sends
        // no setData to the model.
        if (model->data(index, Qt::EditRole).toString() != text)
            model->setData(index, text, Qt::EditRole);
    }
};

} // namespace

TfrmKelakuan::TfrmKelakuan(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmKelakuan", QStringLiteral("Evaluasi Kelakuan Mahasiswa"), &Image1);
    Chain = new TClassChain(TClassChain::Parts(TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Kurikulum |
                                               TClassChain::Thakad | TClassChain::Semester | TClassChain::Paket |
                                               TClassChain::Kelas),
                            this);
    Chain->setCaption(TClassChain::Progdi, QStringLiteral("PROGRAM STUDI"));
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);

    auto *row = new QHBoxLayout;
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    row->addWidget(cekAll);
    addBrowseButtons(this, row, btnBrowse, btnKeluar,
                     {{&btnEvaluasi, "btnEvaluasi", QStringLiteral("<< Ubah Kelakuan")},
                      {&BitBtn1, "BitBtn1", QStringLiteral("&Simpan")}});
    layout->addLayout(row);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action pointer is filled in from the menu so the grade wiring below can connect to it.
    const std::pair<QAction **, const char *> items[] = {
        {&Baik1, "BAIK"}, {&Cukup1, "CUKUP"}, {&Kurang1, "KURANG"}, {&Reset1, "RESET"}};
    for (const auto &[action, text] : items)
        *action = PopupMenu1->addAction(QLatin1String(text));
    Baik1->setObjectName(QStringLiteral("Baik1"));
    Cukup1->setObjectName(QStringLiteral("Cukup1"));
    Kurang1->setObjectName(QStringLiteral("Kurang1"));
    Reset1->setObjectName(QStringLiteral("Reset1"));

    Grid = new TStringGrid(this);
    Grid->setColAlignment(ColNama, Qt::AlignLeft | Qt::AlignVCenter);
    // The delegate is parented to the grid, which owns it; only the grade column gets the combo
    // editor.
    Grid->setItemDelegateForColumn(ColKelakuan, new BehaviourGradeEditor(Grid));
    layout->addWidget(Grid, 1);
    resetGrid();

    // Every choice empties the list until "&Browse"; a new semester starts again at
    // package 1.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Semester)
            FillNumberCombo(Chain->cmbSemesterMK);
        resetGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadKelakuan(); });
    // Sets or clears every check box in the check column at once. SetCheckedGrades later unticks
    // cekAll but leaves the row checks as they are.
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColPilih, on); });
    connect(btnEvaluasi, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    // RESET carries an empty grade, so it blanks the grade cell of every checked row. The
    // QLatin1String is built from a string literal, so the capture stays valid for the lifetime of
    // the connection.
    const std::pair<QAction *, const char *> grades[] = {{Baik1, "B"}, {Cukup1, "C"}, {Kurang1, "K"}, {Reset1, ""}};
    for (const auto &[action, grade] : grades)
        onSignal(action, &QAction::triggered, this, [this, g = QLatin1String(grade)] { SetCheckedGrades(g); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Simpan(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // A grade changed by hand marks its row.
    connect(Grid, &TStringGrid::cellEdited, this, [this](int col, int r) {
        if (col == ColKelakuan)
            Grid->SetCheckBoxState(ColPilih, r, true);
    });
}

void TfrmKelakuan::resetGrid()
{
    // Puts the grid back to its bare headers. It then makes only the check column and the grade
    // column editable, so every other cell stays read-only.
    Grid->ResetGrid(kelakuanHeaders());
    for (int c = 0; c < Grid->ColCount(); ++c)
        Grid->setColEditable(c, c == ColPilih || c == ColKelakuan);
}

void TfrmKelakuan::LoadKelakuan()
{
    resetGrid();
    // Every fn_* column takes the year, the semester and a fixed cint2(1), except fn_semestermhs,
    // which takes only the year and semester. The WHERE keeps students who meet all of these:
    // credits above zero that semester, the chosen class, active status code 'A', a v_krsmhs row
    // matching year, semester, class and package, and the chosen programme and curriculum. Rows
    // are ordered by intake year, newest first, then by NIM.
    const QString sql = QStringLiteral(
        " select distinct f_mahasiswa_id,f_nim, f_nama , f_angkatan, fn_skssemester(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1)),f_progdi_id  , fn_jumlahmatakuliahsemester(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1))  , fn_izinsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
        "fn_tanpaizinsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , fn_ips(f_mahasiswa_id, "
        ":thakad, cint2(:semester), cint2(1))  , fn_kelakuanmhs(f_mahasiswa_id, :thakad, cint2(:semester), "
        "cint2(1))  , fn_sisatagihanmhssebelum(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
        "fn_semestermhs(f_mahasiswa_id,:thakad, cint2(:semester) )  , fn_statuslulussemester(f_mahasiswa_id, "
        ":thakad, cint2(:semester), cint2(1))   from t_mahasiswa   where fn_skssemester(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1)) > 0   and fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(:semester)) = "
        ":kelas   and fn_statusaktifmhs_kode(f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'   and exists (select "
        "distinct f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = t_mahasiswa.f_mahasiswa_id and (f_thakad, "
        "f_semester, f_kelas, f_paket) = (:thakad, :semester, :kelas, :paket  ) )     and f_progdi_id = :progdi_id "
        "  and f_kurikulum = :kurikulum   order by f_angkatan desc, f_nim asc ");
    // The chain supplies the other parameters for this statement. :paket is appended on its own as
    // an integer taken from the chain's package text.
    StatementParams params = Chain->params(sql);
    params.append({QStringLiteral("paket"), Chain->paket().toInt()});
    const Dataset rs = nativeRows(sql, params);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.checkColumn = ColPilih;
    const std::pair<const char *, int> fields[] = {
        {"f_nim", ColNim},          {"f_nama", ColNama},
        {"f_angkatan", ColAngkatan}, {"fn_skssemester", ColSks},
        {"fn_ips", ColIps},         {"fn_statuslulussemester", ColStatusLulus},
        {"fn_kelakuanmhs", ColKelakuan}, {"fn_izinsemester", ColIzin},
        {"fn_tanpaizinsemester", ColTanpaIzin}, {"fn_sisatagihanmhssebelum", ColSisaTagihan},
        {"fn_semestermhs", ColJmlSmt}};
    for (const auto &[field, col] : fields)
        fill.fields.append({QLatin1String(field), col});
    // Only a non-null IPS is reformatted, with the pattern 0.00. For every other column, and for a
    // null IPS, this hook returns an empty QString.
    fill.format = [](int column, const Field &f) {
        return column == ColIps && !f.isNull() ? FormatFloat(QStringLiteral("0.00"), f.asFloat()) : QString();
    };
    Grid->Fill(kelakuanHeaders(), rs, fill);
}

void TfrmKelakuan::SetCheckedGrades(const QString &grade)
{
    // Rows whose id cell is empty are skipped, so a checked row without a student never gets a
    // grade.
    for (int r : Grid->CheckedRows(ColPilih))
        if (!Grid->Cells(ColId, r).isEmpty())
            Grid->setCell(ColKelakuan, r, grade);
    cekAll->setChecked(false);
}

void TfrmKelakuan::Simpan()
{
    // Each call uses the chain's current year and semester, which match the loaded rows because
    // every chain change empties the grid.
    const QString sql = QStringLiteral(
        "select fn_proseskelakuanmhs(:mahasiswa_id, :thakad, cint2(:semester), cint2(1), :kelakuan)");
    // Unlike the graduation walk, this BatchWalk names no check column. The id text goes through
    // toInt, so an empty or non-numeric id is sent as 0.
    walkRows(*Grid, BatchWalk{}, [&](int r) {
        execNative(sql, {{QStringLiteral("mahasiswa_id"), Grid->Cells(ColId, r).toInt()},
                         {QStringLiteral("thakad"), Chain->thakad()},
                         {QStringLiteral("semester"), Chain->semester()},
                         {QStringLiteral("kelakuan"), Grid->Cells(ColKelakuan, r)}});
    });
    ShowMsg(QStringLiteral("Data Kelakuan Berhasil di Update"), 1);
}
