// The scripted actor commands: one step of the command that a scene script gave an actor-table slot
// (turn, finish a button command, jump or walk into place, walk with a held direction, face, an action,
// two rules of dialogue lines, the glow that ends an actor, a countdown to the actor's end), the command
// byte rewritten when the step finishes or leads into the next command.
//
// Registers through the routine: R14 = the actor, R13 = the event record, R12 = the message queuer,
// R11 = the slot, R10 = 4 x slot, R9 = 1, R8 = 0. One word of locals below the saves: the party member's
// number (R6 at the call).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, ANCHOR = 56, PARAM = 80;  // fields of the event record
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t GLOW_HANDLER = game::F_0607B5EA;

uint32_t param(const sh2_ctx *c) {
    return rd32(c->r[13] + PARAM + c->r[10]);
}
void set_param(sh2_ctx *c, uint32_t v) {
    wr32(c->r[13] + PARAM + c->r[10], v);
}
void set_cmd(sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + CMD + c->r[11], v);
}
uint32_t anchor(const sh2_ctx *c) {
    return rd32(c->r[13] + ANCHOR);
}
uint32_t member(const sh2_ctx *c) {
    return rd32(c->r[15]);
}
// The queue's head is empty (its low 16 bits, R0 of the queue reader).
bool queue_empty(const sh2_ctx *c) {
    return (c->r[0] & 0xFFFFu) == 0;
}

// The glow's step: 4 below 128, 2 below 384, then a sixteenth of the distance past 368 over two.
uint32_t glow_next(uint32_t w) {
    if ((int32_t)w < 128) return w + 4;
    if ((int32_t)w < 384) return w + 2;
    int32_t s = (int32_t)w - 368;
    return w + (uint32_t)(s / 8);
}
// The effect count of the glow at w: a 32nd of it, at most 3, none past 383.
uint32_t glow_count(uint32_t w) {
    if ((int32_t)w >= 384) return 0;
    int32_t k = (int32_t)w / 32;
    return (uint32_t)(k > 3 ? 3 : k);
}

enum entry_point : uint32_t {
    E_START = 0x06099C3Cu,
    E_ARRIVED = 0x06099EC8u,
};

}  // namespace

// 06099C3C: one step of the command of slot R4 (record R5, party member R6: 1 to 5, 0 for slot 0, 255
// for others); R0 = the slot's command byte afterwards, or -1 for an empty slot.
// 06099EC8: the walk's arrival: the parameter = the centre, command 2, then the routine's exit.
SH2_INNER(st062_command, 0x06099C3Cu, 0x06099EC8u)
void st062_command(sh2_ctx *c, uint32_t e) {
    int16_t h = 0;
    if (e == E_ARRIVED) goto arrived;
    push_saves(c, st062::SAVES_06099C3C);
    push(c, c->r[6]);
    c->r[11] = c->r[4];
    c->r[13] = c->r[5];
    c->r[10] = 4 * c->r[11];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[10]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit_pop;
    }
    c->r[12] = game::F_06064B84;
    c->r[9] = 1;
    c->r[8] = 0;
    c->r[0] = rds8(c->r[13] + CMD + c->r[11]);
    c->r[7] = param(c);
    c->r[0] -= 2;
    if (c->r[0] >= 12) goto done;
    h = (int16_t)rds16(st062::COMMANDS + 2 * c->r[0]);
    switch (h) {
    case 30: goto turn;
    case 62: goto press;
    case 80: goto leap;
    case 170: goto walk_left;
    case 236: goto walk_right;
    case 326: goto hop;
    case 370: goto walk;
    case 518: goto action;
    case 606: goto lines1;
    case 730: goto lines2;
    case 886: goto glow;
    case 1466: goto countdown;
    default: GJUMP(c, st062::COMMAND_BASE + (uint32_t)(int32_t)h);
    }

    // Facing X = the parameter once standing.
turn:
    if (rd8(c->r[14] + act::ACTION) != 16) goto done;
    if (c->r[7] != 0) GCALL_ARGS(c, game::F_06062810, 0x06099D0Eu, c->r[14], c->r[7]);
    set_cmd(c, c->r[9]);
    goto done;

    // The button command of slot 4 finished.
