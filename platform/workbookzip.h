#pragma once
// The archive of an .xlsx, opened over the file's bytes once its directory is looked over,
// and what reading the workbook in it has cost.

#include "platform/workbookbudget.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <zip.h>

#include <memory>

namespace workbook {

class XlsxArchive {
public:
    // Refuses, naming the file, an archive libzip cannot open, and one libzip reads otherwise
    // than the directory looked over records it (its entries, each where that directory puts
    // it, of the sizes, method and checksum it gives: libzip may take another directory in
    // the file for the archive's); its directory is walked through the budget, which the
    // reading of every part goes through after.
    XlsxArchive(const QByteArray &bytes, Budget &budget);
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive &) = delete;
    XlsxArchive &operator=(const XlsxArchive &) = delete;

    // Whether the archive holds a part of that name. Refuses the archive when the name is
    // one an entry whose name libzip and office software read apart (neither ASCII nor
    // flagged UTF-8) may stand for: such names are judged only once used.
    bool has(const QString &name) const;
    // Refuses the archive, as has() does, when the name is one of those; each part read is
    // judged so as it is opened.
    void judgeName(const QString &name) const;
    const QString &path() const { return path_; }
    zip_t *zip() const { return zip_.get(); }
    Budget &budget() const { return budget_; }

private:
    struct Source;

    QString path_;
    Budget &budget_;
    std::unique_ptr<Source> source_; // what libzip reads, held as long as it
    // Discarded however the archive ends, a refusal or a cancel in its constructor too.
    struct Discard {
        void operator()(zip_t *z) const { zip_discard(z); }
    };
    std::unique_ptr<zip_t, Discard> zip_;
    // The names of those entries as libzip finds them, and as they are shown.
    QHash<QByteArray, QString> notPlain_;
};

} // namespace workbook
