// Kind-1 objects: the draw routine's reload decision and slot chains, the pool's borrow and give
// back, and the job frame (slot walk, uploads, decoder call) with the scaled and rotated vertices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks objects whose characters live in a pool of 1024-byte slots, by running guest routines on
// prepared memory and comparing the results. The draw tests run 0x0600F0A8 on one record, often
// several times in a row, because what it does depends on the frame and slot chain the record kept
// from the previous draw. The job tests write a packet directly and follow its slot chain, each
// slot taking the next piece list. On a reload the job also queues one upload per slot and calls
// the decoder, which is stubbed. The last test runs the borrow routine alone.
constexpr uint32_t REC = GT_SCRATCH, TABLE = 0x06070000u;
constexpr uint32_t JOB = 0x06071000u;

// A pool of `slots` slots, a record of frame 0 whose table has frames of 3 and 2 slots (and 0).
void setup(guest_fixture &f, uint32_t slots) {
    f.c.r[4] = k0::POOL_BASE;  // any
    f.put32(k0::POOL_BASE, 0x40000);
    f.put16(k0::POOL_COUNT, slots);
    // POOL_NEXT is the first slot never handed out, and POOL_FREE is the number of slots on the
    // stack of returned ones. Borrowing takes from the stack first and goes on to fresh slots up
    // to POOL_COUNT.
    f.put16(k0::POOL_NEXT, 0);
    f.put16(k0::POOL_FREE, 0);
    f.c.r[4] = REC;
    f.put16(REC + 0, 1);
    // The record remembers its loaded frame at +10 and the first slot of its chain at +30. With -1
    // in both it owns nothing, so the first draw has to borrow.
    f.put16(REC + 10, 0xFFFF);
    f.put16(REC + 30, 0xFFFF);
    f.put16(REC + 28, 9);
    f.put32(REC + 40, TABLE);
    f.put32(TABLE + 0, 0x03100010u);          // 3 slots, mode 1
    f.put32(TABLE + 4, 0x02000010u);          // 2 slots
    f.put32(TABLE + 8, 0x00000010u);          // nothing
    // This 16-bit length sits at the frame's offset 0x10, so the piece lists start at TABLE + 0x12
    // and the stream right after their 5 bytes, at TABLE + 0x17.
    f.put_bytes(TABLE + 0x10, {0x00, 0x05});  // 5 bytes of piece lists, then the stream
    f.put32(k0::K1_JOBS, JOB);
    f.put32(k0::PACKET_WP, k0::PACKETS);
    f.put32(k0::PACKET_LIMIT, k0::PACKETS_END);
    f.put32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
}

// Follows the links from slot to slot until a negative one. The cap of 300 ends the walk if links
// form a loop, so a broken chain fails the comparison and does not hang the test.
std::vector<int> chain(guest_fixture &f, int first) {
    std::vector<int> out;
    for (int s = first; s >= 0 && out.size() < 300; s = (int16_t)f.get16(k0::POOL_LINKS + 2 * s))
        out.push_back(s);
    return out;
}
// Lists the stack from the bottom up, so the last element is the slot the next borrow takes.
std::vector<int> free_stack(guest_fixture &f) {
    std::vector<int> out;
    for (uint32_t i = 0; i < f.get16(k0::POOL_FREE); ++i)
        out.push_back((int16_t)f.get16(k0::POOL_STACK + 2 * i));
    return out;
}

// Rewinds the packet pointer first, so that each draw puts its packet at PACKETS and an undrawn
// frame shows as an unmoved pointer. Pool and record are left alone, as the chain tests build on
// their earlier state.
void draw(guest_fixture &f) {
    f.put32(k0::PACKET_WP, k0::PACKETS);
    f.c.r[4] = REC;
    f.run(0x0600F0A8);
    EXPECT_EQ(f.c.r[4], REC) << "R4 is the record again";
}

