// PCM streams: pitch words to rates, rings in each format with wrap, live reads, position bytes and
// the PCM clock, with commands sent through the guest's command area.
#include "sound_fixture.h"

namespace {

constexpr uint32_t SND = 0x25A00000u;
constexpr uint32_t AREA = 0x1000u;  // command-area offset

class Pcm : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, AREA);
    }
    // Parameter bytes, then the code halfword, through the bus as the kernel writes them.
    static void send(uint8_t code, std::initializer_list<std::pair<int, uint8_t>> bytes) {
        for (auto &b : bytes) sh2_bus_wr8(SND + AREA + (uint32_t)b.first, b.second);
        sh2_bus_wr16(SND + AREA, (uint32_t)code << 8);
    }
    // 0x85: stream | flags, level << 5 | pan code, ring offset / 16, length, pitch.
    static void start(int n, uint8_t flags, uint32_t ring, uint16_t length, uint16_t pitch,
                      uint8_t lp = 7 << 5) {
        send(0x85, {{2, (uint8_t)(n | flags)},
                    {3, lp},
                    {4, (uint8_t)(ring >> 12)},
                    {5, (uint8_t)(ring >> 4)},
                    {6, (uint8_t)(length >> 8)},
                    {7, (uint8_t)length},
                    {8, (uint8_t)(pitch >> 8)},
                    {9, (uint8_t)pitch},
                    {10, 0},
                    {11, 0},
                    {13, 0}});
    }
    static void stop(int n) { send(0x86, {{2, (uint8_t)n}}); }
    static void change(int n, uint8_t lp, uint16_t pitch) {
        send(0x8A,
             {{2, (uint8_t)n}, {3, lp}, {4, (uint8_t)(pitch >> 8)}, {5, (uint8_t)pitch}, {6, 0}, {7, 0}});
    }
};

// The rates of the intro's pitch words, seen as the samples a stream consumes per video frame.
TEST_F(Pcm, PitchWordsToRates) {
    struct {
        uint16_t pitch;
        double rate;
    } cases[] = {
        {0x7800, 22050}, {0x7000, 11025}, {0x0000, 44100}, {0x0200, 66150}, {0x7A00, 33075}, {0x0800, 88200},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.pitch);
        EXPECT_DOUBLE_EQ(snd_pcm_rate(k.pitch), k.rate);
        start(0, 0, 0x20000, 60000, k.pitch);
        hle_audio_frame();
        hle_audio_frame();
        // Two frames are 1/30 s: rate / 30 samples.
        EXPECT_EQ(snd_pcm[0].pos, (uint64_t)(k.rate / 30.0 * 4294967296.0));
    }
    // A change takes its new pitch from the next frame on, and goes on from where the stream is.
    start(0, 0, 0x20000, 60000, 0x7800);
    hle_audio_frame();
    change(0, 7 << 5, 0x7000);
    hle_audio_frame();
    EXPECT_EQ(snd_pcm[0].pos, (uint64_t)((367.5 + 183.75) * 4294967296.0));
}

// Each format: mono or stereo (the right ring right after the left), signed 8-bit or big-endian
// 16-bit; a ring shorter than a frame wraps inside it, and nothing past the ring is played.
TEST_F(Pcm, RingsWrapInEachFormat) {
    struct {
        const char *what;
        uint8_t flags;
        uint32_t len;
    } cases[] = {{"mono 8-bit", 0x10, 1000},
                 {"mono 16-bit", 0x00, 611},
                 {"stereo 8-bit", 0x90, 700},
                 {"stereo 16-bit", 0x80, 1234}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        hle_audio_reset();
        const uint32_t ring = 0x40000;
        const bool b8 = k.flags & 0x10, st = k.flags & 0x80;
        memset(bv_sound_ram + ring, 0x7F, 0x8000);  // past the rings: loud, never played
        auto put = [&](uint32_t r, uint32_t i, int v) {
            if (b8)
                bv_sound_ram[ring + r * k.len + i] = (uint8_t)(int8_t)(v >> 8);
            else
                sh2_put_be16(bv_sound_ram + ring + 2 * (r * k.len + i), (uint16_t)(int16_t)v);
        };
        auto want = [&](uint32_t r, uint32_t i) {
            int v = r == 0 ? (int)(i * 40) - 14000 : 9000 - (int)(i * 25);
            return b8 ? (float)(int8_t)(v >> 8) / 128.0f : (float)(int16_t)v / 32768.0f;
        };
        for (uint32_t i = 0; i < k.len; ++i) {
            put(0, i, (int)(i * 40) - 14000);
            if (st) put(1, i, 9000 - (int)(i * 25));
        }
        start(5, k.flags, ring, (uint16_t)k.len, 0x0000);
        std::vector<float> out = frames_of(BV_STREAM_PCM0 + 5, 2);
        for (uint32_t i = 0; i < 2 * BV_AUDIO_FRAME; ++i) {
            uint32_t at = i % k.len;
            ASSERT_EQ(out[2 * i], want(0, at)) << i;
            ASSERT_EQ(out[2 * i + 1], want(st ? 1 : 0, at)) << i;
        }
    }
}

