// The button-mapping screen: whole runs of the screen with the pad scripted per frame and fades that
// finish at once (cursor, leaving keys, the key map loaded and stored, the button combination), the
// set-up layout, the row task editing the live key map, and the title and leave-row tasks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

// The fade-in uses this record and the fade-out the one 32 bytes later, each with its done byte at
// offset 8.
constexpr uint32_t FADE_REC = 0x060C1000u;
constexpr uint32_t RECS = 0x060C2000u;  // the allocator hands out records from here, 128 bytes apart
constexpr uint16_t B_C = 0x0002, B_A = 0x0004, B_START = 0x0008, B_UP = 0x0010, B_DOWN = 0x0020,
                   B_LEFT = 0x0040, B_RIGHT = 0x0080;
// A player other than 0 makes a missing player offset visible in the key map, the labels and the
// load and store calls.
constexpr int PLAYER = 3;

// A fixture for whole runs of the screen. Its stubs script the pads and the combination, finish
// fades at once and log what the screen asks of the kernel. Task handlers are recorded but not
// run, so what the tests see comes from the screen function and its step alone.
struct run {
    guest_fixture f{&option_module};
    std::vector<uint16_t> pads;  // newly pressed words, one per pad copy of the step (then 0)
    size_t pad_at = 0;
    // `combo_at` is the number of the combination check that answers yes, counted from 1; 0 means
    // none does. `heads` counts the checks.
    int combo_at = 0, heads = 0;
    std::vector<uint32_t> handlers;
    std::vector<int> cursors;  // the cursor at each task pass
    std::vector<uint32_t> sounds, loads, stores;
    uint32_t next_rec = RECS;
    std::vector<std::vector<uint32_t>> kernel;  // display, key repeat and fade calls with their arguments
    // Compared with `pad_at` after the copy has advanced it, so 1 names the first copy. The
    // default 0 is harmless, because the default `repeat_word` adds no keys.
    size_t repeat_at = 0;
    uint16_t repeat_word = 0;

    run() {
        for (uint32_t a : {k0::F_06006314, k0::F_06006276, k0::F_060080C4})
            f.stub(a, [this, a](sh2_ctx &c) { kernel.push_back({a, c.r[4], c.r[5], c.r[6], c.r[7]}); });
        // The key repeat adds `repeat_word` to the pad copy of the read it names.
        f.stub(k0::F_060080D8, [this](sh2_ctx &c) {
            kernel.push_back({k0::F_060080D8, c.r[4], c.r[5]});
            // The repeated key is merged into the newly pressed word at offset 4, so the screen
            // handles it like a fresh press.
            if (pad_at == repeat_at) f.put16(c.r[5] + 4, f.get16(c.r[5] + 4) | repeat_word);
        });
        for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_060043DC, k0::F_0600626A,
                           k0::F_060071D4, k0::F_0600413A})
            f.stub(a);
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_060081E0, [this](sh2_ctx &c) { loads.push_back(c.r[4]); });
        f.stub(k0::F_06008246, [this](sh2_ctx &c) { stores.push_back(c.r[4]); });
        // The cursor is logged at the task pass, after the step of the same frame has moved it.
        f.stub(k0::F_0600D730, [this](sh2_ctx &) { cursors.push_back((int16_t)f.get16(opt::MAP_CURSOR)); });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++heads == combo_at ? 1 : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = next_rec;
            next_rec += 128;
        });
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            kernel.push_back({k0::F_06009AE2, c.r[4], c.r[5], c.r[6]});
            // Set before the step sees the record, so the wait for the fade ends in the same call
            // that starts it.
            f.put8(FADE_REC + 8, 1);
            c.r[0] = FADE_REC;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            kernel.push_back({k0::F_06009B70, c.r[4], c.r[5], c.r[6]});
            f.put8(FADE_REC + 40, 1);
            c.r[0] = FADE_REC + 32;
        });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], (uint32_t)PLAYER);
            // The address of the pad copy is the argument on the stack. Once the script is used up
            // the pads read 0, which leaves the screen waiting for input.
            f.put16(f.get32(c.r[15]) + 4, pad_at < pads.size() ? pads[pad_at] : 0);
            ++pad_at;
        });
        f.put8(k0::MAPPING_PLAYER, PLAYER);
    }
    uint32_t go(uint32_t addr) {
        f.run(addr);
        return f.c.r[0];
    }
};

