// Kind B's effect object: the spawner that makes a 212-byte object from the spawn description, and its
// handler, which plays one animation once where it was placed, drawn while on screen, and frees itself
// when the animation has ended. It is kind A's (ST042.BIN's effect sprite, held through the map) but for
// the handler it installs, the GAME.BIN block of three tables it reads and where the screen test ends (in
// a tail that another stage has too, 060A0104). The return points of its calls are chosen inside each
// routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {
// The copy: its handler, its block of three tables, and the tail that ends its screen test, with the
// return points of its calls.
struct effect_kind {
    uint32_t handler, look, tail;
    uint32_t ret[12];
};
const effect_kind KIND_B{st251::F_0609FF80,
                         game::COLOUR_DATA,
                         st251::F_060A0104,
                         {0x060A018Eu, 0x060A019Eu, 0x060A01ACu, 0x060A01B6u, 0x060A01C0u, 0x060A01CAu,
                          0x0609FFAAu, 0x0609FFE8u, 0x0609FFF6u, 0x060A000Au, 0x060A001Cu, 0x060A0034u}};
constexpr uint32_t RET_PLACE_B = 0x060A0068u;

void spawn(sh2_ctx *c, const effect_kind &k) {
    uint32_t *r = c->r;
    push_saves(c, st251::SAVES_0609DD58);
    r[14] = r[4];
    GCALL_ARGS(c, k0::F_060094F4, k.ret[0], 212u);
    GCALL_ARGS(c, k0::F_06009478, k.ret[1], 0xB0u, 0x210u, r[0], k.handler);
    if (r[0] == 0) goto out;
    r[13] = r[0];
    GCALL_ARGS(c, game::F_0606CCFC, k.ret[2], r[13]);
    GCALL_ARGS(c, game::F_0606CD04, k.ret[3], r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, k.ret[4], r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, k.ret[5], r[13] + obj::POS);
    wr16(r[13] + obj::COLOUR, rd16(r[14] + 50));
    wr32(r[13] + obj::X, rd32(r[14] + 4));
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + 8));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + 12));
    wr16(r[13] + obj::SCALE, rd16(r[14] + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(r[13] + obj::VX + 4 * k, rd32(r[14] + 16 + 4 * k));
    wr8(r[13] + obj::ANIMATION, rd8(r[14] + 52));
    wr8(r[13] + obj::BEHAVIOUR, rd8(r[14] + 54));
    wr8(r[13] + obj::FACING, rd8(r[14] + 55));
    wr16(r[13] + obj::HEADING, rd16(r[14] + 44));
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + 46));
    wr32(r[13] + obj::PARENT, rd32(r[14] + 0));
    r[0] = r[13];
out:
    pop_saves(c, st251::SAVES_0609DD58);
    RTS(c);
}

// The handler: R4 = the object. State 0 sets it up (while the actors are not held) and runs its first
// frame, 1 runs a frame, 2 steps to 3, 3 draws it once with pattern 0 and frees it.
void handle(sh2_ctx *c, const effect_kind &k) {
    uint32_t *r = c->r;
    int32_t x = 0, y = 0, w = 0;
    push_saves(c, st251::SAVES_0609DB78);
    r[14] = r[4];
    switch (rd16(r[14] + obj::STATE)) {
    case 0:
        if (rds8(k0::STORY_PAUSE) != 0) goto out;
        GCALL_ARGS(c, k0::F_06005C04, k.ret[6], r[14] + obj::DRAW);
        wr16(r[14] + obj::DRAW_JOB, 1);
        wr32(r[14] + obj::PATTERN_TABLE, rd32(k.look));
        wr16(r[14] + obj::PATTERN, 0);
        wr32(r[14] + obj::ANIM, rd32(k.look + 4));
        wr32(r[14] + obj::BOXES, rd32(k.look + 8));
        wr16(r[14] + obj::FRAME_TIMER, 0xFFFF);
        wr8(r[14] + obj::FRAME_LEN, 8);
        wr8(r[14] + obj::FRAME, 0);
        wr8(r[14] + obj::ANIM_END, 0);
        wr8(r[14] + obj::LAST_FRAME, 0);
        wr8(r[14] + obj::NUDGE_X, 0);
        wr8(r[14] + obj::NUDGE_Y, 0);
        wr16(r[14] + obj::STRETCH_X, 0x100);
        wr16(r[14] + obj::STRETCH_Y, 0x100);
        wr32(r[14] + obj::POS, 0);
        wr16(r[14] + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(r[14] + obj::STATE, 3); goto out;
    case 3:
        wr16(r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, k.ret[7], r[14] + obj::DRAW);
        r[4] = r[14];
        pop_saves(c, st251::SAVES_0609DB78);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }

    // A frame: the effective scales, the animation (standing still while the actors are held), the
    // frame's look, the placement and the on-screen test.
    c->macl = (uint32_t)((int32_t)rds16(r[14] + obj::STRETCH_X) * (int32_t)rds16(r[14] + obj::SCALE));
    r[1] = c->macl;
    r[0] = 256;
    GCALL(c, k0::F_0601B6A0, k.ret[8]);
    wr16(r[14] + obj::SCALE_X, r[0]);
    c->macl = (uint32_t)((int32_t)rds16(r[14] + obj::STRETCH_Y) * (int32_t)rds16(r[14] + obj::SCALE));
    r[1] = c->macl;
    r[0] = 256;
    GCALL(c, k0::F_0601B6A0, k.ret[9]);
    wr16(r[14] + obj::SCALE_Y, r[0]);
    if (rds8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, k.ret[10], r[14] + obj::ANIM);
        if (rd8(r[14] + obj::ANIM_END) == 1) {
            wr16(r[14] + obj::STATE, 3);
            goto out;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, k.ret[11], r[14] + obj::ANIM);
    if (rd8(r[14] + obj::FACING) & 1) wr16(r[14] + obj::FRAME_X, 0u - rd16(r[14] + obj::FRAME_X));
    wr16(r[14] + obj::FLIP, ((rd8(r[14] + obj::FACING) ^ rd8(r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(r[14] + obj::PATTERN, rd8(r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, RET_PLACE_B, r[14] + obj::DRAW, r[14] + obj::POS, r[14] + obj::ANIM);
    wr16(r[14] + obj::DRAW_WORD, rd16(r[14] + obj::COLOUR));
    wr16(r[14] + obj::ANGLE,
         rd8(r[14] + obj::FACING) != 0 ? 1024u - rd16(r[14] + obj::HEADING) : rd16(r[14] + obj::HEADING));
    w = sh2_wide_x;
    x = (int32_t)rds16(r[14] + obj::SCREEN_X);
    y = (int32_t)rds16(r[14] + obj::SCREEN_Y);
    if (x <= -64 - w || x >= 384 + w || y <= -64 - w) goto out;
    GJUMP(c, k.tail);
out:
    pop_saves(c, st251::SAVES_0609DB78);
    RTS(c);
}

}  // namespace

// 060A0180: R4 = the spawn description; R0 = the object, or 0 when no run of records was free.
SH2_ENTRY void st251_060A0180(sh2_ctx *c) {
    spawn(c, KIND_B);
}
// 0609FF80: the handler, R4 = the object.
SH2_ENTRY void st251_0609FF80(sh2_ctx *c) {
    handle(c, KIND_B);
}
// 060A0104: kind B's end of the screen test.
SH2_SAME(0x060A0104, st222_060A1874)
