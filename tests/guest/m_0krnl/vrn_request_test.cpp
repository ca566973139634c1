// vrn library reads: the no-wait reads, the request steps (one handle, all handles), the CD and
// transfer sides with the status mapping, the active-handle list, the blocking read's poll, the load,
// the stop and status, and the drive status reads for the CD layers.
#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Offsets the tests use in the work area: +4 the method table, +52 the active handles, +148 their
// count, +168 the handle owning the CD, +180 the handle holding the transfer layer, +192 the last
// error.
constexpr uint32_t WORK = 0x06082000u;                               // the vrn work area
// Within a handle +4 is the request kind and +8 its status, 0 meaning complete. The transfer block
// starts at +108, with its state at +160.
constexpr uint32_t H = 0x06084000u;                                  // a handle (its file record at H + 12)
// Handle records are 168 (0xA8) bytes long, which places this one directly behind H.
constexpr uint32_t H2 = 0x060840A8u;                                 // the next handle record
// Entries are 4 bytes wide, so method 3 belongs 12 bytes after method 0 in the table that starts
// at WORK + 4.
constexpr uint32_t POSITION = 0x06001100u, READ_STEP = 0x06001110u;  // disc-file methods 3 and 0

// The work area with the disc-file row of its method table pointing at recorders, and a handle of
// `count` sectors whose position method answers `pos`.
void library(guest_fixture &f, uint32_t count, uint32_t pos) {
    f.put32(k0::VRN_LIB, WORK);
    f.put32(WORK + 4, READ_STEP);
    f.put32(WORK + 4 + 12, POSITION);
    // A value that is no result code, so a test can tell "0 was recorded" from "nothing was
    // recorded".
    f.put32(WORK + 192, 0x5555);
    f.put32(H + 12 + 20, count);
    f.stub(POSITION, [pos](sh2_ctx &x) {
        x.r[0] = pos;
        // Clearing R4 makes a routine fail its test if it expects the handle to survive this call
        // in that register.
        x.r[4] = 0;  // callees may change R4-R7
    });
}
// Returns the listed handles in table order. Only the first `count` entries are read, so leftovers
// behind them do not show.
std::vector<uint32_t> active(guest_fixture &f) {
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < f.get32(WORK + 148); ++i) v.push_back(f.get32(WORK + 52 + 4 * i));
    return v;
}
int calls_to(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
// Answers null if the address was not called. The record holds the registers as they were at the
// call, which is how tests check arguments after the run.
const call_rec *first_call(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// The sectors asked for are cut to what is left in the file: at position 2 of 5, a request for 5
// becomes 3 on both the CD and the transfer side. Position 5 of 5 is still accepted with 0
// sectors, while position 7 is refused with -17.
TEST(VrnRequest, NoWaitRead) {
    struct {
        const char *name;
        uint32_t count, pos, kind, tb_state, attr, sectors;
        int32_t r0;
        int cd_side;     // sectors the CD side is started with, -1 = not started
        int tb_sectors;  // the transfer block's sector count, -1 = not set
        uint32_t kind_after;
    } cases[] = {
        {"0 sectors at the end", 5, 5, 0, 0, 0, 0, 0, 0, 0, 1},
        {"5 sectors with 3 left", 5, 2, 0, 0, 0, 5, 0, 3, 3, 1},
        {"2 beyond the end", 5, 7, 0, 0, 0, 1, -17, -1, -1, 0},
        {"transfer running", 5, 0, 1, 2, 0, 2, -16, -1, -1, 1},
        {"after a CD-only read, idle transfer", 5, 0, 2, 6, 0, 2, 0, -1, 2, 1},
        {"CD-DA file with a request pending", 5, 0, 1, 0, 0x40, 2, -16, -1, 0, 1},
        {"CD-DA file, nothing pending", 5, 0, 0, 0, 0x40, 2, 0, 2, 0, 1},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, t.count, t.pos);
        f.put32(H + 4, t.kind);
        f.put32(H + 160, t.tb_state);
        f.put8(H + 12 + 15, t.attr);
        std::vector<uint32_t> cd, tb;
        std::vector<std::vector<uint32_t>> dest;
        f.stub(k0::F_060138CC, [&](sh2_ctx &x) { cd.push_back(x.r[5]); });
        f.stub(k0::F_06012948, [&](sh2_ctx &x) {
            // The routine passes the attribute's destination as a stack argument: the word at R15
            // is the address to write to.
            sh2_bus_wr32(sh2_bus_rd32(x.r[15]), t.attr);
            // Overwrites the registers that a callee may change. The destination and byte limit
            // checked below come out right only if the routine saved them before this call.
            x.r[5] = x.r[6] = x.r[7] = 0x5A5A5A5Au;
        });
        std::vector<uint32_t> blocks;
        f.stub(k0::F_0601999A, [&](sh2_ctx &x) {
            tb.push_back(x.r[5]);
            blocks.push_back(x.r[4]);
            x.r[4] = 0;
            x.r[5] = x.r[6] = x.r[7] = 0x5A5A5A5Au;
        });
        f.stub(k0::F_0601A1F4, [&](sh2_ctx &x) {
            dest.push_back({x.r[4], x.r[5], x.r[6], x.r[7]});
            x.r[4] = 0;
        });
        f.stub(k0::F_060199BA, [&](sh2_ctx &x) { blocks.push_back(x.r[4]); });
        f.c.r[4] = H;
        f.c.r[5] = t.sectors;
        f.c.r[6] = 0x06090000u;
        f.c.r[7] = 1234;
        f.run(0x06012B94);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ((int32_t)f.get32(WORK + 192), t.r0) << "recorded";
        EXPECT_EQ(cd, t.cd_side < 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{(uint32_t)t.cd_side});
        EXPECT_EQ(tb,
                  t.tb_sectors < 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{(uint32_t)t.tb_sectors});
        if (t.tb_sectors >= 0) {
            ASSERT_EQ(dest.size(), 1u);
            // A CD-DA file gets a destination of 0 with length 0, whatever the caller passed,
            // since its sectors are not transferred to memory.
            EXPECT_EQ(dest[0], (t.attr & 0x40 ? std::vector<uint32_t>{H + 108, 0, 0, 1}
                                              : std::vector<uint32_t>{H + 108, 0x06090000u, 1234, 1}));
        }
        // The last call on the block is made even for 0 sectors of an ordinary file, but is left
        // out for CD-DA.
        EXPECT_EQ(calls_to(f, k0::F_060199BA), t.tb_sectors > 0 || (t.tb_sectors == 0 && !t.attr) ? 1 : 0);
        for (uint32_t b : blocks) EXPECT_EQ(b, H + 108) << "the handle's transfer block";
        EXPECT_EQ(f.get32(H + 4), t.kind_after);
        EXPECT_EQ(f.get32(H + 8), t.r0 == 0 ? 1u : 0u);
        // A refused request must leave no trace in the list, or the step over all handles would
        // work on a handle without a request.
        EXPECT_EQ(active(f), t.r0 == 0 ? std::vector<uint32_t>{H} : std::vector<uint32_t>{});
    }
}

// The CD-only read fetches without a transfer. At position 3 of 5 a request for 4 is cut to 2, and
// the kind becomes 2. With a request pending it answers -16 before the CD side is touched.
TEST(VrnRequest, NoWaitCdRead) {
    for (uint32_t pending : {0u, 1u}) {
        SCOPED_TRACE("pending kind " + std::to_string(pending));
        guest_fixture f(&m_0krnl_module);
        library(f, 5, 3);
        f.put32(H + 4, pending);
        std::vector<uint32_t> cd;
        f.stub(k0::F_060138CC, [&](sh2_ctx &x) { cd.push_back(x.r[5]); });
        f.c.r[4] = H;
        f.c.r[5] = 4;
        f.run(0x06012C86);
        EXPECT_EQ((int32_t)f.c.r[0], pending ? -16 : 0);
        EXPECT_EQ(cd, pending ? std::vector<uint32_t>{} : std::vector<uint32_t>{2});
        EXPECT_EQ(f.get32(H + 4), pending ? 1u : 2u);
        EXPECT_EQ(active(f), pending ? std::vector<uint32_t>{} : std::vector<uint32_t>{H});
    }
    guest_fixture f(&m_0krnl_module);
    library(f, 5, 0);
    f.c.r[4] = 0;
    f.run(0x06012C86);
    // Handle 0 is refused with -11 before any field is read through it.
    EXPECT_EQ((int32_t)f.c.r[0], -11);
}

// The access kind at +28 decides who keeps the count. Kind 0 calls F_0601855E and leaves +84 and
// +88 alone; kind 1 stores the 6 sectors at +84 and clears +88. Both reset the code at +80, so a
// finished earlier read does not count as this one's.
TEST(VrnRequest, StartCdSide) {
    for (uint32_t kind : {0u, 1u}) {
        SCOPED_TRACE("access kind " + std::to_string(kind));
        guest_fixture f(&m_0krnl_module);
        const uint32_t FR = H + 12;
        f.put32(FR + 28, kind);
        f.put32(FR + 80, 9);
        f.put32(FR + 88, 7);
        f.stub(k0::F_0601855E);
        f.c.r[4] = FR;
        f.c.r[5] = 6;
        f.run(0x060138CC);
        EXPECT_EQ(calls_to(f, k0::F_0601855E), kind == 0 ? 1 : 0);
        EXPECT_EQ(f.get32(FR + 84), kind == 0 ? 0u : 6u);
        EXPECT_EQ(f.get32(FR + 88), kind == 0 ? 7u : 0u);
        EXPECT_EQ(f.get32(FR + 80), 0u);
    }
}

// An error goes to three places: R0, the handle's status and the last-error word. Codes 1, 2 and 4
// return 0 and set the status to 1. Code 3 depends on the read mode at +76: with mode 1 it is the
// error -24, with mode 0 it changes nothing.
TEST(VrnRequest, StatusMapping) {
    struct {
        uint32_t code, mode;
        int32_t r0;
        uint32_t status;
    } cases[] = {{3, 1, -24, (uint32_t)-24},
                 {3, 0, 0, 7},
                 {5, 0, -23, (uint32_t)-23},
                 {6, 0, -2, (uint32_t)-2},
                 {7, 0, -20, (uint32_t)-20},
                 {8, 0, -1, (uint32_t)-1},
                 {9, 0, -25, (uint32_t)-25},
                 {1, 0, 0, 1},
                 {2, 0, 0, 1},
                 {4, 0, 0, 1}};
    for (auto t : cases) {
        SCOPED_TRACE("code " + std::to_string(t.code) + " read mode " + std::to_string(t.mode));
        guest_fixture f(&m_0krnl_module);
        library(f, 1, 0);
        // 7 is a status that no code maps to, so the row with code 3 and mode 0 can show that the
        // status was left as it was.
        f.put32(H + 8, 7);
        f.put32(H + 12 + 76, t.mode);
        f.c.r[4] = H;
        f.c.r[5] = t.code;
        f.run(0x06013A02);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.get32(H + 8), t.status);
        EXPECT_EQ((int32_t)f.get32(WORK + 192), t.r0 ? t.r0 : 0x5555) << "only errors are recorded";
    }
}

