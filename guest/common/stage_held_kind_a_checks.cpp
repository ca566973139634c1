// Kind A's attack, extra attack, command-move and glide-command checks, written once against ST051.BIN's
// addresses for the stage that holds them at a shift (ST05VS.BIN, 0x264 lower). Each takes R4 = the
// actor and returns R0 = 1 when it started one of the kind's or GAME.BIN's actions, else 0; a command
// move consumes its completed flag once it has started.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The dash attack's box: X 8 ahead, height -32; extents 16, 16, 8 and 32, 0, 0.
constexpr uint16_t DASH_BOX[9] = {8, 0xFFE0u, 0, 16, 16, 8, 32, 0, 0};

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609DCB4 (canonical): the attack check, R14 = the actor, R13 = 0, R11 = 1, R12 = the action. Outside
// the run (23) a completed slot 2 or 3 starts the run facing 0 or 1; outside action 24 a completed slot 4
// stops it; then the newly pressed 0x01 (before 0x04) by the directions held: none, exactly one side,
// exactly down, or any other group that holds down. 0609DD34 is the stop command's test and 0609DD54 the
// buttons, each entered with that frame and those registers.
SH2_BODY(stg_0609DCB4, st051::F_0609DCB4, st051::F_0609DD34, st051::F_0609DD54)
void stg_0609DCB4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609DCB4;
    uint32_t setter = 0;
    if (entry == st051::F_0609DD34) goto stop;
    if (entry == st051::F_0609DD54) goto buttons;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] == 23) goto stop;
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, img(m, st051::F_0609D516), img(m, 0x0609DCE4u), c->r[14]);
        wr8(c->r[14] + done_of(2), c->r[13]);
        goto yes;
    }
    if (rd8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        GCALL_ARGS(c, img(m, st051::F_0609D516), img(m, 0x0609DD06u), c->r[14]);
        wr8(c->r[14] + done_of(3), c->r[13]);
        goto yes;
    }
    if (c->r[12] == 24) goto buttons;
stop:
    if (rd8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, img(m, st051::F_0609D548), img(m, 0x0609DD46u), c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t h = rd16(c->r[14] + act::HELD);
    const uint32_t d = h & 0xF0u;
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t one = 0, four = 0;
    if (d == 0) {
        one = game::F_0606AF70;
        four = game::F_0606AF0C;
    } else if (d == 0x80u || d == 0x40u) {
        one = game::F_0606AFA2;
        four = img(m, st051::F_0609D5A8);
    } else if (d == 0x20u) {
        one = game::F_0606B058;
        four = game::F_0606AFD4;
    }
    if (p & 0x01u)
        setter = one;
    else if (p & 0x04u)
        setter = four;
    if (setter == 0 && (h & 0x20u) != 0) {
        // Down with a side or with up: the crouching attacks.
        if (p & 0x01u)
            setter = game::F_0606B058;
        else if (p & 0x04u)
            setter = game::F_0606AFD4;
    }
}
    if (setter == 0) goto no;
    c->r[4] = c->r[14];
    if (setter != img(m, st051::F_0609D5A8)) {
        GCALL(c, setter, img(m, 0x0609DE04u));
        goto yes;
    }
    GCALL(c, setter, img(m, 0x0609DE0Cu));
    wr8(game::BOX_REQUEST + 4, 184);
    wr8(game::BOX_REQUEST + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, DASH_BOX[i]);
    GCALL_ARGS(c, game::F_0606E0E0, img(m, 0x0609DE34u), c->r[14], game::BOX_REQUEST);
yes:
    c->r[0] = c->r[11];
    leave(c, S);
    return;
no:
    c->r[0] = c->r[13];
    leave(c, S);
}

// 0609DE4A (canonical): the extra attack check of actor R4: outside action 178 a newly pressed 0x01
// floats (178); a newly pressed 0x04 dives, action 177 with down held, else 176. 0609DE5C is entered
// past its reads (PR pushed): R2 = 178, R3 = the action, R5 = the pressed word, R7 = the held word.
SH2_BODY(stg_0609DE4A, st051::F_0609DE4A, st051::F_0609DE5C)
void stg_0609DE4A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609DE4A;
    if (entry != st051::F_0609DE5C) {
        push_saves(c, S);
        c->r[2] = 178;
        c->r[3] = rd8(c->r[4] + act::ACTION);
        c->r[5] = rd16(c->r[4] + act::PRESSED);
        c->r[7] = rd16(c->r[4] + act::HELD);
    }
    uint32_t setter = 0;
    if (c->r[3] != c->r[2] && (c->r[5] & 0x01u) != 0)
        setter = img(m, st051::F_0609D688);
    else if (c->r[5] & 0x04u)
        setter = (c->r[7] & 0x20u) ? img(m, st051::F_0609D622) : img(m, st051::F_0609D5EC);
    if (setter == 0) {
        c->r[0] = 0;
        return leave(c, S);
    }
    GCALL(c, setter, img(m, 0x0609DE86u));
    c->r[0] = 1;
    leave(c, S);
}

namespace {

// The command moves by slot: the completed flag's offset, the facing the move takes, and the starters
// of button 0x01 and of button 0x04 (the model's addresses), with the return points of their calls.
struct command_move {
    uint32_t done;
    uint8_t facing;
    uint32_t start1, ret1, start4, ret4;
};
constexpr command_move MOVES[4] = {
    {done_of(10), 0, st051::F_0609D6D2, 0x0609DF40u, st051::F_0609D718, 0x0609DFCEu},
    {done_of(11), 1, st051::F_0609D6D2, 0x0609DF5Eu, st051::F_0609D718, 0x0609DFE6u},
    {done_of(12), 0, st051::F_0609D75E, 0x0609DFA2u, st051::F_0609D790, 0x0609E002u},
    {done_of(13), 1, st051::F_0609D75E, 0x0609DFB8u, st051::F_0609D790, 0x0609E01Cu},
};

// The glide-command check's return points (the model's addresses): 0x01 with slot 12, with slot 13,
// then 0x04 with slot 12, with slot 13.
constexpr uint32_t GLIDE_RET[4] = {0x0609E05Au, 0x0609E070u, 0x0609E08Cu, 0x0609E0A2u};

}  // namespace

