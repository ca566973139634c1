// Fighter A's motion mode 17: the end by task state 2, the frame-0 effects and spark with their draws
// and placements, the child object of frame 1's first tick, and its two inner entries in the frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C2000u, CHILD = 0x060C3000u;
constexpr uint32_t EFFECT = game::EFFECT_REQUEST, SPAWN = game::SPAWN_REQUEST;

// Prepares one run. The fighter is zeroed, so frame, animation end and state start at 0; the child
// and both request records hold 0x5A, so a field left alone can be told from one set to 0.
// Positions are 16.16 fixed point: X 64.0, height 128.0, depth 16.0. The tests build a new rig per
// row, which keeps calls, draws and RAM from carrying over.
struct sparks_rig {
    guest_fixture f{&st271_module};
    explicit sparks_rig(uint32_t room = CHILD) {
        f.fill(A, A + 448, 0);
        f.fill(CHILD, CHILD + 384, 0x5A);
        f.fill(EFFECT, EFFECT + 28, 0x5A);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // Plays the remainder routine: divisor in R0, dividend in R1, result in R0. The test for 0
        // is needed because % by zero is undefined on the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The 3 has to turn up as R6 of the next call, which shows this answer being passed on.
        // `room` is the address that next call hands out for the child, 0 meaning none.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, room);
        for (uint32_t a :
             {game::F_0606F9C2, k0::F_060082B4, game::F_060780CA, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.c.r[4] = A;
    }
    // Leaves out the remainder routine, so the expected lists stay short. The second test indexes
    // f.calls directly, which agrees with this list as long as no remainder call comes earlier.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B86C) v.push_back(r.addr);
        return v;
    }
};

// Three rolls come in a fixed order, two for the effects and one for the spark. A roll that comes
// up takes further draws at once, one for an effect and three for the spark, so a row scripts 3
// draws for no hit, 5 for both effects and 6 for a spark.
TEST(St271FighterASparks, FrameZeroDrawsEffectsAndSparks) {
    struct row {
        const char *name;
        uint32_t facing, scale_y;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> calls;
        uint32_t pattern;  // the effect's pattern +24 (0x5A5A: none written)
        // A spark_x of 0 marks a row without a spark and skips the checks on the spawn record, so
        // a spark row needs an expected X other than 0.
        uint32_t spark_x, spark_h, action;
    };
    const uint32_t R = k0::F_06012336, FX = game::F_0606F9C2, SND = k0::F_060082B4, SPARK = game::F_060780CA;
    // The spark rows share the draw 85, so at factor 0x100 the height is 128.0 - 85 % 80 = 123.0
    // (0x007B0000). Facing 1 mirrors the offset: 64.0 + 47.0 = 111.0 (0x006F0000). The last row
    // draws 48, so 48 % 96 - 48 = 0 keeps X at 64.0, and its factor 0 takes the 5.0 out of the
    // height.
    const row rows[] = {
        {"no roll comes up", 0, 0x100, {0x11, 0x21, 0x09}, {R, R, R}, 0x5A5A, 0, 0, 0},
        {"both effects, no spark",
         0,
         0x100,
         {0x30, 0x0B, 0x00, 0x06, 0x01},
         {R, R, FX, R, R, FX, R},
         81,
         0,
         0,
         0},
        // r1 = 97 % 96 - 48 = -47, r2 = 85 % 80 = 5, odd: action 9; facing 0 (s = -1) puts the spark at X
        // - 47.0.
        {"a spark facing 0",
         0,
         0x100,
         {0x11, 0x12, 0x18, 97, 85, 3},
         {R, R, R, SND, R, R, R, SPARK},
         0x5A5A,
         0x00110000,
         0x007B0000,
         9},
        {"a spark facing 1, even: action 4",
         1,
         0x100,
         {0x11, 0x12, 0x18, 97, 85, 2},
         {R, R, R, SND, R, R, R, SPARK},
         0x5A5A,
         0x006F0000,
         0x007B0000,
         4},
        {"factor +168 = 0: at the fighter's height",
         0,
         0,
         {0x11, 0x12, 0x18, 48, 85, 3},
         {R, R, R, SND, R, R, R, SPARK},
         0x5A5A,
         0x00400000,
         0x00800000,
         9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sparks_rig g;
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::SCALE_Y, w.scale_y);
        g.f.random_script(w.draws);
        g.f.run(st271::F_0609FEC8);
        ASSERT_EQ(g.addrs(), w.calls);
        EXPECT_EQ(g.f.draws(), (int)w.draws.size());
        // These fields are expected in each row, so they are filled in whatever the rolls give,
        // while +24 keeps 0x5A5A until an effect comes up. +4 fits 128.0 - 80.0 = 48.0 at factor
        // 0x100 and 128.0 at factor 0; +26 is the depth bias 7 plus 1.
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 4)), gt_hex(w.scale_y ? 0x00300000u : 0x00800000u));
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 16)), "00800000");
        EXPECT_EQ(g.f.get16(EFFECT + 26), 8u);
        EXPECT_EQ(g.f.get16(EFFECT + 24), w.pattern);
        for (const call_rec &r : g.f.calls) {
            if (r.addr == FX) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(EFFECT));
            } else if (r.addr == SND) {
                EXPECT_EQ(r.r[4], 30u);
            } else if (r.addr == SPARK) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(SPAWN));
            }
        }
        if (w.spark_x) {
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), gt_hex(w.spark_x));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), gt_hex(w.spark_h));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
            EXPECT_EQ(g.f.get8(SPAWN + 52), w.action);
            EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
            EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
            EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1850u);
            EXPECT_EQ(g.f.get16(SPAWN + 46), 8u);
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
        }
        EXPECT_EQ(g.f.get16(A + act::STATE), 0u);
    }
}

