// Object types 55 and 57 (the kind-55/57 fighter): the sequence commands of its command step. A finished
// sequence (its slot's done flag exactly 1) starts its move only together with a button bit of the
// changed pad word +422, which picks the variant; the paired slots differ in the facing written before
// the starter. The flag that started a move is cleared after the starter returns, and the group returns
// R0 = 1; with nothing started R0 = 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SQ = vs::SAVES_060A84A2;  // R14..R8, PR; then 32 bytes of locals
const sh2_saves &ST = vs::SAVES_060A873C;  // R14, R13, R12, PR; then a 4-byte local

constexpr uint32_t LOCALS = 32;
// The locals of the sequence commands: the flags of slots 8 and 12 (sign-extended), then the addresses
// of slots 9, 12, 13, 10, 11 and 8.
constexpr uint32_t FLAG_8 = 0, FLAG_12 = 4, SLOT_9 = 8, SLOT_12 = 12, SLOT_13 = 16, SLOT_10 = 20,
                   SLOT_11 = 24, SLOT_8 = 28;
constexpr uint32_t DONE = 2;  // the done flag's byte in a slot

constexpr uint32_t slot(uint32_t n) {
    return act::COMMANDS + 4 * n;
}

// The facing before a starter: R13 (0) or R12 (1).
void face(sh2_ctx *c, uint32_t one) {
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], one ? c->r[12] : c->r[13]);
}

// The starter R3 with R4 = the fighter.
bool call_r3(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[3] = starter;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, c->r[3], ret);
    return true;
}

// The done flag of the slot whose address the local at R15 + off holds.
void clear_local(sh2_ctx *c, uint32_t off) {
    c->r[3] = rd32(c->r[15] + off);
    wr8(c->r[3] + DONE, c->r[13]);
}

// The sequence commands' return: R0 as given, the locals dropped, R8..R14 and PR popped.
void seq_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += LOCALS;
    pop_saves(c, SQ);
    RTS(c);
}

// A move of one of the slots whose address is a local: the facing (f < 0: not written), the starter,
// the flag cleared, R0 = 1.
bool start_local(sh2_ctx *c, int f, uint32_t starter, uint32_t off, uint32_t ret) {
    if (f >= 0) face(c, (uint32_t)f);
    if (!call_r3(c, starter, ret)) return false;
    clear_local(c, off);
    seq_leave(c, 1);
    return true;
}

// A move of slot 14 (its flag cleared through the fighter) or of slot 1.
bool start_fixed(sh2_ctx *c, uint32_t starter, uint32_t flag, uint32_t ret) {
    if (!call_r3(c, starter, ret)) return false;
    c->r[0] = flag;
    wr8(c->r[14] + c->r[0], c->r[13]);
    seq_leave(c, 1);
    return true;
}

// The short sequence commands' return: R0 as given, the local dropped, PR, R12, R13, R14 popped.
void short_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, ST);
    RTS(c);
}

}  // namespace