press:
    GCALL_ARGS(c, game::F_0606285C, 0x06099D24u, c->r[14], 4u);
    set_cmd(c, c->r[9]);
    goto done;

    // From X 256 a jump into place, then the right edge for the next command.
leap:
    wr32(c->r[14] + act::X, 0x01000000u);
    switch (c->r[11]) {
    case 0:
        GCALL_ARGS(c, game::F_06062876, 0x06099D5Au, c->r[14], anchor(c) - 0x00400000u, 0x00600000u, 0u);
        break;
    case 1: GCALL_ARGS(c, game::F_06062876, 0x06099D66u, c->r[14], anchor(c) - 0x00600000u, 0u, 0u); break;
    case 2:
        GCALL_ARGS(c, game::F_06062876, 0x06099D72u, c->r[14], anchor(c) - 0x00600000u, 0x00C00000u, 0u);
        break;
    default: break;
    }
    set_param(c, rd32(EDGE_R));
    set_cmd(c, 2);
    goto done;

    // Walking left with the direction held; slot 7 draws the camera's centre along.
walk_left:
    wr16(c->r[14] + act::HELD, 0x0040);
    if (rd8(c->r[14] + act::ACTION) != 22) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099D9Au, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x06099DA2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 22);
        wr32(c->r[14] + act::VX, 0x00018000u);
        wr8(c->r[14] + act::FACING, 1);
    }
    if (c->r[11] == 7) wr32(c->r[13] + ANCHOR, rd32(c->r[14] + act::X) - 0x00400000u);
    goto done;

    // Walking right with the direction held until past the centre less 192.
walk_right:
    wr16(c->r[14] + act::HELD, 0x0080);
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)(anchor(c) - 0x00C00000u)) set_cmd(c, c->r[9]);
    goto done;

    // A jump out past the right edge, then the left edge for the next command.
hop:
    GCALL_ARGS(c, game::F_06062876, 0x06099E38u, c->r[14], rd32(EDGE_R) + 0x01000000u, 0x00600000u, 0u);
    set_param(c, rd32(EDGE_L));
    set_cmd(c, 2);
    goto done;

    // A walk to the slot's place beside the centre, at most 640 a frame away.
walk:
    c->r[5] = c->r[12];
    c->r[6] = c->r[9];
    switch (c->r[11]) {
    case 0: c->r[5] = anchor(c) - 0x00A00000u, c->r[6] = 0; break;
    case 1: c->r[5] = anchor(c) - 0x00600000u, c->r[6] = 0; break;
    case 2: c->r[5] = anchor(c) - 0x00600000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = anchor(c) + 0x00700000u, c->r[6] = 0; break;
    case 7: c->r[5] = anchor(c) + 0x00100000u, c->r[6] = 0; break;
    default: break;
    }
    c->r[4] = c->r[5] - rd32(c->r[14] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x06099EA2u);
    if ((int32_t)c->r[0] > 0x02800000) {
        if ((int32_t)c->r[5] >= (int32_t)rd32(c->r[14] + act::X))
            c->r[5] = rd32(c->r[14] + act::X) + 0x02800000u;
        else
            c->r[5] = rd32(c->r[14] + act::X) - 0x02800000u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099EC2u);
    if (c->r[0] != 0) goto done;
arrived:
    set_param(c, anchor(c));
    set_cmd(c, 2);
    goto done;

    // Action 66 in motion mode 2.
action:
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099EE8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 66);
    wr8(c->r[14] + act::MOTION, 2);
    set_cmd(c, c->r[9]);
    goto done;

    // The first dialogue rule: line 5, the member's line, and line 10 while the queue still holds one.
