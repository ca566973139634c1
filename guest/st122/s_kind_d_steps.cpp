// Kind D's per-frame steps and checks: the command step (GAME.BIN's standard slots, then slots 8 and 9),
// the check step (a rare idle action while walking or dashing, then the check routines by the check
// flags), the motion step (the kind's modes 26 to 29, GAME.BIN's for the others, then the asked-for
// re-run), the reaction step (the hitter's count lowered, action 192 on the slowing rule, then action 184
// or GAME.BIN's reaction), and the ground button, air button and command checks, each giving R0 = 1 when
// it started an action.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT9 = 326;

void leave(sh2_ctx *c, const sh2_saves &s, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 060A4C32: the command step of actor R4: GAME.BIN's standard slots, slot 8 and, as the tail jump, slot 9.
SH2_ENTRY void st122_060A4C32(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A4C32);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A4C3Cu);
    GCALL_ARGS(c, game::F_0606925C, 0x060A4C48u, c->r[14], 0x06092E1Eu, 8u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092E42u;
    c->r[6] = 9;
    pop_saves(c, st122::SAVES_060A4C32);
    GJUMP(c, game::F_0606925C);
}

// 060A4DE0: the ground button check of actor R4 (R13 = 0, R11 = 1): outside action 23 the dashes of
// slots 2 (facing 0) and 3 (facing 1); outside action 24 the back jump of slot 4; then button 0x0001
// before 0x0004 by the direction nibble (a side's 161 with its attack box); then, down held, the low
// attacks.
SH2_ENTRY void st122_060A4DE0(sh2_ctx *c) {
    const sh2_saves &S = st122::SAVES_060A4DE0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + SLOT2) == 1) {
            wr8(a + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st122::F_060A48AA, 0x060A4E0Cu);
            wr8(c->r[14] + SLOT2, c->r[13]);
            return leave(c, S, c->r[11]);
        }
        if (rd8(a + SLOT3) == 1) {
            wr8(a + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st122::F_060A48AA, 0x060A4E28u);
            wr8(c->r[14] + SLOT3, c->r[13]);
            return leave(c, S, c->r[11]);
        }
        if (action == 24) goto directions;
    }
    if (rd8(a + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A48E0, 0x060A4E40u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        return leave(c, S, c->r[11]);
    }
directions : {
    const uint32_t d = (uint32_t)rds16(a + act::HELD) & 0x00F0u, p = rd16(a + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (d == 0) {
        if (p & 0x0001u)
            to = game::F_0606AF70, ret = 0x060A4E62u;
        else if (p & 0x0004u)
            to = game::F_0606AF0C, ret = 0x060A4E70u;
    } else if (d == 0x0080u || d == 0x0040u) {
        if (p & 0x0001u) {
            to = game::F_0606AFA2, ret = 0x060A4E86u;
        } else if (p & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x060A4E94u);
            stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x060A4EC8u);
            return leave(c, S, c->r[11]);
        }
    } else if (d == 0x0020u) {
        if (p & 0x0001u)
            to = game::F_0606B058, ret = 0x060A4EDCu;
        else if (p & 0x0004u)
            to = st122::F_060A4A04, ret = 0x060A4EEAu;
    }
    if (to == 0 && (rds16(a + act::HELD) & 0x0020u) != 0) {
        if (p & 0x0001u)
            to = st122::F_060A4A3C, ret = 0x060A4F08u;
        else if (p & 0x0004u)
            to = st122::F_060A4A74, ret = 0x060A4F16u;
    }
    if (to == 0) return leave(c, S, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    leave(c, S, c->r[11]);
}
}

// 060A4F6C: the air button check of actor R4: 0x0001 before 0x0004, 179/177 with down held, 178/176
// without; the velocities kept.
SH2_ENTRY void st122_060A4F6C(sh2_ctx *c) {
    const sh2_saves &S = st122::SAVES_060A4F6C;
    push_saves(c, S);
    const bool down = (rd16(c->r[4] + act::HELD) & 0x0020u) != 0;
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    if (p & 0x0001u) {
        GCALL(c, down ? game::F_0606B122 : game::F_0606B100, 0x060A4F8Eu);
        return leave(c, S, 1);
    }
    if (p & 0x0004u) {
        GCALL(c, down ? game::F_0606B0DE : game::F_0606B0BC, 0x060A4FA8u);
        return leave(c, S, 1);
    }
    leave(c, S, 0);
}

