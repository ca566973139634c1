// The character's special-move modes 31 (the projectile), 32 (the sparks) and 33 (the placed object):
// when each spawns, what the child carries, the end in standing; and the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the three mode routines against a small set-up memory: an actor at A, a block at CHILD that
// the stubbed allocator hands out, and the request block at REQ. Each row builds a fresh mode_rig,
// sets the step, tick and variant on the actor, runs a routine, then reads the recorded calls and
// the child's fields. The child starts as 0xEE bytes, so a field still holding 0xEEEEEEEE was not
// written. The last test starts part-way through the routines, so it also lays out the stack and
// registers they expect there.
constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C2000u, REQ = game::SPAWN_REQUEST;
constexpr int32_t M = 0x10000;

// The allocation stub captures this and reads child at the moment of the call, so a test may still
// change child after construction, with 0 for a refusal. For the same reason a copied rig would go
// on reading the first one's child.
struct mode_rig {
    guest_fixture f{&st251_module};
    uint32_t child = CHILD;
    mode_rig() {
        for (uint32_t s :
             {game::F_0606AA36, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC})
            f.stub(s);
        // The divisor comes in R0 and the dividend in R1. The casts make this stub and the next
        // one signed, while the third takes an unsigned remainder.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub_ret(k0::F_06012336, 50);  // n = 50 % 48 + 8 = 10
        // Rounds a byte size up to whole runs of 128: 320 gives (320 + 127) / 128 = 3, and 128
        // gives exactly 1.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = child; });
        // The zeroes also set FRAME_TIMER, ANIM_END, FACING and AX, so a row that touches none of
        // them is on a step's first tick, with variant 0 and facing 0.
        f.fill(A, A + 440, 0);
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
    // The allocator gets the child's handler in R7, so it is read from the first allocation call;
    // 0 means that no allocation was made.
    uint32_t handler() const {
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) return c.r[7];
        return 0;
    }
};

TEST(St251SpecialModes, Projectile) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer;
        uint32_t variant, child;
        bool spawns;
        uint32_t speed, len, life;
    };
    // The last three rows each change one condition of the first: the tick, the allocator's
    // answer, or the end flag.
    const row rows[] = {
        {"step 2's first tick, plain", 2, 0, 0, 0, 0, CHILD, true, 0x20000, 6, 0x20},
        {"directed, facing 1", 2, 0, 1, 0, 1, CHILD, true, 0x60000, 3, 8},
        {"a later tick: nothing", 2, 0, 0, 1, 0, CHILD, false, 0, 0, 0},
        {"no free run: nothing", 2, 0, 0, 0, 0, 0, false, 0, 0, 0},
        {"the end: action 18 only", 2, 1, 0, 0, 0, CHILD, false, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.child = w.child;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put32(A + act::AX, w.variant);
        h.f.run(st251::F_0609B2FC);
        EXPECT_EQ(h.count(game::F_0606AA36), w.end ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_0606CDB8), w.spawns ? 1u : 0u);
        if (!w.spawns) continue;
        EXPECT_EQ(gt_hex(h.handler()), gt_hex(game::F_0607BA42));
        EXPECT_EQ(h.f.get8(CHILD + act::ACTION), 66u);
        EXPECT_EQ(h.f.get8(CHILD + act::MOTION), 6u);
        EXPECT_EQ(h.f.get8(CHILD + obj::KIND), 0u);
        EXPECT_EQ(h.f.get16(CHILD + obj::COLOUR), 0x1840u);
        // The child starts 32.0 in front of the actor's 100.0, which is 132.0 for facing 0 and
        // 68.0 for facing 1. VX takes no sign from the facing: the facing 1 row still expects
        // +0x60000.
        EXPECT_EQ(gt_hex(h.f.get32(CHILD + obj::X)), gt_hex((uint32_t)((w.facing ? 68 : 132) * M)));
        EXPECT_EQ(h.f.get32(CHILD + obj::VX), w.speed);
        EXPECT_EQ(h.f.get8(CHILD + act::FRAME_LEN), w.len);
        EXPECT_EQ(h.f.get16(CHILD + 182), w.life);
        EXPECT_EQ(h.f.get16(CHILD + obj::SCALE), 0xC0u) << "3 x (scale / 4)";
        EXPECT_EQ(h.f.get32(CHILD + obj::ADEPTH), 0u);
        EXPECT_EQ(h.f.get16(CHILD + obj::DEPTH_BIAS), 9u);
        EXPECT_EQ(h.f.get32(CHILD + 8), 0xEEEEEEEEu) << "no owner written";
    }
}

