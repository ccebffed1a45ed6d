/*
 * Builds and runs the dialog for one fee line of a student. The constructor lays out the form,
 * registers the checks on amount, notes, proof and place, and fills the combos. loadRecord copies
 * an existing line from v_keuanganmhs into the controls and keeps it in loaded_ and transaksi_.
 * insertRecord writes a new line, always unpaid, under the student's lock. updateRecord turns the
 * controls into a paid or unpaid billline::State and hands it, with loaded_, to billline::save
 * inside one transaction, while the LUNAS box decides through cekLunasClick which controls are
 * live.
 */
#include "finance/unitKeuanganMhs1.h"

#include "database/datamodule.h"
#include "finance/billlines.h"
#include "database/money.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// Builds a titled group box holding one radio button per item, laid in a row. Each button's id in
// the returned group is its item index, so checkedId() reads directly as an item index. The group
// is parented to the box and lives as long as it does. At least one item is expected, since the
// first button is checked at once.
QGroupBox *radioGroup(QWidget *parent, const char *name, const QString &caption, const QStringList &items,
                      QButtonGroup **buttons)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *row = new QHBoxLayout(box);
    *buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], box);
        (*buttons)->addButton(b, i);
        row->addWidget(b);
    }
    (*buttons)->button(0)->setChecked(true);
    return box;
}

// Upper bound, in characters, on the additional notes; the textChanged handler on edtKeterangan
// cuts longer text down to it.
const int kMaxKeterangan = 200;

} // namespace

