// Character B's action starters, those of the kind at 060A0742 (the same code with other constants)
// and the two of the fifth kind's types. Each resets the action fields through GAME.BIN (a few carry
// the X speed into +212 first, some spend points first) and writes the action, the motion mode, the
// stance and the first speeds of the move.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP = 278;  // u8 cleared by the action-161 starter

enum first_step : uint8_t { NONE, CARRY, DROP };  // before the reset: the carry, +212 = 0 or nothing

struct starter {
    uint32_t entry;
    uint16_t cost;  // 0: no points spent
    first_step first;
    bool reset_only;  // only the animation reset, the speeds kept
    uint8_t action, mode, stance;
    struct {
        uint32_t at, v;
    } before_stance;  // one long written between the mode and the stance (at 0: none)
    struct {
        uint32_t at, v;
    } longs[4];  // written after the stance, in order (at 0 ends)
    bool facing_tail;
};

// clang-format off
constexpr starter STARTERS[] = {
    {0x0609D71Eu, 0, NONE, false, 23, 19, 0, {}, {{act::VX, 0x50000u}, {act::CARRY, 0}}, false},
    {0x0609D750u, 0, NONE, false, 24, 21, 0, {}, {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x4000u}}, false},
    {0x0609D78Au, 0, CARRY, false, 161, 21, 0, {}, {{act::VX, 0x28000u}, {act::VHEIGHT, 0xFFFE0000u}, {act::AHEIGHT, 0x1400u}}, true},
    {0x0609D7D2u, 0, CARRY, false, 169, 20, 1, {}, {{act::VX, 0x40000u}}, true},
    {0x0609D80Au, 0, NONE, false, 184, 2, 0, {act::HEIGHT, 0}, {{act::CARRY, 0}}, false},
    {0x0609D880u, 0, CARRY, false, 216, 2, 0, {}, {}, true},
    {0x0609D8B2u, 0, CARRY, false, 217, 26, 0, {}, {}, true},
    {0x0609D8E4u, 0, CARRY, false, 218, 27, 0, {}, {}, false},
    {0x0609D912u, 0, CARRY, false, 226, 28, 0, {}, {{act::VX, 0x50000u}, {act::VHEIGHT, 0xFFFB0000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x4000u}}, false},
    {0x0609D958u, 0, CARRY, false, 227, 28, 0, {}, {{act::VX, 0x80000u}, {act::VHEIGHT, 0xFFF80000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x3800u}}, false},
    {0x0609D9D4u, 0, NONE, false, 220, 29, 0, {}, {{act::VX, 0x30000u}, {act::VHEIGHT, 0x60000u}, {act::CARRY, 0}}, false},
    {0x0609DA0Cu, 0, NONE, false, 222, 29, 0, {}, {{act::VX, 0x60000u}, {act::VHEIGHT, 0x60000u}, {act::AX, 1}, {act::AHEIGHT, 0}}, false},
    {0x0609DA50u, 0, NONE, true, 224, 5, 0, {}, {}, false},
    {0x0609DA72u, 0, NONE, true, 225, 5, 0, {}, {}, false},
    {0x0609DA94u, 0, DROP, false, 234, 30, 0, {}, {{act::VX, 0x28000u}}, false},
    {0x0609DACAu, 0, DROP, false, 234, 30, 0, {}, {{act::VX, 0x48000u}}, false},
    {0x0609DB28u, 0, DROP, false, 237, 31, 0, {}, {{act::VX, 0x10000u}, {act::VHEIGHT, 0xFFFA0000u}, {act::AHEIGHT, 0x4000u}}, false},
    {0x0609DB6Au, 256, NONE, false, 232, 32, 0, {act::MOTION_WORD, 0x800000u}, {{act::CARRY, 0}}, false},
    {0x0609DBAAu, 96, NONE, false, 228, 33, 0, {}, {{act::CARRY, 0}}, false},
    {0x0609DBE4u, 32, NONE, false, 228, 34, 0, {}, {{act::CARRY, 0}}, false},
    {0x0609DC1Eu, 64, NONE, false, 229, 35, 0, {}, {{act::CARRY, 0}}, false},
    {0x0609DC84u, 192, NONE, false, 230, 36, 0, {}, {{act::CARRY, 0}}, false},
    {0x0609DCBEu, 0, NONE, false, 54, 38, 0, {}, {{act::CARRY, 0}}, false},
    {0x060A0742u, 0, NONE, false, 23, 19, 0, {}, {{act::VX, 0x40000u}, {act::CARRY, 0}}, false},
    {0x060A0774u, 0, NONE, false, 24, 19, 0, {}, {{act::VX, 0xFFFE0000u}, {act::CARRY, 0}}, false},
    {0x060A07A6u, 0, NONE, false, 184, 2, 0, {act::HEIGHT, 0}, {{act::CARRY, 0}}, false},
    {0x060A07DAu, 0, CARRY, false, 216, 26, 0, {}, {{act::VX, 0x50000u}, {act::VHEIGHT, 0xFFFB0000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x4000u}}, false},
    {0x060A0820u, 0, CARRY, false, 217, 26, 0, {}, {{act::VX, 0x80000u}, {act::VHEIGHT, 0xFFF80000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x3800u}}, false},
    {0x060A08A4u, 0, NONE, false, 218, 27, 0, {}, {{act::VX, 0x40000u}, {act::CARRY, 0}}, false},
    {0x060A08D6u, 0, NONE, false, 219, 28, 0, {}, {{act::VX, 0x40000u}, {act::CARRY, 0}}, false},
    {0x060A0908u, 0, NONE, false, 220, 2, 0, {}, {{act::CARRY, 0}}, false},
    {0x060A0934u, 64, NONE, false, 221, 29, 0, {}, {}, false},
    // The fifth kind's first type's charge (the second type's defeat is a held body of guest/common).
    {0x060A4628u, 0, NONE, false, 68, 26, 0, {}, {{act::CARRY, 0}}, false},
};
// clang-format on
enum which { S_216 = 5, S_222 = 11, S_234_FAST = 15, S_B23 = 23 };

