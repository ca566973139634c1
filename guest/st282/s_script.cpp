// The event-script step: one frame of the scripted command of one actor-table slot. The scenes keep a
// signed command byte (+12 + slot) and a script word (+80 + 4 x slot) per slot in the event record; the
// step runs the slot's command through the stage's command table (commands 2 to 22, read from the image
// on every call) and hands back the slot's command byte after it (-1 for an empty slot).
//
// Registers through the step: R14 = the actor, R13 = the event record, R12 = the slot, R9 = 4 x slot,
// R8 = GAME.BIN's reset of the action fields, R10 = 1, R11 = 0; on a command's entry R6 = the command
// byte's address, R7 = the script word's address, R5 = the word, R4 = the action. Frame: R14 to R8 and
// PR pushed, then two local words: +0 the script index (R6), +4 the actor table.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 8;
constexpr uint32_t F_INDEX = 0, F_TABLE = 4;
constexpr uint32_t CENTRE = 56, COMMAND = 12, WORD = 80;  // the event record
constexpr uint32_t N_COMMANDS = 21;                       // commands 2 to 22
constexpr uint32_t ZFX2_EC = 0x060288F4u, ZFX2_100 = 0x06028908u;
constexpr uint32_t SHOWER_HANDLER = 0x0607D306u, APPEAR_HANDLER = 0x06077D06u,
                   COMPANION_HANDLER = 0x0607CBDAu;
constexpr uint32_t KIND0_SIDE = game::KINDS + 1;  // the low byte of kind 0's first halfword
constexpr uint32_t ACT_SAVED_COLOUR = 162, ACT_285 = 285, ACT_LINK = 12, ACT_COMPANION = 196;
constexpr uint32_t ACT_CENTRE = 216, ACT_GROUND = 224;

enum entry_point : uint32_t {
    E_HEAD = 0x06099B9Cu,
    E_SHOWER_OBJECT = 0x06099EC8u,
};

// The commands' code, by its address (the table's offsets are from st282::COMMAND_BASE).
enum : uint32_t {
    C_TURN = 0x06099C2Eu,
    C_CROUCH = 0x06099C48u,
    C_STAND = 0x06099C7Au,
    C_GET_UP = 0x06099C98u,
    C_PLACE = 0x06099CBEu,
    C_FORMATION = 0x06099D6Au,
    C_WALK = 0x06099DE8u,
    C_GUARD = 0x06099E40u,
    C_SHOWER = 0x06099E88u,
    C_BURSTS = 0x06099F6Cu,
    C_FADE = 0x06099FD2u,
    C_LINE = 0x0609A04Au,
    C_LINE_LATE = 0x0609A0B0u,
    C_TURN_AWAY = 0x0609A104u,
    C_APPEAR = 0x0609A13Cu,
    C_HIT = 0x0609A1FCu,
    C_FROM_RIGHT = 0x0609A24Cu,
    C_FROM_LEFT = 0x0609A2B2u,
    C_STRIKE = 0x0609A334u,
    C_HOLD = 0x0609A3CEu,
    C_UNVEIL = 0x0609A3D4u,
};

uint32_t word_at(sh2_ctx *c) {
    return c->r[13] + WORD + c->r[9];
}
int32_t word(sh2_ctx *c) {
    return (int32_t)rd32(word_at(c));
}
void set_word(sh2_ctx *c, uint32_t v) {
    wr32(word_at(c), v);
}
void command(sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + COMMAND + c->r[12], v);
}
uint32_t action(sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}
void set_action(sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + act::ACTION, v);
}
uint32_t index(sh2_ctx *c) {
    return rd32(c->r[15] + F_INDEX);
}
uint32_t slot_actor(sh2_ctx *c, uint32_t slot) {
    return rd32(rd32(c->r[15] + F_TABLE) + 4 * slot);
}
uint32_t centre(sh2_ctx *c) {
    return rd32(c->r[13] + CENTRE);
}

