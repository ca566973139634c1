// Fighter B's fan volley: which ticks fire, the five directions and their mirror, the large object's
// launch point and speeds from the sine and cosine, the small object at the launch point, the counter's
// wrap, a shot without room, and the stand at the animation's end; the entries past the record count's
// call and at the object's position.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// A is the fighter's record and P the address the stubbed allocator returns for the large object.
constexpr uint32_t A = 0x060C2000u, P = 0x060C3000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The rig poses the fighter and stubs what the volley calls, so that a test only sets the fields
// its row varies.
struct fan_rig {
    guest_fixture f{&st271_module};
    // room becomes the allocator's answer: P for a free run, 0 for none.
    explicit fan_rig(uint32_t room) {
        f.fill(A, A + 448, 0);
        // The object and the request start as 0x5A, so an expected 0 proves a write and a
        // remaining 0x5A proves there was none.
        f.fill(P, P + 384, 0x5A);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FRAME, 2);
        st271_runtime(f);
        // The stub gives the absolute value. Negating as unsigned keeps 0x80000000 defined, where
        // a signed negation would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Both results are the same for whatever angle is asked, so the launch point and speeds do
        // not vary with the direction. The direction shows only in the R4 recorded for these two
        // calls.
        f.stub_ret(k0::F_06009764, 0xFFFFFE00u);  // S = -0x200
        f.stub_ret(k0::F_06009772, 0x00000100u);  // C = 0x100
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, room);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00})
            f.stub(a);
        f.c.r[4] = A;
    }
    // The calls but the run-time routines'.
    std::vector<call_rec> shown() const {
        std::vector<call_rec> v;
        // The three run-time routines are left out so that the remaining calls have fixed
        // positions, which the checks below use as indices.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4 && r.addr != k0::F_0601B6A0 && r.addr != k0::F_0601BBBC)
                v.push_back(r);
        return v;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : shown()) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBFan, TicksDirectionsAndTheShot) {
    struct row {
        const char *name;
        uint32_t frame, tick, facing, k, scale, anim_end;
        uint32_t room;
        uint32_t angle;  // 0: no shot attempted
        uint32_t k_after;
        bool stands;
    };
    // A shot needs frame 2 and an even tick below 20, compared as signed, so 0xFFFE counts as -2
    // and fires. Facing 0 aims at 416 - 64 * k, for example 288 for k = 2. Facing 1 uses 1024 less
    // that, so k = 4 gives 1024 - 160 = 864, after which the counter wraps to 0.
    const row rows[] = {
        {"tick 0, facing 0, direction 0: 416", 2, 0, 0, 0, 0x100, 0, P, 416, 1, false},
        {"direction 2: 288", 2, 6, 0, 2, 0x100, 0, P, 288, 3, false},
        {"facing 1, direction 4: 864, then 0", 2, 18, 1, 4, 0x100, 0, P, 864, 0, false},
        {"facing 1, direction 0: 608", 2, 2, 1, 0, 0x100, 0, P, 608, 1, false},
        {"a negative even tick fires", 2, 0xFFFE, 0, 1, 0x100, 0, P, 352, 2, false},
        {"scale -7 halves to -3", 2, 4, 0, 3, 0xFFF9, 0, P, 224, 4, false},
        {"tick 1: nothing", 2, 1, 0, 2, 0x100, 0, P, 0, 2, false},
        {"tick 20: nothing", 2, 20, 0, 2, 0x100, 0, P, 0, 2, false},
        {"frame 3: nothing", 3, 0, 0, 2, 0x100, 0, P, 0, 2, false},
        {"no room: the counter still steps", 2, 0, 0, 2, 0x100, 0, 0, 288, 3, false},
        {"the shot, then standing", 2, 0, 0, 0, 0x100, 1, P, 416, 1, true},
        {"the animation's end alone", 1, 0, 0, 0, 0x100, 1, P, 0, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fan_rig g(w.room);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        // MODE_TIMER holds the fan's direction counter k, separate from the frame's tick in
        // FRAME_TIMER.
        g.f.put16(A + act::MODE_TIMER, w.k);
        g.f.put16(A + act::SCALE, w.scale);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        // BIT and SAVED_SIDE get values found nowhere else in the pose, so that their copies in
        // the object can be recognised.
        g.f.put8(A + act::BIT, 3);
        g.f.put8(A + act::SAVED_SIDE, 9);
        g.f.run(st271::F_060A2C84);
        std::vector<uint32_t> want;
        // The sine, the cosine and the record count are asked for before the allocation, so these
        // four calls happen even when there is no room.
        if (w.angle) want = {k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478};
        if (w.angle && w.room)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                     game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC});
        // Standing comes last, after the shot when both fall on one tick.
        if (w.stands) want.push_back(game::F_0606AA00);
        // The order is asserted because the code below reads calls[0] to calls[11] by position.
        ASSERT_EQ(g.addrs(), want);
        const std::vector<call_rec> calls = g.shown();
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), w.k_after);
        if (w.stands) {
            EXPECT_EQ(gt_hex(calls.back().r[4]), gt_hex(A));
            // The PR seen by the callee is still the caller's, so standing returns straight to the
            // volley's caller.
            EXPECT_EQ(gt_hex(calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        if (!w.angle) continue;
        EXPECT_EQ(calls[0].r[4], w.angle);
        EXPECT_EQ(calls[1].r[4], w.angle);
        // Without room the small object is not requested either: its action byte still holds the
        // fill.
        if (!w.room) {
            EXPECT_EQ(g.f.get8(SPAWN + 52), 0x5Au);
            continue;
        }
        // Facing 0 launches 40.0 toward +X, facing 1 toward -X; S * 0x100 / 256 * 64 = -0x8000 either way.
        const uint32_t x = w.facing ? 0x00178000u : 0x00678000u;
        // For facing 0 this is 0x00400000 + 0x00280000 - 0x8000 = 0x00678000. The row with SCALE
        // at -7 expects the same X, so the launch distance does not follow SCALE.
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), gt_hex(x));
        // 0x00800000 - 0x00440000 - 0x4000 = 0x003BC000: 68.0 off the fighter's height and a
        // further C * 64.
        EXPECT_EQ(gt_hex(g.f.get32(P + act::HEIGHT)), "003BC000");
        EXPECT_EQ(gt_hex(g.f.get32(P + act::DEPTH)), "00100000");
        // The expected speed is positive for both facings, although S is negative.
        EXPECT_EQ(gt_hex(g.f.get32(P + act::VX)), "00004000") << "|S * 32|";
        EXPECT_EQ(gt_hex(g.f.get32(P + act::VHEIGHT)), "FFFFE000") << "-(C * 32)";
        for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(g.f.get32(P + off), 0u);
        EXPECT_EQ(g.f.get8(P + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(P + act::ACTION), 11u);
        EXPECT_EQ(g.f.get8(P + act::MOTION), 4u);
        EXPECT_EQ(g.f.get16(P + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get8(P + act::FACING), w.facing);
        // One more than the fighter's 7. The small object's request carries the same 8 at +46.
        EXPECT_EQ(g.f.get16(P + act::DEPTH_BIAS), 8u);
        // Halving rounds toward zero: 0x100 gives 0x80, and 0xFFF9, which is -7, gives -3 or
        // 0xFFFD. An arithmetic shift would give -4.
        const uint32_t half = w.scale == 0x100 ? 0x80u : 0xFFFDu;
        EXPECT_EQ(g.f.get16(P + act::SCALE), half);
        EXPECT_EQ(g.f.get16(P + obj::LIFE), 16u);
        EXPECT_EQ(g.f.get8(P + act::BIT), 3u);
        EXPECT_EQ(g.f.get8(P + act::SAVED_SIDE), 9u);
        EXPECT_EQ(gt_hex(g.f.get32(P + obj::PARENT)), gt_hex(A));
        // Positions 0 to 3 are the angle calls, the count and the allocation, and 4 to 8 the
        // set-up calls, which leaves 9 to 11 for these three.
        const call_rec &copy = calls[9], &sound = calls[10], &spark = calls[11];
        EXPECT_EQ(gt_hex(copy.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(copy.r[5]), gt_hex(P));
        EXPECT_EQ(sound.r[4], 0x16u);
        EXPECT_EQ(gt_hex(spark.r[4]), gt_hex(SPAWN));
        // The small object starts from exactly the point where the large one was placed.
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), gt_hex(x));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), "003BC000");
        // The six long words from +16 to +36 must be cleared, because the request block started as
        // 0x5A.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), half);
        EXPECT_EQ(g.f.get8(SPAWN + 52), 16u);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1840u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
        EXPECT_EQ(g.f.get16(SPAWN + 46), 8u);
    }
}

