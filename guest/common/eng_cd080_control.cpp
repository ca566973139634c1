// Character kind 060CD080: the set-up, the reaction checks by the check flags, the motion step (the
// kind's own mode 26, the shared step for the others), the move-input check (the common sequences and
// the kind's slots 8 and 9), the direction handler (depth line, jump, turn, walk, stand), the attack
// handler (the sequence moves of slots 2 to 4, the ground attacks, the jump attacks toward a held
// direction) and the air-attack handler.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_0 = 0x0080u;  // toward larger x (facing 0)
constexpr uint32_t DIR_1 = 0x0040u;  // toward smaller x (facing 1)
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// The set-up: +208 = the kind's block, the scale 1.0; R0 = 164, R2 = 0x100, R3 = the block.
SH2_BODY(eng_060CD080, vs::F_060CD080)
void eng_060CD080(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::CD080_PARAMS);
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// The reaction checks, none while a reaction is pending: by the check flags (read afresh before each
// test) 0x01 the direction handler, 0x02 the attack handler (which ends the checks when the low byte
// of its R0 is not 0), 0x08 the air-attack handler.
SH2_BODY(eng_060CD08E, vs::F_060CD08E)
void eng_060CD08E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CD08E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    if (rd8(c->r[14] + c->r[0]) != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CD138), img(m, 0x060CD0A2u));
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CD228), img(m, 0x060CD0BCu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CD30E), img(m, 0x060CD0D0u));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// The motion step: mode 26 is the kind's jump arc, the others the shared step; then the checks again
// once when the re-run flag is exactly 1 (and the flag cleared; other values stay).
SH2_BODY(eng_060CD0DC, vs::F_060CD0DC)
void eng_060CD0DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CD08E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    if (rd8(c->r[14] + c->r[0]) == 26) {
        GCALL(c, img(m, vs::F_060CD4AC), img(m, 0x060CD0ECu));
    } else {
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x060CD0F6u));
    }
    c->r[0] = act::RERUN;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CD08E), img(m, 0x060CD104u));
        c->r[0] = act::RERUN;
        c->r[2] = 0;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    pop_saves(c, S);
    RTS(c);
}

// The move-input check: the common sequences, then the kind's slot 8 (R4 = the object, R5 = its table,
// R6 = 8) and slot 9, the last by a jump with the frame popped.
SH2_BODY(eng_060CD116, vs::F_060CD116)
void eng_060CD116(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CD08E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060CD120u));
    GCALL_ARGS(c, img(m, vs::F_06069058), img(m, 0x060CD12Au), c->r[14], img(m, vs::CD080_SEQ_8), 8u);
    c->r[4] = c->r[14];
    c->r[5] = img(m, vs::CD080_SEQ_9);
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_06069058));
}

// The direction handler (R14 = the action, R5 = the held word, R6 = the facing, signed): any of
// 0xA800 changes the depth line; outside action 25 0x10 jumps; outside action 17, with +272 = 0, the
// direction against the facing turns (facing 1 with 0x80, facing 0 with 0x40), and in actions 16 and
// 1 the facing's direction alone walks; in the walk 22 no direction stands. Every start is a jump with
// R14 popped; any other facing than 0 and 1 neither turns nor walks.
SH2_BODY(eng_060CD138, vs::F_060CD138)
void eng_060CD138(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CD138;
    push_saves(c, S);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    c->r[5] = rd16(a + act::HELD);
    uint32_t to = 0;
    if (c->r[5] & 0xA800u) {
        to = img(m, vs::F_0606D354);
    } else if (c->r[14] != 25 && (c->r[5] & 0x0010u)) {
        to = img(m, vs::F_0606BC46);
    } else if (c->r[14] != 17) {
        c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
        const bool low = rd8(a + act::CROUCH) != 0;
        if (!low) {
            if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
                wr8(a + act::FACING, 0);
                to = img(m, vs::F_0606BBA4);
            } else if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
                wr8(a + act::FACING, 1);
                to = img(m, vs::F_0606BBA4);
            }
        }
        if (to == 0) {
            if (c->r[14] == 16 || c->r[14] == 1) {
                if (!low && ((c->r[6] == 0 && (c->r[5] & DIRS) == DIR_0) ||
                             (c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1)))
                    to = img(m, vs::F_0606BC14);
            } else if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) {
                to = img(m, vs::F_0606BAF8);
            }
        }
    }
    pop_saves(c, S);
    if (to) GJUMP(c, to);
    RTS(c);
}

