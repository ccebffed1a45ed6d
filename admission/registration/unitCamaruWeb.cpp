#include "admission/registration/unitCamaruWeb.h"

#include "database/dialogs.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/photos.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/clock.h"
#include "platform/handlers.h"
#include "platform/photobox.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList WebHeaders = {
    QStringLiteral("NO"),     QStringLiteral("ID"),          QStringLiteral("DELETE"),
    QStringLiteral("TANGGAL DAFTAR"), QStringLiteral("EMAIL"), QStringLiteral("TGL LAHIR"),
    QStringLiteral("KELOMPOK JURUSAN"), QStringLiteral("STATUS ACCOUNT"), QStringLiteral("NAMA"),
    QStringLiteral("FOTO"),   QStringLiteral("PASSWORD"),    QStringLiteral("LOCK")};
enum { ColId = 1, ColDelete = 2, ColLock = 11 };

const QString WebCds = QStringLiteral("daftarcamaruweb.cds");

const QString WebSelect =
    QStringLiteral("select id, f_tgldaftarweb, email, tgllahir, fn_ipaips(jurusan), f_nama, aktif, f_foto, passcode, "
                   "f_lock, f_fotopath from web_registrasi ");

// The rows as the printed list needs them: every column but the account's password, which
// never goes to disk.
Dataset withoutPasscode(const Dataset &rows)
{
    QList<FieldDef> fields;
    QList<int> kept;
    for (int c = 0; c < rows.fieldCount(); ++c)
        if (rows.fields()[c].name.compare(QLatin1String("passcode"), Qt::CaseInsensitive) != 0) {
            fields.append(rows.fields()[c]);
            kept.append(c);
        }
    Dataset out(fields);
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const int row = out.appendRow();
        for (int c = 0; c < kept.size(); ++c)
            if (!rows.isNull(r, kept[c]))
                out.setRaw(row, c, rows.raw(r, kept[c]));
    }
    out.setActive(true);
    return out;
}

} // namespace

