// Kind B20A: the command specials of the standard slots 2 to 4 and the ground attacks, the air attacks,
// and the specials of slots 8 and 9. Each returns R0 = 1 when it started an action, else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_060A509E(sh2_ctx *c);

SH2_SAME(0x0609B91A, vs_060A5098)       // the air attacks' exit with R0 = 1
SH2_SAME(0x0609B92A, vs_060A5098)       // the same exit after action 176
SH2_SAME(0x0609B984, m_0krnl_06016810)  // R0 = 0

namespace {

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The attack box of action 161.
constexpr uint16_t BOX_161[9] = {8, 0xFFE2u, 0, 32, 4, 8, 0, 8, 8};

// ---- Command specials and ground attacks. Frame R14, R13, R12, R11, PR; R14 = the actor, R13 = 0,
// R11 = 1; R7 = the held word, R6 (and R12 from the buttons on) its direction bits, R5 = pressed 0x01,
// R4 = pressed 0x04.

enum ground_entry : uint32_t {
    // 0609B740: the command specials of slots 2, 3 and 4 (actions 23 and 24), then the ground attacks by the
    // pressed buttons and the held direction bits, of actor R4.
    G_START = 0x0609B740u,
    // 0609B744: the same with R14 = the actor pushed and set.
    G_PUSHED = 0x0609B744u,
    // 0609B782: the slot-3 special when T (its completed byte is 1), else the slot-4 test.
    G_SLOT_3 = 0x0609B782u,
    // 0609B7E2: no direction held: action 162 on button 0x01, else 160 on 0x04.
    G_NO_DIR = 0x0609B7E2u,
    // 0609B80E: action 163.
    G_163 = 0x0609B80Eu,
    // 0609B858: the attacks of the held 0x20 alone (R12 = the direction bits), then those of 0x20 with
    // others.
    G_LOW = 0x0609B858u,
    // 0609B866: the setter in R3, then R0 = 1.
    G_CALL_R3 = 0x0609B866u,
    // 0609B8B6: action 169, then R0 = 1.
    G_169 = 0x0609B8B6u,
};

void ground_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st072::SAVES_0609B740);
    RTS(c);
}

}  // namespace

SH2_INNER(st072_ground, 0x0609B740u, 0x0609B744u, 0x0609B782u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B858u,
          0x0609B866u, 0x0609B8B6u)
void st072_ground(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, p = 0;
    switch (e) {
    case G_START: break;
    case G_PUSHED: goto pushed;
    case G_SLOT_3: a = c->r[14]; goto slot_3;
    case G_NO_DIR: a = c->r[14]; goto no_dir;
    case G_163: a = c->r[14]; goto start_163;
    case G_LOW: a = c->r[14]; goto low;
    case G_CALL_R3: a = c->r[14]; goto call_r3;
    case G_169: a = c->r[14]; goto start_169;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
pushed:
    push_saves(c, st072::SAVES_0609B740, 1);
    a = c->r[14];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)(int32_t)rds16(a + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    c->r[4] = rd8(a + act::ACTION);
    if (c->r[4] != 23) {
        if (rds8(a + done_of(2)) == 1) {
            wr8(a + act::FACING, c->r[13]);
            c->r[4] = a;
            GCALL(c, st072::F_0609B20A, 0x0609B774u);
            wr8(c->r[14] + done_of(2), c->r[13]);
            return ground_exit(c, c->r[11]);
        }
        c->t = rds8(a + done_of(3)) == 1;
    slot_3:
        if (c->t) {
            wr8(a + act::FACING, c->r[11]);
            c->r[4] = a;
            GCALL(c, st072::F_0609B20A, 0x0609B78Cu);
            wr8(c->r[14] + done_of(3), c->r[13]);
            return ground_exit(c, c->r[11]);
        }
    }
    if (rd8(a + act::ACTION) != 24 && rds8(a + done_of(4)) == 1) {
        c->r[4] = a;
        GCALL(c, st072::F_0609B240, 0x0609B7C6u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        return ground_exit(c, c->r[11]);
    }
    p = rd16(a + act::PRESSED);
    c->r[5] = p & 0x01u;
    c->r[4] = p & 0x04u;
    c->r[12] = c->r[6];
    if (c->r[12] == 0) {
    no_dir:
        if (c->r[5] != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF70, 0x0609B7ECu);
            return ground_exit(c, c->r[11]);
        }
        if (c->r[4] != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF0C, 0x0609B7FAu);
            return ground_exit(c, c->r[11]);
        }
        return ground_exit(c, c->r[13]);
    }
    if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5] != 0) {
        start_163:
            c->r[4] = a;
            GCALL(c, game::F_0606AFA2, 0x0609B814u);
            return ground_exit(c, c->r[11]);
        }
        if (c->r[4] != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF3E, 0x0609B822u);
            stage_box_template(game::BOX_REQUEST, BOX_161);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x0609B856u);
            return ground_exit(c, c->r[11]);
        }
        goto any_low;
    }
