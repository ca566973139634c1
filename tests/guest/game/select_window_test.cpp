// The selection window: set-up, opening, pulsing and closing, the pad input and what it hands to the
// owner, the three sprites (frame, icon, gauge marker) and the screen test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// W is the window record passed in R4, O the owner record it points to at W + 8, and OWN the entry
// table it points to at W + 12.
constexpr uint32_t W = 0x060C1000, O = 0x060C2000, OWN = 0x060C3000;

// One sprite as the drawer saw it.
struct sprite {
    uint32_t pattern, word, base, table;
    int32_t y;
    bool operator==(const sprite &) const = default;
};

// Holds a window that is already running, open and at full size, with its callees stubbed to log
// what they receive. The stubs capture this, so an object must stay where it was built; the tests
// keep each one as a local.
struct window {
    guest_fixture f{&game_module};
    int16_t sx = 100, sy = 100;
    std::vector<uint32_t> sounds;
    std::vector<sprite> drawn;
    int pulses = 0, placements = 0, placed_at_draw = 0;
    explicit window(uint32_t table = OWN, uint32_t mode = 1, uint16_t state = 1) {
        f.put16(W, 2);
        f.put16(W + 2, state);
        f.put32(W + 8, O);
        f.put32(W + 12, table);
        f.put32(W + 156, mode);
        // W + 164 is a scale in which 0x100 means one: the sizes at W + 170 and W + 172 times it,
        // over 256, give the drawn sizes at W + 166 and W + 168.
        f.put16(W + 164, 0x100);
        f.put16(W + 170, 0x100);
        f.put16(W + 172, 0x100);
        f.put16(W + 166, 0x100);
        f.put16(W + 168, 0x100);
        f.put16(O, 3);
        f.put16(O + 2, 1);
        f.put16(O + 246, 100);
        // Both tables get the same three 20-byte entries, so a difference between an own-table row
        // and a shared-table row comes from the table's address, not its contents.
        for (uint32_t t : {OWN, (uint32_t)game::SHARED_MENU})
            for (uint32_t i = 0; i < 3; ++i) {
                const uint32_t e = t + 20 * i;
                f.put32(e, 2 + i);
                f.put32(e + 4, 0x50000 + i);
                f.put16(e + 10, 30 + i);
                f.put32(e + 12, 0xABCD0060u + i);
                f.put32(e + 16, 10);
            }
        // An entry's first word, 2 to 4 here, picks a 16-byte slot of this directory; entry 1
        // holds 3 and so leads to 0x06100003.
        for (uint32_t i = 2; i < 5; ++i) f.put32(game::RES_DIR + 16 * i, 0x06100000u + i);
        f.put32(game::EFFECT_SET_0, 0x06111110);
        // Division takes the divisor in R0 and the dividend in R1 and returns the quotient in R0.
        // A zero divisor yields 0 here, since dividing by it would be undefined in C++; the
        // divisor 0 row of the marker test relies on that.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(game::F_0606EFDA, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], W + 120);
            EXPECT_EQ(c.r[5], 16u);
            EXPECT_EQ(c.r[6], 32u);
            ++pulses;
        });
        // Stands in for the placement routine by writing the chosen screen position into the
        // sprite record at W + 16. It then spoils R4 to R6, so code that expects its arguments to
        // survive the call fails.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], W + 16);
            EXPECT_EQ(c.r[5], W + 120);
            EXPECT_EQ(c.r[6], W + 76);
            f.put16(W + 28, (uint16_t)sx);
            f.put16(W + 30, (uint16_t)sy);
            ++placements;
            c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;  // callees may change the argument registers
        });
        // Reads the sprite back from the record at the moment of drawing, because the same record
        // is reused for the frame, the icon and the marker.
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], W + 16);
            EXPECT_EQ(f.get16(W + 32), f.get16(W + 166));
            EXPECT_EQ(f.get16(W + 34), f.get16(W + 168));
            drawn.push_back({f.get16(W + 24), f.get16(W + 50), f.get32(W + 52), f.get32(W + 56),
                             (int16_t)f.get16(W + 30)});
            // At least one placement must come between two draws: after a first draw with
            // placements at 1, the second needs 2 or more.
            EXPECT_GT(placements, placed_at_draw) << "each sprite placed anew";
            placed_at_draw = placements;
            c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;
        });
        f.stub(k0::F_06005C82);
        f.stub(k0::F_060093FA);
    }
    void pad(uint16_t p) { f.put16(O + 420, p); }
    // Runs one frame. The logs are emptied first, so the checks see this frame alone, while the
    // window and owner records keep what the test put there.
    void run() {
        sounds.clear();
        drawn.clear();
        pulses = placements = placed_at_draw = 0;
        f.calls.clear();
        f.c.r[4] = W;
        f.run(game::F_06076F0C);
    }
};

