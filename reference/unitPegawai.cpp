/*
 * Lists staff either by department or by a name or NIP search, opens the staff dialog to edit a
 * record, and deletes staff by id. The search text decides which query LoadList runs. The
 * department combo is disabled while that text is not blank, so the operator can see which filter
 * applies. After a save, the list is shown again for the saved department and NIP.
 */
#include "reference/unitPegawai.h"

#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "reference/unitPegawai1.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList StaffHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("NIP"),
                                  QStringLiteral("N A M A "), QStringLiteral("JURUSAN "),
                                  QStringLiteral("STATUS AKTIF"), QStringLiteral("N I D N")};

} // namespace

TfrmPegawai::TfrmPegawai(QWidget *parent)
    : TListWindow(parent, "frmPegawai", QStringLiteral("Pegawai"), StaffHeaders, QString(), QString(), &Image1)
{
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    edtSearch = makeEdit(this, "edtSearch");
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    filterRow()->addWidget(new QLabel(QStringLiteral("Jurusan "), this));
    filterRow()->addWidget(cmbProgdi, 1);
    filterRow()->addWidget(new QLabel(QStringLiteral("Cari Nama / NIP "), this));
    filterRow()->addWidget(edtSearch, 1);
    filterRow()->addWidget(btnBrowse);
    Grid->setRowSelect(true);
    Grid->setBanding(false);
    for (int c = 2; c <= 4; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);

    // Departments come from DepartmentsOfStaffSql; column 0 of the chosen item is the department
    // id that LoadList binds.
    FillColumnCombo5(cmbProgdi, DepartmentsOfStaffSql);

    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    // Disables the department combo exactly when LoadList would ignore it.
    onSignal(edtSearch, &QLineEdit::textChanged, this,
             [this](const QString &t) { cmbProgdi->setEnabled(t.trimmed().isEmpty()); });
    onSignal(edtSearch, &QLineEdit::returnPressed, this, [this] { LoadList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
}

void TfrmPegawai::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_pegawai_id");
    fill.fields = {{QStringLiteral("f_nip"), 2}, {QStringLiteral("f_namapegawai"), 3},
                   {QStringLiteral("fn_namajurusan"), 4}, {QStringLiteral("f_statusaktivitas"), 5},
                   {QStringLiteral("f_nidn"), 6}};
    // Blank or spaces-only search text falls back to the department query.
    if (!edtSearch->text().trimmed().isEmpty()) {
        // The pattern is the upper-cased text inside wildcards, so "adi" gives "%ADI%". It is
        // matched against the upper-cased name and against the NIP as stored.
        const QString like = QLatin1Char('%') + edtSearch->text().toUpper() + QLatin1Char('%');
        fillList(QStringLiteral(
                     "select f_pegawai_id, f_nip, f_namapegawai, fn_namajurusan(f_jurusan_id), f_statusaktivitas,f_nidn "
                     "from t_pegawai where (upper(f_namapegawai) LIKE :nama  OR f_nip LIKE :nip) and f_pegawai_id <> 0  "
                     "order by f_namapegawai "),
                 {{QStringLiteral("nama"), like}, {QStringLiteral("nip"), like}}, fill);
    } else {
        // Staff id 0 is left out by both queries.
        fillList(QStringLiteral(
                     "select f_pegawai_id, f_nip, f_namapegawai, fn_namajurusan(f_jurusan_id), f_statusaktivitas, f_nidn "
                     "from t_pegawai where f_jurusan_id = :jurusan_id and f_pegawai_id <> 0 order by f_namapegawai"),
                 {{QStringLiteral("jurusan_id"), cmbProgdi->selectedText(0).toInt()}}, fill);
    }
}

void TfrmPegawai::ShowSaved(const QString &departmentId, const QString &nip)
{
    // Setting the NIP as search text also fires textChanged. With a non-empty NIP the combo is
    // disabled and LoadList searches by NIP instead of by department.
    cmbProgdi->selectByKey(departmentId);
    edtSearch->setText(nip);
    LoadList();
}

void TfrmPegawai::OpenRecord(const RecordKey &key)
{
    auto *dlg = new TfrmPegawai1(key, this);
    // The dialog's department and NIP are read when its save callback runs, so the list follows
    // what was saved.
    openRecordDialog(dlg, [this, dlg] { ShowSaved(dlg->cmbProgdi->selectedText(0), dlg->edtNIP->text()); });
}

void TfrmPegawai::DeleteRecord(const QString &id)
{
    // The id text is converted to an integer before it is bound.
    execNative(QStringLiteral("delete from t_pegawai where f_pegawai_id = :kode"), {{QStringLiteral("kode"), TextToInt(id)}});
}
