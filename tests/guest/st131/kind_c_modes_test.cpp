// The third kind's motion modes 28, 32, 35, 37 and 40, held from VS.BIN's kind 060C64A0 0x296F8 lower:
// how each ends, which shows that its tail calls land on this stage's own starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, RET = 0xA5A50001u;
constexpr uint32_t FLIGHT = 0x0609CE46u;      // start 52/37, the free flight
constexpr uint32_t REACH_160 = 0x0609CF64u;   // the aimed strike reaching 160.0
constexpr uint32_t REACH_384 = 0x0609CFB4u;   // the aimed strike reaching 384.0
constexpr uint32_t ACTION_176 = 0x0609D004u;  // action 176

TEST(St131KindCModes, HowEachEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        bool ended, in_air;
        uint16_t held, pressed;
        uint32_t tail;
    };
    const row rows[] = {
        {"twin burst ended: standing", 0x0609D3A0, true, false, 0, 0, game::F_0606AA00},
        {"aimed strike ended on the floor: standing", 0x0609D850, true, false, 0, 0, game::F_0606AA00},
        {"aimed strike ended in the air: flight", 0x0609D850, true, true, 0, 0, FLIGHT},
        {"two companions ended: flight", 0x0609DCD0, true, false, 0, 0, FLIGHT},
        {"flight, button 1 with a direction: the long strike", 0x0609D5AC, false, true, 0x80, 1, REACH_384},
        {"flight, button 1 without one: the short strike", 0x0609D5AC, false, true, 0, 1, REACH_160},
        {"flight, button 4: action 176", 0x0609D5AC, false, true, 0, 4, ACTION_176},
        {"charged beam ended: flight", 0x0609DFD0, true, false, 0, 0, FLIGHT},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st131_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ANIM_END, w.ended ? 1 : 0);
        f.put32(A + act::FLOOR, 0x00400000u);
        f.put32(A + act::HEIGHT, w.in_air ? 0x00100000u : 0x00400000u);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::SCALE, 0x100);
        for (uint32_t t : {game::F_0606AA00, FLIGHT, REACH_160, REACH_384, ACTION_176, k0::F_060082B4})
            f.stub(t);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.c.r[4] = A;
        f.run(w.entry);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.size(), w.entry == 0x0609DFD0 ? 2u : 1u) << "the charge rate's division first";
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.tail));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr)) << "a tail call";
        EXPECT_EQ(f.get16(A + act::STATE), 1u);
    }
}

// Mode 40 past the head's push of R14: the fighter is R14 (R4 another record), the charge rate from
// +268 at R0, the rest of the frame pushed; at the animation's end the flight, the caller's R14 popped.
TEST(St131KindCModes, ChargedBeamPastItsPush) {
    guest_fixture f(&st131_module);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ANIM_END, 1);
    f.put8(A + 268, 3);
    f.stub(FLIGHT);
    f.stub_ret(k0::F_0601B6A0, 0);
    f.push_arg(0x11110014u);  // the caller's R14, pushed by the head
    const uint32_t sp = f.c.r[15];
    f.c.pr = RET;
    f.c.r[14] = A, f.c.r[0] = 268, f.c.r[4] = A + 0x1000;
    f.run_raw(0x0609DFD6);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k0::F_0601B6A0));
    EXPECT_EQ(gt_hex(f.calls[0].r[1]), "00200000") << "(3 + 1) x 0x80000 over 24";
    EXPECT_EQ(f.calls[0].r[0], 24u);
    EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(FLIGHT));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(RET)) << "a tail call";
    EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4));
}

// Mode 40 at the release's camera point test (T = no event, R5 = 16.0, the frame and its word pushed):
// the point 32.0 ahead, kept 16.0 inside the right edge, only with T set; then the countdown, frame 4
// once it runs out, the frame popped.
TEST(St131KindCModes, ChargedBeamCameraPoint) {
    constexpr uint32_t CAM = game::CAMERA, X = 0x01000000u;
    const struct {
        const char *name;
        bool quiet;
        uint32_t right, point;
        uint16_t timer, timer_after;
        uint8_t frame_after;
    } rows[] = {
        {"no event: the point ahead", true, 0x02000000u, X + 0x00200000u, 20, 19, 3},
        {"no event, near the edge: clamped", true, X + 0x00280000u, X + 0x00180000u, 20, 19, 3},
        {"an event: no point", false, 0x02000000u, 0, 0, 0xFFFF, 4},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st131_module);
        f.fill(A, A + 440, 0);
        f.fill(CAM, CAM + 420, 0);
        f.put8(A + act::FRAME, 3);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, 0x00300000u);
        f.put32(A + act::DEPTH, 0x00040000u);
        f.put32(A + act::AX, 0x00200000u);
        f.put32(A + act::MOTION_WORD, 0x00800000u);
        f.put16(A + act::MODE_TIMER, w.timer);
        f.put32(CAM + cam::EDGE_L, 0x00100000u);
        f.put32(CAM + cam::EDGE_R, w.right);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, RET, 0x0000AC01u})
            f.push_arg(v);
        f.push_arg(0x00123456u);  // the charge rate's word
        f.c.r[14] = A, f.c.r[5] = 0x00100000u, f.c.t = w.quiet;
        f.run_raw(0x0609E3AE);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get8(CAM + cam::COUNT), w.quiet ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_X)), gt_hex(w.point));
        EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_H)), gt_hex(w.quiet ? 0x00300000u : 0u));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer_after);
        EXPECT_EQ(f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), "00800000") << "no fade before the last 8 ticks";
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        EXPECT_EQ(gt_hex(f.c.r[11]), "11110011");
        EXPECT_EQ(gt_hex(f.c.macl), "0000AC01");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

}  // namespace
