// Cases of ST043.BIN's type B character's motion routines, which ST043.BIN holds at the model's addresses
// and ST103.BIN (its type B) 0x42C higher (guest/common/stage_held_st043_type_b_*.cpp). Each module's test
// names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_b_rig2.h"

namespace stage_type_b_hover_cases {

// Runs the motion routine at the model's 0x060A1910 for one frame per table row, then for many
// frames in a row on a single actor. A row seeds the actor's pad words, speeds, position, action
// and command slots, and the same fields are read back afterwards together with the recorded
// calls. Speeds and positions are 16.16 fixed point and height grows downwards, so moving up takes
// a negative speed. SAME marks a field expected to keep its given value; it is a 64-bit -1, so no
// 32-bit expectation, not even 0xFFFFFFFF, can be mistaken for it.
constexpr int64_t SAME = -1;

// The defaults give an actor without speed or input, so a row names just what differs. Facing
// starts at 5, which is neither 0 nor 1, so a write of either value shows up.
struct hv_case {
    const char *name;
    uint32_t held = 0, changed = 0, pressed = 0, event = 0;
    uint32_t vx = 0, vh = 0, vd = 0, h = TB_H0, d = TB_D0;
    uint32_t action = 0, facing = 5, s12 = 0, s13 = 0;  // action 0: no switch unless a row asks
    // expected (SAME = as given)
    int64_t e_vx = SAME, e_vh = SAME, e_vd = SAME, e_h = SAME, e_d = SAME, e_action = SAME, e_facing = SAME;
    int64_t e_s12 = SAME, e_s13 = SAME;
    // Calls in the order made. Landing rows replace this default instead of adding to it: a frame
    // that lands ends without the call that takes the X speed.
    std::vector<uint32_t> calls = {k0::F_0601BBBC};
};

// The given value is widened unsigned, so 0xFFFFE000 stays positive and still equals what is read
// back from the guest.
int64_t want(int64_t e, uint32_t given) {
    return e == SAME ? given : e;
}

// The rows also pin the order of steps. With left and right both held from 0, left gives -0x6000
// and facing 1, then right brings back 0 and facing 0. From 0x66000 left gives 0x60000, where
// right is at its limit and is skipped, so facing stays 1.
inline void one_frame(const stage_held_at &kind) {
    const uint32_t ABS = k0::F_0601BBBC, RESET = game::F_0606C5F0;
    // A held direction changes its speed by 0x6000 (0.375), and the limit of 6.0 is tested before
    // the step, so -5.9375 still goes on to -6.3125. Without a direction the speed moves 0x6000
    // towards zero, possibly past it, and a result whose high half is 0 is cleared: 1.0 gives
    // 0xA000 and becomes 0, 2.0 gives 0x1A000 and is kept, and 0x4000 gives 0xFFFFE000, which
    // stays because its high half is not 0.
    const hv_case rows[] = {
        {.name = "event byte: the pad reads crouch alone",
         .held = 0x0080,
         .event = 1,
         .vx = 0x4000,
         .e_vx = 0xFFFFE000,
         .e_vh = 0x6000,
         .e_h = TB_H0 + 0x6000},
        {.name = "left at -6.0: nothing, not even the facing", .held = 0x0040, .vx = 0xFFFA0000},
        {.name = "left at -5.9375: past the limit",
         .held = 0x0040,
         .vx = 0xFFFA1000,
         .e_vx = 0xFFF9B000,
         .e_facing = 1},
        {.name = "right from 0", .held = 0x0080, .e_vx = 0x6000, .e_facing = 0},
        {.name = "right at 6.0", .held = 0x0080, .vx = 0x00060000},
        {.name = "both: back to 0, facing 0", .held = 0x00C0, .vx = 0, .e_facing = 0},
        {.name = "both, the right one at its limit: facing 1",
         .held = 0x00C0,
         .vx = 0x00066000,
         .e_vx = 0x00060000,
         .e_facing = 1},
        {.name = "up", .held = 0x0010, .e_vh = 0xFFFFA000, .e_h = TB_H0 - 0x6000},
        {.name = "up at -6.0", .held = 0x0010, .vh = 0xFFFA0000, .e_h = TB_H0 - 0x00060000},
        {.name = "down at 6.0", .held = 0x0020, .vh = 0x00060000, .e_h = TB_H0 + 0x00060000},
        {.name = "depth bit 0x8000", .held = 0x8000, .e_vd = 0xFFFFA000, .e_d = TB_D0 - 0x6000},
        {.name = "depth bit 0x0800", .held = 0x0800, .e_vd = 0x6000, .e_d = TB_D0 + 0x6000},
        {.name = "depth bit 0x0800 at 6.0", .held = 0x0800, .vd = 0x00060000, .e_d = TB_D0 + 0x00060000},
        {.name = "damp 0x4000: a small negative survives", .vx = 0x4000, .e_vx = 0xFFFFE000},
        {.name = "damp -0.125 to 0", .vx = 0xFFFFE000, .e_vx = 0},
        {.name = "damp 0xFFFFF000: 0x5000, zeroed", .vx = 0xFFFFF000, .e_vx = 0},
        {.name = "damp 1.0: 0.625 is zeroed", .vx = 0x00010000, .e_vx = 0},
        {.name = "damp 2.0", .vx = 0x00020000, .e_vx = 0x0001A000},
        {.name = "damp the height", .vh = 0x00020000, .e_vh = 0x0001A000, .e_h = TB_H0 + 0x0001A000},
        {.name = "damp the depth", .vd = 0xFFFF0000, .e_vd = 0xFFFF6000, .e_d = TB_D0 + 0xFFFF6000},
        {.name = "ceiling", .h = 0xFE7FFFFF, .e_h = 0xFE800000},
        {.name = "depth 1024.0 kept", .d = 0x04000000},
        {.name = "depth -256.0 kept", .d = 0xFF000000},
        {.name = "depth above 1024.0", .d = 0x04000001, .e_d = 0x04000000},
        {.name = "depth below -256.0", .d = 0xFEFFFFFF, .e_d = 0xFF000000},
        {.name = "lands on the floor", .h = 0x02000000, .calls = {game::F_0606ACC0}},
        {.name = "lands below the floor", .h = 0x02000001, .calls = {game::F_0606ACC0}},
        {.name = "54 without speed: 53", .action = 54, .e_action = 53, .calls = {ABS, RESET}},
        {.name = "53 without speed stays", .action = 53},
        {.name = "53 on the move: 54",
         .held = 0x0080,
         .vx = 0x00010000,
         .action = 53,
         .e_vx = 0x00016000,
         .e_action = 54,
         .e_facing = 0,
         .calls = {ABS, RESET}},
        {.name = "54 on the move stays",
         .held = 0x0080,
         .vx = 0x00010000,
         .action = 54,
         .e_vx = 0x00016000,
         .e_facing = 0},
        {.name = "both commands: slot 12 served",
         .changed = 0x1000,
         .pressed = 0x0001,
         .s12 = 1,
         .s13 = 1,
         .e_facing = 0,
         .e_s12 = 0,
         .calls = {ABS, kind.at(st043::F_060A037A)}},
        {.name = "slot 13",
         .changed = 0x1000,
         .s13 = 1,
         .e_facing = 1,
         .e_s13 = 0,
         .calls = {ABS, kind.at(st043::F_060A037A)}},
        {.name = "slot 13 at 2 is not complete", .changed = 0x1000, .s13 = 2},
        {.name = "no command: the buttons",
         .changed = 0x1000,
         .pressed = 0x0005,
         .calls = {ABS, kind.at(st043::F_060A0166)}},
        {.name = "button 0x0004", .pressed = 0x0004, .calls = {ABS, kind.at(st043::F_060A012C)}},
        {.name = "no 0x1000: the slots are not looked at", .changed = 0x0FFF, .s12 = 1},
    };
    for (const hv_case &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        const uint32_t a = TB_A;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(a + act::HELD, w.held);
        r.f.put16(a + act::CHANGED, w.changed);
        r.f.put16(a + act::PRESSED, w.pressed);
        r.f.put32(a + act::VX, w.vx);
        r.f.put32(a + act::VHEIGHT, w.vh);
        r.f.put32(a + act::VDEPTH, w.vd);
        r.f.put32(a + act::HEIGHT, w.h);
        r.f.put32(a + act::DEPTH, w.d);
        // Action 53 belongs to an actor without speed and 54 to a moving one. The wrong one of the
        // pair is exchanged and F_0606C5F0 called; action 0 is left alone at any speed used here.
        r.f.put8(a + act::ACTION, w.action);
        r.f.put8(a + act::FACING, w.facing);
        // Slots 12 and 13 are complete at 1, not at 2, and count when the changed word has 0x1000.
        // Slot 12 comes first and sets facing 0, slot 13 sets facing 1. With both at 1, slot 13
        // keeps its 1 and the pressed button is not acted on.
        r.f.put8(a + 338, w.s12);
        r.f.put8(a + 342, w.s13);
        r.run(kind.at(0x060A1910));
        const uint32_t vx = (uint32_t)want(w.e_vx, w.vx);
        EXPECT_EQ(gt_hex(r.f.get32(a + act::VX)), gt_hex(vx));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::VHEIGHT)), gt_hex((uint32_t)want(w.e_vh, w.vh)));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::VDEPTH)), gt_hex((uint32_t)want(w.e_vd, w.vd)));
        // X moves by the speed as it stands after this frame's step or damping. The unsigned sum
        // wraps, so 0xFFFFE000 takes X back by 0x2000.
        EXPECT_EQ(gt_hex(r.f.get32(a + act::X)), gt_hex(TB_X0 + vx));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::HEIGHT)), gt_hex((uint32_t)want(w.e_h, w.h)));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::DEPTH)), gt_hex((uint32_t)want(w.e_d, w.d)));
        EXPECT_EQ(r.f.get8(a + act::ACTION), want(w.e_action, w.action));
        EXPECT_EQ(r.f.get8(a + act::FACING), want(w.e_facing, w.facing));
        EXPECT_EQ(r.f.get8(a + 338), want(w.e_s12, w.s12));
        EXPECT_EQ(r.f.get8(a + 342), want(w.e_s13, w.s13));
        // The event byte replaces the whole held word in the actor's record, so a held 0x0080 is
        // lost and the X speed is damped instead of raised.
        EXPECT_EQ(r.f.get16(a + act::HELD), w.event ? 0x0020u : w.held);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == ABS ? vx : a));
    }
}

