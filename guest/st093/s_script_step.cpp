// The event-script step: one frame of the scripted command of one actor-table slot. The director keeps
// a signed command byte (+12 + slot) and a counter longword (+80 + 4 x slot) per slot in its event
// record; the step runs the slot's command through the stage's command table (commands 2 to 43, read
// from the image on every call) and hands back the slot's command byte after it (-1 for an empty slot).
// Commands that finish leave 1, those that end the actor's part in the scene 44.
//
// Registers through the step: R14 = the actor, R13 = the event record, R12 = the slot, R10 = 4 x slot,
// R11 = 1, R9 = 0, R8 = GAME.BIN's reset of the action fields, R7 = 96.0. Frame: R14 to R8 and PR
// pushed, 12 bytes below them: +0 the command byte's address, +4 the character number (R6), +8 the
// actor table.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609D076: the step's restoring exit: the 12 bytes of locals dropped, PR and R8 to R14 popped, R0 kept.
SH2_SAME(0x0609D076, tvs_060A9742)

namespace {

constexpr uint32_t LOCALS = 12;
constexpr uint32_t F_COMMAND = 0, F_NUMBER = 4, F_TABLE = 8;
constexpr uint32_t TARGET = 56, COMMAND = 12, COUNTER = 80;  // the event record
constexpr uint32_t N_COMMANDS = 42;                          // commands 2 to 43
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t COMPANION_HANDLER = 0x0607D306u;  // GAME.BIN's companion object
constexpr uint32_t PAD_HELD = 418, PAD_NEW = 420, PAD_CHANGED = 422;

enum entry_point : uint32_t {
    E_HEAD = 0x0609C0A6u,
    E_PLACE_DEPTH = 0x0609C24Cu,
    E_COMPANION = 0x0609C3CCu,
    E_COMPANION_DONE = 0x0609C430u,
    E_CHARGE = 0x0609C624u,
    E_DROP_DONE = 0x0609C9FEu,
    E_SPARKLE = 0x0609CCB0u,
    E_HOP_FALL = 0x0609CDD6u,
    E_EXIT = 0x0609D070u,
};

// The command's code, by its address (the table's offsets are from st093::COMMAND_BASE).
enum : uint32_t {
    C_FACE = 0x0609C19Cu,
    C_PLACE = 0x0609C1B0u,
    C_WALK = 0x0609C294u,
    C_BURSTS = 0x0609C31Eu,
    C_RESTORE = 0x0609C380u,
    C_PART_LOOK = 0x0609C3A4u,
    C_COMPANION = 0x0609C3C4u,
    C_HOLD = 0x0609C434u,
    C_DIALOGUE = 0x0609C490u,
    C_RUN_OFF = 0x0609C52Eu,
    C_WAIT_POSE = 0x0609C5A4u,
    C_CHARGE = 0x0609C5F2u,
    C_WATCH = 0x0609C6C8u,
    C_TO_SLOT8 = 0x0609C6DEu,
    C_AFTERIMAGE = 0x0609C742u,
    C_AFTER_BURSTS = 0x0609C830u,
    C_ORDER = 0x0609C858u,
    C_FLOAT = 0x0609C890u,
    C_PARK = 0x0609C954u,
    C_ACTION = 0x0609C980u,
    C_ACTION_WAIT = 0x0609C994u,
    C_ANIM_END = 0x0609C9B2u,
    C_DROP = 0x0609C9D8u,
    C_SETTLE = 0x0609CA0Cu,
    C_GROW_X = 0x0609CA40u,
    C_POSE7 = 0x0609CA6Cu,
    C_BESIDE = 0x0609CAB0u,
    C_GROW_X11 = 0x0609CAFAu,
    C_POSE12 = 0x0609CB26u,
    C_GROW_Y = 0x0609CB60u,
    C_GO_SIGNAL = 0x0609CBC0u,
    C_MATERIALISE = 0x0609CBF4u,
    C_CUE9 = 0x0609CD40u,
    C_HOP = 0x0609CD92u,
    C_PROMPT = 0x0609CE22u,
    C_LEAVE = 0x0609CE80u,
    C_POSE_BURSTS = 0x0609CEDEu,
    C_FALL_IN = 0x0609CF4Cu,
    C_LEAP = 0x0609CFB8u,
    C_FINAL = 0x0609D016u,
    C_REST = 0x0609D034u,
    C_GONE = 0x0609D058u,
};

uint32_t counter_at(sh2_ctx *c) {
    return c->r[13] + COUNTER + c->r[10];
}
int32_t counter(sh2_ctx *c) {
    return (int32_t)rd32(counter_at(c));
}
void set_counter(sh2_ctx *c, uint32_t v) {
    wr32(counter_at(c), v);
}
// Counted down once per frame; true in the frame it went from 1 to 0.
bool count_down(sh2_ctx *c) {
    set_counter(c, (uint32_t)counter(c) - 1);
    return counter(c) == 0;
}
void command(sh2_ctx *c, uint32_t v) {
    wr8(rd32(c->r[15] + F_COMMAND), v);
}
uint32_t action(sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}
void set_action(sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + act::ACTION, v);
}
uint32_t number(sh2_ctx *c) {
    return rd32(c->r[15] + F_NUMBER);
}
uint32_t slot_actor(sh2_ctx *c, uint32_t slot) {
    return rd32(rd32(c->r[15] + F_TABLE) + 4 * slot);
}
uint32_t camera_target(sh2_ctx *c) {
    return rd32(c->r[13] + TARGET);
}
int32_t param(sh2_ctx *c, uint32_t off) {
    return (int32_t)rd32(rd32(c->r[14] + act::PARAMS) + off);
}
int32_t half(int32_t v) {
    return v / 2;  // toward zero
}
bool player_out(uint32_t slot) {
    return (rd8(k0::STORY_PARTY + slot) & 0x80u) != 0;
}
// The burst count of the effect countdowns: 3 from 128 on, else a 32nd of the counter.
uint32_t bursts(int32_t n) {
    return n >= 128 ? 3u : (uint32_t)(n / 32);
}
// Grown into view: the scale factor at off up by 4 a frame.
bool grow(sh2_ctx *c, uint32_t off) {
    wr16(c->r[14] + off, rd16(c->r[14] + off) + 4);
    return (int32_t)rds16(c->r[14] + off) >= 256;
}
// Risen half its height above the floor.
bool at_apex(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::FLOOR) - half(param(c, 28)) >= (int32_t)rd32(c->r[14] + act::HEIGHT);
}

