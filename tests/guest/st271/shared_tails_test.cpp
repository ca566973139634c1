// Two tails this stage shares with other stages: a setter's speed stores (then PR and R14 popped) and a
// check's result 0 (the local dropped, PR and R12 to R14 popped).
#include <gtest/gtest.h>

#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000;

TEST(St271SharedTails, SpeedStoresAndResultZero) {
    struct row {
        const char *name;
        uint32_t entry, pushed;  // the words the caller pushed (the local longword counted)
        uint32_t r0_after;
    };
    const row rows[] = {
        {"the speed stores at R14 + R0, + 4 and + 76", 0x06099770, 2, 136},
        {"the result 0", 0x0609F224, 5, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 448, 0xEE);
        f.c.r[14] = A;
        f.c.r[0] = 136;
        f.c.r[3] = 0x00040000;
        f.c.r[4] = 0;
        for (uint32_t k = 0; k < w.pushed; ++k) f.push_arg(0xA5A50000u + k);
        const uint32_t sp = f.c.r[15];
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4 * w.pushed)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(w.pushed == 2 ? 0xA5A50001u : 0xA5A50003u))
            << "returns to the PR popped";
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0_after));
        const bool stores = w.entry == 0x06099770;
        EXPECT_EQ(gt_hex(f.get32(A + 136)), stores ? "00040000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 140)), stores ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 212)), stores ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 144)), "EEEEEEEE") << "nothing else";
    }
}

}  // namespace
