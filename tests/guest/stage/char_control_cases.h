// The first character kind's computer control (guest/common/stage_held_st013_char_control.cpp), which
// ST013.BIN has at its own addresses and ST252.BIN 0x338 lower: the control task and its pad input, one
// set of cases at each holder's shift. Each module's test names its shift and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Runs the control task and the pad input routine one entry at a time on a guest fixture, then
// compares the recorded calls and the fields left in guest memory. Both test functions loop over
// rows and build a new rig for each, so no state passes between rows. Task stubs the pad input and
// looks only at when it is reached, while PadInput runs the real routine with the record the task
// would hand it. The shift is added to the addresses of the tested routines only; the routines
// they call keep fixed addresses for every holder.
struct stage_char_control {
    const sh2_module *m;
    int32_t shift;  // the holder's address of each routine less ST013.BIN's
};

namespace stage_char_control_cases {

// The three records lie 0x1000 bytes apart, so the 440-byte fills of A and O and the 36-byte fill
// of C cannot overlap.
constexpr uint32_t A = 0x060C1000u;  // the actor
constexpr uint32_t O = 0x060C2000u;  // an opponent
constexpr uint32_t C = 0x060C3000u;  // the control record

struct rig {
    guest_fixture f;
    uint32_t TASK, PADS;
    // A lower holder has a negative shift, which the cast turns into a wrapping unsigned addition:
    // with -0x338 the task is at 0x0609BC68 - 0x338 = 0x0609B930 and the pad input at 0x0609BA3C.
    explicit rig(const stage_char_control &K)
        : f(K.m), TASK(0x0609BC68u + (uint32_t)K.shift), PADS(0x0609BD74u + (uint32_t)K.shift) {
        // The nonzero pattern makes an untouched field visible. PadInput relies on it: a pad word
        // that still reads 0xEEEE was not written.
        f.fill(A, A + 440, 0xEE);
        f.put8(k0::STORY_EVENT, 0);
    }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // R4 carries the record the routine works on. The control routines are run with C, so the
    // default A serves entries that take the actor itself.
    void run(uint32_t entry, uint32_t r4 = A) {
        f.c.r[4] = r4;
        f.run(entry);
    }
    // The addresses come in call order, so comparing this list checks the order and the absence of
    // extra calls as well as the presence of each one.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The kernel's absolute value as the kernel computes it.
inline void runtime(guest_fixture &f) {
    // Negating by unsigned subtraction avoids signed overflow on the host: 0x80000000 comes back
    // as 0x80000000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// Sets up a control record that points at the actor through C + 8 and holds its state at C + 2 and
// its countdown at C + 24. The target at C + 12 starts at zero, so a row that does not look for a
// new target runs without one. The pad input is stubbed here, which keeps its random draws and pad
// writes out of the task's results.
struct control_rig : rig {
    control_rig(const stage_char_control &K, uint16_t state, uint16_t actor_state, int16_t countdown,
                uint8_t event)
        : rig(K) {
        f.fill(C, C + 36, 0x99);
        f.put16(C + 2, state);
        f.put32(C + 8, A);
        f.put32(C + 12, 0);
        f.put16(C + 24, (uint16_t)countdown);
        f.put16(A + 0, 4);
        f.put16(A + 2, actor_state);
        f.put8(k0::STORY_EVENT, event);
        stub_all({game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, PADS});
    }
};

// The task by its state, the actor's and the event byte.
inline void Task(const stage_char_control &K) {
    struct {
        const char *name;
        uint16_t state, actor_state;
        int16_t countdown;
        uint8_t event;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t countdown_after;
        bool pads_cleared;
    } rows[] = {
        {"event: nothing at all", 16, 1, 0, 1, O, O, {}, 16, 0, false},
        {"actor leaving: ends in the frame, pads kept", 16, 2, 0, 0, O, O, {k0::F_060093FA}, 49, 0, false},
        {"actor's records freed: ends", 16, 1, 0, 0, O, O, {k0::F_060093FA}, 49, 0, false},
        {"state 48 in an event: waits", 48, 1, 0, 1, O, O, {}, 48, 0, false},
        {"start, actor not set up", 0, 0, 5, 0, O, O, {}, 0, 5, true},
        {"start", 0, 1, 5, 0, O, O, {game::F_0606C5F0}, 16, 0, true},
        {"running, countdown out: draws",
         16,
         1,
         0,
         0,
         O,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, 0x0609BD74u,
          game::F_0606CBF8},
         16,
         0x0034,
         true},
        {"running, counting down, no target, no opponent",
         16,
         1,
         5,
         0,
         0,
         0,
         {game::F_0606EA28},
         16,
         4,
         true},
        {"state 7: nothing", 7, 1, 5, 0, O, O, {}, 7, 5, true},
    };
    // The rows also fix the order of the checks. An event stops the frame before the pads are
    // cleared, even in state 48. Ending comes next and also leaves the pads alone. Past those two,
    // the pads are cleared whatever the state, as state 7 shows, which does nothing else.
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig k(K, r.state, r.actor_state, r.countdown, r.event);
        const uint32_t PADS = k.PADS;
        k.f.stub_ret(game::F_0606ECF2, r.target);
        k.f.stub_ret(game::F_0606EA28, r.nearest);
        // The countdown is reloaded from the low bits of this draw: 0x1234 leaves 0x0034 in C +
        // 24.
        k.f.random_script({0x1234});
        // Nonzero values, so that a cleared pad word can be told from one that was left alone.
        k.f.put16(A + 418, 0x1111);
        k.f.put16(A + 420, 0x2222);
        k.f.put16(A + 422, 0x3333);
        // The row's name selects this setup: the word at A + 0, which the rig sets to 4, becomes
        // zero. Renaming the row without "freed" in it would drop the case, and the task would
        // then run on instead of ending.
        if (std::string(r.name).find("freed") != std::string::npos) k.f.put16(A + 0, 0);
        k.run(k.TASK, C);
        std::vector<uint32_t> want = r.calls;
        // The table writes the pad input's address as it is at shift 0; here it becomes the
        // holder's own, because the fixture records the address really called.
        for (uint32_t &a : want)
            if (a == 0x0609BD74u) a = PADS;
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) {
            // Routines that work on the control record must get C in R4, and the others get the
            // actor. F_06012336 is left out because its R4 is not part of what is tested.
            if (c.addr == game::F_0606C70E || c.addr == PADS || c.addr == game::F_0606CBF8 ||
                c.addr == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(C));
            } else if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        EXPECT_EQ(k.f.get16(C + 2), r.state_after);
        EXPECT_EQ((int16_t)k.f.get16(C + 24), r.countdown_after);
        EXPECT_EQ(k.f.get16(A + 418), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(k.f.get16(A + 422), r.pads_cleared ? 0u : 0x3333u);
        // Holds for the start row alone: leaving state 0 must also set the actor's action byte and
        // clear the two words at A + 136 and A + 140, all of which held the 0xEE fill.
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(k.f.get8(A + 86), 16u);
            EXPECT_EQ(k.f.get8(A + 263), 2u);
            EXPECT_EQ(k.f.get32(A + 136), 0u);
            EXPECT_EQ(k.f.get32(A + 140), 0u);
        }
        // Selects the single row whose countdown had run out in state 16 with no event. There the
        // target and the nearest opponent returned by the stubs must be stored in the control
        // record, where the pad input later finds the opponent at C + 16.
        if (r.countdown == 0 && r.state_after == 16 && !r.event) {
            EXPECT_EQ(gt_hex(k.f.get32(C + 12)), gt_hex(r.target));
            EXPECT_EQ(gt_hex(k.f.get32(C + 16)), gt_hex(r.nearest));
        }
    }
}

