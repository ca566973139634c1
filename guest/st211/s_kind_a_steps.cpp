// Kind A's per-frame routines, R4 = the actor: the checks (its four input handlers by the check flags, a
// started command move or ground attack ending them), the motion step (the kind's modes 17 and 26 to 28,
// else GAME.BIN's shared step; then the checks again when asked) and the reaction step (the meters held at
// 9999, the counter from a backward guard, the landing reaction, else GAME.BIN's reactions). R14 and PR
// pushed; R14 = the actor. The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609DD34: the checks. The flags are read again before each test: a handler may change them.
SH2_ENTRY void st211_0609DD34(sh2_ctx *c) {
    struct check {
        uint8_t bit;
        uint32_t fn, ret;
        bool ends;
    };
    static constexpr check CHECKS[] = {{0x01, st211::F_0609D976, 0x0609DD4Eu, false},
                                       {0x04, st211::F_0609DCDA, 0x0609DD5Cu, true},
                                       {0x02, st211::F_0609DB12, 0x0609DD7Eu, true},
                                       {0x08, st211::F_0609DC2E, 0x0609DD8Eu, false}};
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        for (const check &w : CHECKS) {
            if ((rd8(c->r[14] + act::CHECKS) & w.bit) == 0) continue;
            GCALL_ARGS(c, w.fn, w.ret, c->r[14]);
            if (w.ends && (c->r[0] & 0xFFu) != 0) break;
        }
    }
    done(c);
}

// 0609DDAC: the motion step.
SH2_ENTRY void st211_0609DDAC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t fn = game::F_0606943C, ret = 0x0609DDEEu;
    if (mode == 17) fn = st211::F_0609C99C, ret = 0x0609DDCEu;
    if (mode == 26) fn = st211::F_0609CCB8, ret = 0x0609DDD6u;
    if (mode == 27) fn = st211::F_0609D246, ret = 0x0609DDDEu;
    if (mode == 28) fn = st211::F_0609D350, ret = 0x0609DDE6u;
    GCALL_ARGS(c, fn, ret, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st211::F_0609DD34, 0x0609DDFEu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    done(c);
}

// 0609DE0E: the reaction step.
SH2_ENTRY void st211_0609DE0E(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, game::F_0606B144, 0x0609DE46u, c->r[14]);
    c->r[4] = c->r[14];
    const bool landing = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, S);
    if (landing) GJUMP(c, st211::F_0609C8D2);
    GJUMP(c, game::F_06069540);
}
