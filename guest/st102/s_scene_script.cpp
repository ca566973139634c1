// The scene script, the stage's frame hook (called by GAME.BIN's system task with R4 = its record): the
// opening event (a kind-10 actor spawned in slot 7, the actors to their marks, one character's lines,
// the release), the fight (slots 1 and 2 jumping off to the right, the camera drawn after them, slot
// 0's jump and the stage's end once both are gone) and the ending event that starts when slot 7's
// points fall to a quarter (everyone to the marks, messages 8 and 9, everyone leaves, the stage's end).
//
// Frame: R14 to R8 and PR pushed. R14 = the record, R9 = the actor table, R10 = 1, R11 = 2, R12 = 0;
// in the fight's loops R8 = the slot (1 or 2) and R13 = its actor; R13 = 5 in the event tail. The
// return points of the calls are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

#include <initializer_list>

namespace {

// Fields of the scene record.
constexpr uint32_t STATE = 10;     // s8 0 set-up, 1 fight, 3 finished
constexpr uint32_t STEP = 11;      // s8 the running event's step
constexpr uint32_t COMMANDS = 12;  // s8 x 24: each slot's command byte
constexpr uint32_t MASK = 48;      // u32 the fight's exit mask: 1 slot 1 gone, 2 slot 2 gone
constexpr uint32_t TIMER = 52;     // s32
constexpr uint32_t CENTRE = 56;    // s32 the window centre
constexpr uint32_t HALF = 76;      // s32 the kept half width
constexpr uint32_t WORDS = 80;     // s32 x 24: each slot's command word

constexpr uint32_t SLOT_OF = 258;                   // u8 the actor's own slot
constexpr uint32_t POINTS = 242, POINTS_MAX = 244;  // s16
constexpr uint32_t TRACKED = game::CAMERA;          // s8 count of the camera's tracked points
constexpr uint32_t TRACKED_X = game::CAMERA + 4;    // s32 x n: their X
constexpr uint32_t SLOT_0 = k0::STORY_ACTORS, SLOT_7 = k0::STORY_ACTORS + 4 * 7;

enum entry_point : uint32_t {
    // 0609940C: the hook, R4 = the scene record.
    E_START = 0x0609940Cu,
    // 0609944C: the set-up's store of the half width at R14 + R0 and the window call through R3.
    E_FRAMED = 0x0609944Cu,
    // 06099482: the exit check of slot R8's actor R13 from its facing test.
    E_FACING = 0x06099482u,
    // 0609948E: the exit check from its floor test, R3 = the floor level.
    E_FLOOR = 0x0609948Eu,
    // 060994C4: past the exit jump: R0 = its frame count - 1, the command word's address on the stack.
    E_JUMPED = 0x060994C4u,
    // 0609956C: the departure check's status store through R2 for actor R13.
    E_STATUS = 0x0609956Cu,
    // 06099594: slot 0's jump (R13 = the actor, R5 to R7 its target), then the stage's end.
    E_LAST_JUMP = 0x06099594u,
    // 06099670: the ending's step 0 once the fixed slots are idle: R0 = the action's offset.
    E_END_MARKS = 0x06099670u,
    // 06099770: the opening's steps: R0 = the step, T = (step 0).
    E_OPENING = 0x06099770u,
};

// The actor steps: slot 0, the five fixed characters' slots, slot 7; R0 = slot 7's result.
constexpr uint32_t RET_STEPS[2][7] = {
    {0x06099606u, 0x06099610u, 0x0609961Au, 0x06099624u, 0x0609962Eu, 0x06099638u, 0x06099642u},
    {0x06099712u, 0x0609971Cu, 0x06099726u, 0x06099730u, 0x0609973Au, 0x06099744u, 0x0609974Eu}};

void set_commands(uint32_t rec, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(rec + COMMANDS + s, v);
}

}  // namespace

SH2_INNER(st102_script, 0x0609940Cu, 0x0609944Cu, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x0609956Cu,
          0x06099594u, 0x06099670u, 0x06099770u)
