// The control routine with a rest, a wake-up marker and a retreat: its states, the wake-up and its
// marker, the retreat's turn and the ends past the screen edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "st051_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr uint32_t M = 0x060C7000u;  // the alert marker's records
constexpr uint32_t ROUTINE = 0x0609A576u;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr int32_t U = 0x00010000;

const uint32_t EC = game::F_0606ECF2, EA = game::F_0606EA28, AP = game::F_0606C70E, AP2 = game::F_0606C8B4,
               GU = game::F_0606CBF8, DE = st051::F_0609AA1C, RS = game::F_0606C5F0, SP = game::F_0606C612,
               FR = k0::F_060093FA;

std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
std::string called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC) v.push_back(k.addr);
    return names(v);
}

void rig(guest_fixture &f, uint16_t state, uint16_t actor_state) {
    f.fill(A, A + 440, 0x11);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.fill(M, M + 256, 0x22);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    f.put16(R + ctl::RETARGET, 5);
    f.put32(R + ctl::TARGET, T);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, actor_state);
    f.put32(A + act::X, 0x04000000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put32(A + act::DEPTH, 0x00200000);
    f.put16(A + act::POINTS, 100);
    f.put16(A + act::POINTS_MAX, 100);
    f.put8(A + act::ACTION, 64);
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.put32(O + act::X, 0x06000000);
    f.put32(O + act::DEPTH, 0x00200000);
    f.put32(EDGE_L, 0x03000000);
    f.put32(EDGE_R, 0x04400000);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = R;
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(game::F_0606ECF2, T);
    f.stub_ret(game::F_0606EA28, O);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, M);
    for (uint32_t s : {AP, AP2, GU, DE, RS, SP, FR, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                       game::F_0606CD5C})
        f.stub(s);
}

// The states, the scene byte and the release.
TEST(St051ControlRest, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t scene;
        int16_t timer, points, points_max;
        uint32_t opponent;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
    };
    const row rows[] = {
        {"scene: a running actor left alone", 16, 1, 4, 1, 5, 100, 100, O, {}, 16, 5, false},
        {"scene: an actor gone by itself freed at once", 16, 2, 4, 1, 5, 100, 100, O, {FR}, 49, 5, false},
        {"scene: freed run, freed at once", 18, 1, 0, 1, 5, 100, 100, O, {FR}, 49, 5, false},
        {"scene: state 48 waits", 48, 2, 4, 1, 5, 100, 100, O, {}, 48, 5, false},
        {"state 48 freed once the scene is over", 48, 2, 4, 0, 5, 100, 100, O, {FR}, 49, 5, true},
        {"state 0 waits", 0, 0, 4, 0, 5, 100, 100, O, {}, 0, 5, true},
        {"state 1 waits", 1, 0, 4, 0, 5, 100, 100, O, {}, 1, 5, true},
        {"state 0: fight start", 0, 1, 4, 0, 5, 100, 100, O, {RS, SP}, 16, 0, true},
        {"state 1: rest start", 1, 1, 4, 0, 5, 100, 100, O, {RS, SP}, 18, 0, true},
        {"state 16: timer counted", 16, 1, 4, 0, 5, 100, 100, O, {AP, EA, DE, GU}, 16, 4, true},
        {"state 16: timer 0, retarget", 16, 1, 4, 0, 0, 100, 100, O, {EC, AP, EA, DE, GU}, 16, 0x4FF, true},
        {"state 17: the second service", 17, 1, 4, 0, 5, 100, 100, O, {AP2, EA, DE, GU}, 17, 4, true},
        {"state 17: no opponent", 17, 1, 4, 0, 5, 100, 100, 0, {AP2, EA}, 17, 4, true},
        {"state 19: 3 of 7 stays", 19, 1, 4, 0, 5, 3, 7, O, {AP, EA, DE, GU}, 19, 4, true},
        {"state 19: 2 of 7 retreats", 19, 1, 4, 0, 5, 2, 7, O, {}, 32, 5, true},
        {"state 19: -4 of -7 retreats", 19, 1, 4, 0, 5, -4, -7, O, {}, 32, 5, true},
        {"state 19: -3 of -7 stays", 19, 1, 4, 0, 5, -3, -7, O, {AP, EA, DE, GU}, 19, 4, true},
        {"state 19, actor not yet running: fights", 19, 0, 4, 0, 5, 2, 7, O, {AP, EA, DE, GU}, 19, 4, true},
        {"state 2: the pads only", 2, 1, 4, 0, 5, 100, 100, O, {}, 2, 5, true},
        {"state 20: the pads only", 20, 1, 4, 0, 5, 100, 100, O, {}, 20, 5, true},
        {"state 33: the pads only", 33, 1, 4, 0, 5, 100, 100, O, {}, 33, 5, true},
        {"state 50: the pads only", 50, 1, 4, 0, 5, 100, 100, O, {}, 50, 5, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st051_module);
        rig(f, r.state, r.actor_state);
        f.put16(A + act::RUN, r.actor_run);
        f.put8(k0::STORY_EVENT, r.scene);
        f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        if (r.timer == 0) f.put32(R + ctl::TARGET, 0);  // the new target alone starts the input service
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put16(A + act::POINTS_MAX, (uint16_t)r.points_max);
        f.stub_ret(game::F_0606EA28, r.opponent);
        f.random_script({0xFFFF});
        f.run(ROUTINE);
        EXPECT_EQ(called(f), names(r.calls));
        for (const call_rec &k : f.calls) {
            if (k.addr == k0::F_06012336) continue;
            const bool on_actor = k.addr == EC || k.addr == EA || k.addr == RS || k.addr == SP;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
        }
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(R + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.pads_cleared ? 0u : 0x3333u);
        if (r.timer == 0) {
            EXPECT_EQ(f.get32(R + ctl::TARGET), T);
        }
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + 285), 0x11u);
        }
        if (r.state_after == 18) {
            EXPECT_EQ(f.get8(A + act::ACTION), 64u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + 285), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
        }
        f.expect_ram_only({{A, A + 440}, {R, R + 36}});
    }
}

