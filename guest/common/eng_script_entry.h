// The record work of a script spawn that GAME.BIN's wave script and VS.BIN's section script share
// around their own calls: the 20-byte script entry (s32 X, s32 depth, s16 x 2 point counters, u16
// child code, u8 kind (bit 7: no colour-offset tasks), u8 level, u8 team (0xFF: the kind's own), s8
// slot, u8 palette offset, s8 companion setting) into the spawn request, and the new actor's palettes
// and box lists.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The entry's X: 0x80000000 = the camera's left screen edge - 192.0, 0x80010000 = its right screen edge
// + 192.0 (tested after the first replacement).
inline uint32_t eng_entry_x(uint32_t entry, uint32_t camera) {
    uint32_t x = rd32(entry + 0);
    if (x == 0x80000000u) x = rd32(camera + cam::EDGE_L) - 0x00C00000u;
    if (x == 0x80010000u) x = rd32(camera + cam::EDGE_R) + 0x00C00000u;
    return x;
}

// The spawn request's child code +8, level +6, team +5, then its flags +1: 2 for a team of the entry's
// own, 0x80 without colour-offset tasks.
inline void eng_entry_request(uint32_t entry, uint32_t request) {
    wr16(request + 8, rd16(entry + 12));
    wr8(request + 6, rd8(entry + 15));
    wr8(request + 5, rd8(entry + 16));
    uint32_t flags = 0;
    if (rd8(request + 5) != 0xFF) flags |= 2;
    if (rd8(entry + 14) & 0x80u) flags |= 0x80;
    wr8(request + 1, flags);
}

// The new actor: the palette offset added to its base colour and to its parts' (the colour numbers
// following), then every box list.
inline void eng_entry_actor(uint32_t actor, uint32_t offset) {
    if (offset != 0) {
        wr16(actor + act::BASE_COLOUR, rd16(actor + act::BASE_COLOUR) + offset);
        wr16(actor + act::COLOUR, rd16(actor + act::BASE_COLOUR));
        for (uint32_t link = act::PART2; link <= act::PART3; link += 4) {
            const uint32_t p = rd32(actor + link);
            if (p == 0) continue;
            wr16(p + act::BASE_COLOUR, rd16(p + act::BASE_COLOUR) + offset);
            wr16(p + act::COLOUR, rd16(p + act::BASE_COLOUR));
        }
    }
    wr8(actor + act::BOX_MASK, 0xFF);
}
