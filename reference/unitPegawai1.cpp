/*
 * Edits one staff record in t_pegawai, either new or loaded by its id. The constructor builds and
 * fills the widgets, lays them out in the dialog's form, and registers the required-field and
 * column checks. loadRecord copies one row into the widgets. insertRecord and updateRecord both go
 * through save, which reads every widget into named parameters and runs the statement it is given.
 * The widgets are the only state shared between loading and saving, so the two must agree on which
 * column feeds which widget.
 */
#include "reference/unitPegawai1.h"

#include "database/statements.h"
#include "platform/columnchecks.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "database/formatting.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "reference/unitPegawai.h" // DepartmentsOfStaffSql

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <tuple>

namespace {

// Creates a column combo with the given object name and fills it from the named code table. Each
// code field in the dialog uses one call, so all of them are filled the same way.
TColumnComboBox *pegawai1CodeCombo(QWidget *parent, const char *name, const char *table)
{
    auto *c = new TColumnComboBox(parent, QString::fromLatin1(name));
    FillCodeCombo(c, QString::fromLatin1(table), 20, 200);
    return c;
}

} // namespace

QDate TfrmPegawai1::noDate() { return QDate(1899, 12, 30); }

TfrmPegawai1::TfrmPegawai1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmPegawai1"));
    setWindowTitle(QStringLiteral("Edit Pegawai"));

    // Each widget must exist before the form rows and the checks below refer to it.
    edtNIP = makeEdit(this, "edtNIP", 20);
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    edtNoKTP = makeEdit(this, "edtNoKTP", 25);
    edtNama = makeEdit(this, "edtNama", 50);
    // The degree is an editable combo, so the operator can type a degree that is not in t_gelar.
    // The text is saved as typed.
    edtGelartertinggi = new QComboBox(this);
    edtGelartertinggi->setObjectName(QStringLiteral("edtGelartertinggi"));
    edtGelartertinggi->setEditable(true);
    edtTempLahir = makeEdit(this, "edtTempLahir", 20);
    edtTglLahir = new TDatePicker(this, QStringLiteral("edtTglLahir"));
    // The staff register's empty birth date is its own.
    edtTglLahir->setMinimumDate(noDate());
    edtTglLahir->setDate(QDate(2005, 5, 29));
    cmbKelamin = pegawai1CodeCombo(this, "cmbKelamin", "k_jeniskelamin");
    cmbPendidikanTertinggi = pegawai1CodeCombo(this, "cmbPendidikanTertinggi", "k_pendidikantertinggi");
    cmbJenisPegawai = pegawai1CodeCombo(this, "cmbJenisPegawai", "k_jenispegawai");
    cmbJabatanVevuzova = pegawai1CodeCombo(this, "cmbJabatanVevuzova", "k_jabatanakademik");
    cmbIkatanKerja = pegawai1CodeCombo(this, "cmbIkatanKerja", "k_ikatankerja");
    cmbStatusAktif = pegawai1CodeCombo(this, "cmbStatusAktif", "k_statusaktifdosen");
    edtThnSemMulai = makeEdit(this, "edtThnSemMulai", 5);
    // The validator accepts only digits while typing. An empty field still passes here; the checks
    // in the loop below bound its length.
    edtThnSemMulai->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtThnSemMulai));
    edtNIPPNS = makeEdit(this, "edtNIPPNS", 9);
    edtNIDN = makeEdit(this, "edtNIDN", 10);
    edtInsitusi = makeEdit(this, "edtInsitusi");
    // Read-only, so the institution code cannot be typed. loadRecord fills it, and save sends its
    // text unchanged.
    edtInsitusi->setReadOnly(true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral(".."));
    txtInstitusiInduk = new QLabel(this);
    txtInstitusiInduk->setObjectName(QStringLiteral("txtInstitusiInduk"));
    edtStatusAktaAjar = pegawai1CodeCombo(this, "edtStatusAktaAjar", "k_data");
    edtIjinMengajar = pegawai1CodeCombo(this, "edtIjinMengajar", "k_data");

    // Both combos are filled before any record is loaded, because loadRecord selects rows by key
    // and needs the rows to be present.
    FillColumnCombo5(cmbProgdi, DepartmentsOfStaffSql);
    FillComboFromSQL(edtGelartertinggi, QStringLiteral("select distinct f_kodegelar from t_gelar"));
    // Filling the combo makes its first row current. Clearing the index and text leaves a new
    // record's degree blank instead of silently taking the first degree from t_gelar.
    edtGelartertinggi->setCurrentIndex(-1);
    edtGelartertinggi->setEditText(QString());

    auto *f = form();
    f->addRow(QStringLiteral("N I P "), edtNIP);
    f->addRow(QStringLiteral("JURUSAN"), cmbProgdi);
    f->addRow(QStringLiteral("NO K T P "), edtNoKTP);
    f->addRow(QStringLiteral("NAMA LENGKAP"), edtNama);
    f->addRow(QStringLiteral("GELAR TERTINGGI"), edtGelartertinggi);
    auto *ttl = new QHBoxLayout;
    ttl->addWidget(edtTempLahir, 1);
    ttl->addWidget(edtTglLahir);
    f->addRow(QStringLiteral("TTL"), ttl);
    f->addRow(QStringLiteral("KELAMIN"), cmbKelamin);
    f->addRow(QStringLiteral("PENDIDIKAN TERTINGGI"), cmbPendidikanTertinggi);
    f->addRow(QStringLiteral("KELOMPOK"), cmbJenisPegawai);
    f->addRow(QStringLiteral("JABATAN VEVUZOVA"), cmbJabatanVevuzova);
    f->addRow(QStringLiteral("IKATAN KERJA"), cmbIkatanKerja);
    f->addRow(QStringLiteral("STATUS AKTIF"), cmbStatusAktif);
    auto *mulai = new QHBoxLayout;
    mulai->addWidget(edtThnSemMulai);
    mulai->addWidget(new QLabel(QStringLiteral("YYYYS  [tahun][semester] mis : 20021"), this), 1);
    f->addRow(QStringLiteral("THN SEM MULAI KERJA"), mulai);
    f->addRow(QStringLiteral("N I P PNS"), edtNIPPNS);
    auto *nidn = new QHBoxLayout;
    nidn->addWidget(edtNIDN);
    nidn->addWidget(new QLabel(QStringLiteral("hanya diisi jika Dosen"), this), 1);
    f->addRow(QStringLiteral("N I D N"), nidn);
    auto *pti = new QHBoxLayout;
    pti->addWidget(edtInsitusi);
    pti->addWidget(SpeedButton1);
    pti->addWidget(txtInstitusiInduk, 1);
    f->addRow(QStringLiteral("INSTITUSI INDUK"), pti);
    f->addRow(QStringLiteral("STATUS AKTA AJAR"), edtStatusAktaAjar);
    f->addRow(QStringLiteral("IJIN MENGAJAR"), edtIjinMengajar);

    // Only NIP and name must be filled; every other field may be left empty.
    requireFilled(edtNIP, QStringLiteral("NIP Masih Kosong"));
    requireFilled(edtNama, QStringLiteral("Nama Masih Kosong"));
    const QString table = QStringLiteral("t_pegawai");
    // Each entry pairs a widget with its t_pegawai column and the caption used in messages. The
    // loop gives each widget one column check, so adding a text field here is enough to have it
    // checked.
    const std::tuple<QWidget *, const char *, const char *> typed[] = {
        {edtNIP, "f_nip", "NIP"},
        {edtNoKTP, "f_nomorktp", "No KTP"},
        {edtNama, "f_namapegawai", "Nama Lengkap"},
        {edtGelartertinggi, "f_gelartertinggi", "Gelar Tertinggi"},
        {edtTempLahir, "f_tempatlahir", "Tempat Lahir"},
        {edtThnSemMulai, "f_semestermulai", "Thn Sem Mulai Kerja"},
        {edtNIPPNS, "f_nipnegeri", "NIP PNS"},
        {edtNIDN, "f_nidn", "NIDN"},
    };
    for (const auto &[field, column, caption] : typed) {
        // A year and semester of digits: a sign typed is refused, never dropped into another,
        // and refused as a sign before the column's length would call "-19961" too long.
        if (field == edtThnSemMulai)
            requireCount(edtThnSemMulai, {.maxDigits = 5}, QString::fromLatin1(caption));
        checkColumn(field, table, QString::fromLatin1(column), QString::fromLatin1(caption));
    }

    // The lambda captures nothing from the dialog; it only opens the PTI lookup with argument 1.
    onSignal(SpeedButton1, &QToolButton::clicked, this, [] { OpenLookupDialog(LookupDialog::PTI, 1); });
}

