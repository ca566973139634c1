// The warping kind at TVS.BIN's addresses (VS.BIN's kind 060CD814 code 0x3D8 higher, its variables
// 0x3D8 / 0x3F8 higher): the set-up, the starters, the teleports and their effect object, motion modes
// 26 to 28, the per-frame routines and the checks. The cases show that the map takes the bodies' callees,
// variables, tables and return points to TVS.BIN's.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;          // the object
constexpr uint32_t E = GT_SCRATCH + 0x800;  // the effect object
constexpr uint32_t KEEP = 0x0606DAFE, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, FACE_PAD = 0x0606DB3E,
                   LAND = 0x0606C190, FALL = 0x0606C25C, SHARED_MOTION = 0x0606A90C, REACT = 0x0606AA10,
                   PULSE = 0x060704AA, MATCH = 0x06069430, COMMON_SEQ = 0x0606E33E, BOX = 0x0606F5B0,
                   ANIM_STEP = 0x0606EB3E, ANIM_FRAME = 0x0606EBAE, PLACE = 0x0606E78C;
constexpr uint32_t REQUEST = 0x060E2324, BOX_REQUEST = 0x060E2390, CAMERA_X = 0x060E22D4,
                   SPRITES = 0x060E00F8, PAUSE = 0x0601DD6D;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601B6A0) v.push_back(c.addr);
    return v;
}
void divide(sh2_ctx &c) {
    c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]);
}

TEST(TvsWarping, SetUpTakesTheKindsBlock) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = A;
    f.run(0x060CF12C);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(0x060D89F8u));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
}

// The starters: TVS.BIN's prefix routines at TVS.BIN's return points, then the action, the mode and the
// speeds; the dash strike ends in the facing from the pad (a jump).
TEST(TvsWarping, Starters) {
    const struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint32_t first_pr;
        uint8_t action, mode;
        uint32_t vx, vy, ax;
    } rows[] = {
        {"run", 0x060CDBFA, {RESTART, CLEAR}, 0x060CDC06, 23, 19, 0x00040000u, 0, 0},
        {"dash strike",
         0x060CDC8C,
         {KEEP, RESTART, CLEAR, FACE_PAD},
         0x060CDC96,
         161,
         25,
         0x00060000u,
         0,
         0xFFFFC000u},
        {"dive", 0x060CDCD0, {RESTART, CLEAR}, 0x060CDCDA, 176, 26, 0x00040000u, 0x00040000u, 0},
        {"fast rising arc",
         0x060CDDFC,
         {KEEP, RESTART, CLEAR},
         0x060CDE06,
         216,
         27,
         0x00080000u,
         0xFFF80000u,
         0xFFFFC000u},
        {"flying dash 8.0", 0x060CDE74, {RESTART, CLEAR}, 0x060CDE7E, 224, 28, 0x00080000u, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {KEEP, RESTART, CLEAR, FACE_PAD}) f.stub(a);
        f.put8(A + act::CROUCH, 1);
        f.put32(A + act::CARRY, 0x1234);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(r.first_pr));
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(r.ax));
        if (r.calls.back() == FACE_PAD) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// The slow fall keeps the speeds and quarters them toward zero, x first; gravity 1/64.
TEST(TvsWarping, SlowFallQuarters) {
    guest_fixture f(&tvs_module);
    f.stub(RESTART);
    f.stub(k0::F_0601B6A0, divide);
    f.put32(A + act::VX, 0xFFFFFFFBu);  // -5: -1, not -2
    f.put32(A + act::VHEIGHT, 0x00040000u);
    f.c.r[4] = A;
    f.run(0x060CDD6C);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{RESTART});
    EXPECT_EQ(gt_hex(f.calls[1].r[1]), gt_hex(0xFFFFFFFBu));
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0xFFFFFFFFu));
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0x00010000u));
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(0x00000400u));
    EXPECT_EQ(f.get8(A + act::ACTION), 178u);
}

