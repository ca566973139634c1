// Fighter B of kind 57 at TVS.BIN's addresses in test-built guest memory, with the kernel's own task
// runner, allocator and arithmetic and every TVS routine of the story running as the module's own row
// (only the random generator, the sound call and the effect sprites' handler, which the module does not
// hold yet, stand in): its set-up; a command frame that starts action 218; the action-3 burst, whose
// sprite and four satellites come from the real spawns; the satellites' frames under the task runner,
// hovering after their owner and then switching to the attacks of their actions, per frame; then the CPU
// controller task playing the fighter, with its choices and draws per frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_runtime.h"

namespace {

constexpr uint32_t P = GT_SCRATCH + 0x1000;  // the fighter
constexpr uint32_t O = GT_SCRATCH + 0x2000;  // its opponent
constexpr uint32_t SATELLITE = 0x060AB170, SPRITE = 0x060A9B7C, CONTROLLER = 0x060A95DE, MOVING = 0x0607CABA,
                   COMPANION = 0x0607F510, MODES = 0x060A9408, COMMON_TABLE = 0x0606A928,
                   EFFECT_TABLE = 0x06078210, PAUSE = 0x0601DD73;

void put_step(guest_fixture &f, uint32_t at, int16_t max, uint16_t kind, uint16_t mask) {
    f.put16(at, (uint16_t)max);
    f.put16(at + 2, kind);
    f.put16(at + 4, mask);
}

// The image as these routines read it: slot 8's table is one press of 0x01, every other slot waits on
// a test that never holds; every fighter B motion mode takes the common step; the common step's branch
// offsets of modes 0 to 25; every effect object behaviour ends with its animation; fighter B's height
// 96.0; the kernel's sine table.
void put_image(guest_fixture &f) {
    for (uint32_t t : {0x060D7D36u, 0x060D7B14u, 0x060D7B2Cu, 0x060D7CB2u, 0x060D7CEEu, 0x060D7C40u,
                       0x060D7E32u, 0x060D7E44u, 0x060D7E86u, 0x060D7E9Eu, 0x060D7C58u})
        put_step(f, t, 100, 99, 0);
    put_step(f, 0x060D7C28, 10, 1, 0x01);
    put_step(f, 0x060D7C28 + 6, 0, 0, 0);
    for (uint32_t i = 0; i < 37; ++i) f.put16(MODES + 2 * i, 304);
    static const uint16_t COMMON_CASES[26] = {0x38, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50, 0x54, 0x58,
                                              0x5C, 0x60, 0x64, 0x6A, 0x70, 0x76, 0x7C, 0x82, 0x88,
                                              0x8E, 0x94, 0x98, 0x9C, 0xA0, 0xA6, 0xAC, 0xB2};
    for (uint32_t i = 0; i < 26; ++i) f.put16(COMMON_TABLE + 2 * i, COMMON_CASES[i]);
    for (uint32_t i = 0; i < 33; ++i) f.put16(EFFECT_TABLE + 2 * i, 112);
    f.put32(0x060D8C78 + 28, 0x00600000);
    for (uint32_t i = 0; i < 1024; ++i)
        f.put16(k0::SINE + 2 * i, (uint16_t)(int16_t)std::lround(16384.0 * std::sin(i * M_PI / 512.0)));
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
        if (f.get32(k0::TASKS + 128 * i + 4) == handler) v.push_back(k0::TASKS + 128 * i);
        i += len;
    }
    return v;
}

