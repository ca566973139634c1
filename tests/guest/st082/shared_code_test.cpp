// Code the stage holds at its own addresses that other stages hold too, each run from its own address:
// the kind set-ups (a parameter block and scale 1.0, one also the start position), the empty routine,
// and two exits of the fighter kind's button routines (the frame words they pop, R0 as they leave it).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st082/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C5000u;

TEST(St082SharedCode, KindSetUps) {
    struct row {
        uint32_t entry, block;
        bool start;  // the start position copied to +216 and +224
    };
    const row rows[] = {{0x0609D488, 0x0609370C, false}, {0x0609EB88, 0x06093A4C, false},
                        {0x060A363C, 0x0609420C, false}, {0x060A364A, 0x060941CC, false},
                        {0x060A3990, 0x0609418C, false}, {0x060A3C46, 0x0609424C, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st082_module);
        f.fill(A, A + act::SIZE, 0xAA);
        f.put32(A + act::X, 0x01234567);
        f.put32(A + act::HEIGHT, 0x00765432);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.block));
        EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
        EXPECT_EQ(gt_hex(f.get32(A + 216)), w.start ? "01234567" : "AAAAAAAA");
        EXPECT_EQ(gt_hex(f.get32(A + 224)), w.start ? "00765432" : "AAAAAAAA");
        f.expect_ram_only({{A, A + act::SIZE}});
    }
}

TEST(St082SharedCode, EmptyRoutine) {
    guest_fixture f(&st082_module);
    for (int r = 0; r < 8; ++r) f.c.r[r] = 0xA5A50000u + (uint32_t)r;
    f.run(0x060A398C);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(f.c.r[r], 0xA5A50000u + (uint32_t)r) << "R" << r;
    f.expect_ram_only({});
}

// 060A2798: the button moves' last restore; 060A28DE: the completed-command handler's exit after a move.
TEST(St082SharedCode, ButtonRoutineExits) {
    {
        guest_fixture f(&st082_module);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A5000Eu);  // R14
        f.c.r[0] = 7;
        f.run_raw(0x060A2798);
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(f.c.r[0], 7u) << "R0 kept";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
    {
        guest_fixture f(&st082_module);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A5000Eu);  // R14
        f.push_arg(0xA5A5000Du);  // R13
        f.push_arg(0xA5A5000Cu);  // R12
        f.push_arg(0xA5A50010u);  // PR
        f.c.r[0] = 0;
        f.run_raw(0x060A28DE);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
        EXPECT_EQ(gt_hex(f.c.r[12]), "A5A5000C");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
    }
}

}  // namespace
