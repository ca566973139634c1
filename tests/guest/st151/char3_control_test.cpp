// Character 3's computer control: the task's states and end, and the decision's rows by the draws, the
// distances and the heights.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the computer control's guest code against stubbed callees and checks what it leaves in
// guest memory. The rig lays out one control record that points at an actor and its opponent, then
// each table row gets a fresh rig so no state carries over. The first test enters the task routine
// with the decision stubbed, checking the call order, the state word and the pad words. The second
// enters the decision directly, feeding it scripted draws and positions and reading back the pad
// words, one completed byte and whether the turn call was made.
constexpr uint32_t REC = 0x060C2000u, A = 0x060C1000u, O = 0x060C1400u, TARGET = 0x060C1800u;
constexpr uint32_t F = 0x00800000u;
// Three different nonzero patterns, so a pad word that was left alone can be told from one that
// was cleared or overwritten, and from its two neighbours.
constexpr uint16_t KH = 0x1111, KP = 0x2222, KC = 0x3333;

struct control_rig {
    guest_fixture f{&st151_module};
    control_rig() {
        f.fill(REC, REC + 36, 0);
        for (uint32_t a : {A, O}) f.fill(a, a + 440, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, KH);
        f.put16(A + act::PRESSED, KP);
        f.put16(A + act::CHANGED, KC);
        // Stands in for the absolute-value helper: R4 in, magnitude in R0. Subtracting from an
        // unsigned zero avoids signed overflow, so 0x80000000 comes back unchanged instead of
        // being undefined.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        // These two answers are distinct addresses, so the running row can show that one lands in
        // TARGET and the other in OPPONENT.
        f.stub_ret(game::F_0606ECF2, TARGET);
        f.stub_ret(game::F_0606EA28, O);
    }
    // Lists the callees in call order, leaving out two helper routines so the expected lists hold
    // just the calls that matter to the control flow.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
};

// Covers the state word's path 0 to 16 to 49, or 48 to 49. State 0 stays put until the actor's
// state is 1; state 16 goes straight to 49 when the actor's state turns 2; state 48 finishes on
// its next tick unless the suppress byte is set, which also leaves the pads untouched.
TEST(St151Char3Control, TaskStates) {
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t suppressed;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
    } rows[] = {
        {"waiting", 0, 0, 4, 0, {}, 0, true},
        {"starts standing", 0, 1, 4, 0, {game::F_0606C5F0}, 16, true},
        {"running",
         16,
         1,
         4,
         0,
         {game::F_0606ECF2, game::F_0606C70E, game::F_0606EA28, st151::F_0609CCF0, game::F_0606CBF8},
         16,
         true},
        {"the actor ending", 16, 2, 4, 0, {k0::F_060093FA}, 49, false},
        {"suppressed", 16, 1, 4, 1, {}, 16, false},
        {"ending", 48, 1, 4, 0, {k0::F_060093FA}, 49, true},
        {"ending waits while suppressed", 48, 1, 4, 1, {}, 48, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.f.stub(st151::F_0609CCF0);
        // Overwrites the rig's opponent pointer, so finding O there after the running row proves
        // the task stored it.
        g.f.put32(REC + ctl::OPPONENT, 0);
        // A start must clear this word, so state 0 begins with a nonzero value. The other rows
        // begin at 0, which is where the running row picks a target and draws a new value.
        g.f.put16(REC + ctl::RETARGET, r.state == 0 ? 0x55 : 0);
        g.f.put16(REC + ctl::STATE, r.state);
        g.f.put16(A + act::STATE, r.actor_state);
        g.f.put16(A + act::RUN, r.actor_run);
        g.f.put8(k0::STORY_EVENT, r.suppressed);
        g.f.random_script({0x1234});
        g.f.c.r[4] = REC;
        g.f.run(0x0609CBE6);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(REC + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.pads_cleared ? 0u : KH);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.pads_cleared ? 0u : KC);
        for (auto &c : g.f.calls) {
            // Callees in this group take the control record in R4, while the others take the
            // actor. Mixing the two up would still give the right call order, so the argument is
            // checked separately.
            const bool on_record = c.addr == game::F_0606C70E || c.addr == game::F_0606CBF8 ||
                                   c.addr == k0::F_060093FA || c.addr == st151::F_0609CCF0;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(c.r[4], on_record ? REC : A) << gt_hex(c.addr);
            }
        }
        // The running row is the one with five calls, so the size selects it.
        if (r.calls.size() == 5) {
            EXPECT_EQ(g.f.get32(REC + ctl::TARGET), TARGET);
            // The draw is masked before it is stored: 0x1234 & 0x04FF leaves 0x0034.
            EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 0x1234u & 0x04FFu);
            EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O);
        }
        if (r.state == 0 && r.actor_state == 1) {
            EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 0u);
        }
    }
}