void TfrmPegawai1::loadRecord()
{
    // Reads the single row whose f_pegawai_id matches the record id. If no row is found, the
    // widgets keep their constructor defaults.
    const Dataset r = readOdbcRow(QStringLiteral("select * from t_pegawai where f_pegawai_id = :id"),
                                  {{QStringLiteral("id"), recordId().toInt()}});
    if (r.IsEmpty())
        return;
    // Fetches a column of the row as a string. Every text and code field below reads through it.
    auto text = [&r](const char *field) { return r.FieldByName(QString::fromLatin1(field)).asString(); };
    edtNIP->setText(text("f_nip"));
    // A stored code missing from a combo's rows leaves that combo unchosen; the save
    // then refuses until the operator picks one.
    SelectColumnComboByKey(cmbProgdi, text("f_jurusan_id"));
    edtNoKTP->setText(text("f_nomorktp"));
    edtNama->setText(text("f_namapegawai"));
    // setEditText shows a stored degree even when it is not among the combo's rows.
    edtGelartertinggi->setEditText(text("f_gelartertinggi"));
    edtTempLahir->setText(text("f_tempatlahir"));
    // A null or unreadable birth date gives an invalid QDate. It is replaced by noDate so the
    // picker shows its lowest date instead of rejecting the value.
    const QDate born = r.FieldByName(QStringLiteral("f_tgllahir")).asDate();
    edtTglLahir->setDate(born.isValid() ? born : noDate());
    SelectColumnComboByKey(cmbKelamin, text("f_jeniskelamin"));
    SelectColumnComboByKey(cmbPendidikanTertinggi, text("f_pendidikantertinggi"));
    SelectColumnComboByKey(cmbJenisPegawai, text("f_jenispegawai"));
    SelectColumnComboByKey(cmbJabatanVevuzova, text("f_jabatanakademik"));
    SelectColumnComboByKey(cmbIkatanKerja, text("f_statusikatankerja"));
    SelectColumnComboByKey(cmbStatusAktif, text("f_statusaktivitas"));
    edtThnSemMulai->setText(text("f_semestermulai"));
    edtNIPPNS->setText(text("f_nipnegeri"));
    edtNIDN->setText(text("f_nidn"));
    edtInsitusi->setText(text("f_kodeptiinduk"));
    SelectColumnComboByKey(edtStatusAktaAjar, text("f_statusaktamengajar"));
    SelectColumnComboByKey(edtIjinMengajar, text("f_statussuratijinajarasal"));
}

