// Common set-up for the sound tests: a fresh machine model, the audio side with queues that the tests
// drain themselves, tones told apart by a Goertzel filter, and small disc images with sox tones.
#pragma once
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "disc/cdda_player.h"
#include "disc/cdfile_music.h"
#include "disc/disc.h"
#include "disc/disc_fixture.h"
#include "machine/hle.h"
#include "machine/hle_cd.h"
#include "machine/hle_file.h"
#include "runtime/sh2.h"
#include "sound/bv_audio.h"
#include "sound/hle_audio.h"
#include "sound/snd_driver.h"
#include "sound/snd_pcm.h"

// Amplitude of the sinusoid at freq in one channel of interleaved stereo frames (1.0 for a
// full-scale sine whose frequency the window holds a whole number of times, near 0 for others).
inline double goertzel(const std::vector<float> &st, int channel, double freq, size_t first = 0,
                       size_t count = 0) {
    size_t n = count ? count : st.size() / 2 - first;
    double w = 2.0 * M_PI * freq / 44100.0, c = 2.0 * cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double s = st[2 * (first + i) + channel] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    double p = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2.0 * sqrt(p > 0 ? p : 0) / (double)n;
}

inline double peak(const std::vector<float> &st, size_t first = 0, size_t count = 0) {
    size_t n = count ? count : st.size() / 2 - first;
    double m = 0;
    for (size_t i = 2 * first; i < 2 * (first + n); ++i) m = fabs(st[i]) > m ? fabs(st[i]) : m;
    return m;
}

class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(have_tool("sox")) << "sox is missing: run scripts/setup.sh";
        sh2_test_reset();
        hle_machine_reset();
        hle_file_reset();
        hle_cd_reset();
        hle_frame_hooks = {};
        hle_audio_install_manual();
        dir = tmp_dir("sound");
        cdfile_set_folder((dir + "/music/").c_str());
        run("mkdir -p '" + dir + "/music'");
    }
    void TearDown() override {
        hle_audio_shutdown();
        hle_file_close_disc();
        hle_frame_hooks = {};
        cdfile_set_folder(nullptr);
        run("rm -rf '" + dir + "'");
        sh2_test_reset();
    }
    // Runs frames audio frames and returns what stream s received (silence where it got nothing).
    std::vector<float> frames_of(int s, int frames) {
        std::vector<float> out;
        out.reserve((size_t)frames * BV_AUDIO_FRAME * 2);
        std::vector<float> buf(BV_AUDIO_QUEUE_MAX * 2);
        for (int f = 0; f < frames; ++f) {
            hle_audio_frame();
            for (int k = 0; k < BV_AUDIO_STREAMS; ++k) {
                int n = bv_audio_take(k, buf.data(), BV_AUDIO_QUEUE_MAX);
                if (k != s) continue;
                if (n == 0)
                    out.insert(out.end(), BV_AUDIO_FRAME * 2, 0.0f);
                else
                    out.insert(out.end(), buf.begin(), buf.begin() + 2 * n);
            }
        }
        return out;
    }
    // Calls a native hook as the guest would.
    static sh2_ctx call(sh2_fn fn, uint32_t r4 = 0, uint32_t r5 = 0) {
        sh2_ctx c = {};
        c.r[4] = r4;
        c.r[5] = r5;
        c.pr = 0x06001234u;
        fn(&c);
        return c;
    }
    std::string dir;
};