// The rows walk the decision from its first test down. The first draw hits on 0x40 and 0 but
// misses on 1, and it is taken before the depth limit: the first row hits at a depth of 32.0.
// After a miss, the second draw's parity picks one of two distance ladders, and later draws decide
// the farther bands. The airborne rows use no draws.
TEST(St151Char3Control, Decision) {
    struct {
        const char *name;
        // Distances are 16.16 fixed point, so 0x100000 is 16.0 and 0x2F0000 is 47.0, just inside
        // the 48.0 band. Heights grow downward: a negative value puts a character above its floor.
        int32_t ox, oh, dz, ah;  // O relative to A (X 0x01000000 on floor F); heights from the floors
        uint8_t facing;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        // The slots are four bytes apart, from 322 for slot 8 to 342 for slot 13.
        uint32_t flag;  // the completed byte set (0: none)
        bool turns;
    } rows[] = {
        {"1 in 64 below 256.0: slot 8 with 0x01", 0x100000, 0, 0x200000, 0, 0, {0x40}, KH, KP, 1, 322, true},
        {"1 in 64 at 256.0: slot 8 with 0x04", 0x1000000, 0, 0, 0, 0, {0}, KH, KP, 4, 322, true},
        {"beyond 16.0 in depth", 0x100000, 0, 0x100001, 0, 0, {1}, KH, KP, KC, 0, false},
        {"odd below 48.0: T and 4", 0x2F0000, 0, 0, 0, 0, {1, 1}, 0x80, 4, KC, 0, true},
        {"odd at 48.0: 0 and 1", 0x300000, 0, 0, 0, 0, {1, 1}, 0, 1, KC, 0, true},
        {"odd below 80.0: T and 1, toward -X", -0x4F0000, 0, 0, 0, 0, {1, 1}, 0x40, 1, KC, 0, true},
        {"odd below 96.0: T and 4", 0x5F0000, 0, 0, 0, 0, {1, 1}, 0x80, 4, KC, 0, true},
        {"odd below 128.0: slot 10 without a draw", 0x700000, 0, 0, 0, 0, {1, 1}, KH, KP, 1, 330, false},
        {"odd below 128.0 facing 1: slot 11", 0x700000, 0, 0, 0, 1, {1, 1}, KH, KP, 1, 334, false},
        {"odd below 160.0, the draw hits", 0x900000, 0, 0, 0, 0, {1, 1, 0x40}, KH, KP, 1, 330, false},
        {"odd below 320.0, the second draw hits", 0x900000, 0, 0, 0, 0, {1, 1, 1, 0}, KH, KP, 4, 330, false},
        {"odd far, slot 9", 0x1800000, 0, 0, 0, 0, {1, 1, 0}, KH, KP, KC, 326, true},
        {"odd far, nothing", 0x1800000, 0, 0, 0, 0, {1, 1, 1}, KH, KP, KC, 0, false},
        {"even below 48.0", 0x100000, 0, 0, 0, 0, {1, 2}, 0x20, 1, KC, 0, true},
        {"even below 64.0", 0x3F0000, 0, 0, 0, 0, {1, 2}, 0x20, 4, KC, 0, true},
        {"even below 160.0 facing 1: slot 13", 0x900000, 0, 0, 0, 1, {1, 2, 0}, KH, KP, 1, 342, false},
        {"even below 320.0: slot 12 with 0x04", 0xB00000, 0, 0, 0, 0, {1, 2, 0x80}, KH, KP, 4, 338, false},
        {"opponent airborne, close", 0x100000, -0x100000, 0, 0, 0, {}, 0, 4, KC, 0, true},
        {"above, close", 0x100000, 0, 0, -0x200000, 0, {}, 0, 1, KC, 0, true},
        {"above, below 112.0", 0x6F0000, 0, 0, -0x200000, 0, {}, 0x20, 4, KC, 0, true},
        {"both airborne, the opponent above", 0x100000, -0x300000, 0, -0x100000, 0, {}, 0x20, 1, KC, 0, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.f.stub_ret(game::F_0606EF58, 1);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::FLOOR, F);
        // Adding the signed offset to the unsigned floor wraps as intended: -0x200000 on F gives
        // 0x00600000, which is above the floor.
        g.f.put32(A + act::HEIGHT, (uint32_t)(F + r.ah));
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(O + act::X, (uint32_t)(0x01000000 + r.ox));
        g.f.put32(O + act::FLOOR, F);
        g.f.put32(O + act::HEIGHT, (uint32_t)(F + r.oh));
        g.f.put32(O + act::DEPTH, (uint32_t)r.dz);
        // A braced list has its length fixed when compiled, so each row size needs its own call. A
        // row with five draws would drop to the default and get an empty script; add a case before
        // adding such a row.
        switch (r.draws.size()) {
        case 1: g.f.random_script({r.draws[0]}); break;
        case 2: g.f.random_script({r.draws[0], r.draws[1]}); break;
        case 3: g.f.random_script({r.draws[0], r.draws[1], r.draws[2]}); break;
        case 4: g.f.random_script({r.draws[0], r.draws[1], r.draws[2], r.draws[3]}); break;
        default: g.f.random_script({}); break;
        }
        g.f.c.r[4] = REC;
        g.f.run(st151::F_0609CCF0);
        // The count shows which branch was reached as much as the result does: one draw too many
        // means a band was tested that the row should have skipped.
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::CHANGED)), gt_hex(r.changed));
        // Checks the six slots together, so a wrong neighbour being set fails too. A flag of 0
        // matches none of them and requires all six to stay clear.
        for (uint32_t off : {322u, 326u, 330u, 334u, 338u, 342u})
            EXPECT_EQ(g.f.get8(A + off), off == r.flag ? 1u : 0u) << off;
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