// 060A84A2: slot 1 first (no button needed: action 46 in mode 2), then slot 14 with 0x04 / 0x01 / 0x02
// (222/40 at distance 2, 1, 0; the facing kept); with 0x01 the slots 8, 9 (218/37), 12, 13 (221/39 at
// 6.0), 10, 11 (216/35); with 0x04 the same slots with 219/38, 221/39 at 12.0 and 217/36; last 0x1000
// with slot 14, the gauge move, which clears the flag and returns 1 even when the spend refuses. All
// flags are read before the first starter. R14 the fighter, R13 = 0, R12 = 1, R4 = the word, R5 the
// slot-14 flag, R6 = word & 0x01, R11 = word & 0x04, R7 / R8 / R9 / R10 the flags of slots 9, 13, 10,
// 11. 060A84DC is the slot-14 test with R7 = its slot and R11 = 4; 060A84FC its 0x01 test with R0 = 1;
// 060A856A stores slot 12 from R3 = +288; 060A8574 loads the flags of slots 13, 10 and 11; 060A85B8 is
// the 0x01 case from slot 9 on; 060A860E calls R3 for slot 10; 060A86A2 / 060A86BA the 0x04 tests of
// slots 13 / 10 on R0; 060A86C0 and 060A86D8 slot 10's and slot 11's 217/36 with R0 = 187 (060A86D6 its
// load alone); 060A870E the last pops. Further points of TVS.BIN's copy: 060A850C and 060A869C the end
// with R0 = 1 (the locals dropped, then 060A8706); 060A854C the flags' reads; 060A85AE slot 8's call of
// the starter in R3 with 0x01 (the facing written); 060A85FE the end with R0 = R12; 060A8626 slot 11's
// call of the starter in R3 with 0x01; 060A8660 slot 8's case with 0x04; 060A86BC the slot-10 test
// again (R0 = its flag); 060A8706 the pops of PR and R8 to R12, then R13 and R14.
SH2_BODY(eng_060A84A2, vs::F_060A84A2, vs::F_060A84DC, vs::F_060A84FC, vs::F_060A856A, vs::F_060A8574,
         vs::F_060A85B8, vs::F_060A860E, vs::F_060A86A2, vs::F_060A86BA, vs::F_060A86C0, vs::F_060A86D6,
         vs::F_060A86D8, vs::F_060A870E, vs::F_060A850C, vs::F_060A854C, vs::F_060A85AE, vs::F_060A85FE,
         vs::F_060A8626, vs::F_060A8660, vs::F_060A869C, vs::F_060A86BC, vs::F_060A8706)
void eng_060A84A2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A850C || entry == vs::F_060A869C) return seq_leave(c, 1);
    if (entry == vs::F_060A85FE) return seq_leave(c, c->r[12]);
    if (entry == vs::F_060A8706) {
        pop_saves(c, SQ);
        RTS(c);
        return;
    }
    if (entry == vs::F_060A854C) goto e54C;
    if (entry == vs::F_060A85AE) goto e5AE;
    if (entry == vs::F_060A8626) goto e626;
    if (entry == vs::F_060A8660) goto e660;
    if (entry == vs::F_060A86BC) goto e6BA;  // the flag's compare, run again, changes nothing
    if (entry == vs::F_060A84DC) goto e4DC;
    if (entry == vs::F_060A84FC) goto e4FC;
    if (entry == vs::F_060A856A) goto e56A;
    if (entry == vs::F_060A8574) goto e574;
    if (entry == vs::F_060A85B8) goto e5B8;
    if (entry == vs::F_060A860E) goto e60E;
    if (entry == vs::F_060A86A2) goto e6A2;
    if (entry == vs::F_060A86BA) goto e6BA;
    if (entry == vs::F_060A86C0) goto e6C0;
    if (entry == vs::F_060A86D6) goto e6D6;
    if (entry == vs::F_060A86D8) goto e6D8;
    if (entry == vs::F_060A870E) {
        pop_saves(c, vs::SAVES_060A870E);
        RTS(c);
        return;
    }
    push_saves(c, SQ);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = slot(1) + DONE;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        start_fixed(c, img(m, vs::F_0606D656), slot(1) + DONE, img(m, 0x060A84CAu));
        return;
    }
    c->r[11] = 4;
    c->r[12] = 1;
    c->r[7] = c->r[14] + slot(14);
    c->r[5] = (uint32_t)rds8(c->r[7] + DONE);
e4DC:
    c->r[0] = act::CHANGED;
    c->r[4] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] == 1) {
        if ((c->r[4] & c->r[11]) != 0) {
            start_fixed(c, img(m, vs::F_060A6352), slot(14) + DONE, img(m, 0x060A84F0u));
            return;
        }
        c->r[0] = 1;
    e4FC:
        if ((c->r[4] & c->r[0]) != 0) {
            start_fixed(c, img(m, vs::F_060A6320), slot(14) + DONE, img(m, 0x060A8508u));
            return;
        }
        if ((c->r[4] & 0x02u) != 0) {
            start_fixed(c, img(m, vs::F_060A62F0), slot(14) + DONE, img(m, 0x060A8518u));
            return;
        }
    }
