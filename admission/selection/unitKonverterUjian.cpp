#include "admission/selection/unitKonverterUjian.h"

#include "admission/selection/selectionbar.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/linefile.h"
#include "platform/mdi.h"
#include "platform/scanlines.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "platform/widgets.h"

#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {
constexpr int Questions = 100;
constexpr int FirstQuestionCol = 5;
// An answer sheet line as the scanner writes it, no shorter and no longer: the test number
// (10), the test code (5) and one box per question; the database function reads it by these
// positions.
constexpr int AnswerLineLength = 10 + 5 + Questions;

QStringList konverterHeaders()
{
    QStringList h = {QStringLiteral("No"), QStringLiteral("ID CAMARU"), QStringLiteral("NO PESERTA"),
                     QStringLiteral("N A M A"), QStringLiteral("NO KWITANSI")};
    for (int q = 1; q <= Questions; ++q)
        h.append(QString::number(q));
    return h;
}
} // namespace

TfrmKonverterUjian::TfrmKonverterUjian(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmKonverterUjian", QStringLiteral("Daftar Nilai Hasil Ujian Camaru "));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnSimpan = Bar->addButton("btnSimpan", QStringLiteral("&Import"));
    Button2 = Bar->addButton("Button2", QStringLiteral("Cari Data"));
    btnBatal = Bar->addButton("btnBatal", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    Grid->setBanding(false);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(konverterHeaders());

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadTestResults(); });
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { LoadTestResults(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    connect(Button2, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmKonverterUjian::LoadTestResults()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2}, {QStringLiteral("f_nama"), 3}, {QStringLiteral("f_nomorkwitansi"), 4}};
    for (int q = 1; q <= Questions; ++q)
        fill.fields.append({QStringLiteral("s%1").arg(q), FirstQuestionCol + q - 1});
    fillNative(Grid, konverterHeaders(),
               QStringLiteral(
                   "select * from v_nilaiujiancamaru where (f_angkatan,f_kelompokstudi,f_lokasipendaftaran) = "
                   "(:angkatan, :kelompok, :lokasipendaftaran) order by f_noujian"),
               {{QStringLiteral("angkatan"), Bar->angkatan()},
                {QStringLiteral("kelompok"), Bar->kelompok()},
                {QStringLiteral("lokasipendaftaran"), Bar->lokasi()}},
               fill);
}

QStringList TfrmKonverterUjian::ImportAnswerSheets(const QString &path)
{
    const LineFile file = LineFile::read(path);
    const StatementParams selection = {{QStringLiteral("angkatan"), Bar->angkatan()},
                                       {QStringLiteral("kelompok"), Bar->kelompok()},
                                       {QStringLiteral("lokasidaftar"), Bar->lokasi()}};
    // Each line's refusal, empty for a line taken. The database answers for every line, an
    // empty one too; the calls go ahead of their answers. A database error ends the import
    // (no line after it is sent) and reaches the error box, which says how many lines were
    // stored and from which line on nothing was; the refusals collected so far are not shown.
    const int count = int(file.lines.size());
    QStringList refusals;
    refusals.resize(count);
    // The walk's account names each refused line in the list's words, so a close under the
    // walk tells what the list would.
    WalkAccount account;
    LineCall call;
    call.account = &account;
    call.sql = QStringLiteral("select fn_konversijawabancamaru(:angkatan, :kelompok, :baris, :lokasidaftar)");
    call.waitText = QStringLiteral("Sedang Import Jawaban VOVU ...");
    call.progressMax = int(QFileInfo(path).size() / 128);
    call.params = [&](int i) -> std::optional<StatementParams> {
        const QString &line = file.lines[i];
        // A cut line would be scored as unanswered boxes, a longer one (sheets joined) as its
        // first sheet alone, and a NUL would cut it where it is sent: none goes to the database.
        if (const QString fault = scanLineFault(line, i + 1, AnswerLineLength); !fault.isEmpty()) {
            refusals[i] = fault;
            account.refused(i + 1, fault);
            return std::nullopt;
        }
        StatementParams p = selection;
        p.append({QStringLiteral("baris"), line});
        return p;
    };
    call.answered = [&](int i, const QString &answer) {
        refusals[i] = answer;
        if (!answer.isEmpty())
            account.refused(i + 1, answer);
    };
    call.window = this;
    const LineWalk walked = walkLines(count, call);
    if (walked.stop)
        throw walked.stopError();
    // The list holds the refusal texts alone, one line each.
    QStringList memo;
    for (const QString &refusal : std::as_const(refusals))
        if (!refusal.isEmpty())
            memo.append(refusal);
    if (memo.isEmpty())
        return {};
    memo.prepend(QString());
    memo.prepend(QStringLiteral("DAFTAR KESALAHAN SAAT IMPORT JAWABAN"));
    return memo;
}

void TfrmKonverterUjian::btnSimpanClick()
{
    const QString path =
        dialogs().openFile(QStringLiteral("Open"), PathData, QStringLiteral("File Text|*.txt|File Dat|*.dat"));
    if (path.isEmpty())
        return;
    const QStringList memo = ImportAnswerSheets(path);
    if (!memo.isEmpty()) {
        auto *frmMessage = new TfrmMessage(this);
        for (const QString &line : memo)
            frmMessage->addLine(line);
        showModalAndFree(frmMessage);
    }
    ShowMsg(QStringLiteral("Klik Browse Untuk Melihat Data Yang Dimasukkan"), 1);
}
