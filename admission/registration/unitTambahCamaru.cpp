/*
 * Shows and saves one applicant row of t_camaru in three modes: 0 types in a new applicant, 1
 * shows an existing one's biodata, and 2 shows it with its written-test choices, read only. The
 * constructor builds the sections, wires the handlers and calls start. start fills the code lists,
 * copies the browse's study group, track and programme from context_ into disabled combos, and
 * applies the mode. The builders register each text field in texts_ and each code list in combos_
 * with its table and column, which start, fillFields and Save then go through. Save inserts in
 * mode 0 or updates the biodata in mode 1, then runs the browse's reload and closes.
 */
#include "admission/registration/unitTambahCamaru.h"

#include "admission/registration/applicantbiodata.h"
#include "admission/registration/scanimport.h"
#include "admission/registration/unitEditCamaru.h" // FillAdmissionProgrammes
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/scrollbody.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Indexed like the three choice combos in LoadEditorApplicantWithChoices: entry k holds the column
// of choice k+1.
const char *const ChoiceColumns[] = {"f_pilihan_satu", "f_pilihan_dua", "f_pilihan_tiga"};

} // namespace

TfrmTambahCamaru::TfrmTambahCamaru(const ApplicantEditorContext &context, QWidget *parent)
    : QDialog(parent), context_(context), mode_(EditMode), camaruId_(mode_ == 0 ? 0 : context.applicantId)
{
    setObjectName(QStringLiteral("frmTambahCamaru"));
    setWindowTitle(QStringLiteral("Edit Data Pendaftaran Camaru"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *outer = new QVBoxLayout(this);
    buildSelections(outer);
    buildBiodata(outer);
    buildChoices(outer);
    buildNotesAndButtons(outer);
    // Taller than a laptop's screen: the fields scroll, the buttons stay in view.
    scrollAboveButtons(outer);
    connectHandlers();
    start();
}

// The browse's study group, track and programme, shown and never changed here.
void TfrmTambahCamaru::buildSelections(QVBoxLayout *outer)
{
    auto *head = new QFormLayout;
    cmbKelompokStudi = new TColumnComboBox(this, QStringLiteral("cmbKelompokStudi"));
    cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    lblProgdi = new QLabel(QStringLiteral("PROGRAM STUDI"), this);
    lblProgdi->setObjectName(QStringLiteral("lblProgdi"));
    for (TColumnComboBox *c : {cmbKelompokStudi, cmbJalurMasuk, cmbProgdi})
        c->setEnabled(false);
    head->addRow(QStringLiteral("BIDANG STUDI"), cmbKelompokStudi);
    head->addRow(QStringLiteral("JALUR MASUK"), cmbJalurMasuk);
    // The label is kept in lblProgdi so that start can hide it together with the combo in mode 2.
    head->addRow(lblProgdi, cmbProgdi);
    outer->addLayout(head);
}

// The biodata: text fields, code fields with their pickers and the code lists.
void TfrmTambahCamaru::buildBiodata(QVBoxLayout *outer)
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *form = biodataForm_ = new QFormLayout(GroupBox1);
    // Each plain field is appended to texts_, which LoadEditorApplicant clears; limit and upper
    // are passed on to makeEdit unchanged.
    auto edit = [this, form](const char *name, const QString &label, int limit, bool upper = true) {
        QLineEdit *e = makeEdit(GroupBox1, name, limit, upper);
        form->addRow(label, e);
        texts_.append(e);
        return e;
    };
    // A code field with its picker button and the name beside it.
    auto coded = [this, form](const char *name, const QString &label, int limit, bool upper, QPushButton **button,
                              const char *buttonName, QLabel **nameLabel, const char *labelName) {
        // A code field is appended to texts_ as well. Its name label is filled by the textChanged
        // handler that connectHandlers sets up.
        QLineEdit *e = makeEdit(GroupBox1, name, limit, upper);
        texts_.append(e);
        *button = makeButton(GroupBox1, buttonName, QStringLiteral(".."));
        *nameLabel = new QLabel(GroupBox1);
        (*nameLabel)->setObjectName(QString::fromLatin1(labelName));
        auto *row = new QHBoxLayout;
        row->addWidget(e);
        row->addWidget(*button);
        row->addWidget(*nameLabel, 1);
        form->addRow(label, row);
        return e;
    };
    // Each code list is remembered with its table and column: start fills the box from the table,
    // fillFields selects the row's value of the column, and Save binds the box under the column's
    // name without its first two characters.
    auto code = [this, form](const ApplicantCodeList &list) {
        auto *box = new TColumnComboBox(GroupBox1, QString::fromLatin1(list.control));
        form->addRow(QString::fromUtf8(list.label), box);
        combos_.append({box, list.table, list.column});
    };
    lblNoUjian = edit("lblNoUjian", QStringLiteral("No Peserta "), 50);
    // The test number is never typed here; the placeholder shows while the field is empty, as it
    // is for a new applicant.
    lblNoUjian->setReadOnly(true);
    lblNoUjian->setPlaceholderText(QStringLiteral("*otomatis"));
    lblNoKuitansi = edit("lblNoKuitansi", QStringLiteral("No Kwitansi "), 6);
    // The receipt number is read only and shown in mode 2 alone, where
    // LoadEditorApplicantWithChoices fills it.
    lblNoKuitansi->setReadOnly(true);
    lblNama = edit("lblNama", QStringLiteral("Nama "), 50);
    lblAlamat = edit("lblAlamat", QStringLiteral("Alamat "), 100);
    lblAlamatNo = edit("lblAlamatNo", QStringLiteral("No "), 4);
    lblAlamatRT = edit("lblAlamatRT", QStringLiteral("RT"), 2);
    lblAlamatRW = edit("lblAlamatRW", QStringLiteral("RW "), 2);
    lblKodeTempat = coded("lblKodeTempat", QStringLiteral("Kode Tempat "), 5, true, &btnKodeTempat, "btnKodeTempat",
                          &txtKodeTempat, "txtKodeTempat");
    lblKodepos = edit("lblKodepos", QStringLiteral("Kodepos "), 5);
    lblNoTelepon1 = edit("lblNoTelepon1", QStringLiteral("Telepon "), 4);
    lblNoTelepon2 = edit("lblNoTelepon2", QStringLiteral("- "), 15);
    lblAsalSMU = coded("lblAsalSMU", QStringLiteral("Asal SMU"), 8, false, &btnAsalSMU, "btnAsalSMU", &txtAsalSMU,
                       "txtAsalSMU");
    code(ApplicantSchoolCodeList);
    lblNilaiSTTB = edit("lblNilaiSTTB", QStringLiteral("Nilai STTB"), 4);
    lblJumSTTB = edit("lblJumSTTB", QStringLiteral("Jum. MP"), 2);
    lblTahunSTTB = edit("lblTahunSTTB", QStringLiteral("Tahun"), 2);
    lbltempatTinggal = coded("lbltempatTinggal", QStringLiteral("Kode Tempat Lahir"), 5, true, &btnTempatTinggal,
                             "btnTempatTinggal", &txtTempatTinggal, "txtTempatTinggal");
    edtKotaLahir = edit("edtKotaLahir", QStringLiteral("Kota Lahir "), 30);
    // The birth date is part of biodata(), so showBiodata, biodataFits and biodataParams handle it
    // along with the text fields.
    lblTglLahir = makeOptionalDateEdit(GroupBox1, "lblTglLahir");
    lblTglLahir->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(QStringLiteral("Tgl Lahir"), lblTglLahir);
    for (const ApplicantCodeList &list : ApplicantFamilyCodeLists)
        code(list);
    outer->addWidget(GroupBox1);
}

// The written-test choices and priority, shown read only in mode 2.
void TfrmTambahCamaru::buildChoices(QVBoxLayout *outer)
{
    GroupPilihan = new QGroupBox(QStringLiteral("Pilihan Program Studi  (Khusus Jalur Reguler)"), this);
    GroupPilihan->setObjectName(QStringLiteral("GroupPilihan"));
    auto *choices = new QFormLayout(GroupPilihan);
    cmbPilihanPertama = new TColumnComboBox(GroupPilihan, QStringLiteral("cmbPilihanPertama"));
    cmbPilihanKedua = new TColumnComboBox(GroupPilihan, QStringLiteral("cmbPilihanKedua"));
    cmbPilihanKetiga = new TColumnComboBox(GroupPilihan, QStringLiteral("cmbPilihanKetiga"));
    choices->addRow(QStringLiteral("Pilihan 1"), cmbPilihanPertama);
    choices->addRow(QStringLiteral("Pilihan 2"), cmbPilihanKedua);
    choices->addRow(QStringLiteral("Pilihan 3"), cmbPilihanKetiga);
    // When choices are loaded, an f_prioritas of "1" checks TK and any other value checks TN.
    rbTK = new QRadioButton(QStringLiteral("TK"), GroupPilihan);
    rbTK->setObjectName(QStringLiteral("rbTK"));
    rbTN = new QRadioButton(QStringLiteral("TN"), GroupPilihan);
    rbTN->setObjectName(QStringLiteral("rbTN"));
    auto *priority = new QHBoxLayout;
    priority->addWidget(rbTK);
    priority->addWidget(rbTN);
    choices->addRow(QStringLiteral("Prioritas"), priority);
    outer->addWidget(GroupPilihan);
}

void TfrmTambahCamaru::buildNotesAndButtons(QVBoxLayout *outer)
{
    outer->addWidget(new QLabel(QStringLiteral("KETERANGAN TAMBAHAN"), this));
    memoNotes = new QPlainTextEdit(this);
    memoNotes->setObjectName(QStringLiteral("memoNotes"));
    memoNotes->setFixedHeight(60);
    outer->addWidget(memoNotes);

    auto *buttons = new QHBoxLayout;
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnScan = makeButton(this, "btnScan", QStringLiteral("S&CAN DATA"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("Ba&tal"));
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnScan);
    buttons->addStretch();
    buttons->addWidget(btnBatal);
    outer->addLayout(buttons);
}

void TfrmTambahCamaru::connectHandlers()
{
    // Each code field looks up its name through the named function whenever its text changes,
    // including when a load fills it or clears it.
    onSignal(lblKodeTempat, &QLineEdit::textChanged, this,
             [this] { showCodeName(lblKodeTempat, txtKodeTempat, "fn_namatempat"); });
    onSignal(lbltempatTinggal, &QLineEdit::textChanged, this,
             [this] { showCodeName(lbltempatTinggal, txtTempatTinggal, "fn_namatempat"); });
    onSignal(lblAsalSMU, &QLineEdit::textChanged, this, [this] { showCodeName(lblAsalSMU, txtAsalSMU, "fn_namasmu"); });
    onSignal(btnKodeTempat, &QPushButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Wilayah, 5); });
    onSignal(btnTempatTinggal, &QPushButton::clicked, this, [] { OpenLookupDialog(LookupDialog::Wilayah, 6); });
    onSignal(btnAsalSMU, &QPushButton::clicked, this, [] { OpenLookupDialog(LookupDialog::SMU, 2); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    onSignal(btnScan, &QPushButton::clicked, this, [this] { Scan(); });
    // Batal rejects, so nothing is saved and the browse's reload does not run.
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
}

// The code lists and the browse's selections, then what the mode shows.
void TfrmTambahCamaru::start()
{
    for (const CodeCombo &c : combos_)
        FillCodeCombo(c.box, QLatin1String(c.table));
    FillCodeCombo(cmbKelompokStudi, QStringLiteral("t_kelompokstudi"));
    // The group index is set before FillAdmissionProgrammes because the programmes are filled for
    // the selected group; the programme index can be applied only after that fill.
    cmbKelompokStudi->setItemIndex(context_.studyGroupIndex);
    FillAdmissionProgrammes(cmbProgdi, cmbKelompokStudi->selectedText(0));
    FillCodeCombo(cmbJalurMasuk, QStringLiteral("k_jalurmasuk"));
    cmbJalurMasuk->setItemIndex(context_.trackIndex);
    cmbProgdi->setItemIndex(context_.programmeIndex);

    // Mode 2 shows the choices group and the receipt number with its label, and hides the
    // programme combo and its label; modes 0 and 1 do the opposite.
    const bool withChoices = mode_ == 2;
    GroupPilihan->setVisible(withChoices);
    lblNoKuitansi->setVisible(withChoices);
    biodataForm_->labelForField(lblNoKuitansi)->setVisible(withChoices);
    cmbProgdi->setVisible(!withChoices);
    lblProgdi->setVisible(!withChoices);
    // At first only mode 0 shows Save and an enabled biodata group; allowBiodataEdit opens both
    // later.
    btnSimpan->setVisible(mode_ == 0);
    // Only a new applicant is typed in here; the browse opens the biodata of mode 1.
    GroupBox1->setEnabled(mode_ == 0);
    memoNotes->setReadOnly(mode_ != 0);
    // The choices are never editable here, in any mode.
    GroupPilihan->setEnabled(false);
    if (mode_ == 1) {
        btnScan->setVisible(true);
        LoadEditorApplicant();
    } else if (mode_ == 2) {
        LoadEditorApplicantWithChoices();
        // The code is compared as a string: "R" or "PA" sorts after "P" and shows the scan button,
        // while "P" or "M" hides it.
        btnScan->setVisible(context_.programmeCode > QStringLiteral("P"));
    } else {
        btnScan->setVisible(false);
    }
}

// Opens the biodata, the Save button and the notes for editing without changing mode_, so Save
// still takes the path of the current mode.
void TfrmTambahCamaru::allowBiodataEdit()
{
    GroupBox1->setEnabled(true);
    btnSimpan->setVisible(true);
    memoNotes->setReadOnly(false);
}

// This same list of fields is what showBiodata, biodataFits and biodataParams receive.
ApplicantBiodata TfrmTambahCamaru::biodata() const
{
    return {lblNama,       lblAlamat,     lblAlamatNo,  lblAlamatRT, lblAlamatRW,  lblKodeTempat,    lblKodepos,
            lblNoTelepon1, lblNoTelepon2, lblAsalSMU,   lblNilaiSTTB, lblJumSTTB,  lblTahunSTTB,     lbltempatTinggal,
            lblTglLahir};
}

void TfrmTambahCamaru::fillFields(const Dataset &row)
{
    // Each column is read by name as text.
    auto col = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    showBiodata(biodata(), row);
    edtKotaLahir->setText(col("f_namakotalahir"));
    lblNoUjian->setText(col("f_noujian"));
    memoNotes->setPlainText(col("f_notes"));
    for (const CodeCombo &c : combos_)
        SelectColumnComboByKey(c.box, col(c.column));
}

void TfrmTambahCamaru::LoadEditorApplicant()
{
    // The receipt field is spared because only mode 2 fills it. The name labels are cleared after
    // the code fields, so anything the cleared codes' lookups wrote into them is cleared too.
    for (QLineEdit *e : texts_)
        if (e != lblNoKuitansi)
            e->clear();
    for (QLabel *l : {txtKodeTempat, txtAsalSMU, txtTempatTinggal})
        l->clear();
    const Dataset row = readNativeRow(QStringLiteral("select * from t_camaru where f_camaru_id = :id"),
                                      {{QStringLiteral("id"), camaruId_}});
    // When no row matches camaruId_, the fields stay as just cleared.
    if (row.IsEmpty())
        return;
    // An accepted programme outside the study group's list leaves none chosen.
    cmbProgdi->selectByColumn(3, row.FieldByName(QStringLiteral("f_progditerima")).asString());
    fillFields(row);
}

void TfrmTambahCamaru::LoadEditorApplicantWithChoices()
{
    TColumnComboBox *boxes[] = {cmbPilihanPertama, cmbPilihanKedua, cmbPilihanKetiga};
    // Each choice box gets the same programme list of the study group: the key is f_kodepmb, shown
    // as programme code and PMB code together with the name.
    for (TColumnComboBox *box : boxes)
        FillColumnCombo3(box,
                         QStringLiteral("select f_kodepmb,(f_kodeprogdi || ' - ' || f_kodepmb), f_namaprogdi from "
                                        "t_progdipmb where f_kelompokstudi = :kelompok order by f_kodepmb"),
                         {{QStringLiteral("kelompok"), context_.studyGroup}});
    const Dataset row = readNativeRow(QStringLiteral("select * from t_camaru where f_camaru_id = :id"),
                                      {{QStringLiteral("id"), camaruId_}});
    if (row.IsEmpty())
        return;
    const QString nomor = row.FieldByName(QStringLiteral("f_nomorkwitansi")).asString();
    // The receipt's first character: "1" one choice, "2" two, "3" three, "4" the first only.
    const QChar first = nomor.isEmpty() ? QChar() : nomor.at(0);
    // Example: a receipt starting with "2" shows the first two boxes and one starting with "4"
    // only the first; an empty number or any other first character hides all three.
    const int shown = first == u'2' ? 2 : first == u'3' ? 3 : first == u'1' || first == u'4' ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        boxes[k]->setVisible(k < shown);
        // Hidden boxes are not selected, so a stored choice beyond what the receipt allows is not
        // shown.
        if (k < shown)
            boxes[k]->selectByKey(row.FieldByName(QString::fromLatin1(ChoiceColumns[k])).asString());
    }
    fillFields(row);
    // Set after fillFields, which leaves the receipt field alone.
    lblNoKuitansi->setText(nomor);
    (row.FieldByName(QStringLiteral("f_prioritas")).asString() == QStringLiteral("1") ? rbTK : rbTN)->setChecked(true);
}

