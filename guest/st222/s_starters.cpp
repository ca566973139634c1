// The action starters of kinds A and C: each restarts the actor's action (the momentum ones first carry
// the X speed into +212 and end by taking the facing from the held pad; the gauge ones first spend 64
// points and change nothing when they are short), then writes the action, the motion mode, the flag
// +272 and the move's first speeds. Frame R14, PR; R14 = the actor.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_0609AA0A;

constexpr uint32_t FROM_FLOOR = 0xF1000Fu;  // a longword value: the floor +120

struct field {
    uint32_t offset, value;
    uint8_t size = 4;
};

// MOMENTUM: the X speed carried into +212 first and the facing from the pad by a jump at the end;
// CARRIED: the speed carried only; GAUGE: points spent first.
enum form : uint8_t { PLAIN, MOMENTUM, CARRIED, GAUGE };

struct starter {
    uint32_t ret;  // the first call's return point; each later call's is 6 bytes on
    form kind = PLAIN;
    bool clears = true;  // game_0606C612 after the reset
    uint8_t action = 0, motion = 0;
    std::initializer_list<field> fields{};  // in write order, the flag +272 among them
    uint8_t cost = 64;                      // GAUGE: the points spent
    bool carry_first = false;               // +212 cleared before the reset
};

void write_fields(const starter &s, uint32_t a) {
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    for (const field &f : s.fields) {
        const uint32_t v = f.value == FROM_FLOOR ? rd32(a + act::FLOOR) : f.value;
        if (f.size == 1)
            wr8(a + f.offset, v);
        else if (f.size == 2)
            wr16(a + f.offset, v);
        else
            wr32(a + f.offset, v);
    }
}

// The end: the frame popped, the return or (momentum) the facing from the pad by a jump.
void finish(sh2_ctx *c, const starter &s) {
    write_fields(s, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (s.kind == MOMENTUM) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

// From the speed clear on (R14 = the actor).
void from_clear(sh2_ctx *c, const starter &s, uint32_t ret) {
    if (s.clears) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret);
    }
    finish(c, s);
}

// From the reset on.
void from_reset(sh2_ctx *c, const starter &s, uint32_t ret) {
    if (s.carry_first) wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    from_clear(c, s, ret + 6);
}

// The frame pushed, R14 = the actor.
void from_frame(sh2_ctx *c, const starter &s) {
    c->r[14] = c->r[4];
    uint32_t ret = s.ret;
    if (s.kind == MOMENTUM || s.kind == CARRIED) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
    } else if (s.kind == GAUGE) {
        c->r[4] = c->r[14];
        c->r[5] = s.cost;
        GCALL(c, game::F_0606D428, ret);
        ret += 6;
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
    }
    from_reset(c, s, ret);
}

void start(sh2_ctx *c, const starter &s) {
    push_saves(c, S);
    from_frame(c, s);
}

constexpr field FLAG0{act::CROUCH, 0, 1};
constexpr field FLAG1{act::CROUCH, 1, 1};
constexpr field NO_CARRY{act::CARRY, 0};
constexpr field TIMER0{act::MODE_TIMER, 0, 2};

// Kind A's.
const starter A_219{.ret = 0x0609AC0Cu,
                    .action = 219,
                    .motion = 27,
                    .fields = {FLAG0, {act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}};
const starter A_222_FAST{
    .ret = 0x0609AC70u, .action = 222, .motion = 28, .fields = {FLAG0, {act::VX, 0x00060000u}}};

// Kind C's with an entry of their own inside.
const starter C_24{
    .ret = 0x0609DEA6u, .action = 24, .motion = 26, .fields = {FLAG0, {act::AX, 0xFFFFA000u}, NO_CARRY}};
const starter C_161{.ret = 0x0609DF76u, .kind = MOMENTUM, .action = 161, .motion = 29, .fields = {}};
const starter C_168{.ret = 0x0609DFDCu, .kind = MOMENTUM, .action = 168, .motion = 31, .fields = {FLAG1}};
const starter C_217{.ret = 0x0609E0EEu, .action = 217, .motion = 36, .fields = {FLAG0, NO_CARRY}};

}  // namespace

