// Task records: allocation, free, byte size to record count, table clear.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t rec(uint32_t i) {
    return k0::TASKS + 128 * i;
}

struct used_run {
    uint32_t index, length;
};
struct alloc_case {
    const char *name;
    std::vector<used_run> used;
    uint32_t r4, r5, r6;
    int want;  // record index, or -1 for R0 = 0
    // When refused after reading: the last record read (R1, R2 its header) and the refused start (R4).
    int last = -1, refused = -1;
};

const alloc_case alloc_cases[] = {
    {"first fit from R4 in an empty table", {}, 5, 640, 3, 5},
    {"a used run is jumped over by its length", {{5, 4}}, 5, 640, 2, 9},
    {"a free gap too small is passed", {{10, 1}, {13, 2}}, 8, 640, 3, 15},
    {"run ending at R5 - 1 is taken (R5 is exclusive)", {{176, 350}}, 176, 528, 2, 526},
    {"run crossing R5 is refused (R5 is exclusive)", {{176, 350}}, 176, 528, 3, -1, 176, 526},
    {"R4 = R5 gives 0", {}, 20, 20, 1, -1},
    {"R4 > R5 gives 0", {}, 30, 20, 1, -1},
    {"indices and count are 16-bit", {}, 0x10000 + 176, 0x10000 + 528, 0x10000 + 2, 176},
    {"a full range gives 0", {{0, 32}}, 0, 32, 1, -1, 0, 32},
    {"runs of one record stepped over", {{0, 1}, {1, 1}, {2, 1}, {4, 1}, {5, 1}}, 0, 640, 2, 6},
    {"runs of one record refused at R5", {{0, 1}, {1, 1}, {2, 1}}, 0, 4, 2, -1, 2, 3},
    // An R5 past the high bank's last record: the headers are read over the bus.
    {"an end beyond the bank", {{0, 2}, {3, 1}}, 0, 0x4000, 2, 4},
    {"an end beyond the bank, refused", {{0, 2}}, 0, 0x3000, 0x3000, -1, 0, 2},
    {"the last records of the table", {{0, 637}}, 0, 640, 3, 637},
};

class Alloc : public ::testing::TestWithParam<alloc_case> {};

TEST_P(Alloc, Case) {
    const alloc_case &t = GetParam();
    SCOPED_TRACE(t.name);
    guest_fixture f(&m_0krnl_module);
    for (const used_run &u : t.used) {
        f.put16(rec(u.index), u.length);
        f.put16(rec(u.index) + 2, 0x1234);
        // The run's other records hold task data, also in their +0 words: never read by the search.
        for (uint32_t k = 1; k < u.length; ++k) f.put16(rec(u.index + k), 0xBEEF);
    }
    // A record freed earlier keeps its old header word +2 (freeing clears +0 only); taking it clears it.
    if (t.want >= 0) f.put16(rec((uint32_t)t.want) + 2, 0x5A5A);
    f.c.r[4] = t.r4;
    f.c.r[5] = t.r5;
    f.c.r[6] = t.r6;
    f.c.r[7] = 0x06061234;
    f.c.r[1] = 0x11111111;
    f.c.r[2] = 0x22222222;
    f.run(0x06009478);
    if (t.want < 0) {
        EXPECT_EQ(f.c.r[0], 0u);
        if (t.used.empty()) {  // no record read: R1 and R2 as they came, R4 the refused start
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(0x11111111u));
            EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(0x22222222u));
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(rec(t.r4 & 0xFFFF)));
        }
        if (t.refused >= 0) {
            EXPECT_EQ(f.c.r[1], (uint32_t)t.last);
            EXPECT_EQ(f.c.r[2], f.get16(rec((uint32_t)t.last)));
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(rec((uint32_t)t.refused)));
        }
        f.expect_ram_only({});
        return;
    }
    uint32_t a = rec((uint32_t)t.want);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(a));
    // The scratch registers as the search leaves them: R4 the run taken, R1 its last record's index
    // and R2 that record's (zero) header.
    EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(a));
    EXPECT_EQ(f.c.r[1], (uint32_t)t.want + (t.r6 & 0xFFFF) - 1);
    EXPECT_EQ(f.c.r[2], 0u);
    EXPECT_EQ(f.get16(a), t.r6 & 0xFFFF);
    EXPECT_EQ(f.get16(a + 2), 0u);
    EXPECT_EQ(f.get32(a + 4), 0x06061234u);
    f.expect_ram_only({{a, a + 8}});  // only the first record's header
}

