#include "finance/unitDefaultTarifMhs.h"

#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList DefaultTarifMhsHeaders = {QStringLiteral("NO"),
                                            QStringLiteral("ID"),
                                            QStringLiteral("CHECK"),
                                            QStringLiteral("NIM"),
                                            QStringLiteral("N A M A "),
                                            QStringLiteral("STATUS AKTIF"),
                                            QStringLiteral("TOTAL TAGIHAN"),
                                            QStringLiteral("KELOMPOK BAYAR")};

const QStringList PeriodNames = {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("perkuliahan")};

} // namespace

TfrmDefaultTarifMhs::TfrmDefaultTarifMhs(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmDefaultTarifMhs", QStringLiteral("Input Tagihan Mahasiswa Per Semester"),
                                      &Image1);
    header = new TPeriodHeader(this,
                               TPeriodHeader::Progdi | TPeriodHeader::Angkatan | TPeriodHeader::JalurMasuk |
                                   TPeriodHeader::Perkuliahan,
                               TPeriodHeader::Semesters::ByCohort);
    layout->addWidget(header);
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Proses Tagihan"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus Tagihan"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    for (QWidget *w : std::initializer_list<QWidget *>{btnBrowse, btnProses, btnHapus})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);
    layout->addWidget(cekAll);
    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    for (int c = 0; c < DefaultTarifMhsHeaders.size(); ++c)
        Grid->setColAlignment(c, Qt::AlignCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    header->fill();
    clearGrid();
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { clearGrid(); });
    onSignal(header, &TPeriodHeader::programmeChanged, this, [this] { clearGrid(); });
    onSignal(header, &TPeriodHeader::cohortChanged, this, [this] { clearGrid(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { FillBillingStudents(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { btnHapusClick(); });
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(2, on); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmDefaultTarifMhs::clearGrid()
{
    cekAll->setChecked(false);
    Grid->ResetGrid(DefaultTarifMhsHeaders);
}

void TfrmDefaultTarifMhs::FillBillingStudents()
{
    // Every row comes back unticked, and so does the box that ticks them all.
    cekAll->setChecked(false);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 3}, {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("fn_statusaktifmhs"), 5}, {QStringLiteral("fn_tagihanmhs"), 6},
                   {QStringLiteral("fn_kelompokbiayakuliah"), 7}};
    fill.checkColumn = 2;
    fill.margin = 20;
    fill.format = [](int column, const Field &f) { return column == 6 ? FormatAmount(f.asString()) : QString(); };
    Grid->Fill(
        DefaultTarifMhsHeaders,
        nativeRows(QStringLiteral(
                       "select f_mahasiswa_id, f_nim, f_nama,fn_kelompokbiayakuliah(f_kelompokpembayaranmhs_id),    "
                       "fn_statusaktifmhs(f_mahasiswa_id,:thakad, cint2(:semester)), fn_tagihanmhs(f_mahasiswa_id, "
                       ":thakad, cint2(:semester), cint2(:perkuliahan))   from t_mahasiswa where f_statusaktif in "
                       "('A','B') and f_jurusan_id = :jurusan_id  and f_progdi_id = :progdi_id and f_angkatan = "
                       ":angkatan and f_jalurmasuk = :jalurmasuk order by f_angkatan, f_nim "),
                   header->params(PeriodNames + QStringList{QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"),
                                                            QStringLiteral("angkatan"), QStringLiteral("jalurmasuk")})),
        fill);
    Grid->Renumber();
}

WalkAccount TfrmDefaultTarifMhs::walkTicked(const QString &sql, bool withOperator, const QString &unchanged)
{
    BatchWalk walk;
    walk.checkColumn = 2;
    // The calls go in transactions of several students each: they lock them in id order,
    // as the banks' runs do, whatever order a header click gave the list.
    walk.idOrder = true;
    WalkAccount account;
    walk.account = &account;
    RowCall call;
    call.sql = sql;
    call.params = [&](int row) {
        StatementParams p = header->params(PeriodNames);
        if (withOperator)
            p << StatementParams{{QStringLiteral("username"), LoginUserName.str()},
                                 {QStringLiteral("komputer"), LoginComputer.str()}};
        p.append({QStringLiteral("id"), Grid->Cells(1, row).toInt()});
        return p;
    };
    // The answer is the number of lines the call wrote or removed: a student it left as he
    // was (billed already) is answered with 0 and stored nothing now.
    call.answered = [&](int, const QString &answer) {
        if (answer.toInt() <= 0)
            account.answered(unchanged);
    };
    // A student the database refuses (on leave in the period, held at another desk) is
    // refused alone, and named with the reason however the run ends.
    call.refused = [&](int row, const DatabaseError &e) {
        account.refused(row, Grid->Cells(3, row) + u' ' + Grid->Cells(4, row).trimmed() + QStringLiteral(" : ") +
                                 e.message().simplified());
    };
    // A run that could not go on leaves the list showing what the database holds, too.
    walkThenReload([&] { walkCalls(*Grid, walk, call, progressSink()); }, [this] { FillBillingStudents(); });
    return account;
}

void TfrmDefaultTarifMhs::btnProsesClick()
{
    if (!Confirm(QStringLiteral("   PERHATIAN !!! \r\n - PROSES INI AKAN MEMASUKKAN TAGIHAN MAHASISWA PADA PERIODE "
                                "TERPILIH ?")))
        return;
    // The students billed are those this run wrote a line for: a student billed already
    // is answered with no line and is counted apart.
    const WalkAccount walked = walkTicked(
        QStringLiteral("select fn_prosestagihanmhs(f_mahasiswa_id , :thakad, cint2(:semester), "
                       "cint2(:perkuliahan), :username, :komputer) from t_mahasiswa where f_mahasiswa_id = :id"),
        true, QStringLiteral("sudah ditagih"));
    ShowMsg(QStringLiteral("Tagihan Mahasiswa Telah Diproses: ") + walked.words(), walked.refusedCount() == 0 ? 1 : 0);
}

// Only the ticked students lose their unpaid bills of the period, and the question says
// so, with how many they are; with none ticked nothing is asked and nothing goes.
void TfrmDefaultTarifMhs::btnHapusClick()
{
    const qsizetype ticked = Grid->CheckedRows(2).size();
    if (ticked == 0) {
        ShowMsg(QStringLiteral("Belum Ada Mahasiswa Yang Dicentang, Tidak Ada Tagihan Yang Dihapus"), 0);
        return;
    }
    if (!Confirm(QStringLiteral("   PERHATIAN !!! \r\n - TAGIHAN %1 MAHASISWA YANG DICENTANG PADA PERIODE TERPILIH "
                                "AKAN DI HILANGKAN (TAGIHAN YANG SUDAH LUNAS TETAP) ?")
                     .arg(ticked)))
        return;
    const QStringList refused =
        walkTicked(QStringLiteral("select fn_deletetagihanmhs(f_mahasiswa_id , :thakad, cint2(:semester), "
                                  "cint2(:perkuliahan)) from t_mahasiswa where f_mahasiswa_id = :id"),
                   false, QStringLiteral("tanpa tagihan belum lunas"))
            .refusedRows();
    if (!refused.isEmpty())
        ShowMsg(QStringLiteral("TAGIHAN MAHASISWA BERIKUT TIDAK DIHAPUS :\r\n") + refused.join(QStringLiteral("\r\n")),
                0);
}
