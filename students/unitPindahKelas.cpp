/*
 * Moves students of one programme, intake and period from one class letter to another. The class
 * chain and the intake combo feed both lists: the left grid shows the active students of the
 * source class, each with a check box, and the right grid shows the target class, both with their
 * credits for the period. PindahKelas walks the checked left rows, skips any whose credit cell is
 * not zero and runs MoveSql for the rest; MoveSql itself refuses students who already have a
 * registration. Both lists are then reloaded so the moves show. Any change of chain part other
 * than department, of intake or of source class reloads both sides; a change of target class
 * reloads only the right side.
 */
#include "students/unitPindahKelas.h"

#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// PINDAH is the check column; SKS is filled from fn_skssemester and is read again when moving.
const QStringList AsalHeaders = {QStringLiteral("NO"),  QStringLiteral("ID"),   QStringLiteral("PINDAH"),
                                 QStringLiteral("NIM"), QStringLiteral("NAMA"), QStringLiteral("KLS"),
                                 QStringLiteral("SKS"), QStringLiteral("KURIKULUM")};
const QStringList TujuanHeaders = {QStringLiteral("NO"),   QStringLiteral("ID"),  QStringLiteral("NIM"),
                                   QStringLiteral("NAMA"), QStringLiteral("KLS"), QStringLiteral("SKS")};

// chain.params is given the statement text and supplies the period parameters; listParams appends
// :kelas and :angkatan. Only the source list also reads the curriculum.
const QString AsalSql = QStringLiteral(
    "select *,fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(:perkuliahan)),"
    "fn_kurikulummhs(f_mahasiswa_id)  from v_mahasiswahistori where (f_progdi_id, f_angkatan, f_statusaktif, "
    "f_kelas, f_thakad, f_semester) = (:progdi_id, :angkatan , 'A', :kelas, :thakad, :semester) order by f_nama");
// Same filter and order as AsalSql, without the curriculum column.
const QString TujuanSql = QStringLiteral(
    "select *,fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(:perkuliahan))  "
    "from v_mahasiswahistori where (f_progdi_id, f_angkatan, f_statusaktif, f_kelas, f_thakad, f_semester) = "
    "(:progdi_id, :angkatan , 'A', :kelas, :thakad, :semester) order by f_nama");

// The update checks again, in the same statement, that the student has no registration
// in the period: one made after the list was loaded keeps him in his class.
const QString MoveSql = QStringLiteral(
    "update t_mahasiswahistori set f_kelas = :kelas where  (f_mahasiswa_id, f_thakad, f_semester  ) = "
    "(:mahasiswa_id, :thakad, :semester) and not exists (select 1 from t_krs k where "
    "(k.f_mahasiswa_id, k.f_thakad, k.f_semester) = (t_mahasiswahistori.f_mahasiswa_id, "
    "t_mahasiswahistori.f_thakad, t_mahasiswahistori.f_semester))");

// Makes a class-letter combo filled by FillKelasCombo with the given letter set as its current
// text.
QComboBox *letters(QWidget *parent, const char *name, const QString &chosen)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    FillKelasCombo(c);
    c->setCurrentText(chosen);
    return c;
}

} // namespace

