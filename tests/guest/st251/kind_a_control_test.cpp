// Kind A's computer control (the task's states, the fight, the leaving) and its attack choice, and the
// kinds' effect objects (the spawner and the handler's life, kind B's screen test ending in its tail).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t C = 0x060C3800u, A = 0x060C1000u, O = 0x060C1400u, T = 0x060C1800u;

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct control_rig {
    guest_fixture f{&st251_module};
    std::deque<uint32_t> randoms;
    uint32_t target = T, nearest = O, roll = 1;
    explicit control_rig(bool choice_stubbed = true) {
        f.fill(C, C + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::HANDLER, st251::F_0609D70C);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        if (choice_stubbed) f.stub(st251::F_0609D8DC);
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            EXPECT_FALSE(randoms.empty()) << "a random number not scripted";
            c.r[0] = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
    }
    void step(uint16_t state) {
        f.put16(C + ctl::STATE, state);
        f.c.r[4] = C;
        f.calls.clear();
        f.run(st251::F_0609D70C);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// The states: waiting for the actor, the start of the fight or of the leaving, the end when the actor is
// gone, and the others that only clear the pad words.
TEST(St251KindAControl, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t after;
        bool freed;
    };
    const row rows[] = {
        {"0, the actor not started: waits", 0, 0, 4, 0, 0, false},
        {"0: the fight", 0, 1, 4, 0, 16, false},
        {"1: the leaving", 1, 1, 4, 0, 17, false},
        {"48: freed", 48, 1, 4, 0, 49, true},
        {"49: freed", 49, 1, 4, 0, 49, true},
        {"the actor at state 2: freed at once", 16, 2, 4, 0, 49, true},
        {"the actor's run freed: freed at once", 17, 1, 0, 0, 49, true},
        {"state 5: the pad words only", 5, 1, 4, 0, 5, false},
        {"state 50: the pad words only", 50, 1, 4, 0, 50, false},
        {"an event: nothing at all", 16, 1, 4, 1, 16, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(A + act::HELD, 0x1234);
        r.f.put16(A + act::PRESSED, 0x5678);
        r.f.put16(A + act::CHANGED, 0x1000);
        r.f.put8(A + act::ACTION, 50);
        r.nearest = 0;
        r.step(w.state);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.after);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(r.f.get16(A + act::HELD), w.event ? 0x1234u : 0u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.event ? 0x1000u : 0u);
        if (w.after == 16 || (w.after == 17 && w.state == 1)) {
            EXPECT_EQ(r.count(game::F_0606C5F0), w.state < 2 ? 1u : 0u);
        }
        if (w.state < 2 && w.after >= 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        }
    }
}

// The fight: the target chosen when the countdown has run out (0..255 or 1024..1279 frames), the
// movement toward it, the attack choice and the guard reaction against the nearest opponent.
TEST(St251KindAControl, Fight) {
    struct row {
        const char *name;
        int16_t countdown;
        uint32_t random, target, nearest;
        int16_t countdown_after;
        bool moves, attacks;
    };
    const row rows[] = {
        {"counting down", 5, 0, T, O, 4, true, true},
        {"1 becomes 0", 1, 0, T, O, 0, true, true},
        {"run out: a new target", 0, 0x12345, T, O, 0x45, true, true},
        {"0x400: 1024 frames", 0, 0x400, T, O, 1024, true, true},
        {"no target: no movement", 0, 3, 0, O, 3, false, true},
        {"no opponent near: nothing more", 0, 3, T, 0, 3, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        r.f.put16(C + ctl::RETARGET, (uint16_t)w.countdown);
        r.f.put32(C + ctl::TARGET, T);
        if (w.countdown <= 0) r.randoms = {w.random};
        r.target = w.target;
        r.nearest = w.nearest;
        r.step(16);
        EXPECT_EQ((int16_t)r.f.get16(C + ctl::RETARGET), w.countdown_after);
        EXPECT_EQ(gt_hex(r.f.get32(C + ctl::TARGET)), gt_hex(w.countdown <= 0 ? w.target : T));
        EXPECT_EQ(gt_hex(r.f.get32(C + ctl::OPPONENT)), gt_hex(w.nearest));
        EXPECT_EQ(r.count(game::F_0606C70E), w.moves ? 1u : 0u);
        EXPECT_EQ(r.count(st251::F_0609D8DC), w.attacks ? 1u : 0u);
        const auto guard = calls_to(r.f, game::F_0606CBF8);
        ASSERT_EQ(guard.size(), w.attacks ? 1u : 0u);
        if (w.attacks) {
            EXPECT_EQ(gt_hex(guard[0].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(guard[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

// The leaving: action 107 becomes 101 in motion mode 1; removed more than 128.0 left of the left edge.
TEST(St251KindAControl, Leave) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        uint8_t action_after, mode_after;
        bool removed;
    };
    const int32_t EDGE = 0x01000000;
    const row rows[] = {
        {"107 becomes 101", 107, EDGE, 101, 1, false},
        {"101 keeps mode 1", 101, EDGE, 101, 1, false},
        {"16: its timer cleared", 16, EDGE, 16, 9, false},
        {"exactly 128.0 left: stays", 101, EDGE - 0x800000, 101, 1, false},
        {"one unit further: removed", 101, EDGE - 0x800001, 101, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::MOTION, 9);
        r.f.put16(A + act::FRAME_TIMER, 7);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.step(17);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode_after);
        EXPECT_EQ(r.count(game::F_0606C612), w.action == 107 ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.action == 16 ? 0u : 7u);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.removed ? 48u : 17u);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.removed ? 2u : 1u);
    }
}

// The attack choice by the distances and where each stands.
TEST(St251KindAControl, AttackChoice) {
    struct row {
        const char *name;
        int32_t dx, dy, dz;
        bool a_air, o_air;  // above the floor
        int16_t gauge;
        std::deque<uint32_t> randoms;
        uint16_t held, pressed, changed;  // 0xFFFF: nothing written
        bool turns;
    };
    const uint16_t NO = 0xFFFF;
    // clang-format off
    const std::vector<row> rows = {
        {"depth 0x100001: nothing", 0x100000, 0, 0x100001, false, false, 0, {}, NO, NO, NO, false},
        {"depth 0x100000 still goes on", 0x100000, 0, 0x100000, false, false, 0, {1}, 0x80, 4, NO, true},
        {"0x900000: the jump roll", 0x900000, 0, 0, false, false, 0, {0}, 0x90, NO, NO, false},
        {"0x900000: no jump, odd: nothing", 0x900000, 0, 0, false, false, 0, {0x11, 1}, NO, NO, NO, false},
        {"odd, close: step 4", 0x200000, 0, 0, false, false, 0, {1}, 0x80, 4, NO, true},
        {"odd, 0x300000: press 1", 0x300000, 0, 0, false, false, 0, {1}, 0, 1, NO, true},
        {"odd, far, gauge 65: the special", 0x1000000, 0, 0, false, false, 65, {1, 0x20}, NO, NO, 0x1000, false},
        {"odd, far, gauge 64: nothing", 0x1000000, 0, 0, false, false, 64, {1}, NO, NO, NO, false},
        {"odd, far, gauge 65, the roll fails", 0x1000000, 0, 0, false, false, 65, {1, 0x21}, NO, NO, NO, false},
        {"even, close: press 4", 0x200000, 0, 0, false, false, 0, {2}, 0, 4, NO, true},
        {"even, 0x300000: low 1", 0x300000, 0, 0, false, false, 0, {2}, 0xA0, 1, NO, true},
        {"even, 0x800000: step 4", 0x800000, 0, 0, false, false, 0, {2}, 0x80, 4, NO, true},
        {"even, 0xC00000: nothing", 0xC00000, 0, 0, false, false, 0, {2}, NO, NO, NO, false},
        {"the opponent in the air, close", 0x500000, 0x500000, 0, false, true, 0, {}, 0, 1, NO, true},
        {"the opponent in the air, farther", 0xB00000, 0x700000, 0, false, true, 0, {}, 0, 4, NO, true},
        {"both in the air, the actor lower", 0xB00000, 0x700000, 0, true, true, 0, {}, 0, 4, NO, true},
        {"the actor higher, close", 0x500000, -0x500000, 0, true, false, 0, {}, 0, 1, NO, true},
        {"the actor higher, far: nothing", 0x700000, -0x500000, 0, true, false, 0, {}, NO, NO, NO, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(false);
        const int32_t floor = 0x400000;
        // O stands dx to the right (the direction toward it is +X), dy below A.
        r.f.put32(A + act::FLOOR, floor);
        r.f.put32(O + act::FLOOR, floor);
        const int32_t ah = w.a_air ? floor - 0x100000 : floor;
        r.f.put32(A + act::HEIGHT, (uint32_t)ah);
        r.f.put32(O + act::HEIGHT, (uint32_t)(w.o_air ? (w.a_air ? ah - w.dy : floor - 0x100000) : floor));
        if (!w.a_air && w.o_air) r.f.put32(O + act::HEIGHT, (uint32_t)(floor - w.dy));
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(O + act::X, (uint32_t)(0x1000000 + w.dx));
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::HELD, NO);
        r.f.put16(A + act::PRESSED, NO);
        r.f.put16(A + act::CHANGED, NO);
        r.f.put32(C + ctl::OPPONENT, O);
        r.randoms = w.randoms;
        r.f.c.r[4] = C;
        r.f.run(st251::F_0609D8DC);
        EXPECT_TRUE(r.randoms.empty()) << "every scripted random number drawn";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        if (w.changed == 0x1000) {
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 66), 1u) << "slot 16, facing +X";
        }
        const auto turn = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(O));
        }
    }
    // The skill roll's low byte 0: nothing, whatever the upper bytes.
    control_rig r(false);
    r.roll = 0x100;
    r.f.put16(A + act::HELD, NO);
    r.f.put32(C + ctl::OPPONENT, O);
    r.f.c.r[4] = C;
    r.f.run(st251::F_0609D8DC);
    EXPECT_EQ(r.count(k0::F_0601BBBC), 0u);
    EXPECT_EQ(r.f.get16(A + act::HELD), NO);
}

