// The tactic and the steering of the computer player of fighter kind 8C20 (eng_kind8c20_control.cpp),
// which another module holds with another frame: VS.BIN's copy keeps R14..R10 and tests its masked
// draws directly; a copy may keep more registers (and locals for the toward bit and the depth
// distance) and pass its 1-in-32 and 1-in-16 draws through the kernel's absolute value.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace k8c20 {

struct frame {
    const sh2_saves &saves;  // pushed at the head, popped at every end
    int locals;              // longs below the saves: 2 holds the toward bit at +0 and |dz| at +4
    bool abs_draws;          // the 1-in-32 and 1-in-16 draws pass through the absolute value
};

}  // namespace k8c20

// The tactic and the steering under map `m` with frame `k`; the SH2_BODY entries run VS.BIN's frame.
void eng_8c20_tactic(sh2_ctx *c, const sh2_reloc *m, const k8c20::frame &k);
void eng_8c20_steering(sh2_ctx *c, const sh2_reloc *m, const k8c20::frame &k);
