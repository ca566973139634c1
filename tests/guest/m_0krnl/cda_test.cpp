// CD access layer: the request state machines over recorded CD-block commands, the server pass and
// its wait, the status read, the start-up, the partitions, filters and drive ownership with the
// one-shot commands, and the file streams.
#include <gtest/gtest.h>
#include <stdint.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Layout as the tests use it: bytes 0-23 mark partitions handed out and 24-47 filters; 48 is the
// drive's owned flag, 52 the transfer lock, 56 the owner number, 60 the countdown, 64 the kept
// status. The filter queue has its count at 84, its state at 88 and 24 entries of 16 bytes from
// 92, which ends at 476. There the connection queue starts: count, state at 480, then 24 entries
// of 12 bytes up to 772.
constexpr uint32_t W = 0x06082000u;    // the CD access work area
// Handlers receive the address of this word in R4 and add the commands they issue. Whether a
// refused command counts differs from handler to handler, so the tests check the word as well as
// the log.
constexpr uint32_t CTR = 0x06081000u;  // a pass's command counter
constexpr uint32_t OUT = 0x06081100u;  // scratch outputs

struct cmd {
    uint32_t code, r4, r5, r6, r7;
    // All four argument registers are compared, though many commands use fewer. Where a register
    // carries nothing of interest, the expected value is copied from the logged command itself, so
    // that field matches whatever it held.
    bool operator==(const cmd &o) const {
        return code == o.code && r4 == o.r4 && r5 == o.r5 && r6 == o.r6 && r7 == o.r7;
    }
};
std::ostream &operator<<(std::ostream &os, const cmd &c) {
    return os << "{" << gt_hex(c.code) << " " << gt_hex(c.r4) << " " << gt_hex(c.r5) << " " << gt_hex(c.r6)
              << " " << gt_hex(c.r7) << "}";
}

// The CD block as the layer sees it: every command routine a recorder whose result comes from a
// per-command script (default accepted), the interrupt flags a word, the refreshes counted.
struct cdblock {
    std::vector<cmd> log;
    // Each call takes one result from the front of its command's queue; an empty queue means 0,
    // accepted. A script of {1, 1} therefore refuses the first two calls and accepts the third.
    std::map<uint32_t, std::deque<uint32_t>> refuse;  // results per command code, in order
    // Set by the test and not changed by the recorders. The flag clear only notes its mask, so a
    // flag stays visible until the test itself takes it away.
    uint32_t flags = 0;
    int refreshes = 0;
    std::vector<uint32_t> cleared;  // masks given to the flag clear
    uint32_t sectors = 0, size_words = 0, first = 0, files = 0, end_flag = 0;  // answers of 0x51, 0x53, 0x72
    uint32_t transfer_wait = 0;
    std::vector<uint8_t> drive_state{1};  // status reads answer these states in turn (the last repeats)
    size_t status_reads = 0;
    std::function<void(uint32_t)> on_cmd;  // runs after an accepted command
    int late_reports = 0;                  // polls of flag 0x0400 that miss before it shows

    // The recorders hold a pointer to this object, so it has to stay in scope for as long as the
    // fixture runs guest code. Handlers under test run for real; only the command routines and
    // flag helpers beneath them are replaced.
    void install(guest_fixture &f) {
        static const std::pair<uint32_t, uint32_t> routines[] = {
            {0x06, k0::F_06013DE8}, {0x30, k0::F_0601B29C}, {0x40, k0::F_0601B35C}, {0x42, k0::F_0601B41C},
            {0x43, k0::F_0601B48C}, {0x44, k0::F_0601B4FE}, {0x45, k0::F_0601B54C}, {0x48, k0::F_0601B654},
            {0x50, k0::F_0601AB74}, {0x51, k0::F_0601ABD0}, {0x52, k0::F_0601AC20}, {0x53, k0::F_0601AC6C},
            {0x54, k0::F_0601ACF0}, {0x60, k0::F_0601AE34}, {0x61, k0::F_0601AE74}, {0x62, k0::F_0601AECC},
            {0x66, k0::F_0601B014}, {0x70, k0::F_0601B0B8}, {0x71, k0::F_0601B0F4}, {0x72, k0::F_0601B13C},
            {0x73, k0::F_0601B19E}, {0x75, k0::F_0601B264}};
        for (auto r : routines) {
            uint32_t code = r.first;
            f.stub(r.second, [this, code](sh2_ctx &x) {
                // The arguments are logged before the results and the changed registers are
                // written, so the log shows what the caller passed.
                log.push_back({code, x.r[4], x.r[5], x.r[6], x.r[7]});
                uint32_t res = 0;
                auto &q = refuse[code];
                if (!q.empty()) {
                    res = q.front();
                    q.pop_front();
                }
                // Answers are written only for an accepted command. After a refusal the output
                // words keep what the test put there, which shows whether a handler uses them
                // anyway.
                if (res == 0) {
                    if (code == 0x51) sh2_bus_wr32(x.r[5], sectors);
                    if (code == 0x53) sh2_bus_wr32(x.r[4], size_words);
                    if (code == 0x72) {
                        sh2_bus_wr32(x.r[4], first);
                        sh2_bus_wr32(x.r[5], files);
                        sh2_bus_wr32(x.r[6], end_flag);
                    }
                    if (code == 0x50) sh2_bus_wr32(x.r[6], 77);
                    if (on_cmd) on_cmd(code);
                }
                x.r[0] = res;
                for (int r = 4; r <= 7; ++r)
                    x.r[r] = 0xC1C1C100u + r;  // the command routines leave R4-R7 changed
            });
        }
        f.stub(k0::F_060182AC, [this](sh2_ctx &x) {
            // Makes only the polls for flag 0x0400 miss, a set number of times. Tests of other
            // flags go by the flags word straight away.
            if ((x.r[4] & 0x400) && late_reports > 0) {
                --late_reports;
                x.r[0] = 0;
                return;
            }
            x.r[0] = (flags & x.r[4]) ? 1 : 0;
        });
        f.stub(k0::F_06013F82, [this](sh2_ctx &x) { x.r[0] = flags; });
        f.stub(k0::F_06018356, [this](sh2_ctx &x) {
            ++refreshes;
            x.r[0] = 0x0BAD0356u;  // its R0 means nothing
        });
        f.stub(k0::F_06013F88, [this](sh2_ctx &x) { cleared.push_back(x.r[4]); });
        f.stub(k0::F_06013D88, [this](sh2_ctx &x) { x.r[0] = transfer_wait; });
    }
    // Kept apart from install because not every test reads the drive status. drive_state must hold
    // at least one entry, since the last one is repeated once the list is used up; a null R4 skips
    // the write but still counts as a read.
    void install_status(guest_fixture &f) {
        f.stub(k0::F_060172DC, [this](sh2_ctx &x) {
            uint8_t s = drive_state[std::min(status_reads, drive_state.size() - 1)];
            ++status_reads;
            if (x.r[4]) sh2_bus_wr8(x.r[4], s);
            x.r[0] = flags;
        });
    }
    std::vector<uint32_t> codes() const {
        std::vector<uint32_t> v;
        for (const cmd &c : log) v.push_back(c.code);
        return v;
    }
};

// Counts by address, for calls whose position in the recorded list does not matter.
int calls_to_addr(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}

// A work area with everything handed out, the transfer lock free and the owner number 0.
void layer(guest_fixture &f, bool all_out = true) {
    f.put32(k0::CDACC_WORK, W);
    // Entry n of the copy table is the address n bytes before the end of the copy ladder, for n =
    // 0 to 64 in steps of 4, so 17 entries.
    for (uint32_t n = 0; n <= 64; n += 4) f.put32(k0::COPY_TABLE + n, k0::COPY_LADDER_END - n);
    if (all_out)
        for (uint32_t i = 0; i < 48; ++i) f.put8(W + i, 1);
    // All ones means that no partition holds the transfer lock. While it is held, the word
    // contains the partition's number.
    f.put32(W + 52, 0xFFFFFFFFu);
    f.put32(CTR, 0);
}
uint32_t state(guest_fixture &f, uint32_t off) {
    return f.get32(W + off);
}
// For further runs on the same fixture. PR is set to the sentinel again for the new run; RAM,
// stubs and recorded calls carry over, which lets a test follow one request over several passes.
void again(guest_fixture &f, uint32_t entry) {
    f.c.pr = SH2_SENTINEL_PR;
    f.run(entry);
}

// ---- Requests --------------------------------------------------------------------------------

