// Kind-2 objects: the draw routine's reload decision, size, flags and limits; the five jobs'
// commands, links, full shadow and the pattern upload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the kind-2 draw routine and its jobs on guest memory filled by hand, then compares the
// memory they leave. The draw tests start from a record: setup() fills it and its tables, and
// draw() turns it into a 64-byte packet plus a slave queue entry holding the job and packet
// addresses. The job tests skip that step: job_packet() writes a packet directly, and the tests
// read back the command, links, transfer list and decoder call. Either helper must come before the
// run, because it sets the write pointers and limits the guest code reads.
constexpr uint32_t REC = GT_SCRATCH, TABLE = 0x06070000u, JOB0 = 0x06071000u, JOB1 = 0x06071100u;

// Entries: frame 0 = 16 x 24 pixels (W 2, H 3), frame 1 = 256 x 256 (a pixel count of 65536),
// frame 2 = 8 x 256 lines (H 32: carries into the width bits of the size word).
void setup(guest_fixture &f) {
    f.c.r[4] = REC;
    f.put16(REC + 0, 2);
    // The frame cache starts at -1, which matches no frame, so the first draw has to see a frame
    // change.
    f.put16(REC + 10, 0xFFFF);
    f.put32(REC + 12, 0x00110022u);
    f.put32(REC + 16, 0x01200130u);
    f.put32(REC + 20, 0x00200033u);
    for (uint32_t k = 0; k < 4; ++k) f.put32(REC + 44 + 4 * k, 0x10002000u + k);
    // The draw shifts this left by two for packet halfword 4, so 3 becomes 12; the jobs use the
    // shifted value as a byte offset into the anchor tables.
    f.put16(REC + 24, 3);
    f.put16(REC + 28, 4);
    // The mode sits above bit 2, so 0x0018 >> 3 = 3 and the size factor comes from the halfword at
    // CMODE_SIZE + 2 * 3.
    f.put16(REC + 32, 0x0018);  // colour mode 3
    f.put32(REC + 36, 0x1000);
    f.put32(REC + 40, TABLE);
    // The nibbles of the top byte 0x23 are W 2 and H 3, in units of 8 pixels; a dimension of 32
    // has a zero nibble there and a bit in the next byte instead. The low half 0x40 is the offset
    // from TABLE to the frame's data.
    f.put32(TABLE + 0, 0x23000040u);
    f.put32(TABLE + 4, 0x00A00040u);
    f.put32(TABLE + 8, 0x10200040u);
    f.put16(k0::CMODE_SIZE + 6, 0x0080);  // 4 bits per pixel
    f.put32(k0::K2_JOBS, JOB0);
    f.put32(k0::K2_JOBS + 4, JOB1);
    f.put32(k0::PACKET_WP, k0::PACKETS);
    f.put32(k0::PACKET_LIMIT, k0::PACKETS_END);
    f.put32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
}

void draw(guest_fixture &f) {
    // Rewinding the packet pointer puts each packet at PACKETS again. The slave queue pointer is
    // not rewound, so the entries of successive draws follow each other 16 bytes apart.
    f.put32(k0::PACKET_WP, k0::PACKETS);
    f.c.r[4] = REC;
    f.run(0x06010690);
}

TEST(Kind2Draw, PacketSizeAndReloads) {
    guest_fixture f(&m_0krnl_module);
    setup(f);
    const uint32_t p = k0::PACKETS;
    draw(f);
    EXPECT_EQ(f.get16(p + 12), 16u);
    EXPECT_EQ(f.get16(p + 14), 24u);
    EXPECT_EQ(f.get16(p + 6), 192u) << "16 x 24 x 0x80 / 256";
    EXPECT_EQ(gt_hex(f.get16(p + 0)), gt_hex((16u << 5) + 24));
    EXPECT_EQ(f.get16(p + 4), 12u);
    EXPECT_EQ(f.get16(p + 8), 1u) << "frame changed";
    EXPECT_EQ(gt_hex(f.get32(p + 40)), gt_hex(TABLE + 0x40));
    EXPECT_EQ(gt_hex(f.get32(p + 36)), "00001000");
    EXPECT_EQ((int16_t)f.get16(REC + 10), 0);
    // Packet words 16, 20, 24 and 28 come from these record offsets; the last one skips from 20 to
    // 32 because the halfwords between them are handled separately.
    const uint32_t from[4] = {12, 16, 20, 32};
    for (uint32_t k = 0; k < 4; ++k)
        EXPECT_EQ(f.get32(p + 16 + 4 * k), f.get32(REC + from[k])) << "word " << 16 + 4 * k;
    for (uint32_t k = 0; k < 4; ++k)
        EXPECT_EQ(f.get32(p + 48 + 4 * k), f.get32(REC + 44 + 4 * k)) << "corner " << k;
    EXPECT_EQ(f.get16(p + 2), 4u);
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE)), gt_hex(JOB0));
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE + 4)), gt_hex(p));
    EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(p + 64));
    draw(f);
    EXPECT_EQ(f.get16(p + 8), 0u) << "same frame, bit 0 clear";
    EXPECT_EQ(gt_hex(f.get32(REC + 36)), "00001000") << "bit 1 clear: no advance";
    f.put16(REC + 6, 2);  // bit 1: advance by the size, also without a reload
    draw(f);
    EXPECT_EQ(f.get16(p + 8), 0u);
    EXPECT_EQ(gt_hex(f.get32(p + 36)), "00001000") << "the packet keeps the offset before the advance";
    EXPECT_EQ(gt_hex(f.get32(REC + 36)), gt_hex(0x1000u + 192));
    // This also clears bit 1, so the offset stays put in this call. It is the fourth draw, so its
    // queue entry is at 3 * 16 = 48.
    f.put16(REC + 6, 1 | 4);  // bit 0 reloads every call, bit 2 the upload-only job
    draw(f);
    EXPECT_EQ(f.get16(p + 8), 1u);
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE + 48)), gt_hex(0x06010858u));
}