// The ring is read live: what the guest writes before the next frame is heard in it.
TEST_F(Pcm, RingsAreReadLive) {
    const uint32_t ring = 0x40000, len = 700;
    memset(bv_sound_ram + ring, 0, 2 * len);
    start(5, 0x00, ring, len, 0x0000);
    frames_of(BV_STREAM_PCM0 + 5, 1);
    uint32_t next = BV_AUDIO_FRAME % len;
    sh2_put_be16(bv_sound_ram + ring + 2 * next, 0x4000);
    std::vector<float> out = frames_of(BV_STREAM_PCM0 + 5, 1);
    EXPECT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[2], 0.0f);
}

// Half rate: every sample is held for two output frames, halfway points interpolated.
TEST_F(Pcm, HalfRateInterpolates) {
    const uint32_t ring = 0x10000, len = 4;
    int16_t v[4] = {0, 8192, 16384, -8192};
    for (uint32_t i = 0; i < len; ++i) sh2_put_be16(bv_sound_ram + ring + 2 * i, (uint16_t)v[i]);
    start(1, 0, ring, len, 0x7800);
    std::vector<float> out = frames_of(BV_STREAM_PCM0 + 1, 1);
    float want[8] = {0, 0.125f, 0.25f, 0.375f, 0.5f, 0.125f, -0.25f, -0.125f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(out[2 * i], want[i]) << i;
}

TEST_F(Pcm, LevelAndPan) {
    const uint32_t ring = 0x10000, len = 100;
    for (uint32_t i = 0; i < len; ++i) sh2_put_be16(bv_sound_ram + ring + 2 * i, 0x4000);
    struct {
        uint8_t lp;
        float l, r;
    } cases[] = {
        {7 << 5 | 0, 0.5f, 0.5f},   {0 << 5 | 0, 0.0f, 0.0f},
        {5 << 5 | 0, 0.25f, 0.25f}, {7 << 5 | 15, 0.0f, 0.5f},  // +15: hard right
        {7 << 5 | 31, 0.5f, 0.0f},                              // -15: hard left
        {7 << 5 | 2, 0.25f, 0.5f},                              // +2: left 6 dB down
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.lp);
        start(2, 0, ring, len, 0x0000, k.lp);
        std::vector<float> out = frames_of(BV_STREAM_PCM0 + 2, 1);
        EXPECT_FLOAT_EQ(out[2 * 300], k.l);
        EXPECT_FLOAT_EQ(out[2 * 300 + 1], k.r);
    }
    // A change ramps over one frame to the new level.
    start(2, 0, ring, len, 0x0000, 7 << 5);
    frames_of(BV_STREAM_PCM0 + 2, 1);
    change(2, 0, 0x0000);
    std::vector<float> out = frames_of(BV_STREAM_PCM0 + 2, 2);
    EXPECT_GT(out[0], 0.49f);
    EXPECT_NEAR(out[2 * (BV_AUDIO_FRAME - 1)], 0.0f, 1e-6);
    EXPECT_EQ(out[2 * (BV_AUDIO_FRAME + 10)], 0.0f);
}

