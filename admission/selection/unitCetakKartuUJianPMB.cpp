/*
 * Builds the test-card dialog for one applicant. A receipt number and a study group are looked up
 * for the admission year, joined with that group's test schedule. The found applicant's name,
 * address, test place and three programme choices fill read-only fields, and a blinking LCD shows
 * the test number. Any edit of the receipt or change of study group goes through edtNomorChange,
 * which clears the result and disables printing, so btnCariClick must succeed again before
 * btnCetakClick. The applicant id is kept in txtNama's tooltip between the find and the print, and
 * the number is written to t_camaru only after the print succeeds.
 */
#include "admission/selection/unitCetakKartuUJianPMB.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Shown whenever no applicant is found; its six zeros fill the six digits of the LCD built in the
// constructor.
const QString NoTestNumber = QStringLiteral("000000");

// The fixed height holds the given number of lines plus 12 pixels, e.g. 3 lines at a line spacing
// of 16 give 3*16+12 = 60 pixels.
QPlainTextEdit *readOnlyLines(QWidget *owner, const char *name, int lines)
{
    auto *e = new QPlainTextEdit(owner);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFixedHeight(e->fontMetrics().lineSpacing() * lines + 12);
    return e;
}

QLineEdit *readOnlyLine(QWidget *owner, const char *name)
{
    QLineEdit *e = makeEdit(owner, name);
    e->setReadOnly(true);
    return e;
}
} // namespace

