// The bill-line dialog as the operator meets it on the screen: a new line, opened by the
// ledger's "Tagihan Baru", takes what is typed at once in its first field.

#include "finance/unitKeuanganMhs.h"
#include "finance/unitKeuanganMhs1.h"
#include "platform/mdi.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"
#include "tests/support/windowsystem.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(BillLinePlace, ANewLineTakesWhatIsTypedAtOnceInItsFirstField)
{
    testdb::connectDataModule();
    useSuiteFolders({"foto"});
    resetSession();
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_angkatan, f_programpendidikan, f_jalurmasuk)"
        "  values (9101, 'F.01', 'ANDI', '2025', 'A', 'A') on conflict do nothing"));
    TfrmKeuanganMhs ledger;
    ledger.resize(900, 600);
    showActive(&ledger);
    ledger.edtNIM->setText(QStringLiteral("F.01"));
    pressKey(ledger.edtNIM, Qt::Key_Return, QStringLiteral("\r"));

    // Digits typed as soon as the dialog is in front, as the window system delivers keys:
    // they are the amount, and the period it opens on stays chosen.
    QString focused = QStringLiteral("(none)");
    QString thakadBefore, thakad, jumlah;
    // Looks for the dialog while the click's handler runs it; a dialog that never comes is
    // a failure, and whatever modal window stands instead is closed, so nothing hangs.
    QTimer poll;
    const QDeadlineTimer deadline(10000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *d = qobject_cast<TfrmKeuanganMhs1 *>(modal);
        if (!d) {
            if (modal && deadline.hasExpired())
                modal->close();
            return;
        }
        poll.stop();
        awaitActive(d);
        thakadBefore = d->cmbThakad->currentText();
        for (const char c : {'1', '5', '0', '0', '0', '0', '0'})
            QTest::keyClick(d->windowHandle(), c);
        if (QWidget *f = QApplication::focusWidget())
            focused = f->objectName();
        thakad = d->cmbThakad->currentText();
        jumlah = d->edtJumlah->text();
        d->reject();
    });
    poll.start(20);
    QTest::mouseClick(ledger.btnTambah, Qt::LeftButton);
    poll.stop();
    EXPECT_EQ(focused, QStringLiteral("edtJumlah"));
    EXPECT_EQ(jumlah, QStringLiteral("1500000"));
    EXPECT_EQ(thakad, thakadBefore);
}

} // namespace
