// The dash-charge kind's computer control: the states of the control routine (start, fight, rest and
// wake-up with its alert marker, flee, the end of the actor and the free) and the attack decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs the guest control routine at 0x060A6F26 and the attack decision at 0x060A7444, one call per
// table row, on hand-built guest memory, then compares that memory and the recorded calls with the
// row. A ctl_rig lays out the record, the actors and the marker block and puts stubs in place of
// the callees. The tests of the control routine keep the decision stubbed and look at whether it
// is called; the decision tests let it run and look at the buttons it writes. A row's own values
// must go in after the rig is built and before the run, because the constructor writes defaults
// over the same fields.
constexpr uint32_t R = 0x060C5000u;                     // the control record
constexpr uint32_t A = 0x060C5400u;                     // the controlled actor
constexpr uint32_t O = 0x060C5800u;                     // the opponent
constexpr uint32_t M = 0x060C5C00u;                     // the alert marker
constexpr uint32_t E1 = 0x060C6000u, E2 = 0x060C6400u;  // the actors of table entries 1 and 2
// Positions are 16.16 fixed point, so one raw unit is 1/65536. The limit rows use this: 48 * U - 1
// is the largest depth still below 48.0.
constexpr int32_t U = 0x10000;                          // 1.0

// Joins the addresses into one string, so a single comparison covers order, repeats and missing
// calls, and a failure prints both lists in hex.
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
// Keeps the order in which the calls were made and drops those named in skip, so a row's list need
// not mention helpers it does not test.
std::vector<uint32_t> addrs(const guest_fixture &f, std::initializer_list<uint32_t> skip = {}) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (std::find(skip.begin(), skip.end(), r.addr) == skip.end()) v.push_back(r.addr);
    return v;
}

// The stubs capture this and read nearest, random_target and marker when they are called. A test
// can therefore change those fields after construction, but a rig must not be copied or moved: the
// stubs would go on reading the old object.
struct ctl_rig {
    guest_fixture f{&st043_module};
    uint32_t nearest = O, random_target = O, marker = M;
    explicit ctl_rig(uint16_t state, uint16_t actor_state = 1, bool decision = false) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // The marker block starts as 0xEE rather than zero, so a zero found there after the run
        // was written by the routine and is not left over from the set-up.
        f.fill(M, M + 212, 0xEE);
        f.put16(R + tsk::RUN, 1);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, actor_state);
        // Three different non-zero pad words, so that a cleared word cannot be confused with an
        // untouched one.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
        // A view from 0 to 320.0. The end-of-actor limits lie 128.0 outside it, at -128.0 and
        // 448.0.
        f.put32(game::CAMERA + cam::EDGE_L, 0);
        f.put32(game::CAMERA + cam::EDGE_R, 320 * U);
        for (uint32_t k = 0; k < 3; ++k) f.put32(k0::STORY_ACTORS + 4 * k, 0);
        f.put32(A + act::X, 100 * U);
        f.put32(O + act::X, 300 * U);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_target; });
        // Stands in for an absolute value: 0xFFFF0000 (-1.0) gives 0x00010000. The negation is
        // done unsigned, so 0x80000000 wraps to itself instead of overflowing a signed integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The 2 returned here has to turn up again as the third argument of the marker's
        // allocation, which the Rest test checks.
        f.stub_ret(k0::F_060094F4, 2);
        // Returns the row's block address; 0 plays the allocation that finds no block.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = marker; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8,
              k0::F_060093FA, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        if (!decision) f.stub(st043::F_060A7444);  // the attack decision is tested on its own
        f.c.r[4] = R;
    }
    uint16_t state() const { return f.get16(R + ctl::STATE); }
    // True only when all three pad words are zero. False means that at least one was left, not
    // that all of them were.
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