void st102_script(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, t = 0, r = 0;
    int k = 0;
    switch (e) {
    case E_START: break;
    case E_FRAMED: goto framed;
    case E_FACING: goto facing;
    case E_FLOOR: goto floor;
    case E_JUMPED: goto jumped;
    case E_STATUS: goto status;
    case E_LAST_JUMP: goto last_jump;
    case E_END_MARKS: goto end_marks;
    case E_OPENING: goto opening_step;
    }
    push_saves(c, st102::SAVES_0609940C);
    c->r[14] = c->r[4];
    c->r[11] = 2;
    c->r[10] = 1;
    c->r[9] = k0::STORY_ACTORS;
    c->r[12] = 0;
    if (rds8(c->r[14] + STATE) == 0) {
        wr8(k0::STORY_EVENT, c->r[10]);
        GCALL_ARGS(c, game::F_060621BC, 0x06099434u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x0609943Au, c->r[14]);
        wr32(c->r[14] + CENTRE, 0x02000000u);
        c->r[0] = HALF;
        c->r[3] = game::F_060626F0;
    framed:
        wr32(c->r[14] + c->r[0], c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x06099452u);
        wr8(c->r[14] + STATE, c->r[10]);
        goto tail;
    }
    if (rds8(c->r[14] + STATE) != 1) goto tail;

    // The fight.
    GCALL(c, game::F_06062568, 0x06099462u);
    if (c->r[0] != 0) goto tail;
    for (c->r[8] = 1; c->r[8] <= 2; ++c->r[8]) {
        if (rd32(c->r[14] + MASK) & c->r[8]) continue;
        c->r[13] = rd32(c->r[9] + 4 * c->r[8]);
        if (c->r[13] == 0) goto gone;
        if ((int32_t)rd32(c->r[13] + act::X) < 0x03400000) continue;
    facing:
        if (rd8(c->r[13] + act::FACING) != 0) continue;
        c->r[0] = 120;
        c->r[3] = rd32(c->r[13] + c->r[0]);
    floor:
        if ((int32_t)rd32(c->r[13] + 128) < (int32_t)c->r[3]) continue;
        if (rd8(c->r[13] + act::ACTION) != 22 && rd8(c->r[13] + act::ACTION) != 23) continue;
        push(c, c->r[14] + WORDS + 4 * rd8(c->r[13] + SLOT_OF));
        GCALL_ARGS(c, game::F_06062876, 0x060994C4u, c->r[13], 0x04C00000u, rd32(c->r[13] + act::DEPTH),
                   c->r[12]);
    jumped:
        a = pop(c);
        wr32(a, c->r[0]);
        wr32(a, rd32(a) + 64);
        wr8(c->r[13] + act::MOTION, c->r[12]);
        wr8(c->r[13] + 260, c->r[12]);
        wr8(c->r[13] + 280, c->r[10]);
        wr8(c->r[13] + 116, c->r[12]);
    gone:
        wr32(c->r[14] + MASK, rd32(c->r[14] + MASK) | c->r[8]);
    }
    for (c->r[8] = 1; c->r[8] <= 2; ++c->r[8]) {
        if ((rd32(c->r[14] + MASK) & c->r[8]) == 0) continue;
        c->r[13] = rd32(c->r[9] + 4 * c->r[8]);
        if (c->r[13] == 0 || rd16(c->r[13] + act::STATE) >= 2) continue;
        a = (uint32_t)rds8(TRACKED) + 1;
        wr8(TRACKED, a);
        wr32(TRACKED_X + ((a * 4 - 4) & 0x3FCu), 0x03900000u);
        if (rd32(c->r[14] + MASK) == 3) break;
        if ((int32_t)rd32(c->r[13] + act::X) < 0x04400000) continue;
        c->r[2] = game::F_0606F364;
    status:
        c->r[4] = c->r[13];
        GCALL(c, c->r[2], 0x06099570u);
        wr16(c->r[13] + act::STATE, c->r[11]);
    }
    if (rd32(c->r[14] + MASK) == 3) {
        t = rd32(c->r[14] + TIMER);
        wr32(c->r[14] + TIMER, t - 1);
        if (t != 1) goto tail;
        c->r[13] = rd32(SLOT_0);
        c->r[5] = 0x04400000u;
        c->r[7] = c->r[12];
        // An empty slot 0 is not jumped; the stage still ends.
        if (c->r[13] != 0) {
            c->r[6] = rd32(c->r[13] + act::DEPTH);
        last_jump:
            c->r[4] = c->r[13];
            GCALL(c, game::F_06062876, 0x06099598u);
            wr8(c->r[13] + act::MOTION, c->r[12]);
            wr8(c->r[13] + 280, c->r[10]);
            wr8(c->r[13] + 116, c->r[12]);
        }
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STATE, 3);
        goto tail;
    }
    // The quarter test on slot 7's points (an empty slot 7 is not tested).
    c->r[13] = rd32(SLOT_7);
    if (c->r[13] != 0) {
        t = (uint32_t)rds16(c->r[13] + POINTS_MAX);
        if ((int32_t)t < 0) t += 3;
        t = (uint32_t)((int32_t)t >> 2);
        if ((int32_t)rds16(c->r[13] + POINTS) > (int32_t)t) goto tail;
        wr16(c->r[13] + POINTS, t);
        wr8(k0::STORY_EVENT, c->r[11]);
        GCALL_ARGS(c, game::F_060621BC, 0x0609965Au, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099660u, c->r[14]);
        wr8(c->r[14] + STATE, 3);
    }

