// The gauge fighter's charged ring (mode 47) entered inside its charge and at its end: the fourth
// spark from its position copy and from its depth, the second loop's spark test, the end test, the end
// and the release step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st093/module.h"
#include "stage/type_b_ring_inner.h"

namespace {

using namespace stage_type_b_ring_inner;

TEST(St093GaugeRingInner, ChargeAndItsEnd) {
    const uint32_t SPARK_H = H0 - 0x0100u * 0x3000u + 0x100u - 0x200000u;  // the random 0x100 twice
    const row rows[] = {
        {"060A1522 the fourth spark from its copy of the ring point: both draws, then bodies 5 and 6",
         0x060A1522u,
         3,
         2,
         0,
         {},
         2,
         {RANDOM, ABS, RANDOM, ABS, SPARK},
         {{X, X0 + 0x100u - 0x200000u}, {HEIGHT, SPARK_H}, {W36, 0x0ABCD000u}}},
        {"060A1570 the fourth spark from its depth: no draw",
         0x060A1570u,
         3,
         2,
         0,
         {},
         2,
         {SPARK, SINE},
         {{X, 0x44444444u}, {HEIGHT, 0x44444444u}, {SIZE, 64}}},
        {"060A16CC the second loop's spark test, timer 1: no spark, the last body",
         0x060A16CCu,
         4,
         2,
         1,
         {},
         1,
         {REM, SINE, COSINE},
         {}},
        {"060A16CC the second loop's spark test, timer 0: the spark, then the last body",
         0x060A16CCu,
         4,
         2,
         0,
         {},
         1,
         {REM, RANDOM, ABS, RANDOM, ABS, SPARK, SINE},
         {}},
    };
    for (const row &w : rows) run_row(&st093_module, w);

    struct end_row {
        const char *name;
        uint32_t entry;
        uint16_t timer, pressed;
        uint32_t frame, timer_after;
    };
    const end_row ends[] = {
        {"060A17EC the end test, timer 2 with 0x1000 pressed: charging ends", 0x060A17ECu, 2, 0x1000, 3,
         0xFFFF},
        {"060A17EC the end test, timer 1: the pad word not looked at", 0x060A17ECu, 1, 0x1000, 2, 1},
        {"060A17FC the end: the next frame, the timer at -1", 0x060A17FCu, 5, 0, 3, 0xFFFF},
        {"060A180A the release step in frame 2: the return", 0x060A180Au, 5, 0, 2, 5},
    };
    for (const end_row &e : ends) {
        row w{e.name, e.entry, 6, 2, e.timer, {}, 0, {}, {}};
        w.charge = 0x00300000u;  // the charge step is not added again
        w.pressed = e.pressed;
        const run_result r = run_row(&st093_module, w);
        EXPECT_TRUE(r.callees.empty()) << e.name;
        EXPECT_EQ(r.frame, e.frame) << e.name;
        EXPECT_EQ(r.timer, e.timer_after) << e.name;
    }
    // In frame 3 at timer 0 the release step releases the six orbs.
    row release{"060A180A in frame 3, timer 0: six allocations",
                0x060A180Au,
                0,
                3,
                0,
                {{14, 0}},
                6,
                {SINE, COSINE},
                {}};
    run_row(&st093_module, release);
}

}  // namespace

// The rotating spray from its angle (the even tick's branch): the angle from the timer, the sine and
// cosine, the allocation; no sound and no remainder again.
TEST(St093GaugeSprayInner, FromTheAngle) {
    for (const uint16_t timer : {2, 30, 33}) {
        SCOPED_TRACE(timer);
        guest_fixture f(&st093_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, timer);
        for (uint32_t fn : {k0::F_06009764, k0::F_06009772, k0::F_060094F4}) f.stub(fn);
        f.stub_ret(k0::F_06009478, 0);
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x06001000u + k);
        const uint32_t sp = f.c.r[15] + 32;
        f.c.r[11] = 256, f.c.r[12] = 256, f.c.r[13] = A;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A0D06u)), "06001004");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        std::vector<uint32_t> callees;
        for (const call_rec &c : f.calls) callees.push_back(c.addr);
        EXPECT_EQ(callees,
                  (std::vector<uint32_t>{k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}));
        EXPECT_EQ(f.calls.at(0).r[4], (uint32_t)(timer * 32u) & 0x3FFu);
    }
}
