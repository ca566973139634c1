// Fighter kind 9B480 played by the computer: the steering its controller runs while the fighter is
// busy with a move. With a low gauge it only holds down; otherwise it holds the directions that keep
// a middle distance to the opponent on x, y and in depth, and after a passed chance test adds a press
// (the flight of action 222) or a stop with a turn toward the opponent.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06091BC8;  // R14 .. R8, PR

}  // namespace

// R14 = own, R13 = the opponent, R12 = |dx|, R11 = |dy|, R8 = |dz|, R10 = 4, R9 = 96.0.
#define SZ              ((int32_t)c->r[8])
#define S_OR(off, bits) wr16(c->r[14] + (off), rd16(c->r[14] + (off)) | (bits))

// 0609F8BE (the push chain 0609F8C0, 0609F8C4) and its inner entries: the steering of controller R4. Every
// ending pops the frame; the stops pop it and jump to the turn with R4 = own, R5 = the opponent. 0609F9AC,
// 0609F9B2, 0609F9B4, 0609F9B8 and 0609F9C0, which TVS.BIN lists, lie in the height's far band at
// instructions not known: it runs again from 0609F9A0 (compares, and an OR of the bit it ORs in again);
// 0609FA44 is the branch to the stop after PR's pop, R5 = R13 in its slot.
SH2_BODY(eng_0609F8BE, vs::F_0609F8BE, vs::F_0609F8C0, vs::F_0609F8C4, vs::F_0609F910, vs::F_0609F930,
         vs::F_0609F93A, vs::F_0609F93C, vs::F_0609F942, vs::F_0609F944, vs::F_0609F946, vs::F_0609F94E,
         vs::F_0609F95A, vs::F_0609F96C, vs::F_0609F970, vs::F_0609F974, vs::F_0609F97E, vs::F_0609F986,
         vs::F_0609F98C, vs::F_0609F98E, vs::F_0609F998, vs::F_0609F9A0, vs::F_0609F9AA, vs::F_0609F9AE,
         vs::F_0609F9B0, vs::F_0609F9C4, vs::F_0609F9C8, vs::F_0609F9F8, vs::F_0609FA04, vs::F_0609FA08,
         vs::F_0609FA0A, vs::F_0609FA0C, vs::F_0609FA18, vs::F_0609FA24, vs::F_0609FA30, vs::F_0609FA32,
         vs::F_0609FA3E, vs::F_0609FA42, vs::F_0609FA66, vs::F_0609FA6C, vs::F_0609FA74, vs::F_0609FA78,
         vs::F_0609FA8E, vs::F_0609F9AC, vs::F_0609F9B2, vs::F_0609F9B4, vs::F_0609F9B8, vs::F_0609F9C0,
         vs::F_0609FA44)
