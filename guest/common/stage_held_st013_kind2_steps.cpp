// The per-frame steps of ST013.BIN's second stage kind, written once against ST013.BIN's addresses for the
// stages that hold the kind at a shift: the command recognisers (GAME.BIN's standard ones, then slots 16
// and 17 of the kind's special move), the check routine the check flags steer and its three checks
// (special move, ground attacks, air attacks), the motion step that picks the kind's own modes, and the
// reaction step.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT16_DONE = 354, SLOT17_DONE = 358;  // completed flags (+288 + 4n + 2)
constexpr uint32_t REGEN = 250, REGEN_MAX = 252;          // s16 third value pair and its maximum

// The second half of the recognisers: R14 = the actor, R6 = 16, PR and R14 pushed.
void slots_16_17(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    c->r[5] = stg13k2::CMD_SLOT16;
    GCALL(c, stg13k2::F_0606925C, img(m, 0x0609D1F0u));
    c->r[4] = c->r[14];
    pop_saves(c, stg13k2::SAVES_0609D1DC);
    c->r[5] = stg13k2::CMD_SLOT17;
    c->r[6] = 17;
    GJUMP(c, stg13k2::F_0606925C);
}

// The check routine past the push of R14 (R14 = the actor).
void move_check(sh2_ctx *c, const sh2_reloc *m) {
    push(c, c->pr);
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, stg13k2::F_0609D1FE), img(m, 0x0609D5DAu));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, stg13k2::F_0609D562), img(m, 0x0609D5EAu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, stg13k2::F_0609D39A), img(m, 0x0609D5FEu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, stg13k2::F_0609D4B6), img(m, 0x0609D612u));
    }
done:
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// The air checks' ending: R2 = the routine to call for actor R4 with R0 = 1 after it; the routine's frame
// (PR, a halfword local) on the stack.
void second_set_call(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, c->r[2], img(m, 0x0609D4CCu));
    c->r[0] = 1;
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

// The reaction itself (R0 = 275 for the pending reaction), as a tail call.
void reaction_tail(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t reaction = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    pop_saves(c, stg13k2::SAVES_0609D634);
    GJUMP(c, reaction == 184 ? img(m, stg13k2::F_0609C15A) : stg13k2::F_06069540);
}

}  // namespace

// 0609D1DC: the per-frame recognisers of actor R4; 0609D1E8 from slot 16 on (R6 = 16, R14 the actor).
SH2_BODY(stg_0609D1DC, stg13k2::F_0609D1DC, stg13k2::F_0609D1E8)
void stg_0609D1DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg13k2::F_0609D1DC) {
        push_saves(c, stg13k2::SAVES_0609D1DC);
        c->r[14] = c->r[4];
        GCALL(c, stg13k2::F_0606CE6E, img(m, 0x0609D1E6u));
        c->r[6] = 16;
    }
    slots_16_17(c, m);
}

// 0609D5BC: the check routine of actor R4 (R14 pushed, then 0609D5C0 with R14 the actor).
SH2_BODY(stg_0609D5BC, stg13k2::F_0609D5BC, stg13k2::F_0609D5C0)
void stg_0609D5BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg13k2::F_0609D5BC) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    move_check(c, m);
}

// 0609D39A: the ground attacks: the held directions and the newly pressed buttons choose an attack;
// R0 = 1 when one was started. The pressed word is kept in a halfword local.
SH2_BODY(stg_0609D39A, stg13k2::F_0609D39A)
void stg_0609D39A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, stg13k2::SAVES_0609D39A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    wr16(c->r[15], rd16(c->r[14] + act::PRESSED));
    c->r[12] = 0;
    {
        const uint32_t d = c->r[13], n = rd16(c->r[15]);
        const bool b1 = (n & 0x0001u) != 0, b4 = (n & 0x0004u) != 0;
        const uint32_t a161 = img(m, stg13k2::F_0609C18E);
        uint32_t routine = 0;
        bool box = false;
        if (d == 0) {
            routine = b1 ? stg13k2::F_0606AF70 : b4 ? stg13k2::F_0606AF0C : 0;
        } else if (d == 0x80 || d == 0x40) {
            routine = b1 ? stg13k2::F_0606AF70 : b4 ? a161 : 0;
            box = !b1 && b4;
        } else if (d == 0x20) {
            routine = b1 ? stg13k2::F_0606B058 : b4 ? stg13k2::F_0606AF0C : 0;
        } else if (d & 0x20) {
            routine = b1 ? stg13k2::F_0606B058 : b4 ? a161 : 0;
        }
        if (routine == 0) goto done;
        c->r[12] = 1;
        c->r[4] = c->r[14];
        if (!box) {
            GCALL(c, routine, img(m, 0x0609D45Au));
            goto done;
        }
        GCALL(c, a161, img(m, 0x0609D468u));
    }
    {
        static const int16_t WORDS[9] = {8, -32, 0, 32, 8, 8, 32, 0, 0};
        wr8(stg13k2::BOX + 4, 0xB8);
        wr8(stg13k2::BOX + 5, 0x1A);
        for (uint32_t i = 0; i < 9; ++i) wr16(stg13k2::BOX + 6 + 2 * i, (uint16_t)WORDS[i]);
    }
    c->r[4] = c->r[14];
    c->r[5] = stg13k2::BOX;
    GCALL(c, stg13k2::F_0606E0E0, img(m, 0x0609D4A0u));
