// The computer controls of the stage's four own kinds: their common life cycle (the end test, the input
// hold, the take-over, the freeing), their running steps, and the attack choices of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_rig.h"

namespace {

// The tests pair a control record at C with the actor A it drives and an opponent O, then run a
// handler on C or an attack choice on its own. The output to watch is the actor's pad words: held
// at 418, pressed at 420. The handler clears them each frame and a choice fills them only when it
// acts. The state word at C + 2 goes from 0 through the take-over to 16, by way of 1 and 2 for the
// stationary kind, and ends through 48 and 49.
constexpr uint32_t A = OWN_ACTOR, O = OWN_OPPONENT, C = OWN_CONTROL;
// While this byte is 1 a control leaves both its state and the pads alone; only the end test on
// the actor comes before it.
constexpr uint32_t HOLD = 0x0601DD73u;
// What an untouched pad word reads, since the actor's memory is filled with 0xEE bytes. It tells
// "not written" from "written as 0", and the choices below rely on that difference.
constexpr uint16_t KEEP = 0xEEEE;

struct control_kind {
    const char *name;
    uint32_t handler;
    uint8_t mode, next;  // what the take-over sets: the motion mode and the next state
};
const control_kind CONTROLS[] = {
    {"first kind", 0x0609BF1A, 2, 16},
    {"second kind", 0x0609C700, 2, 16},
    {"flying kind", 0x0609CE88, 2, 16},
    {"stationary kind", 0x0609D1EC, 1, 1},
};

struct control_rig : own_rig {
    control_rig() {
        // The record gets another fill than the actor's 0xEE, so a value that strays from one to
        // the other shows.
        f.fill(C, C + 36, 0x99);
        f.put16(C + 0, 1);
        f.put32(C + 8, A);
        // Run word 4 with actor state 1 is a live actor, the starting point for every test here.
        // Run word 0 or actor state 2 makes the handler free the record, and actor state 0 keeps a
        // control in state 0 waiting.
        f.put16(A + 0, 4);
        f.put16(A + 2, 1);
        f.put8(HOLD, 0);
    }
    void state(uint16_t s) { f.put16(C + 2, s); }
};

// The rows fix the order of the handler's steps. The end test comes first: it frees even under the
// hold and leaves the pads as they were. The hold comes next and stops everything else, so state
// 48 stays 48. Then the pads are cleared, and only after that is the state looked at, which is why
// 48 and 49 both free the record with cleared pads and an unknown state such as 7 does nothing
// more.
TEST(St031OwnControls, LifeCycle) {
    struct {
        const char *name;
        uint16_t state, run, actor_state;
        uint8_t hold;
        bool frees, clears;
        uint16_t state_after;
    } rows[] = {
        {"actor freed while running: freed at once, pads kept", 16, 0, 1, 0, true, false, 49},
        {"actor removed while the input is held: freed", 16, 4, 2, 1, true, false, 49},
        {"input held: nothing", 99, 4, 1, 1, false, false, 99},
        {"waiting for the actor: pads cleared only", 0, 4, 0, 0, false, true, 0},
        {"ending state found at entry waits while held", 48, 4, 1, 1, false, false, 48},
        {"ending state found at entry", 48, 4, 1, 0, true, true, 49},
        {"freeing state found at entry", 49, 4, 1, 0, true, true, 49},
        {"another state: pads cleared only", 7, 4, 1, 0, false, true, 7},
    };
    for (const control_kind &k : CONTROLS) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            control_rig g;
            g.state(r.state);
            g.f.put16(A + 0, r.run);
            g.f.put16(A + 2, r.actor_state);
            g.f.put8(HOLD, r.hold);
            g.f.stub(k0::F_060093FA);
            g.run(k.handler, C);
            EXPECT_EQ(g.called(), r.frees ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
            if (r.frees) {
                // The freeing routine must be given the record, not the actor that the record
                // points to.
                EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(C));
                // An unchanged return address means a tail jump: the freeing routine returns
                // straight to the handler's caller.
                EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
            }
            EXPECT_EQ(g.f.get16(C + 2), r.state_after);
            for (uint32_t off : {418u, 420u, 422u}) {
                EXPECT_EQ(g.f.get16(A + off), r.clears ? 0u : KEEP) << off;
            }
            g.f.expect_ram_only({{C + 2, C + 4}, {A + 418, A + 424}});
        }
    }
}