// A teleport fills TVS.BIN's request at the old place, spawns (here with no free run: no effect) and
// then moves to the camera centre of TVS.BIN's camera record; y stays.
TEST(TvsWarping, TeleportWithoutAFreeRunStillWarps) {
    const struct {
        const char *name;
        uint32_t entry, x;
    } rows[] = {
        {"centre - 192.0", 0x060CDF34, 0x00400000u},
        {"centre", 0x060CDF70, 0x01000000u},
        {"centre + 192.0", 0x060CDFA8, 0x01C00000u},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, CLEAR}) f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, 0);
        f.put32(CAMERA_X, 0x01000000u);
        f.put32(A + act::X, 0x00300000u);
        f.put32(A + act::HEIGHT, 0x00200000u);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + 174, 7);
        f.put8(A + act::FACING, 1);
        f.put32(REQUEST + 0, 0xABCDEF01u);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{RESTART, CLEAR, k0::F_060094F4, k0::F_06009478}));
        EXPECT_EQ(f.calls[3].r[4], 176u);
        EXPECT_EQ(f.calls[3].r[5], 528u);
        EXPECT_EQ(gt_hex(f.calls[3].r[7]), gt_hex(0x060CEE68u));
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 4)), gt_hex(0x00300000u));
        EXPECT_EQ(f.get8(REQUEST + 52), 218u);
        EXPECT_EQ(f.get8(REQUEST + 55), 1u);
        EXPECT_EQ(f.get16(REQUEST + 42), 0x0180u);
        EXPECT_EQ(f.get16(REQUEST + 46), 6u);
        EXPECT_EQ(gt_hex(f.get32(REQUEST + 0)), gt_hex(0xABCDEF01u));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(0x00200000u));
        EXPECT_EQ(f.get8(A + act::ACTION), 219u);
    }
}

// The spawn copies the request into the new run after TVS.BIN's block set-ups.
TEST(TvsWarping, SpawnCopiesTheRequest) {
    guest_fixture f(&tvs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, E);
    for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu}) f.stub(a);
    f.put32(REQUEST + 0, 0x11223344u);
    f.put32(REQUEST + 4, 0x00500000u);
    f.put8(REQUEST + 52, 218);
    f.put8(REQUEST + 54, 9);
    f.put8(REQUEST + 55, 1);
    f.c.r[4] = REQUEST;
    f.run(0x060CF02A);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, 0x0606E1CC, 0x0606E1D4,
                                               0x0606E20A, 0x0606E22C}));
    EXPECT_EQ(f.calls[0].r[4], 212u);
    EXPECT_EQ(gt_hex(f.get32(E + 8)), gt_hex(0x11223344u));
    EXPECT_EQ(gt_hex(f.get32(E + 124)), gt_hex(0x00500000u));
    EXPECT_EQ(f.get8(E + 86), 218u);
    EXPECT_EQ(f.get8(E + 196), 9u);
    EXPECT_EQ(f.get8(E + 187), 1u);
}

// The effect's handler: state 0 takes TVS.BIN's graphics set; the frame is drawn (a jump) only strictly
// inside the widened window; the frame in which the animation ends is not drawn; 3 frees.
TEST(TvsWarping, EffectHandler) {
    const struct {
        const char *name;
        uint16_t state;
        int16_t x, y;
        int32_t wide;
        uint8_t ends, pause;
        uint32_t last;  // the last call
        uint16_t state_after;
    } rows[] = {
        {"start, on screen: drawn", 0, 100, 100, 0, 0, 0, k0::F_0600F0A8, 1},
        {"x at 384 + w: not drawn", 1, 416, 100, 32, 0, 0, PLACE, 1},
        {"x just inside -64 - w: drawn", 1, -95, 100, 32, 0, 0, k0::F_0600F0A8, 1},
        {"y at -64 - w: not drawn", 1, 100, -96, 32, 0, 0, PLACE, 1},
        {"y at 480: not drawn", 1, 100, 480, 0, 0, 0, PLACE, 1},
        {"animation ends: not drawn", 1, 100, 100, 0, 1, 0, ANIM_STEP, 3},
        {"paused: no step, still drawn", 1, 100, 100, 0, 1, 1, k0::F_0600F0A8, 1},
        {"paused start waits", 0, 100, 100, 0, 0, 1, 0, 0},
        {"end: pattern 0 drawn, freed", 3, 100, 100, 0, 0, 0, k0::F_060093FA, 3},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(k0::F_06005C04);
        f.stub(k0::F_0601B6A0, divide);
        f.stub(ANIM_STEP, [&](sh2_ctx &) { f.put8(E + 88, r.ends); });
        f.stub(ANIM_FRAME);
        f.stub(PLACE, [&](sh2_ctx &) {
            f.put16(E + 28, (uint16_t)r.x);
            f.put16(E + 30, (uint16_t)r.y);
        });
        f.stub(k0::F_0600F0A8);
        f.stub(k0::F_060093FA);
        sh2_wide_x = r.wide;
        f.put8(PAUSE, r.pause);
        f.put32(SPRITES, 0x0A0A0A0Au);
        f.put32(SPRITES + 4, 0x0B0B0B0Bu);
        f.put32(SPRITES + 8, 0x0C0C0C0Cu);
        f.put16(E + 2, r.state);
        f.put16(E + 164, 0x0100);
        f.put16(E + 170, 0x0100);
        f.put16(E + 172, 0x0100);
        f.put16(E + 24, 5);
        f.c.r[4] = E;
        f.run(0x060CEE68);
        sh2_wide_x = 0;
        if (r.last == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else
            EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(r.last));
        EXPECT_EQ(f.get16(E + 2), r.state_after);
        if (r.state == 0 && r.last != 0) {
            EXPECT_EQ(gt_hex(f.get32(E + 56)), gt_hex(0x0A0A0A0Au));
            EXPECT_EQ(gt_hex(f.get32(E + 76)), gt_hex(0x0B0B0B0Bu));
            EXPECT_EQ(gt_hex(f.get32(E + 100)), gt_hex(0x0C0C0C0Cu));
        }
        if (r.last == k0::F_0600F0A8 || r.last == k0::F_060093FA) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a jump
        }
        if (r.state == 3) {
            EXPECT_EQ(f.get16(E + 24), 0u);
        }
    }
}