void eng_0609F8BE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int pushed = 0;
    if (entry == vs::F_0609F9AC || entry == vs::F_0609F9B2 || entry == vs::F_0609F9B4 ||
        entry == vs::F_0609F9B8 || entry == vs::F_0609F9C0)
        goto e9a0;
    if (entry == vs::F_0609FA44) {
        c->r[5] = c->r[13];
        goto ea6c;
    }
    if (entry == vs::F_0609F8C0)
        pushed = 1;
    else if (entry == vs::F_0609F8C4)
        pushed = 3;
    else if (entry == vs::F_0609F910)
        goto e910;
    else if (entry == vs::F_0609F930)
        goto e930;
    else if (entry == vs::F_0609F93A)
        goto e93a;
    else if (entry == vs::F_0609F93C)
        goto e93c;
    else if (entry == vs::F_0609F942)
        goto e942;
    else if (entry == vs::F_0609F944)
        goto e944;
    else if (entry == vs::F_0609F946)
        goto e946;
    else if (entry == vs::F_0609F94E)
        goto e94e;
    else if (entry == vs::F_0609F95A)
        goto e95a;
    else if (entry == vs::F_0609F96C)
        goto e96c;
    else if (entry == vs::F_0609F970)
        goto e970;
    else if (entry == vs::F_0609F974)
        goto e974;
    else if (entry == vs::F_0609F97E)
        goto e97e;
    else if (entry == vs::F_0609F986)
        goto e986;
    else if (entry == vs::F_0609F98C)
        goto e98c;
    else if (entry == vs::F_0609F98E)
        goto e98e;
    else if (entry == vs::F_0609F998)
        goto e998;
    else if (entry == vs::F_0609F9A0)
        goto e9a0;
    else if (entry == vs::F_0609F9AA)
        goto e9aa;
    else if (entry == vs::F_0609F9AE)
        goto e9ae;
    else if (entry == vs::F_0609F9B0)
        goto e9b0;
    else if (entry == vs::F_0609F9C4)
        goto e9c4;
    else if (entry == vs::F_0609F9C8)
        goto e9c8;
    else if (entry == vs::F_0609F9F8)
        goto e9f8;
    else if (entry == vs::F_0609FA04)
        goto ea04;
    else if (entry == vs::F_0609FA08)
        goto ea08;
    else if (entry == vs::F_0609FA0A)
        goto ea0a;
    else if (entry == vs::F_0609FA0C)
        goto ea0c;
    else if (entry == vs::F_0609FA18)
        goto ea18;
    else if (entry == vs::F_0609FA24)
        goto ea24;
    else if (entry == vs::F_0609FA30)
        goto ea30;
    else if (entry == vs::F_0609FA32)
        goto ea32;
    else if (entry == vs::F_0609FA3E)
        goto ea3e;
    else if (entry == vs::F_0609FA42)
        goto ea42;
    else if (entry == vs::F_0609FA66)
        goto ea66;
    else if (entry == vs::F_0609FA6C)
        goto ea6c;
    else if (entry == vs::F_0609FA74)
        goto ea74;
    else if (entry == vs::F_0609FA78)
        goto ea78;
    else if (entry == vs::F_0609FA8E)
        goto ea8e;
    push_saves(c, S, pushed);
    c->r[10] = 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::GAUGE);
    c->r[1] = (uint32_t)rds16(c->r[14] + act::GAUGE_MAX);
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609F8E6u));
    if ((int32_t)c->r[3] < (int32_t)c->r[0]) {
        wr16(c->r[14] + act::HELD, 0x20);
        goto ret;
    }
e910:
    c->r[9] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[9], img(m, 0x0609F91Au));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[9], img(m, 0x0609F926u));
    c->r[11] = c->r[0];
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] = rd32(c->r[14] + c->r[0]);
e930:
    c->r[4] -= c->r[3];
    GCALL(c, c->r[9], img(m, 0x0609F936u));
    c->r[8] = c->r[0];
    c->r[9] = 0x600000;
    if (PAD_DX_R12 < (int32_t)c->r[9]) goto e93c;
    goto e95a;
e93a:
    c->r[8] = c->r[0];
e93c:
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[13] + c->r[0]);
    c->r[3] = rd32(c->r[14] + c->r[0]);
e942:
    c->t = (int32_t)c->r[3] > (int32_t)c->r[2];
e944:
    if (!c->t) goto e94e;
e946:
    S_OR(act::HELD, 0x80);
    goto e95a;
e94e:
    S_OR(act::HELD, 0x40);
e95a:
    c->r[3] = 0xC00000;
    if (PAD_DX_R12 > (int32_t)c->r[3]) {
        c->r[0] = act::HELD;
        if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X)) goto e96c;
        goto e974;
    }
    goto e97e;
e96c:
    S_OR(c->r[0], 0x40);
    goto e97e;
e970:
    c->r[0] = act::HELD;
e974:
    S_OR(c->r[0], 0x80);
e97e:
    if (PAD_DY_R11 < (int32_t)c->r[9]) {
        c->r[0] = act::HEIGHT;
        c->r[2] = rd32(c->r[13] + c->r[0]);
        goto e986;
    }
    goto e9a0;
