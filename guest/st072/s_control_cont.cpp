// Kind B20A's control task, its two start-up steps of their own: state 1 lays the actor in wait
// (action 64, the ambush of state 18), and the notice step turns the ambush into a chase with the
// nearest opponent as its target and puts up the popup over the actor's head.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NO_CLAMP = act::BOUNDS_OFF;  // u8 1: the screen-edge clamp leaves the actor alone
constexpr uint32_t WAITS = 285;                 // u8 1 while the actor lies in wait
constexpr uint32_t POPUP_BYTES = 212;
constexpr uint32_t POPUP_FIRST = 0xB0u, POPUP_END = 0x210u;  // the work-block slots it may take
constexpr uint32_t POPUP_PATTERN = 60;
constexpr uint32_t ABOVE = 0xFFB80000u;  // the popup starts 72.0 above the actor

void done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609BB6E);
    RTS(c);
}

}  // namespace

// 0609BC5C: state 1 once the actor is in play (R0 = 0, R3 = the action reset): the actor waits in
// action 64, motion mode 1, unclamped; the task goes to state 18.
SH2_ENTRY void st072_0609BC5C(sh2_ctx *c) {
    wr16(c->r[13] + ctl::RETARGET, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BC62u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BC68u);
    wr8(c->r[14] + act::ACTION, 64);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + WAITS, c->r[11]);
    wr8(c->r[14] + NO_CLAMP, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 18);
    done(c);
}

// 0609BDEA: the notice step, the actor R4 already turned: action 3, motion mode 2, state 17 with the
// nearest opponent as target for 256 frames, then the popup task (none when no record is free).
SH2_ENTRY void st072_0609BDEA(sh2_ctx *c) {
    GCALL(c, game::F_0606C5F0, 0x0609BDEEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BDF4u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITS, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + NO_CLAMP, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609BE0Cu);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = POPUP_BYTES;
    GCALL(c, k0::F_060094F4, 0x0609BE18u);
    c->r[6] = c->r[0];
    c->r[4] = POPUP_FIRST;
    c->r[5] = POPUP_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609BE28u);
    if (c->r[0] == 0) return done(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609BE32u);
    c->r[4] = c->r[13] + act::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609BE3Au);
    c->r[4] = c->r[13] + act::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609BE42u);
    c->r[4] = c->r[13] + act::POS;
    GCALL(c, game::F_0606CD5C, 0x0609BE4Au);
    const uint32_t o = c->r[13], a = c->r[14];
    wr8(o + obj::KIND, c->r[12]);
    wr8(o + obj::FRAME_PATTERN, POPUP_PATTERN);
    wr16(o + obj::COUNTER, 16);
    wr16(o + obj::COLOUR, POPUP_PATTERN + 84u);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) + ABOVE);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = obj::ADEPTH; f >= obj::VX; f -= 4) wr32(o + f, c->r[12]);
    wr16(o + obj::SCALE, 0x0100);
    wr8(o + obj::FACING, 0);
    wr16(o + obj::DEPTH_BIAS, 4);
    done(c);
}

// ---- The attack choice of the control record R4 against its nearest opponent: a success roll, then
// from the distances, random draws and the difficulty the actor's held and newly pressed pad words, and
// a turn toward the opponent. Inside: R14 = A, R13 = O, R12 = dx, R10 = dy, R8 = 1, R9 = 4, R11 = the
// turn routine; two local words: [R15] = toward with 0x20, [R15 + 4] = toward (0x80 or 0x40).