// The pad input: A on its floor at X 0x1000000; O placed by the row.
inline void PadInput(const stage_char_control &K) {
    // Each row gives the opponent's place relative to A, the scripted draws and the writes
    // expected. Bit 0x40 of the held word points toward -X and 0x80 toward +X, so a jump toward -X
    // is 0x40 + 0x10 = 0x50. A slot's flag lies at 290 + 4 x slot: slot 15 is at 350 and slot 8 at
    // 322. A first draw of 0x40 takes the 1 in 64 case because its low six bits are zero; with 1
    // the routine draws again and branches on odd or even.
    struct {
        const char *name;
        uint32_t roll;
        int32_t ox;          // O.X - A.X
        int32_t oh, odepth;  // O's height above its floor (negative: in the air), depth - A's
        uint8_t action, facing;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;  // 0xEEEE: kept
        uint32_t flag;                    // offset of the flag set, 0: none
        bool turns;
        int draws;
    } rows[] = {
        {"failed roll", 0, 0x100000, 0, 0, 16, 0, {}, 0xEEEE, 0xEEEE, 0xEEEE, 0, false, 0},
        {"other depth line", 1, 0x100000, 0, 0x100001, 16, 0, {}, 0xEEEE, 0xEEEE, 0xEEEE, 0, false, 0},
        {"action 0xDD near: 0x1000, no draw",
         1,
         0x700000,
         0,
         0,
         0xDD,
         0,
         {},
         0xEEEE,
         0x1000,
         0xEEEE,
         0,
         false,
         0},
        {"action 0xDD at 0x800000: nothing",
         1,
         0x800000,
         0,
         0,
         0xDD,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false,
         0},
        {"mid range jump toward -X", 1, -0x900000, 0, 0, 16, 0, {0x10}, 0x0050, 0xEEEE, 0xEEEE, 0, false, 1},
        {"mid range jump toward +X", 1, 0x900000, 0, 0, 16, 0, {0x20}, 0x0090, 0xEEEE, 0xEEEE, 0, false, 1},
        {"1 in 64: slot 15 facing 1",
         1,
         0x100000,
         0,
         0,
         16,
         1,
         {0x40},
         0xEEEE,
         0xEEEE,
         0x1000,
         350,
         false,
         1},
        {"odd, close: toward + 4, turn",
         1,
         0x100000,
         0,
         0,
         16,
         0,
         {1, 1},
         0x0080,
         0x0004,
         0xEEEE,
         0,
         true,
         2},
        {"odd, equal X: toward is 0x40", 1, 0, 0, 0, 16, 0, {1, 1}, 0x0040, 0x0004, 0xEEEE, 0, true, 2},
        {"odd at 0x800000: slot 14 by the row draw",
         1,
         0x800000,
         0,
         0,
         16,
         0,
         {1, 1, 0},
         0xEEEE,
         0xEEEE,
         1,
         346,
         false,
         3},
        {"odd at 0x800000, both row draws fail",
         1,
         0x800000,
         0,
         0,
         16,
         0,
         {1, 1, 1, 1},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false,
         4},
        {"even, 0x600000: slot 10 with 1",
         1,
         0x600000,
         0,
         0,
         16,
         0,
         {1, 2},
         0xEEEE,
         0xEEEE,
         1,
         330,
         false,
         2},
        {"even, 0x400000: 0x20 + 4", 1, 0x400000, 0, 0, 16, 0, {1, 2}, 0x0020, 0x0004, 0xEEEE, 0, true, 2},
        {"opponent in the air, near: slot 8 with 1",
         1,
         0x500000,
         -0x500000,
         0,
         16,
         0,
         {},
         0xEEEE,
         0xEEEE,
         1,
         322,
         false,
         0},
        {"opponent in the air, farther: slot 8 with 4",
         1,
         0x700000,
         -0x700000,
         0,
         16,
         0,
         {},
         0xEEEE,
         0xEEEE,
         4,
         322,
         false,
         0},
        {"opponent high above: nothing",
         1,
         0x700000,
         -0x900000,
         0,
         16,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false,
         0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K);
        runtime(k.f);
        k.f.stub_ret(game::F_0606EF58, r.roll);
        k.f.stub(game::F_0606EEFE);
        k.f.fill(C, C + 36, 0x99);
        k.f.put32(C + 8, A);
        // The opponent is reachable only through C + 16; the target at C + 12 keeps the 0x99 fill,
        // so a routine that used it would not find O.
        k.f.put32(C + 16, O);
        k.f.fill(O, O + 440, 0xEE);
        // A + 120 is the floor and A + 128 the height; equal values put the actor on the ground.
        // The opponent gets the same floor, with its height moved by oh.
        k.f.put32(A + 120, 0x500000);
        k.f.put32(A + 128, 0x500000);
        k.f.put32(A + 124, 0x1000000);
        k.f.put32(A + 132, 0x200000);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 187, r.facing);
        k.f.put32(O + 120, 0x500000);
        k.f.put32(O + 128, 0x500000 + r.oh);
        k.f.put32(O + 124, 0x1000000 + r.ox);
        k.f.put32(O + 132, 0x200000 + r.odepth);
        // The script is passed as a braced list, so each length needs its own case. A row with
        // more than four draws would reach the default and run with no script; rows with none
        // expect zero draws.
        switch (r.randoms.size()) {
        case 1: k.f.random_script({r.randoms[0]}); break;
        case 2: k.f.random_script({r.randoms[0], r.randoms[1]}); break;
        case 3: k.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
        case 4: k.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
        default: break;
        }
        k.run(k.PADS, C);
        // The count shows where the routine stopped deciding: a failed roll or an airborne
        // opponent must not use up a random number, as that would shift later draws.
        EXPECT_EQ(k.f.draws(), r.draws);
        EXPECT_EQ(k.f.get16(A + 418), r.held);
        EXPECT_EQ(k.f.get16(A + 420), r.pressed);
        EXPECT_EQ(k.f.get16(A + 422), r.changed);
        // All four flag bytes are checked in each row, so setting a second slot fails too. With
        // flag 330, that byte must be 1 and the other three must still be 0xEE; with flag 0, all
        // four must be.
        for (uint32_t off : {322u, 330u, 346u, 350u})
            EXPECT_EQ(k.f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        bool turned = false;
        for (auto &c : k.f.calls)
            if (c.addr == game::F_0606EEFE) {
                turned = true;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            }
        EXPECT_EQ(turned, r.turns);
    }
}

}  // namespace stage_char_control_cases