TEST(CdAccessRequest, FilterSetupQueue) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    layer(f);
    f.put_bytes(OUT, {1, 2, 3, 4, 5, 6});
    // The frame count is the fifth argument and goes on the stack. The caller owns that word, so
    // R15 is moved back up by 4 after the call; otherwise the stack would creep down with every
    // set-up queued.
    auto queue = [&](uint32_t filter, uint32_t mode, uint32_t fad, uint32_t frames) {
        f.push_arg(frames);
        f.c.r[4] = filter;
        f.c.r[5] = mode;
        f.c.r[6] = OUT;
        f.c.r[7] = fad;
        again(f, 0x06016FB4);
        f.c.r[15] += 4;
    };
    {
        SCOPED_TRACE("idle queue, no range: 0x44 at once, then 0x42, never 0x40");
        cd.flags = 0x40;
        queue(3, 9, 150, 0);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(cd.codes(), (std::vector<uint32_t>{0x44, 0x42}));
        EXPECT_EQ(cd.log[0], (cmd{0x44, 3, 9, cd.log[0].r6, cd.log[0].r7}));
        EXPECT_EQ(cd.log[1].r4, 3u);
        EXPECT_EQ(f.get_bytes(cd.log[1].r5, 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(state(f, 84), 0u);
        EXPECT_EQ(state(f, 88), 0u) << "idle on flag 0x0040 with the queue empty";
        // One refresh for each of the two accepted commands.
        EXPECT_EQ(cd.refreshes, 2);
    }
    {
        SCOPED_TRACE("a second set-up queued while the first waits keeps the shared state");
        cd.log.clear();
        cd.flags = 0;
        // Two refusals are needed because each start runs the handler. The first start has 0x44
        // refused for filter 4; the second only adds its entry and tries filter 4 again. The log
        // shows two 0x44 commands, the count is 2 and the state is still 1.
        cd.refuse[0x44] = {1, 1};
        queue(4, 1, 0, 0);
        queue(5, 2, 1000, 30);
        EXPECT_EQ(state(f, 84), 2u);
        EXPECT_EQ(state(f, 88), 1u);
        EXPECT_EQ(cd.codes(), (std::vector<uint32_t>{0x44, 0x44}));
        cd.log.clear();
        cd.refuse[0x40] = {1};
        f.c.r[4] = CTR;
        again(f, 0x060178F8);
        // One pass finishes filter 4, whose frame count of 0 skips the range, and goes straight on
        // to filter 5. Its range command is refused, so five commands are logged but the counter
        // reads 4: this handler does not count the refusal.
        EXPECT_EQ(cd.codes(), (std::vector<uint32_t>{0x44, 0x42, 0x44, 0x42, 0x40}));
        EXPECT_EQ(cd.log[4], (cmd{0x40, 5, 1000, 30, cd.log[4].r7}));
        EXPECT_EQ(f.c.r[0], 1u) << "the refused entry moved to the front";
        EXPECT_EQ(f.get8(W + 92), 5u);
        EXPECT_EQ(f.get32(W + 92 + 8), 1000u);
        EXPECT_EQ(state(f, 88), 3u) << "it resumes at the range";
        EXPECT_EQ(f.get32(CTR), 4u);
        cd.log.clear();
        cd.flags = 0x40;
        again(f, 0x060178F8);
        EXPECT_EQ(cd.codes(), (std::vector<uint32_t>{0x40}));
        EXPECT_EQ(state(f, 88), 0u);
    }
    {
        SCOPED_TRACE("refusals");
        f.put8(W + 24 + 7, 0);
        queue(7, 1, 0, 0);
        EXPECT_EQ((int32_t)f.c.r[0], -7);
        // A count of 24 fills the queue and gives -8, while 23 leaves room for one more. State 2
        // with a refused 0x42 keeps the older entries in place during that start, so the new one
        // really takes the last position.
        f.put32(W + 84, 24);
        queue(3, 1, 0, 0);
        EXPECT_EQ((int32_t)f.c.r[0], -8);
        f.put32(W + 84, 23);
        f.put32(W + 88, 2);
        cd.log.clear();
        cd.refuse[0x42] = {1};
        queue(3, 1, 0, 0);
        EXPECT_EQ(f.c.r[0], 0u) << "the 24th entry is taken";
    }
}

TEST(CdAccessRequest, StartsRunTheirHandlerOnce) {
    struct {
        uint32_t start, handler;
    } cases[] = {{0x06016FB4, k0::F_060178F8}, {0x06017500, k0::F_06018112}, {0x06017092, k0::F_06017A90},
                 {0x06017154, k0::F_06017AFC}, {0x060171C0, k0::F_06017C4C}, {0x0601725A, k0::F_06017CDC},
                 {0x060173A6, k0::F_06017E04}, {0x0601747C, k0::F_06017F34}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.start));
        guest_fixture f(&m_0krnl_module);
        layer(f);
        f.put32(W + 56, 1);  // the owner number R5 names
        std::vector<uint32_t> counters;
        f.stub(t.handler, [&](sh2_ctx &x) {
            counters.push_back(x.r[4]);
            sh2_bus_wr32(x.r[4], sh2_bus_rd32(x.r[4]) + 1);
            x.r[0] = 5;
        });
        f.push_arg(0);
        f.c.r[4] = 1;
        f.c.r[5] = 1;
        f.c.r[6] = t.start == 0x06017500 ? 2 : OUT;  // the connection's failing-sector filter
        f.c.r[7] = OUT + 4;
        f.run(t.start);
        EXPECT_EQ(f.c.r[0], 0u);
        ASSERT_EQ(counters.size(), 1u);
        // The pushed argument occupies the top word of the stack, so a counter in the start's own
        // frame must lie below GT_STACK_TOP - 4.
        EXPECT_LT(counters[0], GT_STACK_TOP - 4) << "a scratch word of the start's own frame";
        EXPECT_GE(counters[0], GT_STACK_TOP - GT_STACK_SCRATCH);
    }
}

// R4 is the filter, R5 the partition and R6 the filter for failing sectors. Range comes before the
// table, giving -6, then a free entry gives -7 and a full queue -8. The values 255 and -2 pass
// without a look at the table. A refused start leaves the count as it was and does not run the
// handler.
TEST(CdAccessRequest, FilterConnectionQueueStart) {
    struct {
        const char *name;
        uint32_t r4, r5, r6, out_filter, out_part, count;
        int32_t r0;
    } cases[] = {
        {"filters and partition handed out", 1, 2, 3, 1, 1, 0, 0},
        {"none and unchanged need no table", 255, 2, 0xFFFFFFFEu, 0, 1, 0, 0},
        {"filter 24", 24, 2, 3, 1, 1, 0, -6},
        {"partition -1", 1, 0xFFFFFFFFu, 3, 1, 1, 0, -6},
        {"failing filter 30", 1, 2, 30, 1, 1, 0, -6},
        {"filter not handed out", 1, 2, 3, 0, 1, 0, -7},
        {"partition not handed out", 255, 2, 255, 1, 0, 0, -7},
        {"queue full", 1, 2, 3, 1, 1, 24, -8},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        layer(f, false);
        f.put8(W + 2, t.out_part);
        f.put8(W + 24 + 1, t.out_filter);
        f.put8(W + 24 + 3, 1);
        f.put32(W + 476, t.count);
        // The stub leaves the queue alone, so the entry can be inspected at 484 as the start wrote
        // it.
        f.stub(k0::F_06018112);
        f.c.r[4] = t.r4;
        f.c.r[5] = t.r5;
        f.c.r[6] = t.r6;
        f.run(0x06017500);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.calls.size(), t.r0 == 0 ? 1u : 0u);
        EXPECT_EQ(state(f, 476), t.r0 == 0 ? 1u : t.count);
        if (t.r0 == 0) {
            EXPECT_EQ(state(f, 480), 1u);
            EXPECT_EQ(f.get32(W + 484), t.r4);
            EXPECT_EQ(f.get32(W + 488), t.r5);
            EXPECT_EQ(f.get32(W + 492), t.r6);
        }
    }
}

// The owner is checked before the filter: a wrong number gives -9, the right number with a filter
// not handed out -7. Unlike the count, the move and the directory change, a new connection
// replaces one still pending instead of being refused with -1.
TEST(CdAccessRequest, DriveConnection) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    layer(f);
    f.put32(W + 56, 4);
    f.c.r[4] = 2;
    f.c.r[5] = 3;
    f.run(0x06017092);
    EXPECT_EQ((int32_t)f.c.r[0], -9);
    f.put8(W + 24 + 2, 0);
    f.c.r[4] = 2;
    f.c.r[5] = 4;
    again(f, 0x06017092);
    EXPECT_EQ((int32_t)f.c.r[0], -7);
    cd.refuse[0x30] = {1};
    f.put32(W + 772, 2);  // pending: replaced
    f.c.r[4] = 255;
    f.c.r[5] = 4;
    again(f, 0x06017092);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(cd.log.back(), (cmd{0x30, 255, cd.log.back().r5, cd.log.back().r6, cd.log.back().r7}));
    EXPECT_EQ(state(f, 772), 1u) << "refused: the state stays";
    EXPECT_EQ(cd.refreshes, 1) << "refreshed all the same";
    f.c.r[4] = CTR;
    again(f, 0x06017A90);
    EXPECT_EQ(f.get32(CTR), 1u);
    // The command has been accepted but flag 0x0040 is not set, so the request waits with result
    // 2. The pass after the flag appears only finishes it, and the log stays at two commands.
    EXPECT_EQ(f.c.r[0], 2u);
    cd.flags = 0x40;
    again(f, 0x06017A90);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(cd.log.size(), 2u);
    // A refused command is counted too.
    f.put32(W + 772, 1);
    f.put32(CTR, 0);
    cd.refuse[0x30] = {1};
    f.c.r[4] = CTR;
    again(f, 0x06017A90);
    EXPECT_EQ(f.get32(CTR), 1u);
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(CdAccessRequest, CountAndSize) {
    // The count is the partition's sectors minus the first position, cut to the largest wanted: 9
    // - 2 = 7, or 5 with a limit of 5. The size comes back in words and is stored in bytes, 300
    // becoming 600. With 1 sector and first position 3 the count is -2, stored as it is, and no
    // size is requested. State 1 belongs to the count, 2 to the lock and the calculation, 3 to the
    // size read.
    struct {
        const char *name;
        uint32_t sectors, first, largest, size_addr, lock;
        std::deque<uint32_t> refuse52;
        uint32_t r0, state_after, count_out, size_out, lock_after;
        std::vector<uint32_t> codes;
        int refreshes = -1;  // -1: one per command
        std::deque<uint32_t> refuse53 = {};
    } cases[] = {
        {"the size read refused",
         9,
         2,
         100,
         OUT + 4,
         0xFFFFFFFFu,
         {},
         1,
         3,
         7,
         0xEEEEEEEEu,
         6,
         {0x51, 0x52, 0x53},
         2,
         {1, 1}},
        {"size not wanted: never the lock",
         9,
         2,
         100,
         0,
         0xFFFFFFFFu,
         {},
         0,
         0,
         7,
         0xEEEEEEEEu,
         0xFFFFFFFFu,
         {0x51}},
        {"largest count",
         9,
         2,
         5,
         OUT + 4,
         0xFFFFFFFFu,
         {},
         0,
         0,
         5,
         2 * 300,
         0xFFFFFFFFu,
         {0x51, 0x52, 0x53}},
        {"no sectors: count as it is, size 0",
         1,
         3,
         100,
         OUT + 4,
         0xFFFFFFFFu,
         {},
         0,
         0,
         (uint32_t)-2,
         0,
         0xFFFFFFFFu,
         {0x51}},
        {"lock taken", 9, 2, 100, OUT + 4, 4, {}, 2, 2, 7, 0xEEEEEEEEu, 4, {0x51}},
        {"size calculation refused keeps the lock",
         9,
         2,
         100,
         OUT + 4,
         0xFFFFFFFFu,
         {1},
         2,
         2,
         7,
         0xEEEEEEEEu,
         6,
         {0x51, 0x52},
         1},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        layer(f);
        f.put32(W + 52, t.lock);
        f.fill(OUT, OUT + 8, 0xEE);
        cd.sectors = t.sectors;
        cd.size_words = 300;
        cd.refuse[0x52] = t.refuse52;
        cd.refuse[0x53] = t.refuse53;
        f.push_arg(t.size_addr);
        f.c.r[4] = 6;
        f.c.r[5] = t.first;
        f.c.r[6] = t.largest;
        f.c.r[7] = OUT;
        f.run(0x06017154);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(cd.codes(), t.codes);
        EXPECT_EQ(cd.log[0].r4, 6u) << "the partition counted";
        // Only accepted commands are followed by a refresh, so the cases with a refusal give their
        // own number, one less than the commands logged.
        EXPECT_EQ(cd.refreshes, t.refreshes < 0 ? (int)t.codes.size() : t.refreshes);
        EXPECT_EQ(state(f, 780), t.state_after);
        EXPECT_EQ(gt_hex(f.get32(OUT)), gt_hex(t.count_out));
        EXPECT_EQ(gt_hex(f.get32(OUT + 4)), gt_hex(t.size_out));
        // The lock holds the partition number, 6, from before the size calculation until the size
        // has been read, and is then free again. If the calculation is refused it stays at 6, and
        // the next pass returns 2, as it does when partition 4 holds it.
        EXPECT_EQ(gt_hex(f.get32(W + 52)), gt_hex(t.lock_after));
        if (t.codes.size() > 1) {
            EXPECT_EQ(cd.log[1], (cmd{0x52, 6, t.first, t.count_out, cd.log[1].r7}));
        }
        f.c.r[4] = CTR;
        again(f, 0x06017AFC);
        EXPECT_EQ(f.c.r[0], t.r0) << "the handler on the next pass";
        // The second request asks for no size. It depends only on the state: any state but 0 gives
        // -1, and a finished request makes way for the new one.
        f.push_arg(0);
        f.c.r[4] = 6;
        again(f, 0x06017154);
        EXPECT_EQ((int32_t)f.c.r[0], t.state_after ? -1 : 0) << "a second count while one is pending";
    }
}

