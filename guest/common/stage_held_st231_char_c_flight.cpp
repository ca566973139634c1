// ST231.BIN's character C's flight, motion mode 28, that stages hold at a shift (ST231.BIN's addresses;
// ST261.BIN holds it 0xA4 lower as its third fighter's hover): the pad steers the X, height and depth
// speeds by 0.25 a sub-step up to 4.0 each way, an axis without keys slows down to rest, the actor moves
// inside the height and depth limits and lands on its floor; else its pose follows the speeds and the
// changed and pressed buttons start the swoops, the strike 216 or the sweep 217.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

void stg_0609B560(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

namespace {

constexpr uint32_t LIMIT = 0x00040000u;                            // 4.0, the speed limit each way
constexpr uint32_t TOP = 0xFE800000u;                              // -384.0, the highest position
constexpr uint32_t NEAR_END = 0xFF000000u, FAR_END = 0x04000000u;  // the depth range -256.0 to 1024.0
constexpr uint32_t POSE = 0x00020000u;                             // 2.0, the speed of a leaning pose
constexpr uint32_t SLOT2 = 298, SLOT3 = 302;                       // completed flags of the runs

int32_t s32(uint32_t a) {
    return (int32_t)rd32(a);
}
uint32_t held(const sh2_ctx *c) {
    return rd16(c->r[14] + act::HELD);
}
// An axis without keys: toward rest by 0.25 (R5 = -0.25, R4 = 0.25), rest once the bits of R6 (the
// integer part) are 0.
void slow_down(const sh2_ctx *c, uint32_t field) {
    const uint32_t a = c->r[14] + field;
    uint32_t v = rd32(a) + (s32(a) > 0 ? c->r[5] : c->r[4]);
    if ((v & c->r[6]) == 0) v = 0;
    wr32(a, v);
}

enum class at { head, forced, left, right, height, depth, slowing, commands, strike };

void flight(sh2_ctx *c, const sh2_reloc *m, at from) {
    uint32_t to = 0;
    switch (from) {
    case at::forced: goto forced;
    case at::left: goto left;
    case at::right: goto right;
    case at::height: goto height;
    case at::depth: goto depth;
    case at::slowing: goto slowing;
    case at::commands: goto commands;
    case at::strike: goto strike;
    default: break;
    }
    push_saves(c, st231::SAVES_0609BD80);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[6] = 0x0020u;
    if (rd8(k0::STORY_EVENT) != 0) {
    forced:
        wr16(c->r[14] + act::HELD, c->r[6]);
    }
    c->r[5] = 0xFFFFC000u;
    c->r[12] = 1;
    c->r[13] = 0;
    if ((held(c) & 0x0040u) && s32(c->r[14] + act::VX) > (int32_t)(0u - LIMIT)) {
        c->r[0] = act::VX;
    left:
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[5]);
        wr8(c->r[14] + act::FACING, c->r[12]);
    }
    c->r[4] = 0x4000u;
    c->t = (held(c) & 0x0080u) == 0;
right:
    if (!c->t && s32(c->r[14] + act::VX) < (int32_t)LIMIT) {
        wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + c->r[4]);
        wr8(c->r[14] + act::FACING, 0);
    }
    c->t = (held(c) & 0x0010u) == 0;
height:
    if (!c->t && s32(c->r[14] + act::VHEIGHT) > (int32_t)(0u - LIMIT))
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[5]);
    if ((held(c) & 0x0020u) && s32(c->r[14] + act::VHEIGHT) < (int32_t)LIMIT)
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[4]);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::HELD);
    c->r[3] = 0x8000u;
depth:
    if ((c->r[2] & c->r[3]) && s32(c->r[14] + act::VDEPTH) > (int32_t)(0u - LIMIT))
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + c->r[5]);
    if ((held(c) & 0x0800u) && s32(c->r[14] + act::VDEPTH) < (int32_t)LIMIT)
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + c->r[4]);
    c->r[13] = 0;
    c->r[6] = 0xFFFF0000u;
