// Replacement music: the lookup order, loop tags (Vorbis comments written by sox, a WAV "smpl"
// chunk), resampling, and files that cannot be played falling back to the disc track.
#include <stdio.h>

#include <algorithm>
#include <chrono>

#include "cdda_fixture.h"

namespace {

constexpr size_t LEN = 44100;  // frames of the test's own signal: one second

class Music : public CddaTest {
protected:
    // A signal in which every frame differs: left and right from two simple generators.
    static std::vector<int16_t> signal(size_t frames) {
        std::vector<int16_t> v(frames * 2);
        uint32_t x = 12345;
        for (size_t i = 0; i < frames; ++i) {
            x = x * 1103515245u + 12345u;
            v[2 * i] = (int16_t)((x >> 16) & 0x7FFF) - 16384;
            v[2 * i + 1] = (int16_t)(i % 30000) - 15000;
        }
        return v;
    }
    std::string raw_file(const std::vector<int16_t> &v) {
        std::string p = dir + "/src.raw";
        std::vector<uint8_t> b(v.size() * 2);
        memcpy(b.data(), v.data(), b.size());
        write_bytes(p, b);
        return p;
    }
    // sox turns raw 16-bit stereo at rate into the music folder's file, with Vorbis comments.
    std::string encode(const std::string &raw, int track, const char *ext, std::vector<std::string> tags = {},
                       int rate = 44100, int channels = 2) {
        std::string out = dir + "/music/track" + (track < 10 ? "0" : "") + std::to_string(track) + "." + ext;
        std::string opt;
        if (!tags.empty()) {
            std::string t;
            for (auto &s : tags) t += s + "\n";
            write_text(dir + "/tags.txt", t);
            opt = "--comment-file '" + dir + "/tags.txt' ";
        }
        std::string cmd = "sox -t raw -r " + std::to_string(rate) + " -e signed -b 16 -c " +
                          std::to_string(channels) + " -L '" + raw + "' " + opt + "'" + out + "' 2>/dev/null";
        EXPECT_EQ(run(cmd), 0) << cmd;
        return out;
    }
    std::string tone_file(int track, const char *ext, int freq, double seconds = 1.0, int rate = 44100,
                          int channels = 2, const char *encoding = "-b 16") {
        std::string out = dir + "/music/track0" + std::to_string(track) + "." + ext;
        char cmd[1024];
        snprintf(cmd, sizeof cmd, "sox -n -r %d -c %d %s '%s' synth %g sine %d 2>/dev/null", rate, channels,
                 strcmp(ext, "ogg") ? encoding : "", out.c_str(), seconds, freq);
        EXPECT_EQ(run(cmd), 0) << cmd;
        return out;
    }
    static float at(const std::vector<int16_t> &v, size_t frame, int ch) {
        return v[2 * frame + ch] / 32768.0f;
    }
};

TEST_F(Music, FlacThenOggThenWavThenTheDisc) {
    tone_file(2, "flac", 1323);
    tone_file(2, "ogg", 882);
    tone_file(2, "wav", 1000);
    struct {
        const char *remove_before;
        int freq;
        int source;
    } cases[] = {{nullptr, 1323, CDDA_SRC_FILE},
                 {"flac", 882, CDDA_SRC_FILE},
                 {"ogg", 1000, CDDA_SRC_FILE},
                 {"wav", 441, CDDA_SRC_DISC}};
    for (auto &k : cases) {
        SCOPED_TRACE(k.freq);
        if (k.remove_before) remove((dir + "/music/track02." + k.remove_before).c_str());
        hle_audio_reset();
        play_track(2, 0);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 30);
        EXPECT_EQ(cdda_player_source(), k.source);
        EXPECT_GT(goertzel(out, 0, k.freq, 0, 22050), 0.5);
        for (int f : {441, 882, 1000, 1323}) {
            if (f == k.freq) continue;
            EXPECT_LT(goertzel(out, 0, f, 0, 22050), 0.02) << f;
        }
    }
}