// One handle at a time may own the CD. The step skips the read method when every sector is already
// requested (4) or when another handle is the owner (7). Otherwise it stores the method's code at
// +80 of the file record and returns the mapped result, so a method answer of 4 comes back as 0.
TEST(VrnRequest, CdStep) {
    struct {
        const char *name;
        uint32_t code_before, owner, method_r0;
        uint32_t r0, owner_after, code_after;
        bool method;
    } cases[] = {
        {"every sector requested", 4, 0, 0, 4, 0, 4, false},
        {"another handle owns the CD", 0, H2, 0, 7, H2, 0, false},
        {"a read started: the CD taken", 0, 0, 1, 0, H, 1, true},
        {"every sector requested: the CD given back", 2, H, 4, 0, 0, 4, true},
        {"4 while another handle owns it", 2, 0, 4, 0, 0, 4, true},
        {"a drive failure", 2, H, 6, (uint32_t)-2, H, 6, true},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, 1, 0);
        f.put32(H + 12 + 80, t.code_before);
        f.put32(WORK + 168, t.owner);
        // These two words are cleared along with the owner. Starting at 11 and 12, they show
        // whether the CD was really given back.
        f.put32(WORK + 172, 11);
        f.put32(WORK + 176, 12);
        f.stub(READ_STEP, [&](sh2_ctx &x) { x.r[0] = t.method_r0; });
        f.c.r[4] = H;
        f.run(0x06013720);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.r0));
        EXPECT_EQ(calls_to(f, READ_STEP), t.method ? 1 : 0);
        if (t.method) {
            // Methods work on the file record, so they are handed H + 12 and not the handle.
            EXPECT_EQ(first_call(f, READ_STEP)->r[4], H + 12);
        }
        EXPECT_EQ(gt_hex(f.get32(WORK + 168)), gt_hex(t.owner_after));
        // Both conditions count: when the method answers 4 but the owner word does not name H,
        // nothing is released and the words stay 11 and 12. An error such as 6 also leaves the
        // owner in place.
        bool gave_back = t.method_r0 == 4 && t.owner == H;
        EXPECT_EQ(f.get32(WORK + 172), gave_back ? 0u : 11u);
        EXPECT_EQ(f.get32(WORK + 176), gave_back ? 0u : 12u);
        EXPECT_EQ(f.get32(H + 12 + 80), t.code_after);
    }
}

