// The display child of fighter kind 060A1424: a 212-byte object made from a filled spawn request (R4)
// by its spawner, and its per-frame handler. The child only shows a picture: it takes its pattern
// table, animation table and box table from a fixed record of the module, then each frame scales,
// animates (unless the game is paused), places itself and draws while on the widened screen; the
// frame its animation ends draws nothing, the next draws pattern 0 once and frees the run.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0609CE54(sh2_ctx *c);

namespace {

const sh2_saves &S_CHILD = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL
const sh2_saves &S_SPAWN = vs::SAVES_060790F4;  // R14, R13, PR

}  // namespace

// 060A5BE2: the handler, R14 the child, R13 = 0 and R12 = 256 throughout. State 0 waits while paused,
// then sets the child up and runs state 1 in the same call; state 1 scales, animates, places and draws;
// state 2 becomes 3; state 3 draws pattern 0 and frees the run by a jump; other states do nothing.
// Inner entries, each with the frame pushed: 060A5C5C the set-up after the display record's start;
// 060A5C84 its byte clears (R0 = 87); 060A5C9C the last stores (R0 = 172); 060A5CB4 the first division
// through R3 (MACL the product); 060A5CB8, its delay slot alone, +166 = R12 without it; 060A5CC6 the
// second product (R0 = 164, R3 = +172); 060A5CCC the second division through R3 (MACL the product);
// 060A5CDC the animation (R3 the pause byte); 060A5CF0 the end's state 3; 060A5D18 the flip and
// pattern words (R0 = 93, R3 the facing byte, R5 = R6 = the child); 060A5D36, the placement's delay
// slot alone, R4 + 16 and on without placing (R4 the child); 060A5D4E the angle's store (R0 = 38, R4 the
// angle); 060A5D5C the screen test (R4 the screen x, R5 = -64 - the widening); 060A5D72 the draw on the
// height bound's T (T = y >= 480); 060A5DBC the state's store (R0 the state); 060A5DDC the exit. The
// states that do nothing leave through the head's own plain return, the same pops as kind 9B480's paired
// bursts' common exit (the leaf vs_0609CE54).
// 060A5C48 is state 0 (R3 = the pause byte's address, then 060A5C4A, its test through R3); 060A5CBC
// the first scaled size's store (R0 the quotient); 060A5D32 the pattern's store from R0 and the
// placement through R3 (R4 the child); 060A5DCC the free after state 3's draw.
SH2_BODY(eng_060A5BE2, vs::F_060A5BE2, vs::F_060A5C48, vs::F_060A5C4A, vs::F_060A5C5C, vs::F_060A5C84,
         vs::F_060A5C9C, vs::F_060A5CB4, vs::F_060A5CB8, vs::F_060A5CBC, vs::F_060A5CC6, vs::F_060A5CCC,
         vs::F_060A5CDC, vs::F_060A5CF0, vs::F_060A5D18, vs::F_060A5D32, vs::F_060A5D36, vs::F_060A5D4E,
         vs::F_060A5D5C, vs::F_060A5D72, vs::F_060A5DBC, vs::F_060A5DCC, vs::F_060A5DDC)
