// ST071.BIN's kind C fighter's attack choosers, written once against ST071.BIN's addresses for the stages
// that hold the kind at a shift (ST152.BIN's character B, 0x2694 lower): the ground attacks (the run and
// hop commands, then the attack button by the direction held), the air attacks and the special commands
// fired by the third pad word. Each returns R0 = 1 when it started an action (or used a command).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed byte of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

void ground_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st071::SAVES_0609D792);
    RTS(c);
}

enum ground_from : int { GR_TOP, GR_DOWN };

// The ground attack chooser: R14 = the fighter, R13 = 0, R12 = 1, R11 = 0x20. GR_DOWN enters at its last
// rule (R4 = the pressed 0x0004 bit, R5 = the held word).
void ground(sh2_ctx *c, const sh2_reloc *m, ground_from e) {
    uint32_t dir = 0;
    if (e == GR_DOWN) goto down;
    push_saves(c, st071::SAVES_0609D792);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = 0x20;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] != 23) {
        if (rd8(c->r[14] + done(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st071::F_0609CD76), img(m, 0x0609D7B8u));
            wr8(c->r[14] + done(2), c->r[13]);
            return ground_end(c, 1);
        }
        if (rd8(c->r[14] + done(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st071::F_0609CD76), img(m, 0x0609D7CEu));
            wr8(c->r[14] + done(3), c->r[13]);
            return ground_end(c, 1);
        }
        if (c->r[0] == 24) goto button;
    }
    if (rd8(c->r[14] + done(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609CDA8), img(m, 0x0609D7E8u));
        wr8(c->r[14] + done(4), c->r[13]);
        return ground_end(c, 1);
    }
button:
    c->r[5] = rd16(c->r[14] + act::HELD);
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x04u;
    dir = c->r[5] & 0xF0u;
    if (c->r[4] != 0) {
        if (dir == 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, img(m, 0x0609D810u));
            return ground_end(c, 1);
        }
        if (dir == 0x80 || dir == 0x40) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, img(m, 0x0609D824u));
            const uint32_t q = game::BOX_REQUEST;
            wr8(q + 4, 184);
            wr8(q + 5, 26);
            wr16(q + 6, 8);
            wr16(q + 8, 0xFFF8u);
            wr16(q + 10, 0);
            wr16(q + 12, 32);
            wr16(q + 14, 8);
            wr16(q + 16, 8);
            wr16(q + 18, 32);
            wr16(q + 20, 0);
            wr16(q + 22, 0);
            c->r[4] = c->r[14];
            c->r[5] = q;
            GCALL(c, game::F_0606E0E0, img(m, 0x0609D88Au));
            return ground_end(c, 1);
        }
        if (dir == 0x20) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st071::F_0609CDE2), img(m, 0x0609D89Cu));
            return ground_end(c, 1);
        }
    }
down:
    if ((c->r[5] & 0xFFFFu & c->r[11]) != 0 && c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609CDE2), img(m, 0x0609D8B0u));
        return ground_end(c, 1);
    }
    ground_end(c, 0);
}

// The air chooser's start of `to` for the actor in R4 (the held word on the stack), then the word
// dropped and R0 = 1.
void air_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    GCALL(c, to, ret);
    c->r[15] += 4;
    c->r[0] = 1;
    pop_saves(c, st071::SAVES_0609D8D8);
    RTS(c);
}

// Starts `to` (with the facing f unless 0xFF) for the command of slot n, clears the slot's byte after
// the start, returns 1.
void special(sh2_ctx *c, uint32_t n, uint32_t f, uint32_t to, uint32_t ret) {
    if (f != 0xFFu) wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(c->r[14] + done(n), c->r[13]);
    c->r[0] = 1;
    pop_saves(c, st071::SAVES_0609D936);
    RTS(c);
}

}  // namespace

// 0609D792 (canonical): the ground attack chooser, R4 = the fighter. 0609D8A0: its last rule (the frame
// pushed, R14 = the fighter, R11 = 0x20, R4 = the pressed 0x0004 bit, R5 = the held word).
SH2_BODY(stg_0609D792, st071::F_0609D792, st071::F_0609D8A0)
void stg_0609D792(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    ground(c, m, entry == st071::F_0609D8A0 ? GR_DOWN : GR_TOP);  // the selector is compared unmapped
}

// 0609D8D8 (canonical): the air attack chooser: the air guard while 0x0002 is held, else action 176 on a
// press of 0x0004. 0609D90E: the start of the chosen setter R3 (R4 = the fighter, the frame and the held
// word pushed), R0 = 1.
SH2_BODY(stg_0609D8D8, st071::F_0609D8D8, st071::F_0609D90E)
void stg_0609D8D8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609D90E) return air_start(c, c->r[3], img(m, 0x0609D912u));
    push_saves(c, st071::SAVES_0609D8D8);
    push(c, rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x02u) return air_start(c, game::F_0606AED8, img(m, 0x0609D8F2u));
    if (rd16(c->r[4] + act::PRESSED) & 0x04u) return air_start(c, game::F_0606B0BC, img(m, 0x0609D90Au));
    c->r[15] += 4;
    c->r[0] = 0;
    pop_saves(c, st071::SAVES_0609D8D8);
    RTS(c);
}

// 0609D936 (canonical): the special-command chooser: slot 1 (action 46), then by the third pad word's
// bits 0x0001 and 0x0004 the slides of slots 10 and 11 (facing 0 and 1), then 0x1000 the paid moves of
// slots 9 and 8.
SH2_BODY(stg_0609D936, st071::F_0609D936)
void stg_0609D936(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st071::SAVES_0609D936);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    if (rd8(c->r[14] + done(1)) == 1) return special(c, 1, 0xFF, game::F_0606C55E, img(m, 0x0609D954u));
    if (c->r[12] & 0x0001u) {
        if (rd8(c->r[14] + done(10)) == 1)
            return special(c, 10, 0, img(m, st071::F_0609CE48), img(m, 0x0609D972u));
        if (rd8(c->r[14] + done(11)) == 1)
            return special(c, 11, 1, img(m, st071::F_0609CE48), img(m, 0x0609D98Cu));
    }
    if (c->r[12] & 0x0004u) {
        if (rd8(c->r[14] + done(10)) == 1)
            return special(c, 10, 0, img(m, st071::F_0609CE7A), img(m, 0x0609D9AEu));
        if (rd8(c->r[14] + done(11)) == 1)
            return special(c, 11, 1, img(m, st071::F_0609CE7A), img(m, 0x0609D9C8u));
    }
    if (c->r[12] & 0x1000u) {
        if (rd8(c->r[14] + done(9)) == 1)
            return special(c, 9, 0xFF, img(m, st071::F_0609CEE4), img(m, 0x0609D9EAu));
        if (rd8(c->r[14] + done(8)) == 1)
            return special(c, 8, 0xFF, img(m, st071::F_0609CF30), img(m, 0x0609DA02u));
    }
    c->r[0] = 0;
    pop_saves(c, st071::SAVES_0609D936);
    RTS(c);
}
