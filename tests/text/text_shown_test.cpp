#include <gtest/gtest.h>

#include <string>

#include "platform/text/bv_text.h"

namespace {

struct shown_case {
    std::string in, out;
};

// Controls, DEL, C1 controls and every byte outside well-formed UTF-8 come out as \xHH; printable ASCII
// and UTF-8 characters stay.
TEST(TextShown, EscapesControlsAndBytesThatAreNotUtf8) {
    const shown_case cases[] = {
        {"Games/disc.cue", "Games/disc.cue"},
        {"", ""},
        {"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
        {"\x1b[2J", "\\x1B[2J"},
        {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
        {"\x01\x1f\x7f", "\\x01\\x1F\\x7F"},
        {"bad\xff\xfename.cue", "bad\\xFF\\xFEname.cue"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"},
        {"\xc2\xa0", "\xc2\xa0"},  // U+00A0 is a character
        {"\xc2\x9b"
         "2J",
         "\\xC2\\x9B2J"},  // U+009B, the one-byte CSI
        {"\x9b"
         "2J",
         "\\x9B2J"},                                   // a lone continuation byte
        {"\xc0\xaf", "\\xC0\\xAF"},                    // overlong '/'
        {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},           // overlong, three bytes
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},      // U+10FFFF itself
        {"\xe2\x82", "\\xE2\\x82"},                    // cut at the end
        {"\xe2\x82x", "\\xE2\\x82x"},                  // cut by an ASCII byte
        {"\xf5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},
    };
    for (const shown_case &c : cases) EXPECT_EQ(bv_text_shown(c.in), c.out) << c.out;
}

TEST(TextShown, CountsBytesNotTheFirstNul) {
    EXPECT_EQ(bv_text_shown(std::string("a\0b", 3)), "a\\x00b");
    EXPECT_EQ(bv_text_shown("abc", 2), "ab");
    EXPECT_EQ(bv_text_shown("\xe2\x82\xac", 2), "\\xE2\\x82");  // a character cut by the length
    EXPECT_EQ(bv_text_shown((const char *)nullptr), "");
}

}  // namespace
