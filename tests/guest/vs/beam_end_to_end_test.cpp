// End to end: a fighter of kind 06082098 starts its charged beam through the paid starter, charges on
// animation frame 0 until a newly pressed button releases it, fires the beam object on frame 2 and
// drains it, then stands when the animation ends. The beam runs under its own per-frame routine, makes
// its glow, and both are freed. The kernel's services, the spawners, the boxes and the line drawer are
// stubbed; the animation step is the stand-in below.
//
// Then a beam launcher under the kernel's own task table and task runner fires its beam straight down;
// the beam walks to its ground, enters its boxes above it and throws an impact there on even ticks, its
// glow follows it, and the task runner takes the launcher and the beam through states 0 to 3 to their
// release.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t O = GT_SCRATCH + 0x2000;

int count(const std::vector<call_rec> &calls, uint32_t a) {
    int n = 0;
    for (const call_rec &r : calls) n += r.addr == a;
    return n;
}

TEST(VsBeamEndToEnd, ChargeReleaseBeamDrainAndStand) {
    guest_fixture f(&vs_module);
    std::vector<uint32_t> tasks;  // beam, glow: the records the allocator gave, in slot order
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        const uint32_t o = GT_SCRATCH + 0x400 * (uint32_t)tasks.size();
        f.put16(o, c.r[6]);
        f.put16(o + 2, 0);
        f.put32(o + 4, c.r[7]);
        tasks.push_back(o);
        c.r[0] = o;
    });
    for (uint32_t a :
         {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0606E3B4,
          vs::F_0606F5F0, vs::F_0606F430, vs::F_0606E520, vs::F_06070ABA, vs::F_0607052C, vs::F_0606D5E4,
          vs::F_060791C2, vs::F_0607989C, k0::F_06005C82, k0::F_060082B4, k0::F_0600FC9C})
        f.stub(a);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(k0::F_06009764, 0);
    f.stub_ret(k0::F_06009772, 0x10000);
    f.stub_ret(k0::F_060115A6, 0x100000);
    f.stub(k0::F_060093FA, [&f](sh2_ctx &c) { f.put16(c.r[4], 0); });

    f.put16(O + 2, 1);
    f.put32(O + 124, 0x01000000);
    f.put32(O + 128, 0x00400000);
    f.put32(O + 132, 0x00030000);
    f.put16(O + 164, 0x100);
    f.put16(O + 166, 0x100);
    f.put16(O + 168, 0x100);
    f.put16(O + 174, 40);
    f.put16(O + 246, 300);
    f.put32(vs::CAMERA + 408, 0x00800000);
    f.put32(vs::CAMERA + 412, 0x01800000);
    f.c.r[4] = O;
    f.run(vs::F_060824F2);
    ASSERT_EQ(f.get8(O + 86), 232u);
    ASSERT_EQ(f.get8(O + 263), 32u);
    ASSERT_EQ(gt_hex(f.get32(O + 156)), gt_hex(0x800000u));

    // A converging particle leaves on the even ticks of frame 0; its three offsets from the draws.
    // The beam's own spark tests draw too: after the particles' six, every draw is 1.
    const uint32_t script[] = {0x610000, 0x600000, 0xBF0000, 0x5F0000, 0x620000, 0x600000};
    size_t drawn = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        c.r[0] = drawn < std::size(script) ? script[drawn] : 1;
        ++drawn;
    });
    std::vector<uint32_t> particles;  // request +4, +8, +12 at each particle
    f.stub(vs::F_060790F4, [&](sh2_ctx &c) {
        for (uint32_t k : {4u, 8u, 12u}) particles.push_back(f.get32(c.r[4] + k));
    });
    bool stood = false;
    f.stub(vs::F_0606BAF8, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O);
        stood = true;
    });
    f.put16(O + 84, 0xFFFF);
    struct row {
        int frame;
        uint8_t anim_frame;
        int16_t countdown;
        uint32_t charge;
        int glows, lines, draws;  // this frame; draws by the beam and its glow
        uint32_t cam_x;           // the camera's first focus point this frame, 0 when none
    };
    // Charge K = 0x2000 a frame until the press on tick 2; frame 1 glows only; frame 2 glows and draws
    // three lines a frame, fires at tick 16 with the countdown 0x806000 / 4 >> 16 = 32 (31 after that
    // frame's drain step), the tip 16.0 further each frame (the focus point clamped 16.0 inside the
    // right limit), drains an eighth of the charge a frame below 8 and leaves frame 2 below 0 (that frame
    // still glows, draws and sets the point). The beam's life is set to 8 with the countdown's; it ends.
    const row want[] = {
        {1, 0, 0, 0x802000, 1, 0, 0, 0},
        {2, 0, 0, 0x804000, 1, 0, 0, 0},
        {3, 1, 0, 0x806000, 1, 0, 0, 0},
        {4, 1, 0, 0x806000, 1, 0, 0, 0},
        {6, 2, 0, 0x806000, 1, 3, 0, 0},
        {21, 2, 0, 0x806000, 1, 3, 0, 0},
        {22, 2, 31, 0x806000, 1, 3, 3, 0x01100000},
        {23, 2, 30, 0x806000, 1, 3, 3, 0x01200000},
        {28, 2, 25, 0x806000, 1, 3, 3, 0x01700000},
        {46, 2, 7, 0x806000, 1, 3, 3, 0x01700000},
        {47, 2, 6, 0x705400, 1, 3, 3, 0x01700000},
        {53, 2, 0, 0x100C00, 1, 3, 3, 0x01700000},
        {54, 3, -1, 0, 1, 3, 1, 0x01700000},
        {55, 3, -1, 0, 0, 0, 0, 0},
    };
    size_t next = 0;
    int frees = 0;
    for (int frame = 1; frame <= 60 && !stood; ++frame) {
        // the animation stand-in: the timer ticks; frame 1 lasts 2 ticks, frame 3 ends after 4
        f.put16(O + 84, (uint16_t)(f.get16(O + 84) + 1));
        if (f.get8(O + 87) == 1 && f.get16(O + 84) == 2) {
            f.put8(O + 87, 2);
            f.put16(O + 84, 0);
        }
        if (f.get8(O + 87) == 3 && f.get16(O + 84) == 4) f.put8(O + 88, 1);
        f.put16(O + 420, frame == 3 ? 0x0001 : 0);
        f.put8(vs::CAMERA, 0);  // the camera step empties its lists every frame
        f.put32(vs::CAMERA + 4, 0);
        f.c.r[4] = O;
        f.run(vs::F_06082DB2);
        const int glows = count(f.calls, vs::F_060791C2), lines = count(f.calls, vs::F_06070ABA);
        int draws = 0;
        for (size_t i = 0; i < tasks.size(); ++i) {  // the task walk: the beam, then its glow
            if (f.get16(tasks[i]) == 0) continue;
            f.c.r[4] = tasks[i];
            f.run(f.get32(tasks[i] + 4));
            draws += count(f.calls, k0::F_0600FC9C);
            frees += count(f.calls, k0::F_060093FA);
        }
        if (frame == 22) {
            SCOPED_TRACE("the beam as made and placed");
            ASSERT_EQ(tasks.size(), 2u);
            const uint32_t b = tasks[0];
            EXPECT_EQ(f.get32(O + 12), b);
            EXPECT_EQ(f.get32(b + 4), vs::F_0607F138);
            EXPECT_EQ(f.get32(b + 8), O);
            EXPECT_EQ(f.get16(b + 160), 0x1850u);
            EXPECT_EQ(f.get16(b + 174), 44u);
            EXPECT_EQ(f.get16(b + 164), 0x80u);
            EXPECT_EQ(f.get16(b + 176), 0x100u);
            EXPECT_EQ(gt_hex(f.get32(b + 124)), gt_hex(0x01280000u)) << "40.0 ahead";
            EXPECT_EQ(gt_hex(f.get32(b + 128)), gt_hex(0x00400000u - 0x00440000u)) << "68.0 up";
            EXPECT_EQ(f.get32(tasks[1] + 4), vs::F_0607EF80);
            EXPECT_EQ(f.get32(tasks[1] + 8), b);
        }
        if (next < std::size(want) && want[next].frame == frame) {
            const row &w = want[next++];
            SCOPED_TRACE(frame);
            EXPECT_EQ(f.get8(O + 87), w.anim_frame);
            EXPECT_EQ((int16_t)f.get16(O + 180), w.countdown);
            EXPECT_EQ(gt_hex(f.get32(O + 156)), gt_hex(w.charge));
            EXPECT_EQ(glows, w.glows);
            EXPECT_EQ(lines, w.lines);
            EXPECT_EQ(draws, w.draws);
            EXPECT_EQ(gt_hex(f.get8(vs::CAMERA) ? f.get32(vs::CAMERA + 4) : 0u), gt_hex(w.cam_x));
        }
    }
    EXPECT_EQ(next, std::size(want));
    EXPECT_TRUE(stood) << "standing once the animation ends with the gauge not negative";
    EXPECT_EQ(f.get16(tasks[0]), 0u) << "the beam freed";
    EXPECT_EQ(frees, 1);
    // the point 56.0 above the fighter: (0x01000000, 0x00400000 - 0x380000, 0x00030000) + offsets
    EXPECT_EQ(particles, (std::vector<uint32_t>{0x01010000, 0x00080000, 0x00620000, 0x00FF0000, 0x000A0000,
                                                0x00030000}));
    EXPECT_TRUE(f.misses.empty());
}

