// ST032.BIN's first character's action starters, written once against its addresses for the stages
// that hold them (ST153.BIN 0x1974 lower): each resets the action fields through GAME.BIN and writes the
// new action, motion mode and starting speeds; the carrying ones take the X speed first and the facing
// from the pad last, and action 221 starts only when 64 points can be spent.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP = 278;  // u8 cleared by the action-161 starter

// One starter: the carry of the X speed first or not, the action, the motion mode, up to four long
// writes (offset 0 ends), the return points of its calls (the model's), the facing tail or a return.
struct starter {
    bool carry;
    uint8_t action, mode;
    struct {
        uint32_t at, v;
    } longs[4];
    uint32_t ret_carry, ret_reset, ret_clear;
    bool facing_tail;
};
enum which { S_23, S_24, S_161, S_184, S_216, S_217, S_218, S_219, S_222_SLOW, S_222_FAST, S_221 };
// clang-format off
constexpr starter STARTERS[] = {
    {false, 23, 19, {{act::VX, 0x00060000u}, {act::CARRY, 0}}, 0, 0x0609C02Au, 0x0609C030u, false},
    {false, 24, 21, {{act::VX, 0xFFFA0000u}, {act::VHEIGHT, 0xFFFB8000u}, {act::AHEIGHT, 0x00006000u}}, 0, 0x0609C05Au, 0x0609C060u, false},
    {true, 161, 21, {{act::VX, 0x00030000u}, {act::VHEIGHT, 0xFFFE0000u}, {act::AHEIGHT, 0x00001400u}}, 0x0609C092u, 0x0609C098u, 0x0609C09Eu, true},
    {false, 184, 2, {}, 0, 0x0609C0DEu, 0x0609C0E4u, false},
    {true, 216, 26, {{act::VX, 0x00040000u}, {act::VHEIGHT, 0xFFFB0000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x00004000u}}, 0x0609C10Eu, 0x0609C114u, 0x0609C11Au, true},
    {true, 217, 26, {{act::VX, 0x00080000u}, {act::VHEIGHT, 0xFFF80000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x00003800u}}, 0x0609C1A0u, 0x0609C1A6u, 0x0609C1ACu, true},
    {false, 218, 27, {{act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}, 0, 0x0609C1EEu, 0x0609C1F4u, false},
    {false, 219, 27, {{act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}, 0, 0x0609C222u, 0x0609C228u, false},
    {false, 222, 28, {{act::VX, 0x00030000u}}, 0, 0x0609C254u, 0x0609C25Au, false},
    {false, 222, 28, {{act::VX, 0x00060000u}}, 0, 0x0609C284u, 0x0609C28Au, false},
    {false, 221, 29, {{act::MOTION_WORD, 64}}, 0, 0x0609C2F6u, 0x0609C2FCu, false},
};
// clang-format on

enum start_point { P_START, P_CHAIN, P_AFTER_RESET };

// The facing tail: R4 = the actor, the frame popped, then the facing from the held pad word.
void facing_tail(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_0609C01E);
    GJUMP(c, game::F_0606C66E);
}

void start(sh2_ctx *c, const sh2_reloc *m, which w, start_point p) {
    const starter &s = STARTERS[w];
    if (p == P_AFTER_RESET) {
        c->r[14] = c->r[4];
        goto clear;
    }
    if (p == P_START) {
        push_saves(c, st032::SAVES_0609C01E);
    } else {
        push_saves(c, st032::SAVES_0609C01E, 1);
    }
    c->r[14] = c->r[4];
    if (w == S_221) {
        GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609C2E8u), c->r[14], 64u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (s.carry) GCALL_ARGS(c, game::F_0606C62E, img(m, s.ret_carry), c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, s.ret_reset), c->r[14]);
clear:
    GCALL_ARGS(c, game::F_0606C612, img(m, s.ret_clear), c->r[14]);
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (w == S_184) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    for (const auto &l : s.longs)
        if (l.at != 0) wr32(c->r[14] + l.at, l.v);
    if (w == S_184) wr32(c->r[14] + act::CARRY, 0);
    if (w == S_161) wr8(c->r[14] + KEEP, 0);
    if (s.facing_tail) {
        facing_tail(c);
        return;
    }
leave:
    pop_saves(c, st032::SAVES_0609C01E);
    RTS(c);
}

}  // namespace

SH2_BODY(stg_0609C01E, st032::F_0609C01E, st032::F_0609C050, st032::F_0609C058, st032::F_0609C08A,
         st032::F_0609C0D2, st032::F_0609C106, st032::F_0609C198, st032::F_0609C1D4, st032::F_0609C1E2,
         st032::F_0609C216, st032::F_0609C24A, st032::F_0609C24C, st032::F_0609C278, st032::F_0609C2DC)
void stg_0609C01E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The entry is compared unmapped.
    if (entry == st032::F_0609C1D4) {
        // Action 217's last stores: R3 at the actor R14 + R0, R2 four bytes on, then the facing tail.
        wr32(c->r[14] + c->r[0], c->r[3]);
        wr32(c->r[14] + c->r[0] + 4, c->r[2]);
        facing_tail(c);
        return;
    }
    if (entry == st032::F_0609C24A) {  // pushes R14, then falls into 0609C24C, which pushes PR
        c->r[15] -= 4;
        wr32(c->r[15], c->r[14]);
        start(c, m, S_222_SLOW, P_CHAIN);
        return;
    }
    if (entry == st032::F_0609C24C) {
        start(c, m, S_222_SLOW, P_CHAIN);
        return;
    }
    if (entry == st032::F_0609C058) {  // the reset's delay slot: R14 = R4, then the clear and the writes
        start(c, m, S_24, P_AFTER_RESET);
        return;
    }
    which w = S_221;
    if (entry == st032::F_0609C01E) w = S_23;
    if (entry == st032::F_0609C050) w = S_24;
    if (entry == st032::F_0609C08A) w = S_161;
    if (entry == st032::F_0609C0D2) w = S_184;
    if (entry == st032::F_0609C106) w = S_216;
    if (entry == st032::F_0609C198) w = S_217;
    if (entry == st032::F_0609C1E2) w = S_218;
    if (entry == st032::F_0609C216) w = S_219;
    if (entry == st032::F_0609C278) w = S_222_FAST;
    start(c, m, w, P_START);
}
