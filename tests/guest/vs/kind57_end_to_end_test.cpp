// A type-57 fighter of VS.BIN in test-built guest memory with the kernel's own task runner, allocator,
// arithmetic and sine table: one frame of the fighter as the module's per-frame routine runs it, then
// two frames of the task table. The fighter is on the first tick of frame 3 of action 3 (the frame its
// paired-spread mode ends on), its checks off, with 0x01 pressed: the reaction step passes to the shared
// dispatch; the move-input check completes slot 8; the command step does nothing; the motion step makes
// the one-shot object and the four companions, its mode routine (through a test-made mode table) stands
// the fighter with the checks on and asks for the re-run, and the re-run serves slot 8 with 0x01. Then
// the task runner runs the new objects twice: the companions set themselves up and hover after their
// owner. The kernel's sound and draw calls, its random numbers and its vector length are the only
// stand-ins.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fighter_rig.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

using fighter_rig::put_step;

constexpr uint32_t P = GT_SCRATCH + 0x1000;      // the fighter
constexpr uint32_t ANIMS = GT_SCRATCH + 0x3000;  // one animation table for every object
constexpr uint32_t FRAMES = ANIMS + 0x200;       // its one frame record
constexpr uint32_t BOXES = GT_SCRATCH + 0x3400;  // a frame-box table without boxes
constexpr uint32_t GFX = GT_SCRATCH + 0x3800;    // a pattern source
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint8_t MODE = 10;  // the fighter's motion mode, sent to the paired-spread block

// The image as this fighter reads it: slot 8's table is one press of 0x01; every other slot waits on
// a test that never holds. The mode table sends every mode to the shared motion step except MODE, which
// goes to the paired-spread mode's block (offset 144). The kernel's sine table (0x4000 = 1.0).
void put_image(guest_fixture &f) {
    const uint32_t never[] = {vs::COMMANDS_1,         vs::COMMANDS_2,         vs::COMMANDS_3,
                              vs::COMMANDS_4,         vs::COMMANDS_6,         vs::KIND4_COMMANDS_9,
                              vs::KIND55_COMMANDS_10, vs::KIND55_COMMANDS_11, vs::KIND6_COMMANDS_16,
                              vs::KIND6_COMMANDS_17,  vs::COMMANDS_8};
    for (uint32_t t : never) put_step(f, t, 100, 99, 0);
    put_step(f, vs::KIND4_COMMANDS_8, 10, 1, 0x01);
    put_step(f, vs::KIND4_COMMANDS_8 + 6, 0, 0, 0);
    for (uint32_t i = 0; i < 37; ++i) f.put16(vs::KIND55_MODES + 2 * i, 304);
    f.put16(vs::KIND55_MODES + 2 * (MODE - 5), 144);
    for (uint32_t i = 0; i < 1024; ++i)
        f.put16(k0::SINE + 2 * i, (uint16_t)(int16_t)std::lround(16384.0 * std::sin(i * M_PI / 512.0)));
    // The perspective: a factor of 1.0 at every tabled depth (screen = 160 + x, 112 + y in pixels).
    for (int d = -128; d <= 767; ++d) f.put16(vs::PERSPECTIVE_TABLE + 2 * d, 0x4000);
    // Every animation is one frame record of 8 ticks, the last; the frame-box table has no boxes.
    for (uint32_t i = 0; i < 256; ++i) f.put16(ANIMS + 2 * i, FRAMES - ANIMS);
    f.put8(FRAMES + 0, 0x80);
    f.put8(FRAMES + 2, 5);  // pattern
    f.put8(FRAMES + 3, 8);  // length
    f.put32(vs::COMPANION_GRAPHICS + 0, GFX);
    f.put32(vs::COMPANION_GRAPHICS + 4, ANIMS);
    f.put32(vs::COMPANION_GRAPHICS + 8, BOXES);
    // The effect objects' behaviour table: every behaviour is the plain place-and-draw (offset 260).
    for (uint32_t i = 0; i < 33; ++i) f.put16(vs::EFFECT_STEPS + 2 * i, 260);
}

