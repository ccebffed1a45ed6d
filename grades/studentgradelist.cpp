/*
 * Lays out the shared student list of the grade browsers and fills its grid from t_mahasiswa. The
 * constructor builds the four-row filter form, the button column, the hint and a read-only grid,
 * wires the controls, and fills the intake and department combos. A department choice refills the
 * programmes and empties the grid; a programme choice only empties it. Browse builds its select
 * from studentGradeColumns, whose text ends in "and ", so exactly one of two filters must be
 * appended. A double-click on a row is handed to the subclass through openStudent.
 */
#include "grades/studentgradelist.h"

#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ten headers; column 1 (ID) is hidden by width 0 after each reset, and the fill in Browse writes
// columns 2 to 9.
QStringList studentGradeHeaders()
{
    return {QStringLiteral("NO"),         QStringLiteral("ID"),           QStringLiteral("NIM"),
            QStringLiteral("N A M A "),   QStringLiteral("JURUSAN "),     QStringLiteral("PROGRAM STUDI"),
            QStringLiteral("ANGKATAN"),   QStringLiteral("STATUS AKTIF"), QStringLiteral("IPK"),
            QStringLiteral("JML CUTI")};
}

QString studentGradeColumns()
{
    // The fill in Browse reads the computed columns by the names fn_namajurusan, fn_namaprogdi,
    // fn_statusaktif and fn_jumlahcutimhs.
    return QStringLiteral("select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),"
                          "  f_angkatan, fn_statusaktif(f_statusaktif),fn_jumlahcutimhs(f_mahasiswa_id), f_ipk  from "
                          "t_mahasiswa where f_jurusan_id = :jurusan_id  and ");
}

} // namespace

TStudentGradeList::TStudentGradeList(QWidget *parent, const char *instance, const QString &caption,
                                     const QString &hint)
    : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbAngkatan = new QComboBox(this);
    cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    edtNIM = makeEdit(this, "edtNIM");
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));

    auto *form = new QGridLayout;
    const std::pair<const char *, QWidget *> rows[] = {{"JURUSAN", cmbJurusan},
                                                       {"PROGRAM STUDI / KONSENTRASI", cmbProgdi},
                                                       {"ANGKATAN", cmbAngkatan},
                                                       {"NIM / NAMA ", edtNIM}};
    int r = 0;
    for (const auto &[label, control] : rows) {
        form->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        form->addWidget(control, r++, 1);
    }
    form->setColumnStretch(1, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnBrowse);
    buttons->addWidget(btnKeluar);
    buttons->addStretch();
    top->addLayout(buttons);
    top->addStretch();
    layout->addLayout(top);
    Label4 = new QLabel(hint, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    layout->addWidget(Label4);
    Grid = new TStringGrid(this);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 3 to 5 (name, department, programme) are left-aligned.
    for (int c : {3, 4, 5})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    ResetStudentGrid();

    onSignal(cmbJurusan, &TColumnComboBox::chosen, this, [this] { departmentChosen(); });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { ResetStudentGrid(); });
    // A non-blank search text replaces the programme and intake filters in Browse, so those two
    // combos are disabled while it is there.
    connect(edtNIM, &QLineEdit::textChanged, this, [this](const QString &text) {
        const bool filter = text.trimmed().isEmpty();
        cmbProgdi->setEnabled(filter);
        cmbAngkatan->setEnabled(filter);
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { openStudent(row); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);

    FillCohortYearCombo(cmbAngkatan);
    FillJurusanCombo(cmbJurusan);
    // Fills the programmes of the first department and starts with an empty grid.
    departmentChosen();
}

void TStudentGradeList::ResetStudentGrid()
{
    Grid->ResetGrid(studentGradeHeaders());
    // Width 0 hides column ColId without removing it.
    Grid->setColWidth(ColId, 0);
}

void TStudentGradeList::departmentChosen()
{
    ResetStudentGrid();
    FillColumnCombo3(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where f_jurusan_id = "
                                    ":jurusan_id order by f_kodeprogdi"),
                     {{QStringLiteral("jurusan_id"), cmbJurusan->selectedText(0).toInt()}});
}

QString TStudentGradeList::programmeType() const
{
    return cmbJurusan->selectedText(5);
}

void TStudentGradeList::Browse()
{
    // The grid is emptied first, so a failed query leaves an empty list rather than the previous
    // one.
    ResetStudentGrid();
    StatementParams params = {{QStringLiteral("jurusan_id"), cmbJurusan->selectedText(0).toInt()}};
    QString sql = studentGradeColumns();
    // Example: "12" gives :nim "12%" (NIMs starting with 12, case as typed) and :nama "%12%"
    // against the upper-cased name; only the department then restricts the search.
    if (!edtNIM->text().trimmed().isEmpty()) {
        sql += QStringLiteral("(f_nim LIKE :nim OR upper(f_nama) LIKE :nama)  order by f_angkatan, f_nim");
        params.append({QStringLiteral("nim"), QString(edtNIM->text() + QLatin1Char('%'))});
        params.append({QStringLiteral("nama"), QString(QLatin1Char('%') + edtNIM->text().toUpper() + QLatin1Char('%'))});
    } else {
        sql += QStringLiteral("f_progdi_id = :progdi_id and f_angkatan = :angkatan order by f_angkatan, f_nim");
        // The intake is sent as the combo's text, and the programme as its id column converted to
        // an int.
        params += {{QStringLiteral("progdi_id"), cmbProgdi->selectedText(0).toInt()},
                   {QStringLiteral("angkatan"), cmbAngkatan->currentText()}};
    }
    const Dataset rows = odbcRows(sql, params);
    // An inactive dataset means the query gave nothing usable; the grid stays empty and no file is
    // written.
    if (!rows.Active())
        return;
    // The result is also saved as daftarmahasiswa.cds under PathCds.
    rows.SaveToFile(PathCds + QStringLiteral("daftarmahasiswa.cds"));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},          {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("fn_namajurusan"), 4}, {QStringLiteral("fn_namaprogdi"), 5},
                   {QStringLiteral("f_angkatan"), ColAngkatan}, {QStringLiteral("fn_statusaktif"), 7},
                   {QStringLiteral("f_ipk"), 8},          {QStringLiteral("fn_jumlahcutimhs"), 9}};
    // The width of ColId is set again after Fill, as in ResetStudentGrid.
    Grid->Fill(studentGradeHeaders(), rows, fill);
    Grid->setColWidth(ColId, 0);
}
