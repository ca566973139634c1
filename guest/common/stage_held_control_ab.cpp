// The computer control tasks A and B of ST03VS.BIN that stages hold at a shift (ST03VS.BIN's own
// addresses; ST161.BIN holds task B and its decision, its guarding control, 0xDAC lower): each frame
// they clear their actor's pad words, let GAME.BIN's chase step walk toward a randomly chosen opponent
// and write this frame's input against the nearest one with their close-range decision (task B then
// GAME.BIN's guard reaction). Task A can also release its actor from the screen bounds and send it off
// to the left. Task A's decision stays ST03VS.BIN's own.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_close_range.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace stg3vsctl {
constexpr uint32_t F_0609E334 = 0x0609E334u;  // task B's decision at dh's call's delay slot
constexpr uint32_t F_0609E4CC = 0x0609E4CCu;  // task B's decision at its odd table's far case
constexpr uint32_t F_0609E5BA = 0x0609E5BAu;  // task B's decision at its even first chance's delay slot
constexpr uint32_t F_0609E36C =
    0x0609E36Cu;  // task B's decision at the first rare roll's mask (R0 = the draw)
}  // namespace stg3vsctl

namespace {

namespace s = stg3vsctl;
constexpr uint32_t RUNNING = 16, WATCHING = 17, LEAVING = 18, ENDING = 48, FREEING = 49;

struct task_points {
    const sh2_saves *saves;
    uint32_t reset, retarget, random, chase, nearest, decide;  // return points of the calls (canonical)
    uint32_t decision;                                         // the close-range decision (canonical)
    bool task_a;
};

enum class from { head, countdown, setup };

// The control task of record R14 (the frame pushed): R13 = the actor. `countdown`: entered at the
// running state's countdown test with R0 = the countdown (sign-extended), R13 = the actor; `setup`:
// entered at the start states' set-up of a started actor (R11 = 16, R12 = 0, R13 = the actor).
void control_task(sh2_ctx *c, const sh2_reloc *m, const task_points &p, from at) {
    const sh2_saves &S = *p.saves;
    if (at == from::countdown) goto countdown;
    if (at == from::setup) goto setup;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) goto done;
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0);
        wr16(c->r[13] + act::CHANGED, 0);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 1:
    case 2:
        if (!p.task_a) goto done;
        [[fallthrough]];
    case 0: {
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
    setup:
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, p.reset), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        const uint32_t start = rd16(c->r[14] + ctl::STATE);
        if (start == 2) wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr16(c->r[14] + ctl::STATE, RUNNING + start);
        goto done;
    }
    case RUNNING:
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
    countdown:
        if ((int32_t)c->r[0] > 0) {
            wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, p.retarget), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, p.random));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, p.chase), c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, p.nearest), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        if (p.task_a) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, p.decision));
        }
        GCALL_ARGS(c, img(m, p.decision), img(m, p.decide), c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case WATCHING:
        if (!p.task_a) goto done;
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609CC1Cu), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, p.decision));
    case LEAVING:
        if (!p.task_a) goto done;
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609CC3Au), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, img(m, p.decision), img(m, 0x0609CC48u), c->r[14]);
        if ((int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF000000u)) {
            wr16(c->r[14] + ctl::STATE, ENDING);
            wr16(c->r[13] + act::STATE, 2);
        } else if (rds16(c->r[13] + act::POINTS) < rds16(c->r[13] + act::POINTS_MAX)) {
            wr16(c->r[14] + ctl::STATE, RUNNING);
            wr8(c->r[13] + act::BOUNDS_OFF, 0);
            wr8(c->r[13] + act::PANEL, 1);
        }
        goto done;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}

const task_points TASK_A{
    &st03vs::SAVES_0609CACC, 0x0609CB42u, 0x0609CBA2u, 0x0609CBACu, 0x0609CBC4u, 0x0609CBD0u, 0,
    st03vs::F_0609CCAA,      true};
