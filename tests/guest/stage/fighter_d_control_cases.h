/*
 * Runs the computer control's decision and its control task on planted records and checks what
 * they write and call. For the decision, place() sets two actors at chosen distances and scripts
 * the random draws, and expect_written() then compares the pad words, the completed bytes, the
 * turn and the number of draws, and refuses any other write. One case enters the decision in the
 * middle with a hand-built stack frame. The task is run with the decision stubbed, so its states,
 * timer and choice of target are tested apart from the table of distances.
 */
#pragma once
// Fighter kind D's computer control (guest/common/stage_held_st021_fighter_d_control.cpp): the control
// task's states and the decision's table of distances, run at the module's addresses of the model's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/fighter_d_rig.h"

namespace fighter_d_control {

constexpr uint32_t A = FD_ACTOR, O = 0x060C2000u, C = 0x060C3000u;
constexpr uint32_t TASK = 0x060A3D82u, DECIDE = 0x060A3E82u, SLOT_8 = 0x060A3FD4u;
// Two 0xEE filler bytes read as one halfword: a pad word expected to be K must still hold what it
// held before the run.
constexpr uint16_t K = 0xEEEE;  // not written

// Passes a row's draws to the fixture, spelled out by length because the script is given as a
// braced list. An empty list sets no script; a row with three draws would need a case of its own
// here.
inline void script(guest_fixture &f, const std::vector<uint32_t> &v) {
    switch (v.size()) {
    case 1: f.random_script({v[0]}); break;
    case 2: f.random_script({v[0], v[1]}); break;
    default: break;
    }
}

// One decision row. Distances are 16.16 fixed point, so 0x300000 is 48.0. ox and odepth are O's
// offsets from A, while oh and ah are offsets from each one's floor, where a negative value is up
// in the air.
struct choice_case {
    uint32_t roll;
    int32_t ox, oh, odepth, ah;
    std::vector<uint32_t> randoms;
    uint16_t held, pressed, changed;
    uint32_t flag;  // the completed byte set (322 or 326), 0: none
    bool turns;
};

// A on its floor 0x500000 at X 0x1000000 (or above it by ah), O placed relative to it.
inline void place(fd_rig &g, const choice_case &r) {
    // Answers with the absolute value of R4, so the distances come out the same on either side.
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The decision's opening roll: 0 must end it with nothing written, 1 lets it go on.
    g.f.stub_ret(game::F_0606EF58, r.roll);
    g.f.stub(game::F_0606EEFE);
    // Filler in the control record and in O makes a read of a field not set below give a senseless
    // value instead of a harmless zero.
    g.f.fill(C, C + 36, 0x99);
    g.f.put32(C + 8, A);
    g.f.put32(C + 16, O);
    g.f.fill(O, O + 440, 0xEE);
    g.f.put32(A + 120, 0x500000);
    g.f.put32(A + 128, 0x500000 + r.ah);
    g.f.put32(A + 124, 0x1000000);
    g.f.put32(A + 132, 0x200000);
    g.f.put32(O + 120, 0x500000);
    g.f.put32(O + 128, 0x500000 + r.oh);
    g.f.put32(O + 124, 0x1000000 + r.ox);
    g.f.put32(O + 132, 0x200000 + r.odepth);
    script(g.f, r.randoms);
}

inline void expect_written(fd_rig &g, const choice_case &r) {
    // Counting the draws proves which path was taken, as at 128.0, where the jump must not even be
    // drawn for.
    EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(A + 422)), gt_hex(r.changed));
    // The three pad words at 418, 420 and 422 were compared above, so they are exempt from the
    // check that nothing else changed.
    std::vector<ram_range> written{{A + 418, A + 424}};
    for (uint32_t off : {322u, 326u}) {
        // The completed bytes of slots 8 and 9. The one the row names must be 1 and the other must
        // keep its filler.
        EXPECT_EQ(g.f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        written.push_back({A + off, A + off + 1});
    }
    bool turned = false;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    // A row that expects no turn fails on a stray call here, and one that expects it fails when
    // the call is missing.
    EXPECT_EQ(turned, r.turns);
    g.f.expect_ram_only(written);
}

