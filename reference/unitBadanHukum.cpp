/*
 * Edits the single row of the legal-body table. The constructor builds labelled edits with length
 * limits, three read-only date fields fed by pickers, and the save and cancel buttons, then loads
 * the row. Save binds every field once and updates the row, inserting it when the update touched
 * nothing, then closes the dialog as accepted. Date fields hold text: LoadRecord shows a blank for
 * the placeholder date, and Save turns a blank back into it. clearedByDoubleClick_ maps each
 * watched edit or picker to the field that a double-click on it clears, for eventFilter.
 */
#include "reference/unitBadanHukum.h"

#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "reference/lookupfields.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both the field text written by the pickers and its parse in storedDate use this format, for
// example 05/03/2001 for 5 March 2001.
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// The date a field holds; an empty field stands for the placeholder date.
QVariant storedDate(const QLineEdit *edit)
{
    // A blank is replaced by the placeholder date's text first, then parsed in DateFormat and
    // converted for the database.
    return sqlDate(QDate::fromString(DateTextOrZero(edit->text()), DateFormat));
}

} // namespace

TfrmBadanHukum::TfrmBadanHukum(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginWorkingWindow(this, "frmBadanHukum", QStringLiteral("Badan Hukum PT"));
    auto *f = new QFormLayout;
    layout->addLayout(f);

    // The last argument caps the typed length; for example, the code takes at most 7 characters.
    edtKode = addEdit(f, this, "edtKode", QStringLiteral("Kode Badan Hukum "), 7);
    edtNamaPT = addEdit(f, this, "edtNamaPT", QStringLiteral("Nama PT "), 50);
    edtAlamatPT_1 = addEdit(f, this, "edtAlamatPT_1", QStringLiteral("Alamat PT "), 30);
    // Has no label, so the second address line sits under the first.
    edtAlamatPT_2 = addEdit(f, this, "edtAlamatPT_2", QString(), 30);
    edtKota = addEdit(f, this, "edtKota", QStringLiteral("Kota "), 20);
    edtKodepos = addEdit(f, this, "edtKodepos", QStringLiteral("Kodepos "), 5);
    edtNotelepon = addEdit(f, this, "edtNotelepon", QStringLiteral("No Telepon "), 20);
    edtNoFax = addEdit(f, this, "edtNoFax", QStringLiteral("No Fax "), 20);

    // A date field (read-only text) with its picker; choosing a date writes it as text.
    auto dateRow = [&](const char *editName, const char *pickerName, const QString &label, QDateEdit **picker) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        // Read-only, so only a picker or a double-click changes the date text.
        edit->setReadOnly(true);
        auto *p = new TDatePicker(this, QString::fromLatin1(pickerName), DateFormat);
        // The picker starts at today, and a stored date replaces it in LoadRecord.
        p->setDate(QDate::currentDate());
        // Any date the operator picks is taken, the one the picker already shows included:
        // a click in the calendar counts even when it does not change the date.
        auto take = [edit](const QDate &d) { edit->setText(d.toString(DateFormat)); };
        // With the edit as context, each connection ends when the edit is destroyed.
        connect(p, &QDateEdit::userDateChanged, edit, take);
        connect(p->calendarWidget(), &QCalendarWidget::clicked, edit, take);
        connect(p->calendarWidget(), &QCalendarWidget::activated, edit, take);
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(p);
        f->addRow(label, row);
        edit->installEventFilter(this);
        // An edit maps to itself, so a double-click on the edit clears it.
        clearedByDoubleClick_.insert(edit, edit);
        *picker = p;
        return edit;
    };
    // Rows appear in the order built here, so the date rows sit between the ordinary edits.
    edtTglAkta = dateRow("edtTglAkta", "timeAkta", QStringLiteral("Tgl Akta Pendirian "), &timeAkta);
    edtNoAkta = addEdit(f, this, "edtNoAkta", QStringLiteral("No Akta "), 30);
    edtTglSah = dateRow("edtTglSah", "timePengesahan", QStringLiteral("Tgl Pengesahan "), &timePengesahan);
    edtNoSah = addEdit(f, this, "edtNoSah", QStringLiteral("No Pengesahan "), 30);
    edtEmail = addEdit(f, this, "edtEmail", QStringLiteral("Email "), 40);
    edtHomepage = addEdit(f, this, "edtHomepage", QStringLiteral("Homepage "), 40);
    edtTglAwal = dateRow("edtTglAwal", "timeTglAwalBerdiri", QStringLiteral("Tgl Awal Berdiri "), &timeTglAwalBerdiri);
    // The approval and founding-date pickers clear their field on a double-click too.
    for (auto [picker, edit] : {std::pair{timePengesahan, edtTglSah}, std::pair{timeTglAwalBerdiri, edtTglAwal}}) {
        picker->installEventFilter(this);
        clearedByDoubleClick_.insert(picker, edit);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    // Enter in an edit presses Simpan.
    btnSimpan->setDefault(true);
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    layout->addLayout(buttons);
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    // Batal closes the dialog without writing anything.
    onSignal(btnBatal, &QPushButton::clicked, this, [this] { reject(); });

    // A failed load goes to the error box, and the form still opens.
    guarded([this] { LoadRecord(); });
}

