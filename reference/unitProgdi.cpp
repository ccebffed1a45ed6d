/*
 * Lists the study programmes of the department chosen in a filter combo and opens each programme
 * in TfrmProgdi1 to add or edit it. Choosing a department reloads the list. OpenRecord hands the
 * current department id to the dialog, which keeps it in jurusanId_ and writes it into every
 * insert and update. The dialog reads one t_progdi row into its widgets; params turns the widgets
 * back into named values, and insert and update share them.
 */
#include "reference/unitProgdi.h"

#include "platform/handlers.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/lookupfields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Ten grid columns. Columns 0 and 1 hold "No" and "ID", and LoadList's field map fills columns 2
// to 9.
const QStringList ProgdiHeaders = {QStringLiteral("No"),           QStringLiteral("ID"),
                             QStringLiteral("Kode Program Studi"), QStringLiteral("Nama Program Studi"),
                             QStringLiteral("Nama Jurusan"), QStringLiteral("Kurikulum"),
                             QStringLiteral("Bidang Studi"), QStringLiteral("Kode PMB"),
                             QStringLiteral("Beban Studi"),  QStringLiteral("Kode Dikti")};

} // namespace

TfrmProgdi::TfrmProgdi(QWidget *parent)
    : TListWindow(parent, "frmProgdi", QStringLiteral("Setup Program Studi"), ProgdiHeaders,
                  QStringLiteral("Setup Program Studi"), ListHint, &Image1)
{
    // The department combo's query puts f_jurusan_id in column 0, which is where jurusanId reads
    // it from.
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    filterRow()->addWidget(new QLabel(QStringLiteral("Jurusan"), this));
    filterRow()->addWidget(cmbJurusan);
    filterRow()->addStretch();
    // Columns 3 and 4 hold the programme name and the department name, which are left aligned.
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    // Each choice of department reloads the grid for that department.
    onSignal(cmbJurusan, &TColumnComboBox::chosen, this, [this] { LoadList(); });

    // The combo is filled before the first LoadList, because LoadList reads the chosen department
    // from it.
    guarded([this] {
        FillColumnCombo5(cmbJurusan, QStringLiteral("select f_jurusan_id, f_kodejurusan, f_namajurusan , "
                                                    "fn_waktukuliah(f_waktukuliah_id) , "
                                                    "fn_lokasikampus(f_lokasikampus_id)   from t_jurusan  order by "
                                                    "f_kodejurusan"));
        LoadList();
    });
}

// Returns the id in column 0 of the selected department row, or an empty string when no row is
// selected.
QString TfrmProgdi::jurusanId() const
{
    return cmbJurusan->selectedText(0);
}

void TfrmProgdi::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_progdi_id");
    // The computed fn_namajurusan and fn_kelompokstudi columns from the query fill grid columns 4
    // and 6 with names rather than ids.
    fill.fields = {{QStringLiteral("f_kodeprogdi"), 2},    {QStringLiteral("f_namaprogdi"), 3},
                   {QStringLiteral("fn_namajurusan"), 4},  {QStringLiteral("f_kurikulum"), 5},
                   {QStringLiteral("fn_kelompokstudi"), 6}, {QStringLiteral("f_kodepmb"), 7},
                   {QStringLiteral("f_bebansks"), 8},      {QStringLiteral("f_kodedikti"), 9}};
    const QString jurusan = jurusanId();
    fillList(QStringLiteral("select *, fn_namajurusan(f_jurusan_id), fn_kelompokstudi(f_kelompokstudi) from t_progdi  "
                            "where f_jurusan_id = :jurusan_id order by f_kelompokstudi, f_jurusan_id, f_kodeprogdi"),
             {{QStringLiteral("jurusan_id"), jurusan.isEmpty() ? QVariant() : QVariant(TextToInt(jurusan))}}, fill);
}

void TfrmProgdi::OpenRecord(const RecordKey &key)
{
    // A programme takes the department of the list: without one there is nothing to add to.
    if (jurusanId().isEmpty())
        return;
    // The dialog receives the department id at the moment it opens, so changing the filter later
    // does not move a programme already being edited.
    openRecord(new TfrmProgdi1(key, jurusanId(), this));
}

