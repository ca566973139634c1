// The key assignment screen: its tasks, the cursor over the rows and the exit entry, the rows' editing
// of the key map (with a stored byte outside 0 to 7) and the exit entry's bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TASKS = 0x06033000u, FADE = 0x06034800u, TASK = 0x06034000u;
constexpr uint32_t NAMES = 0x06040000u;
constexpr uint32_t PLAYER = 4;

// Runs the screen's step or a single task with the kernel calls recorded. The stubs hold the
// address of the rig, so it must not be copied or moved once built.
struct keys_rig {
    guest_fixture f{&vstart_module};
    int allocs = 0;
    uint16_t pad_new = 0;
    std::vector<uint32_t> sounds, handlers, pads_read, sizes;
    std::vector<std::string> log;
    keys_rig() {
        f.put8(k0::MAPPING_PLAYER, PLAYER);
        // Turns a size in bytes into units of 128, rounded up: 36, 64 and 80 each give 1, which
        // fits the 128-byte spacing of the records handed out below.
        f.stub(k0::F_060094F4, [this](sh2_ctx &c) {
            sizes.push_back(c.r[4]);
            c.r[0] = (c.r[4] + 127) / 128;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = TASKS + 128 * allocs++;
        });
        f.stub_ret(k0::F_06009AE2, FADE);
        f.stub_ret(k0::F_06009B70, FADE);
        for (uint32_t a : {k0::F_0600626A, k0::F_06006276, k0::F_060080C4, k0::F_060080D8}) f.stub(a);
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            pads_read.push_back(c.r[4]);
            // The pad block's address is passed on the stack, and the new presses are its word at
            // +4.
            f.put16(f.get32(c.r[15]) + 4, pad_new);
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_06005E26, [this](sh2_ctx &c) {
            log.push_back("bar " + std::to_string(f.get16(c.r[4])) + "," +
                          std::to_string(f.get16(c.r[4] + 2)) + "-" + std::to_string(f.get16(c.r[4] + 4)) +
                          "," + std::to_string(f.get16(c.r[4] + 6)) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_0600A076, [this](sh2_ctx &c) {
            log.push_back("text " + std::to_string(f.get16(c.r[4])) + "," +
                          std::to_string(f.get16(c.r[4] + 2)) + " " + gt_hex(f.get32(c.r[4] + 8)) + " " +
                          gt_hex(f.get32(c.r[4] + 12)) + " r" + std::to_string(f.get16(c.r[4] + 16)));
        });
        // A fixed length of 5 codes makes a centred text start 5 * 8 / 2 = 20 pixels left of its
        // middle.
        f.stub_ret(k0::F_0600A19A, 5);
        for (uint32_t v = 0; v < 8; ++v) f.put32(vst::KEYS_VALUE_NAMES + 4 * v, NAMES + 0x10 * v);
        for (uint32_t i = 0; i < 8; ++i) f.put32(vst::KEYS_LABELS + 4 * i, NAMES + 0x100 + 0x10 * i);
    }
    // The state is planted before each run, so a test can enter the step at any point without
    // playing the frames before it.
    uint32_t frame(uint32_t state) {
        f.put16(vst::KEYS_STATE, state);
        f.run(vst::F_06064C0E);
        return f.c.r[0];
    }
    uint32_t key(uint32_t i) const { return f.get8(k0::PAD_KEY_MAP + 8 * PLAYER + i); }
};

TEST(VstartKeys, FirstFrameMakesTheTasks) {
    keys_rig k;
    // A leftover cursor shows that the first frame puts it back to row 0.
    k.f.put16(vst::KEYS_CURSOR, 5);
    EXPECT_EQ(k.frame(0), 0u);
    EXPECT_EQ(k.f.get16(vst::KEYS_STATE), 2u);
    EXPECT_EQ(k.f.get16(vst::KEYS_CURSOR), 0u);
    std::vector<uint32_t> want = {vst::F_06064EF0};
    for (int i = 0; i < 8; ++i) want.push_back(vst::F_0606501E);
    want.push_back(vst::F_06065200);
    EXPECT_EQ(k.handlers, want);
    EXPECT_EQ(k.sizes, (std::vector<uint32_t>{64, 80, 80, 80, 80, 80, 80, 80, 80, 36}));
    k.f.put8(FADE + 8, 1);
    EXPECT_EQ(k.frame(2), 0u);
    EXPECT_EQ(k.f.get16(vst::KEYS_STATE), 4u);
    for (uint32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Record 0 belongs to the first task made, so row i has record 1 + i and the exit entry
        // record 9. The exit's record holds no row number, so its y is at +10 and its glyph
        // address at +12, not at +12 and +16.
        uint32_t t = TASKS + 128 * (1 + i);
        EXPECT_EQ(k.f.get32(vst::KEYS_ROW_TASKS + 4 * i), t);
        EXPECT_EQ(k.f.get16(t + 8), i);
        EXPECT_EQ(k.f.get16(t + 10), 160u);
        EXPECT_EQ(k.f.get16(t + 12), 48u + 16 * i);
        EXPECT_EQ(k.f.get32(t + 16), 0x10800u + 0x800 * i);
    }
    uint32_t e = TASKS + 128 * 9;
    EXPECT_EQ(k.f.get32(vst::KEYS_EXIT_TASK), e);
    EXPECT_EQ(k.f.get32(e + 12), 0x14800u);
    EXPECT_EQ(k.f.get16(e + 10), 184u);
}

TEST(VstartKeys, Cursor) {
    // The cursor has nine places: 0 to 7 for the rows and 8 for the exit. START leaves from a row
    // and puts the cursor on 8 as it does so. UP and DOWN act one after the other, 2 to 1 and back
    // to 2, hence the two sounds.
    struct cursor_case {
        const char *name;
        int cursor;
        uint16_t pad;
        uint32_t after, state;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"UP from row 0 to the exit", 0, 0x0010, 8, 4, {0}},
        {"DOWN from the exit to row 0", 8, 0x0020, 0, 4, {0}},
        {"START on row 3 leaves", 3, 0x0008, 8, 5, {1}},
        {"A on a row does nothing", 3, 0x0004, 3, 4, {}},
        {"C on the exit leaves", 8, 0x0002, 8, 5, {1}},
        {"UP and DOWN", 2, 0x0030, 2, 4, {0, 0}},
    };
    for (const cursor_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        keys_rig k;
        k.f.put16(vst::KEYS_CURSOR, cc.cursor);
        k.pad_new = cc.pad;
        EXPECT_EQ(k.frame(4), 0u);
        EXPECT_EQ(k.f.get16(vst::KEYS_CURSOR), cc.after);
        EXPECT_EQ(k.f.get16(vst::KEYS_STATE), cc.state);
        EXPECT_EQ(k.sounds, cc.sounds);
        EXPECT_EQ(k.pads_read, std::vector<uint32_t>{PLAYER});
    }
    keys_rig k;
    // State 5 starts the fade-out, state 6 waits for its end and returns 1 once, and state 7
    // returns 0 from then on.
    EXPECT_EQ(k.frame(5), 0u);
    EXPECT_EQ(k.f.get16(vst::KEYS_STATE), 6u);
    k.f.put8(FADE + 8, 1);
    EXPECT_EQ(k.frame(6), 1u);
    EXPECT_EQ(k.f.get16(vst::KEYS_STATE), 7u);
    EXPECT_EQ(k.frame(7), 0u);
}

