// The per-frame stage hook (called by GAME.BIN's system task with R4 = its task record): the stage-clear
// scene once no enemy slot is occupied, the cast's scene steps, and the sequence that sends the players
// off to the right and ends the stage; and the per-slot scene step it runs for six actor slots.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task's record this stage uses.
constexpr uint32_t STARTED = 10;  // u8 the stage-clear scene has started
constexpr uint32_t SEQ = 11;      // u8 sequence state 0..3
constexpr uint32_t CUES = 12;     // u8 per slot: the scene command
constexpr uint32_t FRAMES = 52;   // u32 countdown of state 2

constexpr uint32_t OPEN_LIMIT = 0x70000000u;  // the right stage limit once the stage is clear
constexpr uint32_t WALK_SPEED = 0x00018000u;  // 1.5 per frame toward +X

enum hook_entry : uint32_t {
    // 0609943C: the hook, R4 = the system task's record.
    H_START = 0x0609943Cu,
    // 0609944C: the scene start, T = the scene not yet started, R14 = the record, R12 = 1.
    H_SCENE_START = 0x0609944Cu,
    // 06099482: the scene test, T = the scene mode byte is 1.
    H_SCENE = 0x06099482u,
    // 0609948E: past slot 0's scene step, R3 = the main characters' slot words: their steps, the sequence.
    H_SLOTS = 0x0609948Eu,
    // 060994C4: the sequence's states from 1 on, R0 = the state.
    H_SEQUENCE = 0x060994C4u,
    // 060994FE: state 1 with an actor in slot 1, R0 = its action, R5 = it, R6 = the actor table, R4 = 3.
    H_SLOT1 = 0x060994FEu,
};

}  // namespace

SH2_INNER(st041_hook, 0x0609943Cu, 0x0609944Cu, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu)
void st041_hook(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case H_START: break;
    case H_SCENE_START: goto scene_start;
    case H_SCENE: goto scene;
    case H_SLOTS: goto slots;
    case H_SEQUENCE: goto sequence;
    case H_SLOT1: goto slot1;
    }
    push_saves(c, st041::SAVES_0609943C);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 2;
    c->t = rd8(c->r[14] + STARTED) == 0;
scene_start:
    if (c->t && (int32_t)rds8(k0::STORY_WAVES) >= 2) {
        c->r[4] = 8;
        c->r[5] = 31;
        GCALL(c, game::F_0606352A, 0x06099462u);
        if (c->r[0] == 0) {
            wr8(k0::STORY_EVENT, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, game::F_060621BC, 0x06099472u);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606261A, 0x0609947Au);
            wr8(c->r[14] + STARTED, c->r[12]);
        }
    }
    c->t = rd8(k0::STORY_EVENT) == 1;
scene:
    if (!c->t) goto done;
    c->r[4] = 0;
    c->r[5] = c->r[14];
    GCALL(c, st041::F_06099544, 0x0609948Cu);
    c->r[3] = game::FIXED_SLOTS;
    slots:
    c->r[4] = rd32(c->r[3]);
    c->r[5] = c->r[14];
    GCALL(c, st041::F_06099544, 0x06099496u);
    c->r[4] = rd32(game::FIXED_SLOTS + 4);
    c->r[5] = c->r[14];
    GCALL(c, st041::F_06099544, 0x060994A0u);
    c->r[4] = rd32(game::FIXED_SLOTS + 8);
    c->r[5] = c->r[14];
    GCALL(c, st041::F_06099544, 0x060994AAu);
    c->r[4] = rd32(game::FIXED_SLOTS + 12);
    c->r[5] = c->r[14];
    GCALL(c, st041::F_06099544, 0x060994B4u);
    c->r[4] = rd32(game::FIXED_SLOTS + 16);
    c->r[5] = c->r[14];
    GCALL(c, st041::F_06099544, 0x060994BEu);
    c->r[0] = rd8(c->r[14] + SEQ);
    if (c->r[0] == 0) {
        GCALL(c, game::F_060624B0, 0x060994CCu);
        if (c->r[0] != 0) goto done;
        wr32(game::CAMERA + cam::LIMIT_R, OPEN_LIMIT);
        wr8(c->r[14] + CUES + 2, c->r[13]);
        wr8(c->r[14] + CUES + 1, c->r[13]);
        wr8(c->r[14] + SEQ, c->r[12]);
        goto done;
    }