// Covers the start states and the gates around them. An actor that is not running gets its pads
// cleared and nothing else. A running scene holds the routine back with the pads untouched, except
// that an actor in state 2 leads to the free even then. States without work of their own, such as
// 5 and 50, still clear the pads.
TEST(St043DashKindControl, StartAndIdleStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint8_t event;
        uint16_t state_after;
        uint8_t action, mode, rest;
        bool pads_cleared, freed;
    };
    const row rows[] = {
        {"state 0, actor not running: pads only", 0, 0, 0, 0, 0, 0, 0, true, false},
        {"state 1, actor not running: pads only", 1, 0, 0, 1, 0, 0, 0, true, false},
        {"state 0: to fight", 0, 1, 0, 16, 16, 1, 0, true, false},
        {"state 1: to rest", 1, 1, 0, 18, 64, 1, 1, true, false},
        {"state 5: pads only", 5, 1, 0, 5, 0, 0, 0, true, false},
        {"state 50: pads only", 50, 1, 0, 50, 0, 0, 0, true, false},
        {"scene running: nothing", 16, 1, 1, 16, 0, 0, 0, false, false},
        {"actor gone: freed at once, even in a scene", 16, 2, 1, 49, 0, 0, 0, false, true},
        {"state 48 waits for the scene", 48, 1, 1, 48, 0, 0, 0, false, false},
        {"state 48: freed", 48, 1, 0, 49, 0, 0, 0, true, true},
        {"state 49: freed", 49, 1, 0, 49, 0, 0, 0, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(w.state, w.actor_state);
        r.f.put8(k0::STORY_EVENT, w.event);
        // A non-zero timer, so that the start's reset to 0 can be seen and the other rows can show
        // that they leave it at 7.
        r.f.put16(R + ctl::RETARGET, 7);
        r.f.run(0x060A6F26);
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + 285), w.rest);
        EXPECT_EQ(r.f.get8(A + 280), w.rest);
        EXPECT_EQ(r.pads_cleared(), w.pads_cleared);
        // The free must be given the control record, not the actor. The size is checked first and
        // the argument is read only for rows that free, so the index never reaches into an empty
        // list.
        const auto frees = calls_to(r.f, k0::F_060093FA);
        EXPECT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(frees[0].r[4], R);
        }
        // A non-zero expected action marks the rows in which a start took place; those are the
        // rows whose timer is reset.
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.action ? 0u : 7u);
    }
}

// Follows one frame of fighting. A timer at 0 brings a new random target and a new timer,
// otherwise it drops by one. Then come the movement input, if there is a target, the search for
// the nearest opponent and, if one is found, the decision and the guard. State 17 takes its
// movement input from another routine than states 16 and 19. The call lists fix this order.
TEST(St043DashKindControl, Fight) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t target, nearest;
        int16_t points, points_max;
        uint16_t state_after, timer_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t RT = game::F_0606ECF2, NEAR = game::F_0606EA28, C70E = game::F_0606C70E,
                   C8B4 = game::F_0606C8B4, DEC = st043::F_060A7444, GUARD = game::F_0606CBF8;
    // State 19 flees when the points are below half the maximum, with the half rounded toward
    // zero. For 7 the half is 3, so 3 fights and 2 flees. For -7 it is -3, so -4 flees; a plain
    // arithmetic shift would give -4 and let it fight. A fleeing row makes no calls and keeps its
    // timer at 3.
    const row rows[] = {
        {"timer 0: a new target and timer", 16, 0, O, O, 0, 0, 16, 0x4FF, {RT, C70E, NEAR, DEC, GUARD}},
        {"timer running", 16, 5, 0, O, 0, 0, 16, 4, {NEAR, DEC, GUARD}},
        {"no target: no movement input", 16, 0, 0, O, 0, 0, 16, 0x4FF, {RT, NEAR, DEC, GUARD}},
        {"no nearest opponent: no decision", 16, 3, O, 0, 0, 0, 16, 2, {C70E, NEAR}},
        {"state 17's input", 17, 3, O, O, 0, 0, 17, 2, {C8B4, NEAR, DEC, GUARD}},
        {"state 19 at 3 of 7: fights", 19, 3, O, O, 3, 7, 19, 2, {C70E, NEAR, DEC, GUARD}},
        {"state 19 at 2 of 7: flees", 19, 3, O, O, 2, 7, 32, 3, {}},
        {"state 19 at -3 of -7: fights", 19, 3, O, O, -3, -7, 19, 2, {C70E, NEAR, DEC, GUARD}},
        {"state 19 at -4 of -7: flees", 19, 3, O, O, -4, -7, 32, 3, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(w.state);
        r.random_target = w.target;
        r.nearest = w.nearest;
        // With a draw of 0xFFFF the new timer comes out as 0x4FF. Rows whose timer is still
        // running have no use for the script.
        r.f.random_script({0xFFFF});
        r.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // When the timer is 0 the record holds the stale target 0x5555, which the new one must
        // replace before the movement input is chosen. With a running timer the row's target is
        // already in place and must be kept.
        r.f.put32(R + ctl::TARGET, w.timer ? w.target : 0x5555);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.points_max);
        r.f.run(0x060A6F26);
        EXPECT_EQ(names(addrs(r.f, {k0::F_06012336})), names(w.calls));
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.timer_after);
        // The callees take different first arguments: the input, decision and guard routines get
        // the control record, the two target searches get the actor.
        for (const call_rec &c : r.f.calls) {
            if (c.addr == C70E || c.addr == C8B4 || c.addr == DEC || c.addr == GUARD) {
                EXPECT_EQ(c.r[4], R);
            }
            if (c.addr == RT || c.addr == NEAR) {
                EXPECT_EQ(c.r[4], A);
            }
        }
        // The nearest opponent is stored even when it is 0. The fleeing rows never search for one,
        // so the field is not checked there.
        if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.get32(R + ctl::OPPONENT)), gt_hex(w.nearest));
        }
    }
}

