// The stage fighter's computer control at close range: from the distances to the nearest opponent, a
// chance roll, random draws and the difficulty, the held and pressed pad words of the controlled
// fighter, then the turn toward the opponent.
//
// Registers: R14 = the fighter, R13 = the opponent, R12 = the X distance, R10 = the height distance,
// R8 = 1, R9 = 4, R11 = the turn service; the locals hold the toward-low word (top) and the toward word.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/pad_rules.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pad_leave(c, st122::SAVES_060A572C);
}

// The turn toward the opponent, then the return.
void face(sh2_ctx *c) {
    pad_face(c, st122::SAVES_060A572C, 0x060A5848u);
}

// held / pressed, then the turn.
void write(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}

// The held word 0 and the pressed word R9 (4), then the turn.
void press_4(sh2_ctx *c) {
    write(c, 0, c->r[9]);
}

// The rules against an opponent off the floor or above or below.
void in_the_air(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (pad_on_floor(c->r[14]) && pad_in_air(c->r[13])) {
        if (dx < PAD_D32 && dy < PAD_D96) return write(c, rd32(c->r[15]), 1);
        if (dx < PAD_D64 && dy < PAD_D128) return press_4(c);
        if (dx < PAD_D64) return write(c, 0x0020, c->r[9]);
        if (dx < PAD_D96 && dy > PAD_D96) return write(c, 0x0020, c->r[9]);
    }
    if (pad_height(c->r[14]) < pad_height(c->r[13])) {
        if (dx < PAD_D48 && dy < PAD_D80) return write(c, 0x0020, 1);
        if (dx < PAD_D96 && dy < PAD_D96) return write(c, 0x0020, c->r[9]);
        return leave(c);
    }
    if (pad_in_air(c->r[14]) && pad_in_air(c->r[13]) && pad_height(c->r[14]) > pad_height(c->r[13])) {
        if (dx < PAD_D48 && dy < PAD_D80) return write(c, 0, 1);
        if (dx < PAD_D96 && dy < PAD_D96) return press_4(c);
    }
    leave(c);
}

// The decision (the two locals stored).
void decide(sh2_ctx *c) {
    c->r[9] = 4;
    if (!(pad_on_floor(c->r[14]) && pad_on_floor(c->r[13]))) return in_the_air(c);
    if ((int32_t)c->r[12] > PAD_D128 && c->r[12] < 0x00A00000u) {
        GRANDOM(c, 0x060A57E2u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x060A57F6u);
    if (c->r[0] & 1) {
        if ((int32_t)c->r[12] < PAD_D32) return write(c, 0, 1);
        if ((int32_t)c->r[12] < PAD_D48) return press_4(c);
        if ((int32_t)c->r[12] < PAD_D64) return write(c, rd32(c->r[15] + 4), 1);
        if ((int32_t)c->r[12] < PAD_D80) return write(c, rd32(c->r[15] + 4), c->r[9]);
        return in_the_air(c);
    }
    if ((int32_t)c->r[12] < PAD_D32) return write(c, 0x0020, 1);
    // Each rung that holds makes its own skill roll: 2 passes, 1 passes on a draw of 1 in 16.
    if ((int32_t)c->r[12] < PAD_D48) {
        GDIFFICULTY_GATE(c, 0x060A588Eu, low_toward_1);
    }
    if ((int32_t)c->r[12] < PAD_D64) {
        GDIFFICULTY_GATE(c, 0x060A58BEu, low_4);
    }
    if ((int32_t)c->r[12] < PAD_D80) {
        GDIFFICULTY_GATE(c, 0x060A58EEu, low_toward_4);
    }
    return in_the_air(c);
low_toward_1:
    return write(c, rd32(c->r[15]), 1);
low_4:
    return write(c, 0x0020, c->r[9]);
low_toward_4:
    write(c, rd32(c->r[15]), c->r[9]);
}

}  // namespace

// 060A572C: the close-range input of the control task R4 (its fighter +8, the opponent +16).
SH2_ENTRY void st122_060A572C(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A572C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1, c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A5746u);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A5752u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x060A575Eu);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A576Au);
    if ((int32_t)c->r[0] > 0x00100000) return leave(c);
    const uint32_t toward =
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u;
    wr32(c->r[15] + 4, toward);
    wr32(c->r[15], toward | 0x0020u);
    decide(c);
}
// 060A57C6: the decision, the locals stored.
SH2_ENTRY void st122_060A57C6(sh2_ctx *c) {
    decide(c);
}
// 060A583E: the held word 0 and the pressed word R9 (4), the turn, the return.
SH2_ENTRY void st122_060A583E(sh2_ctx *c) {
    press_4(c);
}