// Keeps one rig over all frames, so speed and height build up from frame to frame. The height
// speed grows by 0x6000 a frame and meets 0x60000 exactly on the 16th.
inline void event_byte_sinks_to_the_floor(const stage_held_at &kind) {
    tb_rig r(kind);
    r.f.put8(k0::STORY_EVENT, 1);
    r.f.put32(TB_A + act::VX, 0x00020000);
    r.f.put32(TB_A + act::VDEPTH, 0xFFFF0000);
    int frames = 0;
    // The cap turns a routine that does not land into a failed count below instead of an endless
    // loop.
    while (r.count(game::F_0606ACC0) == 0 && frames < 400) {
        r.run(kind.at(0x060A1910));
        ++frames;
    }
    EXPECT_EQ(r.count(game::F_0606ACC0), 1);
    EXPECT_EQ(r.f.get32(TB_A + act::VHEIGHT), 0x00060000u);  // grown to its limit
    // Both sideways speeds die in three frames: 0x20000 goes to 0x1A000, 0x14000, then 0xE000,
    // which is cleared; -0x10000 goes to -0xA000, -0x4000, then 0x2000, which is cleared too.
    EXPECT_EQ(r.f.get32(TB_A + act::VX), 0u);
    EXPECT_EQ(r.f.get32(TB_A + act::VDEPTH), 0u);
}

}  // namespace stage_type_b_hover_cases