// Kind A's starters.
// 0609AA0A: action 23, the run: mode 19 at 6.0, +212 cleared.
SH2_ENTRY void st222_0609AA0A(sh2_ctx *c) {
    start(c, {.ret = 0x0609AA14u,
              .action = 23,
              .motion = 19,
              .fields = {FLAG0, {act::VX, 0x00060000u}, NO_CARRY}});
}
// 0609AA3C: action 24, the back hop: mode 21 at -6.0, up at 4.5, gravity 0.375.
SH2_ENTRY void st222_0609AA3C(sh2_ctx *c) {
    start(c, {.ret = 0x0609AA46u,
              .action = 24,
              .motion = 21,
              .fields = {
                  FLAG0, {act::VX, 0xFFFA0000u}, {act::VHEIGHT, 0xFFFB8000u}, {act::AHEIGHT, 0x00006000u}}});
}
// 0609AA76: action 161, the forward hop (momentum): mode 21, air jumps cleared.
SH2_ENTRY void st222_0609AA76(sh2_ctx *c) {
    start(c, {.ret = 0x0609AA80u,
              .kind = MOMENTUM,
              .action = 161,
              .motion = 21,
              .fields = {FLAG0,
                         {act::VX, 0x00030000u},
                         {act::VHEIGHT, 0xFFFE0000u},
                         {act::AHEIGHT, 0x00001400u},
                         {act::AIR_JUMPS, 0, 1}}});
}
// 0609AABE: action 184, the floor reaction: mode 2 on the floor, +212 cleared.
SH2_ENTRY void st222_0609AABE(sh2_ctx *c) {
    start(c, {.ret = 0x0609AAC8u,
              .action = 184,
              .motion = 2,
              .fields = {{act::HEIGHT, FROM_FLOOR}, FLAG0, NO_CARRY}});
}
// 0609AAF2: action 216, the low flight (momentum): mode 26.
SH2_ENTRY void st222_0609AAF2(sh2_ctx *c) {
    start(c, {.ret = 0x0609AAFCu,
              .kind = MOMENTUM,
              .action = 216,
              .motion = 26,
              .fields = {FLAG0,
                         {act::VX, 0x00040000u},
                         {act::VHEIGHT, 0xFFFB0000u},
                         {act::AX, 0xFFFFC000u},
                         {act::AHEIGHT, 0x00004000u}}});
}
// 0609AB84: action 217, the high flight (momentum): mode 26.
SH2_ENTRY void st222_0609AB84(sh2_ctx *c) {
    start(c, {.ret = 0x0609AB8Eu,
              .kind = MOMENTUM,
              .action = 217,
              .motion = 26,
              .fields = {FLAG0,
                         {act::VX, 0x00080000u},
                         {act::VHEIGHT, 0xFFF80000u},
                         {act::AX, 0xFFFFC000u},
                         {act::AHEIGHT, 0x00003800u}}});
}
// 0609ABCE: action 218, the dash: mode 27 at 12.0 braked by 0.25.
SH2_ENTRY void st222_0609ABCE(sh2_ctx *c) {
    start(c, {.ret = 0x0609ABD8u,
              .action = 218,
              .motion = 27,
              .fields = {FLAG0, {act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}});
}
// 0609AC00: R14 popped, then action 219's starter.
SH2_ENTRY void st222_0609AC00(sh2_ctx *c) {
    c->r[14] = pop(c);
    start(c, A_219);
}
// 0609AC02: action 219, the dash as 218's.
SH2_ENTRY void st222_0609AC02(sh2_ctx *c) {
    start(c, A_219);
}
// 0609AC36: action 222, the throw: mode 28 at 3.0.
SH2_ENTRY void st222_0609AC36(sh2_ctx *c) {
    start(c, {.ret = 0x0609AC40u, .action = 222, .motion = 28, .fields = {FLAG0, {act::VX, 0x00030000u}}});
}
// 0609AC64: action 222 at 6.0; 0609AC66 with R14 already pushed.
SH2_ENTRY void st222_0609AC64(sh2_ctx *c) {
    start(c, A_222_FAST);
}
SH2_ENTRY void st222_0609AC66(sh2_ctx *c) {
    push_saves(c, S, 1);
    from_frame(c, A_222_FAST);
}
// 0609ACC8: action 221, the charged shot for 64 points: mode 29, the charge 64.
SH2_ENTRY void st222_0609ACC8(sh2_ctx *c) {
    start(c, {.ret = 0x0609ACD4u,
              .kind = GAUGE,
              .action = 221,
              .motion = 29,
              .fields = {{act::MOTION_WORD, 64}, FLAG0}});
}

// Kind C's starters.
// 0609DE38: action 23: mode 26, accelerating by 0.375.
SH2_ENTRY void st222_0609DE38(sh2_ctx *c) {
    start(c, {.ret = 0x0609DE42u,
              .action = 23,
              .motion = 26,
              .fields = {FLAG0, {act::AX, 0x00006000u}, NO_CARRY}});
}
// 0609DE6A: action 220: mode 27 at 8.0.
SH2_ENTRY void st222_0609DE6A(sh2_ctx *c) {
    start(c, {.ret = 0x0609DE74u,
              .action = 220,
              .motion = 27,
              .fields = {FLAG0, {act::VX, 0x00080000u}, NO_CARRY}});
}
// 0609DE9C: action 24: mode 26, braking by 0.375.
SH2_ENTRY void st222_0609DE9C(sh2_ctx *c) {
    start(c, C_24);
}
// 0609DEA8: action 24 from its speed clear, R2 = the clear routine, R14 = the actor.
SH2_ENTRY void st222_0609DEA8(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], C_24.ret + 6);
    finish(c, C_24);
}
// 0609DECE: action 184, the floor reaction: mode 2 on the floor.
SH2_ENTRY void st222_0609DECE(sh2_ctx *c) {
    start(c, {.ret = 0x0609DED8u,
              .action = 184,
              .motion = 2,
              .fields = {{act::HEIGHT, FROM_FLOOR}, FLAG0, NO_CARRY}});
}
// 0609DF02: action 160 (momentum): mode 28, its timer cleared.
SH2_ENTRY void st222_0609DF02(sh2_ctx *c) {
    start(c, {.ret = 0x0609DF0Cu, .kind = MOMENTUM, .action = 160, .motion = 28, .fields = {FLAG0, TIMER0}});
}
// 0609DF6C: action 161 (momentum): mode 29; the flag and the jump through the shared tail.
SH2_ENTRY void st222_0609DF6C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C62E, C_161.ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, C_161.ret + 6);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, C_161.ret + 12);
    write_fields(C_161, c->r[14]);
    c->r[0] = act::CROUCH;
    c->r[2] = 0;
    c->r[3] = game::F_0606C66E;
    c->r[4] = c->r[14];
    GJUMP(c, st222::F_0609DF96);
}
// 0609DF9E: action 162 (momentum): mode 30.
SH2_ENTRY void st222_0609DF9E(sh2_ctx *c) {
    start(c, {.ret = 0x0609DFA8u, .kind = MOMENTUM, .action = 162, .motion = 30, .fields = {FLAG0}});
}
// 0609DFD0: action 168 (momentum): mode 31, flag 1.
SH2_ENTRY void st222_0609DFD0(sh2_ctx *c) {
    start(c, C_168);
}
// 0609DFD6: the same with the frame pushed, R3 = the carry routine, R4 = the actor.
SH2_ENTRY void st222_0609DFD6(sh2_ctx *c) {
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], C_168.ret);
    from_reset(c, C_168, C_168.ret + 6);
}
// 0609E002: action 169 (momentum): mode 32, flag 1.
SH2_ENTRY void st222_0609E002(sh2_ctx *c) {
    start(c, {.ret = 0x0609E00Cu, .kind = MOMENTUM, .action = 169, .motion = 32, .fields = {FLAG1}});
}
// 0609E034: action 170 (momentum): mode 33, flag 1.
SH2_ENTRY void st222_0609E034(sh2_ctx *c) {
    start(c, {.ret = 0x0609E03Eu, .kind = MOMENTUM, .action = 170, .motion = 33, .fields = {FLAG1}});
}
// 0609E066: action 178: mode 34, the speeds kept.
SH2_ENTRY void st222_0609E066(sh2_ctx *c) {
    start(c, {.ret = 0x0609E070u, .clears = false, .action = 178, .motion = 34, .fields = {FLAG0}});
}
// 0609E0A8: action 216: mode 35 at 8.0 braked by 0.25, its timer cleared.
SH2_ENTRY void st222_0609E0A8(sh2_ctx *c) {
    start(c, {.ret = 0x0609E0B2u,
              .action = 216,
              .motion = 35,
              .fields = {FLAG0, TIMER0, {act::VX, 0x00080000u}, {act::AX, 0xFFFFC000u}, NO_CARRY}});
}
// 0609E0E4: action 217: mode 36; 0609E0E8 with the frame pushed.
SH2_ENTRY void st222_0609E0E4(sh2_ctx *c) {
    start(c, C_217);
}
SH2_ENTRY void st222_0609E0E8(sh2_ctx *c) {
    from_frame(c, C_217);
}
// 0609E110: action 218: mode 37, up at 8.0, forward 2.0, gravity 0.25, its timer cleared.
SH2_ENTRY void st222_0609E110(sh2_ctx *c) {
    start(c, {.ret = 0x0609E11Au,
              .action = 218,
              .motion = 37,
              .fields = {FLAG0,
                         TIMER0,
                         {act::VX, 0x00020000u},
                         {act::VHEIGHT, 0xFFF80000u},
                         {act::AHEIGHT, 0x00004000u}}});
}
// 0609E14E: action 219: mode 38 at 12.0, up at 3.0, gravity 0.1875.
SH2_ENTRY void st222_0609E14E(sh2_ctx *c) {
    start(c, {.ret = 0x0609E158u,
              .action = 219,
              .motion = 38,
              .fields = {
                  FLAG0, {act::VX, 0x000C0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00003000u}}});
}
// 0609E188, 0609E1BA: action 221: mode 39 at 6.0 or 12.0.
SH2_ENTRY void st222_0609E188(sh2_ctx *c) {
    start(c, {.ret = 0x0609E192u,
              .action = 221,
              .motion = 39,
              .fields = {FLAG0, {act::VX, 0x00060000u}, NO_CARRY}});
}
SH2_ENTRY void st222_0609E1BA(sh2_ctx *c) {
    start(c, {.ret = 0x0609E1C4u,
              .action = 221,
              .motion = 39,
              .fields = {FLAG0, {act::VX, 0x000C0000u}, NO_CARRY}});
}
// 0609E220, 0609E250, 0609E282: action 222: mode 40 with 0, 1 or 2 in +148.
SH2_ENTRY void st222_0609E220(sh2_ctx *c) {
    start(c, {.ret = 0x0609E22Au, .action = 222, .motion = 40, .fields = {FLAG0, {act::AX, 0}, NO_CARRY}});
}
SH2_ENTRY void st222_0609E250(sh2_ctx *c) {
    start(c, {.ret = 0x0609E25Au, .action = 222, .motion = 40, .fields = {FLAG0, {act::AX, 1}, NO_CARRY}});
}
SH2_ENTRY void st222_0609E282(sh2_ctx *c) {
    start(c, {.ret = 0x0609E28Cu, .action = 222, .motion = 40, .fields = {FLAG0, {act::AX, 2}, NO_CARRY}});
}
// 0609E2B4: action 223 for 64 points: mode 41.
SH2_ENTRY void st222_0609E2B4(sh2_ctx *c) {
    start(c, {.ret = 0x0609E2C0u, .kind = GAUGE, .action = 223, .motion = 41, .fields = {FLAG0, NO_CARRY}});
}