#define FACE(c, x, ret) GCALL_ARGS((c), game::F_06062810, (ret), (c)->r[14], (uint32_t)(x))

}  // namespace

// 0609C0A6: the step of slot R4 (R5 = the event record, R6 = the character number). Inside the step, with
// the registers and frame above: 0609C24C slot 11's placing from its depth (96.0 in R7); 0609C3CC the
// companion's allocation, R0 = its record count; 0609C430 the companion's end; 0609C624 the charge's
// action 97 and the rest of its frame; 0609C9FE the drop's next command; 0609CCB0 the sparkle's last
// fields (R1 = 22, R2 = the actor's base scale, R3 = the description's +42); 0609CDD6 the hop's
// acceleration (R2 = the negated gravity, 7 added when it is negative) and its apex test; 0609D070 the
// common exit.
SH2_INNER(st093_script_step, 0x0609C0A6u, 0x0609C24Cu, 0x0609C3CCu, 0x0609C430u, 0x0609C624u, 0x0609C9FEu,
          0x0609CCB0u, 0x0609CDD6u, 0x0609D070u)
void st093_script_step(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, x = 0, z = 0, target = 0;
    int32_t n = 0;
    switch (e) {
    case E_HEAD: break;
    case E_PLACE_DEPTH: goto place_depth;
    case E_COMPANION: goto companion_alloc;
    case E_COMPANION_DONE: goto companion_done;
    case E_CHARGE: goto charge_pose;
    case E_DROP_DONE: goto drop_done;
    case E_SPARKLE: goto sparkle_last;
    case E_HOP_FALL: goto hop_fall;
    case E_EXIT: goto exit;
    }
    push_saves(c, st093::SAVES_0609C0A6);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + F_NUMBER, c->r[6]);
    wr32(c->r[15] + F_TABLE, k0::STORY_ACTORS);
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;  // an empty slot: nothing of the record read or written
        goto release;
    }
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[10] = 4 * c->r[4];
    c->r[11] = 1;
    c->r[9] = 0;
    c->r[8] = game::F_0606C5F0;
    c->r[7] = 0x00600000u;
    wr32(c->r[15] + F_COMMAND, c->r[13] + COMMAND + c->r[12]);
    c->r[0] = (uint32_t)(int32_t)rds8(rd32(c->r[15] + F_COMMAND)) - 2u;
    if (c->r[0] >= N_COMMANDS) goto exit;
    c->r[0] = (uint32_t)(int32_t)rds16(st093::COMMANDS + 2 * c->r[0]);
    target = st093::COMMAND_BASE + c->r[0];
    switch (target) {
    case C_FACE: goto face;
    case C_PLACE: goto place;
    case C_WALK: goto walk;
    case C_BURSTS: goto effect_countdown;
    case C_RESTORE: goto restore;
    case C_PART_LOOK: goto part_look;
    case C_COMPANION: goto companion;
    case C_HOLD: goto hold;
    case C_DIALOGUE: goto dialogue;
    case C_RUN_OFF: goto run_off;
    case C_WAIT_POSE: goto wait_pose;
    case C_CHARGE: goto charge;
    case C_WATCH: goto watch;
    case C_TO_SLOT8: goto to_slot8;
    case C_AFTERIMAGE: goto afterimage;
    case C_AFTER_BURSTS: goto after_bursts;
    case C_ORDER: goto order;
    case C_FLOAT: goto float_up;
    case C_PARK: goto park;
    case C_ACTION: goto set_counter_action;
    case C_ACTION_WAIT: goto counter_action_wait;
    case C_ANIM_END: goto anim_end;
    case C_DROP: goto drop;
    case C_SETTLE: goto settle;
    case C_GROW_X: goto grow_x;
    case C_POSE7: goto pose7;
    case C_BESIDE: goto beside;
    case C_GROW_X11: goto grow_x11;
    case C_POSE12: goto pose12;
    case C_GROW_Y: goto grow_y;
    case C_GO_SIGNAL: goto go_signal;
    case C_MATERIALISE: goto materialise;
    case C_CUE9: goto cue9;
    case C_HOP: goto hop;
    case C_PROMPT: goto prompt;
    case C_LEAVE: goto leave;
    case C_POSE_BURSTS: goto pose_bursts;
    case C_FALL_IN: goto fall_in;
    case C_LEAP: goto leap;
    case C_FINAL: goto final_action;
    case C_REST: goto rest;
    case C_GONE: goto gone;
    default: GJUMP(c, target);  // an image whose table names other code: it runs in the guest
    }

    // 2: face the counter's X once standing.
