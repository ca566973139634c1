// Cases of ST013.BIN's second stage kind's computer control (the task's states and the close-range
// attack choice), which ST013.BIN holds at the model's addresses and ST272.BIN (its beam-charging
// fighter) 0x4AD4 higher (guest/common/stage_held_st013_kind2_control.cpp). Each module's test names its
// module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind2_control_cases {

// The task record T reaches its own actor A through T + 8 and the opponent O through T + 16. In
// control, O serves only as an address to be answered and stored; choice fills it as a full actor
// record.
inline constexpr uint32_t T = 0x060C0000u, A = 0x060C1000u, O = 0x060C2000u;
// Both routines move with the module, so a run enters them through kind.at(). LEFT below is used
// as it stands, which means its word lies at one address for both modules.
inline constexpr uint32_t TASK = 0x0609D71Cu, ATTACK = 0x0609D8ECu;  // the model's addresses
inline constexpr uint32_t LEFT = 0x060976FCu + 408;

// Runs one step of the task routine with its services stubbed, the attack choice included, so that
// states, countdown and calls can be checked apart from what the attack choice decides.
struct control {
    stage_held_at kind;
    guest_fixture f{kind.m};
    uint32_t target = 0, nearest = 0;
    std::vector<uint32_t> script;
    size_t drawn = 0;
    // The actor starts as running (A + 0 is 4) and active (A + 2 is 1). The three input words get
    // different non-zero values, so a case can tell a cleared word from one the routine left
    // alone.
    control(const stage_held_at &held, uint16_t state) : kind(held) {
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(T + 2, state);
        f.put32(T + 8, A);
        f.put16(A + 0, 4);
        f.put16(A + 2, 1);
        f.put16(A + 418, 0x1111);
        f.put16(A + 420, 0x2222);
        f.put16(A + 422, 0x3333);
        // The stubs capture this and read target, nearest and script when they are called. A case
        // can therefore set them after construction, but the rig must stay where it was built,
        // since a copy's stubs would still read the first object.
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < script.size() ? script[drawn++] : 0; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           kind.at(ATTACK), k0::F_060093FA})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = T;
        f.run(kind.at(TASK));
    }
    // Leaves out the three services that merely answer a question (the draw and the two opponent
    // searches), so the expected lists hold just the calls that act on something. Their order is
    // part of the check.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr != k0::F_06012336 && k.addr != game::F_0606ECF2 && k.addr != game::F_0606EA28)
                v.push_back(k.addr);
        return v;
    }
};