// 0609DEA0 (canonical): the command-move check, R14 = the actor, R13 = 0, B = the changed word +422. A
// pending +294 ends the move with action 46; a completed slot 8 teleports by the button (0x04 left, 0x01
// to the camera, 0x02 right); then slots 10 to 13 by button 0x01, then by 0x04: the rising jumps of
// slots 10 and 11 and the glides of slots 12 and 13, facing 0 for the even slot and 1 for the odd one.
// 0609DEA8 follows the pushes of R14 and R13 (R14 = the actor, R0 = 294). From the four flags' read on R6
// = B and R1, R2, R3, R5 = the flags of slots 10 to 13: 0609DF96 is the slot 12 glide of 0x01 and
// 0609DFD6 the 0x04 tests past slot 10. 0609DF74 is the shared tail: byte R14 + R0 = 0, R0 = 1.
SH2_BODY(stg_0609DEA0, st051::F_0609DEA0, st051::F_0609DEA8, st051::F_0609DF74, st051::F_0609DF96,
         st051::F_0609DFD6)
void stg_0609DEA0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609DEA0;
    int k = 0;
    if (entry == st051::F_0609DF74) goto cleared;
    if (entry == st051::F_0609DF96) {
        k = 2;
        goto start1;
    }
    if (entry == st051::F_0609DFD6) {
        k = 1;
        goto tests4;
    }
    if (entry == st051::F_0609DEA0) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[14] = c->r[4];
        c->r[0] = 294;  // the pending end of the move
    }
    push_saves(c, S, 2);
    c->r[13] = 0;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, img(m, 0x0609DEBAu), c->r[14]);
        c->r[0] = 294;
        goto cleared;
    }
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    if (rd8(c->r[14] + done_of(8)) == 1) {
        uint32_t to = 0, ret = 0;
        if (c->r[6] & 0x04u)
            to = img(m, st051::F_0609D850), ret = img(m, 0x0609DEE6u);
        else if (c->r[6] & 0x01u)
            to = img(m, st051::F_0609D88C), ret = img(m, 0x0609DEF6u);
        else if (c->r[6] & 0x02u)
            to = img(m, st051::F_0609D8C4), ret = img(m, 0x0609DF06u);
        if (to != 0) {
            GCALL_ARGS(c, to, ret, c->r[14]);
            c->r[0] = done_of(8);
            goto cleared;
        }
    }
    c->r[1] = rd8(c->r[14] + done_of(10));
    c->r[2] = rd8(c->r[14] + done_of(11));
    c->r[3] = rd8(c->r[14] + done_of(12));
    c->r[5] = rd8(c->r[14] + done_of(13));
    if (c->r[6] & 0x01u) {
        for (k = 0; k < 4; ++k) {
            const uint32_t flag = k == 0 ? c->r[1] : k == 1 ? c->r[2] : k == 2 ? c->r[3] : c->r[5];
            if ((flag & 0xFFu) == 1) goto start1;
        }
    }
    if (c->r[6] & 0x04u) {
        if ((c->r[1] & 0xFFu) == 1) {
            k = 0;
            goto start4;
        }
        k = 1;
    tests4:
        for (; k < 4; ++k) {
            const uint32_t flag = k == 1 ? c->r[2] : k == 2 ? c->r[3] : c->r[5];
            if ((flag & 0xFFu) == 1) goto start4;
        }
    }
    c->r[0] = 0;
    return leave(c, S);
start1:
    wr8(c->r[14] + act::FACING, MOVES[k].facing);
    GCALL_ARGS(c, img(m, MOVES[k].start1), img(m, MOVES[k].ret1), c->r[14]);
    c->r[0] = MOVES[k].done;
    goto cleared;
start4:
    wr8(c->r[14] + act::FACING, MOVES[k].facing);
    GCALL_ARGS(c, img(m, MOVES[k].start4), img(m, MOVES[k].ret4), c->r[14]);
    c->r[0] = MOVES[k].done;
cleared:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    leave(c, S);
}

// 0609E03C (canonical): the glide-command check of actor R4 (R14): slots 12 and 13 only, button 0x01
// before 0x04 in the changed word, facing 0 for slot 12 and 1 for slot 13.
SH2_BODY(stg_0609E03C, st051::F_0609E03C)
void stg_0609E03C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st051::SAVES_0609E03C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t b = rd16(c->r[14] + act::CHANGED);
    for (int button = 0; button < 2; ++button) {
        if ((b & (button == 0 ? 0x01u : 0x04u)) == 0) continue;
        for (int k = 2; k < 4; ++k) {
            if (rd8(c->r[14] + MOVES[k].done) != 1) continue;
            const int i = 2 * button + (k - 2);
            wr8(c->r[14] + act::FACING, MOVES[k].facing);
            GCALL_ARGS(c, img(m, button == 0 ? MOVES[k].start1 : MOVES[k].start4), img(m, GLIDE_RET[i]),
                       c->r[14]);
            wr8(c->r[14] + MOVES[k].done, 0);
            c->r[0] = 1;
            return leave(c, S);
        }
    }
    c->r[0] = 0;
    leave(c, S);
}
