// The effect object of the fighter's volleys: its spawner and its per-frame handler.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fighter_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

constexpr uint32_t O = 0x060C3000u;  // the object the allocation hands out
constexpr uint32_t D = game::SPAWN_REQUEST;

// Stands in for the animation, placement and drawing helpers around one effect object. The stubs
// write into the object what the real helpers would leave there, since the handler reads those
// fields back in the same frame.
struct effect_rig : fighter_rig {
    bool room = true, ends = false;
    int16_t sx = 100, sy = 100;  // the screen position the placement gives
    uint8_t frame_flip = 0;
    effect_rig() {
        // Fills the object with 0xEE, so that a field the code never writes is not mistaken for
        // one it set to 0.
        f.fill(O, O + 256, 0xEE);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? O : 0; });
        stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, k0::F_06005C04,
               k0::F_0600F0A8, k0::F_060093FA});
        // Raises the end flag from inside the animation step, so the handler meets it in the
        // middle of its frame, after the step has run.
        f.stub(game::F_0606D66E, [this](sh2_ctx &) {
            if (ends) f.put8(O + obj::ANIM_END, 1);
        });
        // A small uneven offset of 5 makes mirroring visible, as it turns into -5, or 0xFFFB.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) {
            f.put16(O + obj::FRAME_X, 5);
            f.put8(O + obj::FRAME_FLIP, frame_flip);
            f.put8(O + obj::FRAME_PATTERN, 0x9A);
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &) {
            f.put16(O + obj::SCREEN_X, (uint16_t)sx);
            f.put16(O + obj::SCREEN_Y, (uint16_t)sy);
        });
        // Three different pointers, so that SetUp can tell which one goes into which field of the
        // object.
        f.put32(game::SPRITES, 0x11111111);
        f.put32(game::SPRITES + 4, 0x22222222);
        f.put32(game::SPRITES + 8, 0x33333333);
        f.put8(k0::STORY_PAUSE, 0);
    }
    // A running object of scale `scale` and facing `facing`.
    void running(uint16_t scale, uint8_t facing, uint16_t angle = 100) {
        f.put16(O + obj::STATE, 1);
        f.put16(O + obj::SCALE, scale);
        f.put16(O + obj::STRETCH_X, 0x100);
        f.put16(O + obj::STRETCH_Y, 0x80);
        f.put8(O + obj::FACING, facing);
        f.put16(O + obj::HEADING, angle);
        f.put16(O + obj::COLOUR, 0x1842);
        f.put8(O + obj::ANIM_END, 0);
    }
};

// The spawner copies the description's fields and hands the object back; no room: R0 = 0, no write.
TEST(St071Effect, Spawner) {
    effect_rig g;
    // Each byte holds its offset plus 1, so no two fields look alike and the byte from +52 must
    // arrive as 53.
    for (uint32_t i = 0; i < 56; ++i) g.f.put8(D + i, i + 1);
    g.run(0x0609FBE4, D);
    EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(O));
    auto alloc = calls_to(g.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 0xB0u);
    EXPECT_EQ(alloc[0].r[5], 0x210u);
    EXPECT_EQ(alloc[0].r[6], 2u);
    // The allocation receives the per-frame handler, the same address the later tests run
    // directly.
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(st071::F_0609FA04));
    // The object and three blocks inside it are cleared separately, and this has to come before
    // the copies, which would otherwise be wiped.
    const std::pair<uint32_t, uint32_t> clears[] = {{game::F_0606CCFC, O},
                                                    {game::F_0606CD04, O + 76},
                                                    {game::F_0606CD3A, O + 100},
                                                    {game::F_0606CD5C, O + 120}};
    for (auto &[fn, at] : clears) {
        auto k = calls_to(g.f, fn);
        ASSERT_EQ(k.size(), 1u) << gt_hex(fn);
        EXPECT_EQ(gt_hex(k[0].r[4]), gt_hex(at));
    }
    EXPECT_EQ(g.f.get32(O + obj::PARENT), g.f.get32(D + 0));
    EXPECT_EQ(g.f.get32(O + obj::X), g.f.get32(D + 4));
    EXPECT_EQ(g.f.get32(O + obj::HEIGHT), g.f.get32(D + 8));
    EXPECT_EQ(g.f.get32(O + obj::DEPTH), g.f.get32(D + 12));
    // Six longs in a row move from +16 in the request to +136 in the object.
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(g.f.get32(O + 136 + 4 * i), g.f.get32(D + 16 + 4 * i));
    EXPECT_EQ(g.f.get16(O + obj::COLOUR), g.f.get16(D + 50));
    EXPECT_EQ(g.f.get16(O + obj::SCALE), g.f.get16(D + 42));
    EXPECT_EQ(g.f.get16(O + obj::HEADING), g.f.get16(D + 44));
    EXPECT_EQ(g.f.get16(O + obj::DEPTH_BIAS), g.f.get16(D + 46));
    EXPECT_EQ(g.f.get8(O + obj::ANIMATION), 53u);
    EXPECT_EQ(g.f.get8(O + 196), 55u);
    EXPECT_EQ(g.f.get8(O + obj::FACING), 56u);

    // A failed allocation has to stop before the clears and copies, because an address of 0 would
    // send those writes to the bottom of memory.
    effect_rig none;
    none.room = false;
    none.run(0x0609FBE4, D);
    EXPECT_EQ(none.f.c.r[0], 0u);
    EXPECT_EQ(none.called().size(), 2u);
    EXPECT_EQ(none.f.get8(O + obj::X), 0xEEu);
}

