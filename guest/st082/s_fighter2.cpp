// The second fighter kind: its check step with the walking idle step and the handlers it runs (ground
// buttons, air buttons), and its motion modes 26 to 29 of other stages' code. Its starters, command
// recognisers, extra-command handler, motion step and reaction step are ST051.BIN's kind of block
// 0609394C, held 0xA234 higher (guest/common/stage_held_kind394c*.cpp), and so are its ground buttons;
// the check step and the air buttons stay this stage's own (their return points and the air buttons'
// stack word differ).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// Motion modes 26 to 29 and the pad-movement step, the same code as other stages' kinds.
SH2_SAME(0x060A4100, st011_0609AF40)  // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x060A413E, st021_0609F184)  // mode 27: X moves on animation frame 1 only
SH2_SAME(0x060A41A8, st021_0609F1BA)  // mode 28: the braked low slide
SH2_SAME(0x060A420A, st011_0609B04C)  // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x060A426A, st051_0609A036)  // the pad-movement step from the held word

namespace {

constexpr uint32_t DOWN = 0x0020u;

const sh2_saves &S2 = st082::SAVES_060A4248;

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

// The check step from its first flag test: bit 0 (its result ignored), bit 2 and bit 1 (a non-zero low
// byte of R0 ends the step), bit 3; the flags byte is read afresh before each test.
void checks(sh2_ctx *c) {
    static const uint8_t BITS[4] = {0x01, 0x04, 0x02, 0x08};
    static const uint32_t STEP[4] = {st082::F_060A426A, st082::F_060A45F6, st082::F_060A4400,
                                     st082::F_060A4584};
    static const uint32_t RET[4] = {0x060A4690u, 0x060A46A2u, 0x060A46BAu, 0x060A46D0u};
    for (int i = 0; i < 4; ++i) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if ((c->r[0] & BITS[i]) == 0) continue;
        c->r[4] = c->r[14];
        GCALL(c, STEP[i], RET[i]);
        if (i == 0) continue;
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) break;
    }
    leave(c, S2);
}

}  // namespace

// 060A4584: the air buttons of actor R4: with 0x0020 held a newly pressed 0x0001 is action 179 and 0x0004
// action 177, else 178 and 176. The held word is kept in a stack word. R0 = 1 when one was started.
SH2_ENTRY void st082_060A4584(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_060A4584;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), p = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (p & 0x0001u)
        setter = (h & DOWN) ? game::F_0606B122 : game::F_0606B100;
    else if (p & 0x0004u)
        setter = (h & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    c->r[0] = 0;
    if (setter != 0) {
        GCALL(c, setter, 0x060A45D8u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    leave(c, S);
}

// 060A4640: nothing while a reaction is pending; a walking or dashing actor takes the idle step one time
// in 2048 outside scripted scenes; otherwise the handlers the check flags select.
SH2_ENTRY void st082_060A4640(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return leave(c, S2);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x060A4664u);
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S2);
            GJUMP(c, st082::F_060A3F7E);
            return;
        }
    }
    checks(c);
}
