// The glider's computer-control task (the handler of a control_record): it ends itself once the glider's
// own task has ended; otherwise, unless the story event runs, it clears the glider's pad words and, by
// its state, waits for the glider and stands it up, or fights (random targets, GAME.BIN's input step,
// the glider's attack decision, the guard reaction). The return points of the calls are chosen inside
// the routine.
//
// Frame: R14 and R13 (pushed at the head), then R12 and PR. Registers: R14 = the record, R13 = the
// glider, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIGHT = 16, ENDING = 48, FREEING = 49;

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609D6CE);
    RTS(c);
}

}  // namespace

// 0609D6CE the handler of record R4; 0609D6D2 past its pushes of R14 and R13 (the end test and the
// dispatch); 0609D718 the story-event test, the pad clear and the dispatch (R1 = the story-event byte,
// R12 = 0, R13 = the glider, R14 = the record, the frame pushed).
SH2_INNER(st121_glider_control, st121::F_0609D6CE, 0x0609D6D2u, 0x0609D718u)
void st121_glider_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st121::SAVES_0609D6CE;
    switch (entry) {
    case 0x0609D6D2u: goto pushed;
    case 0x0609D718u: goto event_test;
    default: break;
    }
    push_saves(c, st121::SAVES_0609D6CE_FIRST);
pushed:
    push_saves(c, S, 2);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        goto dispatch;
    }
    c->r[1] = (uint32_t)rds8(k0::STORY_EVENT);
event_test:
    if (c->r[1] != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D738u, c->r[13]);
        wr8(c->r[13] + act::ACTION, FIGHT);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, FIGHT);
        return leave(c);
    case FIGHT:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609D772u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609D77Au);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D78Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609D794u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        GCALL_ARGS(c, st121::F_0609D7F8, 0x0609D7A2u, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
}

namespace {

// The attack decision's registers: R14 = the glider, R11 = the opponent, R12 = dx, R9 = dy, R13 = 1,
// R8 = 0x800000, R10 = GAME.BIN's facing check. A slot's completed byte is +290 + 4 * slot.
constexpr uint32_t done(uint32_t slot) {
    return 290 + 4 * slot;
}
// The slot by the glider's facing: n toward +X, m toward -X.
uint32_t done_by_facing(const sh2_ctx *c, uint32_t n, uint32_t m) {
    return done(rd8(c->r[14] + act::FACING) != 0 ? m : n);
}
uint32_t toward(const sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X) ? 0x40u : 0x80u;
}
int32_t points(const sh2_ctx *c) {
    return rds16(c->r[14] + act::GAUGE);
}
bool rolled(const sh2_ctx *c) {
    return (c->r[0] & 0xFu) == 0;
}
void command(sh2_ctx *c, uint32_t slot_off, uint32_t changed) {
    wr8(c->r[14] + slot_off, c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
}
void pads(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}
void decided(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609D7F8);
    RTS(c);
}

}  // namespace

// The facing check (R4 = the glider, R5 = the opponent), then the end.
#define GLIDER_FACE(c, ret)                                                                                  \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[10], (ret), (c)->r[14], (c)->r[11]);                                          \
        decided(c);                                                                                          \
        return;                                                                                              \
    } while (0)
#define GLIDER_END(c)                                                                                        \
    do {                                                                                                     \
        decided(c);                                                                                          \
        return;                                                                                              \
    } while (0)

