/*
 * Keeps the departments of t_jurusan. TfrmJurusan lists them by code, with level, class time and
 * campus turned into names inside the select, and it opens a TfrmJurusan1 for one department or
 * deletes one by id. The dialog fills its combos from the faculty, level, class-time and campus
 * tables. loadRecord fills the fields from the department row, and then loadGroup lists every
 * department with a tick for those grouped with it. An update writes the row and then the group
 * changes inside one NativeTransaction; an insert writes the row alone.
 */
#include "reference/unitJurusan.h"

#include "database/errors.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/lookupfields.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order fixes the indexes used below: No is 0 and ID is 1, so the code fills column 2, the
// name column 3 and the campus column 6.
const QStringList JurusanHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Kode Jurusan"),
                             QStringLiteral("Nama Jurusan"), QStringLiteral("Jenjang"), QStringLiteral("Waktu Kuliah"),
                             QStringLiteral("Lokasi Kampus")};
// In the group grid, column 1 holds a department's id, column 2 its tick and column 3 its joined
// label; these are the indexes that loadGroup and saveGroup use.
const QStringList GroupHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Pilih"),
                                  QStringLiteral("Nama Jurusan")};

// Creates a column combo owned by the dialog and adds it to the form under its label, still empty;
// the constructor fills it once every row is laid out.
TColumnComboBox *combo(QFormLayout *form, QWidget *owner, const char *name, const QString &label)
{
    auto *c = new TColumnComboBox(owner, QString::fromLatin1(name));
    form->addRow(label, c);
    return c;
}

} // namespace

TfrmJurusan::TfrmJurusan(QWidget *parent)
    : TListWindow(parent, "frmJurusan", QStringLiteral("Setup Jurusan"), JurusanHeaders, QStringLiteral("Setup Jurusan"),
                  ListHint, &Image1)
{
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    LoadList();
}

void TfrmJurusan::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_jurusan_id");
    fill.fields = {{QStringLiteral("f_kodejurusan"), 2},
                   {QStringLiteral("f_namajurusan"), 3},
                   {QStringLiteral("fn_namajenjang"), 4},
                   {QStringLiteral("fn_waktukuliah"), 5},
                   {QStringLiteral("fn_lokasikampus"), 6}};
    // The fn_ functions turn the stored ids into names, and the fill takes their results by the
    // function names into columns 4 to 6.
    fillOdbc(Grid, headers(),
             QStringLiteral("select *,fn_lokasikampus (f_lokasikampus_id), fn_namajenjang(f_jenjangstudi), "
                            "fn_waktukuliah(f_waktukuliah_id) from t_jurusan  order by f_kodejurusan"),
             {}, fill);
}

void TfrmJurusan::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmJurusan1(key, this));
}