// With repeat 15 the file loops from its loop end back to its loop start, sample exact (FLAC and WAV
// are lossless); without tags, or with tags but a finite repeat, the whole file plays again.
TEST_F(Music, LoopPointsAreSampleExact) {
    std::vector<int16_t> src = signal(LEN);
    std::string raw = raw_file(src);
    struct {
        const char *what;
        const char *ext;
        std::vector<std::string> tags;
        uint8_t repeat;
        size_t loop_start, loop_end;  // where the output jumps back; start 0 and end LEN: the whole file
    } cases[] = {
        {"LOOPSTART only", "flac", {"LOOPSTART=22050"}, 15, 22050, LEN},
        {"LOOPSTART and LOOPLENGTH", "flac", {"LOOPSTART=11025", "LOOPLENGTH=11025"}, 15, 11025, 22050},
        {"LOOPSTART and LOOPEND", "flac", {"loopstart=5000", "LoopEnd=30000"}, 15, 5000, 30000},
        {"no tags", "flac", {}, 15, 0, LEN},
        {"tags with a finite repeat", "flac", {"LOOPSTART=22050"}, 3, 0, LEN},
        {"a loop end past the file", "flac", {"LOOPSTART=30000", "LOOPLENGTH=99999"}, 15, 30000, LEN},
        {"WAV smpl chunk", "wav", {}, 15, 7000, 30000},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        hle_audio_reset();
        run("rm -f '" + dir + "'/music/*");
        std::string f = encode(raw, 2, k.ext, k.tags);
        if (!strcmp(k.ext, "wav")) {
            // sox writes no "smpl" chunk: append one (first loop 7000 to 29999, the last frame played).
            std::vector<uint8_t> w = read_bytes(f);
            std::vector<uint8_t> c(8 + 36 + 24, 0);
            memcpy(c.data(), "smpl", 4);
            c[4] = 36 + 24;
            c[8 + 28] = 1;
            uint32_t s = 7000, e = 29999;
            memcpy(c.data() + 8 + 36 + 8, &s, 4);
            memcpy(c.data() + 8 + 36 + 12, &e, 4);
            w.insert(w.end(), c.begin(), c.end());
            uint32_t riff = (uint32_t)w.size() - 8;
            memcpy(w.data() + 4, &riff, 4);
            write_bytes(f, w);
        }
        play_track(2, k.repeat);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 150);
        ASSERT_EQ(cdda_player_source(), CDDA_SRC_FILE);
        // Expected: the file up to the loop end, then the loop again and again.
        size_t pos = 0;
        for (size_t i = 0; i < 150 * 735; ++i) {
            if (i < 40 || (i % 101) == 0) {
                ASSERT_EQ(out[2 * i], at(src, pos, 0)) << i;
                ASSERT_EQ(out[2 * i + 1], at(src, pos, 1)) << i;
            }
            if (++pos == k.loop_end) pos = k.loop_start;
        }
        // The reported position follows the file: start + its frame x 75 / 44,100.
        EXPECT_EQ(bv_cdda.fad, T2_START + pos / 588) << pos;
        EXPECT_EQ(bv_cdda.status, 3);
    }
}

// A play from inside the track starts the file at the same place; past the file's end it ends at once.
TEST_F(Music, PlaysFromTheSoughtPosition) {
    std::vector<int16_t> src = signal(LEN);
    encode(raw_file(src), 3, "flac");
    cd_play(1, T3_START + 30, 0, 2, 3, 0);
    level(7, 7);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 10);
    ASSERT_EQ(cdda_player_source(), CDDA_SRC_FILE);
    for (size_t i = 0; i < 10 * 735; i += 13) ASSERT_EQ(out[2 * i], at(src, 30 * 588 + i, 0)) << i;

    testing::internal::CaptureStderr();
    cd_play(1, T3_START + 100, 0, 2, 3, 0);  // the file lasts 75 sectors, the disc track 150
    out = frames_of(BV_STREAM_CDDA, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(peak(out), 0.0);
    EXPECT_EQ(bv_cdda.status, 1);
}

