// The first character kind's decisions: the check dispatcher (without a pending reaction: the movement
// decision by check bit 0, the ground attacks by bit 1, the air attacks by bit 3), the movement decision
// (plane change, guards, jump, turns, crouch and rise, walk and stop), the ground attacks (the recognised
// runs 23 and 24, the attacks by the direction and the stance, action 160's extra box), the air attacks
// and the command reactions (actions 46 and 218). Frames: R14 and PR; the return points are chosen inside
// the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_060A0BFA(sh2_ctx *c);

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr uint32_t DONE_1 = 294, DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_11 = 334;

void leave(sh2_ctx *c) {
    pop_saves(c, FRAME);
    RTS(c);
}

// R0 = v and the frame popped.
void leave_with(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    leave(c);
}

enum command_entry : uint32_t {
    K_START = 0x06099E10u,
    K_SLOT_1 = 0x06099E16u,
    K_SLOT_11 = 0x06099E32u,
};

}  // namespace

// 06099A26: the check dispatcher, R4 = the actor. 06099A48: the call of the ground attack decision
// (check bit 1 set), in the frame with R14 = the actor, the register the body holds there (no other path
// reaches it).
SH2_INNER(st241_checks, 0x06099A26u, 0x06099A48u)
void st241_checks(sh2_ctx *c, uint32_t e) {
    if (e == 0x06099A48u) goto ground;
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st241::F_06099A90, 0x06099A42u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
    ground:
        GCALL_ARGS(c, st241::F_06099C32, 0x06099A4Cu, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st241::F_06099D7A, 0x06099A5Eu, c->r[14]);
    leave(c);
}

// 06099A90: the movement decision, R4 = the actor. 06099B48: the standing turn's test for facing 1, which
// the test for facing 0 runs on into (past the action 17 and stance tests), in the frame with R14 = the
// actor, the register the body holds there (no other path reaches it); the tests after it follow.
SH2_INNER(st241_movement, 0x06099A90u, 0x06099B48u)
void st241_movement(sh2_ctx *c, uint32_t e) {
    uint32_t a, held, action, to = 0;
    int32_t face, stance;
    if (e == 0x06099B48u) {
        a = c->r[14];
        held = rd16(a + act::HELD), action = rd8(a + act::ACTION);
        face = rds8(a + act::FACING), stance = rds8(a + act::CROUCH);
        goto turn_1;
    }
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    a = c->r[14];
    held = rd16(a + act::HELD), action = rd8(a + act::ACTION);
    face = rds8(a + act::FACING), stance = rds8(a + act::CROUCH);
    if (held & 0xA800u) {
        to = game::F_0606C25C;
        goto call;
    }
    if (held & 0x0002u) {
        to = (held & 0x0010u) ? game::F_0606AE20 : (held & 0x0020u) ? game::F_0606AE7C : game::F_0606ADC4;
        goto call;
    }
    if (action != 25 && (held & 0x0010u)) {
        to = game::F_0606AB4E;
        goto call;
    }
    if (action == 17 || stance != 0) goto crouched;
    if (face == 0 && (held & 0x40u)) {
        wr8(a + act::FACING, 1);
        to = game::F_0606AAAC;
        goto call;
    }
turn_1:
    if (face == 1 && (held & 0x80u)) {
        wr8(a + act::FACING, 0);
        to = game::F_0606AAAC;
        goto call;
    }
crouched:
    if (action != 19 && stance == 1 && ((face == 0 && (held & 0x40u)) || (face == 1 && (held & 0x80u)))) {
        wr8(a + act::FACING, face == 0 ? 1 : 0);
        to = game::F_0606AAF4;
    } else if (action != 20 && stance == 0 && (held & 0x0020u)) {
        to = game::F_0606AA5C;
    } else if (action != 21 && stance == 1 && !(held & 0x0020u)) {
        to = game::F_0606AA84;
    } else if (action != 21 && (action == 16 || action == 1) && stance == 0 &&
               (((held & 0xF0u) == 0x80u && face == 0) || ((held & 0xF0u) == 0x40u && face == 1))) {
        to = game::F_0606AB1C;
    } else if (action == 22 && (held & 0xF0u) == 0) {
        to = game::F_0606AA00;
    }
call:
    if (to != 0) GCALL_ARGS(c, to, 0x06099C2Au, c->r[14]);
    leave(c);
}

