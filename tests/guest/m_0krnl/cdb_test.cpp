// CD-block command layer: command records from the template, the issue paths and what each keeps
// of the response, the guarded result queries, the unpack and the kept-status copy. The issue
// routine of the CD-block library is a recorder here that answers with a canned response.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each byte carries its own index in the low digit, so a command byte that a routine leaves alone
// shows at once: 0xE2 in place 2 came from the template, anything else was written by the routine.
const std::vector<uint8_t> kTemplate = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
// Byte 0 plays the status. The other seven all differ from each other, so a byte that lands in the
// wrong place, or a swapped pair, cannot pass a comparison.
const std::vector<uint8_t> kResponse = {0x21, 0xA1, 0xB2, 0xC2, 0xD3, 0xE3, 0xF4, 0xA4};

// One call of the issue routine: R4 as the flags it was told to require, and the eight command
// bytes R5 pointed to.
struct issued {
    uint32_t needed;
    std::vector<uint8_t> cmd;
};

// The issue at level 15: records the command, writes the canned response, R0 = `result`.
void issue_recorder(guest_fixture &f, std::vector<issued> *log, uint32_t result = 0) {
    // Must be in guest memory before the run, since the routines start their records from it.
    f.put_bytes(k0::CDB_TEMPLATE, kTemplate);
    // Seventeen longs at offsets 0 to 64. The entry at offset n holds the ladder's end minus n, so
    // offset 8 holds COPY_LADDER_END - 8.
    for (uint32_t n = 0; n <= 64; n += 4)
        f.put32(k0::COPY_TABLE + n, k0::COPY_LADDER_END - n);  // kernel data
    // The stub keeps a reference to the fixture and the bare log pointer, so both must still exist
    // whenever the guest code runs.
    f.stub(k0::F_06014052, [&f, log, result](sh2_ctx &x) {
        // The command is copied out during the call; the guest's buffer may be reused once the
        // routine returns.
        log->push_back({x.r[4], f.get_bytes(x.r[5], 8)});
        // A failing issue leaves the response buffer as it was, so a caller that used it anyway
        // would not show the canned bytes.
        if (result == 0) f.put_bytes(x.r[6], kResponse);
        x.r[0] = result;
    });
}

constexpr uint32_t OUT = 0x06081000u;

TEST(CdbCommand, DAndKRoutinesKeepWhatTheyShould) {
    {
        SCOPED_TRACE("0x51 (D)");
        guest_fixture f(&m_0krnl_module);
        std::vector<issued> log;
        issue_recorder(f, &log);
        // 0xEE is not in the response, so every byte of the kept status that the routine does not
        // write stays recognisable.
        f.fill(k0::CDB_STATUS, k0::CDB_STATUS + 12, 0xEE);
        // One bit too wide on purpose: only the low byte fits command byte 4, so 0x105 must arrive
        // as 0x05.
        f.c.r[4] = 0x105;
        f.c.r[5] = OUT;
        f.run(0x0601ABD0);
        EXPECT_EQ(f.c.r[0], 0u);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].needed, 0u);
        EXPECT_EQ(log[0].cmd, (std::vector<uint8_t>{0x51, 0xE1, 0xE2, 0xE3, 0x05, 0xE5, 0xE6, 0xE7}));
        EXPECT_EQ(gt_hex(f.get32(OUT)), gt_hex(0xF4A4u)) << "bytes 6-7";
        std::vector<uint8_t> kept(12, 0xEE);
        kept[0] = 0x21;
        EXPECT_EQ(f.get_bytes(k0::CDB_STATUS, 12), kept) << "only the status byte";
    }
    {
        SCOPED_TRACE("0x61 (K)");
        guest_fixture f(&m_0krnl_module);
        std::vector<issued> log;
        issue_recorder(f, &log);
        f.fill(k0::CDB_STATUS, k0::CDB_STATUS + 12, 0xEE);
        f.c.r[4] = 3;
        // Cut to 16 bits for command bytes 2-3: 0x12345 becomes 23 45. R6 fills bytes 6-7 the same
        // way, 0x20 as 00 20.
        f.c.r[5] = 0x12345;
        f.c.r[6] = 0x20;
        f.run(0x0601AE74);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].needed, 0x80u);
        EXPECT_EQ(log[0].cmd, (std::vector<uint8_t>{0x61, 0xE1, 0x23, 0x45, 0x03, 0xE5, 0x00, 0x20}));
        // The whole response is kept here, spread from 8 bytes to 12. The status goes to offset 0
        // and offsets 1-3 are not touched; response bytes 1-4 go to offsets 4-7; bytes 5-7 become
        // a long at offset 8 with a zero on top, 0x00E3F4A4.
        EXPECT_EQ(
            f.get_bytes(k0::CDB_STATUS, 12),
            (std::vector<uint8_t>{0x21, 0xEE, 0xEE, 0xEE, 0xA1, 0xB2, 0xC2, 0xD3, 0x00, 0xE3, 0xF4, 0xA4}));
    }
}

