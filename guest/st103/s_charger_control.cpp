// The charge-attack kind's computer control: the task that waits for its actor, sets it standing, and
// each frame clears its pad words, re-picks a random target now and then, lets GAME.BIN steer toward it
// and, with an opponent near, the decision routine, which by the distances and the two actors' standing
// writes simulated pad words or completes a command sequence.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CTL_ACTOR = 8, CTL_TARGET = 12, CTL_NEAREST = 16, CTL_TIMER = 24;  // of the block
constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;
const sh2_saves &T = st103::SAVES_060A76BE;
const sh2_saves &D = st103::SAVES_060A77BE;

void task_leave(sh2_ctx *c) {
    pop_saves(c, T);
    RTS(c);
}
// The running phase's start past the reset: byte R13 + R0 = R4 (the action), motion mode 2, no speed,
// the block's state = R4.
void running_start(sh2_ctx *c) {
    wr8(c->r[13] + c->r[0], c->r[4]);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + tsk::STATE, c->r[4]);
    task_leave(c);
}
// The running phase past the target's timer: R1 = the target.
void running(sh2_ctx *c) {
    if (c->r[1] != 0) {
        c->r[3] = game::F_0606C8B4;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060A7786u);
    }
    c->r[2] = game::F_0606EA28;
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], 0x060A778Cu);
    wr32(c->r[14] + CTL_NEAREST, c->r[0]);
    if (c->r[0] == 0) return task_leave(c);
    c->r[4] = c->r[14];
    pop_saves(c, T);
    GJUMP(c, st103::F_060A77BE);
}

// The decision routine's exits: the locals and the frame popped; the finish turns the actor first.
void decide_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, D);
    RTS(c);
}
void finish(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x060A7AAAu);
    decide_leave(c);
}
void outcome(sh2_ctx *c, int held, int pressed) {
    if (held >= 0) wr16(c->r[14] + act::HELD, (uint32_t)held);
    if (pressed >= 0) wr16(c->r[14] + act::PRESSED, (uint32_t)pressed);
    finish(c);
}
void command(sh2_ctx *c, uint32_t flag, int held, int changed) {
    if (held >= 0) wr16(c->r[14] + act::HELD, (uint32_t)held);
    if (changed >= 0) wr16(c->r[14] + act::CHANGED, (uint32_t)changed);
    wr8(c->r[14] + flag, 1);
    finish(c);
}

// Stage 2b's rows for dx below 48.0 (R2 = 80.0), and the rest of stage 2b.
void stage_2b_near(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    if (dy < (int32_t)c->r[2]) return outcome(c, 0x20, 1);
    if (dx < 0x600000 && dy < 0x600000) return outcome(c, 0x20, 4);
    decide_leave(c);
}

// The decision table: R14 = the actor, R13 = the opponent, R12 = dx, R9 = dy, the toward words in the
// locals (+4 the direction, +0 with down added), R11 = the finish.
void table(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    const int32_t af = (int32_t)rd32(a + act::FLOOR), of = (int32_t)rd32(o + act::FLOOR);
    const uint32_t toward = rd32(c->r[15] + 4), down_toward = rd32(c->r[15] + 0);
    if (ah == af && oh == of) {
        if (dx > 0x800000 && dx < 0xA00000) {
            c->r[2] = k0::F_06012336;
            GCALL(c, c->r[2], 0x060A786Au);
            if ((c->r[0] & 15u) == 0) {
                wr16(c->r[14] + act::HELD, toward + 0x10);
                return decide_leave(c);
            }
        }
        c->r[3] = k0::F_06012336;
        GCALL(c, c->r[3], 0x060A78CCu);
        if (c->r[0] & 1u) {
            if (dx < 0x400000) return outcome(c, 0, 1);
            if (dx < 0x600000) return outcome(c, 4, -1);
            if (dx < 0x800000) return outcome(c, (int)(toward + 4), -1);
            if (dx < 0xC00000) return command(c, SLOT8_DONE, 0, -1);
            if (dx > 0x1200000 && dx < 0x1600000) return command(c, SLOT9_DONE, -1, 2);
        } else {
            if (dx < 0x400000) return outcome(c, (int)down_toward, 1);
            if (dx < 0x600000) return outcome(c, (int)down_toward, 4);
            if (dx < 0xC00000) return command(c, SLOT9_DONE, -1, 1);
        }
    }
    if (ah == af && oh < of) {
        if (dx < 0x200000 && dy < 0x600000) return outcome(c, (int)down_toward, 1);
        if (dx < 0x400000 && dy < 0x800000) return outcome(c, 0, 4);
        if (dx < 0x400000) return outcome(c, 0x20, 4);
        if (dx < 0x600000 && dy > 0x600000) return outcome(c, 0x20, 4);
    }
    if (ah < oh) {
        if (dx < 0x300000) {
            c->r[2] = 0x500000;
            return stage_2b_near(c);
        }
        if (dx < 0x600000 && dy < 0x600000) return outcome(c, 0x20, 4);
        return decide_leave(c);
    }
    if (ah < af && oh < of && ah > oh) {
        if (dx < 0x300000 && dy < 0x500000) return outcome(c, 0, 1);
        if (dx < 0x600000 && dy < 0x600000) return outcome(c, 0, 4);
    }
    decide_leave(c);
}

}  // namespace

