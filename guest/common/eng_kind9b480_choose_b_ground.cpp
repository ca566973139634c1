// Fighter kind 9B480's ground commands: the dash (slots 2 and 3, not out of action 23), the back-dash
// (slot 4, not out of action 24), the two attack buttons by the held direction and the gauge charge.
// R0 = 1 when a starter was called (whatever it did), else 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0609EAF2;  // R14, R13, R12, R11, PR; then one local word

constexpr uint32_t SLOT2_DONE = act::COMMANDS + 4 * 2 + 2, SLOT3_DONE = act::COMMANDS + 4 * 3 + 2,
                   SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;

// The epilogue with R0 = r0: the local dropped, the frame popped, return.
void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609EA2C (R4 the fighter). 0609EA30 is entered with R14 and R13 pushed; the others with the frame and
// the local word (the held direction bits D) in place, R14 the fighter, R13 = 0, R11 = 1: 0609EA40 the
// direction kept, 0609EA44 the action read, 0609EA48 the dash test (R0 the action), 0609EA54 and
// 0609EA70 the dashes, 0609EA5C, 0609EA78 and 0609EAA8 the clearing after the starters, 0609EA68 slot 3,
// 0609EA8A the back-dash test, 0609EA90 and 0609EA92 slot 4 (R0 its flag at 0609EA92), 0609EA9C the
// back-dash, 0609EAC2 the buttons, 0609EAD8 no direction, 0609EAF0 the return point into the result 1,
// 0609EB18 the second button with no direction, 0609EB1A its return point, 0609EB20 and 0609EB2C the
// side tests, 0609EB38 and 0609EB42 the side buttons, 0609EB40 a return point, 0609EB4A to 0609EB50 the
// box request, 0609EB58 and 0609EB5A the down test (R0 = D at 0609EB5A), 0609EB68 and 0609EB6C down
// alone, 0609EB76 the second button downward, 0609EB80 and 0609EB88 down with a side, 0609EB94 to
// 0609EBA0 the charge (R0 the gauge at 0609EB96), 0609EBAC the result 0.
SH2_BODY(eng_0609EA2C, vs::F_0609EA2C, vs::F_0609EA30, vs::F_0609EA40, vs::F_0609EA44, vs::F_0609EA48,
         vs::F_0609EA54, vs::F_0609EA5C, vs::F_0609EA68, vs::F_0609EA70, vs::F_0609EA78, vs::F_0609EA8A,
         vs::F_0609EA90, vs::F_0609EA92, vs::F_0609EA9C, vs::F_0609EAA8, vs::F_0609EAC2, vs::F_0609EAD8,
         vs::F_0609EAF0, vs::F_0609EB18, vs::F_0609EB1A, vs::F_0609EB20, vs::F_0609EB2C, vs::F_0609EB38,
         vs::F_0609EB40, vs::F_0609EB42, vs::F_0609EB4A, vs::F_0609EB4C, vs::F_0609EB50, vs::F_0609EB58,
         vs::F_0609EB5A, vs::F_0609EB68, vs::F_0609EB6C, vs::F_0609EB76, vs::F_0609EB80, vs::F_0609EB88,
         vs::F_0609EB94, vs::F_0609EB96, vs::F_0609EBA0, vs::F_0609EBAC)
void eng_0609EA2C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609EA40) goto eA40;
    if (entry == vs::F_0609EA44) goto eA44;
    if (entry == vs::F_0609EA48) goto eA48;
    if (entry == vs::F_0609EA54) goto eA54;
    if (entry == vs::F_0609EA5C) goto eA5C;
    if (entry == vs::F_0609EA68) goto eA68;
    if (entry == vs::F_0609EA70) goto eA70;
    if (entry == vs::F_0609EA78) goto eA78;
    if (entry == vs::F_0609EA8A) goto eA8A;
    if (entry == vs::F_0609EA90) goto eA90;
    if (entry == vs::F_0609EA92) goto eA92;
    if (entry == vs::F_0609EA9C) goto eA9C;
    if (entry == vs::F_0609EAA8) goto eAA8;
    if (entry == vs::F_0609EAC2) goto eAC2;
    if (entry == vs::F_0609EAD8) goto eAD8;
    if (entry == vs::F_0609EAF0) goto eAF0;
    if (entry == vs::F_0609EB18) goto eB18;
    if (entry == vs::F_0609EB1A) goto eB1A;
    if (entry == vs::F_0609EB20) goto eB20;
    if (entry == vs::F_0609EB2C) goto eB2C;
    if (entry == vs::F_0609EB38) goto eB38;
    if (entry == vs::F_0609EB40) goto eB40;
    if (entry == vs::F_0609EB42) goto eB42;
    if (entry == vs::F_0609EB4A) goto eB4A;
    if (entry == vs::F_0609EB4C) goto eB4C;
    if (entry == vs::F_0609EB50) goto eB50;
    if (entry == vs::F_0609EB58) goto eB58;
    if (entry == vs::F_0609EB5A) goto eB5A;
    if (entry == vs::F_0609EB68) goto eB68;
    if (entry == vs::F_0609EB6C) goto eB6C;
    if (entry == vs::F_0609EB76) goto eB76;
    if (entry == vs::F_0609EB80) goto eB80;
    if (entry == vs::F_0609EB88) goto eB88;
    if (entry == vs::F_0609EB94) goto eB94;
    if (entry == vs::F_0609EB96) goto eB96;
    if (entry == vs::F_0609EBA0) goto eBA0;
    if (entry == vs::F_0609EBAC) goto eBAC;
    if (entry == vs::F_0609EA2C)
        push_saves(c, S);
    else
        push_saves(c, S, 2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
eA40:
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
eA44:
    c->r[0] = rd8(c->r[14] + act::ACTION);
eA48:
    if (c->r[0] == 23) goto eA8A;
    if ((int8_t)rd8(c->r[14] + SLOT2_DONE) != 1) goto eA68;
eA54:
    wr8(c->r[14] + act::FACING, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B48E), img(m, vs::F_0609EA5C));