// One record goes through five draws, and each step needs the state left by the one before, so the
// steps can't be reordered or run alone.
TEST(Kind1Draw, ChainsAcrossFramesAndReloads) {
    guest_fixture f(&m_0krnl_module);
    setup(f, 8);
    // First draw of a fresh record: slots 0, 1, 2 fresh.
    draw(f);
    EXPECT_EQ(chain(f, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ((int16_t)f.get16(REC + 30), 0);
    EXPECT_EQ((int16_t)f.get16(REC + 10), 0);
    EXPECT_EQ(f.get16(k0::POOL_NEXT), 3u);
    const uint32_t p = k0::PACKETS;
    // Packet +8 tells the job whether to decode and upload, and packet +10 is the first slot of
    // the chain. The rest of the chain is not copied; the job reads it from POOL_LINKS.
    EXPECT_EQ(f.get16(p + 8), 1u) << "loaded";
    EXPECT_EQ(f.get16(p + 10), 0u);
    EXPECT_EQ(f.get16(p + 4), 4u) << "mode 1";
    EXPECT_EQ(f.get16(p + 2), 9u);
    EXPECT_EQ(gt_hex(f.get32(p + 32)), gt_hex(TABLE + 0x12));
    EXPECT_EQ(gt_hex(f.get32(p + 40)), gt_hex(TABLE + 0x12 + 5));
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE)), gt_hex(JOB));
    EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(p + 64));
    // The same frame again: no borrow.
    draw(f);
    EXPECT_EQ(f.get16(p + 8), 0u);
    EXPECT_EQ(f.get16(p + 10), 0u);
    EXPECT_TRUE(f.calls.empty());
    // Flag bit 0: given back as 0, 1, 2 (2 on top), borrowed as 2, 1, 0.
    f.put16(REC + 6, 1);
    draw(f);
    EXPECT_EQ((int16_t)f.get16(REC + 30), 2);
    EXPECT_EQ(chain(f, 2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(f.get16(p + 8), 1u);
    // Three slots were given back and three taken, so a forced reload of the same frame uses up
    // just what it returned.
    EXPECT_TRUE(free_stack(f).empty());
    // A 2-slot frame: pushed 2, 1, 0 (0 on top), 0 and 1 taken, 2 stays free.
    f.put16(REC + 6, 0);
    f.put16(REC + 8, 1);
    draw(f);
    EXPECT_EQ(chain(f, (int16_t)f.get16(REC + 30)), (std::vector<int>{0, 1}));
    EXPECT_EQ(free_stack(f), std::vector<int>{2});
    // Still 3: returned slots covered both reloads, so no fresh slot was taken.
    EXPECT_EQ(f.get16(k0::POOL_NEXT), 3u);
    // A frame of no slots: the chain goes back, nothing is drawn.
    f.put16(REC + 8, 2);
    draw(f);
    EXPECT_EQ((int16_t)f.get16(REC + 30), -1);
    EXPECT_EQ((int16_t)f.get16(REC + 10), 2);
    // Slot 2 was left over from the step before, and the chain 0, 1 is pushed on top of it in
    // chain order. The frame is recorded as loaded even though it owns no slot.
    EXPECT_EQ(free_stack(f), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(k0::PACKETS)) << "not drawn";
}

// Frame 0 asks for 3 slots. With 4 of 4 handed out the chain is empty and no packet is built; with
// 2 of 4 handed out the borrow ends after slots 2 and 3, and the object is drawn with this short
// chain.
TEST(Kind1Draw, PoolExhaustion) {
    struct {
        const char *name;
        uint32_t slots, used;  // pool size, slots already handed out
        std::vector<int> want;
    } cases[] = {{"no slot left: nothing drawn", 4, 4, {}},
                 {"two of three: a short chain is drawn", 4, 2, {2, 3}}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        setup(f, t.slots);
        f.put16(k0::POOL_NEXT, t.used);
        draw(f);
        EXPECT_EQ((int16_t)f.get16(REC + 10), 0) << "counted as loaded";
        if (t.want.empty()) {
            EXPECT_EQ((int16_t)f.get16(REC + 30), -1);
            EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(k0::PACKETS));
        } else {
            EXPECT_EQ(chain(f, (int16_t)f.get16(REC + 30)), t.want);
            EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(k0::PACKETS + 64));
        }
    }
}

