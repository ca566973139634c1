// Scene 8's command list past its first two calls and its step dispatch, in the scene routine's frame
// (R10, R9, R8 and PR pushed, then 156 bytes: +152 the scene record, +120 down to +72 this frame's
// command-list results): the slot steps of party actors C2 to C5 and of slots 7, 8, 12, 11, 10 and 9, then
// the handler of the scene's step by the image's table, or the step end past the last step.
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The steps' handlers (guest/st112/s_scene8_cues.cpp).
void st112_scene8_step(sh2_ctx *c, unsigned s);
int st112_scene8_handler(uint32_t h);

namespace {

constexpr uint32_t W_RECORD = 152;
constexpr uint32_t STEP = 11;        // scene record: the scene's step
constexpr uint32_t LAST_STEPS = 31;  // steps 0 to 30 have handlers

// A command-list call: the slot (or the variable holding it), the role, the local kept, the return point.
struct list_call {
    uint32_t slot, slot_var, role, keep, ret;
};
constexpr list_call CALLS[] = {
    {0, game::FIXED_SLOTS + 4, 2, 112, 0x06099B02u},
    {0, game::FIXED_SLOTS + 8, 3, 108, 0x06099B18u},
    {0, game::FIXED_SLOTS + 12, 4, 104, 0x06099B2Eu},
    {0, game::FIXED_SLOTS + 16, 5, 100, 0x06099B44u},
    {7, 0, 255, 96, 0x06099B5Au},
    {8, 0, 255, 92, 0x06099B70u},
    {12, 0, 255, 84, 0x06099BCAu},
    {11, 0, 255, 80, 0x06099BE0u},
    {10, 0, 255, 76, 0x06099BF6u},
    {9, 0, 255, 72, 0x06099C0Cu},
};
enum { SECOND_KEEP = 116, FIRST_AT_BCA = 6 };

}  // namespace

// 06099AF0: R0 = the second call's result (party actor A's): kept, then the rest of the list.
// 06099BCA: R0 = the slot-12 call's result: kept, then the last three calls and the step dispatch.
SH2_INNER(st112_scene8_list, 0x06099AF0u, 0x06099BCAu)
void st112_scene8_list(sh2_ctx *c, uint32_t e) {
    unsigned n = 0;
    uint32_t s = 0;
    if (e == 0x06099BCAu) {
        n = FIRST_AT_BCA;
        goto keep;
    }
    wr32(c->r[15] + SECOND_KEEP, c->r[0]);
    for (; n < sizeof CALLS / sizeof CALLS[0]; ++n) {
        c->r[4] = CALLS[n].slot_var ? rd32(CALLS[n].slot_var) : CALLS[n].slot;
        c->r[5] = rd32(c->r[15] + W_RECORD);
        c->r[6] = CALLS[n].role;
        GCALL(c, st112::F_0609CA50, CALLS[n].ret);
    keep:
        wr32(c->r[15] + CALLS[n].keep, c->r[0]);
    }

    // The step's handler by the image's table (natively where it is one of the steps'), or the step end.
    s = rd8(rd32(c->r[15] + W_RECORD) + STEP);
    if (s >= LAST_STEPS) GJUMP(c, st112::F_0609AE5A);
    c->r[0] = st112::STEP_BASE8 + (uint32_t)(int32_t)rds16(st112::STEP_CASES8 + 2 * s);
    const int known = st112_scene8_handler(c->r[0]);
    if (known < 0) GJUMP(c, c->r[0]);
    st112_scene8_step(c, (unsigned)known);
}
