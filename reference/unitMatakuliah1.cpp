/*
 * Edits or creates one course record in a form dialog. The department, programme and curriculum
 * arrive from the list and are shown in a disabled filter bar whose combos are kept as members.
 * loadRecord fills every control from the stored row, and params gathers the controls into named
 * statement values that both insertRecord and updateRecord send. A new course takes its department
 * and programme from the values passed in, while an edit is addressed by its record id. Credits,
 * semesters and codes are picked from spin boxes and combos, and the lecturer is chosen through a
 * staff lookup.
 */
#include "reference/unitMatakuliah1.h"

#include "database/errors.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "selectors/codetables.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Spin box limited to 0..max, so values outside that range cannot be entered and saved credits are
// never negative.
QSpinBox *matakuliahCounter(QWidget *parent, const char *name, int max)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, max);
    return s;
}

// Code-table combo filled from the named table when it is created, before any record is loaded, so
// that loadRecord can select stored codes in it.
TColumnComboBox *matakuliahCodeCombo(QWidget *parent, const char *name, const char *table)
{
    auto *c = new TColumnComboBox(parent, QString::fromLatin1(name));
    FillCodeCombo(c, QString::fromLatin1(table));
    return c;
}

QCheckBox *matakuliahCheck(QWidget *parent, const char *name, const char *caption)
{
    auto *c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Turns a tick box into the text stored in the flag columns through BoolToYT; loadRecord reads the
// flags back with IsY.
QString matakuliahYT(const QCheckBox *c) { return QString(BoolToYT(c->isChecked())); }

} // namespace