// Motion modes 26 to 28 through the action runner: the runner's return points are TVS.BIN's and the
// modes end in TVS.BIN's landing and fall.
TEST(TvsWarping, MotionModesThroughTheRunner) {
    const struct {
        const char *name;
        uint8_t mode, frame, ends;
        uint32_t y, vy;  // ground 0x00800000
        std::vector<uint32_t> calls;
        uint32_t y_after;
        uint8_t action_after;
    } rows[] = {
        {"26 hangs in frame 2", 26, 2, 0, 0x00700000u, 0x00100000u, {}, 0x00700000u, 176},
        {"26 reaches the ground exactly: lands",
         26,
         3,
         0,
         0x00700000u,
         0x00100000u,
         {LAND},
         0x00800000u,
         176},
        {"27 at the top: slow fall", 27, 3, 0, 0x00700000u, 0, {RESTART, CLEAR}, 0x00700000u, 178},
        {"28 ends in the air: falls", 28, 4, 1, 0x00700000u, 0, {FALL}, 0x00700000u, 176},
        {"28 ends below: clamped, lands", 28, 4, 1, 0x00900000u, 0, {LAND}, 0x00800000u, 176},
        {"shared mode 5", 5, 3, 0, 0x00700000u, 0, {SHARED_MOTION}, 0x00700000u, 176},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {LAND, FALL, RESTART, CLEAR, SHARED_MOTION}) f.stub(a);
        f.put8(A + act::ACTION, 176);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.ends);
        f.put32(A + act::FLOOR, 0x00800000u);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put16(A + 170, 0x0120);
        f.c.r[4] = A;
        f.run(0x060CE830);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(f.get16(A + 170), 0x0100u);
        if (!f.calls.empty()) {
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// The runner pulses the scale in action 178's frame 1 (R4 = object + 120, 0x10, 0x40), then re-runs the
// checks (TVS.BIN's 060CE7CA, whose checks then see no flag) when asked.
TEST(TvsWarping, RunnerPulseAndReRun) {
    guest_fixture f(&tvs_module);
    f.stub(PULSE);
    f.stub(SHARED_MOTION);
    f.put8(A + act::ACTION, 178);
    f.put8(A + 87, 1);
    f.put8(A + act::MOTION, 5);
    f.put8(A + 274, 1);
    f.put8(A + 273, 0);
    f.c.r[4] = A;
    f.run(0x060CE830);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{PULSE, SHARED_MOTION}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 120));
    EXPECT_EQ(f.calls[0].r[5], 0x10u);
    EXPECT_EQ(f.calls[0].r[6], 0x40u);
    EXPECT_EQ(f.get8(A + 274), 0u);
}

