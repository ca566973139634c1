// Character D's computer control: a control record's handler that starts the actor standing, hunts a
// random target with GAME.BIN's approach step and runs the attack decision and the guard reaction
// against the nearest opponent; the decision presses buttons or completes the character's command flags
// by the distances and the draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_cpu_hunt.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NEAREST = 16, TIMER = 24;  // control record fields
constexpr uint32_t SLOT8 = 322, SLOT9 = 326, SLOT10 = 330, SLOT11 = 334, SLOT12 = 338, SLOT13 = 342;

enum decision_entry : uint32_t {
    D_START = 0x0609DD78u,
    D_JUMP_TEST = 0x0609DEA8u,
    D_FAR = 0x0609DF96u,
    D_SLOT9 = 0x0609DFD6u,
};

bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// 0609DC6E: the control record's handler (R4; R14 = the record, R13 = the actor, R12 = 0): the end
// test, the event hold, the pad words cleared, then the state: 0 starts the actor standing, 16 hunts and
// fights, 48 and 49 free the record.
SH2_ENTRY void st231_0609DC6E(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609C2B8);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    if (rd16(c->r[14] + tsk::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, 48);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609DCCCu);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, 16);
        goto leave;
    case 16:
        if (!stage_cpu_retarget(c, {0x0609DD02u, 0x0609DD0Au, 0x0609DD1Cu})) return;
        if (!stage_cpu_nearest(c, 0x0609DD26u)) return;
        if (c->r[0] == 0) goto leave;
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609DD78, 0x0609DD34u);
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609C2B8);
        GJUMP(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609C2B8);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
leave:
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
}

// 0609DD78: the attack decision of control record R4 against its nearest opponent, after a success roll
// (R14 = the actor, R13 = the opponent, R11 = dx, R12 = 1, R9 = 4, R10 = the turn, R8 = the absolute
// value; the stack words: dz, later the direction toward the opponent, and dy): the rare slot 8 command,
// then within 16.0 in depth the duel on the floor by a draw and the bands of dx, and the height cases.
// 0609DEA8: at the duel's draw with T = dx above 0xA00000 (T set: the jump toward the opponent).
// 0609DF96: the far band: the slot 10/11 command and the slot 9 command by draws.
// 0609DFD6: the slot 9 command.
SH2_INNER(st231_char_d_decide, 0x0609DD78u, 0x0609DEA8u, 0x0609DF96u, 0x0609DFD6u)
void st231_char_d_decide(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0, changed = 0, slot_0 = 0, slot_1 = 0, dx = 0, dy = 0;
    switch (e) {
    case D_JUMP_TEST:
        if (c->t) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x0050u : 0x0090u);
            goto leave;
        }
        goto duel_draw;
    case D_FAR: goto far;
    case D_SLOT9: goto slot9;
    default: break;
    }
    push_saves(c, st231::SAVES_0609ADBE);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609DD8Cu);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[12] = 1;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[8] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[8], 0x0609DDA6u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[8], 0x0609DDB2u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[8], 0x0609DDBEu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15], c->r[0]);

    // The rare slot 8 command, both on their floors.
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609DDD6u, 0x0609DDDEu);
        if (c->r[0] == 0) {
            if (lt(c->r[11], 0x01000000u) || lt(c->r[11], 0x02000000u)) {
                wr8(c->r[14] + SLOT8, c->r[12]);
                wr16(c->r[14] + act::CHANGED, lt(c->r[11], 0x01000000u) ? c->r[12] : c->r[9]);
                goto turn;
            }
        }
    }
    if ((int32_t)rd32(c->r[15]) > 0x00100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    if (!(on_floor(c->r[14]) && on_floor(c->r[13]))) goto heights;
    c->t = (int32_t)c->r[11] > 0x00A00000;
duel_draw:
    GRANDOM(c, 0x0609DEB0u);
    dx = c->r[11];
    if (c->r[0] & 1) {
        if (lt(dx, 0x00300000u)) {
            held = rd32(c->r[15]), pressed = c->r[9];
            goto press;
        }
        if (lt(dx, 0x00400000u)) {
            held = 0, pressed = c->r[12];
            goto press;
        }
        if (lt(dx, 0x00500000u)) {
            held = rd32(c->r[15]), pressed = c->r[12];
            goto press;
        }
        if (lt(dx, 0x00600000u)) {
            held = rd32(c->r[15]), pressed = c->r[9];
            goto press;
        }
        if (lt(dx, 0x00800000u)) {
            slot_0 = SLOT10, slot_1 = SLOT11, changed = c->r[12];
            goto command;
        }
        if (lt(dx, 0x00A00000u)) {
            GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609DF26u, 0x0609DF2Eu);
            if (c->r[0] == 0) {
                slot_0 = SLOT10, slot_1 = SLOT11, changed = c->r[12];
                goto command;
            }
        }
        goto far;
    }
    if (lt(dx, 0x00300000u)) {
        held = 0x20u, pressed = c->r[12];
        goto press;
    }
    if (lt(dx, 0x00400000u)) {
        held = 0x20u, pressed = c->r[9];
        goto press;
    }
    if (lt(c->r[11], 0x00A00000u)) {
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609DF5Au, 0x0609DF62u);
        if (c->r[0] == 0) {
            slot_0 = SLOT12, slot_1 = SLOT13, changed = c->r[12];
            goto command;
        }
    }
    if (lt(c->r[11], 0x01400000u)) {
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609DF7Au, 0x0609DF82u);
        if (c->r[0] == 0) {
            slot_0 = SLOT12, slot_1 = SLOT13, changed = c->r[9];
            goto command;
        }
    }
    goto heights;
far:
    if (lt(c->r[11], 0x01400000u)) {
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609DFA2u, 0x0609DFAAu);
        if (c->r[0] == 0) {
            slot_0 = SLOT10, slot_1 = SLOT11, changed = c->r[9];
            goto command;
        }
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609DFC6u, 0x0609DFCEu);
    if (c->r[0] != 0) goto heights;
slot9:
    wr8(c->r[14] + SLOT9, c->r[12]);
    goto turn;
heights:
    dx = c->r[11], dy = rd32(c->r[15] + 4);
    if (on_floor(c->r[14]) && in_air(c->r[13]) && lt(dx, 0x00300000u) && lt(dy, 0x00600000u)) {
        held = 0, pressed = c->r[9];
        goto press;
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (lt(dx, 0x00300000u) && lt(dy, 0x00600000u)) {
            held = 0, pressed = c->r[12];
            goto press;
        }
        if (lt(dx, 0x00700000u) && lt(dy, 0x00800000u)) {
            held = 0x20u, pressed = c->r[9];
            goto press;
        }
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT) &&
        lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
        held = 0x20u, pressed = c->r[12];
        goto press;
    }
    goto leave;
command:
    wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? slot_0 : slot_1), c->r[12]);
    wr16(c->r[14] + act::CHANGED, changed);
    goto leave;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609E00Cu, c->r[14], c->r[13]);
leave:
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609ADBE);
    RTS(c);
}
