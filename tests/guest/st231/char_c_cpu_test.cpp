// Character C's computer control: the control record's states, the tactic on foot by the floors and the
// distance bands, and the tactic in flight by the gauge, the steering and the draws, with GAME.BIN's
// services stubbed and the draws scripted.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// REC is the control record, S the actor it drives and O the opponent. REC + 8 links to S, REC +
// 12 holds the chosen target, and the tactics read their opponent from REC + 16.
constexpr uint32_t REC = 0x060C8000, S = 0x060C1000, O = 0x060C2000;
constexpr uint16_t N = 0xFFFF;  // a pad word not written

struct cpu_fixture {
    guest_fixture f{&st231_module};
    cpu_fixture() {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        // This helper really computes the absolute value, since the distance bands depend on it:
        // 0xFFF00000 comes back as 0x00100000. called() leaves it out so that the rows needn't
        // list each distance.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        st231_runtime(f);
        f.stub_ret(game::F_0606ECF2, O);
        f.fill(REC, REC + 32, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + 8, S);
        // RUN 4 with STATE 1 stands for a live actor that is set up. The rows change one of them
        // to reach the waiting path or the release path.
        f.put16(S + act::RUN, 4);
        f.put16(S + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        f.c.r[4] = REC;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC && r.addr != k0::F_0601B6A0) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharCCpu, States) {
    struct row {
        const char *name;
        uint16_t state, s_state, s_run;
        uint8_t event, action;
        int16_t timer;
        // What the nearest-opponent search returns. With 0 no tactic may run, and on foot the
        // guard call is skipped as well.
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        // False for the paths that leave early, where the actor is ending or an event is running:
        // the pad words must then keep their old values.
        bool pads_cleared;
    };
    // The checks on the actor come before the event check: a row with RUN 0 during an event still
    // frees the record, while a live actor in an event makes no call at all.
    const uint32_t NEAR = game::F_0606EA28, GROUND = st231::F_0609C824, AIR = st231::F_0609CB22;
    const uint32_t RAND = k0::F_06012336, PICK = game::F_0606ECF2, APPROACH = game::F_0606C70E;
    const uint32_t GUARD = game::F_0606CBF8, FREE = k0::F_060093FA, RESET = game::F_0606C5F0;
    // clang-format off
    const row rows[] = {
        {"state 0 waits for the set-up", 0, 0, 4, 0, 0, 5, 0, {}, 0, 5, true},
        {"state 0 starts on foot", 0, 1, 4, 0, 0, 5, 0, {RESET}, 16, 0, true},
        {"state 1 starts in flight", 1, 1, 4, 0, 0, 5, 0, {RESET, game::F_0606C612}, 17, 0, true},
        {"16, timer running: approach, tactic, guard", 16, 1, 4, 0, 16, 5, O, {APPROACH, NEAR, GROUND, GUARD}, 16, 4, true},
        {"16, timer out: a new target and timer", 16, 1, 4, 0, 16, 0, 0, {PICK, RAND, APPROACH, NEAR}, 16, 0x04FF & 0x1234, true},
        {"16 in the flight pose 55: on to 17", 16, 1, 4, 0, 55, 5, 0, {APPROACH, NEAR}, 17, 4, true},
        {"16 in action 56 stays", 16, 1, 4, 0, 56, 5, 0, {APPROACH, NEAR}, 16, 4, true},
        {"17 with an opponent", 17, 1, 4, 0, 52, 5, O, {NEAR, AIR}, 17, 5, true},
        {"17 in action 39: back to 16", 17, 1, 4, 0, 39, 5, 0, {NEAR}, 16, 5, true},
        {"17 in action 96: back to 16", 17, 1, 4, 0, 96, 5, 0, {NEAR}, 16, 5, true},
        {"17 in action 160 stays", 17, 1, 4, 0, 160, 5, 0, {NEAR}, 17, 5, true},
        {"the actor ending: freed", 16, 2, 4, 0, 0, 5, 0, {FREE}, 49, 5, false},
        {"the actor freed, during an event: freed", 17, 1, 0, 1, 0, 5, 0, {FREE}, 49, 5, false},
        {"an event holds everything", 16, 1, 4, 1, 0, 5, 0, {}, 16, 5, false},
        {"state 48 waits for an event's end", 48, 1, 4, 1, 0, 5, 0, {}, 48, 5, false},
        {"state 49 frees", 49, 1, 4, 0, 0, 5, 0, {FREE}, 49, 5, true},
        {"state 2 idles", 2, 1, 4, 0, 0, 5, 0, {}, 2, 5, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_fixture t;
        t.f.random_script({0x1234});
        t.f.stub(GROUND), t.f.stub(AIR);
        t.f.stub_ret(NEAR, w.nearest);
        t.f.put16(REC + 2, w.state);
        // The timer counts down in state 16 only, from 5 to 4; state 17 leaves it at 5. At 0 it is
        // reloaded from the draw: 0x1234 & 0x04FF gives 0x0034, with no countdown in that same
        // frame.
        t.f.put16(REC + 24, (uint16_t)w.timer);
        t.f.put32(REC + 12, w.timer == 0 ? 0 : O);
        t.f.put16(S + act::STATE, w.s_state);
        t.f.put16(S + act::RUN, w.s_run);
        t.f.put8(S + act::ACTION, w.action);
        t.f.put8(k0::STORY_EVENT, w.event);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, 0x1234);
        // Nonzero start values make a clear visible. Starting on foot clears VX and VHEIGHT but
        // not CARRY; starting in flight does the reverse and also clears CROUCH.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::CARRY}) t.f.put32(S + o, 7);
        t.f.put8(S + act::CROUCH, 1);
        t.f.run(st231::F_0609C656);
        EXPECT_EQ(t.called(), w.calls);
        for (const call_rec &r : t.f.calls) {
            // These five work on the control record; the others take the actor in r4. The random
            // draw is exempt from the check.
            const bool on_record =
                r.addr == APPROACH || r.addr == GROUND || r.addr == AIR || r.addr == GUARD || r.addr == FREE;
            if (r.addr != RAND) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(on_record ? REC : S)) << gt_hex(r.addr);
            }
        }
        EXPECT_EQ(t.f.get16(REC + 2), w.state_after);
        EXPECT_EQ((int16_t)t.f.get16(REC + 24), w.timer_after);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) {
            EXPECT_EQ(t.f.get16(S + o), w.pads_cleared ? 0u : 0x1234u) << o;
        }
        if (w.state == 16 && w.timer == 0) {
            EXPECT_EQ(gt_hex(t.f.get32(REC + 12)), gt_hex(O));
        }
        // Only the two start rows that really change state set up the actor. The row that waits in
        // state 0 must leave the action, speeds and crouch as they were.
        const bool foot = w.state == 0 && w.state_after == 16, air = w.state == 1 && w.state_after == 17;
        EXPECT_EQ(t.f.get8(S + act::ACTION), foot ? 16u : air ? 52u : w.action);
        EXPECT_EQ(t.f.get8(S + act::MOTION), foot ? 2u : air ? 28u : 0u);
        EXPECT_EQ(t.f.get32(S + act::VX), foot ? 0u : 7u);
        EXPECT_EQ(t.f.get32(S + act::VHEIGHT), foot ? 0u : 7u);
        EXPECT_EQ(t.f.get32(S + act::CARRY), air ? 0u : 7u);
        EXPECT_EQ(t.f.get8(S + act::CROUCH), air ? 0u : 1u);
        // 0xFF800000 is -0x800000, or -128.0 in 16.16 fixed point. Height is negative upward, so
        // the flying start is placed above the ground.
        EXPECT_EQ(gt_hex(t.f.get32(S + act::HEIGHT)), air ? "FF800000" : "00000000");
    }
}

