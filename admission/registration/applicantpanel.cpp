/*
 * A scrollable applicant entry page serves two desks. The form-return desk (FormReturn) adds
 * programme choices, a priority, the birth city name, the cooperation lists and test-card
 * printing. The other desk gets scan and data-source buttons instead, and its Save only updates a
 * row that was loaded. The constructor builds the fields, then the buttons, then the handlers.
 * LoadApplicantEntry clears the page, fills the code lists and reads the t_camaru row for the
 * receipt set by setReceipt. The row id kept in lblNama's tooltip is the key that makes Save
 * update rather than insert. Moving back and closing go through the desk the panel is given.
 */
#include "admission/registration/applicantpanel.h"

#include "admission/registration/applicantbiodata.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/testcard.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The cooperation choices of the form-return desk, after the family's lists.
const ApplicantCodeList CooperationCodeLists[] = {
    {"cmbUniversitas", "Universitas Kerjasama", "k_pilihanuniversitas", "f_pilihanuniversitas"},
    {"cmbJurusan_1", "Jurusan - 1", "k_pilihanjurusankerjasama", "f_pilihanjurusan_kerjasama_1"},
    {"cmbJenjang_1", "", "k_pilihanjenjangkerjasama", "f_jenjangjurusan_kerjasama_1"},
    {"cmbJurusan_2", "Jurusan - 2", "k_pilihanjurusankerjasama", "f_pilihanjurusan_kerjasama_2"},
    {"cmbJenjang_2", "", "k_pilihanjenjangkerjasama", "f_jenjangjurusan_kerjasama_2"},
};

} // namespace

TApplicantPanel::TApplicantPanel(QWidget *parent, ApplicantPanelDesk &desk, Kind kind)
    : QWidget(parent), desk_(desk), kind_(kind)
{
    setObjectName(QStringLiteral("entri"));
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    // A resizable widget lets the body take the scroll area's width, while a form taller than the
    // window scrolls.
    scroll->setWidgetResizable(true);
    auto *body = new QWidget(scroll);
    form_ = new QFormLayout(body);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    // Fields and buttons must exist before connectHandlers, which walks marked_ and connects every
    // button.
    buildFields(body);
    outer->addLayout(buildButtons());
    connectHandlers();
}

// A marked text field; a code field also gets its picker button and the name beside it.
QLineEdit *TApplicantPanel::addMarkedEdit(const char *name, const QString &label, int limit, bool upper,
                                          QPushButton **picker, const char *button, QLabel **nameOut,
                                          const char *nameLabel)
{
    // Every edit made here goes into marked_. connectHandlers colours the edits in that list, and
    // LoadApplicantEntry clears them.
    QWidget *body = form_->parentWidget();
    QLineEdit *e = makeEdit(body, name, limit, upper);
    marked_.append(e);
    // Without a picker pointer the edit takes a plain row. With one, nameOut and nameLabel must be
    // given as well, since they are dereferenced without a check.
    if (!picker) {
        form_->addRow(label, e);
        return e;
    }
    *nameOut = new QLabel(body);
    (*nameOut)->setObjectName(QString::fromLatin1(nameLabel));
    *picker = makeButton(body, button, QStringLiteral(".."));
    auto *row = new QHBoxLayout;
    row->addWidget(e);
    row->addWidget(*picker);
    // Stretch factor 1 gives the spare width to the name label, so the edit and the ".." button
    // keep their size.
    row->addWidget(*nameOut, 1);
    form_->addRow(label, row);
    return e;
}

