// The first own kind's dash: the speed by the animation step, the contact that ends step 9, the braking
// of step 10 down to its stop, the end by the animation after the move, and the entries inside the
// routine with the registers they find.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the dash routine at 0609B7F8 one frame at a time and checks the speed it picks for the
// animation step, the move, and the braking that follows. Within a frame the actor first moves by
// the current speed, then the speed takes the acceleration, and a small remainder is stopped. The
// end of the animation is acted on after the move. The second test enters the routine part-way,
// with its frame and registers set by hand, to check each stage alone.
constexpr uint32_t A = 0x060C1000u;

// Holds an actor with a vertical speed of 1.0, so each full run must raise the height value from
// 0x00800000 to 0x00810000 whatever the step does. Speeds are 16.16 fixed point.
struct rig {
    guest_fixture f{&st272_module};
    rig(uint8_t step, uint16_t timer, uint32_t vx, uint32_t ax) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::VHEIGHT, 0x00010000);
        f.put32(A + act::VX, vx);
        f.put32(A + act::AX, ax);
        // The absolute-value helper must give a real result here, because the routine decides from
        // it whether to stop.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606AA00);
    }
};

TEST(St272KindADash, SpeedByStepContactAndEnd) {
    struct row {
        const char *name;
        uint8_t step, contacts, facing, ended;
        uint16_t timer;
        // Steps 0, 8 and 9 and the first tick of step 10 replace this speed; a later tick of step
        // 10 and step 11 keep it.
        uint32_t vx, ax;  // before
        // The move uses the speed before braking: with the contact the actor goes 0x00080000, and
        // 0x00080000 - 0x4000 = 0x0007C000 is left. Facing turns only the move; the stored speed
        // stays positive.
        uint32_t moved, vx_after, ax_after;
        // Changes only in step 9 with contact bit 0x08, which leads to step 10 in the same frame.
        uint8_t step_after;
    };
    const row rows[] = {
        {"step 0: 4.0", 0, 0, 0, 0, 3, 0x00700000, 0x1000, 0x00040000, 0x00040000, 0, 0},
        {"step 8 facing left", 8, 0, 1, 0, 3, 0, 0x1000, 0xFFFC0000, 0x00040000, 0, 8},
        {"step 9: 16.0, no acceleration", 9, 0, 0, 0, 3, 0, 0x1000, 0x00100000, 0x00100000, 0, 9},
        {"step 9 with the contact: step 10 at 8.0", 9, 0x08, 0, 0, 3, 0, 0, 0x00080000, 0x0007C000,
         0xFFFFC000, 10},
        {"a contact outside step 9 does nothing", 8, 0x08, 0, 0, 3, 0, 0, 0x00040000, 0x00040000, 0, 8},
        {"step 10, first tick: braking", 10, 0, 0, 0, 0, 0x00300000, 0, 0x00080000, 0x0007C000, 0xFFFFC000,
         10},
        {"step 10 later: the speed kept", 10, 0, 0, 0, 2, 0x00030000, 0xFFFFC000, 0x00030000, 0x0002C000,
         0xFFFFC000, 10},
        {"under 1.0: stopped", 11, 0, 0, 0, 2, 0x00010000, 0xFFFFC000, 0x00010000, 0, 0, 11},
        {"a negative speed is not stopped", 11, 0, 0, 0, 2, 0x00001000, 0xFFFFC000, 0x00001000, 0xFFFFD000,
         0xFFFFC000, 11},
        {"ended: moved, then standing", 0, 0, 0, 1, 3, 0, 0, 0x00040000, 0x00040000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.step, w.timer, w.vx, w.ax);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.ended);
        r.f.c.r[4] = A;
        r.f.run(0x0609B7F8);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X) - 0x01000000u), gt_hex(w.moved));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00810000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.step_after);
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.ended ? 1u : 0u);
        // The helper is called in each row, also outside the braking. Its return address is the
        // entry used below with R0 set by hand.
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_0601BBBC)[0].pr), "0609B898");
    }
    // The braking run: moves of 8.0 down to 1.0 in 29 frames, then stopped.
    rig b(10, 0, 0, 0);
    b.f.c.r[4] = A;
    b.f.run(0x0609B7F8);
    // The timer does not advance by itself here. Left at 0, each run would count as the first tick
    // of step 10 and set the speed back to 8.0.
    b.f.put16(A + act::FRAME_TIMER, 1);
    int frames = 1;
    // The limit of 40 ends the loop if the speed never reaches 0.
    while (b.f.get32(A + act::VX) != 0 && frames < 40) {
        b.f.c.r[4] = A;
        b.f.run(0x0609B7F8);
        ++frames;
    }
    // The speed drops by 0.25 a frame, so the moves run 8.0, 7.75 and so on to 1.0: (8.0 - 1.0) /
    // 0.25 + 1 = 29. The last one leaves 0.75, which is stopped.
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(b.f.get32(A + act::AX), 0u);
}

