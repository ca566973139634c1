// The AV1 intro movie: while DEMO.BIN runs, video/open.ivf is decoded with dav1d on the thread
// "bv_movie" into a ring of four RGBA frames, and the frame due by the intro's PCM sound is shown in
// place of the guest's own picture.
#include <limits.h>
#include <dav1d/dav1d.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

#include "features/ft.h"
#include "platform/text/bv_text.h"
#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "host/bv_host.h"
#include "runtime/sh2.h"
#include "sound/hle_audio.h"
#include "video/gfx.h"

// Plays an AV1 file in step with a sound clock. hle_movie_frame drives it: it opens the movie
// while DEMO.BIN is active, turns the clock into a frame number, takes the frames due out of the
// ring and closes the movie when DEMO.BIN is left. decode_thread fills the ring ahead of it and
// sleeps while the ring is full. Both work on mv: the mutex guards head, count, stop and the
// queued slots, while the read position and pending input belong to the thread until movie_close
// has joined it. The clock and display calls go through these replaceable pointers.
double (*ft_movie_clock)(void) = hle_audio_pcm_seconds;
int (*ft_movie_supported)(void) = gfx_movie_supported;
void (*ft_movie_show)(const uint8_t *rgba, int w, int h, uint32_t id) = gfx_movie_show;

