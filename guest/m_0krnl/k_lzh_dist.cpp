// LZ copies at the reference distance: eight families of sixteen, n = 1 to 16 bytes from R7 - R12 or
// R7 - R13 (twice the distance), shifted by a bias of -2 to +2. They read no stream byte and touch
// only R0, R1, R7 and the output; each byte is stored before the next is read, so overlaps repeat.
#include "guest/m_0krnl/k_lz_bytes.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// R1 = R1 - base + bias (R1 = R7 on entry), then n bytes through R1 to R7 + k; R7 += n.
static void at_distance(sh2_ctx *c, uint32_t base, int32_t bias, uint32_t n) {
    // R1 arrives equal to R7 because dispatch() sets it before each handler call. The base is
    // passed by value, so R12 and R13 keep the reference distance, and later codes can use it
    // again until 0600AC92 or the next batch entry replaces it.
    c->r[1] -= base;
    // The arithmetic is modulo 2^32: a bias of -2 becomes 0xFFFFFFFE, and adding it wraps round to
    // a subtraction of 2. A negative bias therefore moves the source further back and a positive
    // one brings it nearer to R7.
    c->r[1] += (uint32_t)bias;
    // The copy must run before either pointer moves, since it takes both run starts from R1 and
    // R7. With an effective distance of 4 and n = 6, output ending in A B C D gains A B C D A B.
    // R0 takes the last byte sign-extended, so 0x80 leaves 0xFFFFFF80.
    c->r[0] = lz_copy_bytes(c->r[1], c->r[7], n);
    // R1 ends just past the last byte read. The dispatch loop does not depend on this, as it loads
    // R1 from R7 again before the next handler.
    c->r[1] += n;
    // dispatch() reloads its local write pointer from R7 after the call, so this advance is what
    // places the next run directly behind this one. R6 stays put: the code byte is the whole
    // encoding of such a copy.
    c->r[7] += n;
    RTS(c);
}

// Family 1: from R7 - R12 + 2.
SH2_ENTRY void m_0krnl_0600C118(sh2_ctx *c) {
    // With the starting distance R12 = 4 the source is R7 - 4 + 2 = R7 - 2, so this repeats the
    // byte before the last one written.
    at_distance(c, c->r[12], 2, 1);
}
SH2_ENTRY void m_0krnl_0600C124(sh2_ctx *c) {
    // At R12 = 4 the two source bytes end exactly where the output begins. The runs do not
    // overlap, and in the high bank lz_copy_bytes can load both bytes before storing.
    at_distance(c, c->r[12], 2, 2);
}
SH2_ENTRY void m_0krnl_0600C134(sh2_ctx *c) {
    // One byte more than the effective distance of 2 at R12 = 4: the third byte read is the first
    // one stored here, so A B continues as A B A.
    at_distance(c, c->r[12], 2, 3);
}
SH2_ENTRY void m_0krnl_0600C148(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 4);
}
SH2_ENTRY void m_0krnl_0600C160(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 5);
}
SH2_ENTRY void m_0krnl_0600C17C(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 6);
}
SH2_ENTRY void m_0krnl_0600C19C(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 7);
}
SH2_ENTRY void m_0krnl_0600C1C0(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 8);
}
SH2_ENTRY void m_0krnl_0600C1E8(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 9);
}
SH2_ENTRY void m_0krnl_0600C214(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 10);
}
SH2_ENTRY void m_0krnl_0600C244(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 11);
}
SH2_ENTRY void m_0krnl_0600C278(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 12);
}
SH2_ENTRY void m_0krnl_0600C2B0(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 13);
}
SH2_ENTRY void m_0krnl_0600C2EC(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 14);
}
SH2_ENTRY void m_0krnl_0600C32C(sh2_ctx *c) {
    at_distance(c, c->r[12], 2, 15);
}
SH2_ENTRY void m_0krnl_0600C370(sh2_ctx *c) {
    // At R12 = 4 this writes the last two bytes eight times over. At R12 = 2 the source equals R7,
    // so the run rewrites what memory already holds there and still advances R7 by 16; a smaller
    // R12 puts the source beyond R7.
    at_distance(c, c->r[12], 2, 16);
}

