// The actor routine's sub-step loop and its two kind tables, entered past the per-frame case (the common
// end at 06099074) or before it (060988FC with R3): the number of sub-steps by the speed and the event
// byte, the hold timer's frozen sub-steps, the facing flip and position step, the tick counter's wrap,
// and the kind cases read from the tables at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t PRE_TABLE = 0x0609881Cu, STEP_TABLE = 0x06098DA8u;

// An actor of kind k inside the running frame (R8 to R14 as the routine holds them, its frame on the
// stack); the GAME routines stubbed and logged.
struct loop_rig {
    guest_fixture f{&st212_module};
    explicit loop_rig(uint8_t kind) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::KIND, kind);
        for (uint32_t a :
             {game::F_0606D66E, game::F_0606CF74, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC,
              k0::F_0600F0A8, game::F_0606943C, st212::EMPTY_STEP, st212::F_0609BD44, st212::F_0609BDAA,
              st212::F_0609BE50, st212::F_0609B5CC, game::F_06083898, game::F_06082E24})
            f.stub(a, [](sh2_ctx &) {});
        for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1;
        f.c.r[8] = k0::STORY_EVENT, f.c.r[9] = 32, f.c.r[10] = 0;
        f.c.r[3] = st212::EMPTY_STEP;  // 060988FC's call
        f.put8(k0::STORY_EVENT, 0);
    }
    size_t count(uint32_t a) const {
        return (size_t)std::count_if(f.calls.begin(), f.calls.end(),
                                     [a](const call_rec &r) { return r.addr == a; });
    }
};

// Sub-steps per call: ceil((L - a) / 32) with L = 32 under the event byte, else speed / 2 + 30.
TEST(St212ActorLoop, SubStepsFollowTheSpeedAndTheEventByte) {
    struct row {
        const char *name;
        uint8_t event, speed;
        int16_t acc;
        size_t steps;
        int16_t acc_after;
    };
    const row rows[] = {
        {"event byte set: one sub-step", 1, 255, 17, 1, 17},
        {"speed 1: limit 30, none from 30", 0, 1, 30, 0, 0},
        {"speed 0 from 0", 0, 0, 0, 1, 2},
        {"speed 255: five from 0", 0, 255, 0, 5, 3},
        {"speed 255 from 31", 0, 255, 31, 4, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r(84);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        r.f.run_raw(0x060988FC);
        EXPECT_EQ(r.count(game::F_0606D66E), w.steps);
        EXPECT_EQ(r.count(game::F_0606943C), w.steps) << "kinds past the table: the common motion step";
        EXPECT_EQ(r.count(game::F_0606D6DE), w.steps);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.acc_after);
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.steps);
        EXPECT_EQ(r.count(game::F_0606D782), 1u);
        EXPECT_EQ(r.count(game::F_0606D2BC), 1u);
    }
}

// The hold timer freezes the sub-step (no timer, decay or kind routine, flags kept, no move) but the
// frame is loaded, flipped, the reaction cleared and the tick counted; free, the frame steps the actor
// by the flipped displacement and marks the contact on a frame's first tick with its flag set.
TEST(St212ActorLoop, HoldFacingStepAndTicks) {
    struct row {
        const char *name;
        uint16_t hold;
        uint8_t facing;
        int8_t dx, dy;
        int8_t hit;
        uint16_t ticks;
        uint32_t x_after, y_after, contact_after;
        uint8_t checks_after;
        int8_t dx_after;
    };
    const row rows[] = {
        {"free, facing 1", 0, 1, -3, 2, 1, 5, 0x00030000, 0x00020000, 0xFFFFFFFF, 0, 3},
        {"free, facing 2 (bit 0 clear)", 0, 2, -3, 2, 0, 1023, 0xFFFD0000, 0x00020000, 0x12345678, 0, -3},
        {"held", 3, 1, -3, 2, 1, 7, 0, 0, 0x12345678, 0x40, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r(84);
        r.f.put8(k0::STORY_EVENT, 1);  // one sub-step
        r.f.put16(A + act::PAUSE, w.hold);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME_DX, (uint8_t)w.dx);
        r.f.put8(A + act::FRAME_DY, (uint8_t)w.dy);
        r.f.put8(A + act::FRAME_HIT, (uint8_t)w.hit);
        r.f.put16(A + act::FRAME_X, 5);
        r.f.put8(A + act::CHECKS, 0x40);
        r.f.put8(A + act::REACTION, 9);
        r.f.put32(A + act::CONTACT, 0x12345678);
        r.f.put16(A + act::TICKS, w.ticks);
        r.f.run_raw(0x060988FC);
        EXPECT_EQ(r.count(game::F_0606D66E), w.hold ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606CF74), w.hold ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606943C), w.hold ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.y_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact_after));
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.checks_after);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FRAME_DX), w.dx_after);
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), (w.facing & 1) ? -5 : 5);
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), (w.ticks + 1u) & 0x3FFu);
    }
}

