// The computer control tasks A and B: each frame they clear their actor's pad words, let GAME.BIN's
// chase step walk toward a randomly chosen opponent and write this frame's input against the nearest
// one with their close-range decision (task B then GAME.BIN's guard reaction). Task A can also release
// its actor from the screen bounds and send it off to the left.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, WATCHING = 17, LEAVING = 18, ENDING = 48, FREEING = 49;

struct task_points {
    const sh2_saves *saves;
    uint32_t reset, retarget, random, chase, nearest, decide;  // return points of the calls
    uint32_t decision;                                         // the close-range decision
    bool task_a;
};

// The control task of record R14 (the frame pushed): R13 = the actor.
void control_task(sh2_ctx *c, const task_points &p) {
    const sh2_saves &S = *p.saves;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    const uint32_t state = rd16(c->r[14] + ctl::STATE);
    if (state < ENDING && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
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
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, p.reset, c->r[13]);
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
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, p.retarget, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, p.random);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, p.chase, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, p.nearest, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        if (p.task_a) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, p.decision);
        }
        GCALL_ARGS(c, p.decision, p.decide, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case WATCHING:
        if (!p.task_a) goto done;
        GCALL_ARGS(c, game::F_0606EA28, 0x0609CC1Cu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, p.decision);
    case LEAVING:
        if (!p.task_a) goto done;
        GCALL_ARGS(c, game::F_0606EA28, 0x0609CC3Au, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, p.decision, 0x0609CC48u, c->r[14]);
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

}  // namespace

// 0609CACC: control task A of record R4: start states 0, 1 and 2 (running 16, 17 and 18), chase and
// decision in 16, decision only in 17 and 18; 18 ends past the left screen edge or returns to 16 once
// the actor has lost points.
SH2_ENTRY void st03vs_0609CACC(sh2_ctx *c) {
    static const task_points P{
        &st03vs::SAVES_0609CACC, 0x0609CB42u, 0x0609CBA2u, 0x0609CBACu, 0x0609CBC4u, 0x0609CBD0u, 0,
        st03vs::F_0609CCAA,      true};
    push_saves(c, st03vs::SAVES_0609CACC);
    c->r[14] = c->r[4];
    control_task(c, P);
}

// 0609E1EE: control task B of record R4: start state 0, then chase, decision and guard reaction.
SH2_ENTRY void st03vs_0609E1EE(sh2_ctx *c) {
    static const task_points P{
        &st03vs::SAVES_0609E1EE, 0x0609E22Cu, 0x0609E286u, 0x0609E290u, 0x0609E2A8u, 0x0609E2B4u, 0x0609E2C2u,
        st03vs::F_0609E2F8,      false};
    push_saves(c, st03vs::SAVES_0609E1EE);
    c->r[14] = c->r[4];
    control_task(c, P);
}

