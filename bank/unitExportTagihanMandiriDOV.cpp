/*
 * Bill window and upload file dialog for the DOV track. The window is set up by dovTrackBills(),
 * and openBillFile opens the dialog modally. The dialog fills its grid in three passes over the
 * applicants, giving each applicant a whole bill, a bill without the development contribution and
 * a bill for that contribution alone. It names the file after the opener's year.
 */
#include "bank/unitExportTagihanMandiriDOV.h"

#include "bank/billfile.h"
#include "database/statements.h"
#include "platform/linefile.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"

namespace {

// The ten items of a DOV bill and the list field each amount comes from.
struct DovItem {
    const char *code;
    const char *field;
};
// Each bill lists these ten items in this order, so the order fixes the item order inside every
// row.
constexpr DovItem kDovItems[] = {
    {"SPP", "spp"},         {"DPP", "sumbangan"}, {"BKKFM", "bkkfm"},     {"EMAIL", "email"},
    {"PAKAIAN", "pakaian"}, {"KTM", "ktm"},       {"KOPMA", "kopma"},     {"PRAKTEK", "praktek"},
    {"BPKP", "bpkp"},       {"DAFTARULANG", "formulir"},
};

// Which items a pass bills: "01" all, "02" all but the development contribution, "03"
// that contribution alone; an item left out is billed as "0".
bool dovBills(int pass, const char *code)
{
    const bool dpp = qstrcmp(code, "DPP") == 0;
    return pass == 1 || (pass == 2 && !dpp) || (pass == 3 && dpp);
}

} // namespace

TfrmExportTagihanDOVMandiri::TfrmExportTagihanDOVMandiri(QWidget *parent) : TTrackBillWindow(dovTrackBills(), parent)
{
}

void TfrmExportTagihanDOVMandiri::openBillFile()
{
    // The dialog is given the window as its opener, because it reads the year, track and payment
    // window from it.
    showModalAndFree(new TfrmExportTagihanDOVMandiri1(this));
}

TfrmExportTagihanDOVMandiri1::TfrmExportTagihanDOVMandiri1(TfrmExportTagihanDOVMandiri *opener)
    : TBillFileDialog(opener, QStringLiteral("frmExportTagihanDOVMandiri1"), QStringLiteral("Export Tagihan DOV")),
      opener_(opener)
{
    guarded([this] { FillBillFileGrid(); });
}

void TfrmExportTagihanDOVMandiri1::FillBillFileGrid()
{
    // Both queries bind only :angkatan, taken from the opener's year.
    const StatementParams params{{QStringLiteral("angkatan"), opener_->year()}};
    // A bank bill carries only what is still open of each component (fn_sisatagihancamaru), so
    // what a desk or the bank took already is not billed again.
    const QString whole = TTrackBillWindow::listQuery(opener_->track(), QStringLiteral("fn_sisatagihancamaru"));
    const QString contribution = QStringLiteral(
        "  select f_mahasiswabaru_id, f_referensi,f_angkatan,  f_nama, fn_namaprogdi_waktu(f_progditerima), "
        "f_nimsementara     ,fn_sisatagihancamaru (f_mahasiswabaru_id,2) as sumbangan   from t_mahasiswabaru where "
        "(f_angkatan, f_jalurmasuk) = (:angkatan, 'C')   and f_progditerima is not null order by "
        "fn_namaprogdi_waktu(f_progditerima), f_nama ");
    Grid->BeginUpdate();
    int row = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        // Passes 1 and 2 run the same whole-bill query; pass 3 runs the contribution query, which
        // selects only the 'C' track.
        Dataset rows = nativeRows(pass < 3 ? whole : contribution, params);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            BillValues bill;
            // The pass number is added to the reference as "01", "02" or "03", so reference R
            // yields the keys R01, R02 and R03.
            bill.key = rows.FieldByName(QStringLiteral("f_referensi")).asString() + QStringLiteral("0%1").arg(pass);
            bill.text1 = rows.FieldByName(QStringLiteral("f_nama")).asString().toUpper();
            bill.text2 = rows.FieldByName(QStringLiteral("fn_namaprogdi_waktu")).asString().toUpper();
            bill.year = rows.FieldByName(QStringLiteral("f_angkatan")).asString();
            bill.from = opener_->paymentWindow.from();
            bill.to = opener_->paymentWindow.to();
            // In pass 3 only DPP is billed, so the only amount field read is "sumbangan", the one
            // amount column the contribution query selects.
            for (const DovItem &item : kDovItems)
                bill.items.append({QString::fromLatin1(item.code),
                                   dovBills(pass, item.code)
                                       ? rows.FieldByName(QString::fromLatin1(item.field)).asString()
                                       : QStringLiteral("0")});
            // The row counter runs on across the passes, so all "01" rows come first, then all
            // "02" rows, then all "03" rows.
            putBillRow(Grid, ++row, billFields(bill));
        }
    }
    Grid->EndUpdate();
    Grid->AutoSizeColumns(10);
}

QString TfrmExportTagihanDOVMandiri1::fileName() const
{
    // The year goes through fileNamePart before it is placed between the prefix and ".csv".
    return QStringLiteral("IKW_CAMARU_DOV_BANKMANDIRI_") + fileNamePart(opener_->year()) + QStringLiteral(".csv");
}
