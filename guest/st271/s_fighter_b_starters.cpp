// Fighter B's action starters. Each saves R14 and PR and keeps the actor in R14; the carrying starters
// first take the X speed into the carried speed (GAME.BIN), then every starter resets the action, clears
// the speeds unless it keeps the motion, and stores the action, the motion mode, the flag +272 and its
// own fields in order. It returns, or ends in GAME.BIN's facing from the held pad by a jump with its
// frame popped. Four starters are entered in their middle as well, at the stores their heads lead to.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A202C;

enum class calls : uint8_t { plain, carry, keep };
enum class ends : uint8_t { ret, facing };

// A store of the starter's own fields: width 2 or 4 bytes, the offset, the value.
struct field {
    uint8_t width;
    uint16_t at;
    uint32_t value;
};

struct starter {
    calls how;
    uint8_t action, mode, flag;
    ends end;
    field f[4];
    uint8_t n;
};

// The calls before the stores, each returning at `entry` plus 0x0A, 0x12 and 0x1A in order; false when
// a callee ended elsewhere (the routine then returns at once).
bool head(sh2_ctx *c, uint32_t entry, calls how) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t ret = entry + 0x0Au;
    if (how == calls::carry) {
        GCALL_BOOL(c, game::F_0606C62E, ret);
        ret += 8;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    if (how != calls::keep) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C612, ret + 8);
    }
    return true;
}

void leave(sh2_ctx *c, ends end) {
    if (end == ends::facing) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, S);
    RTS(c);
}

// The stores of the fields after the flag, in order.
void fields(sh2_ctx *c, const starter &k) {
    for (uint8_t i = 0; i < k.n; ++i) {
        if (k.f[i].width == 2)
            wr16(c->r[14] + k.f[i].at, k.f[i].value);
        else
            wr32(c->r[14] + k.f[i].at, k.f[i].value);
    }
}

// The whole starter at `entry`.
void start(sh2_ctx *c, uint32_t entry, const starter &k) {
    if (!head(c, entry, k.how)) return;
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.mode);
    wr8(c->r[14] + act::CROUCH, k.flag);
    fields(c, k);
    leave(c, k.end);
}

