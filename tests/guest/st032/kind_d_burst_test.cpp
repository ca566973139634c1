// The fourth kind's pulling burst (motion mode 29): the wind-up, the effect requests every fourth
// count and their fields, the pull box and its sides, and the end of the burst.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "kind_d_kernel.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs motion mode 29 on a prepared actor record and reads its effects from memory and recorded
// calls. Action 220 winds up until ANIM_END is set and hands over to 221, which counts MODE_TIMER
// down, posts an effect request when the count divides by four and pulls opposing actors found
// through the STORY_ACTORS table. Once the count is below zero, the actor is sent to STAND. Random
// draws are scripted, so the request's positions can be computed exactly.
constexpr uint32_t A = 0x060C5000u, MODE29 = 0x060A3AACu, REQUEST = 0x060978D0u;
constexpr uint32_t AX0 = 0x3000000u, AY0 = 0x800000u, AZ0 = 0x400000u;
const uint32_t RESET = game::F_0606C5F0, STAND = game::F_0606AA00, SPAWN = game::F_06077FFC;

// Clears the actor and the table of 32 pointers, and fills the request with 0x66 so that skipped
// fields show. Other actors must be entered in the table after this call.
void prepare(guest_fixture &f, uint32_t action, int16_t counter, uint32_t facing) {
    f.fill(A, A + 440, 0);
    f.fill(REQUEST, REQUEST + 56, 0x66);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::MODE_TIMER, (uint16_t)counter);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, AX0), f.put32(A + act::HEIGHT, AY0), f.put32(A + act::DEPTH, AZ0);
    f.put16(A + act::SCALE, 0x0180), f.put16(A + act::SCALE_X, 0x0120), f.put16(A + act::SCALE_Y, 0x0110);
    f.put16(A + act::DEPTH_BIAS, 0x0321), f.put8(A + act::SAVED_SIDE, 1);
    kind_d_kernel(f);
    f.stub(STAND), f.stub(SPAWN);
    f.stub(RESET, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::ANIM_END, 0); });
    // The counter is shared with the lambda because the stub runs after prepare() has returned.
    // The nth draw yields n * 0x12345678 modulo 2^32, so the three draws of one request differ.
    auto n = std::make_shared<uint32_t>(0);
    f.stub(k0::F_06012336, [n](sh2_ctx &c) { c.r[0] = 0x12345678u * ++*n; });
    f.c.r[4] = A;
}

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &k : f.calls) n += k.addr == addr;
    return n;
}

uint32_t factor(uint32_t angle, int32_t d) {
    return (0x100u + (uint32_t)(kind_d_sine(angle & 0x3FF) / d)) & 0xFFFF;
}

TEST(St032KindDBurst, Phases) {
    // d is the sine's divisor and step the amount added to the motion word. The frame that ends
    // the wind-up still uses the wind-up's 256 and 0x20, though the action reads 221 afterwards.
    struct row {
        const char *name;
        uint32_t action, end;
        int32_t d;
        uint32_t step, action_after;
        bool reset;
    };
    const row rows[] = {
        {"wind-up", 220, 0, 256, 0x20, 220, false},
        {"wind-up ends: the burst next frame", 220, 1, 256, 0x20, 221, true},
        {"burst, a count without a spawn", 221, 0, 512, 0x40, 221, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.action, 7, 0);
        f.put8(A + act::ANIM_END, w.end);
        // The low ten bits are 0x3F0, and the stretch is expected from that angle, before the
        // step. Adding 0x20 gives 0x00020010, so the carry must pass into the upper halfword.
        f.put32(A + act::MOTION_WORD, 0x0001FFF0);
        f.run(MODE29);
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_X)), gt_hex(factor(0x3F0, w.d)));
        // Y runs half the angle range away from X: 0x3F0 + 0x200 = 0x5F0, which wraps to 0x1F0.
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_Y)), gt_hex(factor(0x1F0, w.d)));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(0x0001FFF0u + w.step));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(count(f, RESET), w.reset ? 1 : 0);
        EXPECT_EQ(count(f, SPAWN), 0);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.action == 221 ? 6u : 7u);
    }
    guest_fixture f(&st032_module);
    // A counter of 0 would bring a spawn in action 221, so the empty call list shows that action
    // 222 takes no part in the burst.
    prepare(f, 222, 0, 0);
    f.run(MODE29);
    EXPECT_TRUE(f.calls.empty());
}

