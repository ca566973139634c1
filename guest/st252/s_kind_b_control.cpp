// Fighter kind B's computer control: the control task (the shared task body of
// guest/common/stage_kind_control.h with the kind's return points and move choice) and the move choice:
// from the success roll, the three distances to the nearest opponent, who stands on the floor and a few
// draws, simulated pad words (then the turn toward the opponent) or a completed command slot with the
// changed pad word for the kind's command check. Return points the code does not give are chosen inside
// each routine, one per call site.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint32_t { E_TOWARD_0 = 0x0609DAD0u, E_OPPONENT_FLOOR = 0x0609DAF0u, E_SLOT_15 = 0x0609DD10u };

// An outcome: the held and pressed words (press), or a slot's completed byte and the changed word.
constexpr uint32_t TOWARD = 0xFFFFu;  // the held word: the frame's toward word
constexpr uint32_t PAIR = 0x8000u;    // a slot offset of a facing pair: this one for facing 0, +4 else

}  // namespace

// 0609DA70: the move choice of control record R4 (R14 = A, R13 = O, R12 = dx, R8 = dy, R9 = 4, R10 = the
// turn routine, R11 = 1, the toward word in the frame's word). 0609DAD0: from the store of toward = 0x80;
// 0609DAF0: from the opponent's floor test; 0609DD10: the shared end of slot 14/15 with 4 (R0 = the slot
// byte's offset).
SH2_INNER(st252_kind_b_choice, st252::F_0609DA70, 0x0609DAD0u, 0x0609DAF0u, 0x0609DD10u)
void st252_kind_b_choice(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st252::SAVES_0609DA70;
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    bool turns = false;
    switch (entry) {
    case E_TOWARD_0: goto toward_0;
    case E_OPPONENT_FLOOR: goto opponent_floor;
    case E_SLOT_15: goto slot_15_end;
    default: break;
    }
    if (!kind_choice_start(c, S, 0, {0x0609DA90u, 0x0609DAA0u, 0x0609DAAEu, 0x0609DABCu})) return;
    goto step_4;
toward_0:
    c->r[9] = 4;
    wr32(c->r[15], 0x80);
step_4:
    if (!kind_grounded(c->r[14])) goto step_20;
opponent_floor:
    if (!kind_grounded(c->r[13])) goto step_20;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609DB08u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609DB10u);
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609DB20u);
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < 0x380000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x500000) {
            held = 0, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x600000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[12] < 0xC00000) {
            GRANDOM(c, 0x0609DBC6u);
            GABS(c, c->r[0] & 0x0Fu, 0x0609DBCEu);
            if (c->r[0] == 0) {
                flag = kind_done_of(10);
                changed = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 2 : 4;
                turns = true;
                goto set_flag;
            }
        }
        if ((int32_t)c->r[12] >= 0x2000000 || (int32_t)rds16(c->r[14] + act::GAUGE) <= 64) goto step_20;
        GRANDOM(c, 0x0609DC06u);
        GABS(c, c->r[0] & 0x07u, 0x0609DC0Eu);
        if (c->r[0] == 0) {
            flag = PAIR | kind_done_of(16), changed = 0x1000;
            goto set_flag;
        }
        goto step_20;
    }
    if ((int32_t)c->r[12] < 0x380000) {
        GRANDOM(c, 0x0609DC3Eu);
        GABS(c, c->r[0] & 0x0Fu, 0x0609DC46u);
        if (c->r[0] == 0) {
            flag = kind_done_of(11), changed = 0;
            turns = true;
            goto set_flag;
        }
    }
    if ((int32_t)c->r[12] < 0x300000) {
        held = 0, pressed = 4;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x800000) {
        GRANDOM(c, 0x0609DCA6u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609DCAEu);
        if (c->r[0] == 0) {
            flag = PAIR | kind_done_of(14), changed = 1;
            goto set_flag;
        }
    }
    if ((int32_t)c->r[12] >= 0x1000000) goto step_20;
    GRANDOM(c, 0x0609DCDAu);
    GABS(c, c->r[0] & 0x0Fu, 0x0609DCE2u);
    if (c->r[0] == 0) {
        c->r[0] = kind_done_of(rds8(c->r[14] + act::FACING) == 0 ? 14 : 15);
    slot_15_end:
        wr8(c->r[14] + c->r[0], c->r[11]);
        wr16(c->r[14] + act::CHANGED, c->r[9]);
        goto leave;
    }
    if ((int32_t)c->r[12] < 0xC00000) {
        held = TOWARD, pressed = 1;
        goto press;
    }
step_20:
    if (kind_grounded(c->r[14]) && kind_airborne(c->r[13])) {
        if ((int32_t)c->r[12] < 0x200000) {
            GRANDOM(c, 0x0609DD2Eu);
            GABS(c, c->r[0] & 0x0Fu, 0x0609DD36u);
            if (c->r[0] == 0) {
                flag = kind_done_of(10), changed = 1;
                turns = true;
                goto set_flag;
            }
        }
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[8] < 0x600000) {
            flag = PAIR | kind_done_of(8), changed = 1;
            goto set_flag;
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[8] < 0x800000) {
            flag = PAIR | kind_done_of(8), changed = 4;
            goto set_flag;
        }
    }
    {
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[13] + act::HEIGHT);
        const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
        if (ha < ho) {  // A higher than O
            if (dx < 0x300000 && dy < 0x500000) {
                held = 0x20, pressed = 1;
                goto press;
            }
            if (dx < 0x500000 && dy < 0x600000) {
                held = 0x20, pressed = 4;
                goto press;
            }
            goto leave;
        }
        if (kind_airborne(c->r[14]) && kind_airborne(c->r[13]) && ha > ho) {  // both up, A lower
            if (dx < 0x400000) {
                if (dy < 0x600000) {
                    held = 0, pressed = 1;
                    goto press;
                }
                goto leave;
            }
            if (dx < 0x700000 && dy < 0x600000) {
                held = 0, pressed = 4;
                goto press;
            }
        }
    }
    goto leave;
press:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609DE70u, c->r[14], c->r[13]);
    goto leave;
set_flag:
    if (flag & PAIR) {
        flag &= ~PAIR;
        if (rds8(c->r[14] + act::FACING) != 0) flag += 4;
    }
    wr8(c->r[14] + flag, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (turns) GCALL_ARGS(c, c->r[10], 0x0609DE9Eu, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
