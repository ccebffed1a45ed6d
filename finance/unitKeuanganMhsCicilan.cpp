#include "finance/unitKeuanganMhsCicilan.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/textroutines.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

TfrmKeuanganMhsCicilan::TfrmKeuanganMhsCicilan(QWidget *parent)
    : TfrmKeuanganMhsCetak(parent, "frmKeuanganMhsCicilan", QStringLiteral("Cetak Keuangan Cicilan Mahasiswa"),
                           "TfrmKeuanganMhsCicilan",
                           {QStringLiteral("ANGKATAN"), QStringLiteral("JURUSAN"), QStringLiteral("PROGRAM STUDI"),
                            QStringLiteral("PROGRAM"), QStringLiteral("WAKTU KULIAH"), QStringLiteral("BATAS STUDI"),
                            QStringLiteral("KURIKULUM"), QStringLiteral("IPK"), QStringLiteral("STATUS AKTIF"),
                            QStringLiteral("SALDO KEUANGAN"), QStringLiteral("JUMLAH SEMESTER")})
{
    edtTglBayar = new TDatePicker(this, QStringLiteral("edtTglBayar"));
    // The payment date starts on the platform clock's today and can be changed before each print.
    edtTglBayar->setDate(Now().date());
    header()->addWidget(new QLabel(QStringLiteral("TGL BAYAR"), this));
    header()->addWidget(edtTglBayar);

    // The entry carries the base window's detail-slip object name and prints through
    // CetakTagihanFull1Click.
    PopupMenu1->addAction(QStringLiteral("Cetak Tagihan Penuh Mahasiswa"), this, [this] { CetakTagihanPenuh1Click(); })
        ->setObjectName(QStringLiteral("CetakTagihanFull1"));
    // Both tables are indexed by n - 1, so n = 1, 2, 3 gives entries I, II, III; each lambda
    // captures its own n by value.
    const char *names[] = {"CetakTagihanCicilanI1", "CetakTagihanCicilanII1", "CetakTagihanCicilanIII1"};
    const char *numerals[] = {"I", "II", "III"};
    for (int n = 1; n <= 3; ++n)
        PopupMenu1
            ->addAction(QStringLiteral("Cetak Tagihan Cicilan ") + QString::fromLatin1(numerals[n - 1]), this,
                        [this, n] { CetakTagihanCicilan(n); })
            ->setObjectName(QString::fromLatin1(names[n - 1]));
}