namespace {

// Four frames at 24 per second let the decoder run about 167 ms ahead of the sound.
constexpr int RING = 4;
// Largest packet accepted, 67108864 bytes; a bigger size field is taken as the end of the movie.
constexpr uint32_t MAX_FRAME = 64u << 20;
constexpr int MAX_SIDE = 8192;

struct movie_state {
    int open, failed;
    uint8_t *file;
    uint64_t size, pos;
    Dav1dContext *dec;
    // Input not yet taken by the decoder. It has to be sent or released before new data is created
    // in it.
    Dav1dData pending;
    int width, height;
    pthread_t thread;
    int thread_running;
    pthread_mutex_t mutex;
    pthread_cond_t cond;
    // Set once both the mutex and the condition exist, so movie_close knows whether to destroy
    // them.
    int sync_made;
    struct {
        uint8_t *px;
        int frame;
    } slot[RING];
    // head is the oldest queued frame and count the number queued; the next free slot is (head +
    // count) % RING.
    int head, count;
    int stop, eof;
    // Frame number due by the sound, published by the main thread so the decoder can skip
    // converting pictures that are already late.
    std::atomic<int> wanted;
    std::atomic<int> decoder_done;   // the decoder thread has ended (tests wait on it)
    std::atomic<uint64_t> pos_seen;  // the read position as the decoder last left it (tests)
    // The frame on display. This fifth buffer is outside the ring, so the decoder can't write to
    // it while it is shown.
    uint8_t *shown;
    int shown_frame;
    // Goes up once per call that takes frames, and serves as the picture id for ft_movie_show: the
    // same id means the same picture.
    int taken;
    int sound_started;
    int trace;
    int late, shown_count;
};
movie_state mv;
bool g_trace_read;

#define TRACE(...)                                                                                           \
    do {                                                                                                     \
        if (mv.trace) fprintf(stderr, __VA_ARGS__);                                                          \
    } while (0)

double now_ms(void) {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

uint32_t le32(const uint8_t *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
uint32_t le16(const uint8_t *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}

inline uint8_t clamp8(int32_t v) {
    return (uint8_t)(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Converts video-range YUV to RGBA in 16.16 fixed point, for T of 8 or 16 bits. The offset 1188160
// is black level times ky less 32768 for rounding: 16 * 76308 - 32768. So 8-bit luma 16 gives
// 32768 >> 16 = 0, and 235 gives 16744220 >> 16 = 255.
template <typename T>
void convert(const T *y, const T *u, const T *v, ptrdiff_t ys, ptrdiff_t cs, int w, int h, bool deep,
             int layout, uint8_t *out) {
    // The deep factor is a quarter of the 8-bit one, which fits 10-bit samples: black is 64 there,
    // and 64 * 19077 equals 16 * 76308, so one offset serves both.
    const int32_t ky = deep ? 19077 : 76308;
    // Brings 8-bit chroma to the 10-bit scale, so that 512 is the neutral value for both depths:
    // 128 * 4 - 512 = 0.
    const int32_t cm = deep ? 1 : 4;
    // I420 halves chroma both ways, I422 only across, and other colour layouts not at all. In
    // I420, pixel 5 of row 7 reads chroma sample 2 of row 3.
    const int sx = (layout == DAV1D_PIXEL_LAYOUT_I420 || layout == DAV1D_PIXEL_LAYOUT_I422) ? 1 : 0;
    const int sy = layout == DAV1D_PIXEL_LAYOUT_I420 ? 1 : 0;
    for (int row = 0; row < h; ++row) {
        // Strides count bytes, so the row offset is added to a byte pointer before going back to
        // T; adding it to a T pointer would double it for 16-bit samples.
        const T *yr = (const T *)((const uint8_t *)y + row * ys);
        uint8_t *o = out + (size_t)row * (size_t)w * 4;
        // Without chroma planes the luma alone gives a grey pixel.
        if (layout == DAV1D_PIXEL_LAYOUT_I400 || !u || !v) {
            for (int x = 0; x < w; ++x) {
                uint8_t g = clamp8((ky * (int32_t)yr[x] - 1188160) >> 16);
                o[0] = o[1] = o[2] = g;
                o[3] = 255;
                o += 4;
            }
            continue;
        }
        const T *ur = (const T *)((const uint8_t *)u + (row >> sy) * cs);
        const T *vr = (const T *)((const uint8_t *)v + (row >> sy) * cs);
        for (int x = 0; x < w; ++x) {
            int32_t yc = ky * (int32_t)yr[x];
            int32_t cu = cm * (int32_t)ur[x >> sx] - 512, cv = cm * (int32_t)vr[x >> sx] - 512;
            o[0] = clamp8((yc + 29372 * cv - 1188160) >> 16);
            o[1] = clamp8((yc - 3494 * cu - 8731 * cv - 1188160) >> 16);
            o[2] = clamp8((yc + 34609 * cu - 1188160) >> 16);
            o[3] = 255;
            o += 4;
        }
    }
}

// Hands the pending input to the decoder: false on an error other than "try again".
bool send_pending(void) {
    if (!mv.pending.sz) return true;
    int r = dav1d_send_data(mv.dec, &mv.pending);
    // "Try again" means the decoder wants a picture taken out first. The data stays in pending and
    // is offered again on a later turn.
    return r >= 0 || r == DAV1D_ERR(EAGAIN);
}

// Decodes one picture per turn into the free slot and queues it, until stop, the end of the file
// or a decoder error. n numbers the pictures from 0 and is the frame number compared with the
// sound.
void *decode_thread(void *) {
    int n = 0;
    for (;;) {
        pthread_mutex_lock(&mv.mutex);
        while (mv.count == RING && !mv.stop) pthread_cond_wait(&mv.cond, &mv.mutex);
        // Stays valid after the unlock: taking a frame moves head up and count down by one, so the
        // sum modulo 4 is unchanged. With head 3 and count 2 the slot is 1, before and after a
        // take.
        int s = (mv.head + mv.count) % RING;
        uint8_t *dst = mv.slot[s].px;
        int stop = mv.stop;
        pthread_mutex_unlock(&mv.mutex);
        if (stop) break;
        Dav1dPicture pic;
        memset(&pic, 0, sizeof pic);
        bool got = false, fail = false;
        while (!got && !fail) {
            int r = dav1d_get_picture(mv.dec, &pic);
            if (r == 0) {
                got = true;
                break;
            }
            // Only "try again" leads on to feeding more input; another error ends the thread.
            if (r != DAV1D_ERR(EAGAIN)) {
                fail = true;
                break;
            }
            // Older input goes first. If it is still refused, the loop returns to fetch a picture,
            // which makes room.
            if (mv.pending.sz) {
                if (!send_pending()) fail = true;
                continue;
            }
            // Checked only after the decoder reports that it has no picture, so the pictures it
            // still held at the end of the file come out first.
            if (mv.eof) {
                fail = true;
                break;
            }
            // A frame header has 12 bytes. Testing pos > size first keeps the unsigned subtraction
            // from wrapping, since the start position comes from the file's own header length.
            if (mv.pos > mv.size || mv.size - mv.pos < 12) {
                mv.eof = 1;
                continue;
            }
            uint32_t fsz = le32(mv.file + mv.pos);
            // Skips the 4-byte size just read and the 8-byte timestamp, which is not used: timing
            // comes from the picture count.
            mv.pos += 12;
            // An empty, oversized or truncated frame ends the input, so the copy below stays
            // inside the file buffer.
            if (fsz == 0 || fsz > MAX_FRAME || fsz > mv.size - mv.pos) {
                mv.eof = 1;
                continue;
            }
            uint8_t *p = dav1d_data_create(&mv.pending, fsz);
            if (!p) {
                mv.eof = 1;
                continue;
            }
            memcpy(p, mv.file + mv.pos, fsz);
            mv.pos += fsz;
            mv.pos_seen.store(mv.pos, std::memory_order_relaxed);
            if (!send_pending()) fail = true;
        }
        if (!got) break;
        // The slots hold exactly width * height * 4 bytes, so a picture of another size must not
        // be converted. Late pictures skip the costly conversion but are still queued, which keeps
        // n in step with the movie.
        if (pic.p.w == mv.width && pic.p.h == mv.height && n >= mv.wanted.load(std::memory_order_acquire))
            ft_yuv_to_rgba(pic.data[0], pic.data[1], pic.data[2], pic.stride[0], pic.stride[1], pic.p.w,
                           pic.p.h, pic.p.bpc, pic.p.layout, dst);
        dav1d_picture_unref(&pic);
        pthread_mutex_lock(&mv.mutex);
        mv.slot[s].frame = n;
        // From here the slot belongs to the main thread. The frame number must be set before the
        // count includes it, both under the mutex.
        ++mv.count;
        pthread_cond_signal(&mv.cond);
        pthread_mutex_unlock(&mv.mutex);
        ++n;
    }
    TRACE("[movie] decoder done: %d pictures\n", n);
    mv.decoder_done.store(1, std::memory_order_release);
    return nullptr;
}

// Puts the fields back to "nothing open" without freeing anything, so movie_close releases the
// resources first. trace is kept because its environment variable is read only once.
void reset_state(void) {
    int trace = mv.trace;
    mv.open = mv.failed = 0;
    mv.file = nullptr;
    mv.size = mv.pos = 0;
    mv.dec = nullptr;
    memset(&mv.pending, 0, sizeof mv.pending);
    mv.width = mv.height = 0;
    mv.thread_running = 0;
    mv.sync_made = 0;
    for (auto &s : mv.slot) s = {nullptr, 0};
    mv.head = mv.count = 0;
    mv.stop = mv.eof = 0;
    mv.wanted.store(0);
    mv.decoder_done.store(0);
    mv.pos_seen.store(0);
    mv.shown = nullptr;
    mv.shown_frame = -1;
    mv.taken = 0;
    mv.sound_started = 0;
    mv.late = mv.shown_count = 0;
    mv.trace = trace;
}

// Common exit for the failures in open_movie. movie_close releases whatever was built so far and
// clears failed, so failed is set after it; it then blocks further attempts until DEMO.BIN is
// left.
void fail_open(const char *path) {
    TRACE("[movie] %s: not found, the original intro is shown\n", path);
    movie_close();
    mv.failed = 1;
}

// Finds and checks the file, then builds the decoder, buffers, lock and thread in that order. Each
// result is stored in mv at once, so fail_open can release a half-built state.
void open_movie(void) {
    char path[PATH_MAX];
    const char *v;
    // BV_MOVIE names the file itself, the two texture variables name a folder holding
    // video/open.ivf. An empty variable counts as unset.
    if ((v = getenv("BV_MOVIE")) && *v)
        snprintf(path, sizeof path, "%s", v);
    else if ((v = getenv("BV_TEX_PACK")) && *v)
        snprintf(path, sizeof path, "%s/video/open.ivf", v);
    else if ((v = getenv("BV_TEX_DIR")) && *v)
        snprintf(path, sizeof path, "%s/video/open.ivf", v);
    else if (bvpack_present())
        snprintf(path, sizeof path, "%stexpack/video/open.ivf", BV_VFS_PREFIX);
    else
        snprintf(path, sizeof path, "%stexpack/video/open.ivf", bv_path_data_dir());
    double t0 = now_ms();
    uint64_t size = 0;
    uint8_t *file = (uint8_t *)bv_vfs_load(path, BV_FS_MAX_LARGE, &size);
    if (!file) return fail_open(path);
    mv.file = file;
    mv.size = size;
    if (size < 32 || memcmp(file, "DKIF", 4) || memcmp(file + 8, "AV01", 4)) {
        fprintf(stderr, "[hle] movie: %s is not an AV1 IVF file\n", bv_text_shown(path).c_str());
        return fail_open(path);
    }
    uint32_t hlen = le16(file + 6);
    // Frames start after the header, whose length is read from the file; a value below 33 means
    // the standard 32 bytes.
    mv.pos = hlen >= 33 ? hlen : 32;
    mv.pos_seen.store(mv.pos, std::memory_order_relaxed);
    mv.width = (int)le16(file + 12);
    mv.height = (int)le16(file + 14);
    if (!mv.width || !mv.height) return fail_open(path);
    // Bounds each buffer to 8192 * 8192 * 4 bytes, 256 MB, before the five allocations.
    if (mv.width > MAX_SIDE || mv.height > MAX_SIDE) {
        fprintf(stderr, "[movie] %s: %dx%d is larger than %dx%d\n", bv_text_shown(path).c_str(), mv.width,
                mv.height, MAX_SIDE, MAX_SIDE);
        return fail_open(path);
    }
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    int threads = ft_movie_threads(cores > 0 ? (int)cores : 1);
    Dav1dSettings s;
    dav1d_default_settings(&s);
    s.n_threads = threads;
    if (dav1d_open(&mv.dec, &s) < 0) {
        mv.dec = nullptr;
        return fail_open(path);
    }
    size_t bytes = (size_t)mv.width * (size_t)mv.height * 4;
    for (auto &sl : mv.slot) {
        sl.px = (uint8_t *)calloc(1, bytes);
        if (!sl.px) return fail_open(path);
    }
    mv.shown = (uint8_t *)calloc(1, bytes);
    if (!mv.shown) return fail_open(path);
    // Marks that no frame has been taken. Zero would read as frame 0 being ready.
    mv.shown_frame = -1;
    if (pthread_mutex_init(&mv.mutex, nullptr)) return fail_open(path);
    if (pthread_cond_init(&mv.cond, nullptr)) {
        pthread_mutex_destroy(&mv.mutex);
        return fail_open(path);
    }
    // Set before the thread is created, so a failure there still destroys the mutex and condition.
    mv.sync_made = 1;
    if (pthread_create(&mv.thread, nullptr, decode_thread, nullptr)) return fail_open(path);
    pthread_setname_np(mv.thread, "bv_movie");
    mv.thread_running = 1;
    mv.open = 1;
    TRACE("[movie] %s: %dx%d AV1, %d threads, read in %.0f ms\n", path, mv.width, mv.height, threads,
          now_ms() - t0);
}

bool demo_active(void) {
    const sh2_module *m = sh2_overlay_find(0x06060000u);
    return m && m->name && !strcmp(m->name, "DEMO.BIN") && sh2_overlay_is_active(m);
}

}  // namespace

// Leaves one core free on machines with 3 to 8 cores: 4 gives 3 and 8 gives 7. Above that it stays
// at 8.
int ft_movie_threads(int cores) {
    if (cores < 3) return 1;
    if (cores <= 8) return cores - 1;
    return 8;
}

void ft_yuv_to_rgba(const void *y, const void *u, const void *v, ptrdiff_t ys, ptrdiff_t cs, int w, int h,
                    int bpc, int layout, uint8_t *out) {
    if (bpc <= 8)
        convert((const uint8_t *)y, (const uint8_t *)u, (const uint8_t *)v, ys, cs, w, h, false, layout, out);
    else
        convert((const uint16_t *)y, (const uint16_t *)u, (const uint16_t *)v, ys, cs, w, h, true, layout,
                out);
}

// The thread must be stopped and joined before its lock, decoder and buffers go. stop is read
// between pictures, so the join may wait for the current one. It also works on a half-built or
// already closed state, as each step checks its flag or frees null.
void movie_close(void) {
    if (mv.thread_running) {
        pthread_mutex_lock(&mv.mutex);
        mv.stop = 1;
        pthread_cond_broadcast(&mv.cond);
        pthread_mutex_unlock(&mv.mutex);
        pthread_join(mv.thread, nullptr);
    }
    if (mv.sync_made) {
        pthread_cond_destroy(&mv.cond);
        pthread_mutex_destroy(&mv.mutex);
    }
    if (mv.pending.sz) dav1d_data_unref(&mv.pending);
    if (mv.dec) dav1d_close(&mv.dec);
    for (auto &s : mv.slot) free(s.px);
    free(mv.shown);
    free(mv.file);
    reset_state();
}

// One step of the movie. Opening doesn't wait for the sound, so the ring can fill beforehand. When
// allowed is 0, an open movie still takes its due frames and keeps pace, but the guest's picture
// is shown.
void hle_movie_frame(int allowed) {
    if (!g_trace_read) {
        g_trace_read = true;
        const char *t = getenv("BV_MOVIE_TRACE");
        mv.trace = t && *t && *t != '0';
    }
    if (!demo_active()) {
        // Runs once on leaving DEMO.BIN: movie_close clears these fields, failed among them, so
        // the next visit may try to open the file again.
        if (mv.open || mv.failed || mv.sound_started) {
            TRACE("[movie] DEMO.BIN left (%d of %d frames behind the sound)\n", mv.late, mv.shown_count);
            ft_movie_show(nullptr, 0, 0, 0);
            movie_close();
        }
        return;
    }
    double secs = ft_movie_clock();
    if (secs >= 0 && !mv.sound_started) {
        mv.sound_started = 1;
        TRACE("[movie] the intro's sound started\n");
    }
    if (allowed && !mv.open && !mv.failed && ft_movie_supported()) open_movie();
    int target = 0;
    if (mv.open && secs >= 0) {
        // 24 frames per second, so 1.5 s is frame 36. The small addend stops a product such as
        // 35.9999999 from being cut down to 35.
        target = (int)(24.0 * secs + 0.000001);
        mv.wanted.store(target, std::memory_order_release);
        bool took = false;
        pthread_mutex_lock(&mv.mutex);
        // Takes every queued frame already due and keeps the last. With target 10 and frames 8 to
        // 11 queued, it ends on 10 and leaves 11. Buffers are swapped, not copied: the old shown
        // buffer goes into the slot that becomes free.
        while (mv.count > 0 && mv.slot[mv.head].frame <= target) {
            uint8_t *t = mv.slot[mv.head].px;
            mv.slot[mv.head].px = mv.shown;
            mv.shown = t;
            mv.shown_frame = mv.slot[mv.head].frame;
            mv.head = (mv.head + 1) % RING;
            --mv.count;
            took = true;
        }
        if (took) {
            pthread_cond_signal(&mv.cond);
            ++mv.taken;
        }
        pthread_mutex_unlock(&mv.mutex);
    }
    if (mv.open && allowed && ft_movie_supported()) {
        bool have = mv.shown_frame >= 0;
        // A frame up to 6 behind, a quarter of a second, is still shown; from 7 on the guest's
        // picture returns until the decoder catches up. Once the sound has stopped, the last frame
        // is held.
        if (secs >= 0) {
            ++mv.shown_count;
            if (have && target - mv.shown_frame > 0) ++mv.late;
            if (have && target - mv.shown_frame < 7)
                ft_movie_show(mv.shown, mv.width, mv.height, (uint32_t)mv.taken);
            else
                ft_movie_show(nullptr, 0, 0, 0);
        } else if (mv.sound_started && have)
            ft_movie_show(mv.shown, mv.width, mv.height, (uint32_t)mv.taken);
        else
            ft_movie_show(nullptr, 0, 0, 0);
    } else
        ft_movie_show(nullptr, 0, 0, 0);
}

// Snapshot for callers on the main thread. shown is the live buffer, not a copy, and changes with
// the next frame taken or with movie_close.
void ft_movie_info_get(ft_movie_info *o) {
    o->open = mv.open;
    o->failed = mv.failed;
    o->width = mv.width;
    o->height = mv.height;
    o->shown_frame = mv.shown_frame;
    o->taken = mv.taken;
    o->thread_running = mv.thread_running;
    // The thread owns pos while it runs, so its atomic copy is read instead.
    o->read_pos = mv.thread_running ? mv.pos_seen.load(std::memory_order_relaxed) : mv.pos;
    o->shown = mv.shown;
    // The mutex exists only while the movie is open.
    if (mv.open) {
        pthread_mutex_lock(&mv.mutex);
        o->ring_count = mv.count;
        pthread_mutex_unlock(&mv.mutex);
    } else
        o->ring_count = 0;
}

// Polls every millisecond until count frames are queued or ms has passed. It also returns true
// when the decoder has ended with fewer, since no more will come.
bool ft_movie_wait_ring(int count, int ms) {
    double end = now_ms() + ms;
    while (now_ms() < end) {
        if (!mv.open) return false;
        pthread_mutex_lock(&mv.mutex);
        int c = mv.count;
        pthread_mutex_unlock(&mv.mutex);
        if (c >= count || mv.decoder_done.load(std::memory_order_acquire)) return true;
        usleep(1000);
    }
    return false;
}
