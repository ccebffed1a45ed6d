/*
 * Manages the awards of one scholarship in one academic year and semester: a list window shows
 * them and a dialog adds one. The list reads its period and scholarship combos through target()
 * and loads v_beasiswamhs for them. Rows can be ticked in column 2 for batch deletion from
 * t_beasiswamhs. The dialog gets a copy of that target and looks a student up by number into
 * read-only fields, keeping the found id as a hint on txtNIM. It then inserts the award with the
 * login's user and computer.
 */
#include "finance/unitPenerimaBeasiswa.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/textroutines.h"
#include "finance/scholarships.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// Column 1 holds the award id that the deletes read; column 2 is the tick column for batch
// deletes.
const QStringList RecipientHeaders = {QStringLiteral("NO"),
                                      QStringLiteral("ID"),
                                      QStringLiteral("HAPUS"),
                                      QStringLiteral("TGL PEMBERIAN"),
                                      QStringLiteral("NIM"),
                                      QStringLiteral("NAMA MHS "),
                                      QStringLiteral("JURUSAN"),
                                      QStringLiteral("PROGRAM STUDI"),
                                      QStringLiteral("BESAR BEASISWA"),
                                      QStringLiteral("USERNAME"),
                                      QStringLiteral("KOMPUTER"),
                                      QStringLiteral("TANGGAL UPDATE")};

// Shown by Confirm before any ticked row is deleted.
const QString TickedDeleteWarning =
    QStringLiteral("   PERHATIAN !!! \r\n - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD PENERIMA BEASISWA YANG AKAN "
                   "DIHAPUS ");

// Puts a plain label in front of the control in the given row.
void addLabelled(QHBoxLayout *row, QWidget *owner, const QString &label, QWidget *control)
{
    row->addWidget(new QLabel(label, owner));
    row->addWidget(control);
}

} // namespace

TfrmPenerimaBeasiswa::TfrmPenerimaBeasiswa(QWidget *parent)
    : TListWindow(parent, "frmPenerimaBeasiswa", QStringLiteral("Input / Edit Penerima Beasiswa"), RecipientHeaders,
                  QString(), QString(), &Image1)
{
    // The base window's add and close buttons are renamed; the close button is kept as btnKeluar.
    renameButton(btnTambah, "btnTambah", QStringLiteral("&Tambah Penerima"));
    btnKeluar = renameButton(btnTutup, "btnKeluar", QStringLiteral("&Keluar"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus Penerima"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    // Each insert goes just before btnKeluar, so the row ends Hapus, Browse, Keluar.
    buttonRow()->insertWidget(buttonRow()->indexOf(btnKeluar), btnHapus);
    buttonRow()->insertWidget(buttonRow()->indexOf(btnKeluar), btnBrowse);

    cmbThakad = new QComboBox(this);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    cmbBeasiswa = new TColumnComboBox(this, QStringLiteral("cmbBeasiswa"));
    cekAll = new QCheckBox(QStringLiteral("Pilih Semua"), this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    addLabelled(filterRow(), this, QStringLiteral("Periode"), cmbThakad);
    addLabelled(filterRow(), this, QStringLiteral("Semester"), cmbSemester);
    addLabelled(filterRow(), this, QStringLiteral("Beasiswa"), cmbBeasiswa);
    filterRow()->addWidget(cekAll);
    filterRow()->addStretch();
    // The NIM, name, department and programme columns read left-aligned.
    for (int col = 4; col <= 7; ++col)
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);

    FillThakadCombo(cmbThakad);
    FillSemesterCombo(cmbSemester);
    FillBeasiswaCombo(cmbBeasiswa);

    // A new period offers the scholarships afresh and shows nothing until asked.
    for (QComboBox *period : {cmbThakad, cmbSemester})
        onSignal(period, &QComboBox::activated, this, [this] {
            FillBeasiswaCombo(cmbBeasiswa);
            Grid->ResetGrid(headers());
        });
    // Choosing a scholarship loads its list at once; Browse reloads with the combos as they stand.
    onSignal(cmbBeasiswa, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteTicked(); });
    // Ticks or unticks column 2 in every row to match the box.
    onSignal(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(2, on); });
    // With no scholarship chosen yet, this only shows an empty grid.
    LoadList();
}

AwardTarget TfrmPenerimaBeasiswa::target() const
{
    // Semester is the combo's position plus one: the first entry is semester 1, the second is
    // semester 2.
    return {cmbThakad->currentText(), cmbSemester->currentIndex() + 1, chosenId(cmbBeasiswa)};
}

