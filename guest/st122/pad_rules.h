// The computer controls' pad rules: the distance bounds, the floor tests, and the end of a rule (the
// held and pressed words written, the turn toward the opponent through R11, the frame and its two local
// words popped). Each end runs as the last statement of its entry.
//
// Registers: R14 = the fighter, R13 = the opponent, R11 = the turn service.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

constexpr int32_t PAD_D32 = 0x00200000, PAD_D48 = 0x00300000, PAD_D64 = 0x00400000, PAD_D80 = 0x00500000,
                  PAD_D96 = 0x00600000, PAD_D128 = 0x00800000;

inline bool pad_on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool pad_in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
inline int32_t pad_height(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}

// The routine's return: the two local words dropped, the frame `s` popped.
inline void pad_leave(sh2_ctx *c, const sh2_saves &s) {
    c->r[15] += 8;
    pop_saves(c, s);
    RTS(c);
}
// The turn toward the opponent (its return point `ret`), then the return.
inline void pad_face(sh2_ctx *c, const sh2_saves &s, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], ret);
    pad_leave(c, s);
}
