// The stage scripts' helpers: the level of a new opponent and the actor command routine that moves one
// scripted actor a frame further.
//
// The command routine's registers: R12 = the slot, R13 = the task record, R9 = the slot's value word
// (record + 80 + 4 x slot), R14 = the actor, R10 = 0, R11 = 1, R7 = depth 96.0, R8 = -64.0; its local
// word holds the actor's X at entry.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Task record fields.
constexpr uint32_t COMMANDS = 12, BANNER = 26, ARRIVALS = 48, CENTRE = 56, HALF_WIDTH = 76, VALUES = 80,
                   BANNER_TIME = 136;

}  // namespace

// The level draw; `after_abs` enters with R0 = the absolute value of the draw.
// 060994C8: the level of a new opponent: 40 plus the absolute value of a random number below the sum of
// the levels of the players present (the raw random value when that sum is 0); R0 = R4 = the level.
// 060994FE: the draw past its absolute value, R0: plus 40, the frame popped.
SH2_INNER(st12vs_level_draw, 0x060994C8u, 0x060994FEu)
void st12vs_level_draw(sh2_ctx *c, uint32_t entry) {
    const bool after_abs = entry == 0x060994FEu;
    if (after_abs) goto add;
    push_saves(c, st12vs::SAVES_060994C8);
    c->r[14] = 0;
    if ((int8_t)rd8(k0::STORY_PARTY + 1) >= 0) c->r[14] = rd8(rd32(k0::STORY_ACTORS + 4) + act::LEVEL);
    if ((int8_t)rd8(k0::STORY_PARTY + 2) >= 0) c->r[14] += rd8(rd32(k0::STORY_ACTORS + 8) + act::LEVEL);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06063504, 0x060994F2u);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060994FEu);
add:
    c->r[0] += 40;
    c->r[4] = c->r[0];
    pop_saves(c, st12vs::SAVES_060994C8);
    RTS(c);
}

namespace {

// The home point of slot R12 around the centre: R5 = its X, R6 = its depth (other slots as slot 10).
void home_point(sh2_ctx *c) {
    c->r[3] = rd32(c->r[13] + CENTRE);
    switch (c->r[12]) {
    case 1: c->r[5] = c->r[3] + c->r[8], c->r[6] = 0; break;
    case 2: c->r[5] = c->r[3] + c->r[8], c->r[6] = 0x00C00000u; break;
    case 8: c->r[5] = c->r[3] + 0x00400000u, c->r[6] = 0; break;
    case 9: c->r[5] = c->r[3] + 0x00800000u, c->r[6] = c->r[7]; break;
    default: c->r[5] = c->r[3] + 0x00400000u, c->r[6] = 0x00C00000u; break;
    }
}

}  // namespace

// 06099D12: the actor command routine, R4 = an actor-table slot, R5 = the task record: one frame of the
// slot's command; R0 = its command byte after it (sign-extended), -1 for an empty slot.
// 06099EC8: a walk's arrival (R9 = the slot's value word, R3 = the centre, R2 = R13 = the record,
// R12 = the slot): the value becomes the centre, command byte 2 (the turn toward it), R0 = 2.
SH2_INNER(st12vs_command, 0x06099D12u, 0x06099EC8u)
void st12vs_command(sh2_ctx *c, uint32_t entry) {
    const bool arrival = entry == 0x06099EC8u;
    if (arrival) goto arrived;
    push_saves(c, st12vs::SAVES_06099D12);
    c->r[15] -= 4;
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[7] = 0x00600000u;
    c->r[8] = 0xFFC00000u;
    c->r[10] = 0;
    c->r[11] = 1;
    c->r[9] = c->r[13] + VALUES + 4 * c->r[12];
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    wr32(c->r[15], rd32(c->r[14] + act::X));
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[13] + COMMANDS + c->r[12]) - 2;
    if (c->r[0] >= 10) goto result;
    c->r[0] = (uint32_t)(int32_t)(int16_t)rd16(st12vs::COMMAND_CASES + 2 * c->r[0]);
    switch (c->r[0]) {
    case 0x1C: goto turn;
    case 0x30: goto raise;
    case 0x54: goto stand;
    case 0x64: goto place;
    case 0xA8: goto walk_home;
    case 0x152: goto gather;
    case 0x1F8: goto announce;
    case 0x230: goto refill;
    case 0x24C: goto second_line;
    case 0x262: goto third_line;
    default: GJUMP(c, st12vs::COMMAND_BASE + c->r[0]);
    }

    // Turn toward the slot's value X once standing.
