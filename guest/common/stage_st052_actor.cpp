// The last pieces of ST052.BIN's actor routine, which ST072.BIN's actor routine holds with the same code
// at the same addresses: the end of the set-up, the drawing with its screen test and its exit, the next
// state, the removal and the plain return. Each runs under the routine's frame (R14 to R8, PR and MACL
// pushed) with R14 = the actor and R13 = 0, and ends the routine; every holder enters it through an
// SH2_SAME row, and its own routine continues in it by a tail call.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_ROUTINE{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_RETURN{SH2_PR, SH2_MACL};          // the plain return's first two words
constexpr sh2_saves SAVES_REST{14, 13, 12, 11, 10, 9, 8};    // past MACL and PR
constexpr sh2_saves SAVES_DRAW_EXIT{14, 13, 12, 11, 10, 9};  // the drawing exit's last six words

}  // namespace

// 060994FA: the plain return: pops MACL, PR, R8 to R14.
void st052_060994FA(sh2_ctx *c) {
    pop_saves(c, SAVES_RETURN);
    pop_saves(c, SAVES_REST);
    RTS(c);
}

// 06099490: the next state, then the plain return.
void st052_06099490(sh2_ctx *c) {
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    st052_060994FA(c);
}

// 0609948E: pops R14, then the next state of that record.
void st052_0609948E(sh2_ctx *c) {
    c->r[14] = pop(c);
    st052_06099490(c);
}

// 060994C4: the removal with R4 = the slot: its three table entries cleared, the sprite drawn once more
// with pattern 0, the frame popped and the actor's records freed (which returns to the routine's caller).
void st052_060994C4(sh2_ctx *c) {
    c->r[4] = (c->r[4] & 0xFFu) * 4;
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], 0);
    wr32(k0::STORY_SUBTASKS + c->r[4], 0);
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994E2u);
    c->r[4] = c->r[14];
    pop_saves(c, SAVES_ROUTINE);
    GJUMP(c, k0::F_060093FA);
}

// 060994C0: state 3, the removal of the actor R14.
void st052_060994C0(sh2_ctx *c) {
    c->r[4] = rds8(c->r[14] + act::SLOT);
    st052_060994C4(c);
}

// 0609944C: the draw word from R4 + R0 (R4 = the actor), the screen placement with R5 and R6 as given,
// then on screen the drawing exit (the frame popped, the sprite handed to the kernel's drawer, which
// returns to the routine's caller), else the plain return.
void st052_0609944C(sh2_ctx *c) {
    wr16(c->r[4] + act::DRAW_WORD, rd16(c->r[4] + c->r[0]));
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099458u);
    const int32_t x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    const int32_t w = sh2_wide_x;
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) {
        st052_060994FA(c);
        return;
    }
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, SAVES_DRAW_EXIT);
    GJUMP(c, c->r[3]);
}

// 06098524: the common end of the set-up: the parameter block's word +60 into +256, the attributes from
// the character record (a player's slot) or the parameter block, then the next state.
void st052_06098524(sh2_ctx *c) {
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    c->r[2] = rd32(c->r[3] + 60);
    wr16(c->r[14] + act::RESPONSE, c->r[2]);
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[0] = k0::STORY_PARTY;
    c->r[2] = rds8(c->r[0] + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0) {
        c->r[2] = game::F_0606F474;
        GCALL(c, c->r[2], 0x060986A4u);
    } else {
        c->r[2] = game::F_0606F0E8;
        GCALL(c, c->r[2], 0x060986AEu);
    }
    st052_06099490(c);
}
