// The slot selection screen's start and frame loop: the data file's pointers, the pattern and palette
// copies, and the loop's passes with every kernel service recorded.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// The file's header holds offsets from its own start, so each stored pointer is this address plus
// an offset, for example 0x00200000 + 0x2000 = 0x00202000 for part 1.
constexpr uint32_t BASE = 0x00200000u;

// Stubs for a whole run of the screen. A test changes exit_at and finish_at after construction and
// before the run, and the stubs read them at each call. The stubs hold a pointer to this object,
// so it must stay where it was built.
struct select_rig {
    guest_fixture f{&vstart_module};
    int exit_at = 0, finish_at = 1, exits = 0, passes = 0;
    uint32_t word20_at_clear = 0;
    select_rig() {
        f.stub(k0::F_0600938C, [this](sh2_ctx &) { word20_at_clear = f.get16(k0::LAYER_ENABLE); });
        for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_06006314, k0::F_060098F4, k0::F_06009908,
                           k0::F_060043DC, k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A})
            f.stub(a);
        // The header is written only when the load is called, so the routine gets the right
        // pointers only by reading it afterwards. The third offset leads to a table of 45 more,
        // one for each palette.
        f.stub(k0::F_06009124, [this](sh2_ctx &c) {
            f.put32(BASE, 0x100);
            f.put32(BASE + 4, 0x2000);
            f.put32(BASE + 8, 0x40);
            for (uint32_t k = 0; k < 45; ++k) f.put32(BASE + 0x40 + 4 * k, 0x1000 + 0x60 * k);
            c.r[0] = 0x12345;
        });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++exits == exit_at; });
        f.stub(vst::F_06060AE8, [this](sh2_ctx &c) {
            ++passes;
            EXPECT_EQ(f.get16(vst::SELECT_STATE), 0u);
            // Both answers have bit 16 set and differ only in the low half, 2 against 0. A loop
            // that tested the whole register would stop after the first pass.
            c.r[0] = passes == finish_at ? 0x10000u + 2 : 0x10000u;
        });
        f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
        f.put16(vst::SELECT_STATE, 0x5555);
        f.put16(vst::SELECT_RESULT, 0x5555);
    }
    // Picks out one routine's calls in the order they were made, with the registers recorded for
    // each.
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
};

TEST(VstartSelect, LoadsTheFileAndPalettes) {
    select_rig s;
    // Two passes show that the loop goes round once before the finish is taken.
    s.finish_at = 2;
    s.f.run(vst::F_0606092C);
    EXPECT_EQ(s.f.c.r[0], 0u);
    EXPECT_EQ(s.passes, 2);
    std::vector<uint32_t> start;
    // The size test keeps a run that made too few calls from reading past the end; the comparison
    // then fails instead.
    for (size_t i = 0; i < 6 && i < s.f.calls.size(); ++i) start.push_back(s.f.calls[i].addr);
    EXPECT_EQ(start, (std::vector<uint32_t>{k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314,
                                            k0::F_06009124, k0::F_060098F4}));
    EXPECT_EQ(s.f.calls[1].r[4], 3u);
    EXPECT_EQ(s.f.calls[3].r[4], 0x25E7FFFEu);
    EXPECT_EQ(s.f.calls[3].r[5], 0u);
    EXPECT_EQ(s.f.calls[3].r[6], 0u);
    EXPECT_EQ(s.word20_at_clear, 1u);
    auto load = s.calls_to(k0::F_06009124);
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(load[0].r[4], vst::SELECT_NAME);
    EXPECT_EQ(load[0].r[5], BASE);
    EXPECT_EQ(s.f.get32(vst::SELECT_FILE), BASE);
    EXPECT_EQ(s.f.get32(vst::SELECT_FILE_PART0), BASE + 0x100);
    EXPECT_EQ(s.f.get32(vst::SELECT_FILE_PART1), BASE + 0x2000);
    EXPECT_EQ(s.f.get32(vst::SELECT_FILE_PALETTES), BASE + 0x40);
    EXPECT_EQ(s.f.get32(vst::SELECT_VRAM), 0x25C60000u);
    auto longs = s.calls_to(k0::F_060098F4);
    ASSERT_EQ(longs.size(), 1u);
    EXPECT_EQ(longs[0].r[4], 0x25C60000u);
    EXPECT_EQ(longs[0].r[5], BASE + 0x2000);
    EXPECT_EQ(longs[0].r[6], 5792u);
    auto words = s.calls_to(k0::F_06009908);
    ASSERT_EQ(words.size(), 47u);
    // Sources lie 0x60 apart and destinations 32, so every copy needs its own table entry: index 2
    // goes from BASE + 0x10C0 to 0x0602967C.
    for (uint32_t k = 0; k < 45; ++k) {
        SCOPED_TRACE("grid index " + std::to_string(k));
        EXPECT_EQ(words[k].r[4], 0x0602963Cu + 32 * k);
        EXPECT_EQ(words[k].r[5], BASE + 0x1000 + 0x60 * k);
        EXPECT_EQ(words[k].r[6], 16u);
    }
    // This copy lands directly after the 45 others, at 0x0602963C + 32 * 45, and comes from module
    // data instead of the file. The last one leaves a gap of 32 bytes and takes the file's first
    // palette a second time.
    EXPECT_EQ(words[45].r[4], 0x06029BDCu);
    EXPECT_EQ(words[45].r[5], 0x060694F8u);
    EXPECT_EQ(words[46].r[4], 0x06029C1Cu);
    EXPECT_EQ(words[46].r[5], BASE + 0x1000);
    EXPECT_EQ(words[46].r[6], 16u);
    // the frame loop: the selection's last frame still runs its tasks and frame end
    EXPECT_EQ(s.calls_to(k0::F_0600D730).size(), 2u);
    // One frame end belongs to the set-up and one to each of the two passes.
    EXPECT_EQ(s.calls_to(k0::F_060043DC).size(), 3u);
    for (const call_rec &r : s.calls_to(k0::F_060071D4)) EXPECT_EQ(r.r[4], 0x06028C3Cu);
    EXPECT_EQ(s.f.calls.back().addr, k0::F_0600413A);
    EXPECT_TRUE(s.calls_to(k0::F_06006276).empty());
}