TEST(St251SpecialModes, Sparks) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        bool spawns;
    };
    // Ticks 0 and 28 spawn while 6, between them, does not, so the tick test is more than a range.
    // The end row keeps the step and tick of the first row, so the end flag alone stops its spawn.
    const row rows[] = {
        {"step 4, tick 0", 4, 0, 0, true},  {"tick 28", 4, 0, 28, true},
        {"tick 32: none", 4, 0, 32, false}, {"tick 6: none", 4, 0, 6, false},
        {"step 3: none", 3, 0, 0, false},   {"the end: standing only", 4, 1, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put32(REQ + 0, 0x12345678);
        h.f.run(st251::F_0609B482);
        EXPECT_EQ(h.count(game::F_0606AA00), w.end ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_06077FFC), w.spawns ? 1u : 0u);
        if (!w.spawns) continue;
        EXPECT_EQ(gt_hex(h.handler()), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(h.f.get8(CHILD + act::ACTION), 7u);
        EXPECT_EQ(h.f.get8(CHILD + act::MOTION), 4u);
        EXPECT_EQ(h.f.get8(CHILD + obj::KIND), 1u);
        EXPECT_EQ(gt_hex(h.f.get32(CHILD + obj::X)), gt_hex((uint32_t)(132 * M)));
        // The random stub's 50 becomes n = 10, and the spark starts that much lower than the
        // actor: 200 - 10 = 190.
        EXPECT_EQ(gt_hex(h.f.get32(CHILD + obj::HEIGHT)), gt_hex((uint32_t)(190 * M)));
        EXPECT_EQ(h.f.get32(CHILD + obj::VX), 0x40000u);
        EXPECT_EQ(h.f.get16(CHILD + 182), 48u);
        EXPECT_EQ(h.f.get16(CHILD + obj::DEPTH_BIAS), 10u);
        EXPECT_EQ(h.f.get32(CHILD + 8), A);
        EXPECT_EQ(h.count(game::F_0606F434), 1u);
        EXPECT_EQ(h.count(k0::F_060082B4), 1u);
        // A tail jump leaves PR as the mode's caller set it, so the last callee returns straight
        // to that caller. The request block must be complete before it, as the mode gets no
        // control back.
        EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr) << "the effect object by a tail jump";
        EXPECT_EQ(h.f.calls.back().r[4], REQ);
        EXPECT_EQ(h.f.get32(REQ + 4), (uint32_t)(132 * M));
        EXPECT_EQ(h.f.get32(REQ + 16), 0u);
        EXPECT_EQ(h.f.get8(REQ + 52), 16u);
        EXPECT_EQ(h.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(h.f.get16(REQ + 46), 10u);
        EXPECT_EQ(h.f.get32(REQ + 0), 0x12345678u) << "+0 kept";
    }
}

TEST(St251SpecialModes, Placed) {
    struct row {
        const char *name;
        uint32_t variant;
        uint8_t facing;
        uint32_t x;  // 0xEEEEEEEE: not written
    };
    // The offset is added for facing 0 and subtracted for facing 1: 100 - 160 = -60, stored as
    // 0xFFC40000. Variant 3 stores no X at all, so the fill remains.
    const row rows[] = {
        {"variant 0: 64.0 in front", 0, 0, 164 * M},
        {"variant 1: 160.0, facing 1", 1, 1, (uint32_t)(-60 * M)},
        {"variant 2: 320.0", 2, 0, 420 * M},
        {"variant 3: X left alone", 3, 0, 0xEEEEEEEEu},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        h.f.put8(A + act::FRAME, 2);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put32(A + act::AX, w.variant);
        h.f.run(st251::F_0609B6CC);
        EXPECT_EQ(gt_hex(h.handler()), gt_hex(game::F_0607C524));
        EXPECT_EQ(gt_hex(h.f.get32(CHILD + obj::X)), gt_hex(w.x));
        EXPECT_EQ(h.f.get8(CHILD + act::ACTION), 70u);
        EXPECT_EQ(h.f.get8(CHILD + act::MOTION), 20u);
        EXPECT_EQ(h.f.get16(CHILD + obj::COLOUR), 80u);
        EXPECT_EQ(h.f.get8(CHILD + act::FRAME_LEN), 2u);
        EXPECT_EQ(h.f.get32(CHILD + obj::VX), 0u);
        EXPECT_EQ(h.f.get16(CHILD + obj::DEPTH_BIAS), 9u);
        EXPECT_EQ(h.f.get8(CHILD + act::SAVED_SIDE), 4u);
        ASSERT_EQ(h.f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(h.f.calls.back().r[4], 31u);
        EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr);
    }
    // Two ways to get no object: with timer 1 the first-tick test fails, and with timer 0 the
    // allocator is asked and answers 0.
    for (uint16_t timer : {1, 0}) {
        SCOPED_TRACE(timer);
        mode_rig h;
        h.child = 0;
        h.f.put8(A + act::FRAME, 2);
        h.f.put16(A + act::FRAME_TIMER, timer);
        h.f.run(st251::F_0609B6CC);
        EXPECT_EQ(h.count(k0::F_060082B4), 0u) << "no object, no sound";
    }
}