void eng_060A5BE2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5C48) goto eC48;
    if (entry == vs::F_060A5C4A) goto eC4A;
    if (entry == vs::F_060A5CBC) goto eCBA;
    if (entry == vs::F_060A5D32) goto eD32;
    if (entry == vs::F_060A5DCC) goto eDCC;
    if (entry == vs::F_060A5C5C) goto eC5C;
    if (entry == vs::F_060A5C84) goto eC84;
    if (entry == vs::F_060A5C9C) goto eC9C;
    if (entry == vs::F_060A5CB4) goto eCB4;
    if (entry == vs::F_060A5CB8) {
        c->r[0] = c->r[12];
        goto eCBA;
    }
    if (entry == vs::F_060A5CC6) goto eCC6;
    if (entry == vs::F_060A5CCC) goto eCCC;
    if (entry == vs::F_060A5CDC) goto eCDC;
    if (entry == vs::F_060A5CF0) goto eCF0;
    if (entry == vs::F_060A5D18) goto eD18;
    if (entry == vs::F_060A5D36) {
        c->r[4] += 16;
        goto eD38;
    }
    if (entry == vs::F_060A5D4E) goto eD4E;
    if (entry == vs::F_060A5D5C) goto eD5C;
    if (entry == vs::F_060A5D72) goto eD72;
    if (entry == vs::F_060A5DBC) goto eDBC;
    if (entry == vs::F_060A5DDC) goto eDDC;
    push_saves(c, S_CHILD);
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + obj::STATE);
    if (c->r[0] == 1) goto scales;
    if (c->r[0] == 2) {
        c->r[0] = 3;
        goto eDBC;
    }
    if (c->r[0] == 3) {
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, img(m, vs::F_060A5DCC));
    eDCC:
        c->r[4] = c->r[14];
        pop_saves(c, S_CHILD);
        GJUMP(c, k0::F_060093FA);
        return;
    }
    if (c->r[0] != 0) {
        vs_0609CE54(c);
        return;
    }
eC48:  // state 0: waits while paused
    c->r[3] = k0::STORY_PAUSE;
eC4A:
    if (rds8(c->r[3]) != 0) goto eDDC;
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, k0::F_06005C04, img(m, 0x060A5C5Cu));
eC5C:  // the set-up from the module's display record
    c->r[4] = bss(m, vs::DISPLAY_CHILD_DATA);
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    wr32(c->r[14] + obj::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    wr32(c->r[14] + obj::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + obj::BOXES, rd32(c->r[4] + 8));
    wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFFu);
    wr8(c->r[14] + obj::FRAME_LEN, 8);
    c->r[0] = obj::FRAME;
eC84:
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr8(c->r[14] + obj::ANIM_END, c->r[13]);
    wr8(c->r[14] + obj::LAST_FRAME, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_X, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_Y, c->r[13]);
    wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
    c->r[0] = obj::STRETCH_Y;
eC9C:
    wr16(c->r[14] + c->r[0], c->r[12]);
    wr32(c->r[14] + obj::FLOOR, c->r[13]);
    wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
scales:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    c->r[3] = k0::F_0601B6A0;
eCB4:
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, c->r[3], img(m, 0x060A5CBAu));
eCBA:
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->r[0] = obj::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[14] + obj::STRETCH_Y);
eCC6:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + c->r[0]) * (int32_t)(int16_t)c->r[3]);
    c->r[3] = k0::F_0601B6A0;
eCCC:
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, c->r[3], img(m, 0x060A5CD2u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    c->r[3] = (uint32_t)rds8(k0::STORY_PAUSE);
eCDC:  // the animation, unless paused
    if (c->r[3] == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, img(m, vs::F_0606E766), img(m, 0x060A5CE8u));
        if (rds8(c->r[14] + obj::ANIM_END) == 1) {
        eCF0:
            c->r[0] = 3;
            goto eDBC;
        }
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x060A5CFCu));
    if (rd8(c->r[14] + obj::FACING) & 1) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    c->r[0] = obj::FRAME_FLIP;
    c->r[3] = rd8(c->r[14] + obj::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14];
eD18:  // the flip bits and the pattern, then the placement
    wr16(c->r[14] + obj::FLIP, ((rd8(c->r[5] + c->r[0]) ^ (c->r[3] & 0xFFu)) & 0xFFu) << 4);
    c->r[0] = rd8(c->r[14] + obj::FRAME_PATTERN);
    c->r[3] = img(m, vs::F_0606E3B4);
    c->r[4] = c->r[14];
eD32:  // the pattern from R0, then the placement through R3
    wr16(c->r[14] + obj::PATTERN, c->r[0]);
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    c->r[4] += 16;
    GCALL(c, c->r[3], img(m, 0x060A5D38u));
