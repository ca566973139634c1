// Kind B's computer-control task (R4 = the control record) and its ground attack choice. Each frame the
// task ends when its actor does; outside the event mode it clears the actor's pad words, then by its
// state: 0 stands the actor up once it has started; 16 keeps a random target for GAME.BIN's input step,
// runs the ground choice and the guard reaction against the nearest opponent, and goes to 17 when the
// actor hops into its flight (action 56); 17 runs the air choice and goes back to 16 when the actor's
// action leaves the flight's (below 40, or a hit reaction 96 to 159); 48 and 49 free the task.
//
// The task's frame: R14, R13, R12, R11, PR; R14 = the record, R13 = its actor, R12 = 0, R11 = 16. The
// choice's: R14 to R8, PR, then 8 bytes: the direction toward the opponent (0x80 toward larger X, 0x40
// toward smaller) and the depth distance. The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, FLYING = 17, ENDING = 48;

void leave_task(sh2_ctx *c) {
    pop_saves(c, st242::SAVES_060A0A12);
    RTS(c);
}

// The choice's end: R1 into the held pad word, the locals and the frame dropped.
void hold(sh2_ctx *c, uint32_t word) {
    c->r[1] = word;
    wr16(c->r[14] + act::HELD, c->r[1]);
    c->r[15] += 8;
    pop_saves(c, st242::SAVES_060A0B68);
    RTS(c);
}
void leave_choice(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st242::SAVES_060A0B68);
    RTS(c);
}

int32_t sx(uint32_t v) {
    return (int32_t)v;
}

}  // namespace

// 060A0B34: the flight's action test, R4 = the actor's action, R11 = 16, R14 = the record.
SH2_INNER(st242_kind_b_control, st242::F_060A0A12, 0x060A0B34u)
void st242_kind_b_control(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x060A0B34u) goto flight_test;
    push_saves(c, st242::SAVES_060A0A12);
    r[14] = r[4];
    r[13] = rd32(r[14] + ctl::ACTOR);
    r[12] = 0, r[11] = RUNNING;
    if (rd16(r[14] + ctl::STATE) < ENDING && (rd16(r[13] + act::STATE) >= 2 || rd16(r[13] + act::RUN) == 0))
        wr16(r[14] + ctl::STATE, ENDING);
    if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
    wr16(r[13] + act::HELD, r[12]);
    wr16(r[13] + act::PRESSED, r[12]);
    wr16(r[13] + act::CHANGED, r[12]);
    switch (rd16(r[14] + ctl::STATE)) {
    case 0:
        if (rd16(r[13] + act::STATE) == 0) return leave_task(c);
        wr16(r[14] + ctl::RETARGET, r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A0A7Au, r[13]);
        wr8(r[13] + act::ACTION, 16);
        wr8(r[13] + act::MOTION, 2);
        wr32(r[13] + act::VX, r[12]);
        wr32(r[13] + act::VHEIGHT, r[12]);
        wr16(r[14] + ctl::STATE, r[11]);
        return leave_task(c);
    case RUNNING:
        // A random target every 0 to 255 or 1,024 to 1,279 frames, the input step toward it, the choice
        // and the guard against the nearest opponent; the hop back starts the flight.
        if ((int32_t)rds16(r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x060A0AA6u, r[13]);
            wr32(r[14] + ctl::TARGET, r[0]);
            GRANDOM(c, 0x060A0AACu);
            wr16(r[14] + ctl::RETARGET, r[0] & 0x4FFu);
        } else {
            wr16(r[14] + ctl::RETARGET, rd16(r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A0AC6u, r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x060A0ACEu, r[13]);
        wr32(r[14] + ctl::OPPONENT, r[0]);
        if (r[0] != 0) {
            GCALL_ARGS(c, st242::F_060A0B68, 0x060A0ADAu, r[14]);
            GCALL_ARGS(c, game::F_0606CBF8, 0x060A0AE2u, r[14]);
        }
        if (rd8(r[13] + act::ACTION) == 56) wr16(r[14] + ctl::STATE, FLYING);
        return leave_task(c);
    case FLYING:
        GCALL_ARGS(c, game::F_0606EA28, 0x060A0B1Au, r[13]);
        wr32(r[14] + ctl::OPPONENT, r[0]);
        if (r[0] != 0) GCALL_ARGS(c, st242::F_060A104E, 0x060A0B2Eu, r[14]);
        r[4] = rd8(r[13] + act::ACTION);
    flight_test:
        if (r[4] < 40 || (r[4] >= 96 && r[4] < 160)) wr16(r[14] + ctl::STATE, r[11]);
        return leave_task(c);
    case ENDING: wr16(r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1:
        r[4] = r[14];
        pop_saves(c, st242::SAVES_060A0A12);
        GJUMP(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

// 060A0B68: the ground attack choice of control record R4 (+8 the actor, +16 the nearest opponent): the
// recharge held while the opponent is far; the stream and action 168 steered up or down toward it; then,
// after a success roll, a recharge started when far, standing and low on points, else a random number and
// on into the rest of the choice at 060A0C7E (R0 = the random number, R2 = the absolute value routine,
// R5 = 16, R8 = the height distance, R9 = 4, R10 = the turn routine, R11 = 1, R12 = the X distance, R13 =
// the opponent, R14 = the actor, the locals above).
SH2_ENTRY void st242_060A0B68(sh2_ctx *c) {
    uint32_t *r = c->r;
    push_saves(c, st242::SAVES_060A0B68);
    r[15] -= 8;
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    GABS(c, rd32(r[14] + act::X) - rd32(r[13] + act::X), 0x060A0B86u);
    r[12] = r[0];
    GABS(c, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT), 0x060A0B92u);
    r[8] = r[0];
    GABS(c, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH), 0x060A0B9Eu);
    wr32(r[15] + 4, r[0]);
    wr32(r[15], sx(rd32(r[14] + act::X)) < sx(rd32(r[13] + act::X)) ? 0x80u : 0x40u);
    switch (rd8(r[14] + act::ACTION)) {
    case 57:
        if (sx(r[12]) > 0x00C00000) return hold(c, 0x0004);
        break;
    case 218:
        return hold(c, sx(rd32(r[13] + act::HEIGHT)) >= sx(rd32(r[14] + act::HEIGHT)) ? 0x0020 : 0x0010);
    case 168: return hold(c, sx(rd32(r[14] + act::VDEPTH)) >= sx(rd32(r[13] + act::DEPTH)) ? 0x0020 : 0x0010);
    default: break;
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x060A0BEEu, r[14]);
    if ((r[0] & 0xFFu) == 0) return leave_choice(c);
    if (sx(r[12]) > 0x00C00000 && rd32(r[14] + act::HEIGHT) == rd32(r[14] + act::FLOOR) &&
        (int32_t)rds16(r[14] + act::GAUGE) < 64)
        return hold(c, 0x0004);
    GRANDOM(c, 0x060A0C12u);
    r[2] = k0::F_0601BBBC, r[5] = 16, r[9] = 4, r[10] = game::F_0606EEFE, r[11] = 1;
    GJUMP(c, st242::F_060A0C7E);
}
