// CD status after seeks and plays, and the CD-DA services over bv_cdda.
#include "common/cd_position.h"
#include "machine_files/machine_files.h"

namespace {

constexpr uint32_t REC = 0x06072000u, STAT = 0x06073000u;

using CdHooks = machine_disc;

struct stat_bytes {
    uint8_t status, repeat, kind, track, index;
    uint32_t fad;
};

stat_bytes get_stat() {
    for (int i = 0; i < 12; i++) hle_raw_wr(STAT + (uint32_t)i, 0xEE, 1);
    EXPECT_EQ(machine_disc::call(k_cdc_get_stat, STAT).r[0], 0u);
    EXPECT_EQ(hle_raw_rd(STAT + 1, 1), 0xEEu);  // +1..+3 untouched
    return {(uint8_t)hle_raw_rd(STAT, 1),     (uint8_t)hle_raw_rd(STAT + 4, 1),
            (uint8_t)hle_raw_rd(STAT + 5, 1), (uint8_t)hle_raw_rd(STAT + 6, 1),
            (uint8_t)hle_raw_rd(STAT + 7, 1), hle_raw_rd(STAT + 8, 4)};
}

TEST_F(CdHooks, StatusAfterEachSeekKind) {
    stat_bytes s = get_stat();
    EXPECT_EQ(s.status, 2);  // nothing ever set
    EXPECT_EQ(s.kind, 0x01);
    struct {
        const char *what;
        uint32_t kind, arg, index;
        stat_bytes want;
    } cases[] = {
        {"default", 0, 0, 0, {1, 0, 0x41, 1, 1, 150}},
        {"FAD in track 2", 1, 0xFF000190u, 0, {1, 0, 0x01, 2, 1, 400}},  // only the low 24 bits count
        {"FAD in track 2's PREGAP", 1, 250, 0, {1, 0, 0x01, 2, 0, 250}},
        {"track 3 index 0", 2, 3, 0, {1, 0, 0x01, 3, 0, 460}},
        {"track 3 index 1", 2, 3, 1, {1, 0, 0x01, 3, 1, 610}},
        {"unchanged", 3, 0, 0, {1, 0, 0x01, 3, 1, 610}},
        {"track 1 index 1", 2, 1, 1, {1, 0, 0x41, 1, 1, 150}},
        {"a track the image lacks", 2, 9, 1, {1, 0, 0x01, 9, 1, 810}},
    };
    uint32_t req = bv_cdda.requests;
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        cd_position_record(REC, k.kind, k.arg, k.index);
        EXPECT_EQ(call(k_cdc_seek, REC).r[0], 0u);
        EXPECT_EQ(bv_cdda.requests, ++req);
        stat_bytes g = get_stat();
        EXPECT_EQ(g.status, k.want.status);
        EXPECT_EQ(g.kind, k.want.kind);
        EXPECT_EQ(g.track, k.want.track);
        EXPECT_EQ(g.index, k.want.index);
        EXPECT_EQ(g.fad, k.want.fad);
    }
    EXPECT_EQ(call(k_cdc_hirq).r[0], 0x07C1u);
}

