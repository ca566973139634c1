// Kind A's motion modes 26 (the leaping arc with its one landing effect), 27 (the slide, which other
// stages hold at their own addresses) and 28 (two thrown projectiles at animation steps 4 and 6).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void st013_0609AE6C(sh2_ctx *c);
SH2_SAME(0x0609A8C0, st013_0609AE6C)

namespace {

constexpr uint32_t LANDINGS = act::PHASE;  // u8 landing count of mode 26
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// Mode 26: wind-up at steps 0 and 1, then the arc until the one landing.
void arc(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + LANDINGS) != 0 || rd8(a + act::FRAME) <= 1) goto end;
    if ((int32_t)rd32(a + act::VHEIGHT) >= 0)
        wr32(a + act::AHEIGHT, 0x3000u);
    else
        stage_arc_rise(a);
    if (stage_arc_fall(a)) {
        c->r[4] = SPAWN;
        GJUMP(c, game::F_0607862C);
    }
end:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// The projectile's fields from its height on (R13 = the projectile, R14 = the thrower, R12 = 0); `turn`
// is +176.
void throw_rest(sh2_ctx *c, uint32_t turn) {
    stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
    stage_throw_tail(c->r[14], c->r[13], c->r[12], turn);
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

// One projectile at `ahead` x scale in front of the thrower; rets: the return points of the two
// allocation calls, the five block clears, the stat copy and the sound.
struct throw_points {
    uint32_t ahead, turn, ret[9];
};
constexpr throw_points FIRST{0x3000u,
                             0x0080u,
                             {0x0609A944u, 0x0609A94Eu, 0x0609A958u, 0x0609A960u, 0x0609A968u, 0x0609A970u,
                              0x0609A978u, 0x0609AA3Cu, 0x0609AA44u}};
constexpr throw_points SECOND{0x4000u,
                              0x0380u,
                              {0x0609AA66u, 0x0609AA70u, 0x0609AA7Au, 0x0609AA82u, 0x0609AA8Au, 0x0609AA92u,
                               0x0609AA9Au, 0x0609AB7Cu, 0x0609AB84u}};

// False when a callee ended elsewhere.
bool throw_one(sh2_ctx *c, const throw_points &p) {
    c->r[4] = 320;
    GCALL_BOOL(c, k0::F_060094F4, p.ret[0]);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607B5EA;
    GCALL_BOOL(c, k0::F_06009478, p.ret[1]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return true;
    const uint32_t clears[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                game::F_0606CDB8};
    const uint32_t blocks[5] = {0, act::ANIM, act::BOXES, act::POS, act::STATUS_OBJ};
    for (int i = 0; i < 5; ++i) {
        c->r[4] = c->r[13] + blocks[i];
        GCALL_BOOL(c, clears[i], p.ret[2 + i]);
    }
    stage_throw_head(c, c->r[14], c->r[13], p.ahead);
    throw_rest(c, p.turn);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL_BOOL(c, game::F_0606F434, p.ret[7]);
    c->r[4] = 34;
    GCALL_BOOL(c, k0::F_060082B4, p.ret[8]);
    return true;
}

// Mode 28: a projectile on the first sub-step of steps 4 and 6, standing at the end of the animation.
void throws(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609A924;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0 && !throw_one(c, FIRST))
        return;
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0 && !throw_one(c, SECOND))
        return;
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, S);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609A7A8: motion mode 26, the leaping arc: forward only while rising, straight down with gravity
// 0.1875 once falling, one landing on a waiting step at or below the floor (the effect by a tail jump).
SH2_ENTRY void st071_0609A7A8(sh2_ctx *c) {
    arc(c);
}
// 0609A860: the landing's tail: the request's depth (R2), scale, facing and word, then the landing
// effect's spawner with R4 = the request (R5).
SH2_ENTRY void st071_0609A860(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(c->r[5] + 12, c->r[2]);
    wr16(c->r[5] + 42, rd16(a + act::SCALE));
    wr8(c->r[5] + 55, rd8(a + act::FACING));
    wr16(c->r[5] + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = c->r[5];
    GJUMP(c, game::F_0607862C);
}
// 0609A924: motion mode 28, the throw.
SH2_ENTRY void st071_0609A924(sh2_ctx *c) {
    throws(c);
}
