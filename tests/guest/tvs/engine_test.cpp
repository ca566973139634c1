// The fighter engine as TVS.BIN holds it, run from TVS.BIN's table at its own addresses: the motion
// step's modes and the inner entries TVS.BIN names, the gauge spending and the points award.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PARAMS = 0x060C4000;
const uint16_t OFFSETS[26] = {0x38, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50, 0x54, 0x58, 0x5C, 0x60, 0x64, 0x6A,
                              0x70, 0x76, 0x7C, 0x82, 0x88, 0x8E, 0x94, 0x98, 0x9C, 0xA0, 0xA6, 0xAC, 0xB2};

// TVS.BIN's address of a canonical one.
uint32_t tv(uint32_t canonical) {
    return img(&tvs_reloc, canonical);
}

// TVS.BIN's motion step, its action setters and stand routines.
constexpr uint32_t STEP = 0x0606A90Cu, STAND = 0x0606BED0u, CROUCH_STAND = 0x0606BF06u, JUMP = 0x0606C05Au,
                   AIR_JUMP = 0x0606C0A6u, LANDING = 0x0606C190u, FALL = 0x0606C25Cu, SPAWN = 0x06079A38u,
                   DUST = 0x06079AFCu, EFFECT_REQUEST = 0x060E2324u;

// A fighter of TVS.BIN with the module's branch offsets at TVS.BIN's table, the kernel's divide, and
// the setters the modes end in as recorders.
struct fighter {
    guest_fixture f{&tvs_module};
    explicit fighter(uint8_t mode) {
        for (uint32_t k = 0; k < 26; ++k) f.put16(tv(vs::MOTION_TABLE) + 2 * k, OFFSETS[k]);
        for (uint32_t s :
             {STAND, CROUCH_STAND, JUMP, AIR_JUMP, LANDING, FALL, tv(vs::F_060700B0), SPAWN, DUST})
            f.stub(s);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.put8(A + 263, mode);
        f.put32(A + 208, PARAMS);
        f.put32(PARAMS + 8, 0x30000);
        f.put32(PARAMS + 12, 0x20000);
        f.put32(A + 120, 0x00500000);
        f.put32(A + 124, 0x00100000);
        f.put32(A + 128, 0x00400000);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> setters() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : {STAND, CROUCH_STAND, JUMP, AIR_JUMP, LANDING, FALL, SPAWN, DUST})
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(TvsMotionStep, ModesFromTwentySixOnLeaveTheFighter) {
    for (uint32_t mode : {26u, 40u, 255u}) {
        SCOPED_TRACE(mode);
        fighter t(mode);
        t.f.fill(A + 80, A + 300, 0x11);
        t.f.put8(A + 263, mode);
        t.run(STEP);
        EXPECT_TRUE(t.f.changes().empty());
        EXPECT_TRUE(t.f.calls.empty());
    }
}

// The ground level itself is ground: mode 1 stands on it and falls one unit above it; mode 5 lands on
// reaching it, through the landing or, for actions 60 and 117, the plain stand with the re-run request.
TEST(TvsMotionStep, TheGroundLevelItselfCountsAsGround) {
    struct {
        const char *name;
        uint8_t mode, action;
        uint32_t y, vy;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 1 at the ground", 1, 16, 0x00500000, 0, {}},
        {"mode 1 one unit above", 1, 16, 0x004FFFFF, 0, {FALL}},
        {"mode 5 reaches the ground", 5, 27, 0x004F0000, 0x10000, {LANDING}},
        {"mode 5 one unit short", 5, 27, 0x004EFFFF, 0x10000, {}},
        {"mode 5 action 60", 5, 60, 0x004F0000, 0x10000, {STAND}},
        {"mode 5 action 117", 5, 117, 0x004F0000, 0x10000, {STAND}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t(row.mode);
        t.f.put8(A + 86, row.action);
        t.f.put8(A + 272, 1);  // the landing stand ignores the stance
        t.f.put32(A + 128, row.y);
        t.f.put32(A + 140, row.vy);
        t.run(STEP);
        EXPECT_EQ(t.setters(), row.calls);
        if (row.mode == 5 && !row.calls.empty()) {
            EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(0x00500000u));
        }
        EXPECT_EQ(t.f.get8(A + 274), row.calls == std::vector<uint32_t>{STAND} ? 1u : 0u);
    }
}

// Mode 4 takes the X speed from the held directions (0x40 wins over 0x80), zeroes it for 0x10 alone,
// and jumps at the animation end.
TEST(TvsMotionStep, TakeOffSpeedFromTheHeldBits) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t facing;
        uint32_t vx;
    } rows[] = {
        {"0x80 forward", 0x80, 0, 0x30000},
        {"0x80 facing set", 0x80, 1, 0x20000},
        {"0x40 forward", 0x40, 0, 0x20000},
        {"0x40 facing set", 0x40, 1, 0x30000},
        {"0x80 and 0x40: 0x40 wins", 0xC0, 0, 0x20000},
        {"0x10 alone stops", 0x10, 0, 0},
        {"0x10 and 0x20 keep the speed", 0x30, 0, 0x12345},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t(4);
        t.f.put32(A + 136, 0x12345);
        t.f.put16(A + 418, row.held);
        t.f.put8(A + 187, row.facing);
        t.f.put8(A + 88, 1);
        t.run(STEP);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(row.vx));
        EXPECT_EQ(t.setters(), std::vector<uint32_t>{JUMP});
    }
}

