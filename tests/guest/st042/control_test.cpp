// The computer-control task (its states, the pad clearing, the retarget, the alert and its display
// object, the flight and the escape) and the input chooser's decisions.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

constexpr uint32_t R = 0x060C7000u;                     // the control record
constexpr uint32_t A = 0x060C7400u;                     // the fighter
constexpr uint32_t O = 0x060C7800u;                     // its nearest opponent
constexpr uint32_t T = 0x060C7C00u;                     // a random target
constexpr uint32_t OB = 0x060CA000u;                    // the alert's display object
constexpr uint32_t P1 = 0x060CB000u, P2 = 0x060CB400u;  // actor-table entries 1 and 2

// Turns a call list into one string, so that a failed comparison prints both sequences of
// addresses in order.
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// One tick of the control task with the routines it calls stubbed. The stubs read nearest,
// random_target and object when they are called, so a test can change these after construction and
// before run().
struct task_run {
    guest_fixture f{&st042_module};
    uint32_t nearest = O, random_target = T, object = OB;
    task_run(uint16_t state, uint16_t task_state = 1) {
        f.fill(R, R + 128, 0);
        for (uint32_t a : {A, O, T}) f.fill(a, a + 440, 0);
        // The 0x55 pattern proves both sides: fields that the alert sets to 0 must lose it, and a
        // refused object must keep it.
        f.fill(OB, OB + 212, 0x55);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, task_state);
        // The pad words start nonzero so that their clearing can be seen.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
        // The camera spans 256.0 to 576.0 and both fighters start at 384.0, well inside, so
        // neither escape test fires unless a row moves the fighter.
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x02400000);
        f.put32(A + act::X, 0x01800000);
        f.put32(O + act::X, 0x01800000);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, k0::F_060093FA, st042::F_0609A3A4, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Bytes to 128-byte records, rounded up: (212 + 127) / 128 = 2, the count that the alert
        // test expects in the allocation call.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
    }
    void run() {
        f.c.r[4] = R;
        f.run(0x06099E86);
    }
    // Leaves out the absolute-value helper and F_06012336, so the rows list just the calls that
    // show which path the task took.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC && r.addr != k0::F_06012336) v.push_back(r.addr);
        return v;
    }
    uint16_t state() const { return (uint16_t)f.get16(R + ctl::STATE); }
};

