// ST021.BIN's second stage kind's computer control (guest/common/stage_held_st021_kind_b_control.cpp),
// which ST021.BIN has at its own addresses and ST252.BIN 0x1A4 lower for its fighter kind C: the control
// task and the move choice, one set of cases at each holder's shift; and the runner of one case of an
// attack choice, which ST021.BIN's other choices share.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// One holder of the control: its module and the shifts of its task and its move choice from ST021.BIN's
// addresses (ST252.BIN's fighter kind B has the same rules at two other shifts).
struct stage_kind_b_control {
    const sh2_module *m;
    int32_t shift, choice_shift;
};

// One case of a computer control's attack choice: A on its floor 0x500000 at X 0x1000000 (or above it
// by ah), O placed relative to it, the record at STAGE_CHOICE_CONTROL; the pad words and the flags expected
// (0xEEEE: not written; flag: the offset of the one completed flag set, 0 = none).
constexpr uint32_t STAGE_CHOICE_ACTOR = 0x060C1000u, STAGE_CHOICE_OPPONENT = 0x060C2000u,
                   STAGE_CHOICE_CONTROL = 0x060C3000u;
struct stage_choice_case {
    uint32_t roll;
    int32_t ox, oh, odepth, ah;
    uint8_t action, facing;
    int16_t gauge;
    const std::vector<uint32_t> &randoms;
    uint16_t held, pressed, changed;
    uint32_t flag;
    bool turns;
};
inline void stage_run_choice(const sh2_module *m, uint32_t entry, const stage_choice_case &r,
                             std::initializer_list<uint32_t> flags) {
    constexpr uint32_t A = STAGE_CHOICE_ACTOR, O = STAGE_CHOICE_OPPONENT, C = STAGE_CHOICE_CONTROL;
    guest_fixture f(m);
    f.fill(A, A + 440, 0xEE);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(game::F_0606EF58, r.roll);
    f.stub(game::F_0606EEFE);
    f.fill(C, C + 36, 0x99);
    f.put32(C + 8, A);
    f.put32(C + 16, O);
    f.fill(O, O + 440, 0xEE);
    f.put32(A + 120, 0x500000);
    f.put32(A + 128, 0x500000 + r.ah);
    f.put32(A + 124, 0x1000000);
    f.put32(A + 132, 0x200000);
    f.put8(A + 86, r.action);
    f.put8(A + 187, r.facing);
    f.put16(A + 246, (uint16_t)r.gauge);
    f.put32(O + 120, 0x500000);
    f.put32(O + 128, 0x500000 + r.oh);
    f.put32(O + 124, 0x1000000 + r.ox);
    f.put32(O + 132, 0x200000 + r.odepth);
    switch (r.randoms.size()) {
    case 1: f.random_script({r.randoms[0]}); break;
    case 2: f.random_script({r.randoms[0], r.randoms[1]}); break;
    case 3: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
    case 4: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
    case 5: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3], r.randoms[4]}); break;
    default: break;
    }
    f.c.r[4] = C;
    f.run(entry);
    EXPECT_EQ(f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(r.changed));
    std::vector<ram_range> written{{A + 418, A + 424}};
    for (uint32_t off : flags) {
        EXPECT_EQ(f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        written.push_back({A + off, A + off + 1});
    }
    bool turned = false;
    for (auto &k : f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turned, r.turns);
    f.expect_ram_only(written);
}

