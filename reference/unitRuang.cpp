/*
 * Lists rooms from the v_ruang view, either all of them or only one department's, and edits each
 * room in a dialog. When perJurusan is set, the list builds a department filter bar, and both
 * LoadList and OpenRecord test Filter to choose the per-department behaviour. The per-department
 * dialog fixes and disables its department combo, and loadRecord and params respect that. Room
 * capacities are digit-only edits that fall back to 0 when emptied, and each one is checked for
 * length and column.
 */
#include "reference/unitRuang.h"

#include "database/textroutines.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Ten grid columns. Columns 0 and 1 hold "NO" and "ID", and LoadList's field map fills columns 2
// to 9.
const QStringList RuangHeaders = {QStringLiteral("NO"),      QStringLiteral("ID"),      QStringLiteral("KODE RUANG"),
                             QStringLiteral("KAP KULIAH"), QStringLiteral("KAP UTS"), QStringLiteral("KAP UAS"),
                             QStringLiteral("JURUSAN"), QStringLiteral("GEDUNG"),  QStringLiteral("JENIS RUANG"),
                             QStringLiteral("AKTIF")};

// Digits only; an emptied ruangCapacity becomes 0 at once.
QLineEdit *ruangCapacity(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name, 4); // as wide as four digits; the check bounds them
    // The edit starts at 0, so a new room shows a number in every capacity.
    e->setText(QStringLiteral("0"));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // setText inside this handler fires textChanged again with "0". That text is not empty, so the
    // handler stops after one round.
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
        if (t.isEmpty())
            e->setText(QStringLiteral("0"));
    });
    return e;
}

} // namespace

TfrmRuang::TfrmRuang(QWidget *parent, const char *instance, bool perJurusan)
    : TListWindow(parent, instance, QStringLiteral("Input / Edit  Ruang Kuliah"), RuangHeaders)
{
    if (perJurusan) {
        // The filter bar supplies the department combo and its params; this window keeps a pointer
        // to the combo.
        Filter = new TAcademicFilterBar(TAcademicFilterBar::Jurusan, this);
        cmbJurusan = Filter->cmbJurusan;
        filterRow()->addWidget(Filter, 1);
        filterRow()->addStretch(1);
        // Any change in the filter bar reloads the list for the new department.
        onSignal(Filter, &TAcademicFilterBar::changed, this, [this] { LoadList(); });
    }
    LoadList();
}

// The per-department form of the room list, with its own instance name.
TfrmRuangJurusan::TfrmRuangJurusan(QWidget *parent) : TfrmRuang(parent, "frmRuangJurusan", true) {}

void TfrmRuang::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_ruang_id");
    fill.fields = {{QStringLiteral("f_koderuang"), 2},   {QStringLiteral("f_kapasitaskuliah"), 3},
                   {QStringLiteral("f_kapasitasuts"), 4}, {QStringLiteral("f_kapasitasuas"), 5},
                   {QStringLiteral("f_namajurusan"), 6},  {QStringLiteral("f_kodegedung"), 7},
                   {QStringLiteral("f_jenisruang"), 8},   {QStringLiteral("f_statusaktif"), 9}};
    // In the filtered case, the filter bar's params supply the binding for :jurusan_id.
    if (Filter)
        fillList(QStringLiteral("select *  FROM v_ruang where f_jurusan_id = :jurusan_id order by f_koderuang"),
                 Filter->params(), fill);
    else
        fillList(QStringLiteral("select *  FROM v_ruang order by f_koderuang"), {}, fill);
}

void TfrmRuang::OpenRecord(const RecordKey &key)
{
    // A room opened from the department list gets the filter's department and a dialog that cannot
    // change it.
    if (Filter)
        openRecord(new TfrmRuangJurusan1(key, Filter->jurusanId(), this));
    else
        openRecord(new TfrmRuang1(key, this));
}

