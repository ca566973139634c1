// The two exits of the scene's actor command step that ST103.BIN and ST122.BIN hold with the same code
// (guest/common/stage_st103.cpp): a successor byte written at R2 then read back, or the byte as it
// stands; the step's frame released either way. Each module's test names its module and the two
// entries (ST103.BIN's 0609EAF0 and 0609EAF2, ST122.BIN's 0609DDF4 and 0609DDF6).
#pragma once
#include <gtest/gtest.h>

#include "harness/guest_fixture.h"

struct stage_command_exits {
    const sh2_module *m;
    uint32_t store, exit;  // the exit with a successor at R2, and the common exit after it
};

namespace stage_command_exit_cases {

inline void exits(const stage_command_exits &k) {
    constexpr uint32_t RECORD = 0x060C3000u;
    struct row {
        const char *name;
        bool store;
        uint32_t r0;
        int8_t before;
        uint32_t after;
    };
    const row rows[] = {
        {"finished with 1", true, 1, 7, 1},
        {"on to 35", true, 35, 34, 35},
        {"55, sign-extended from the low byte", true, 0x1FF, 7, 0xFFFFFFFFu},
        {"wait: the byte stays", false, 99, 8, 8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(RECORD, RECORD + 256, 0x5A);
        f.put8(RECORD + 12 + 4, (uint8_t)w.before);
        constexpr uint32_t OWN_R8 = 0x0600E000u, OWN_PR = 0x06004440u;
        f.push_arg(OWN_R8);
        f.push_arg(OWN_PR);
        const uint32_t sp = f.c.r[15] + 8;
        for (int i = 0; i < 9; ++i) f.push_arg(0);
        f.put32(f.c.r[15] + 32, 4);
        f.put32(f.c.r[15] + 28, RECORD);
        f.c.r[0] = w.r0, f.c.r[2] = RECORD + 12 + 4;
        EXPECT_EQ(gt_hex(f.run_raw(w.store ? k.store : k.exit)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.after));
        EXPECT_EQ(f.c.r[3], 4u) << "R3 = the slot";
        EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R8));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.get8(RECORD + 12 + 4)), gt_hex(w.store ? w.r0 & 0xFF : (uint8_t)w.before));
    }
}

}  // namespace stage_command_exit_cases