// The animation's end is tested before the child: the first row meets the conditions of both and
// expects state 2 with no call. The child itself needs frame 1, tick 0 and room.
TEST(St271FighterASparks, EndChildAndQuietTicks) {
    struct row {
        const char *name;
        uint32_t anim_end, frame, tick, scale;
        uint32_t room;
        bool child;
        uint32_t state;
    };
    // Scale -7 separates truncation from a shift: -7 / 8 is 0 when truncated, while an arithmetic
    // shift right by 3 gives -1. Doubled it is -14, 0xFFF2 in 16 bits. Scale 0x100 gives 0x20 and
    // 0x200 by the same two steps.
    const row rows[] = {
        {"the animation's end wins over the child", 1, 1, 0, 0x100, CHILD, false, 2},
        {"frame 1, first tick: the child", 0, 1, 0, 0x100, CHILD, true, 0},
        {"scale -7: +156 truncated to 0, scale 0xFFF2", 0, 1, 0, 0xFFF9, CHILD, true, 0},
        {"no room: nothing, no sound", 0, 1, 0, 0x100, 0, false, 0},
        {"frame 1, second tick: nothing", 0, 1, 1, 0x100, CHILD, false, 0},
        {"frame 2: nothing", 0, 2, 0, 0x100, CHILD, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sparks_rig g(w.room);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put16(A + act::SCALE, w.scale);
        g.f.put8(A + act::BIT, 3);
        g.f.put8(A + act::FACING, 1);
        g.f.run(st271::F_0609FEC8);
        EXPECT_EQ(g.f.get16(A + act::STATE), w.state);
        if (!w.child) {
            if (w.room == 0) {
                EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            } else {
                EXPECT_TRUE(g.addrs().empty());
            }
            EXPECT_EQ(g.f.get8(CHILD + act::KIND), 0x5Au);
            continue;
        }
        const std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        ASSERT_EQ(g.addrs(), want);
        // The indices follow `want`: 0 and 1 get the block, 2 to 6 take parts of it by offset, 7
        // takes fighter and child, 8 is the sound.
        EXPECT_EQ(g.f.calls[0].r[4], 320u);
        EXPECT_EQ(g.f.calls[1].r[4], 176u);
        EXPECT_EQ(g.f.calls[1].r[5], 528u);
        EXPECT_EQ(g.f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        const uint32_t blocks[] = {0, 76, 100, 120, 196};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(gt_hex(g.f.calls[2 + k].r[4]), gt_hex(CHILD + blocks[k]));
        EXPECT_EQ(gt_hex(g.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[7].r[5]), gt_hex(CHILD));
        EXPECT_EQ(g.f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(g.f.calls[8].pr), gt_hex(SH2_SENTINEL_PR)) << "the sound as a tail call";
        EXPECT_EQ(g.f.get8(CHILD + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(CHILD + act::ACTION), 12u);
        EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 44u);
        EXPECT_EQ(g.f.get16(CHILD + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), "00400000");
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::HEIGHT)), "00800000");
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::DEPTH)), "00100000");
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(g.f.get32(CHILD + off), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::MOTION_WORD)), w.scale == 0x100 ? "00000020" : "00000000");
        EXPECT_EQ(g.f.get16(CHILD + obj::LIFE), 64u);
        EXPECT_EQ(g.f.get8(CHILD + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(CHILD + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(g.f.get16(CHILD + act::SCALE), w.scale == 0x100 ? 0x200u : 0xFFF2u);
        EXPECT_EQ(g.f.get8(CHILD + act::BIT), 3u);
        EXPECT_EQ(g.f.get8(CHILD + act::SAVED_SIDE), 254u);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + obj::PARENT)), gt_hex(A));
    }
}

