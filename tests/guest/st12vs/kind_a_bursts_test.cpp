// Fighter kind A's burst motion modes 16, 26 and 27: the end of the action, the shift and the depth
// change, the bursts at their exact steps, and each object's fields from its three draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs three motion routines on a made-up actor and checks the objects they spawn, the sound, and
// the actor's position. The rig replaces the random draw with a counted sequence and the divisions
// with plain arithmetic, so each object's place can be worked out again in the test. The routines
// reuse one request block for their objects, so the spawn stub copies its fields at each call. A
// run needs the step and the timer set first, because these decide whether a burst happens.
constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C2000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

struct burst_rig {
    guest_fixture f{&st12vs_module};
    uint32_t draw = 0;
    struct object {
        uint32_t x, y, depth, vx, vy;
        uint16_t size, look;
        uint8_t action, facing;
    };
    std::vector<object> spawned;
    burst_rig() {
        // The nth draw is n times 0x12345, so object k, counted from 0, gets draws 3k + 1 to 3k +
        // 3.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = 0x00012345u * ++draw; });
        // The divisor comes in R0 and the dividend in R1, with the result back in R0. A zero
        // divisor gives 0 here, which keeps the host from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REQ));
            spawned.push_back({f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ + 12), f.get32(REQ + 16),
                               f.get32(REQ + 20), (uint16_t)f.get16(REQ + 42), (uint16_t)f.get16(REQ + 50),
                               (uint8_t)f.get8(REQ + 52), (uint8_t)f.get8(REQ + 55)});
        });
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00, game::F_0606C528}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, 0x00300000);  // width 48.0
        f.put32(PARAMS + 28, 0x00600000);  // height 96.0
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x0101);
        f.put16(A + act::DEPTH_BIAS, 0x0042);
        f.put8(A + act::FACING, 1);
        // A filler that is neither zero nor an expected value: a field that still reads 0xEE was
        // not written by the routine.
        f.fill(REQ, REQ + 56, 0xEE);
    }
    void run(uint32_t entry, uint8_t step, uint16_t timer) {
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return st12vs_calls_to(f, a).size(); }
};

// When each mode bursts (six objects and sound 51) and what it moves.
TEST(St12vsKindABursts, BurstsAtTheirSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t step;
        uint16_t timer;
        size_t objects, sounds;
        uint32_t x, depth;
    };
    // clang-format off
    const row rows[] = {
        {"26 at (0, 0)", st12vs::F_0609CB14, 0, 0, 6, 1, 0x01000000, 0x00600000},
        {"26 at (1, 0): the shift against the facing", st12vs::F_0609CB14, 1, 0, 0, 0, 0x00A00000, 0x00600000},
        {"26 at (1, 8)", st12vs::F_0609CB14, 1, 8, 6, 1, 0x01000000, 0x00600000},
        {"26 at (1, 9)", st12vs::F_0609CB14, 1, 9, 0, 0, 0x01000000, 0x00600000},
        {"27 at (0, 0)", st12vs::F_0609CCAA, 0, 0, 6, 1, 0x01000000, 0x00600000},
        {"27 at (1, 16): the depth first", st12vs::F_0609CCAA, 1, 16, 6, 1, 0x01000000, 0x00C00000},
        {"27 at (1, 8)", st12vs::F_0609CCAA, 1, 8, 0, 0, 0x01000000, 0x00600000},
        {"16 at (0, 0)", st12vs::F_0609CE6C, 0, 0, 6, 1, 0x01000000, 0x00600000},
        {"16 at (1, 8)", st12vs::F_0609CE6C, 1, 8, 6, 1, 0x01000000, 0x00600000},
        {"16 at (1, 9)", st12vs::F_0609CE6C, 1, 9, 0, 0, 0x01000000, 0x00600000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A fresh rig for each row, so the draw count, the spawned list and the actor's position
        // do not carry over.
        burst_rig r;
        // With facing 1 the shift takes this speed off X: 0x01000000 - 0x00600000 = 0x00A00000, as
        // the second row expects.
        r.f.put32(A + act::VX, 0x00600000);
        // The depth that mode 27 is expected to have at (1, 16). It differs from the starting
        // 0x00600000, so the change is visible.
        r.f.put32(A + act::MOTION_WORD, 0x00C00000);
        r.run(w.entry, w.step, w.timer);
        EXPECT_EQ(r.spawned.size(), w.objects);
        EXPECT_EQ(r.draw, 3 * w.objects) << "three draws an object";
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        if (w.sounds) {
            EXPECT_EQ(st12vs_calls_to(r.f, k0::F_060082B4)[0].r[4], 51u);
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth));
        for (const auto &o : r.spawned) {
            // Fails if the burst ran before the depth change, as the request would then carry the
            // old depth.
            EXPECT_EQ(gt_hex(o.depth), gt_hex(w.depth)) << "spawned at the depth of that frame";
            EXPECT_EQ(o.vx, 0u);
            // This is -1.0 in 16.16 fixed point. Smaller heights are further up here, so the
            // objects rise.
            EXPECT_EQ(gt_hex(o.vy), "FFFF0000");
            EXPECT_EQ(o.size, 0x0101 + 0x80);
            EXPECT_EQ(o.look, 0x1880);
            EXPECT_EQ(o.action, 67);
            EXPECT_EQ(o.facing, 1);
        }
        // On a frame without a burst the filler must still be there: the request block is not
        // touched at all.
        EXPECT_EQ(r.f.get8(REQ + 54), w.objects ? 0u : 0xEEu);
        EXPECT_EQ(r.f.get16(REQ + 46), w.objects ? 0x0042u : 0xEEEEu);
        EXPECT_EQ(r.f.get32(REQ + 0), 0xEEEEEEEEu) << "the owner word kept";
    }
}