// Where a starter is entered: its start, or one of the inner entries of 0609D880, 0609DACA and 060A0742.
enum start_point { P_START, P_MODE, P_DROP, P_STANCE, P_HALF };

void start(sh2_ctx *c, int w, start_point p) {
    const starter &s = STARTERS[w];
    // Return points inside the routine, one per call in order.
    const uint32_t r_spend = s.entry + 0x0A, r_carry = s.entry + 0x10, r_reset = s.entry + 0x16,
                   r_clear = s.entry + 0x1C;
    switch (p) {
    case P_MODE: goto mode;
    case P_DROP:
        push_saves(c, st032::SAVES_0609D71E, 1);
        wr32(c->r[14] + c->r[0], c->r[3]);
        goto reset;
    case P_STANCE: goto stance;
    case P_HALF:
        // R2 = the motion mode, R4 = the stance and the carried speed.
        wr8(c->r[14] + act::MOTION, c->r[2]);
        wr8(c->r[14] + act::CROUCH, c->r[4]);
        wr32(c->r[14] + act::VX, s.longs[0].v);
        wr32(c->r[14] + act::CARRY, c->r[4]);
        goto leave;
    case P_START: break;
    }
    push_saves(c, st032::SAVES_0609D71E);
    c->r[14] = c->r[4];
    if (s.cost != 0) {
        GCALL_ARGS(c, game::F_0606D428, r_spend, c->r[14], (uint32_t)s.cost);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (s.first == DROP) wr32(c->r[14] + act::CARRY, 0);
    if (s.first == CARRY) GCALL_ARGS(c, game::F_0606C62E, r_carry, c->r[14]);
reset:
    GCALL_ARGS(c, game::F_0606C5F0, r_reset, c->r[14]);
    if (!s.reset_only) GCALL_ARGS(c, game::F_0606C612, r_clear, c->r[14]);
    wr8(c->r[14] + act::ACTION, s.action);
    c->r[3] = s.mode;
mode:
    wr8(c->r[14] + act::MOTION, c->r[3]);
    if (s.action == 184) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    if (s.before_stance.at == act::MOTION_WORD) wr32(c->r[14] + act::MOTION_WORD, s.before_stance.v);
stance:
    wr8(c->r[14] + act::CROUCH, s.stance);
    for (const auto &l : s.longs) {
        if (l.at == 0) break;
        // The height of action 222's dive start goes to +152 for its second leap.
        wr32(c->r[14] + l.at, (w == S_222 && l.at == act::AHEIGHT) ? rd32(c->r[14] + act::HEIGHT) : l.v);
    }
    if (s.action == 161) wr8(c->r[14] + KEEP, 0);
    if (s.facing_tail) {
        c->r[4] = c->r[14];
        pop_saves(c, st032::SAVES_0609D71E);
        GJUMP(c, game::F_0606C66E);
    }
leave:
    pop_saves(c, st032::SAVES_0609D71E);
    RTS(c);
}

}  // namespace