const sprite FRAME{9, 0x90, 0x48000, 0x06111110, 100};
const sprite MARKER{20, 0x40, 0x48000, 0x06111110, 76};
// The expected icon for entry i of either table. Its Y is 76 because the routine moves it 24 up
// from the placed Y of 100; the marker sits at the same height.
sprite icon(uint32_t i) {
    return {30 + i, 0x60 + i, 0x50000 + i, 0x06100002u + i, 76};
}

// Each row runs one frame with one pad word. 0x80 and 0x20 move the cursor on, 0x40 and 0x10 move
// it back, and it stops at 0 and 2. With 0x90 from entry 1 both moves happen, so the cursor ends
// at 1 after two sounds. When confirm and cancel come together, the confirm sound plays and the
// cursor is handed over, but the reaction is cancel's 255.
TEST(SelectionWindow, PadInput) {
    struct row {
        const char *name;
        uint16_t pad;
        int16_t cursor;
        uint32_t table, mode;
        uint8_t event;
        int16_t want_cursor;
        std::vector<uint32_t> sounds;
        uint8_t reaction;
        uint32_t want_mode;
    } rows[] = {
        {"next", 0x80, 0, OWN, 1, 0, 1, {256}, 0, 1},
        {"next on the last entry", 0x20, 2, OWN, 1, 0, 2, {}, 0, 1},
        {"previous on entry 0", 0x10, 0, OWN, 1, 0, 0, {}, 0, 1},
        {"previous", 0x40, 2, OWN, 1, 0, 1, {256}, 0, 1},
        {"next and previous", 0x90, 1, OWN, 1, 0, 1, {256, 256}, 0, 1},
        {"while opening", 0x80, 0, OWN, 0, 0, 1, {256}, 0, 0},
        {"confirm, own table", 0x04, 1, OWN, 1, 0, 1, {257}, 54, 2},
        {"confirm, shared table", 0x4000, 2, game::SHARED_MENU, 1, 0, 2, {257}, 53, 2},
        {"confirm and cancel", 0x1002, 1, OWN, 1, 0, 1, {257}, 255, 2},
        {"cancel", 0x02, 1, OWN, 1, 0, 1, {}, 255, 2},
        {"the kernel's byte closes", 0, 1, OWN, 1, 1, 1, {}, 255, 2},
        {"closing takes no input", 0x83, 1, OWN, 2, 1, 1, {}, 0, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        window w(r.table, r.mode);
        w.pad(r.pad);
        w.f.put16(W + 180, (uint16_t)r.cursor);
        w.f.put16(O + 180, 0x7777);
        // An opening window has to start small: at the default 0x100 the first step would already
        // switch it to mode 1, and the row expects mode 0 to remain.
        if (r.mode == 0) w.f.put16(W + 170, 0);
        w.f.put8(k0::STORY_EVENT, r.event);
        w.run();
        EXPECT_EQ((int16_t)w.f.get16(W + 180), r.want_cursor);
        EXPECT_EQ(w.sounds, r.sounds);
        EXPECT_EQ(w.f.get8(O + 275), r.reaction);
        EXPECT_EQ(w.f.get32(W + 156), r.want_mode);
        // Sound 257 alone marks a confirm, the one case in which the cursor is copied to the
        // owner; otherwise the 0x7777 put there must survive.
        EXPECT_EQ(w.f.get16(O + 180), r.sounds == std::vector<uint32_t>{257} ? (uint32_t)r.cursor : 0x7777u);
    }
}

// Opening adds 16 a frame and closing takes 16 away. At 240 the step reaches 256, so the mode
// becomes 1 and the pulse runs in that same frame; at 16 it reaches 0, so the state becomes 2 and
// nothing is drawn.
TEST(SelectionWindow, OpeningPulseAndClosing) {
    struct row {
        const char *name;
        uint32_t mode;
        int16_t size;
        int16_t want_size;
        uint32_t want_mode;
        uint16_t want_state;
        int pulses;
        bool drawn;
    } rows[] = {
        {"opening", 0, 0, 16, 0, 1, 0, true},
        {"opening reaches 256: pulse at once", 0, 240, 256, 1, 1, 1, true},
        {"open", 1, 256, 256, 1, 1, 1, true},
        {"closing", 2, 32, 16, 2, 1, 0, true},
        {"closing reaches 0: nothing drawn", 2, 16, 0, 2, 2, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        window w(OWN, r.mode);
        w.f.put16(W + 170, (uint16_t)r.size);
        // No step yields 0x1234, so finding the new size here proves that W + 172 is set from the
        // stepped size and not stepped by itself.
        w.f.put16(W + 172, 0x1234);
        w.f.put16(W + 164, 0x200);
        w.run();
        EXPECT_EQ((int16_t)w.f.get16(W + 170), r.want_size);
        if (r.mode != 1) {
            EXPECT_EQ((int16_t)w.f.get16(W + 172), r.want_size);
        }
        EXPECT_EQ(w.f.get32(W + 156), r.want_mode);
        EXPECT_EQ(w.f.get16(W + 2), r.want_state);
        EXPECT_EQ(w.pulses, r.pulses);
        EXPECT_EQ(!w.drawn.empty(), r.drawn);
        // The drawn size is worked out before the step: a size of 240 at scale 0x200 gives 480,
        // although W + 170 ends at 256. Likewise 0x1234 doubled is 0x2468.
        EXPECT_EQ(w.f.get16(W + 166), (uint32_t)(uint16_t)(r.size * 2)) << "the previous frame's size";
        EXPECT_EQ(w.f.get16(W + 168), 0x2468u);
    }
}

// Covers what overrides the window's own course. Owner actions 96 to 159 close it, and the rows
// test both edges. An owner that is ending or has length 0 sends it to state 3 without a call in
// that frame; a window already in state 3 makes its call. The hold byte delays only state 0.
TEST(SelectionWindow, OwnerAndStates) {
    struct row {
        const char *name;
        uint16_t state, owner_len, owner_state;
        uint8_t action, hold;
        uint16_t want_state;
        uint32_t want_mode;
        bool calls;
    } rows[] = {
        {"action 95 keeps it open", 1, 3, 1, 95, 0, 1, 1, true},
        {"action 96 closes it", 1, 3, 1, 96, 0, 1, 2, true},
        {"action 159 closes it", 1, 3, 1, 159, 0, 1, 2, true},
        {"action 160 keeps it open", 1, 3, 1, 160, 0, 1, 1, true},
        {"action 96 in state 3 still closes", 3, 3, 1, 96, 0, 3, 2, true},
        {"owner ending: 2 and on to 3", 1, 3, 2, 0, 0, 3, 1, false},
        {"owner freed", 0, 0, 1, 0, 0, 3, 1, false},
        {"set-up waits for the hold", 0, 3, 1, 0, 1, 0, 1, false},
        {"running ignores the hold", 1, 3, 1, 0, 1, 1, 1, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        window w(OWN, 1, r.state);
        w.f.put16(O, r.owner_len);
        w.f.put16(O + 2, r.owner_state);
        w.f.put8(O + 86, r.action);
        w.f.put8(k0::STORY_PAUSE, r.hold);
        w.run();
        EXPECT_EQ(w.f.get16(W + 2), r.want_state);
        EXPECT_EQ(w.f.get32(W + 156), r.want_mode);
        EXPECT_EQ(!w.f.calls.empty(), r.calls);
        // In state 3 the sole call passes the window record itself to F_060093FA.
        if (r.state == 3) {
            ASSERT_EQ(w.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(w.f.calls[0].addr), gt_hex(k0::F_060093FA));
            EXPECT_EQ(w.f.calls[0].r[4], W);
        }
    }
    {
        SCOPED_TRACE("set-up");
        window w(OWN, 7, 0);
        // Filling the record with 0xEE lets a field that set-up clears be told from one it never
        // touches. It also replaces the mode given to the constructor.
        w.f.fill(W + 16, W + 200, 0xEE);
        w.f.put32(W + 8, O);
        w.f.put32(W + 12, OWN);
        w.run();
        ASSERT_EQ(w.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(w.f.calls[0].addr), gt_hex(k0::F_06005C82));
        EXPECT_EQ(w.f.calls[0].r[4], W + 16);
        EXPECT_EQ(w.f.get16(W + 2), 1u);
        EXPECT_EQ(w.f.get16(W + 18), 1u);
        for (uint32_t o : {36u, 38u, 80u, 82u, 170u, 172u, 180u}) EXPECT_EQ(w.f.get16(W + o), 0u) << o;
        for (uint32_t o : {95u, 188u, 189u}) EXPECT_EQ(w.f.get8(W + o), 0u) << o;
        EXPECT_EQ(w.f.get32(W + 120), 0u);
        EXPECT_EQ(w.f.get32(W + 156), 0u);
        // The ranges exclude their end address. The stubbed call writes nothing, so these are the
        // routine's own writes, including those inside the sprite record at W + 16.
        w.f.expect_ram_only({{W + 2, W + 4},
                             {W + 18, W + 20},
                             {W + 36, W + 40},
                             {W + 80, W + 84},
                             {W + 95, W + 96},
                             {W + 120, W + 124},
                             {W + 156, W + 160},
                             {W + 170, W + 174},
                             {W + 180, W + 182},
                             {W + 188, W + 190}});
    }
}

// The marker appears when the gauge is at most half the cost. A plain cost of 10 gives a limit of
// 5, compared signed, so -1 qualifies. Cost 0x10004 means a quarter of the maximum: 100 / 4 = 25,
// halved to 12, compared unsigned, so -1 counts as large and shows no marker.
TEST(SelectionWindow, SpritesAndTheGaugeMarker) {
    struct row {
        const char *name;
        uint32_t table, cost;
        int16_t gauge, maximum;
        bool marker;
    } rows[] = {
        {"shared table: never a marker", game::SHARED_MENU, 10, 0, 100, false},
        {"plain cost 10, gauge 5", OWN, 10, 5, 100, true},
        {"plain cost 10, gauge 6", OWN, 10, 6, 100, false},
        {"plain cost, negative gauge", OWN, 10, -1, 100, true},
        {"plain cost, the shifted word's low half", OWN, 0x80000014u, 10, 100, true},
        {"fraction 1/4 of 100, gauge 12", OWN, 0x10004, 12, 100, true},
        {"fraction 1/4 of 100, gauge 13", OWN, 0x10004, 13, 100, false},
        {"fraction, negative gauge compared unsigned", OWN, 0x10004, -1, 100, false},
        {"fraction with divisor 0, gauge 0", OWN, 0x10000, 0, 100, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        window w(r.table);
        w.f.put16(W + 180, 1);
        // The cursor is on entry 1, so the cost to change is at offset 20 + 16 of the table.
        w.f.put32(r.table + 20 + 16, r.cost);
        w.f.put16(O + 246, (uint16_t)r.gauge);
        w.f.put16(O + 248, (uint16_t)r.maximum);
        w.run();
        std::vector<sprite> want{FRAME, icon(1)};
        if (r.table == game::SHARED_MENU) want[1].table = 0x06100003u;
        if (r.marker) want.push_back(MARKER);
        EXPECT_EQ(w.drawn, want);
    }
    {
        SCOPED_TRACE("the window follows its owner at the offset");
        window w;
        w.f.put32(O + 124, 0x100000);
        w.f.put32(O + 128, 0x200000);
        w.f.put32(O + 132, 0x300000);
        w.f.put32(W + 136, 1);
        // A negative offset, -0x400000. The sum wraps to 32 bits: 0x200000 plus it gives
        // 0xFFE00000.
        w.f.put32(W + 140, 0xFFC00000u);
        w.f.put32(W + 144, 3);
        w.run();
        EXPECT_EQ(w.f.get32(W + 124), 0x100001u);
        EXPECT_EQ(w.f.get32(W + 128), 0xFFE00000u);
        EXPECT_EQ(w.f.get32(W + 132), 0x300003u);
    }
}

// The rows come in pairs one pixel apart across each edge. With sh2_wide_x at 53, X is accepted
// from -63 to 436 and Y from -63 to 479.
TEST(SelectionWindow, ScreenTest) {
    struct row {
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {436, 100, true}, {437, 100, false}, {-63, 100, true}, {-64, 100, false},
        {100, -63, true}, {100, -64, false}, {100, 479, true}, {100, 480, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        window w;
        sh2_wide_x = 53;
        w.sx = r.x;
        w.sy = r.y;
        w.f.put16(O + 246, 0);  // the marker's path too
        w.run();
        // Only the first sprite, the frame with pattern 9, is judged, as it sits exactly at the
        // given position while the icon is 24 higher. The empty test must come first to guard the
        // index.
        EXPECT_EQ(!w.drawn.empty() && w.drawn[0].pattern == 9, r.drawn);
    }
}

}  // namespace
