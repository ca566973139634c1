// Character kind E's action setters: each restarts the action fields and clears the motion longwords
// through GAME.BIN, then writes the action, the motion mode and the starting speeds. Four first keep the
// carried speed, two of those end by taking the facing from the held directions, and two first spend
// gauge points and do nothing without them.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t K = STAGE_KEEP;
struct kind_e_setter {
    stage_leaper_setter k;
    uint32_t cost;           // gauge points spent first, 0 = none
    bool clears_mode_timer;  // s16 +180 = 0
};

// {entry, carry, action, mode, vx, vh, ax, ah, clears_carry, on_floor, clears_air, faces}
const kind_e_setter SET_060A071E{
    {0x060A071Eu, false, 23, 19, 0x50000u, K, K, K, true, false, false, false}, 0, false};
const kind_e_setter SET_060A0750{
    {0x060A0750u, false, 24, 21, 0xFFFC0000u, 0xFFFD0000u, K, 0x4000u, false, false, false, false}, 0, false};
const kind_e_setter SET_060A078A{
    {0x060A078Au, false, 184, 2, K, K, K, K, true, true, false, false}, 0, false};
const kind_e_setter SET_060A07BE{
    {0x060A07BEu, true, 161, 27, K, K, K, K, false, false, false, true}, 0, false};
const kind_e_setter SET_060A07F0{
    {0x060A07F0u, true, 163, 26, 0x30000u, K, K, K, false, false, false, true}, 0, false};
const kind_e_setter SET_060A0828{
    {0x060A0828u, true, 216, 2, K, K, K, K, false, false, false, false}, 0, false};
const kind_e_setter SET_060A0890{
    {0x060A0890u, true, 217, 2, K, K, K, K, false, false, false, false}, 0, false};
const kind_e_setter SET_060A08BE{
    {0x060A08BEu, false, 218, 28, K, K, K, K, true, false, false, false}, 0, false};
const kind_e_setter SET_060A08EA{
    {0x060A08EAu, false, 219, 29, K, K, K, K, true, false, false, false}, 32, true};
const kind_e_setter SET_060A0928{
    {0x060A0928u, false, 220, 30, 0x40000u, 0x40000u, K, K, true, false, false, false}, 0, false};
const kind_e_setter SET_060A095E{
    {0x060A095Eu, false, 220, 30, 0x60000u, 0x30000u, K, K, true, false, false, false}, 0, false};
const kind_e_setter SET_060A0996{
    {0x060A0996u, false, 222, 34, K, K, K, K, true, false, false, false}, 64, false};

// The clearing through R2 (= GAME.BIN's motion clear), the stores and the exit (R14 = the actor, its
// frame on the stack).
void setter_clear(sh2_ctx *c, const kind_e_setter &s) {
    const uint32_t e = s.k.entry;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], e + 0x1Cu);
    const uint32_t a = c->r[14];
    if (s.clears_mode_timer) wr16(a + act::MODE_TIMER, 0);
    stage_setter_fields(a, s.k, s.k.action, s.k.vx);
    c->r[4] = a;
    pop_saves(c, st061::SAVES_0609A8E8);
    if (s.k.faces) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

void setter(sh2_ctx *c, const kind_e_setter &s) {
    const uint32_t e = s.k.entry;
    push_saves(c, st061::SAVES_0609A8E8);
    c->r[14] = c->r[4];
    if (s.cost != 0) {
        GCALL_ARGS(c, game::F_0606D428, e + 0x0Cu, c->r[14], s.cost);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st061::SAVES_0609A8E8);
            RTS(c);
            return;
        }
    }
    if (s.k.carry) GCALL_ARGS(c, game::F_0606C62E, e + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, e + 0x12u, c->r[14]);
    c->r[2] = game::F_0606C612;
    setter_clear(c, s);
}

}  // namespace

// 060A071E: action 23 (motion mode 19), the slide at 5.0.
SH2_ENTRY void st061_060A071E(sh2_ctx *c) {
    setter(c, SET_060A071E);
}
// 060A0750: action 24 (motion mode 21), the hop back; 060A075C is its clearing through R2 and the stores.
SH2_ENTRY void st061_060A0750(sh2_ctx *c) {
    setter(c, SET_060A0750);
}
SH2_ENTRY void st061_060A075C(sh2_ctx *c) {
    setter_clear(c, SET_060A0750);
}
// 060A078A: action 184 on the floor.
SH2_ENTRY void st061_060A078A(sh2_ctx *c) {
    setter(c, SET_060A078A);
}
// 060A07BE, 060A07F0: actions 161 and 163 (motion modes 27 and 26), the carry kept, the facing from the
// held directions.
SH2_ENTRY void st061_060A07BE(sh2_ctx *c) {
    setter(c, SET_060A07BE);
}
SH2_ENTRY void st061_060A07F0(sh2_ctx *c) {
    setter(c, SET_060A07F0);
}
// 060A0828, 060A0890: actions 216 and 217 (motion mode 2), the carry kept.
SH2_ENTRY void st061_060A0828(sh2_ctx *c) {
    setter(c, SET_060A0828);
}
SH2_ENTRY void st061_060A0890(sh2_ctx *c) {
    setter(c, SET_060A0890);
}
// 060A08BE: action 218 (motion mode 28), the stamp.
SH2_ENTRY void st061_060A08BE(sh2_ctx *c) {
    setter(c, SET_060A08BE);
}
// 060A08EA: action 219 (motion mode 29), the scatter burst, for 32 gauge points; its timer from 0.
SH2_ENTRY void st061_060A08EA(sh2_ctx *c) {
    setter(c, SET_060A08EA);
}
// 060A0928, 060A095E: action 220 (motion mode 30), the dive, short and long.
SH2_ENTRY void st061_060A0928(sh2_ctx *c) {
    setter(c, SET_060A0928);
}
SH2_ENTRY void st061_060A095E(sh2_ctx *c) {
    setter(c, SET_060A095E);
}
// 060A0996: action 222 (motion mode 34), the throw, for 64 gauge points.
SH2_ENTRY void st061_060A0996(sh2_ctx *c) {
    setter(c, SET_060A0996);
}