// The fields in screen order; the form-return desk adds the choices, the birth city and
// the cooperation choices.
void TApplicantPanel::buildFields(QWidget *body)
{
    // The lambda forwards to addMarkedEdit, so its default arguments leave the picker slots empty
    // for plain fields.
    auto edit = [this](auto &&...args) { return addMarkedEdit(args...); };
    lblNama = edit("lblNama", QStringLiteral("Nama "), 20);
    lblAlamat = edit("lblAlamat", QStringLiteral("Alamat "), 20);
    lblAlamatNo = edit("lblAlamatNo", QStringLiteral("No "), 4);
    lblAlamatRT = edit("lblAlamatRT", QStringLiteral("RT"), 2);
    lblAlamatRW = edit("lblAlamatRW", QStringLiteral("RW "), 2);
    lblKodeTempat = edit("lblKodeTempat", QStringLiteral("Kode Tempat "), 5, true, &btnKodeTempat, "btnKodeTempat",
                         &txtKodeTempat, "txtKodeTempat");
    lblKodepos = edit("lblKodepos", QStringLiteral("Kodepos "), 5);
    lblNoTelepon1 = edit("lblNoTelepon1", QStringLiteral("Telepon "), 4);
    lblNoTelepon2 = edit("lblNoTelepon2", QStringLiteral("- "), 15);
    lblNoKuitansi = edit("lblNoKuitansi", QStringLiteral("No Kwitansi "), 6);
    // The receipt number is set by setReceipt, not typed. LoadApplicantEntry keeps it while it
    // clears the other marked edits.
    lblNoKuitansi->setReadOnly(true);
    // The choice boxes and the priority buttons are created only for the form-return desk. Later
    // code therefore tests kind_ before it touches them.
    if (kind_ == FormReturn) {
        auto choice = [this, body](const char *name, const QString &label) {
            auto *c = new TColumnComboBox(body, QString::fromLatin1(name));
            form_->addRow(label, c);
            return c;
        };
        cmbPilihanPertama = choice("cmbPilihanPertama", QStringLiteral("Pilihan Pertama"));
        cmbPilihanKedua = choice("cmbPilihanKedua", QStringLiteral("Pilihan Kedua"));
        cmbPilihanKetiga = choice("cmbPilihanKetiga", QStringLiteral("Pilihan Ketiga"));
        rbTK = new QRadioButton(QStringLiteral("TK"), body);
        rbTK->setObjectName(QStringLiteral("rbTK"));
        rbTN = new QRadioButton(QStringLiteral("TN"), body);
        rbTN->setObjectName(QStringLiteral("rbTN"));
        // TK is the default priority. Save binds TK as "1" and TN as "2".
        rbTK->setChecked(true);
        auto *priority = new QHBoxLayout;
        priority->addWidget(rbTK);
        priority->addWidget(rbTN);
        form_->addRow(QStringLiteral("Prioritas"), priority);
    }
    lblAsalSMU = edit("lblAsalSMU", QStringLiteral("Asal SMU"), 8, false, &btnAsalSMU, "btnAsalSMU", &txtAsalSMU,
                      "txtAsalSMU");
    addCodeCombo(ApplicantSchoolCodeList);
    lblNilaiSTTB = edit("lblNilaiSTTB", QStringLiteral("Nilai STTB"), 4);
    lblJumSTTB = edit("lblJumSTTB", QStringLiteral("Jum. MP"), 2);
    lblTahunSTTB = edit("lblTahunSTTB", QStringLiteral("Tahun"), 2);
    lbltempatTinggal = edit("lbltempatTinggal", QStringLiteral("Tempat Lahir"), 5, true, &btnTempatTinggal,
                            "btnTempatTinggal", &txtTempatTinggal, "txtTempatTinggal");
    // The optional date edit lets the birth date stay unset. showBiodata and biodataParams map
    // that unset date to and from NULL.
    lblTglLahir = makeOptionalDateEdit(body, "lblTglLahir");
    lblTglLahir->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form_->addRow(QStringLiteral("Tgl Lahir"), lblTglLahir);
    if (kind_ == FormReturn) {
        edtNamaKotaLahir = makeEdit(body, "edtNamaKotaLahir", 50, true);
        form_->addRow(QStringLiteral("Nama Kota Lahir"), edtNamaKotaLahir);
    }
    // Both desks get the family lists, in the header's order. Their combos_ entries drive filling,
    // selecting and parameter binding.
    for (const ApplicantCodeList &list : ApplicantFamilyCodeLists)
        addCodeCombo(list);
    if (kind_ == FormReturn)
        for (const ApplicantCodeList &list : CooperationCodeLists)
            addCodeCombo(list);
}

