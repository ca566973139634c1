// The row-37 kind's movement, attack and velocity-keeping attack checks: GAME.BIN's basic actions from
// the held pad word, the dashes and the back-step of the standard command slots, and the attacks by the
// held direction and the pressed buttons.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306;
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's attack area request, read from +4 by its service
constexpr uint16_t BOX_161[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};
constexpr uint32_t DEPTH_BITS = 0xA800u, ATTACK = 0x0002u, JUMP = 0x0010u, LOW = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

enum move_entry { M_START, M_TURN_FROM_1 };

// R4 = the actor; R5 = the held word, R6 = the action, R7 = the facing; R14 pushed.
void movement(sh2_ctx *c, move_entry e) {
    const sh2_saves &S = st041::SAVES_0609B05E;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    switch (e) {
    case M_START: break;
    case M_TURN_FROM_1: goto turn_from_1;
    }
    push_saves(c, S);
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & DEPTH_BITS) {
        setter = game::F_0606C25C;
        goto start;
    }
    if (c->r[5] & ATTACK) {
        setter = (c->r[5] & JUMP) ? game::F_0606AE20 : (c->r[5] & LOW) ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & JUMP)) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = rd8(a + act::FACING);
    if (c->r[6] != 17) {
        if (rd8(a + act::CROUCH) == 0) {
            if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAAC;
                goto start;
            }
            if (c->r[7] == 1 && (c->r[5] & DIR_0)) goto turn_from_1;
        }
        if (c->r[6] == 19) goto into_low;
    }
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[6] == 20) goto out_of_low;
into_low:
    if (rd8(a + act::CROUCH) == 0 && (c->r[5] & LOW)) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 21) goto stand;
out_of_low:
    if (rd8(a + act::CROUCH) == 1 && (c->r[5] & LOW) == 0) {
        setter = game::F_0606AA84;
        goto start;
    }
    if ((c->r[6] == 16 || c->r[6] == 1) && rd8(a + act::CROUCH) == 0 &&
        ((c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1))) {
        setter = game::F_0606AB1C;
        goto start;
    }
stand:
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
        goto start;
    }
    pop_saves(c, S);
    RTS(c);
    return;
turn_from_1:
    wr8(a + act::FACING, 0);
    setter = game::F_0606AAAC;
start:
    pop_saves(c, S);
    GJUMP(c, setter);
}

}  // namespace

// 0609B05E: the movement check. 0609B0E4: its tail into action 44; 0609B138: its turn from facing 1
// (facing 0, then the turn). R14 pushed at both.
SH2_ENTRY void st041_0609B05E(sh2_ctx *c) {
    movement(c, M_START);
}
SH2_SAME(0x0609B0E4, st041_0609B0E4)  // the code other stages hold
SH2_ENTRY void st041_0609B138(sh2_ctx *c) {
    movement(c, M_TURN_FROM_1);
}

// 0609B21E: the attack check: the dash of slot 2 (facing 0) or 3 (facing 1), the back-step of slot 4,
// else an attack by the held direction and the pressed buttons. R0 = 1 when an action started.
SH2_ENTRY void st041_0609B21E(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_0609B21E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rd16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & DIRS;
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st041::F_0609A81E, 0x0609B248u);
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st041::F_0609A81E, 0x0609B25Eu);
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            goto started;
        }
        if (action == 24) goto attacks;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609A850, 0x0609B276u);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
attacks : {
    const uint32_t d = c->r[6];
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t fn = 0;
    bool box = false;
    if (d == 0) {
        fn = (p & 0x01u) ? game::F_0606AF70 : (p & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == DIR_0 || d == DIR_1) {
        fn = (p & 0x01u) ? game::F_0606AFA2 : (p & 0x04u) ? game::F_0606AF3E : 0;
        box = fn == game::F_0606AF3E;
    } else if (d == LOW) {
        fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? game::F_0606AFD4 : 0;
    }
    if (fn == 0 && (c->r[7] & LOW)) fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? game::F_0606AFD4 : 0;
    if (fn == 0) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    if (!box) {
        GCALL(c, fn, 0x0609B356u);
        goto started;
    }
    GCALL(c, game::F_0606AF3E, 0x0609B362u);
}
    stage_box_template(BOX, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = BOX;
    GCALL(c, game::F_0606E0E0, 0x0609B39Au);
started:
    c->r[0] = c->r[11];
    pop_saves(c, S);
    RTS(c);
}

// 0609B3B6: the attacks that keep the speeds: action 60 on the held 0x0002, else by the pressed buttons
// and the held low bit. R0 = 1 when one started.
SH2_ENTRY void st041_0609B3B6(sh2_ctx *c) {
    push_saves(c, st041::SAVES_0609B3B6);
    const uint32_t h = rd16(c->r[4] + act::HELD), p = rd16(c->r[4] + act::PRESSED);
    uint32_t fn = 0;
    if (h & ATTACK)
        fn = game::F_0606AED8;
    else if (p & 0x01u)
        fn = game::F_0606B100;
    else if (p & 0x04u)
        fn = (h & LOW) ? game::F_0606B0DE : game::F_0606B0BC;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, 0x0609B40Cu);
        c->r[0] = 1;
    }
    pop_saves(c, st041::SAVES_0609B3B6);
    RTS(c);
}