e986:
    c->r[3] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) goto e98c;
    c->r[0] = (uint32_t)rds16(c->r[14] + act::HELD);
    goto e998;
e98c:
    c->r[0] = act::HELD;
e98e:
    S_OR(c->r[0], 0x20);
    goto e9a0;
e998:
    wr16(c->r[14] + act::HELD, c->r[0] | 0x10u);
e9a0:
    c->r[3] = 0x800000;
    if (PAD_DY_R11 > (int32_t)c->r[3]) {
        c->r[0] = act::HEIGHT;
        c->r[1] = rd32(c->r[13] + c->r[0]);
        goto e9aa;
    }
    goto e9c4;
e9aa:
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->t = (int32_t)c->r[2] > (int32_t)c->r[1];
e9ae:
    if (c->t) goto e9b0;
    S_OR(act::HELD, 0x20);
    goto e9c4;
e9b0:
    S_OR(act::HELD, 0x10);
e9c4:
    c->r[3] = 0x100000;
    c->t = SZ > (int32_t)c->r[3];
e9c8:
    if (c->t) {
        c->r[1] = rd32(c->r[13] + act::DEPTH);
        c->r[2] = rd32(c->r[14] + act::DEPTH);
        if ((int32_t)c->r[1] >= (int32_t)c->r[2]) goto e9f8;
        S_OR(act::HELD, 0x8000);
    }
    c->r[3] = img(m, vs::F_06070050);
    goto ea04;
e9f8:
    c->r[2] = 0x800;
    S_OR(act::HELD, c->r[2]);
    c->r[3] = img(m, vs::F_06070050);
ea04:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FA08u));
ea08:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
ea0a:
    c->t = c->r[0] == 0;
ea0c:
    if (c->t) goto ret;
    c->r[0] = act::ACTION;
    c->r[2] = 222;
    c->r[3] = rd8(c->r[14] + c->r[0]);
    c->t = c->r[3] == c->r[2];
ea18:
    if (c->t) {
        if (PAD_DX_R12 < 0x800000) {
            c->r[0] = act::PRESSED;
            wr16(c->r[14] + c->r[0], c->r[10]);
        }
        goto ret;
    }
stop:
    if (SZ >= 0x100000) goto ret;
    if (PAD_DX_R12 < (int32_t)c->r[9]) goto ea30;
    if (PAD_DX_R12 < 0x1000000) goto roll;
    goto ret;
ea24:
    wr16(c->r[14] + c->r[0], c->r[10]);
    goto stop;
ea30:
    c->r[2] = 0x800000;
ea32:
    if (PAD_DY_R11 < (int32_t)c->r[2]) {
        c->r[0] = act::HELD;
        c->r[2] = 1;
        c->r[3] = 0;
        wr16(c->r[14] + c->r[0], c->r[3]);
        goto ea3e;
    }
    if (PAD_DX_R12 < 0x1000000) goto roll;
    goto ret;
roll:
    GRANDOM(c, img(m, 0x0609FA4Cu));
    GABS(c, c->r[0] & 15u, img(m, 0x0609FA56u));
    if (c->r[0] != 0) goto ret;
    wr16(c->r[14] + act::HELD, 0);
    c->r[0] = act::PRESSED;
    goto ea66;
ea3e:
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[2]);
ea42:
    c->pr = pop(c);
    c->r[5] = c->r[13];
    goto ea6c;
ea66:
    wr16(c->r[14] + c->r[0], c->r[10]);
    c->pr = pop(c);
    c->r[5] = c->r[13];
ea6c:
    c->r[3] = img(m, vs::F_0606FFF6);
    c->r[4] = c->r[14];
    c->r[8] = pop(c);
    c->r[9] = pop(c);
ea74:
    c->r[10] = pop(c);
    c->r[11] = pop(c);
ea78:
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
    return;
ret:
    pop_saves(c, S);
    RTS(c);
    return;
ea8e:
    c->r[14] = pop(c);
    RTS(c);
}

#undef SZ
#undef S_OR
