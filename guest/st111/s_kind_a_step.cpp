// The first stage kind's action step (the get-up press of actions 96 to 98, then the pending reaction:
// the kind's own restarts or GAME.BIN's dispatcher, by a tail call) and its motion dispatcher (the kind's
// own motion modes, else GAME.BIN's motion step; then the input selection again when the re-run flag is
// 1). Both push R14 and PR and keep the actor in R14; every call takes R4 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ACCEL = 148;  // s32 the first acceleration word: the get-up needs it negative
constexpr uint32_t B4 = 0x0004;

void tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st111::SAVES_0609BAC6);
    GJUMP(c, to);
}

enum entry_point : uint32_t {
    E_STEP = 0x0609BAC6u,
    E_GET_UP = 0x0609BADCu,
    E_REACTION_184 = 0x0609BB1Cu,
    E_MOTION = 0x0609BA2Cu,
    E_RERUN = 0x0609BA80u,
};

}  // namespace

// 0609BAC6: the action step, R4 = the actor.
// 0609BADC: the get-up test and the reaction switch: R14 = the actor, R4 = the action byte,
// T = (the action above 98); R14 and PR pushed.
// 0609BB1C: reaction 184: R4 = the actor; the frame popped and the restart tail-called.
SH2_INNER(st111_kind_a_action_step, 0x0609BAC6u, 0x0609BADCu, 0x0609BB1Cu)
void st111_kind_a_action_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_STEP: break;
    case E_GET_UP: goto get_up;
    case E_REACTION_184:
        pop_saves(c, st111::SAVES_0609BAC6);
        GJUMP(c, st111::F_0609A6C6);
        return;
    }
    push_saves(c, st111::SAVES_0609BAC6);
    c->r[14] = c->r[4];
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->t = c->r[4] > 98;
get_up:
    if (!c->t && c->r[4] >= 96 && (int32_t)rd32(c->r[14] + ACCEL) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & B4)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609BAF2u);
    }
    switch (rd8(c->r[14] + act::REACTION)) {
    case 54: return tail(c, st111::F_0609A72E);
    case 184: return tail(c, st111::F_0609A6C6);
    case 220: return tail(c, st111::F_0609A81C);
    default: return tail(c, game::F_06069540);
    }
}

// 0609BA2C: the motion dispatcher, R4 = the actor.
// 0609BA80: the re-run test: R14 = the actor, R14 and PR pushed.
SH2_INNER(st111_kind_a_motion, 0x0609BA2Cu, 0x0609BA80u)
void st111_kind_a_motion(sh2_ctx *c, uint32_t e) {
    if (e == E_RERUN) goto rerun;
    push_saves(c, st111::SAVES_0609BA2C);
    c->r[14] = c->r[4];
    {
        uint32_t to = game::F_0606943C;
        switch (rd8(c->r[14] + act::MOTION)) {
        case 26: to = st111::F_0609AA40; break;
        case 27: to = st111::F_0609AB2A; break;
        case 29: to = st111::F_0609AC7C; break;
        case 30: to = st111::F_0609AD58; break;
        case 33: to = st111::F_0609B09C; break;
        case 39: to = st111::F_0609A9AA; break;
        case 40: to = st111::F_0609A9F4; break;
        }
        c->r[4] = c->r[14];
        GCALL(c, to, 0x0609BA80u);
    }
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609B9C6, 0x0609BA8Cu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st111::SAVES_0609BA2C);
    RTS(c);
}