void TfrmPenerimaBeasiswa::LoadList()
{
    const AwardTarget t = target();
    // No query is sent without a scholarship; the grid is just cleared.
    if (t.beasiswaId.isNull()) {
        Grid->ResetGrid(headers());
        return;
    }
    GridFill fill;
    fill.idField = QStringLiteral("f_beasiswamhs_id");
    fill.checkColumn = 2;
    fill.fields = {{QStringLiteral("f_tanggalbeasiswa"), 3}, {QStringLiteral("f_nim"), 4},
                   {QStringLiteral("f_nama"), 5}, {QStringLiteral("fn_namajurusan"), 6},
                   {QStringLiteral("fn_namaprogdi"), 7}, {QStringLiteral("f_jumlahbeasiswamhs"), 8},
                   {QStringLiteral("f_username"), 9}, {QStringLiteral("f_komputer"), 10},
                   {QStringLiteral("f_tanggalupdate"), 11}};
    // Column 3 shows the award date as dd/mm/yyyy, blank when null; column 8 shows the amount in
    // rupiah.
    fill.format = [](int column, const Field &field) -> QString {
        if (column == 3)
            return field.isNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), field.asDate());
        if (column == 8)
            return FormatAmount(Money::fromField(field).rupiah());
        return QString();
    };
    // Rows are grouped by programme id, then by NIM.
    fillList(QStringLiteral("select *, fn_namajurusan(f_jurusan_id), fn_namaprogdi(f_progdi_id) from v_beasiswamhs "
                            "where (f_thakad, f_semester, f_beasiswa_id) = (:thakad, :semester, :beasiswa_id) "
                            "order by f_progdi_id, f_nim"),
             {{QStringLiteral("thakad"), t.thakad},
              {QStringLiteral("semester"), t.semester},
              {QStringLiteral("beasiswa_id"), t.beasiswaId}},
             fill);
}

// Only mode 0 opens a dialog, and only with a scholarship chosen; the dialog receives the target
// as it is at that moment.
void TfrmPenerimaBeasiswa::OpenRecord(const RecordKey &key)
{
    // Awards are added, never edited.
    if (key.mode != 0 || target().beasiswaId.isNull())
        return;
    openRecord(new TfrmPenerimaBeasiswa1(target(), this));
}

void TfrmPenerimaBeasiswa::DeleteRecord(const QString &id)
{
    // Removes one award by the id taken from the list.
    execOdbc(QStringLiteral("delete from t_beasiswamhs where f_beasiswamhs_id = :kode"),
             {{QStringLiteral("kode"), TextToInt(id)}});
}

void TfrmPenerimaBeasiswa::DeleteTicked()
{
    // Nothing is deleted unless the warning is confirmed.
    if (!Confirm(TickedDeleteWarning))
        return;
    BatchWalk walk;
    // Only rows ticked in column 2 are visited; each row's award id is read from column 1.
    walk.checkColumn = 2;
    const auto deleteRow = [this](int row) {
        execOdbc(QStringLiteral("delete from t_beasiswamhs where f_beasiswamhs_id = :id"),
                 {{QStringLiteral("id"), TextToInt(Grid->Cells(1, row))}});
    };
    // The awards deleted before a refusal are gone: the list shows it.
    walkThenReload([&] { walkRows(*Grid, walk, deleteRow); }, [this] { LoadList(); });
}

// A key with mode 0 and no id opens the dialog for a new record; target_ keeps the period and
// scholarship the award will carry.
TfrmPenerimaBeasiswa1::TfrmPenerimaBeasiswa1(const AwardTarget &target, QWidget *parent)
    : TRecordDialog(RecordKey{0, QString()}, parent), target_(target)
{
    setObjectName(QStringLiteral("frmPenerimaBeasiswa1"));
    setWindowTitle(QStringLiteral("Input Penerima Beasiswa"));
    btnBatal = renameButton(btnTutup(), "btnBatal", QStringLiteral("&Batal"));
    QFormLayout *f = form();
    lblHint = new QLabel(QStringLiteral("Ketik NIM Mahasiswa Penerima Beasiswa\natau Gunakan fasilitas Search"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    f->addRow(lblHint);
    // As long as the register's student numbers, so a number the picker writes is never cut.
    edtNIM = makeEdit(this, "edtNIM", 20, true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral(".."));
    auto *nimRow = new QHBoxLayout;
    nimRow->addWidget(edtNIM);
    nimRow->addWidget(SpeedButton1);
    f->addRow(QStringLiteral("NIM"), nimRow);
    // Each read-only field is added as a labelled row of the form; the lambda is used only while
    // the constructor runs.
    const auto readOnly = [&](const char *name, const QString &label) {
        QLineEdit *e = addEdit(f, this, name, label);
        e->setReadOnly(true);
        return e;
    };
    txtNIM = readOnly("txtNIM", QStringLiteral("NIM"));
    txtNama = readOnly("txtNama", QStringLiteral("NAMA"));
    txtJurusan = readOnly("txtJurusan", QStringLiteral("JURUSAN"));
    txtProgramStudi = readOnly("txtProgramStudi", QStringLiteral("PROGRAM STUDI"));
    txtIPK = readOnly("txtIPK", QStringLiteral("IPK"));
    txtNama->setMinimumWidth(300);
    edtBesarBeasiswa = addEdit(f, this, "edtBesarBeasiswa", QStringLiteral("JUMLAH BEASISWA"));
    // Digits only; an empty text passes the validator and is caught by requireText.
    edtBesarBeasiswa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtBesarBeasiswa));
    edtTgl = new TDatePicker(this, QStringLiteral("edtTgl"));
    edtTgl->setDate(Now().date());
    f->addRow(QStringLiteral("TANGGAL PEMBAYARAN"), edtTgl);

    // A student counts as found only while txtNIM carries an id hint, which studentNumberChanged
    // sets and clears.
    addCheck(edtNIM, [this] { return !studentId().isEmpty(); },
             QStringLiteral("Mahasiswa penerima beasiswa belum ditemukan, ketik NIM atau gunakan fasilitas Search"));
    requireText(this, edtBesarBeasiswa, QStringLiteral("Jumlah Beasiswa harus dimasukkan"));
    // At most nine digits, checked as an amount; checkColumn then tests the same text against
    // t_beasiswamhs.f_jumlahbeasiswa.
    requireCount(edtBesarBeasiswa, {.maxDigits = 9, .amount = true}, QStringLiteral("Jumlah Beasiswa"));
    checkColumn(edtBesarBeasiswa, QStringLiteral("t_beasiswamhs"), QStringLiteral("f_jumlahbeasiswa"),
                QStringLiteral("Jumlah Beasiswa"));
    // An award of 0 rupiah is no award: it would count a recipient who got nothing.
    addCheck(edtBesarBeasiswa, [this] { return Money::parse(edtBesarBeasiswa->text()).rupiah() > 0; },
             QStringLiteral("Jumlah Beasiswa harus lebih dari 0"));

    // Every edit, typed or written by the picker, runs the lookup again.
    onSignal(edtNIM, &QLineEdit::textChanged, this, [this](const QString &text) { studentNumberChanged(text); });
    // The picker opens with LookupDialog::Mahasiswa and 2; the number it writes arrives through
    // textChanged.
    onSignal(SpeedButton1, &QToolButton::clicked, this,
             [] { OpenLookupDialog(LookupDialog::Mahasiswa, 2); });
}

