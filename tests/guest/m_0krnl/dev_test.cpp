// Display and system set-up, the orix mask, the zfx2 display switch and colour offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// A test bus for the chip's registers: records every write.
struct bus_write {
    // The defaulted comparison lets a test compare the whole list of writes at once, with order
    // and sizes included.
    uint32_t a, v;
    int size;
    bool operator==(const bus_write &) const = default;
};
std::vector<bus_write> g_writes;
// The list only grows, so a test has to clear it before the run it wants to look at.
void rec_wr(uint32_t a, uint32_t v, int size) {
    g_writes.push_back({a, v, size});
}
uint32_t rec_rd(uint32_t, int) {
    return 0;
}

constexpr uint32_t SVC_SET_ORIX = 0x06000A00u, SVC_SET_MASK = 0x06000A10u, SVC_CHG_MASK = 0x06000A20u;

// One recorded call: its target, the first two arguments and the interrupt mask level on entry.
struct setup_call {
    uint32_t addr, r4, r5, i;
};

// Both variants against recorders: the calls in order with their arguments and the interrupt mask at
// each; variant A ends with exactly two frame ends (a counting recorder) and no other wait.
TEST(DisplaySetup, BothVariantsInOrder) {
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "variant A (0600413A)" : "variant B (06004270)");
        guest_fixture f(&m_0krnl_module);
        f.put32(k0::BIOS_SET_ORIX, SVC_SET_ORIX);
        f.put32(k0::BIOS_SET_MASK, SVC_SET_MASK);
        f.put32(k0::BIOS_CHG_MASK, SVC_CHG_MASK);
        // A non-zero start value makes the clearing visible.
        f.put8(k0::FRAME_FLAGS, 0x83);
        std::vector<setup_call> seen;
        // 0xFF cannot pass the final check for 0, so the test also fails if the pad set-up is
        // never reached.
        uint32_t flags_at_pads = 0xFF;
        for (uint32_t a : {SVC_SET_ORIX, SVC_SET_MASK, SVC_CHG_MASK, k0::F_060072B6, k0::F_06005AF0,
                           k0::F_06009540, k0::F_06009724, k0::F_06005EFC, k0::F_060043DC})
            f.stub(a, [&seen, &f, &flags_at_pads, a](sh2_ctx &x) {
                // The address is captured by value, one per stub, while the list and the fixture
                // are shared by reference. The order in the list is therefore the order of calls
                // across all stubs.
                seen.push_back({a, x.r[4], x.r[5], x.i});
                if (a == k0::F_060072B6) flags_at_pads = f.get8(k0::FRAME_FLAGS);
            });
        // Interrupts start unmasked, so a level of 15 at the first call shows that the routine
        // raised it itself.
        f.c.i = 0;
        f.run(plain ? 0x0600413A : 0x06004270);
        // The variants share these nine calls and differ only in the two handler addresses given
        // to SVC_SET_ORIX. Only the first four calls have their arguments compared, and the first
        // one only its R4, so the other argument values here are fillers.
        std::vector<setup_call> want = {
            {SVC_SET_MASK, 0xBFFF, GT_CANARY + 5, 15},
            {SVC_SET_ORIX, 0x40, plain ? 0x060041A6u : 0x060042DAu, 15},
            {SVC_SET_ORIX, 0x41, plain ? 0x060041E4u : 0x0600432Eu, 15},
            {SVC_CHG_MASK, 0xFFFFFFFC, 0, 15},
            {k0::F_060072B6, 0, 0, 15},
            {k0::F_06005AF0, 0, 0, 15},
            {k0::F_06009540, 0, 0, 15},
            {k0::F_06009724, 0, 0, 15},
            {k0::F_06005EFC, 0, 0, 15},
        };
        // Variant A's two extra calls come at level 0, which places them after the interrupts are
        // unmasked again.
        if (plain) {
            want.push_back({k0::F_060043DC, 0, 0, 0});
            want.push_back({k0::F_060043DC, 0, 0, 0});
        }
        ASSERT_EQ(seen.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            SCOPED_TRACE("call " + std::to_string(k) + " to " + gt_hex(want[k].addr));
            EXPECT_EQ(gt_hex(seen[k].addr), gt_hex(want[k].addr));
            if (k < 4) {
                EXPECT_EQ(gt_hex(seen[k].r4), gt_hex(want[k].r4));
                if (k > 0) {
                    EXPECT_EQ(gt_hex(seen[k].r5), gt_hex(want[k].r5));
                }
            }
            EXPECT_EQ(seen[k].i, want[k].i) << "interrupt mask";
        }
        EXPECT_EQ(flags_at_pads, 0u) << "the frame flags are cleared before the pad set-up";
        EXPECT_EQ(f.c.i, 0u) << "ends with interrupts unmasked";
        f.expect_ram_only({{k0::FRAME_FLAGS, k0::FRAME_FLAGS + 1}});
    }
}

