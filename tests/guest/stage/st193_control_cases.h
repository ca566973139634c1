// ST193.BIN's leaping fighter's computer-control task and its close-range decisions, which ST201.BIN
// holds 0x280 lower for its own kind and ST282.BIN 0x2E8 higher (guest/common/stage_held_st193_control.cpp):
// the task's states, the pad words cleared and written, the ending and the free; the decisions' pad words and
// completed command bytes from the distances, the floors, the action, the facing and the random rolls, the
// turn toward the opponent, and the entries inside. Each module's test names its module and shift and runs
// these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_st193_control_cases {

// Runs a control task and its close-range decision routine in a guest fixture, replaces the
// routines they call with stubs, and compares memory and recorded calls with tables of expected
// results. check_task runs one frame of the task with the decision routine stubbed as well.
// check_close runs the real decision routine from its start on scripted random draws, and
// check_inside enters it part-way, on a frame and registers that close_rig builds. The rows for
// check_inside come from its callers. Each check builds a new fixture with the records at these
// fixed addresses, so no row depends on another.
constexpr uint32_t CTL = 0x060C0000u, A = 0x060C1000u, O = 0x060C2000u, TARGET = 0x060C3000u;
// Byte offsets in the actor of the completed flags, four bytes apart: slot n is at 290 + 4n, so
// slot 14 is at 290 + 56 = 346. The rows name the expected flag by this offset.
constexpr uint32_t DONE_8 = 322, DONE_10 = 330, DONE_14 = 346, DONE_15 = 350;

// The task's states. `task` is the task's address in the module, `close` its decision routine's.
struct task_row {
    const char *name;
    uint16_t state, actor_state, run;
    uint8_t hold;
    int16_t countdown;
    // What the stubs return for the chosen target, the nearest opponent and the random number; 0
    // in the first two means that none was found.
    uint32_t target, nearest, random;
    uint16_t state_after;
    int16_t countdown_after;
    bool pads_cleared;
    std::vector<uint32_t> calls;  // 1: the decision routine
};

// The calls are listed in order, since check_task compares whole vectors. A countdown of 0 or less
// is reloaded from the random number as if by the mask 0x4FF: 0x12345 gives 0x045, 0xFC00 gives
// 0x400 and 0x5FF gives 0x4FF. An ended actor (state 2 or run 0) wins over held input, and held
// input leaves even the pads and the countdown alone. State 0x8010 shares its low byte with state
// 16, so a task comparing only that byte would fail its row.
inline const std::vector<task_row> &task_rows() {
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEP = game::F_0606C70E, NEAR = game::F_0606EA28, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA, CLOSE = 1;
    // clang-format off
    static const std::vector<task_row> rows = {
        {"0: the actor not started: waits", 0, 0, 4, 0, 5, 0, 0, 0, 0, 5, true, {}},
        {"0: started: standing, state 16", 0, 1, 4, 0, 5, 0, 0, 0, 16, 0, true, {RESET}},
        {"16: a new target, the whole frame", 16, 1, 4, 0, 0, TARGET, O, 0x12345, 16, 0x045, true,
         {PICK, RND, STEP, NEAR, CLOSE, GUARD}},
        {"16: a negative countdown is expired too", 16, 1, 4, 0, -3, TARGET, O, 0xFC00, 16, 0x400, true,
         {PICK, RND, STEP, NEAR, CLOSE, GUARD}},
        {"16: counting, no target, no opponent", 16, 1, 4, 0, 7, 0, 0, 0, 16, 6, true, {NEAR}},
        {"16: a target but no opponent", 16, 1, 4, 0, 0, TARGET, 0, 0x5FF, 16, 0x4FF, true, {PICK, RND, STEP, NEAR}},
        {"16: input held: nothing", 16, 1, 4, 1, 7, 0, 0, 0, 16, 7, false, {}},
        {"the actor ending: freed at once", 16, 2, 4, 0, 7, 0, 0, 0, 49, 7, false, {FREE}},
        {"the actor freed, input held: still freed", 16, 1, 0, 1, 7, 0, 0, 0, 49, 7, false, {FREE}},
        {"the actor ending before it started", 0, 2, 4, 0, 7, 0, 0, 0, 49, 7, false, {FREE}},
        {"49: freed again", 49, 1, 4, 0, 7, 0, 0, 0, 49, 7, true, {FREE}},
        {"another state: the pads only", 20, 1, 4, 0, 7, 0, 0, 0, 20, 7, true, {}},
        {"a negative state: the pads only", 0x8010, 1, 4, 0, 7, 0, 0, 0, 0x8010, 7, true, {}},
    };
    // clang-format on
    return rows;
}

