// What the computer controls of the stage's own kinds share without guest calls: the end test of the
// controlled actor with the clearing of its pad words, and the record tests of the attack choices.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The first steps of a control handler, record R, actor A: below state 48 an actor that is gone (run
// length 0) or past running (task state 2 or more) ends the control (state 48, true: go to the state
// switch with the pad words untouched). Else false while the event byte holds the input (the handler
// returns), else the pad words cleared and true.
inline bool control_live(uint32_t r, uint32_t a, uint32_t zero) {
    if (rd16(r + tsk::STATE) < 48 && (rd16(a + act::STATE) >= 2 || rd16(a + act::RUN) == 0)) {
        wr16(r + tsk::STATE, 48);
        return true;
    }
    if (rd8(k0::STORY_EVENT) != 0) return false;
    wr16(a + act::HELD, zero);
    wr16(a + act::PRESSED, zero);
    wr16(a + act::CHANGED, zero);
    return true;
}

inline bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
inline bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}