// Family 2: from R7 - R12 + 1.
SH2_ENTRY void m_0krnl_0600C3B8(sh2_ctx *c) {
    // The effective distance is R12 - 1, which is 3 at the start of a stream.
    at_distance(c, c->r[12], 1, 1);
}
SH2_ENTRY void m_0krnl_0600C3C4(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 2);
}
SH2_ENTRY void m_0krnl_0600C3D4(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 3);
}
SH2_ENTRY void m_0krnl_0600C3E8(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 4);
}
SH2_ENTRY void m_0krnl_0600C400(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 5);
}
SH2_ENTRY void m_0krnl_0600C41C(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 6);
}
SH2_ENTRY void m_0krnl_0600C43C(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 7);
}
SH2_ENTRY void m_0krnl_0600C460(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 8);
}
SH2_ENTRY void m_0krnl_0600C488(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 9);
}
SH2_ENTRY void m_0krnl_0600C4B4(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 10);
}
SH2_ENTRY void m_0krnl_0600C4E4(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 11);
}
SH2_ENTRY void m_0krnl_0600C518(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 12);
}
SH2_ENTRY void m_0krnl_0600C550(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 13);
}
SH2_ENTRY void m_0krnl_0600C58C(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 14);
}
SH2_ENTRY void m_0krnl_0600C5CC(sh2_ctx *c) {
    at_distance(c, c->r[12], 1, 15);
}
SH2_ENTRY void m_0krnl_0600C610(sh2_ctx *c) {
    // At R12 = 4 the effective distance is 3, so sixteen bytes are five full repeats of the last
    // three and then the first of them again.
    at_distance(c, c->r[12], 1, 16);
}

// Family 3: from R7 - R12.
SH2_ENTRY void m_0krnl_0600C658(sh2_ctx *c) {
    // The distance is used exactly as 0600AC92 stored it: stream bytes 0x01 0x20 give R12 = 0x120,
    // and the source is R7 - 288.
    at_distance(c, c->r[12], 0, 1);
}
SH2_ENTRY void m_0krnl_0600C662(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 2);
}
SH2_ENTRY void m_0krnl_0600C670(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 3);
}
SH2_ENTRY void m_0krnl_0600C682(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 4);
}
SH2_ENTRY void m_0krnl_0600C698(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 5);
}
SH2_ENTRY void m_0krnl_0600C6B2(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 6);
}
SH2_ENTRY void m_0krnl_0600C6D0(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 7);
}
SH2_ENTRY void m_0krnl_0600C6F2(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 8);
}
SH2_ENTRY void m_0krnl_0600C718(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 9);
}
SH2_ENTRY void m_0krnl_0600C742(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 10);
}
SH2_ENTRY void m_0krnl_0600C770(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 11);
}
SH2_ENTRY void m_0krnl_0600C7A2(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 12);
}
SH2_ENTRY void m_0krnl_0600C7D8(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 13);
}
SH2_ENTRY void m_0krnl_0600C812(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 14);
}
SH2_ENTRY void m_0krnl_0600C850(sh2_ctx *c) {
    at_distance(c, c->r[12], 0, 15);
}
SH2_ENTRY void m_0krnl_0600C892(sh2_ctx *c) {
    // Sixteen is the largest count in these families, so a run without overlap in the high bank
    // goes through lz_copy_short and not memcpy. At R12 = 4 the runs do overlap, and the last four
    // bytes are written four times.
    at_distance(c, c->r[12], 0, 16);
}