slowing:
    if ((held(c) & 0x00C0u) == 0) slow_down(c, act::VX);
    if ((held(c) & 0x0030u) == 0) slow_down(c, act::VHEIGHT);
    if ((held(c) & 0x8800u) == 0) slow_down(c, act::VDEPTH);
    {
        const uint32_t a = c->r[14];
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
        if (s32(a + act::HEIGHT) < (int32_t)TOP) wr32(a + act::HEIGHT, TOP);
        if (s32(a + act::DEPTH) < (int32_t)NEAR_END) wr32(a + act::DEPTH, NEAR_END);
        if (s32(a + act::DEPTH) > (int32_t)FAR_END) wr32(a + act::DEPTH, FAR_END);
        if (s32(a + act::HEIGHT) >= s32(a + act::FLOOR)) {
            to = game::F_0606ACC0;
            goto jump;
        }
    }
    GCALL_ARGS(c, k0::F_0601BBBC, img(m, 0x0609BFB6u), rd32(c->r[14] + act::VX));
    if ((int32_t)c->r[0] >= (int32_t)POSE) {
        wr8(c->r[14] + act::ACTION, 53);
    } else {
        wr8(c->r[14] + act::ACTION, 52);
        if (s32(c->r[14] + act::VDEPTH) > (int32_t)POSE) wr8(c->r[14] + act::ACTION, 54);
        if (s32(c->r[14] + act::VDEPTH) < (int32_t)(0u - POSE)) wr8(c->r[14] + act::ACTION, 55);
    }
    c->r[4] = (uint32_t)rds16(c->r[14] + act::CHANGED);
    c->r[5] = (uint32_t)rds8(c->r[14] + SLOT2);
    c->r[6] = (uint32_t)rds8(c->r[14] + SLOT3);
commands:
    for (uint32_t k = 0; k < 2; ++k) {
        if (!(c->r[4] & (k == 0 ? 0x0001u : 0x0004u))) continue;
        if (c->r[5] == c->r[12] || c->r[6] == c->r[12]) {
            const bool first = c->r[5] == c->r[12];
            wr8(c->r[14] + act::FACING, first ? c->r[13] : c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, k == 0 ? img(m, st231::F_0609B62C) : img(m, st231::F_0609B674),
                  img(m, 0x0609C008u) + 0x12u * (2 * k + !first));
            wr8(c->r[14] + (first ? SLOT2 : SLOT3), c->r[13]);
            goto leave;
        }
        break;
    }
    {
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        if (pressed & 0x0001u) {
            c->r[4] = c->r[14];
            c->r[15] += 4;
            goto strike;
        }
        if (pressed & 0x0004u) {
            to = img(m, st231::F_0609B590);
            goto jump;
        }
    }
leave:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609BD80);
    RTS(c);
jump:
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609BD80);
    GJUMP(c, to);
strike:
    pop_saves(c, st231::SAVES_0609BD80);
    stg_0609B560(c, m, st231::F_0609B560);
}

}  // namespace

// 0609BD80 (canonical): the flight of actor R4 (R14, R13, R12 and PR pushed, then a word; R14 = the actor,
// R6 = 0x20, R5 = -0.25, R12 = 1, R13 = 0, R4 = 0.25 past the first key). An event holds down alone.
// 0609BD96: the forced down key (R6 = 0x20), the event found set. 0609BDB4: the speed change of the key
// toward smaller X (R0 = the X speed's offset), facing 1. 0609BDC8: the key toward larger X, T = its bit
// clear (R4 = 0.25, R5 = -0.25, R12 = 1). 0609BDEA: the height keys, T = the up key not held.
// 0609BE20: the depth keys, R2 = the held word, R3 = 0x8000. 0609BE58: the slowing, R6 = 0xFFFF0000,
// R13 = 0. 0609BFF4: the commands: R4 = the changed word, R5 and R6 = the completed flags of slots 2
// and 3. 0609C058: the strike 216 with the frame's word released (R4 = the actor): the frame popped, then
// the strike's own frame (R14 and PR), the resets, action 216 in mode 29, and its return to the caller.
SH2_BODY(stg_0609BD80, st231::F_0609BD80, st231::F_0609BD96, st231::F_0609BDB4, st231::F_0609BDC8,
         st231::F_0609BDEA, st231::F_0609BE20, st231::F_0609BE58, st231::F_0609BFF4, st231::F_0609C058)
void stg_0609BD80(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609BD96) return flight(c, m, at::forced);
    if (entry == st231::F_0609BDB4) return flight(c, m, at::left);
    if (entry == st231::F_0609BDC8) return flight(c, m, at::right);
    if (entry == st231::F_0609BDEA) return flight(c, m, at::height);
    if (entry == st231::F_0609BE20) return flight(c, m, at::depth);
    if (entry == st231::F_0609BE58) return flight(c, m, at::slowing);
    if (entry == st231::F_0609BFF4) return flight(c, m, at::commands);
    if (entry == st231::F_0609C058) return flight(c, m, at::strike);
    flight(c, m, at::head);
}
