/*
 * Keeps one student's status history per period. The window finds the student by exact NIM within
 * the chosen programme, keeps the found id as txtNama's hint and lists that student's
 * t_mahasiswahistori rows. Typing in the NIM edit clears the found student and the grid, and a
 * filter change clears the grid. Add and edit open TfrmInputStatusMhs1, which passes both cases to
 * one database function; its callback clicks "&Browse", which finds the student again and reloads
 * the history. A confirmed Delete removes that history row and reloads.
 */
#include "students/unitInputStatusMhs.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupfields.h"
#include "reference/lookupwriteback.h"
#include "selectors/codetables.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column 1 holds f_mahasiswahistori_id, which edit and delete read back; columns 2 to 4 take year,
// semester name and status name.
const QStringList HistoryHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("PERIODE"),
                                    QStringLiteral("SEMESTER "), QStringLiteral("STATUS VEVUZOVA/REGISTRASI ")};

QLineEdit *readOnlyEdit(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    e->setReadOnly(true);
    return e;
}

} // namespace

void FillStatusCombo(TColumnComboBox *cmb)
{
    // Used by this window's record dialog and by the status browse, so both list the same status
    // codes.
    FillCodeCombo(cmb, "k_statusaktifmhs", 30, 100);
}

TfrmStatusVevuzova::TfrmStatusVevuzova(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmStatusVevuzova", QStringLiteral("Input / Edit Status Vevuzova Mahasiswa"),
                                      &Image1);
    // Only department and programme take part; intake comes from the found student instead.
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi, this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    // The NIM column is wider than the register's 11-character NIMs of old: a NIM is
    // never cut short here, or it would find nobody.
    edtNIM = makeEdit(this, "edtNIM", 20, true);
    btnCariMhs = makeLookupButton(this, "btnCariMhs", LookupDialog::Mahasiswa, 12);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Tambah"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    txtNama = readOnlyEdit(this, "txtNama");
    txtAngkatan = readOnlyEdit(this, "txtAngkatan");
    txtProgdi = readOnlyEdit(this, "txtProgdi");
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);

    layout->addWidget(filterBar);
    auto *nimRow = new QHBoxLayout;
    nimRow->addWidget(new QLabel(QStringLiteral("N I M "), this));
    nimRow->addWidget(edtNIM, 1);
    nimRow->addWidget(btnCariMhs);
    nimRow->addWidget(btnBrowse);
    nimRow->addWidget(btnTambah);
    layout->addLayout(nimRow);
    auto *student = new QFormLayout;
    student->addRow(QStringLiteral("NAMA "), txtNama);
    student->addRow(QStringLiteral("ANGKATAN "), txtAngkatan);
    student->addRow(QStringLiteral("NAMA "), txtProgdi);
    layout->addLayout(student);
    layout->addWidget(Grid, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Untuk menghapus histori tekan DEL pada baris record"), this));
    bottom->addStretch();
    bottom->addWidget(btnKeluar);
    layout->addLayout(bottom);
    Grid->ResetGrid(HistoryHeaders);

    onSignal(filterBar, &TAcademicFilterBar::changed, this, [this] { Grid->ResetGrid(HistoryHeaders); });
    // Clearing the student along with the grid means "&Tambah" cannot add a period for a student
    // found under an earlier NIM.
    connect(edtNIM, &QLineEdit::textChanged, this, [this] {
        Grid->ResetGrid(HistoryHeaders);
        clearStudent();
    });
    // Enter in the NIM edit works like pressing "&Browse".
    connect(edtNIM, &QLineEdit::returnPressed, btnBrowse, &QPushButton::click);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { FindStatusStudent(); });
    // Mode 0 adds a period for the found student; mode 1 edits the grid's current row.
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { openRecord(0); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this] { openRecord(1); });
    onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) {
        // A row with no history id is skipped; after a delete the history is read again, so the
        // row disappears.
        const QString id = Grid->Cells(1, row);
        if (id.isEmpty())
            return;
        execOdbc(QStringLiteral("delete from t_mahasiswahistori where f_mahasiswahistori_id = :kode"),
                 {{QStringLiteral("kode"), TextToInt(id)}});
        LoadStatusHistory();
    });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

