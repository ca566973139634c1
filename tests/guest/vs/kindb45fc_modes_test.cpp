// VS.BIN's fighter type B45FC: its own motion modes: the leap of mode 26 (waiting frames, braked rise,
// the landing only on a waiting frame), the runs of modes 27 and 28 (window, one effect per effect frame,
// the end with the checks run again) and the three objects of mode 29 (fields, failed allocations, the
// end by the gauge).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs three motion-mode routines of one fighter type on an emulated SH-2 and checks what a single
// call does to the fighter and which routines it calls. Each case builds a fresh fixture, writes
// the fighter's fields at A, passes A in R4 and runs the entry to its return. Callees are stubs,
// so the recorded calls with their registers and PR are the evidence of order and arguments. A
// recorded PR equal to the sentinel means the routine jumped out with nothing left to do, while an
// address inside the routine means it went on after the call.
constexpr uint32_t A = GT_SCRATCH;
// Positions are 16.16 fixed point, so these are 100.0, 160.0 and 20.0. Three different values let
// a swapped coordinate show up in a copied position.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;
const uint32_t REQ = vs::SPAWN_REQUEST;

// One call of the leap: the animation fields, height and speeds going in, then the expected
// position, speeds and height acceleration coming out. Height grows downwards, so a negative vy
// rises.
struct leap_case {
    const char *name;
    uint8_t frame, phase, len, end;
    uint32_t y, vx, vy;
    uint32_t x_after, vx_after, vy_after, y_after, ay_after;
    uint32_t jump;  // the end's jump, 0 for the return
};

// Every row is a separate single call, so a row describes one tick of the leap and not a whole
// jump. The rows between them cover waiting, rising, falling, landing and both ways of ending.
TEST(VsKindB45FCModes, Leap) {
    const uint32_t FL = 0x00B00000, DUST = vs::F_06079724, STAND = vs::F_0606BAF8;
    // In the braked row the speeds change before the position does: 0x50000 plus AX of -0x4000
    // gives 0x4C000, and x moves by that new value. The height speed goes from -5.0 to -4.75 and
    // the height moves by -4.75. In the row starting at -1.0 the speed is set to 0 and x is kept.
    // The falling rows add 0x3000 and not 0x4000, and they leave x alone.
    const leap_case rows[] = {
        {"frame 2 waits", 2, 0, 8, 0, Y0, 0x50000, 0xFFFB0000, X0, 0x50000, 0xFFFB0000, Y0, 0x4000, 0},
        {"rising: braked step", 3, 0, 8, 0, Y0, 0x50000, 0xFFFB0000, X0 + 0x4C000, 0x4C000, 0xFFFB4000,
         Y0 + 0xFFFB4000, 0x4000, 0},
        {"rising without speed: x kept, speed 0", 4, 0, 8, 0, Y0, 0xFFFF0000, 0xFFFB0000, X0, 0, 0xFFFB4000,
         Y0 + 0xFFFB4000, 0x4000, 0},
        {"falling: lighter gravity, x kept", 5, 0, 8, 0, Y0, 0x50000, 0, X0, 0x50000, 0x3000, Y0 + 0x3000,
         0x3000, 0},
        {"below the floor, frame not waiting: falls on", 5, 0, 8, 0, FL, 0x50000, 0x10000, X0, 0x50000,
         0x13000, FL + 0x13000, 0x3000, 0},
        {"on a waiting frame: the landing", 5, 0, 255, 1, FL, 0x50000, 0x10000, X0, 0x50000, 0x13000, FL,
         0x3000, DUST},
        {"landed: the end stands", 6, 1, 255, 1, Y0, 0x50000, 0x10000, X0, 0x50000, 0x10000, Y0, 0x4000,
         STAND},
        {"ended in the air", 1, 0, 8, 1, Y0, 0x50000, 0x10000, X0, 0x50000, 0x10000, Y0, 0x4000, STAND},
    };
    for (const leap_case &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(DUST);
        f.stub(STAND);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::PHASE, k.phase);
        // The two rows that start on the floor differ here: with a length of 8 the fighter passes
        // through the floor to FL + 0x13000, with 255 it is put back on FL and lands.
        f.put8(A + act::FRAME_LEN, k.len);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::FLOOR, FL);
        f.put32(A + act::VX, k.vx);
        f.put32(A + act::VHEIGHT, k.vy);
        // The accelerations are the same for every row, -0.25 and 0.25. A falling row must end
        // with 0x3000 in AHEIGHT, which shows that the routine stores the lighter gravity in the
        // fighter and does not merely use it.
        f.put32(A + act::AX, 0xFFFFC000u);
        f.put32(A + act::AHEIGHT, 0x4000);
        // The timer starts away from zero so that the landing's reset to 0 can be seen.
        f.put16(A + act::FRAME_TIMER, 3);
        f.c.r[4] = A;
        f.run(vs::F_060B4832);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(k.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(k.y_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(k.ay_after));
        // The size is asserted before the first record is read, since indexing an empty call list
        // would be undefined. The sentinel PR shows that the callee returns straight to the leap's
        // own caller.
        if (k.jump) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, k.jump);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // The landing moves the animation on by one frame, restarts its timer and sets the phase
        // to 1, the phase in which the animation's end stands the fighter. The request's word at
        // +8 is the floor height, not the height below it that the last step reached.
        if (k.jump == DUST) {
            EXPECT_EQ(f.calls[0].r[4], REQ);
            EXPECT_EQ(f.get8(A + act::FRAME), k.frame + 1u);
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(A + act::PHASE), 1u);
            EXPECT_EQ(f.get32(REQ + 8), FL);
        }
    }
}

