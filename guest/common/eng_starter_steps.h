// The steps that the action starters of the fighter kinds of 060A1424 and of types 55/57 share: the field
// writes on the fighter in R14 (the offset in R0, as the guest forms it), the common return with PR and
// R14 popped, and the two clearing calls through R3 (the action reset and the speed clear). The calls are
// macros: GCALL returns from the enclosing routine, so they stay in the starter itself.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void b8(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr8(c->r[14] + c->r[0], v);
}
void l32(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr32(c->r[14] + c->r[0], v);
}
// PR and R14 popped, back to PR.
void leave(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

}  // namespace

// The action reset (R14 = R4 in the call's slot) and the speed clear (R4 = R14 in its slot), through R3.
#define ENG_STARTER_RESET(c, m, ret)                                                                         \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D6E8);                                                                \
        (c)->r[14] = (c)->r[4];                                                                              \
        GCALL((c), (c)->r[3], (ret));                                                                        \
    } while (0)
#define ENG_STARTER_SPEEDS(c, m, ret)                                                                        \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D70A);                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (ret));                                                                        \
    } while (0)
