// Sprite placement: an object's world position to its screen position, draw scales after perspective
// and depth key, from its position block, the current animation frame's offsets and the camera.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0606E3B4 (canonical): draw record R4, position block R5, animation block R6. R14, R13, R12 = the
// three blocks, R11 = the integer depth, the relative height in a stack word across the calls.
SH2_BODY(eng_0606E3B4, vs::F_0606E3B4)
void eng_0606E3B4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606E3B4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[10] = bss(m, vs::CAMERA);
    c->r[9] = (int32_t)rd32(c->r[13] + 8) >= 0 ? rd32(bss(m, vs::SHAKE)) : 0u;
    // X and height relative to the camera, with the pixel offsets at the draw scale.
    c->r[8] = rd32(c->r[13] + 4) - rd32(c->r[10] + 388) +
              (rds8(c->r[13] + 68) + rds16(c->r[12] + 4)) * (rds16(c->r[13] + 46) * 256u);
    wr32(c->r[15], rd32(c->r[13] + 8) - (rd32(c->r[10] + 392) + c->r[9]) +
                       (rds8(c->r[13] + 69) + rds16(c->r[12] + 6)) * (rds16(c->r[13] + 48) * 256u));
    c->r[11] = (uint32_t)((int32_t)(rd32(c->r[10] + 396) + rd32(c->r[13] + 12)) >> 16);
    if ((int32_t)c->r[11] < -255) c->r[11] = (uint32_t)-255;
    c->r[4] = c->r[8];
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_060D2054), img(m, 0x0606E420u));
    wr16(c->r[14] + 12, c->r[0] + 160);
    c->r[4] = rd32(c->r[15]);
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_060D2054), img(m, 0x0606E430u));
    wr16(c->r[14] + 14, c->r[0] + 112);
    c->r[4] = rds16(c->r[13] + 46);
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x0606E440u));
    wr16(c->r[14] + 16, c->r[0]);
    c->r[4] = rds16(c->r[13] + 48);
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x0606E450u));
    wr16(c->r[14] + 18, c->r[0]);
    if ((int32_t)rds16(c->r[14] + 16) < -1024) wr16(c->r[14] + 16, 0x7FFF);
    if ((int32_t)rds16(c->r[14] + 18) < -1024) wr16(c->r[14] + 18, 0x7FFF);
    // The depth key: a bias of 256 or more either way is the key itself.
    c->r[4] = rds16(c->r[13] + 54);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606E47Cu));
    if ((int32_t)c->r[0] < 256) {
        c->r[4] = 0x2000000;
        c->r[5] = (uint32_t)(int32_t)(int16_t)(uint16_t)c->r[11] + 400;
        GCALL(c, img(m, vs::F_060D2054), img(m, 0x0606E490u));
        wr16(c->r[14] + 28, rds16(c->r[13] + 54) + rds8(c->r[12] + 19) + c->r[0]);
    } else {
        wr16(c->r[14] + 28, rd16(c->r[13] + 54));
    }
    wr8(c->r[13] + 68, 0);
    wr8(c->r[13] + 69, 0);
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606E3B4);
    RTS(c);
}