TEST(OptionMapping, CursorAndLeaving) {
    struct row {
        const char *name;
        std::vector<uint16_t> pads;  // one per input frame
        std::vector<int> cursors;    // the cursor at the task passes from the first input frame on
        std::vector<uint32_t> sounds;
    };
    // Rows 0 to 7 are the buttons and row 8 is the leave row, so UP from 0 wraps to 8 and DOWN
    // from 8 to 0. A and C count only on row 8, while START jumps there and leaves from any tested
    // row. Sound 0 goes with a move and sound 1 with leaving.
    const row rows[] = {
        {"START on row 0 leaves from the leave row", {B_START}, {8}, {1}},
        {"UP on row 0 wraps to the leave row, A leaves", {B_UP, B_A}, {8, 8}, {0, 1}},
        {"UP, DOWN wraps back to row 0", {B_UP, B_DOWN, B_START}, {8, 0, 8}, {0, 0, 1}},
        {"A and C on a button row do nothing", {B_DOWN, B_A, B_C, B_START}, {1, 1, 1, 8}, {0, 1}},
        {"C on the leave row leaves", {B_UP, B_C}, {8, 8}, {0, 1}},
        {"UP and DOWN in one frame: back where it was, two sounds",
         {B_UP | B_DOWN, B_START},
         {0, 8},
         {0, 0, 1}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.pads = r.pads;
        EXPECT_EQ(t.go(opt::F_06061754), 0u);
        // Frame 1 set-up and fade-in with the first input; the fade-out's frame has no task pass.
        EXPECT_EQ(t.cursors, r.cursors);
        EXPECT_EQ(t.sounds, r.sounds);
        // The map is loaded once and stored once for the controlling player, however many input
        // frames lie between.
        EXPECT_EQ(t.loads, std::vector<uint32_t>{PLAYER});
        EXPECT_EQ(t.stores, std::vector<uint32_t>{PLAYER});
        EXPECT_EQ(t.f.get16(opt::MAP_STATE), 7u);
        EXPECT_EQ(t.f.get16(k0::LAYER_ENABLE), 1u);
    }
}

// Leaving by the combination must store the key map too, or edits made on the screen would not
// reach the store routine. The result word 0xFFFF is returned sign-extended.
TEST(OptionMapping, ButtonCombinationStoresTheMap) {
    run t;
    t.combo_at = 2;
    EXPECT_EQ(t.go(opt::F_06061754), 0xFFFFFFFFu);
    EXPECT_EQ(t.heads, 2);
    EXPECT_EQ(t.cursors.size(), 2u);  // the rest of that frame still runs
    EXPECT_EQ(t.stores, std::vector<uint32_t>{PLAYER});
    EXPECT_EQ(t.f.get16(opt::MAP_RESULT), 0xFFFFu);
}

TEST(OptionMapping, SetUpLayout) {
    run t;
    // A stale cursor, which the set-up must put back to 0.
    t.f.put16(opt::MAP_CURSOR, 5);
    // One call of the step alone, without the frame loop around it.
    EXPECT_EQ(t.go(opt::F_060617FE), 0u);
    // The order of allocation fixes the records: the title has the first, the rows the next eight
    // and the leave row the tenth, at RECS + 128 * 9.
    std::vector<uint32_t> want = {opt::F_06061AE0};
    for (int k = 0; k < 8; ++k) want.push_back(opt::F_06061C0E);
    want.push_back(opt::F_06061DF0);
    ASSERT_EQ(t.handlers, want);
    EXPECT_EQ(t.f.get32(opt::MAP_TITLE_TASK), RECS);
    for (uint32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const uint32_t rec = t.f.get32(opt::MAP_ROW_TASKS + 4 * i);
        EXPECT_EQ(rec, RECS + 128 * (i + 1));
        EXPECT_EQ(t.f.get16(rec + 8), i);
        EXPECT_EQ(t.f.get16(rec + 10), 160u);
        // Rows are 16 apart, so row 7 is at y 160. The leave row stands further off at 184, but
        // its word 0x14800 simply continues the rows' step of 0x800 after row 7's 0x14000.
        EXPECT_EQ(t.f.get16(rec + 12), 48 + 16 * i);
        EXPECT_EQ(t.f.get32(rec + 16), 0x10800u + 0x800u * i);
    }
    const uint32_t leave = t.f.get32(opt::MAP_LEAVE_TASK);
    EXPECT_EQ(leave, RECS + 128 * 9);
    EXPECT_EQ(t.f.get16(leave + 8), 160u);
    EXPECT_EQ(t.f.get16(leave + 10), 184u);
    EXPECT_EQ(t.f.get32(leave + 12), 0x14800u);
    EXPECT_EQ(t.f.get16(opt::MAP_CURSOR), 0u);
    EXPECT_EQ(t.f.get32(opt::MAP_FADE_IN), FADE_REC);
    EXPECT_EQ(t.f.get16(opt::MAP_STATE), 4u);  // the fade-in (done at once) and the input follow
}

// The row task edits key-map byte i of the controlling player; the name follows the value.
TEST(OptionMapping, RowEditsTheKeyMap) {
    struct row {
        const char *name;
        int cursor;
        uint16_t pressed;
        int8_t before, after;
        std::vector<uint32_t> sounds;
        bool bar;
    };
    // Values run from 0 to 7 and wrap at both ends. LEFT and RIGHT in one frame cancel out, yet
    // each plays its sound. The last case shows that keys are ignored when the cursor is on
    // another row.
    const row rows[] = {
        {"RIGHT 7 wraps to 0", 2, B_RIGHT, 7, 0, {0}, true},
        {"LEFT 0 wraps to 7", 2, B_LEFT, 0, 7, {0}, true},
        {"RIGHT 3 to 4", 2, B_RIGHT, 3, 4, {0}, true},
        {"LEFT and RIGHT in one frame", 2, B_LEFT | B_RIGHT, 5, 5, {0, 0}, true},
        {"no key: bar only", 2, 0, 6, 6, {}, true},
        {"cursor on another row: no input", 4, B_RIGHT, 6, 6, {}, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&option_module);
        // The map has 8 bytes per player, one for each row, so row 2 of player 3 is at offset 26.
        const uint32_t rec = GT_SCRATCH, key = k0::PAD_KEY_MAP + 8 * PLAYER + 2;
        f.put8(k0::MAPPING_PLAYER, PLAYER);
        f.put16(opt::MAP_CURSOR, r.cursor);
        // State 1 skips the task's set-up, so the fields it would fill are written by hand here.
        f.put16(rec + 2, 1);
        f.put16(rec + 8, 2);
        f.put16(rec + 10, 160);
        f.put16(rec + 12, 80);
        f.put8(key, (uint8_t)r.before);
        // Name pointers 0x10 apart tell which value was looked up: 4 gives 0x06068040.
        for (uint32_t v = 0; v < 8; ++v) f.put32(opt::MAP_FUNC_NAMES + 4 * v, 0x06068000u + 0x10 * v);
        std::vector<uint32_t> sounds, bar, texts;
        // Counts pad reads, because a row without the cursor must not read the pad at all.
        int copies = 0;
        f.stub(k0::F_06007EAC, [&](sh2_ctx &c) {
            ++copies;
            EXPECT_EQ(f.get32(c.r[15]), rec + 20);
            // The row keeps its own pad copy at offset 20 of its record, which puts the newly
            // pressed word at 24; the repeat state follows at 28.
            f.put16(rec + 24, r.pressed);
        });
        f.stub(k0::F_060080D8, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], rec + 28);
            EXPECT_EQ(c.r[5], rec + 20);
        });
        f.stub(k0::F_060084E4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            for (int k = 0; k < 4; ++k) bar.push_back(f.get16(c.r[4] + 2 * k));
            bar.push_back(c.r[5]);
            bar.push_back(c.r[6]);
        });
        f.stub(k0::F_0600A076, [&](sh2_ctx &c) { texts.push_back(c.r[4]); });
        f.c.r[4] = rec;
        f.run(opt::F_06061C0E);
        EXPECT_EQ((int8_t)f.get8(key), r.after);
        EXPECT_EQ(copies, r.cursor == 2 ? 1 : 0);
        EXPECT_EQ(sounds, r.sounds);
        const std::vector<uint32_t> want_bar = {16, 80, 304, 96, 64, 19};
        EXPECT_EQ(bar, r.bar ? want_bar : std::vector<uint32_t>{});
        // The name must follow the value after the edit, in the same call: 7 wrapped to 0 shows
        // name 0.
        EXPECT_EQ(f.get32(rec + 72), 0x06068000u + 0x10u * (uint32_t)r.after);
        EXPECT_EQ(f.get16(rec + 76), 1u);
        EXPECT_EQ(texts, (std::vector<uint32_t>{rec + 40, rec + 60}));
        // Only the task's record and this one byte of the map may change, so an edit that spills
        // into a neighbouring button or player fails.
        f.expect_ram_only({{rec, rec + 80}, {key, key + 1}});
    }
}