struct tactic_row {
    const char *name;
    uint8_t facing;
    // Positions are 16.16 fixed point, so 0x100000 is 16.0. dz is written as the opponent's depth
    // while the actor's own stays 0, which makes it the depth distance directly.
    int32_t sx, sy, sfloor, ox, oy, ofloor, dz;
    // The length matters as well as the values, because the number of draws is asserted: a draw
    // too many or too few fails the row even when the pads agree.
    std::vector<uint32_t> draws;      // after the roll
    uint16_t held, pressed, changed;  // N: not written
    uint32_t flag;                    // the command flag set (0: none)
    bool turn;
};

void run_tactic(uint32_t entry, const tactic_row &w, int16_t gauge = 0, int16_t gauge_max = 0) {
    SCOPED_TRACE(w.name);
    cpu_fixture t;
    // Success is 0x101 and failure, in the tests of a failed roll, 0x100. They differ only in the
    // low byte, so the tactic must not test the whole register.
    t.f.stub_ret(game::F_0606EF58, 0x101);
    // The script is passed as a braced list, so each length needs its own line. A row with more
    // than four draws would need another one here.
    if (w.draws.size() == 1) t.f.random_script({w.draws[0]});
    if (w.draws.size() == 2) t.f.random_script({w.draws[0], w.draws[1]});
    if (w.draws.size() == 3) t.f.random_script({w.draws[0], w.draws[1], w.draws[2]});
    if (w.draws.size() == 4) t.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]});
    t.f.put32(REC + 16, O);
    t.f.put8(S + act::FACING, w.facing);
    t.f.put16(S + act::GAUGE, (uint16_t)gauge), t.f.put16(S + act::GAUGE_MAX, (uint16_t)gauge_max);
    t.f.put32(S + act::X, (uint32_t)w.sx), t.f.put32(S + act::HEIGHT, (uint32_t)w.sy);
    t.f.put32(S + act::FLOOR, (uint32_t)w.sfloor);
    t.f.put32(O + act::X, (uint32_t)w.ox), t.f.put32(O + act::HEIGHT, (uint32_t)w.oy);
    t.f.put32(O + act::FLOOR, (uint32_t)w.ofloor), t.f.put32(O + act::DEPTH, (uint32_t)w.dz);
    // The flight tactic starts from cleared pads, so N expects 0 there. The ground tactic starts
    // from 0xFFFF, which shows whether a word was written at all, even with 0.
    const uint16_t before = entry == st231::F_0609CB22 ? 0 : N;
    for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, before);
    t.f.run(entry);
    EXPECT_EQ(t.f.draws(), (int)w.draws.size());
    EXPECT_EQ(gt_hex(t.f.get16(S + act::HELD)), gt_hex(w.held == N ? before : w.held));
    EXPECT_EQ(gt_hex(t.f.get16(S + act::PRESSED)), gt_hex(w.pressed == N ? before : w.pressed));
    EXPECT_EQ(gt_hex(t.f.get16(S + act::CHANGED)), gt_hex(w.changed == N ? before : w.changed));
    // All five flags are checked in every row, so a tactic that sets a second one fails. They are
    // the slot flags that the ground attack and special inputs consume in the actions test.
    for (uint32_t flag : {298u, 302u, 322u, 330u, 334u})
        EXPECT_EQ(t.f.get8(S + flag), flag == w.flag ? 1u : 0u) << flag;
    for (const call_rec &r : t.f.calls) {
        if (r.addr == game::F_0606EF58) {
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(S)) << "the roll takes the actor";
        }
    }
    const std::vector<uint32_t> c = t.called();
    // The turn toward the opponent has to be the last call, after the pads are chosen; the special
    // and jump rows expect none.
    const bool turned = !c.empty() && c.back() == game::F_0606EEFE;
    EXPECT_EQ(turned, w.turn);
    if (turned) {
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(S));
        EXPECT_EQ(gt_hex(t.f.calls.back().r[5]), gt_hex(O));
    }
}