namespace {

const sh2_saves &SATK = vs::SAVES_060CD228;

void attack_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SATK);
    RTS(c);
}

// A sequence move: the facing (unless negative), the starter, the done flag cleared (R13 = 0), R0 =
// the flag's offset.
// (`starter` and `ret` mapped.)
void attack_sequence(sh2_ctx *c, uint32_t slot, int facing, uint32_t starter, uint32_t ret) {
    if (facing >= 0) {
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], (uint32_t)facing);
    }
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    c->r[0] = done_of(slot);
    wr8(c->r[14] + c->r[0], c->r[13]);
    attack_leave(c);
}

}  // namespace

// The attack handler. R14 = the object, R13 = 0, R5 = the action; [SP] = D = held AND 0xF0, taken once.
// Outside action 23 a done slot 2 dashes facing 0, else a done slot 3 facing 1 (R0 = 298 or 302);
// outside action 24 a done slot 4 hops back (R0 = 306). Then the newly pressed buttons (0x0001 before
// 0x0004): with no direction or 0x20 alone the ground attacks 162 / 160, with 0x80 or 0x40 in D the
// jump attacks 163 / 161 (R0 = 1); else R0 = 0.
SH2_BODY(eng_060CD228, vs::F_060CD228)
void eng_060CD228(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t d, pressed, starter;
    push_saves(c, SATK);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & DIRS);
    c->r[13] = 0;
    c->r[5] = rd8(c->r[14] + act::ACTION);
    if (c->r[5] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1)
            return attack_sequence(c, 2, 0, img(m, vs::F_060CD370), img(m, 0x060CD260u));
        if (rd8(c->r[14] + done_of(3)) == 1)
            return attack_sequence(c, 3, 1, img(m, vs::F_060CD370), img(m, 0x060CD27Au));
        if (c->r[5] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1)
        return attack_sequence(c, 4, -1, img(m, vs::F_060CD3A0), img(m, 0x060CD296u));
buttons:
    d = rd32(c->r[15]);
    pressed = rd16(c->r[14] + act::PRESSED);
    starter = 0;
    if (d == 0 || d == 0x0020u) {
        starter = (pressed & 0x0001u)   ? img(m, vs::F_0606C068)
                  : (pressed & 0x0004u) ? img(m, vs::F_0606C004)
                                        : 0;
    } else if (d & (DIR_0 | DIR_1)) {
        starter = (pressed & 0x0001u)   ? img(m, vs::F_060CD3D4)
                  : (pressed & 0x0004u) ? img(m, vs::F_060CD412)
                                        : 0;
    }
    if (starter == 0) {
        c->r[0] = 0;
        return attack_leave(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, starter, img(m, 0x060CD300u));
    c->r[0] = 1;
    attack_leave(c);
}

// The air-attack handler (R4 stays the object): the newly pressed 0x0001 gives action 178, else 0x0004
// action 176; R0 = 1 when one was started, else 0.
SH2_BODY(eng_060CD30E, vs::F_060CD30E)
void eng_060CD30E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CD30E;
    push_saves(c, S);
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    if (pressed & 0x0005u) {
        GCALL(c, (pressed & 0x0001u) ? img(m, vs::F_0606C1F8) : img(m, vs::F_0606C1B4), img(m, 0x060CD328u));
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}