inline void start_and_end(const stage_held_at &kind) {
    // States 0 and 1 wait until A + 2 is 1, then become 16 (fighting) and 17 (leaving). From
    // those, an actor whose A + 0 is 0 or whose A + 2 is 2 gives 49 and frees the task. A set
    // event byte leaves the input words alone, yet A + 2 at 3 still moves state 16 to 48.
    struct {
        const char *name;
        uint16_t state, actor_run, actor_state;
        uint8_t event;
        uint16_t state_after;
        std::vector<uint32_t> calls;
        bool cleared;
    } rows[] = {
        {"waits for the set-up", 0, 4, 0, 0, 0, {}, true},
        {"start fighting", 0, 4, 1, 0, 16, {game::F_0606C5F0}, true},
        {"start leaving", 1, 4, 1, 0, 17, {game::F_0606C5F0}, true},
        {"actor freed while fighting: freed now", 16, 0, 1, 0, 49, {k0::F_060093FA}, true},
        {"actor leaving", 17, 4, 2, 0, 49, {k0::F_060093FA}, true},
        {"event: rests, end test still runs", 16, 4, 3, 1, 48, {}, false},
        {"event: rests", 16, 4, 1, 1, 16, {}, false},
        {"an unknown state does nothing more", 5, 4, 1, 0, 5, {}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control k(kind, r.state);
        k.f.put16(A + 0, r.actor_run);
        k.f.put16(A + 2, r.actor_state);
        k.f.put8(k0::STORY_EVENT, r.event);
        // Neither the 16 expected after a start nor zero, so the write of the action shows.
        k.f.put8(A + 86, 33);
        k.run();
        EXPECT_EQ(k.f.get16(T + 2), r.state_after);
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(k.f.get16(A + 418), r.cleared ? 0u : 0x1111u);
        EXPECT_EQ(k.f.get16(A + 422), r.cleared ? 0u : 0x3333u);
        // The resting row also ends in state 16 but began there, so the test on the earlier state
        // limits these two checks to the rows that have just started.
        if (r.state_after == 16 || r.state_after == 17) {
            if (r.state < 2) {
                EXPECT_EQ(k.f.get8(A + 86), 16u);
                EXPECT_EQ(k.f.get8(A + 263), 2u);
            }
        }
        // The free service must get the task in R4 and the return address the routine itself was
        // entered with: it is reached by a jump as the last act, and nothing of the routine runs
        // after it.
        if (!r.calls.empty() && r.calls.back() == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        }
    }
}

// The countdown at T + 24 decides when a target is chosen again. Both re-arming rows fit 0x400
// plus the draw's low byte: 0x1FFF gives 0x4FF and 0xF523 gives 0x423. A positive countdown just
// drops by one, 7 to 6, and the attack choice runs only in the rows where the nearest opponent is
// not 0.
inline void fighting(const stage_held_at &kind) {
    struct {
        const char *name;
        int16_t countdown;
        uint32_t target, nearest, draw;
        int16_t countdown_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"countdown out: a target, a new countdown",
         0,
         O,
         O,
         0x1FFF,
         0x4FF,
         {game::F_0606C70E, kind.at(ATTACK), game::F_0606CBF8}},
        {"negative countdown re-arms", -3, O, 0, 0xF523, 0x0423, {game::F_0606C70E}},
        {"running countdown keeps the target", 7, 0, O, 0, 6, {kind.at(ATTACK), game::F_0606CBF8}},
        {"no opponent at all", 0, 0, 0, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control k(kind, 16);
        k.target = r.target;
        k.nearest = r.nearest;
        k.script = {r.draw};
        k.f.put16(T + 24, (uint16_t)r.countdown);
        if (r.countdown > 0) k.f.put32(T + 12, 0);
        k.run();
        EXPECT_EQ((int16_t)k.f.get16(T + 24), r.countdown_after);
        EXPECT_EQ(k.called(), r.calls);
        // The nearest opponent is stored on each step, 0 included, whatever the countdown does.
        // The target at T + 12 is written when the countdown has run out, so it is compared in
        // those rows only.
        EXPECT_EQ(gt_hex(k.f.get32(T + 16)), gt_hex(r.nearest));
        if (r.countdown <= 0) {
            EXPECT_EQ(gt_hex(k.f.get32(T + 12)), gt_hex(r.target));
        }
        for (auto &call : k.f.calls)
            if (call.addr == game::F_0606C70E || call.addr == kind.at(ATTACK) ||
                call.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(call.r[4]), gt_hex(T));
            }
    }
}

// Positions are 16.16 fixed point. With the edge at 0x01000000, X 0x00800000 is exactly 128 units
// left of it and stays; 0x007FFFFF, lower by the last fraction bit, ends the walk.
inline void leaving(const stage_held_at &kind) {
    struct {
        const char *name;
        uint8_t action;
        uint32_t x;
        uint8_t action_after, mode_after;
        bool ends;
    } rows[] = {
        {"action 107 becomes 101", 107, 0x01000000, 101, 1, false},
        {"action 101 walks on", 101, 0x01000000, 101, 1, false},
        {"exactly 128 units left of the edge stays", 101, 0x00800000, 101, 1, false},
        {"one unit further leaves", 101, 0x007FFFFF, 101, 1, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control k(kind, 17);
        k.f.put32(LEFT, 0x01000000);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 263, 9);
        k.f.put32(A + 124, r.x);
        k.run();
        EXPECT_EQ(k.f.get8(A + 86), r.action_after);
        EXPECT_EQ(k.f.get8(A + 263), r.mode_after);
        // Ending marks both records: the task goes to state 48 and the actor's A + 2 to 2.
        // Otherwise they stay at 17 and 1.
        EXPECT_EQ(k.f.get16(T + 2), r.ends ? 48u : 17u);
        EXPECT_EQ(k.f.get16(A + 2), r.ends ? 2u : 1u);
        const std::vector<uint32_t> resets = {game::F_0606C5F0, game::F_0606C612};
        EXPECT_EQ(k.called(), r.action == 107 ? resets : std::vector<uint32_t>{});
    }
    // An action that is neither 101 nor 107: A + 84 starts at 9 and must be zero after the step.
    // The X far to the right keeps the actor away from the left edge.
    control k(kind, 17);
    k.f.put8(A + 86, 16);
    k.f.put16(A + 84, 9);
    k.f.put32(A + 124, 0x7F000000);
    k.run();
    EXPECT_EQ(k.f.get16(A + 84), 0u);
}