sequence:
    if (c->r[0] == 1) {
        c->r[6] = k0::STORY_ACTORS;
        c->r[5] = rd32(c->r[6] + 4);
        c->r[4] = 3;
        if (c->r[5] != 0) {
            c->r[0] = rd8(c->r[5] + act::ACTION);
        slot1:
            if (c->r[0] != 1) goto done;
        }
        c->r[5] = rd32(c->r[6] + 8);
        if (c->r[5] != 0 && rd8(c->r[5] + act::ACTION) != 1) goto done;
        wr8(c->r[14] + CUES + 2, c->r[4]);
        wr8(c->r[14] + CUES + 1, c->r[4]);
        wr8(c->r[14] + CUES + 0, c->r[4]);
        wr32(c->r[14] + FRAMES, 96);
        wr8(c->r[14] + SEQ, c->r[13]);
    } else if (c->r[0] == 2) {
        wr32(c->r[14] + FRAMES, rd32(c->r[14] + FRAMES) - 1);
        if (rd32(c->r[14] + FRAMES) == 0) {
            wr8(k0::STORY_END, 0xFF);
            wr8(c->r[14] + SEQ, 3);
        }
    }
done:
    pop_saves(c, st041::SAVES_0609943C);
    RTS(c);
}

namespace {

enum step_entry : uint32_t {
    // 06099544: the per-slot scene step, R4 = the slot, R5 = the hook's record.
    S_START = 0x06099544u,
    // 0609956C: the command dispatch, R0 = the record's command bytes, R13 = the slot, R4 = the action.
    S_DISPATCH = 0x0609956Cu,
    // 06099594: command 2 on an actor in action 4: the end of its animation.
    S_ACTION4 = 0x06099594u,
};

}  // namespace

// The per-slot scene step: R0 = the slot's command afterwards, -1 for an empty slot.
SH2_INNER(st041_slot_step, 0x06099544u, 0x0609956Cu, 0x06099594u)
void st041_slot_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_START: break;
    case S_DISPATCH: goto dispatch;
    case S_ACTION4: goto action4;
    }
    push_saves(c, st041::SAVES_06099544);
    c->r[13] = c->r[4];
    c->r[12] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto done;
    }
    c->r[11] = game::F_0606C5F0;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[0] = c->r[12] + CUES;
dispatch:
    c->r[0] = rds8(c->r[0] + c->r[13]);
    if (c->r[0] == 2) {
        if (c->r[4] != 4) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[11], 0x060995B0u);
            c->r[4] = c->r[14];
            GCALL(c, game::F_060627F0, 0x060995B8u);
            wr8(c->r[14] + act::ACTION, 4);
            goto result;
        }
    action4:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EFB8, 0x06099598u);
        if (c->r[0] == 0) goto result;
        c->r[4] = c->r[14];
        GCALL(c, c->r[11], 0x060995A2u);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[12] + CUES + c->r[13], 1);
    } else if (c->r[0] == 3) {
        if (c->r[4] == 4) goto result;
        wr16(c->r[14] + act::HELD, 0x0080);
        if (c->r[4] != 22) goto result;
        c->r[4] = c->r[14];
        GCALL(c, c->r[11], 0x060995D6u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x060995DEu);
        wr8(c->r[14] + act::ACTION, 2);
        wr32(c->r[14] + act::VX, WALK_SPEED);
    }
result:
    c->r[0] = rds8(c->r[12] + CUES + c->r[13]);
done:
    pop_saves(c, st041::SAVES_06099544);
    RTS(c);
}
