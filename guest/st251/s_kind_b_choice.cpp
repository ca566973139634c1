// Kind B's computer attack choice: on the ground the attack input by the distance bands to the nearest
// opponent (then the facing correction), in the air the steering bits toward a comfortable distance
// and, after a successful roll, the air attacks, the paid action's command or the charge's release. The
// words are simulated pad input; the actor's own checks and motion routines start the actions. The
// return points of the calls are chosen inside each routine.
//
// Registers: R14 = the actor, R13 = the opponent, R12 = dX, R8 = the direction toward the opponent; the
// ground choice keeps dY and dZ in its two locals, the air choice in R10 and R9.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;
constexpr uint32_t E_PR = 0x0609FD7Au, E_ATTACK = 0x0609FE90u, E_SLOT9 = 0x0609FF02u;

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
uint32_t toward(uint32_t a, uint32_t o) {
    return (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
}
void words(uint32_t a, uint32_t held, uint32_t pressed) {
    wr16(a + act::HELD, held);
    wr16(a + act::PRESSED, pressed);
}
void or_held(uint32_t a, uint32_t bit) {
    wr16(a + act::HELD, rd16(a + act::HELD) | bit);
}

}  // namespace

// 0609FBEE: the ground attack choice, R4 = the control record.
SH2_ENTRY void st251_0609FBEE(sh2_ctx *c) {
    uint32_t *r = c->r;
    int32_t dx = 0, dy = 0;
    push_saves(c, st251::SAVES_0609FBEE);
    r[15] -= 8;
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FC00u, r[14]);
    if ((r[0] & 0xFFu) == 0) goto out;
    GABS(c, rd32(r[14] + act::X) - rd32(r[13] + act::X), 0x0609FC10u);
    r[12] = r[0];
    GABS(c, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT), 0x0609FC1Eu);
    wr32(r[15], r[0]);
    GABS(c, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH), 0x0609FC2Cu);
    wr32(r[15] + 4, r[0]);
    r[8] = toward(r[14], r[13]);
    GRANDOM(c, 0x0609FC3Cu);
    if ((r[0] & 0xFu) == 0) {
        wr16(r[14] + act::HELD, 0x0010);
        goto out;
    }
    if ((int32_t)rd32(r[15] + 4) > 0x200000) goto out;
    dx = (int32_t)r[12];
    dy = (int32_t)rd32(r[15]);
    if (grounded(r[14]) && grounded(r[13])) {
        if (dx < 0x600000) {
            words(r[14], 0x0020, 0x0001);
        } else if (dx < 0x800000) {
            GRANDOM(c, 0x0609FC76u);
            words(r[14], (r[0] & 1) ? r[8] : 0, 0x0004);
        } else if (dx < 0xC00000) {
            words(r[14], 0, 0x0001);
        } else if (dx < 0x1600000) {
            words(r[14], r[8], 0x0001);
        } else {
            goto out;
        }
    } else if (grounded(r[14]) && airborne(r[13]) && dy < 0xA00000) {
        if (dx < 0x800000)
            words(r[14], 0, 0x0004);
        else if (dx < 0x1000000)
            words(r[14], 0, 0x0001);
        else
            goto out;
    } else {
        goto out;
    }
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609FD5Au, r[14], r[13]);
out:
    r[15] += 8;
    pop_saves(c, st251::SAVES_0609FBEE);
    RTS(c);
}

// 0609FD6A to 0609FD7A: the air steering's entry chain (0609FD6A sets R0 = 124, each next entry has one
// push fewer to make), then the steering bits; 0609FE90 the air attacks after a successful roll,
// 0609FF02 the command of slot 9.
SH2_INNER(st251_kind_b_air, 0x0609FD6Au, 0x0609FD6Cu, 0x0609FD6Eu, 0x0609FD70u, 0x0609FD72u, 0x0609FD74u,
          0x0609FD76u, 0x0609FD78u, 0x0609FD7Au, 0x0609FE90u, 0x0609FF02u)
