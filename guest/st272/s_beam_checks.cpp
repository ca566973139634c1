// The beam-charging fighter's command and airborne checks, R4 = the actor; R0 = 1 when an action was
// started (the command check also when the points did not suffice), else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT16_DONE = 354, SLOT17_DONE = 358;  // completed flags of recogniser slots 16 and 17

// The airborne check from its start: PR pushed, the newly pressed word kept in a halfword below; held
// 0x0002 is action 60, else a newly pressed 0x0001 action 178 and 0x0004 the airborne shot.
void airborne(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A1F8A);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::PRESSED));
    if (rd16(c->r[4] + act::HELD) & 0x0002u) {
        c->r[2] = game::F_0606AED8;
    } else if (rd16(c->r[15]) & 0x0001u) {
        c->r[2] = game::F_0606B100;
    } else if (rd16(c->r[15]) & 0x0004u) {
        c->r[2] = st272::F_060A0C94;
    } else {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, st272::SAVES_060A1F8A);
        RTS(c);
        return;
    }
    GCALL(c, c->r[2], 0x060A1FA0u);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_060A1F8A);
    RTS(c);
}

}  // namespace

// 060A1F8A: the airborne check.
SH2_ENTRY void st272_060A1F8A(sh2_ctx *c) {
    airborne(c);
}

// 060A2036: the command check: on a changed 0x1000 the completed slot 16 (facing 0) or else slot 17
// (facing 1) starts the charged beam and is consumed.
SH2_ENTRY void st272_060A2036(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A2036);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        if (rd8(c->r[14] + SLOT16_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st272::F_060A0CB6, 0x060A2058u);
            wr8(c->r[14] + SLOT16_DONE, 0);
            c->r[13] = 1;
        } else if (rd8(c->r[14] + SLOT17_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st272::F_060A0CB6, 0x060A2074u);
            wr8(c->r[14] + SLOT17_DONE, 0);
            c->r[13] = 1;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, st272::SAVES_060A2036);
    RTS(c);
}
