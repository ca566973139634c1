// The motion routines of ST043.BIN's type B character for modes 26 to 33, which ST043.BIN holds at the
// model's addresses and ST103.BIN (its type B) 0x42C higher (guest/common/stage_held_st043_type_b_modes.cpp;
// mode 26 is a plain body both alias). Each module's test names its module and shift and runs these
// cases; the addresses below are the model's.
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
#include "stage/type_b_rig.h"

namespace stage_type_b_modes_cases {

// Checks the motion routines for modes 26 to 33, which change the lane, recover, fill a gauge or
// create effects and strikes. The rig sets facing, frame and timer, and most cases turn on two
// questions: whether the animation has ended, and whether this is the tick on which the routine
// creates something. Created records and the shared request record SR are prefilled with 0x5A
// where it matters, so unwritten fields can be told from cleared ones. Calls are compared as
// ordered lists, so an extra call fails as well as a missing one.
constexpr uint32_t AA00 = game::F_0606AA00, SOUND = k0::F_060082B4, COPY = game::F_0606F434;
constexpr uint32_t SR = game::SPAWN_REQUEST;

// Covers 060A03B6, which moves the actor to another depth in a single step on frame 3 at timer 0.
inline void lane_change(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        bool stand;
        uint32_t depth;
    };
    // The end flag is matched against exactly 1: with 2 the lane change still takes place, and
    // with 1 the actor just stands, even on the tick that would move it.
    const row rows[] = {
        {"end: standing, no move", 1, 3, 0, true, TB_D},
        {"frame 3, timer 0: the lane", 0, 3, 0, false, 0x00600000},
        {"frame 3, timer 1", 0, 3, 1, false, TB_D},
        {"frame 2, timer 0", 0, 2, 0, false, TB_D},
        {"end flag 2 is not the end", 2, 3, 0, false, 0x00600000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, 0, w.frame, w.timer, {TB_C1, TB_C2}, kind.shift);
        f.put8(TB_A + act::ANIM_END, w.end);
        // The target depth is taken from the actor's motion word. 0x00600000 is 96.0, and the
        // depth is replaced by it, not increased.
        f.put32(TB_A + act::MOTION_WORD, 0x00600000);
        f.run(kind.at(0x060A03B6));
        EXPECT_EQ(tb_names(f.calls), w.stand ? tb_names(std::vector<uint32_t>{AA00}) : "");
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::DEPTH)), gt_hex(w.depth));
    }
}

// 060A0400 waits without a call or a write until the animation ends, then makes two calls and sets
// the next action.
inline void recovery(const stage_held_at &kind) {
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end);
        guest_fixture f(kind.m);
        tb_rig(f, 0, 0, 0, {TB_C1, TB_C2}, kind.shift);
        f.put8(TB_A + act::ANIM_END, end);
        // Crouch 1 and action 9 differ from the values expected after the end, so the writes of 0
        // and 114 cannot pass unnoticed.
        f.put8(TB_A + act::CROUCH, 1);
        f.put8(TB_A + act::ACTION, 9);
        f.run(kind.at(0x060A0400));
        if (end) {
            EXPECT_EQ(tb_names(f.calls), tb_names(std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TB_A));
            EXPECT_EQ(f.get8(TB_A + act::ACTION), 114u);
            EXPECT_EQ(f.get8(TB_A + act::MOTION), 17u);
            EXPECT_EQ(f.get8(TB_A + act::CROUCH), 0u);
        } else {
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
        }
    }
}