INSTANTIATE_TEST_SUITE_P(Kernel, Alloc, ::testing::ValuesIn(alloc_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(Free, ZeroesTheLengthOfEveryRecordOfTheRunOnly) {
    struct {
        uint32_t n;
    } cases[] = {{0}, {1}, {3}};
    for (auto t : cases) {
        SCOPED_TRACE("run of " + std::to_string(t.n));
        guest_fixture f(&m_0krnl_module);
        uint32_t a = rec(40);
        f.put16(a, t.n);
        f.put16(a + 2, 7);
        f.put32(a + 4, 0x06070000);
        for (uint32_t k = 1; k < 5; ++k) {
            f.put16(rec(40 + k), 0x2222);
            f.put32(rec(40 + k) + 8, 0x33333333);
        }
        f.c.r[0] = 0x12345678;
        f.c.r[4] = a;
        f.run(0x060093FA);
        EXPECT_EQ(f.c.r[0], 0x12345678u) << "R0 keeps its value";
        EXPECT_EQ(f.c.r[1], GT_CANARY + 1) << "R1 is not scratch";
        EXPECT_EQ(f.c.r[4], a) << "R4 is not scratch";
        EXPECT_EQ(f.get32(GT_STACK_TOP - 4), t.n) << "the length in the stack word below R15";
        for (uint32_t k = 0; k < 5; ++k) {
            uint32_t want = k < t.n ? 0 : (k == 0 ? t.n : 0x2222);
            EXPECT_EQ(f.get16(rec(40 + k)), want) << "n = " << t.n << ", record " << k;
        }
        std::vector<ram_range> ok;
        for (uint32_t k = 0; k < t.n; ++k) ok.push_back({rec(40 + k), rec(40 + k) + 2});
        f.expect_ram_only(ok);  // +2, +4 and the data keep their values
    }
}

TEST(Free, TailJumpFromAHandlerReturnsToTheHandlersCaller) {
    guest_fixture f(&m_0krnl_module);
    f.put16(rec(3), 2);
    f.c.r[4] = rec(3);
    f.c.pr = 0x0600D75C;  // the task runner's resume point, left in PR by the handler's jump
    EXPECT_EQ(f.run(0x060093FA), 0x0600D75Cu);
}

int32_t srem(uint32_t a, uint32_t b) {
    return (int32_t)a % (int32_t)b;
}

TEST(SizeToRecords, RoundsUpAndGivesOneForZero) {
    struct {
        uint32_t size, want;
    } cases[] = {{0, 1}, {1, 1}, {128, 1}, {129, 2}, {212, 2}, {320, 3}, {0x10080, 1}, {0xFFFF, 512}};
    for (auto t : cases) {
        SCOPED_TRACE("size " + std::to_string(t.size));
        guest_fixture f(&m_0krnl_module);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)srem(x.r[1], x.r[0]); });
        f.c.r[4] = t.size;
        f.run(0x060094F4);
        EXPECT_EQ(f.c.r[0], t.want) << "size " << t.size;
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[1], t.size & 0xFFFF) << "dividend";
        EXPECT_EQ(f.calls[0].r[0], 128u) << "divisor";
        EXPECT_EQ(f.get32(GT_STACK_TOP - 4), SH2_SENTINEL_PR) << "PR saved on the stack";
        f.expect_ram_only({});
    }
}

TEST(ClearTable, EveryByteOfTheTableAndNothingElse) {
    guest_fixture f(&m_0krnl_module);
    for (uint32_t a = k0::TASKS - 8; a < k0::TASKS_END + 8; a += 4) f.put32(a, 0xA5A5A5A5);
    f.run(0x0600938C);
    for (uint32_t a = k0::TASKS; a < k0::TASKS_END; a += 4) ASSERT_EQ(f.get32(a), 0u) << gt_hex(a);
    EXPECT_EQ(f.get32(k0::TASKS - 4), 0xA5A5A5A5u);
    EXPECT_EQ(f.get32(k0::TASKS_END), 0xA5A5A5A5u);
    f.expect_ram_only({{k0::TASKS, k0::TASKS_END}});
}

}  // namespace
