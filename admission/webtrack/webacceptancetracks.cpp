// The two acceptance windows whose tick also re-registers: BidikMisi and cooperation.

#include "admission/webtrack/unitEditPenerimaanBidikMisi.h"
#include "admission/webtrack/unitEditPenerimaanKerjasama.h"

#include "admission/webtrack/webtrackbar.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Accept statement of both windows. It sets the accepted programme and marks the applicant
// re-registered, two of the conditions the posting window's list filters on.
QString acceptAndReRegister()
{
    return QStringLiteral("UPDATE t_mahasiswabaru set f_progditerima = :progditerima, f_statusdaftarulang = 1 WHERE "
                          "f_mahasiswabaru_id = :mahasiswabaru_id");
}

// Withdraw clears both fields, so an unticked applicant no longer meets those conditions.
QString withdrawAndReset()
{
    return QStringLiteral("UPDATE t_mahasiswabaru set f_progditerima = null, f_statusdaftarulang = 0 WHERE "
                          "f_mahasiswabaru_id = :mahasiswabaru_id");
}

// Builds thirteen columns, 0 to 12, with col12 as the last caption; withPassword adds 13 "ID
// PROGDI" and 14 "PASSWORD". BidikMisi (true) thus gets 15 columns with its hidden programme
// column at 13. Cooperation (false) gets 13 columns with it at 12, where col12 is "ID PROGDI".
QStringList trackHeaders(const QString &col12, bool withPassword)
{
    QStringList h = {QStringLiteral("NO"),        QStringLiteral("ID"),          QStringLiteral("DITERIMA"),
                     QStringLiteral("ANGKATAN"),  QStringLiteral("NAMA"),        QStringLiteral("USERNAME"),
                     QStringLiteral("NO KWITANSI"), QStringLiteral("PILIHAN I"), QStringLiteral("PILIHAN II"),
                     QStringLiteral("PIL KE"),    QStringLiteral("TGL LAHIR"),   QStringLiteral("DITERIMA"), col12};
    if (withPassword)
        h << QStringLiteral("ID PROGDI") << QStringLiteral("PASSWORD");
    return h;
}

// The columns both lists show, 3 to 11.
QList<FieldColumn> trackFields()
{
    return {{QStringLiteral("f_angkatan"), 3},     {QStringLiteral("f_nama"), 4},
            {QStringLiteral("f_referensi"), 5},    {QStringLiteral("f_nomorkwitansi"), 6},
            {QStringLiteral("pilihan_satu"), 7},   {QStringLiteral("pilihan_dua"), 8},
            {QStringLiteral("pilihanke"), 9},      {QStringLiteral("lahir"), 10},
            {QStringLiteral("diterima"), 11}};
}

// The BidikMisi lists: every candidate of the programme, or (print) the accepted ones,
// the accepted programme named with its teaching time or (print) its level.
QString bidikMisiSelect(const QString &diterimaName, const QString &programmeTest)
{
    // %1 names the function that turns f_progditerima into the shown diterima text, and %2 is the
    // programme condition. rata averages report marks 4 to 6 when mark 6 is above zero, else marks
    // 4 and 5: 80, 82, 84 give 82, and 80, 82, 0 give 81. pilihanke and rangking follow whichever
    // choice equals :pilihan, and rows come in rangking order.
    return QStringLiteral(
               "  select f_mahasiswabaru_id, f_kelompokstudi,f_angkatan,  f_ipaips, f_nomorkwitansi,  f_referensi, "
               "f_nama,  f_totalnilaiujian, f_pilihan_satu , f_namasekolahasal, f_rangkingsekolah, "
               "f_kandidatjsp,f_tanggungan,fn_penghasilanortu(f_penghasilanortu), case when f_rata_raport_6 > 0 then "
               "(f_rata_raport_4+f_rata_raport_5+f_rata_raport_6)  / 3       else (f_rata_raport_4+f_rata_raport_5)  / 2 "
               "end as rata  , to_char(f_tgllahir, 'DD/MM/YYYY') as lahir,   %1(f_progditerima) as diterima, "
               "fn_namaprogdi_jenjang(f_pilihan_satu) as pilihan_satu ,fn_namaprogdi_jenjang(f_pilihan_dua) as "
               "pilihan_dua, case when f_pilihan_satu = :pilihan  then 1        else 2 end as pilihanke , case when "
               "f_pilihan_satu = :pilihan  then f_rangking_satu        else f_rangking_dua end as rangking 	 from "
               "t_mahasiswabaru where f_jalurmasuk = 'F' and f_angkatan = cstr(:angkatan)  and f_nilaijsp_admin_check "
               "= 'T' and f_nomorkwitansi <> f_referensi and %2 and  f_kandidatjsp = :pilihan 	 order by rangking asc, f_mahasiswabaru_id ")
        .arg(diterimaName, programmeTest);
}

