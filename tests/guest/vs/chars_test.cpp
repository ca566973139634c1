// The character-data streaming loader's last block.
#include <gtest/gtest.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C0000, NAMES = 0x060D2E6C;

TEST(VsStreaming, LastBlock) {
    struct {
        const char *name;
        uint32_t sel;  // R12 at the entry
        uint32_t result, name_used;
    } rows[] = {
        {"selected, variant 0", 0x80, 3, 0x060C1000},
        {"selected, variant 1", 0x90, 3, 0x060C1004},
        {"not selected: the reads before", 0x70, 2, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put32(NAMES + 40, 0x060C1000);
        f.put32(NAMES + 44, 0x060C1004);
        // two files started: addresses +208 (first), +212 (second); the second's size is at +216
        f.put32(REC + 208, 0x00200000);
        f.put32(REC + 212, 0x00200400);
        f.put32(REC + 216, 0x300);
        uint32_t opened = 0;
        f.stub(k0::F_0600920C, [&](sh2_ctx &c) {
            opened = c.r[4];
            c.r[0] = 0x55;
        });
        f.stub(k0::F_06009262, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x55u);
            EXPECT_EQ(c.r[5], 0x00200700u) << "after the completed second file";
            EXPECT_EQ(c.r[6], 0u);
            c.r[0] = 0x180;
        });
        // the loader's frame: R14 to R8 and PR, then three locals
        const uint32_t sp = f.c.r[15];
        for (uint32_t k = 0; k < 8; ++k) f.put32(sp - 4 - 4 * k, k == 7 ? 0x06061234u : 0x11110000u + k);
        f.c.r[15] = sp - 32 - 12;
        f.put32(f.c.r[15], 4);      // offset of the second file's address
        f.put32(f.c.r[15] + 4, 8);  // offset of its end
        f.c.r[4] = REC + 208;
        f.c.r[8] = NAMES;
        f.c.r[9] = k0::F_0600920C;
        f.c.r[10] = k0::F_06009262;
        f.c.r[11] = 1;
        f.c.r[12] = r.sel;
        f.c.r[13] = 2;
        f.c.r[14] = REC;
        f.run_raw(0x06063B00);
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.pr, 0x06061234u);
        EXPECT_EQ(f.get32(REC + 216), 0x00200700u) << "the second file completed";
        EXPECT_EQ(opened, r.name_used);
        if (r.name_used) {
            EXPECT_EQ(f.get32(REC + 176 + 8), 0x55u);
            EXPECT_EQ(f.get32(REC + 220), 0x00200880u);
        } else {
            EXPECT_EQ(f.get32(REC + 220), 0u);
        }
    }
}

}  // namespace
