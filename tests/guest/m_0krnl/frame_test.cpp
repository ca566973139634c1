// One frame end to end with the machine model: kind-0 records drawn through slave jobs (the trigger
// write and the queueing service) into zfx1 commands, walked to transfer list B by the frame-end
// walker, copied into zfx1 VRAM by the DMA kick and read back by the video walk.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"
#include "machine/hle.h"
#include "video/gfx.h"

namespace {

constexpr uint32_t REC = 0x06070000u, TABLE = 0x06071000u, DATA = 0x06072000u, XT = 0x06073000u,
                   YT = 0x06073100u;

void kernel_tables(guest_fixture &f) {
    f.put32(k0::K0_JOBS + 4, 0x0600FDB8u);  // selector 1: the scaled sprite
    f.put32(k0::FLIP_FACTORS + 0, 0x0100u);
    f.put32(k0::FLIP_FACTORS + 4, 0x0100u);
    f.put16(k0::CMODE_MULT + 2 * 0, 0x20);
    f.put32(k0::XPOS_TABLES, XT);
    f.put32(k0::YPOS_TABLES, YT);
    f.put16(XT + 2, (uint16_t)-16);
    f.put16(YT + 2, (uint16_t)-8);
    f.put16(XT + 4, 0);
    f.put16(k0::PIECE_W + 2, 16);
    f.put16(k0::PIECE_H + 2, 16);
    f.put16(k0::PIECE_SIZE + 2, 0x0210);  // 16 x 16
    f.put16(k0::PIECE_CHARS + 2, 8);
    // Frame 0: two pieces side by side, character offset 4.
    f.put32(TABLE, 0x02000010u);
    f.put_bytes(TABLE + 0x10, {0x0F, 0x0F, 0x00, 0x04, 1, 1, 1, 2, 1, 1});
}

float fl(uint32_t w) {
    float v;
    memcpy(&v, &w, 4);
    return v;
}

TEST(KernelFrame, ObjectThroughSlaveJobIntoVideoRecords) {
    guest_fixture f(&m_0krnl_module);
    hle_machine_reset();
    hle_hooks_install();
    hle_bios_write_guest();  // the BIOS vector table the slave start calls through
    f.run(0x06005AF0);       // the slave start: the queue drain becomes the slave's entry
    ASSERT_EQ(hle_slave_entry, k0::F_0600A594);
    kernel_tables(f);
    f.run(0x0600600E);
    f.run(0x06009540);
    // A kind-0 record through the kind dispatcher: the trigger write runs its job at once.
    f.c.r[4] = REC;
    f.run(0x06005C82);
    f.put16(REC + 2, 1);
    f.put32(REC + 12, 0x00A00070u);  // (160, 112)
    f.put16(REC + 28, 3);
    f.put32(REC + 36, 0x00004000u);
    f.put32(REC + 40, TABLE);
    f.c.r[4] = REC;
    f.run(0x06005CCA);
    EXPECT_EQ(hle_slave_jobs, 1u);
    EXPECT_EQ(gt_hex(f.get32(k0::CMD_WP)), gt_hex(k0::CMD_SHADOW + 64));
    // A second packet of the same record, queued through the kernel's queueing service at priority 1.
    const uint32_t p2 = 0x06074000u;
    f.put_bytes(p2, std::vector<uint8_t>(64, 0));
    f.put16(p2 + 0, 1);
    f.put16(p2 + 2, 1);
    f.put32(p2 + 16, 0x00200020u);
    f.put32(p2 + 20, 0x01000100u);
    f.put32(p2 + 28, f.get32(REC + 32));
    f.put32(p2 + 32, TABLE + 0x10);
    f.put32(p2 + 36, 0x00008000u);
    f.c.r[4] = 0x0600FDB8u;
    f.c.r[5] = p2;
    f.run(0x06005B54);
    EXPECT_EQ(hle_slave_jobs, 2u);
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(k0::SLAVE_QUEUE)) << "the drained queue is reset";
    // Frame end: the walker queues the linked commands (priority 1 before 3), the kick copies them.
    f.run(0x0600A74C);
    f.c.r[4] = 0;
    f.run(k0::F_060095D8);
    EXPECT_EQ(gt_hex(f.get32(k0::LIST_B_WP)), gt_hex(k0::LIST_B)) << "the kick resets list B";

