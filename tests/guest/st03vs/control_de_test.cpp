// Computer control tasks D and E: their states (start, control step, end) and their close-range
// decisions over the distances and heights of the controlled actor and its nearest opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "types_a_rig.h"

namespace {

using namespace types_a;

// Checks two control tasks in two layers. The task tests stub the decisions along with the other
// callees, so a task is judged by its sequence of calls and by the state, timer and pad words it
// leaves. The decision tests then enter those same decision addresses directly, with positions, a
// skill roll and scripted draws as input. TASK_E and TASK_D share most of the flow, but E also
// handles state 1 and makes one more call after its decision.
constexpr uint32_t TASK_E = 0x0609A948u, TASK_D = 0x0609B214u;
constexpr uint32_t DECIDE_E = st03vs::F_0609AAAC, DECIDE_D = st03vs::F_0609B31E;

// Starts from a live actor: run length 4 and state 1. `target` and `opp` are what the two search
// stubs return, with 0 meaning nobody found. The pad words are seeded with nonzero values so that
// clearing them can be seen.
struct task_rig : rig {
    explicit task_rig(uint32_t opp = 0, uint32_t target = 0)
        : rig({game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, DECIDE_E, DECIDE_D}) {
        f.stub_ret(game::F_0606ECF2, target);
        f.stub_ret(game::F_0606EA28, opp);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
    }
};

// The rows fix the order of the tests inside a task. A leaving or freed actor comes first and ends
// the task even while a scene event is set; then the event pauses it. Both exits leave the pad
// words alone. Past them the pads are cleared and the state is dispatched, so even state 5, which
// does nothing else, ends with empty pads. States 0 and 1 stay put while the actor's own state is
// still 0.
TEST(St03vsControlDE, TaskStates) {
    struct row {
        const char *name;
        uint32_t task;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        std::vector<uint32_t> calls;
        uint16_t after;
        bool cleared;  // the pad words
        uint8_t action;
    };
    const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, FREE = k0::F_060093FA;
    const row rows[] = {
        {"E: state 0 waits for the actor's set-up", TASK_E, 0, 0, 4, 0, {}, 0, true, 9},
        {"E: state 0 stands the actor", TASK_E, 0, 1, 4, 0, {RESET}, 16, true, 16},
        {"E: state 1 into action 12", TASK_E, 1, 1, 4, 0, {RESET, CLEAR}, 16, true, 12},
        {"E: state 1 waits too", TASK_E, 1, 0, 4, 0, {}, 1, true, 9},
        {"E: the actor leaving ends it at once", TASK_E, 16, 2, 4, 1, {FREE}, 49, false, 9},
        {"E: the actor freed ends it", TASK_E, 0, 1, 0, 0, {FREE}, 49, false, 9},
        {"E: a scene pauses it", TASK_E, 16, 1, 4, 1, {}, 16, false, 9},
        {"E: state 48 ends", TASK_E, 48, 1, 4, 0, {FREE}, 49, true, 9},
        {"E: state 49 while the actor leaves", TASK_E, 49, 3, 4, 0, {FREE}, 49, true, 9},
        {"E: state 5 does nothing", TASK_E, 5, 1, 4, 0, {}, 5, true, 9},
        {"D: state 0 stands the actor", TASK_D, 0, 1, 4, 0, {RESET}, 16, true, 16},
        {"D: state 1 does nothing", TASK_D, 1, 1, 4, 0, {}, 1, true, 9},
        {"D: the actor leaving ends it at once", TASK_D, 0, 2, 4, 1, {FREE}, 49, false, 9},
        {"D: a scene pauses it", TASK_D, 16, 1, 4, 1, {}, 16, false, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r;
        r.f.put16(REC + ctl::STATE, w.state);
        r.f.put16(REC + ctl::RETARGET, 7);
        r.f.put16(A + tsk::STATE, w.actor_state);
        r.f.put16(A + tsk::RUN, w.actor_run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::ACTION, 9);
        r.f.put32(A + act::VX, 5), r.f.put32(A + act::VHEIGHT, 6);
        r.run(w.task, REC);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(REC + ctl::STATE), w.after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.cleared ? 0u : 0x3333u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        // Picks the rows that went through a start step. A row paused in state 16 is left out,
        // since its timer keeps the seeded 7. Action 16 zeroes the speeds, while action 12 keeps
        // the X speed of 5.
        if (w.after == 16 && w.state != 16) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get16(REC + ctl::RETARGET), 0u);
            EXPECT_EQ(r.f.get32(A + act::VX), w.action == 16 ? 0u : 5u)
                << "standing clears X and height speeds";
        }
        // The emptiness test must come first, because back() on an empty vector is undefined.
        if (!w.calls.empty() && w.calls.back() == FREE) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(REC));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

// The timer is signed: 0 and -1 both count as run out, while 3 just drops to 2. Running out picks
// a target and draws a new timer. The nearest opponent is looked up in either case, and with none
// found the step ends there, without a decision.
TEST(St03vsControlDE, ControlStep) {
    struct row {
        const char *name;
        uint32_t task;
        int16_t timer;
        uint32_t target, opp;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
    };
    const uint32_t PICK = game::F_0606ECF2, CHASE = game::F_0606C70E, NEAR = game::F_0606EA28,
                   RAND = k0::F_06012336, GUARD = game::F_0606CBF8;
    // The draw 0xFF12 becomes the timer 0x0412: its low byte comes through, its high byte does
    // not. CHASE is missing where the picked target is 0, and GUARD follows the decision in E but
    // not in D.
    const row rows[] = {
        {"E: the timer out: a new target and timer",
         TASK_E,
         0,
         B,
         B,
         {PICK, RAND, CHASE, NEAR, DECIDE_E, GUARD},
         0x0412},
        {"E: the timer running", TASK_E, 3, 0, B, {NEAR, DECIDE_E, GUARD}, 2},
        {"E: no opponent at all", TASK_E, 0, 0, 0, {PICK, RAND, NEAR}, 0x0412},
        {"E: a chase target but none near", TASK_E, 0, B, 0, {PICK, RAND, CHASE, NEAR}, 0x0412},
        {"D: the timer out", TASK_D, -1, B, B, {PICK, RAND, CHASE, NEAR, DECIDE_D}, 0x0412},
        {"D: none near", TASK_D, 2, 0, 0, {NEAR}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r(w.opp, w.target);
        r.f.random_script({0xFF12});
        r.f.put16(REC + ctl::STATE, 16);
        r.f.put16(REC + ctl::RETARGET, (uint16_t)w.timer);
        r.run(w.task, REC);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(REC + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(r.f.get32(REC + ctl::OPPONENT), w.opp);
        // Rows with a running timer make no pick, so their `target` says nothing about the record.
        if (w.timer <= 0) {
            EXPECT_EQ(r.f.get32(REC + ctl::TARGET), w.target);
        }
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u) << "cleared";
        for (const call_rec &c : r.f.calls) {
            if (c.addr == RAND) continue;
            // The callees take different arguments: chase, guard and the decisions work from the
            // control record, the two searches from the actor.
            const bool record =
                c.addr == CHASE || c.addr == GUARD || c.addr == DECIDE_E || c.addr == DECIDE_D;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(record ? REC : A)) << gt_hex(c.addr);
        }
        if (w.calls.back() == GUARD || w.calls.back() == DECIDE_D) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

// A decision's set-up: A at X 0 and B at `bx`, heights against floors 0, depth apart `dz`.
struct decide_rig : rig {
    explicit decide_rig(uint32_t roll = 1) : rig({game::F_0606EEFE}) {
        f.stub_ret(game::F_0606EF58, roll);
        // Negating as unsigned avoids signed overflow: 0xFFF00000 (-16.0) becomes 0x00100000, and
        // 0x80000000 stays as it is.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, B);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
    }
    // Only B's X is set, so `bx` is also the signed distance from A to B. With both floors at 0,
    // height 0 is standing and a negative height is in the air.
    void place(int32_t bx, int32_t ah, int32_t bh, int32_t dz) {
        f.put32(B + act::X, (uint32_t)bx);
        f.put32(A + act::HEIGHT, (uint32_t)ah);
        f.put32(B + act::HEIGHT, (uint32_t)bh);
        f.put32(B + act::DEPTH, (uint32_t)dz);
    }
};

struct decide_row {
    const char *name;
    int32_t bx, ah, bh, dz;
    std::vector<uint32_t> randoms;
    uint16_t held, pressed;  // afterwards (0x1111 and 0x2222: not written)
    bool turned;
    int draws;
};

// A new rig for each row keeps one row's pad writes out of the next. The turn, when expected, must
// be the last recorded call.
void decide(uint32_t entry, const std::vector<decide_row> &rows) {
    for (const decide_row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_rig r;
        r.place(w.bx, w.ah, w.bh, w.dz);
        // At most two draws are scripted and a missing second one is 0; the draw count at the end
        // catches a decision that takes more or fewer than the row says.
        if (!w.randoms.empty()) r.f.random_script({w.randoms[0], w.randoms.size() > 1 ? w.randoms[1] : 0u});
        r.run(entry, REC);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        const std::vector<uint32_t> called = r.called();
        const auto turns = std::count(called.begin(), called.end(), game::F_0606EEFE);
        EXPECT_EQ(turns, w.turned ? 1 : 0);
        if (w.turned) {
            const call_rec &t = r.f.calls.back();
            EXPECT_EQ(gt_hex(t.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(t.r[5]), gt_hex(B));
        }
        EXPECT_EQ(r.f.draws(), w.draws);
    }
}

constexpr int32_t U = 0x10000;  // 1.0

TEST(St03vsControlDE, DecisionE) {
    // On level ground the bands are 16.0 wide from 32 to 80, and the draw's parity adds 0x20. At
    // 56.0 an odd draw gives 0x80/1, with 0x80 pointing toward +X; at -72.0 an even draw gives
    // 0x20 + 0x40 = 0x60. Equal X counts as the -X side, hence 0x60 for B straight above. The jump
    // draw needs a distance strictly between 128 and 160. A height of 1 is below the floor, so A
    // is neither standing nor higher up and nothing is written.
    const std::vector<decide_row> rows = {
        {"depth 16.0 still decides", 16 * U, 0, 0, 16 * U, {1}, 0, 1, true, 1},
        {"depth past 16.0", 16 * U, 0, 0, 16 * U + 1, {}, 0x1111, 0x2222, false, 0},
        {"odd, below 32", 16 * U, 0, 0, 0, {1}, 0, 1, true, 1},
        {"odd, 32 to 48", 40 * U, 0, 0, 0, {1}, 0, 4, true, 1},
        {"odd, 48 to 64: toward +X", 56 * U, 0, 0, 0, {1}, 0x80, 1, true, 1},
        {"odd, 64 to 80: toward -X", -72 * U, 0, 0, 0, {1}, 0x40, 4, true, 1},
        {"even, below 32", 16 * U, 0, 0, 0, {2}, 0x20, 1, true, 1},
        {"even, 32 to 48", 40 * U, 0, 0, 0, {2}, 0xA0, 1, true, 1},
        {"even, 48 to 64", 56 * U, 0, 0, 0, {2}, 0x20, 4, true, 1},
        {"even, 64 to 80", -72 * U, 0, 0, 0, {2}, 0x60, 4, true, 1},
        {"80 and more, equal heights: nothing", 80 * U, 0, 0, 0, {1}, 0x1111, 0x2222, false, 1},
        {"130: the jump toward B, no turn", 130 * U, 0, 0, 0, {0x30}, 0x90, 0x2222, false, 1},
        {"130 toward -X", -130 * U, 0, 0, 0, {0x30}, 0x50, 0x2222, false, 1},
        {"130: the jump missed, a second draw", 130 * U, 0, 0, 0, {0x31, 1}, 0x1111, 0x2222, false, 2},
        {"exactly 128: no jump draw", 128 * U, 0, 0, 0, {0}, 0x1111, 0x2222, false, 1},
        {"exactly 160: no jump draw", 160 * U, 0, 0, 0, {0}, 0x1111, 0x2222, false, 1},
        {"B airborne close above, equal X", 0, 0, -64 * U, 0, {}, 0x60, 1, true, 0},
        {"B airborne high above", 40 * U, 0, -112 * U, 0, {}, 0, 4, true, 0},
        {"B airborne far and very high", 80 * U, 0, -112 * U, 0, {}, 0x20, 4, true, 0},
        {"A higher up, close", 40 * U, -32 * U, 0, 0, {}, 0x20, 1, true, 0},
        {"A higher up, farther", 80 * U, -32 * U, 0, 0, {}, 0x20, 4, true, 0},
        {"both airborne, B higher up", 40 * U, -16 * U, -48 * U, 0, {}, 0, 1, true, 0},
        {"A one unit below its floor", 40 * U, 1, 0, 0, {}, 0x1111, 0x2222, false, 0},
    };
    decide(DECIDE_E, rows);
    // A failed success roll writes nothing.
    decide_rig r(0x100);
    // A roll of 0x100 has a zero low byte. The roll is then the only recorded call, so no distance
    // is taken and no turn is made.
    r.place(16 * U, 0, 0, 0);
    r.run(DECIDE_E, REC);
    EXPECT_EQ(r.f.get16(A + act::HELD), 0x1111u);
    EXPECT_EQ(r.called(), std::vector<uint32_t>{game::F_0606EF58});
}

// Unlike E, this decision draws nothing in its level bands, so distance alone settles the result.
// A limit belongs to the band above it: 32.0 already gives 0/4 and 96.0 gives nothing. The one
// draw is for the jump, taken at 112.0 but not at 96.0 or 128.0; 0x20 hits, 0x21 misses, and a
// miss is not followed by a second draw.
TEST(St03vsControlDE, DecisionD) {
    const std::vector<decide_row> rows = {
        {"below 32", 16 * U, 0, 0, 0, {}, 0, 1, true, 0},
        {"exactly 32: the next band", 32 * U, 0, 0, 0, {}, 0, 4, true, 0},
        {"exactly 48: toward +X, 0x01", 48 * U, 0, 0, 0, {}, 0x80, 1, true, 0},
        {"exactly 80: toward -X, 0x04", -80 * U, 0, 0, 0, {}, 0x40, 4, true, 0},
        {"exactly 96: nothing, no draw", 96 * U, 0, 0, 0, {}, 0x1111, 0x2222, false, 0},
        {"112: the jump toward B", 112 * U, 0, 0, 0, {0x20}, 0x90, 0x2222, false, 1},
        {"112: the jump missed", -112 * U, 0, 0, 0, {0x21}, 0x1111, 0x2222, false, 1},
        {"128: no draw", 128 * U, 0, 0, 0, {}, 0x1111, 0x2222, false, 0},
        {"depth past 16.0", 16 * U, 0, 0, 16 * U + 1, {}, 0x1111, 0x2222, false, 0},
        {"opp in the air above a standing me", 40 * U, 0, -40 * U, 0, {}, 0, 4, true, 0},
        {"me above opp", 64 * U, -64 * U, 0, 0, {}, 0, 1, true, 0},
        {"both in the air, opp above", 80 * U, -16 * U, -64 * U, 0, {}, 0, 4, true, 0},
        {"both in the air, equally high", 16 * U, -16 * U, -16 * U, 0, {}, 0x1111, 0x2222, false, 0},
    };
    decide(DECIDE_D, rows);
}

}  // namespace
