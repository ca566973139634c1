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

// Drives the set-up, collection, interrupt and parser routines with the register bus replaced by a
// byte array and a write log. Set-up lays out a front and a back table, the interrupt handler
// parses batches from the output registers into the back one, and collection exchanges the two and
// issues the next command. The tests either go through these steps in that order or write the
// parser's counters directly to imitate a cycle. The array and the log are shared by all tests, so
// each needs its own tamo object, whose constructor empties them.
uint8_t g_tamo[0x80];
// Address and value of each accepted write, oldest first; the value is logged as passed, before it
// is cut to a byte.
std::vector<std::pair<uint32_t, uint32_t>> g_tw;

// Only byte accesses inside the 0x80-byte window reach the array; another size or address reads as
// 0.
uint32_t tamo_rd(uint32_t a, int size) {
    if (size == 1 && a >= 0x20100000u && a < 0x20100080u) return g_tamo[a - 0x20100000u];
    return 0;
}
// Writes outside the window or wider than a byte are dropped without a log entry. An accepted
// write stays readable until something overwrites it, as nothing here behaves like the real
// peripheral.
void tamo_wr(uint32_t a, uint32_t v, int size) {
    if (size == 1 && a >= 0x20100000u && a < 0x20100080u) {
        g_tamo[a - 0x20100000u] = (uint8_t)v;
        g_tw.push_back({a, v});
    }
}
struct tamo {
    // Initialised before the constructor body replaces the bus, so it holds the operations that
    // were in force, and the destructor puts them back. Where the object is declared after the
    // fixture, it is destroyed first.
    sh2_bus_ops saved = bus;
    tamo() {
        for (uint8_t &b : g_tamo) b = 0;
        g_tw.clear();
        bus = {tamo_rd, tamo_wr};
    }
    ~tamo() { bus = saved; }
};

constexpr uint32_t BUF = 0x06080000u, BIOS_SET = 0x06001000u, BIOS_MASK = 0x06001010u;

// The library reaches both services through pointers held in RAM, so the pointers are aimed at two
// stubbed addresses. Each call adds R4 and then R5 to the log, which gives two values per call in
// call order.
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

// Calls the set-up with four arguments in registers and the interval on the stack. The stack
// pointer must come back to where it stood after the push, since removing the argument is the
// caller's job. The result is 0 when the command was issued and 1 when it was refused.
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

// An entry takes 2 header bytes plus the kept bytes, so 12 entries with 2 kept bytes need 12 x 4 =
// 48 bytes. That puts the back table at BUF + 48 and the staging area at BUF + 96. The interval
// 0x300 is stored as a byte and becomes 0.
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
    // Two calls: the handler registered for 0x47, then a mask change whose first value has every
    // bit set but bit 7.
    EXPECT_EQ(bios_log, (std::vector<uint32_t>{0x47, k0::F_060157B6, 0xFFFFFF7Fu, 0}));
    // The order matters as well as the values: the busy byte and the three parameters are written
    // before the command register, which comes last.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {k0::TAMO_DDR1, 0},  {k0::TAMO_DDR2, 0},  {k0::TAMO_EXLE, 0},
        {k0::TAMO_IOSEL, 0}, {k0::TAMO_SF, 1},    {0x20100001u, 1},
        {0x20100003u, 0x08}, {0x20100005u, 0xF0}, {k0::TAMO_COMREG, 0x10}};
    EXPECT_EQ(g_tw, want);
}

// The first parameter is 1 in modes 0 and 2, the ones that take a status batch. The second is 0
// without peripherals and 0x08 for 2 kept bytes; 16 kept bytes turn it into 0x58, while mode 2
// with 2 kept bytes still gives 0x08 in the test above.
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
    // Nothing in the array clears this byte, so the set-up has to return 1 at once instead of
    // waiting.
    g_tamo[0x63] = 1;
    EXPECT_EQ(setup(f, 1, 4, 2, 0), 1u);
    for (auto &w : g_tw) EXPECT_NE(w.first, k0::TAMO_COMREG);
}