// A run of task records for `bytes` bytes with `handler`, from records 176 to 527: R0 = the run or 0.
#define ALLOCATE(c, bytes, handler, ret1, ret2)                                                              \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_060094F4, (ret1), (uint32_t)(bytes));                                          \
        GCALL_ARGS((c), k0::F_06009478, (ret2), 176u, 528u, (c)->r[0], (uint32_t)(handler));                 \
    } while (0)

}  // namespace

// 06099B9C: the step of slot R4 (R5 = the event record, R6 = the script index). 06099EC8: the effect
// shower's object, T set when the allocation failed, R10 = the object.
SH2_INNER(st282_script_step, 0x06099B9Cu, 0x06099EC8u)
void st282_script_step(sh2_ctx *c, uint32_t e) {
    uint32_t target = 0, o = 0, t = 0;
    int32_t n = 0;
    switch (e) {
    case E_HEAD: break;
    case E_SHOWER_OBJECT: goto shower_object;
    }
    push_saves(c, st282::SAVES_06099B9C);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + F_INDEX, c->r[6]);
    wr32(c->r[15] + F_TABLE, k0::STORY_ACTORS);
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;  // an empty slot: nothing of the record read or written
        goto release;
    }
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[9] = 4 * c->r[4];
    c->r[8] = game::F_0606C5F0;
    c->r[10] = 1;
    c->r[11] = 0;
    c->r[6] = c->r[13] + COMMAND + c->r[12];
    c->r[7] = c->r[13] + WORD + c->r[9];
    c->r[5] = rd32(c->r[7]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[6]) - 2u;
    if (c->r[0] >= N_COMMANDS) goto exit;
    target = st282::COMMAND_BASE + (uint32_t)(int32_t)rds16(st282::COMMANDS + 2 * c->r[0]);
    switch (target) {
    case C_TURN: goto turn;
    case C_CROUCH: goto crouch;
    case C_STAND: goto stand;
    case C_GET_UP: goto get_up;
    case C_PLACE: goto place;
    case C_FORMATION: goto formation;
    case C_WALK: goto walk;
    case C_GUARD: goto guard;
    case C_SHOWER: goto shower;
    case C_BURSTS: goto bursts;
    case C_FADE: goto fade;
    case C_LINE: goto line;
    case C_LINE_LATE: goto line_late;
    case C_TURN_AWAY: goto turn_away;
    case C_APPEAR: goto appear;
    case C_HIT: goto hit;
    case C_FROM_RIGHT:
    case C_FROM_LEFT: goto approach;
    case C_STRIKE: goto strike;
    case C_HOLD: goto hold;
    case C_UNVEIL: goto unveil;
    default: GJUMP(c, target);  // an image whose table names other code: it runs in the guest
    }

    // 2: once standing, turned toward the word's X.
turn:
    if (c->r[4] != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, 0x06099C3Cu, c->r[14], c->r[5]);
    command(c, 1);
    goto exit;

    // 3: action 4 played to its end, then action 1.
crouch:
    if (c->r[4] != 4) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x06099C56u);
        set_action(c, 4);
        goto exit;
    }
    GCALL_ARGS(c, game::F_0606EFB8, 0x06099C64u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x06099C6Cu);
    set_action(c, 1);
    command(c, 1);
    goto exit;

    // 4: stopped and standing (slot 0's character in action 16, the others in action 1).
stand:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x06099C80u);
    GACTOR_STOP(c, 0x06099C86u);
    set_action(c, index(c) == 0 ? 16 : 1);
    command(c, 1);
    goto exit;

    // 5: from action 1, action 3 in motion mode 2.
get_up:
    command(c, 1);
    if (action(c) != 1) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x06099CA8u);
    set_action(c, 3);
    wr8(c->r[14] + ACT_285, c->r[11]);
    wr8(c->r[14] + act::MOTION, 2);
    goto exit;

    // 6: placed by slot about the centre; slot 6's actor beside the third character.