// Collects every widget's value under the parameter names both statements use, runs the given
// statement natively, and returns execNative's result.
int TfrmPegawai1::save(const QString &sql)
{
    // Every code is read before anything is sent: an unchosen one stops the save here.
    StatementParams p = {{QStringLiteral("jurusan_id"), cmbProgdi->chosenText(0)},
                         {QStringLiteral("nomorktp"), edtNoKTP->text()},
                         {QStringLiteral("nip"), edtNIP->text()},
                         {QStringLiteral("namapegawai"), edtNama->text()},
                         {QStringLiteral("gelartertinggi"), edtGelartertinggi->currentText()},
                         {QStringLiteral("tempatlahir"), edtTempLahir->text()},
                         {QStringLiteral("tgllahir"), sqlDate(edtTglLahir->date())},
                         {QStringLiteral("jeniskelamin"), cmbKelamin->chosenText(0)},
                         {QStringLiteral("jabatanakademik"), cmbJabatanVevuzova->chosenText(0)},
                         {QStringLiteral("pendidikantertinggi"), cmbPendidikanTertinggi->chosenText(0)},
                         {QStringLiteral("statusikatankerja"), cmbIkatanKerja->chosenText(0)},
                         {QStringLiteral("statusaktivitas"), cmbStatusAktif->chosenText(0)},
                         {QStringLiteral("semestermulai"), edtThnSemMulai->text()},
                         {QStringLiteral("statusaktamengajar"), edtStatusAktaAjar->chosenText(0)},
                         {QStringLiteral("statussuratijinajarasal"), edtIjinMengajar->chosenText(0)},
                         {QStringLiteral("nipnegeri"), edtNIPPNS->text()},
                         {QStringLiteral("kodeptiinduk"), edtInsitusi->text()},
                         {QStringLiteral("jenispegawai"), cmbJenisPegawai->chosenText(0)},
                         {QStringLiteral("nidn"), edtNIDN->text()}};
    // Only an existing record gets :id. The insert statement has no :id, so binding it for a new
    // record would give a name the statement does not use.
    if (!isNew())
        p.append({QStringLiteral("id"), recordId().toInt()});
    return execNative(sql, p);
}

