// Points inside ST161.BIN's routines that only the function table names: the system routine's two ends
// of the stage, the attack check's no-direction 0x04 test and its lunge box, the effect object's angle,
// the shockwave fighter's action-161 box and the guarding decision's first rare roll.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st161/module.h"
#include "guest/st161/st161.h"
#include "harness/guest_fixture.h"
#include "harness/inner_entry.h"

namespace {

constexpr uint32_t A = 0x060C1000u, OPP = 0x060C1400u, REC = 0x060C1800u;

// 060994C4 and 060994FE: the stage's end of the camera test and of the event test, each run from its
// difficulty test (the flags above difficulty 0, the result byte, the record's end state); the camera
// test's end goes on to the event test and its slot count.
TEST(St161InnerPoints, SystemRoutineEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        int8_t difficulty;
        uint8_t waves;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"camera end, events still running", 0x060994C4u, 1, 2, {}},
        {"camera end, then the event test", 0x060994C4u, 0, 5, {game::F_0606352A}},
        {"event end", 0x060994FEu, 2, 5, {}},
        {"event end, difficulty 0", 0x060994FEu, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(REC, REC + 16, 0);
        f.fill(k0::AVAILABLE, k0::AVAILABLE + 64, 0);
        f.put8(k0::DIFFICULTY, (uint8_t)w.difficulty);
        f.put8(k0::STORY_WAVES, w.waves);
        f.put8(k0::STORY_END, 0);
        f.stub_ret(game::F_0606352A, 3);
        f.c.r[12] = REC;
        f.c.r[13] = 1;
        f.c.r[14] = k0::AVAILABLE + 30;
        f.c.r[2] = f.c.r[3] = 0xFFFFFFFFu;
        gt_run_inside(f, w.entry, 4, 3);
        EXPECT_EQ(gt_call_order(f), w.calls);
        EXPECT_EQ(f.get8(REC + 10), 3u);
        EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
        for (uint32_t k : {45u, 35u, 30u}) EXPECT_EQ(f.get8(k0::AVAILABLE + k), w.difficulty ? 1u : 0u) << k;
        EXPECT_EQ(f.get8(k0::AVAILABLE + 30 + 45), 0u);  // not written through the R14 it was given
    }
}

// 0609B854: the no-direction 0x04 test from its start (the pressed word read from the fighter);
// 0609B898 and 0609B8B6: the lunge box filled from its first store, then the box service.
TEST(St161InnerPoints, AttackCheckPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const row rows[] = {
        {"0609B854: 0x04 starts action 160", 0x0609B854u, 0x04, {game::F_0606AF0C}, 1},
        {"0609B854: 0x04 won over 0x01 here", 0x0609B854u, 0x05, {game::F_0606AF0C}, 1},
        {"0609B854: nothing pressed", 0x0609B854u, 0x00, {}, 0},
        {"0609B898: the box", 0x0609B898u, 0, {game::F_0606E0E0}, 1},
        {"0609B8B6: the box", 0x0609B8B6u, 0, {game::F_0606E0E0}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put16(A + act::PRESSED, w.pressed);
        f.stub(game::F_0606AF0C);
        f.stub(game::F_0606AF70);
        f.stub(game::F_0606E0E0);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0, f.c.r[11] = 1;
        gt_run_inside(f, w.entry, 5, 4, {0});
        EXPECT_EQ(gt_call_order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        if (w.calls == std::vector<uint32_t>{game::F_0606E0E0}) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 26u);
            const uint16_t words[] = {8, 0xFFE0, 0, 16, 16, 8, 32, 0, 0};
            for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * k), words[k]) << k;
        }
    }
}

