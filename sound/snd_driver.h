// The sound driver's transport: every command code the guest's driver interface sends, with the state
// each one sets, and the status the driver reports back in the command area (sequence state bytes at
// base + 0x80 + 2n and counters at base + 0xB0 + 2n). The console driver's sequence and tone formats
// are not decoded: a started sequence shows as playing, advances its counter, and sounds silent.
#pragma once
#include <stdint.h>

#include "machine/hle_snd.h"

constexpr int SND_SEQ_SLOTS = 8;
enum : uint8_t { SND_SEQ_STOPPED = 0, SND_SEQ_PLAYING = 1, SND_SEQ_PAUSED = 2 };

struct snd_seq_slot {
    uint8_t state;  // SND_SEQ_*
    uint8_t bank, song, priority;
    uint8_t volume;         // 0..127 now
    uint8_t volume_target;  // where a fade goes
    uint8_t fade_rate;      // volume steps per frame, 0 = at once
    int16_t tempo;          // signed tempo offset
    uint16_t counter;       // advanced once per frame while playing
};

constexpr int SND_OUTPUTS = 16;
struct snd_driver_state {
    snd_seq_slot seq[SND_SEQ_SLOTS];
    uint8_t master_volume;                                 // 0..15
    uint8_t effect;                                        // effect number (0x83)
    uint8_t dsp_stopped;                                   // 0x0C since the last effect change or reset
    uint8_t mixer_bank, mixer;                             // 0x87
    uint8_t out_level[SND_OUTPUTS], out_pan[SND_OUTPUTS];  // 0x88: level 0..7, pan code
    uint8_t analysis;                                      // 0x0A on, 0x0B off
    uint8_t area_map;                                      // the last 0x08
    uint8_t hw_test;                                       // the last 0x89 check number
    uint8_t midi[4];  // bytes 2..5 of the last direct MIDI message (0x09)
    uint32_t midi_count;
    uint32_t resets;           // 0x0D received
    uint64_t commands;         // commands handled
    uint8_t unknown_said[32];  // one bit per code already reported as unknown
};
extern snd_driver_state snd_driver;

// One command from the queue (PCM codes go to the PCM streams).
void snd_driver_command(const snd_command *c);
// Once per audio frame after the commands: fades and counters move on, the status goes to sound RAM.
void snd_driver_frame(void);
// Power-on state: every slot stopped, volumes 127, master volume 15.
void snd_driver_reset(void);