void st251_kind_b_air(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    int32_t dx = 0, dy = 0, dz = 0;
    int from = 0;  // the saves already pushed
    switch (entry) {
    case 0x0609FD6Cu: from = 0; break;
    case 0x0609FD6Eu: from = 1; break;
    case 0x0609FD70u: from = 2; break;
    case 0x0609FD72u: from = 3; break;
    case 0x0609FD74u: from = 4; break;
    case 0x0609FD76u: from = 5; break;
    case 0x0609FD78u: from = 6; break;
    case E_PR: from = 7; break;
    case E_ATTACK: goto attack;
    case E_SLOT9: goto slot9;
    default: r[0] = act::X; break;  // 0609FD6A
    }
    push_saves(c, st251::SAVES_0609FD6A, from);
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    GABS(c, rd32(r[14] + r[0]) - rd32(r[13] + r[0]), 0x0609FD8Eu);
    r[12] = r[0];
    GABS(c, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT), 0x0609FD9Cu);
    r[10] = r[0];
    GABS(c, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH), 0x0609FDAAu);
    r[9] = r[0];
    r[8] = toward(r[14], r[13]);
    {
        const uint32_t a = r[14], o = r[13];
        const int32_t ax = (int32_t)rd32(a + act::X), ox = (int32_t)rd32(o + act::X);
        const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
        if ((int32_t)r[12] < 0x600000) or_held(a, ax > ox ? 0x80 : 0x40);
        if ((int32_t)r[12] > 0xC00000) or_held(a, ax <= ox ? 0x80 : 0x40);
        if ((int32_t)r[10] < 0x600000) or_held(a, ah > oh ? 0x20 : 0x10);
        if ((int32_t)r[10] > 0x800000) or_held(a, ah <= oh ? 0x20 : 0x10);
        if ((int32_t)r[9] > 0x100000)
            or_held(a, (int32_t)rd32(a + act::DEPTH) > (int32_t)rd32(o + act::DEPTH) ? 0x8000 : 0x0800);
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FE86u, r[14]);
    if ((r[0] & 0xFFu) == 0) goto out;

attack:
    r[11] = 1;
    dx = (int32_t)r[12], dy = (int32_t)r[10], dz = (int32_t)r[9];
    if (dz < 0x200000) {
        if (rd8(r[14] + act::MOTION) == 40) {
            if (dx < 0x800000) wr16(r[14] + act::PRESSED, 0x1000);
            goto out;
        }
        GRANDOM(c, 0x0609FEB4u);
        dx = (int32_t)r[12], dy = (int32_t)r[10];
        if ((r[0] & 0xFu) == 0 && dy > 0x600000 && dx > 0x800000) {
            if ((int32_t)rd32(r[14] + act::X) < (int32_t)rd32(r[13] + act::X)) {
                wr8(r[14] + SLOT8_DONE, r[11]);
                wr16(r[14] + act::CHANGED, 0x1000);
                goto out;
            }
            goto slot9;
        }
        if (dx < 0x600000) {
            words(r[14], 0, 0x0004);
            goto out;
        }
    }
    if (dz >= 0xC00000) goto out;
    if (dx <= 0xA00000) goto out;
    if (dx < 0x1000000) {
        words(r[14], 0, 0x0001);
    } else if (dx <= 0x1600000) {
        goto out;
    } else if (dx < 0x1A00000) {
        words(r[14], r[8], 0x0001);
    } else {
        goto out;
    }
    r[4] = r[14];
    r[5] = r[13];
    pop_saves(c, st251::SAVES_0609FD6A);
    GJUMP(c, game::F_0606EEFE);
slot9:
    wr8(r[14] + SLOT9_DONE, 1);
    wr16(r[14] + act::CHANGED, 0x1000);
out:
    pop_saves(c, st251::SAVES_0609FD6A);
    RTS(c);
}
