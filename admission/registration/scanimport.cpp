#include "admission/registration/scanimport.h"

#include "admission/registration/unitFileOMR.h"
#include "platform/mdi.h"

#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/progress.h"
#include "platform/scanlines.h"
#include "platform/waitcursor.h"

#include <functional>

namespace {

// One single-line member of the family.
struct ScanMember {
    std::function<bool(int length)> lengthOk;
    std::function<QString(const QString &file)> missing;
    std::function<QString(int lines, int length)> wrongLength;
    QString check;   // its verdict is the column "verifikasi"
    QString convert; // column 1 of its one row is the receipt number
    bool verdictOnlyWarns = false;
    std::function<void()> afterMissing;
    // At a desk the verdict also names an applicant entered by hand under the line's
    // receipt, whose data the conversion would replace: column "camaru", '' for none.
    QString enteredApplicant = {};
    // Where an applicant is shown, the question when the line's receipt names another one
    // (:camaru is the one shown): column "camaru", '' when it names him or nobody.
    QString otherApplicant = {};
};

const ScanMember Registration{
    [](int length) { return length == 161; },
    [](const QString &file) -> QString { return QStringLiteral("File ") + file + QStringLiteral(" Tidak Diketemukan "); },
    [](int, int) -> QString { return QStringLiteral("Format File Tidak Memenuhi Syarat  < 161 bit/line >"); },
    QStringLiteral("select fn_konversipendaftaran_verifikasi(:angkatan, :kelompok, :baris) as verifikasi"),
    QStringLiteral("select fn_konversipendaftaran(:angkatan, :kelompok, :baris, :username, :komputer)"), false, {},
    QStringLiteral("select fn_camaruscan('daftar', :angkatan, :kelompok, :baris) as camaru")};

const ScanMember JspDesk{
    [](int length) { return length > 157; },
    [](const QString &file) -> QString {
        return QStringLiteral("File Sumber : ") + file + QStringLiteral("\r\n") + QStringLiteral(" Tidak Diketemukan... ") +
               QStringLiteral("\r\n") + QStringLiteral("Silahkan Setup Ulang");
    },
    [](int lines, int length) -> QString {
        return QStringLiteral("Panjang Record Baris") + QString::number(lines) + QStringLiteral(" = ") +
               QString::number(length) + QStringLiteral("\r\n") +
               QStringLiteral(" Format File Tidak Memenuhi Syarat  > 158 bit/line >");
    },
    QStringLiteral("select fn_konversipendaftaranjsp_verifikasi(:angkatan, :kelompok, :baris) as verifikasi"),
    QStringLiteral("select fn_konversipendaftaranjsp(:angkatan, :kelompok, :baris, :username, :komputer)"), false, {},
    QStringLiteral("select fn_camaruscan('jsp', :angkatan, :kelompok, :baris) as camaru")};

// The editor's member: the JSP functions on a line of exactly 158 characters; a missing
// file lets the operator set the scanner file at once. The editor is where entered
// applicants are changed: that an operator entered one is no reason to refuse its scan.
ScanMember editorMember()
{
    ScanMember m = JspDesk;
    m.enteredApplicant.clear();
    // The editor opened on one applicant must not rewrite another without saying so.
    m.otherApplicant = QStringLiteral("select fn_camaruscanlain('jsp', :angkatan, :kelompok, :baris, :camaru) as camaru");
    m.lengthOk = [](int length) { return length == 158; };
    m.wrongLength = [](int, int) -> QString {
        return QStringLiteral("Format File Tidak Memenuhi Syarat  < 158 bit/line >");
    };
    m.verdictOnlyWarns = true;
    m.afterMissing = [] {
        auto *dlg = new TfrmOMR(nullptr);
        centreOnScreen(dlg);
        showModalAndFree(dlg);
    };
    return m;
}

StatementParams lineParams(const ScanContext &ctx, const QString &line)
{
    return {{QStringLiteral("angkatan"), ctx.angkatan},
            {QStringLiteral("kelompok"), ctx.kelompok},
            {QStringLiteral("baris"), line}};
}

// The line's parameters and the stamp of who converts it.
StatementParams convertParams(const ScanContext &ctx, const QString &line)
{
    StatementParams p = lineParams(ctx, line);
    p.append({QStringLiteral("username"), QString(LoginUserName)});
    p.append({QStringLiteral("komputer"), QString(LoginComputer)});
    return p;
}

// The converted line's receipt number; nothing when the import stopped. A non-empty
// verdict asks before converting.
std::optional<QString> importLastLine(const ScanMember &m, const ScanContext &ctx)
{
    const QString file = OmrFileDaftar;
    if (!scanFileExists(file)) {
        ShowMsgKeepingPath(m.missing(file), file, 0);
        if (m.afterMissing)
            m.afterMissing();
        return std::nullopt;
    }
    const ScanLines scan = ScanLines::read(file);
    const QString line = scan.last();
    if (!m.lengthOk(int(line.size()))) {
        ShowMsg(m.wrongLength(scan.count(), int(line.size())), 0);
        return std::nullopt;
    }
    const Dataset verdict = readOdbcRow(m.check, lineParams(ctx, line));
    if (verdict.IsEmpty())
        return std::nullopt;
    QString text = verdict.FieldByName(QStringLiteral("verifikasi")).asString();
    if (!m.enteredApplicant.isEmpty()) {
        const Dataset entered = readOdbcRow(m.enteredApplicant, lineParams(ctx, line));
        if (entered.IsEmpty())
            return std::nullopt;
        const QString owner = entered.FieldByName(QStringLiteral("camaru")).asString();
        if (!owner.isEmpty())
            text = text.isEmpty() ? owner : text + QStringLiteral("\r\n") + owner;
    }
    if (!text.isEmpty() && m.verdictOnlyWarns) {
        ShowMsg(text, 0);
        return std::nullopt;
    }
    if (!m.otherApplicant.isEmpty() && ctx.shownApplicant != 0) {
        StatementParams p = lineParams(ctx, line);
        p.append({QStringLiteral("camaru"), ctx.shownApplicant});
        const Dataset other = readOdbcRow(m.otherApplicant, p);
        if (other.IsEmpty())
            return std::nullopt;
        const QString question = other.FieldByName(QStringLiteral("camaru")).asString();
        if (!question.isEmpty())
            text = text.isEmpty() ? question : text + QStringLiteral("\r\n") + question;
    }
    if (!text.isEmpty() && !Confirm(text))
        return std::nullopt;
    showPending();
    const Dataset converted = readOdbcRow(m.convert, convertParams(ctx, line));
    return converted.IsEmpty() ? QString() : converted.cell(0, 0).asString();
}

} // namespace

