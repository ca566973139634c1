// Fighter kind of 0609FAB8: the set-up and the twelve action starters. Each starter takes the fighter in
// R4 and keeps it in R14 (PR and R14 saved), runs the action reset and the speed clear and then writes
// the action, the motion mode, the stance byte +272 and its speeds; eight of them clear the carried
// speed +212 after their fields, four before the first call. None spends gauge or tests anything.
// Inner entries continue their starter from that point with the registers they find.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

void k9f_b8(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr8(c->r[14] + c->r[0], v);
}
void k9f_w16(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr16(c->r[14] + c->r[0], v);
}
void k9f_l32(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr32(c->r[14] + c->r[0], v);
}
// PR and R14 popped, back to PR.
void k9f_leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The action reset and the speed clear of the fighter R4 (kept in R14 from the first call's slot on),
// each called through R3; `r1` and `r2` their (mapped) return points. A macro: the calls stay in the starter.
#define K9F_CLEARING_CALLS(c, m, r1, r2)                                                                     \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D6E8);                                                                \
        (c)->r[14] = (c)->r[4];                                                                              \
        GCALL((c), (c)->r[3], (r1));                                                                         \
        (c)->r[3] = img((m), vs::F_0606D70A);                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (r2));                                                                         \
    } while (0)

}  // namespace

// 0609FAB8: the parameter record and the scale 1.0 (R0 left at 164, R2 at 0x0100); 0609FABA stores R3
// as found.
SH2_BODY(eng_0609FAB8, vs::F_0609FAB8, vs::F_0609FABA)
void eng_0609FAB8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_0609FABA) c->r[3] = img(m, vs::KIND9FAB8_PARAMS);
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// A, 23/19: 8.0 forward. 0609FADE: R4 = 0 and R0 = 263; 0609FAE2 the mode byte from R2; 0609FAE4
// R3 = 8.0; 0609FAE6 the stance, the speed and +212 from R4 and R3.
SH2_BODY(eng_0609FAC6, vs::F_0609FAC6, vs::F_0609FADE, vs::F_0609FAE2, vs::F_0609FAE4, vs::F_0609FAE6)
void eng_0609FAC6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FADE) goto eADE;
    if (entry == vs::F_0609FAE2) goto eAE2;
    if (entry == vs::F_0609FAE4) goto eAE4;
    if (entry == vs::F_0609FAE6) goto eAE6;
    push_saves(c, S);
    K9F_CLEARING_CALLS(c, m, img(m, 0x0609FAD0u), img(m, 0x0609FAD6u));
    k9f_b8(c, act::ACTION, 23);
    c->r[2] = 19;
eADE:
    c->r[4] = 0;
    c->r[0] = act::MOTION;
eAE2:
    wr8(c->r[14] + c->r[0], c->r[2]);
eAE4:
    c->r[3] = 0x00080000u;
eAE6:
    k9f_b8(c, act::CROUCH, c->r[4]);
    k9f_l32(c, act::VX, c->r[3]);
    k9f_l32(c, act::CARRY, c->r[4]);
    k9f_leave(c);
}

// B, 220/26: the climb at -8.0. 0609FAFC past the pushes; 0609FB04 calls the routine R2 (the speed
// clear) with R4 = R14; 0609FB1A the stance byte at +R0 from R4 and the y speed from R3; 0609FB20 +212
// from R4; 0609FB24 the return.
SH2_BODY(eng_0609FAF8, vs::F_0609FAF8, vs::F_0609FAFC, vs::F_0609FB04, vs::F_0609FB1A, vs::F_0609FB20,
         vs::F_0609FB24)
void eng_0609FAF8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FB1A) goto eB1A;
    if (entry == vs::F_0609FB20) goto eB20;
    if (entry == vs::F_0609FB24) goto eB24;
    if (entry == vs::F_0609FB04) goto eB04;
    if (entry != vs::F_0609FAFC) push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609FB02u));
    c->r[2] = img(m, vs::F_0606D70A);
eB04:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x0609FB08u));
    k9f_b8(c, act::ACTION, 220);
    k9f_b8(c, act::MOTION, 26);
    c->r[4] = 0;
    c->r[3] = 0xFFF80000u;
    c->r[0] += 9;
eB1A:
    wr8(c->r[14] + c->r[0], c->r[4]);
    k9f_l32(c, act::VHEIGHT, c->r[3]);
eB20:
    k9f_l32(c, act::CARRY, c->r[4]);
eB24:
    k9f_leave(c);
}

