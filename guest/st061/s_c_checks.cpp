// Character kind E's checks, each enabled by a bit of the check flags: the movement choice, the special
// moves of the completed commands, the dive, the attacks from the directions and the new presses, and
// the button actions. The first check that starts an action (the movement choice aside) ends the rest.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
const sh2_saves &D = st061::SAVES_0609A606;

void dispatch_leave(sh2_ctx *c) {
    pop_saves(c, D);
    RTS(c);
}
bool wants(sh2_ctx *c, uint32_t bit) {
    return (rd8(c->r[14] + act::CHECKS) & bit) != 0;
}
// The attack check and the button actions.
void attack_on(sh2_ctx *c) {
    if (wants(c, 0x02)) {
        GCALL_ARGS(c, st061::F_060A10FE, 0x060A1508u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            dispatch_leave(c);
            return;
        }
    }
    if (wants(c, 0x08)) GCALL_ARGS(c, st061::F_060A1290, 0x060A1524u, c->r[14]);
    dispatch_leave(c);
}
// After the dive check (R0 its result).
void from_dive(sh2_ctx *c) {
    if ((c->r[0] & 0xFFu) != 0) {
        dispatch_leave(c);
        return;
    }
    attack_on(c);
}
// Past the reaction test (R14 = the actor, the frame pushed).
void dispatch(sh2_ctx *c) {
    if (wants(c, 0x01)) GCALL_ARGS(c, st061::F_060A0F46, 0x060A14D4u, c->r[14]);
    if (wants(c, 0x04)) {
        GCALL_ARGS(c, st061::F_060A1316, 0x060A14E2u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            dispatch_leave(c);
            return;
        }
    }
    if (wants(c, 0x10)) {
        GCALL_ARGS(c, st061::F_060A1462, 0x060A14F6u, c->r[14]);
        from_dive(c);
        return;
    }
    attack_on(c);
}

}  // namespace

// 060A14BC: the check routine of actor R4: nothing while a reaction is pending, else the checks of the
// flags +273, read afresh before each.
SH2_ENTRY void st061_060A14BC(sh2_ctx *c) {
    push_saves(c, D);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        dispatch_leave(c);
        return;
    }
    dispatch(c);
}
SH2_ENTRY void st061_060A14CA(sh2_ctx *c) {
    dispatch(c);
}
SH2_ENTRY void st061_060A14F6(sh2_ctx *c) {
    from_dive(c);
}

namespace {

const sh2_saves &Q = st061::SAVES_0609D91E;

void special_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 12;
    pop_saves(c, Q);
    RTS(c);
}
// The facing first (2 = kept), the setter, its command's flag back to 0 (R13), R0 = 1.
void take(sh2_ctx *c, uint32_t facing, uint32_t setter, uint32_t slot, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    GCALL_ARGS(c, setter, ret, c->r[14]);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    special_leave(c, 1);
}

}  // namespace

// 060A1316: the special moves: command 1, then the groups of the changed pad word's bits 0x0001, 0x0004
// and 0x1000 over commands 14 (facing 0), 15 (facing 1) and 8. R0 = 1 when a move was taken.
SH2_ENTRY void st061_060A1316(sh2_ctx *c) {
    push_saves(c, Q);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    wr32(c->r[15] + 0, a + done_of(14));
    wr32(c->r[15] + 4, a + done_of(15));
    wr32(c->r[15] + 8, a + done_of(8));
    const auto set = [a](uint32_t slot) { return rd8(a + done_of(slot)) == 1; };
    if (set(1)) {
        take(c, 2, game::F_0606C55E, 1, 0x060A1336u);
        return;
    }
    static const uint32_t GROUPS[3][4] = {{0x0001u, st061::F_060A08BE, st061::F_060A08BE, st061::F_060A0828},
                                          {0x0004u, st061::F_060A08EA, st061::F_060A08EA, st061::F_060A0890},
                                          {0x1000u, st061::F_060A0996, st061::F_060A0996, 0}};
    static const uint32_t SLOTS[3] = {14, 15, 8};
    for (uint32_t g = 0; g < 3; ++g) {
        if ((rd16(a + act::CHANGED) & GROUPS[g][0]) == 0) continue;
        for (uint32_t i = 0; i < 3; ++i) {
            if (GROUPS[g][1 + i] == 0 || !set(SLOTS[i])) continue;
            if (g == 2 && i == 0) {
                wr8(a + act::FACING, 0);
                GJUMP(c, st061::F_060A1424);
            }
            take(c, i == 2 ? 2 : i, GROUPS[g][1 + i], SLOTS[i], 0x060A1350u + 0x30u * g + 0x10u * i);
            return;
        }
    }
    special_leave(c, 0);
}
// 060A1424: the throw for command 14 (the facing set), its flag back to 0, R0 = 1.
SH2_ENTRY void st061_060A1424(sh2_ctx *c) {
    take(c, 2, st061::F_060A0996, 14, 0x060A142Au);
}

namespace {

void dive_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, D);
    RTS(c);
}
// The dive's second rule (R5 = the changed word, R4 = command 8's flag): the long dive on 0x0004.
void dive_long(sh2_ctx *c) {
    if ((c->r[5] & 0x0004u) != 0 && c->r[4] == 1) {
        GCALL_ARGS(c, st061::F_060A095E, 0x060A14A2u, c->r[14]);
        wr8(c->r[14] + done_of(8), 0);
        dive_leave(c, 1);
        return;
    }
    dive_leave(c, 0);
}

