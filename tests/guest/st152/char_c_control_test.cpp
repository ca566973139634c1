// Character C's computer control: the task's states, its end and the suppression byte, and the decision's
// rows by the draws, the distances and the heights.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "st152_rig.h"

namespace {

// Tests character C's computer control in two layers. The task test stubs the decision and follows
// the control record's state, the clearing of the actor's pad words and the freeing of the task.
// The decision test runs the real routine with a scripted roll and scripted random draws, places
// the opponent at a chosen distance and height, and checks the pad words, the completed slot and
// the turn. Both share a rig that links the control record to an actor and an opponent and
// preloads the pads with marker values.
constexpr uint32_t REC = 0x060C2000u, A = 0x060C1000u, O = 0x060C1400u, TARGET = 0x060C1800u;
constexpr uint32_t F = 0x00800000u;  // both floors
// Nonzero and different from one another, so a pad word left alone can be told from a cleared one
// and from one copied out of its neighbour.
constexpr uint32_t KEEP_HELD = 0x1111, KEEP_PRESSED = 0x2222, KEEP_CHANGED = 0x3333;

// Sets up a running actor with its opponent and stubs the game calls both tests can reach. Tests
// overwrite single fields afterwards, so these values act as defaults.
struct control_rig {
    guest_fixture f{&st152_module};
    control_rig() {
        f.fill(REC, REC + 36, 0);
        for (uint32_t a : {A, O}) f.fill(a, a + 440, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, KEEP_HELD);
        f.put16(A + act::PRESSED, KEEP_PRESSED);
        f.put16(A + act::CHANGED, KEEP_CHANGED);
        // Stands in for the absolute value helper with working arithmetic, because the decision
        // compares the distances it returns.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C8B4, game::F_0606EEFE, k0::F_060093FA}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, TARGET);
        f.stub_ret(game::F_0606EA28, O);
    }
    // Drops the absolute value helper and one further kernel routine, so the rows list the calls
    // that matter to the task's flow.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
};

TEST(St152CharCControl, TaskStates) {
    // pads_cleared separates two kinds of early exit. An ending actor, a free actor record or the
    // suppression byte leaves the pads untouched, while waiting, ending and unknown states have
    // already cleared them.
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t suppressed;
        std::vector<uint32_t> draws, calls;
        uint16_t state_after;
        bool pads_cleared;
    } rows[] = {
        {"waiting for the actor", 0, 0, 4, 0, {}, {}, 0, true},
        {"the actor starts standing", 0, 1, 4, 0, {}, {game::F_0606C5F0}, 16, true},
        {"running: a target, the steering, the decision",
         16,
         1,
         4,
         0,
         {0x1234},
         {game::F_0606ECF2, game::F_0606C8B4, game::F_0606EA28, st152::F_0609D5AA},
         16,
         true},
        {"the actor ending: freed at once, the pads kept", 16, 2, 4, 0, {}, {k0::F_060093FA}, 49, false},
        {"the actor's record free", 5, 1, 0, 0, {}, {k0::F_060093FA}, 49, false},
        {"suppressed: nothing at all", 16, 1, 4, 1, {}, {}, 16, false},
        {"ending", 48, 1, 4, 0, {}, {k0::F_060093FA}, 49, true},
        {"another state does nothing", 7, 1, 4, 0, {}, {}, 7, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        // The decision is replaced so that this test sees just the fact and the argument of its
        // call; its own writes would disturb the pad checks.
        g.f.stub(st152::F_0609D5AA);
        // Clears the rig's opponent, so finding O there after the run shows that the task stored
        // the result of its search.
        g.f.put32(REC + ctl::OPPONENT, 0);
        // In state 0 a nonzero countdown shows whether starting the actor resets it. In the other
        // states 0 means the countdown has run out, so the running row picks a target at once.
        g.f.put16(REC + ctl::RETARGET, r.state == 0 ? 0x55 : 0);
        g.f.put16(REC + ctl::STATE, r.state);
        g.f.put16(A + act::STATE, r.actor_state);
        g.f.put16(A + act::RUN, r.actor_run);
        g.f.put8(k0::STORY_EVENT, r.suppressed);
        // At most one draw is scripted, and the running row uses it for the new countdown.
        if (!r.draws.empty()) g.f.random_script({r.draws[0]});
        g.f.c.r[4] = REC;
        g.f.run(st152::F_0609D4AA);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(REC + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.pads_cleared ? 0u : KEEP_HELD);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.pads_cleared ? 0u : KEEP_CHANGED);
        // Two kinds of argument: the steering, the free and the decision take the control record,
        // while the target search, the opponent search and the action reset take the actor.
        for (auto &c : g.f.calls) {
            if (c.addr == game::F_0606C8B4 || c.addr == k0::F_060093FA || c.addr == st152::F_0609D5AA) {
                EXPECT_EQ(c.r[4], REC);
            }
            if (c.addr == game::F_0606EA28 || c.addr == game::F_0606ECF2 || c.addr == game::F_0606C5F0) {
                EXPECT_EQ(c.r[4], A);
            }
        }
        // The running row is the one in state 16 with four calls; the other rows in that state end
        // early.
        if (r.state == 16 && r.calls.size() == 4) {
            EXPECT_EQ(g.f.get32(REC + ctl::TARGET), TARGET);
            // The draw is masked: 0x1234 & 0x04FF is 0x0034, a countdown of 52.
            EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 0x1234u & 0x04FFu);
            EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O);
        }
        if (r.state == 0 && r.actor_state == 1) {
            EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 0u);  // the countdown starts at 0
            EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
        }
    }
}