QHBoxLayout *TApplicantPanel::buildButtons()
{
    auto *buttons = new QHBoxLayout;
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnKembali = makeButton(this, "btnKembali", QStringLiteral(" < &Kembali"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnKembali);
    // Only the form-return desk creates btnCetak, and only the other desk creates btnScan and
    // Button1.
    if (kind_ == FormReturn) {
        btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak Kartu Ujian"));
        buttons->addWidget(btnCetak);
    } else {
        btnScan = makeButton(this, "btnScan", QStringLiteral("&Scan File"));
        Button1 = makeButton(this, "Button1", QStringLiteral("Ubah Sumber Data"));
        buttons->addWidget(btnScan);
        buttons->addWidget(Button1);
    }
    buttons->addStretch();
    buttons->addWidget(btnTutup);
    return buttons;
}

void TApplicantPanel::connectHandlers()
{
    // Each marked edit turns red while its text is blank or spaces only, and white otherwise, on
    // every change.
    for (QLineEdit *e : marked_) {
        e->setAutoFillBackground(true);
        onSignal(e, &QLineEdit::textChanged, this, [e] {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, e->text().trimmed().isEmpty() ? QColor(Qt::red) : QColor(Qt::white));
            e->setPalette(p);
        });
    }
    // Each change of a code edit runs one name lookup. Both place codes use fn_namatempat.
    onSignal(lblKodeTempat, &QLineEdit::textChanged, this,
             [this] { showCodeName(lblKodeTempat, txtKodeTempat, "fn_namatempat"); });
    onSignal(lbltempatTinggal, &QLineEdit::textChanged, this,
             [this] { showCodeName(lbltempatTinggal, txtTempatTinggal, "fn_namatempat"); });
    onSignal(lblAsalSMU, &QLineEdit::textChanged, this, [this] { showCodeName(lblAsalSMU, txtAsalSMU, "fn_namasmu"); });

    // The write-back codes of the pickers differ between the two desks.
    const bool full = kind_ == FormReturn;
    // The desk flag is captured by value, so the codes are fixed when the panel is built.
    onSignal(btnKodeTempat, &QPushButton::clicked, this,
             [full] { OpenLookupDialog(LookupDialog::Wilayah, full ? 2 : 7); });
    onSignal(btnTempatTinggal, &QPushButton::clicked, this,
             [full] { OpenLookupDialog(LookupDialog::Wilayah, full ? 1 : 8); });
    onSignal(btnAsalSMU, &QPushButton::clicked, this, [full] { OpenLookupDialog(LookupDialog::SMU, full ? 1 : 3); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    // Back returns to the receipt page without saving.
    onSignal(btnKembali, &QPushButton::clicked, this, [this] { desk_.showReceiptPage(); });
    connect(btnTutup, &QPushButton::clicked, this, [this] { desk_.closeDesk(); });
    // The pointer test skips this connection on the desk that has no print button.
    if (btnCetak)
        onSignal(btnCetak, &QPushButton::clicked, this, [this] {
            // Declining the print returns to the receipt page and clears the receipt number there.
            // Accepting opens the test card for this receipt and the desk's study-group index.
            if (!Confirm(QStringLiteral("Data Camaru Telah DiSimpan, Apakah Anda Ingin Mencetak KPU ? "))) {
                desk_.showReceiptPage();
                desk_.clearReceiptNumber();
                return;
            }
            OpenTestCard(lblNoKuitansi->text(), desk_.studyGroupIndex());
        });
}

// Each combo is recorded with its code table and t_camaru column. LoadApplicantEntry uses the
// record to fill and select the combo, and Save uses it to bind the value. Any change re-marks the
// combo.
TColumnComboBox *TApplicantPanel::addCodeCombo(const ApplicantCodeList &list)
{
    auto *box = new TColumnComboBox(form_->parentWidget(), QString::fromLatin1(list.control));
    form_->addRow(QString::fromUtf8(list.label), box);
    combos_.append({box, QString::fromLatin1(list.table), QString::fromLatin1(list.column)});
    onSignal(box, &TColumnComboBox::changed, this, [box] { MarkUnselectedColumnCombo(box); });
    return box;
}

// The key is the t_camaru id held in lblNama's tooltip. It stays empty until a row is loaded or
// inserted.
QString TApplicantPanel::key() const
{
    return lblNama->toolTip();
}

void TApplicantPanel::setReceipt(const QString &nomor)
{
    lblNoKuitansi->setText(nomor);
}

// The receipt's first character gives the number of choices bought. '1' to '3' give that count,
// and any other character or an empty receipt gives 0. For example, a receipt starting with '2'
// allows two choices.
int TApplicantPanel::allowedChoices() const
{
    const QChar first = lblNoKuitansi->text().isEmpty() ? QChar() : lblNoKuitansi->text().at(0);
    return first >= QLatin1Char('1') && first <= QLatin1Char('3') ? first.digitValue() : 0;
}

void TApplicantPanel::LoadApplicantEntry(const QString &angkatan, const QString &kelompok, const QString &webNumber)
{
    // The year and the group are kept because Save binds them on both insert and update.
    angkatan_ = angkatan;
    kelompok_ = kelompok;
    // With a web number, fn_copydatacamaruweb runs for this year, group, receipt and number before
    // the page is cleared and the row is read.
    if (!webNumber.isEmpty())
        readOdbcRow(QStringLiteral(" select fn_copydatacamaruweb(:angkatan, :kelompok, :kwitansi, :nomor)"),
                    {{QStringLiteral("angkatan"), angkatan},
                     {QStringLiteral("kelompok"), kelompok},
                     {QStringLiteral("kwitansi"), lblNoKuitansi->text()},
                     {QStringLiteral("nomor"), webNumber}});
    // The receipt edit is skipped because it holds the number the row is read by.
    for (QLineEdit *e : marked_)
        if (e != lblNoKuitansi)
            e->clear();
    if (edtNamaKotaLahir)
        edtNamaKotaLahir->clear();
    for (QLabel *l : {txtKodeTempat, txtAsalSMU, txtTempatTinggal})
        l->clear();
    // Without a receipt the page stays cleared, and neither the lists nor a row are loaded.
    if (lblNoKuitansi->text().isEmpty())
        return;
    for (const CodeCombo &c : combos_)
        FillCodeCombo(c.box, c.table);
    TColumnComboBox *choices[] = {cmbPilihanPertama, cmbPilihanKedua, cmbPilihanKetiga};
    if (kind_ == FormReturn)
        for (int k = 0; k < 3; ++k) {
            // Each choice box lists the group's programmes in f_kodepmb order. Column 0 is
            // f_kodepmb, which Save binds, and the second column joins the programme code and the
            // PMB code for display.
            FillColumnCombo3(choices[k],
                             QStringLiteral("select f_kodepmb,(f_kodeprogdi || ' - ' || f_kodepmb), f_namaprogdi from "
                                            "t_progdipmb where f_kelompokstudi = :kelompok order by f_kodepmb"),
                             {{QStringLiteral("kelompok"), kelompok}});
            // Boxes past the bought count are disabled. With a receipt starting with '2', the
            // first two boxes are enabled and the third is not.
            choices[k]->setEnabled(k < allowedChoices());
        }
    // The key is cleared before the read, so when no row is found Save inserts instead of updating
    // the previous applicant.
    lblNama->setToolTip(QString());
    const Dataset row = readOdbcRow(QStringLiteral("select * from t_camaru where f_angkatan = :angkatan  and "
                                                   "f_nomorkwitansi =:nomor and f_kelompokstudi = :kelompok "),
                                    {{QStringLiteral("angkatan"), angkatan},
                                     {QStringLiteral("nomor"), lblNoKuitansi->text()},
                                     {QStringLiteral("kelompok"), kelompok}});
    // With no row found, the fields are re-marked after the message, so the empty ones show red
    // for manual entry.
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("DATA CAMARU BELUM DIMASUKKAN , ANDA DAPAT MENGGUNAKAN FASILITAS IMPORT ATAU ENTRI MANUAL"),
                1);
        remark();
        return;
    }
    auto col = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    lblNama->setToolTip(col("f_camaru_id"));
    showBiodata({lblNama, lblAlamat, lblAlamatNo, lblAlamatRT, lblAlamatRW, lblKodeTempat, lblKodepos, lblNoTelepon1,
                 lblNoTelepon2, lblAsalSMU, lblNilaiSTTB, lblJumSTTB, lblTahunSTTB, lbltempatTinggal, lblTglLahir},
                row);
    if (edtNamaKotaLahir)
        edtNamaKotaLahir->setText(col("f_namakotalahir"));
    if (kind_ == FormReturn) {
        const char *choiceColumns[] = {"f_pilihan_satu", "f_pilihan_dua", "f_pilihan_tiga"};
        // Only the bought choices are selected from the row. The other boxes are left as filled.
        for (int k = 0; k < allowedChoices(); ++k)
            choices[k]->selectByKey(col(choiceColumns[k]));
        (col("f_prioritas") == QStringLiteral("1") ? rbTK : rbTN)->setChecked(true);
    }
    // Each code combo is selected by the value of its own recorded column.
    for (const CodeCombo &c : combos_)
        SelectColumnComboByKey(c.box, col(c.column.toLatin1().constData()));
    remark();
}

