// The fighter's charge effect: the spawn from a request, and the object's frames from its set-up to its
// release.
#include <gtest/gtest.h>

#include <vector>

#include "cpu_effect_rig.h"
#include "runtime/sh2_link.h"

namespace {

using namespace cpufx;

// The set-up reads three consecutive longs from this entry, at +0, +4 and +8, and stores them in
// the object as its pattern table, animation and boxes.
constexpr uint32_t GRAPHICS = 0x06095634u;  // GAME.BIN's resource entry of the effect
// Expected as the return address of a frame's last call: the routine jumps there with its own
// caller's address still in place, so the callee returns past it. A call made mid-routine carries
// an address inside the routine instead.
const uint32_t P = SH2_SENTINEL_PR;

// The size, 212, goes to the first call, and the 2 it returns must arrive as the third argument of
// the allocation. When the allocation gives 0, the spawn returns 0, makes no further call and
// leaves RAM untouched.
TEST(St082ChargeEffect, SpawnWithoutFreeRecords) {
    rig g;
    g.f.stub_ret(k0::F_060094F4, 2);
    g.f.stub_ret(k0::F_06009478, 0);
    g.f.fill(REQ, REQ + 56, 0x5A);
    EXPECT_EQ(g.run(0x060A354C, REQ), 0u);
    ASSERT_EQ(g.callees(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    EXPECT_EQ(g.f.calls[0].r[4], 212u);
    const call_rec &alloc = g.f.calls[1];
    EXPECT_EQ(alloc.r[4], 176u);
    EXPECT_EQ(alloc.r[5], 528u);
    EXPECT_EQ(alloc.r[6], 2u);
    EXPECT_EQ(alloc.r[7], st082::F_060A3346);
    g.f.expect_ram_only({});
}

TEST(St082ChargeEffect, SpawnCopiesTheRequest) {
    rig g;
    g.f.stub_ret(k0::F_060094F4, 2);
    g.f.stub_ret(k0::F_06009478, OBJ);
    // Request bytes run from 0x80 to 0xB7, so they are distinct and a field taken from the wrong
    // offset shows up. The 0xEE put over the object lies outside that range, so a field that was
    // not copied shows up too.
    for (uint32_t k = 0; k < 56; ++k) g.f.put8(REQ + k, 0x80 + k);
    g.f.fill(OBJ, OBJ + 212, 0xEE);
    EXPECT_EQ(g.run(0x060A354C, REQ), OBJ);
    EXPECT_EQ(g.called(), (calls{{k0::F_060094F4, 0x060A355A},
                                 {k0::F_06009478, 0x060A3568},
                                 {game::F_0606CCFC, 0x060A357A},
                                 {game::F_0606CD04, 0x060A3582},
                                 {game::F_0606CD3A, 0x060A358A},
                                 {game::F_0606CD5C, 0x060A3592}}));
    EXPECT_EQ(g.f.calls[2].r[4], OBJ);
    EXPECT_EQ(g.f.calls[3].r[4], OBJ + 76);
    EXPECT_EQ(g.f.calls[4].r[4], OBJ + 100);
    EXPECT_EQ(g.f.calls[5].r[4], OBJ + 120);
    struct copy {
        uint32_t to, from, width;
    };
    // Columns are object offset, request offset and width in bytes. Request bytes 40, 41, 48, 49
    // and 53 appear in no row, so the spawn is not expected to carry them over.
    const copy copies[] = {{8, 0, 4},    {124, 4, 4},  {128, 8, 4},  {132, 12, 4}, {136, 16, 4}, {140, 20, 4},
                           {144, 24, 4}, {148, 28, 4}, {152, 32, 4}, {156, 36, 4}, {164, 42, 2}, {176, 44, 2},
                           {174, 46, 2}, {160, 50, 2}, {86, 52, 1},  {196, 54, 1}, {187, 55, 1}};
    for (const copy &k : copies) {
        SCOPED_TRACE(k.to);
        const uint32_t got = k.width == 4   ? g.f.get32(OBJ + k.to)
                             : k.width == 2 ? g.f.get16(OBJ + k.to)
                                            : g.f.get8(OBJ + k.to);
        const uint32_t want = k.width == 4   ? g.f.get32(REQ + k.from)
                              : k.width == 2 ? g.f.get16(REQ + k.from)
                                             : g.f.get8(REQ + k.from);
        EXPECT_EQ(got, want);
    }
    // The permitted writes come from the same table, so a store outside the copied fields fails
    // the test, including one into the rest of the 212 bytes.
    std::vector<ram_range> written;
    for (const copy &k : copies) written.push_back({OBJ + k.to, OBJ + k.to + k.width});
    g.f.expect_ram_only(written);
}

// ---- The object's frames.

struct frame_rig : rig {
    uint8_t end_flag = 0;
    // Starts at 0xFF so that an advance that was not called cannot pass for one that found zero.
    uint32_t end_before = 0xFF;  // the end flag as the advance found it
    int16_t sx = 100, sy = 100;
    frame_rig() {
        f.fill(OBJ, OBJ + 212, 0);
        f.put32(GRAPHICS, 0x06111000);
        f.put32(GRAPHICS + 4, 0x06112000);
        f.put32(GRAPHICS + 8, 0x06113000);
        f.put8(k0::STORY_PAUSE, 0);
        // Fixed point with 8 fraction bits: 0x180 is 1.5, and a stretch of 256 is 1.0.
        f.put16(OBJ + obj::SCALE, 0x180);
        f.put16(OBJ + obj::COLOUR, 0x1234);
        f.put16(OBJ + obj::HEADING, 100);
        f.put8(OBJ + obj::FRAME_FLIP, 3);
        f.put8(OBJ + obj::FRAME_PATTERN, 7);
        f.stub(game::F_0606D66E, [this](sh2_ctx &c) {
            end_before = f.get8(OBJ + obj::ANIM_END);
            f.put8(OBJ + obj::ANIM_END, end_flag);
            clobber(c);
        });
        f.stub(game::F_0606D6DE, [this](sh2_ctx &c) {
            f.put16(OBJ + obj::FRAME_X, 10);  // the freshly loaded picture's offset
            clobber(c);
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(OBJ + obj::SCREEN_X, (uint16_t)sx);
            f.put16(OBJ + obj::SCREEN_Y, (uint16_t)sy);
            clobber(c);
        });
    }
};

// State 0 does its set-up and then goes on through the advance, the picture load, the projection
// and the draw in the same call. The 0x77 filler makes the zeros checked below the work of the
// set-up and not of the cleared rig.
TEST(St082ChargeEffect, FirstFrame) {
    frame_rig g;
    g.f.fill(OBJ + 76, OBJ + 100, 0x77);
    g.f.put8(OBJ + obj::NUDGE_X, 0x77);
    g.f.put8(OBJ + obj::NUDGE_Y, 0x77);
    g.f.put32(OBJ + obj::FLOOR, 0x77777777);
    g.f.put16(OBJ + obj::PATTERN, 9);
    g.run(0x060A3346, OBJ);
    EXPECT_EQ(g.called(), (calls{{k0::F_06005C04, 0x060A3376},
                                 {game::F_0606D66E, 0x060A341A},
                                 {game::F_0606D6DE, 0x060A3428},
                                 {game::F_0606D2BC, 0x060A3462},
                                 {k0::F_0600F0A8, P}}));
    EXPECT_EQ(g.f.calls[0].r[4], OBJ + 16);
    EXPECT_EQ(g.f.get16(OBJ + obj::STATE), 1u);
    EXPECT_EQ(g.f.get16(OBJ + obj::DRAW_JOB), 1u);
    EXPECT_EQ(g.f.get32(OBJ + obj::PATTERN_TABLE), 0x06111000u);
    EXPECT_EQ(g.f.get32(OBJ + obj::ANIM), 0x06112000u);
    EXPECT_EQ(g.f.get32(OBJ + obj::BOXES), 0x06113000u);
    // The timer starts at -1 as a signed word.
    EXPECT_EQ(g.f.get16(OBJ + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(g.f.get8(OBJ + obj::FRAME_LEN), 8u);
    for (uint32_t b : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
        EXPECT_EQ(g.f.get8(OBJ + b), 0u) << b;
    EXPECT_EQ(g.f.get32(OBJ + obj::FLOOR), 0u);
    EXPECT_EQ(g.end_before, 0u);
    EXPECT_EQ(g.f.get16(OBJ + obj::STRETCH_X), 256u);
    EXPECT_EQ(g.f.get16(OBJ + obj::STRETCH_Y), 256u);
    EXPECT_EQ(g.f.get16(OBJ + obj::SCALE_X), 0x180u);
    EXPECT_EQ(g.f.get16(OBJ + obj::PATTERN), 0x77u);  // the byte +91 of the picture once loaded
}

// Suspension holds a new object in state 0 with no call made, whereas an object already in state 1
// is still loaded and drawn while suspended.
TEST(St082ChargeEffect, NewObjectWaitsWhileSuspended) {
    frame_rig g;
    g.f.put8(k0::STORY_PAUSE, 1);
    g.run(0x060A3346, OBJ);
    EXPECT_TRUE(g.called().empty());
    EXPECT_EQ(g.f.get16(OBJ + obj::STATE), 0u);
}

TEST(St082ChargeEffect, RunningFrames) {
    struct row {
        const char *name;
        uint8_t facing, pause, end;
        int16_t sx, sy;
        int32_t wide;
        bool advanced, drawn;
        uint16_t state_after;
    };
    // A picture is drawn for x from -63 to 383 and y from -63 to 479. The wide value moves both x
    // limits outwards: with 53, x = 437 (384 + 53) is the first undrawn on the right and -116 (-63
    // - 53) is still drawn. The suspended row sets its end flag to 1, yet stays in state 1 because
    // the advance that would report it is skipped.
    const row rows[] = {
        {"facing 0, on screen", 0, 0, 0, 100, 100, 0, true, true, 1},
        {"facing 1 mirrors", 1, 0, 0, 100, 100, 0, true, true, 1},
        {"facing 2: rotation mirrored, picture not", 2, 0, 0, 100, 100, 0, true, true, 1},
        {"suspended: kept and drawn", 0, 1, 1, 100, 100, 0, false, true, 1},
        {"animation ended: state 3, undrawn", 0, 0, 1, 100, 100, 0, true, false, 3},
        {"off to the right: undrawn", 0, 0, 0, 384, 100, 0, true, false, 1},
        {"inside the right edge", 0, 0, 0, 383, 479, 0, true, true, 1},
        {"off to the left", 0, 0, 0, -64, 100, 0, true, false, 1},
        {"inside the left edge", 0, 0, 0, -63, -63, 0, true, true, 1},
        {"above", 0, 0, 0, 100, -64, 0, true, false, 1},
        {"below", 0, 0, 0, 100, 480, 0, true, false, 1},
        {"wide view: 420 drawn", 0, 0, 0, 420, 100, 53, true, true, 1},
        {"wide view: -116 drawn", 0, 0, 0, -116, 100, 53, true, true, 1},
        {"wide view: 437 not", 0, 0, 0, 437, 100, 53, true, false, 1},
    };
    const int32_t wide_before = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        frame_rig g;
        sh2_wide_x = r.wide;
        g.f.put16(OBJ + obj::STATE, 1);
        g.f.put16(OBJ + obj::STRETCH_X, 0x200);
        g.f.put16(OBJ + obj::STRETCH_Y, 0xFF00);  // -1.0
        g.f.put8(OBJ + obj::FACING, r.facing);
        g.f.put8(k0::STORY_PAUSE, r.pause);
        g.end_flag = r.end;
        g.sx = r.sx;
        g.sy = r.sy;
        g.run(0x060A3346, OBJ);
        // Put back before the checks, since this is a global that later rows and tests share.
        sh2_wide_x = wide_before;
        std::vector<uint32_t> want;
        if (r.advanced) want.push_back(game::F_0606D66E);
        // An ended animation leaves the frame before the picture load, so neither the load nor the
        // projection is expected. An off-screen object still gets both and misses just the draw.
        if (r.state_after == 1) want.insert(want.end(), {game::F_0606D6DE, game::F_0606D2BC});
        if (r.drawn) want.push_back(k0::F_0600F0A8);
        EXPECT_EQ(g.callees(), want);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == game::F_0606D66E || c.addr == game::F_0606D6DE) {
                EXPECT_EQ(c.r[4], OBJ + 76);
            }
            if (c.addr == k0::F_0600F0A8) {
                EXPECT_EQ(c.r[4], OBJ + 16);
            }
            if (c.addr == game::F_0606D2BC) {
                EXPECT_EQ(c.r[4], OBJ + 16);
                EXPECT_EQ(c.r[5], OBJ + 120);
                EXPECT_EQ(c.r[6], OBJ + 76);
            }
        }
        EXPECT_EQ(g.f.get16(OBJ + obj::STATE), r.state_after);
        // Scale times stretch: 1.5 * 2.0 = 3.0 (0x300), and 1.5 * -1.0 = -1.5 (0xFE80). This holds
        // in the ended row too, so the scaling does not depend on the picture load.
        EXPECT_EQ(g.f.get16(OBJ + obj::SCALE_X), 0x300u);
        EXPECT_EQ(g.f.get16(OBJ + obj::SCALE_Y), 0xFE80u);
        if (r.state_after != 1) continue;
        // Bit 0 of the facing negates the offset, 10 becoming -10 (0xFFF6). The load writes a
        // fresh 10 beforehand, so the sign does not alternate from frame to frame.
        EXPECT_EQ(g.f.get16(OBJ + obj::FRAME_X), (r.facing & 1) ? 0xFFF6u : 10u);
        // The facing toggles the picture's own flip bits, here 3, before the shift: facing 0 gives
        // 0x30, 1 gives 0x20 and 2 gives 0x10.
        EXPECT_EQ(g.f.get16(OBJ + obj::FLIP), (uint32_t)((r.facing ^ 3) << 4));
        EXPECT_EQ(g.f.get16(OBJ + obj::PATTERN), 7u);
        EXPECT_EQ(g.f.get16(OBJ + obj::DRAW_WORD), 0x1234u);
        // A full turn is 1024 units, so a nonzero facing turns 100 into 1024 - 100 = 924. Unlike
        // the offset, this depends on the whole facing value, which is why facing 2 mirrors it.
        EXPECT_EQ(g.f.get16(OBJ + obj::ANGLE), r.facing ? 924u : 100u);
    }
}

// State 2 just moves to 3, so the release waits for the next run. State 3 draws once more and then
// hands the object to the release, in that order, and leaves the state at 3.
TEST(St082ChargeEffect, EndingStates) {
    struct row {
        const char *name;
        uint16_t state;
        std::vector<uint32_t> made;
        uint16_t state_after;
    };
    const row rows[] = {
        {"2 becomes 3", 2, {}, 3},
        {"3: the last draw and the release", 3, {k0::F_0600F0A8, k0::F_060093FA}, 3},
        {"4: nothing", 4, {}, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        frame_rig g;
        g.f.put16(OBJ + obj::STATE, r.state);
        g.run(0x060A3346, OBJ);
        EXPECT_EQ(g.callees(), r.made);
        if (r.state == 3) {
            EXPECT_EQ(g.f.calls[0].r[4], OBJ + 16);
            // This final draw is checked for zero in r0 as well as for the draw job's address in
            // r4.
            EXPECT_EQ(g.f.calls[0].r[0], 0u);
            EXPECT_EQ(g.f.calls[0].pr, 0x060A33B6u);
            EXPECT_EQ(g.f.calls[1].r[4], OBJ);
            EXPECT_EQ(g.f.calls[1].pr, P);
        }
        EXPECT_EQ(g.f.get16(OBJ + obj::STATE), r.state_after);
    }
}

}  // namespace
