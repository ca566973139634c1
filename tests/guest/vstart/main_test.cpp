// The versus start module's main routine: whole runs from the mode manager's call with the menu and
// every screen recorded; the menu recorder chooses the row of each visit.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

struct visit {
    uint16_t row;     // vs_menu_row as the menu leaves it
    uint32_t result;  // the menu's R0
};

// One run of the routine. Each call of the menu uses up one entry of visits, so their number is
// also the number of menu calls expected.
struct main_case {
    const char *name;
    std::vector<visit> visits;
    std::map<uint32_t, uint32_t> results;  // R0 of each screen (0 when not named)
    uint32_t r0;
    std::vector<uint32_t> screens;  // the calls after the three loads, in order
};

constexpr uint32_t MENU = vst::F_06060140, SEL = vst::F_0606092C, DIST = vst::F_06064668,
                   STAGE = vst::F_06064738, TALLY = vst::F_060652AC, KEYS = vst::F_06064B64,
                   ROW4 = vst::F_06066C0C, ROW5 = vst::F_06068210;

// The low 16 bits alone decide an exit: 0x1234FFFF leaves with -1, 0xFFFF0000 does not. Other
// results, such as 1 or 0x7FFF, let the run go on. Rows 0 and 1 pass three screens and give the
// row plus 1, rows 2 to 5 come back to the menu, and 6, 7 and -1 give 0.
const main_case main_cases[] = {
    {"row 7 gives 0", {{7, 0}}, {}, 0, {MENU}},
    {"row 6 gives 0", {{6, 0}}, {}, 0, {MENU}},
    {"row -1 gives 0", {{0xFFFF, 0}}, {}, 0, {MENU}},
    {"menu exit", {{0, 0xFFFF}}, {}, 0xFFFFFFFF, {MENU}},
    {"menu exit, low half only", {{0, 0x1234FFFF}}, {}, 0xFFFFFFFF, {MENU}},
    {"menu high half -1 is no exit", {{6, 0xFFFF0000}}, {}, 0, {MENU}},
    {"row 0 gives 1", {{0, 0}}, {}, 1, {MENU, SEL, DIST, STAGE}},
    {"row 1 gives 2", {{1, 1}}, {{SEL, 1}, {DIST, 2}, {STAGE, 0x7FFF}}, 2, {MENU, SEL, DIST, STAGE}},
    {"row 0 exit in the selection", {{0, 0}}, {{SEL, 0xFFFF}}, 0xFFFFFFFF, {MENU, SEL}},
    {"row 1 exit in the selection", {{1, 0}}, {{SEL, 0xFFFFFFFF}}, 0xFFFFFFFF, {MENU, SEL}},
    {"row 0 exit in the distribution", {{0, 0}}, {{DIST, 0xFFFF}}, 0xFFFFFFFF, {MENU, SEL, DIST}},
    {"row 1 exit in the stage choice", {{1, 0}}, {{STAGE, 0xFFFF}}, 0xFFFFFFFF, {MENU, SEL, DIST, STAGE}},
    {"rows 2 to 5 reopen the menu",
     {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
     {{TALLY, 1}, {KEYS, 0}, {ROW4, 0x7FFF}, {ROW5, 2}},
     0,
     {MENU, TALLY, MENU, KEYS, MENU, ROW4, MENU, ROW5, MENU}},
    {"row 2 exit", {{2, 0}}, {{TALLY, 0xFFFF}}, 0xFFFFFFFF, {MENU, TALLY}},
    {"row 3 exit", {{3, 0}}, {{KEYS, 0xFFFF}}, 0xFFFFFFFF, {MENU, KEYS}},
    {"row 4 exit", {{4, 0}}, {{ROW4, 0xFFFF}}, 0xFFFFFFFF, {MENU, ROW4}},
    {"row 5 exit", {{5, 0}}, {{ROW5, 0xFFFF}}, 0xFFFFFFFF, {MENU, ROW5}},
    {"a row screen then a match", {{5, 0}, {1, 0}}, {}, 2, {MENU, ROW5, MENU, SEL, DIST, STAGE}},
};

TEST(VstartMain, RowsAndResults) {
    for (const main_case &mc : main_cases) {
        SCOPED_TRACE(mc.name);
        guest_fixture f(&vstart_module);
        // The top bit is set, so the argument of ROW4 tells a signed read (0xFFFFFFFE) from an
        // unsigned one (0xFE).
        f.put8(vst::MENU_ROW4_PLAYER, 0xFE);
        size_t next = 0;
        for (uint32_t a : {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128}) f.stub(a);
        // The menu answers in two ways, the row through RAM and the exit through R0, so the stub
        // has to set both on each visit.
        f.stub(MENU, [&](sh2_ctx &c) {
            ASSERT_LT(next, mc.visits.size());
            f.put16(k0::VS_MENU_ROW, mc.visits[next].row);
            c.r[0] = mc.visits[next].result;
            ++next;
        });
        for (uint32_t a : {SEL, DIST, STAGE, TALLY, KEYS, ROW4, ROW5}) {
            auto it = mc.results.find(a);
            // A screen without a named result returns 0, which lets the run go on.
            f.stub_ret(a, it == mc.results.end() ? 0 : it->second);
        }
        f.run(0x06060000);
        EXPECT_EQ(f.c.r[0], mc.r0);
        EXPECT_EQ(next, mc.visits.size());
        // The exact count also shows that the three loads happen once, before the first menu, and
        // not again when a row screen leads back to it.
        ASSERT_EQ(f.calls.size(), 3 + mc.screens.size());
        EXPECT_EQ(f.calls[0].addr, k0::F_0600A3E0);
        EXPECT_EQ(f.calls[0].r[4], 0x25C08000u);
        EXPECT_EQ(f.calls[1].addr, k0::F_0600A048);
        EXPECT_EQ(f.calls[1].r[4], 0x060E4000u);
        EXPECT_EQ(f.calls[2].addr, k0::F_06007128);
        EXPECT_EQ(f.calls[2].r[4], 0x060693D0u);
        EXPECT_EQ(f.calls[2].r[5], 320u);
        EXPECT_EQ(f.calls[2].r[6], 224u);
        for (size_t i = 0; i < mc.screens.size(); ++i) {
            EXPECT_EQ(f.calls[3 + i].addr, mc.screens[i]) << "call " << 3 + i;
            if (mc.screens[i] == ROW4) {
                EXPECT_EQ(f.calls[3 + i].r[4], 0xFFFFFFFEu);  // s8 -2
            }
        }
        // The row is the menu stub's own write, so the routine itself may change nothing here.
        f.expect_ram_only({{k0::VS_MENU_ROW, k0::VS_MENU_ROW + 2}});
    }
}

// The routine's frame: R14 and R13 from the entry stub, R12 to R8 and PR from 06060004, all restored.
TEST(VstartMain, FrameOfTheEntryStub) {
    guest_fixture f(&vstart_module);
    uint32_t sp_at_menu = 0, r13_at_menu = 0, r14_at_menu = 0;
    for (uint32_t a : {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128}) f.stub(a);
    f.stub(MENU, [&](sh2_ctx &c) {
        // Eight registers of 4 bytes make the 32: R14 at -4, R13 at -8, R12 to R9 at -12 to -24,
        // R8 at -28 and PR at -32.
        sp_at_menu = c.r[15];
        r13_at_menu = f.get32(GT_STACK_TOP - 8);
        r14_at_menu = f.get32(GT_STACK_TOP - 4);
        // Row 6 ends the run after one visit, so the values noted come from a single call.
        f.put16(k0::VS_MENU_ROW, 6);
        c.r[0] = 0;
    });
    f.run(0x06060000);
    EXPECT_EQ(sp_at_menu, GT_STACK_TOP - 32);
    EXPECT_EQ(r14_at_menu, f.entry.r[14]);
    EXPECT_EQ(r13_at_menu, f.entry.r[13]);
    // Popping a register does not erase its slot, so the frame can still be read after the run.
    EXPECT_EQ(f.get32(GT_STACK_TOP - 32), SH2_SENTINEL_PR);  // PR last
    EXPECT_EQ(f.get32(GT_STACK_TOP - 28), f.entry.r[8]);
}

}  // namespace
