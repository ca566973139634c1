// The character-data streaming loader's last block.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// NAMES is a table of pointers. The two variants read its entries at +40 and +44, so each gets a
// different address and a wrong choice shows up in the expected name.
constexpr uint32_t REC = 0x060C0000, NAMES = 0x060D2E6C;

TEST(VsStreaming, LastBlock) {
    struct {
        const char *name;
        // 0x80 and 0x90 both start a third read and differ only in the name taken. 0x70 starts
        // none, and the result stays at the two reads already begun.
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
        // Stays 0 if the open routine is not called, which is what name_used 0 expects.
        uint32_t opened = 0;
        f.stub(k0::F_0600920C, [&](sh2_ctx &c) {
            opened = c.r[4];
            c.r[0] = 0x55;
        });
        // The third file must load where the second ends: 0x00200400 + 0x300 = 0x00200700. The
        // size returned here, 0x180, then gives the next end, 0x00200880.
        f.stub(k0::F_06009262, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x55u);
            EXPECT_EQ(c.r[5], 0x00200700u) << "after the completed second file";
            EXPECT_EQ(c.r[6], 0u);
            c.r[0] = 0x180;
        });
        // the loader's frame: R14 to R8 and PR, then three locals
        const uint32_t sp = f.c.r[15];
        // R14 goes to sp - 4 and so on down to PR at sp - 32, where the epilogue will pop them.
        // Only PR gets a recognisable code address, checked after the run.
        for (uint32_t k = 0; k < 8; ++k) f.put32(sp - 4 - 4 * k, k == 7 ? 0x06061234u : 0x11110000u + k);
        f.c.r[15] = sp - 32 - 12;
        f.put32(f.c.r[15], 4);      // offset of the second file's address
        f.put32(f.c.r[15] + 4, 8);  // offset of its end
        // The locals 4 and 8 are offsets from this base, so they reach REC + 212 and REC + 216.
        f.c.r[4] = REC + 208;
        f.c.r[8] = NAMES;
        f.c.r[9] = k0::F_0600920C;
        f.c.r[10] = k0::F_06009262;
        f.c.r[11] = 1;
        f.c.r[12] = r.sel;
        f.c.r[13] = 2;
        f.c.r[14] = REC;
        // The entry lies inside the loader, so the registers and the frame have to be prepared by
        // hand before the run.
        f.run_raw(0x06063B00);
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.pr, 0x06061234u);
        // The word that held the size 0x300 now holds the end address of the file.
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

// The registration: which resources each selected block registers from which file, and the banks.
TEST(VsCharRegistration, Blocks) {
    struct {
        const char *name;
        uint32_t sel;
        bool flag1, flag2;
        // 0x203, for example, is resource 3 taken from file 2.
        std::vector<uint32_t> registered;  // (file << 8) | resource, in order
        std::vector<uint32_t> banks;       // resources whose banks are set, in order
        uint32_t colours_590;              // source of the colours at 0x590 (0: none)
    } rows[] = {
        {"only bit 19: resource 5 from file 0", 0x80000, false, false, {0x005}, {5}, 0},
        {"block 2 takes two files",
         0x00888,
         false,
         false,
         {0x001, 0x102, 0x203, 0x306},
         {1, 2, 3, 6},
         0x060C0700},
        {"flag 0x30001: resource 7, both banks", 0x00080, true, false, {0x007}, {7, 2}, 0x060C0800},
        {"and 0x30002: 16 words further", 0x00080, true, true, {0x007}, {7, 2}, 0x060C0820},
        {"bits 1 and 2 select nothing", 0x66666, false, false, {}, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The files lie 0x1000 apart, so the stub below can get the file number back from the
        // address.
        for (uint32_t k = 0; k < 4; ++k) f.put32(REC + 208 + 4 * k, 0x00200000 + 0x1000 * k);
        // Each 16-byte record points 0x100 further. An expected source of 0x060C0700 therefore
        // names record 7, and 0x060C0820 is record 8 plus 0x20 bytes.
        for (uint32_t e = 0; e < 40; ++e) f.put32(vs::OBJ_TYPE_RECORDS + 16 * e + 12, 0x060C0000 + 0x100 * e);
        for (uint32_t res = 0; res < 8; ++res) f.put16(vs::RESOURCE_SLOTS + 14 * res + 2, 0x40 + res);
        std::vector<uint32_t> registered, banks;
        uint32_t colours_590 = 0;
        // A query for another flag answers 0.
        f.stub(vs::F_06061C9C, [&](sh2_ctx &c) {
            c.r[0] = (c.r[4] == 0x30001 && r.flag1) || (c.r[4] == 0x30002 && r.flag2) ? 1 : 0;
        });
        f.stub(vs::F_060605CA, [&](sh2_ctx &c) {
            registered.push_back(((c.r[4] - 0x00200000) / 0x1000) << 8 | (c.r[5] - 0x40));
        });
        f.stub(vs::F_06064424, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[6], 15u);
            // Other destinations are accepted but not recorded.
            if (c.r[5] == 0x590) colours_590 = c.r[4];
        });
        f.stub(vs::F_06061944, [&](sh2_ctx &c) { banks.push_back(c.r[4]); });
        f.c.r[4] = REC;
        f.c.r[5] = r.sel;
        f.run(vs::F_06063B9E);
        EXPECT_EQ(registered, r.registered);
        EXPECT_EQ(banks, r.banks);
        EXPECT_EQ(colours_590, r.colours_590);
    }
}

}  // namespace