// From PACKETS_END - 48 a 64-byte packet would run 16 bytes past the limit. Nothing at all may
// change, which shows that room is tested before slots are given back or borrowed.
TEST(Kind1Draw, FullPacketBufferChangesNothing) {
    guest_fixture f(&m_0krnl_module);
    setup(f, 8);
    f.put32(k0::PACKET_WP, k0::PACKETS_END - 48);
    f.c.r[4] = REC;
    f.run(0x0600F0A8);
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({});
}

// ---- the job frame

constexpr uint32_t PK = k0::PACKETS, LISTS = 0x06072000u, STREAM = 0x06072800u;
constexpr uint32_t XT = 0x06074000u, YT = 0x06074100u;
// A reload decodes into memory from this address on, and the uploads take their source addresses
// from it.
constexpr uint32_t B = 0x06054100u;  // decode buffer pointer before the job

// Everything is set for layout mode 1, hence the + 4 into the tables of pointers. The two piece
// classes take 8 x 32 = 256 and 16 x 32 = 512 bytes, so upload sizes and character pointers show
// which piece was counted.
void job_tables(guest_fixture &f) {
    f.put32(k0::FLIP_FACTORS + 0, 0x0100u);
    f.put32(k0::FLIP_FACTORS + 4, 0x0100u);
    f.put16(k0::CMODE_MULT + 2 * 1, 32);
    f.put32(k0::XPOS_TABLES + 4, XT);
    f.put32(k0::YPOS_TABLES + 4, YT);
    f.put16(XT + 2, (uint16_t)-16);
    f.put16(YT + 2, (uint16_t)-32);
    f.put16(XT + 4, (uint16_t)-3);
    f.put16(k0::PIECE_W + 2, 16);
    f.put16(k0::PIECE_H + 2, 32);
    f.put16(k0::PIECE_SIZE + 2, 0x0220);
    f.put16(k0::PIECE_CHARS + 2, 8);
    f.put16(k0::PIECE_W + 4, 8);
    f.put16(k0::PIECE_H + 4, 8);
    f.put16(k0::PIECE_CHARS + 4, 16);
    f.put32(k0::POOL_BASE, 0x40000);
}

// The lists hold, for each slot in chain order, a count byte and then three bytes per piece. The
// chain itself isn't set here: each test has to write POOL_LINKS for the slots it uses, ending in
// 0xFFFF.
void job_packet(guest_fixture &f, uint32_t slot, bool reload, const std::vector<uint8_t> &lists) {
    f.put16(PK + 2, 6);
    f.put16(PK + 4, 4);  // mode 1
    f.put16(PK + 8, reload);
    f.put16(PK + 10, slot);
    f.put32(PK + 16, 0x00640032u);  // (100, 50)
    f.put32(PK + 20, 0x01000100u);
    f.put32(PK + 24, 0);
    f.put32(PK + 28, 0x00081234u);  // colour mode 1
    f.put32(PK + 32, LISTS);
    f.put32(PK + 40, STREAM);
    f.put_bytes(LISTS, lists);
    f.put32(k0::CMD_WP, k0::CMD_SHADOW);
    f.put32(k0::CMD_LIMIT, k0::CMD_SHADOW + 767 * 32);
    f.put32(k0::LINK_WP, k0::LINKS);
    // Just the list of priority 6 is emptied, the one this packet uses: 6 x 4 = 24.
    f.put16(k0::PRIO_TABLE + 24, 0xFFFF);
    f.put32(k0::LIST_B_WP, k0::LIST_B);
    f.put32(k0::DECODE_WP, B);
    f.fill(k0::K1_COEF, k0::K1_BASES + 32, 0xEE);  // the scratch holds nothing from earlier jobs
    f.c.r[4] = PK;
}

std::vector<int> verts(guest_fixture &f, uint32_t cmd) {
    std::vector<int> v;
    for (uint32_t k = 0; k < 8; ++k) v.push_back((int16_t)f.get16(cmd + 12 + 2 * k));
    return v;
}