// 060A4FDE: the command check of actor R4 (R13 = 0): the charge 216 from slot 8 (facing 0) or slot 9
// (facing 1), the completed byte cleared.
SH2_ENTRY void st122_060A4FDE(sh2_ctx *c) {
    const sh2_saves &S = st122::SAVES_060A4FDE;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A4AB2, 0x060A4FF6u);
        wr8(c->r[14] + SLOT8, c->r[13]);
        return leave(c, S, 1);
    }
    if (rd8(c->r[14] + SLOT9) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A4AB2, 0x060A5012u);
        wr8(c->r[14] + SLOT9, c->r[13]);
        return leave(c, S, 1);
    }
    leave(c, S, 0);
}

namespace {

// The check step from its second push (R14 pushed, R14 = the actor).
void check_step(sh2_ctx *c) {
    const sh2_saves &S = st122::SAVES_060A5044;
    push_saves(c, S, 1);
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c, S, c->r[0]);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x060A5070u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x060A507Cu, 0x060A5086u);
            c->r[4] = c->r[14];
            if (c->r[0] == 0) {
                GCALL(c, st122::F_060A491A, 0x060A5094u);
            } else if (c->r[0] == 1) {
                GCALL(c, st122::F_060A494C, 0x060A50A0u);
            } else if (c->r[0] == 2) {
                pop_saves(c, S);
                GJUMP(c, st122::F_060A4978);
                return;
            }
            return leave(c, S, c->r[0]);
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A4C54, 0x060A50BEu);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A4FDE, 0x060A50CEu);
        if ((c->r[0] & 0xFFu) != 0) return leave(c, S, c->r[0]);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A4DE0, 0x060A50E2u);
        if ((c->r[0] & 0xFFu) != 0) return leave(c, S, c->r[0]);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A4F6C, 0x060A50F6u);
    }
    leave(c, S, c->r[0]);
}

}  // namespace

// 060A5044: the check step of actor R4: nothing while a reaction is pending; one chance in 512 while
// walking or dashing outside events of an idle action (32, 11, or 64 by a tail jump); else, each flag
// read afresh, 0x01 the walk check, 0x04 the command check and 0x02 the ground button check (an action
// started by either ends the step), 0x08 the air button check.
SH2_ENTRY void st122_060A5044(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    check_step(c);
}
// 060A5046: the check step after its first push (R14 pushed; R4 = the actor).
SH2_ENTRY void st122_060A5046(sh2_ctx *c) {
    c->r[14] = c->r[4];
    check_step(c);
}

// 060A5110: the motion step of actor R4: the routine of motion mode +263 (the kind's 26 to 29, GAME.BIN's
// step for the others), then the re-run of the check step when +274 is 1.
SH2_ENTRY void st122_060A5110(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A5110);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st122::F_060A4AE8, 0x060A512Cu); break;
    case 27: GCALL(c, st122::F_060A4B5C, 0x060A5134u); break;
    case 28: GCALL(c, st122::F_060A4B92, 0x060A513Cu); break;
    case 29: GCALL(c, st122::F_060A4BF4, 0x060A5144u); break;
    default: GCALL(c, game::F_0606943C, 0x060A5124u); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5044, 0x060A515Au);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st122::SAVES_060A5110);
    RTS(c);
}

// 060A516E: the reaction step of actor R4: with a reaction pending in actions 64 to 66, the hitter's
// count lowered by 4 (none without a hitter); action 192 in actions 96 to 98 while slowing with 0x0004
// pressed; then action 184 for the reaction 184, else GAME.BIN's reaction (tail jumps).
SH2_ENTRY void st122_060A516E(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A516E);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (rd8(c->r[14] + act::REACTION) != 0 && action >= 64 && action <= 66) {
        const uint32_t hitter = rd32(c->r[14] + act::HITTER);
        if (hitter != 0) wr16(hitter + act::SCORE, rd16(hitter + act::SCORE) - 4u);
    }
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x060A51A6u);
    }
    c->r[4] = c->r[14];
    const uint32_t fn = rd8(c->r[14] + act::REACTION) == 184 ? st122::F_060A49A4 : game::F_06069540;
    pop_saves(c, st122::SAVES_060A516E);
    GJUMP(c, fn);
}
