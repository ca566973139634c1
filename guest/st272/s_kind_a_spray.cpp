// The first own kind's spray motions: the burst, which in step 0 stands still and on every even tick
// sounds and throws one object at a random speed from above the actor, and in later steps flies on under
// its vertical acceleration to the floor; and the hover, which in step 3 sounds and throws one object
// ahead every frame, is steered up and down by the pad and moves along its facing, and ends by landing
// or falling when the animation ends. Both objects: action 66, colour word 0x1840, twice the scale.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

// The move along the facing by the X speed.
void along(uint32_t a) {
    if (rd8(a + act::FACING) != 0)
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
}

// The request's last fields: +54 = `kind`, the colour word, the facing, the bias less 1.
void spray_tail(uint32_t a, uint32_t q, uint32_t kind) {
    wr8(q + 54, kind);
    wr16(q + 50, 0x1840);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
}

}  // namespace

// 0609B9E4: the burst, R4 = the actor (R14). 0609BA12: the request's place from R2 (X; R13 = the request,
// R0 = X's offset) and the two random speeds. 0609BA80: the request's last fields (R1 = its +54) and the
// spawn by a tail call. 0609BADC: the floor test after the flight.
SH2_INNER(st272_spray_burst, 0x0609B9E4u, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu)
void st272_spray_burst(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BA12u: goto place;
    case 0x0609BA80u: goto last_fields;
    case 0x0609BADCu: goto floor_test;
    default: break;
    }
    push_saves(c, st272::SAVES_0609B9E4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) != 0) {
        along(c->r[14]);
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        goto floor_test;
    }
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609BA02u);
    if (c->r[0] != 0) goto done;
    c->r[4] = 0x36;
    GCALL(c, k0::F_060082B4, 0x0609BA0Cu);
    c->r[13] = REQ;
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
place:
    wr32(c->r[13] + 4, c->r[2]);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3000u);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GCALL(c, k0::F_06012336, 0x0609BA3Au);
    wr32(c->r[13] + 16, 0u - (c->r[0] & 0x3FFu) * (uint32_t)rds16(c->r[14] + act::SCALE_X));
    GCALL(c, k0::F_06012336, 0x0609BA50u);
    wr32(c->r[13] + 20, ((c->r[0] & 0x7FFu) - 1024u) * (uint32_t)rds16(c->r[14] + act::SCALE_Y));
    wr32(c->r[13] + 24, 0);
    wr32(c->r[13] + 36, 0);
    wr32(c->r[13] + 32, 0);
    wr32(c->r[13] + 28, 0);
    wr16(c->r[13] + 42, 2 * rd16(c->r[14] + act::SCALE));
    wr8(c->r[13] + 52, 66);
    c->r[1] = 1;
last_fields:
    spray_tail(c->r[14], c->r[13], c->r[1]);
    c->r[4] = c->r[13];
    pop_saves(c, st272::SAVES_0609B9E4);
    GJUMP(c, game::F_06077FFC);
floor_test:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609B9E4);
        GJUMP(c, game::F_0606ACC0);
    }
done:
    pop_saves(c, st272::SAVES_0609B9E4);
    RTS(c);
}

// 0609BB34: the hover, R4 = the actor (R14; R13 = 0 from step 3's start). 0609BB5A: the request's X ahead
// (R4 = the request). 0609BB8A: its height less R2 from the word at R0, the depth, the spreads, the scale,
// the action, +54 and the colour word. 0609BBBA: the facing at R0, the bias, the spawn, the steering and the
// move. 0609BBE6: R3 added to the vertical speed, the lowering test and the move. 0609BC5C: the contact
// advance, the floor clamp and the end test. 0609BC8E: the end: the fall, or the landing at R2 (R0 = the
// height's offset).
SH2_INNER(st272_spray_hover, 0x0609BB34u, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC5Cu,
          0x0609BC8Eu)
void st272_spray_hover(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BB5Au: goto ahead;
    case 0x0609BB8Au: goto height;
    case 0x0609BBBAu: goto facing;
    case 0x0609BBE6u: goto raised;
    case 0x0609BC5Cu: goto contact;
    case 0x0609BC8Eu: goto end;
    default: break;
    }
    push_saves(c, st272::SAVES_0609BB34);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) != 3) {
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        goto end_test;
    }
    c->r[13] = 0;
    c->r[4] = 0x36;
    GCALL(c, k0::F_060082B4, 0x0609BB58u);
    c->r[4] = REQ;
ahead:
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X) - (2 * (uint32_t)rds8(c->r[14] + act::FACING) - 1) *
                                                    (uint32_t)rds16(c->r[14] + act::SCALE_X) * 2048u);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3000u;
    c->r[0] = act::HEIGHT;
height:
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]) - c->r[2]);
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[4] + 24, 0x00010000u);
    wr32(c->r[4] + 20, 0x00010000u);
    wr32(c->r[4] + 16, 0x00010000u);
    wr16(c->r[4] + 42, 2 * rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 52, 66);
    wr8(c->r[4] + 54, c->r[13]);
    wr16(c->r[4] + 50, 0x1840);
    c->r[0] = act::FACING;
facing:
    wr8(c->r[4] + 55, rd8(c->r[14] + c->r[0]));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL(c, game::F_060787A4, 0x0609BBD0u);
    c->r[3] = 0xFFFF8000u;
    if ((rd16(c->r[14] + act::HELD) & 0x0010u) == 0 ||
        (int32_t)rd32(c->r[14] + act::VHEIGHT) <= (int32_t)0xFFFC0000)
        goto lower;
raised:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[3]);
lower:
    if ((rd16(c->r[14] + act::HELD) & 0x0020u) != 0 && (int32_t)rd32(c->r[14] + act::VHEIGHT) < 0x00040000)
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + 0x8000u);
    along(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
contact:
    if ((rd8(c->r[14] + act::CONTACTS) & 0x07u) != 0) {
        wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
end_test:
    if (rd8(c->r[14] + act::ANIM_END) != 1) {
        pop_saves(c, st272::SAVES_0609BB34);
        RTS(c);
    }
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + act::FLOOR);
end:
    c->r[4] = c->r[14];
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)c->r[2]) {
        pop_saves(c, st272::SAVES_0609BB34);
        GJUMP(c, game::F_0606AD8C);
    }
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, st272::SAVES_0609BB34);
    GJUMP(c, game::F_0606ACC0);
}
