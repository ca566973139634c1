// A translated routine's frame of saves (push_saves / pop_saves) against the same pushes and pops done
// one word at a time through the bus: memory of both banks, the registers and every bus access, for
// stacks in the high bank (written in place), across its edges, in the low bank and off every bank.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "runtime/sh2.h"
#include "runtime/sh2_unit.h"

namespace {

struct Access {
    bool write;
    // A read is logged with value 0, so two reads compare equal on address alone.
    uint32_t addr, value;
    bool operator==(const Access &o) const { return write == o.write && addr == o.addr && value == o.value; }
};
std::vector<Access> g_log;
uint32_t log_rd(uint32_t a, int) {
    g_log.push_back({false, a, 0});
    // The result depends on the address, so a pop from the wrong place off the banks loads a
    // different value: 0x05000010 gives 0x5F5A5A4A.
    return a ^ 0x5A5A5A5Au;
}
void log_wr(uint32_t a, uint32_t v, int) {
    g_log.push_back({true, a, v});
}

struct State {
    sh2_ctx c;
    std::vector<uint8_t> hi, lo;
    std::vector<Access> log;
};

void start(sh2_ctx *c, uint32_t sp) {
    sh2_test_reset();
    bus = {log_rd, log_wr};
    g_log.clear();
    // Each word holds its own guest address, so a pop from the wrong place shows in the register.
    // The fill goes straight into the bank arrays and leaves the bus log empty.
    for (uint32_t i = 0; i < 0x100000; i += 4) {
        sh2_put_be32(sh2_wramh + i, 0x06000000u + i);
        sh2_put_be32(sh2_wraml + i, 0x00200000u + i);
    }
    *c = sh2_ctx{};
    for (uint32_t r = 0; r < 15; ++r) c->r[r] = 0x11111111u * r + 7;
    c->r[15] = sp;
    c->pr = 0x0600ABCDu;
    c->macl = 0xCAFEF00Du;
    c->mach = 0x0000BEEFu;
}

State finish(const sh2_ctx &c) {
    // The copies of both banks and the log have to be taken before the reset.
    State s{c, std::vector<uint8_t>(sh2_wramh, sh2_wramh + 0x100000),
            std::vector<uint8_t>(sh2_wraml, sh2_wraml + 0x100000), g_log};
    sh2_test_reset();
    return s;
}

uint32_t *reg(sh2_ctx *c, uint8_t code) {
    // Any code from 16 up other than SH2_PR and SH2_MACL lands on MACH, so a case naming another
    // register needs its own branch.
    return code < 16 ? &c->r[code] : code == SH2_PR ? &c->pr : code == SH2_MACL ? &c->macl : &c->mach;
}

void expect_same(const State &got, const State &want) {
    for (int r = 0; r < 16; ++r) EXPECT_EQ(got.c.r[r], want.c.r[r]) << "R" << r;
    EXPECT_EQ(got.c.pr, want.c.pr);
    EXPECT_EQ(got.c.macl, want.c.macl);
    EXPECT_EQ(got.c.mach, want.c.mach);
    EXPECT_TRUE(got.hi == want.hi) << "high bank differs";
    EXPECT_TRUE(got.lo == want.lo) << "low bank differs";
    // Returns on unequal lengths, since the loop below indexes both logs by the size of the first.
    ASSERT_EQ(got.log.size(), want.log.size());
    for (size_t i = 0; i < got.log.size(); ++i) EXPECT_TRUE(got.log[i] == want.log[i]) << "bus access " << i;
}

struct Case {
    const char *what;
    uint32_t sp;
    sh2_saves saves;
    // Index of the first save to push; the pop test ignores it and takes the whole list.
    int from;
};

// Four pushes from 0x06000008 leave the bank after 0x06000004 and 0x06000000; four pops from
// 0x060FFFF8 leave it at the other end after two words.
const Case kCases[] = {
    {"high bank", 0x0600F000u, {14, 13, 12, SH2_PR}, 0},
    {"push chain step", 0x0600F000u, {14, 13, 12, 11, 10, SH2_PR}, 2},
    {"fifteen saves", 0x0600F000u, {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, SH2_PR, SH2_MACL, SH2_MACH, 3}, 0},
    {"unaligned stack", 0x0600F003u, {14, 13, SH2_PR}, 0},
    {"cache-through mirror", 0x2600F000u, {14, 13, SH2_MACH}, 0},
    {"bottom edge of the high bank", 0x06000008u, {14, 13, 12, SH2_PR}, 0},
    {"top edge of the high bank", 0x060FFFF8u, {14, 13, 12, SH2_PR}, 0},
    {"low bank", 0x00210000u, {14, 13, SH2_PR}, 0},
    {"no bank", 0x05000010u, {14, 13}, 0},
    {"a list naming R15", 0x0600F000u, {14, 15, 13}, 0},
    {"the same register twice", 0x0600F000u, {13, 13, SH2_PR}, 0},
    {"nothing to push", 0x0600F000u, {14, 13}, 2},
};

TEST(Frame, PushesAsOneWordAtATime) {
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.what);
        sh2_ctx c;
        start(&c, k.sp);
        push_saves(&c, k.saves, k.from);
        State got = finish(c);
        start(&c, k.sp);
        // R15 in a list is read when its turn comes, already lowered by the pushes before it.
        for (int i = k.from; i < k.saves.n; ++i) push(&c, *reg(&c, k.saves.code[i]));
        expect_same(got, finish(c));
    }
}

TEST(Frame, PopsAsOneWordAtATime) {
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.what);
        sh2_ctx c;
        start(&c, k.sp);
        pop_saves(&c, k.saves);
        State got = finish(c);
        start(&c, k.sp);
        // With {14, 15, 13} from 0x0600F000, R13 takes the first word, R15 is loaded with
        // 0x0600F004 from the second, and R14 is then popped from that address.
        for (int i = k.saves.n - 1; i >= 0; --i) *reg(&c, k.saves.code[i]) = pop(&c);
        expect_same(got, finish(c));
    }
}

// The routine's own form: a constant list, so the frame code is folded at compile time.
TEST(Frame, ConstantListRoundTrip) {
    static constexpr sh2_saves kSaves{14, 13, 12, 11, SH2_PR};
    sh2_ctx c;
    start(&c, 0x0600F000u);
    const sh2_ctx before = c;
    push_saves(&c, kSaves);
    EXPECT_EQ(c.r[15], 0x0600F000u - 20);
    // The first save listed lies highest, 4 below the old stack pointer; PR, the fifth, lies 20
    // below it.
    EXPECT_EQ(sh2_bus_rd32(0x0600EFFCu), before.r[14]);
    EXPECT_EQ(sh2_bus_rd32(0x0600EFECu), before.pr);
    for (int r = 11; r < 15; ++r) c.r[r] = 0;
    c.pr = 0;
    pop_saves(&c, kSaves);
    EXPECT_EQ(memcmp(c.r, before.r, sizeof c.r), 0);
    EXPECT_EQ(c.pr, before.pr);
    // Neither the frame nor the two reads above went through the bus handlers.
    EXPECT_TRUE(g_log.empty());
    sh2_test_reset();
}

}  // namespace