TEST(VstartKeys, RowEditsTheKeyMap) {
    // The stored byte is signed and each direction checks one end only: RIGHT looks for a value
    // above 7, LEFT for one below 0. So LEFT turns 12 into 11, and RIGHT turns -5 into -4, stored
    // as 0xFC. A value outside 0 to 7 shows name 0 and is not rewritten by the drawing.
    struct row_case {
        const char *name;
        int before;
        uint16_t pad;
        bool selected;
        uint32_t after, shown;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"RIGHT from 7", 7, 0x0080, true, 0, 0, {0}},
        {"LEFT from 0", 0, 0x0040, true, 7, 7, {0}},
        {"RIGHT and LEFT", 3, 0x00C0, true, 3, 3, {0, 0}},
        {"not selected", 3, 0x0080, false, 3, 3, {}},
        {"a stored 12 shows the name of 0 and stays", 12, 0, true, 12, 0, {}},
        {"RIGHT from 12", 12, 0x0080, true, 0, 0, {0}},
        {"LEFT from 12 moves by one", 12, 0x0040, true, 11, 0, {0}},
        {"LEFT from -5", -5, 0x0040, true, 7, 7, {0}},
        {"RIGHT from -5 moves by one", -5, 0x0080, true, 0xFC, 0, {0}},
    };
    for (const row_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        keys_rig k;
        // The record of row 3 as the step sets it up: y is 48 + 16 * 3 = 96 and the glyph address
        // 0x10800 + 0x800 * 3 = 0x12000.
        k.f.put16(TASK + 8, 3);
        k.f.put16(TASK + 10, 160);
        k.f.put16(TASK + 12, 96);
        k.f.put32(TASK + 16, 0x12000);
        k.f.put8(k0::PAD_KEY_MAP + 8 * PLAYER + 3, (uint32_t)rc.before);
        k.f.put16(vst::KEYS_CURSOR, rc.selected ? 3 : 8);
        k.pad_new = rc.pad;
        k.f.c.r[4] = TASK;
        k.f.run(vst::F_0606501E);
        EXPECT_EQ(k.key(3), rc.after);
        EXPECT_EQ(k.sounds, rc.sounds);
        std::vector<std::string> want;
        // The bar must come first, or it would cover the texts. The value's glyphs start 0x400
        // into the row's 0x800 bytes, apart from the label's.
        if (rc.selected) want.push_back("bar 16,96-304,112 p64 c19");
        want.push_back("text 80,96 00012000 " + gt_hex(NAMES + 0x130) + " r1");
        want.push_back("text 176,96 00012400 " + gt_hex(NAMES + 0x10 * rc.shown) + " r1");
        EXPECT_EQ(k.log, want);
        // Beside its own record the task may change one byte of the map; the player's other seven
        // keys must stay.
        k.f.expect_ram_only(
            {{TASK, TASK + 80}, {k0::PAD_KEY_MAP + 8 * PLAYER + 3, k0::PAD_KEY_MAP + 8 * PLAYER + 4}});
    }
}

TEST(VstartKeys, ExitEntry) {
    // Place 8 is the exit itself and draws the bar; from row 2 only the text is left, centred at
    // 160 - 20 = 140.
    for (int cursor : {8, 2}) {
        SCOPED_TRACE("cursor " + std::to_string(cursor));
        keys_rig k;
        k.f.put16(TASK + 8, 160);
        k.f.put16(TASK + 10, 184);
        k.f.put32(TASK + 12, 0x14800);
        k.f.put16(vst::KEYS_CURSOR, cursor);
        k.f.c.r[4] = TASK;
        k.f.run(vst::F_06065200);
        std::vector<std::string> want;
        if (cursor == 8) want.push_back("bar 16,184-304,200 p64 c19");
        want.push_back("text 140,184 00014800 06069A08 r1");
        EXPECT_EQ(k.log, want);
    }
}

}  // namespace