void TfrmRuang::DeleteRecord(const QString &id)
{
    // Deletes by the grid's id text, converted with TextToInt.
    execOdbc(QStringLiteral("delete from t_ruang where f_ruang_id = :kode"), {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmRuang1::TfrmRuang1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmRuang1"));
    setWindowTitle(QStringLiteral("Input / Edit Ruang"));
    btnSimpan()->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button, Simpan is triggered by Enter in the dialog.
    btnSimpan()->setDefault(true);
    btnTutup()->setObjectName(QStringLiteral("BitBtn2"));
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbGedung = new TColumnComboBox(this, QStringLiteral("cmbGedung"));
    cmbJenis = new TColumnComboBox(this, QStringLiteral("cmbJenis"));
    edtKodeRUANG = makeEdit(this, "edtKodeRUANG", 20);
    edtKapasitasKuliah = ruangCapacity(this, "edtKapasitasKuliah");
    edtKapasitasUTS = ruangCapacity(this, "edtKapasitasUTS");
    edtKapasitasUAS = ruangCapacity(this, "edtKapasitasUAS");
    cekAktif = new QCheckBox(QStringLiteral("Status Aktif Digunakan"), this);
    cekAktif->setObjectName(QStringLiteral("cekAktif"));
    // A new room starts as active.
    cekAktif->setChecked(true);
    QFormLayout *f = form();
    f->addRow(QStringLiteral("Lokasi Jurusan"), cmbJurusan);
    f->addRow(QStringLiteral("Gedung"), cmbGedung);
    f->addRow(QStringLiteral("Jenis Ruang"), cmbJenis);
    f->addRow(QStringLiteral("Kode Ruang "), edtKodeRUANG);
    f->addRow(QStringLiteral("Kapasitas   Kuliah "), edtKapasitasKuliah);
    f->addRow(QStringLiteral("Kapasitas  UTS "), edtKapasitasUTS);
    f->addRow(QStringLiteral("Kapasitas   UAS "), edtKapasitasUAS);
    f->addRow(QString(), cekAktif);
    // Only the room code must be filled; the capacities always hold at least "0".
    requireFilled(edtKodeRUANG, QStringLiteral("Kode Ruang Kosong"));
    const QString table = QStringLiteral("t_ruang");
    checkColumn(edtKodeRUANG, table, QStringLiteral("f_koderuang"), QStringLiteral("Kode Ruang"));
    // Each capacity is paired with the suffix that names both its caption and its column. For
    // example, "UTS" gives the caption "Kapasitas UTS" and the column "f_kapasitas" + "uts" =
    // f_kapasitasuts.
    const std::pair<QLineEdit *, const char *> capacities[] = {{edtKapasitasKuliah, "Kuliah"},
                                                                {edtKapasitasUTS, "UTS"},
                                                                {edtKapasitasUAS, "UAS"}};
    for (const auto &[edit, of] : capacities) {
        const QString caption = QStringLiteral("Kapasitas ") + QLatin1String(of);
        // The digit count is checked first, so four digits at most are allowed before the column
        // check runs.
        requireCount(edit, {.maxDigits = 4}, caption);
        checkColumn(edit, table, QStringLiteral("f_kapasitas") + QString::fromLatin1(of).toLower(), caption);
    }

    FillJurusanCombo(cmbJurusan);
    FillColumnComboWidths(cmbJenis, QStringLiteral("select * from  t_jenisruang order by f_jenisruang"), 0, 150);
    FillColumnComboWidths(cmbGedung, QStringLiteral("select * from  t_gedung order by f_kodegedung"), 0, 150);
}

TfrmRuangJurusan1::TfrmRuangJurusan1(const RecordKey &key, const QString &jurusanId, QWidget *parent)
    : TfrmRuang1(key, parent)
{
    setObjectName(QStringLiteral("frmRuangJurusan1"));
    // The list's department is selected and the combo is locked, so the operator cannot move the
    // room to another department.
    cmbJurusan->selectByKey(jurusanId);
    cmbJurusan->setEnabled(false);
}

void TfrmRuang1::loadRecord()
{
    // Unlike the other reads, this one goes through readNativeRow. If no row is found, the
    // constructor defaults stay.
    const Dataset rs = readNativeRow(QStringLiteral("select * from t_ruang where f_ruang_id = :id "),
                                     {{QStringLiteral("id"), TextToInt(recordId())}});
    if (rs.IsEmpty())
        return;
    auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
    // showFields copies each named column into its edit, including the three capacities.
    showFields(rs, {{edtKodeRUANG, "f_koderuang"},
                    {edtKapasitasKuliah, "f_kapasitaskuliah"},
                    {edtKapasitasUTS, "f_kapasitasuts"},
                    {edtKapasitasUAS, "f_kapasitasuas"}});
    // A disabled combo already holds the list's department, so the stored department is not
    // applied over it.
    if (cmbJurusan->isEnabled())
        SelectColumnComboByKey(cmbJurusan, text("f_jurusan_id"));
    // A building or kind that is not among the rows leaves its combo unchosen.
    SelectColumnComboByKey(cmbGedung, text("f_gedung_id"));
    SelectColumnComboByKey(cmbJenis, text("f_jenisruang_id"));
    // Only the exact text "1" marks the room active; any other stored value unchecks the box.
    cekAktif->setChecked(text("f_statusaktif") == QLatin1String("1"));
}

StatementParams TfrmRuang1::params() const
{
    // A combo left unchosen refuses the save before anything is sent. In the department's
    // dialog the department combo holds the list's department and is not read from the room.
    StatementParams p = {{QStringLiteral("jurusan_id"), TextToInt(cmbJurusan->chosenText(0))},
                         {QStringLiteral("gedung_id"), TextToInt(cmbGedung->chosenText(0))},
                         {QStringLiteral("jenisruang_id"), TextToInt(cmbJenis->chosenText(0))},
                         {QStringLiteral("koderuang"), edtKodeRUANG->text()},
                         {QStringLiteral("kapasitaskuliah"), TextToIntDef0(edtKapasitasKuliah->text())},
                         {QStringLiteral("kapasitasuts"), TextToIntDef0(edtKapasitasUTS->text())},
                         {QStringLiteral("kapasitasuas"), TextToIntDef0(edtKapasitasUAS->text())},
                         {QStringLiteral("status"), cekAktif->isChecked() ? 1 : 0}};
    // Only an existing record gets :id, because the insert statement has no :id.
    if (!isNew())
        p.append({QStringLiteral("id"), TextToInt(recordId())});
    return p;
}

bool TfrmRuang1::insertRecord()
{
    // The return value of execOdbc is not read; the insert counts as done once it returns.
    execOdbc(QStringLiteral(
                 "insert into t_ruang (f_jurusan_id, f_gedung_id, f_jenisruang_id, f_koderuang, f_kapasitaskuliah,"
                 "f_kapasitasuts,f_kapasitasuas, f_statusaktif) values (:jurusan_id, :gedung_id, :jenisruang_id, "
                 ":koderuang, :kapasitaskuliah,:kapasitasuts,:kapasitasuas,:status)"),
             params());
    return true;
}

bool TfrmRuang1::updateRecord()
{
    // params has already added :id for this existing record, and updated receives the statement's
    // result.
    return updated(execOdbc(
        QStringLiteral("update t_ruang set f_jurusan_id = :jurusan_id, f_gedung_id = :gedung_id, f_jenisruang_id = "
                       ":jenisruang_id, f_koderuang = :koderuang, f_kapasitaskuliah = :kapasitaskuliah,f_kapasitasuts = "
                       ":kapasitasuts,f_kapasitasuas = :kapasitasuas ,  f_statusaktif = :status where f_ruang_id = :id"),
        params()));
}
