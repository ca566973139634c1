// The scene command of one actor, one frame of it: the scenes write a command and its parameter for the
// actor of a slot into the flow record, and this runs it and hands back what is left of it. Commands
// 2 to 11 by the module's command table: face a point, be placed, follow the leader, hold the power pose,
// the power burst, speak, walk into line, jump into line, run off to the left, leave.
//
// Frame: R14 to R8 and PR pushed, two words of locals below them: the window's target W (+0) and the
// actor's index (+4). R14 = the flow record, R13 = the actor, R12 = the slot, R11 = the command byte's
// address, R10 = the parameter's address, R9 = the action on entry, R8 = the leader (slot 0's actor).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, TARGET = 56, PARAM = 80;  // fields of the flow record
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// The command's code, by its displacement from the table's base.
enum : int16_t {
    FACE = 28,
    PLACE = 54,
    FOLLOW = 164,
    POSE = 284,
    BURST = 338,
    SPEAK = 458,
    WALK = 532,
    JUMP = 736,
    RUN_OFF = 892,
    LEAVE = 1002,
};

uint32_t param(sh2_ctx *c) {
    return rd32(c->r[10]);
}
void set_param(sh2_ctx *c, uint32_t v) {
    wr32(c->r[10], v);
}
void command(sh2_ctx *c, uint32_t v) {
    wr8(c->r[11], v);
}
uint32_t w_of(sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t index_of(sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}

}  // namespace

// 06099F62: the scene command of the actor in slot R4 with the flow record R5 and the actor's index R6
// (0 for slot 0, 1 to 5 for the players, 255 for the others); R0 = the command left (sign-extended), or
// -1 when the slot is empty.
SH2_ENTRY void st071_06099F62(sh2_ctx *c) {
    int16_t d = 0;
    uint32_t x = 0, z = 0, k = 0;
    push_saves(c, st071::SAVES_06099F62);
    c->r[15] -= 8;
    c->r[14] = c->r[5];
    c->r[12] = c->r[4];
    wr32(c->r[15] + 4, c->r[6]);
    wr32(c->r[15], rd32(c->r[14] + TARGET));
    c->r[13] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    if (c->r[13] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto end;
    }
    c->r[8] = rd32(k0::STORY_ACTORS);
    c->r[9] = rd8(c->r[13] + act::ACTION);
    c->r[11] = c->r[14] + CMD + c->r[12];
    c->r[10] = c->r[14] + PARAM + 4 * c->r[12];
    c->r[0] = rds8(c->r[11]) - 2;
    if (c->r[0] >= 10) goto result;
    d = (int16_t)rds16(st071::COMMANDS + 2 * c->r[0]);
    switch (d) {
    case FACE: goto face;
    case PLACE: goto place;
    case FOLLOW: goto follow;
    case POSE: goto pose;
    case BURST: goto burst;
    case SPEAK: goto speak;
    case WALK: goto walk;
    case JUMP: goto jump;
    case RUN_OFF: goto run_off;
    case LEAVE: goto leave;
    default: GJUMP(c, st071::COMMAND_BASE + (uint32_t)(int32_t)d);
    }

    // Face the point P once on the floor.
face:
    if ((int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR)) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x0609A00Au, c->r[13], param(c));
    command(c, 1);
    goto result;

    // Placed at the slot's start point; the second player's companion in slot 6 with it.
place:
    command(c, 1);
    if (c->r[12] >= 9 && c->r[12] <= 11) GCALL_ARGS(c, game::F_06061B94, 0x0609A05Au, c->r[13]);
    switch (c->r[12]) {  // the scenes place only these slots
    case 0:
    case 1: x = 0x02C00000u, z = 0; break;
    case 2: x = 0x02C00000u, z = 0x600000u; break;
    case 9: x = 0x02000000u, z = 0; break;
    case 10: x = 0x02000000u, z = 0x600000u; break;
    case 11: x = 0x02000000u, z = 0xC00000u; break;
    }
    wr8(c->r[13] + 279, 0);
    wr32(c->r[13] + act::X, x);
    wr32(c->r[13] + act::DEPTH, z);
    if (index_of(c) == 3) {
        c->r[3] = rd32(k0::STORY_ACTORS + 4 * 6);
        wr32(c->r[3] + act::X, x);
        wr32(c->r[3] + act::DEPTH, z);
    }
    goto result;

    // Follow the leader at 0x700000 on the slot's side; then face the leader.
follow:
    c->r[5] = rd32(c->r[8] + act::X) + (c->r[12] == 1 ? 0u - 0x700000u : 0x700000u);
    c->r[6] = rd32(c->r[8] + act::DEPTH);
    c->r[4] = c->r[13];
    GCALL(c, game::F_06062970, 0x0609A0DEu);
    if (c->r[0] != 0) goto result;
    set_param(c, rd32(c->r[8] + act::X));
    command(c, 2);
    goto result;

    // The power pose, held on its third frame, with its effects.
