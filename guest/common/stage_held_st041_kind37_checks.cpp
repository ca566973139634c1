// ST041.BIN's row-37 fighter kind's reaction checks, written once against ST041.BIN's addresses for the
// stages that hold the kind at a shift (ST281.BIN's summoner, 0x134C higher): the movement check (GAME.BIN's
// basic actions from the held pad word), the ground attacks (the dash and the back-step of the standard
// command slots, the attacks by the held direction and the pressed buttons), the air attacks and the
// special moves of the kind's command slots.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

void st041_0609B0E4(sh2_ctx *c);  // R14 popped, then the action-44 setter by a tail jump
void st041_0609B552(sh2_ctx *c);  // R0 = R12, the special moves' locals dropped and their frame popped
void vs_0609EAF2(sh2_ctx *c);     // R0 = 1, a 4-byte local dropped, PR and R11 to R14 popped

namespace {

constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306;
constexpr uint16_t BOX_161[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};
constexpr uint32_t DEPTH_BITS = 0xA800u, ATTACK = 0x0002u, JUMP = 0x0010u, LOW = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609B05E (canonical): the movement check, R4 = the actor: R14 pushed and the action kept in it, R5 =
// the held word, R6 = its jump bit (later the facing), R7 = its low bit; every chosen move pops R14 and
// jumps to its setter with R4 = the actor. 0609B080: the bit-0x02 choice by R6 and R7. 0609B138: the
// turn from facing 1 (facing 0, R14 popped, the turn).
SH2_BODY(stg_0609B05E, st041::F_0609B05E, st041::F_0609B080, st041::F_0609B138)
void stg_0609B05E(sh2_ctx *c, const sh2_reloc *, uint32_t entry) {
    const sh2_saves &S = st041::SAVES_0609B05E;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    if (entry == st041::F_0609B080) goto attack;  // the selector is compared unmapped
    if (entry == st041::F_0609B138) goto turn_from_1;
    push_saves(c, S);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & JUMP;
    c->r[7] = c->r[5] & LOW;
    if (c->r[5] & DEPTH_BITS) {
        setter = game::F_0606C25C;
        goto start;
    }
    if ((c->r[5] & ATTACK) == 0) goto moves;
attack:
    if (c->r[6] != 0) {
        setter = game::F_0606AE20;
        goto start;
    }
    if (c->r[7] != 0) return st041_0609B0E4(c);
    setter = game::F_0606ADC4;
    goto start;
moves:
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && c->r[6] != 0) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = rd8(a + act::FACING);
    if (c->r[14] != 17) {
        if (rd8(a + act::CROUCH) == 0) {
            if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAAC;
                goto start;
            }
            if (c->r[6] == 1 && (c->r[5] & DIR_0)) goto turn_from_1;
        }
        if (c->r[14] == 19) goto into_low;
    }
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[14] == 20) goto out_of_low;
into_low:
    if (rd8(a + act::CROUCH) == 0 && c->r[7] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] == 21) goto stand;
out_of_low:
    if (rd8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        setter = game::F_0606AA84;
        goto start;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rd8(a + act::CROUCH) == 0 &&
        ((c->r[6] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1))) {
        setter = game::F_0606AB1C;
        goto start;
    }
stand:
    if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) {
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

// 0609B21E (canonical): the ground attacks: the dash of slot 2 (facing 0) or 3 (facing 1), the
// back-step of slot 4, else an attack by the held direction (kept in the frame's local halfword) and
// the pressed buttons. R0 = 1 when a move started; action 160 leaves through the shared epilogue.
SH2_BODY(stg_0609B21E, st041::F_0609B21E)
void stg_0609B21E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st041::SAVES_0609B21E;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[7] & DIRS);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st041::F_0609A81E), img(m, 0x0609B248u));
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st041::F_0609A81E), img(m, 0x0609B25Eu));
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            goto started;
        }
        if (action == 24) goto attacks;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st041::F_0609A850), img(m, 0x0609B276u));
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
attacks : {
    const uint32_t d = rd16(c->r[15]);
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t fn = 0;
    if (d == 0) {
        fn = (p & 0x01u) ? game::F_0606AF70 : (p & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == DIR_0 || d == DIR_1) {
        fn = (p & 0x01u) ? game::F_0606AFA2 : (p & 0x04u) ? game::F_0606AF3E : 0;
    } else if (d == LOW) {
        fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? game::F_0606AFD4 : 0;
    }
    if (fn == 0 && (c->r[7] & LOW)) fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? game::F_0606AFD4 : 0;
    if (fn == 0) {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    if (fn == game::F_0606AF0C) {
        GCALL(c, fn, img(m, 0x0609B2D8u));
        return vs_0609EAF2(c);
    }
    if (fn != game::F_0606AF3E) {
        GCALL(c, fn, img(m, 0x0609B356u));
        goto started;
    }
    GCALL(c, game::F_0606AF3E, img(m, 0x0609B362u));
}
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609B39Au));
started:
    c->r[0] = c->r[11];
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609B3B6 (canonical): the air attacks, which keep the speeds: action 60 on the held 0x0002, else by the
// pressed buttons and the held low bit (the held word kept in the frame's local halfword). R0 = 1 when
// one started.
SH2_BODY(stg_0609B3B6, st041::F_0609B3B6)
void stg_0609B3B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st041::SAVES_0609B3B6);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), p = rd16(c->r[4] + act::PRESSED);
    uint32_t fn = 0;
    if (h & ATTACK)
        fn = game::F_0606AED8;
    else if (p & 0x01u)
        fn = game::F_0606B100;
    else if (p & 0x04u)
        fn = (h & LOW) ? game::F_0606B0DE : game::F_0606B0BC;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, img(m, 0x0609B40Cu));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st041::SAVES_0609B3B6);
    RTS(c);
}

