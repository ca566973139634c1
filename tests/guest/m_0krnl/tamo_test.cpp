// The tamo peripheral library: set-up layout, the command issue, the collection cycle (publishing,
// interval, incomplete cycles, the reset button) and the table routines. The tamo registers are a
// byte file here; every write is logged.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

uint8_t g_tamo[0x80];
std::vector<std::pair<uint32_t, uint32_t>> g_tw;

uint32_t tamo_rd(uint32_t a, int size) {
    if (size == 1 && a >= 0x20100000u && a < 0x20100080u) return g_tamo[a - 0x20100000u];
    return 0;
}
void tamo_wr(uint32_t a, uint32_t v, int size) {
    if (size == 1 && a >= 0x20100000u && a < 0x20100080u) {
        g_tamo[a - 0x20100000u] = (uint8_t)v;
        g_tw.push_back({a, v});
    }
}
struct tamo {
    sh2_bus_ops saved = bus;
    tamo() {
        for (uint8_t &b : g_tamo) b = 0;
        g_tw.clear();
        bus = {tamo_rd, tamo_wr};
    }
    ~tamo() { bus = saved; }
};

constexpr uint32_t BUF = 0x06080000u, BIOS_SET = 0x06001000u, BIOS_MASK = 0x06001010u;

void bios(guest_fixture &f, std::vector<uint32_t> *log) {
    f.put32(k0::BIOS_SET_ORIX_INT, BIOS_SET);
    f.put32(k0::BIOS_CHANGE_MASK, BIOS_MASK);
    f.stub(BIOS_SET, [log](sh2_ctx &x) {
        log->push_back(x.r[4]);
        log->push_back(x.r[5]);
    });
    f.stub(BIOS_MASK, [log](sh2_ctx &x) {
        log->push_back(x.r[4]);
        log->push_back(x.r[5]);
    });
}

uint32_t setup(guest_fixture &f, uint32_t mode, uint32_t max, uint32_t kept, uint32_t interval) {
    f.c.r[15] = GT_STACK_TOP;
    f.push_arg(interval);
    uint32_t top = f.c.r[15];
    f.c.r[4] = mode;
    f.c.r[5] = max;
    f.c.r[6] = kept;
    f.c.r[7] = BUF;
    f.c.pr = SH2_SENTINEL_PR;
    f.run_raw(0x06015428);
    EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], top);
    return f.c.r[0];
}

TEST(Tamo, SetUpForThePads) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> bios_log;
    bios(f, &bios_log);
    f.put8(k0::PER_RESET_FLAG, 1);
    EXPECT_EQ(setup(f, 2, 12, 2, 0x300), 0u);
    EXPECT_EQ(f.get8(k0::PER_MODE), 2u);
    EXPECT_EQ(f.get16(k0::PER_MAX), 12u);
    EXPECT_EQ(f.get8(k0::PER_KEPT), 2u);
    EXPECT_EQ(f.get8(k0::PER_INTERVAL), 0u) << "the interval's low byte";
    EXPECT_EQ(f.get32(k0::PER_FRONT_TABLE), BUF);
    EXPECT_EQ(f.get32(k0::PER_BACK_TABLE), BUF + 48);
    EXPECT_EQ(f.get32(k0::PER_STAGING), BUF + 96);
    EXPECT_EQ(f.get32(k0::RTC_RECORD_A_PTR), k0::RTC_RECORD_A);
    EXPECT_EQ(f.get32(k0::RTC_RECORD_PTR), k0::RTC_RECORD_B);
    EXPECT_EQ(f.get32(k0::PER_FRONT_PORTS), k0::PER_PORTS_B);
    EXPECT_EQ(f.get32(k0::PER_BACK_PORTS), k0::PER_PORTS_A);
    EXPECT_EQ(f.get_bytes(k0::PER_PORTS_A, 8), (std::vector<uint8_t>{0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0}));
    EXPECT_EQ(f.get8(k0::PER_RESET_FLAG), 0u);
    EXPECT_EQ(f.get8(k0::PER_ID_EXPECTED), 1u) << "the cycle was reset";
    EXPECT_EQ(bios_log, (std::vector<uint32_t>{0x47, k0::F_060157B6, 0xFFFFFF7Fu, 0}));
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {k0::TAMO_DDR1, 0}, {k0::TAMO_DDR2, 0}, {k0::TAMO_EXLE, 0}, {k0::TAMO_IOSEL, 0}, {k0::TAMO_SF, 1},
        {0x20100001u, 1},   {0x20100003u, 0x08}, {0x20100005u, 0xF0}, {k0::TAMO_COMREG, 0x10}};
    EXPECT_EQ(g_tw, want);
}

TEST(Tamo, ParametersPerMode) {
    struct {
        uint32_t mode, kept;
        std::vector<uint8_t> params;
    } cases[] = {{0, 2, {1, 0, 0xF0}}, {1, 2, {0, 0x08, 0xF0}}, {2, 16, {1, 0x58, 0xF0}}};
    for (auto &t : cases) {
        SCOPED_TRACE("mode " + std::to_string(t.mode));
        guest_fixture f(&m_0krnl_module);
        tamo tm;
        std::vector<uint32_t> log;
        bios(f, &log);
        setup(f, t.mode, 4, t.kept, 0);
        EXPECT_EQ(f.get_bytes(k0::PER_PARAMS, 3), t.params);
    }
}