place:
    command(c, 1);
    switch (c->r[12]) {
    case 0:
        wr32(c->r[14] + act::X, centre(c) - 0x02000000u), wr32(c->r[14] + act::DEPTH, 0), command(c, 8);
        break;
    case 1:
        wr32(c->r[14] + act::X, centre(c) - 0x01C00000u), wr32(c->r[14] + act::DEPTH, 0), command(c, 8);
        break;
    case 2:
        wr32(c->r[14] + act::X, centre(c) - 0x01C00000u);
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        command(c, 8);
        break;
    case 7:
        wr32(c->r[14] + act::X, centre(c) + 0x00600000u);
        wr32(c->r[14] + act::DEPTH, 0);
        GACTOR_RESET_VIA(c, (c)->r[8], 0x06099D36u);
        set_action(c, 0);
        break;
    default: break;
    }
    if (index(c) == 3) {
        o = slot_actor(c, 6);
        if (o != 0) {
            wr32(o + act::X, rd32(c->r[14] + act::X));
            wr32(o + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        }
    }
    goto exit;

    // 7: walked to the slot's formation point, then turned toward the centre. A slot without a point
    // hands the walk the word as X and R6 as it stands as the depth, as the guest does.
formation:
    switch (c->r[12]) {
    case 0: c->r[5] = centre(c) - 0x00A00000u, c->r[6] = 0; break;
    case 1: c->r[5] = centre(c) - 0x00600000u, c->r[6] = 0; break;
    case 2: c->r[5] = centre(c) - 0x00400000u, c->r[6] = 0x00600000u; break;
    case 3: c->r[5] = centre(c) - 0x00800000u, c->r[6] = 0x00600000u; break;
    case 4: c->r[5] = centre(c) - 0x00300000u, c->r[6] = 0x00C00000u; break;
    case 5: c->r[5] = centre(c) - 0x00700000u, c->r[6] = 0x00C00000u; break;
    case 7: c->r[5] = centre(c) + 0x00800000u, c->r[6] = 0; break;
    default: break;
    }
    GCALL_ARGS(c, game::F_06062970, 0x06099DCEu, c->r[14], c->r[5], c->r[6]);
    if (c->r[0] != 0) goto exit;
    set_word(c, centre(c));
    command(c, 2);
    goto exit;

    // 8: walking (action 2 at 1.25).
walk:
    if (c->r[4] == 2) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x06099DF4u);
    GACTOR_STOP(c, 0x06099DFAu);
    set_action(c, 2);
    wr32(c->r[14] + act::VX, 0x00014000u);
    goto exit;

    // 9: from action 1 risen into motion mode 2, then guarding once back in mode 1.
guard:
    if (c->r[4] == 1) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x06099E4Cu);
        set_action(c, 3);
        wr8(c->r[14] + act::MOTION, 2);
        set_word(c, c->r[10]);
    }
    if (word(c) != 0) {
        if (rd8(c->r[14] + act::MOTION) != 1) goto exit;
        set_word(c, c->r[11]);
    }
    wr16(c->r[14] + act::HELD, 0x0002);
    goto exit;

    // 10: the effect shower: 64 frames, an effect object every eighth frame.
shower:
    if (c->r[5] == 0) {
        set_word(c, 64);
        command(c, 11);
        goto exit;
    }
    set_word(c, c->r[5] - 1);
    if (rd32(k0::STORY_FRAMES) & 7u) goto exit;
    ALLOCATE(c, 0x140, SHOWER_HANDLER, 0x06099EB4u, 0x06099EC2u);
    c->r[10] = c->r[0];
    c->t = c->r[10] == 0;