TEST(Kind2Draw, NothingQueued) {
    // The two rows stop at different points. A zero size is found after the frame cache was
    // written, while a full buffer leaves the cache at -1, so a later call still sees the frame as
    // new.
    struct {
        const char *name;
        int16_t frame;
        uint32_t wp;
        bool cache;  // the frame cache is updated anyway
    } cases[] = {{"a pixel count of 65536 makes the size 0", 1, k0::PACKETS, true},
                 {"full packet buffer, bit 1 set", 0, k0::PACKETS_END - 48, false}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        setup(f);
        // With bit 1 set, an advance made in spite of the full buffer would show as 0x1000 + 192
        // in the record.
        f.put16(REC + 6, 2);
        f.put16(REC + 8, (uint16_t)t.frame);
        // The routine is run directly here because draw() would rewind the packet pointer and lose
        // the full-buffer case.
        f.put32(k0::PACKET_WP, t.wp);
        f.c.r[4] = REC;
        f.run(0x06010690);
        EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(t.wp));
        EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(k0::SLAVE_QUEUE));
        EXPECT_EQ(gt_hex(f.get32(REC + 36)), "00001000");
        EXPECT_EQ((int16_t)f.get16(REC + 10), t.cache ? t.frame : -1);
    }
}

TEST(Kind2Draw, TallPatternCarriesIntoTheWidthBits) {
    guest_fixture f(&m_0krnl_module);
    setup(f);
    // Width 8 gives 8 << 5 = 0x100 and the height adds another 0x100, so the size word is 0x200,
    // the same as width 16 with height 0. The byte size is 8 * 256 * 0x80 / 256 = 1024, not zero,
    // so the packet is still queued.
    f.put16(REC + 8, 2);
    draw(f);
    EXPECT_EQ(f.get16(k0::PACKETS + 14), 256u);
    EXPECT_EQ(gt_hex(f.get16(k0::PACKETS + 0)), gt_hex((8u << 5) + 256));
}

// ---- the jobs

constexpr uint32_t PK = k0::PACKETS;
// Start of the decode space in the job tests: an upload decodes to this address and then moves
// DECODE_WP past the pattern.
constexpr uint32_t B = 0x06054200u;
const int32_t ROT[4] = {0x40000000, -0x40000000, 0x40000000, 0x40000000};  // rotation factors, flip 3