// Ogg Vorbis (lossy): told apart by tone. The file's first half is 441 Hz, its second 882 Hz; looping
// from 22050 keeps the second half going, a whole-file repeat would bring the first back.
TEST_F(Music, OggLoopStart) {
    run("sox -n -r 44100 -c 2 -b 16 '" + dir + "/a.wav' synth 0.5 sine 441 2>/dev/null");
    run("sox -n -r 44100 -c 2 -b 16 '" + dir + "/b.wav' synth 0.5 sine 882 2>/dev/null");
    ASSERT_EQ(run("sox '" + dir + "/a.wav' '" + dir + "/b.wav' --comment LOOPSTART=22050 '" + dir +
                  "/music/track02.ogg' 2>/dev/null"),
              0);
    play_track(2, 15);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 110);
    EXPECT_GT(goertzel(out, 0, 441, 2000, 18000), 0.5);
    EXPECT_GT(goertzel(out, 0, 882, 46000, 18000), 0.5) << "after the loop point: the second half";
    EXPECT_LT(goertzel(out, 0, 441, 46000, 18000), 0.02);
    EXPECT_GT(goertzel(out, 0, 882, 68000, 12000), 0.5);
    EXPECT_LT(goertzel(out, 0, 441, 68000, 12000), 0.02);
    // 80,850 frames: the second pass of the loop has reached file frame 22050 + 14700 = 36750.
    EXPECT_EQ(bv_cdda.fad, T2_START + 36750 / 588);
}

// A mono 22,050 Hz file is resampled: the tone keeps its pitch, a second of file is a second of
// output (44,100 frames); repeat 0 ends with the file.
TEST_F(Music, ResampledToTheOutputRate) {
    struct {
        const char *ext;
        int rate, channels;
        const char *encoding;
    } cases[] = {
        {"wav", 22050, 1, "-b 16"}, {"ogg", 22050, 1, ""},     {"flac", 48000, 2, "-b 16"},
        {"wav", 32000, 2, "-b 24"}, {"wav", 44100, 2, "-b 8"}, {"wav", 11025, 1, "-e floating-point -b 32"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(std::string(k.ext) + " " + std::to_string(k.rate) + " " + k.encoding);
        hle_audio_reset();
        run("rm -f '" + dir + "'/music/*");
        tone_file(3, k.ext, 1000, 1.0, k.rate, k.channels, k.encoding);
        play_track(3, 0);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 30);
        ASSERT_EQ(cdda_player_source(), CDDA_SRC_FILE);
        EXPECT_GT(goertzel(out, 0, 1000, 0, 22050), 0.5);
        EXPECT_GT(goertzel(out, 1, 1000, 0, 22050), 0.5) << "both sides";
        EXPECT_NEAR((double)bv_cdda.fad, T3_START + 37, 1);
        out = frames_of(BV_STREAM_CDDA, 40);
        EXPECT_GT(goertzel(out, 0, 1000, 0, 22050), 0.5);
        EXPECT_LT(peak(out, 30 * 735 + 100), 1e-6) << "the file ends after one second of output";
        EXPECT_EQ(bv_cdda.status, 1);
    }
}

// Damage inside a file that opened well: the player gives up on it with one line and goes on with the
// disc track from the same place.
TEST_F(Music, DamageWhilePlayingFallsBackToTheDisc) {
    std::string f = tone_file(2, "flac", 1323, 0.9);
    std::vector<uint8_t> b = read_bytes(f);
    for (size_t i = b.size() * 6 / 10; i < b.size() * 6 / 10 + 3000; ++i) b[i] = (uint8_t)(i * 77);
    write_bytes(f, b);
    testing::internal::CaptureStderr();
    play_track(2, 0);
    std::vector<float> out = frames_of(BV_STREAM_CDDA, 60);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("the disc track plays"), std::string::npos) << err;
    EXPECT_EQ(cdda_player_source(), CDDA_SRC_DISC);
    EXPECT_GT(goertzel(out, 0, 1323, 0, 4000), 0.5) << "the file at the start";
    EXPECT_GT(goertzel(out, 0, 441, 30000, 4000), 0.5) << "the disc after the damage";
}

