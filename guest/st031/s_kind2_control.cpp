// The computer control of the stage's second own kind: a control record's handler that follows a
// random opponent with GAME.BIN's movement input and ends in the kind's close-range choices against the
// nearest opponent (ground bands by the X distance, a jump toward it now and then, three air rules).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/s_control.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

// 0609C700: the control record's handler (R4): the end test of its actor, the pad words cleared
// outside events, then by state: 0 waits for the actor and takes it over (standing, mode 2, still), 16
// re-picks the target when its timer runs out, steers toward it and hands the nearest opponent to the
// close-range choices; 48 and 49 free the record.
SH2_ENTRY void st031_0609C700(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609BF1A;
    if (!control_head(c, 0x0609C774u)) return;
    if (!control_repick(c, 12, 0x0609C7B2u, 0x0609C7BAu)) return;
    if (rd32(c->r[14] + 12) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x0609C7DAu);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609C7E4u);
    wr32(c->r[14] + 16, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, st031::F_0609C80A);
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609C80A: the close-range choices of control record R4 (actor A = +8, nearest opponent B = +16),
// after a success roll and within 16.0 in depth: both on their floors, the ground bands of the X
// distance (button 0x0001 below 32.0, 0x0004 below 48.0, then with the direction toward B below 80.0 and
// 96.0), a jump toward B in one frame of sixteen between 96.0 and 128.0; else the air rules. A press
// then faces B.
SH2_ENTRY void st031_0609C80A(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609C80A;
    uint32_t held = 0, pressed = 0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + 16);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C822u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609C832u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609C840u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609C84Eu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    if ((int32_t)c->r[9] > 0x00100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u);
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if ((int32_t)c->r[12] <= 0x00600000) goto bands;
        if ((int32_t)c->r[12] >= 0x00800000) goto air;
        GRANDOM(c, 0x0609C89Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x0010u);
            goto leave;
        }
    bands:
        if (lt(c->r[12], 0x00200000u)) {
            held = 0, pressed = 0x0001u;
            goto press;
        }
        if (lt(c->r[12], 0x00300000u)) {
            held = 0, pressed = 0x0004u;
            goto press;
        }
        if (lt(c->r[12], 0x00500000u)) {
            held = rd32(c->r[15]), pressed = 0x0001u;
            goto press;
        }
        if (lt(c->r[12], 0x00600000u)) {
            held = rd32(c->r[15]), pressed = 0x0004u;
            goto press;
        }
    }
air : {
    const uint32_t a = c->r[14], b = c->r[13], dx = c->r[12], dy = c->r[10];
    const int32_t ha = (int32_t)rd32(a + act::HEIGHT), hb = (int32_t)rd32(b + act::HEIGHT);
    held = 0;
    if (on_floor(a) && in_air(b) && lt(dx, 0x00400000u) && lt(dy, 0x00300000u)) {
        pressed = 0x0004u;
    } else if (ha < hb && lt(dx, 0x00500000u) && lt(dy, 0x00500000u)) {
        pressed = 0x0001u;
    } else if (in_air(a) && in_air(b) && ha > hb && lt(dx, 0x00600000u) && lt(dy, 0x00400000u)) {
        pressed = 0x0004u;
    } else {
        goto leave;
    }
}
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609C9E2u, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
