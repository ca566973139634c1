// Motion routines of the sixth character kind, modes 27 to 34 (mode 26's countdown is the kinds' shared
// one), run once per frame with actor R4: the jump and the leap that land once with the landing dust, the two
// air moves that react to a contact, the particles in place and on the move, the run that speeds up in step
// 7 and the descent at constant speed. Steps are compared as signed bytes from below and unsigned from
// above, so a step of 0x80 or more lies in no range.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// X moved by the forward speed along the facing.
void move_x(uint32_t a) {
    uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// The height speed takes the acceleration, the height the new speed.
void fall(uint32_t a) {
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}

bool on_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

// Onto the floor: the next animation step begins.
void land(uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0);
}

// The spawn request of the landing dust (and, with `colour`, of the particle), from actor a.
void dust_request(uint32_t R, uint32_t a, uint32_t colour) {
    wr32(R + 4, rd32(a + act::X));
    wr32(R + 8, rd32(a + act::HEIGHT));
    wr32(R + 12, rd32(a + act::DEPTH));
    if (colour) wr16(R + 50, colour);
    wr16(R + 42, rd16(a + act::SCALE));
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS));
}

// After the standing setter: the checks run once more in this frame, bits 0 to 2.
void recheck(uint32_t a) {
    wr8(a + act::RERUN, 1);
    wr8(a + act::CHECKS, 7);
}

}  // namespace

// 0608C0B8: mode 27: X moves in steps 1 and 2; from step 3 on, until the landing, a rising actor loses
// its forward speed and acceleration and a falling one gets the gravity 0x3000. The landing (on a held
// frame, +92 = 255) raises the landing dust; the animation end stands.
SH2_BODY(eng_0608C0B8, vs::F_0608C0B8)
void eng_0608C0B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    int32_t step = (int32_t)rds8(a + act::FRAME);
    if (step >= 1 && (uint32_t)step <= 2) move_x(a);
    if (rd8(a + act::PHASE) == 0 && step > 2) {
        if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
            wr32(a + act::VX, 0);
            wr32(a + act::AX, 0);
        } else {
            wr32(a + act::AHEIGHT, 0x3000);
        }
        fall(a);
        if (on_floor(a) && rd8(a + act::FRAME_LEN) == 0xFF) {
            land(a);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            dust_request(c->r[4], a, 0);
            GJUMP(c, img(m, vs::F_06079724));
        }
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 0608C1A0: mode 28: from step 1 on, until the landing, X moves and the actor falls; the landing raises
// the landing dust; once landed, the animation end stands and runs the checks again.
// Entered inside at 0608C240 (TVS.BIN's copy), the landing piece, by a jump after the landing with the
// frame in place, R14 = the actor, R4 = the spawn request and R0 = 124: the dust, then the end test.
SH2_BODY(eng_0608C1A0, vs::F_0608C1A0, vs::F_0608C240)
void eng_0608C1A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085492;
    if (entry == vs::F_0608C240) goto landing_piece;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    if (rd8(c->r[14] + act::PHASE) == 0) {
        move_x(c->r[14]);
        fall(c->r[14]);
        if (on_floor(c->r[14]) && rd8(c->r[14] + act::FRAME_LEN) == 0xFF) {
            land(c->r[14]);
            wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
        landing_piece:
            dust_request(c->r[4], c->r[14], 0);
            GCALL(c, img(m, vs::F_06079724), img(m, 0x0608C26Eu));
        }
    }
    if (rds8(c->r[14] + act::PHASE) == 1 && rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0608C286u));
        recheck(c->r[14]);
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// Modes 29 and 30: the air move; a newly pressed 0x10 with jumps left takes the air jump, a contact
// (+284 & 7) lifts the actor (mode 30 also into action 179), the floor lands.
void air_move(sh2_ctx *c, const sh2_reloc *m, bool action179, uint32_t ret) {
    const sh2_saves &S = vs::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    move_x(c->r[14]);
    fall(c->r[14]);
    if ((rd16(c->r[14] + act::PRESSED) & 0x10u) != 0 && rd8(c->r[14] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BCCE), img(m, ret + 0x50));
    }
    if ((rd8(c->r[14] + act::CONTACTS) & 7u) != 0) {
        if (!action179) {
            wr8(c->r[14] + act::CONTACTS, 0);
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFFA0000u);
        } else {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFF40000u);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C21A), img(m, ret + 0x68));
        }
    }
    if (on_floor(c->r[14])) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0608C298, vs::F_0608C298)
void eng_0608C298(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    air_move(c, m, false, entry);
}
SH2_BODY(eng_0608C344, vs::F_0608C344)
void eng_0608C344(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    air_move(c, m, true, entry);
}

// 0608C3C8: mode 31: a particle on every frame the step timer is 0; the animation end stands and runs
// the checks again.
SH2_BODY(eng_0608C3C8, vs::F_0608C3C8)
void eng_0608C3C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0608C3DCu));
        recheck(c->r[14]);
        pop_saves(c, S);
        RTS(c);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        dust_request(c->r[4], c->r[14], 0x1840);
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060794E4));
    }
    pop_saves(c, S);
    RTS(c);
}

// 0608C436 (R0 = 88 set, then a push chain to 0608C43C): mode 32: in steps 8 to 31 X moves and a
// particle follows on every frame the step timer is 0; the animation end stands and runs the checks.
SH2_BODY(eng_0608C436, vs::F_0608C436, vs::F_0608C438, vs::F_0608C43C)
void eng_0608C436(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085492;
    if (entry == vs::F_0608C436) c->r[0] = 88;
    push_saves(c, S, entry == vs::F_0608C43C ? 1 : 0);
    if (entry != vs::F_0608C43C) c->r[14] = c->r[4];
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0608C44Au));
        recheck(c->r[14]);
        pop_saves(c, S);
        RTS(c);
    }
    int32_t step = (int32_t)rds8(c->r[14] + act::FRAME);
    if (step >= 8 && (uint32_t)step < 32) {
        move_x(c->r[14]);
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            dust_request(c->r[4], c->r[14], 0x1840);
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_060794E4));
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 0608C4FC: mode 33: X moves up to step 7, where the speed becomes 16.0; the animation end stands.
SH2_BODY(eng_0608C4FC, vs::F_0608C4FC)
void eng_0608C4FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) == 7) wr32(a + act::VX, 0x100000);
    if (rd8(a + act::FRAME) < 8) move_x(a);
    RTS(c);
}

// 0608C544: mode 34: in step 2, or on a held frame, a contact without forward acceleration takes the
// air jump; otherwise X moves and the height by its constant speed, and the floor lands with the
// landing dust (as often as a held frame reaches it); the animation end stands.
// 0608C618: its close (R14 and PR pushed, R14 = the actor, T = the animation end): the jump to standing
// with R4 = the actor, or the return.
SH2_BODY(eng_0608C544, vs::F_0608C544, vs::F_0608C618)
void eng_0608C544(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085492;
    if (entry == vs::F_0608C618) {
        if (c->t) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0606BAF8));
        }
        pop_saves(c, S);
        RTS(c);
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 2 || rd8(c->r[14] + act::FRAME_LEN) == 0xFF) {
        if (rd32(c->r[14] + act::AX) == 0 && (rd8(c->r[14] + act::CONTACTS) & 7u) != 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0606BCCE));
        }
        move_x(c->r[14]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if (on_floor(c->r[14])) {
            land(c->r[14]);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            dust_request(c->r[4], c->r[14], 0);
            GCALL(c, img(m, vs::F_06079724), img(m, 0x0608C612u));
        }
    }
    c->r[4] = c->r[14];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, S);
    RTS(c);
}
