// The gauge fighter's check routine and its command checks (the command and pad check, the button
// check, the special-move check), and the action setters they start: from the pad words and the
// completed command slots each check starts at most one action and says whether it did.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's attack box template, read from +4 by the box service
constexpr uint16_t BOX_161[9] = {8, 0xFFC4u, 0, 32, 4, 8, 32, 0, 8};

// Completed flag of command slot n (+288 + 4n + 2).
constexpr uint32_t done_of(uint32_t n) {
    return 288 + 4 * n + 2;
}

// An action setter: its point cost (0: none), whether the motion values are cleared, the action, the
// motion mode, and for the runs the X speed (the carried speed cleared too); for the two button moves
// the continuation taken while the action is 225.
struct setter {
    uint32_t entry;
    uint32_t cost;
    bool clears;
    uint8_t action, motion;
    bool run;
    uint32_t vx;
    uint32_t in_225;
    uint32_t word = 0;  // the motion word's start (0: not written)
};
constexpr setter SET_E7AE{0x0609E7AEu, 0, true, 23, 19, true, 0x00060000u, 0};
constexpr setter SET_E7E0{0x0609E7E0u, 0, true, 24, 19, true, 0xFFFA0000u, 0};
constexpr setter SET_E846{0x0609E846u, 0, true, 192, 28, true, 0, 0};
constexpr setter SET_E872{0x0609E872u, 0, true, 52, 30, true, 0, 0};
constexpr setter SET_E89E{0x0609E89Eu, 0, true, 64, 29, true, 0, 0};
constexpr setter SET_E992{0x0609E992u, 16, false, 160, 31, false, 0, 0};
constexpr setter SET_E9C2{0x0609E9C2u, 16, false, 161, 32, false, 0, 0};
constexpr setter SET_EA18{0x0609EA18u, 4, false, 162, 33, false, 0, 0};
constexpr setter SET_EA48{0x0609EA48u, 8, false, 163, 34, false, 0, 0};
constexpr setter SET_EA78{0x0609EA78u, 16, false, 168, 35, false, 0, 0};
constexpr setter SET_EAA8{0x0609EAA8u, 16, false, 169, 36, false, 0, 0};
constexpr setter SET_EAD8{0x0609EAD8u, 16, true, 224, 39, true, 0, 0};
constexpr setter SET_EB12{0x0609EB12u, 4, true, 225, 40, true, 0, 0};
constexpr setter SET_EB68{0x0609EB68u, 16, false, 176, 37, false, 0, st093::F_0609EAD8};
constexpr setter SET_EBAC{0x0609EBACu, 4, false, 178, 38, false, 0, st093::F_0609EB12};
constexpr setter SET_EBF0{0x0609EBF0u, 0, true, 53, 41, true, 0, 0};
constexpr setter SET_EC1C{0x0609EC1Cu, 0, true, 216, 42, false, 0, 0};
constexpr setter SET_EC44{0x0609EC44u, 0, true, 219, 43, false, 0, 0};
constexpr setter SET_EC84{0x0609EC84u, 32, true, 220, 44, false, 0, 0};
constexpr setter SET_ECBA{0x0609ECBAu, 32, true, 221, 45, false, 0, 0};
constexpr setter SET_ECF0{0x0609ECF0u, 32, true, 221, 46, false, 0, 0};
constexpr setter SET_ED26{0x0609ED26u, 64, true, 226, 47, false, 0, 0, 0x00300000u};

// The setter from its head: the points spent first where the move costs some (nothing when they are
// not there), the reset of the action fields (and the motion values), then the stores. R14 = the actor,
// R14 and PR pushed.
void set_action(sh2_ctx *c, const setter &k) {
    const sh2_saves &S = st093::SAVES_0609E7AE;
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t ret = k.entry + 0x0Au;
    if (k.cost != 0) {
        c->r[5] = k.cost;
        GCALL(c, game::F_0606D428, ret);
        ret += 0x0Cu;
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        if (k.in_225 != 0 && rd8(c->r[14] + act::ACTION) == 225) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, k.in_225);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (k.clears) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 0x08u);
    }
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (k.run) {
        if (k.vx != 0) wr32(c->r[14] + act::VX, k.vx);
        wr32(c->r[14] + act::CARRY, 0);
    }
    if (k.word != 0) wr32(c->r[14] + act::MOTION_WORD, k.word);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

void st093_0609E818(sh2_ctx *c);