TfrmKeuanganMhs1::TfrmKeuanganMhs1(const RecordKey &key, const BillLineStudent &student, QWidget *parent)
    : TRecordDialog(key, parent), student_(student)
{
    setObjectName(QStringLiteral("frmKeuanganMhs1"));
    setWindowTitle(QStringLiteral("Edit Keuangan Mhs"));
    setFixedWidth(500);
    btnOK = btnSimpan();
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(QStringLiteral("OK"));
    btnCancel = btnTutup();
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(QStringLiteral("Cancel"));

    auto *info = new QGroupBox(QStringLiteral("INFORMASI MAHASISWA"), this);
    auto *infoForm = new QFormLayout(info);
    textNIM = new QLabel(student.nim, info);
    textNIM->setObjectName(QStringLiteral("textNIM"));
    textNama = new QLabel(student.nama, info);
    textNama->setObjectName(QStringLiteral("textNama"));
    infoForm->addRow(QStringLiteral("NIM"), textNIM);
    infoForm->addRow(QStringLiteral("NAMA"), textNama);

    GroupThakad = new QGroupBox(QStringLiteral("TAHUN VEVUZOVA"), this);
    GroupThakad->setObjectName(QStringLiteral("GroupThakad"));
    auto *periode = new QHBoxLayout(GroupThakad);
    cmbThakad = new QComboBox(GroupThakad);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(GroupThakad);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    cmbPerkuliahan = new QComboBox(GroupThakad);
    cmbPerkuliahan->setObjectName(QStringLiteral("cmbPerkuliahan"));
    for (QComboBox *c : {cmbThakad, cmbSemester, cmbPerkuliahan})
        periode->addWidget(c);

    cmbJenisTransaksi = new TColumnComboBox(this, QStringLiteral("cmbJenisTransaksi"));
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtJumlah = makeEdit(this, "edtJumlah", 0, true);
    // Only digits are accepted as typed, so no sign, separator or fraction comes from the
    // keyboard. An empty field still passes the validator and is refused by requireFilled below.
    // Text set from code is not validated.
    edtJumlah->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtJumlah));
    edtTerbilang = new QPlainTextEdit(this);
    edtTerbilang->setObjectName(QStringLiteral("edtTerbilang"));
    // Read-only, because it only mirrors the amount in words, written by the edtJumlah textChanged
    // handler.
    edtTerbilang->setReadOnly(true);
    edtTerbilang->setFixedHeight(48);
    edtKeterangan = new QPlainTextEdit(this);
    edtKeterangan->setObjectName(QStringLiteral("edtKeterangan"));
    edtKeterangan->setFixedHeight(60);
    rbCicilanKe = radioGroup(this, "rbCicilanKe", QStringLiteral(" Cicilan Ke "),
                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, &cicilan_);
    rbH2H = radioGroup(this, "rbH2H", QStringLiteral("H2H AKTIF"), {QStringLiteral("TIDAK"), QStringLiteral("YA")},
                       &h2h_);
    edtNoBukti = makeEdit(this, "edtNoBukti", 50);
    cmbLokasibayar = new TColumnComboBox(this, QStringLiteral("cmbLokasibayar"));
    cekLunas = new QCheckBox(QStringLiteral("LUNAS"), this);
    cekLunas->setObjectName(QStringLiteral("cekLunas"));
    StaticText1 = new QLabel(QStringLiteral("!!! PERIKSA TRANSAKSI SEBELUM DI POSTING "), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));

    form()->addRow(info);
    form()->addRow(GroupThakad);
    form()->addRow(QStringLiteral("TRANSAKSI"), cmbJenisTransaksi);
    form()->addRow(QStringLiteral("TGL BAYAR"), edtTanggal);
    form()->addRow(QStringLiteral("JUMLAH"), edtJumlah);
    form()->addRow(QStringLiteral("TERBILANG"), edtTerbilang);
    form()->addRow(QStringLiteral("KETERANGAN TAMBAHAN (*JIKA ADA)"), edtKeterangan);
    // "H2H AKTIF" comes and goes with "LUNAS": beside the instalment, keeping its room while
    // hidden, it moves nothing below it, so "LUNAS" stays where the operator ticked it.
    auto *radios = new QHBoxLayout;
    radios->addWidget(rbCicilanKe, 1);
    radios->addWidget(rbH2H, 1);
    QSizePolicy room = rbH2H->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    rbH2H->setSizePolicy(room);
    form()->addRow(radios);
    form()->addRow(QStringLiteral("NO BUKTI"), edtNoBukti);
    form()->addRow(QStringLiteral("LOKASI BAYAR"), cmbLokasibayar);
    form()->addRow(cekLunas);
    form()->addRow(StaticText1);

    // One limit serves both uses: requireCount checks it on OK, and the textChanged lambda
    // captures a copy. The words therefore vanish exactly when the amount would be refused, for
    // instance a 13-digit number under maxDigits 12.
    const CountLimit jumlahLimit{.maxDigits = 12, .amount = true};
    requireFilled(edtJumlah, QStringLiteral("Jumlah Nominal Transaksi Wajib DiMasukkan"));
    requireCount(edtJumlah, jumlahLimit);
    checkColumn(edtJumlah, QStringLiteral("t_keuangan"), QStringLiteral("f_nilaisaldo"));
    checkColumn(edtKeterangan, QStringLiteral("t_keuangan"), QStringLiteral("f_keterangan"),
                QStringLiteral("Keterangan Tambahan"));
    checkColumn(edtNoBukti, QStringLiteral("t_keuangan"), QStringLiteral("f_nomorbukti"));
    // A line saved paid names its proof and where it was paid.
    addCheck(
        edtNoBukti, [this] { return !cekLunas->isChecked() || billline::namesProof(edtNoBukti->text()); },
        billline::NoProofRefusal);
    addCheck(
        cmbLokasibayar,
        [this] { return !cekLunas->isChecked() || billline::namesPlace(cmbLokasibayar->selectedText(0)); },
        billline::NoPlaceRefusal);
    // The words say only an amount the line takes: a sign ("-5"), a letter or too many
    // digits leave them empty, as an emptied field does, and OK refuses the number by name.
    connect(edtJumlah, &QLineEdit::textChanged, this, [this, jumlahLimit](const QString &text) {
        // For "1500" the trimmed text is not empty and countRefusal returns no refusal, so the
        // words for 1500 are shown; for "" or "   " the box is cleared.
        const bool amount = !text.trimmed().isEmpty() && countRefusal(QString(), text, jumlahLimit).isEmpty();
        edtTerbilang->setPlainText(amount ? Terbilang(text) : QString());
    });
    connect(edtKeterangan, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = edtKeterangan->toPlainText();
        // Cutting the text emits textChanged again, but the length is then exactly kMaxKeterangan
        // and the handler does nothing, so truncation ends after one pass; pasting 250 characters
        // keeps the first 200.
        if (text.size() > kMaxKeterangan)
            edtKeterangan->setPlainText(text.left(kMaxKeterangan));
    });
    connect(cekLunas, &QCheckBox::toggled, this, [this] { cekLunasClick(); });

    // A new line starts on the server's date; for a paid line, loadRecord replaces it with the
    // saved date.
    edtTanggal->setDate(GetServerTime().date());
    FillThakadCombo(cmbThakad);
    FillSemesterCombo(cmbSemester);
    FillPerkuliahanCombo(cmbPerkuliahan);
    // Fee types are filled before any load, so loadRecord can select the line's type by its id in
    // column 0.
    FillFeeTypeCombo();
    // The places' names are short: their list opens as wide as its box, inside the dialog's
    // 500 pixels (a longer name still shows whole).
    FillCodeCombo(cmbLokasibayar, "k_lokasibayar", 0);
    cmbLokasibayar->setDropDownWidth(0);
    // cekLunas starts unticked and toggled has not fired, so this call sets the starting state by
    // hand: date, proof and place disabled, H2H shown.
    cekLunasClick();
    // A new line is always inserted unpaid, so LUNAS is not offered for it and stays hidden and
    // unticked.
    if (isNew())
        cekLunas->hide();
}

