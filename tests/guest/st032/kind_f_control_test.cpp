// The sixth kind's computer control: the control record's handler and the decision routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "kind_e_f_stubs.h"

namespace {

// Tests the computer control in two halves. HANDLER takes the control record at B, follows its
// state and that of the actor at A, clears the pad words, keeps a target and finds the nearest
// opponent; when there is one it jumps to DECIDE. DECIDE turns the positions of A and the opponent
// N into the HELD and PRESSED words that steer the actor. The handler's test stubs the decision,
// and the decision's test runs the real routine on hand-placed actors.
constexpr uint32_t A = 0x060C5000u, N = 0x060C5400u, B = 0x06033000u, T = 0x060C5800u;
constexpr uint32_t HANDLER = 0x060A5370u, DECIDE = 0x060A547Au;

// Calls to the absolute-value helper are dropped, so the sequences do not depend on how many
// distances were measured.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
    return v;
}

TEST(St032KindFControl, Handler) {
    struct row {
        const char *name;
        uint32_t state, actor_state, actor_run, suppress, retarget, nearest;
        std::vector<uint32_t> calls;
        uint32_t state_after, retarget_after;
        bool pads_cleared;
    };
    const uint32_t RESET = game::F_0606C5F0, RANDOM_OPP = game::F_0606ECF2, RANDOM = k0::F_06012336,
                   WALK = game::F_0606C70E, NEAREST = game::F_0606EA28, FREE = k0::F_060093FA;
    // The checks run in a fixed order. An actor with state 2 or more, or with RUN 0, ends the
    // control first, even when suppressed. Suppression then stops everything else, including the
    // clearing of the pads. Only after that does the control's own state count: 0 waits for the
    // actor, 16 runs, 48 ends, and 17 does nothing more.
    const row rows[] = {
        {"waiting for the actor", 0, 0, 4, 0, 7, 0, {}, 0, 7, true},
        {"the actor has started", 0, 1, 4, 0, 7, 0, {RESET}, 16, 0, true},
        {"running, timer counts down", 16, 1, 4, 0, 5, N, {NEAREST, DECIDE}, 16, 4, true},
        {"running, new target", 16, 1, 4, 0, 0, 0, {RANDOM_OPP, RANDOM, WALK, NEAREST}, 16, 0x4F5, true},
        {"actor being removed", 16, 2, 4, 0, 5, 0, {FREE}, 49, 5, false},
        {"actor freed", 0, 1, 0, 0, 5, 0, {FREE}, 49, 5, false},
        {"suppressed while running", 16, 1, 4, 1, 5, 0, {}, 16, 5, false},
        {"suppressed: the end waits", 48, 1, 4, 1, 5, 0, {}, 48, 5, false},
        {"suppressed: a removal still ends it", 16, 3, 4, 1, 5, 0, {FREE}, 49, 5, false},
        {"ending", 48, 1, 4, 0, 5, 0, {FREE}, 49, 5, true},
        {"an unknown state", 17, 1, 4, 0, 5, 0, {}, 17, 5, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        f.fill(A, A + 440, 0);
        f.fill(B, B + 36, 0);
        f.put32(B + ctl::ACTOR, A);
        f.put16(B + ctl::STATE, w.state);
        f.put16(B + ctl::RETARGET, w.retarget);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.actor_run);
        // Nonzero pad words and speeds, so that both clearing them and leaving them alone can be
        // seen.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put32(A + act::VX, 0x5555);
        f.put32(A + act::VHEIGHT, 0x6666);
        f.put8(k0::STORY_EVENT, w.suppress);
        // The only draw is used for the new retarget time: the low byte 0xF5 of this value comes
        // back in the expected 0x4F5.
        f.random_script({0xFFFFFFF5u});
        f.stub(RESET);
        f.stub_ret(RANDOM_OPP, T);
        f.stub(WALK);
        f.stub_ret(NEAREST, w.nearest);
        f.stub(FREE);
        f.stub(DECIDE);
        f.c.r[4] = B;
        f.run(HANDLER);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &k : f.calls) {
            // The search routines and the reset take the actor, while the walk, the release and
            // the decision take the control record; mixing them up would pass the wrong structure.
            if (k.addr == RESET || k.addr == RANDOM_OPP || k.addr == NEAREST) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            }
            if (k.addr == WALK || k.addr == FREE || k.addr == DECIDE) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(B));
            }
            if (k.addr == FREE || k.addr == DECIDE) {
                EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
            }
        }
        EXPECT_EQ(f.get16(B + ctl::STATE), w.state_after);
        EXPECT_EQ(gt_hex(f.get16(B + ctl::RETARGET)), gt_hex(w.retarget_after));
        EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        // This holds only for the row in which the actor has started: the handler gives it its
        // first action and clears both speeds.
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        }
        if (w.retarget == 0 && w.state == 16) {
            EXPECT_EQ(gt_hex(f.get32(B + ctl::TARGET)), gt_hex(T));
        }
        // The search result is stored even when it is 0, so an old opponent does not stay in the
        // record; with 0 the decision is not called.
        if (w.state == 16 && w.actor_state < 2 && !w.suppress) {
            EXPECT_EQ(gt_hex(f.get32(B + ctl::OPPONENT)), gt_hex(w.nearest));
        }
    }
}

