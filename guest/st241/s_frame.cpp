// The stage's per-frame routine (called by GAME.BIN's event task with R4 = its record): two groups of
// five colours from one of two sets by the frame counter's bit 0, then once the waves have reached 3 and
// the slots 8 to 31 are empty the clear: the flag entries (64, and 45, 25, 30 and 35 above difficulty 0),
// the end byte and the record's phase 2. And the scene-command routine of one actor slot: command 2 turns
// a standing actor toward its X, command 3 puts an actor in action 1 into action 3; each then becomes 1.
// The frames and the return points of the calls are chosen inside the routines (the calls return past
// their delay slots in address order).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PHASE = 10;             // u8 of the event record: 0 until the clear, then 2
constexpr uint32_t COMMANDS = 12;          // u8 x 32: the scene command of each actor slot
constexpr uint32_t PARAMS = 80;            // s32 x 32: the command's X of each slot
constexpr uint32_t FLAGS = k0::AVAILABLE;  // the kernel's flag table, one byte per entry

}  // namespace

// 0609949C: R4 = the event record. R14 = the record. 060994C4: the set-B colour loads (bit 0 of the
// counter 0), 060994FE: the clear actions; both in the routine's frame with R14 = the record, the
// registers the body holds there (no other path reaches them). Set A's calls return before 060994C4,
// set B's past it.
SH2_INNER(st241_frame, 0x0609949Cu, 0x060994C4u, 0x060994FEu)
void st241_frame(sh2_ctx *c, uint32_t e) {
    if (e == 0x060994C4u) goto set_b;
    if (e == 0x060994FEu) goto clear;
    push_saves(c, st241::SAVES_0609949C);
    c->r[14] = c->r[4];
    if ((rd32(k0::STORY_FRAMES) & 1) == 0) goto set_b;
    GCALL_ARGS(c, game::F_06063B00, 0x060994B6u, st241::COLOURS_A1, 0x1CAu, 4u);
    GCALL_ARGS(c, game::F_06063B00, 0x060994C0u, st241::COLOURS_A2, 0x287u, 4u);
    goto test;
set_b:
    GCALL_ARGS(c, game::F_06063B00, 0x060994CEu, st241::COLOURS_B1, 0x1CAu, 4u);
    GCALL_ARGS(c, game::F_06063B00, 0x060994D8u, st241::COLOURS_B2, 0x287u, 4u);
test:
    if (rd8(c->r[14] + PHASE) != 0 || (int32_t)rds8(k0::STORY_WAVES) < 3) goto done;
    GCALL_ARGS(c, game::F_0606352A, 0x060994FAu, 8u, 31u);
    if (c->r[0] != 0) goto done;
clear:
    wr8(FLAGS + 64, 1);
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(FLAGS + 45, 1);
        wr8(FLAGS + 25, 1);
        wr8(FLAGS + 30, 1);
        wr8(FLAGS + 35, 1);
    }
    wr8(k0::STORY_END, 255);
    wr8(c->r[14] + PHASE, 2);
done:
    pop_saves(c, st241::SAVES_0609949C);
    RTS(c);
}

// 0609953A: R4 = the slot i, R5 = the event record; R0 = slot i's command after the step (sign-extended),
// -1 for an empty slot. R14 = the actor, R13 = the record, R12 = i. 0609956C: the handling of command 2
// in the routine's frame with those registers (the body's: no other path reaches it).
SH2_INNER(st241_scene_command, 0x0609953Au, 0x0609956Cu)
void st241_scene_command(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609956Cu) goto command_2;
    push_saves(c, st241::SAVES_0609953A);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        pop_saves(c, st241::SAVES_0609953A);
        RTS(c);
        return;
    }
    switch (rds8(c->r[13] + COMMANDS + c->r[12])) {
    case 2: goto command_2;
    case 3:
        wr8(c->r[13] + COMMANDS + c->r[12], 1);
        if (rd8(c->r[14] + act::ACTION) == 1) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060995DCu, c->r[14]);
            wr8(c->r[14] + act::ACTION, 3);
            wr8(c->r[14] + act::CPU_PHASE, 0);
            wr8(c->r[14] + act::MOTION, 2);
        }
        goto done;
    default: goto done;
    }
command_2:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_06062810, 0x06099580u, c->r[14], rd32(c->r[13] + PARAMS + 4 * c->r[12]));
        wr8(c->r[13] + COMMANDS + c->r[12], 1);
    }
done:
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[13] + COMMANDS + c->r[12]);
    pop_saves(c, st241::SAVES_0609953A);
    RTS(c);
}