shower_object:
    if (c->t) goto exit;
    wr16(c->r[10] + act::COLOUR, 0x1460);
    GCALL_ARGS(c, game::F_06063504, 0x06099EDAu, (uint32_t)word(c) << 16);
    wr32(c->r[10] + act::X, rd32(c->r[14] + act::X) + c->r[0]);
    wr32(c->r[10] + act::HEIGHT, c->r[11]);
    c->r[1] = (uint32_t)word(c) << 16;
    c->r[0] = 3;
    GCALL(c, k0::F_0601B6A0, 0x06099EF0u);
    GCALL_ARGS(c, game::F_06063504, 0x06099EF8u, c->r[0]);
    wr32(c->r[10] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + c->r[0]);
    wr8(c->r[10] + act::FACING, c->r[11]);
    wr16(c->r[10] + act::DEPTH_BIAS, c->r[11]);
    wr16(c->r[10] + act::SCALE, 0x0100);
    wr16(c->r[10] + 176, c->r[11]);
    wr8(c->r[10] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[10] + act::SAVED_SIDE, c->r[11]);
    wr32(c->r[10] + 8, c->r[14]);
    wr16(c->r[10] + act::MODE_TIMER, 0x0020);
    goto exit;

    // 11: four effects a frame while the word counts down; at 0 the fade's start.
bursts:
    GACTOR_BURST_OF(c, (c)->r[14], 16u, 3, 0x06099F76u);
    set_word(c, word(c) - 1);
    if (word(c) != 0) goto exit;
    wr16(ZFX2_EC, rd16(ZFX2_EC) & 0xFEFFu);
    wr16(ZFX2_100, (rd16(ZFX2_100) & 0xFF00u) | 0x001Fu);
    GACTOR_RESET_VIA(c, (c)->r[8], 0x06099FA4u);
    set_action(c, 1);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
    wr8(c->r[14] + act::FACING, c->r[10]);
    set_word(c, 255);
    command(c, 12);
    goto exit;

    // 12: the fade: a 64th of the word in effects, the fade level from a quarter of it below 128.
fade:
    n = word(c) / 64;
    GACTOR_BURST_OF(c, (c)->r[14], 16u, (uint32_t)(n - 1), 0x06099FE6u);
    if (word(c) < 128) wr16(ZFX2_100, (rd16(ZFX2_100) & 0xFF00u) | (uint32_t)(word(c) / 4));
    set_word(c, word(c) - 1);
    if (word(c) != 0) goto exit;
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + ACT_SAVED_COLOUR));
    command(c, 1);
    goto exit;

    // 13: a fixed character's line (messages 2 to 6), dropped while the queue is busy.
line:
    command(c, 1);
    GCALL(c, game::F_06064C34, 0x0609A05Au);
    if (c->r[0] != 0 || index(c) < 1 || index(c) > 5) goto exit;
    GMESSAGE(c, index(c) + 1, 0x0609A072u);
    goto exit;

    // 14: a present fixed character's later line (messages 10 to 14), dropped while the queue is busy.
line_late:
    command(c, 1);
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto exit;
    GCALL(c, game::F_06064C34, 0x0609A0CAu);
    if (c->r[0] != 0 || index(c) < 1 || index(c) > 5) goto exit;
    GMESSAGE(c, index(c) + 9, 0x0609A0E2u);
    goto exit;

    // 15: turned away in action 107, then once standing again the formation walk.
turn_away:
    if (c->r[5] == 0) {
        set_word(c, c->r[10]);
        wr8(c->r[14] + act::FACING, c->r[10]);
        GCALL_ARGS(c, game::F_0606C15E, 0x0609A11Cu, c->r[14]);
        goto exit;
    }
    if (c->r[4] == 16) command(c, 7);
    goto exit;

    // 16: the appearance: its glow object at the centre, then 64 frames of growth.
appear:
    if (c->r[5] == 0) {
        ALLOCATE(c, 0xD4, APPEAR_HANDLER, 0x0609A14Cu, 0x0609A15Au);
        o = c->r[0];
        if (o == 0) goto exit;
        wr32(c->r[14] + ACT_LINK, o);
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609A166u, o);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609A16Eu, o + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609A176u, o + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609A17Eu, o + act::POS);
        o = rd32(c->r[14] + ACT_LINK);
        wr32(o + act::X, centre(c));
        wr32(o + act::HEIGHT, c->r[11]);
        wr32(o + act::DEPTH, c->r[11]);
        wr8(o + act::FACING, c->r[11]);
        wr16(o + act::SCALE, 0x0180);
        wr16(o + act::COLOUR, 0x1450);
        wr16(o + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
        wr16(o + act::MODE_TIMER, 0xFFFF);
        wr32(c->r[14] + act::X, centre(c));
        wr32(c->r[14] + ACT_CENTRE, centre(c));
        wr32(c->r[14] + ACT_GROUND, rd32(c->r[14] + act::FLOOR));
        wr32(c->r[14] + act::DEPTH, c->r[11]);
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
    }
    set_word(c, word(c) + 1);
    wr16(c->r[14] + act::STRETCH_X, (uint32_t)word(c) * 4);
    if (word(c) >= 64) command(c, 17);
    goto exit;

    // 17: hit: the glow object kept in the word.