TEST(Kind1Job, OneSlotUploadAndDecode) {
    for (bool reload : {true, false}) {
        SCOPED_TRACE(reload ? "reload" : "resident");
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        f.put16(k0::POOL_LINKS + 6, 0xFFFF);  // slot 3 alone
        job_packet(f, 3, reload, {2, 1, 1, 1, 2, 1, 2});
        // The stub stands in for the decoder and records the registers of each call, so nothing is
        // really decoded.
        f.stub(k0::F_0600ABCC);
        f.run(0x0600F2D8);
        const uint32_t c0 = k0::CMD_SHADOW;
        // Slot 3 starts at 0x40000 + 3 x 1024 = 0x40C00, and 0x40C00 >> 3 = 0x8180. The first
        // piece takes 256 bytes, so the second is at 0x40D00 >> 3 = 0x81A0.
        EXPECT_EQ(gt_hex(f.get16(c0 + 8)), gt_hex(0x8180u));
        EXPECT_EQ(gt_hex(f.get16(c0 + 32 + 8)), gt_hex(0x81A0u));
        EXPECT_EQ(gt_hex(f.get16(c0 + 10)), gt_hex(0x0220u));
        EXPECT_EQ(gt_hex(f.get32(c0 + 4)), gt_hex(0x00081234u));
        EXPECT_EQ(verts(f, c0), (std::vector<int>{84, 18, 100, 18, 100, 50, 84, 50}));
        EXPECT_EQ(gt_hex(f.get32(PK + 36)), gt_hex(0x40C00u));
        EXPECT_EQ(f.get16(PK + 6), 32u);
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(c0 + 64));
        EXPECT_EQ(gt_hex(f.get32(k0::PRIO_TABLE + 24)), gt_hex(0x00000004u));
        // A reload adds a 12-byte upload entry of size, destination and source. The size is the
        // sum of the slot's pieces, 256 + 512 = 768, and DECODE_WP moves on by the same amount so
        // that a later job gets its own space. A resident chain builds the same commands but
        // touches neither list nor buffer.
        if (reload) {
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B_WP)), gt_hex(k0::LIST_B + 12));
            EXPECT_EQ(f.get32(k0::LIST_B), 768u);
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 4)), gt_hex(0x25C40C00u));
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 8)), gt_hex(B));
            EXPECT_EQ(gt_hex(f.get32(PK + 44)), gt_hex(B + 768));
            EXPECT_EQ(gt_hex(f.get32(k0::DECODE_WP)), gt_hex(B + 768));
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(B));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(STREAM));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0600F526u));
            // The call overwrites PR, so the job has to save its own return address first; it is
            // found on top of the stack at the moment of the call.
            EXPECT_EQ(gt_hex(f.get32(f.calls[0].r[15])), gt_hex(SH2_SENTINEL_PR)) << "PR pushed for the call";
        } else {
            EXPECT_EQ(gt_hex(f.get32(k0::LIST_B_WP)), gt_hex(k0::LIST_B));
            EXPECT_EQ(gt_hex(f.get32(k0::DECODE_WP)), gt_hex(B));
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

TEST(Kind1Job, TwoSlotChainInChainOrder) {
    guest_fixture f(&m_0krnl_module);
    job_tables(f);
    // Links are 16-bit and indexed by slot number. Descending slots make sure the job follows the
    // chain and does not simply count upward from the first slot.
    f.put16(k0::POOL_LINKS + 10, 2);      // 5 -> 2
    f.put16(k0::POOL_LINKS + 4, 0xFFFF);  // 2 -> end
    job_packet(f, 5, true, {1, 1, 1, 1, 1, 2, 1, 2});
    f.stub(k0::F_0600ABCC);
    f.run(0x0600F2D8);
    EXPECT_EQ(gt_hex(f.get16(k0::CMD_SHADOW + 8)), gt_hex((0x40000u + 5 * 1024) >> 3));
    EXPECT_EQ(gt_hex(f.get16(k0::CMD_SHADOW + 40)), gt_hex((0x40000u + 2 * 1024) >> 3));
    EXPECT_EQ(f.get32(k0::LIST_B), 256u);
    EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 4)), gt_hex(0x25C00000u + 0x40000 + 5 * 1024));
    EXPECT_EQ(f.get32(k0::LIST_B + 12), 512u);
    EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 16)), gt_hex(0x25C00000u + 0x40000 + 2 * 1024));
    // Sources are packed one after the other by size, while destinations are a full 1024 bytes per
    // slot. The second upload therefore reads from B + 256 but goes to the start of slot 2.
    EXPECT_EQ(gt_hex(f.get32(k0::LIST_B + 20)), gt_hex(B + 256)) << "after slot 5's share";
}

