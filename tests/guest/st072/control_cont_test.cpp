// Kind B20A's control task past its dispatch: the wait of state 1, the ambush of state 18 with its
// distance tests, the notice step and its popup, the chase steps' tails; and the attack choice.
#include <gtest/gtest.h>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// Unlike the rig of the control tests, this one clears P1 and P2 as well, so a score that a test
// does not set starts at 0.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u, P1 = 0x060C1800u, P2 = 0x060C1C00u;
constexpr uint32_t POP = 0x060C3000u;  // the popup's record
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

// Leaves the continuations F_0609BC5C, F_0609BD24 and F_0609C058 and the attack choice F_0609C08C
// unstubbed, so a run from the task's entry goes on through them. The target search F_0606ECF2
// gets no stub either; the chase tails are therefore entered just past it, with its result placed
// in R0.
struct rig {
    guest_fixture f{&st072_module};
    // Results of the opponent search F_0606EA28 and of the allocation F_06009478, read when the
    // stubs are called. 0 means no opponent, or no room for the popup.
    uint32_t nearest = OPP, popup = POP;
    rig() {
        st072_runtime(f);
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP, P1, P2}) f.fill(a, a + 440, 0);
        // Filled with 0xEE rather than 0, so that a field expected to be 0 proves that the code
        // wrote it.
        f.fill(POP, POP + 212, 0xEE);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8,
              game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606EEFE})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        // Rounds a byte size up to blocks of 128: 212 bytes give (212 + 127) / 128 = 2, the value
        // the notice test expects in R6.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = popup; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(k0::STORY_ACTORS + 4, 0);
        f.put32(k0::STORY_ACTORS + 8, 0);
        f.put32(EDGE_L, 0x01000000);
        f.put32(EDGE_R, 0x02400000);
        f.put8(k0::STORY_EVENT, 0);
    }
    // Sets the state and runs one frame. The call log is cleared first, so count() sees that frame
    // alone.
    void run(uint16_t state) {
        f.put16(R + ctl::STATE, state);
        f.calls.clear();
        f.c.r[4] = R;
        f.run(0x0609BB6E);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// One frame takes state 1 to 18. It sets the byte at A + 285 and BOUNDS_OFF, which the notice step
// clears again when the actor gives up waiting.
TEST(St072ControlCont, StateOneLiesInWait) {
    rig g;
    // A nonzero start, so that the reset to 0 can be seen.
    g.f.put16(R + ctl::RETARGET, 9);
    g.run(1);
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 18u);
    EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 0u);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 64u);
    EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(g.f.get8(A + 285), 1u);
    EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), 1u);
    ASSERT_EQ(g.count(game::F_0606C5F0), 1u);
    EXPECT_EQ(calls_to(g.f, game::F_0606C5F0)[0].r[4], A);
    // The stub before this call leaves 0xDEADBEEF in R4, so A here shows that the code loaded it
    // again.
    EXPECT_EQ(calls_to(g.f, game::F_0606C612)[0].r[4], A);
}

// State 18 tests the left limit first, then looks for an opponent. While the actor still waits
// (action 64), the opponent must be nearer than 0xA00000 in X and 0x300000 in depth; once another
// action has replaced 64, any distance starts the chase.
TEST(St072ControlCont, AmbushDistances) {
    struct row {
        const char *name;
        int32_t x, ox;  // A's and O's X (the left edge is 0x01000000)
        int32_t depth;  // A's depth (O's is 0)
        uint8_t action;
        bool opponent;
        uint16_t state_after;
    };
    // Each limit is tried on its exact value. With A at 0x01800000, an opponent at 0x02200000 is
    // 0xA00000 away and ignored, while one at 0x021FFFFF is 0x9FFFFF away and noticed. In the edge
    // rows 0x00800000 is 0x01000000 less 128.0.
    const row rows[] = {
        {"exactly 128.0 left of the edge keeps waiting", 0x00800000, 0x03000000, 0, 64, true, 18},
        {"one unit further runs off", 0x007FFFFF, 0x03000000, 0, 64, true, 48},
        {"no opponent", 0x01800000, 0x01800000, 0, 64, false, 18},
        {"exactly 0xA00000 in X is far", 0x01800000, 0x02200000, 0, 64, true, 18},
        {"near in X and depth", 0x01800000, 0x021FFFFF, 0x002FFFFF, 64, true, 17},
        {"near in X, exactly 0x300000 in depth", 0x01800000, 0x01000000, 0x00300000, 64, true, 18},
        {"hit out of waiting: far in depth", 0x01800000, 0x01000000, 0x00300000, 5, true, 17},
        {"hit out of waiting: far in X", 0x01800000, 0x04000000, 0, 5, true, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.nearest = r.opponent ? OPP : 0;
        g.f.put32(A + act::X, r.x);
        g.f.put32(OPP + act::X, r.ox);
        g.f.put32(A + act::DEPTH, r.depth);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 7);
        g.run(18);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get16(A + act::STATE), r.state_after == 48 ? 2u : 1u);
        // A frame that runs off ends before the opponent search, so there is no stored result to
        // compare.
        if (r.state_after != 48) {
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), r.opponent ? OPP : 0u);
        }
        if (r.state_after == 17) {
            // The notice step turns toward the opponent: facing 1 with the opponent on the left,
            // otherwise 0. The flight uses the same values the other way round.
            EXPECT_EQ(g.f.get8(A + act::FACING), r.x > r.ox ? 1u : 0u);
            EXPECT_EQ(g.f.get8(A + act::ACTION), 3u);
        } else {
            EXPECT_EQ(g.f.get8(A + act::FACING), 7u);
            EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        }
    }
}