// The transfer layer has one holder as well. A handle that finds it taken gets 1 and tries again
// on a later step; a CD-DA file gets 6, finished, without taking it. The engine's answer decides
// the holder afterwards: 3 keeps H, 6 frees the layer.
TEST(VrnRequest, TransferStep) {
    struct {
        const char *name;
        uint32_t owner, attr, space, engine;
        uint32_t r0, owner_after;
        uint32_t engine_called;  // 0 none
    } cases[] = {
        {"another handle holds the layer", H2, 0, 0, 0, 1, H2, 0},
        {"CD-DA file", 0, 0x40, 0, 0, 6, 0, 0},
        {"running, with destination space", 0, 0, 1, 3, 3, H, k0::F_06019A5C},
        {"running, no destination space", 0, 0, 0, 3, 3, H, k0::F_06019ADE},
        {"finished: the layer given back", H, 0, 0, 6, 6, 0, k0::F_06019ADE},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, 1, 0);
        f.put32(WORK + 180, t.owner);
        f.put8(H + 12 + 15, t.attr);
        // The answer about destination space picks the engine routine: nonzero leads to
        // F_06019A5C, zero to F_06019ADE.
        f.stub_ret(k0::F_0601A198, t.space);
        f.stub_ret(k0::F_06019A5C, t.engine);
        f.stub_ret(k0::F_06019ADE, t.engine);
        f.c.r[4] = H;
        f.run(0x060137C6);
        EXPECT_EQ(f.c.r[0], t.r0);
        EXPECT_EQ(gt_hex(f.get32(WORK + 180)), gt_hex(t.owner_after));
        EXPECT_EQ(calls_to(f, k0::F_06019A5C) + calls_to(f, k0::F_06019ADE), t.engine_called ? 1 : 0);
        if (t.engine_called) {
            EXPECT_EQ(calls_to(f, t.engine_called), 1);
            EXPECT_EQ(first_call(f, k0::F_0601A198)->r[4], H + 108);
        }
    }
}