namespace stage_kind_b_control_cases {

constexpr uint32_t A = STAGE_CHOICE_ACTOR;
constexpr uint32_t O = STAGE_CHOICE_OPPONENT;  // the opponent
constexpr uint32_t C = STAGE_CHOICE_CONTROL;   // the control record
constexpr uint32_t TASK = 0x0609E974u, TASK_DISPATCH = 0x0609E9BCu, CHOICE = 0x0609EA88u;

// A stage kind's control task of guest/common/stage_kind_control.cpp at `task` (and, where `dispatch`,
// from its state dispatch at `task_dispatch` with R0 = the state, T = it is 0, R12 = 0, R13 = the actor
// and R14 = the record), its attack choice at `choice`: the liveness test before the event byte, the pads
// cleared unless an event runs, the start, the running frame, the two ending states and any other state.
// ST021.BIN's stage kinds A and B and its fighter kind B run it, and the stages that hold them.
inline void TaskAt(const sh2_module *m, uint32_t task, uint32_t task_dispatch, uint32_t choice,
                   bool dispatch) {
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"an event: nothing", 16, 1, 4, 1, {}, 16},
        {"an event, the actor gone: freed all the same", 16, 3, 4, 1, {k0::F_060093FA}, 49},
        {"waiting, the actor gone: freed in the same frame", 0, 0, 0, 0, {k0::F_060093FA}, 49},
        {"set-up", 0, 1, 4, 0, {game::F_0606C5F0}, 16},
        {"waiting: the pads cleared", 0, 0, 4, 0, {}, 0},
        {"state 17: the pads cleared, nothing else", 17, 1, 4, 0, {}, 17},
        {"state 48: freed", 48, 1, 4, 0, {k0::F_060093FA}, 49},
        {"running: the move choice, then the guard reaction",
         16,
         1,
         4,
         0,
         {game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16},
    };
    for (auto &r : rows) {
        const bool alive = r.actor_state < 2 && r.actor_run != 0;
        const bool clears = (r.state >= 48 || alive) && !r.event;
        if (dispatch && (r.event || (r.state < 48 && !alive))) continue;  // the head's own cases
        SCOPED_TRACE(r.name);
        guest_fixture f(m);
        f.fill(A, A + 440, 0xEE);
        f.fill(C, C + 36, 0x99);
        f.put16(C + 2, r.state);
        f.put32(C + 8, A);
        f.put32(C + 12, O);
        f.put16(C + 24, 5);
        f.put16(A + 0, r.actor_run);
        f.put16(A + 2, r.actor_state);
        f.put8(k0::STORY_EVENT, r.event);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, choice})
            f.stub(s);
        f.stub_ret(game::F_0606EA28, O);
        f.c.r[4] = C;
        if (!dispatch) {
            f.run(task);
        } else {  // the frame pushed (R14, R13, R12, PR), the registers of the dispatch
            const uint32_t r12 = f.c.r[12], r13 = f.c.r[13], r14 = f.c.r[14];
            f.push_arg(r14);
            f.push_arg(r13);
            f.push_arg(r12);
            f.push_arg(f.c.pr);
            f.c.r[0] = r.state, f.c.t = r.state == 0, f.c.r[12] = 0, f.c.r[13] = A, f.c.r[14] = C;
            f.may_change = 0xFu << 12;
            f.run(task_dispatch);
            EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(r12));
            EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(r13));
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
        for (uint32_t pad : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(gt_hex(f.get16(A + pad)), clears && !dispatch ? "00000000" : "0000EEEE") << pad;
        std::vector<uint32_t> called, want = r.calls;
        for (auto &k : f.calls) called.push_back(k.addr);
        for (auto &w : want)
            if (w == CHOICE) w = choice;
        EXPECT_EQ(called, want);
        for (auto &k : f.calls) {
            if (k.addr != game::F_0606C5F0 && k.addr != game::F_0606EA28) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
            }
        }
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        if (r.state == 16 && r.state_after == 16 && !r.event) {
            EXPECT_EQ(f.get16(C + 24), 4u);
            EXPECT_EQ(gt_hex(f.get32(C + 16)), gt_hex(O));
        }
    }
}
// The fighter kinds' task at `task` keeps 16 in R11 over its calls before the guard reaction's jump (its
// frame's register; the stage kinds' task leaves R11 as it found it).
inline void TaskR11At(const sh2_module *m, uint32_t task, uint32_t choice, uint32_t r11) {
    guest_fixture f(m);
    f.fill(A, A + 440, 0xEE);
    f.fill(C, C + 36, 0x99);
    f.put16(C + 2, 16);
    f.put32(C + 8, A);
    f.put32(C + 12, O);
    f.put16(C + 24, 5);
    f.put16(A + 0, 4);
    f.put16(A + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    for (uint32_t s : {game::F_0606C70E, game::F_0606CBF8, choice}) f.stub(s);
    f.stub_ret(game::F_0606EA28, O);
    f.c.r[4] = C;
    if (r11 == 0) r11 = f.c.r[11];
    f.run(task);
    ASSERT_EQ(f.calls.size(), 4u);
    for (auto &k : f.calls) {
        if (k.addr != game::F_0606CBF8) {
            EXPECT_EQ(gt_hex(k.r[11]), gt_hex(r11)) << gt_hex(k.addr);
        }
    }
}
// The second stage kind's task at its holder's shifts.
inline void Task(const stage_kind_b_control &K, bool dispatch) {
    TaskAt(K.m, TASK + (uint32_t)K.shift, TASK_DISPATCH + (uint32_t)K.shift,
           CHOICE + (uint32_t)K.choice_shift, dispatch);
}

// The move choice: A on its floor at X 0x1000000 (or above it by `ah`), gauge 100 unless the row says; O
// placed by the row.
inline void MoveChoice(const stage_kind_b_control &K) {
    constexpr uint16_t KEEP = 0xEEEE;
    const uint32_t d = (uint32_t)K.choice_shift;
    struct {
        const char *name;
        uint32_t roll;
        int32_t ox, oh, odepth, ah;
        uint8_t facing;
        int16_t gauge;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;
        uint32_t flag;
        bool turns;
    } rows[] = {
        {"a failed roll", 0x100, 0x100000, 0, 0, 0, 0, 100, {}, KEEP, KEEP, KEEP, 0, false},
        {"too far in depth", 1, 0x100000, 0, 0x100001, 0, 0, 100, {}, KEEP, KEEP, KEEP, 0, false},
        {"the jump band: toward and up", 1, 0x900000, 0, 0, 0, 0, 100, {0x10}, 0x90, KEEP, KEEP, 0, false},
        {"the jump band toward -X", 1, -0x900000, 0, 0, 0, 0, 100, {0x20}, 0x50, KEEP, KEEP, 0, false},
        {"odd, close: toward + 4", 1, 0x100000, 0, 0, 0, 0, 100, {1}, 0x80, 4, KEEP, 0, true},
        {"odd, 0x400000: 0 + 1", 1, 0x400000, 0, 0, 0, 0, 100, {1}, 0, 1, KEEP, 0, true},
        {"odd, 0x500000: toward + 4", 1, -0x500000, 0, 0, 0, 0, 100, {1}, 0x40, 4, KEEP, 0, true},
        {"odd, 0x700000: slot 10 with 2 toward +X",
         1,
         0x700000,
         0,
         0,
         0,
         0,
         100,
         {1, 0x10},
         KEEP,
         KEEP,
         2,
         330,
         true},
        {"odd, 0x700000: slot 10 with 4 toward -X",
         1,
         -0x700000,
         0,
         0,
         0,
         0,
         100,
         {1, 0x10},
         KEEP,
         KEEP,
         4,
         330,
         true},
        {"odd, the gauge: slot 16", 1, 0x700000, 0, 0, 0, 0, 100, {1, 1, 8}, KEEP, KEEP, 0x1000, 354, false},
        {"odd, the gauge facing -X: slot 17",
         1,
         0x700000,
         0,
         0,
         0,
         1,
         100,
         {1, 1, 8},
         KEEP,
         KEEP,
         0x1000,
         358,
         false},
        {"odd, a gauge of 64 is not enough", 1, 0x700000, 0, 0, 0, 0, 64, {1, 1}, KEEP, KEEP, KEEP, 0, false},
        {"odd, 0xC00000: straight to the gauge",
         1,
         0xC00000,
         0,
         0,
         0,
         0,
         100,
         {1, 0x18},
         KEEP,
         KEEP,
         0x1000,
         354,
         false},
        {"odd, the gauge draw fails", 1, 0xC00000, 0, 0, 0, 0, 100, {1, 1}, KEEP, KEEP, KEEP, 0, false},
        {"odd, 0x2000000: no gauge test", 1, 0x2000000, 0, 0, 0, 0, 100, {1}, KEEP, KEEP, KEEP, 0, false},
        {"even, close: slot 11 with 0", 1, 0x100000, 0, 0, 0, 0, 100, {2, 0x30}, KEEP, KEEP, 0, 334, true},
        {"even, close, the draw fails: 0 + 4", 1, 0x100000, 0, 0, 0, 0, 100, {2, 1}, 0, 4, KEEP, 0, true},
        {"even, 0x340000: down + 1 after a draw",
         1,
         0x340000,
         0,
         0,
         0,
         0,
         100,
         {2, 1},
         0x20,
         1,
         KEEP,
         0,
         true},
        {"even, 0x380000: down + 1 without one", 1, 0x380000, 0, 0, 0, 0, 100, {2}, 0x20, 1, KEEP, 0, true},
        {"even, 0x480000: down + 4", 1, 0x480000, 0, 0, 0, 0, 100, {2}, 0x20, 4, KEEP, 0, true},
        {"even, 0x600000: slot 14 with 1",
         1,
         0x600000,
         0,
         0,
         0,
         0,
         100,
         {2, 0x40},
         KEEP,
         KEEP,
         1,
         346,
         false},
        {"even, 0x600000 facing -X: slot 15 with 1",
         1,
         0x600000,
         0,
         0,
         0,
         1,
         100,
         {2, 0},
         KEEP,
         KEEP,
         1,
         350,
         false},
        {"even, 0x600000: the second draw, slot 14 with 4",
         1,
         0x600000,
         0,
         0,
         0,
         0,
         100,
         {2, 1, 0x50},
         KEEP,
         KEEP,
         4,
         346,
         false},
        {"even, 0x600000: both draws fail, toward + 1",
         1,
         0x600000,
         0,
         0,
         0,
         0,
         100,
         {2, 1, 1},
         0x80,
         1,
         KEEP,
         0,
         true},
        {"even, 0xC00000: nothing", 1, 0xC00000, 0, 0, 0, 0, 100, {2, 1}, KEEP, KEEP, KEEP, 0, false},
        {"even, 0x1000000: nothing", 1, 0x1000000, 0, 0, 0, 0, 100, {2}, KEEP, KEEP, KEEP, 0, false},
        {"opponent in the air, close: slot 10 with 1",
         1,
         0x100000,
         -0x100000,
         0,
         0,
         0,
         100,
         {0x20},
         KEEP,
         KEEP,
         1,
         330,
         true},
        {"opponent in the air: slot 8 with 1",
         1,
         0x300000,
         -0x5FFFFF,
         0,
         0,
         0,
         100,
         {},
         KEEP,
         KEEP,
         1,
         322,
         false},
        {"opponent in the air facing -X: slot 9 with 4",
         1,
         0x700000,
         -0x700000,
         0,
         0,
         1,
         100,
         {},
         KEEP,
         KEEP,
         4,
         326,
         false},
        {"opponent high above: nothing",
         1,
         0x300000,
         -0x900000,
         0,
         0,
         0,
         100,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
        {"above a standing opponent: down + 1",
         1,
         0x200000,
         0,
         0,
         -0x400000,
         0,
         100,
         {},
         0x20,
         1,
         KEEP,
         0,
         true},
        {"above a standing opponent: down + 4",
         1,
         0x400000,
         0,
         0,
         -0x500000,
         0,
         100,
         {},
         0x20,
         4,
         KEEP,
         0,
         true},
        {"above, too far", 1, 0x500000, 0, 0, -0x500000, 0, 100, {}, KEEP, KEEP, KEEP, 0, false},
        {"both in the air, lower: 0 + 1",
         1,
         0x300000,
         -0x500000,
         0,
         -0x100000,
         0,
         100,
         {},
         0,
         1,
         KEEP,
         0,
         true},
        {"both in the air, lower: 0 + 4",
         1,
         0x600000,
         -0x500000,
         0,
         -0x100000,
         0,
         100,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"both in the air, too far",
         1,
         0x700000,
         -0x500000,
         0,
         -0x100000,
         0,
         100,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        stage_run_choice(K.m, CHOICE + d,
                         {r.roll, r.ox, r.oh, r.odepth, r.ah, 16, r.facing, r.gauge, r.randoms, r.held,
                          r.pressed, r.changed, r.flag, r.turns},
                         {322u, 326u, 330u, 334u, 346u, 350u, 354u, 358u});
    }
}

}  // namespace stage_kind_b_control_cases
