// The ground-attack check that fighter kind C and the flying kind share but for their setters, the box
// of their forward attack and their return points.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct ground_attack_kind {
    uint32_t dash;       // slots 2 and 3 (facing 0 and 1)
    uint32_t back;       // slot 4
    uint32_t forward_4;  // button 0x0004 with one horizontal direction, then the box
    uint32_t down_4;     // button 0x0004 with down held
    uint8_t box_kind, box_strength;
    uint16_t box[8];  // the box request's halfwords +6 to +20 (+22 is 0)
    // Return points: slot 2, slot 3, slot 4, the forward attack, the box, button 0x0001 with down, the
    // other setters.
    uint32_t ret_slot2, ret_slot3, ret_slot4, ret_forward, ret_box, ret_down_1, ret_setter;
};

// Where the check is entered: its start; the buttons with no direction held (R4 = pressed & 0x0004,
// R5 = pressed & 0x0001, R12 = the direction bits, R14 = the actor); the buttons for the other
// directions (T = the direction bits are 0x0080, R6 = the held word, the rest as before). Its frame is
// R14, R13, R12, R11, PR and one word (the direction bits); R0 = 1 when an action started, else 0.
enum ground_attack_from : int { GA_TOP, GA_NO_DIRECTION, GA_DIRECTION };
void st101_ground_attacks(sh2_ctx *c, const ground_attack_kind &k, int from);
// The check's end: R0 = r0, the word dropped, the frame popped.
void st101_ground_attacks_end(sh2_ctx *c, uint32_t r0);