// Counter 192: spawns at 192, 188, ..., 0 (49), -1 in the 193rd frame, standing in the 194th.
TEST(St032KindDBurst, Timeline) {
    guest_fixture f(&st032_module);
    prepare(f, 221, 192, 0);
    int frames = 0, spawns = 0, stands = 0;
    // The limit of 300 ends the loop if STAND is never reached. Calls are cleared per frame, so
    // afterwards f.calls holds just the last one.
    while (stands == 0 && frames < 300) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(MODE29);
        ++frames;
        spawns += count(f, SPAWN);
        stands += count(f, STAND);
        if (frames == 193) {
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0xFFFFu);
        }
    }
    EXPECT_EQ(frames, 194);
    EXPECT_EQ(spawns, 49);
    EXPECT_EQ(count(f, SPAWN), 0);  // -1 mod 4 is -1
    for (const call_rec &k : f.calls)
        if (k.addr == STAND) {
            EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
}

TEST(St032KindDBurst, EffectRequest) {
    for (uint32_t facing : {0u, 1u}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st032_module);
        prepare(f, 221, 8, facing);
        const uint32_t R15 = f.c.r[15];
        f.run(MODE29);
        ASSERT_EQ(count(f, SPAWN), 1);
        for (const call_rec &k : f.calls)
            if (k.addr == SPAWN) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(REQUEST));
            }
        // The remainder less 0x600000 spreads a draw over -0x600000 to 0x5FFFFF. The first draw
        // leaves 0x345678, so with facing 0 the request's X is 0x4200000 + 0x345678 - 0x600000 =
        // 0x3F45678.
        const uint32_t m1 = 0x12345678u % 0xC00000, m2 = 0x12345678u * 2 % 0xC00000,
                       m3 = 0x12345678u * 3 % 0xC00000;
        // The centre lies ahead of the actor by SCALE_X * 0x10000 = 0x1200000, so the facing
        // decides the sign.
        const uint32_t x = facing ? AX0 - 0x120 * 0x10000 : AX0 + 0x120 * 0x10000;
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 4)), gt_hex(x + m1 - 0x600000));
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 8)), gt_hex(AY0 - 0x180 * 0x3000 + m2 - 0x600000));
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 12)), gt_hex(AZ0 + m3 - 0x600000));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(f.get32(REQUEST + o), 0u) << o;
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 28)), gt_hex(AX0));
        // This height depends on SCALE_Y, 0x800000 - 0x484000 = 0x37C000, while the one at +8
        // depends on SCALE.
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 32)), gt_hex(AY0 - 0x110 * 0x4400));
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 36)), gt_hex(AZ0));
        EXPECT_EQ(f.get16(REQUEST + 40), 0x80u);
        EXPECT_EQ(f.get16(REQUEST + 42), 0x180u);
        EXPECT_EQ(f.get16(REQUEST + 44), 0x6666u);  // left as an earlier user wrote it
        EXPECT_EQ(f.get16(REQUEST + 46), 0x321u);
        EXPECT_EQ(f.get16(REQUEST + 48), 0x6666u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1880u);
        EXPECT_EQ(f.get8(REQUEST + 52), 75u);
        EXPECT_EQ(f.get8(REQUEST + 53), 0x66u);
        EXPECT_EQ(f.get8(REQUEST + 54), 20u);
        EXPECT_EQ(f.get8(REQUEST + 55), facing);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(R15));
    }
}

