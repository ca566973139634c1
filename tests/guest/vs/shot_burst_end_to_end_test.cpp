// End to end: a falling shot (a 320-byte object in motion mode 4) run by its per-frame routine leaves a
// trail piece, sinks below its ground, bursts into three effect pieces with random spreads and is freed;
// the pieces live under the effect object's routine until their animation ends and are freed in turn.
// The kernel's task walk is the loop below: every live record in slot order, new ones the same frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t SHOT = GT_SCRATCH + 0x2000;

TEST(VsShotEndToEnd, TrailBurstIntoThreeAndFreed) {
    guest_fixture f(&vs_module);
    std::vector<uint32_t> tasks{SHOT};
    int frame = 0, frees = 0;
    f.stub_ret(k0::F_060094F4, 2);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 176u);
        EXPECT_EQ(c.r[5], 528u);
        const uint32_t o = GT_SCRATCH + 0x200 * (uint32_t)(tasks.size() - 1);
        f.put16(o, c.r[6]);
        f.put16(o + 2, 0);
        f.put32(o + 4, c.r[7]);
        f.put16(o + 170, 0x100);
        f.put16(o + 172, 0x100);
        tasks.push_back(o);
        c.r[0] = o;
    });
    for (uint32_t a :
         {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0606E7D6,
          vs::F_0606E87A, k0::F_06005C04, k0::F_06005C82, k0::F_0600F0A8, k0::F_0600FC9C, k0::F_060082B4})
        f.stub(a);
    f.stub(vs::F_0606E3B4, [&f](sh2_ctx &c) {  // the placement: every sprite at (100, 100) on the screen
        f.put16(c.r[4] + 12, 100);
        f.put16(c.r[4] + 14, 100);
    });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(vs::F_0606E766, [&](sh2_ctx &c) {
        if (frame == 5 && c.r[4] < SHOT) f.put8(c.r[4] + 12, 1);  // every piece's animation ends on frame 5
    });
    f.stub(k0::F_060093FA, [&f](sh2_ctx &c) { f.put16(c.r[4], 0); });
    f.random_script({0, 383, 192, 500, 7, 1000});
    f.put16(vs::EFFECT_STEPS + 0, 128);  // the trail piece's behaviour 0 and the pieces' 1: accelerated
    f.put16(vs::EFFECT_STEPS + 2, 128);  // flight to the animation's end

    f.put16(SHOT, 3);
    f.put16(SHOT + 2, 1);
    f.put32(SHOT + 4, vs::F_0607C6E2);
    f.put8(SHOT + 263, 4);
    f.put8(SHOT + 186, 1);  // sprite source 1 in action 7: the trail
    f.put8(SHOT + 86, 7);
    f.put16(SHOT + 160, 0x1234);
    f.put16(SHOT + 164, 0x100);
    f.put16(SHOT + 170, 0x100);
    f.put16(SHOT + 172, 0x100);
    f.put16(SHOT + 174, 20);
    f.put16(SHOT + 182, 30);
    f.put32(SHOT + 120, 0x100000);  // ground
    f.put32(SHOT + 124, 0x500000);
    f.put32(SHOT + 136, 0x10000);
    f.put32(SHOT + 140, 0x60000);                 // falling 6.0 a frame: below the ground on the third frame
    f.put32(vs::SPAWN_REQUEST + 16, 0x55550000);  // the request's speeds: the burst writes its own

    struct step {
        uint16_t timer;              // the shot's +84 this frame
        size_t tasks;                // records made so far (the shot included)
        int packets, draws, sounds;  // sprites drawn, random draws, burst sounds
        uint16_t shot_state;         // after the frame; 0 once freed
    };
    const step steps[] = {{0, 2, 2, 0, 0, 1}, {1, 2, 2, 0, 0, 1}, {0, 5, 4, 6, 1, 2},
                          {0, 5, 4, 0, 0, 3}, {0, 5, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0}};
    for (const step &s : steps) {
        ++frame;
        SCOPED_TRACE(frame);
        const int draws = f.draws();
        f.put16(SHOT + 84, s.timer);
        int sounds = 0, packets = 0;
        for (size_t i = 0; i < tasks.size(); ++i) {  // each run starts a new call log
            if (f.get16(tasks[i]) == 0) continue;
            f.c.r[4] = tasks[i];
            f.run(f.get32(tasks[i] + 4));
            for (const call_rec &r : f.calls) {
                packets += r.addr == k0::F_0600FC9C;
                frees += r.addr == k0::F_060093FA;
                if (r.addr == k0::F_060082B4) {
                    ++sounds;
                    EXPECT_EQ(r.r[4], 23u);
                }
            }
        }
        EXPECT_EQ(packets, s.packets);
        EXPECT_EQ(tasks.size(), s.tasks);
        EXPECT_EQ(f.draws() - draws, s.draws);
        EXPECT_EQ(sounds, s.sounds);
        EXPECT_EQ(f.get16(SHOT) ? f.get16(SHOT + 2) : 0u, s.shot_state);
        if (frame == 1) {
            SCOPED_TRACE("the trail piece");
            const uint32_t t = tasks[1];
            EXPECT_EQ(f.get32(t + 4), vs::F_06077CB0);
            EXPECT_EQ(f.get8(t + 186), 1u);
            EXPECT_EQ(f.get8(t + 86), 8u);
            EXPECT_EQ(f.get16(t + 160), 0x1A34u);
            EXPECT_EQ(f.get16(t + 164), 0x180u);
            EXPECT_EQ(f.get16(t + 174), 19u);
        }
        if (frame == 3) {
            // the spread 0xC000 >> 8 = 192 on both axes: speed = 1.5 x scale x (draw % 384 - 192)
            const int32_t speeds[3][2] = {{-192 * 384, 191 * 384}, {0, -76 * 384}, {-185 * 384, 40 * 384}};
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(k);
                const uint32_t p = tasks[2 + k];
                EXPECT_EQ(f.get32(p + 4), vs::F_06077CB0);
                EXPECT_EQ(f.get8(p + 86), 66u);
                EXPECT_EQ(f.get8(p + 186), 0u);
                EXPECT_EQ(f.get16(p + 160), 0x1A34u);
                EXPECT_EQ(f.get16(p + 164), 0x180u);
                EXPECT_EQ(f.get16(p + 174), 20u);
                EXPECT_EQ(gt_hex(f.get32(p + 136)), gt_hex((uint32_t)speeds[k][0]));
                EXPECT_EQ(gt_hex(f.get32(p + 140)), gt_hex((uint32_t)speeds[k][1]));
                EXPECT_EQ(f.get16(p + 2), 1u) << "set up and running the frame it was made";
            }
            EXPECT_EQ(gt_hex(f.get32(vs::SPAWN_REQUEST + 8)), gt_hex(0x120000u));
            EXPECT_EQ(gt_hex(f.get32(vs::SPAWN_REQUEST + 4)), gt_hex(0x530000u));
        }
    }
    for (size_t i = 1; i < tasks.size(); ++i) EXPECT_EQ(f.get16(tasks[i] + 2), 3u) << i;
    ++frame;
    for (size_t i = 1; i < tasks.size(); ++i) {
        f.c.r[4] = tasks[i];
        f.run(f.get32(tasks[i] + 4));
        for (const call_rec &r : f.calls) frees += r.addr == k0::F_060093FA;
        EXPECT_EQ(f.get16(tasks[i]), 0u) << "piece " << i << " freed two frames after its end";
    }
    EXPECT_EQ(frees, 5);
}

}  // namespace