done:
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, stg13k2::SAVES_0609D39A);
    RTS(c);
}

// 0609D4B6: the air attacks: held 0x0002 is action 60, else newly pressed 0x0001 action 178 and 0x0004
// the kind's action 176; R0 = 1 when one was started. 0609D4C8: the shared call (R2 = routine).
SH2_BODY(stg_0609D4B6, stg13k2::F_0609D4B6, stg13k2::F_0609D4C8)
void stg_0609D4B6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg13k2::F_0609D4C8) return second_set_call(c, m);
    push_saves(c, stg13k2::SAVES_0609D4B6);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::PRESSED));
    if (rd16(c->r[4] + act::HELD) & 0x0002u) {
        c->r[2] = stg13k2::F_0606AED8;
    } else if (rd16(c->r[15]) & 0x0001u) {
        c->r[2] = stg13k2::F_0606B100;
    } else if (rd16(c->r[15]) & 0x0004u) {
        c->r[2] = img(m, stg13k2::F_0609C1C0);
    } else {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, stg13k2::SAVES_0609D4B6);
        RTS(c);
        return;
    }
    second_set_call(c, m);
}

// 0609D562: the special move: on a changed 0x1000 the completed slot 16 (facing 0) or else slot 17
// (facing 1) fires the paid move and is consumed; R0 = 1 then, whether the points sufficed or not.
SH2_BODY(stg_0609D562, stg13k2::F_0609D562)
void stg_0609D562(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, stg13k2::SAVES_0609D562);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        if (rd8(c->r[14] + SLOT16_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL(c, img(m, stg13k2::F_0609C1E2), img(m, 0x0609D584u));
            wr8(c->r[14] + SLOT16_DONE, 0);
            c->r[13] = 1;
        } else if (rd8(c->r[14] + SLOT17_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, stg13k2::F_0609C1E2), img(m, 0x0609D5A0u));
            wr8(c->r[14] + SLOT17_DONE, 0);
            c->r[13] = 1;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, stg13k2::SAVES_0609D562);
    RTS(c);
}

// 0609D634: the kind's motion step: its own modes 17 and 26 to 28, GAME.BIN's common step for the rest,
// then the check routine again when the actor asks for it.
SH2_BODY(stg_0609D634, stg13k2::F_0609D634)
void stg_0609D634(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, stg13k2::SAVES_0609D634);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL(c, img(m, stg13k2::F_0609C224), img(m, 0x0609D654u)); break;
    case 26: GCALL(c, img(m, stg13k2::F_0609C540), img(m, 0x0609D65Cu)); break;
    case 27: GCALL(c, img(m, stg13k2::F_0609CACE), img(m, 0x0609D664u)); break;
    case 28: GCALL(c, img(m, stg13k2::F_0609CBD8), img(m, 0x0609D66Cu)); break;
    default: GCALL(c, stg13k2::F_0606943C, img(m, 0x0609D674u)); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, stg13k2::F_0609D5BC), img(m, 0x0609D686u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, stg13k2::SAVES_0609D634);
    RTS(c);
}

// 0609D696: the kind's reaction step: the third value pair kept full, a held-back action cancelled into
// action 192 by a new 0x0004, then the pending reaction (184 the kind's own). 0609D6D2: from the reaction
// on (R0 = 275, R14 the actor).
SH2_BODY(stg_0609D696, stg13k2::F_0609D696, stg13k2::F_0609D6D2)
void stg_0609D696(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg13k2::F_0609D696) {
        push_saves(c, stg13k2::SAVES_0609D634);
        c->r[14] = c->r[4];
        wr16(c->r[14] + REGEN_MAX, 9999);
        wr16(c->r[14] + REGEN, 9999);
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 &&
            (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, stg13k2::F_0606B144, img(m, 0x0609D6D0u));
        }
        c->r[0] = act::REACTION;
    }
    reaction_tail(c, m);
}
