// The file wrappers against recorders standing in for the vrn library (as its native services act).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest's file wrappers with the library services replaced by recorders, and checks the
// order and arguments of the calls, the returned values and the RAM written. Each test makes a
// fixture and a vrn, installs the recorders with vrn_stubs(), loads the argument registers and
// runs one entry. The vrn carries the answers the services give and collects one log line per
// call. The recorders hold references to it, so it must exist for as long as guest code runs.
constexpr uint32_t NAME = 0x0601C300u, HANDLE = 0x0602C58Cu;
constexpr uint32_t SIZE = 5000;  // 3 sectors, 904 bytes in the last

// Set id, state and bytes_read before the run; the recorders read them when called, not when
// installed. A negative id stands for a file that was not found.
struct vrn {
    std::vector<std::string> log;
    uint32_t state = 0, bytes_read = 0;
    int32_t id = 7;
};

// Recorders: name lookup (R0 = the id, or -9), open, size words, no-wait read and status, load, close.
// Each leaves R1 to R7 changed, as a callee may.
void scratch(sh2_ctx &x) {
    // R0 is left out because it carries the result. A wrapper that keeps a value in R1 to R7
    // across a call finds 0xDEAD000n there, so each recorder calls this only after reading its
    // arguments.
    for (int r = 1; r <= 7; ++r) x.r[r] = 0xDEAD0000u + (uint32_t)r;
}
void vrn_stubs(guest_fixture &f, vrn &v) {
    f.stub(k0::F_06012610, [&v](sh2_ctx &x) {
        v.log.push_back("id " + gt_hex(x.r[4]));
        x.r[0] = (uint32_t)v.id;
        scratch(x);
    });
    f.stub(k0::F_060126C0, [&v](sh2_ctx &x) {
        v.log.push_back("open " + std::to_string(x.r[4]));
        x.r[0] = HANDLE;
        scratch(x);
    });
    // R5, R6 and R7 are addresses that receive the sector size, the sector count and the bytes in
    // the last sector. A wrapper gets the file size as (3 - 1) * 2048 + 904 = 5000.
    f.stub(k0::F_060128E4, [&v, &f](sh2_ctx &x) {
        v.log.push_back("size " + gt_hex(x.r[4]));
        f.put32(x.r[5], 2048);
        f.put32(x.r[6], 3);
        f.put32(x.r[7], SIZE - 2 * 2048);
        x.r[0] = 0;
        scratch(x);
    });
    f.stub(k0::F_06012B94, [&v](sh2_ctx &x) {
        v.log.push_back("nw_read " + gt_hex(x.r[4]) + " " + std::to_string(x.r[5]) + " " + gt_hex(x.r[6]) +
                        " " + std::to_string(x.r[7]));
        x.r[0] = 0;
        scratch(x);
    });
    f.stub(k0::F_06012D70, [&v, &f](sh2_ctx &x) {
        v.log.push_back("stat " + gt_hex(x.r[4]));
        f.put32(x.r[5], v.state);
        f.put32(x.r[6], v.bytes_read);
        x.r[0] = 0;
        scratch(x);
    });
    f.stub(k0::F_060129B8, [&v](sh2_ctx &x) {
        v.log.push_back("load " + std::to_string(x.r[4]) + " " + std::to_string(x.r[5]) + " " +
                        gt_hex(x.r[6]) + " " + gt_hex(x.r[7]));
        x.r[0] = SIZE;
        scratch(x);
    });
    // This recorder leaves R0 alone, as the wrappers expect no result from the close.
    f.stub(k0::F_06012750, [&v](sh2_ctx &x) {
        v.log.push_back("close " + gt_hex(x.r[4]));
        scratch(x);
    });
    f.stub(k0::F_06012430, [&v](sh2_ctx &x) {
        v.log.push_back("init " + std::to_string(x.r[4]) + " " + gt_hex(x.r[5]) + " " + gt_hex(x.r[6]));
        x.r[0] = 17;
        scratch(x);
    });
}

TEST(FileSetup, DirectoryRecordAndTheLibrarysStart) {
    guest_fixture f(&m_0krnl_module);
    vrn v;
    vrn_stubs(f, v);
    // The filler makes each of the three words differ from its expected value beforehand, and the
    // nonzero FILE_WORD does the same for the clear.
    f.fill(k0::DIR_INFO - 4, k0::DIR_INFO + 16, 0x44);
    f.put32(k0::FILE_WORD, 0x12345678);
    f.run(0x060090A8);
    EXPECT_EQ(f.c.r[0], 17u);
    EXPECT_EQ(v.log, std::vector<std::string>{"init 24 0602C44C 0602C440"});
    EXPECT_EQ(f.get32(k0::DIR_INFO), 1u);
    EXPECT_EQ(f.get32(k0::DIR_INFO + 4), 800u);
    EXPECT_EQ(f.get32(k0::DIR_INFO + 8), 0x0602E06Cu);
    EXPECT_EQ(f.get32(k0::FILE_WORD), 0u);
    f.expect_ram_only({{k0::DIR_INFO, k0::DIR_INFO + 12}, {k0::FILE_WORD, k0::FILE_WORD + 4}});
}

