#pragma once
// The archive of an .xlsx, opened over the file's bytes once its directory is looked over,
// and what reading the workbook in it has cost.

#include "platform/workbookbudget.h"

#include <QByteArray>
#include <QString>

#include <zip.h>

namespace workbook {

class XlsxArchive {
public:
    // Refuses, naming the file, an archive libzip cannot open.
    XlsxArchive(const QString &path, const QByteArray &bytes);
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive &) = delete;
    XlsxArchive &operator=(const XlsxArchive &) = delete;

    bool has(const QString &name) const;
    const QString &path() const { return path_; }
    zip_t *zip() const { return zip_; }
    Budget &budget() const { return budget_; }

private:
    QString path_;
    mutable Budget budget_;
    zip_t *zip_ = nullptr;
};

} // namespace workbook
