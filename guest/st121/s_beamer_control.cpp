// The beamer's computer control: the control task (the handler of a control_record) clears the
// beamer's pad words every frame and, by its state, waits for the beamer, fights (random targets,
// GAME.BIN's input step, the attack decision, the guard reaction) or keeps it in its scripted stand until
// it is off screen, and frees itself once the beamer is gone. The attack decision writes simulated
// presses, a jump or the special command from the distances to the nearest opponent, who stands on the
// floor, the points and draws. The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIGHT = 16, SCRIPTED = 17, ENDING = 48, FREEING = 49;
constexpr uint32_t LEFT_EDGE = game::CAMERA + cam::EDGE_L;
constexpr uint32_t OFF_SCREEN = 0x800000u;  // 128.0 past the left screen edge

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609AED0);
    RTS(c);
}

}  // namespace

// 0609AED0 the handler of record R4 (R13 = the record, R14 = the beamer, R11 = 48, then R8 = 16, R9 =
// GAME.BIN's action reset, R10 = 2, R12 = 0); 0609AFD8 the fighting frame's end (the decision, then the
// guard reaction); 0609B03E the scripted state's end (T = the beamer inside the left bound).
SH2_INNER(st121_beamer_control, st121::F_0609AED0, 0x0609AFD8u, 0x0609B03Eu)
void st121_beamer_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st121::SAVES_0609AED0;
    switch (entry) {
    case 0x0609AFD8u: goto decide;
    case 0x0609B03Eu: goto scripted_end;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[11] = ENDING;
    if (rd16(c->r[13] + ctl::STATE) < c->r[11] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    c->r[8] = FIGHT;
    c->r[9] = game::F_0606C5F0;
    c->r[10] = 2;
    c->r[12] = 0;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[9], 0x0609AF36u, c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, c->r[10]);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? FIGHT : SCRIPTED);
        return leave(c);
    case FIGHT:
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) < 1) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609AF9Au, c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609AFA2u);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609AFC0u, c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609AFC8u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        goto decide;
    case SCRIPTED:
        if (rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, c->r[9], 0x0609B00Au, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x0609B012u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, 1);
        }
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
        if (rd8(c->r[14] + act::ACTION) == c->r[8]) wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
        c->t = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)(rd32(LEFT_EDGE) - OFF_SCREEN);
        goto scripted_end;
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); goto free;
    case FREEING: goto free;
    default: return leave(c);
    }

decide:
    GCALL_ARGS(c, st121::F_0609B0A0, 0x0609AFE0u, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
    return;

scripted_end:
    if (!c->t) {
        wr16(c->r[13] + ctl::STATE, c->r[11]);
        wr16(c->r[14] + act::STATE, c->r[10]);
    }
    return leave(c);

free:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

namespace {

void decision_leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, st121::SAVES_0609B0A0);
    RTS(c);
}

}  // namespace

// An output: +418 = the held value, +420 = the button, then the facing check (R11) and the end.
#define OUTPUT_LEAVE(c, held, button, ret)                                                                   \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (button));                                                                   \
        GCALL_ARGS((c), (c)->r[11], (ret), (c)->r[14], (c)->r[13]);                                          \
        decision_leave(c);                                                                                   \
        return;                                                                                              \
    } while (0)

// 0609B0A0 the attack decision of record R4 (R14 = the beamer, R13 = the opponent, R12 = dx; three stack
// words: dy, toward, low-toward); 0609B0E4 its depth distance past the height's store (R0 = 132, R3 = the
// opponent's depth, R11 = the absolute value); 0609B138 its second stage (R8 = 0, R9 = 0x600000, R10 = 1,
// R11 = GAME.BIN's facing check).
SH2_INNER(st121_beamer_decision, st121::F_0609B0A0, 0x0609B0E4u, 0x0609B138u)
void st121_beamer_decision(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B0E4u: goto depth;
    case 0x0609B138u: goto stage2;
    default: break;
    }
    push_saves(c, st121::SAVES_0609B0A0);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B0B4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decision_leave(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609B0C8u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609B0D8u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15], c->r[0]);
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[13] + c->r[0]);
depth:
    GCALL_ARGS(c, c->r[11], 0x0609B0ECu, rd32(c->r[14] + c->r[0]) - c->r[3]);
    if ((int32_t)c->r[0] > 0x100000) return decision_leave(c);
    wr32(c->r[15] + 4, (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    wr32(c->r[15] + 8, rd32(c->r[15] + 4) | 0x20u);
    c->r[8] = 0;
    c->r[9] = 0x600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    if (stage_on_floor(c->r[14]) && stage_on_floor(c->r[13])) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, 0x0609B118u);
            if ((c->r[0] & 0xFu) == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
                return decision_leave(c);
            }
        }
        GRANDOM(c, 0x0609B12Cu);
        if ((c->r[0] & 1u) != 0) {
            if ((int32_t)c->r[12] < 0x280000) OUTPUT_LEAVE(c, rd32(c->r[15] + 4), 4u, 0x0609B1F4u);
            if ((int32_t)c->r[12] < 0x600000) OUTPUT_LEAVE(c, 0u, 1u, 0x0609B1F4u);
            if ((int32_t)c->r[12] < 0x2000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
                GRANDOM(c, 0x0609B1B0u);
                if ((c->r[0] & 0xFu) == 0) {
                    wr8(c->r[14] + (rd8(c->r[14] + act::FACING) != 0 ? 358u : 354u), 1);
                    wr16(c->r[14] + act::CHANGED, 0x1000);
                    return decision_leave(c);
                }
            }
        } else {
            if ((int32_t)c->r[12] < 0x280000) OUTPUT_LEAVE(c, 0u, 4u, 0x0609B1F4u);
            if ((int32_t)c->r[12] < 0x400000) OUTPUT_LEAVE(c, rd32(c->r[15] + 8), 1u, 0x0609B1F4u);
            if ((int32_t)c->r[12] < 0xC00000) OUTPUT_LEAVE(c, rd32(c->r[15] + 4), 4u, 0x0609B1F4u);
        }
    }
stage2 : {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)rd32(c->r[15]);
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (dx < (int32_t)c->r[9] && dy < (int32_t)c->r[9]) OUTPUT_LEAVE(c, c->r[8], c->r[10], 0x0609B25Cu);
        if (dx < 0xC00000 && dy < 0x800000) OUTPUT_LEAVE(c, c->r[8], 4u, 0x0609B25Cu);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < (int32_t)c->r[9] && dy < (int32_t)c->r[9]) OUTPUT_LEAVE(c, c->r[8], c->r[10], 0x0609B25Cu);
    }
    if (stage_in_air(c->r[14]) && stage_in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < (int32_t)c->r[9] && dy < (int32_t)c->r[9]) OUTPUT_LEAVE(c, c->r[8], c->r[10], 0x0609B25Cu);
        if (dx < 0xC00000 && dy < 0x800000) OUTPUT_LEAVE(c, c->r[8], 4u, 0x0609B25Cu);
    }
    return decision_leave(c);
}
}

#undef OUTPUT_LEAVE
