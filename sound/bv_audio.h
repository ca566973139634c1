// Audio output: 16 streams of 44,100 Hz stereo, each a queue that the main thread fills one video
// frame ahead (735 frames per video frame) and the device's mixing callback drains on SDL's audio
// thread. The mix goes through a peak limiter, so streams that sum past full scale never clip.
// Without a device everything still runs and is thrown away (silence).
#pragma once
#include <stdint.h>

constexpr int BV_AUDIO_STREAMS = 16;
constexpr int BV_AUDIO_RATE = 44100;
constexpr int BV_AUDIO_FRAME = 735;       // frames per video frame at 60 Hz
constexpr int BV_AUDIO_QUEUE_MAX = 4096;  // frames a stream keeps; older ones give way
constexpr int BV_AUDIO_PRIME = 2048;      // frames a stream collects before the device plays it

// Stream roles.
enum : int {
    BV_STREAM_DRIVER = 0,   // the sound driver's sequences
    BV_STREAM_CDDA = 1,     // the CD-DA player
    BV_STREAM_PCM0 = 2,     // PCM streams 0..7 on 2..9
    BV_STREAM_SPARE0 = 10,  // 10..15 unused
};

constexpr int BV_AUDIO_RING = 8192;  // power of two, above BV_AUDIO_QUEUE_MAX
struct bv_audio_stream {
    float data[BV_AUDIO_RING * 2];  // interleaved stereo
    uint32_t head;                  // first queued frame
    uint32_t count;                 // frames queued
    uint8_t playing;                // primed: the mixer takes from it
    float gain;                     // linear, applied in the mix
    uint64_t put;                   // frames put so far
    uint64_t dropped;               // frames that gave way to newer ones
    uint64_t starved;               // frames the mixer wanted and did not find while playing
};
extern bv_audio_stream bv_audio_streams[BV_AUDIO_STREAMS];

enum bv_audio_output : int {
    BV_AUDIO_NONE = 0,    // no device: puts are dropped
    BV_AUDIO_DEVICE = 1,  // the SDL device mixes the queues
    BV_AUDIO_MANUAL = 2,  // queues kept, drained only by bv_audio_mix calls (tests, benchmarks)
};

// Opens the default playback device through the platform layer. 0 when it plays; -1 when there is
// none (one "[hle] sound: ..." line, then silence). The audio subsystem of SDL must be initialised.
int bv_audio_open(void);
// Queues without a device (tests); the prime threshold is then 0.
void bv_audio_open_manual(void);
void bv_audio_close(void);
bv_audio_output bv_audio_output_kind(void);

// Appends frames (interleaved stereo floats) to a stream. False for a bad stream number.
bool bv_audio_put(int stream, const float *frames, int n);
// Frames queued and not yet mixed.
int bv_audio_queued(int stream);
void bv_audio_clear(int stream);
void bv_audio_set_gain(int stream, float gain);
// Takes up to n frames of one stream out of its queue without mixing (tests). Returns the count.
int bv_audio_take(int stream, float *out, int n);

// The mixing step the device runs: sums every playing stream with its gain, limits the peaks, and
// writes frames of signed 16-bit stereo. Also usable directly with a manual output.
void bv_audio_mix(int16_t *out, int frames);
// The limiter's current gain (1.0 when nothing was above full scale lately).
float bv_audio_limiter_gain(void);