hit:
    if (rd8(c->r[14] + act::REACTION) == 0) goto exit;
    wr16(c->r[14] + act::POINTS, c->r[10]);
    set_word(c, rd32(c->r[14] + ACT_LINK));
    command(c, 1);
    goto exit;

    // 18, 19: after the word's wait, the run at slot 8's actor from its right or its left.
approach:
    t = rds8(c->r[6]);
    if (c->r[5] != 0) {
        set_word(c, c->r[5] - 1);
        goto exit;
    }
    if (c->r[4] != 23) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609A260u);
        GACTOR_STOP(c, 0x0609A266u);
        set_action(c, 23);
        wr32(c->r[14] + act::VX, 0x00040000u);
    }
    o = slot_actor(c, 8);
    if (o == 0) goto exit;
    if (t == 18) {
        if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(o + act::X) + 0x00600000u)) goto exit;
        wr8(c->r[14] + act::BOX_MASK, 0x68);
        wr8(c->r[14] + act::SIDE, rd8(KIND0_SIDE));
        wr8(c->r[14] + act::SAVED_SIDE, rd8(KIND0_SIDE));
        wr16(c->r[14] + act::PRESSED, 0x0004);
    } else {
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(o + act::X) - 0x00600000u)) goto exit;
        wr8(c->r[14] + act::BOX_MASK, 0x68);
        wr16(c->r[14] + act::HELD, 0x0080);
        wr16(c->r[14] + act::PRESSED, 0x0004);
    }
    command(c, 20);
    goto exit;

    // 20: the strike once contact is made; slot 7's companion object with it.
strike:
    if ((rd8(c->r[14] + act::CONTACTS) & 0x04u) == 0) goto exit;
    wr8(c->r[14] + act::MOTION, 3);
    command(c, 21);
    if (c->r[12] != 7) goto exit;
    ALLOCATE(c, 0x140, COMPANION_HANDLER, 0x0609A35Cu, 0x0609A36Au);
    o = c->r[0];
    if (o == 0) goto exit;
    c->r[10] = o;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A376u, o);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A37Eu, c->r[10] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A386u, c->r[10] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A38Eu, c->r[10] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A396u, c->r[10] + ACT_COMPANION);
    o = c->r[10];
    wr32(o + 8, c->r[14]);
    wr8(o + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr16(o + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr8(o + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[14] + ACT_COMPANION, o);
    GCALL_ARGS(c, game::F_0606F434, 0x0609A3BEu, c->r[14], o);
    wr16(c->r[10] + act::FRAME_TIMER, 0x1000);
    set_word(c, c->r[10]);
    goto exit;

    // 21: the animation held on its frame.
hold:
    wr16(c->r[14] + act::FRAME_TIMER, c->r[11]);
    goto exit;

    // 22: the fifth character's second part shown again.
unveil:
    command(c, 1);
    if (index(c) != 5) goto exit;
    o = rd32(c->r[14] + act::PART2);
    if (o != 0) wr16(o + act::COLOUR, rd16(o + act::COLOUR) & 0xE3FFu);
    goto exit;

exit:
    c->r[0] = rds8(c->r[13] + COMMAND + c->r[12]);
release:
    c->r[15] += LOCALS;
    pop_saves(c, st282::SAVES_06099B9C);
    RTS(c);
}

#undef ALLOCATE
