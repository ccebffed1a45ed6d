/*
 * A lecturer window where only the mid-term (UTS) column is editable. Each accepted entry is
 * written to t_krs at once, together with the login user, the computer and the server time. The
 * row's stamp columns are then reread from the database. Loading fills the grid from v_krsmhs for
 * the chosen class, and printing uses the shared grade-list print with no weight variables.
 */
#include "grades/frmEntriNilaiUTS.h"

#include "database/loginstate.h"
#include "platform/markentrygrid.h"

namespace {

// Nine headers whose positions must match ColUts = 4, ColTanggal = 7 and ColFlag = 8, and the
// field-to-column map in LoadNilaiGrid.
QStringList utsHeaders()
{
    return {QStringLiteral("NO"),       QStringLiteral("ID"),       QStringLiteral("NIM"),
            QStringLiteral("NAMA"),     QStringLiteral("UTS"),      QStringLiteral("USERNAME"),
            QStringLiteral("KOMPUTER"), QStringLiteral("TANGGAL UPDATE"), QStringLiteral("FLAG")};
}

} // namespace

TfrmInputNilaiUTS::TfrmInputNilaiUTS(QWidget *parent)
    : TLecturerMarkEntry("frmInputNilaiUTS", QStringLiteral("Input / Edit Nilai UTS"), parent)
{
    Grid->setDigitsEditor(ColUts);
    Grid->setEnterMove(false, ColUts, ColUts);
    Grid->setSavedFlagColumn(ColFlag);
    // The validator is the save itself: false leaves the typed value refused, and true is returned
    // only after the update and the reread.
    Grid->setValidate([this](int, int row, const QString &, const QString &text) {
        if (!acceptTyped(text, 100))
            return false;
        const QString uts = text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
        execNative(QStringLiteral("update t_krs set   f_uts = :uts,  f_username = :username, f_komputer = :komputer , "
                                  "f_tanggalupdate = now()  where f_krs_id = :krs_id"),
                   {{QStringLiteral("uts"), uts},
                    {QStringLiteral("username"), LoginUserName.str()},
                    {QStringLiteral("komputer"), LoginComputer.str()},
                    {QStringLiteral("krs_id"), Grid->Cells(ColId, row).toInt()}});
        // The row is marked saved before the reread, so it shows as saved even when the reread
        // finds no row.
        Grid->MarkRowSaved(row);
        const Dataset rs = readNativeRow(QStringLiteral("select  f_username, f_komputer, f_tanggalupdate  from t_krs "
                                                        "where f_krs_id = :krs_id "),
                                         {{QStringLiteral("krs_id"), Grid->Cells(ColId, row).toInt()}});
        if (!rs.IsEmpty())
            writeRecord(row, rs, ColUts + 1);
        return true;
    });
    // The headers are set before start(), which binds the selectors and loads the class list and
    // this grid for the first time.
    ResetNilaiGrid();
    start();
}

void TfrmInputNilaiUTS::ResetNilaiGrid()
{
    Grid->ResetGrid(utsHeaders());
    // A zero width hides the flag column on screen while the grid still holds its values for the
    // saved-row flag.
    Grid->setColWidth(ColFlag, 0);
}

void TfrmInputNilaiUTS::LoadNilaiGrid()
{
    ResetNilaiGrid();
    // Without a chosen class the grid keeps only its headers.
    if (jadwalId().isEmpty())
        return;
    // ColTanggal is passed as the date column so its stamp goes through changeStamp, and f_krs_id
    // fills the ID column as the fill's id field.
    loadGrid(utsHeaders(),
             QStringLiteral("select  f_krs_id,  f_nim, f_nama,   f_uts,  f_username, f_komputer, f_tanggalupdate  from "
                            "v_krsmhs where f_jadwal_id = :jadwal_id order by f_angkatan desc, f_nim"),
             {{QStringLiteral("f_nim"), 2},
              {QStringLiteral("f_nama"), 3},
              {QStringLiteral("f_uts"), ColUts},
              {QStringLiteral("f_username"), 5},
              {QStringLiteral("f_komputer"), 6},
              {QStringLiteral("f_tanggalupdate"), ColTanggal}},
             ColTanggal, ColFlag);
}

bool TfrmInputNilaiUTS::PrintNilai(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // false selects the UTS report layout, and the empty list adds no weight variables.
    return printList(false, {}, output, exportPath);
}
