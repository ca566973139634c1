// The one-shot animation object of the kind-55/57 fighter: a 212-byte object made by its spawner from a
// filled effect request (R4). It plays one action of its owner's animation table once, with the owner's
// pattern source and box table, drifting at the request's constant speed (the accelerations are copied
// but never applied), and frees itself after the last frame: the frame its animation ends draws
// nothing, the next draws frame 0 once and frees the run.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S_OBJ = vs::SAVES_0606E5E0;     // R14, R13, R12, PR, MACL
constexpr sh2_saves S_OBJ4{14, 13, 12, SH2_PR};  // the same before MACL
const sh2_saves &S_SPAWN = vs::SAVES_060790F4;   // R14, R13, PR

}  // namespace

// 060A97A4: the handler, R14 the object, R13 = 0 and R12 = 0x100 throughout. State 0 waits while the
// objects are frozen, then takes the owner's pattern source (+56), animation table (+76) and box table
// (+100), resets the animation and the sizes and runs state 1 in the same call. State 1 scales the base
// sizes by +164; frozen, it decodes the current frame again without advancing or moving; otherwise it
// advances the frame (the end: state 3, no draw) and moves x along the facing, y and z by the speeds.
// The draw step mirrors the frame's x offset for facing bit 0, sets the flip bits, the frame, the
// placement, the colour and the angle (1024 - +176 when facing), and draws by a jump when on the widened
// screen (x strictly inside -64 - w .. 384 + w, y inside -64 .. 480). State 2 becomes 3; state 3 draws
// frame 0 and frees the run by a jump; other states do nothing. Inner entries, the frame pushed:
// 060A9814 the end flag's clear (R0 = 88); 060A9816 the byte clears and +170; 060A9828 the last stores
// (R0 = 172); 060A9874 the end test after the advance; 060A98B0 x against the speed (R0 = 124, R4 = x,
// R5 = the speed); 060A98BE y from R2 (R0 = 128); 060A98D6 the draw step (R0 = 187); 060A9924 the
// mirrored angle from R4 = +176. Further points (for copies that enter them): 060A97AE pushes MACL
// and switches on the state (R14 the object, the other four saves pushed); 060A97C2 the states other
// than 0 and 1 (R0 the state, T = it is 2); 060A985E the second scaled size from R0; 060A9880 the move
// by the speeds once the end test has passed; 060A98D0 the frame decode through R3; 060A9970 after state 3's
// draw (MACL popped); 060A9976 the rest popped and the free. `wide_y` widens the screen test's upper edge (y
// > -64 - w) as it does the sides.
void eng_oneshot_handler(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool wide_y);
void eng_oneshot_handler(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool wide_y) {
    if (entry == vs::F_060A97AE) goto e7AE;
    if (entry == vs::F_060A97C2) goto e7C2;
    if (entry == vs::F_060A985E) goto e85E;
    if (entry == vs::F_060A98D0) goto e8D0;
    if (entry == vs::F_060A9970) goto e970;
    if (entry == vs::F_060A9976) goto e976;
    if (entry == vs::F_060A9814) goto e814;
    if (entry == vs::F_060A9816) goto e816;
    if (entry == vs::F_060A9828) goto e828;
    if (entry == vs::F_060A9874) goto e874;
    if (entry == vs::F_060A9880) goto e880;
    if (entry == vs::F_060A98B0) goto e8B0;
    if (entry == vs::F_060A98BE) goto e8BE;
    if (entry == vs::F_060A98D6) goto e8D6;
    if (entry == vs::F_060A9924) goto e924;
    push_saves(c, S_OBJ4);
    c->r[14] = c->r[4];
e7AE:
    push_saves(c, S_OBJ, 4);
    c->r[12] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + obj::STATE);
    if (c->r[0] == 1) goto active;
    c->t = c->r[0] == 2;
e7C2:
    if (c->t) {
        wr16(c->r[14] + obj::STATE, 3);
        goto out;
    }
    if (c->r[0] == 3) {
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, img(m, vs::F_060A9970));
    e970:
        c->r[4] = c->r[14];
        c->macl = pop(c);
    e976:
        c->pr = pop(c);
        c->r[12] = pop(c);
        c->r[13] = pop(c);
        c->r[14] = pop(c);
        GJUMP(c, k0::F_060093FA);
        return;
    }
    if (c->r[0] != 0) goto out;
    if (rd8(k0::STORY_PAUSE) != 0) goto out;
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, k0::F_06005C04, img(m, 0x060A97E4u));
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    c->r[3] = rd32(c->r[14] + obj::PARENT);
    wr32(c->r[14] + obj::PATTERN_TABLE, rd32(c->r[3] + obj::PATTERN_TABLE));
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    wr32(c->r[14] + obj::ANIM, rd32(c->r[3] + obj::ANIM));
    wr32(c->r[14] + obj::BOXES, rd32(c->r[3] + obj::BOXES));
    wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFFu);
    wr8(c->r[14] + obj::FRAME_LEN, 8);
    wr8(c->r[14] + obj::FRAME, c->r[13]);
    c->r[0] = obj::ANIM_END;
e814:
    wr8(c->r[14] + c->r[0], c->r[13]);
e816:
    wr8(c->r[14] + obj::LAST_FRAME, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_X, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_Y, c->r[13]);
    wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
    c->r[0] = obj::STRETCH_Y;
e828:
    wr16(c->r[14] + c->r[0], c->r[12]);
    wr32(c->r[14] + obj::FLOOR, c->r[13]);
    wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
