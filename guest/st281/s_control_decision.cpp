// The computer control's decision for the actor of control record R4 against its nearest opponent:
// after GAME.BIN's success roll, from the distances, who stands or is in the air, random rolls (1 in 64)
// and a coin, simulated pad words (then the facing correction) or a completed command slot 8 to 13.
//
// Registers: R14 = the actor, R13 = the opponent, R8 = the absolute-value routine, R9 = 4, R10 = the
// facing correction, R11 = dx, R12 = 1. Frame: R14 to R8 and PR pushed, then two words: dh above, dz
// below it (then the direction toward the opponent).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_close_range.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace stage_close;

constexpr uint32_t CTL_ACTOR = 8, CTL_OPPONENT = 16;
constexpr uint32_t PRESS_RET = 0x060A1C3Eu;  // the facing correction's return point

enum entry_point : uint32_t {
    E_HEAD = 0x060A183Cu,
    E_DX = 0x060A186Eu,
    E_DH = 0x060A1874u,
    E_O_STANDS = 0x060A18A0u,
    E_SLOT8_ROLL = 0x060A18A2u,
    E_SLOT8_NEAR = 0x060A18C8u,
    E_SLOT8_FAR = 0x060A18CEu,
    E_GROUND = 0x060A193Eu,
    E_GROUND_O = 0x060A1948u,
    E_ODD_64 = 0x060A19AAu,
    E_ODD_SLOT11 = 0x060A1A1Eu,
    E_ODD_128 = 0x060A1A30u,
    E_ODD_160 = 0x060A1A62u,
    E_ODD_SIDE_4 = 0x060A1A74u,
    E_EVEN = 0x060A1AA4u,
    E_EVEN_ROLL1 = 0x060A1B04u,
    E_EVEN_ROLL2 = 0x060A1B34u,
    E_HEIGHTS = 0x060A1B6Eu,
    E_HIGHER_NEAR = 0x060A1B98u,
    E_LOWER = 0x060A1C08u,
};

}  // namespace

// 060A183C: R4 = the control record. The inner entries, each with the registers above as far as they
// are set: 060A186E (R0 = dx), 060A1874 (R0 = 128, R3 = the opponent's height), 060A18A0 (R0 = 128,
// R3 = the opponent's floor), 060A18A2 (R1 = its height, R3 = its floor), 060A18C8 (slot 8 completed,
// R0 = 422), 060A18CE (R4 = the actor + 320), 060A193E (R0 = 120, R3 = the actor's floor, the
// direction stored), 060A1948, 060A19AA, 060A1A1E, 060A1A30, 060A1A62 (R1 = the random routine),
// 060A1A74 (R0 = 187), 060A1AA4 (R2 = 48.0), 060A1B04 and 060A1B34 (R0 = a draw, R3 = the absolute
// value, R4 = 63), 060A1B6E (R3 = 48.0), 060A1B98, 060A1C08.
SH2_INNER(st281_control_decision, 0x060A183Cu, 0x060A186Eu, 0x060A1874u, 0x060A18A0u, 0x060A18A2u,
          0x060A18C8u, 0x060A18CEu, 0x060A193Eu, 0x060A1948u, 0x060A19AAu, 0x060A1A1Eu, 0x060A1A30u,
          0x060A1A62u, 0x060A1A74u, 0x060A1AA4u, 0x060A1B04u, 0x060A1B34u, 0x060A1B6Eu, 0x060A1B98u,
          0x060A1C08u)
void st281_control_decision(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0, a = c->r[14], o = c->r[13];
    int32_t dx = (int32_t)c->r[11], dh = 0;
    switch (e) {
    case E_HEAD: break;
    case E_DX: goto dx_done;
    case E_DH: goto dh;
    case E_O_STANDS: goto o_stands;
    case E_SLOT8_ROLL: goto slot8_roll;
    case E_SLOT8_NEAR: goto slot8_near;
    case E_SLOT8_FAR: goto slot8_far;
    case E_GROUND: goto ground;
    case E_GROUND_O: goto ground_o;
    case E_ODD_64: goto odd_64;
    case E_ODD_SLOT11: goto odd_slot11;
    case E_ODD_128: goto odd_128;
    case E_ODD_160: goto odd_160;
    case E_ODD_SIDE_4: goto odd_side_4;
    case E_EVEN: goto even;
    case E_EVEN_ROLL1: goto even_roll1;
    case E_EVEN_ROLL2: goto even_roll2;
    case E_HEIGHTS: goto heights;
    case E_HIGHER_NEAR: goto higher_near;
    case E_LOWER: goto lower;
    }
    push_saves(c, st281::SAVES_060A183C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + CTL_ACTOR);
    c->r[13] = rd32(c->r[4] + CTL_OPPONENT);
    a = c->r[14];
    o = c->r[13];
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1860u, a);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(a + act::X) - rd32(o + act::X);
    GCALL(c, c->r[8], E_DX);
dx_done:
    c->r[11] = c->r[0];
    dx = (int32_t)c->r[11];
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(o + act::HEIGHT);
dh:
    c->r[4] = rd32(a + c->r[0]) - c->r[3];
    GCALL(c, c->r[8], 0x060A187Cu);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(a + act::DEPTH) - rd32(o + act::DEPTH);
    GCALL(c, c->r[8], 0x060A188Au);
    wr32(c->r[15], c->r[0]);
    if (!stands(a)) goto gate;
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(o + act::FLOOR);
o_stands:
    c->r[1] = rd32(o + c->r[0]);
