// The stage's first own kind: the ground action check (its runs 23 and 24 from the standard command
// slots 2 to 4, then the ground attacks from the newly pressed buttons), the airborne attack check, an
// uncalled check of slots 1 and 11, and the kind's own actions 23 and 24.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609BDEA, vs_060A0AE0)
SH2_SAME(0x0609BE2E, vs_060A0BFA)

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of the direction attack 160: offset (8, -8, 0), sizes (24, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_160[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};

enum ground_from : uint32_t {
    // 0609BC12: the ground action check of actor R4. Outside action 23 a completed slot 2 or 3 starts the
    // run 23 (facing 0 or 1) and, outside action 24, a completed slot 4 action 24, the flag consumed; else
    // one held horizontal direction with button 0x0001 is action 162, with 0x0004 action 160 and its box;
    // else held down gives 170 or 168, nothing held down 162 or 160. R0 = 1 when an action was started.
    G_TOP = 0x0609BC12u,
    G_BODY = 0x0609BC2Cu,
    G_SLOT3 = 0x0609BC5Cu,
    G_BOX_TAIL = 0x0609BCF2u,
    G_DOWN_4 = 0x0609BD24u,
};

}  // namespace

// The ground action check. Inside: R14 = the actor, R13 = 0, R12 = 1, the held word at R15 and its
// direction bits at R15 + 4.
SH2_INNER(st031_kind1_checks_ground, 0x0609BC12u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BCF2u, 0x0609BD24u)
void st031_kind1_checks_ground(sh2_ctx *c, uint32_t from) {
    const sh2_saves &S = st031::SAVES_0609BC12;
    uint32_t action, pressed;
    switch (from) {
    case G_TOP: break;
    case G_BODY: goto body;
    case G_SLOT3: goto slot3;
    case G_BOX_TAIL: goto box_tail;
    case G_DOWN_4: goto down_4;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    wr16(c->r[15] + 4, rd16(c->r[15]) & 0x00F0u);
body:
    action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st031::F_0609BE88, 0x0609BC48u);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            goto slot3;
        }
        if (action == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609BEEC, 0x0609BC80u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
    goto buttons;
slot3:
    c->r[4] = c->r[14];
    GCALL(c, st031::F_0609BE88, 0x0609BC62u);
    wr8(c->r[14] + done_of(3), c->r[13]);
    goto yes;
buttons : {
    const uint32_t d = rd16(c->r[15] + 4);
    pressed = rd16(c->r[14] + act::PRESSED);
    if (d == 0x0080u || d == 0x0040u) {
        if (pressed & 0x0001u) goto attack_162;
        if (pressed & 0x0004u) goto attack_160;
    }
}
    pressed = rd16(c->r[14] + act::PRESSED);
    if (rd16(c->r[15]) & 0x0020u) {
        if (pressed & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x0609BD1Eu);
            goto yes;
        }
        goto down_4;
    }
    if (pressed & 0x0001u) goto attack_162;
    if (pressed & 0x0004u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF0C, 0x0609BD50u);
        goto yes;
    }
    goto no;
attack_162:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF70, 0x0609BCC6u);
    goto yes;
attack_160:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF0C, 0x0609BCDAu);
    wr8(game::BOX_REQUEST + 4, 0xB8);
    wr8(game::BOX_REQUEST + 5, 26);
    for (uint32_t i = 0; i < 4; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_160[i]);
box_tail:
    for (uint32_t i = 4; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_160[i]);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609BD0Au);
    goto yes;
down_4:
    if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AFD4, 0x0609BD30u);
        goto yes;
    }
no:
    c->r[0] = c->r[13];
    goto leave;
