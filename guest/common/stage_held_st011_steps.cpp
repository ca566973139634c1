// The per-frame steps of ST011.BIN's stage character, written once against ST011.BIN's addresses for the
// stages that hold the character at a shift: the reaction step, the command recognisers, the input step
// (an idle action drawn now and then in actions 22 and 23, else the decisions the frame's check flags
// select) and the motion step (the character's modes 26 to 29, GAME.BIN's motion step for the others).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OTHER_STAT = 254;    // s16 of the actor +204 points to, lowered by the reaction step
constexpr uint32_t CHECKS_AGAIN = 274;  // s8: 1 = run the input checks once more after the motion step

}  // namespace

// The reaction step from its two entries: the start (R14 = the actor) and the continuation at
// 0609B604 (R0 = 86, the action's offset, PR and R14 pushed).
SH2_BODY(stg_0609B5C6, st011::F_0609B5C6, st011::F_0609B604)
void stg_0609B5C6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st011::SAVES_0609B5C6;
    if (entry == st011::F_0609B604) goto rest;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        const uint32_t other = rd32(c->r[14] + act::HITTER);
        if (action >= 64 && action <= 66 && other != 0)
            wr16(other + OTHER_STAT, rd16(other + OTHER_STAT) - 4u);
    }
    c->r[0] = act::ACTION;
rest : {
    const uint32_t action = rd8(c->r[14] + c->r[0]);
    if (action >= 0x60 && action < 0x63 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609B62Cu));
    }
}
    c->r[4] = c->r[14];
    const uint32_t target =
        rd8(c->r[14] + act::REACTION) == 0xB8 ? img(m, st011::F_0609ADFC) : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

// 0609B08A: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 from their tables.
SH2_BODY(stg_0609B08A, st011::F_0609B08A)
void stg_0609B08A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st011::SAVES_0609B5C6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609B094u));
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609B09Eu), c->r[14], game::ST061_B_SLOT8, 8);
    // The shared tail: R14 popped, on to the routine in R3.
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    c->r[3] = game::F_0606925C;
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}

// The input checks from their entries: the start, the random idle draw of actions 22 and 23 at
// 0609B4C0 (R2 = the scene byte's address), its case 1 at 0609B4F2 (R13 = the drawn case) and the
// flag bits 1 and 3 at 0609B526 (R0 = 273). R14 = the actor, R14, R13 and PR pushed.
SH2_BODY(stg11_0609B49C, st011::F_0609B49C, st011::F_0609B4C0, st011::F_0609B4F2, st011::F_0609B526)
void stg11_0609B49C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st011::SAVES_0609B49C;
    if (entry == st011::F_0609B4C0) goto idle_draw;
    if (entry == st011::F_0609B4F2) goto idle_1;
    if (entry == st011::F_0609B526) goto bits_1_3;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 22 && rd8(c->r[14] + act::ACTION) != 23) goto flags;
    c->r[2] = k0::STORY_EVENT;
idle_draw:
    if (rd8(c->r[2]) != 0) goto flags;
    GCALL(c, k0::F_06012336, img(m, 0x0609B4CAu));
    if ((c->r[0] & 0x1FFu) != 0) goto flags;
    GCALL(c, k0::F_06012336, img(m, 0x0609B4D4u));
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609B4DCu));
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[14];
    if (c->r[13] == 0) {
        GCALL(c, img(m, st011::F_0609AD72), img(m, 0x0609B4ECu));
        goto done;
    }
    if (c->r[13] == 2) {
        pop_saves(c, S);
        GJUMP(c, img(m, st011::F_0609ADD0));
    }
    if (c->r[13] != 1) goto done;
idle_1:
    c->r[4] = c->r[14];
    GCALL(c, img(m, st011::F_0609ADA4), img(m, 0x0609B4F8u));
    goto done;
flags:
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609B0AC), img(m, 0x0609B50Cu));
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609B436), img(m, 0x0609B51Cu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = act::CHECKS;
bits_1_3:
    if ((rd8(c->r[14] + c->r[0]) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609B238), img(m, 0x0609B530u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609B3C4), img(m, 0x0609B540u));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609B568: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// extra run of the input checks when one was asked for.
SH2_BODY(stg_0609B568, st011::F_0609B568)
void stg_0609B568(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st011::SAVES_0609B5C6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, img(m, st011::F_0609AF40), img(m, 0x0609B586u)); break;
    case 27: GCALL(c, img(m, st011::F_0609AFB4), img(m, 0x0609B58Eu)); break;
    case 28: GCALL(c, img(m, st011::F_0609AFEA), img(m, 0x0609B596u)); break;
    case 29: GCALL(c, img(m, st011::F_0609B04C), img(m, 0x0609B59Eu)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x0609B5A6u)); break;
    }
    if (rds8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609B49C), img(m, 0x0609B5B6u));
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    // The shared tail: PR and R14 popped.
    pop_saves(c, S);
    RTS(c);
}
