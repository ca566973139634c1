// Fighter B's effect shower: the end by task state 2, the frame-0 lines and thrown sparks with their
// absolute-valued draws and placements, and the large object of frame 1's first tick; the entry at the
// second line's pattern.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Drives the shower routine through one tick at a time and checks the effect request, the spawn
// request and the large object it leaves in RAM. The actor at A is the input; random draws come
// from a script, so each roll and placement has a known result. Stubs stand for the line, spark,
// sound and allocation calls, and the recorded call order shows which branch was taken. The last
// test enters in the middle of the routine, so it has to build the stack frame and registers that
// the skipped part would have left.
constexpr uint32_t A = 0x060C2000u, BIG = 0x060C3000u;
constexpr uint32_t EFFECT = game::EFFECT_REQUEST, SPAWN = game::SPAWN_REQUEST;

struct shower_rig {
    guest_fixture f{&st271_module};
    std::vector<uint32_t> patterns;  // +24 at each line
    explicit shower_rig(uint32_t room = BIG) {
        // A zeroed actor means frame 0, tick 0, no animation end and state 0, so a test sets only
        // what differs. The other blocks get 0x5A so that a field nobody wrote can be told from
        // one written as zero.
        f.fill(A, A + 448, 0);
        f.fill(BIG, BIG + 384, 0x5A);
        f.fill(EFFECT, EFFECT + 28, 0x5A);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        // Positions are 16.16 fixed point: X is 64.0, the height 128.0 and the depth 16.0. A scale
        // of 0x0100 is a factor of 1.
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // Leaves the rest of R1 divided by R0 in R0, as 29 and 24 give 5. The zero test keeps a
        // zero divisor from faulting the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Absolute value of R4. Negating as unsigned keeps 0x80000000 free of signed overflow; it
        // comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, room);
        // The pattern is copied at the moment of the call because a second line writes over the
        // same halfword. The stub holds this rig's address, so the rig must stay where it was
        // built.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) { patterns.push_back(f.get16(EFFECT + 24)); });
        for (uint32_t a : {k0::F_060082B4, game::F_060780CA, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        // The remainder and absolute-value helpers are left out, so that the expected lists show
        // only draws, effects, sounds and allocations.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B86C && r.addr != k0::F_0601BBBC) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBShower, FrameZeroLinesAndSparks) {
    struct row {
        const char *name;
        uint32_t facing, scale_y;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> calls;
        uint32_t pattern;  // +24 at the end (0x5A5A: none written)
        uint32_t spark_x, spark_h, action;
    };
    const uint32_t R = k0::F_06012336, FX = game::F_0606F9C2, SND = k0::F_060082B4, SPARK = game::F_060780CA;
    // A row's draws are read in order: the first line's roll, its pattern if it hit, the second
    // line's roll and pattern, the spark's roll, then three draws for a spark. Rolls of 0x10 and
    // 0x20 hit for the second line while 0x12 misses, and 8 hits for the spark. The expected
    // patterns fit 0x61 plus the draw modulo 6: draw 0x0B is 11, the rest is 5, giving 0x66.
    const row rows[] = {
        {"three draws, no hit", 0, 0x100, {0x01, 0x10 | 0x02, 0x03}, {R, R, R}, 0x5A5A, 0, 0, 0},
        {"the second line only", 0, 0x100, {0x01, 0x20, 0x0B, 0x01}, {R, R, R, FX, R}, 0x66, 0, 0, 0},
        {"both lines", 0, 0x100, {0x00, 0x06, 0x10, 0x07, 0x01}, {R, R, FX, R, R, FX, R}, 0x62, 0, 0, 0},
        // r1 = |0x4F & 63| - 32 = -17, r2 = 29 % 24 = 5; facing 0 (s = -1): X + (-17).0 = 0x2F.
        {"a spark facing 0, even: action 4",
         0,
         0x100,
         {1, 1, 8, 0x4F, 29, 2},
         {R, R, R, SND, R, R, R, SPARK},
         0x5A5A,
         0x002F0000,
         0x007B0000,
         4},
        {"a spark facing 1, odd: action 9",
         1,
         0x100,
         {1, 1, 8, 0x4F, 29, 3},
         {R, R, R, SND, R, R, R, SPARK},
         0x5A5A,
         0x00510000,
         0x007B0000,
         9},
        {"factor +168 = 0: the points and the spark at the height",
         1,
         0,
         {1, 1, 8, 0x20, 29, 3},
         {R, R, R, SND, R, R, R, SPARK},
         0x5A5A,
         0x00400000,
         0x00800000,
         9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shower_rig g;
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::SCALE_Y, w.scale_y);
        g.f.random_script(w.draws);
        g.f.run(st271::F_060A24E2);
        ASSERT_EQ(g.addrs(), w.calls);
        // The count catches a draw too many or too few even where the call list would look
        // plausible.
        EXPECT_EQ(g.f.draws(), (int)w.draws.size());
        // The line's ends lie 32.0 to either side of the height, 0x60 and 0xA0 around 0x80, and a
        // zero vertical scale brings both back to 0x80. These fields are checked on rows without a
        // line too, so the points are stored before the rolls decide.
        const uint32_t d = w.scale_y ? 0x00200000u : 0u;
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 4)), gt_hex(0x00800000u - d));
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 16)), gt_hex(0x00800000u + d));
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 0)), "00400000");
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 20)), "00100000");
        EXPECT_EQ(g.f.get16(EFFECT + 26), 4u);
        EXPECT_EQ(g.f.get16(EFFECT + 24), w.pattern);
        if (std::string(w.name) == "both lines") {
            EXPECT_EQ(g.patterns, (std::vector<uint32_t>{0x61, 0x62}));
        }
        for (const call_rec &r : g.f.calls) {
            if (r.addr == FX) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(EFFECT));
            } else if (r.addr == SND) {
                EXPECT_EQ(r.r[4], 30u);
            } else if (r.addr == SPARK) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(SPAWN));
            }
        }
        // Zero can mark a row without a spark because no spark here is placed at X 0. The height
        // is 128.0 less 29 % 24 = 5, so 0x7B, unless the scale is zero.
        if (w.spark_x) {
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), gt_hex(w.spark_x));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), gt_hex(w.spark_h));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
            // The last draw's parity picks the action: 2 gives 4 and 3 gives 9.
            EXPECT_EQ(g.f.get8(SPAWN + 52), w.action);
            EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
            EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
            EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1850u);
            // One more than the actor's depth bias of 7.
            EXPECT_EQ(g.f.get16(SPAWN + 46), 8u);
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
            EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au) << "the entries not named are kept";
        }
    }
}