// The attack choice: both actors' positions, the draws and the gauge; the held and newly pressed words
// it leaves (0xEEEE: untouched).
struct choice {
    stage_held_at kind;
    guest_fixture f{kind.m};
    std::vector<uint32_t> script;
    size_t drawn = 0;
    // When set, the turn stub writes the input words as a turn would; otherwise it leaves them, so
    // the rows see what the attack choice wrote.
    bool faces_away = false;
    // The defaults let a case get past the first tests: roll is the answer of the opening service,
    // where a low byte of 0 stops the choice, and the gauge of 100 lies above the limit of 64.
    choice(const stage_held_at &held, uint32_t roll) : kind(held) {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + 8, A);
        f.put32(T + 16, O);
        f.put16(A + 418, 0xEEEE);
        f.put16(A + 420, 0xEEEE);
        f.put32(A + 124, 0x01000000);
        f.put16(A + 246, 100);
        f.stub_ret(game::F_0606EF58, roll);
        // Stands in for the absolute value of a signed word. Negating as unsigned avoids signed
        // overflow: 0xFFF00000 gives 0x00100000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < script.size() ? script[drawn++] : 0x55; });
        f.stub(game::F_0606EEFE, [this](sh2_ctx &c) {
            if (faces_away) {
                f.put16(c.r[4] + 418, 0x0080);
                f.put16(c.r[4] + 420, 0);
            }
        });
    }
    // Heights grow downwards, so a rise is stored negated: 0x00100000 up becomes 0xFFF00000. O is
    // never left of A here, and A's depth stays 0, which makes dz the whole depth distance.
    void place(uint32_t dx, uint32_t a_up = 0, uint32_t o_up = 0, uint32_t dz = 0) {
        f.put32(O + 124, 0x01000000 + dx);
        f.put32(A + 128, 0u - a_up);
        f.put32(O + 128, 0u - o_up);
        f.put32(O + 132, dz);
    }
    void run() {
        f.c.r[4] = T;
        f.run(kind.at(ATTACK));
    }
};

