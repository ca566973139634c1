// The motion routines of ST043.BIN's type B character for modes 34 to 37 and 39, which ST043.BIN holds at
// the model's addresses and other stages at a shift (ST103.BIN's type B 0x42C higher)
// (guest/common/stage_held_st043_type_b_launch.cpp). Each module's test names its module and shift and
// runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_b_rig.h"

namespace stage_type_b_launch_cases {

// Checks five motion routines that create other objects: 0D90 and 1180 keep a companion linked at
// actor +12 and place it beside the actor, while 0ED6, 102E and 15B2 launch a child and keep no
// link to it here. The rig sets facing, animation frame and timer, and supplies the addresses the
// allocator returns, 0 standing for a failed allocation. Creation happens on frame 2 at timer 0,
// and later ticks of frame 2 reposition a companion. Results are read from the records and from
// the registers captured at each call. Routine and return addresses inside the stage go through
// kind.at, while fixed game and kernel addresses are used as they are.
constexpr uint32_t COPY = game::F_0606F434, SOUND = k0::F_060082B4;
constexpr uint32_t OLD = 0x060C7400u;  // a companion linked before

// One tick of a companion routine. The spawn flag is separate from placed because a failed
// allocation is still attempted, and placed is separate from link_after because an ending
// companion is placed once more while its link is dropped.
struct link_row {
    const char *name;
    uint32_t addr;
    uint8_t facing, frame;
    uint16_t timer;
    std::vector<uint32_t> children;
    uint32_t linked_before;  // actor +12 before
    // Written to the companion at OLD. State 1 keeps the link, 2 drops it, and 0xFFFF drops it as
    // well, so the value is compared unsigned; a signed test would take it for -1.
    uint16_t phase;          // the linked companion's task state
    bool spawn;              // a spawn attempted
    uint32_t placed;         // the companion placed (0 = none)
    uint32_t link_after;
};

// Expected values that differ between the two routines are chosen by d90 below, and the rest are
// shared.
inline void companion_link(const stage_held_at &kind) {
    // A failed spawn on the spawn tick stores its 0 over the old link, so a companion linked
    // before is forgotten. On frame 3 the link is neither read for placing nor changed.
    const link_row rows[] = {
        {"0D90 spawn and place, facing 1", kind.at(0x060A0D90), 1, 2, 0, {TB_C1}, 0, 0, true, TB_C1, TB_C1},
        {"0D90 spawn and place, facing 0", kind.at(0x060A0D90), 0, 2, 0, {TB_C1}, 0, 0, true, TB_C1, TB_C1},
        {"0D90 later tick: place only", kind.at(0x060A0D90), 0, 2, 5, {}, OLD, 1, false, OLD, OLD},
        {"0D90 ending companion: unlinked, placed", kind.at(0x060A0D90), 0, 2, 5, {}, OLD, 2, false, OLD, 0},
        {"0D90 failed spawn clears an old link", kind.at(0x060A0D90), 0, 2, 0, {0}, OLD, 0, true, 0, 0},
        {"0D90 frame 3: nothing", kind.at(0x060A0D90), 0, 3, 0, {}, OLD, 0, false, 0, OLD},
        {"1180 spawn and place in the air", kind.at(0x060A1180), 1, 2, 0, {TB_C1}, 0, 0, true, TB_C1, TB_C1},
        {"1180 phase 0xFFFF counts as ending", kind.at(0x060A1180), 0, 2, 3, {}, OLD, 0xFFFF, false, OLD, 0},
    };
    for (const link_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, w.frame, w.timer, w.children, kind.shift);
        // The 0x5A pattern makes any write to the old companion visible. The fill must come before
        // the state is stored, or it would overwrite it.
        f.fill(OLD, OLD + 320, 0x5A);
        f.put16(OLD + tsk::STATE, w.phase);
        f.put32(TB_A + 12, w.linked_before);
        // 0x0106 is 262, which does not divide evenly by 4, so the rounding shows: 0D90 gives its
        // companion a quarter, 65 (0x41), and 1180 a half, 131 (0x83).
        f.put16(TB_A + act::SCALE, 0x0106);
        f.put16(TB_A + act::SCALE_X, 0x0100);
        f.put16(TB_A + act::SCALE_Y, 0x0100);
        f.put8(TB_A + act::ANIM_END, 1);  // not read by 1180; 0D90 would stand
        if (w.addr == kind.at(0x060A0D90)) f.put8(TB_A + act::ANIM_END, 0);
        f.run(w.addr);
        EXPECT_EQ(tb_calls_to(f, k0::F_06009478).size(), w.spawn ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(TB_A + 12)), gt_hex(w.link_after));
        const bool d90 = w.addr == kind.at(0x060A0D90);
        if (w.spawn && w.placed) {
            const uint32_t p = w.placed;
            EXPECT_EQ(gt_hex(tb_calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(0x0607E040u));
            tb_expect_blocks(f, p);
            EXPECT_EQ(f.get16(p + act::COLOUR), 0x1870u);
            EXPECT_EQ(f.get8(p + act::FACING), w.facing);
            EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 36u);
            EXPECT_EQ(f.get16(p + act::SCALE), d90 ? 0x0041u : 0x0083u);
            EXPECT_EQ(f.get16(p + act::MODE_TIMER), d90 ? 16u : 64u);
            EXPECT_EQ(f.get16(p + 176), d90 ? 288u : 352u);
            EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
            EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
            // Companion +8 points back to the actor, the counterpart of the actor's link at +12.
            EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(TB_A));
            // Stops here if the copy is missing, since the next line indexes the first one.
            ASSERT_EQ(tb_calls_to(f, COPY).size(), 1u);
            EXPECT_EQ(gt_hex(tb_calls_to(f, COPY)[0].r[5]), gt_hex(p));
            if (!d90) {
                // From its head on 1180 keeps the actor in R14 and, from the result on, the companion in
                // R13, as its inner entries do: each callee finds them so and returns to its own point.
                struct at_call {
                    // ret is the model's return address, compared after the shift with the PR seen
                    // by the callee.
                    uint32_t fn, ret;
                    bool companion;  // R13 = the companion
                };
                const at_call seen[] = {
                    {k0::F_060094F4, 0x060A120A, false},  {k0::F_06009478, 0x060A1216, false},
                    {game::F_0606CCFC, 0x060A1228, true}, {game::F_0606CD04, 0x060A1232, true},
                    {game::F_0606CD3A, 0x060A123C, true}, {game::F_0606CD5C, 0x060A1246, true},
                    {game::F_0606CDB8, 0x060A1250, true}, {COPY, 0x060A12A8, true},
                };
                for (const at_call &s : seen) {
                    SCOPED_TRACE(gt_hex(s.fn));
                    const call_rec k = tb_calls_to(f, s.fn).at(0);
                    EXPECT_EQ(gt_hex(k.r[14]), gt_hex(TB_A));
                    // The first two calls come before the allocation result exists, so R13 is not
                    // checked for them.
                    if (s.companion) {
                        EXPECT_EQ(gt_hex(k.r[13]), gt_hex(p));
                    }
                    EXPECT_EQ(gt_hex(k.pr), gt_hex(kind.at(s.ret)));
                }
            }
        } else {
            // Later ticks and failed spawns must not copy the actor's data into a companion again.
            EXPECT_EQ(tb_calls_to(f, COPY).size(), 0u);
        }
        if (w.placed) {
            // Works as +1 for facing 1 and, through unsigned wrap, -1 for the other, so the
            // companion stands at a lower X for facing 1 and a higher X for facing 0. The distance
            // is 36.0 for 0D90 and 64.0 for 1180.
            const uint32_t s = w.facing ? 1 : 0xFFFFFFFFu;
            // Read after the run, because 1180 also moves the actor and the companion is expected
            // beside the new position. It sits 50.0 above the actor for 0D90 and 16.0 for 1180.
            const uint32_t ax = f.get32(TB_A + act::X), ah = f.get32(TB_A + act::HEIGHT);
            EXPECT_EQ(gt_hex(f.get32(w.placed + act::X)), gt_hex(ax - s * (d90 ? 0x240000u : 0x400000u)));
            EXPECT_EQ(gt_hex(f.get32(w.placed + act::HEIGHT)), gt_hex(ah - (d90 ? 0x320000u : 0x100000u)));
            EXPECT_EQ(f.get32(w.placed + act::DEPTH), TB_D);
        } else {
            // The rows without a placed companion, a failed spawn and frame 3, must leave the old
            // one where it was.
            EXPECT_EQ(f.get32(OLD + act::X), 0x5A5A5A5Au);
        }
    }
}