// Follows one fetch from start to end. The start takes the lock even though its command is
// refused, later passes send the command and wait for the data, and the lock remains with the
// partition after the handler is done. Only the explicit end at 0x06017214 gives it back.
TEST(CdAccessRequest, SectorDataAndItsEnd) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    layer(f);
    cd.refuse[0x61] = {1};
    f.c.r[4] = 5;
    f.c.r[5] = 2;
    f.c.r[6] = 3;
    f.run(0x060171C0);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get32(W + 52), 5u) << "the lock to the partition";
    EXPECT_EQ(state(f, 808), 1u);
    f.c.r[4] = CTR;
    // R5 and R6 are cleared so that the position 2 and count 3 in the next command can come only
    // from the work area, where the start saved them.
    f.c.r[5] = f.c.r[6] = 0;
    cd.transfer_wait = 1;
    again(f, 0x06017C4C);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(state(f, 808), 2u);
    EXPECT_EQ(cd.log.back(), (cmd{0x61, 5, 2, 3, cd.log.back().r7}));
    cd.transfer_wait = 0;
    again(f, 0x06017C4C);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(state(f, 808), 0u);
    EXPECT_EQ(f.get32(W + 52), 5u) << "the lock stays with the data";
    // The lock refuses a fetch from another partition as well as the emptying of the one that
    // holds it, both with -5.
    f.c.r[4] = 1;
    again(f, 0x060171C0);
    EXPECT_EQ((int32_t)f.c.r[0], -5);
    f.c.r[4] = 5;
    f.c.r[5] = 0;
    f.c.r[6] = 0xFFFF;
    again(f, 0x0601725A);
    EXPECT_EQ((int32_t)f.c.r[0], -5) << "a partition that holds the lock cannot be emptied";
    cd.refuse[0x06] = {1};
    f.c.r[4] = OUT;
    again(f, 0x06017214);
    EXPECT_EQ((int32_t)f.c.r[0], -10);
    EXPECT_EQ(f.get32(W + 52), 0xFFFFFFFFu) << "freed whatever the result";
    EXPECT_EQ(cd.log.back().r4, OUT);
    // With the lock already free there is no transfer to end, so a second call gives -7 and not
    // the -10 of a refused command.
    again(f, 0x06017214);
    EXPECT_EQ((int32_t)f.c.r[0], -7);
}

// The request is written into the work area by hand: partition at 828, first position at 832,
// count at 836. Position 0 with count 0xFFFF selects the reset command 0x48, which waits for
// 0x0040; other nonzero counts use 0x62 and wait for 0x0080. A count of 0 finishes at once without
// a command.
TEST(CdAccessRequest, Deletion) {
    struct {
        const char *name;
        uint32_t first, count, flags;
        std::deque<uint32_t> refuse;
        uint32_t r0, state_after, counter;
        std::vector<uint32_t> codes;
    } cases[] = {
        {"the whole partition: 0x48", 0, 0xFFFF, 0x40, {}, 0, 0, 1, {0x48}},
        {"the whole partition, waiting for 0x0040", 0, 0xFFFF, 0x80, {}, 1, 4, 1, {0x48}},
        {"nothing to delete", 0, 0, 0, {}, 0, 0, 0, {}},
        {"some sectors: 0x62, then 0x0080", 2, 5, 0x80, {}, 0, 0, 1, {0x62}},
        {"0x62 refused is counted", 2, 5, 0x80, {1}, 1, 2, 1, {0x62}},
        {"0xFFFF from position 1 is not a reset", 1, 0xFFFF, 0x80, {}, 0, 0, 1, {0x62}},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        layer(f);
        cd.flags = t.flags;
        // Both commands get the same script because a case issues only one of them.
        cd.refuse[0x48] = t.refuse;
        cd.refuse[0x62] = t.refuse;
        f.put32(W + 824, 1);
        f.put32(W + 828, 7);
        f.put32(W + 832, t.first);
        f.put32(W + 836, t.count);
        f.c.r[4] = CTR;
        f.run(0x06017CDC);
        EXPECT_EQ(f.c.r[0], t.r0);
        EXPECT_EQ(state(f, 824), t.state_after);
        EXPECT_EQ(f.get32(CTR), t.counter);
        EXPECT_EQ(cd.codes(), t.codes);
        if (!t.codes.empty() && t.codes[0] == 0x48) {
            EXPECT_EQ(cd.log[0], (cmd{0x48, 0, 7, cd.log[0].r6, cd.log[0].r7}));
        }
        if (!t.codes.empty() && t.codes[0] == 0x62) {
            EXPECT_EQ(cd.log[0], (cmd{0x62, 7, t.first, t.count, cd.log[0].r7}));
        }
        // The mask is given to the flag clear once, when the request finishes, and also when there
        // was nothing to delete. A request that is still waiting or refused has not cleared it.
        EXPECT_EQ(cd.cleared, t.r0 == 0 ? std::vector<uint32_t>{0xFFF7} : std::vector<uint32_t>{});
        // The pending test answers 1 when the partition has no deletion outstanding. Partition 8
        // is asked too, because a deletion pending for 7 must not hold it back.
        for (uint32_t part : {7u, 8u}) {
            f.c.r[4] = part;
            again(f, 0x060172B4);
            EXPECT_EQ(f.c.r[0], t.state_after && part == 7 ? 0u : 1u) << "pending test of partition " << part;
        }
    }
}

// A move saves the filter's mode with 0x45, sets it to 0 with 0x44, starts the move with 0x66 and
// puts the saved mode back after flag 0x0100. A refused 0x45 does not stop the sequence, as the
// three commands of the first start show.
TEST(CdAccessRequest, Move) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    layer(f);
    f.put8(W + 24 + 3, 0);
    f.c.r[4] = 3;
    f.c.r[5] = 4;
    f.run(0x060173A6);
    EXPECT_EQ((int32_t)f.c.r[0], -7);
    f.put8(W + 24 + 3, 1);
    cd.refuse[0x45] = {1};
    f.c.r[4] = 3;
    f.c.r[5] = 4;
    f.c.r[6] = 10;
    f.c.r[7] = 20;
    again(f, 0x060173A6);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(cd.codes(), (std::vector<uint32_t>{0x45, 0x44, 0x66}));
    EXPECT_EQ(cd.log[0], (cmd{0x45, 3, W + 860, cd.log[0].r6, cd.log[0].r7}));
    EXPECT_EQ(cd.log[1], (cmd{0x44, 3, 0, cd.log[1].r6, cd.log[1].r7}));
    EXPECT_EQ(cd.log[2], (cmd{0x66, 4, 10, 20, 3}));
    EXPECT_EQ(state(f, 840), 3u) << "waiting for 0x0100";
    f.c.r[4] = 3;
    f.c.r[5] = 4;
    again(f, 0x060173A6);
    EXPECT_EQ((int32_t)f.c.r[0], -1);
    // The recorder for 0x45 writes no mode, so the test places 0x11 in the save word itself and
    // can then recognise it in the restoring command.
    f.put32(W + 860, 0x11);
    f.put32(CTR, 0);
    cd.flags = 0x0100;
    f.c.r[4] = CTR;
    again(f, 0x06017E04);
    EXPECT_EQ(f.c.r[0], 5u);
    EXPECT_EQ(cd.log.back(), (cmd{0x44, 3, 0x11, cd.log.back().r6, cd.log.back().r7}))
        << "the saved mode back";
    EXPECT_EQ(f.get32(CTR), 1u);
    EXPECT_EQ(cd.refreshes, 3) << "no refresh after the restore";
    cd.flags = 0x40;
    again(f, 0x06017E04);
    EXPECT_EQ(f.c.r[0], 0u);
    // The count of a refused 0x45: the first run above counted it.
    guest_fixture g(&m_0krnl_module);
    cdblock cd2;
    cd2.install(g);
    layer(g);
    // With both commands refused the counter still reads 1: the refused 0x45 is counted and the
    // refused 0x44 is not. The state stays 1, so the next pass begins again with 0x45.
    cd2.refuse[0x45] = {1};
    cd2.refuse[0x44] = {1};
    g.put32(W + 840, 1);
    g.c.r[4] = CTR;
    g.run(0x06017E04);
    EXPECT_EQ(g.c.r[0], 1u);
    EXPECT_EQ(g.get32(CTR), 1u) << "0x45 counted even when refused";
    EXPECT_EQ(g.get32(W + 840), 1u);
}

TEST(CdAccessRequest, DirectoryChange) {
    // The scope is the range first to first + files - 1, here 40 to 44, so 42 is inside and 50
    // outside. Numbers 0 and 1 count as reachable from any scope, and 0x00FFFFFF skips even the
    // scope query. On success the result word gets the new number of files, 5; when the file
    // cannot be reached it gets -1.
    struct {
        const char *name;
        uint32_t number, first, files, flags;
        std::deque<uint32_t> refuse71;
        int32_t r0;
        uint32_t state_after, result;
        std::vector<uint32_t> codes;
    } cases[] = {
        {"file number 0 skips the read", 0, 40, 5, 0x200, {}, 0, 0, 5, {0x72, 0x70, 0x72}},
        {"file number 1 skips the read", 1, 40, 5, 0x200, {}, 0, 0, 5, {0x72, 0x70, 0x72}},
        {"inside the scope skips the read", 42, 40, 5, 0x200, {}, 0, 0, 5, {0x72, 0x70, 0x72}},
        {"the root goes straight to the change", 0x00FFFFFFu, 40, 5, 0x200, {}, 0, 0, 5, {0x70, 0x72}},
        {"outside the scope, still outside after the read",
         50,
         40,
         5,
         0x200,
         {},
         -11,
         0,
         (uint32_t)-1,
         {0x72, 0x71, 0x72}},
        {"the read refused", 50, 40, 5, 0x200, {1}, -11, 0, (uint32_t)-1, {0x72, 0x71}},
        {"outside, waiting for the read", 50, 40, 5, 0, {}, 2, 2, 0xEEEEEEEEu, {0x72, 0x71}},
        {"flag 0x0020 refuses the change", 0, 40, 5, 0x220, {}, -13, 3, 0xEEEEEEEEu, {0x72}},
        {"the change waits for 0x0200", 0, 40, 5, 0, {}, 4, 4, 0xEEEEEEEEu, {0x72, 0x70}},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        cd.install_status(f);
        layer(f);
        f.fill(OUT, OUT + 4, 0xEE);
        cd.flags = t.flags;
        cd.first = t.first;
        cd.files = t.files;
        cd.refuse[0x71] = t.refuse71;
        f.c.r[4] = t.number;
        f.c.r[5] = 23;
        f.c.r[6] = OUT;
        f.run(0x0601747C);
        EXPECT_EQ(f.c.r[0], 0u);
        f.c.r[4] = CTR;
        // The start has already run the handler once, so this is the second pass. An outcome of
        // -11 was reached and dropped in the start, and this run finds the request idle and
        // returns 0. The -13 from flag 0x0020 leaves state 3 pending and is returned again.
        again(f, 0x06017F34);
        if (t.r0 == 0) {
            EXPECT_EQ(f.c.r[0], 0u) << "the start's own run finished it; this run finds it idle";
        } else if (t.r0 == 2) {
            EXPECT_EQ(f.c.r[0], 2u);
        } else {
            EXPECT_EQ((int32_t)f.c.r[0], t.r0 == -11 ? 0 : t.r0);
        }
        EXPECT_EQ(state(f, 864), t.state_after);
        EXPECT_EQ(gt_hex(f.get32(OUT)), gt_hex(t.result));
        EXPECT_EQ(cd.codes(), t.codes);
        for (const cmd &c : cd.log) {
            if (c.code == 0x71) {
                EXPECT_EQ(c.r4, 23u);
            }
            if (c.code == 0x70) {
                EXPECT_EQ(c.r4, 23u);
                // The number is passed on as a signed 16-bit value: 42 stays 42, while the root's
                // 0x00FFFFFF is cut to 0xFFFF and arrives as -1.
                EXPECT_EQ(c.r5, (uint32_t)(int32_t)(int16_t)(t.number & 0xFFFFu));
            }
        }
        f.c.r[4] = t.number;
        f.c.r[5] = 23;
        f.c.r[6] = OUT;
        again(f, 0x0601747C);
        EXPECT_EQ((int32_t)f.c.r[0], t.state_after ? -1 : 0) << "a second change while one is pending";
    }
    // Only filter 23 is marked here. The directory commands use filter and partition 23 together,
    // so one without the other is refused with -5.
    guest_fixture f(&m_0krnl_module);
    layer(f, false);
    f.put8(W + 24 + 23, 1);
    f.c.r[4] = 5;
    f.c.r[5] = 23;
    f.run(0x0601747C);
    EXPECT_EQ((int32_t)f.c.r[0], -5) << "the partition of the pair not handed out";
}

