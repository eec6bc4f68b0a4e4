/*
 * Converts text between UTF-8 and a single-byte code page through one table of the upper half's
 * code points; bytes below 0x80 pass through unchanged both ways. Cp1251 decodes each UTF-8
 * sequence with NextCodePoint and finds its byte by scanning the table in ByteOf. Utf8 indexes the
 * table by byte and encodes the result with AppendUtf8.
 */
#include "base/cp1251.h"

#include <array>
#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80..0xFF; 0 marks the one byte (0x98) with no character.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Written for any code point the table lacks, including U+FFFD from malformed input, so each
// decoded sequence still gives exactly one byte.
constexpr char kUnmappable = '?';

// Handles at most three bytes, enough for its callers, which pass only table entries or U+FFFD;
// for example, 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input yields U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  if (lead < 0x80) return lead;
  // A lone continuation byte (0x80..0xBF) gives -1 and decodes as U+FFFD.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For
  // example, 0xC3 0xA9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  char32_t cp = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // A truncated sequence stops here without consuming the offending byte, so the next call reads
    // it as a fresh lead.
    if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
  }
  return cp;
}

char ByteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (size_t b = 0; b < kHighHalf.size(); ++b)
    if (kHighHalf[b] != 0 && kHighHalf[b] == cp) return static_cast<char>(0x80 + b);
  return kUnmappable;
}

}  // namespace

std::string Cp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out += ByteOf(NextCodePoint(utf8, i));
  return out;
}

std::string Utf8(std::string_view cp1251) {
  std::string out;
  // Twice the size is only a first estimate, since a single byte may take up to three in UTF-8.
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80) {
      out += c;
    } else {
      const char16_t cp = kHighHalf[b - 0x80];
      // The byte without a character becomes U+FFFD, encoded as EF BF BD.
      AppendUtf8(out, cp != 0 ? cp : U'\uFFFD');
    }
  }
  return out;
}
