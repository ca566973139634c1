// The kernel's seek-then-play pattern, assembled and interpreted: a seek, a status loop that waits
// for the sought position, and a play with mode bit 7 that keeps it.
#include "machine/sh2_asm.h"
#include "machine_files/machine_files.h"

namespace {

using CdWait = machine_disc;

TEST_F(CdWait, SeekWaitLoopEndsAndThePlayKeepsThePosition) {
    hle_cd_install();
    constexpr uint32_t SEEK = 0x06072000u, STAT = 0x06072040u, PLAY = 0x06072080u;
    hle_raw_wr(SEEK, 1, 4);
    hle_raw_wr(SEEK + 4, 650, 4);
    hle_raw_wr(PLAY, 2, 4);
    hle_raw_wr(PLAY + 4, 0x03010000u, 4);  // track 3, index 1
    hle_raw_wr(PLAY + 8, 2, 4);
    hle_raw_wr(PLAY + 12, 0x03630000u, 4);  // track 3, index 99
    hle_raw_wr(PLAY + 16, 0x85, 1);
    ASSERT_TRUE(sh2_load_asm(R"(
        sts.l   pr, @-r15
        mov.l   seek_fn, r0
        mov.l   seek_rec, r4
        jsr     @r0
        nop
        mov     #100, r9
1:      mov.l   stat_fn, r0
        mov.l   stat_rec, r4
        jsr     @r0
        nop
        mov.l   stat_rec, r1
        mov.l   @(8, r1), r2
        mov.l   want, r3
        cmp/eq  r2, r3
        bt      2f
        dt      r9
        bf      1b
2:      mov.l   play_fn, r0
        mov.l   play_rec, r4
        jsr     @r0
        nop
        lds.l   @r15+, pr
        rts
        nop
        .align 2
seek_fn:  .long 0x06013F06
stat_fn:  .long 0x06013ADA
play_fn:  .long 0x06013E48
seek_rec: .long 0x06072000
stat_rec: .long 0x06072040
play_rec: .long 0x06072080
want:     .long 650
)",
                             0x06004000u));
    sh2_ctx c = {};
    c.r[15] = 0x06010000u;
    hle_guest_call(&c, 0x06004000u);
    EXPECT_GT(c.r[9], 0u) << "the status never reported the sought position";
    EXPECT_EQ(c.r[9], 100u);  // reported at once, on the first status call
    EXPECT_EQ(bv_cdda.status, 3);
    EXPECT_EQ(bv_cdda.fad, 650u);
    EXPECT_EQ(bv_cdda.start_fad, 610u);
    EXPECT_EQ(bv_cdda.end_fad, 710u);
    EXPECT_EQ(bv_cdda.repeat, 5);
    EXPECT_EQ(hle_raw_rd(STAT + 6, 1), 3u);
}

}  // namespace
