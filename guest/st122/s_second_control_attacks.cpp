// The second control task's attack choice: from the distances to the nearest opponent, a chance roll and
// random draws, the held and pressed pad words of the controlled actor, then the turn toward the
// opponent. Every distance rung fires on its distance alone.
//
// Registers: R14 = the actor, R13 = the opponent, R12 = the X distance, R10 = the height distance,
// R8 = 1, R9 = 4, R11 = the turn service, R4 = 96.0 from the decision on; the locals hold the toward-low
// word (top) and the toward word.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/pad_rules.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pad_leave(c, st122::SAVES_060A67B4);
}

// The turn toward the opponent, then the return.
void face(sh2_ctx *c) {
    pad_face(c, st122::SAVES_060A67B4, 0x060A6A74u);
}

// The pressed word R9 (4), then the turn.
void press_4(sh2_ctx *c) {
    wr16(c->r[14] + act::PRESSED, c->r[9]);
    face(c);
}

// held / pressed, then the turn.
void write(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    if (pressed == 4) {
        c->r[0] = act::HELD;
        return press_4(c);
    }
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}

// The rules against an opponent above or below.
void above_below(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (pad_height(c->r[14]) < pad_height(c->r[13])) {
        if (dx < PAD_D48 && dy < PAD_D80) return write(c, 0x0020, 1);
        if (dx < PAD_D96 && dy < PAD_D96) return write(c, 0x0020, 4);
    }
    if (pad_in_air(c->r[14]) && pad_in_air(c->r[13]) && pad_height(c->r[14]) > pad_height(c->r[13])) {
        if (dx < PAD_D48 && dy < PAD_D80) return write(c, 0, 1);
        if (dx < PAD_D96 && dy < PAD_D96) return write(c, 0, 4);
    }
    leave(c);
}

// The actor on its floor, the close rules passed (T: the opponent on or below its floor).
void on_floor_rules(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (!c->t) {
        if (dx < PAD_D32 && dy < PAD_D96) return write(c, rd32(c->r[15]), 1);
        if (dx < PAD_D64 && dy < PAD_D128) return write(c, 0, 4);
        if (dx < PAD_D96 && dy > PAD_D96) return write(c, 0x0020, 4);
    }
    above_below(c);
}

void by_heights(sh2_ctx *c) {
    if (!pad_on_floor(c->r[14])) return above_below(c);
    c->t = (int32_t)rd32(c->r[13] + act::HEIGHT) >= (int32_t)rd32(c->r[13] + act::FLOOR);
    on_floor_rules(c);
}

}  // namespace

// 060A67B4: the attack choice of the control task R4 (its actor +8, the opponent +16).
SH2_ENTRY void st122_060A67B4(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A67B4);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1, c->r[9] = 4, c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A67CEu);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A67DAu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x060A67E6u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A67F2u);
    if ((int32_t)c->r[0] > 0x00100000) return leave(c);
    const uint32_t toward =
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u;
    wr32(c->r[15] + 4, toward);
    wr32(c->r[15], toward | 0x0020u);
    c->r[4] = PAD_D96;
    if (!(pad_on_floor(c->r[14]) && pad_on_floor(c->r[13]))) return by_heights(c);
    if ((int32_t)c->r[12] > PAD_D128 && c->r[12] < 0x00A00000u) {
        GRANDOM(c, 0x060A682Eu);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x060A6842u);
    c->r[4] = PAD_D96;
    const int32_t dx = (int32_t)c->r[12];
    if (c->r[0] & 1) {
        if (dx < PAD_D32) return write(c, 0, 1);
        if (dx < PAD_D48) return write(c, 0, 4);
        if (dx < PAD_D64) return write(c, rd32(c->r[15] + 4), 1);
        if (dx < PAD_D80) return write(c, rd32(c->r[15] + 4), 4);
    } else {
        if (dx < PAD_D32) return write(c, 0x0020, 1);
        if (dx < PAD_D48) return write(c, rd32(c->r[15]), 1);
        if (dx < PAD_D64) return write(c, 0x0020, 4);
        if (dx < PAD_D80) return write(c, rd32(c->r[15]), 4);
    }
    by_heights(c);
}
// 060A6988: the rules for the actor on its floor once the close rules did not fire (T: the opponent on
// or below its floor).
SH2_ENTRY void st122_060A6988(sh2_ctx *c) {
    on_floor_rules(c);
}
// 060A6A6A: the held word written (R0 = 418): the pressed word R9, the turn, the return.
SH2_ENTRY void st122_060A6A6A(sh2_ctx *c) {
    press_4(c);
}
