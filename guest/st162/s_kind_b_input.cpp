// Kind B's input step: with no reaction pending, the checks the flag byte selects in their order (the
// movements, the command specials, the ground specials, the second specials), stopping after one that
// started something. The movements are the fighter's choice (guest/common/stage_leaper.h) but for the
// lane change of its own; the specials call kind B's setters.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609EF50: PR popped, return. 0609EFBA: R0 = 1, PR, R12, R13 and R14 popped, return. 0609F066: R0 = 0,
// return (the kernel's leaf, listed under its name in the module's table).
SH2_SAME(0x0609EF50, vs_060A0AE0)
SH2_SAME(0x0609EFBA, vs_060A0A28)
SH2_SAME(0x0609F066, m_0krnl_06016810)

namespace {

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum movement_entry : uint32_t {
    E_MOVE = 0x0609EB68u,
    E_MOVE_REST = 0x0609EBF0u,
};

}  // namespace

// 0609F094: the input step of actor R4. R0 = the pending reaction when there is one.
SH2_ENTRY void st162_0609F094(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609ACD4);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto exit;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st162::F_0609EB68, 0x0609F0AEu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st162::F_0609EF56, 0x0609F0BCu, c->r[14]);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st162::F_0609ED16, 0x0609F0D8u, c->r[14]);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        GCALL_ARGS(c, st162::F_0609EEE4, 0x0609F0EAu, c->r[14]);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
exit:
    pop_saves(c, st162::SAVES_0609ACD4);
    RTS(c);
}

// 0609EB68: the movements of actor R4 (R14 pushed): the lane change, then the fighter's choice. 0609EBF0:
// from the jump on (R5 = the held word, R0 = the action, T = the action is 25).
SH2_INNER(st162_kind_b_movement, 0x0609EB68u, 0x0609EBF0u)
void st162_kind_b_movement(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0;
    if (e == E_MOVE_REST) goto rest;
    push_saves(c, st162::SAVES_0609EB68);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) {
        to = st162::F_0609B41C;
        goto leave;
    }
    c->r[0] = rd8(c->r[4] + act::ACTION);
rest:
    // The held word has no lane-change bit here: the choice's depth test does not fire.
    to = stage_leaper_movement(c->r[4], c->r[0] & 0xFFu, c->r[5] & 0xFFFFu,
                               (int32_t)rds8(c->r[4] + act::FACING));
leave:
    pop_saves(c, st162::SAVES_0609EB68);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609ED16: the ground specials of actor R4: the dashes of slots 2 and 3 (not during the dash), the back
// dash of slot 4 (not during it), then the buttons by the held direction or the stance, then the points
// charge. R0 = 1 when a setter was called.
SH2_ENTRY void st162_0609ED16(sh2_ctx *c) {
    uint32_t to = 0, ret = 0;
    push_saves(c, st162::SAVES_0609ED16);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[10] = 1;
    c->r[11] = 4;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st162::F_0609B2DE, 0x0609ED44u, c->r[14]);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto started;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[10]);
            GCALL_ARGS(c, st162::F_0609B2DE, 0x0609ED60u, c->r[14]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto started;
        }
    }
    if (c->r[12] != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, st162::F_0609B310, 0x0609ED7Cu, c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto started;
    }
    {
        const uint32_t k = rd32(c->r[15]);
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        const bool b1 = (pressed & 1u) != 0, b4 = (pressed & 4u) != 0;
        if (k == 0) {
            if (b1)
                to = st162::F_0609B548, ret = 0x0609EDA6u;
            else if (b4)
                to = st162::F_0609B4C2, ret = 0x0609EDB2u;
        } else if (k == 0x80u || k == 0x40u) {
            if (b1) {
                to = st162::F_0609B578, ret = 0x0609EDCAu;
            } else if (b4) {
                GCALL_ARGS(c, st162::F_0609B4F2, 0x0609EDD6u, c->r[14]);
                // The attack box of the button-4 special.
                c->r[4] = game::BOX_REQUEST;
                wr8(c->r[4] + 4, 184);
                wr8(c->r[4] + 5, 26);
                wr16(c->r[4] + 6, 8);
                wr16(c->r[4] + 8, 0xFFC4u);
                wr16(c->r[4] + 10, c->r[13]);
                wr16(c->r[4] + 12, 32);
                wr16(c->r[4] + 14, c->r[11]);
                wr16(c->r[4] + 16, 8);
                wr16(c->r[4] + 18, 32);
                wr16(c->r[4] + 20, c->r[13]);
                wr16(c->r[4] + 22, c->r[13]);
                c->r[5] = c->r[4];
                c->r[4] = c->r[14];
                GCALL(c, game::F_0606E0E0, 0x0609EE30u);
                goto started;
            }
        } else if (k == 0x20u) {
            if (b1)
                to = st162::F_0609B548, ret = 0x0609EE46u;
            else if (b4)
                to = st162::F_0609B5A8, ret = 0x0609EE52u;
        }
        if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x20u)) {
            if (b1)
                to = st162::F_0609B578, ret = 0x0609EE6Au;
            else if (b4)
                to = st162::F_0609B5D8, ret = 0x0609EE76u;
        }
        if (to == 0 && (int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) &&
            (rd16(c->r[14] + act::HELD) & 4u))
            to = st162::F_0609B3A2, ret = 0x0609EE9Au;
    }
    if (to == 0) {
        c->r[0] = 0;
        goto exit;
    }
    GCALL_ARGS(c, to, ret, c->r[14]);