TEST(St042Control, EndTestPadsAndStart) {
    struct row {
        const char *name;
        uint16_t state, task_state, run;
        uint8_t scene;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
    };
    // The rows fix the order of the tests. A fighter that is ending or freed is handled even
    // during a scene; a scene then stops the tick before the pads are cleared; the state is looked
    // at after that. State 0 waits until the fighter's own state is 1.
    const row rows[] = {
        {"fighter ending: freed at once", 16, 2, 4, 1, {k0::F_060093FA}, 49, false},
        {"fighter freed", 0, 1, 0, 0, {k0::F_060093FA}, 49, false},
        {"scene: nothing", 0, 1, 4, 1, {}, 0, false},
        {"state 0 before the set-up", 0, 0, 4, 0, {}, 0, true},
        {"state 0 starts", 0, 1, 4, 0, {game::F_0606C5F0, game::F_0606C612}, 16, true},
        {"state 1 starts waiting", 1, 1, 4, 0, {game::F_0606C5F0, game::F_0606C612}, 18, true},
        {"state 48", 48, 1, 4, 0, {k0::F_060093FA}, 49, true},
        {"state 49 in a scene: held", 49, 1, 4, 1, {}, 49, false},
        {"state 49", 49, 1, 4, 0, {k0::F_060093FA}, 49, true},
        {"state 5: nothing", 5, 1, 4, 0, {}, 5, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_run t(w.state, w.task_state);
        t.f.put16(A + act::RUN, w.run);
        t.f.put8(k0::STORY_EVENT, w.scene);
        // A nonzero count, so that the reset to 0 on the way into state 16 is visible; with 0 a
        // retarget is due on the next fighting tick.
        t.f.put16(R + ctl::RETARGET, 77);
        t.run();
        EXPECT_EQ(names(t.called()), names(w.calls));
        for (const call_rec &c : t.f.calls)
            if (c.addr == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(R));
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            }
        EXPECT_EQ(t.state(), w.state_after);
        EXPECT_EQ(t.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(t.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        if (w.state_after == 16) {
            EXPECT_EQ(t.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(t.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(t.f.get16(R + ctl::RETARGET), 0u);
        }
        if (w.state_after == 18) {
            EXPECT_EQ(t.f.get8(A + act::ACTION), 64u);
            EXPECT_EQ(t.f.get8(A + 285), 1u);
            EXPECT_EQ(t.f.get8(A + act::BOUNDS_OFF), 1u);
        }
    }
}

// A fighting tick runs in a fixed order: new target if due, steering, nearest opponent, input
// chooser, guard reaction. Without a target the steering is skipped, and without an opponent the
// tick stops before the chooser.
TEST(St042Control, Fight) {
    struct row {
        const char *name;
        uint16_t state, task_state;
        int16_t points, max, retarget;
        uint32_t target, nearest;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        uint16_t retarget_after;
        uint32_t target_after;
    };
    const uint32_t ECF2 = game::F_0606ECF2, EA28 = game::F_0606EA28, C70E = game::F_0606C70E,
                   C8B4 = game::F_0606C8B4, CH = st042::F_0609A3A4, GUARD = game::F_0606CBF8;
    // State 19 flees when the points are below half the maximum, rounded toward zero. 9 / 2 = 4,
    // so 4 fights and 3 flees; -3 / 2 = -1, so -1 fights and -2 flees. The fleeing tick makes no
    // calls and leaves the retarget count at 5. The test applies just while the fighter's state is
    // 1.
    const row rows[] = {
        {"16, retarget due", 16, 1, 10, 10, 0, T, O, {0xFFFF}, {ECF2, C70E, EA28, CH, GUARD}, 16, 0x4FF, T},
        {"16, counting down", 16, 1, 10, 10, 5, T, O, {}, {C70E, EA28, CH, GUARD}, 16, 4, 0},
        {"17 steers the other way", 17, 1, 10, 10, 5, T, O, {}, {C8B4, EA28, CH, GUARD}, 17, 4, 0},
        {"no target: no steering", 16, 1, 10, 10, -1, 0, O, {0x123}, {ECF2, EA28, CH, GUARD}, 16, 0x23, 0},
        {"no opponent: no chooser", 16, 1, 10, 10, 5, T, 0, {}, {C70E, EA28}, 16, 4, 0},
        {"19, 4 of 9 fights", 19, 1, 4, 9, 5, T, O, {}, {C70E, EA28, CH, GUARD}, 19, 4, 0},
        {"19, 3 of 9 flees", 19, 1, 3, 9, 5, T, O, {}, {}, 32, 5, 0},
        {"19, -1 of -3 fights", 19, 1, -1, -3, 5, T, O, {}, {C70E, EA28, CH, GUARD}, 19, 4, 0},
        {"19, -2 of -3 flees", 19, 1, -2, -3, 5, T, O, {}, {}, 32, 5, 0},
        {"19 while not running: no flee test", 19, 0, 0, 9, 5, T, O, {}, {C70E, EA28, CH, GUARD}, 19, 4, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_run t(w.state, w.task_state);
        t.random_target = w.target;
        t.nearest = w.nearest;
        t.f.put16(A + act::POINTS, (uint16_t)w.points);
        t.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        // The count is signed, and 0 or less means a new target is due, so -1 takes the same path
        // as 0. A positive count drops by one: 5 becomes 4.
        t.f.put16(R + ctl::RETARGET, (uint16_t)w.retarget);
        // 0xDEAD stands in the target field when a new target is due, so the check shows that it
        // was replaced, even by 0 when no target was found.
        t.f.put32(R + ctl::TARGET, w.retarget > 0 ? T : 0xDEAD);
        if (w.draws.empty())
            t.f.random_script({});
        else
            t.f.random_script({w.draws[0]});
        t.run();
        EXPECT_EQ(names(t.called()), names(w.calls));
        EXPECT_EQ(t.state(), w.state_after);
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), w.retarget_after);
        if (w.retarget <= 0) {
            EXPECT_EQ(gt_hex(t.f.get32(R + ctl::TARGET)), gt_hex(w.target_after));
        }
        for (const call_rec &c : t.f.calls) {
            if (c.addr == C70E || c.addr == C8B4 || c.addr == CH || c.addr == GUARD) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(R));
            }
        }
        // Just the rows that reach the guard reaction found an opponent, and there the nearest one
        // must be stored in the control record for the chooser to use.
        if (!w.calls.empty() && w.calls.back() == GUARD && !t.f.calls.empty()) {
            EXPECT_EQ(gt_hex(t.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                << "the guard reaction a tail call";
            EXPECT_EQ(gt_hex(t.f.get32(R + ctl::OPPONENT)), gt_hex(O));
        }
    }
}

TEST(St042Control, WaitAndAlert) {
    struct row {
        const char *name;
        uint32_t x, foe_x, depth, foe_depth;
        uint8_t action;
        uint32_t nearest, object;
        bool alert, escape;
        uint8_t facing;
    };
    const uint32_t X = 0x01800000;
    // Both limits are exclusive: an opponent alerts the fighter below 0xA00000 (160.0) in X and
    // below 0x300000 (48.0) in depth. An action other than the waiting 64 counts as a disturbance
    // and lifts the distance test, but an opponent must still exist. The escape lies beyond the
    // left edge less 128.0: 0x01000000 - 0x800000 = 0x00800000 stays, one unit less escapes.
    const row rows[] = {
        {"opponent near", X, X + 0x9FFFFF, 0, 0x2FFFFF, 64, O, OB, true, false, 0},
        {"opponent near on the left", X, X - 0x100000, 0, 0, 64, O, OB, true, false, 1},
        {"exactly 0xA00000 away: no alert", X, X + 0xA00000, 0, 0, 64, O, OB, false, false, 5},
        {"far in depth", X, X, 0, 0x300000, 64, O, OB, false, false, 5},
        {"far but disturbed", X, X + 0xA00000, 0, 0, 70, O, OB, true, false, 0},
        {"no opponent", X, X, 0, 0, 70, 0, OB, false, false, 5},
        {"object refused", X, X, 0, 0, 64, O, 0, true, false, 0},
        {"off the left edge: escape", 0x007FFFFF, X, 0, 0, 64, O, OB, false, true, 5},
        {"at the left edge - 0x800000: stays", 0x00800000, X + 0xB00000, 0, 0, 64, O, OB, false, false, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_run t(18);
        t.nearest = w.nearest;
        t.object = w.object;
        t.f.put32(A + act::X, w.x);
        t.f.put32(O + act::X, w.foe_x);
        t.f.put32(A + act::DEPTH, w.depth);
        t.f.put32(O + act::DEPTH, w.foe_depth);
        t.f.put32(A + act::HEIGHT, 0x00500000);
        t.f.put8(A + act::ACTION, w.action);
        // 5 is neither facing, so a row that expects 5 proves that the facing was not written.
        t.f.put8(A + act::FACING, 5);
        // State 1 leaves this byte and the next one at 1 when it starts the wait. The alert has to
        // clear both.
        t.f.put8(A + 285, 1);
        t.f.put8(A + act::BOUNDS_OFF, 1);
        t.f.put32(k0::STORY_ACTORS + 4, P1);
        t.f.put16(P1 + act::SCORE, 10);
        t.run();
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        if (w.escape) {
            EXPECT_EQ(t.state(), 48u);
            EXPECT_EQ(t.f.get16(A + act::STATE), 2u);
            // An escape adds 8 to the score of the actor in table entry 1: 10 becomes 18.
            EXPECT_EQ(t.f.get16(P1 + act::SCORE), 18u);
            continue;
        }
        // The alert leads to state 17, the state that steers the other way, with the opponent as
        // target for the first 256 ticks of the count.
        EXPECT_EQ(t.state(), w.alert ? 17u : 18u);
        if (!w.alert) continue;
        EXPECT_EQ(t.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(t.f.get8(A + 285), 0u);
        EXPECT_EQ(t.f.get8(A + act::BOUNDS_OFF), 0u);
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), 256u);
        EXPECT_EQ(gt_hex(t.f.get32(R + ctl::TARGET)), gt_hex(O));
        // Finds the allocation call. If none was made, the empty record returned here fails the
        // register checks below.
        const auto alloc = [&] {
            for (const call_rec &c : t.f.calls)
                if (c.addr == k0::F_06009478) return c;
            return call_rec{};
        }();
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u) << "212 bytes: two records";
        EXPECT_EQ(gt_hex(alloc.r[7]), "060776F8");
        // A refused object does not stop the alert: the state, facing and target checked above
        // still change, and nothing may be written to the object.
        if (!w.object) {
            EXPECT_EQ(t.f.get8(OB + 91), 0x55u);
            continue;
        }
        EXPECT_EQ(t.f.get8(OB + 186), 0u);
        EXPECT_EQ(t.f.get8(OB + 91), 60u);
        EXPECT_EQ(t.f.get16(OB + 180), 16u);
        EXPECT_EQ(t.f.get16(OB + 160), 144u);
        EXPECT_EQ(gt_hex(t.f.get32(OB + 124)), gt_hex(w.x));
        // The height is 0x00500000 - 0x00480000 = 0x00080000; subtracting moves the object up.
        EXPECT_EQ(gt_hex(t.f.get32(OB + 128)), "00080000") << "72.0 above";
        EXPECT_EQ(t.f.get32(OB + 132), w.depth);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(t.f.get32(OB + off), 0u) << off;
        EXPECT_EQ(t.f.get16(OB + 164), 256u);
        EXPECT_EQ(t.f.get8(OB + 187), 0u);
        EXPECT_EQ(t.f.get16(OB + 174), 4u);
        const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                              game::F_0606CD5C};
        const uint32_t at[] = {OB, OB + 76, OB + 100, OB + 120};
        size_t k = 0;
        // Walks the calls and moves on when the next expected routine is met, so the four must
        // come in this order, though other calls may lie between them. Each gets the address of
        // its own part of the object.
        for (const call_rec &c : t.f.calls)
            if (k < 4 && c.addr == clears[k]) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(at[k]));
                ++k;
            }
        EXPECT_EQ(k, 4u);
    }
}