TEST(St031OwnControls, TakeOver) {
    for (const control_kind &k : CONTROLS) {
        SCOPED_TRACE(k.name);
        control_rig g;
        g.state(0);
        // The stub destroys R4, as a real callee may, so anything the take-over does after this
        // call must find the actor and the record through other registers.
        g.f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0; });
        g.run(k.handler, C);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606C5F0});
        g.expect_r4(A);
        EXPECT_EQ(g.f.get16(C + 2), k.next);
        EXPECT_EQ(g.f.get16(C + 24), 0u);
        EXPECT_EQ(g.f.get8(A + 86), 16u);
        EXPECT_EQ(g.f.get8(A + 263), k.mode);
        EXPECT_EQ(g.f.get32(A + 140), 0u);
        std::vector<ram_range> w{{C + 2, C + 4},     {C + 24, C + 26},   {A + 86, A + 87},
                                 {A + 140, A + 144}, {A + 263, A + 264}, {A + 418, A + 424}};
        // Scale 256 is 1.0, so 96 is 0.375. The X speed at 136 is left out of this kind's allowed
        // writes, while the chasing kinds must set it to 0.
        if (k.mode == 1) {  // the stationary kind appears small and without boxes
            EXPECT_EQ(g.f.get16(A + 164), 96u);
            EXPECT_EQ(g.f.get8(A + 116), 0u);
            w.push_back({A + 164, A + 166});
            w.push_back({A + 116, A + 117});
        } else {
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            w.push_back({A + 136, A + 140});
        }
        g.f.expect_ram_only(w);
    }
}

// The running steps of the three chasing controls: the target re-pick on the timer, the steering, the
// nearest opponent, and what follows it.
TEST(St031OwnControls, RunningSteps) {
    struct {
        const char *name;
        int16_t timer;
        uint32_t random, target, nearest;
    } rows[] = {
        {"timer running", 5, 0, 0x060C5000, O},
        {"timer out: re-pick, the delay from the low bits", 0, 0x7FF, 0x060C5000, O},
        {"negative timer re-picks", -3, 0x3FF, 0, O},
        {"no nearest opponent: nothing more", 5, 0, 0x060C5000, 0},
    };
    struct kind_steps {
        const char *name;
        uint32_t handler, choice;
        bool steers, guard;
        uint32_t pick_to;  // where the re-pick is kept
    } kinds[] = {
        {"first kind", 0x0609BF1A, 0x0609C02E, true, true, 12},
        {"second kind", 0x0609C700, 0x0609C80A, true, false, 12},
    };
    for (auto &k : kinds) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            control_rig g;
            g.state(16);
            g.f.put16(C + 24, (uint16_t)r.timer);
            g.f.put32(C + 12, 0x060C5000);
            g.f.stub_ret(game::F_0606ECF2, r.target);
            g.f.stub_ret(game::F_0606EA28, r.nearest);
            g.stubs({game::F_0606C70E, game::F_0606CBF8, k.choice});
            // A script is set only where a draw is due: the timer is signed, and both 0 and -3
            // count as run out.
            if (r.timer <= 0) g.f.random_script({r.random});
            g.run(k.handler, C);
            std::vector<uint32_t> want;
            if (r.timer <= 0) {
                want.push_back(game::F_0606ECF2);
                want.push_back(k0::F_06012336);
            }
            // Steering follows the target in force after any re-pick. A re-pick that returns 0
            // therefore skips the steering, yet the search for the nearest opponent still runs.
            if ((r.timer <= 0 ? r.target : 0x060C5000) != 0) want.push_back(game::F_0606C70E);
            want.push_back(game::F_0606EA28);
            if (r.nearest) {
                want.push_back(k.choice);
                if (k.guard) want.push_back(game::F_0606CBF8);
            }
            EXPECT_EQ(g.called(), want);
            // The mask 0x4FF has bits 8 and 9 clear, so a new delay is 0 to 255 or 1024 to 1279. A
            // draw of 0x7FF gives 0x4FF (1279) and 0x3FF gives 0xFF (255). A running timer just
            // drops by one, here from 5 to 4.
            EXPECT_EQ(g.f.get16(C + 24), r.timer > 0 ? (uint32_t)(r.timer - 1) : (r.random & 0x4FFu));
            EXPECT_EQ(gt_hex(g.f.get32(C + 16)), gt_hex(r.nearest));
            for (auto &call : g.f.calls) {
                // The steering, the choice and the guard step work on the record; the pick, the
                // draw and the nearest search are entered with the actor in R4.
                const bool record =
                    call.addr == game::F_0606C70E || call.addr == game::F_0606CBF8 || call.addr == k.choice;
                EXPECT_EQ(gt_hex(call.r[4]), gt_hex(record ? C : A)) << gt_hex(call.addr);
            }
            // The guard step and the second kind's choices are tail jumps.
            if (r.nearest) {
                EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
            }
        }
    }
}

