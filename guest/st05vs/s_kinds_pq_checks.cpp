// The input checks of fighter kinds P and Q, which turn the pad words (a player's or the ones the
// control task writes) into actions: kind P's movement check (kind Q runs the first half's one), the
// ground-attack checks (kind Q's with the two run commands and the attack box of action 161), the
// command-special checks (slots 8 and 9) and the airborne attack checks. The checks that return R0 give
// 1 when they started an action, else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, UP = 0x0010u, DOWN = 0x0020u;
constexpr uint32_t PLANES = 0x8000u | 0x2000u | 0x0800u;

// The command-done byte of recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// Kind P's movement check of actor R4 (R14 pushed, R14 = the held word), from its start or from the
// walk rule (`walk`); the first rule that applies enters its setter by a tail jump.
// 0609A36C: kind P's movement check of actor R4 (flag bit 0); no result used.
// 0609A488: its walk and stand rules (R14 pushed and holding the held word, R4 = the actor).
SH2_INNER(st05vs_movement, 0x0609A36Cu, 0x0609A488u)
void st05vs_movement(sh2_ctx *c, uint32_t entry) {
    const bool walk = entry == 0x0609A488u;
    const sh2_saves &S = st05vs::SAVES_0609A36C;
    const uint32_t a = c->r[4];
    uint32_t to = 0;
    if (walk) goto walk;
    push_saves(c, S);
    c->r[14] = (uint32_t)(int32_t)rds16(a + act::HELD);
    {
        const uint32_t h = c->r[14], action = rd8(a + act::ACTION), crouch = rd8(a + act::CROUCH);
        const uint32_t facing = rd8(a + act::FACING);
        // A turn: facing 0 with 0x40 held, or facing 1 with 0x80 held.
        const bool against = (facing == 0 && (h & DIR_1) != 0) || (facing == 1 && (h & DIR_0) != 0);
        if (h & PLANES) {
            to = game::F_0606C25C;
        } else if (action != 25 && (h & UP) != 0) {
            to = game::F_0606AB4E;
        } else if (action != 17 && crouch == 0 && against) {
            wr8(a + act::FACING, facing == 0 ? 1 : 0);
            to = game::F_0606AAAC;
        } else if (action != 19 && crouch == 1 && against) {
            wr8(a + act::FACING, facing == 0 ? 1 : 0);
            to = game::F_0606AAF4;
        } else if (action != 20 && crouch == 0 && (h & DOWN) != 0) {
            to = game::F_0606AA5C;
        } else if (action == 21) {
            return leave(c, S);
        } else if (crouch == 1 && (h & DOWN) == 0) {
            to = game::F_0606AA84;
        }
        if (to != 0) goto go;
    }
walk : {
    // 0609A488: walking forward from standing (action 16 or 1), standing from walking.
    const uint32_t d = c->r[14] & DIRS, action = rd8(a + act::ACTION), facing = rd8(a + act::FACING);
    if ((action == 16 || action == 1) && rd8(a + act::CROUCH) == 0) {
        if ((d == DIR_0 && facing == 0) || (d == DIR_1 && facing == 1)) to = game::F_0606AB1C;
    } else if (action == 22 && d == 0) {
        to = game::F_0606AA00;
    }
    if (to == 0) return leave(c, S);
}
go:
    c->r[4] = a;
    pop_saves(c, S);
    GJUMP(c, to);
}

namespace {

// The ground-attack checks of actor R4 (R13 = 0, R11 = 1, R12 = the action).
struct ground {
    bool runs;  // kind Q: the run commands of slots 2 and 3 (action 23), the attack box of action 161
    uint32_t run, back_jump, low, low_diagonal, slide;
    uint32_t ret_run, ret_run1, ret_back, ret_set, ret_161, ret_box;
};

void ground_attack(sh2_ctx *c, const ground &k) {
    const sh2_saves &S = st05vs::SAVES_0609A4E4;
    uint32_t setter = 0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (k.runs && c->r[12] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, k.run, k.ret_run);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, k.run, k.ret_run1);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
    }
    if (c->r[12] != 24 && rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, k.back_jump, k.ret_back);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
    {
        const uint32_t d = rd16(c->r[14] + act::HELD) & DIRS;
        const uint32_t n = rd16(c->r[14] + act::PRESSED);
        uint32_t one = 0, four = 0;
        if (d == 0) {
            one = game::F_0606AF70;
            four = game::F_0606AF0C;
        } else if (d == DIR_0 || d == DIR_1) {
            one = game::F_0606AFA2;
            four = game::F_0606AF3E;
        } else if (d == DOWN) {
            one = game::F_0606B058;
            four = k.low;
        } else if (d & DOWN) {
            one = k.low_diagonal;
            four = k.slide;
        }
        if (n & 0x0001u)
            setter = one;
        else if (n & 0x0004u)
            setter = four;
    }
    if (setter == 0) {
        c->r[0] = c->r[13];
        return leave(c, S);
    }
    c->r[4] = c->r[14];
    if (!k.runs || setter != game::F_0606AF3E) {
        GCALL(c, setter, k.ret_set);
        goto yes;
    }
    GCALL(c, game::F_0606AF3E, k.ret_161);
    stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, k.ret_box);