TEST(CdbCommand, FailedIssueKeepsTheStatus) {
    guest_fixture f(&m_0krnl_module);
    std::vector<issued> log;
    issue_recorder(f, &log, 0xFFFFFFFFu);
    f.fill(k0::CDB_STATUS, k0::CDB_STATUS + 12, 0xEE);
    f.c.r[4] = 1;
    f.run(0x0601B29C);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu);
    // With no response delivered, the status of the last good command has to survive whole, status
    // byte included.
    EXPECT_EQ(f.get_bytes(k0::CDB_STATUS, 12), std::vector<uint8_t>(12, 0xEE));
}

TEST(CdbCommand, ParametersAreCut) {
    // The first case keeps the low 24 bits of R5 in bytes 5-7, 0xAB123456 giving 12 34 56. The
    // second keeps the low 8 in byte 1, 0x1FF giving FF. Neither may spill into a neighbour, which
    // would then lose its template value.
    struct {
        uint32_t entry, r4, r5;
        std::vector<uint8_t> cmd;
    } cases[] = {{0x0601B0B8, 2, 0xAB123456u, {0x70, 0xE1, 0xE2, 0xE3, 0x02, 0x12, 0x34, 0x56}},
                 {0x0601B4FE, 4, 0x1FF, {0x44, 0xFF, 0xE2, 0xE3, 0x04, 0xE5, 0xE6, 0xE7}}};
    for (auto &t : cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&m_0krnl_module);
        std::vector<issued> log;
        issue_recorder(f, &log);
        f.c.r[4] = t.r4;
        f.c.r[5] = t.r5;
        f.run(t.entry);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].cmd, t.cmd);
    }
}

TEST(CdbCommand, GuardedQueriesNeedFlagSix) {
    // Flag six is 0x40. 0x07C1 contains it and 0x0000 does not, so the pair covers both sides of
    // the guard.
    for (uint32_t hirq : {0x0000u, 0x07C1u}) {
        SCOPED_TRACE("flags " + gt_hex(hirq));
        guest_fixture f(&m_0krnl_module);
        std::vector<issued> log;
        issue_recorder(f, &log);
        f.stub(k0::F_06013F82, [hirq](sh2_ctx &x) { x.r[0] = hirq; });
        f.put32(OUT, 0x5555);
        f.c.r[4] = OUT;
        f.run(0x0601AC6C);
        EXPECT_EQ(f.c.r[0], hirq ? 0u : 0xFFFFFFFFu);
        // Without the flag the routine gives up before the issue, so the recorder sees no command
        // at all.
        EXPECT_EQ(log.size(), hirq ? 1u : 0u);
        if (hirq) {
            // Response bytes 1-3 read as one 24-bit number.
            EXPECT_EQ(gt_hex(f.get32(OUT)), gt_hex(0xA1B2C2u));
        } else {
            // No command ran, so there is no response to predict a value from; the check is only
            // that the marker 0x5555 is gone.
            EXPECT_NE(f.get32(OUT), 0x5555u) << "the output is written all the same";
        }
    }
}

