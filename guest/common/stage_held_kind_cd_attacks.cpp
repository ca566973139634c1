// ST021.BIN's ground attack check of its kind C and its fighter kind B, written once against ST021.BIN's
// addresses for the stages that hold the kinds at a shift (ST081.BIN's kinds C and D, 0x1020 lower, which
// also enters kind D's check at its rows of a direction nibble and of nibble 0x20).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// A kind's setters (canonical): the dash (slots 2 and 3), action 24 (slot 4), button 0x04 with down alone,
// and with down among other directions buttons 0x01 and 0x04; the return points of the dash's two calls,
// of action 24's, of the plain setter, of the boxed setter and of the box service; `r11_one`: the check
// keeps 1 in R11 and the held word in R7 (kind C), else 1 in R12 and the action in R11 (kind B).
struct attack_setters {
    uint32_t dash, back, down, held_down_1, held_down_4;
    uint32_t ret[6];
    bool r11_one;
};

const attack_setters KIND_C{st021::F_0609EED2,
                            st021::F_0609EF08,
                            st021::F_0609F02C,
                            st021::F_0609F064,
                            st021::F_0609F09C,
                            {0x0609F428u, 0x0609F440u, 0x0609F45Cu, 0x0609F4F6u, 0x0609F504u, 0x0609F54Au},
                            true};
const attack_setters KIND_B{st021::F_060A009A,
                            st021::F_060A00D0,
                            st021::F_060A0170,
                            st021::F_060A01E0,
                            st021::F_060A0218,
                            {0x060A0582u, 0x060A059Au, 0x060A05B6u, 0x060A0650u, 0x060A065Eu, 0x060A06A4u},
                            false};

// GAME.BIN's slots 2 and 3 (the dash, not during it) and 4 (action 24, not during it), then the newly
// pressed buttons with the held directions. `entry` 0 from the start (R4 = the actor); 1 at the rows of a
// non-zero direction nibble, 2 at the row of nibble 0x20 (both with the frame pushed, R14 = the actor,
// R13 = 0, R12 = 1); 3 past kind C's head (the frame pushed, R14 = the actor, R13 = 0, R11 = 1, R0 = the
// action's offset, R6 = 0xF0, R7 = the held word sign-extended); 4 at kind C's box words after action 161
// (the frame pushed, R14 = the actor, R11 = 1, R4 = the request, R3 = the box service). R0 = 1 when an
// action was started, else 0.
void ground_attacks(sh2_ctx *c, const sh2_reloc *m, const attack_setters &k, int entry) {
    const sh2_saves &S = st021::SAVES_0609F408;
    uint32_t setter = 0;
    uint32_t a = 0, h = 0, d = 0, p = 0;
    if (entry == 1) goto nibble;
    if (entry == 2) goto nibble_down;
    if (entry == 3) goto past_head;
    if (entry == 4) goto box_words;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (k.r11_one) {
        c->r[11] = 1;
        c->r[6] = DIRS;
        c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
        c->r[0] = act::ACTION;
    past_head:
        a = rd8(c->r[14] + c->r[0]);
    } else {
        c->r[12] = 1;
        c->r[11] = rd8(c->r[14] + act::ACTION);
        a = c->r[11];
    }
    if (a != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.dash), img(m, k.ret[0]));
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.dash), img(m, k.ret[1]));
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (a == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.back), img(m, k.ret[2]));
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons:
    h = k.r11_one ? c->r[7] : rd16(c->r[14] + act::HELD);
    d = h & DIRS;
    p = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        if (p & 0x0001u)
            setter = game::F_0606AF70;
        else if (p & 0x0004u)
            setter = game::F_0606AF0C;
        if (setter == 0) goto no;
        goto call;
    }
nibble:
    h = k.r11_one ? c->r[7] : rd16(c->r[14] + act::HELD);
    d = h & DIRS;
    p = rd16(c->r[14] + act::PRESSED);
    if (d == DIR_0 || d == DIR_1) {
        if (p & 0x0001u)
            setter = game::F_0606AFA2;
        else if (p & 0x0004u)
            setter = game::F_0606AF3E;
    } else if (d == DOWN) {
        goto nibble_down;
    } else if (h & DOWN) {
        if (p & 0x0001u)
            setter = img(m, k.held_down_1);
        else if (p & 0x0004u)
            setter = img(m, k.held_down_4);
    }
    if (setter == 0) goto no;
    goto call;
nibble_down:
    p = rd16(c->r[14] + act::PRESSED);
    if (p & 0x0001u)
        setter = game::F_0606B058;
    else if (p & 0x0004u)
        setter = img(m, k.down);
    if (setter == 0) goto no;
call:
    c->r[4] = c->r[14];
    if (setter != game::F_0606AF3E) {
        GCALL(c, setter, img(m, k.ret[3]));
        goto yes;
    }
    GCALL(c, game::F_0606AF3E, img(m, k.ret[4]));
    if (k.r11_one) {
        // Kind C writes the two bytes, then joins the nine words with R0 = R5 = 8, R3 = the box service
        // and R4 = the request, and calls R3.
        wr8(game::BOX_REQUEST + 4, 0xB8);
        wr8(game::BOX_REQUEST + 5, 26);
        c->r[0] = 8, c->r[5] = 8, c->r[3] = game::F_0606E0E0, c->r[4] = game::BOX_REQUEST;
    box_words:
        for (uint32_t i = 0; i < 9; ++i) wr16(c->r[4] + 6 + 2 * i, STAGE_BOX_161[i]);
        c->r[5] = c->r[4];
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, k.ret[5]));
        goto yes;
    }
    stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, k.ret[5]));
yes:
    c->r[0] = k.r11_one ? c->r[11] : c->r[12];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609F408 (canonical): kind C's ground attack check of actor R4; 0609F420: past its head; 0609F4FA: action
// 161's box words (the frame pushed, R14 = the actor, R11 = 1, R4 = the request, R3 = the box service).
SH2_BODY(stg_0609F408, st021::F_0609F408, st021::F_0609F420, st021::F_0609F4FA)
void stg_0609F408(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    ground_attacks(c, m, KIND_C, entry == st021::F_0609F420 ? 3 : entry == st021::F_0609F4FA ? 4 : 0);
}

// 060A0562 (canonical): fighter kind B's ground attack check of actor R4; 060A061C and 060A067A: its rows
// of a non-zero direction nibble and of nibble 0x20.
SH2_BODY(stg_060A0562, st021::F_060A0562, st021::F_060A061C, st021::F_060A067A)
void stg_060A0562(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    ground_attacks(c, m, KIND_B, entry == st021::F_060A061C ? 1 : entry == st021::F_060A067A ? 2 : 0);
}