active:  // the scaled sizes, 16-bit products divided by 256
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A984Au));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A985Cu));
e85E:
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    c->r[4] = c->r[14] + obj::ANIM;
    if (rd8(k0::STORY_PAUSE) != 0) {  // frozen: the current frame decoded again, no advance, no motion
        GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x060A9866u));
        c->r[0] = obj::FACING;
        goto e8D6;
    }
    GCALL(c, img(m, vs::F_0606E766), img(m, vs::F_060A9874));
e874:
    if (rd8(c->r[14] + obj::ANIM_END) == 1) {
        wr16(c->r[14] + obj::STATE, 3);
        goto out;
    }
e880:  // the move: x along the facing, y and z by the speeds
    c->r[0] = obj::X;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[5] = rd32(c->r[14] + obj::VX);
    if (rd8(c->r[14] + obj::FACING) != 0) goto e8B0;
    wr32(c->r[14] + c->r[0], c->r[4] + c->r[5]);
    goto move_y;
e8B0:
    wr32(c->r[14] + c->r[0], c->r[4] - c->r[5]);
move_y:
    c->r[0] = obj::HEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]) + rd32(c->r[14] + obj::VHEIGHT);
e8BE:
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[14] + obj::DEPTH) + rd32(c->r[14] + obj::VDEPTH));
    c->r[3] = img(m, vs::F_0606E7D6);
e8D0:
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, c->r[3], img(m, 0x060A98D2u));
    c->r[0] = obj::FACING;
e8D6:  // the draw step
    if ((rd8(c->r[14] + c->r[0]) & 1u) != 0)
        wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    c->r[3] = rd8(c->r[14] + obj::FACING);
    wr16(c->r[14] + obj::FLIP, ((c->r[3] ^ rd8(c->r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + obj::FRAME_PATTERN));
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x060A9908u));
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    c->r[4] = rd16(c->r[14] + obj::HEADING);
    if (rd8(c->r[14] + obj::FACING) != 0) {
    e924:
        c->r[4] = 1024u - c->r[4];
    }
    wr16(c->r[14] + obj::ANGLE, c->r[4]);
    {  // the screen test: x widened on both sides, y at the top when asked
        const int32_t x = rds16(c->r[14] + obj::SCREEN_X), y = rds16(c->r[14] + obj::SCREEN_Y);
        const int32_t top = wide_y ? -64 - sh2_wide_x : -64;
        if (!(-64 - sh2_wide_x < x && x < 384 + sh2_wide_x && top < y && y < 480)) goto out;
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, S_OBJ);
    GJUMP(c, k0::F_0600F0A8);
    return;
out:
    pop_saves(c, S_OBJ);
    RTS(c);
}

// VS.BIN's copy tests y against -64 alone.
SH2_BODY(eng_060A97A4, vs::F_060A97A4, vs::F_060A9814, vs::F_060A9816, vs::F_060A9828, vs::F_060A9874,
         vs::F_060A98B0, vs::F_060A98BE, vs::F_060A98D6, vs::F_060A9924)
void eng_060A97A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_oneshot_handler(c, m, entry, false);
}

// 060A998E: the spawner, R13 the request, R14 the new object. A run of 212 bytes under the handler
// above, its first four blocks set up, then +50 -> +160, the position, +42 -> +164, the speeds and the
// accelerations, the action +52, +54 -> +196, the facing +55, the angle +44 -> +176, +46 -> +174 and the
// owner; R0 = the object, or 0 when no run was free (nothing else done then). Inner entries: 060A999C
// the allocation with R0 = the record count; 060A9A26 the copies from +20 on (R0 = 136); 060A9A3A the
// rest from R2 = request +32 (R0 = 148); 060A9A58 the facing's store from R2 = request byte +55 on.
SH2_BODY(eng_060A998E, vs::F_060A998E, vs::F_060A999C, vs::F_060A9A26, vs::F_060A9A3A, vs::F_060A9A58)
void eng_060A998E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A999C) goto e99C;
    if (entry == vs::F_060A9A26) goto eA26;
    if (entry == vs::F_060A9A3A) goto eA3A;
    if (entry == vs::F_060A9A58) goto eA58;
    push_saves(c, S_SPAWN);
    c->r[13] = c->r[4];
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, img(m, vs::F_060A999C));
e99C:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_060A97A4);
    GCALL(c, k0::F_06009478, img(m, 0x060A99A8u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = c->r[14];
        pop_saves(c, S_SPAWN);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A99B8u));
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A99C2u));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A99CCu));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A99D6u));
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 4));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 8));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 12));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + 42));
    c->r[0] = obj::VX;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + 16));
eA26:
    wr32(c->r[14] + c->r[0] + 4, rd32(c->r[13] + 20));
    wr32(c->r[14] + c->r[0] + 8, rd32(c->r[13] + 24));
    wr32(c->r[14] + c->r[0] + 12, rd32(c->r[13] + 28));
    c->r[0] += 12;
    c->r[2] = rd32(c->r[13] + 32);
eA3A:
    wr32(c->r[14] + c->r[0] + 4, c->r[2]);
    wr32(c->r[14] + c->r[0] + 8, rd32(c->r[13] + 36));
    wr8(c->r[14] + obj::ANIMATION, rd8(c->r[13] + 52));
    wr8(c->r[14] + obj::BEHAVIOUR, rd8(c->r[13] + 54));
    c->r[2] = (uint32_t)rds8(c->r[13] + 55);  // the facing passes through R2
eA58:
    wr8(c->r[14] + obj::FACING, c->r[2]);
    wr16(c->r[14] + obj::HEADING, rd16(c->r[13] + 44));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13]));
    c->r[0] = c->r[14];
    pop_saves(c, S_SPAWN);
    RTS(c);
}
