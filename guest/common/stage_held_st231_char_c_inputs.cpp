// ST231.BIN's character C's input routines that stages hold at a shift (ST231.BIN's own addresses;
// ST261.BIN holds them 0xA4 lower for its third fighter): the movement input, the ground attack input, the
// air attack input and the two special inputs, each by the pad words and the completed recogniser bytes.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

void move_jump(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st231::SAVES_0609C0D2);
    GJUMP(c, to);
}

}  // namespace

// 0609C0D2 (canonical): the movement input of actor R4 (R14 pushed): the first basic action the held word
// asks for, by a jump to its starter with R14 popped: the depth-plane change, the guards, the jump, the
// turns, the crouch, rising, walking, the crouch 49 from action 18, standing from walking, and action 18
// from the crouch 49 with only down held. The held word, the action and the facing are read once, the
// low-posture flag at each test.
SH2_BODY(stg_0609C0D2, st231::F_0609C0D2)
void stg_0609C0D2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    push_saves(c, st231::SAVES_0609C0D2);
    const uint32_t h = rd16(a + act::HELD), d = h & 0xF0u;
    if (h & 0xA800u) return move_jump(c, game::F_0606C25C);
    c->r[6] = h & 0x10u;
    c->r[7] = h & 0x20u;
    if (h & 0x0002u)
        return move_jump(c, (h & 0x10u)   ? game::F_0606AE20
                            : (h & 0x20u) ? game::F_0606AE7C
                                          : game::F_0606ADC4);
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && (h & 0x10u)) return move_jump(c, game::F_0606AB4E);
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_jump(c, game::F_0606AAAC);
        }
        if (c->r[6] == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_jump(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_jump(c, game::F_0606AAF4);
        }
        if (c->r[6] == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_jump(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20) {
        if (rds8(a + act::CROUCH) == 0 && (h & 0x20u)) return move_jump(c, game::F_0606AA5C);
        if (c->r[14] == 21) goto low_step;
    }
    if (rds8(a + act::CROUCH) == 1 && !(h & 0x20u)) return move_jump(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0 &&
        ((c->r[6] == 0 && d == 0x80u) || (c->r[6] == 1 && d == 0x40u)))
        return move_jump(c, game::F_0606AB1C);
low_step:
    if (c->r[14] == 18 && rds8(a + act::CROUCH) == 1 &&
        ((c->r[6] == 0 && d == 0xA0u) || (c->r[6] == 1 && d == 0x60u)))
        return move_jump(c, img(m, st231::F_0609B502));
    if (c->r[14] == 22 && d == 0) return move_jump(c, game::F_0606AA00);
    if (c->r[14] == 49 && d == 0x20u) return move_jump(c, game::F_0606AA36);
    pop_saves(c, st231::SAVES_0609C0D2);
    RTS(c);
}

namespace {

void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
}

// A dash or back step of the ground attack input: the facing when given, the starter, the flag cleared.
void ground_move(sh2_ctx *c, const sh2_reloc *m, int facing, uint32_t starter, uint32_t flag, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, img(m, starter), img(m, ret));
    wr8(c->r[14] + flag, 0);
    ground_leave(c, c->r[13]);
}

enum class ground_from { slot3, slot4 };

// The ground attack input from the slot-3 or the slot-4 test on (R14 = the actor, R13 =
// 1, R12 = 0, R7 = the direction nibble, R4 = the action, the frame pushed).
void ground_rest(sh2_ctx *c, const sh2_reloc *m, ground_from at) {
    if (at == ground_from::slot4) goto slot4;
    if (rds8(c->r[14] + 302) == 1) return ground_move(c, m, 1, st231::F_0609B406, 302, 0x0609C2FAu);
    if (c->r[4] == 24) goto buttons;
slot4:
    if (rds8(c->r[14] + 306) == 1) return ground_move(c, m, -1, st231::F_0609B4C8, 306, 0x0609C316u);
buttons : {
    const uint32_t d = c->r[7], pressed = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[14];
    if (d == 0 || d == 0x80u || d == 0x40u) {
        if (pressed & 0x0001u) {
            GCALL(c, d == 0 ? game::F_0606AF70 : game::F_0606AFA2, img(m, 0x0609C33Au));
            return ground_leave(c, c->r[13]);
        }
        if (pressed & 0x0004u) {
            GCALL(c, game::F_0606AF0C, img(m, 0x0609C34Au));
            return ground_leave(c, c->r[13]);
        }
    }
    ground_leave(c, c->r[12]);
}
}

}  // namespace