TfrmMatakuliah1::TfrmMatakuliah1(const RecordKey &key, const QString &jurusanId, const QString &progdiId,
                                 const QString &kurikulum, QWidget *parent)
    : TRecordDialog(key, parent), jurusanId_(jurusanId), progdiId_(progdiId)
{
    setObjectName(QStringLiteral("frmMatakuliah1"));
    setWindowTitle(QStringLiteral("Edit Matakuliah"));
    btnSimpan()->setText(QStringLiteral("OK"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    btnTutup()->setText(QStringLiteral("Batal"));

    Scope = new TAcademicFilterBar(TAcademicFilterBar::Courses, this);
    // The bar is set to the list's choice and then disabled, so the operator sees where the course
    // belongs but cannot change it.
    Scope->choose(jurusanId, progdiId, kurikulum);
    Scope->setEnabled(false);
    // These aliases point into the bar; cmbKurikulum is the one that loadRecord and params read.
    cmbJurusan = Scope->cmbJurusan;
    cmbProgdi = Scope->cmbProgdi;
    cmbKurikulum = Scope->cmbKurikulum;
    edtKodeMK = makeEdit(this, "edtKodeMK", 10, true);
    edtNamamk = makeEdit(this, "edtNamamk", 100);
    edtSubjectName = makeEdit(this, "edtSubjectName", 100);
    edtSKS = matakuliahCounter(this, "edtSKS", 100);
    edtSKSTatapMuka = matakuliahCounter(this, "edtSKSTatapMuka", 100);
    edtSKSPraktikum = matakuliahCounter(this, "edtSKSPraktikum", 100);
    edtSksPraktek = matakuliahCounter(this, "edtSksPraktek", 100);
    edtJPS = matakuliahCounter(this, "edtJPS", 999);
    cmbSemester = new QComboBox(this);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    // Semesters 1 to 16 sit at index 0 to 15, so semester n is at index n - 1.
    for (int i = 1; i <= 16; ++i)
        cmbSemester->addItem(QString::number(i));
    cmbSemesterBorang = new QComboBox(this);
    cmbSemesterBorang->setObjectName(QStringLiteral("cmbSemesterBorang"));
    // Accreditation semesters 1 to 12, followed by a blank last item so the operator can pick no
    // semester.
    for (int i = 1; i <= 12; ++i)
        cmbSemesterBorang->addItem(QString::number(i));
    cmbSemesterBorang->addItem(QString());
    cmbKelompokMK = matakuliahCodeCombo(this, "cmbKelompokMK", "k_kelompokmatakuliah");
    cmbJenisKurikulum = matakuliahCodeCombo(this, "cmbJenisKurikulum", "k_jeniskurikulum");
    cmbJenisMatakuliah = matakuliahCodeCombo(this, "cmbJenisMatakuliah", "k_jenismatakuliah");
    cmbIKW = matakuliahCodeCombo(this, "cmbIKW", "k_kelompokmatakuliah_ikw");
    cmbStatusAktif = matakuliahCodeCombo(this, "cmbStatusAktif", "k_statusaktifmatakuliah");
    edtDosen = makeEdit(this, "edtDosen");
    // The lecturer's name is only shown. The staff id lives in the edit's hint, where "0" means
    // none is chosen.
    edtDosen->setReadOnly(true);
    setControlHint(edtDosen, QStringLiteral("0"));
    btnSearch = new QToolButton(this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QStringLiteral(".."));
    cekSilabus = matakuliahCheck(this, "cekSilabus", "SILABUS");
    cekSAP = matakuliahCheck(this, "cekSAP", "SAP");
    cekBahanAjar = matakuliahCheck(this, "cekBahanAjar", "BAHAN AJAR");
    cekDiktat = matakuliahCheck(this, "cekDiktat", "DIKTAT");

    auto *f = form();
    f->addRow(Scope);
    f->addRow(QStringLiteral("KODE MATAKULIAH"), edtKodeMK);
    f->addRow(QStringLiteral("NAMA MATAKULIAH"), edtNamamk);
    f->addRow(QStringLiteral("SUBJECT NAME "), edtSubjectName);
    f->addRow(QStringLiteral("SKS "), edtSKS);
    f->addRow(QStringLiteral("SKS TATAPMUKA"), edtSKSTatapMuka);
    f->addRow(QStringLiteral("SKS PRAKTIKUM"), edtSKSPraktikum);
    f->addRow(QStringLiteral("SKS PRAKTEK"), edtSksPraktek);
    f->addRow(QStringLiteral("JAM PER SEMESTER (JPS)"), edtJPS);
    f->addRow(QStringLiteral("SEMESTER"), cmbSemester);
    f->addRow(QStringLiteral("SEMESTER BORANG"), cmbSemesterBorang);
    f->addRow(QStringLiteral("KELOMPOK"), cmbKelompokMK);
    f->addRow(QStringLiteral("JENIS KURIKULUM"), cmbJenisKurikulum);
    f->addRow(QStringLiteral("JENIS MATAKULIAH"), cmbJenisMatakuliah);
    auto *dosen = new QHBoxLayout;
    dosen->addWidget(edtDosen, 1);
    dosen->addWidget(btnSearch);
    f->addRow(QStringLiteral("DOSEN PENGAMPU "), dosen);
    auto *checks = new QHBoxLayout;
    for (QCheckBox *c : {cekSilabus, cekSAP, cekBahanAjar, cekDiktat})
        checks->addWidget(c);
    f->addRow(QString(), checks);
    f->addRow(QStringLiteral("KELOMPOK MK IKW"), cmbIKW);
    f->addRow(QStringLiteral("STATUS"), cmbStatusAktif);

    // A save with an empty course code is refused with this message.
    requireFilled(edtKodeMK, QStringLiteral("Kode Matakuliah Harus DiMasukkan"));
    checkColumn(edtKodeMK, QStringLiteral("t_matakuliah"), QStringLiteral("f_kodemk"));
    checkColumn(edtNamamk, QStringLiteral("t_matakuliah"), QStringLiteral("f_namamk"));
    checkColumn(edtSubjectName, QStringLiteral("t_matakuliah"), QStringLiteral("f_namamk_eng"));

    // The face-to-face credits follow the credits (and a change of the hours).
    auto couple = [this] { edtSKSTatapMuka->setValue(edtSKS->value()); };
    // Any change of SKS or JPS overwrites the face-to-face credits with the SKS value. For
    // example, setting SKS to 3 makes SKS TATAPMUKA 3 even if it was 2.
    onSignal(edtSKS, &QSpinBox::valueChanged, this, couple);
    onSignal(edtJPS, &QSpinBox::valueChanged, this, couple);
    // Opens the staff lookup dialog, which is the only way to change the lecturer because edtDosen
    // is read-only.
    onSignal(btnSearch, &QToolButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Pegawai, 9, true); });
    // Enter moves focus through these controls in this order.
    enterMovesFocus({edtKodeMK, edtNamamk, edtSubjectName, cmbSemester, cmbSemesterBorang, cmbKelompokMK,
                     cmbJenisKurikulum, cmbJenisMatakuliah, cmbIKW, cmbStatusAktif, edtDosen, cekSilabus, cekSAP,
                     cekBahanAjar, cekDiktat});
}