// Makes one collection call; R4 and R5 are the addresses that receive the published table and port
// pointers. The busy byte must be cleared by hand, because the 1 written with the last command
// stays in the array.
uint32_t collect(guest_fixture &f) {
    g_tamo[0x63] = 0;  // the previous command has finished
    f.c.r[4] = 0x06081000u;
    f.c.r[5] = 0x06081004u;
    f.c.r[15] = GT_STACK_TOP;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060155C2);
    return f.c.r[0];
}

// With 4 entries of 4 bytes the tables are 16 bytes apart, so the exchange publishes BUF + 16 and
// leaves BUF as the next back table.
TEST(Tamo, CollectPublishesAndIssues) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 2, 4, 2, 0);
    // A complete cycle: two entries parsed, a clock record received.
    f.put32(k0::PER_ENTRIES, 2);
    // Stands in for the interrupt handler, which sets this flag when it has stored a clock record.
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
    // Interval 2 means two calls are skipped before each cycle, so calls 2 and 5 of 0 to 5 write
    // registers.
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
    // A non-zero value beforehand proves that the 0 found afterwards was written by the call.
    f.put32(0x06081000u, 0x1234);
    EXPECT_EQ(collect(f), 1u);
    EXPECT_EQ(f.get32(0x06081000u), 0u);
}

// Bit 4 of the status byte is the button. The counter goes 1, 2 and stays at 2; the flag is raised
// by the call that finds it already at 2, hence the third. One call with the bit clear drops the
// flag again.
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
        // Read before the call, as collecting exchanges front and back and these pointers would
        // then name the other pair.
        uint32_t back = f.get32(k0::PER_BACK_TABLE), back_ports = f.get32(k0::PER_BACK_PORTS);
        // Drops the calls logged so far, so the count below covers this collection alone.
        f.calls.clear();
        collect(f);
        if (call < 3) {
            EXPECT_EQ(f.calls.size(), 1u) << "completed from the front tables";
        } else {
            EXPECT_TRUE(f.calls.empty());
            // Entry 0 was written, so the two missing connectors are entries 1 and 2, at offsets 4
            // and 8 of the table.
            EXPECT_EQ(f.get_bytes(back + 4, 8), (std::vector<uint8_t>{0xF0, 0x0F, 0, 0, 0xF0, 0x0F, 0, 0}));
            EXPECT_EQ(f.get_bytes(back_ports + 2, 2), (std::vector<uint8_t>{0xF0, 0}));
            EXPECT_EQ(f.get8(k0::PER_INCOMPLETE), 2u);
        }
    }
}

// The first routine sets state 1 once the entry count reaches the maximum: 2 of 3 leaves it at 0,
// 3 of 3 does not. The second acts when the read address has run past the last output register
// onto the status register: state 2 if bit 5 announces more data, otherwise no change.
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

// ---- Interrupt handler and parser ----------------------------------------------------------------

// One batch in the output registers; SR bit 7 (peripheral data) and bit 5 (more to come) as given.
void batch(const std::vector<uint8_t> &regs, uint8_t sr) {
    // Output registers lie at odd offsets, 0x21 to 0x5F. Unused ones are zeroed so that no byte of
    // an earlier batch remains.
    for (int n = 0; n < 32; ++n) g_tamo[0x21 + 2 * n] = n < (int)regs.size() ? regs[n] : 0;
    g_tamo[0x61] = sr;
}
// Runs the handler once at level 4. The log is emptied first, so that request() sees only what
// this interrupt wrote.
void interrupt(guest_fixture &f) {
    g_tw.clear();
    f.c.i = 4;
    f.c.r[15] = GT_STACK_TOP;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060157B6);
    EXPECT_EQ(f.c.i, 4u) << "the interrupt level restored";
}
// Gives the first value written to the request register, or 0xFFFF if there was none. Bit 6 stands
// for stop and bit 7 is the continue toggle.
uint32_t request() {
    for (auto &w : g_tw)
        if (w.first == k0::TAMO_IREG0) return w.second;
    return 0xFFFF;
}
void peripherals(guest_fixture &f, uint32_t max, uint32_t kept) {
    std::vector<uint32_t> log;
    bios(f, &log);
    setup(f, 1, max, kept, 0);
}