// One tick of a run: whether the fighter steps and whether an effect is requested. The end flag is
// 0 in every row of the table, and the loop after it covers the end.
struct run_case {
    const char *name;
    uint32_t entry;
    uint8_t frame, facing, end;
    uint16_t timer;
    bool moves, effect;
};

// Modes 27 and 28 share one table because they differ in entry address and frame window but make
// the same request. The ends of each window are tried, along with frame 9, which is still in mode
// 27 and has an effect in mode 28.
TEST(VsKindB45FCModes, Runs) {
    const uint32_t M27 = vs::F_060B4940, M28 = vs::F_060B4A24;
    // A step does not depend on the timer, but an effect needs timer 0: frame 1 of mode 27 steps
    // at timer 0 and at timer 1, and only the first requests an effect. This gives one effect for
    // a frame that lasts several ticks.
    const run_case rows[] = {
        {"27 frame 0 still", M27, 0, 0, 0, 0, false, false},
        {"27 frame 1 first tick: step and effect", M27, 1, 0, 0, 0, true, true},
        {"27 frame 1 later tick: step only", M27, 1, 0, 0, 1, true, false},
        {"27 frame 5 mirrored with effect", M27, 5, 1, 0, 0, true, true},
        {"27 frame 7 no effect", M27, 7, 0, 0, 0, true, false},
        {"27 frame 8 still", M27, 8, 0, 0, 0, false, false},
        {"27 frame 9 still (28's effect frame)", M27, 9, 0, 0, 0, false, false},
        {"28 frame 9 effect", M28, 9, 0, 0, 0, true, true},
        {"28 frame 13 effect", M28, 13, 1, 0, 0, true, true},
        {"28 frame 15 step", M28, 15, 0, 0, 0, true, false},
        {"28 frame 16 still", M28, 16, 0, 0, 0, false, false},
    };
    for (const run_case &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_060790F4);
        // The marker makes the words the routine clears differ from words it never touches, and it
        // lets a tick without an effect prove that the request was not written.
        f.fill(REQ, REQ + 56, 0x5A);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::FACING, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::VX, 0x40000);
        f.put16(A + act::SCALE, 0x0C0);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.c.r[4] = A;
        f.run(k.entry);
        // Facing 1 moves towards smaller x. With a speed of 4.0, x goes from 100.0 to 104.0 for
        // facing 0 and to 96.0 for facing 1.
        const uint32_t x = !k.moves ? X0 : k.facing ? X0 - 0x40000 : X0 + 0x40000;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
        ASSERT_EQ(f.calls.size(), k.effect ? 1u : 0u);
        if (!k.effect) {
            EXPECT_EQ(f.get32(REQ + 4), 0x5A5A5A5Au);
            continue;
        }
        EXPECT_EQ(f.calls[0].r[4], REQ);
        EXPECT_EQ(f.calls[0].r[5], 0u);              // the cleared words' value
        EXPECT_EQ(f.calls[0].r[3], vs::F_060790F4);  // the spawner's address
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
        // The effect is placed at x after this tick's step, so the step has to come before the
        // request is filled.
        EXPECT_EQ(f.get32(REQ + 4), x);
        EXPECT_EQ(f.get32(REQ + 8), Y0);
        EXPECT_EQ(f.get32(REQ + 12), Z0);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get16(REQ + 46), 7u);
        EXPECT_EQ(f.get16(REQ + 50), 128u);
        EXPECT_EQ(f.get8(REQ + 52), 65u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        // The request holds the opposite of the fighter's facing: 0 is stored as 1 and 1 as 0.
        EXPECT_EQ(f.get8(REQ + 55), 1u - k.facing);
        EXPECT_EQ(f.get8(REQ + 40), 0x5Au);  // a field the run does not name
    }
    // A speed is set so that a step would show in X. X stays at X0, so the end of the animation is
    // handled instead of the tick's movement.
    for (uint32_t entry : {M27, M28}) {
        SCOPED_TRACE(testing::Message()
                     << gt_hex(entry) << " the end: standing, the checks again, no effect");
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::ANIM_END, 1);
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, 0x40000);
        f.c.r[4] = A;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606BAF8);
        EXPECT_EQ(f.calls[0].r[4], A);
        // Both addresses lie 0x14 past their entry, so standing is a real call that returns into
        // the run, unlike the sentinel jumps elsewhere.
        EXPECT_EQ(f.calls[0].pr, entry == M27 ? 0x060B4954u : 0x060B4A38u);
        EXPECT_EQ(f.calls[0].r[2], vs::F_0606BAF8);  // called through R2
        EXPECT_EQ(f.get8(A + act::RERUN), 1u);
        EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
        EXPECT_EQ(f.get32(A + act::X), X0);
    }
}