std::optional<QString> ImportRegistrationScan(const ScanContext &ctx)
{
    return importLastLine(Registration, ctx);
}

bool ImportJspDeskScan(const ScanContext &ctx)
{
    return importLastLine(JspDesk, ctx).has_value();
}

bool ImportEditorScan(const ScanContext &ctx)
{
    return importLastLine(editorMember(), ctx).has_value();
}

void BatchImportRegistrationScan(const ScanContext &ctx)
{
    const QString file = dialogs().openFile(QString(), PathData, QString());
    if (!scanFileExists(file)) {
        ShowMsgWithPath(QStringLiteral("File Sumber : "), file, 0,
                        QStringLiteral(" Tidak Ada") + QStringLiteral("\r\n") + QStringLiteral("Silahkan Setup Ulang"));
        return;
    }
    const ScanLines scan = ScanLines::read(file);
    int converted = 0;
    QString stop;
    {
        ProgressSink &progress = progressSink();
        progress.start(scan.count());
        struct Done {
            ProgressSink &p;
            ~Done() { p.finish(); }
        } done{progress};
        for (const QString &line : scan.lines) {
            if (line.size() != 132) {
                stop = QStringLiteral("Format File Tidak Memenuhi Syarat  < 132 bit/line >");
                break;
            }
            // A line the database refuses ends the run; its reason is told with the line.
            try {
                readNativeRow(QStringLiteral("select fn_konversipendaftaran_old(:angkatan, :kelompok, :baris, "
                                             ":username, :komputer)"),
                              convertParams(ctx, line));
            } catch (const DatabaseError &e) {
                stop = e.message();
                break;
            }
            ++converted;
            progress.step(QStringLiteral("Konversi ") + line.left(6));
        }
    }
    const QString done = QString::number(converted) + QStringLiteral(" Baris Telah Dikonversi");
    if (stop.isEmpty())
        ShowMsg(done, 1);
    else
        ShowMsg(QStringLiteral("Konversi Berhenti Di Baris ") + QString::number(converted + 1) + QStringLiteral(" : ") +
                    stop + QStringLiteral("\r\n") + done,
                0);
}
