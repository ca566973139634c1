// Movie sources: creation on a file and on memory with their checks, the serve operation's read-ahead
// and no-wait transfer into the ring's contiguous free space, the blocking read, the settings and
// the destruction of either kind.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the two kinds of movie source against stubbed file and ring calls. Creation stores a tag
// and five operation addresses in the player's record, and later calls reach the source through
// those addresses. The file source tracks its progress in the record: the read unit at S + 380,
// the transfer flag at S + 388, the bytes asked for at S + 392 and the sectors read against the
// total at S + 400 and S + 404. The tests preset these words and check how one call moves them on.
constexpr uint32_t H = demo::SLOT_TABLE + 4;  // the handle of the tests' player
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t PARAMS = 0x060C0800u;
constexpr uint32_t FILE_H = 0x777;
constexpr uint32_t WRITE_AT = 0x06070000u;

// A file player built by hand, without the creation call: 100 sectors in the file, 20 per read.
// The stubs capture this, so the object has to stay in place while they are in use.
struct src {
    guest_fixture f{&demo_module};
    std::vector<uint32_t> errors, commits;
    uint32_t contiguous = 0x10000;
    std::vector<uint32_t> so_far;  // no-wait bytes so far, one per status read
    size_t status_at = 0;
    int32_t service = 1, nowait = 0, blocking = 0;
    std::vector<uint32_t> nowait_sectors;
    src() {
        f.put32(H, S);
        f.put32(S + 376, FILE_H);
        f.put32(S + 380, 20);
        f.put32(S + 404, 100);
        f.stub(demo::F_06061600, [this](sh2_ctx &c) {
            errors.push_back(c.r[4]);
            c.r[0] = 0;
        });
        // The ring query answers through three pointers: the write address, the contiguous room
        // and the total room. The total is 0x1000 larger, so code that sized a read by it would
        // ask for too many sectors.
        f.stub(demo::F_06061AC0, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            f.put32(c.r[5], WRITE_AT);
            f.put32(c.r[6], contiguous);
            f.put32(c.r[7], contiguous + 0x1000);
        });
        f.stub(demo::F_06061B34, [this](sh2_ctx &c) { commits.push_back(c.r[5]); });
        // Signed division with the dividend in R1, the divisor in R0 and the quotient back in R0:
        // 3,000 by 2,048 gives 1.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_06012B94, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], FILE_H);
            EXPECT_EQ(c.r[6], WRITE_AT);
            EXPECT_EQ(c.r[7], c.r[5] * 2048);
            nowait_sectors.push_back(c.r[5]);
            c.r[0] = (uint32_t)nowait;
        });
        f.stub(k0::F_06012E02, [this](sh2_ctx &c) { c.r[0] = (uint32_t)service; });
        // The byte count runs from the start of the read and is not the gain since the last call;
        // once the list is used up it reads as 0.
        f.stub(k0::F_06012D70, [this](sh2_ctx &c) {
            f.put32(c.r[5], 0);
            f.put32(c.r[6], status_at < so_far.size() ? so_far[status_at] : 0);
            ++status_at;
        });
        // A successful blocking read answers with the byte count asked for in R7, a failed one
        // with its negative code.
        f.stub(k0::F_06012A64, [this](sh2_ctx &c) { c.r[0] = blocking < 0 ? (uint32_t)blocking : c.r[7]; });
    }
    // Runs the transfer step of the serve operation alone, without the read-ahead request and the
    // player's own serve step.
    void step() {
        f.c.r[4] = H;
        f.run(0x060607DE);
    }
};