face:
    if (action(c) != 16) goto exit;
    FACE(c, counter(c), 0x0609C1AAu);
    command(c, 1);
    goto exit;

    // 3: placed by slot relative to the camera target; slot 6's actor with character 3.
place:
    command(c, 1);
    x = camera_target(c);
    switch (c->r[12]) {
    case 0:
    case 1: wr32(c->r[14] + act::X, x + 0x01800000u), wr32(c->r[14] + act::DEPTH, 0); break;
    case 2:
    case 3: wr32(c->r[14] + act::X, x + 0x01800000u), wr32(c->r[14] + act::DEPTH, c->r[7]); break;
    case 7:
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C1F6u);
        set_action(c, 1);
        wr8(c->r[14] + act::FACING, 0);
        wr32(c->r[14] + act::X, camera_target(c) - 0x00600000u);
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 8:
        wr32(c->r[14] + act::X, x);
        wr32(c->r[14] + act::DEPTH, 0);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
        wr8(c->r[14] + act::FACING, 1);
        break;
    case 10: wr32(c->r[14] + act::X, x - 0x01400000u), wr32(c->r[14] + act::DEPTH, 0x00C00000u); break;
    case 11: wr32(c->r[14] + act::X, x - 0x01400000u); goto place_depth;
    case 12: wr32(c->r[14] + act::X, x - 0x01400000u), wr32(c->r[14] + act::DEPTH, 0); break;
    default: break;
    }
    goto place_companion;
place_depth:
    wr32(c->r[14] + act::DEPTH, c->r[7]);
