// Fighter kind D's computer-control task: its states, the engagement with its display object, the
// flight and the departure.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs one pass of the computer-control task at a time and checks the state it moves to and the
// services it calls. The task record at T points to the fighter A, and stubs supply the opponent O
// and the display object, so the results depend on the state word, the fighter's own state and the
// positions. Positions are 16.16 fixed point. The first test walks the states by table; the second
// follows the way out, from low points through the flight to the departure, with a new rig for
// each stage.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u, DISPLAY = 0x060C3000u;

struct task_rig {
    guest_fixture f{&st12vs_module};
    uint32_t nearest = O;
    task_rig() {
        // The stub reads the member through this at call time, so the rig must stay where it was
        // built; a copy's stub would still read the first object.
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [](sh2_ctx &c) { c.r[0] = O; });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x12345678u; });
        // Stands in for an absolute value. The unsigned subtraction from 0 also gives a defined
        // result for 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = DISPLAY; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, k0::F_060093FA, st12vs::F_0609AEC8, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // The 0xEE fill makes a field that the engagement did not write stand out from one it set.
        f.fill(DISPLAY, DISPLAY + 212, 0xEE);
        f.put32(T + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
        f.put32(game::CAMERA + cam::EDGE_L, 0x00400000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01800000);
        // The fighter stands at 256.0 and the opponent at 288.0, so they are 32.0 apart with the
        // opponent on the larger X side, between edges at 64.0 and 384.0.
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01200000);
    }
    void run() {
        f.c.r[4] = T;
        f.run(0x0609A9AAu);
    }
    // The absolute-value helper is left out, so the expected lists name the services and not the
    // distance arithmetic.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

TEST(St12vsKindDControl, States) {
    // The fighter's own state comes first in several rows: 0 keeps task state 0x00 waiting without
    // a call, and 2 frees the task even from 0x10, ending in 0x31 just as state 0x30 does.
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint8_t action;
        uint16_t state_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, NEAR = game::F_0606EA28,
                   PAD = st12vs::F_0609AEC8, GUARD = game::F_0606CBF8, PICK = game::F_0606ECF2,
                   RND = k0::F_06012336, FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0x00 waits for the set-up", 0x00, 0, 16, 0x00, {}},
        {"0x00 stands", 0x00, 1, 9, 0x10, {C5F0, C612}},
        {"0x01 waits in action 64", 0x01, 1, 9, 0x12, {C5F0, C612}},
        {"0x10 fights", 0x10, 1, 16, 0x10, {PICK, RND, game::F_0606C70E, NEAR, PAD, GUARD}},
        {"0x11 fights with the second service", 0x11, 1, 16, 0x11, {PICK, RND, game::F_0606C8B4, NEAR, PAD, GUARD}},
        {"0x12 near: engages", 0x12, 1, 64, 0x11, {NEAR, C5F0, C612, NEAR, k0::F_060094F4, k0::F_06009478,
                                                  game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
        {"0x30 frees the task", 0x30, 1, 16, 0x31, {FREE}},
        {"the fighter gone", 0x10, 2, 16, 0x31, {FREE}},
        {"another state", 0x40, 1, 16, 0x40, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(A + tsk::STATE, w.actor_state);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::HELD, 0x11);
        r.run();
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        if (w.state == 0x12) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
            EXPECT_EQ(r.f.get8(A + act::FACING), 0u) << "toward the opponent at larger X";
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x100u);
            EXPECT_EQ(r.f.get8(DISPLAY + 91), 60u);
            // As a signed 16.16 value 0xFFB80000 is -72.0, and the fighter's own height is 0 here.
            EXPECT_EQ(gt_hex(r.f.get32(DISPLAY + act::HEIGHT)), "FFB80000");
            EXPECT_EQ(r.f.get16(DISPLAY + act::DEPTH_BIAS), 4u);
        }
    }
}

TEST(St12vsKindDControl, FleeAndDepart) {
    // 0x13 at a low first point value: the flight.
    task_rig f;
    f.f.put16(T + ctl::STATE, 0x13);
    f.f.put16(A + act::POINTS, 10);
    // With 10 points of 30 the pass changes the state to 0x20 and calls no service; the running
    // action belongs to a later pass, tested next.
    f.f.put16(A + act::POINTS_MAX, 30);
    f.run();
    EXPECT_EQ(f.f.get16(T + ctl::STATE), 0x20u);
    EXPECT_TRUE(f.called().empty());
    // Fleeing from standing: action 65 at 3.0, turned away from a close opponent.
    task_rig g;
    g.f.put16(T + ctl::STATE, 0x20);
    g.f.put8(A + act::ACTION, 16);
    // Replaces the rig's plain stub and overwrites the action with 0. The 65 expected below can
    // survive only if the task writes it after this call.
    g.f.stub(game::F_0606C5F0, [&](sh2_ctx &) { g.f.put8(A + act::ACTION, 0); });
    g.run();
    EXPECT_EQ(g.f.get8(A + act::ACTION), 65u);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), "00030000");
    EXPECT_EQ(g.f.get8(A + act::FACING), 1u) << "away from the opponent at larger X";
    // Beyond the left edge - 128.0: the departure, the players' score +8.
    task_rig d;
    d.f.put16(T + ctl::STATE, 0x12);
    // This is -80.0. The left edge is at 64.0, so the limit 128.0 beyond it is -64.0, and the
    // fighter has passed it.
    d.f.put32(A + act::X, 0xFFB00000);
    d.f.put32(k0::STORY_ACTORS + 4, O);
    // One of the two entries is left empty, and the actor in the other goes from 5 to 5 + 8 = 13.
    d.f.put32(k0::STORY_ACTORS + 8, 0);
    d.f.put16(O + 254, 5);
    d.run();
    EXPECT_EQ(d.f.get16(T + ctl::STATE), 0x30u);
    // State 2 is the value that makes the task free itself in the table above.
    EXPECT_EQ(d.f.get16(A + tsk::STATE), 2u);
    EXPECT_EQ(d.f.get16(O + 254), 13u);
}

}  // namespace