// A file that cannot be played is skipped with one line, and the disc track plays instead.
TEST_F(Music, BrokenFilesFallBackToTheDisc) {
    tone_file(2, "flac", 1323, 2.0);
    std::vector<uint8_t> good_flac = read_bytes(dir + "/music/track02.flac");
    tone_file(2, "wav", 1323, 2.0);
    std::vector<uint8_t> good_wav = read_bytes(dir + "/music/track02.wav");
    tone_file(2, "ogg", 1323, 2.0);
    std::vector<uint8_t> good_ogg = read_bytes(dir + "/music/track02.ogg");
    // The comment header's vendor length made too short: the decoder would then take a text byte for
    // a huge comment count (and fail on it in ways that crash it).
    std::vector<uint8_t> bad_vendor = good_ogg;
    const uint8_t tag[] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
    auto it = std::search(bad_vendor.begin(), bad_vendor.end(), tag, tag + 7);
    ASSERT_NE(it, bad_vendor.end());
    it[7] = 20;
    run("rm -f '" + dir + "'/music/*");
    std::vector<uint8_t> garbage(5000);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = (uint8_t)(i * 31 + 7);
    struct {
        const char *what;
        const char *ext;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"not FLAC at all", "flac", garbage},
        {"FLAC cut short", "flac",
         std::vector<uint8_t>(good_flac.begin(), good_flac.begin() + good_flac.size() * 4 / 10)},
        {"not Ogg at all", "ogg", garbage},
        {"Ogg with a damaged header", "ogg", bad_vendor},
        {"Ogg cut short", "ogg",
         std::vector<uint8_t>(good_ogg.begin(), good_ogg.begin() + good_ogg.size() / 2)},
        {"WAV cut short", "wav",
         std::vector<uint8_t>(good_wav.begin(), good_wav.begin() + good_wav.size() / 2)},
        {"empty WAV", "wav", {}},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        hle_audio_reset();
        run("rm -f '" + dir + "'/music/*");
        write_bytes(dir + "/music/track02." + k.ext, k.bytes);
        testing::internal::CaptureStderr();
        play_track(2, 15);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 90);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("[disc] music: \""), std::string::npos) << err;
        EXPECT_NE(err.find("the disc track plays"), std::string::npos) << err;
        EXPECT_EQ(cdda_player_source(), CDDA_SRC_DISC);
        EXPECT_TRUE(std::vector<float>(out.begin(), out.begin() + 88200) ==
                    track_as_played(t2, 75 * 588, 44100))
            << "the disc's own samples";
        EXPECT_LT(goertzel(out, 0, 1323, 0, 22050), 0.02);
    }
}

// Ogg pages whose checksums are recomputed after the bytes were changed: the page check passes, so
// what the headers say reaches the decoder, which must refuse them (and not crash or stall).
void fix_ogg_checksums(std::vector<uint8_t> &b) {
    static uint32_t table[256];
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? r << 1 ^ 0x04C11DB7u : r << 1;
        table[i] = r;
    }
    size_t pos = 0;
    while (pos + 27 <= b.size() && !memcmp(&b[pos], "OggS", 4)) {
        size_t nseg = b[pos + 26], len = 27 + nseg;
        for (size_t i = 0; i < nseg; ++i) len += b[pos + 27 + i];
        ASSERT_LE(pos + len, b.size());
        memset(&b[pos + 22], 0, 4);
        uint32_t crc = 0;
        for (size_t i = 0; i < len; ++i) crc = crc << 8 ^ table[(crc >> 24 ^ b[pos + i]) & 0xFF];
        for (int i = 0; i < 4; ++i) b[pos + 22 + i] = (uint8_t)(crc >> (8 * i));
        pos += len;
    }
}