// State 18 sleeps until the opponent is less than 160.0 away in X and less than 48.0 in depth, or
// until the actor's action is no longer 64. Both limits are exclusive: exactly 160.0 or 48.0 still
// rests. On waking the actor faces the opponent, with 0 for right, and an equal X counts as right.
TEST(St043DashKindControl, Rest) {
    struct row {
        const char *name;
        int32_t ax, ox, az, oz;
        uint8_t action;
        uint32_t marker;
        bool wakes;
        uint8_t facing;
    };
    const row rows[] = {
        {"160.0 away: rests", 100 * U, 260 * U, 0, 0, 64, M, false, 0},
        {"100.0 away, 48.0 deep: rests", 100 * U, 200 * U, 0, 48 * U, 64, M, false, 0},
        {"100.0 away, 47.9 deep: wakes facing right", 100 * U, 200 * U, 0, 48 * U - 1, 64, M, true, 0},
        {"on the left: wakes facing left", 100 * U, 50 * U, 0, 0, 64, M, true, 1},
        {"at the same X: faces right", 100 * U, 100 * U, 0, 0, 64, M, true, 0},
        {"hit while resting: wakes wherever the opponent is", 100 * U, 900 * U, 0, 0, 70, M, true, 0},
        {"no block for the marker: still wakes", 100 * U, 120 * U, 0, 0, 64, 0, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(18);
        r.marker = w.marker;
        r.f.put32(A + act::X, w.ax);
        r.f.put32(O + act::X, w.ox);
        r.f.put32(A + act::DEPTH, w.az);
        r.f.put32(O + act::DEPTH, w.oz);
        r.f.put32(A + act::HEIGHT, 40 * U);
        r.f.put8(A + act::ACTION, w.action);
        // Facing 7 is a value that waking does not write, so a resting actor can be shown to keep
        // its facing. The two bytes set to 1 below are those the start in state 1 sets, and waking
        // has to clear them.
        r.f.put8(A + act::FACING, 7);
        r.f.put8(A + 280, 1);
        r.f.put8(A + 285, 1);
        r.f.run(0x060A6F26);
        EXPECT_EQ(r.state(), w.wakes ? 17u : 18u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.wakes ? w.facing : 7u);
        EXPECT_EQ(r.f.get8(A + 280), w.wakes ? 0u : 1u);
        EXPECT_EQ(r.f.get8(A + 285), w.wakes ? 0u : 1u);
        // A resting frame still searches for the nearest opponent once, since the distance test
        // depends on the result.
        if (!w.wakes) {
            EXPECT_EQ(calls_to(r.f, game::F_0606EA28).size(), 1u);
            continue;
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(O)) << "the first target is the nearest";
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 256u);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        // Stops the test here if there was no allocation, because the lines below index the first
        // one.
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), "060776F8");
        // The size asked about is 212, the same number of bytes the rig fills for the marker
        // block.
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 212u);
        // Without a block the wake-up itself is complete, as the checks above have shown for this
        // row too, but no part of a marker may be set up at address 0.
        if (!w.marker) {
            EXPECT_TRUE(calls_to(r.f, game::F_0606CCFC).empty());
            continue;
        }
        // Each routine is paired with the offset it has to receive: the parts of the marker block
        // start at +0, +76, +100 and +120.
        const uint32_t blocks[][2] = {
            {game::F_0606CCFC, 0}, {game::F_0606CD04, 76}, {game::F_0606CD3A, 100}, {game::F_0606CD5C, 120}};
        for (const auto &b : blocks) EXPECT_EQ(gt_hex(calls_to(r.f, b[0])[0].r[4]), gt_hex(M + b[1]));
        EXPECT_EQ(r.f.get8(M + 186), 0u);
        EXPECT_EQ(r.f.get8(M + 91), 60u);
        EXPECT_EQ(r.f.get16(M + 180), 16u);
        EXPECT_EQ(r.f.get16(M + 160), 144u);
        EXPECT_EQ(gt_hex(r.f.get32(M + 124)), gt_hex((uint32_t)w.ax));
        // The marker sits 72.0 above the actor, and smaller heights are higher up: 40.0 - 72.0 =
        // -32.0. The cast applies before the multiplication, so the product wraps to 0xFFE00000,
        // the same bits as the signed value.
        EXPECT_EQ(gt_hex(r.f.get32(M + 128)), gt_hex((uint32_t)(40 - 72) * U));
        EXPECT_EQ(gt_hex(r.f.get32(M + 132)), gt_hex((uint32_t)w.az));
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(r.f.get32(M + off), 0u) << off;
        EXPECT_EQ(r.f.get16(M + 164), 0x100u);
        EXPECT_EQ(r.f.get8(M + 187), 0u);
        EXPECT_EQ(r.f.get16(M + 174), 4u);
    }
}

