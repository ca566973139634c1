// The part objects' modes 0, 4 and 5: the hover over the owner with its steering and the attack draw,
// the homing attack's charge and flight, and the flight after a hit with its landing.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// Drives one tick of the hover, the homing attack and the flight after a hit, then compares the
// calls, speeds, position and timers. The owner supplies the hover point and the gauge, the
// stubbed search supplies the opponent, and the queued randoms decide whether the hover starts an
// attack. Setters for other modes are stubbed and only logged, so a change of mode shows as a
// call, not as a new mode value. Heights grow downward: a smaller number is higher up.
constexpr uint32_t O = 0x060C2000u, OWNER = 0x060C1000u, TARGET = 0x060C3000u, PB = 0x060C4000u;
using addrs = std::vector<uint32_t>;

// The stubs hold this rig's address, so it must not be moved after construction. Owner, target and
// object start at the same position, and tests shift only what a row needs.
struct mode_rig {
    guest_fixture f{&st301_module};
    addrs log;
    std::vector<uint32_t> randoms;
    size_t drawn = 0;
    uint32_t target = TARGET;
    mode_rig() {
        f.fill(O, O + 320, 0);
        f.fill(OWNER, OWNER + 440, 0);
        f.fill(TARGET, TARGET + 440, 0);
        f.fill(PB, PB + 64, 0);
        f.put32(O + 8, OWNER);
        f.put32(OWNER + act::PARAMS, PB);
        f.put32(TARGET + act::PARAMS, PB);
        f.put32(PB + 28, 0x00400000);  // 64.0 high
        // Owner and target share one parameter block, so the 64.0 height applies to both.
        for (uint32_t a : {OWNER, TARGET}) {
            f.put32(a + act::X, 0x01000000);
            f.put32(a + act::HEIGHT, 0x00C00000);
        }
        f.put32(O + act::X, 0x01000000);
        f.put32(O + act::HEIGHT, 0x00C00000);
        for (uint32_t o : {148u, 152u, 156u}) f.put32(O + o, 0x2000);
        f.put16(OWNER + act::GAUGE, 5);
        st301_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_060115A6,
               [](sh2_ctx &c) { c.r[0] = 0u - (c.r[4] > c.r[5] ? c.r[4] : c.r[5]); });  // its sign is dropped
        // The queue must hold a number for each draw; a draw beyond it fails the test and leaves
        // R0 as it was.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ASSERT_LT(drawn, randoms.size());
            c.r[0] = randoms[drawn++];
        });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = target; });
        // The argument is checked on each call: the effect spawner must get the shared request,
        // the others the object itself.
        for (uint32_t s : {st301::F_0609D8B6, st301::F_0609D8E6, st301::F_0609D91C, st301::F_0609D952,
                           game::F_060780CA, game::F_0606E4F8, game::F_0606E338, game::F_0606C612})
            f.stub(s, [this, s](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], s == game::F_060780CA ? game::SPAWN_REQUEST : O);
                log.push_back(s);
            });
    }
    void run(uint32_t entry) {
        f.c.r[4] = O;
        f.run(entry);
    }
};

