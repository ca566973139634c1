// The main characters' graphics: the immediate loader, the streaming start and the registration.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs three entry points of the game module and compares the calls they make with lists written
// out by hand: one loads character files at once, one starts streaming them and one registers
// streamed files. The fixture fills the resource tables and puts stubs in place of the callees,
// and its run function turns the recorded calls into comparable values. The loader and the
// registration are checked against the same palette and colour steps per group. The registration
// reads file addresses from the record at REC, so that record has to be filled first, by a
// streaming run or by hand.
constexpr uint32_t LOADER = 0x06062D58, STREAM = 0x06062F68, REGISTER = 0x0606327A;
// The streaming start leaves file handles in REC from +176 and load addresses from +208, four
// bytes apart.
constexpr uint32_t REC = GT_SCRATCH, LOAD_AT = 0x00200000;

// Holds the argument registers as the callee received them, with zero for arguments it does not
// take. The comparison covers all five fields, so an expected call has to carry the same zeros.
struct call {
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
std::ostream &operator<<(std::ostream &o, const call &c) {
    return o << "{" << gt_hex(c.addr) << " " << gt_hex(c.r4) << " " << gt_hex(c.r5) << " " << gt_hex(c.r6)
             << " " << gt_hex(c.r7) << "}";
}
// Palette addresses are 0x100 apart, so pal(8) is 0x060D0800 and pal(8) + 32 still points inside
// entry 8.
uint32_t pal(uint32_t entry) {
    return 0x060D0000 + 0x100 * entry;
}
// The 15 is the number of colours less one, so one such call installs 16 colours.
call P(uint32_t entry, uint32_t colour) {
    return {game::F_06063B00, pal(entry), colour, 15, 0};
}
// In the expected lists a, b and c are the colour numbers of the matching palettes less 0x400: the
// palette at 0x560 appears here as 0x160.
call N(uint32_t kind, uint32_t a, uint32_t b, uint32_t c) {
    return {game::F_060620D0, kind, a, b, c};
}

// The stubs read flags, sizes and the open counter when they are called, so a test may set flags
// after construction. Guest memory and the open counter carry over from one run to the next on the
// same object, which lets the registration follow the streaming start.
struct chars {
    guest_fixture f{&game_module};
    std::set<uint32_t> flags;
    // The first size is odd on purpose of the address check: the second file must start at exactly
    // 0x1001 past the first, which would fail if the addresses were rounded up.
    uint32_t sizes[6] = {0x1001, 0x2000, 0x3000, 0x400, 0x5000, 0x6000};
    int opened = 0;
    chars() {
        for (uint32_t e = 0; e < 40; ++e) f.put32(game::RES_DIR + 16 * e + 12, pal(e));
        // The table is indexed by 2 * kind + variant, so kind 1 in variant 1 takes entry 3 and
        // kind 7 in variant 0 takes entry 14.
        for (uint32_t n = 0; n < 20; ++n) f.put32(game::VARIANT_NAMES + 4 * n, 0x060E0000 + 0x10 * n);
        // Offset 24 is pointer 6, the name for kind 6, which has a single variant and is not
        // looked up in the table above.
        f.put32(game::KIND_NAMES + 24, 0x060E1000);
        // Both loader stubs return the address after the file, and the next file must be loaded
        // there. The different sizes, 0x1000 and 0x800, show which of the two was called.
        f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x800; });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flags.count(c.r[4]) ? 4 : 0; });
        f.stub(k0::F_0600920C, [this](sh2_ctx &c) { c.r[0] = 0x100 + opened++; });
        // Handles count up from 0x100, so the handle less 0x100 gives the file's position in the
        // opening order and with it the size.
        f.stub(k0::F_06009262, [this](sh2_ctx &c) { c.r[0] = sizes[(c.r[4] - 0x100) % 6]; });
        for (uint32_t a : {game::F_06060CFE, game::F_06063B00, game::F_060620D0}) f.stub(a);
    }
    // Clears the recorded calls but not memory, then returns the calls in order. The flag queries
    // are dropped, so the expected lists do not depend on how often a flag is asked for.
    std::vector<call> run(uint32_t entry, uint32_t r4, uint32_t r5, uint32_t r6 = 0) {
        f.calls.clear();
        f.c.r[4] = r4;
        f.c.r[5] = r5;
        f.c.r[6] = r6;
        f.run(entry);
        std::vector<call> v;
        for (const call_rec &c : f.calls)
            if (c.addr != game::F_06062428) {
                // Only the arguments each callee takes.
                const int n = c.addr == game::F_06060DFE                                 ? 2
                              : c.addr == game::F_06060DA8 || c.addr == game::F_06063B00 ? 3
                                                                                         : 4;
                v.push_back({c.addr, c.r[4], c.r[5], n > 2 ? c.r[6] : 0, n > 3 ? c.r[7] : 0});
            }
        return v;
    }
};