// One attack choice: A on its floor 0x500000 at X 0x1000000 (or above it by ah), O placed relative to it
// (on its floor unless oh); the pad words expected (KEEP: not written) and whether it faces O.
struct choice_case {
    const char *name;
    uint32_t roll;
    // Offsets in 16.16 fixed point. Height grows downward, so a negative oh or ah puts that
    // fighter above its floor.
    int32_t ox, oh, odepth, ah;
    std::vector<uint32_t> randoms;
    uint16_t held, pressed;
    bool turns;
};
void run_choice(uint32_t entry, const choice_case &r) {
    SCOPED_TRACE(r.name);
    control_rig g;
    // Stands in for the absolute value. The negation is done unsigned, so the smallest negative
    // number does not overflow.
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    g.f.stub_ret(game::F_0606EF58, r.roll);
    g.f.stub(game::F_0606EEFE);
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
    // Only scripts of one or two draws are spelled out. A row with three would get no script, so
    // add a case here first.
    switch (r.randoms.size()) {
    case 1: g.f.random_script({r.randoms[0]}); break;
    case 2: g.f.random_script({r.randoms[0], r.randoms[1]}); break;
    default: break;
    }
    g.run(entry, C);
    // The number of draws matters as much as the result: one draw too many would shift every later
    // random number. A failed roll, for instance, must use none.
    EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    bool turned = false;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turned, r.turns);
    // The third pad word at 422 is outside the range, so a choice must leave it alone.
    g.f.expect_ram_only({{A + 418, A + 422}});
}

constexpr int32_t U = 0x10000;  // 1.0

TEST(St031OwnControls, FirstKindAttackDecision) {
    const choice_case rows[] = {
        {"failed roll", 0x100, 20 * U, 0, 0, 0, {}, KEEP, KEEP, false},
        {"depth above 16.0", 1, 20 * U, 0, 16 * U + 1, 0, {}, KEEP, KEEP, false},
        {"depth 16.0 goes on: close, even draw", 1, 20 * U, 0, 16 * U, 0, {2}, 0x0020, 0x0001, true},
        {"close, odd draw", 1, -20 * U, 0, 0, 0, {3}, 0, 0x0001, true},
        {"48.0 is the middle band", 1, 48 * U, 0, 0, 0, {3}, 0, 0x0004, true},
        {"96.0: no ground press, nothing else", 1, 96 * U, 0, 0, 0, {0}, KEEP, KEEP, false},
        {"140.0, low nibble 0: the jump in toward larger X",
         1,
         140 * U,
         0,
         0,
         0,
         {0x10},
         0x0090,
         KEEP,
         false},
        {"140.0 toward smaller X", 1, -140 * U, 0, 0, 0, {0x20}, 0x0050, KEEP, false},
        {"140.0, nibble not 0: the band draw too", 1, 140 * U, 0, 0, 0, {1, 2}, KEEP, KEEP, false},
        {"opponent 40.0 up, 30.0 away", 1, 30 * U, -40 * U, 0, 0, {}, 0, 0x0004, true},
        {"opponent 40.0 up, 60.0 away", 1, 60 * U, -40 * U, 0, 0, {}, 0, 0x0001, true},
        {"from above, close", 1, 20 * U, 0, 0, -40 * U, {}, 0, 0x0001, true},
        {"from above, 50.0", 1, 50 * U, 0, 0, -40 * U, {}, 0, 0x0004, true},
        {"from above, 70.0", 1, 70 * U, 0, 0, -40 * U, {}, 0x0020, 0x0004, true},
        {"from above, too far", 1, 100 * U, 0, 0, -40 * U, {}, KEEP, KEEP, false},
        {"both airborne, from below", 1, 20 * U, -60 * U, 0, -20 * U, {}, 0x0020, 0x0004, true},
    };
    for (auto &r : rows) run_choice(0x0609C02E, r);
}