namespace {

enum special_entry { SP_START, SP_FLAGS, SP_BUTTON1, SP_SLOT12, SP_BUTTON4, SP_BUTTON1000 };

// R14 = the actor, R13 = 0, R12 = 1, R4 = the changed word; the completed flags of slots 8, 9, 12 and
// 13 in R7, R1, R5 and R0 (read once, before the tests).
void specials(sh2_ctx *c, const sh2_reloc *m, special_entry e) {
    const sh2_saves &S = st041::SAVES_0609B43C;
    uint32_t slot = 0, starter = 0, ret = 0;
    int facing = -1;
    switch (e) {
    case SP_START: break;
    case SP_FLAGS: goto flags;
    case SP_BUTTON1: goto button1;
    case SP_SLOT12: goto slot12;
    case SP_BUTTON4: goto button4;
    case SP_BUTTON1000: goto button1000;
    }
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    if (rd8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, img(m, 0x0609B482u));
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto started;
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
flags:
    c->r[7] = rd8(c->r[14] + done_of(8));
    c->r[1] = rd8(c->r[14] + done_of(9));
    c->r[5] = rd8(c->r[14] + done_of(12));
    c->r[0] = rd8(c->r[14] + done_of(13));
button1:
    if ((c->r[4] & 0x0001u) == 0) goto button4;
    if (c->r[7] == 1) {
        slot = 8, facing = 0, starter = img(m, st041::F_0609A8B6), ret = img(m, 0x0609B4D2u);
        goto start;
    }
    if (c->r[1] == 1) {
        slot = 9, facing = 1, starter = img(m, st041::F_0609A8B6), ret = img(m, 0x0609B4E8u);
        goto start;
    }
slot12:
    if (c->r[5] == 1) {
        slot = 12, facing = 0, starter = img(m, st041::F_0609A980), ret = img(m, 0x0609B504u);
        goto start;
    }
    if (c->r[0] == 1) {
        slot = 13, facing = 1, starter = img(m, st041::F_0609A980), ret = img(m, 0x0609B51Au);
        goto start;
    }
button4:
    if (c->r[4] & 0x0004u) {
        if (rd8(c->r[14] + done_of(14)) == 1) {
            slot = 14, facing = 0, starter = img(m, st041::F_0609A9E4), ret = img(m, 0x0609B538u);
        } else if (rd8(c->r[14] + done_of(15)) == 1) {
            slot = 15, facing = 1, starter = img(m, st041::F_0609A9E4), ret = img(m, 0x0609B54Cu);
        } else if (c->r[7] == 1) {
            slot = 8, facing = 0, starter = img(m, st041::F_0609A8FC), ret = img(m, 0x0609B566u);
        } else if (c->r[1] == 1) {
            slot = 9, facing = 1, starter = img(m, st041::F_0609A8FC), ret = img(m, 0x0609B576u);
        } else if (c->r[5] == 1) {
            slot = 12, facing = 0, starter = img(m, st041::F_0609A9B2), ret = img(m, 0x0609B58Au);
        } else if (c->r[0] == 1) {
            slot = 13, facing = 1, starter = img(m, st041::F_0609A9B2), ret = img(m, 0x0609B59Eu);
        }
        if (starter != 0) goto start;
    }
button1000:
    if ((c->r[4] & 0x1000u) && rd8(c->r[14] + done_of(10)) == 1) {
        slot = 10, starter = img(m, st041::F_0609AA10), ret = img(m, 0x0609B5CEu);
        goto start;
    }
    c->r[0] = 0;
    goto leave;
start:
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
started:
    return st041_0609B552(c);
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B43C (canonical): the special moves: action 46 from standard slot 1, then the kind's moves from
// its command slots by the changed pad bits 0x0001, 0x0004 and 0x1000, the even slot of a pair toward
// facing 0, the odd one toward facing 1; R0 = 1 when a move was started (or, for the paid move,
// attempted). 0609B48E: past the slot-1 test, R4 = the changed word. 0609B4C0: the button-0x0001 group
// with the flags in R7, R1, R5, R0; 0609B4F2: from its slot-12 test on; 0609B526: the button-0x0004
// group; 0609B5C0: the button-0x1000 test and the exit (R14 = the actor, R13 = 0, R12 = 1, the frame
// and its locals pushed at each).
SH2_BODY(stg_0609B43C, st041::F_0609B43C, st041::F_0609B48E, st041::F_0609B4C0, st041::F_0609B4F2,
         st041::F_0609B526, st041::F_0609B5C0)
void stg_0609B43C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st041::F_0609B48E) return specials(c, m, SP_FLAGS);
    if (entry == st041::F_0609B4C0) return specials(c, m, SP_BUTTON1);
    if (entry == st041::F_0609B4F2) return specials(c, m, SP_SLOT12);
    if (entry == st041::F_0609B526) return specials(c, m, SP_BUTTON4);
    if (entry == st041::F_0609B5C0) return specials(c, m, SP_BUTTON1000);
    specials(c, m, SP_START);
}
