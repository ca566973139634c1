// The type C character's computer control: the task that waits for its actor, sets it standing, and each
// frame clears its pad words, re-picks a random target now and then, lets GAME.BIN's steering and guard
// reaction run and, with an opponent near, the close-range rules; and those rules, which by the distances
// and the two actors' standing write simulated pad words or complete a command sequence.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t CTL_ACTOR = 8, CTL_TARGET = 12, CTL_NEAREST = 16, CTL_TIMER = 24;  // of the block

// The control task from the state store on: R14 = the block, R13 = the actor, R12 = 0, R0 = the state.
void dispatch(sh2_ctx *c, bool store) {
    const sh2_saves &S = st103::SAVES_060A55F8;
    if (store) wr16(c->r[14] + tsk::STATE, c->r[0]);
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) break;
        wr16(c->r[14] + CTL_TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x060A5662u);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, 16);
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + CTL_TIMER) > 0) {
            wr16(c->r[14] + CTL_TIMER, rd16(c->r[14] + CTL_TIMER) - 1);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, 0x060A568Eu);
            wr32(c->r[14] + CTL_TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, 0x060A5694u);
            wr16(c->r[14] + CTL_TIMER, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + CTL_TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, 0x060A56A6u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x060A56ACu);
        wr32(c->r[14] + CTL_NEAREST, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A570C, 0x060A56B8u);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

// The close-range rules' exits: the opponent faced (R10 = the facing service), then the return; the
// frame R14 to R8, PR and a word (the toward bit) pushed.
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st103::SAVES_060A570C);
    RTS(c);
}
void face(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x060A5B28u);
    leave(c);
}
void pad(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}
// A slot of the pair by the facing (the first for facing 0) completed, +422 = w.
void facing_slot(sh2_ctx *c, uint32_t slot0, uint32_t w) {
    wr8(c->r[14] + done_of(rd8(c->r[14] + act::FACING) == 0 ? slot0 : slot0 + 1), 1);
    wr16(c->r[14] + act::CHANGED, w);
}

// R0 = |draw & mask| with the draw's and the absolute value's return points; true when it is 0.
#define GATE_DRAW(c, mask, r1, r2, fail)                                                                     \
    do {                                                                                                     \
        GCALL((c), k0::F_06012336, (r1));                                                                    \
        (c)->r[4] = (c)->r[0] & (mask);                                                                      \
        GCALL((c), k0::F_0601BBBC, (r2));                                                                    \
        if ((c)->r[0] != 0) goto fail;                                                                       \
    } while (0)

}  // namespace

// 060A55F8: the control task's frame, R4 = its block.
SH2_ENTRY void st103_060A55F8(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A55F8);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + CTL_ACTOR);
    c->r[12] = 0;
    if ((int32_t)rds16(c->r[14] + tsk::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + tsk::RUN) == 0)) {
        c->r[0] = 48;
        return dispatch(c, true);
    }
    if (rds8(k0::STORY_EVENT) != 0) {
        pop_saves(c, st103::SAVES_060A55F8);
        RTS(c);
        return;
    }
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    dispatch(c, false);
}
// 060A5622: the state R0 stored, then the state dispatch (R14 = the block, R13 = its actor, R12 = 0).
SH2_ENTRY void st103_060A5622(sh2_ctx *c) {
    dispatch(c, true);
}

