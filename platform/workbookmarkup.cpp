#include "platform/workbookmarkup.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace workbook {

qint64 countOf(const char *p, const char *end, char c)
{
    qint64 count = 0;
#if defined(__SSE2__)
    const __m128i cs = _mm_set1_epi8(c);
    for (; end - p >= 64; p += 64) {
        quint64 bits = 0;
        for (int i = 0; i < 64; i += 16)
            bits |= quint64(quint32(_mm_movemask_epi8(
                        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), cs))))
                    << i;
        count += std::popcount(bits);
    }
#endif
    for (; p < end; ++p)
        count += *p == c;
    return count;
}

const char *firstOf(const char *p, const char *end, char a, char b, char c)
{
#if defined(__SSE2__)
    const __m128i as = _mm_set1_epi8(a), bs = _mm_set1_epi8(b), cs = _mm_set1_epi8(c);
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int bits = _mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, as), _mm_cmpeq_epi8(v, bs)), _mm_cmpeq_epi8(v, cs)));
        if (bits != 0)
            return p + std::countr_zero(unsigned(bits));
    }
#endif
    while (p < end && *p != a && *p != b && *p != c)
        ++p;
    return p;
}

bool ascii(const char *p, const char *end)
{
#if defined(__SSE2__)
    for (; end - p >= 64; p += 64) {
        const auto at = [p](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)); };
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(at(0), at(16)), _mm_or_si128(at(32), at(48)))) != 0)
            return false;
    }
#endif
    for (; p < end; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

void Markup::named(char first, const char *rest, const char *end)
{
    name_[0] = first;
    nameSize_ = 1 + int(std::min<qsizetype>(end - rest, qsizetype(sizeof name_) - 1));
    std::memcpy(name_ + 1, rest, size_t(nameSize_ - 1));
}

// Names are a few bytes each, one for every element of the part: compared here, byte by
// byte, rather than through a library call each.
void Markup::count(const char *name, qsizetype size)
{
    // Whatever its prefix.
    for (qsizetype i = size - 1; i >= 0; --i)
        if (name[i] == ':') {
            name += i + 1;
            size -= i + 1;
            break;
        }
    if (size != counted_.size())
        return;
    const char *counted = counted_.data();
    for (qsizetype i = 0; i < size; ++i)
        if (name[i] != counted[i])
            return;
    ++counting_;
}

void Markup::nameEnded()
{
    naming_ = false;
    if (!counted_.isEmpty())
        count(name_, nameSize_);
}

// How many of the 64 bytes from p, outside any tag, are taken at once: up to the first that
// needs reading byte by byte (a quote, "=", "!", "?", a line break) and the tag it stands
// in; none when a cap could be passed within them, which byte by byte tells exactly.
[[gnu::always_inline]] inline int Markup::whole(const char *p, qint64 at, qint64 &since, qint64 &looked,
                                                qint64 &nesting)
{
    // A text that began far back is measured byte by byte.
    if (at + 64 - since > kMaxTokenBytes)
        return 0;
    // Bit i: p[i] is "<", ">", "/", one of the others that need reading byte by byte.
    quint64 lt = 0, gt = 0, sl = 0, other = 0;
#if defined(__SSE2__)
    const __m128i lts = _mm_set1_epi8('<'), gts = _mm_set1_epi8('>'), sls = _mm_set1_epi8('/'),
                  quotes = _mm_set1_epi8('"'), apostrophes = _mm_set1_epi8('\''), equals = _mm_set1_epi8('='),
                  bangs = _mm_set1_epi8('!'), questions = _mm_set1_epi8('?'), breaks = _mm_set1_epi8('\n');
    const auto sixteen = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at));
        const auto bits = [&](__m128i is) { return quint64(quint32(_mm_movemask_epi8(is))) << at; };
        lt |= bits(_mm_cmpeq_epi8(v, lts));
        gt |= bits(_mm_cmpeq_epi8(v, gts));
        sl |= bits(_mm_cmpeq_epi8(v, sls));
        other |= bits(_mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quotes), _mm_cmpeq_epi8(v, apostrophes)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, equals), _mm_cmpeq_epi8(v, bangs))),
            _mm_or_si128(_mm_cmpeq_epi8(v, questions), _mm_cmpeq_epi8(v, breaks))));
    };
    sixteen(0);
    sixteen(16);
    sixteen(32);
    sixteen(48);
#else
    for (int i = 0; i < 64; ++i) {
        const quint64 bit = quint64(1) << i;
        switch (p[i]) {
        case '<': lt |= bit; break;
        case '>': gt |= bit; break;
        case '/': sl |= bit; break;
        case '"': case '\'': case '=': case '!': case '?': case '\n': other |= bit; break;
        default: break;
        }
    }
