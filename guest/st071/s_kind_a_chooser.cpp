// Kind A's computer move chooser: after a success roll, against the nearest opponent on the same depth
// line, a move picked from the distances, the two fighters' heights and random draws, written as the
// fighter's simulated pad words or as a completed command slot; most picks end with GAME.BIN's facing
// check, which turns the fighter toward the opponent instead when it faces away.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_chooser_rules.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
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

enum entry : uint32_t {
    // 0609B7C8: the move chooser of control record R4 (+8 the fighter, +16 its nearest opponent).
    START = 0x0609B7C8u,
    ROLLED = 0x0609B7E2u,    // R0 = the roll's result
    DEPTH = 0x0609B80Eu,     // R12 = dx, R8 = dh
    O_FLOOR = 0x0609B854u,   // A on its floor
    O_HEIGHT = 0x0609B858u,  // R3 = O's floor
    WINDOW = 0x0609B866u,    // step 6a
    HELD_90 = 0x0609B884u,
    HELD_AT_R0 = 0x0609B8CAu,  // R0 = 418: the held word 0x50
    PRESSED_1000 = 0x0609B8E8u,
    RARE = 0x0609B8FEu,        // R0 = the draw of step 6c
    STORE_R3 = 0x0609B91Au,    // halfword [A + R0] = R3, then step 6d
    TABLE_P = 0x0609B92Au,     // T = dx >= 0x300000
    TABLE_P_40 = 0x0609B94Cu,  // dx >= 0x400000
    SLOT14_1 = 0x0609B9DCu,    // +346 = R11, +422 = R11
    CHANGED_4 = 0x0609BA12u,   // +422 = R9
    FACE = 0x0609BB1Cu,
};

}  // namespace

// R14 = A, R13 = O, R12 = dx, R8 = dh, R9 = 4, R10 = the facing check, R11 = 1; [R15] = D.
SH2_INNER(st071_kind_a_chooser, 0x0609B7C8u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u,
          0x0609B884u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu,
          0x0609B9DCu, 0x0609BA12u, 0x0609BB1Cu)
void st071_kind_a_chooser(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st071::SAVES_0609B7C8;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    switch (e) {
    case START: break;
    case ROLLED: goto rolled;
    case DEPTH: goto depth;
    case O_FLOOR: goto o_floor;
    case O_HEIGHT: goto o_height;
    case WINDOW: goto window;
    case HELD_90: c->r[0] = act::HELD, c->r[3] = 0x90; goto store_and_leave;
    case HELD_AT_R0: c->r[3] = 0x50; goto store_and_leave;
    case PRESSED_1000: c->r[0] = act::PRESSED, c->r[3] = 0x1000; goto store_and_leave;
    case RARE: goto rare;
    case STORE_R3: wr16(c->r[14] + c->r[0], c->r[3]); goto pick;
    case TABLE_P: goto table_p;
    case TABLE_P_40: goto table_p_40;
    case SLOT14_1:
        wr8(c->r[14] + done_of(14), c->r[11]);
        wr16(c->r[14] + act::CHANGED, c->r[11]);
        goto leave;
    case CHANGED_4: wr16(c->r[14] + act::CHANGED, c->r[9]); goto leave;
    case FACE: goto face;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609B7E2u);
rolled:
    c->r[4] = c->r[14];
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609B7FAu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609B80Au);
    c->r[8] = c->r[0];
depth:
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609B81Au);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14])) goto chain;
o_floor:
    c->r[3] = rd32(c->r[13] + act::FLOOR);
    c->r[0] = act::FLOOR;
o_height:
    if (rd32(c->r[13] + act::HEIGHT) != c->r[3]) goto chain;
    c->r[3] = 0x800000;
window:
    if ((int32_t)c->r[12] > (int32_t)c->r[3] && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609B874u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM(c, 0x0609B8FEu);
rare:
    if ((c->r[0] & 0x3Fu) == 0) {
        slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 0x1000;
        goto flag;
    }
pick:
    GRANDOM(c, 0x0609B922u);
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
            GRANDOM(c, 0x0609BA2Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                slot = 10, changed = 4;
                goto flag;
            }
        }
        goto chain;
    }
    c->r[3] = 0x300000;
    c->t = (int32_t)c->r[12] >= (int32_t)c->r[3];
table_p:
    if (!c->t) {
        held = TOWARD, pressed = 4;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        held = 0, pressed = 1;
        goto pad;
    }
table_p_40:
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
        GRANDOM(c, 0x0609B9A4u);
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 1;
            goto flag;
        }
    } else if ((int32_t)c->r[12] >= 0x2000000) {
        goto chain;
    }
    GRANDOM(c, 0x0609B9C4u);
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
face:
    GCALL_ARGS(c, c->r[10], 0x0609BB22u, c->r[14], c->r[13]);
    goto leave;
store_and_leave:
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto leave;
flag:
    wr8(c->r[14] + done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

SH2_SAME(0x0609BADC, st071_0609BA12)
