// The computer control's decision while the fighter performs action 216: it steers every frame to keep
// a middle distance from the nearest opponent on all three axes (one held direction bit per axis), and
// after the success roll presses one of the two attack buttons or completes a depth-line command.
//
// Frame: R14 to R9 and PR pushed. R14 = A (the actor), R13 = O (its nearest opponent), R12 = |dX|,
// R11 = |dH|, R9 = |dZ|, R10 = the absolute-value routine, 1 once the success roll has passed.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT12_DONE = act::COMMANDS + 4 * 12 + 2;  // the depth-line command toward greater X
constexpr uint32_t SLOT13_DONE = act::COMMANDS + 4 * 13 + 2;  // and toward smaller X
constexpr uint32_t CHARGE_MODE = 47;                          // the motion mode of the charged move

enum entry : uint32_t {
    // 060A316C: the decision for control record R4 (+16 its actor's nearest opponent, non-zero).
    E_START = 0x060A316Cu,
    // 060A3224: the up-and-down bit for a close height (R2 = O's height, R3 = A's), then the rest.
    E_CLOSE_HEIGHT = 0x060A3224u,
    // 060A32D4: the depth-line command toward O's side (R10 = 1).
    E_LINE_MOVE = 0x060A32D4u,
    // 060A3318: the second button's distance tests (R10 = 1).
    E_SECOND_BUTTON = 0x060A3318u,
};

void leave(sh2_ctx *c) {
    pop_saves(c, st082::SAVES_060A316C);
    RTS(c);
}

void hold(sh2_ctx *c, uint32_t bit) {
    wr16(c->r[14] + act::HELD, rd16(c->r[14] + act::HELD) | bit);
}

// A button press with no direction held, then the turn toward O as the routine's tail.
void press_and_turn(sh2_ctx *c, uint32_t button) {
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, button);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st082::SAVES_060A316C);
    GJUMP(c, game::F_0606EEFE);
}

}  // namespace

SH2_INNER(st082_fighter_cpu216_decide, 0x060A316Cu, 0x060A3224u, 0x060A32D4u, 0x060A3318u)
void st082_fighter_cpu216_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_CLOSE_HEIGHT: goto close_height;
    case E_LINE_MOVE: goto line_move;
    case E_SECOND_BUTTON: goto second_button;
    }
    push_saves(c, st082::SAVES_060A316C);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);

    // Points below a quarter of their limit (the quarter truncated toward zero): down held only.
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 4) {
        wr16(c->r[14] + act::HELD, 0x20);
        return leave(c);
    }
    c->r[10] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[10], 0x060A319Cu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[10], 0x060A31AAu);
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[10], 0x060A31B8u);
    c->r[9] = c->r[0];

    // Across: away from O inside 96.0, toward it beyond 192.0.
    if ((int32_t)c->r[12] < 0x00600000)
        hold(c, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if ((int32_t)c->r[12] > 0x00C00000)
        hold(c, (int32_t)rd32(c->r[14] + act::X) <= (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[2] = rd32(c->r[13] + act::HEIGHT);
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
    if ((int32_t)c->r[11] >= 0x00600000) goto far_height;

    // Up and down (R2 = O's height, R3 = A's): away from O inside 96.0, toward it beyond 128.0.
close_height:
    hold(c, (int32_t)c->r[3] > (int32_t)c->r[2] ? 0x20u : 0x10u);
far_height:
    if ((int32_t)c->r[11] > 0x00800000) hold(c, (int32_t)c->r[3] <= (int32_t)c->r[2] ? 0x20u : 0x10u);

    // Depth: toward O's line when off it.
    if ((int32_t)c->r[9] > 0x00100000)
        hold(c,
             (int32_t)rd32(c->r[14] + act::DEPTH) > (int32_t)rd32(c->r[13] + act::DEPTH) ? 0x8000u : 0x0800u);

    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A3276u);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[10] = 1;

    // In the charged move only its button, and only near.
    if (rd8(c->r[14] + act::MOTION) == CHARGE_MODE) {
        if ((int32_t)c->r[12] < 0x00800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        return leave(c);
    }
    GRANDOM(c, 0x060A32A8u);
    if ((c->r[0] & 0xFu) != 0 || (int32_t)c->r[11] <= 0x00600000) goto same_line;

    // The depth-line command toward O's side.
line_move:
    wr8(c->r[14] +
            ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? SLOT12_DONE : SLOT13_DONE),
        c->r[10]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    return leave(c);

    // On O's line: the button 0x0004 inside 64.0, else 0x0001 inside 256.0 across and 192.0 up or down.
same_line:
    if ((int32_t)c->r[9] >= 0x00100000) return leave(c);
    if ((int32_t)c->r[12] < 0x00400000) return press_and_turn(c, 4);
second_button:
    if ((int32_t)c->r[12] < 0x01000000 && (int32_t)c->r[11] < 0x00C00000) return press_and_turn(c, c->r[10]);
    leave(c);
}
