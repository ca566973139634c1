// Fighter kind of 060A1424: four motion routines of the fighter R4. The depth reset (the depth taken
// from +156 on frame 3), the pose chain (at the animation's end on to action 114 in mode 17), and the
// two releases of model objects under the handler 0607D16C on frame 2: one standing at the fighter's
// offset point, or a pair on both sides flying apart at 4.0. The children carry no owner and no stat
// bytes. Each release is tried on every run of its frame at tick 0; the end flag wins over the frames.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The signed 16-bit product of muls.w (into MACL) and the 32-bit product of mul.l.
uint32_t k14a_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
uint32_t k14a_mull(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = a * b;
    return c->macl;
}

const sh2_saves &S_CHAIN = vs::SAVES_0606BAF8;      // R14, PR
const sh2_saves &S_ONE = vs::SAVES_0606E520;        // R14, R13, PR, MACL
const sh2_saves &S_PAIR = vs::SAVES_0607045C;       // R14, R13, R12, R11, PR, MACL
const sh2_saves &S_ONE_PR = vs::SAVES_0606DF66;     // R14, R13, PR: what is left once MACL is popped
const sh2_saves &S_PAIR_LAST = vs::SAVES_0609C27E;  // R14, R13: the last two pops
constexpr sh2_saves S_MACL{SH2_MACL};
constexpr sh2_saves S_PR_MACL{SH2_PR, SH2_MACL};
constexpr sh2_saves S_R11_R12{12, 11};

// Fields written in a row, in the guest's order.
constexpr uint32_t OFFS_0[] = {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX};
constexpr uint32_t OFFS_1[] = {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT};
constexpr uint32_t OFFS_2[] = {act::AX, act::VDEPTH, act::VHEIGHT};

}  // namespace

// 060A19E6: the depth reset. At the animation's end the standing setter by a jump (R4 the fighter);
// else on frame 3 at tick 0 the depth takes the long +156. 060A19EE is the jump; 060A19FA the frame
// test on R0; 060A1A04 the store when T is set.
SH2_BODY(eng_060A19E6, vs::F_060A19E6, vs::F_060A19EE, vs::F_060A19FA, vs::F_060A1A04)
void eng_060A19E6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A19EE) goto e9EE;
    if (entry == vs::F_060A19FA) goto e9FA;
    if (entry == vs::F_060A1A04) goto eA04;
    c->r[0] = act::ANIM_END;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
    if (c->r[0] == 1) {
    e9EE:
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
e9FA:
    if (c->r[0] != 3) {
        RTS(c);
        return;
    }
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = (uint32_t)rds16(c->r[4] + c->r[0]);
    c->t = c->r[2] == 0;
eA04:
    if (c->t) {
        c->r[0] = act::MOTION_WORD;
        c->r[2] = rd32(c->r[4] + c->r[0]);
        c->r[0] = act::DEPTH;
        wr32(c->r[4] + c->r[0], c->r[2]);
    }
    RTS(c);
}

// 060A1A30: the pose chain. At the animation's end the animation restarts, the speeds stop and the
// fighter takes action 114 in mode 17 with +272 cleared. 060A1A60 is the return's delay slot alone:
// it pops R14 and runs on into the single release.
SH2_BODY(eng_060A1A30, vs::F_060A1A30, vs::F_060A1A60)
void eng_060A1A30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1A60) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A1A62));
        return;
    }
    push_saves(c, S_CHAIN);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060A1A40u));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x060A1A46u));
        c->r[2] = 114;
        c->r[3] = 17;
        c->r[0] = act::ACTION;
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[2] = 0;
        c->r[0] = act::MOTION;
        wr8(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::CROUCH;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    pop_saves(c, S_CHAIN);
    RTS(c);
}

// 060A1A62: the single release. R13 the fighter, R14 the child. At the animation's end the standing
// setter by a jump; on frame 2 at tick 0 a model object of three records: +182 = 32, kind 0, mode 28,
// +108 = 4, +160 = 0x1850, at x - ((+166 x side) << 13), y - +168 x 0x3000 and the fighter's depth, all
// speeds 0, +156 = 32, the facing and the scale. Inner entries: 060A1A78 the jump with MACL popped (R4
// the fighter); 060A1AB4 the block set-ups after the first (R14 the child); 060A1AD2, the last set-up's
// delay slot alone, R0 = 182 and R4 = 0 on to 060A1AD8; 060A1AD8..060A1B50 the fields (R4 = 0 and R5 =
// 32 from 060A1AD8, R0 the field being written, R2 and R3 the values the steps leave; 060A1B30 the
// speeds from R4 and +156 from R5 with R0 = 132 after the depth's store).
SH2_BODY(eng_060A1A62, vs::F_060A1A62, vs::F_060A1A78, vs::F_060A1AB4, vs::F_060A1AD2, vs::F_060A1AD8,
         vs::F_060A1AE4, vs::F_060A1AEC, vs::F_060A1AFE, vs::F_060A1B06, vs::F_060A1B10, vs::F_060A1B2C,
         vs::F_060A1B30, vs::F_060A1B4C, vs::F_060A1B50)
