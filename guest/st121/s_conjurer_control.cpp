// The conjurer's computer control: the control task (the handler of a control_record) clears the
// conjurer's pad words every frame and, by its state, waits for it and stands it up or steers it (random
// targets, GAME.BIN's generic input, then the attack decision), and frees itself once the conjurer is
// gone. The attack decision writes simulated presses or completed command bytes from the distances to
// the nearest opponent, who stands on the floor and draws. The return points of the calls are chosen
// inside the routines.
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

constexpr uint32_t FIGHT = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609F98E);
    RTS(c);
}

}  // namespace

// 0609F98E: the handler of record R4 (R13 = the record, R14 = the conjurer).
SH2_ENTRY void st121_0609F98E(sh2_ctx *c) {
    const sh2_saves &S = st121::SAVES_0609F98E;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < ENDING &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0);
        wr16(c->r[14] + act::CHANGED, 0);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609F9EAu, c->r[14]);
        wr8(c->r[14] + act::ACTION, FIGHT);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::VHEIGHT, 0);
        wr16(c->r[13] + ctl::STATE, FIGHT);
        return leave(c);
    case FIGHT:
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609FA1Eu, c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609FA26u);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C8B4, 0x0609FA44u, c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609FA4Cu, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, st121::F_0609FA8E);
        return;
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
}

namespace {

void decision_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st121::SAVES_0609FA8E);
    RTS(c);
}
// The direction toward the opponent R13, as the routine keeps it in its second stack word.
uint32_t toward(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
}

}  // namespace

// A cell's end: the facing check (R11) and the end.
#define FACE_END(c, ret)                                                                                     \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[11], (ret), (c)->r[14], (c)->r[13]);                                          \
        decision_leave(c);                                                                                   \
        return;                                                                                              \
    } while (0)
#define OUTPUT(c, held, button, ret)                                                                         \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (button));                                                                   \
        FACE_END((c), (ret));                                                                                \
    } while (0)

// 0609FA8E the attack decision of record R4 (R14 = the conjurer, R13 = the opponent; two stack words:
// toward-down, toward); 0609FAB8 its distances past the roll (R11 = the absolute value, R0 = 124);
// 0609FAF8 the toward words when the conjurer is not at smaller X; 0609FB2A the ground table (R3 =
// 0x800000, R8 = 0x600000, R9 = dy, R10 = 1, R11 = GAME.BIN's facing check, R12 = dx).
SH2_INNER(st121_conjurer_decision, st121::F_0609FA8E, 0x0609FAB8u, 0x0609FAF8u, 0x0609FB2Au)
void st121_conjurer_decision(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609FAB8u: goto distances;
    case 0x0609FAF8u: goto toward_smaller;
    case 0x0609FB2Au: goto ground;
    default: break;
    }
    push_saves(c, st121::SAVES_0609FA8E);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FAA4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decision_leave(c);
    c->r[11] = k0::F_0601BBBC;
    c->r[0] = act::X;
distances:
    GCALL_ARGS(c, c->r[11], 0x0609FAC0u, rd32(c->r[13] + c->r[0]) - rd32(c->r[14] + c->r[0]));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609FACCu, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT));
    c->r[9] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609FAD8u, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x100000) return decision_leave(c);
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X)) {
        wr32(c->r[15] + 4, 0x80);
        wr32(c->r[15], 0xA0);
    } else {
    toward_smaller:
        wr32(c->r[15] + 4, 0x40);
        wr32(c->r[15], 0x60);
    }
    c->r[3] = 0x800000;
    c->r[8] = 0x600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) goto airborne;
ground:
    if ((int32_t)c->r[12] > (int32_t)c->r[3] && (int32_t)c->r[12] <= 0x9FFFFF) {
        GRANDOM(c, 0x0609FB3Eu);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, toward(c) | 0x10u);
            return decision_leave(c);
        }
    }
    GRANDOM(c, 0x0609FB56u);
    {
        const bool odd = (c->r[0] & c->r[10]) != 0;
        const uint32_t dx = c->r[12];
        const uint32_t td = toward(c) | 0x20u;
        if ((int32_t)dx < 0x400000) {
            if (odd) OUTPUT(c, 0u, c->r[10], 0x0609FC2Cu);
            OUTPUT(c, td, c->r[10], 0x0609FC2Cu);
        }
        if ((int32_t)dx < (int32_t)c->r[8]) {
            if (!odd) OUTPUT(c, td, 4u, 0x0609FC2Cu);
            wr16(c->r[14] + act::HELD, 0x04);
            FACE_END(c, 0x0609FC2Cu);
        }
        if (dx < c->r[3]) {
            if (odd) {
                wr16(c->r[14] + act::HELD, toward(c) | 0x04u);
                FACE_END(c, 0x0609FC2Cu);
            }
            wr8(c->r[14] + SLOT9_DONE, c->r[10]);
            wr16(c->r[14] + act::CHANGED, 1);
            FACE_END(c, 0x0609FC2Cu);
        }
        if (dx < 0xC00000u) {
            if (odd) {
                wr8(c->r[14] + SLOT8_DONE, c->r[10]);
                wr16(c->r[14] + act::HELD, 0);
                FACE_END(c, 0x0609FC2Cu);
            }
            wr8(c->r[14] + SLOT9_DONE, c->r[10]);
            wr16(c->r[14] + act::CHANGED, 1);
            FACE_END(c, 0x0609FC2Cu);
        }
        if (odd && dx > 0x1200000u && dx < 0x1600000u) {
            wr8(c->r[14] + SLOT9_DONE, c->r[10]);
            wr16(c->r[14] + act::CHANGED, 2);
            FACE_END(c, 0x0609FC2Cu);
        }
    }

airborne : {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (dx < 0x200000 && dy < 0x600000) OUTPUT(c, toward(c) | 0x20u, 1u, 0x0609FCB4u);
        if (dx < 0x400000 && dy < 0x800000) OUTPUT(c, 0u, 4u, 0x0609FCB4u);
        if (dx < 0x600000 && dy > 0x600000) OUTPUT(c, 0x20u, 4u, 0x0609FCB4u);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) OUTPUT(c, 0x20u, 1u, 0x0609FCB4u);
        if (dx < 0x600000 && dy < 0x600000) OUTPUT(c, 0x20u, 4u, 0x0609FCB4u);
    }
    if (stage_in_air(c->r[14]) && stage_in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) OUTPUT(c, 0u, 1u, 0x0609FCB4u);
        if (dx < 0x600000 && dy < 0x600000) OUTPUT(c, 0u, 4u, 0x0609FCB4u);
    }
    return decision_leave(c);
}
}

#undef FACE_END
#undef OUTPUT