inline void ControlDecision(const stage_held_at &k) {
    // The draws are named for the bits that matter. An odd or even value picks the half of the
    // table; 0x10 has its low four bits clear and means a jump. At 144.0 the jump is drawn for
    // first, so NO_JUMP_ODD fails that with 1 and then picks the odd half with its second 1.
    const std::vector<uint32_t> NONE{}, ODD{1}, EVEN{2}, JUMP{0x10}, NO_JUMP_ODD{1, 1};
    const choice_case rows[] = {
        // roll, ox, oh, odepth, ah, randoms, held, pressed, changed, flag, turns
        {0, 0x300000, 0, 0, 0, NONE, K, K, K, 0, false},         // the roll fails
        {1, 0x300000, 0, 0x100000, 0, ODD, 0, 1, K, 0, true},    // dz 16.0 still decides
        {1, 0x300000, 0, 0x100001, 0, NONE, K, K, K, 0, false},  // just past it
        {1, 0x500000, 0, 0, 0, ODD, 4, K, K, 0, true},           // held 4 only
        {1, 0x700000, 0, 0, 0, ODD, 0x84, K, K, 0, true},        // toward | 4
        {1, -0x700000, 0, 0, 0, ODD, 0x44, K, K, 0, true},       // the other way
        {1, 0x900000, 0, 0, 0, JUMP, 0x90, K, K, 0, false},      // 1 in 16 jumps
        {1, -0x900000, 0, 0, 0, JUMP, 0x50, K, K, 0, false},
        {1, 0x900000, 0, 0, 0, NO_JUMP_ODD, 0, K, K, 322, true},  // no jump: slot 8
        {1, 0x800000, 0, 0, 0, ODD, 0, K, K, 322, true},          // 128.0: no jump draw
        {1, 0xA00000, 0, 0, 0, ODD, 0, K, K, 322, true},          // 160.0: nor here
        {1, 0x1300000, 0, 0, 0, ODD, K, K, 2, 326, true},         // far: slot 9
        {1, 0x1200000, 0, 0, 0, ODD, K, K, K, 0, false},          // 288.0 is not past it
        {1, 0x1600000, 0, 0, 0, ODD, K, K, K, 0, false},          // nor 352.0
        {1, -0x300000, 0, 0, 0, EVEN, 0x60, 1, K, 0, true},       // even: down-toward
        {1, 0x500000, 0, 0, 0, EVEN, 0xA0, 4, K, 0, true},
        {1, 0xB00000, 0, 0, 0, EVEN, K, K, 1, 326, true},
        {1, 0xC00000, 0, 0, 0, EVEN, K, K, K, 0, false},
        {1, 0x100000, -0x500000, 0, 0, NONE, 0xA0, 1, K, 0, true},  // O in the air, close
        {1, 0x100000, -0x700000, 0, 0, NONE, 0, 4, K, 0, true},
        {1, 0x300000, -0x700000, 0, 0, NONE, 0, 4, K, 0, true},
        {1, 0x300000, -0x900000, 0, 0, NONE, 0x20, 4, K, 0, true},  // far above
        {1, 0x700000, -0x900000, 0, 0, NONE, K, K, K, 0, false},
        {1, 0x200000, 0, 0, -0x400000, NONE, 0x20, 1, K, 0, true},  // A above O
        {1, 0x500000, 0, 0, -0x400000, NONE, 0x20, 4, K, 0, true},
        {1, 0x200000, -0x500000, 0, -0x100000, NONE, 0, 1, K, 0, true},  // both up, O higher
        {1, 0x500000, -0x500000, 0, -0x100000, NONE, 0, 4, K, 0, true},
        {1, 0x700000, -0x500000, 0, -0x100000, NONE, K, K, K, 0, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        fd_rig g(k);
        place(g, rows[i]);
        g.f.c.r[4] = C;
        g.f.run(k.at(DECIDE));
        expect_written(g, rows[i]);
    }
}

// The decision's slot-8 case entered inside its frame (its saves and the two locals pushed): slot 8
// completed from R10, nothing held, the turn, then the locals and the saves popped and the return.
inline void ControlSlot8Case(const stage_held_at &k) {
    fd_rig g(k);
    const choice_case r{1, 0x900000, 0, 0, 0, {}, 0, K, K, 322, true};
    place(g, r);
    // Taken before the pushes, so that the routine's own pops must bring R15 back to it.
    const uint32_t sp = g.f.c.r[15];
    // R14 goes in first and R8 last, as the routine's saves do. Each value carries its register
    // number, so a pop into the wrong register shows.
    for (uint32_t n = 14; n >= 8; --n) g.f.push_arg(0x5A000000u + n);
    g.f.push_arg(0x06001234u);  // PR
    // The two locals lie on top of the saved PR. The case has to drop both before it pops, or it
    // would return to one of them.
    g.f.push_arg(0x80);
    g.f.push_arg(0xA0);
    // Entering in the middle skips the code that loads these registers, so they are given the
    // values the case relies on.
    g.f.c.r[14] = A;
    g.f.c.r[13] = O;
    g.f.c.r[10] = 1;
    g.f.c.r[11] = game::F_0606EEFE;
    EXPECT_EQ(gt_hex(g.f.run_raw(k.at(SLOT_8))), gt_hex(0x06001234u));
    expect_written(g, r);
    EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
    for (uint32_t n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(0x5A000000u + n)) << n;
}

// Control task: state 0 waits for the actor, 16 steers and 49 is the ended state. In the rows the
// actor's own words at +0 and +2 decide over the event byte, and the timer decides between
// counting down and picking a target again.
inline void ControlTask(const stage_held_at &k) {
    constexpr uint32_t C5F0 = game::F_0606C5F0;
    struct {
        const char *name;
        uint16_t state, astate, arun;
        uint8_t event;
        int16_t timer;
        uint32_t target, random_opp, nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"waits for the actor", 0, 0, 4, 0, 5, 0, 0, 0, {}, 0, true},
        {"starts it", 0, 1, 4, 0, 5, 0, 0, 0, {C5F0}, 16, true},
        {"a gone actor ends it whatever the event byte",
         16,
         1,
         0,
         1,
         5,
         0,
         0,
         0,
         {k0::F_060093FA},
         49,
         false},
        {"an ending actor too", 0, 2, 4, 0, 5, 0, 0, 0, {k0::F_060093FA}, 49, false},
        {"the event byte stops a living one", 16, 1, 4, 1, 0, 0, O, O, {}, 16, false},
        {"re-pick finding none: no steering",
         16,
         1,
         4,
         0,
         0,
         O,
         0,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28, k.at(DECIDE)},
         16,
         true},
        {"counting down, steering", 16, 1, 4, 0, 3, O, 0, 0, {game::F_0606C8B4, game::F_0606EA28}, 16, true},
        {"other states do nothing", 20, 1, 4, 0, 3, O, 0, O, {}, 20, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        g.f.fill(C, C + 32, 0);
        g.f.put16(C + 2, r.state);
        g.f.put32(C + 8, A);
        g.f.put32(C + 12, r.target);
        g.f.put16(C + 24, (uint16_t)r.timer);
        g.f.put16(A + 0, r.arun);
        g.f.put16(A + 2, r.astate);
        g.f.put8(k0::STORY_EVENT, r.event);
        // Losing R4 here makes the task fail if it counts on the register surviving the call.
        g.f.stub(C5F0, [](sh2_ctx &c) { c.r[4] = 0; });
        g.f.stub_ret(game::F_0606ECF2, r.random_opp);
        g.f.stub_ret(game::F_0606EA28, r.nearest);
        g.f.stub_ret(k0::F_06012336, 0x1634);
        g.stubs({game::F_0606C8B4, k0::F_060093FA, k.at(DECIDE)});
        g.f.c.r[4] = C;
        g.f.run(k.at(TASK));
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        // Pad words are cleared in the waiting and steering rows, but keep their filler when the
        // task ends or the event byte stops it.
        for (uint32_t pad : {418u, 420u, 422u})  // held, newly pressed, changed
            EXPECT_EQ(g.f.get16(A + pad), r.cleared ? 0u : 0xEEEEu) << "+" << pad;
        // Four calls mark the re-pick row. Its random opponent comes back as 0, so the target is
        // cleared, the timer is set again from the draw 0x1634 to 0x0434, and the decision is
        // entered as a tail call with the caller's PR.
        if (r.calls.size() == 4) {
            EXPECT_EQ(g.f.get32(C + 12), 0u);
            EXPECT_EQ(g.f.get16(C + 24), 0x0434u);
            EXPECT_EQ(gt_hex(g.f.calls[3].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(g.f.calls[3].pr), gt_hex(g.f.entry.pr));
        }
        // Starting the actor leaves it in action 16 and mode 2 with the longs at +136 and +140
        // zeroed.
        if (r.state == 0 && r.astate == 1) {
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
        }
        if (r.timer == 3 && r.state == 16) {
            EXPECT_EQ(g.f.get16(C + 24), 2u);
        }
    }
}

}  // namespace fighter_d_control