// Entering past the prologue means the test must build the frame and registers the skipped code
// would have left. `pre` tells how much is stacked: 2 is the first two saved registers, 7 the full
// frame of five registers, PR, MACL and a word.
TEST(St271FighterASparks, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, pre, r0, r13;
        uint32_t t, frame;
        std::vector<uint32_t> calls;
    };
    // At 0609FF02 T replaces the frame test: T = 1 draws although the frame byte is 1, and T = 0
    // does not although it is 0. At 060A0104 R0 points the scale read at X, whose upper half
    // 0x0040 is 64, and 64 / 8 = 8 goes to the child's motion word.
    const row rows[] = {
        {"0609FED0 tests the byte at R0", st271::F_0609FED0, 2, act::FRAME, 0, 0, 1, {}},
        {"0609FF02 with T = 1: the draws on frame 1",
         st271::F_0609FF02,
         7,
         0,
         0,
         1,
         1,
         {k0::F_06012336, k0::F_06012336, k0::F_06012336}},
        {"0609FF02 with T = 0: the child's test", st271::F_0609FF02, 7, 0, 0, 0, 0, {}},
        {"060A0104: the scale at R0, the child R13",
         st271::F_060A0104,
         7,
         act::X,
         CHILD,
         0,
         0,
         {game::F_0606F434, k0::F_060082B4}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sparks_rig g;
        // A draw of 1 fails all three rolls, so the row that draws stops at three.
        g.f.random_script({1, 1, 1});
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put8(A + act::ANIM_END, 0);
        // Taken before the pushes, so the last check on R15 shows that the whole frame was popped.
        const uint32_t sp = g.f.c.r[15];
        const uint32_t saved[] = {0x1111EEEEu, 0x2222DDDDu, 0x3333CCCCu, 0x4444BBBBu, 0x5555AAAAu};
        for (uint32_t k = 0; k < w.pre && k < 5; ++k) g.f.push_arg(saved[k]);
        if (w.pre == 7) {
            g.f.push_arg(SH2_SENTINEL_PR);
            g.f.push_arg(0x12345678u);  // MACL
            g.f.push_arg(0);            // the word
            // Junk in PR, and in R4 below, forces the return to use the stacked PR and the actor
            // to come from R14.
            g.f.c.pr = 0x0F0F0F0Fu;
        }
        g.f.c.r[14] = A;
        g.f.c.r[13] = w.r13;
        g.f.c.r[4] = 0x0BADBAD0u;
        g.f.c.r[0] = w.r0;
        g.f.c.t = w.t;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(g.f.c.r[13]), "2222DDDD");
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(g.addrs(), w.calls);
        if (w.entry == st271::F_0609FED0) {
            EXPECT_EQ(g.f.get16(A + act::STATE), 2u) << "frame byte 1 read as the end flag";
        }
        if (w.entry == st271::F_060A0104) {
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::MOTION_WORD)), "00000008") << "X's 0x0040 as the scale";
            EXPECT_EQ(g.f.get8(CHILD + act::SAVED_SIDE), 254u);
            EXPECT_EQ(g.f.get8(CHILD + act::KIND), 0x5Au) << "the first half not run again";
        }
    }
}

}  // namespace