// 0609C3CC: the effect object's angle (mirrored by a non-zero facing), then the screen test and the draw.
TEST(St161InnerPoints, EffectAngle) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t x;
        uint16_t angle;
        bool drawn;
    };
    const row rows[] = {
        {"facing 0", 0, 100, 0x0123, true},
        {"facing 1 mirrors", 1, 100, 1024 - 0x0123, true},
        {"off screen: not drawn", 2, 600, 1024 - 0x0123, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(A, A + 212, 0);
        f.put8(A + obj::FACING, w.facing);
        f.put16(A + obj::HEADING, 0x0123);
        f.put16(A + obj::SCREEN_X, (uint16_t)w.x);
        f.put16(A + obj::SCREEN_Y, 100);
        f.put16(A + obj::ANGLE, 0xEEEE);
        f.stub(k0::F_0600F0A8);
        f.c.r[14] = A;
        gt_run_inside(f, 0x0609C3CCu, 5, 3);
        EXPECT_EQ(f.get16(A + obj::ANGLE), w.angle);
        EXPECT_EQ(gt_call_order(f),
                  w.drawn ? std::vector<uint32_t>{k0::F_0600F0A8} : std::vector<uint32_t>{});
        if (w.drawn) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + obj::DRAW));
        }
    }
}

// 0609D088: inside the action-161 box of the shockwave fighter's ground check (R0 = 8, R3 = the box
// service, R4 = R5 = the request): the box filled again from its first field, the service called with
// the fighter, R0 = 1; the starter is not called again.
TEST(St161InnerPoints, GroundCheckBox) {
    guest_fixture f(&st161_module);
    f.fill(A, A + 440, 0);
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    f.stub(game::F_0606E0E0);
    f.stub(game::F_0606AF3E);
    f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1;
    f.c.r[0] = 8;
    f.c.r[3] = game::F_0606E0E0;
    f.c.r[4] = f.c.r[5] = game::BOX_REQUEST;
    gt_run_inside(f, 0x0609D088u, 5, 4, {0x80});
    EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
    const uint16_t words[] = {16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0};
    for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * k), words[k]) << k;
}

// 0609D5C0: the guarding decision at its first rare roll's mask (R0 = the random number, the frame and
// its two words built): R0 & 0x3F = 0 is the roll, which completes slot 8 for a close opponent; any other
// value goes on to the depth test. From the head the roll's absolute value returns past the mask, to
// 0609D5C2.
TEST(St161InnerPoints, GuardingDecisionRareRoll) {
    struct row {
        const char *name;
        uint32_t r0, dz;
        uint8_t slot8;
        uint16_t changed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"0x40: the roll succeeds", 0x40, 0, 1, 1, {game::F_0606EEFE}},
        {"0x41: no roll, too deep", 0x41, 0x00200000, 0xEE, 0xEEEE, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put8(A + 322, 0xEE);
        f.put16(A + act::CHANGED, 0xEEEE);
        f.stub(game::F_0606EEFE);
        f.c.r[14] = A, f.c.r[13] = OPP, f.c.r[11] = 0x00100000;
        f.c.r[0] = w.r0;
        gt_run_inside(f, 0x0609D5C0u, 8, 7, {0, w.dz});  // dh, then dz on top
        EXPECT_EQ(f.get8(A + 322), w.slot8);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed);
        EXPECT_EQ(gt_call_order(f), w.calls);
    }
    guest_fixture f(&st161_module);
    f.fill(A, A + 440, 0);
    f.fill(OPP, OPP + 440, 0);
    f.fill(REC, REC + 36, 0);
    f.put32(REC + ctl::ACTOR, A);
    f.put32(REC + ctl::OPPONENT, OPP);
    f.put32(OPP + act::DEPTH, 0x00200000);
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.random_script({5});
    f.c.r[4] = REC;
    f.run(0x0609D54Cu);
    std::vector<uint32_t> abs_returns;
    for (const call_rec &c : f.calls)
        if (c.addr == k0::F_0601BBBC) abs_returns.push_back(c.pr);
    ASSERT_EQ(abs_returns.size(), 4u);
    EXPECT_EQ(gt_hex(abs_returns[3]), "0609D5C2");
}

}  // namespace