constexpr uint32_t D = 0x060978D0u, E = 0x060C2000u;

// The two kinds' effect objects: the spawner, the handler and the block of three tables it reads.
struct effect_kind {
    const char *name;
    uint32_t spawner, handler, look;
};
const effect_kind EFFECTS[] = {{"kind A", 0x0609DD58, 0x0609DB78, st251::EFFECT_LOOK},
                               {"kind B", 0x060A0180, 0x0609FF80, st251::EFFECT_LOOK_B}};

// The spawner: the description's fields into a new object, or 0 when no run was free.
TEST(St251Effects, Spawner) {
    for (const effect_kind &k : EFFECTS)
        for (const bool free_run : {true, false}) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(free_run);
            guest_fixture f{&st251_module};
            f.fill(E, E + 212, 0xEE);
            f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 212 ? 2 : 99; });
            f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = free_run ? E : 0; });
            for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
                f.stub(a);
            for (uint32_t k = 0; k < 56; k += 4) f.put32(D + k, 0x01000000u * (k / 4 + 1) + k);
            f.c.r[4] = D;
            f.run(k.spawner);
            if (!free_run) {
                EXPECT_EQ(f.c.r[0], 0u);
                EXPECT_EQ(f.calls.size(), 2u);
                continue;
            }
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(E));
            const auto alloc = calls_to(f, k0::F_06009478);
            ASSERT_EQ(alloc.size(), 1u);
            EXPECT_EQ(alloc[0].r[4], 0xB0u);
            EXPECT_EQ(alloc[0].r[5], 0x210u);
            EXPECT_EQ(alloc[0].r[6], 2u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(k.handler));
            EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD5C).at(0).r[4]), gt_hex(E + 120));
            EXPECT_EQ(gt_hex(f.get32(E + 8)), gt_hex(f.get32(D)));
            for (uint32_t k : {124u, 128u, 132u})
                EXPECT_EQ(gt_hex(f.get32(E + k)), gt_hex(f.get32(D + k - 120)));
            for (uint32_t k = 0; k < 6; ++k)
                EXPECT_EQ(gt_hex(f.get32(E + 136 + 4 * k)), gt_hex(f.get32(D + 16 + 4 * k)));
            EXPECT_EQ(f.get16(E + 164), f.get16(D + 42));
            EXPECT_EQ(f.get16(E + 176), f.get16(D + 44));
            EXPECT_EQ(f.get16(E + 174), f.get16(D + 46));
            EXPECT_EQ(f.get16(E + 160), f.get16(D + 50));
            EXPECT_EQ(f.get8(E + 86), f.get8(D + 52));
            EXPECT_EQ(f.get8(E + 196), f.get8(D + 54));
            EXPECT_EQ(f.get8(E + 187), f.get8(D + 55));
        }
}