// Rebuilds the fee-type combo with three columns, sorted by name. Column 0 holds the fee type id,
// which insertRecord saves and loadRecord selects by. Column 1 holds the f_wajiblunas flag, and
// column 2 the name shown as "Tagihan " followed by the type's name.
void TfrmKeuanganMhs1::FillFeeTypeCombo()
{
    cmbJenisTransaksi->clearColumns();
    cmbJenisTransaksi->addColumn(0);
    cmbJenisTransaksi->addColumn(0);
    cmbJenisTransaksi->addColumn(250, Qt::AlignLeft);
    cmbJenisTransaksi->setDropDownWidth(250);
    Dataset rows = nativeRows(QStringLiteral("select f_jeniskeuangan_id, f_wajiblunas, f_namajeniskeuangan from "
                                             "t_jeniskeuangan order by   f_namajeniskeuangan "));
    for (rows.First(); !rows.Eof(); rows.Next())
        cmbJenisTransaksi->addRow({rows.Fields(0).asString(), rows.Fields(1).asString(),
                                   QStringLiteral("Tagihan ") + rows.Fields(2).asString()});
    // An empty fee-type table leaves nothing chosen (index -1) rather than pointing at a row that
    // does not exist.
    cmbJenisTransaksi->setItemIndex(cmbJenisTransaksi->ItemCount() > 0 ? 0 : -1);
}

// Enables date, proof and place only for a paid line, and shows the H2H flag only for an unpaid
// one. updateRecord reads the flag only in its unpaid branch, so a hidden flag is not passed on.
void TfrmKeuanganMhs1::cekLunasClick()
{
    const bool paid = cekLunas->isChecked();
    edtTanggal->setEnabled(paid);
    edtNoBukti->setEnabled(paid);
    cmbLokasibayar->setEnabled(paid);
    rbH2H->setVisible(!paid);
}

int TfrmKeuanganMhs1::cicilanIndex() const { return cicilan_->checkedId(); }
void TfrmKeuanganMhs1::setCicilanIndex(int index)
{
    // An index with no button leaves the current choice unchanged. Both f_cicilanke 0 (giving -1)
    // and f_cicilanke 4 (giving 3) keep whichever instalment was checked before.
    if (QAbstractButton *b = cicilan_->button(index))
        b->setChecked(true);
}
int TfrmKeuanganMhs1::h2hIndex() const { return h2h_->checkedId(); }
void TfrmKeuanganMhs1::setH2HIndex(int index)
{
    if (QAbstractButton *b = h2h_->button(index))
        b->setChecked(true);
}

