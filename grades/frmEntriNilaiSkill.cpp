/*
 * Runs soft-skill entry for one class. The staff chain picks the class, and LoadNilaiGrid reads
 * each registered student's eight scores into the grid and saves the same rows as nilaisoft.cds,
 * the snapshot Cetak prints. Each score cell offers 1 to 5. The grid's validate hook calls
 * saveScores, which writes t_krs only when all eight scores of the row are filled, marks the row
 * saved and reads the row back to refresh its scores and stamp. Cetak reloads first, so the print
 * matches the stored values.
 */
#include "grades/frmEntriNilaiSkill.h"

#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/markentrygrid.h"
#include "platform/report/reportformat.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

QStringList skillHeaders()
{
    // Column indexes: 2 NIM, 3 NAMA, 4 to 11 the eight scores (ColFirstScore to ColLastScore), 12
    // user, 13 computer, 14 stamp (ColTanggal), 15 flag (ColFlag).
    return {QStringLiteral("NO"),
            QStringLiteral("ID"),
            QStringLiteral("NIM"),
            QStringLiteral("NAMA"),
            QStringLiteral("Kejujuran Vevuzova "),
            QStringLiteral("Taat Tata Tertib"),
            QStringLiteral("Tingkat Hadir Kelas"),
            QStringLiteral("Tepat Kumpul Tugas"),
            QStringLiteral("Inisiatif dalam Kuliah"),
            QStringLiteral("Partisipasi dalam Kelompok"),
            QStringLiteral("Kemampuan Komunikasi"),
            QStringLiteral("Terbuka thd Pendapat Yg Lain"),
            QStringLiteral("Username"),
            QStringLiteral("Komputer"),
            QStringLiteral("Tgl Update"),
            QStringLiteral("Flag")};
}

QString skillSelect()
{
    // The statement ends with "where ", so every caller appends its own condition. Its fields
    // start with f_krs_id, f_nim and f_nama, and the scores begin at field 3.
    return QStringLiteral(
        " select  f_krs_id,  f_nim, f_nama,  f_softskill_1,          f_softskill_2, f_softskill_3, f_softskill_4, "
        "f_softskill_5, f_softskill_6,  f_softskill_7, f_softskill_8, f_softskill_username, f_softskill_komputer, "
        "f_softskill_tanggalupdate  from v_nilaisoftskillmhs where ");
}

} // namespace