void TfrmJurusan::DeleteRecord(const QString &id)
{
    // The id text from the list is bound as an integer through TextToInt.
    execOdbc(QStringLiteral("delete from t_jurusan where f_jurusan_id = :kode"), {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmJurusan1::TfrmJurusan1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmJurusan1"));
    setWindowTitle(QStringLiteral("Edit"));
    QFormLayout *f = form();
    cmbFakultas = combo(f, this, "cmbFakultas", QStringLiteral("Fakultas"));
    edtKode = addEdit(f, this, "edtKode", QStringLiteral("Kode Jurusan "), 10);
    edtNama = addEdit(f, this, "edtNama", QStringLiteral("Nama Jurusan"), 40);
    edtNamaJurusanIjazah = addEdit(f, this, "edtNamaJurusanIjazah", QStringLiteral("Nama Jurusan Ijazah"), 200);
    edtNama_eng = addEdit(f, this, "edtNama_eng", QStringLiteral("in english"), 40);
    edtEmail = addEdit(f, this, "edtEmail", QStringLiteral("Email "), 40);
    // The founding date may be left empty; a new department starts at today, while an existing one
    // shows the stored date once loadRecord runs.
    edtTglAwal = makeOptionalDateEdit(this, "edtTglAwal");
    if (isNew())
        edtTglAwal->setDate(QDate::currentDate());
    f->addRow(QStringLiteral("Tgl Awal Berdiri"), edtTglAwal);
    edtStatusAktif = new QCheckBox(QStringLiteral("Aktif Operasional"), this);
    edtStatusAktif->setObjectName(QStringLiteral("edtStatusAktif"));
    f->addRow(QString(), edtStatusAktif);
    // Each staff edit shows a name, while its control hint holds the staff id that loadRecord sets
    // and params sends.
    edtKajur = addStaffField(f, this, "edtKajur", "btnDirektur", QStringLiteral("Ketua Jurusan "), 6, &btnDirektur);
    edtSekjur = addStaffField(f, this, "edtSekjur", "btnPudir1", QStringLiteral("Sekretaris Jurusan "), 7, &btnPudir1);
    cmbJenjangstudi = combo(f, this, "cmbJenjangstudi", QStringLiteral("Jenjang Studi"));
    cmbWaktuKuliah = combo(f, this, "cmbWaktuKuliah", QStringLiteral("Waktu Kuliah"));
    cmbLokasiKampus = combo(f, this, "cmbLokasiKampus", QStringLiteral("Lokasi Kampus"));

    // addDiktiField builds the Dikti code edit with its button and its label as one unit, and the
    // three are kept as members.
    const DiktiField dikti = addDiktiField(f, this, 1);
    edtKodeDikti = dikti.edtKodeDikti;
    SpeedButton1 = dikti.SpeedButton1;
    txtKodeDikti = dikti.txtKodeDikti;
    edtKodeIjazah = addEdit(f, this, "edtKodeIjazah", QStringLiteral("Kode Ijazah "), 10, true);

    GroupBox1 = new QGroupBox(QStringLiteral("KELOMPOK NOMOR  IJAZAH"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *groupLayout = new QVBoxLayout(GroupBox1);
    GridIjazah = new TStringGrid(GroupBox1, QStringLiteral("GridIjazah"));
    // Only the tick column can be edited; the ticks left there are what saveGroup sends.
    GridIjazah->setColEditable(2, true);
    GridIjazah->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    GridIjazah->setMinimumHeight(180);
    GridIjazah->setMinimumWidth(480);
    GridIjazah->ResetGrid(GroupHeaders);
    groupLayout->addWidget(GridIjazah);
    f->addRow(GroupBox1);
    // A new department has no id to group by, so the box shows only when editing, and insertRecord
    // sends no group changes.
    GroupBox1->setVisible(!isNew());

    // Each combo's column 0 holds the value that params reads with chosenText(0) and that
    // loadRecord selects by.
    FillColumnCombo(cmbFakultas,
                    QStringLiteral("select f_fakultas_id, f_namafakultas from t_fakultas order by f_urutanfakultas"));
    FillCodeCombo(cmbJenjangstudi, "k_jenjangstudi");
    FillColumnCombo(cmbWaktuKuliah,
                    QStringLiteral("select f_waktukuliah_id, f_nama from t_waktukuliah order by f_waktukuliah_id"));
    FillColumnCombo(cmbLokasiKampus,
                    QStringLiteral("select f_lokasikampus_id, f_nama from t_lokasikampus order by f_lokasikampus_id"));

    const QString table = QStringLiteral("t_jurusan");
    checkColumn(edtKode, table, QStringLiteral("f_kodejurusan"));
    checkColumn(edtNama, table, QStringLiteral("f_namajurusan"));
    checkColumn(edtNamaJurusanIjazah, table, QStringLiteral("f_namajurusan_ijazah"));
    checkColumn(edtNama_eng, table, QStringLiteral("f_namajurusan_eng"));
    checkColumn(edtEmail, table, QStringLiteral("f_email"));
    checkColumn(edtKodeDikti, table, QStringLiteral("f_kodedikti"), QStringLiteral("Kode Dikti"));
    checkColumn(edtKodeIjazah, table, QStringLiteral("f_kodeijazah"));
}

void TfrmJurusan1::loadRecord()
{
    const Dataset rs = readOdbcRow(QStringLiteral("select * from t_jurusan where f_jurusan_id = :kode"),
                                   {{QStringLiteral("kode"), TextToInt(recordId())}});
    // A missing row leaves every field as built, yet the group grid is still loaded below.
    if (!rs.IsEmpty()) {
        auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
        edtKode->setText(text("f_kodejurusan"));
        edtNama->setText(text("f_namajurusan"));
        edtNamaJurusanIjazah->setText(text("f_namajurusan_ijazah"));
        edtNama_eng->setText(text("f_namajurusan_eng"));
        edtEmail->setText(text("f_email"));
        edtKodeIjazah->setText(text("f_kodeijazah"));
        SelectColumnComboByKey(cmbFakultas, text("f_fakultas_id"));
        SelectColumnComboByKey(cmbJenjangstudi, text("f_jenjangstudi"));
        SelectColumnComboByKey(cmbWaktuKuliah, text("f_waktukuliah_id"));
        SelectColumnComboByKey(cmbLokasiKampus, text("f_lokasikampus_id"));
        // An unknown founding date (empty, or the placeholder date of 1899) shows empty and
        // is stored back as it was unless the operator picks one.
        storedFounding_ = rs.FieldByName(QStringLiteral("f_tglawalberdiri")).asDate();
        setOptionalDate(edtTglAwal, DateToTextOrBlank(storedFounding_).isEmpty() ? QDate() : storedFounding_);
        // IsY reads the stored flag, and params writes it back through BoolToYT.
        edtStatusAktif->setChecked(IsY(text("f_statusaktif")));
        const QString kajur = text("f_kajur"), sekjur = text("f_sekjur"), dikti = text("f_kodedikti");
        // The id stays in the hint and only the looked-up name is shown, so the shown name is
        // never what goes back to the database.
        setControlHint(edtKajur, kajur);
        edtKajur->setText(staffName(kajur));
        setControlHint(edtSekjur, sekjur);
        edtSekjur->setText(staffName(sekjur));
        edtKodeDikti->setText(dikti);
    }
    loadGroup();
}

void TfrmJurusan1::loadGroup()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_jurusan_id");
    // The label in column 3 joins code, name, campus and class time with " - ". The tick in column
    // 2 comes from fn_kelompokijazah, asked about this department and each listed one.
    fill.fields = {{QStringLiteral("jurusan"), 3}};
    fill.checkColumn = 2;
    fill.checkField = QStringLiteral("fn_kelompokijazah");
    // The current id is bound as text for cint(:jurusan_id). Every department is listed, this one
    // included, ordered by name and then class time.
    fillOdbc(GridIjazah, GroupHeaders,
             QStringLiteral("select f_jurusan_id,fn_kelompokijazah(cint(:jurusan_id), f_jurusan_id),  (f_kodejurusan || ' - ' "
                            "|| f_namajurusan || ' - ' || fn_lokasikampus (f_lokasikampus_id) || ' - ' || "
                            "fn_waktukuliah(f_waktukuliah_id)) as jurusan from t_jurusan order by "
                            "f_namajurusan,f_waktukuliah_id"),
             {{QStringLiteral("jurusan_id"), recordId()}}, fill);
}

StatementParams TfrmJurusan1::params() const
{
    // An unchosen code refuses the save before anything is sent; the faculty id is sent
    // whole, never narrowed.
    const QDate founded = optionalDate(edtTglAwal);
    // A picked founding date is sent when there is one, otherwise storedFounding_, which is a null
    // QDate until loadRecord sets it. kajur and sekjur come from the hints, not from the shown
    // names.
    return {{QStringLiteral("fakultas_id"), TextToInt(cmbFakultas->chosenText(0))},
            {QStringLiteral("kodejurusan"), edtKode->text()},
            {QStringLiteral("namajurusan"), edtNama->text()},
            {QStringLiteral("namajurusan_ijazah"), edtNamaJurusanIjazah->text()},
            {QStringLiteral("namajurusan_eng"), edtNama_eng->text()},
            {QStringLiteral("statusaktif"), QString(BoolToYT(edtStatusAktif->isChecked()))},
            {QStringLiteral("email"), edtEmail->text()},
            {QStringLiteral("tglawalberdiri"), sqlDate(founded.isValid() ? founded : storedFounding_)},
            {QStringLiteral("kajur"), TextToIntDef0(controlHint(edtKajur))},
            {QStringLiteral("sekjur"), TextToIntDef0(controlHint(edtSekjur))},
            {QStringLiteral("jenjangstudi"), cmbJenjangstudi->chosenText(0)},
            {QStringLiteral("lokasikampus_id"), cmbLokasiKampus->chosenText(0)},
            {QStringLiteral("kodedikti"), edtKodeDikti->text()},
            {QStringLiteral("kodeijazah"), edtKodeIjazah->text()},
            {QStringLiteral("waktukuliah_id"), cmbWaktuKuliah->chosenText(0)}};
}

bool TfrmJurusan1::insertRecord()
{
    // Writes every column of params, without an id; no group changes follow, as a new department
    // has no id yet.
    execNative(QStringLiteral("insert into t_jurusan (  f_fakultas_id,  f_kodejurusan,  f_namajurusan,  "
                            "f_namajurusan_ijazah,  f_namajurusan_eng,  f_statusaktif,  f_email,  f_tglawalberdiri,  "
                            "f_kajur,  f_sekjur,  f_jenjangstudi,  f_lokasikampus_id,  f_kodedikti,  f_kodeijazah,  "
                            "f_waktukuliah_id )  VALUES (  :fakultas_id,  :kodejurusan,  :namajurusan,  "
                            ":namajurusan_ijazah,  :namajurusan_eng,  :statusaktif,  :email,  "
                            ":tglawalberdiri,  :kajur,  :sekjur,  :jenjangstudi,  "
                            ":lokasikampus_id,  :kodedikti,  :kodeijazah,  :waktukuliah_id  ) "),
             params());
    return true;
}

bool TfrmJurusan1::updateRecord()
{
    // The id is added only here, as the insert statement has no :id.
    const int id = TextToInt(recordId());
    auto p = params();
    p.append({QStringLiteral("id"), id});
    // One transaction for the department and its group: a refused group statement must
    // not leave the department changed and the group half written.
    NativeTransaction tx;
    // A false from updated returns before saveGroup runs and before commit.
    if (!updated(execNative(QStringLiteral("update t_jurusan set   f_fakultas_id=  :fakultas_id,   f_kodejurusan=  :kodejurusan,   "
                              "f_namajurusan =  :namajurusan ,   f_namajurusan_ijazah =  :namajurusan_ijazah ,   "
                              "f_namajurusan_eng =  :namajurusan_eng ,   f_statusaktif=  :statusaktif,   f_email=  "
                              ":email,   f_tglawalberdiri=  :tglawalberdiri,   f_kajur=  :kajur,   "
                              "f_sekjur=  :sekjur,   f_jenjangstudi = :jenjangstudi ,   f_lokasikampus_id = "
                              ":lokasikampus_id,   f_kodedikti = :kodedikti,  f_kodeijazah = :kodeijazah,   "
                              "f_waktukuliah_id = :waktukuliah_id  where   f_jurusan_id =  :id "),
                             p)))
        return false;
    // saveGroup throws TarveloError on a refusal, so commit is not reached.
    saveGroup(id);
    tx.commit();
    return true;
}

void TfrmJurusan1::saveGroup(int id)
{
    // Every join is sent before any separation, and the department's own row not at all
    // (a join founds the group when needed): the group then comes out the same whatever
    // the grid's order, and the department is never left alone in a group of one.
    for (const bool join : {true, false}) {
        // The outer loop's first pass sends the ticked rows as joins (aksi 1), and its second pass
        // sends the unticked rows as separations (aksi 0). For example, with row 4 cleared and row
        // 9 ticked, the join for row 9 is sent first. The inner loop starts at row 1.
        for (int row = 1; row < GridIjazah->RowCount(); ++row) {
            const QString other = GridIjazah->Cells(1, row);
            // A row is passed over when it has no id, is the department itself, or has a tick that
            // does not fit this pass. Any other unticked row is sent as a separation, whether it
            // was grouped before or not.
            if (other.isEmpty() || TextToInt(other) == id || GridIjazah->GetCheckBoxState(2, row) != join)
                continue;
            // fn_proseskelompokijazah answers with text: a blank answer means done, and anything
            // else is passed to the thrown TarveloError.
            const QString refusal = nativeValue(
                QStringLiteral("select fn_proseskelompokijazah(cint(:jurusan_id), cint(:jurusan_kelompok), cint2(:aksi))"),
                {{QStringLiteral("jurusan_id"), id},
                 {QStringLiteral("jurusan_kelompok"), other},
                 {QStringLiteral("aksi"), join ? 1 : 0}});
            if (!refusal.trimmed().isEmpty())
                throw TarveloError(refusal);
        }
    }
}