lines1:
    set_cmd(c, c->r[9]);
    GCALL(c, game::F_06064C34, 0x06099F42u);
    if (!queue_empty(c)) goto done;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[11]) < 0) goto done;
    GCALL_ARGS(c, c->r[12], 0x06099F54u, 5u);
    c->r[0] = member(c);
    if (c->r[0] == 1) {
        if (c->r[11] == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0)
            GCALL_ARGS(c, game::F_06064BAA, 0x06099F6Cu, 0u);
    } else if (c->r[0] >= 2 && c->r[0] <= 5) {
        GCALL_ARGS(c, c->r[12], 0x06099F7Cu, member(c) + 4);
    }
    GCALL(c, game::F_06064C34, 0x06099F86u);
    if (!queue_empty(c)) GCALL_ARGS(c, c->r[12], 0x06099F90u, 10u);
    goto done;

    // The second dialogue rule: the member's three lines.
lines2:
    set_cmd(c, c->r[9]);
    GCALL(c, game::F_06064C34, 0x06099FBEu);
    if (!queue_empty(c)) goto done;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[11]) < 0) goto done;
    c->r[0] = member(c);
    if (c->r[0] == 1) {
        if (c->r[11] == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0)
            GCALL_ARGS(c, game::F_06064BAA, 0x06099FE2u, 0u);
    } else if (c->r[0] >= 2 && c->r[0] <= 5) {
        GCALL_ARGS(c, c->r[12], 0x06099FF2u, member(c) + 9);
        GCALL_ARGS(c, c->r[12], 0x06099FFAu, 15u);
        GCALL_ARGS(c, c->r[12], 0x0609A004u, member(c) + 14);
    }
    goto done;

    // The glow: the actor in action 70 glows brighter each frame, an object per frame, and ends at 1024.
glow:
    if (param(c) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A06Au, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A072u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 70);
    }
    if ((int32_t)param(c) >= 768 && rds8(c->r[14] + act::ACTION) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A08Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
    }
    c->r[6] = glow_count(param(c));
    set_param(c, glow_next(param(c)));
    if ((int32_t)param(c) >= 1024) {
        wr16(c->r[14] + act::STATE, 2);
        set_cmd(c, 14);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x0609A0D0u, c->r[14], 32u, c->r[6]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609A0DAu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609A0EAu, 176u, 528u, c->r[0], GLOW_HANDLER);
    if (c->r[0] == 0) goto done;
    c->r[8] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A0FAu, c->r[8]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A102u, c->r[8] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A10Au, c->r[8] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A112u, c->r[8] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A11Au, c->r[8] + 196);
    wr8(c->r[8] + act::KIND, 1);
    wr8(c->r[8] + act::ACTION, 20);
    wr8(c->r[8] + act::MOTION, 0);
    wr16(c->r[8] + act::COLOUR, 0x1470);
    wr32(c->r[8] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[8] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[8] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x0609A15Cu, c->r[8]);
    wr8(c->r[8] + act::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[8] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[8] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[8] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609A18Au, c->r[14], c->r[8]);
    wr16(c->r[8] + act::SCALE, 0x0180);
    if (rd32(k0::STORY_FRAMES) & 1)
        wr16(c->r[8] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 2);
    else
        wr16(c->r[8] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 2);
    c->r[0] = param(c);
    if ((int32_t)c->r[0] <= 128) {
        wr16(c->r[8] + act::STRETCH_X, c->r[0]);
        wr16(c->r[8] + act::STRETCH_Y, c->r[0]);
    } else if ((int32_t)c->r[0] <= 384) {
        wr16(c->r[8] + act::STRETCH_X, c->r[0]);
        wr16(c->r[8] + act::STRETCH_Y, 128);
    } else {
        wr16(c->r[8] + act::STRETCH_X, 768 - c->r[0]);
        wr16(c->r[8] + act::STRETCH_Y, 2 * c->r[0] - 640);
    }
    goto done;

    // The countdown to the actor's end.
countdown:
    set_param(c, param(c) - 1);
    if (param(c) == 0) {
        wr16(c->r[14] + act::STATE, 2);
        set_cmd(c, 14);
    }

done:
    c->r[0] = rds8(c->r[13] + CMD + c->r[11]);
exit_pop:
    c->r[15] += 4;
    pop_saves(c, st062::SAVES_06099C3C);
    RTS(c);
}