TEST(St152CharCControl, Decision) {
    // A row gives the roll, the opponent's offsets and the draws, then the pad words expected.
    // Distances are 16.16, so 0x800000 is 128.0, and the rows sit on or next to the limits to show
    // which side is included: 288.0 does nothing and 0x1200001 completes slot 9.
    struct {
        const char *name;
        uint32_t roll;
        int32_t ox, oh, dz;  // the opponent from A at X 0x01000000 on its floor; oh from its floor
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t flag;  // the completed byte set (0: none)
        bool turns;
    } rows[] = {
        {"a failed roll", 0x100, 0x100000, 0, 0, {}, KEEP_HELD, KEEP_PRESSED, KEEP_CHANGED, 0, false},
        {"beyond 16.0 in depth",
         1,
         0x100000,
         0,
         0x100001,
         {},
         KEEP_HELD,
         KEEP_PRESSED,
         KEEP_CHANGED,
         0,
         false},
        {"the jump toward +X", 1, 0x900000, 0, 0, {0x10}, 0x0090, KEEP_PRESSED, KEEP_CHANGED, 0, false},
        {"128.0: no jump draw, odd: slot 8",
         1,
         0x800000,
         0,
         0,
         {1},
         0,
         KEEP_PRESSED,
         KEEP_CHANGED,
         322,
         true},
        {"odd below 64.0", 1, 0x3F0000, 0, 0, {1}, 0, 1, KEEP_CHANGED, 0, true},
        {"odd below 96.0: the held word alone",
         1,
         0x500000,
         0,
         0,
         {1},
         4,
         KEEP_PRESSED,
         KEEP_CHANGED,
         0,
         true},
        {"odd below 128.0", 1, 0x700000, 0, 0, {1}, 0x84, KEEP_PRESSED, KEEP_CHANGED, 0, true},
        {"odd at 288.0: by the heights, nothing",
         1,
         0x1200000,
         0,
         0,
         {1},
         KEEP_HELD,
         KEEP_PRESSED,
         KEEP_CHANGED,
         0,
         false},
        {"odd past 288.0: slot 9", 1, 0x1200001, 0, 0, {1}, KEEP_HELD, KEEP_PRESSED, 2, 326, true},
        {"odd at 352.0: nothing", 1, 0x1600000, 0, 0, {1}, KEEP_HELD, KEEP_PRESSED, KEEP_CHANGED, 0, false},
        {"even below 64.0, toward -X", 1, -0x3F0000, 0, 0, {2}, 0x60, 1, KEEP_CHANGED, 0, true},
        {"even below 96.0: the toward bit", 1, 0x500000, 0, 0, {2}, 0x80, 4, KEEP_CHANGED, 0, true},
        {"even below 192.0 after the jump draw",
         1,
         0x900000,
         0,
         0,
         {1, 2},
         KEEP_HELD,
         KEEP_PRESSED,
         1,
         326,
         true},
        {"even at 192.0: nothing", 1, 0xC00000, 0, 0, {2}, KEEP_HELD, KEEP_PRESSED, KEEP_CHANGED, 0, false},
        {"opponent airborne, close", 1, 0x100000, -0x100000, 0, {}, 0xA0, 1, KEEP_CHANGED, 0, true},
        {"opponent airborne, 96.0 above, below 96.0 apart",
         1,
         0x500000,
         -0x610000,
         0,
         {},
         0x20,
         4,
         KEEP_CHANGED,
         0,
         true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.f.stub_ret(game::F_0606EF58, r.roll);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::FLOOR, F);
        g.f.put32(A + act::HEIGHT, F);
        // A negative offset puts the opponent on the -X side, which changes the direction bit in
        // the held word from 0x80 to 0x40: -0x3F0000 expects 0x60, that is 0x40 with down.
        g.f.put32(O + act::X, (uint32_t)(0x01000000 + r.ox));
        g.f.put32(O + act::FLOOR, F);
        // Smaller heights are further up. An offset of -0x610000 gives 0x001F0000, 97.0 above the
        // floor and so past the 96.0 limit.
        g.f.put32(O + act::HEIGHT, (uint32_t)(F + r.oh));
        // The actor's depth stays 0 from the rig's fill, so this is the whole depth distance;
        // 0x100001 is the first value beyond 16.0.
        g.f.put32(O + act::DEPTH, (uint32_t)r.dz);
        // The rows need two draws at most. A row with three would fall into the default case and
        // get an empty script, so add a case along with such a row.
        switch (r.draws.size()) {
        case 1: g.f.random_script({r.draws[0]}); break;
        case 2: g.f.random_script({r.draws[0], r.draws[1]}); break;
        default: g.f.random_script({}); break;
        }
        // The decision takes the control record and reaches both fighters through its actor and
        // opponent pointers.
        g.f.c.r[4] = REC;
        g.f.run(st152::F_0609D5AA);
        // The count matters as much as the values: at 128.0 there is one draw, while at 144.0 a
        // first draw of 1 refuses the jump and a second picks the move.
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::CHANGED)), gt_hex(r.changed));
        // Both completion bytes are checked in each row, so a slot set by mistake fails even where
        // the row expects none.
        for (uint32_t off : {322u, 326u}) EXPECT_EQ(g.f.get8(A + off), off == r.flag ? 1u : 0u) << off;
        // Looks for the turn alone among the logged calls; the helpers the decision uses on the
        // way are not compared here.
        bool turned = false;
        for (auto &c : g.f.calls)
            if (c.addr == game::F_0606EEFE) {
                turned = true;
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], O);
            }
        EXPECT_EQ(turned, r.turns);
    }
}

}  // namespace