void TfrmTambahCamaru::Save()
{
    // A blank or spaces-only name stops the save without a message, and so does mode 2, which has
    // no save path.
    if (lblNama->text().trimmed().isEmpty() || (mode_ != 0 && mode_ != 1))
        return;
    // When biodataFits refuses, nothing is written and the dialog stays open.
    if (!biodataFits(biodata()))
        return;
    StatementParams p = biodataParams(biodata());
    p.append({QStringLiteral("namakotalahir"), edtKotaLahir->text()});
    p.append({QStringLiteral("notes"), memoNotes->toPlainText()});
    // The parameter name drops the column's first two characters, so a column f_agama would bind
    // :agama, as the statements expect.
    for (const CodeCombo &c : combos_)
        p.append({QString::fromLatin1(c.column).mid(2), c.box->selectedText(0)});
    if (mode_ == 0) {
        // A new row takes the browse's year, group, track and programme. Both the accepted
        // programme and the first choice come from column 3 of the programme combo, and the class
        // is always "A".
        p.append({QStringLiteral("angkatan"), context_.year});
        p.append({QStringLiteral("kelompokstudi"), cmbKelompokStudi->chosenText(0)});
        p.append({QStringLiteral("jalurmasuk"), cmbJalurMasuk->chosenText(0)});
        p.append({QStringLiteral("progdi_id"), cmbProgdi->chosenText(0)});
        p.append({QStringLiteral("progditerima"), cmbProgdi->chosenText(3)});
        p.append({QStringLiteral("pilihan_satu"), cmbProgdi->chosenText(3)});
        p.append({QStringLiteral("kelas"), QStringLiteral("A")});
        execOdbc(
            QStringLiteral(
                "INSERT INTO t_camaru (  f_angkatan,  f_kelompokstudi,  f_nama,  f_alamat  ,  f_norumah,  f_kodert,  "
                "f_koderw,  f_kodetempat,  f_kodepos,  f_teleponarea,  f_telepon,  f_kodesmu,  f_jurusansmu,  "
                "f_nilaisttb,  f_jumlahsttb ,  f_thnsttb,  f_kodettl,  f_tgllahir ,  f_agama,  f_jeniskelamin,  f_data, "
                " f_pekerjaanortu,  f_penghasilanortu,  f_pendidikanayah,  f_pendidikanibu,  f_komputer,  f_username,  "
                "f_tanggalupdate,  f_progditerima,  f_kelas,  f_jalurmasuk,  f_notes,  f_progdi_id,  f_namakotalahir,  "
                "f_pilihan_satu  ) VALUES (  :angkatan,  :kelompokstudi,  :nama,  :alamat  ,  :norumah,  :kodert,  "
                ":koderw,  :kodetempat,  :kodepos,  :teleponarea,  :telepon,  :kodesmu,  :jurusansmu,  :nilaisttb,  "
                ":jumlahsttb ,  :thnsttb,  :kodettl,  :tgllahir ,  :agama,  :jeniskelamin,  "
                ":data,  :pekerjaanortu,  :penghasilanortu,  :pendidikanayah,  :pendidikanibu,  :komputer,  :username, "
                " now(),  :progditerima,  :kelas,  :jalurmasuk,  :notes,  :progdi_id,  :namakotalahir,  :pilihan_satu  "
                ") "),
            p);
    } else {
        // The update rewrites only the biodata, notes and login stamp; the group, track, programme
        // and choices of an existing row stay as stored.
        p.append({QStringLiteral("id"), camaruId_});
        execOdbc(QStringLiteral(
                     " UPDATE t_camaru set  f_nama =:nama,  f_alamat =:alamat ,  f_norumah =:norumah,  f_kodert "
                     "=:kodert,  f_koderw =:koderw,  f_kodetempat =:kodetempat,  f_kodepos =:kodepos,  f_teleponarea "
                     "=:teleponarea,  f_telepon =:telepon,  f_kodesmu =:kodesmu,  f_jurusansmu =:jurusansmu,  "
                     "f_nilaisttb =:nilaisttb,  f_jumlahsttb =:jumlahsttb ,  f_thnsttb =:thnsttb,  f_kodettl "
                     "=:kodettl,  f_tgllahir =:tgllahir ,  f_agama =:agama,  f_jeniskelamin "
                     "=:jeniskelamin,  f_data =:data,  f_pekerjaanortu =:pekerjaanortu,  f_penghasilanortu "
                     "=:penghasilanortu,  f_pendidikanayah =:pendidikanayah,  f_pendidikanibu =:pendidikanibu,  "
                     "f_komputer =:komputer,  f_username =:username,  f_tanggalupdate =now(),  f_namakotalahir = "
                     ":namakotalahir,  f_notes = :notes  WHERE f_camaru_id = :id "),
                 p);
    }
    // A failed reload is shown on its own; the save stands and the editor closes.
    if (context_.reload)
        guarded(context_.reload);
    showPending();
    accept();
}

// A successful import reloads the applicant from the database, replacing anything typed but not
// yet saved.
void TfrmTambahCamaru::Scan()
{
    // A verdict only warns: the fields stay as they are. A line of another applicant's
    // receipt asks first, naming him and the one shown.
    if (ImportEditorScan({context_.year, context_.studyGroup, camaruId_}))
        LoadEditorApplicant();
}
