// The control task's attack decision: once a frame, after a success roll, simulated pad words for the
// controlled actor by the distances to its nearest opponent, whether each is on the ground or in the
// air, the difficulty and random draws. Every written pair goes through GAME.BIN's facing check, which
// turns an actor facing away into a turn toward the opponent.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

namespace {

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// 0609A4D8: R4 = the control_record. R14 = the actor, R13 = the opponent, R12 = dx, R11 = dy, R10 = the
// difficulty; the stack words hold T (the direction toward the opponent) and TL (T with the low bit).
SH2_ENTRY void st041_0609A4D8(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_0609A4D8;
    uint32_t held = 0, pressed = 0;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609A4ECu);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609A4FAu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609A506u);
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609A512u);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    wr32(c->r[15] + 4, rd32(c->r[15]) | 0x20u);
    c->r[10] = (uint32_t)(int32_t)rds8(k0::DIFFICULTY);
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto step4;

    // Both on the ground: the jump in the middle band, then by one draw's parity.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GCALL(c, k0::F_06012336, 0x0609A54Au);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, 0x0609A560u);
    if (c->r[0] & 1u) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx < 0x200000) {
            held = 0, pressed = 1;
        } else if (dx < 0x300000) {
            held = 0, pressed = 4;
        } else if (dx < 0x400000) {
            held = rd32(c->r[15]), pressed = 1;
        } else if (dx < 0x500000) {
            held = rd32(c->r[15]), pressed = 4;
        } else {
            goto step4;
        }
        goto write;
    }
    if ((int32_t)c->r[12] < 0x200000) {
        held = 0x20, pressed = 1;
        goto write;
    }
    if ((int32_t)c->r[12] < 0x300000) {
        if (c->r[10] == 2) {
            held = rd32(c->r[15] + 4), pressed = 1;
            goto write;
        }
        if (c->r[10] == 1) {
            GCALL(c, k0::F_06012336, 0x0609A5D2u);
            if ((c->r[0] & 0xFu) == 0) {
                held = rd32(c->r[15] + 4), pressed = 1;
                goto write;
            }
        }
    }
    if ((int32_t)c->r[12] < 0x400000) {
        if (c->r[10] == 2) {
            held = 0x20, pressed = 4;
            goto write;
        }
        if (c->r[10] == 1) {
            GCALL(c, k0::F_06012336, 0x0609A60Au);
            if ((c->r[0] & 0xFu) == 0) {
                held = 0x20, pressed = 4;
                goto write;
            }
        }
    }
    if ((int32_t)c->r[12] < 0x500000) {
        if (c->r[10] == 2) {
            held = rd32(c->r[15] + 4), pressed = 4;
            goto write;
        }
        if (c->r[10] == 1) {
            GCALL(c, k0::F_06012336, 0x0609A642u);
            if ((c->r[0] & 0xFu) == 0) {
                held = rd32(c->r[15] + 4), pressed = 4;
                goto write;
            }
        }
    }

    // Heights apart, or nothing chosen yet.
step4 : {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[11];
    const uint32_t a = c->r[14], o = c->r[13];
    if (on_ground(a) && in_air(o)) {
        if (dx < 0x200000 && dy < 0x600000) {
            held = rd32(c->r[15] + 4), pressed = 1;
            goto write;
        }
        if (dx < 0x400000 && dy < 0x800000) {
            held = 0, pressed = 4;
            goto write;
        }
        if (dx < 0x600000 && dy > 0x600000) {
            held = 0x20, pressed = 4;
            goto write;
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) {
            held = 0x20, pressed = 1;
            goto write;
        }
        if (dx < 0x600000 && dy < 0x600000) {
            held = 0x20, pressed = 4;
            goto write;
        }
    }
    if (in_air(a) && in_air(o) && (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) {
            held = 0, pressed = 1;
            goto write;
        }
        if (dx < 0x600000 && dy < 0x600000) {
            held = 0, pressed = 4;
            goto write;
        }
    }
    goto leave;
}
write:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x0609A73Eu);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
