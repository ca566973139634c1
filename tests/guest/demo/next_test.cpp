// The next-stream queue: readiness of the queued stream, the stop for it, the compatibility of two
// streams' sound set-ups and the hand-over of the PCM ring and the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the routines that queue a follow-up stream behind a playing one and switch over to it,
// with guest memory set by hand. Each test builds a fresh fixture in which the slots HA and HB
// hold the records SA and SB, and each record points at its header; go then runs one guest routine
// and returns R0. A handle is the address of a slot, so a routine reaches a record by reading
// through it. The compatibility and hand-over tests first make both records alike and then spoil a
// field.
constexpr uint32_t HA = demo::SLOT_TABLE + 4, HB = demo::SLOT_TABLE + 8;
constexpr uint32_t SA = 0x060A0000u, SB = 0x060A0800u;
constexpr uint32_t HDR_A = 0x06090000u, HDR_B = 0x06090400u;

// The slot, record and header links are in place before a routine runs, because the routines
// follow them in that order. The error routine is replaced by a recorder of the code in R4, so a
// test can tell a reported refusal from a silent one.
struct streams {
    guest_fixture f{&demo_module};
    std::vector<uint32_t> errors;
    streams() {
        f.put32(HA, SA);
        f.put32(HB, SB);
        f.put32(SA + demo::HEADER_PTR, HDR_A);
        f.put32(SB + demo::HEADER_PTR, HDR_B);
        f.stub(demo::F_06061600, [this](sh2_ctx &c) { errors.push_back(c.r[4]); });
    }
    uint32_t go(uint32_t addr, uint32_t r4 = 0, uint32_t r5 = 0) {
        f.c.r[4] = r4;
        f.c.r[5] = r5;
        f.run(addr);
        return f.c.r[0];
    }
};

TEST(DemoNext, QueueAccessors) {
    streams s;
    s.go(0x06062682, HB);
    EXPECT_EQ(s.f.get32(demo::NEXT_HANDLE), HB);
    EXPECT_EQ(s.go(0x06062688), HB);
}

