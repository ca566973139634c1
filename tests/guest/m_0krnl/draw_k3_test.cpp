// Kind-3 objects: the draw routine's packet and advance, and the four jobs (the kind-2 geometry on
// their own scratch words, no upload).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the kind-3 draw routine by the packet, queue entry and offset advance it makes from a
// record, then checks each kind-3 job by running its kind-2 counterpart on an identical packet and
// comparing the results. setup() prepares the draw tests, while the job test has its own packet
// builder used for both runs. The kind-2 run supplies the expected bytes, so only the missing
// upload and the set of RAM writes are stated separately.
constexpr uint32_t REC = GT_SCRATCH, JOB0 = 0x06071000u;

void setup(guest_fixture &f, uint32_t size_word, uint32_t mode, uint32_t factor) {
    f.c.r[4] = REC;
    f.put16(REC + 0, 1);  // not read: any kind is drawn as kind 3
    f.put16(REC + 6, 2);
    f.put16(REC + 24, 2);
    f.put16(REC + 26, size_word);
    f.put16(REC + 28, 11);
    // The mode starts at bit 19 of this word, so mode 4 gives 0x00200000; the low half 0x1111 has
    // no part in choosing the size factor.
    f.put32(REC + 32, mode << 19 | 0x1111);
    f.put32(REC + 36, 0x2000);
    f.put16(k0::CMODE_SIZE + 2 * mode, factor);
    f.put32(k0::K3_JOBS, JOB0);
    // The pointer is deliberately unaligned: the draw rounds it up to a multiple of 16 before
    // writing, so the packet is expected at PACKETS + 16 and the next one 64 bytes after that.
    f.put32(k0::PACKET_WP, k0::PACKETS + 3);
    f.put32(k0::PACKET_LIMIT, k0::PACKETS_END);
    f.put32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
}

TEST(Kind3Draw, PacketAndAdvance) {
    // The size word holds width * 32 in its high byte and the height in its low byte. 0x0210 is 16
    // x 16, so factor 128 advances by 256 * 128 / 256 = 128. 0x4080 is 512 x 128 = 65536 pixels,
    // which wraps to 0 in 16 bits. Unlike kind 2, a zero size still queues the packet.
    struct {
        const char *name;
        uint32_t size_word, factor, advance;
    } cases[] = {{"16 x 16 at factor 128", 0x0210, 128, 128},
                 {"16 x 16 at factor 256", 0x0210, 256, 256},
                 {"512 x 128 wraps to no advance", 0x4080, 256, 0},
                 {"width 0 is queued with no advance", 0x0010, 256, 0}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        setup(f, t.size_word, 4, t.factor);
        f.run(0x06010E68);
        const uint32_t p = k0::PACKETS + 16;
        EXPECT_EQ(gt_hex(f.get16(p)), gt_hex(t.size_word));
        EXPECT_EQ(f.get16(p + 12), (t.size_word & 0xFF00) >> 5);
        EXPECT_EQ(f.get16(p + 14), t.size_word & 0xFF);
        EXPECT_EQ(f.get16(p + 4), 8u);
        EXPECT_EQ(f.get16(p + 2), 11u);
        EXPECT_EQ(gt_hex(f.get32(p + 36)), "00002000") << "before the advance";
        EXPECT_EQ(gt_hex(f.get32(REC + 36)), gt_hex(0x2000 + t.advance));
        EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE)), gt_hex(JOB0));
        EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE + 4)), gt_hex(p));
        EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(k0::SLAVE_QUEUE + 16));
        EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(p + 64));
        EXPECT_EQ(f.c.r[4], REC);
        // The SH calling convention lets a callee change R4 to R7, so these checks pin down a
        // stricter promise of this routine.
        for (int r = 6; r <= 7; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
    }
}

TEST(Kind3Draw, FullBufferDoesNotAdvance) {
    guest_fixture f(&m_0krnl_module);
    setup(f, 0x0210, 4, 128);
    // Only 63 bytes are left, one less than a packet, even before rounding. The empty range list
    // then covers the record too, so its offset may not advance.
    f.put32(k0::PACKET_WP, k0::PACKETS_END - 63);
    f.run(0x06010E68);
    f.expect_ram_only({});
}