// An actor ends once it is more than 128.0 outside the view: -129.0 and 449.0 end, -128.0 and
// 448.0 stay. While fleeing in action 65 it turns away from an opponent less than 128.0 off and
// less than 48.0 deep. An equal X gives facing 1 here, the opposite of the wake-up.
TEST(St043DashKindControl, FleeAndEnd) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        int32_t ax, ox, oz;
        uint32_t e1, e2;
        bool ends;
        uint8_t action_after, facing_after;
    };
    const row rows[] = {
        {"rest behind the left edge: ends", 18, 64, -129 * U, 0, 0, 0, E2, true, 64, 9},
        {"rest at the left edge - 128.0: stays", 18, 64, -128 * U, 900 * U, 0, E1, E2, false, 64, 9},
        {"flee starts from action 16 and turns away", 32, 16, 100 * U, 150 * U, 0, 0, 0, false, 65, 1},
        {"flee at the same X: faces left", 32, 65, 100 * U, 100 * U, 0, 0, 0, false, 65, 1},
        {"flee from the left: faces right", 32, 65, 100 * U, 50 * U, 0, 0, 0, false, 65, 0},
        {"flee, opponent 128.0 away: no turn", 32, 65, 100 * U, 228 * U, 0, 0, 0, false, 65, 9},
        {"flee, opponent 48.0 deep: no turn", 32, 65, 100 * U, 110 * U, 48 * U, 0, 0, false, 65, 9},
        {"flee in another action: no turn", 32, 66, 100 * U, 110 * U, 0, 0, 0, false, 66, 9},
        {"flee past the right edge: ends", 32, 65, 449 * U, 0, 0, E1, E2, true, 65, 9},
        {"flee at the right edge + 128.0: stays", 32, 65, 448 * U, 900 * U, 0, E1, 0, false, 65, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(w.state);
        r.f.fill(E1, E1 + 440, 0);
        r.f.fill(E2, E2 + 440, 0);
        // Ending adds 8 to the scores of table entries 1 and 2. The second score starts at 0xFFFC,
        // so the sum wraps in 16 bits to 4.
        r.f.put16(E1 + act::SCORE, 10);
        r.f.put16(E2 + act::SCORE, 0xFFFC);
        r.f.put32(k0::STORY_ACTORS + 4, w.e1);
        r.f.put32(k0::STORY_ACTORS + 8, w.e2);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 9);
        r.f.put32(A + act::X, w.ax);
        r.f.put32(O + act::X, w.ox);
        r.f.put32(O + act::DEPTH, w.oz);
        r.f.run(0x060A6F26);
        EXPECT_EQ(r.state(), w.ends ? 48u : w.state);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.ends ? 2u : 1u);
        // An empty table entry must be skipped. The actor's memory exists in every row, so its
        // score staying at 10 shows that nothing was added.
        EXPECT_EQ(r.f.get16(E1 + act::SCORE), w.ends && w.e1 ? 18u : 10u);
        EXPECT_EQ(r.f.get16(E2 + act::SCORE), w.ends && w.e2 ? 4u : 0xFFFCu);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // The ending frame only sets state 48. The free belongs to a later run in that state, once
        // no scene is running.
        EXPECT_TRUE(calls_to(r.f, k0::F_060093FA).empty()) << "freed on a later frame";
        // Only the row that starts the flight begins in action 16. The speed it must set is 3.0,
        // and the byte at +280 goes back to 1.
        if (w.action == 16) {
            EXPECT_EQ(r.f.get8(A + 280), 1u);
            EXPECT_EQ(r.f.get32(A + act::VX), 0x00030000u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        }
    }
}