// The command routine steps the common sequences, then TVS.BIN's five step tables in order.
TEST(TvsWarping, CommandRoutineTables) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON_SEQ);
    f.stub(MATCH);
    f.c.r[4] = A;
    f.run(0x060CE1D6);
    ASSERT_EQ(f.calls.size(), 6u);
    EXPECT_EQ(f.calls[0].addr, COMMON_SEQ);
    const uint32_t tables[][2] = {
        {0x060D7C58, 8}, {0x060D7C28, 10}, {0x060D7C40, 11}, {0x060D7E02, 12}, {0x060D7E1A, 13}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.calls[k + 1].addr, MATCH);
        EXPECT_EQ(gt_hex(f.calls[k + 1].r[5]), gt_hex(tables[k][0]));
        EXPECT_EQ(f.calls[k + 1].r[6], tables[k][1]);
    }
}

// The checks at TVS.BIN's starters: the teleport picked by the change bits (0x05: the camera-left one),
// the dash strike with TVS.BIN's box request, the dive in the air, the reactions.
TEST(TvsWarping, ChecksStartTvsStarters) {
    const struct {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed, changed;
        uint32_t flag;  // done flag set beforehand (0: none)
        uint8_t action, reaction;
        std::vector<uint32_t> calls;
        uint32_t r0;  // 0xFF: not a check with a result
    } rows[] = {
        {"slot 8, 0x05: camera left", 0x060CE584, 0, 0, 0x05, 322, 16, 0, {0x060CDF34}, 1},
        {"slot 8 without a bit waits", 0x060CE584, 0, 0, 0x08, 322, 16, 0, {}, 0},
        {"slot 12 with 0x04: fast flying dash", 0x060CE720, 0, 0, 0x04, 338, 16, 0, {0x060CDE74}, 1},
        {"toward + 0x04: dash strike and box", 0x060CE398, 0x80, 0x04, 0, 0, 16, 0, {0x060CDC8C, BOX}, 1},
        {"down-right + 0x04: action 168", 0x060CE398, 0xA0, 0x04, 0, 0, 16, 0, {0x0606C4A4}, 1},
        {"air, 0x04: dive", 0x060CE52E, 0, 0x04, 0, 0, 25, 0, {0x060CDCD0}, 1},
        {"air, down + 0x04: drop", 0x060CE52E, 0x20, 0x04, 0, 0, 25, 0, {0x060CDD06}, 1},
        {"reaction 184: landed pose", 0x060CE8C2, 0, 0, 0, 0, 16, 184, {0x060CDC58}, 0xFF},
        {"other reaction: shared", 0x060CE8C2, 0, 0, 0, 0, 16, 3, {REACT}, 0xFF},
        {"up: jump", 0x060CE250, 0x10, 0, 0, 0, 16, 0, {0x0606C01E}, 0xFF},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060CDF34u, 0x060CDE74u, 0x060CDC8Cu, BOX, 0x0606C4A4u, 0x060CDCD0u, 0x060CDD06u,
                           0x060CDC58u, REACT, 0x0606C01Eu})
            f.stub(a);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(A + act::CHANGED, r.changed);
        if (r.flag) f.put8(A + r.flag, 1);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + 275, r.reaction);
        f.c.r[0] = 0xA5A5A5A5u;
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        if (r.r0 != 0xFF) {
            EXPECT_EQ(f.c.r[0] & 0xFF, r.r0);
        }
        if (r.flag) {
            EXPECT_EQ(f.get8(A + r.flag), r.r0 ? 0u : 1u);
        }
        if (!r.calls.empty() && r.calls[0] == 0x060CDC8C) {
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(BOX_REQUEST + 5), 26u);
            EXPECT_EQ(f.get16(BOX_REQUEST + 8), 0xFFE0u);
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX_REQUEST));
        }
        if (r.r0 == 0xFF && !r.calls.empty() && r.entry != 0x060CE250) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// The check routine: nothing with a reaction pending; otherwise bits 0, 2, 4, 1, 3 in that order, the
// movement check's outcome not stopping the rest.
TEST(TvsWarping, CheckRoutineOrder) {
    for (uint8_t reaction : {0, 5}) {
        SCOPED_TRACE(reaction);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060CE250u, 0x060CE584u, 0x060CE720u, 0x060CE398u, 0x060CE52Eu}) f.stub_ret(a, 0);
        f.put8(A + 273, 0x1F);
        f.put8(A + 275, reaction);
        f.c.r[4] = A;
        f.run(0x060CE7CA);
        EXPECT_EQ(addrs(f), reaction ? std::vector<uint32_t>{}
                                     : (std::vector<uint32_t>{0x060CE250, 0x060CE584, 0x060CE720, 0x060CE398,
                                                              0x060CE52E}));
    }
}

}  // namespace