TfrmInputNilaiSkill::TfrmInputNilaiSkill(QWidget *parent)
    : TMarkEntryWindow("frmInputNilaiSkill", QStringLiteral("Input / Edit Nilai Softskill"), parent)
{
    Chain = addStaffChain();
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    // Places the print button before the last item of the selector line.
    line_->insertWidget(line_->count() - 1, btnCetak);
    addKolomCheck();

    const QStringList scores = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5")};
    for (int c = ColFirstScore; c <= ColLastScore; ++c)
        Grid->setChoiceEditor(c, scores);
    Grid->setEnterMove(true, ColFirstScore, ColLastScore);
    Grid->setSavedFlagColumn(ColFlag);
    // The hook ignores the column and the old text; its result comes from saveScores for the
    // edited row.
    Grid->setValidate([this](int, int row, const QString &, const QString &text) { return saveScores(row, text); });

    bindStaffSelectors(Chain, [this] { ResetNilaiGrid(); }, [this] { LoadJadwalCombo(); }, [this] { LoadNilaiGrid(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Cetak(); });

    ResetNilaiGrid();
    LoadJadwalCombo();
    LoadNilaiGrid();
}

void TfrmInputNilaiSkill::ResetNilaiGrid()
{
    Grid->ResetGrid(skillHeaders());
    Grid->setColWidth(ColFlag, 0);
}

void TfrmInputNilaiSkill::LoadJadwalCombo()
{
    loadStaffJadwal(*Chain);
}

// The rows are kept as the print's snapshot at every load, so a print shows the scores
// the database holds.
void TfrmInputNilaiSkill::LoadNilaiGrid()
{
    if (jadwalId().isEmpty())
        return;
    // Students are listed from the newest intake down, then by name.
    const QString sql = skillSelect() + QStringLiteral("f_jadwal_id = :jadwal_id order by f_angkatan desc, f_nama");
    nativeRows(sql, {{QStringLiteral("jadwal_id"), jadwalId().toInt()}})
        .SaveToFile(PathCds + QStringLiteral("nilaisoft.cds"));
    QList<FieldColumn> fields = {{QStringLiteral("f_nim"), 2}, {QStringLiteral("f_nama"), 3}};
    // Score n goes to column ColFirstScore + n - 1, so scores 1 to 8 fill columns 4 to 11.
    for (int n = 1; n <= 8; ++n)
        fields.append({QStringLiteral("f_softskill_%1").arg(n), ColFirstScore + n - 1});
    fields += {{QStringLiteral("f_softskill_username"), 12},
               {QStringLiteral("f_softskill_komputer"), 13},
               {QStringLiteral("f_softskill_tanggalupdate"), ColTanggal}};
    loadGrid(skillHeaders(), sql, fields, ColTanggal, ColFlag);
}

// A row is written only with all eight scores; until then the choice stays on the screen.
bool TfrmInputNilaiSkill::saveScores(int row, const QString &text)
{
    // Text that acceptTyped rejects returns false and writes nothing.
    if (!acceptTyped(text, 5))
        return false;
    StatementParams p;
    for (int c = ColFirstScore; c <= ColLastScore; ++c) {
        const QString score = Grid->Cells(c, row).trimmed();
        // An empty score accepts the edit without writing, so with seven scores filled and the
        // eighth empty, t_krs is left as it was.
        if (score.isEmpty())
            return true;
        // Column c binds softskill_(c - 3), so column 4 becomes softskill_1.
        p.append({QStringLiteral("softskill_%1").arg(c - ColFirstScore + 1), score});
    }
    p += {{QStringLiteral("softskill_username"), LoginUserName.str()},
          {QStringLiteral("softskill_komputer"), LoginComputer.str()},
          {QStringLiteral("krs_id"), Grid->Cells(ColId, row).toInt()}};
    // The database stamps the change with now(), and the read-back below shows that stamp.
    execNative(QStringLiteral("update t_krs set  f_softskill_1 = :softskill_1 ,  f_softskill_2 = :softskill_2 ,  "
                              "f_softskill_3 = :softskill_3 ,  f_softskill_4 = :softskill_4 ,  f_softskill_5 = "
                              ":softskill_5 ,  f_softskill_6 = :softskill_6 ,  f_softskill_7 = :softskill_7 ,  "
                              "f_softskill_8 = :softskill_8 ,  f_softskill_username = :softskill_username,  "
                              "f_softskill_komputer = :softskill_komputer , f_softskill_tanggalupdate = now()  where "
                              "f_krs_id = :krs_id"),
               p);
    Grid->MarkRowSaved(row);
    const Dataset rs = readNativeRow(skillSelect() + QStringLiteral("f_krs_id = :krs_id "),
                                     {{QStringLiteral("krs_id"), Grid->Cells(ColId, row).toInt()}});
    if (!rs.IsEmpty())
        for (int f = 3; f < rs.fieldCount(); ++f) {
            const Field field = rs.FieldByName(rs.fields()[f].name);
            Grid->setCell(f + 1, row, field.type() == FieldType::DateTime ? changeStamp(field) : field.asString());
        }
    return true;
}

bool TfrmInputNilaiSkill::Cetak(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // Without a selected class there is nothing to print.
    if (jadwalId().isEmpty())
        return false;
    // Reloading rewrites nilaisoft.cds, so the print shows what the database holds rather than
    // what is on the grid.
    LoadNilaiGrid();
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptDaftarSoft.frf");
    job.cdsFile = QStringLiteral("nilaisoft.cds");
    ReportFile = job.reportFile;
    CdsFile = job.cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    const QString semester = Chain->cmbSemester->currentText().toUpper();
    job.variables = {{QStringLiteral("semester"), QuotedStr(semester)},
                     {QStringLiteral("thakad"), QuotedStr(semester + QStringLiteral("  ") + Chain->thakad())},
                     {QStringLiteral("program"), QuotedStr(Chain->cmbJurusan->selectedText(3).toUpper())},
                     {QStringLiteral("kelas"), QuotedStr(cmbMatakuliah->selectedText(4))},
                     {QStringLiteral("matakuliah"), QuotedStr(cmbMatakuliah->selectedText(2))},
                     {QStringLiteral("dosen"), QuotedStr(cmbMatakuliah->selectedText(6))},
                     {QStringLiteral("jurusan"), QuotedStr(Chain->cmbJurusan->selectedText(2).toUpper())},
                     {QStringLiteral("progdi"), QuotedStr(Chain->cmbProgdi->selectedText(2).toUpper())}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    return SnapshotPrint(frReport1, job);
}
