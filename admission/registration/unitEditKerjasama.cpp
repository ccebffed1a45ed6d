/*
 * Finds one applicant's registration by study group, the header's year and test number, shows its
 * stored partner university and two programme-with-level choices, and writes them back or blanks
 * them. Reset runs at construction, on every edit of the test number and after a save; it clears
 * the held id and disables the choice box, so only a successful LookUp enables saving. Save and
 * CancelChoices key their update on the held id rather than on the fields on screen, and both do
 * nothing when no applicant is held.
 */
#include "admission/registration/unitEditKerjasama.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

TfrmEditKerjasama::TfrmEditKerjasama(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditKerjasama"));
    setWindowTitle(QStringLiteral("Program Pilihan Kerjasama PT Lain"));
    auto *layout = new QVBoxLayout(this);
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    auto *top = new QFormLayout;
    cmbKelompokStudi = new TColumnComboBox(this, QStringLiteral("cmbKelompokStudi"));
    top->addRow(QStringLiteral("BIDANG STUDI"), cmbKelompokStudi);
    auto *number = new QHBoxLayout;
    edtNomor = makeEdit(this, "edtNomor", 6);
    btnOK = makeButton(this, "btnOK", QStringLiteral("&OK"));
    number->addWidget(edtNomor);
    number->addWidget(btnOK);
    top->addRow(QStringLiteral("NO UJIAN    "), number);
    layout->addLayout(top);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *form = new QFormLayout(GroupBox1);
    edtNama = makeEdit(GroupBox1, "edtNama");
    edtNama->setReadOnly(true);
    form->addRow(QStringLiteral("NAMA   "), edtNama);
    // Each choice combo is a child of GroupBox1, so disabling the box in Reset locks all five at
    // once.
    auto combo = [this](const char *name) { return new TColumnComboBox(GroupBox1, QString::fromLatin1(name)); };
    cmbUniversitas = combo("cmbUniversitas");
    cmbJurusan_1 = combo("cmbJurusan_1");
    cmbJenjang_1 = combo("cmbJenjang_1");
    cmbJurusan_2 = combo("cmbJurusan_2");
    cmbJenjang_2 = combo("cmbJenjang_2");
    form->addRow(QStringLiteral("PILIHAN UNIVERSITAS"), cmbUniversitas);
    // Each programme shares a row with its level, and the programme gets the stretch so its name
    // has room.
    for (auto [jurusan, jenjang, label] : {std::tuple{cmbJurusan_1, cmbJenjang_1, "JURUSAN I"},
                                          std::tuple{cmbJurusan_2, cmbJenjang_2, "JURUSAN II"}}) {
        auto *row = new QHBoxLayout;
        row->addWidget(jurusan, 1);
        row->addWidget(jenjang);
        form->addRow(QString::fromLatin1(label), row);
    }
    auto *groupButtons = new QHBoxLayout;
    btnSimpan = makeButton(GroupBox1, "btnSimpan", QStringLiteral("&SIMPAN"));
    btnBatalkan = makeButton(GroupBox1, "btnBatalkan", QStringLiteral("&BATALKAN"));
    groupButtons->addWidget(btnSimpan);
    groupButtons->addWidget(btnBatalkan);
    form->addRow(groupButtons);
    layout->addWidget(GroupBox1);
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&TUTUP"));
    layout->addWidget(btnTutup, 0, Qt::AlignRight);

    guarded([this] {
        Header->setYear(AdmissionYear());
        FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
        FillCodeCombo(cmbUniversitas, "k_pilihanuniversitas");
        // The programmes show by name alone.
        for (TColumnComboBox *c : {cmbJurusan_1, cmbJurusan_2}) {
            FillColumnCombo(c, QStringLiteral("select f_kode, f_nama from k_pilihanjurusankerjasama order by f_nama"));
            // The code stays in column 0 because Save writes chosenText(0) and LookUp selects by
            // key; only its width is taken away.
            c->setColumnWidth(0, 0);
        }
        for (TColumnComboBox *c : {cmbJenjang_1, cmbJenjang_2})
            FillCodeCombo(c, "k_pilihanjenjangkerjasama");
    });
    // Reset runs after the fills, so every choice combo starts on its first entry and the box
    // stays locked until an applicant is found.
    Reset();

    // Every keystroke counts, so even retyping the same number needs OK again before saving.
    connect(edtNomor, &QLineEdit::textChanged, this, [this] { Reset(); });
    // Enter in the number field goes through the OK button, so it runs LookUp exactly as a click
    // does.
    connect(edtNomor, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    onSignal(btnOK, &QPushButton::clicked, this, [this] { LookUp(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    onSignal(btnBatalkan, &QPushButton::clicked, this, [this] { CancelChoices(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmEditKerjasama::Reset()
{
    // A combo with no entries gets -1, meaning no entry, instead of an index it does not have.
    for (TColumnComboBox *c : {cmbUniversitas, cmbJurusan_1, cmbJenjang_1, cmbJurusan_2, cmbJenjang_2})
        c->setItemIndex(c->ItemCount() > 0 ? 0 : -1);
    held_.clear();
    edtNama->clear();
    GroupBox1->setEnabled(false);
}

void TfrmEditKerjasama::LookUp()
{
    // The row is keyed on the study group code in column 0, the header's year and the test number
    // as typed.
    const Dataset row = readNativeRow(
        QStringLiteral(" select f_camaru_id, f_nama, f_pilihanuniversitas,  "
                       "f_pilihanjurusan_kerjasama_1,f_pilihanjurusan_kerjasama_2, f_jenjangjurusan_kerjasama_1, "
                       "f_jenjangjurusan_kerjasama_2  from t_camaru where (f_kelompokstudi, f_angkatan, f_noujian) = "
                       "(:kelompok, :angkatan, :noujian) "),
        {{QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)},
         {QStringLiteral("angkatan"), Header->year()},
         {QStringLiteral("noujian"), edtNomor->text()}});
    // On a miss nothing on screen changes and the held id is kept as it was.
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Tidak Diketemukan No Ujian Pada Database, Periksa Kembali "), 0);
        return;
    }
    auto col = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    GroupBox1->setEnabled(true);
    edtNama->setText(col("f_nama"));
    // The id is held as text, and Save and CancelChoices turn it back into a number with toInt.
    held_ = col("f_camaru_id");
    // Each stored code selects the combo entry whose column 0 holds that key.
    SelectColumnComboByKey(cmbUniversitas, col("f_pilihanuniversitas"));
    SelectColumnComboByKey(cmbJurusan_1, col("f_pilihanjurusan_kerjasama_1"));
    SelectColumnComboByKey(cmbJenjang_1, col("f_jenjangjurusan_kerjasama_1"));
    SelectColumnComboByKey(cmbJurusan_2, col("f_pilihanjurusan_kerjasama_2"));
    SelectColumnComboByKey(cmbJenjang_2, col("f_jenjangjurusan_kerjasama_2"));
}

void TfrmEditKerjasama::Save()
{
    // Without a held applicant there is no row to update, so the click does nothing, not even show
    // a message.
    if (held_.isEmpty())
        return;
    // All five columns are written together from column 0 of each combo, so a choice left on its
    // first entry stores that entry's code.
    execNative(QStringLiteral("update t_camaru set  f_pilihanuniversitas = :pilihanuniversitas,  "
                              "f_pilihanjurusan_kerjasama_1 = :pilihanjurusan_kerjasama_1,  "
                              "f_jenjangjurusan_kerjasama_1 = :jenjangjurusan_kerjasama_1, "
                              "f_pilihanjurusan_kerjasama_2 = :pilihanjurusan_kerjasama_2, "
                              "f_jenjangjurusan_kerjasama_2 = :jenjangjurusan_kerjasama_2  where f_camaru_id = :id"),
               {{QStringLiteral("pilihanuniversitas"), cmbUniversitas->chosenText(0)},
                {QStringLiteral("pilihanjurusan_kerjasama_1"), cmbJurusan_1->chosenText(0)},
                {QStringLiteral("jenjangjurusan_kerjasama_1"), cmbJenjang_1->chosenText(0)},
                {QStringLiteral("pilihanjurusan_kerjasama_2"), cmbJurusan_2->chosenText(0)},
                {QStringLiteral("jenjangjurusan_kerjasama_2"), cmbJenjang_2->chosenText(0)},
                {QStringLiteral("id"), held_.toInt()}});
    ShowMsg(QStringLiteral("Data Telah DiUpdate"), 1);
    // Reset locks the box and forgets the applicant; pressing OK again reloads the applicant from
    // the number still in the field.
    Reset();
}

void TfrmEditKerjasama::CancelChoices()
{
    if (held_.isEmpty())
        return;
    // These fixed values are what "none" is stored as. A university of '0' is also the value the
    // cooperation export's ALL list leaves out.
    execNative(QStringLiteral("update t_camaru set  f_pilihanuniversitas = '0',  f_pilihanjurusan_kerjasama_1 = "
                              "'100',  f_jenjangjurusan_kerjasama_1 = '-', f_pilihanjurusan_kerjasama_2 = '100', "
                              "f_jenjangjurusan_kerjasama_2 = '-'  where f_camaru_id = :id"),
               {{QStringLiteral("id"), held_.toInt()}});
    // Clicking OK reruns LookUp on the same number, so after the update the combos show the stored
    // values instead of the choices still on screen.
    btnOK->click();
    ShowMsg(QStringLiteral("Data Telah DiReset"), 1);
}