// State 0 waits while objects are held; otherwise the sprite is set up and runs in the same frame.
TEST(St071Effect, SetUp) {
    // Waiting makes no calls and leaves the state at 0, so the whole setup is still to come once
    // the hold ends.
    effect_rig held;
    held.f.put16(O + obj::STATE, 0);
    held.f.put8(k0::STORY_PAUSE, 1);
    held.run(0x0609FA04, O);
    EXPECT_TRUE(held.called().empty());
    EXPECT_EQ(held.f.get16(O + obj::STATE), 0u);

    effect_rig g;
    g.f.put16(O + obj::STATE, 0);
    // Only the scale is given. The stretch words still hold the 0xEE fill, so the expected 0x100
    // on both axes depends on the setup writing them first.
    g.f.put16(O + obj::SCALE, 0x100);
    g.run(0x0609FA04, O);
    EXPECT_EQ(g.f.get16(O + obj::STATE), 1u);
    EXPECT_EQ(g.f.get16(O + obj::DRAW_JOB), 1u);
    EXPECT_EQ(gt_hex(g.f.get32(O + obj::PATTERN_TABLE)), "11111111");
    EXPECT_EQ(gt_hex(g.f.get32(O + obj::ANIM)), "22222222");
    EXPECT_EQ(gt_hex(g.f.get32(O + obj::BOXES)), "33333333");
    EXPECT_EQ(g.f.get8(O + obj::FRAME_LEN), 8u);
    for (uint32_t b : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
        EXPECT_EQ(g.f.get8(O + b), 0u) << "+" << b;
    EXPECT_EQ(g.f.get16(O + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(g.f.get32(O + obj::FLOOR), 0u);
    EXPECT_EQ(g.f.get16(O + obj::SCALE_X), 0x100u);
    EXPECT_EQ(g.f.get16(O + obj::SCALE_Y), 0x100u);
    // The order is fixed: advance the animation, fetch the frame, place it, then draw. The
    // placement uses the offset of the frame just fetched.
    EXPECT_EQ(bc_names(g.called()), bc_names({k0::F_06005C04, game::F_0606D66E, game::F_0606D6DE,
                                              game::F_0606D2BC, k0::F_0600F0A8}));
}

// The running step: the mirrored offset, flip bits and angle by the facing, and the draw bounds.
TEST(St071Effect, Running) {
    // An angle of 100 turns into 1024 - 100 = 924 for facings 1 and 2, but only facing 1 negates
    // the offset. The limits themselves are not drawn: X runs from above -64 - w to below 384 + w.
    // With w = 32, Y -95 is drawn and -96 is not, while 480 stays outside, so the extra width does
    // not extend the lower end of the screen.
    struct {
        const char *name;
        uint8_t facing, frame_flip;
        int16_t sx, sy;
        int wide;
        bool drawn;
        uint16_t frame_x, flip, angle;
    } rows[] = {
        {"facing 0 on screen", 0, 0, 100, 100, 0, true, 5, 0, 100},
        {"facing 1 mirrored", 1, 0, 100, 100, 0, true, 0xFFFB, 0x10, 924},
        {"facing 2: offset kept, angle turned", 2, 1, 100, 100, 0, true, 5, 0x30, 924},
        {"X at 384 narrow", 0, 0, 384, 100, 0, false, 5, 0, 100},
        {"X at 384 wide", 0, 0, 384, 100, 32, true, 5, 0, 100},
        {"X at -64 - w", 0, 0, -96, 100, 32, false, 5, 0, 100},
        {"Y at -64 - w + 1", 0, 0, 100, -95, 32, true, 5, 0, 100},
        {"Y at -64 - w", 0, 0, 100, -96, 32, false, 5, 0, 100},
        {"Y at 480", 0, 0, 100, 480, 32, false, 5, 0, 100},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect_rig g;
        g.running(0x100, r.facing);
        g.sx = r.sx;
        g.sy = r.sy;
        g.frame_flip = r.frame_flip;
        // This is a global, so it is set back to 0 straight after the run; otherwise the following
        // rows and tests would use the wide bounds.
        sh2_wide_x = r.wide;
        g.run(0x0609FA04, O);
        sh2_wide_x = 0;
        EXPECT_EQ(g.f.get16(O + obj::FRAME_X), r.frame_x);
        EXPECT_EQ(g.f.get16(O + obj::FLIP), r.flip);
        EXPECT_EQ(g.f.get16(O + obj::ANGLE), r.angle);
        EXPECT_EQ(g.f.get16(O + obj::PATTERN), 0x9Au);
        EXPECT_EQ(g.f.get16(O + obj::DRAW_WORD), 0x1842u);
        EXPECT_EQ(g.f.get16(O + obj::SCALE_X), 0x100u);
        // Scale times stretch over 0x100: 0x100 * 0x80 / 0x100 = 0x80.
        EXPECT_EQ(g.f.get16(O + obj::SCALE_Y), 0x80u);
        EXPECT_EQ(gt_hex(calls_to(g.f, game::F_0606D66E).at(0).r[4]), gt_hex(O + 76));
        EXPECT_EQ(gt_hex(calls_to(g.f, game::F_0606D6DE).at(0).r[4]), gt_hex(O + 76));
        const call_rec place = calls_to(g.f, game::F_0606D2BC).at(0);
        EXPECT_EQ(gt_hex(place.r[4]), gt_hex(O + 16));
        EXPECT_EQ(gt_hex(place.r[5]), gt_hex(O + 120));
        EXPECT_EQ(gt_hex(place.r[6]), gt_hex(O + 76));
        auto draws = calls_to(g.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(O + 16));
        }
        EXPECT_EQ(g.f.get16(O + obj::STATE), 1u);
    }
}

// Negative scales stay negative; the hold skips the advance but the frame is still drawn.
TEST(St071Effect, ScalesAndHold) {
    effect_rig g;
    // The product is signed: -0x200 by 0x100 gives -0x200, or 0xFE00, and by 0x80 gives -0x100, or
    // 0xFF00. Treated as unsigned, the scales would come out as large positive sizes.
    g.running((uint16_t)-0x200, 0);
    g.f.put8(k0::STORY_PAUSE, 1);
    // If the hold let the animation step run, this would end the object and nothing would be
    // drawn, so the single draw below also shows that the step was skipped.
    g.ends = true;
    g.run(0x0609FA04, O);
    EXPECT_EQ(g.f.get16(O + obj::SCALE_X), 0xFE00u);
    EXPECT_EQ(g.f.get16(O + obj::SCALE_Y), 0xFF00u);
    EXPECT_TRUE(calls_to(g.f, game::F_0606D66E).empty());
    EXPECT_EQ(calls_to(g.f, k0::F_0600F0A8).size(), 1u);
}

// The end: the tick that ends the animation moves to state 3 undrawn; state 2 goes to 3; state 3 draws
// pattern 0 once more and frees the object; other states do nothing.
TEST(St071Effect, Ending) {
    effect_rig g;
    g.running(0x100, 0);
    g.ends = true;
    g.run(0x0609FA04, O);
    EXPECT_EQ(g.f.get16(O + obj::STATE), 3u);
    // The end flag is tested right after the advance, so no frame is fetched past the end of the
    // animation.
    EXPECT_TRUE(calls_to(g.f, game::F_0606D6DE).empty());
    EXPECT_TRUE(calls_to(g.f, k0::F_0600F0A8).empty());

    effect_rig two;
    two.f.put16(O + obj::STATE, 2);
    two.run(0x0609FA04, O);
    EXPECT_EQ(two.f.get16(O + obj::STATE), 3u);
    EXPECT_TRUE(two.called().empty());

    effect_rig three;
    three.f.put16(O + obj::STATE, 3);
    three.run(0x0609FA04, O);
    // The last draw comes before the free, as the object's memory must not be used once it has
    // been given back.
    EXPECT_EQ(bc_names(three.called()), bc_names({k0::F_0600F0A8, k0::F_060093FA}));
    EXPECT_EQ(three.f.get16(O + obj::PATTERN), 0u);
    EXPECT_EQ(gt_hex(three.logged()[1].r[4]), gt_hex(O));

    effect_rig other;
    other.f.put16(O + obj::STATE, 4);
    other.run(0x0609FA04, O);
    EXPECT_TRUE(other.called().empty());
    EXPECT_EQ(other.f.get16(O + obj::STATE), 4u);
}

}  // namespace