// 060A76BE: the control task's frame, R4 = its block.
SH2_ENTRY void st103_060A76BE(sh2_ctx *c) {
    push_saves(c, T);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + CTL_ACTOR);
    c->r[12] = 0;
    bool ending = false;
    if ((int32_t)rds16(c->r[14] + tsk::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, 48);
        ending = true;
    }
    if (!ending) {
        if (rds8(k0::STORY_EVENT) != 0) return task_leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_leave(c);
        wr16(c->r[14] + CTL_TIMER, c->r[12]);
        c->r[3] = game::F_0606C5F0;
        c->r[4] = c->r[13];
        c->r[0] = 0;
        GCALL(c, c->r[3], 0x060A7728u);
        c->r[0] = act::ACTION;
        c->r[4] = 16;
        return running_start(c);
    case 16: {
        int32_t t = rds16(c->r[14] + CTL_TIMER);
        if (t <= 0) {
            c->r[2] = game::F_0606ECF2;
            c->r[4] = c->r[13];
            GCALL(c, c->r[2], 0x060A776Eu);
            wr32(c->r[14] + CTL_TARGET, c->r[0]);
            c->r[3] = k0::F_06012336;
            GCALL(c, c->r[3], 0x060A7774u);
            t = (int32_t)(c->r[0] & 0x4FFu);
        } else {
            t -= 1;
        }
        wr16(c->r[14] + CTL_TIMER, (uint32_t)t);
        c->r[1] = rd32(c->r[14] + CTL_TARGET);
        return running(c);
    }
    case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
    case 49:
        c->r[3] = k0::F_060093FA;
        c->r[4] = c->r[14];
        pop_saves(c, T);
        GJUMP(c, c->r[3]);
    default: return task_leave(c);
    }
}
// 060A772C: the running phase's start past the reset (R0 = 86, R4 = 16, R13 = the actor).
SH2_ENTRY void st103_060A772C(sh2_ctx *c) {
    running_start(c);
}
// 060A777C: the running phase past the target's timer, R1 = the target.
SH2_ENTRY void st103_060A777C(sh2_ctx *c) {
    running(c);
}

// 060A77BE: the decision routine, R4 = the control block.
SH2_ENTRY void st103_060A77BE(sh2_ctx *c) {
    push_saves(c, D);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + CTL_ACTOR);
    c->r[13] = rd32(c->r[4] + CTL_NEAREST);
    c->r[3] = game::F_0606EF58;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A77DAu);
    if ((c->r[0] & 0xFFu) == 0) return decide_leave(c);
    c->r[11] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[13] + act::X);
    c->r[4] = rd32(c->r[14] + act::X) - c->r[3];
    GCALL(c, c->r[11], 0x060A77F0u);
    c->r[12] = c->r[0];
    c->r[3] = rd32(c->r[13] + act::HEIGHT);
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - c->r[3];
    GCALL(c, c->r[11], 0x060A77FCu);
    c->r[9] = c->r[0];
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - c->r[3];
    GCALL(c, c->r[11], 0x060A7808u);
    if ((int32_t)c->r[0] > 0x100000) return decide_leave(c);
    c->r[11] = game::F_0606EEFE;
    c->r[10] = 1;
    c->r[8] = 0x600000;
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X)) {
        wr32(c->r[15] + 4, 0x80);
        wr32(c->r[15] + 0, 0xA0);
        return table(c);
    }
    wr32(c->r[15] + 4, 0x40);
    c->r[3] = 0x60;
    wr32(c->r[15] + 0, c->r[3]);
    table(c);
}
// 060A7830: the table for an actor not left of its opponent: R3 (0x60) into the local +0 first.
SH2_ENTRY void st103_060A7830(sh2_ctx *c) {
    wr32(c->r[15] + 0, c->r[3]);
    table(c);
}
// 060A78E8: the held word 4, then the finish.
SH2_ENTRY void st103_060A78E8(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, 4);
    finish(c);
}
// 060A7980: the finish alone: the actor turned toward the opponent when it faces away.
SH2_ENTRY void st103_060A7980(sh2_ctx *c) {
    finish(c);
}
// 060A7A1C: stage 2b's rows for dx below 48.0 (R2 = 80.0 loaded), then the finish or the return.
SH2_ENTRY void st103_060A7A1C(sh2_ctx *c) {
    stage_2b_near(c);
}
