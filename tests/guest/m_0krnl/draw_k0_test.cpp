// Kind-0 objects: the draw routine's packet, queue entry and buffer limits; the scaled-sprite job's
// vertices, character pointers, links and the full command shadow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest routines of m_0krnl on a prepared memory image and compares what they leave with
// values worked out by hand or by a small host model. The first tests fill a record, run the draw
// routine at 0x0600FC9C and check the 64-byte packet and the queue entry that points to it. The
// later tests run the jobs directly: they write the lookup tables and a packet, and the job turns
// its pieces into 32-byte commands and link entries. Packet fields a test wants to vary have to be
// set after job_packet, which writes defaults over them.
constexpr uint32_t REC = GT_SCRATCH;
constexpr uint32_t TABLE = 0x06070000u;
constexpr uint32_t JOB0 = 0x06071000u, JOB1 = 0x06071100u;

// Fills one record and resets what the draw routine reads or advances, except PACKET_WP, which
// each caller sets before the run. Fields change place on the way to the packet (record +12 goes
// to packet +16, record +28 to packet +2), so the values are distinct enough to expose a swap.
void record(guest_fixture &f) {
    f.c.r[4] = REC;
    f.fill(REC, REC + 60, 0);
    f.put16(REC + 2, 0);  // selector
    f.put16(REC + 8, 1);  // frame
    f.put32(REC + 12, 0x00A00070u);
    f.put32(REC + 16, 0x01000180u);
    f.put32(REC + 20, 0x00100123u);
    f.put16(REC + 28, 5);
    f.put32(REC + 32, 0x00281234u);
    f.put32(REC + 36, 0x00012000u);
    f.put32(REC + 40, TABLE);
    for (uint32_t k = 0; k < 16; k += 4) f.put32(REC + 44 + k, 0x11110000u + k);
    // A table word holds the piece count in its top byte, the mode in the next four bits and a
    // byte offset from TABLE at the bottom: 0x02F00020 is 2 pieces, mode 15, data at TABLE + 0x20.
    // It lies below TABLE, so the frame number has to be taken as signed to reach it.
    f.put32(TABLE - 4, 0x02F00020u);  // frame -1
    f.put32(TABLE + 4, 0x03F0000Cu);  // frame 1: 3 pieces, mode 15, offset 12
    f.put32(TABLE + 8, 0x00000010u);  // frame 2: no pieces
    f.put32(k0::K0_JOBS, JOB0);
    f.put32(k0::K0_JOBS + 4, JOB1);
    f.put32(k0::PACKET_LIMIT, k0::PACKETS_END);
    f.put32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
    // The filler makes skipped bytes visible: a hole in the packet or the queue entry must still
    // read EE after the run, where zeroed memory could not tell a hole from a stored 0.
    f.fill(k0::PACKETS, k0::PACKETS + 0x100, 0xEE);
    f.fill(k0::SLAVE_QUEUE & 0x0FFFFFFF, (k0::SLAVE_QUEUE & 0x0FFFFFFF) + 64, 0xEE);
}