TEST(Kind1Job, FullShadow) {
    struct {
        const char *name;
        uint32_t start, linked;
    } cases[] = {{"at the last slot", 767, 0}, {"one below the last", 766, 1}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        f.put16(k0::POOL_LINKS, 0xFFFF);
        job_packet(f, 0, false, {3, 1, 1, 1, 1, 1, 1, 2, 1, 2});
        f.put32(k0::CMD_WP, k0::CMD_SHADOW + 32 * t.start);
        f.run(0x0600F2D8);
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(k0::CMD_SHADOW + 32 * (t.start + t.linked)));
        EXPECT_EQ(gt_hex(f.get32(k0::LINK_WP)), gt_hex(k0::LINKS + 4 * t.linked));
        // The character pointer moves on for pieces that are overwritten too: two pieces of 256
        // bytes come before the third, hence 0x200.
        EXPECT_EQ(gt_hex(f.get16(k0::CMD_SHADOW + 32 * 767 + 8)), gt_hex((0x40000u + 0x200) >> 3))
            << "the last piece";
    }
}

TEST(Kind1Job, ScaledRounding) {
    struct {
        const char *name;
        uint32_t scale;
        int bx;
        // Both edges are scaled as positions and rounded down separately. In the second case the
        // left edge is 100 - 5 = 95 and the right edge 100 + 19 = 119; rounding toward zero would
        // give 96 on the left.
        std::vector<int> want;
    } cases[] = {{"half width", 0x00800100u, 1, {92, 18, 100, 18, 100, 50, 92, 50}},
                 {"1.5 rounds toward minus infinity", 0x01800100u, 2, {95, 18, 119, 18, 119, 50, 95, 50}}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        f.put16(k0::POOL_LINKS, 0xFFFF);
        job_packet(f, 0, false, {1, (uint8_t)t.bx, 1, 1});
        f.put32(PK + 20, t.scale);
        f.run(0x0600F2D8);
        EXPECT_EQ(verts(f, k0::CMD_SHADOW), t.want);  // -3 x 1.5 = -4.5 gives -5, 13 x 1.5 = 19.5 gives 19
    }
}