// ---- Server -----------------------------------------------------------------------------------

TEST(CdAccessServer, Pass) {
    // A handler entry is a kind and the number of commands it adds to the counter, or a negative
    // result to return. The limit is tested between kinds: 16 + 14 = 30 lets kind 5 run, its one
    // command makes 31 and kind 7 has to wait; 16 + 15 = 31 stops before kind 5. Result 1 tells
    // the caller that work remains, 2 stands for drive state 0x0A and 3 for a countdown that ran
    // out.
    struct {
        const char *name;
        uint32_t countdown, flags;
        uint8_t drive;
        std::vector<std::pair<uint32_t, uint32_t>> handlers;  // pending kind -> commands it issues
        uint32_t r0;
        std::vector<uint32_t> stepped;
        bool reset, callback;
    } cases[] = {
        {"nothing pending", 0, 0, 1, {}, 0, {}, false, false},
        {"the countdown runs out", 1, 0, 1, {{2, 1}}, 3, {}, true, false},
        {"the countdown still runs", 5, 0, 1, {{2, 1}}, 0, {2}, false, false},
        {"drive state 0x0A", 0, 0, 0x0A, {{2, 1}}, 2, {}, false, false},
        {"a status report goes to the callback", 0, 0x400, 0x0A, {}, 0, {}, false, true},
        {"30 commands go on, the 31st ends the pass",
         0,
         0,
         1,
         {{0, 16}, {3, 14}, {5, 1}, {7, 1}},
         1,
         {0, 3, 5},
         false,
         false},
        {"31 commands end the pass before the last kinds",
         0,
         0,
         1,
         {{0, 16}, {3, 15}, {5, 1}},
         1,
         {0, 3},
         false,
         false},
        {"a handler's error ends the pass",
         0,
         0,
         1,
         {{1, 0xFFFFFFF5u}, {7, 1}},
         0xFFFFFFF5u,
         {1},
         false,
         false},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        cd.drive_state = {t.drive};
        cd.install_status(f);
        layer(f);
        cd.flags = t.flags;
        // A countdown of 0 is not running and leaves the pass alone. At 1 it reaches 0 in this
        // pass, which calls F_060182DC before anything else and steps no handler; at 5 it becomes
        // 4 and the pass goes on.
        f.put32(W + 60, t.countdown);
        f.put32(W + 76, t.callback ? 0x06001200u : 0);
        f.put32(W + 80, 0x1234);
        f.put_bytes(W + 64, std::vector<uint8_t>(12, 0xEE));
        std::vector<uint32_t> callback;
        f.stub(0x06001200u, [&](sh2_ctx &x) { callback.push_back(x.r[4]); });
        for (uint32_t k = 0; k < 8; ++k)
            f.put32(W + std::vector<uint32_t>{88, 772, 780, 808, 824, 840, 480, 864}[k], 0);
        std::vector<uint32_t> stepped;
        const uint32_t handlers[8] = {k0::F_060178F8, k0::F_06017A90, k0::F_06017AFC, k0::F_06017C4C,
                                      k0::F_06017CDC, k0::F_06017E04, k0::F_06018112, k0::F_06017F34};
        for (auto h : t.handlers) {
            // The list gives the state word of each kind in stepping order. It is not in address
            // order: kind 6, the filter connection, has its state at 480.
            f.put32(W + std::vector<uint32_t>{88, 772, 780, 808, 824, 840, 480, 864}[h.first], 1);
            uint32_t kind = h.first, n = h.second;
            f.stub(handlers[kind], [&stepped, kind, n](sh2_ctx &x) {
                stepped.push_back(kind);
                if ((int32_t)n < 0) {
                    x.r[0] = n;
                    return;
                }
                sh2_bus_wr32(x.r[4], sh2_bus_rd32(x.r[4]) + n);
                x.r[0] = 0;
            });
        }
        f.stub(k0::F_060182DC);
        f.run(0x060176F8);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.r0));
        EXPECT_EQ(stepped, t.stepped);
        EXPECT_EQ(f.calls.size() > 0 && f.calls[0].addr == k0::F_060182DC, t.reset);
        if (t.countdown > 1) {
            EXPECT_EQ(f.get32(W + 60), t.countdown - 1);
        }
        EXPECT_EQ(callback, t.callback ? std::vector<uint32_t>{0x1234} : std::vector<uint32_t>{});
        if (t.callback) {
            // The mask is the complement of 0x0400, so only the status report flag is taken away
            // when the callback has been served.
            EXPECT_EQ(cd.cleared, std::vector<uint32_t>{0xFBFF});
        }
        if (!t.reset && t.r0 != 2) {
            EXPECT_EQ(f.get8(W + 64), t.drive) << "the status kept";
        }
    }
}

// The wait arms the countdown once with 0x30000 and repeats the pass while it returns 1. Other
// results end it, and it disarms the countdown before returning them. The pass stub does not count
// down, so seeing 0x30000 each time shows that the wait does not arm again in between.
TEST(CdAccessServer, WaitKindTestAndDispatch) {
    guest_fixture f(&m_0krnl_module);
    layer(f);
    std::deque<uint32_t> passes{1, 1, 1, 0xFFFFFFF4u};
    std::vector<uint32_t> countdowns, armed;
    f.stub(k0::F_060178BE, [&](sh2_ctx &x) {
        armed.push_back(x.r[4]);
        sh2_bus_wr32(W + 60, x.r[4]);
        // The arming routine leaves a meaningless R0. The wait ends with a call of it, so the pass
        // result has to be kept elsewhere to come back as -12.
        x.r[0] = 0x0BAD78BEu;
    });
    f.stub(k0::F_060176F8, [&](sh2_ctx &x) {
        countdowns.push_back(sh2_bus_rd32(W + 60));
        x.r[0] = passes.front();
        passes.pop_front();
    });
    f.run(0x060178C6);
    EXPECT_EQ((int32_t)f.c.r[0], -12);
    EXPECT_EQ(countdowns, (std::vector<uint32_t>{0x30000, 0x30000, 0x30000, 0x30000}));
    EXPECT_EQ(f.get32(W + 60), 0u);
    EXPECT_EQ(armed, (std::vector<uint32_t>{0x30000, 0}));
    const uint32_t words[8] = {88, 772, 780, 808, 824, 840, 480, 864};
    // For kinds 0 to 7 the test gives 1 when the state word is 0, meaning idle, and 0 when it is
    // not. Kind 8 does not exist and gives 0 in both rounds.
    for (uint32_t k = 0; k < 9; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        for (uint32_t s : {0u, 2u}) {
            if (k < 8) f.put32(W + words[k], s);
            f.c.r[4] = k;
            again(f, 0x060177EA);
            EXPECT_EQ(f.c.r[0], k < 8 && s == 0 ? 1u : 0u);
        }
    }
    // A kind outside the table calls no handler and comes back as its own number. For kind 4 the
    // second argument moves to R4, where the handlers expect the counter.
    f.c.r[4] = 9;
    f.c.r[5] = CTR;
    again(f, 0x06017862);
    EXPECT_EQ(f.c.r[0], 9u);
    f.stub(k0::F_06017CDC, [](sh2_ctx &x) { x.r[0] = x.r[4]; });
    f.c.r[4] = 4;
    f.c.r[5] = CTR;
    again(f, 0x06017862);
    EXPECT_EQ(f.c.r[0], CTR) << "the handler gets the counter in R4";
}

