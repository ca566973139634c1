// Stage kind A's action setters: each restarts the animation, clears the motion longs and stores its
// action, motion mode, stance 0 and starting speeds; some keep the carried speed first, some turn the
// actor to its held pad direction by a tail jump. The charged move refuses when the points do not pay.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

constexpr stage_setter S_C95E{0x0609C95Eu, false, 23,   19,    0x00060000u, KEEP,
                              KEEP,        KEEP,  true, false, false,       false};
constexpr stage_setter S_C990{0x0609C990u, false,   24,    21,    0xFFFA0000u, 0xFFFB8000u,
                              KEEP,        0x6000u, false, false, false,       false};
constexpr stage_setter S_CA12{0x0609CA12u, false, 184, 2, KEEP, KEEP, KEEP, KEEP, true, true, false, false};
constexpr stage_setter S_CA46{0x0609CA46u, true,    216,   26,    0x00040000u, 0xFFFB0000u,
                              0xFFFFC000u, 0x4000u, false, false, false,       true};
constexpr stage_setter S_CAD8{0x0609CAD8u, true,    217,   26,    0x00080000u, 0xFFF80000u,
                              0xFFFFC000u, 0x3800u, false, false, false,       true};
constexpr stage_setter S_CB22{0x0609CB22u, false, 218,   27,    0x000C0000u, KEEP,
                              0xFFFFC000u, KEEP,  false, false, false,       false};
constexpr stage_setter S_CB56{0x0609CB56u, false, 219,   27,    0x000C0000u, KEEP,
                              0xFFFFC000u, KEEP,  false, false, false,       false};
constexpr stage_setter S_CB8A{0x0609CB8Au, false, 222,   28,    0x00030000u, KEEP,
                              KEEP,        KEEP,  false, false, false,       false};
constexpr stage_setter S_CBB8{0x0609CBB8u, false, 222,   28,    0x00060000u, KEEP,
                              KEEP,        KEEP,  false, false, false,       false};

// The restart and the clearing at return points after the entry, the carry call first where kept.
void set(sh2_ctx *c, const stage_setter &k) {
    push_saves(c, st021::SAVES_0609C95E);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + (k.carry ? 0x12u : 0x0Au), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + (k.carry ? 0x1Au : 0x12u), c->r[14]);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, k.action, k.vx);
    pop_saves(c, st021::SAVES_0609C95E);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

// 0609C9CA's stores from the vertical speed on (R2, R3 and R4's low byte), then the facing by a tail jump.
void air_tail(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr8(c->r[14] + act::AIR_JUMPS, c->r[4]);
    c->r[4] = c->r[14];
    pop_saves(c, st021::SAVES_0609C95E);
    GJUMP(c, game::F_0606C66E);
}

}  // namespace

SH2_ENTRY void st021_0609C95E(sh2_ctx *c) {
    set(c, S_C95E);
}
SH2_ENTRY void st021_0609C990(sh2_ctx *c) {
    set(c, S_C990);
}
// 0609C9CA: action 161 (mode 21) with the carried speed kept and the air jumps cleared; the facing.
SH2_ENTRY void st021_0609C9CA(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609C95E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609C9D4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C9DCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C9E4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00030000u);
    c->r[0] = act::VHEIGHT;
    c->r[2] = 0xFFFE0000u;
    c->r[3] = 0x00001400u;
    c->r[4] = 0;
    air_tail(c);
}
SH2_ENTRY void st021_0609C9FE(sh2_ctx *c) {
    air_tail(c);
}
SH2_ENTRY void st021_0609CA12(sh2_ctx *c) {
    set(c, S_CA12);
}
SH2_ENTRY void st021_0609CA46(sh2_ctx *c) {
    set(c, S_CA46);
}
SH2_ENTRY void st021_0609CAD8(sh2_ctx *c) {
    set(c, S_CAD8);
}
SH2_ENTRY void st021_0609CB22(sh2_ctx *c) {
    set(c, S_CB22);
}
SH2_ENTRY void st021_0609CB56(sh2_ctx *c) {
    set(c, S_CB56);
}
SH2_ENTRY void st021_0609CB8A(sh2_ctx *c) {
    set(c, S_CB8A);
}
SH2_ENTRY void st021_0609CBB8(sh2_ctx *c) {
    set(c, S_CBB8);
}
// 0609CC1C: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st021_0609CC1C(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609C95E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609CC28u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609CC34u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609CC3Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr32(c->r[14] + act::MOTION_WORD, 64);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, st021::SAVES_0609C95E);
    RTS(c);
}