TEST(Kind0Draw, PacketAndQueueEntry) {
    guest_fixture f(&m_0krnl_module);
    record(f);
    f.put32(k0::PACKET_WP, k0::PACKETS + 1);  // one byte past a boundary: the packet starts 15 on
    f.c.pr = 0x06072000u;
    f.run(0x0600FC9C);
    const uint32_t p = k0::PACKETS + 16;
    EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(p + 64));
    EXPECT_EQ(f.get16(p + 0), 3u);
    EXPECT_EQ(f.get16(p + 2), 5u);
    // The mode is stored times 4, 15 x 4 = 0x3C, so that a job can use it directly as a byte
    // offset into a table of longs.
    EXPECT_EQ(f.get16(p + 4), 0x3Cu) << "mode 15";
    EXPECT_EQ(gt_hex(f.get32(p + 16)), "00A00070");
    EXPECT_EQ(gt_hex(f.get32(p + 20)), "01000180");
    EXPECT_EQ(gt_hex(f.get32(p + 24)), "00100123");
    EXPECT_EQ(gt_hex(f.get32(p + 28)), "00281234");
    EXPECT_EQ(gt_hex(f.get32(p + 32)), gt_hex(TABLE + 12));
    EXPECT_EQ(gt_hex(f.get32(p + 36)), "00012000");
    for (uint32_t k = 0; k < 16; k += 4) EXPECT_EQ(f.get32(p + 48 + k), 0x11110000u + k) << k;
    EXPECT_EQ(gt_hex(f.get32(p + 8)), "EEEEEEEE") << "+6..+15 not written";
    EXPECT_EQ(gt_hex(f.get16(p + 6)), "0000EEEE");
    EXPECT_EQ(gt_hex(f.get32(p + 40)), "EEEEEEEE") << "+40..+47 not written";
    const uint32_t q = k0::SLAVE_QUEUE;
    EXPECT_EQ(gt_hex(f.get32(q)), gt_hex(JOB0));
    EXPECT_EQ(gt_hex(f.get32(q + 4)), gt_hex(p));
    EXPECT_EQ(gt_hex(f.get32(q + 8)), "EEEEEEEE") << "the entry's last words are left";
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(q + 16));
    EXPECT_EQ(f.c.r[4], REC);
    // The routine has to leave R6 and R7 as it found them, so both must still hold their canary
    // values.
    for (int r = 6; r <= 7; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
    // The whole 64-byte packet is allowed to change here, so the holes inside it rest on the EE
    // checks above. For the queue, just the 8 written bytes of the 16-byte entry are allowed.
    f.expect_ram_only({{p, p + 64},
                       {k0::PACKET_WP, k0::PACKET_WP + 4},
                       {k0::SLAVE_WP, k0::SLAVE_WP + 4},
                       {q & 0x0FFFFFFF, (q & 0x0FFFFFFF) + 8}});
}

struct draw_case {
    const char *name;
    uint32_t wp;  // packet buffer pointer before the call
    int16_t frame, selector;
    bool drawn;
    uint32_t job;
};

// Room is judged from the aligned start. From lim - 64 the packet ends exactly at the limit and is
// built; from lim - 48 it would end 16 bytes past it and is refused; lim - 79 rounds up to lim -
// 64 and just fits.
TEST(Kind0Draw, LimitsFramesAndSelectors) {
    const uint32_t lim = k0::PACKETS_END;
    const draw_case cases[] = {
        {"packet ending at the limit is built", lim - 64, 1, 0, true, JOB0},
        {"packet 16 bytes past room is refused", lim - 48, 1, 0, false, 0},
        {"unaligned pointer aligned before the limit test", lim - 79, 1, 0, true, JOB0},
        {"frame -1 reads the word before the table", k0::PACKETS, -1, 0, true, JOB0},
        {"a count of 0 draws nothing", k0::PACKETS, 2, 0, false, 0},
        {"selector 1 queues the second job word", k0::PACKETS, 1, 1, true, JOB1},
    };
    for (const draw_case &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        record(f);
        f.put16(REC + 8, (uint16_t)t.frame);
        // The selector picks a long in K0_JOBS, so 1 reads K0_JOBS + 4 and queues JOB1.
        f.put16(REC + 2, (uint16_t)t.selector);
        f.put32(k0::PACKET_WP, t.wp);
        f.run(0x0600FC9C);
        // A refused or empty draw must leave no trace in memory, and with no packet built the
        // checks further down do not apply.
        if (!t.drawn) {
            EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(t.wp));
            f.expect_ram_only({});
            continue;
        }
        const uint32_t p = (t.wp + 15) & ~15u;
        EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(p + 64));
        EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE)), gt_hex(t.job));
        if (t.frame == -1) {
            EXPECT_EQ(f.get16(p), 2u);
            EXPECT_EQ(gt_hex(f.get32(p + 32)), gt_hex(TABLE + 0x20));
        }
    }
}

