// The character's burst routines of motion modes 26, 27 and 16: when each burst comes, its six objects and
// their eighteen draws, the places by rule, the modes' own moves and ends; and mode 16's entry inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// REQ is one shared record that is refilled for the objects of a burst, so what a spawn received
// has to be read at the moment of the call.
constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u, REQ = game::SPAWN_REQUEST;
constexpr int32_t M = 0x10000;

// Runs a burst routine with its helpers stubbed and known numbers in the actor. The spawn stub
// takes down the request while it is current, and the constant draw makes the places computable by
// hand. Build a new one for each run, since the lists and the draw count are not reset.
struct burst_rig {
    guest_fixture f{&st251_module};
    std::vector<uint32_t> xs, hs, flags;  // flags: the request's byte +54 at each spawn
    std::vector<uint8_t> first;           // the request's 56 bytes at the first spawn
    size_t draws = 0;
    burst_rig() {
        for (uint32_t s : {game::F_0606AA00, game::F_0606C528, k0::F_060082B4}) f.stub(s);
        // R4 points at the request, whose words at +4 and +8 are the place. The first spawn also
        // keeps all 56 bytes, because the following objects overwrite them.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            xs.push_back(f.get32(c.r[4] + 4));
            hs.push_back(f.get32(c.r[4] + 8));
            flags.push_back(f.get8(c.r[4] + 54));
            if (first.empty())
                for (uint32_t k = 0; k < 56; ++k) first.push_back((uint8_t)f.get8(c.r[4] + k));
        });
        // Answers 23.0 in 16.16 fixed point each time and counts the request for it.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ++draws;
            c.r[0] = 0x00170000;
        });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Unsigned and without the zero guard of the remainder above, so the divisor in R0 must be
        // nonzero.
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[1] / c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(A, A + 440, 0);
        f.fill(P, P + 64, 0);
        f.fill(REQ, REQ + 56, 0xEE);  // what the request's last user left
        f.put32(A + act::PARAMS, P);
        f.put32(P + 24, 0x00300000);  // W = 48.0
        f.put32(P + 28, 0x00600000);  // H = 96.0
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        // The rows show where these two go: mode 26 adds the 2.0 to X on a tick without a burst
        // (100.0 to 102.0), and mode 27 at tick 16 has the 40.0 as its new depth.
        f.put32(A + act::VX, 2 * M);
        f.put32(A + act::MOTION_WORD, 40 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x0123);
        f.c.r[4] = A;
    }
    // Joins the bytes in the SH-2's big-endian order. Valid only after a spawn, as the copy is
    // empty until then.
    uint32_t first32(uint32_t off) const {
        return (uint32_t)first[off] << 24 | (uint32_t)first[off + 1] << 16 | (uint32_t)first[off + 2] << 8 |
               first[off + 3];
    }
    uint32_t first16(uint32_t off) const { return (uint32_t)first[off] << 8 | first[off + 1]; }
};

