// The strike fighter's leap, motion mode 26 (the arc from frame 3, the landing on a waiting frame with
// its effect, then the standing action once the animation has played out), and its advancing strikes, motion
// modes 27 (frames 1 to 7, hit effects on frames 1 and 5) and 28 (frames 1 to 15, hit effects on frames 1, 5,
// 9 and 13): the actor moves by its X speed along its facing while the strike plays, one hit effect comes on
// the first tick of each listed frame, and the played-out strike stands the actor up and asks for its checks
// again.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr const sh2_saves &S = st141::SAVES_0609C4C8;

// The played-out strike: the standing action (its call returns to `ret`), then the re-run flag and the
// movement, ground and command checks. Only as the last statement of an entry.
void strike_end(sh2_ctx *c, uint32_t ret) {
    GCALL_ARGS(c, game::F_0606AA00, ret, c->r[14]);
    wr8(c->r[14] + act::RERUN, 1);
    wr8(c->r[14] + act::CHECKS, 7);
    pop_saves(c, S);
    RTS(c);
}

// The hit effect in front of actor R14, facing it, twice its scale, through GAME.BIN's description
// record and a tail call of the effect spawn. Only as the last statement of an entry.
void strike_effect(sh2_ctx *c) {
    const uint32_t a = c->r[14], d = game::SPAWN_REQUEST;
    wr32(d + 4, rd32(a + act::X));
    wr32(d + 8, rd32(a + act::HEIGHT));
    wr32(d + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(d + o, 0);
    wr16(d + 42, (uint16_t)(rd16(a + act::SCALE) * 2u));
    wr8(d + 52, 65);
    wr8(d + 54, 0);
    wr16(d + 50, 128);
    wr8(d + 55, (uint8_t)(1u - rd8(a + act::FACING)));
    wr16(d + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = d;
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
}

// X moved by the X speed along the facing while the frame is 1 to `last`; false for the frames before
// and after.
bool advance(sh2_ctx *c, uint32_t frame, uint32_t last) {
    if (frame < 1 || frame > last) return false;
    const uint32_t a = c->r[14], vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    return true;
}

bool first_tick(sh2_ctx *c) {
    return rd16(c->r[14] + act::FRAME_TIMER) == 0;
}

}  // namespace

// 0609C3BA: motion mode 26, R4 = the actor: after the landing only the end test, else T = frame >= 3.
// 0609C3CC: from that test (R4 = the actor): the arc, the landing and the end test, all but the arc
// skipped before frame 3.
SH2_INNER(st141_strike_leap_mode, 0x0609C3BAu, 0x0609C3CCu)
void st141_strike_leap_mode(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry != 0x0609C3CCu) {
        if (rd8(a + act::PHASE) != 0) goto end_test;
        c->t = rd8(a + act::FRAME) >= 3;
    }
    if (!c->t) goto end_test;
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        wr32(a + act::VX, (int32_t)rd32(a + act::VX) > 0 ? rd32(a + act::VX) + rd32(a + act::AX) : 0);
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    } else {
        wr32(a + act::AHEIGHT, 0x00003000u);
    }
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) && rd8(a + act::FRAME_LEN) == 255) {
        const uint32_t d = game::SPAWN_REQUEST;
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, (uint8_t)(rd8(a + act::FRAME) + 1u));
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + act::PHASE, (uint8_t)(rd8(a + act::PHASE) + 1u));
        wr32(d + 4, rd32(a + act::X));
        wr32(d + 8, rd32(a + act::HEIGHT));
        wr32(d + 12, rd32(a + act::DEPTH));
        wr16(d + 42, rd16(a + act::SCALE));
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = d;
        GJUMP(c, game::F_0607862C);
    }
end_test:
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        GJUMP(c, game::F_0606AA00);
    }
    RTS(c);
}

// 0609C4C8: motion mode 27, R4 = the actor.
SH2_ENTRY void st141_0609C4C8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return strike_end(c, 0x0609C4D8u);
    const uint32_t frame = rd8(c->r[14] + act::FRAME);
    if (advance(c, frame, 7) && (frame == 1 || frame == 5) && first_tick(c)) return strike_effect(c);
    pop_saves(c, S);
    RTS(c);
}

// 0609C5AC: motion mode 28, R4 = the actor, up to the frames 1 and 5. 0609C624: its frames 9 and 13,
// R14 = the actor with R14 and PR pushed, R0 = the frame.
SH2_INNER(st141_strike_long, 0x0609C5ACu, 0x0609C624u)
void st141_strike_long(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609C624u) goto late;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return strike_end(c, 0x0609C5BCu);
    {
        const uint32_t frame = rd8(c->r[14] + act::FRAME);
        if (!advance(c, frame, 15)) goto done;
        if (frame == 1 || frame == 5) {
            if (first_tick(c)) return strike_effect(c);
            goto done;
        }
        c->r[0] = frame;
        c->r[4] = frame;
    }
late:
    if ((c->r[0] == 9 || c->r[0] == 13) && first_tick(c)) return strike_effect(c);
done:
    pop_saves(c, S);
    RTS(c);
}
