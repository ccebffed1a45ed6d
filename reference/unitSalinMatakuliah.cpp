/*
 * Copies courses from a source department, programme and curriculum into another programme, with
 * the source courses in the left grid and the target programme's courses in the same curriculum in
 * the right grid. Each filter bar reloads only its own grid when it emits changed, and LoadTarget
 * reads the curriculum from the source bar at the moment it runs. The copy button calls Copy,
 * which checks the choice and then calls fn_copymatakuliah once for each listed source course
 * inside one NativeTransaction. Afterwards it re-enables the window, reloads the target grid and
 * reports the courses copied and refused.
 */
#include "reference/unitSalinMatakuliah.h"

#include "database/errors.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace {

// Shared by both grids and by salinLoad. Column 1 holds the course id, column 2 the course code
// and column 3 the name, which are the cells Copy reads.
const QStringList SalinHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("KODEMK"),
                             QStringLiteral("MATAKULIAH ")};

// Builds one of the two course grids with renumbering on sort turned off and the name column
// aligned left.
TStringGrid *salinGrid(QWidget *parent, const char *name)
{
    auto *g = new TStringGrid(parent, QString::fromLatin1(name));
    g->setRenumberOnSort(false);
    g->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    g->ResetGrid(SalinHeaders);
    return g;
}

// Builds a filter bar with the given parts and short captions for department, programme and
// curriculum.
TAcademicFilterBar *salinSide(TAcademicFilterBar::Parts parts, QWidget *parent)
{
    auto *bar = new TAcademicFilterBar(parts, parent);
    bar->setCaption(TAcademicFilterBar::Jurusan, QStringLiteral("JUR"));
    bar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROG"));
    bar->setCaption(TAcademicFilterBar::Kurikulum, QStringLiteral("KUR"));
    return bar;
}

// Lists the courses whose department, programme and curriculum all equal the bound jurusan_id,
// progdi_id and kurikulum, ordered by semester and then by code. The params must carry all three
// names. The course id goes into the id column, and code and name go into columns 2 and 3.
void salinLoad(TStringGrid *grid, StatementParams params)
{
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2}, {QStringLiteral("f_namamk"), 3}};
    fill.margin = 10;
    fillOdbc(grid, SalinHeaders,
             QStringLiteral("select f_matakuliah_id        ,f_kodemk          ,f_namamk  FROM t_matakuliah where "
                            "(f_jurusan_id,f_progdi_id,  f_kurikulum) = (:jurusan_id,:progdi_id, :kurikulum) order by "
                            "f_semester, f_kodemk"),
             params, fill);
}

} // namespace