// After the short 0D90 case, follows the movement and landing of 1180 with the timer at 3, so no
// row creates anything.
inline void companion_ends(const stage_held_at &kind) {
    // 0D90 at the end of its animation only stands.
    {
        guest_fixture f(kind.m);
        tb_rig(f, 0, 2, 0, {TB_C1, TB_C2}, kind.shift);
        f.put8(TB_A + act::ANIM_END, 1);
        f.run(kind.at(0x060A0D90));
        EXPECT_EQ(tb_names(f.calls), tb_names(std::vector<uint32_t>{game::F_0606AA00}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
    }
    struct row {
        const char *name;
        uint8_t facing, frame;
        uint32_t height, vh, ah, floor;
        uint32_t linked;
        bool lands;
        uint16_t phase_after;
    };
    // In the two rows that start at 0x1F0000 the speed becomes 0x10000 + 0x8000 = 0x18000 and the
    // height 0x208000, past the floor at 0x200000. The companion is ended just when the landing
    // falls on frame 2; on frame 1 its state stays 1 even though it is linked.
    const row rows[] = {
        {"air, facing 0", 0, 1, 0x100000, 0x10000, 0x8000, 0x200000, 0, false, 1},
        {"lands outside frame 2: companion kept", 1, 1, 0x1F0000, 0x10000, 0x8000, 0x200000, OLD, true, 1},
        {"lands on frame 2: companion ended", 0, 2, 0x1F0000, 0x10000, 0x8000, 0x200000, OLD, true, 2},
        {"below the floor already", 0, 3, 0x300000, 0, 0, 0x200000, 0, true, 1},
        {"frame 2 in the air", 1, 2, 0x100000, 0xFFFF0000, 0, 0x200000, OLD, false, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, w.frame, 3, {}, kind.shift);
        f.fill(OLD, OLD + 320, 0x5A);
        f.put16(OLD + tsk::STATE, 1);
        f.put32(TB_A + 12, w.linked);
        f.put32(TB_A + act::HEIGHT, w.height);
        f.put32(TB_A + act::VX, 0x30000);
        f.put32(TB_A + act::VHEIGHT, w.vh);
        f.put32(TB_A + act::AHEIGHT, w.ah);
        f.put32(TB_A + act::FLOOR, w.floor);
        f.c.r[14] = OLD;  // a companion's address left in R14 is not the one placed
        f.run(kind.at(0x060A1180));
        // The acceleration is added to the speed first, and the new speed moves the height in the
        // same frame.
        const uint32_t vh = w.vh + w.ah;
        // The speed is relative to facing: the same 0x30000 lowers X for facing 1 and raises it
        // for facing 0.
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::X)), gt_hex(w.facing ? TB_X - 0x30000 : TB_X + 0x30000));
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::VHEIGHT)), gt_hex(vh));
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::HEIGHT)), gt_hex(w.height + vh));
        // The height keeps its overshoot when this routine lands; it is not pulled back to the
        // floor before F_0606ACC0 is called.
        EXPECT_EQ(tb_names(f.calls), w.lands ? tb_names(std::vector<uint32_t>{game::F_0606ACC0}) : "");
        if (w.lands) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
        }
        EXPECT_EQ(f.get16(OLD + tsk::STATE), w.phase_after);
        // Ending a companion sets its state to 2 but leaves the link in place on that tick.
        EXPECT_EQ(gt_hex(f.get32(TB_A + 12)), gt_hex(w.linked));
    }
}

