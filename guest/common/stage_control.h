// Record work that the stage overlays' computer-control tasks and command moves share: plain writes and
// decisions without guest calls, so each routine keeps its own calls, return points and entries.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The close-range choices' tests: the actor on its floor, in the air above it, and a word signed
// below a bound.
inline bool stage_on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool stage_in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
inline bool stage_below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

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

// The rush actions' object left behind (the effect request `q`): the actor's position, no motion and
// twice its scale (stage_rush_place), then after the action byte 65 its look: the frame word 128, the
// byte +54 = 0, the opposite facing and the actor's word +174 (stage_rush_look).
inline void stage_rush_place(uint32_t a, uint32_t q) {
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
    wr16(q + 42, 2u * rd16(a + act::SCALE));
}
inline void stage_rush_look(uint32_t a, uint32_t q) {
    wr8(q + 54, 0);
    wr16(q + 50, 128);
    wr8(q + 55, 1u - rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
}

// The missile action's missile `o` of the actor `a`: frame word 0x1850, the position (the second
// missile starts in front of the actor and lower), the facing, the word +174 + 1, the scale plus
// `bonus`, the timers, the identity bytes and the owner. The products are left in *macl as the guest
// leaves them.
inline void stage_missile_fields(uint32_t a, uint32_t o, uint32_t bonus, bool second, uint32_t *macl) {
    const uint32_t width = (uint32_t)(int32_t)rds16(a + act::SCALE_X);
    const uint32_t height = (uint32_t)(int32_t)rds16(a + 168);
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    wr16(o + 160, 0x1850);
    *macl = width * 0x2400u;
    wr32(o + 124, second ? rd32(a + act::X) - s * *macl : rd32(a + act::X));
    *macl = height * (second ? 0x4000u : 0x6A00u);
    wr32(o + 128, rd32(a + act::HEIGHT) - *macl);
    wr32(o + 132, rd32(a + act::DEPTH));
    wr8(o + 187, rd8(a + act::FACING));
    wr16(o + 174, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + 164, rd16(a + act::SCALE) + bonus);
    wr16(o + 180, 16);
    wr16(o + 176, second ? 256 : 0);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}
// Its companion object `o`: the owner, the timer 56, the identity bytes, the scale, the facing and the
// word +174; the actor's +196 names it.
inline void stage_missile_companion(uint32_t a, uint32_t o) {
    wr32(o + 8, a);
    wr16(o + act::FRAME_TIMER, 56);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr16(o + 164, rd16(a + act::SCALE));
    wr8(o + 187, rd8(a + act::FACING));
    wr16(o + 174, rd16(a + act::DEPTH_BIAS));
    wr32(a + act::STATUS_OBJ, o);
}
