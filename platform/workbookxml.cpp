#include "platform/workbookxml.h"

#include "database/errors.h"
#include "platform/workbookcells.h"

#include <QRegularExpression>

#include <optional>

namespace workbook {

namespace {

// The decoder of a part, by its first bytes: a byte-order mark or a first "<" of UTF-16 or
// UTF-32, else the encoding its declaration names, else UTF-8. Invalid when it names an
// encoding there is no decoder for.
QStringDecoder partDecoder(const QByteArray &first)
{
    if (const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(first, u'<'))
        return QStringDecoder(*e);
    static const QRegularExpression declared(QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)"));
    const QRegularExpressionMatch m = declared.match(QString::fromLatin1(first.left(200)));
    return m.hasMatch() ? QStringDecoder(m.captured(1).toLatin1().constData()) : QStringDecoder(QStringConverter::Utf8);
}

} // namespace

XmlPart::XmlPart(const XlsxArchive &zip, const QString &name, QLatin1StringView counted,
                 const std::function<void(QStringView)> &head, const std::function<void(qint64)> &count)
    : path_(zip.path()), name_(name), budget_(zip.budget()), markup_(counted)
{
    bytes_ = std::make_unique<PartBytes>(zip, name_, true);
    try {
        lookOver(head, count);
    } catch (const TarveloError &) {
        // Garbled bytes pass a cap as readily as they fail the sum (an element nested too
        // deep, a name of no encoding, a comment never closed): a part refused as it is
        // looked over is read on to its end, and named damaged when it is. Not when what
        // it holds costs too much: a few garbled bytes make no million elements, and
        // reading on would cost as much again.
        if (!costRefused_ && bytes_->damaged())
            bytes_->refuseUnlike();
        throw;
    }
    bytes_->checkSum();
    decoder_ = QStringDecoder();
    bytes_.reset(); // one entry open at a time
    bytes_ = std::make_unique<PartBytes>(zip, name_, false);
}

template <typename F>
void XmlPart::costing(F f)
{
    try {
        f();
    } catch (const TarveloError &) {
        costRefused_ = true;
        throw;
    }
}

// The part looked at whole, a piece at a time, against the caps and the workbook's budget.
void XmlPart::lookOver(const std::function<void(QStringView)> &head, const std::function<void(qint64)> &count)
{
    const QString part = QStringLiteral("bagian ") + name_;
    bool asIs = true; // the markup characters are the part's own bytes
    qint64 stored = 0; // the deflated bytes charged
    while (const std::optional<QByteArray> bytes = bytes_->next(kLookedPiece)) {
        // Every byte the reader will parse, and every reference it will expand (an "&" in a
        // comment too: those are few and short), counted before it parses any.
        // And the deflated bytes inflated to them, which cost the inflater whatever they
        // inflate to.
        costing([&] {
            budget_.charge(Budget::InflatedBytes, bytes->size() + bytes_->stored() - stored, part);
            stored = bytes_->stored();
            budget_.charge(Budget::References, countOf(bytes->cbegin(), bytes->cend(), '&'), part);
        });
        const bool first = !decoder_.isValid();
        if (first) {
            choose(*bytes);
            const QByteArrayView encoding(decoder_.name());
            utf8_ = encoding == "UTF-8";
            asIs = utf8_ || encoding == "ISO-8859-1";
        }
        // UTF-8 goes to the reader as it stands, so it is checked here: a piece of ASCII
        // alone after one that ended in ASCII holds no sequence to check.
        const bool checked = utf8_ && (afterHigh_ || !ascii(bytes->cbegin(), bytes->cend()));
        if (utf8_)
            afterHigh_ = !bytes->isEmpty() && static_cast<unsigned char>(bytes->back()) >= 0x80;
        const QString text = !asIs || (first && head) || checked ? decode(*bytes) : QString();
        if (first && head)
            costing([&] { head(text); });
        if (asIs) {
            lookAt(*bytes);
        } else {
            const QByteArray utf8 = text.toUtf8();
            lookAt(utf8);
        }
        // Its elements and attributes, the work the reader will do on them, with the whole
        // workbook's: a part of empty elements is refused however many parts hold them. And
        // the comparisons of each tag's attributes, which grow as their square: a part
        // where those cost the reader more than its elements and attributes themselves
        // (elements of dozens of attributes by the thousand, no workbook's) is refused as
        // no workbook office software writes.
        const qint64 held = markup_.elements() + markup_.attributes();
        const qint64 compared = markup_.comparisons() / kAttributeComparisons;
        const qint64 looked = held + compared;
        costing([&] {
            if (compared > held && budget_.spent(Budget::Work) + (looked - work_) > Budget::kCaps[Budget::Work])
                refuseCompared();
            budget_.charge(Budget::Work, looked - work_, part);
        });
        work_ = looked;
        if (count)
            costing([&] { count(markup_.counted()); });
    }
}

bool XmlPart::next()
{
    while (true) {
        // Each token a step of the budget: its elements and attributes were charged as the
        // part was looked over.
        budget_.paid();
        const QXmlStreamReader::TokenType token = x.readNext();
        if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
            continue;
        if (x.hasError())
            refuseUnread();
        if (token == QXmlStreamReader::StartElement && ++depth_ > kMaxXmlDepth)
            refusePast(QStringLiteral("bersarang lebih dari %1 tingkat").arg(kMaxXmlDepth), x.lineNumber(), true);
        // The reader looks a name's prefix up among all the namespaces declared around
        // it, one by one, for every element and attribute.
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamNamespaceDeclarations declarations = x.namespaceDeclarations();
            declared_[depth_] = int(declarations.size());
            namespaces_ += declared_[depth_];
            namespaceChars_[depth_] = 0;
            for (const QXmlStreamNamespaceDeclaration &d : declarations)
                namespaceChars_[depth_] += d.prefix().size() + d.namespaceUri().size();
            namespacesChars_ += namespaceChars_[depth_];
            if (namespacesChars_ > kMaxNamespaceChars)
                refuseNamespaceChars(x.lineNumber());
            if (namespaces_ > kMaxXmlNamespaces)
                refusePast(QStringLiteral("menyatakan lebih dari %1 namespace sekaligus").arg(kMaxXmlNamespaces),
                           x.lineNumber());
            // The reader looks the element's and each attribute's prefix up among them all:
            // past what a workbook declares, that costs more than the element itself.
            if (namespaces_ > kWorkbookNamespaces) {
                const qint64 lookups = x.attributes().size() + 1;
                costing([&] {
                    budget_.charge(Budget::Work, lookups * ((namespaces_ - kWorkbookNamespaces) / kNamespaceWork + 1),
                                   QStringLiteral("bagian ") + name_);
                });
            }
        }
        if (token == QXmlStreamReader::EndElement) {
            namespacesChars_ -= namespaceChars_[depth_];
            namespaces_ -= declared_[depth_--];
        }
        token_ = token;
        element_ = token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement ? x.name()
                                                                                                   : QStringView();
        return token != QXmlStreamReader::EndDocument;
    }
}