TEST(FileWrappers, ResultsAndCalls) {
    // A negative id ends each wrapper before any further call. Size and load pass the -9 on, while
    // open turns it into 0, so its callers test for zero. Size closes the handle it opened; open
    // leaves that to its caller; load works from the id and needs no handle.
    struct row {
        const char *name;
        uint32_t entry;
        int32_t id;
        uint32_t r5, r6;
        uint32_t want;
        std::vector<std::string> log;
    } rows[] = {
        {"size", 0x060090D2, 7, 0, 0, SIZE, {"id 0601C300", "open 7", "size 0602C58C", "close 0602C58C"}},
        {"size of a missing file: -9", 0x060090D2, -9, 0, 0, 0xFFFFFFF7u, {"id 0601C300"}},
        {"load", 0x06009124, 7, 0x06070000, 0, SIZE, {"id 0601C300", "load 7 0 06070000 FFFFFFFF"}},
        {"load of a missing file: -9", 0x06009124, -9, 0x06070000, 0, 0xFFFFFFF7u, {"id 0601C300"}},
        {"open", 0x0600920C, 7, 0, 0, HANDLE, {"id 0601C300", "open 7"}},
        {"open of a missing file: 0", 0x0600920C, -9, 0, 0, 0, {"id 0601C300"}},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        vrn v;
        v.id = t.id;
        vrn_stubs(f, v);
        f.c.r[4] = NAME;
        f.c.r[5] = t.r5;
        f.c.r[6] = t.r6;
        f.run(t.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.want));
        EXPECT_EQ(v.log, t.log);
        f.expect_ram_only({});
    }
}

TEST(FileWrappers, NoWaitReadFromEveryChainEntry) {
    // SH instructions are two bytes long and the chain begins with one push each, so entry
    // 0600926C is (0x6C - 0x62) / 2 = 5 pushes in. An R6 of zero or less means all 3 sectors; the
    // byte count passed on stays 5000 even when only two sectors are asked for.
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // saves the caller side has pushed already
        uint32_t r6;
        std::string read;
    } rows[] = {
        {"06009262, whole file", 0x06009262, 0, 0, "nw_read 0602C58C 3 06070000 5000"},
        {"06009262, R6 < 0: whole file", 0x06009262, 0, 0xFFFFFFFF, "nw_read 0602C58C 3 06070000 5000"},
        {"06009262, two sectors", 0x06009262, 0, 2, "nw_read 0602C58C 2 06070000 5000"},
        {"06009264", 0x06009264, 1, 0, "nw_read 0602C58C 3 06070000 5000"},
        {"0600926C", 0x0600926C, 5, 0, "nw_read 0602C58C 3 06070000 5000"},
        {"0600926E", 0x0600926E, 6, 0, "nw_read 0602C58C 3 06070000 5000"},
    };
    // The order in which the chain saves registers; 16 stands for PR, which is not in the r array.
    const uint32_t order[7] = {14, 13, 12, 11, 10, 9, 16};
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        vrn v;
        vrn_stubs(f, v);
        // The caller side's pushes, as the chain's earlier entries make them.
        for (int k = 0; k < t.pushed; ++k) f.push_arg(order[k] == 16 ? f.c.pr : f.c.r[order[k]]);
        uint32_t sp = f.c.r[15];
        f.c.r[4] = HANDLE;
        f.c.r[5] = 0x06070000;
        f.c.r[6] = t.r6;
        f.run_raw(t.entry);
        // The read service returned 0, so the wrapper's result is the file size and not the
        // service's answer.
        EXPECT_EQ(f.c.r[0], SIZE);
        // The exit pops all seven saves whichever entry was used, so the words pushed here are
        // released too and R15 ends above its value at entry.
        EXPECT_EQ(f.c.r[15], sp + 4 * (uint32_t)t.pushed) << "the whole frame popped";
        for (int r = 8; r <= 14; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + (uint32_t)r) << "R" << r;
        EXPECT_EQ(v.log, (std::vector<std::string>{"size 0602C58C", t.read}));
    }
}

TEST(FileWrappers, PollAndClose) {
    // The answer is 1 when the service's status equals the wanted one. Failing that, only a wanted
    // status of 1 gets a second chance: the bytes read are compared with the file size, so 5000
    // gives 1 and 4999 gives 0. The size is asked for in that case alone.
    struct row {
        const char *name;
        uint32_t wanted, state, bytes_read, want;
        bool size_asked;
    } rows[] = {
        {"done, asked for done", 0, 0, 0, 1, false},
        {"busy, asked for done", 0, 1, 0, 0, false},
        {"status 2 asked, is 2", 2, 2, 0, 1, false},
        {"status 1 asked, all bytes read", 1, 0, SIZE, 1, true},
        {"status 1 asked, bytes missing", 1, 0, SIZE - 1, 0, true},
        {"status 3 asked, all bytes read: no", 3, 0, SIZE, 0, false},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        vrn v;
        v.state = t.state;
        v.bytes_read = t.bytes_read;
        vrn_stubs(f, v);
        f.c.r[4] = HANDLE;
        f.c.r[5] = t.wanted;
        f.run(0x060092C2);
        EXPECT_EQ(f.c.r[0], t.want);
        std::vector<std::string> want_log = {"stat 0602C58C"};
        if (t.size_asked) want_log.push_back("size 0602C58C");
        EXPECT_EQ(v.log, want_log);
        f.expect_ram_only({});
    }
    // Closing has no result to compare, so the logged handle and the return address are the whole
    // check.
    guest_fixture f(&m_0krnl_module);
    vrn v;
    vrn_stubs(f, v);
    f.c.r[4] = HANDLE;
    f.run(0x06009362);
    EXPECT_EQ(v.log, std::vector<std::string>{"close 0602C58C"});
    EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump: the caller's PR";
}

}  // namespace