// The rotated job: matrix from the sine table and the rotation factors, right-angle offsets at angles
// whose low byte is 0, and the full 64-bit MAC.L sums (S clear) with products beyond 48 bits.
TEST(Kind1Job, RotatedMatrixOffsetsAndWideSums) {
    struct {
        const char *name;
        uint32_t angle;
        bool offsets;
    } cases[] = {{"angle 0x0100 adds the right-angle offsets", 0x0100, true},
                 {"angle 0x0101 does not", 0x0101, false},
                 {"angle 0x0305 reads the cosine beyond entry 1023", 0x0305, false},
                 {"angle 0x0400 is angle 0", 0x0400, true}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        f.put16(k0::POOL_LINKS, 0xFFFF);
        job_packet(f, 0, false, {1, 1, 1, 1});
        // The angle is masked to 0 to 1023, but the cosine index is not masked again: for 0x0305
        // it is 773 + 256 = 1029, so the table has to go on past one full turn.
        const uint32_t i = t.angle & 0x3FF;
        const int16_t sn = 0x1234, cs = 0x7FF0;
        f.put16(k0::SINE + 2 * i, (uint16_t)sn);
        f.put16(k0::SINE + 2 * i + 512, (uint16_t)cs);
        f.put32(PK + 24, 0x00100000u | t.angle);  // flip 1
        f.put32(PK + 20, 0x7FFF0100u);            // Sx = 0x7FFF, Sy = 1.0
        // Factors close to the 32-bit limits, together with Sx = 0x7FFF, push the corner products
        // beyond 48 bits.
        const int32_t tf[4] = {0x7FFFFFFF, -0x12345678, 0x01000000, -0x7FFFFFFF};
        for (int k = 0; k < 4; ++k) f.put32(k0::ROT_FACTORS + 16 + 4 * k, (uint32_t)tf[k]);
        for (int k = 0; k < 8; ++k) f.put16(k0::RIGHT_OFFSETS + 16 + 2 * k, (uint16_t)(10 * (k + 1)));
        // With S set, MAC.L would saturate its sum at 48 bits; the expected values need the full
        // 64-bit sum.
        f.c.s = 0;
        f.run(0x0600F544);
        // The model: M = upper halves of (inner x t), corners mapped in 64-bit sums.
        const int64_t inner[4] = {(int64_t)cs * 0x7FFF, (int64_t)sn * 0x100, (int64_t)sn * 0x7FFF,
                                  (int64_t)cs * 0x100};
        int32_t m[4];
        for (int k = 0; k < 4; ++k) m[k] = (int32_t)(((int64_t)(int32_t)inner[k] * tf[k]) >> 32);
        const int32_t u[4] = {-16, 0, 0, -16}, v[4] = {-32, -32, 0, 0};
        std::vector<int> want;
        for (int k = 0; k < 4; ++k) {
            int32_t bx = 100 + (t.offsets ? 10 * (2 * k + 1) : 0),
                    by = 50 + (t.offsets ? 10 * (2 * k + 2) : 0);
            // Matrix and corner are both 16.16, so the whole part of the sum is its upper half.
            // The two products are added before the shift, because shifting each one first would
            // lose the carry between their lower halves.
            int64_t sx = (int64_t)m[0] * ((int64_t)u[k] << 16) + (int64_t)m[1] * ((int64_t)v[k] << 16);
            int64_t sy = (int64_t)m[2] * ((int64_t)u[k] << 16) + (int64_t)m[3] * ((int64_t)v[k] << 16);
            // The vertex keeps just the low 16 bits. This matters here: the first product alone is
            // about -131000 for u = -16, which wraps.
            want.push_back((int16_t)(uint16_t)(uint32_t)(bx + (int32_t)(sx >> 32)));
            want.push_back((int16_t)(uint16_t)(uint32_t)(by + (int32_t)(sy >> 32)));
        }
        EXPECT_EQ(verts(f, k0::CMD_SHADOW), want);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(gt_hex(f.get32(k0::K1_COEF + 4 * k)), gt_hex((uint32_t)m[k])) << "M" << k;
    }
}

// ---- the distorted quads

void quad_tables(guest_fixture &f) {
    for (int k = 0; k < 4; ++k) f.put32(k0::CORNER_ORDER + 4 * k, 4 * k);
    f.put32(k0::BOX_ANCHOR_X + 4, 0);
    f.put32(k0::BOX_ANCHOR_Y + 4, 0);
    // Entry 255 is the reciprocal of 256, 2^32 / 256 = 2^24. These lists have no size bytes, and
    // the box is 256 x 256, so R = 2^24 x 2^24 / 2^32 = 0x00010000.
    f.put32(k0::RECIPROCALS + 1020, 0x01000000u);  // R = 0x00010000
    f.put16(XT + 6, 16);
    f.put16(YT + 6, 32);
    f.put16(XT + 8, 128);
    f.put16(YT + 8, 128);
    f.put16(k0::PIECE_W + 6, 32);
    f.put16(k0::PIECE_H + 6, 16);
    f.put16(k0::PIECE_W + 8, 128);
    f.put16(k0::PIECE_H + 8, 128);
}

void corners(guest_fixture &f, const std::vector<int> &xy) {
    for (size_t k = 0; k < xy.size(); ++k) f.put16(PK + 48 + 2 * (uint32_t)k, (uint16_t)xy[k]);
}

