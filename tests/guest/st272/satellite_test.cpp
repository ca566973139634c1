// The satellites' controller: its states, the set-up, the owner's burst, the losses passed on, the
// reactions, the hit-stop shake, the spark, the phases and the draw bounds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t S = 0x060C3000u, OWNER = 0x060C1000u, PARAMS = 0x060C2000u, Q = game::SPAWN_REQUEST;
const uint32_t PHASE_FNS[6] = {st272::F_0609DEA8, st272::F_0609E076, st272::F_0609E49E,
                               st272::F_0609E81C, st272::F_0609EB70, st272::F_0609EED0};

struct sat_rig {
    guest_fixture f{&st272_module};
    int16_t sx = 100, sy = 100;
    explicit sat_rig(uint16_t state = 1, bool phases = true) {
        st272_runtime(f);
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
        });
        for (uint32_t a : {k0::F_06005C04, game::F_0606F474, k0::F_060082B4, game::F_060783EC,
                           game::F_06077FFC, st272::F_0609DD56, st272::F_0609DDEC, game::F_0606D66E,
                           game::F_0606D6DE, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        if (phases)
            for (uint32_t a : PHASE_FNS) f.stub(a);
        f.fill(S, S + 320, 0);
        f.fill(OWNER, OWNER + 440, 0);
        f.put16(S + act::STATE, state);
        f.put32(S + 8, OWNER);
        f.put32(S + act::PARAMS, PARAMS);
        f.put16(S + act::TICKS, 1);
        f.put16(S + act::POINTS, 9999);
        f.put16(S + act::POINTS_MAX, 9999);
        f.put16(S + act::SCALE, 0x100);
        f.put16(S + act::STRETCH_X, 0x100);
        f.put16(S + act::STRETCH_Y, 0x100);
    }
    void run() {
        f.c.r[4] = S;
        f.run_raw(st272::F_0609EF4C);
        EXPECT_EQ(f.c.r[14], f.entry.r[14]);
        EXPECT_EQ(f.c.r[15], f.entry.r[15]);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St272Satellite, StatesAndFrames) {
    struct row {
        const char *name;
        uint16_t state;
        std::function<void(sat_rig &)> set;
        uint16_t state_after;
        std::function<void(sat_rig &)> check;
    };
    const auto drawn = [](bool yes) {
        return [yes](sat_rig &r) { EXPECT_EQ(r.count(k0::F_0600F0A8), yes ? 1u : 0u); };
    };
    const std::vector<row> rows = {
        {"new, held", 0, [](sat_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); }, 0,
         [](sat_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"the set-up", 0,
         [](sat_rig &r) {
             r.f.put8(S + act::SAVED_SIDE, 3);
             r.f.put16(S + act::COLOUR, 0x1234);
             r.f.put32(game::ESCORT_SPRITES, 0x0A000001);
             r.f.put32(game::ESCORT_SPRITES + 8, 0x0A000003);
             r.f.put32(PARAMS + 60, 0xAAAA5555);
             r.f.put32(S + act::FLOOR, 7);
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.f.get8(S + act::SIDE), 3u);
             EXPECT_EQ(r.f.get16(S + act::BASE_COLOUR), 0x1234u);
             EXPECT_EQ(gt_hex(r.f.get32(S + 56)), "0A000001");
             EXPECT_EQ(gt_hex(r.f.get32(S + act::BOXES)), "0A000003");
             EXPECT_EQ(r.f.get16(S + act::GAUGE_MAX), 9999u);
             EXPECT_EQ(r.f.get16(S + act::RESPONSE), 0x5555u);
             EXPECT_EQ(r.f.get32(S + act::FLOOR), 0u);
             EXPECT_EQ(r.f.get8(S + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "and a running frame";
         }},
        {"retiring", 2, nullptr, 3, drawn(false)},
        {"freeing", 3, nullptr, 3,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
             EXPECT_EQ(r.count(k0::F_060093FA), 1u);
         }},
        {"held while running: drawn only", 1, [](sat_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); }, 1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(game::F_0606D66E), 0u);
             EXPECT_EQ(r.count(game::F_0606D782), 0u);
             EXPECT_EQ(r.f.get16(S + act::TICKS), 1u);
             EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
         }},
        {"a loss passed on", 1,
         [](sat_rig &r) {
             r.f.put16(S + act::POINTS, 9989);
             r.f.put16(OWNER + act::POINTS, 100);
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.f.get16(OWNER + act::POINTS), 90u);
             EXPECT_EQ(r.f.get16(S + act::POINTS_MAX), 9989u);
         }},
        {"a loss below 0", 1,
         [](sat_rig &r) {
             r.f.put16(S + act::POINTS, 0xFFF0);
             r.f.put16(S + act::POINTS_MAX, 10);
             r.f.put16(OWNER + act::POINTS, 100);
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.f.get16(OWNER + act::POINTS), 74u);
             EXPECT_EQ(r.f.get16(S + act::POINTS), 0u);
             EXPECT_EQ(r.f.get16(S + act::POINTS_MAX), 0u);
         }},
        {"reaction 2", 1, [](sat_rig &r) { r.f.put8(S + act::REACTION, 2); }, 1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(st272::F_0609DD56), 1u);
             EXPECT_EQ(r.count(st272::F_0609DDEC), 0u);
             EXPECT_EQ(r.f.get8(S + act::REACTION), 0u);
         }},
        {"reaction 3", 1, [](sat_rig &r) { r.f.put8(S + act::REACTION, 3); }, 1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(st272::F_0609DD56), 0u);
             EXPECT_EQ(r.count(st272::F_0609DDEC), 1u);
         }},
        {"the owner's action 114", 1,
         [](sat_rig &r) {
             r.f.put8(OWNER + act::ACTION, 114);
             r.f.put8(S + act::ACTION, 253);
             r.f.put16(S + act::SCALE, 0x0180);
         },
         2,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(game::F_060783EC), 4u);
             EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 0x44u);
             EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
             EXPECT_EQ(r.f.get16(Q + 42), 0x0300u);
             EXPECT_EQ(r.count(k0::F_0600F0A8), 0u);
         }},
        {"action 114 in stage mode 2", 1,
         [](sat_rig &r) {
             r.f.put8(OWNER + act::ACTION, 114);
             r.f.put8(0x0601DD6Cu, 2);
         },
         1, [](sat_rig &r) { EXPECT_EQ(r.count(game::F_060783EC), 0u); }},
        {"a spark on tick 8", 1,
         [](sat_rig &r) {
             r.f.put16(S + act::TICKS, 8);
             r.f.put8(S + act::ACTION, 252);
             r.f.put32(S + act::X, 0x01000000);
             r.f.random_script({0x13, 0x0E});  // offsets 3 - 8 = -5 and 14 - 8 = 6
         },
         1,
         [](sat_rig &r) {
             EXPECT_EQ(r.count(game::F_06077FFC), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(0x01000000u - 5u * 0x100u * 256u));
             EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(0u - 6u * 0x100u * 256u));
             EXPECT_EQ(r.f.get16(Q + 50), 0x18A0u);
             EXPECT_EQ(r.f.get8(Q + 52), 22u);
             EXPECT_EQ(r.f.get16(S + act::TICKS), 9u);
         }},
        {"off screen", 1, [](sat_rig &r) { r.sx = -128; }, 1, drawn(false)},
        {"x inside", 1,
         [](sat_rig &r) {
             r.sx = -127;
             r.sy = 479;
         },
         1, drawn(true)},
        {"x at 448", 1, [](sat_rig &r) { r.sx = 448; }, 1, drawn(false)},
        {"y at -64", 1, [](sat_rig &r) { r.sy = -64; }, 1, drawn(false)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r(w.state);
        if (w.set) w.set(r);
        r.run();
        EXPECT_EQ(r.f.get16(S + act::STATE), w.state_after);
        w.check(r);
    }
}