// 060A570C: the close-range rules, R4 = the control block (its actor and nearest opponent).
SH2_ENTRY void st103_060A570C(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A570C);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + CTL_ACTOR);
    c->r[13] = rd32(c->r[4] + CTL_NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A5728u);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[11] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[11], 0x060A573Eu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[11], 0x060A574Au);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[11], 0x060A5756u);
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    {
        const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
        const uint32_t a = c->r[14], o = c->r[13];
        const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
        const bool a_floor = ah == (int32_t)rd32(a + act::FLOOR),
                   o_floor = oh == (int32_t)rd32(o + act::FLOOR);
        const bool a_air = ah < (int32_t)rd32(a + act::FLOOR), o_air = oh < (int32_t)rd32(o + act::FLOOR);
        const uint32_t toward = rd32(c->r[15]);
        if (a_floor && o_floor) {
            if (dx > 0x800000 && dx < 0xA00000) {
                GCALL(c, k0::F_06012336, 0x060A57B0u);
                if ((c->r[0] & 0x0Fu) == 0) {
                    if (toward == 0x40) GJUMP(c, st103::F_060A57C6);
                    wr16(c->r[14] + act::HELD, toward | 0x10u);
                    return leave(c);
                }
            }
            GCALL(c, k0::F_06012336, 0x060A57D6u);
            if (c->r[0] & 1u) {
                if (dx < 0x380000) return pad(c, toward, 0x04);
                if (dx < 0x500000) return pad(c, 0, 0x01);
                if (dx < 0x600000) {
                    wr16(c->r[14] + act::HELD, toward);
                    c->r[0] = act::PRESSED;
                    wr16(c->r[14] + c->r[0], c->r[9]);
                    return face(c);
                }
                if (dx < 0xC00000) {
                    GATE_DRAW(c, 0x0Fu, 0x060A5850u, 0x060A5858u, rule_6);
                    wr8(c->r[14] + done_of(10), 1);
                    wr16(c->r[14] + act::CHANGED,
                         (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 2 : 4);
                    return face(c);
                }
            rule_6:
                if (dx < 0x2000000 && (int32_t)rds16(c->r[14] + 246) > 64) {
                    GATE_DRAW(c, 7u, 0x060A5894u, 0x060A589Cu, rule_13);
                    facing_slot(c, 16, 0x1000);
                    return leave(c);
                }
            } else {
                if (dx < 0x380000) {
                    GATE_DRAW(c, 0x0Fu, 0x060A58CAu, 0x060A58D2u, rule_8);
                    wr8(c->r[14] + done_of(11), 1);
                    wr16(c->r[14] + act::CHANGED, 0);
                    return face(c);
                }
            rule_8:
                if (dx < 0x300000) return pad(c, 0, 0x04);
                if (dx < 0x400000) return pad(c, 0x20, 0x01);
                if (dx < 0x500000) return pad(c, 0x20, 0x04);
                if (dx < 0x800000) {
                    GATE_DRAW(c, 0x0Fu, 0x060A5960u, 0x060A5968u, rule_12);
                    facing_slot(c, 14, 1);
                    return leave(c);
                }
            rule_12:
                if (dx < 0x1000000) {
                    GATE_DRAW(c, 0x0Fu, 0x060A5990u, 0x060A5998u, rule_12_near);
                    facing_slot(c, 14, 4);
                    return leave(c);
                rule_12_near:
                    if (dx < 0xC00000) return pad(c, toward, 0x01);
                }
            }
        }
    rule_13:
        if (a_floor && o_air) {
            if (dx < 0x200000) {
                GATE_DRAW(c, 0x0Fu, 0x060A59ECu, 0x060A59F4u, rule_14);
                wr8(c->r[14] + done_of(10), 1);
                wr16(c->r[14] + act::CHANGED, 1);
                return face(c);
            }
        rule_14:
            if (dx < 0x400000 && dy < 0x600000) {
                facing_slot(c, 8, 1);
                return leave(c);
            }
            if (dx < 0x800000 && dy < 0x800000) {
                facing_slot(c, 8, 4);
                return leave(c);
            }
        }
        if (ah < oh) {
            if (dx < 0x300000 && dy < 0x500000) return pad(c, 0x20, 0x01);
            if (dx < 0x500000 && dy < 0x600000) return pad(c, 0x20, 0x04);
        }
        if (a_air && o_air && oh < ah) {
            if (dx < 0x400000 && dy < 0x600000) return pad(c, 0, 0x01);
            if (dx >= 0x400000 && dx < 0x700000 && dy < 0x600000) return pad(c, 0, 0x04);
        }
    }
    leave(c);
}
// 060A583E: a rule's tail: the halfword at the actor R14 + R0 = R9, the opponent faced through R10.
SH2_ENTRY void st103_060A583E(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[9]);
    face(c);
}

// 060A57C6: the close-range rules' exit for O at a smaller X (R14 = the actor, the frame pushed): the held
// word 0x0050, the local dropped, PR and R8 to R14 popped, the return.
SH2_ENTRY void st103_060A57C6(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, 0x0050);
    c->r[15] += 4;
    pop_saves(c, st103::SAVES_060A570C);
    RTS(c);
}

#undef GATE_DRAW