// The objects' positions from the draws: the common burst, mode 16's first (twice the first remainder,
// a quarter of the height) and second (32.0 higher).
TEST(St12vsKindABursts, ObjectPositionsFromTheDraws) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t step;
        uint16_t timer;
    };
    const row rows[] = {{"common", st12vs::F_0609CB14, 0, 0},
                        {"mode 16 first", st12vs::F_0609CE6C, 0, 0},
                        {"mode 16 second", st12vs::F_0609CE6C, 1, 8}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig r;
        r.run(w.entry, w.step, w.timer);
        ASSERT_EQ(r.spawned.size(), 6u);
        const uint32_t W = 0x00300000, H = 0x00600000;
        for (uint32_t k = 0; k < 6; ++k) {
            // Only the first two draws of each object enter its position; the third is counted in
            // the test above but its effect is not checked.
            const uint32_t r1 = 0x00012345u * (3 * k + 1), r2 = 0x00012345u * (3 * k + 2);
            uint32_t x, y;
            if (w.entry == st12vs::F_0609CE6C && w.step == 0) {
                // The offset runs from -48.0 to just under +48.0. For object 0 the remainder is
                // 0x12345, which gives x = 0x00D2468A.
                x = 0x01000000 + 2 * (r1 % W) - W;
                y = 0x00800000 - r2 % (H / 4);
            } else {
                // The division by 3 comes before the multiplication by 4, and the order matters
                // for the rounding. Object 0: 0x12345 / 3 = 0x6117, times 4 is 0x1845C, less half
                // the width gives x = 0x00E9845C.
                x = 0x01000000 + 4 * ((r1 % W) / 3) - W / 2;
                // Step 1 occurs only in the mode 16 row, so it alone selects the extra 32.0.
                // Object 0 of the common burst gets y = 0x00800000 - 0x2468A = 0x007DB976.
                y = 0x00800000 - r2 % H - (w.step == 1 ? 0x00200000u : 0u);
            }
            EXPECT_EQ(gt_hex(r.spawned[k].x), gt_hex(x)) << k;
            EXPECT_EQ(gt_hex(r.spawned[k].y), gt_hex(y)) << k;
        }
    }
}