TEST(St231CharCCpu, GroundTactic) {
    // The first draw's parity picks the choice and a later one passes when its low four bits are
    // 0. At 0x500000, draws 2 and 0x30 take the even branch, pass, and set slot 10 at facing 0;
    // facing 1 uses slot 11. Toward is 0x0080 only when the opponent's X is larger, so equal X
    // gives 0x0040.
    const uint32_t E = st231::F_0609C824;
    // clang-format off
    const tactic_row rows[] = {
        {"dz above 16.0: nothing", 0, 0, 0, 0, 0x100000, 0, 0, 0x100001, {}, N, N, N, 0, false},
        {"dz 16.0 exactly goes on: close, odd: button 1", 0, 0, 0, 0, 0x100000, 0, 0, 0x100000, {1}, 0, 1, N, 0, true},
        {"close, even: toward larger X + 1", 0, 0, 0, 0, 0x100000, 0, 0, 0, {2}, 0x0080, 1, N, 0, true},
        {"same X: toward is 0x0040", 0, 0, 0, 0, 0, 0, 0, 0, {2}, 0x0040, 1, N, 0, true},
        {"0x500000, odd: toward + 2", 0, 0x500000, 0, 0, 0, 0, 0, 0, {1}, 0x0040, 4, N, 0, true},
        {"0x500000, even, 1 in 16: slot 10, button 1", 0, 0, 0, 0, 0x500000, 0, 0, 0, {2, 0x30}, N, N, 1, 330, false},
        {"0x700000, odd, 1 in 16, facing 1: slot 11, button 2", 1, 0, 0, 0, 0x700000, 0, 0, 0, {1, 0x10}, N, N, 4, 334, false},
        {"0x700000, odd, no special: nothing", 0, 0, 0, 0, 0x700000, 0, 0, 0, {1, 1}, N, N, N, 0, false},
        {"0x900000: slot 8 first", 0, 0, 0, 0, 0x900000, 0, 0, 0, {0x20}, N, N, N, 322, false},
        {"0xC00000 exactly: no jump draw", 0, 0, 0, 0, 0xC00000, 0, 0, 0, {1, 2, 3}, N, N, N, 0, false},
        {"0xD00000, 1 in 16: the jump toward", 0, 0xD00000, 0, 0, 0, 0, 0, 0, {0}, 0x0050, N, N, 0, false},
        {"0x1000000, even: on to step 9 without a draw", 0, 0, 0, 0, 0x1000000, 0, 0, 0, {1, 2}, N, N, N, 0, false},
        {"0x1800000, odd: no special draw", 0, 0, 0, 0, 0x1800000, 0, 0, 0, {1, 1}, N, N, N, 0, false},
        {"anti-air, close low: toward-down + 1", 0, 0, 0, 0, 0x100000, -0x500000, 0, 0, {}, 0x00A0, 1, N, 0, true},
        {"anti-air, 0x300000 and 0x700000: 2", 0, 0, 0, 0, 0x300000, -0x700000, 0, 0, {}, 0, 4, N, 0, true},
        {"anti-air, 0x500000 and dy 0x600001: down + 2", 0, 0, 0, 0, 0x500000, -0x600001, 0, 0, {}, 0x0020, 4, N, 0, true},
        {"from above, close: down + 1", 0, 0, -0x200000, 0, 0x200000, 0, 0, 0, {}, 0x0020, 1, N, 0, true},
        {"from above, 0x500000: down + 2", 0, 0, -0x200000, 0, 0x500000, 0, 0, 0, {}, 0x0020, 4, N, 0, true},
        {"from below, both in the air, close: 1", 0, 0, -0x100000, 0, 0x200000, -0x500000, 0, 0, {}, 0, 1, N, 0, true},
        {"from below, 0x500000: 2", 0, 0, -0x100000, 0, 0x500000, -0x500000, 0, 0, {}, 0, 4, N, 0, true},
        {"from below, far: nothing", 0, 0, -0x100000, 0, 0x600000, -0x500000, 0, 0, {}, N, N, N, 0, false},
    };
    // clang-format on
    for (const tactic_row &w : rows) run_tactic(E, w);
    // A failed roll ends the tactic before any distance.
    cpu_fixture t;
    t.f.stub_ret(game::F_0606EF58, 0x100);
    t.f.put32(REC + 16, O);
    t.f.run(E);
    // The roll must be the only call: no distance, no draw and no turn may follow a failure.
    EXPECT_EQ(t.called(), std::vector<uint32_t>{game::F_0606EF58});
    EXPECT_EQ(t.f.draws(), 0);
}