// Refuses the part for holding, at `line`, more than any workbook needs: `holds` says what.
void XmlPart::refusePast(const QString &holds, qint64 line, bool deeper) const
{
    refuse(path_, QStringLiteral("bagian %1 %2 (pada baris %3), %4 dari yang diperlukan workbook mana pun")
                      .arg(name_, holds)
                      .arg(line)
                      .arg(deeper ? QStringLiteral("lebih dalam") : QStringLiteral("lebih banyak")));
}

void XmlPart::refuseCompared() const
{
    refuse(path_, QStringLiteral("bagian %1 memuat unsur dengan begitu banyak atribut sehingga membacanya lebih berat "
                                 "dari workbook terbesar yang dapat dibaca")
                          .arg(name_) +
                      madeFileNote());
}

void XmlPart::refuseNamespaceChars(qint64 line) const
{
    refusePast(QStringLiteral("menyatakan namespace lebih dari %1 karakter sekaligus").arg(kMaxNamespaceChars), line);
}

// The reader's refusal, in the operators' words: the reader says no more than its kind.
void XmlPart::refuseUnread() const
{
    const QString where = QStringLiteral(" (pada baris %1, kolom %2)").arg(x.lineNumber()).arg(x.columnNumber());
    switch (x.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        refuse(path_, QStringLiteral("%1 rusak: isinya berakhir sebelum dokumennya selesai").arg(name_) + where);
    case QXmlStreamReader::UnexpectedElementError:
        refuse(path_, QStringLiteral("%1 rusak: memuat unsur yang tidak diharapkan").arg(name_) + where);
    default:
        refuse(path_, QStringLiteral("%1 rusak: susunan XML-nya tidak sah (tag tidak berpasangan, entitas yang tidak "
                                     "dinyatakan, atau karakter yang tidak boleh ada)")
                              .arg(name_) +
                          where);
    }
}

