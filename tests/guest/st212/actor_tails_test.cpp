// The actor routine's tails: the display tail's screen test, the state advance's 16-bit wrap and the
// removal's slot words, each entered with the routine's nine saved words on the stack.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// An actor at A with the routine's frame on the stack: the words A5A50000 + k for MACL (k = 0), PR,
// R8 to R14 (k = 8); R14 = A, R13 = 0, R12 = -1.
struct tail_rig {
    guest_fixture f{&st212_module};
    uint32_t sp = 0;
    tail_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA}) f.stub(a, [](sh2_ctx &) {});
        for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1;
    }
    // The frame popped: R15 back by 36, R8 to R14 the saved words, PR the saved one.
    void expect_popped(uint32_t pr) {
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 36));
        for (int r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA5A50000u + r - 6)) << "R" << r;
        EXPECT_EQ(gt_hex(pr), "A5A50001");
    }
};

// The screen test at widescreen margins 0 and 53: both bounds of both axes, one step either side.
TEST(St212ActorTails, DisplayDrawsOnlyInsideTheWidenedScreen) {
    struct row {
        const char *name;
        int16_t x, y;
        int wide;
        bool drawn;
    };
    const row rows[] = {
        {"centre", 100, 100, 0, true},
        {"x = -63", -63, 100, 0, true},
        {"x = -64", -64, 100, 0, false},
        {"x = 383", 383, 100, 0, true},
        {"x = 384", 384, 100, 0, false},
        {"y = -63", 100, -63, 0, true},
        {"y = -64", 100, -64, 0, false},
        {"y = 479", 100, 479, 0, true},
        {"y = 480", 100, 480, 0, false},
        {"x = -116 widened", -116, 100, 53, true},
        {"x = -117 widened", -117, 100, 53, false},
        {"y = -116 widened", 100, -116, 53, true},
        {"y = -117 widened", 100, -117, 53, false},
        {"x = 436 widened", 436, 100, 53, true},
        {"x = 437 widened", 437, 100, 53, false},
        {"y = 480 widened", 100, 480, 53, false},
    };
    const int saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tail_rig t;
        sh2_wide_x = w.wide;
        t.f.put16(A + 160, 0x4321);
        t.f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
            t.f.put16(c.r[4] + 12, (uint16_t)w.x);
            t.f.put16(c.r[4] + 14, (uint16_t)w.y);
        });
        t.f.c.r[0] = 160, t.f.c.r[4] = A, t.f.c.r[5] = A + 120, t.f.c.r[6] = A + 76;
        const uint32_t next = t.f.run_raw(0x06099380);
        EXPECT_EQ(t.f.get16(A + act::DRAW_WORD), 0x4321u) << "the draw word from +160";
        ASSERT_GE(t.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606D2BC));
        EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(t.f.calls[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(t.f.calls[0].r[6]), gt_hex(A + 76));
        ASSERT_EQ(t.f.calls.size(), w.drawn ? 2u : 1u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(t.f.calls[1].addr), gt_hex(k0::F_0600F0A8));
            EXPECT_EQ(gt_hex(t.f.calls[1].r[4]), gt_hex(A + 16));
            t.expect_popped(t.f.calls[1].pr);
        } else {
            t.expect_popped(next);
        }
    }
    sh2_wide_x = saved;
}

// The state advance: 0 -> 1, 2 -> 3, and 0x7FFF wraps to 0x8000 with R0 sign-extended.
TEST(St212ActorTails, StateAdvanceWraps) {
    const uint16_t from[] = {0, 2, 0x7FFF, 0xFFFF};
    for (uint16_t s : from) {
        SCOPED_TRACE(s);
        tail_rig t;
        t.f.put16(A + act::STATE, s);
        const uint32_t out = t.f.run_raw(0x060993C4);
        const uint16_t next = (uint16_t)(s + 1);
        EXPECT_EQ(t.f.get16(A + act::STATE), next);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex((uint32_t)(int32_t)(int16_t)next));
        EXPECT_TRUE(t.f.calls.empty());
        t.expect_popped(out);
    }
}

// The removal clears the slot's three words whatever they held (neighbours kept), zeroes the frame
// halfword before the draw, and leaves through the block release with R4 = the actor.
TEST(St212ActorTails, RemovalClearsTheSlotThenFreesTheActor) {
    tail_rig t;
    t.f.put8(A + act::SLOT, 31);
    t.f.put16(A + act::PATTERN, 0x55);
    for (uint32_t tab : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        t.f.put32(tab + 4 * 31, 0x06012345);
        t.f.put32(tab + 4 * 30, 0x0601AAAA);
    }
    uint32_t pattern_at_draw = 1;
    t.f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) { pattern_at_draw = t.f.get16(c.r[4] + 8); });
    t.f.run_raw(0x060993F4);
    for (uint32_t tab : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(gt_hex(t.f.get32(tab + 4 * 31)), "00000000");
        EXPECT_EQ(gt_hex(t.f.get32(tab + 4 * 30)), "0601AAAA");
    }
    EXPECT_EQ(pattern_at_draw, 0u);
    ASSERT_EQ(t.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(k0::F_0600F0A8));
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(t.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(t.f.calls[1].r[4]), gt_hex(A));
    t.expect_popped(t.f.calls[1].pr);
}

}  // namespace