TEST(St272Satellite, PhasesAndHitStop) {
    for (uint8_t phase = 0; phase < 8; ++phase) {
        sat_rig r;
        r.f.put8(S + act::MOTION, phase);
        r.run();
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r.count(PHASE_FNS[k]), k == phase ? 1u : 0u) << (int)phase;
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
    }
    // Timer 3, amplitude 9: the shake -4, 5, -4; the animation and the phase again on the third frame.
    sat_rig r;
    r.f.put16(S + act::PAUSE, 3);
    r.f.put8(S + act::KNOCK_TIME, 9);
    const int8_t shake[3] = {-4, 5, -4};
    for (int k = 0; k < 3; ++k) {
        r.run();
        EXPECT_EQ((int8_t)r.f.get8(S + act::NUDGE_X), shake[k]) << k;
        EXPECT_EQ(r.count(game::F_0606D66E), k == 2 ? 1u : 0u) << k;
        EXPECT_EQ(r.count(st272::F_0609DEA8), k == 2 ? 1u : 0u) << k;
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes every frame";
    }
    r.run();
    EXPECT_EQ(r.f.get8(S + act::KNOCK_TIME), 0u);
}

}  // namespace

namespace {

TEST(St272Satellite, PhaseSetUps) {
    struct row {
        uint32_t entry, phase, step;
        bool clears_step;
    } rows[] = {
        {st272::F_0609DC2E, 0, 0x2000, false},
        {st272::F_0609DC5E, 1, 0x2000, true},
        {st272::F_0609DC94, 2, 0x2000, true},
        {st272::F_0609DCCA, 3, 0x2000, true},
    };
    for (const row &w : rows) {
        sat_rig r(1, false);
        r.f.stub(game::F_0606C612);
        r.f.put8(S + act::MOTION, 9);
        r.f.put8(S + act::PHASE, 1);
        r.f.put8(S + act::CROUCH, 1);
        r.f.put16(S + act::MODE_TIMER, 5);
        r.f.put32(S + act::CARRY, 5);
        r.f.c.r[4] = S;
        r.f.run(w.entry);
        EXPECT_EQ(r.count(game::F_0606C612), 1u);
        EXPECT_EQ(r.f.get8(S + act::MOTION), w.phase);
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(r.f.get32(S + o), w.step);
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.clears_step ? 0u : 1u);
        EXPECT_EQ(r.f.get8(S + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 0u);
        EXPECT_EQ(r.f.get32(S + act::CARRY), 0u);
    }
}

// Phase 0: the goal above the owner, the bounded steering, the attack choice.
TEST(St272Satellite, RestDriftsAndChooses) {
    struct row {
        const char *name;
        uint32_t x, vx;  // the satellite's X (owner at 0) and X speed
        uint32_t h, vh;  // its height and height speed (the goal height 0xFF9C0000 here)
        uint8_t event, variant;
        uint32_t draw;  // the random draw
        int16_t gauge;
        uint32_t vx_after, vh_after;
        uint32_t setup;  // the set-up called (0: none)
        uint8_t phase_after;
    } rows[] = {
        {"below both goals, speeding up", 0xFFF00000, 0, 0xFF000000, 0x00010000, 0, 252, 1, 5, 0x2000,
         0x00012000, 0, 0},
        {"at or past the goals: slowing", 0, 0, 0xFF9C0000, 0, 0, 252, 1, 5, 0xFFFFE000, 0xFFFFE000, 0, 0},
        {"capped at 2.0", 0xFFF00000, 0x00020000, 0xFFF00000, 0xFFFE0000, 0, 252, 1, 5, 0x00020000,
         0xFFFE0000, 0, 0},
        {"3.0 stays while below", 0xFFF00000, 0x00030000, 0, 0, 0, 252, 1, 5, 0x00030000, 0xFFFFE000, 0, 0},
        {"variant 252 attacks", 0, 0, 0, 0, 0, 252, 768 * 3, 5, 0xFFFFE000, 0xFFFFE000, st272::F_0609DC5E, 0},
        {"variant 254 attacks", 0, 0, 0, 0, 0, 254, 0, 1, 0xFFFFE000, 0xFFFFE000, st272::F_0609DCCA, 0},
        {"variant 255: phase 4 here", 0, 0, 0, 0, 0, 255, 0, 1, 0xFFFFE000, 0xFFFFE000, game::F_0606C612, 4},
        {"gauge 0: no attack", 0, 0, 0, 0, 0, 252, 0, 0, 0xFFFFE000, 0xFFFFE000, 0, 0},
        {"the event byte: no draw", 0, 0, 0, 0, 1, 252, 0, 5, 0xFFFFE000, 0xFFFFE000, 0, 0},
        {"variant 100: nothing", 0, 0, 0, 0, 0, 100, 0, 5, 0xFFFFE000, 0xFFFFE000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r(1, false);
        r.f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t a : {st272::F_0609DC5E, st272::F_0609DC94, st272::F_0609DCCA, game::F_0606C612})
            r.f.stub(a);
        r.f.random_script({w.draw});
        // Owner at the origin, body height 0x00400000; the goal height -(d / 8 + 32.0) - 64.0 with d = 0
        // when the satellite sits on the owner; the rows away from it keep d small against the goal.
        r.f.put32(OWNER + act::PARAMS, PARAMS);
        r.f.put32(PARAMS + 28, 0x00400000);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(S + act::ACTION, w.variant);
        r.f.put8(S + act::FACING, 1);
        r.f.put32(S + act::X, w.x - w.vx);
        r.f.put32(S + act::VX, w.vx);
        r.f.put32(S + act::HEIGHT, w.h - w.vh);
        r.f.put32(S + act::VHEIGHT, w.vh);
        for (uint32_t o : {148u, 152u, 156u}) r.f.put32(S + o, 0x2000);
        r.f.c.r[4] = S;
        r.f.run(st272::F_0609DEA8);
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        EXPECT_EQ(r.f.draws(), w.event ? 0 : 1);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        for (uint32_t a : {st272::F_0609DC5E, st272::F_0609DC94, st272::F_0609DCCA, game::F_0606C612})
            EXPECT_EQ(r.count(a), a == w.setup ? 1u : 0u) << gt_hex(a);
        EXPECT_EQ(r.f.get8(S + act::MOTION), w.phase_after);
        if (w.phase_after == 4) {
            EXPECT_EQ(r.f.get32(S + 148), 0x8000u);
        }
    }
}

}  // namespace