e54C:
    c->r[6] = c->r[4] & 0x01u;
    c->r[11] = c->r[4] & 0x04u;
    c->r[3] = c->r[14] + slot(8);
    wr32(c->r[15] + SLOT_8, c->r[3]);
    wr32(c->r[15] + FLAG_8, (uint32_t)rds8(c->r[3] + DONE));
    c->r[3] = c->r[14] + slot(9);
    wr32(c->r[15] + SLOT_9, c->r[3]);
    c->r[7] = (uint32_t)rds8(c->r[3] + DONE);
    c->r[3] = c->r[14] + act::COMMANDS;
e56A:
    wr32(c->r[15] + SLOT_12, c->r[3] + 4 * 12);
    wr32(c->r[15] + FLAG_12, (uint32_t)rds8(c->r[3] + 4 * 12 + DONE));
e574:
    c->r[3] = c->r[14] + slot(13);
    wr32(c->r[15] + SLOT_13, c->r[3]);
    c->r[8] = (uint32_t)rds8(c->r[3] + DONE);
    c->r[3] = c->r[14] + slot(10);
    wr32(c->r[15] + SLOT_10, c->r[3]);
    c->r[9] = (uint32_t)rds8(c->r[3] + DONE);
    c->r[3] = c->r[14] + slot(11);
    wr32(c->r[15] + SLOT_11, c->r[3]);
    c->r[10] = (uint32_t)rds8(c->r[3] + DONE);
    // Button 0x01.
    if (c->r[6] != 0) {
        if (rd32(c->r[15] + FLAG_8) == c->r[12]) {
            face(c, 0);
            c->r[3] = img(m, vs::F_060A61E0);
        e5AE:
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x060A85B2u));
            clear_local(c, SLOT_8);
            seq_leave(c, 1);
            return;
        }
    e5B8:
        if (c->r[7] == c->r[12]) {
            start_local(c, 1, img(m, vs::F_060A61E0), SLOT_9, img(m, 0x060A85C8u));
            return;
        }
        if (rd32(c->r[15] + FLAG_12) == c->r[12]) {
            start_local(c, 0, img(m, vs::F_060A6258), SLOT_12, img(m, 0x060A85DEu));
            return;
        }
        if (c->r[8] == c->r[12]) {
            face(c, 1);
            if (!call_r3(c, img(m, vs::F_060A6258), img(m, 0x060A85F4u))) return;
            clear_local(c, SLOT_13);
            seq_leave(c, c->r[12]);
            return;
        }
        if (c->r[9] == c->r[12]) {
            face(c, 0);
            c->r[3] = img(m, vs::F_060A6178);
        e60E:
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x060A8612u));
            clear_local(c, SLOT_10);
            seq_leave(c, 1);
            return;
        }
        if (c->r[10] == c->r[12]) {
            face(c, 1);
            c->r[3] = img(m, vs::F_060A6178);
        e626:
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x060A862Au));
            clear_local(c, SLOT_11);
            seq_leave(c, c->r[12]);
            return;
        }
    }
    // Button 0x04.
    if (c->r[11] != 0) {
        if (rd32(c->r[15] + FLAG_8) == c->r[12]) {
        e660:
            start_local(c, 0, img(m, vs::F_060A621E), SLOT_8, img(m, 0x060A866Au));
            return;
        }
        if (c->r[7] == c->r[12]) {
            start_local(c, 1, img(m, vs::F_060A621E), SLOT_9, img(m, 0x060A8680u));
            return;
        }
        if (rd32(c->r[15] + FLAG_12) == c->r[12]) {
            start_local(c, 0, img(m, vs::F_060A628A), SLOT_12, img(m, 0x060A869Au));
            return;
        }
        c->r[0] = c->r[8];
    e6A2:
        if (c->r[0] == c->r[12]) {
            start_local(c, 1, img(m, vs::F_060A628A), SLOT_13, img(m, 0x060A86B2u));
            return;
        }
        c->r[0] = c->r[9];
    e6BA:
        if (c->r[0] == c->r[12]) {
            c->r[0] = act::FACING;
        e6C0:
            wr8(c->r[14] + c->r[0], c->r[13]);
            if (!call_r3(c, img(m, vs::F_060A61B4), img(m, 0x060A86CCu))) return;
            clear_local(c, SLOT_10);
            seq_leave(c, 1);
            return;
        }
        if (c->r[10] == c->r[12]) {
        e6D6:
            c->r[0] = act::FACING;
        e6D8:
            wr8(c->r[14] + c->r[0], c->r[12]);
            if (!call_r3(c, img(m, vs::F_060A61B4), img(m, 0x060A86E4u))) return;
            clear_local(c, SLOT_11);
            seq_leave(c, c->r[12]);
            return;
        }
    }
    // Button 0x1000 with slot 14: the gauge move.
    if ((c->r[4] & 0x1000u) != 0 && c->r[5] == 1) {
        start_fixed(c, img(m, vs::F_060A6384), slot(14) + DONE, img(m, 0x060A86F8u));
        return;
    }
    seq_leave(c, 0);
}