// Builds the new row through save. The department's code is sent as text, and cint in the
// statement converts it to the integer column.
bool TfrmPegawai1::insertRecord()
{
    save(QStringLiteral(
        "insert into t_pegawai (  f_jurusan_id ,  f_nomorktp ,  f_nip ,  f_namapegawai ,  f_gelartertinggi ,  "
        "f_tempatlahir ,  f_tgllahir ,  f_jeniskelamin ,  f_jabatanakademik  ,  f_pendidikantertinggi  ,  "
        "f_statusikatankerja ,  f_statusaktivitas ,  f_semestermulai    ,  f_statusaktamengajar  ,  "
        "f_statussuratijinajarasal  ,  f_nipnegeri ,  f_kodeptiinduk,    f_jenispegawai,    f_nidn   )values (  "
        "cint(:jurusan_id) , :nomorktp, :nip, :namapegawai , :gelartertinggi, :tempatlahir, "
        ":tgllahir, :jeniskelamin, :jabatanakademik, :pendidikantertinggi, "
        ":statusikatankerja, :statusaktivitas, :semestermulai, :statusaktamengajar, :statussuratijinajarasal, "
        ":nipnegeri, :kodeptiinduk, :jenispegawai ,   :nidn   ) "));
    // save's result is not read here; the insert counts as done once save returns.
    return true;
}

bool TfrmPegawai1::updateRecord()
{
    // save binds :id here because an edited record is not new. Its result goes to updated, which
    // decides the outcome of the edit.
    return updated(save(QStringLiteral(
        "update t_pegawai set   f_jurusan_id=cint(:jurusan_id),  f_nomorktp=:nomorktp,  f_nip=:nip,  "
        "f_namapegawai=:namapegawai,  f_gelartertinggi=:gelartertinggi,  f_tempatlahir=:tempatlahir,  "
        "f_tgllahir= :tgllahir,  f_jeniskelamin=:jeniskelamin,  "
        "f_jabatanakademik=:jabatanakademik,  f_pendidikantertinggi=:pendidikantertinggi,  "
        "f_statusikatankerja=:statusikatankerja,  f_statusaktivitas=:statusaktivitas,  "
        "f_semestermulai=:semestermulai,  f_statusaktamengajar=:statusaktamengajar,  "
        "f_statussuratijinajarasal=:statussuratijinajarasal,  f_nipnegeri=:nipnegeri,  "
        "f_kodeptiinduk=:kodeptiinduk,   f_jenispegawai=:jenispegawai,   f_nidn=:nidn  where f_pegawai_id = :id")));
}