// Here the ground bands need no draw and change at 32.0 and 48.0, ending below 96.0. The jump
// toward the opponent is drawn for at 100.0 but not at 96.0 or 128.0: 0x30 has low nibble 0 and
// jumps, 0x31 does nothing. In the last two rows the opponent is 90.0 up and 90.0 away; the attack
// comes only when the actor is itself 30.0 up.
TEST(St031OwnControls, SecondKindCloseRangeChoices) {
    const choice_case rows[] = {
        {"failed roll", 0, 20 * U, 0, 0, 0, {}, KEEP, KEEP, false},
        {"depth 16.0 acts", 1, 20 * U, 0, 16 * U, 0, {}, 0, 0x0001, true},
        {"depth above 16.0", 1, 20 * U, 0, 16 * U + 1, 0, {}, KEEP, KEEP, false},
        {"32.0: button 0x0004", 1, 32 * U, 0, 0, 0, {}, 0, 0x0004, true},
        {"48.0: toward larger X with 0x0001", 1, 48 * U, 0, 0, 0, {}, 0x0080, 0x0001, true},
        {"equal X: toward is 0x0040", 1, 0, 0, 0, 0, {}, 0, 0x0001, true},
        {"90.0 toward smaller X", 1, -90 * U, 0, 0, 0, {}, 0x0040, 0x0004, true},
        {"96.0 exactly: no band, no air rule", 1, 96 * U, 0, 0, 0, {}, KEEP, KEEP, false},
        {"100.0, nibble 0: the jump toward", 1, 100 * U, 0, 0, 0, {0x30}, 0x0090, KEEP, false},
        {"100.0, nibble not 0: nothing", 1, 100 * U, 0, 0, 0, {0x31}, KEEP, KEEP, false},
        {"128.0: no draw", 1, 128 * U, 0, 0, 0, {}, KEEP, KEEP, false},
        {"rule a: opponent airborne", 1, 60 * U, -40 * U, 0, 0, {}, 0, 0x0004, true},
        {"rule b: higher up", 1, 70 * U, 0, 0, -70 * U, {}, 0, 0x0001, true},
        {"rule c: both airborne, lower", 1, 90 * U, -90 * U, 0, -30 * U, {}, 0, 0x0004, true},
        {"no rule", 1, 90 * U, -90 * U, 0, 0, {}, KEEP, KEEP, false},
    };
    for (auto &r : rows) run_choice(0x0609C80A, r);
}

// This kind presses buttons without holding a direction and draws no random numbers. Being a
// single unit (1/65536) above its floor is enough to stop it from attacking.
TEST(St031OwnControls, StationaryAttackDecision) {
    const choice_case rows[] = {
        {"failed roll", 0, 20 * U, 0, 0, 0, {}, KEEP, KEEP, false},
        {"close", 1, 20 * U, 0, 16 * U, 0, {}, 0, 0x0001, true},
        {"depth above 16.0", 1, 20 * U, 0, 16 * U + 1, 0, {}, KEEP, KEEP, false},
        {"64.0: the far press", 1, 64 * U, 0, 0, 0, {}, 0, 0x0004, true},
        {"128.0: nothing", 1, -128 * U, 0, 0, 0, {}, KEEP, KEEP, false},
        {"an airborne opponent within 48.0 and 96.0", 1, 40 * U, -90 * U, 0, 0, {}, 0, 0x0001, true},
        {"an airborne opponent 96.0 up", 1, 40 * U, -96 * U, 0, 0, {}, KEEP, KEEP, false},
        {"in the air: never", 1, 20 * U, 0, 0, -1, {}, KEEP, KEEP, false},
    };
    for (auto &r : rows) run_choice(0x0609D34E, r);
}