TEST(St042Control, FleeAndEscape) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t x, foe_x, foe_depth;
        bool p1, p2;
        bool escape;
        uint8_t facing;
    };
    // The right-hand limit is the camera's edge plus 128.0, or 0x02C00000. Standing exactly on it
    // is still inside.
    const uint32_t RIGHT = 0x02400000 + 0x800000;
    const row rows[] = {
        {"starts from standing", 16, 0x01800000, 0x01800000 + 0x7FFFFF, 0, true, true, false, 5},
        {"opponent close on the right: face left", 65, 0x01800000, 0x01900000, 0, true, true, false, 1},
        {"opponent close on the left: face right", 65, 0x01800000, 0x01700000, 0, true, true, false, 0},
        {"opponent far in depth", 65, 0x01800000, 0x01700000, 0x300000, true, true, false, 5},
        {"exactly at the right edge + 0x800000", 65, RIGHT, RIGHT, 0, true, true, false, 1},
        {"one unit further: escape", 65, RIGHT + 1, RIGHT, 0, true, true, true, 5},
        {"escape with entry 1 empty", 65, RIGHT + 1, RIGHT, 0, false, true, true, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // State 32 is the flight. An opponent that is near in X and in depth makes the fighter
        // face away from it; equal X counts as an opponent on the right, so the fighter faces
        // left.
        task_run t(32);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FACING, 5);
        t.f.put32(A + act::X, w.x);
        t.f.put32(O + act::X, w.foe_x);
        t.f.put32(O + act::DEPTH, w.foe_depth);
        if (w.p1) t.f.put32(k0::STORY_ACTORS + 4, P1);
        if (w.p2) t.f.put32(k0::STORY_ACTORS + 8, P2);
        // Both scores are set even when a table entry stays empty, so the last row can show that
        // an actor missing from the table gets nothing.
        t.f.put16(P1 + act::SCORE, 10);
        t.f.put16(P2 + act::SCORE, 20);
        t.run();
        // Setting up the flight and the first facing test happen in one tick: the action becomes
        // 65, the speed 3.0, and the facing already changes from 5 to 1.
        if (w.action == 16) {
            EXPECT_EQ(t.f.get8(A + act::ACTION), 65u);
            EXPECT_EQ(t.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(t.f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), "00030000");
            EXPECT_EQ(t.f.get8(A + act::FACING), 1u) << "now in 65 and close: away from the opponent";
            continue;
        }
        // In the escape rows the opponent is one unit to the left, yet the facing stays 5, so the
        // escape is decided before the facing test.
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(t.state(), w.escape ? 48u : 32u);
        EXPECT_EQ(t.f.get16(A + act::STATE), w.escape ? 2u : 1u);
        // Each actor present in entries 1 and 2 gains 8 points, and an empty entry is passed over
        // without harm to the other.
        EXPECT_EQ(t.f.get16(P1 + act::SCORE), w.escape && w.p1 ? 18u : 10u);
        EXPECT_EQ(t.f.get16(P2 + act::SCORE), w.escape && w.p2 ? 28u : 20u);
    }
}