// The request is complete only when the transfer has ended (6), the second CD step has not failed
// and the completion test says yes; then kind and status become 0 and the handle leaves the list.
// In the last row the CD error -20 wins although the completion test would say yes.
TEST(VrnRequest, StepOneHandle) {
    struct {
        const char *name;
        uint32_t status, cd1, xfer, cd2, complete, resume;
        int32_t r0;
        uint32_t kind_after, status_after;
        bool listed;
    } cases[] = {
        {"complete already", 0, 0, 0, 0, 0, 0, 0, 1, 0, true},
        {"waiting to resume, method says 2", (uint32_t)-1, 0, 0, 0, 0, 2, 1, 1, 1, true},
        {"waiting to resume, still waiting", (uint32_t)-1, 0, 0, 0, 0, 8, -1, 1, (uint32_t)-1, true},
        {"the CD side fails", 1, (uint32_t)-23, 0, 0, 0, 0, -23, 1, 1, true},
        {"the transfer runs", 1, 0, 2, 0, 0, 0, 1, 1, 1, true},
        {"the transfer ends, sectors still due", 1, 0, 6, 0, 0, 0, 1, 1, 1, true},
        {"the transfer ends, the request is complete", 1, 0, 6, 0, 1, 0, 0, 0, 0, false},
        {"the second CD step fails", 1, 0, 6, (uint32_t)-20, 1, 0, -20, 1, 1, true},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, 1, 0);
        f.put32(H + 4, 1);
        f.put32(H + 8, t.status);
        f.put32(WORK + 52, H);
        f.put32(WORK + 148, 1);
        int cd_steps = 0;
        std::vector<uint32_t> stepped;
        f.stub(k0::F_06013720, [&](sh2_ctx &x) {
            stepped.push_back(x.r[4]);
            // The first call answers cd1 and later ones cd2, so a row can let the CD side succeed
            // before the transfer and fail after it.
            x.r[0] = cd_steps++ ? t.cd2 : t.cd1;
            x.r[4] = 0;  // callees may change R4
        });
        f.stub(k0::F_060137C6, [&](sh2_ctx &x) {
            stepped.push_back(x.r[4]);
            x.r[0] = t.xfer;
            x.r[4] = 0;
        });
        f.stub(k0::F_060139B4, [&](sh2_ctx &x) {
            stepped.push_back(x.r[4]);
            x.r[0] = t.complete;
            x.r[4] = 0;
        });
        f.stub_ret(k0::F_060187C4, t.resume);
        f.c.r[4] = H;
        f.run(0x06012E02);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        // On an error the kind stays 1 and the handle stays listed. The status also keeps its
        // value here, because the real CD step that would store the error is stubbed.
        EXPECT_EQ(f.get32(H + 4), t.kind_after);
        EXPECT_EQ(gt_hex(f.get32(H + 8)), gt_hex(t.status_after));
        EXPECT_EQ(active(f), t.listed ? std::vector<uint32_t>{H} : std::vector<uint32_t>{});
        for (uint32_t h : stepped) EXPECT_EQ(h, H) << "every side stepped for the handle";
        if (t.status == 0) {
            EXPECT_EQ(f.get32(WORK + 192), 0u) << "complete records 0";
        }
        if (t.status == (uint32_t)-1) {
            // While the status is -1 only the resume routine is asked, with the address H + 40.
            // Its answer 2 turns the status back to 1; with 8 the step goes on answering -1.
            EXPECT_EQ(cd_steps, 0);
            EXPECT_EQ(first_call(f, k0::F_060187C4)->r[5], H + 40);
        }
    }
    guest_fixture f(&m_0krnl_module);
    library(f, 1, 0);
    f.c.r[4] = 0;
    f.run(0x06012E02);
    EXPECT_EQ((int32_t)f.c.r[0], -11);
}

// Code 4 means that every sector has been requested, and only then is the number of sectors left
// queried. With 3 left an ordinary file is not complete, while a CD-DA file is, since nobody
// transfers its sectors.
TEST(VrnRequest, CompletionTest) {
    struct {
        const char *name;
        uint32_t code, query, attr, r0;
    } cases[] = {{"sectors still to request", 2, 0, 0, 0},
                 {"all requested, nothing left", 4, 0, 0, 1},
                 {"all requested, sectors left", 4, 3, 0, 0},
                 {"CD-DA, sectors left", 4, 3, 0x40, 1}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put32(H + 12 + 80, t.code);
        f.put8(H + 12 + 15, t.attr);
        f.stub_ret(k0::F_060165D2, t.query);
        f.c.r[4] = H;
        f.run(0x060139B4);
        EXPECT_EQ(f.c.r[0], t.r0);
        EXPECT_EQ(calls_to(f, k0::F_060165D2), t.code == 4 ? 1 : 0);
    }
}

