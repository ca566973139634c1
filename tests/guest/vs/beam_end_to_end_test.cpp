// End to end: a fighter of kind 06082098 starts its charged beam through the paid starter, charges on
// animation frame 0 until a newly pressed button releases it, fires the beam object on frame 2 and
// drains it, then stands when the animation ends. The beam runs under its own per-frame routine, makes
// its glow, and both are freed. The kernel's services, the spawners, the boxes and the line drawer are
// stubbed; the animation step is the stand-in below.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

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
    for (uint32_t a : {eng::F_0606DDF4, eng::F_0606DDFC, eng::F_0606DE32, eng::F_0606DE54, eng::F_0606DEB0,
                       eng::F_0606E3B4, eng::F_0606F5F0, eng::F_0606F430, eng::F_0606E520, eng::F_06070ABA,
                       eng::F_0607052C, eng::F_0606D5E4, eng::F_060791C2, eng::F_0607989C, k0::F_06005C82,
                       k0::F_060082B4, k0::F_0600FC9C})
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
    f.put32(eng::CAMERA + 408, 0x00800000);
    f.put32(eng::CAMERA + 412, 0x01800000);
    f.c.r[4] = O;
    f.run(eng::F_060824F2);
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
    f.stub(eng::F_060790F4, [&](sh2_ctx &c) {
        for (uint32_t k : {4u, 8u, 12u}) particles.push_back(f.get32(c.r[4] + k));
    });
    bool stood = false;
    f.stub(eng::F_0606BAF8, [&](sh2_ctx &c) {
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
        f.put8(eng::CAMERA, 0);  // the camera step empties its lists every frame
        f.put32(eng::CAMERA + 4, 0);
        f.c.r[4] = O;
        f.run(eng::F_06082DB2);
        const int glows = count(f.calls, eng::F_060791C2), lines = count(f.calls, eng::F_06070ABA);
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
            EXPECT_EQ(f.get32(b + 4), eng::F_0607F138);
            EXPECT_EQ(f.get32(b + 8), O);
            EXPECT_EQ(f.get16(b + 160), 0x1850u);
            EXPECT_EQ(f.get16(b + 174), 44u);
            EXPECT_EQ(f.get16(b + 164), 0x80u);
            EXPECT_EQ(f.get16(b + 176), 0x100u);
            EXPECT_EQ(gt_hex(f.get32(b + 124)), gt_hex(0x01280000u)) << "40.0 ahead";
            EXPECT_EQ(gt_hex(f.get32(b + 128)), gt_hex(0x00400000u - 0x00440000u)) << "68.0 up";
            EXPECT_EQ(f.get32(tasks[1] + 4), eng::F_0607EF80);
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
            EXPECT_EQ(gt_hex(f.get8(eng::CAMERA) ? f.get32(eng::CAMERA + 4) : 0u), gt_hex(w.cam_x));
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

}  // namespace