// Each filled slot gets the full 8 points, not a share: 3 becomes 11 with or without a second
// slot, and 5 becomes 13 only when slot 2 is filled. An empty slot is skipped.
TEST(St072ControlCont, RunningOffCreditsThePresentSlots) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        rig g;
        g.f.put32(k0::STORY_ACTORS + 4, P1);
        if (second) g.f.put32(k0::STORY_ACTORS + 8, P2);
        g.f.put16(P1 + act::SCORE, 3);
        g.f.put16(P2 + act::SCORE, 5);
        g.f.put32(A + act::X, 0);
        g.run(18);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), 48u);
        EXPECT_EQ(g.f.get16(P1 + act::SCORE), 11u);
        EXPECT_EQ(g.f.get16(P2 + act::SCORE), second ? 13u : 5u);
        // The limit test comes first, so the opponent search is never reached.
        EXPECT_EQ(g.count(game::F_0606EA28), 0u);
    }
}

// The popup is optional: when the allocation returns 0, the state, the target and the timer are
// set all the same, and only the filling of the popup's record is skipped.
TEST(St072ControlCont, NoticeStartsTheChaseAndThePopup) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room);
        rig g;
        if (!room) g.popup = 0;
        g.f.put32(A + act::X, 0x01800000);
        g.f.put32(A + act::HEIGHT, 0x00500000);
        g.f.put32(A + act::DEPTH, 0x00100000);
        g.f.put32(OPP + act::X, 0x01900000);
        // These two flags and action 64 are what state 1 leaves behind, set by hand because the
        // run starts at state 18.
        g.f.put8(A + 285, 1);
        g.f.put8(A + act::BOUNDS_OFF, 1);
        g.f.put8(A + act::ACTION, 64);
        g.run(18);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), 17u);
        EXPECT_EQ(g.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(g.f.get8(A + 285), 0u);
        EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), 0u);
        EXPECT_EQ(g.f.get32(R + ctl::TARGET), OPP);
        // The first target is the opponent just noticed, kept while the timer counts down from
        // 256; only then does the chase draw a new one.
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 256u);
        ASSERT_EQ(g.count(k0::F_06009478), 1u);
        const call_rec &al = calls_to(g.f, k0::F_06009478)[0];
        EXPECT_EQ(al.r[4], 0xB0u);
        EXPECT_EQ(al.r[5], 0x210u);
        EXPECT_EQ(al.r[6], 2u);
        EXPECT_EQ(gt_hex(al.r[7]), gt_hex(game::F_060776F8));
        EXPECT_EQ(g.count(game::F_0606CCFC), room ? 1u : 0u);
        // Without a record there is nothing to inspect: POP was never handed out.
        if (!room) continue;
        EXPECT_EQ(calls_to(g.f, game::F_0606CCFC)[0].r[4], POP);
        EXPECT_EQ(calls_to(g.f, game::F_0606CD04)[0].r[4], POP + 76);
        EXPECT_EQ(calls_to(g.f, game::F_0606CD3A)[0].r[4], POP + 100);
        EXPECT_EQ(calls_to(g.f, game::F_0606CD5C)[0].r[4], POP + 120);
        EXPECT_EQ(g.f.get8(POP + 186), 0u);
        EXPECT_EQ(g.f.get8(POP + 91), 60u);
        EXPECT_EQ(g.f.get16(POP + 180), 16u);
        EXPECT_EQ(g.f.get16(POP + 160), 144u);
        EXPECT_EQ(g.f.get32(POP + 124), 0x01800000u);
        // The sum wraps in 32 bits: 0x00500000 + 0xFFB80000 = 0x00080000, which is the actor's
        // height less 72.0. Smaller heights are higher up, so the popup stands above the actor, at
        // the same X and depth.
        EXPECT_EQ(g.f.get32(POP + 128), 0x00500000u + 0xFFB80000u);
        EXPECT_EQ(g.f.get32(POP + 132), 0x00100000u);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(g.f.get32(POP + off), 0u) << off;
        EXPECT_EQ(g.f.get16(POP + 164), 256u);
        EXPECT_EQ(g.f.get8(POP + 187), 0u);
        EXPECT_EQ(g.f.get16(POP + 174), 4u);
    }
}