// C, 221/27: the descent at 8.0. 0609FB2C pushes PR and loads the reset; 0609FB30 calls the routine R3;
// 0609FB48 the speed and the last writes.
SH2_BODY(eng_0609FB2A, vs::F_0609FB2A, vs::F_0609FB2C, vs::F_0609FB30, vs::F_0609FB48)
void eng_0609FB2A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FB30) goto eB30;
    if (entry == vs::F_0609FB48) goto eB48;
    push_saves(c, S, entry == vs::F_0609FB2C ? 1 : 0);
    c->r[3] = img(m, vs::F_0606D6E8);
eB30:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609FB34u));
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FB3Au));
    k9f_b8(c, act::ACTION, 221);
    k9f_b8(c, act::MOTION, 27);
    c->r[4] = 0;
eB48:
    c->r[3] = 0x00080000u;
    k9f_b8(c, act::CROUCH, c->r[4]);
    k9f_l32(c, act::VHEIGHT, c->r[3]);
    k9f_l32(c, act::CARRY, c->r[4]);
    k9f_leave(c);
}

// D, 52/28: the flight, no speed. 0609FB62 calls the routine R3 (R14 = R4 in its slot); 0609FB64 is the
// slot alone; 0609FB78 the mode byte at +R0 from R2, the stance and +212 from R4; 0609FB80 the long at
// +R0 from R4 and the return.
SH2_BODY(eng_0609FB5C, vs::F_0609FB5C, vs::F_0609FB62, vs::F_0609FB64, vs::F_0609FB78, vs::F_0609FB80)
void eng_0609FB5C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FB62) goto eB62;
    if (entry == vs::F_0609FB64) {
        c->r[14] = c->r[4];
        goto eB66;
    }
    if (entry == vs::F_0609FB78) goto eB78;
    if (entry == vs::F_0609FB80) goto eB80;
    push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D6E8);
eB62:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609FB66u));
eB66:
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FB6Cu));
    k9f_b8(c, act::ACTION, 52);
    c->r[2] = 28;
    c->r[0] = act::MOTION;
    c->r[4] = 0;
eB78:
    wr8(c->r[14] + c->r[0], c->r[2]);
    k9f_b8(c, act::CROUCH, c->r[4]);
    c->r[0] = act::CARRY;
eB80:
    wr32(c->r[14] + c->r[0], c->r[4]);
    k9f_leave(c);
}

// E, 24/21: the hop back (-4.0, -3.0, gravity 0.1875), +212 kept. 0609FB96 is the second call's slot
// alone; 0609FBA0 the writes from the mode byte on (R2 the mode), 0609FBAE from the x speed on.
SH2_BODY(eng_0609FB88, vs::F_0609FB88, vs::F_0609FB96, vs::F_0609FBA0, vs::F_0609FBAE)
void eng_0609FB88(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FB96) {
        c->r[4] = c->r[14];
        goto eB98;
    }
    if (entry == vs::F_0609FBA0) goto eBA0;
    if (entry == vs::F_0609FBAE) goto eBAE;
    push_saves(c, S);
    K9F_CLEARING_CALLS(c, m, img(m, 0x0609FB92u), img(m, 0x0609FB98u));
eB98:
    k9f_b8(c, act::ACTION, 24);
    c->r[2] = 21;
eBA0:
    k9f_b8(c, act::MOTION, c->r[2]);
    c->r[4] = 0;
    k9f_b8(c, act::CROUCH, c->r[4]);
eBAE:
    k9f_l32(c, act::VX, 0xFFFC0000u);
    k9f_l32(c, act::VHEIGHT, 0xFFFD0000u);
    c->r[3] = 0x00003000u;
    k9f_l32(c, act::AHEIGHT, c->r[3]);
    k9f_leave(c);
}

// F, 49/1: stance 1 at 1.5, +212 kept (entered by jumps from the basic-move chooser). 0609FBD4 the
// writes from the action on; 0609FBE0 R0 += 9; 0609FBE2 the stance byte at +R0 from R2; 0609FBE4 the
// speed. 0609FBE6 and 0609FBE8 lie in the speed's store, at instructions not known: the writes run again
// from the action on, constants into the same fields, which leaves nothing changed before the pops.
SH2_BODY(eng_0609FBC2, vs::F_0609FBC2, vs::F_0609FBD4, vs::F_0609FBE0, vs::F_0609FBE2, vs::F_0609FBE4,
         vs::F_0609FBE6, vs::F_0609FBE8)
void eng_0609FBC2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FBD4 || entry == vs::F_0609FBE6 || entry == vs::F_0609FBE8) goto eBD4;
    if (entry == vs::F_0609FBE0) goto eBE0;
    if (entry == vs::F_0609FBE2) goto eBE2;
    if (entry == vs::F_0609FBE4) goto eBE4;
    push_saves(c, S);
    K9F_CLEARING_CALLS(c, m, img(m, 0x0609FBCCu), img(m, 0x0609FBD2u));