// Packets and queue entries advance by different strides. After two runs the packets stand at +0
// and +64 and the entries at +0 and +16, the second entry naming JOB1 because the selector was
// changed between the runs.
TEST(Kind0Draw, TwoRecordsInCallOrder) {
    guest_fixture f(&m_0krnl_module);
    record(f);
    f.put32(k0::PACKET_WP, k0::PACKETS);
    f.run(0x0600FC9C);
    f.put16(REC + 2, 1);
    f.run(0x0600FC9C);
    EXPECT_EQ(gt_hex(f.get32(k0::PACKET_WP)), gt_hex(k0::PACKETS + 128));
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(k0::SLAVE_QUEUE + 32));
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE + 4)), gt_hex(k0::PACKETS));
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE + 16)), gt_hex(JOB1));
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_QUEUE + 20)), gt_hex(k0::PACKETS + 64));
}

// ---- the scaled-sprite job

constexpr uint32_t PK = k0::PACKETS;
// The pattern data starts with width - 1, height - 1 and a 16-bit character offset; three bytes
// per piece follow from +4.
constexpr uint32_t DATA = 0x06073000u;
constexpr uint32_t XT = 0x06074000u, YT = 0x06074100u;

// The three bytes index the x position, y position and piece size tables. They are signed, so -1
// is the 16-bit word just below a table; read as unsigned it would be entry 255.
struct piece {
    int8_t xi, yi, size;
};

// Kernel tables with distinct entries: identity flip 0 (factors 256, offsets 0) and a mirrored flip 1
// (factor -256, offsets 1, 2, 3, 4); layout mode 2's position tables; sizes 1 and -2.
void job_tables(guest_fixture &f) {
    f.put32(k0::FLIP_FACTORS + 0, 0xAAAA0100u);  // low s16 used
    f.put32(k0::FLIP_FACTORS + 4, 0xAAAA0100u);
    // As a signed 16-bit value 0xFF00 is -256. The junk in the upper halves would spoil the result
    // if a factor were used as a whole long.
    f.put32(k0::FLIP_FACTORS + 8, 0x5555FF00u);
    f.put32(k0::FLIP_FACTORS + 12, 0x55550100u);
    for (int k = 0; k < 4; ++k) f.put16(k0::FLIP_OFFSETS + 8 + 2 * k, k + 1);
    // Colour mode 5 gives 0x20 bytes per unit of PIECE_CHARS, so a piece of 8 units moves the
    // character pointer on by 0x100, which is 16 x 16 pixels at one byte each.
    f.put16(k0::CMODE_MULT + 2 * 5, 0x20);
    f.put32(k0::XPOS_TABLES + 8, XT);
    f.put32(k0::YPOS_TABLES + 8, YT);
    f.put16(XT + 2 * 3, (uint16_t)-16);
    f.put16(YT + 2 * 4, (uint16_t)-8);
    f.put16(XT - 2, 40);
    f.put16(YT - 2, 0);
    f.put16(k0::PIECE_W + 2, 16);
    f.put16(k0::PIECE_H + 2, 16);
    // The size word has the width in units of 8 pixels in its high byte and the height in its low
    // byte: 16 x 16 is 0x0210, and 32 x 8 below is 0x0408.
    f.put16(k0::PIECE_SIZE + 2, 0x0210);
    f.put16(k0::PIECE_CHARS + 2, 8);
    f.put16(k0::PIECE_W - 4, 32);
    f.put16(k0::PIECE_H - 4, 8);
    f.put16(k0::PIECE_SIZE - 4, 0x0408);
    f.put16(k0::PIECE_CHARS - 4, 3);
}

