// Motion mode 28 of ST071.BIN's kind A, the throw, written once against ST071.BIN's addresses for the
// stages that hold the kind at a shift (ST082.BIN's fighter kind, 0x2FE8 higher): a shot on the first
// sub-step of animation steps 4 and 6 (48.0 and 64.0 times the scale ahead of the thrower), standing at
// the end of the animation.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// The projectile's fields from its height on (or from its accelerations on: `from_tail`; R13 = the
// projectile, R14 = the thrower, R12 = 0); `turn` is +176.
void throw_rest(sh2_ctx *c, uint32_t turn, bool from_tail = false) {
    if (!from_tail) stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
    stage_throw_tail(c->r[14], c->r[13], c->r[12], turn);
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

// One projectile at `ahead` x scale in front of the thrower; rets: the return points of the two
// allocation calls, the five block clears, the stat copy and the sound, past the mode's start.
struct throw_points {
    uint32_t ahead, turn, ret[9];
};
constexpr throw_points FIRST{0x3000u, 0x0080u, {0x20, 0x2A, 0x34, 0x3C, 0x44, 0x4C, 0x54, 0x118, 0x120}};
constexpr throw_points SECOND{
    0x4000u, 0x0380u, {0x142, 0x14C, 0x156, 0x15E, 0x166, 0x16E, 0x176, 0x258, 0x260}};

// From the block clear `first` on (0: from the allocation; else R13 = the projectile, the clears before
// it made). False when a callee ended elsewhere.
bool throw_one(sh2_ctx *c, const sh2_reloc *m, const throw_points &p, int first = 0) {
    const uint32_t base = img(m, st071::F_0609A924);
    if (first == 0) {
        c->r[4] = 320;
        GCALL_BOOL(c, k0::F_060094F4, base + p.ret[0]);
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = game::F_0607B5EA;
        GCALL_BOOL(c, k0::F_06009478, base + p.ret[1]);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) return true;
    }
    const uint32_t clears[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                game::F_0606CDB8};
    const uint32_t blocks[5] = {0, act::ANIM, act::BOXES, act::POS, act::STATUS_OBJ};
    for (int i = first; i < 5; ++i) {
        c->r[4] = c->r[13] + blocks[i];
        GCALL_BOOL(c, clears[i], base + p.ret[2 + i]);
    }
    stage_throw_head(c, c->r[14], c->r[13], p.ahead);
    throw_rest(c, p.turn);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL_BOOL(c, game::F_0606F434, base + p.ret[7]);
    c->r[4] = 34;
    GCALL_BOOL(c, k0::F_060082B4, base + p.ret[8]);
    return true;
}

// The second shot's fields from its height on (or from its accelerations on: `from_tail`), its stat copy
// and its sound; R12 = 0, R13 = the shot, R14 = the thrower. False when a callee ended elsewhere.
bool second_rest(sh2_ctx *c, const sh2_reloc *m, bool from_tail) {
    const uint32_t base = img(m, st071::F_0609A924);
    throw_rest(c, SECOND.turn, from_tail);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL_BOOL(c, game::F_0606F434, base + SECOND.ret[7]);
    c->r[4] = 34;
    GCALL_BOOL(c, k0::F_060082B4, base + SECOND.ret[8]);
    return true;
}

// The throw's end: standing once the animation has played, else the return; the frame popped.
void throw_end(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, st071::SAVES_0609A924);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
// The second shot on frame 6's first tick, then the end.
void second_and_end(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0 && !throw_one(c, m, SECOND))
        return;
    throw_end(c);
}

}  // namespace

// 0609A924 (canonical): motion mode 28, the throw, R4 = the actor. The inner entries run with R12 = 0, R14
// = the thrower and the frame pushed: 0609AA38 the first shot's sound (its set-up made), then the second
// shot's test and the end test; 0609AA78 the second shot's set-up after its first block clear (R13 = the
// shot), its fields, stat copy, sound and the end test; 0609AAE8 the second shot's fields from its height
// on, its stat copy, its sound and the end test; 0609AB08 the same from the shot's accelerations on (its
// height, depth and speeds written).
SH2_BODY(stg_0609A924, st071::F_0609A924, st071::F_0609AA38, st071::F_0609AA78, st071::F_0609AAE8,
         st071::F_0609AB08)
void stg_0609A924(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609AA38) {
        c->r[4] = 34;
        GCALL(c, k0::F_060082B4, img(m, st071::F_0609A924) + FIRST.ret[8]);
        return second_and_end(c, m);
    }
    if (entry == st071::F_0609AA78) {
        if (!throw_one(c, m, SECOND, 1)) return;
        goto end;
    }
    if (entry != st071::F_0609A924) {
        if (!second_rest(c, m, entry == st071::F_0609AB08)) return;
        goto end;
    }
    push_saves(c, st071::SAVES_0609A924);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0 && !throw_one(c, m, FIRST))
        return;
    return second_and_end(c, m);
end:
    throw_end(c);
}
// 0609A93A: the throw at its second shot's test (R14 the thrower, the frame pushed; R12 = 0 again).
SH2_BODY(stg_0609A93A, st071::F_0609A93A)
void stg_0609A93A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[12] = 0;
    second_and_end(c, m);
}
