// Message extents and the dialogue and ending encoders with their re-wrapping.
#include <vector>

#include "ft_fixture.h"

namespace {

// Guest address of the original message. The encoders get it too and take the header words from
// there, so a test must write the header at M before it encodes.
constexpr uint32_t M = 0x06070000;

TEST(MessageExtent, DialogueAndEnding) {
    struct row {
        const char *name;
        bool ending;
        std::vector<uint16_t> words;
        int end_words;  // 0 = does not parse
    } rows[] = {
        {"header A above 15", false, {16, 0, 0x30, 0, 0}, 0},
        {"header B above 127", false, {3, 128, 0x30, 0, 0}, 0},
        {"two-word control inside", false, {3, 0x10, 0x30, 0, 0x8001, 0x31, 0, 5}, 7},
        {"page pair inside", false, {0, 0, 0x30, 0, 0xFFFF, 0x31, 0, 0}, 7},
        {"ending terminator", true, {1, 2, 3, 0x41, 0xFF00, 30, 0x42, 0xFF00, 120, 0xFF00, 7}, 10},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ft_env f;
        f.words(M, r.words);
        uint32_t end = r.ending ? ft_extent_ending(M) : ft_extent_dialogue(M);
        // The end is the address just after the closing word. In the row with the two-word
        // control, the zero at word 3 is followed by 0x8001 and does not close the message; the
        // zero at word 6 does, so the end is M + 14.
        EXPECT_EQ(end, r.end_words ? M + 2u * (uint32_t)r.end_words : 0u);
    }
    ft_env f;
    f.fill(M, M + 20000, 0x11);  // no end anywhere
    EXPECT_EQ(ft_extent_dialogue(M + 0), 0u);
    f.words(M, {0, 0});
    EXPECT_EQ(ft_extent_ending(M), 0u);
}

// Runs one encoder on the message at M and returns the words it made. The messages and counters go
// out through the optional pointers.
std::vector<uint16_t> enc(bool ending, const std::string &text, int slot, std::string *err = nullptr,
                          int *rew = nullptr, int *pages = nullptr) {
    // Static, so each call writes over the last result. The return below copies the n words in
    // use, which keeps earlier vectors valid.
    static ft_encoded e;
    err_capture cap;
    if (ending)
        ft_encode_ending("K", text.c_str(), M, slot, &e);
    else
        ft_encode_dialogue("K", text.c_str(), M, slot, &e);
    std::string msg = cap.take();
    if (err) *err = msg;
    if (rew) *rew = e.rewrapped;
    if (pages) *pages = e.pages_added;
    return std::vector<uint16_t>(e.w, e.w + e.n);
}

// Glyph words of a dialogue text: code + 1.
std::vector<uint16_t> d(const std::string &s) {
    std::vector<uint16_t> v;
    // '|' and '\n' together spell a page break: "a|\nb" becomes 0x62, 0, 0xFFFF, 0x63.
    for (char ch : s) v.push_back(ch == ' ' ? 1 : ch == '\n' ? 0xFFFF : ch == '|' ? 0 : (uint16_t)(ch + 1));
    return v;
}

TEST(DialogueEncoder, WrapAndPageTable) {
    // Exactly one full line. Five of them with four breaks make 5 x 35 + 4 = 179 units, too much
    // for a page although six lines are allowed; four make 143 and fit.
    const std::string a35(35, 'A');
    struct row {
        const char *name;
        std::string text;
        std::string body;  // the expected content, '\n' = 0xFFFF, '|' = 0x0000
        int rewrapped, pages;
    } rows[] = {
        {"short", "Hi there", "Hi there", 0, 0},
        {"36 letters break before the 36th", std::string(36, 'B'), std::string(35, 'B') + "\nB", 1, 0},
        {"break at the last space", std::string(19, 'C') + " " + std::string(17, 'D'),
         std::string(19, 'C') + "\n" + std::string(17, 'D'), 1, 0},
        {"space at the column limit becomes the break", a35 + " x", a35 + "\nx", 1, 0},
        {"a line break forgets the last space", "ab cd\n" + std::string(36, 'X'),
         "ab cd\n" + std::string(35, 'X') + "\nX", 1, 0},
        {"seven lines: a page after the sixth", "1\n2\n3\n4\n5\n6\n7", "1\n2\n3\n4\n5\n6|\n7", 0, 1},
        {"five full lines cost 179: split after the fourth",
         a35 + "\n" + a35 + "\n" + a35 + "\n" + a35 + "\n" + a35,
         a35 + "\n" + a35 + "\n" + a35 + "\n" + a35 + "|\n" + a35, 0, 1},
        {"page code", "a{P}b", "a|\nb", 0, 0},
        {"page code at the end adds an empty page", "a{P}", "a|\n", 0, 0},
        {"E-S word and raw words", "{E1 S2}x{8003}{FFFF}y{0000}", "", 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ft_env f;
        // These two header words must come back unchanged at the front of the result.
        f.words(M, {3, 0x10});
        int rew = 0, pages = 0;
        std::string err;
        auto w = enc(false, r.text, 0, &err, &rew, &pages);
        std::vector<uint16_t> want = {3, 0x10};
        // d() has no sign for raw words, so this row spells them out. E1 S2 gives 0x8102, and the
        // {0000} at the end of the text adds no third zero to the closing pair.
        if (std::string(r.name) == "E-S word and raw words") {
            want.insert(want.end(), {0x8102, 'x' + 1, 0x8003, 0xFFFF, 'y' + 1});
        } else {
            auto b = d(r.body);
            want.insert(want.end(), b.begin(), b.end());
        }
        want.insert(want.end(), {0, 0});
        EXPECT_EQ(w, want);
        EXPECT_EQ(rew, r.rewrapped);
        EXPECT_EQ(pages, r.pages);
        if (rew || pages) {
            EXPECT_NE(err.find("[text] K: "), std::string::npos);
        }
    }
}

TEST(EndingEncoder, TerminatorsPausesAndWidth) {
    ft_env f;
    f.words(M, {7, 8, 9});
    auto w = enc(true, "Ab c", 0);
    // Endings differ from dialogues: three header words, letters as their own codes, a space as 0.
    // Without an {END} code the closing pause is 120.
    EXPECT_EQ(w, (std::vector<uint16_t>{7, 8, 9, 'A', 'b', 0, 'c', 0xFF00, 120, 0xFF00}));
    w = enc(true, "x{P 30}y{END 45}ignored", 0);
    // {END 45} replaces the 120, and the text after it is dropped.
    EXPECT_EQ(w, (std::vector<uint16_t>{7, 8, 9, 'x', 0xFF00, 30, 'y', 0xFF00, 45, 0xFF00}));
    int rew = 0;
    // 60 letters in all, but only 30 on either side of the pause, so neither run reaches the
    // width.
    w = enc(true, std::string(30, 'q') + "{P 1}" + std::string(30, 'r'), 0, nullptr, &rew);
    EXPECT_EQ(rew, 0) << "a pause resets the column count";
    std::string err;
    w = enc(true, std::string(35, 'q'), 0, &err, &rew);
    EXPECT_EQ(rew, 1);
    // Three header words and 34 letters fill w[0] to w[36], so the break lands at w[37].
    EXPECT_EQ(w[3 + 34], 0xFFFF) << "width 34";
    EXPECT_NE(err.find("[text] K: 1 line(s) re-wrapped"), std::string::npos) << err;
    w = enc(true, std::string(5000, 'z'), 0, &err);
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(std::vector<uint16_t>(w.end() - 3, w.end()), (std::vector<uint16_t>{0xFF00, 120, 0xFF00}))
        << "the terminator survives a full unit list";
}

TEST(DialogueEncoder, OverlongEncodingIsFlagged) {
    ft_env f;
    f.words(M, {0, 0});
    static ft_encoded e;
    err_capture cap;
    std::string big;
    for (int i = 0; i < 4096; ++i) big += "{P}";  // 4,097 pages: 8,192 words of separators alone
    ft_encode_dialogue("K", big.c_str(), M, 0, &e);
    cap.take();
    EXPECT_TRUE(e.overflow);
    // The count stops at the capacity, so n alone cannot tell a full result from a cut one;
    // overflow has to be read as well.
    EXPECT_EQ(e.n, FT_OUT_WORDS);
}

}  // namespace