// Modes 7 and 8 stop the slide at zero; mode 8 takes its guard action from the held bits (0x20 wins,
// also without 0x10); the countdown ends the slide with the stand by the stance.
TEST(TvsMotionStep, SlidesStopAtZeroAndGuardByTheHeldBits) {
    struct {
        const char *name;
        uint8_t mode;
        uint16_t held;
        uint32_t vx, ax;
        uint8_t count, stance;
        uint32_t vx_after;
        uint8_t action;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 7 zero brake stops a forward slide", 7, 0, 0x10000, 0, 1, 0, 0, 0, {}},
        {"mode 7 zero brake keeps a backward slide", 7, 0, 0xFFFF0000u, 0, 1, 0, 0xFFFF0000u, 0, {}},
        {"mode 7 brake past zero stops", 7, 0, 0xFFFF8000u, 0x10000, 1, 0, 0, 0, {}},
        {"mode 7 countdown over: stand", 7, 0, 0x20000, 0xFFFF0000u, 0, 0, 0x10000, 0, {STAND}},
        {"mode 7 countdown over crouched", 7, 0, 0x20000, 0xFFFF0000u, 0, 1, 0x10000, 0, {CROUCH_STAND}},
        {"mode 8 nothing held", 8, 0, 0x20000, 0xFFFF0000u, 1, 0, 0x10000, 108, {}},
        {"mode 8 0x10", 8, 0x10, 0x20000, 0xFFFF0000u, 1, 0, 0x10000, 109, {}},
        {"mode 8 0x20 alone", 8, 0x20, 0x20000, 0xFFFF0000u, 1, 0, 0x10000, 110, {}},
        {"mode 8 0x10 and 0x20", 8, 0x30, 0x20000, 0xFFFF0000u, 1, 0, 0x10000, 110, {}},
        {"mode 8 countdown over crouched", 8, 0, 0x20000, 0xFFFF0000u, 0, 1, 0x10000, 108, {CROUCH_STAND}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t(row.mode);
        t.f.put16(A + 418, row.held);
        t.f.put32(A + 136, row.vx);
        t.f.put32(A + 148, row.ax);
        t.f.put8(A + 276, row.count);
        t.f.put8(A + 272, row.stance);
        t.run(STEP);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(row.vx_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(0x00100000u + row.vx_after));
        if (row.mode == 8) {
            EXPECT_EQ(t.f.get8(A + 86), row.action);
        }
        EXPECT_EQ(t.setters(), row.calls);
        EXPECT_EQ(t.f.get8(A + 276), row.count ? row.count - 1u : 0u);
        EXPECT_EQ(t.f.get8(A + 274), row.calls.empty() ? 0u : 1u);
        EXPECT_EQ(t.f.get8(A + 273), row.calls.empty() ? 0u : 7u);
    }
}

// The inner entries TVS.BIN names continue their mode from the registers they are entered with.
TEST(TvsMotionStep, InnerEntriesContinueTheirMode) {
    {  // mode 1 with the facing set: X -= R5, then the fall test
        fighter t(0);
        t.f.put32(A + 128, 0x004FFFFF);
        t.f.c.r[5] = 0x8000;
        t.f.c.r[0] = 124;
        t.run(0x0606ACC0);
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(0x000F8000u));
        EXPECT_EQ(t.setters(), std::vector<uint32_t>{FALL});
    }
    {  // mode 4 from the bit-0x40 test: 0x80 is not looked at any more
        fighter t(0);
        t.f.put16(A + 418, 0x80);
        t.f.put32(A + 136, 0x777);
        t.f.c.r[0] = 418;
        t.run(0x0606B058);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(0x777u));
        EXPECT_TRUE(t.setters().empty());
    }
    {  // mode 4 from the stop: X speed 0 whatever is held, then the jump at the animation end
        fighter t(0);
        t.f.put16(A + 418, 0x80);
        t.f.put32(A + 136, 0x777);
        t.f.put8(A + 88, 1);
        t.run(0x0606B08A);
        EXPECT_EQ(t.f.get32(A + 136), 0u);
        EXPECT_EQ(t.setters(), std::vector<uint32_t>{JUMP});
    }
    struct {
        const char *name;
        uint32_t entry, r3, r4;
        uint16_t pressed;
        uint32_t x, y;
        std::vector<uint32_t> calls;
    } inside[] = {
        // x = R3 - R4, gravity, the air jump, then short of the floor
        {"mode 5 X step with the facing set",
         0x0606B0DE,
         0x00300000,
         0x10000,
         0x10,
         0x002F0000,
         0x00410000,
         {AIR_JUMP}},
        {"mode 5 from the air jump", 0x0606B100, 0, 0, 0x10, 0x00100000, 0x00400000, {AIR_JUMP}},
        // the landing compares the registers: R3 at the floor R4 lands there
        {"mode 5 landing from the registers",
         0x0606B122,
         0x00600000,
         0x00600000,
         0,
         0x00100000,
         0x00600000,
         {LANDING}},
        {"mode 5 landing: R3 short of R4", 0x0606B122, 0x005FFFFF, 0x00600000, 0, 0x00100000, 0x00400000, {}},
    };
    for (const auto &row : inside) {
        SCOPED_TRACE(row.name);
        fighter t(0);
        t.f.put8(A + 86, 27);
        t.f.put8(A + 278, 1);
        t.f.put16(A + 420, row.pressed);
        t.f.put32(A + 140, 0x10000);
        t.f.put32(A + 152, 0);
        t.f.put32(A + 120, 0x00700000);
        t.f.c.r[14] = A;
        t.f.c.r[0] = 124;
        t.f.c.r[3] = row.r3;
        t.f.c.r[4] = row.r4;
        // the mode's frame: R14 and PR pushed; popped on the way out
        const uint32_t sp = t.f.c.r[15] - 8;
        t.f.c.r[15] = sp;
        t.f.put32(sp, 0x06012340u);
        t.f.put32(sp + 4, 0x14141414u);
        EXPECT_EQ(gt_hex(t.f.run_raw(row.entry)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(row.x));
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(row.y));
        EXPECT_EQ(t.setters(), row.calls);
    }
}