// The position byte at P + 0xA0 + 2n: bits 12..15 of the position in the ring, 0 when stopped.
TEST_F(Pcm, PositionBytes) {
    const uint32_t ring = 0x20000;
    start(4, 0x10, ring, 30000, 0x0000);
    start(6, 0x10, ring, 30000, 0x7800);
    bv_sound_ram[AREA + 0xA0 + 2 * 1] = 0x77;  // stream 1 does not run: the frame writes 0
    for (int f = 1; f <= 30; ++f) {
        hle_audio_frame();
        uint32_t p4 = (uint32_t)(f * 735) % 30000, p6 = (uint32_t)(f * 367.5) % 30000;
        ASSERT_EQ(bv_sound_ram[AREA + 0xA0 + 8], (p4 >> 12) & 15) << f;
        ASSERT_EQ(bv_sound_ram[AREA + 0xA0 + 12], (p6 >> 12) & 15) << f;
        ASSERT_EQ(bv_sound_ram[AREA + 0xA0 + 2], 0) << f;
    }
    stop(4);
    hle_audio_frame();
    EXPECT_EQ(bv_sound_ram[AREA + 0xA0 + 8], 0);

    // No bytes when the command-area offset is 0 or too high; the highest one that fits works.
    struct {
        uint32_t p;
        bool written;
    } cases[] = {{0, false}, {524113, false}, {0x7FFFFFF0u, false}, {524112, true}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.p);
        memset(bv_sound_ram + 0x70000, 0xEE, 0x10000);
        memset(bv_sound_ram, 0xEE, 0x400);
        sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, k.p);
        hle_audio_frame();
        uint32_t at = k.p + 0xA0 + 12;
        if (k.written) {
            EXPECT_EQ(bv_sound_ram[at], (snd_pcm[6].pos >> 44) & 15);
        } else {
            for (uint32_t i = 0x70000; i < 0x80000; ++i) ASSERT_EQ(bv_sound_ram[i], 0xEE) << i;
        }
        for (uint32_t i = 0; i < 0x400; ++i) ASSERT_EQ(bv_sound_ram[i], 0xEE) << i;
    }
}

// The intro's clock: -1 before a start, one second after 60 frames, -1 after the stop.
TEST_F(Pcm, PcmSecondsFollowTheFirstRunningStream) {
    EXPECT_EQ(hle_audio_pcm_seconds(), -1.0);
    start(2, 0x90, 0x20000, 0x8000, 0x7800);
    hle_audio_frame();  // the start is taken here and the first frame rendered
    for (int f = 1; f < 60; ++f) frames_of(0, 1);
    EXPECT_NEAR(hle_audio_pcm_seconds(), 1.0, 1.0 / 60);
    // A pitch change does not disturb the clock: frames over rate, segment by segment.
    change(2, 7 << 5, 0x0000);
    frames_of(0, 30);
    EXPECT_NEAR(hle_audio_pcm_seconds(), 1.5, 1.0 / 60);
    // A lower stream that starts later becomes the first running one.
    start(0, 0, 0x30000, 1000, 0x0000);
    frames_of(0, 6);
    EXPECT_NEAR(hle_audio_pcm_seconds(), 0.1, 1.0 / 60);
    stop(0);
    frames_of(0, 1);
    EXPECT_NEAR(hle_audio_pcm_seconds(), 1.6 + 1.0 / 60, 1.0 / 60);
    stop(2);
    hle_audio_frame();
    EXPECT_EQ(hle_audio_pcm_seconds(), -1.0);
}

// What still waits for the device has not been heard yet.
TEST_F(Pcm, PcmSecondsLessTheQueuedFrames) {
    start(0, 0x10, 0x20000, 0x8000, 0x0000);
    for (int f = 0; f < 4; ++f) hle_audio_frame();  // nothing drained: 4 frames queued
    EXPECT_EQ(bv_audio_queued(BV_STREAM_PCM0), 4 * BV_AUDIO_FRAME);
    EXPECT_EQ(hle_audio_pcm_seconds(), 0.0);
    std::vector<int16_t> mixed(2 * BV_AUDIO_FRAME * 3);
    bv_audio_mix(mixed.data(), BV_AUDIO_FRAME * 3);
    EXPECT_NEAR(hle_audio_pcm_seconds(), 3.0 / 60, 1e-9);
}

TEST_F(Pcm, BadStartsAreNotPlayed) {
    testing::internal::CaptureStderr();
    start(1, 0, 0x20000, 0, 0x0000);
    hle_audio_frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("PCM stream 1 started with an empty ring"), std::string::npos) << err;
    EXPECT_FALSE(snd_pcm[1].running);
    // A ring that reaches past the end of sound RAM wraps inside it.
    start(1, 0, 0xFFFF0, 100, 0x0000);
    frames_of(0, 2);
    EXPECT_TRUE(snd_pcm[1].running);
}

}  // namespace
