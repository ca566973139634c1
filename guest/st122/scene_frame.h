// The scene director's frame and its scene record, as the event blocks use them: the record's address at
// frame +152, its fields, the command byte (+12) and parameter (+80) of each actor slot, the block's step
// (+11) and the step timer (+52).
#pragma once
#include <stdint.h>

#include "runtime/sh2_unit.h"

namespace st122_scene {

constexpr uint32_t W_RECORD = 152;  // frame: the scene record
constexpr uint32_t STEP = 11, CMD = 12, TIMER = 52, PARAM = 80;

inline uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}
inline uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
inline void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
inline void set_cmd(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + CMD + slot, v);
}
inline void set_param(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + PARAM + 4 * slot, v);
}
inline void set_step(const sh2_ctx *c, uint32_t s) {
    wr8(record(c) + STEP, s);
}
// The step timer less one; true on the frame it reaches 0.
inline bool count_down(const sh2_ctx *c) {
    set_field(c, TIMER, field(c, TIMER) - 1u);
    return field(c, TIMER) == 0;
}

}  // namespace st122_scene