TEST(CdAccessServer, StatusRead) {
    // Only the low four bits of the status byte are the drive state, so 0x2A counts as 0x0A. That
    // state leads to a seek with a position record of kind 0, with F_06018390 called twice in all,
    // unless flag 0x0020 is set: 0x07E1 is 0x07C1 with that bit added. The flags are returned
    // unchanged in each case.
    struct {
        const char *name;
        uint32_t get_stat, flags;
        uint8_t state;
        bool command00, recovery;
    } cases[] = {{"ready drive", 0, 0x07C1, 1, false, false},
                 {"the quick read fails", 1, 0x07C1, 1, true, false},
                 {"state 0x0A: the recovery seek", 0, 0x07C1, 0x2A, false, true},
                 {"state 0x0A with flag 0x0020", 0, 0x07E1, 0x0A, false, false}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        const uint32_t REC = OUT;
        uint8_t st = t.state;
        f.stub(k0::F_06013ADA, [&](sh2_ctx &x) {
            sh2_bus_wr8(x.r[4], st);
            x.r[0] = t.get_stat;
        });
        f.stub(k0::F_06013A90);
        f.stub_ret(k0::F_06013F82, t.flags);
        std::vector<uint32_t> seeks;
        f.stub(k0::F_06013F06, [&](sh2_ctx &x) { seeks.push_back(sh2_bus_rd32(x.r[4])); });
        f.stub(k0::F_06018390);
        f.c.r[4] = REC;
        f.run(0x060172DC);
        EXPECT_EQ(f.c.r[0], t.flags);
        // The fallback must be the very next call after the failed quick read. With a good quick
        // read the second call is something else.
        EXPECT_EQ(f.calls[1].addr == k0::F_06013A90, t.command00);
        EXPECT_EQ(seeks, t.recovery ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
        int waits = 0;
        for (const call_rec &r : f.calls) waits += r.addr == k0::F_06018390;
        EXPECT_EQ(waits, t.recovery ? 2 : 0);
    }
}

// Each drive state that cannot go on has its own result: 6 gives -13, 7 gives -14, 9 gives -10 and
// 0x0A gives -16. States 3 are read again until another one shows, and 0x22 counts as state 2. For
// command 0x60 a result of -1 means busy and is tried again, while 3 is a refusal and ends the
// start-up with -2.
TEST(CdAccessServer, StartUp) {
    struct {
        const char *name;
        uint32_t reserve;
        std::vector<uint8_t> states;
        uint32_t flags, toc;
        std::deque<uint32_t> refuse60;
        int32_t r0;
        int late = 0;
    } cases[] = {
        {"700 polls before the first report are not counted", 0, {1}, 0x07C1, 0x41000000u, {}, 0, 700},
        {"a ready drive with a data track", 0, {1}, 0x07C1, 0x41000000u, {}, 0},
        {"the directory pair reserved", 1, {1}, 0x07C1, 0x41000000u, {}, 0},
        {"not ready at first", 0, {3, 3, 0x22}, 0x07C1, 0x41000000u, {0xFFFFFFFFu, 0xFFFFFFFFu}, 0},
        {"drive state 6", 0, {6}, 0x07C1, 0, {}, -13},
        {"drive state 7", 0, {7}, 0x07C1, 0, {}, -14},
        {"drive state 9", 0, {9}, 0x07C1, 0, {}, -10},
        {"drive state 0x0A", 0, {0x0A}, 0x07C1, 0, {}, -16},
        {"flag 0x0020", 0, {1}, 0x07E1, 0, {}, -13},
        {"state 9 while waiting", 0, {1, 9}, 0x07C1, 0, {}, -10},
        {"the sector length refused", 0, {1}, 0x07C1, 0, {3}, -2},
        {"the last session starts with audio", 0, {1}, 0x07C1, 0x01000000u, {}, -15},
        {"the table of contents not read", 0, {1}, 0x07C1, 0x41000000u, {}, -2},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        cd.drive_state = t.states;
        cd.install_status(f);
        cd.flags = t.flags;
        cd.refuse[0x60] = t.refuse60;
        cd.late_reports = t.late;
        const uint32_t VRN = 0x06088000u;
        f.put32(k0::VRN_LIB, VRN);
        // The entries are words in track order, so track 2 is at index 1. Its top byte decides:
        // 0x41 has bit 0x40, a data track, while 0x01 lacks it and the start-up ends with -15.
        f.put32(VRN + 1120 + 4 * 1, t.toc);  // track 2, the first of the last session
        // Both tables begin with a nonzero pattern, so the 0 expected for the pair when it is not
        // reserved must have been written.
        f.fill(W, W + 48, 0x77);
        std::vector<uint32_t> init;
        f.stub(k0::F_06013CBC, [&](sh2_ctx &x) {
            init = {x.r[4], x.r[5], x.r[6], x.r[7]};
            x.r[0] = 0;
        });
        std::vector<uint32_t> toc;
        f.stub(k0::F_06013C10, [&](sh2_ctx &x) {
            toc.push_back(x.r[4]);
            x.r[0] = t.toc && t.r0 == -2 ? 1 : 0;
        });
        f.put8(W + 64, 0xEE);
        std::vector<uint32_t> sessions, session_words;
        f.stub(k0::F_06013C68, [&](sh2_ctx &x) {
            sessions.push_back(x.r[4]);
            session_words.push_back(x.r[5]);
            // The top byte of the answer for session 0 is the number of sessions, which becomes
            // the next query; the top byte of that answer is the session's first track. The stub
            // then clears R4 and R5, so the caller cannot rely on them after the call.
            sh2_bus_wr32(x.r[5], x.r[4] == 0 ? 0x02000000u : 0x02001234u);  // 2 sessions; track 2
            x.r[4] = x.r[5] = 0;
        });
        f.c.r[4] = W;
        f.c.r[5] = t.reserve;
        f.run(0x06016B98);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.get32(k0::CDACC_WORK), W);
        // Checked for the failing cases too: the directory pair and the work pointer are set
        // before the drive is examined.
        EXPECT_EQ(f.get8(W + 23), t.reserve);
        EXPECT_EQ(f.get8(W + 47), t.reserve);
        EXPECT_EQ(cd.late_reports, 0) << "the wait polls until the report shows";
        if (t.r0 == 0 || t.r0 == -15) {
            EXPECT_EQ(sessions, (std::vector<uint32_t>{0, 2}));
            EXPECT_EQ(f.get32(W + 60), t.r0 == 0 ? 0u : 0u);
        }
        if (t.r0 == 0) {
            // One 0x60 is the attempt that succeeds, and each scripted busy answer adds another
            // before it.
            std::vector<uint32_t> want{0x75, 0x60};
            for (size_t k = 0; k < t.refuse60.size(); ++k) want.push_back(0x60);
            want.push_back(0x06);
            want.push_back(0x48);
            EXPECT_EQ(cd.codes(), want);
            EXPECT_EQ(cd.log.back(), (cmd{0x48, 0xFC, 255, cd.log.back().r6, cd.log.back().r7}));
            EXPECT_EQ(cd.cleared.front(), 0xFFE7u);
            EXPECT_EQ(init, (std::vector<uint32_t>{0, 0, 4, 15}));
            EXPECT_EQ(toc, (std::vector<uint32_t>{VRN + 1120}));
            ASSERT_GE(cd.cleared.size(), 2u);
            EXPECT_EQ(cd.cleared[1], 0xFBFFu) << "each status report cleared";
            for (const cmd &c : cd.log) {
                if (c.code == 0x06) {
                    EXPECT_EQ(c.r4, session_words[0]) << "the frame's scratch word";
                }
            }
            EXPECT_EQ(f.get8(W + 64), (uint32_t)(t.states.back())) << "the status kept at the end";
        }
    }
}

TEST(CdAccessServer, StartUpSelectorResetNeverAcknowledged) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    cd.install_status(f);
    cd.flags = 0x07C1;
    // The flag goes away only once the reset command is accepted, so the earlier steps pass and
    // the last wait can end only by its countdown. The result is -2, with the countdown at 0.
    cd.on_cmd = [&cd](uint32_t code) {
        if (code == 0x48) cd.flags &= ~0x40u;
    };
    const uint32_t VRN = 0x06088000u;
    f.put32(k0::VRN_LIB, VRN);
    f.put32(VRN + 1120, 0x41000000u);
    f.stub_ret(k0::F_06013CBC, 0);
    f.stub(k0::F_06013C10);
    f.stub(k0::F_06013C68, [](sh2_ctx &x) { sh2_bus_wr32(x.r[5], 0x01000000u); });
    f.c.r[4] = W;
    f.c.r[5] = 0;
    f.run(0x06016B98);
    EXPECT_EQ((int32_t)f.c.r[0], -2);
    EXPECT_EQ(f.get32(W + 60), 0u) << "counted down to 0";
    EXPECT_EQ(cd.log.back().code, 0x48u);
}

TEST(CdAccessServer, StartUpSectorLengthBusyToTheLimit) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    cd.install_status(f);
    cd.flags = 0x07C1;
    // The script must be longer than the limit, or the recorder would start to accept and the
    // limit would not be seen: 0x30010 answers against 0x30002 attempts. The one other command in
    // the log is the 0x75 before them, hence the size less 1.
    cd.refuse[0x60] = std::deque<uint32_t>(0x30010, 0xFFFFFFFFu);
    f.put32(k0::VRN_LIB, 0x06088000u);
    f.stub_ret(k0::F_06013CBC, 0);
    f.c.r[4] = W;
    f.c.r[5] = 0;
    f.run(0x06016B98);
    EXPECT_EQ((int32_t)f.c.r[0], -2);
    EXPECT_EQ(cd.log.size() - 1, 0x30002u) << "attempts of command 0x60";
}

// ---- Partitions, filters, ownership, one-shot commands ------------------------------------------

TEST(CdAccessAlloc, HandOutAndTakeBack) {
    // The second value is the offset of the table: 0 for partitions, 24 for filters. Numbers are
    // given out from the lowest, and the 25th request writes -1 and returns -4 for partitions or
    // -3 for filters. After number 9 is freed by hand, the next request finds it again.
    for (auto t : {std::pair<uint32_t, uint32_t>{0x06016E4E, 0}, {0x06016DE6, 24}}) {
        SCOPED_TRACE(gt_hex(t.first));
        guest_fixture f(&m_0krnl_module);
        layer(f, false);
        for (uint32_t k = 0; k < 24; ++k) {
            f.c.r[4] = OUT;
            again(f, t.first);
            ASSERT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.get32(OUT), k);
        }
        f.c.r[4] = OUT;
        again(f, t.first);
        EXPECT_EQ((int32_t)f.c.r[0], t.second ? -3 : -4);
        EXPECT_EQ((int32_t)f.get32(OUT), -1);
        f.put8(W + t.second + 9, 0);
        f.c.r[4] = OUT;
        again(f, t.first);
        EXPECT_EQ(f.get32(OUT), 9u) << "the lowest free one";
    }
    guest_fixture f(&m_0krnl_module);
    layer(f, false);
    f.put8(W + 24 + 5, 1);
    // The order matters: the first release of filter 5 clears its mark, so the second gives -7.
    // Both 24 and -1 are out of range and give -6 without a look at the table.
    for (auto q : {std::pair<uint32_t, int32_t>{5, 0}, {5, -7}, {24, -6}, {0xFFFFFFFFu, -6}}) {
        f.c.r[4] = q.first;
        again(f, 0x06016E20);
        EXPECT_EQ((int32_t)f.c.r[0], q.second) << "filter " << (int32_t)q.first;
    }
}