inline void check_task(const sh2_module *mod, uint32_t task, uint32_t close, const task_row &w) {
    SCOPED_TRACE(gt_hex(task) + ": " + w.name);
    guest_fixture f(mod);
    f.fill(CTL, CTL + 36, 0);
    // Every actor halfword starts as 0x1111, so a pad word that reads 0 afterwards was cleared by
    // the task.
    f.fill(A, A + 440, 0x11);
    f.put16(CTL + ctl::STATE, w.state);
    f.put32(CTL + ctl::ACTOR, A);
    f.put16(CTL + ctl::RETARGET, (uint16_t)w.countdown);
    f.put16(A + act::STATE, w.actor_state);
    f.put16(A + act::RUN, w.run);
    f.put8(k0::STORY_EVENT, w.hold);
    f.stub_ret(game::F_0606ECF2, w.target);
    f.stub_ret(game::F_0606EA28, w.nearest);
    f.stub_ret(k0::F_06012336, w.random);
    // These give no result the task needs; only the call and its registers matter. With the
    // decision routine among them, the task is checked apart from its choices.
    for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, close, game::F_0606CBF8, k0::F_060093FA})
        f.stub(a);
    f.c.r[4] = CTL;
    f.run(task);
    std::vector<uint32_t> got;
    // The decision routine's address differs between modules, so its call is recorded as 1, the
    // value CLOSE has in the shared table.
    for (const call_rec &c : f.calls) got.push_back(c.addr == close ? 1u : c.addr);
    EXPECT_EQ(got, w.calls);
    for (const call_rec &c : f.calls) {
        // The reset, the target choice and the search for the nearest opponent take the actor in
        // R4, the others the control record. The random routine is left out of the comparison
        // below.
        const bool on_actor =
            c.addr == game::F_0606C5F0 || c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28;
        if (c.addr != k0::F_06012336) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? A : CTL));
        }
        // A normal call loads PR with its own return address. The sentinel still being there shows
        // that the task jumped, so the guard reaction or the free returns straight to the task's
        // caller and must be its last act.
        if (c.addr == game::F_0606CBF8 || c.addr == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
    EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
    EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), w.countdown_after);
    EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
    EXPECT_EQ(f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x1111u);
    // Rows that begin with the target choice must leave both results in the control record.
    if (w.calls.size() > 1 && w.calls[0] == game::F_0606ECF2) {
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(w.target));
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(w.nearest));
    }
    // The reset routine is stubbed, so these writes are the task's own. Against the 0x11 fill,
    // speeds of 0 show that both were really cleared.
    if (w.state == 0 && w.state_after == 16) {
        EXPECT_EQ(f.get8(A + act::ACTION), 16u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get32(A + act::VX), 0u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
    }
}

// A fixture in which the distances start at 0, both fighters stand on the floor and the success
// roll passes, so that a check changes only what its row names.
struct close_rig {
    guest_fixture f;
    explicit close_rig(const sh2_module *m) : f(m) {
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::OPPONENT, O);
        // Height equal to floor means standing. Heights shrink upward: in 16.16 fixed point,
        // 0x00780000 - 0x200000 is 32.0 above the floor.
        for (uint32_t a : {A, O}) {
            f.put32(a + act::FLOOR, 0x00780000u);
            f.put32(a + act::HEIGHT, 0x00780000u);
        }
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.stub_ret(game::F_0606EF58, 1);
        // Gives the absolute value of R4. The unsigned subtraction wraps instead of overflowing,
        // so 0x80000000 gives itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
    // The frame of the decisions below the stack pointer, with their registers set, as an entry inside
    // finds them (R12 = dx, R8 = dy).
    void inside(uint32_t dx, uint32_t dy) {
        // The saved return address is the eighth word pushed, right before the 0x80 that ends up
        // on top; the other seven are recognisable fillers. 0x80 is also the held direction the
        // close rows expect when O has the greater X.
        for (int k = 0; k < 8; ++k) f.push_arg(k == 7 ? SH2_SENTINEL_PR : 0xA5A50000u + k);
        f.push_arg(0x80);
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = dx, f.c.r[8] = dy;
        // 4 and 1 are values the decisions write as pressed, and R10 holds the turn routine's
        // address; an entry inside expects them to be loaded already.
        f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
    }
};

struct close_row {
    const char *name;
    uint32_t ax, ox;           // X of A and O
    uint32_t a_h, o_h, depth;  // heights (0: on the floor), O's depth
    uint8_t action, facing;
    // Returned by the random routine one after another. A row without any expects its outcome to
    // be settled with no roll.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // 0x7777: untouched
    uint32_t flag;                    // the completed byte set (0: none)
    bool turn;
    bool success = true;
};