// 06099C32: the ground attack decision, R4 = the actor; R0 = 1 when an action started.
SH2_ENTRY void st241_06099C32(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23 && rd8(a + DONE_2) == 1) {
        wr8(a + act::FACING, 0);
        GCALL_ARGS(c, st241::F_06099EA8, 0x06099C56u, c->r[14]);
        wr8(a + DONE_2, 0);
        return leave_with(c, 1);
    }
    if (action != 23 && rd8(a + DONE_3) == 1) {
        wr8(a + act::FACING, 1);
        GCALL_ARGS(c, st241::F_06099EA8, 0x06099C72u, c->r[14]);
        wr8(a + DONE_3, 0);
        return leave_with(c, 1);
    }
    if (action != 24 && rd8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st241::F_06099F0C, 0x06099C8Au, c->r[14]);
        wr8(a + DONE_4, 0);
        return leave_with(c, 1);
    }
    const uint32_t held = rd16(a + act::HELD), pressed = rd16(a + act::PRESSED), dir = held & 0xF0u;
    if (dir == 0x80u || dir == 0x40u) {
        if (pressed & 0x0001u) {
            GCALL_ARGS(c, game::F_0606AF70, 0x06099CAEu, c->r[14]);
            return leave_with(c, 1);
        }
        if (pressed & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x06099CBCu, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8), wr16(b + 8, 0xFFF8u), wr16(b + 10, 0);
            wr16(b + 12, 24), wr16(b + 14, 8), wr16(b + 16, 24);
            wr16(b + 18, 32), wr16(b + 20, 0), wr16(b + 22, 32);
            GCALL_ARGS(c, game::F_0606E0E0, 0x06099D0Eu, c->r[14], b);
            return leave_with(c, 1);
        }
    }
    uint32_t to = 0;
    if (held & 0x0020u)
        to = (pressed & 0x0001u) ? game::F_0606B058 : (pressed & 0x0004u) ? game::F_0606AFD4 : 0;
    else
        to = (pressed & 0x0001u) ? game::F_0606AF70 : (pressed & 0x0004u) ? game::F_0606AF0C : 0;
    if (to == 0) return leave_with(c, 0);
    GCALL_ARGS(c, to, 0x06099D6Cu, c->r[14]);
    leave_with(c, 1);
}

// 06099D7A: the air attack decision, R4 = the actor; R0 = 1 when an action started.
SH2_ENTRY void st241_06099D7A(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t held = rd16(c->r[14] + act::HELD), pressed = rd16(c->r[14] + act::PRESSED);
    uint32_t to = 0;
    if (pressed & 0x0001u)
        to = game::F_0606B100;
    else if (pressed & 0x0004u)
        to = (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    if (to == 0) return leave_with(c, 0);
    GCALL_ARGS(c, to, 0x06099DFCu, c->r[14]);
    leave_with(c, 1);
}

// 06099E10: the command reactions, R4 = the actor; R0 = 1 when an action started. 06099E16: at slot 1's
// test (R14 = the actor, R0 = 294). 06099E32: at slot 11's test (R14 = the actor). None started: the
// shared exit (R0 = 0).
SH2_INNER(st241_commands, 0x06099E10u, 0x06099E16u, 0x06099E32u)
void st241_commands(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case K_START: break;
    case K_SLOT_1: goto slot_1;
    case K_SLOT_11: goto slot_11;
    }
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    c->r[0] = DONE_1;
slot_1:
    if (rd8(c->r[14] + c->r[0]) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x06099E24u, c->r[14]);
        wr8(c->r[14] + DONE_1, 0);
        return leave_with(c, 1);
    }
slot_11:
    if (rd8(c->r[14] + DONE_11) == 1) {
        GCALL_ARGS(c, game::F_06081174, 0x06099E40u, c->r[14]);
        wr8(c->r[14] + DONE_11, 0);
        return leave_with(c, 1);
    }
    vs_060A0BFA(c);
}
