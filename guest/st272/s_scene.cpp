// The stage's frame hook: seven flashing lights in both colour tables, then the scene director (the
// set-up on the first frame, one frame of the command of each scripted actor-table slot, and the
// current event step from the step table). One guest routine with several entries: one body, entered
// at a label.
//
// Registers throughout: R14 = the system task record, R13 = 0, R10 = 1, R11 = 1024.0; R7 = the frame
// counter's address and R6 = the light colours during the flashes. Two stack locals below the saves:
// the slot-9 command call's result at @R15 and the slot-7 call's at @(4,R15).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task record.
constexpr uint32_t PHASE = 10;       // u8: 0 before the set-up, 1 afterwards
constexpr uint32_t STEP = 11;        // s8: the event step
constexpr uint32_t COMMAND = 12;     // s8 x 24: the slots' commands
constexpr uint32_t TIMER = 52;       // s32: the step's timer
constexpr uint32_t BASE_X = 56;      // s32: the scene's base X
constexpr uint32_t HALF_WIDTH = 76;  // s32: the camera window's half-width
constexpr uint32_t COUNTER = 80;     // s32 x 24: the slots' command counters
constexpr uint32_t SAVED_X = 136;    // s32: the base X kept over steps 3 and 4

constexpr uint32_t LOC9 = 0, LOC7 = 4;  // the stack locals
constexpr uint32_t ACTOR_9 = k0::STORY_ACTORS + 4 * 9;

// The lights: their periods; light i writes entries 248 + i and 902 + i (A) and 760 + i (B).
constexpr uint32_t PERIOD[7] = {200, 300, 530, 722, 1148, 1311, 1773};
// The remainder call's return point of each light.
constexpr uint32_t LIGHT_RET[7] = {0x060994A0u, 0x060994D6u, 0x0609950Au, 0x0609952Cu,
                                   0x0609954Eu, 0x0609957Cu, 0x060995A6u};

void set_command(uint32_t rec, uint32_t slot, uint32_t v) {
    wr8(rec + COMMAND + slot, v);
}
void set_counter(uint32_t rec, uint32_t slot, uint32_t v) {
    wr32(rec + COUNTER + 4 * slot, v);
}
// The timer counted down and stored; true once it reaches 0.
bool timer_out(uint32_t rec) {
    const uint32_t n = rd32(rec + TIMER) - 1;
    wr32(rec + TIMER, n);
    return n == 0;
}
// Light i's colours written to both tables.
void light_store(uint32_t i, uint32_t a, uint32_t b) {
    for (uint32_t t : {k0::COLOURS, k0::COLOURS_BASE}) {
        wr16(t + 2 * (248 + i), a);
        wr16(t + 2 * (902 + i), a);
        wr16(t + 2 * (760 + i), b);
    }
}

enum entry_point : uint32_t {
    E_HEAD = 0x06099478u,
    E_SAVES = 0x06099482u,
    E_PROLOGUE = 0x0609948Eu,
    E_LIGHT_0_END = 0x060994C4u,
    E_LIGHT_2 = 0x060994FEu,
    E_LIT_4 = 0x0609956Cu,
    E_LIT_5 = 0x06099594u,
    E_SET_UP_END = 0x06099670u,
    E_STEP_R10 = 0x060997F2u,
    E_STEP_8_ACTIONS = 0x0609996Cu,
};

}  // namespace

// 06099478: R4 = the system task record: pushes R14, R13 and R12, R14 = R4, R7 = the frame counter.
// 06099482: R13 = 0, R6 = the light colours, pushes R11 and R10; 0609948E: pushes R9, R8 and PR, the
// two locals, R10 = 1, R11 = 1024.0, then the lights from light 0.
// 060994C4: the end of light 0, among its six stores: its colours again from the frame counter (the
// remainder the guest's call gave, taken here without the call: the run-time routine only computes), all
// six stores, each written again with its value, then the lights from light 1.
// 060994FE: the lights from light 2. 0609956C / 06099594: the lit branch of light 4 / light 5.
// 06099670: the set-up's end (next stage byte 63, phase 1), then the running part.
// 060997F2: the event step from R10, then the exit. 0609996C: step 8 past its queue test, among its
// stores (the counters, commands, timer and step, each a constant): all of them from the first.
SH2_INNER(st272_scene, 0x06099478u, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x0609956Cu,
          0x06099594u, 0x06099670u, 0x060997F2u, 0x0609996Cu)