place_companion:
    if (number(c) == 3) {
        a = slot_actor(c, 6);
        wr32(a + act::X, rd32(c->r[14] + act::X));
        wr32(a + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    }
    goto exit;

    // 4: walk to the slot's spot, then face the camera target. A slot without a spot hands the walk the
    // counter as X and the counter's address as the depth, as the guest does.
walk:
    x = camera_target(c);
    switch (c->r[12]) {
    case 0: x += 0x00A00000u, z = 0; break;
    case 1: x += 0x00600000u, z = 0; break;
    case 2: x += 0x00600000u, z = 0x00600000u; break;
    case 3: x += 0x00200000u, z = 0x00600000u; break;
    case 7: x -= 0x00600000u, z = 0; break;
    case 10: x -= 0x00300000u, z = 0x00C00000u; break;
    case 11: x -= 0x00100000u, z = 0x00600000u; break;
    case 12: x -= 0x00700000u, z = 0; break;
    default: x = (uint32_t)counter(c), z = counter_at(c); break;
    }
    GACTOR_WALK(c, x, z, 0x0609C2F6u);
    if (c->r[0] != 0) goto exit;
    set_counter(c, camera_target(c));
    command(c, 2);
    goto exit;

    // 5: effect bursts while counting down.
effect_countdown:
    GACTOR_BURST_OF(c, (c)->r[14], 16, bursts(counter(c)), 0x0609C336u);
    if (count_down(c)) command(c, 1);
    goto exit;

    // 6: the sprite word restored (slot 6's actor's too with character 3).
restore:
    command(c, 1);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
    if (number(c) == 3) {
        a = slot_actor(c, 6);
        wr16(a + act::COLOUR, rd16(a + act::BASE_COLOUR));
    }
    goto exit;

    // 7: with character 5, three display bits of the linked part cleared (a zero link: a plain store,
    // as the guest's).
part_look:
    command(c, 1);
    if (number(c) == 5) {
        a = rd32(c->r[14] + 432);
        wr16(a + act::COLOUR, rd16(a + act::COLOUR) & 0xE3FFu);
    }
    goto exit;

    // 8: a companion object over the actor; tried again each frame until there is room.
companion:
    GCALL_ARGS(c, k0::F_060094F4, 0x0609C3CCu, 320u);
companion_alloc:
    GCALL_ARGS(c, k0::F_06009478, 0x0609C3DCu, 176u, 528u, c->r[0], COMPANION_HANDLER);
    if (c->r[0] == 0) goto exit;
    a = c->r[0];
    wr16(a + act::COLOUR, 80);
    wr32(a + act::X, rd32(c->r[14] + act::X));
    wr32(a + act::HEIGHT, 0);
    wr32(a + act::DEPTH, rd32(c->r[14] + act::DEPTH) - 1);
    wr8(a + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(a + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(a + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(a + 176, 0);
    wr8(a + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(a + act::SAVED_SIDE, rd8(c->r[14] + act::SIDE));
    wr32(a + 8, c->r[14]);
    wr16(a + act::MODE_TIMER, 48);
    GCALL_ARGS(c, game::F_0606285C, 0x0609C430u, c->r[14], 4u);
companion_done:
    command(c, c->r[11]);
    goto exit;

    // 9: the charged pose held on its frame 2, with bursts; never ends by itself.
hold:
    if (action(c) != 97) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C444u);
        set_action(c, 97);
    }
    if (rd8(c->r[14] + act::FRAME) >= 2) {
        wr8(c->r[14] + act::FRAME, 2);
        wr16(c->r[14] + act::FRAME_TIMER, 0);
    }
    GACTOR_BURST_OF(c, (c)->r[14], 16, 3, 0x0609C47Au);
    goto exit;

    // 10: the dialogue of messages 1 to 3 and the character's own, unless a message is showing or the
    // slot's player is out; message 8 last unless the queue was replaced.
dialogue:
    command(c, 1);
    GCALL(c, game::F_06064C34, 0x0609C4A0u);
    if ((c->r[0] & 0xFFFFu) != 0 || player_out(c->r[12])) goto exit;
    GMESSAGE(c, 1, 0x0609C4BAu);
    GMESSAGE(c, 2, 0x0609C4C2u);
    GMESSAGE(c, 3, 0x0609C4CAu);
    n = (int32_t)number(c);
    if (n == 1) {
        if ((c->r[12] == 1 && !player_out(2)) || (c->r[12] == 2 && !player_out(1)))
            GCALL_ARGS(c, game::F_06064BAA, 0x0609C4F2u, 0u);
    } else if (n >= 2 && n <= 5) {
        GMESSAGE(c, (uint32_t)(n + 2), 0x0609C50Au);
    }
    GCALL(c, game::F_06064C34, 0x0609C51Au);
    if ((c->r[0] & 0xFFFFu) != 0) GMESSAGE(c, 8, 0x0609C524u);
    goto exit;

    // 11: a pause of 128 frames, then a run off toward smaller X.
run_off:
    if (counter(c) == 0) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C53Eu);
        GACTOR_STOP(c, 0x0609C544u);
        set_action(c, 88);
        wr8(c->r[14] + act::MOTION, 2);
        set_counter(c, 1);
        goto exit;
    }
    set_counter(c, (uint32_t)counter(c) + 1);
    if (counter(c) < 128) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C57Au);
    set_action(c, 23);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr8(c->r[14] + act::FACING, 1);
    command(c, 1);
    goto exit;

    // 12: wait out the counter, pose 88 for 128 frames, then stand.
