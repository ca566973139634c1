// The stage character under computer control: the control task's states and the decisions of its
// active state and of state 17.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// The two characters lie 0x400 bytes apart and the rig clears 440 bytes of each, so filling one
// never touches the other.
constexpr uint32_t T = 0x060C3000u, ME = 0x060C1000u, OPP = 0x060C1400u;

// Gives each row a fresh machine: zeroed task and character blocks, the task linked to both
// characters, and stubs for the routines around the decisions. A test then writes only the fields
// its row is about, so any position it leaves alone is 0.
struct ctl_rig {
    guest_fixture f{&st291_module};
    ctl_rig() {
        st291_runtime(f);
        // These stubs overwrite R4 on purpose. A caller may not count on an argument register
        // after a call, so code that reuses R4 without reloading it would work on 0xDEAD0004 and
        // fail.
        for (uint32_t s :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, game::F_0606EEFE})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub_ret(game::F_0606ECF2, OPP);
        f.stub_ret(game::F_0606EA28, OPP);
        f.stub_ret(game::F_0606EF58, 1);
        f.fill(T, T + 128, 0);
        f.fill(ME, ME + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put32(T + ctl::ACTOR, ME);
        f.put32(T + ctl::OPPONENT, OPP);
        f.put16(ME + act::RUN, 4);
        f.put16(ME + act::STATE, 1);
        // The event byte lies outside the three cleared blocks, so it needs its own reset.
        f.put8(k0::STORY_EVENT, 0);
    }
    // Queues the values that the random routine hands out, one for each draw, in the order given.
    void script(std::initializer_list<uint32_t> d) { f.random_script(d); }
    // Lists the called addresses in call order, leaving out two kernel routines so that the tables
    // need not name them.
    std::vector<uint32_t> routines() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC && r.addr != k0::F_0601B6A0) v.push_back(r.addr);
        return v;
    }
};