TEST(VstartSelect, ExitInTheFirstFrame) {
    select_rig s;
    s.exit_at = 1;
    // With 0 the per-frame stub does not finish the screen, which leaves the exit as the only way
    // out.
    s.finish_at = 0;
    s.f.run(vst::F_0606092C);
    EXPECT_EQ(s.f.c.r[0], 0xFFFFFFFFu);
    EXPECT_EQ(s.passes, 1);  // the per-frame routine still ran once
    EXPECT_EQ(s.exits, 1);
    EXPECT_EQ(s.calls_to(k0::F_06006276).size(), 1u);
    EXPECT_EQ(s.calls_to(k0::F_0600D730).size(), 1u);
    EXPECT_EQ(s.f.get16(vst::SELECT_RESULT), 0xFFFFu);
}

TEST(VstartSelect, AfterThePaletteLoop) {
    select_rig s;
    // The load is skipped on this path, so the test supplies the pointers and the first table
    // entry. The offset 0x700 differs from the load stub's 0x1000, so the source checked below
    // must have come from this table.
    s.f.put32(vst::SELECT_FILE, BASE);
    s.f.put32(vst::SELECT_FILE_PALETTES, BASE + 0x40);
    s.f.put32(BASE + 0x40, 0x700);
    for (int k = 0; k < 8; ++k) s.f.push_arg(0xA0000000u + k);
    // These are the values the skipped palette loop would have left: the copy routine and the
    // addresses of the two pointers set above.
    s.f.c.r[9] = k0::F_06009908;
    s.f.c.r[10] = vst::SELECT_FILE_PALETTES;
    s.f.c.r[11] = 1;
    s.f.c.r[13] = vst::SELECT_FILE;
    uint32_t next = s.f.run_raw(vst::F_060609EE);
    EXPECT_EQ(next, 0xA0000007u);
    EXPECT_EQ(s.f.c.r[15], GT_STACK_TOP);
    auto words = s.calls_to(k0::F_06009908);
    // Only the two copies that follow the 45-entry loop are left to do.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].r[5], 0x060694F8u);
    EXPECT_EQ(words[1].r[5], BASE + 0x700);
    EXPECT_TRUE(s.calls_to(k0::F_06009124).empty());
    EXPECT_EQ(s.passes, 1);
}

}  // namespace