TEST(St231CharCCpu, FlightTactic) {
    // Steering is written first and an attack may replace it. Close by, away and up is 0x0050 or
    // 0x0090 by side, and a plain attack overwrites it with 0. The rows run with a gauge of 10 out
    // of 40, exactly a quarter, which is still enough to fly on.
    const uint32_t E = st231::F_0609CB22;
    // clang-format off
    const tactic_row rows[] = {
        {"close and level: away and away up, then 2", 0, 0, 0, 0, 0x100000, 0, 0, 0, {1, 1}, 0, 4, N, 0, true},
        {"close, 1 in 16 facing 1: slot 3, button 1", 1, 0, 0, 0, 0x100000, 0, 0, 0, {0x10}, 0x0050, N, 1, 302, false},
        {"0x700000, second draw 1 in 16: slot 2, button 2", 0, 0, 0, 0, 0x700000, 0, 0, 0, {1, 0x20}, 0x0010, N, 4, 298, false},
        {"0x900000, dy 0x900000: no draw, 1, steering replaced", 0, 0, 0x900000, 0, 0x900000, 0, 0, 0, {}, 0, 1, N, 0, true},
        {"0x1000000: the steering stands", 0, 0, 0, 0, 0x1000000, 0, 0, 0, {1}, 0x0090, N, N, 0, false},
        {"dy 0xC00000: the steering stands", 0, 0, 0xC00000, 0, 0x900000, 0, 0, 0, {}, 0x0010, N, N, 0, false},
        {"dz 16.0 exactly: no depth, no attack", 0, 0x100000, -0x100000, 0, 0, 0, 0, 0x100000, {}, 0x0090, N, N, 0, false},
        {"dz above 16.0: toward in depth", 0, 0x100000, -0x100000, 0, 0, 0, 0, 0x100001, {}, 0x0890, N, N, 0, false},
    };
    // clang-format on
    for (const tactic_row &w : rows) run_tactic(E, w, 10, 40);
    // A failed roll: the steering stands, no draw and no attack.
    {
        cpu_fixture t;
        t.f.stub_ret(game::F_0606EF58, 0x100);
        t.f.put32(REC + 16, O);
        t.f.put32(O + act::X, 0x100000);
        t.f.put16(S + act::GAUGE, 1), t.f.put16(S + act::GAUGE_MAX, 4);
        t.f.run(E);
        // The opponent stands at larger X, so away is 0x0040, and 0x0010 adds up. The gauge of 1
        // out of 4 is again exactly a quarter, so the low-gauge path isn't taken.
        EXPECT_EQ(t.f.get16(S + act::HELD), 0x0050u);
        EXPECT_EQ(t.f.get16(S + act::PRESSED), 0u);
        EXPECT_EQ(t.f.draws(), 0);
    }
    // A low gauge: down alone, no roll and no draw.
    cpu_fixture t;
    t.f.put32(REC + 16, O);
    // 9 out of 40 is just under a quarter, the first value below the 10 used by the rows above.
    t.f.put16(S + act::GAUGE, 9), t.f.put16(S + act::GAUGE_MAX, 40);
    t.f.put16(S + act::HELD, 0x0080);
    t.f.run(E);
    // The held word is replaced, not merged: the 0x0080 set before the run must be gone.
    EXPECT_EQ(t.f.get16(S + act::HELD), 0x0020u);
    EXPECT_EQ(t.f.draws(), 0);
    EXPECT_TRUE(t.called().empty());
}

}  // namespace