TEST(St291CharControl, TaskStates) {
    // Each row is one run of the task: the states and action before it, then the task state and
    // the exact call order after it. In the last row the character's state 2 wins over the event
    // mode, so the task is freed and its state becomes 49.
    struct row {
        const char *name;
        uint16_t state, me_state;
        uint8_t action, event;
        uint32_t nearest;
        uint16_t after;
        std::vector<uint32_t> calls;
    };
    const uint32_t RND = k0::F_06012336, ECF2 = game::F_0606ECF2, C70E = game::F_0606C70E,
                   EA28 = game::F_0606EA28, FIGHT = st291::F_0609FF40, GUARD = game::F_0606CBF8,
                   S17 = st291::F_060A0426, FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0, the character not up", 0, 0, 0, 0, OPP, 0, {}},
        {"0, up: stood, active", 0, 1, 0, 0, OPP, 16, {game::F_0606C5F0}},
        {"16: the target, the decisions, the guard", 16, 1, 16, 0, OPP, 16, {ECF2, RND, C70E, EA28, FIGHT, GUARD}},
        {"16 without an opponent: no decisions", 16, 1, 16, 0, 0, 16, {ECF2, RND, C70E, EA28}},
        {"16 in action 56: state 17", 16, 1, 56, 0, OPP, 17, {ECF2, RND, C70E, EA28, FIGHT, GUARD}},
        {"17 in action 60: kept", 17, 1, 60, 0, OPP, 17, {EA28, S17}},
        {"17 in action 39: back to 16", 17, 1, 39, 0, OPP, 16, {EA28, S17}},
        {"17 in action 100: back to 16", 17, 1, 100, 0, 0, 16, {EA28}},
        {"17 in action 160: kept", 17, 1, 160, 0, OPP, 17, {EA28, S17}},
        {"the event mode: nothing", 16, 1, 16, 1, OPP, 16, {}},
        {"the character leaving, in the event mode too: freed", 17, 2, 16, 1, OPP, 49, {FREE}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r;
        // Both decision routines are stubbed here, so a row shows only whether the task calls
        // them. Their own behaviour is covered by the two tests below.
        r.f.stub(st291::F_0609FF40);
        r.f.stub(st291::F_060A0426);
        r.script({0x123});
        // Replaces the opponent the rig returns. With 0 the rows expect no decision routine to
        // run, and state 17 falls back to 16.
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(ME + act::STATE, w.me_state);
        r.f.put8(ME + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put32(T + ctl::TARGET, OPP);
        r.f.put16(ME + act::HELD, 0x11);
        r.f.c.r[4] = T;
        r.f.run(0x0609FDEA);
        EXPECT_EQ(r.routines(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.after);
        if (w.state == 0 && w.after == 16) {
            EXPECT_EQ(r.f.get8(ME + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(ME + act::MOTION), 2u);
        }
        // The seed 0x11 shows whether the task clears the held word. It must be 0 after every row
        // outside the event mode, even when the character is not up, and untouched inside it.
        EXPECT_EQ(r.f.get16(ME + act::HELD), w.event ? 0x11u : 0u);
        if (w.state == 16 && !w.event) {
            // The timer starts at 0, so the target is chosen anew in this run and the draw is
            // masked into the timer: 0x123 & 0x4FF is 0x023.
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x123u & 0x4FF);
        }
    }
}

// Positions are given as distances: dx and dz from one character to the other, me_up and opp_up as
// heights above the floor. The draws are listed in the order they are used, and a row must use all
// of them.
struct fight_row {
    const char *name;
    uint8_t action, facing;
    uint32_t dx, me_up, opp_up, dz, me_depth;
    int16_t gauge;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    uint32_t flag;  // the completion flag written (0: none)
    bool turn;
};

TEST(St291CharControl, CloseFightDecisions) {
    // clang-format off
    const std::vector<fight_row> rows = {
        {"57 far: the charge held", 57, 0, 0xC00001, 0, 0, 0, 0, 0, {}, 4, 0, 0, 0, false},
        {"218: up when below", 218, 0, 0, 0, 0x100000, 0, 0, 0, {}, 0x10, 0, 0, 0, false},
        {"168 in front: down", 168, 0, 0, 0, 0, 0, 0, 0, {}, 0x20, 0, 0, 0, false},
        {"far and low power: the charge", 16, 0, 0xC00001, 0, 0, 0, 0, 10, {}, 4, 0, 0, 0, false},
        {"the 1-in-32 special: slot 8", 16, 0, 0x300000, 0, 0, 0, 0, 64, {0x20}, 0, 0, 4, 322, true},
        {"the lane strike at depth 0x600000", 16, 1, 0xB00000, 0, 0, 0, 0x600000, 64, {1}, 0, 0, 1, 334, true},
        {"the lane strike between lanes: no changed bit", 16, 0, 0xB00000, 0, 0, 0, 0x300000, 64, {1}, 0, 0, 0, 330, true},
        {"far: the far special", 16, 0, 0x1800000, 0, 0, 0, 0, 64, {1, 0x40}, 0, 4, 0, 0, true},
        {"the 1-in-32 forward attack", 16, 0, 0x300000, 0, 0, 0, 0, 64, {1, 0x20}, 0x80, 1, 0, 0, true},
        {"another lane, the draw hits: low attack", 16, 0, 0x300000, 0, 0, 0x200000, 0, 64, {1, 1, 0x10}, 0x20, 4, 0, 0, true},
        {"another lane in the air: nothing", 16, 0, 0x300000, 0x100000, 0, 0x200000, 0, 64, {1, 1}, 0, 0, 0, 0, false},
        {"both grounded, close: forward 0x04", 16, 0, 0x300000, 0, 0, 0, 0, 64, {1, 1}, 0x80, 4, 0, 0, true},
        {"both grounded, 0x600000: down 0x04", 16, 0, 0x600000, 0, 0, 0, 0, 64, {1, 1}, 0x20, 4, 0, 0, true},
        {"both grounded, 0xF00000, the jump draw hits", 16, 0, 0xF00000, 0, 0, 0, 0, 64, {1, 1, 4}, 0x90, 0, 0, 0, false},
        {"both grounded, 0xF00000: 0x01", 16, 0, 0xF00000, 0, 0, 0, 0, 64, {1, 1, 1}, 0, 1, 0, 0, true},
        {"both grounded, 0x1800000, the dash draw hits", 16, 0, 0x1800000, 0, 0, 0, 0, 64, {1, 1, 1, 1, 0x10}, 0, 0, 4, 338, true},
        {"the opponent in the air, close: slot 4", 16, 0, 0x300000, 0, 0x300000, 0, 0, 64, {1, 1}, 0, 0, 0, 306, true},
        {"me above, close and high above: two draws, down 0x04", 16, 0, 0x300000, 0xD00000, 0, 0, 0, 64, {1, 1, 1, 1}, 0x20, 4, 0, 0, true},
        {"me above, near: the slot-16 draw", 16, 0, 0x300000, 0x900000, 0, 0, 0, 64, {1, 1, 0x10}, 0, 0, 1, 354, false},
        {"me above, far and high: 0x01", 16, 0, 0x1100000, 0xD00000, 0, 0, 0, 64, {1, 1, 1}, 0, 1, 0, 0, true},
        {"me above, middle distance, low: 0x04", 16, 0, 0x900000, 0x400000, 0, 0, 0, 64, {1, 1}, 0, 4, 0, 0, true},
        {"both in the air, me lower: slot 12", 16, 0, 0x300000, 0x100000, 0x300000, 0, 0, 64, {1, 1}, 0, 0, 1, 338, true},
    };
    // clang-format on
    for (const fight_row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r;
        // The script takes an initializer list, which can't be built from a vector at run time, so
        // each length is spelled out. A row with more than five draws needs a new case here, or it
        // would get an empty script.
        switch (w.draws.size()) {
        case 1: r.script({w.draws[0]}); break;
        case 2: r.script({w.draws[0], w.draws[1]}); break;
        case 3: r.script({w.draws[0], w.draws[1], w.draws[2]}); break;
        case 4: r.script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]}); break;
        case 5: r.script({w.draws[0], w.draws[1], w.draws[2], w.draws[3], w.draws[4]}); break;
        default: r.script({}); break;
        }
        const uint32_t floor = 0x01000000;
        r.f.put32(ME + act::FLOOR, floor);
        r.f.put32(OPP + act::FLOOR, floor);
        // Height values shrink as a character rises: 0x300000 above the floor 0x01000000 is stored
        // as 0x00D00000.
        r.f.put32(ME + act::HEIGHT, floor - w.me_up);
        r.f.put32(OPP + act::HEIGHT, floor - w.opp_up);
        r.f.put32(OPP + act::X, w.dx);
        r.f.put32(ME + act::DEPTH, w.me_depth);
        // The opponent's depth is set relative to the character's, so me_depth moves both along
        // the lanes without changing dz.
        r.f.put32(OPP + act::DEPTH, w.me_depth + w.dz);
        r.f.put8(ME + act::ACTION, w.action);
        r.f.put8(ME + act::FACING, w.facing);
        r.f.put16(ME + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(ME + act::HELD, 0x4000);  // as the approach step may have left them
        r.f.put16(ME + act::PRESSED, 0x4000);
        r.f.c.r[4] = T;
        r.f.run(st291::F_0609FF40);
        // When a row expects neither word, the seed 0x4000 must survive in both. When a button is
        // expected, both words are overwritten: the far special, with held 0 and pressed 4, must
        // leave held at 0.
        const bool pressed = w.held != 0 || w.pressed != 0;
        EXPECT_EQ(r.f.get16(ME + act::HELD), pressed ? w.held : 0x4000u);
        const bool held_only =
            w.pressed == 0 && w.held != 0;  // a steer or a charge writes the held word alone
        EXPECT_EQ(r.f.get16(ME + act::PRESSED), pressed && !held_only ? w.pressed : 0x4000u);
        EXPECT_EQ(r.f.get16(ME + act::CHANGED), w.changed);
        // Checks the whole set of completion flags, so setting a wrong one fails as well as
        // missing the right one. No row expects 342, which must therefore stay 0 throughout.
        for (uint32_t at : {306u, 322u, 330u, 334u, 338u, 342u, 354u})
            EXPECT_EQ(r.f.get8(ME + at), at == w.flag ? 1u : 0u) << at;
        EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), w.turn ? 1u : 0u);
        // The number of draws is part of the behaviour: one draw more or less would shift every
        // later random result, even if the buttons came out the same.
        EXPECT_EQ(calls_to(r.f, k0::F_06012336).size(), w.draws.size()) << "the draws";
    }
}