#endif
    // Before the first "<" is text: a ">" or "/" there says nothing.
    const quint64 text = lt ? (lt & (0 - lt)) - 1 : ~quint64(0);
    gt &= ~text;
    sl &= ~text;
    // Taken: the bits below the first other byte, and below the tag left open there.
    quint64 taken = other ? (other & (0 - other)) - 1 : ~quint64(0);
    // Bit i: p[i] lies in a tag, from its "<" up to before its ">".
    quint64 inTag = lt | gt;
    inTag ^= inTag << 1;
    inTag ^= inTag << 2;
    inTag ^= inTag << 4;
    inTag ^= inTag << 8;
    inTag ^= inTag << 16;
    inTag ^= inTag << 32;
    const auto last = [](quint64 bits) { return bits & ~(bits >> 1); };
    if (inTag & last(taken)) {
        taken = (quint64(1) << (63 - std::countl_zero(lt & taken))) - 1;
        if (inTag & last(taken))
            return 0;
    }
    if (taken == 0)
        return 0;
    lt &= taken, gt &= taken, sl &= taken, inTag &= taken;
    // Each "<" followed by its ">" before the next "<", and not right after it (where the
    // ">" is the tag's name).
    if ((lt & ~inTag) || (gt & inTag) || (lt & (gt >> 1)))
        return 0;
    const quint64 endTags = lt & (sl >> 1);
    const quint64 startTags = lt & ~endTags;
    const int started = std::popcount(startTags);
    if (looked + started > kMaxPartElements || nesting + started > kMaxXmlDepth)
        return 0;
    // Adding an end tag's "<" to its stretch carries to its ">".
    const quint64 endTagsClosed = (inTag + endTags) & ~inTag;
    const quint64 selfClosed = gt & (sl << 1) & ~endTagsClosed;
    if (!counted_.isEmpty()) {
        for (quint64 s = startTags; s != 0; s &= s - 1) {
            const char *name = p + std::countr_zero(s) + 1;
            const char *end = name + 1;
            while (*end != ' ' && *end != '\t' && *end != '\r' && *end != '/' && *end != '>')
                ++end;
            count(name, std::min<qsizetype>(end - name, qsizetype(sizeof name_)));
        }
    }
    looked += started;
    nesting += started - std::popcount(endTags | selfClosed);
    if (lt)
        characters_ = 0;
    if (gt)
        since = at + 64 - std::countl_zero(gt); // the text after the last tag
    return taken == ~quint64(0) ? 64 : std::countr_one(taken);
}

void Markup::opened()
{
    quote_ = 0;
    attributes_ = 0;
    namespaceBytes_ = 0;
    value_ = Value::Other;
}

// What the attribute whose "=" is at `equals` gives: a namespace ("xmlns" or "xmlns:prefix"),
// a number format's code, or anything else. Its name is read back from there, within the
// piece: one begun in the piece before is not looked at, and is left to the reader.
Markup::Value Markup::valueOf(const char *begin, const char *equals)
{
    const char *nameEnd = equals;
    while (nameEnd > begin && (nameEnd[-1] == ' ' || nameEnd[-1] == '\t' || nameEnd[-1] == '\r' || nameEnd[-1] == '\n'))
        --nameEnd;
    const char *name = nameEnd;
    while (name > begin && !markup(name[-1]))
        --name;
    if (name == begin)
        return Value::Other;
    const QLatin1StringView named(name, nameEnd - name);
    if (named.startsWith(QLatin1StringView("xmlns")) && (named.size() == 5 || named[5] == u':'))
        return Value::Namespace;
    return named == QLatin1StringView("formatCode") ? Value::Format : Value::Other;
}

Markup::Piece Markup::piece() const
{
    switch (tag_) {
    case Tag::None: return Piece::Text;
    case Tag::Comment:
    case Tag::CommentEnd: return Piece::Comment;
    case Tag::Instruction: return Piece::Instruction;
    case Tag::Cdata: return Piece::Cdata;
    default: return Piece::Tag;
    }
}