struct place {
    uint32_t x, height, floor, depth;
};
// On the floor means that HEIGHT equals FLOOR, which is how these places differ from those in the
// air.
place floor_at(uint32_t x) {
    return {x, 0x00400000u, 0x00400000u, 0x00100000u};
}
// Heights grow downward: a value below the floor's 0x00400000 is up in the air, and the smaller
// one is the higher.
place air_at(uint32_t x, uint32_t height) {
    return {x, height, 0x00400000u, 0x00100000u};
}
void put(guest_fixture &f, uint32_t a, const place &p) {
    f.put32(a + act::X, p.x);
    f.put32(a + act::HEIGHT, p.height);
    f.put32(a + act::FLOOR, p.floor);
    f.put32(a + act::DEPTH, p.depth);
}

TEST(St032KindFControl, Decision) {
    // A word still at K after the run was not written, which differs from a decision that writes
    // 0.
    constexpr uint32_t X0 = 0x01000000u, K = 0xAAAA;  // K: the word as the walking step left it
    struct row {
        const char *name;
        place a, n;
        uint32_t roll;
        std::vector<uint32_t> draws;
        uint32_t held, pressed;
        bool turn;
    };
    // The depths differ by 0x200001 - 0x100000 = 0x100001, one more than the largest difference
    // that passes.
    const place deep = {X0 + 0x100000, 0x400000, 0x400000, 0x200001};
    // On the floor the distance in X chooses: below 0x200000 presses 1, from there 4, at 0x300000
    // and 0x500000 the direction is held as well, and at 0x700000 a draw decides on a jump. The
    // jump holds 0x10 with the direction, 0x80 toward larger X or 0x40 toward smaller, hence 0x90
    // and 0x50. With N in the air at 0x00100001 the height difference is 0x2FFFFF and 4 is
    // pressed; one unit more and nothing happens.
    const row rows[] = {
        {"the roll fails", floor_at(X0), floor_at(X0 + 0x100000), 0x100, {}, K, K, false},
        {"depth 0x100000 passes",
         floor_at(X0),
         {X0 + 0x100000, 0x400000, 0x400000, 0x200000},
         1,
         {},
         0,
         1,
         true},
        {"depth 0x100001 fails", floor_at(X0), deep, 1, {}, K, K, false},
        {"dx 0x1FFFFF", floor_at(X0), floor_at(X0 + 0x1FFFFF), 1, {}, 0, 1, true},
        {"dx 0x200000", floor_at(X0), floor_at(X0 + 0x200000), 1, {}, 0, 4, true},
        {"dx 0x300000, toward 0x80", floor_at(X0), floor_at(X0 + 0x300000), 1, {}, 0x80, 1, true},
        {"dx 0x500000, toward 0x40", floor_at(X0 + 0x500000), floor_at(X0), 1, {}, 0x40, 4, true},
        {"dx 0x600000: the air tests only", floor_at(X0), floor_at(X0 + 0x600000), 1, {}, K, K, false},
        {"dx 0x700000, the jump", floor_at(X0 + 0x700000), floor_at(X0), 1, {0x30}, 0x50, K, false},
        {"dx 0x700000, the jump toward larger X",
         floor_at(X0),
         floor_at(X0 + 0x700000),
         1,
         {0x20},
         0x90,
         K,
         false},
        {"dx 0x700000, no jump", floor_at(X0), floor_at(X0 + 0x700000), 1, {0x21}, K, K, false},
        {"dx 0x800000: no draw", floor_at(X0), floor_at(X0 + 0x800000), 1, {}, K, K, false},
        {"N in the air close by", floor_at(X0), air_at(X0 + 0x3FFFFF, 0x00100001), 1, {}, 0, 4, true},
        {"N in the air, dH 0x300000: nothing",
         floor_at(X0),
         air_at(X0 + 0x100000, 0x00100000),
         1,
         {},
         K,
         K,
         false},
        {"both up, A higher", air_at(X0, 0x00100000), air_at(X0 + 0x100000, 0x00200000), 1, {}, 0, 1, true},
        {"both up, A lower", air_at(X0, 0x00300000), air_at(X0 + 0x5FFFFF, 0x00200000), 1, {}, 0, 4, true},
        {"both up, A lower, dx 0x600000",
         air_at(X0, 0x00300000),
         air_at(X0 + 0x600000, 0x00200000),
         1,
         {},
         K,
         K,
         false},
        {"both up at one height",
         air_at(X0, 0x00200000),
         air_at(X0 + 0x100000, 0x00200000),
         1,
         {},
         K,
         K,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        f.fill(A, A + 440, 0);
        f.fill(N, N + 440, 0);
        f.fill(B, B + 36, 0);
        f.put32(B + ctl::ACTOR, A);
        f.put32(B + ctl::OPPONENT, N);
        put(f, A, w.a);
        put(f, N, w.n);
        f.put16(A + act::HELD, K);
        f.put16(A + act::PRESSED, K);
        kind_ef_math(f);
        // The roll is given directly: the rows pass with 1 and fail with 0x100, and a failed roll
        // leaves both words alone.
        f.stub_ret(game::F_0606EF58, w.roll);
        f.stub(game::F_0606EEFE);
        size_t drawn = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &x) {
            ASSERT_LT(drawn, w.draws.size()) << "a draw beyond the script";
            x.r[0] = w.draws[drawn++];
        });
        f.c.r[4] = B;
        f.run(DECIDE);
        // This also proves that rows with an empty script drew nothing, such as the one at
        // 0x800000.
        EXPECT_EQ(drawn, w.draws.size());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        const std::vector<uint32_t> calls = order(f);
        EXPECT_EQ(calls.front(), game::F_0606EF58);
        // The turn toward the opponent must be the last call, and it is expected just in the rows
        // that press a button; the jump does without it.
        EXPECT_EQ(calls.back() == game::F_0606EEFE, w.turn);
        if (w.turn) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(N));
        }
    }
}

}  // namespace