namespace {

// Phase 5: the flight by its speeds and accelerations, the landing into phase 0.
TEST(St272Satellite, KnockBackFlight) {
    struct row {
        const char *name;
        uint32_t vx, ax, vh, ah, h;
        uint32_t x_after, vx_after, ax_after, vh_after, h_after;
        bool lands;
    } rows[] = {
        {"flying", 0x00040000, 0xFFFFA000, 0xFFF00000, 0x9000, 0xFF000000, 0x01040000, 0x0003A000, 0xFFFFA000,
         0xFFF09000, 0xFEF09000, false},
        {"nearly still: no slowing", 0x0000FFFF, 0xFFFFA000, 0xFFF00000, 0x9000, 0xFF000000, 0x0100FFFF,
         0x0000FFFF, 0, 0xFFF09000, 0xFEF09000, false},
        {"rising by one pixel: gravity kept", 0, 0, 0xFFFF0000, 0x9000, 0xFF000000, 0x01000000, 0, 0,
         0xFFFF9000, 0xFEFF9000, false},
        {"rising by less: gravity 0x3000", 0, 0, 0xFFFF0001, 0x9000, 0xFF000000, 0x01000000, 0, 0, 0xFFFF3001,
         0xFEFF3001, false},
        {"landing", 0, 0, 0x00010000, 0, 0xFFFF8000, 0x01000000, 0, 0, 0x00013000, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r(1, false);
        r.f.stub(st272::F_0609DC2E);
        r.f.put32(S + act::X, 0x01000000);
        r.f.put32(S + act::VX, w.vx);
        r.f.put32(S + act::AX, w.ax);
        r.f.put32(S + act::VHEIGHT, w.vh);
        r.f.put32(S + act::AHEIGHT, w.ah);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put32(S + act::FLOOR, 0);
        r.f.c.r[4] = S;
        r.f.run(st272::F_0609EED0);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(S + act::HEIGHT)), gt_hex(w.h_after));
        EXPECT_EQ(r.count(st272::F_0609DC2E), w.lands ? 1u : 0u);
        if (w.lands) {
            EXPECT_EQ(calls_to(r.f, st272::F_0609DC2E)[0].r[4], S);
        }
    }
}

}  // namespace

