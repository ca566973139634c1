// The event routine's frame and record as its pieces share them: the frame slots, the record's fields,
// and the small pieces of record work every scene repeats (plain memory and register work, no calls).
#pragma once
#include <stdint.h>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace st103_ev {

// Frame slots (R15 + n after the 156 bytes).
constexpr uint32_t LOCALS = 156;
constexpr uint32_t F_RECORD = 152, F_ACTOR = 148, F_ACTOR2 = 144, F_TASK = 140, F_SHIFT = 124;
constexpr uint32_t F_RESULT_0 = 120, F_RESULT_8 = 96, F_RESULT_7 = 92, F_RESULT_12 = 84, F_RESULT_11 = 80;
constexpr uint32_t F_RESULT_10 = 76, F_LEVEL = 68, F_PICTURE = 64, F_LOOP = 60;

// Fields of the event record.
constexpr uint32_t STATE = 10, STEP = 11, COMMANDS = 12, LIST = 36, PICTURE = 44, FADE = 48, COUNTER = 52;
constexpr uint32_t TARGET_X = 56, CENTRE_STEP = 60, HALF_STEP = 64, CAMERA_X = 68, HALF = 76, PARAMS = 80;
constexpr uint32_t KEPT_TARGET = 136;

constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t ACTOR0 = k0::STORY_ACTORS, SLOT7 = k0::STORY_ACTORS + 4 * 7,
                   SLOT8 = k0::STORY_ACTORS + 4 * 8;

// One event-script step of a scene: the actor-table slot (a fixed actor's by its index when `fixed`), the
// participant number, the result's frame slot and the return point.
struct script_step {
    uint32_t slot;
    bool fixed;
    uint32_t lane, result, ret;
};

// The event record from the frame, as every piece of the routine reloads it (R0 = 152).
inline uint32_t record(sh2_ctx *c) {
    c->r[0] = F_RECORD;
    return rd32(c->r[15] + F_RECORD);
}
inline uint32_t frame_actor(const sh2_ctx *c) {
    return rd32(c->r[15] + F_ACTOR);
}
inline uint32_t fixed_0() {
    return rd32(game::FIXED_SLOTS);
}
// The script command byte and the parameter longword of actor-table slot n.
inline void command(sh2_ctx *c, uint32_t n, uint32_t v) {
    wr8(record(c) + COMMANDS + n, v);
}
inline void param(sh2_ctx *c, uint32_t n, uint32_t v) {
    wr32(record(c) + PARAMS + 4 * n, v);
}
// The counter +52 lowered by one; its new value.
inline uint32_t count_down(sh2_ctx *c) {
    const uint32_t v = rd32(record(c) + COUNTER) - 1;
    wr32(record(c) + COUNTER, v);
    return v;
}
// The colour-shift block at frame +124: every component lowered by the counter (256 = black), `count`
// colours from `src` to `dst`; R4 = the block.
inline void colour_shift(sh2_ctx *c, uint32_t count, uint32_t src, uint32_t dst) {
    const uint32_t b = c->r[15] + F_SHIFT, v = 0u - rd32(record(c) + COUNTER);
    wr16(b + 0, v);
    wr16(b + 2, v);
    wr16(b + 4, v);
    wr16(b + 6, count);
    wr32(b + 8, src);
    wr32(b + 12, dst);
    c->r[4] = b;
}
inline uint32_t sext16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}

// The registers of a script step's call: R5 = the record (R0 = 152), R4 = the slot, R6 = the participant.
inline void script_args(sh2_ctx *c, const script_step &k) {
    c->r[5] = record(c);
    c->r[4] = k.fixed ? rd32(game::FIXED_SLOTS + 4 * k.slot) : k.slot;
    c->r[6] = k.lane;
}

}  // namespace st103_ev