eD38:
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    c->r[4] = (uint32_t)rds16(c->r[14] + obj::HEADING);
    if (rd8(c->r[14] + obj::FACING) != 0) c->r[4] = 1024u - c->r[4];
    c->r[0] = obj::ANGLE;
eD4E:
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[5] = (uint32_t)(-64 - sh2_wide_x);
    c->r[4] = (uint32_t)rds16(c->r[14] + obj::SCREEN_X);
eD5C :  // the screen test: both lower bounds widened, the height's upper bound not
{
    const int32_t x = (int32_t)c->r[4], lo = (int32_t)c->r[5], y = rds16(c->r[14] + obj::SCREEN_Y);
    if (!(lo < x && x < 384 + sh2_wide_x && lo < y)) goto eDDC;
    c->t = y >= 480;
}
eD72:
    if (c->t) goto eDDC;
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, S_CHILD);
    GJUMP(c, k0::F_0600F0A8);
    return;
eDBC:
    wr16(c->r[14] + obj::STATE, c->r[0]);
eDDC:
    pop_saves(c, S_CHILD);
    RTS(c);
}

// 060A5DE8: the display child's spawner, R13 the request, R14 the new child. A run of 212 bytes under
// the handler above, its first four blocks set up (the state block is not), then the request's place,
// speeds, accelerations, +50 -> +160, scale, action, +54 -> +196, facing, angle, +46 -> +174 and owner;
// R0 = the child, or 0 when no records were free (nothing else done then). Inner entries: 060A5DF2 the
// allocation through R3 (R13 the request); 060A5E18 the second set-up through R2 (R4 the child);
// 060A5E48 the scale's copy (R0 = 42); 060A5E78 the action's store (R0 = 86, R2 the action);
// 060A5E84 the facing and the rest (R0 = 55); 060A5DF0 the count's routine into R3 (R13 the request).
SH2_BODY(eng_060A5DE8, vs::F_060A5DE8, vs::F_060A5DF0, vs::F_060A5DF2, vs::F_060A5E18, vs::F_060A5E48,
         vs::F_060A5E78, vs::F_060A5E84)
void eng_060A5DE8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5DF0) goto eDF0;
    if (entry == vs::F_060A5DF2) goto eDF2;
    if (entry == vs::F_060A5E18) goto eE18;
    if (entry == vs::F_060A5E48) goto eE48;
    if (entry == vs::F_060A5E78) goto eE78;
    if (entry == vs::F_060A5E84) goto eE84;
    push_saves(c, S_SPAWN);
    c->r[13] = c->r[4];
eDF0:
    c->r[3] = k0::F_060094F4;
eDF2:
    c->r[4] = 212;
    GCALL(c, c->r[3], img(m, 0x060A5DF8u));
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_060A5BE2);
    GCALL(c, k0::F_06009478, img(m, 0x060A5E04u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S_SPAWN);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A5E12u));
    c->r[2] = img(m, vs::F_0606DDFC);
    c->r[4] = c->r[14];
eE18:
    c->r[4] += 76;
    GCALL(c, c->r[2], img(m, 0x060A5E1Cu));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A5E24u));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A5E2Cu));
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 4));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 8));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 12));
    c->r[0] = 42;
eE48:
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + c->r[0]));
    for (uint32_t k = 0; k < 6; ++k) wr32(c->r[14] + obj::VX + 4 * k, rd32(c->r[13] + 16 + 4 * k));
    c->r[2] = rd8(c->r[13] + 52);
    c->r[0] = obj::ANIMATION;
eE78:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + obj::BEHAVIOUR, rd8(c->r[13] + 54));
    c->r[0] = 55;
eE84:
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + c->r[0]));
    wr16(c->r[14] + obj::HEADING, rd16(c->r[13] + 44));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    c->r[0] = c->r[14];
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13]));
    pop_saves(c, S_SPAWN);
    RTS(c);
}