turn:
    if (rd8(c->r[14] + act::ACTION) != 16) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x06099DB0u, c->r[14], rd32(c->r[9]));
    goto done;
    // Raise: from action 1, action 3 in motion mode 2.
raise:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd8(c->r[14] + act::ACTION) != 1) goto result;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DC8u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto result;
stand:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DE2u);
    wr8(c->r[14] + act::ACTION, 16);
    goto result;
    // Place: action 1; the two players 64.0 left of the centre, facing larger X.
place:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DEEu);
    wr8(c->r[14] + act::ACTION, 1);
    if (c->r[12] == 1 || c->r[12] == 2) {
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + c->r[8]);
        wr32(c->r[14] + act::DEPTH, c->r[12] == 1 ? 0u : 0x00C00000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    goto done;
    // Walk home, each leg at most 640.0 from the actor's X; on arrival the value becomes the centre and
    // the turn toward it follows.
walk_home:
    home_point(c);
    c->r[4] = c->r[5] - rd32(c->r[15]);
    GCALL(c, k0::F_0601BBBC, 0x06099E76u);
    home_point(c);
    if ((int32_t)c->r[0] > 0x02800000) {
        c->r[1] = rd32(c->r[14] + act::X);
        c->r[5] = (int32_t)c->r[5] >= (int32_t)c->r[1] ? c->r[1] + 0x02800000u : c->r[1] + 0xFD800000u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099EB8u);
    if (c->r[0] != 0) goto result;
    c->r[3] = rd32(c->r[13] + CENTRE);
    c->r[2] = c->r[13];
    goto arrived;
    // Gather in arrival order: the first standing actor fixes the centre at its own X and opens banner
    // 3, the second goes 64.0 left of it at depth 16.0, the others onto it at 96.0.
gather:
    if (rd32(c->r[9]) == 0) {
        if (rd8(c->r[14] + act::ACTION) != 16) goto result;
        if (rd32(c->r[13] + ARRIVALS) == 0) {
            wr32(c->r[13] + CENTRE, rd32(c->r[15]));
            wr32(c->r[13] + HALF_WIDTH, c->r[10]);
            wr32(c->r[13] + BANNER_TIME, c->r[10]);
            wr8(c->r[13] + BANNER, 3);
        }
        wr32(c->r[13] + ARRIVALS, rd32(c->r[13] + ARRIVALS) + 1);
        wr32(c->r[9], rd32(c->r[13] + ARRIVALS));
    }
    c->r[2] = rd32(c->r[9]);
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
    GCALL(c, game::F_06062970, 0x06099F58u);
    if (c->r[0] != 0) goto result;
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd32(c->r[9]) == 1) goto result;
    c->r[3] = rd32(c->r[13] + CENTRE);
    c->r[2] = c->r[13];
    goto arrived;
    // Announce: action 88 in motion mode 1; the first to join the gather queues its player's line.
announce:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099F88u);
    wr8(c->r[14] + act::ACTION, 88);
    wr8(c->r[14] + act::MOTION, 1);
    if (rd32(c->r[9]) != 1) goto result;
    c->r[4] =
        (rd32(k0::STORY_FRAMES) & 1u) + 4 * (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + c->r[12]) - 3;
    GCALL(c, game::F_06064B84, 0x06099FB2u);
    goto result;
    // Refill: points and gauge full, the bound flags cleared, framed by the camera.
refill:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS_MAX));
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE_MAX));
    wr8(c->r[14] + act::LIMITS, 0);
    wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
    goto result;
    // A player's line when the message queue is empty (the command ends either way).
second_line:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099FDAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    c->r[4] = 4 * (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + c->r[12]) - 1;
    GCALL(c, game::F_06064B84, 0x06099FE4u);
    goto result;
third_line:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099FF0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    c->r[4] = 4 * (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + c->r[12]);
    GCALL(c, game::F_06064B84, 0x06099FFCu);
    goto result;

done:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    goto result;
    // An arrival (R9 = the value word, R3 = the centre, R2 = the record): the value becomes the centre and
    // command 2 (the turn toward it) follows.
arrived:
    wr32(c->r[9], c->r[3]);
    wr8(c->r[2] + COMMANDS + c->r[12], 2);
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[13] + COMMANDS + c->r[12]);
    goto leave;
result:
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[13] + COMMANDS + c->r[12]);
leave:
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_06099D12);
    RTS(c);
}
