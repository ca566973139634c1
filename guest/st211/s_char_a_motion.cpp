// The first stage character's motion step, R4 = the actor: two screen shakes at moments of its
// animations, the stage's own motion modes 26 to 30 (the shared bodies it holds), GAME.BIN's motion step
// for every other mode, then the deferred control step. The return points of the calls are chosen inside
// the routine where the entries do not give them.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SHAKE = game::SHAKE;

// The modes' handlers and the return points of their calls (mode 30's is the guest's).
struct mode_call {
    uint8_t mode;
    uint32_t fn, ret;
};
constexpr mode_call MODES[] = {{26, st211::F_0609AE86, 0x0609BA5Cu},
                               {27, st211::F_0609AF68, 0x0609BA66u},
                               {28, st211::F_0609B084, 0x0609BA70u},
                               {29, st211::F_0609B1B6, 0x0609BA7Au},
                               {30, st211::F_0609B2CC, 0x0609BA80u}};

bool at(sh2_ctx *c, uint32_t action, uint32_t frame, uint32_t timer) {
    return rd8(c->r[14] + act::ACTION) == action && rd8(c->r[14] + act::FRAME) == frame &&
           rd16(c->r[14] + act::FRAME_TIMER) == timer;
}

}  // namespace

// 0609B9E8: the motion step. 0609BA12: the shake call (R2 = its routine, R4 = the shake record, R6 =
// 16). 0609BA80: past mode 30's handler.
SH2_INNER(st211_char_a_motion, st211::F_0609B9E8, 0x0609BA12u, 0x0609BA80u)
void st211_char_a_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BA80u) goto deferred;
    if (e != 0x0609BA12u) {
        push_saves(c, st211::SAVES_0609AC0E);
        c->r[14] = c->r[4];
        if (!at(c, 161, 4, 3) && !at(c, 168, 3, 7)) goto modes;
        c->r[2] = game::F_0606F06C;
        c->r[4] = SHAKE;
        c->r[6] = 16;
    }
    c->r[5] = 8;
    GCALL(c, c->r[2], 0x0609BA40u);
modes : {
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t fn = game::F_0606943C, ret = 0x0609BA50u;
    for (const mode_call &m : MODES)
        if (m.mode == mode) fn = m.fn, ret = m.ret;
    GCALL_ARGS(c, fn, ret, c->r[14]);
}
deferred:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st211::F_0609B984, 0x0609BA8Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}