low:
    if (c->r[12] == 0x20u) {
        if (c->r[5] != 0) {
            c->r[3] = game::F_0606B058;
        call_r3:
            c->r[4] = a;
            GCALL(c, c->r[3], 0x0609B86Au);
            return ground_exit(c, c->r[11]);
        }
        if (c->r[4] != 0) {
            c->r[4] = a;
            GCALL(c, st072::F_0609B364, 0x0609B876u);
            return ground_exit(c, c->r[11]);
        }
    }
any_low:
    if (c->r[7] & 0x20u) {
        if (c->r[5] != 0) {
            c->r[4] = a;
            GCALL(c, st072::F_0609B39C, 0x0609B8AEu);
            return ground_exit(c, c->r[11]);
        }
        if (c->r[4] != 0) {
        start_169:
            c->r[4] = a;
            GCALL(c, st072::F_0609B3D4, 0x0609B8BAu);
            return ground_exit(c, c->r[11]);
        }
    }
    ground_exit(c, c->r[13]);
}

namespace {

// ---- Air attacks. Frame PR and a local (the held word at SP); R5 = pressed, R6 = 4 (then pressed 0x04),
// R7 = pressed 0x01, T = held 0x20 clear.

enum air_entry : uint32_t {
    // 0609B8CC: the air attacks of actor R4: 178 or 176 by the buttons, 179 or 177 with 0x20 held.
    AIR_START = 0x0609B8CCu,
    // 0609B8E8: the air attacks' button tests (frame and registers set).
    AIR_TESTS = 0x0609B8E8u,
    // 0609B8FE: action 177 on button 0x04 (R6 = pressed 0x04) with 0x20 held.
    AIR_177 = 0x0609B8FEu,
};

}  // namespace

SH2_INNER(st072_air, 0x0609B8CCu, 0x0609B8E8u, 0x0609B8FEu)
void st072_air(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    switch (e) {
    case AIR_START: break;
    case AIR_TESTS: goto tests;
    case AIR_177: goto test_177;
    }
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(a + act::HELD));
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[5] = rd16(a + act::PRESSED);
    c->r[7] &= c->r[5];
    c->t = (rd16(c->r[15]) & 0x20u) == 0;
tests:
    if (!c->t) {
        if (c->r[7] != 0) {
            GCALL(c, game::F_0606B122, 0x0609B8F6u);
            return vs_060A5098(c);
        }
        c->r[6] &= c->r[5];
    test_177:
        if (c->r[6] == 0) return vs_060A509E(c);
        GCALL(c, game::F_0606B0DE, 0x0609B908u);
        return vs_060A5098(c);
    }
    if (c->r[7] != 0) {
        GCALL(c, game::F_0606B100, 0x0609B91Au);
        return vs_060A5098(c);
    }
    c->r[6] &= c->r[5];
    if (c->r[6] == 0) return vs_060A509E(c);
    GCALL(c, game::F_0606B0BC, 0x0609B92Cu);
    vs_060A5098(c);
}

namespace {

// ---- Specials of slots 8 and 9. Frame R14, R13, PR; R14 = the actor, T = (slot 8 completed).

void slots_8_9(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[13] = 0;
    if (c->t) {
        wr8(a + act::FACING, c->r[13]);
        c->r[4] = a;
        GCALL(c, st072::F_0609B412, 0x0609B958u);
        wr8(c->r[14] + done_of(8), c->r[13]);
        c->r[0] = 1;
    } else if (rds8(a + done_of(9)) == 1) {
        wr8(a + act::FACING, 1);
        c->r[4] = a;
        GCALL(c, st072::F_0609B412, 0x0609B972u);
        wr8(c->r[14] + done_of(9), c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st072::SAVES_0609B93E);
    RTS(c);
}

}  // namespace

// 0609B8CA: one word popped into R14, then the air attacks.
SH2_ENTRY void st072_0609B8CA(sh2_ctx *c) {
    c->r[14] = pop(c);
    st072_air(c, AIR_START);
}

// 0609B93E: the specials of slots 8 and 9 of actor R4: action 216 facing 0 or 1.
SH2_ENTRY void st072_0609B93E(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609B93E);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(8));
    c->t = c->r[0] == 1;
    slots_8_9(c);
}
// 0609B94C: the same from the slot-8 test (T set by it).
SH2_ENTRY void st072_0609B94C(sh2_ctx *c) {
    slots_8_9(c);
}