eBD4:
    c->r[2] = 49;
    k9f_b8(c, act::ACTION, c->r[2]);
    c->r[2] = 1;
    k9f_b8(c, act::MOTION, c->r[2]);
eBE0:
    c->r[0] += 9;
eBE2:
    wr8(c->r[14] + c->r[0], c->r[2]);
eBE4:
    c->r[3] = 0x00018000u;
    k9f_l32(c, act::VX, c->r[3]);
    k9f_leave(c);
}

// G, 216/29: its head 0609FC20 pushes R14 and PR; the flight routine pushes them itself and enters at
// 0609FC24 (VS.BIN has no entry at the head, TVS.BIN lists one). 0609FC28 is the first call's slot alone;
// 0609FC30, the second call's return point, the stores from the action on; 0609FC38 R0 = 263; 0609FC3A
// the mode byte from R2, then word +180; 0609FC3C and 0609FC3E lie in those two stores, at instructions
// not known: the stores run again from the action on (constants into the same fields, nothing changed
// before the pops); 0609FC44 the stance from R4; 0609FC46 R0 -= 60, +212 from R4 and the return.
SH2_BODY(eng_0609FC24, vs::F_0609FC20, vs::F_0609FC24, vs::F_0609FC28, vs::F_0609FC30, vs::F_0609FC38,
         vs::F_0609FC3A, vs::F_0609FC3C, vs::F_0609FC3E, vs::F_0609FC44, vs::F_0609FC46)
void eng_0609FC24(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FC20) push_saves(c, S);
    if (entry == vs::F_0609FC3C || entry == vs::F_0609FC3E) goto eC30;
    if (entry == vs::F_0609FC28) {
        c->r[14] = c->r[4];
        goto eC2A;
    }
    if (entry == vs::F_0609FC30) goto eC30;
    if (entry == vs::F_0609FC38) goto eC38;
    if (entry == vs::F_0609FC3A) goto eC3A;
    if (entry == vs::F_0609FC44) goto eC44;
    if (entry == vs::F_0609FC46) goto eC46;
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609FC2Au));
eC2A:
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FC30u));
eC30:
    k9f_b8(c, act::ACTION, 216);
    c->r[2] = 29;
eC38:
    c->r[0] = act::MOTION;
eC3A:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = 0;
    k9f_w16(c, act::MODE_TIMER, c->r[4]);
eC44:
    k9f_b8(c, act::CROUCH, c->r[4]);
eC46:
    c->r[0] -= 60;
    wr32(c->r[14] + c->r[0], c->r[4]);
    k9f_leave(c);
}

// H, 217/30. 0609FC6A the writes from the mode byte on (R2 the mode); 0609FC72 the stance and +212
// from R4 and the return; 0609FC7E pops R14 (the return's slot) and goes on into I in address order.
SH2_BODY(eng_0609FC50, vs::F_0609FC50, vs::F_0609FC6A, vs::F_0609FC72, vs::F_0609FC7E)
void eng_0609FC50(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FC6A) goto eC6A;
    if (entry == vs::F_0609FC72) goto eC72;
    if (entry == vs::F_0609FC7E) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_0609FC80));
        return;
    }
    push_saves(c, S);
    K9F_CLEARING_CALLS(c, m, img(m, 0x0609FC5Au), img(m, 0x0609FC60u));
    k9f_b8(c, act::ACTION, 217);
    c->r[2] = 30;
eC6A:
    k9f_b8(c, act::MOTION, c->r[2]);
    c->r[4] = 0;
    k9f_w16(c, act::MODE_TIMER, c->r[4]);
eC72:
    k9f_b8(c, act::CROUCH, c->r[4]);
    k9f_l32(c, act::CARRY, c->r[4]);
    k9f_leave(c);
}

// I, 222/31 at 2.5: +212 = 0 first. 0609FC8C the two calls (the second through R2); 0609FC94 calls the
// routine R2; 0609FC96 is its slot alone; 0609FC98 the action on, 0609FC9E the mode on; 0609FCB2 the
// return.
SH2_BODY(eng_0609FC80, vs::F_0609FC80, vs::F_0609FC8C, vs::F_0609FC94, vs::F_0609FC96, vs::F_0609FC98,
         vs::F_0609FC9E, vs::F_0609FCB2)
void eng_0609FC80(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FC8C) goto eC8C;
    if (entry == vs::F_0609FC94) goto eC94;
    if (entry == vs::F_0609FC96) goto eC96;
    if (entry == vs::F_0609FC98) goto eC98;
    if (entry == vs::F_0609FC9E) goto eC9E;
    if (entry == vs::F_0609FCB2) goto eCB2;
    push_saves(c, S);
    c->r[0] = act::CARRY;
    c->r[3] = 0;
    wr32(c->r[4] + c->r[0], c->r[3]);
