// The logo screens' main routine and logo task, shared by the publisher and developer logo modules:
// the same code with each module's constants (its variables, data and the few behaviours that differ).
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct logo_consts {
    uint32_t handler;       // the module's logo task handler
    uint32_t state, level;  // u32 logo state, s16 brightness / hold counter
    uint32_t back_colour;   // the back screen's colour
    uint32_t pattern, pattern_longwords;
    uint32_t colours, colour_count;
    uint32_t descriptor;       // the sprite's descriptor (object +40)
    uint16_t object_word2;     // object +2
    bool set_bit20;            // object +32 |= 0x20
    bool hold_ends_only_fast;  // START ends the hold at once only with the fast title flag
};

// The frame of the main routine: 06060000 pushes R14 and R13, 06060004 the rest.
constexpr sh2_saves SAVES_LOGO_MAIN{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_LOGO_TASK{14, SH2_PR};

// 06060004 of a logo module: R0 = 0 (ran to its end), 1 (START held during the hold), -1 (reset).
void logo_main(sh2_ctx *c, const logo_consts *k);
// The logo task handler, R4 = its run.
void logo_task(sh2_ctx *c, const logo_consts *k);
