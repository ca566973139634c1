// The special fighter's computer control: the control task's handler (the wait for the fighter, the
// pad words cleared each frame, the random steering target, the attack choice against the nearest
// opponent, GAME.BIN's guard reaction, the end once the fighter has left) and the attack choice (another
// depth plane: the command-done bytes of the far specials; the same plane: a fixed tree over the
// distances, the floors, the points and random rolls that writes pad words or command-done bytes).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BFF4: the changed word = R3 and return (the attack choice's tail; other stages hold its code).
SH2_SAME(0x0609BFF4, st05vs_0609BFF4)

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// ---- The control task

enum task_entry : uint32_t {
    // 0609BB2A: the control task's handler, R4 = the task (run by the kernel's task loop only). 0609BB8A:
    // state 0 and 0609BBBA: state 16 (R14 = the task, R13 = the fighter, R12 = 0); 0609BBE6: state 16 past
    // the new target, R0 = the random number of the countdown.
    TK_START = 0x0609BB2Au,
    TK_STATE0 = 0x0609BB8Au,
    TK_STATE16 = 0x0609BBBAu,
    TK_DRAWN = 0x0609BBE6u,
};

}  // namespace

// The handler. R14 = the task, R13 = its fighter, R12 = 0 (the pad words' clear value).
SH2_INNER(st05vs_task, 0x0609BB2Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u)
void st05vs_task(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609BB2A;
    switch (e) {
    case TK_START: break;
    case TK_STATE0: goto state0;
    case TK_STATE16: goto state16;
    case TK_DRAWN: goto drawn;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if ((int32_t)rds16(c->r[14] + ctl::STATE) < 48 &&
        ((int32_t)rds16(c->r[13] + tsk::STATE) >= 2 || rd16(c->r[13] + tsk::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto leave;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rds16(c->r[14] + ctl::STATE)) {
    case 0: goto state0;
    case 16: goto state16;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }
state0:
    if (rd16(c->r[13] + tsk::STATE) == 0) goto leave;
    wr16(c->r[14] + ctl::RETARGET, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BBA2u, c->r[13]);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, 0);
    wr32(c->r[13] + act::VHEIGHT, 0);
    wr16(c->r[14] + ctl::STATE, 16);
    goto leave;
state16:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609BBDCu, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, st05vs::F_0609BBE6);
    drawn:
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BC02u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609BC0Cu, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, st05vs::F_0609BC54, 0x0609BC1Cu, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
leave:
    pop_saves(c, S);
    RTS(c);
}

namespace {

// ---- The attack choice

enum choice_entry : uint32_t {
    // 0609BC54: the attack choice of the task R4. 0609BC5C: with R14 to R11 pushed (R4 = the task).
    // 0609BC8E, 0609BCC0, 0609BCF2: past the absolute values of dx, dy and dz (R0). 0609BD24: the changed
    // word 0x1000 and return. 0609BD7C: both fighters on their floors. 0609BDEA and 0609C24C: the
    // turn-toward tail. 0609C058: the height cases.
    CH_START = 0x0609BC54u,
    CH_CHAIN = 0x0609BC5Cu,
    CH_DX = 0x0609BC8Eu,
    CH_DY = 0x0609BCC0u,
    CH_DZ = 0x0609BCF2u,
    CH_FAR_CHANGED = 0x0609BD24u,
    CH_FLOORS = 0x0609BD7Cu,
    CH_TAIL = 0x0609BDEAu,
    CH_TAIL_2 = 0x0609C24Cu,
    CH_HEIGHTS = 0x0609C058u,
};

constexpr uint32_t SAME_PLANE = 0x00100000u;  // 16.0: the widest depth difference of one plane

}  // namespace

// The attack choice with R4 = the task. From the distances on: R14 = the fighter, R11 = its opponent,
// R12 = dx, R9 = dy, R8 = 0x800000, R10 = the turn-toward routine, R13 = 1 (the command-done value);
// in the same plane the locals [R15] = the direction toward the opponent, [R15 + 4] = that and down.
// Each outcome ends the call: pad words and the turn-toward tail, a command-done byte with a changed
// word (the tail after some), the held word alone, or nothing.
SH2_INNER(st05vs_choice, 0x0609BC54u, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u,
          0x0609BD7Cu, 0x0609BDEAu, 0x0609C058u, 0x0609C24Cu)
void st05vs_choice(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609BC54;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    bool turn = false;
    switch (e) {
    case CH_START: break;
    case CH_CHAIN: goto chain;
    case CH_DX: goto dx;
    case CH_DY: goto dy;
    case CH_DZ: goto dz;
    case CH_FAR_CHANGED: goto far_changed;
    case CH_FLOORS: goto floors;
    case CH_TAIL_2:
    case CH_TAIL: goto tail;
    case CH_HEIGHTS: goto heights;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
chain:
    push_saves(c, S, 4);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0x00800000u;
    c->r[10] = game::F_0606EEFE;
    c->r[13] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BC7Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), st05vs::F_0609BC8E);
dx:
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), st05vs::F_0609BCC0);
dy:
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), st05vs::F_0609BCF2);
dz:
    if (!stage_below(SAME_PLANE, c->r[0])) goto same_plane;
    // Another plane: the far specials' command-done bytes by the facing, with the changed bit 0x1000.
    if (stage_below(c->r[12], c->r[8]) && (int32_t)rds16(c->r[14] + act::GAUGE) > 16) {
        GRANDOM(c, 0x0609BD02u);
        GABS(c, c->r[0] & 0xFu, 0x0609BD0Au);
        if (c->r[0] == 0) {
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? done_of(14) : done_of(15)), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 0x1000u);
            goto leave;
        }
    }
    if (!stage_below(0x00FFFFFFu, c->r[12]) && (int32_t)rds16(c->r[14] + act::GAUGE) > 128) {
        GRANDOM(c, 0x0609BD3Au);
        GABS(c, c->r[0] & 0xFu, 0x0609BD42u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? done_of(18) : done_of(19)), c->r[13]);
        far_changed:
            wr16(c->r[14] + act::CHANGED, 0x1000u);
        }
    }
    goto leave;