// Steps the listed handles in order and stores one handle through R4. The result belongs to the
// handle stored: in the first row H completes and drops out, so H2's answer 1 comes back with H2.
TEST(VrnRequest, StepAllHandles) {
    {
        SCOPED_TRACE("empty list");
        guest_fixture f(&m_0krnl_module);
        library(f, 1, 0);
        f.put32(0x06090000u, 0xEEEEEEEEu);
        f.c.r[4] = 0x06090000u;
        f.run(0x06012E7A);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.get32(0x06090000u), 0u) << "always written";
    }
    struct {
        const char *name;
        uint32_t a_result, b_result;
        int32_t r0;
        uint32_t dest;
        int steps;
    } cases[] = {
        {"the first completes, the second is stepped in the same call", 0, 1, 1, H2, 2},
        {"the first fails", (uint32_t)-23, 1, -23, H, 1},
        {"-20 after the first handle counts as running", 1, (uint32_t)-20, 1, H, 2},
        {"-20 at the first handle", (uint32_t)-20, 1, -20, H, 1},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, 1, 0);
        f.put32(WORK + 52, H);
        f.put32(WORK + 56, H2);
        f.put32(WORK + 148, 2);
        std::vector<uint32_t> stepped;
        f.stub(k0::F_06012E02, [&](sh2_ctx &x) {
            stepped.push_back(x.r[4]);
            x.r[0] = x.r[4] == H ? t.a_result : t.b_result;
            if (x.r[0] == 0) {  // completed: off the list
                // Acts as the real removal does by moving H2 down to the first entry. The caller
                // must therefore look at the same index again after a completion; going on to the
                // next one would skip H2.
                sh2_bus_wr32(WORK + 52, H2);
                sh2_bus_wr32(WORK + 148, 1);
            }
        });
        f.c.r[4] = 0x06090000u;
        f.run(0x06012E7A);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(gt_hex(f.get32(0x06090000u)), gt_hex(t.dest));
        EXPECT_EQ((int)stepped.size(), t.steps);
    }
}

// Adding A a second time must not lengthen the list. The search answers the index, or -1 for a
// handle that is not listed. Removing keeps the order of the others, so the handles are still
// stepped in the order they were requested.
TEST(VrnRequest, ActiveList) {
    guest_fixture f(&m_0krnl_module);
    library(f, 1, 0);
    // The filling covers the entries up to the count at +148. It tells an entry that was cleared
    // from one that was not written.
    f.fill(WORK + 52, WORK + 148, 0xEE);
    const uint32_t A = H, B = H2, C = H2 + 168;
    for (uint32_t h : {A, B, A, C}) {
        f.c.r[4] = h;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x06013404);
    }
    EXPECT_EQ(active(f), (std::vector<uint32_t>{A, B, C})) << "a handle is listed once";
    for (auto q : {std::pair<uint32_t, int32_t>{B, 1}, {C, 2}, {0x06001234u, -1}}) {
        f.c.r[4] = q.first;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x060133CA);
        EXPECT_EQ((int32_t)f.c.r[0], q.second);
    }
    // Removing handle 0 or an unlisted address must change nothing; the count stays at 3.
    for (uint32_t h : {0u, 0x06001234u}) {
        f.c.r[4] = h;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x06013436);
        EXPECT_EQ(active(f).size(), 3u);
    }
    f.c.r[4] = A;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06013436);
    // B and C each move down one place. The third entry is zeroed and the fourth is not touched.
    EXPECT_EQ(active(f), (std::vector<uint32_t>{B, C}));
    EXPECT_EQ(f.get32(WORK + 52 + 8), 0u) << "the freed last entry cleared";
    EXPECT_EQ(f.get32(WORK + 52 + 12), 0xEEEEEEEEu);
}