// Distances are 16.16 fixed point: 0x900000 is 144.0. Draws follow the order of the rolls: in {1,
// 1, 1, 0x10} the first 1 misses G3, the second is odd and picks that branch, the third misses the
// branch's first roll, and 0x10 hits the second, giving slot 14 and 4. Rows with a fighter off the
// floor draw nothing, as heights and X distance settle them. Some neighbours lie on both sides of
// a limit, such as action 221 at 0x700000 and 0x800000.
inline const std::vector<close_row> &close_rows() {
    const uint32_t X = 0x01000000u, FLOOR = 0x00780000u;
    const uint16_t U = 0x7777;
    // clang-format off
    static const std::vector<close_row> rows = {
        {"the success roll fails", X, X + 0x200000, 0, 0, 0, 0, 0, {}, U, U, U, 0, false, false},
        {"too far apart in depth", X, X + 0x200000, 0, 0, 0x100002, 0, 0, {}, U, U, U, 0, false},
        {"G1: the walk in, toward increasing X", X, X + 0x900000, 0, 0, 0, 0, 0, {0x10}, 0x90, U, U, 0, false},
        {"G1: equal X is 0x50... from the other side", X + 0x900000, X, 0, 0, 0, 0, 0, {0x10}, 0x50, U, U, 0, false},
        {"G1 skipped at 0xA00000: G3 hits", X, X + 0xA00000, 0, 0, 0, 0, 0, {0x40}, U, U, 0x1000, DONE_14, false},
        {"G2: action 221 close: 0x1000", X, X + 0x700000, 0, 0, 0, 221, 0, {}, U, 0x1000, U, 0, false},
        {"G2: action 221 at 0x800000: nothing", X, X + 0x800000, 0, 0, 0, 221, 0, {}, U, U, U, 0, false},
        {"G3 facing 1: slot 15", X, X + 0x200000, 0, 0, 0, 0, 1, {0x40}, U, U, 0x1000, DONE_15, false},
        {"odd: close: dir and 4", X, X + 0x200000, 0, 0, 0, 0, 0, {1, 1}, 0x80, 4, U, 0, true},
        {"odd: 0x400000: 0 and 4", X, X + 0x480000, 0, 0, 0, 0, 0, {1, 1}, 0, 4, U, 0, true},
        {"odd: 0x580000: dir and 1", X, X + 0x580000, 0, 0, 0, 0, 0, {1, 1}, 0x80, 1, U, 0, true},
        {"odd: 0x700000: dir and 4", X + 0x700000, X, 0, 0, 0, 0, 0, {1, 1}, 0x40, 4, U, 0, true},
        {"odd: 0x900000, the first roll: slot 14 and 1", X, X + 0xA00000, 0, 0, 0, 0, 0, {1, 1, 0x10}, U, U, 1, DONE_14, false},
        {"odd: 0x900000, the second roll: slot 14 and 4", X, X + 0xA00000, 0, 0, 0, 0, 0, {1, 1, 1, 0x10}, U, U, 4, DONE_14, false},
        {"odd: 0x1800000, its one roll missed: H, F, L: nothing", X, X + 0x1800000, 0, 0, 0, 0, 0, {1, 1, 1}, U, U, U, 0, false},
        {"odd: 512.0 apart: no roll, nothing", X, X + 0x2000000, 0, 0, 0, 0, 0, {1, 1}, U, U, U, 0, false},
        {"even: close: down and 1", X, X + 0x200000, 0, 0, 0, 0, 0, {1, 2}, 0x20, 1, U, 0, true},
        {"even: 0x600000: slot 10 and 1", X, X + 0x600000, 0, 0, 0, 0, 0, {1, 2}, U, U, 1, DONE_10, false},
        {"even: 0xA00000 roll: slot 10 and 4", X, X + 0xA00000, 0, 0, 0, 0, 0, {1, 2, 0x10}, U, U, 4, DONE_10, false},
        {"even: 256.0 apart: no roll, nothing", X, X + 0x1000000, 0, 0, 0, 0, 0, {1, 2}, U, U, U, 0, false},
        {"H: O in the air close above: slot 8 and 1", X, X + 0x200000, 0, FLOOR - 0x200000, 0, 0, 0, {}, U, U, 1, DONE_8, false},
        {"H: O higher up: slot 8 and 4", X, X + 0x700000, 0, FLOOR - 0x700000, 0, 0, 0, {}, U, U, 4, DONE_8, false},
        {"H: O far above, near in X: slot 8 and 4", X, X + 0x200000, 0, FLOOR - 0x700000, 0, 0, 0, {}, U, U, 4, DONE_8, false},
        {"F: A above O: down and 1", X, X + 0x200000, FLOOR - 0x200000, 0, 0, 0, 0, {}, 0x20, 1, U, 0, true},
        {"L: both in the air, O higher: 0 and 4", X, X + 0x500000, FLOOR - 0x100000, FLOOR - 0x300000, 0, 0, 0, {}, 0, 4, U, 0, true},
        {"F: A above O, farther: down and 4", X, X + 0x500000, FLOOR - 0x300000, FLOOR - 0x100000, 0, 0, 0, {}, 0x20, 4, U, 0, true},
        {"L: A below its floor: nothing", X, X + 0x200000, FLOOR + 0x100000, FLOOR - 0x300000, 0, 0, 0, {}, U, U, U, 0, false},
        {"L: both in the air, O higher, too far: nothing", X, X + 0x700000, FLOOR - 0x100000, FLOOR - 0x300000, 0, 0, 0, {}, U, U, U, 0, false},
    };
    // clang-format on
    return rows;
}