// Writes the packet a job expects, points R4 at it and empties the outputs: commands, links and
// all 16 priority lists. The control long carries the flip in its upper half and the angle in its
// lower half.
void job_packet(guest_fixture &f, const std::vector<piece> &pieces, uint32_t control) {
    f.put16(PK + 0, (uint32_t)pieces.size());
    f.put16(PK + 2, 7);
    f.put16(PK + 4, 8);             // mode 2
    f.put32(PK + 16, 0x00A00070u);  // (160, 112)
    f.put32(PK + 20, 0x01000100u);
    f.put32(PK + 24, control);
    f.put32(PK + 28, 0x0028ABCDu);  // colour mode 5
    f.put32(PK + 32, DATA);
    f.put32(PK + 36, 0x00010000u);
    f.put_bytes(DATA, {0x1F, 0x0F, 0x00, 0x02});  // character offset 2
    for (size_t i = 0; i < pieces.size(); ++i)
        f.put_bytes(DATA + 4 + 3 * (uint32_t)i,
                    {(uint8_t)pieces[i].xi, (uint8_t)pieces[i].yi, (uint8_t)pieces[i].size});
    f.put32(k0::CMD_WP, k0::CMD_SHADOW);
    // The limit is the address of slot 767, the last one, and not the end of the shadow; the
    // full-shadow test depends on this.
    f.put32(k0::CMD_LIMIT, k0::CMD_SHADOW + 767 * 32);
    f.put32(k0::LINK_WP, k0::LINKS);
    // A priority entry is 4 bytes, the head link in the first half and the tail in the second. A
    // head of 0xFFFF means an empty list, since 0 is a valid link offset.
    for (uint32_t p = 0; p < 16; ++p) f.put16(k0::PRIO_TABLE + 4 * p, 0xFFFF);
    f.fill(k0::K0_COEF, k0::K0_TRANS + 32, 0xEE);  // the scratch holds nothing from earlier jobs
    f.c.r[4] = PK;
}

uint32_t sx16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}

// Reads the four x, y pairs from command +12, in the order top left, top right, bottom right,
// bottom left for an unflipped piece.
std::vector<uint32_t> vertices(guest_fixture &f, uint32_t cmd) {
    std::vector<uint32_t> v;
    for (uint32_t k = 0; k < 8; ++k) v.push_back(sx16(f.get16(cmd + 12 + 2 * k)));
    return v;
}

TEST(Kind0ScaledJob, PiecesVerticesAndLinks) {
    guest_fixture f(&m_0krnl_module);
    job_tables(f);
    job_packet(f, {{3, 4, 1}, {-1, -1, -2}}, 0);
    f.fill(k0::CMD_SHADOW, k0::CMD_SHADOW + 96, 0xCC);
    f.run(0x0600FDB8);
    const uint32_t c0 = k0::CMD_SHADOW, c1 = c0 + 32;
    // Piece 0 at (-16, -8), 16 x 16, about (160, 112): left 144, top 104, right 160, bottom 120.
    EXPECT_EQ(vertices(f, c0), (std::vector<uint32_t>{144, 104, 160, 104, 160, 120, 144, 120}));
    // Piece 1 at (40, 0), 32 x 8.
    EXPECT_EQ(vertices(f, c1), (std::vector<uint32_t>{200, 112, 232, 112, 232, 120, 200, 120}));
    EXPECT_EQ(f.get16(c0), 2u);
    EXPECT_EQ(gt_hex(f.get16(c0 + 2)), "0000CCCC") << "not written";
    EXPECT_EQ(gt_hex(f.get32(c0 + 4)), "0028ABCD");
    EXPECT_EQ(gt_hex(f.get16(c0 + 10)), "00000210");
    EXPECT_EQ(gt_hex(f.get16(c1 + 10)), "00000408");
    // Character pointers: base + 0x20 x 2, then + 0x20 x 8; command +8 keeps bits 18..3.
    EXPECT_EQ(gt_hex(f.get16(c0 + 8)), gt_hex(((0x10000u + 0x40) >> 3) & 0xFFFF));
    // This is 0x10140 >> 3 = 0x2028, against 0x10040 >> 3 = 0x2008 for piece 0. The pointer runs
    // on from piece to piece, so a wrong PIECE_CHARS entry shifts all later pieces.
    EXPECT_EQ(gt_hex(f.get16(c1 + 8)), gt_hex(((0x10000u + 0x40 + 0x100) >> 3) & 0xFFFF));
    EXPECT_EQ(gt_hex(f.get32(c0 + 28)), "CCCCCCCC");
    EXPECT_EQ(f.get16(PK + 6), 0x20u) << "the multiplier kept in the packet";
    // Two link entries at priority 7: head 0, tail 4, the first entry's next = 4.
    EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(c0 + 64));
    EXPECT_EQ(gt_hex(f.get32(k0::LINK_WP)), gt_hex(k0::LINKS + 8));
    // The upper half is the byte offset of the next link and the lower half identifies the
    // command, 0 for the first slot and 8 for the slot 32 bytes on.
    EXPECT_EQ(gt_hex(f.get32(k0::LINKS)), "00040000");
    EXPECT_EQ(gt_hex(f.get32(k0::LINKS + 4)), "00000008");
    EXPECT_EQ(gt_hex(f.get32(k0::PRIO_TABLE + 28)), "00000004");
    f.expect_ram_only({{c0, c0 + 64},
                       {PK + 6, PK + 8},
                       {k0::CMD_WP, k0::CMD_WP + 4},
                       {k0::LINK_WP, k0::LINK_WP + 4},
                       {k0::LINKS, k0::LINKS + 8},
                       {k0::PRIO_TABLE + 28, k0::PRIO_TABLE + 32},
                       {k0::K0_COEF, k0::K0_TRANS + 16}});
}