TEST(St271FighterBShower, EndLargeObjectAndQuietTicks) {
    struct row {
        const char *name;
        uint32_t anim_end, frame, tick, scale;
        uint32_t room;
        bool big;
        uint32_t state;
    };
    const row rows[] = {
        {"the animation's end: no draw, no object", 1, 0, 0, 0x100, BIG, false, 2},
        {"the end wins on frame 1's first tick", 1, 1, 0, 0x100, BIG, false, 2},
        {"frame 1, first tick: the object", 0, 1, 0, 0x100, BIG, true, 0},
        {"scale -7: +156 = 0, the scale copied", 0, 1, 0, 0xFFF9, BIG, true, 0},
        {"no room: no sound", 0, 1, 0, 0x100, 0, false, 0},
        {"frame 1, tick 3: nothing", 0, 1, 3, 0x100, BIG, false, 0},
        {"frame 4: nothing", 0, 4, 0, 0x100, BIG, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shower_rig g(w.room);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put16(A + act::SCALE, w.scale);
        g.f.put8(A + act::BIT, 6);
        g.f.put8(A + act::FACING, 1);
        g.f.run(st271::F_060A24E2);
        EXPECT_EQ(g.f.get16(A + act::STATE), w.state);
        EXPECT_EQ(g.f.draws(), 0);
        // Two quiet cases differ: with no room the allocation is still attempted and its two calls
        // show, while on other ticks nothing is called at all. The object's block keeps its fill
        // in both.
        if (!w.big) {
            if (w.room == 0) {
                EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            } else {
                EXPECT_TRUE(g.addrs().empty());
            }
            EXPECT_EQ(g.f.get8(BIG + act::KIND), 0x5Au);
            continue;
        }
        // The five block calls and the copy of the actor's data come after the allocation, and the
        // sound comes last, so a failed allocation is silent.
        const std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        ASSERT_EQ(g.addrs(), want);
        EXPECT_EQ(g.f.calls[0].r[4], 320u);
        EXPECT_EQ(g.f.calls[1].r[4], 0xB0u);
        EXPECT_EQ(g.f.calls[1].r[5], 0x210u);
        // Equals what the stub of F_060094F4 returned, the call just before.
        EXPECT_EQ(g.f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        const uint32_t blocks[] = {0, 76, 100, 120, 196};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(gt_hex(g.f.calls[2 + k].r[4]), gt_hex(BIG + blocks[k]));
        EXPECT_EQ(gt_hex(g.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[7].r[5]), gt_hex(BIG));
        EXPECT_EQ(g.f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(g.f.calls[8].pr), gt_hex(SH2_SENTINEL_PR)) << "the sound as a tail call";
        EXPECT_EQ(g.f.get8(BIG + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(BIG + act::ACTION), 12u);
        EXPECT_EQ(g.f.get8(BIG + act::MOTION), 44u);
        EXPECT_EQ(g.f.get16(BIG + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(g.f.get32(BIG + act::HEIGHT)), "00800000");
        // The block was filled with 0x5A, so zeros here must have been stored by the routine.
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(g.f.get32(BIG + off), 0u);
        // The values fit the scale divided by 8 and cut toward zero: 0x100 gives 0x20, and -7
        // gives 0. An arithmetic shift right by 3 would give -1 for -7.
        EXPECT_EQ(gt_hex(g.f.get32(BIG + act::MOTION_WORD)), w.scale == 0x100 ? "00000020" : "00000000");
        EXPECT_EQ(g.f.get16(BIG + obj::LIFE), 64u);
        EXPECT_EQ(g.f.get8(BIG + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(BIG + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(g.f.get16(BIG + act::SCALE), w.scale);
        EXPECT_EQ(g.f.get8(BIG + act::BIT), 6u);
        // Set rather than copied: the actor's own byte is 0 here.
        EXPECT_EQ(g.f.get8(BIG + act::SAVED_SIDE), 0xFEu);
        EXPECT_EQ(gt_hex(g.f.get32(BIG + obj::PARENT)), gt_hex(A));
    }
}

// 060A25B6: the second line from its pattern's store, inside the shower's frame: R0's pattern into the
// request through R13, the line through R2, then the spark's roll and the frame-1 test; no roll before.
TEST(St271FighterBShower, SecondLineEntry) {
    struct row {
        const char *name;
        uint32_t frame, tick;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> calls;
    };
    const uint32_t R = k0::F_06012336, FX = game::F_0606F9C2, SND = k0::F_060082B4, SPARK = game::F_060780CA;
    const row rows[] = {
        {"frame 0, no spark", 0, 0, {0x03}, {FX, R}},
        {"frame 0, a spark", 0, 0, {8, 0x4F, 29, 2}, {FX, R, SND, R, R, R, SPARK}},
        {"frame 1 tick 0 (as R14 reads): then the large object",
         1,
         0,
         {0x03},
         {FX, R, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, SND}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shower_rig g;
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.random_script(w.draws);
        const sh2_saves &sv = st271::SAVES_060A24E2;
        // Pushes one word for each register in the routine's save list. Only the PR slot matters
        // to the flow: its sentinel ends the run when the frame is popped; the rest are dummies.
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        // Registers the skipped first part would have loaded: the actor, the request, the pattern
        // and the line routine, then the draw and absolute-value helpers. Without them the entry
        // would call through stale values.
        g.f.c.r[14] = A, g.f.c.r[13] = EFFECT, g.f.c.r[0] = 0x63, g.f.c.r[2] = game::F_0606F9C2;
        g.f.c.r[12] = k0::F_06012336, g.f.c.r[11] = k0::F_0601BBBC, g.f.c.r[10] = 0;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060A25B6u)), gt_hex(SH2_SENTINEL_PR));
        // All pushed words must be popped again, which puts R15 back above the frame.
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(g.addrs(), w.calls);
        EXPECT_EQ(g.patterns, std::vector<uint32_t>{0x63}) << "R0's pattern";
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(EFFECT));
        EXPECT_EQ(g.f.get32(EFFECT + 0), 0x5A5A5A5Au) << "the points left as they were";
        EXPECT_EQ(g.f.draws(), (int)w.draws.size());
    }
}

}  // namespace
