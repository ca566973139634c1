// The dash-charge control's attack decision: from the distances to the nearest opponent, whether each
// stands on its floor, the difficulty and random draws, an attack input written over the actor's pad
// words (held +418, newly pressed +420), then GAME.BIN's turn toward the opponent when it faces away.
//
// Working registers: R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy (absolute), R8 = 1,
// R9 = 4, R11 = the facing service; the frame's two longwords: TD (toward and down) at R15, TW (toward)
// at R15 + 4.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609BB8A, st051_0609BB8A)  // R14 reloaded from the stack, then the decision

namespace {

const sh2_saves &S = st051::SAVES_0609BB8C;
constexpr uint32_t LOCALS = 8;

enum dec_from : uint32_t {
    // 0609BB8C: the attack decision, R4 = the control record.
    D_TOP = 0x0609BB8Cu,
    // 0609BBBA: from the distances on (R11 = the absolute value, R3 = the opponent's X, R4 = the actor's).
    D_DISTANCES = 0x0609BBBAu,
    // 0609BBE6: the directions toward the opponent (R0 = 124, R1 = its X).
    D_TOWARD = 0x0609BBE6u,
    // 0609BC2C: the standing test (R0 = 128, R3 = the actor's floor).
    D_STANDING = 0x0609BC2Cu,
    // 0609BC5C: the jump toward the opponent when T = 1, else the close blocks.
    D_JUMP = 0x0609BC5Cu,
    // 0609BC8E: +418 = R1 (R0 = 418), +420 = 1, the turn toward the opponent.
    D_FIRE1 = 0x0609BC8Eu,
    // 0609BCC0: the block below 80.0 of an odd draw (dx of 64.0 or more).
    D_TW80 = 0x0609BCC0u,
};

}  // namespace

SH2_INNER(st051_decide, 0x0609BB8Cu, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu,
          0x0609BCC0u)
void st051_decide(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0;
    switch (e) {
    case D_TOP: break;
    case D_DISTANCES: goto distances;
    case D_TOWARD: goto toward;
    case D_STANDING: goto standing;
    case D_JUMP: goto jump;
    case D_FIRE1: goto fire1;
    case D_TW80: goto tw80;
    }
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BBA6u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    c->r[11] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[13] + act::X);
    c->r[4] = rd32(c->r[14] + act::X);
distances:
    c->r[4] -= c->r[3];
    GCALL(c, c->r[11], 0x0609BBBEu);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609BBCAu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609BBD6u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) goto end;
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[13] + act::X);
toward:
    if ((int32_t)c->r[1] > (int32_t)rd32(c->r[14] + c->r[0])) {
        wr32(c->r[15] + 4, 0x80);
        wr32(c->r[15], 0xA0);
    } else {
        wr32(c->r[15] + 4, 0x40);
        wr32(c->r[15], 0x60);
    }
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[14] + act::FLOOR);
standing:
    if (rd32(c->r[14] + c->r[0]) != c->r[3] || !stage_on_floor(c->r[13])) goto airborne;
    // Both on their floors.
    if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, 0x0609BC58u);
        c->t = (c->r[0] & 15u) == 0;
    jump:
        if (c->t) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            goto end;
        }
    }
    GRANDOM(c, 0x0609BC72u);
    if ((c->r[0] & c->r[8]) != 0) {
        if ((int32_t)c->r[12] < 0x00200000) {
            c->r[0] = act::HELD;
            c->r[1] = 0;
            goto fire1;
        }
        if ((int32_t)c->r[12] < 0x00300000) {
            held = 0, pressed = c->r[9];
            goto fire;
        }
        if ((int32_t)c->r[12] < 0x00400000) {
            c->r[0] = act::HELD;
            c->r[1] = rd32(c->r[15] + 4);
            goto fire1;
        }
    tw80:
        if ((int32_t)c->r[12] < 0x00500000) {
            held = rd32(c->r[15] + 4), pressed = c->r[9];
            goto fire;
        }
        goto airborne;
    }
    if ((int32_t)c->r[12] < 0x00200000) {
        held = 0x20, pressed = c->r[8];
        goto fire;
    }
    if ((int32_t)c->r[12] < 0x00300000) GDIFFICULTY_GATE(c, 0x0609BD1Au, td1);
    if ((int32_t)c->r[12] < 0x00400000) GDIFFICULTY_GATE(c, 0x0609BD54u, down4);
    if ((int32_t)c->r[12] < 0x00500000) GDIFFICULTY_GATE(c, 0x0609BD7Cu, td4);
    goto airborne;
td1:
    held = rd32(c->r[15]), pressed = c->r[8];
    goto fire;
down4:
    held = 0x20, pressed = c->r[9];
    goto fire;
td4:
    held = rd32(c->r[15]), pressed = c->r[9];
    goto fire;

airborne:
    // The actor on its floor, the opponent in the air.
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if ((int32_t)c->r[12] < 0x00200000 && (int32_t)c->r[10] < 0x00600000) {
            held = rd32(c->r[15]), pressed = c->r[8];
            goto fire;
        }
        if ((int32_t)c->r[12] < 0x00400000 && (int32_t)c->r[10] < 0x00800000) {
            held = 0, pressed = c->r[9];
            goto fire;
        }
        if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[10] > 0x00600000) {
            held = 0x20, pressed = c->r[9];
            goto fire;
        }
    }
    // The actor higher up than the opponent, or both in the air with the actor lower down.
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &held, &pressed)) goto fire;
    goto end;

fire1:
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    goto face;
fire:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
face:
    GCALL_ARGS(c, c->r[11], 0x0609BC98u, c->r[14], c->r[13]);
end:
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}
