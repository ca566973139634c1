// The CD-DA player over the machine model's CD hooks: one sox tone per track (and another in the
// pregap), told apart by a Goertzel check or compared sample by sample.
#include "cdda_fixture.h"

namespace {

using Cdda = CddaTest;

// Track 2 starts at its INDEX 01: the pregap's tone is never heard, the track's samples come out as
// they are on the disc (level 7, hard pans), and the FAD advances 75 per second.
TEST_F(Cdda, PregapNotHeardAndSamplesExact) {
    play_track(2, 0);
    EXPECT_EQ(bv_cdda.fad, T2_START);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 30);
    EXPECT_EQ(bv_cdda.fad, T2_START + 37) << "30 frames are 37.5 sectors";
    EXPECT_EQ(bv_cdda.status, 3);
    out = append(out, frames_of(BV_STREAM_CDDA, 30));
    ASSERT_EQ(out.size(), 2u * 44100);
    for (size_t i = 0; i < 44100; i += 7) {
        ASSERT_EQ(out[2 * i], disc_sample(t2, 75 * 588 + i, 0)) << i;
        ASSERT_EQ(out[2 * i + 1], disc_sample(t2, 75 * 588 + i, 1)) << i;
    }
    EXPECT_EQ(out, track_as_played(t2, 75 * 588, 44100));
    EXPECT_GT(goertzel(out, 0, 441), 0.6);
    EXPECT_LT(goertzel(out, 0, 1000), 0.01);
}

TEST_F(Cdda, RepeatCounts) {
    struct {
        uint8_t repeat;
        int frames_heard;  // then silence and state 1
        uint8_t repeat_after;
    } cases[] = {{0, 60, 0}, {1, 120, 0}, {2, 180, 0}, {15, 1000000, 15}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.repeat);
        hle_audio_reset();
        play_track(2, k.repeat);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 200);
        int heard = k.frames_heard < 200 ? k.frames_heard : 200;
        for (int f = 0; f < heard; f += 20) {
            // Each pass is the track from its start again.
            size_t at = (size_t)f * 735 % 44100;
            ASSERT_EQ(out[2 * (size_t)f * 735], disc_sample(t2, 75 * 588 + at, 0)) << f;
            EXPECT_GT(goertzel(out, 0, 441, (size_t)f * 735, 735 * 4), 0.6) << f;
        }
        if (k.frames_heard < 200) {
            EXPECT_EQ(peak(out, (size_t)k.frames_heard * 735), 0.0);
            EXPECT_EQ(bv_cdda.status, 1);
        } else {
            EXPECT_EQ(bv_cdda.status, 3);
            EXPECT_GE(bv_cdda.fad, T2_START);
            EXPECT_LT(bv_cdda.fad, T2_END);
        }
        EXPECT_EQ(bv_cdda.repeat, k.repeat_after);
    }
}

// Levels through the kernel's level service, capped by the guest's cap bytes.
TEST_F(Cdda, LevelsZeroAndSeven) {
    std::vector<float> src(44100 * 2);
    for (size_t i = 0; i < 44100; ++i) src[2 * i] = src[2 * i + 1] = disc_sample(t3, i, 0);
    double ref = goertzel(src, 0, 882);
    ASSERT_GT(ref, 0.5);
    struct {
        uint8_t cap, want;
        double gain;
    } cases[] = {{7, 7, 1.0}, {7, 0, 0.0}, {6, 7, 0.7071}, {7, 5, 0.5}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.want);
        hle_audio_reset();
        play_track(3, 15, k.cap, k.want);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 60);
        EXPECT_NEAR(goertzel(out, 0, 882) / ref, k.gain, 0.001);
        EXPECT_NEAR(goertzel(out, 1, 882) / ref, k.gain, 0.001);
        if (k.want == 0) {
            EXPECT_EQ(peak(out), 0.0);
        }
    }
    // A change while playing ramps over one frame: no step inside it.
    level(7, 3);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 1);
    float step = 0;
    for (int i = 1; i < BV_AUDIO_FRAME; ++i) step = fmaxf(step, fabsf(out[2 * i] - out[2 * i - 1 * 2]));
    EXPECT_LT(step, 0.1f);
}

// The position the pause reports has advanced 75 per second of play, and stays while paused.
TEST_F(Cdda, PausePosition) {
    play_track(3, 0);
    frames_of(BV_STREAM_CDDA, 60);
    EXPECT_EQ(call(k_cdda_pause).r[0], T3_START + 75);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 60);
    EXPECT_EQ(peak(out), 0.0);
    EXPECT_EQ(bv_cdda.fad, T3_START + 75);
    EXPECT_EQ(bv_cdda.status, 1);
    // Playing on from the paused position (mode bit 7 keeps it): the second second of the track.
    cd_play(2, 3, 1, 2, 3, 0x80);
    EXPECT_EQ(bv_cdda.fad, T3_START + 75);
    level(7, 7);
    frames_of(BV_STREAM_CDDA, 1);
    out = frames_of(BV_STREAM_CDDA, 30);
    EXPECT_EQ(out[0], disc_sample(t3, (75 * 588) + 735, 0));
    EXPECT_EQ(bv_cdda.fad, T3_START + 75 + 1 + 37);
}

// A play across two tracks hears both in turn and stops at the range's end.
TEST_F(Cdda, RangeAcrossTracks) {
    cd_play(2, 2, 1, 2, 3, 0);
    level(7, 7);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 30);
    // The position the guest reads follows the play: track and index too.
    EXPECT_EQ(bv_cdda.track, 2);
    EXPECT_EQ(bv_cdda.index, 1);
    out = append(out, frames_of(BV_STREAM_CDDA, 60));
    EXPECT_EQ(bv_cdda.track, 3);
    EXPECT_EQ(bv_cdda.fad, T3_START + 37);
    out = append(out, frames_of(BV_STREAM_CDDA, 110));
    EXPECT_GT(goertzel(out, 0, 441, 0, 44100), 0.6);
    EXPECT_LT(goertzel(out, 0, 882, 0, 44100), 0.01);
    EXPECT_GT(goertzel(out, 0, 882, 44100, 88200), 0.6);
    EXPECT_LT(goertzel(out, 0, 441, 44100, 88200), 0.01);
    EXPECT_EQ(peak(out, 180 * 735), 0.0);
    EXPECT_EQ(bv_cdda.status, 1);
}

// Nothing is heard from a data track: a play of its range ends with state 1; the kernel's track
// play gets an empty range, which ends at once even with repeat 15.
TEST_F(Cdda, DataTrackGivesSilence) {
    cd_play(1, 150, 0, 1, 160, 0x0F);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 3);
    EXPECT_EQ(peak(out), 0.0);
    EXPECT_EQ(bv_cdda.status, 1);

    testing::internal::CaptureStderr();
    call(k_cdda_play_track, 1, 15);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("track 1 is not an audio track"), std::string::npos) << err;
    out = frames_of(BV_STREAM_CDDA, 2);
    EXPECT_EQ(peak(out), 0.0);
    EXPECT_EQ(bv_cdda.status, 1);
}

}  // namespace