// The row's first run fills both text records and the LEFT/RIGHT repeat, then draws in the same call.
TEST(OptionMapping, RowSetUp) {
    guest_fixture f(&option_module);
    const uint32_t rec = GT_SCRATCH;
    f.put8(k0::MAPPING_PLAYER, PLAYER);
    // The cursor is on the leave row, so this row reads no pad and draws no bar.
    f.put16(opt::MAP_CURSOR, 8);
    f.put16(rec + 8, 5);
    f.put16(rec + 10, 160);
    f.put16(rec + 12, 128);
    f.put32(rec + 16, 0x13000);
    // Row 5's label is at 4 * 5 = 20 in the label table, while the name is looked up by the value
    // 6, at 4 * 6 = 24.
    f.put32(opt::MAP_ROW_LABELS + 20, 0x06067000u);
    f.put8(k0::PAD_KEY_MAP + 8 * PLAYER + 5, 6);
    f.put32(opt::MAP_FUNC_NAMES + 24, 0x06067100u);
    std::vector<uint32_t> repeat;
    f.stub(k0::F_060080C4, [&](sh2_ctx &c) { repeat = {c.r[4], c.r[5], c.r[6], c.r[7]}; });
    f.stub(k0::F_0600A076);
    f.c.r[4] = rec;
    f.run(opt::F_06061C0E);
    // The mask 0xC0 is LEFT and RIGHT together (0x40 | 0x80), the two keys that edit a row.
    EXPECT_EQ(repeat, (std::vector<uint32_t>{rec + 28, 32, 6, 0xC0}));
    EXPECT_EQ(f.get16(rec + 2), 1u);
    // Both texts are placed from the row's x of 160: the label 80 to the left and the name 16 to
    // the right, on the same y.
    const uint32_t label[] = {80, 128, 256, 0}, name[] = {176, 128, 256, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.get16(rec + 40 + 2 * k), label[k]) << k;
        EXPECT_EQ(f.get16(rec + 60 + 2 * k), name[k]) << k;
    }
    EXPECT_EQ(f.get32(rec + 48), 0x13000u);
    EXPECT_EQ(f.get32(rec + 52), 0x06067000u);
    EXPECT_EQ(f.get16(rec + 56), 1u);
    // The name's word is the row's own plus 0x400: 0x13000 becomes 0x13400.
    EXPECT_EQ(f.get32(rec + 68), 0x13400u);
    EXPECT_EQ(f.get32(rec + 72), 0x06067100u);
    EXPECT_EQ(f.get16(rec + 76), 1u);
}