namespace {

constexpr int32_t D16 = 0x100000, D32 = 0x200000, D48 = 0x300000, D64 = 0x400000, D80 = 0x500000,
                  D96 = 0x600000, D112 = 0x700000, D128 = 0x800000, D160 = 0xA00000, D192 = 0xC00000,
                  D256 = 0x1000000, D320 = 0x1400000, D512 = 0x2000000;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The completed byte of `slot` when the facing is 0, of the next slot otherwise.
uint32_t by_facing(uint32_t a, uint32_t slot) {
    return done_of(rd8(a + act::FACING) != 0 ? slot + 1 : slot);
}
bool stands(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t height_of(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}
void pads(uint32_t a, uint32_t held, uint32_t pressed) {
    wr16(a + act::HELD, held);
    wr16(a + act::PRESSED, pressed);
}
void complete(uint32_t a, uint32_t flag, uint32_t changed) {
    wr8(a + flag, 1);
    wr16(a + act::CHANGED, changed);
}

const sh2_saves &SA = st03vs::SAVES_0609CCAA;

enum a_from : int { A_TOP, A_PUSHED, A_ODD_48, A_FACE };

// Task A's decision from its entries. R14 = me, R13 = the opponent, R12 = dx, R8 = dy; [SP] = toward.
// A_ODD_48 joins the odd table at its 0x300000 row (R3 = 0x300000), A_FACE at the turn.
void decide_a(sh2_ctx *c, int from) {
    switch (from) {
    case A_PUSHED: goto pushed;
    case A_ODD_48: goto odd_48;
    case A_FACE: goto face;
    default: break;
    }
    push_saves(c, SA);
    goto frame;
pushed:
    push_saves(c, SA, 3);
frame:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609CCC4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609CCD4u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609CCE2u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609CCF0u);
    if ((int32_t)c->r[0] > D16) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action == 223 || action == 224) {
            wr16(c->r[14] + act::HELD, height_of(c->r[14]) > height_of(c->r[13]) ? 0x10u : 0x20u);
            goto leave;
        }
    }
    if (!stands(c->r[14]) || !stands(c->r[13])) goto air;
    if ((int32_t)c->r[12] > D128 && (int32_t)c->r[12] < D160) {
        GRANDOM(c, 0x0609CD3Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609CD62u);
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < D32) {
            pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        c->r[3] = D48;
    odd_48:
        if ((int32_t)c->r[12] < (int32_t)c->r[3]) {
            pads(c->r[14], 0, 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D64) {
            pads(c->r[14], rd32(c->r[15]), 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D96) {
            pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        if ((int32_t)c->r[12] < D192) {
            GRANDOM(c, 0x0609CE1Au);
            GABS(c, c->r[0] & 0x0Fu, 0x0609CE22u);
            if (c->r[0] == 0) {
                complete(c->r[14], by_facing(c->r[14], 12), 4);
                goto leave;
            }
        }
        goto air;
    }
    if ((int32_t)c->r[12] < D48) {
        pads(c->r[14], 0x20, 1);
        goto face;
    }
    if ((int32_t)c->r[12] < D64) {
        pads(c->r[14], 0, 4);
        goto face;
    }
    if ((int32_t)c->r[12] < D96) {
        pads(c->r[14], 0x20, 4);
        goto face;
    }
air : {
    const uint32_t me = c->r[14], opp = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
    if (stands(me) && in_air(opp)) {
        if (dx < D64 && dy < D96) {
            GRANDOM(c, 0x0609CEA2u);
            if (c->r[0] & 1u)
                complete(c->r[14], by_facing(c->r[14], 10), 1);
            else
                complete(c->r[14], done_of(8), rd8(c->r[14] + act::FACING) != 0 ? 4 : 2);
            goto leave;
        }
        if (dx < D96 && dy > D96) {
            complete(me, by_facing(me, 10), 4);
            goto leave;
        }
    }
    if (height_of(me) < height_of(opp)) {
        if (dx < D32) {
            pads(me, 0x20, 4);
            goto face;
        }
        if (dx < D96 && dy < D96) {
            pads(me, 0, 4);
            goto face;
        }
    }
    if (in_air(me) && in_air(opp) && height_of(me) > height_of(opp)) {
        if (dx < D64 && dy < D80) {
            complete(me, by_facing(me, 12), 1);
            goto leave;
        }
        if (dx < D128 && dy < D96) {
            complete(me, by_facing(me, 12), 4);
            goto leave;
        }
    }
    goto leave;
}
face:
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609CE80u, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, SA);
    RTS(c);
}

}  // namespace

// 0609CCAA: task A's close-range decision of record R4 against its nearest opponent.
SH2_ENTRY void st03vs_0609CCAA(sh2_ctx *c) {
    decide_a(c, A_TOP);
}
// 0609CCB0: the decision with R14, R13 and R12 pushed.
SH2_ENTRY void st03vs_0609CCB0(sh2_ctx *c) {
    decide_a(c, A_PUSHED);
}
// 0609CDD6: the odd table from its 0x300000 row, frame built.
SH2_ENTRY void st03vs_0609CDD6(sh2_ctx *c) {
    decide_a(c, A_ODD_48);
}
// 0609CE74: the turn toward the opponent and the return, frame built.
SH2_ENTRY void st03vs_0609CE74(sh2_ctx *c) {
    decide_a(c, A_FACE);
}

