// The system tasks of a match, an actor's child task from the module's child routine table, and the
// kind-6 actor of slot 6 with its type-5 link (the colour-offset task is a shared body,
// guest/common/eng_colour_task.cpp).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The seven tasks in creation order: byte size, records [first, end), handler, and the return points
// of the record count and of the allocation.
struct system_task {
    uint16_t size, first, end;
    uint32_t handler, ret_count, ret_alloc;
};
constexpr system_task SYSTEM_TASKS[7] = {
    {240, 0, 0x20, vs::F_06061AAC, 0x0606106Cu, 0x0606107Au},       // the flow task
    {96, 0, 0x20, vs::F_060641F8, 0x06061082u, 0x06061090u},        // the display-effect task
    {8, 0, 0x20, vs::F_06064636, 0x060610A8u, 0x060610B4u},         // the layout task
    {8, 0x260, 0x280, vs::F_06065FF8, 0x060610BCu, 0x060610C8u},    // the collision pass
    {8, 0x260, 0x280, vs::F_06068D1C, 0x060610D0u, 0x060610DCu},    // the camera task
    {168, 0x260, 0x280, vs::F_06076E2C, 0x060610E4u, 0x060610F0u},  // the stage's parameter block
    {476, 0x260, 0x280, vs::F_0606557C, 0x060610F8u, 0x06061104u},  // the message window
};
enum { FLOW, EFFECT, LAYOUT, PASS, CAMERA_TASK, STAGE_BLOCK, MESSAGES };
constexpr uint32_t KEPT_BLOCK = 0, KEPT_MESSAGES = 4;  // the frame's words

}  // namespace

// 06061058: the system tasks of a match: R5 = the stage's parameter block, R6 = the message table
// (both kept in the frame). R13 = the allocation, R14 = the record count, R12 = the row, R11 = the new
// record. Ends by jumping to the message-table routine with R4 = the table, which returns to the
// caller. A record that was not free gets none of its row's set-up.
SH2_ENTRY void vs_06061058(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06061058);
    c->r[15] -= 8;
    wr32(c->r[15] + KEPT_BLOCK, c->r[5]);
    wr32(c->r[15] + KEPT_MESSAGES, c->r[6]);
    c->r[13] = k0::F_06009478;
    c->r[14] = k0::F_060094F4;
    for (c->r[12] = 0; c->r[12] < 7; ++c->r[12]) {
        c->r[4] = SYSTEM_TASKS[c->r[12]].size;
        GCALL(c, c->r[14], SYSTEM_TASKS[c->r[12]].ret_count);
        c->r[6] = c->r[0];
        c->r[4] = SYSTEM_TASKS[c->r[12]].first;
        c->r[5] = SYSTEM_TASKS[c->r[12]].end;
        c->r[7] = SYSTEM_TASKS[c->r[12]].handler;
        GCALL(c, c->r[13], SYSTEM_TASKS[c->r[12]].ret_alloc);
        c->r[11] = c->r[0];
        if (c->r[12] == EFFECT) wr32(vs::DISPLAY_EFFECT, c->r[11]);
        if (c->r[11] == 0) continue;
        if (c->r[12] == EFFECT) {
            wr16(c->r[11] + 10, 0);
            wr16(c->r[11] + 8, 0);
            c->r[4] = rd32(vs::DISPLAY_EFFECT) + 52;
            GCALL(c, vs::F_06063FCE, 0x0606109Eu);
        } else if (c->r[12] == STAGE_BLOCK) {
            wr32(c->r[11] + 8, rd32(c->r[15] + KEPT_BLOCK));
        } else if (c->r[12] == MESSAGES) {
            c->r[4] = c->r[11];
            GCALL(c, vs::F_06065408, 0x0606110Au);
        }
    }
    c->r[4] = rd32(c->r[15] + KEPT_MESSAGES);
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06061058);
    GJUMP(c, vs::F_060653F0);
}