TEST(CdbCommand, AbortFileSetsBitNineFirst) {
    guest_fixture f(&m_0krnl_module);
    std::vector<issued> log;
    issue_recorder(f, &log);
    std::vector<uint32_t> soft;
    f.stub(k0::F_06013FC2, [&](sh2_ctx &x) { soft.push_back(x.r[4]); });
    f.run(0x0601B264);
    // Bit 9 is 0x200. The same bit goes to the flag helper and, below, to the issue as the flag it
    // requires.
    EXPECT_EQ(soft, std::vector<uint32_t>{0x200});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].needed, 0x200u);
    EXPECT_EQ(log[0].cmd[0], 0x75);
}

TEST(CdbCommand, FileInformationReadsTheData) {
    guest_fixture f(&m_0krnl_module);
    std::vector<issued> log;
    issue_recorder(f, &log);
    std::vector<std::pair<uint32_t, uint32_t>> reads;
    f.stub(k0::F_06013FEC, [&](sh2_ctx &x) {
        reads.push_back({x.r[4], x.r[5]});
        // -3 stands for a failed read; the last check expects it back in R0 unchanged.
        x.r[0] = 0xFFFFFFFDu;
    });
    f.c.r[4] = 0xAA000123u;
    f.c.r[5] = OUT;
    f.run(0x0601B19E);
    ASSERT_EQ(log.size(), 1u);
    // The file number is cut to 24 bits in bytes 5-7, dropping the 0xAA, and byte 4 is cleared
    // rather than left at 0xE4.
    EXPECT_EQ(log[0].cmd, (std::vector<uint8_t>{0x73, 0xE1, 0xE2, 0xE3, 0x00, 0x00, 0x01, 0x23}));
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(gt_hex(reads[0].first), gt_hex(0xA1B2C2u)) << "response bytes 1-3";
    EXPECT_EQ(reads[0].second, OUT);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFDu);
}

TEST(CdbCommand, RecordsInAndOut) {
    guest_fixture f(&m_0krnl_module);
    std::vector<issued> log;
    issue_recorder(f, &log);
    // Each record byte is 0x10 plus its index, so the shuffled order can be read straight from the
    // command.
    f.put_bytes(0x06082000u, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15});
    f.c.r[4] = 7;
    f.c.r[5] = 0x06082000u;
    f.run(0x0601B41C);
    ASSERT_EQ(log.size(), 1u);
    // Record bytes 1, 2 and 4 go to command bytes 1-3, and record bytes 0, 3 and 5 to bytes 5-7,
    // around the R4 value in byte 4.
    EXPECT_EQ(log[0].cmd, (std::vector<uint8_t>{0x42, 0x11, 0x12, 0x14, 0x07, 0x10, 0x13, 0x15}));
    f.c.r[4] = 7;
    f.c.r[5] = OUT;
    // PR is the SH-2 return address register; later runs on the same fixture put the sentinel back
    // before they start.
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601B48C);
    // The exact reverse of the order above: response byte 5 returns to record byte 0, byte 6 to
    // record byte 3, and so on.
    EXPECT_EQ(f.get_bytes(OUT, 6), (std::vector<uint8_t>{0xE3, 0xA1, 0xB2, 0xF4, 0xC2, 0xA4}));
    f.c.r[4] = 1;
    f.c.r[5] = 2;
    f.c.r[6] = OUT + 16;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601ACF0);
    // Bytes 1-7 keep their offsets, while byte 0 reads 0 and not the status 0x21.
    EXPECT_EQ(f.get_bytes(OUT + 16, 8), (std::vector<uint8_t>{0, 0xA1, 0xB2, 0xC2, 0xD3, 0xE3, 0xF4, 0xA4}));
}