inline void expect_pads(close_rig &r, uint16_t held, uint16_t pressed, uint16_t changed, uint32_t flag,
                        bool turn) {
    EXPECT_EQ(r.f.get16(A + act::HELD), held);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), pressed);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), changed);
    // A flag of 0 matches none of the offsets, so all four bytes must then be 0; any other flag
    // must be the only one set.
    for (uint32_t d : {DONE_8, DONE_10, DONE_14, DONE_15})
        EXPECT_EQ(r.f.get8(A + d), d == flag ? 1u : 0u) << d;
    size_t turns = 0;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_0606EEFE) {
            ++turns;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turns, turn ? 1u : 0u);
}

inline void check_close(const stage_held_at &k, const close_row &w) {
    SCOPED_TRACE(w.name);
    close_rig r(k.m);
    r.f.put32(A + act::X, w.ax);
    r.f.put32(O + act::X, w.ox);
    // 0 keeps the floor height set by the rig, so a row cannot ask for a height of 0 itself.
    if (w.a_h) r.f.put32(A + act::HEIGHT, w.a_h);
    if (w.o_h) r.f.put32(O + act::HEIGHT, w.o_h);
    r.f.put32(O + act::DEPTH, w.depth);
    r.f.put8(A + act::ACTION, w.action);
    r.f.put8(A + act::FACING, w.facing);
    // Success and failure differ only in the low byte. The failing 0x100 is nonzero as a whole
    // word, so code that tested all of R0 would take it for a success.
    r.f.stub_ret(game::F_0606EF58, w.success ? 0x101u : 0x100u);
    std::vector<uint32_t> draws = w.draws;
    size_t next = 0;
    // draws and next are captured by reference, so the counter compared after the run is the one
    // the stub advances.
    r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0xFFFFFFFFu; });
    r.f.c.r[4] = CTL;
    r.f.run(k.at(st193::F_0609B480));
    EXPECT_EQ(next, draws.size()) << "every draw made, none more";
    expect_pads(r, w.held, w.pressed, w.changed, w.flag, w.turn);
}

// An entry inside the decisions, entered with their frame and registers (R12 = dx, R8 = dy) and the
// registers the entry names.
struct inside_row {
    const char *name;
    uint32_t entry;  // the model's address
    uint32_t dx, dy;
    uint32_t r0, r1, r3, r4;  // as the entry takes them
    uint32_t a_h, o_h;        // heights (0: on the floor)
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    uint32_t flag;
    bool turn;
    bool t = false;  // T as the entry takes it
};

// X is not set here, so both records keep the same X and the distances a row means must reach the
// entry through R12 and R8.
inline void check_inside(const stage_held_at &k, const inside_row &w) {
    SCOPED_TRACE(w.name);
    close_rig r(k.m);
    if (w.a_h) r.f.put32(A + act::HEIGHT, w.a_h);
    if (w.o_h) r.f.put32(O + act::HEIGHT, w.o_h);
    std::vector<uint32_t> draws = w.draws;
    size_t next = 0;
    r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0xFFFFFFFFu; });
    r.inside(w.dx, w.dy);
    r.f.c.r[0] = w.r0, r.f.c.r[1] = w.r1, r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4;
    r.f.c.t = w.t;
    // The entry lies inside the routine, past the code that would build its frame, so the pushed
    // words and the registers have to be in place before this.
    r.f.run_raw(k.at(w.entry));
    // The frame's saved return address is the sentinel, so stopping there is what an entry does
    // that has unwound the whole frame and returned.
    EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(next, draws.size()) << "every draw made, none more";
    expect_pads(r, w.held, w.pressed, w.changed, w.flag, w.turn);
}

}  // namespace stage_st193_control_cases
