// The fighter kind of 060B49D4 (VS.BIN's type B45FC shifted by 0x3D8): the routines of its first stretch
// whose calls return to other points than the shared bodies' (the set-up, the starters, the movement
// check and mode 26 are the shared bodies, guest/tvs/bodies.inc). The command routine steps the kind's
// own button sequences; the fourth check turns the guard button and the attack buttons into the common
// guard and attack actions.
#include "guest/common/eng.h"
#include "guest/common/eng_types_input.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's slots and their step tables, in the order the command routine steps them.
constexpr slot_seq SLOTS[] = {{8, vs::KIND4_COMMANDS_8},     {9, vs::KIND4_COMMANDS_9},
                              {10, vs::COMMANDS_8},          {12, vs::COMMANDS_12},
                              {13, vs::COMMANDS_13},         {14, vs::KIND8C60_COMMANDS_20},
                              {15, vs::KIND8C60_COMMANDS_21}};
// The common sequences' call returns 12 bytes in (after the three pushes, the load and the call), the
// matcher calls 8 bytes apart from 0x16 on.
constexpr input_type COMMAND{vs::F_060B4DFC, SLOTS, 7, false, 0x0C};

// The fourth check's end: R0 = `r0`, the scratch word released, PR popped.
void fourth_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606E06C);
    RTS(c);
}

// An attack start of the fourth check: the target through R3, then R0 = 1.
void fourth_start(sh2_ctx *c, uint32_t target, uint32_t ret) {
    c->r[3] = target;
    GCALL(c, c->r[3], ret);
    fourth_leave(c, 1);
}

}  // namespace

// 060B51D4: the command routine of fighter R4 (R14 the fighter, R13 the matcher).
SH2_ENTRY void tvs_060B51D4(sh2_ctx *c) {
    input(c, &tvs_reloc, COMMAND);
}

// 060B557A: the fourth check of fighter R4. The held word is kept in the scratch word; held 0x0002 starts
// the guard (action 60) whatever is pressed; else by held 0x0020 the pressed 0x0001 (before 0x0004)
// starts 178 or 177, without it 178 or 176. R0 = 1 after a start, else 0.
SH2_ENTRY void tvs_060B557A(sh2_ctx *c) {
    push_saves(c, vs::SAVES_0606E06C);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[3] = (uint32_t)rds16(c->r[4] + c->r[0]);
    wr16(c->r[15], c->r[3]);
    if (c->r[3] & 0x0002u) {
        c->r[2] = tvs::F_0606C3A8;
        GCALL(c, c->r[2], 0x060B5590u);
        return fourth_leave(c, 1);
    }
    c->r[0] = act::PRESSED;
    c->r[2] = (uint32_t)rds16(c->r[4] + c->r[0]);
    if (rd16(c->r[15]) & 0x0020u) {
        if (c->r[2] & 0x0001u) return fourth_start(c, tvs::F_0606C5D0, 0x060B55B8u);
        if (c->r[2] & 0x0004u) return fourth_start(c, tvs::F_0606C5AE, 0x060B55CAu);
        return fourth_leave(c, 0);
    }
    if (c->r[2] & 0x0001u) return fourth_start(c, tvs::F_0606C5D0, 0x060B55DCu);
    if (c->r[2] & 0x0004u) return fourth_start(c, tvs::F_0606C58C, 0x060B55EEu);
    fourth_leave(c, 0);
}