yes:
    c->r[0] = c->r[11];
    leave(c, S);
}

// The command-special checks of actor R4 (R13 = 0): a set slot 8 starts action 216 facing 0, else a set
// slot 9 facing 1; the byte is cleared after the start. No pad word is read.
void special(sh2_ctx *c, uint32_t dash, uint32_t ret) {
    const sh2_saves &S = st05vs::SAVES_0609A64E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + done_of(8)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, dash, ret);
        wr8(c->r[14] + done_of(8), c->r[13]);
    } else if (rd8(c->r[14] + done_of(9)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, dash, ret + 0x1Eu);
        wr8(c->r[14] + done_of(9), c->r[13]);
    } else {
        c->r[0] = 0;
        return leave(c, S);
    }
    c->r[0] = 1;
    leave(c, S);
}

// The airborne attack checks of actor R4: with down held a newly pressed 0x01 is action 179 and 0x04
// action 177, else 178 and 176.
void airborne(sh2_ctx *c, uint32_t ret) {
    const sh2_saves &S = st05vs::SAVES_0609A5DC;
    push_saves(c, S);
    const uint32_t h = rd16(c->r[4] + act::HELD), n = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (n & 0x0001u)
        setter = (h & DOWN) ? game::F_0606B122 : game::F_0606B100;
    else if (n & 0x0004u)
        setter = (h & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        c->r[0] = 0;
        return leave(c, S);
    }
    GCALL(c, setter, ret);
    c->r[0] = 1;
    leave(c, S);
}

const ground GROUND_P{false,
                      0,
                      st05vs::F_0609A078,
                      st05vs::F_0609A0E4,
                      st05vs::F_0609A11C,
                      st05vs::F_0609A190,
                      0,
                      0,
                      0x0609A504u,
                      0x0609A5B4u,
                      0,
                      0};
const ground GROUND_Q{true,
                      st05vs::F_0609C282,
                      st05vs::F_0609C2B8,
                      st05vs::F_0609C358,
                      st05vs::F_0609C3C8,
                      st05vs::F_0609C400,
                      0x0609C798u,
                      0x0609C7B0u,
                      0x0609C7CCu,
                      0x0609C8B4u,
                      0x0609C8BCu,
                      0x0609C8E4u};

}  // namespace

// 0609A4E4: kind P's ground-attack check: the back jump of slot 4 outside action 24, then the newly
// pressed button by the directions held.
SH2_ENTRY void st05vs_0609A4E4(sh2_ctx *c) {
    ground_attack(c, GROUND_P);
}
// 0609A5DC: kind P's airborne attack check.
SH2_ENTRY void st05vs_0609A5DC(sh2_ctx *c) {
    airborne(c, 0x0609A630u);
}
// 0609A64E: kind P's command-special check.
SH2_ENTRY void st05vs_0609A64E(sh2_ctx *c) {
    special(c, st05vs::F_0609A1CE, 0x0609A664u);
}
// 0609C774: kind Q's ground-attack check: outside action 23 the runs of slots 2 and 3, then as kind
// P's, with the attack box after action 161.
SH2_ENTRY void st05vs_0609C774(sh2_ctx *c) {
    ground_attack(c, GROUND_Q);
}
// 0609C8F8: kind Q's airborne attack check.
SH2_ENTRY void st05vs_0609C8F8(sh2_ctx *c) {
    airborne(c, 0x0609C94Cu);
}
// 0609C96A: kind Q's command-special check.
SH2_ENTRY void st05vs_0609C96A(sh2_ctx *c) {
    special(c, st05vs::F_0609C43E, 0x0609C980u);
}
