// PCM streams: commands 0x85, 0x86 and 0x8A, rendering from the rings in sound RAM, position bytes.
#include "sound/snd_pcm.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "disc/cdda_player.h"
#include "machine/hle_mem.h"
#include "runtime/sh2_mem.h"
#include "sound/bv_audio.h"

// Turns sample rings in sound RAM into blocks of interleaved stereo floats. Command functions edit
// entries of one shared stream table, and rendering reads those entries along with the ring bytes
// as they are at that moment. Each render stores its end position and end gains, from which the
// next block continues without a jump. The position bytes and the played time come from the same
// entries, so they show the state after the latest render.
snd_pcm_stream snd_pcm[SND_PCM_STREAMS];

namespace {

constexpr uint32_t RAM_MASK = HLE_SOUND_RAM_SIZE - 1;
// The highest byte written is then 524,112 + 0xA0 + 14 = 524,286.
constexpr uint32_t POS_AREA_MAX = 524112;  // the last command-area offset with room for the bytes

int stream_of(uint8_t b) {
    int n = b & 0x0F;
    return n < SND_PCM_STREAMS ? n : -1;
}

inline float sample_at(const snd_pcm_stream &s, uint32_t ring, uint32_t i) {
    if (s.bits8) return (float)(int8_t)bv_sound_ram[(ring + i) & RAM_MASK] * (1.0f / 128.0f);
    // Each byte address is masked by itself, so a ring that runs past the end of sound RAM goes on
    // at offset 0.
    uint32_t a = (ring + 2 * i) & RAM_MASK;
    int16_t v = (int16_t)((uint16_t)bv_sound_ram[a] << 8 | bv_sound_ram[(a + 1) & RAM_MASK]);
    return (float)v * (1.0f / 32768.0f);
}

// Level and pan to the four gains: a mono stream sends its one channel to both sides, a stereo one
// each ring to its own side; the pan attenuates the side opposite to the one it names.
void target_gains(const snd_pcm_stream &s, float g[4]) {
    float lv = bv_level_gain(s.level);
    float att = bv_pan_att(s.pan & 0x0F);
    bool left = (s.pan & 0x10) != 0;
    float gl = lv * (left ? 1.0f : att), gr = lv * (left ? att : 1.0f);
    if (s.stereo) {
        g[0] = gl, g[1] = 0.0f, g[2] = 0.0f, g[3] = gr;
    } else {
        g[0] = gl, g[1] = gr, g[2] = 0.0f, g[3] = 0.0f;
    }
}

}  // namespace

double snd_pcm_rate(uint16_t pitch) {
    int oct = (pitch >> 11) & 0xF;
    // Sign-extends the four octave bits: pitch 0x7800 has 15 there, which becomes -1 and gives
    // 22,050 Hz.
    if (oct & 8) oct -= 16;
    int fns = pitch & 0x3FF;
    return 44100.0 * ldexp(1.0 + fns / 1024.0, oct);
}

uint64_t snd_pcm_step(uint16_t pitch) {
    int oct = (pitch >> 11) & 0xF;
    if (oct & 8) oct -= 16;
    uint64_t fns = pitch & 0x3FF;
    // 2^oct x (1024 + fns) / 1024 in 32.32: (1024 + fns) << (22 + oct), oct from -8 to 7.
    return (1024 + fns) << (22 + oct);
}

void snd_pcm_start(const snd_command *c) {
    int n = stream_of(c->b[2]);
    if (n < 0) return;
    uint32_t length = (uint32_t)c->b[6] << 8 | c->b[7];
    // A zero length would make the wrap value in snd_pcm_render zero, and its modulo would divide
    // by it. The refused start also stops whatever the stream was playing.
    if (length == 0) {
        fprintf(stderr, "[hle] sound: PCM stream %d started with an empty ring; not played\n", n);
        snd_pcm[n].running = 0;
        return;
    }
    snd_pcm_stream &s = snd_pcm[n];
    memset(&s, 0, sizeof s);
    s.stereo = (c->b[2] & 0x80) != 0;
    s.bits8 = (c->b[2] & 0x10) != 0;
    s.level = c->b[3] >> 5;
    s.pan = c->b[3] & 0x1F;
    // The address counts units of 16 bytes: bytes 0x16, 0x00 give offset 0x16000.
    s.ring = ((uint32_t)c->b[4] << 8 | c->b[5]) * 16;
    s.length = length;
    s.pitch = (uint16_t)(c->b[8] << 8 | c->b[9]);
    s.step = snd_pcm_step(s.pitch);
    s.pack_a = c->b[10];
    s.pack_b = c->b[11];
    // Starting on the target gains means the first block has no fade-in from zero.
    target_gains(s, s.g);
    s.running = 1;
    // Drops what is left of the previous sound, so the queue length that snd_pcm_seconds subtracts
    // covers new frames only.
    bv_audio_clear(BV_STREAM_PCM0 + n);
}