// The loader takes the address, the variant and the resource number, in this order; the fourth
// register is not compared.
call L(uint32_t at, uint32_t variant, uint32_t res) {
    return {game::F_06060DA8, at, variant, res, 0};
}
// The palettes and colour numbers of each group with the flags clear.
const std::vector<call> GROUP_STEPS[5] = {
    {P(2, 0x560), P(3, 0x570), N(1, 0x160, 0x170, 0)},
    {P(7, 0x590), P(6, 0x580), N(2, 0x180, 0x190, 0)},
    {P(4, 0x5A0), P(5, 0x5B0), N(3, 0x1A0, 0x1B0, 0), P(34, 0x5C0), N(6, 0x1C0, 0, 0)},
    {P(9, 0x5D0), P(10, 0x5E0), N(4, 0x1D0, 0x1E0, 0)},
    {P(11, 0x5F0), P(12, 0x600), P(13, 0x610), N(5, 0x1F0, 0x200, 0x210)},
};
void add(std::vector<call> &v, const std::vector<call> &w) {
    v.insert(v.end(), w.begin(), w.end());
}

TEST(CharacterGraphics, ImmediateLoaderEveryGroup) {
    chars t;
    // The selection 0x88888 has bit 3 set in each of its five hex digits, which selects five
    // groups in variant 0. A group's file comes before its palettes, because the steps follow the
    // load directly.
    std::vector<call> want = {L(LOAD_AT, 0, 1)};
    add(want, GROUP_STEPS[0]);
    want.push_back(L(LOAD_AT + 0x1000, 0, 2));
    add(want, GROUP_STEPS[1]);
    want.push_back(L(LOAD_AT + 0x2000, 0, 3));
    // Group 2 loads a second file, resource 6, through the other loader before its palettes are
    // installed.
    want.push_back({game::F_06060DFE, LOAD_AT + 0x3000, 6, 0, 0});
    add(want, GROUP_STEPS[2]);
    want.push_back(L(LOAD_AT + 0x3800, 0, 4));
    add(want, GROUP_STEPS[3]);
    want.push_back(L(LOAD_AT + 0x4800, 0, 5));
    add(want, GROUP_STEPS[4]);
    auto got = t.run(LOADER, LOAD_AT, 0x88888);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "call " << i;
    // Five files of 0x1000 and one of 0x800 make 0x5800, and the loader returns the first free
    // address after them.
    EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(LOAD_AT + 0x5800));
}

TEST(CharacterGraphics, SelectionWords) {
    struct {
        const char *name;
        // One hex digit per group, group 0 lowest: bit 3 selects the group and bit 0 the variant.
        // In 0x00809 the digit 9 is group 0 in variant 1, the 0 skips group 1 and the 8 is group 2
        // in variant 0.
        uint32_t selection;
        std::vector<call> files;
        uint32_t end;
    } rows[] = {
        {"nothing selected", 0, {}, LOAD_AT},
        {"bits 1 and 2 select nothing", 0x66666, {}, LOAD_AT},
        {"group 0 in variant 1 and group 2",
         0x00809,
         {L(LOAD_AT, 1, 1), L(LOAD_AT + 0x1000, 0, 3), {game::F_06060DFE, LOAD_AT + 0x2000, 6, 0, 0}},
         LOAD_AT + 0x2800},
        {"group 4 alone in variant 1", 0x90000, {L(LOAD_AT, 1, 5)}, LOAD_AT + 0x1000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        chars t;
        std::vector<call> files;
        for (const call &c : t.run(LOADER, LOAD_AT, r.selection))
            if (c.addr == game::F_06060DA8 || c.addr == game::F_06060DFE) files.push_back(c);
        EXPECT_EQ(files, r.files);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(r.end));
    }
}