namespace {

const sh2_saves &SB = st03vs::SAVES_0609E2F8;

enum b_from : int { B_TOP, B_RARE };

// Task B's decision from its entries. R14 = me, R13 = the opponent, R12 = dx; [SP] = dz, later
// toward; [SP + 4] = dy. B_RARE joins after the rare roll of the standing pair (R0 = its result).
void decide_b(sh2_ctx *c, int from) {
    if (from == B_RARE) goto rare;
    push_saves(c, SB);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609E30Eu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609E31Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609E32Cu);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609E33Au);
    wr32(c->r[15], c->r[0]);
    if (!stands(c->r[14]) || !stands(c->r[13])) goto depth;
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609E362u, 0x0609E36Au);
rare:
    if (c->r[0] == 0) {
        if ((int32_t)c->r[12] < D256) {
            complete(c->r[14], done_of(8), 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D512) {
            complete(c->r[14], done_of(8), 4);
            goto face;
        }
    }
depth:
    if ((int32_t)rd32(c->r[15]) > D16) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    if (!stands(c->r[14]) || !stands(c->r[13])) goto air;
    GRANDOM(c, 0x0609E3ACu);
    if (c->r[0] & 1u) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx < D48) {
            pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        if (dx < D64) {
            pads(c->r[14], 0, 1);
            goto face;
        }
        if (dx < D80) {
            pads(c->r[14], rd32(c->r[15]), 1);
            goto face;
        }
        if (dx < D96) {
            pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        if (dx < D128) {
            complete(c->r[14], by_facing(c->r[14], 10), 1);
            goto leave;
        }
        if ((int32_t)c->r[12] < D160) {
            GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609E42Au, 0x0609E432u);
            if (c->r[0] == 0) {
                complete(c->r[14], by_facing(c->r[14], 10), 1);
                goto leave;
            }
        }
        if ((int32_t)c->r[12] < D320) {
            GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609E44Eu, 0x0609E456u);
            if (c->r[0] == 0) {
                complete(c->r[14], by_facing(c->r[14], 10), 4);
                goto leave;
            }
        }
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609E472u, 0x0609E47Au);
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_of(9), 1);
            goto face;
        }
        goto air;
    }
    if ((int32_t)c->r[12] < D48) {
        pads(c->r[14], 0x20, 1);
        goto face;
    }
    if ((int32_t)c->r[12] < D64) {
        pads(c->r[14], 0x20, 4);
        goto face;
    }
    if ((int32_t)c->r[12] < D160) {
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609E4BAu, 0x0609E4C2u);
        if (c->r[0] == 0) {
            complete(c->r[14], by_facing(c->r[14], 12), 1);
            goto leave;
        }
    }
    if ((int32_t)c->r[12] < D320) {
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609E4DEu, 0x0609E4E6u);
        if (c->r[0] == 0) {
            complete(c->r[14], by_facing(c->r[14], 12), 4);
            goto leave;
        }
    }
air : {
    const uint32_t me = c->r[14], opp = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)rd32(c->r[15] + 4);
    if (stands(me) && in_air(opp) && dx < D48 && dy < D96) {
        pads(me, 0, 4);
        goto face;
    }
    if (height_of(me) < height_of(opp)) {
        if (dx < D48 && dy < D96) {
            pads(me, 0, 1);
            goto face;
        }
        if (dx < D112 && dy < D128) {
            pads(me, 0x20, 4);
            goto face;
        }
    }
    if (in_air(me) && in_air(opp) && height_of(me) > height_of(opp) && dx < D48 && dy < D80) {
        pads(me, 0x20, 1);
        goto face;
    }
    goto leave;
}
face:
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609E58Au, c->r[14], c->r[13]);
leave:
    c->r[15] += 8;
    pop_saves(c, SB);
    RTS(c);
}

}  // namespace

// 0609E2F8: task B's close-range decision of record R4 against its nearest opponent.
SH2_ENTRY void st03vs_0609E2F8(sh2_ctx *c) {
    decide_b(c, B_TOP);
}
// 0609E36E: the decision after the rare roll of the standing pair (R0 = the roll), frame built.
SH2_ENTRY void st03vs_0609E36E(sh2_ctx *c) {
    decide_b(c, B_RARE);
}
