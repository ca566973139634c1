// Record work of the stage overlays' sprite effect objects (a 212-byte task that plays one animation of
// a sprite set where it was spawned, then frees itself): plain writes and tests without guest calls, so
// each stage's spawner and handler keep their own calls, return points and entries.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

// The spawner's copies of the effect description d into the new object o, up to the animation number;
// stage_effect_copy_rest copies the rest.
// stage_effect_copy_motion: the copies after the scale's (the six speeds and accelerations, the animation).
inline void stage_effect_copy_motion(uint32_t o, uint32_t d) {
    for (uint32_t k = 0; k < 6; ++k) wr32(o + obj::VX + 4 * k, rd32(d + 16 + 4 * k));
    wr8(o + obj::ANIMATION, rd8(d + 52));
}
inline void stage_effect_copy(uint32_t o, uint32_t d) {
    wr16(o + obj::COLOUR, rd16(d + 50));
    wr32(o + obj::X, rd32(d + 4));
    wr32(o + obj::HEIGHT, rd32(d + 8));
    wr32(o + obj::DEPTH, rd32(d + 12));
    wr16(o + obj::SCALE, rd16(d + 42));
    stage_effect_copy_motion(o, d);
}
inline void stage_effect_copy_rest(uint32_t o, uint32_t d) {
    wr8(o + obj::BEHAVIOUR, rd8(d + 54));
    wr8(o + obj::FACING, rd8(d + 55));
    wr16(o + obj::HEADING, rd16(d + 44));
    wr16(o + obj::DEPTH_BIAS, rd16(d + 46));
    wr32(o + obj::PARENT, rd32(d + 0));
}

// The animation restarted: the frame timer -1, the frame length 8, the frame, its flags and the one-frame
// offsets 0.
inline void stage_effect_anim_restart(uint32_t o) {
    wr16(o + obj::FRAME_TIMER, 0xFFFF);
    wr8(o + obj::FRAME_LEN, 8);
    for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y}) wr8(o + f, 0);
}

// The start step's fields after the draw record's preparation, from the sprite set record (the pattern
// table, the animation table and a third word): draw job 1, pattern 0, the animation restarted;
// stage_effect_start_end writes the base scales and the part record's first word.
inline void stage_effect_start(uint32_t o, uint32_t sprites) {
    wr16(o + obj::DRAW_JOB, 1);
    wr32(o + obj::PATTERN_TABLE, rd32(sprites));
    wr16(o + obj::PATTERN, 0);
    wr32(o + obj::ANIM, rd32(sprites + 4));
    wr32(o + obj::BOXES, rd32(sprites + 8));
    stage_effect_anim_restart(o);
}
inline void stage_effect_start_end(uint32_t o) {
    wr16(o + obj::STRETCH_X, 0x0100);
    wr16(o + obj::STRETCH_Y, 0x0100);
    wr32(o + obj::FLOOR, 0);
}

// After the frame's load: the frame's X offset mirrored by bit 0 of the facing, the flip bits (facing
// XOR the frame's, from bit 4 up) and the frame's pattern.
// stage_effect_look: the flip bits and the pattern alone.
inline void stage_effect_look(uint32_t o) {
    wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
}
inline void stage_effect_frame(uint32_t o) {
    if (rd8(o + obj::FACING) & 1) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    stage_effect_look(o);
}

// After the placement: the draw word and the rotation (mirrored for any non-zero facing); true when the
// sprite lies in the screen window widened by sh2_wide_x (the widened lower bound for both axes).
inline bool stage_effect_placed(uint32_t o) {
    wr16(o + obj::DRAW_WORD, rd16(o + obj::COLOUR));
    const uint32_t heading = rd16(o + obj::HEADING);
    wr16(o + obj::ANGLE, rd8(o + obj::FACING) != 0 ? 0x400u - heading : heading);
    const int32_t w = sh2_wide_x, x = rds16(o + obj::SCREEN_X), y = rds16(o + obj::SCREEN_Y);
    return -64 - w < x && x < 384 + w && -64 - w < y && y < 480;
}

// The fields of the 320-byte burst object (GAME.BIN's handler of action 12, motion mode 44) that a
// defeated fighter a leaves in its place, after the object's blocks are cleared: at a's place and at
// rest, its size (a's scale x 16 / 256), facing, draw order + 1, scale, bit and owner.
inline void stage_burst_object_fields(uint32_t p, uint32_t a) {
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 12);
    wr8(p + act::MOTION, 44);
    wr16(p + act::COLOUR, 0x1840);
    wr32(p + act::X, rd32(a + act::X));
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) wr32(p + off, 0);
    wr32(p + act::MOTION_WORD, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 16) / 256));
    wr16(p + 182, 64);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, 0xFE);
    wr32(p + 8, a);
}
