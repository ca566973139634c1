// The computer-control task (R4 = the control record) and its distance rules. Each frame the task ends
// when its actor does; outside the event mode it clears the actor's pad words, then by its state: 0 puts
// the actor into action 12 once it has started; 16 keeps a random target for GAME.BIN's input step and,
// with a nearest opponent, runs the rules; 48 and 49 free the task. The rules, after a success roll and
// on the opponent's depth line only, choose from the distances, who stands on the floor, the heights,
// draws and the difficulty a held direction and a pressed button, then turned toward the opponent.
//
// The task's frame: R14, R13, PR (pushed from the entry on; R5 = 48 first); R14 = the record, R13 = its
// actor. The rules': R14 to R8, PR, then two words: the direction toward the opponent with down (TD) and
// without (T). R14 = the actor A, R13 = the opponent O, R12 = dx, R10 = dy; from the line test on R8 = 1,
// R9 = 4, R11 = the turn routine. The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48;

void leave_task(sh2_ctx *c) {
    pop_saves(c, st251::SAVES_06099D7C);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st251::SAVES_06099D7C);
    GJUMP(c, to);
}

}  // namespace

// 06099D7A: R5 = 48; 06099D7C pushes R14 (R14 = R4), 06099D80 R13, 06099D82 PR, each running on into the
// next (R4 = the record at 06099D7C, R14 = it from 06099D80 on).
SH2_INNER(st251_control_task, st251::F_06099D7A, 0x06099D7Cu, 0x06099D80u, 0x06099D82u)
void st251_control_task(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x06099D7Cu: goto push_r14;
    case 0x06099D80u: goto push_r13;
    case 0x06099D82u: goto push_pr;
    default: break;
    }
    r[5] = ENDING;
push_r14:
    push(c, r[14]);
    r[14] = r[4];
push_r13:
    push(c, r[13]);
push_pr:
    push(c, c->pr);
    r[13] = rd32(r[14] + ctl::ACTOR);
    r[4] = 0;
    if (rd16(r[14] + ctl::STATE) < r[5] && (rd16(r[13] + act::STATE) >= 2 || rd16(r[13] + act::RUN) == 0)) {
        wr16(r[14] + ctl::STATE, r[5]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
        wr16(r[13] + act::HELD, r[4]);
        wr16(r[13] + act::PRESSED, r[4]);
        wr16(r[13] + act::CHANGED, r[4]);
    }
    switch (rd16(r[14] + ctl::STATE)) {
    case 0:
        if (rds16(r[13] + act::STATE) == 0) return leave_task(c);
        wr16(r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099DDEu, r[13]);
        GCALL_ARGS(c, game::F_0606C612, 0x06099DE6u, r[13]);
        wr8(r[13] + act::ACTION, 12);
        wr8(r[13] + act::MOTION, 2);
        wr16(r[14] + ctl::STATE, RUNNING);
        return leave_task(c);
    case RUNNING:
        if ((int32_t)rds16(r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x06099E12u, r[13]);
            wr32(r[14] + ctl::TARGET, r[0]);
            GRANDOM(c, 0x06099E18u);
            wr16(r[14] + ctl::RETARGET, r[0] & 0x4FFu);
        } else {
            wr16(r[14] + ctl::RETARGET, rd16(r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x06099E3Au, r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x06099E42u, r[13]);
        wr32(r[14] + ctl::OPPONENT, r[0]);
        if (r[0] == 0) return leave_task(c);
        return task_tail(c, st251::F_06099E7C);
    case ENDING: wr16(r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

namespace {

const sh2_saves &R = st251::SAVES_06099E7C;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, R);
    RTS(c);
}

}  // namespace

// 06099E7C: the success roll and the distances of control record R4; 06099EC8: the rules from R4 = dz,
// R10 = dy, R12 = dx, R13 = O, R14 = A and the frame.
SH2_INNER(st251_control_rules, st251::F_06099E7C, 0x06099EC8u)
void st251_control_rules(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t held = 0, pressed = 0;
    if (entry == 0x06099EC8u) goto rules;
    push_saves(c, R);
    r[15] -= 8;
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x06099E94u, r[14]);
    if ((r[0] & 0xFFu) == 0) return leave(c);
    r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, r[11], 0x06099EA6u, rd32(r[14] + act::X) - rd32(r[13] + act::X));
    r[12] = r[0];
    GCALL_ARGS(c, r[11], 0x06099EB2u, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT));
    r[10] = r[0];
    GCALL_ARGS(c, r[11], 0x06099EBEu, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH));
    r[4] = r[0];