same_plane:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X)) {
        wr32(c->r[15], 0x80);
        wr32(c->r[15] + 4, 0xA0);
    } else {
        wr32(c->r[15], 0x40);
        wr32(c->r[15] + 4, 0x60);
    }
    c->r[0] = act::FLOOR;
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[11])) goto heights;

floors:
    // Both on their floors: a jump toward the opponent in the window 128.0 to 160.0, else by the parity
    // of a random number the odd or the even distance rows.
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && stage_below(c->r[12], 0x00A00000u)) {
        GRANDOM(c, 0x0609BD9Cu);
        if ((c->r[0] & 0xFu) == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[11] + act::X);
            goto held_only;
        }
    }
    GRANDOM(c, 0x0609BDCCu);
    if ((c->r[0] & 1u) != 0) {
        if (stage_below(c->r[12], 0x00380000u)) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        if (stage_below(c->r[12], 0x00400000u)) {
            held = 0, pressed = 1;
            goto press;
        }
        if (stage_below(c->r[12], 0x00500000u)) {
            held = rd32(c->r[15]), pressed = 1;
            goto press;
        }
        if (stage_below(c->r[12], 0x00600000u)) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        if (stage_below(c->r[12], c->r[8])) {
            held = 0, pressed = 4;
            goto press;
        }
        if (stage_below(c->r[12], 0x01800000u)) {
            GRANDOM(c, 0x0609BE5Cu);
            GABS(c, c->r[0] & 0xFu, 0x0609BE64u);
            if (c->r[0] == 0) {
                slot = 14, changed = 0x0004;
                goto done_by_facing;
            }
        }
        if (stage_below(c->r[12], 0x02000000u) && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM(c, 0x0609BE9Au);
            GABS(c, c->r[0] & 0xFu, 0x0609BEA2u);
            if (c->r[0] == 0) {
                slot = 16, changed = 0x1000;
                goto done_by_facing;
            }
        }
        goto heights;
    }
    if (stage_below(c->r[12], 0x00380000u)) {
        slot = 20, changed = 0x0004;
        goto done_by_facing;
    }
    if (stage_below(c->r[12], 0x00400000u)) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (stage_below(c->r[12], 0x00600000u)) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (stage_below(c->r[12], c->r[8])) {
        GRANDOM(c, 0x0609BF1Au);
        GABS(c, c->r[0] & 0xFu, 0x0609BF22u);
        if (c->r[0] == 0) {
            slot = 10, changed = 0x0001, turn = true;
            goto done;
        }
        held = rd32(c->r[15] + 4), pressed = 4;
        goto press;
    }
    if (stage_below(c->r[12], 0x01000000u)) {
        GRANDOM(c, 0x0609BF5Au);
        GABS(c, c->r[0] & 0xFu, 0x0609BF62u);
        if (c->r[0] == 0) {
            slot = 14, changed = 0x0001;
            goto done_by_facing;
        }
    }
    if (stage_below(c->r[12], 0x01800000u) && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM(c, 0x0609BFA2u);
        GABS(c, c->r[0] & 0xFu, 0x0609BFAAu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? done_of(8) : done_of(9)), c->r[13]);
            c->r[3] = 0x1000;
            goto changed_r3;
        }
    }
    if (stage_below(c->r[12], 0x02000000u) && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM(c, 0x0609C00Cu);
        GABS(c, c->r[0] & 0xFu, 0x0609C014u);
        if (c->r[0] == 0) {
            slot = 10, changed = 0x1000, turn = true;
            goto done;
        }
    }

