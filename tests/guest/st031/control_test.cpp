// Kind E's computer control: the liveness test, the starting states, the fighting states, the walk
// off, the end, and the decision routine's bands.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "guest/st031/st031.h"

namespace {

constexpr uint32_t T = 0x060C5000u, A = 0x060C5200u, O = 0x060C5400u;

struct control_rig {
    guest_fixture f{&st031_module};
    explicit control_rig(uint16_t state, bool own_routines = false) {
        st031_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        if (!own_routines) f.stub(st031::F_0609B342, [](sh2_ctx &) {});
        if (!own_routines) f.stub(st031::F_0609B4BE, [](sh2_ctx &) {});
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(T + tsk::STATE, state);
        f.put32(T + 8, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        f.c.r[4] = T;
        f.run(0x0609B102u);
    }
    uint16_t state() const { return f.get16(T + tsk::STATE); }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
};

TEST(St031Control, LivenessAndTheEventByte) {
    struct row {
        const char *name;
        uint16_t state, a_state, a_run;
        uint8_t event;
        uint16_t after;
        bool pads_cleared, freed;
    };
    const row rows[] = {
        {"a live actor in an idle state", 99, 1, 4, 0, 99, true, false},
        {"the actor gone: 48, then freed at once", 16, 1, 0, 0, 49, true, true},
        {"the actor being removed", 17, 2, 4, 0, 49, true, true},
        {"during an event only the state becomes 48", 16, 1, 0, 1, 48, false, false},
        {"state 49 frees the task", 49, 1, 4, 0, 49, true, true},
        {"a state above 49 with the actor gone stays", 60, 1, 0, 0, 60, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.f.put16(A + act::STATE, w.a_state);
        r.f.put16(A + act::RUN, w.a_run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.c.r[4] = T;
        r.f.run_raw(0x0609B102);
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        const auto frees = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            for (int n = 8; n <= 15; ++n)
                EXPECT_EQ(gt_hex(frees[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
        }
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St031Control, StartingStatesBringTheActorIn) {
    struct row {
        const char *name;
        uint16_t state, a_state;
        std::string calls;
        uint16_t after;
        uint8_t action, motion;
    };
    const row rows[] = {
        {"stand in waits for the set-up", 0, 0, "", 0, 7, 9},
        {"stand in", 0, 1, "06C5F0", 16, 16, 2},
        {"drop in waits", 1, 0, "", 1, 7, 9},
        {"drop in", 1, 1, "06C5F0 06C612", 17, 52, 37},
        {"walk off waits", 2, 0, "", 2, 7, 9},
        {"walk off", 2, 1, "06C5F0 06C612", 18, 101, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.f.put16(A + act::STATE, w.a_state);
        r.f.put16(T + 24, 77);
        r.f.put8(A + act::ACTION, 7);
        r.f.put8(A + act::MOTION, 9);
        r.f.put8(A + act::CROUCH, 1);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::CARRY, act::HEIGHT}) r.f.put32(A + o, 0x12345678);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        const bool went = w.after != w.state;
        EXPECT_EQ(r.f.get16(T + 24), went ? 0u : 77u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), w.state == 0 && went ? "00000000" : "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.state == 1 && went ? "FF800000" : "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), w.state == 1 && went ? "00000000" : "12345678");
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.state == 1 && went ? 0u : 1u);
    }
}

TEST(St031Control, FightingOnTheGroundAndInTheAir) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t random;
        uint32_t nearest;
        int32_t height, floor;
        std::string calls;
        int16_t timer_after;
        uint16_t after;
    };
    const row rows[] = {
        {"timer 0 re-picks", 16, 0, 0xFFFF, O, 0, 0, "06ECF2 012336 06C70E 06EA28 09B342 06CBF8", 0x4FF, 16},
        {"a negative timer re-picks", 16, -3, 0x0701, O, 0, 0, "06ECF2 012336 06C70E 06EA28 09B342 06CBF8",
         0x401, 16},
        {"a running timer counts down", 16, 5, 0, O, 0, 0, "06C70E 06EA28 09B342 06CBF8", 4, 16},
        {"no nearest opponent: only the steering", 16, 5, 0, 0, 0, 0, "06C70E 06EA28", 4, 16},
        {"in the air: state 17", 16, 5, 0, O, -1, 0, "06C70E 06EA28 09B342 06CBF8", 4, 17},
        {"in the air with an opponent", 17, 5, 0, O, -1, 0, "06EA28 09B4BE", 5, 17},
        {"landed", 17, 5, 0, 0, 0x10000, 0x10000, "06EA28", 5, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.f.random_script({w.random});
        r.f.put16(T + 24, (uint16_t)w.timer);
        r.f.put32(T + 12, 0x060C5600);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        r.run();
        std::string want = w.calls;
        EXPECT_EQ(r.names(), want);
        for (const call_rec &c : r.f.calls) {
            const bool on_record = c.addr == game::F_0606C70E || c.addr == game::F_0606CBF8 ||
                                   c.addr == st031::F_0609B342 || c.addr == st031::F_0609B4BE;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_record ? T : A)) << gt_hex(c.addr);
        }
        EXPECT_EQ((int16_t)r.f.get16(T + 24), w.timer_after);
        EXPECT_EQ(gt_hex(r.f.get32(T + 16)), gt_hex(w.nearest));
        EXPECT_EQ(r.state(), w.after);
        if (w.timer <= 0 && w.state == 16) {
            EXPECT_EQ(gt_hex(r.f.get32(T + 12)), gt_hex(O));
        }
    }
    // No chosen opponent: no steering.
    control_rig n(16);
    n.f.put16(T + 24, 5);
    n.f.stub_ret(game::F_0606EA28, 0);
    n.run();
    EXPECT_EQ(n.names(), "06EA28");
}