void eng_060A1A62(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1A78) goto eA78;
    if (entry == vs::F_060A1AB4) goto eAB4;
    if (entry == vs::F_060A1AD2) {
        c->r[0] = 182;
        c->r[4] = 0;
        goto eAD8;
    }
    if (entry == vs::F_060A1AD8) goto eAD8;
    if (entry == vs::F_060A1AE4) goto eAE4;
    if (entry == vs::F_060A1AEC) goto eAEC;
    if (entry == vs::F_060A1AFE) goto eAFE;
    if (entry == vs::F_060A1B06) goto eB06;
    if (entry == vs::F_060A1B10) goto eB10;
    if (entry == vs::F_060A1B2C) goto eB2C;
    if (entry == vs::F_060A1B30) goto eB30;
    if (entry == vs::F_060A1B4C) goto eB4C;
    if (entry == vs::F_060A1B50) goto eB50;
    c->r[0] = act::ANIM_END;
    push_saves(c, S_ONE);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + c->r[0]) == 1) {
        pop_saves(c, S_MACL);
        c->r[4] = c->r[13];
    eA78:
        c->r[2] = img(m, vs::F_0606BAF8);
        pop_saves(c, S_ONE_PR);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 2) goto done;
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto done;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A1A98u));
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x060A1AA6u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto done;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A1AB4u));
eAB4:
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A1ABCu));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A1AC4u));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A1ACCu));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A1AD4u));
    c->r[4] = 0;
    c->r[0] = 182;
eAD8:
    c->r[5] = 32;
    c->r[3] = 28;
    wr16(c->r[14] + c->r[0], c->r[5]);
    c->r[2] = 4;
    c->r[0] = act::KIND;
    wr8(c->r[14] + c->r[0], c->r[4]);
eAE4:
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = 0x1850;
    c->r[0] = act::BOX_PAT;
eAEC:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::COLOUR;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)rds8(c->r[13] + c->r[0]);
    c->r[0] = act::SCALE_X;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = c->r[2] * 2u - 1u;
eAFE:
    k14a_muls(c, c->r[3], c->r[2]);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[2] = c->macl;
eB06:
    c->r[2] <<= 13;
    c->r[3] -= c->r[2];
eB10:
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SCALE_Y;
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[13] + c->r[0]) - k14a_mull(c, c->r[2], 0x3000);
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::DEPTH;
eB2C:
    c->r[3] = rd32(c->r[13] + c->r[0]);
    wr32(c->r[14] + c->r[0], c->r[3]);
eB30:
    for (uint32_t off : OFFS_0) {
        c->r[0] = off;
        wr32(c->r[14] + c->r[0], c->r[4]);
    }
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[5]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[13] + c->r[0]);
eB4C:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SCALE;
eB50:
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    wr16(c->r[14] + c->r[0], c->r[3]);
done:
    pop_saves(c, S_ONE);
    RTS(c);
}

