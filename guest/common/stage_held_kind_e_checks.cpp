// Kind E's ground control, its commands and buttons and its reaction step, written once against ST031.BIN's
// addresses for the stages that hold them at a shift (ST281.BIN's flyer, 0x4E64 higher).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2_DONE = act::COMMANDS + 4 * 2 + 2, SLOT3_DONE = act::COMMANDS + 4 * 3 + 2,
                   SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;

// 0609AD22: ground control: the plane change, action 52, the turn, the walk and the stand, each by a
// tail call with R14 popped first.
void ground_control(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st031::SAVES_0609AD22);
    c->r[14] = c->r[4];
    const uint32_t h = rd16(c->r[14] + act::HELD);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    const uint32_t dir = h & 0xF0u;
    const bool facing0 = rd8(c->r[14] + act::FACING) == 0;
    uint32_t to = 0;
    if (h & 0xA800u) {
        to = game::F_0606C25C;
    } else if (a != 25 && (h & 0x10u)) {
        to = img(m, st031::F_0609963A);
    } else if (a != 17 && rd8(c->r[14] + act::CROUCH) == 0 && (facing0 ? (h & 0x40u) : (h & 0x80u))) {
        wr8(c->r[14] + act::FACING, facing0 ? 1 : 0);
        to = game::F_0606AAAC;
    } else if (a != 17 && (a == 16 || a == 1) && rd8(c->r[14] + act::CROUCH) == 0 &&
               dir == (facing0 ? 0x80u : 0x40u)) {
        to = game::F_0606AB1C;
    } else if (a == 22 && dir == 0) {
        to = game::F_0606AA00;
    }
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_0609AD22);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609AE30: the dashes of slots 2 to 4, then the buttons by the held direction (kept in a local word).
// R0 = 1 when an action started.
void commands_and_buttons(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st031::SAVES_0609AE30);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    uint32_t done = 0, to = 0, ret = 0;
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            to = img(m, st031::F_060995AA), done = SLOT2_DONE, ret = img(m, 0x0609AE50u);
        } else if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            to = img(m, st031::F_060995AA), done = SLOT3_DONE, ret = img(m, 0x0609AE68u);
        }
    }
    if (to == 0 && a != 24 && rd8(c->r[14] + SLOT4_DONE) == 1)
        to = img(m, st031::F_060995DC), done = SLOT4_DONE, ret = img(m, 0x0609AE7Eu);
    if (to == 0) {
        const uint32_t d = rd32(c->r[15]);
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        const bool b1 = (p & 1) != 0, b4 = (p & 4) != 0;
        if (d == 0) {
            if (b1)
                to = img(m, st031::F_06099688), ret = img(m, 0x0609AEA2u);
            else if (b4)
                to = game::F_0606AF0C, ret = img(m, 0x0609AEAEu);
        } else if (d == 0x80 || d == 0x40) {
            if (b1)
                to = img(m, st031::F_06099708), ret = img(m, 0x0609AECCu);
            else if (b4)
                to = game::F_0606AF3E, ret = img(m, 0x0609AED8u);
        } else if (d == 0x20) {
            if (b1)
                to = img(m, st031::F_06099666), ret = img(m, 0x0609AEF0u);
            else if (b4)
                to = game::F_0606AF0C, ret = img(m, 0x0609AEFCu);
        }
        if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x20u)) {
            if (b1)
                to = img(m, st031::F_06099708), ret = img(m, 0x0609AF18u);
            else if (b4)
                to = game::F_0606AF3E, ret = img(m, 0x0609AF24u);
        }
    }
    if (to != 0) {
        // The started action's call; its slot cleared after it; R0 = 1.
        c->r[4] = c->r[14];
        GCALL(c, to, ret);
        if (done != 0) wr8(c->r[14] + done, c->r[13]);
        c->r[0] = c->r[12];
    } else {
        c->r[0] = c->r[13];
    }
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_0609AE30);
    RTS(c);
}

}  // namespace

// 0609AD22 (canonical): ground control, R4 = the actor; 0609AE30: the commands and buttons.
SH2_BODY(stg_0609AD22, st031::F_0609AD22, st031::F_0609AE30)
void stg_0609AD22(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_0609AE30) return commands_and_buttons(c, m);  // the selector is compared unmapped
    ground_control(c, m);
}

// 0609B08E (canonical): the reaction step, R4 = the actor: the third point pair held at 9999, action 192
// on button 0x04 in actions 96 to 98 with a negative +148, then GAME.BIN's reactions. 0609B09E is the
// second store of 9999 (R0 = 250, R4 = 9999, R3 = 96, R14 = the actor, R14 and PR pushed); the actions'
// lower bound is R3 from there on.
SH2_BODY(stg_0609B08E, st031::F_0609B08E, st031::F_0609B09E)
void stg_0609B08E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st031::F_0609B09E) {
        push_saves(c, st031::SAVES_060995AA);
        c->r[14] = c->r[4];
        c->r[4] = 9999;
        wr16(c->r[14] + act::STUN_MAX, c->r[4]);
        c->r[0] = act::STUN;
        c->r[3] = 96;
    }
    wr16(c->r[14] + c->r[0], c->r[4]);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= c->r[3] && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, img(m, st031::F_0609960E), img(m, 0x0609B0C4u), c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_060995AA);
    GJUMP(c, game::F_06069540);
}