TEST(CdAccessAlloc, PartitionRelease) {
    // A release starts the deletion of the whole partition and then runs passes until the pending
    // test answers 1. pending_tests says at which test that happens, and 99 means not within the
    // case. Pass results 3 and 2 end the release with -12 and -16 and keep the partition marked; a
    // handler's error, such as 0xFFFFFFF5, does not end it.
    struct {
        const char *name;
        uint32_t part, out;
        std::vector<uint32_t> passes;
        int32_t r0;
        uint32_t byte_after;
        int pending_tests;
    } cases[] = {
        {"never handed out: no command", 4, 0, {}, -7, 0, 0},
        {"outside 0-23", 24, 1, {}, -6, 1, 0},
        {"done after two passes", 4, 1, {1, 0}, 0, 0, 2},
        {"the countdown reset the work area", 4, 1, {1, 3}, -12, 1, 99},
        {"drive state 0x0A", 4, 1, {2}, -16, 1, 99},
        {"a request's error goes on", 4, 1, {0xFFFFFFF5u, 0}, 0, 0, 2},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        layer(f, false);
        // For partition 24 this marks the byte behind the partition table. Since it is nonzero,
        // the -6 has to come from the range check and not from a free entry.
        f.put8(W + (t.part & 31), t.out);
        std::vector<uint32_t> starts;
        f.stub(k0::F_0601725A, [&](sh2_ctx &x) { starts = {x.r[4], x.r[5], x.r[6]}; });
        size_t n = 0;
        f.stub(k0::F_060176F8, [&](sh2_ctx &x) { x.r[0] = t.passes[n++]; });
        int tests = 0;
        f.stub(k0::F_060172B4, [&](sh2_ctx &x) { x.r[0] = ++tests == t.pending_tests ? 1 : 0; });
        f.c.r[4] = t.part;
        f.run(0x06016E7C);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.get8(W + (t.part & 31)), t.byte_after);
        EXPECT_EQ(n, t.passes.size());
        EXPECT_EQ(starts,
                  (t.passes.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{t.part, 0, 0xFFFF}));
        if (!t.passes.empty()) {
            // The countdown is taken back to 0 only after a successful release. When it ends early
            // the word still holds the 0x30000 it was armed with, because the stubbed pass does
            // not count down.
            EXPECT_EQ(f.get32(W + 60), t.r0 == 0 ? 0u : 0x30000u);
        }
    }
}

// Taking the drive adds 1 to the number at 56 and sets the flag at 48, so each owner gets a new
// number and an old one no longer matches. From -1 the first owner is 0. A second taker gets -5
// while the flag is set, and a release with the wrong number -9.
TEST(CdAccessAlloc, DriveOwnership) {
    guest_fixture f(&m_0krnl_module);
    layer(f);
    f.put32(W + 48, 0);
    f.put32(W + 56, 0xFFFFFFFFu);  // after a reset
    f.run(0x06016F2A);
    EXPECT_EQ(f.c.r[0], 0u) << "the first owner after a reset";
    again(f, 0x06016F2A);
    EXPECT_EQ((int32_t)f.c.r[0], -5);
    for (auto q : {std::pair<uint32_t, uint32_t>{0, 1}, {1, 0}}) {
        f.c.r[4] = q.first;
        again(f, 0x06016F8E);
        EXPECT_EQ(f.c.r[0], q.second);
    }
    f.c.r[4] = 1;
    again(f, 0x06016F68);
    EXPECT_EQ((int32_t)f.c.r[0], -9);
    f.c.r[4] = 0;
    again(f, 0x06016F68);
    EXPECT_EQ(f.c.r[0], 0u);
    f.c.r[4] = 0;
    again(f, 0x06016F68);
    EXPECT_EQ((int32_t)f.c.r[0], -7) << "the flag clear: -7, not -9";
    again(f, 0x06016F2A);
    EXPECT_EQ(f.c.r[0], 1u) << "the next owner after a release";
    f.c.r[4] = 0;
    again(f, 0x06016F8E);
    EXPECT_EQ(f.c.r[0], 0u);
    // Adding 1 to 0x7FFFFFFF gives a negative number as a signed word, which could be taken for an
    // error code, so the count begins again at 0.
    f.put32(W + 56, 0x7FFFFFFFu);
    f.put32(W + 48, 0);
    again(f, 0x06016F2A);
    EXPECT_EQ(f.c.r[0], 0u) << "a number that wraps starts at 0";
}

TEST(CdAccessAlloc, SeekAndPlay) {
    // The owner is compared first, then the drive is examined, with the same results as in the
    // start-up: flag 0x0020 gives -13 and state 7, here in 0x27, gives -14. In the refused cases
    // neither the seek nor the play routine is called.
    struct {
        const char *name;
        uint32_t entry, owner, flags;
        uint8_t state;
        int32_t r0;
    } cases[] = {{"seek", 0x06017338, 3, 0x07C1, 1, 0},
                 {"play", 0x060170F2, 3, 0x07C1, 1, 0},
                 {"seek, other owner", 0x06017338, 2, 0x07C1, 1, -9},
                 {"play, flag 0x0020", 0x060170F2, 3, 0x07E1, 1, -13},
                 {"seek, drive state 7", 0x06017338, 3, 0x07C1, 0x27, -14}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        cd.drive_state = {t.state};
        cd.install_status(f);
        cd.flags = t.flags;
        layer(f);
        f.put32(W + 56, 3);
        f.put32(W + 48, 0);  // the owned flag is not looked at
        std::vector<uint32_t> moves;
        f.stub(k0::F_06013F06, [&](sh2_ctx &x) { moves.push_back(x.r[4]); });
        f.stub(k0::F_06013E48, [&](sh2_ctx &x) {
            moves.push_back(x.r[4]);
            // The play routine reports a failure here and the call still returns 0, so its result
            // is not passed on. Before playing, the mask 0xFFEF goes to the flag clear; a seek
            // does not do this.
            x.r[0] = 0xFFFFFFFFu;
        });
        f.c.r[4] = OUT;
        f.c.r[5] = t.owner;
        f.run(t.entry);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(moves, t.r0 == 0 ? std::vector<uint32_t>{OUT} : std::vector<uint32_t>{});
        bool play = t.entry == 0x060170F2;
        EXPECT_EQ(cd.cleared, play && t.r0 == 0 ? std::vector<uint32_t>{0xFFEF} : std::vector<uint32_t>{});
    }
}

// These calls issue their commands directly instead of leaving them to the server, so a refusal is
// returned at once as -10. Partition 4 gives -7 and partition 24 gives -6 before a command is
// sent, which is why one entry is logged for three calls.
TEST(CdAccessAlloc, OneShotCommands) {
    guest_fixture f(&m_0krnl_module);
    cdblock cd;
    cd.install(f);
    layer(f, false);
    f.put8(W + 3, 1);
    for (auto q : {std::pair<uint32_t, int32_t>{3, 0}, {4, -7}, {24, -6}}) {
        f.c.r[4] = q.first;
        f.c.r[5] = 9;
        f.c.r[6] = OUT;
        again(f, 0x06017432);
        EXPECT_EQ((int32_t)f.c.r[0], q.second) << "sector information of partition " << q.first;
    }
    EXPECT_EQ(cd.log, (std::vector<cmd>{{0x54, 3, 9, OUT, cd.log[0].r7}}));
    cd.refuse[0x54] = {1};
    f.c.r[4] = 3;
    again(f, 0x06017432);
    EXPECT_EQ((int32_t)f.c.r[0], -10);
    cd.log.clear();
    f.c.r[4] = 30;  // not compared with the table
    f.c.r[5] = OUT;
    f.c.r[6] = OUT + 8;
    again(f, 0x06017050);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(cd.log, (std::vector<cmd>{{0x45, 30, OUT, OUT + 8, cd.log[0].r7},
                                        {0x43, 30, OUT + 8, cd.log[1].r6, cd.log[1].r7}}));
    EXPECT_EQ(cd.refreshes, 2) << "after the sector information and the read-back";
    cd.refuse[0x43] = {1};
    again(f, 0x06017050);
    EXPECT_EQ((int32_t)f.c.r[0], -10);
    f.run(0x060176C6);
    EXPECT_EQ(f.c.r[0], 77u) << "the free sectors";
    cd.refuse[0x50] = {1};
    again(f, 0x060176C6);
    EXPECT_EQ((int32_t)f.c.r[0], -10);
    std::vector<uint32_t> sessions;
    f.stub(k0::F_06013C68, [&](sh2_ctx &x) {
        sessions.push_back(x.r[4]);
        // The same lookup as in the start-up: the top byte, 3, is the last session, and the second
        // answer is cut to its low 24 bits, so 0x05012345 returns 0x012345.
        sh2_bus_wr32(x.r[5], x.r[4] == 0 ? 0x03FFFFFFu : 0x05012345u);
        x.r[4] = x.r[5] = 0;
    });
    again(f, 0x06016F04);
    EXPECT_EQ(f.c.r[0], 0x012345u);
    EXPECT_EQ(sessions, (std::vector<uint32_t>{0, 3}));
    for (uint32_t e : {0x0601742Cu, 0x060198DEu}) {
        again(f, e);
        EXPECT_EQ(f.c.r[0], 1u);
    }
}

TEST(CdAccessAlloc, FileInformation) {
    // With first 10 and 5 files the last file in scope is 14. Bit 0x01 is added to the attribute
    // byte only if the file is the last one and the scope has its end flag, so 0x80 becomes 0x81
    // for file 14 and stays 0x80 for file 12. A file outside makes the layer read the directory
    // once and ask for the scope again.
    struct {
        const char *name;
        uint32_t n, first, files, end_flag, flags;
        int32_t r0;
        uint8_t attr;
        std::vector<uint32_t> codes;
        std::deque<uint32_t> refuse72 = {}, refuse73 = {};
        uint32_t first_after_read = 10;
    } cases[] = {
        {"the scope refused", 14, 10, 5, 1, 0, -11, 0x80, {0x72}, {1}},
        {"the information refused", 14, 10, 5, 1, 0, -11, 0x80, {0x72, 0x73}, {}, {1}},
        {"outside: read, then inside the new scope",
         20,
         10,
         5,
         1,
         0x200,
         0,
         0x80,
         {0x72, 0x71, 0x72, 0x73},
         {},
         {},
         18},
        {"the last file of a directory that ends", 14, 10, 5, 1, 0, 0, 0x81, {0x72, 0x73}},
        {"the last file, scope not at its end", 14, 10, 5, 0, 0, 0, 0x80, {0x72, 0x73}},
        {"another file", 12, 10, 5, 1, 0, 0, 0x80, {0x72, 0x73}},
        {"outside: read, still outside", 20, 10, 5, 1, 0x200, -11, 0x80, {0x72, 0x71, 0x72}},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        cdblock cd;
        cd.install(f);
        layer(f);
        cd.first = t.first;
        cd.files = t.files;
        cd.end_flag = t.end_flag;
        cd.flags = t.flags;
        cd.refuse[0x72] = t.refuse72;
        cd.refuse[0x73] = t.refuse73;
        // Stands for the effect of the directory read: the next scope query starts at the new
        // number. With 18 the scope is 18 to 22 and contains file 20; with the default of 10
        // nothing changes and the result is -11.
        cd.on_cmd = [&cd, &t](uint32_t code) {
            if (code == 0x71) cd.first = t.first_after_read;
        };
        f.put8(OUT + 11, 0x80);  // as command 0x73 left it
        f.c.r[4] = t.n;
        f.c.r[5] = OUT;
        f.run(0x060175F8);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.get8(OUT + 11), t.attr);
        EXPECT_EQ(cd.codes(), t.codes);
        for (const cmd &c : cd.log) {
            if (c.code == 0x71) {
                EXPECT_EQ(c.r4, 23u);
                EXPECT_EQ(c.r5, t.n);
            }
            if (c.code == 0x73) {
                EXPECT_EQ(c.r4, t.n);
                EXPECT_EQ(c.r5, OUT);
            }
        }
    }
}

// ---- Streams ----------------------------------------------------------------------------------

constexpr uint32_t B = 0x06084000u, S = B + 28;