QString TfrmPenerimaBeasiswa1::studentId() const
{
    // The hint holds f_mahasiswa_id from the last successful lookup and is empty otherwise.
    return controlHint(txtNIM);
}

void TfrmPenerimaBeasiswa1::studentNumberChanged(const QString &text)
{
    // The student shown always belongs to the number in the edit, or there is none.
    for (QLineEdit *e : {txtNIM, txtNama, txtJurusan, txtProgramStudi, txtIPK})
        e->clear();
    // Clearing the hint first keeps studentId() empty until a lookup succeeds.
    setControlHint(txtNIM, QString());
    const QString nim = text.trimmed();
    // Shorter numbers are not looked up, e.g. "123456789" (9 characters) leaves every field empty.
    if (nim.size() < 10)
        return;
    const Dataset rs = readNativeRow(
        QStringLiteral("select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id), fn_namaprogdi(f_progdi_id),  "
                       "f_ipk from t_mahasiswa where f_nim = :nim"),
        {{QStringLiteral("nim"), text}});
    // An unknown number leaves the fields empty and the hint cleared, so the student check refuses
    // to save.
    if (rs.IsEmpty()) {
        ShowMsg(QStringLiteral("Mahasiswa Tidak Diketemukan dengan NIM ") + text, 0);
        return;
    }
    txtNIM->setText(rs.FieldByName(QStringLiteral("f_nim")).asString());
    // This id hint is what insertRecord stores as f_mahasiswa_id.
    setControlHint(txtNIM, rs.FieldByName(QStringLiteral("f_mahasiswa_id")).asString());
    txtNama->setText(rs.FieldByName(QStringLiteral("f_nama")).asString());
    txtJurusan->setText(rs.FieldByName(QStringLiteral("fn_namajurusan")).asString());
    txtProgramStudi->setText(rs.FieldByName(QStringLiteral("fn_namaprogdi")).asString());
    // IPK is shown with two decimals.
    txtIPK->setText(FormatFloat(QStringLiteral("0.00"), rs.FieldByName(QStringLiteral("f_ipk")).asString()));
}

bool TfrmPenerimaBeasiswa1::insertRecord()
{
    // The period and scholarship come from target_, fixed when the dialog opened, not from the
    // list's combos as they are now; username and computer come from the login state.
    execNative(QStringLiteral("insert into t_beasiswamhs  (    f_mahasiswa_id ,  f_beasiswa_id ,  f_jumlahbeasiswa ,  "
                              "f_komputer,  f_username,    f_thakad,      f_semester,     f_tanggalbeasiswa )  values    "
                              "( :mahasiswa_id ,    :beasiswa_id ,     :jumlahbeasiswa,     :komputer,     :username,    "
                              ":thakad,    :semester,    :tanggalbeasiswa )"),
               {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())},
                {QStringLiteral("beasiswa_id"), target_.beasiswaId},
                {QStringLiteral("jumlahbeasiswa"), Money::parse(edtBesarBeasiswa->text()).toParam()},
                {QStringLiteral("komputer"), LoginComputer.str()},
                {QStringLiteral("username"), LoginUserName.str()},
                {QStringLiteral("thakad"), target_.thakad},
                {QStringLiteral("semester"), target_.semester},
                {QStringLiteral("tanggalbeasiswa"), sqlDate(edtTgl->date())}});
    // true is returned once the insert statement has run.
    return true;
}