void TfrmKeuanganMhs1::loadRecord()
{
    const Dataset row = readNativeRow(
        QStringLiteral(" select f_nim, f_nama, f_progdi_id, f_jurusan_id, f_tanggal, f_nomorbukti,    f_transaksi, "
                       "f_namajeniskeuangan,          f_nilaisaldo, f_thakad, f_semester, f_perkuliahan,               "
                       "f_keterangan, f_userupdate, f_komputer, f_tanggalupdate, f_keuangan_id,        f_mahasiswa_id, "
                       "f_jeniskeuangan_id, f_statuskirim, lokasibayar, f_statuslunas,                  f_cicilanke from "
                       "v_keuanganmhs where f_keuangan_id = :id"),
        {{QStringLiteral("id"), recordId()}});
    // With no row for the id, the dialog keeps its new-line defaults and loaded_ stays as
    // constructed.
    if (row.IsEmpty())
        return;
    loaded_ = billline::State::fromRow(row);
    // Kept only to be passed, with loaded_, to billline::save in updateRecord.
    transaksi_ = row.FieldByName(QStringLiteral("f_transaksi")).asString();
    auto field = [&row](const char *name) { return row.FieldByName(QString::fromLatin1(name)); };
    // Only status "1" counts as paid. Then the saved payment date is shown, LUNAS is ticked and
    // cekLunasClick runs so the payment fields are enabled at once. Any other status shows today's
    // date, ready for a payment.
    if (field("f_statuslunas").asString() == u"1") {
        edtTanggal->setDate(field("f_tanggal").asDate());
        cekLunas->setChecked(true);
        cekLunasClick();
    } else {
        edtTanggal->setDate(Now().date());
    }
    cmbJenisTransaksi->selectByColumn(0, field("f_jeniskeuangan_id").asString());
    cmbLokasibayar->selectByColumn(0, field("lokasibayar").asString());
    // Shown as plain digits, the form the validator and the words handler expect; setting it also
    // fills the words box through textChanged.
    edtJumlah->setText(Money::fromField(field("f_nilaisaldo")).digits());
    edtNoBukti->setText(field("f_nomorbukti").asString());
    edtKeterangan->setPlainText(field("f_keterangan").asString());
    // f_cicilanke is 1-based and the buttons 0-based, so instalment 2 checks the second button,
    // index 1.
    setCicilanIndex(int(field("f_cicilanke").asInteger()) - 1);
    // f_statuskirim is used as the index itself: 0 checks TIDAK, 1 checks YA.
    setH2HIndex(int(field("f_statuskirim").asInteger()));
    // The greyed period shows the line's own, which the operator confirms a payment by.
    const QString thakad = field("f_thakad").asString();
    // A year missing from the filled list is appended, so the line's own year can still be shown.
    if (cmbThakad->findText(thakad) < 0)
        cmbThakad->addItem(thakad);
    cmbThakad->setCurrentIndex(cmbThakad->findText(thakad));
    const auto choose = [](QComboBox *combo, qint64 number) {
        // Maps a 1-based stored number to an item. Semester 2 with three items selects index 1,
        // while 0 or a number above the count leaves the combo blank (-1).
        combo->setCurrentIndex(number >= 1 && number <= combo->count() ? int(number) - 1 : -1);
    };
    choose(cmbSemester, field("f_semester").asInteger());
    choose(cmbPerkuliahan, field("f_perkuliahan").asInteger());
    // An existing line keeps its fee type and period. updateRecord builds its state from the
    // instalment, notes and payment fields only, so these locked controls are never written back.
    cmbJenisTransaksi->setEnabled(false);
    GroupThakad->setEnabled(false);
}

// The new line is written under the student's lock (fn_kuncimahasiswa), which every
// writer and payer of his lines takes first: a line added while a bank run or a desk pays
// him waits for that payment and is then left open for the next one, never paid unseen.
bool TfrmKeuanganMhs1::insertRecord()
{
    NativeTransaction tx;
    execNative(QStringLiteral("select fn_kuncimahasiswa(:mahasiswa_id)"),
               {{QStringLiteral("mahasiswa_id"), student_.id}});
    // Period numbers and the instalment go in 1-based, from the combo and radio indexes; an empty
    // combo gives 0. f_statuslunas is written as 0, so a new line is always open.
    execNative(QStringLiteral("insert into t_keuangan (   f_mahasiswa_id,        f_jeniskeuangan_id,        f_nilaisaldo,"
                              "        f_thakad,        f_semester,        f_perkuliahan,        f_cicilanke,        "
                              "f_keterangan,        f_statuskirim,        f_statuslunas  ) values (   :mahasiswa_id,     "
                              "   :jeniskeuangan_id,        :nilaisaldo,        :thakad,        :semester,        "
                              ":perkuliahan,        :cicilanke,        :keterangan,        :statuskirim,        0  ) "),
               {{QStringLiteral("mahasiswa_id"), student_.id},
                {QStringLiteral("jeniskeuangan_id"), cmbJenisTransaksi->chosenText(0)},
                {QStringLiteral("nilaisaldo"), Money::parse(edtJumlah->text()).toParam()},
                {QStringLiteral("thakad"), cmbThakad->currentText()},
                {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
                {QStringLiteral("perkuliahan"), cmbPerkuliahan->currentIndex() + 1},
                {QStringLiteral("cicilanke"), cicilanIndex() + 1},
                {QStringLiteral("keterangan"), edtKeterangan->toPlainText()},
                {QStringLiteral("statuskirim"), h2hIndex()}});
    tx.commit();
    return true;
}

bool TfrmKeuanganMhs1::updateRecord()
{
    const int cicilanke = cicilanIndex() + 1;
    const QString keterangan = edtKeterangan->toPlainText();
    // A ticked LUNAS saves the payment date, the place id from column 0 and the proof number,
    // together with the instalment and notes. Otherwise the line is saved unpaid, with the chosen
    // host-to-host index in place of payment data.
    const billline::State edited =
        cekLunas->isChecked()
            ? billline::State::paidWith({edtTanggal->date(), cmbLokasibayar->chosenText(0), edtNoBukti->text()},
                                        cicilanke, keterangan)
            : billline::State::unpaid(cicilanke, keterangan, h2hIndex());
    NativeTransaction tx;
    billline::save(recordId(), transaksi_, loaded_, edited);
    // The whole save is committed only after billline::save returns.
    tx.commit();
    return true;
}
