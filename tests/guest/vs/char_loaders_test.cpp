// The characters' immediate loader and streaming start under VS.BIN's addresses: the groups a
// selection names, the flag tests of the second group, and the loader's inner entries.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = GT_SCRATCH, LOAD_AT = 0x00200000;

// A recorded call reduced to its target and R4 to R7. Arguments a callee doesn't take are held as
// 0, so whole call lists can be compared with ==.
struct call {
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
// Lets the test library print readable calls when two lists differ.
std::ostream &operator<<(std::ostream &o, const call &c) {
    return o << "{" << gt_hex(c.addr) << " " << gt_hex(c.r4) << " " << gt_hex(c.r5) << " " << gt_hex(c.r6)
             << " " << gt_hex(c.r7) << "}";
}
// Must match the addresses the rig plants in the type records, so that an address in a call
// identifies the record it came from.
uint32_t pal(uint32_t entry) {
    return 0x060D0000 + 0x100 * entry;
}
// Expected palette call: the address from record entry, the colour number and the constant 15. R7
// is 0 because it isn't compared.
call P(uint32_t entry, uint32_t colour) {
    return {vs::F_06064424, pal(entry), colour, 15, 0};
}
// Expected call carrying a kind and up to three numbers. In these tests the numbers are the
// group's palette colours less 0x400, such as 0x560 giving 0x160; unused ones are 0.
call N(uint32_t kind, uint32_t a, uint32_t b, uint32_t c) {
    return {vs::F_06061944, kind, a, b, c};
}
call L(uint32_t at, uint32_t variant, uint32_t kind) {
    return {vs::F_06060674, at, variant, kind, 0};
}
call F(uint32_t key) {
    return {vs::F_06061C9C, key, 0, 0, 0};
}

struct chars {
    guest_fixture f{&vs_module};
    std::set<uint32_t> flags;
    // The first size is odd on purpose: the next address must follow it exactly, with no rounding
    // up.
    uint32_t sizes[6] = {0x1001, 0x2000, 0x3000, 0x400, 0x5000, 0x6000};
    int opened = 0;
    chars() {
        for (uint32_t e = 0; e < 40; ++e) f.put32(vs::OBJ_TYPE_RECORDS + 16 * e + 12, pal(e));
        // Names lie 0x10 apart, so a name's index can be read back from its address.
        for (uint32_t n = 0; n < 20; ++n) f.put32(vs::RESOURCE_NAMES + 4 * n, 0x060E0000 + 0x10 * n);
        f.put32(vs::KIND_NAMES + 24, 0x060E1000);
        // The two file loaders advance by different amounts, so the end address also tells which
        // of them ran.
        f.stub(vs::F_06060674, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
        f.stub(vs::F_060606CA, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x800; });
        // Answers by the whole packed key. The value 4 is not the bit a real test of these keys
        // would return, so callers may rely on nonzero only.
        f.stub(vs::F_06061C9C, [this](sh2_ctx &c) { c.r[0] = flags.count(c.r[4]) ? 4 : 0; });
        // Handles count up from 0x100 in opening order, which lets the next stub find the matching
        // size.
        f.stub(k0::F_0600920C, [this](sh2_ctx &c) { c.r[0] = 0x100 + opened++; });
        f.stub(k0::F_06009262, [this](sh2_ctx &c) { c.r[0] = sizes[(c.r[4] - 0x100) % 6]; });
        for (uint32_t a : {vs::F_06064424, vs::F_06061944}) f.stub(a);
    }
    // Registers a callee doesn't take hold leftovers from earlier code; they are zeroed here so
    // that they can't fail a comparison.
    std::vector<call> calls() const {
        std::vector<call> v;
        for (const call_rec &c : f.calls) {
            // Only the arguments each callee takes.
            const int n = c.addr == vs::F_06061C9C                               ? 1
                          : c.addr == vs::F_060606CA                             ? 2
                          : c.addr == vs::F_06060674 || c.addr == vs::F_06064424 ? 3
                                                                                 : 4;
            v.push_back({c.addr, c.r[4], n > 1 ? c.r[5] : 0, n > 2 ? c.r[6] : 0, n > 3 ? c.r[7] : 0});
        }
        return v;
    }
    std::vector<call> load(uint32_t selection) {
        f.c.r[4] = LOAD_AT;
        f.c.r[5] = selection;
        f.run(vs::F_0606367C);
        return calls();
    }
    std::vector<call> stream(uint32_t selection) {
        f.c.r[4] = REC;
        f.c.r[5] = 0x00300000;
        f.c.r[6] = selection;
        // Prefills the record, so that a stray write of 0 into it would also count as a change.
        f.fill(REC, REC + 256, 0xEE);
        f.run(vs::F_0606388C);
        return calls();
    }
};
void add(std::vector<call> &v, const std::vector<call> &w) {
    v.insert(v.end(), w.begin(), w.end());
}

// The selection has one nibble per group, the lowest for group A. Bit 3 of a nibble selects the
// group and bit 0 its variant; bits 1 and 2 alone load nothing. So 0x9 is group A with variant 1,
// and 0x8008 is groups A and D with variant 0.
TEST(VsCharLoader, Selections) {
    const std::vector<call> A = {P(2, 0x560), P(3, 0x570), N(1, 0x160, 0x170, 0)};
    const std::vector<call> C = {P(4, 0x5A0), P(5, 0x5B0), N(3, 0x1A0, 0x1B0, 0), P(34, 0x5C0),
                                 N(6, 0x1C0, 0, 0)};
    const std::vector<call> D = {P(9, 0x5D0), P(10, 0x5E0), N(4, 0x1D0, 0x1E0, 0)};
    const std::vector<call> E = {P(11, 0x5F0), P(12, 0x600), P(13, 0x610), N(5, 0x1F0, 0x200, 0x210)};
    struct {
        const char *name;
        uint32_t selection;
        std::vector<call> want;
        uint32_t end;
    } rows[] = {
        {"nothing", 0, {}, LOAD_AT},
        {"bits 1 and 2 of every group", 0x66666, {}, LOAD_AT},
        {"group A, variant 1", 0x9, {L(LOAD_AT, 1, 1)}, LOAD_AT + 0x1000},
        {"group C: the one-variant file after kind 3",
         0x800,
         {L(LOAD_AT, 0, 3), {vs::F_060606CA, LOAD_AT + 0x1000, 6, 0, 0}},
         LOAD_AT + 0x1800},
        {"groups A and D packed", 0x8008, {L(LOAD_AT, 0, 1)}, LOAD_AT + 0x2000},
        {"group E, variant 1", 0x90000, {L(LOAD_AT, 1, 5)}, LOAD_AT + 0x1000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        chars t;
        std::vector<call> want = r.want;
        // The rows list the leading file loads; the palette and number calls that follow them are
        // appended here. For 0x8008 the load of D comes after all of A's calls and starts where
        // A's file ended.
        if (r.selection == 0x9) add(want, A);
        if (r.selection == 0x800) add(want, C);
        if (r.selection == 0x8008) {
            add(want, A);
            want.push_back(L(LOAD_AT + 0x1000, 0, 4));
            add(want, D);
        }
        if (r.selection == 0x90000) add(want, E);
        EXPECT_EQ(t.load(r.selection), want);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(r.end));
        if (r.want.empty()) t.f.expect_ram_only({});
    }
}

// The second group: one test of each flag, the second before the file; kind 2 gets the colour
// numbers in both cases.
TEST(VsCharLoader, SecondGroupFlags) {
    // These kind 2 calls close the group whichever file was loaded.
    const std::vector<call> tail = {P(6, 0x580), N(2, 0x180, 0x190, 0)};
    struct {
        const char *name;
        std::set<uint32_t> flags;
        std::vector<call> want;
    } rows[] = {
        {"flags clear", {}, {F(0x00030001), L(LOAD_AT, 1, 2), P(7, 0x590)}},
        {"first flag: kind 7",
         {0x00030001},
         {F(0x00030001), F(0x00030002), L(LOAD_AT, 1, 7), P(8, 0x590), N(7, 0x180, 0x190, 0)}},
        {"both flags: the next 16 colours",
         {0x00030001, 0x00030002},
         {F(0x00030001),
          F(0x00030002),
          L(LOAD_AT, 1, 7),
          {vs::F_06064424, pal(8) + 32, 0x590, 15, 0},
          N(7, 0x180, 0x190, 0)}},
        {"the second flag alone", {0x00030002}, {F(0x00030001), L(LOAD_AT, 1, 2), P(7, 0x590)}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        chars t;
        t.flags = r.flags;
        std::vector<call> want = r.want;
        add(want, tail);
        EXPECT_EQ(t.load(0x90), want);
        // The streaming start tests the first flag only.
        chars s;
        s.flags = r.flags;
        auto got = s.stream(0x90);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0], F(0x00030001));
        // The name index is twice the kind plus the variant: kind 2 with variant 1 gives 5, and
        // kind 7 gives 15.
        EXPECT_EQ(got[1].r4, 0x060E0000u + 0x10 * (r.flags.count(0x00030001) ? 15 : 5));
    }
}