// Kind B's starters.
// 0609C10A: action 184, the floor reaction: mode 2 on the floor, +212 cleared.
SH2_ENTRY void st222_0609C10A(sh2_ctx *c) {
    start(c, {.ret = 0x0609C114u,
              .action = 184,
              .motion = 2,
              .fields = {{act::HEIGHT, FROM_FLOOR}, FLAG0, NO_CARRY}});
}
// 0609C13E: action 161 (momentum): mode 26.
SH2_ENTRY void st222_0609C13E(sh2_ctx *c) {
    start(c, {.ret = 0x0609C148u, .kind = MOMENTUM, .action = 161, .motion = 26, .fields = {FLAG0}});
}
// 0609C170: action 176: mode 27, the speeds kept.
SH2_ENTRY void st222_0609C170(sh2_ctx *c) {
    start(c, {.ret = 0x0609C17Au, .clears = false, .action = 176, .motion = 27, .fields = {FLAG0}});
}
// 0609C192: action 216 for 64 points: mode 28 with its parameter 0x800000, flag 1.
SH2_ENTRY void st222_0609C192(sh2_ctx *c) {
    start(c, {.ret = 0x0609C19Eu,
              .kind = GAUGE,
              .action = 216,
              .motion = 28,
              .fields = {{act::MOTION_WORD, 0x00800000u}, FLAG1, NO_CARRY}});
}