TfrmSalinMatakuliah::TfrmSalinMatakuliah(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSalinMatakuliah"));
    setWindowTitle(QStringLiteral("SALIN MATAKULIAH"));
    auto *layout = new QGridLayout(this);
    // The source bar has the course parts, including the curriculum that both grids use. The
    // target bar has only department and programme, and its two combos are renamed with a trailing
    // 1 so the two bars' children have distinct object names.
    Source = salinSide(TAcademicFilterBar::Courses, this);
    Target = salinSide(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi, this);
    Target->cmbJurusan->setObjectName(QStringLiteral("cmbJurusan1"));
    Target->cmbProgdi->setObjectName(QStringLiteral("cmbProgdi1"));
    // The source offers the curricula that have courses.
    FillComboFromSQL(Source->cmbKurikulum,
                     QStringLiteral("select distinct f_kurikulum from t_matakuliah order by f_kurikulum"));
    Button1 = makeButton(this, "Button1", QStringLiteral("&SALIN >>"));
    Grid1 = salinGrid(this, "Grid1");
    Grid2 = salinGrid(this, "Grid2");
    // The two selections stand on rows of their own, each on the side of its list: side by
    // side they leave their names no room on a laptop's screen.
    layout->addWidget(Source, 0, 0, 1, 3, Qt::AlignLeft);
    layout->addWidget(Target, 1, 0, 1, 3, Qt::AlignRight);
    layout->addWidget(Grid1, 2, 0);
    layout->addWidget(Button1, 2, 1, Qt::AlignCenter);
    layout->addWidget(Grid2, 2, 2);

    // Both grids are filled once before the changed handlers are connected.
    LoadSource();
    LoadTarget();
    onSignal(Source, &TAcademicFilterBar::changed, this, [this] { LoadSource(); });
    onSignal(Target, &TAcademicFilterBar::changed, this, [this] { LoadTarget(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { Copy(); });
}

void TfrmSalinMatakuliah::LoadSource()
{
    salinLoad(Grid1, Source->params());
}

// The target lists its courses in the source's curriculum.
void TfrmSalinMatakuliah::LoadTarget()
{
    // The target bar supplies jurusan_id and progdi_id, and kurikulum is appended from the source
    // bar so the target grid shows the same curriculum.
    StatementParams params = Target->params();
    params.append({QStringLiteral("kurikulum"), Source->kurikulum()});
    salinLoad(Grid2, params);
}

// Mended: a programme is never copied onto itself, the copy is one transaction (a
// database error leaves the target as it was), and the closing message says what was
// copied and which courses the database refused.
void TfrmSalinMatakuliah::Copy()
{
    const QString target = Target->progdiId();
    // The three checks run in order before anything is written: no target programme, target equal
    // to the source programme, and an empty source list.
    if (target.isEmpty()) {
        ShowMsg(QStringLiteral("Program Studi Tujuan Belum Dipilih"), 0);
        return;
    }
    if (target == Source->progdiId()) {
        ShowMsg(QStringLiteral("Program Studi Asal Dan Tujuan Sama, Matakuliah Tidak Disalin"), 0);
        return;
    }
    if (Grid1->IsEmptyList()) {
        ShowMsg(QStringLiteral("Tidak Ada Matakuliah Yang Disalin"), 0);
        return;
    }
    int copied = 0;
    QStringList refused;
    QString failedAt;
    // The window stays disabled for the whole loop, so the button cannot start a second copy while
    // one is running.
    setEnabled(false);
    try {
        NativeTransaction tx;
        // Row 0 is the header row. Rows with an empty id cell are skipped and are counted neither
        // as copied nor as refused.
        for (int row = 1; row < Grid1->RowCount(); ++row) {
            if (Grid1->Cells(1, row).isEmpty())
                continue;
            // Holds the code of the course being copied, so the error message names the course at
            // which an exception left the loop.
            failedAt = Grid1->Cells(2, row);
            const QString answer = nativeValue(QStringLiteral("select fn_copymatakuliah(:matakuliah_id, :progdi_id)"),
                                               {{QStringLiteral("matakuliah_id"), TextToInt(Grid1->Cells(1, row))},
                                                {QStringLiteral("progdi_id"), TextToInt(target)}});
            // A blank answer from fn_copymatakuliah counts as a copy. Any other text is the reason
            // for a refusal and is listed after the course code, and a refusal does not stop the
            // loop or the transaction.
            if (answer.trimmed().isEmpty())
                ++copied;
            else
                refused << Grid1->Cells(2, row) + QStringLiteral(" : ") + answer;
        }
        // The commit is reached only when no call threw. On a TarveloError the catch runs with tx
        // destroyed and not committed.
        tx.commit();
    } catch (const TarveloError &e) {
        // The error path also re-enables the window and reloads the target grid before showing its
        // message.
        setEnabled(true);
        LoadTarget();
        ShowMsg(QStringLiteral("Copy Matakuliah Gagal Pada ") + failedAt + QStringLiteral(" : ") + e.message() +
                    QStringLiteral("\r\nTidak Ada Matakuliah Yang Disalin"),
                0);
        return;
    }
    setEnabled(true);
    LoadTarget();
    // For example, with 12 listed courses of which 2 are refused, the message reads "10 Matakuliah
    // Disalin, 2 Tidak Disalin :" followed by each refused code and its reason on a line of its
    // own.
    const QString done = QStringLiteral("Copy Matakuliah Selesai : %1 Matakuliah Disalin").arg(copied);
    if (refused.isEmpty())
        ShowMsg(done, 1);
    else
        ShowMsg(done + QStringLiteral(", %1 Tidak Disalin :\r\n").arg(refused.size()) + refused.join(QStringLiteral("\r\n")), 0);
}