TEST(VsCharLoader, InnerEntries) {
    {
        SCOPED_TRACE("06063760: the second group's end, then groups C to E as R14 says");
        chars t;
        // Entering past the prologue means the test must build the frame the epilogue will pop: 36
        // bytes, with the saved PR at offset 4. The final check of R15 proves that it was released
        // in full.
        t.f.c.r[15] -= 32 + 4;
        // R6 to R14 hold what the skipped code would have loaded: the pending palette argument,
        // the two bit masks, the callees, the record table, the load address and the selection.
        t.f.c.r[6] = 15;
        t.f.c.r[8] = 1;
        t.f.c.r[9] = 8;
        t.f.c.r[10] = vs::F_06060674;
        t.f.c.r[11] = vs::F_06061944;
        t.f.c.r[12] = vs::OBJ_TYPE_RECORDS;
        t.f.c.r[13] = 0x00205000;
        // Group D's bit 0x8000 shifted down one nibble is 0x0800. The low nibble belongs to the
        // second group, which is already past its selection test.
        t.f.c.r[14] = 0x0801;                    // the selection shifted once: group D only
        t.f.put32(t.f.c.r[15] + 4, 0x06012340);  // the saved PR
        EXPECT_EQ(t.f.run_raw(vs::F_06063760), 0x06012340u);
        const std::vector<call> want = {P(6, 0x580), N(2, 0x180, 0x190, 0), L(0x00205000, 0, 4),
                                        P(9, 0x5D0), P(10, 0x5E0),          N(4, 0x1D0, 0x1E0, 0)};
        EXPECT_EQ(t.calls(), want);
        EXPECT_EQ(t.f.c.r[0], 0x00206000u);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("06063796: the third group after the one-variant file");
        chars t;
        t.f.c.r[15] -= 32 + 4;
        t.f.c.r[0] = 0x00207000;
        // The colour of the group's first palette call is already in R5 at this entry.
        t.f.c.r[5] = 0x5A0;
        t.f.c.r[8] = 1;
        t.f.c.r[9] = 8;
        t.f.c.r[10] = vs::F_06060674;
        t.f.c.r[11] = vs::F_06061944;
        t.f.c.r[12] = vs::OBJ_TYPE_RECORDS;
        t.f.c.r[14] = 0x08;  // no group after C
        t.f.run_raw(vs::F_06063796);
        const std::vector<call> want = {P(4, 0x5A0), P(5, 0x5B0), N(3, 0x1A0, 0x1B0, 0), P(34, 0x5C0),
                                        N(6, 0x1C0, 0, 0)};
        EXPECT_EQ(t.calls(), want);
        EXPECT_EQ(t.f.c.r[0], 0x00207000u) << "R13 := the one-variant file's end";
    }
}