const task_points TASK_B{
    &st03vs::SAVES_0609E1EE, 0x0609E22Cu, 0x0609E286u, 0x0609E290u, 0x0609E2A8u, 0x0609E2B4u, 0x0609E2C2u,
    st03vs::F_0609E2F8,      false};

}  // namespace

// 0609CACC (canonical): control task A of record R4: start states 0, 1 and 2 (running 16, 17 and 18),
// chase and decision in 16, decision only in 17 and 18; 18 ends past the left screen edge or returns to
// 16 once the actor has lost points.
// 0609CB6C: the start states' set-up of a started actor, the frame pushed, R11 = 16, R12 = 0, R13 = the
// actor, R14 = the record: the retarget timer cleared, the reset, and the running state by the start.
// 0609CB90: state 0's start at its store of 16 (R11), the frame pushed, R14 = the record: the checks for
// states 1 and 2 that follow no longer match, so it leaves.
// 0609CBF6: state 16's hand-over, R4 = the record, PR and R9..R12 popped: R13 and R14 popped, then the
// decision by a jump.
SH2_BODY(stg_0609CACC, st03vs::F_0609CACC, st03vs::F_0609CB6C, st03vs::F_0609CB90, st03vs::F_0609CBF6)
void stg_0609CACC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609CB90) {
        wr16(c->r[14] + ctl::STATE, c->r[11]);
        pop_saves(c, st03vs::SAVES_0609CACC);
        RTS(c);
        return;
    }
    if (entry == st03vs::F_0609CBF6) {
        c->r[13] = pop(c);
        c->r[14] = pop(c);
        GJUMP(c, img(m, st03vs::F_0609CCAA));
    }
    if (entry == st03vs::F_0609CB6C) return control_task(c, m, TASK_A, from::setup);
    push_saves(c, st03vs::SAVES_0609CACC);
    c->r[14] = c->r[4];
    control_task(c, m, TASK_A, from::head);
}

// 0609E1EE (canonical): control task B of record R4: start state 0, then chase, decision and guard
// reaction. The record is taken into R14 and R4 = 48 (ENDING) is the constant its state tests use.
// 0609E274: the running state from its countdown test (R0 = the countdown, R13 = the actor, R14 = the
// record, the frame pushed).
SH2_BODY(stg_0609E1EE, st03vs::F_0609E1EE, st03vs::F_0609E274)
void stg_0609E1EE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609E274) return control_task(c, m, TASK_B, from::countdown);
    push_saves(c, st03vs::SAVES_0609E1EE);
    c->r[14] = c->r[4];
    c->r[4] = ENDING;
    control_task(c, m, TASK_B, from::head);
}

namespace {

using namespace stage_close;

const sh2_saves &SB = st03vs::SAVES_0609E2F8;

enum b_from : int {
    B_TOP,
    B_DY_SLOT,
    B_RARE_MASK,
    B_RARE,
    B_ODD_64,
    B_ODD_FAR,
    B_EVEN_DRAWN,
    B_HIGHER,
    B_EVEN_FAR
};

// Task B's decision from its entries. R14 = me, R13 = the opponent, R11 = dx; [SP] = dz, later toward;
// [SP + 4] = dh. From the direction on R12 = 1, R9 = 4 and R10 = the turn routine. B_RARE joins after
// the rare roll of the standing pair (R0 = its result); B_ODD_64 the odd table past its 0x400000 row
// (R3 = 0x500000); B_HIGHER the height tests (R4 = the opponent's height, R3 = mine, T = mine >= his).
// B_DY_SLOT joins in the delay slot of dh's call (R0 = dh, R8 = the absolute value's routine), B_ODD_FAR
// at the odd table's far case (T = dx of 0x800000 or more), B_EVEN_DRAWN in the delay slot of the even
// table's first chance (R0 = the random number). B_RARE_MASK joins at the standing pair's rare roll in
// the delay slot of its absolute value's call, the mask (R0 = the random number): R0 & 0x3F is the roll
// (never negative, so the absolute value the call takes leaves it as it is).
void decide_b(sh2_ctx *c, const sh2_reloc *m, int from) {
    if (from == B_DY_SLOT) goto dy_back;
    if (from == B_RARE_MASK) {
        c->r[0] &= 0x3Fu;
        goto rare;
    }
    if (from == B_ODD_FAR) goto odd_far;
    if (from == B_EVEN_DRAWN) goto even_drawn;
    if (from == B_RARE) goto rare;
    if (from == B_ODD_64) goto odd_64;
    if (from == B_HIGHER) goto higher;
    if (from == B_EVEN_FAR) goto even_far;
    push_saves(c, SB);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609E30Eu), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[8] = k0::F_0601BBBC;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609E31Eu));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609E336u));