QString TfrmStatusVevuzova::studentId() const
{
    // The id is kept only as txtNama's hint, so clearStudent has to clear the hint as well as the
    // text.
    return controlHint(txtNama);
}

void TfrmStatusVevuzova::clearStudent()
{
    txtNama->clear();
    setControlHint(txtNama, QString());
    txtAngkatan->clear();
    txtProgdi->clear();
}

void TfrmStatusVevuzova::FindStatusStudent()
{
    // A NIM made only of spaces is refused with a message, and the current student and grid are
    // left alone.
    if (edtNIM->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Masukkan NIM / Nama Mahasiswa"), 0);
        return;
    }
    // Cleared before the lookup, so a NIM with no match leaves no student and LoadStatusHistory
    // then empties the grid.
    clearStudent();
    // The NIM must match exactly and must belong to the programme chosen in the filter bar.
    const Dataset rs = readOdbcRow(
        QStringLiteral("select  f_mahasiswa_id, f_nama, f_angkatan,fn_namaprogdi(f_progdi_id) from t_mahasiswa "
                       "where f_nim = :nim and f_progdi_id = :progdi_id"),
        {{QStringLiteral("nim"), edtNIM->text()}, {QStringLiteral("progdi_id"), TextToIntDef0(cmbProgdi->selectedText(0))}});
    if (!rs.IsEmpty()) {
        txtNama->setText(rs.FieldByName(QStringLiteral("f_nama")).asString());
        setControlHint(txtNama, rs.FieldByName(QStringLiteral("f_mahasiswa_id")).asString());
        txtAngkatan->setText(rs.FieldByName(QStringLiteral("f_angkatan")).asString());
        txtProgdi->setText(rs.FieldByName(QStringLiteral("fn_namaprogdi")).asString());
    }
    LoadStatusHistory();
}

void TfrmStatusVevuzova::LoadStatusHistory()
{
    Grid->ResetGrid(HistoryHeaders);
    // Without a found student the grid stays empty.
    if (studentId().isEmpty())
        return;
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswahistori_id");
    fill.fields = {{QStringLiteral("f_thakad"), 2}, {QStringLiteral("fn_semester"), 3}, {QStringLiteral("fn_statusaktif"), 4}};
    // Unlike the status browse's fixed 'A', the semester is named by the student's own programme
    // through fn_programpendidikan_mhs; f_semester is selected but not shown.
    fillOdbc(Grid, HistoryHeaders,
             QStringLiteral("select  f_mahasiswahistori_id, f_thakad, f_semester,fn_semester(f_semester,"
                            "fn_programpendidikan_mhs(f_mahasiswa_id)), fn_statusaktif (f_statusaktif) from "
                            "t_mahasiswahistori where f_mahasiswa_id = :mahasiswa_id order by f_thakad,f_semester"),
             {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())}}, fill);
}

void TfrmStatusVevuzova::openRecord(quint8 mode)
{
    RecordKey key{mode, QString()};
    if (mode == 0) {
        // Adding needs a found student, because the dialog saves under its id.
        if (studentId().isEmpty())
            return;
    } else {
        // Editing takes the history id from column 1 of the current row; the empty last row or a
        // cleared grid opens nothing.
        key.id = Grid->Cells(1, Grid->Row());
        if (key.id.isEmpty())
            return;
    }
    EditMode = mode;
    // The intake year is read from the text shown in txtAngkatan, and the programme type from the
    // filter bar.
    const TfrmInputStatusMhs1::Student student{studentId(), TextToIntDef0(txtAngkatan->text()),
                                               filterBar->programmeType()};
    // The reload runs FindStatusStudent again, which needs the NIM edit to still hold text.
    openRecordDialog(new TfrmInputStatusMhs1(key, student, this), [this] { btnBrowse->click(); });
}