// Mode 29: the end by the gauge (0 stands, -1 is exhausted); objects A and B on frame 2's first tick,
// object C on frame 5's, each skipped when the task table is full.
TEST(VsKindB45FCModes, GaugeMove) {
    // Frame 2 is one that makes objects, yet a single call is recorded: the end is taken first.
    // The gauge is compared as a signed value, so 0 still stands and -1 takes the other routine.
    for (int16_t gauge : {0, -1}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.stub(vs::F_0606D5E4);
        f.put8(A + act::ANIM_END, 1);
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.c.r[4] = A;
        f.run(vs::F_060B4B0C);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, gauge < 0 ? vs::F_0606D5E4 : vs::F_0606BAF8);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
    constexpr uint32_t OA = GT_SCRATCH + 0x400, OB = GT_SCRATCH + 0x600;
    // A tick of mode 29 together with a script for the allocator, where 0 stands for a failed
    // allocation.
    struct obj_case {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        std::vector<uint32_t> allocated;  // what each allocation returns, in order
        std::vector<uint32_t> calls;      // the calls that are not of the set-up sequence
    };
    const uint32_t NEW = k0::F_06009478, COPY = vs::F_0607052C, SOUND = k0::F_060082B4;
    // A failed allocation drops only what belongs to that object. When A fails, its copy and sound
    // are missing but B is still allocated and copied. Object C has a copy and no sound.
    const obj_case rows[] = {
        {"frame 2: A and B", 2, 0, 0, {OA, OB}, {NEW, COPY, SOUND, NEW, COPY}},
        {"frame 2, A fails: B still", 2, 0, 0, {0, OB}, {NEW, NEW, COPY}},
        {"frame 2, both fail", 2, 0, 0, {0, 0}, {NEW, NEW}},
        {"frame 2 later tick: nothing", 2, 0, 1, {}, {}},
        {"frame 5: C, facing 1", 5, 1, 0, {OA}, {NEW, COPY}},
        {"frame 5: C, facing 0", 5, 0, 0, {OA}, {NEW, COPY}},
        {"frame 5, C fails", 5, 0, 0, {0}, {NEW}},
        {"frame 3: nothing", 3, 0, 0, {}, {}},
    };
    for (const obj_case &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        size_t next = 0;
        // The stub rounds a byte size up to 128-byte records. The 320 bytes the routine asks for
        // give (320 + 127) / 128 = 3, the count that must then reach the allocator in R6.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Results are handed out in call order, and 0 is returned once the script runs out.
        f.stub(NEW, [&](sh2_ctx &c) { c.r[0] = next < k.allocated.size() ? k.allocated[next++] : 0; });
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            f.stub(s);
        f.stub(COPY);
        f.stub(SOUND);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::FACING, k.facing);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // The bias, BIT and SAVED_SIDE get different values so that each can be traced into an
        // object: object A stores the bias plus one, 7 + 1 = 8, while object B stores it
        // unchanged.
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::STATS + 2, 3);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 9);
        f.c.r[4] = A;
        f.run(vs::F_060B4B0C);
        std::vector<uint32_t> got;
        // The set-up and record-count calls are left out, so the row lists only allocations,
        // copies and sounds.
        for (const call_rec &c : f.calls)
            if (c.addr == NEW || c.addr == COPY || c.addr == SOUND) got.push_back(c.addr);
        EXPECT_EQ(got, k.calls);
        for (const call_rec &c : f.calls) {
            if (c.addr == NEW) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_TRUE(c.r[7] == vs::F_0607E3FE || c.r[7] == vs::F_0607DCD2);
            }
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 32u);
            }
            if (c.addr == COPY) {
                EXPECT_EQ(c.r[4], A);
            }
        }
        // The empty test must come first, because the later-tick row of frame 2 has no script to
        // index. Object A sits 106.0 above the fighter: 160.0 - 106.0 = 54.0.
        if (k.frame == 2 && !k.allocated.empty() && k.allocated[0] == OA) {
            EXPECT_EQ(f.get16(OA + 160), 0x1850u);
            EXPECT_EQ(f.get32(OA + 124), X0);
            EXPECT_EQ(f.get32(OA + 128), Y0 - 0x6A0000u);
            EXPECT_EQ(f.get32(OA + 132), Z0);
            EXPECT_EQ(f.get16(OA + 164), 0x100u + 24u);
            EXPECT_EQ(f.get16(OA + 174), 8u);
            EXPECT_EQ(f.get16(OA + 180), 16u);
            EXPECT_EQ(f.get16(OA + 176), 0u);
            EXPECT_EQ(f.get8(OA + 259), 5u);
            EXPECT_EQ(f.get8(OA + 261), 9u);
            EXPECT_EQ(f.get32(OA + 8), A);
        }
        // Object B is linked both ways: its +8 points to the fighter, and the fighter's STATUS_OBJ
        // points to it.
        if (k.frame == 2 && k.allocated.size() > 1 && k.allocated[1] == OB) {
            EXPECT_EQ(f.get32(OB + 8), A);
            EXPECT_EQ(f.get16(OB + 84), 56u);
            EXPECT_EQ(f.get16(OB + 164), 0x100u);
            EXPECT_EQ(f.get16(OB + 174), 7u);
            EXPECT_EQ(f.get8(OB + 259), 5u);
            EXPECT_EQ(f.get32(A + act::STATUS_OBJ), OB);
        }
        // Every frame 5 row scripts one allocation, so the first entry can be read without an
        // empty test.
        if (k.frame == 5 && k.allocated[0] == OA) {
            // 36.0 in front (x - s * 36.0), 64.0 above; the copy is the routine's last jump.
            EXPECT_EQ(gt_hex(f.get32(OA + 124)), gt_hex(k.facing ? X0 - 0x240000u : X0 + 0x240000u));
            EXPECT_EQ(f.get32(OA + 128), Y0 - 0x400000u);
            EXPECT_EQ(f.get16(OA + 176), 256u);
            EXPECT_EQ(f.get16(OA + 164), 0x100u + 24u);
            EXPECT_EQ(f.calls.back().addr, COPY);
            EXPECT_EQ(f.calls.back().r[5], OA);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Mode 29's calls: each returns at its own site, and every callee finds the allocator's routines and
// arguments in R8 to R12 (R8 the record count, R9 = 176, R10 the allocator, R11 = 320, R12 = 528).
TEST(VsKindB45FCModes, GaugeMoveCallSites) {
    // Checks where each call returns to, which pins the order of the whole sequence, set-up calls
    // included. For frame 2 all 17 calls return into the routine; for frame 5 the eighth and last
    // is a jump.
    constexpr uint32_t OA = GT_SCRATCH + 0x400, OB = GT_SCRATCH + 0x600;
    const struct {
        uint8_t frame;
        std::vector<uint32_t> prs;
    } rows[] = {
        {2,
         {0x060B4BB4, 0x060B4BBE, 0x060B4BCA, 0x060B4BD2, 0x060B4BDA, 0x060B4BE2, 0x060B4BEA, 0x060B4C4A,
          0x060B4C50, 0x060B4C54, 0x060B4C5E, 0x060B4C6A, 0x060B4C72, 0x060B4C7A, 0x060B4C82, 0x060B4C8A,
          0x060B4CBC}},
        {5,
         {0x060B4CDA, 0x060B4CE4, 0x060B4D34, 0x060B4D3C, 0x060B4D44, 0x060B4D4C, 0x060B4D54,
          SH2_SENTINEL_PR}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.frame));
        guest_fixture f(&vs_module);
        size_t next = 0;
        const uint32_t objs[] = {OA, OB};
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The two addresses alternate and 0 is never returned, so the full sequence runs.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = objs[next++ % 2]; });
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, k0::F_060082B4})
            f.stub(s);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::SCALE, 0x100);
        f.c.r[4] = A;
        f.run(vs::F_060B4B0C);
        // Addresses are compared as hex text so that a mismatch prints in readable form.
        std::vector<std::string> prs, want;
        for (const call_rec &c : f.calls) {
            prs.push_back(gt_hex(c.pr));
            // The registers checked below hold the routine's own values only while its frame is
            // live, so the final jump is left out of those checks.
            if (c.pr == SH2_SENTINEL_PR) continue;  // the last jump, with the frame popped
            EXPECT_EQ(gt_hex(c.r[8]), gt_hex(k0::F_060094F4));
            EXPECT_EQ(c.r[9], 176u);
            EXPECT_EQ(gt_hex(c.r[10]), gt_hex(k0::F_06009478));
            EXPECT_EQ(c.r[11], 320u);
            EXPECT_EQ(c.r[12], 528u);
            EXPECT_EQ(c.r[14], A);
        }
        for (uint32_t p : r.prs) want.push_back(gt_hex(p));
        EXPECT_EQ(prs, want);
    }
}

}  // namespace