pose:
    if (c->r[9] != 97) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A104u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 97);
    }
    if (rd8(c->r[13] + act::FRAME) >= 2) {
        wr8(c->r[13] + act::FRAME, 2);
        wr16(c->r[13] + act::FRAME_TIMER, 0);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x0609A126u, c->r[13], 16u, 3u);
    goto result;

    // The power burst: 128 frames of effects, fewer as they run down, then standing.
burst:
    if (c->r[9] != 88) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A13Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 88);
        set_param(c, 128);
    }
    k = (int32_t)param(c) >= 128 ? 3u : (uint32_t)((int32_t)param(c) / 32);
    GCALL_ARGS(c, game::F_06062AE8, 0x0609A170u, c->r[13], 16u, k);
    set_param(c, param(c) - 1);
    if (param(c) != 0) goto result;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A18Cu, c->r[13]);
    wr8(c->r[13] + act::ACTION, 16);
    command(c, 1);
    goto result;

    // Speak: message 6 and the player's own when the queue is empty.
speak:
    command(c, 1);
    GCALL(c, game::F_06064C34, 0x0609A1B2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    GCALL_ARGS(c, game::F_06064B84, 0x0609A1BEu, 6u);
    if (index_of(c) - 1 < 5) GCALL_ARGS(c, game::F_06064B84, 0x0609A1DCu, index_of(c));
    goto result;

    // Walk into line after a delay counted in standing frames.
walk:
    if (param(c) != 0) {
        if (c->r[9] == 16) set_param(c, param(c) - 1);
        goto result;
    }
    switch (c->r[12]) {
    case 0: x = w_of(c) - 0xA00000u, z = rd32(c->r[13] + act::DEPTH); break;
    case 1: x = w_of(c) - 0x600000u, z = rd32(c->r[8] + act::DEPTH); break;
    case 2:
        x = w_of(c) - 0x600000u;
        z = rd32(c->r[8] + act::DEPTH) == 0x600000u ? 0 : 0x600000u;
        break;
    case 7:
        wr8(c->r[13] + 280, 1);
        x = w_of(c) + 0x600000u, z = rd32(c->r[8] + act::DEPTH);
        break;
    default:
        wr8(c->r[13] + 280, 1);
        c->r[1] = c->r[12];
        c->r[0] = 3;
        GCALL(c, k0::F_0601B7A4, 0x0609A27Au);
        x = w_of(c) + 0x900000u + (c->r[12] - 9) * 0x100000u;
        z = c->r[0] * 0x600000u;
        break;
    }
    GCALL_ARGS(c, game::F_06062970, 0x0609A29Cu, c->r[13], x, z);
    if (c->r[0] != 0) goto result;
    set_param(c, w_of(c));
    command(c, 2);
    goto result;

    // Jump into line.
jump:
    x = w_of(c), z = 0;
    switch (c->r[12]) {
    case 0: x -= 0x800000u; break;
    case 1: x -= 0x200000u; break;
    case 2: x -= 0x200000u, z = 0x600000u; break;
    case 9: x += 0x500000u; break;
    case 10: x += 0x800000u, z = 0x600000u; break;
    case 11: x += 0x500000u, z = 0xC00000u; break;
    }
    GCALL_ARGS(c, game::F_06062876, 0x0609A344u, c->r[13], x, z, 0u);
    set_param(c, rd32(c->r[14] + TARGET));
    command(c, 2);
    goto result;

    // Run off to the left, then jump out past the left edge.
run_off:
    if (c->r[9] != 23) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A364u, c->r[13]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A36Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 23);
        wr32(c->r[13] + act::VX, 0x40000);
        wr8(c->r[13] + act::FACING, 1);
    }
    if ((int32_t)rd32(c->r[13] + act::X) > (int32_t)(rd32(EDGE_L) + 0x400000u)) goto result;
    wr8(c->r[13] + 280, 1);
    GCALL_ARGS(c, game::F_06062876, 0x0609A3AEu, c->r[13], rd32(EDGE_L) - 0x1000000u, rd32(c->r[13] + 156),
               0u);
    set_param(c, c->r[0] - 8);
    command(c, 11);
    goto result;

    // Leave: the actor's task ends when the count runs out.
leave:
    set_param(c, param(c) - 1);
    if (param(c) != 0) goto result;
    wr16(c->r[13] + act::STATE, 2);
    command(c, 12);

result:
    c->r[0] = rds8(c->r[14] + CMD + c->r[12]);
end:
    c->r[15] += 8;
    pop_saves(c, st071::SAVES_06099F62);
    RTS(c);
}
