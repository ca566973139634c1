// The stage's frame hook 060994DC: GAME.BIN's system task calls it once per frame with R4 = its record.
// The phase byte +10 sets the opening up on the first frame and tests for the stage's end while it is
// played; while the event mode is on, each frame steps the nine event slots through the slot step
// 06099748 and then one step (record byte +11) of the opening: three actors of kind 44 placed left of the
// camera centre with the three main characters, the two groups jumping in one after the other, then the
// end of the event mode.
//
// Registers for the whole routine: R14 the record, R13 4, R12 1, R11 0x00C00000 (the far depth line),
// R10 the event-mode byte, R9 0; one stack word holds the slot step's result for slot 8.
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t PHASE = 10;       // u8 0 set-up, 1 playing, 2 cleared
constexpr uint32_t STEP = 11;        // u8 opening step 0..5
constexpr uint32_t COMMANDS = 12;    // u8 x 24: command byte of each actor-table slot
constexpr uint32_t TIMER = 52;       // s32 frame counter of the opening
constexpr uint32_t CENTRE = 56;      // s32 16.16 camera centre X, the opening's base X
constexpr uint32_t HALF_WIDTH = 76;  // s32 16.16 camera half window
constexpr uint32_t TURN_X = 80;      // s32 x 24: X each slot's actor turns toward

constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FAR = 0x00C00000u;         // the far depth line
constexpr uint32_t CLEAR_EDGE = 0x10000000u;  // the right screen edge of the stage's end
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t STANDING = 16;

// The slot steps of each frame: the slot (a fixed slot's number is read from GAME.BIN), the sequence
// index handed on, and the return point.
struct slot_call {
    uint32_t slot;
    bool fixed;
    uint32_t index, ret;
};
constexpr slot_call SLOT_CALLS[] = {
    {0, false, 0, 0x060995B0u},    {0, true, 1, 0x060995BAu},     {1, true, 2, 0x060995C4u},
    {2, true, 3, 0x060995CEu},     {3, true, 4, 0x060995D8u},     {4, true, 5, 0x060995E2u},
    {8, false, 0xFF, 0x060995ECu}, {9, false, 0xFF, 0x060995F8u}, {10, false, 0xFF, 0x06099602u},
};
constexpr size_t SLOT8_CALL = 6;

void command_to(sh2_ctx *c, uint32_t slot, uint32_t code) {
    wr8(c->r[14] + COMMANDS + slot, code);
}

enum hook_entry : uint32_t {
    E_HOOK = 0x060994DCu,
    E_PHASES = 0x060994FEu,
    E_CLEAR = 0x0609956Cu,
    E_DEPTHS = 0x06099594u,
    E_STEP4 = 0x06099670u,
};

}  // namespace

// 060994DC: the hook, R4 = the event record.
// 060994FE: from the phase test on (R0 = the phase byte): the play test at 1, else the event part.
// 0609956C: the stage's end: the marks, the next stage by the depth lines, then the event part.
// 06099594: the depth test of slots 1 and 2 (R4 = the actor table, R6 = the next-stage byte).
// 06099670: opening step 4 and above, T = the step is 4.
SH2_INNER(st121_hook, 0x060994DCu, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u)
void st121_hook(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0;
    switch (e) {
    case E_HOOK: break;
    case E_PHASES: goto phases;
    case E_CLEAR: goto clear;
    case E_DEPTHS: goto depths;
    case E_STEP4: goto step4;
    }
    push_saves(c, st121::SAVES_060994DC);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[9] = 0;
    c->r[10] = EVENT;
    c->r[11] = FAR;
    c->r[15] -= 4;
    c->r[0] = rd8(c->r[14] + PHASE);
    if (c->r[0] == 0) {
        c->r[13] = 4;
        goto setup;
    }
phases:
    c->r[13] = 4;
    if (c->r[0] == 1) goto playing;
    goto event;

    // Phase 0: the event mode on, the record's tables reset, the camera window at 512.0 with no width.
setup:
    wr8(c->r[10], c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060621BC, 0x06099512u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606261A, 0x0609951Au);
    wr32(c->r[14] + CENTRE, 0x02000000u);
    wr32(c->r[14] + HALF_WIDTH, c->r[9]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060626F0, 0x0609952Au);
    wr8(c->r[14] + PHASE, c->r[12]);
    goto event;

    // Phase 1: the end once GAME.BIN allows it, four waves are past, slots 8 to 31 are empty and the
    // right screen edge has reached 4096.0.
playing:
    GCALL(c, game::F_06062568, 0x06099540u);
    if (c->r[0] != 0) goto event;
    if ((int32_t)rds8(k0::STORY_WAVES) < 4) goto event;
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x06099554u);
    if (c->r[0] != 0) goto event;
    if ((int32_t)rd32(EDGE_R) < (int32_t)CLEAR_EDGE) goto event;
