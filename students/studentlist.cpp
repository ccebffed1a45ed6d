/*
 * Base of the student register lists. The constructor only creates and wires the filter bar, the
 * NIM or name search box, the photo box and the grid. The derived window then calls buildLayout,
 * which places its own filters and buttons and puts headers into the empty grid.
 * LoadDaftarMahasiswa builds the query through studentListQuery from the window's hooks. It saves
 * the rows to a cds file, writes the photo files and fills the grid, and then lets the window
 * complete each row. Selecting a row shows that student's photo from its file, and a double-click
 * opens the biodata dialog in mode 1.
 */
#include "students/studentlist.h"

#include "database/formatting.h"
#include "selectors/filterbar.h"
#include "database/loginstate.h"
#include "database/photos.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Nothing here calls the pure virtual hooks such as headers(), because they cannot reach the
// derived window during construction. The grid gets its headers later, in buildLayout.
TStudentList::TStudentList(QWidget *parent, const char *instance, const QString &caption) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(instance));
    setWindowTitle(caption);
    filterBar = makeStudentFilterBar(this);
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbAngkatan = filterBar->cmbAngkatan;
    edtNIM = makeEdit(this, "edtNIM");
    fotoMhs = new TPhotoBox(this);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // The check column is the only column the user can edit.
    Grid->setColEditable(ColCheck, true);
    Grid->setColAlignment(ColNim, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(ColNama, Qt::AlignLeft | Qt::AlignVCenter);

    // A department or programme chosen empties the list; an intake chosen fills it.
    onSignal(filterBar, &TAcademicFilterBar::changed, this, [this] { SetupGridMahasiswa(); });
    // activated fires even when the same intake is chosen again, so choosing it reloads the list.
    onSignal(cmbAngkatan, &QComboBox::activated, this, [this] { LoadDaftarMahasiswa(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadDaftarMahasiswa(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Search mode: programme and intake do not filter a search, so they are switched off.
    connect(edtNIM, &QLineEdit::textChanged, this, [this] {
        // searching() is re-evaluated on every keystroke. Clearing the text, or leaving only
        // spaces, turns both selectors back on.
        cmbProgdi->setEnabled(!searching());
        cmbAngkatan->setEnabled(!searching());
    });
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Cells rows sit one above the model row, the same offset LoadDaftarMahasiswa uses
                // with completeRow(r + 1, ...). The first model row is therefore grid row 1.
                if (current.isValid())
                    ShowPhotoOfRow(current.row() + 1);
            });
    // Mode 1 opens the biodata of the student under the double-click. Mode 0 is left to a window's
    // "&Tambah".
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { openBiodata(1); });
}

void TStudentList::buildLayout(QVBoxLayout *layout, const std::function<void(QHBoxLayout *)> &filters,
                               const std::function<void(QHBoxLayout *)> &buttons)
{
    auto *top = new QHBoxLayout;
    auto *selectors = new QVBoxLayout;
    selectors->addWidget(filterBar);
    auto *row2 = new QHBoxLayout;
    filters(row2);
    row2->addWidget(new QLabel(QStringLiteral("NIM / NAMA "), this));
    row2->addWidget(edtNIM, 1);
    row2->addWidget(btnBrowse);
    selectors->addLayout(row2);
    top->addLayout(selectors, 1);
    fotoMhs->setFixedSize(90, 120);
    top->addWidget(fotoMhs);
    layout->addLayout(top);
    layout->addWidget(Grid, 1);
    auto *bottom = new QHBoxLayout;
    buttons(bottom);
    bottom->addStretch();
    bottom->addWidget(btnKeluar);
    layout->addLayout(bottom);

    // This is the first call that can reach the derived headers(), which is why buildLayout, not
    // the constructor, empties the grid.
    SetupGridMahasiswa();
}

bool TStudentList::searching() const
{
    // The text is trimmed here just as studentListQuery trims it. The selector switching and the
    // choice of query form therefore always agree on what counts as a search.
    return !edtNIM->text().trimmed().isEmpty();
}

void TStudentList::SetupGridMahasiswa()
{
    Grid->ResetGrid(headers());
}

void TStudentList::LoadDaftarMahasiswa()
{
    SetupGridMahasiswa();
    // Each department and programme selector gives column 0 of its chosen row. The search text is
    // passed untrimmed, because the query trims only to choose its form.
    const auto [sql, params] = studentListQuery(selectList(searching()), extraCondition(), extraParams(),
                                                {cmbJurusan->selectedText(0), cmbProgdi->selectedText(0),
                                                 cmbAngkatan->currentText(), edtNIM->text()});
    const Dataset rows = nativeRows(sql, params);
    // Each load overwrites daftarmahasiswa.cds under PathCds with the rows just read, before
    // anything is filled.
    rows.SaveToFile(PathCds + QStringLiteral("daftarmahasiswa.cds"));

    // Every listed student's photo file first: a folder that cannot take them stops the
    // fill before the list shows rows whose photos would be stale.
    if (withPhotos()) {
        const int nim = rows.fieldIndex(QStringLiteral("f_nim"));
        const int foto = rows.fieldIndex(QStringLiteral("f_foto"));
        for (int r = 0; r < rows.RecordCount(); ++r)
            writePhotoFile(rows.cell(r, nim).asString(), rows.cell(r, foto).asBytes());
    }

    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.checkColumn = ColCheck;
    // Query fields map to grid columns 3 to 12. Columns 5, 7 and 8 have no enum name here.
    fill.fields = {{QStringLiteral("f_nim"), 3},          {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("fn_namajurusan"), 5}, {QStringLiteral("fn_namaprogdi"), 6},
                   {QStringLiteral("f_angkatan"), 7},     {QStringLiteral("fn_statusaktif"), 8},
                   {QStringLiteral("fn_jalurmasuk"), 9},  {QStringLiteral("f_username"), 10},
                   {QStringLiteral("f_komputer"), 11},    {QStringLiteral("f_tanggalupdate"), 12}};
    // Column 13 is filled only when the window's select list returned the fee group field.
    if (rows.fieldIndex(QStringLiteral("fn_kelompokbiayakuliah")) >= 0)
        fill.fields << FieldColumn{QStringLiteral("fn_kelompokbiayakuliah"), 13};
    // Only a non-null value in ColUpdate (12) is formatted, for example as "05 MAR 24 14:30".
    // Every other column and a null time get an empty string.
    fill.format = [](int column, const Field &f) {
        return column == ColUpdate && !f.isNull() ? FormatDateTime(QStringLiteral("DD MMM YY hh:mm"), f.asDateTime())
                                                  : QString();
    };
    Grid->Fill(headers(), rows, fill);
    // The first record goes to grid row 1, the second to row 2, and so on, matching the offset
    // used for photos.
    for (int r = 0; r < rows.RecordCount(); ++r)
        completeRow(r + 1, rows, r);
    // Column sizing is skipped when the query returned no rows.
    if (rows.RecordCount() > 0)
        Grid->AutoSizeColumns(fill.margin);
}

void TStudentList::openBiodata(quint8 mode)
{
    // EditMode must be set before makeBiodata, because the dialog is made after it and reads it.
    EditMode = mode;
    guarded([this] {
        QDialog *dlg = makeBiodata();
        centreOnScreen(dlg);
        showModalAndFree(dlg);
    });
}

void TStudentList::ShowPhotoOfRow(int row)
{
    const QString nim = Grid->Cells(ColNim, row);
    // A row without a name, such as the blank row of an empty grid, leaves the current picture as
    // it is.
    if (Grid->Cells(ColNama, row).isEmpty())
        return;
    QByteArray bytes;
    // A picture is shown only when the window uses photos and the file reads as a picture. Any
    // other state clears the box.
    if (withPhotos() && readPhotoFile(nim, &bytes) == PhotoFileState::Picture)
        fotoMhs->setBytes(bytes);
    else
        fotoMhs->clearPicture();
}

std::pair<QString, StatementParams> studentListQuery(const QString &select, const QString &condition,
                                                     const StatementParams &conditionParams,
                                                     const StudentListChoice &choice)
{
    // The department is bound first, then the window's own parameters, then those of the search or
    // of the selectors.
    StatementParams params = {{QStringLiteral("jurusan_id"), choice.jurusanId}};
    params += conditionParams;
    // The window's condition follows the department test directly, so it has to start with its own
    // "and".
    QString sql = select + QStringLiteral(" from t_mahasiswa where f_jurusan_id = :jurusan_id ") + condition;
    if (!choice.search.trimmed().isEmpty()) {
        // A NIM begins with the text as typed; a name contains it in any case.
        sql += QStringLiteral(" and (f_nim LIKE :nim OR upper(f_nama) LIKE :nama)  order by f_angkatan, f_nim");
        // Example: typing "ab" binds nim to "ab%" and nama to "%AB%". Only the name side is
        // uppercased.
        params << std::pair{QStringLiteral("nim"), QVariant(choice.search + u'%')}
               << std::pair{QStringLiteral("nama"), QVariant(u'%' + choice.search.toUpper() + u'%')};
    } else {
        // Without search text, the programme and the intake both have to match exactly.
        sql += QStringLiteral(" and f_progdi_id = :progdi_id and f_angkatan = :angkatan order by f_angkatan, f_nim");
        params << std::pair{QStringLiteral("progdi_id"), QVariant(choice.progdiId)}
               << std::pair{QStringLiteral("angkatan"), QVariant(choice.angkatan)};
    }
    return {sql, params};
}

TAcademicFilterBar *makeStudentFilterBar(QWidget *parent)
{
    auto *bar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi |
                                           TAcademicFilterBar::Angkatan,
                                       parent);
    bar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    return bar;
}