wait_pose:
    if (!count_down(c)) goto exit;
    if (action(c) != 88) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C5C6u);
        set_action(c, 88);
        set_counter(c, 128);
        goto exit;
    }
    goto stand;

    // 13: the charge: prompted input while the counter is negative, the reaction at 0, the pose, bursts;
    // at 192 the held pose.
charge:
    if (counter(c) < 0) {
        wr16(c->r[14] + PAD_HELD, 0x0040);
        wr16(c->r[14] + PAD_NEW, 4);
    }
    if (counter(c) == 0) {
        wr8(c->r[14] + act::REACTION, 14);
        wr8(c->r[14] + act::STRENGTH, 26);
    }
    if (action(c) != 16) goto charge_frame;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C624u);
charge_pose:
    set_action(c, 97);
charge_frame:
    if ((action(c) == 97 || counter(c) < 0) && rd8(c->r[14] + act::FRAME) == 2)
        wr16(c->r[14] + act::FRAME_TIMER, 0);
    GACTOR_BURST_OF(c, (c)->r[14], 16, (uint32_t)(counter(c) / 64), 0x0609C69Au);
    set_counter(c, (uint32_t)counter(c) + 1);
    if (counter(c) >= 192) {
        set_counter(c, 192);
        if (action(c) == 97) command(c, 9);
    }
    goto exit;

    // 14: turned toward the slot-0 actor every frame.
watch:
    FACE(c, rd32(slot_actor(c, 0) + act::X), 0x0609C6D8u);
    goto exit;

    // 15: walk to 80.0 beyond the slot-8 actor, then face it, mark command 10 and give slot 8 its go.
to_slot8:
    a = slot_actor(c, 8);
    if (counter(c) == 0) {
        GACTOR_WALK(c, rd32(a + act::X) + 0x00500000u, rd32(a + act::DEPTH), 0x0609C6FAu);
        if (c->r[0] == 0) set_counter(c, 1);
        goto exit;
    }
    if (action(c) != 16) goto exit;
    FACE(c, rd32(slot_actor(c, 8) + act::X), 0x0609C712u);
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C718u);
    set_action(c, 16);
    GCALL_ARGS(c, game::F_0606285C, 0x0609C724u, c->r[14], 10u);
    wr16(c->r[14] + PAD_CHANGED, 1);
    wr32(c->r[13] + COUNTER + 4 * 8, 1);
    command(c, 1);
    goto exit;

    // 16: bursts; with the go signal, an afterimage object (tried again until it exists).
afterimage:
    GACTOR_BURST_OF(c, (c)->r[14], 0, 2, 0x0609C750u);
    if (counter(c) == 0) goto exit;
    stage_middle_effect(c->r[14], half(param(c, 28)));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609C80Eu, DESC);
    if (c->r[0] == 0) goto exit;
    set_counter(c, 16);
    command(c, 17);
    goto exit;

    // 17: bursts while counting down, then action 0.
after_bursts:
    GACTOR_BURST_OF(c, (c)->r[14], 0, 2, 0x0609C83Eu);
    if (!count_down(c)) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C84Cu);
    set_action(c, 0);
    command(c, 1);
    goto exit;

    // 18: the draw order by the depth plane.
order:
    z = rd32(c->r[14] + act::DEPTH);
    if (z == 0)
        wr16(c->r[14] + act::DEPTH_BIAS, 504);
    else if (z == 0x00600000u)
        wr16(c->r[14] + act::DEPTH_BIAS, 503);
    else if (z == 0x00C00000u)
        wr16(c->r[14] + act::DEPTH_BIAS, 502);
    command(c, 19);
    goto exit;

    // 19: float up at an eighth of the jump, then fall in motion mode 5.