namespace {

// Phase 3: no opponent, the approach, the arrival, the drops, the ground object, the end.
TEST(St272Satellite, DropAttack) {
    constexpr uint32_t OPP = 0x060C4000u, N = 0x060D0000u;
    struct row {
        const char *name;
        bool opponent;
        uint8_t step;
        int16_t t;
        uint32_t x, z;  // the satellite's X and depth (the opponent at 0, 0)
        int16_t gauge;
        uint8_t step_after;
        int16_t t_after;
        size_t drops;
        bool ground, ends;
        int16_t gauge_after;
    } rows[] = {
        {"no opponent", false, 0, 0, 0, 0, 5, 0, 0, 0, false, true, 5},
        {"arrived", true, 0, 7, 0x000F0000, 0xFFF10000, 5, 1, 0, 0, false, false, 5},
        {"too far in depth", true, 0, 7, 0, 0x00200000, 5, 0, 7, 0, false, false, 5},
        {"a drop at tick 0", true, 1, 0, 0x00500000, 0, 5, 1, 1, 1, false, false, 4},
        {"tick 1: no drop", true, 1, 1, 0, 0, 0, 1, 2, 0, false, false, 0},
        {"tick 32: the ground object", true, 1, 32, 0, 0, 5, 1, 33, 1, true, false, 4},
        {"tick 64 goes on", true, 1, 64, 0, 0, 5, 1, 65, 1, false, false, 4},
        {"tick 65 ends", true, 1, 65, 0, 0, 5, 1, 65, 0, false, true, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r(1, false);
        r.f.stub(game::F_0606EA28, [&w](sh2_ctx &c) { c.r[0] = w.opponent ? OPP : 0; });
        r.f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        r.f.stub(k0::F_06009478, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], game::F_0607D306);
            c.r[0] = N;
        });
        for (uint32_t a : {game::F_060780CA, st272::F_0609DC2E, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            r.f.stub(a);
        r.f.fill(OPP, OPP + 440, 0);
        r.f.fill(N, N + 320, 0);
        r.f.put32(OPP + act::PARAMS, PARAMS);
        r.f.put8(S + act::FACING, 1);
        r.f.put8(S + act::PHASE, w.step);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::DEPTH, w.z);
        r.f.put32(S + act::FLOOR, 0x00123456);
        r.f.put16(S + act::SCALE, 0x0101);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.c.r[4] = S;
        r.f.run_raw(st272::F_0609E81C);
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.step_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        EXPECT_EQ(r.count(game::F_060780CA), w.drops);
        EXPECT_EQ(r.count(game::F_0606F434), w.ground ? 1u : 0u);
        EXPECT_EQ(r.count(st272::F_0609DC2E), w.ends ? 1u : 0u);
        if (w.ends) {
            EXPECT_EQ(calls_to(r.f, st272::F_0609DC2E)[0].r[4], S) << "phase 0 for the satellite";
        }
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]);
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        if (w.drops) {
            EXPECT_EQ(r.f.get16(Q + 42), 0x80u) << "half the scale";
            EXPECT_EQ(r.f.get16(Q + 50), 0x1870u);
            EXPECT_EQ(r.f.get8(Q + 52), 11u);
        }
        if (w.ground) {
            EXPECT_EQ(gt_hex(r.f.get32(N + act::HEIGHT)), "00123456");
            EXPECT_EQ(r.f.get16(N + act::MODE_TIMER), 32u);
            EXPECT_EQ(gt_hex(r.f.get32(N + 8)), gt_hex(S));
        }
    }
}

// Phase 1: no opponent, the arrival on all three axes, the trails, the projectiles along the turning
// angle (none at tick 32, none with the table full), the gauge, the end.
struct volley_rig : sat_rig {
    static constexpr uint32_t OPP = 0x060C4000u, P = 0x060D0000u;
    bool full = false;
    std::vector<uint32_t> angles;
    volley_rig() : sat_rig(1, false) {
        f.stub(game::F_0606EA28, [](sh2_ctx &c) { c.r[0] = OPP; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0x0100;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFF80u; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], game::F_0607B5EA);
            c.r[0] = full ? 0 : P;
        });
        for (uint32_t a : {game::F_060780CA, st272::F_0609DC2E, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.fill(OPP, OPP + 440, 0);
        f.fill(P, P + 320, 0x5A);
        f.put32(OPP + act::PARAMS, PARAMS);
        f.put16(S + act::DEPTH_BIAS, 10);
        f.put8(S + act::BIT, 3);
        f.put32(S + act::AX, 0x2000);
        f.put16(OWNER + act::GAUGE, 5);
    }
};

