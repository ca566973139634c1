// The conjurer's step, depth-plane change and rise: the move, the bursts of six rising objects (their
// points from the random draws, the three members), the sound after them and the ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs three guest routines, entered at 0x0609E0E8, 0x0609E27E and 0x0609E440, on a made-up actor
// record and checks what they write and call. The rig replaces the random draw, the arithmetic
// helpers and the spawner with stubs, so a spawned position follows from a running draw counter. A
// case builds its own rig, sets frame and tick, runs an entry, then reads the captured positions,
// the request record and the call log. One test enters a routine in mid-loop and therefore has to
// build the stack frame and registers itself.
constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C1400u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;
// Both are 16.16 fixed point, 48.0 and 96.0. The rig stores them at +24 and +28 of the parameter
// record, and the burst reduces its draws by them.
constexpr uint32_t W = 0x00300000u, H = 0x00600000u;

struct rig {
    guest_fixture f{&st121_module};
    uint32_t draws = 0;
    std::vector<std::vector<uint32_t>> spawned;  // +4, +8, +12 of each spawn
    rig() {
        f.fill(A, A + 440, 0);
        // Filling the request with 0x22 bytes means that a field read back as 0 was really written
        // by the routine.
        f.fill(DESC, DESC + 56, 0x22);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, W);
        f.put32(PARAMS + 28, H);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0xFFF00000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put32(A + act::VX, 0x00600000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x1F0);
        f.put8(A + act::FACING, 1);
        // Each draw is 1.0 above the one before, so a position tells which draws made it: draw 0
        // is 0x00723457 and draw 3 is 0x00753457.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = 0x00723457u + 0x00010000u * draws++; });
        // The divisor arrives in R0 and the dividend in R1, and the result replaces the divisor.
        // The division below uses the same order, so swapping the registers would change every
        // expected point.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // The position is copied at the moment of the call, because the burst reuses one request
        // record and the next object overwrites it.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            spawned.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 8), f.get32(c.r[4] + 12)});
        });
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00, game::F_0606C528}) f.stub(a);
    }
    void at(uint8_t frame, uint16_t tick) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    size_t count(uint32_t a) const { return st121_calls_to(f, a).size(); }
};

// The standard burst's point k from the draws 3k, 3k + 1.
std::vector<uint32_t> standard_point(uint32_t k, uint32_t x, uint32_t depth, uint32_t high = 0) {
    // Three draws belong to each object but only the first two place it, hence the step of 3. For
    // k = 0, r1 is 0x00723457 and r2 is 0x00733457.
    const uint32_t r1 = 0x00723457u + 0x00010000u * (3 * k), r2 = r1 + 0x00010000u;
    // The division comes before the multiplication and truncates. For k = 0, r1 % W is 0x123457, a
    // third of it 0x61172, and ox 0x1845C8; less W / 2 that puts X 0x45C8 to the right. The offset
    // runs from -0x180000 to 0x27FFFC, so it is not centred on the actor.
    const uint32_t ox = 4 * ((r1 % W) / 3), oy = r2 % H;
    return {x + ox - W / 2, 0xFFF00000u - oy - high, depth};
}