// The blocking read over recorders: the no-wait read accepted, every step answering `step`.
struct blocking {
    // Counts of the calls made from the poll loop: the wait between polls, the drive status read,
    // and the read of kind and byte count after the loop.
    int waits = 0, drive_reads = 0, status_reads = 0;
    std::vector<uint32_t> read;    // the no-wait read's R4-R7
    std::vector<uint32_t> limit;   // the drive-read limit's R4, R5
    std::vector<uint32_t> status;  // the last status read's R4-R6
};
// Sets up a read of 3 sectors from a file of 9. `step` gets the number of the poll, starting at 0,
// and its answer is what the request step returns. `b` is held by reference, so it must live until
// the run is over.
void blocking_read(guest_fixture &f, blocking &b, uint32_t attr, std::function<uint32_t(int)> step,
                   uint32_t bytes, uint8_t drive_state) {
    library(f, 9, 0);
    f.put32(H + 12 + 92, 0x7FFFFFFFu);
    f.put8(H + 12 + 15, attr);
    f.stub(k0::F_06012FA2, [&b](sh2_ctx &x) {
        b.limit = {x.r[4], x.r[5]};
        // Swaps the limit at +92 of the file record: the old value goes back in R0 and the new one
        // from R5 is stored, which lets the routine restore it later.
        x.r[0] = sh2_bus_rd32(x.r[4] + 12 + 92);
        sh2_bus_wr32(x.r[4] + 12 + 92, x.r[5]);
        x.r[4] = x.r[5] = x.r[6] = x.r[7] = 0;
    });
    f.stub(k0::F_06012B94, [&b](sh2_ctx &x) {
        b.read = {x.r[4], x.r[5], x.r[6], x.r[7]};
        x.r[0] = 0;
    });
    f.stub(k0::F_06012948, [attr](sh2_ctx &x) {  // the attribute, recording nothing
        sh2_bus_wr32(sh2_bus_rd32(x.r[15]), attr);
    });
    // Captured by value into a mutable lambda, so the count lives in the stub and survives this
    // function's return.
    int n = 0;
    f.stub(k0::F_06012E02, [step, n](sh2_ctx &x) mutable {
        x.r[0] = step(n++);
        x.r[4] = x.r[5] = x.r[6] = 0;
    });
    f.stub(k0::F_060172DC, [&b, drive_state](sh2_ctx &x) {
        ++b.drive_reads;
        sh2_bus_wr8(x.r[4], drive_state);
    });
    f.stub(k0::F_06018390, [&b](sh2_ctx &) { ++b.waits; });
    f.stub(k0::F_06012D70, [&b, bytes](sh2_ctx &x) {
        ++b.status_reads;
        b.status = {x.r[4], x.r[5], x.r[6]};
        // The byte count is the routine's return value when the loop ends well, so a test's
        // `bytes` should come back in R0.
        sh2_bus_wr32(x.r[6], bytes);
    });
    f.c.r[4] = H;
    f.c.r[5] = 3;
    f.c.r[6] = 0x06090000u;
    f.c.r[7] = 0xFFFFFFFFu;
}

TEST(VrnRequest, BlockingRead) {
    {
        SCOPED_TRACE("a CD-DA file never starts the poll counter");
        guest_fixture f(&m_0krnl_module);
        blocking b;
        // Polls 0 to 4999 answer 1 and the next one answers 0. That is well past 3000 polls, so
        // this would end in -22 if the counter ran for CD-DA.
        blocking_read(
            f, b, 0x40, [](int n) { return n < 5000 ? 1u : 0u; }, 0, 1);
        f.run(0x06012A64);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(b.waits, 5000);
        EXPECT_EQ(b.drive_reads, 5000) << "the status is read while the counter stays off";
        EXPECT_EQ(b.status_reads, 1);
    }
    {
        SCOPED_TRACE("nothing arrives: -22 after the poll counter passes 3000");
        guest_fixture f(&m_0krnl_module);
        blocking b;
        // The drive answers state 1 on its first read, which starts the counter, and it is not
        // read again. The steps go on answering 1 without end, so only the counter can stop this
        // loop.
        blocking_read(
            f, b, 0, [](int) { return 1u; }, 0, 1);
        f.put32(H + 12 + 92, 0);
        f.run(0x06012A64);
        EXPECT_EQ((int32_t)f.c.r[0], -22);
        EXPECT_EQ(b.drive_reads, 1);
        EXPECT_EQ(b.waits, 3002);
        EXPECT_EQ(f.get32(H + 12 + 92), 0u) << "the drive-read limit k back";
    }
    {
        SCOPED_TRACE("a drive in state 2 keeps polling without a limit");
        guest_fixture f(&m_0krnl_module);
        blocking b;
        // In state 2 the counter does not start, so 4000 polls pass without -22 and the read ends
        // normally with its 4096 bytes.
        blocking_read(
            f, b, 0, [](int n) { return n < 4000 ? 1u : 0u; }, 4096, 2);
        f.put32(H + 12 + 92, 0);
        f.run(0x06012A64);
        EXPECT_EQ(f.c.r[0], 4096u);
        EXPECT_EQ(f.get32(WORK + 192), 0u) << "error(0) at the end";
        EXPECT_EQ(b.read, (std::vector<uint32_t>{H, 3, 0x06090000u, 0xFFFFFFFFu}));
        // The recorder keeps the last call's arguments only. As these are the raise to 0x7FFFFFFF,
        // the old limit was put back without a second call to this routine.
        EXPECT_EQ(b.limit, (std::vector<uint32_t>{H, 0x7FFFFFFFu}));
        ASSERT_EQ(b.status.size(), 3u);
        EXPECT_EQ(b.status[0], H);
        EXPECT_EQ(b.status[2], b.status[1] + 4) << "two words of the frame";
        EXPECT_GE(b.status[1], GT_STACK_TOP - GT_STACK_SCRATCH);
        EXPECT_EQ(f.get32(H + 12 + 92), 0u) << "the old limit 0 comes back as 0";
    }
    {
        SCOPED_TRACE("a step error is returned at once; the old limit 0 comes back as 0");
        guest_fixture f(&m_0krnl_module);
        blocking b;
        // Two polls answer 1 and the third fails. The error has to skip the byte count but not the
        // restoring of the limit.
        blocking_read(
            f, b, 0, [](int n) { return n < 2 ? 1u : (uint32_t)-23; }, 0, 1);
        f.put32(H + 12 + 92, 0);
        f.run(0x06012A64);
        EXPECT_EQ((int32_t)f.c.r[0], -23);
        EXPECT_EQ(b.status_reads, 0);
        EXPECT_EQ(f.get32(H + 12 + 92), 0u);
    }
    {
        SCOPED_TRACE("the transfer block finished ends the loop");
        guest_fixture f(&m_0krnl_module);
        blocking b;
        blocking_read(
            f, b, 0, [](int) { return 1u; }, 100, 1);
        // State 6 in the transfer block ends the loop by itself, although the step still answers
        // 1. The test comes before the wait, so no wait is counted.
        f.put32(H + 160, 6);
        f.run(0x06012A64);
        EXPECT_EQ(f.c.r[0], 100u);
        EXPECT_EQ(b.waits, 0);
    }
}