// 060A0774 raises the gauge on each tick tried here, including the one that ends the animation,
// and limits it to the maximum afterwards.
inline void gauge_gathering(const stage_held_at &kind) {
    struct row {
        const char *name;
        // Signed, since negative values are tried too; they are stored and compared as 16-bit
        // patterns.
        int16_t gauge, max;
        uint8_t end, frame;
        uint16_t timer;
        int16_t after;
        uint32_t call;  // 0 = none
    };
    // The step is the maximum divided by 256, but at least 1 for a small one: 0x0C00 gives 12, so
    // 100 becomes 112, and 200 gives 1, so 10 becomes 11. From 0x0BF8 the sum would be 0x0C04 and
    // is cut to 0x0C00. With maximum 0 the added 1 is cut back to 0, and with -300 a gauge of -5
    // is above the limit and drops to -300.
    const row rows[] = {
        {"max 0x0C00: +12", 100, 0x0C00, 0, 1, 0, 112, 0},
        {"max below 256: +1", 10, 200, 0, 1, 0, 11, 0},
        {"max 0: +1, clamped to 0", 0, 0, 0, 1, 0, 0, 0},
        {"negative max -300: -1, clamped", -5, -300, 0, 1, 0, -300, 0},
        {"reaches the max", 0x0BF8, 0x0C00, 0, 1, 0, 0x0C00, 0},
        {"above the max: clamped", 0x0D00, 0x0C00, 0, 1, 0, 0x0C00, 0},
        {"end: standing, checks on", 100, 0x0C00, 1, 0, 0, 112, AA00},
        {"first tick: the effect", 100, 0x0C00, 0, 0, 0, 112, kind.at(st043::F_060A47B8)},
        {"frame 0, timer 1", 100, 0x0C00, 0, 0, 1, 112, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, 1, w.frame, w.timer, {TB_C1, TB_C2}, kind.shift);
        f.fill(SR, SR + 60, 0x5A);
        f.put16(TB_A + act::GAUGE, (uint16_t)w.gauge);
        f.put16(TB_A + act::GAUGE_MAX, (uint16_t)w.max);
        f.put8(TB_A + act::ANIM_END, w.end);
        f.put16(TB_A + act::COLOUR, 0x0123);
        f.put16(TB_A + act::DEPTH_BIAS, 40);
        f.run(kind.at(0x060A0774));
        EXPECT_EQ(f.get16(TB_A + act::GAUGE), (uint16_t)w.after);
        EXPECT_EQ(tb_names(f.calls), w.call ? tb_names(std::vector<uint32_t>{w.call}) : "");
        // The end row also has frame 0 and timer 0, which would otherwise request the effect.
        // Standing wins, and this flag and the checks value 7 are set on that path alone.
        EXPECT_EQ(f.get8(TB_A + act::RERUN), w.end ? 1u : 0u);
        EXPECT_EQ(f.get8(TB_A + act::CHECKS), w.end ? 7u : 0u);
        // The effect is not allocated here; the routine fills the shared request record and passes
        // its address in R4.
        if (w.call == kind.at(st043::F_060A47B8)) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SR));
            EXPECT_EQ(f.get32(SR + 4), TB_X);
            EXPECT_EQ(f.get32(SR + 8), TB_H);
            EXPECT_EQ(f.get32(SR + 12), TB_D);
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u);
            EXPECT_EQ(f.get16(SR + 42), 0x0100u);
            EXPECT_EQ(f.get16(SR + 44), 0u);
            // One less than the actor's depth bias of 40. The colour below likewise follows from
            // the actor's: 0x1933 is 0x0123 plus 0x1810.
            EXPECT_EQ(f.get16(SR + 46), 39u);
            EXPECT_EQ(f.get16(SR + 50), 0x1933u);
            EXPECT_EQ(f.get8(SR + 52), 255u);
            EXPECT_EQ(f.get8(SR + 55), 1u);
            EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);  // not written
        } else {
            // Without a request the record must stay as filled, so no stale effect data is
            // prepared on other ticks.
            EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
        }
    }
}