SH2_ENTRY void st093_0609E7AE(sh2_ctx *c) {
    set_action(c, SET_E7AE);
}
SH2_ENTRY void st093_0609E7E0(sh2_ctx *c) {
    set_action(c, SET_E7E0);
}
// 0609E812: action 184, its own reaction, on its floor at once: R14 and PR pushed, R3 = the reset, on
// at 0609E818 (the reset through R3, the speeds cleared, the stores).
SH2_ENTRY void st093_0609E812(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E7AE);
    c->r[3] = game::F_0606C5F0;
    st093_0609E818(c);
}
SH2_ENTRY void st093_0609E818(sh2_ctx *c) {
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x0609E81Cu);
    GCALL_ARGS(c, game::F_0606C612, 0x0609E824u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_0609E7AE);
    RTS(c);
}
SH2_ENTRY void st093_0609E846(sh2_ctx *c) {
    set_action(c, SET_E846);
}
SH2_ENTRY void st093_0609E872(sh2_ctx *c) {
    set_action(c, SET_E872);
}
SH2_ENTRY void st093_0609E89E(sh2_ctx *c) {
    set_action(c, SET_E89E);
}
// 0609E8EC: action 50, the depth-line change: the target line by the depth and the held 0x8020 (192 to
// 96 to 0 to 192 with it, 0 to 96 to 192 to 0 without); off the lines the motion word is kept.
SH2_ENTRY void st093_0609E8EC(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E7AE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609E8F6u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609E8FEu, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 50);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    const uint32_t d = rd32(a + act::DEPTH);
    const bool held = (rd16(a + 418) & 0x8020u) != 0;
    if (d == 0x00C00000u && held)
        wr32(a + act::MOTION_WORD, 0x00600000u);
    else if (d == 0x00600000u && held)
        wr32(a + act::MOTION_WORD, 0);
    else if (d == 0)
        wr32(a + act::MOTION_WORD, held ? 0x00C00000u : 0x00600000u);
    else if (d == 0x00600000u)
        wr32(a + act::MOTION_WORD, 0x00C00000u);
    else if (d == 0x00C00000u)
        wr32(a + act::MOTION_WORD, 0);
    pop_saves(c, st093::SAVES_0609E7AE);
    RTS(c);
}
SH2_ENTRY void st093_0609E992(sh2_ctx *c) {
    set_action(c, SET_E992);
}
SH2_ENTRY void st093_0609E9C2(sh2_ctx *c) {
    set_action(c, SET_E9C2);
}
SH2_ENTRY void st093_0609EA18(sh2_ctx *c) {
    set_action(c, SET_EA18);
}
SH2_ENTRY void st093_0609EA48(sh2_ctx *c) {
    set_action(c, SET_EA48);
}
SH2_ENTRY void st093_0609EA78(sh2_ctx *c) {
    set_action(c, SET_EA78);
}
SH2_ENTRY void st093_0609EAA8(sh2_ctx *c) {
    set_action(c, SET_EAA8);
}
SH2_ENTRY void st093_0609EAD8(sh2_ctx *c) {
    set_action(c, SET_EAD8);
}
SH2_ENTRY void st093_0609EB12(sh2_ctx *c) {
    set_action(c, SET_EB12);
}
SH2_ENTRY void st093_0609EB68(sh2_ctx *c) {
    set_action(c, SET_EB68);
}
SH2_ENTRY void st093_0609EBAC(sh2_ctx *c) {
    set_action(c, SET_EBAC);
}
SH2_ENTRY void st093_0609EBF0(sh2_ctx *c) {
    set_action(c, SET_EBF0);
}
SH2_ENTRY void st093_0609EC1C(sh2_ctx *c) {
    set_action(c, SET_EC1C);
}
SH2_ENTRY void st093_0609EC44(sh2_ctx *c) {
    set_action(c, SET_EC44);
}
SH2_ENTRY void st093_0609EC84(sh2_ctx *c) {
    set_action(c, SET_EC84);
}
SH2_ENTRY void st093_0609ECBA(sh2_ctx *c) {
    set_action(c, SET_ECBA);
}
SH2_ENTRY void st093_0609ECF0(sh2_ctx *c) {
    set_action(c, SET_ECF0);
}
SH2_ENTRY void st093_0609ED26(sh2_ctx *c) {
    set_action(c, SET_ED26);
}

// 060A2564: the check routine: nothing while a reaction is pending, else the checks of the flag bits
// 0x01, 0x04, 0x02, 0x08 in that order (the flags read again before each), the second and third ending
// the run when they start an action. 060A25B6: its exit, R14 and PR popped.
SH2_INNER(st093_checks, 0x060A2564u, 0x060A25B6u)
void st093_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A2564;
    if (entry == 0x060A25B6u) goto done;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A2038, 0x060A257Eu);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A2426, 0x060A258Eu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A21E6, 0x060A25A2u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A23B4, 0x060A25B2u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 060A21E6: the command and pad check: the runs of slots 2 and 3 and the back run of slot 4 (by the
// action), else the attacks by the held directions (kept in the local word) and the pressed buttons,
// the held 0x0020 attacks and the gauge charge. R0 = 1 when a setter was called. 060A2252: the slot 3
// test, T = its flag is 1, R4 = the action, R10 = 1, R13 = 0, R14 = the actor. 060A2360: the exit with
// R0 = 1.
SH2_INNER(st093_pad_check, 0x060A21E6u, 0x060A2252u, 0x060A2360u)
void st093_pad_check(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A21E6;
    uint32_t fn = 0, l = 0, p = 0, h = 0;
    bool box = false;
    if (entry == 0x060A2252u) goto slot3;
    if (entry == 0x060A2360u) goto started;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[10] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + done_of(4)) != 1) goto pads;
        goto back_run;
    }
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st093::F_0609E7AE, 0x060A2240u);
        wr8(c->r[14] + done_of(2), c->r[13]);
        goto started;
    }
    c->t = rd8(c->r[14] + done_of(3)) == 1;
