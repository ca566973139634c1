// Fighter kind of 0609FAB8: the climb (mode 26), the descent (mode 27) and the swoop (mode 32), motion
// routines that move the fighter R4 only by the speeds and accelerations their starters gave it. Leaves
// on R0-R3 (the swoop also R5); each ends by returning or by a jump into the flight starter or the
// landing setter, which then return in its place.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0609FDAC: the climb. From frame 2 on (the frame byte taken unsigned) y moves by the y speed; at the
// animation's end the flight starter. 0609FDB2 is the frame test (R2 = 1, R3 the frame byte as
// loaded), 0609FDC2 the y store (R1 at +R0), 0609FDC4 the end flag's load, 0609FDC8 its test on R0, 0609FDCA
// the jump on T. 0609FDB8 lies in the y step, past the frame test, at an instruction not known: the
// routine runs again from its head (the frame test reads and compares only; no store is made before it).
SH2_BODY(eng_0609FDAC, vs::F_0609FDAC, vs::F_0609FDB2, vs::F_0609FDB8, vs::F_0609FDC2, vs::F_0609FDC4,
         vs::F_0609FDC8, vs::F_0609FDCA)
void eng_0609FDAC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FDB8) goto head;
    if (entry == vs::F_0609FDB2) goto eDB2;
    if (entry == vs::F_0609FDC2) goto eDC2;
    if (entry == vs::F_0609FDC4) goto eDC4;
    if (entry == vs::F_0609FDC8) goto eDC8;
    if (entry == vs::F_0609FDCA) goto eDCA;
head:
    c->r[0] = act::FRAME;
    c->r[3] = (uint32_t)rds8(c->r[4] + c->r[0]);
    c->r[2] = 1;
eDB2:
    c->r[3] &= 0xFFu;
    if ((int32_t)c->r[3] <= (int32_t)c->r[2]) goto eDC4;
    c->r[0] = act::VHEIGHT;
    c->r[1] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[4] + c->r[0]);
    c->r[1] += c->r[3];
eDC2:
    wr32(c->r[4] + c->r[0], c->r[1]);
eDC4:
    c->r[0] = act::ANIM_END;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
eDC8:
    c->t = c->r[0] == 1;
eDCA:
    if (c->t) {
        c->r[3] = img(m, vs::F_0609FB5C);
        GJUMP(c, c->r[3]);
        return;
    }
    RTS(c);
}

// 0609FDD4: the descent. y moves by the y speed on every run; at or below the ground line the landing.
// 0609FDEA is the branch on T (the landing when set); 0609FDF4, the word past the return, goes on into
// the single shot in address order.
SH2_BODY(eng_0609FDD4, vs::F_0609FDD4, vs::F_0609FDEA, vs::F_0609FDF4)
void eng_0609FDD4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FDF4) {
        GJUMP(c, img(m, vs::F_0609FDF6));
        return;
    }
    if (entry == vs::F_0609FDEA) goto eDEA;
    c->r[0] = act::VHEIGHT;
    c->r[3] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[3] += c->r[2];
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] = act::FLOOR;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->t = (int32_t)c->r[3] >= (int32_t)c->r[2];
eDEA:
    if (c->t) {
        c->r[3] = img(m, vs::F_0606BDB8);
        GJUMP(c, c->r[3]);
        return;
    }
    RTS(c);
}

// 060A0394: the swoop. The x speed grows by the x acceleration and moves x along the facing; the y
// speed grows by the y acceleration and moves y; the landing at the ground line, else the flight again
// once the y speed is below -4.0. 060A03AE (facing 0: the x speed read at +R0) and 060A03F4 (facing
// set: the speed in R2) move x from R5; 060A0400 the y speed, 060A040A y, 060A0412 the ground line and
// y read, 060A0418 the landing test on them, 060A0420 the y speed's test alone, 060A042E the return.
SH2_BODY(eng_060A0394, vs::F_060A0394, vs::F_060A03AE, vs::F_060A03F4, vs::F_060A0400, vs::F_060A040A,
         vs::F_060A0412, vs::F_060A0418, vs::F_060A0420, vs::F_060A042E)
void eng_060A0394(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A03AE) goto e3AE;
    if (entry == vs::F_060A03F4) goto e3F4;
    if (entry == vs::F_060A0400) goto e400;
    if (entry == vs::F_060A040A) goto e40A;
    if (entry == vs::F_060A0412) goto e412;
    if (entry == vs::F_060A0418) goto e418;
    if (entry == vs::F_060A0420) goto e420;
    if (entry == vs::F_060A042E) goto e42E;
    c->r[0] = act::AX;
    c->r[3] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[2] += c->r[3];
    wr32(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = act::X;
    c->r[5] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
    if (c->r[0] != 0) goto e3F4;
    c->r[0] = act::VX;
e3AE:
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[5] += c->r[2];
    c->r[0] = act::X;
    wr32(c->r[4] + c->r[0], c->r[5]);
    goto e400;
e3F4:
    c->r[5] -= c->r[2];
    c->r[0] = act::X;
    wr32(c->r[4] + c->r[0], c->r[5]);
e400:
    c->r[0] = act::AHEIGHT;
    c->r[3] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[2] += c->r[3];
    wr32(c->r[4] + c->r[0], c->r[2]);
e40A:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[4] + c->r[0]);
    c->r[3] += c->r[2];
    wr32(c->r[4] + c->r[0], c->r[3]);
e412:
    c->r[0] = act::FLOOR;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[4] + c->r[0]);
e418:
    if ((int32_t)c->r[3] >= (int32_t)c->r[2]) {
        c->r[3] = img(m, vs::F_0606BDB8);
        GJUMP(c, c->r[3]);
        return;
    }
e420:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[4] + c->r[0]);
    c->r[3] = 0xFFFC0000u;
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        c->r[3] = img(m, vs::F_0609FB5C);
        GJUMP(c, c->r[3]);
        return;
    }
e42E:
    RTS(c);
}
