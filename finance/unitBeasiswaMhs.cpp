/*
 * Lists the scholarships of one donor and edits one scholarship at a time. TfrmBeasiswaMhs reads
 * v_beasiswa for the donor chosen in its filter combo, and reloads when a donor is chosen or
 * Browse is pressed. It opens TfrmBeasiswaMhs1 with the combo's current index, so a new
 * scholarship starts under that donor. The dialog writes the code, name and donor id to
 * t_beasiswa, and a code is required.
 */
#include "finance/unitBeasiswaMhs.h"

#include "database/textroutines.h"
#include "finance/scholarships.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList BeasiswaHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("KODE BEASISWA"),
                                     QStringLiteral("NAMA BEASISWA "), QStringLiteral("DONOR")};

// Both donor combos are filled from this one query, so an item index means the same donor in the
// list window and in the dialog.
const QString DonorChoices =
    QStringLiteral("select f_donorbeasiswa_id, f_namadonor from t_donorbeasiswa order by f_namadonor");

} // namespace

TfrmBeasiswaMhs::TfrmBeasiswaMhs(QWidget *parent)
    : TListWindow(parent, "frmBeasiswaMhs", QStringLiteral("Input / Edit Beasiswa"), BeasiswaHeaders, QString(),
                  ScholarshipListHint, &Image1)
{
    btnKeluar = renameButton(btnTutup, "btnKeluar", QStringLiteral("&Keluar"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    buttonRow()->insertWidget(buttonRow()->indexOf(btnKeluar), btnBrowse);
    cmbDonor = new TColumnComboBox(this, QStringLiteral("cmbDonor"));
    filterRow()->addWidget(new QLabel(QStringLiteral("Donor"), this));
    filterRow()->addWidget(cmbDonor);
    filterRow()->addStretch();
    for (int col = 2; col <= 4; ++col)
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);

    // Filled before the signals are connected and before the first LoadList, which reads the
    // combo's choice.
    FillColumnComboWidths(cmbDonor, DonorChoices, 0, 500);
    onSignal(cmbDonor, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    LoadList();
}

void TfrmBeasiswaMhs::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_beasiswa_id");
    fill.fields = {{QStringLiteral("f_kodebeasiswa"), 2}, {QStringLiteral("f_namabeasiswa"), 3},
                   {QStringLiteral("f_namadonor"), 4}};
    // Within one donor, every row shares f_namadonor, so the rows come out in scholarship-code
    // order.
    fillList(QStringLiteral("select * from v_beasiswa where f_donorbeasiswa_id = :id order by f_namadonor, "
                            "f_kodebeasiswa"),
             {{QStringLiteral("id"), chosenId(cmbDonor)}}, fill);
}

void TfrmBeasiswaMhs::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmBeasiswaMhs1(key, cmbDonor->ItemIndex(), this));
}

void TfrmBeasiswaMhs::DeleteRecord(const QString &id)
{
    // The list reads v_beasiswa, but the row is removed from t_beasiswa by its integer id.
    execOdbc(QStringLiteral("delete from t_beasiswa where f_beasiswa_id = :kode"),
             {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmBeasiswaMhs1::TfrmBeasiswaMhs1(const RecordKey &key, int donorIndex, QWidget *parent)
    : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmBeasiswaMhs1"));
    setWindowTitle(QStringLiteral("Input / Edit Beasiswa"));
    btnBatal = renameButton(btnTutup(), "btnBatal", QStringLiteral("&Batal"));
    QFormLayout *f = form();
    edtKodeBeasiswa = addEdit(f, this, "edtKodeBeasiswa", QStringLiteral("Kode Beasiswa"), 10, true);
    edtNamaBeasiswa = addEdit(f, this, "edtNamaBeasiswa", QStringLiteral("Nama Beasiswa"), 100);
    edtNamaBeasiswa->setMinimumWidth(400);
    cmbDonor = new TColumnComboBox(this, QStringLiteral("cmbDonor"));
    f->addRow(QStringLiteral("Donor Beasiswa"), cmbDonor);
    requireText(this, edtKodeBeasiswa, QStringLiteral("Kode Beasiswa harus dimasukkan"));
    checkColumn(edtKodeBeasiswa, QStringLiteral("t_beasiswa"), QStringLiteral("f_kodebeasiswa"));
    checkColumn(edtNamaBeasiswa, QStringLiteral("t_beasiswa"), QStringLiteral("f_namabeasiswa"));

    // Filled from the same query as the list's combo before donorIndex is applied, so the index
    // points at the same donor.
    FillColumnComboWidths(cmbDonor, DonorChoices, 0, 500);
    cmbDonor->setItemIndex(donorIndex);
}

void TfrmBeasiswaMhs1::loadRecord()
{
    const Dataset row = readNativeRow(QStringLiteral("select * from t_beasiswa where f_beasiswa_id = :id"),
                                      {{QStringLiteral("id"), TextToInt(recordId())}});
    // With no row, the donor stays at the list's index and the edits stay empty.
    if (row.IsEmpty())
        return;
    showFields(row, {{edtKodeBeasiswa, "f_kodebeasiswa"}, {edtNamaBeasiswa, "f_namabeasiswa"}});
    setControlHint(edtKodeBeasiswa, recordId());
    // For an existing row, the stored donor replaces the one preset from the list.
    SelectColumnComboByKey(cmbDonor, row.FieldByName(QStringLiteral("f_donorbeasiswa_id")).asString());
}

StatementParams TfrmBeasiswaMhs1::params() const
{
    StatementParams p = {{QStringLiteral("kodebeasiswa"), edtKodeBeasiswa->text()},
                         {QStringLiteral("namabeasiswa"), edtNamaBeasiswa->text()},
                         {QStringLiteral("donorbeasiswa_id"), TextToInt(cmbDonor->chosenText(0))}};
    if (!isNew())
        p.append({QStringLiteral("id"), TextToInt(recordId())});
    return p;
}

bool TfrmBeasiswaMhs1::insertRecord()
{
    execNative(QStringLiteral("insert into t_beasiswa (  f_kodebeasiswa    , f_namabeasiswa , f_donorbeasiswa_id )  "
                              "values (  :kodebeasiswa , :namabeasiswa , :donorbeasiswa_id  ) "),
               params());
    // Success is reported whenever execNative returns; only the update is checked, through
    // updated().
    return true;
}

bool TfrmBeasiswaMhs1::updateRecord()
{
    return updated(execNative(QStringLiteral("update t_beasiswa set   f_kodebeasiswa=:kodebeasiswa,  "
                                             "f_namabeasiswa=:namabeasiswa,  f_donorbeasiswa_id=:donorbeasiswa_id "
                                             "where f_beasiswa_id = :id "),
                              params()));
}