// Here F_0609C058 runs for real, so its store of facing 1 is visible. An equal X counts as on the
// right; one unit less gives facing 0.
TEST(St072ControlCont, FlightTurnsAwayFromAnOpponentOnItsRight) {
    for (int32_t ox : {0x01800000, 0x017FFFFF}) {
        SCOPED_TRACE(ox);
        rig g;
        g.f.put8(A + act::ACTION, 65);
        g.f.put32(A + act::X, 0x01800000);
        g.f.put32(OPP + act::X, ox);
        g.f.put8(A + act::FACING, 7);
        g.run(32);
        EXPECT_EQ(g.f.get8(A + act::FACING), ox >= 0x01800000 ? 1u : 0u);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), 32u);
    }
}

// The chase steps' tails entered on their own: past the draw of a target, at the input step, and the
// guard reaction with PR and R8 popped.
TEST(St072ControlCont, ChaseContinuations) {
    struct row {
        const char *name;
        // target is placed in R0 as the search's result, nearest is what F_0606EA28 returns and
        // random is the scripted draw. The entry at 0x0609BCF2 lies past the timer, so its row
        // expects the 77 put in beforehand and makes no use of the draw.
        uint32_t entry, target, nearest, random;
        bool input, choice;
        uint16_t timer;
    };
    // The timer keeps the draw's bits 0x4FF: 0x1FFF gives 0x4FF, 0x1B00 gives 0 and 0x0123 gives
    // 0x23. A timer of 0 is stored as it is, so the next frame draws again.
    const row rows[] = {
        {"new target", 0x0609BC8E, OPP, OPP, 0x1FFF, true, true, 0x4FF},
        {"a draw of 0 stores 0", 0x0609BC8E, OPP, OPP, 0x1B00, true, true, 0},
        {"no random opponent: no input step", 0x0609BC8E, 0, OPP, 0x0123, false, true, 0x0023},
        {"no nearest opponent: no choice", 0x0609BC8E, OPP, 0, 0x0123, true, false, 0x0023},
        {"state 17's input step", 0x0609BCF2, OPP, OPP, 0, true, true, 77},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.nearest = r.nearest;
        g.f.stub(st072::F_0609C08C, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        g.f.random_script({r.random});
        g.f.put16(R + ctl::RETARGET, 77);
        g.f.put32(R + ctl::TARGET, OPP);
        // The frame of the routine start: PR, R8 to R14 as it pushed them.
        for (int reg = 14; reg >= 8; --reg) g.f.push_arg(0x51000000u + reg);
        // Pushed last, so PR is on top and comes off first, as the routine's exit expects.
        g.f.push_arg(0x0609ABCDu);
        // The registers that the dispatch would have loaded; entering past it, the code finds them
        // only if they are set here.
        g.f.c.r[13] = R;
        g.f.c.r[14] = A;
        g.f.c.r[9] = game::F_0606EA28;
        g.f.c.r[0] = r.target;
        g.f.calls.clear();
        g.f.run_raw(r.entry);
        const uint32_t input = r.entry == 0x0609BC8E ? game::F_0606C70E : game::F_0606C8B4;
        EXPECT_EQ(g.count(input), r.input ? 1u : 0u);
        EXPECT_EQ(g.count(st072::F_0609C08C), r.choice ? 1u : 0u);
        EXPECT_EQ(g.count(game::F_0606CBF8), r.choice ? 1u : 0u);
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), r.timer);
        EXPECT_EQ(g.f.get32(R + ctl::TARGET), r.target);
        EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), r.nearest);
        if (r.choice) {
            const call_rec &gr = calls_to(g.f, game::F_0606CBF8)[0];
            EXPECT_EQ(gr.r[4], R);
            // The last call is a jump made after the frame is popped. It therefore sees the saved
            // PR and the pushed R8 and R14, and F_0606CBF8 returns directly to the task's caller.
            EXPECT_EQ(gt_hex(gr.pr), gt_hex(0x0609ABCDu));
            EXPECT_EQ(gr.r[14], 0x5100000Eu);
            EXPECT_EQ(gr.r[8], 0x51000008u);
        }
    }
}