// The state after a frame of the launcher's run.
struct launch_state {
    int frame;
    uint32_t launcher, countdown;        // the launcher's state and +180; its run freed: state 9
    uint32_t beam, life, width;          // the beam's state (a freed run keeps its word), +180, +170
    uint32_t glow;                       // the glow's state while its run is allocated
    int boxes, impacts, sprites, draws;  // box list 1's entries, impact sounds, sprites, random draws
    bool operator==(const launch_state &) const = default;
};

std::ostream &operator<<(std::ostream &os, const launch_state &s) {
    return os << "{" << s.frame << ", " << s.launcher << ", " << s.countdown << ", " << s.beam << ", "
              << (int16_t)s.life << ", " << s.width << ", " << s.glow << ", " << s.boxes << ", " << s.impacts
              << ", " << s.sprites << ", " << s.draws << "}";
}

TEST(VsBeamEndToEnd, LauncherBeamDownToItsGround) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    for (uint32_t a = 0; a < 1024; ++a)
        f.put16(k0::SINE + 2 * a, (uint16_t)(int16_t)std::lround(
                                      16384.0 * std::sin(2.0 * 3.14159265358979323846 * a / 1024.0)));
    const uint32_t L = k0::TASKS + 176 * k0::TASK_SIZE, BEAM = L + 3 * k0::TASK_SIZE,
                   GLOW = BEAM + 3 * k0::TASK_SIZE;
    f.put16(L + tsk::RUN, 3);
    f.put32(L + tsk::HANDLER, vs::F_0607CFBE);
    f.put32(L + act::X, 0x00640000);       // 100.0
    f.put32(L + act::HEIGHT, 0xFF9C0000);  // 100.0 above the beam's ground at 0
    f.put16(L + act::COLOUR, 80);          // attack code 80
    f.put16(L + act::SCALE, 0x100);
    f.put16(L + act::DEPTH_BIAS, 10);
    f.put16(L + act::MODE_TIMER, 3);  // fires on its third run
    f.put8(L + act::SAVED_SIDE, 1);
    f.put32(vs::CAMERA + cam::EDGE_L, 0);
    f.put32(vs::CAMERA + cam::EDGE_R, 0x01800000);
    int draws = 0, impacts = 0, sprites = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ++draws;
        c.r[0] = 0x0402;  // no spark: its low four bits are not 0
    });
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { impacts += c.r[4] == 23; });
    f.stub(vs::F_0606E3B4, [&f](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.stub(k0::F_0600FC9C, [&](sh2_ctx &) { ++sprites; });
    f.stub(vs::F_06077CB0);  // the impacts' effect objects: counted as runs, not run

    // The launcher counts 3, 2, 1 and fires on the third frame; its beam runs the same frame: the life
    // 64, the width envelope 32 rising by 32 a frame to 256. Its walk down (r = 80 + 128 k, a step of
    // r x +168 / 2048 pixels) enters a box in each list per step above the ground and stops at the step
    // that passes it: at width 32 (+168 = 32, 1/32 a unit of r) 25 boxes, at 64 with an odd life's pulse
    // (+168 = 96) 8, at the full 256 (+168 = 256 or 288) 3 or 2. On even ticks the ground step throws
    // the impact (sound 23, two draws). The glow draws twice a frame. The life passes 0 on its 65th
    // running frame (state 2, still drawn, the glow seeing it then and drawing no more); the launcher,
    // earlier in the walk, sees state 2 the next frame, goes 2, 3 and is freed two frames later, the
    // beam one frame before it. The glow's first rule keeps it in state 3 while the freed beam's record
    // reads state 3: it is not freed before a new run takes those records.
    const launch_state want[] = {
        {1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0},       {2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 1, 0, 1, 63, 64, 1, 25, 1, 3, 28},   {4, 1, 0, 1, 62, 96, 1, 8, 0, 3, 9},
        {5, 1, 0, 1, 61, 128, 1, 8, 1, 3, 11},   {6, 1, 0, 1, 60, 160, 1, 5, 0, 3, 6},
        {9, 1, 0, 1, 57, 256, 1, 3, 1, 3, 6},    {10, 1, 0, 1, 56, 256, 1, 3, 0, 3, 4},
        {59, 1, 0, 1, 7, 256, 1, 3, 1, 3, 6},    {60, 1, 0, 1, 6, 224, 1, 3, 0, 3, 4},
        {66, 1, 0, 1, 0, 32, 1, 8, 0, 3, 9},     {67, 1, 0, 2, 0xFFFF, 0, 3, 25, 1, 1, 28},
        {68, 2, 0, 3, 0xFFFF, 0, 3, 0, 0, 0, 0}, {69, 3, 0, 3, 0xFFFF, 0, 3, 0, 0, 0, 0},
        {70, 9, 0, 3, 0xFFFF, 0, 3, 0, 0, 0, 0}, {75, 9, 0, 3, 0xFFFF, 0, 3, 0, 0, 0, 0},
    };
    std::vector<launch_state> got;
    for (int frame = 1; frame <= 75; ++frame) {
        SCOPED_TRACE(frame);
        draws = impacts = sprites = 0;
        f.put8(vs::BOX_COUNTS, 0);  // the collision pass empties the lists every frame
        f.put8(vs::BOX_COUNTS + 1, 0);
        f.run(k0::F_0600D730);
        launch_state st{};
        st.frame = frame;
        st.launcher = f.get16(L) ? f.get16(L + tsk::STATE) : 9u;
        st.countdown = f.get16(L + act::MODE_TIMER);
        const bool fired = f.get32(BEAM + tsk::HANDLER) == vs::F_0607F138;
        st.beam = fired ? f.get16(BEAM + tsk::STATE) : 0u;
        st.life = fired ? f.get16(BEAM + act::MODE_TIMER) : 0u;
        st.width = fired ? f.get16(BEAM + act::STRETCH_X) : 0u;
        st.glow = f.get16(GLOW) ? f.get16(GLOW + tsk::STATE) : 0u;
        st.boxes = (int)f.get8(vs::BOX_COUNTS);
        EXPECT_EQ(f.get8(vs::BOX_COUNTS + 1), f.get8(vs::BOX_COUNTS));
        st.impacts = impacts;
        st.sprites = sprites;
        st.draws = draws;
        got.push_back(st);
        if (frame == 3) {
            SCOPED_TRACE("the first impact, at the ground step below the launcher");
            const uint32_t e = GLOW + 3 * k0::TASK_SIZE;
            EXPECT_EQ(f.get32(e + tsk::HANDLER), vs::F_06077CB0);
            EXPECT_EQ(f.get16(e + act::COLOUR), 0x1850u) << "code 80";
            EXPECT_EQ(gt_hex(f.get32(e + act::X)), gt_hex(0x00640000u));
            EXPECT_EQ(f.get32(e + act::HEIGHT), 0u) << "clamped to the ground";
            EXPECT_EQ(f.get16(e + act::SCALE), 0x200u);
            EXPECT_EQ(f.get8(e + act::ACTION), 66u);
            EXPECT_EQ(f.get16(e + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(gt_hex(f.get32(e + act::VX)), gt_hex((2u - 0x100u) * 0x200u))
                << "0x402 % 0x200 - 0x100";
            EXPECT_EQ(gt_hex(f.get32(BEAM + act::HEIGHT)), gt_hex(0xFF9C0000u)) << "back at its base";
        }
    }
    size_t k = 0;
    for (const launch_state &w : want) {
        while (k < got.size() && got[k].frame != w.frame) ++k;
        ASSERT_LT(k, got.size());
        EXPECT_EQ(got[k], w);
    }
    // The runs left: the glow and one effect object per impact (the odd frames 3 to 67).
    int runs = 0;
    for (uint32_t i = 176; i < 640;) {
        const uint32_t n = f.get16(k0::TASKS + k0::TASK_SIZE * i);
        runs += n != 0;
        i += n ? n : 1;
    }
    EXPECT_EQ(runs, 1 + 33);
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