TEST(CharacterGraphics, SecondKindFlags) {
    struct {
        const char *name;
        // The first flag swaps kind 2 for kind 7, and the second only matters together with it.
        // Then the palette source moves on by 32 bytes, which is 16 colours of two bytes.
        std::set<uint32_t> flags;
        std::vector<call> want;
    } rows[] = {
        {"flags clear: kind 2", {}, {L(LOAD_AT, 0, 2), P(7, 0x590), P(6, 0x580), N(2, 0x180, 0x190, 0)}},
        {"first flag: kind 7",
         {0x00030001},
         {L(LOAD_AT, 0, 7), P(8, 0x590), N(7, 0x180, 0x190, 0), P(6, 0x580), N(2, 0x180, 0x190, 0)}},
        {"both flags: the next 16 colours",
         {0x00030001, 0x00030002},
         {L(LOAD_AT, 0, 7),
          {game::F_06063B00, pal(8) + 32, 0x590, 15, 0},
          N(7, 0x180, 0x190, 0),
          P(6, 0x580),
          N(2, 0x180, 0x190, 0)}},
        {"the second flag alone changes nothing",
         {0x00030002},
         {L(LOAD_AT, 0, 2), P(7, 0x590), P(6, 0x580), N(2, 0x180, 0x190, 0)}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        chars t;
        t.flags = r.flags;
        EXPECT_EQ(t.run(LOADER, LOAD_AT, 0x00080), r.want);
        // The registration takes the same files and palettes.
        chars u;
        u.flags = r.flags;
        u.f.put32(REC + 208, 0x00201000);
        // The halfword at +2 of a 14-byte kind record is passed on with its sign, so 0xFFFF must
        // arrive as 0xFFFFFFFF. Kind 2 keeps its zero.
        u.f.put16(game::KINDS + 14 * 7 + 2, 0xFFFF);
        std::vector<call> want = r.want;
        const uint32_t kind = r.want[0].r6;
        // Only the first call differs between the two entries: the file is registered from its
        // streamed address instead of being loaded, and the palette steps stay as they were.
        want[0] = {game::F_06060CFE, 0x00201000, kind == 7 ? 0xFFFFFFFFu : 0u, 0, 0};
        EXPECT_EQ(u.run(REGISTER, REC, 0x00080), want);
    }
}

TEST(CharacterGraphics, StreamingStartAndRegistration) {
    chars t;
    t.flags = {0x00030001};
    auto got = t.run(STREAM, REC, 0x00300000, 0x88888);
    // The files in the order kinds 1, 7, 3, 6, 4, 5, the one-variant file from its own table.
    const uint32_t names[6] = {0x060E0000 + 0x10 * 2, 0x060E0000 + 0x10 * 14,
                               0x060E0000 + 0x10 * 6, 0x060E1000,
                               0x060E0000 + 0x10 * 8, 0x060E0000 + 0x10 * 10};
    // Six files with two calls each, an open and then a read, so even positions are opens and odd
    // ones reads.
    ASSERT_EQ(got.size(), 12u);
    uint32_t at = 0x00300000;
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        EXPECT_EQ(got[2 * i].addr, k0::F_0600920C);
        EXPECT_EQ(gt_hex(got[2 * i].r4), gt_hex(names[i]));
        EXPECT_EQ(got[2 * i + 1].addr, k0::F_06009262);
        EXPECT_EQ(got[2 * i + 1].r4, 0x100u + i) << "the handle just opened";
        EXPECT_EQ(gt_hex(got[2 * i + 1].r5), gt_hex(at));
        EXPECT_EQ(got[2 * i + 1].r6, 0u) << "the whole file";
        EXPECT_EQ(t.f.get32(REC + 176 + 4 * i), 0x100u + i);
        EXPECT_EQ(gt_hex(t.f.get32(REC + 208 + 4 * i)), gt_hex(at));
        at += t.sizes[i];
    }
    EXPECT_EQ(gt_hex(t.f.get32(REC + 208 + 24)), gt_hex(at)) << "seven addresses, no alignment";
    EXPECT_EQ(t.f.c.r[0], 6u);
    // The registration of the same files.
    std::vector<call> want;
    // Kind 7 stands where kind 2 would be because the first flag is set, and kind 6 follows kind 3
    // as the second file of group 2.
    const uint32_t kinds[6] = {1, 7, 3, 6, 4, 5};
    for (uint32_t i = 0; i < 6; ++i) {
        // The halfwords at +2, +6 and +10 get values that differ by file and by field, so a
        // swapped field or a wrong record shows up in the arguments.
        t.f.put16(game::KINDS + 14 * kinds[i] + 2, 10 + i);
        t.f.put16(game::KINDS + 14 * kinds[i] + 6, 20 + i);
        t.f.put16(game::KINDS + 14 * kinds[i] + 10, 30 + i);
    }
    auto file = [&](uint32_t i) {
        return call{game::F_06060CFE, t.f.get32(REC + 208 + 4 * i), 10 + i, 20 + i, 30 + i};
    };
    want.push_back(file(0));
    add(want, GROUP_STEPS[0]);
    want.push_back(file(1));
    add(want, {P(8, 0x590), N(7, 0x180, 0x190, 0), P(6, 0x580), N(2, 0x180, 0x190, 0)});
    want.push_back(file(2));
    want.push_back(file(3));
    add(want, GROUP_STEPS[2]);
    want.push_back(file(4));
    add(want, GROUP_STEPS[3]);
    want.push_back(file(5));
    add(want, GROUP_STEPS[4]);
    EXPECT_EQ(t.run(REGISTER, REC, 0x88888), want);

    // With nothing selected the start address is still written as the first entry, the count
    // returned is 0, and neither entry makes a call.
    chars none;
    EXPECT_TRUE(none.run(STREAM, REC, 0x00300000, 0).empty());
    EXPECT_EQ(gt_hex(none.f.get32(REC + 208)), gt_hex(0x00300000));
    EXPECT_EQ(none.f.c.r[0], 0u);
    EXPECT_TRUE(none.run(REGISTER, REC, 0).empty());
    // Group 0 in variant 1 and group 2: three files, name-table entries 3 and 6, then the one-variant one.
    chars some;
    auto s = some.run(STREAM, REC, 0x00300000, 0x00809);
    // Three files make six calls; the opens are at 0, 2 and 4.
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(gt_hex(s[0].r4), gt_hex(0x060E0000 + 0x10 * 3));
    EXPECT_EQ(gt_hex(s[2].r4), gt_hex(0x060E0000 + 0x10 * 6));
    EXPECT_EQ(gt_hex(s[4].r4), gt_hex(0x060E1000));
    EXPECT_EQ(some.f.c.r[0], 3u);
}

}  // namespace