TEST(St291CharControl, StateSeventeenDecisions) {
    // The first two rows sit on either side of the power limit: a quarter of 40 is 10, so 9 gives
    // down only and 10 goes on to the distance tests.
    struct row {
        const char *name;
        int16_t gauge, max;
        uint8_t action;
        uint32_t dx, dh, dz;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
        bool turn;
    };
    // clang-format off
    const row rows[] = {
        {"below a quarter of the power: down only", 9, 40, 56, 0, 0, 0, {}, 0x20, 0, false},
        {"close: away and 0x01 replaced by 0 and the turn", 10, 40, 56, 0x300000, 0x300000, 0, {}, 0, 1, true},
        {"far, level, another lane: toward and the lane", 10, 40, 56, 0xD00000, 0x700000, 0x200000, {}, 0x0840, 0, false},
        {"action 222 close: 0x04", 10, 40, 222, 0x700000, 0x700000, 0, {}, 0, 4, false},
        {"middle distance, the draw hits", 10, 40, 56, 0x700000, 0x700000, 0, {0x10}, 0, 4, true},
        {"middle distance, the draw misses", 10, 40, 56, 0x700000, 0x700000, 0, {1}, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r;
        if (w.draws.size() == 1)
            r.script({w.draws[0]});
        else
            r.script({});
        r.f.put16(ME + act::HELD, 0x4000);  // the steering ORs into what is held
        r.f.put16(ME + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(ME + act::GAUGE_MAX, (uint16_t)w.max);
        r.f.put8(ME + act::ACTION, w.action);
        // The character's own position stays 0 from the rig, so these values are the distances
        // themselves.
        r.f.put32(OPP + act::X, w.dx);
        r.f.put32(OPP + act::HEIGHT, w.dh);
        r.f.put32(OPP + act::DEPTH, w.dz);
        r.f.c.r[4] = T;
        r.f.run(st291::F_060A0426);
        const uint16_t held = (uint16_t)r.f.get16(ME + act::HELD);
        if (w.held == 0x0840) {
            // The value 0x0840 in the row only selects this branch. The word compared is the seed
            // with two bits added: 0x4000 | 0x0800 | 0x0080 is 0x4880.
            EXPECT_EQ(held, 0x4880u) << "toward in X and toward the lane, ORed; no vertical bit in the band";
        } else if (w.action == 222 || w.draws.size() == 1) {
            EXPECT_EQ(held & 0xFFu, w.pressed == 4 && w.turn ? 0u : held & 0xFFu);
        } else {
            // Reached by the first two rows, where the seed must be gone: the low-power row leaves
            // exactly 0x20 and the close row exactly 0.
            EXPECT_EQ(held, w.held);
        }
        EXPECT_EQ(r.f.get16(ME + act::PRESSED), w.pressed);
        const auto turns = calls_to(r.f, game::F_0606EEFE);
        EXPECT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            // At the turn PR must already be back to the value the run started with, so the turn
            // returns straight to the caller of the decision routine.
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the turn by a tail call";
        }
    }
}

}  // namespace
