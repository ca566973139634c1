// Tokens, the 16-pixel font mapping and the 8x8 font mapping.
#include <vector>

#include "ft_fixture.h"

namespace {

std::vector<ft_token> toks(const std::string &s, std::string *err = nullptr) {
    static ft_token t[FT_MAX_TOKENS];
    err_capture e;
    int n = tokenize(s.c_str(), t, "K");
    std::string msg = e.take();
    if (err) *err = msg;
    return std::vector<ft_token>(t, t + n);
}

TEST(Tokens, CodeTable) {
    struct row {
        const char *text;
        std::vector<std::pair<int, int>> want;  // type, value
        const char *message;
    } rows[] = {
        {"{P}", {{TK_PAGE, 0}}, ""},
        {"{P 30}", {{TK_PAUSE, 30}}, ""},
        {"{p}", {}, "[text] K: unknown code {p}"},
        {"{E1 S2}", {{TK_ES, 0x8102}}, ""},
        {"{E1 S2x}", {}, "unknown code {E1 S2x}"},
        {"{00FF}", {{TK_RAW, 0x00FF}}, ""},
        {"{FF}", {}, "unknown code {FF}"},
        {"{G41}", {{TK_GLYPH, 0x41}}, ""},
        {"{GC1}", {{TK_GLYPH, 0x41}}, ""},
        {"{END 90}", {{TK_END, 90}}, ""},
        {"a{b", {{TK_CHAR, 'a'}, {TK_CHAR, '{'}, {TK_CHAR, 'b'}}, ""},
        {"\\{P}", {{TK_CHAR, '{'}, {TK_CHAR, 'P'}, {TK_CHAR, '}'}}, ""},
        {"\\n", {{TK_CHAR, '\\'}, {TK_CHAR, 'n'}}, ""},
        {"\\\\", {{TK_CHAR, '\\'}}, ""},
        {"a\r\nb\tc", {{TK_CHAR, 'a'}, {TK_NEWLINE, 0}, {TK_CHAR, 'b'}, {TK_SPACE, 0}, {TK_CHAR, 'c'}}, ""},
        {"\xC2\xA0\xC2\xAB\xE2\x80\x99\xE2\x80\x94",
         {{TK_SPACE, 0}, {TK_CHAR, '"'}, {TK_CHAR, '\''}, {TK_CHAR, '-'}},
         ""},
        {"\xC3\xA9", {{TK_CHAR, 0xE9}}, ""},
        {"\xC3x", {{TK_CHAR, 3}, {TK_CHAR, 'x'}}, ""},  // a missing continuation ends the sequence early
        {"\xF0\x9F\x98\x80", {{TK_CHAR, 0x1F600}}, ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        std::string err;
        auto t = toks(r.text, &err);
        ASSERT_EQ(t.size(), r.want.size());
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].type, r.want[i].first) << i;
            EXPECT_EQ(t[i].value, r.want[i].second) << i;
        }
        if (*r.message) {
            EXPECT_NE(err.find(r.message), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

TEST(Tokens, LengthLimit) {
    std::string err;
    auto t = toks(std::string(4094, 'a') + "\xE2\x80\xA6", &err);
    ASSERT_EQ(t.size(), 4096u);
    EXPECT_EQ(t[4094].value, '.');
    EXPECT_EQ(t[4095].value, '.');
    EXPECT_NE(err.find("[text] K: text too long, cut"), std::string::npos);
    t = toks(std::string(4096, 'b'), &err);
    EXPECT_EQ(t.size(), 4096u);
    EXPECT_EQ(err, "") << "exactly 4096 tokens is no overlong text";
}

TEST(FontMapping, SixteenPixelCodes) {
    struct row {
        const char *name;
        int slot;
        uint32_t cp;
        int want;
    } rows[] = {
        {"Spanish a acute composed", 1, 0xE1, 0x10},
        {"Spanish inverted question", 1, 0xBF, 0x1E},
        {"a acute in German folds", 3, 0xE1, 'a'},
        {"German sharp s composed", 3, 0xDF, 0x13},
        {"French O circumflex at [", 2, 0xD4, '['},
        {"French [ shown as (", 2, '[', '('},
        {"French } shown as )", 2, '}', ')'},
        {"French | stays", 2, '|', '|'},
        {"Spanish [ stays", 1, '[', '['},
        {"French code 0x7F has no lookalike", 2, 0x7F, '?'},
        {"inverted exclamation outside Spanish", 4, 0xA1, '!'},
        {"copyright", 0, 0xA9, 'C'},
        {"oe ligature outside French", 1, 0x153, 'o'},
        {"multiplication sign", 1, 0xD7, 'x'},
        {"space is not a glyph", 1, ' ', '?'},
        {"beyond the fonts", 1, 0x3042, '?'},
        {"English keeps ASCII", 0, 'Z', 'Z'},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(moji_glyph_l(r.slot, r.cp), r.want);
    }
}

TEST(FontMapping, EightByEightCharacters) {
    struct row {
        const char *name;
        uint32_t cp;
        int room;
        std::string want;
    } rows[] = {
        {"upper case", 'a', 4, "A"},
        {"no room", 'a', 0, ""},
        {"n tilde shows as backslash", 0xF1, 4, "\\"},
        {"o stays", 'o', 4, "O"},
        {"sharp s doubles", 0xDF, 4, "SS"},
        {"sharp s at the end", 0xDF, 1, "S"},
        {"OE ligature", 0x153, 4, "OE"},
        {"inverted exclamation dropped", 0xA1, 4, ""},
        {"copyright", 0xA9, 4, "^"},
        {"e acute folds", 0xE9, 4, "E"},
        {"division sign", 0xF7, 4, "/"},
        {"tilde outside the font", '~', 4, "?"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        char out[4] = {'#', '#', '#', '#'};
        int n = ft_map8(r.cp, out, r.room);
        EXPECT_EQ(std::string(out, (size_t)n), r.want);
    }
}

}  // namespace