TEST(St272KindADash, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(sh2_ctx &)> regs;
        // From a speed of 5.0: entering at 0609B854 with 2.0 in R3 moves 2.0 and then brakes to
        // 0x0001C000. Entries from 0609B884 on lie past the move, so X stays.
        uint32_t x, vx;  // after
    };
    // clang-format off
    const row rows[] = {
        {"0609B80E: 4.0", 0x0609B80E, [](sh2_ctx &) {}, 0x01040000, 0x00040000},
        {"0609B854: the speed R3 at R0", 0x0609B854, [](sh2_ctx &c) { c.r[0] = act::VX, c.r[3] = 0x00020000; }, 0x01020000, 0x0001C000},
        {"0609B858: the acceleration R2", 0x0609B858, [](sh2_ctx &c) { c.r[2] = 0x00010000; }, 0x01050000, 0x00060000},
        {"0609B866: X and the speed from R4 and R5", 0x0609B866,
         [](sh2_ctx &c) { c.r[0] = act::FACING, c.r[4] = 0x02000000, c.r[5] = 0x00100000; }, 0x02100000, 0x00050000},
        {"0609B884: the acceleration at R0", 0x0609B884, [](sh2_ctx &c) { c.r[0] = act::VHEIGHT; }, 0x01000000, 0x00060000},
        {"0609B898: R0 = 0 stops", 0x0609B898, [](sh2_ctx &c) { c.r[0] = 0; }, 0x01000000, 0},
        {"0609B898: R0 non-zero keeps", 0x0609B898, [](sh2_ctx &c) { c.r[0] = 1; }, 0x01000000, 0x00050000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The speed 5.0 is one the routine does not pick for step 8, so finding it afterwards
        // shows that the choice by step was skipped.
        rig r(8, 3, 0x00050000, 0);
        constexpr sh2_saves S{14, 13, SH2_PR};
        for (int k = 0; k < S.n; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        // Defaults for the routine's own registers; the row's function runs after this and may add
        // to them or replace them.
        r.f.c.r[14] = A, r.f.c.r[13] = 0;
        w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 12));
        // The third pushed word stands for PR, so the return must go there.
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50002");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
    }
    // 0609B8B6: four words popped (R14, PR, R13, R14), the return through the popped PR.
    guest_fixture t{&st272_module};
    // The word pushed first is popped last. R14 is popped twice: it gets 0xB0B0000E first and ends
    // with 0xB0B00014.
    for (uint32_t v : {0xB0B00014u, 0xB0B00013u, 0xB0B000F0u, 0xB0B0000Eu}) t.push_arg(v);
    const uint32_t sp = t.c.r[15];
    t.run_raw(0x0609B8B6);
    EXPECT_EQ(gt_hex(t.c.next), "B0B000F0");
    EXPECT_EQ(gt_hex(t.c.r[13]), "B0B00013");
    EXPECT_EQ(gt_hex(t.c.r[14]), "B0B00014");
    EXPECT_EQ(gt_hex(t.c.r[15]), gt_hex(sp + 16));
}

}  // namespace