TEST(Kind0ScaledJob, FlipAndScale) {
    guest_fixture f(&m_0krnl_module);
    job_tables(f);
    job_packet(f, {{3, 4, 1}}, 0x00100000u);  // control 0x0010: flip 1: horizontal factor -256, offsets 1..4
    f.put32(PK + 20, 0x01800080u);            // scales 1.5 and 0.5
    f.run(0x0600FDB8);
    // Translations 161, 114, 163, 116; x0 = -16 gives -1.5 x -16 = 24, x1 = 0 gives 0, y0 = -8 gives
    // 0.5 x -8 = -4, y1 = 8 gives 4.
    EXPECT_EQ(vertices(f, k0::CMD_SHADOW), (std::vector<uint32_t>{185, 110, 163, 110, 163, 120, 185, 120}));
    // Factor and scale are both 8.8, so their product is 16.16: -256 x 0x180 = -98304, which is
    // -1.5. The mirrored left edge therefore ends up to the right, at 161 + 24 = 185 against 163.
    EXPECT_EQ(gt_hex(f.get32(k0::K0_COEF)), gt_hex((uint32_t)(-256 * 0x180)));
    EXPECT_EQ(gt_hex(f.get32(k0::K0_POINTS)), "FFF00000") << "x0 = -16 widened to 16.16";
}

// At the limit a piece is still written, but it is neither linked nor does the write pointer move.
// Starting at slot 766, piece 0 is linked and moves the pointer to 767, then pieces 1 and 2 both
// land in slot 767. The third piece has its own size so that 0x0408 shows who wrote last.
TEST(Kind0ScaledJob, FullShadowKeepsOverwritingTheLastSlot) {
    struct {
        const char *name;
        uint32_t start;  // command write pointer when the job starts
        uint32_t linked;
    } cases[] = {{"pointer at the last slot", 767, 0}, {"one slot left before the last", 766, 1}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        job_packet(f, {{3, 4, 1}, {3, 4, 1}, {-1, -1, -2}}, 0);
        const uint32_t start = k0::CMD_SHADOW + 32 * t.start, last = k0::CMD_SHADOW + 32 * 767;
        f.put32(k0::CMD_WP, start);
        f.run(0x0600FDB8);
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(start + 32 * t.linked));
        EXPECT_EQ(gt_hex(f.get32(k0::LINK_WP)), gt_hex(k0::LINKS + 4 * t.linked));
        EXPECT_EQ(gt_hex(f.get16(last + 10)), "00000408") << "the last piece is in the last slot";
        EXPECT_EQ(gt_hex(f.get16(k0::PRIO_TABLE + 28)), t.linked ? "00000000" : "0000FFFF");
    }
}

// ---- the rotated-sprite job

