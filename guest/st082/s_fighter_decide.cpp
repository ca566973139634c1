// The fighter kind's computer move decision: after a success roll, against the nearest opponent on the same
// depth line, a move picked from the distances, the two fighters' heights and random draws, written as the
// fighter's simulated pad words or as a completed command slot; most picks end with GAME.BIN's facing
// check, which turns the fighter toward the opponent instead when it faces away.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_chooser_rules.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

constexpr uint32_t TOWARD = 0xFFFFu;  // a held word of D, the pad bit toward the opponent

}  // namespace

// R14 = A, R13 = O, R12 = dx, R8 = dh, R9 = 4, R10 = the facing check, R11 = 1; [R15] = D.
// 0609E7B0: the move decision of control record R4 (+8 the fighter, +16 its nearest opponent).
// 0609E818: the decision past the depth test: the pad bit toward the opponent by T (1: the fighter at or
// past the opponent's X), then the rules (R14 = the fighter, R13 = the opponent, R12 = dx, R8 = dy; the
// frame and its local in place).
SH2_INNER(st082_chooser, 0x0609E7B0u, 0x0609E818u)
void st082_chooser(sh2_ctx *c, uint32_t entry) {
    const bool at_side = entry == 0x0609E818u;
    const sh2_saves &S = st082::SAVES_0609E7B0;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (at_side) goto side;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609E7CAu);
    c->r[4] = c->r[14];
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609E7E2u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609E7F2u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609E802u);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    c->t = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X);
side:
    wr32(c->r[15], c->t ? 0x40u : 0x80u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14])) goto chain;
    c->r[3] = rd32(c->r[13] + act::FLOOR);
    c->r[0] = act::FLOOR;
    if (rd32(c->r[13] + act::HEIGHT) != c->r[3]) goto chain;
    c->r[3] = 0x800000;
    if ((int32_t)c->r[12] > (int32_t)c->r[3] && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609E85Cu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM(c, 0x0609E8E6u);
    if ((c->r[0] & 0x3Fu) == 0) {
        slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 0x1000;
        goto flag;
    }
    GRANDOM(c, 0x0609E90Au);
    if ((c->r[0] & 1u) == 0) {
        // Table Q.
        if ((int32_t)c->r[12] < 0x300000) {
            held = 0x20, pressed = 1;
            goto pad;
        }
        if ((int32_t)c->r[12] < 0x500000) {
            held = 0x20, pressed = 4;
            goto pad;
        }
        if ((int32_t)c->r[12] < 0x800000) {
            slot = 10, changed = 1;
            goto flag;
        }
        if ((int32_t)c->r[12] < 0x1000000) {
            GRANDOM(c, 0x0609EA12u);
            if ((c->r[0] & 0x0Fu) == 0) {
                slot = 10, changed = 4;
                goto flag;
            }
        }
        goto chain;
    }
    c->r[3] = 0x300000;
    c->t = (int32_t)c->r[12] >= (int32_t)c->r[3];
    if (!c->t) {
        held = TOWARD, pressed = 4;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        held = 0, pressed = 1;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        held = 0, pressed = 4;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x600000) {
        held = TOWARD, pressed = 1;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x800000) {
        held = TOWARD, pressed = 4;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x1000000) {
        GRANDOM(c, 0x0609E98Cu);
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 1;
            goto flag;
        }
    } else if ((int32_t)c->r[12] >= 0x2000000) {
        goto chain;
    }
    GRANDOM(c, 0x0609E9ACu);
    if ((c->r[0] & 0x0Fu) == 0) {
        slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 4;
        goto flag;
    }
chain : {
    stage_air_pick pick{};
    switch (stage_chooser_air_rules(c->r[14], c->r[13], (int32_t)c->r[12], (int32_t)c->r[8], &pick)) {
    case STAGE_AIR_PAD: held = pick.held, pressed = pick.pressed; goto pad;
    case STAGE_AIR_SLOT: slot = pick.slot, changed = pick.changed; goto flag;
    case STAGE_AIR_NONE: break;
    }
}
    goto leave;
pad:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609EB0Au, c->r[14], c->r[13]);
    goto leave;
flag:
    wr8(c->r[14] + done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