clear:
    if (rd8(k0::DIFFICULTY) != 0) wr8(k0::EVENT_MARK_FE, c->r[12]);
    wr8(k0::STORY_END, 0xFFu);
    c->r[6] = k0::STORY_NEXT;
    wr8(c->r[6], 29);
    wr8(c->r[14] + PHASE, 2);
    c->r[4] = k0::STORY_ACTORS;
    // Slot 0's depth is read without a presence test, as the guest does.
    if (rd32(rd32(c->r[4]) + act::DEPTH) != c->r[11]) goto event;
depths:
    for (s = 1; s <= 2; ++s) {
        c->r[3] = rd32(c->r[4] + 4 * s);
        if (c->r[3] != 0 && rd32(c->r[3] + act::DEPTH) != c->r[11]) goto event;
    }
    wr8(c->r[6], 28);

    // The event part: the nine slot steps, then the opening's step.
event:
    if (rd8(c->r[10]) != c->r[12]) goto exit;
    for (s = 0; s < std::size(SLOT_CALLS); ++s) {
        const slot_call &k = SLOT_CALLS[s];
        c->r[4] = k.fixed ? rd32(game::FIXED_SLOTS + 4 * k.slot) : k.slot;
        c->r[5] = c->r[14];
        c->r[6] = k.index;
        GCALL(c, st121::F_06099748, k.ret);
        if (s == SLOT8_CALL) wr32(c->r[15], c->r[0]);
    }
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        wr8(game::SPAWN + 1, 0);
        wr8(game::SPAWN + 6, 10);
        wr16(game::SPAWN + 8, 30);
        GCALL_ARGS(c, game::F_060620F6, 0x0609962Au, 44u, 8u, 0u, 0u);
        GCALL_ARGS(c, game::F_060620F6, 0x06099636u, 44u, 9u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x06099642u, 44u, 10u, 0u, FAR);
        for (uint32_t slot : {10u, 9u, 8u, 2u, 1u, 0u}) command_to(c, slot, 3);
        wr8(c->r[14] + STEP, 1);
        goto exit;
    case 1:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0) {
            wr32(c->r[14] + TIMER, 32);
            wr8(c->r[14] + STEP, 2);
        }
        goto exit;
    case 2:
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
        if (rd32(c->r[14] + TIMER) == 0) {
            for (uint32_t slot : {2u, 1u, 0u}) command_to(c, slot, 4);
            wr32(c->r[14] + TIMER, 48);
            wr8(c->r[14] + STEP, 3);
        }
        goto exit;
    case 3:
        GCALL(c, game::F_060624B0, 0x06099660u);
        if (c->r[0] == 0) {
            wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
            if (rd32(c->r[14] + TIMER) == 0) {
                for (uint32_t slot : {10u, 9u, 8u}) command_to(c, slot, 4);
                wr32(c->r[14] + TIMER, 24);
                wr8(c->r[14] + STEP, 4);
            }
        }
        goto exit;
    default: c->t = rd8(c->r[14] + STEP) == 4; break;
    }
step4:
    if (!c->t) goto exit;
    if (rd32(c->r[15]) != 1) goto exit;
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
    if (rd32(c->r[14] + TIMER) != 0) goto exit;
    wr8(k0::STORY_WAVES, 0xFFu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060625CC, 0x06099690u);
    wr8(c->r[10], c->r[9]);
    wr8(c->r[14] + STEP, 5);

exit:
    c->r[15] += 4;
    pop_saves(c, st121::SAVES_060994DC);
    RTS(c);
}

