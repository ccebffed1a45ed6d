/*
 * Day setup dialog, opened by the class attendance window that is its parent. DayValues asks the
 * database for the date's lesson hours, by department, and its lecture week, by department and
 * period, and shows both. EditAbsensi checks both values, then PrepareAbsensiMahasiswa calls a
 * database function for every student in the opener's grid, and then the entry window opens
 * modally. The opener's chain and grid are read at each call, not copied when the dialog opens.
 */
#include "students/unitAbsensiHarian.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/attendanceday.h"
#include "students/unitAbsensiHarian1.h"
#include "students/unitAbsensiKelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAbsensiHarian::TfrmAbsensiHarian(TfrmAbsensiKelas *opener) : QDialog(opener), opener_(opener)
{
    setObjectName(QStringLiteral("frmAbsensiHarian"));
    setWindowTitle(QStringLiteral("Setup Absensi Harian Mahasiswa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtTanggal->setCalendarPopup(false);
    // Both value labels start at "0", the text EditAbsensi treats as missing.
    auto value = [this](const char *name) {
        auto *l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    edtMingguKe = value("edtMingguKe");
    edtJam = value("edtJam");
    form->addRow(QStringLiteral("Tanggal"), edtTanggal);
    form->addRow(QStringLiteral("Minggu Ke"), edtMingguKe);
    form->addRow(QStringLiteral("Jumlah Jam"), edtJam);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    btnEdit = makeButton(this, "btnEdit", QStringLiteral("Edit Absensi Harian"));
    btnClose = makeButton(this, "btnClose", QStringLiteral("&Tutup"));
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    centreAtFixedSize(this);

    // Today's date is set and loaded before dateChanged is connected, so this first load is done
    // explicitly, once.
    edtTanggal->setValue(Now().date());
    DayValues();
    onSignal(edtTanggal, &QDateEdit::dateChanged, this, [this] { DayValues(); });
    onSignal(btnEdit, &QPushButton::clicked, this, [this] { EditAbsensi(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAbsensiHarian::DayValues()
{
    const TClassChain &chain = *opener_->Chain;
    const QString tanggal = attendanceDateText(edtTanggal->date());
    // The department id is the value of the first pair the chain returns for ":jurusan_id". If the
    // chain returns none, it is an empty QVariant.
    const QVariant jurusan = chain.params(QStringLiteral(":jurusan_id")).value(0).second;
    edtJam->setText(nativeValue(QStringLiteral("select fn_jamkuliahhari(cint(:jurusan_id), :tanggal)"),
                                {{QStringLiteral("jurusan_id"), jurusan}, {QStringLiteral("tanggal"), tanggal}}));
    edtMingguKe->setText(
        nativeValue(QStringLiteral("select fn_mingguperkuliahan(cint(:jurusan_id), :thakad, cint2(:semester), :tanggal)"),
                    {{QStringLiteral("jurusan_id"), jurusan},
                     {QStringLiteral("thakad"), chain.thakad()},
                     {QStringLiteral("semester"), chain.semester()},
                     {QStringLiteral("tanggal"), tanggal}}));
}

// The hours are checked before the week: a day without lessons needs no calendar. A day
// whose hours the entry window cannot save (outside 5 to 9) is refused here, before
// anything is prepared or typed, in the words its save would use.
bool TfrmAbsensiHarian::EditAbsensi()
{
    if (edtJam->text() == u"0") {
        ShowMsg(QStringLiteral("Jumlah Jam Kuliah Pada Hari Terpilih Belum Ada, Silahkan Diubah Terlebih Dahulu"), 0);
        return false;
    }
    bool whole = false;
    // Text that is not a whole number skips the range check and goes on to the week check. For
    // example, "4" is refused here, while "abc" is not.
    const int hours = edtJam->text().toInt(&whole);
    if (whole && !TAttendanceDay::savableHours(hours)) {
        ShowMsg(QStringLiteral(
                    "Jumlah Jam Kuliah Pada Hari Terpilih Harus 5 Sampai 9, Silahkan Diubah Terlebih Dahulu"),
                0);
        return false;
    }
    // A week of "0" means the lecture calendar has no week for this date.
    if (edtMingguKe->text() == u"0") {
        ShowMsg(QStringLiteral("Tabel Kalender Minggu Perkuliahan Belum Ada, Silahkan DiUbah terlebih dahulu"), 0);
        return false;
    }
    // The rows have to exist before the entry window opens, because that window loads the rows for
    // the same date and week in its constructor.
    PrepareAbsensiMahasiswa();
    showPending();
    auto *entry = new TfrmAbsensiHarian1(this);
    entry->setWindowState(Qt::WindowMaximized);
    showModalAndFree(entry);
    return true;
}

void TfrmAbsensiHarian::PrepareAbsensiMahasiswa()
{
    const TClassChain &chain = *opener_->Chain;
    walkRows(*opener_->Grid, BatchWalk{}, [&](int row) {
        // The call runs once for each grid row that walkRows visits. The student id comes from the
        // opener's hidden ColId cell, and the date and week are as shown here.
        nativeValue(QStringLiteral("select fn_prepareabsensimhs(:mahasiswa_id, :thakad, cint2(:semester), :tanggal, "
                                   ":minggu_ke)"),
                    {{QStringLiteral("mahasiswa_id"), opener_->Grid->Cells(TfrmAbsensiKelas::ColId, row).toInt()},
                     {QStringLiteral("thakad"), chain.thakad()},
                     {QStringLiteral("semester"), chain.semester()},
                     {QStringLiteral("tanggal"), attendanceDateText(edtTanggal->date())},
                     {QStringLiteral("minggu_ke"), edtMingguKe->text()}});
    });
}
