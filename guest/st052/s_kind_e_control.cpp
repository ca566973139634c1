// Kind E's computer control: the control task (the actor placed standing, then a random target steered
// toward and the nearest opponent attacked, the task freed once the actor has gone) and its attack
// choice, which from the distances, the heights and random draws writes simulated pad words or completed
// command bytes for the kind's own reactions.
//
// Registers of the task: R14 = the control record, R13 = the actor, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &TS = st052::SAVES_060A3E26;
const sh2_saves &DS = st052::SAVES_060A3F26;
constexpr uint32_t KEEP = 0xFFFFFFFFu;
constexpr uint32_t DONE_8 = 322, DONE_9 = 326;  // completed bytes of the kind's command slots

void task_leave(sh2_ctx *c) {
    pop_saves(c, TS);
    RTS(c);
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// 060A3E26: the control task of record R4.
SH2_ENTRY void st052_060A3E26(sh2_ctx *c) {
    push_saves(c, TS);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    const uint32_t k = c->r[14];
    if (rd16(k + ctl::STATE) < 48 && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(k + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_leave(c);
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0);
        wr16(c->r[13] + act::CHANGED, 0);
    }
    switch (rd16(k + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_leave(c);
        wr16(k + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A3E7Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        return task_leave(c);
    case 16:
        if ((int32_t)rds16(k + ctl::RETARGET) >= 1) {
            wr16(k + ctl::RETARGET, rd16(k + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x060A3EACu, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x060A3EB6u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C8B4, 0x060A3ECEu, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x060A3ED8u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_leave(c);
        c->r[4] = c->r[14];
        pop_saves(c, TS);
        GJUMP(c, st052::F_060A3F26);
    case 48: GJUMP(c, st052::F_060A3F08);
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, TS);
        GJUMP(c, k0::F_060093FA);
    default: return task_leave(c);
    }
}

// 060A3F08: the task's end: the next state, then the task frees itself (R14 = the record, frame pushed).
SH2_ENTRY void st052_060A3F08(sh2_ctx *c) {
    wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1u);
    c->r[4] = c->r[14];
    pop_saves(c, TS);
    GJUMP(c, k0::F_060093FA);
}

namespace {

void decide_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, DS);
    RTS(c);
}

// Writes the pad words (KEEP: not written), then the turn toward O, and leaves.
void decide_turn(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t changed) {
    if (held != KEEP) wr16(c->r[14] + act::HELD, (uint16_t)held);
    if (pressed != KEEP) wr16(c->r[14] + act::PRESSED, (uint16_t)pressed);
    if (changed != KEEP) wr16(c->r[14] + act::CHANGED, (uint16_t)changed);
    GCALL_ARGS(c, c->r[11], 0x060A4040u, c->r[14], c->r[13]);
    decide_leave(c);
}

// Past the both-grounded answers: an airborne opponent, the actor above it, both in the air.
void decide_general(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(a) && airborne(o)) {
        if (dx < 0x200000 && dy < 0x600000) return decide_turn(c, rd32(c->r[15]), 1, KEEP);
        if (dx < 0x400000 && dy < 0x800000) return decide_turn(c, 0, 4, KEEP);
        if (dx < 0x600000 && dy > 0x600000) return decide_turn(c, 0x20, 4, KEEP);
    }
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) return decide_turn(c, 0x20, 1, KEEP);
        if (dx < 0x600000 && dy < 0x600000) return decide_turn(c, 0x20, 4, KEEP);
    }
    if (airborne(a) && airborne(o) && ah > oh) {
        if (dx < 0x300000 && dy < 0x500000) return decide_turn(c, 0, 1, KEEP);
        if (dx < 0x600000 && dy < 0x600000) return decide_turn(c, 0, 4, KEEP);
    }
    decide_leave(c);
}

}  // namespace

// 060A3F26: the attack choice of record R4 against its nearest opponent.
SH2_ENTRY void st052_060A3F26(sh2_ctx *c) {
    push_saves(c, DS);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A3F38u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A3F46u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A3F54u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A3F62u);
    if ((int32_t)c->r[0] > 0x100000) return decide_leave(c);
    const uint32_t a = c->r[14], o = c->r[13];
    const uint32_t toward = (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], toward | 0x20u);
    wr32(c->r[15] + 4, toward);
    c->r[8] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    if (grounded(a) && grounded(o)) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, 0x060A3F86u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
                return decide_leave(c);
            }
        }
        GRANDOM(c, 0x060A3F9Au);
        const int32_t d = (int32_t)c->r[12];
        const uint32_t t = rd32(c->r[15] + 4);
        if (c->r[0] & 1u) {
            if (d < 0x400000) return decide_turn(c, 0, 1, KEEP);
            if (d < 0x600000) return decide_turn(c, 4, KEEP, KEEP);
            if (d < 0x800000) return decide_turn(c, t | 4u, KEEP, KEEP);
            if (d < 0xC00000) {
                wr8(c->r[14] + DONE_8, 1);
                return decide_turn(c, 0, KEEP, KEEP);
            }
            if (d > 0x1200000 && d < 0x1600000) {
                wr8(c->r[14] + DONE_9, 1);
                return decide_turn(c, KEEP, KEEP, 2);
            }
        } else {
            if (d < 0x400000) return decide_turn(c, t | 0x20u, 1, KEEP);
            if (d < 0x600000) return decide_turn(c, t | 0x20u, 4, KEEP);
            if (d < 0xC00000) {
                wr8(c->r[14] + DONE_9, 1);
                return decide_turn(c, KEEP, KEEP, 1);
            }
        }
    }
    decide_general(c);
}