// The record keeps file handles from offset 176 and load addresses from offset 208, one word each,
// and R0 returns the number of files. There is one address more than there are files, because the
// end of the last file is stored too.
TEST(VsCharStream, Records) {
    {
        SCOPED_TRACE("nothing selected");
        chars t;
        EXPECT_TRUE(t.stream(0).empty());
        EXPECT_EQ(t.f.c.r[0], 0u);
        // The start address is written even when no file is opened.
        EXPECT_EQ(t.f.get32(REC + 208), 0x00300000u);
        t.f.expect_ram_only({{REC + 208, REC + 212}});
    }
    {
        SCOPED_TRACE("group A, variant 1");
        chars t;
        auto got = t.stream(0x9);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].r4, 0x060E0000u + 0x10 * 3);
        EXPECT_EQ(t.f.get32(REC + 176), 0x100u);
        // 0x00300000 plus the first size 0x1001: the end of the single file.
        EXPECT_EQ(t.f.get32(REC + 212), 0x00301001u);
        EXPECT_EQ(t.f.c.r[0], 1u);
        t.f.expect_ram_only({{REC + 176, REC + 180}, {REC + 208, REC + 216}});
    }
    SCOPED_TRACE("every group: six files, seven addresses");
    chars t;
    auto got = t.stream(0x88888);
    const uint32_t names[6] = {0x060E0000 + 0x10 * 2, 0x060E0000 + 0x10 * 4,
                               0x060E0000 + 0x10 * 6, 0x060E1000,
                               0x060E0000 + 0x10 * 8, 0x060E0000 + 0x10 * 10};
    // Six files take an open and a size call each, and the second group adds one flag test: 6 * 2
    // + 1 = 13. Group C accounts for two of the files.
    ASSERT_EQ(got.size(), 13u);
    uint32_t at = 0x00300000, k = 0;
    for (uint32_t i = 0; i < 6; ++i, ++k) {
        SCOPED_TRACE(i);
        // Steps over the flag test that precedes the second group's file.
        if (got[k].addr == vs::F_06061C9C) ++k;
        EXPECT_EQ(got[k].addr, k0::F_0600920C);
        EXPECT_EQ(gt_hex(got[k].r4), gt_hex(names[i]));
        ++k;
        EXPECT_EQ(got[k].addr, k0::F_06009262);
        EXPECT_EQ(got[k].r4, 0x100u + i);
        EXPECT_EQ(gt_hex(got[k].r5), gt_hex(at));
        EXPECT_EQ(got[k].r6, 0u);
        EXPECT_EQ(t.f.get32(REC + 176 + 4 * i), 0x100u + i);
        EXPECT_EQ(gt_hex(t.f.get32(REC + 208 + 4 * i)), gt_hex(at));
        // Each file must start where the one before it ended. The six sizes add up to 0x11401, so
        // the seventh address is 0x00311401.
        at += t.sizes[i];
    }
    EXPECT_EQ(gt_hex(t.f.get32(REC + 208 + 24)), gt_hex(at));
    EXPECT_EQ(t.f.c.r[0], 6u);
}

}  // namespace