TEST(CdbCommand, UnpackAndKeptCopy) {
    guest_fixture f(&m_0krnl_module);
    std::vector<issued> log;
    issue_recorder(f, &log);
    const uint32_t R = 0x06082000u, S = 0x06082100u;
    f.put_bytes(R, kResponse);
    f.fill(S, S + 12, 0xEE);
    f.c.r[4] = R;
    f.c.r[5] = S;
    f.run(0x0601A49C);
    // The same 8-to-12 layout as the kept status, here between two buffers chosen by the caller.
    EXPECT_EQ(f.get_bytes(S, 12),
              (std::vector<uint8_t>{0x21, 0xEE, 0xEE, 0xEE, 0xA1, 0xB2, 0xC2, 0xD3, 0x00, 0xE3, 0xF4, 0xA4}));
    f.put_bytes(k0::CDB_STATUS, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    f.c.r[4] = S + 0x20;
    // An interrupt level other than 0 or 15, so the check after the copy can tell a restored level
    // from a fixed one.
    f.c.i = 6;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A458);
    EXPECT_EQ(f.get_bytes(S + 0x20, 12), f.get_bytes(k0::CDB_STATUS, 12));
    EXPECT_EQ(f.c.i, 6u);
}

}  // namespace

// ---- CD-block library: register layer and issue ---------------------------------------------------

namespace {

// The bus handlers are free functions without a context argument, so the fake CD block keeps its
// state in globals, reset by each cdblock.
uint32_t g_hirq;
uint16_t g_cr[4];
std::vector<uint8_t> g_resp;  // what CR1-CR4 read back (8 bytes); empty: what was written
std::vector<std::pair<uint32_t, uint32_t>> g_cdw;  // CD-block writes
uint32_t cd_rd(uint32_t a, int) {
    // A write is logged but never changes this value, so a flag the guest clears still reads as
    // set and a wait for it ends at once.
    if (a == k0::CDB_HIRQ) return g_hirq;
    if (a >= k0::CDB_CR1 && a < k0::CDB_CR1 + 16) {
        // The registers sit 4 bytes apart: CR4 at offset 12 gives k = 3 and response bytes 6 and
        // 7, high byte first.
        int k = (a - k0::CDB_CR1) / 4;
        return g_resp.empty() ? g_cr[k] : (uint32_t)(g_resp[2 * k] << 8 | g_resp[2 * k + 1]);
    }
    if (a == k0::CDB_DATA) return 0xDA7A;
    return 0;
}
void cd_wr(uint32_t a, uint32_t v, int) {
    // Logged in order and for all addresses, so tests can check the sequence as well as the
    // values.
    g_cdw.push_back({a, v});
    if (a >= k0::CDB_CR1 && a < k0::CDB_CR1 + 16) g_cr[(a - k0::CDB_CR1) / 4] = (uint16_t)v;
}
// Puts the fake registers on the bus for one scope. The state is shared, so a second one made
// inside the first would overwrite its flags and response.
struct cdblock {
    // Taken before the constructor body replaces the bus; the destructor puts it back even when an
    // ASSERT leaves the test early.
    sh2_bus_ops saved = bus;
    cdblock(uint32_t hirq, std::vector<uint8_t> resp) {
        g_hirq = hirq;
        g_resp = resp;
        g_cdw.clear();
        for (uint16_t &r : g_cr) r = 0;
        bus = {cd_rd, cd_wr};
    }
    ~cdblock() { bus = saved; }
};

}  // namespace