tail:
    c->r[13] = 5;
    for (k = 0; k < 2; ++k) {
        if (rds8(k0::STORY_EVENT) != (k == 0 ? 2 : 1)) continue;
        for (int i = 0; i < 7; ++i) {
            c->r[4] = i == 0 ? 0u : i < 6 ? rd32(game::FIXED_SLOTS + 4 * (i - 1)) : 7u;
            c->r[5] = c->r[14];
            c->r[6] = i < 6 ? (uint32_t)i : 255u;
            GCALL(c, st102::F_06099876, RET_STEPS[k][i]);
        }
        if (k == 0) {
            r = c->r[0];
            switch (rds8(c->r[14] + STEP)) {
            case 0:
                GCALL(c, game::F_060624B0, 0x0609966Cu);
                if (c->r[0] != 0) break;
                c->r[0] = act::ACTION;
            end_marks:
                if (rd32(SLOT_7) == 0 || rd8(rd32(SLOT_7) + c->r[0]) != 16) break;
                set_commands(c->r[14], {0, 1, 2, 7}, c->r[13]);
                wr8(c->r[14] + STEP, 1);
                break;
            case 1:
                if (r != 1) break;
                GCALL_ARGS(c, game::F_06064B84, 0x0609969Au, 8u);
                GCALL_ARGS(c, game::F_06064B84, 0x060996A0u, 9u);
                wr8(c->r[14] + STEP, 2);
                break;
            case 2:
                GCALL(c, game::F_06064C34, 0x060996AAu);
                if ((c->r[0] & 0xFFFFu) != 0) break;
                wr32(c->r[14] + WORDS + 0, 48);
                wr32(c->r[14] + WORDS + 4, 24);
                wr32(c->r[14] + WORDS + 8, 32);
                wr32(c->r[14] + WORDS + 28, 1);
                set_commands(c->r[14], {0, 1, 2, 7}, 7);
                wr32(c->r[14] + TIMER, 64);
                wr8(c->r[14] + STEP, 3);
                break;
            case 3:
                t = rd32(c->r[14] + TIMER);
                wr32(c->r[14] + TIMER, t - 1);
                if (t != 1) break;
                wr8(k0::STORY_END, 0xFF);
                wr8(c->r[14] + STEP, 4);
                break;
            default: break;
            }
            continue;
        }
        c->r[0] = (uint32_t)rds8(c->r[14] + STEP);
        c->t = c->r[0] == 0;
    opening_step:
        switch ((int32_t)c->r[0]) {
        case 0:
            wr8(game::SPAWN + 1, c->r[12]);
            wr8(game::SPAWN + 6, 35);
            wr16(game::SPAWN + 8, 14);
            GCALL_ARGS(c, game::F_060620F6, 0x0609979Au, 10u, 7u, 0u, 0u);
            set_commands(c->r[14], {0, 1, 2, 7}, 4);
            wr8(c->r[14] + STEP, 1);
            break;
        case 1:
            if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
            set_commands(c->r[14], {0, 1, 2}, c->r[13]);
            wr8(c->r[14] + STEP, 2);
            break;
        case 2:
            GCALL(c, game::F_060624B0, 0x060997D0u);
            if (c->r[0] != 0) break;
            set_commands(c->r[14], {1, 2}, 6);
            wr8(c->r[14] + STEP, 3);
            break;
        case 3:
            GCALL(c, game::F_06064C34, 0x060997E6u);
            if ((c->r[0] & 0xFFFFu) != 0) break;
            wr8(c->r[14] + COMMANDS + 7, 3);
            wr8(c->r[14] + STEP, 4);
            break;
        case 4:
            a = rd32(SLOT_7);
            if (a == 0 || rd8(a + act::ACTION) != 16) break;
            GCALL_ARGS(c, game::F_060625CC, 0x06099806u, c->r[14]);
            a = rd32(SLOT_7);
            wr8(a + 279, 0);
            wr8(a + 260, 1);
            GCALL_ARGS(c, game::F_06061B94, 0x06099818u, a);
            wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
            wr32(c->r[14] + MASK, 0);
            wr32(c->r[14] + TIMER, 64);
            wr8(k0::STORY_EVENT, 0);
            wr8(c->r[14] + STEP, 5);
            break;
        default: break;
        }
        break;
    }
    pop_saves(c, st102::SAVES_0609940C);
    RTS(c);
}
