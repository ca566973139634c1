// Entries of the third actor kind that lie inside its held motion modes between two of the bodies'
// entries (points ST112.BIN is entered at that the canonical copy is not): each does the instructions
// from its own address up to the next entry of the body, or re-runs from the entry before it where every
// step in between only reloads registers or stores again what the fields already hold, then runs the
// body under the module's map from there.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/st112/module.h"
#include "runtime/sh2_unit.h"

void eng_060A1B98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 28
void eng_060A1F88(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 32
void eng_060A21DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 33
void eng_060A23C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 34
void eng_060A2BE2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // motion mode 39

namespace {

const sh2_reloc *const M = &st112_reloc;

}  // namespace

// 060A0FF0, mode 28: the first child's X from the last shifts of its offset on (R2 = the offset << 10,
// R3 = the actor's X, R0 = 124), its height, then the body from its depth on.
SH2_ENTRY void st112_060A0FF0(sh2_ctx *c) {
    c->r[2] <<= 3;
    c->r[3] -= c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->macl = c->r[3] * 0x3000u;
    c->r[2] = c->macl;
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]) - c->r[2];
    wr32(c->r[14] + c->r[0], c->r[1]);
    eng_060A1B98(c, M, eng::F_060A1C74);
}

// 060A1424, mode 32: the first child from its +176 on (R0 = 180, R13 = the child): the body from the
// +180 store, which stores again what the field holds.
SH2_ENTRY void st112_060A1424(sh2_ctx *c) {
    c->r[3] = rd16(c->r[13] + c->r[0]);
    eng_060A1F88(c, M, eng::F_060A2086);
}
// 060A1432, mode 32: from the copy of +261 on (R0 = 261): the body from the bit byte's store, which
// stores again what the child holds.
SH2_ENTRY void st112_060A1432(sh2_ctx *c) {
    c->r[0] = act::BIT;
    c->r[3] = rd8(c->r[13] + c->r[0]);
    eng_060A1F88(c, M, eng::F_060A2090);
}
// 060A1496, mode 32: the second child's last clearing (R4 = 196, R13 = the child): the body from the
// call's argument on.
SH2_ENTRY void st112_060A1496(sh2_ctx *c) {
    eng_060A1F88(c, M, eng::F_060A20F6);
}

// 060A1616, mode 33: the child's placement from the facing's load on (R0 = 187, R13 = the actor, R14 =
// the child).
SH2_ENTRY void st112_060A1616(sh2_ctx *c) {
    c->r[3] = (uint32_t)rds8(c->r[13] + c->r[0]);
    eng_060A21DE(c, M, eng::F_060A227C);
}
// 060A1646, mode 33: from the child's height store on: the body from the height's product, which it
// takes again from the actor's fields.
SH2_ENTRY void st112_060A1646(sh2_ctx *c) {
    eng_060A21DE(c, M, eng::F_060A229C);
}
// 060A16CC, mode 33: from the child's +174 store on (R0 = 174, R3 = the actor's +174, R4 = 64): +174,
// the scale and the lifetime, then the body from the bit byte's store.
SH2_ENTRY void st112_060A16CC(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[3] + 1);
    c->r[0] = act::SCALE;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    c->r[0] = 182;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::BIT;
    c->r[3] = rd8(c->r[13] + c->r[0]);
    eng_060A21DE(c, M, eng::F_060A2342);
}
// 060A16FC, mode 33: the spawn request from its +4 store on (R3 = the child's X, R4 = the request).
SH2_ENTRY void st112_060A16FC(sh2_ctx *c) {
    wr32(c->r[4] + 4, c->r[3]);
    c->r[0] = act::HEIGHT;
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    eng_060A21DE(c, M, eng::F_060A236A);
}
// 060A172C, mode 33: from the request's +50 store on (R2 = the child's +160, R3 = 0x1800, R4 = the
// request), then the body from the facing's load on.
SH2_ENTRY void st112_060A172C(sh2_ctx *c) {
    c->r[2] |= c->r[3];
    c->r[0] = 50;
    wr16(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
    eng_060A21DE(c, M, eng::F_060A2398);
}

// 060A17EC, mode 34: the child's last clearing and its fields (R13 = the child).
SH2_ENTRY void st112_060A17EC(sh2_ctx *c) {
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(M, eng::F_0606DEB0), img(M, 0x060A2458u));
    eng_060A23C0(c, M, eng::F_060A2458);
}
// 060A17FC and 060A180A, mode 34: from the copy of the facing on and from the scale on: the body from the
// facing's offset, which copies the facing and the depth bias again from the actor.
SH2_ENTRY void st112_060A17FC(sh2_ctx *c) {
    eng_060A23C0(c, M, eng::F_060A245E);
}
SH2_ENTRY void st112_060A180A(sh2_ctx *c) {
    eng_060A23C0(c, M, eng::F_060A245E);
}
// 060A1830, mode 34: from the copy of +261 on (R0 = 261, R13 = the child).
SH2_ENTRY void st112_060A1830(sh2_ctx *c) {
    eng_060A23C0(c, M, eng::F_060A2492);
}
// 060A186E and 060A1874, mode 34: inside the carry step's X computation (R4 = the carried child): the
// body from the side's load, which takes the side, the X scale and the X again from the actor.
SH2_ENTRY void st112_060A186E(sh2_ctx *c) {
    c->r[0] = act::FACING;
    eng_060A23C0(c, M, eng::F_060A24C2);
}
SH2_ENTRY void st112_060A1874(sh2_ctx *c) {
    c->r[0] = act::FACING;
    eng_060A23C0(c, M, eng::F_060A24C2);
}

// 060A1F88, mode 39, past the pushes of R14, R13 and PR (R13 = the actor): the three words taken back
// into their registers and the body from its head, which pushes them again.
SH2_ENTRY void st112_060A1F88(sh2_ctx *c) {
    const uint32_t actor = c->r[13];
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    c->r[4] = actor;
    eng_060A2BE2(c, M, eng::F_060A2BE2);
}