// The pull: each other-side actor inside the box ahead moves 4.0 toward the actor's X.
TEST(St032KindDBurst, Pull) {
    struct row {
        const char *name;
        uint32_t facing, side;
        int32_t dx, dy, dz;  // the other actor's offset from the actor
        int32_t moved;       // its X change
    };
    // Half sizes of a box centred BOX ahead of the actor. The comparison is strict: an offset of 2
    // * BOX - 1 is inside, while 0 and 2 * BOX are not, and a height or depth distance of exactly
    // HD is outside.
    const int32_t BOX = 0x1800000, HD = 0x800000;
    const row rows[] = {
        {"ahead, facing 0", 0, 2, 0x100000, 0, 0, -0x40000},
        {"ahead, facing 1", 1, 2, -0x100000, 0, 0, 0x40000},
        {"behind, facing 0", 0, 2, -0x100000, 0, 0, 0},
        {"far end of the box", 0, 2, 2 * BOX - 1, 0, 0, -0x40000},
        {"past the box", 0, 2, 2 * BOX, 0, 0, 0},
        {"exactly at the actor's X", 0, 2, 0, 0, 0, 0},
        {"closer than 4.0 crosses", 0, 2, 0x10000, 0, 0, -0x40000},
        {"same side", 0, 1, 0x100000, 0, 0, 0},
        {"side 0xFF", 0, 0xFF, 0x100000, 0, 0, 0},
        {"height at the edge", 0, 2, 0x100000, HD, 0, 0},
        {"height inside", 0, 2, 0x100000, -(HD - 1), 0, -0x40000},
        {"depth at the edge", 0, 2, 0x100000, 0, -HD, 0},
    };
    constexpr uint32_t P = 0x060C6000u;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, 221, 5, w.facing);
        f.fill(P, P + 440, 0);
        f.put8(P + act::SAVED_SIDE, w.side);
        f.put32(P + act::X, AX0 + w.dx), f.put32(P + act::HEIGHT, AY0 + w.dy),
            f.put32(P + act::DEPTH, AZ0 + w.dz);
        f.put32(k0::STORY_ACTORS + 4 * 7, P);
        f.put32(k0::STORY_ACTORS + 4 * 9, A);  // the actor itself is never pulled
        f.run(MODE29);
        // The move is not cut short at the actor's X: an offset of 0x10000 less 0x40000 ends at
        // -0x30000, on the far side.
        EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex(AX0 + w.dx + w.moved));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX0));
    }
}

// The loop entered on its own, from entry 31: only the last entry of the table is looked at.
TEST(St032KindDBurst, PullLoopEntry) {
    constexpr uint32_t P = 0x060C6000u, Q = 0x060C6400u;
    guest_fixture f(&st032_module);
    prepare(f, 221, -1, 0);
    for (uint32_t p : {P, Q}) {
        f.fill(p, p + 440, 0);
        f.put8(p + act::SAVED_SIDE, 2);
        f.put32(p + act::X, AX0 + 0x100000), f.put32(p + act::HEIGHT, AY0), f.put32(p + act::DEPTH, AZ0);
    }
    // P meets the conditions for a pull just as Q does, so its unchanged X proves that entries
    // before 31 were not visited.
    f.put32(k0::STORY_ACTORS + 4 * 3, P);
    f.put32(k0::STORY_ACTORS + 4 * 31, Q);
    // Rebuilds the frame the routine's ending will unwind: eight saved words, the return address
    // and one more word on top. The registers below carry the loop's state, with the pull distance
    // in R8, the index in R9 and the address of the current entry in R11.
    for (int k = 0; k < 8; ++k) f.push_arg(0x0600E000u + 4u * k);
    f.push_arg(0x06004440u), f.push_arg(0);
    f.c.r[14] = A, f.c.r[8] = 0x40000, f.c.r[9] = 31, f.c.r[10] = k0::STORY_ACTORS;
    f.c.r[11] = k0::STORY_ACTORS + 4 * 31, f.c.r[12] = k0::F_0601BBBC;
    f.run_raw(0x060A3CDC);
    EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex(AX0 + 0x100000));
    EXPECT_EQ(gt_hex(f.get32(Q + act::X)), gt_hex(AX0 + 0x100000 - 0x40000));
    EXPECT_EQ(count(f, STAND), 1);  // the counter was already below 0
}

}  // namespace