// The handler's life: set-up and the first frame, the mirrored angle and frame offset, the scales, the
// screen bounds with the wide margin, the end of the animation, the last draw and the free.
TEST(St251Effects, Handler) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t held, facing, ends;
        int16_t sx, sy;
        int wide;
        uint16_t state_after;
        uint16_t angle;
        bool drawn, freed;
    };
    const row rows[] = {
        {"held in state 0: waits", 0, 1, 0, 0, 100, 100, 0, 0, 0, false, false},
        {"state 0: set up and drawn", 0, 0, 0, 0, 100, 100, 0, 1, 100, true, false},
        {"facing -X: the angle mirrored", 1, 0, 1, 0, 100, 100, 0, 1, 924, true, false},
        {"wide 53, x -100: drawn", 1, 0, 0, 0, -100, 100, 53, 1, 100, true, false},
        {"x -100 without the margin: not drawn", 1, 0, 0, 0, -100, 100, 0, 1, 100, false, false},
        {"y 480: not drawn", 1, 0, 0, 0, 100, 480, 53, 1, 100, false, false},
        {"the animation ends in its first frame", 0, 0, 0, 1, 100, 100, 0, 3, 0, false, false},
        {"held while running: drawn, no animation", 1, 1, 0, 1, 100, 100, 0, 1, 100, true, false},
        {"state 2 steps to 3", 2, 0, 0, 0, 100, 100, 0, 3, 0, false, false},
        {"state 3: drawn with pattern 0, freed", 3, 0, 0, 0, 100, 100, 0, 3, 0, true, true},
        {"state 4: nothing", 4, 0, 0, 0, 100, 100, 0, 4, 0, false, false},
    };
    for (const effect_kind &k : EFFECTS)
        for (const row &w : rows) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(w.name);
            guest_fixture f{&st251_module};
            f.fill(E, E + 212, 0);
            f.put16(E + obj::STATE, w.state);
            f.put8(E + obj::FACING, w.facing);
            f.put16(E + obj::HEADING, 100);
            f.put16(E + obj::SCALE, 0x80);
            f.put16(E + obj::STRETCH_X, 0x100);
            f.put16(E + obj::STRETCH_Y, 0x100);
            f.put16(E + obj::COLOUR, 0x1234);
            f.put8(k0::STORY_PAUSE, w.held);
            f.put32(k.look, 0x11111111);
            f.put32(k.look + 4, 0x22222222);
            f.put32(k.look + 8, 0x33333333);
            f.stub(k0::F_0601B6A0,
                   [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
            for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
            f.stub(game::F_0606D66E, [&](sh2_ctx &) { f.put8(E + obj::ANIM_END, w.ends); });
            f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
                f.put16(E + obj::FRAME_X, 5);
                f.put8(E + obj::FRAME_PATTERN, 9);
                f.put8(E + obj::FRAME_FLIP, 0);
            });
            f.stub(game::F_0606D2BC, [&](sh2_ctx &) {
                f.put16(E + obj::SCREEN_X, (uint16_t)w.sx);
                f.put16(E + obj::SCREEN_Y, (uint16_t)w.sy);
            });
            sh2_wide_x = w.wide;
            f.c.r[4] = E;
            f.run(k.handler);
            sh2_wide_x = 0;
            EXPECT_EQ(f.get16(E + obj::STATE), w.state_after);
            const auto draws = calls_to(f, k0::F_0600F0A8);
            ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
            if (w.drawn) {
                EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(E + 16));
            }
            EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), w.freed ? 1u : 0u);
            if (w.state == 3) {
                EXPECT_EQ(f.get16(E + obj::PATTERN), 0u);
            }
            if (w.state_after == 1) {
                EXPECT_EQ(f.get16(E + obj::ANGLE), w.angle);
                EXPECT_EQ((int16_t)f.get16(E + obj::FRAME_X), w.facing ? -5 : 5);
                EXPECT_EQ(f.get16(E + obj::FLIP), w.facing ? 0x10u : 0u);
                EXPECT_EQ(f.get16(E + obj::PATTERN), 9u);
                EXPECT_EQ(f.get16(E + obj::SCALE_X), 0x80u);
                EXPECT_EQ(f.get16(E + obj::SCALE_Y), 0x80u);
                EXPECT_EQ(f.get16(E + obj::DRAW_WORD), 0x1234u);
                EXPECT_EQ(calls_to(f, game::F_0606D66E).size(), w.held ? 0u : 1u);
            }
            if (w.state == 0 && w.state_after != 0) {
                EXPECT_EQ(f.get16(E + obj::DRAW_JOB), 1u);
                EXPECT_EQ(gt_hex(f.get32(E + obj::PATTERN_TABLE)), "11111111");
                EXPECT_EQ(gt_hex(f.get32(E + obj::ANIM)), "22222222");
                EXPECT_EQ(gt_hex(f.get32(E + obj::BOXES)), "33333333");
                EXPECT_EQ(f.get16(E + obj::STRETCH_X), 0x100u);
            }
        }
}

}  // namespace