// 0609D7F8 the attack decision of record R4: simulated pad words and completed commands from the
// distances to the nearest opponent, the points and the draws; 0609D8A0 its far command across the depth
// planes (the draw for slot 18/19); 0609DD10 its last case with the glider above the opponent (slot 4 by
// the distances and a draw).
SH2_INNER(st121_glider_decision, st121::F_0609D7F8, 0x0609D8A0u, 0x0609DD10u)
void st121_glider_decision(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609D8A0u: goto far_plane;
    case 0x0609DD10u: goto above_far;
    default: break;
    }
    push_saves(c, st121::SAVES_0609D7F8);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D80Cu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) GLIDER_END(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), 0x0609D81Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x0609D82Cu);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x0609D83Au);
    c->r[13] = 1;
    c->r[8] = 0x800000;
    c->r[10] = game::F_0606EEFE;
    if ((int32_t)c->r[0] > 0x100000) {
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && points(c) > 16) {
            GRANDOM(c, 0x0609D862u);
            if (rolled(c)) {
                command(c, done_by_facing(c, 14, 15), 0x1000);
                GLIDER_END(c);
            }
        }
        if ((int32_t)c->r[12] >= 0x1000000 || points(c) <= 128) GLIDER_END(c);
    far_plane:
        GRANDOM(c, 0x0609D8A4u);
        if (rolled(c)) command(c, done_by_facing(c, 18, 19), 0x1000);
        GLIDER_END(c);
    }

    if (stage_on_floor(c->r[14]) && stage_on_floor(c->r[11])) {
        const int32_t dx0 = (int32_t)c->r[12];
        if (dx0 > (int32_t)c->r[8] && dx0 < 0xA00000) {
            GRANDOM(c, 0x0609D8F0u);
            if (rolled(c)) {
                wr16(c->r[14] + act::HELD, toward(c) + 0x10u);
                GLIDER_END(c);
            }
        }
        GRANDOM(c, 0x0609D90Au);
        if (c->r[0] & c->r[13]) {
            // List A.
            const int32_t dx = (int32_t)c->r[12];
            if (dx < 0x380000) {
                pads(c, toward(c), 0x04);
                GLIDER_FACE(c, 0x0609DA2Eu);
            }
            if (dx < 0x400000) {
                pads(c, 0, 0x01);
                GLIDER_FACE(c, 0x0609DA2Eu);
            }
            if (dx < 0x500000) {
                pads(c, toward(c), 0x01);
                GLIDER_FACE(c, 0x0609DA2Eu);
            }
            if (dx < 0x600000) {
                pads(c, toward(c), 0x04);
                GLIDER_FACE(c, 0x0609DA2Eu);
            }
            if (dx < (int32_t)c->r[8]) {
                pads(c, 0, 0x04);
                GLIDER_FACE(c, 0x0609DA2Eu);
            }
            if ((int32_t)c->r[12] < 0x1800000) {
                GRANDOM(c, 0x0609D9C6u);
                if (rolled(c)) {
                    command(c, done_by_facing(c, 14, 15), 0x04);
                    GLIDER_END(c);
                }
            }
            if ((int32_t)c->r[12] < 0x2000000 && points(c) > 64) {
                GRANDOM(c, 0x0609D9F6u);
                if (rolled(c)) {
                    command(c, done_by_facing(c, 16, 17), 0x1000);
                    GLIDER_END(c);
                }
            }
        } else {
            // List B.
            const int32_t dx = (int32_t)c->r[12];
            if (dx < 0x380000) {
                command(c, done_by_facing(c, 20, 21), 0x04);
                GLIDER_END(c);
            }
            if (dx < 0x400000) {
                pads(c, 0x20, 0x01);
                GLIDER_FACE(c, 0x0609DB6Au);
            }
            if (dx < 0x600000) {
                pads(c, 0x20, 0x04);
                GLIDER_FACE(c, 0x0609DB6Au);
            }
            if (dx < (int32_t)c->r[8]) {
                GRANDOM(c, 0x0609DA8Eu);
                if (rolled(c))
                    command(c, done(10), 0x01);
                else
                    pads(c, toward(c) + 0x20u, 0x04);
                GLIDER_FACE(c, 0x0609DB6Au);
            }
            if ((int32_t)c->r[12] < 0x1000000) {
                GRANDOM(c, 0x0609DAC4u);
                if (rolled(c)) {
                    command(c, done_by_facing(c, 14, 15), 0x01);
                    GLIDER_END(c);
                }
            }
            if ((int32_t)c->r[12] < 0x1800000 && points(c) > 64) {
                GRANDOM(c, 0x0609DAF4u);
                if (rolled(c)) {
                    command(c, done_by_facing(c, 8, 9), 0x1000);
                    GLIDER_END(c);
                }
            }
            if ((int32_t)c->r[12] < 0x2000000 && points(c) > 64) {
                GRANDOM(c, 0x0609DB26u);
                if (rolled(c)) {
                    command(c, done(10), 0x1000);
                    GLIDER_FACE(c, 0x0609DB6Au);
                }
            }
        }
    }

    // The opponent in the air over a glider on its floor.
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[11])) {
        if ((int32_t)c->r[12] < 0x200000 && points(c) > 64) {
            GRANDOM(c, 0x0609DBA2u);
            if (rolled(c)) {
                command(c, done(10), 0x1000);
                GLIDER_FACE(c, 0x0609DC9Eu);
            }
        }
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[9] < 0x600000) {
            command(c, done_by_facing(c, 8, 9), 0x01);
            GLIDER_END(c);
        }
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            command(c, done(10), 0x04);
            GLIDER_FACE(c, 0x0609DC9Eu);
        }
    }

    {
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[11] + act::HEIGHT);
        if (ha >= ho && !(stage_in_air(c->r[14]) && stage_in_air(c->r[11]) && ha > ho)) GLIDER_END(c);
        // Both in the air with the glider lower (held 0), or the glider above the opponent (held 0x20).
        const uint32_t held = ha < ho ? 0x20u : 0u;
        const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
        if (dx < 0x300000 && dy < 0x500000) {
            GRANDOM(c, 0x0609DCD2u);
            if (rolled(c)) {
                wr8(c->r[14] + done(12), c->r[13]);
                wr16(c->r[14] + act::HELD, 0);
                GLIDER_END(c);
            }
            pads(c, held, 0x01);
            GLIDER_FACE(c, 0x0609DD0Cu);
        }
        if (dx < 0x600000 && dy < 0x600000) {  // the near case above has been taken
            pads(c, held, 0x04);
            GLIDER_FACE(c, 0x0609DD0Cu);
        }
        if (held == 0) GLIDER_END(c);
    }
above_far : {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9], near = (int32_t)c->r[8];
    if (dx < near && dy < near) {
        GRANDOM(c, 0x0609DD1Eu);
        if (rolled(c)) command(c, done(4), 0x01);
        GLIDER_END(c);
    }
    if (dx > near && dy > near) {
        GRANDOM(c, 0x0609DD3Cu);
        if (rolled(c)) command(c, done(4), 0x04);
    }
    GLIDER_END(c);
}
}

#undef GLIDER_FACE
#undef GLIDER_END