namespace {

// The slot step's places and jump targets by slot: the X offsets from the centre and the depths.
struct slot_place {
    uint32_t slot, x, z;
    bool panel;
};
constexpr slot_place PLACES[] = {
    {0, 0xFEC00000u, 0, false}, {1, 0xFEC00000u, 0, false},          {2, 0xFEC00000u, 0x00600000u, false},
    {8, 0xFE800000u, 0, true},  {9, 0xFE800000u, 0x00600000u, true}, {10, 0xFE800000u, FAR, true},
};
struct slot_jump {
    uint32_t slot, x, z;
};
constexpr slot_jump JUMPS[] = {
    {0, 0xFF800000u, 0}, {1, 0xFFE00000u, 0},           {2, 0xFFE00000u, 0x00600000u},
    {8, 0x00500000u, 0}, {9, 0x00800000u, 0x00600000u}, {10, 0x00500000u, FAR},
};

enum slot_entry : uint32_t {
    E_SLOT = 0x06099748u,
    E_COMMAND = 0x06099770u,
    E_JUMP = 0x06099866u,
};

}  // namespace

// 06099748: R4 = the slot, R5 = the event record, R6 = the caller's index (not read). Carries out the
// slot's command byte: 2 turn toward its X once standing, 3 place, 4 jump in. R0 = the command byte
// after the step, or -1 for an empty slot.
// 06099770: the commands, R0 = R13 = the record, R8 = 4 x slot, R12 = the slot, R14 = the actor.
// 06099866: command 4's jump, besides R5 = 0x00500000, R9 = 0x00600000, R10 = the jump, R11 = the centre
// and the stack word = the centre - 0x00200000.
SH2_INNER(st121_slot_step, 0x06099748u, 0x06099770u, 0x06099866u)
void st121_slot_step(sh2_ctx *c, uint32_t e) {
    int32_t cmd = 0;
    switch (e) {
    case E_SLOT: break;
    case E_COMMAND: goto command;
    case E_JUMP: goto jump;
    }
    push_saves(c, st121::SAVES_06099748);
    c->r[15] -= 4;
    c->r[12] = c->r[4];
    c->r[8] = c->r[4] << 2;
    c->r[13] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[8]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[0] = c->r[13];
command:
    cmd = rds8(c->r[13] + COMMANDS + c->r[12]);
    if (cmd == 2) {
        if (rd8(c->r[14] + act::ACTION) == STANDING) {
            GCALL_ARGS(c, game::F_06062810, 0x060997A0u, c->r[14], rd32(c->r[13] + TURN_X + c->r[8]));
            wr8(c->r[13] + COMMANDS + c->r[12], 1);
        }
    } else if (cmd == 3) {
        for (const slot_place &p : PLACES) {
            if (p.slot != c->r[12]) continue;
            wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + p.x);
            wr32(c->r[14] + act::DEPTH, p.z);
            if (p.panel) {
                c->r[4] = c->r[14];
                GCALL(c, game::F_06061B94, 0x06099840u);
            }
            break;
        }
        wr8(c->r[14] + act::LIMITS, 0);
        wr8(c->r[13] + COMMANDS + c->r[12], 1);
    } else if (cmd == 4) {
        c->r[5] = 0x00500000u;
        c->r[9] = 0x00600000u;
        c->r[10] = game::F_06062876;
        c->r[11] = rd32(c->r[13] + CENTRE);
        wr32(c->r[15], c->r[11] - 0x00200000u);
    jump:
        for (const slot_jump &j : JUMPS) {
            if (j.slot != c->r[12]) continue;
            GCALL_ARGS(c, c->r[10], 0x060998E8u, c->r[14], c->r[11] + j.x, j.z, 0u);
            break;
        }
        wr32(c->r[13] + TURN_X + c->r[8], c->r[11]);
        wr8(c->r[13] + COMMANDS + c->r[12], 2);
    }
    c->r[0] = (uint32_t)rds8(c->r[13] + COMMANDS + c->r[12]);
exit:
    c->r[15] += 4;
    pop_saves(c, st121::SAVES_06099748);
    RTS(c);
}
