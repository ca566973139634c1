// The CD position record the guest passes to the seek and play calls: kind 2 carries a track (+4)
// and index (+5), any other kind a long at +4 (the FAD for kind 1).
#pragma once

#include <stdint.h>

#include "machine/hle_mem.h"

inline void cd_position_record(uint32_t at, uint32_t kind, uint32_t fad_or_track, uint32_t index = 0) {
    hle_raw_wr(at, kind, 4);
    if (kind == 2) {
        hle_raw_wr(at + 4, fad_or_track, 1);
        hle_raw_wr(at + 5, index, 1);
        hle_raw_wr(at + 6, 0, 2);
    } else {
        hle_raw_wr(at + 4, fad_or_track, 4);
    }
}