// The command fighter's starters.
namespace {

const starter F_23{
    .ret = 0x060A32E0u, .action = 23, .motion = 19, .fields = {FLAG0, {act::VX, 0x00050000u}, NO_CARRY}};
const starter F_24{
    .ret = 0x060A3312u,
    .action = 24,
    .motion = 21,
    .fields = {FLAG0, {act::VX, 0xFFFB0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x4000u}}};

// 060A35FC's tail: the byte at R14 + R0 + 9 and the longword at R14 + R0 - 51 = R4, the frame popped.
void flag_carry_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0] + 9u, c->r[4]);
    wr32(c->r[14] + c->r[0] - 51u, c->r[4]);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A32AA: action 64: mode 26, +212 cleared.
SH2_ENTRY void st222_060A32AA(sh2_ctx *c) {
    start(c, {.ret = 0x060A32B4u, .action = 64, .motion = 26, .fields = {FLAG0, NO_CARRY}});
}
// 060A32D4: R14 popped, then action 23's starter.
SH2_ENTRY void st222_060A32D4(sh2_ctx *c) {
    c->r[14] = pop(c);
    start(c, F_23);
}
// 060A32D6: action 23, the run: mode 19 at 5.0, +212 cleared.
SH2_ENTRY void st222_060A32D6(sh2_ctx *c) {
    start(c, F_23);
}
// 060A3308: action 24, the back hop: mode 21 at -5.0, up at 3.0, gravity 0.25; +212 kept.
SH2_ENTRY void st222_060A3308(sh2_ctx *c) {
    start(c, F_24);
}
// 060A3318: its writes past the two calls (R14 = the actor).
SH2_ENTRY void st222_060A3318(sh2_ctx *c) {
    finish(c, F_24);
}
// 060A3342: action 184, the floor reaction: mode 2 on the floor, +212 cleared.
SH2_ENTRY void st222_060A3342(sh2_ctx *c) {
    start(c, {.ret = 0x060A334Cu,
              .action = 184,
              .motion = 2,
              .fields = {{act::HEIGHT, FROM_FLOOR}, FLAG0, NO_CARRY}});
}
// 060A3376: action 161, the forward hop (momentum): mode 21, the air jumps cleared last.
SH2_ENTRY void st222_060A3376(sh2_ctx *c) {
    start(c, {.ret = 0x060A3380u,
              .kind = MOMENTUM,
              .action = 161,
              .motion = 21,
              .fields = {FLAG0,
                         {act::VX, 0x00028000u},
                         {act::VHEIGHT, 0xFFFE0000u},
                         {act::AHEIGHT, 0x00001400u},
                         {act::AIR_JUMPS, 0, 1}}});
}
// 060A33F8: action 216, the low flight (speed carried): mode 27.
SH2_ENTRY void st222_060A33F8(sh2_ctx *c) {
    start(c, {.ret = 0x060A3402u,
              .kind = CARRIED,
              .action = 216,
              .motion = 27,
              .fields = {FLAG0,
                         TIMER0,
                         {act::VX, 0x00050000u},
                         {act::AX, 0xFFFFC000u},
                         {act::VHEIGHT, 0xFFFA0000u},
                         {act::AHEIGHT, 0x00004000u}}});
}
// 060A3442: action 217, the high flight (speed carried): mode 27.
SH2_ENTRY void st222_060A3442(sh2_ctx *c) {
    start(c, {.ret = 0x060A344Cu,
              .kind = CARRIED,
              .action = 217,
              .motion = 27,
              .fields = {FLAG0,
                         TIMER0,
                         {act::VX, 0x00080000u},
                         {act::AX, 0xFFFFC000u},
                         {act::VHEIGHT, 0xFFF60000u},
                         {act::AHEIGHT, 0x00003800u}}});
}
// 060A348C: action 218, the short rush: mode 28 at 8.0 to step 10.
SH2_ENTRY void st222_060A348C(sh2_ctx *c) {
    start(c, {.ret = 0x060A3496u,
              .action = 218,
              .motion = 28,
              .fields = {FLAG0, {act::VX, 0x00080000u}, {act::MOTION_WORD, 10}, NO_CARRY}});
}
// 060A34C4: action 219, the long rush: mode 28 at 8.0 to step 18.
SH2_ENTRY void st222_060A34C4(sh2_ctx *c) {
    start(c, {.ret = 0x060A34CEu,
              .action = 219,
              .motion = 28,
              .fields = {FLAG0, {act::VX, 0x00080000u}, {act::MOTION_WORD, 18}, NO_CARRY}});
}
// 060A34FC: action 220: mode 2, +212 cleared.
SH2_ENTRY void st222_060A34FC(sh2_ctx *c) {
    start(c, {.ret = 0x060A3506u, .action = 220, .motion = 2, .fields = {FLAG0, NO_CARRY}});
}
// 060A3558: action 221: mode 30 at 8.0, its frame count cleared.
SH2_ENTRY void st222_060A3558(sh2_ctx *c) {
    start(c, {.ret = 0x060A3562u,
              .action = 221,
              .motion = 30,
              .fields = {FLAG0, {act::VX, 0x00080000u}, NO_CARRY, TIMER0}});
}
// 060A358E: action 225: mode 31 at 1.0, up at 6.0, gravity 0.25; +212 cleared before the reset.
SH2_ENTRY void st222_060A358E(sh2_ctx *c) {
    start(
        c,
        {.ret = 0x060A359Cu,
         .action = 225,
         .motion = 31,
         .fields = {FLAG0, {act::VX, 0x00010000u}, {act::VHEIGHT, 0xFFFA0000u}, {act::AHEIGHT, 0x00004000u}},
         .carry_first = true});
}
// 060A35D0: action 222, the summon, for 32 points: mode 32, then the flag and +212 through 060A35FC.
SH2_ENTRY void st222_060A35D0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    c->r[5] = 32;
    GCALL(c, game::F_0606D428, 0x060A35DAu);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A35E6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A35ECu);
    wr8(c->r[14] + act::ACTION, 222);
    wr8(c->r[14] + act::MOTION, 32);
    c->r[0] = act::MOTION;
    c->r[4] = 0;
    flag_carry_tail(c);
}
// 060A35FC: the tail, R0 = a field offset, R4 = the value, R14 = the actor.
SH2_ENTRY void st222_060A35FC(sh2_ctx *c) {
    flag_carry_tail(c);
}
// 060A360A: action 223, the charged burst, for 64 points: mode 33, the charge 0x900000.
SH2_ENTRY void st222_060A360A(sh2_ctx *c) {
    start(c, {.ret = 0x060A3614u,
              .kind = GAUGE,
              .action = 223,
              .motion = 33,
              .fields = {FLAG0, {act::MOTION_WORD, 0x00900000u}, NO_CARRY}});
}