// Modes 19, 20 and 21: the effect on the first tick of the frames named, mode 20's speed cut toward
// zero, mode 21's landing only on a holding frame.
TEST(TvsMotionStep, TrailModesSpawnOnTheirFrames) {
    struct {
        const char *name;
        uint8_t mode, frame, frame_len, action;
        int16_t timer;
        uint16_t pressed;
        uint32_t vx, y, vx_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 19 frame 4, first tick", 19, 4, 0, 0, 0, 0, 0, 0x00400000, 0, {SPAWN}},
        {"mode 19 frame 4, later tick", 19, 4, 0, 0, 1, 0, 0, 0x00400000, 0, {}},
        {"mode 19 frame 3", 19, 3, 0, 0, 0, 0, 0, 0x00400000, 0, {}},
        {"mode 19 action 23 ends on a new 0x02", 19, 1, 0, 23, 1, 2, 0, 0x00400000, 0, {STAND}},
        {"mode 20 cuts 1.0 to 0xAAAA", 20, 1, 0, 0, 0, 0, 0x10000, 0x00400000, 0xAAAA, {SPAWN}},
        {"mode 20 cuts toward zero", 20, 1, 0, 0, 0, 0, 0xFFFFFFFBu, 0x00400000, 0xFFFFFFFEu, {SPAWN}},
        {"mode 20 frame 0 keeps the speed", 20, 0, 0, 0, 0, 0, 0x10000, 0x00400000, 0x10000, {}},
        {"mode 21 below the ground on a moving frame falls on", 21, 2, 4, 0, 0, 0, 0, 0x00600000, 0, {}},
        {"mode 21 on a holding frame lands", 21, 2, 255, 0, 0, 0, 0, 0x00600000, 0, {DUST}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t(row.mode);
        t.f.put8(A + 86, row.action);
        t.f.put8(A + 87, row.frame);
        t.f.put8(A + 92, row.frame_len);
        t.f.put16(A + 84, (uint16_t)row.timer);
        t.f.put16(A + 420, row.pressed);
        t.f.put32(A + 136, row.vx);
        t.f.put32(A + 128, row.y);
        t.f.put16(A + 164, 0x120);
        t.f.put16(A + 174, 9);
        t.f.put8(A + 187, 1);
        t.run(STEP);
        EXPECT_EQ(t.setters(), row.calls);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(row.vx_after));
        if (!row.calls.empty() && row.calls[0] != STAND) {
            EXPECT_EQ(gt_hex(t.f.get32(EFFECT_REQUEST + 4)),
                      gt_hex(t.f.get32(A + 124) + (row.mode == 20 ? row.vx_after : 0)));
            EXPECT_EQ(t.f.get16(EFFECT_REQUEST + 42), 0x120u);
            EXPECT_EQ(t.f.get16(EFFECT_REQUEST + 46), 9u);
            EXPECT_EQ(t.f.get8(EFFECT_REQUEST + 55), 1u);
        }
        if (row.mode == 21) {
            EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(row.calls.empty() ? 0x00600000u : 0x00500000u));
            EXPECT_EQ(t.f.get8(A + 282), row.calls.empty() ? 0u : 1u);
        }
    }
}

