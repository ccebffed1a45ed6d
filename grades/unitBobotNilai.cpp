/*
 * Builds the weights dialog of one schedule row. The task and UTS spinners copy each value into a
 * read-only edit beside them, and the UAS edit holds what remains of 100. The constructor loads
 * the stored weights before it connects the balancing handlers. Simpan saves the three edit texts
 * and then recomputes the row's final marks in one transaction. Only after the commit does it tell
 * the opener and close with accept.
 */
#include "grades/unitBobotNilai.h"

#include "database/messages.h"
#include "database/statements.h"
#include "database/transaction.h"
#include "platform/handlers.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The edit is read-only and takes no focus, so its number changes only through its spinner or
// through balancing. Simpan saves these texts, not the spinner values.
QLineEdit *weightEdit(QWidget *parent, const char *name, const QString &text)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The copy into the buddy is connected here, at creation, so the edits follow their spinners even
// during LoadBobot, before any balancing is connected.
QSpinBox *weightSpin(QWidget *parent, const char *name, QLineEdit *buddy)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 100);
    s->setSingleStep(5);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    QObject::connect(s, &QSpinBox::valueChanged, buddy, [buddy](int v) { buddy->setText(QString::number(v)); });
    return s;
}

} // namespace

TfrmBobotNilai::TfrmBobotNilai(GradeWeightsOpener &opener, QWidget *parent)
    : TfrmBobotNilai(opener, parent, "frmBobotNilai")
{
}

TfrmBobotNilai::TfrmBobotNilai(GradeWeightsOpener &opener, QWidget *parent, const char *name)
    : QDialog(parent), opener_(opener)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Prosentase Nilai"));
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(QStringLiteral("bobot penilaian dalam %"), this);
    auto *form = new QFormLayout(box);
    edtTugas = weightEdit(box, "edtTugas", QStringLiteral("0"));
    spinTugas = weightSpin(box, "spinTugas", edtTugas);
    edtUTS = weightEdit(box, "edtUTS", QStringLiteral("0"));
    spinUTS = weightSpin(box, "spinUTS", edtUTS);
    // 100 matches the two spinners' starting 0 + 0, so an empty dialog already adds up.
    edtUAS = weightEdit(box, "edtUAS", QStringLiteral("100"));
    edtUAS->setStyleSheet(QStringLiteral("background: orange"));
    auto row = [](QLineEdit *e, QSpinBox *s) {
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        // The UAS row gets nullptr and shows only its edit, since its value is derived and never
        // set directly.
        if (s)
            h->addWidget(s);
        return h;
    };
    form->addRow(QStringLiteral("TUGAS"), row(edtTugas, spinTugas));
    form->addRow(QStringLiteral("UTS"), row(edtUTS, spinUTS));
    form->addRow(QStringLiteral("UAS"), row(edtUAS, nullptr));
    form->addRow(new QLabel(QStringLiteral("Klik pada tanda panah untuk merubah bobot"), box));
    form->addRow(new QLabel(QStringLiteral("*mouse required"), box));
    layout->addWidget(box);
    auto *buttons = new QHBoxLayout;
    btnOk = makeButton(this, "btnOk", QStringLiteral("SIMPAN"));
    btnClose = makeButton(this, "btnClose", QStringLiteral("&Tutup"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    // Loading runs before the BalanceBobot connections exist. The stored values are shown as read,
    // and setting them neither recomputes UAS nor raises the over-100 warning.
    LoadBobot();
    // Every change balances, by a click on an arrow or by a key.
    for (QSpinBox *s : {spinTugas, spinUTS})
        onSignal(s, &QSpinBox::valueChanged, this, [this, s] { BalanceBobot(s); });
    onSignal(btnOk, &QPushButton::clicked, this, [this] { Simpan(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBobotNilai::LoadBobot()
{
    const Dataset rs = readNativeRow(QStringLiteral(" select   f_bobotuts ,   f_bobotuas ,   f_bobottugas   from "
                                                    "t_jadwal where f_jadwal_id = :jadwal_id"),
                                     {{QStringLiteral("jadwal_id"), opener_.weightsJadwalId().toInt()}});
    // With no row for the id, the defaults 0, 0 and 100 stay.
    if (rs.IsEmpty())
        return;
    spinTugas->setValue(int(rs.FieldByName(QStringLiteral("f_bobottugas")).asInteger()));
    spinUTS->setValue(int(rs.FieldByName(QStringLiteral("f_bobotuts")).asInteger()));
    // UAS comes from its stored column, not from 100 minus the sum. A stored triple that does not
    // add up shows as stored until the next spinner change.
    edtUAS->setText(rs.FieldByName(QStringLiteral("f_bobotuas")).asString());
}

void TfrmBobotNilai::BalanceBobot(QSpinBox *changed)
{
    // Example: task 40 and UTS 35 give 75, so UAS reads 25. Task 70 and UTS 35 give 105: the
    // warning shows, the changed spinner goes to 0, and that change balances again to 0 + 35, so
    // UAS reads 65.
    const int sum = spinTugas->value() + spinUTS->value();
    if (sum <= 100) {
        edtUAS->setText(QString::number(100 - sum));
        return;
    }
    ShowMsg(QStringLiteral("Total Bobot Lebih dari 100 Persen"), 0);
    changed->setFocus();
    changed->setValue(0); // balances again through its change

}

// The weights and the final marks they give change together: a recomputation that fails
// leaves the old weights beside the old final marks.
void TfrmBobotNilai::Simpan()
{
    // A declined confirmation writes nothing and leaves the dialog open.
    if (!Confirm(QStringLiteral("   PERHATIAN !!! ") + u'\n'
                 + QStringLiteral(" -  TOTAL NILAI AKHIR MAHASISWA YANG MENGAMBIL MATAKULIAH INI AKAN DIUBAH SESUAI "
                                  "DENGAN BOBOT TERAKHIR ")
                 + u'\n' + QStringLiteral(" -  BILA ANDA YAKIN INGIN UPDATE SILAHKAN TEKAN OK ")))
        return;
    WaitCursor wait;
    // The one id parameter is shared by the update and the recomputation, so both act on the same
    // row.
    const StatementParams row = {{QStringLiteral("jadwal_id"), opener_.weightsJadwalId().toInt()}};
    {
        // commit is the last step in this block. An exception from either statement leaves the
        // block before it.
        NativeTransaction tx;
        execNative(QStringLiteral("update t_jadwal set     f_bobotuts = :uts ,   f_bobotuas = :uas,   f_bobottugas = "
                                  ":tugas  where f_jadwal_id = :jadwal_id"),
                   StatementParams{{QStringLiteral("uts"), edtUTS->text()},
                                   {QStringLiteral("uas"), edtUAS->text()},
                                   {QStringLiteral("tugas"), edtTugas->text()}}
                       + row);
        // The select calls the recomputation function for the single matching row; its result is
        // not read.
        execNative(QStringLiteral("select fn_updatenilaiakhirjadwal(f_jadwal_id) from t_jadwal where f_jadwal_id = "
                                  ":jadwal_id"),
                   row);
        tx.commit();
    }
    // The opener is told only after the block has committed, so it reloads after a complete save.
    opener_.weightsSaved();
    accept();
}
