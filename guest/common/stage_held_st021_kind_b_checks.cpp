// ST021.BIN's second stage kind's command, ground and air attack checks, written once against ST021.BIN's
// addresses for the stages that hold the kind (ST252.BIN's fighter kind C, 0x1A4 lower): GAME.BIN's
// slot 1 as action 46; slot 4 as the kind's action 24, else either attack button as action 163 or 162
// by the held direction; in the air 178 or 177. R0 = 1 when an action was started. The return points of
// the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

}  // namespace

// 0609E858: the command check: GAME.BIN's slot 1 is action 46; R0 = 1 when it was started.
SH2_BODY(stg_0609E858, st021::F_0609E858)
void stg_0609E858(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E05E);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + done_of(1)) == 1) {
        GCALL(c, game::F_0606C55E, img(m, 0x0609E868u));
        wr8(c->r[14] + done_of(1), 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st021::SAVES_0609E05E);
    RTS(c);
}

// 0609E6FA: the ground attack check: GAME.BIN's slot 4 is action 24 (not during it); else either attack
// button is action 163 with a horizontal direction held or down with one, action 162 with down alone or
// nothing held. R0 = 1 when an action was started. The held word is kept in the frame's halfword.
SH2_BODY(stg_0609E6FA, st021::F_0609E6FA)
void stg_0609E6FA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st021::SAVES_0609E6FA;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609E08A), img(m, 0x0609E720u));
        wr8(c->r[14] + done_of(4), 0);
        c->r[12] = 1;
        goto leave;
    }
    {
        const uint32_t h = rd16(c->r[15]), d = h & DIRS;
        const bool pressed = (rd16(c->r[14] + act::PRESSED) & 0x0005u) != 0;
        uint32_t setter = 0;
        if (pressed) {
            if (d == DIR_0 || d == DIR_1)
                setter = img(m, st021::F_0609E0BC);
            else if (d == DOWN || d == 0)
                setter = game::F_0606AF70;
            else if (h & DOWN)
                setter = img(m, st021::F_0609E0BC);
        }
        if (setter == 0) goto leave;
        c->r[4] = c->r[14];
        c->r[12] = 1;
        GCALL(c, setter, img(m, 0x0609E7D2u));
    }
leave:
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The air attack check's ending from 0609E818: R6 = the pressed 0x0004; the frame's slot and PR pushed.
void air_attack_4(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[6] == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, game::F_0606B0DE, img(m, 0x0609E824u));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_0609E7E6);
    RTS(c);
}

}  // namespace

// 0609E7E6: the air attack check: a newly pressed 0x0001 is action 178, 0x0004 action 177; R0 = 1 when
// one was started. 0609E818: its ending (R6 = the pressed 0x0004, the frame's slot and PR pushed).
SH2_BODY(stg_0609E7E6, st021::F_0609E7E6, st021::F_0609E818)
void stg_0609E7E6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_0609E818) return air_attack_4(c, m);
    push_saves(c, st021::SAVES_0609E7E6);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    if (c->r[5] & 0x0001u) {
        GCALL(c, game::F_0606B100, img(m, 0x0609E804u));
        c->r[0] = 1;
        c->r[15] += 4;
        pop_saves(c, st021::SAVES_0609E7E6);
        RTS(c);
        return;
    }
    c->r[6] = c->r[5] & 0x0004u;
    air_attack_4(c, m);
}
