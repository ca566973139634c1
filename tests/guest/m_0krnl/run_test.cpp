// The per-frame task runner: walk order, steps over runs, handler registers, runs freed and allocated
// by handlers, the end of the table, and the walk continued at its resume entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t rec(uint32_t i) {
    return k0::TASKS + 128 * i;
}
constexpr uint32_t H1 = 0x06070000u, H2 = 0x06070100u, H3 = 0x06070200u, H4 = 0x06070300u;

void run_at(guest_fixture &f, uint32_t index, uint32_t length, uint32_t handler) {
    f.put16(rec(index), length);
    f.put32(rec(index) + 4, handler);
}

std::vector<uint32_t> records_called(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &r : f.calls) out.push_back((r.r[4] - k0::TASKS) / 128);
    return out;
}

TEST(TaskRunner, EmptyTableCallsNothing) {
    guest_fixture f(&m_0krnl_module);
    f.c.pr = 0x06071000u;
    f.run(0x0600D730);
    EXPECT_TRUE(f.calls.empty());
    // The five saved words: PR at the lowest address, R8 at the highest.
    const uint32_t want[] = {0x06071000u, GT_CANARY + 11, GT_CANARY + 10, GT_CANARY + 9, GT_CANARY + 8};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 20 + 4 * i)), gt_hex(want[i])) << i;
    f.expect_ram_only({});
}

TEST(TaskRunner, HandlersInTableOrderWithTheirRegisters) {
    guest_fixture f(&m_0krnl_module);
    run_at(f, 0, 3, 0);  // no handler: skipped whole, records 1 and 2 not examined
    run_at(f, 1, 1, H4);
    run_at(f, 2, 1, H4);
    run_at(f, 3, 2, H1);
    f.put16(rec(4), 0x7777);  // the run's own data in its second record
    run_at(f, 5, 1, H2);
    run_at(f, 639, 1, H3);  // the last record: called, then the walk ends
    for (uint32_t h : {H1, H2, H3, H4}) f.stub(h);
    f.run(0x0600D730);
    EXPECT_EQ(records_called(f), (std::vector<uint32_t>{3, 5, 639}));
    ASSERT_EQ(f.calls.size(), 3u);
    const call_rec &r = f.calls[0];
    EXPECT_EQ(gt_hex(r.addr), gt_hex(H1));
    EXPECT_EQ(gt_hex(r.r[8]), gt_hex(rec(3)));
    EXPECT_EQ(r.r[0], 256u);
    EXPECT_EQ(r.r[11], 256u);
    EXPECT_EQ(gt_hex(r.r[1]), gt_hex(H1));
    EXPECT_EQ(gt_hex(r.r[9]), gt_hex(k0::TASKS_END));
    EXPECT_EQ(r.r[10], 128u);
    EXPECT_EQ(gt_hex(r.pr), gt_hex(k0::F_0600D75C));
    EXPECT_EQ(r.r[15], GT_STACK_TOP - 20);
    f.expect_ram_only({});
}

TEST(TaskRunner, RunsFreedAndAllocatedByHandlers) {
    guest_fixture f(&m_0krnl_module);
    run_at(f, 2, 4, H1);   // frees itself: the walk still steps 512 bytes, to record 6
    run_at(f, 6, 1, H2);   // allocates record 9 (run the same walk) and record 0 (next walk only)
    run_at(f, 12, 1, H4);  // freed by record 9's handler before the walk reaches it
    f.stub(H1, [](sh2_ctx &x) {
        for (uint32_t k = 0; k < 4; ++k) sh2_bus_wr16(x.r[4] + 128 * k, 0);
    });
    f.stub(H2, [](sh2_ctx &) {
        sh2_bus_wr16(rec(9), 1);
        sh2_bus_wr32(rec(9) + 4, H3);
        sh2_bus_wr16(rec(0), 1);
        sh2_bus_wr32(rec(0) + 4, H3);
    });
    f.stub(H3, [](sh2_ctx &x) {
        if (x.r[4] == rec(9)) sh2_bus_wr16(rec(12), 0);
    });
    f.stub(H4);
    f.run(0x0600D730);
    EXPECT_EQ(records_called(f), (std::vector<uint32_t>{2, 6, 9}));
    f.run(0x0600D730);
    EXPECT_EQ(records_called(f), (std::vector<uint32_t>{0, 6, 9})) << "record 2 is free now, 0 is new";
}

// A handler whose return comes back through the resume path: the walk goes on at 0600D75C with the
// same record and step, and the next handler is called once.
TEST(TaskRunner, WalkContinuesAtTheResumeEntry) {
    guest_fixture f(&m_0krnl_module);
    run_at(f, 4, 3, H1);
    run_at(f, 7, 1, H2);
    f.stub(H1, [](sh2_ctx &x) { x.next = 0x06071234u; });  // ended elsewhere
    f.stub(H2);
    f.c.pr = 0x06071000u;
    f.run_raw(0x0600D730);
    EXPECT_EQ(f.resumes, std::vector<uint32_t>{0x06071234u});
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(rec(4)));
    EXPECT_EQ(f.c.r[11], 384u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP - 20);
    // The resumed routine returns to 0600D75C, the walk's own entry there.
    f.c.pr = k0::F_0600D75C;
    uint32_t next = f.run_raw(0x0600D75C);
    EXPECT_EQ(gt_hex(next), gt_hex(0x06071000u)) << "the pops give the walk's caller";
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(H2));
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    for (int r = 8; r <= 11; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
}

}  // namespace