// The jobs: kind-2 geometry on the kind-3 scratch words, no list B entry and no decoder call even
// with a reload flag in the packet's unused words.
TEST(Kind3Job, TwinsOfTheKind2Jobs) {
    struct {
        uint32_t k3, k2;
    } pairs[] = {{0x060114E0, 0x06010DF4},
                 {0x06010FB4, 0x060108D4},
                 {0x06011164, 0x06010A78},
                 {0x06011358, 0x06010C6C}};
    const uint32_t PK = k0::PACKETS;
    auto packet = [&](guest_fixture &f) {
        f.put16(PK + 0, 0x0218);
        f.put16(PK + 2, 9);
        f.put16(PK + 4, 4);
        // With the flag set, the kind-2 run does decode and upload. That is why that run needs the
        // decoder stub and the decode pointer below, and why the kind-3 run needs no stub.
        f.put16(PK + 8, 1);  // not read by kind 3
        f.put16(PK + 6, 64);
        f.put16(PK + 12, 16);
        f.put16(PK + 14, 24);
        f.put32(PK + 16, 0x00640032u);
        f.put32(PK + 20, 0x01800080u);
        f.put32(PK + 24, 0x00300123u);
        f.put32(PK + 28, 0x00185555u);
        f.put32(PK + 36, 0x1000);
        const int16_t corners[8] = {-8, -12, 8, -12, 8, 12, -8, 12};
        for (int k = 0; k < 8; ++k) f.put16(PK + 48 + 2 * k, (uint16_t)corners[k]);
        f.put32(k0::CMD_WP, k0::CMD_SHADOW);
        f.put32(k0::CMD_LIMIT, k0::CMD_SHADOW + 767 * 32);
        f.put32(k0::LINK_WP, k0::LINKS);
        f.put16(k0::PRIO_TABLE + 36, 0xFFFF);
        f.put32(k0::LIST_B_WP, k0::LIST_B);
        f.put32(k0::DECODE_WP, 0x06054000u);
        // The x factor is -1.0 and the y factor 1.0 in 8.8, and the two anchors differ as well, so
        // a job that mixed up the axes would not match.
        f.put32(k0::FLIP_FACTORS + 24, 0xFF00);
        f.put32(k0::FLIP_FACTORS + 28, 0x0100);
        for (int k = 0; k < 4; ++k) f.put16(k0::FLIP_OFFSETS + 24 + 2 * k, (uint16_t)(k + 1));
        f.put32(k0::ANCHOR_X + 4, 0xFF80u);
        f.put32(k0::ANCHOR_Y + 4, 0xFFC0u);
        // Four different factors make an exchanged matrix element visible. Angle 0x123 has a
        // nonzero low byte, so the right-angle offsets stay out of this comparison.
        for (int k = 0; k < 4; ++k) f.put32(k0::ROT_FACTORS + 48 + 4 * k, 0x30000000u + 0x01000000u * k);
        f.put16(k0::SINE + 2 * 0x123, 0x0070);
        f.put16(k0::SINE + 2 * 0x123 + 0x200, 0x00D0);
        f.c.r[4] = PK;
    };
    for (const auto &t : pairs) {
        SCOPED_TRACE(gt_hex(t.k3));
        // These copies outlive the first fixture, which is destroyed at the end of the inner block
        // before the kind-3 run gets its own.
        std::vector<uint8_t> cmd2, pk2, scratch2;
        {
            guest_fixture f(&m_0krnl_module);
            packet(f);
            f.stub(k0::F_0600ABCC);
            f.may_change = 1u << 13;
            f.run(t.k2);
            cmd2 = f.get_bytes(k0::CMD_SHADOW, 32);
            pk2 = f.get_bytes(PK + 48, 16);
            scratch2 = f.get_bytes(k0::K2_MATRIX, 0x68);
        }
        guest_fixture f(&m_0krnl_module);
        packet(f);
        f.may_change = 1u << 13;
        f.run(t.k3);
        EXPECT_EQ(f.get_bytes(k0::CMD_SHADOW, 32), cmd2);
        EXPECT_EQ(f.get_bytes(PK + 48, 16), pk2);
        EXPECT_EQ(f.get_bytes(k0::K3_MATRIX, 0x68), scratch2) << "the same scratch layout";
        EXPECT_EQ(gt_hex(f.get32(k0::LIST_B_WP)), gt_hex(k0::LIST_B)) << "no upload";
        EXPECT_TRUE(f.calls.empty());
        // The ranges are the union over the four jobs; only some of them rewrite the packet's
        // corners. List B and the decode pointer are absent, so an upload would fail here as well.
        std::vector<ram_range> allowed = {{k0::CMD_SHADOW, k0::CMD_SHADOW + 32},
                                          {PK + 48, PK + 64},
                                          {k0::K3_MATRIX, k0::K3_MATRIX + 0x68},
                                          {k0::CMD_WP, k0::CMD_WP + 4},
                                          {k0::LINK_WP, k0::LINK_WP + 4},
                                          {k0::LINKS, k0::LINKS + 4},
                                          {k0::PRIO_TABLE + 36, k0::PRIO_TABLE + 40}};
        f.expect_ram_only(allowed);
    }
}

}  // namespace