// The fighter: at x 100.0, height 160.0 on its floor, depth 20.0, facing 1, scale 1.5; type 57 on the first
// tick of frame 3 of action 3, the animation at its end, no checks; 0x01 newly pressed.
void put_fighter(guest_fixture &f) {
    fighter_rig::put_fighter(f, P, 0x00640000, 0x00140000, 0);
    f.put8(P + act::KIND, 57);
    f.put8(P + act::FACING, 1);
    f.put8(P + act::ACTION, 3);
    f.put8(P + act::FRAME, 3);
    f.put16(P + act::FRAME_TIMER, 0);
    f.put8(P + act::ANIM_END, 1);
    f.put8(P + act::MOTION, MODE);
    f.put8(P + act::CHECKS, 0);
    f.put16(P + act::COLOUR, 0x1000);
    f.put16(P + act::SCALE, 0x180);  // 1.5; its scaled sizes +166 / +168 stay 1.0
    f.put16(P + act::DEPTH_BIAS, 7);
    f.put8(P + act::LEVEL, 9);
    f.put16(P + act::GAUGE, 100);
    f.put32(P + act::ANIM, ANIMS);
    f.put32(P + act::PATTERN_TABLE, GFX);
    f.put32(P + act::BOXES, BOXES);
    f.put32(P + act::PARAMS, vs::KIND57_PARAMS);
    f.put32(vs::KIND57_PARAMS + 28, 0x00200000);  // height 32.0
    f.put16(P + act::HELD, 0);
    f.put16(P + act::PRESSED, 0x01);
    f.put16(P + act::CHANGED, 0x01);
}

// The runs of the task table with a given handler, in table order.
std::vector<uint32_t> runs_with(const guest_fixture &f, uint32_t handler) {
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < 640;) {
        const uint32_t len = f.get16(k0::TASKS + 128 * i);
        if (len == 0) {
            ++i;
            continue;
        }
        if (f.get32(k0::TASKS + 128 * i + tsk::HANDLER) == handler) v.push_back(k0::TASKS + 128 * i);
        i += len;
    }
    return v;
}
// A companion's position and speed (x, y, z).
struct motion {
    uint32_t x, y, z, vx, vy, vz;
    bool operator==(const motion &) const = default;
};
motion motion_of(const guest_fixture &f, uint32_t a) {
    return {f.get32(a + act::X),  f.get32(a + act::HEIGHT),  f.get32(a + act::DEPTH),
            f.get32(a + act::VX), f.get32(a + act::VHEIGHT), f.get32(a + act::VDEPTH)};
}
uint32_t distance(uint32_t a, uint32_t b) {
    return (int32_t)(a - b) < 0 ? b - a : a - b;
}

