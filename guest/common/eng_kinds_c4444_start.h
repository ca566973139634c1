// The action starters of the character kinds between 060C4444 and 060CF53C share one shape: R14 and PR
// saved, R14 = the object; an optional gauge spend through 0606E520 (R5 = a constant cost or the
// object's own cost word; a non-zero low byte of R0 ends the starter with nothing changed and R0 as the
// spend left it), an optional momentum capture (0606D726), the animation restart (0606D6E8) and the
// speed clear (0606D70A), then the action +86, the motion mode +263 and +272 = 0, then the move's own
// fields in their order. Each kind holds its own copy at its own address: one SH2_BODY per copy passes
// its constants here.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// One field a starter writes after its mode: width 1, 2 or 4 bytes (0 ends the list).
struct kinds_c4444_write {
    uint16_t off;
    uint8_t width;
    uint32_t value;
};

struct kinds_c4444_start {
    enum cost_kind : uint8_t { NO_COST, COST, COST_WORD };
    cost_kind spend;  // none, the constant `cost`, or the signed word of the object at `cost`
    uint16_t cost;
    bool keep;  // the momentum captured before the restart
    uint8_t action, motion;
    kinds_c4444_write writes[6];
    // Return points as offsets from the entry: the spend's, then the first of the calls after it (the
    // later calls 6 bytes apart). 0: the layout of the common copies (0x0C; 0x16 after a spend, else
    // 0x0A).
    uint8_t spend_ret = 0, calls_ret = 0;
};

// The starter of the copy entered at its canonical `entry` with R4 = the object. Its calls are made
// here: the body tail-calls it.
void eng_kinds_c4444_starter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const kinds_c4444_start &k);