// With the draw 0x170000: rule A dx = 4 x ((0x170000 % W) / 3) = 0x1EAAA8, dy = 0x170000 % H = 0x170000;
// rule B dx = 2 x 0x170000, dy = 0x170000 % (H / 4) = 0x170000.
TEST(St251CharBursts, Bursts) {
    // With objects at 0 the values x and h are unused, and a tail of 0 leaves the last call
    // unchecked. vit is the signed halfword at +250.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint16_t timer;
        int16_t vit;
        size_t objects;
        uint32_t x, h;  // the first object's
        uint32_t x_after, depth_after;
        uint32_t tail;  // the last call
    };
    // 0x180000 is half of W, so rule A gives about 100.0 + 30.67 - 24.0 = 106.67, and the height
    // is 200.0 - 23.0 = 177.0. Mode 16's rule B takes off the whole W instead: 100.0 + 46.0 - 48.0
    // = 98.0.
    const uint32_t XA = 100 * M + 0x1EAAA8 - 0x180000, HA = 200 * M - 0x170000;
    const row rows[] = {
        {"mode 26, step 0 tick 0: a burst", st251::F_0609A48C, 0, 0, 0, 0, 6, XA, HA, 100 * M, 16 * M,
         k0::F_060082B4},
        {"mode 26, step 1 tick 0: the move only", st251::F_0609A48C, 1, 0, 0, 0, 0, 0, 0, 102 * M, 16 * M, 0},
        {"mode 26, step 1 tick 8: the second burst", st251::F_0609A48C, 1, 0, 8, 0, 6, XA, HA, 100 * M,
         16 * M, k0::F_060082B4},
        {"mode 27, step 1 tick 16: the depth, then the burst", st251::F_0609A622, 1, 0, 16, 0, 6, XA, HA,
         100 * M, 40 * M, k0::F_060082B4},
        {"mode 27, step 1 tick 8: nothing", st251::F_0609A622, 1, 0, 8, 0, 0, 0, 0, 100 * M, 16 * M, 0},
        {"mode 26, the end: standing only", st251::F_0609A48C, 0, 1, 0, 0, 0, 0, 0, 100 * M, 16 * M,
         game::F_0606AA00},
        {"mode 16, step 0 tick 0: rule B and the sound by a call", st251::F_0609A7E4, 0, 0, 0, 0, 6,
         100 * M + 0x2E0000 - 0x300000, 200 * M - 0x170000, 100 * M, 16 * M, k0::F_060082B4},
        {"mode 16, step 1 tick 8: rule A lifted 32.0", st251::F_0609A7E4, 1, 0, 8, 0, 6, XA, HA - 0x200000,
         100 * M, 16 * M, k0::F_060082B4},
        {"mode 16, the end with +250 negative: action 5", st251::F_0609A7E4, 0, 1, 0, -1, 0, 0, 0, 100 * M,
         16 * M, game::F_0606C528},
        {"mode 16, the end: standing", st251::F_0609A7E4, 0, 1, 0, 0, 0, 0, 0, 100 * M, 16 * M,
         game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put16(A + 250, (uint16_t)w.vit);
        h.f.run(w.entry);
        // This has to stop the test on a mismatch, because the checks below index the first
        // object.
        ASSERT_EQ(h.xs.size(), w.objects);
        // Three draws go to each object: 18 for a burst of six, none on a quiet tick.
        EXPECT_EQ(h.draws, 3 * w.objects);
        if (w.objects) {
            EXPECT_EQ(gt_hex(h.xs[0]), gt_hex(w.x));
            EXPECT_EQ(gt_hex(h.hs[0]), gt_hex(w.h));
            // Read after the run, so these show the request as the last object left it; 0xFFFF0000
            // is -1.0.
            EXPECT_EQ(h.f.get16(REQ + 42), 0x180u);
            EXPECT_EQ(h.f.get8(REQ + 52), 0x43u);
            EXPECT_EQ(h.f.get32(REQ + 20), 0xFFFF0000u);
            EXPECT_EQ(h.flags, std::vector<uint32_t>(w.objects, 0u)) << "+54 = 0 for every object";
            // The rest of the request the routine writes, over what its last user left.
            EXPECT_EQ(gt_hex(h.first32(12)), gt_hex(w.depth_after)) << "the depth";
            // The request was filled with 0xEE, so a zero here must have been written.
            for (uint32_t off : {16u, 24u, 28u, 32u, 36u}) EXPECT_EQ(h.first32(off), 0u) << off;
            EXPECT_EQ(gt_hex(h.first16(46)), "00000123");
            EXPECT_EQ(gt_hex(h.first16(50)), "00001880");
            EXPECT_EQ(h.first[55], 0u) << "the facing";
        }
        EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(h.f.get32(A + act::DEPTH), w.depth_after);
        if (w.tail) {
            EXPECT_EQ(gt_hex(h.f.calls.back().addr), gt_hex(w.tail));
            // A jump at the routine's end keeps the caller's return address in PR, while a call
            // replaces it. Mode 16's step 0 still has the step 1 test to come after the sound, so
            // its row is the one that expects a different PR.
            const bool by_call = w.entry == st251::F_0609A7E4 && w.frame == 0 && !w.end;
            EXPECT_EQ(h.f.calls.back().pr == h.f.entry.pr, !by_call);
        }
    }
}

// 0609A860 with mode 16's frame pushed: rule B's burst, the sound, then the step 1 test.
TEST(St251CharBursts, ModeSixteenEntry) {
    burst_rig h;
    // Step 3 fails the step 1 test that follows the sound, so one burst of six is all that may
    // come.
    h.f.put8(A + act::FRAME, 3);
    // The first word pushed comes back in R14 and the eighth is the return address. With the three
    // words below them the frame is 44 bytes, all of which must be dropped for R15 to reach
    // GT_STACK_TOP again.
    for (int i = 0; i < 8; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == 7 ? 0x06001230u : 0u);
    for (int i = 0; i < 3; ++i) h.f.push_arg(0);
    // The skipped start would have loaded these registers. R8 and R9 hold the values that Bursts
    // finds at the request's +20 and +50.
    h.f.c.r[8] = 0xFFFF0000u, h.f.c.r[9] = 0x1880, h.f.c.r[10] = k0::F_06012336, h.f.c.r[11] = k0::F_0601BBBC;
    h.f.c.r[12] = 0, h.f.c.r[13] = A, h.f.c.r[14] = REQ;
    EXPECT_EQ(gt_hex(h.f.run_raw(0x0609A860u)), "06001230");
    EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
    EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(h.xs.size(), 6u);
    EXPECT_EQ(h.f.calls.back().addr, k0::F_060082B4);
}

}  // namespace
