// The stage script's helpers: the level of a new enemy and the slot command interpreter that moves one
// scripted actor a frame further.
//
// The interpreter's registers: R12 = the slot, R13 = the script record, R9 = 4 x slot, R14 = the actor,
// R10 = 0, R11 = 1, R7 = depth 96.0, R8 = -64.0; its local word holds the actor's X at entry.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Script record fields.
constexpr uint32_t COMMANDS = 12, BANNER = 26, ARRIVALS = 48, CENTRE = 56, HALF_WIDTH = 76, PARAMS = 80,
                   BANNER_TIME = 136;

}  // namespace

// The level roll; `after_abs` enters with R0 = the absolute value of the remainder.
// 060994CC: the level of a new enemy: 40 plus the absolute value of a random remainder by the sum of
// the levels of the players present (the raw random value when that sum is 0).
// 060994FE: the roll past its absolute value, R0: plus 40, the frame popped.
SH2_INNER(st05vs_level_roll, 0x060994CCu, 0x060994FEu)
void st05vs_level_roll(sh2_ctx *c, uint32_t entry) {
    const bool after_abs = entry == 0x060994FEu;
    if (after_abs) goto add;
    push_saves(c, st05vs::SAVES_060994CC);
    c->r[14] = 0;
    if ((int8_t)rd8(k0::STORY_PARTY + 1) >= 0) c->r[14] = rd8(rd32(k0::STORY_ACTORS + 4) + act::LEVEL);
    if ((int8_t)rd8(k0::STORY_PARTY + 2) >= 0) c->r[14] += rd8(rd32(k0::STORY_ACTORS + 8) + act::LEVEL);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06063504, 0x060994F6u);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060994FEu);
add:
    c->r[0] += 40;
    pop_saves(c, st05vs::SAVES_060994CC);
    RTS(c);
}

namespace {

// The walk target of slot R12 around the centre: R5 = its X, R6 = its depth (other slots as slot 10).
void walk_post(sh2_ctx *c) {
    c->r[2] = rd32(c->r[13] + CENTRE);
    switch (c->r[12]) {
    case 1: c->r[5] = c->r[2] + c->r[8], c->r[6] = 0; break;
    case 2: c->r[5] = c->r[2] + c->r[8], c->r[6] = 0x00C00000u; break;
    case 8: c->r[5] = c->r[2] + 0x00400000u, c->r[6] = 0; break;
    case 9: c->r[5] = c->r[2] + 0x00800000u, c->r[6] = c->r[7]; break;
    default: c->r[5] = c->r[2] + 0x00400000u, c->r[6] = 0x00C00000u; break;
    }
}

}  // namespace

// 06099D0E: the slot command interpreter, R4 = an actor-table slot, R5 = the script record: one frame
// of the slot's command; R0 = its command byte after it (sign-extended), -1 for an empty slot.
// 06099EC8: the walks' arrival tail: command byte 2 (the turn toward the parameter X), R0 = 2.
SH2_INNER(st05vs_command, 0x06099D0Eu, 0x06099EC8u)
void st05vs_command(sh2_ctx *c, uint32_t entry) {
    const bool tail = entry == 0x06099EC8u;
    if (tail) goto follow_up;
    push_saves(c, st05vs::SAVES_06099D0E);
    c->r[15] -= 4;
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[7] = 0x00600000u;
    c->r[8] = 0xFFC00000u;
    c->r[10] = 0;
    c->r[11] = 1;
    c->r[9] = 4 * c->r[12];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    wr32(c->r[15], rd32(c->r[14] + act::X));
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[13] + COMMANDS + c->r[12]) - 2;
    if (c->r[0] >= 10) goto result;
    c->r[0] = (uint32_t)(int32_t)(int16_t)rd16(st05vs::COMMAND_CASES + 2 * c->r[0]);
    switch (c->r[0]) {
    case 28: goto turn;
    case 48: goto stance;
    case 84: goto stand;
    case 100: goto place;
    case 168: goto formation;
    case 338: goto to_centre;
    case 504: goto pose;
    case 560: goto restore;
    case 588: goto message_3;
    case 610: goto message_4;
    default: GJUMP(c, st05vs::COMMAND_BASE + c->r[0]);
    }

    // Turn toward the slot's parameter X once standing.
turn:
    if (rd8(c->r[14] + act::ACTION) != 16) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x06099DACu, c->r[14], rd32(c->r[13] + PARAMS + c->r[9]));
    goto done;
    // Stance: from action 1, action 3 in motion mode 2.
