/*
 * Shared base of the mark-entry windows. It builds the class combo, the Browse and Keluar line and
 * the editable mark grid. It loads the class list either from a staff selector chain or for the
 * logged-in lecturer, fills the grid from v_krsmhs, saves edited rows to t_krs and prints the
 * grade list. Saving happens inside the grid's validate callback: acceptTyped checks the text, the
 * update writes the marks with the login stamp, and the row is reread so that totals and stamps
 * show what the database holds. The class combo carries hidden columns: the class id in column 0,
 * and in the lecturer list the programme id in column 7.
 */
#include "grades/markentry.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/markentrygrid.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

// Counts the grade letters by the first character of the "nilai" field, uppercase A to E only. It
// returns nA..nE as counts and pA..pE as percentages of all records, both quoted for report
// variables. For example, 10 A out of 40 rows gives pA "25", and 7 out of 30 gives 23.33, shown as
// "23.3" with three significant digits.
QList<std::pair<QString, QString>> gradeLetterCounts(const Dataset &rows)
{
    int counts[5] = {0, 0, 0, 0, 0};
    const int letter = rows.fieldIndex(QStringLiteral("nilai"));
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const QString l = Field(&rows, letter, r).asString();
        if (!l.isEmpty() && l.at(0) >= u'A' && l.at(0) <= u'E')
            ++counts[l.at(0).unicode() - 'A'];
    }
    const int total = rows.RecordCount();
    // With no A to E letter at all, every share is 0, which also keeps an empty dataset from
    // dividing by a total of zero.
    const bool none = counts[0] + counts[1] + counts[2] + counts[3] + counts[4] < 1;
    QList<std::pair<QString, QString>> out;
    for (int i = 0; i < 5; ++i) {
        const QChar l(u'A' + i);
        const double share = none ? 0.0 : 100.0 * counts[i] / total;
        out.append({QStringLiteral("n") + l, QuotedStr(QString::number(counts[i]))});
        out.append({QStringLiteral("p") + l, QuotedStr(QString::number(share, 'g', 3))});
    }
    return out;
}

QString changeStamp(const Field &field)
{
    // A null field gives empty text instead of a formatted date.
    return field.isNull() ? QString() : FormatDateTime(QStringLiteral("DD MMM YYYY hh:mm"), field.asDateTime());
}

