#include "platform/workbookinflate.h"

#include "database/errors.h"
#include "platform/workbookcells.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

namespace workbook {

namespace {

// How many times fewer bytes a part of a workbook office software writes deflates to, at
// most, with room to spare (platform/workbookbudget.h's envelope deflates to a
// twenty-fifth at most).
constexpr zip_uint64_t kMaxHonestRatio = 100;

} // namespace

struct PartBytes::Inflater {
    Inflater() { isal_inflate_init(&z); } // raw deflated data, as a zip entry holds
    inflate_state z;
    bool drained = false; // the stored bytes all given to the inflater
    char in[16 * 1024];
};

// A deflated entry is inflated here from the bytes it is stored as, and a stored one read
// as it is; they are summed as they come when asked, and checkSum() refuses the part when
// that is not the checksum (and the length) the archive records for it. An entry of another
// method, or encrypted, is read through libzip, which checks its sum as its end is read.
PartBytes::PartBytes(const XlsxArchive &zip, const QString &name, bool summed)
    : path_(zip.path()), name_(name), budget_(zip.budget())
{
    zip.judgeName(name_);
    const QByteArray utf8 = name_.toUtf8();
    zip_flags_t flags = 0;
    zip_stat_init(&stat_);
    if (zip_stat(zip.zip(), utf8.constData(), 0, &stat_) == 0 && (stat_.valid & ZIP_STAT_COMP_METHOD) &&
        (stat_.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat_.encryption_method == ZIP_EM_NONE) {
        if (stat_.comp_method == ZIP_CM_DEFLATE)
            inflater_ = std::make_unique<Inflater>();
        if (stat_.comp_method == ZIP_CM_DEFLATE || stat_.comp_method == ZIP_CM_STORE)
            flags = ZIP_FL_COMPRESSED;
    }
    summing_ = summed && flags == ZIP_FL_COMPRESSED;
    file_.reset(zip_fopen(zip.zip(), utf8.constData(), flags));
    if (!file_)
        refuse(path_, QStringLiteral("bagian %1 tidak ada atau tidak terbaca").arg(name_));
}

PartBytes::~PartBytes() = default;

bool PartBytes::unlike() const
{
    return summing_ && (((stat_.valid & ZIP_STAT_CRC) && sum_ != stat_.crc) ||
                        ((stat_.valid & ZIP_STAT_SIZE) && zip_uint64_t(inflated_) != stat_.size));
}

void PartBytes::checkSum() const
{
    if (unlike())
        refuseUnlike();
}

bool PartBytes::damaged()
{
    // Its deflated data already found broken, and refused as that: the inflater is given
    // nothing more once it has said so.
    if (broken_)
        return false;
    try {
        while (next(64 * 1024)) { // each piece a step of the budget
        }
    } catch (const TarveloError &) {
        return inflated_ <= kMaxPartBytes; // its data wrong, not merely past the cap
    }
    return unlike();
}

void PartBytes::refuseUnlike() const
{
    refuse(path_,
           QStringLiteral("bagian %1 rusak: isinya tidak cocok dengan checksum yang tercatat di arsip").arg(name_));
}

// Inflates the entry's stored bytes into `out`: how many it gave, -1 when they are no
// deflated data or end before the data does.
zip_int64_t PartBytes::inflateHere(char *out, qsizetype size)
{
    inflate_state &z = inflater_->z;
    z.next_out = reinterpret_cast<uint8_t *>(out);
    z.avail_out = uint32_t(size);
    while (z.avail_out > 0 && z.block_state != ISAL_BLOCK_FINISH) {
        if (z.avail_in == 0 && !inflater_->drained) {
            const zip_int64_t n = zip_fread(file_.get(), inflater_->in, sizeof inflater_->in);
            if (n < 0)
                return -1;
            // Stored bytes that inflate to nothing (empty blocks by the million) cost the
            // inflater all the same: each piece of them a step.
            stored_ += n;
            budget_.paid(n);
            inflater_->drained = n == 0; // what the inflater holds may still end the data
            z.next_in = reinterpret_cast<uint8_t *>(inflater_->in);
            z.avail_in = uint32_t(n);
        }
        const uint32_t in = z.avail_in, left = z.avail_out;
        if (isal_inflate(&z) != ISAL_DECOMP_OK)
            return -1;
        // Nothing taken and nothing given: the stored bytes ended before the data did.
        if (z.avail_in == in && z.avail_out == left && z.block_state != ISAL_BLOCK_FINISH)
            return -1;
    }
    return zip_int64_t(size - qsizetype(z.avail_out));
}

std::optional<QByteArray> PartBytes::next(qsizetype piece)
{
    // No larger than what is left of the length the archive records, and a byte more to
    // find the end: most parts are far smaller than a piece.
    if (stat_.valid & ZIP_STAT_SIZE) {
        const qint64 left = qint64(std::min<zip_uint64_t>(stat_.size, zip_uint64_t(kMaxPartBytes))) - inflated_;
        if (left >= 0 && left < piece)
            piece = qsizetype(left) + 1;
    }
    if (broken_)
        refuse(path_, QStringLiteral("bagian %1 rusak").arg(name_));
    QByteArray bytes(piece, Qt::Uninitialized);
    const zip_int64_t n = inflater_ ? inflateHere(bytes.data(), piece)
                                    : zip_fread(file_.get(), bytes.data(), zip_uint64_t(piece));
    broken_ = n < 0;
    if (broken_ && !inflater_ && zip_error_code_zip(zip_file_get_error(file_.get())) == ZIP_ER_CRC)
        refuseUnlike(); // as libzip sums it
    if (broken_)
        refuse(path_, QStringLiteral("bagian %1 rusak").arg(name_));
    if (n == 0)
        return std::nullopt;
    if (summing_)
        sum_ = crc32_gzip_refl(sum_, reinterpret_cast<const unsigned char *>(bytes.constData()), uint64_t(n));
    inflated_ += n;
    // Charged as the part is looked over, before the reader parses it; and any piece read on
    // past a refusal to tell whether the part is damaged is no more than one part's.
    budget_.paid(n);
    if (inflated_ > kMaxPartBytes)
        refusePastCap();
    bytes.truncate(qsizetype(n));
    return bytes;
}

void PartBytes::refusePastCap() const
{
    const QString past =
        QStringLiteral("bagian %1 lebih dari %2 MB setelah diekstrak").arg(name_).arg(kMaxPartBytes / (1024 * 1024));
    // A workbook's markup, a statement's texts and numbers, deflates to a tenth of itself or
    // so, the most repetitive of them (the envelope's shared strings, texts told apart by a
    // number) to a twenty-fifth: a part past the cap stored in kMaxHonestRatio times fewer
    // bytes or less is made to inflate (an archive bomb), and splitting it helps nothing.
    if ((stat_.valid & ZIP_STAT_COMP_SIZE) && stat_.comp_size * kMaxHonestRatio < zip_uint64_t(kMaxPartBytes))
        refuse(path_, past + madeFileNote());
    refuse(path_, past + splitAdvice());
}

} // namespace workbook