// 060A1B98: the pair release. R13 the fighter, R14 the child being set up, R11 = 32 and R12 = 0 once
// the first allocation is back. At the animation's end the standing setter by a jump; on frame 2 at
// tick 0 two model objects, each tried whatever became of the other: the first at x - offset flying
// at +4.0, the second at x + offset flying at -4.0 (the offset (+166 x side) << 13), both at y - +168 x
// 0x3000 with the fields of the single release. Inner entries: 060A1BA4 pushes PR and MACL on (R13 the
// fighter, R0 = 88); 060A1BCC the tick test when T is set; 060A1BD8 the allocation when T is set;
// 060A1BDA the exit; 060A1BF4 the constants and the first child's test; 060A1BFA, the test's delay slot
// alone, R12 = 0 and on into the first set-up; 060A1C04 the set-ups from the second (R4 the child);
// 060A1C10, the third set-up's delay slot alone, on into the fourth; 060A1C24..060A1C9E the
// first child's fields (R0 the field, R2 and R3 the values the steps leave; at 060A1C54 R2 the product
// << 10, R3 the fighter's x); 060A1CBA the second child's set-ups (R14 the child, R11, R12 as found);
// 060A1CA4 the second allocation through R3; 060A1CB0 its search through R2 (R0 the count); 060A1CD0 its
// fourth set-up; 060A1CEA..060A1D94 the second child's fields (R2 and R3 as the steps leave them: the product
// being built at 060A1D0C..060A1D2A); 060A1D9A the pops of R11 and R12; 060A1D9E the last two. Points
// TVS.BIN lists inside steps, at instructions not known, run their step again from its start (reads,
// compares and stores of the same values, no call before them): 060A1BD2 the frame and tick tests from
// the frame's read; 060A1BE4 and 060A1BE8 the first allocation's arguments from the record count's return
// (R0 the count); 060A1D88, 060A1D90 and 060A1D92 the second child's fields from their start.
SH2_BODY(eng_060A1B98, vs::F_060A1B98, vs::F_060A1BA4, vs::F_060A1BCC, vs::F_060A1BD8, vs::F_060A1BDA,
         vs::F_060A1BF4, vs::F_060A1BFA, vs::F_060A1C04, vs::F_060A1C10, vs::F_060A1C24, vs::F_060A1C2C,
         vs::F_060A1C30, vs::F_060A1C32, vs::F_060A1C34, vs::F_060A1C44, vs::F_060A1C50, vs::F_060A1C74,
         vs::F_060A1C7E, vs::F_060A1C9C, vs::F_060A1C9E, vs::F_060A1CA4, vs::F_060A1CB0, vs::F_060A1CD0,
         vs::F_060A1CEA, vs::F_060A1CEE, vs::F_060A1D0C, vs::F_060A1D12, vs::F_060A1D18, vs::F_060A1D1C,
         vs::F_060A1D1E, vs::F_060A1D20, vs::F_060A1D2A, vs::F_060A1D2C, vs::F_060A1D3C, vs::F_060A1D3E,
         vs::F_060A1D78, vs::F_060A1D94, vs::F_060A1D9A, vs::F_060A1D9E, vs::F_060A1C54, vs::F_060A1CBA,
         vs::F_060A1BD2, vs::F_060A1BE4, vs::F_060A1BE8, vs::F_060A1D88, vs::F_060A1D90, vs::F_060A1D92)
void eng_060A1B98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1BD2) goto frames;
    if (entry == vs::F_060A1BE4 || entry == vs::F_060A1BE8) goto args1;
    if (entry == vs::F_060A1D88 || entry == vs::F_060A1D90 || entry == vs::F_060A1D92) goto fields2;
    if (entry == vs::F_060A1BA4) {
        push_saves(c, S_PAIR, 4);
        goto eBA8;
    }
    if (entry == vs::F_060A1BCC) goto eBCC;
    if (entry == vs::F_060A1BD8) goto eBD8;
    if (entry == vs::F_060A1BDA) goto exit;
    if (entry == vs::F_060A1BF4) goto eBF4;
    if (entry == vs::F_060A1BFA) {
        c->r[12] = 0;
        goto eBFA;
    }
    if (entry == vs::F_060A1C04) goto eC04;
    if (entry == vs::F_060A1C10) goto eC10;
    if (entry == vs::F_060A1C24) goto eC24;
    if (entry == vs::F_060A1C2C) goto eC2C;
    if (entry == vs::F_060A1C30) goto eC30;
    if (entry == vs::F_060A1C32) goto eC32;
    if (entry == vs::F_060A1C34) goto eC34;
    if (entry == vs::F_060A1C44) goto eC44;
    if (entry == vs::F_060A1C50) goto eC50;
    if (entry == vs::F_060A1C54) goto eC54;
    if (entry == vs::F_060A1CBA) goto eCBA;
    if (entry == vs::F_060A1C74) goto eC74;
    if (entry == vs::F_060A1C7E) goto eC7E;
    if (entry == vs::F_060A1C9C) goto eC9C;
    if (entry == vs::F_060A1C9E) goto eC9E;
    if (entry == vs::F_060A1CA4) goto eCA4;
    if (entry == vs::F_060A1CB0) goto eCB0;
    if (entry == vs::F_060A1CD0) goto eCD0;
    if (entry == vs::F_060A1CEA) goto eCEA;
    if (entry == vs::F_060A1CEE) goto eCEE;
    if (entry == vs::F_060A1D0C) goto eD0C;
    if (entry == vs::F_060A1D12) goto eD12;
    if (entry == vs::F_060A1D18) goto eD18;
    if (entry == vs::F_060A1D1C) goto eD1C;
    if (entry == vs::F_060A1D1E) goto eD1E;
    if (entry == vs::F_060A1D20) goto eD20;
    if (entry == vs::F_060A1D2A) goto eD2A;
    if (entry == vs::F_060A1D2C) goto eD2C;
    if (entry == vs::F_060A1D3C) goto eD3C;
    if (entry == vs::F_060A1D3E) goto eD3E;
    if (entry == vs::F_060A1D78) goto eD78;
    if (entry == vs::F_060A1D94) goto eD94;
    if (entry == vs::F_060A1D9A) goto eD9A;
    if (entry == vs::F_060A1D9E) goto eD9E;
    push_saves(c, S_PAIR, 0);  // R14, R13, then (R0 = 88, R13 the fighter) R12, R11, PR, MACL
    c->r[0] = act::ANIM_END;
    c->r[13] = c->r[4];