TEST(St031Control, WalkingOffTheLeftEdge) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        std::string calls;
        uint8_t action_after, motion_after;
        uint16_t after, a_state;
    };
    const int32_t EDGE = 0x01000000;
    const row rows[] = {
        {"walking keeps mode 1", 101, EDGE, "", 101, 1, 18, 1},
        {"standing restarts the walk", 16, EDGE, "06C5F0 06C612", 101, 1, 18, 1},
        {"action 107 restarts it too", 107, EDGE, "06C5F0 06C612", 101, 1, 18, 1},
        {"another action is left alone", 50, EDGE, "", 50, 9, 18, 1},
        {"exactly 128.0 beyond the edge: not yet", 101, EDGE - 0x00800000, "", 101, 1, 18, 1},
        {"past it: removed", 101, EDGE - 0x00800001, "", 101, 1, 48, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(18);
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::MOTION, 9);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion_after);
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.a_state);
    }
}

TEST(St031Control, DecisionBands) {
    struct row {
        const char *name;
        uint8_t roll;
        std::vector<uint32_t> random;
        int32_t ax, ox;      // X of the actor and the opponent
        int32_t ah, oh, of;  // heights, the opponent's floor (the actor's floor is 0)
        int32_t dz;
        int32_t held, pressed;  // -1: untouched
        bool faces;
    };
    const int32_t U = 0x10000;
    // clang-format off
    const row rows[] = {
        {"the roll fails", 0, {}, 0, 50 * U, 0, 0, 0, 0, -1, -1, false},
        {"1 in 16: the jump, far in depth too", 1, {0x30}, 0, 50 * U, 0, 0, 0, 100 * U, 0x10, -1, false},
        {"too far in depth", 1, {1}, 0, 50 * U, 0, 0, 0, 32 * U + 1, -1, -1, false},
        {"32.0 in depth still acts", 1, {1}, 0, 50 * U, 0, 0, 0, 32 * U, 0x20, 1, true},
        {"close: down and button 1", 1, {1}, 100 * U, 5 * U, 0, 0, 0, 0, 0x20, 1, true},
        {"96.0 falls in the next band, odd draw: toward", 1, {1, 1}, 0, 96 * U, 0, 0, 0, 0, 0x80, 4, true},
        {"the same band, even draw", 1, {1, 2}, 96 * U, 0, 0, 0, 0, 0, 0, 4, true},
        {"to the left: toward is 0x40", 1, {1, 3}, 100 * U, 0, 0, 0, 0, 0, 0x40, 4, true},
        {"the 192.0 band", 1, {1}, 0, 150 * U, 0, 0, 0, 0, 0, 1, true},
        {"the 352.0 band", 1, {1}, 0, 300 * U, 0, 0, 0, 0, 0x80, 1, true},
        {"beyond 352.0: nothing", 1, {1}, 0, 352 * U, 0, 0, 0, 0, -1, -1, false},
        {"anti-air close", 1, {1}, 0, 100 * U, 0, -U, 0, 0, 0, 4, true},
        {"anti-air, a higher opponent: the jump attack", 1, {1}, 0, 100 * U, 0, -200 * U, 0, 0, -1, -1, false},
        {"jump attack within 256.0", 1, {1}, 0, 200 * U, 0, -10 * U, 0, 0, 0, 1, true},
        {"too far for either", 1, {1}, 0, 256 * U, 0, -10 * U, 0, 0, -1, -1, false},
        {"the actor in the air: nothing", 1, {1}, 0, 50 * U, -U, 0, 0, 0, -1, -1, false},
        {"the opponent below its floor: nothing", 1, {1}, 0, 50 * U, 0, U, 0, 0, -1, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(16, true);
        r.f.stub_ret(game::F_0606EF58, 0xFF00u | w.roll);
        if (w.random.size() == 1) r.f.random_script({w.random[0]});
        if (w.random.size() == 2) r.f.random_script({w.random[0], w.random[1]});
        r.f.put32(T + 16, O);
        r.f.put32(A + act::X, (uint32_t)w.ax);
        r.f.put32(O + act::X, (uint32_t)w.ox);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::HELD, 0x5555);
        r.f.put16(A + act::PRESSED, 0x6666);
        r.f.c.r[4] = T;
        r.f.run(st031::F_0609B342);
        EXPECT_EQ(r.f.draws(), (int)w.random.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held < 0 ? 0x5555u : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed < 0 ? 0x6666u : (uint32_t)w.pressed);
        const auto faces = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(faces.size(), w.faces ? 1u : 0u);
        if (w.faces) {
            EXPECT_EQ(gt_hex(faces[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(faces[0].r[5]), gt_hex(O));
        }
    }
}

TEST(St031Control, AirborneControlCallEntersWithR0124) {
    control_rig r(17, true);
    r.f.stub(st031::F_0609B4C2, [&r](sh2_ctx &c) {
        EXPECT_EQ(c.r[0], 124u);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
        c.r[14] = r.f.get32(c.r[15]);
        c.r[15] += 4;
    });
    r.f.put32(T + 8, A);
    r.f.c.r[4] = T;
    r.f.run(st031::F_0609B4BE);
    EXPECT_EQ(calls_to(r.f, st031::F_0609B4C2).size(), 1u);
}

}  // namespace
