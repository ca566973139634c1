// The second computer-control task's move chooser: after a success roll, against the nearest opponent on
// the same depth line, a move picked from the distances, the two fighters' heights and random draws,
// written as the fighter's simulated pad words or as a completed command slot; most picks end with
// GAME.BIN's facing check. The one-in-64 and one-in-16 draws pass their masked value through the
// absolute value, the one-in-16 window draw and the parity draw are tested as they come.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_chooser_rules.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
uint32_t slot_by_facing(uint32_t a) {
    return rds8(a + act::FACING) != 0 ? 15 : 14;
}

constexpr uint32_t TOWARD = 0xFFFFu;  // a held word of dir, the pad bit toward the opponent

}  // namespace

// 060A0848: the move chooser of control record R4 (+8 the fighter A, +16 its nearest opponent O).
// 060A0B34: the rules past both fighters' floor tests (A on its floor, O in the air first), with R14 = A,
// R13 = O, R12 = dx, R8 = dh, R9 = 4, R10 = the facing check, R11 = 1 and dir on the stack.
SH2_INNER(st272_second_chooser, st272::F_060A0848, st272::F_060A0B34)
void st272_second_chooser(sh2_ctx *c, uint32_t entry) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (entry == st272::F_060A0B34) goto rules_c;
    push_saves(c, st272::SAVES_060A0848);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A0862u);
    c->r[4] = c->r[14];
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A087Au);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A088Au);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A089Au);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto rules_c;
    // Both on their floors.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x060A08F4u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) + 0x10u);
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x060A097Eu, 0x060A0986u);
    if (c->r[0] == 0) {
        slot = slot_by_facing(c->r[14]), changed = 0x1000;
        goto flag;
    }
    GRANDOM(c, 0x060A09A2u);
    if ((c->r[0] & 1u) == 0) {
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
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0AAAu, 0x060A0AB2u);
            if (c->r[0] == 0) {
                slot = 10, changed = 4;
                goto flag;
            }
        }
        goto rules_c;
    }
    if ((int32_t)c->r[12] < 0x300000) {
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
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0A24u, 0x060A0A2Cu);
        if (c->r[0] == 0) {
            slot = slot_by_facing(c->r[14]), changed = 1;
            goto flag;
        }
    } else if ((int32_t)c->r[12] >= 0x2000000) {
        goto rules_c;
    }
    GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A0A44u, 0x060A0A4Cu);
    if (c->r[0] == 0) {
        slot = slot_by_facing(c->r[14]), changed = 4;
        goto flag;
    }
rules_c : {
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
    GCALL_ARGS(c, c->r[10], 0x060A0BA2u, c->r[14], c->r[13]);
    goto leave;
flag:
    wr8(c->r[14] + done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_060A0848);
    RTS(c);
}