void snd_pcm_stop(const snd_command *c) {
    int n = stream_of(c->b[2]);
    if (n >= 0) snd_pcm[n].running = 0;
}

void snd_pcm_change(const snd_command *c) {
    int n = stream_of(c->b[2]);
    if (n < 0) return;
    // The position and the stored gains stay as they are: playback goes on from the same sample,
    // and the next render ramps to the new level and pan.
    snd_pcm_stream &s = snd_pcm[n];
    s.level = c->b[3] >> 5;
    s.pan = c->b[3] & 0x1F;
    s.pitch = (uint16_t)(c->b[4] << 8 | c->b[5]);
    s.step = snd_pcm_step(s.pitch);
    s.pack_a = c->b[6];
    s.pack_b = c->b[7];
}

void snd_pcm_stop_all(void) {
    for (snd_pcm_stream &s : snd_pcm) s.running = 0;
}

void snd_pcm_reset(void) {
    memset(snd_pcm, 0, sizeof snd_pcm);
}

bool snd_pcm_render(int n, float *out, int frames) {
    snd_pcm_stream &s = snd_pcm[n];
    if (!s.running) return false;
    float g[4];
    target_gains(s, g);
    float inv = 1.0f / (float)frames, d[4];
    // Gains move in a straight line across the block. The weight runs from 1 to frames, so the
    // last frame lands on the target.
    for (int k = 0; k < 4; ++k) d[k] = (g[k] - s.g[k]) * inv;
    const uint64_t wrap = (uint64_t)s.length << 32;
    const uint32_t bps = s.bits8 ? 1 : 2;
    const uint32_t ring_r = s.ring + s.length * bps;  // the second ring follows the first
    const float kFrac = 1.0f / 4294967296.0f;
    uint64_t pos = s.pos % wrap;
    for (int i = 0; i < frames; ++i) {
        uint32_t idx = (uint32_t)(pos >> 32);
        // The last sample blends into the first, which keeps the loop seamless; a ring of one
        // sample blends with itself.
        uint32_t nxt = idx + 1 < s.length ? idx + 1 : 0;
        float f = (float)(uint32_t)pos * kFrac;
        float a = sample_at(s, s.ring, idx), b = sample_at(s, s.ring, nxt);
        float l = a + (b - a) * f, r = 0.0f;
        if (s.stereo) {
            float c = sample_at(s, ring_r, idx), e = sample_at(s, ring_r, nxt);
            r = c + (e - c) * f;
        }
        float w = (float)(i + 1);
        out[2 * i] = l * (s.g[0] + d[0] * w) + r * (s.g[2] + d[2] * w);
        out[2 * i + 1] = l * (s.g[1] + d[1] * w) + r * (s.g[3] + d[3] * w);
        pos += s.step;
        // One subtraction would not do: at octave 7 a step comes close to 256 samples, which can
        // span a short ring several times.
        if (pos >= wrap) pos %= wrap;
    }
    s.pos = pos;
    s.frames += (uint64_t)frames;
    memcpy(s.g, g, sizeof g);
    return true;
}

void snd_pcm_write_positions(void) {
    uint32_t p = sh2_be32(bv_sound_ram + SND_HDR_CMD_AREA);
    if (p == 0 || p > POS_AREA_MAX) return;
    for (int n = 0; n < SND_PCM_STREAMS; ++n) {
        const snd_pcm_stream &s = snd_pcm[n];
        // The byte moves once per 4,096 samples: position 20,480 reads as 5.
        bv_sound_ram[p + 0xA0 + 2 * n] = s.running ? (uint8_t)(((s.pos >> 32) >> 12) & 0x0F) : 0;
    }
}

int snd_pcm_first_running(void) {
    for (int n = 0; n < SND_PCM_STREAMS; ++n)
        if (snd_pcm[n].running) return n;
    return -1;
}

double snd_pcm_seconds(int queued_frames_of_first) {
    int n = snd_pcm_first_running();
    if (n < 0) return -1.0;
    // Counts output frames, so pitch plays no part: 44,100 rendered with 2,205 still queued gives
    // 0.95 seconds.
    double played = (double)snd_pcm[n].frames - (queued_frames_of_first > 0 ? queued_frames_of_first : 0);
    return played > 0.0 ? played / BV_AUDIO_RATE : 0.0;
}