started:
    c->r[0] = c->r[10];
exit:
    c->r[15] += 4;
    pop_saves(c, st162::SAVES_0609ED16);
    RTS(c);
}

// 0609EEE4: the second specials of actor R4 (PR pushed, the held word in a longword below): button 1,
// then button 4. R0 = 1 when a setter was called; the exit through 0609EF50.
SH2_ENTRY void st162_0609EEE4(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609EEE4);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[0] = 0;
    if (rd16(c->r[4] + act::PRESSED) & 1u) {
        GCALL(c, st162::F_0609B6DC, 0x0609EF08u);
        c->r[0] = 1;
    } else if (rd16(c->r[4] + act::PRESSED) & 4u) {
        GCALL(c, st162::F_0609B698, 0x0609EF1Cu);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    GJUMP(c, st162::F_0609EF50);
}

// 0609EF56: the command specials of actor R4: slot 1, slot 8 with the changed word's 0x0004, slot 9,
// then with its 0x1000 slots 12, 13, 10, 11 and 14. R0 = 1 when a setter was called.
SH2_ENTRY void st162_0609EF56(sh2_ctx *c) {
    struct special {
        uint32_t slot;
        int facing;  // -1: not written
        uint32_t setter, ret;
    };
    static constexpr special CHARGED[] = {
        {12, 0, st162::F_0609B820, 0x0609EFF2u},  {13, 1, st162::F_0609B820, 0x0609F012u},
        {10, 0, st162::F_0609B7EA, 0x0609F032u},  {11, 1, st162::F_0609B7EA, 0x0609F052u},
        {14, -1, st162::F_0609B7B4, 0x0609F06Eu},
    };
    push_saves(c, st162::SAVES_0609EF56);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609EF70u, c->r[14]);
        c->r[3] = done_of(1);
        goto act;
    }
    if (rds8(c->r[14] + done_of(8)) == 1 && (rd16(c->r[14] + act::CHANGED) & 4u)) {
        GCALL_ARGS(c, st162::F_0609B74C, 0x0609EF9Au, c->r[14]);
        wr8(c->r[14] + done_of(8), c->r[13]);
        GJUMP(c, st162::F_0609EFBA);
    }
    if (rds8(c->r[14] + done_of(9)) == 1) {
        GCALL_ARGS(c, st162::F_0609B774, 0x0609EFD0u, c->r[14]);
        c->r[3] = done_of(9);
        goto act;
    }
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000u) == 0) goto none;
    for (const special &s : CHARGED) {
        if (rds8(c->r[14] + done_of(s.slot)) != 1) continue;
        if (s.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)s.facing);
        c->r[3] = done_of(s.slot);
        GCALL_ARGS(c, s.setter, s.ret, c->r[14]);
        c->r[3] = done_of(s.slot);
        goto act;
    }
none:
    c->r[0] = 0;
    goto exit;
act:
    // The slot acted on (its completion byte's offset re-made after the call): cleared, R0 = 1.
    wr8(c->r[14] + c->r[3], c->r[13]);
    c->r[0] = c->r[12];
exit:
    pop_saves(c, st162::SAVES_0609EF56);
    RTS(c);
}
