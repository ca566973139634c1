// The transforming kind's check routine and its checks: the movement check (the other stage's,
// aliased), the slot-1 command, the back move and the ground attacks, and the air attacks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A966, st021_0609E5FE)

namespace {

constexpr uint32_t SLOT1_DONE = act::COMMANDS + 4 * 1 + 2, SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

}  // namespace

// The check routine from its start and from the air-attack check at 0609AC66 (T = the flag clear; R14 =
// the actor; R14 and PR pushed).
SH2_INNER(st062_shifter_checks, st062::F_0609AC18, st062::F_0609AC66)
void st062_shifter_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609ABC0;
    if (entry == st062::F_0609AC66) goto air;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609A966, 0x0609AC32u);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609ABC0, 0x0609AC42u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609AA62, 0x0609AC5Cu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x08u) == 0;
air:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609AB4E, 0x0609AC70u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609ABC0: the slot-1 command is action 46; R0 = 1 when it was started.
SH2_ENTRY void st062_0609ABC0(sh2_ctx *c) {
    const sh2_saves &S = st062::SAVES_0609ABC0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + SLOT1_DONE) == 1) {
        GCALL(c, game::F_0606C55E, 0x0609ABD0u);
        wr8(c->r[14] + SLOT1_DONE, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609AA62: the back move of the slot-4 command (not during it), else either attack button: action 163
// with a horizontal direction held or down with another one, action 162 with down alone or nothing
// held. R0 = 1 when an action was started. The held word is kept in the frame's stack word.
SH2_ENTRY void st062_0609AA62(sh2_ctx *c) {
    const sh2_saves &S = st062::SAVES_0609AA62;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609A3F2, 0x0609AA88u);
        wr8(c->r[14] + SLOT4_DONE, 0);
        c->r[12] = 1;
        goto leave;
    }
    {
        const uint32_t h = rd16(c->r[15]), d = h & DIRS;
        uint32_t setter = 0;
        if ((rd16(c->r[14] + act::PRESSED) & 0x0005u) != 0) {
            if (d == 0 || d == DOWN)
                setter = game::F_0606AF70;
            else if (d == DIR_0 || d == DIR_1 || (h & DOWN) != 0)
                setter = st062::F_0609A424;
        }
        if (setter == 0) goto leave;
        c->r[4] = c->r[14];
        c->r[12] = 1;
        GCALL(c, setter, 0x0609AB3Au);
    }
leave:
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609AB4E: the air attacks: button 0x0001 is action 178, else 0x0004 action 177; R0 = 1 when one was
// started. Both branches of the held down bit behave the same.
SH2_ENTRY void st062_0609AB4E(sh2_ctx *c) {
    const sh2_saves &S = st062::SAVES_0609B8FC;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    if ((c->r[5] & 0x0001u) != 0) {
        GCALL(c, game::F_0606B100, 0x0609AB6Cu);
    } else if ((c->r[5] & 0x0004u) != 0) {
        GCALL(c, game::F_0606B0DE, 0x0609AB8Cu);
    } else {
        c->r[0] = 0;
        goto leave;
    }
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