void TfrmMatakuliah1::loadRecord()
{
    // Reads the whole row by record id, together with the lecturer's name resolved from
    // f_dosenpengampu.
    const Dataset rs = readNativeRow(
        QStringLiteral("select *, fn_namapegawai(f_dosenpengampu) from t_matakuliah where f_matakuliah_id = :matakuliah_id"),
        {{QStringLiteral("matakuliah_id"), TextToInt(recordId())}});
    // An id with no matching row leaves every control as it was built.
    if (rs.IsEmpty())
        return;
    auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
    showFields(rs, {{edtKodeMK, "f_kodemk"}, {edtNamamk, "f_namamk"}, {edtSubjectName, "f_namamk_eng"}});
    // A stored curriculum that is not among the programme's curricula leaves the combo
    // unchosen, like the code combos, instead of keeping the list's curriculum.
    cmbKurikulum->setCurrentIndex(cmbKurikulum->findText(text("f_kurikulum")));
    // Each count is converted with TextToIntDef0 before it reaches its spin box, which clamps it
    // to the box's range. Setting SKS also fires the coupling, so the stored face-to-face credits
    // have to be set after both SKS and JPS.
    edtSKS->setValue(TextToIntDef0(text("f_sks")));
    edtSKSPraktikum->setValue(TextToIntDef0(text("f_skspraktikum")));
    edtSksPraktek->setValue(TextToIntDef0(text("f_skspraktek")));
    // Setting the hours couples the face-to-face credits; the stored value wins.
    edtJPS->setValue(TextToIntDef0(text("f_jps")));
    edtSKSTatapMuka->setValue(TextToIntDef0(text("f_skstatapmuka")));
    // A stored semester n selects index n - 1; for example, 3 selects the item "3" at index 2.
    cmbSemester->setCurrentIndex(TextToIntDef0(text("f_semester")) - 1);
    const QString borang = text("f_semesterborang").trimmed();
    // An empty accreditation semester leaves the combo with no current item instead of picking the
    // blank item; both give empty text on save. Otherwise n selects index n - 1.
    cmbSemesterBorang->setCurrentIndex(borang.isEmpty() ? -1 : TextToInt(borang) - 1);
    // A stored code that is not among a combo's rows leaves it unchosen.
    SelectColumnComboByKey(cmbKelompokMK, text("f_kelompokmk"));
    SelectColumnComboByKey(cmbJenisKurikulum, text("f_jeniskurikulum"));
    SelectColumnComboByKey(cmbJenisMatakuliah, text("f_jenismatakuliah"));
    SelectColumnComboByKey(cmbIKW, text("f_kelompokmatakuliah_ikw"));
    SelectColumnComboByKey(cmbStatusAktif, text("f_statusaktif"));
    cekSilabus->setChecked(IsY(text("f_silabus")));
    cekSAP->setChecked(IsY(text("f_sap")));
    cekBahanAjar->setChecked(IsY(text("f_bahanajar")));
    cekDiktat->setChecked(IsY(text("f_diktat")));
    // The name goes into the edit and the id into its hint. An empty stored id is kept as "0", so
    // params sends the same value as it does for no lecturer.
    edtDosen->setText(text("fn_namapegawai"));
    const QString dosen = text("f_dosenpengampu");
    setControlHint(edtDosen, dosen.isEmpty() ? QStringLiteral("0") : dosen);
}