slot8_roll:
    if (c->r[1] != c->r[3]) goto gate;
    GRANDOM(c, 0x060A18AAu);
    c->r[4] = c->r[0] & 63u;
    GCALL(c, c->r[8], 0x060A18B2u);
    if (c->r[0] != 0) goto gate;
    if (dx < D256) {
        wr8(a + done_of(8), 1);
        c->r[0] = act::CHANGED;
    slot8_near:
        wr16(a + c->r[0], c->r[12]);
        goto turn;
    }
    c->r[4] = a + act::COMMANDS + 4 * 8;
slot8_far:
    if (dx >= D512) goto gate;
    wr8(c->r[4] + 2, 1);
    wr16(a + act::CHANGED, c->r[9]);
    goto turn;

gate:
    if ((int32_t)rd32(c->r[15]) > D16) goto leave;
    wr32(c->r[15], (int32_t)rd32(a + act::X) >= (int32_t)rd32(o + act::X) ? 0x40u : 0x80u);
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(a + c->r[0]);
ground:
    if (rd32(a + act::HEIGHT) != c->r[3]) goto heights_load;
ground_o:
    if (!stands(o)) goto heights_load;
    GRANDOM(c, 0x060A1950u);
    if ((c->r[0] & 1u) == 0) {
        c->r[2] = D48;
        goto even;
    }
    if (dx < D48) {
        held = rd32(c->r[15]);
        pressed = c->r[9];
        goto press;
    }
odd_64:
    if (dx < D64) {
        held = 0;
        pressed = c->r[12];
        goto press;
    }
    if (dx < D80) {
        held = rd32(c->r[15]);
        pressed = c->r[12];
        goto press;
    }
    if (dx < D96) {
        held = rd32(c->r[15]);
        pressed = c->r[9];
        goto press;
    }
    if (dx < D128) {
        if (rd8(a + act::FACING) == 0) {
            complete(a, done_of(10), c->r[12]);
            goto leave;
        }
    odd_slot11:
        complete(a, done_of(11), c->r[12]);
        goto leave;
    }
    c->r[1] = k0::F_06012336;
    if (dx >= D160) goto odd_160_test;
odd_128:
    GCALL(c, k0::F_06012336, 0x060A1A34u);
    GABS(c, c->r[0] & 63u, 0x060A1A3Cu);
    if (c->r[0] == 0) {
        complete(a, by_facing(a, 10), c->r[12]);
        goto leave;
    }
    c->r[1] = k0::F_06012336;
    goto odd_160;
odd_160_test:
    if (dx >= D320) goto odd_slot9;
odd_160:
    GCALL(c, c->r[1], 0x060A1A66u);
    GABS(c, c->r[0] & 63u, 0x060A1A6Eu);
    if (c->r[0] != 0) goto odd_slot9;
    c->r[0] = act::FACING;
odd_side_4:
    complete(a, done_of(rd8(a + c->r[0]) != 0 ? 11 : 10), c->r[9]);
    goto leave;
odd_slot9:
    GRANDOM(c, 0x060A1A8Cu);
    GABS(c, c->r[0] & 63u, 0x060A1A94u);
    if (c->r[0] != 0) goto heights_load;
    wr8(a + done_of(9), 1);
    goto turn;

even:
    if (dx < (int32_t)c->r[2]) {
        held = 0x20;
        pressed = c->r[12];
        goto press;
    }
    if (dx < D64) {
        held = 0x20;
        pressed = c->r[9];
        goto press;
    }
    if (dx >= D320) goto heights_load;
    GRANDOM(c, 0x060A1AFEu);
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = 63;
    if (dx >= D160) goto even_roll2;
even_roll1:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], 0x060A1B0Au);
    if (c->r[0] == 0) {
        complete(a, by_facing(a, 12), c->r[12]);
        goto leave;
    }
    GRANDOM(c, 0x060A1B2Eu);
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = 63;
even_roll2:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], 0x060A1B3Au);
    if (c->r[0] == 0) {
        complete(a, by_facing(a, 12), c->r[9]);
        goto leave;
    }

heights_load:
    c->r[3] = D48;
heights:
    dh = (int32_t)rd32(c->r[15] + 4);
    if (stands(a) && in_air(o)) {
        if (dx < (int32_t)c->r[3] && dh < D96) {
            held = 0;
            pressed = c->r[9];
            goto press;
        }
    }
    if (height_of(a) < height_of(o)) {
        if (dx < D48) goto higher_near;
        if (dx < D112 && dh < D128) {
            held = 0x20;
            pressed = c->r[9];
            goto press;
        }
        goto leave;
    }
    goto lower;
higher_near:
    dh = (int32_t)rd32(c->r[15] + 4);
    if (dh < D96) {
        held = 0;
        pressed = c->r[12];
        goto press;
    }
    if (dh < D128) {
        held = 0x20;
        pressed = c->r[9];
        goto press;
    }
    goto leave;
lower:
    dh = (int32_t)rd32(c->r[15] + 4);
    if (in_air(a) && in_air(o) && height_of(a) > height_of(o) && dx < D48 && dh < D80) {
        held = 0x20;
        pressed = c->r[12];
        goto press;
    }
    goto leave;

press:
    pads(a, held, pressed);
turn:
    GCALL_ARGS(c, c->r[10], PRESS_RET, a, o);
leave:
    c->r[15] += 8;
    pop_saves(c, st281::SAVES_060A183C);
    RTS(c);
}