// 0609D71E and on: R4 = the actor; the comment gives the action and its motion mode.
SH2_ENTRY void st032_0609D71E(sh2_ctx *c) {  // 23 in mode 19, forward at 5.0
    start(c, 0, P_START);
}
SH2_ENTRY void st032_0609D750(sh2_ctx *c) {  // 24 in mode 21, backward and up
    start(c, 1, P_START);
}
SH2_ENTRY void st032_0609D78A(sh2_ctx *c) {  // 161 in mode 21, the facing from the pad
    start(c, 2, P_START);
}
SH2_ENTRY void st032_0609D7D2(sh2_ctx *c) {  // 169 in mode 20, in stance 1
    start(c, 3, P_START);
}
SH2_ENTRY void st032_0609D80A(sh2_ctx *c) {  // 184 in mode 2, on the floor
    start(c, 4, P_START);
}
SH2_ENTRY void st032_0609D880(sh2_ctx *c) {  // 216 in mode 2
    start(c, 5, P_START);
}
// 0609D8A0: inside 0609D880 with R3 = the motion mode and R14 = the actor.
SH2_ENTRY void st032_0609D8A0(sh2_ctx *c) {
    start(c, S_216, P_MODE);
}
SH2_ENTRY void st032_0609D8B2(sh2_ctx *c) {  // 217 in mode 26, the forward shot
    start(c, 6, P_START);
}
SH2_ENTRY void st032_0609D8E4(sh2_ctx *c) {  // 218 in mode 27, the stance a contact breaks
    start(c, 7, P_START);
}
SH2_ENTRY void st032_0609D912(sh2_ctx *c) {  // 226 in mode 28, the short leap
    start(c, 8, P_START);
}
SH2_ENTRY void st032_0609D958(sh2_ctx *c) {  // 227 in mode 28, the long leap
    start(c, 9, P_START);
}
SH2_ENTRY void st032_0609D9D4(sh2_ctx *c) {  // 220 in mode 29, the dive
    start(c, 10, P_START);
}
SH2_ENTRY void st032_0609DA0C(sh2_ctx *c) {  // 222 in mode 29, the dive that leaps again
    start(c, 11, P_START);
}
SH2_ENTRY void st032_0609DA50(sh2_ctx *c) {  // 224 in mode 5, the speeds kept
    start(c, 12, P_START);
}
SH2_ENTRY void st032_0609DA72(sh2_ctx *c) {  // 225 in mode 5, the speeds kept
    start(c, 13, P_START);
}
SH2_ENTRY void st032_0609DA94(sh2_ctx *c) {  // 234 in mode 30 at 2.5, the throw
    start(c, 14, P_START);
}
SH2_ENTRY void st032_0609DACA(sh2_ctx *c) {  // 234 in mode 30 at 4.5
    start(c, 15, P_START);
}
// 0609DAD0: inside 0609DACA with R14 pushed, R14 = the actor, R0 = 212 and R3 = 0: PR pushed, the
// long at R14 + R0 = R3, then the reset.
SH2_ENTRY void st032_0609DAD0(sh2_ctx *c) {
    start(c, S_234_FAST, P_DROP);
}
// 0609DAF0: inside 0609DACA with both saves pushed: the stance and the X speed, then the return.
SH2_ENTRY void st032_0609DAF0(sh2_ctx *c) {
    start(c, S_234_FAST, P_STANCE);
}
SH2_ENTRY void st032_0609DB28(sh2_ctx *c) {  // 237 in mode 31, forward and up
    start(c, 16, P_START);
}
SH2_ENTRY void st032_0609DB6A(sh2_ctx *c) {  // 232 in mode 32 for 256 points, the charged beam
    start(c, 17, P_START);
}
SH2_ENTRY void st032_0609DBAA(sh2_ctx *c) {  // 228 in mode 33 for 96 points
    start(c, 18, P_START);
}
SH2_ENTRY void st032_0609DBE4(sh2_ctx *c) {  // 228 in mode 34 for 32 points
    start(c, 19, P_START);
}
SH2_ENTRY void st032_0609DC1E(sh2_ctx *c) {  // 229 in mode 35 for 64 points
    start(c, 20, P_START);
}
SH2_ENTRY void st032_0609DC84(sh2_ctx *c) {  // 230 in mode 36 for 192 points
    start(c, 21, P_START);
}
SH2_ENTRY void st032_0609DCBE(sh2_ctx *c) {  // 54 in mode 38, the delayed special
    start(c, 22, P_START);
}