// The piece covers u and v from 128 to 256 in the sheared cases. With the right edge running from
// 256 to 128, wx is 0 + 128 - 256 - 0 = -128, and point (128, 128) lands at x = 128 - 128 x 128 x
// 128 / 65536 = 96.
TEST(Kind1QuadJob, ScreenQuads) {
    struct {
        const char *name;
        std::vector<int> quad;
        std::vector<uint8_t> piece;  // x index, y index, size class
        std::vector<int> want;
    } cases[] = {
        {"a moved square",
         {100, 50, 356, 50, 356, 306, 100, 306},
         {3, 3, 3},
         {116, 82, 148, 82, 148, 98, 116, 98}},
        {"a sheared right edge",
         {0, 0, 256, 0, 128, 256, 0, 256},
         {4, 4, 4},
         {96, 128, 192, 128, 128, 256, 64, 256}},
        {"a sheared bottom edge",
         {0, 0, 256, 0, 256, 128, 0, 256},
         {4, 4, 4},
         {128, 96, 256, 64, 256, 128, 128, 192}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        quad_tables(f);
        f.put16(k0::POOL_LINKS, 0xFFFF);
        job_packet(f, 0, false, {1, t.piece[0], t.piece[1], t.piece[2]});
        corners(f, t.quad);
        f.run(0x0600F99C);
        EXPECT_EQ(verts(f, k0::CMD_SHADOW), t.want);
        EXPECT_EQ(gt_hex(f.get32(PK + 16)), "00010000") << "R replaces the position";
        EXPECT_EQ(f.get16(PK + 12), 0u);
        EXPECT_EQ((int16_t)f.get16(PK + 48), t.quad[0]) << "the screen quad leaves the corners";
        EXPECT_EQ((int32_t)f.get32(k0::K1_COEF + 8), t.quad[0] + t.quad[4] - t.quad[2] - t.quad[6]) << "wx";
        EXPECT_EQ((int32_t)f.get32(k0::K1_COEF + 20), t.quad[1] + t.quad[5] - t.quad[3] - t.quad[7]) << "wy";
    }
}

TEST(Kind1QuadJob, RotatedQuadTurnsItsCorners) {
    struct {
        const char *name;
        uint32_t angle;
        int cx, cy;  // corner (10, 20) afterwards
    } cases[] = {
        {"angle 0", 0, 10, 20}, {"angle 256", 0x100, -20, 10}, {"angle 0x400 reads entry 0", 0x400, 10, 20}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        quad_tables(f);
        const uint32_t fac[4] = {0x04000000u, 0xFC000000u, 0x04000000u, 0x04000000u};
        for (int k = 0; k < 4; ++k) f.put32(k0::ROT_FACTORS + 4 * k, fac[k]);
        // Entry 256 is the sine of angle 0x100 and the cosine of angle 0. The expected corners
        // also need entries 0 and 512 to be 0, which this test does not write.
        f.put16(k0::SINE + 512, 0x4000);
        f.put16(k0::POOL_LINKS, 0xFFFF);
        job_packet(f, 0, false, {1, 4, 4, 4});
        f.put32(PK + 24, t.angle);
        corners(f, {10, 20, 30, 20, 30, 40, 10, 40});
        f.run(0x0600F7DC);
        EXPECT_EQ((int16_t)f.get16(PK + 48), t.cx);
        EXPECT_EQ((int16_t)f.get16(PK + 50), t.cy);
        // The position is added to the turned corner before scaling by the box area, 256 x 256 =
        // 65536. For the quarter turn this is (100 - 20) x 65536 = 0x00500000.
        EXPECT_EQ(gt_hex(f.get32(k0::K1_BASES)), gt_hex((uint32_t)((100 + t.cx) * 65536)))
            << "Kx = (X + P0x) x 65536";
    }
}

// The borrow alone: a negative slot on the free stack ends it (the count is still taken down).
TEST(SlotPool, NegativeFreeSlotEndsTheBorrow) {
    guest_fixture f(&m_0krnl_module);
    f.put16(k0::POOL_COUNT, 8);
    f.put16(k0::POOL_FREE, 2);
    f.put16(k0::POOL_STACK + 0, 5);
    f.put16(k0::POOL_STACK + 2, 0xFFFF);
    // R9 is the number of slots wanted and R10 returns the first slot of the chain, so R10 is the
    // one register allowed to change.
    f.c.r[9] = 3;
    f.may_change = 1u << 10;
    f.run(0x0600F200);
    EXPECT_EQ(f.c.r[10], 0xFFFFFFFFu);
    EXPECT_EQ(f.get16(k0::POOL_FREE), 1u);
    // The -1 on top of the stack ends the borrow with an empty chain: slot 5 below it stays where
    // it is, and no fresh slot is taken although all 8 are unused.
    EXPECT_EQ(f.get16(k0::POOL_NEXT), 0u);
}

}  // namespace