bool TfrmKeuanganMhsCicilan::CetakTagihanCicilan(int n)
{
    // Nothing is printed without a loaded student, or while the grid shows no period, since
    // periodParams is empty then.
    if (studentId().isEmpty() || periodParams().isEmpty())
        return false;
    CdsFile = QStringLiteral("rptBuktiSetoranCicilan_%1.cds").arg(n);
    // The lateness check takes the payment date as text in DD/MM/YYYY; the slip prints it again in
    // DD MMMM YYYY.
    const QString tanggal = FormatDateTime(QStringLiteral("DD/MM/YYYY"), edtTglBayar->date());
    StatementParams params = periodParams();

    // The fine is asked for each print: a cancelled question prints without it.
    Money denda;
    // A copy, so :cicilanke and :tanggal reach only the lateness check and the later statements
    // start from the bare period.
    StatementParams check = params;
    check << StatementParams{{QStringLiteral("cicilanke"), n}, {QStringLiteral("tanggal"), tanggal}};
    const Dataset late = readNativeRow(
        QStringLiteral("select fn_cekbatasdendatagihancicilan(:mahasiswa_id, :thakad, cint2(:semester), "
                       "cint2(:perkuliahan), :cicilanke, :tanggal)"),
        check);
    // A non-blank first cell is the question shown to the operator. Only a yes sets the fine to
    // LateFine (100000 rupiah); an empty result, blank text or a no leaves denda at zero.
    if (!late.IsEmpty() && !late.cell(0, 0).asString().trimmed().isEmpty() && Confirm(late.cell(0, 0).asString()))
        denda = Money::fromRupiah(LateFine);

    QString batas;
    // Only instalments 1 and 2 have a following one, whose deadline (instalment n + 1) goes on the
    // slip; for n = 3 batas stays empty.
    if (n < 3) {
        StatementParams next = params;
        next.append({QStringLiteral("cicilanke"), n + 1});
        const Dataset row = readNativeRow(
            QStringLiteral("select fn_batasdendatagihancicilan(:mahasiswa_id, :thakad, cint2(:semester), "
                           "cint2(:perkuliahan), :cicilanke)"),
            next);
        batas = row.IsEmpty() ? QString() : row.cell(0, 0).asString();
    }

    // :cicilanke is added after the copies were taken, so the prepare call and the row query see
    // it, and only the prepare call gets :denda.
    params.append({QStringLiteral("cicilanke"), n});
    StatementParams prepare = params;
    prepare.append({QStringLiteral("denda"), denda.toParam()});
    // The prepare call runs before the view is read, so the rows read next carry the instalment as
    // prepared, fine included.
    execNative(QStringLiteral("select fn_preparecetaktagihancicilan(:mahasiswa_id, :thakad, cint2(:semester), "
                              "cint2(:perkuliahan), :cicilanke, :denda)"),
               prepare);
    const Dataset rows = nativeRows(
        QStringLiteral("select realtoint(fn_tagihanmhs(f_mahasiswa_id, f_jeniskeuangan_id, f_thakad, f_semester, "
                       "f_perkuliahan)) as tagihan,*  from v_keuanganmhscicilancetak where (f_mahasiswa_id, "
                       "f_thakad, f_semester, f_perkuliahan, f_cicilanke) =   (:mahasiswa_id, :thakad, "
                       "cint2(:semester), cint2(:perkuliahan), :cicilanke) "),
        params);
    // The rows go to PathCds + CdsFile, the file the print job names, e.g.
    // rptBuktiSetoranCicilan_2.cds for n = 2.
    rows.SaveToFile(PathCds + CdsFile);
    // The total sums f_jumlahbayar over every row, e.g. 1500000 and 100000 give 1600000, printed
    // in figures (bayaran) and words (terbilang).
    Money total;
    const int jumlah = rows.fieldIndex(QStringLiteral("f_jumlahbayar"));
    for (int r = 0; r < rows.RecordCount(); ++r)
        total += Money::fromField(rows.cell(r, jumlah));
    ReportFile = QStringLiteral("rptBuktiSetoran_Cicilan_%1.frf").arg(n);

    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    // Year and semester text are those of the period the grid was filled for, not what the combos
    // show now.
    job.variables = {{QStringLiteral("thakad"), QuotedStr(shownThakad())},
                     {QStringLiteral("semester"), QuotedStr(shownSemesterText())},
                     {QStringLiteral("jurusan"), QuotedStr(info(QStringLiteral("JURUSAN")))},
                     {QStringLiteral("programstudi"), QuotedStr(info(QStringLiteral("PROGRAM STUDI")))},
                     {QStringLiteral("terbilang"), QuotedStr(Terbilang(total.digits()))},
                     {QStringLiteral("bayaran"), QuotedStr(total.digits())},
                     {QStringLiteral("tanggal"),
                      QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), edtTglBayar->date()))},
                     {QStringLiteral("namapegawai"), QuotedStr(LoginFullName.str())},
                     {QStringLiteral("nip"), QuotedStr(LoginUserName.str())},
                     {QStringLiteral("nim"), QuotedStr(edtNIM->text())},
                     {QStringLiteral("nama"), QuotedStr(txtNama->text())}};
    // Instalment 1's layout reads the deadline as batasbayar and instalment 2's as batas;
    // instalment 3 gets neither.
    if (n == 1)
        job.variables.append({QStringLiteral("batasbayar"), QuotedStr(batas)});
    else if (n == 2)
        job.variables.append({QStringLiteral("batas"), QuotedStr(batas)});
    job.parent = this;
    // The printer's result is this method's answer, false when nothing was printed.
    return SnapshotPrint(frReport1, job);
}
