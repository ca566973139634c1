// Kind A's action setters, R4 = the actor: each resets the action (and all but the air attack the
// motion longwords) through GAME.BIN and writes the action, the motion mode and the stance. R14 and PR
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

void set_action(uint32_t a, uint32_t action, uint32_t mode) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
}

}  // namespace

// 0609C8D2: the landing (action 184, mode 2): put on its floor, no carried speed.
SH2_ENTRY void st211_0609C8D2(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C8DEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C8E6u, c->r[14]);
    set_action(c->r[14], 184, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    done(c);
}

// 0609C906: the lunge (action 161, mode 26): the X speed carried first; the facing from the held pad by
// GAME.BIN's tail call.
SH2_ENTRY void st211_0609C906(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609C912u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C91Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C922u, c->r[14]);
    set_action(c->r[14], 161, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609C938: the air attack (action 176, mode 27): speeds and carried speed kept.
SH2_ENTRY void st211_0609C938(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C944u, c->r[14]);
    set_action(c->r[14], 176, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    done(c);
}

// 0609C95A: the beam (action 216, mode 28, its parameter 0x00800000, crouching): 64 gauge points spent
// first; with too few nothing changes.
SH2_ENTRY void st211_0609C95A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609C968u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) return done(c);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C974u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C97Cu, c->r[14]);
    set_action(c->r[14], 216, 28);
    wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
    wr8(c->r[14] + act::CROUCH, 1);
    wr32(c->r[14] + act::CARRY, 0);
    done(c);
}
