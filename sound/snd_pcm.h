// The sound driver's eight PCM streams, played natively: each reads its ring (two rings for stereo)
// in sound RAM as it renders, at 44,100 x 2^oct x (1 + fns / 1024) samples per second.
#pragma once
#include <stdint.h>

#include "machine/hle_snd.h"

constexpr int SND_PCM_STREAMS = 8;

struct snd_pcm_stream {
    uint8_t running;
    uint8_t stereo;  // flag bit 7: a second ring follows the first
    uint8_t bits8;   // flag bit 4: signed 8-bit samples, else 16-bit big-endian
    uint8_t level;   // 0..7
    uint8_t pan;     // pan code: bit 4 the side (set = left), bits 0..3 the attenuation
    uint8_t pack_a;  // the two packed bytes of the start (10, 11) or of the change (6, 7), kept
    uint8_t pack_b;
    uint16_t pitch;   // bits 11..14 octave (signed), bits 0..9 frequency fraction
    uint32_t ring;    // sound-RAM byte offset of the first ring
    uint32_t length;  // samples per ring
    uint64_t pos;     // play position within the ring, samples in 32.32 fixed point
    uint64_t step;    // samples per output frame, 32.32
    uint64_t frames;  // output frames rendered since the start
    float g[4];       // gains at the end of the last render: left->L, left->R, right->L, right->R
};
extern snd_pcm_stream snd_pcm[SND_PCM_STREAMS];

// Samples per second of a pitch word, and the 32.32 samples per output frame.
double snd_pcm_rate(uint16_t pitch);
uint64_t snd_pcm_step(uint16_t pitch);

void snd_pcm_start(const snd_command *c);   // 0x85
void snd_pcm_stop(const snd_command *c);    // 0x86
void snd_pcm_change(const snd_command *c);  // 0x8A
void snd_pcm_stop_all(void);
void snd_pcm_reset(void);

// Renders frames of stream n into out (interleaved stereo float). Returns false when it does not run
// (out untouched).
bool snd_pcm_render(int n, float *out, int frames);
// The play-position bytes at P + 0xA0 + 2n (P = the command-area offset at sound-RAM 0x404): bits 12..15
// of each stream's position within its ring, 0 for a stream that does not run. Nothing is written when
// P is 0 or above 524,112.
void snd_pcm_write_positions(void);
// Seconds played by the first running stream (its rendered frames minus what is still queued for the
// device), or -1.0 when none runs.
double snd_pcm_seconds(int queued_frames_of_first);
int snd_pcm_first_running(void);