TEST(St272Satellite, RotatingVolley) {
    struct row {
        const char *name;
        bool opponent, full;
        uint8_t step;
        int16_t t, gauge;
        uint32_t h;  // the satellite's height (the opponent at 0, 0, 0)
        uint8_t step_after;
        int16_t t_after;
        size_t trails, shots;
        bool ends;
        int16_t gauge_after;
    } rows[] = {
        {"no opponent", false, false, 0, 0, 5, 0, 0, 0, 0, 0, true, 5},
        {"arrived", true, false, 0, 7, 5, 0x007F0000, 1, 0, 0, 0, false, 5},
        {"too high above", true, false, 0, 7, 5, 0x00800000, 0, 7, 0, 0, false, 5},
        {"tick 0: a trail", true, false, 1, 0, 5, 0, 1, 1, 1, 0, false, 4},
        {"tick 32: no projectile yet", true, false, 1, 32, 5, 0, 1, 33, 1, 0, false, 4},
        {"tick 36: the first projectile", true, false, 1, 36, 5, 0, 1, 37, 1, 1, false, 4},
        {"tick 36, the table full", true, true, 1, 36, 5, 0, 1, 37, 1, 0, false, 4},
        {"tick 288 goes on, the gauge at 0", true, false, 1, 288, 0, 0, 1, 289, 1, 1, false, 0},
        {"tick 289 ends", true, false, 1, 289, 5, 0, 1, 289, 0, 0, true, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        volley_rig r;
        r.full = w.full;
        if (!w.opponent) r.f.stub(game::F_0606EA28, [](sh2_ctx &c) { c.r[0] = 0; });
        r.f.put8(S + act::PHASE, w.step);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(S + act::HEIGHT, w.h);
        r.f.put8(S + act::FACING, 1);
        r.f.c.r[4] = S;
        r.f.run_raw(st272::F_0609E076);
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        if (w.opponent) {
            EXPECT_EQ((int32_t)r.f.get32(S + act::VX), -0x2000) << "X at the goal: steered back";
        }
        if (w.ends) {
            EXPECT_EQ(calls_to(r.f, st272::F_0609DC2E)[0].r[4], S);
        }
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.step_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        EXPECT_EQ(r.count(game::F_060780CA), w.trails);
        EXPECT_EQ(r.count(game::F_0606F434), w.shots);
        EXPECT_EQ(r.count(k0::F_060082B4), w.shots) << "the sound with each projectile";
        EXPECT_EQ(r.count(st272::F_0609DC2E), w.ends ? 1u : 0u);
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]);
        EXPECT_EQ(r.f.c.r[10], r.f.entry.r[10]);
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        if (w.trails) {
            EXPECT_EQ(r.f.get16(Q + 50), 0x1840u) << "trail";
            EXPECT_EQ(r.f.get16(Q + 42), 0x80u) << "half the scale";
        }
        if (w.shots) {
            const uint32_t p = volley_rig::P;
            EXPECT_EQ(r.angles.back(), ((uint32_t)w.t * 16) & 1023);
            EXPECT_EQ(r.f.get32(p + act::VX), 0x1800u) << "sine 256";
            EXPECT_EQ(r.f.get32(p + act::VHEIGHT), 0x0C00u) << "cosine -128";
            EXPECT_EQ(r.f.get8(p + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(p + act::MOTION), 10u);
            EXPECT_EQ(r.f.get16(p + act::COLOUR), 0x1840u);
            EXPECT_EQ(r.f.get16(p + act::SCALE), 0x180u);
            EXPECT_EQ(r.f.get16(p + act::DEPTH_BIAS), 10u);
            for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(r.f.get32(p + off), 0u);
            EXPECT_EQ(r.f.get8(p + act::BIT), 3u);
        }
    }
}