// The illustration's tables: factors 0x04000000 (F1 negative), sine entries 0, 256, 512 = 0, 0x4000,
// 0, right-angle offsets 1..8 for flip 0.
void rotation_tables(guest_fixture &f) {
    // A sine of 0x4000 times a scale of 0x100 times 0x04000000 is 2^48, whose upper half 0x10000
    // is 1.0 in 16.16. That makes the expected matrices exact whole numbers.
    const uint32_t fac[4] = {0x04000000u, 0xFC000000u, 0x04000000u, 0x04000000u};
    for (int k = 0; k < 4; ++k) f.put32(k0::ROT_FACTORS + 4 * k, fac[k]);
    f.put16(k0::SINE + 0, 0);
    // The cosine is read 256 entries, or 512 bytes, after the sine, so this one value is both the
    // sine of angle 256 and the cosine of angle 0.
    f.put16(k0::SINE + 512, 0x4000);
    f.put16(k0::SINE + 1024, 0);
    for (int j = 0; j < 8; ++j) f.put16(k0::RIGHT_OFFSETS + 2 * j, (uint16_t)(j + 1));
}

// The angle wraps at 1024, so 0x0500 acts as 0x0100. For the quarter turn, corner (-16, -8) maps
// to (8, -16); with the offsets 1 and 2 added, the first vertex is (160 + 1 + 8, 112 + 2 - 16) =
// (169, 98).
TEST(Kind0RotatedJob, MatrixAndRightAngles) {
    struct {
        const char *name;
        uint32_t angle, scale;
        bool offsets;
        int mx[2][2];  // the integer map of the point (x, y) -> (a x + b y, c x + d y)
    } cases[] = {
        {"angle 0: identity, offsets added", 0x0000, 0x01000100u, true, {{1, 0}, {0, 1}}},
        {"angle 256: a quarter turn", 0x0100, 0x01000100u, true, {{0, -1}, {1, 0}}},
        {"angle 0x0500 is 256 again, a right angle", 0x0500, 0x01000100u, true, {{0, -1}, {1, 0}}},
        {"angle 0x0400 reads entry 0", 0x0400, 0x01000100u, true, {{1, 0}, {0, 1}}},
        {"a scale of 0xFF00 enters as -1.0", 0x0000, 0xFF000100u, true, {{-1, 0}, {0, 1}}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        rotation_tables(f);
        job_packet(f, {{3, 4, 1}}, t.angle);  // x0 = -16, y0 = -8, 16 x 16; flip 0
        f.put32(PK + 20, t.scale);
        f.run(0x0600FFBC);
        const int px[4] = {-16, 0, 0, -16}, py[4] = {-8, -8, 8, 8};
        std::vector<uint32_t> want;
        for (int v = 0; v < 4; ++v) {
            int ox = t.offsets ? 2 * v + 1 : 0, oy = t.offsets ? 2 * v + 2 : 0;
            want.push_back(sx16((uint32_t)(160 + ox + t.mx[0][0] * px[v] + t.mx[0][1] * py[v])));
            want.push_back(sx16((uint32_t)(112 + oy + t.mx[1][0] * px[v] + t.mx[1][1] * py[v])));
        }
        EXPECT_EQ(vertices(f, k0::CMD_SHADOW), want);
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(k0::CMD_SHADOW + 32));
    }
    // Angle 0x0101: no right-angle offsets.
    guest_fixture f(&m_0krnl_module);
    job_tables(f);
    rotation_tables(f);
    // Sine 0 and cosine 0x4000 make this angle an identity as well, so the vertices can differ
    // from those of angle 0 just by the right-angle offsets, which a nonzero low byte switches
    // off.
    f.put16(k0::SINE + 2 * 0x101, 0);
    f.put16(k0::SINE + 2 * 0x101 + 512, 0x4000);
    job_packet(f, {{3, 4, 1}}, 0x0101);
    f.run(0x0600FFBC);
    EXPECT_EQ(vertices(f, k0::CMD_SHADOW), (std::vector<uint32_t>{144, 104, 160, 104, 160, 120, 144, 120}));
}

// ---- the distorted quads