void job_packet(guest_fixture &f, bool reload) {
    f.put16(PK + 0, 0x0218);
    f.put16(PK + 2, 9);
    f.put16(PK + 4, 4);  // anchor 1
    f.put16(PK + 6, 192);
    f.put16(PK + 8, reload);
    f.put16(PK + 12, 16);
    f.put16(PK + 14, 24);
    f.put32(PK + 16, 0x00640032u);  // (100, 50)
    f.put32(PK + 20, 0x01000100u);
    f.put32(PK + 24, 0x00300000u);  // control 0x0030 (flip 3), angle 0
    f.put32(PK + 28, 0x00185555u);
    f.put32(PK + 36, 0x1000);
    f.put32(PK + 40, 0x06072000u);
    const int16_t corners[8] = {-8, -12, 8, -12, 8, 12, -8, 12};
    for (int k = 0; k < 8; ++k) f.put16(PK + 48 + 2 * k, (uint16_t)corners[k]);
    f.put32(k0::CMD_WP, k0::CMD_SHADOW);
    // The limit is 767 commands of 32 bytes past the start; a write pointer equal to it counts as
    // full.
    f.put32(k0::CMD_LIMIT, k0::CMD_SHADOW + 767 * 32);
    f.put32(k0::LINK_WP, k0::LINKS);
    // Priority 9 selects the 4-byte entry at 36, and 0xFFFF marks it empty, so the first command
    // linked there becomes both head and tail.
    f.put16(k0::PRIO_TABLE + 36, 0xFFFF);
    f.put32(k0::LIST_B_WP, k0::LIST_B);
    f.put32(k0::DECODE_WP, B);
    // Tables: flip 3 = factors 256, offsets 0; anchor 1 = -128 (centred); rotation factors 1.0.
    f.put32(k0::FLIP_FACTORS + 24, 0x0100);
    f.put32(k0::FLIP_FACTORS + 28, 0x0100);
    f.put32(k0::ANCHOR_X + 4, 0xFF80u);
    f.put32(k0::ANCHOR_Y + 4, 0xFF80u);
    // Each flip has four 32-bit factors, so flip 3 starts at 3 * 16 = 48.
    for (int k = 0; k < 4; ++k) f.put32(k0::ROT_FACTORS + 48 + 4 * k, (uint32_t)ROT[k]);
    f.put16(k0::SINE + 0, 0);
    f.put16(k0::SINE + 0x200, 0x100);  // cos 0 = 1.0 in 8.8
    f.c.r[4] = PK;
}

std::vector<int> verts(guest_fixture &f, uint32_t cmd) {
    std::vector<int> v;
    for (uint32_t k = 0; k < 8; ++k) v.push_back((int16_t)f.get16(cmd + 12 + 2 * k));
    return v;
}

TEST(Kind2Job, CommandsOfTheFourDrawingJobs) {
    // An odd address is only a marker for the second set of scales and is masked off before the
    // run. With the centred 16 x 24 box at (100, 50), scales 1.0 give 100 - 8 = 92 and 50 - 12 =
    // 38; scales 0.5 and 0.75 give 100 - 4 = 96 and 50 - 9 = 41. The corner job ignores the
    // position and keeps the flip bits in the control word.
    struct {
        uint32_t addr;
        uint32_t control;
        std::vector<int> want;
    } cases[] = {
        {0x060108D4, 0x0002, {92, 38, 108, 38, 108, 62, 92, 62}},      // scales 1.0
        {0x060108D4 | 1, 0x0002, {96, 41, 104, 41, 104, 59, 96, 59}},  // scales 0.5 and 0.75
        {0x06010DF4, 0x0032, {-8, -12, 8, -12, 8, 12, -8, 12}},        // corners as they are
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(gt_hex(t.addr));
        guest_fixture f(&m_0krnl_module);
        job_packet(f, false);
        if (t.addr & 1) f.put32(PK + 20, 0x008000C0u);
        f.may_change = 1u << 13;
        f.run(t.addr & ~1u);
        const uint32_t c0 = k0::CMD_SHADOW;
        EXPECT_EQ(verts(f, c0), t.want);
        EXPECT_EQ(gt_hex(f.get16(c0)), gt_hex(t.control));
        EXPECT_EQ(gt_hex(f.get16(c0 + 10)), gt_hex(0x0218u));
        EXPECT_EQ(gt_hex(f.get16(c0 + 8)), gt_hex(0x1000u >> 3));
        EXPECT_EQ(gt_hex(f.get32(c0 + 4)), gt_hex(0x00185555u));
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(c0 + 32));
        EXPECT_EQ(gt_hex(f.get32(k0::PRIO_TABLE + 36)), "00000000") << "head and tail: link 0";
        EXPECT_TRUE(f.calls.empty()) << "no reload, no decoder";
    }
}