QString cooperationSelect(const QString &extra)
{
    // Holds the rows the list and the print share. The track is bound as :jalurmasuk and either
    // choice may be the selected programme. %1 appends further conditions (empty for the list),
    // and rows come in receipt-number order.
    return QStringLiteral(
               "  select f_mahasiswabaru_id, f_kelompokstudi,f_angkatan,  f_ipaips, f_nomorkwitansi,  f_referensi, "
               "f_nama,   f_pilihan_satu ,  to_char(f_tgllahir, 'DD/MM/YYYY') as lahir,   "
               "fn_namaprogdi_waktu(f_progditerima) as diterima, fn_namaprogdi_jenjang(f_pilihan_satu) as pilihan_satu "
               ",fn_namaprogdi_jenjang(f_pilihan_dua) as pilihan_dua, case when f_pilihan_satu = :pilihan  then 1 "
               "else 2 end as pilihanke  	 from 	 t_mahasiswabaru where f_jalurmasuk = :jalurmasuk and f_angkatan = "
               "cstr(:angkatan) 	 and f_nomorkwitansi <> f_referensi and (f_pilihan_satu = :pilihan OR f_pilihan_dua "
               "= :pilihan) %1 order by f_nomorkwitansi asc ")
        .arg(extra);
}

} // namespace