dy_back:
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609E344u));
    wr32(c->r[15], c->r[0]);
    if (!stands(c->r[14]) || !stands(c->r[13])) goto depth;
    GRANDOM_MASK_ABS(c, 0x3Fu, img(m, 0x0609E362u), img(m, 0x0609E36Eu));
rare:
    if (c->r[0] == 0) {
        if ((int32_t)c->r[11] < D256) {
            complete(c->r[14], done_of(8), 1);
            goto face;
        }
        if ((int32_t)c->r[11] < D512) {
            complete(c->r[14], done_of(8), 4);
            goto face;
        }
    }
depth:
    if ((int32_t)rd32(c->r[15]) > D16) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    c->r[12] = 1;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    if (!stands(c->r[14]) || !stands(c->r[13])) goto air;
    GRANDOM(c, img(m, 0x0609E3ACu));
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[11] < D48) {
            pads(c->r[14], rd32(c->r[15]), c->r[9]);
            goto face;
        }
        if ((int32_t)c->r[11] < D64) {
            pads(c->r[14], 0, c->r[12]);
            goto face;
        }
        c->r[3] = D80;
    odd_64:
        if ((int32_t)c->r[11] < (int32_t)c->r[3]) {
            pads(c->r[14], rd32(c->r[15]), c->r[12]);
            goto face;
        }
        if ((int32_t)c->r[11] < D96) {
            pads(c->r[14], rd32(c->r[15]), c->r[9]);
            goto face;
        }
        c->t = (int32_t)c->r[11] >= D128;
    odd_far:
        if (!c->t) {
            complete(c->r[14], by_facing(c->r[14], 10), c->r[12]);
            goto leave;
        }
        if ((int32_t)c->r[11] < D160) {
            GRANDOM_MASK_ABS(c, 0x3Fu, img(m, 0x0609E42Au), img(m, 0x0609E432u));
            if (c->r[0] == 0) {
                complete(c->r[14], by_facing(c->r[14], 10), c->r[12]);
                goto leave;
            }
        }
        if ((int32_t)c->r[11] < D320) {
            GRANDOM_MASK_ABS(c, 0x3Fu, img(m, 0x0609E44Eu), img(m, 0x0609E456u));
            if (c->r[0] == 0) {
                complete(c->r[14], by_facing(c->r[14], 10), c->r[9]);
                goto leave;
            }
        }
        GRANDOM_MASK_ABS(c, 0x3Fu, img(m, 0x0609E472u), img(m, 0x0609E47Au));
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_of(9), 1);
            goto face;
        }
        goto air;
    }
    if ((int32_t)c->r[11] < D48) {
        pads(c->r[14], 0x20, c->r[12]);
        goto face;
    }
    if ((int32_t)c->r[11] < D64) {
        pads(c->r[14], 0x20, c->r[9]);
        goto face;
    }
    if ((int32_t)c->r[11] < D160) {
        GRANDOM(c, img(m, 0x0609E5BCu));
    even_drawn:
        GABS(c, c->r[0] & 0x3Fu, img(m, 0x0609E5C4u));
        if (c->r[0] == 0) {
            complete(c->r[14], by_facing(c->r[14], 12), c->r[12]);
            goto leave;
        }
    }
    if ((int32_t)c->r[11] < D320) {
        GRANDOM_MASK_ABS(c, 0x3Fu, img(m, 0x0609E4DEu), img(m, 0x0609E4E6u));
        if (c->r[0] == 0) {
        even_far:
            complete(c->r[14], by_facing(c->r[14], 12), c->r[9]);
            goto leave;
        }
    }