// Each axis compares the actor with the aim point and holds one bit: 0x0080 or 0x0040 for X,
// 0x0020 or 0x0010 for down or up, 0x0800 or 0x8000 for depth. Equality falls to the second of
// each pair, giving 0x8050. An attack needs the roll and all distances inside the limits; it then
// replaces the chase, so held is 0.
TEST(St031OwnControls, FlyingChase) {
    struct {
        const char *name;
        int32_t ox, oh, odepth;
        uint32_t half_height, roll;
        uint16_t held, pressed;
    } rows[] = {
        {"equal position: smaller X, up, smaller depth", 0, 0, 0, 0, 0, 0x8050, 0},
        {"a lower opponent is aimed at from above", 10 * U, 16 * U, 10 * U, 0, 0, 0x08A0, 0},
        {"the aim is raised by half the height", 10 * U, 16 * U, 10 * U, 0x00200000, 0, 0x0890, 0},
        {"the halving truncates toward zero", 10 * U, 0, 0, 0xFFFFFFFF, 0, 0x8090, 0},
        {"close after a roll: the attack", 63 * U, 63 * U, 15 * U, 0, 1, 0, 0x0004},
        {"64.0 in X: no attack", 64 * U, 0, 0, 0, 1, 0x8090, 0},
        {"16.0 in depth: no attack", 0, 0, 16 * U, 0, 1, 0x0850, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        constexpr uint32_t PARAMS = 0x060C6000u;
        g.state(16);
        // A timer above 0 keeps the re-pick and its random draw out of this test.
        g.f.put16(C + 24, 3);
        g.f.put32(C + 16, O);
        g.f.fill(O, O + 440, 0xEE);
        g.f.put32(O + 208, PARAMS);
        // Stores the full height whose half the row names. For 0xFFFFFFFF the sum wraps to
        // 0xFFFFFFFF, that is -1, and half of that must be 0. An arithmetic shift would give -1,
        // move the aim one unit below the actor and hold down (0x80A0) instead of up (0x8090).
        g.f.put32(PARAMS + 28, r.half_height * 2 + (r.half_height == 0xFFFFFFFF ? 1 : 0));
        g.f.put32(A + 124, 0x1000000);
        g.f.put32(A + 128, 0x500000);
        g.f.put32(A + 132, 0x200000);
        g.f.put32(O + 124, 0x1000000 + r.ox);
        g.f.put32(O + 128, 0x500000 + r.oh);
        g.f.put32(O + 132, 0x200000 + r.odepth);
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub_ret(game::F_0606EF58, r.roll);
        g.run(0x0609CE88, C);
        EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
        EXPECT_EQ(g.f.get16(C + 24), 2u);
        g.f.expect_ram_only({{A + 418, A + 424}, {C + 24, C + 26}});
    }
}

// In state 1 the margin test comes before the wake-up: the removed row has an opponent at distance
// 0 and still ends in state 48. Waking needs less than 128.0 in X and less than 48.0 in depth, and
// changes only the state. State 2 then adds 9 to the scale per frame, so 96 reaches 384 in exactly
// 32 steps, and that last step also turns the boxes on and enters state 16.
TEST(St031OwnControls, StationaryWaitsGrowsAndFights) {
    struct {
        const char *name;
        uint16_t state, scale;
        int32_t x, edge, ox, odepth;
        bool opponent;
        uint16_t state_after, scale_after;
        uint8_t boxes_after;
        bool removed, decides;
    } rows[] = {
        {"waiting, left edge exactly", 1, 96, 0x01000000, 0x01800000, 0, 0, false, 1, 96, 0xEE, false, false},
        {"waiting, past the left margin: removed", 1, 96, 0x00FFFFFF, 0x01800000, 0, 0, true, 48, 96, 0xEE,
         true, false},
        {"waiting, 128.0 away: no wake-up", 1, 96, 0x01000000, 0, 128 * U, 0, true, 1, 96, 0xEE, false,
         false},
        {"waiting, 48.0 in depth: no wake-up", 1, 96, 0x01000000, 0, 0, 48 * U, true, 1, 96, 0xEE, false,
         false},
        {"waiting, near: grows", 1, 96, 0x01000000, 0, -127 * U, 47 * U, true, 2, 96, 0xEE, false, false},
        {"growing", 2, 96, 0x01000000, 0, 0, 0, true, 2, 105, 0xEE, false, false},
        {"growing to 1.5: boxes on, fighting", 2, 375, 0x01000000, 0, 0, 0, true, 16, 384, 255, false, false},
        {"fighting", 16, 384, 0x01000000, 0, 0, 0, true, 16, 384, 0xEE, false, true},
        {"fighting, nobody", 16, 384, 0x01000000, 0, 0, 0, false, 16, 384, 0xEE, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.state(r.state);
        g.f.put16(A + 164, r.scale);
        g.f.put32(A + 124, (uint32_t)r.x);
        g.f.put32(A + 132, 0x200000);
        // The left edge of the view. With the edge at 0x01800000, X 0x01000000 is exactly 128.0 to
        // its left and stays; one unit less is removed.
        g.f.put32(0x06097894, (uint32_t)r.edge);
        g.f.fill(O, O + 440, 0xEE);
        g.f.put32(O + 124, (uint32_t)(r.x + r.ox));
        g.f.put32(O + 132, 0x200000 + r.odepth);
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub_ret(game::F_0606EA28, r.opponent ? O : 0);
        g.f.stub(st031::F_0609D34E);
        g.run(0x0609D1EC, C);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get16(A + 164), r.scale_after);
        EXPECT_EQ(g.f.get8(A + 116), r.boxes_after);
        // Removal marks the actor itself with 2, the value that the end test answers by freeing
        // the record on a later run.
        EXPECT_EQ(g.f.get16(A + 2), r.removed ? 2u : 1u);
        bool decided = false;
        for (auto &k : g.f.calls)
            if (k.addr == st031::F_0609D34E) {
                decided = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
                // The decision is a tail jump on the record, so it has to be the handler's last
                // act in this state.
                EXPECT_EQ(gt_hex(k.pr), gt_hex(g.f.entry.pr));
            }
        EXPECT_EQ(decided, r.decides);
    }
}

}  // namespace
