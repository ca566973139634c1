// The form changes (motion mode 26) that fighter kinds of several stages run at their own addresses
// (guest/common/stage_form_change.cpp): effect pairs scattered at random around the actor on the early
// animation frames, on the first tick of the burst frame sound 38, the colour offsets ramped up and a
// 212-byte child at the actor's feet; at the animation's end the ramp back, the kind's sub-task in place
// of the actor's own, the display slots released and the new type. The rules once, each kind's numbers,
// registers and return points as a record.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct stage_form_kind {
    uint8_t abs_reg, emit_reg, random_reg;  // the effect phase's registers
    uint8_t first, last, burst_frame;       // the effect frames, the burst's
    bool lift;                              // frame 1 lifts the actor by 0.25
    uint32_t height_unit;                   // the effect origin: scaled height x this above
    uint32_t ramp_b;                        // the second channel's ramp
    uint32_t subtask;
    uint8_t type;
    uint32_t colour;       // GAME.BIN data: the new type's colour halfword
    uint8_t mate_type;     // 0: the companion freed and unlinked; else its new type
    uint32_t mate_colour;  // GAME.BIN data: the companion's colour halfword
    uint8_t action, mode;
    bool on_floor;  // the height back on the floor at the end
    uint32_t child_scale, child_word;
    uint32_t end_ret[10];   // ramp, ramp, free, sub-task, release, release (mate), free (mate), reset x 2
    uint32_t fx_ret[14];    // the two rolls with their pairs: random, abs, random, % 6, abs, emit x 2
    uint32_t burst_ret[9];  // sound, ramp x 2, count, allocation, the four block initialisers
};

// Where the routine is entered.
enum stage_form_from : uint8_t {
    FORM_HEAD,
    FORM_ROLL2,        // the delay slot of the second roll's random call (R0 the random number, the
                       // frame in place, the effect phase's registers set)
    FORM_CHILD_SCALE,  // the child's last fields (R0 = 164, R12 = 0, R13 = the child, R14 = the actor)
};

// The frame: R14 to R9, then PR.
constexpr sh2_saves SAVES_STAGE_FORM_CHANGE{14, 13, 12, 11, 10, 9, SH2_PR};

// The form change whose lead kind's routine lies at 0609C490 (its return points there): an actor of the
// new types 72 and 73 and sub-task 44. Other stages hold it `shift` higher.
extern const stage_form_kind STAGE_FORM_72;

// Motion mode 26 of actor R4 with the kind's numbers, its return points moved by `shift`. Only as the
// last statement of an entry.
void stage_form_change(sh2_ctx *c, const stage_form_kind &k, uint32_t shift, stage_form_from from);