// On the ground the first draw's parity picks the set of distance bands, and the rows sit on their
// borders: 0x00280000 is 40 units, 0x00400000 is 64. With either fighter in the air no draw is
// taken, and distance and relative height decide.
inline void attack_choice(const stage_held_at &kind) {
    struct {
        const char *name;
        uint32_t roll, dx, a_up, o_up, dz;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
    } rows[] = {
        {"failed roll", 0, 0, 0, 0, 0, {}, 0xEEEE, 0xEEEE},
        {"roll's low byte", 0x100, 0, 0, 0, 0, {}, 0xEEEE, 0xEEEE},
        {"depth over 16 units", 1, 0, 0, 0, 0x00100001, {}, 0xEEEE, 0xEEEE},
        {"close, even: 0004", 1, 0x00270000, 0, 0, 0x00100000, {2}, 0, 0x0004},
        {"at 0x280000, even: crouch toward with 0001", 1, 0x00280000, 0, 0, 0, {2}, 0x00A0, 0x0001},
        {"at 0x400000, even: toward with 0004", 1, 0x00400000, 0, 0, 0, {2}, 0x0080, 0x0004},
        {"at 0xC00000, even: the air branch, nothing", 1, 0x00C00000, 0, 0, 0, {2}, 0xEEEE, 0xEEEE},
        {"close, odd: toward with 0004", 1, 0x00100000, 0, 0, 0, {1}, 0x0080, 0x0004},
        {"odd under 0x600000: 0001", 1, 0x005FFFFF, 0, 0, 0, {1}, 0, 0x0001},
        {"jump between 0x800000 and 0xA00000", 1, 0x00900000, 0, 0, 0, {0x10}, 0x0090, 0xEEEE},
        {"no jump: the second draw decides", 1, 0x00900000, 0, 0, 0, {1, 2}, 0x0080, 0x0004},
        {"O in the air, close", 1, 0x00100000, 0, 0x00100000, 0, {}, 0, 0x0001},
        {"O in the air, further", 1, 0x00700000, 0, 0x00100000, 0, {}, 0, 0x0004},
        {"O in the air, far", 1, 0x00C00000, 0, 0x00100000, 0, {}, 0xEEEE, 0xEEEE},
        {"A in the air above O, close", 1, 0x00100000, 0x00100000, 0, 0, {}, 0, 0x0001},
        {"A in the air above O, further", 1, 0x00700000, 0x00100000, 0, 0, {}, 0xEEEE, 0xEEEE},
        {"both in the air, A lower, further", 1, 0x00700000, 0x00100000, 0x00200000, 0, {}, 0, 0x0004},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        choice k(kind, r.roll);
        k.place(r.dx, r.a_up, r.o_up, r.dz);
        k.script = r.draws;
        k.run();
        EXPECT_EQ(k.f.get16(A + 418), r.held);
        EXPECT_EQ(k.f.get16(A + 420), r.pressed);
        // The script must be used up exactly, which tells a branch that draws twice from one that
        // draws once even where both would leave the same words.
        EXPECT_EQ(k.drawn, r.draws.size());
        bool turned = false;
        for (auto &call : k.f.calls)
            if (call.addr == game::F_0606EEFE) {
                turned = true;
                EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(call.r[5]), gt_hex(O));
            }
        // The turn goes with a write of the pressed word. The jump row writes only the held word,
        // 0x0090, and so expects no turn.
        EXPECT_EQ(turned, r.pressed != 0xEEEE);
    }
}

// At 0x00600000 an odd first draw no longer gives the plain attack but leads to the special move.
// Only a gauge above 64 takes the second draw, which must be a multiple of 16. Facing then picks
// the slot's flag: 288 + 4 x 16 + 2 is 354, and slot 17 gives 358.
inline void special_move_and_turn(const stage_held_at &kind) {
    struct {
        const char *name;
        int16_t gauge;
        uint8_t facing;
        uint32_t r3;
        bool armed;
    } rows[] = {
        {"facing 0 arms slot 16", 65, 0, 0x10, true},
        {"facing 1 arms slot 17", 100, 1, 0x20, true},
        {"gauge 64 never arms", 64, 0, 0, false},
        {"r3 not a multiple of 16", 100, 0, 3, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        choice k(kind, 1);
        k.place(0x00600000);
        k.f.put16(A + 246, (uint16_t)r.gauge);
        k.f.put8(A + 187, r.facing);
        k.script = {1, r.r3};
        k.run();
        EXPECT_EQ(k.f.get8(A + 354), r.armed && r.facing == 0 ? 1u : 0u);
        EXPECT_EQ(k.f.get8(A + 358), r.armed && r.facing == 1 ? 1u : 0u);
        EXPECT_EQ(k.f.get16(A + 422), r.armed ? 0x1000u : 0u);
        EXPECT_EQ(k.drawn, r.gauge > 64 ? 2u : 1u);
        EXPECT_EQ(k.f.get16(A + 418), 0xEEEEu);
    }
    // Facing away, the turn replaces any write by toward and nothing newly pressed.
    choice k(kind, 1);
    // With draw 2 at this distance the choice alone would leave 0 and 0x0004, as in the close,
    // even row. Finding the stub's 0x0080 and 0 shows that the turn runs after those writes.
    k.faces_away = true;
    k.place(0x00100000);
    k.script = {2};
    k.run();
    EXPECT_EQ(k.f.get16(A + 418), 0x0080u);
    EXPECT_EQ(k.f.get16(A + 420), 0u);
}

}  // namespace stage_kind2_control_cases