// The hover point is 0x00C00000 less 96.0, which is 0x00600000. Each speed changes by the 0x2000
// rate toward the point, and lying exactly on it still gives a push of -0x2000, so the object
// never settles. At 0x00500000 it is too high and gets +0x2000; an X speed of 0x1F000 becomes
// 0x1D000.
TEST(St301PartHover, SteeringAndTheAttackDraw) {
    struct row {
        const char *name;
        uint8_t kind, scene;
        int16_t gauge;
        uint32_t y, vx;
        std::vector<uint32_t> randoms;
        addrs calls;
        uint32_t vx_after, vy_after;
        uint8_t mode_after;
    };
    // Owner at height 0xC00000, 64.0 high: the hover point lies 32.0 + 64.0 above it (D = 0 at X).
    // clang-format off
    const std::vector<row> rows = {
        {"at the point at rest: pushed back", 200, 1, 5, 0x00600000, 0, {}, {}, 0xFFFFE000, 0xFFFFE000, 0},
        {"below the point: lifted", 200, 1, 5, 0x00C00000, 0, {}, {}, 0xFFFFE000, 0xFFFFE000, 0},
        {"above the point: pulled down", 200, 1, 5, 0x00500000, 0, {}, {}, 0xFFFFE000, 0x2000, 0},
        {"0x1F000 short of the point: passes the limit once", 200, 1, 5, 0x00500000, 0x1F000, {}, {}, 0x1D000, 0x2000, 0},
        {"the draw hits for kind 252", 252, 0, 5, 0x00600000, 0, {768}, {st301::F_0609D8E6}, 0xFFFFE000, 0xFFFFE000, 0},
        {"kind 254", 254, 0, 5, 0x00600000, 0, {0}, {st301::F_0609D952}, 0xFFFFE000, 0xFFFFE000, 0},
        {"kind 255: mode 4 as the tail", 255, 0, 5, 0x00600000, 0, {0}, {game::F_0606C612}, 0xFFFFE000, 0xFFFFE000, 4},
        {"a miss of the draw", 252, 0, 5, 0x00600000, 0, {767}, {}, 0xFFFFE000, 0xFFFFE000, 0},
        {"no gauge: nothing", 252, 0, 0, 0x00600000, 0, {0}, {}, 0xFFFFE000, 0xFFFFE000, 0},
        {"another kind: nothing", 200, 0, 5, 0x00600000, 0, {0}, {}, 0xFFFFE000, 0xFFFFE000, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.randoms = w.randoms;
        r.f.put8(O + act::ACTION, w.kind);
        r.f.put8(O + act::FACING, 1);
        // With a nonzero value here no random number is drawn, which is why those rows queue none.
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(O + act::HEIGHT, w.y);
        r.f.put32(O + act::VX, w.vx);
        r.run(st301::F_0609DB30);
        EXPECT_EQ(r.log, w.calls);
        // Checks that the draw happens exactly as often as planned. One number is used up even
        // with an empty gauge or a kind that has no attack, so the draw cannot depend on either.
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(r.f.get8(O + act::FACING), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VHEIGHT)), gt_hex(w.vy_after));
        EXPECT_EQ(r.f.get8(O + act::MOTION), w.mode_after);
        // Mode 4 is entered without a stubbed setter, so its own writes can be checked here,
        // including its AX of 0x8000.
        if (w.mode_after == 4) {
            EXPECT_EQ(r.f.get32(O + act::AX), 0x8000u);
            EXPECT_EQ(r.f.get8(O + act::PHASE), 0u);
        }
    }
}