// The dive from its mask on (R3 = the changed bit of the short dive).
void dive(sh2_ctx *c) {
    push_saves(c, D);
    c->r[14] = c->r[4];
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = rd8(c->r[14] + done_of(8));
    if ((c->r[5] & c->r[3]) != 0 && c->r[4] == 1) {
        GCALL_ARGS(c, st061::F_060A0928, 0x060A148Au, c->r[14]);
        wr8(c->r[14] + done_of(8), 0);
        dive_leave(c, 1);
        return;
    }
    dive_long(c);
}

}  // namespace

// 060A1462: the dive for command 8: the short one on the changed bit 0x0001 (R3, from 060A1464 on),
// the long one on 0x0004. R0 = 1 when one was taken.
SH2_ENTRY void st061_060A1462(sh2_ctx *c) {
    c->r[3] = 1;
    dive(c);
}
SH2_ENTRY void st061_060A1464(sh2_ctx *c) {
    dive(c);
}
SH2_ENTRY void st061_060A1496(sh2_ctx *c) {
    dive_long(c);
}

namespace {

const sh2_saves &T = st061::SAVES_0609D6EE;

void attack_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, T);
    RTS(c);
}
void attack_call(sh2_ctx *c, uint32_t setter, uint32_t ret) {
    GCALL_ARGS(c, setter, ret, c->r[14]);
    attack_leave(c, 1);
}
// A completed command's move: the facing (2 = kept), the setter, its flag back to 0, R0 = 1.
void attack_take(sh2_ctx *c, uint32_t facing, uint32_t setter, uint32_t slot, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    GCALL_ARGS(c, setter, ret, c->r[14]);
    wr8(c->r[14] + done_of(slot), 0);
    attack_leave(c, 1);
}
// The low attack after its setter: the kind's hit box at GAME.BIN's box request, then R0 = 1.
void low_attack_box(sh2_ctx *c) {
    static const uint16_t WORDS[9] = {8, 0xFFF0u, 0, 32, 16, 8, 0, 0xFFE0u, 0};
    wr8(game::BOX_REQUEST + 4, 0xB8);
    wr8(game::BOX_REQUEST + 5, 28);
    for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, WORDS[i]);
    GCALL_ARGS(c, game::F_0606E0E0, 0x060A1240u, c->r[14], game::BOX_REQUEST);
    attack_leave(c, 1);
}

}  // namespace

// 060A10FE: the attacks: commands 2 and 3 (the slide, by facing) outside action 23, command 4 (the hop
// back) outside action 24, then the new presses by the held direction nibble. R0 = 1 when one started.
SH2_ENTRY void st061_060A10FE(sh2_ctx *c) {
    push_saves(c, T);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t act_no = rd8(a + act::ACTION);
    if (act_no != 23) {
        if (rd8(a + done_of(2)) == 1) {
            attack_take(c, 0, st061::F_060A071E, 2, 0x060A1126u);
            return;
        }
        if (rd8(a + done_of(3)) == 1) {
            attack_take(c, 1, st061::F_060A071E, 3, 0x060A1142u);
            return;
        }
    }
    if (act_no != 24 && rd8(a + done_of(4)) == 1) {
        attack_take(c, 2, st061::F_060A0750, 4, 0x060A115Au);
        return;
    }
    const uint32_t h = rd16(a + act::HELD), d = h & 0xF0u, p = rd16(a + act::PRESSED);
    wr16(c->r[15], h);
    if (d == 0) {
        if (p & 0x0001u) {
            attack_call(c, game::F_0606AF70, 0x060A1180u);
            return;
        }
        if (p & 0x0004u) {
            attack_call(c, game::F_0606AF0C, 0x060A1190u);
            return;
        }
    } else if (d == 0x80u || d == 0x40u) {
        if (p & 0x0001u) {
            attack_call(c, st061::F_060A07F0, 0x060A11B0u);
            return;
        }
        if (p & 0x0004u) {
            GCALL_ARGS(c, st061::F_060A07BE, 0x060A11C0u, c->r[14]);
            low_attack_box(c);
            return;
        }
    } else if (d == 0x20u) {
        if (p & 0x0001u) {
            attack_call(c, game::F_0606B058, 0x060A1250u);
            return;
        }
        if (p & 0x0004u) {
            attack_call(c, game::F_0606AFD4, 0x060A1260u);
            return;
        }
    }
    if (h & 0x20u) {
        if (p & 0x0001u) {
            attack_call(c, game::F_0606B058, 0x060A1270u);
            return;
        }
        if (p & 0x0004u) {
            attack_call(c, game::F_0606AFD4, 0x060A1280u);
            return;
        }
    }
    attack_leave(c, 0);
}

namespace {

void button_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st061::SAVES_0609D898);
    RTS(c);
}
void button_call(sh2_ctx *c, uint32_t setter, uint32_t ret) {
    GCALL_ARGS(c, setter, ret, c->r[4]);
    button_leave(c, 1);
}

}  // namespace

// 060A1290: the button actions: the guard button (action 60), then the new presses 0x0001 (178) and
// 0x0004 (177 crouching, else 176). R0 = 1 when one started.
SH2_ENTRY void st061_060A1290(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609D898);
    c->r[15] -= 4;
    const uint32_t a = c->r[4];
    const uint32_t h = rd16(a + act::HELD), p = rd16(a + act::PRESSED);
    wr16(c->r[15], h);
    if (h & 0x0002u) {
        button_call(c, game::F_0606AED8, 0x060A12A6u);
        return;
    }
    if (p & 0x0001u) {
        button_call(c, game::F_0606B100, 0x060A12BAu);
        return;
    }
    if (p & 0x0004u) {
        button_call(c, (h & 0x20u) ? game::F_0606B0DE : game::F_0606B0BC, 0x060A12D4u);
        return;
    }
    button_leave(c, 0);
}
