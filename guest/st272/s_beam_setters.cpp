// The beam-charging fighter's action setters, R4 = the actor, R14 and PR pushed and R14 = the actor while
// they run: each restarts the animation (most also clear the motion longwords) and stores its action,
// motion mode and stance. The ground attack keeps the carried speed first and turns the actor to its held
// pad direction by a tail jump; the charged beam is paid with 64 points or refused.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A0C2E: the kind's reaction, action 184 in mode 2 with the height put on the floor and no carry.
SH2_ENTRY void st272_060A0C2E(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A0C2E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A0C3Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A0C42u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st272::SAVES_060A0C2E);
    RTS(c);
}

// 060A0C62: the ground attack, action 161, the carried speed kept before the restart; then 060A0C7E.
// 060A0C7E: R14 = the actor, its frame pushed: mode 26, stance 0, the frame popped and the facing from
// the held pad word by a tail jump with R4 = the actor.
SH2_INNER(st272_beam_ground_attack, 0x060A0C62u, 0x060A0C7Eu)
void st272_beam_ground_attack(sh2_ctx *c, uint32_t e) {
    if (e != 0x060A0C7Eu) {
        push_saves(c, st272::SAVES_060A0C2E);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606C62E, 0x060A0C6Eu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A0C76u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A0C7Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 161);
    }
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st272::SAVES_060A0C2E);
    GJUMP(c, game::F_0606C66E);
}

// 060A0C94: the airborne shot, action 176 in mode 27; the animation restarted, the motion kept.
SH2_ENTRY void st272_060A0C94(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A0C2E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A0CA0u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st272::SAVES_060A0C2E);
    RTS(c);
}

// 060A0CB6: the charged beam when 64 points can be spent (R0's low byte 0), else nothing changes:
// action 216 in mode 28, the motion word 0x00800000, stance 1 and no carry.
SH2_ENTRY void st272_060A0CB6(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A0C2E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x060A0CC2u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A0CCEu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A0CD6u, c->r[14]);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 28);
        wr32(a + act::MOTION_WORD, 0x00800000u);
        wr8(a + act::CROUCH, 1);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, st272::SAVES_060A0C2E);
    RTS(c);
}