heights:
    // Block A: the fighter on its floor, the opponent above its floor.
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[11])) {
        if (stage_below(c->r[12], 0x00200000u) && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM(c, 0x0609C080u);
            GABS(c, c->r[0] & 0xFu, 0x0609C088u);
            if (c->r[0] == 0) {
                slot = 10, changed = 0x1000, turn = true;
                goto done;
            }
        }
        if (stage_below(c->r[12], 0x00400000u) && stage_below(c->r[9], 0x00600000u)) {
            slot = 8, changed = 0x0001;
            goto done_by_facing;
        }
        if (stage_below(c->r[12], c->r[8]) && stage_below(c->r[9], c->r[8])) {
            slot = 10, changed = 0x0004, turn = true;
            goto done;
        }
    }
    // Block B: the fighter higher up than the opponent.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        if (stage_below(c->r[12], 0x00300000u)) {
            if (stage_below(c->r[9], 0x00500000u)) {
                GRANDOM(c, 0x0609C122u);
                GABS(c, c->r[0] & 0xFu, 0x0609C12Au);
                if (c->r[0] == 0) goto slot12;
                held = 0x20, pressed = 1;
                goto press;
            }
            if (stage_below(c->r[9], 0x00600000u)) {
                held = 0x20, pressed = 4;
                goto press;
            }
        } else if (stage_below(c->r[12], 0x00600000u) && stage_below(c->r[9], 0x00600000u)) {
            held = 0x20, pressed = 4;
            goto press;
        }
        if (stage_below(c->r[12], c->r[8]) && stage_below(c->r[9], c->r[8])) {
            GRANDOM(c, 0x0609C19Au);
            GABS(c, c->r[0] & 0xFu, 0x0609C1A2u);
            if (c->r[0] == 0) {
                slot = 4, changed = 0x0001;
                goto done;
            }
        } else if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
            GRANDOM(c, 0x0609C1C6u);
            GABS(c, c->r[0] & 0xFu, 0x0609C1CEu);
            if (c->r[0] == 0) {
                slot = 4, changed = 0x0004;
                goto done;
            }
        }
    }
    // Block C: both above their floors, the fighter lower down than the opponent.
    if (stage_in_air(c->r[14]) && stage_in_air(c->r[11]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        if (stage_below(c->r[12], 0x00300000u)) {
            if (stage_below(c->r[9], 0x00500000u)) {
                GRANDOM(c, 0x0609C20Au);
                GABS(c, c->r[0] & 0xFu, 0x0609C212u);
                if (c->r[0] == 0) goto slot12;
                held = 0, pressed = 1;
                goto press;
            }
            if (stage_below(c->r[9], 0x00600000u)) {
                held = 0, pressed = 4;
                goto press;
            }
        } else if (stage_below(c->r[12], 0x00600000u) && stage_below(c->r[9], 0x00600000u)) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    goto leave;

slot12:
    // Slot 12's command-done byte with the held word cleared, the changed word left as it is.
    wr8(c->r[14] + done_of(12), c->r[13]);
    wr16(c->r[14] + act::HELD, 0);
    goto leave;
held_only:
    wr16(c->r[14] + act::HELD, (int32_t)c->r[2] < (int32_t)c->r[3] ? 0x90u : 0x50u);
    goto leave;
done_by_facing:
    if (rd8(c->r[14] + act::FACING) != 0) ++slot;
done:
    wr8(c->r[14] + done_of(slot), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (turn) goto tail;
    goto leave;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
tail:
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, c->r[10], 0x0609C254u);
    goto leave;
changed_r3:
    wr16(c->r[14] + act::CHANGED, c->r[3]);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
