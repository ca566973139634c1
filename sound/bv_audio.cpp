// The 16 output streams and their mix. The platform layer's device runs no streams of its own here:
// its post-mix step hands the whole device buffer to bv_audio_mix, which mixes in float and limits.
#include "sound/bv_audio.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"

bv_audio_stream bv_audio_streams[BV_AUDIO_STREAMS];

namespace {

constexpr int CHUNK = 512;
// The limiter holds a peak for 1024 frames (longer than one period of any tone above 43 Hz, so a
// steady loud tone gets one steady gain) and then relaxes back to unity in about a tenth of a second.
constexpr int HOLD = 1024;
constexpr float RELEASE = 0.99978f;

bv_audio_output g_out = BV_AUDIO_NONE;
sdlx_audio_device_id g_dev = 0;
sdlx_mutex *g_lock = nullptr;
int g_prime = BV_AUDIO_PRIME;
float g_env = 1.0f;  // the limiter's envelope: the recent peak, at least 1
int g_hold = 0;      // frames the envelope still holds before it relaxes

void lock(void) {
    if (g_lock) sdlx_LockMutex(g_lock);
}
void unlock(void) {
    if (g_lock) sdlx_UnlockMutex(g_lock);
}

void reset_streams(void) {
    for (bv_audio_stream &s : bv_audio_streams) {
        s.head = s.count = 0;
        s.playing = 0;
        s.gain = 1.0f;
        s.put = s.dropped = s.starved = 0;
    }
    g_env = 1.0f;
    g_hold = 0;
}

void on_postmix(void *, int16_t *out, int frames, int channels) {
    if (channels != 2) return;
    int16_t tmp[CHUNK * 2];
    while (frames > 0) {
        int n = frames < CHUNK ? frames : CHUNK;
        bv_audio_mix(tmp, n);
        for (int i = 0; i < n * 2; ++i) {
            int v = out[i] + tmp[i];
            out[i] = (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
        }
        out += n * 2;
        frames -= n;
    }
}

// Adds up to n frames of s into acc; false when the queue ran dry before n.
bool take_into(bv_audio_stream &s, float *acc, int n) {
    int k = (int)s.count < n ? (int)s.count : n;
    float g = s.gain;
    for (int i = 0; i < k; ++i) {
        uint32_t at = (s.head + (uint32_t)i) & (BV_AUDIO_RING - 1);
        acc[2 * i] += s.data[2 * at] * g;
        acc[2 * i + 1] += s.data[2 * at + 1] * g;
    }
    s.head = (s.head + (uint32_t)k) & (BV_AUDIO_RING - 1);
    s.count -= (uint32_t)k;
    return k == n;
}

}  // namespace

int bv_audio_open(void) {
    bv_audio_close();
    reset_streams();
    if (!sdlx_GetCurrentAudioDriver()) {
        // The shell has already said that SDL has no audio.
        g_out = BV_AUDIO_NONE;
        return -1;
    }
    sdlx_audio_spec got{};
    sdlx_audio_device_id dev = sdlx_OpenAudioDevice(BV_AUDIO_RATE, 2, &got);
    if (!dev || got.freq != BV_AUDIO_RATE || got.channels != 2) {
        fprintf(stderr, "[hle] sound: no audio device (%s); playing silence\n",
                dev ? "unusable format" : bv_text_shown(sdlx_GetError()).c_str());
        if (dev) sdlx_CloseAudioDevice(dev);
        g_out = BV_AUDIO_NONE;
        return -1;
    }
    if (!g_lock) g_lock = sdlx_CreateMutex();
    g_dev = dev;
    g_prime = BV_AUDIO_PRIME;
    g_out = BV_AUDIO_DEVICE;
    sdlx_SetAudioPostmixCallback(dev, on_postmix, nullptr);
    sdlx_ResumeAudioDevice(dev);
    return 0;
}

void bv_audio_open_manual(void) {
    bv_audio_close();
    reset_streams();
    g_prime = 0;
    g_out = BV_AUDIO_MANUAL;
}

void bv_audio_close(void) {
    if (g_dev) {
        sdlx_CloseAudioDevice(g_dev);
        g_dev = 0;
    }
    g_out = BV_AUDIO_NONE;
    reset_streams();
}

bv_audio_output bv_audio_output_kind(void) {
    return g_out;
}

bool bv_audio_put(int stream, const float *frames, int n) {
    if (stream < 0 || stream >= BV_AUDIO_STREAMS || n < 0) return false;
    bv_audio_stream &s = bv_audio_streams[stream];
    if (g_out == BV_AUDIO_NONE) {
        s.put += (uint64_t)n;
        return true;
    }
    if (n > BV_AUDIO_QUEUE_MAX) {
        // Only the newest part can stay.
        s.dropped += (uint64_t)(n - BV_AUDIO_QUEUE_MAX);
        s.put += (uint64_t)(n - BV_AUDIO_QUEUE_MAX);
        frames += 2 * (n - BV_AUDIO_QUEUE_MAX);
        n = BV_AUDIO_QUEUE_MAX;
    }
    lock();
    uint32_t over =
        s.count + (uint32_t)n > (uint32_t)BV_AUDIO_QUEUE_MAX ? s.count + (uint32_t)n - BV_AUDIO_QUEUE_MAX : 0;
    if (over) {
        // The device fell behind (or is not draining): keep the latency bounded.
        s.head = (s.head + over) & (BV_AUDIO_RING - 1);
        s.count -= over;
        s.dropped += over;
    }
    uint32_t tail = (s.head + s.count) & (BV_AUDIO_RING - 1);
    for (int i = 0; i < n; ++i) {
        uint32_t at = (tail + (uint32_t)i) & (BV_AUDIO_RING - 1);
        s.data[2 * at] = frames[2 * i];
        s.data[2 * at + 1] = frames[2 * i + 1];
    }
    s.count += (uint32_t)n;
    s.put += (uint64_t)n;
    unlock();
    return true;
}

int bv_audio_queued(int stream) {
    if (stream < 0 || stream >= BV_AUDIO_STREAMS) return -1;
    lock();
    int n = (int)bv_audio_streams[stream].count;
    unlock();
    return n;
}

void bv_audio_clear(int stream) {
    if (stream < 0 || stream >= BV_AUDIO_STREAMS) return;
    lock();
    bv_audio_streams[stream].count = 0;
    bv_audio_streams[stream].playing = 0;
    unlock();
}

void bv_audio_set_gain(int stream, float gain) {
    if (stream < 0 || stream >= BV_AUDIO_STREAMS || !(gain >= 0.0f)) return;
    lock();
    bv_audio_streams[stream].gain = gain;
    unlock();
}

int bv_audio_take(int stream, float *out, int n) {
    if (stream < 0 || stream >= BV_AUDIO_STREAMS || n <= 0) return 0;
    lock();
    bv_audio_stream &s = bv_audio_streams[stream];
    int k = (int)s.count < n ? (int)s.count : n;
    for (int i = 0; i < k; ++i) {
        uint32_t at = (s.head + (uint32_t)i) & (BV_AUDIO_RING - 1);
        out[2 * i] = s.data[2 * at];
        out[2 * i + 1] = s.data[2 * at + 1];
    }
    s.head = (s.head + (uint32_t)k) & (BV_AUDIO_RING - 1);
    s.count -= (uint32_t)k;
    unlock();
    return k;
}

void bv_audio_mix(int16_t *out, int frames) {
    float acc[CHUNK * 2];
    while (frames > 0) {
        int n = frames < CHUNK ? frames : CHUNK;
        memset(acc, 0, sizeof(float) * 2 * (size_t)n);
        lock();
        for (bv_audio_stream &s : bv_audio_streams) {
            if (!s.playing) {
                if (s.count == 0 || s.count < (uint32_t)g_prime) continue;
                s.playing = 1;
            }
            if (!take_into(s, acc, n)) {
                // Ran dry: wait for a full prime again rather than stutter frame by frame.
                s.playing = 0;
                if (g_prime) s.starved += (uint64_t)n;
            }
        }
        unlock();
        // Peak limiter with instant attack: the envelope is never below the current peak, so the
        // output never exceeds full scale; it relaxes back to unity over about a tenth of a second.
        float env = g_env;
        int hold = g_hold;
        for (int i = 0; i < n; ++i) {
            float l = acc[2 * i], r = acc[2 * i + 1];
            // A damaged source can give infinities or NaNs: they would hold the envelope at infinity
            // (silence for good) or come out as noise, so they count as silence.
            if (!isfinite(l)) l = 0.0f;
            if (!isfinite(r)) r = 0.0f;
            float p = fabsf(l) > fabsf(r) ? fabsf(l) : fabsf(r);
            if (hold > 0) {
                --hold;
            } else if (env > 1.0f) {
                env *= RELEASE;
                if (env < 1.0f) env = 1.0f;
            }
            if (p > env) {
                env = p;
                hold = HOLD;
            }
            float g = 32767.0f / env;
            out[2 * i] = (int16_t)lrintf(l * g);
            out[2 * i + 1] = (int16_t)lrintf(r * g);
        }
        g_env = env;
        g_hold = hold;
        out += 2 * n;
        frames -= n;
    }
}

float bv_audio_limiter_gain(void) {
    return 1.0f / g_env;
}
