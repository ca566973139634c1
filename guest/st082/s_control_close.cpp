// The phased sub-task's close-range decision for the record R4 against its nearest opponent: a success
// roll, then from the distances and one or two random draws the actor's held and newly pressed pad
// words, and a turn toward the opponent. Inside: R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy;
// two stack words: [R15] = the side toward the opponent with 0x20, [R15 + 4] = that side (0x80 or 0x40).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st082::SAVES_060A4C50;

constexpr int32_t NEAR_Z = 0x00100000;  // nothing decided beyond 16.0 in depth
constexpr int32_t JUMP_LO = 0x00800000, JUMP_HI = 0x00A00000;

// One row of the ground choices: the dx limit, the held word (the side or not, plus extra bits) and the
// newly pressed word.
struct choice {
    int32_t below;
    bool toward;
    uint16_t extra, press;
};
constexpr choice ODD[] = {
    {0x200000, false, 0, 1}, {0x300000, false, 0, 4}, {0x400000, true, 0, 1}, {0x500000, true, 0, 4}};
constexpr choice EVEN[] = {{0x200000, false, 0x20, 1},
                           {0x300000, true, 0x20, 1},
                           {0x400000, false, 0x20, 4},
                           {0x500000, true, 0x20, 4}};

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// The pad words, then GAME.BIN's turn toward the opponent.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x060A4D9Au);
    leave(c);
}

// The choices by height, when either actor is off its floor or the ground choices gave nothing.
void by_height(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (dx < 0x200000 && dy < 0x600000) return press(c, rd32(c->r[15]), 1);
        if (dx < 0x400000 && dy < 0x800000) return press(c, 0, 4);
        if (dx < 0x600000 && dy > 0x600000) return press(c, 0x20, 4);
    }
    uint32_t held = 0, pressed = 0;
    if (stage_close_heights(a, o, c->r[12], c->r[10], &held, &pressed)) return press(c, held, pressed);
    leave(c);
}

// Past the success roll (R0 = its low byte, sign-extended).
void decide(sh2_ctx *c) {
    if (c->r[0] == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A4C7Eu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x060A4C8Cu);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A4C9Au);
    if ((int32_t)c->r[0] > NEAR_Z) return leave(c);
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] | 0x20u);
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) return by_height(c);
    if ((int32_t)c->r[12] > JUMP_LO && (int32_t)c->r[12] < JUMP_HI) {
        GCALL(c, k0::F_06012336, 0x060A4CE2u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            return leave(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x060A4D0Au);
    for (const choice &r : (c->r[0] & 1u) ? ODD : EVEN)
        if ((int32_t)c->r[12] < r.below)
            return press(c, (r.toward ? rd32(c->r[15] + 4) : 0u) | r.extra, r.press);
    by_height(c);
}

}  // namespace

// 060A4C50: the close-range decision of the record R4.
SH2_ENTRY void st082_060A4C50(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A4C6Au);
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    decide(c);
}
// 060A4C6E: past the success roll (R14 = the actor, R13 = the opponent, the frame and locals pushed,
// R0 = the roll's low byte sign-extended).
SH2_ENTRY void st082_060A4C6E(sh2_ctx *c) {
    decide(c);
}
