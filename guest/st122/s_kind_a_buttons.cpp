// Kind A's ground button check: the dash and back-jump requests of command slots 2 to 4, then the button
// actions by the held direction nibble, with the attack box of the back step 161. R0 = 1 when it started
// an action, else R0 = 0. (The kind's other checks are ST021.BIN's kind A's, held.)
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flags of the command slots the check reads.
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};
constexpr uint32_t DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

enum button_entry : uint32_t {
    E_GROUND = 0x0609EBA6u,
    E_SLOT3 = 0x0609EBF0u,
};

}  // namespace

// 0609EBA6: the ground button check of actor R4 (R14 = the actor, R13 = 0, R11 = 1, the direction nibble
// of the held word in the frame's halfword). Outside action 23 the dashes of slots 2 (facing 0) and 3
// (facing 1); outside action 24 the back jump of slot 4; then button 0x0001 before 0x0004 by the nibble:
// none, a side (the back step with its attack box), down with anything else; other nibbles start nothing.
// 0609EBF0: slot 3's dash under the frame.
SH2_INNER(st122_kind_a_ground, 0x0609EBA6u, 0x0609EBF0u)
void st122_kind_a_ground(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st122::SAVES_0609EBA6;
    uint32_t setter = 0;
    if (e == E_SLOT3) goto slot3;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + SLOT4) != 1) goto buttons;
        goto slot4;
    }
    if (rd8(c->r[14] + SLOT2) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609DE32, 0x0609EBE2u);
        wr8(c->r[14] + SLOT2, c->r[13]);
        goto yes;
    }
    if (rd8(c->r[14] + SLOT3) == 1) {
    slot3:
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609DE32, 0x0609EBFAu);
        wr8(c->r[14] + SLOT3, c->r[13]);
        goto yes;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + SLOT4) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, st122::F_0609DE64, 0x0609EC16u);
    wr8(c->r[14] + SLOT4, c->r[13]);
    goto yes;
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (!b1 && !b4) goto no;
    if (d == 0) {
        setter = b1 ? game::F_0606AF70 : game::F_0606AF0C;
    } else if (d == DIR_0 || d == DIR_1) {
        setter = b1 ? game::F_0606AFA2 : st122::F_0609DE9E;
    } else if (d & DOWN) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        goto no;
    }
}
    c->r[4] = c->r[14];
    if (setter != st122::F_0609DE9E) {
        GCALL(c, setter, 0x0609ECAAu);
        goto yes;
    }
    GCALL(c, setter, 0x0609ECB8u);
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609ED00u);
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