// The end of the animation comes first: only standing, even on a spawn tick.
inline void end_before_objects(const stage_held_at &kind) {
    struct row {
        uint32_t addr;
        uint8_t frame;
    };
    // Each routine gets a tick on which it would create its object: frame 1 for 0BAE and frame 2
    // for the others, all at timer 0.
    for (const row &w :
         {row{kind.at(0x060A0432), 2}, row{kind.at(0x060A0568), 2}, row{kind.at(0x060A084A), 2},
          row{kind.at(0x060A0958), 2}, row{kind.at(0x060A0BAE), 1}}) {
        SCOPED_TRACE(gt_hex(w.addr));
        guest_fixture f(kind.m);
        tb_rig(f, 0, w.frame, 0, {TB_C1, TB_C2}, kind.shift);
        f.put8(TB_A + act::ANIM_END, 1);
        f.run(w.addr);
        EXPECT_EQ(tb_names(f.calls), tb_names(std::vector<uint32_t>{AA00}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
    }
}

// Off the spawn tick nothing is created.
inline void only_on_the_spawn_tick(const stage_held_at &kind) {
    struct row {
        uint32_t addr;
        uint8_t frame;
        uint16_t timer;
    };
    // Either condition alone is not enough, so rows miss the frame or the timer. 0958 creates
    // objects at two timers, 0 and 16, and is tried between them on frame 2 and at both of them on
    // the wrong frame.
    for (const row &w :
         {row{kind.at(0x060A0432), 2, 1}, row{kind.at(0x060A0432), 1, 0}, row{kind.at(0x060A0568), 2, 3},
          row{kind.at(0x060A0568), 3, 0}, row{kind.at(0x060A084A), 2, 1}, row{kind.at(0x060A084A), 1, 0},
          row{kind.at(0x060A0958), 2, 8}, row{kind.at(0x060A0958), 1, 16}, row{kind.at(0x060A0958), 1, 0},
          row{kind.at(0x060A0BAE), 1, 1}, row{kind.at(0x060A0BAE), 2, 0}}) {
        SCOPED_TRACE(gt_hex(w.addr) + " frame " + std::to_string(w.frame) + " timer " +
                     std::to_string(w.timer));
        guest_fixture f(kind.m);
        tb_rig(f, 0, w.frame, w.timer, {TB_C1, TB_C2}, kind.shift);
        f.run(w.addr);
        EXPECT_TRUE(f.calls.empty());
        // Besides making no calls, the routine must leave memory as it was, so a half-prepared
        // record would be caught.
        f.expect_ram_only({});
    }
}

// The effect children of 060A0432 (one) and 060A0568 (a mirrored pair).
inline void effect_children(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t facing;
        // Addresses returned by successive allocations, with 0 for a failure. The last row shows
        // that a failed first child does not stop the second.
        std::vector<uint32_t> children;
        uint32_t x1, vx1;  // TB_C1
        uint32_t x2, vx2;  // TB_C2 (0 = untouched)
    };
    // The children stand 32.0 to either side of the actor. Facing swaps the sides, but the speeds
    // do not change with it: the first child of the pair gets 4.0 and the second -4.0 in both
    // rows.
    const row rows[] = {
        {"one, facing 1: behind X", kind.at(0x060A0432), 1, {TB_C1}, TB_X - 0x200000, 0, 0, 0},
        {"one, facing 0", kind.at(0x060A0432), 0, {TB_C1}, TB_X + 0x200000, 0, 0, 0},
        {"pair, facing 0",
         kind.at(0x060A0568),
         0,
         {TB_C1, TB_C2},
         TB_X + 0x200000,
         0x40000,
         TB_X - 0x200000,
         0xFFFC0000},
        {"pair, facing 1",
         kind.at(0x060A0568),
         1,
         {TB_C1, TB_C2},
         TB_X - 0x200000,
         0x40000,
         TB_X + 0x200000,
         0xFFFC0000},
        {"pair, first failed", kind.at(0x060A0568), 0, {0, TB_C2}, 0, 0, TB_X - 0x200000, 0xFFFC0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, 2, 0, w.children, kind.shift);
        f.run(w.addr);
        std::vector<uint32_t> want;
        for (uint32_t p : w.children) {
            std::vector<uint32_t> one = tb_child_calls();
            // A failed allocation leaves just the first two calls, the ones that ask for the
            // object; the calls that set up its blocks are skipped.
            if (!p) one.resize(2);
            want.insert(want.end(), one.begin(), one.end());
        }
        EXPECT_EQ(tb_names(f.calls), tb_names(want));
        // Both routines allocate with the same four arguments, whichever child of the pair it is.
        for (const call_rec &c : tb_calls_to(f, k0::F_06009478)) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(0x0607C074u));
        }
        EXPECT_EQ(tb_calls_to(f, k0::F_060094F4)[0].r[4], 320u);
        for (int i = 0; i < 2; ++i) {
            const uint32_t p = i ? TB_C2 : TB_C1, x = i ? w.x2 : w.x1, vx = i ? w.vx2 : w.vx1;
            SCOPED_TRACE(i);
            // An expected X of 0 stands for a child that was not created or whose allocation
            // failed, and its record must still hold the fill pattern.
            if (!x) {
                EXPECT_EQ(f.get32(p + act::X), 0x5A5A5A5Au);
                continue;
            }
            EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(x));
            // 48.0 above the actor, as smaller heights are higher up.
            EXPECT_EQ(gt_hex(f.get32(p + act::HEIGHT)), gt_hex(TB_H - 0x300000));
            EXPECT_EQ(f.get32(p + act::DEPTH), TB_D);
            EXPECT_EQ(gt_hex(f.get32(p + act::VX)), gt_hex(vx));
            // Cleared explicitly, since the record arrives with old contents.
            for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
                EXPECT_EQ(f.get32(p + off), 0u);
            EXPECT_EQ(f.get32(p + act::MOTION_WORD), 0x20u);
            EXPECT_EQ(f.get16(p + 182), 32u);
            EXPECT_EQ(f.get8(p + act::KIND), 0u);
            EXPECT_EQ(f.get8(p + act::MOTION), 28u);
            EXPECT_EQ(f.get8(p + act::BOX_PAT), 4u);
            EXPECT_EQ(f.get16(p + act::COLOUR), 0x1850u);
            EXPECT_EQ(f.get8(p + act::FACING), w.facing);
            EXPECT_EQ(f.get16(p + act::SCALE), 0x0100u);
            EXPECT_EQ(f.get32(p + 8), 0x5A5A5A5Au);  // no owner
        }
    }
}

