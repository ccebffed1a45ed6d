/*
 * Maps each lookup dialog and caller code to the opener window's object name and to which columns
 * of the chosen row go into which of its child controls, as text or as tooltip hint.
 * PickByCallerCode finds the entry, finds the opener, asks PickRefusal whether any text would
 * overflow its control, and only then writes every value in table order. Text and hints are read
 * and written through helpers that choose by widget type.
 */
#include "reference/lookupwriteback.h"

#include "platform/mdi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

namespace {

using W = LookupWrite;

LookupWrite text(const char *control, int column) { return {QString::fromLatin1(control), W::Text, column}; }
LookupWrite hint(const char *control, int column) { return {QString::fromLatin1(control), W::Hint, column}; }

// Student dialog: the NIM (column 2) into the opener's edtNIM.
LookupTarget student(int code, const char *instance)
{
    return {LookupDialog::Mahasiswa, code, QString::fromLatin1(instance), {text("edtNIM", 2)}};
}

// Staff dialog: column 1 id, 2 NIP, 3 name. The hint is written before the text so that
// the opener's change handler of the text already sees the new id.
LookupTarget staffName(int code, const char *instance, const char *control)
{
    return {LookupDialog::Pegawai, code, QString::fromLatin1(instance), {hint(control, 1), text(control, 3)}};
}

// Place, school, university and programme-code dialogs: code (column 1) and name (2).
LookupTarget codeName(LookupDialog d, int code, const char *instance, const char *codeInto, const char *nameInto)
{
    return {d, code, QString::fromLatin1(instance), {text(codeInto, 1), text(nameInto, 2)}};
}

// findLookupTarget takes the first match, so a repeated dialog and code pair would be shadowed.
// Student codes 9 and 14 have no entry, so picks with them write nothing.
QList<LookupTarget> buildTable()
{
    QList<LookupTarget> t;
    t << student(1, "frmKeuanganMhs") << student(2, "frmPenerimaBeasiswa1")
      << student(3, "frmKeuanganMhsReadOnly") << student(4, "frmKeuanganMhsCetak")
      << student(5, "frmRegistrasiMhs") << student(6, "frmReduksiMhs") << student(7, "frmCutiMhs")
      << student(8, "frmRegistrasiMhsCicil") << student(10, "frmLaporanKeuanganMhs_1")
      << student(11, "frmLaporanKeuanganMhs_2") << student(12, "frmStatusVevuzova")
      << student(13, "frmEditTranskrip") << student(15, "frmTranskripPindahan")
      << student(16, "frmPasswordMhs") << student(17, "frmCetakTranskripAlumni")
      << student(18, "frmKeuanganMhsCicilan");

    // Control names must match the opener's object names exactly; a name with no matching child is
    // skipped when writing.
    t << staffName(1, "frmFakultas1", "edtDirektur") << staffName(2, "frmFakultas1", "edtPudir1")
      << staffName(3, "frmFakultas1", "edtPudir2") << staffName(4, "frmFakultas1", "edtPudir3")
      << staffName(5, "frmFakultas1", "edtPudir4") << staffName(6, "frmJurusan1", "edtKajur")
      << staffName(7, "frmJurusan1", "edtSekjur")
      // The user dialog looks the member of staff up by NIP, so it gets the NIP.
      << LookupTarget{LookupDialog::Pegawai, 8, QStringLiteral("frmUser1"), {hint("edtNIP", 1), text("edtNIP", 2)}}
      << staffName(9, "frmMatakuliah1", "edtDosen")
      // The name goes into the field named for the NIP: that window shows the name there.
      << staffName(10, "frmJadwalDosen", "edtNIP")
      << LookupTarget{LookupDialog::Pegawai, 11, QStringLiteral("frmPAMahasiswa"), {text("edtNIP", 2)}}
      // The NIP before the name, so the name written last is what the window keeps
      // whatever its NIP change handler does.
      << LookupTarget{LookupDialog::Pegawai, 12, QStringLiteral("frmPAMahasiswaCetak"),
                      {text("edtNIP", 2), hint("edtNama", 1), text("edtNama", 3)}};

    // The same control names recur under different codes because each code points at a different
    // window, e.g. codes 1 and 6 in frmPengembalianFormulir and frmTambahCamaru.
    const auto wil = LookupDialog::Wilayah;
    t << codeName(wil, 1, "frmPengembalianFormulir", "lbltempatTinggal", "txtTempatTinggal")
      << codeName(wil, 2, "frmPengembalianFormulir", "lblKodeTempat", "txtKodeTempat")
      << codeName(wil, 3, "frmDaftarUlang", "lblKodeTempatKTP", "txtKodeTempatKTP")
      // The parents' place of the re-registration desk keeps its code in the static
      // text and the name in the labelled edit, the other way round from the rest.
      << codeName(wil, 4, "frmDaftarUlang", "txtKodetempatOrtu", "lblKodeTempatOrtu")
      << codeName(wil, 5, "frmTambahCamaru", "lblKodeTempat", "txtKodeTempat")
      << codeName(wil, 6, "frmTambahCamaru", "lbltempatTinggal", "txtTempatTinggal")
      << codeName(wil, 7, "frmPengembalianFormulirJSPRekayasa", "lblKodeTempat", "txtKodeTempat")
      << codeName(wil, 8, "frmPengembalianFormulirJSPRekayasa", "lbltempatTinggal", "txtTempatTinggal")
      << codeName(wil, 9, "frmEditMahasiswa", "edtKotaLahir", "txtKotaLahir")
      << codeName(wil, 10, "frmEditMahasiswa", "edtKotaTinggal", "txtKotaTinggal")
      << codeName(wil, 11, "frmEditMahasiswa", "edtKodetempatOrtu", "txtKodeTempatOrtu");

    const auto smu = LookupDialog::SMU;
    t << codeName(smu, 1, "frmPengembalianFormulir", "lblAsalSMU", "txtAsalSMU")
      << codeName(smu, 2, "frmTambahCamaru", "lblAsalSMU", "txtAsalSMU")
      << codeName(smu, 3, "frmPengembalianFormulirJSPRekayasa", "lblAsalSMU", "txtAsalSMU")
      << codeName(smu, 4, "frmEditMahasiswa", "edtAsalSMU", "txtAsalSMU");

    t << codeName(LookupDialog::PTI, 1, "frmPegawai1", "edtInsitusi", "txtInstitusiInduk");

    // The code is written before the name, and the code's change handler in addDiktiField also
    // sets txtKodeDikti.
    t << codeName(LookupDialog::ProgdiDikti, 1, "frmJurusan1", "edtKodeDikti", "txtKodeDikti")
      << codeName(LookupDialog::ProgdiDikti, 2, "frmProgdi1", "edtKodeDikti", "txtKodeDikti");
    return t;
}

} // namespace

