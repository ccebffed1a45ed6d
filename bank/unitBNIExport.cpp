/*
 * Runs BNI billing for one department, programme and period. The constructor adds the process,
 * delete and due-date controls to the TSpcBniWindow frame, fills the period header, empties the
 * list and reads the period's due date. Any header change reads the due date again. A department
 * or programme change also empties the list, and a programme change first refills the semester
 * choices. The list reads v_spc_export into columns 1 to 24. Processing and deleting send five
 * values through confirmAndRun: department, programme, year, semester and lecture period. The
 * due-date button uses only the last three.
 */
#include "bank/unitBNIExport.h"

#include "bank/spcselection.h"
#include "database/dataset.h"
#include "database/errors.h"
#include "database/guardedwrite.h"
#include "database/messages.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only the three period values go in, with no department or programme, because one due-date row
// serves the whole period.
QStringList bniExportPeriodNames()
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("perkuliahan")};
}

} // namespace

TfrmBNIExport::TfrmBNIExport(QWidget *parent)
    : TSpcBniWindow(parent, "frmBNIExport", QStringLiteral("Proses Tagihan SPC Mahasiswa"))
{
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Proses Tagihan"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus Tagihan"));
    // btnKeluar comes from TSpcBniWindow, and this loop places it after the two new buttons.
    for (QPushButton *b : {btnProses, btnHapus, btnKeluar})
        buttons_->addWidget(b);

    // The due-date group goes in the same row, after Keluar, and the stretch after it keeps the
    // whole row to the left.
    auto *due = new QGroupBox(QStringLiteral("BATAS PEMBAYARAN"), this);
    auto *dl = new QHBoxLayout(due);
    edtDueDate = new TDatePicker(due, QStringLiteral("edtDueDate"));
    cekNoLimit = new QCheckBox(QStringLiteral("No Limit"), due);
    cekNoLimit->setObjectName(QStringLiteral("cekNoLimit"));
    BitBtn1 = makeButton(due, "BitBtn1", QStringLiteral("&Update"));
    dl->addWidget(new QLabel(QStringLiteral("Due Date"), due));
    dl->addWidget(edtDueDate);
    dl->addWidget(cekNoLimit);
    dl->addWidget(BitBtn1);
    buttons_->addWidget(due);
    buttons_->addStretch();

    // Columns 3 to 5 (payee, name, address) align left, and columns 11 to 21 (total and component
    // amounts) align right.
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 11; c <= 21; ++c)
        Grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    // The header is filled before the first empty list and the first due-date read, and the
    // handlers below repeat those two steps on each change.
    header->fill();
    emptyList(listHeaders());
    cmbThakadClick();

    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] {
        emptyList(listHeaders());
        cmbThakadClick();
    });
    // The semester choices are refilled before the list is emptied and the due date is read again.
    onSignal(header, &TPeriodHeader::programmeChanged, this, [this] {
        header->refillSemester();
        emptyList(listHeaders());
        cmbThakadClick();
    });
    // A year, semester or lecture-period change only reads the due date again, and the list keeps
    // its rows until it is loaded again.
    onSignal(header, &TPeriodHeader::yearChanged, this, [this] { cmbThakadClick(); });
    onSignal(header->cmbSemester, &QComboBox::activated, this, [this] { cmbThakadClick(); });
    onSignal(header->cmbPerkuliahan, &QComboBox::activated, this, [this] { cmbThakadClick(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { btnHapusClick(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Column titles in grid order: NO, ID, four bill fields, five references, the total, the amount
// titles from spcAmountHeaders, then autodebit account, register number and due date.
QStringList TfrmBNIExport::listHeaders()
{
    QStringList h{QStringLiteral("NO"),        QStringLiteral("ID"),         QStringLiteral("BILLING NO"),
                  QStringLiteral("PAYEE_ID "), QStringLiteral("BILL_FIRST_NAME"), QStringLiteral("ADDRESS_1")};
    for (int k = 1; k <= 5; ++k)
        h << QStringLiteral("BILL_REF_") + QString::number(k);
    h << QStringLiteral("AMOUNT_TOTAL") << spcAmountHeaders();
    h << QStringLiteral("AUTODEBET ACC") << QStringLiteral("REGISTER NO") << QStringLiteral("DUE DATE");
    return h;
}

void TfrmBNIExport::LoadSpcBills()
{
    // Each view column is mapped to a fixed grid column. For example, f_bill_reff_3 lands in 3 + 5
    // = 8, f_amount_10 in 10 + 11 = 21, and f_duedate in 24.
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    const QStringList fields{QStringLiteral("f_billing_no"), QStringLiteral("f_payee_id"),
                             QStringLiteral("f_bill_first_name"), QStringLiteral("f_address_1")};
    for (int k = 0; k < fields.size(); ++k)
        fill.fields << FieldColumn{fields[k], k + 2};
    for (int k = 1; k <= 5; ++k)
        fill.fields << FieldColumn{QStringLiteral("f_bill_reff_") + QString::number(k), k + 5};
    fill.fields << FieldColumn{QStringLiteral("f_amount_total"), 11};
    for (int k = 1; k <= 10; ++k)
        fill.fields << FieldColumn{QStringLiteral("f_amount_") + QString::number(k), k + 11};
    fill.fields << FieldColumn{QStringLiteral("f_autodebet_acc_d"), 22} << FieldColumn{QStringLiteral("f_register"), 23}
                << FieldColumn{QStringLiteral("f_duedate"), 24};
    fill.margin = 20;
    // formatSpcAmounts sets the formatter for columns 11 to 21. That formatter is captured and
    // then wrapped, so column 24 shows the date as day/month/year and a null date shows as empty
    // text, while every other column still goes to the amount formatter.
    formatSpcAmounts(fill, 11, 21);
    const auto amounts = fill.format;
    fill.format = [amounts](int column, const Field &f) {
        if (column == 24)
            return f.isNull() ? QStringLiteral("") : f.asDate().toString(QStringLiteral("dd/MM/yyyy"));
        return amounts(column, f);
    };
    // Rows match the department, the programme and all three period values, and are sorted by
    // intake year and then by payee id.
    loadList(listHeaders(),
             QStringLiteral("select * from v_spc_export   where  f_jurusan_id = :jurusan_id  and f_progdi_id = "
                            ":progdi_id and (f_thakad, f_semester, f_perkuliahan) = (:thakad, :semester, "
                            ":perkuliahan) order by f_angkatan, f_payee_id "),
             {QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"), QStringLiteral("thakad"),
              QStringLiteral("semester"), QStringLiteral("perkuliahan")},
             fill);
}

// After confirmation, fn_spc_tagihan prepares the bills of the chosen department, programme and
// period, with semester and lecture period passed through cint2.
void TfrmBNIExport::btnProsesClick()
{
    confirmAndRun(QStringLiteral(" - PROSES INI AKAN MEMASUKKAN TAGIHAN MAHASISWA PADA PERIODE TERPILIH ?"),
                  QStringLiteral("select fn_spc_tagihan(:jurusan_id , :progdi_id, :thakad, cint2(:semester), "
                                 "cint2(:perkuliahan))"),
                  params({QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"), QStringLiteral("thakad"),
                          QStringLiteral("semester"), QStringLiteral("perkuliahan")}));
}

// Deletes the bills the list shows (those with something open) and no bank's result line
// names: a paid bill, or one a recorded payment names, stays, so a payment the bank took
// keeps the bill it was made for. Says how many went and how many a payment kept. A
// payment recorded at another workstation while the delete ran keeps its bill too: the
// delete is then undone whole, and the operator reads it as a bill changed there.
void TfrmBNIExport::btnHapusClick()
{
    // counts stays empty when confirmAndRun returns nothing. In that case the method returns at
    // the check below and shows no message.
    std::optional<Dataset> counts;
    try {
        counts = confirmAndRun(
            QStringLiteral(" - SEMUA TAGIHAN MAHASISWA YANG TAMPIL  PADA PERIODE TERPILIH AKAN DI HAPUS ?"),
            QStringLiteral("select f_dihapus, f_disimpan from fn_spc_hapustagihan(:jurusan_id, :progdi_id, :thakad, "
                           "cint2(:semester), cint2(:perkuliahan))"),
            params({QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"), QStringLiteral("thakad"),
                    QStringLiteral("semester"), QStringLiteral("perkuliahan")}));
    } catch (const DatabaseError &e) {
        // Only SQLSTATE 23503, a foreign-key violation, becomes the changed-meanwhile case, and
        // every other database error is rethrown unchanged.
        if (e.sqlState() != u"23503")
            throw;
        // The list is reloaded before the throw, so the operator sees the bills as they now stand.
        LoadSpcBills();
        throw ChangedMeanwhile(QStringLiteral("Tagihan yang tampil"));
    }
    if (!counts)
        return;
    // The first cell holds the deleted count and the second the kept count. For example, 12 and 3
    // read "12 TAGIHAN DIHAPUS, 3 TAGIHAN TIDAK DIHAPUS ...".
    ShowMsg(QStringLiteral("%1 TAGIHAN DIHAPUS, %2 TAGIHAN TIDAK DIHAPUS KARENA SUDAH ADA PEMBAYARAN BANK")
                .arg(counts->cell(0, 0).asString(), counts->cell(0, 1).asString()),
            1);
}

void TfrmBNIExport::BitBtn1Click()
{
    // With "No Limit" ticked, the period's row is deleted and the method returns without reading
    // the picker.
    if (cekNoLimit->isChecked()) {
        execNative(QStringLiteral("delete from t_bataspembayaranregistrasi where (f_thakad, f_semester, "
                                  "f_perkuliahan) = (:thakad, :semester, :perkuliahan)"),
                   params(bniExportPeriodNames()));
        ShowMsg(QStringLiteral("Tanggal batas pembayaran telah dihapus"), 1);
        return;
    }
    StatementParams p = params(bniExportPeriodNames());
    // The picked date is sent as text, day first, in the form dd/MM/yyyy.
    p.append({QStringLiteral("tanggal"), edtDueDate->date().toString(QStringLiteral("dd/MM/yyyy"))});
    execNative(QStringLiteral("select fn_prosesbataspembayaran(:thakad, cint2(:semester), cint2(:perkuliahan), "
                              ":tanggal) "),
               p);
    ShowMsg(QStringLiteral("Tanggal batas pembayaran telah diUpdate"), 1);
}

void TfrmBNIExport::cmbThakadClick()
{
    // The picker is set to today first. A period with no row, or with a null f_duedate, therefore
    // shows today, and only a stored date replaces it.
    edtDueDate->setDate(Now().date());
    const Dataset row = nativeRows(QStringLiteral("select f_duedate from t_bataspembayaranregistrasi where "
                                                  "(f_thakad, f_semester, f_perkuliahan) = (:thakad, "
                                                  "cint2(:semester), cint2(:perkuliahan)) "),
                                   params(bniExportPeriodNames()));
    if (row.RecordCount() > 0 && !row.cell(0, 0).isNull())
        edtDueDate->setDate(row.cell(0, 0).asDate());
}