yes:
    c->r[0] = c->r[12];
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// The airborne attack check from its start or from its held-down branch (the held word at R15).
// 0609BD5A: the airborne attack check of actor R4: button 0x0001 is action 178; 0x0004 is 177 with down
// held, else 176. R0 = 1 when one was started.
SH2_INNER(st031_airborne, 0x0609BD5Au, 0x0609BD7Cu)
void st031_airborne(sh2_ctx *c, uint32_t entry) {
    const bool down_branch = entry == 0x0609BD7Cu;
    const sh2_saves &S = st031::SAVES_0609BD5A;
    uint32_t pressed, setter;
    if (down_branch) goto down;
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0020u) {
    down:
        pressed = rd16(c->r[4] + act::PRESSED);
        if (pressed & 0x0001u)
            setter = game::F_0606B100;
        else if (pressed & 0x0004u)
            setter = game::F_0606B0DE;
        else
            goto no;
    } else {
        pressed = rd16(c->r[4] + act::PRESSED);
        if (pressed & 0x0001u)
            setter = game::F_0606B100;
        else if (pressed & 0x0004u)
            setter = game::F_0606B0BC;
        else
            goto no;
    }
    GCALL(c, setter, 0x0609BDBAu);
    c->r[0] = 1;
    goto leave;
no:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The uncalled check of slots 1 and 11 (R14 = the actor once R14 is pushed).
void slots_1_11(sh2_ctx *c, int from) {
    const sh2_saves &S = st031::SAVES_0609B9D2;
    if (from == 0) {
        push(c, c->r[14]);  // the push of PR follows at 0609BDF6
        c->r[14] = c->r[4];
        c->r[0] = done_of(1);
        from = 1;
    }
    if (from == 1) {
        push_saves(c, S, 1);
        if (rd8(c->r[14] + c->r[0]) == 1) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C55E, 0x0609BE06u);
            wr8(c->r[14] + done_of(1), 0);
            c->r[0] = 1;
            pop_saves(c, S);
            RTS(c);
            return;
        }
    }
    if (rd8(c->r[14] + done_of(11)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_06081174, 0x0609BE20u);
        wr8(c->r[14] + done_of(11), 0);
        c->r[0] = 1;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GJUMP(c, st031::F_0609BE2E);
}

// The action 23 and 24 setters: the reset, then the fields (the carried speed cleared by 23 only).
void run_setter(sh2_ctx *c, uint32_t ret, bool back) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, ret);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, back ? 24 : 23);
    wr8(a + act::MOTION, back ? 19 : 20);
    wr8(a + act::CROUCH, back ? 1 : 0);
    wr32(a + act::VX, back ? 0xFFFD0000u : 0x00040000u);
    wr32(a + act::VHEIGHT, 0);
    if (!back) wr32(a + act::CARRY, 0);
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st031_0609BCC0(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609BC12;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF70, 0x0609BCC6u);
    c->r[0] = c->r[12];
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

SH2_ENTRY void st031_0609BDB4(sh2_ctx *c) {
    GCALL(c, game::F_0606B0DE, 0x0609BDBAu);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_0609BD5A);
    RTS(c);
}

// 0609BDF0: a check of the command slots 1 (action 46) and 11 (action 218) that no routine calls; R0 = 1
// when a command was consumed.
SH2_ENTRY void st031_0609BDF0(sh2_ctx *c) {
    slots_1_11(c, 0);
}
SH2_ENTRY void st031_0609BDF6(sh2_ctx *c) {
    slots_1_11(c, 1);
}
SH2_ENTRY void st031_0609BE12(sh2_ctx *c) {
    slots_1_11(c, 2);
}

// 0609BE88: action 23 of actor R4: the run at 4.0 (mode 20), the height speed and the carried speed
// cleared; the other motion longs kept.
SH2_ENTRY void st031_0609BE88(sh2_ctx *c) {
    run_setter(c, 0x0609BE92u, false);
}
// 0609BEEC: action 24 of actor R4: low, back at -3.0 (mode 19), the height speed cleared.
SH2_ENTRY void st031_0609BEEC(sh2_ctx *c) {
    run_setter(c, 0x0609BEF6u, true);
}