TEST(CdbLibrary, IssueHandshake) {
    {
        SCOPED_TRACE("needed 0, flags 0x0001");
        guest_fixture f(&m_0krnl_module);
        cdblock cd(0x0001, {0, 1, 2, 3, 4, 5, 6, 7});
        const uint32_t CMD = 0x06082000u, RESP = 0x06082010u;
        f.put_bytes(CMD, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17});
        f.c.r[4] = 0;
        f.c.r[5] = CMD;
        f.c.r[6] = RESP;
        f.c.i = 3;
        f.run(0x06014052);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.c.i, 3u);
        // Stops the test here if the log is too short for index 4 below.
        ASSERT_GE(g_cdw.size(), 5u);
        // A zero bit clears a flag in this register, so 0xFFFE drops bit 0 alone, and it has to
        // come before the command words or an old flag would pass for the answer.
        EXPECT_EQ(g_cdw[0], (std::pair<uint32_t, uint32_t>{k0::CDB_HIRQ, 0xFFFE}));
        EXPECT_EQ(g_cdw[1], (std::pair<uint32_t, uint32_t>{k0::CDB_CR1, 0x1011}));
        EXPECT_EQ(g_cdw[4], (std::pair<uint32_t, uint32_t>{k0::CDB_CR1 + 12, 0x1617}));
        EXPECT_EQ(f.get_bytes(RESP, 8), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(f.get16(k0::CDB_HIRQ_SOFT), 0u);
    }
    {
        SCOPED_TRACE("needed 0x40 missing");
        guest_fixture f(&m_0krnl_module);
        cdblock cd(0x0001, {});
        // 0x0001 & 0x40 is 0, so the routine must return -1 without touching a single register.
        f.c.r[4] = 0x40;
        f.c.r[5] = 0x06082000u;
        f.c.r[6] = 0x06082010u;
        f.run(0x06014090);
        EXPECT_EQ(f.c.r[0], (uint32_t)-1);
        EXPECT_TRUE(g_cdw.empty());
    }
    // The flags hold both 0x40 and bit 0, so the command goes through and the error comes from the
    // response's status byte alone: 0xFF gives -5, 0x80 gives -6.
    for (auto t : {std::pair<uint8_t, int>{0xFF, -5}, {0x80, -6}}) {
        SCOPED_TRACE("status " + gt_hex(t.first));
        guest_fixture f(&m_0krnl_module);
        cdblock cd(0x0041, {t.first, 0, 0, 0, 0, 0, 0, 0});
        f.c.r[4] = 0x40;
        f.c.r[5] = 0x06082000u;
        f.c.r[6] = 0x06082010u;
        f.run(0x06014090);
        EXPECT_EQ((int32_t)f.c.r[0], t.second);
        EXPECT_EQ(f.get16(k0::CDB_HIRQ_SOFT), 0x40u) << "the needed flag stays in the copy";
    }
}

