// The command step of one actor-table slot for the event script, one frame of it: the script writes a
// command (2 to 11) and a value for the slot into the event task, and this runs the body the stage's
// command table selects and hands back the command byte after the step. Bodies: face a point, be
// placed, walk beside the framing target, run off to the right, press a button and burst, a timed
// action, two forms of talk, vanish with afterimages, a timed removal.
//
// Frame: R14 to R8 and PR pushed, two words of locals below them: the argument (+0; the burst's count)
// and a scratch word (+4). R14 = the actor, R12 = the event task, R10 = 4 x the slot, R9 = the slot,
// R8 = 1, R7 = the actor table.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, TARGET = 56, VALUE = 80;  // fields of the event task
constexpr uint32_t EDGE_R = game::CAMERA + 412;
constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description of the effect spawner
constexpr uint32_t COMMANDS = 0x06099D5Cu, COMMAND_BASE = 0x06099D58u;

// The bodies, by their displacement from the table's base.
enum : int16_t {
    FACE = 24,
    PLACE = 50,
    WALK = 78,
    RUN_OFF = 186,
    BURST = 316,
    TIMED = 566,
    TALK = 656,
    TALK2 = 780,
    VANISH = 936,
    REMOVAL = 1516,
};

enum entry_point : uint32_t {
    E_START = 0x06099CC4u,
    E_BURST = 0x06099EC8u,
};

uint32_t cmd_at(sh2_ctx *c) {
    return c->r[12] + CMD + c->r[9];
}
uint32_t value_at(sh2_ctx *c) {
    return c->r[12] + VALUE + c->r[10];
}
uint32_t arg(sh2_ctx *c) {
    return rd32(c->r[15]);
}

}  // namespace

// 06099CC4: the command step of slot R4 with the event task R5 and the argument R6 (0 for slot 0, 1 to
// 5 for the characters' slots, 0xFF for the others); R0 = the command byte after the step
// (sign-extended), or -1 when the slot is empty.
// 06099EC8: the burst loop from its first random call's delay slot: R4 shifted left, then the absolute
// value of R0 and the rest of the pass.
SH2_INNER(st072_step, 0x06099CC4u, 0x06099EC8u)
void st072_step(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t v = 0, x = 0, z = 0, block = 0;
    if (e == E_BURST) {
        c->t = c->r[4] >> 31;
        c->r[4] <<= 1;
        goto burst_abs1;
    }
    push_saves(c, st072::SAVES_06099CC4);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[6]);
    c->r[9] = c->r[4];
    c->r[10] = 4 * c->r[9];
    c->r[7] = k0::STORY_ACTORS;
    c->r[12] = c->r[5];
    c->r[14] = rd32(c->r[7] + c->r[10]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto end;
    }
    c->r[13] = game::F_06064B84;
    c->r[11] = 0;
    c->r[8] = 1;
    c->r[4] = cmd_at(c);
    c->r[5] = rd32(value_at(c));
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[0] = rds8(c->r[4]) - 2;
    c->r[1] = 10;
    if (c->r[0] >= c->r[1]) goto result;
    c->r[1] = 2 * c->r[0];
    c->r[0] = COMMANDS;
    c->r[0] = rds16(c->r[0] + c->r[1]);
    d = (int16_t)c->r[0];
    switch (d) {
    case FACE: goto face;
    case PLACE: goto place;
    case WALK: goto walk;
    case RUN_OFF: goto run_off;
    case BURST: goto burst;
    case TIMED: goto timed;
    case TALK: goto talk;
    case TALK2: goto talk2;
    case VANISH: goto vanish;
    case REMOVAL: goto removal;
    default: GJUMP(c, COMMAND_BASE + (uint32_t)(int32_t)d);
    }

    // Face the value's X once on the floor.
face:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x06099D86u, c->r[14], c->r[5]);
    goto done;

    // Placed at X 704; character 3 brings slot 6's actor with it.
place:
    wr32(c->r[14] + act::X, 0x02C00000u);
    if (arg(c) == 3) wr32(rd32(k0::STORY_ACTORS + 4 * 6) + act::X, 0x02C00000u);
    goto done;

    // Walk to the slot's place beside the framing target.
