// The last quarter of the dash-charge control's attack decision, its entries at 0609BD24, 0609BD7C,
// 0609BDB4 and 0609BDEA: the close blocks left to the difficulty and the draws, the blocks for an
// opponent in the air above an actor on its floor, and the height cases that end the decision.
//
// On every entry (the decision's frame): R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy
// (absolute), R8 = 1, R9 = 4, R11 = the turn service; TD (the direction toward the opponent and down) at
// R15, TW (toward) at R15 + 4, then the saved PR and R8..R14.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 8;

enum quarter_from : uint32_t {
    // 0609BD24: difficulty 2 presses toward and down with button 1; at difficulty 1 a 1-in-16 draw under
    // 64.0 presses down with button 4, and under 80.0 a draw goes on in 0609BD7C; then the height cases.
    Q_LEVELS = 0x0609BD24u,
    // 0609BD7C: R0 = a draw: toward and down with button 4 when its low four bits are 0 or at difficulty 2;
    // else the height cases.
    Q_DRAW = 0x0609BD7Cu,
    // 0609BDB4: the actor on its floor under an opponent in the air (T = 1 when dx is 32.0 or more).
    Q_UNDER_AIR = 0x0609BDB4u,
    // 0609BDEA: the same past its nearest block.
    Q_UNDER_AIR_FAR = 0x0609BDEAu,
};

}  // namespace

SH2_INNER(st051_quarter, 0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu)
void st051_quarter(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0;
    switch (e) {
    case Q_LEVELS: break;
    case Q_DRAW: goto draw;
    case Q_UNDER_AIR: goto under_air;
    case Q_UNDER_AIR_FAR: goto under_air_far;
    }
    // 0609BD24: dx below 48.0 and no leave at difficulty 1 yet.
    if (rds8(k0::DIFFICULTY) == 2) {
        held = rd32(c->r[15]), pressed = c->r[8];
        goto fire;
    }
    if ((int32_t)c->r[12] < 0x00400000 && rds8(k0::DIFFICULTY) == 1) {
        GRANDOM(c, 0x0609BD54u);
        if ((c->r[0] & 15u) == 0) {
            held = 0x20, pressed = c->r[9];
            goto fire;
        }
    }
    if ((int32_t)c->r[12] < 0x00500000 && rds8(k0::DIFFICULTY) == 1) {
        GRANDOM(c, 0x0609BD7Cu);
        goto draw;
    }
    goto heights;
draw:
    // 0609BD7C: R0 = the draw.
    if ((c->r[0] & 15u) == 0 || rds8(k0::DIFFICULTY) == 2) {
        held = rd32(c->r[15]), pressed = c->r[9];
        goto fire;
    }
heights:
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        c->t = (int32_t)c->r[12] > 0x001FFFFF;
        goto under_air;
    }
    goto close;
under_air:
    // 0609BDB4: T = 1 when dx is 32.0 or more.
    if (!c->t && (int32_t)c->r[10] < 0x00600000) {
        held = rd32(c->r[15]), pressed = c->r[8];
        goto fire;
    }
under_air_far:
    // 0609BDEA.
    if ((int32_t)c->r[12] < 0x00400000 && (int32_t)c->r[10] < 0x00800000) {
        held = 0, pressed = c->r[9];
        goto fire;
    }
    if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[10] > 0x00600000) {
        held = 0x20, pressed = c->r[9];
        goto fire;
    }
close:
    // The actor higher up than the opponent, or both in the air with the actor lower down.
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &held, &pressed)) goto fire;
    goto end;
fire:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], 0x0609BC98u, c->r[14], c->r[13]);
end:
    c->r[15] += LOCALS;
    pop_saves(c, st051::SAVES_0609BB8C);
    RTS(c);
}
