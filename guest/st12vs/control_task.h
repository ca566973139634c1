// The first steps of the stage's computer-control tasks, the same for every fighter kind: the end
// (state 48) once the controlled fighter has ended, else nothing during an event or the fighter's pad
// words cleared. Memory only: each task keeps its own calls.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Task t over fighter a: false when the task does nothing more this frame (an event runs).
inline bool st12vs_control_begin(uint32_t t, uint32_t a) {
    if (rd16(t + ctl::STATE) < 48 && (rd16(a + tsk::STATE) >= 2 || rd16(a + tsk::RUN) == 0)) {
        wr16(t + ctl::STATE, 48);
        return true;
    }
    if (rd8(k0::STORY_EVENT) != 0) return false;
    wr16(a + act::HELD, 0);
    wr16(a + act::PRESSED, 0);
    wr16(a + act::CHANGED, 0);
    return true;
}

// |a - b| of two 16.16 values, without a call (the input steps' distances).
inline int32_t st12vs_absdiff(uint32_t a, uint32_t b) {
    const int32_t d = (int32_t)(a - b);
    return d < 0 ? (int32_t)(0u - (uint32_t)d) : d;
}