// Pattern data for the quad jobs: a 16 x 16 box (size bytes 15, 15) of two 8 x 16 pieces.
void quad_pattern(guest_fixture &f) {
    f.put_bytes(DATA, {0x0F, 0x0F, 0x00, 0x00, 5, 5, 3, 6, 5, 3});
    f.put16(XT + 2 * 5, 0);
    f.put16(XT + 2 * 6, 8);
    f.put16(YT + 2 * 5, 0);
    f.put16(k0::PIECE_W + 6, 8);
    f.put16(k0::PIECE_H + 6, 16);
    f.put16(k0::PIECE_SIZE + 6, 0x0110);
    f.put16(k0::PIECE_CHARS + 6, 4);
    f.put32(k0::RECIPROCALS + 4 * 15, 0x10000000u);  // n = 16: 2^32 / 16
    f.put32(k0::BOX_ANCHOR_X + 8, 0);
    f.put32(k0::BOX_ANCHOR_Y + 8, 0);
}

// The bilinear map of box point (u, v) as the jobs compute it.
int quad_map(int64_t k, int64_t a, int64_t b, int64_t cc, int u, int v, uint32_t r) {
    // The sum is cut to 32 bits before the multiplication, as the job does it. For corners x = 10,
    // 50, 60, 5 in a 16 x 16 box, point (8, 0) gives 2560 + 640 x 8 = 7680, and 7680 / 256 = 30,
    // halfway along the top edge.
    int32_t sum = (int32_t)(uint32_t)(k + a * u + b * v + cc * u * v);
    return (int)(((int64_t)sum * (int32_t)r) >> 32);
}

TEST(Kind0QuadJobs, ScreenCornersByFlip) {
    const int16_t corners[8] = {10, 20, 50, 25, 60, 70, 5, 60};  // record corners 0..3
    struct {
        const char *name;
        uint32_t control;
        int order[4];  // record corner that becomes box corner 0..3
    } cases[] = {{"flip 0", 0, {0, 1, 2, 3}}, {"flip 1 swaps left and right", 0x00100000u, {1, 0, 3, 2}}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        quad_pattern(f);
        job_packet(f, {}, t.control);
        f.put16(PK + 0, 2);
        // job_packet has just put its own four header bytes at DATA, so the pattern is written
        // again; without this the box would be 32 x 16 with a character offset of 2.
        f.put_bytes(DATA, {0x0F, 0x0F, 0x00, 0x00, 5, 5, 3, 6, 5, 3});
        for (int k = 0; k < 8; ++k) f.put16(PK + 48 + 2 * k, (uint16_t)corners[k]);
        // Each flip has four longs in CORNER_ORDER, 16 bytes, so the flip bits serve as the table
        // offset unshifted. An entry is itself a byte offset, 4 per x, y pair.
        const uint32_t f16 = (t.control >> 16) & 0x30;
        for (int k = 0; k < 4; ++k) f.put32(k0::CORNER_ORDER + f16 + 4 * k, 4 * t.order[k]);
        f.run(0x060103D8);
        int x[4], y[4];
        for (int k = 0; k < 4; ++k) x[k] = corners[2 * t.order[k]], y[k] = corners[2 * t.order[k] + 1];
        const int W = 16, H = 16;
        const uint32_t r = 0x01000000u;
        // R is the upper half of the two reciprocals multiplied, 2^28 x 2^28 / 2^32 = 2^24, which
        // is 2^32 / (16 x 16). Taking the upper half of a product with R thus divides by the box
        // area.
        EXPECT_EQ(gt_hex(f.get32(PK + 16)), gt_hex(r)) << "R replaces the position";
        const int us[2][4] = {{0, 8, 8, 0}, {8, 16, 16, 8}}, vs[4] = {0, 0, 16, 16};
        for (int piece = 0; piece < 2; ++piece) {
            std::vector<uint32_t> want;
            for (int k = 0; k < 4; ++k) {
                int u = us[piece][k], v = vs[k];
                want.push_back(
                    sx16((uint32_t)quad_map((int64_t)x[0] * W * H, (x[1] - x[0]) * H, (x[3] - x[0]) * W,
                                            x[0] + x[2] - x[1] - x[3], u, v, r)));
                want.push_back(
                    sx16((uint32_t)quad_map((int64_t)y[0] * W * H, (y[1] - y[0]) * H, (y[3] - y[0]) * W,
                                            y[0] + y[2] - y[1] - y[3], u, v, r)));
            }
            EXPECT_EQ(vertices(f, k0::CMD_SHADOW + 32 * piece), want) << "piece " << piece;
        }
        // The whole box lands on the corners.
        EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 12), x[0]);
        EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 32 + 16), x[1]);
        EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 32 + 22), y[2]);
        EXPECT_EQ((int16_t)f.get16(PK + 48), corners[0]) << "the record's corners are left";
        EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(k0::CMD_SHADOW + 64));
        EXPECT_EQ(gt_hex(f.get16(k0::CMD_SHADOW + 32 + 8)), gt_hex(((0x10000u + 0x20 * 4) >> 3) & 0xFFFF));
    }
}