// Family 4: from R7 - R12 - 1.
SH2_ENTRY void m_0krnl_0600C8D8(sh2_ctx *c) {
    // The bias of -1 lengthens the reach to R12 + 1, which is 5 at the start of a stream.
    at_distance(c, c->r[12], -1, 1);
}
SH2_ENTRY void m_0krnl_0600C8E4(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 2);
}
SH2_ENTRY void m_0krnl_0600C8F4(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 3);
}
SH2_ENTRY void m_0krnl_0600C908(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 4);
}
SH2_ENTRY void m_0krnl_0600C920(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 5);
}
SH2_ENTRY void m_0krnl_0600C93C(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 6);
}
SH2_ENTRY void m_0krnl_0600C95C(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 7);
}
SH2_ENTRY void m_0krnl_0600C980(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 8);
}
SH2_ENTRY void m_0krnl_0600C9A8(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 9);
}
SH2_ENTRY void m_0krnl_0600C9D4(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 10);
}
SH2_ENTRY void m_0krnl_0600CA04(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 11);
}
SH2_ENTRY void m_0krnl_0600CA38(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 12);
}
SH2_ENTRY void m_0krnl_0600CA70(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 13);
}
SH2_ENTRY void m_0krnl_0600CAAC(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 14);
}
SH2_ENTRY void m_0krnl_0600CAEC(sh2_ctx *c) {
    at_distance(c, c->r[12], -1, 15);
}
SH2_ENTRY void m_0krnl_0600CB30(sh2_ctx *c) {
    // With R12 = 0 the effective distance is 1, and the run becomes a fill: the last output byte
    // is written sixteen times.
    at_distance(c, c->r[12], -1, 16);
}

// Family 5: from R7 - R12 - 2.
SH2_ENTRY void m_0krnl_0600CB78(sh2_ctx *c) {
    // The reach is R12 + 2. R12 holds at most 0xFFFF, being built from two stream bytes, but the
    // subtraction is 32-bit, so the furthest source here is R7 - 65537.
    at_distance(c, c->r[12], -2, 1);
}
SH2_ENTRY void m_0krnl_0600CB84(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 2);
}
SH2_ENTRY void m_0krnl_0600CB94(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 3);
}
SH2_ENTRY void m_0krnl_0600CBA8(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 4);
}
SH2_ENTRY void m_0krnl_0600CBC0(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 5);
}
SH2_ENTRY void m_0krnl_0600CBDC(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 6);
}
SH2_ENTRY void m_0krnl_0600CBFC(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 7);
}
SH2_ENTRY void m_0krnl_0600CC20(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 8);
}
SH2_ENTRY void m_0krnl_0600CC48(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 9);
}
SH2_ENTRY void m_0krnl_0600CC74(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 10);
}
SH2_ENTRY void m_0krnl_0600CCA4(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 11);
}
SH2_ENTRY void m_0krnl_0600CCD8(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 12);
}
SH2_ENTRY void m_0krnl_0600CD10(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 13);
}
SH2_ENTRY void m_0krnl_0600CD4C(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 14);
}
SH2_ENTRY void m_0krnl_0600CD8C(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 15);
}
SH2_ENTRY void m_0krnl_0600CDD0(sh2_ctx *c) {
    at_distance(c, c->r[12], -2, 16);
}

// Family 6: from R7 - R13 + 1.
SH2_ENTRY void m_0krnl_0600CE18(sh2_ctx *c) {
    // From here the base is R13. At the starting values R12 = 4 and R13 = 8, the R12 families
    // reach distances 2 to 6 and the R13 families 7 to 9, so together they cover 2 to 9 without a
    // gap.
    at_distance(c, c->r[13], 1, 1);
}
SH2_ENTRY void m_0krnl_0600CE24(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 2);
}
SH2_ENTRY void m_0krnl_0600CE34(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 3);
}
SH2_ENTRY void m_0krnl_0600CE48(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 4);
}
SH2_ENTRY void m_0krnl_0600CE60(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 5);
}
SH2_ENTRY void m_0krnl_0600CE7C(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 6);
}
SH2_ENTRY void m_0krnl_0600CE9C(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 7);
}
SH2_ENTRY void m_0krnl_0600CEC0(sh2_ctx *c) {
    // At R13 = 8 the effective distance is 7, so this is the first count of the family that
    // overlaps: the eighth byte repeats the first one stored.
    at_distance(c, c->r[13], 1, 8);
}
SH2_ENTRY void m_0krnl_0600CEE8(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 9);
}
SH2_ENTRY void m_0krnl_0600CF14(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 10);
}
SH2_ENTRY void m_0krnl_0600CF44(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 11);
}
SH2_ENTRY void m_0krnl_0600CF78(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 12);
}
SH2_ENTRY void m_0krnl_0600CFB0(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 13);
}
SH2_ENTRY void m_0krnl_0600CFEC(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 14);
}
SH2_ENTRY void m_0krnl_0600D02C(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 15);
}
SH2_ENTRY void m_0krnl_0600D070(sh2_ctx *c) {
    at_distance(c, c->r[13], 1, 16);
}

