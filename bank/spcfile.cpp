/*
 * Turns v_spc_export rows into the 23 fields of the SPC bill file, shows them in a grid and writes
 * the grid out as the file. spcSourceFields and spcFileHeaders give the same 23 columns in the
 * same order, as database names and as file headers. spcBillFields formats one row, FillSpcGrid
 * lays the rows into grid rows from 1 down, and spcFileWriter reads those same cells back, so the
 * bytes and the saved file come from what the grid holds, not from the dataset.
 */
#include "bank/spcfile.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/wholefile.h"
#include "platform/linefile.h"
#include "platform/stringgrid.h"

#include <QDir>
#include <QFileInfo>

namespace {

LineFileFormat spcFileFormat()
{
    // Fields are split by ";"; quotes inside a field are not doubled, and a field holding ";" is
    // quoted.
    LineFileFormat f = LineFileFormat::bankFile(u';');
    f.doubleQuotes = false;
    f.onSeparator = LineFileFormat::Quote;
    // A line break inside a field would split the bill in two: it is quoted like ";".
    f.onLineBreak = LineFileFormat::Quote;
    return f;
}

QStringList spcSourceFields()
{
    QStringList f{QStringLiteral("f_billing_no"), QStringLiteral("f_payee_id"), QStringLiteral("f_bill_first_name"),
                  QStringLiteral("f_address_1")};
    // 4 + 5 + 1 + 10 + 3 names make the 23 of kSpcFieldCount; spcBillFields picks fields by
    // position in this order (2, 3 and the last).
    for (int k = 1; k <= 5; ++k)
        f << QStringLiteral("f_bill_reff_") + QString::number(k);
    f << QStringLiteral("f_amount_total");
    for (int k = 1; k <= 10; ++k)
        f << QStringLiteral("f_amount_") + QString::number(k);
    f << QStringLiteral("f_autodebet_acc_d") << QStringLiteral("f_register") << QStringLiteral("f_duedate");
    return f;
}

} // namespace

QStringList spcFileHeaders()
{
    QStringList h{QStringLiteral("BILLING_NO"), QStringLiteral("PAYEE_ID"), QStringLiteral("BILL_FIRST_NAME"),
                  QStringLiteral("ADDRESS_1")};
    for (int k = 1; k <= 5; ++k)
        h << QStringLiteral("BILL_REF_") + QString::number(k);
    h << QStringLiteral("AMOUNT_TOTAL");
    for (int k = 1; k <= 10; ++k)
        h << QStringLiteral("AMOUNT_") + QString::number(k);
    h << QStringLiteral("AUTODEBET_ACC_D") << QStringLiteral("REGISTER_NO") << QStringLiteral("DUE_DATE");
    return h;
}

QStringList spcBillFields(const Dataset &rows, int r)
{
    const QStringList names = spcSourceFields();
    QStringList out;
    out.reserve(kSpcFieldCount);
    for (int k = 0; k < names.size(); ++k) {
        const Field f = rows.cell(r, rows.fieldIndex(names[k]));
        // A null field becomes an empty string, which the writer puts out as nothing between
        // separators.
        if (f.isNull()) {
            out << QString();
        } else if (k == kSpcFieldCount - 1) {
            out << f.asDate().toString(QStringLiteral("dd/MM/yyyy"));
        } else if (k == 2 || k == 3) {
            out << f.asString().replace(u';', u'.');
        } else {
            out << f.asString();
        }
    }
    return out;
}

void FillSpcGrid(TStringGrid *grid, const Dataset &rows)
{
    // Names are checked only when there are rows, so an empty dataset of any shape gives a
    // header-only grid; the throw comes before the grid is touched, leaving its old contents.
    for (const QString &name : spcSourceFields())
        if (rows.RecordCount() > 0 && rows.fieldIndex(name) < 0)
            throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    // Column 0 is shown because it carries BILLING_NO: the grid holds the file with no fixed
    // column.
    grid->setIdColumnHidden(false);
    grid->ResetGrid(spcFileHeaders());
    const int n = rows.RecordCount();
    grid->BeginUpdate();
    // Bills take rows 1 to n under the header row 0: 3 bills give a row count of 4. With none the
    // row count is left as ResetGrid made it.
    if (n > 0)
        grid->setRowCount(n + 1);
    for (int r = 0; r < n; ++r) {
        grid->setRowHeight(r + 1, grid->DefaultRowHeight());
        const QStringList fields = spcBillFields(rows, r);
        for (int c = 0; c < kSpcFieldCount; ++c)
            grid->setCell(c, r + 1, fields[c]);
    }
    grid->EndUpdate();
    grid->AutoSizeColumns(10);
}

namespace {

// A refused bill names the file (path) that was to hold it.
LineFileWriter spcFileWriter(const TStringGrid *grid, const QString &path = QString())
{
    LineFileWriter writer(spcFileFormat(), path);
    writer.setHeader(spcFileHeaders());
    // An empty list gives the header line alone; otherwise rows 1 to RowCount - 1 and columns 0 to
    // 22, the cells FillSpcGrid wrote, become one record each.
    if (!grid->IsEmptyList())
        for (int r = 1; r < grid->RowCount(); ++r) {
            QStringList fields;
            for (int c = 0; c < kSpcFieldCount; ++c)
                fields << grid->Cells(c, r);
            writer.addRecord(fields);
        }
    return writer;
}

} // namespace

QByteArray spcFileBytes(const TStringGrid *grid)
{
    return spcFileWriter(grid).bytes();
}

QString spcFileName(const QString &thakad, int semester, const QString &programmeName)
{
    // With fileNamePart turning "/" into "_", thakad "X/Y", semester 2 and programme "NAME" give
    // "IKW_SPC_X_Y_2_NAME.csv".
    return QStringLiteral("IKW_SPC_") + fileNamePart(thakad) + u'_' + QString::number(semester) + u'_' +
           fileNamePart(programmeName) + QStringLiteral(".csv");
}

QString SaveSpcFile(const TStringGrid *grid, const QString &folder, const QString &fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    // The path is built first only so the refusal of a missing folder can name it.
    if (!QFileInfo(folder).isDir())
        throw TarveloError(
            fileNotWrittenText(QDir::toNativeSeparators(path),
                               QStringLiteral("folder %1 tidak ada").arg(QDir::toNativeSeparators(folder))));
    // The whole file is built (and a character the code page lacks refused) before the
    // old file is replaced.
    spcFileWriter(grid, QDir::toNativeSeparators(path)).save(path);
    return path;
}