TEST_F(CdHooks, PlayEndsAndTheSoughtPosition) {
    // Seek into track 3, then play it "from index 1 to index 99" with bit 7: the sought FAD stays.
    cd_position_record(REC, 1, 650);
    call(k_cdc_seek, REC);
    cd_position_record(REC, 2, 3, 1);
    cd_position_record(REC + 8, 2, 3, 99);
    hle_raw_wr(REC + 16, 0x85, 1);
    EXPECT_EQ(call(k_cdc_play, REC).r[0], 0u);
    EXPECT_EQ(bv_cdda.fad, 650u);
    EXPECT_EQ(bv_cdda.start_fad, 610u);
    EXPECT_EQ(bv_cdda.end_fad, 710u);
    stat_bytes s = get_stat();
    EXPECT_EQ(s.status, 3);
    EXPECT_EQ(s.repeat, 5);
    EXPECT_EQ(s.track, 3);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.fad, 650u);

    // Bit 7 clear: the play moves to its start; end kind 0 is the end of the last track; mode 0x7F
    // leaves the repeat count.
    cd_position_record(REC, 2, 2, 0);
    cd_position_record(REC + 8, 0, 0);
    hle_raw_wr(REC + 16, 0x7F, 1);
    call(k_cdc_play, REC);
    EXPECT_EQ(bv_cdda.fad, 210u);
    EXPECT_EQ(bv_cdda.start_fad, 210u);
    EXPECT_EQ(bv_cdda.end_fad, 810u);
    s = get_stat();
    EXPECT_EQ(s.repeat, 5);
    EXPECT_EQ(s.track, 2);
    EXPECT_EQ(s.index, 0);

    // End at a FAD, start unchanged, repeat from the mode.
    cd_position_record(REC, 3, 0);
    cd_position_record(REC + 8, 1, 0x01000300u);
    hle_raw_wr(REC + 16, 0x0F, 1);
    call(k_cdc_play, REC);
    EXPECT_EQ(bv_cdda.start_fad, 210u);
    EXPECT_EQ(bv_cdda.end_fad, 0x300u);
    EXPECT_EQ(bv_cdda.repeat, 15);
}

TEST_F(CdHooks, CddaTrackLevelAndPause) {
    uint32_t req = bv_cdda.requests;
    hle_cd_reset();
    hle_trace_cd = 1;
    testing::internal::CaptureStderr();
    call(k_cdda_play_track, 0x103, 0x2F);  // low bytes: track 3, mode 0x2F
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[hle] cd-da: track 3 mode 2F\n");
    hle_trace_cd = 0;
    EXPECT_EQ(hle_raw_rd(HLE_CDDA_CAP_L, 1), 6u);
    EXPECT_EQ(hle_raw_rd(HLE_CDDA_CAP_R, 1), 6u);
    EXPECT_EQ(bv_cdda.level_l, 6);
    EXPECT_EQ(bv_cdda.level_r, 6);
    EXPECT_EQ(bv_cdda.pan_l, -15);
    EXPECT_EQ(bv_cdda.pan_r, 15);
    EXPECT_EQ(bv_cdda.start_fad, 610u);  // INDEX 01, not the pregap
    EXPECT_EQ(bv_cdda.end_fad, 710u);
    EXPECT_EQ(bv_cdda.fad, 610u);
    EXPECT_EQ(bv_cdda.repeat, 15);
    EXPECT_EQ(bv_cdda.requests, 1u);
    EXPECT_EQ(get_stat().status, 3);

    // Levels: capped by the guest's bytes as they are at each call.
    call(k_cdda_level, 0x107, 3);
    EXPECT_EQ(bv_cdda.level_l, 6);
    EXPECT_EQ(bv_cdda.level_r, 3);
    hle_raw_wr(HLE_CDDA_CAP_L, 2, 1);
    sh2_ctx c = call(k_cdda_level, 7, 7);
    EXPECT_EQ(c.r[0], 0xAAAAAAAAu);
    EXPECT_EQ(bv_cdda.level_l, 2);
    EXPECT_EQ(bv_cdda.level_r, 6);
    EXPECT_EQ(bv_cdda.requests, 3u);

    bv_cdda.fad = 655;
    EXPECT_EQ(call(k_cdda_pause).r[0], 655u);
    EXPECT_EQ(bv_cdda.level_l, 0);
    EXPECT_EQ(bv_cdda.level_r, 0);
    EXPECT_EQ(bv_cdda.requests, 5u);
    EXPECT_EQ(get_stat().status, 1);

    // A data track and a missing track: the line, an empty range.
    for (uint32_t t : {1u, 9u}) {
        testing::internal::CaptureStderr();
        call(k_cdda_play_track, t, 1);
        char line[80];
        snprintf(line, sizeof line, "[hle] cd-da: track %u is not an audio track of this image\n", t);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
        EXPECT_EQ(bv_cdda.start_fad, bv_cdda.end_fad);
        EXPECT_EQ(bv_cdda.status, 3);
        EXPECT_EQ(bv_cdda.track, t);
    }
    (void)req;
}

}  // namespace
