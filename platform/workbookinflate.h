#pragma once
// The bytes of one part of an .xlsx archive, inflated a piece at a time: nothing is sized
// by what the entry declares, and the part is refused once it grows past the cap.

#include "platform/workbookzip.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace workbook {

class PartBytes {
public:
    // `summed`: the bytes are summed as they come, for checkSum() at their end. Every piece
    // inflated is a step of the archive's budget.
    PartBytes(const XlsxArchive &zip, const QString &name, bool summed);
    ~PartBytes();
    PartBytes(const PartBytes &) = delete;
    PartBytes &operator=(const PartBytes &) = delete;

    // The next piece of the part, at most `piece` bytes; none when none is left.
    std::optional<QByteArray> next(qsizetype piece);
    // At the part's end: refuses it when what was read is not what the archive records of
    // it (its checksum and length).
    void checkSum() const;
    // The bytes of the entry read so far, as it is stored (deflated).
    qint64 stored() const { return stored_; }
    // After a refusal of what the part holds: whether the part, read on to its end (or to
    // the cap), is damaged, its sum or its deflated data wrong.
    bool damaged();
    [[noreturn]] void refuseUnlike() const;

private:
    bool unlike() const;
    zip_int64_t inflateHere(char *out, qsizetype size);

    [[noreturn]] void refusePastCap() const;

    QString path_;
    QString name_;
    Budget &budget_;
    // Closed however the part ends, a refusal in the constructor too.
    struct Close {
        void operator()(zip_file_t *f) const { zip_fclose(f); }
    };
    std::unique_ptr<zip_file_t, Close> file_;
    struct Inflater;
    std::unique_ptr<Inflater> inflater_; // while a deflated entry is read
    zip_stat_t stat_;
    bool summing_ = false;
    bool broken_ = false; // its stored bytes found to be no deflated data, or to end too soon
    quint32 sum_ = 0;
    qint64 inflated_ = 0;
    qint64 stored_ = 0;
};

} // namespace workbook
