// ST021.BIN's fighter kind D's computer control, written once against ST021.BIN's addresses for the stages
// that hold the kind at a shift: the control task (it clears the actor's pad words every frame, keeps a
// random target for a random time, lets GAME.BIN's input step steer toward it and ends in the decision)
// and the decision, which from the distances to the nearest opponent and random draws writes simulated pad
// words or completed command bytes for the kind's own flag checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START = 0, RUNNING = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t KEEP = 0xFFFFFFFFu;
const sh2_saves &TS = st021::SAVES_060A3D82;
const sh2_saves &DS = st021::SAVES_060A3E82;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The control task by its state (R14 = the record, R13 = the actor, R12 = 0).
void states(sh2_ctx *c, const sh2_reloc *m) {
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x060A3DD6u), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto done;
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x060A3E08u), c->r[13]);
            c->r[3] = k0::F_06012336;
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, c->r[3], img(m, 0x060A3E12u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C8B4, img(m, 0x060A3E2Au), c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x060A3E34u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        pop_saves(c, TS);
        GJUMP(c, img(m, st021::F_060A3E82));
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, TS);
        GJUMP(c, k0::F_060093FA);
        return;
    default: break;
    }
done:
    pop_saves(c, TS);
    RTS(c);
}

// The control task past its end test, R1 = the kernel's event byte: nothing while it is set, else the
// pad words cleared and the state's step.
void task_rest(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[1] != 0) {
        pop_saves(c, TS);
        RTS(c);
    }
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    states(c, m);
}

// The end test (R14 = the record, R13 = the actor, R0 = its state, R4 = 48): a gone or leaving actor
// ends the task at once.
void task_end_test(sh2_ctx *c, const sh2_reloc *m) {
    c->r[12] = 0;
    if (c->r[0] < c->r[4] && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        return states(c, m);
    }
    c->r[1] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    task_rest(c, m);
}

// The control task from its pushes on: R14 = the record, R4 = 48.
void task(sh2_ctx *c, const sh2_reloc *m) {
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    task_end_test(c, m);
}

void decide_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, DS);
    RTS(c);
}

// Writes the pad words (KEEP: not written), then the turn toward O through R11, and leaves.
void decide_turn(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed, uint32_t changed) {
    if (held != KEEP) wr16(c->r[14] + act::HELD, (uint16_t)held);
    if (pressed != KEEP) wr16(c->r[14] + act::PRESSED, (uint16_t)pressed);
    if (changed != KEEP) wr16(c->r[14] + act::CHANGED, (uint16_t)changed);
    GCALL_ARGS(c, c->r[11], img(m, 0x060A3F9Cu), c->r[14], c->r[13]);
    decide_leave(c);
}

// From 060A3F08: R14 = A, R13 = O, R12 = dx, R9 = dy, [SP] = down-toward, [SP+4] = toward.
void decide_general(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(a) && airborne(o)) {
        if (dx < 0x200000) {
            if (dy < 0x600000) return decide_turn(c, m, rd32(c->r[15]), 1, KEEP);
            if (dy < 0x800000) return decide_turn(c, m, 0, 4, KEEP);
        } else if (dx < 0x400000) {
            if (dy < 0x800000) return decide_turn(c, m, 0, 4, KEEP);
        }
        if (dx < 0x600000 && dy > 0x600000) return decide_turn(c, m, 0x20, 4, KEEP);
    }
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) return decide_turn(c, m, 0x20, 1, KEEP);
        if (dx < 0x600000 && dy < 0x600000) return decide_turn(c, m, 0x20, 4, KEEP);
    }
    if (airborne(a) && airborne(o) && ah > oh) {
        if (dx < 0x300000 && dy < 0x500000) return decide_turn(c, m, 0, 1, KEEP);
        if (dx < 0x600000 && dy < 0x600000) return decide_turn(c, m, 0, 4, KEEP);
    }
    decide_leave(c);
}

// The decision of record R4 against its nearest opponent.
void decide(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, DS);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x060A3E94u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_leave(c);
    const uint32_t a = c->r[14], o = c->r[13];
    GABS(c, rd32(a + act::X) - rd32(o + act::X), img(m, 0x060A3EA2u));
    c->r[12] = c->r[0];
    GABS(c, rd32(a + act::HEIGHT) - rd32(o + act::HEIGHT), img(m, 0x060A3EB0u));
    c->r[9] = c->r[0];
    GABS(c, rd32(a + act::DEPTH) - rd32(o + act::DEPTH), img(m, 0x060A3EBEu));
    if ((int32_t)c->r[0] > 0x100000) return decide_leave(c);
    const uint32_t toward = (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], toward | 0x20u);
    wr32(c->r[15] + 4, toward);
    c->r[8] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    const int32_t dx = (int32_t)c->r[12];
    if (grounded(a) && grounded(o)) {
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, img(m, 0x060A3EE2u));
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(a + act::HELD, toward == 0x80u ? 0x90 : 0x50);
                return decide_leave(c);
            }
        }
        GRANDOM(c, img(m, 0x060A3EF6u));
        if (c->r[0] & 1u) {
            if (dx < 0x400000) return decide_turn(c, m, 0, 1, KEEP);
            if (dx < 0x600000) return decide_turn(c, m, 4, KEEP, KEEP);
            if (dx < 0x800000) return decide_turn(c, m, toward | 4u, KEEP, KEEP);
            if (dx < 0xC00000) {
                wr8(a + done_of(8), 1);
                return decide_turn(c, m, 0, KEEP, KEEP);
            }
            if (dx > 0x1200000 && dx < 0x1600000) {
                wr8(a + done_of(9), 1);
                return decide_turn(c, m, KEEP, KEEP, 2);
            }
        } else {
            if (dx < 0x400000) return decide_turn(c, m, toward | 0x20u, 1, KEEP);
            if (dx < 0x600000) return decide_turn(c, m, toward | 0x20u, 4, KEEP);
            if (dx < 0xC00000) {
                wr8(a + done_of(9), 1);
                return decide_turn(c, m, KEEP, KEEP, 1);
            }
        }
    }
    decide_general(c, m);
}

}  // namespace

// 060A3D82: the control task of record R4. 060A3E82: the decision of record R4. 060A3F08: the decision's
// general cases (registers and locals as decide_general states). 060A3FD4: the decision's slot-8 case (R14
// = A, R13 = O, R10 = 1, R11 = the turn routine, the locals pushed): the completed byte of slot 8 from
// R10, nothing held, the turn. 060A3D94 and 060A3DB4: the task at its end test and past it (registers as
// task_end_test and task_rest state). 060A416C: the decision's exit.
SH2_BODY(stg_060A3D82, st021::F_060A3D82, st021::F_060A3D94, st021::F_060A3DB4, st021::F_060A3E82,
         st021::F_060A3F08, st021::F_060A3FD4, st021::F_060A416C)
void stg_060A3D82(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_060A3D94) return task_end_test(c, m);
    if (entry == st021::F_060A3DB4) return task_rest(c, m);
    if (entry == st021::F_060A416C) return decide_leave(c);
    if (entry == st021::F_060A3E82) return decide(c, m);
    if (entry == st021::F_060A3F08) return decide_general(c, m);
    if (entry == st021::F_060A3FD4) {
        wr8(c->r[14] + done_of(8), (uint8_t)c->r[10]);
        return decide_turn(c, m, 0, KEEP, KEEP);
    }
    push_saves(c, TS);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    task(c, m);
}
