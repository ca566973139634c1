// The intro movie: real AV1 clips made by aomenc from a y4m the test writes (one solid grey per frame),
// decoded by dav1d on the movie thread, taken by the clock of the intro's sound.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "ft_fixture.h"
#include "movie_clip.h"
#include "runtime/sh2.h"
#include "sound/hle_audio.h"
#include "sound/snd_pcm.h"

namespace {

// Plays generated clips through hle_movie_frame and checks which frame is shown at which sound
// time. The movie code reaches the outside through three function pointers, for the clock, the
// support query and the display, and the tests replace them with functions that work on the
// globals below. movie_env writes a clip to a temporary folder, installs those functions and
// enters DEMO.BIN; frame_at then lets the decoder fill its ring, sets the time and runs one host
// frame. Results come from ft_movie_info or from the grey of the picture last handed over. Thread
// count and colour conversion are tested without a clip.
double g_secs;
double fake_clock() {
    return g_secs;
}
int g_supported;
int supported() {
    return g_supported;
}
// The picture last handed to show; null means that the guest's own picture is on screen. It is a
// borrowed pointer, not a copy of the pixels.
const uint8_t *g_px;
int g_w, g_h;
uint32_t g_id;
int g_shows;
void show(const uint8_t *px, int w, int h, uint32_t id) {
    g_px = px, g_w = w, g_h = h, g_id = id;
    ++g_shows;
}

// The constructor sets up the file, the variables and the function pointers before enter(), so the
// first host frame already sees them. BV_TEX_PACK and BV_TEX_DIR are cleared because they also
// lead to a movie file.
struct movie_env : ft_env {
    std::string dir;
    movie_env(const std::string &file) {
        char t[] = "/tmp/ft_movie_XXXXXX";
        dir = mkdtemp(t);
        write_all(dir + "/open.ivf", file);
        setenv("BV_MOVIE", (dir + "/open.ivf").c_str(), 1);
        unsetenv("BV_TEX_PACK");
        unsetenv("BV_TEX_DIR");
        ft_movie_clock = fake_clock;
        ft_movie_supported = supported;
        ft_movie_show = show;
        // A negative time stands for no sound playing, either before it starts or after it ends.
        g_secs = -1;
        g_supported = 1;
        g_px = nullptr;
        g_shows = 0;
        enter();
    }
    ~movie_env() {
        // Closed first, while the clip still exists and the fake clock is still set.
        movie_close();
        ft_movie_clock = hle_audio_pcm_seconds;
        (void)system(("rm -rf '" + dir + "'").c_str());
        unsetenv("BV_MOVIE");
    }
    void enter() { module("DEMO.BIN", 0x06060000, 0x10000); }
    // Loads another module over the same address range, which ends the stay in DEMO.BIN. The tests
    // run a host frame after it, so that the movie code meets the change before they check or
    // enter again.
    void leave() { sh2_overlay_loaded("OPTION.BIN", 0x06060000, 0x10000); }
    ft_movie_info info() {
        ft_movie_info i;
        ft_movie_info_get(&i);
        return i;
    }
    // One host frame at secs, after the decoder has filled what it can.
    void frame_at(double secs, int allowed = 1) {
        // The wait comes before the clock moves, so the ring holds the frames that follow the one
        // shown and the outcome does not depend on decoder speed. Before the movie is open there
        // is nothing to wait for, as hle_movie_frame does the opening.
        if (info().open) ft_movie_wait_ring(4, 3000);
        g_secs = secs;
        hle_movie_frame(allowed);
    }
    // Reads the red byte of the centre pixel, 4 bytes per pixel: for 64x48 that is offset 4 * (64
    // * 24 + 32) = 6272. Gives -1 when no movie picture is shown.
    int shown_grey() { return g_px ? g_px[4 * (g_w * (g_h / 2) + g_w / 2)] : -1; }
};

// Which frame a grey belongs to.
int frame_of_grey(int grey) {
    // Takes the nearest grey, since lossy coding may shift it a little. Neighbouring frames lie
    // about 6 apart, for example 134 for frame 23 and 140 for frame 24, so an error of 2 still
    // finds the right one.
    int best = -1, dist = 1000;
    for (int i = 0; i < FRAMES; ++i)
        if (abs(grey_of(i) - grey) < dist) dist = abs(grey_of(i) - grey), best = i;
    return best;
}

// One core is left free, with at least 1 and at most 8 threads: 1 core gives 1, 4 give 3, and 9 or
// more give 8.
TEST(Movie, ThreadCountFormula) {
    struct {
        int cores, threads;
    } rows[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {8, 7}, {9, 8}, {16, 8}, {128, 8}};
    for (auto &r : rows) EXPECT_EQ(ft_movie_threads(r.cores), r.threads) << r.cores << " cores";
}

TEST(Movie, ConversionTable) {
    struct row {
        const char *name;
        int bpc, layout;
        int y, u, v;
        int r, g, b;
    } rows[] = {
        {"8-bit black", 8, 1, 16, 128, 128, 0, 0, 0},
        {"8-bit white", 8, 1, 235, 128, 128, 255, 255, 255},
        {"8-bit red", 8, 1, 63, 102, 240, 255, 0, 0},
        {"10-bit white", 10, 1, 940, 512, 512, 255, 255, 255},
        {"10-bit mid grey", 10, 3, 502, 512, 512, 128, 128, 128},
        {"4:4:4 blue", 8, 3, 32, 240, 118, 0, 0, 255},
        {"4:2:2 green", 8, 2, 173, 42, 26, 0, 255, 0},
        {"monochrome mid grey", 8, 0, 126, 0, 0, 128, 128, 128},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Eight samples are a flat 4x2 picture. Both widths are filled, and the row's bit depth
        // picks which set is passed.
        uint16_t y16[8], u16[8], v16[8];
        uint8_t y8[8], u8[8], v8[8];
        for (int i = 0; i < 8; ++i)
            y16[i] = (uint16_t)r.y, u16[i] = (uint16_t)r.u, v16[i] = (uint16_t)r.v, y8[i] = (uint8_t)r.y,
            u8[i] = (uint8_t)r.u, v8[i] = (uint8_t)r.v;
        uint8_t out[4 * 4 * 2];
        bool deep = r.bpc > 8;
        // Strides are in bytes, so four 16-bit samples make 8. Layout 0 is monochrome and passes
        // null chroma planes, which the conversion must not read.
        ft_yuv_to_rgba(deep ? (void *)y16 : (void *)y8,
                       r.layout ? (deep ? (void *)u16 : (void *)u8) : nullptr,
                       r.layout ? (deep ? (void *)v16 : (void *)v8) : nullptr, deep ? 8 : 4, deep ? 8 : 4, 4,
                       2, r.bpc, r.layout, out);
        EXPECT_NEAR(out[0], r.r, 1);
        EXPECT_NEAR(out[1], r.g, 1);
        EXPECT_NEAR(out[2], r.b, 1);
        EXPECT_EQ(out[3], 255);
    }
    // Chroma positions: 4:2:0 halves both ways, 4:4:4 not at all.
    uint8_t y[16], u[4] = {128, 240, 128, 16}, v[4] = {128, 128, 128, 128}, out[4 * 16];
    // Constant luma leaves chroma as the sole cause of any difference. The checks read blue, at
    // offset 2 of a pixel: pixel 10 is row 2, x 2, and takes u[3] = 16, while pixel 2 takes u[1] =
    // 240.
    memset(y, 126, sizeof y);
    ft_yuv_to_rgba(y, u, v, 4, 2, 4, 4, 8, 1, out);
    EXPECT_EQ(out[4 * 1 + 2], out[4 * 0 + 2]) << "x 1 shares column 0";
    EXPECT_GT(out[4 * 2 + 2], out[4 * 1 + 2]) << "x 2 reads column 1";
    EXPECT_LT(out[4 * 10 + 2], out[4 * 2 + 2]) << "row 2 reads the second chroma row";
    EXPECT_EQ(out[4 * 4 + 2], out[4 * 0 + 2]) << "row 1 shares chroma row 0";
}

TEST(Movie, FollowsTheSoundClock) {
    movie_env f(clip());
    f.frame_at(-1.0);
    ASSERT_EQ(f.info().open, 1) << "opens on the first frame in DEMO.BIN";
    EXPECT_EQ(g_px, nullptr) << "before the sound starts the guest's picture shows";
    for (int t = 0; t < 24; ++t) f.frame_at(t / 24.0);
    // The target frame is the time multiplied by 24 and rounded down: 0.99999 gives 23.9998 and
    // stays on 23, while 1.0 gives exactly 24.
    f.frame_at(0.99999);
    EXPECT_EQ(f.info().shown_frame, 23);
    EXPECT_EQ(frame_of_grey(f.shown_grey()), 23);
    f.frame_at(1.0);
    EXPECT_EQ(f.info().shown_frame, 24);
    EXPECT_EQ(frame_of_grey(f.shown_grey()), 24);
    EXPECT_EQ(g_w, W);
    EXPECT_EQ(g_h, H);
    uint32_t id = g_id;
    f.frame_at(1.0);
    EXPECT_EQ(g_id, id) << "no new frame, the same frame id";

    // The sound jumps 10 frames ahead: every ready frame up to the target in one host frame.
    int taken = f.info().taken;
    f.frame_at(34 / 24.0);
    // Frame 24 was shown, so 25 to 28 were ready. The target of 34 is then 6 frames ahead, just
    // near enough for the movie picture to stay up.
    EXPECT_EQ(f.info().shown_frame, 28) << "the four ready frames, the newest stays";
    // Going through four frames in one host frame raises the count by one, not by four.
    EXPECT_EQ(f.info().taken, taken + 1);
    EXPECT_EQ(frame_of_grey(f.shown_grey()), 28);

    // The console view: no movie picture, but frames go on being taken.
    f.frame_at(36 / 24.0, 0);
    EXPECT_EQ(g_px, nullptr);
    // Frames 29 to 32 were ready and are consumed although nothing is shown; otherwise the movie
    // would fall behind during the console view.
    EXPECT_GE(f.info().shown_frame, 32);
    f.frame_at(36 / 24.0, 1);
    EXPECT_NE(g_px, nullptr) << "switching back shows the right frame at once";

    // The sound ends: the last frame stays.
    for (int t = 37; t < 45; ++t) f.frame_at(t / 24.0);
    // The loop ran the clock to 44/24, past the last frame, 39. A negative time now means that the
    // sound has ended, and unlike before the start it does not bring the guest's picture back.
    f.frame_at(-1.0);
    EXPECT_EQ(f.info().shown_frame, FRAMES - 1);
    EXPECT_NE(g_px, nullptr);

    // Leaving DEMO.BIN frees everything; coming back starts again.
    f.leave();
    f.frame_at(-1.0);
    EXPECT_EQ(f.info().open, 0);
    EXPECT_EQ(f.info().thread_running, 0);
    EXPECT_EQ(g_px, nullptr);
    f.enter();
    f.frame_at(-1.0);
    EXPECT_EQ(f.info().open, 1);
    f.frame_at(0.0);
    EXPECT_EQ(f.info().shown_frame, 0) << "from the start again";
}

TEST(Movie, FarBehindShowsTheGuestPicture) {
    movie_env f(clip());
    f.frame_at(0.0);
    // The first host frame only opened the movie, so frame 0 has to be decoded before the next one
    // can show it.
    ASSERT_TRUE(ft_movie_wait_ring(4, 3000));
    f.frame_at(0.0);
    EXPECT_NE(g_px, nullptr);
    f.frame_at(20 / 24.0);  // frames 1..4 are ready, 16 behind
    EXPECT_EQ(f.info().shown_frame, 4);
    // Frames go on being taken while the picture is withheld, which lets the movie catch up. The 6
    // frames of lag in FollowsTheSoundClock still showed the movie.
    EXPECT_EQ(g_px, nullptr) << "7 or more frames behind the sound";
}

TEST(Movie, RealPcmClock) {
    movie_env f(clip());
    // From here the time passed to frame_at has no effect; the clock advances with the samples
    // that snd_pcm_render produces.
    ft_movie_clock = hle_audio_pcm_seconds;
    snd_pcm_reset();
    snd_command cmd{};
    cmd.b[2] = 0;  // stream 0, 16-bit mono
    cmd.b[3] = 7 << 5;
    cmd.b[6] = 0x80;  // 0x8000 samples
    snd_pcm_start(&cmd);
    static float buf[2 * (44100 / 24)];
    for (int i = 0; i < 24; ++i) {
        // Used for its wait on the ring. The render then moves the clock, and the second host
        // frame takes the picture for the new time.
        f.frame_at(-1.0);
        snd_pcm_render(0, buf, 44100 / 24);
        hle_movie_frame(1);
    }
    f.frame_at(-1.0);
    hle_movie_frame(1);
    EXPECT_NEAR(hle_audio_pcm_seconds(), 24 * (44100 / 24) / 44100.0, 1e-9);
    // 44100 / 24 is cut to 1837, so 24 rounds render 44088 samples, or 0.99973 seconds. Times 24
    // that is 23.99, hence frame 23 and not 24.
    EXPECT_EQ(f.info().shown_frame, 23) << "23.99 frames of sound";
    snd_pcm_reset();
}

// Overwrites two bytes in little-endian order, so 8193 (0x2001) is stored as 01 20. The string is
// taken by value, which leaves the shared clip untouched; at + 1 must lie inside it.
std::string with_u16(std::string s, size_t at, uint32_t v) {
    s[at] = (char)(v & 0xFF);
    s[at + 1] = (char)(v >> 8);
    return s;
}

TEST(Movie, FileTable) {
    const std::string &good = clip();
    // Announces a 40-byte header and puts 8 zero bytes before the frames. A reader that always
    // started at 32 would take those zeros for a frame header.
    std::string header40 = with_u16(good.substr(0, 32), 6, 40) + std::string(8, '\0') + good.substr(32);
    struct row {
        const char *name;
        std::string file;
        int open, failed;
        int first_frame;  // the frame shown at secs 0, -1 = none
        const char *message;
    } rows[] = {
        {"32 bytes: opens, no frame", good.substr(0, 32), 1, 0, -1, ""},
        {"header length 20 starts at 32", with_u16(good, 6, 20), 1, 0, 0, ""},
        {"header length 40 starts at 40", header40, 1, 0, 0, ""},
        {"header length beyond the file", with_u16(good.substr(0, 32), 6, 60000), 1, 0, -1, ""},
        {"truncated in its first frame", good.substr(0, 50), 1, 0, -1, ""},
        {"not IVF", "RIFF" + good.substr(4), 0, 1, -1, "is not an AV1 IVF file"},
        {"another codec", good.substr(0, 8) + "VP90" + good.substr(12), 0, 1, -1, "is not an AV1 IVF file"},
        {"31 bytes", good.substr(0, 31), 0, 1, -1, "is not an AV1 IVF file"},
        {"zero width", with_u16(good, 12, 0), 0, 1, -1, ""},
        {"wider than 8192", with_u16(good, 12, 8193), 0, 1, -1, "8193x48 is larger than 8192x8192"},
        {"taller than 8192", with_u16(good, 14, 65535), 0, 1, -1, "larger than 8192x8192"},
        {"a picture of another size is not converted", with_u16(good, 12, 32), 1, 0, 0, ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Created before movie_env so that messages from the opening are caught.
        err_capture e;
        movie_env f(r.file);
        f.frame_at(0.0);
        ft_movie_info i = f.info();
        EXPECT_EQ(i.open, r.open);
        EXPECT_EQ(i.failed, r.failed);
        if (i.open) {
            // The result is ignored because some rows never yield a frame; for those, the wait and
            // the pause give the decoder its chance to produce one wrongly.
            ft_movie_wait_ring(1, 1000);
            usleep(20000);
            f.frame_at(0.0);
            EXPECT_EQ(f.info().shown_frame, r.first_frame);
            // The slack of 60000 covers the row whose header length points far beyond its 32
            // bytes; reading must stop there and not run on.
            EXPECT_LE(f.info().read_pos, (uint64_t)r.file.size() + 60000);
        }
        if (std::string(r.name) == "a picture of another size is not converted") {
            // The header says 32 pixels wide but the coded picture is 64. The frame still counts
            // as shown, with its pixels left at zero.
            EXPECT_EQ(f.shown_grey(), 0) << "the zeroed buffer, never stale heap bytes";
        }
        std::string err = e.take();
        if (*r.message) {
            EXPECT_NE(err.find(r.message), std::string::npos) << err;
        }
        // A failed opening is not tried again in this stay.
        f.frame_at(0.1);
        EXPECT_EQ(f.info().open, r.open);
    }
}

TEST(Movie, SearchPath) {
    movie_env f(clip());
    // The constructor's stay is ended and a host frame run outside DEMO.BIN, so that the next
    // enter() begins a new search.
    movie_close();
    f.leave();
    f.frame_at(-1.0);
    mkdir((f.dir + "/video").c_str(), 0755);
    // Both folder variables are expected to lead to video/open.ivf below them, so the clip moves
    // there once and serves both cases.
    rename((f.dir + "/open.ivf").c_str(), (f.dir + "/video/open.ivf").c_str());
    setenv("BV_MOVIE", "", 1);
    setenv("BV_TEX_PACK", f.dir.c_str(), 1);
    f.enter();
    f.frame_at(-1.0);
    EXPECT_EQ(f.info().open, 1) << "an empty BV_MOVIE goes on with BV_TEX_PACK";
    // Cleared before BV_TEX_DIR is tried, so that the second opening can be credited to that
    // variable alone.
    unsetenv("BV_TEX_PACK");
    movie_close();
    f.leave();
    f.frame_at(-1.0);
    setenv("BV_TEX_DIR", f.dir.c_str(), 1);
    f.enter();
    f.frame_at(-1.0);
    EXPECT_EQ(f.info().open, 1);
    unsetenv("BV_TEX_DIR");
    // Without the movie operation nothing opens.
    movie_close();
    f.leave();
    f.frame_at(-1.0);
    f.enter();
    g_supported = 0;
    f.frame_at(-1.0);
    EXPECT_EQ(f.info().open, 0);
    // An unsupported movie operation is not counted as a failed opening.
    EXPECT_EQ(f.info().failed, 0);
}

}  // namespace
