/*
 * Holds the table of windows that find a student by NIM, and loads a student into such a window.
 * Each entry names a window class, a caller code for the lookup dialog, a select over v_mahasiswa
 * and the period parameters it binds. It also says where each result goes (a row of the
 * information grid or a named control), which control takes the name, which control to enable and
 * the follow-up kind. LoadStudentByNim binds :nim and those parameters from the window's
 * selectors, reads one row and fills name, photo and values. connectStudentNumber wires the NIM
 * edit and search button to it.
 */
#include "finance/studentlookup.h"

#include "database/errors.h"
#include "database/messages.h"
#include "database/photos.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A value for column 2 of the information grid's row `row`, from one field; the empty control name
// is never looked up.
LookupValue info(int row, const char *field, bool amount = false)
{
    return {row, "", {QString::fromLatin1(field)}, amount};
}

// Row 0 sends the value to the named control instead; several fields are joined with " / " when
// loaded.
LookupValue into(const char *control, QStringList fields, bool amount = false)
{
    return {0, control, std::move(fields), amount};
}

QList<StudentLookupMember> buildMembers()
{
    const QStringList period = {QStringLiteral("thakad"), QStringLiteral("semester")};
    const QStringList none;
    // The desks of registration, reduction and leave show the same facts in edits.
    const QList<LookupValue> desk = {
        into("edtJurusan", {QStringLiteral("fn_namajurusan"), QStringLiteral("fn_namaprogdi")}),
        into("edtAngkatan", {QStringLiteral("f_angkatan")}),
        into("edtStatus", {QStringLiteral("fn_statusaktifmhs")}),
        into("edtReduksi", {QStringLiteral("fn_statusreduksimhs")})};
    // Shared by TfrmRegistrasiMhs and TfrmRegistrasiMhsCicil; both bind thakad and semester for
    // the reduction and status functions.
    const QString registrasi = QStringLiteral(
        "  select f_mahasiswa_id,f_foto, fn_statusreduksimhs(f_mahasiswa_id, :thakad,cint2(:semester)), f_nim, f_nama, "
        "f_jurusan_id, fn_namajurusan, f_progdi_id,   fn_namaprogdi, fn_waktukuliah, fn_lokasikampus, f_batasstudi, "
        "fn_statusaktifmhs(f_mahasiswa_id,:thakad, cint2(:semester)),   f_kurikulum, f_ipk, f_angkatan  from v_mahasiswa "
        "where f_nim = :nim ");
    // Information rows 1 to 10 of TfrmKeuanganMhsCetak, with fn_sisatagihanmhs formatted as an
    // amount; the instalment window copies the list and adds row 11.
    const QList<LookupValue> cetak = {
        info(1, "f_angkatan"),   info(2, "fn_namajurusan"), info(3, "fn_namaprogdi"),
        info(4, "fn_namajenjang"), info(5, "fn_waktukuliah"), info(6, "f_batasstudi"),
        info(7, "f_kurikulum"),  info(8, "f_ipk"),          info(9, "fn_statusaktifmhs"),
        info(10, "fn_sisatagihanmhs", true)};

    QList<StudentLookupMember> m;
    // The ledger's select has no period functions, so it binds only :nim; its fn_sisatagihanmhs
    // fills row 7 as an amount.
    m << StudentLookupMember{
        "TfrmKeuanganMhs", 1,
        QStringLiteral("  select f_mahasiswa_id,f_foto,  f_nim, f_nama, f_jurusan_id, fn_namajurusan, "
                       "f_progdi_id,fn_sisatagihanmhs(f_mahasiswa_id),    fn_namaprogdi, fn_waktukuliah, fn_lokasikampus, "
                       "f_batasstudi, fn_statusaktif(f_statusaktif), fn_jalurmasuk(f_jalurmasuk) ,    f_kurikulum, f_ipk, "
                       "f_angkatan, f_programpendidikan  from v_mahasiswa where f_nim = :nim "),
        none,
        {info(1, "f_angkatan"), info(2, "fn_namajurusan"), info(3, "f_batasstudi"), info(4, "fn_lokasikampus"),
         info(5, "f_kurikulum"), info(6, "f_ipk"), info(7, "fn_sisatagihanmhs", true), info(8, "fn_statusaktif"),
         info(9, "fn_jalurmasuk")},
        QStringLiteral("txtNama"), QString(), LookupFollowUp::AllPeriods};
    // The read-only ledger has no period selectors: :thakad and :semester are named but
    // travel as NULL, and the status is that of the student's active period.
    m << StudentLookupMember{
        "TfrmKeuanganMhsReadOnly", 3,
        QStringLiteral("  select f_mahasiswa_id,f_foto,  f_nim, f_nama, f_jurusan_id, fn_namajurusan, "
                       "f_progdi_id,fn_sisatagihanmhs(f_mahasiswa_id),    fn_namaprogdi, fn_waktukuliah, fn_lokasikampus, "
                       "f_batasstudi, fn_statusaktif(f_statusaktif),  fn_statusaktifmhs(f_mahasiswa_id,:thakad, "
                       "cint2(:semester)),   f_kurikulum, f_ipk, f_angkatan, f_programpendidikan  from v_mahasiswa where "
                       "f_nim = :nim "),
        period,
        {info(1, "f_angkatan"), info(2, "fn_namajurusan"), info(3, "f_batasstudi"), info(4, "fn_lokasikampus"),
         info(5, "f_kurikulum"), info(6, "f_ipk"), info(7, "fn_statusaktifmhs"), info(8, "fn_sisatagihanmhs", true),
         info(9, "fn_statusaktif")},
        QStringLiteral("txtNama"), QString(), LookupFollowUp::AllPeriodsBillsOnly};
    m << StudentLookupMember{
        "TfrmKeuanganMhsCetak", 4,
        QStringLiteral(" select f_mahasiswa_id,f_foto,  f_nim, f_nama, m.f_jurusan_id, fn_namajurusan, m.f_progdi_id,   "
                       "fn_namaprogdi, fn_waktukuliah, fn_lokasikampus, f_batasstudi,fn_statusaktifmhs(f_mahasiswa_id,"
                       ":thakad, cint2(:semester)),   fn_sisatagihanmhs(f_mahasiswa_id),m.f_kurikulum, f_ipk, f_angkatan  , "
                       "fn_namajenjang(p.f_jenjangstudi)   from v_mahasiswa  m join v_progdi p on  m.f_progdi_id =  "
                       "p.f_progdi_id   where f_nim = :nim "),
        period, cetak, QStringLiteral("txtNama"), QString(), LookupFollowUp::ChosenPeriod};
    // Registration enables edtJumlah once a student is found; edtJurusan shows "fn_namajurusan /
    // fn_namaprogdi".
    m << StudentLookupMember{"TfrmRegistrasiMhs", 5, registrasi, period, desk, QStringLiteral("edtNama"),
                             QStringLiteral("edtJumlah"), LookupFollowUp::FeeTypes};
    m << StudentLookupMember{
        "TfrmReduksiMhs", 6,
        QStringLiteral("  select f_mahasiswa_id,f_foto,  f_nim, f_nama, fn_statusreduksimhs(f_mahasiswa_id, "
                       ":thakad,cint2(:semester)),f_jurusan_id, fn_namajurusan, f_progdi_id,   fn_namaprogdi, "
                       "fn_waktukuliah, fn_lokasikampus, f_batasstudi, fn_statusaktifmhs(f_mahasiswa_id,:thakad, "
                       "cint2(:semester)),   f_kurikulum, f_ipk, f_angkatan  from v_mahasiswa where f_nim = :nim "),
        period, desk, QStringLiteral("edtNama"), QString(), LookupFollowUp::FeeTypes};
    // Leave keeps the first three desk edits and puts fn_tagihanmhs into edtTagihan as an amount
    // instead of the reduction status.
    m << StudentLookupMember{
        "TfrmCutiMhs", 7,
        QStringLiteral("  select f_mahasiswa_id,f_foto,  f_nim, f_nama, f_jurusan_id, fn_namajurusan, f_progdi_id,   "
                       "fn_namaprogdi, fn_waktukuliah, fn_lokasikampus, f_batasstudi, fn_statusaktifmhs(f_mahasiswa_id,"
                       ":thakad, cint2(:semester)),   fn_tagihanmhs(f_mahasiswa_id, :thakad, cint2(:semester), "
                       "cint2(1)), f_kurikulum, f_ipk, f_angkatan  from v_mahasiswa where f_nim = :nim "),
        period,
        {desk[0], desk[1], desk[2], into("edtTagihan", {QStringLiteral("fn_tagihanmhs")}, true)},
        QStringLiteral("edtNama"), QString(), LookupFollowUp::FeeTypes};
    m << StudentLookupMember{"TfrmRegistrasiMhsCicil", 8, registrasi, period, desk, QStringLiteral("edtNama"),
                             QString(), LookupFollowUp::ChosenPeriodFirstMode};
    // A copy, so adding row 11 leaves the TfrmKeuanganMhsCetak list at ten rows.
    QList<LookupValue> cicilan = cetak;
    cicilan << info(11, "fn_jumlahsemesteraktifmhs");
    // The only member with a third parameter, :perkuliahan, bound from the window's
    // cmbPerkuliahan.
    m << StudentLookupMember{
        "TfrmKeuanganMhsCicilan", 18,
        QStringLiteral(" select f_mahasiswa_id,f_foto,  f_nim, f_nama, m.f_jurusan_id, fn_namajurusan, m.f_progdi_id,   "
                       "fn_namaprogdi, fn_waktukuliah, fn_lokasikampus, f_batasstudi,fn_statusaktifmhs(f_mahasiswa_id,"
                       ":thakad, cint2(:semester)),   fn_sisatagihanmhs(f_mahasiswa_id), m.f_kurikulum, f_ipk, f_angkatan  "
                       ", fn_namajenjang(p.f_jenjangstudi),    fn_jumlahsemesteraktifmhs(m.f_mahasiswa_id, :thakad, "
                       "cint2(:semester) , cint2(:perkuliahan) )   from v_mahasiswa  m join v_progdi p on  m.f_progdi_id =  "
                       "p.f_progdi_id   where f_nim = :nim"),
        {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("perkuliahan")}, cicilan,
        QStringLiteral("txtNama"), QString(), LookupFollowUp::ChosenPeriod};
    return m;
}