walk:
    x = rd32(c->r[12] + TARGET);
    c->r[7] = 0x00C00000u;
    switch (c->r[9]) {
    case 0: c->r[5] = x - 0x00A00000u, c->r[6] = 0; break;
    case 1: c->r[5] = x - 0x00600000u, c->r[6] = 0; break;
    case 2: c->r[5] = x - 0x00600000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = x + 0x00700000u, c->r[6] = 0; break;
    case 9: c->r[5] = x - 0x00700000u, c->r[6] = 0x00C00000u; break;
    case 10: c->r[5] = x - 0x00200000u, c->r[6] = 0x00C00000u; break;
    default: c->r[5] = x - 0x00600000u; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099DF2u);
    if (c->r[0] != 0) goto result;
    wr32(value_at(c), rd32(c->r[12] + TARGET));
    wr8(cmd_at(c), 2);
    goto result;

    // Run off to the right; the actor ends past the right screen edge.
run_off:
    if (c->r[6] != 23) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099E1Eu, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x06099E24u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 23);
        wr32(c->r[14] + act::VX, 0x00020000u);
        wr8(c->r[14] + act::FACING, c->r[11]);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00800000u)) goto result;
    wr16(c->r[14] + act::STATE, 2);
    goto done;

    // Standing: press the button, count 64 standing frames, then six bursts and the removal.
burst:
    if (c->r[6] != 16) goto result;
    v = rd32(value_at(c));
    if (v == 0) {
        wr16(c->r[14] + act::HELD, 4);
        wr16(c->r[14] + act::PRESSED, 4);
        wr32(value_at(c), 64);
        goto result;
    }
    wr32(value_at(c), v - 1);
    if (v - 1 != 0) goto result;
    c->r[8] = game::F_06063504;
    c->r[10] = k0::F_0601BBBC;
    c->r[13] = DESC;
    wr32(c->r[15], 6);
burst_pass:
    c->r[4] = rd32(rd32(c->r[14] + act::PARAMS) + 24) << 1;
    GCALL(c, c->r[8], 0x06099ECAu);
burst_abs1:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x06099ECEu);
    wr32(c->r[15] + 4, c->r[0]);
    v = rd32(rd32(c->r[14] + act::PARAMS) + 28);
    c->r[4] = (uint32_t)((int32_t)v / 4);
    GCALL(c, c->r[8], 0x06099EE2u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x06099EE6u);
    wr32(c->r[13] + 4,
         rd32(c->r[14] + act::X) - rd32(rd32(c->r[14] + act::PARAMS) + 24) + rd32(c->r[15] + 4));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->r[0]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 16, 0);
    wr32(c->r[13] + 20, 0xFFFF0000u);
    wr32(c->r[13] + 24, 0);
    wr32(c->r[13] + 36, 0);
    wr32(c->r[13] + 32, 0);
    wr32(c->r[13] + 28, 0);
    v = rds16(c->r[14] + act::SCALE);
    wr16(c->r[13] + 42, v + (uint32_t)((int32_t)v / 2));
    wr8(c->r[13] + 52, 0x43);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1880);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, 0x06099F54u);
    wr32(c->r[15], rd32(c->r[15]) - 1);
    if (rd32(c->r[15]) != 0) goto burst_pass;
    GCALL_ARGS(c, k0::F_060082B4, 0x06099F64u, 22u);
    goto remove;

    // A timed action: the actor kneels when the count runs out.
timed:
    v = rd32(value_at(c)) - 1;
    wr32(value_at(c), v);
    if (v != 0) goto result;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099FA8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto done;

    // Talk: once the queue is empty and the slot is a player's, message 3 and the character's own.
talk:
    wr8(cmd_at(c), c->r[8]);
    GCALL(c, game::F_06064C34, 0x06099FEEu);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[9]) < 0) goto result;
    GCALL_ARGS(c, c->r[13], 0x0609A008u, 3u);
    switch (arg(c)) {
    case 1:
        if (c->r[9] == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0)
            GCALL_ARGS(c, game::F_06064BAA, 0x0609A036u, 0u);
        break;
    case 2:
    case 3:
    case 4:
    case 5: GCALL_ARGS(c, c->r[13], 0x0609A04Cu, arg(c) + 2); break;
    default: break;
    }
    GCALL(c, game::F_06064C34, 0x0609A052u);
    if ((c->r[0] & 0xFFFFu) == 0) goto result;
    GCALL_ARGS(c, c->r[13], 0x0609A060u, 8u);
    goto result;

    // The second talk: the character's three messages.