void st272_scene(sh2_ctx *c, uint32_t e) {
    uint32_t i = 0, rec = 0;
    int16_t h = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_SAVES: goto saves;
    case E_PROLOGUE: goto prologue;
    case E_LIGHT_0_END:
        c->r[1] = rd32(c->r[7]);
        c->r[0] = (uint32_t)((int32_t)c->r[1] % (int32_t)PERIOD[0]);
        goto light_colours;
    case E_LIGHT_2: i = 2; goto lights;
    case E_LIT_4: i = 4; goto lit;
    case E_LIT_5: i = 5; goto lit;
    case E_SET_UP_END: goto set_up_end;
    case E_STEP_R10: goto step_r10;
    case E_STEP_8_ACTIONS: rec = c->r[14]; goto step_8_actions;
    }
    // The frame is built in three pieces: R14 to R12 here, R11 and R10 below, then the rest.
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[7] = k0::STORY_FRAMES;
saves:
    c->r[13] = 0;
    c->r[6] = st272::FLASH_COLOURS;
    push(c, c->r[11]);
    push(c, c->r[10]);
prologue:
    push_saves(c, st272::SAVES_06099478, 5);
    c->r[15] -= 8;
    c->r[10] = 1;
    c->r[11] = 0x04000000u;

    // The lights: lit on remainders 0, 1, 4 and 5 of the frame counter by the light's period.