// Opening takes a partition, then a filter, sets the filter up, connects it and waits. Success is
// 1, failure at any step 0. The partition is given back in the case where no filter could be had.
// The stream's own fields are filled in whatever the outcome.
TEST(CdAccessStream, OpenAndClose) {
    struct {
        const char *name;
        uint32_t part_r0, filter_r0, setup_r0, connect_r0, wait_r0, r0;
        int releases;
    } cases[] = {{"opened", 0, 0, 0, 0, 0, 1, 0},
                 {"no partition", (uint32_t)-4, 0, 0, 0, 0, 0, 0},
                 {"no filter", 0, (uint32_t)-3, 0, 0, 0, 0, 1},
                 {"set-up refused", 0, 0, (uint32_t)-8, 0, 0, 0, 0},
                 {"connection refused", 0, 0, 0, (uint32_t)-8, 0, 0, 0},
                 {"the wait fails", 0, 0, 0, 0, 3, 0, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.fill(S, S + 48, 0xEE);
        // The stack is filled as well, so zeros among the conditions and arguments passed on the
        // stack must have been written by the routine and cannot be left over.
        f.fill(GT_STACK_TOP - 256, GT_STACK_TOP, 0xEE);
        f.put8(B + 14, 0x5C);
        f.stub(k0::F_06016E4E, [&](sh2_ctx &x) {
            sh2_bus_wr32(x.r[4], 6);
            x.r[0] = t.part_r0;
            x.r[4] = 0;
        });
        f.stub(k0::F_06016DE6, [&](sh2_ctx &x) {
            sh2_bus_wr32(x.r[4], 9);
            x.r[0] = t.filter_r0;
            x.r[4] = 0;
        });
        std::vector<uint32_t> setup, connect;
        std::vector<uint8_t> conditions;
        f.stub(k0::F_06016FB4, [&](sh2_ctx &x) {
            // The frame count is read from the stack, where the fifth argument lies. The
            // conditions are copied here, during the call, because they may sit in the caller's
            // frame and be gone afterwards.
            setup = {x.r[4], x.r[5], x.r[7], sh2_bus_rd32(x.r[15])};
            for (uint32_t k = 0; k < 6; ++k) conditions.push_back((uint8_t)sh2_bus_rd8(x.r[6] + k));
            x.r[0] = t.setup_r0;
            x.r[4] = 0;
        });
        f.stub(k0::F_06017500, [&](sh2_ctx &x) {
            connect = {x.r[4], x.r[5], x.r[6]};
            x.r[0] = t.connect_r0;
        });
        f.stub_ret(k0::F_060178C6, t.wait_r0);
        f.stub(k0::F_06016E7C);
        f.c.r[4] = B;
        f.run(0x0601665C);
        EXPECT_EQ(f.c.r[0], t.r0);
        EXPECT_EQ(f.get32(S), 0u);
        EXPECT_EQ(f.get32(S + 24), 1u);
        EXPECT_EQ(f.get_bytes(S + 16, 6), (std::vector<uint8_t>{0x5C, 0, 0, 0, 0, 0}));
        EXPECT_EQ(f.get32(S + 28), 0xFFFFFFFFu);
        for (uint32_t o : {32u, 36u, 40u, 44u}) EXPECT_EQ(f.get32(S + o), 0u);
        EXPECT_EQ(calls_to_addr(f, k0::F_06016E7C), t.releases);
        if (t.part_r0 == 0 && t.filter_r0 == 0) {
            EXPECT_EQ(setup, (std::vector<uint32_t>{9, 1, 0, 0}));
            EXPECT_EQ(conditions, (std::vector<uint8_t>{0x5C, 0, 0, 0, 0, 0}));
            EXPECT_EQ(f.get32(S + 4), 6u);
            EXPECT_EQ(f.get32(S + 12), 9u);
        }
        if (t.setup_r0 == 0 && t.part_r0 == 0 && t.filter_r0 == 0) {
            // The stream's filter 9 feeds its partition 6, and 255 stands for no filter for the
            // failing sectors.
            EXPECT_EQ(connect, (std::vector<uint32_t>{9, 6, 255}));
        }
    }
    guest_fixture f(&m_0krnl_module);
    f.put32(S + 4, 6);
    f.put32(S + 12, 9);
    std::vector<uint32_t> order;
    f.stub(k0::F_06016E7C, [&](sh2_ctx &x) {
        order.push_back(x.r[4]);
        x.r[0] = (uint32_t)-7;
    });
    f.stub(k0::F_06016E20, [&](sh2_ctx &x) {
        // 100 is added so that both releases fit into one list and stay apart: 6 is the partition,
        // 109 the filter. The partition goes first, and its -7 neither stops the second release
        // nor replaces the -6 returned.
        order.push_back(100 + x.r[4]);
        x.r[0] = (uint32_t)-6;
    });
    f.c.r[4] = S;
    f.run(0x06016748);
    EXPECT_EQ((int32_t)f.c.r[0], -6) << "the filter release's result";
    EXPECT_EQ(order, (std::vector<uint32_t>{6, 109}));
}

// The stream of block B at partition 6: the first sector still there at S+32 = base, `taken` of them
// taken; the partition holds `avail` sectors; read option `opt`.
struct stream_run {
    std::vector<std::vector<uint32_t>> counts, deletes;
    int empties = 0;
    std::vector<uint32_t> emptied;  // R4 of each emptying
};
// Sets the stream up for the position tests and records what it asks of the layer. The count stub
// ignores the limits and answers avail; the emptying stub does not touch the base or the taken
// sectors, so changes to them come from the routine under test.
void stream(guest_fixture &f, stream_run &r, uint32_t base, uint32_t taken, uint32_t avail, uint32_t opt) {
    f.put32(S + 4, 6);
    f.put32(S + 32, base);
    f.put32(S + 36, taken);
    f.put32(B + 76, opt);
    f.stub(k0::F_06017154, [&r, avail](sh2_ctx &x) {
        r.counts.push_back({x.r[4], x.r[5], x.r[6], sh2_bus_rd32(x.r[15])});
        sh2_bus_wr32(x.r[7], avail);
        x.r[0] = 0;
    });
    f.stub(k0::F_0601725A, [&r](sh2_ctx &x) {
        r.deletes.push_back({x.r[4], x.r[5], x.r[6]});
        x.r[0] = 0;
    });
    f.stub(k0::F_06016858, [&r](sh2_ctx &x) {
        ++r.empties;
        r.emptied.push_back(x.r[4]);
        x.r[0] = 0;
    });
    f.stub_ret(k0::F_060178C6, 0);
}

TEST(CdAccessStream, PositionMove) {
    // The current position is base + taken = 13. Option 1 keeps the sectors and moves only the
    // taken count, as long as the target is held: absolute 11 gives taken 1. A target outside
    // empties the partition and starts a new base. Option 0 deletes what lies before the target:
    // 12 - 10 = 2 sectors, or 4 for a relative move by 4. Option 2 stays at 13 for any target
    // shown.
    struct {
        const char *name;
        uint32_t opt, base, taken, avail;
        int32_t target;
        uint32_t mode;
        uint32_t r0, base_after, taken_after;
        std::vector<uint32_t> deleted;  // sectors deleted from position 0
        int empties, counts;
    } cases[] = {
        {"absolute to the current position: no command", 0, 10, 3, 8, 13, 0, 13, 10, 3, {}, 0, 0},
        {"option 1, relative 0", 1, 10, 3, 8, 0, 1, 13, 10, 3, {}, 0, 0},
        {"option 1, relative 1 past the last taken", 1, 10, 3, 8, 1, 1, 14, 10, 4, {}, 0, 0},
        {"option 1, relative 2", 1, 10, 3, 8, 2, 1, 15, 15, 0, {}, 1, 0},
        {"option 1, absolute back inside", 1, 10, 3, 8, 11, 0, 11, 10, 1, {}, 0, 1},
        {"option 1, absolute before the base empties", 1, 10, 3, 8, 9, 0, 9, 9, 0, {}, 1, 1},
        {"option 0, absolute inside the taken ones", 0, 10, 3, 8, 12, 0, 12, 12, 0, {2}, 0, 1},
        {"option 0, absolute elsewhere deletes all", 0, 10, 3, 8, 30, 0, 30, 30, 0, {8}, 0, 1},
        {"option 0, relative by 4", 0, 10, 3, 8, 4, 1, 17, 17, 0, {4}, 0, 0},
        {"option 0, absolute at the base deletes nothing", 0, 10, 3, 8, 10, 0, 10, 10, 0, {}, 0, 1},
        {"negative target is 0", 0, 10, 3, 0, -5, 0, 0, 0, 0, {}, 0, 1},
        {"option 2 changes nothing", 2, 10, 3, 8, 30, 0, 13, 10, 3, {}, 0, 1},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        stream_run r;
        stream(f, r, t.base, t.taken, t.avail, t.opt);
        f.c.r[4] = B;
        f.c.r[5] = (uint32_t)t.target;
        f.c.r[6] = t.mode;
        f.run(0x0601688C);
        EXPECT_EQ(f.c.r[0], t.r0);
        EXPECT_EQ(f.get32(S + 32), t.base_after);
        EXPECT_EQ(f.get32(S + 36), t.taken_after);
        std::vector<std::vector<uint32_t>> want;
        for (uint32_t n : t.deleted) want.push_back({6, 0, n});
        EXPECT_EQ(r.deletes, want);
        EXPECT_EQ(r.empties, t.empties);
        for (uint32_t a : r.emptied) EXPECT_EQ(a, S);
        EXPECT_EQ((int)r.counts.size(), t.counts);
        if (t.counts) {
            // The last argument is the size address. It is 0 here, and a count without a size does
            // not take the transfer lock.
            EXPECT_EQ(r.counts[0], (std::vector<uint32_t>{6, 0, 0xFFFF, 0}));
        }
    }
    for (uint32_t opt : {0u, 1u}) {
        SCOPED_TRACE("a failed wait after the deletion, read option " + std::to_string(opt));
        guest_fixture f(&m_0krnl_module);
        stream_run r;
        stream(f, r, 10, 3, 8, opt);
        // Both ways of dropping sectors fail here: the wait for option 0 and the emptying for
        // option 1. The move then returns -1 and keeps the base, so the stream still matches a
        // partition whose contents are uncertain.
        f.stub_ret(k0::F_060178C6, 3);
        f.stub_ret(k0::F_06016858, 3);
        f.c.r[4] = B;
        f.c.r[5] = 4;
        f.c.r[6] = 1;
        f.run(0x0601688C);
        EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu);
        EXPECT_EQ(f.get32(S + 32), 10u) << "the position stays";
    }
}