const QList<LookupTarget> &lookupTargets()
{
    // Built once on first use; because the table lives for the whole program, findLookupTarget can
    // hand out pointers into it.
    static const QList<LookupTarget> table = buildTable();
    return table;
}

const LookupTarget *findLookupTarget(LookupDialog dialog, int code)
{
    for (const LookupTarget &t : lookupTargets())
        if (t.dialog == dialog && t.code == code)
            return &t;
    return nullptr;
}

// An MDI child of the main shell is preferred. Otherwise the top-level windows are searched by
// object name: the first visible one wins, else the first hidden one, else null.
QWidget *findOpener(const QString &instance)
{
    if (MainShell *shell = mainShell())
        if (QWidget *w = findMDIChild(shell->mainWidget(), instance))
            return w;
    QWidget *hidden = nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (w->objectName() != instance)
            continue;
        if (w->isVisible())
            return w;
        if (!hidden)
            hidden = w;
    }
    return hidden;
}

void setControlText(QWidget *control, const QString &text)
{
    // A non-editable combo box matches no typed branch and falls through to the generic text
    // property.
    if (auto *e = qobject_cast<QLineEdit *>(control))
        e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(control); c && c->isEditable())
        c->setEditText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        p->setPlainText(text);
    else if (control)
        control->setProperty("text", text);
}

QString controlText(const QWidget *control)
{
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    // A combo box is read through currentText whether or not it is editable.
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(control))
        return p->toPlainText();
    // Any other widget is read through its text property; a null control reads as empty.
    return control ? control->property("text").toString() : QString();
}

void setControlHint(QWidget *control, const QString &hint)
{
    // The hint is kept as the control's tooltip; a null control is ignored.
    if (control)
        control->setToolTip(hint);
}

QString controlHint(const QWidget *control)
{
    return control ? control->toolTip() : QString();
}

namespace {

// The longest text the control keeps whole; -1 when it takes any length.
int textCapacity(QWidget *control)
{
    // A line edit always reports a limit, since maxLength defaults to 32767 in Qt.
    if (auto *e = qobject_cast<QLineEdit *>(control))
        return e->maxLength();
    if (auto *c = qobject_cast<QComboBox *>(control); c && c->isEditable() && c->lineEdit())
        return c->lineEdit()->maxLength();
    return -1;
}

QString columnValue(const QStringList &row, int column)
{
    // A column beyond the row's end reads as empty, so short rows still write, clearing the
    // control.
    return column < row.size() ? row[column] : QString();
}

} // namespace

// Returns the message for the first text write whose value is longer than its control allows, or
// an empty string when there is no entry or opener or every text fits. Hint writes and missing
// controls, whose capacity is -1, are never checked. Example: capacity 10 and an 11-character
// value give that value followed by the too-long notice naming 10.
QString PickRefusal(LookupDialog dialog, int code, const QStringList &row)
{
    const LookupTarget *target = findLookupTarget(dialog, code);
    QWidget *opener = target ? findOpener(target->instance) : nullptr;
    if (!opener)
        return QString();
    for (const LookupWrite &w : target->writes) {
        if (w.slot != LookupWrite::Text)
            continue;
        const int capacity = textCapacity(opener->findChild<QWidget *>(w.control));
        const QString value = columnValue(row, w.column);
        if (capacity >= 0 && value.size() > capacity)
            return value + QStringLiteral(" TERLALU PANJANG UNTUK ISIAN INI (PALING BANYAK %1 KARAKTER)")
                               .arg(capacity);
    }
    return QString();
}

// All or nothing against refusals: returns 0 when there is no entry, no opener or any text would
// overflow; otherwise returns the number of controls actually written.
int PickByCallerCode(LookupDialog dialog, int code, const QStringList &row)
{
    const LookupTarget *target = findLookupTarget(dialog, code);
    if (!target)
        return 0;
    QWidget *opener = findOpener(target->instance);
    if (!opener || !PickRefusal(dialog, code, row).isEmpty())
        return 0;
    int written = 0;
    // Writes follow table order, which the table relies on where a hint must land before its text
    // or a name after a code.
    for (const LookupWrite &w : target->writes) {
        QWidget *control = opener->findChild<QWidget *>(w.control);
        if (!control)
            continue;
        const QString value = columnValue(row, w.column);
        if (w.slot == LookupWrite::Hint)
            setControlHint(control, value);
        else
            setControlText(control, value);
        ++written;
    }
    return written;
}