TEST(OptionMapping, TitleTask) {
    guest_fixture f(&option_module);
    const uint32_t rec = GT_SCRATCH;
    f.put8(k0::MAPPING_PLAYER, PLAYER);
    f.put32(opt::MAP_PLAYER_LABELS + 4 * PLAYER, 0x06067200u);
    // The length 6 centres the footer: 160 - 4 * 6 = 136. The title and the player's label have
    // fixed places.
    f.stub_ret(k0::F_0600A49C, 6);
    std::vector<std::vector<uint32_t>> draws;
    for (uint32_t a : {k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C, k0::F_06005E98})
        f.stub(a, [&, a](sh2_ctx &c) {
            draws.push_back(
                {a, f.get16(c.r[4]), f.get16(c.r[4] + 2), f.get16(c.r[4] + 4), f.get16(c.r[4] + 6), c.r[5]});
        });
    std::vector<uint32_t> texts;
    f.stub(k0::F_0600A076, [&](sh2_ctx &c) { texts.push_back(c.r[4]); });
    f.stub(k0::F_0600A422, [&](sh2_ctx &c) { texts.push_back(c.r[4]); });
    f.c.r[4] = rec;
    f.run(opt::F_06061AE0);
    EXPECT_EQ(f.get16(rec + 2), 1u);
    const uint32_t title[] = {80, 16, 256, 0}, player[] = {224, 16, 256, 0}, foot[] = {136, 208, 256, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.get16(rec + 8 + 2 * k), title[k]) << k;
        EXPECT_EQ(f.get16(rec + 28 + 2 * k), player[k]) << k;
        EXPECT_EQ(f.get16(rec + 48 + 2 * k), foot[k]) << k;
    }
    EXPECT_EQ(f.get32(rec + 16), 0x10000u);
    EXPECT_EQ(f.get32(rec + 20), opt::MAP_TITLE);
    EXPECT_EQ(f.get16(rec + 24), 1u);
    EXPECT_EQ(f.get32(rec + 36), 0x10400u);
    EXPECT_EQ(f.get32(rec + 40), 0x06067200u);
    EXPECT_EQ(f.get16(rec + 44), 1u);
    EXPECT_EQ(f.get32(rec + 56), opt::MAP_FOOTER);
    // The order matters as well as the boxes: the title's fill comes before its outline, then the
    // large box and the footer's bar.
    const std::vector<std::vector<uint32_t>> want = {
        {k0::F_06005E26, 64, 12, 256, 36, 0},
        {k0::F_06005DC6, 64, 12, 256, 36, 256},
        {k0::F_06005D4C, 16, 44, 304, 204, 0},
        {k0::F_06005E98, 80, 206, 240, 218, 0},
    };
    EXPECT_EQ(draws, want);
    EXPECT_EQ(texts, (std::vector<uint32_t>{rec + 8, rec + 28, rec + 48}));
    f.expect_ram_only({{rec, rec + 64}});
    // A later state draws nothing.
    f.put16(rec + 2, 2);
    draws.clear();
    // R4 is loaded again because a called function may change the argument registers.
    f.c.r[4] = rec;
    f.run(opt::F_06061AE0);
    EXPECT_TRUE(draws.empty());
}

