// Character A's close-range decision for the control record R4 against its nearest opponent: a success
// roll, then from the distances, the difficulty and random draws the actor's held and newly pressed pad
// words, and a turn toward the opponent. The same rules as ST091.BIN's phased sub-task's decision. Inside:
// R14 = the fighter, R13 = the opponent, R12 = dx, R10 = dy, R8 = 1, R9 = 4, R11 = the turn; two stack words:
// [R15] = the side toward the opponent with 0x20, [R15 + 4] = that side (0x80 or 0x40).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st152::SAVES_0609A39C;

constexpr int32_t NEAR_Z = 0x00100000;  // nothing decided beyond 16.0 in depth
constexpr int32_t JUMP_LO = 0x00800000, JUMP_HI = 0x00A00000;
constexpr int32_t X32 = 0x00200000, X48 = 0x00300000, X64 = 0x00400000, X80 = 0x00500000;

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

uint32_t toward_down(const sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t toward(const sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}

// The pad words, then GAME.BIN's turn toward the opponent.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609A6AEu);
    leave(c);
}

// The choices by height, when either actor is off its floor or the ground choices gave nothing.
void by_height(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (dx < X32 && dy < 0x600000) return press(c, toward_down(c), c->r[8]);
        if (dx < X64 && dy < 0x800000) return press(c, 0, c->r[9]);
        if (dx < 0x600000 && dy > 0x600000) return press(c, 0x20, c->r[9]);
    }
    uint32_t held = 0, pressed = 0;
    if (stage_close_heights(a, o, c->r[12], c->r[10], &held, &pressed)) return press(c, held, pressed);
    leave(c);
}

// Difficulty 1, dx from 48.0 (or from 32.0 after a failed draw) to below 64.0, at the first draw (R1 =
// the random routine): 1 in 16 a crouch, else 1 in 16 a crouch toward the opponent, else by height.
void middle_draws(sh2_ctx *c) {
    GCALL(c, c->r[1], 0x0609A55Eu);
    if ((c->r[0] & 0x0Fu) == 0) return press(c, 0x20, c->r[9]);
    GCALL(c, k0::F_06012336, 0x0609A576u);
    if ((c->r[0] & 0x0Fu) == 0) return press(c, toward_down(c), c->r[9]);
    by_height(c);
}

// The ground choices with bit 0 of the draw clear, by dx and the difficulty.
void even_choice(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12];
    if (dx < X32) return press(c, 0x20, c->r[8]);
    if (dx >= X80) return by_height(c);
    const uint8_t level = rd8(k0::DIFFICULTY);
    if (level == 2) {
        if (dx < X48) return press(c, toward_down(c), c->r[8]);
        if (dx < X64) return press(c, 0x20, c->r[9]);
        return press(c, toward_down(c), c->r[9]);
    }
    if (level != 1) return by_height(c);
    if (dx < X48) {
        GCALL(c, k0::F_06012336, 0x0609A546u);
        if ((c->r[0] & 0x0Fu) == 0) return press(c, toward_down(c), c->r[8]);
    }
    if (dx < X64) {
        c->r[1] = k0::F_06012336;
        return middle_draws(c);
    }
    GCALL(c, k0::F_06012336, 0x0609A59Au);
    if ((c->r[0] & 0x0Fu) == 0) return press(c, toward_down(c), c->r[9]);
    by_height(c);
}

void second_draw(sh2_ctx *c);

// Past the success roll (R0 = its low byte, sign-extended).
void decide(sh2_ctx *c) {
    if (c->r[0] == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609A3C2u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609A3D0u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609A3DEu);
    if ((int32_t)c->r[0] > NEAR_Z) return leave(c);
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] | 0x20u);
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) return by_height(c);
    if ((int32_t)c->r[12] > JUMP_LO && (int32_t)c->r[12] < JUMP_HI) {
        GCALL(c, k0::F_06012336, 0x0609A426u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, toward(c) | 0x10u);
            return leave(c);
        }
    }
    second_draw(c);
}

// The second draw (the odd or even ladder) and the ground choices by dx.
void second_draw(sh2_ctx *c) {
    GCALL(c, k0::F_06012336, 0x0609A48Cu);
    if ((c->r[0] & 1u) == 0) return even_choice(c);
    const int32_t dx = (int32_t)c->r[12];
    if (dx < X32) return press(c, 0, c->r[8]);
    if (dx < X48) return press(c, 0, c->r[9]);
    if (dx < X64) return press(c, toward(c), c->r[8]);
    if (dx < X80) return press(c, toward(c), c->r[9]);
    by_height(c);
}

}  // namespace

// 0609A39C: the close-range decision of the record R4.
SH2_ENTRY void st152_0609A39C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609A3B6u);
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    decide(c);
}
// 0609A488: the decision at its second draw (R8 = 1, R9 = 4, R10 = dy, R12 = dx, R11 = the turn, R13 =
// the opponent, R14 = the actor, the frame and locals pushed).
SH2_ENTRY void st152_0609A488(sh2_ctx *c) {
    second_draw(c);
}
