// The yielding-opponent control task: a computer-control sub-task that fights with its character
// through the simulated pad until the character is down to an eighth of its points, then takes it out
// of the fight (no side, a jump to the back, one of the actions 64 to 66) until the next event stands
// it up again. It ends itself when the character is gone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CTL_STATE = 2, CTL_TARGET = 12, CTL_NEAREST = 16, CTL_TIMER = 24;  // the record's
constexpr uint32_t HELD = 418, PRESSED = 420, THIRD = 422;  // the actor's simulated pad words

// An eighth of the actor's maximum points, truncated toward zero.
uint32_t eighth(uint32_t a) {
    uint32_t m = rds16(a + act::POINTS_MAX);
    if ((int32_t)m < 0) m += 7;
    return shar(m, 3);
}

}  // namespace

// 0609A41A: the yielding-opponent control task's handler, R4 = its control record.
// 0609A488: the pad reset and the control states (R4 = the event mode byte's address, R12 = 0,
// R13 = the record, R14 = the actor).
SH2_INNER(st061_yielding, 0x0609A41Au, 0x0609A488u)
void st061_yielding(sh2_ctx *c, uint32_t entry) {
    const bool inside = entry == 0x0609A488u;
    if (inside) goto pads;
    push_saves(c, st061::SAVES_0609A41A);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + 8);
    if (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        c->r[4] = c->r[13];
        pop_saves(c, st061::SAVES_0609A41A);
        GJUMP(c, k0::F_060093FA);
    }
    if (rds8(k0::STORY_PAUSE) != 0) goto leave;
    c->r[4] = k0::STORY_EVENT;
    if (rds8(c->r[4]) != 0 && rd16(c->r[13] + CTL_STATE) < 3) goto leave;
    c->r[12] = 0;
    wr16(c->r[14] + THIRD, c->r[12]);
pads:
    wr16(c->r[14] + PRESSED, c->r[12]);
    wr16(c->r[14] + HELD, c->r[12]);
    switch (rd16(c->r[13] + CTL_STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
        wr16(c->r[13] + CTL_STATE, 1);
        goto fight;
    case 1: goto fight;
    case 2: goto yielded;
    case 3: goto landing;
    case 4:
        if (rds8(c->r[4]) == 0) goto leave;
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5C2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr16(c->r[13] + CTL_STATE, c->r[12]);
        goto leave;
    default: goto leave;
    }

fight:
    if ((int32_t)rds16(c->r[13] + CTL_TIMER) > 0) {
        wr16(c->r[13] + CTL_TIMER, rd16(c->r[13] + CTL_TIMER) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609A4C4u, c->r[14]);
        wr32(c->r[13] + CTL_TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609A4CCu);
        wr16(c->r[13] + CTL_TIMER, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[13] + CTL_TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609A4E2u, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609A4EAu, c->r[14]);
    wr32(c->r[13] + CTL_NEAREST, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st061::F_060A1724, 0x0609A4F8u, c->r[13]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x0609A500u, c->r[13]);
    }
    if ((int32_t)rds16(c->r[14] + act::POINTS) <= (int32_t)eighth(c->r[14])) {
        wr8(c->r[14] + act::BOX_MASK, c->r[12]);
        wr8(c->r[14] + act::SIDE, 0xFF);
        wr8(c->r[14] + act::SAVED_SIDE, 0xFF);
        wr8(c->r[14] + act::PANEL, c->r[12]);
        wr16(c->r[13] + CTL_STATE, 2);
    }
    goto leave;

yielded:
    wr16(c->r[14] + act::POINTS, eighth(c->r[14]));
    if (rd8(c->r[14] + act::ACTION) != 16) goto leave;
    GCALL_ARGS(c, game::F_06062876, 0x0609A556u, c->r[14], rd32(c->r[14] + act::X), 0x00F00000u, 0x40u);
    wr16(c->r[13] + CTL_STATE, 3);
landing:
    if (rd8(c->r[14] + act::ACTION) != 16) goto leave;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A56Cu, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609A574u, c->r[14]);
    GCALL_ARGS(c, game::F_06063504, 0x0609A57Cu, 3u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A584u, c->r[0]);
    wr8(c->r[14] + act::ACTION, 0x40 + c->r[0]);
    wr16(c->r[13] + CTL_STATE, 4);
leave:
    pop_saves(c, st061::SAVES_0609A41A);
    RTS(c);
}
