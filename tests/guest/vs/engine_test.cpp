// The engine as VS.BIN holds it, run from VS.BIN's table: the motion step with its case labels and the
// knock-back flight, the landing and the air jump, the reaction dispatcher and the knock-back reactions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PARAMS = 0x060C4000;
const uint16_t OFFSETS[26] = {0x38, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50, 0x54, 0x58, 0x5C, 0x60, 0x64, 0x6A,
                              0x70, 0x76, 0x7C, 0x82, 0x88, 0x8E, 0x94, 0x98, 0x9C, 0xA0, 0xA6, 0xAC, 0xB2};
constexpr uint32_t SPAWN_EFFECT = 0x06079660u, LANDING_EFFECT = 0x06079724u, EFFECT_REQUEST = 0x060E1F2Cu,
                   SHAKE_RECORD = 0x060E1F0Cu;

// An actor of VS.BIN with the module's branch offsets, the kernel's divide and absolute value, and the
// services the engine calls (action reset, speed clear, carried speed, facing, shake, effects, sound)
// as recorders. The speed clear clears the six longs +136..+156 as the service does.
struct actor {
    guest_fixture f{&vs_module};
    explicit actor(uint8_t mode = 0) {
        for (uint32_t k = 0; k < 26; ++k) f.put16(vs::MOTION_TABLE + 2 * k, OFFSETS[k]);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(vs::F_0606D70A, [this](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        for (uint32_t s : {vs::F_0606D6E8, vs::F_0606D726, vs::F_0606D766, vs::F_06070164, SPAWN_EFFECT,
                           LANDING_EFFECT, k0::F_060082B4, vs::F_0606D084, vs::F_0606D256})
            f.stub(s);
        f.put8(A + 263, mode);
        f.put32(A + 208, PARAMS);
        f.put32(A + 120, 0x00500000);
        f.put32(A + 124, 0x00100000);
        f.put32(A + 128, 0x00400000);
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
    std::vector<uint32_t> callees(std::initializer_list<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(VsMotionStep, ModesFromTwentySixOnLeaveTheActor) {
    for (uint32_t mode : {26u, 27u, 255u}) {
        SCOPED_TRACE(mode);
        actor t(mode);
        t.f.put32(A + 136, 0x10000);
        t.f.put32(A + 152, 0x3000);
        t.f.fill(A + 80, A + 300, 0x11);
        t.f.put8(A + 263, mode);
        t.run(vs::F_0606A534);
        EXPECT_EQ(t.f.c.r[0], mode);
        EXPECT_EQ(t.f.c.r[1], 26u);
        EXPECT_EQ(t.f.c.t, 1u);
        EXPECT_TRUE(t.f.changes().empty());
        EXPECT_TRUE(t.f.calls.empty());
    }
}

// Each case label runs its own mode's code whatever the mode byte holds; the labels of modes with a
// routine elsewhere jump there (R3 = the routine for the labels that load it).
TEST(VsMotionStep, CaseLabelsRunTheirMode) {
    struct {
        uint32_t entry, routine;
        bool r3;
    } rows[] = {{0x0606A5A0, vs::F_0606AE92, false}, {0x0606A5A8, vs::F_0606B114, false},
                {0x0606A5AC, vs::F_0606B3E6, false}, {0x0606A5C2, vs::F_0606B6E2, true},
                {0x0606A5C8, vs::F_0606B794, true},  {0x0606A5CE, vs::F_0606B7F6, true},
                {0x0606A5DA, vs::F_0606B8BC, true},  {0x0606A5F2, vs::F_0606B99C, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(gt_hex(row.entry));
        actor t(0);
        t.f.stub(row.routine);
        t.run(row.entry);
        ASSERT_EQ(t.f.calls.back().addr, row.routine);
        EXPECT_EQ(t.f.calls.back().r[4], A);
        if (row.r3) {
            EXPECT_EQ(t.f.calls.back().r[3], row.routine);
        }
    }
    {  // mode 1 from its label: one unit above the ground starts the fall
        actor t(0);
        t.f.stub(vs::F_0606BE84);
        t.f.put32(A + 128, 0x004FFFFF);
        t.run(0x0606A588);
        EXPECT_EQ(t.callees({vs::F_0606BE84}).size(), 1u);
    }
    {  // mode 2 from its label: the animation end stands by posture and asks for the re-run
        actor t(0);
        t.f.put8(A + 88, 1);
        t.f.put8(A + 272, 1);
        t.f.stub(vs::F_0606BB2E);
        t.run(0x0606A58C);
        EXPECT_EQ(t.callees({vs::F_0606BB2E, vs::F_0606BAF8}), std::vector<uint32_t>{vs::F_0606BB2E});
        EXPECT_EQ(t.f.get8(A + 274), 1u);
        EXPECT_EQ(t.f.get8(A + 273), 7u);
    }
}

// y exactly at the ground: mode 1 stands, mode 5 lands (through the landing, or the stand for actions
// 60 and 117).
TEST(VsMotionStep, TheGroundLevelItselfCountsAsGround) {
    struct {
        const char *name;
        uint8_t mode, action;
        uint32_t y, vy;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 1 at the ground", 1, 16, 0x00500000, 0, {}},
        {"mode 1 one unit above", 1, 16, 0x004FFFFF, 0, {vs::F_0606BE84}},
        {"mode 5 reaches the ground", 5, 27, 0x004F0000, 0x10000, {vs::F_0606BDB8}},
        {"mode 5 one unit short", 5, 27, 0x004EFFFF, 0x10000, {}},
        {"mode 5 action 60", 5, 60, 0x004F0000, 0x10000, {vs::F_0606BAF8}},
        {"mode 5 action 117", 5, 117, 0x004F0000, 0x10000, {vs::F_0606BAF8}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        actor t(row.mode);
        for (uint32_t s : {vs::F_0606BE84, vs::F_0606BDB8, vs::F_0606BAF8}) t.f.stub(s);
        t.f.put8(A + 86, row.action);
        t.f.put32(A + 128, row.y);
        t.f.put32(A + 140, row.vy);
        t.run(vs::F_0606A534);
        EXPECT_EQ(t.callees({vs::F_0606BE84, vs::F_0606BDB8, vs::F_0606BAF8}), row.calls);
        if (row.mode == 5 && !row.calls.empty()) {
            EXPECT_EQ(t.f.get32(A + 128), 0x00500000u);
        }
    }
}

// Mode 20 on the first tick of a later frame: x speed = 2 x (x speed / 3) toward zero, and the effect
// request at the actor's position.
TEST(VsMotionStep, BurstCutsTheSpeedTowardZero) {
    struct {
        uint32_t vx, cut;
    } rows[] = {{0xFFFFFFFBu, 0xFFFFFFFEu}, {0x00030000u, 0x00020000u}, {0xFFFF0000u, 0xFFFF5556u}};
    for (const auto &row : rows) {
        SCOPED_TRACE(gt_hex(row.vx));
        actor t(20);
        t.f.put8(A + 87, 1);
        t.f.put16(A + 84, 0);
        t.f.put8(A + 187, 1);
        t.f.put32(A + 136, row.vx);
        t.f.put32(A + 132, 0x00070000);
        t.run(vs::F_0606A534);
        EXPECT_EQ(t.f.get32(A + 136), row.cut);
        EXPECT_EQ(t.f.get32(A + 124), 0x00100000u - row.cut);
        EXPECT_EQ(t.f.get32(EFFECT_REQUEST + 4), 0x00100000u);
        EXPECT_EQ(t.f.get32(EFFECT_REQUEST + 8), 0x00400000u);
        EXPECT_EQ(t.f.get32(EFFECT_REQUEST + 12), 0x00070000u);
        ASSERT_EQ(t.callees({SPAWN_EFFECT}).size(), 1u);
    }
}

// Mode 9: the gravity is written only above -1.0; the x acceleration is dropped below 1.0 in magnitude;
// x moves by the speed before the acceleration.
TEST(VsMotionStep, KnockBackFlightThresholds) {
    struct {
        const char *name;
        uint32_t vx, ax, vy, ay;
        uint32_t vx_after, ay_after;
    } rows[] = {
        {"rising at -1.0 keeps no gravity", 0, 0, 0xFFFF0000u, 0, 0, 0},
        {"just above -1.0 gets 0x3000", 0, 0, 0xFFFF0001u, 0, 0, 0x3000},
        {"gravity once written stays", 0, 0, 0xFFF00000u, 0x3000, 0, 0x3000},
        {"0xFFFF drops the x acceleration", 0xFFFF, 0x100, 0xFFF00000u, 0, 0xFFFF, 0},
        {"-0xFFFF drops it too", 0xFFFF0001u, 0x100, 0xFFF00000u, 0, 0xFFFF0001u, 0},
        {"0x10000 keeps it", 0x10000, 0x100, 0xFFF00000u, 0, 0x10100, 0},
        {"-0x10000 keeps it", 0xFFFF0000u, 0x100, 0xFFF00000u, 0, 0xFFFF0100u, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        actor t(9);
        t.f.put8(A + 86, 100);
        t.f.put32(A + 136, row.vx);
        t.f.put32(A + 148, row.ax);
        t.f.put32(A + 140, row.vy);
        t.f.put32(A + 152, row.ay);
        t.run(vs::F_0606A534);
        EXPECT_EQ(t.f.get32(A + 136), row.vx_after);
        EXPECT_EQ(t.f.get32(A + 152), row.ay_after);
        EXPECT_EQ(t.f.get32(A + 140), row.vy + row.ay_after);
        EXPECT_EQ(t.f.get32(A + 124), 0x00100000u + row.vx);
        EXPECT_EQ(t.f.get16(A + 180), 1u);
    }
}

// The landing by weight: dust and sound 28 above 10, the shake (weight / 64, 16 frames) above 150.
TEST(VsSetters, LandingByWeight) {
    struct {
        int32_t weight;
        bool dust, shake;
        uint32_t strength;
    } rows[] = {{10, false, false, 0},
                {11, true, false, 0},
                {150, true, false, 0},
                {151, true, true, 2},
                {-1, false, false, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.weight);
        actor t(5);
        t.f.put32(PARAMS + 32, (uint32_t)row.weight);
        t.f.put32(A + 136, 0x20000);
        t.f.put16(A + 164, 0x0100);
        t.f.put16(A + 174, 0x0033);
        t.f.put8(A + 187, 1);
        t.run(vs::F_0606BDB8);
        EXPECT_EQ(t.f.get32(A + 128), 0x00500000u);
        EXPECT_EQ(t.f.get8(A + 86), 26u);
        EXPECT_EQ(t.f.get8(A + 263), 2u);
        EXPECT_EQ(t.f.get32(A + 136), 0u);
        std::vector<uint32_t> want;
        if (row.dust) want = {LANDING_EFFECT, k0::F_060082B4};
        if (row.shake) want.push_back(vs::F_06070164);
        EXPECT_EQ(t.callees({LANDING_EFFECT, k0::F_060082B4, vs::F_06070164}), want);
        for (const call_rec &r : t.f.calls) {
            if (r.addr == LANDING_EFFECT) {
                EXPECT_EQ(r.r[4], EFFECT_REQUEST);
                EXPECT_EQ(t.f.get32(EFFECT_REQUEST + 8), 0x00500000u);
                EXPECT_EQ(t.f.get16(EFFECT_REQUEST + 42), 0x0100u);
                EXPECT_EQ(t.f.get16(EFFECT_REQUEST + 46), 0x0033u);
                EXPECT_EQ(t.f.get8(EFFECT_REQUEST + 55), 1u);
            }
            if (r.addr == k0::F_060082B4) {
                EXPECT_EQ(r.r[4], 28u);
            }
            if (r.addr == vs::F_06070164) {
                EXPECT_EQ(r.r[4], SHAKE_RECORD);
                EXPECT_EQ(r.r[5], row.strength);
                EXPECT_EQ(r.r[6], 16u);
            }
        }
    }
}

// The directed air jump: y speed = 7 x (take-off speed / 8) toward zero, x speed from the held
// directions (0x40 decides), the permission counted down to 0 and no further.
TEST(VsSetters, DirectedAirJump) {
    struct {
        const char *name;
        uint32_t take_off;
        uint16_t held;
        uint8_t facing, permission;
        uint32_t vy, vx;
        uint8_t action, permission_after;
    } rows[] = {
        {"-0x50001 rounds toward zero", 0xFFFAFFFFu, 0, 0, 1, 0xFFFBA000u, 0, 27, 0},
        {"-0x50000", 0xFFFB0000u, 0, 0, 2, 0xFFFBA000u, 0, 27, 1},
        {"forward, facing 0", 0xFFFB0000u, 0x80, 0, 0, 0xFFFBA000u, 0x30000, 28, 0},
        {"both held, facing 0: the 0x40 speed", 0xFFFB0000u, 0xC0, 0, 1, 0xFFFBA000u, 0xFFFE0000u, 29, 0},
        {"both held, facing 1", 0xFFFB0000u, 0xC0, 1, 1, 0xFFFBA000u, 0x30000, 28, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        actor t(5);
        t.f.put32(PARAMS + 8, 0x30000);
        t.f.put32(PARAMS + 12, 0xFFFE0000u);
        t.f.put32(PARAMS + 16, row.take_off);
        t.f.put32(PARAMS + 20, 0x2000);
        t.f.put16(A + 418, row.held);
        t.f.put8(A + 187, row.facing);
        t.f.put8(A + 278, row.permission);
        t.run(vs::F_0606BCCE);
        EXPECT_EQ(t.f.get32(A + 140), row.vy);
        EXPECT_EQ(t.f.get32(A + 152), 0x2000u);
        EXPECT_EQ(t.f.get32(A + 136), row.vx);
        EXPECT_EQ(t.f.get8(A + 86), row.action);
        EXPECT_EQ(t.f.get8(A + 263), 5u);
        EXPECT_EQ(t.f.get8(A + 278), row.permission_after);
    }
}

// The dispatcher: kinds without a routine return with R1 = 255, T = 0 and touch nothing; an odd kind
// reaches its even partner's routine with R0 = the kind, R3 = the routine, T = 1; 255 stands.
TEST(VsReactions, DispatcherRegisters) {
    struct {
        uint32_t kind, routine;
    } rows[] = {{0, 0},
                {1, 0},
                {30, 0},
                {54, 0},
                {68, 0},
                {254, 0},
                {17, vs::F_0606CF02},
                {19, vs::F_0606CF88},
                {25, vs::F_0606CD7A},
                {27, vs::F_0606D020},
                {29, vs::F_0606D052},
                {35, vs::F_0606C31A},
                {37, vs::F_0606C3D4},
                {255, vs::F_0606BAF8}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        actor t;
        if (row.routine) t.f.stub(row.routine);
        t.f.fill(A, A + 512, 0x22);
        t.f.put8(A + 275, row.kind);
        t.run(vs::F_0606A638);
        if (!row.routine) {
            EXPECT_EQ(t.f.c.r[0], row.kind);
            EXPECT_EQ(t.f.c.r[1], 255u);
            EXPECT_EQ(t.f.c.t, 0u);
            EXPECT_TRUE(t.f.changes().empty());
            EXPECT_TRUE(t.f.calls.empty());
            continue;
        }
        ASSERT_EQ(t.f.calls.size(), 1u);
        const call_rec &r = t.f.calls[0];
        EXPECT_EQ(r.addr, row.routine);
        EXPECT_EQ(r.r[0], row.kind);
        EXPECT_EQ(r.r[3], row.routine);
        EXPECT_EQ(r.r[4], A);
        if (row.kind == 255) {
            EXPECT_EQ(r.r[1], 255u);
        }
    }
}

// The knock-back reactions through the dispatcher, weight 128 (+148 = 0x3000, +152 = 0x4800) and
// strength 60: each kind's divisors and signs, and the fixed hops of kinds 10 and 11.
TEST(VsReactions, KnockBackByKind) {
    struct {
        uint32_t kind;
        uint32_t vx, vy, ax, ay;
        uint8_t action, mode;
    } rows[] = {
        {8, 0xFFF88000u, 0xFFF4C000u, 0x3000, 0x4800, 100, 9},
        {9, 0x00078000u, 0xFFF4C000u, 0xFFFFD000u, 0x4800, 100, 9},
        {12, 0xFFF10000u, 0xFFE98000u, 0x3000, 0x4800, 111, 9},
        {13, 0x000F0000u, 0xFFE98000u, 0xFFFFD000u, 0x4800, 111, 9},
        {20, 0xFFF4C000u, 0xFFEF2000u, 0x3000, 0x4800, 111, 10},
        {21, 0x000B4000u, 0xFFEF2000u, 0xFFFFD000u, 0x4800, 111, 10},
        {22, 0xFFF88000u, 0xFFF4C000u, 0x3000, 0x4800, 111, 11},
        {23, 0x00078000u, 0xFFF4C000u, 0xFFFFD000u, 0x4800, 111, 11},
        {67, 0xFFF10000u, 0xFFF4C000u, 0x3000, 0x4800, 117, 9},
        {14, 0xFFE98000u, 0xFFFDC000u, 0x3000, 0x2400, 102, 9},
        {15, 0x00168000u, 0xFFFDC000u, 0xFFFFD000u, 0x2400, 113, 9},
        {16, 0, 0xFFE98000u, 0, 0x4800, 103, 9},
        {17, 0, 0xFFE98000u, 0, 0x4800, 103, 9},
        {18, 0, 0x00168000u, 0, 0x4800, 104, 9},
        {19, 0, 0x00168000u, 0, 0x4800, 104, 9},
        {10, 0xFFFE0000u, 0xFFFC0000u, 0, 0x6000, 99, 9},
        {11, 0x00020000u, 0xFFFC0000u, 0, 0x6000, 99, 9},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        actor t;
        t.f.put32(PARAMS + 32, 128);
        t.f.put8(A + 275, row.kind);
        t.f.put8(A + 276, 60);
        t.f.put8(A + 86, 16);
        t.f.put8(A + 272, 1);
        t.f.put16(A + 180, 9);
        t.f.put32(A + 212, 0x12345);
        t.run(vs::F_0606A638);
        EXPECT_EQ(t.f.get32(A + 136), row.vx);
        EXPECT_EQ(t.f.get32(A + 140), row.vy);
        EXPECT_EQ(t.f.get32(A + 148), row.ax);
        EXPECT_EQ(t.f.get32(A + 152), row.ay);
        EXPECT_EQ(t.f.get8(A + 86), row.action);
        EXPECT_EQ(t.f.get8(A + 263), row.mode);
        EXPECT_EQ(t.f.get8(A + 272), 0u);
        EXPECT_EQ(t.f.get16(A + 180), 0u);
        EXPECT_EQ(t.f.get32(A + 212), 0u);
        EXPECT_EQ(t.f.get32(A + 228), row.kind == 67 ? 0xFFFFFFFFu : 0u);
    }
}

// Kinds 8, 9, 12 and 13 on an actor in action 101 or 112 fly a fixed arc whatever the strength; the
// tumbling kinds 20 to 23 have no such override.
TEST(VsReactions, FloorOverrideOfActions101And112) {
    struct {
        uint32_t kind;
        uint8_t before;
        uint32_t vx, vy, ax, ay;
        uint8_t action;
    } rows[] = {
        {8, 101, 0xFFFC0000u, 0xFFFC0000u, 0, 0x4000, 100},
        {8, 112, 0xFFFC0000u, 0xFFFC0000u, 0, 0x4000, 100},
        {9, 101, 0x00040000u, 0xFFFC0000u, 0, 0x4000, 100},
        {12, 112, 0xFFFC0000u, 0xFFFC0000u, 0, 0x4000, 111},
        {13, 101, 0x00040000u, 0xFFFC0000u, 0, 0x4000, 111},
        {8, 102, 0xFFF88000u, 0xFFF4C000u, 0x3000, 0x4800, 100},
        {20, 101, 0xFFF4C000u, 0xFFEF2000u, 0x3000, 0x4800, 111},
        {23, 112, 0x00078000u, 0xFFF4C000u, 0xFFFFD000u, 0x4800, 111},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " in action " << (int)row.before);
        actor t;
        t.f.put32(PARAMS + 32, 128);
        t.f.put8(A + 275, row.kind);
        t.f.put8(A + 276, 60);
        t.f.put8(A + 86, row.before);
        t.run(vs::F_0606A638);
        EXPECT_EQ(t.f.get32(A + 136), row.vx);
        EXPECT_EQ(t.f.get32(A + 140), row.vy);
        EXPECT_EQ(t.f.get32(A + 148), row.ax);
        EXPECT_EQ(t.f.get32(A + 152), row.ay);
        EXPECT_EQ(t.f.get8(A + 86), row.action);
    }
}

// The inner entries that end a body inside its frame (the saved R14 and PR on the stack, R14 = the
// actor): their last stores, then the frame popped and the return to the saved PR.
TEST(VsEngineEntries, InnerEndsPopTheirFrame) {
    constexpr uint32_t SAVED_R14 = 0x01234560u, SAVED_PR = 0x06012340u;
    struct {
        uint32_t entry, r0, r3;
        std::vector<std::pair<uint32_t, uint32_t>> bytes;  // offset, value after
        uint32_t long_at, long_value;
    } rows[] = {
        {vs::F_0606AA84, 274, 5, {{274, 1}, {273, 5}}, 0, 0},
        {vs::F_0606AB4E, 0, 0, {{274, 1}, {273, 7}}, 0, 0},
        {vs::F_0606AF3E, 0, 0, {{274, 1}, {273, 7}}, 0, 0},
        {vs::F_0606B006, 274, 0, {{274, 0}, {273, 7}}, 0, 0},
        {vs::F_0606C25C, 272, 0, {{272, 0}}, 0, 0},
        {vs::F_0606C8B4, 152, 0x6000, {}, 152, 0x6000},
        {vs::F_0606BCC8, 0, 0, {{272, 1}}, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(gt_hex(row.entry));
        actor t;
        t.f.put8(A + 272, 1);
        t.f.push_arg(SAVED_R14);
        t.f.push_arg(SAVED_PR);
        t.f.c.r[14] = A;
        t.f.c.r[0] = row.r0;
        t.f.c.r[3] = row.r3;
        EXPECT_EQ(t.f.run_raw(row.entry), SAVED_PR);
        EXPECT_EQ(t.f.c.r[14], SAVED_R14);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
        for (auto [off, v] : row.bytes) EXPECT_EQ(t.f.get8(A + off), v) << off;
        if (row.long_at) {
            EXPECT_EQ(t.f.get32(A + row.long_at), row.long_value);
        }
        EXPECT_TRUE(t.f.calls.empty());
    }
}

// Mode 15's 0606B7E8 gets up on negative stun points in R1; mode 18's 0606B908 is the floor test alone.
TEST(VsEngineEntries, InnerTests) {
    for (uint32_t r1 : {0xFFFFFFFFu, 0u, 0x7FFFu}) {
        SCOPED_TRACE(gt_hex(r1));
        actor t;
        t.f.stub(vs::F_0606D256);
        t.f.c.r[1] = r1;
        t.run(vs::F_0606B7E8);
        EXPECT_EQ(t.callees({vs::F_0606D256}).size(), r1 == 0xFFFFFFFFu ? 1u : 0u);
    }
    for (uint32_t y : {0x004FFFFFu, 0x00500000u, 0x00500001u}) {
        SCOPED_TRACE(gt_hex(y));
        actor t;
        t.f.stub(vs::F_0606BDB8);
        t.f.put32(A + 128, y);
        t.f.put32(A + 132, 0x00010000);
        t.f.put32(A + 156, 0x00090000);
        t.f.put32(A + 140, 0x00050000);
        t.f.c.r[0] = 120;
        t.run(vs::F_0606B908);
        const bool lands = y >= 0x00500000u;
        EXPECT_EQ(t.callees({vs::F_0606BDB8}).size(), lands ? 1u : 0u);
        EXPECT_EQ(t.f.get32(A + 128), lands ? 0x00500000u : y);
        EXPECT_EQ(t.f.get32(A + 132), lands ? 0x00090000u : 0x00010000u);
    }
}

// Mode 4 ends through 0606ACC0 (R1 = the take-off); mode 6's 0606AE7C pops the frame and stands;
// 0606AD8C runs mode 6 with R14 already pushed.
TEST(VsEngineEntries, InnerWaysOn) {
    {
        actor t(4);
        t.f.stub(vs::F_0606BC82);
        t.f.put8(A + 88, 1);
        t.run(vs::F_0606A534);
        ASSERT_EQ(t.f.calls.back().addr, vs::F_0606BC82);
        EXPECT_EQ(t.f.calls.back().r[1], vs::F_0606BC82);
        EXPECT_EQ(t.f.calls.back().r[0], 88u);
    }
    {
        actor t;
        t.f.stub(vs::F_0606BC82);
        t.run(vs::F_0606ACC0);
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(t.f.calls[0].addr, vs::F_0606BC82);
    }
    {
        actor t;
        t.f.stub(vs::F_0606BAF8);
        t.f.push_arg(0x01234560u);
        t.f.push_arg(0x06012340u);
        t.f.c.r[14] = A;
        EXPECT_EQ(t.f.run_raw(vs::F_0606AE7C), 0x06012340u);
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(t.f.calls[0].addr, vs::F_0606BAF8);
        EXPECT_EQ(t.f.calls[0].r[4], A);
        EXPECT_EQ(t.f.calls[0].r[14], 0x01234560u);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
    }
    {
        actor t(6);
        t.f.stub(vs::F_0606BAF8);
        t.f.put8(A + 86, 41);
        t.f.put8(A + 88, 1);
        t.f.push_arg(0x01234560u);
        t.f.c.r[14] = 0x01234560u;
        t.f.c.r[4] = A;
        EXPECT_EQ(t.f.run_raw(vs::F_0606AD8C), t.f.entry.pr);
        EXPECT_EQ(t.f.c.r[14], 0x01234560u);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(t.callees({vs::F_0606D766, vs::F_0606BAF8}),
                  (std::vector<uint32_t>{vs::F_0606D766, vs::F_0606BAF8}));
    }
}

}  // namespace
