// A small disc for the CD-DA player: a 20-sector data track, track 2 with a 1 s pregap of 1000 Hz and
// 1 s of 441 Hz, track 3 with 2 s of 882 Hz (sox tones, full scale), served through the machine model.
#pragma once
#include "common/cd_position.h"
#include "sound_fixture.h"

constexpr uint32_t T2_START = 245, T2_END = 320, T3_START = 320, T3_END = 470;
constexpr uint32_t CD_REC = 0x06072000u;

class CddaTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        write_bytes(dir + "/data.iso", std::vector<uint8_t>(20 * 2048, 0));
        t2 = sox_tone(75, 1000);
        std::vector<uint8_t> body = sox_tone(75, 441);
        t2.insert(t2.end(), body.begin(), body.end());
        t3 = sox_tone(150, 882);
        write_bytes(dir + "/t2.bin", t2);
        write_bytes(dir + "/t3.bin", t3);
        write_text(dir + "/disc.cue",
                   "FILE \"data.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n"
                   "FILE \"t2.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 00 00:00:00\n    INDEX 01 00:01:00\n"
                   "FILE \"t3.bin\" BINARY\n  TRACK 03 AUDIO\n    INDEX 01 00:00:00\n");
        disc_image img;
        ASSERT_EQ(disc_open(&img, (dir + "/disc.cue").c_str()), 0);
        hle_file_use_image(&img);
        const disc_track *a = disc_track_get(&hle_disc, 2), *b = disc_track_get(&hle_disc, 3);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->fad_index0, 170u);
        ASSERT_EQ(a->fad_index1, T2_START);
        ASSERT_EQ(b->fad_index1, T3_START);
        ASSERT_EQ(b->fad_index1 + b->length, T3_END);
    }
    // One sample of a track file as the player gives it (frame from the file's start, channel 0 or 1).
    static float disc_sample(const std::vector<uint8_t> &bin, size_t frame, int ch) {
        const uint8_t *p = bin.data() + frame * 4 + (size_t)ch * 2;
        return (float)(int16_t)(p[0] | p[1] << 8) / 32768.0f;
    }
    // Frames of a track file from a frame on, as the player gives them at level 7 with hard pans.
    static std::vector<float> track_as_played(const std::vector<uint8_t> &bin, size_t from, size_t frames) {
        std::vector<float> v(frames * 2);
        for (size_t i = 0; i < frames; ++i) {
            v[2 * i] = disc_sample(bin, from + i, 0);
            v[2 * i + 1] = disc_sample(bin, from + i, 1);
        }
        return v;
    }
    static std::vector<float> append(std::vector<float> a, const std::vector<float> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The kernel's level service, with the guest's cap bytes set first.
    void level(uint8_t cap, uint8_t want) {
        hle_raw_wr(HLE_CDDA_CAP_L, cap, 1);
        hle_raw_wr(HLE_CDDA_CAP_R, cap, 1);
        call(k_cdda_level, want, want);
    }
    // The kernel's track play (repeat in the low bits of the mode), then a level.
    void play_track(int n, uint8_t repeat, uint8_t cap = 7, uint8_t want = 7) {
        call(k_cdda_play_track, (uint32_t)n, repeat);
        level(cap, want);
    }
    // The CD play call: start and end as {kind 1, FAD} or {kind 2, track, index}, then the mode byte.
    void cd_play(uint32_t ks, uint32_t a, uint32_t b, uint32_t ke, uint32_t c, uint8_t mode) {
        cd_position_record(CD_REC, ks, a, b);
        cd_position_record(CD_REC + 8, ke, c, 0);
        if (ke == 2) hle_raw_wr(CD_REC + 13, c == 0 ? 0 : 2, 1);  // index 2: to the track's end
        hle_raw_wr(CD_REC + 16, mode, 1);
        bv_cdda.pan_l = -15;
        bv_cdda.pan_r = 15;
        call(k_cdc_play, CD_REC);
    }
    std::vector<uint8_t> t2, t3;
};
