// The fourth character kind's bursts (motion modes 40 and 41), run from GAME.BIN's table with the spawn
// services, the handlers' allocation and the kernel stubbed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routines at SPIRAL and RADIAL for one frame and checks which puffs, sounds and objects
// come out and how their fields follow from the actor's stat at +268. burst() prepares the actor
// and the stubs, then a test sets the step at +87 and the timer at +84 before calling run().
// Allocated objects lie one after another from RUN, so their order of creation can be read from
// their addresses.
constexpr uint32_t A = GT_SCRATCH, RUN = GT_SCRATCH + 0x400, REQ = 0x060978D0;
constexpr uint32_t SPIRAL = 0x060882F4, RADIAL = 0x060885C6, PUFF = 0x06077FFC, SOUND = 0x060082B4,
                   ALLOC = 0x06009478, STATS = 0x0606F434, SINE = 0x06009764, COSINE = 0x06009772;

// Call it before setting any test field, as it clears the actor. free_runs limits how many objects
// ALLOC grants.
void burst(guest_fixture &f, int free_runs = 9) {
    f.fill(A, A + 440, 0);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 166, 2);
    f.put16(A + 168, 3);
    f.put16(A + 174, 40);
    f.put8(A + 259, 10);
    for (uint32_t a : {PUFF, SOUND, STATS, 0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u})
        f.stub(a);
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(0x0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)((c.r[4] & 1023) * 8 - 4000); });
    f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(3000 - (c.r[4] & 1023) * 4); });
    f.stub_ret(0x060094F4, 3);
    auto left = std::make_shared<int>(free_runs);
    auto next = std::make_shared<uint32_t>(RUN);
    f.stub(ALLOC, [left, next](sh2_ctx &c) {
        if ((*left)-- <= 0) {
            c.r[0] = 0;
            return;
        }
        // Objects are 0x180 bytes apart, enough for the highest field checked, +263. A refused
        // request leaves the pointer where it is.
        c.r[0] = *next;
        *next += 0x180;
    });
    f.c.r[4] = A;
}

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (auto &k : f.calls) n += k.addr == a;
    return n;
}

// Puffs follow the running counter at +156, while objects follow the timer during step 2 and the
// sound comes at timer 0. The rows keep the two apart: counter 41 with timer 2 gives an object but
// no puff.
TEST(Kind4Burst, SpiralPuffsAndProjectiles) {
    struct {
        const char *name;
        uint8_t step;
        uint32_t counter;
        int16_t timer;
        int puffs, sounds, runs;
    } rows[] = {
        {"step 0, counter 0: a puff", 0, 0, 0, 1, 0, 0},
        {"step 1, counter 7: none", 1, 7, 0, 0, 0, 0},
        {"step 2, timer 0: puff, sound and a run", 2, 40, 0, 1, 1, 1},
        {"step 2, timer 2: a run", 2, 41, 2, 0, 0, 1},
        {"step 2, timer 3: nothing", 2, 41, 3, 0, 0, 0},
        {"step 2, timer -1: nothing", 2, 41, -1, 0, 0, 0},
        {"step 3: nothing", 3, 40, 0, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        burst(f);
        f.put8(A + 87, r.step);
        f.put32(A + 156, r.counter);
        f.put16(A + 84, (uint16_t)r.timer);
        f.run(SPIRAL);
        EXPECT_EQ(count(f, PUFF), r.puffs);
        EXPECT_EQ(count(f, SOUND), r.sounds);
        EXPECT_EQ(count(f, STATS), r.runs);
        // The counter advances through steps 0 to 2 even in frames that spawn nothing, and stands
        // still from step 3.
        EXPECT_EQ(f.get32(A + 156), r.step < 3 ? r.counter + 1 : r.counter);
        if (r.runs) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "the stats copy is the tail";
        }
    }
}

