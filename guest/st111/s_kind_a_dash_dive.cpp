// The first stage kind's dash (motion mode 27: a slide with a box each tick and an after-image each
// animation frame inside the dash window) and dive (motion mode 29: a straight line to the floor with two
// landing puffs, or a bounce on contact). R14 = the actor, R14, R13 and PR pushed.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ANIM_END = 88, VY = 140, ACCEL_Y = 152, STEP_BYTE = 272, TRAIL = 278, CONTACT_BITS = 284,
                   WORD_160 = 160;  // actor fields
constexpr uint32_t REQ = game::SPAWN_REQUEST;
// The dash's box: bytes +4, +5 and the words +6 to +22.
constexpr uint16_t BOX_WORDS[] = {16, 0xFFF0, 0, 16, 16, 8, 32, 0, 0};

void step_x(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}

enum entry_point : uint32_t {
    E_DASH = 0x0609AB2Au,
    E_TRAIL = 0x0609AC00u,
    E_DIVE = 0x0609AC7Cu,
    E_LANDED = 0x0609AD0Cu,
};

}  // namespace

// 0609AB2A: the dash, R4 = the actor.
// 0609AC00: the after-image's request past its X and height: R4 = the request, R3 = the depth, R2 = 8,
// R0 = 132, R13 = 0.
// 0609AC7C: the dive, R4 = the actor.
// 0609AD0C: the landing past the floor and the frame: R0 = 84 (the frame timer's offset), R4 = the
// request, R13 = 0.
SH2_INNER(st111_dash_dive, 0x0609AB2Au, 0x0609AC00u, 0x0609AC7Cu, 0x0609AD0Cu)
void st111_dash_dive(sh2_ctx *c, uint32_t e) {
    uint32_t frame = 0, action = 0;
    switch (e) {
    case E_DASH: break;
    case E_TRAIL: goto trail;
    case E_DIVE: goto dive;
    case E_LANDED: goto landed;
    }
    push_saves(c, st111::SAVES_0609AB2A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + ANIM_END) == 1) goto stand;
    frame = rd8(c->r[14] + act::FRAME);
    action = rd8(c->r[14] + act::ACTION);
    if (!(frame > 2 && ((action == 218 && frame <= 8) || (action == 219 && frame <= 20)))) goto exit;
    step_x(c->r[14]);
    wr8(game::BOX_REQUEST + 4, 220);
    wr8(game::BOX_REQUEST + 5, 26);
    for (unsigned k = 0; k < 9; ++k) wr16(game::BOX_REQUEST + 6 + 2 * k, BOX_WORDS[k]);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609ABE0u);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto exit;
    c->r[4] = REQ;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[2] = 8;
trail:
    wr32(c->r[4] + 12, c->r[3]);
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[4] + o, c->r[13]);
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr16(c->r[4] + 48, c->r[2]);
    wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
    wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
    wr8(c->r[4] + 54, 59);
    wr16(c->r[4] + 50, rd16(c->r[14] + WORD_160) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    wr32(c->r[4] + 0, c->r[14]);
    pop_saves(c, st111::SAVES_0609AB2A);
    GJUMP(c, game::F_060782CC);

dive:
    push_saves(c, st111::SAVES_0609AB2A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) != 1) goto end_test;
    if ((rd8(c->r[14] + CONTACT_BITS) & 7) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609ACA0u);
        wr8(c->r[14] + act::ACTION, 224);
        wr8(c->r[14] + act::MOTION, 5);
        wr8(c->r[14] + STEP_BYTE, 0);
        wr8(c->r[14] + TRAIL, 0);
        wr32(c->r[14] + act::VX, 0x00028000u);
        wr32(c->r[14] + VY, 0xFFFC0000u);
        wr32(c->r[14] + ACCEL_Y, 0x00004000u);
        goto exit;
    }
    step_x(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + VY));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::POS)) goto end_test;
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::POS));
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
    c->r[0] = act::FRAME_TIMER;
    c->r[4] = REQ;
landed:
    wr16(c->r[14] + c->r[0], c->r[13]);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL(c, game::F_0607862C, 0x0609AD40u);
end_test:
    if (rd8(c->r[14] + ANIM_END) != 1) goto exit;
stand:
    c->r[4] = c->r[14];
    pop_saves(c, st111::SAVES_0609AB2A);
    GJUMP(c, game::F_0606AA00);

exit:
    pop_saves(c, st111::SAVES_0609AB2A);
    RTS(c);
}