// ---- The input chooser ------------------------------------------------------------------------------

struct chooser_run {
    // Runs the input chooser by itself, with the actor and opponent already in the control record.
    guest_fixture f{&st042_module};
    explicit chooser_run(uint8_t difficulty = 0) {
        f.fill(R, R + 128, 0);
        for (uint32_t a : {A, O}) f.fill(a, a + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put8(k0::DIFFICULTY, difficulty);
        // These two markers tell "not written" from "written as 0", since 0 is a valid choice for
        // the held buttons.
        f.put16(A + act::HELD, 0x7777);
        f.put16(A + act::PRESSED, 0x6666);
        // The chooser's opening roll passes with 1. GatesAndHeights returns 0x100 instead to make
        // it fail.
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    // A at X 0x01000000 and depth 0, O dx further right (or left when negative).
    void place(int32_t dx, uint32_t a_height = 0, uint32_t o_height = 0, uint32_t a_floor = 0,
               uint32_t o_floor = 0, int32_t dz = 0) {
        // A fighter counts as grounded when its height equals its floor, so the zero defaults put
        // both on the ground. Its own depth stays 0 from the fill, which makes dz the whole
        // distance in depth.
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01000000u + (uint32_t)dx);
        f.put32(A + act::HEIGHT, a_height);
        f.put32(O + act::HEIGHT, o_height);
        f.put32(A + act::FLOOR, a_floor);
        f.put32(O + act::FLOOR, o_floor);
        f.put32(O + act::DEPTH, (uint32_t)dz);
    }
    void run() {
        f.c.r[4] = R;
        f.run(0x0609A3A4);
    }
    size_t turns() const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == game::F_0606EEFE;
        return n;
    }
};