// The charge counts its timer in phase 0 without moving or using the gauge. At tick 65 it switches
// to phase 1 and restarts the timer, and the flight moves from the next tick on. Tick 257 still
// moves, tests its box and takes one from the gauge before asking for mode 0. Without an opponent
// neither timer nor gauge changes.
TEST(St301PartHoming, ChargeFlightAndEnd) {
    struct row {
        const char *name;
        uint8_t phase;
        uint16_t ticks;
        bool target;
        addrs calls;
        uint8_t phase_after;
        uint16_t ticks_after;
        int16_t gauge_after;
        bool moved;
    };
    const uint32_t TRAIL = game::F_060780CA, BOX1 = game::F_0606E4F8, BOX2 = game::F_0606E338,
                   REST = st301::F_0609D8B6;
    // clang-format off
    const std::vector<row> rows = {
        {"no opponent: mode 0 at once", 1, 4, false, {REST}, 1, 4, 5, false},
        {"charge tick 0: a trail", 0, 0, true, {TRAIL}, 0, 1, 5, false},
        {"charge tick 3: none", 0, 3, true, {}, 0, 4, 5, false},
        {"charge tick 65: the flight begins", 0, 65, true, {}, 1, 0, 5, false},
        {"flight tick 2: trail, box, gauge", 1, 2, true, {TRAIL, BOX1, BOX2}, 1, 3, 4, true},
        {"flight tick 257: the end after the box", 1, 257, true, {BOX1, BOX2, REST}, 1, 257, 4, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.target = w.target ? TARGET : 0;
        r.f.put8(O + act::FACING, 1);
        r.f.put8(O + act::PHASE, w.phase);
        r.f.put16(O + act::MODE_TIMER, w.ticks);
        // 0x7F000 is just under 8.0, so a single rate step of 0x2000 crosses that value. The
        // charge rows carry the same speed and must still stand still.
        r.f.put32(O + act::VX, 0x7F000);
        r.f.put32(TARGET + act::X, 0x02000000);
        r.f.put32(TARGET + act::HEIGHT, 0x00400000);
        r.f.put32(O + act::DEPTH, 0x00050000);
        r.f.put32(TARGET + act::DEPTH, 0x00050000);
        // The box block is filled with 0x55 so that the zeros and the 8 expected below must come
        // from this run.
        r.f.fill(game::SINGLE_BOX, game::SINGLE_BOX + 20, 0x55);
        r.run(st301::F_0609E7F8);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(r.f.get8(O + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(O + act::PHASE), w.phase_after);
        EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), w.ticks_after);
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        // X advances by the speed from before the tick, 0x7F000; the 0x2000 is added only
        // afterwards, giving 0x81000. Steering first would put X at 0x01081000.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), w.moved ? "0107F000" : "01000000");
        if (w.moved) {
            EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), "00081000") << "past 8.0 by one rate";
            EXPECT_EQ(r.f.get8(O + 109), 12u);
            EXPECT_EQ(r.f.get16(O + 104), 8u);
            EXPECT_EQ(r.f.get16(game::SINGLE_BOX + 12), 8u);
            for (uint32_t o : {6u, 8u, 10u}) EXPECT_EQ(r.f.get16(game::SINGLE_BOX + o), 0u) << o;
            EXPECT_EQ(gt_hex(r.f.get32(O + act::VHEIGHT)), "FFFFE000") << "the aim lies above";
        }
        if (!w.calls.empty() && w.calls[0] == TRAIL) {
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1890u);
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 11u);
            EXPECT_EQ(r.f.get32(game::SPAWN_REQUEST + 12), r.f.get32(O + act::DEPTH));
        }
    }
}

// Position uses the old speed, then friction is added: 0x20000 with an AX of -0x1000 moves X by
// 2.0 and leaves 0x1F000. Once the speed is under 1.0 either way, AX is set to 0 and the remaining
// speed is kept, so friction cannot turn the object around. A downward pull of 0x9000 is replaced
// by 0x3000, while an upward one stays.
TEST(St301PartFlight, GravityFrictionAndLanding) {
    struct row {
        const char *name;
        uint32_t vx, ax, ay, y;
        uint32_t vx_after, ax_after, ay_after;
        addrs calls;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"friction, the pull replaced by gravity", 0x20000, 0xFFFFF000, 0x9000, 0x00800000, 0x1F000, 0xFFFFF000, 0x3000, {}},
        {"a lift of -1.0 kept", 0x20000, 0xFFFFF000, 0xFFFF0000, 0x00800000, 0x1F000, 0xFFFFF000, 0xFFFF0000, {}},
        {"below 1.0 the friction stops", 0xFFFF8000, 0x1000, 0x3000, 0x00800000, 0xFFFF8000, 0, 0x3000, {}},
        {"on the floor: mode 0", 0x20000, 0, 0x3000, 0x00C00000, 0x20000, 0, 0x3000, {st301::F_0609D8B6}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        // The rig leaves the floor at 0, which lies above these heights, so without this line the
        // rows in the air would start below the floor.
        r.f.put32(O + act::FLOOR, 0x00C00000);
        r.f.put32(O + act::HEIGHT, w.y);
        r.f.put32(O + act::VX, w.vx);
        r.f.put32(O + act::AX, w.ax);
        r.f.put32(O + act::AHEIGHT, w.ay);
        r.run(st301::F_0609EB58);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(0x01000000u + w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::AHEIGHT)), gt_hex(w.ay_after));
        // Starting exactly at floor height already counts as landed. The object is held at the
        // floor and mode 0 is requested, though X has still moved on that tick.
        if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "00C00000");
        }
    }
}

}  // namespace