// Phase 1 entered inside: at the height distance's return (the goal from the three distances) and with
// its projectile placed (the speeds from R0 and the cosine below the frame).
TEST(St272Satellite, RotatingVolleyInnerEntries) {
    const auto frame = [](volley_rig &r) {
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR}) r.f.push_arg(v);
        r.f.c.r[15] -= 12;
        r.f.c.r[14] = S;
        r.f.c.r[11] = 0;
    };
    for (uint32_t h : {0x00DFFFFFu, 0x00E00000u}) {
        SCOPED_TRACE(h);
        volley_rig r;
        r.f.put32(volley_rig::OPP + act::HEIGHT, 0x01000000u);
        r.f.put32(PARAMS + 28, 0x00200000u);
        r.f.put32(S + act::HEIGHT, h);
        r.f.put32(S + act::DEPTH, 0x00500000u);
        for (uint32_t a : {act::AX, act::AHEIGHT, act::MOTION_WORD}) r.f.put32(S + a, 0x2000);
        frame(r);
        r.f.put32(r.f.c.r[15], 0x00200000u);  // the X distance; the height one in R0, the depth 5.0
        r.f.c.r[13] = volley_rig::OPP;
        r.f.c.r[12] = k0::F_0601BBBC;
        r.f.c.r[0] = 0x00100000u;
        EXPECT_EQ(r.f.run_raw(0x0609E0E8u), SH2_SENTINEL_PR);  // the distance 8.0: the goal 2.0 up
        EXPECT_EQ((int32_t)r.f.get32(S + act::VHEIGHT), h == 0x00E00000u ? -0x2000 : 0x2000);
        EXPECT_EQ(r.f.c.r[14], 14u);
    }
    {
        SCOPED_TRACE("the projectile placed");
        volley_rig r;
        r.f.put16(S + act::MODE_TIMER, 40);
        frame(r);
        r.f.put32(r.f.c.r[15], 0x00400000u);      // the cosine 0x40
        r.f.put32(r.f.c.r[15] + 4, 0xFFC00000u);  // the sine -0x40, R0 below is the guest's
        r.f.c.r[13] = volley_rig::P;
        r.f.c.r[4] = 1;
        r.f.c.r[0] = 0x20u * 768u;
        EXPECT_EQ(r.f.run_raw(0x0609E36Eu), SH2_SENTINEL_PR);
        EXPECT_EQ((int32_t)r.f.get32(volley_rig::P + act::VX), 0x20 * 24) << "from R0";
        EXPECT_EQ((int32_t)r.f.get32(volley_rig::P + act::VHEIGHT), -0x40 * 24) << "from the cosine";
        EXPECT_EQ(r.count(game::F_0606F434), 1u);
        EXPECT_EQ(r.f.get16(S + act::MODE_TIMER), 41u);
    }
}

// Phase 2: no opponent, the arrival (the height not tested), the trails, the escorting object at tick
// 32 and its carrying, the object ending or its run freed, the end.
TEST(St272Satellite, EscortedAttack) {
    constexpr uint32_t OPP = 0x060C4000u, N = 0x060D0000u;
    enum obj_state : uint8_t { NONE, LIVE, ENDING, FREED };
    struct row {
        const char *name;
        bool opponent;
        uint8_t step;
        int16_t t;
        uint32_t x;  // the satellite's X (the opponent at 0, 0, far below)
        obj_state held;
        bool table_full;
        uint8_t step_after;
        int16_t t_after;
        size_t trails;
        bool created, carried, kept, ends;
    } rows[] = {
        {"no opponent", false, 0, 0, 0, NONE, false, 0, 0, 0, false, false, false, true},
        {"arrived whatever the height", true, 0, 7, 0x003F0000, NONE, false, 1, 0, 0, false, false, false,
         false},
        {"too far in X", true, 0, 7, 0x00400000, NONE, false, 0, 7, 0, false, false, false, false},
        {"a trail at tick 0", true, 1, 0, 0, NONE, false, 1, 1, 1, false, false, false, false},
        {"tick 31: no object yet", true, 1, 31, 0, LIVE, false, 1, 32, 0, false, false, true, false},
        {"tick 32: the object", true, 1, 32, 0, NONE, false, 1, 33, 1, true, true, true, false},
        {"tick 32, the table full", true, 1, 32, 0, NONE, true, 1, 33, 1, false, false, false, false},
        {"tick 41 carries it", true, 1, 41, 0, LIVE, false, 1, 42, 0, false, true, true, false},
        {"tick 41, it ends: placed once more", true, 1, 41, 0, ENDING, false, 1, 42, 0, false, true, false,
         false},
        {"tick 41, its run freed: dropped", true, 1, 41, 0, FREED, false, 1, 42, 0, false, false, false,
         false},
        {"tick 96 goes on", true, 1, 96, 0, NONE, false, 1, 97, 1, false, false, false, false},
        {"tick 97 ends", true, 1, 97, 0, NONE, false, 1, 97, 0, false, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sat_rig r(1, false);
        r.f.stub(game::F_0606EA28, [&w](sh2_ctx &c) { c.r[0] = w.opponent ? OPP : 0; });
        r.f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        r.f.stub(k0::F_06009478, [&w, &r](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], game::F_0607E040);
            c.r[0] = w.table_full ? 0 : N;
            if (!w.table_full) {  // the kernel's run header
                r.f.put16(N + tsk::RUN, 3);
                r.f.put32(N + tsk::HANDLER, c.r[7]);
            }
        });
        for (uint32_t a : {game::F_060780CA, st272::F_0609DC2E, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            r.f.stub(a);
        r.f.fill(OPP, OPP + 440, 0);
        r.f.fill(N, N + 320, 0);
        r.f.put8(N + act::FACING, 7);
        r.f.put32(OPP + act::PARAMS, PARAMS);
        r.f.put32(OPP + act::HEIGHT, 0x10000000);
        if (w.held != NONE) {
            r.f.put32(S + obj::LINK, N);
            r.f.put16(N + tsk::RUN, w.held == FREED ? 0 : 3);
            r.f.put32(N + tsk::HANDLER, game::F_0607E040);
            r.f.put16(N + tsk::STATE, w.held == ENDING ? 2 : 1);
        }
        r.f.put8(S + act::PHASE, w.step);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put32(S + act::X, w.x);
        r.f.put32(S + act::VX, 0x00008000);
        r.f.put32(S + act::DEPTH, 0x00120000);
        r.f.put32(S + act::HEIGHT, 0x00340000);
        r.f.put32(S + act::VHEIGHT, 0x00010000);
        r.f.put16(S + act::DEPTH_BIAS, 10);
        r.f.put16(OWNER + act::GAUGE, 5);
        r.f.c.r[4] = S;
        r.f.run_raw(st272::F_0609E49E);
        const bool attacked = w.opponent && w.step == 1;
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.step_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        EXPECT_EQ(r.count(game::F_060780CA), w.trails);
        EXPECT_EQ(r.count(st272::F_0609DC2E), w.ends ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606F434), w.created ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), gt_hex(w.opponent ? w.x + 0x8000 : w.x))
            << "moves in both steps";
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), attacked ? 4 : 5);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::HEIGHT)), w.opponent ? "00350000" : "00340000");
        if (w.ends) {
            EXPECT_EQ(calls_to(r.f, st272::F_0609DC2E)[0].r[4], S);
        }
        EXPECT_EQ(r.f.get32(S + obj::LINK), w.kept ? N : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(N + act::X)), gt_hex(w.carried ? r.f.get32(S + act::X) : 0u));
        EXPECT_EQ(gt_hex(r.f.get32(N + act::DEPTH)), gt_hex(w.carried ? 0x00120000u : 0u));
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]);
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        if (w.trails) {
            EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
            EXPECT_EQ(r.f.get8(Q + 52), 11u);
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00350000");
        }
        if (w.created) {
            EXPECT_EQ(r.f.get16(N + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
            EXPECT_EQ(calls_to(r.f, game::F_0606CDB8)[0].r[4], N + obj::STATE_BLOCK);
            EXPECT_EQ(r.f.get8(N + act::FACING), 0u);
            EXPECT_EQ(r.f.get16(N + act::DEPTH_BIAS), 6u);
            EXPECT_EQ(r.f.get16(N + act::MODE_TIMER), 64u);
            EXPECT_EQ(r.f.get16(N + 176), 0x200u);
            EXPECT_EQ(gt_hex(r.f.get32(N + 8)), gt_hex(S));
        }
    }
}