TEST(DemoSources, FileCreation) {
    src t;
    for (uint32_t k = 0; k < 6; ++k) t.f.put32(PARAMS + 4 * k, 0x06068000 + 0x100 * k);
    std::vector<uint32_t> record;
    // The first two parameter words travel in R4 and R5, the other four inside a block of 12 words
    // that R6 points to. The block is copied here, during the call, because it is an argument of
    // this call and may not outlast it.
    t.f.stub(demo::F_06061878, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0x06068000u);
        EXPECT_EQ(c.r[5], 0x06068100u);
        for (uint32_t k = 0; k < 12; ++k) record.push_back(t.f.get32(c.r[6] + 4 * k));
        c.r[0] = H;
    });
    t.f.stub(k0::F_060128E4, [&](sh2_ctx &c) { t.f.put32(c.r[6], 321); });
    t.f.stub(k0::F_06012FFE);
    t.f.stub(k0::F_06012F44);
    t.f.c.r[4] = PARAMS;
    t.f.c.r[5] = FILE_H;
    t.f.run(0x0606054C);
    EXPECT_EQ(t.f.c.r[0], H);
    EXPECT_EQ(record, (std::vector<uint32_t>{0x06068200, 0x06068300, 0, 0, 0, 1, 0, 0, 0x06068400, 0x06068500,
                                             0, 7}));
    EXPECT_EQ(t.f.get32(S + 372), 0x56524E20u);
    // The same tag read as bytes pins down the big-endian order in guest memory.
    EXPECT_EQ(t.f.get_bytes(S + 372, 4), (std::vector<uint8_t>{'V', 'R', 'N', ' '}));
    // In stored order, the second is the serve operation, the third the blocking read, the fourth
    // the read unit setting and the fifth the transfer mode setting.
    const uint32_t ops[5] = {0x06060796, 0x060607B4, 0x06060936, 0x06060738, 0x060609DE};
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(t.f.get32(S + 416 + 4 * k), ops[k]) << k;
    EXPECT_EQ(t.f.get32(S + 404), 321u);
    EXPECT_EQ(t.f.get32(S + 380), 20u);
    EXPECT_EQ(t.f.get32(S + 408), 2u);
    EXPECT_EQ(t.f.get32(S + 376), FILE_H);
    EXPECT_TRUE(t.errors.empty());

    struct bad {
        const char *name;
        uint32_t params, file, zero_field;
    };
    // A zero_field of 9 lies outside the six parameters, so those rows zero none of them and fail
    // on the null argument alone. The four cases share error 0x503 and a handle of 0.
    for (bad b : {bad{"null file", PARAMS, 0, 9}, bad{"null block", 0, FILE_H, 9},
                  bad{"zero ring size", PARAMS, FILE_H, 3}, bad{"zero sound size", PARAMS, FILE_H, 5}}) {
        SCOPED_TRACE(b.name);
        src u;
        for (uint32_t k = 0; k < 6; ++k) u.f.put32(PARAMS + 4 * k, k == b.zero_field ? 0 : 0x06068000 + k);
        u.f.c.r[4] = b.params;
        u.f.c.r[5] = b.file;
        u.f.run(0x0606054C);
        EXPECT_EQ(u.f.c.r[0], 0u);
        EXPECT_EQ(u.errors, std::vector<uint32_t>{0x503});
    }
}

TEST(DemoSources, MemoryCreationAndDestruction) {
    src t;
    for (uint32_t k = 0; k < 6; ++k) t.f.put32(PARAMS + 4 * k, 0x06068000 + k);
    t.f.stub_ret(demo::F_06061878, H);
    t.f.c.r[4] = PARAMS;
    t.f.run(0x06060A5A);
    EXPECT_EQ(t.f.c.r[0], H);
    EXPECT_EQ(t.f.get32(S + 372), 0x4D454D20u);
    // The second operation is the player's serve step itself, the one the file source calls after
    // its transfer step, since a memory source has no file to read from.
    const uint32_t ops[5] = {0x06061CC8, 0x06063210, 0x060610FE, 0x06061102, 0x06061220};
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(t.f.get32(S + 416 + 4 * k), ops[k]) << k;
    // The file destruction of a memory player reports 0x202 and destroys it all the same.
    std::vector<uint32_t> destroyed;
    t.f.stub(demo::F_06061A3A, [&](sh2_ctx &c) { destroyed.push_back(c.r[4]); });
    t.f.c.r[4] = H;
    t.f.run(0x06060678);
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x202});
    t.f.c.r[4] = H;
    t.f.run(0x06060B3C);
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x202});  // its own kind
    // A null handle reports 0x504 and never reaches the common destruction, so the list below
    // still holds two entries.
    t.f.c.r[4] = 0;
    t.f.run(0x06060B3C);
    EXPECT_EQ(t.errors.back(), 0x504u);
    EXPECT_EQ(destroyed, (std::vector<uint32_t>{H, H}));
}