TEST(CdAccessStream, CountTransferAndEnd) {
    // The last sector is included when base + taken + count reaches the file's sector count: 10 +
    // 2 + 4 = 16. Its unused bytes then come off the size: with 100 bytes used that is 2048 - 100
    // = 1948, leaving 6244 of 8192. With 3 sectors the sum is 15 and the size stays whole. A full
    // last sector is stored as 0 unused bytes.
    struct {
        const char *name;
        uint32_t base, taken, count, size, nsec, used;
        uint32_t want_size;
    } cases[] = {
        {"the last sector included", 10, 2, 4, 8192, 16, 100, 8192 - 1948},
        {"short of the last sector", 10, 2, 3, 6144, 16, 100, 6144},
        {"the last sector full", 10, 2, 4, 8192, 16, 0, 8192},
    };
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        // Both entries make the same request. The first only returns the count and stores the
        // size, the second fills the transfer record at +1080 of the library block and returns its
        // address.
        for (uint32_t entry : {0x06016760u, 0x0601698Cu}) {
            SCOPED_TRACE(gt_hex(entry));
            guest_fixture f(&m_0krnl_module);
            const uint32_t VRN = 0x06088000u;
            f.put32(k0::VRN_LIB, VRN);
            f.fill(VRN + 1080, VRN + 1096, 0xEE);
            f.put32(VRN + 1096, 0);
            f.put32(S + 4, 6);
            f.put32(S + 32, t.base);
            f.put32(S + 36, t.taken);
            f.put32(B + 16, 2048);
            f.put32(B + 20, t.nsec);
            f.put32(B + 24, t.used ? 2048 - t.used : 0);
            std::vector<uint32_t> req;
            const uint32_t LARGEST = 0x06090000u;  // a count that is also an address: nothing may land there
            f.fill(LARGEST, LARGEST + 16, 0xEE);
            f.stub(k0::F_06017154, [&](sh2_ctx &x) {
                req = {x.r[4], x.r[5], x.r[6]};
                sh2_bus_wr32(x.r[7], t.count);
                uint32_t sz = sh2_bus_rd32(x.r[15]);
                // The size address is tested before use because a count may be requested without a
                // size.
                if (sz) sh2_bus_wr32(sz, t.size);
                x.r[0] = 0;
                x.r[5] = LARGEST + 8;  // callees may change R5-R7
                x.r[6] = x.r[7] = LARGEST;
            });
            f.stub_ret(k0::F_060178C6, 0);
            f.c.r[4] = B;
            f.c.r[5] = LARGEST;
            f.c.r[6] = OUT;
            f.run(entry);
            EXPECT_EQ(req, (std::vector<uint32_t>{6, t.taken, LARGEST}));
            if (entry == 0x06016760) {
                EXPECT_EQ(f.c.r[0], t.count);
                EXPECT_EQ(f.get32(OUT), t.want_size);
                f.expect_ram_only({{OUT, OUT + 4}});
                continue;
            }
            f.expect_ram_only({{VRN + 1080, VRN + 1100}});
            const uint32_t REC = VRN + 1080;
            EXPECT_EQ(f.c.r[0], REC);
            EXPECT_EQ(f.get32(REC + 4), 0u);
            EXPECT_EQ(f.get32(REC), 0x25818000u);
            EXPECT_EQ(f.get32(REC + 8), t.want_size);
            EXPECT_EQ(f.get32(REC + 12), t.count);
            EXPECT_EQ(f.get32(REC + 16), 1u);
            // The word at +16 of the record marks it as in use. There is one record, so a second
            // request gets 0 until the transfer's end clears the word.
            again(f, entry);
            EXPECT_EQ(f.c.r[0], 0u) << "busy until the end";
            // Delivery and the end of the transfer.
            std::vector<uint32_t> data;
            f.stub(k0::F_060171C0, [&](sh2_ctx &x) {
                data = {x.r[4], x.r[5], x.r[6]};
                x.r[0] = 0;
            });
            f.c.r[4] = REC;
            f.c.r[5] = S;
            again(f, 0x06016A62);
            EXPECT_EQ(f.c.r[0], 1u);
            EXPECT_EQ(data, (std::vector<uint32_t>{6, t.taken, t.count}));
            std::vector<uint32_t> moved, ended;
            f.stub(k0::F_06017214, [&](sh2_ctx &x) { ended.push_back(x.r[4]); });
            f.stub(k0::F_0601688C, [&](sh2_ctx &x) {
                moved = {x.r[4], x.r[5], x.r[6]};
                x.r[0] = 99;
            });
            f.c.r[4] = B;
            f.c.r[5] = REC;
            f.c.r[6] = 0xFFFFFFFFu;
            again(f, 0x06016AB4);
            EXPECT_EQ(f.c.r[0], 99u);
            // The move is a relative one, mode 1, through the position routine, and its result
            // becomes the result of the end. The partition's lock is given back by the one call of
            // F_06017214.
            EXPECT_EQ(moved, (std::vector<uint32_t>{B, t.count, 1})) << "-1 moves by the record's count";
            EXPECT_EQ(f.get32(REC + 16), 0u);
            ASSERT_EQ(ended.size(), 1u);
            EXPECT_LT(ended[0], GT_STACK_TOP) << "the word count into a word of the frame";
            EXPECT_GE(ended[0], GT_STACK_TOP - GT_STACK_SCRATCH);
        }
    }
    {
        SCOPED_TRACE("the count refused");
        guest_fixture f(&m_0krnl_module);
        // With the frame filled, a count word that was never written would show as 0xEEEEEEEE. The
        // 0 returned therefore comes from the test of the refusal.
        f.fill(GT_STACK_TOP - 256, GT_STACK_TOP, 0xEE);
        f.stub_ret(k0::F_06017154, 0xFFFFFFFFu);
        f.stub_ret(k0::F_060178C6, 0);
        f.c.r[4] = B;
        f.c.r[6] = OUT;
        f.run(0x06016760);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.calls.size(), 1u) << "no wait";
    }
    guest_fixture f(&m_0krnl_module);
    f.fill(GT_STACK_TOP - 256, GT_STACK_TOP, 0xEE);
    f.stub_ret(k0::F_06017154, 0);
    f.stub_ret(k0::F_060178C6, 3);
    f.c.r[4] = B;
    f.c.r[6] = OUT;
    f.run(0x06016760);
    EXPECT_EQ(f.c.r[0], 0u) << "a failed wait counts nothing";
}

// Wrappers that supply the stream's own filter and owner number to the drive calls. They turn the
// layer's results into 1 or 0: the connection fails when its wait gives 2, and taking the drive
// fails on -5.
TEST(CdAccessStream, DriveForTheStream) {
    guest_fixture f(&m_0krnl_module);
    f.put32(S + 12, 9);
    f.put32(S + 28, 4);
    std::vector<uint32_t> conn;
    f.stub(k0::F_06017092, [&](sh2_ctx &x) {
        conn = {x.r[4], x.r[5]};
        x.r[0] = 0;
    });
    f.stub_ret(k0::F_060178C6, 0);
    f.c.r[4] = S;
    f.run(0x06016B02);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(conn, (std::vector<uint32_t>{9, 4}));
    f.stub_ret(k0::F_060178C6, 2);
    f.c.r[4] = S;
    again(f, 0x06016B02);
    EXPECT_EQ(f.c.r[0], 0u);
    std::deque<uint32_t> owners{5, (uint32_t)-5};
    f.stub(k0::F_06016F2A, [&](sh2_ctx &x) {
        x.r[0] = owners.front();
        owners.pop_front();
    });
    f.c.r[4] = S;
    again(f, 0x06016B3E);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get32(S + 28), 5u);
    f.c.r[4] = S;
    again(f, 0x06016B3E);
    EXPECT_EQ(f.c.r[0], 0u);
    // A failed attempt does not overwrite the stored owner, so the stream can still give back the
    // drive it took before.
    EXPECT_EQ(f.get32(S + 28), 5u);
    std::vector<std::pair<uint32_t, uint32_t>> tails;
    for (uint32_t a : {k0::F_06016F8E, k0::F_06016F68, k0::F_06017338})
        f.stub(a, [&tails, a](sh2_ctx &x) { tails.push_back({a, x.r[4]}); });
    for (uint32_t e : {0x06016B76u, 0x06016B82u}) {
        f.c.r[4] = S;
        again(f, e);
    }
    f.c.r[4] = S;
    f.c.r[5] = OUT;
    again(f, 0x06016AF0);
    // The three entries pass on to the ownership test, the release and the seek. The first two
    // take the owner number in R4; the seek takes its position record there and the owner in R5.
    EXPECT_EQ(tails, (std::vector<std::pair<uint32_t, uint32_t>>{
                         {k0::F_06016F8E, 5}, {k0::F_06016F68, 5}, {k0::F_06017338, OUT}}));
    EXPECT_EQ(f.calls.back().r[5], 5u) << "the seek as the stream's owner";
    again(f, 0x06016652);
    EXPECT_EQ(f.c.r[0], 1u);
    for (uint32_t e : {0x06016810u, 0x06016AB0u}) {
        again(f, e);
        EXPECT_EQ(f.c.r[0], 0u);
    }
}

TEST(CdAccessStream, FilterChangeAndEmptying) {
    guest_fixture f(&m_0krnl_module);
    f.put32(S + 4, 6);
    f.put32(S + 12, 9);
    f.put_bytes(OUT, {1, 2, 3, 4, 5, 6});
    std::vector<uint32_t> setup;
    // The first set-up is refused and the second accepted. The refusal comes back as -8, while the
    // stubbed wait would have given 3, so the two results show which step ended each call.
    std::deque<uint32_t> results{(uint32_t)-8, 0};
    f.stub(k0::F_06016FB4, [&](sh2_ctx &x) {
        setup = {x.r[4], x.r[5], x.r[6], x.r[7], sh2_bus_rd32(x.r[15])};
        x.r[0] = results.front();
        results.pop_front();
    });
    f.stub_ret(k0::F_060178C6, 3);
    f.c.r[4] = S;
    f.c.r[5] = 2;
    f.c.r[6] = OUT;
    f.run(0x0601681C);
    EXPECT_EQ((int32_t)f.c.r[0], -8) << "the refusal unchanged";
    EXPECT_EQ(setup, (std::vector<uint32_t>{9, 2, OUT, 0, 0}));
    // The mode and conditions are kept in the stream although the layer refused the set-up, so
    // after a failure these fields show what was asked for and not what the filter has.
    EXPECT_EQ(f.get32(S + 24), 2u);
    EXPECT_EQ(f.get_bytes(S + 16, 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    f.c.r[4] = S;
    f.c.r[5] = 2;
    f.c.r[6] = OUT;
    again(f, 0x0601681C);
    EXPECT_EQ(f.c.r[0], 3u) << "the wait's result";
    std::vector<uint32_t> del;
    f.stub(k0::F_0601725A, [&](sh2_ctx &x) { del = {x.r[4], x.r[5], x.r[6]}; });
    f.c.r[4] = S;
    // The emptying takes only the stream. The 7s in R5 and R6 must not reach the deletion, which
    // always covers position 0 and count 0xFFFF.
    f.c.r[5] = 7;
    f.c.r[6] = 7;
    again(f, 0x06016858);
    EXPECT_EQ(f.c.r[0], 3u);
    EXPECT_EQ(del, (std::vector<uint32_t>{6, 0, 0xFFFF}));
    f.put32(S + 32, 40);
    f.put32(S + 36, 2);
    f.c.r[4] = S;
    again(f, 0x06016870);
    // The position is the base plus the sectors already taken, 40 + 2, the same sum that the moves
    // above start from.
    EXPECT_EQ(f.c.r[0], 42u);
}

}  // namespace