TEST(Tamo, BusyTamoRefusesTheCommand) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    g_tamo[0x63] = 1;
    EXPECT_EQ(setup(f, 1, 4, 2, 0), 1u);
    for (auto &w : g_tw) EXPECT_NE(w.first, k0::TAMO_COMREG);
}

uint32_t collect(guest_fixture &f) {
    g_tamo[0x63] = 0;  // the previous command has finished
    f.c.r[4] = 0x06081000u;
    f.c.r[5] = 0x06081004u;
    f.c.r[15] = GT_STACK_TOP;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060155C2);
    return f.c.r[0];
}

TEST(Tamo, CollectPublishesAndIssues) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 2, 4, 2, 0);
    // A complete cycle: two entries parsed, a clock record received.
    f.put32(k0::PER_ENTRIES, 2);
    f.put8(k0::RTC_READY, 1);
    g_tw.clear();
    EXPECT_EQ(collect(f), 0u);
    EXPECT_EQ(f.get32(0x06081000u), BUF + 16) << "the back table became the front";
    EXPECT_EQ(f.get32(k0::PER_BACK_TABLE), BUF);
    EXPECT_EQ(f.get32(0x06081004u), k0::PER_PORTS_A);
    EXPECT_EQ(f.get32(k0::RTC_RECORD_PTR), k0::RTC_RECORD_A) << "clock records exchanged";
    EXPECT_EQ(f.get8(k0::PER_TIME_NEW), 1u);
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 0u) << "the cycle was reset";
    ASSERT_FALSE(g_tw.empty());
    EXPECT_EQ(g_tw.back(), (std::pair<uint32_t, uint32_t>{k0::TAMO_COMREG, 0x10}));
}

TEST(Tamo, IntervalSkipsCalls) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 1, 4, 2, 2);
    f.stub(k0::F_06016020);
    for (int call = 0; call < 6; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        g_tw.clear();
        EXPECT_EQ(collect(f), 0u);
        EXPECT_EQ(!g_tw.empty(), call % 3 == 2) << "a cycle on every third call";
    }
}

TEST(Tamo, ModeZeroCollectReturnsOne) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 0, 4, 2, 0);
    f.put32(0x06081000u, 0x1234);
    EXPECT_EQ(collect(f), 1u);
    EXPECT_EQ(f.get32(0x06081000u), 0u);
}

TEST(Tamo, ResetButtonOnTheThirdCall) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 1, 4, 2, 0);
    f.stub(k0::F_06016020);
    g_tamo[0x61] = 0x10;
    for (int call = 1; call <= 4; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        collect(f);
        EXPECT_EQ(f.get8(k0::PER_RESET_FLAG), call >= 3 ? 1u : 0u);
        EXPECT_EQ(f.get32(k0::PER_RESET_COUNT), call >= 3 ? 2u : (uint32_t)call);
    }
    g_tamo[0x61] = 0;
    collect(f);
    EXPECT_EQ(f.get8(k0::PER_RESET_FLAG), 0u);
}

// An unfinished cycle is completed from the previous one twice; on the third call the missing
// connectors read {0xF0, 0x0F} and the ports not parsed {0xF0, 0}.
TEST(Tamo, IncompleteCycles) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 2, 4, 2, 0);
    f.stub(k0::F_06016020);
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        // The parser stopped on port 0 with two connectors still expected and one entry written.
        f.put32(k0::PER_ENTRIES, 1);
        f.put8(k0::PER_PARSE_STATE, 2);
        f.put32(k0::PER_CONNECTORS, 2);
        f.put32(k0::PER_PORT, 0);
        uint32_t back = f.get32(k0::PER_BACK_TABLE), back_ports = f.get32(k0::PER_BACK_PORTS);
        f.calls.clear();
        collect(f);
        if (call < 3) {
            EXPECT_EQ(f.calls.size(), 1u) << "completed from the front tables";
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get_bytes(back + 4, 8), (std::vector<uint8_t>{0xF0, 0x0F, 0, 0, 0xF0, 0x0F, 0, 0}));
            EXPECT_EQ(f.get_bytes(back_ports + 2, 2), (std::vector<uint8_t>{0xF0, 0}));
            EXPECT_EQ(f.get8(k0::PER_INCOMPLETE), 2u);
        }
    }
}

TEST(Tamo, TableChecks) {
    guest_fixture f(&m_0krnl_module);
    f.put16(k0::PER_MAX, 3);
    f.put32(k0::PER_ENTRIES, 2);
    f.run(0x06015DAC);
    EXPECT_EQ(f.get8(k0::PER_PARSE_STATE), 0u);
    f.put32(k0::PER_ENTRIES, 3);
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06015DAC);
    EXPECT_EQ(f.get8(k0::PER_PARSE_STATE), 1u);
    tamo t;
    f.put8(k0::PER_PARSE_STATE, 0);
    f.put32(k0::PER_READ_ADDR, k0::TAMO_SR);
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06015DC4);
    EXPECT_EQ(f.get8(k0::PER_PARSE_STATE), 0u) << "no more data";
    g_tamo[0x61] = 0x20;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06015DC4);
    EXPECT_EQ(f.get8(k0::PER_PARSE_STATE), 2u);
}

}  // namespace