// The frame's end: the flip word from facing XOR the frame's flip bits, the frame halfword from the
// box block, then the display tail with R0 = 160 (the draw word from +160).
TEST(St212ActorLoop, FrameEndWordsThenTheDisplayTail) {
    loop_rig r(84);
    r.f.put16(A + act::SUBSTEP, 0x7000);  // no sub-step
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + act::FRAME_FLIP, 0xFF);
    r.f.put8(A + act::BOX_PAT, 0xC3);
    r.f.put16(A + 160, 0x2468);
    r.f.run_raw(0x060988FC);
    EXPECT_EQ(gt_hex(r.f.get16(A + 36)), "00000FE0");
    EXPECT_EQ(gt_hex(r.f.get16(A + act::PATTERN)), "000000C3");
    EXPECT_EQ(gt_hex(r.f.get16(A + act::DRAW_WORD)), "00002468");
    ASSERT_EQ(r.count(game::F_0606D782), 1u);
    const call_rec &boxes = *std::find_if(r.f.calls.begin(), r.f.calls.end(),
                                          [](const call_rec &c) { return c.addr == game::F_0606D782; });
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes.r[7]), gt_hex(A + 100));
}

// The sub-step table read at run time: the transforming kind's pair, a case of the empty routine once
// and twice, the common step's case, and the flags cleared after the pair.
TEST(St212ActorLoop, SubStepCasesFromTheTable) {
    struct row {
        const char *name;
        int16_t d;
        std::vector<uint32_t> calls;
    };
    const uint32_t E = st212::EMPTY_STEP;
    const row rows[] = {
        {"the transforming kind", 0x3D0, {st212::F_0609BD44, st212::F_0609BDAA}},
        {"the empty routine once", 0x410, {E}},
        {"the empty routine twice", 0x3F0, {E, E}},
        {"the common step's case", 0x524, {game::F_0606943C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r(83);
        r.f.put8(k0::STORY_EVENT, 1);
        r.f.put16(STEP_TABLE + 2 * 83, (uint16_t)w.d);
        r.f.put8(A + act::FRAME_CHECK, 0x05);
        uint32_t checks_seen = 0xFF;
        r.f.stub(w.calls[0], [&](sh2_ctx &) { checks_seen = r.f.get8(A + act::CHECKS); });
        r.f.c.r[3] = st212::F_0609B5CC;  // 060988FC's call
        r.f.run_raw(0x060988FC);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls)
            if (c.addr != game::F_0606D66E && c.addr != game::F_0606CF74 && c.addr != game::F_0606D6DE &&
                c.addr != game::F_0606D782 && c.addr != game::F_0606D2BC && c.addr != k0::F_0600F0A8 &&
                c.addr != st212::F_0609B5CC) {
                got.push_back(c.addr);
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(checks_seen, 0x05u) << "the frame's flags merged before the case";
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
}

}  // namespace

namespace {

// The callees' arguments in a sub-step (R4 the actor or its animation block; R10 the sub-steps begun,
// counted from 0 whatever it held); the case entries set R4 themselves; an offset the module does not
// know goes to the computed case address with R0 = the offset.
TEST(St212ActorLoop, ArgumentsEntriesAndUnknownCases) {
    loop_rig r(84);
    r.f.put8(k0::STORY_EVENT, 1);
    r.f.c.r[10] = 5;
    r.f.run_raw(0x060988FC);
    for (const call_rec &c : r.f.calls) {
        if (c.addr == game::F_0606D66E || c.addr == game::F_0606D6DE) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A + 76));
        }
        if (c.addr == game::F_0606CF74 || c.addr == game::F_0606943C) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        if (c.addr == game::F_0606D6DE) {
            EXPECT_EQ(c.r[10], 1u);
        }
    }

    // 06098F14 and 060990EC: the delay slot's R4 = R14, then the empty routine.
    for (uint32_t at : {0x06098F14u, 0x060990ECu}) {
        SCOPED_TRACE(gt_hex(at));
        loop_rig e(84);
        e.f.put16(A + act::SUBSTEP, 0x7000);
        e.f.c.r[4] = 0xDEAD;
        e.f.run_raw(at);
        ASSERT_FALSE(e.f.calls.empty());
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(st212::EMPTY_STEP));
        EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(A));
    }

    // An offset the sub-step table's module does not know.
    loop_rig u(10);
    u.f.put8(k0::STORY_EVENT, 1);
    u.f.put16(STEP_TABLE + 2 * 10, 0x0A0);
    u.f.allow_miss(0x06098D98u + 0x0A0);
    u.f.run_raw(0x060988FC);
    const call_rec &last = u.f.calls.back();
    EXPECT_EQ(gt_hex(last.addr), gt_hex(0x06098D98u + 0x0A0));
    EXPECT_EQ(gt_hex(last.r[0]), "000000A0");
}

}  // namespace