air:
    if (stands(c->r[14]) && in_air(c->r[13]) && (int32_t)c->r[11] < D48 &&
        (int32_t)rd32(c->r[15] + 4) < D96) {
        pads(c->r[14], 0, c->r[9]);
        goto face;
    }
    c->r[4] = (uint32_t)height_of(c->r[13]);
    c->r[3] = (uint32_t)height_of(c->r[14]);
    c->t = (int32_t)c->r[3] >= (int32_t)c->r[4];
higher:
    if (!c->t) {
        if ((int32_t)c->r[11] < D48 && (int32_t)rd32(c->r[15] + 4) < D96) {
            pads(c->r[14], 0, c->r[12]);
            goto face;
        }
        if ((int32_t)c->r[11] < D112 && (int32_t)rd32(c->r[15] + 4) < D128) {
            pads(c->r[14], 0x20, c->r[9]);
            goto face;
        }
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) && height_of(c->r[14]) > height_of(c->r[13]) &&
        (int32_t)c->r[11] < D48 && (int32_t)rd32(c->r[15] + 4) < D80) {
        pads(c->r[14], 0x20, c->r[12]);
        goto face;
    }
    goto leave;
face:
    GCALL_ARGS(c, game::F_0606EEFE, img(m, 0x0609E58Au), c->r[14], c->r[13]);
leave:
    c->r[15] += 8;
    pop_saves(c, SB);
    RTS(c);
}

}  // namespace

// 0609E2F8 (canonical): task B's close-range decision of record R4 against its nearest opponent.
// 0609E36E: after the rare roll of the standing pair (R0 = the roll), the frame built; 0609E47E: the odd
// table past its 0x400000 row (R3 = 0x500000, R9 = 4, R10 = the turn routine, R12 = 1); 0609E64C: the
// height tests (R4 = the opponent's height, R3 = mine, T = mine >= his). R11 = dx at each. 0609E5FA: the
// even table's far completion (R0 = 187, R9 = 4): slot 12 or 13 by the facing, the changed word 4.
// 0609E334: dh's call's delay slot (R0 = dh, R8 = the absolute value's routine); 0609E4CC: the odd
// table's far case (T = dx of 0x800000 or more); 0609E5BA: the even table's first chance's delay slot (R0
// = the random number); 0609E36C: the first rare roll's mask in its absolute value's call's delay slot (R0 =
// the random number), which the call returns past to 0609E36E. The locals and R9 to R12 as set there.
SH2_BODY(stg_0609E2F8, st03vs::F_0609E2F8, s::F_0609E334, s::F_0609E36C, st03vs::F_0609E36E,
         st03vs::F_0609E47E, s::F_0609E4CC, s::F_0609E5BA, st03vs::F_0609E64C, st03vs::F_0609E5FA)
void stg_0609E2F8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == s::F_0609E334) return decide_b(c, m, B_DY_SLOT);
    if (entry == s::F_0609E4CC) return decide_b(c, m, B_ODD_FAR);
    if (entry == s::F_0609E5BA) return decide_b(c, m, B_EVEN_DRAWN);
    if (entry == st03vs::F_0609E5FA) return decide_b(c, m, B_EVEN_FAR);
    if (entry == s::F_0609E36C) return decide_b(c, m, B_RARE_MASK);
    if (entry == st03vs::F_0609E36E) return decide_b(c, m, B_RARE);
    if (entry == st03vs::F_0609E47E) return decide_b(c, m, B_ODD_64);
    if (entry == st03vs::F_0609E64C) return decide_b(c, m, B_HIGHER);
    decide_b(c, m, B_TOP);
}