// Family 7: from R7 - R13.
SH2_ENTRY void m_0krnl_0600D0B8(sh2_ctx *c) {
    // R13 is always set together with R12 as its double, so R12 = 0x120 gives R13 = 0x240 and a
    // source at R7 - 576.
    at_distance(c, c->r[13], 0, 1);
}
SH2_ENTRY void m_0krnl_0600D0C2(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 2);
}
SH2_ENTRY void m_0krnl_0600D0D0(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 3);
}
SH2_ENTRY void m_0krnl_0600D0E2(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 4);
}
SH2_ENTRY void m_0krnl_0600D0F8(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 5);
}
SH2_ENTRY void m_0krnl_0600D112(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 6);
}
SH2_ENTRY void m_0krnl_0600D130(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 7);
}
SH2_ENTRY void m_0krnl_0600D152(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 8);
}
SH2_ENTRY void m_0krnl_0600D178(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 9);
}
SH2_ENTRY void m_0krnl_0600D1A2(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 10);
}
SH2_ENTRY void m_0krnl_0600D1D0(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 11);
}
SH2_ENTRY void m_0krnl_0600D202(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 12);
}
SH2_ENTRY void m_0krnl_0600D238(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 13);
}
SH2_ENTRY void m_0krnl_0600D272(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 14);
}
SH2_ENTRY void m_0krnl_0600D2B0(sh2_ctx *c) {
    at_distance(c, c->r[13], 0, 15);
}
SH2_ENTRY void m_0krnl_0600D2F2(sh2_ctx *c) {
    // At R13 = 8 this writes the last eight bytes twice, the second time from the copy it has just
    // stored.
    at_distance(c, c->r[13], 0, 16);
}

// Family 8: from R7 - R13 - 1.
SH2_ENTRY void m_0krnl_0600D338(sh2_ctx *c) {
    // The effective distance is R13 + 1, which is 9 at the start of a stream.
    at_distance(c, c->r[13], -1, 1);
}
SH2_ENTRY void m_0krnl_0600D344(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 2);
}
SH2_ENTRY void m_0krnl_0600D354(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 3);
}
SH2_ENTRY void m_0krnl_0600D368(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 4);
}
SH2_ENTRY void m_0krnl_0600D380(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 5);
}
SH2_ENTRY void m_0krnl_0600D39C(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 6);
}
SH2_ENTRY void m_0krnl_0600D3BC(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 7);
}
SH2_ENTRY void m_0krnl_0600D3E0(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 8);
}
SH2_ENTRY void m_0krnl_0600D408(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 9);
}
SH2_ENTRY void m_0krnl_0600D434(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 10);
}
SH2_ENTRY void m_0krnl_0600D464(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 11);
}
SH2_ENTRY void m_0krnl_0600D498(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 12);
}
SH2_ENTRY void m_0krnl_0600D4D0(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 13);
}
SH2_ENTRY void m_0krnl_0600D50C(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 14);
}
SH2_ENTRY void m_0krnl_0600D54C(sh2_ctx *c) {
    at_distance(c, c->r[13], -1, 15);
}
SH2_ENTRY void m_0krnl_0600D590(sh2_ctx *c) {
    // At R13 = 8 this copies nine bytes and then the first seven of them again. The furthest reach
    // of the eight families is here: R12 = 0xFFFF gives R13 = 0x1FFFE and a source at R7 - 131071.
    at_distance(c, c->r[13], -1, 16);
}