lights:
    for (; i < 7; ++i) {
        c->r[1] = rd32(c->r[7]);
        c->r[0] = PERIOD[i];
        GCALL(c, k0::F_0601B7A4, LIGHT_RET[i]);
    light_colours:
        if ((c->r[0] & 0xFFFAu) != 0) {
            c->r[2] = c->r[13];
            c->r[3] = c->r[13];
        } else {
        lit:
            c->r[2] = rd32(c->r[6] + 4 * i);
            c->r[3] = rd32(c->r[6] + 32 + 4 * i);
        }
        light_store(i, c->r[2], c->r[3]);
    }

    // The director's set-up, once.
    rec = c->r[14];
    if (rd8(rec + PHASE) == 0) {
        wr8(k0::STORY_EVENT, c->r[10]);
        GCALL_ARGS(c, game::F_060621BC, 0x060995F0u, rec);
        GCALL_ARGS(c, game::F_0606261A, 0x060995F8u, rec);
        wr32(rec + BASE_X, c->r[11]);
        wr32(rec + HALF_WIDTH, c->r[13]);
        GCALL_ARGS(c, game::F_060626F0, 0x0609960Au, rec);
    set_up_end:
        rec = c->r[14];
        wr8(k0::STORY_NEXT, 63);
        wr8(rec + PHASE, c->r[10]);
    }
    if (rds8(k0::STORY_EVENT) != 1) goto exit;

    // One frame of each scripted slot's command: slot 0, the five party slots, slots 7 to 13.
    GCALL_ARGS(c, st272::F_06099A3C, 0x06099680u, 0u, rec, 0u);
    for (i = 1; i <= 5; ++i)
        GCALL_ARGS(c, st272::F_06099A3C, 0x06099680u + 12 * i, rd32(game::FIXED_SLOTS + 4 * (i - 1)), rec, i);
    for (i = 7; i <= 13; ++i) {
        GCALL_ARGS(c, st272::F_06099A3C, 0x06099680u + 12 * (i - 1), i, rec, 255u);
        if (i == 7) wr32(c->r[15] + LOC7, c->r[0]);
        if (i == 9) wr32(c->r[15] + LOC9, c->r[0]);
    }

    // The event step, by its offset in the step table.
    c->r[0] = rds8(rec + STEP);
    if (c->r[0] >= 12) goto exit;
    h = (int16_t)rds16(st272::EVENT_STEP_CASES + 2 * c->r[0]);
    switch (h) {
    case 56:  // the scene's actors, then the start placements
        wr8(game::SPAWN + 1, 0);
        wr8(game::SPAWN + 6, 55);
        wr16(game::SPAWN + 8, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x06099788u, 9u, 7u, c->r[11], c->r[13]);
        GCALL_ARGS(c, game::F_060620F6, 0x06099790u, 12u, 8u, c->r[11], c->r[13]);
        GCALL_ARGS(c, game::F_060620F6, 0x06099798u, 10u, 9u, c->r[11], 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x060997A0u, 44u, 10u, c->r[13], c->r[13]);
        for (i = 11; i <= 13; ++i)
            GCALL_ARGS(c, game::F_060620F6, 0x06099790u + 8 * (i - 8), 44u, i, c->r[13], 0x00600000u);
        for (i = 0; i <= 13; ++i)
            if (i <= 2 || i >= 7) set_command(rec, i, 4);
    step_r10:
        wr8(c->r[14] + STEP, c->r[10]);
        break;
    case 174:  // the display effect's first ramp has run out: the party's walk to its marks
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
        for (i = 0; i <= 2; ++i) set_command(rec, i, 5);
        wr8(rec + STEP, 2);
        break;
    case 204:  // no party actor busy: the first lines unless the flag is set
        GCALL(c, game::F_060624B0, 0x0609981Cu);
        if (c->r[0] != 0) break;
        wr32(rec + TIMER, 64);
        GCALL_ARGS(c, game::F_06062428, 0x06099826u, 0x00040007u);
        if (c->r[0] == 0) {
            set_command(rec, 1, 8);
            set_command(rec, 2, 8);
            wr32(rec + TIMER, 8);
        }
        wr8(rec + STEP, 3);
        break;
    case 250:  // the queue empty and the timer out: the base 288.0 left, the group jumps in
        GCALL(c, game::F_06064C34, 0x0609984Au);
        if ((c->r[0] & 0xFFFFu) != 0 || !timer_out(rec)) break;
        wr32(rec + SAVED_X, rd32(rec + BASE_X));
        wr32(rec + BASE_X, rd32(rec + BASE_X) - 0x01200000u);
        for (i = 1; i <= 2; ++i) {
            set_counter(rec, i, rd32(rec + BASE_X));
            set_command(rec, i, 2);
        }
        set_counter(rec, 11, 0);
        set_counter(rec, 12, 80);
        set_counter(rec, 13, 32);
        for (i = 11; i <= 13; ++i) set_command(rec, i, 9);
        wr32(rec + TIMER, 160);
        wr8(rec + STEP, 4);
        break;
    case 348:  // the timer out: the base back, the party turns, slot 9's command 12
        if (!timer_out(rec)) break;
        wr32(rec + BASE_X, rd32(rec + SAVED_X));
        for (i = 1; i <= 2; ++i) {
            set_counter(rec, i, rd32(rec + BASE_X));
            set_command(rec, i, 2);
        }
        set_counter(rec, 9, 0);
        set_command(rec, 9, 12);
        wr32(rec + TIMER, 32);
        wr8(rec + STEP, 5);
        break;
    case 444:  // slot 9 done and the timer out: slot 7's charge
        if (rd32(c->r[15] + LOC9) != 1 || !timer_out(rec)) break;
        set_command(rec, 7, 10);
        wr32(rec + TIMER, 32);
        wr8(rec + STEP, 6);
        break;
    case 478:  // slot 7's actor gone and the timer out: slot 9 walks to its mark
        if ((int32_t)rd32(c->r[15] + LOC7) >= 0 || !timer_out(rec)) break;
        set_command(rec, 9, 5);
        wr32(rec + TIMER, 64);
        wr8(rec + STEP, 7);
        break;
    case 506:  // slot 9 done and the timer out: the second lines
        if (rd32(c->r[15] + LOC9) != 1 || !timer_out(rec)) break;
        set_command(rec, 1, 13);
        set_command(rec, 2, 13);
        wr8(rec + STEP, 8);
        break;
    case 536:  // the queue empty: the party runs off, slot 9 faces the player's actor
        GCALL(c, game::F_06064C34, 0x0609996Au);
        if ((c->r[0] & 0xFFFFu) != 0) break;
    step_8_actions:
        set_counter(rec, 0, 16);
        set_counter(rec, 1, 0);
        set_counter(rec, 2, 4);
        for (i = 0; i <= 2; ++i) set_command(rec, i, 14);
        set_command(rec, 9, 15);
        wr32(rec + TIMER, 128);
        wr8(rec + STEP, 9);
        break;
    case 590:  // the timer out: the group jumps again, the base 64.0 further left
        if (!timer_out(rec)) break;
        set_counter(rec, 11, 0);
        set_counter(rec, 12, 80);
        set_counter(rec, 13, 32);
        for (i = 11; i <= 13; ++i) set_command(rec, i, 9);
        wr32(rec + BASE_X, rd32(rec + BASE_X) - 0x00400000u);
        wr32(rec + TIMER, 160);
        wr8(rec + STEP, 10);
        break;
    case 642:  // the timer out: slot 9's action 3
        if (!timer_out(rec)) break;
        set_command(rec, 9, 3);
        wr32(rec + TIMER, 32);
        wr8(rec + STEP, 11);
        break;
    case 664:  // slot 9's actor standing and the timer out: it turns to the left edge; the scene ends
        if (rd8(rd32(ACTOR_9) + act::ACTION) != 16 || !timer_out(rec)) break;
        set_counter(rec, 9, rd32(game::CAMERA + cam::EDGE_L));
        set_command(rec, 9, 2);
        wr8(k0::STORY_END, 0xFF);
        wr8(rec + STEP, 12);
        break;
    default: GJUMP(c, st272::EVENT_STEP_BASE + (uint32_t)(int32_t)h);
    }
exit:
    c->r[15] += 8;
    pop_saves(c, st272::SAVES_06099478);
    RTS(c);
}
