// ST042.BIN's effect sprite, written once against ST042.BIN's addresses for the stages that hold it
// (ST121.BIN, 0x2D5C lower): a 212-byte object made from the spawn description that plays one animation of
// GAME.BIN's effect set once at its place, scaled, mirrored and turned, then frees itself. The handler sets
// it up on its first frame with the objects not held and plays that frame at once; per frame it scales,
// animates (held while the objects are), places and draws it while it lies on the widened screen; once the
// animation has ended it draws pattern 0 once and frees the object.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &H = st042::SAVES_0609E098;
const sh2_saves &SP = st042::SAVES_0609E278;
constexpr uint32_t DRAWN = 16;  // the drawn kernel record inside the object
constexpr uint32_t SHOWN = 160, TURN = 176, SPAN = 196;

}  // namespace

// 0609E098: the handler, R4 = the sprite: R14 = it, R12 = 256 (the scales' divisor), R13 = 0, then by its
// state.
// 0609E0E8: the set-up (R4 = the sprite, R2 = the kernel's record set-up, the frame pushed), then the
// first playing frame.
// 0609E106: the set-up past the sprite's tables, from the frame timer on (R14 = the sprite, R13 = 0,
// R12 = 256, the frame pushed), then the first playing frame.
// 0609E146: the playing frame at its first scale's division (R1 = the product, R3 = the division, R12 =
// 256 the divisor, R14 = the sprite, the frame pushed).
// 0609E1DC: the turn mirrored (R4 = the angle, R14 = the sprite), stored, then the screen test.
// 0609E1EA: the screen test (R0 = the screen X, R5 = -64 - the widening, R14 = the sprite).
// 0609E24E: the ending (R0 = the state stored, R13 = 0, R14 = the sprite): pattern R13 drawn once, freed.
SH2_BODY(stg_0609E098, st042::F_0609E098, st042::F_0609E0E8, st042::F_0609E106, st042::F_0609E146,
         st042::F_0609E1DC, st042::F_0609E1EA, st042::F_0609E24E)
void stg_0609E098(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t o = 0;
    if (entry == st042::F_0609E0E8) goto setup;
    if (entry == st042::F_0609E106) goto setup_rest;
    if (entry == st042::F_0609E146) goto first_scale;
    if (entry == st042::F_0609E1DC) goto mirror;
    if (entry == st042::F_0609E1EA) goto screen;
    if (entry == st042::F_0609E24E) goto ending;
    push_saves(c, H);
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto done;
        c->r[2] = k0::F_06005C04;
        goto setup;
    case 1: goto playing;
    case 2: wr16(c->r[14] + tsk::STATE, rd16(c->r[14] + tsk::STATE) + 1); goto done;
    case 3: c->r[0] = 3; goto ending;
    default: goto done;
    }

setup:
    c->r[14] = c->r[4];
    GCALL_ARGS(c, c->r[2], img(m, 0x0609E0F0u), c->r[14] + DRAWN);
    o = c->r[14];
    wr16(o + 18, 1);
    wr32(o + 56, rd32(game::SPRITES));
    wr16(o + 24, 0);
    wr32(o + 76, rd32(game::SPRITES + 4));
    wr32(o + 100, rd32(game::SPRITES + 8));
setup_rest:
    o = c->r[14];
    wr16(o + act::FRAME_TIMER, 0xFFFF);
    wr8(o + 92, 8);
    wr8(o + act::FRAME, 0);
    wr8(o + act::ANIM_END, 0);
    wr8(o + act::LAST_FRAME, 0);
    wr8(o + 188, 0);
    wr8(o + 189, 0);
    wr16(o + 170, 256);
    wr16(o + 172, 256);
    wr32(o + 120, 0);
    wr16(o + tsk::STATE, 1);

playing:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 170) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
first_scale:
    GDIVIDE(c, c->r[1], 256u, img(m, 0x0609E14Au));
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 172) * (int32_t)rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, 256u, img(m, 0x0609E152u));
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, img(m, 0x0609E164u), c->r[14] + 76);
        if (rds8(c->r[14] + act::ANIM_END) == 1) {
            wr16(c->r[14] + tsk::STATE, 3);
            goto done;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, img(m, 0x0609E178u), c->r[14] + 76);
    o = c->r[14];
    {
        const uint32_t facing = rd8(o + act::FACING);
        if (facing & 1u) wr16(o + 80, 0u - rd16(o + 80));
        wr16(o + 36, (facing ^ rd8(o + 93)) * 16u);
        wr16(o + 24, rd8(o + 91));
    }
    GCALL_ARGS(c, game::F_0606D2BC, img(m, 0x0609E1A8u), c->r[14] + DRAWN, c->r[14] + 120, c->r[14] + 76);
    wr16(c->r[14] + 50, rd16(c->r[14] + SHOWN));
    c->r[4] = rds16(c->r[14] + TURN);
    if (rd8(c->r[14] + act::FACING) == 0) goto turned;
