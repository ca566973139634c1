// Fighter kind D's computer pad input: from the distances to the nearest opponent, a chance roll,
// random draws and the difficulty, the held and pressed pad words of the controlled fighter, then the
// turn toward the opponent.
//
// Registers: R14 = the fighter, R13 = the opponent, R12 = the X distance, R10 = the height distance,
// R8 = 1, R9 = 4, R11 = the facing service; the locals hold the toward-low word (top) and the toward word.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr int32_t D32 = 0x00200000, D48 = 0x00300000, D64 = 0x00400000, D80 = 0x00500000, D96 = 0x00600000,
                  D128 = 0x00800000;

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609AEC8);
    RTS(c);
}

// The turn toward the opponent, then the return.
void face(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609B146u);
    leave(c);
}

// The pressed word R9 (4) at R14 + R0, then the turn.
void press_4(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[9]);
    face(c);
}

// held / pressed, then the turn.
void write(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    if (pressed == 4) {
        c->r[0] = act::PRESSED;
        return press_4(c);
    }
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// Rules 6 and 7, then the return without a change.
void rules_6_7(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < D48 && dy < D80) return write(c, 0x0020, 1);
        if (dx < D96 && dy < D96) return write(c, 0x0020, 4);
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < D48 && dy < D80) return write(c, 0, 1);
        if (dx < D96 && dy < D96) return write(c, 0, 4);
    }
    leave(c);
}

// Rule 5 (the fighter on its floor; R3 = the opponent's floor level): against an opponent in the air.
void rule_5(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if ((int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)c->r[3]) {
        if (dx < D32 && dy < D96) return write(c, rd32(c->r[15]), 1);
        if (dx < D64 && dy < D128) return write(c, 0, 4);
        if (dx < D96 && dy > D96) return write(c, 0x0020, 4);
    }
    rules_6_7(c);
}

// Rules 5 on, by the fighter's floor.
void rules_5_on(sh2_ctx *c) {
    if (on_floor(c->r[14])) {
        c->r[0] = act::FLOOR;
        c->r[3] = rd32(c->r[13] + c->r[0]);
        return rule_5(c);
    }
    rules_6_7(c);
}

// Rule 4.3 (the draw odd) from 32.0 on (T: the X distance is 48.0 or more).
void odd_from_32(sh2_ctx *c) {
    if (!c->t) return write(c, 0, 4);
    if ((int32_t)c->r[12] < D64) return write(c, rd32(c->r[15] + 4), 1);
    if ((int32_t)c->r[12] < D80) return write(c, rd32(c->r[15] + 4), 4);
    rules_5_on(c);
}

}  // namespace

// 0609AEC8: the computer pad input, R4 = the control task record.
SH2_ENTRY void st12vs_0609AEC8(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609AEC8);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1, c->r[9] = 4, c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609AEE6u);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609AEF2u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609AEFEu);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609AF0Au);
    if ((int32_t)c->r[0] > 0x00100000) return leave(c);
    const uint32_t toward =
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u;
    wr32(c->r[15] + 4, toward);
    wr32(c->r[15], toward | 0x0020u);
    if (!(on_floor(c->r[14]) && on_floor(c->r[13]))) return rules_5_on(c);
    if ((int32_t)c->r[12] > D128 && (int32_t)c->r[12] < 0x00A00000) {
        GCALL(c, k0::F_06012336, 0x0609AF4Au);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return leave(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x0609AF6Au);
    c->r[4] = D96;
    if (c->r[0] & 1) {
        if ((int32_t)c->r[12] < D32) return write(c, 0, 1);
        c->t = (int32_t)c->r[12] >= D48;
        return odd_from_32(c);
    }
    if ((int32_t)c->r[12] < D32) return write(c, 0x0020, 1);
    // The difficulty tests, one a line that applies: 2 passes, 1 passes on a draw of 1 in 16.
    if ((int32_t)c->r[12] < D48) {
        if (rd8(k0::DIFFICULTY) == 2) return write(c, rd32(c->r[15]), 1);
        if (rd8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609B05Au);
            if ((c->r[0] & 0xFu) == 0) return write(c, rd32(c->r[15]), 1);
        }
    }
    if ((int32_t)c->r[12] < D64) {
        if (rd8(k0::DIFFICULTY) == 2) return write(c, 0x0020, 4);
        if (rd8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609B08Au);
            if ((c->r[0] & 0xFu) == 0) return write(c, 0x0020, 4);
        }
    }
    if ((int32_t)c->r[12] < D80) {
        if (rd8(k0::DIFFICULTY) == 2) return write(c, rd32(c->r[15]), 4);
        if (rd8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609B0BAu);
            if ((c->r[0] & 0xFu) == 0) return write(c, rd32(c->r[15]), 4);
        }
    }
    rules_5_on(c);
}
// 0609AFD8: rule 4.3 from 32.0 on, T = 1 from 48.0.
SH2_ENTRY void st12vs_0609AFD8(sh2_ctx *c) {
    odd_from_32(c);
}
// 0609B0E4: rule 5, R0 = 120, R3 = the opponent's floor level.
SH2_ENTRY void st12vs_0609B0E4(sh2_ctx *c) {
    rule_5(c);
}
// 0609B138: the pressed word 4 (R9) at R14 + R0 (420), the turn, the return.
SH2_ENTRY void st12vs_0609B138(sh2_ctx *c) {
    press_4(c);
}