// The rotating jobs against the model: m = high halves of (cos or sin x scale) x factor, each corner
// mapped with 64-bit sums (S clear); the right-angle offsets only at angles whose low byte is 0.
TEST(Kind2Job, RotatingJobsAgainstTheModel) {
    struct {
        const char *name;
        uint32_t addr, angle;
        bool offsets;
    } cases[] = {{"rectangle, a quarter turn uses the offsets", 0x06010A78, 0x100, true},
                 {"rectangle, 0x101 does not", 0x06010A78, 0x101, false},
                 {"rectangle, 0x3FF reads entries 1023 and 1279", 0x06010A78, 0x3FF, false},
                 {"rectangle, 0x400 is angle 0", 0x06010A78, 0x400, true},
                 {"corners, a quarter turn: no offsets", 0x06010C6C, 0x100, false},
                 {"corners, 0x3FF", 0x06010C6C, 0x3FF, false}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_packet(f, false);
        f.put16(PK + 26, t.angle);
        f.put32(PK + 20, 0x01800080u);  // sx 1.5, sy 0.5
        const uint32_t i = t.angle & 0x3FF;
        const int16_t sn = 0x0040, cs = 0x00F0;
        // Sine entries are halfwords, so the cosine lies 256 entries, or 0x200 bytes, after the
        // sine. No wrap is applied to it: index 1023 reads its cosine from entry 1279.
        f.put16(k0::SINE + 2 * i, (uint16_t)sn);
        f.put16(k0::SINE + 2 * i + 0x200, (uint16_t)cs);
        // The offsets 1 to 8 all differ, so a swapped corner or axis shows. They sit at flip 3 *
        // 16 for both angle 0x100 and 0x400, so the flip and not the quarter selects them.
        for (int k = 0; k < 8; ++k) f.put16(k0::RIGHT_OFFSETS + 48 + 2 * k, (uint16_t)(k + 1));
        f.may_change = 1u << 13;
        f.run(t.addr);
        // Traced: the products are 92160, 8192, 24576 and 30720, and the factors of a quarter of
        // 2^32 turn them into M = 23040, -2048, 6144, 7680.
        const int64_t inner[4] = {cs * 0x180, sn * 0x80, sn * 0x180, cs * 0x80};
        int64_t m[4];
        for (int k = 0; k < 4; ++k) m[k] = (int32_t)((inner[k] * ROT[k]) >> 32);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ((int32_t)f.get32(k0::K2_MATRIX + 4 * k), (int32_t)m[k]) << "M" << k;
        const int u[4] = {-8, 8, 8, -8}, v[4] = {-12, -12, 12, 12};  // the anchored box = the corners
        std::vector<int> want;
        for (int k = 0; k < 4; ++k) {
            // Corner (-8, -12) gives (-184320 + 24576) / 65536 = -2.44. The arithmetic shift
            // rounds down to -3, so x is 97, or 98 with the right-angle offset 1.
            int64_t sx = m[0] * ((int64_t)u[k] << 16) + m[1] * ((int64_t)v[k] << 16);
            int64_t sy = m[2] * ((int64_t)u[k] << 16) + m[3] * ((int64_t)v[k] << 16);
            want.push_back(100 + (t.offsets ? 2 * k + 1 : 0) + (int)(sx >> 32));
            want.push_back(50 + (t.offsets ? 2 * k + 2 : 0) + (int)(sy >> 32));
        }
        EXPECT_EQ(verts(f, k0::CMD_SHADOW), want);
        if (t.addr == 0x06010C6C) {
            std::vector<int> pk;
            for (int k = 0; k < 8; ++k) pk.push_back((int16_t)f.get16(PK + 48 + 2 * k));
            EXPECT_EQ(pk, want) << "the corners rewritten in the packet";
        }
    }
}

TEST(Kind2Job, UploadAndFullShadow) {
    struct {
        const char *name;
        uint32_t addr;
        bool full, reload;
    } cases[] = {{"upload only, no reload: only the purge", 0x06010858, false, false},
                 {"upload only with a reload", 0x06010858, false, true},
                 {"full shadow: no command, still the upload", 0x060108D4, true, true},
                 {"full shadow: the corners are still rewritten", 0x06010C6C, true, false}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_packet(f, t.reload);
        // This equals the limit set by job_packet(), so not even one command fits.
        if (t.full) f.put32(k0::CMD_WP, k0::CMD_SHADOW + 767 * 32);
        f.stub(k0::F_0600ABCC);
        f.may_change = 1u << 13;
        const uint32_t wp = f.get32(k0::CMD_WP);
        f.run(t.addr);
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(wp)) << "no command";
        EXPECT_EQ(gt_hex(f.get32(k0::LINK_WP)), gt_hex(k0::LINKS));
        if (t.reload) {
            EXPECT_EQ(f.get32(k0::LIST_B), 192u);
            // The transfer destination is 0x25C00000 plus the packet's offset 0x1000, and the
            // source is the buffer the decoder fills.
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 4)), gt_hex(0x25C01000u));
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 8)), gt_hex(B));
            EXPECT_EQ(gt_hex(f.get32(k0::DECODE_WP)), gt_hex(B + 192));
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(B));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), "06072000");
            // Both reload rows return to this address although one enters at 0x060108D4, so the
            // drawing job runs the same upload code as the upload-only job.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x060108ACu));
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B_WP)), gt_hex(k0::LIST_B));
            EXPECT_EQ(gt_hex(f.get32(k0::DECODE_WP)), gt_hex(B));
        }
        if (t.addr == 0x06010858 && !t.reload) f.expect_ram_only({});
        if (t.addr == 0x06010C6C) {
            EXPECT_NE((int16_t)f.get16(PK + 48), -8) << "rewritten";
        }
    }
}

}  // namespace
