/*
 * Reads text in pieces of at most 64 KiB without holding a whole file. SurveyText passes over the
 * source once: it counts LF and CR bytes, keeps the first three bytes to look for a byte-order
 * mark and checks UTF-8 across piece edges by carrying an unfinished character in `pending`, then
 * rewinds. LineReader::Next scans the decoded text in text_ for CR or LF and returns each line as
 * a view into it. When no line end is there yet, it calls Fill, which reads a piece, strips any
 * remaining mark bytes and hands the rest to Decode. Decode appends UTF-8 to text_, holding odd
 * UTF-16 bytes and a trailing high surrogate in carry_.
 */
#include "records/text_lines.h"

#include <algorithm>
#include <cstring>

namespace talvero {

namespace {
constexpr size_t kPiece = 1u << 16;

// Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 == 0x80, while 0xE2 & 0xC0 == 0xC0.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the last character of `b` starts, if it may go on in the next piece: what is before
// holds whole characters only.
size_t LastCharacterStart(std::string_view b) {
    // A character spans at most four bytes, so only the last four are examined. For "ab€" (61 62
    // E2 82 AC), the loop steps over AC and 82, finds E2 and returns 2. Even a final ASCII byte is
    // held back, so "ab" returns 1.
    for (size_t k = 1; k <= 4 && k <= b.size(); ++k)
        if (!IsContinuation(b[b.size() - k])) return b.size() - k;
    // Four trailing continuation bytes, or a short view of only continuations, are held back in
    // none: they are checked at once. An empty view gives 0.
    return b.size();
}

bool IsHighSurrogate(std::string_view unit, bool bigEndian) {
    // `unit` must hold two bytes. The high byte comes first in big-endian and second in
    // little-endian, and 0xD8..0xDB in it marks U+D800..U+DBFF.
    const auto hi = static_cast<unsigned char>(bigEndian ? unit[0] : unit[1]);
    return hi >= 0xD8 && hi < 0xDC;
}
}  // namespace

size_t StringSource::Read(char* into, size_t max) {
    // Takes the least of the caller's room, the piece size and what is left, so the result is 0
    // once at_ reaches the end.
    const size_t n = std::min({max, piece_, bytes_.size() - at_});
    if (n > 0) std::memcpy(into, bytes_.data() + at_, n);
    at_ += n;
    return n;
}

TextSurvey SurveyText(ByteSource& source) {
    std::string piece(kPiece, '\0'), head, pending;
    size_t lf = 0, cr = 0;
    bool valid = true;
    for (;;) {
        const size_t n = source.Read(piece.data(), piece.size());
        if (n == 0) break;
        const std::string_view b(piece.data(), n);
        // Filled across pieces until three bytes are held, so a mark split over tiny pieces is
        // still seen.
        if (head.size() < 3) head.append(b.substr(0, 3 - head.size()));
        lf += static_cast<size_t>(std::count(b.begin(), b.end(), '\n'));
        cr += static_cast<size_t>(std::count(b.begin(), b.end(), '\r'));
        // Once invalid, validation stops, but the line breaks are still counted.
        if (!valid) continue;
        // The character cut by the last piece's end, finished with this piece's first bytes.
        size_t k = 0;
        while (k < b.size() && k < 4 && IsContinuation(b[k])) ++k;
        // Leading continuation bytes finish the character held from the previous piece.
        pending.append(b.substr(0, k));
        // With one-byte pieces of "\xE2\x82\xAC", pending grows to "\xE2\x82" and waits here. It
        // is checked only once a piece brings other bytes, or once four bytes are held.
        if (k == b.size() && pending.size() < 4) continue;  // it may go on in the next piece
        if (!pending.empty()) {
            valid = IsValidUtf8(pending);
            pending.clear();
        }
        const std::string_view rest = b.substr(k);
        // The last character of the rest may be cut by this piece's end: it is checked with the
        // next piece.
        const size_t cut = LastCharacterStart(rest);
        valid = valid && IsValidUtf8(rest.substr(0, cut));
        pending.assign(rest.substr(cut));
    }
    // A character still unfinished when the input ends makes the file invalid.
    valid = valid && IsValidUtf8(pending);
    // LineReader reads the same source from its start afterwards.
    source.Rewind();

    TextSurvey s;
    // CR LF text counts each break once in both counts, and LF-only or CR-only text counts it in
    // one, so the larger count is at least the number of breaks.
    s.lineBreaks = std::max(lf, cr);
    const std::string_view h = head;
    // The UTF-8 mark is tested before the two-byte marks. A head shorter than a mark matches none.
    if (h.substr(0, 3) == "\xEF\xBB\xBF")
        s.encoding = TextEncoding::Utf8WithMark;
    else if (h.substr(0, 2) == "\xFF\xFE")
        s.encoding = TextEncoding::Utf16LE;
    else if (h.substr(0, 2) == "\xFE\xFF")
        s.encoding = TextEncoding::Utf16BE;
    else
        s.encoding = valid ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    return s;
}

// keep is raised to at least 1. The default npos never truncates a line.
LineReader::LineReader(ByteSource& source, TextEncoding encoding, size_t keep)
    : source_(source), encoding_(encoding), keep_(std::max<size_t>(keep, 1)) {
    // Mark bytes that Fill strips from the stream, matching the marks that SurveyText chooses
    // these encodings by.
    switch (encoding) {
        case TextEncoding::Utf8WithMark: markLeft_ = 3; break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: markLeft_ = 2; break;
        default: break;
    }
}

void LineReader::Decode(std::string_view raw, bool last) {
    switch (encoding_) {
        case TextEncoding::Utf8:
        // UTF-8 is passed through byte for byte, so a character cut by a piece edge joins up again
        // in text_.
        case TextEncoding::Utf8WithMark: text_.append(raw); return;
        case TextEncoding::Windows1252: text_ += Windows1252ToUtf8(raw); return;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            // A pair of surrogates and the two bytes of a unit are never cut apart.
            const bool big = encoding_ == TextEncoding::Utf16BE;
            carry_.append(raw);
            // Only whole two-byte units are decoded before the end: with 5 bytes carried, 4 are
            // decoded and 1 waits. At the end everything is flushed.
            size_t safe = last ? carry_.size() : carry_.size() & ~size_t{1};
            // A trailing high surrogate waits for its low partner, so for LE bytes 3D D8 at the
            // tail, safe drops by 2.
            if (!last && safe >= 2 && IsHighSurrogate(std::string_view(carry_).substr(safe - 2, 2), big)) safe -= 2;
            text_ += Utf16ToUtf8(std::string_view(carry_).substr(0, safe), big);
            carry_.erase(0, safe);
            return;
        }
    }
}

