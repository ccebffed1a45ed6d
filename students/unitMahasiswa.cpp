/*
 * Specialises the generic student list into the student register. It adds an admission-track
 * filter, an optional photo column, a cell joining track and registration location, deletion of
 * checked students and two prints. The overrides of headers, selectList, extraCondition,
 * extraParams, withPhotos, completeRow and makeBiodata feed the inherited list's loading, so they
 * must stay consistent with each other and with the column constants. The list print stays
 * disabled until Browse has been pressed once, and the bank list is reached only through the
 * Export button's popup menu.
 */
#include "students/unitMahasiswa.h"

#include "database/datamodule.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "students/unitEditMahasiswa.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmMahasiswa::TfrmMahasiswa(QWidget *parent) : TStudentList(parent, "frmMahasiswa", QStringLiteral("Mahasiswa"))
{
    auto *layout = beginWorkingWindow(this, "frmMahasiswa", QStringLiteral("Mahasiswa"), &Image1);
    cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
    cekFoto = new QCheckBox(QStringLiteral("Dengan Foto"), this);
    cekFoto->setObjectName(QStringLiteral("cekFoto"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Tambah"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    btnCetak = makeButton(this, "btnCetak", QString());
    btnCetak->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnCetak->setToolTip(QStringLiteral("Cetak"));
    // Enabled by the first Browse click and not disabled again anywhere in this window, so
    // printing requires a list to have been browsed at least once.
    btnCetak->setEnabled(false);
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Export"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    DataMahasiswaBankMandiri1 = PopupMenu1->addAction(QStringLiteral("All Data Mahasiswa > Bank Mandiri"));
    DataMahasiswaBankMandiri1->setObjectName(QStringLiteral("DataMahasiswaBankMandiri1"));

    buildLayout(
        layout,
        [this](QHBoxLayout *filters) {
            filters->addWidget(new QLabel(QStringLiteral("JALUR MASUK"), this));
            filters->addWidget(cmbJalurMasuk, 1);
            filters->addWidget(cekFoto);
        },
        [this](QHBoxLayout *buttons) {
            for (QPushButton *b : {btnTambah, btnHapus, btnCetak, BitBtn1})
                buttons->addWidget(b);
        });
    FillCodeCombo(cmbJalurMasuk, "k_jalurmasuk");

    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnCetak->setEnabled(true); });
    // Passes 0 rather than a listed student's id to the inherited biodata opener.
    connect(btnTambah, &QPushButton::clicked, this, [this] { openBiodata(0); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    connect(btnCetak, &QPushButton::clicked, this, [this] { PrintDaftarMahasiswa(); });
    // The Export button only opens the menu at the mouse position; the bank list itself runs from
    // the menu action.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    onSignal(DataMahasiswaBankMandiri1, &QAction::triggered, this, [this] { PrintBankList(); });
}

QStringList TfrmMahasiswa::headers() const
{
    // Fourteen headers, indices 0 to 13; KELOMPOK BIAYA KULIAH is last to match ColKelompokBiaya =
    // 13, and JALUR is the cell completeRow fills.
    return {QStringLiteral("NO"),           QStringLiteral("ID"),           QStringLiteral("CHECK"),
            QStringLiteral("NIM"),          QStringLiteral("N A M A "),     QStringLiteral("JURUSAN "),
            QStringLiteral("PROGRAM STUDI"), QStringLiteral("ANGKATAN"),    QStringLiteral("STATUS AKTIF"),
            QStringLiteral("JALUR"),        QStringLiteral("USERNAME"),     QStringLiteral("KOMPUTER"),
            QStringLiteral("LAST UPDATE"),  QStringLiteral("KELOMPOK BIAYA KULIAH")};
}

QString TfrmMahasiswa::selectList(bool search) const
{
    // When Dengan Foto is checked, f_foto is appended as the last select item; withPhotos reads
    // the same checkbox, so both agree.
    const QString photo = cekFoto->isChecked() ? QStringLiteral(" ,f_foto ") : QString();
    // A change to the select items must be made in both branches, which list the same items in the
    // same order.
    return (search ? QStringLiteral(" select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  "
                                    "f_angkatan, fn_statusaktif(f_statusaktif) , fn_jalurmasuk(f_jalurmasuk), "
                                    "fn_lokasipendaftaran(f_lokasipendaftaran),  f_username, f_komputer, f_tanggalupdate,"
                                    "f_jeniskelamin, fn_kelompokbiayakuliah(f_kelompokpembayaranmhs_id) ")
                   : QStringLiteral("select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  "
                                    "f_angkatan, fn_statusaktif(f_statusaktif) , fn_jalurmasuk(f_jalurmasuk), "
                                    "fn_lokasipendaftaran(f_lokasipendaftaran),   f_username, f_komputer, f_tanggalupdate, "
                                    "f_jeniskelamin, fn_kelompokbiayakuliah(f_kelompokpembayaranmhs_id) ")) +
           photo;
}

QString TfrmMahasiswa::extraCondition() const
{
    // Adds the track filter to the base list's conditions; its :jalurmasuk is bound by
    // extraParams.
    return QStringLiteral(" and f_jalurmasuk = :jalurmasuk ");
}

StatementParams TfrmMahasiswa::extraParams() const
{
    // Column 0 of the selected track row is the bound value, while PrintBankList's report variable
    // uses column 1 for the shown track.
    return {{QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)}};
}

bool TfrmMahasiswa::withPhotos() const
{
    return cekFoto->isChecked();
}

void TfrmMahasiswa::completeRow(int gridRow, const Dataset &rows, int dataRow)
{
    // The lookups by the names fn_jalurmasuk and fn_lokasipendaftaran rely on the database naming
    // an unaliased function column after the function; a track A with location B becomes "A - B"
    // in the JALUR column.
    Grid->setCell(ColJalur, gridRow,
                  rows.cell(dataRow, rows.fieldIndex(QStringLiteral("fn_jalurmasuk"))).asString() + QStringLiteral(" - ") +
                      rows.cell(dataRow, rows.fieldIndex(QStringLiteral("fn_lokasipendaftaran"))).asString());
}

QDialog *TfrmMahasiswa::makeBiodata()
{
    return new TfrmEditMahasiswa(this);
}

// A student the database refuses to delete is named and the others are still deleted;
// the list is refilled in every case, so it never shows a student who is gone. The
// database deletes each student with his unpaid bills and refuses one whom money keeps
// (a paid line, a bank payment, a scholarship), saying what keeps him (fn_hapusmahasiswa).
void TfrmMahasiswa::DeleteChecked()
{
    CheckedDelete del;
    del.question = {
        QStringLiteral("   PERHATIAN !!! "),
        QStringLiteral(" - SEMUA DATA KRS, NILAI TRANSKRIP, KEUANGAN, BIODATA MAHASISWA AKAN IKUT TERHAPUS SAAT RECORD "
                       "TERPILIH DI HAPUS "),
        QStringLiteral(" - DATA TIDAK DAPAT DI RESTORE KEMBALI SAAT RECORD INI TELAH DI HAPUS "),
        QStringLiteral(" - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD MAHASISWA YANG AKAN DIHAPUS ")};
    del.what = QStringLiteral("MAHASISWA");
    // The id is sent as a 64-bit integer and narrowed by cint on the server; each row is deleted
    // by its own call.
    del.deleteRow = [this](int row) {
        execOdbc(QStringLiteral("select fn_hapusmahasiswa(cint(:id))"),
                 {{QStringLiteral("id"), Grid->Cells(ColId, row).toLongLong()}});
    };
    del.describe = [this](int row) -> QString {
        // "NIM - Nama" is the text that identifies a refused student in the message.
        return Grid->Cells(ColNim, row) + QStringLiteral(" - ") + Grid->Cells(ColNama, row);
    };
    del.reload = [this] { LoadDaftarMahasiswa(); };
    deleteCheckedAndReload(*Grid, ColCheck, del);
}

void TfrmMahasiswa::PrintDaftarMahasiswa(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    // Each assignment sets both the job field and the window's ReportFile or CdsFile member in one
    // step.
    job.reportFile = ReportFile = QStringLiteral("rptMahasiswa.frf");
    job.cdsFile = CdsFile = QStringLiteral("daftarmahasiswa.cds");
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // Jurusan and progdi use combo columns 1 and 2 joined by a hyphen and upper-cased; cetak is
    // the time from GetServerTime formatted as DD/MM/YYYY.
    job.variables = {
        {QStringLiteral("jurusan"),
         QuotedStr(cmbJurusan->selectedText(1).toUpper() + u'-' + cmbJurusan->selectedText(2).toUpper())},
        {QStringLiteral("progdi"),
         QuotedStr(cmbProgdi->selectedText(1).toUpper() + u'-' + cmbProgdi->selectedText(2).toUpper())},
        {QStringLiteral("cetak"), QuotedStr(FormatDateTime(QStringLiteral("DD/MM/YYYY"), GetServerTime()))}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    SnapshotPrint(frReport1, job);
}

void TfrmMahasiswa::PrintBankList(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // Every department of the intake and track.
    const Dataset rows = nativeRows(
        QStringLiteral(" select f_nama, f_nim, fn_namaprogdi(f_progdi_id), f_foto, fn_alamat_mahasiswa(f_mahasiswa_id), "
                       "f_hp,  case when f_jenisidentitas = 'B' then f_nomoridentitas else '' end as ktp  from "
                       "t_mahasiswa where f_angkatan = :angkatan and f_jalurmasuk = :jalurmasuk order by "
                       "fn_namaprogdi(f_progdi_id), f_nim"),
        {{QStringLiteral("angkatan"), cmbAngkatan->currentText()},
         {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)}});
    CdsFile = QStringLiteral("datamahasiswabaru.cds");
    // Saved under PathCds before the job is built, as the job names the data only by CdsFile.
    rows.SaveToFile(PathCds + CdsFile);
    SnapshotPrintJob job;
    job.reportFile = ReportFile = QStringLiteral("rptDaftarMahasiswaBaru.frf");
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = {{QStringLiteral("jalur"), QuotedStr(cmbJalurMasuk->selectedText(1).toUpper())}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    SnapshotPrint(frReport1, job);
}