TfrmCamaruWeb::TfrmCamaruWeb(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmCamaruWeb", QStringLiteral("Browse Pendaftaran Camaru Via Web"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    auto *filters = new QHBoxLayout;
    layout->addLayout(filters);
    filters->addWidget(new QLabel(QStringLiteral("FILTER"), this));
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->addItems({QStringLiteral("PER TANGGAL DAFTAR"), QStringLiteral("SELURUHNYA"), QStringLiteral("NAMA CAMARU")});
    filters->addWidget(cmbFilter);
    edtTanggal = new QDateEdit(this);
    edtTanggal->setObjectName(QStringLiteral("edtTanggal"));
    edtTanggal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtTanggal->setCalendarPopup(true);
    edtTanggal->setDate(Now().date());
    filters->addWidget(edtTanggal);
    edtID = makeEdit(this, "edtID", 20);
    filters->addWidget(edtID);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCari, btnHapus, btnCetak, btnTutup})
        filters->addWidget(b);
    filters->addStretch();
    fotoMhs = new TPhotoBox(this);
    fotoMhs->setFixedSize(90, 110);
    filters->addWidget(fotoMhs);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    for (int col = 0; col < WebHeaders.size(); ++col)
        Grid->setColAlignment(col, col == 4 || col == 8 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    Grid->setColEditable(ColDelete, true);
    // A locked registration shows red.
    Grid->setColorHook([this](int col, int row, const QString &) {
        return col > 0 && row > 0 && Grid->Cells(ColLock, row) == QLatin1String("1") ? QColor(Qt::red) : QColor();
    });
    Grid->ResetGrid(WebHeaders);
    layout->addWidget(Grid, 1);

    showFilterField();
    connect(cmbFilter, &QComboBox::currentIndexChanged, this, [this] { showFilterField(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseWebRegistrations(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    showPhotoOf(current.row() + 1);
            });
    guarded([this] { Header->setYear(AdmissionYear()); });
}

void TfrmCamaruWeb::showFilterField()
{
    edtTanggal->setVisible(cmbFilter->currentIndex() == PerTanggal);
    edtID->setVisible(cmbFilter->currentIndex() == NamaCamaru);
}

void TfrmCamaruWeb::BrowseWebRegistrations()
{
    Grid->ResetGrid(WebHeaders);
    QString sql = WebSelect;
    StatementParams params;
    switch (cmbFilter->currentIndex()) {
    case PerTanggal:
        sql += QStringLiteral("where to_char(f_tgldaftarweb, 'DD/MM/YYYY') = :tanggal ");
        params = {{QStringLiteral("tanggal"), edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy"))}};
        break;
    case NamaCamaru:
        // The typed text anywhere in the name, whatever its case.
        sql += QStringLiteral("where upper(f_nama) LIKE :nama ");
        params = {{QStringLiteral("nama"), QString(u'%' + edtID->text().toUpper() + u'%')}};
        break;
    default:
        break;
    }
    const Dataset rows = nativeRows(sql + QStringLiteral("order by f_tgldaftarweb, id"), params);
    withoutPasscode(rows).SaveToFile(PathCds + WebCds);
    // Every listed photo file first, as the database holds it now.
    const int id = rows.fieldIndex(QStringLiteral("id"));
    const int foto = rows.fieldIndex(QStringLiteral("f_foto"));
    for (int r = 0; r < rows.RecordCount(); ++r)
        writePhotoFile(rows.cell(r, id).asString(), rows.cell(r, foto).asBytes());

    GridFill fill;
    fill.idField = QStringLiteral("id");
    fill.checkColumn = ColDelete;
    fill.fields = {{QStringLiteral("f_tgldaftarweb"), 3}, {QStringLiteral("email"), 4},
                   {QStringLiteral("tgllahir"), 5},       {QStringLiteral("fn_ipaips"), 6},
                   {QStringLiteral("aktif"), 7},          {QStringLiteral("f_nama"), 8},
                   {QStringLiteral("f_fotopath"), 9},     {QStringLiteral("passcode"), 10},
                   {QStringLiteral("f_lock"), 11}};
    fill.margin = 10;
    fill.format = [](int column, const Field &f) {
        if (column == 3 || column == 5)
            return f.isNull() ? QString() : FormatDateTime(QStringLiteral("dd mmm yyyy"), f.value().toDateTime());
        if (column == 7)
            return f.asString() == QLatin1String("Y") ? QStringLiteral("AKTIF") : QStringLiteral("BELUM AKTIF");
        return f.asString();
    };
    Grid->Fill(WebHeaders, rows, fill);
}

void TfrmCamaruWeb::showPhotoOf(int row)
{
    QByteArray bytes;
    if (readPhotoFile(Grid->Cells(ColId, row), &bytes) == PhotoFileState::Picture)
        fotoMhs->setBytes(bytes);
    else
        fotoMhs->clearPicture();
}

void TfrmCamaruWeb::DeleteChecked()
{
    if (!Grid->IsEmptyList())
        for (int row = 1; row < Grid->RowCount(); ++row) {
            // A locked registration is never deleted, ticked or not.
            if (Grid->Cells(ColId, row).isEmpty() || Grid->Cells(ColLock, row) != QLatin1String("0") ||
                !Grid->GetCheckBoxState(ColDelete, row))
                continue;
            if (dialogs().confirm(QStringLiteral("Anda Yakin Ingin Hapus Account ini ?"), QStringLiteral("Konfirmasi")))
                execNative(QStringLiteral("delete from web_registrasi where id = :id and f_lock = '0'"),
                           {{QStringLiteral("id"), Grid->Cells(ColId, row).toInt()}});
        }
    BrowseWebRegistrations();
}

void TfrmCamaruWeb::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptCamaruWeb.frf");
    job.cdsFile = WebCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = {{QStringLiteral("thakad"), Header->year()},
                     {QStringLiteral("kriteria"),
                      cmbFilter->currentIndex() == PerTanggal
                          ? QuotedStr(QStringLiteral("PENDAFTAR VIA INTERNET TANGGAL ") +
                                      edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy")))
                          : QuotedStr(QStringLiteral("DATA SELURUH PENDAFTAR VIA INTERNET"))}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    SnapshotPrint(frReport1, job);
}

TfrmMigrasiDataPendaftaran::TfrmMigrasiDataPendaftaran(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMigrasiDataPendaftaran"));
    setWindowTitle(QStringLiteral("Migrasi Data Pendaftaran Web"));
    auto *layout = new QVBoxLayout(this);
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    btnUpdateFoto = makeButton(this, "btnUpdateFoto", QStringLiteral("1. Update Foto Registrasi"));
    btnCopyData = makeButton(this, "btnCopyData", QStringLiteral("2. Copy Data Pendaftaran Web"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnUpdateFoto, btnCopyData, btnTutup})
        layout->addWidget(b);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(btnUpdateFoto, &QPushButton::clicked, this, [this] { UpdatePhotos(); });
    onSignal(btnCopyData, &QPushButton::clicked, this, [this] { CopyRegistrations(); });
    guarded([this] { Header->setYear(AdmissionYear()); });
}

void TfrmMigrasiDataPendaftaran::UpdatePhotos()
{
    // The server reads only bare file names inside its upload folder (fn_importfotoregistrasi).
    nativeValue(QStringLiteral("select fn_importfotoregistrasi()"));
    ShowMsg(QStringLiteral("Data Foto Sudah DiUpdate, Silahkan Browse Ulang"), 1);
}

void TfrmMigrasiDataPendaftaran::CopyRegistrations()
{
    nativeValue(QStringLiteral("select fn_konsolidasiregistrasiweb(:angkatan)"),
               {{QStringLiteral("angkatan"), Header->year()}});
    ShowMsg(QStringLiteral("Importing Data Selesai"), 1);
}
