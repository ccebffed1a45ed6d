/*
 * Builds two advisor windows on the shared advisor list. The first adds a lecturer row: the typed
 * staff number is looked up among the lecturers in t_pegawai, and the found staff id is kept as
 * the hint of the name label. That id, or null, is then written into f_dosenpa of each checked
 * student, and the list reloads. The second window only browses. The hint on txtNamaDosen is the
 * one state linking a check to a change: every check clears it first and only a found lecturer
 * sets it, so "Ubah" does nothing until a check succeeds.
 */
#include "students/unitPAMahasiswa.h"

#include "database/messages.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupfields.h"
#include "reference/lookupwriteback.h"
#include "selectors/filterbar.h"
#include "students/checkedstudents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Old-style staff numbers have nine characters: a complete one is verified at once.
constexpr int NipLength = 9;
} // namespace

// ColCheck is handed to the base list as the column of check boxes; the read-only window passes -1
// instead.
TfrmPAMahasiswa::TfrmPAMahasiswa(QWidget *parent)
    : TAdvisorList(parent, "frmPAMahasiswa", QStringLiteral("Input / Edit Pembimbing Mahasiswa"), ColCheck)
{
    edtNIP = makeEdit(this, "edtNIP", NipLength, true);
    edtNIP->setToolTip(QStringLiteral("Tekan Enter Untuk Verifikasi NIP Dosen"));
    SpeedButton1 = makeLookupButton(this, "SpeedButton1", LookupDialog::Pegawai, 11);
    txtNamaDosen = new QLabel(this);
    txtNamaDosen->setObjectName(QStringLiteral("txtNamaDosen"));
    txtNamaDosen->setFrameShape(QFrame::Panel);
    cekAll = new QCheckBox(QStringLiteral("Check"), this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    btnUbah = makeButton(this, "btnUbah", QStringLiteral("&Ubah Dosen PA"));
    btnReset = makeButton(this, "btnReset", QStringLiteral("&Reset Dosen PA"));
    QHBoxLayout *row = extraRow();
    row->addWidget(new QLabel(QStringLiteral("DOSEN PEMBIMBING "), this));
    row->addWidget(edtNIP);
    row->addWidget(SpeedButton1);
    row->addWidget(txtNamaDosen, 1);
    row->addWidget(cekAll);
    row->addWidget(btnUbah);
    row->addWidget(btnReset);

    // Enter verifies whatever was typed. Typing verifies on its own only when the trimmed text is
    // exactly nine characters long: "12345678" waits, the ninth digit triggers the lookup, and a
    // tenth character does not trigger it again.
    onSignal(edtNIP, &QLineEdit::returnPressed, this, [this] { VerifyDosenPA(); });
    onSignal(edtNIP, &QLineEdit::textChanged, this, [this] {
        if (edtNIP->text().trimmed().size() == NipLength)
            VerifyDosenPA();
    });
    // One tick sets or clears the check column of every row at once.
    connect(cekAll, &QCheckBox::toggled, this, [this](bool on) { Grid->SetAllCheckBoxes(ColCheck, on); });
    onSignal(btnUbah, &QPushButton::clicked, this, [this] {
        const QString lecturer = verifiedLecturer();
        // With no verified lecturer the hint is empty and the click returns silently; no message
        // is shown here.
        if (lecturer.isEmpty())
            return;
        // The verified staff id is bound as :dosen_pa and each checked student's id as
        // :mahasiswa_id; afterwards the list is reloaded through LoadDaftarPembimbing.
        updateCheckedStudents(*Grid, ColCheck,
                              QStringLiteral("update t_mahasiswa set f_dosenpa = :dosen_pa where f_mahasiswa_id = "
                                             ":mahasiswa_id"),
                              {{QStringLiteral("dosen_pa"), lecturer}}, QStringLiteral("mahasiswa_id"),
                              [this] { LoadDaftarPembimbing(); });
    });
    onSignal(btnReset, &QPushButton::clicked, this, [this] {
        // Reset needs no verified lecturer: the checked students lose their advisor whatever the
        // NIP field holds.
        updateCheckedStudents(*Grid, ColCheck,
                              QStringLiteral("update t_mahasiswa set f_dosenpa = null  where f_mahasiswa_id = "
                                             ":mahasiswa_id"),
                              {}, QStringLiteral("mahasiswa_id"), [this] { LoadDaftarPembimbing(); });
    });
}

QString TfrmPAMahasiswa::verifiedLecturer() const
{
    // Empty unless the last VerifyDosenPA found a lecturer, in which case it holds that lecturer's
    // f_pegawai_id.
    return controlHint(txtNamaDosen);
}

void TfrmPAMahasiswa::VerifyDosenPA()
{
    // Name and hint are cleared before anything else, so an empty or failed check never leaves the
    // previous lecturer verified.
    txtNamaDosen->clear();
    setControlHint(txtNamaDosen, QString());
    // A blank NIP only clears; no warning is given.
    if (edtNIP->text().trimmed().isEmpty())
        return;
    // Only employees of type 'D' match. The NIP is bound untrimmed, so blanks around it make the
    // lookup miss.
    const Dataset rs = readNativeRow(QStringLiteral("select f_pegawai_id, f_namapegawai from t_pegawai where f_nip = "
                                                    ":nip and f_jenispegawai ='D'"),
                                     {{QStringLiteral("nip"), edtNIP->text()}});
    if (rs.IsEmpty()) {
        ShowMsg(QStringLiteral("Dosen Tidak Diketemukan / Bukan Dosen "), 0);
        return;
    }
    // The name is shown after one leading blank.
    txtNamaDosen->setText(u' ' + rs.FieldByName(QStringLiteral("f_namapegawai")).asString());
    setControlHint(txtNamaDosen, rs.FieldByName(QStringLiteral("f_pegawai_id")).asString());
}

// Passing -1 gives this list no check column.
TfrmPAMahasiswaRead::TfrmPAMahasiswaRead(QWidget *parent)
    : TAdvisorList(parent, "frmPAMahasiswaRead", QStringLiteral("Browse Pembimbing Mahasiswa"), -1)
{
    // Choosing an intake starts the programmes over at the first one.
    onSignal(cmbAngkatan, &QComboBox::activated, this, [this] {
        // Refilling the programmes and clearing the grid keeps rows of the previous intake from
        // staying on screen.
        filterBar->refillProgdi();
        resetGrid();
    });
}