eA5C:
    wr8(c->r[14] + SLOT2_DONE, c->r[13]);
    return leave(c, 1);
eA68:
    if ((int8_t)rd8(c->r[14] + SLOT3_DONE) != 1) goto eA8A;
eA70:
    wr8(c->r[14] + act::FACING, c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B48E), img(m, vs::F_0609EA78));
eA78:
    wr8(c->r[14] + SLOT3_DONE, c->r[13]);
    return leave(c, 1);
eA8A:
    if (rd8(c->r[14] + act::ACTION) == 24) goto eAC2;
eA90:
    c->r[0] = (uint32_t)rds8(c->r[14] + SLOT4_DONE);
eA92:
    if (c->r[0] != 1) goto eAC2;
eA9C:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B4C0), img(m, vs::F_0609EAA8));
eAA8:
    wr8(c->r[14] + SLOT4_DONE, c->r[13]);
    return leave(c, 1);
eAC2:
    if (rd16(c->r[15]) != 0) goto eB20;
eAD8:
    if ((rd16(c->r[14] + act::PRESSED) & 0x01u) == 0) goto eB18;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B604), img(m, vs::F_0609EAF0));
eAF0:
    return leave(c, 1);
eB18:
    if ((rd16(c->r[14] + act::PRESSED) & 0x04u) == 0) goto eB94;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B552), img(m, vs::F_0609EB1A));
eB1A:
    return leave(c, 1);
eB20:
    if (rd16(c->r[15]) == 0x80u) goto eB38;
eB2C:
    if (rd16(c->r[15]) != 0x40u) goto eB58;
eB38:
    if ((rd16(c->r[14] + act::PRESSED) & 0x01u) == 0) goto eB42;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B63A), img(m, vs::F_0609EB40));
eB40:
    return leave(c, 1);
eB42:
    if ((rd16(c->r[14] + act::PRESSED) & 0x04u) == 0) goto eB94;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B5C0), img(m, vs::F_0609EB4A));
eB4A:
    c->r[5] = bss(m, vs::BOX_REQUEST);
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    wr16(c->r[5] + 6, c->r[13]);
eB4C:
    c->r[11] = 32;
    wr16(c->r[5] + 8, (uint32_t)-32);
    wr16(c->r[5] + 10, c->r[13]);
    wr16(c->r[5] + 12, 48);
    wr16(c->r[5] + 14, c->r[11]);
    wr16(c->r[5] + 16, 16);
    wr16(c->r[5] + 18, c->r[11]);
    wr16(c->r[5] + 20, c->r[13]);
    wr16(c->r[5] + 22, c->r[13]);
eB50:
    c->r[4] = c->r[14];
    c->r[5] = bss(m, vs::BOX_REQUEST);
    GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x0609EB54u));
    c->r[4] = c->r[14];
    return leave(c, 1);
eB58:
    c->r[0] = rd16(c->r[15]);
eB5A:
    if (c->r[0] != 0x20u) goto eB80;
eB68:
    if ((rd16(c->r[14] + act::PRESSED) & 0x01u) == 0) goto eB76;
eB6C:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B604), img(m, vs::F_0609EAF0));
    return leave(c, 1);
eB76:
    if ((rd16(c->r[14] + act::PRESSED) & 0x04u) == 0) goto eB94;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B6A8), img(m, vs::F_0609EAF0));
    return leave(c, 1);
eB80:
    if ((rd16(c->r[15]) & 0x20u) == 0) goto eB94;
eB88:
    if ((rd16(c->r[14] + act::PRESSED) & 0x01u) == 0) goto eB76;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B63A), img(m, vs::F_0609EAF0));
    return leave(c, 1);
eB94:
    c->r[0] = (uint32_t)rds16(c->r[14] + act::GAUGE);
eB96:
    if ((int32_t)c->r[0] >= (int32_t)rds16(c->r[14] + act::GAUGE_MAX)) goto eBAC;
eBA0:
    if ((rd16(c->r[14] + act::HELD) & 0x04u) == 0) goto eBAC;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B526), img(m, vs::F_0609EAF0));
    return leave(c, 1);
eBAC:
    leave(c, 0);
}
