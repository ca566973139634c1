// The shared CD-DA state: the CD hooks of the machine model write it, the CD-DA player follows it.
#pragma once
#include <stdint.h>

struct cdda_state {
    uint8_t status;            // 0 never set (reported as 2), 1 paused, 3 playing
    uint8_t ever_set;          // 1 once a hook has set the status
    uint8_t track;             // current track number
    uint8_t index;             // current index: 0 in the pregap, else 1
    uint32_t fad;              // current frame address
    uint32_t start_fad;        // where a repeat starts again
    uint32_t end_fad;          // the range ends before this FAD
    uint8_t repeat;            // 0..14 repeats left, 15 for ever
    uint8_t level_l, level_r;  // 0 mute .. 7
    uint8_t cap_l, cap_r;      // mirror of the guest's cap bytes 0x0602BF3B/0x0602BF3C
    int8_t pan_l, pan_r;       // -15 .. +15
    uint32_t requests;         // request counter, advanced by every change
    uint64_t player_pos;       // the player's own position (samples rendered in the range)
};

extern cdda_state bv_cdda;

// Brings bv_cdda's position up to date with what the player has rendered.
void hle_cdda_sync(void);
// Tells the player that bv_cdda changed (play, seek, pause, level).
void hle_cdda_command(void);
