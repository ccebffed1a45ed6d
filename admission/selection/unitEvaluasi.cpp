/*
 * Runs the acceptance evaluation of the header's admission year at the chosen registration
 * location as four database calls in a fixed order. The header supplies the year and the location
 * list supplies the location code. The memo tells the operator to run it once, after the test
 * scores are entered. The run asks for confirmation first, then shows a message and closes the
 * window when every step has returned.
 */
#include "admission/selection/unitEvaluasi.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The four steps run one after another with the same year and location. The sort function appears
// twice, once after each evaluation step. The alias of each select does not matter, since only the
// call is made.
const char *const EvaluasiSteps[] = {
    "select fn_evaluasipenerimaancamaru(:angkatan, :lokasipendaftaran) as evaluasi",
    "select fn_prosespenerimaancamaru_pagisore_sort(:angkatan, :lokasipendaftaran) as sorting",
    "select fn_evaluasipenerimaancamaru_step_2(:angkatan, :lokasipendaftaran) as evaluasi",
    "select fn_prosespenerimaancamaru_pagisore_sort(:angkatan, :lokasipendaftaran) as evaluasi",
};
} // namespace

TfrmEvaluasi::TfrmEvaluasi(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEvaluasi", QStringLiteral("Evaluasi RODAR IKW"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    Header->setYear(AdmissionYear());
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: blue; color: white; font-weight: bold; }"));
    Memo1->setPlainText(QStringLiteral("MENU INI DIGUNAKAN UNTUK MELAKUKAN \nEVALUASI PENERIMAAN MAHASISWA\n\n"
                                       "CUKUP 1x SAJA SETELAH NILAI UJIAN TELAH \nDIMASUKKAN"));
    // A plain-text edit has no alignment setting for its whole text, so each paragraph is centred
    // block by block.
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setAlignment(Qt::AlignCenter);
        c.setBlockFormat(f);
    }
    layout->addWidget(Memo1, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("LOKASI DAFTAR"), this));
    cmbLokasi = new TColumnComboBox(this, QStringLiteral("cmbLokasi"));
    // The list is filled from the code table k_lokasipendaftaran. Column 0 of the chosen row is
    // passed as the location.
    FillCodeCombo(cmbLokasi, "k_lokasipendaftaran");
    row->addWidget(cmbLokasi, 1);
    layout->addLayout(row);
    btnEvaluasi = makeButton(this, "btnEvaluasi", QStringLiteral("PROSES EVALUASI VOVU"));
    layout->addWidget(btnEvaluasi);
    onSignal(btnEvaluasi, &QPushButton::clicked, this, [this] { btnEvaluasiClick(); });
}

bool TfrmEvaluasi::btnEvaluasiClick()
{
    if (!Confirm(QStringLiteral("PROSES INI AKAN MEMAKAN CUKUP WAKTU YANG LAMA (15-45 MENIT), JANGAN MELAKUKAN "
                                "APAPUN DALAM KOMPUTER INI SAAT PROSES MASIH BERLANGSUNG")))
        return false;
    // The year and location are read once, before the run, so all four steps get the same values
    // even if the list changes meanwhile.
    const StatementParams params = {{QStringLiteral("angkatan"), Header->year()},
                                    {QStringLiteral("lokasipendaftaran"), cmbLokasi->selectedText(0)}};
    {
        // A failed step leaves the cursor and the button as they were before the run; the
        // error reaches the default error box and the later steps do not run.
        btnEvaluasi->setEnabled(false);
        struct Restore {
            QPushButton *button;
            ~Restore() { button->setEnabled(true); }
        } restore{btnEvaluasi};
        WaitCursor wait;
        // The steps run in array order. If one throws, the steps after it do not run, and the
        // effects of the steps before it stay as the database left them.
        for (const char *step : EvaluasiSteps) {
            nativeValue(QString::fromLatin1(step), params);
            showPending();
        }
    }
    // This is reached only after all four steps have returned. The window then closes itself, so
    // another run needs the window opened again.
    ShowMsg(QStringLiteral("Proses Evaluasi Kelulusan Telah Selesai"), 1);
    close();
    return true;
}