// With both on the ground the choice depends on the distance in X, the difficulty and the random
// draws. Held bit 0x80 goes with an opponent on the right and 0x40 with one on the left.
TEST(St042Chooser, BothGrounded) {
    struct row {
        const char *name;
        uint8_t difficulty;
        int32_t dx;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;  // 0x7777 / 0x6666: not written
        bool turn;
    };
    // Beyond 0x800000 a first draw, D1, may settle the choice: 0x10 hits and 1 misses. The next
    // draw picks the odd or the even branch. In the even branch from 0x200000 on, difficulty 0
    // does nothing, difficulty 2 acts without further draws, and difficulty 1 tries up to three:
    // 0x20 and 0x30 hit, while 1, 2 and 3 miss.
    const row rows[] = {
        {"D1 hit, O right", 0, 0x900000, {0x10}, 0x90, 0x6666, false},
        {"D1 hit, O left", 0, -0x900000, {0x10}, 0x50, 0x6666, false},
        {"D1 at 0x800000: no draw, odd", 0, 0x800000, {1}, 0x7777, 0x6666, false},
        {"D1 missed, odd, far: heights, nothing", 0, 0x900000, {1, 1}, 0x7777, 0x6666, false},
        {"odd < 0x200000", 0, 0x100000, {1}, 0, 1, true},
        {"odd < 0x300000", 0, 0x200000, {3}, 0, 4, true},
        {"odd < 0x400000, O right", 0, 0x300000, {5}, 0x80, 1, true},
        {"odd < 0x500000, O left", 0, -0x400000, {7}, 0x40, 4, true},
        {"odd, equal X: T = 0x40", 0, 0, {1}, 0, 1, true},
        {"even < 0x200000", 0, 0x1FFFFF, {2}, 0x20, 1, true},
        {"even 0x200000, difficulty 0: nothing", 0, 0x200000, {2}, 0x7777, 0x6666, false},
        {"even 0x250000, difficulty 2", 2, 0x250000, {2}, 0xA0, 1, true},
        {"even 0x350000, difficulty 2", 2, -0x350000, {2}, 0x20, 4, true},
        {"even 0x450000, difficulty 2", 2, -0x450000, {2}, 0x60, 4, true},
        {"even 0x250000, difficulty 1: three draws", 1, 0x250000, {2, 1, 2, 3}, 0x7777, 0x6666, false},
        {"even 0x250000, difficulty 1: third hits", 1, 0x250000, {2, 1, 2, 0x30}, 0xA0, 4, true},
        {"even 0x350000, difficulty 1: first hits", 1, 0x350000, {2, 0x20}, 0x20, 4, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chooser_run r(w.difficulty);
        r.place(w.dx);
        switch (w.draws.size()) {
        case 1: r.f.random_script({w.draws[0]}); break;
        case 2: r.f.random_script({w.draws[0], w.draws[1]}); break;
        case 4: r.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]}); break;
        // A row with a number of draws that has no case above fails here instead of running
        // without its script.
        default: FAIL();
        }
        r.run();
        // The exact count matters: it shows which draws were skipped, such as D1 at exactly
        // 0x800000.
        EXPECT_EQ(r.f.draws(), (int)w.draws.size());
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(r.turns(), w.turn ? 1u : 0u);
    }
}