void TfrmProgdi::DeleteRecord(const QString &id)
{
    // Deletes by the grid's id text, converted with TextToInt.
    execOdbc(QStringLiteral("delete from t_progdi where f_progdi_id = :kode"), {{QStringLiteral("kode"), TextToInt(id)}});
}

// Builds the programme form, registers the checks, and then fills the curriculum and study-group
// combos.
TfrmProgdi1::TfrmProgdi1(const RecordKey &key, const QString &jurusanId, QWidget *parent)
    : TRecordDialog(key, parent), jurusanId_(jurusanId)
{
    setObjectName(QStringLiteral("frmProgdi1"));
    setWindowTitle(QStringLiteral("Edit"));
    QFormLayout *f = form();
    edtKode = addEdit(f, this, "edtKode", QStringLiteral("Kode Progdi "), 2, true);
    edtNama = addEdit(f, this, "edtNama", QStringLiteral("Nama Program Studi "), 30);
    edtNamaProgdiIjazah = addEdit(f, this, "edtNamaProgdiIjazah", QStringLiteral("Nama Program Studi Ijazah"), 200);
    edtNama_eng = addEdit(f, this, "edtNama_eng", QStringLiteral("in english"), 30);
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    f->addRow(QStringLiteral("Kurikulum"), cmbKurikulum);
    cmbBidangStudi = new TColumnComboBox(this, QStringLiteral("cmbBidangStudi"));
    f->addRow(QStringLiteral("Bidang Studi"), cmbBidangStudi);

    auto *pmb = new QGroupBox(QStringLiteral("Program Studi PMB  "), this);
    pmb->setObjectName(QStringLiteral("GroupBox1"));
    auto *pmbForm = new QFormLayout(pmb);
    // The admission code sits in its own group box, with a note under it.
    edtKodePMB = addEdit(pmbForm, pmb, "edtKodePMB", QStringLiteral("KODE PMB"), 2, true);
    pmbForm->addRow(new QLabel(QStringLiteral("*wajib diisi untuk konsentrasi dasar dan terkait dengan pmb"), pmb));
    f->addRow(pmb);

    edtBebansks = new QSpinBox(this);
    edtBebansks->setObjectName(QStringLiteral("edtBebansks"));
    // The study load is limited to 0–200. QSpinBox clamps values outside that range to its ends.
    edtBebansks->setRange(0, 200);
    f->addRow(QStringLiteral("Beban SKS"), edtBebansks);

    // addDiktiField builds the national-code edit, its button and its label in one call; the
    // dialog keeps all three.
    const DiktiField dikti = addDiktiField(f, this, 2);
    edtKodeDikti = dikti.edtKodeDikti;
    SpeedButton1 = dikti.SpeedButton1;
    txtKodeDikti = dikti.txtKodeDikti;
    edtKodeKonsentrasi = addEdit(f, this, "edtKodeKonsentrasi", QStringLiteral("Kode Konsentrasi (Digit 7 NIM) "), 1, true);

    // Only the programme code and name must be filled. The other fields get column checks only.
    requireFilled(edtKode, QStringLiteral("Kode Peminatan Masih Kosong"));
    requireFilled(edtNama, QStringLiteral("Nama Peminatan Masih Kosong"));
    const QString table = QStringLiteral("t_progdi");
    checkColumn(edtKode, table, QStringLiteral("f_kodeprogdi"));
    checkColumn(edtNama, table, QStringLiteral("f_namaprogdi"));
    checkColumn(edtNamaProgdiIjazah, table, QStringLiteral("f_namaprogdi_ijazah"));
    checkColumn(edtNama_eng, table, QStringLiteral("f_namaprogdi_eng"));
    checkColumn(edtKodePMB, table, QStringLiteral("f_kodepmb"));
    checkColumn(edtKodeDikti, table, QStringLiteral("f_kodedikti"), QStringLiteral("Kode Dikti"));
    checkColumn(edtKodeKonsentrasi, table, QStringLiteral("f_kodekonsentrasi"), QStringLiteral("Kode Konsentrasi"));

    FillComboFromSQL(cmbKurikulum, QStringLiteral("select f_kurikulum from t_kurikulum order by f_kurikulum"));
    FillCodeCombo(cmbBidangStudi, "t_kelompokstudi");
}