// The owned ground children: 060A084A's strike, 060A0958's strike (timer 0) and spray (timer 16).
inline void owned_ground_children(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t addr;
        uint16_t timer;
        uint8_t facing;
        std::vector<uint32_t> children;
        // 0 marks a failed allocation and ends the row's checks early.
        uint32_t handler;
        uint16_t life;
        uint32_t vx;  // 0x5A5A5A5A = not written
        bool sound;
    };
    // The fill pattern left in a field that the routine does not write.
    const uint32_t U = 0x5A5A5A5Au;
    const row rows[] = {
        {"084A strike, facing 0", kind.at(0x060A084A), 0, 0, {TB_C1}, 0x0607D306, 32, U, true},
        {"084A strike, facing 1", kind.at(0x060A084A), 0, 1, {TB_C1}, 0x0607D306, 32, U, true},
        {"084A no room: no sound", kind.at(0x060A084A), 0, 0, {0}, 0, 0, U, false},
        {"0958 strike at timer 0", kind.at(0x060A0958), 0, 1, {TB_C1}, 0x0607D306, 16, U, true},
        {"0958 spray at timer 16", kind.at(0x060A0958), 16, 0, {TB_C1}, 0x0607DBEE, 48, 0x00080000, true},
        {"0958 no room at timer 16", kind.at(0x060A0958), 16, 0, {0}, 0, 0, U, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, 2, w.timer, w.children, kind.shift);
        // A height other than 0, so that a child which took the actor's height could not pass for
        // one on the ground.
        f.put32(TB_A + act::HEIGHT, 0x00123456);
        f.run(w.addr);
        const auto allocs = tb_calls_to(f, k0::F_06009478);
        // One attempt is made even when there is no room, and it is not repeated.
        ASSERT_EQ(allocs.size(), 1u);
        const auto sounds = tb_calls_to(f, SOUND);
        ASSERT_EQ(sounds.size(), w.sound ? 1u : 0u);
        // Leaves before the sound and copy lists are indexed, as both are empty for a failed
        // child.
        if (!w.handler) {
            EXPECT_EQ(tb_calls_to(f, COPY).size(), 0u);
            continue;
        }
        EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(w.handler));
        EXPECT_EQ(sounds[0].r[4], 32u);
        // The sound comes last, after the child has been filled and copied to.
        EXPECT_EQ(f.calls.back().addr, SOUND);
        const auto copies = tb_calls_to(f, COPY);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(gt_hex(copies[0].r[4]), gt_hex(TB_A));
        EXPECT_EQ(gt_hex(copies[0].r[5]), gt_hex(TB_C1));
        const uint32_t p = TB_C1;
        EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(w.facing ? TB_X - 0x300000 : TB_X + 0x300000));
        EXPECT_EQ(f.get32(p + act::HEIGHT), 0u);  // the ground, not the actor's height
        EXPECT_EQ(f.get32(p + act::DEPTH), TB_D);
        EXPECT_EQ(gt_hex(f.get32(p + act::VX)), gt_hex(w.vx));
        // The spray sets an X speed of 8.0 and clears the other motion fields, while the strikes
        // write none of them. One value per row therefore covers the whole group.
        const uint32_t rest = w.vx == U ? U : 0u;
        for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(gt_hex(f.get32(p + off)), gt_hex(rest));
        EXPECT_EQ(f.get16(p + act::COLOUR), 0x1860u);
        EXPECT_EQ(f.get8(p + act::FACING), w.facing);
        EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(p + act::SCALE), 0x0100u);
        // The lifetime is kept in the child's mode timer.
        EXPECT_EQ(f.get16(p + act::MODE_TIMER), w.life);
        EXPECT_EQ(f.get16(p + 176), 0u);
        EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
        EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(TB_A));
        EXPECT_EQ(f.get8(p + act::KIND), 0x5Au);  // not written
    }
}