// 060A873C: slots 12 and 13 only: with 0x01 221/39 at 6.0, with 0x04 at 12.0, facing 0 for slot 12 and 1
// for slot 13. R14 the fighter, R13 = 0, R12 = 1, R4 = the word, R5 / R6 the flags of slots 12 / 13, R7
// = slot 12, the local = slot 13. 060A874A pushes PR on with R0 = 422 and R7 = 288; 060A877C is the slot
// of slot 12's 0x01 call alone (R4 = R14, the call not made); 060A87B0 calls R2 for slot 12 with 0x04;
// 060A87CC is the return of slot 13's 0x04 call; 060A876C, in TVS.BIN's copy, the slot tests of 0x01
// (R13 = 0).
SH2_BODY(eng_060A873C, vs::F_060A873C, vs::F_060A874A, vs::F_060A877C, vs::F_060A87B0, vs::F_060A87CC,
         vs::F_060A876C)
void eng_060A873C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A876C) goto e76C;
    if (entry == vs::F_060A874A) goto e74A;
    if (entry == vs::F_060A877C) goto e77C;
    if (entry == vs::F_060A87B0) goto e7B0;
    if (entry == vs::F_060A87CC) goto e7CC;
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[0] = act::CHANGED;
    c->r[12] = 1;
    c->r[7] = act::COMMANDS;
e74A:
    push_saves(c, ST, 3);
    c->r[15] -= 4;
    c->r[13] = 0;
    c->r[4] = rd16(c->r[14] + c->r[0]);
    c->r[7] += c->r[14] + 4 * 12;
    c->r[5] = (uint32_t)rds8(c->r[7] + DONE);
    wr32(c->r[15], c->r[7] + 4);
    c->r[6] = (uint32_t)rds8(c->r[7] + 4 + DONE);
    if ((c->r[4] & 0x01u) != 0) {
    e76C:
        if (c->r[5] == c->r[12]) {
            face(c, 0);
            c->r[3] = img(m, vs::F_060A6258);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x060A877Eu));
            goto clear12;
        }
        if (c->r[6] == c->r[12]) {
            face(c, 1);
            c->r[3] = img(m, vs::F_060A6258);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x060A879Au));
            goto clear13;
        }
    }
    if ((c->r[4] & 0x04u) != 0) {
        if (c->r[5] == c->r[12]) {
            face(c, 0);
            c->r[2] = img(m, vs::F_060A628A);
        e7B0:
            c->r[4] = c->r[14];
            GCALL(c, c->r[2], img(m, 0x060A87B4u));
            goto clear12;
        }
        if (c->r[6] == c->r[12]) {
            face(c, 1);
            c->r[3] = img(m, vs::F_060A628A);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, vs::F_060A87CC));
            goto e7CC;
        }
    }
    short_leave(c, 0);
    return;
e77C:
    c->r[4] = c->r[14];
clear12:
    c->r[0] = slot(12) + DONE;
    wr8(c->r[14] + c->r[0], c->r[13]);
    short_leave(c, 1);
    return;
clear13:
e7CC:
    c->r[3] = rd32(c->r[15]);
    wr8(c->r[3] + DONE, c->r[13]);
    short_leave(c, c->r[12]);
}