// The three launchers: the end of the animation, the spawn tick and a failed allocation.
inline void launchers_frame(const stage_held_at &kind) {
    // setter is the routine called when the animation ends. 15B2 uses one inside the stage, so its
    // address is shifted too; the other two share one at a fixed address.
    struct row {
        uint32_t addr, setter;
    };
    for (const row &w :
         {row{kind.at(0x060A0ED6), game::F_0606AA36}, row{kind.at(0x060A102E), game::F_0606AA36},
          row{kind.at(0x060A15B2), kind.at(st021::F_060A0244)}}) {
        SCOPED_TRACE(gt_hex(w.addr));
        {
            guest_fixture f(kind.m);
            tb_rig(f, 0, 2, 0, {TB_C1, TB_C2}, kind.shift);
            // Frame 2 and timer 0 would be a spawn tick and two children are on offer, so a lone
            // setter call proves that the end flag is tested first.
            f.put8(TB_A + act::ANIM_END, 1);
            f.run(w.addr);
            EXPECT_EQ(tb_names(f.calls), tb_names(std::vector<uint32_t>{w.setter}));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
        }
        // Timer 1 does nothing at all. Timer 0 asks for an object and gets 0, after which neither
        // a further call nor a memory write may follow.
        for (uint16_t timer : {1, 0}) {
            guest_fixture f(kind.m);
            tb_rig(f, 0, 2, timer, {0}, kind.shift);
            f.run(w.addr);
            EXPECT_EQ(tb_names(f.calls),
                      timer ? "" : tb_names(std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            f.expect_ram_only({});
        }
    }
}

// Launches one child per row on the spawn tick and checks its handler, its position and the fields
// that its launcher writes.
inline void launched_children(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t facing;
        uint16_t scale, scale_x;
        uint32_t handler, x, height;
        std::vector<uint32_t> tail;  // after the block services
    };
    // 0ED6 and 102E place the child at 0x5000 times a scale, but from different words. 0ED6 takes
    // the X scale, so 0x0200 gives 0xA00000 (160.0). 102E takes the overall scale, so 0x0102 gives
    // 0x50A000 although the X scale is 0x0300. 15B2 is shown at 48.0, with height 0 in place of
    // the actor's height.
    const row rows[] = {
        {"0ED6 effect, facing 1",
         kind.at(0x060A0ED6),
         1,
         0x0100,
         0x0100,
         0x0607C074,
         TB_X - 0x500000,
         TB_H,
         {COPY, SOUND}},
        {"0ED6 effect, facing 0, wide",
         kind.at(0x060A0ED6),
         0,
         0x0100,
         0x0200,
         0x0607C074,
         TB_X + 0xA00000,
         TB_H,
         {COPY, SOUND}},
        {"102E part by the scale word",
         kind.at(0x060A102E),
         0,
         0x0200,
         0x0100,
         0x0607BA42,
         TB_X + 0xA00000,
         TB_H,
         {}},
        {"102E part, scale 0x0102",
         kind.at(0x060A102E),
         1,
         0x0102,
         0x0300,
         0x0607BA42,
         TB_X - 0x50A000,
         TB_H,
         {}},
        {"15B2 strike at the ground",
         kind.at(0x060A15B2),
         0,
         0x0100,
         0x0100,
         0x0607D306,
         TB_X + 0x300000,
         0,
         {COPY, SOUND}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, 2, 0, {TB_C1}, kind.shift);
        f.put16(TB_A + act::SCALE, w.scale);
        f.put16(TB_A + act::SCALE_X, w.scale_x);
        f.run(w.addr);
        // The whole sequence is compared in order, so the copy and the sound have to follow the
        // block services. 102E makes neither call.
        std::vector<uint32_t> want = tb_child_calls();
        want.insert(want.end(), w.tail.begin(), w.tail.end());
        EXPECT_EQ(tb_names(f.calls), tb_names(want));
        EXPECT_EQ(gt_hex(tb_calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(w.handler));
        const uint32_t p = TB_C1;
        EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(p + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.get32(p + act::DEPTH), TB_D);
        EXPECT_EQ(f.get8(p + act::FACING), w.facing);
        EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
        EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
        if (!w.tail.empty()) {
            EXPECT_EQ(gt_hex(tb_calls_to(f, COPY)[0].r[4]), gt_hex(TB_A));
            EXPECT_EQ(gt_hex(tb_calls_to(f, COPY)[0].r[5]), gt_hex(p));
        }
        if (w.addr == kind.at(0x060A0ED6)) {
            EXPECT_EQ(tb_calls_to(f, SOUND)[0].r[4], 31u);
            EXPECT_EQ(f.get16(p + 182), 0x0101u);
            EXPECT_EQ(f.get16(p + act::MODE_TIMER), 0x40u);
            EXPECT_EQ(f.get8(p + act::KIND), 0u);
            EXPECT_EQ(f.get8(p + act::MOTION), 21u);
            EXPECT_EQ(f.get8(p + act::BOX_PAT), 2u);
            EXPECT_EQ(f.get16(p + act::COLOUR), 0x1850u);
            // A field that is skipped would still read 0x5A5A5A5A, so 0 here means that it was
            // really cleared.
            for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
                EXPECT_EQ(f.get32(p + off), 0u);
            EXPECT_EQ(f.get32(p + act::MOTION_WORD), 8u);
            EXPECT_EQ(f.get16(p + act::SCALE), w.scale);
            EXPECT_EQ(f.get32(p + 8), 0x5A5A5A5Au);  // no owner written
        } else if (w.addr == kind.at(0x060A102E)) {
            EXPECT_EQ(f.get8(p + act::KIND), 0u);
            EXPECT_EQ(f.get8(p + act::ACTION), 71u);
            EXPECT_EQ(f.get8(p + act::MOTION), 6u);
            EXPECT_EQ(f.get16(p + act::COLOUR), 0x1840u);
            EXPECT_EQ(f.get32(p + act::VX), 0x40000u);
            EXPECT_EQ(f.get8(p + act::FRAME_LEN), 6u);
            EXPECT_EQ(f.get16(p + 182), 0x0100u);
            // The division comes first and drops the remainder: 0x0102 is 258, a quarter is 64,
            // and three of them make 192, where multiplying first would give 193.
            EXPECT_EQ(f.get16(p + act::SCALE), (uint32_t)(w.scale / 4 * 3));
            for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(f.get32(p + off), 0u);
            EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 40u);
            EXPECT_EQ(f.get32(p + 8), 0x5A5A5A5Au);
        } else {
            EXPECT_EQ(tb_calls_to(f, SOUND)[0].r[4], 32u);
            EXPECT_EQ(f.get16(p + act::COLOUR), 0x1860u);
            EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 41u);
            EXPECT_EQ(f.get16(p + act::SCALE), w.scale);
            EXPECT_EQ(f.get16(p + act::MODE_TIMER), 32u);
            EXPECT_EQ(f.get16(p + 176), 0u);
            // Of the three launchers this is the one that records the actor as owner; the other
            // two leave +8 unwritten.
            EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(TB_A));
            // The strike gets no speed from its launcher, so the field keeps the fill pattern.
            EXPECT_EQ(f.get32(p + act::VX), 0x5A5A5A5Au);
        }
    }
}

}  // namespace stage_type_b_launch_cases