eBA8:
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S_PAIR);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
frames:
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
    c->t = c->r[0] == 2;
eBCC:
    if (!c->t) goto exit;
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->t = c->r[2] == 0;
eBD8:
    if (!c->t) goto exit;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A1BE2u));
args1:
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x060A1BF2u));
    c->r[14] = c->r[0];
eBF4:
    c->r[11] = 32;
    c->r[12] = 0;
    if (c->r[14] == 0) {
        c->r[3] = k0::F_060094F4;
        c->r[4] = 320;
        goto eCA4;
    }
eBFA:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A1BFCu));
    c->r[4] = c->r[14];
eC04:
    c->r[4] += 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A1C08u));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A1C0Cu));
eC10:
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A1C14u));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A1C1Cu));
    c->r[3] = 28;
eC24:
    c->r[0] = 182;
    c->r[2] = 4;
    wr16(c->r[14] + c->r[0], c->r[11]);
    c->r[0] = act::KIND;
eC2C:
    wr8(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = act::MOTION;
eC30:
    wr8(c->r[14] + c->r[0], c->r[3]);
eC32:
    c->r[0] = act::BOX_PAT;
eC34:
    c->r[3] = 0x1850;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::COLOUR;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)rds8(c->r[13] + c->r[0]) * 2u - 1u;
eC44:
    c->r[0] = act::SCALE_X;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    k14a_muls(c, c->r[3], c->r[2]);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[2] = c->macl;
eC50:
    c->r[2] <<= 10;
eC54:
    c->r[2] <<= 3;
    c->r[3] -= c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = k14a_mull(c, c->r[3], 0x3000);
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]) - c->r[2];
    wr32(c->r[14] + c->r[0], c->r[1]);
eC74:
    c->r[2] = 0x40000;
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[0] = act::VX;
eC7E:
    wr32(c->r[14] + c->r[0], c->r[2]);
    for (uint32_t off : OFFS_1) {
        c->r[0] = off;
        wr32(c->r[14] + c->r[0], c->r[12]);
    }
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[11]);
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], (uint32_t)rds8(c->r[13] + c->r[0]));
    c->r[0] = act::SCALE;
eC9C:
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
eC9E:
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
eCA4:  // the second child, whatever became of the first
    GCALL(c, c->r[3], img(m, 0x060A1CA8u));
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    c->r[2] = k0::F_06009478;
eCB0:
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, 0x060A1CB4u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S_PR_MACL);
        goto eD9A;
    }
eCBA:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A1CC0u));
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A1CC8u));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A1CD0u));
eCD0:
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A1CD8u));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A1CE0u));
fields2:
    c->r[0] = 182;
    c->r[3] = 28;
    wr16(c->r[14] + c->r[0], c->r[11]);
    c->r[2] = 4;
    c->r[0] = act::KIND;
eCEA:
    wr8(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = act::MOTION;
eCEE:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = 0x1850;
    c->r[0] = act::BOX_PAT;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::COLOUR;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)rds8(c->r[13] + c->r[0]);
    c->r[0] = act::SCALE_X;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = c->r[2] * 2u - 1u;
    c->r[0] = act::X;
    k14a_muls(c, c->r[3], c->r[2]);
    c->r[3] = rd32(c->r[13] + c->r[0]);
eD0C:
    c->r[2] = c->macl << 10;
eD12:
    c->r[2] = (c->r[2] << 3) + c->r[3];
eD18:
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::SCALE_Y;
eD1C:
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
eD1E:
    c->r[2] = c->r[3];
eD20:
    c->r[3] = (c->r[3] << 11) + (c->r[2] << 10);
    c->r[2] = 0xFFFC0000u;
eD2A:
    c->r[3] <<= 2;
eD2C:
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) - c->r[3]);
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[0] = act::VX;
eD3C:
    wr32(c->r[14] + c->r[0], c->r[2]);
eD3E:
    c->r[0] = act::AHEIGHT;
eD78:
    wr32(c->r[14] + c->r[0], c->r[12]);
    for (uint32_t off : OFFS_2) {
        c->r[0] = off;
        wr32(c->r[14] + c->r[0], c->r[12]);
    }
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[11]);
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], (uint32_t)rds8(c->r[13] + c->r[0]));
    c->r[0] = act::SCALE;
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
eD94:
    wr16(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, S_PR_MACL);
eD9A:
    pop_saves(c, S_R11_R12);
eD9E:
    pop_saves(c, S_PAIR_LAST);
    RTS(c);
exit:
    pop_saves(c, S_PR_MACL);
    goto eD9A;
}
