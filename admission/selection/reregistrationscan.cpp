/*
 * Sends the last line of the re-registration scan file to the database in two steps: a
 * verification function that returns a refusal text (empty means accepted), then the page's
 * conversion function that stores the line. A wrong length or a refusal empties the scan file
 * through emptyReregistrationScanFile, so the same line is not sent again. A failed fetch or a
 * finished conversion leaves the file as it is. Only page 1 takes the page-1 path; any other page
 * number runs the page-2 checks and functions.
 */
#include "admission/selection/reregistrationscan.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/scanlines.h"

#include <QFile>

namespace {

// Truncates the scan file to nothing; it is the reader software's file, so it stays.
void emptyReregistrationScanFile(const QString &file)
{
    // WriteOnly with Truncate empties the file but keeps it in place. A failure is only shown, and
    // the caller still returns false.
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ShowMsgWithPath(QStringLiteral("File Sumber : "), file, 0, QStringLiteral(" tidak dapat dikosongkan: ") + f.errorString());
}

} // namespace

bool ImportReregistrationScan(int page, const ReregistrationScanContext &ctx)
{
    const QString file = OmrFileDaftarUlang;
    if (!scanFileExists(file)) {
        ShowMsgWithPath(QStringLiteral("File Sumber : "), file, 0,
                        QStringLiteral("\r\n") + QStringLiteral(" Tidak Diketemukan... ") + QStringLiteral("\r\n") +
                            QStringLiteral("Silahkan Setup Ulang"));
        return false;
    }
    // Only the last line counts; earlier lines in the file are ignored.
    const QString line = ScanLines::read(file).last();
    const bool first = page == 1;
    // Page 1 needs exactly 152 characters, while page 2 takes 162 or more. For example, a
    // 170-character line passes for page 2, but a 153-character line fails page 1.
    if (first ? line.size() != 152 : line.size() < 162) {
        ShowMsg(first ? QStringLiteral("Format File Tidak Memenuhi Syarat  < 152 bit/line >, Ulangi Scan ")
                      : QStringLiteral("Format File Tidak Memenuhi Syarat  < 162 bit/line >"),
                0);
        emptyReregistrationScanFile(file);
        return false;
    }
    // The same named parameters serve both the verification and the conversion statement.
    const StatementParams params{{QStringLiteral("angkatan"), ctx.angkatan},
                                 {QStringLiteral("kelompok"), ctx.kelompok},
                                 {QStringLiteral("baris"), line},
                                 {QStringLiteral("jalurmasuk"), ctx.jalurmasuk},
                                 {QStringLiteral("noujian"), ctx.noujian},
                                 {QStringLiteral("lokasipendaftaran"), ctx.lokasi}};
    // The verification function's name is this name with "_verifikasi" appended.
    const QString fn = first ? QStringLiteral("fn_konversidaftarulang_page1") : QStringLiteral("fn_konversidaftarulang_page2");
    // A failed fetch has been shown and gives no row: the file keeps its line.
    const Dataset verdict =
        readOdbcRow(QStringLiteral("select ") + fn +
                        QStringLiteral("_verifikasi(:angkatan, :kelompok,  :baris, :jalurmasuk, :noujian, "
                                       ":lokasipendaftaran) as verifikasi"),
                    params);
    if (verdict.IsEmpty())
        return false;
    // An empty text means the database accepted the line.
    const QString refusal = verdict.FieldByName(QStringLiteral("verifikasi")).asString();
    if (!refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        emptyReregistrationScanFile(file);
        return false;
    }
    // The second page's conversion takes the track before the line.
    const QString convert = first ? QStringLiteral("select fn_konversidaftarulang_page1(:angkatan, :kelompok, :baris, "
                                                   ":jalurmasuk, :noujian, :lokasipendaftaran)")
                                  : QStringLiteral("select fn_konversidaftarulang_page2(:angkatan, :kelompok, "
                                                   ":jalurmasuk, :baris, :noujian, :lokasipendaftaran)");
    // True only when the conversion returns a row.
    return !readOdbcRow(convert, params).IsEmpty();
}