float_up:
    if (action(c) != 27) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C8A0u);
        GACTOR_STOP(c, 0x0609C8A6u);
        set_action(c, 27);
        wr8(c->r[14] + act::FRAME, 1);
        wr8(c->r[14] + act::MOTION, 0);
        wr32(c->r[14] + act::VHEIGHT, (uint32_t)(-param(c, 16) / 8));
        wr32(c->r[14] + act::AHEIGHT, (uint32_t)(-param(c, 20) / 8));
        wr32(c->r[14] + act::FLOOR, 0xFFE00000u);
    }
    if (!at_apex(c)) goto exit;
    wr32(c->r[14] + act::AHEIGHT, (uint32_t) - (int32_t)rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::VHEIGHT, (uint32_t)half((int32_t)rd32(c->r[14] + act::VHEIGHT)));
    wr32(c->r[14] + act::AHEIGHT, (uint32_t)half((int32_t)rd32(c->r[14] + act::AHEIGHT)));
    wr8(c->r[14] + act::MOTION, 5);
    command(c, 1);
    goto exit;

    // 20: parked above the camera target.
park:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C95Eu);
    GACTOR_STOP(c, 0x0609C964u);
    set_action(c, 0);
    wr8(c->r[14] + act::MOTION, 0);
    wr32(c->r[14] + act::X, camera_target(c));
    wr32(c->r[14] + act::FLOOR, 0xFFC00000u);
    wr32(c->r[14] + act::HEIGHT, 0xFFC00000u);
    wr16(c->r[14] + act::DEPTH_BIAS, 506);
    command(c, 1);
    goto exit;

    // 21, 22: the counter's action; 22 then waits for its end.
set_counter_action:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C98Au);
    set_action(c, (uint32_t)counter(c) & 0xFFu);
    command(c, 1);
    goto exit;
counter_action_wait:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C99Eu);
    set_action(c, (uint32_t)counter(c) & 0xFFu);
    command(c, 23);
    goto exit;

    // 23: the animation over, action 0 and parked.
anim_end:
    GCALL_ARGS(c, game::F_0606EFB8, 0x0609C9BCu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C9C6u);
    set_action(c, 0);
    command(c, 20);
    goto exit;

    // 24: dropped in from 192.0 above the floor.
drop:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609C9E2u);
    set_action(c, 3);
    wr32(c->r[14] + act::X, camera_target(c) + 0x000C0000u);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR) - 0x00C00000u);
    wr32(c->r[14] + act::VHEIGHT, 0x8000);
drop_done:
    command(c, 25);
    goto exit;

    // 25: within 112.0 of the floor the descent slows to a stop.
settle:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)(rd32(c->r[14] + act::FLOOR) - 0x00700000u))
        goto exit;
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) - 0x100u);
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > 0) goto exit;
    GACTOR_STOP(c, 0x0609CA34u);
    command(c, 1);
    goto exit;

    // 26, 29: grown into view in width in action 5 or 11.
grow_x:
    n = 5;
    goto grow_x_action;
grow_x11:
    n = 11;
grow_x_action:
    if (action(c) != (uint32_t)n) {
        GACTOR_RESET_VIA(c, (c)->r[8], n == 5 ? 0x0609CA4Eu : 0x0609CB08u);
        set_action(c, (uint32_t)n);
        wr16(c->r[14] + act::STRETCH_X, 0);
    }
    if (grow(c, act::STRETCH_X)) command(c, 1);
    goto exit;

    // 27: counting down, then action 7.
pose7:
    if (!count_down(c)) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CA98u);
    set_action(c, 7);
    command(c, 1);
    goto exit;

    // 28: action 9 beside the camera target, 96.0 above the floor.
beside:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CAB8u);
    set_action(c, 9);
    if (counter(c) != 0) {
        wr32(c->r[14] + act::X, camera_target(c) + 0x00300000u);
        wr8(c->r[14] + act::FACING, 1);
    } else {
        wr32(c->r[14] + act::X, camera_target(c) - 0x00300000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR) - 0x00600000u);
    command(c, 1);
    goto exit;

    // 30: action 12 played out, then action 3 at 48.0 above the floor.
