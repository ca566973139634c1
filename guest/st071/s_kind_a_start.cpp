// Kind A's action starters: each restarts the animation, clears the motion longwords and stores its
// action, motion mode, stance 0 and starting speeds; some keep the carried speed first, some turn the
// actor to its held pad direction by a tail jump. The charged shot refuses when the points do not pay.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

// entry, carry, action, mode, +136, +140, +148, +152, clears +212, on the floor, clears +278, facing.
constexpr stage_setter S_A4AE{0x0609A4AEu, false, 23,   19,    0x00060000u, KEEP,
                              KEEP,        KEEP,  true, false, false,       false};
constexpr stage_setter S_A4E0{0x0609A4E0u, false,   24,    21,    0xFFFA0000u, 0xFFFB8000u,
                              KEEP,        0x6000u, false, false, false,       false};
constexpr stage_setter S_A51A{0x0609A51Au, true,    161,   21,    0x00030000u, 0xFFFE0000u,
                              KEEP,        0x1400u, false, false, true,        true};
constexpr stage_setter S_A562{0x0609A562u, false, 184, 2, KEEP, KEEP, KEEP, KEEP, true, true, false, false};
constexpr stage_setter S_A596{0x0609A596u, true,    216,   26,    0x00040000u, 0xFFFB0000u,
                              0xFFFFC000u, 0x4000u, false, false, false,       true};
constexpr stage_setter S_A628{0x0609A628u, true,    217,   26,    0x00080000u, 0xFFF80000u,
                              0xFFFFC000u, 0x3800u, false, false, false,       true};
constexpr stage_setter S_A672{0x0609A672u, false, 218,   27,    0x000C0000u, KEEP,
                              0xFFFFC000u, KEEP,  false, false, false,       false};
constexpr stage_setter S_A6A6{0x0609A6A6u, false, 219,   27,    0x000C0000u, KEEP,
                              0xFFFFC000u, KEEP,  false, false, false,       false};
constexpr stage_setter S_A6DA{0x0609A6DAu, false, 222,   28,    0x00030000u, KEEP,
                              KEEP,        KEEP,  false, false, false,       false};
constexpr stage_setter S_A708{0x0609A708u, false, 222,   28,    0x00060000u, KEEP,
                              KEEP,        KEEP,  false, false, false,       false};

// The restart and the clearing at return points after the entry, the carry call first where kept.
void start(sh2_ctx *c, const stage_setter &k) {
    push_saves(c, st071::SAVES_0609A4AE);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + (k.carry ? 0x12u : 0x0Au), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + (k.carry ? 0x1Au : 0x12u), c->r[14]);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, k.action, k.vx);
    pop_saves(c, st071::SAVES_0609A4AE);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

}  // namespace

SH2_ENTRY void st071_0609A4AE(sh2_ctx *c) {
    start(c, S_A4AE);
}
SH2_ENTRY void st071_0609A4E0(sh2_ctx *c) {
    start(c, S_A4E0);
}
SH2_ENTRY void st071_0609A51A(sh2_ctx *c) {
    start(c, S_A51A);
}
SH2_ENTRY void st071_0609A562(sh2_ctx *c) {
    start(c, S_A562);
}
SH2_ENTRY void st071_0609A596(sh2_ctx *c) {
    start(c, S_A596);
}
SH2_ENTRY void st071_0609A628(sh2_ctx *c) {
    start(c, S_A628);
}
SH2_ENTRY void st071_0609A672(sh2_ctx *c) {
    start(c, S_A672);
}
SH2_ENTRY void st071_0609A6A6(sh2_ctx *c) {
    start(c, S_A6A6);
}
SH2_ENTRY void st071_0609A6DA(sh2_ctx *c) {
    start(c, S_A6DA);
}
SH2_ENTRY void st071_0609A708(sh2_ctx *c) {
    start(c, S_A708);
}
// 0609A76C: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st071_0609A76C(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609A4AE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A778u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A784u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A78Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::MOTION_WORD, 64);
    }
    pop_saves(c, st071::SAVES_0609A4AE);
    RTS(c);
}
