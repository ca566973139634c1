// Kind A's button and command checks: the ground button check (the dash and back-jump requests of
// command slots 2 to 4, then the button actions by the held direction nibble, with the attack box of the
// back step 161), the air button check and the command check (the kind's specials from command slots 1,
// 8, 10, 14 and 15 by the changed buttons). Each gives R0 = 1 when it started an action, else R0 = 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flags of the command slots the checks read.
constexpr uint32_t SLOT1 = 294, SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT10 = 330,
                   SLOT14 = 346, SLOT15 = 350;

enum button_entry : uint32_t {
    E_GROUND = 0x0609EBA6u,
    E_SLOT3 = 0x0609EBF0u,
};

// The ground button check's exits: R0, the local word dropped, the frame popped.
void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st122::SAVES_0609EBA6);
    RTS(c);
}

void air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st122::SAVES_0609ED1C);
    RTS(c);
}

void command_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st122::SAVES_0609EDC6);
    RTS(c);
}

}  // namespace

// 0609EBA6: the ground button check of actor R4 (R13 = 0, R11 = 1, the direction nibble of the held word
// in a local word). Outside action 23 the dashes of slots 2 (facing 0) and 3 (facing 1); outside action
// 24 the back jump of slot 4; then button 0x0001 before 0x0004 by the nibble: none, a side (the back step
// with its attack box), down; then, down held whatever the nibble, the low actions.
// 0609EBF0: slot 3's dash under the frame (R14 = the actor, R13 = 0, R11 = 1).
SH2_INNER(st122_kind_a_ground, 0x0609EBA6u, 0x0609EBF0u)
void st122_kind_a_ground(sh2_ctx *c, uint32_t e) {
    if (e == E_SLOT3) goto slot3;
    push_saves(c, st122::SAVES_0609EBA6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr32(c->r[15], rds16(c->r[14] + act::HELD) & 0x00F0u);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] != 23) {
        if (rd8(c->r[14] + SLOT2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st122::F_0609DE32, 0x0609EBE2u);
            wr8(c->r[14] + SLOT2, c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (rd8(c->r[14] + SLOT3) == 1) goto slot3;
        if (c->r[0] == 24) goto directions;
    }
    if (rd8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609DE64, 0x0609EC16u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        return ground_leave(c, c->r[11]);
    }
    goto directions;
slot3:
    wr8(c->r[14] + act::FACING, c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, st122::F_0609DE32, 0x0609EBFAu);
    wr8(c->r[14] + SLOT3, c->r[13]);
    return ground_leave(c, c->r[11]);
directions:
    c->r[0] = rd32(c->r[15]);
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    if (c->r[0] == 0) {
        if (c->r[5] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, 0x0609EC3Au);
            return ground_leave(c, c->r[11]);
        }
        if (c->r[5] & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, 0x0609EC4Cu);
            return ground_leave(c, c->r[11]);
        }
    } else if (c->r[0] == 0x0080u || c->r[0] == 0x0040u) {
        if (c->r[5] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFA2, 0x0609EC66u);
            return ground_leave(c, c->r[11]);
        }
        if (c->r[5] & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, st122::F_0609DE9E, 0x0609EC78u);
            c->r[5] = game::BOX_REQUEST;
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            wr16(c->r[5] + 6, 8);
            wr16(c->r[5] + 8, 0xFFD0u);
            wr16(c->r[5] + 10, 0);
            wr16(c->r[5] + 12, 32);
            wr16(c->r[5] + 14, 8);
            wr16(c->r[5] + 16, 8);
            wr16(c->r[5] + 18, 32);
            wr16(c->r[5] + 20, 0);
            wr16(c->r[5] + 22, 0);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606E0E0, 0x0609ECAEu);
            return ground_leave(c, c->r[11]);
        }
    } else if (c->r[0] == 0x0020u) {
        if (c->r[5] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x0609ECC6u);
            return ground_leave(c, c->r[11]);
        }
        if (c->r[5] & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFD4, 0x0609ECD8u);
            return ground_leave(c, c->r[11]);
        }
    }
    if ((rds16(c->r[14] + act::HELD) & 0x0020u) == 0) return ground_leave(c, c->r[13]);
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    if (c->r[5] & 0x0001u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, 0x0609ECFAu);
        return ground_leave(c, c->r[11]);
    }
    if (c->r[5] & 0x0004u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AFD4, 0x0609ED0Cu);
        return ground_leave(c, c->r[11]);
    }
    ground_leave(c, c->r[13]);
}