TMarkEntryWindow::TMarkEntryWindow(const char *instance, const QString &caption, QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    top_ = new QVBoxLayout;
    layout->addLayout(top_);
    line_ = new QHBoxLayout;
    line_->addWidget(new QLabel(QStringLiteral("MATAKULIAH"), this));
    cmbMatakuliah = new TColumnComboBox(this, QStringLiteral("cmbMatakuliah"));
    cmbMatakuliah->setMinimumWidth(250);
    line_->addWidget(cmbMatakuliah);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    line_->addWidget(btnBrowse);
    line_->addWidget(btnKeluar);
    line_->addStretch();
    layout->addLayout(line_);

    Grid = new TMarkEntryGrid(this);
    Grid->setColAlignment(ColNama, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    // A row counts as saved only after Enter runs the validate callback, which marks it saved.
    Panel2 = new QLabel(QStringLiteral("PASTIKAN ANDA MENEKAN ENTER DAN WARNA BARIS MENJADI HIJAU SETELAH ANDA  "
                                       "MERUBAH NILAI MAHASISWA"),
                        this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlignment(Qt::AlignCenter);
    layout->addWidget(Panel2);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

QString TMarkEntryWindow::jadwalId() const
{
    // The class id is column 0 of the selected combo row, kept at width 0 by both loaders; with no
    // selection it is whatever selectedText gives for no row.
    return cmbMatakuliah->selectedText(0);
}

void TMarkEntryWindow::addKolomCheck()
{
    cekKolom = new QCheckBox(QStringLiteral("Entri Per Kolom Nilai"), this);
    cekKolom->setObjectName(QStringLiteral("cekKolom"));
    cekKolom->setChecked(true);
    // Inserted before the stretch; toggling it switches the grid between entry by column and entry
    // by row.
    line_->insertWidget(line_->count() - 1, cekKolom);
    connect(cekKolom, &QCheckBox::toggled, this, [this](bool on) { Grid->setEnterByColumn(on); });
}

TClassChain *TMarkEntryWindow::addStaffChain()
{
    using P = TClassChain;
    auto *chain = new TClassChain(P::Jurusan | P::Progdi | P::Thakad | P::Semester | P::Perkuliahan, this);
    chain->setCaption(P::Semester, QStringLiteral("Semester"));
    top_->addWidget(chain);
    return chain;
}

namespace {

void fillJadwalRows(TColumnComboBox *cmb, const QList<ComboColumn> &columns, const Dataset &rs,
                    const std::function<QStringList(const Dataset &)> &texts)
{
    // The columns and rows are rebuilt on each load, and the first row is selected, or none (-1)
    // when the query returned nothing.
    cmb->clearColumns();
    for (const ComboColumn &c : columns)
        cmb->addColumn(c.width, c.alignment);
    cmb->setDropDownWidth(250);
    // A copy, because walking the cursor needs a non-const dataset.
    Dataset ds = rs;
    for (ds.First(); !ds.Eof(); ds.Next())
        cmb->addRow(texts(ds));
    cmb->setItemIndex(cmb->ItemCount() > 0 ? 0 : -1);
}

QString text(const Dataset &ds, const char *field)
{
    return ds.FieldByName(QString::fromLatin1(field)).asString();
}

} // namespace

void TMarkEntryWindow::loadStaffJadwal(const TClassChain &chain)
{
    const QString sql = QStringLiteral(
        "select f_jadwal_id, f_kodemk, f_namamk , f_sks,f_paket, f_kelas , f_kurikulum "
        ",fn_jadwalpertemuan_dosen_pertama(f_jadwal_id) as dosen from v_jadwal where  (f_thakad, f_semester, "
        "f_perkuliahan, f_progdi_id) = (:thakad, :semester, :perkuliahan, :progdi_id) order by f_paket,f_kelas, "
        "f_namamk ");
    const Qt::Alignment l = Qt::AlignLeft, c = Qt::AlignHCenter;
    // The staff list joins paket and kelas into column 4, and the zero-width first column holds
    // the class id.
    fillJadwalRows(cmbMatakuliah, {{0, l}, {70, l}, {180, l}, {30, c}, {30, c}, {30, c}, {100, l}},
                   nativeRows(sql, chain.params(sql)), [](const Dataset &ds) {
                       return QStringList{text(ds, "f_jadwal_id"), text(ds, "f_kodemk"), text(ds, "f_namamk"),
                                          text(ds, "f_sks"), text(ds, "f_paket") + text(ds, "f_kelas"),
                                          text(ds, "f_kurikulum"), text(ds, "dosen")};
                   });
}

void TMarkEntryWindow::loadLecturerJadwal(const QString &thakad, int semester, int perkuliahan)
{
    const QString sql = QStringLiteral(
        "select a.f_jadwal_id, a.f_kodemk, a.f_namamk , a.f_sks, a.f_kelas , a.f_kurikulum      , "
        "fn_namaprogdi(a.f_progdi_id), f_progdi_id  from v_jadwal a join t_jadwaldosen b on  a.f_jadwal_id = "
        "b.f_jadwal_id  where      (a.f_thakad, a.f_semester, a.f_perkuliahan) = (:thakad,:semester,:perkuliahan)  "
        "and b.f_pegawai_id = :pegawai_id  order by a.f_progdi_id, a.f_kurikulum, a.f_namamk ,a.f_kelas ");
    // An empty login id binds NULL, which the equality join never matches, so the list comes back
    // empty.
    const QString me = LoginUserId.str();
    const Qt::Alignment l = Qt::AlignLeft, c = Qt::AlignHCenter;
    // The eighth, zero-width column holds the programme id that printGradeList reads from column
    // 7.
    fillJadwalRows(cmbMatakuliah, {{0, l}, {70, l}, {180, l}, {30, c}, {30, c}, {30, c}, {100, l}, {0, l}},
                   nativeRows(sql, {{QStringLiteral("thakad"), thakad},
                                    {QStringLiteral("semester"), semester},
                                    {QStringLiteral("perkuliahan"), perkuliahan},
                                    {QStringLiteral("pegawai_id"), me.isEmpty() ? QVariant() : QVariant(me.toInt())}}),
                   [](const Dataset &ds) {
                       return QStringList{text(ds, "f_jadwal_id"), text(ds, "f_kodemk"),   text(ds, "f_namamk"),
                                          text(ds, "f_sks"),       text(ds, "f_kelas"),    text(ds, "f_kurikulum"),
                                          text(ds, "fn_namaprogdi"), text(ds, "f_progdi_id")};
                   });
}

void TMarkEntryWindow::loadGrid(const QStringList &headers, const QString &sql, const QList<FieldColumn> &fields,
                                int dateCol, int flagCol)
{
    GridFill fill;
    // Rows are keyed by f_krs_id, which saveMarkRow later reads from the ID column. The format
    // callback formats only the date column and returns empty text for every other column.
    fill.idField = QStringLiteral("f_krs_id");
    fill.fields = fields;
    fill.flagColumn = flagCol;
    fill.format = [dateCol](int column, const Field &f) { return column == dateCol ? changeStamp(f) : QString(); };
    // An empty class id becomes 0 through toInt, so the query returns no rows.
    Grid->Fill(headers, nativeRows(sql, {{QStringLiteral("jadwal_id"), jadwalId().toInt()}}), fill);
    Grid->setColWidth(flagCol, 0);
}

void TMarkEntryWindow::useMarksEntry(QHBoxLayout *row, const std::function<QWidget *()> &weightsDialog)
{
    // Adds the weights button and the meetings label to the given row, the per-column check, and
    // digit editors on columns 4 to 6 (TUGAS, UTS, UAS). Column 12 becomes the saved flag. Each
    // accepted edit saves the whole row.
    Button1 = makeButton(this, "Button1", QStringLiteral("&Ubah Bobot Nilai"));
    Button1->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    edtTotalpertemuan = new QLabel(this);
    edtTotalpertemuan->setObjectName(QStringLiteral("edtTotalpertemuan"));
    row->addWidget(Button1);
    row->addWidget(edtTotalpertemuan);
    row->addStretch();
    addKolomCheck();
    for (int c : {4, 5, 6})
        Grid->setDigitsEditor(c);
    Grid->setEnterMove(true, 4, 6);
    Grid->setSavedFlagColumn(12);
    Grid->setValidate([this](int, int r, const QString &, const QString &text) {
        if (!acceptTyped(text, 100))
            return false;
        saveMarkRow(r);
        return true;
    });
    onSignal(Button1, &QPushButton::clicked, this, [this, weightsDialog] {
        // The weights dialog is built and shown only when a class is chosen.
        if (!jadwalId().isEmpty())
            showModalAndFree(weightsDialog());
    });
}

void TMarkEntryWindow::bindStaffSelectors(TClassChain *chain, const std::function<void()> &reset,
                                          const std::function<void()> &loadJadwal,
                                          const std::function<void()> &loadGrid)
{
    // A chain change resets, reloads the class list, then the grid; choosing a class resets and
    // reloads the grid; Browse reloads the grid without a reset.
    onSignal(chain, &TClassChain::changed, this, [reset, loadJadwal, loadGrid](TClassChain::Part) {
        reset();
        loadJadwal();
        loadGrid();
    });
    onSignal(cmbMatakuliah, &TColumnComboBox::chosen, this, [reset, loadGrid] {
        reset();
        loadGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [loadGrid] { loadGrid(); });
}

QStringList TMarkEntryWindow::marksHeaders()
{
    return {QStringLiteral("NO"),       QStringLiteral("ID"),       QStringLiteral("NIM"),
            QStringLiteral("NAMA"),     QStringLiteral("TUGAS "),   QStringLiteral("UTS"),
            QStringLiteral("UAS"),      QStringLiteral("TOTAL"),    QStringLiteral("HURUF MUTU"),
            QStringLiteral("USERNAME"), QStringLiteral("KOMPUTER"), QStringLiteral("TANGGAL"),
            QStringLiteral("FLAG")};
}

void TMarkEntryWindow::loadMarks(const QString &orderBy)
{
    QList<FieldColumn> fields;
    // The fields fill columns 2 to 11 in order, matching marksHeaders. FLAG (12) is not filled
    // from a field.
    int col = 2;
    for (const char *f : {"f_nim", "f_nama", "f_tugas", "f_uts", "f_uas", "f_nilaiakhir", "f_nilaihuruf", "f_username",
                          "f_komputer", "f_tanggalupdate"})
        fields.append({QString::fromLatin1(f), col++});
    // orderBy is appended after "f_angkatan desc, ", so it must be a non-empty order expression or
    // the statement ends in a comma.
    loadGrid(marksHeaders(),
             QStringLiteral("select  f_krs_id,  f_nim, f_nama,  f_tugas, f_uts, f_uas, f_nilaiakhir, f_nilaihuruf, "
                            "f_username, f_komputer, f_tanggalupdate  from v_krsmhs where f_jadwal_id = :jadwal_id "
                            "order by f_angkatan desc, ")
                 + orderBy,
             fields, 11, 12);
}

TMarkEntryWindow::Weights TMarkEntryWindow::loadWeightsHeader(QLabel *meetings)
{
    Weights w;
    // Without a class, or without its t_jadwal row, the weights stay at their defaults and the
    // header and label are left as they are.
    if (jadwalId().isEmpty())
        return w;
    const Dataset rs = readNativeRow(QStringLiteral(" select cnull(f_tatapmukarealisasi) as tatapmuka,   f_bobotuts ,  "
                                                    " f_bobotuas ,   f_bobottugas   from t_jadwal where f_jadwal_id = "
                                                    ":jadwal_id"),
                                     {{QStringLiteral("jadwal_id"), jadwalId().toInt()}});
    if (rs.IsEmpty())
        return w;
    auto f = [&rs](const char *name) { return rs.FieldByName(QString::fromLatin1(name)); };
    w = {int(f("f_bobottugas").asInteger()), int(f("f_bobotuts").asInteger()), int(f("f_bobotuas").asInteger())};
    meetings->setText(QStringLiteral("Total Tatap Muka : ") + f("tatapmuka").asString() + QStringLiteral(" kali"));
    // The header row shows each weight under its name; for example a task weight of 30 shows
    // "TUGAS" over "30 %".
    Grid->setCell(4, 0, QStringLiteral("TUGAS\n%1 %").arg(w.tugas));
    Grid->setCell(5, 0, QStringLiteral("UTS\n%1 %").arg(w.uts));
    Grid->setCell(6, 0, QStringLiteral("UAS\n%1 %").arg(w.uas));
    Grid->FitHeaderRow();
    return w;
}

void TMarkEntryWindow::writeRecord(int row, const Dataset &rs, int firstCol)
{
    // Each selected field goes to the next column from firstCol, so the select list's order fixes
    // the columns. DateTime fields go through changeStamp.
    for (int f = 0; f < rs.fieldCount(); ++f) {
        const Field field = rs.FieldByName(rs.fields()[f].name);
        const bool stamp = field.type() == FieldType::DateTime;
        Grid->setCell(firstCol + f, row, stamp ? changeStamp(field) : field.asString());
    }
}

bool TMarkEntryWindow::acceptTyped(const QString &text, int limit) const
{
    // Blank text is refused without a message. Text is also refused while grid row 1 has no id,
    // that is, when no class rows are loaded.
    if (text.trimmed().isEmpty() || Grid->Cells(ColId, 1).isEmpty())
        return false;
    // A sign or a fraction is refused, never stored as another mark; digits however many
    // above the limit are refused as above it.
    const QString why = countRefusal(QStringLiteral("Nilai"), text,
                                     {.maxDigits = std::numeric_limits<int>::max(), .most = limit});
    if (!why.isEmpty()) {
        // The refusal reason is shown and the typed value is not saved.
        ShowMsg(why, 0);
        return false;
    }
    return true;
}

void TMarkEntryWindow::saveMarkRow(int row)
{
    // Blank mark cells become "0", both on screen and in the update.
    for (int c : {4, 5, 6})
        if (Grid->Cells(c, row).trimmed().isEmpty())
            Grid->setCell(c, row, QStringLiteral("0"));
    execNative(QStringLiteral("update t_krs set f_tugas = :tugas ,  f_uts = :uts, f_uas = :uas,  f_username = "
                              ":username, f_komputer = :komputer , f_tanggalupdate = now()  where f_krs_id = :krs_id"),
               {{QStringLiteral("tugas"), Grid->Cells(4, row).trimmed()},
                {QStringLiteral("uts"), Grid->Cells(5, row).trimmed()},
                {QStringLiteral("uas"), Grid->Cells(6, row).trimmed()},
                {QStringLiteral("username"), LoginUserName.str()},
                {QStringLiteral("komputer"), LoginComputer.str()},
                {QStringLiteral("krs_id"), Grid->Cells(ColId, row).toInt()}});
    // Marked saved before the reread, so a missing reread row still leaves the row shown as saved.
    Grid->MarkRowSaved(row);
    const Dataset rs = readNativeRow(
        QStringLiteral("select  f_tugas, f_uts, f_uas,f_nilaiakhir, f_nilaihuruf, f_username, f_komputer, "
                       "f_tanggalupdate  from t_krs where f_krs_id = :krs_id "),
        {{QStringLiteral("krs_id"), Grid->Cells(ColId, row).toInt()}});
    // Columns 4 to 11 are rewritten from the database, including the total and the letter it
    // holds.
    if (!rs.IsEmpty())
        writeRecord(row, rs, 4);
}

bool TMarkEntryWindow::printGradeList(bool uas, const QString &semesterText, const QString &thakad,
                                      const QList<std::pair<QString, QString>> &weights,
                                      SnapshotPrintJob::Output output, const QString &exportPath)
{
    // Without a chosen class nothing is printed and false comes back with no message.
    if (jadwalId().isEmpty())
        return false;
    SnapshotPrintJob job;
    job.cdsFile = QStringLiteral("nilai.cds");
    job.reportFile = uas ? QStringLiteral("rptDaftarNilaiUAS.frf") : QStringLiteral("rptDaftarNilaiUTS.frf");
    // "nilai" keeps the raw letter for the counts. f_nilaihuruf shows '#' in its place where
    // fn_sisatagihanmhssebelum returns a negative value.
    const Dataset rs = nativeRows(
            QStringLiteral("select f_nim, f_nama, f_tugas, f_uts, f_uas, f_nilaiakhir,f_nilaihuruf as nilai,  case when "
                           "fn_sisatagihanmhssebelum(f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan) >= 0 then "
                           "f_nilaihuruf  else '#' end as f_nilaihuruf  from v_krsmhs where f_jadwal_id = :jadwal_id "
                           "order by f_angkatan desc, f_nim "),
            {{QStringLiteral("jadwal_id"), jadwalId().toInt()}});
    rs.SaveToFile(PathCds + job.cdsFile);
    const int peserta = rs.RecordCount();
    // CdsFile and ReportFile mirror the job's file names.
    CdsFile = job.cdsFile;
    ReportFile = job.reportFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    const Dataset progdi = readNativeRow(
        QStringLiteral("select f_kodejurusan, f_namajurusan, f_namaprogdi, fn_waktukuliah(f_waktukuliah_id) from "
                       "v_progdi where f_progdi_id = :id"),
        {{QStringLiteral("id"), cmbMatakuliah->selectedText(7).toInt()}});
    if (!progdi.IsEmpty())
        job.variables = {{QStringLiteral("jurusan"), QuotedStr(text(progdi, "f_namajurusan").toUpper())},
                         {QStringLiteral("progdi"), QuotedStr(text(progdi, "f_namaprogdi").toUpper())},
                         {QStringLiteral("program"), QuotedStr(text(progdi, "fn_waktukuliah").toUpper())}};
    // The thakad variable is the uppercased semester text, two spaces, then the year text. The
    // class and course names come from combo columns 4 and 2.
    job.variables += {{QStringLiteral("semester"), QuotedStr(semesterText.toUpper())},
                      {QStringLiteral("thakad"), QuotedStr(semesterText.toUpper() + QStringLiteral("  ") + thakad)},
                      {QStringLiteral("kelas"), QuotedStr(cmbMatakuliah->selectedText(4).toUpper())},
                      {QStringLiteral("matakuliah"), QuotedStr(cmbMatakuliah->selectedText(2).toUpper())},
                      {QStringLiteral("dosen"), QuotedStr(LoginFullName.str())},
                      {QStringLiteral("peserta"), QuotedStr(QString::number(peserta))}};
    // The caller's weights come before the letter counts in the variable list.
    job.variables += weights;
    job.variables += gradeLetterCounts(rs);
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    return SnapshotPrint(frReport1, job);
}
