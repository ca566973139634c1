// The record work of the stage computer controls' close-range decisions (ST03VS.BIN's tasks A and B and
// the stages that hold them): the distance bands, the command slots' completed bytes, who stands or is
// in the air, and the simulated pad words and slot completions they write into the controlled actor.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace stage_close {

constexpr int32_t D16 = 0x100000, D32 = 0x200000, D48 = 0x300000, D64 = 0x400000, D80 = 0x500000,
                  D96 = 0x600000, D112 = 0x700000, D128 = 0x800000, D160 = 0xA00000, D192 = 0xC00000,
                  D256 = 0x1000000, D320 = 0x1400000, D512 = 0x2000000;

inline constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The completed byte of `slot` when the facing is 0, of the next slot otherwise.
inline uint32_t by_facing(uint32_t a, uint32_t slot) {
    return done_of(rd8(a + act::FACING) != 0 ? slot + 1 : slot);
}
inline bool stands(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
inline int32_t height_of(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}
inline void pads(uint32_t a, uint32_t held, uint32_t pressed) {
    wr16(a + act::HELD, held);
    wr16(a + act::PRESSED, pressed);
}
inline void complete(uint32_t a, uint32_t flag, uint32_t changed) {
    wr8(a + flag, 1);
    wr16(a + act::CHANGED, changed);
}

}  // namespace stage_close