// The rest: the end behind the left edge, the wake-up test, the turn and the marker.
TEST(St051ControlRest, WakeUp) {
    struct row {
        const char *name;
        int32_t x, ox, dz;
        uint8_t action;
        uint32_t opponent, marker;
        uint16_t state_after, actor_state_after;
        bool woken;
        uint8_t facing_after;
    };
    const int32_t X = 0x04000000, edge_end = 0x03000000 - 256 * U;
    const row rows[] = {
        {"far away: keeps resting", X, X + 200 * U, 0, 64, O, M, 18, 1, false, 0x11},
        {"exactly 160.0 in X: not near", X, X + 160 * U, 0, 64, O, M, 18, 1, false, 0x11},
        {"near in X, exactly 48.0 in depth: not near", X, X + 100 * U, 48 * U, 64, O, M, 18, 1, false, 0x11},
        {"near: wakes facing right", X, X + 100 * U, 47 * U, 64, O, M, 17, 1, true, 0},
        {"near on the left: faces left", X, X - 159 * U, 0, 64, O, M, 17, 1, true, 1},
        {"at the same X: faces right", X, X, 0, 64, O, M, 17, 1, true, 0},
        {"disturbed far away: wakes", X, X - 300 * U, 0, 50, O, M, 17, 1, true, 1},
        {"no opponent: nothing", X, X, 0, 50, 0, M, 18, 1, false, 0x11},
        {"no free records: woken, no marker", X, X + 10 * U, 0, 64, O, 0, 17, 1, true, 0},
        {"exactly 256.0 behind the edge stays", edge_end, edge_end + 300 * U, 0, 64, O, M, 18, 1, false,
         0x11},
        {"past 256.0 behind the edge: ended", edge_end - 1, edge_end, 0, 64, O, M, 48, 2, false, 0x11},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st051_module);
        rig(f, 18, 1);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put32(O + act::X, (uint32_t)r.ox);
        f.put32(O + act::DEPTH, 0x00200000u + (uint32_t)r.dz);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + 285, 1);
        f.stub_ret(game::F_0606EA28, r.opponent);
        f.stub_ret(k0::F_06009478, r.marker);
        f.run(ROUTINE);
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), r.actor_state_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(calls_to(f, k0::F_06009478).size(), r.woken ? 1u : 0u);
        if (!r.woken) {
            EXPECT_EQ(f.get8(A + act::ACTION), r.action);
            EXPECT_EQ(f.get8(A + 285), 1u);
            continue;
        }
        EXPECT_EQ(f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get8(A + 285), 0u);
        EXPECT_EQ(f.get32(R + ctl::OPPONENT), O);
        const call_rec alloc = calls_to(f, k0::F_06009478)[0];
        EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 0xD4u);
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_060776F8));
        if (r.marker == 0) {
            EXPECT_TRUE(calls_to(f, game::F_0606CCFC).empty());
            f.expect_ram_only({{A, A + 440}, {R, R + 36}});
            continue;
        }
        EXPECT_EQ(calls_to(f, game::F_0606CCFC)[0].r[4], M);
        EXPECT_EQ(calls_to(f, game::F_0606CD04)[0].r[4], M + 76);
        EXPECT_EQ(calls_to(f, game::F_0606CD3A)[0].r[4], M + 100);
        EXPECT_EQ(calls_to(f, game::F_0606CD5C)[0].r[4], M + 120);
        EXPECT_EQ(f.get8(M + 186), 0u);
        EXPECT_EQ(f.get8(M + 91), 60u);
        EXPECT_EQ(f.get16(M + 180), 16u);
        EXPECT_EQ(f.get16(M + 160), 144u);
        EXPECT_EQ(f.get32(M + 124), (uint32_t)r.x);
        EXPECT_EQ(gt_hex(f.get32(M + 128)), gt_hex(0x00800000u - 72u * U));
        EXPECT_EQ(f.get32(M + 132), 0x00200000u);
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(f.get32(M + o), 0u) << o;
        EXPECT_EQ(f.get16(M + 164), 0x0100u);
        EXPECT_EQ(f.get8(M + 187), 0u);
        EXPECT_EQ(f.get16(M + 174), 4u);
        EXPECT_EQ(f.get8(M + 185), 0x22u);
        f.expect_ram_only({{A, A + 440}, {R, R + 36}, {M + 91, M + 92}, {M + 124, M + 188}});
    }
}