StatementParams TfrmMatakuliah1::params() const
{
    // The lecturer id comes from the hint, not from the name that is shown.
    const QString dosen = controlHint(edtDosen);
    // Without a chosen curriculum the save stops with an error naming the combo, before any
    // parameter is built.
    if (cmbKurikulum->currentIndex() < 0)
        throw TarveloError(QStringLiteral("Belum ada pilihan pada %1").arg(cmbKurikulum->objectName()));
    // Every code is taken from a chosen item: a combo left unchosen refuses the save
    // before anything is sent, so a stored code is never overwritten with an empty one.
    // The code is stored without blanks typed around it: other rows name the course by
    // its code, which the list shows as stored.
    StatementParams p = {
        {QStringLiteral("kodemk"), edtKodeMK->text().trimmed()},
        {QStringLiteral("namamk"), edtNamamk->text()},
        {QStringLiteral("namamk_eng"), edtSubjectName->text()},
        {QStringLiteral("sks"), QString::number(edtSKS->value())},
        {QStringLiteral("skstatapmuka"), QString::number(edtSKSTatapMuka->value())},
        {QStringLiteral("skspraktikum"), QString::number(edtSKSPraktikum->value())},
        {QStringLiteral("skspraktek"), QString::number(edtSksPraktek->value())},
        {QStringLiteral("jps"), QString::number(edtJPS->value())},
        {QStringLiteral("semester"), cmbSemester->currentText()},
        // No accreditation semester is stored as empty text, not as NULL.
        {QStringLiteral("semesterborang"), cmbSemesterBorang->currentText().isNull() ? QStringLiteral("")
                                                                                    : cmbSemesterBorang->currentText()},
        {QStringLiteral("kurikulum"), cmbKurikulum->currentText()},
        {QStringLiteral("kelompokmk"), cmbKelompokMK->chosenText(0)},
        {QStringLiteral("jeniskurikulum"), cmbJenisKurikulum->chosenText(0)},
        {QStringLiteral("jenismatakuliah"), cmbJenisMatakuliah->chosenText(0)},
        {QStringLiteral("statusaktif"), cmbStatusAktif->chosenText(0)},
        {QStringLiteral("kelompokmatakuliah_ikw"), cmbIKW->chosenText(0)},
        {QStringLiteral("dosenpengampu"), dosen.isEmpty() ? QStringLiteral("0") : dosen},
        {QStringLiteral("silabus"), matakuliahYT(cekSilabus)},
        {QStringLiteral("sap"), matakuliahYT(cekSAP)},
        {QStringLiteral("bahanajar"), matakuliahYT(cekBahanAjar)},
        {QStringLiteral("diktat"), matakuliahYT(cekDiktat)}};
    // The two statements need different extra names: the insert binds jurusan_id and progdi_id,
    // and the update binds matakuliah_id in its where clause.
    if (isNew()) {
        p.append({QStringLiteral("jurusan_id"), jurusanId_});
        p.append({QStringLiteral("progdi_id"), progdiId_});
    } else {
        p.append({QStringLiteral("matakuliah_id"), TextToInt(recordId())});
    }
    return p;
}

bool TfrmMatakuliah1::insertRecord()
{
    // The column list and the values list must stay in the same order. Each value is bound by name
    // from params, and the method returns true once execNative comes back.
    execNative(QStringLiteral(
                   " insert into t_matakuliah (   f_kodemk        , f_namamk        , f_namamk_eng    , f_jurusan_id    , "
                   "f_progdi_id     , f_sks           , f_skstatapmuka  , f_skspraktikum  , f_skspraktek    , f_semester      , "
                   "f_semesterborang      , f_kelompokmk    , f_jeniskurikulum, f_kurikulum     , f_jenismatakuliah, "
                   "f_dosenpengampu , f_silabus       , f_sap           , f_bahanajar     , f_diktat        , f_statusaktif   , "
                   "f_jps   , f_kelompokmatakuliah_ikw    ) values (   :kodemk        , :namamk        , :namamk_eng    , "
                   ":jurusan_id    , :progdi_id     , :sks           , :skstatapmuka  , :skspraktikum  , :skspraktek    , "
                   ":semester      , :semesterborang      , :kelompokmk    , :jeniskurikulum, :kurikulum     , :jenismatakuliah, "
                   ":dosenpengampu , :silabus       , :sap           , :bahanajar     , :diktat        , :statusaktif   , :jps   "
                   ", :kelompokmatakuliah_ikw    ) "),
               params());
    return true;
}

bool TfrmMatakuliah1::updateRecord()
{
    // Department and programme are not in the set list, so an edit never moves a course. The
    // statement's result is passed to updated(), whose answer is the result of the save.
    return updated(execNative(
        QStringLiteral(
            " update t_matakuliah set     f_kodemk=:kodemk,  f_namamk=:namamk,  f_namamk_eng=:namamk_eng,  f_sks=:sks,  "
            "f_skstatapmuka=:skstatapmuka,  f_skspraktikum=:skspraktikum,  f_skspraktek=:skspraktek,  f_semester=:semester,  "
            "f_semesterborang=:semesterborang,  f_kelompokmk=:kelompokmk,  f_jeniskurikulum=:jeniskurikulum,  "
            "f_kurikulum=:kurikulum,  f_jenismatakuliah=:jenismatakuliah,  f_dosenpengampu=:dosenpengampu,  "
            "f_silabus=:silabus,  f_sap=:sap,  f_bahanajar=:bahanajar,  f_diktat=:diktat,  f_statusaktif=:statusaktif,  "
            "f_jps = :jps,   f_kelompokmatakuliah_ikw = :kelompokmatakuliah_ikw    where f_matakuliah_id = :matakuliah_id "),
        params()));
}