// The end of the animation: mode 26 and 27 stand, mode 16 stands or starts action 5 by the points.
TEST(St12vsKindABursts, EndOfTheAnimation) {
    struct row {
        uint32_t entry;
        int16_t points;
        uint32_t setter;
    };
    // The first two rows use -1 as well, so modes 26 and 27 are shown to stand even with the value
    // that sends mode 16 to its other setter.
    const row rows[] = {{st12vs::F_0609CB14, -1, game::F_0606AA00},
                        {st12vs::F_0609CCAA, -1, game::F_0606AA00},
                        {st12vs::F_0609CE6C, -1, game::F_0606C528},
                        {st12vs::F_0609CE6C, 0, game::F_0606AA00}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << gt_hex(w.entry) << " " << w.points);
        burst_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::STUN, (uint16_t)w.points);
        // Step 0 and timer 0 would burst in each of these modes, so a single call and no objects
        // prove that the end of the animation is handled first and leaves.
        r.run(w.entry, 0, 0);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_TRUE(r.spawned.empty());
    }
}

// The inner entries: mode 27's and 16's bodies past their first saves, and an object's second half.
TEST(St12vsKindABursts, InnerEntries) {
    for (const uint32_t entry : {0x0609CCB0u, 0x0609CE74u}) {
        SCOPED_TRACE(gt_hex(entry));
        burst_rig r;
        // Stands in for the saves that the skipped start would have made. R14 is pushed first and
        // R13 last, so R13 must come off first; the tagged values show a swap.
        r.f.push_arg(0xA5A5000Eu);
        r.f.push_arg(0xA5A5000Du);
        r.f.put8(A + act::FRAME, 0);
        r.f.put16(A + act::FRAME_TIMER, 0);
        r.f.c.r[4] = A, r.f.c.r[13] = A, r.f.c.r[0] = 88;
        r.f.run_raw(entry);
        EXPECT_EQ(r.spawned.size(), 6u);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "A5A5000D");
    }
    // 0609CDD6: the last object of mode 27's burst from field +24 on (R9 = 1), then the sound's jump.
    burst_rig r;
    // The frame as the full entry would have built it: R14 down to R8, then the return address,
    // then two words of locals below them.
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) r.f.push_arg(0xA5A50000u + v);
    r.f.push_arg(0xA5A50010u);
    r.f.c.r[15] -= 8;
    r.f.c.r[13] = A, r.f.c.r[14] = REQ, r.f.c.r[12] = 0, r.f.c.r[8] = 0x1880, r.f.c.r[9] = 1;
    r.f.c.r[10] = k0::F_0601BBBC, r.f.c.r[11] = k0::F_06012336, r.f.c.r[2] = 0, r.f.c.r[0] = 164;
    r.f.run_raw(0x0609CDD6);
    ASSERT_EQ(r.spawned.size(), 1u);
    EXPECT_EQ(r.spawned[0].size, 0x0181u);
    // The entry lies past this object's three draws, and no other object follows.
    EXPECT_EQ(r.draw, 0u);
    const auto sound = st12vs_calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(gt_hex(sound[0].pr), "A5A50010") << "the sound's jump returns through the frame";
    // 0609D088: mode 16's second burst, the count in the first local.
    burst_rig s;
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) s.f.push_arg(0xA5A50000u + v);
    s.f.push_arg(0xA5A50010u);
    s.f.c.r[15] -= 12;
    // Two objects are left, the one being filled in included.
    s.f.put32(s.f.c.r[15], 2);
    s.f.put8(A + act::FRAME, 1);
    s.f.put16(A + act::FRAME_TIMER, 8);
    s.f.c.r[13] = A, s.f.c.r[14] = REQ, s.f.c.r[12] = 0, s.f.c.r[8] = 0xFFFF0000u, s.f.c.r[9] = 0x1880;
    s.f.c.r[10] = k0::F_06012336, s.f.c.r[11] = k0::F_0601BBBC, s.f.c.r[1] = 0, s.f.c.r[0] = 164;
    s.f.run_raw(0x0609D088);
    EXPECT_EQ(s.spawned.size(), 2u) << "this object and one more";
    // The object entered halfway has its draws behind it, so these three belong to the one that
    // follows.
    EXPECT_EQ(s.draw, 3u);
    EXPECT_EQ(st12vs_calls_to(s.f, k0::F_060082B4).size(), 1u);
    EXPECT_EQ(gt_hex(s.f.c.r[14]), "A5A5000E");
}

}  // namespace