TEST(St042Chooser, GatesAndHeights) {
    struct row {
        const char *name;
        int32_t dx;
        uint32_t a_height, o_height, a_floor, o_floor;
        int32_t dz;
        uint32_t roll;
        uint16_t held, pressed;
        bool turn;
    };
    const uint32_t G = 0x01000000;  // the ground
    // Heights shrink upward, so G - 0x500000 is 80.0 above the ground. The lane limit in depth is
    // inclusive: 0x100000 passes and 0x100001 ends the choice. In the last row both heights are
    // equal and the opponent stands on a raised floor, so the airborne fighter is not the higher
    // one and nothing is pressed.
    const row rows[] = {
        {"roll failed", 0x100000, G, G, G, G, 0, 0x100, 0x7777, 0x6666, false},
        {"dz 0x100000: same lane", 0x100000, G, G - 0x500000, G, G, 0x100000, 1, 0xA0, 1, true},
        {"dz 0x100001: ends", 0x100000, G, G - 0x500000, G, G, 0x100001, 1, 0x7777, 0x6666, false},
        {"O airborne, close and low", 0x100000, G, G - 0x500000, G, G, 0, 1, 0xA0, 1, true},
        {"O airborne, close, higher", 0x100000, G, G - 0x700000, G, G, 0, 1, 0, 4, true},
        {"O airborne, mid", 0x300000, G, G - 0x700000, G, G, 0, 1, 0, 4, true},
        {"O airborne, far up: H1x", 0x500000, G, G - 0x700000, G, G, 0, 1, 0x20, 4, true},
        {"O airborne, very high, close: H1x", 0x100000, G, G - 0x900000, G, G, 0, 1, 0x20, 4, true},
        {"A higher, close", 0x200000, G - 0x400000, G, G, G, 0, 1, 0x20, 1, true},
        {"A higher, mid", 0x500000, G - 0x500000, G, G, G, 0, 1, 0x20, 4, true},
        {"both airborne, O higher", 0x200000, G - 0x100000, G - 0x500000, G, G, 0, 1, 0, 1, true},
        {"both airborne, O higher, mid", 0x500000, G - 0x100000, G - 0x600000, G, G, 0, 1, 0, 4, true},
        {"both airborne, far", 0x600000, G - 0x100000, G - 0x500000, G, G, 0, 1, 0x7777, 0x6666, false},
        {"A airborne below O's level, O grounded", 0x200000, G - 0x100000, G - 0x100000, G, G - 0x100000, 0,
         1, 0x7777, 0x6666, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chooser_run r(0);
        r.f.stub_ret(game::F_0606EF58, w.roll);
        r.place(w.dx, w.a_height, w.o_height, w.a_floor, w.o_floor, w.dz);
        r.f.random_script({});
        r.run();
        // Once the roll has passed, these airborne cases are decided by position alone, so no
        // random number may be used. A failed roll must also end the choice before the first draw.
        EXPECT_EQ(r.f.draws(), 0);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(r.turns(), w.turn ? 1u : 0u);
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606EEFE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            }
    }
}

// Enters the chooser at an inner address, past its register saves, so the test has to build the
// stack frame that the exit path will take down.
TEST(St042Chooser, AwayEntry) {
    chooser_run r;
    // The code at this address expects the actor in r14 already.
    r.f.c.r[14] = A;
    const uint32_t sp = r.f.c.r[15];
    // Saved registers go on from r14 down to r8, then the return address, then 8 bytes of locals.
    // The exit takes them off in reverse, so another order or size would restore wrong values or
    // return to a wrong address.
    for (int n = 14; n >= 8; --n) r.f.push_arg(n == 14 ? 0x14141414u : 0x08080808u * (uint32_t)(n - 7));
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.c.r[15] -= 8;
    const uint32_t next = r.f.run_raw(0x0609A488);
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    // A balanced stack pointer and the 0x14141414 back in r14 show that the frame was fully taken
    // down.
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
    // Both fighters are at X 0, and equal X uses the 0x40 side, here together with 0x10. The
    // pressed word keeps its marker, as in the D1 rows.
    EXPECT_EQ(r.f.get16(A + act::HELD), 0x50u);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), 0x6666u);
}

}  // namespace