mirror:
    c->r[4] = 1024u - c->r[4];
turned:
    wr16(c->r[14] + 38, c->r[4]);
    c->r[5] = (uint32_t)(-64 - sh2_wide_x);
    c->r[0] = rds16(c->r[14] + 28);
screen:
    // Drawn while -64 - w < X < 384 + w and -64 - w < Y < 480 (w the widening per side, all strict).
    {
        const int32_t lo = (int32_t)c->r[5], x = (int32_t)c->r[0], y = rds16(c->r[14] + 30);
        if (lo < x && x < 384 + sh2_wide_x && lo < y && y < 480) {
            c->r[4] = c->r[14] + DRAWN;
            pop_saves(c, H);
            GJUMP(c, k0::F_0600F0A8);
        }
    }
    goto done;

ending:
    wr16(c->r[14] + tsk::STATE, c->r[0]);
    wr16(c->r[14] + 24, c->r[13]);
    GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x0609E256u), c->r[14] + DRAWN);
    c->r[4] = c->r[14];
    pop_saves(c, H);
    GJUMP(c, k0::F_060093FA);

done:
    pop_saves(c, H);
    RTS(c);
}

// 0609E278: the spawner, R4 = the spawn description (kept in R13); R0 = the sprite (R14), or 0 when no
// task records were free.
// 0609E282: its record count through R3 (the count service), then the rest.
// 0609E2AE: its third clear through R3 (the block +100's), the fourth, then the copies.
// 0609E2BE: the fourth clear's return point, the copies from the description on (R13 = the description,
// R14 = the sprite, the frame pushed; the registers the clears leave are not read).
// 0609E31C: its last copies, the turn read at R13 + R0 (R0 = 44), the depth bias and the owner.
SH2_BODY(stg_0609E278, st042::F_0609E278, st042::F_0609E282, st042::F_0609E2AE, st042::F_0609E2BE,
         st042::F_0609E31C)
void stg_0609E278(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t o = 0, q = 0;
    if (entry == st042::F_0609E282) goto count;
    if (entry == st042::F_0609E2AE) goto third;
    if (entry == st042::F_0609E2BE) goto copies;
    if (entry == st042::F_0609E31C) goto last;
    push_saves(c, SP);
    c->r[13] = c->r[4];
    c->r[3] = k0::F_060094F4;
count:
    c->r[4] = 212;
    GCALL(c, c->r[3], img(m, 0x0609E28Au));
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609E298u), 0xB0u, 0x210u, c->r[0], img(m, st042::F_0609E098));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609E2A6u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609E2ACu), c->r[14] + 76);
    c->r[3] = game::F_0606CD3A;
third:
    c->r[4] = c->r[14] + 100;
    GCALL(c, c->r[3], img(m, 0x0609E2B6u));
    GCALL_ARGS(c, game::F_0606CD5C, img(m, st042::F_0609E2BE), c->r[14] + 120);
copies:
    o = c->r[14], q = c->r[13];
    wr16(o + SHOWN, rd16(q + 50));
    wr32(o + act::X, rd32(q + 4));
    wr32(o + act::HEIGHT, rd32(q + 8));
    wr32(o + act::DEPTH, rd32(q + 12));
    wr16(o + act::SCALE, rd16(q + 42));
    for (uint32_t n = 0; n < 6; ++n) wr32(o + act::VX + 4 * n, rd32(q + 16 + 4 * n));
    wr8(o + act::ACTION, rd8(q + 52));
    wr8(o + SPAN, rd8(q + 54));
    wr8(o + act::FACING, rd8(q + 55));
    c->r[0] = 44;
last:
    wr16(c->r[14] + TURN, rd16(c->r[13] + c->r[0]));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + 8, rd32(c->r[13]));
out:
    c->r[0] = c->r[14];
    pop_saves(c, SP);
    RTS(c);
}