TEST(Kind0QuadJobs, RotatedCornersAboutThePosition) {
    guest_fixture f(&m_0krnl_module);
    job_tables(f);
    rotation_tables(f);
    quad_pattern(f);
    job_packet(f, {}, 0x0100);  // a quarter turn
    f.put16(PK + 0, 2);
    f.put_bytes(DATA, {0x0F, 0x0F, 0x00, 0x00, 5, 5, 3, 6, 5, 3});
    const int16_t corners[8] = {-8, -8, 8, -8, 8, 8, -8, 8};
    for (int k = 0; k < 8; ++k) f.put16(PK + 48 + 2 * k, (uint16_t)corners[k]);
    f.run(0x06010210);
    // (x, y) -> (-y, x): corner 0 (-8, -8) -> (8, -8), corner 1 (8, -8) -> (8, 8), ...
    const int16_t want[8] = {8, -8, 8, 8, -8, 8, -8, -8};
    // Unlike the screen quad, this job writes the turned corners back into the packet. They are
    // exact here although angle 0x0100 is a right angle: no right-angle offsets are added to
    // quads.
    for (int k = 0; k < 8; ++k) EXPECT_EQ((int16_t)f.get16(PK + 48 + 2 * k), want[k]) << k;
    // The box's corners land on the rotated corners about (160, 112).
    EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 12), 168);
    EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 14), 104);
    EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 32 + 20), 152);
    EXPECT_EQ((int16_t)f.get16(k0::CMD_SHADOW + 32 + 22), 120);
    EXPECT_EQ(f.get16(PK + 12), 0u) << "the x anchor";
}

// Size bytes hold size - 1 and index the reciprocals directly, so 0x00 means 1 and 0xFF means 256.
// The box is square, so width and height read the same entry, and 2^31 x 2^31 / 2^32 gives R =
// 0x40000000.
TEST(Kind0QuadJobs, SizesAndReciprocalEntries) {
    struct {
        const char *name;
        uint8_t size;
        uint32_t w;
    } cases[] = {{"a 1 x 1 box reads the first entry twice", 0x00, 1},
                 {"0xFF reads the last entry", 0xFF, 256}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        job_tables(f);
        quad_pattern(f);
        job_packet(f, {}, 0);
        f.put16(PK + 0, 1);
        f.put_bytes(DATA, {t.size, t.size, 0, 0, 5, 5, 3});
        f.put32(k0::RECIPROCALS + 4 * (t.w - 1), 0x80000000u);
        // The anchor factor is signed: 0xFF80 is -128, which gives -64 for width 1 and -16384 for
        // width 256.
        f.put32(k0::BOX_ANCHOR_X + 8, 0xFF80u);  // -128 x W, halved
        f.run(0x060103D8);
        EXPECT_EQ(gt_hex(f.get32(PK + 16)), gt_hex(0x40000000u));
        EXPECT_EQ((int16_t)f.get16(PK + 12), (int16_t)((-128 * (int)t.w) >> 1));
        EXPECT_EQ(f.get16(PK + 14), 0u);
    }
}

}  // namespace
