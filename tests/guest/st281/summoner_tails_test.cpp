// The summoner's starter tails, which run other modules' code at its own addresses: the stores they make
// from the registers the starters load, and the frame (R14, PR) they pop.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st281/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Each row sets the registers a starter would have loaded, enters at the tail's address and checks
// which fields the stores reach. Fields start with marker values, so a row that expects 0x66 or
// stance 1 shows a tail that leaves that field alone.
TEST(St281SummonerTails, StoresAndPops) {
    struct row {
        const char *name;
        // R0 holds a field's byte offset from the actor. In each row R3 ends up as the X speed and
        // R4 as the carry; R2 becomes the mode in the back-step's tail alone.
        uint32_t entry, r0, r2, r3, r4;
        uint8_t mode, stance;
        uint32_t vx, carry;
    };
    const row rows[] = {
        {"run's tail: stance, speed, carry", 0x0609BB8A, act::MOTION, 0, 0x40000, 0, 0x66, 0, 0x40000, 0},
        {"back-step's tail: mode too", 0x0609BBBA, act::MOTION, 19, 0xFFFE0000, 0, 19, 0, 0xFFFE0000, 0},
        {"volley's tail: speed and carry", 0x0609BCF2, act::VX, 0, 0x40000, 0, 0x66, 1, 0x40000, 0},
        {"volley's tail from R3 and R4", 0x0609BD24, act::VX, 0, 0x12345, 0x777, 0x66, 1, 0x12345, 0x777},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, 0x66);
        f.put8(A + act::CROUCH, 1);
        f.put32(A + act::VX, 0xEEEEEEEE);
        f.put32(A + act::CARRY, 0xEEEEEEEE);
        const uint32_t canary14 = f.c.r[14];
        f.push_arg(canary14);
        f.push_arg(SH2_SENTINEL_PR);
        // Taken after both pushes, so the tail has to end 8 bytes above it with the canary back in
        // R14.
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        EXPECT_EQ(f.run_raw(w.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], sp + 8);
        EXPECT_EQ(f.c.r[14], canary14);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
}

}  // namespace