// Hands the reader the next piece of the part; false when none is left.
bool XmlPart::feed()
{
    const std::optional<QByteArray> bytes = bytes_->next(kReadPiece);
    if (!bytes)
        return false;
    // UTF-8 as it stands, its declaration naming no other (else it would have been decoded
    // so); any other encoding decoded here, the declared one not followed again.
    if (utf8_)
        x.addData(*bytes);
    else
        x.addData(decode(*bytes));
    return true;
}

// The part's decoder, by its first piece.
void XmlPart::choose(const QByteArray &first)
{
    decoder_ = partDecoder(first);
    if (!decoder_.isValid())
        refuse(path_, QStringLiteral("bagian %1 memakai encoding yang tidak dikenal").arg(name_));
}

// The next piece of the part decoded.
QString XmlPart::decode(const QByteArray &bytes)
{
    if (!decoder_.isValid())
        choose(bytes);
    QString text = decoder_.decode(bytes);
    if (decoder_.hasError())
        refuse(path_, QStringLiteral("bagian %1 bukan teks dalam encoding-nya (%2)")
                          .arg(name_, QLatin1StringView(decoder_.name())));
    return text;
}

// Refuses the part where its markup passes a cap.
void XmlPart::lookAt(QByteArrayView bytes)
{
    switch (markup_.lookAt(bytes.begin(), bytes.end())) {
    case Passed::Nothing: return;
    case Passed::Elements: costRefused_ = true; budget_.refuseSpent(Budget::Work, QStringLiteral("bagian ") + name_);
    case Passed::Depth:
        refusePast(QStringLiteral("bersarang lebih dari %1 tingkat").arg(kMaxXmlDepth), markup_.line(), true);
    case Passed::Declaration:
        refuse(path_, QStringLiteral("bagian %1 memuat DTD (<!DOCTYPE>, pada baris %2), yang tidak dimuat workbook "
                                     "mana pun")
                          .arg(name_)
                          .arg(markup_.line()));
    case Passed::Attributes:
        refusePast(QStringLiteral("memuat unsur dengan lebih dari %1 atribut").arg(kMaxXmlAttributes), markup_.line());
    case Passed::Formats:
        costRefused_ = true;
        budget_.refuseSpent(Budget::FormatCharacters, QStringLiteral("bagian ") + name_);
    case Passed::Namespaces:
        // Kilobytes of declarations in one tag: no garbled byte makes them.
        costRefused_ = true;
        refuseNamespaceChars(markup_.line());
    case Passed::Long: {
        static const QString pieces[] = {QStringLiteral("teks"), QStringLiteral("tag"), QStringLiteral("komentar"),
                                         QStringLiteral("instruksi pemrosesan"), QStringLiteral("bagian CDATA")};
        refuse(path_, QStringLiteral("bagian %1 memuat %2 lebih dari %3 MB (sampai baris %4), lebih panjang dari "
                                     "yang diperlukan workbook mana pun")
                          .arg(name_, pieces[int(markup_.longPiece())])
                          .arg(kMaxTokenBytes / (1024 * 1024))
                          .arg(markup_.line()));
    }
    case Passed::Instructions:
        refuse(path_, QStringLiteral("bagian %1 memuat komentar dan instruksi pemrosesan lebih dari %2 MB (sampai "
                                     "baris %3), lebih banyak dari yang dimuat workbook mana pun")
                          .arg(name_)
                          .arg(kMaxTokenBytes / (1024 * 1024))
                          .arg(markup_.line()));
    }
}

} // namespace workbook