pose12:
    if (action(c) != 12) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CB34u);
        set_action(c, 12);
    }
    GCALL_ARGS(c, game::F_0606EFB8, 0x0609CB3Eu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CB48u);
    set_action(c, 3);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR) - 0x00300000u);
    command(c, 1);
    goto exit;

    // 31: grown into view in height in action 13, then a count-down that cues slots 10 to 12.
grow_y:
    if (action(c) != 13) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CB6Eu);
        set_action(c, 13);
        wr16(c->r[14] + act::STRETCH_Y, 0);
    }
    if ((int32_t)rds16(c->r[14] + act::STRETCH_Y) < 256) {
        wr16(c->r[14] + act::STRETCH_Y, rd16(c->r[14] + act::STRETCH_Y) + 4);
        goto exit;
    }
    if (!count_down(c)) goto exit;
    for (uint32_t s : {10u, 11u, 12u}) wr8(c->r[13] + COMMAND + s, 20);
    set_counter(c, 192);
    command(c, 32);
    goto exit;

    // 32: counting down, then slot 8's go signal.
go_signal:
    if (!count_down(c)) goto exit;
    wr32(c->r[13] + COUNTER + 4 * 8, 1);
    command(c, 1);
    goto exit;

    // 33: with the go signal, grown into view over the camera target with a sparkle every fourth frame.
materialise:
    if (counter(c) == 0) goto exit;
    if (action(c) != 16) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CC06u);
        GACTOR_STOP(c, 0x0609CC0Cu);
        set_action(c, 16);
        wr8(c->r[14] + act::MOTION, 0);
        wr32(c->r[14] + act::X, camera_target(c));
        wr32(c->r[14] + act::FLOOR, 0xFFC00000u);
        wr32(c->r[14] + act::HEIGHT, 0xFFC00000u);
        wr16(c->r[14] + act::DEPTH_BIAS, 504);
        wr16(c->r[14] + act::STRETCH_X, 0);
    }
    wr16(c->r[14] + act::STRETCH_X, rd16(c->r[14] + act::STRETCH_X) + 4);
    if ((rd16(c->r[14] + act::STRETCH_X) & 0x0Cu) != 0) goto exit;
    GCALL_ARGS(c, game::F_06063504, 0x0609CC5Au, (uint32_t)half(param(c, 24)));
    wr32(DESC + 4, rd32(c->r[14] + act::X) + c->r[0]);
    GCALL_ARGS(c, game::F_06063504, 0x0609CC76u, (uint32_t)half(param(c, 28)));
    stage_sparkle_place(c->r[14], half(param(c, 28)), c->r[0]);
    c->r[1] = 22;
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE);
    c->r[3] = DESC + 42;
sparkle_last:
    wr16(c->r[3], c->r[2]);
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(DESC + 50, 80);
    wr8(DESC + 52, c->r[1]);
    wr8(DESC + 54, 1);
    wr8(DESC + 55, rd8(c->r[14] + act::FACING));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609CCD2u, DESC);
    if ((int32_t)rds16(c->r[14] + act::STRETCH_X) >= 256) command(c, 1);
    goto exit;

    // 34: pose 88 for 128 frames; at 96 slot 9 gets action 14 through command 22; then stand.
cue9:
    if (action(c) != 88) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CD4Eu);
        set_action(c, 88);
        set_counter(c, 128);
    }
    if (counter(c) == 96) {
        wr32(c->r[13] + COUNTER + 4 * 9, 14);
        wr8(c->r[13] + COMMAND + 9, 22);
    }
    if (count_down(c)) goto stand;
    goto exit;

    // 35: a hop up at an eighth of the jump, then down to the ground in motion mode 5.
hop:
    if (action(c) != 27) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CDA2u);
        GACTOR_STOP(c, 0x0609CDA8u);
        set_action(c, 27);
        wr8(c->r[14] + act::MOTION, 0);
        wr16(c->r[14] + act::DEPTH_BIAS, 0);
        wr32(c->r[14] + act::VHEIGHT, (uint32_t)(-param(c, 16) / 8));
        n = -param(c, 20);
        c->r[2] = (uint32_t)(n < 0 ? n + 7 : n);
        goto hop_fall;
    }
    goto hop_apex;
hop_fall:
    wr32(c->r[14] + act::AHEIGHT, (uint32_t)((int32_t)c->r[2] >> 3));