stance:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd8(c->r[14] + act::ACTION) != 1) goto result;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DC4u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto result;
stand:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DDEu);
    wr8(c->r[14] + act::ACTION, 16);
    goto result;
    // Start position: action 1; the two players 64.0 left of the centre, facing larger X.
place:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DEAu);
    wr8(c->r[14] + act::ACTION, 1);
    if (c->r[12] == 1 || c->r[12] == 2) {
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + c->r[8]);
        wr32(c->r[14] + act::DEPTH, c->r[12] == 1 ? 0u : 0x00C00000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    goto done;
    // Formation walk to the slot's place, each leg at most 640.0 from the X at entry; on arrival the
    // parameter becomes the centre and the follow-up turn starts.
formation:
    walk_post(c);
    c->r[4] = c->r[5] - rd32(c->r[15]);
    GCALL(c, k0::F_0601BBBC, 0x06099E72u);
    walk_post(c);
    if ((int32_t)c->r[0] > 0x02800000) {
        c->r[3] = rd32(c->r[14] + act::X);
        c->r[5] = (int32_t)c->r[5] >= (int32_t)c->r[3] ? c->r[3] + 0x02800000u : c->r[3] + 0xFD800000u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099EB4u);
    if (c->r[0] != 0) goto result;
    wr32(c->r[13] + PARAMS + c->r[9], rd32(c->r[13] + CENTRE));
    goto follow_up;
    // Walk to the centre in arrival order: the first standing actor fixes the centre at its own X and
    // opens message-sprite sequence 3, the second goes 64.0 left of it, the others onto it at 96.0.
to_centre:
    if (rd32(c->r[13] + PARAMS + c->r[9]) == 0) {
        if (rd8(c->r[14] + act::ACTION) != 16) goto result;
        if (rd32(c->r[13] + ARRIVALS) == 0) {
            wr32(c->r[13] + CENTRE, rd32(c->r[15]));
            wr32(c->r[13] + HALF_WIDTH, c->r[10]);
            wr32(c->r[13] + BANNER_TIME, c->r[10]);
            wr8(c->r[13] + BANNER, 3);
        }
        wr32(c->r[13] + ARRIVALS, rd32(c->r[13] + ARRIVALS) + 1);
        wr32(c->r[13] + PARAMS + c->r[9], rd32(c->r[13] + ARRIVALS));
    }
    c->r[2] = rd32(c->r[13] + PARAMS + c->r[9]);
    c->r[5] = rd32(c->r[13] + CENTRE);
    if (c->r[2] == 1) {
        c->r[6] = 0;
    } else if (c->r[2] == 2) {
        c->r[5] += c->r[8];
        c->r[6] = 0x00100000u;
    } else {
        c->r[6] = c->r[7];
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099F54u);
    if (c->r[0] != 0) goto result;
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd32(c->r[13] + PARAMS + c->r[9]) == 1) goto result;
    wr32(c->r[13] + PARAMS + c->r[9], rd32(c->r[13] + CENTRE));
    goto follow_up;
    // Pose: action 88 in motion mode 1; the first arrival queues its character's line.
pose:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099F84u);
    wr8(c->r[14] + act::ACTION, 88);
    wr8(c->r[14] + act::MOTION, 1);
    if (rd32(c->r[13] + PARAMS + c->r[9]) != 1) goto result;
    c->r[4] =
        (rd32(k0::STORY_FRAMES) & 1u) + 4 * (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + c->r[12]) - 3;
    GCALL(c, game::F_06064B84, 0x06099FAEu);
    goto result;
    // Restore: hit points and gauge full, the bound flags cleared, framed by the camera.
restore:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS_MAX));
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE_MAX));
    wr8(c->r[14] + act::LIMITS, 0);
    wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
    goto result;
    // A character line when the message queue is empty (the command ends either way).
message_3:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099FD6u);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    c->r[4] = 4 * (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + c->r[12]) - 1;
    GCALL(c, game::F_06064B84, 0x06099FE0u);
    goto result;
message_4:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099FECu);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    c->r[4] = 4 * (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + c->r[12]);
    GCALL(c, game::F_06064B84, 0x06099FF8u);
    goto result;

done:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    goto result;
follow_up:
    wr8(c->r[13] + COMMANDS + c->r[12], 2);
result:
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[13] + COMMANDS + c->r[12]);
leave:
    c->r[15] += 4;
    pop_saves(c, st05vs::SAVES_06099D0E);
    RTS(c);
}