rules:
    if (sx(r[4]) > 0x100000) return leave(c);
    {
        const uint32_t t = sx(rd32(r[14] + act::X)) < sx(rd32(r[13] + act::X)) ? 0x80u : 0x40u;
        wr32(r[15], t + 0x20u);
        wr32(r[15] + 4, t);
    }
    r[8] = 1, r[9] = 4, r[11] = game::F_0606EEFE;
    if (on_floor(r[14]) && on_floor(r[13])) {
        if (sx(r[12]) > 0x800000 && sx(r[12]) < 0xA00000) {
            GRANDOM(c, 0x06099F2Au);
            if ((r[0] & 15u) == 0) {
                wr16(r[14] + act::HELD, rd32(r[15] + 4) + 0x10u);
                return leave(c);
            }
        }
        GRANDOM(c, 0x06099F44u);
        if (r[0] & 1u) {
            if (sx(r[12]) < 0x200000) {
                held = 0, pressed = r[8];
                goto out;
            }
            if (sx(r[12]) < 0x300000) {
                held = 0, pressed = r[9];
                goto out;
            }
            if (sx(r[12]) < 0x400000) {
                held = rd32(r[15] + 4), pressed = r[8];
                goto out;
            }
            if (sx(r[12]) < 0x500000) {
                held = rd32(r[15] + 4), pressed = r[9];
                goto out;
            }
        } else {
            if (sx(r[12]) < 0x200000) {
                held = 0x20, pressed = r[8];
                goto out;
            }
            if (sx(r[12]) < 0x300000) {
                GDIFFICULTY_GATE(c, 0x06099FA2u, even_td_1);
            }
            if (sx(r[12]) < 0x400000) {
                GDIFFICULTY_GATE(c, 0x06099FCAu, even_low_4);
            }
            if (sx(r[12]) < 0x500000) {
                GDIFFICULTY_GATE(c, 0x06099FF2u, even_td_4);
            }
            goto air;
        even_td_1:
            held = rd32(r[15]), pressed = r[8];
            goto out;
        even_low_4:
            held = 0x20, pressed = r[9];
            goto out;
        even_td_4:
            held = rd32(r[15]), pressed = r[9];
            goto out;
        }
    }
air:
    if (on_floor(r[14]) && in_air(r[13])) {
        if (sx(r[12]) < 0x200000 && sx(r[10]) < 0x600000) {
            held = rd32(r[15]), pressed = r[8];
            goto out;
        }
        if (sx(r[12]) < 0x200000 && sx(r[10]) < 0x800000) {
            held = 0, pressed = r[9];
            goto out;
        }
        if (sx(r[12]) >= 0x200000 && sx(r[12]) < 0x400000 && sx(r[10]) < 0x800000) {
            held = 0, pressed = r[9];
            goto out;
        }
        if (sx(r[12]) < 0x600000 && sx(r[10]) > 0x600000) {
            held = 0x20, pressed = r[9];
            goto out;
        }
    }
    if (sx(rd32(r[14] + act::HEIGHT)) < sx(rd32(r[13] + act::HEIGHT))) {
        if (sx(r[12]) < 0x300000 && sx(r[10]) < 0x500000) {
            held = 0x20, pressed = r[8];
            goto out;
        }
        if (sx(r[12]) < 0x600000 && sx(r[10]) < 0x600000) {
            held = 0x20, pressed = r[9];
            goto out;
        }
    }
    if (in_air(r[14]) && in_air(r[13]) && sx(rd32(r[14] + act::HEIGHT)) > sx(rd32(r[13] + act::HEIGHT))) {
        if (sx(r[12]) < 0x300000 && sx(r[10]) < 0x500000) {
            held = 0, pressed = r[8];
            goto out;
        }
        if (sx(r[12]) < 0x600000 && sx(r[10]) < 0x600000) {
            held = 0, pressed = r[9];
            goto out;
        }
    }
    return leave(c);
out:
    wr16(r[14] + act::HELD, held);
    wr16(r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, r[11], 0x0609A0F6u, r[14], r[13]);
    leave(c);
}
