// The keep-away sub-task: its end tests, the idle states, the choice of the nearest watched actor and the
// stop away from home.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t HANDLER = 0x0609C686u;
constexpr uint32_t REC = 0x060C3000u;
constexpr uint32_t A = 0x060C4000u;   // the driven actor
constexpr uint32_t W0 = 0x060C5000u;  // watched actors at W0 + 0x200 k
constexpr uint32_t HOME = 0x01000000u;

uint32_t watched(int k) {
    return W0 + 0x200u * k;
}
constexpr uint32_t WATCH_SLOT[4] = {0, 1, 2, 7};

struct keep_rig {
    guest_fixture f{&st021_module};
    keep_rig() {
        f.stub(game::F_0606C5F0);
        f.stub(game::F_060627F0);
        f.stub(k0::F_060093FA);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(REC, REC + 128, 0);
        f.fill(A, A + 440, 0xEE);
        f.fill(W0, W0 + 0x800, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.put16(REC + 2, 1);
        f.put32(REC + 8, A);
        f.put32(REC + 28, HOME);
        f.put32(REC + 32, 0x80);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ACTION, 65);
        f.put32(A + act::X, HOME);
        f.put32(A + act::DEPTH, 0x00600000);
    }
    // Watched actor k at X offset dx from the actor, on depth `depth`.
    void watch(int k, int32_t dx, uint32_t depth = 0x00600000) {
        f.put32(k0::STORY_ACTORS + 4 * WATCH_SLOT[k], watched(k));
        f.put32(watched(k) + act::X, HOME + (uint32_t)dx);
        f.put32(watched(k) + act::DEPTH, depth);
    }
    void run() {
        f.c.r[4] = REC;
        f.run(HANDLER);
    }
    std::vector<uint32_t> called_besides_abs() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr != k0::F_0601BBBC) v.push_back(k.addr);
        return v;
    }
};

TEST(St021KeepAway, EndsWithItsActor) {
    struct {
        const char *name;
        uint16_t run, actor_state, state;
        bool ends;
    } rows[] = {
        {"actor freed", 0, 1, 1, true},
        {"actor ending", 4, 2, 1, true},
        {"record state 4", 4, 1, 4, true},
        {"record state 3: idle", 4, 1, 3, false},
        {"actor state 1, state 1", 4, 1, 1, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        keep_rig k;
        k.f.put8(k0::STORY_EVENT, 2);  // an event runs: only the end tests
        k.f.put16(A + act::RUN, r.run);
        k.f.put16(A + act::STATE, r.actor_state);
        k.f.put16(REC + 2, r.state);
        k.run();
        if (r.ends) {
            ASSERT_EQ(k.called_besides_abs(), std::vector<uint32_t>{k0::F_060093FA});
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(REC));
            EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr)) << "a tail call";
        } else {
            EXPECT_TRUE(k.f.calls.empty());
        }
        k.f.expect_ram_only({});
    }
}

TEST(St021KeepAway, WaitingAndIdleStatesOnlyClearThePads) {
    for (uint16_t state : {0, 3}) {
        SCOPED_TRACE(state);
        keep_rig k;
        k.f.put16(REC + 2, state);
        k.f.put16(A + act::STATE, 0);
        k.run();
        EXPECT_TRUE(k.f.calls.empty());
        EXPECT_EQ(k.f.get16(A + act::HELD), 0u);
        EXPECT_EQ(k.f.get16(A + act::PRESSED), 0u);
        EXPECT_EQ(k.f.get16(A + act::CHANGED), 0u);
        k.f.expect_ram_only({{A + act::HELD, A + act::CHANGED + 2}});
    }
}

TEST(St021KeepAway, StartsWalkingOnceTheActorRuns) {
    keep_rig k;
    k.f.put16(REC + 2, 0);
    k.f.put32(REC + 32, 0);
    k.f.put8(A + act::ACTION, 22);
    k.run();
    EXPECT_EQ(k.f.get16(REC + 2), 1u);
    EXPECT_EQ(k.f.get8(A + 285), 1u);
    EXPECT_EQ(k.f.get32(REC + 32), 0x40u);
    EXPECT_EQ(k.f.get16(A + act::HELD), 0x40u);
    EXPECT_EQ(k.f.get8(A + act::ACTION), 65u) << "walking becomes the sub-task's walk";
    EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
}