TEST(CdbLibrary, PositionEncoding) {
    // The kind is the long at offset 0. Kind 1 takes the number at bytes 5-7 and sets the top bit,
    // 0x0001C2 giving 80 01 C2; kind 2 takes bytes 4 and 5 behind a zero. Kind 3 copies the second
    // three default bytes, and the unlisted kind 7 falls back to the first three.
    struct {
        const char *name;
        std::vector<uint8_t> rec;
        std::vector<uint8_t> want;
    } cases[] = {{"kind 1", {0, 0, 0, 1, 0, 0x00, 0x01, 0xC2}, {0x80, 0x01, 0xC2}},
                 {"kind 2", {0, 0, 0, 2, 3, 1, 0, 0}, {0x00, 0x03, 0x01}},
                 {"kind 3", {0, 0, 0, 3, 0, 0, 0, 0}, {0x44, 0x55, 0x66}},
                 {"kind 7", {0, 0, 0, 7, 0, 0, 0, 0}, {0x11, 0x22, 0x33}}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put_bytes(k0::CDB_POS_DEFAULT, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
        f.put_bytes(0x06082000u, t.rec);
        f.c.r[4] = 0x06082000u;
        f.c.r[5] = 0x06082100u;
        f.run(0x06013E86);
        EXPECT_EQ(f.get_bytes(0x06082100u, 3), t.want);
    }
}

TEST(CdbLibrary, DriveStatusBody) {
    for (auto t : {std::pair<uint8_t, int>{0x20, 0}, {0x00, -8}, {0xFF, -8}}) {
        SCOPED_TRACE("status " + gt_hex(t.first));
        guest_fixture f(&m_0krnl_module);
        cdblock cd(0x07C1, {t.first, 1, 0x41, 2, 1, 0x00, 0x12, 0x34});
        f.c.r[4] = 0x06082000u;
        f.run(0x06013ADA);
        EXPECT_EQ((int32_t)f.c.r[0], t.second);
        // The record is filled in even when the result is -8, so a caller can still see which
        // status caused it.
        EXPECT_EQ(f.get8(0x06082000u), t.first);
        // Response bytes 5-7, 00 12 34, widened to a long.
        EXPECT_EQ(f.get32(0x06082008u), 0x1234u);
    }
}

TEST(CdbLibrary, DataReadOfNothingStillEndsTheTransfer) {
    guest_fixture f(&m_0krnl_module);
    std::vector<issued> log;
    issue_recorder(f, &log);  // command 0x06 answers bytes 1-3 = A1 B2 C2: a count that is not 0
    cdblock cd(0x0003, {});
    // Asks for zero units, yet command 0x06 must still go out; the -7 comes with an answered count
    // of 0xA1B2C2.
    f.c.r[4] = 0;
    f.c.r[5] = 0x06082000u;
    f.run(0x06013FEC);
    EXPECT_EQ((int32_t)f.c.r[0], -7);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].cmd[0], 0x06);
}

TEST(CdbLibrary, FlagHelpers) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd(0x0200, {});
    f.put16(k0::CDB_HIRQ_SOFT, 0x0004);
    f.c.r[4] = 0x40;
    f.run(0x06013F88);
    // Flags read from the register are merged into the soft copy, 0x0004 | 0x0200, so they are not
    // lost when the write clears them in hardware.
    EXPECT_EQ(f.get16(k0::CDB_HIRQ_SOFT), 0x0204u);
    // The mask goes out with bit 0 added, 0x40 | 1, which leaves that flag alone.
    EXPECT_EQ(g_cdw.back(), (std::pair<uint32_t, uint32_t>{k0::CDB_HIRQ, 0x41}));
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06013FB0);
    EXPECT_EQ(f.get16(k0::CDB_HIRQ_SOFT), 0u);
    EXPECT_EQ(g_cdw.back(), (std::pair<uint32_t, uint32_t>{k0::CDB_HIRQ, 0x0BE1}));
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06013F7C);
    EXPECT_EQ(f.c.r[0], 0x25818000u);
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06013FE6);
    EXPECT_EQ(f.c.r[0], 0x25818028u);
}

constexpr uint32_t W = 0x06040000u;  // a vrn work area

// ---- CD layer B --------------------------------------------------------------------------------