void TfrmProgdi1::loadRecord()
{
    // Reads the row whose f_progdi_id matches the record id. If no row is found, the widgets keep
    // their constructor defaults.
    const Dataset rs = readOdbcRow(QStringLiteral("select * from t_progdi where f_progdi_id = :kode"),
                                   {{QStringLiteral("kode"), TextToInt(recordId())}});
    if (rs.IsEmpty())
        return;
    auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
    edtKode->setText(text("f_kodeprogdi"));
    edtNama->setText(text("f_namaprogdi"));
    edtNamaProgdiIjazah->setText(text("f_namaprogdi_ijazah"));
    edtNama_eng->setText(text("f_namaprogdi_eng"));
    edtKodePMB->setText(text("f_kodepmb"));
    edtKodeKonsentrasi->setText(text("f_kodekonsentrasi"));
    // The stored load goes in as an integer. The spin box clamps it to 0–200, so a stored 250
    // shows as 200 and is saved back as 200.
    edtBebansks->setValue(TextToIntDef0(text("f_bebansks")));
    // A curriculum that is gone leaves nothing chosen.
    cmbKurikulum->setCurrentIndex(cmbKurikulum->findText(text("f_kurikulum"), Qt::MatchExactly));
    // A study group that is not among the combo's rows leaves the combo unselected. params then
    // stores NULL for it.
    SelectColumnComboByKey(cmbBidangStudi, text("f_kelompokstudi"));
    const QString dikti = text("f_kodedikti");
    edtKodeDikti->setText(dikti);
}

// Builds the named values shared by insert and update. updateRecord adds :id itself.
StatementParams TfrmProgdi1::params() const
{
    const QString group = cmbBidangStudi->selectedText(0);
    return {{QStringLiteral("kodeprogdi"), edtKode->text()},
            {QStringLiteral("namaprogdi"), edtNama->text()},
            {QStringLiteral("namaprogdi_ijazah"), edtNamaProgdiIjazah->text()},
            {QStringLiteral("namaprogdi_eng"), edtNama_eng->text()},
            {QStringLiteral("kurikulum"), cmbKurikulum->currentText()},
            {QStringLiteral("kelompokstudi"), group.isEmpty() ? QVariant() : QVariant(group)},
            {QStringLiteral("jurusan_id"), TextToInt(jurusanId_)},
            {QStringLiteral("kodepmb"), edtKodePMB->text()},
            {QStringLiteral("kodedikti"), edtKodeDikti->text()},
            {QStringLiteral("bebansks"), edtBebansks->value()},
            {QStringLiteral("kodekonsentrasi"), edtKodeKonsentrasi->text()}};
}

// Adds the programme under the list's department; the return value of execOdbc is not read.
bool TfrmProgdi1::insertRecord()
{
    execOdbc(QStringLiteral("insert into t_progdi (  f_kodeprogdi,  f_namaprogdi,  f_namaprogdi_ijazah,  f_namaprogdi_eng,  "
                            "f_kurikulum,  f_kelompokstudi,  f_jurusan_id,  f_kodepmb,   f_kodedikti,  f_bebansks,   "
                            "f_kodekonsentrasi  ) VALUES (  :kodeprogdi,  :namaprogdi,  :namaprogdi_ijazah,  "
                            ":namaprogdi_eng,  :kurikulum,  :kelompokstudi,  :jurusan_id ,   :kodepmb,   :kodedikti,  "
                            ":bebansks,   :kodekonsentrasi  ) "),
             params());
    return true;
}

bool TfrmProgdi1::updateRecord()
{
    auto p = params();
    // :id is added only here, because the insert statement has no :id.
    p.append({QStringLiteral("id"), TextToInt(recordId())});
    return updated(execOdbc(QStringLiteral("update t_progdi set   f_kodeprogdi=:kodeprogdi,  f_namaprogdi=:namaprogdi,  "
                            "f_namaprogdi_ijazah =:namaprogdi_ijazah ,   f_namaprogdi_eng=:namaprogdi_eng,  "
                            "f_kurikulum=:kurikulum,  f_kelompokstudi = :kelompokstudi ,   f_jurusan_id=:jurusan_id,   "
                            "f_kodepmb =:kodepmb,    f_kodedikti = :kodedikti,   f_bebansks = :bebansks,   "
                            "f_kodekonsentrasi = :kodekonsentrasi   WHERE   f_progdi_id=:id"),
                            p));
}