// Re-emitting textChanged runs each edit's colour handler and, for the three code edits, the name
// lookup, whether or not the load changed the text. It runs after a load, found or not.
void TApplicantPanel::remark()
{
    for (const CodeCombo &c : combos_)
        MarkUnselectedColumnCombo(c.box);
    for (QLineEdit *e : marked_)
        Q_EMIT e->textChanged(e->text());
}

void TApplicantPanel::Save()
{
    // A key means this save is an update. The desk that only updates returns without a key, so
    // nothing is written there.
    const bool update = !key().isEmpty();
    if (kind_ == JspDesk && !update)
        return;
    if (kind_ == FormReturn && allowedChoices() == 0) {
        // Only the sale desk's receipts (first character 1 to 3) say how many choices are bought.
        ShowMsg(QStringLiteral("Nomor Kwitansi ") + lblNoKuitansi->text() +
                    QStringLiteral(" Tidak Menyebut Jumlah Pilihan (1 - 3)"),
                0);
        return;
    }
    const ApplicantBiodata biodata{lblNama,       lblAlamat,  lblAlamatNo,   lblAlamatRT,      lblAlamatRW,
                                   lblKodeTempat, lblKodepos, lblNoTelepon1, lblNoTelepon2,    lblAsalSMU,
                                   lblNilaiSTTB,  lblJumSTTB, lblTahunSTTB,  lbltempatTinggal, lblTglLahir};
    // The column checks run before any parameter is built. A failing field stops the save with its
    // warning.
    if (!biodataFits(biodata))
        return;
    StatementParams p = biodataParams(biodata);
    p.append({QStringLiteral("angkatan"), angkatan_});
    p.append({QStringLiteral("kelompokstudi"), kelompok_});
    // Each combo is bound under its column name without the first two characters. For example,
    // f_jurusansmu binds as jurusansmu, matching the placeholders below.
    for (const CodeCombo &c : combos_)
        p.append({c.column.mid(2),
                  c.box->selectedText(0)});
    if (kind_ == JspDesk) {
        p.append({QStringLiteral("id"), key()});
        // This update sets the biodata, the year, the group and the family columns, and stamps
        // f_tanggalupdate with now(). The choice, priority, receipt, birth-city and cooperation
        // columns keep their stored values.
        execOdbc(QStringLiteral(
                     " UPDATE t_camaru set  f_angkatan =:angkatan,  f_kelompokstudi =:kelompokstudi,  f_nama =:nama,  "
                     "f_alamat =:alamat ,  f_norumah =:norumah,  f_kodert =:kodert,  f_koderw =:koderw,  f_kodetempat "
                     "=:kodetempat,  f_kodepos =:kodepos,  f_teleponarea =:teleponarea,  f_telepon =:telepon,  "
                     "f_kodesmu =:kodesmu,  f_jurusansmu =:jurusansmu,  f_nilaisttb =:nilaisttb,  f_jumlahsttb "
                     "=:jumlahsttb ,  f_thnsttb =:thnsttb,  f_kodettl =:kodettl,  f_tgllahir "
                     "=:tgllahir ,  f_agama =:agama,  f_jeniskelamin =:jeniskelamin,  f_data "
                     "=:data,  f_pekerjaanortu =:pekerjaanortu,  f_penghasilanortu =:penghasilanortu,  "
                     "f_pendidikanayah =:pendidikanayah,  f_pendidikanibu =:pendidikanibu,  f_komputer =:komputer,  "
                     "f_username =:username,  f_tanggalupdate =now()  WHERE f_camaru_id = :id "),
                 p);
        return;
    }
    // The choices the receipt was not sold for are stored empty, whatever the boxes show.
    TColumnComboBox *choices[] = {cmbPilihanPertama, cmbPilihanKedua, cmbPilihanKetiga};
    const char *names[] = {"pilihan_satu", "pilihan_dua", "pilihan_tiga"};
    for (int k = 0; k < 3; ++k)
        p.append({QString::fromLatin1(names[k]), k < allowedChoices() ? choices[k]->selectedText(0) : QString()});
    // TK binds "1" and TN binds "2", the same values LoadApplicantEntry reads back.
    p.append({QStringLiteral("prioritas"), rbTK->isChecked() ? QStringLiteral("1") : QStringLiteral("2")});
    p.append({QStringLiteral("namakotalahir"), edtNamaKotaLahir->text()});
    p.append({QStringLiteral("nomorkwitansi"), lblNoKuitansi->text()});
    if (update) {
        p.append({QStringLiteral("id"), key()});
        // The form-return update also rewrites the receipt, choices, priority and birth city, and
        // the five cooperation columns.
        execOdbc(QStringLiteral(
                     " UPDATE t_camaru set  f_angkatan =:angkatan,  f_kelompokstudi =:kelompokstudi,  f_nama =:nama,  "
                     "f_alamat =:alamat ,  f_norumah =:norumah,  f_kodert =:kodert,  f_koderw =:koderw,  f_kodetempat "
                     "=:kodetempat,  f_namakotalahir =:namakotalahir,  f_kodepos =:kodepos,  f_teleponarea "
                     "=:teleponarea,  f_telepon =:telepon,  f_nomorkwitansi =:nomorkwitansi,  f_pilihan_satu "
                     "=:pilihan_satu,  f_pilihan_dua =:pilihan_dua,  f_pilihan_tiga =:pilihan_tiga ,  f_prioritas "
                     "=:prioritas,  f_kodesmu =:kodesmu,  f_jurusansmu =:jurusansmu,  f_nilaisttb =:nilaisttb,  "
                     "f_jumlahsttb =:jumlahsttb ,  f_thnsttb =:thnsttb,  f_kodettl =:kodettl,  f_tgllahir "
                     "=:tgllahir ,  f_agama =:agama,  f_jeniskelamin =:jeniskelamin,  f_data "
                     "=:data,  f_pekerjaanortu =:pekerjaanortu,  f_penghasilanortu =:penghasilanortu,  "
                     "f_pendidikanayah =:pendidikanayah,  f_pendidikanibu =:pendidikanibu,  f_komputer =:komputer,  "
                     "f_username =:username,  f_tanggalupdate =now(),  f_pilihanuniversitas = :pilihanuniversitas,  "
                     "f_pilihanjurusan_kerjasama_1 = :pilihanjurusan_kerjasama_1,  f_jenjangjurusan_kerjasama_1 = "
                     ":jenjangjurusan_kerjasama_1, f_pilihanjurusan_kerjasama_2 = :pilihanjurusan_kerjasama_2, "
                     "f_jenjangjurusan_kerjasama_2 = :jenjangjurusan_kerjasama_2  WHERE f_camaru_id = :id "),
                 p);
        return;
    }
    // The new row's key stays on the page, so saving again updates it.
    const Dataset inserted = readOdbcRow(
        QStringLiteral(
            "INSERT INTO t_camaru (  f_angkatan,  f_kelompokstudi,  f_nama,  f_alamat  ,  f_norumah,  f_kodert,  "
            "f_koderw,  f_kodetempat,  f_kodepos,  f_teleponarea,  f_telepon,  f_nomorkwitansi,  f_pilihan_satu,  "
            "f_pilihan_dua,  f_pilihan_tiga ,  f_prioritas,  f_kodesmu,  f_jurusansmu,  f_nilaisttb,  f_jumlahsttb ,  "
            "f_thnsttb,  f_kodettl,  f_tgllahir ,  f_agama,  f_jeniskelamin,  f_data,  f_pekerjaanortu,  "
            "f_penghasilanortu,  f_pendidikanayah,  f_pendidikanibu,  f_komputer,  f_username,  f_namakotalahir,  "
            "f_tanggalupdate,  f_pilihanuniversitas, f_pilihanjurusan_kerjasama_1,  f_jenjangjurusan_kerjasama_1,  "
            "f_pilihanjurusan_kerjasama_2,  f_jenjangjurusan_kerjasama_2  ) VALUES (  :angkatan,  :kelompokstudi,  "
            ":nama,  :alamat  ,  :norumah,  :kodert,  :koderw,  :kodetempat,  :kodepos,  :teleponarea,  :telepon,  "
            ":nomorkwitansi,  :pilihan_satu,  :pilihan_dua,  :pilihan_tiga ,  :prioritas,  :kodesmu,  :jurusansmu,  "
            ":nilaisttb,  :jumlahsttb ,  :thnsttb,  :kodettl,  :tgllahir ,  :agama,  "
            ":jeniskelamin,  :data,  :pekerjaanortu,  :penghasilanortu,  :pendidikanayah,  :pendidikanibu,  "
            ":komputer,  :username,  :namakotalahir,  now(),  :pilihanuniversitas,  :pilihanjurusan_kerjasama_1,  "
            ":jenjangjurusan_kerjasama_1,  :pilihanjurusan_kerjasama_2,  :jenjangjurusan_kerjasama_2  ) RETURNING "
            "f_camaru_id"),
        p);
    // RETURNING gives the new id in the first cell. When the result is empty the key stays empty,
    // so the next save inserts again.
    if (!inserted.IsEmpty())
        lblNama->setToolTip(inserted.cell(0, 0).asString());
}