bool TfrmBadanHukum::eventFilter(QObject *watched, QEvent *event)
{
    // value() gives null for an object not in the map, so other double-clicks pass untouched. The
    // event is not consumed, so the picker still gets its own double-click.
    if (event->type() == QEvent::MouseButtonDblClick)
        if (QLineEdit *edit = clearedByDoubleClick_.value(watched))
            edit->clear();
    return QDialog::eventFilter(watched, event);
}

void TfrmBadanHukum::LoadRecord()
{
    // Only the first row is read. An empty table leaves every field blank and the pickers at
    // today.
    const Dataset rs = readNativeRow(QStringLiteral("select * from t_badanhukum limit 1"));
    if (rs.IsEmpty())
        return;
    auto text = [&rs](const char *field) { return rs.FieldByName(QString::fromLatin1(field)).asString(); };
    // A stored date shows in its field and stands in its picker; the placeholder date of
    // an empty one shows nothing and leaves the picker where it was.
    auto date = [&rs](const char *field, QLineEdit *edit, QDateEdit *picker) {
        const QDate d = rs.FieldByName(QString::fromLatin1(field)).asDate();
        edit->setText(DateToTextOrBlank(d));
        // A blank text stands for the placeholder date, so the picker is not moved to it.
        if (!edit->text().isEmpty())
            picker->setDate(d);
    };
    edtKode->setText(text("f_kodebadanhukum"));
    edtNamaPT->setText(text("f_namapt"));
    edtAlamatPT_1->setText(text("f_alamatpt_1"));
    edtAlamatPT_2->setText(text("f_alamatpt_2"));
    edtKota->setText(text("f_kota"));
    edtKodepos->setText(text("f_kodepos"));
    edtNotelepon->setText(text("f_notelepon"));
    edtNoFax->setText(text("f_nofax"));
    date("f_tglaktask", edtTglAkta, timeAkta);
    edtNoAkta->setText(text("f_noaktask"));
    date("f_tglpengesahan", edtTglSah, timePengesahan);
    edtNoSah->setText(text("f_nopengesahan"));
    edtEmail->setText(text("f_emailpt"));
    edtHomepage->setText(text("f_homepagept"));
    date("f_tglawalberdiri", edtTglAwal, timeTglAwalBerdiri);
}

void TfrmBadanHukum::Save()
{
    // One list serves both the update and the insert, and each name matches a placeholder in both
    // statements.
    const StatementParams params = {
        {QStringLiteral("kodebadanhukum"), edtKode->text()},
        {QStringLiteral("namapt"), edtNamaPT->text()},
        {QStringLiteral("alamatpt_1"), edtAlamatPT_1->text()},
        {QStringLiteral("alamatpt_2"), edtAlamatPT_2->text()},
        {QStringLiteral("kota"), edtKota->text()},
        {QStringLiteral("kodepos"), edtKodepos->text()},
        {QStringLiteral("notelepon"), edtNotelepon->text()},
        {QStringLiteral("nofax"), edtNoFax->text()},
        {QStringLiteral("tglaktask"), storedDate(edtTglAkta)},
        {QStringLiteral("noaktask"), edtNoAkta->text()},
        {QStringLiteral("tglpengesahan"), storedDate(edtTglSah)},
        {QStringLiteral("nopengesahan"), edtNoSah->text()},
        {QStringLiteral("emailpt"), edtEmail->text()},
        {QStringLiteral("tglawalberdiri"), storedDate(edtTglAwal)},
        {QStringLiteral("homepagept"), edtHomepage->text()},
    };
    // The table holds one row and the update has no condition; without the row it would
    // store nothing and say nothing, so the row is created then.
    const int updated = execNative(
        QStringLiteral("update t_badanhukum set f_kodebadanhukum =:kodebadanhukum, f_namapt =:namapt, "
                       "f_alamatpt_1=:alamatpt_1, f_alamatpt_2 =:alamatpt_2, f_kota =:kota, f_kodepos=:kodepos, "
                       "f_notelepon=:notelepon, f_nofax=:nofax, f_tglaktask = :tglaktask, "
                       "f_noaktask=:noaktask, f_tglpengesahan = :tglpengesahan, "
                       "f_nopengesahan =:nopengesahan, f_emailpt =:emailpt, f_tglawalberdiri = "
                       ":tglawalberdiri,f_homepagept =:homepagept"),
        params);
    // For example, on an empty table the update returns 0, and the insert creates the single row
    // with the same values.
    if (updated == 0)
        execNative(QStringLiteral("insert into t_badanhukum (f_kodebadanhukum, f_namapt, f_alamatpt_1, f_alamatpt_2, "
                                  "f_kota, f_kodepos, f_notelepon, f_nofax, f_tglaktask, f_noaktask, f_tglpengesahan, "
                                  "f_nopengesahan, f_emailpt, f_tglawalberdiri, f_homepagept) values (:kodebadanhukum, "
                                  ":namapt, :alamatpt_1, :alamatpt_2, :kota, :kodepos, :notelepon, :nofax, "
                                  ":tglaktask, :noaktask, :tglpengesahan, "
                                  ":nopengesahan, :emailpt, :tglawalberdiri, :homepagept)"),
                   params);
    accept();
}