slot3:
    if (c->t) {
        wr8(c->r[14] + act::FACING, c->r[10]);
        c->r[4] = c->r[14];
        GCALL(c, st093::F_0609E7AE, 0x060A225Cu);
        wr8(c->r[14] + done_of(3), c->r[13]);
        goto started;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto pads;
back_run:
    c->r[4] = c->r[14];
    GCALL(c, st093::F_0609E7E0, 0x060A2278u);
    wr8(c->r[14] + done_of(4), c->r[13]);
    goto started;
pads:
    l = rd32(c->r[15]);
    p = rd16(c->r[14] + act::PRESSED);
    h = rd16(c->r[14] + act::HELD);
    if (l == 0) {
        fn = (p & 0x01u) ? st093::F_0609EA18 : (p & 0x04u) ? st093::F_0609E992 : 0;
    } else if (l == 0x80 || l == 0x40) {
        fn = (p & 0x01u) ? st093::F_0609EA48 : (p & 0x04u) ? st093::F_0609E9C2 : 0;
        box = fn == st093::F_0609E9C2;
    } else if (l == 0x20) {
        fn = (p & 0x01u) ? st093::F_0609EA18 : (p & 0x04u) ? st093::F_0609EA78 : 0;
    }
    if (fn == 0 && (h & 0x20u) != 0)
        fn = (p & 0x01u) ? st093::F_0609EA48 : (p & 0x04u) ? st093::F_0609EAA8 : 0;
    if (fn == 0 && (int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) &&
        (h & 0x04u) != 0)
        fn = st093::F_0609E872;
    if (fn == 0) {
        c->r[0] = 0;
        goto leave;
    }
    c->r[4] = c->r[14];
    if (!box) {
        GCALL(c, fn, 0x060A2330u);
        goto started;
    }
    GCALL(c, st093::F_0609E9C2, 0x060A22E2u);
    stage_box_template(BOX, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = BOX;
    GCALL(c, game::F_0606E0E0, 0x060A231Au);
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 060A23B4: the button check: button 0x0001 starts action 178, else 0x0004 action 176; R0 = 1 when one
// started. 060A23C0: the tests, R3 = the pressed word, R6 = 4, R7 = 1, PR pushed.
SH2_INNER(st093_button_check, 0x060A23B4u, 0x060A23C0u)
void st093_button_check(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A23B4;
    if (entry == 0x060A23C0u) goto tests;
    push_saves(c, S);
    c->r[3] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = 1;
tests:
    if ((c->r[3] & c->r[7]) != 0) {
        GCALL(c, st093::F_0609EBAC, 0x060A23CAu);
        c->r[0] = 1;
    } else if ((c->r[3] & c->r[6]) != 0) {
        GCALL(c, st093::F_0609EB68, 0x060A23D8u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A2426: the special-move check: the completed slots in their order (slot 8 only with the changed
// bit 0x0004, slots 10 to 14 only with 0x1000); a taken slot's flag is cleared once its setter is back,
// R0 = 1 whether or not the move could be paid. 060A2506: slot 11's move, R0 = 187, R12 = 1, R13 = 0,
// R3 = its setter, R14 = the actor.
SH2_INNER(st093_special_check, 0x060A2426u, 0x060A2506u)
void st093_special_check(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A2426;
    struct move {
        uint32_t slot;
        int facing;  // -1: kept
        uint32_t setter;
        bool needs_1000;
        uint32_t ret;
    };
    static const move MOVES[] = {
        {1, -1, game::F_0606C55E, false, 0x060A2446u},  {8, -1, st093::F_0609EC1C, false, 0x060A2464u},
        {9, -1, st093::F_0609EC44, false, 0x060A247Cu}, {12, 0, st093::F_0609ECF0, true, 0x060A24A0u},
        {13, 1, st093::F_0609ECF0, true, 0x060A24BCu},  {10, 0, st093::F_0609ECBA, true, 0x060A24E0u},
        {11, 1, st093::F_0609ECBA, true, 0x060A250Cu},  {14, -1, st093::F_0609EC84, true, 0x060A2524u},
    };
    const move *m = nullptr;
    uint32_t changed = 0;
    if (entry == 0x060A2506u) {
        m = &MOVES[6];
        wr8(c->r[14] + c->r[0], c->r[12]);
        goto call;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    changed = rd16(c->r[14] + 422);
    for (const move &k : MOVES) {
        if (k.needs_1000 && (changed & 0x1000u) == 0) break;
        if (rd8(c->r[14] + done_of(k.slot)) != 1) continue;
        if (k.slot == 8 && (changed & 0x0004u) == 0) continue;
        m = &k;
        break;
    }
    if (m == nullptr) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (m->facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)m->facing);
    c->r[3] = m->setter;
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], m->ret);
    wr8(c->r[14] + done_of(m->slot), c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, S);
    RTS(c);
}
