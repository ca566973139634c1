#include "platform/text/bv_text.h"

#include <cstring>

namespace {

// The length of the well-formed UTF-8 sequence at p (at most n bytes), or 0 when it is not one.
size_t utf8_length(const unsigned char *p, size_t n) {
    const unsigned c = p[0];
    size_t len;
    unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0)
            lo = 0xA0;  // overlong
        else if (c == 0xED)
            hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0)
            lo = 0x90;  // overlong
        else if (c == 0xF4)
            hi = 0x8F;  // past U+10FFFF
    } else
        return 0;
    if (n < len || p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 2; i < len; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return len;
}

void put_escaped(std::string &out, unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    out += '\\';
    out += 'x';
    out += hex[c >> 4];
    out += hex[c & 15];
}

}  // namespace

std::string bv_text_shown(const char *s, size_t n) {
    std::string out;
    out.reserve(n);
    const unsigned char *p = (const unsigned char *)s;
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x7F) {
            out += (char)c;
            ++i;
            continue;
        }
        size_t len = c >= 0x80 ? utf8_length(p + i, n - i) : 0;
        // U+0080 to U+009F are C2 80 to C2 9F: controls, not characters.
        if (len == 2 && c == 0xC2 && p[i + 1] <= 0x9F) len = 0;
        if (len == 0) {
            put_escaped(out, c);
            ++i;
            continue;
        }
        out.append(s + i, len);
        i += len;
    }
    return out;
}

std::string bv_text_shown(const char *s) {
    return s ? bv_text_shown(s, std::strlen(s)) : std::string();
}

std::string bv_text_shown(const std::string &s) {
    return bv_text_shown(s.data(), s.size());
}