// ---- The attack decision.

struct pos {
    int32_t x, h, z, floor;
};

// The decision first needs a success roll and a depth gap of at most 16.0, then chooses by
// distance and by who is in the air. With both standing, the lowest bit of a draw picks one of two
// ladders. Between 128.0 and 160.0, both excluded, an extra draw can choose the jump first.
TEST(St043DashKindAttackDecision, Inputs) {
    struct row {
        const char *name;
        pos a, o;
        int8_t difficulty;
        std::vector<uint32_t> randoms;
        // 0 is a real value here, a pad word written as empty, so -1 has to stand for a word that
        // was left alone.
        int32_t held, pressed;  // -1: not written
        uint32_t roll = 1;
    };
    const pos STAND{100 * U, 0, 0, 0};
    // Places the opponent relative to the actor's X of 100.0, so dx is the signed distance:
    // positive is to the right and makes toward 0x80, negative makes it 0x40.
    auto at = [](int32_t dx, int32_t h = 0, int32_t z = 0) { return pos{100 * U + dx, h, z, 0}; };
    // At difficulty 1 the even ladder tries its options one by one, each with its own draw. At
    // 40.0, {2, 1, 0x20} means even, first option missed, second taken, giving (0x20, 4).
    // Difficulty 2 takes the first option without a further draw and difficulty 0 takes none. The
    // 128.0 and 160.0 rows draw 0, which would have passed as a jump draw, so they show that none
    // was made.
    const row rows[] = {
        {"no success roll", STAND, at(20 * U), 0, {}, -1, -1, 0},
        {"16.0 deep still decides", STAND, at(20 * U, 0, 16 * U), 0, {1}, 0, 1},
        {"past 16.0 deep: nothing", STAND, at(20 * U, 0, 16 * U + 1), 0, {}, -1, -1},
        {"odd r, 20.0: (0, 1)", STAND, at(20 * U), 0, {1}, 0, 1},
        {"odd r, 40.0: (0, 4)", STAND, at(40 * U), 0, {1}, 0, 4},
        {"odd r, 60.0: (toward, 1)", STAND, at(60 * U), 0, {1}, 0x80, 1},
        {"odd r, 70.0 on the left: (toward, 4)", STAND, at(-70 * U), 0, {1}, 0x40, 4},
        {"odd r, 80.0: nothing", STAND, at(80 * U), 0, {1}, -1, -1},
        {"even r, 20.0: (0x20, 1)", STAND, at(20 * U), 0, {2}, 0x20, 1},
        {"even r, 40.0, difficulty 0: nothing", STAND, at(40 * U), 0, {2}, -1, -1},
        {"even r, 40.0, difficulty 2: (toward-down, 1)", STAND, at(40 * U), 2, {2}, 0xA0, 1},
        {"even r, 40.0, left, difficulty 2", STAND, at(-40 * U), 2, {2}, 0x60, 1},
        {"even r, 40.0, difficulty 1 hits", STAND, at(40 * U), 1, {2, 0x10}, 0xA0, 1},
        {"even r, 40.0, difficulty 1: third draw", STAND, at(40 * U), 1, {2, 1, 0x20}, 0x20, 4},
        {"even r, 40.0, difficulty 1: four draws", STAND, at(40 * U), 1, {2, 1, 1, 0x30}, 0xA0, 4},
        {"even r, 40.0, difficulty 1: none", STAND, at(40 * U), 1, {2, 1, 1, 1}, -1, -1},
        {"even r, 60.0, difficulty 2: (0x20, 4)", STAND, at(60 * U), 2, {2}, 0x20, 4},
        {"even r, 75.0, difficulty 2: (toward-down, 4)", STAND, at(75 * U), 2, {2}, 0xA0, 4},
        {"140.0: the jump", STAND, at(140 * U), 0, {0x10}, 0x90, -1},
        {"140.0 on the left: the jump", STAND, at(-140 * U), 0, {0x20}, 0x50, -1},
        {"140.0, no jump draw", STAND, at(140 * U), 0, {1, 1}, -1, -1},
        {"exactly 128.0: no jump draw", STAND, at(128 * U), 0, {0}, -1, -1},
        {"exactly 160.0: no jump draw", STAND, at(160 * U), 0, {0}, -1, -1},
        {"opponent above, 20.0: (toward-down, 1)", STAND, at(20 * U, -50 * U), 0, {}, 0xA0, 1},
        {"opponent above, 50.0: (0, 4)", STAND, at(50 * U, -100 * U), 0, {}, 0, 4},
        {"opponent 200.0 above, 90.0: (0x20, 4)", STAND, at(90 * U, -200 * U), 0, {}, 0x20, 4},
        {"opponent 96.0 above, 90.0: nothing", STAND, at(90 * U, -96 * U), 0, {}, -1, -1},
        {"actor above, 40.0: (0x20, 1)", {100 * U, -60 * U, 0, 0}, at(40 * U), 0, {}, 0x20, 1},
        {"actor above, 90.0: (0x20, 4)", {100 * U, -90 * U, 0, 0}, at(90 * U), 0, {}, 0x20, 4},
        {"both up, opponent 90.0 higher, 40.0: (0, 4)",
         {100 * U, -10 * U, 0, 0},
         at(40 * U, -100 * U),
         0,
         {},
         0,
         4},
        {"both up, opponent 50.0 higher, 40.0: (0, 1)",
         {100 * U, -10 * U, 0, 0},
         at(40 * U, -60 * U),
         0,
         {},
         0,
         1},
        {"both up, opponent 100.0 higher, 40.0: nothing",
         {100 * U, -10 * U, 0, 0},
         at(40 * U, -110 * U),
         0,
         {},
         -1,
         -1},
        {"both up, 60.0 away, 50.0 higher: (0, 4)",
         {100 * U, -10 * U, 0, 0},
         at(60 * U, -60 * U),
         0,
         {},
         0,
         4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(16, 1, true);
        guest_fixture &f = r.f;
        f.put32(R + ctl::OPPONENT, O);
        // The decision takes its opponent from the record. In a full frame the nearest search has
        // stored it there beforehand; here the test must do it.
        for (auto [b, p] : {std::pair{A, w.a}, std::pair{O, w.o}}) {
            f.put32(b + act::X, p.x);
            f.put32(b + act::HEIGHT, p.h);
            f.put32(b + act::DEPTH, p.z);
            f.put32(b + act::FLOOR, p.floor);
        }
        f.put8(k0::DIFFICULTY, (uint8_t)w.difficulty);
        f.put16(A + act::HELD, 0x7777);
        f.put16(A + act::PRESSED, 0x6666);
        // The high byte is set in both cases and only the low byte differs, so code testing the
        // whole register would take 0x100 for a success.
        f.stub_ret(game::F_0606EF58, w.roll ? 0x101u : 0x100u);
        f.stub(game::F_0606EEFE);
        const auto &v = w.randoms;
        // The script is passed as a braced list, so each length is spelled out. A row with more
        // than four draws needs another line here, or it would run without a script.
        if (v.size() == 1) f.random_script({v[0]});
        if (v.size() == 2) f.random_script({v[0], v[1]});
        if (v.size() == 3) f.random_script({v[0], v[1], v[2]});
        if (v.size() == 4) f.random_script({v[0], v[1], v[2], v[3]});
        f.c.r[4] = R;
        f.run(0x060A7444);
        // The count must match exactly, which catches an extra draw even when the buttons come out
        // right.
        EXPECT_EQ(f.draws(), (int)v.size());
        EXPECT_EQ(f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed < 0 ? 0x6666u : (uint32_t)w.pressed);
        const auto face = calls_to(f, game::F_0606EEFE);
        // The facing service goes with a pressed button. The jump writes only the held word and so
        // must not call it.
        EXPECT_EQ(face.size(), w.pressed < 0 ? 0u : 1u) << "the facing service after a written button";
        if (!face.empty()) {
            EXPECT_EQ(face[0].r[4], A);
            EXPECT_EQ(face[0].r[5], O);
        }
        // The first roll call is indexed in every row, so the roll has to happen even when the
        // opponent turns out to be too deep.
        EXPECT_EQ(calls_to(f, game::F_0606EF58)[0].r[4], A);
    }
}

// The inner entries go on from the registers and the two stack words.
TEST(St043DashKindAttackDecision, InnerEntries) {
    // Each row enters the decision in the middle, with the registers and stack it would have at
    // that point. The last three rows show the T flag at work: with T clear the result is (0, 1),
    // with T set R10 is compared with R4, and exactly 96.0 no longer counts as below.
    struct row {
        const char *name;
        uint32_t entry, r0, r3, r4, t, dx, dy;
        std::vector<uint32_t> randoms;
        int32_t held, pressed;
    };
    const row rows[] = {
        {"060A7510: low bits 0, the jump", 0x060A7510, 0x30, 0, 0, 0, 140 * U, 0, {}, 0x90, -1},
        {"060A7510: else the ladder", 0x060A7510, 0x31, 0, 0, 0, 20 * U, 0, {1}, 0, 1},
        {"060A7516: the jump", 0x060A7516, 0, 0, 0, 0, 0, 0, {}, 0x90, -1},
        {"060A7644: (R3, R9)", 0x060A7644, act::HELD, 0x60, 0, 0, 0, 0, {}, 0x60, 4},
        {"060A767A: R8 pressed", 0x060A767A, act::HELD, 0, 0, 0, 0, 0, {}, 0x7777, 1},
        {"060A772C: T 0", 0x060A772C, 0, 0, 96 * U, 0, 0, 0, {}, 0, 1},
        {"060A772C: T 1, below R4", 0x060A772C, 0, 0, 96 * U, 1, 0, 96 * U - 1, {}, 0, 4},
        {"060A772C: T 1, at R4", 0x060A772C, 0, 0, 96 * U, 1, 0, 96 * U, {}, -1, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(16, 1, true);
        guest_fixture &f = r.f;
        f.put32(O + act::X, 200 * U);
        f.put16(A + act::HELD, 0x7777);
        f.put16(A + act::PRESSED, 0x6666);
        f.stub(game::F_0606EEFE);
        if (w.randoms.size() == 1) f.random_script({w.randoms[0]});
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // Rebuilds the routine's 40-byte frame: the toward-down and toward words at the bottom,
        // then the saved return address. The stack pointer must be back at its old value
        // afterwards.
        f.c.r[15] -= 40;
        f.put32(f.c.r[15], 0xA0);      // TD
        f.put32(f.c.r[15] + 4, 0x80);  // TW
        f.put32(f.c.r[15] + 8, pr);
        // PR holds a decoy address, so the run ends at the expected place only if the routine
        // reloads its return address from the stack.
        f.c.pr = 0x06001234u;
        f.c.r[0] = w.r0;
        f.c.r[3] = w.r3;
        f.c.r[4] = w.r4;
        f.c.t = w.t;
        f.c.r[8] = 1;
        f.c.r[9] = 4;
        f.c.r[10] = w.dy;
        f.c.r[11] = game::F_0606EEFE;
        f.c.r[12] = w.dx;
        f.c.r[13] = O;
        f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed < 0 ? 0x6666u : (uint32_t)w.pressed);
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), w.pressed < 0 ? 0u : 1u);
    }
}

}  // namespace