// 060A0742 and on: the kind's starters, R4 = the actor; the comment gives the action and its mode.
SH2_ENTRY void st032_060A0742(sh2_ctx *c) {  // 23 in mode 19, forward at 4.0
    start(c, S_B23, P_START);
}
// 060A075C: inside 060A0742 with both saves pushed, R14 = the actor, R2 = the motion mode and R4 the
// value of the stance and the carried speed.
SH2_ENTRY void st032_060A075C(sh2_ctx *c) {
    start(c, S_B23, P_HALF);
}
SH2_ENTRY void st032_060A0774(sh2_ctx *c) {  // 24 in mode 19, backward at 2.0
    start(c, 24, P_START);
}
SH2_ENTRY void st032_060A07A6(sh2_ctx *c) {  // 184 in mode 2, on the floor
    start(c, 25, P_START);
}
SH2_ENTRY void st032_060A07DA(sh2_ctx *c) {  // 216 in mode 26, the low arc
    start(c, 26, P_START);
}
SH2_ENTRY void st032_060A0820(sh2_ctx *c) {  // 217 in mode 26, the high arc
    start(c, 27, P_START);
}
SH2_ENTRY void st032_060A08A4(sh2_ctx *c) {  // 218 in mode 27, the short rush
    start(c, 28, P_START);
}
SH2_ENTRY void st032_060A08D6(sh2_ctx *c) {  // 219 in mode 28, the long rush
    start(c, 29, P_START);
}
SH2_ENTRY void st032_060A0908(sh2_ctx *c) {  // 220 in mode 2
    start(c, 30, P_START);
}
SH2_ENTRY void st032_060A0934(sh2_ctx *c) {  // 221 in mode 29 for 64 points, the missiles
    start(c, 31, P_START);
}
SH2_ENTRY void st032_060A4628(sh2_ctx *c) {  // 68 in mode 26, the fifth kind's charge
    start(c, 32, P_START);
}