// Phase 4: no opponent, the charge in place, the dive's trails, hit re-arming, box and gauge, the end.
struct dive_rig : sat_rig {
    static constexpr uint32_t OPP = 0x060C4000u;
    explicit dive_rig(bool opponent = true) : sat_rig(1, false) {
        f.stub(game::F_0606EA28, [opponent](sh2_ctx &c) { c.r[0] = opponent ? OPP : 0; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        for (uint32_t a : {game::F_060780CA, st272::F_0609DC2E, game::F_0606E4F8, game::F_0606E338})
            f.stub(a);
        f.fill(OPP, OPP + 440, 0);
        f.put32(OPP + act::PARAMS, PARAMS);
        f.put8(S + act::MOTION, 4);
        for (uint32_t a : {act::AX, act::AHEIGHT, act::MOTION_WORD}) f.put32(S + a, 0x8000);
    }
};

TEST(St272Satellite, ChargeAndDive) {
    struct row {
        const char *name;
        bool opponent;
        uint8_t step;
        int16_t t, gauge;
        uint8_t step_after;
        int16_t t_after;
        size_t trails;
        bool contact, ends;
        int16_t gauge_after;
    } rows[] = {
        {"no opponent", false, 0, 0, 5, 0, 0, 0, false, true, 5},
        {"charge tick 0: a trail", true, 0, 0, 5, 0, 1, 1, false, false, 5},
        {"charge tick 1", true, 0, 1, 5, 0, 2, 0, false, false, 5},
        {"charge tick 64 goes on", true, 0, 64, 5, 0, 65, 1, false, false, 5},
        {"charge tick 65 starts the dive", true, 0, 65, 5, 1, 0, 0, false, false, 5},
        {"dive tick 0: trail and hits re-armed", true, 1, 0, 5, 1, 1, 1, true, false, 4},
        {"dive tick 2: a trail only", true, 1, 2, 5, 1, 3, 1, false, false, 4},
        {"dive tick 3", true, 1, 3, 5, 1, 4, 0, false, false, 4},
        {"dive tick 256 goes on", true, 1, 256, 0, 1, 257, 1, true, false, 0},
        {"dive tick 257 ends", true, 1, 257, 1, 1, 257, 0, false, true, 0},
        {"another step does nothing", true, 2, 7, 5, 2, 7, 0, false, false, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dive_rig r(w.opponent);
        r.f.put8(S + act::PHASE, w.step);
        r.f.put16(S + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(S + act::FACING, 1);
        r.f.put32(S + act::X, 0x00400000);
        r.f.put32(S + act::VX, 0x00010000);
        r.f.put32(game::SINGLE_BOX + 12, 0x55555555);
        r.f.c.r[4] = S;
        r.f.run_raw(st272::F_0609EB70);
        const bool dove = w.opponent && w.step == 1;
        EXPECT_EQ(r.f.get8(S + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(S + act::PHASE), w.step_after);
        EXPECT_EQ((int16_t)r.f.get16(S + act::MODE_TIMER), w.t_after);
        EXPECT_EQ(r.count(game::F_060780CA), w.trails);
        EXPECT_EQ(r.count(st272::F_0609DC2E), w.ends ? 1u : 0u);
        if (w.ends) {
            EXPECT_EQ(calls_to(r.f, st272::F_0609DC2E)[0].r[4], S);
        }
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        EXPECT_EQ(r.f.get32(S + act::CONTACT), w.contact ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(S + act::X)), dove ? "00410000" : "00400000") << "no move in the charge";
        EXPECT_EQ(r.count(game::F_0606E4F8), dove ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606E338), dove ? 1u : 0u);
        EXPECT_EQ(r.f.c.r[10], r.f.entry.r[10]);
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]);
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
        if (w.trails) {
            EXPECT_EQ(r.f.get16(Q + 50), 0x1890u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
            EXPECT_EQ(r.f.get16(Q + 42), 0x80u);
        }
        if (dove) {
            EXPECT_EQ(r.f.get8(S + act::ATK_REACT), 12u);
            EXPECT_EQ(r.f.get16(S + act::ATK_POWER), 8u);
            EXPECT_EQ(r.f.get8(S + act::ATK_KNOCK), 16u);
            EXPECT_EQ(r.f.get32(game::SINGLE_BOX + 12), 0x00080008u) << "the box rewritten every frame";
            EXPECT_EQ(r.f.get16(game::SINGLE_BOX + 16), 8u);
            EXPECT_EQ(calls_to(r.f, game::F_0606E4F8)[0].r[5], game::SINGLE_BOX);
        }
    }
}

// The dive's speed bound (8.0) and its goal: the opponent's height less half its body and an eighth of
// the distance, entered at the third length with the planar length and the depth distance in R4, R5.
TEST(St272Satellite, DiveGoalAndBound) {
    {
        SCOPED_TRACE("the X speed stops growing at 8.0");
        for (uint32_t v : {0x0007F000u, 0x00080000u}) {
            dive_rig r;
            r.f.put8(S + act::PHASE, 1);
            r.f.put32(S + act::X, 0xFF000000u);
            r.f.put32(S + act::VX, v);
            r.f.c.r[4] = S;
            r.f.run_raw(st272::F_0609EB70);
            EXPECT_EQ(r.f.get32(S + act::VX), v == 0x00080000u ? v : v + 0x8000);
        }
    }
    for (uint32_t h : {0x00DB6DB6u, 0x00DB6DB7u}) {
        SCOPED_TRACE("from the head: the goal of the three distances (1.0 in X, 7.0 in depth)");
        dive_rig r;
        r.f.put8(S + act::PHASE, 1);
        r.f.put32(dive_rig::OPP + act::HEIGHT, 0x01000000u);
        r.f.put32(PARAMS + 28, 0x00200000u);
        r.f.put32(S + act::X, 0x00100000u);
        r.f.put32(S + act::DEPTH, 0x00700000u);
        r.f.put32(S + act::HEIGHT, h);  // 0x00DB6DB7 is its own goal
        r.f.c.r[4] = S;
        r.f.run_raw(st272::F_0609EB70);
        EXPECT_EQ((int32_t)r.f.get32(S + act::VHEIGHT), h == 0x00DB6DB7u ? -0x8000 : 0x8000);
    }
    struct row {
        const char *name;
        uint32_t height;
        int32_t vh_after;
    } rows[] = {
        {"just above the goal", 0x00DFFFFFu, 0x8000},
        {"at the goal", 0x00E00000u, -0x8000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dive_rig r;
        r.f.put8(S + act::PHASE, 1);
        r.f.put16(S + act::MODE_TIMER, 1);
        r.f.put32(dive_rig::OPP + act::HEIGHT, 0x01000000u);
        r.f.put32(PARAMS + 28, 0x00200000u);
        r.f.put32(S + act::HEIGHT, w.height);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR}) r.f.push_arg(v);  // the frame
        r.f.c.r[15] -= 12;
        r.f.c.r[14] = S;
        r.f.c.r[12] = dive_rig::OPP;
        r.f.c.r[10] = k0::F_0601BBBC;
        r.f.c.r[11] = 8;
        r.f.c.r[13] = 0xDEAD0000u;
        r.f.c.r[3] = k0::F_060115A6;
        r.f.c.r[4] = 0x00100000u;  // the distance 8.0 ...
        r.f.c.r[5] = 0x00700000u;
        EXPECT_EQ(r.f.run_raw(0x0609EBF0u), SH2_SENTINEL_PR);  // ... so the goal is 1.0 + 1.0 above
        EXPECT_EQ((int32_t)r.f.get32(S + act::VHEIGHT), w.vh_after);
        EXPECT_EQ(r.f.c.r[10], 10u);
        EXPECT_EQ(r.f.c.r[14], 14u);
        EXPECT_EQ(r.count(game::F_0606E4F8), 1u);
    }
}

}  // namespace
