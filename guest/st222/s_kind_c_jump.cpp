// Kind C's jump motion: the take-off objects on the jump's first step (every fourth timer count), the
// move and gravity (0.25 from the first frame it falls), a further jump in the air while one is left,
// and the landing: standing with a re-run of the checks after actions 60 and 117, GAME.BIN's landing
// after any other. Frame R14 to R9, PR and MACL; R14 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_0609E5F0;
constexpr uint32_t D = game::SPAWN_REQUEST;

// The take-off pair of a jump action: the X factor and height factor of the first object, the two
// objects' X speeds, and whether the second stays at the actor's X.
struct takeoff {
    uint32_t action, x_factor, h_factor, vx1, vx2;
    bool second_at_x;
};
constexpr takeoff TAKEOFFS[] = {
    {27, 0x800, 0x4000, 0xFFFF0000u, 0x00010000u, false},
    {28, 0x800, 0x4400, 0xFFFE0000u, 0xFFFF0000u, false},
    {29, 0x1000, 0x4400, 0, 0x00008000u, true},
};

const takeoff *takeoff_of(uint32_t action) {
    for (const takeoff &t : TAKEOFFS)
        if (t.action == action) return &t;
    return nullptr;
}

// X offset of the first object: the facing's sign times the X scale times the factor.
uint32_t x_offset(uint32_t a, const takeoff &t) {
    const int32_t s = rd8(a + act::FACING) == 1 ? 1 : -1;
    return (uint32_t)(s * (int32_t)(int16_t)rd16(a + act::SCALE_X)) * t.x_factor;
}

}  // namespace

// 0609E5F0: R4 = the actor. 0609E818: the fall's gravity and the rest, R14 = the actor.
SH2_INNER(st222_kind_c_jump, 0x0609E5F0u, 0x0609E818u)
void st222_kind_c_jump(sh2_ctx *c, uint32_t e) {
    const takeoff *t = nullptr;
    if (e == 0x0609E818u) goto falling;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 0) {
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, 0x0609E60Eu);
        if (c->r[0] == 0) {
            const uint32_t a = c->r[14];
            wr32(D + 32, 0);
            wr32(D + 28, 0);
            wr16(D + 42, rd16(a + act::SCALE));
            wr8(D + 52, 66);
            wr8(D + 54, 1);
            wr16(D + 50, 0x1840);
            wr8(D + 55, rd8(a + act::FACING));
            wr16(D + 46, rd16(a + act::DEPTH_BIAS) - 1);
            t = takeoff_of(rd8(a + act::ACTION));
            if (t != nullptr) {
                const uint32_t ret = 0x0609E680u + 0x40 * (uint32_t)(t - TAKEOFFS);
                GCALL_ARGS(c, k0::F_060082B4, ret, 54u);
                const uint32_t b = c->r[14];
                wr32(D + 4, rd32(b + act::X) + x_offset(b, *t));
                wr32(D + 8, rd32(b + act::HEIGHT) -
                                (uint32_t)(int32_t)(int16_t)rd16(b + act::SCALE_Y) * t->h_factor);
                wr32(D + 12, rd32(b + act::DEPTH));
                wr32(D + 16, t->vx1);
                wr32(D + 20, 0x00020000u);
                wr32(D + 24, 0);
                GCALL_ARGS(c, game::F_06077FFC, ret + 12, D);
                const uint32_t x = rd32(c->r[14] + act::X);
                wr32(D + 4, t->second_at_x ? x : x - x_offset(c->r[14], *t));
                wr32(D + 16, t->vx2);
                GCALL_ARGS(c, game::F_06077FFC, ret + 24, D);
            }
        }
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) != 0 ? 0u - v : v));
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::VHEIGHT) <= 0) goto air_jump;
    }
falling:
    wr32(c->r[14] + act::AHEIGHT, 0x4000);
air_jump:
    if ((rd16(c->r[14] + act::PRESSED) & 0x0010u) && rd8(c->r[14] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ABD6, 0x0609E836u);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        c->r[4] = c->r[14];
        if (action == 60 || action == 117) {
            GCALL(c, game::F_0606AA00, 0x0609E862u);
            wr8(c->r[14] + act::RERUN, 1);
            wr8(c->r[14] + act::CHECKS, 7);
        } else {
            pop_saves(c, S);
            GJUMP(c, game::F_0606ACC0);
        }
    }
    pop_saves(c, S);
    RTS(c);
}