TfrmEditPenerimaanBidikMisi::TfrmEditPenerimaanBidikMisi(QWidget *parent)
    : TWebAcceptance(parent,
                     {"frmEditPenerimaanBidikMisi", QStringLiteral("Penerimaan Mahasiswa Baru Jalur BidikMisi"),
                      trackHeaders(QStringLiteral("ASAL SEKOLAH"), true), {4, 8, 9, 11, 12}, 13,
                      acceptAndReRegister(), withdrawAndReset()})
{
    // BidikMisi adds no selection of its own, so the buttons follow straight away.
    finishSelectionRow();
    btnCari->hide();
    // Track code F is the one the select fixes, so the programme list and the applicant list
    // agree.
    guarded([this] { fillWebProgrammes(cmbProgdi, QStringLiteral("F")); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { PrintList(); });
}

void TfrmEditPenerimaanBidikMisi::listSelect(QString &sql, StatementParams &params, GridFill &fill) const
{
    // The list shows applicants with either choice on the programme, named with teaching time.
    // f_kandidatjsp, which the select requires to equal :pilihan, fills hidden column 13, so a
    // tick accepts into the selected programme.
    sql = bidikMisiSelect(QStringLiteral("fn_namaprogdi_waktu"),
                          QStringLiteral("(f_pilihan_satu = :pilihan OR f_pilihan_dua = :pilihan)"));
    params = selection();
    fill.checkField = QStringLiteral("diterima");
    fill.fields = trackFields();
    fill.fields << FieldColumn{QStringLiteral("f_namasekolahasal"), 12} << FieldColumn{QStringLiteral("f_kandidatjsp"), 13};
}

bool TfrmEditPenerimaanBidikMisi::PrintList(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The print reads only applicants already accepted into the programme and names it with its
    // level. Report variables are quoted text, and the title literal carries its own quotes.
    return printList(frReport1, cdsClient,
                     {bidikMisiSelect(QStringLiteral("fn_namaprogdi_jenjang"), QStringLiteral(" f_progditerima = :pilihan")),
                      selection(), QStringLiteral("daftarditerimabidikmisi.cds"),
                      QStringLiteral("rptPenerimaanBidikMisi.frf"),
                      {{QStringLiteral("angkatan"), QuotedStr(cmbAngkatan->currentText())},
                       {QStringLiteral("judul"), QStringLiteral("'DAFTAR CALON YANG DITERIMA'")},
                       {QStringLiteral("progdi"), QuotedStr(programmeName())}}},
                     output, exportPath, this);
}

TfrmEditPenerimaanKerjasama::TfrmEditPenerimaanKerjasama(QWidget *parent)
    : TWebAcceptance(parent,
                     {"frmEditPenerimaanKerjasama", QStringLiteral("Penerimaan Maba Kerjasama"),
                      trackHeaders(QStringLiteral("ID PROGDI"), false), {4, 8, 9, 11}, 12, acceptAndReRegister(),
                      withdrawAndReset()})
{
    // Offers tracks D and C, with the first selected by makeTrackCombo.
    cmbJalurmasuk = makeTrackCombo(this, "cmbJalurmasuk", {QStringLiteral("D"), QStringLiteral("C")});
    // Added before finishSelectionRow so the track sits with the selections, ahead of the buttons.
    addLabelled(selectionRow(), QStringLiteral("JALURMASUK"), cmbJalurmasuk);
    finishSelectionRow();
    auto programmes = [this] { fillWebProgrammes(cmbProgdi, cmbJalurmasuk->selectedText(0)); };
    guarded(programmes);
    // The programme list is refilled for each chosen track, by the same lambda that did the first
    // fill.
    onSignal(cmbJalurmasuk, &QComboBox::activated, this, programmes);
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { PrintList(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
}

void TfrmEditPenerimaanKerjasama::listSelect(QString &sql, StatementParams &params, GridFill &fill) const
{
    sql = cooperationSelect(QString());
    params = selection();
    // The track code (column 0) is bound as :jalurmasuk, the same track the programme list was
    // last filled for.
    params.append({QStringLiteral("jalurmasuk"), cmbJalurmasuk->selectedText(0)});
    fill.checkField = QStringLiteral("diterima");
    fill.fields = trackFields();
    // f_pilihan_satu fills column 12, the hidden programme column a tick accepts into.
    fill.fields << FieldColumn{QStringLiteral("f_pilihan_satu"), 12};
}

bool TfrmEditPenerimaanKerjasama::PrintList(SnapshotPrintJob::Output output, const QString &exportPath)
{
    StatementParams params = selection();
    params.append({QStringLiteral("jalurmasuk"), cmbJalurmasuk->selectedText(0)});
    // The print keeps only rows that are accepted and re-registered, and adds the track's name
    // (column 1, in capitals) as jalur.
    return printList(frReport1, cdsClient,
                     {cooperationSelect(QStringLiteral(" and f_progditerima is not null and f_statusdaftarulang = 1")),
                      params, QStringLiteral("daftarditerimakerjasama.cds"), QStringLiteral("rptPenerimaanKerjasama.frf"),
                      {{QStringLiteral("angkatan"), QuotedStr(cmbAngkatan->currentText())},
                       {QStringLiteral("judul"), QStringLiteral("'DAFTAR CALON YANG DITERIMA'")},
                       {QStringLiteral("progdi"), QuotedStr(programmeName())},
                       {QStringLiteral("jalur"), QuotedStr(cmbJalurmasuk->selectedText(1).toUpper())}}},
                     output, exportPath, this);
}