eC8C:
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609FC92u));
    c->r[2] = img(m, vs::F_0606D70A);
eC94:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x0609FC98u));
    goto eC98;
eC96:
    c->r[4] = c->r[14];
eC98:
    k9f_b8(c, act::ACTION, 222);
eC9E:
    k9f_b8(c, act::MOTION, 31);
    c->r[4] = 0;
    k9f_b8(c, act::CROUCH, c->r[4]);
    c->r[3] = 0x00028000u;
    k9f_l32(c, act::VX, c->r[3]);
eCB2:
    k9f_leave(c);
}

// J, 223/31 at 4.5: +212 = 0 first. 0609FCC0 +212 from R3 and the calls; 0609FCC8 the second call on;
// 0609FCD4 the field writes; 0609FCE8 the return.
SH2_BODY(eng_0609FCB6, vs::F_0609FCB6, vs::F_0609FCC0, vs::F_0609FCC8, vs::F_0609FCD4, vs::F_0609FCE8)
void eng_0609FCB6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FCC0) goto eCC0;
    if (entry == vs::F_0609FCC8) goto eCC8;
    if (entry == vs::F_0609FCD4) goto eCD4;
    if (entry == vs::F_0609FCE8) goto eCE8;
    push_saves(c, S);
    c->r[3] = 0;
eCC0:
    c->r[0] = act::CARRY;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609FCC8u));
eCC8:
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FCCEu));
eCD4:
    k9f_b8(c, act::ACTION, 223);
    k9f_b8(c, act::MOTION, 31);
    c->r[4] = 0;
    k9f_b8(c, act::CROUCH, c->r[4]);
    c->r[3] = 0x00048000u;
    k9f_l32(c, act::VX, c->r[3]);
eCE8:
    k9f_leave(c);
}

// K, 224/32, the swoop at 2.0 / 6.0 (0.125 / -0.25): only R14 is pushed before 0609FCF0, which takes
// R14 = R4, pushes PR and stores +212 from R3. 0609FD0A the writes from the mode on; 0609FD14 the stance
// and the speeds.
SH2_BODY(eng_0609FCEC, vs::F_0609FCEC, vs::F_0609FCF0, vs::F_0609FD0A, vs::F_0609FD14)
void eng_0609FCEC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FD0A) goto eD0A;
    if (entry == vs::F_0609FD14) goto eD14;
    if (entry != vs::F_0609FCF0) {
        push(c, c->r[14]);  // R14 alone so far; PR follows below
        c->r[3] = 0;
    }
    c->r[0] = act::CARRY;
    c->r[14] = c->r[4];
    push_saves(c, S, 1);
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FCFEu));
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FD04u));
    k9f_b8(c, act::ACTION, 224);
eD0A:
    k9f_b8(c, act::MOTION, 32);
    c->r[4] = 0;
eD14:
    k9f_b8(c, act::CROUCH, c->r[4]);
    k9f_l32(c, act::AX, 0x00002000u);
    k9f_l32(c, act::AHEIGHT, 0xFFFFC000u);
    k9f_l32(c, act::VX, 0x00020000u);
    k9f_l32(c, act::VHEIGHT, 0x00060000u);
    k9f_leave(c);
}

// L, 224/32, the swoop at 4.0 / 4.0 (0.125 / -0.125): R14 pushed, R0 = 212, R3 = 0 and R14 = R4 before
// 0609FD3C, which pushes PR and stores +212 from R3; 0609FD40 the calls and the field writes.
SH2_BODY(eng_0609FD34, vs::F_0609FD34, vs::F_0609FD3C, vs::F_0609FD40)
void eng_0609FD34(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FD40) goto eD40;
    if (entry != vs::F_0609FD3C) {
        push(c, c->r[14]);  // R14 alone so far; PR follows below
        c->r[0] = act::CARRY;
        c->r[3] = 0;
        c->r[14] = c->r[4];
    }
    push_saves(c, S, 1);
    wr32(c->r[14] + c->r[0], c->r[3]);
eD40:
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FD46u));
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FD4Cu));
    k9f_b8(c, act::ACTION, 224);
    k9f_b8(c, act::MOTION, 32);
    c->r[4] = 0;
    k9f_b8(c, act::CROUCH, c->r[4]);
    k9f_l32(c, act::AX, 0x00002000u);
    k9f_l32(c, act::AHEIGHT, 0xFFFFE000u);
    k9f_l32(c, act::VX, 0x00040000u);
    k9f_l32(c, act::VHEIGHT, 0x00040000u);
    k9f_leave(c);
}

#undef K9F_CLEARING_CALLS