// 0609C2B8 (canonical): the ground attack input of actor R4 (R14, R13, R12 and PR pushed; R13 = 1, R12 =
// 0, R7 = the direction nibble, R4 = the action): the runs of slots 2 and 3 (not in action 23), the back
// step of slot 4 (not in action 24), then button 1 before button 2 with no direction (162, 160) or one
// (163, 160); R0 = 1 when an action started. 0609C2F0: the slot-3 test with those registers.
SH2_BODY(stg_0609C2B8, st231::F_0609C2B8, st231::F_0609C2F0)
void stg_0609C2B8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609C2F0) return ground_rest(c, m, ground_from::slot3);
    push_saves(c, st231::SAVES_0609C2B8);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = 0;
    c->r[7] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) return ground_rest(c, m, ground_from::slot4);
    if (rds8(c->r[14] + 298) == 1) return ground_move(c, m, 0, st231::F_0609B406, 298, 0x0609C2E0u);
    ground_rest(c, m, ground_from::slot3);
}

// 0609C3A0 (canonical): the air attack input of actor R4 (PR pushed, the held word in a stack word): guard
// is action 60; button 1 action 178; button 2 action 177 with down held, else 176. R0 = 1 when an action
// started. 0609C3CC: from the buttons' test (R4 = the actor, the frame and word in place).
SH2_BODY(stg_0609C3A0, st231::F_0609C3A0, st231::F_0609C3CC)
void stg_0609C3A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to = 0;
    if (entry == st231::F_0609C3CC) goto buttons;
    push_saves(c, st231::SAVES_0609C3A0);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd16(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, img(m, 0x0609C3C0u));
        c->r[0] = 1;
        goto leave;
    }
buttons : {
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED), held = rd16(c->r[15]);
    if (pressed & 0x0001u)
        to = game::F_0606B100;
    else if (pressed & 0x0004u)
        to = (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
}
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, img(m, 0x0609C3F6u));
        c->r[0] = 1;
    }
leave:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609C3A0);
    RTS(c);
}

namespace {

void special_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
}

// The ground special input from the changed word on (R14 = the actor, R0 = 422, R12 = 1, R13 = 0, the
// frame and its word in place): on the changed bit 0x0001 the shot 222, on 0x0004 the shot 223, by slot 10
// (facing 0) or 11 (facing 1), the flags read once; the flag used is cleared.
void special_changed(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t changed = rd16(c->r[14] + c->r[0]);
    const uint32_t s10 = (uint32_t)rds8(c->r[14] + 330), s11 = (uint32_t)rds8(c->r[14] + 334);
    for (int bit = 0; bit < 2; ++bit) {
        if (!(changed & (bit == 0 ? 0x0001u : 0x0004u))) continue;
        const uint32_t to = bit == 0 ? img(m, st231::F_0609B5C0) : img(m, st231::F_0609B5F6);
        if (s10 == 1 || s11 == 1) {
            const bool first = s10 == 1;
            wr8(c->r[14] + act::FACING, first ? c->r[13] : c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, to, img(m, 0x0609C49Au) + 0x1Cu * (2 * bit + (first ? 0 : 1)));
            wr8(c->r[14] + (first ? 330 : 334), c->r[13]);
            return special_leave(c, 1);
        }
    }
    special_leave(c, c->r[13]);
}

}  // namespace

// 0609C448 (canonical): the ground special input of actor R4 (R14, R13, R12 and PR pushed and a stack
// word; R13 = 0): slot 8 the rise 220, then the shots by the changed word. R0 = 1 when an action started.
// 0609C470: at the changed word's read (R0 = 422, R12 = 1, R13 = 0).
SH2_BODY(stg_0609C448, st231::F_0609C448, st231::F_0609C470)
void stg_0609C448(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609C470) return special_changed(c, m);
    push_saves(c, st231::SAVES_0609C2B8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + 322) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609B438), img(m, 0x0609C460u));
        wr8(c->r[14] + 322, 0);
        return special_leave(c, 1);
    }
    c->r[12] = 1;
    c->r[0] = act::CHANGED;
    special_changed(c, m);
}

// 0609C4FC (canonical): the slot 8/9 special input of actor R4 (R14 and PR pushed): a completed slot 8
// starts the rise 220, else slot 9 the descent 221 (the flag cleared); R0 = 1 when an action started.
SH2_BODY(stg_0609C4FC, st231::F_0609C4FC)
void stg_0609C4FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st231::SAVES_0609B406);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + 322) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609B438), img(m, 0x0609C50Eu));
        wr8(c->r[14] + 322, 0);
        c->r[0] = 1;
    } else if (rds8(c->r[14] + 326) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609B46A), img(m, 0x0609C52Cu));
        wr8(c->r[14] + 326, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st231::SAVES_0609B406);
    RTS(c);
}