namespace {

constexpr uint32_t NEAR_Z = 0x00100000u;  // no attack beyond 16.0 in depth
constexpr uint32_t JUMP_LO = 0x00800000u, JUMP_HI = 0x00A00000u;

// One answer: the held word (toward or not, plus extra bits) and the newly pressed word; `below` is
// the dx limit, `chance` whether the difficulty gate is asked first.
struct answer {
    int32_t below;
    bool chance, toward;
    uint16_t extra, press;
};
constexpr answer ODD[] = {{0x200000, false, false, 0, 1},
                          {0x300000, false, false, 0, 4},
                          {0x400000, false, true, 0, 1},
                          {0x500000, false, true, 0, 4}};
constexpr answer EVEN[] = {{0x200000, false, false, 0x20, 1},
                           {0x300000, true, true, 0x20, 1},
                           {0x400000, true, false, 0x20, 4},
                           {0x500000, true, true, 0x20, 4}};
constexpr uint32_t GATE_RET[] = {0, 0x0609C216u, 0x0609C24Eu, 0x0609C27Eu};
constexpr int RULE_PAST_DRAW = 2;  // the rule whose draw returns to 0609C24E

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st072::SAVES_0609C08C);
    RTS(c);
}

void answer_with(sh2_ctx *c, uint32_t held, uint32_t press) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, press);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609C32Au);
    leave(c);
}

void answer_row(sh2_ctx *c, const answer &a) {
    answer_with(c, (a.toward ? rd32(c->r[15] + 4) : 0u) | a.extra, a.press);
}

// The difficulty gate: 2 passes, 1 passes on a draw with its low four bits 0, 0 never. 1 passed, 0
// failed, -1 when the draw ended elsewhere (the routine must end at once).
int gate(sh2_ctx *c, int rule) {
    const int8_t d = rds8(k0::DIFFICULTY);
    if (d == 2) return 1;
    if (d != 1) return 0;
    SH2_CALL_ELSE_(c, k0::F_06012336, GATE_RET[rule], return -1);
    return (c->r[0] & 0x0Fu) == 0 ? 1 : 0;
}

// The answers by height, when either actor is off its floor or the ground answers gave nothing.
void by_height(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(a) && airborne(o)) {
        if (dx < 0x200000 && dy < 0x600000) return answer_with(c, rd32(c->r[15]), c->r[8]);
        if (dx < 0x400000 && dy < 0x800000) return answer_with(c, 0, c->r[9]);
        if (dx < 0x600000 && dy > 0x600000) return answer_with(c, 0x20, c->r[9]);
    }
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) return answer_with(c, 0x20, c->r[8]);
        if (dx < 0x600000 && dy < 0x600000) return answer_with(c, 0x20, c->r[9]);
    }
    if (airborne(a) && airborne(o) && oh < ah) {
        if (dx < 0x300000 && dy < 0x500000) return answer_with(c, 0, c->r[8]);
        if (dx < 0x600000 && dy < 0x600000) return answer_with(c, 0, c->r[9]);
    }
    leave(c);
}

// The even answers from `rule` on; `drawn`: that rule's draw has returned (R0 = it).
void even_from(sh2_ctx *c, int rule, bool drawn) {
    for (int k = rule; k < 4; ++k) {
        const answer &r = EVEN[k];
        if ((int32_t)c->r[12] >= r.below) continue;
        const int pass = k == rule && drawn ? (c->r[0] & 0x0Fu) == 0 : !r.chance ? 1 : gate(c, k);
        if (pass < 0) return;
        if (pass > 0) return answer_row(c, r);
    }
    by_height(c);
}

void choose(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C08C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C0A6u);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C0B6u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609C0C4u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C0D2u);
    if ((int32_t)c->r[0] > (int32_t)NEAR_Z) return leave(c);
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] | 0x20u);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) return by_height(c);
    const int32_t dx = (int32_t)c->r[12];
    if (dx > (int32_t)JUMP_LO && dx < (int32_t)JUMP_HI) {
        GCALL(c, k0::F_06012336, 0x0609C11Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            return leave(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x0609C142u);
    if ((c->r[0] & 1u) == 0) return even_from(c, 0, false);
    for (const answer &r : ODD)
        if (dx < r.below) return answer_row(c, r);
    by_height(c);
}

}  // namespace

// 0609C08C: the attack choice of the control record R4.
SH2_ENTRY void st072_0609C08C(sh2_ctx *c) {
    choose(c);
}
// 0609C24C: past the gate's draw of the third even answer (R0 = the draw; the frame and locals pushed).
SH2_ENTRY void st072_0609C24C(sh2_ctx *c) {
    even_from(c, RULE_PAST_DRAW, true);
}