constexpr uint32_t ZERO = 0;
constexpr starter S_23{
    calls::plain, 23, 26, 0, ends::ret, {{4, act::AX, 0x00006000u}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_220{
    calls::plain, 220, 27, 0, ends::ret, {{4, act::VX, 0x00080000u}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_24{
    calls::plain, 24, 26, 0, ends::ret, {{4, act::AX, 0xFFFFA000u}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_160{calls::carry, 160, 28, 0, ends::facing, {{2, act::MODE_TIMER, ZERO}}, 1};
constexpr starter S_161{calls::carry, 161, 29, 0, ends::facing, {}, 0};
constexpr starter S_162{calls::carry, 162, 30, 0, ends::facing, {}, 0};
constexpr starter S_168{calls::carry, 168, 31, 1, ends::facing, {}, 0};
constexpr starter S_169{calls::carry, 169, 32, 1, ends::facing, {}, 0};
constexpr starter S_178{calls::keep, 178, 34, 0, ends::ret, {}, 0};
constexpr starter S_216{
    calls::plain,
    216,
    35,
    0,
    ends::ret,
    {{2, act::MODE_TIMER, ZERO}, {4, act::VX, 0x00080000u}, {4, act::AX, 0xFFFFC000u}, {4, act::CARRY, ZERO}},
    4};
constexpr starter S_217{calls::plain, 217, 36, 0, ends::ret, {{4, act::CARRY, ZERO}}, 1};
constexpr starter S_218{calls::plain,
                        218,
                        37,
                        0,
                        ends::ret,
                        {{2, act::MODE_TIMER, ZERO},
                         {4, act::VX, 0x00020000u},
                         {4, act::VHEIGHT, 0xFFF80000u},
                         {4, act::AHEIGHT, 0x00004000u}},
                        4};
constexpr starter S_221_6{
    calls::plain, 221, 39, 0, ends::ret, {{4, act::VX, 0x00060000u}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_222_0{calls::plain, 222, 40, 0, ends::ret, {{4, act::AX, 0}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_222_1{calls::plain, 222, 40, 0, ends::ret, {{4, act::AX, 1}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_222_2{calls::plain, 222, 40, 0, ends::ret, {{4, act::AX, 2}, {4, act::CARRY, ZERO}}, 2};
constexpr starter S_223{calls::plain, 223, 41, 0, ends::ret, {{4, act::CARRY, ZERO}}, 1};

// 060A217C's stores (R0 = 86, R2 the action, R3 the mode, the frame pushed), then the facing.
void stores_with_mode(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::MOTION, c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
    leave(c, ends::facing);
}
// 060A21DE's stores (R0 = 86, R2 the action, the frame pushed): mode 31, flag 1, then the facing.
void stores_flagged(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::MOTION, 31);
    wr8(c->r[14] + act::CROUCH, 1);
    leave(c, ends::facing);
}
// 060A2360's stores (R0 = 263, the frame pushed): the flag, then the rise of action 219.
void stores_rise(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0] + 9, 0);
    wr32(c->r[14] + act::VX, 0x000C0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00003000u);
    leave(c, ends::ret);
}
// 060A23C0's stores (R0 = 86, the frame pushed): action 221 at 12.0.
void stores_dash12(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], 221);
    wr8(c->r[14] + act::MOTION, 39);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x000C0000u);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c, ends::ret);
}

}  // namespace

// 060A202C: action 23 (mode 26), +148 = 0.375.
SH2_ENTRY void st271_060A202C(sh2_ctx *c) {
    start(c, 0x060A202Cu, S_23);
}
// 060A205E: action 220 (mode 27) at 8.0.
SH2_ENTRY void st271_060A205E(sh2_ctx *c) {
    start(c, 0x060A205Eu, S_220);
}
// 060A2090: action 24 (mode 26), +148 = -0.375.
SH2_ENTRY void st271_060A2090(sh2_ctx *c) {
    start(c, 0x060A2090u, S_24);
}
// 060A20C2: action 184 (mode 2) put on the floor.
SH2_ENTRY void st271_060A20C2(sh2_ctx *c) {
    if (!head(c, 0x060A20C2u, calls::plain)) return;
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::CARRY, 0);
    leave(c, ends::ret);
}
// 060A20F6: action 160 (mode 28), the carried speed taken, the timer 0, then the facing.
SH2_ENTRY void st271_060A20F6(sh2_ctx *c) {
    start(c, 0x060A20F6u, S_160);
}
// 060A2160: action 161 (mode 29), the carried speed taken, then the facing; its stores are 060A217C's.
SH2_ENTRY void st271_060A2160(sh2_ctx *c) {
    if (!head(c, 0x060A2160u, S_161.how)) return;
    c->r[0] = act::ACTION;
    c->r[2] = S_161.action;
    c->r[3] = S_161.mode;
    stores_with_mode(c);
}
SH2_ENTRY void st271_060A217C(sh2_ctx *c) {
    stores_with_mode(c);
}
// 060A2192: action 162 (mode 30), the carried speed taken, then the facing.
SH2_ENTRY void st271_060A2192(sh2_ctx *c) {
    start(c, 0x060A2192u, S_162);
}
// 060A21C4: action 168 (mode 31, flag 1), the carried speed taken, then the facing; its stores are
// 060A21DE's.
SH2_ENTRY void st271_060A21C4(sh2_ctx *c) {
    if (!head(c, 0x060A21C4u, S_168.how)) return;
    c->r[0] = act::ACTION;
    c->r[2] = S_168.action;
    stores_flagged(c);
}
SH2_ENTRY void st271_060A21DE(sh2_ctx *c) {
    stores_flagged(c);
}
// 060A21F6: action 169 (mode 32, flag 1), the carried speed taken, then the facing.
SH2_ENTRY void st271_060A21F6(sh2_ctx *c) {
    start(c, 0x060A21F6u, S_169);
}
// 060A2228: action 170 (mode 33), the carried speed taken; the flag 1 is stored by the stage's
// store-and-jump tail, which pops the frame and jumps to the facing in R3 (R4 = the actor).
SH2_ENTRY void st271_060A2228(sh2_ctx *c) {
    if (!head(c, 0x060A2228u, calls::carry)) return;
    wr8(c->r[14] + act::ACTION, 170);
    wr8(c->r[14] + act::MOTION, 33);
    c->r[0] = act::CROUCH;
    c->r[2] = 1;
    c->r[3] = game::F_0606C66E;
    c->r[4] = c->r[14];
    GJUMP(c, st271::F_060A2252);
}
// 060A225A: action 178 (mode 34), the speeds kept.
SH2_ENTRY void st271_060A225A(sh2_ctx *c) {
    start(c, 0x060A225Au, S_178);
}
// 060A229C: action 216 (mode 35) at 8.0 slowing by 0.25.
SH2_ENTRY void st271_060A229C(sh2_ctx *c) {
    start(c, 0x060A229Cu, S_216);
}
// 060A22D8: action 217 (mode 36).
SH2_ENTRY void st271_060A22D8(sh2_ctx *c) {
    start(c, 0x060A22D8u, S_217);
}
// 060A2304: action 218 (mode 37), the jump at 2.0 and -8.0 under 0.25; the carried speed kept.
SH2_ENTRY void st271_060A2304(sh2_ctx *c) {
    start(c, 0x060A2304u, S_218);
}
// 060A2342: action 219 (mode 38); its stores from the flag on are 060A2360's.
SH2_ENTRY void st271_060A2342(sh2_ctx *c) {
    if (!head(c, 0x060A2342u, calls::plain)) return;
    wr8(c->r[14] + act::ACTION, 219);
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], 38);
    stores_rise(c);
}
SH2_ENTRY void st271_060A2360(sh2_ctx *c) {
    stores_rise(c);
}
// 060A237C: action 221 (mode 39) at 6.0.
SH2_ENTRY void st271_060A237C(sh2_ctx *c) {
    start(c, 0x060A237Cu, S_221_6);
}
// 060A23AE: action 221 (mode 39) at 12.0; its stores are 060A23C0's.
SH2_ENTRY void st271_060A23AE(sh2_ctx *c) {
    if (!head(c, 0x060A23AEu, calls::plain)) return;
    c->r[0] = act::ACTION;
    stores_dash12(c);
}
SH2_ENTRY void st271_060A23C0(sh2_ctx *c) {
    stores_dash12(c);
}
// 060A2414, 060A2444, 060A2476: action 222 (mode 40) with the strike distance 0, 1 or 2 in +148.
SH2_ENTRY void st271_060A2414(sh2_ctx *c) {
    start(c, 0x060A2414u, S_222_0);
}
SH2_ENTRY void st271_060A2444(sh2_ctx *c) {
    start(c, 0x060A2444u, S_222_1);
}
SH2_ENTRY void st271_060A2476(sh2_ctx *c) {
    start(c, 0x060A2476u, S_222_2);
}
// 060A24A8: action 223 (mode 41) for 64 gauge points; a refusal (the low byte of R0 not 0) returns at
// once with nothing changed.
SH2_ENTRY void st271_060A24A8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x060A24B4u);
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return leave(c, ends::ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A24C4u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A24CCu);
    wr8(c->r[14] + act::ACTION, S_223.action);
    wr8(c->r[14] + act::MOTION, S_223.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    fields(c, S_223);
    leave(c, ends::ret);
}
