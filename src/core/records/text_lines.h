// A file's text read in pieces, line by line: the .fgr load keeps only what it converts, never
// the whole file. The encoding is chosen from the whole file first (SurveyText); the settings
// files read by the same rule but keep what they found, to write it back (settings/ini_text.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/encoding.h"

namespace talvero {

// Where the bytes come from. Read may return fewer bytes than asked; 0 only at the end.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual size_t Read(char* into, size_t max) = 0;
    virtual void Rewind() = 0;
};

// A read the system refused; `error` is its errno.
struct ReadFailure {
    int error;
};

// Bytes held in memory, handed out at most `piece` at a time (small pieces in tests put every
// boundary case on a piece's edge).
class StringSource final : public ByteSource {
  public:
    explicit StringSource(std::string_view bytes, size_t piece = 1u << 16) : bytes_(bytes), piece_(piece) {}
    size_t Read(char* into, size_t max) override;
    void Rewind() override { at_ = 0; }

  private:
    std::string_view bytes_;
    size_t piece_, at_ = 0;
};

// A byte-order mark decides (UTF-8, UTF-16 LE/BE); otherwise valid UTF-8 is kept as it is
// and anything else is read as Windows-1252.
enum class TextEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };

struct TextSurvey {
    TextEncoding encoding = TextEncoding::Utf8;
    size_t lineBreaks = 0;  // at least the number of lines less one: enough to reserve for
};
// Reads the whole source once and rewinds it.
TextSurvey SurveyText(ByteSource& source);

// A line without its end. `text` holds at most the reader's `keep` first characters (bytes of
// UTF-8) and is valid until the next call; `length` is the whole line's.
struct TextLine {
    std::string_view text;
    size_t length = 0;
};

// Lines end with CR LF, LF or CR; a final line break adds no empty line, and CR CR LF gives a
// line followed by an empty one. Memory stays at one piece and `keep` characters, whatever
// the length of a line.
class LineReader {
  public:
    LineReader(ByteSource& source, TextEncoding encoding, size_t keep = std::string::npos);
    bool Next(TextLine& line);

  private:
    void Fill();
    void Decode(std::string_view raw, bool last);

    ByteSource& source_;
    TextEncoding encoding_;
    size_t keep_;
    std::string piece_, carry_, text_;
    size_t markLeft_ = 0;  // bytes of the byte-order mark still to skip
    size_t pos_ = 0;       // where the current line starts in text_
    size_t scanned_ = 0;   // text_ before this holds no line end of the current line
    size_t dropped_ = 0;   // characters of the current line beyond `keep`, not held
    bool ended_ = false;
};

}  // namespace talvero