// Position plus one, so the first entry binds 1; NULL when the window has no such selector.
QVariant selectorIndex(const QComboBox *combo)
{
    return combo ? QVariant(combo->currentIndex() + 1) : QVariant();
}

} // namespace

const QList<StudentLookupMember> &studentLookupMembers()
{
    static const QList<StudentLookupMember> members = buildMembers();
    return members;
}

const StudentLookupMember &studentLookupMember(const char *windowClass)
{
    // The first entry whose class name matches wins; a class not in the table throws TarveloError
    // instead of returning.
    for (const StudentLookupMember &m : studentLookupMembers())
        if (qstrcmp(m.windowClass, windowClass) == 0)
            return m;
    throw TarveloError(QStringLiteral("No student lookup for %1").arg(QString::fromLatin1(windowClass)));
}

void clearLoadedStudent(QWidget *nameControl)
{
    // The hint carries the loaded student's id, so clearing it marks that no student is loaded.
    setControlText(nameControl, QString());
    setControlHint(nameControl, QString());
}

QString loadedStudentId(const QWidget *nameControl)
{
    return controlHint(nameControl).trimmed();
}

void showPlaceholderPhoto(TPhotoBox *box)
{
    box->clearPicture();
    // Without a main shell the box is only cleared; the placeholder is stretched to the box's
    // contents, ignoring its aspect ratio.
    if (MainShell *shell = mainShell())
        box->setPixmap(shell->placeholderPhoto().scaled(box->contentsRect().size(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation));
}

bool LoadStudentByNim(const StudentLookupMember &member, const StudentLookupControls &c)
{
    // Cleared before the search, so a NIM that finds nothing leaves no earlier student's name, id
    // or grid facts behind.
    clearLoadedStudent(c.nameControl);
    if (c.GridInformasi)
        for (int r = 1; r < c.GridInformasi->RowCount(); ++r)
            c.GridInformasi->setCell(2, r, QString());

    // The NIM goes as typed, untrimmed. Each period name binds from the matching selector, and any
    // other name binds from cmbPerkuliahan; a missing year selector gives NULL. Example:
    // TfrmKeuanganMhsCicilan with its second semester entry chosen binds semester 2.
    StatementParams params = {{QStringLiteral("nim"), c.edtNIM->text()}};
    for (const QString &name : member.periodParams) {
        if (name == u"thakad")
            params.append({name, c.cmbThakad ? QVariant(c.cmbThakad->currentText()) : QVariant()});
        else if (name == u"semester")
            params.append({name, selectorIndex(c.cmbSemester)});
        else
            params.append({name, selectorIndex(c.cmbPerkuliahan)});
    }
    const Dataset row = readNativeRow(member.select, params);
    // When no row comes back, the operator gets a message and the call returns false, with the
    // name control already empty.
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Tidak Diketemukan Record Mahasiswa Dengan NIM ") + c.edtNIM->text(), 0);
        return false;
    }
    setControlText(c.nameControl, row.FieldByName(QStringLiteral("f_nama")).asString());
    // The id is kept as the name control's hint, which loadedStudentId reads back.
    setControlHint(c.nameControl, row.FieldByName(QStringLiteral("f_mahasiswa_id")).asString());

    // The file is a copy made at every lookup, so it always holds the database's photo.
    const QString nim = row.FieldByName(QStringLiteral("f_nim")).asString();
    writePhotoFile(nim, row.FieldByName(QStringLiteral("f_foto")).asBytes());
    QByteArray bytes;
    if (readPhotoFile(nim, &bytes) == PhotoFileState::Picture)
        c.fotoMhs->setBytes(bytes);
    else
        showPlaceholderPhoto(c.fotoMhs);

    // Each value joins its fields' texts with " / " and formats the joined text when it is an
    // amount. A grid row is skipped when the window has no information grid, and a control name
    // not found in the window is skipped.
    for (const LookupValue &v : member.values) {
        QStringList parts;
        for (const QString &f : v.fields)
            parts << row.FieldByName(f).asString();
        QString text = parts.join(QStringLiteral(" / "));
        if (v.amount)
            text = FormatAmount(text);
        if (v.infoRow > 0 && c.GridInformasi)
            c.GridInformasi->setCell(2, v.infoRow, text);
        else if (v.infoRow == 0)
            if (QWidget *target = c.window->findChild<QWidget *>(QString::fromLatin1(v.control)))
                setControlText(target, text);
    }
    // The control to enable is also found by object name; members with an empty name enable
    // nothing.
    if (!member.enables.isEmpty())
        if (QWidget *target = c.window->findChild<QWidget *>(member.enables))
            target->setEnabled(true);
    return true;
}

void connectStudentNumber(QWidget *window, QLineEdit *edtNIM, QPushButton *btnCariMhs, int callerCode,
                          std::function<void()> load, std::function<void()> clear)
{
    // Enter on a blank NIM, spaces included, clicks the search button and so opens the lookup
    // dialog; otherwise it loads.
    onSignal(edtNIM, &QLineEdit::returnPressed, window, [edtNIM, btnCariMhs, load] {
        if (edtNIM->text().trimmed().isEmpty())
            btnCariMhs->click();
        else
            load();
    });
    // Every edit of the NIM runs `clear`, so the window can drop the loaded student as soon as the
    // number changes.
    onSignal(edtNIM, &QLineEdit::textChanged, window, std::move(clear));
    // The search button opens the student lookup dialog with the caller code as a quint8.
    onSignal(btnCariMhs, &QPushButton::clicked, window,
             [callerCode] { OpenLookupDialog(LookupDialog::Mahasiswa, quint8(callerCode)); });
}