TEST(OptionMapping, LeaveRow) {
    // Cursor 8 is the leave row and brings the bar; cursor 7, the last button row, must leave it
    // out.
    for (int cursor : {8, 7}) {
        SCOPED_TRACE(cursor);
        guest_fixture f(&option_module);
        const uint32_t rec = GT_SCRATCH;
        f.put16(rec + 8, 160);
        f.put16(rec + 10, 184);
        f.put32(rec + 12, 0x14800);
        f.put16(opt::MAP_CURSOR, cursor);
        // Length 5 puts the label at 160 - 4 * 5 = 140.
        f.stub_ret(k0::F_0600A19A, 5);
        std::vector<uint32_t> bar;
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            for (int k = 0; k < 4; ++k) bar.push_back(f.get16(c.r[4] + 2 * k));
        });
        f.stub(k0::F_0600A076);
        f.c.r[4] = rec;
        f.run(opt::F_06061DF0);
        EXPECT_EQ(f.get16(rec + 2), 1u);
        EXPECT_EQ(f.get16(rec + 16), 140u);
        EXPECT_EQ(f.get16(rec + 18), 184u);
        EXPECT_EQ(f.get32(rec + 24), 0x14800u);
        EXPECT_EQ(f.get32(rec + 28), opt::MAP_LEAVE_LABEL);
        EXPECT_EQ(f.get16(rec + 32), 1u);
        const std::vector<uint32_t> want_bar = {16, 184, 304, 200};
        EXPECT_EQ(bar, cursor == 8 ? want_bar : std::vector<uint32_t>{});
        // The text is the last call in both cases, so it is drawn after the bar when there is one.
        EXPECT_EQ(f.calls.back().addr, k0::F_0600A076);
        EXPECT_EQ(f.calls.back().r[4], rec + 16);
    }
}

// The screen's kernel calls over a whole run, started over a stale state word: the back-screen
// colour, the fades, the cursor repeat and its use on every pad copy, the display off at the end.
TEST(OptionMapping, KernelCallsOfARun) {
    run t;
    t.f.put32(k0::BACK_TABLE_PTR, 0x25F7F000u);
    // 7 is the state a finished run leaves behind. Unless the screen resets it, a second visit
    // would end without any set-up or input.
    t.f.put16(opt::MAP_STATE, 7);
    t.pads = {0, B_START};
    t.repeat_at = 1;  // the first copy: a held DOWN repeats
    t.repeat_word = B_DOWN;
    EXPECT_EQ(t.go(opt::F_06061754), 0u);
    // Must stop the test on a wrong count, since the expected list below reads entries 0 and 6.
    ASSERT_EQ(t.kernel.size(), 7u);
    // Registers that are not checked are filled from the recorded call itself, so they compare
    // equal. The mask 0x30 is UP and DOWN, and the two repeat calls match the two pad copies.
    const std::vector<std::vector<uint32_t>> want = {
        {k0::F_06006314, 0x25F7F000u, 0, 0, t.kernel[0][4]},
        {k0::F_06009AE2, 16, 99, 0},
        {k0::F_060080C4, opt::MAP_REPEAT, 32, 4, 0x30},
        {k0::F_060080D8, opt::MAP_REPEAT, opt::MAP_PAD},
        {k0::F_060080D8, opt::MAP_REPEAT, opt::MAP_PAD},
        {k0::F_06009B70, 16, 99, 0},
        {k0::F_06006276, t.kernel[6][1], t.kernel[6][2], t.kernel[6][3], t.kernel[6][4]},
    };
    EXPECT_EQ(t.kernel, want);
    EXPECT_EQ(t.cursors, (std::vector<int>{1, 8}));  // the repeated DOWN moved the cursor
}

}  // namespace