hop_apex:
    if (!at_apex(c)) goto exit;
    wr32(c->r[14] + act::AHEIGHT, (uint32_t)half(-(int32_t)rd32(c->r[14] + act::AHEIGHT)));
    wr32(c->r[14] + act::FLOOR, 0);
    wr8(c->r[14] + act::MOTION, 5);
    command(c, 1);
    goto exit;

    // 36: the prompted input after the counter; once it has taken effect, face the slot-0 actor.
prompt:
    if (counter(c) != 0) {
        set_counter(c, (uint32_t)counter(c) - 1);
        goto exit;
    }
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    wr16(c->r[14] + PAD_HELD, 0x0060);
    wr16(c->r[14] + PAD_NEW, 4);
    if (action(c) == 16) goto exit;
    set_counter(c, rd32(slot_actor(c, 0) + act::X));
    command(c, 2);
    goto exit;

    // 37: guarding off to the left; 48.0 beyond the left edge the actor ends.
leave:
    if (counter(c) != 0) {
        if (rd8(c->r[14] + act::STRENGTH) != 0) {
            wr32(c->r[14] + act::AX, 0);
            wr8(c->r[14] + act::STRENGTH, rd8(c->r[14] + act::STRENGTH) + 1);
        }
    } else {
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
        set_counter(c, (uint32_t)counter(c) + 1);
    }
    wr16(c->r[14] + PAD_HELD, 0x0002);
    wr8(c->r[14] + act::FACING, 0);
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_L) - 0x00300000u)) goto exit;
    wr16(c->r[14] + act::STATE, 2);
    command(c, 44);
    goto exit;

    // 38: pose 88 with bursts for 128 frames, then stand.
pose_bursts:
    if (action(c) != 88) {
        GACTOR_RESET_VIA(c, (c)->r[8], 0x0609CEECu);
        set_action(c, 88);
        set_counter(c, 128);
    }
    GACTOR_BURST_OF(c, (c)->r[14], 16, bursts(counter(c)), 0x0609CF20u);
    if (count_down(c)) goto stand;
    goto exit;

    // 39: fall in behind the slot-0 actor (a slot without a spot: P - 48.0 and the counter's address).
fall_in:
    x = rd32(slot_actor(c, 0) + act::X);
    switch (c->r[12]) {
    case 1: x -= 0x00300000u, z = 0; break;
    case 2: x -= 0x00300000u, z = 0x00600000u; break;
    case 3: x -= 0x00700000u, z = 0x00600000u; break;
    default: x -= 0x00300000u, z = counter_at(c); break;
    }
    GACTOR_WALK(c, x, z, 0x0609CF9Au);
    if (c->r[0] != 0) goto exit;
    set_counter(c, camera_target(c));
    command(c, 2);
    goto exit;

    // 40: a player out leaps away beyond the right edge.
leap:
    command(c, 1);
    if (!player_out(c->r[12])) goto exit;
    GCALL_ARGS(c, game::F_06062876, 0x0609CFDEu, c->r[14], rd32(EDGE_R) + 0x01000000u,
               rd32(c->r[14] + act::DEPTH), 0u);
    set_counter(c, c->r[0] - 8);
    set_action(c, 29);
    wr8(c->r[14] + act::FACING, rd8(c->r[14] + act::FACING) ^ 1u);
    wr32(c->r[14] + act::VX, (uint32_t) - (int32_t)rd32(c->r[14] + act::VX));
    command(c, 43);
    goto exit;

    // 41: the final action 114.
final_action:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609D01Eu);
    set_action(c, 114);
    wr8(c->r[14] + act::MOTION, 17);
    command(c, 44);
    goto exit;

    // 42: counting down, then action 88 in motion mode 2.
rest:
    if (!count_down(c)) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609D046u);
    set_action(c, 88);
    wr8(c->r[14] + act::MOTION, 2);
    command(c, 1);
    goto exit;

    // 43: counting down, then the actor ends.
gone:
    if (!count_down(c)) goto exit;
    wr16(c->r[14] + act::STATE, 2);
    command(c, 44);
    goto exit;

stand:
    GACTOR_RESET_VIA(c, (c)->r[8], 0x0609D066u);
    set_action(c, 16);
    command(c, 1);

exit:
    c->r[0] = (uint32_t)(int32_t)rds8(rd32(c->r[15] + F_COMMAND));
release:
    c->r[15] += LOCALS;
    pop_saves(c, st093::SAVES_0609C0A6);
    RTS(c);
}

#undef FACE