TEST(St121ConjurerMotions, StepAndPlaneChange) {
    {
        SCOPED_TRACE("26 at frame 0 tick 0: six objects, then the sound as a tail call");
        rig r;
        r.at(0, 0);
        r.run(0x0609E0E8u);
        // An assertion rather than an expectation, since the loop below indexes six entries.
        ASSERT_EQ(r.spawned.size(), 6u);
        EXPECT_EQ(r.draws, 18u);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 12u) << "both offsets through the absolute value";
        EXPECT_EQ(r.count(k0::F_0601B86C), 18u) << "three remainders per object";
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(r.spawned[k], standard_point(k, 0x01000000, 0x00600000));
        // The record now holds what the last of the six objects left in it; 0xFFFF0000 is -1.0.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 20)), "FFFF0000");
        for (uint32_t off : {16u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(DESC + off), 0u);
        EXPECT_EQ(r.f.get16(DESC + 42), 0x180u);
        EXPECT_EQ(r.f.get16(DESC + 46), 0x1F0u);
        EXPECT_EQ(r.f.get16(DESC + 50), 0x1880u);
        EXPECT_EQ(r.f.get8(DESC + 52), 67u);
        EXPECT_EQ(r.f.get8(DESC + 54), 0u);
        EXPECT_EQ(r.f.get8(DESC + 55), 1u);
        const auto s = st121_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[4], 51u);
        // The sentinel is the test's own return address. Finding it in PR during the call means
        // the routine had already restored PR and jumped, so the sound returns straight to the
        // caller.
        EXPECT_EQ(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000");
    }
    {
        SCOPED_TRACE("26 at frame 1 tick 0: the whole step backward, no burst");
        rig r;
        r.at(1, 0);
        r.run(0x0609E0E8u);
        // The whole speed is applied at once: 0x01000000 - 0x00600000 = 0x00A00000 with facing 1.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00A00000");
        EXPECT_TRUE(r.spawned.empty());
    }
    {
        SCOPED_TRACE("26 at frame 1 tick 8: a burst, no move");
        rig r;
        r.at(1, 8);
        r.run(0x0609E0E8u);
        EXPECT_EQ(r.spawned.size(), 6u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000");
    }
    {
        SCOPED_TRACE("27 at frame 1 tick 16: the depth jump, the burst at the new depth");
        rig r;
        r.at(1, 16);
        // The field holds the destination and not a distance: the depth goes from 0x00600000 to
        // exactly this value, not to the sum.
        r.f.put32(A + 156, 0x00C00000);
        r.run(0x0609E27Eu);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00C00000");
        ASSERT_EQ(r.spawned.size(), 6u);
        EXPECT_EQ(r.spawned[5], standard_point(5, 0x01000000, 0x00C00000));
    }
    for (uint32_t entry : {0x0609E0E8u, 0x0609E27Eu}) {
        SCOPED_TRACE("ended: standing");
        rig r;
        r.at(0, 0);
        // Frame 0 tick 0 would start the burst in the first routine, so the empty spawn list shows
        // that the end test comes first.
        r.f.put8(A + act::ANIM_END, 1);
        r.run(entry);
        EXPECT_EQ(r.count(game::F_0606AA00), 1u);
        EXPECT_TRUE(r.spawned.empty());
    }
    {
        SCOPED_TRACE("27 elsewhere: nothing");
        rig r;
        r.at(1, 3);
        r.run(0x0609E27Eu);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Mode 27 entered inside its burst loop, in the routine's frame with the loop's registers, two objects
// left: at the third draw's reduction (R1 the draw, through R2, the width from R3's record) and past the
// request's position (R0 = 164). The current object takes the frame's offsets or the request's
// position as the entry finds them; the next object is drawn afresh, then the sound as a tail call.
TEST(St121ConjurerMotions, PlaneChangeInsideItsBurst) {
    constexpr uint32_t OX = 0x00050000u, OY = 0x00070000u, DRAW = 0x00345678u;
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "at the reduction" : "past the position");
        rig r;
        r.f.put32(DESC + 4, 0x0ABC0000u), r.f.put32(DESC + 8, 0x0DEF0000u), r.f.put32(DESC + 12, 0x00990000u);
        // The frame is built in the order the routine pushes it: R14 down to R8, then PR, then the
        // two local offsets, with OX at the lowest address.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) r.f.push_arg(0x0A000000u + v);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(OY), r.f.push_arg(OX);
        const uint32_t sp = r.f.c.r[15];
        sh2_ctx &c = r.f.c;
        // R9 is the number of objects left, R12 the zero to store and R8 the value for the
        // request's +50.
        c.r[13] = A, c.r[14] = DESC, c.r[12] = 0, c.r[8] = 0x1880, c.r[9] = 2;
        c.r[10] = k0::F_0601BBBC, c.r[11] = k0::F_06012336;
        if (reduce) {
            c.r[1] = DRAW, c.r[2] = k0::F_0601B86C, c.r[3] = PARAMS;
        } else {
            c.r[0] = act::SCALE;
        }
        EXPECT_EQ(gt_hex(r.f.run_raw(reduce ? 0x0609E36Eu : 0x0609E3AEu)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(c.r[8]), "0A000008");
        // Ten longwords were pushed, seven registers, PR and two locals, so a full unwind raises
        // the stack pointer by 40.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp + 40));
        ASSERT_EQ(r.spawned.size(), 2u);
        // At the reduction the frame's offsets still have to be applied: X is 0x01000000 + 0x50000
        // - 0x180000 = 0x00ED0000 and the height 0xFFE90000. Past the position the values already
        // in the request go out as they are.
        const std::vector<uint32_t> first =
            reduce ? std::vector<uint32_t>{0x01000000u + OX - W / 2, 0xFFF00000u - OY, 0x00600000u}
                   : std::vector<uint32_t>{0x0ABC0000u, 0x0DEF0000u, 0x00990000u};
        EXPECT_EQ(r.spawned[0], first);
        // The injected draw did not pass through the stub, so the counter is still 0 and the
        // second object gets point 0.
        EXPECT_EQ(r.spawned[1], standard_point(0, 0x01000000, 0x00600000)) << "the next object drawn afresh";
        EXPECT_EQ(r.draws, 3u);
        const auto rem = st121_calls_to(r.f, k0::F_0601B86C);
        ASSERT_EQ(rem.size(), reduce ? 4u : 3u);
        if (reduce) {
            EXPECT_EQ(gt_hex(rem[0].r[1]), gt_hex(DRAW));
            EXPECT_EQ(gt_hex(rem[0].r[0]), gt_hex(W));
        }
        EXPECT_EQ(r.f.get16(DESC + 42), 0x180u);
        EXPECT_EQ(r.f.get8(DESC + 52), 67u);
        const auto s = st121_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[4], 51u);
        EXPECT_EQ(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St121ConjurerMotions, Rise) {
    {
        SCOPED_TRACE("frame 0 tick 0: the wide burst, the sound called");
        rig r;
        r.at(0, 0);
        r.run(0x0609E440u);
        ASSERT_EQ(r.spawned.size(), 6u);
        const uint32_t r1 = 0x00723457u, r2 = r1 + 0x00010000u;
        // The wide burst covers a full W to either side: 2 * 0x123457 - 0x300000 = -0xB9752,
        // giving X = 0x00F468AE.
        EXPECT_EQ(gt_hex(r.spawned[0][0]), gt_hex(0x01000000u + 2 * (r1 % W) - W));
        EXPECT_EQ(gt_hex(r.spawned[0][1]), gt_hex(0xFFF00000u - r2 % (H / 4)));
        const auto s = st121_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NE(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a call, not a tail call";
    }
    {
        SCOPED_TRACE("frame 1 tick 8: the high burst, 32.0 up");
        rig r;
        r.at(1, 8);
        r.run(0x0609E440u);
        ASSERT_EQ(r.spawned.size(), 6u);
        // Up means a smaller height value, so the extra 32.0 is subtracted. Point 2 uses draws 6
        // and 7 and lands at 0x010845C8, 0xFFB6CBA9.
        EXPECT_EQ(r.spawned[2], standard_point(2, 0x01000000, 0x00600000, 0x00200000));
    }
    struct row {
        uint16_t check;
        uint32_t setter;
    } rows[] = {{0x8000, game::F_0606C528}, {0, game::F_0606AA00}};
    for (const row &w : rows) {
        SCOPED_TRACE("ended with +250 " + gt_hex(w.check));
        rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + 250, w.check);
        r.run(0x0609E440u);
        EXPECT_EQ(r.count(w.setter), 1u);
        // Frame and tick are both 0 here, which would otherwise burst; a single logged call proves
        // that the setter replaces everything else.
        EXPECT_EQ(r.f.calls.size(), 1u);
    }
}

}  // namespace