// 0609ED1C: the air button check of actor R4 (the held word in a local word): held 0x0002 action 60,
// else pressed 0x0001 action 178, else pressed 0x0004 action 177 with down held, 176 without.
SH2_ENTRY void st122_0609ED1C(sh2_ctx *c) {
    push_saves(c, st122::SAVES_0609ED1C);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    if (rd16(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, 0x0609ED34u);
        return air_leave(c, 1);
    }
    if (c->r[5] & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x0609ED48u);
        return air_leave(c, 1);
    }
    if ((c->r[5] & 0x0004u) == 0) return air_leave(c, 0);
    if (rd16(c->r[15]) & 0x0020u) {
        GCALL(c, game::F_0606B0DE, 0x0609ED6Eu);
        return air_leave(c, 1);
    }
    GCALL(c, game::F_0606B0BC, 0x0609ED80u);
    air_leave(c, 1);
}

namespace {

// The command check's special rows: the completed flag, the facing written first (or none), the starters
// for changed button 0x0001 and 0x0004, the return points.
struct special_row {
    uint32_t flag;
    int facing;
    uint32_t on_1, on_4, ret_1, ret_4;
};
constexpr special_row SPECIALS[] = {
    {SLOT8, -1, st122::F_0609DF1A, st122::F_0609DFAC, 0x0609EDFEu, 0x0609EE12u},
    {SLOT10, -1, st122::F_0609DFF6, st122::F_0609E02A, 0x0609EE30u, 0x0609EE44u},
    {SLOT14, 0, st122::F_0609E05E, st122::F_0609E08C, 0x0609EE64u, 0x0609EE7Au},
    {SLOT15, 1, st122::F_0609E05E, st122::F_0609E08C, 0x0609EE9Au, 0x0609EEB0u},
};

}  // namespace

// 0609EDC6: the command check of actor R4 (R13 = 0, R12 = 1, the changed word +422): slot 1 alone starts
// action 46; slots 8, 10, 14 and 15 wait for changed button 0x0001 or 0x0004 (a flag whose buttons are
// absent stays set); then button 0x1000 pays for the charged burst from slot 14 (facing 0) or 15 (facing
// 1). The flag acted on is cleared.
SH2_ENTRY void st122_0609EDC6(sh2_ctx *c) {
    push_saves(c, st122::SAVES_0609EDC6);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rd8(c->r[14] + SLOT1) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609EDE2u);
        wr8(c->r[14] + SLOT1, c->r[13]);
        return command_leave(c, c->r[12]);
    }
    // One call per row and button, each to its own return point: the loop stays in this function.
    for (const special_row &s : SPECIALS) {
        if (rd8(c->r[14] + s.flag) != 1) continue;
        const uint32_t w = rd16(c->r[14] + act::CHANGED);
        if ((w & 0x0005u) == 0) continue;
        if (s.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)s.facing);
        c->r[4] = c->r[14];
        if (w & 0x0001u)
            GCALL(c, s.on_1, s.ret_1);
        else
            GCALL(c, s.on_4, s.ret_4);
        wr8(c->r[14] + s.flag, c->r[13]);
        return command_leave(c, c->r[12]);
    }
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000u) == 0) return command_leave(c, c->r[13]);
    if (rd8(c->r[14] + SLOT14) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609E0F0, 0x0609EEDEu);
        wr8(c->r[14] + SLOT14, c->r[13]);
        return command_leave(c, c->r[12]);
    }
    if (rd8(c->r[14] + SLOT15) == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609E0F0, 0x0609EF00u);
        wr8(c->r[14] + SLOT15, c->r[13]);
        return command_leave(c, c->r[12]);
    }
    command_leave(c, c->r[13]);
}