// The switch is bit 15 and the other bits must survive: off turns 0x8112 into 0x0112. The last
// entry also clears the bit in the shadow, but sends the chip the word R4 points at unchanged, so
// shadow and chip may differ afterwards.
TEST(Zfx2Shadow, DisplaySwitchAndDirectWrite) {
    struct row {
        const char *name;
        uint32_t entry, before, want;
    } rows[] = {
        {"on", 0x0600626A, 0x0012, 0x8012},
        {"on, already on", 0x0600626A, 0x8012, 0x8012},
        {"off", 0x06006276, 0x8112, 0x0112},
        {"off and a word to the chip", 0x060062C0, 0xC001, 0x4001},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put16(k0::ZFX2_SHADOW, t.before);
        f.put16(GT_SCRATCH, 0x8110);
        bus = {rec_rd, rec_wr};
        // Cleared for each row, since the list is shared and the first three rows expect it to be
        // empty.
        g_writes.clear();
        f.c.r[4] = GT_SCRATCH;
        f.run(t.entry);
        EXPECT_EQ(f.get16(k0::ZFX2_SHADOW), t.want);
        // Only the three pure shadow entries promise the new word in R0, so the last one is not
        // checked for it.
        if (t.entry != 0x060062C0) {
            EXPECT_EQ(f.c.r[0], t.want) << "R0 = the new word";
            EXPECT_TRUE(g_writes.empty()) << "only the shadow";
        } else {
            EXPECT_EQ(g_writes, (std::vector<bus_write>{{k0::ZFX2_TVMD, 0x8110, 2}}))
                << "the chip's register 0";
        }
        f.expect_ram_only({{k0::ZFX2_SHADOW, k0::ZFX2_SHADOW + 2}});
    }
}

// R6 is taken as a signed 32-bit value. 0xFFFFFEFF is -257, is raised to -256 and is stored as
// 0xFF00. The two extreme values check that the comparison does not overflow.
TEST(ColourOffset, ClampedToMinus256Through255) {
    struct row {
        uint32_t r6, want;
    } rows[] = {{0, 0},
                {255, 255},
                {256, 255},
                {0xFFFFFF00u, 0xFF00},
                {0xFFFFFEFFu, 0xFF00},
                {0x80000000u, 0xFF00},
                {0xFFFFFFF0u, 0xFFF0},
                {0x7FFFFFFFu, 255}};
    for (auto t : rows) {
        SCOPED_TRACE("R6 = " + gt_hex(t.r6));
        guest_fixture f(&m_0krnl_module);
        // The filler reaches past both ends of the fields, and each stored value has to replace
        // 0x3333.
        f.fill(k0::ZFX2_OFFSET_ENABLE - 2, k0::ZFX2_OFFSET_RGB + 8, 0x33);
        f.c.r[4] = 0x12345;
        f.c.r[5] = 7;
        f.c.r[6] = t.r6;
        f.run(0x060071E4);
        // Only the low half of R4 is stored: 0x12345 becomes 0x2345.
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x2345u);
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_SELECT), 7u);
        for (uint32_t k = 0; k < 3; ++k)
            EXPECT_EQ(gt_hex(f.get16(k0::ZFX2_OFFSET_RGB + 2 * k)), gt_hex(t.want));
        f.expect_ram_only({{k0::ZFX2_OFFSET_ENABLE, k0::ZFX2_OFFSET_RGB + 6}});
    }
}

}  // namespace