const char *Markup::inside(const char *p, const char *end)
{
    while (p < end) {
        const char c = *p;
        switch (tag_) {
        case Tag::Comment:
            if (closing_ < 0) { // the second "-" of "<!--" (the reader refuses anything else)
                closing_ = 0;
                if (c != '-')
                    tag_ = Tag::None;
                ++p;
                continue;
            }
            if (closing_ == 1 && c == '-') {
                tag_ = Tag::CommentEnd;
                ++p;
                continue;
            }
            closing_ = c == '-';
            ++p;
            if (!closing_) {
                const void *dash = std::memchr(p, '-', size_t(end - p));
                p = dash ? static_cast<const char *>(dash) : end;
            }
            continue;
        case Tag::CommentEnd: // "--" ends a comment: a ">" after it, or the reader refuses the part
            tag_ = Tag::None;
            if (c == '>')
                ++p;
            return p;
        case Tag::Instruction:
            if (closing_ == 1 && c == '>') {
                tag_ = Tag::None;
                return p + 1;
            }
            closing_ = c == '?';
            ++p;
            if (!closing_) {
                const void *question = std::memchr(p, '?', size_t(end - p));
                p = question ? static_cast<const char *>(question) : end;
            }
            continue;
        case Tag::Cdata:
            if (closing_ >= 2 && c == '>') {
                tag_ = Tag::None;
                return p + 1;
            }
            closing_ = c == ']' ? closing_ + 1 : 0;
            ++p;
            if (!closing_) {
                const void *bracket = std::memchr(p, ']', size_t(end - p));
                p = bracket ? static_cast<const char *>(bracket) : end;
            }
            continue;
        default: return p;
        }
    }
    return p;
}

