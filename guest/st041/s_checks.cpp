// The row-4 kind's input checks, as the action choice selects them by the check flags: the ground input
// (depth change, attacks held, jump, turns, posture, walking), the move input (the dashes and the back
// hop from their command slots, the ground attacks by direction and button), the air attacks and the
// special command of slots 8 and 9.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Completed flags of the command recogniser slots (+288 + 4n + 2).
constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's attack area request, read from +4 by its service

// Pad bits of the held word.
constexpr uint32_t DEPTH_BITS = 0xA800u;
constexpr uint32_t ATTACK = 0x0002u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t LOW = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

enum ground_entry : uint32_t {
    // 06099A00: the ground input check; 06099A48: its attack choice (R5 = the held word, R7 = its jump bit,
    // R14 = 0x20 before the AND with R5); 06099B48: its walk test (R0 = 272, R5, R6 = the action, R7 = the
    // facing). R14 pushed at both.
    G_START = 0x06099A00u,
    G_ATTACKS = 0x06099A48u,
    G_WALK = 0x06099B48u,
};

}  // namespace

// R4 = the actor throughout; R5 = the held word, R6 = the action, R7 = the facing, R14 pushed.
SH2_INNER(st041_ground, 0x06099A00u, 0x06099A48u, 0x06099B48u)
void st041_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t starter = 0;
    switch (e) {
    case G_START: break;
    case G_ATTACKS: c->r[14] &= c->r[5]; goto attacks;
    case G_WALK: goto walk;
    }
    push_saves(c, st041::SAVES_06099A00);
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & DEPTH_BITS) {
        starter = game::F_0606C25C;
        goto start;
    }
    if (c->r[5] & ATTACK) {
        c->r[7] = c->r[5] & JUMP;
        c->r[14] = c->r[5] & LOW;
    attacks:
        starter = c->r[7] != 0 ? game::F_0606AE20 : c->r[14] != 0 ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & JUMP)) {
        starter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = rd8(a + act::FACING);
    if (c->r[6] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            starter = game::F_0606AAAC;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            starter = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[6] == 19) goto into_low;
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            starter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            starter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[6] == 20) goto out_of_low;
into_low:
    if (rd8(a + act::CROUCH) == 0 && (c->r[5] & LOW)) {
        starter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 21) goto done;
out_of_low:
    if (rd8(a + act::CROUCH) == 1 && (c->r[5] & LOW) == 0) {
        starter = game::F_0606AA84;
        goto start;
    }
    c->r[0] = act::CROUCH;
walk:
    if (c->r[6] == 16) {
        if (rd8(a + c->r[0]) == 0 &&
            ((c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1) || (c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0))) {
            starter = game::F_0606AB1C;
            goto start;
        }
        goto done;
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        starter = game::F_0606AA00;
        goto start;
    }
done:
    pop_saves(c, st041::SAVES_06099A00);
    RTS(c);
    return;
start:
    pop_saves(c, st041::SAVES_06099A00);
    GJUMP(c, starter);
}

// The move-input check: R14 = the actor, R13 = 0, R11 = 1, R7 = the held word, R6 = its direction part,
// R4 = the action. R0 = 1 when an action started.
// 06099B8C: the move-input check; 06099BCA: its slot-3 test (R0 = 302 and the registers above).
SH2_INNER(st041_move_input, 0x06099B8Cu, 0x06099BCAu)
void st041_move_input(sh2_ctx *c, uint32_t entry) {
    const bool at_slot3 = entry == 0x06099BCAu;
    const sh2_saves &S = st041::SAVES_06099B8C;
    if (at_slot3) goto slot3;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rd16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & DIRS;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) goto slot4;
    if (rd8(c->r[14] + SLOT2_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099656, 0x06099BBCu);
        wr8(c->r[14] + SLOT2_DONE, c->r[13]);
        goto started;
    }
    c->r[0] = SLOT3_DONE;
slot3:
    if (rd8(c->r[14] + c->r[0]) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099656, 0x06099BD8u);
        wr8(c->r[14] + SLOT3_DONE, c->r[13]);
        goto started;
    }
    if (c->r[4] == 24) goto attacks;
slot4:
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609968C, 0x06099BF0u);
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
        fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? st041::F_060997B0 : 0;
    }
    if (fn == 0 && (c->r[7] & LOW))
        fn = (p & 0x01u) ? st041::F_060997E8 : (p & 0x04u) ? st041::F_06099820 : 0;
    if (fn == 0) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    if (!box) {
        GCALL(c, fn, 0x06099CD2u);
        goto started;
    }
    GCALL(c, game::F_0606AF3E, 0x06099CDEu);
}
    stage_box_template(BOX, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = BOX;
    GCALL(c, game::F_0606E0E0, 0x06099D0Eu);
started:
    c->r[0] = c->r[11];
    pop_saves(c, S);
    RTS(c);
}

// 06099D18: the air attacks, which keep the speeds: by the held low bit and the pressed buttons.
SH2_ENTRY void st041_06099D18(sh2_ctx *c) {
    push_saves(c, st041::SAVES_06099D18);
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    uint32_t fn;
    if (rd16(c->r[4] + act::HELD) & LOW)
        fn = (p & 0x01u) ? game::F_0606B122 : (p & 0x04u) ? game::F_0606B0DE : 0;
    else
        fn = (p & 0x01u) ? game::F_0606B100 : (p & 0x04u) ? game::F_0606B0BC : 0;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, 0x06099D7Au);
        c->r[0] = 1;
    }
    pop_saves(c, st041::SAVES_06099D18);
    RTS(c);
}

// 06099D8A: the special command: action 216 toward facing 0 (slot 8) or 1 (slot 9).
SH2_ENTRY void st041_06099D8A(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099D8A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609985E, 0x06099DA2u);
        wr8(c->r[14] + SLOT8_DONE, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + SLOT9_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609985E, 0x06099DBAu);
        wr8(c->r[14] + SLOT9_DONE, c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}
