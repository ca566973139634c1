// The beam kind's computer control: the task's states and the attack choice's distance bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Runs two guest routines of the st042 module on small hand-filled records and compares the memory
// they leave and the calls they make with tables. Both take the control block in R4 and reach the
// fighter through its ACTOR word. The first test drives the control step, which moves the block
// through its states and, in state 16, stores the nearest opponent before calling the attack
// choice; that choice is only a stub there. The second test runs the choice itself, so it has to
// write ACTOR and OPPONENT first. The choice acts by overwriting the fighter's pad words, which
// the checks read back.
constexpr uint32_t K = 0x060C7000u;  // the control block
constexpr uint32_t S = 0x060C7400u;  // the beam fighter
constexpr uint32_t O = 0x060C7800u;  // its nearest opponent
constexpr uint32_t T = 0x060C7C00u;  // a random target

// Writes the expected calls in the format called() uses, hex and a trailing space for each, so one
// string comparison covers which helpers ran, their order and their number. An empty list gives
// "".
std::string names(std::initializer_list<uint32_t> v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// A control step ready to run: one live fighter, an opponent and the helpers stubbed. One stub
// holds a pointer to this object, so it has to stay where it was built while the step runs.
struct beam_control_run {
    guest_fixture f{&st042_module};
    // Read when the stub is called, not when it is installed, so a row can change it after
    // construction; 0 means that no opponent was found.
    uint32_t nearest = O;
    beam_control_run() {
        f.fill(K, K + 128, 0);
        // The records start 0x400 bytes apart, so clearing 440 bytes of one stops short of the
        // next.
        for (uint32_t a : {S, O, T}) f.fill(a, a + 440, 0);
        f.put32(K + ctl::ACTOR, S);
        // RUN 4 with STATE 1 is the live fighter the rows start from. RUN 0 reads as freed, STATE
        // 0 as not live yet and STATE 2 as ending.
        f.put16(S + act::RUN, 4);
        f.put16(S + act::STATE, 1);
        // Three different nonzero words, so a cleared pad word can be told from an untouched one
        // and from one written into the wrong field.
        f.put16(S + act::HELD, 0x1111);
        f.put16(S + act::PRESSED, 0x2222);
        f.put16(S + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
        // Only the left edge is given a value, 256 as 16.16 fixed point, so the rows about leaving
        // the screen test that side.
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        // These stubs change no fighter field, so the action, motion and pad values checked later
        // come from the control step itself.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           k0::F_060093FA, st042::F_0609DDFC})
            f.stub(a);
        f.stub(game::F_0606ECF2, [](sh2_ctx &c) { c.r[0] = T; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
    }
    // Lists the recorded calls in the order they happened, including the random number routine
    // that random_script serves.
    std::string called() const {
        std::string s;
        for (const call_rec &r : f.calls) s += gt_hex(r.addr) + " ";
        return s;
    }
};

TEST(St042BeamControl, States) {
    // Inputs come first, from state to random; the fields from calls onward are what the step must
    // leave behind.
    struct row {
        const char *name;
        // state belongs to the control block, task_state to the fighter's own record; the two
        // advance separately, as when state 17 goes to 48 while the fighter goes from 1 to 2.
        uint16_t state, task_state, run;
        uint8_t event, action;
        // Signed, because a countdown already below zero must count as run out: the row with -3
        // picks a new target just as the row with 0 does.
        int16_t retarget;
        uint32_t x, nearest, random;
        std::string calls;
        uint16_t state_after, task_state_after;
        // False just for the two scene rows: with STORY_EVENT set the step leaves before it clears
        // the pads, and only the check for an ending fighter still runs.
        bool pads_cleared;
        uint8_t action_after, mode_after;
        int16_t retarget_after;
        uint32_t target_after;
    };
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, RT = game::F_0606ECF2, RN = k0::F_06012336,
                   ST = game::F_0606C70E, NE = game::F_0606EA28, CH = st042::F_0609DDFC,
                   GU = game::F_0606CBF8, FR = k0::F_060093FA;
    // EDGE_OFF is 256 - 128 = 128 in 16.16, exactly 128 left of the edge. The comparison is
    // strict: at this X the fighter stays in state 17, and one unit less ends it, with state 48
    // and fighter STATE 2.
    const uint32_t X = 0x01800000, EDGE_OFF = 0x01000000 - 0x00800000;
    // In state 16 the order is countdown, nearest opponent, attack choice, then the last helper. A
    // new countdown is the random number with 0x04FF kept, so 0xFFFF gives 0x04FF and 0x0377 gives
    // 0x0077. Without an opponent the step stops after the search, yet the countdown has already
    // gone from 5 to 4. A freed or ending fighter is noticed before that, so there the countdown
    // keeps its 5.
    const row rows[] = {
        {"0: not live yet", 0, 0, 4, 0, 9, 7, X, O, 0, "", 0, 0, true, 9, 0, 7, 0},
        {"0: comes in", 0, 1, 4, 0, 9, 7, X, O, 0, names({C5}), 16, 1, true, 16, 2, 0, 0},
        {"1: comes in to leave", 1, 1, 4, 0, 9, 7, X, O, 0, names({C5}), 17, 1, true, 16, 2, 0, 0},
        {"16: retarget", 16, 1, 4, 0, 9, 0, X, O, 0xFFFF, names({RT, RN, ST, NE, CH, GU}), 16, 1, true, 9, 0,
         0x04FF, T},
        {"16: retarget, 0x0300 masked off", 16, 1, 4, 0, 9, -3, X, O, 0x0377, names({RT, RN, ST, NE, CH, GU}),
         16, 1, true, 9, 0, 0x0077, T},
        {"16: counting down", 16, 1, 4, 0, 9, 5, X, O, 0, names({NE, CH, GU}), 16, 1, true, 9, 0, 4, 0},
        {"16: no opponent", 16, 1, 4, 0, 9, 5, X, 0, 0, names({NE}), 16, 1, true, 9, 0, 4, 0},
        {"17: out of 107", 17, 1, 4, 0, 107, 0, X, O, 0, names({C5, C6}), 17, 1, true, 101, 1, 0, 0},
        {"17: off the edge by exactly 128", 17, 1, 4, 0, 22, 0, EDGE_OFF, O, 0, "", 17, 1, true, 22, 0, 0, 0},
        {"17: off the edge", 17, 1, 4, 0, 22, 0, EDGE_OFF - 1, O, 0, "", 48, 2, true, 22, 0, 0, 0},
        {"16: the fighter freed", 16, 1, 0, 0, 9, 5, X, O, 0, names({FR}), 49, 1, true, 9, 0, 5, 0},
        {"16: the fighter ending", 16, 2, 4, 0, 9, 5, X, O, 0, names({FR}), 49, 2, true, 9, 0, 5, 0},
        {"49: freed", 49, 1, 4, 0, 9, 5, X, O, 0, names({FR}), 49, 1, true, 9, 0, 5, 0},
        {"scene: only the ending check", 16, 2, 4, 1, 9, 5, X, O, 0, "", 48, 2, false, 9, 0, 5, 0},
        {"scene: nothing", 16, 1, 4, 1, 9, 5, X, O, 0, "", 16, 1, false, 9, 0, 5, 0},
        {"other state", 20, 1, 4, 0, 9, 5, X, O, 0, "", 20, 1, true, 9, 0, 5, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_control_run r;
        r.nearest = w.nearest;
        // Loaded for each row, though only the rows that pick a new target draw from it.
        r.f.random_script({w.random});
        r.f.put16(K + ctl::STATE, w.state);
        r.f.put16(K + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put16(S + act::STATE, w.task_state);
        r.f.put16(S + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(S + act::ACTION, w.action);
        r.f.put32(S + act::X, w.x);
        // Nonzero speeds, so that the zeroes expected on coming in must have been written by the
        // step.
        r.f.put32(S + act::VX, 0x5555);
        r.f.put32(S + act::VHEIGHT, 0x6666);
        r.f.put16(S + act::FRAME_TIMER, 0x7777);
        r.f.c.r[4] = K;
        r.f.run(0x0609DC2C);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(K + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(S + act::STATE), w.task_state_after);
        // Cleared even in a state the step has no work for, such as 20, so that no old input keeps
        // driving the fighter.
        EXPECT_EQ(r.f.get16(S + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(S + act::PRESSED), w.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(r.f.get16(S + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        EXPECT_EQ(r.f.get8(S + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(S + act::MOTION), w.mode_after);
        EXPECT_EQ((int16_t)r.f.get16(K + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(gt_hex(r.f.get32(K + ctl::TARGET)), gt_hex(w.target_after));
        // Holds only for the step that enters state 16 from a lower state; the fighter must start
        // there without leftover speed.
        if (w.state_after == 16 && w.state < 16) {
            EXPECT_EQ(r.f.get32(S + act::VX), 0u);
            EXPECT_EQ(r.f.get32(S + act::VHEIGHT), 0u);
        }
        // The search result is stored even when it is 0, so an opponent from an earlier step
        // cannot linger in the block. Rows with no calls never reach the search and are left out.
        if (w.state == 16 && w.calls.size() > 0 && w.state_after == 16) {
            EXPECT_EQ(gt_hex(r.f.get32(K + ctl::OPPONENT)), gt_hex(w.nearest));
        }
        for (const call_rec &c : r.f.calls) {
            // Four helpers work on the control block and the others on the fighter, so R4 must be
            // switched between calls. The random number routine is skipped because its R4 is not
            // part of what is tested.
            const bool on_block = c.addr == game::F_0606C70E || c.addr == st042::F_0609DDFC ||
                                  c.addr == game::F_0606CBF8 || c.addr == k0::F_060093FA;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_block ? K : S));
            }
        }
    }
    // A fighter standing still while leaving has its frame timer held at 0.
    beam_control_run r;
    r.f.put16(K + ctl::STATE, 17);
    // Action 16 is the one the fighter is given on coming in. The 0x7777 written below must be
    // gone after one step.
    r.f.put8(S + act::ACTION, 16);
    r.f.put32(S + act::X, X);
    r.f.put16(S + act::FRAME_TIMER, 0x7777);
    r.f.c.r[4] = K;
    r.f.run(0x0609DC2C);
    EXPECT_EQ(r.f.get16(S + act::FRAME_TIMER), 0u);
}

// One situation for the attack choice and the pad words it must produce. A row where the choice
// does nothing expects the three starting words unchanged.
struct choice_case {
    const char *name;
    // Fighter position: X, height, floor and depth. Smaller heights are higher up, and a height
    // different from the floor means in the air.
    uint32_t sx, sh, sfloor, sz;
    uint32_t ox, oh, ofloor, oz;
    uint8_t facing;
    // The gauge decides whether the special is considered: 64 is too few and 100 is enough.
    int16_t points;
    // 0 ends the choice at once, before a random number is drawn.
    uint32_t roll;  // R0 of the success roll
    std::vector<uint32_t> randoms;
    // Counted apart from the pad words, because two paths can leave the same words: with 64 points
    // the special is dropped after one number, with 100 points and a failed roll after two.
    int draws;
    uint16_t held, pressed, changed;
    bool faces;  // the facing correction ran
    // Flags at offsets 354 and 358 of the fighter, the same two the special command check reads.
    // Facing 0 sets the first and facing 1 the second. Both special rows put the opponent at the
    // larger X, so the facing picks the flag, not the opponent's side.
    uint8_t flag354, flag358;
};

TEST(St042BeamControl, AttackChoice) {
    // Floor and starting X share a number, so X + G in the rows simply means 256 units away.
    const uint32_t G = 0x01000000;  // the floor of both
    const uint32_t X = 0x01000000;
    // Before the run the pad words hold what the common control step wrote: 0x1111, 0x2222, 0x3333.
    const choice_case rows[] = {
        {"failed roll", X,      G,     G, 0, X + 0x100000, G, G, 0, 0, 0, 0, {}, 0, 0x1111,
         0x2222,        0x3333, false, 0, 0},
        {"other line", X, G,      G,      0,      X + 0x100000, G, G, 0x00100001, 0, 0, 1,
         {},           0, 0x1111, 0x2222, 0x3333, false,        0, 0},
        {"line edge acts", X,      G,    G, 0, X + 0x100000, G, G, 0x00100000, 0, 0, 1, {1}, 1, 0x0080,
         0x0004,           0x3333, true, 0, 0},
        {"close, odd: toward + 0x0004",
         X + 0x100000,
         G,
         G,
         0,
         X,
         G,
         G,
         0,
         0,
         0,
         1,
         {1},
         1,
         0x0040,
         0x0004,
         0x3333,
         true,
         0,
         0},
        {"near, odd: 0x0001",
         X,
         G,
         G,
         0,
         X + 0x500000,
         G,
         G,
         0,
         0,
         0,
         1,
         {3},
         1,
         0,
         0x0001,
         0x3333,
         true,
         0,
         0},
        {"jump roll passes",
         X,
         G,
         G,
         0,
         X + 0x900000,
         G,
         G,
         0,
         0,
         0,
         1,
         {0x10},
         1,
         0x0090,
         0x2222,
         0x3333,
         false,
         0,
         0},
        {"jump roll fails: a second number",
         X,
         G,
         G,
         0,
         X + 0x900000,
         G,
         G,
         0,
         0,
         0,
         1,
         {1, 0},
         2,
         0x0080,
         0x0004,
         0x3333,
         true,
         0,
         0},
        {"exactly 128: no jump roll",
         X,
         G,
         G,
         0,
         X + 0x800000,
         G,
         G,
         0,
         0,
         0,
         1,
         {0},
         1,
         0x0080,
         0x0004,
         0x3333,
         true,
         0,
         0},
        {"far, points 64: no special",
         X,
         G,
         G,
         0,
         X + G,
         G,
         G,
         0,
         0,
         64,
         1,
         {1},
         1,
         0x1111,
         0x2222,
         0x3333,
         false,
         0,
         0},
        {"far, special toward smaller X",
         X,
         G,
         G,
         0,
         X + G,
         G,
         G,
         0,
         1,
         100,
         1,
         {1, 0x20},
         2,
         0x1111,
         0x2222,
         0x1000,
         false,
         0,
         1},
        {"far, special toward larger X",
         X,
         G,
         G,
         0,
         X + G,
         G,
         G,
         0,
         0,
         100,
         1,
         {1, 0x20},
         2,
         0x1111,
         0x2222,
         0x1000,
         false,
         1,
         0},
        {"far, special roll fails",
         X,
         G,
         G,
         0,
         X + G,
         G,
         G,
         0,
         0,
         100,
         1,
         {1, 0x21},
         2,
         0x1111,
         0x2222,
         0x3333,
         false,
         0,
         0},
        {"close, even: 0x0004",
         X,
         G,
         G,
         0,
         X + 0x200000,
         G,
         G,
         0,
         0,
         0,
         1,
         {2},
         1,
         0,
         0x0004,
         0x3333,
         true,
         0,
         0},
        {"even: toward-down + 0x0001",
         X,
         G,
         G,
         0,
         X + 0x300000,
         G,
         G,
         0,
         0,
         0,
         1,
         {2},
         1,
         0x00A0,
         0x0001,
         0x3333,
         true,
         0,
         0},
        {"even: toward-down from the right",
         X + 0x300000,
         G,
         G,
         0,
         X,
         G,
         G,
         0,
         0,
         0,
         1,
         {2},
         1,
         0x0060,
         0x0001,
         0x3333,
         true,
         0,
         0},
        {"even, far: nothing",
         X,
         G,
         G,
         0,
         X + 0xC00000,
         G,
         G,
         0,
         0,
         0,
         1,
         {2},
         1,
         0x1111,
         0x2222,
         0x3333,
         false,
         0,
         0},
        {"opponent in the air, near",
         X,
         G,
         G,
         0,
         X + 0x500000,
         G - 0x500000,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         0,
         0x0001,
         0x3333,
         true,
         0,
         0},
        {"opponent in the air, second band",
         X,
         G,
         G,
         0,
         X + 0x500000,
         G - 0x700000,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         0,
         0x0004,
         0x3333,
         true,
         0,
         0},
        {"opponent high above",
         X,
         G,
         G,
         0,
         X + 0x500000,
         G - 0x800000,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         0x1111,
         0x2222,
         0x3333,
         false,
         0,
         0},
        {"fighter higher, opponent grounded",
         X,
         G - 0x500000,
         G,
         0,
         X + 0x500000,
         G,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         0,
         0x0001,
         0x3333,
         true,
         0,
         0},
        {"both in the air, opponent higher",
         X,
         G - 0x100000,
         G,
         0,
         X + 0x900000,
         G - 0x200000,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         0,
         0x0004,
         0x3333,
         true,
         0,
         0},
        {"both in the air, fighter higher, far",
         X,
         G - 0x300000,
         G,
         0,
         X + 0x900000,
         G - 0x200000,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         0x1111,
         0x2222,
         0x3333,
         false,
         0,
         0},
    };
    // Distances are 16.16, so 0x00100000 is 16, the largest depth gap that still acts. On the
    // ground an even number gives 0x0004 at 32, toward-down with 0x0001 at 48, toward with 0x0004
    // at 128 and nothing at 192. The jump roll comes in above 128: at 144 a failed one costs a
    // second number. With someone in the air no number is drawn and the height gap matters: 80
    // gives 0x0001, 112 gives 0x0004 and 128 nothing.
    for (const choice_case &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row, so stubs, recorded calls and the draw count do not carry
        // over.
        guest_fixture f{&st042_module};
        f.fill(K, K + 128, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(K + ctl::ACTOR, S);
        f.put32(K + ctl::OPPONENT, O);
        f.put32(S + act::X, w.sx), f.put32(S + act::HEIGHT, w.sh), f.put32(S + act::FLOOR, w.sfloor);
        f.put32(S + act::DEPTH, w.sz);
        f.put32(O + act::X, w.ox), f.put32(O + act::HEIGHT, w.oh), f.put32(O + act::FLOOR, w.ofloor);
        f.put32(O + act::DEPTH, w.oz);
        f.put8(S + act::FACING, w.facing);
        f.put16(S + act::GAUGE, (uint16_t)w.points);
        f.put16(S + act::HELD, 0x1111), f.put16(S + act::PRESSED, 0x2222), f.put16(S + act::CHANGED, 0x3333);
        f.stub_ret(game::F_0606EF58, w.roll);
        // Stands in for the absolute value helper, so the distance bands work with the opponent on
        // either side. Negating as unsigned avoids signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        uint16_t held_at = 0, pressed_at = 0;
        // Facing is left to this helper, which needs the fighter in R4 and the opponent in R5. The
        // stub turns nobody; the row only records whether it was called.
        f.stub(game::F_0606EEFE, [&](sh2_ctx &c) {
            held_at = (uint16_t)f.get16(S + act::HELD), pressed_at = (uint16_t)f.get16(S + act::PRESSED);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(S));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
        });
        // Rows without numbers get no script, since their path must not draw. Each length has its
        // own braced list, so a row with three numbers needs a branch of its own here.
        if (!w.randoms.empty()) {
            if (w.randoms.size() == 1) f.random_script({w.randoms[0]});
            if (w.randoms.size() == 2) f.random_script({w.randoms[0], w.randoms[1]});
        }
        f.c.r[4] = K;
        f.run(0x0609DDFC);
        EXPECT_EQ(f.draws(), w.draws);
        EXPECT_EQ(gt_hex(f.get16(S + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(S + act::PRESSED)), gt_hex(w.pressed));
        // The special shows up only here: CHANGED becomes 0x1000, the trigger bit of the command
        // check, while HELD and PRESSED keep their starting words.
        EXPECT_EQ(gt_hex(f.get16(S + act::CHANGED)), gt_hex(w.changed));
        bool faced = false;
        for (const call_rec &c : f.calls) faced |= c.addr == game::F_0606EEFE;
        EXPECT_EQ(faced, w.faces);
        EXPECT_EQ(f.get8(S + 354), w.flag354);
        EXPECT_EQ(f.get8(S + 358), w.flag358);
    }
}

}  // namespace