TfrmCetakKPUPMB::TfrmCetakKPUPMB(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCetakKPUPMB"));
    setWindowTitle(QString());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto *layout = new QVBoxLayout(this);
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);

    auto *form = new QFormLayout;
    layout->addLayout(form);
    edtNomor = makeEdit(this, "edtNomor", 6);
    cmbKelompokStudi = new TColumnComboBox(this, QStringLiteral("cmbKelompokStudi"));
    edtAngkatan = readOnlyLine(this, "edtAngkatan");
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Enter"));
    auto *nomorRow = new QHBoxLayout;
    nomorRow->addWidget(edtNomor);
    nomorRow->addWidget(btnCari);
    form->addRow(QStringLiteral("NO KWITANSI "), nomorRow);
    form->addRow(QStringLiteral("BIDANG STUDI"), cmbKelompokStudi);
    form->addRow(QStringLiteral("ANGKATAN "), edtAngkatan);
    // Six digits, the width of NoTestNumber and of the numbers shown after a find.
    lblNorUjian = new QLCDNumber(6, this);
    lblNorUjian->setObjectName(QStringLiteral("lblNorUjian"));
    lblNorUjian->setSegmentStyle(QLCDNumber::Filled);
    lblNorUjian->setMinimumHeight(50);
    form->addRow(QStringLiteral("Nomor Ujian"), lblNorUjian);
    txtNama = readOnlyLine(this, "txtNama");
    txtAlamat = readOnlyLines(this, "txtAlamat", 3);
    txtTempatUjian = readOnlyLine(this, "txtTempatUjian");
    txtProgramPilihan = readOnlyLines(this, "txtProgramPilihan", 3);
    txtProgramPilihan_Text = readOnlyLines(this, "txtProgramPilihan_Text", 3);
    form->addRow(QStringLiteral("NAMA "), txtNama);
    form->addRow(QStringLiteral("ALAMAT"), txtAlamat);
    form->addRow(QStringLiteral("TEMPAT UJIAN"), txtTempatUjian);
    auto *choices = new QHBoxLayout;
    choices->addWidget(txtProgramPilihan, 1);
    choices->addWidget(txtProgramPilihan_Text, 3);
    form->addRow(QStringLiteral("PROGRAM PILIHAN"), choices);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak KPU"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Batal Cetak"));
    buttons->addStretch();
    buttons->addWidget(btnCetak);
    buttons->addWidget(btnTutup);

    // Column 0 of the chosen row is the code btnCariClick sends as :kelompokstudi.
    FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
    // The admission year is shown read-only and sent as :angkatan, so every lookup stays within
    // one cohort.
    const QString angkatan = AdmissionYear();
    edtAngkatan->setText(angkatan);
    Header->setYear(angkatan);

    // The display blinks, so the operator sees the number the card will carry.
    blink_ = new QTimer(this);
    blink_->setInterval(500);
    connect(blink_, &QTimer::timeout, this, [this] {
        lblNorUjian->setSegmentStyle(lblNorUjian->segmentStyle() == QLCDNumber::Filled ? QLCDNumber::Outline
                                                                                        : QLCDNumber::Filled);
    });
    blink_->start();
    // Starts in the cleared state: printing disabled and the display at NoTestNumber.
    edtNomorChange();

    // textEdited fires only on typing, not on setText, which is why lookUpReceipt calls
    // edtNomorChange itself.
    connect(edtNomor, &QLineEdit::textEdited, this, [this] { edtNomorChange(); });
    connect(cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { edtNomorChange(); });
    onSignal(edtNomor, &QLineEdit::returnPressed, this, [this] { btnCariClick(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { btnCariClick(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCetakKPUPMB::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    edtNomor->setFocus();
}

// Entry point for another desk: it fills the receipt and study group, clears the old result as a
// typed edit would, and then runs the search inside guarded.
void TfrmCetakKPUPMB::lookUpReceipt(const QString &nomor, int studyGroupPosition)
{
    edtNomor->setText(nomor);
    cmbKelompokStudi->setItemIndex(studyGroupPosition);
    edtNomorChange();
    guarded([this] { btnCariClick(); });
}

// btnCariClick sets the tooltip only after a successful find, and edtNomorChange empties it, so an
// empty string means there is no applicant to print.
QString TfrmCetakKPUPMB::applicantId() const
{
    return txtNama->toolTip();
}

// Keeps the text in number_ as well as on the display, because btnCetakClick prints and stores
// number_ rather than reading the LCD.
void TfrmCetakKPUPMB::showNumber(const QString &number)
{
    number_ = number;
    lblNorUjian->display(number);
}

// Called on every edit, every study-group choice and at the start of each search. It empties the
// id and disables the button, so an applicant found earlier is not printed under a new receipt.
void TfrmCetakKPUPMB::edtNomorChange()
{
    btnCetak->setEnabled(false);
    txtNama->clear();
    txtNama->setToolTip(QString());
    txtAlamat->clear();
    txtTempatUjian->clear();
    txtProgramPilihan->clear();
    txtProgramPilihan_Text->clear();
    showNumber(NoTestNumber);
}

void TfrmCetakKPUPMB::btnCariClick()
{
    const QString nomor = edtNomor->text();
    if (nomor.isEmpty()) {
        ShowMsg(QStringLiteral("Masukkan No Kwitansi Pendaftaran"), 0);
        edtNomor->setFocus();
        return;
    }
    // Texts of one to five characters are refused with the six-character message.
    if (nomor.length() <= 5) {
        ShowMsg(QStringLiteral("Panjang No Kwitansi 6 Karakter"), 0);
        edtNomor->setFocus();
        return;
    }
    // Clears the previous applicant before the query, so a failed find leaves an empty form and
    // printing disabled.
    edtNomorChange();
    // The join on year and study group brings in the test date and time. For each of the three
    // choices, the nested functions give the programme code and then that code's programme name.
    const Dataset rs = readNativeRow(
        QStringLiteral(
            " select f_camaru_id, f_nama, f_lokasiujian, f_tanggalujian, f_jamujian, f_noujian,  f_alamat, f_kodert, "
            "f_koderw, f_norumah, f_kodepos, f_teleponarea, f_telepon,  fn_kodeprogdi_kodepmb(f_pilihan_satu, "
            "a.f_kelompokstudi) as pilihan1 ,  fn_kodeprogdi_kodepmb(f_pilihan_dua, a.f_kelompokstudi) as pilihan2  ,  "
            "fn_kodeprogdi_kodepmb(f_pilihan_tiga, a.f_kelompokstudi) as pilihan3 ,   "
            "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_satu, a.f_kelompokstudi)) as progdi1 ,  "
            "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_dua, a.f_kelompokstudi))  as progdi2 ,  "
            "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_tiga, a.f_kelompokstudi)) as progdi3    from "
            "t_camaru a join t_camaru_jadwalujian b on a.f_angkatan = b.f_angkatan and a.f_kelompokstudi = "
            "b.f_kelompokstudi  and a.f_angkatan = :angkatan and f_nomorkwitansi = :nomor  and a.f_kelompokstudi =  "
            ":kelompokstudi"),
        {{QStringLiteral("angkatan"), edtAngkatan->text()},
         {QStringLiteral("nomor"), nomor},
         {QStringLiteral("kelompokstudi"), cmbKelompokStudi->selectedText(0)}});
    if (rs.IsEmpty()) {
        ShowMsg(QStringLiteral("Tidak Ada Camaru Dengan NoKuitansi Tersebut Dalam Database"), 0);
        return;
    }
    auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
    const QString id = text("f_camaru_id");
    txtNama->setText(text("f_nama").toUpper());
    // The address becomes three lines, e.g. the street, then "No : 12   RT : 03   RW : 05", then
    // "Kodepos : ...   No Telp : area-number".
    txtAlamat->setPlainText(text("f_alamat") + QStringLiteral("\nNo : ") + text("f_norumah") + QStringLiteral("   RT : ") +
                            text("f_kodert") + QStringLiteral("   RW : ") + text("f_koderw") +
                            QStringLiteral("\nKodepos : ") + text("f_kodepos") + QStringLiteral("   No Telp : ") +
                            text("f_teleponarea") + QStringLiteral("-") + text("f_telepon"));
    // An invalid date is left out of the place line instead of being formatted.
    const QDate tanggal = rs.FieldByName(QStringLiteral("f_tanggalujian")).asDate();
    // Only the time part of this datetime field is used, shown as HH:mm.
    const QTime jam = rs.FieldByName(QStringLiteral("f_jamujian")).asDateTime().time();
    txtTempatUjian->setText(text("f_lokasiujian") + QStringLiteral(" , ") +
                            (tanggal.isValid() ? FormatDateTime(QStringLiteral("dddd dd mmmm yyyy"), tanggal) : QString()) +
                            QStringLiteral(" , Jam ") + jam.toString(QStringLiteral("HH:mm")) + QStringLiteral(" WIB"));
    // The three codes go one per line; btnCetakClick splits this text on newlines to fill the
    // three PILIHAN variables.
    txtProgramPilihan->setPlainText(QStringList{text("pilihan1"), text("pilihan2"), text("pilihan3")}.join(u'\n'));
    txtProgramPilihan_Text->setPlainText(QStringList{text("progdi1"), text("progdi2"), text("progdi3")}.join(u'\n'));
    // A number already stored on the applicant is reused. Only when it is blank does
    // fn_nomorujiancamaru give one for this id.
    const QString stored = text("f_noujian").trimmed();
    showNumber(!stored.isEmpty() ? stored
                                 : nativeValue(QStringLiteral("select fn_nomorujiancamaru(:id)"),
                                               {{QStringLiteral("id"), id.toInt()}}));
    // Set last, after every field is filled; this tooltip id together with the enabled button is
    // what lets btnCetakClick proceed.
    txtNama->setToolTip(id);
    btnCetak->setEnabled(true);
}

bool TfrmCetakKPUPMB::btnCetakClick()
{
    // An empty id means no successful find since the last reset, so nothing is printed or stored.
    const QString id = applicantId();
    if (id.isEmpty())
        return false;
    const QStringList pilihan = txtProgramPilihan->toPlainText().split(u'\n');
    // Covers a text with fewer than three lines: a missing choice prints as empty.
    auto line = [&pilihan](int i) { return i < pilihan.size() ? pilihan.at(i) : QString(); };
    SnapshotPrintJob job;
    job.folder = PathRepMand;
    job.reportFile = QStringLiteral("rptKPUPMB.rep");
    job.globals = {{QStringLiteral("NOMOR"), number_},
                   {QStringLiteral("NAMA"), txtNama->text()},
                   {QStringLiteral("TEMPATUJIAN"), txtTempatUjian->text()},
                   {QStringLiteral("ALAMAT"), txtAlamat->toPlainText()},
                   {QStringLiteral("PILIHAN_SATU"), line(0)},
                   {QStringLiteral("PILIHAN_DUA"), line(1)},
                   {QStringLiteral("PILIHAN_TIGA"), line(2)}};
    // Direct output sends the card to the printer with no preview.
    job.output = SnapshotPrintJob::Output::Direct;
    job.parent = this;
    {
        WaitCursor wait;
        // A failed print (or no printer) has shown its error box: the number stays unstored.
        if (!SnapshotPrint(Report1, job))
            return false;
    }
    // Runs only after the print succeeded; the number is trimmed and the tooltip id is converted
    // to an integer for the key.
    execNative(QStringLiteral("update t_camaru set f_noujian = :noujian where f_camaru_id = :id"),
               {{QStringLiteral("noujian"), number_.trimmed()}, {QStringLiteral("id"), id.toInt()}});
    // Closes the dialog with a positive result once the number is stored.
    accept();
    return true;
}