// The inner entries of modes 19, 20 and 21, inside their frame (R14 and PR pushed).
TEST(TvsMotionStep, TrailModeInnerEntries) {
    struct {
        const char *name;
        uint32_t entry, r0, r1, r3, r4;
        uint8_t phase;
        uint32_t x, y;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 19 from the remainder call, frame 8",
         0x0606ADC4,
         87,
         0,
         k0::F_0601B7A4,
         0,
         0,
         0x000F0000,
         0x00400000,
         {SPAWN}},
        {"mode 19 X step with the facing set", 0x0606AE20, 124, 0, 0, 0x20000, 0, 0x000E0000, 0x00400000, {}},
        {"mode 20 from the display word",
         0x0606AED8,
         174,
         0,
         0,
         EFFECT_REQUEST,
         0,
         0x000F0000,
         0x00400000,
         {SPAWN}},
        {"mode 20 from the height step", 0x0606AF0C, 128, 0, 0, 0, 0, 0x00100000, 0x00400000, {}},
        {"mode 21 past the saves", 0x0606AF3E, 0, 0, 0, A, 0, 0x000F0000, 0x00400000, {}},
        {"mode 21 floor test against R1",
         0x0606AFA2,
         120,
         0x00300000,
         0,
         0,
         0,
         0x00100000,
         0x00500000,
         {DUST}},
        {"mode 21 phase store", 0x0606AFD4, 282, 0, 1, 0, 0, 0x00100000, 0x00400000, {DUST}},
        {"mode 21 end test", 0x0606B006, 0, 0, 0, 0, 1, 0x00100000, 0x00400000, {STAND}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t(0);
        t.f.put8(A + 87, 8);
        t.f.put8(A + 92, 255);
        t.f.put8(A + 88, row.entry == 0x0606B006u);  // the animation ends only for the end test
        t.f.put8(A + 187, 1);
        t.f.put8(A + 282, row.phase);
        t.f.put32(A + 136, 0x10000);
        t.f.put32(A + 124, 0x00100000);
        t.f.put16(A + 174, 9);
        t.f.c.r[14] = A;
        t.f.c.r[0] = row.r0;
        t.f.c.r[1] = row.r1;
        t.f.c.r[3] = row.r3;
        t.f.c.r[4] = row.r4;
        const uint32_t sp = t.f.c.r[15] - 8;
        t.f.c.r[15] = sp;
        t.f.put32(sp, 0x06012340u);
        t.f.put32(sp + 4, 0x14141414u);
        EXPECT_EQ(gt_hex(t.f.run_raw(row.entry)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(row.x));
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(row.y));
        EXPECT_EQ(t.setters(), row.calls);
        if (row.entry == 0x0606AED8) {
            EXPECT_EQ(t.f.get16(EFFECT_REQUEST + 46), 9u);
        }
    }
}

}  // namespace