TEST(DemoNext, Readiness) {
    struct chunk {
        uint32_t off, size, mark;
    };
    struct row {
        const char *name;
        bool queued;
        // The expected r0 is 0 for ready, 1 for still loading, 2 for nothing queued and 3 for a
        // header that cannot fit the ring.
        uint32_t loaded, data_start, ring, preload;
        std::vector<chunk> chunks;
        uint32_t r0;
    };
    const std::vector<chunk> one = {{0, 0x1000, 0}};  // the file ends with the chunk: 0x1200 bytes
    const std::vector<chunk> two = {{0x200, 0x1000, 0}, {0x1200, 0x3000, 0}};
    // With data_start 0x200 the marked pair needs 0x200 + 0x1000 + 0x800 = 0x1A00 bytes, so 0x1200
    // is too few although it is past the preload of 0x1000.
    const std::vector<chunk> joined = {{0x200, 0x1000, 0xFFFFFFFFu}, {0x1200, 0x800, 0}};
    const row rows[] = {
        {"nothing queued", false, 0, 0x200, 0x10000, 0x8000, one, 2},
        {"not 8 bytes yet: loading, before the ring test", true, 7, 0x2000, 0x1000, 0x8000, one, 1},
        {"ring smaller than the header, only 8 bytes in", true, 8, 0x2000, 0x1000, 0x8000, one, 3},
        {"header incomplete", true, 0x1FF, 0x200, 0x10000, 0x8000, one, 1},
        {"one chunk: short of the chunk", true, 0x11FF, 0x200, 0x10000, 0x8000, one, 1},
        {"one chunk, the whole file in", true, 0x1200, 0x200, 0x10000, 0x8000, one, 0},
        {"two chunks: the preload limits", true, 0x1200, 0x200, 0x10000, 0x2000, two, 1},
        {"two chunks: the preload in", true, 0x2000, 0x200, 0x10000, 0x2000, two, 0},
        {"first chunk marked: the second one is needed too", true, 0x1200, 0x200, 0x10000, 0x1000, joined, 1},
        {"first chunk marked: both in", true, 0x1A00, 0x200, 0x10000, 0x1000, joined, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        streams s;
        s.f.put32(demo::NEXT_HANDLE, r.queued ? HB : 0);
        s.f.put32(SB + 56 + 84, r.loaded);
        s.f.put32(SB + 56 + 112, r.ring);
        s.f.put32(SB + 12, r.preload);
        s.f.put32(HDR_B + 4, r.data_start);
        s.f.put32(HDR_B + 60, (uint32_t)r.chunks.size());
        for (size_t k = 0; k < r.chunks.size(); ++k) {
            s.f.put32(HDR_B + 64 + 16 * (uint32_t)k, r.chunks[k].off);
            s.f.put32(HDR_B + 68 + 16 * (uint32_t)k, r.chunks[k].size);
            s.f.put32(HDR_B + 72 + 16 * (uint32_t)k, r.chunks[k].mark);
        }
        EXPECT_EQ(s.go(0x06062698), r.r0);
        // The header's longword at +4 is complete only once 8 bytes are in; from then on its value
        // must be in the record, whatever the result.
        if (r.queued && r.loaded >= 8) {
            EXPECT_EQ(s.f.get32(SB + 56 + 20), r.data_start);
        }
    }
}

TEST(DemoNext, StopForTheQueuedStream) {
    // A handle of 0 must lead to no stop call, yet the queued stream is still reset and the queue
    // emptied.
    for (uint32_t playing : {HA, 0u}) {
        SCOPED_TRACE(playing ? "a playing stream" : "none");
        streams s;
        s.f.put32(demo::NEXT_HANDLE, HB);
        s.f.put32(SB + 56 + 4, 3);
        std::vector<uint32_t> stopped;
        s.f.stub(demo::F_06061E2C, [&](sh2_ctx &c) { stopped.push_back(c.r[4]); });
        s.go(0x06062776, playing);
        EXPECT_EQ(stopped, playing ? std::vector<uint32_t>{HA} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.get32(SB + 56 + 4), 2u);  // reads its header again
        EXPECT_EQ(s.f.get32(demo::NEXT_HANDLE), 0u);
    }
}

// Two streams alike in their sound set-up, then one field of b changed per row.
struct field {
    const char *name;
    uint32_t addr;
    bool byte;
};
void alike(streams &s) {
    for (uint32_t S : {SA, SB}) {
        // This flag turns sound on and must be nonzero in both records, or the result is 0
        // whatever the other fields hold.
        s.f.put32(S + 56 + 124, 1);
        s.f.put32(S + 32, 3);
        s.f.put32(S + 36, 0x25A40000u);
        s.f.put32(S + 40, 0x8000);
        s.f.put32(S + 56 + 140, 22050);
    }
    for (uint32_t H : {HDR_A, HDR_B}) {
        s.f.put8(H + 37, 2);
        s.f.put8(H + 38, 16);
        s.f.put32(H + 56, 30000);
    }
}

TEST(DemoNext, Compatibility) {
    struct row {
        field changed;
        uint32_t r0;
        std::vector<uint32_t> errors;
    };
    const row rows[] = {
        {{"alike", 0, false}, 1, {}},
        {{"level", SB + 32, false}, 0, {0x602}},
        {{"ring start", SB + 36, false}, 0, {0x602}},
        {{"ring length", SB + 40, false}, 0, {0x602}},
        {{"channels", HDR_B + 37, true}, 0, {0x602}},
        {{"sample width", HDR_B + 38, true}, 0, {0x602}},
        {{"sample rate", SB + 56 + 140, false}, 0, {0x602}},
        {{"time scale only", HDR_B + 56, false}, 0, {0x603}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.changed.name);
        streams s;
        alike(s);
        // Address 0 marks the row that changes nothing. Adding 1 is enough for a mismatch, and the
        // byte fields need put8: a longword write at HDR_B + 37 would also reach the sample width
        // at +38.
        if (r.changed.addr) {
            if (r.changed.byte)
                s.f.put8(r.changed.addr, s.f.get8(r.changed.addr) + 1);
            else
                s.f.put32(r.changed.addr, s.f.get32(r.changed.addr) + 1);
        }
        EXPECT_EQ(s.go(demo::F_0606253A, HA, HB), r.r0);
        EXPECT_EQ(s.errors, r.errors);
    }
    // Without sound they are never compatible, and nothing is reported.
    for (uint32_t S : {SA, SB}) {
        SCOPED_TRACE(S == SA ? "a without sound" : "b without sound");
        streams s;
        alike(s);
        s.f.put32(S + 56 + 124, 0);
        EXPECT_EQ(s.go(demo::F_0606253A, HA, HB), 0u);
        EXPECT_TRUE(s.errors.empty());
    }
}

TEST(DemoNext, HandOver) {
    struct row {
        const char *name;
        uint32_t header_r0;
        bool alike;
        uint32_t r0;
    };
    // A refusal is negative: -1 when the header routine fails, -2 when the sound set-ups differ.
    // Both must leave b in state 2 with nothing copied.
    const row rows[] = {
        {"header not accepted", 0xFFFFFFFFu, true, 0xFFFFFFFFu},
        {"sound set-ups differ", 0, false, 0xFFFFFFFEu},
        {"taken over", 0, true, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        streams s;
        alike(s);
        if (!r.alike) s.f.put32(SB + 40, 1);
        s.f.stub(demo::F_060620EE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], HB);
            c.r[0] = r.header_r0;
        });
        const uint32_t CA = SA + 56, CB = SB + 56;
        s.f.put32(SA + 44, 0x44);
        s.f.put32(SA + 48, 0x48);
        // Each value carries its own offset, such as 0x1088 for +136, so a field copied to the
        // wrong place shows up.
        for (uint32_t off : {136u, 144u, 152u, 160u, 164u, 168u, 272u}) s.f.put32(CA + off, 0x1000 + off);
        s.f.put32(CB + 4, 2);
        s.f.put32(demo::FRAME_COUNT, 4321);
        EXPECT_EQ(s.go(demo::F_060625E4, HA, HB), r.r0);
        if (r.r0 != 0) {
            EXPECT_EQ(s.f.get32(CB + 4), 2u);
            EXPECT_EQ(s.f.get32(SB + 44), 0u);
            continue;
        }
        EXPECT_EQ(s.f.get32(SB + 44), 0x44u);
        EXPECT_EQ(s.f.get32(SB + 48), 0x48u);
        for (uint32_t off : {136u, 144u, 152u, 160u, 164u, 168u, 272u})
            EXPECT_EQ(s.f.get32(CB + off), 0x1000 + off) << off;
        // b's +156 comes from a's +152, so both counts in b start out equal.
        EXPECT_EQ(s.f.get32(CB + 156), 0x1000u + 152);
        EXPECT_EQ(s.f.get32(CB + 264), 4321u);
        EXPECT_EQ(s.f.get32(CB + 4), 4u);
    }
}

}  // namespace