// The low half of a port byte is its connector count, and the low half of an ID is its data size.
// An entry stores the ID's high half and the size as separate bytes: 0x02 becomes 0x00, 0x02.
TEST(TamoParser, PortsAndEntries) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    peripherals(f, 6, 2);
    // Port 1: one connector, a pad (ID 0x02: 2 data bytes); port 2: nothing connected.
    batch({0xF1, 0x02, 0xAB, 0xCD, 0xF0}, 0x80);
    interrupt(f);
    uint32_t back = f.get32(k0::PER_BACK_TABLE), ports = f.get32(k0::PER_BACK_PORTS);
    EXPECT_EQ(f.get_bytes(back, 4), (std::vector<uint8_t>{0x00, 0x02, 0xAB, 0xCD}));
    EXPECT_EQ(f.get_bytes(ports, 4), (std::vector<uint8_t>{0xF0, 1, 0xF0, 0})) << "port 2 without connectors";
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 1u);
    EXPECT_EQ(f.get32(k0::PER_PORT), 2u);
    EXPECT_EQ(request(), 0x40u) << "stop";
}

// ID 0x2F announces 15 bytes, of which 2 are kept. The other 13 must still be stepped over, or
// port 2's byte at register 17 would be missed. The empty connector's ID 0xFF becomes the entry
// {0xF0, 0x0F, 0, 0}.
TEST(TamoParser, LongDataIsSkippedBeyondTheKeptBytes) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    peripherals(f, 6, 2);
    std::vector<uint8_t> regs = {0xF1, 0x2F};
    for (int k = 0; k < 15; ++k) regs.push_back(0x60 + k);
    regs.push_back(0xF1);
    regs.push_back(0xFF);  // port 2: one empty connector
    batch(regs, 0x80);
    interrupt(f);
    uint32_t back = f.get32(k0::PER_BACK_TABLE);
    EXPECT_EQ(f.get_bytes(back, 8), (std::vector<uint8_t>{0x20, 0x0F, 0x60, 0x61, 0xF0, 0x0F, 0, 0}));
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 2u);
}

// With 4 kept bytes an entry is 6 bytes long, so the second one starts at offset 6. Its data is
// split, 0xA1 and 0xA2 at the end of the first batch and 0xA3 and 0xA4 at the start of the next,
// so the parser has to carry its position over between two interrupts.
TEST(TamoParser, StagingAcrossTwoBatches) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    peripherals(f, 6, 4);
    // Port 1: 2 connectors. Connector 1: ID 0x0F with 15 data bytes at registers 2..16; the first 4
    // kept. Then 12 more... the second connector's ID at register 29, its 4 data bytes at 30, 31 and
    // registers 0, 1 of the next batch.
    std::vector<uint8_t> regs(32, 0);
    regs[0] = 0xF2;
    regs[1] = 0x00;  // extended size: the next byte
    regs[2] = 26;    // 26 data bytes at registers 3..28
    for (int n = 3; n <= 28; ++n) regs[n] = (uint8_t)(0x40 + n);
    regs[29] = 0x14;  // second peripheral: type 1, 4 bytes
    regs[30] = 0xA1;
    regs[31] = 0xA2;
    batch(regs, 0xA0);
    interrupt(f);
    EXPECT_EQ(f.get8(k0::PER_PARSE_STATE), 2u);
    EXPECT_EQ(request() & 0xC0, 0x80u) << "continue, toggle set";
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 1u) << "the second entry is not counted yet";
    batch({0xA3, 0xA4, 0xF0}, 0x80);  // port 2: nothing
    interrupt(f);
    uint32_t back = f.get32(k0::PER_BACK_TABLE);
    EXPECT_EQ(f.get_bytes(back, 12),
              (std::vector<uint8_t>{0x00, 26, 0x43, 0x44, 0x45, 0x46, 0x10, 4, 0xA1, 0xA2, 0xA3, 0xA4}));
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 2u);
    EXPECT_EQ(f.get_bytes(f.get32(k0::PER_BACK_PORTS), 4), (std::vector<uint8_t>{0xF0, 2, 0xF0, 0}))
        << "parsing went on at register 2";
    EXPECT_EQ(request(), 0xC0u) << "stop, with the toggle bit of the last continue";
}