// The attack choice: A on the left of O unless a row says otherwise; both on floors at height 0 unless
// heights are given. held/pressed 0xFFFF: not written.
TEST(St072ControlCont, AttackChoice) {
    struct row {
        const char *name;
        // dx and dz are O's X and depth measured from A. An actor counts as in the air when its
        // height differs from its floor, and smaller values are higher up.
        int32_t dx, dz;
        int32_t a_h, a_floor, o_h, o_floor;
        uint8_t difficulty;
        std::initializer_list<uint32_t> draws;
        bool roll;
        uint16_t held, pressed;
        int n_draws;
    };
    // Also the value both pad words are filled with, so a word the choice leaves alone still
    // compares equal to it.
    constexpr uint16_t NONE = 0xFFFF;
    // With O on the right, 0x80 is the toward word: 0xA0 is 0x80 with 0x20, and the jump's 0x90 is
    // 0x80 with 0x10. On the floor an odd draw picks by distance alone. After an even one,
    // difficulty 1 draws before each further answer and passes on low bits 0, difficulty 2 needs
    // no draw, and the difficulty 0 row gets no answer. The rows with an actor in the air draw
    // nothing.
    const row rows[] = {
        {"failed roll", 0x100000, 0, 0, 0, 0, 0, 2, {1}, false, NONE, NONE, 0},
        {"depth exactly 16.0 still answers", 0x100000, 0x100000, 0, 0, 0, 0, 0, {1}, true, 0, 1, 1},
        {"depth past 16.0", 0x100000, 0x100001, 0, 0, 0, 0, 0, {1}, true, NONE, NONE, 0},
        {"jump band: 1 in 16", 0x900000, 0, 0, 0, 0, 0, 0, {0x30}, true, 0x90, NONE, 1},
        {"jump band: missed, then odd and too far",
         0x900000,
         0,
         0,
         0,
         0,
         0,
         0,
         {0x31, 1},
         true,
         NONE,
         NONE,
         2},
        {"exactly 0x800000 draws no jump", 0x800000, 0, 0, 0, 0, 0, 0, {0x10, 1}, true, NONE, NONE, 1},
        {"odd, below 0x200000", 0x1FFFFF, 0, 0, 0, 0, 0, 0, {1}, true, 0, 1, 1},
        {"odd, exactly 0x200000", 0x200000, 0, 0, 0, 0, 0, 0, {1}, true, 0, 4, 1},
        {"odd, below 0x400000", 0x3FFFFF, 0, 0, 0, 0, 0, 0, {1}, true, 0x80, 1, 1},
        {"odd, below 0x500000", 0x4FFFFF, 0, 0, 0, 0, 0, 0, {1}, true, 0x80, 4, 1},
        {"even, below 0x200000", 0x100000, 0, 0, 0, 0, 0, 0, {0}, true, 0x20, 1, 1},
        {"even, difficulty 0: nothing", 0x200000, 0, 0, 0, 0, 0, 0, {0}, true, NONE, NONE, 1},
        {"even, difficulty 2 without draws", 0x200000, 0, 0, 0, 0, 0, 2, {0}, true, 0xA0, 1, 1},
        {"even, difficulty 1 passes", 0x200000, 0, 0, 0, 0, 0, 1, {0, 0x10}, true, 0xA0, 1, 2},
        {"even, difficulty 1: rule 3 after rule 2 fails",
         0x200000,
         0,
         0,
         0,
         0,
         0,
         1,
         {0, 1, 0},
         true,
         0x20,
         4,
         3},
        {"even, difficulty 1: every gate fails",
         0x200000,
         0,
         0,
         0,
         0,
         0,
         1,
         {0, 1, 1, 1},
         true,
         NONE,
         NONE,
         4},
        {"far on floors: A on a higher floor",
         0x500000,
         0,
         -0x100000,
         -0x100000,
         0,
         0,
         0,
         {1},
         true,
         0x20,
         4,
         1},
        {"O jumping near", 0x100000, 0, 0, 0, -0x500000, 0, 0, {}, true, 0xA0, 1, 0},
        {"O jumping high above", 0x500000, 0, 0, 0, -0x700000, 0, 0, {}, true, 0x20, 4, 0},
        {"A in the air above O", 0x200000, 0, -0x400000, 0, 0, 0, 0, {}, true, 0x20, 1, 0},
        {"both in the air, O above", 0x200000, 0, -0x100000, 0, -0x400000, 0, 0, {}, true, 0, 1, 0},
        {"both in the air, O above and far", 0x500000, 0, -0x100000, 0, -0x400000, 0, 0, {}, true, 0, 4, 0},
        {"both in the air, too far", 0x600000, 0, -0x100000, 0, -0x400000, 0, 0, {}, true, NONE, NONE, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        // Both results are nonzero, so the code must look only at the low bits of R0: 0x100 is a
        // failed roll.
        g.f.stub_ret(game::F_0606EF58, r.roll ? 0x101u : 0x100u);
        g.f.random_script(r.draws);
        g.f.put8(k0::DIFFICULTY, r.difficulty);
        g.f.put32(R + ctl::OPPONENT, OPP);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(OPP + act::X, 0x01000000 + r.dx);
        g.f.put32(OPP + act::DEPTH, r.dz);
        g.f.put32(A + act::HEIGHT, r.a_h);
        g.f.put32(A + act::FLOOR, r.a_floor);
        g.f.put32(OPP + act::HEIGHT, r.o_h);
        g.f.put32(OPP + act::FLOOR, r.o_floor);
        g.f.put16(A + act::HELD, NONE);
        g.f.put16(A + act::PRESSED, NONE);
        g.f.c.r[4] = R;
        g.f.run(0x0609C08C);
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(g.f.draws(), r.n_draws);
        // An answer that presses something also turns A toward O through F_0606EEFE. The jump
        // answer writes the held word alone and makes no such call.
        const bool turned = r.pressed != NONE;
        ASSERT_EQ(g.count(game::F_0606EEFE), turned ? 1u : 0u);
        if (turned) {
            EXPECT_EQ(calls_to(g.f, game::F_0606EEFE)[0].r[4], A);
            EXPECT_EQ(calls_to(g.f, game::F_0606EEFE)[0].r[5], OPP);
        }
    }
}

TEST(St072ControlCont, AttackChoiceFacingLeftAndThePastDrawEntry) {
    // O on the left: the toward word is 0x40.
    rig g;
    g.f.stub_ret(game::F_0606EF58, 1);
    // An odd draw at a distance of 0x400000 gives the toward word with pressed 4, the mirror of
    // the 0x80 rows above.
    g.f.random_script({1});
    g.f.put32(R + ctl::OPPONENT, OPP);
    g.f.put32(A + act::X, 0x01400000);
    g.f.put32(OPP + act::X, 0x01000000);
    g.f.c.r[4] = R;
    g.f.run(0x0609C08C);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0x40u);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 4u);
    // Past the draw of the third even answer: a draw with low bits 0 gives it, any other goes on to
    // the fourth (difficulty 2: no draw).
    for (uint32_t drawn : {0x20u, 0x21u}) {
        SCOPED_TRACE(drawn);
        rig h;
        h.f.put8(k0::DIFFICULTY, 2);
        for (int reg = 14; reg >= 8; --reg) h.f.push_arg(0x51000000u + reg);
        h.f.push_arg(0x0609ABCDu);
        // Two more words lie on top of the saved registers at this entry. They must be dropped
        // before PR is popped, which the return to 0x0609ABCD confirms.
        h.f.push_arg(0x40);
        h.f.push_arg(0x60);
        // Inside the attack choice R13 holds the opponent, not the control record as in the task's
        // own steps.
        h.f.c.r[14] = A;
        h.f.c.r[13] = OPP;
        h.f.c.r[12] = 0x300000;
        h.f.c.r[10] = 0;
        h.f.c.r[8] = 1;
        h.f.c.r[9] = 4;
        h.f.c.r[11] = game::F_0606EEFE;
        h.f.c.r[0] = drawn;
        EXPECT_EQ(gt_hex(h.f.run_raw(0x0609C24C)), gt_hex(0x0609ABCDu));
        // 0x20 has low bits 0 and takes the third answer, held 0x20. 0x21 falls through to the
        // fourth, which adds the toward word: 0x40 with 0x20 is 0x60.
        EXPECT_EQ(h.f.get16(A + act::HELD), drawn == 0x20u ? 0x20u : 0x60u);
        EXPECT_EQ(h.f.get16(A + act::PRESSED), 4u);
        EXPECT_EQ(h.f.c.r[14], 0x5100000Eu);
    }
}

}  // namespace
