// Fighter B of kind 57 at TVS.BIN's addresses in test-built guest memory, with the kernel's own task
// runner, allocator and arithmetic: its set-up; a frame in which a press of 0x01 completes sequence slot
// 8 and the 0x04 chooser starts action 218; the frame of the action-3 burst, which makes the four
// satellites in the task table; a frame of the task runner, in which the satellites' handler runs for
// each of them; then a CPU controller task that presses 0x04 for the fighter, and the 0x02 chooser that
// starts action 160 from it. The satellites' handler, the controller, the effect spawn, the common
// motion step and the reaction dispatch are other areas' routines and stand in here.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_runtime.h"

namespace {

constexpr uint32_t P = GT_SCRATCH + 0x1000;  // the fighter
constexpr uint32_t SATELLITE = 0x060AB170, CONTROLLER = 0x060A95DE, SPAWN = 0x060A9D66, COMMON = 0x0606A90C,
                   DISPATCH = 0x0606AA10, MODES = 0x060A9408;

void put_step(guest_fixture &f, uint32_t at, int16_t max, uint16_t kind, uint16_t mask) {
    f.put16(at, (uint16_t)max);
    f.put16(at + 2, kind);
    f.put16(at + 4, mask);
}

// The image as the fighter reads it: slot 8's table is one press of 0x01, every other slot waits on a
// test that never holds; every motion mode takes the common step; the kernel's sine table.
void put_image(guest_fixture &f) {
    for (uint32_t t : {0x060D7D36u, 0x060D7B14u, 0x060D7B2Cu, 0x060D7CB2u, 0x060D7CEEu, 0x060D7C40u,
                       0x060D7E32u, 0x060D7E44u, 0x060D7E86u, 0x060D7E9Eu, 0x060D7C58u})
        put_step(f, t, 100, 99, 0);
    put_step(f, 0x060D7C28, 10, 1, 0x01);
    put_step(f, 0x060D7C28 + 6, 0, 0, 0);
    for (uint32_t i = 0; i < 37; ++i) f.put16(MODES + 2 * i, 304);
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

TEST(TvsFighterBEndToEnd, Kind57FromSetUpToItsController) {
    guest_fixture f(&tvs_module);
    sh2_test_install(&m_0krnl_module);
    put_image(f);
    std::vector<uint32_t> sounds, satellite_runs, spawns;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 1; });
    f.stub(SPAWN, [&](sh2_ctx &c) { spawns.push_back(c.r[4]); });
    f.stub(COMMON);
    f.stub(DISPATCH);
    f.stub(SATELLITE, [&](sh2_ctx &c) { satellite_runs.push_back(c.r[4]); });

    // The set-up of kind 57: its parameter record and the scale 1.0.
    f.put8(P + 186, 57);
    f.c.r[4] = P;
    f.run(0x060A62B0);
    EXPECT_EQ(f.get32(P + 208), 0x060D8C78u);
    EXPECT_EQ(f.get16(P + 164), 0x100u);

    // A frame with 0x01 pressed: the first per-frame routine (no reaction), the command routine completes
    // slot 8, the input routine's 0x04 chooser starts action 218 with facing 0 and consumes the flag.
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
    EXPECT_EQ(f.get8(P + 263), 37u);
    EXPECT_EQ(f.get8(P + 187), 0u);
    EXPECT_EQ(f.get8(P + 322), 0u);
    EXPECT_EQ(f.get32(P + 136), 0x20000u);
    EXPECT_EQ(f.get32(P + 140), 0xFFF80000u);

    // The burst on the first tick of frame 3 of action 3: the effect request goes to the spawn, and the
    // four satellites take runs of three records from 176 on, each with its action, record and owner,
    // around the point 64 x 0x4000 above the fighter. The motion step follows.
    f.put8(P + 86, 3);
    f.put8(P + 87, 3);
    f.put16(P + 84, 0);
    f.put8(P + 263, 0);
    f.c.r[4] = P;
    f.run(0x060A8C36);
    EXPECT_EQ(spawns, std::vector<uint32_t>{0x060E2324u});
    const std::vector<uint32_t> sats = runs_with(f, SATELLITE);
    ASSERT_EQ(sats.size(), 4u);
    const uint32_t centre = 0x00A00000u - 64u * 0x4000u;
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const uint32_t S = sats[k];
        EXPECT_EQ(S, k0::TASKS + 128 * (176 + 3 * k));
        EXPECT_EQ(f.get16(S + 0), 3u);
        EXPECT_EQ(f.get8(S + 86), 252u + k);
        EXPECT_EQ(f.get32(S + 208), 0x060D8CB8u + 64 * k);
        EXPECT_EQ(f.get32(S + 8), P);
        EXPECT_EQ(f.get8(S + 263), 0u);
        EXPECT_EQ(f.get8(S + 187), 0u);
        EXPECT_EQ(f.get8(S + 265), 3u);
        // the diagonals: growing x for satellites 1 and 2, up (smaller y) for 1 and 4.
        const int32_t dx = (int32_t)(f.get32(S + 124) - 0x00640000u),
                      dy = (int32_t)(f.get32(S + 128) - centre);
        EXPECT_EQ(dx > 0, k < 2);
        EXPECT_EQ(dy < 0, k == 0 || k == 3);
        EXPECT_EQ(f.get32(S + 136) >> 31, k < 2 ? 0u : 1u);
    }

    // A frame of the kernel's task runner: the satellites' handler runs once for each, in table order.
    f.run(k0::F_0600D730);
    EXPECT_EQ(satellite_runs, sats);

    // The CPU controller: a task whose handler writes the fighter's pads as a player would (here a new
    // press of 0x04 with no direction held); the 0x02 chooser then starts action 160.
    f.put8(P + 86, 16);
    f.put8(P + 273, 0x02);
    f.put16(P + 420, 0);
    f.put16(P + 422, 0);
    f.c.r[4] = 176;
    f.c.r[5] = 528;
    f.c.r[6] = 1;
    f.c.r[7] = CONTROLLER;
    f.run(k0::F_06009478);
    const uint32_t T = f.c.r[0];
    ASSERT_NE(T, 0u);
    f.put32(T + 8, P);
    f.stub(CONTROLLER, [&f](sh2_ctx &c) {
        const uint32_t fighter = f.get32(c.r[4] + 8);
        f.put16(fighter + 418, 0);
        f.put16(fighter + 420, 0x04);
        f.put16(fighter + 422, 0x04);
    });
    satellite_runs.clear();
    f.run(k0::F_0600D730);
    EXPECT_EQ(satellite_runs.size(), 4u);
    EXPECT_EQ(f.get16(P + 420), 0x04u);
    f.c.r[4] = P;
    f.run(0x060A8BCC);
    EXPECT_EQ(f.get8(P + 86), 160u);
    EXPECT_EQ(f.get8(P + 263), 28u);
}

}  // namespace