TEST(CdLayerB, FilterConnectionQueue) {
    guest_fixture f(&m_0krnl_module);
    const uint32_t CW = 0x06083000u, COUNTER = 0x06084000u;
    f.put32(k0::CDACC_WORK, CW);
    // The number of queued entries; the long after it is the queue's state, and the entries start
    // at offset 484, 12 bytes each.
    f.put32(CW + 476, 3);
    f.put32(CW + 480, 5);
    // In the two later fields -2 means not given. It is sent as 255, and the flags argument gets
    // bit 0 only when the first of them is present, as in {5, 7, -2} giving 5, 1, 7, 255.
    const int32_t q[3][3] = {{4, -2, -2}, {5, 7, -2}, {6, 1, 2}};
    for (int k = 0; k < 3; ++k)
        for (int w = 0; w < 3; ++w) f.put32(CW + 484 + 12 * k + 4 * w, (uint32_t)q[k][w]);
    std::vector<std::vector<uint32_t>> issued;
    f.stub(0x0601B59Cu, [&](sh2_ctx &x) {
        issued.push_back({x.r[4], x.r[5], x.r[6], x.r[7]});
        // The size is tested after the push, so 2 is the second call. The third entry must then
        // never be issued.
        x.r[0] = issued.size() == 2 ? (uint32_t)-1 : 0;  // the second one fails
    });
    f.stub(k0::F_06013ACC);
    f.stub(k0::F_06013F82, [](sh2_ctx &x) { x.r[0] = 0x07C1; });
    f.c.r[4] = COUNTER;
    f.run(0x06018112);
    ASSERT_EQ(issued.size(), 2u);
    EXPECT_EQ(issued[0], (std::vector<uint32_t>{4, 0, 255, 255})) << "both fields -2: flags 0, 255 and 255";
    EXPECT_EQ(issued[1], (std::vector<uint32_t>{5, 1, 7, 255}));
    EXPECT_EQ(f.c.r[0], 2u) << "the failed one and the rest stay queued";
    // The finished entry is removed by moving the rest down one slot: 5 goes from slot 1 to slot
    // 0, and 6 follows it.
    EXPECT_EQ(f.get32(CW + 484), 5u);
    EXPECT_EQ(f.get32(CW + 484 + 12), 6u);
    EXPECT_EQ(f.get32(COUNTER), 1u);
    EXPECT_EQ(f.get32(CW + 480), 5u) << "the state stays while entries are left";
}

TEST(CdLayerB, ResetSetUpAndWaits) {
    guest_fixture f(&m_0krnl_module);
    const uint32_t CW = 0x06083000u;
    f.put32(k0::CDACC_WORK, CW);
    // Filled first so that the fields the reset skips can be told from those it clears.
    f.fill(CW, CW + 900, 0xEE);
    f.run(0x060182DC);
    EXPECT_EQ(f.get8(CW + 22), 0u);
    EXPECT_EQ(f.get8(CW + 23), 0xEEu) << "the directory pair's flags stay";
    EXPECT_EQ(f.get8(CW + 47), 0xEEu);
    EXPECT_EQ(f.get32(CW + 52), 0xFFFFFFFFu);
    EXPECT_EQ(f.get32(CW + 480), 0u);
    // Each layer code has its own translation, and one without an entry, here -99, becomes -1.
    struct {
        int32_t layer, want;
    } cases[] = {{0, 0}, {-13, -23}, {-14, -2}, {-15, -3}, {-16, -25}, {-99, -1}};
    for (auto t : cases) {
        SCOPED_TRACE("layer " + std::to_string(t.layer));
        f.put32(k0::VRN_LIB, W);
        f.put32(W + 196, 0x3);
        f.stub(k0::F_06016B98, [t](sh2_ctx &x) {
            EXPECT_EQ(x.r[4], W + 204);
            x.r[0] = (uint32_t)t.layer;
        });
        f.c.r[4] = 1;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x060183EC);
        EXPECT_EQ((int32_t)f.c.r[0], t.want);
        // A failure clears bit 0 of the long, 3 becoming 2; success leaves it as it was.
        EXPECT_EQ(f.get32(W + 196), t.layer == 0 ? 3u : 2u);
    }
    std::vector<uint32_t> masks;
    f.stub(k0::F_06013F82, [](sh2_ctx &x) { x.r[0] = 0x07C1; });
    f.stub(k0::F_06013F88, [&](sh2_ctx &x) { masks.push_back(x.r[4]); });
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06018390);
    EXPECT_EQ(f.c.r[0], 0u);
    // Every bit but bit 10, so once that flag is seen in 0x07C1 it alone is cleared.
    EXPECT_EQ(masks, std::vector<uint32_t>{0xFBFF});
    // 0x40 is set in 0x07C1, so this query answers 1.
    f.c.r[4] = 0x40;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060182AC);
    EXPECT_EQ(f.c.r[0], 1u);
}