// Opens, seeks, turns the byte limit into sectors, reads and closes. The limit is rounded up and
// cut to the sectors after the start: 100000 bytes need 49 sectors, but from sector 6 of 10 only 4
// remain. The byte limit itself is passed on uncut.
TEST(VrnRequest, Load) {
    struct {
        const char *name;
        uint32_t sector_size, first, limit;
        uint32_t want_sectors, want_limit;
        int32_t seek_r0;
    } cases[] = {
        {"-1 reads the whole rest", 2048, 2, 0xFFFFFFFFu, 8, 8 * 2048, 2},
        {"1 byte from one sector", 2048, 0, 1, 1, 1, 0},
        {"a limit beyond the rest is cut to the rest", 2048, 6, 100000, 4, 100000, 6},
        {"sector size 0 counts 2324 bytes per 2048", 0, 0, 4649, 3, 4649, 0},
        {"the seek fails", 2048, 11, 1, 0, 0, -12},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, 10, 0);
        f.put32(H + 12 + 16, t.sector_size);
        f.stub_ret(k0::F_060126C0, H);
        std::vector<uint32_t> reads, seek;
        f.stub(k0::F_0601276C, [&](sh2_ctx &x) {
            seek = {x.r[4], x.r[5], x.r[6]};
            x.r[0] = (uint32_t)t.seek_r0;
            x.r[4] = 0;
        });
        f.stub(k0::F_06012A64, [&](sh2_ctx &x) {
            reads = {x.r[4], x.r[5], x.r[6], x.r[7]};
            // The blocking read's result must come through unchanged, even though the handle is
            // closed after it.
            x.r[0] = 777;
            x.r[4] = 0;
        });
        f.stub(k0::F_06012750);
        f.c.r[4] = 3;
        f.c.r[5] = t.first;
        f.c.r[6] = 0x06090000u;
        f.c.r[7] = t.limit;
        f.run(0x060129B8);
        EXPECT_EQ(calls_to(f, k0::F_06012750), 1) << "the handle closed on every path";
        EXPECT_EQ(first_call(f, k0::F_06012750)->r[4], H);
        EXPECT_EQ(seek, (std::vector<uint32_t>{H, t.first, 0})) << "from the start";
        if (t.seek_r0 < 0) {
            // The seek's own -12 is replaced by -15, and the read is not started.
            EXPECT_EQ((int32_t)f.c.r[0], -15);
            EXPECT_TRUE(reads.empty());
            continue;
        }
        EXPECT_EQ(f.c.r[0], 777u);
        EXPECT_EQ(reads, (std::vector<uint32_t>{H, t.want_sectors, 0x06090000u, t.want_limit}));
    }
    guest_fixture f(&m_0krnl_module);
    library(f, 10, 0);
    // The stubbed open returns 0 and records nothing, so the -9 in the result can only come from
    // this word.
    f.put32(WORK + 192, (uint32_t)-9);
    f.stub_ret(k0::F_060126C0, 0);
    f.c.r[4] = 3;
    f.run(0x060129B8);
    EXPECT_EQ((int32_t)f.c.r[0], -9) << "a failed open answers the last error";
}