// 060A0BAE's debris child and its flash.
inline void debris_and_flash(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x, vx;
    };
    // Facing is used in two ways. The offset is -(2 * facing - 1) * 36.0, so facing 0 gives +36.0,
    // facing 1 gives -36.0 and facing 2 gives -108.0. The speed merely asks whether facing is 0,
    // so facing 2 gets the same -4.0 as facing 1.
    const row rows[] = {
        {"facing 0", 0, TB_X + 0x240000, 0x00040000},
        {"facing 1", 1, TB_X - 0x240000, 0xFFFC0000},
        {"facing 2: the speed of facing 1", 2, TB_X - 3 * 0x240000, 0xFFFC0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, 1, 0, {TB_C1}, kind.shift);
        f.fill(SR, SR + 60, 0x5A);
        f.run(kind.at(0x060A0BAE));
        std::vector<uint32_t> want = tb_child_calls();
        // The order matters here: the flash is requested after the sound, and its call is the last
        // one.
        for (uint32_t a : {COPY, SOUND, game::F_06077FFC}) want.push_back(a);
        EXPECT_EQ(tb_names(f.calls), tb_names(want));
        EXPECT_EQ(gt_hex(tb_calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(0x0607B5EAu));
        EXPECT_EQ(tb_calls_to(f, SOUND)[0].r[4], 29u);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(SR));
        const uint32_t p = TB_C1;
        EXPECT_EQ(f.get8(p + act::KIND), 1u);
        EXPECT_EQ(f.get8(p + act::ACTION), 7u);
        EXPECT_EQ(f.get8(p + act::MOTION), 5u);
        EXPECT_EQ(f.get16(p + act::COLOUR), 64u);
        EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(p + act::HEIGHT)), gt_hex(TB_H - 0x320000));
        EXPECT_EQ(f.get32(p + act::DEPTH), TB_D);
        EXPECT_EQ(gt_hex(f.get32(p + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get32(p + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(p + act::VDEPTH), 0u);
        // All three hold 0.5, in contrast to the other children in these cases, whose motion
        // fields are cleared or given whole numbers.
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD}) EXPECT_EQ(f.get32(p + off), 0x8000u);
        EXPECT_EQ(f.get8(p + act::FACING), w.facing);
        EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(p + act::SCALE), 0x0100u);
        EXPECT_EQ(f.get16(p + 182), 64u);
        EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
        EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(TB_A));
        // The flash appears at the child's position, 36.0 to the side and 50.0 above the actor,
        // not at the actor itself.
        EXPECT_EQ(gt_hex(f.get32(SR + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(SR + 8)), gt_hex(TB_H - 0x320000));
        EXPECT_EQ(f.get32(SR + 12), TB_D);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u);
        EXPECT_EQ(f.get16(SR + 42), 0x0100u);
        EXPECT_EQ(f.get16(SR + 46), 41u);
        EXPECT_EQ(f.get16(SR + 50), 0x1840u);
        EXPECT_EQ(f.get8(SR + 52), 16u);
        EXPECT_EQ(f.get8(SR + 54), 0u);
        // The request carries the raw facing, so 2 is passed on unchanged.
        EXPECT_EQ(f.get8(SR + 55), w.facing);
        EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);
    }
    // A failed allocation ends the routine at once: neither the sound nor the flash follows,
    // although the flash does not use the allocated record itself.
    guest_fixture f(kind.m);
    tb_rig(f, 0, 1, 0, {0}, kind.shift);
    f.run(kind.at(0x060A0BAE));
    EXPECT_EQ(tb_names(f.calls), tb_names(std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
}

}  // namespace stage_type_b_modes_cases