void LineReader::Fill() {
    // The buffer is allocated on the first fill only.
    if (piece_.empty()) piece_.resize(kPiece);
    while (!ended_) {
        const size_t n = source_.Read(piece_.data(), piece_.size());
        if (n == 0) {
            ended_ = true;
            // Flushes carry_ once the source is drained.
            Decode({}, true);
            return;
        }
        std::string_view raw(piece_.data(), n);
        // The mark may span several reads when pieces are smaller than the mark.
        const size_t mark = std::min(markLeft_, raw.size());
        markLeft_ -= mark;
        raw.remove_prefix(mark);
        const size_t before = text_.size();
        Decode(raw, false);
        // Returns as soon as new text appears. A piece that yields none, being all mark or all
        // carried, leads to another read.
        if (text_.size() > before) return;
    }
}

bool LineReader::Next(TextLine& line) {
    // The view holds at most keep_ bytes, and length adds back the bytes dropped while the line
    // was too long to hold.
    auto emit = [&](size_t length) {
        line.text = std::string_view(text_).substr(pos_, std::min(length, keep_));
        line.length = dropped_ + length;
        dropped_ = 0;
    };
    for (;;) {
        // Resumes after scanned_, so the held part of a long line is not scanned again on every
        // fill.
        const char* p = text_.data() + std::max(pos_, scanned_);
        const char* end = text_.data() + text_.size();
        while (p < end && *p != '\n' && *p != '\r') ++p;
        if (p < end) {
            // A CR at the end of what is decoded may be the first half of a CR LF.
            if (*p == '\r' && p + 1 == end && !ended_) {
                scanned_ = static_cast<size_t>(p - text_.data());
                Fill();
                continue;
            }
            const size_t at = static_cast<size_t>(p - text_.data());
            emit(at - pos_);
            pos_ = at + 1;
            // A CR followed by LF ends one line. In CR CR LF, the second CR is not skipped here,
            // so it ends an empty line whose LF is then skipped.
            if (*p == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            scanned_ = pos_;
            return true;
        }
        if (ended_) {
            // After a final line break pos_ already equals the size, so no empty line follows it.
            if (pos_ == text_.size() && dropped_ == 0) return false;
            emit(text_.size() - pos_);
            pos_ = text_.size();
            return true;
        }
        // The line goes on in the next piece: only its first `keep` characters are held.
        text_.erase(0, pos_);
        pos_ = 0;
        // With keep 4 and held text "abcdefg", dropped_ becomes 3 and text_ becomes "abcd". Later
        // fills append and get truncated again until the line's end is found.
        if (text_.size() > keep_) {
            dropped_ += text_.size() - keep_;
            text_.resize(keep_);
        }
        // The held text contains no line end, so scanning restarts after it.
        scanned_ = text_.size();
        Fill();
    }
}

}  // namespace talvero
