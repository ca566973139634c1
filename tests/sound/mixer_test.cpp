// The 16 output streams: queues, the mix without clipping, and the device (or its absence).
#include <stdio.h>
#include <stdlib.h>

#include "platform/sdlx/sdlx.h"
#include "sound_fixture.h"

namespace {

std::vector<float> sine(int frames, double freq, float amp) {
    std::vector<float> v((size_t)frames * 2);
    for (int i = 0; i < frames; ++i)
        v[2 * i] = v[2 * i + 1] = amp * (float)sin(2 * M_PI * freq * i / 44100.0);
    return v;
}

std::vector<float> to_float(const std::vector<int16_t> &s) {
    std::vector<float> v(s.size());
    for (size_t i = 0; i < s.size(); ++i) v[i] = s[i] / 32768.0f;
    return v;
}

using Mixer = SoundTest;

TEST_F(Mixer, QueuedLevelFollowsPutsAndMixes) {
    std::vector<float> a = sine(BV_AUDIO_FRAME, 441, 0.25f);
    ASSERT_TRUE(bv_audio_put(3, a.data(), BV_AUDIO_FRAME));
    ASSERT_TRUE(bv_audio_put(3, a.data(), BV_AUDIO_FRAME));
    EXPECT_EQ(bv_audio_queued(3), 2 * BV_AUDIO_FRAME);
    EXPECT_EQ(bv_audio_queued(4), 0);
    std::vector<int16_t> out(1000 * 2);
    bv_audio_mix(out.data(), 1000);
    EXPECT_EQ(bv_audio_queued(3), 2 * BV_AUDIO_FRAME - 1000);
    // Unity gain below full scale: the samples pass unchanged.
    for (int i = 0; i < 1000; i += 97) EXPECT_NEAR(out[2 * i], a[2 * (i % BV_AUDIO_FRAME)] * 32767, 1.0) << i;
    EXPECT_FALSE(bv_audio_put(16, a.data(), 1));
    EXPECT_FALSE(bv_audio_put(-1, a.data(), 1));
    // A stream that is not drained keeps only the newest frames.
    for (int f = 0; f < 10; ++f) bv_audio_put(5, a.data(), BV_AUDIO_FRAME);
    EXPECT_EQ(bv_audio_queued(5), BV_AUDIO_QUEUE_MAX);
    EXPECT_EQ(bv_audio_streams[5].dropped, (uint64_t)(10 * BV_AUDIO_FRAME - BV_AUDIO_QUEUE_MAX));
}

// Two streams at full level sum to twice full scale: the limiter scales the peaks down instead of
// clipping them, so the output stays a sine (no flattened tops) and its two tones stay apart.
TEST_F(Mixer, TwoFullScaleStreamsDoNotClip) {
    const int n = 8192;
    std::vector<float> a = sine(n, 441, 1.0f), b = sine(n, 441, 1.0f), c = sine(n, 1323, 1.0f);
    for (int s = 0; s < BV_AUDIO_STREAMS; ++s) bv_audio_clear(s);
    bv_audio_put(0, a.data(), 4096);
    bv_audio_put(7, b.data(), 4096);
    std::vector<int16_t> out(4096 * 2);
    bv_audio_mix(out.data(), 4096);
    // Clipping would hold full scale over runs of samples at every crest; limited, a crest touches it
    // for a sample or two of rounding (after the first quarter wave, where the limiter catches the rise).
    int run = 0, longest = 0;
    for (int i = 100; i < 4096; ++i) {
        run = (out[2 * i] >= 32767 || out[2 * i] <= -32767) ? run + 1 : 0;
        longest = run > longest ? run : longest;
    }
    EXPECT_LE(longest, 2) << "a clipped sum sits at full scale for runs of samples";
    std::vector<float> f = to_float(out);
    // After the first peak the gain holds near 1/2: the output is the sum scaled, not cut.
    for (int i = 200; i < 4096; i += 37) EXPECT_NEAR(f[2 * i], a[2 * i], 0.02) << i;
    EXPECT_NEAR(bv_audio_limiter_gain(), 0.5, 0.01);

    bv_audio_put(0, a.data() + 2 * 4096, 4096);
    bv_audio_put(7, c.data() + 2 * 4096, 4096);
    bv_audio_mix(out.data(), 4096);
    f = to_float(out);
    EXPECT_GT(goertzel(f, 0, 441, 1000, 2800), 0.3);
    EXPECT_GT(goertzel(f, 0, 1323, 1000, 2800), 0.3);
    EXPECT_LT(goertzel(f, 0, 882, 1000, 2800), 0.01) << "no intermodulation from clipping";

    // Quiet input: the gain comes back to unity within a fraction of a second.
    std::vector<float> q = sine(4096, 441, 0.1f);
    for (int k = 0; k < 4; ++k) {
        bv_audio_put(0, q.data(), 4096);
        bv_audio_mix(out.data(), 4096);
    }
    EXPECT_NEAR(bv_audio_limiter_gain(), 1.0, 1e-6);
}

// A sample that is not a number (a damaged float file) is dropped: it neither leaves the limiter
// stuck at zero gain nor comes out as noise, and what follows plays normally.
TEST_F(Mixer, NonFiniteSamplesAreSilence) {
    std::vector<float> bad(64 * 2, 0.25f);
    bad[10] = INFINITY;
    bad[21] = -INFINITY;
    bad[40] = NAN;
    bv_audio_put(4, bad.data(), 64);
    std::vector<int16_t> out(64 * 2);
    bv_audio_mix(out.data(), 64);
    EXPECT_EQ(out[10], 0);
    EXPECT_EQ(out[21], 0);
    EXPECT_EQ(out[40], 0);
    EXPECT_NEAR(out[12], 0.25 * 32767, 1.0);
    EXPECT_NEAR(bv_audio_limiter_gain(), 1.0, 1e-6);
    std::vector<float> a = sine(4096, 441, 0.5f);
    bv_audio_put(4, a.data(), 4096);
    std::vector<int16_t> o2(4096 * 2);
    bv_audio_mix(o2.data(), 4096);
    EXPECT_NEAR(goertzel(to_float(o2), 0, 441, 0, 4000), 0.5, 0.02);
}

TEST_F(Mixer, StreamGainScalesTheMix) {
    std::vector<float> a = sine(1024, 882, 0.5f);
    bv_audio_set_gain(9, 0.5f);
    bv_audio_put(9, a.data(), 1024);
    std::vector<int16_t> out(1024 * 2);
    bv_audio_mix(out.data(), 1024);
    EXPECT_NEAR(goertzel(to_float(out), 1, 882), 0.25, 0.01);
}

// SDL's disk driver plays through the mixing callback into a file: a PCM-like tone put ahead of the
// device comes out, as 16-bit stereo.
TEST(AudioDevice, DiskDriverPlaysTheMix) {
    std::string d = tmp_dir("audio_dev");
    std::string out = d + "/out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_AUDIO)) << sdlx_GetError();
    ASSERT_EQ(bv_audio_open(), 0);
    EXPECT_EQ(bv_audio_output_kind(), BV_AUDIO_DEVICE);
    std::vector<float> a = sine(BV_AUDIO_QUEUE_MAX, 1000, 0.5f);
    ASSERT_TRUE(bv_audio_put(BV_STREAM_CDDA, a.data(), BV_AUDIO_QUEUE_MAX));
    uint64_t t0 = sdlx_GetTicksNS();
    while (bv_audio_queued(BV_STREAM_CDDA) > 0 && sdlx_GetTicksNS() - t0 < 5 * SDLX_NS_PER_SECOND)
        sdlx_DelayNS(1000000);
    EXPECT_EQ(bv_audio_queued(BV_STREAM_CDDA), 0);
    bv_audio_close();
    sdlx_QuitSubSystem(SDLX_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::vector<uint8_t> raw = read_bytes(out);
    std::vector<int16_t> pcm(raw.size() / 2);
    memcpy(pcm.data(), raw.data(), pcm.size() * 2);
    std::vector<float> f = to_float(pcm);
    ASSERT_GE(f.size() / 2, (size_t)BV_AUDIO_QUEUE_MAX);
    // Find the tone's start (the device may have played silence first) and check it.
    size_t first = 0;
    while (first < f.size() / 2 && f[2 * first] == 0 && f[2 * first + 1] == 0) ++first;
    ASSERT_LT(first + 2000, f.size() / 2);
    EXPECT_NEAR(goertzel(f, 0, 1000, first, 2000), 0.5, 0.02);
    EXPECT_NEAR(goertzel(f, 1, 1000, first, 2000), 0.5, 0.02);
    run("rm -rf '" + d + "'");
}

// No device: one line, then everything runs and nothing is kept.
TEST(AudioDevice, MissingDeviceIsSilenceAndOneLine) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/out.raw", 1);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_AUDIO)) << sdlx_GetError();
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_audio_open(), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("[hle] sound: no audio device"), std::string::npos) << err;
    EXPECT_EQ(bv_audio_output_kind(), BV_AUDIO_NONE);
    std::vector<float> a = sine(BV_AUDIO_FRAME, 1000, 0.5f);
    EXPECT_TRUE(bv_audio_put(BV_STREAM_CDDA, a.data(), BV_AUDIO_FRAME));
    EXPECT_EQ(bv_audio_queued(BV_STREAM_CDDA), 0);
    sdlx_QuitSubSystem(SDLX_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    // No audio in SDL at all (the shell has said so): no second line.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_audio_open(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    bv_audio_close();
}

}  // namespace
