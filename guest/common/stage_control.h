// Record work that the stage overlays' computer-control tasks and command moves share: plain writes and
// decisions without guest calls, so each routine keeps its own calls, return points and entries.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The notice shown above an actor that turns hostile, a GAME.BIN display task at `task`: its fields from
// the actor (sixty: the notice's time, 60; the frame word is that + 84), up to its scale; the facing and
// the word +174 follow in stage_notice_end.
inline void stage_notice_fields(uint32_t task, uint32_t actor, uint32_t sixty) {
    wr8(task + 186, 0);
    wr8(task + 91, sixty);
    wr16(task + 180, 16);
    wr16(task + 160, sixty + 84u);
    wr32(task + 124, rd32(actor + act::X));
    wr32(task + 128, rd32(actor + act::HEIGHT) + 0xFFB80000u);  // 72.0 higher up
    wr32(task + 132, rd32(actor + act::DEPTH));
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(task + off, 0);
    wr16(task + 164, 0x0100);
}
inline void stage_notice_end(uint32_t task) {
    wr8(task + 187, 0);
    wr16(task + 174, 4);
}

// The attack box template GAME.BIN's box service reads from +4 of its block: the reaction code 0xB8, the
// byte 26, then nine words (the position offset and the two size triples).
inline void stage_box_template(uint32_t block, const uint16_t (&words)[9]) {
    wr8(block + 4, 0xB8);
    wr8(block + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(block + 6 + 2 * i, words[i]);
}
// The template of the stage characters' action 161.
constexpr uint16_t STAGE_BOX_161[9] = {8, 0xFFE2u, 0, 32, 4, 8, 0, 0, 0};

// The last height cases of the close-range input choice, after the one of an actor on its floor below
// an airborne opponent: the actor higher up than the opponent (the held stance bit, pressed 1 close or
// 4 farther), then both airborne with the actor lower down (nothing held). dx, dh: the distances. True
// with the pad words when one applies.
inline bool stage_close_heights(uint32_t actor, uint32_t opp, uint32_t dx, uint32_t dh, uint32_t *held,
                                uint32_t *pressed) {
    const int32_t ha = (int32_t)rd32(actor + act::HEIGHT), ho = (int32_t)rd32(opp + act::HEIGHT);
    const auto airborne = [](uint32_t a) {
        return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
    };
    uint32_t h;
    if (ha < ho)
        h = 0x20;
    else if (airborne(actor) && airborne(opp) && ha > ho)
        h = 0;
    else
        return false;
    if ((int32_t)dx < 0x00300000 && (int32_t)dh < 0x00500000) {
        *pressed = 1;
    } else if ((int32_t)dx < 0x00600000 && (int32_t)dh < 0x00600000) {
        *pressed = 4;
    } else {
        return false;
    }
    *held = h;
    return true;
}