// A memory player's blocking read, set read unit and set transfer mode, reached through the player's
// calls (which pass the handle on to the operations the creation stored): the read gives 0 bytes, the
// two settings leave every register and the record as they found them.
TEST(DemoSources, MemoryOperationsThroughThePlayersCalls) {
    struct row {
        const char *name;
        uint32_t call, r5, r0_in, r0_after;
    };
    const row rows[] = {
        {"blocking read of 4,096 bytes", 0x060610AA, 4096, 0x1234, 0},
        {"set read unit to 10 sectors", 0x06060E78, 10, 0x1234, 0x1234},
        {"set transfer mode 1", 0x06061204, 1, 0x1234, 0x1234},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        src t;
        for (uint32_t k = 0; k < 6; ++k) t.f.put32(PARAMS + 4 * k, 0x06068000 + k);
        t.f.stub_ret(demo::F_06061878, H);
        t.f.c.r[4] = PARAMS;
        t.f.run(0x06060A5A);
        ASSERT_EQ(t.f.c.r[0], H);
        // The 448 bytes take in the five operation addresses at S + 416, so a setting that
        // overwrote one of them would show up too.
        const std::vector<uint8_t> record = t.f.get_bytes(S, 448);
        t.f.calls.clear();
        t.f.c.r[0] = w.r0_in;
        t.f.c.r[4] = H;
        t.f.c.r[5] = w.r5;
        // Each register gets its own value, so a changed or swapped one is named by the failure;
        // R4 and R5 carry the arguments.
        for (int r = 1; r <= 7; ++r)
            if (r != 4 && r != 5) t.f.c.r[r] = 0x0A0A0000u + (uint32_t)r;
        t.f.run(w.call);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(w.r0_after));
        EXPECT_EQ(gt_hex(t.f.c.r[4]), gt_hex(H)) << "the operation takes the handle";
        EXPECT_EQ(t.f.c.r[5], w.r5);
        for (int r = 1; r <= 7; ++r) {
            if (r == 4 || r == 5) continue;
            EXPECT_EQ(gt_hex(t.f.c.r[r]), gt_hex(0x0A0A0000u + (uint32_t)r)) << "R" << r;
        }
        EXPECT_EQ(t.f.get_bytes(S, 448), record) << "nothing of the record changes";
        EXPECT_TRUE(t.f.calls.empty()) << "no further call";
        EXPECT_TRUE(t.errors.empty());
    }
}

TEST(DemoSources, TransferStartsOnlyWholeSectorsIntoContiguousSpace) {
    struct row {
        const char *name;
        uint32_t contiguous, unit;
        std::vector<uint32_t> sectors;
    };
    // The sector count is the smaller of the whole sectors that fit and the read unit: 0x40000
    // bytes hold 128 sectors, so the unit of 20 decides, while 2,047 bytes hold none and leave the
    // transfer flag clear.
    const row rows[] = {
        {"less than a sector", 2047, 20, {}},
        {"3,000 bytes: one sector", 3000, 20, {1}},
        {"plenty: the read unit", 0x40000, 20, {20}},
        {"a smaller unit", 0x40000, 3, {3}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        src t;
        t.contiguous = r.contiguous;
        t.f.put32(S + 380, r.unit);
        t.so_far = {0};
        t.step();
        EXPECT_EQ(t.nowait_sectors, r.sectors);
        EXPECT_EQ(t.f.get32(S + 388), r.sectors.empty() ? 0u : 1u);
        if (!r.sectors.empty()) {
            EXPECT_EQ(t.f.get32(S + 392), r.sectors[0] * 2048);
        }
    }
}

TEST(DemoSources, NoWaitBytesArriveOverSeveralCalls) {
    src t;
    t.f.put32(S + 380, 2);
    // Two sectors make 4,096 bytes. The step that starts the read also polls it, so four steps use
    // four counts and commit the differences: 1,000, then nothing, then 2,000, then 1,096. A count
    // that has not grown makes no commit call.
    t.so_far = {1000, 1000, 3000, 4096};
    for (int k = 0; k < 4; ++k) t.step();
    EXPECT_EQ(t.nowait_sectors, std::vector<uint32_t>{2});  // no new read before the asked count came
    EXPECT_EQ(t.commits, (std::vector<uint32_t>{1000, 2000, 1096}));
    EXPECT_EQ(t.f.get32(S + 388), 0u);
    t.so_far.push_back(100);
    t.step();
    EXPECT_EQ(t.nowait_sectors.size(), 2u);  // the next read
    // A service step answering 0 ends the read.
    t.service = 0;
    // The count of 200 is far below the 4,096 asked for, so it is the service answer of 0 that
    // clears the flag here.
    t.so_far.push_back(200);
    t.step();
    EXPECT_EQ(t.f.get32(S + 388), 0u);
    // A failed service step reports 0x901.
    t.service = -3;
    t.step();
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x901});
    // Everything read by blocking reads: nothing more.
    t.f.put32(S + 400, 100);
    t.step();
    EXPECT_TRUE(t.f.calls.empty());
}