    static gfx_snapshot snap;
    gfx_snapshot_sources src{bv_zfx1_vram, bv_zfx1_regs,   bv_zfx2_vram, bv_zfx2_cram,
                             bv_zfx2_regs, &hle_zfx1_drew, nullptr};
    gfx_snapshot_fill(&snap, &src, 1, 0, 0);
    static gfx_sprite_record rec[16];
    int n = gfx_zfx1_walk(&snap, rec, 16);
    ASSERT_EQ(n, 3) << "three pieces, then the end command";
    struct {
        float x0, y0, x1, y1;
        uint32_t chars;
    } want[] = {
        {16, 24, 32, 40, 0x8000 + 0x20 * 4},      // priority 1: the queued packet's piece
        {144, 104, 160, 120, 0x4000 + 0x20 * 4},  // priority 3: the record's two pieces
        {160, 104, 176, 120, 0x4000 + 0x20 * 4 + 0x20 * 8},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec[i].w[8], (uint32_t)GFX_KIND_TEXTURED << 4);
        EXPECT_EQ(fl(rec[i].w[0]), want[i].x0);
        EXPECT_EQ(fl(rec[i].w[1]), want[i].y0);
        EXPECT_EQ(fl(rec[i].w[4]), want[i].x1);
        EXPECT_EQ(fl(rec[i].w[5]), want[i].y1);
        EXPECT_EQ(gt_hex(rec[i].w[11]), gt_hex(want[i].chars & ~7u));
        EXPECT_EQ(rec[i].w[12], 16u);
        EXPECT_EQ(rec[i].w[13], 16u);
        EXPECT_EQ(gt_hex(rec[i].w[9]), gt_hex(0x0080u)) << "the record's draw mode";
    }
}

// A kind-1 record whose frame is loaded: a slot borrowed from the pool, the pattern decoded by the
// stream decoder with the kernel's own handlers into the decode buffer, its share copied into the
// slot by the DMA kick, the piece read back by the video walk at the slot's address.
TEST(KernelFrame, Kind1PatternDecodedIntoItsSlot) {
    guest_fixture f(&m_0krnl_module);
    hle_machine_reset();
    hle_hooks_install();
    hle_bios_write_guest();
    f.run(0x06005AF0);
    kernel_tables(f);
    f.put32(k0::K1_JOBS, 0x0600F2D8u);
    f.put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);
    f.put32(k0::LZ_STREAM_TABLE + 4, 0x0600BA82u);  // code 1: 16 literals
    f.put32(k0::LZ_STREAM_TABLE + 8, 0x0600B70Cu);  // code 2: 16 bytes back-referenced
    f.run(0x0600600E);
    f.run(0x06009540);
    f.run(0x06009724);
    f.c.r[4] = 0x40000;
    f.c.r[5] = 0x48000;
    f.run(0x06005BE0);  // 32 slots from zfx1 VRAM offset 0x40000
    // Frame 0: one slot, one 16 x 16 piece of 8 x 32 bytes; the stream makes 32 bytes.
    const uint32_t table = 0x06075000u;
    f.put32(table, 0x01000010u);
    std::vector<uint8_t> data = {0x00, 0x04, 1, 1, 1, 1, 0x01};
    for (int k = 0; k < 16; ++k) data.push_back((uint8_t)(0xA0 + k));
    data.insert(data.end(), {0x02, 16, 0x00});
    f.put_bytes(table + 0x10, data);
    f.put16(k0::PIECE_CHARS + 2, 1);
    f.c.r[4] = REC;
    f.run(0x06005C04);  // defaults: kind 1, frame cache and chain -1
    f.put32(REC + 12, 0x00500060u);
    f.put32(REC + 40, table);
    f.c.r[4] = REC;
    f.run(0x06005CCA);
    EXPECT_EQ((int16_t)f.get16(REC + 30), 0) << "slot 0 borrowed";
    EXPECT_EQ(hle_slave_jobs, 1u);
    EXPECT_EQ(gt_hex(f.get32(k0::DECODE_WP)), gt_hex(k0::DECODE_BUF + 32));
    f.run(0x0600A74C);
    f.c.r[4] = 0;
    f.run(k0::F_060095D8);
    std::vector<uint8_t> want;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 16; ++k) want.push_back((uint8_t)(0xA0 + k));
    EXPECT_EQ(std::vector<uint8_t>(bv_zfx1_vram + 0x40000, bv_zfx1_vram + 0x40020), want);

    static gfx_snapshot snap;
    gfx_snapshot_sources src{bv_zfx1_vram, bv_zfx1_regs,   bv_zfx2_vram, bv_zfx2_cram,
                             bv_zfx2_regs, &hle_zfx1_drew, nullptr};
    gfx_snapshot_fill(&snap, &src, 1, 0, 0);
    static gfx_sprite_record rec[4];
    ASSERT_EQ(gfx_zfx1_walk(&snap, rec, 4), 1);
    EXPECT_EQ(gt_hex(rec[0].w[11]), gt_hex(0x40000u));
    EXPECT_EQ(fl(rec[0].w[0]), 80.0f - 16);
    EXPECT_EQ(fl(rec[0].w[1]), 96.0f - 8);
}

}  // namespace