// The look-over is most of what a part of junk costs, and its bit counts and shifts are an
// instruction each where the processor has the newer ones: it is also built for those, and
// the program takes that build as it loads where the processor runs it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
Passed Markup::lookAt(const char *begin, const char *end)
{
    qint64 looked = looked_, nesting = nesting_; // kept here, where the compiler can hold them
    qint64 since = since_;
    Passed passed = Passed::Nothing;
    const char *p = begin;
    const char *bytewise = begin; // byte by byte up to here before 64 bytes are tried at once
    const auto at = [&](const char *q) { return offset_ + (q - begin); };
    const auto pass = [&](Passed what) {
        passed = what;
        return true;
    };
    const auto startTag = [&] {
        return ++looked > kMaxPartElements ? pass(Passed::Elements)
               : ++nesting > kMaxXmlDepth  ? pass(Passed::Depth)
                                           : false;
    };
    // The piece of markup looked at (of that kind) runs up to q: false when that is longer
    // than the cap.
    const auto runs = [&](const char *q, Piece kind) {
        if (at(q) - since <= kMaxTokenBytes)
            return false;
        long_ = kind;
        return pass(Passed::Long);
    };
    // The character data between two tags passes the cap, joined from its pieces.
    const auto joins = [&](qint64 bytes) {
        if ((characters_ += bytes) <= kMaxTokenBytes)
            return false;
        long_ = Piece::Text;
        return pass(Passed::Long);
    };
    // A "<" at q: the text before it ends, a piece of markup begins.
    const auto opens = [&](const char *q) {
        if (runs(q, piece()) || (tag_ == Tag::None && joins(at(q) - since)))
            return true;
        since = at(q);
        return false;
    };
    while (p < end) {
        if (tag_ == Tag::None && end - p >= 64 && p >= bytewise) {
            const int taken = whole(p, at(p), since, looked, nesting);
            p += taken;
            if (taken == 64)
                continue;
            bytewise = p + 64;
        }
        if (tag_ == Tag::Comment || tag_ == Tag::CommentEnd || tag_ == Tag::Instruction || tag_ == Tag::Cdata) {
            const bool instruction = tag_ != Tag::Cdata;
            const Piece kind = piece(); // what it was, once it has ended
            p = inside(p, end);
            if (tag_ != Tag::None)
                break; // the piece ends inside it
            if (runs(p, kind))
                break;
            if (instruction && (instructions_ += at(p) - since) > kMaxTokenBytes && pass(Passed::Instructions))
                break;
            if (!instruction && joins(at(p) - since))
                break;
            since = at(p);
            continue;
        }
        if (tag_ == Tag::None) {
            // The next "<": markup is dense, so the bytes next to it are looked at before
            // the rest is searched.
            const char *near = end - p > 16 ? p + 16 : end;
            while (p < near && *p != '<')
                ++p;
            if (p == near && (p == end || !(p = static_cast<const char *>(std::memchr(p, '<', end - p))))) {
                p = end;
                break;
            }
            if (opens(p))
                break;
            // A tag within the piece whose name ends in ">" or "/>" and an end tag are
            // taken at once; "!" and a line break after "<" byte by byte.
            if (end - p >= 2 && p[1] != '!' && p[1] != '\n' && p[1] != '<') {
                if (p[1] == '/') {
                    --nesting;
                    characters_ = 0;
                    p += 2;
                    continue;
                }
                if (p[1] == '?') {
                    tag_ = Tag::Instruction;
                    closing_ = 0;
                    p += 2;
                    continue;
                }
                if (startTag())
                    break;
                characters_ = 0;
                const char *n = p + 2;
                while (n < end && !markup(*n))
                    ++n;
                if (n == end || (*n != '>' && !(*n == '/' && n + 1 < end && n[1] == '>'))) {
                    tag_ = Tag::Start;
                    opened();
                    naming_ = true;
                    slash_ = false;
                    named(p[1], p + 2, n);
                    p = n;
                    continue;
                }
                if (!counted_.isEmpty())
                    count(p + 1, std::min<qsizetype>(n - (p + 1), qsizetype(sizeof name_)));
                if (*n == '/') {
                    --nesting;
                    ++n;
                }
                p = n + 1;
                since = at(p);
                continue;
            }
            tag_ = Tag::Opened;
            opened();
            ++p;
            continue;
        }
        // A line break changes nothing but the line, anywhere.
        const char c = *p;
        if (c == '\n') {
            ++p;
        } else if (c == '<') {
            if (opens(p))
                break;
            tag_ = Tag::Opened;
            opened();
            ++p;
        } else if (tag_ == Tag::Opened) {
            tag_ = c == '!' ? Tag::Declaration : c == '?' ? Tag::Instruction : c == '/' ? Tag::None : Tag::Start;
            closing_ = 0;
            if (c == '/' || tag_ == Tag::Start)
                characters_ = 0;
            if (c == '/')
                --nesting;
            if (tag_ == Tag::Start) {
                if (startTag())
                    break;
                named(c, p, p);
                naming_ = true;
                slash_ = false;
            }
            ++p;
        } else if (tag_ == Tag::Declaration) {
            if (c == 'D' && pass(Passed::Declaration))
                break;
            // "<!--" opens a comment, "<![CDATA[" a CDATA section; the reader refuses any other.
            tag_ = c == '-' ? Tag::Comment : c == '[' ? Tag::Cdata : Tag::None;
            closing_ = c == '-' ? -1 : 0;
            ++p;
        } else {
            if (naming_ && (c == ' ' || c == '\t' || c == '\r' || c == '/' || c == '>'))
                nameEnded();
            else if (naming_ && nameSize_ < int(sizeof name_))
                name_[nameSize_++] = c;
            const bool slash = slash_;
            slash_ = quote_ == 0 && c == '/';
            ++p;
            if (quote_ != 0) {
                if (c == quote_) {
                    quote_ = 0;
                    // What the tag's namespace declarations hold, as the reader keeps them, and
                    // the part's number formats, as the reader spends on them.
                    const qint64 bytes = at(p) - 1 - valueSince_;
                    if (value_ == Value::Namespace && (namespaceBytes_ += bytes) > kMaxNamespaceChars &&
                        pass(Passed::Namespaces))
                        break;
                    if (value_ == Value::Format && (formatBytes_ += bytes) > kMaxFormatsWritten &&
                        pass(Passed::Formats))
                        break;
                    value_ = Value::Other;
                } else if (!naming_) { // up to the closing quote (or a "<", or a line break)
                    p = firstOf(p, end, quote_, '<', '\n');
                }
            } else if (c == '"' || c == '\'') {
                quote_ = c;
                valueSince_ = at(p);
            } else if (c == '>') {
                if (runs(p, piece()))
                    break;
                tag_ = Tag::None;
                since = at(p);
                if (slash)
                    --nesting;
            } else if (c == '=') {
                ++attributesLooked_;
                if (++attributes_ > kMaxXmlAttributes && pass(Passed::Attributes))
                    break;
                comparisons_ += attributes_ - 1; // with each one before it
                value_ = valueOf(begin, p - 1);
            } else if (!naming_ && p < end && !markup(*p)) { // up to the next byte that means something in a tag
                slash_ = false;
                while (p < end && !markup(*p))
                    ++p;
            }
        }
    }
    // Whatever is open at the end of the piece has run to there.
    if (passed == Passed::Nothing)
        runs(end, piece());
    looked_ = looked;
    nesting_ = nesting;
    since_ = since;
    offset_ += end - begin;
    // The line where it passed a cap, else the line the next piece begins on.
    for (const char *nl = begin; (nl = static_cast<const char *>(std::memchr(nl, '\n', p - nl))); ++nl)
        ++line_;
    return passed;
}

} // namespace workbook
