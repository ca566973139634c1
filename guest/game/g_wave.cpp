// The story-mode system tasks of a stage and the spawn of one entry of the wave script (the wave task
// that walks the script is a shared body, guest/common/eng_section_script.cpp).
#include "guest/common/eng_script_entry.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The nine system tasks in creation order: size in bytes, records [first, end), handler.
struct system_task {
    uint16_t size, first, end;
    uint32_t handler;
};
const system_task SYSTEM_TASKS[9] = {
    {24, 0, 0x20, game::F_060619EC},        // wave task
    {240, 0, 0x20, game::F_06062238},       // stage event task
    {96, 0, 0x20, game::F_060638D4},        // display-effect task
    {8, 0, 0x20, game::F_06063D12},         // panel layout task
    {8, 0x260, 0x280, game::F_060661FC},    // collision task
    {8, 0x260, 0x280, game::F_06068F20},    // camera task
    {96, 0x260, 0x280, game::F_060656D4},   // continue and pause task
    {168, 0x260, 0x280, game::F_06075D34},  // placement task
    {476, 0x260, 0x280, game::F_06064C58},  // message window
};
enum { WAVE, EVENT, DISPLAY_EFFECT, PANELS, COLLISION, CAMERA_TASK, CONTINUE, PLACEMENT, MESSAGES };

// The body of the chain 06061778..06061782: R14 = the wave script, R13 = the placement table, R12 =
// the message table, R10 = the row, R11 = the new record.
void system_tasks(sh2_ctx *c, int pushed) {
    push_saves(c, game::SAVES_06061778, pushed);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    for (c->r[10] = 0; c->r[10] < 9; ++c->r[10]) {
        c->r[4] = SYSTEM_TASKS[c->r[10]].size;
        GCALL(c, k0::F_060094F4, 0x06061790u);
        c->r[6] = c->r[0];
        c->r[4] = SYSTEM_TASKS[c->r[10]].first;
        c->r[5] = SYSTEM_TASKS[c->r[10]].end;
        c->r[7] = SYSTEM_TASKS[c->r[10]].handler;
        GCALL(c, k0::F_06009478, 0x060617A0u);
        c->r[11] = c->r[0];
        if (c->r[10] == DISPLAY_EFFECT) wr32(game::DISPLAY_EFFECT_PTR, c->r[11]);
        if (c->r[11] == 0) continue;
        switch (c->r[10]) {
        case WAVE: wr32(c->r[11] + 20, c->r[14]); break;
        case DISPLAY_EFFECT:
            wr16(c->r[11] + 10, 0);
            wr16(c->r[11] + 8, 0);
            break;
        case PLACEMENT: wr32(c->r[11] + 8, c->r[13]); break;
        case MESSAGES:
            c->r[4] = c->r[11];
            GCALL(c, game::F_06064AE4, 0x060617F0u);
            break;
        default: break;
        }
    }
    c->r[4] = c->r[12];
    GCALL(c, game::F_06064ACC, 0x060617FEu);
    c->r[4] = rd32(game::DISPLAY_EFFECT_PTR);
    pop_saves(c, game::SAVES_06061778);
    if (c->r[4] == 0) RTS(c);
    c->r[4] += 52;
    GJUMP(c, game::F_060636AA);
}

}  // namespace

// 06061778: the story-mode system tasks: R4 = the wave script, R5 = the placement table, R6 = the
// message table. A push chain: each entry saves one register and falls into the next; 06061782 saves
// PR and creates the tasks. Ends in the palette-tint ramp reset, which returns to the caller.
SH2_ENTRY void game_06061778(sh2_ctx *c) {
    system_tasks(c, 0);
}
SH2_ENTRY void game_0606177A(sh2_ctx *c) {
    system_tasks(c, 1);
}
SH2_ENTRY void game_0606177C(sh2_ctx *c) {
    system_tasks(c, 2);
}
SH2_ENTRY void game_0606177E(sh2_ctx *c) {
    system_tasks(c, 3);
}
SH2_ENTRY void game_06061780(sh2_ctx *c) {
    system_tasks(c, 4);
}
SH2_ENTRY void game_06061782(sh2_ctx *c) {
    system_tasks(c, 5);
}

// 06061D18: spawns the actor of the 20-byte wave script entry at the cursor *R4 and moves the cursor
// past it. R14 = the hit points, R13 = the gauge, R12 = the colour shift, R11 = the panel rule, R10 =
// the new actor, R9 = the kind byte.
SH2_ENTRY void game_06061D18(sh2_ctx *c) {
    uint32_t e = 0;
    push_saves(c, game::SAVES_06061D18);
    e = rd32(c->r[4]);
    c->r[6] = eng_entry_x(e, game::CAMERA);
    c->r[7] = rd32(e + 4);
    c->r[14] = rds16(e + 8);
    c->r[13] = rds16(e + 10);
    c->r[9] = rd8(e + 14);
    c->r[5] = rds8(e + 17);
    c->r[12] = rd8(e + 18);
    c->r[11] = rds8(e + 19);
    eng_entry_request(e, game::SPAWN);
    wr32(c->r[4], e + 20);
    c->r[4] = c->r[9] & 0x7Fu;
    GCALL(c, game::F_060620F6, 0x06061D9Au);
    c->r[10] = c->r[0];
    if (c->r[10] != 0) {
        eng_entry_actor(c->r[10], c->r[12]);
        c->r[4] = c->r[10];
        c->r[5] = c->r[14];
        c->r[6] = c->r[13];
        GCALL(c, game::F_06061CC6, 0x06061DF8u);
        c->r[4] = c->r[10];
        GCALL(c, game::F_06061B94, 0x06061E00u);
        if ((int32_t)c->r[11] > 0 && c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & ~c->r[11]);
        if ((int32_t)c->r[11] < 0) wr8(c->r[10] + 286, 0);
    }
    pop_saves(c, game::SAVES_06061D18);
    RTS(c);
}