void put_le32_at(std::vector<uint8_t> &b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (uint8_t)(v >> (8 * i));
}

TEST_F(Music, HostileFilesThatPassThePageCheckFallBackToTheDisc) {
    tone_file(2, "ogg", 1323, 2.0);
    std::vector<uint8_t> good = read_bytes(dir + "/music/track02.ogg");
    const uint8_t comment_tag[] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
    auto c = std::search(good.begin(), good.end(), comment_tag, comment_tag + 7);
    ASSERT_NE(c, good.end());
    size_t vendor_at = (size_t)(c - good.begin()) + 7;
    uint32_t vendor_len = good[vendor_at] | good[vendor_at + 1] << 8 | good[vendor_at + 2] << 16;
    size_t count_at = vendor_at + 4 + vendor_len;
    const uint8_t setup_tag[] = {5, 'v', 'o', 'r', 'b', 'i', 's'};
    auto su = std::search(good.begin(), good.end(), setup_tag, setup_tag + 7);
    ASSERT_NE(su, good.end());
    size_t setup_at = (size_t)(su - good.begin());
    // A WAV of a million empty chunks before its format: refused after a bounded number of them.
    std::vector<uint8_t> flood(12 + 8 * 1000000 + 8, 0);
    memcpy(flood.data(), "RIFF", 4);
    put_le32_at(flood, 4, (uint32_t)flood.size() - 8);
    memcpy(flood.data() + 8, "WAVE", 4);
    for (size_t i = 12; i + 8 <= flood.size(); i += 8) memcpy(&flood[i], "junk", 4);
    struct {
        const char *what;
        const char *ext;
        std::vector<uint8_t> bytes;
        const char *why;
    } cases[] = {
        {"Ogg comment count 0x40000000", "ogg", good, "(not an Ogg Vorbis stream (error "},
        {"Ogg vendor length past the packet", "ogg", good, "(not an Ogg Vorbis stream (error "},
        {"Ogg codebook without its sync pattern", "ogg", good, "(not an Ogg Vorbis stream (error "},
        {"Ogg setup header with its mode count maxed", "ogg", good, "(not an Ogg Vorbis stream (error "},
        {"WAV of a million empty chunks", "wav", flood, "(more than 256 chunks)"},
    };
    put_le32_at(cases[0].bytes, count_at, 0x40000000u);
    put_le32_at(cases[1].bytes, vendor_at, 0x7FFFFFF0u);
    // The first codebook follows the setup header's tag and its count byte: "BCV" is its sync pattern.
    ASSERT_EQ(memcmp(&good[setup_at + 8], "BCV", 3), 0);
    cases[2].bytes[setup_at + 8] = 'X';
    // Every byte of the setup packet after its codebook count set: nonsense counts everywhere.
    for (size_t i = setup_at + 8; i < setup_at + 200 && i < good.size(); ++i) cases[3].bytes[i] = 0xFF;
    for (int k = 0; k < 4; ++k) fix_ogg_checksums(cases[k].bytes);
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        hle_audio_reset();
        run("rm -f '" + dir + "'/music/*");
        write_bytes(dir + "/music/track02." + k.ext, k.bytes);
        testing::internal::CaptureStderr();
        auto t0 = std::chrono::steady_clock::now();
        play_track(2, 15);
        std::vector<float> out = frames_of(BV_STREAM_CDDA, 90);
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_LT(secs, 2.0) << "the audio frames must not stall";
        EXPECT_NE(err.find(k.why), std::string::npos) << err;
        EXPECT_NE(err.find("[disc] music: \""), std::string::npos) << err;
        EXPECT_NE(err.find("the disc track plays"), std::string::npos) << err;
        EXPECT_EQ(cdda_player_source(), CDDA_SRC_DISC);
        EXPECT_LT(goertzel(out, 0, 1323, 0, 22050), 0.02);
    }
}

}  // namespace