// 060A2CF0 and 060A2D66, inside the volley's frame (R13 the fighter, R12 and R11 the sine and cosine):
// the count's delay slot copies R0 to R11 and allocates R0 records; the position reads the fighter's X,
// s * w * 5120 and w from R1, R3 and R5 rather than the record.
TEST(St271FighterBFan, EntriesPastTheCountAndAtThePosition) {
    struct row {
        const char *name;
        uint32_t entry, room;
        uint32_t x;        // the object's X, 0: none made
        uint32_t vheight;  // -(R11 * 32)
        bool alloc;        // the allocation called
    };
    // With R11 = 5 the vertical speed is -(5 * 32) = -160, or 0xFFFFFF60. In the last row R11
    // keeps 0x100 and gives -0x2000.
    const row rows[] = {
        {"the count's delay slot: R0 = 5 records, R11 = 5", 0x060A2CF0u, P, 0x00678000u, 0xFFFFFF60u, true},
        {"the count's delay slot without room: the step only", 0x060A2CF0u, 0, 0, 0, true},
        {"the position from R1, R3 and R5", 0x060A2D66u, P, 0x01278000u, 0xFFFFE000u, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fan_rig g(w.room);
        g.f.put16(A + act::MODE_TIMER, 2);
        // These entries lie past the pushes, so the test builds the frame that the routine's end
        // will pop: the sentinel in PR's slot and 0xE0 + k in the others.
        const sh2_saves &sv = st271::SAVES_060A2C84;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        // The stack pointer expected at the end is the one from before the pushes, 4 bytes up for
        // each saved register.
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        // The registers hold what the skipped part would have left: the fighter, the sine -0x200
        // and the cosine 0x100.
        g.f.c.r[13] = A, g.f.c.r[12] = 0xFFFFFE00u, g.f.c.r[11] = 0x100;
        if (w.entry == 0x060A2CF0u) {
            g.f.c.r[0] = 5;
        } else {
            // X 0x01000000 in R1 (not the record's 0x00400000), 40.0 ahead by R3, w = 0x100 in R5.
            g.f.c.r[14] = P, g.f.c.r[1] = 0x01000000, g.f.c.r[3] = 0xFFEC0000u, g.f.c.r[4] = 0x100;
            // R5 holds a width of 0x100 while the record below is given 0x200. The expected X of
            // 0x01000000 + 0x00280000 - 0x8000 = 0x01278000 is reached only with the register's
            // value.
            g.f.c.r[5] = 0x100;
            g.f.put16(A + act::SCALE_X, 0x0200);
        }
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        const auto allocs = calls_to(g.f, k0::F_06009478);
        EXPECT_TRUE(calls_to(g.f, k0::F_060094F4).empty()) << "the count not asked again";
        ASSERT_EQ(allocs.size(), w.alloc ? 1u : 0u);
        if (w.alloc) {
            // 5 comes from R0. The stubbed count would have answered 3, so this also shows that
            // the count was skipped.
            EXPECT_EQ(allocs[0].r[6], 5u);
            EXPECT_EQ(allocs[0].r[4], 0xB0u);
            EXPECT_EQ(allocs[0].r[5], 0x210u);
            // The sizes match those of the effect spawner in the other test, but the records run
            // under a different handler.
            EXPECT_EQ(allocs[0].r[7], game::F_0607B5EA);
        }
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 3u) << "the fan steps either way";
        // An x of 0 marks the row in which no object is made; the counter was already checked
        // above, as it steps without one.
        if (!w.x) {
            EXPECT_TRUE(calls_to(g.f, game::F_06077FFC).empty());
            continue;
        }
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(g.f.get32(P + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(calls_to(g.f, game::F_06077FFC).size(), 1u);
    }
}

}  // namespace