talk2:
    wr8(cmd_at(c), c->r[8]);
    GCALL(c, game::F_06064C34, 0x0609A06Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[9]) < 0) goto result;
    switch (arg(c)) {
    case 1:
        if (c->r[9] == 1 && (int32_t)rds8(k0::STORY_PARTY + 2) >= 0)
            GCALL_ARGS(c, game::F_06064BAA, 0x0609A0B6u, 0u);
        goto result;
    case 2:
        GCALL_ARGS(c, c->r[13], 0x0609A0BEu, 9u);
        GCALL_ARGS(c, c->r[13], 0x0609A0C2u, 13u);
        break;
    case 3:
        GCALL_ARGS(c, c->r[13], 0x0609A0CAu, 10u);
        GCALL_ARGS(c, c->r[13], 0x0609A0CEu, 13u);
        break;
    case 4:
        GCALL_ARGS(c, c->r[13], 0x0609A0D6u, 11u);
        GCALL_ARGS(c, c->r[13], 0x0609A0DAu, 13u);
        break;
    case 5:
        GCALL_ARGS(c, c->r[13], 0x0609A0E2u, 12u);
        GCALL_ARGS(c, c->r[13], 0x0609A0E6u, 13u);
        break;
    default: goto result;
    }
    GCALL_ARGS(c, c->r[13], 0x0609A0ECu, arg(c) + 12);
    goto result;

    // Vanish: the actor fades out in growing steps, leaving an afterimage object each frame.
vanish:
    v = rd32(value_at(c));
    c->r[13] = (uint32_t)((int32_t)v / 32);
    if ((int32_t)c->r[13] >= 4) c->r[13] = 3;
    if (v == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A124u, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A12Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 70);
    }
    v = rd32(value_at(c));
    if ((int32_t)v >= 768 && rd8(c->r[14] + act::ACTION) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A14Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
    }
    v = rd32(value_at(c));
    if ((int32_t)v < 128) {
        v += 4;
    } else if ((int32_t)v < 384) {
        v += 2;
    } else {
        v += (uint32_t)((int32_t)(v - 368) / 8);
        c->r[13] = 0;
    }
    wr32(value_at(c), v);
    if ((int32_t)v >= 1024) {
        wr16(c->r[14] + act::STATE, 2);
        wr8(cmd_at(c), 12);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x0609A1DEu, c->r[14], 32u, c->r[13]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609A1E6u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609A1F2u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto result;
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A202u, rd32(c->r[15] + 4));
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A20Au, rd32(c->r[15] + 4) + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A212u, rd32(c->r[15] + 4) + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A21Au, rd32(c->r[15] + 4) + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A222u, rd32(c->r[15] + 4) + 196);
    block = rd32(c->r[15] + 4);
    wr8(block + act::KIND, 1);
    wr8(block + act::ACTION, 20);
    wr8(block + act::MOTION, 0);
    wr16(block + act::COLOUR, 0x1470);
    wr32(block + act::X, rd32(c->r[14] + act::X));
    wr32(block + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(block + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x0609A24Eu, block);
    block = rd32(c->r[15] + 4);
    wr8(block + act::FACING, rd8(c->r[14] + act::FACING));
    wr8(block + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(block + 261, rd8(c->r[14] + 261));
    wr32(block + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609A26Au, c->r[14], block);
    block = rd32(c->r[15] + 4);
    wr16(block + act::SCALE, 0x0180);
    z = rd16(c->r[14] + act::DEPTH_BIAS);
    wr16(block + act::DEPTH_BIAS, (rd32(k0::STORY_FRAMES) & 1) == 0 ? z + 2 : z - 2);
    v = rd32(value_at(c));
    if ((int32_t)v <= 128) {
        wr16(block + act::STRETCH_X, v);
        wr16(block + act::STRETCH_Y, v);
    } else if ((int32_t)v <= 384) {
        wr16(block + act::STRETCH_X, v);
        wr16(block + act::STRETCH_Y, 128);
    } else {
        wr16(block + act::STRETCH_X, 768 - v);
        wr16(block + act::STRETCH_Y, 2 * v - 640);
    }
    goto result;

    // A timed removal.
removal:
    v = rd32(value_at(c)) - 1;
    wr32(value_at(c), v);
    if (v != 0) goto result;

remove:
    wr16(c->r[14] + act::STATE, 2);
    wr8(cmd_at(c), 12);
    goto result;
done:
    wr8(cmd_at(c), c->r[8]);
result:
    c->r[0] = rds8(cmd_at(c));
end:
    c->r[15] += 8;
    pop_saves(c, st072::SAVES_06099CC4);
    RTS(c);
}