TEST(VsKind57EndToEnd, BurstRerunThenHoveringCompanions) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    put_image(f);
    put_fighter(f);
    std::vector<uint32_t> sounds, drawn;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) { drawn.push_back(c.r[4]); });
    // Every random number is 1: the hover's one-in-768 attack roll never wins, and each sparkle lies 7
    // size units back and down from its companion (10.5 at the companions' 1.5). The vector length is the
    // host's: the kernel's runs on the on-chip divider, which the test machine does not have.
    f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 1; });
    struct length_call {
        uint32_t a, b, len;
    };
    std::vector<length_call> lengths;
    f.stub(k0::F_060115A6, [&](sh2_ctx &c) {
        const double a = (int32_t)c.r[4], b = (int32_t)c.r[5];
        c.r[0] = (uint32_t)std::lround(std::sqrt(a * a + b * b));
        lengths.push_back({c.r[4], c.r[5], c.r[0]});
    });

    // The reaction step: action 3 has no button switch; 9999 in +250 / +252, then the shared dispatch
    // with no reaction pending leaves the action.
    f.c.r[4] = P;
    f.run(vs::F_060A91A8);
    EXPECT_EQ(f.get16(P + act::STUN), 9999u);
    EXPECT_EQ(f.get16(P + act::STUN_MAX), 9999u);
    EXPECT_EQ(f.get8(P + act::ACTION), 3u);
    EXPECT_EQ(f.get8(P + act::FRAME), 3u);

    // The move-input check: the press of 0x01 completes slot 8 (step and count back to 0, done flag
    // 1); every other stepped slot counts one frame on its first step.
    f.c.r[4] = P;
    f.run(vs::F_060A803C);
    EXPECT_EQ(f.get_bytes(P + act::COMMANDS + 4 * 8, 3), (std::vector<uint8_t>{0, 0, 1}));
    for (uint32_t slot : {1u, 2u, 3u, 4u, 6u, 9u, 10u, 11u, 12u, 13u, 14u}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(f.get_bytes(P + act::COMMANDS + 4 * slot, 3), (std::vector<uint8_t>{0, 1, 0}));
    }

    // The command step with no check flags: nothing at all, slot 8 stays done.
    f.c.r[4] = P;
    f.run(vs::F_060A87F4);
    f.expect_ram_only({});

    // The motion step. The burst: the one-shot object (two records) from the request, at the fighter
    // with speed (-2.0, -1.0), action 255; then the four companions (three records each) in slot order.
    f.c.r[4] = P;
    f.run(vs::F_060A885E);
    const std::vector<uint32_t> shot = runs_with(f, vs::F_060A97A4);
    const std::vector<uint32_t> comp = runs_with(f, vs::F_060AAD98);
    ASSERT_EQ(shot.size(), 1u);
    ASSERT_EQ(comp.size(), 4u);
    const uint32_t S = shot[0];
    EXPECT_EQ(S, k0::TASKS + 128 * 176);
    EXPECT_EQ(f.get16(S + tsk::RUN), 2u);
    EXPECT_EQ(f.get16(S + tsk::STATE), 0u);
    EXPECT_EQ(f.get32(S + obj::PARENT), P);
    EXPECT_EQ(f.get8(S + act::ACTION), 255u);
    EXPECT_EQ(motion_of(f, S), (motion{0x00640000, 0x00A00000, 0x00140000, 0xFFFE0000, 0xFFFF0000, 0}));
    EXPECT_EQ(f.get16(S + act::COLOUR), 0x1000u);
    EXPECT_EQ(f.get16(S + act::SCALE), 0x180u);
    EXPECT_EQ(f.get8(S + act::FACING), 1u);
    EXPECT_EQ(f.get16(S + act::DEPTH_BIAS), 7u);
    EXPECT_EQ(f.get16(S + 176), 0u);
    EXPECT_EQ(f.get32(REQ + 0), P);
    EXPECT_EQ(f.get8(REQ + 52), 255u);
    // Companion k at angle 128 + 256k: sine and cosine +-11585 put it 11585 x 64 off a point 64.0
    // above the fighter, moving outward at 11585 x 8.
    const uint32_t OFF = 11585u * 64, V = 11585u * 8;
    const motion born[4] = {
        {0x00640000 + OFF, 0x00600000 - OFF, 0x00140000, V, 0u - V, 0},
        {0x00640000 + OFF, 0x00600000 + OFF, 0x00140000, V, V, 0},
        {0x00640000 - OFF, 0x00600000 + OFF, 0x00140000, 0u - V, V, 0},
        {0x00640000 - OFF, 0x00600000 - OFF, 0x00140000, 0u - V, 0u - V, 0},
    };
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const uint32_t C = comp[k];
        EXPECT_EQ(C, k0::TASKS + 128 * (178 + 3 * k));
        EXPECT_EQ(f.get16(C + tsk::RUN), 3u);
        EXPECT_EQ(f.get16(C + tsk::STATE), 0u);
        EXPECT_EQ(f.get32(C + obj::PARENT), P);
        EXPECT_EQ(f.get8(C + act::ACTION), 252 + k);
        EXPECT_EQ(f.get32(C + act::PARAMS), vs::KIND57_COMPANIONS + 0x40 * k);
        EXPECT_EQ(f.get8(C + act::MOTION), 0u);
        EXPECT_EQ(f.get16(C + act::COLOUR), 0x1010u);
        EXPECT_EQ(f.get16(C + act::SCALE), 0x180u);
        EXPECT_EQ(f.get16(C + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get8(C + act::LEVEL), 3u);
        EXPECT_EQ(motion_of(f, C), born[k]);
        for (uint32_t o : {act::AX, act::AHEIGHT, act::AHEIGHT + 4}) EXPECT_EQ(f.get32(C + o), 0x2000u);
    }
    // The paired-spread mode: two pieces on its tick 0, 30.0 to either side (colour 0x1840), then standing
    // with the checks on (+273 = 7) and the re-run; the re-run's sequence group serves slot 8 with 0x01:
    // action 218 in mode 37, facing 0, its speeds; the flag and slot 8's done flag are cleared.
    const std::vector<uint32_t> pieces = runs_with(f, vs::F_06077CB0);
    ASSERT_EQ(pieces.size(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.get32(pieces[i] + act::X), i == 0 ? 0x00820000u : 0x00460000u);
        EXPECT_EQ(f.get32(pieces[i] + act::HEIGHT), 0x00A00000u);
        EXPECT_EQ(f.get16(pieces[i] + act::COLOUR), 0x1840u);
    }
    EXPECT_EQ(f.get8(P + act::ACTION), 218u);
    EXPECT_EQ(f.get8(P + act::MOTION), 37u);
    EXPECT_EQ(f.get8(P + act::FACING), 0u);
    EXPECT_EQ(f.get8(P + act::CHECKS), 7u);
    EXPECT_EQ(f.get8(P + act::RERUN), 0u);
    EXPECT_EQ(f.get8(P + act::COMMANDS + 4 * 8 + 2), 0u);
    EXPECT_EQ(f.get32(P + act::VX), 0x00020000u);
    EXPECT_EQ(f.get32(P + act::VHEIGHT), 0xFFF80000u);
    EXPECT_EQ(f.get32(P + act::AHEIGHT), 0x4000u);
    EXPECT_TRUE(sounds.empty());

    // Two frames of the task table. Frame 0: the one-shot object and the companions set themselves up
    // and run their first active frame; each companion takes its graphics, 9999 points, and hovers:
    // it moves by its speeds, then steers each axis by 0x2000 toward its hover point (the owner's x
    // and z, above the owner's y), and, its counter at 0, asks for a sparkle. Frame 1: no sparkle.
    // The hover's distance: the length of (|dx|, |dy|) from the owner, then of (that, |dz|), on the
    // position before the move. Every frame the one-shot object moves against its x speed (facing 1) and all
    // five are drawn.
    const motion want[2][4] = {
        {{0x0070BA48, 0x005345B8, 0x00140000, 0x00014A08, 0xFFFE75F8, 0xFFFFE000},
         {0x0070BA48, 0x006CBA48, 0x00140000, 0x00014A08, 0x00014A08, 0xFFFFE000},
         {0x005745B8, 0x006CBA48, 0x00140000, 0xFFFEB5F8, 0x00014A08, 0xFFFFE000},
         {0x005745B8, 0x005345B8, 0x00140000, 0xFFFEB5F8, 0xFFFE75F8, 0xFFFFE000}},
        {{0x00720450, 0x0051BBB0, 0x0013E000, 0x00012A08, 0xFFFE55F8, 0},
         {0x00720450, 0x006E0450, 0x0013E000, 0x00012A08, 0x00012A08, 0},
         {0x0055FBB0, 0x006E0450, 0x0013E000, 0xFFFED5F8, 0x00012A08, 0},
         {0x0055FBB0, 0x0051BBB0, 0x0013E000, 0xFFFED5F8, 0xFFFE55F8, 0}},
    };
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        drawn.clear();
        lengths.clear();
        f.run(k0::F_0600D730);
        // The sparkles, after the pieces in slot order: action 22, the slot's colour, at the companion
        // as it was before its first move; their speeds are what the burst left in the request.
        const std::vector<uint32_t> effects = runs_with(f, vs::F_06077CB0);
        ASSERT_EQ(effects.size(), 6u);
        const uint16_t sparkle_colour[4] = {0x18A0, 0x1850, 0x1870, 0x1890};
        for (uint32_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const uint32_t e = effects[2 + k];
            EXPECT_EQ(f.get8(e + act::ACTION), 22u);
            EXPECT_EQ(f.get8(e + act::FACING), 0u);  // the companion's, over the burst's 1
            EXPECT_EQ(f.get16(e + act::COLOUR), sparkle_colour[k]);
            EXPECT_EQ(motion_of(f, e), (motion{born[k].x - 0xA8000, born[k].y + 0xA8000, 0x00140000,
                                               0xFFFE0000, 0xFFFF0000, 0}));
        }
        ASSERT_EQ(lengths.size(), 8u);
        EXPECT_EQ(f.get16(S + tsk::STATE), 1u);
        EXPECT_EQ(f.get32(S + act::X), 0x00660000u + 0x20000u * frame);
        EXPECT_EQ(f.get32(S + act::HEIGHT), 0x009F0000u - 0x10000u * frame);
        EXPECT_EQ(f.get32(S + act::ANIM), ANIMS);  // the owner's graphics
        EXPECT_EQ(f.get32(S + act::PATTERN_TABLE), GFX);
        EXPECT_EQ(f.get32(S + act::BOXES), BOXES);
        std::vector<uint32_t> want_drawn = {S + obj::DRAW};
        for (uint32_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const uint32_t C = comp[k];
            want_drawn.push_back(C + obj::DRAW);
            const motion &was = frame == 0 ? born[k] : want[0][k];
            const length_call &l = lengths[2 * k], &m = lengths[2 * k + 1];
            EXPECT_EQ(l.a, distance(was.x, 0x00640000));
            EXPECT_EQ(l.b, distance(was.y, 0x00A00000));
            EXPECT_EQ(m.a, l.len);
            EXPECT_EQ(m.b, distance(was.z, 0x00140000));
            EXPECT_EQ(f.get16(C + tsk::STATE), 1u);
            EXPECT_EQ(f.get8(C + act::MOTION), 0u);
            EXPECT_EQ(f.get8(C + act::FACING), 0u);
            EXPECT_EQ(f.get16(C + act::TICKS), 1u + frame);
            EXPECT_EQ(f.get32(C + obj::ANIM), ANIMS);
            EXPECT_EQ(f.get16(C + act::POINTS), 9999u);
            EXPECT_EQ(f.get16(C + act::STUN), 9999u);
            EXPECT_EQ(f.get16(C + act::STUN_MAX), 9999u);
            EXPECT_EQ(f.get16(C + act::GAUGE), 9999u);
            EXPECT_EQ(motion_of(f, C), want[frame][k]);
            EXPECT_EQ(f.get16(C + obj::SCREEN_X), 160 + (want[frame][k].x >> 16));
            EXPECT_EQ(f.get16(C + obj::SCREEN_Y), 112 + (want[frame][k].y >> 16));
        }
        EXPECT_EQ(drawn, want_drawn);
        EXPECT_EQ(f.get8(P + act::ACTION), 218u);
        EXPECT_EQ(f.get16(P + act::GAUGE), 100u);
    }
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
