// The PCM transfer-list service: a two-entry list run to its end (guard samples at ring starts, the
// next lower entry started, the accounts), the DMA address error, and the wait.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t H = demo::SLOT_TABLE + 20;
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;
constexpr uint32_t HDR = 0x06068340u;
constexpr uint32_t RA = 0x060B0000u, RB = 0x060B1000u;  // the rings (work RAM stands in for sound RAM)

struct list {
    guest_fixture f{&demo_module};
    std::vector<uint32_t> polls = {0};
    size_t poll_at = 0;
    std::vector<std::vector<uint32_t>> dma;
    std::vector<uint32_t> errors, commits, releases;
    list(uint8_t bits) {
        f.put32(H, S);
        f.put32(S + 368, HDR);
        f.put32(S + 36, RA);
        f.put8(HDR + 38, bits);
        f.put32(C + 128, 0x1000);
        f.put32(C + 132, RB);
        f.put32(C + 192, 1);
        f.put32(C + 196, 1);
        f.put32(C + 200, 0x800);
        f.put32(C + 204, 0x1000);
        f.put32(C + 208, 1);
        f.put32(C + 212, RA);  // entry 0: ring A's start
        f.put32(C + 216, 0x06070000);
        f.put32(C + 220, 0x100);
        f.put32(C + 224, RB);  // entry 1: ring B's start
        f.put32(C + 232, 0x200);
        f.put16(RA, 0x1234);
        f.put16(RB, 0xABCD);
        f.put32(demo::PCM_BUSY, 1);
        f.stub(k0::F_060123D8, [this](sh2_ctx &c) {
            c.r[0] = poll_at < polls.size() ? polls[poll_at] : 0;
            ++poll_at;
        });
        f.stub(k0::F_06012350, [this](sh2_ctx &c) { dma.push_back({c.r[4], c.r[5], c.r[6]}); });
        f.stub(demo::F_06061600, [this](sh2_ctx &c) { errors.push_back(c.r[4]); });
        f.stub(demo::F_06064448, [this](sh2_ctx &c) { commits.push_back(c.r[5]); });
        f.stub(demo::F_06061C10, [this](sh2_ctx &c) { releases.push_back(c.r[5]); });
    }
    void step() {
        f.c.r[4] = H;
        f.run(0x06061CD4);
    }
};

TEST(DemoPcmList, TwoEntriesRunToTheEnd) {
    for (uint8_t bits : {16, 8}) {
        SCOPED_TRACE(bits);
        list t(bits);
        t.polls = {2, 0, 0};
        t.step();  // still running
        EXPECT_TRUE(t.dma.empty());
        t.step();  // entry 1 done: its guard sample, entry 0 started
        if (bits == 16) {
            EXPECT_EQ(t.f.get16(RB + 0x1000 - 2), 0xABCDu);
        } else {
            EXPECT_EQ(t.f.get8(RB + 0x1000 - 1), 0xABu);
        }
        EXPECT_EQ(t.dma, (std::vector<std::vector<uint32_t>>{{RA, 0x06070000, 0x100}}));
        EXPECT_EQ(t.f.get32(C + 208), 0u);
        EXPECT_TRUE(t.commits.empty());
        t.step();  // entry 0 done: the accounts
        EXPECT_EQ(t.commits, std::vector<uint32_t>{0x800});
        EXPECT_EQ(t.releases, std::vector<uint32_t>{0x1000});
        EXPECT_EQ(t.f.get32(C + 196), 0u);
        EXPECT_EQ(t.f.get32(C + 200), 0u);
        EXPECT_EQ(t.f.get32(C + 204), 0u);
        EXPECT_EQ(t.f.get32(demo::PCM_BUSY), 0u);
        EXPECT_TRUE(t.errors.empty());
    }
}

TEST(DemoPcmList, MiddleOfARingAndAddressError) {
    list t(16);
    t.f.put32(C + 224, RB + 0x400);
    t.polls = {1};
    t.step();
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x802});
    EXPECT_EQ(t.f.get16(RB + 0x1000 - 2), 0u);  // no guard sample
    EXPECT_EQ(t.dma.size(), 1u);                // goes on as if finished
}

TEST(DemoPcmList, ModeZeroAndTheWait) {
    list t(16);
    t.f.put32(C + 192, 0);
    t.step();
    EXPECT_TRUE(t.f.calls.empty());
    t.f.put32(C + 192, 1);
    t.polls = {2, 2, 0, 0};
    t.f.c.r[4] = H;
    t.f.run(0x06061DF0);
    EXPECT_EQ(t.f.get32(C + 196), 0u);
    EXPECT_EQ(t.poll_at, 4u);
    t.f.c.r[4] = H;
    t.f.run(0x06061DF0);
    EXPECT_EQ(t.poll_at, 4u);  // no list: at once
}

}  // namespace