// The retreat: the run away (re)started from action 16, the ends 256.0 past either edge, the turn
// away from a near opponent only while running.
TEST(St051ControlRest, Retreat) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x, ox, dz;
        uint32_t opponent;
        uint16_t state_after;
        uint8_t action_after, facing_after;
    };
    const int32_t X = 0x04000000, right_end = 0x04400000 + 256 * U, left_end = 0x03000000 - 256 * U;
    const row rows[] = {
        {"from action 16: the run starts", 16, X, X + 200 * U, 0, O, 32, 65, 0x11},
        {"running, near on the right: faces left", 65, X, X + 127 * U, 47 * U, O, 32, 65, 1},
        {"running, near on the left: faces right", 65, X, X - 100 * U, 0, O, 32, 65, 0},
        {"running, same X: faces left", 65, X, X, 0, O, 32, 65, 1},
        {"exactly 128.0 in X: no turn", 65, X, X + 128 * U, 0, O, 32, 65, 0x11},
        {"exactly 48.0 in depth: no turn", 65, X, X + 10 * U, 48 * U, O, 32, 65, 0x11},
        {"hit reaction: no turn", 40, X, X + 10 * U, 0, O, 32, 40, 0x11},
        {"no opponent", 65, X, X, 0, 0, 32, 65, 0x11},
        {"exactly 256.0 past the right edge stays", 65, right_end, X, 0, 0, 32, 65, 0x11},
        {"past the right edge: ended", 65, right_end + 1, X, 0, O, 48, 65, 0x11},
        {"past the left edge: ended", 65, left_end - 1, X, 0, O, 48, 65, 0x11},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st051_module);
        rig(f, 32, 1);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put32(O + act::X, (uint32_t)r.ox);
        f.put32(O + act::DEPTH, 0x00200000u + (uint32_t)r.dz);
        f.stub_ret(game::F_0606EA28, r.opponent);
        f.run(ROUTINE);
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), r.state_after == 48 ? 2u : 1u);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(calls_to(f, game::F_0606C5F0).size(), r.action == 16 ? 1u : 0u);
        if (r.action == 16) {
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(f.get32(A + act::VX), 0x00030000u);
        } else {
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 0x11u);
        }
    }
}

}  // namespace