TEST(DemoSources, BlockingRead) {
    struct row {
        const char *name;
        uint32_t wanted, contiguous;
        int32_t result;
        uint32_t r0, read_sectors;
        std::vector<uint32_t> errors;
    };
    // The smaller of the wanted bytes and the contiguous room is rounded down to whole sectors:
    // 5,000 gives 2 sectors or 4,096 bytes, and so does a room of 6,000. The failed read hands its
    // code -11 back in R0 as 0xFFFFFFF5.
    const row rows[] = {
        {"1,000 bytes: nothing", 1000, 0x10000, 0, 0, 0, {}},
        {"5,000 bytes: 4,096", 5000, 0x10000, 0, 4096, 2, {}},
        {"limited by the free space", 0x10000, 6000, 0, 4096, 2, {}},
        {"too little room", 5000, 1000, 0, 0, 0, {}},
        {"a failed read", 5000, 0x10000, -11, 0xFFFFFFF5u, 0, {0x901}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        src t;
        t.contiguous = r.contiguous;
        t.blocking = r.result;
        // Starting from 5 shows that the sectors read are added to the count; a failed read leaves
        // it at 5 and commits nothing.
        t.f.put32(S + 400, 5);
        t.f.c.r[4] = H;
        t.f.c.r[5] = r.wanted;
        t.f.run(0x06060936);
        EXPECT_EQ(t.f.c.r[0], r.r0);
        EXPECT_EQ(t.f.get32(S + 400), 5 + r.read_sectors);
        EXPECT_EQ(t.errors, r.errors);
        EXPECT_EQ(t.commits.size(), r.read_sectors ? 1u : 0u);
    }
}

TEST(DemoSources, SettingsAndReadAhead) {
    for (uint32_t m : {0u, 1u, 2u, 7u}) {
        SCOPED_TRACE(m);
        src t;
        t.f.stub(k0::F_06012F44);
        t.f.c.r[4] = H;
        t.f.c.r[5] = m;
        t.f.run(0x060609DE);
        // Mode 1 becomes 2 and mode 2 becomes 0; 0 and 7 both end as 3. The converted value is
        // kept in the record and passed to the file call.
        const uint32_t want = m == 1 ? 2 : m == 2 ? 0 : 3;
        EXPECT_EQ(t.f.get32(S + 408), want);
        EXPECT_EQ(t.f.calls.back().r[4], FILE_H);
        EXPECT_EQ(t.f.calls.back().r[5], want);
    }
    src t;
    t.f.stub(k0::F_06012FFE);
    t.f.c.r[4] = H;
    t.f.c.r[5] = 7;
    t.f.run(0x06060738);
    EXPECT_EQ(t.f.get32(S + 380), 7u);
    EXPECT_EQ(t.f.calls.back().r[5], 7u);
    // The serve operation asks the read-ahead once, then hands on to the player's serve step.
    std::vector<uint32_t> ahead;
    t.f.stub(k0::F_06012C86, [&](sh2_ctx &c) {
        ahead.push_back(c.r[5]);
        c.r[0] = 0xFFFFFFFFu;
    });
    t.f.stub(demo::F_06063210, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], H); });
    t.f.put32(S + 400, 30);
    // Room for less than one sector keeps the transfer step from starting a read, so the
    // read-ahead is the one source of errors here.
    t.contiguous = 100;
    for (int k = 0; k < 2; ++k) {
        t.f.c.r[4] = H;
        t.f.run(0x060607B4);
        EXPECT_EQ(t.f.calls.back().addr, demo::F_06063210);
    }
    // The request covers what is left, 100 - 30 = 70 sectors. The flag at S + 384 is set even
    // though the request failed, so the second run neither repeats it nor reports 0x901 again.
    EXPECT_EQ(ahead, std::vector<uint32_t>{70});
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x901});
    EXPECT_EQ(t.f.get32(S + 384), 1u);
}

}  // namespace