// The stop answers the position reached, here 6, and ends the request: kind and status go to 0 and
// the handle leaves the active list, so later steps do not touch it.
TEST(VrnRequest, StopStatusAndComplete) {
    for (uint32_t entry : {0x06012D32u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&m_0krnl_module);
        library(f, 10, 6);
        f.put32(H + 4, 1);
        f.put32(H + 8, 1);
        f.put32(WORK + 52, H);
        f.put32(WORK + 148, 1);
        f.stub(k0::F_06013312);
        f.c.r[4] = H;
        f.run(entry);
        EXPECT_EQ(first_call(f, POSITION)->r[4], H + 12) << "the position of the file record";
        EXPECT_EQ(f.c.r[0], 6u);
        EXPECT_EQ(f.get32(WORK + 192), 0u) << "records 0";
        EXPECT_EQ(f.get32(H + 4), 0u);
        EXPECT_EQ(f.get32(H + 8), 0u);
        EXPECT_TRUE(active(f).empty());
        EXPECT_EQ(first_call(f, k0::F_06013312)->r[4], H);
    }
    struct {
        const char *name;
        uint32_t kind, attr, want_bytes;
    } cases[] = {{"read with transfer", 1, 0, 300}, {"CD-only read", 2, 0, 55}, {"CD-DA file", 2, 0x40, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        library(f, 10, 0);
        f.put32(H + 4, t.kind);
        f.put8(H + 12 + 15, t.attr);
        // Eight bytes into the transfer block at H + 108. A read with transfer reports this count,
        // a CD-only read takes the answer of F_060165D2 instead, and a CD-DA file reports 0.
        f.put32(H + 116, 300);
        f.stub_ret(k0::F_060165D2, 55);
        f.c.r[4] = H;
        f.c.r[5] = 0x06090000u;
        f.c.r[6] = 0x06090004u;
        f.run(0x06012D70);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.get32(0x06090000u), t.kind);
        EXPECT_EQ(f.get32(0x06090004u), t.want_bytes);
    }
    guest_fixture f(&m_0krnl_module);
    library(f, 10, 0);
    // The filling shows that the outputs are left unwritten for handle 0. The call still returns
    // 0, so a caller cannot tell this case by the result.
    f.fill(0x06090000u, 0x06090008u, 0xEE);
    f.c.r[4] = 0;
    f.c.r[5] = 0x06090000u;
    f.c.r[6] = 0x06090004u;
    f.run(0x06012D70);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get32(WORK + 192), 0u) << "-11, then 0 recorded";
    EXPECT_EQ(f.get32(0x06090000u), 0xEEEEEEEEu) << "nothing written for handle 0";
    // The completion query turns the status around: status 0 answers 1, a request still running
    // answers 0.
    for (uint32_t status : {0u, 1u}) {
        f.put32(H + 8, status);
        f.c.r[4] = H;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x06012D04);
        EXPECT_EQ(f.c.r[0], status == 0 ? 1u : 0u);
    }
}

TEST(VrnRequest, DriveStatusForTheCdLayers) {
    guest_fixture f(&m_0krnl_module);
    // The copy routine jumps into an unrolled ladder through this table. The entry for n bytes
    // points n bytes before the ladder's end, so a 12-byte copy enters at COPY_LADDER_END - 12.
    // Sizes must be multiples of 4 up to 64.
    for (uint32_t n = 0; n <= 64; n += 4) f.put32(k0::COPY_TABLE + n, k0::COPY_LADDER_END - n);
    // The template's first byte is 0xAA so that the 0x00 seen in the issued command proves it was
    // set, while the other seven bytes come from the template.
    f.put_bytes(k0::CDB_TEMPLATE, {0xAA, 1, 2, 3, 4, 5, 6, 7});
    std::vector<uint8_t> cmd;
    std::vector<uint32_t> args;
    f.stub(k0::F_0601A3E8, [&](sh2_ctx &x) {
        for (uint32_t k = 0; k < 8; ++k) cmd.push_back((uint8_t)sh2_bus_rd8(x.r[5] + k));
        args = {x.r[4], x.r[7]};
        const uint8_t resp[8] = {0x21, 0x01, 0x41, 0x02, 0x01, 0x00, 0x12, 0x34};
        for (uint32_t k = 0; k < 8; ++k) sh2_bus_wr8(x.r[6] + k, resp[k]);
        // A nonzero result together with a filled response: the routine has to return -2 and still
        // unpack the response into the record.
        x.r[0] = 0xFFFFFFFEu;
    });
    const uint32_t REC = 0x06090000u;
    f.c.r[4] = REC;
    f.run(0x06013A90);
    EXPECT_EQ((int32_t)f.c.r[0], -2) << "the issue's result";
    EXPECT_EQ(cmd, (std::vector<uint8_t>{0x00, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(args, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(f.get8(REC), 0x21u);
    // The response's last two bytes, 0x12 and 0x34, arrive as one 32-bit value at +8 of the
    // record.
    EXPECT_EQ(f.get32(REC + 8), 0x1234u);
    f.put_bytes(k0::CDB_STATUS, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    f.c.r[4] = REC + 0x20;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06013ACC);
    EXPECT_EQ(f.c.r[0], 0u);
    // The second routine answers 0 and copies the 12 bytes kept at CDB_STATUS as they are.
    EXPECT_EQ(f.get_bytes(REC + 0x20, 12), f.get_bytes(k0::CDB_STATUS, 12));
}

}  // namespace
