// Message tables, choice menus and the kernel string hooks, on synthetic modules in guest RAM.
#include <string.h>

#include "ft_fixture.h"
#include "runtime/sh2.h"

namespace {

// Both lie inside the GAME.BIN and VS.BIN images that the tests register, from 0x06060000 to
// 0x060A0000. A pointer must fall inside the module to count as a message.
constexpr uint32_t TABLE = 0x06070000, MSGS = 0x06080000;

// A GAME.BIN dialogue table of n messages, message k = header 1 2, the letter 'A' + k - 1, end.
void dialogue_table(ft_env &f, uint32_t table, int n) {
    // Entry 0 is no message. It gets a value of its own so that a test can see it carried over
    // into the new table.
    f.put32(table, 0xCAFE0000);
    for (int k = 1; k <= n; ++k) {
        // Messages stand 0x20 bytes apart and count from 1, so message 2 is at MSGS + 0x40.
        uint32_t m = MSGS + 0x20u * (uint32_t)k;
        f.put32(table + 4u * (uint32_t)k, m);
        f.words(m, {1, 2, (uint16_t)('A' + k - 1 + 1), 0, 0});
    }
}
// Reads one language's copy of the text ROM directly, whatever language is set. Slot 0 is the
// disc's English. A read over the guest bus gives the copy of the current language instead.
uint32_t rom32(int slot, uint32_t a) {
    return ft_rom_get32(slot, a - FT_ROM_BASE);
}

TEST(MessageTables, FortyTwoMessagesOverFortyPointers) {
    ft_env f;
    f.module("GAME.BIN", 0x06060000, 0x40000);
    dialogue_table(f, TABLE, 40);
    f.put32(TABLE + 4 * 41, 0x00001111);  // outside the module: the disc's count ends at 40
    f.put32(TABLE + 4 * 42, 0x00002222);
    // Number 42 lies past the 40 the disc counts, so the new table must grow to 42 entries.
    // Pointers 41 and 42 are then copied as they stand.
    ASSERT_EQ(f.lang(1, R"({"GAME:06070000:001": "Uno", "GAME:06070000:042": "Cuarenta y dos"})"), 1);
    f.rom();
    err_capture e;
    f.c.r[4] = TABLE;
    d_set_game(&f.c);
    std::string err = e.take();
    uint32_t t = f.get32(0x06095BF0);
    ASSERT_EQ(t & 0xFF000000u, FT_ROM_BASE);
    EXPECT_NE(err.find("[text] GAME:06070000: 42 messages, translated: es 2"), std::string::npos) << err;
    EXPECT_EQ(rom32(0, t), 0xCAFE0000u);
    EXPECT_EQ(rom32(0, t + 4 * 41), 0x00001111u);
    EXPECT_EQ(rom32(0, t + 4 * 42), 0x00002222u);
    EXPECT_EQ(rom32(0, t + 4 * 2), MSGS + 0x40) << "slot 0 keeps the disc's pointers";
    EXPECT_EQ(rom32(1, t + 4 * 2), MSGS + 0x40) << "an untranslated message keeps the disc's";
    uint32_t m1 = rom32(1, t + 4);
    ASSERT_EQ(m1 & 0xFF000000u, FT_ROM_BASE);
    // Words read through the guest view come from the slot of the current language, so Spanish has
    // to be set before its message can be read at m1.
    bv_port.language = 1;
    EXPECT_EQ(f.words_at(m1, 6), (std::vector<uint16_t>{1, 2, 'U' + 1, 'n' + 1, 'o' + 1, 0}));
    EXPECT_EQ(f.rd(t + 4, 4), m1) << "the guest reads the Spanish copy";

    // The second call answers from the cache, silently.
    err_capture e2;
    // Clearing the cell proves that the second call writes it again, and does not merely leave the
    // first result there.
    f.put32(0x06095BF0, 0);
    d_set_game(&f.c);
    EXPECT_EQ(f.get32(0x06095BF0), t);
    EXPECT_EQ(e2.take(), "");
}

TEST(MessageTables, AHugeMessageNumberDoesNotSizeTheTable) {
    ft_env f;
    f.module("GAME.BIN", 0x06060000, 0x40000);
    dialogue_table(f, TABLE, 3);
    // A zero in entry 4 ends the disc's count at three.
    f.put32(TABLE + 16, 0);
    err_capture e;
    // The first key asks for a message far beyond the table. It must neither raise the count nor
    // reserve space, while the valid key 002 is still used.
    ASSERT_EQ(f.lang(1, R"({"GAME:06070000:4000000000": "x", "GAME:06070000:002": "y"})"), 1);
    f.rom();
    // The fill level before the build, so the difference below is what this one table took.
    uint32_t top = ft_rom_top;
    rom_table(TABLE, 'D');
    std::string err = e.take();
    EXPECT_NE(err.find("GAME:06070000: 3 messages"), std::string::npos) << err;
    EXPECT_LT(ft_rom_top - top, 200u) << "4 + 4 x 3 bytes and one message, not gigabytes";
}

TEST(MessageTables, TwoLanguagesAndTheDisc) {
    ft_env f;
    f.module("VS.BIN", 0x06060000, 0x40000);
    dialogue_table(f, TABLE, 3);
    ASSERT_EQ(f.lang(1, R"({"VS:06070000:001": "Hola"})"), 1);
    ASSERT_EQ(f.lang(2, R"({"VS:06070000:001": "Salut"})"), 1);
    f.rom();
    err_capture e;
    uint32_t t = rom_table(TABLE, 'D');
    e.take();
    ASSERT_NE(t, 0u);
    // One table address serves all languages: the same entry holds another pointer in each slot,
    // and the guest follows whichever slot is switched in.
    uint32_t es = rom32(1, t + 4), fr = rom32(2, t + 4);
    EXPECT_NE(es, fr);
    EXPECT_EQ(rom32(0, t + 4), MSGS + 0x20);
    f.c.r[4] = TABLE;
    d_set_vs(&f.c);
    // The VS.BIN hook stores its table in a different cell from the GAME.BIN one, and gets the
    // address already built above.
    EXPECT_EQ(f.get32(0x060E024C), t);
}

TEST(MessageTables, EndingKeyAndFallbacks) {
    ft_env f;
    f.module("ENDING.BIN", 0x06060000, 0x10000);
    const uint32_t table = 0x0606B000, m = 0x0606C000;
    f.put32(table, 0);
    f.put32(table + 4, m);
    f.words(m, {1, 2, 3, 'A', 0xFF00, 120, 0xFF00});
    // An ending's key names the address of the pointer, table + 4 = 0606B004, and not the table
    // with a message number as dialogue keys do.
    ASSERT_EQ(f.lang(4, R"({"ENDING:0606B004:0": "Fine"})"), 1);
    f.rom();
    err_capture e;
    f.c.r[4] = table;
    n_set_ending(&f.c);
    std::string err = e.take();
    uint32_t t = f.get32(0x0606B0C0);
    ASSERT_EQ(t & 0xFF000000u, FT_ROM_BASE) << err;
    uint32_t it = rom32(4, t + 4);
    bv_port.language = 4;
    // The header has three words and the letters keep their own codes, without the + 1 of the
    // dialogues.
    EXPECT_EQ(f.words_at(it, 7), (std::vector<uint16_t>{1, 2, 3, 'F', 'i', 'n', 'e'}));
    // A table outside every active module, or named by no file, stays the disc's.
    f.c.r[4] = 0x060F0000;
    n_set_ending(&f.c);
    // The cell must still be set when there is no translated table; it then gets the guest's own
    // pointer.
    EXPECT_EQ(f.get32(0x0606B0C0), 0x060F0000u);
    // Inside the module but named in no language file: the result is 0, which tells the caller to
    // keep the disc's table.
    EXPECT_EQ(rom_table(0x06062000, 'N'), 0u);
}

TEST(MessageTables, SourceHashMismatchWarnedOncePerRun) {
    ft_env f;
    f.module("GAME.BIN", 0x06060000, 0x40000);
    dialogue_table(f, TABLE, 2);
    // The hash covers the message up to and including its first closing zero: two header words,
    // one glyph and the zero, 8 bytes.
    uint32_t good = ft_fnv32_guest(MSGS + 0x40, 8);
    char json[256];
    snprintf(
        json, sizeof json,
        R"({"GAME:06070000:001": {"text": "x", "src": "1234"}, "GAME:06070000:002": {"text": "y", "src": "%08x"}})",
        good);
    ASSERT_EQ(f.lang(1, json), 1);
    f.rom();
    err_capture e;
    uint32_t t = rom_table(TABLE, 'D');
    // Without this the second build would be answered from the cache and could not show that the
    // warning is held back.
    ft_n_tcache = 0;  // built again, as when the cache is full
    rom_table(TABLE, 'D');
    std::string err = e.take();
    EXPECT_EQ(count_of(err, "GAME:06070000:001: the original here is not the expected one"), 1u) << err;
    EXPECT_NE(err.find("(some left in English)"), std::string::npos);
    // Message 1 has the wrong hash and keeps the disc's pointer, while message 2 in the same table
    // is translated. One bad entry does not drop the others.
    EXPECT_EQ(rom32(1, t + 4), MSGS + 0x20);
    EXPECT_NE(rom32(1, t + 8), MSGS + 0x40) << "a matching src is translated";
}

TEST(MessageTables, SelfTestOnTheDiscsOwnTexts) {
    ft_env f;
    f.module("GAME.BIN", 0x06060000, 0x40000);
    dialogue_table(f, TABLE, 5);
    // Each translation is the very letter the disc's message has, so encoding it must give back
    // the same words.
    std::string json = "{";
    for (int k = 1; k <= 5; ++k)
        json += std::string(k > 1 ? "," : "") + "\"GAME:06070000:00" + std::to_string(k) + "\": \"" +
                (char)('A' + k - 1) + "\"";
    json += "}";
    ASSERT_EQ(f.lang(1, json), 1);
    f.rom();
    ft_selftest = 1;
    err_capture e;
    rom_table(TABLE, 'D');
    std::string err = e.take();
    EXPECT_EQ(st_same, 5u);
    EXPECT_EQ(st_diff, 0u) << err;
    EXPECT_NE(err.find("[text] selftest so far: 5 identical, 0 different"), std::string::npos);

    ft_lang_reset();
    // The table built from the first language file has to be forgotten, or the changed text would
    // not be encoded at all.
    ft_n_tcache = 0;
    ASSERT_EQ(f.lang(1, R"({"GAME:06070000:001": "AB"})"), 1);
    ft_selftest = 1;
    err_capture e2;
    rom_table(TABLE, 'D');
    err = e2.take();
    EXPECT_EQ(st_diff, 1u);
    // "AB" encodes to 1, 2, 'B', 'C', 0, five words, against the disc's 1, 2, 'B', 0, four words.
    // They part at word 3, counted from 0.
    EXPECT_NE(err.find("[text] selftest GAME:06070000:001: differs at word 3 (5 vs 4 words)"),
              std::string::npos)
        << err;
}

TEST(MessageTables, OverlongTranslationLeftInEnglish) {
    ft_env f;
    f.module("GAME.BIN", 0x06060000, 0x40000);
    dialogue_table(f, TABLE, 1);
    std::string pages;
    // Each {P} adds two words of separators, so 4096 of them overflow the encoder. A cut message
    // must not be used.
    for (int i = 0; i < 4096; ++i) pages += "{P}";
    ASSERT_EQ(f.lang(1, "{\"GAME:06070000:001\": \"" + pages + "\"}"), 1);
    f.rom();
    err_capture e;
    uint32_t t = rom_table(TABLE, 'D');
    std::string err = e.take();
    EXPECT_EQ(rom32(1, t + 4), MSGS + 0x20) << "the disc message stays in that language";
    EXPECT_NE(err.find("(some left in English)"), std::string::npos) << err;
}

// --- Choice menus ------------------------------------------------------------------------------------

constexpr uint32_t CT = 0x060F8000;

// Menu at a: items (16-bit words, letters + 1), 0xFFFF, then one value per item.
void menu(ft_env &f, uint32_t a, const std::vector<std::string> &items) {
    std::vector<uint16_t> w;
    for (auto &it : items) {
        for (char ch : it) w.push_back(ch == ' ' ? 1 : (uint16_t)(ch + 1));
        // A zero ends each item, so a menu can be measured without knowing the number of its
        // items.
        w.push_back(0);
    }
    w.push_back(0xFFFF);
    // The values differ from one another, so a test can see that they still follow the items after
    // the texts have changed length.
    for (size_t i = 0; i < items.size(); ++i) w.push_back((uint16_t)(0x100 + i));
    f.words(a, w);
}

TEST(ChoiceMenus, MenuCountsItemsAndWidths) {
    ft_env f;
    const uint32_t T = 0x060F9000;  // the menus lie below their table
    f.module("GAME.BIN", 0x06060000, 0x40000);
    // Entry 0 is not a menu and has to be copied unchanged.
    f.put32(T, 0x77);
    f.put32(T + 4, CT + 0x100);
    f.put32(T + 8, CT + 0x200);
    f.put32(T + 12, 0x00200000);  // below the block: the list ends
    menu(f, CT + 0x100, {"YES", "NO", "MAYBE"});
    menu(f, CT + 0x200, {"A"});
    // The key 01.3 is menu 1, item 3. Item 2 has no entry and must keep its disc text between the
    // translated ones. The last text has 26 + 7 = 33 letters, one column over the limit, which
    // brings a warning.
    ASSERT_EQ(
        f.lang(
            1,
            R"({"CHOICE:01.1": "SI", "CHOICE:01.3": "QUIZAS", "CHOICE:02.1": "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG"})"),
        1);
    f.rom();
    f.put32(0x06095BEC, T);
    err_capture e;
    // Works on the cell, not on a table pointer: it reads the disc's table from there and replaces
    // it with the one in the text ROM.
    choice_fix(0x06095BEC);
    std::string err = e.take();
    EXPECT_NE(err.find("[text] CHOICE: 2 menus, 2 translations"), std::string::npos) << err;
    EXPECT_NE(err.find("[text] CHOICE:02.1: choice is 33 columns wide (the originals use <= 32)"),
              std::string::npos);
    uint32_t t = f.get32(0x06095BEC);
    ASSERT_EQ(t & 0xFF000000u, FT_ROM_BASE);
    EXPECT_EQ(rom32(0, t), 0x77u);
    EXPECT_EQ(rom32(0, t + 4), CT + 0x100);
    uint32_t m = rom32(1, t + 4);
    bv_port.language = 1;
    auto L = [](char ch) { return (uint16_t)(ch + 1); };
    // SI, NO and QUIZAS with their zeros take 3 + 3 + 7 = 13 words. The end mark is word 13 and
    // the values start at word 14.
    EXPECT_EQ(f.words_at(m, 15), (std::vector<uint16_t>{L('S'), L('I'), 0, L('N'), L('O'), 0, L('Q'), L('U'),
                                                        L('I'), L('Z'), L('A'), L('S'), 0, 0xFFFF, 0x100}));
    // Word 15 is the second item's value, right behind the first.
    EXPECT_EQ(f.rd(m + 30, 2), 0x101u);
    // The next initialisation finds the table in the cache.
    f.put32(0x06095BEC, T);
    choice_fix(0x06095BEC);
    EXPECT_EQ(f.get32(0x06095BEC), t);
}

TEST(ChoiceMenus, NoChoiceEntriesLeaveTheDiscTable) {
    ft_env f;
    f.put32(CT + 4, CT + 0x100);
    menu(f, CT + 0x100, {"A"});
    // A language is loaded, but without a CHOICE key, so building a table would bring nothing and
    // the cell stays as it is.
    ASSERT_EQ(f.lang(1, R"({"GAME:06070000:001": "x"})"), 1);
    f.rom();
    f.put32(0x06095BEC, CT);
    choice_fix(0x06095BEC);
    EXPECT_EQ(f.get32(0x06095BEC), CT);
    f.put32(0x06095BEC, 0x060E0000);  // outside the menu block
    choice_fix(0x06095BEC);
    EXPECT_EQ(f.get32(0x06095BEC), 0x060E0000u);
}

TEST(ChoiceMenus, TableAboveItsOwnAddressEndsTheList) {
    ft_env f;
    const uint32_t T = 0x060F9000;
    f.put32(T + 4, 0x060F8100);
    // This menu lies above its table, unlike the first. Entry 3 leads to a proper menu again, yet
    // the count must stay at 2.
    f.put32(T + 8, 0x060F9100);
    f.put32(T + 12, 0x060F8100);
    menu(f, 0x060F8100, {"X"});
    menu(f, 0x060F9100, {"Y"});
    ASSERT_EQ(f.lang(1, R"({"CHOICE:01.1": "Z"})"), 1);
    f.rom();
    f.put32(0x060E0248, T);
    err_capture e;
    choice_fix(0x060E0248);
    EXPECT_NE(e.take().find("CHOICE: 2 menus"), std::string::npos);
}

TEST(ChoiceMenus, OverlongMenuKeepsTheDiscsMenu) {
    ft_env f;
    f.put32(CT + 4, CT + 0x100);
    menu(f, CT + 0x100, {"A", "B"});
    // Each item is 100 letters and a zero, so the two make 2 x 101 = 202 words against the 158
    // that fit.
    ASSERT_EQ(f.lang(1, "{\"CHOICE:01.1\": \"" + std::string(100, 'x') + "\", \"CHOICE:01.2\": \"" +
                            std::string(100, 'y') + "\"}"),
              1);
    f.rom();
    f.put32(0x06095BEC, CT);
    err_capture e;
    choice_fix(0x06095BEC);
    std::string err = e.take();
    EXPECT_NE(err.find("[text] CHOICE:01: 202 words, more than the 158 the menu has room for"),
              std::string::npos)
        << err;
    uint32_t t = f.get32(0x06095BEC);
    // The menu is kept whole in English, not shortened or half translated, and the new table
    // simply points back to it.
    EXPECT_EQ(rom32(1, t + 4), CT + 0x100) << "the game's menu buffer holds 158 words";
}

// The mode initialisation runs first, natively, from the module's own table.
uint32_t g_init_calls;
// Stands for the game's own initialisation, which puts the disc's table pointer in the cell. The
// override has to run it first, as before that there is no table to translate.
void fake_init(sh2_ctx *c) {
    ++g_init_calls;
    sh2_bus_wr32(0x06095BEC, CT);
    c->next = c->pr;
}
uint32_t g_queue_calls;
void fake_queue(sh2_ctx *c) {
    ++g_queue_calls;
    c->next = c->pr;
}

TEST(ChoiceMenus, InitOverrideAndTheTestMessage) {
    ft_env f;
    static const sh2_func_entry game[] = {
        {0x06064AE4, 0, fake_init}, {0x06064B84, 0, fake_queue}, {0, 0, nullptr}};
    f.module("GAME.BIN", 0x06060000, 0x40000, game);
    f.put32(CT + 4, CT + 0x100);
    menu(f, CT + 0x100, {"A"});
    ASSERT_EQ(f.lang(1, R"({"CHOICE:01.1": "B"})"), 1);
    f.rom();
    g_init_calls = 0;
    err_capture e;
    // The override goes in over the module's own table, where fake_init stays reachable for it.
    sh2_override_module("GAME.BIN", 0x06064AE4, init_game);
    f.run(0x06064AE4);
    e.take();
    EXPECT_EQ(g_init_calls, 1u);
    EXPECT_EQ(f.get32(0x06095BEC) & 0xFF000000u, FT_ROM_BASE);

    // Choosing a menu turns the test message on; the request counter then decides which call shows
    // it.
    ft_test_choice = 9;
    g_queue_calls = 0;
    // The routine that brings up a menu. The stub only records the call, with the menu number in
    // r4.
    f.stub(0x06064BD6);
    sh2_override_module("GAME.BIN", 0x06064B84, test_msg);
    // The first five requests go on to the game's routine, which makes the count 5, and the sixth
    // is replaced by the menu.
    for (int i = 0; i < 6; ++i) f.run(0x06064B84);
    EXPECT_EQ(g_queue_calls, 5u);
    ASSERT_EQ(f.calls.size(), 1u) << "the sixth request brings up the test menu";
    EXPECT_EQ(f.calls[0].r[4], 9u);
    EXPECT_EQ(f.calls[0].r[5], 24u);
    f.run(0x06064B84);
    // The recorded calls are those of the latest run alone, so an empty list means that the
    // seventh request did not bring the menu up again.
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(g_queue_calls, 5u) << "from the seventh on nothing is queued";
}

// --- Kernel string hooks ------------------------------------------------------------------------------

uint32_t g_seen_ptr, g_seen_r4, g_draws;
// Notes which string the record points to while the drawing runs. The hook changes the pointer
// only for that time, so looking at the record afterwards would not show it.
void fake_draw16(sh2_ctx *c) {
    ++g_draws;
    g_seen_ptr = sh2_bus_rd32(c->r[4] + 12);
    c->next = c->pr;
}
// The 8-bit records keep their string pointer at +8, the 16-bit ones at +12.
void fake_draw8(sh2_ctx *c) {
    g_seen_ptr = sh2_bus_rd32(c->r[4] + 8);
    c->next = c->pr;
}
// Serves the length, width and height routines alike. The fixed 77 shows that the hook passes the
// kernel's result through.
void fake_len(sh2_ctx *c) {
    g_seen_r4 = c->r[4];
    c->r[0] = 77;
    c->next = c->pr;
}
// The kernel routines that the hooks call on to. Each address overridden in strings_env needs its
// entry here.
const sh2_func_entry kKernel[] = {{0x0600A076, 0, fake_draw16}, {0x0600A19A, 0, fake_len},
                                  {0x0600A1AA, 0, fake_len},    {0x0600A1D4, 0, fake_len},
                                  {0x0600A274, 0, fake_draw16}, {0x0600A422, 0, fake_draw8},
                                  {0x0600A49C, 0, fake_len},    {0, 0, nullptr}};

// A ready set-up for the string hooks: the options module for the key names, the fake kernel, one
// Spanish file from the given JSON, the text ROM and then the seven overrides. Spanish is the
// current language from the start.
struct strings_env : ft_env {
    strings_env(const char *json) {
        module("OPTION.BIN", 0x06060000, 0x10000);
        kernel(kKernel);
        EXPECT_EQ(lang(1, json), 1);
        rom();
        bv_port.language = 1;
        sh2_override(0x0600A076, k_str16);
        sh2_override(0x0600A274, k_str16_clip);
        sh2_override(0x0600A19A, k_len16);
        sh2_override(0x0600A1AA, k_width16);
        sh2_override(0x0600A1D4, k_height16);
        sh2_override(0x0600A422, k_str8);
        sh2_override(0x0600A49C, k_len8);
    }
};

TEST(StringHooks, SixteenBitMappingTable) {
    strings_env f(
        R"({"OPTION:06061000": "  Hola", "OPTION:06061100": "Xy", "OPTION:06061200": {"text": "Q", "src": "1"}})");
    // Two leading spaces before the letters. The game may pass a pointer that has already stepped
    // over them, and the translation must then be entered just as far in.
    f.words(0x06061000, {0, 0, 'A', 'B', 0xFFFF});
    f.words(0x06061100, {0, 'C', 0xFFFF});
    f.words(0x06061200, {'D', 0xFFFF});
    err_capture e;
    uint32_t start = map_s(0x06061000);
    ASSERT_EQ(start & 0xFF000000u, FT_ROM_BASE);
    EXPECT_EQ(f.words_at(start, 7), (std::vector<uint16_t>{0, 0, 'H', 'o', 'l', 'a', 0xFFFF}));
    struct row {
        const char *name;
        // 0 stands for the start of the second translation, whose address is known only after it
        // has been built.
        uint32_t p, want;
    } rows[] = {
        {"two words past the start", 0x06061004, start + 4},
        {"one word past the start", 0x06061002, start + 2},
        {"past a space of a translation without one", 0x06061102, 0},
        {"a letter is not stepped over", 0x06061006, 0x06061006},
        {"into the text ROM: never mapped again", start, start},
        {"hash mismatch keeps the disc's", 0x06061200, 0x06061200},
        {"no entry", 0x06062000, 0x06062000},
    };
    // "Xy" has no leading space to step over, so a pointer one word into the disc's string maps to
    // its very beginning.
    uint32_t xy = map_s(0x06061100);
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A pointer that cannot be matched comes back unchanged. The row with three words past the
        // start shows it: the words stepped over include the letter A.
        EXPECT_EQ(map_s(r.p), r.want ? r.want : xy);
    }
    map_s(0x06061200);  // the mismatch again: no second line
    std::string err = e.take();
    // The leading space is not counted as a glyph, so the disc's string has 1. The longer text
    // brings a warning but is used all the same.
    EXPECT_NE(err.find("OPTION:06061100: 2 glyphs, the original has 1"), std::string::npos) << err;
    EXPECT_EQ(count_of(err, "OPTION:06061200: the original here is not the expected one"), 1u);
    bv_port.language = 0;
    EXPECT_EQ(map_s(0x06061000), 0x06061000u) << "English reads the disc";