// The entries inside with their frames (R13 = the actor; the words pushed as each mode pushes them).
TEST(St251SpecialModes, EntriesInside) {
    // pushed is the number of words in the frame that the entry will pop, and the register columns
    // are what the skipped code would have left. Entries past the allocation get the child in R14
    // and expect allocs 0.
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;
        uint32_t r0, r1, r2, r3, r4, r5, r14;
        bool t;
        size_t allocs, effects, sounds;
        uint32_t x;  // the child's X after (0xEEEEEEEE: not written)
    };
    const uint32_t E = 0xEEEEEEEEu;
    // The two 0609B704 rows differ only in T, which carries the result of the spawn test. In the
    // 0609B7E2 row X becomes R1 itself, 0x00123456, because that entry lies after the sum. Rows
    // that keep E start after X's store or spawn nothing.
    const row rows[] = {
        {"0609B480: R14 popped, mode 32", 0x0609B480, 1, 0, 0, 0, 0, A, 0, 0, false, 1, 1, 1, 132 * M},
        {"0609B4F2: the step test", 0x0609B4F2, 5, 4, 0, 0, 0, 0, 0, 0, false, 1, 1, 1, 132 * M},
        {"0609B526: the allocation", 0x0609B526, 5, 3, 0, 0, 0, 0xB0, 0x210, 0, false, 1, 1, 1, 132 * M},
        {"0609B552: the third block", 0x0609B552, 5, 0, 0, game::F_0606CD5C, 0, CHILD, 0, CHILD, false, 0, 1,
         1, 132 * M},
        {"0609B5C0: the depth", 0x0609B5C0, 5, act::DEPTH, 0, 16 * M, 0x40000, 0, 0, CHILD, false, 0, 1, 1,
         E},
        {"0609B604: the owner and the stats", 0x0609B604, 5, 0, 0, 0, game::F_0606F434, 0, CHILD, CHILD,
         false, 0, 1, 1, E},
        {"0609B704: the spawn test passed", 0x0609B704, 3, 0, 0, 0, 0, 0, 0, 0, true, 1, 0, 1, 164 * M},
        {"0609B704: not the first tick", 0x0609B704, 3, 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, E},
        {"0609B744: the last block", 0x0609B744, 3, 0, 0, 0, 0, 0, 0, CHILD, false, 0, 0, 1, 164 * M},
        {"0609B782: variant 0", 0x0609B782, 3, act::FACING, 0, 0, 0, 0, 0, CHILD, false, 0, 0, 1, 164 * M},
        {"0609B7B2: variant 1", 0x0609B7B2, 3, 0, 0, 0xFFEC0000u, 0, 0, 0, CHILD, false, 0, 0, 1, 260 * M},
        {"0609B7E2: variant 2", 0x0609B7E2, 3, obj::X, 0x00123456, 0, 0, 0, 0, CHILD, false, 0, 0, 1,
         0x00123456},
        {"0609B80E: the common tail", 0x0609B80E, 3, obj::DEPTH_BIAS, 0, 0, 9, 31, 0, CHILD, false, 0, 0, 1,
         E},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig h;
        // Mode 33 starts at 0609B6CC, so lower entries belong to mode 32; each gets the step on
        // which its mode spawns.
        h.f.put8(A + act::FRAME, w.entry < 0x0609B6CC ? 4 : 2);
        const int pr_at = w.pushed == 5 ? 3 : w.pushed - 1;  // mode 32 pushes MACL after PR
        // The first word pushed is popped last and is the saved R14, checked below as 0x0A000000.
        // With 5 words PR sits at index 3 and with 3 words at index 2; with 1 word index 0 is R14,
        // and no PR is pushed.
        for (int i = 0; i < w.pushed; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == pr_at ? 0x06001230u : 0u);
        h.f.c.r[0] = w.r0, h.f.c.r[1] = w.r1, h.f.c.r[2] = w.r2, h.f.c.r[3] = w.r3, h.f.c.r[4] = w.r4;
        h.f.c.r[5] = w.r5, h.f.c.r[12] = 0, h.f.c.r[13] = A, h.f.c.r[14] = w.r14, h.f.c.t = w.t;
        if (w.entry == 0x0609B480) {
            // This entry pops R14 and runs on into the mode's start, so the actor has to come from
            // R4; the odd R13 exposes a use of the old value.
            h.f.c.r[13] = 0x0A0B0C0Du;
        }
        h.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(h.count(k0::F_06009478), w.allocs);
        EXPECT_EQ(h.count(game::F_06077FFC), w.effects);
        EXPECT_EQ(h.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(gt_hex(h.f.get32(CHILD + obj::X)), gt_hex(w.x));
    }
}

}  // namespace