TfrmPindahKelas::TfrmPindahKelas(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPindahKelas", QStringLiteral("Pindah Kelas"), &Image1);
    Chain = new TClassChain(TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Thakad | TClassChain::Semester |
                                TClassChain::Perkuliahan,
                            this);
    layout->addWidget(Chain);
    auto *top = new QHBoxLayout;
    cmbAngkatan = new QComboBox(this);
    cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    FillCohortYearCombo(cmbAngkatan);
    top->addWidget(new QLabel(QStringLiteral("ANGKATAN"), this));
    top->addWidget(cmbAngkatan);
    addBrowseButtons(this, top, btnBrowse, btnKeluar);
    layout->addLayout(top);

    // The two sides share the width left beside the middle button equally.
    auto *sides = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *leftBar = new QHBoxLayout;
    // The source starts at A and the target at B, so the two differ until the user changes one of
    // them.
    cmbKelas1 = letters(this, "cmbKelas1", QStringLiteral("A"));
    CekAll = new QCheckBox(this);
    CekAll->setObjectName(QStringLiteral("CekAll"));
    leftBar->addWidget(new QLabel(QStringLiteral("KELAS SEMULA"), this));
    leftBar->addWidget(cmbKelas1);
    leftBar->addWidget(CekAll);
    leftBar->addStretch();
    left->addLayout(leftBar);
    Grid = new TStringGrid(this);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    left->addWidget(Grid, 1);

    btnProses = makeButton(this, "btnProses", QStringLiteral("Pindah Kelas  >>"));

    auto *right = new QVBoxLayout;
    auto *rightBar = new QHBoxLayout;
    cmbKelas2 = letters(this, "cmbKelas2", QStringLiteral("B"));
    rightBar->addWidget(new QLabel(QStringLiteral("KELAS TUJUAN"), this));
    rightBar->addWidget(cmbKelas2);
    rightBar->addStretch();
    right->addLayout(rightBar);
    GridMhs = new TStringGrid(this, QStringLiteral("GridMhs"));
    GridMhs->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    right->addWidget(GridMhs, 1);

    sides->addLayout(left, 1);
    sides->addWidget(btnProses, 0, Qt::AlignVCenter);
    sides->addLayout(right, 1);
    layout->addLayout(sides, 1);

    Grid->ResetGrid(AsalHeaders);
    GridMhs->ResetGrid(TujuanHeaders);

    // A department change only clears the source grid and leaves the target grid as it is. Any
    // other chain part clears and reloads both grids.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan)
            Grid->ResetGrid(AsalHeaders);
        else
            progdiChanged();
    });
    for (QComboBox *c : {cmbAngkatan, cmbKelas1})
        onSignal(c, &QComboBox::activated, this, [this] { progdiChanged(); });
    // A new target class affects only the right list; the source rows and their ticks stay.
    onSignal(cmbKelas2, &QComboBox::activated, this, [this] { LoadKelasTujuan(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadKelasAsal(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { PindahKelas(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // clicked, unlike toggled, fires only when the box is clicked, so all rows follow the user's
    // click.
    connect(CekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColPindah, on); });
}

void TfrmPindahKelas::progdiChanged()
{
    Grid->ResetGrid(AsalHeaders);
    GridMhs->ResetGrid(TujuanHeaders);
    LoadKelasAsal();
    LoadKelasTujuan();
}

namespace {
// For example, source class "A" adds :kelas = "A" after the chain's own parameters, and :angkatan
// is the intake combo's text.
StatementParams listParams(const TClassChain &chain, const QString &sql, const QString &kelas, const QString &angkatan)
{
    StatementParams p = chain.params(sql);
    p.append({QStringLiteral("kelas"), kelas});
    p.append({QStringLiteral("angkatan"), angkatan});
    return p;
}
} // namespace

void TfrmPindahKelas::LoadKelasAsal()
{
    const Dataset rs =
        nativeRows(AsalSql, listParams(*Chain, AsalSql, cmbKelas1->currentText(), cmbAngkatan->currentText()));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 3},
                   {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("f_kelas"), 5},
                   {QStringLiteral("fn_skssemester"), 6},
                   {QStringLiteral("fn_kurikulummhs"), 7}};
    // Only the source grid gets check boxes; the target grid is for viewing only.
    fill.checkColumn = ColPindah;
    fill.margin = 10;
    Grid->Fill(AsalHeaders, rs, fill);
    Grid->AutoSizeRows(10);
}

void TfrmPindahKelas::LoadKelasTujuan()
{
    const Dataset rs =
        nativeRows(TujuanSql, listParams(*Chain, TujuanSql, cmbKelas2->currentText(), cmbAngkatan->currentText()));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},
                   {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_kelas"), 4},
                   {QStringLiteral("fn_skssemester"), 5}};
    fill.margin = 10;
    GridMhs->Fill(TujuanHeaders, rs, fill);
    GridMhs->AutoSizeRows(10);
}

void TfrmPindahKelas::PindahKelas()
{
    // The same letter on both sides would move nothing, so it is refused before the confirmation
    // and focus goes to the target combo.
    if (cmbKelas1->currentText() == cmbKelas2->currentText()) {
        ShowMsg(QStringLiteral("KELAS TUJUAN TIDAK BOLEH SAMA"), 0);
        cmbKelas2->setFocus();
        return;
    }
    // Cancelling the warning leaves every row untouched.
    if (!Confirm(QStringList({QStringLiteral("   PERHATIAN !!! "),
                              QStringLiteral(" - PROSES PINDAHK KELAS INI MEMAKAN WAKTU CUKUP LAMA, BERGANTUNG PADA "
                                             "JUMLAH RECORD MAHASISWA YANG DIPROSES "),
                              QStringLiteral(" - BILA PAKET KRS MAHASISWA SUDAH ADA / KOLOM KRS <> 0, MAKA  PROSES "
                                             "PINDAH PADA RECORD MHS TSB AKAN DIABAIKAN (GAGAL)"),
                              QStringLiteral(" - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD MAHASISWA YANG AKAN "
                                             "DIPINDAHKAN ")})
                     .join(QStringLiteral("\r\n"))))
        return;
    // Only rows ticked in ColPindah are visited, and btnProses is listed as busy for the walk.
    BatchWalk walk;
    walk.checkColumn = ColPindah;
    walk.waitText = QStringLiteral("Proses pindah kelas ...");
    walk.busy = {btnProses};
    walkRows(*Grid, walk, [this](int row) {
        const QString sks = Grid->Cells(ColSks, row);
        // An empty credit cell counts as 0 and is moved; a cell such as "18" skips the row without
        // a message.
        if ((sks.isEmpty() ? 0 : TextToInt(sks)) != 0)
            return;
        // The student id is read from the ID column with toInt. Year and semester are taken from
        // the chain at the time of the move.
        execNative(MoveSql, {{QStringLiteral("kelas"), cmbKelas2->currentText()},
                             {QStringLiteral("mahasiswa_id"), Grid->Cells(ColId, row).toInt()},
                             {QStringLiteral("thakad"), Chain->thakad()},
                             {QStringLiteral("semester"), Chain->semester()}});
    });
    // After reloading, moved students leave the left grid and appear on the right; refused or
    // skipped ones stay on the left.
    LoadKelasAsal();
    LoadKelasTujuan();
}