TEST(TvsFighterBModuleEndToEnd, Kind57BurstSatellitesAndController) {
    guest_fixture f(&tvs_module);
    sh2_test_install(&m_0krnl_module);
    put_image(f);
    std::vector<uint32_t> sounds, sprites, draw_log, script;
    uint32_t rnd = 1;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(SPRITE, [&](sh2_ctx &c) { sprites.push_back(c.r[4]); });
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        draw_log.push_back(c.pr);
        c.r[0] = rnd;
        if (!script.empty()) {
            c.r[0] = script.front();
            script.erase(script.begin());
        }
    });

    // Set-up of kind 57.
    f.put8(P + 186, 57);
    f.c.r[4] = P;
    f.run(0x060A62B0);
    EXPECT_EQ(f.get32(P + 208), 0x060D8C78u);
    EXPECT_EQ(f.get16(P + 164), 0x100u);

    // A frame with 0x01 pressed: first per-frame routine (no reaction), command routine (slot 8 done),
    // input routine (the 0x04 chooser starts action 218 facing 0 and consumes the flag).
    f.put32(P + 124, 0x00640000);
    f.put32(P + 120, 0x00A00000);
    f.put32(P + 128, 0x00A00000);
    f.put32(P + 132, 0x00140000);
    f.put8(P + 187, 1);
    f.put8(P + 86, 16);
    f.put8(P + 273, 0x04);
    f.put16(P + 420, 0x01);
    f.put16(P + 422, 0x01);
    f.put16(P + 166, 16);
    f.put16(P + 168, 64);
    f.put16(P + 174, 7);
    f.put8(P + 265, 9);
    f.c.r[4] = P;
    f.run(0x060A9580);
    EXPECT_EQ(f.get16(P + 250), 9999u);
    f.c.r[4] = P;
    f.run(0x060A8414);
    EXPECT_EQ(f.get8(P + 322), 1u);
    f.c.r[4] = P;
    f.run(0x060A8BCC);
    EXPECT_EQ(f.get8(P + 86), 218u);
    EXPECT_EQ(f.get8(P + 187), 0u);
    EXPECT_EQ(f.get8(P + 322), 0u);
    EXPECT_EQ(f.get32(P + 136), 0x20000u);
    EXPECT_EQ(f.get32(P + 140), 0xFFF80000u);

    // The burst on tick 0 of frame 3 of action 3, then the common step of mode 0 (free flight) moves the
    // fighter by its speeds. The spawn makes the sprite task from the request; four satellites follow.
    f.put8(P + 86, 3);
    f.put8(P + 87, 3);
    f.put16(P + 84, 0);
    f.put8(P + 263, 0);
    f.c.r[4] = P;
    f.run(0x060A8C36);
    EXPECT_EQ(f.get32(P + 124), 0x00660000u);
    EXPECT_EQ(f.get32(P + 140), 0xFFF84000u);  // the y speed after the action's gravity step
    EXPECT_EQ(f.get32(P + 128), 0x00984000u);
    const std::vector<uint32_t> spr = runs_with(f, SPRITE);
    ASSERT_EQ(spr.size(), 1u);
    EXPECT_EQ(f.get32(spr[0] + 8), P);
    EXPECT_EQ(f.get32(spr[0] + 124), 0x00640000u);
    EXPECT_EQ(f.get32(spr[0] + 128), 0x00A00000u);
    EXPECT_EQ(f.get32(spr[0] + 136), 0xFFFE0000u);
    EXPECT_EQ(f.get32(spr[0] + 140), 0xFFFF0000u);
    EXPECT_EQ(f.get8(spr[0] + 86), 255u);
    EXPECT_EQ(f.get16(spr[0] + 164), 0x100u);
    const std::vector<uint32_t> sats = runs_with(f, SATELLITE);
    ASSERT_EQ(sats.size(), 4u);
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sats[k], k0::TASKS + 128 * (176 + 2 + 3 * k));
        EXPECT_EQ(f.get8(sats[k] + 86), 252u + k);
        EXPECT_EQ(f.get32(sats[k] + 8), P);
        EXPECT_EQ(f.get8(sats[k] + 265), 3u);
    }

    // An opponent on the other side in the kernel's actor table, the owner's gauge 50.
    f.put32(k0::STORY_ACTORS, P);
    f.put32(k0::STORY_ACTORS + 4, O);
    f.put8(O + 262, 1);
    f.put32(O + 120, 0x00A00000);
    f.put32(O + 124, 0x00700000);
    f.put32(O + 128, 0x00A00000);
    f.put32(O + 132, 0x00140000);
    f.put32(O + 208, 0x060D8C38);
    f.put16(P + 246, 50);

    // Hover frames: satellite 1 (angle 128) starts 0xB500 right of and 0x2D400 above the centre 64.0 x
    // 0x4000 over the fighter, moving at (0x16A08, -0x16A08); each frame it moves, then its speeds step
    // by 0x2000 toward the aim (the owner's x; far above it): x slows, y speeds up upwards until it
    // passes -2.0 once by less than a step (frame 4) and then holds. Satellite 3 mirrors it in x
    // about the owner's x, satellite 4 shares its y. One draw of the attack switch per satellite.
    struct rec {
        uint32_t x, y, vx, vy;
    };
    const rec HOVER[5] = {
        {0x00661F08, 0x008BC1F8, 0x00014A08, 0xFFFE75F8}, {0x00676910, 0x008A37F0, 0x00012A08, 0xFFFE55F8},
        {0x00689318, 0x00888DE8, 0x00010A08, 0xFFFE35F8}, {0x00699D20, 0x0086C3E0, 0x0000EA08, 0xFFFE15F8},
        {0x006A8728, 0x0084D9D8, 0x0000CA08, 0xFFFDF5F8},
    };
    const uint32_t ox = 0x00640000u;
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        draw_log.clear();
        f.run(k0::F_0600D730);
        const rec &e = HOVER[frame];
        const uint32_t S1 = sats[0], S3 = sats[2], S4 = sats[3];
        EXPECT_EQ(f.get8(S1 + 263), 0u);
        EXPECT_EQ(f.get32(S1 + 124), e.x);
        EXPECT_EQ(f.get32(S1 + 128), e.y);
        EXPECT_EQ(f.get32(S1 + 136), e.vx);
        EXPECT_EQ(f.get32(S1 + 140), e.vy);
        EXPECT_EQ(f.get32(S3 + 124), 2 * ox - e.x);
        EXPECT_EQ(f.get32(S3 + 136), 0u - e.vx);
        EXPECT_EQ(f.get32(S4 + 128), e.y);
        EXPECT_EQ(f.get8(S1 + 187), 0u);
        EXPECT_EQ(std::count_if(draw_log.begin(), draw_log.end(),
                                [](uint32_t pr) { return pr > 0x060AA0CCu && pr < 0x060AA29Au; }),
                  4);
        EXPECT_EQ(sprites.size(), (size_t)frame + 1);
    }

    // The frame whose draws are 0 (0 mod 768) with the gauge at 50: each satellite takes the attack of
    // its action: modes 1 to 4, at rest, phase 0, step 0x2000 (mode 4: 0x8000).
    rnd = 0;
    f.run(k0::F_0600D730);
    rnd = 1;
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.get8(sats[k] + 263), 1u + k);
        EXPECT_EQ(f.get32(sats[k] + 136), 0u);
        EXPECT_EQ(f.get32(sats[k] + 140), 0u);
        EXPECT_EQ(f.get8(sats[k] + 282), 0u);
        EXPECT_EQ(f.get32(sats[k] + 148), k == 3 ? 0x8000u : 0x2000u);
    }
    EXPECT_EQ(f.get16(P + 246), 50u);

    // The attacks, per frame: satellites 1 and 2 are within reach of the opponent at once and arm in
    // the first frame (nothing spent); from then on each spends one of the owner's gauge per frame (and
    // satellite 3 from the frame after its own arming) until the gauge is 0, where it stays. Satellite
    // 2 makes its companion at t = 32 and carries it; satellite 1 its first moving object at t = 36
    // (angle 576), with sound 54.
    const struct {
        int frame;
        uint32_t t1, gauge;
    } ATTACK[] = {{0, 0, 50}, {1, 1, 48}, {2, 2, 46}, {7, 7, 36}, {8, 8, 33}, {19, 19, 0}, {20, 20, 0}};
    uint32_t companion = 0, moving = 0;
    size_t checked = 0;
    for (int frame = 0; frame < 38; ++frame) {
        SCOPED_TRACE(frame);
        const size_t sounds_before = sounds.size();
        const std::vector<uint32_t> moving_before = runs_with(f, MOVING);
        f.run(k0::F_0600D730);
        EXPECT_LE((int16_t)f.get16(P + 246), 50);
        EXPECT_GE((int16_t)f.get16(P + 246), 0);
        for (const auto &a : ATTACK)
            if (a.frame == frame) {
                EXPECT_EQ(f.get8(sats[0] + 282), 1u);
                EXPECT_EQ(f.get8(sats[1] + 282), 1u);
                EXPECT_EQ(f.get16(sats[0] + 180), a.t1);
                EXPECT_EQ(f.get16(sats[1] + 180), a.t1);
                EXPECT_EQ(f.get16(P + 246), a.gauge);
                ++checked;
            }
        const uint32_t t = f.get16(sats[0] + 180) - 1;  // the t this frame ran with
        if (frame > 0 && t == 32) {
            const std::vector<uint32_t> comp = runs_with(f, COMPANION);
            ASSERT_EQ(comp.size(), 1u);
            companion = comp[0];
            EXPECT_EQ(f.get32(sats[1] + 12), companion);
            EXPECT_EQ(f.get32(companion + 8), sats[1]);
            EXPECT_EQ(f.get16(companion + 160), 0x1850u);
            EXPECT_EQ(f.get16(companion + 174), 3u);
        }
        if (companion != 0 && f.get32(sats[1] + 12) == companion) {
            EXPECT_EQ(f.get32(companion + 124), f.get32(sats[1] + 124));
            EXPECT_EQ(f.get32(companion + 128), f.get32(sats[1] + 128));
        }
        if (frame > 0 && t == 36) {
            std::vector<uint32_t> made;
            for (uint32_t m : runs_with(f, MOVING))
                if (std::find(moving_before.begin(), moving_before.end(), m) == moving_before.end())
                    made.push_back(m);
            ASSERT_EQ(made.size(), 1u);
            const uint32_t M = moving = made[0];
            EXPECT_EQ(f.get8(M + 186), 1u);
            EXPECT_EQ(f.get8(M + 263), 10u);
            EXPECT_EQ(f.get16(M + 160), 0x1840u);
            EXPECT_EQ(f.get16(M + 164), 0x180u);
            EXPECT_EQ(f.get32(M + 136), 0xFFFDB430u);  // sin 576 = -6270, x 24
            EXPECT_EQ(f.get32(M + 140), 0x00058B18u);  // -cos 576 = 15137, x 24
            EXPECT_NE(std::find(sounds.begin() + (long)sounds_before, sounds.end(), 54u), sounds.end());
        }
    }
    EXPECT_EQ(checked, std::size(ATTACK));
    EXPECT_NE(companion, 0u);
    EXPECT_NE(moving, 0u);
    EXPECT_EQ(f.get16(P + 246), 0u);

    // The CPU controller task for the fighter, created in state 0 for a fighter already set up.
    f.put16(P + 0, 3);
    f.put16(P + 2, 1);
    f.put8(P + 86, 16);
    f.c.r[4] = 0;
    f.c.r[5] = 32;
    f.c.r[6] = 1;
    f.c.r[7] = CONTROLLER;
    f.run(k0::F_06009478);
    const uint32_t T = f.c.r[0];
    ASSERT_NE(T, 0u);
    f.put32(T + 8, P);
    f.put16(P + 246, 100);
    const uint32_t ground = f.get32(P + 120);
    const uint32_t PICK = 0x06070242, TIMER = 0x060A9682, STEER1 = 0x0606DC0E, STEER2 = 0x0606DC18,
                   CHANCE = 0x06070432, NEAR = 0x060A978A, PARITY = 0x060A98DA, GUARD = 0x0606E0FE;
    // Per frame: the draws' values, whether the fighter stands on the ground, the draws made (by their
    // return points), the pads and slot 14's flag written, then the action that the fighter's input
    // routine starts from them (check flags 0x07).
    const struct {
        const char *name;
        std::vector<uint32_t> values;
        bool on_ground, pause;
        std::vector<uint32_t> draws;
        uint32_t held, pressed, changed, slot14, action, mode, timer;
    } CPU[] = {
        {"standing start", {}, false, false, {}, 0, 0, 0, 0, 16, 2, 0},
        {"re-target (timer 0xFFFF AND 0x4FF); in the air above the opponent: crouch press",
         {1, 0xFFFF},
         false,
         false,
         {PICK, TIMER, STEER1, STEER2, CHANCE, CHANCE, GUARD},
         0x20,
         1,
         0,
         0,
         170,
         33,
         1279},
        {"on the ground, near draw hits: slot 14 with 0x1000",
         {1, 1, 1, 0x10},
         true,
         false,
         {STEER1, STEER2, CHANCE, NEAR, CHANCE, GUARD},
         0,
         0,
         0x1000,
         1,
         223,
         41,
         1278},
        {"near draw misses, odd parity: toward it with 0x04",
         {1, 1, 1, 3, 1},
         true,
         false,
         {STEER1, STEER2, CHANCE, NEAR, PARITY, CHANCE, GUARD},
         0x80,
         4,
         0,
         0,
         161,
         29,
         1277},
        {"even parity: crouch press",
         {1, 1, 1, 1, 2},
         true,
         false,
         {STEER1, STEER2, CHANCE, NEAR, PARITY, CHANCE, GUARD},
         0x20,
         1,
         0,
         0,
         170,
         33,
         1276},
        {"paused: pads kept, no draw", {}, true, true, {}, 0x20, 1, 0, 0, 170, 33, 1276},
    };
    for (const auto &e : CPU) {
        SCOPED_TRACE(e.name);
        if (e.on_ground) f.put32(P + 128, ground);
        f.put8(P + 346, 0);
        f.put16(P + 422, 0);
        f.put8(PAUSE, e.pause ? 1 : 0);
        script = e.values;
        draw_log.clear();
        f.c.r[4] = T;
        f.run(CONTROLLER);
        EXPECT_EQ(f.get16(T + 2), 16u);
        EXPECT_EQ(f.get16(T + 24), e.timer);
        EXPECT_EQ(draw_log, e.draws);
        EXPECT_EQ(f.get16(P + 418), e.held);
        EXPECT_EQ(f.get16(P + 420), e.pressed);
        EXPECT_EQ(f.get16(P + 422), e.changed);
        EXPECT_EQ(f.get8(P + 346), e.slot14);
        EXPECT_EQ(f.get32(T + 16), &e == &CPU[0] ? 0u : O);
        f.put8(P + 273, 0x07);
        f.c.r[4] = P;
        f.run(0x060A8BCC);
        EXPECT_EQ(f.get8(P + 86), e.action);
        EXPECT_EQ(f.get8(P + 263), e.mode);
        f.put8(P + 86, 16);
    }
    EXPECT_EQ(f.get32(T + 12), O);
    EXPECT_EQ(f.get16(P + 246), 36u);  // action 223 spent 64
}

}  // namespace