    bv_port.language = 1;
    for (uint32_t routine : {0x0600A19Au, 0x0600A1AAu, 0x0600A1D4u}) {
        SCOPED_TRACE(gt_hex(routine));
        g_seen_r4 = 0;
        f.c.r[4] = 0x06061004;
        f.run(routine);
        // The measuring routines must get the same mapped pointer as the drawing ones, or the text
        // would be placed by the length of the disc's string.
        EXPECT_EQ(g_seen_r4, start + 4);
        EXPECT_EQ(f.c.r[0], 77u);
    }
}

TEST(StringHooks, SelfTestOfStrings) {
    strings_env f(
        R"({"OPTION:06061000": "AB", "OPTION:06061100": "AC", "OPTION:06062000": "OK", "OPTION:06062100": "NO"})");
    f.words(0x06061000, {'A', 'B', 0xFFFF});
    f.words(0x06061100, {'A', 'B', 0xFFFF});
    f.put_bytes(0x06062000, {'O', 'K', 0});
    f.put_bytes(0x06062100, {'O', 'K', 0});
    // Set before the first mapping, as the comparison is made when a string is built.
    ft_selftest = 1;
    err_capture e;
    map_s(0x06061000);
    map_s(0x06061100);
    map_a(0x06062000);
    map_a(0x06062100);
    std::string err = e.take();
    // One 16-bit and one 8-bit string agree with the disc, and one of each kind differs; both
    // kinds add to the same counters.
    EXPECT_EQ(st_same, 2u);
    EXPECT_EQ(st_diff, 2u);
    // 'B' and 'C' part at word 1. The end mark is not in the counts, so both strings have 2 words.
    EXPECT_NE(err.find("[text] selftest OPTION:06061100: differs at word 1 (2 vs 2 words)"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("[text] selftest OPTION:06062100: differs"), std::string::npos) << err;
}

TEST(StringHooks, KernelStringsUseTheKernelsName) {
    ft_env f;
    // The image runs from 0x06004000 to 0x06020000. Its keys use the file name without the
    // extension, as the other modules' keys do.
    static const sh2_module kernel = {"0KRNL.BIN", 0x06004000, 0x1C000, 0, nullptr};
    ft_kernel_module = &kernel;
    ASSERT_EQ(f.lang(1, R"({"0KRNL:06010000": "Hola"})"), 1);
    f.rom();
    bv_port.language = 1;
    f.words(0x06010000, {'A', 0xFFFF});
    err_capture e;
    EXPECT_EQ(map_s(0x06010000) & 0xFF000000u, FT_ROM_BASE);
    EXPECT_EQ(map_s(0x06030000), 0x06030000u) << "outside the kernel image";
    e.take();
    // The pointer is global and has to be cleared, or later tests would find a kernel image they
    // did not set up.
    ft_kernel_module = nullptr;
}

TEST(StringHooks, RedrawAfterALanguageSwitch) {
    strings_env f(R"({"OPTION:06061000": "Hola"})");
    f.words(0x06061000, {'A', 0xFFFF});
    const uint32_t rec = 0x06063000;
    f.put32(rec + 12, 0x06061000);
    err_capture e;
    f.c.r[4] = rec;
    f.run(0x0600A076);
    EXPECT_EQ(g_seen_ptr & 0xFF000000u, FT_ROM_BASE) << "drawn with the translation";
    // The game owns the record and may compare or reuse the pointer, so the hook puts it back
    // after the drawing.
    EXPECT_EQ(f.get32(rec + 12), 0x06061000u) << "the record gets its own pointer back";
    // The first drawing leaves the rebuild flag alone; it is set only when the string differs from
    // the one last drawn for this record.
    EXPECT_EQ(f.get16(rec + 16), 0u);
    bv_port.language = 0;
    f.c.r[4] = rec;
    f.run(0x0600A076);
    EXPECT_EQ(g_seen_ptr, 0x06061000u);
    EXPECT_EQ(f.get16(rec + 16), 1u) << "the kernel rebuilds the record's glyphs";

    // The clipped routine clears the record's glyph area through its own routine first.
    const uint32_t rec2 = 0x06063400;
    f.put32(rec2 + 12, 0x06061000);
    f.stub(0x0600A24C);
    bv_port.language = 1;
    f.c.r[4] = rec2;
    f.run(0x0600A274);
    // No earlier text is known for this record, so there is nothing to clear yet.
    EXPECT_TRUE(f.calls.empty());
    bv_port.language = 0;
    f.c.r[4] = rec2;
    f.run(0x0600A274);
    ASSERT_EQ(f.calls.size(), 1u);
    // The clearing routine gets the record itself in r4.
    EXPECT_EQ(f.calls[0].r[4], rec2);
    e.take();
}

TEST(StringHooks, EightBitStrings) {
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the next letter is an e.
    strings_env f("{\"OPTION:06062000\": \"\xC2\xA1Stra\xC3\x9F"
                  "e!\", \"OPTION:06062100\": \"  ok\"}");
    const char disc[] = "STREET";
    // Runs up to and including strlen, so the NUL is written too.
    for (size_t i = 0; i <= strlen(disc); ++i) f.put8(0x06062000 + (uint32_t)i, (uint8_t)disc[i]);
    const char disc2[] = "  NO";
    for (size_t i = 0; i <= strlen(disc2); ++i) f.put8(0x06062100 + (uint32_t)i, (uint8_t)disc2[i]);
    const uint32_t rec = 0x06063800;
    f.put32(rec + 8, 0x06062000);
    f.c.r[4] = rec;
    f.run(0x0600A422);
    std::string got;
    for (uint32_t a = g_seen_ptr; f.rd(a, 1); ++a) got += (char)f.rd(a, 1);
    // The 8-bit font gets capitals only: the inverted exclamation mark is dropped and the sharp s
    // becomes SS, so the length can change in both directions.
    EXPECT_EQ(got, "STRASSE!");
    EXPECT_EQ(f.get32(rec + 8), 0x06062000u);
    EXPECT_EQ(map_a(0x06062001), 0x06062001u) << "one byte past a letter has no entry";
    uint32_t ok = map_a(0x06062100);
    // Disc and translation both begin with two blanks, so a pointer two bytes in maps two bytes
    // into the translation.
    EXPECT_EQ(map_a(0x06062102), ok + 2) << "past the leading blanks of both";
    f.c.r[4] = 0x06062100;
    f.run(0x0600A49C);
    EXPECT_EQ(g_seen_r4, ok);
    EXPECT_EQ(map_a(ok), ok) << "a text-ROM pointer is never mapped again";
}

TEST(StringHooks, EightBitBuildsMismatchAndAFullRom) {
    strings_env f(
        R"({"OPTION:06062000": "LONGER TEXT", "OPTION:06062100": "AB", "OPTION:06062200": {"text": "X", "src": "5"},
                     "OPTION:06062300": "FULL"})");
    for (uint32_t a : {0x06062000u, 0x06062100u, 0x06062200u, 0x06062300u}) f.put_bytes(a, {'Q', 0});
    auto str = [&](uint32_t a) {
        std::string s;
        for (; f.rd(a, 1); ++a) s += (char)f.rd(a, 1);
        return s;
    };
    err_capture e;
    EXPECT_EQ(str(map_a(0x06062000)), "LONGER TEXT");
    // Built right after a longer string, so nothing of that one may show behind the B.
    EXPECT_EQ(str(map_a(0x06062100)), "AB") << "each string ends at its own NUL";
    EXPECT_EQ(map_a(0x06062200), 0x06062200u);
    // Asked a second time so that the count below can show the mismatch is reported once.
    map_a(0x06062200);
    // Leaves 2 bytes, while FULL and its NUL need 5.
    ft_rom_top = FT_ROM_DATA_END - 2;
    EXPECT_EQ(map_a(0x06062300), 0x06062300u) << "the text ROM is full: the disc string";
    EXPECT_EQ(map_a(0x06062300), 0x06062300u) << "and the build is not tried again";
    std::string err = e.take();
    EXPECT_EQ(count_of(err, "OPTION:06062200: the original here is not the expected one"), 1u) << err;
    // One message for two requests: the failure is remembered, so a string drawn on every frame
    // does not fill the log.
    EXPECT_EQ(count_of(err, "[text] text ROM full"), 1u) << err;
}

}  // namespace