TEST(Kind4Burst, SpiralProjectileFields) {
    guest_fixture f(&game_module);
    burst(f);
    f.put8(A + 268, 5);  // S = 356
    f.put8(A + 87, 2);
    f.put32(A + 156, 1);
    f.put16(A + 84, 4);  // angle 128
    f.run(SPIRAL);
    // S is 256 + 5 * 20 = 356, so k = 11 * 4 = 44, s = -2976 and c = 2488. The x offset is 44 *
    // (-5952 / 256) = 44 * -23 = -1012; the division truncates toward zero, where a right shift
    // would give -24. Depth moves by -(44 * 29) = -1276.
    const int32_t S = 356, k = (S / 32) << 2, s = 128 * 8 - 4000, c = 3000 - 128 * 4;
    EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(0x01000000u + (uint32_t)(k * ((s * 2) / 256))));
    EXPECT_EQ(gt_hex(f.get32(RUN + 132)), gt_hex(0x00030000u - (uint32_t)(k * ((c * 3) / 256))));
    EXPECT_EQ(gt_hex(f.get32(RUN + 140)), gt_hex((uint32_t)(-(S << 10))));
    EXPECT_EQ(f.get16(RUN + 164), (uint32_t)S);
    EXPECT_EQ(f.get8(RUN + 259), 6u);
    EXPECT_EQ(f.get8(RUN + 263), 35u);
    EXPECT_EQ(f.get16(RUN + 160), 0x1880u);
}

TEST(Kind4Burst, SpiralPuffSize) {
    guest_fixture f(&game_module);
    burst(f);
    f.put8(A + 268, 1);  // S = 276: the puff 276 + 138
    f.run(SPIRAL);
    // Half as much again as S: 276 + 276 / 2 = 414. REQ can be read after the run because this
    // frame makes a single puff.
    EXPECT_EQ(f.get16(REQ + 42), 414u);
    EXPECT_EQ(f.get16(REQ + 50), 0x1880u);
    EXPECT_EQ(f.get8(REQ + 52), 65u);
}

// Step 2 of the radial burst makes a lead object at timer 0 and periodic ones at timers 0 and 4,
// but not 5. Their size is 176 + 8 * stat, with the stat byte read as signed: 128 means -128, so
// 176 - 1024 = -848.
TEST(Kind4Burst, Radial) {
    struct {
        const char *name;
        int16_t timer;
        uint8_t stat;
        int free_runs;
        bool lead;
        int periodic;
        int32_t t;
    } rows[] = {
        {"timer 0: the lead, then a periodic run", 0, 0, 9, true, 1, 176},
        {"timer 4: a periodic run", 4, 1, 9, false, 1, 184},
        {"timer 5: nothing", 5, 0, 9, false, 0, 176},
        {"stat 128 read signed", 4, 128, 9, false, 1, -848},
        {"no room: neither the lead nor a periodic run", 0, 0, 0, false, 0, 176},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        burst(f, r.free_runs);
        f.put8(A + 87, 2);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put8(A + 268, r.stat);
        // A marker that shows whether the lead's link was written; a refused allocation must leave
        // it alone.
        f.put32(A + 196, 0xABCD);
        f.run(RADIAL);
        EXPECT_EQ(f.get32(A + 196), r.lead ? RUN : 0xABCDu);
        // The sound belongs to the periodic object, so it stays silent when none could be
        // allocated.
        EXPECT_EQ(count(f, SOUND), r.periodic);
        if (r.lead) {
            EXPECT_EQ(f.get16(RUN + 84), 160u);
            EXPECT_EQ(f.get32(RUN + 8), A);
        }
        if (r.periodic) {
            // The lead is allocated first, which makes the periodic object the second one whenever
            // both appear in the same frame.
            const uint32_t run = r.lead ? RUN + 0x180 : RUN;
            const int32_t a = (r.timer * 32) & 1023, s = a * 8 - 4000;
            EXPECT_EQ((int16_t)f.get16(run + 164), r.t);
            // For timer 4 the angle is 128 and s = -2976, so s * 32 / 256 = -372. Size 184 then
            // gives -68448, and size -848 flips the direction to 315456.
            EXPECT_EQ(gt_hex(f.get32(run + 136)), gt_hex((uint32_t)(r.t * ((s * 32) / 256))));
            EXPECT_EQ(f.get32(run + 128), 0u);
            EXPECT_EQ(f.get16(run + 160), 0x1850u);
            EXPECT_EQ(f.calls.back().addr, SOUND);
            EXPECT_EQ(f.calls.back().r[4], 32u);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