// The table holds one entry while the port reports two connectors. Parsing ends in state 1 after
// the first, and the request is stop even though bit 5 offers more data.
TEST(TamoParser, FullTableStops) {
    guest_fixture f(&m_0krnl_module);
    tamo t;
    peripherals(f, 1, 2);
    batch({0xF2, 0xFF, 0xFF}, 0xA0);
    interrupt(f);
    EXPECT_EQ(f.get8(k0::PER_PARSE_STATE), 1u);
    EXPECT_EQ(request(), 0x40u);
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 1u);
}

// Bit 7 of the status is clear here, so the batch is status rather than peripheral data. Registers
// 8 to 15 followed by register 0 fill PER_SETUP, and registers 1 to 7 are stored in reverse as the
// clock record. Mode 0 ends there without a request; mode 2 asks to continue.
TEST(TamoParser, StatusAndClock) {
    {
        SCOPED_TRACE("mode 0");
        guest_fixture f(&m_0krnl_module);
        tamo t;
        std::vector<uint32_t> log;
        bios(f, &log);
        setup(f, 0, 4, 2, 0);
        std::vector<uint8_t> regs(32);
        for (int n = 0; n < 32; ++n) regs[n] = (uint8_t)(0x10 + n);
        batch(regs, 0);
        interrupt(f);
        EXPECT_EQ(f.get_bytes(k0::PER_SETUP, 9),
                  (std::vector<uint8_t>{0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x10}));
        EXPECT_EQ(f.get8(k0::PER_STATUS_VALID), 1u);
        EXPECT_EQ(request(), 0xFFFFu) << "no request";
    }
    {
        SCOPED_TRACE("mode 2 clock");
        guest_fixture f(&m_0krnl_module);
        tamo t;
        std::vector<uint32_t> log;
        bios(f, &log);
        setup(f, 2, 4, 2, 0);
        batch({0, 0x20, 0x26, 0x12, 0x31, 0x23, 0x59, 0x45}, 0);
        interrupt(f);
        EXPECT_EQ(f.get_bytes(k0::RTC_RECORD_A, 7),
                  (std::vector<uint8_t>{0x45, 0x59, 0x23, 0x31, 0x12, 0x26, 0x20}));
        EXPECT_EQ(f.get8(k0::RTC_READY), 1u);
        EXPECT_EQ(request(), 0x80u) << "continue";
    }
}

// Finishes one port from the previous cycle, starting at connector 1 of 3. Connector 1 is copied
// from the front table; connector 2 has no counterpart, as the front port had only 2, and is
// marked {0xF0, 0x0F}. The entry count therefore rises from 1 to 3.
TEST(TamoParser, CompleteOnePort) {
    guest_fixture f(&m_0krnl_module);
    const uint32_t BACK = 0x06082000u, FRONT = 0x06082100u, BP = 0x06082200u, FP = 0x06082210u,
                   REC = 0x06082300u;
    f.put8(k0::PER_KEPT, 2);
    f.put16(k0::PER_MAX, 10);
    f.put32(k0::PER_ENTRIES, 1);
    // The filler shows which bytes stay untouched: entry 0, and the data bytes of the entry marked
    // as missing.
    f.fill(BACK, BACK + 32, 0xEE);
    for (int k = 0; k < 16; ++k) f.put8(FRONT + k, 0x50 + k);
    f.put_bytes(BP, {0x00, 3});
    f.put_bytes(FP, {0x00, 2});
    const uint32_t rec[6] = {BACK, FRONT, BP, FP, 1, 1};  // k = 1, ports read 1
    for (int k = 0; k < 6; ++k) f.put32(REC + 4 * k, rec[k]);
    f.c.r[4] = REC;
    f.run(0x0601606A);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get_bytes(BACK, 12),
              (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 0x54, 0x55, 0x56, 0x57, 0xF0, 0x0F, 0xEE, 0xEE}));
    EXPECT_EQ(f.get32(k0::PER_ENTRIES), 3u);
    // The record is left ready for the next port: the back pointer is past 3 entries, the front
    // pointer past 2, and the connector index is 0 again.
    EXPECT_EQ(f.get32(REC), BACK + 12);
    EXPECT_EQ(f.get32(REC + 4), FRONT + 8);
    EXPECT_EQ(f.get32(REC + 8), BP + 2);
    EXPECT_EQ(f.get32(REC + 16), 0u);
    EXPECT_EQ(f.get32(REC + 20), 0u) << "ports read - 1";
}

}  // namespace