TfrmInputStatusMhs1::TfrmInputStatusMhs1(const RecordKey &key, const Student &student, QWidget *parent)
    : TRecordDialog(key, parent), student_(student)
{
    setObjectName(QStringLiteral("frmInputStatusMhs1"));
    setWindowTitle(QStringLiteral("Input / Edit Status Vevuzova"));
    btnSimpan()->setObjectName(QStringLiteral("BitBtn1"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    cmbThakad = new QComboBox(this);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    cmbStatusVevuzova = new TColumnComboBox(this, QStringLiteral("cmbStatusVevuzova"));
    auto *group = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *fields = new QFormLayout(group);
    fields->addRow(QStringLiteral("Tahun Vevuzova"), cmbThakad);
    fields->addRow(QStringLiteral("Semester"), cmbSemester);
    fields->addRow(QStringLiteral("Status Vevuzova"), cmbStatusVevuzova);
    form()->addRow(group);

    // The year combo starts at the student's intake year. Semester entries are in order, so index
    // i means semester i + 1: semester 3 is index 2, both when loading and when saving.
    FillThakadComboFrom(cmbThakad, student_.intakeYear);
    FillSemesterComboByProgramme(cmbSemester, student_.programmeType);
    FillStatusCombo(cmbStatusVevuzova);
    // The check applies to both add and edit, and refuses status key "L" with the message.
    addCheck(
        cmbStatusVevuzova, [this] { return cmbStatusVevuzova->selectedText(0) != u"L"; },
        QStringLiteral("ANDA TIDAK MEMILIKI AKSES UNTUK MENGUBAH STATUS LULUS MAHASISWA"));
}

void TfrmInputStatusMhs1::loadRecord()
{
    const Dataset rs = readOdbcRow(QStringLiteral("select * from t_mahasiswahistori where f_mahasiswahistori_id = :id"),
                                   {{QStringLiteral("id"), TextToInt(recordId())}});
    // If no history row has this id, the controls keep their defaults and stay enabled.
    if (rs.IsEmpty())
        return;
    // A year that is not in the combo, such as one before the intake, gives index -1 and leaves
    // nothing selected.
    cmbThakad->setCurrentIndex(cmbThakad->findText(rs.FieldByName(QStringLiteral("f_thakad")).asString()));
    // A stored f_semester of 2 selects index 1.
    cmbSemester->setCurrentIndex(int(rs.FieldByName(QStringLiteral("f_semester")).asInteger()) - 1);
    SelectColumnComboByKey(cmbStatusVevuzova, rs.FieldByName(QStringLiteral("f_statusaktif")).asString());
    // With year and semester locked, an edit sends the same period to the function and only the
    // status can change.
    cmbThakad->setEnabled(false);
    cmbSemester->setEnabled(false);
}

// The function decides whether the period is new or its row changes; a refusal is raised.
bool TfrmInputStatusMhs1::process()
{
    // The semester goes in as the index plus one in text, so index 1 is sent as "2"; the status
    // goes in as the combo's key from column 0. The function's result is not used, and this method
    // returns true once the call has run.
    nativeValue(QStringLiteral("select fn_proseshistorimahasiswa(cint(:mahasiswa_id), :thakad, cint2(:semester), "
                               ":statusaktif)"),
                {{QStringLiteral("mahasiswa_id"), student_.id},
                 {QStringLiteral("thakad"), cmbThakad->currentText()},
                 {QStringLiteral("semester"), QString::number(cmbSemester->currentIndex() + 1)},
                 {QStringLiteral("statusaktif"), cmbStatusVevuzova->selectedText(0)}});
    return true;
}

bool TfrmInputStatusMhs1::insertRecord()
{
    // Insert and update both run the same function call.
    return process();
}

bool TfrmInputStatusMhs1::updateRecord()
{
    return process();
}
