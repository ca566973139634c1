// The ambush control task's attack input of the control record R4 against its nearest opponent: a
// success roll, then from the distances and one or two random draws the actor's held and newly pressed
// pad words, and a turn toward the opponent. Inside: R14 = A, R13 = O, R12 = dx, R10 = dy, R8 = 1, R9 = 4,
// R11 = the turn routine; two local words: [R15] = toward with 0x20, [R15 + 4] = toward (0x80 or 0x40).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NEAR_Z = 0x00100000u;  // no input beyond 16.0 in depth
constexpr uint32_t JUMP_LO = 0x00800000u, JUMP_HI = 0x00A00000u;

// One row of the ground answers: the dx limit, the held word (toward or not, plus extra bits) and the
// newly pressed word.
struct answer {
    int32_t below;
    bool toward;
    uint16_t extra, press;
};
constexpr answer ODD[] = {{0x200000, false, 0, 1}, {0x300000, false, 0, 4}, {0x400000, true, 0, 1}};
constexpr answer EVEN[] = {{0x200000, false, 0x20, 1},
                           {0x300000, true, 0x20, 1},
                           {0x400000, false, 0x20, 4},
                           {0x500000, true, 0x20, 4}};
constexpr int32_t ODD_LAST = 0x500000;  // the odd row of 0609D24C: toward, 4

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st072::SAVES_0609D114);
    RTS(c);
}

void answer_with(sh2_ctx *c, uint32_t held, uint32_t press) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, press);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609D30Au);
    leave(c);
}

// The answers by height, when either actor is off its floor or the ground answers gave nothing.
void by_height(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (dx < 0x200000 && dy < 0x600000) {
            c->r[3] = rd32(c->r[15]);
            return answer_with(c, c->r[3], c->r[8]);
        }
        if (dx < 0x400000 && dy < 0x800000) return answer_with(c, 0, c->r[9]);
        if (dx < 0x600000 && dy > 0x600000) return answer_with(c, 0x20, c->r[9]);
    }
    uint32_t held = 0, pressed = 0;
    if (stage_close_heights(a, o, c->r[12], c->r[10], &held, &pressed))
        return answer_with(c, held, pressed == 1 ? c->r[8] : c->r[9]);
    leave(c);
}

// The odd draw with dx of 0x400000 or more (T = dx of 0x500000 or more).
void odd_far(sh2_ctx *c) {
    if (c->t) return by_height(c);
    answer_with(c, rd32(c->r[15] + 4), c->r[9]);
}

void choose(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609D114);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609D12Eu);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609D13Eu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609D14Cu);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609D15Au);
    if ((int32_t)c->r[0] > (int32_t)NEAR_Z) return leave(c);
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] | 0x20u);
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) return by_height(c);
    const int32_t dx = (int32_t)c->r[12];
    if (dx > (int32_t)JUMP_LO && dx < (int32_t)JUMP_HI) {
        GCALL(c, k0::F_06012336, 0x0609D1A2u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            return leave(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x0609D1CAu);
    if ((c->r[0] & 1u) == 0) {
        for (const answer &r : EVEN)
            if ((int32_t)c->r[12] < r.below)
                return answer_with(c, (r.toward ? rd32(c->r[15] + 4) : 0u) | r.extra, r.press);
        return by_height(c);
    }
    for (const answer &r : ODD)
        if ((int32_t)c->r[12] < r.below)
            return answer_with(c, (r.toward ? rd32(c->r[15] + 4) : 0u) | r.extra, r.press);
    c->t = (int32_t)c->r[12] >= ODD_LAST;
    odd_far(c);
}

}  // namespace

// 0609D114: the attack input of the control record R4.
SH2_ENTRY void st072_0609D114(sh2_ctx *c) {
    choose(c);
}
// 0609D1E8: the 1-in-16 input (R14 = A, the frame and locals pushed): the held word toward with 0x10,
// nothing pressed and no turn.
SH2_ENTRY void st072_0609D1E8(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
    leave(c);
}
// 0609D24C: the odd draw with dx of 0x400000 or more (T = dx of 0x500000 or more): toward with 4 below
// 0x500000, else the answers by height.
SH2_ENTRY void st072_0609D24C(sh2_ctx *c) {
    odd_far(c);
}
// 0609D2FA: the store of the held word R3 with the press R8 (1), then the turn toward O.
SH2_ENTRY void st072_0609D2FA(sh2_ctx *c) {
    answer_with(c, c->r[3], c->r[8]);
}