// The direction by the nearest watched actor on the actor's depth (the actor stands at its home X).
TEST(St021KeepAway, TurnsAwayFromTheNearest) {
    struct {
        const char *name;
        std::vector<std::pair<int, int32_t>> near;  // watched actor k at dx
        int other_depth;                            // a watched actor on another depth (-1: none)
        uint32_t dir_before, dir;
    } rows[] = {
        {"nobody", {}, -1, 0x80, 0x80},
        {"exactly 80.0 ahead", {{0, 0x00500000}}, -1, 0x80, 0x80},
        {"79.99 ahead: away toward -X", {{0, 0x004FFFFF}}, -1, 0x80, 0x40},
        {"79.99 behind: away toward +X", {{1, -0x004FFFFF}}, -1, 0x40, 0x80},
        {"slot 7 counts", {{3, 0x00100000}}, -1, 0x80, 0x40},
        {"equal distances: the lower slot decides", {{1, -0x00100000}, {2, 0x00100000}}, -1, 0x40, 0x80},
        {"equal distances, the other way", {{1, 0x00100000}, {2, -0x00100000}}, -1, 0x80, 0x40},
        {"the nearer of two", {{0, -0x00400000}, {3, 0x00200000}}, -1, 0x80, 0x40},
        {"another depth is ignored", {}, 0, 0x80, 0x80},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        keep_rig k;
        for (auto &n : r.near) k.watch(n.first, n.second);
        if (r.other_depth >= 0) k.watch(r.other_depth, 0x00010000, 0);
        k.f.put32(REC + 32, r.dir_before);
        k.run();
        EXPECT_EQ(k.f.get32(REC + 32), r.dir);
        EXPECT_EQ(k.f.get16(A + act::HELD), r.dir);
        EXPECT_EQ(k.f.get16(REC + 2), 1u);
        EXPECT_TRUE(k.called_besides_abs().empty());
    }
}

TEST(St021KeepAway, StopsAwayFromHome) {
    struct {
        const char *name;
        uint16_t state;
        int32_t dx;
        uint8_t action;
        uint16_t state_after;
        uint8_t action_after;
        bool stops;
    } rows[] = {
        {"walking, just short of 256.0", 1, 0x00FFFFFF, 65, 1, 65, false},
        {"walking, exactly 256.0", 1, 0x01000000, 65, 2, 66, true},
        {"walking, 256.0 behind", 1, -0x01000000, 65, 2, 66, true},
        {"walking far, another action", 1, 0x01000000, 40, 1, 40, false},
        {"stopped, still far with action 66", 2, 0x01000000, 66, 2, 66, false},
        {"stopped, the action left 66", 2, 0x01000000, 16, 1, 16, false},
        {"stopped, back near home", 2, 0x00FFFFFF, 66, 1, 66, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        keep_rig k;
        k.f.put16(REC + 2, r.state);
        k.f.put32(A + act::X, HOME + (uint32_t)r.dx);
        k.f.put8(A + act::ACTION, r.action);
        k.run();
        EXPECT_EQ(k.f.get16(REC + 2), r.state_after);
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action_after);
        if (r.stops) {
            EXPECT_EQ(k.called_besides_abs(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_060627F0}));
            EXPECT_EQ(k.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(k.f.get16(A + act::HELD), 0u);
        } else if (r.state == 2) {
            EXPECT_TRUE(k.called_besides_abs().empty());
            EXPECT_EQ(k.f.get16(A + act::HELD), 0u) << "stands: the pads cleared";
        } else {
            EXPECT_EQ(k.f.get16(A + act::HELD), 0x80u);
        }
    }
}

TEST(St021KeepAway, WalkingAfterAStopStandsUpFirst) {
    keep_rig k;
    k.f.put8(A + act::ACTION, 66);
    k.run();
    EXPECT_EQ(k.called_besides_abs(), std::vector<uint32_t>{game::F_0606C5F0});
    EXPECT_EQ(k.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(k.f.get16(A + act::HELD), 0x80u);
}

}  // namespace
