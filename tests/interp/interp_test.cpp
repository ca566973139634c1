// Hand-derived cases for what qemu cannot check: delay slots, traps, SR, MAC, divide steps,
// hand-over to native code, fatal faults and re-entrancy.
#include <gtest/gtest.h>

#include <setjmp.h>

#include <functional>
#include <string>
#include <vector>

#include "interp/sh2asm.h"
#include "runtime/sh2.h"

using namespace sh2asm;

namespace {

constexpr uint32_t A = 0x06001000;     // code under test
constexpr uint32_t T = 0x06001100;     // branch target
constexpr uint32_t W = 0x06001200;     // the wrong target (what a late read of the register gives)
constexpr uint32_t DATA = 0x06010000;  // operands
constexpr uint32_t STACK = 0x0600F000;

class Interp : public ::testing::Test {
protected:
    void SetUp() override {
        sh2_test_reset();
        c = {};
        c.r[15] = STACK;
        c.pr = SH2_SENTINEL_PR;
    }
    void TearDown() override { sh2_test_reset(); }
    void run(uint32_t pc = A) { sh2_interpret(&c, pc); }
    sh2_ctx c;
};

// --- Instruction semantics ----------------------------------------------------------------------

struct alu_case {
    const char *name;
    uint16_t op;  // with n = 1, m = 2
    uint32_t rn, rm, t;
    uint32_t want_rn, want_t;
};

TEST_F(Interp, RegisterInstructions) {
    const alu_case cases[] = {
        {"add", ins("add r2,r1"), 5, 7, 0, 12, 0},
        {"addc carry in and out", ins("addc r2,r1"), 0xFFFFFFFF, 0, 1, 0, 1},
        {"addc no carry", ins("addc r2,r1"), 1, 2, 1, 4, 0},
        {"addv overflow", ins("addv r2,r1"), 0x7FFFFFFF, 1, 0, 0x80000000, 1},
        {"addv negative no overflow", ins("addv r2,r1"), 0xFFFFFFFF, 0xFFFFFFFF, 1, 0xFFFFFFFE, 0},
        {"sub", ins("sub r2,r1"), 5, 7, 1, 0xFFFFFFFE, 1},
        {"subc borrow", ins("subc r2,r1"), 0, 0, 1, 0xFFFFFFFF, 1},
        {"subc no borrow", ins("subc r2,r1"), 9, 3, 1, 5, 0},
        {"subv overflow", ins("subv r2,r1"), 0x80000000, 1, 0, 0x7FFFFFFF, 1},
        {"subv none", ins("subv r2,r1"), 3, 5, 1, 0xFFFFFFFE, 0},
        {"negc", ins("negc r2,r1"), 0, 1, 1, 0xFFFFFFFE, 1},
        {"negc zero", ins("negc r2,r1"), 0, 0, 0, 0, 0},
        {"neg", ins("neg r2,r1"), 0, 5, 0, 0xFFFFFFFB, 0},
        {"not", ins("not r2,r1"), 0, 0x0F0F0000, 0, 0xF0F0FFFF, 0},
        {"and", ins("and r2,r1"), 0xFF00FF00, 0x0FF00FF0, 0, 0x0F000F00, 0},
        {"or", ins("or r2,r1"), 0xFF000000, 0x000000FF, 0, 0xFF0000FF, 0},
        {"xor", ins("xor r2,r1"), 0xFFFF0000, 0xFF00FF00, 0, 0x00FFFF00, 0},
        {"tst zero", ins("tst r2,r1"), 0xF0, 0x0F, 0, 0xF0, 1},
        {"tst nonzero", ins("tst r2,r1"), 0xF0, 0x10, 1, 0xF0, 0},
        {"cmp/str match", ins("cmp/str r2,r1"), 0x12345678, 0xAB34CDEF, 0, 0x12345678, 1},
        {"cmp/str none", ins("cmp/str r2,r1"), 0x12345678, 0x21436587, 1, 0x12345678, 0},
        {"xtrct", ins("xtrct r2,r1"), 0x11223344, 0x55667788, 0, 0x77881122, 0},
        {"swap.b", ins("swap.b r2,r1"), 0, 0x11223344, 0, 0x11224433, 0},
        {"swap.w", ins("swap.w r2,r1"), 0, 0x11223344, 0, 0x33441122, 0},
        {"extu.b", ins("extu.b r2,r1"), 0, 0xFFFFFF80, 0, 0x80, 0},
        {"extu.w", ins("extu.w r2,r1"), 0, 0xFFFF8001, 0, 0x8001, 0},
        {"exts.b", ins("exts.b r2,r1"), 0, 0x80, 0, 0xFFFFFF80, 0},
        {"exts.w", ins("exts.w r2,r1"), 0, 0x8000, 0, 0xFFFF8000, 0},
        {"cmp/eq", ins("cmp/eq r2,r1"), 4, 4, 0, 4, 1},
        {"cmp/hs", ins("cmp/hs r2,r1"), 0xFFFFFFFF, 1, 0, 0xFFFFFFFF, 1},
        {"cmp/ge signed", ins("cmp/ge r2,r1"), 0xFFFFFFFF, 1, 1, 0xFFFFFFFF, 0},
        {"cmp/hi equal", ins("cmp/hi r2,r1"), 3, 3, 1, 3, 0},
        {"cmp/gt", ins("cmp/gt r2,r1"), 1, 0xFFFFFFFF, 0, 1, 1},
        {"shll", ins("shll r1"), 0x80000001, 0, 0, 2, 1},
        {"shlr", ins("shlr r1"), 0x80000001, 0, 0, 0x40000000, 1},
        {"shal", ins("shal r1"), 0x40000000, 0, 1, 0x80000000, 0},
        {"shar", ins("shar r1"), 0x80000003, 0, 0, 0xC0000001, 1},
        {"rotl", ins("rotl r1"), 0x80000000, 0, 0, 1, 1},
        {"rotr", ins("rotr r1"), 1, 0, 0, 0x80000000, 1},
        {"rotcl", ins("rotcl r1"), 0x80000000, 0, 1, 1, 1},
        {"rotcr", ins("rotcr r1"), 2, 0, 1, 0x80000001, 0},
        {"shll2", ins("shll2 r1"), 0xC0000001, 0, 1, 4, 1},
        {"shlr8", ins("shlr8 r1"), 0x12345678, 0, 0, 0x00123456, 0},
        {"shll16", ins("shll16 r1"), 0x12345678, 0, 0, 0x56780000, 0},
        {"dt to zero", ins("dt r1"), 1, 0, 0, 0, 1},
        {"dt", ins("dt r1"), 0, 0, 1, 0xFFFFFFFF, 0},
        {"cmp/pz", ins("cmp/pz r1"), 0, 0, 0, 0, 1},
        {"cmp/pl", ins("cmp/pl r1"), 0, 0, 1, 0, 0},
        {"movt", ins("movt r1"), 7, 0, 1, 1, 1},
        {"add #-1", ins("add #-1,r1"), 0, 0, 0, 0xFFFFFFFF, 0},
        {"mov #-128", ins("mov #-128,r1"), 0, 0, 0, 0xFFFFFF80, 0},
    };
    for (const alu_case &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        put(A, {k.op, RTS, NOP});
        c.r[1] = k.rn;
        c.r[2] = k.rm;
        c.t = k.t;
        run();
        EXPECT_EQ(c.r[1], k.want_rn);
        EXPECT_EQ(c.t, k.want_t);
        EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    }
}

TEST_F(Interp, MultipliesAndTas) {
    put(A, {ins("muls.w r2,r1"), ins("sts macl,r10"), ins("mulu.w r2,r1"), ins("sts macl,r11"),
            ins("mul.l r2,r1"), ins("sts macl,r12"), ins("dmuls.l r2,r1"), ins("sts mach,r13"),
            ins("sts macl,r14"), ins("dmulu.l r2,r1"), ins("sts mach,r6"), ins("tas.b @r3"), ins("movt r8"),
            ins("tas.b @r3"), ins("movt r9"), RTS, NOP});
    c.r[1] = 0xFFFF8000;  // -32768 as a word
    c.r[2] = 0x00010003;  // 3 as a word
    c.r[3] = DATA;
    sh2_hi_wr8(DATA, 0);
    run();
    EXPECT_EQ(c.r[10], (uint32_t)(-32768 * 3));     // muls.w
    EXPECT_EQ(c.r[11], 0x8000u * 3);                // mulu.w
    EXPECT_EQ(c.r[12], 0xFFFF8000u * 0x00010003u);  // mul.l
    EXPECT_EQ(c.r[13], 0xFFFFFFFFu);                // dmuls.l high: negative
    EXPECT_EQ(c.r[14], (uint32_t)((int64_t)(int32_t)0xFFFF8000 * 0x00010003));
    EXPECT_EQ(c.r[6], (uint32_t)(((uint64_t)0xFFFF8000u * 0x00010003u) >> 32));  // dmulu.l high
    EXPECT_EQ(c.r[8], 1u) << "tas.b on a zero byte sets T";
    EXPECT_EQ(c.r[9], 0u) << "the second tas.b sees 0x80";
    EXPECT_EQ(sh2_hi_rd8(DATA), 0x80u);
}

TEST_F(Interp, MemoryForms) {
    // n == m forms: @-Rn stores the original Rm, @Rm+ keeps the loaded value.
    put(A, {ins("mov.l r1,@-r1"), ins("mov.l @r2+,r5"), ins("mov.l @r2+,r2"), ins("mov.b @r3+,r6"),
            ins("mov.w @r3+,r7"), ins("mov.l @(r0,r4),r8"), RTS, NOP});
    c.r[1] = DATA + 0x100;
    c.r[2] = DATA + 0x200;
    c.r[3] = DATA + 0x300;
    c.r[0] = 4;
    c.r[4] = DATA + 0x200;
    sh2_hi_wr32(DATA + 0x200, 0x11111111);
    sh2_hi_wr32(DATA + 0x204, 0x22222222);
    sh2_hi_wr8(DATA + 0x300, 0x80);
    sh2_hi_wr8(DATA + 0x301, 0x01);
    run();
    EXPECT_EQ(c.r[1], DATA + 0xFC);
    EXPECT_EQ(sh2_hi_rd32(DATA + 0xFC), DATA + 0x100);
    EXPECT_EQ(c.r[5], 0x11111111u);
    EXPECT_EQ(c.r[2], 0x22222222u);
    EXPECT_EQ(c.r[6], 0xFFFFFF80u) << "mov.b sign-extends";
    EXPECT_EQ(c.r[7], 0xFFFF8001u) << "mov.w at an odd address reads the word below";
    EXPECT_EQ(c.r[3], DATA + 0x303);
    EXPECT_EQ(c.r[8], 0x22222222u);
}

TEST_F(Interp, GbrForms) {
    put(A, {ins("mov.w r0,@(8,gbr)"), ins("mov.w @(8,gbr),r0"), ins("mov r0,r1"), ins("mov #4,r0"),
            ins("and.b #15,@(r0,gbr)"), ins("or.b #48,@(r0,gbr)"), ins("xor.b #1,@(r0,gbr)"),
            ins("tst.b #64,@(r0,gbr)"), ins("movt r2"), ins("mov.l @(4,gbr),r0"), RTS, NOP});
    c.gbr = DATA;
    c.r[0] = 0xABCD8765;
    sh2_hi_wr32(DATA + 4, 0xFFFFFFFF);
    run();
    EXPECT_EQ(c.r[1], 0xFFFF8765u);
    EXPECT_EQ(sh2_hi_rd8(DATA + 4), 0x3Eu);
    EXPECT_EQ(c.r[2], 1u);
    EXPECT_EQ(c.r[0], 0x3EFFFFFFu);
}

// --- MAC.W and MAC.L ----------------------------------------------------------------------------

struct mac_case {
    const char *name;
    bool longs;  // MAC.L, else MAC.W
    uint32_t s, mach, macl, a, b;
    uint32_t want_mach, want_macl;
};

TEST_F(Interp, MacSaturationEdges) {
    const mac_case cases[] = {
        {"w s0 plain", false, 0, 0, 0, 0x7FFF, 0x7FFF, 0, 0x3FFF0001},
        {"w s0 negative into 64 bits", false, 0, 0, 0, 0xFFFF, 0x0001, 0xFFFFFFFF, 0xFFFFFFFF},
        {"w s0 wraps past 2^64", false, 0, 0xFFFFFFFF, 0xFFFFFFFF, 1, 1, 0, 0},
        {"w s1 clamps high, MACH kept", false, 1, 0x12345678, 0x7FFFFFF0, 0x7FFF, 0x7FFF, 0x12345678,
         0x7FFFFFFF},
        {"w s1 clamps low", false, 1, 0, 0x80000010, 0x8000, 0x7FFF, 0, 0x80000000},
        {"w s1 in range", false, 1, 0, 5, 0xFFFD, 4, 0, 0xFFFFFFF9},
        {"w s1 exactly the top", false, 1, 0, 0x7FFFFFFE, 1, 1, 0, 0x7FFFFFFF},
        {"l s0 big product", true, 0, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0x3FFFFFFF, 0x00000001},
        {"l s0 wraps past 2^64", true, 0, 0xFFFFFFFF, 0xFFFFFFFF, 1, 1, 0, 0},
        {"l s0 keeps bits above 48", true, 0, 0x7FFF0000, 0, 0x10000, 0x10000, 0x7FFF0001, 0},
        {"l s1 clamps at 2^47-1", true, 1, 0x00007FFF, 0xFFFFFFF0, 0x100, 0x100, 0x00007FFF, 0xFFFFFFFF},
        {"l s1 clamps at -2^47", true, 1, 0xFFFF8000, 0x00000010, 0xFFFFFF00, 0x100, 0xFFFF8000, 0},
        {"l s1 exactly 2^47-1", true, 1, 0x00007FFF, 0xFFFFFFFE, 1, 1, 0x00007FFF, 0xFFFFFFFF},
        {"l s1 in range negative", true, 1, 0, 3, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFFFFFFFE},
    };
    for (const mac_case &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        // mac.x @r5+,@r4+ ; rts ; nop
        put(A, {(uint16_t)(k.longs ? ins("mac.l @r5+,@r4+") : ins("mac.w @r5+,@r4+")), RTS, NOP});
        c.r[4] = DATA;
        c.r[5] = DATA + 0x100;
        if (k.longs) {
            sh2_hi_wr32(DATA, k.a);
            sh2_hi_wr32(DATA + 0x100, k.b);
        } else {
            sh2_hi_wr16(DATA, k.a);
            sh2_hi_wr16(DATA + 0x100, k.b);
        }
        c.s = k.s;
        c.mach = k.mach;
        c.macl = k.macl;
        run();
        EXPECT_EQ(c.mach, k.want_mach);
        EXPECT_EQ(c.macl, k.want_macl);
        EXPECT_EQ(c.r[4], DATA + (k.longs ? 4 : 2));
        EXPECT_EQ(c.r[5], DATA + 0x100 + (k.longs ? 4 : 2));
    }
}

TEST_F(Interp, MacLSameRegisterReadsTwoWords) {
    put(A, {ins("mac.l @r4+,@r4+"), ins("mac.l @r4+,@r4+"), RTS, NOP});
    c.r[4] = DATA;
    sh2_hi_wr32(DATA, 3);
    sh2_hi_wr32(DATA + 4, 5);
    sh2_hi_wr32(DATA + 8, 0xFFFFFFFE);
    sh2_hi_wr32(DATA + 12, 7);
    run();
    EXPECT_EQ(c.r[4], DATA + 16);
    EXPECT_EQ(c.macl, 15u - 14u);
    EXPECT_EQ(c.mach, 0u);
}

// --- Divide steps: the run-time routines' step sequences -----------------------------------------

std::vector<uint16_t> rept(std::initializer_list<uint16_t> body, int times) {
    std::vector<uint16_t> v;
    for (int i = 0; i < times; ++i) v.insert(v.end(), body);
    return v;
}
void put_seq(uint32_t a, const std::vector<std::vector<uint16_t>> &parts) {
    for (const auto &p : parts)
        for (uint16_t w : p) {
            sh2_hi_wr16(a, w);
            a += 2;
        }
}

// Signed 32-bit division R0 = R1 / R0 with DIV0S and 32 x (ROTCL, DIV1), then ROTCL, ADDC.
void put_sdiv32(uint32_t a) {
    put_seq(a, {{mov_i(0, 2), mov(1, 3), ins("shll r3"), ins("subc r3,r3"), ins("subc r2,r1"),
                 ins("div0s r0,r3")},
                rept({ins("rotcl r1"), ins("div1 r0,r3")}, 32),
                {ins("rotcl r1"), ins("addc r2,r1"), mov(1, 0), RTS, NOP}});
}
// Signed 16-bit division: 16 x DIV1 with the divisor in the upper half.
void put_sdiv16(uint32_t a) {
    put_seq(a, {{ins("exts.w r0,r0"), ins("exts.w r1,r1"), mov_i(0, 2), mov(1, 3), ins("shll r3"),
                 ins("subc r2,r1"), ins("shll16 r0"), ins("div0s r0,r1")},
                rept({ins("div1 r0,r1")}, 16),
                {ins("exts.w r1,r0"), ins("rotcl r0"), ins("addc r2,r0"), RTS, NOP}});
}
// Unsigned division and remainder: DIV0U and 32 x (ROTCL, DIV1) over a zero high word.
void put_udiv32(uint32_t a) {
    put_seq(a, {{mov_i(0, 2), DIV0U},
                rept({ins("rotcl r1"), ins("div1 r0,r2")}, 32),
                {ins("rotcl r1"), mov(1, 0), RTS, NOP}});
}
// Signed 32-bit remainder: the same 32 steps on the one's complement dividend, then at most one
// correction step (DIV0S for the sign, SHAR + DIV1 to add or subtract the divisor once).
void put_srem32(uint32_t a) {
    put_seq(a, {{mov_i(0, 2), mov(1, 4), ins("shll r4"), ins("movt r4"), mov(1, 3), ins("shll r3"),
                 ins("subc r3,r3"), ins("sub r4,r1"), ins("div0s r0,r3")},
                rept({ins("rotcl r1"), ins("div1 r0,r3")}, 32)});
    uint32_t x = a + 2 * (9 + 64);
    put(x, {ins("div0s r2,r3"), ins("movt r5"), ins("cmp/eq r4,r5"), bf(x + 6, x + 14), CLRT,
            bra(x + 10, x + 20), NOP, ins("div0s r0,r3"), ins("shar r3"), ins("div1 r0,r3"), ins("add r4,r3"),
            mov(3, 0), RTS, NOP});
}
void put_urem32(uint32_t a) {
    // ...; bt 1f ; add r3,r0 ; rts ; nop ; 1: mov r3,r0 ; rts ; nop
    put_seq(a, {{mov_i(0, 3), mov(0, 4), DIV0U}, rept({ins("rotcl r1"), ins("div1 r4,r3")}, 32), {}});
    uint32_t tail = a + 2 * (3 + 64);
    put(tail, {bt(tail, tail + 8), ins("add r3,r0"), RTS, NOP, mov(3, 0), RTS, NOP});
}

struct div_case {
    const char *name;
    void (*routine)(uint32_t);
    uint32_t dividend, divisor;
    uint32_t want_r0;
    int want_t;  // -1: not checked
};

TEST_F(Interp, DivideStepSequences) {
    const div_case cases[] = {
        {"7/2", put_sdiv32, 7, 2, 3, 0},
        {"-7/2", put_sdiv32, (uint32_t)-7, 2, (uint32_t)-3, 0},
        {"7/-2", put_sdiv32, 7, (uint32_t)-2, (uint32_t)-3, 0},
        {"-7/-2", put_sdiv32, (uint32_t)-7, (uint32_t)-2, 3, 0},
        {"0x80000000/-1", put_sdiv32, 0x80000000, 0xFFFFFFFF, 0x80000000, 0},
        {"-1/2 signed", put_sdiv32, 0xFFFFFFFF, 2, 0, 1},
        {"-5/7 gives T = 1", put_sdiv32, (uint32_t)-5, 7, 0, 1},
        {"5/-7 gives T = 1", put_sdiv32, 5, (uint32_t)-7, 0, 1},
        {"0/-7 gives T = 1 (zero counts as non-negative)", put_sdiv32, 0, (uint32_t)-7, 0, 1},
        {"0/7 gives T = 0", put_sdiv32, 0, 7, 0, 0},
        {"1000000/-3", put_sdiv32, 1000000, (uint32_t)-3, (uint32_t)-333333, 0},
        {"0xFFFFFFFF/2 unsigned", put_udiv32, 0xFFFFFFFF, 2, 0x7FFFFFFF, 0},
        {"0xFFFFFFFF/10 unsigned", put_udiv32, 0xFFFFFFFF, 10, 429496729, 0},
        {"0x80000000/0x80000001 unsigned", put_udiv32, 0x80000000, 0x80000001, 0, 0},
        {"-7%2", put_srem32, (uint32_t)-7, 2, (uint32_t)-1, -1},
        {"7%-2", put_srem32, 7, (uint32_t)-2, 1, -1},
        {"-7%-2", put_srem32, (uint32_t)-7, (uint32_t)-2, (uint32_t)-1, -1},
        {"0x80000000%-1", put_srem32, 0x80000000, 0xFFFFFFFF, 0, -1},
        {"-1%10 signed", put_srem32, 0xFFFFFFFF, 10, 0xFFFFFFFF, -1},
        {"-100%7", put_srem32, (uint32_t)-100, 7, (uint32_t)-2, -1},
        {"5%-7", put_srem32, 5, (uint32_t)-7, 5, -1},
        {"1000000007%1000", put_srem32, 1000000007, 1000, 7, -1},
        {"0xFFFFFFFF%10 unsigned", put_urem32, 0xFFFFFFFF, 10, 5, -1},
        {"0xFFFFFFFF%2 unsigned", put_urem32, 0xFFFFFFFF, 2, 1, -1},
        {"12345%12345 unsigned", put_urem32, 12345, 12345, 0, -1},
        {"16-bit -100/3", put_sdiv16, 0xABCDFF9C, 3, (uint32_t)-33, -1},
        {"16-bit -32768/-1", put_sdiv16, 0x8000, 0xFFFF, 0x8000, -1},
        {"16-bit 32767/-2", put_sdiv16, 0x7FFF, 0x1234FFFE, (uint32_t)-16383, -1},
    };
    for (const div_case &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        k.routine(A);
        c.r[1] = k.dividend;
        c.r[0] = k.divisor;
        run();
        EXPECT_EQ(c.r[0], k.want_r0);
        if (k.want_t >= 0) {
            EXPECT_EQ(c.t, (uint32_t)k.want_t);
        }
        if (k.routine == put_sdiv32) {
            EXPECT_EQ(c.r[1], k.want_r0) << "R1 holds the quotient as well";
            EXPECT_EQ(c.m, k.divisor >> 31) << "M is the divisor's sign";
        }
        if (k.routine == put_udiv32) {
            EXPECT_EQ(c.r[1], k.want_r0);
        }
        if (k.routine == put_urem32) {
            EXPECT_EQ(c.m, 0u);
            EXPECT_EQ(c.q, c.t ^ 1) << "after DIV0U, T = 1 exactly when Q = M = 0";
        }
    }
}

TEST_F(Interp, RepeatedDivideStepsWithSharedRegisters) {
    // Repeated steps whose registers coincide read what the step before wrote: div1 r1,r1 and
    // rotcl r1 ; div1 r0,r1. Each is checked against as many single steps.
    struct {
        const char *name;
        std::vector<uint16_t> pair;
    } cases[] = {
        {"div1 r1,r1", {ins("div1 r1,r1")}},
        {"rotcl r1 ; div1 r0,r1", {ins("rotcl r1"), ins("div1 r0,r1")}},
        {"rotcl r0 ; div1 r0,r1", {ins("rotcl r0"), ins("div1 r0,r1")}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        std::vector<uint16_t> code;
        for (int i = 0; i < 5; ++i) code.insert(code.end(), k.pair.begin(), k.pair.end());
        code.push_back(RTS);
        code.push_back(NOP);
        for (size_t i = 0; i < code.size(); ++i) sh2_hi_wr16(A + 2 * (uint32_t)i, code[i]);
        c.r[0] = 0x12345679;
        c.r[1] = 0x9ABCDEF1;
        c.q = 1;
        c.t = 1;
        sh2_ctx want = c;
        for (int i = 0; i < 5; ++i) {
            if (k.pair.size() == 2) {
                const int q = (k.pair[0] >> 8) & 15;
                uint32_t t = want.r[q] >> 31;
                want.r[q] = want.r[q] << 1 | want.t;
                want.t = t;
            }
            const uint16_t d = k.pair.back();
            sh2_div1(&want, (d >> 8) & 15, (d >> 4) & 15);
        }
        run();
        EXPECT_EQ(c.r[0], want.r[0]);
        EXPECT_EQ(c.r[1], want.r[1]);
        EXPECT_EQ(c.t, want.t);
        EXPECT_EQ(c.q, want.q);
    }
}

TEST_F(Interp, Div0sAndDiv0u) {
    put(A, {ins("div0s r2,r1"), ins("movt r10"), DIV0U, RTS, NOP});
    c.r[1] = 0x80000000;
    c.r[2] = 1;
    run(A);
    EXPECT_EQ(c.r[10], 1u);
    EXPECT_EQ(c.q | c.m | c.t, 0u);
    SetUp();
    put(A, {ins("div0s r2,r1"), RTS, NOP});
    c.r[1] = 1;
    c.r[2] = 0x80000000;
    run();
    EXPECT_EQ(c.q, 0u);
    EXPECT_EQ(c.m, 1u);
    EXPECT_EQ(c.t, 1u);
}

// --- SR -----------------------------------------------------------------------------------------

TEST_F(Interp, SrPackAndUnpack) {
    struct {
        uint32_t in, packed, t, s, i, q, m;
    } cases[] = {
        {0xFFFFFFFF, 0x3F3, 1, 1, 15, 1, 1}, {0x00000000, 0x000, 0, 0, 0, 0, 0},
        {0x0000030C, 0x300, 0, 0, 0, 1, 1},  {0x000000F2, 0x0F2, 0, 1, 15, 0, 0},
        {0xFFFFFC0C, 0x000, 0, 0, 0, 0, 0},  {0x00000151, 0x151, 1, 0, 5, 1, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.in);
        SetUp();
        // ldc r1,sr ; stc sr,r2 ; stc.l sr,@-r15 ; ldc.l @r15+,sr after a store of r1 ; stc sr,r3
        put(A, {ldc_sr(1), stc_sr(2), ins("stc.l sr,@-r15"), ins("mov.l @r15,r10"), movl_st(1, 15),
                ins("ldc.l @r15+,sr"), stc_sr(3), RTS, NOP});
        c.r[1] = k.in;
        run();
        EXPECT_EQ(c.r[2], k.packed);
        EXPECT_EQ(c.r[10], k.packed);
        EXPECT_EQ(c.r[3], k.packed);
        EXPECT_EQ(c.t, k.t);
        EXPECT_EQ(c.s, k.s);
        EXPECT_EQ(c.i, k.i);
        EXPECT_EQ(c.q, k.q);
        EXPECT_EQ(c.m, k.m);
        EXPECT_EQ(c.r[15], STACK);
    }
}

// --- Delayed branches ---------------------------------------------------------------------------

// Code at A: sts.l pr,@-r15 ; <branch> ; <slot> ; add #1,r3 ; lds.l @r15+,pr ; rts ; nop
// The right target T and the wrong one W each set a marker in r0 and leave: a call target returns,
// a jump target branches to the epilogue.
constexpr uint32_t kEpilogue = A + 8;
void put_frame(uint16_t branch, uint16_t slot, bool call) {
    put(A, {stsl_pr(15), branch, slot, add_i(1, 3), ldsl_pr(15), RTS, NOP});
    if (call) {
        put(T, {mov_i(0x11, 0), RTS, NOP});
        put(W, {mov_i(0x22, 0), RTS, NOP});
    } else {
        put(T, {mov_i(0x11, 0), bra(T + 2, kEpilogue), NOP});
        put(W, {mov_i(0x22, 0), bra(W + 2, kEpilogue), NOP});
    }
}

struct branch_case {
    const char *name;
    uint16_t branch, slot;
    bool call;
    std::function<void(sh2_ctx &)> setup;
    std::function<void(const sh2_ctx &)> check;
};

TEST_F(Interp, DelayedBranchesReadTheirRegisterBeforeTheSlot) {
    const uint32_t at = A + 2;  // address of the branch
    const branch_case cases[] = {
        {"bra", bra(at, T), mov_i(5, 6), false, [](sh2_ctx &) {},
         [](const sh2_ctx &x) { EXPECT_EQ(x.r[6], 5u); }},
        {"jmp @r4, slot changes r4", jmp(4), mov(5, 4), false, [](sh2_ctx &x) { x.r[4] = T, x.r[5] = W; },
         [](const sh2_ctx &x) { EXPECT_EQ(x.r[4], W); }},
        {"braf r4, slot changes r4", braf(4), mov(5, 4), false,
         [at](sh2_ctx &x) { x.r[4] = T - (at + 4), x.r[5] = W - (at + 4); }, [](const sh2_ctx &) {}},
        {"bt/s, slot clears T", bts(at, T), CLRT, false, [](sh2_ctx &x) { x.t = 1; },
         [](const sh2_ctx &x) { EXPECT_EQ(x.t, 0u); }},
        {"bf/s, slot sets T", bfs(at, T), SETT, false, [](sh2_ctx &x) { x.t = 0; },
         [](const sh2_ctx &x) { EXPECT_EQ(x.t, 1u); }},
        {"bsr, PR set before the slot", bsr(at, T), sts_pr(7), true, [](sh2_ctx &) {},
         [at](const sh2_ctx &x) { EXPECT_EQ(x.r[7], at + 4); }},
        {"jsr @r4, slot changes r4", jsr(4), mov(5, 4), true, [](sh2_ctx &x) { x.r[4] = T, x.r[5] = W; },
         [](const sh2_ctx &) {}},
        {"jsr @r4, PR set before the slot", jsr(4), sts_pr(7), true, [](sh2_ctx &x) { x.r[4] = T; },
         [at](const sh2_ctx &x) { EXPECT_EQ(x.r[7], at + 4); }},
        {"bsrf r4, slot changes r4", bsrf(4), mov(5, 4), true,
         [at](sh2_ctx &x) { x.r[4] = T - (at + 4), x.r[5] = W - (at + 4); }, [](const sh2_ctx &) {}},
        {"bsrf r4, PR set before the slot", bsrf(4), sts_pr(7), true,
         [at](sh2_ctx &x) { x.r[4] = T - (at + 4); }, [at](const sh2_ctx &x) { EXPECT_EQ(x.r[7], at + 4); }},
    };
    for (const branch_case &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        put_frame(k.branch, k.slot, k.call);
        k.setup(c);
        run();
        EXPECT_EQ(c.r[0], 0x11u) << "went to the target computed before the slot";
        EXPECT_EQ(c.r[3], k.call ? 1u : 0u) << "a call comes back after its slot; a jump does not";
        EXPECT_EQ(c.next, SH2_SENTINEL_PR);
        EXPECT_EQ(c.r[15], STACK);
        k.check(c);
    }
}

TEST_F(Interp, RtsTakesPrBeforeItsSlot) {
    put(A, {RTS, lds_pr(5)});
    c.pr = 0xFFFFFF00;
    c.r[5] = 0x06005000;
    run();
    EXPECT_EQ(c.next, 0xFFFFFF00u);
    EXPECT_EQ(c.pr, 0x06005000u);
}

TEST_F(Interp, BtSNotTakenRunsTheNextInstructionNormally) {
    // bt/s not taken: the following instruction is no delay slot, so a branch there is legal.
    put(A, {bts(A, T), bra(A + 2, W), NOP});
    put(T, {mov_i(0x11, 0), RTS, NOP});
    put(W, {mov_i(0x22, 0), RTS, NOP});
    c.t = 0;
    run();
    EXPECT_EQ(c.r[0], 0x22u);
    SetUp();
    put(A, {bfs(A, T), bra(A + 2, W), NOP});
    put(W, {mov_i(0x22, 0), RTS, NOP});
    c.t = 1;
    run();
    EXPECT_EQ(c.r[0], 0x22u);
}

TEST_F(Interp, BtBfAreNotDelayed) {
    put(A, {bt(A, T), add_i(1, 3), bf(A + 4, T), add_i(1, 3), RTS, NOP});
    put(T, {add_i(0x10, 3), RTS, NOP});
    c.t = 0;
    run();
    EXPECT_EQ(c.r[3], 0x11u) << "bt not taken falls through; bf taken skips what follows";
}

TEST_F(Interp, PcRelativeOperandsInATakenBranchSlot) {
    // target T = 0x06001100: T + 2 = 0x06001102 -> (& ~3) = 0x06001100.
    // Without the slot rule the base would be the slot's own address + 4 = A + 6 (0x06001004 & ~3).
    const uint32_t at = A;
    struct {
        const char *name;
        uint16_t slot;
        uint32_t want_reg;  // register 1 (mova: r0)
        bool is_mova;
    } cases[] = {
        {"mova", mova(3), ((T + 2) & ~3u) + 12, true},
        {"mov.l @(d,pc)", movl_pc(3, 1), 0x600DF00D, false},
        {"mov.w @(d,pc)", movw_pc(7, 1), 0xFFFFBEEF, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        put(A, {bra(at, T), k.slot});
        put(T, {RTS, NOP});
        sh2_hi_wr32(((T + 2) & ~3u) + 12, 0x600DF00D);
        sh2_hi_wr16(T + 2 + 14, 0xBEEF);
        sh2_hi_wr32(((A + 2 + 4) & ~3u) + 12, 0xBAD0BAD0);  // where the slot's own address + 4 would read
        sh2_hi_wr16(A + 2 + 4 + 14, 0xBAD1);
        run();
        EXPECT_EQ(k.is_mova ? c.r[0] : c.r[1], k.want_reg);
    }
    // The same instructions outside a slot use their own address + 4.
    SetUp();
    put(A, {mova(2), movl_pc(2, 1), movw_pc(4, 2), RTS, NOP, 0x1111, 0x2222, 0x3333, 0x4444, 0x5555});
    run();
    EXPECT_EQ(c.r[0], A + 12);
    EXPECT_EQ(c.r[1], 0x22223333u);
    EXPECT_EQ(c.r[2], 0x4444u);
}

// --- TRAPA and RTE ------------------------------------------------------------------------------

constexpr uint32_t VBR = 0x06002000;

TEST_F(Interp, TrapaRteRoundTrip) {
    put(A, {trapa(0x20), add_i(0x10, 1), stc_sr(9), RTS, NOP});
    put(0x06003000, {add_i(1, 1), movl_ld(15, 10), ins("mov.l @(4,r15),r11"), CLRT, RTE, NOP});
    sh2_hi_wr32(VBR + 0x20 * 4, 0x06003000);
    c.vbr = VBR;
    sh2_set_sr(&c, 0x251);  // M, I = 5, T
    run();
    EXPECT_EQ(c.r[1], 0x11u);
    EXPECT_EQ(c.r[10], A + 2) << "trapa pushes the address after it";
    EXPECT_EQ(c.r[11], 0x251u) << "and the packed SR below it";
    EXPECT_EQ(c.r[9], 0x251u) << "rte restores SR";
    EXPECT_EQ(c.r[15], STACK);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
}

TEST_F(Interp, TrapaNests) {
    put(A, {trapa(0x20), add_i(0x10, 1), RTS, NOP});
    put(0x06003000, {add_i(1, 1), trapa(0x21), add_i(1, 1), RTE, NOP});
    put(0x06003100, {add_i(0x40, 1), RTE, NOP});
    sh2_hi_wr32(VBR + 0x20 * 4, 0x06003000);
    sh2_hi_wr32(VBR + 0x21 * 4, 0x06003100);
    c.vbr = VBR;
    run();
    EXPECT_EQ(c.r[1], 0x52u);
    EXPECT_EQ(c.r[15], STACK);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
}

TEST_F(Interp, RteAtDepthZeroEndsTheRunAndMasksSrBeforeItsSlot) {
    c.r[15] = STACK - 8;
    sh2_hi_wr32(STACK - 8, 0x06004444);
    sh2_hi_wr32(STACK - 4, 0xFFFFFFFF);
    put(A, {RTE, stc_sr(2)});
    run();
    EXPECT_EQ(c.next, 0x06004444u);
    EXPECT_EQ(c.r[2], 0x3F3u);
    EXPECT_EQ(c.r[15], STACK);
    SetUp();
    c.r[15] = STACK - 8;
    sh2_hi_wr32(STACK - 8, 0x06004444);
    sh2_hi_wr32(STACK - 4, 0x00000100);
    put(A, {RTE, mov(15, 6)});
    run();
    EXPECT_EQ(c.r[6], STACK) << "R15 is restored before the slot";
    EXPECT_EQ(c.q, 1u);
}

// --- Stops and hand-over ------------------------------------------------------------------------

TEST_F(Interp, HostAddressesStop) {
    run(0xFFFF0000);
    EXPECT_EQ(c.next, 0xFFFF0000u);
    SetUp();
    c.r[4] = 0xFFFFFF00;
    put(A, {jmp(4), mov_i(1, 5)});
    run();
    EXPECT_EQ(c.next, 0xFFFFFF00u);
    EXPECT_EQ(c.r[5], 1u);
}

int g_native_calls;
void native_add100(sh2_ctx *x) {
    ++g_native_calls;
    x->r[0] += 100;
    x->next = x->pr;
}
void native_elsewhere(sh2_ctx *x) {
    ++g_native_calls;
    x->next = 0x06001180;  // returns to an address other than PR
}

TEST_F(Interp, ConditionalDelayedBranchesInsideARun) {
    // bt/s and bf/s followed by mova: taken, mova is a delay slot (target + 2); not taken, it is an
    // ordinary instruction (its own address + 4) and the code goes on after it.
    for (bool bf : {false, true})
        for (bool taken : {false, true}) {
            SCOPED_TRACE(std::string(bf ? "bf/s" : "bt/s") + (taken ? " taken" : " not taken"));
            SetUp();
            put(A, {bf ? bfs(A, T) : bts(A, T), mova(1), add_i(1, 3), RTS, NOP});
            put(T, {add_i(0x10, 3), RTS, NOP});
            c.t = (taken != bf) ? 1 : 0;
            for (int round = 0; round < 2; ++round) {  // the second time from the decoded run
                c.r[3] = 0;
                c.pr = SH2_SENTINEL_PR;
                run();
                EXPECT_EQ(c.r[0], taken ? ((T + 2) & ~3u) + 4 : ((A + 2 + 4) & ~3u) + 4);
                EXPECT_EQ(c.r[3], taken ? 0x10u : 1u);
            }
        }
    // Not taken, the instruction after it is an ordinary one: a native entry there takes over.
    g_native_calls = 0;
    SetUp();
    put(A, {bts(A, T), add_i(1, 0), RTS, NOP});
    put(T, {RTS, NOP});
    sh2_ftab_h[sh2_slot_index(A + 2)] = native_add100;
    c.t = 0;
    run();
    EXPECT_EQ(c.r[0], 100u);
    c.t = 1;
    c.r[0] = 0;
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[0], 1u) << "taken, it is the delay slot and runs here";
    EXPECT_EQ(g_native_calls, 1);
}

TEST_F(Interp, JumpsWithTheirSlotInTheRunGoOnAsOrdinaryCode) {
    // A run ending in a jump and its slot finishes the jump at its end: the slot has run once, and
    // the code at the target is no delay slot (mova there adds its own address + 4).
    struct jump_case {
        const char *name;
        uint16_t jump;
        uint32_t r2, t;
    };
    const jump_case cases[] = {
        {"bra", bra(A, T), 0, 0},  {"braf", braf(2), T - (A + 4), 0}, {"jmp", jmp(2), T, 0},
        {"bt/s", bts(A, T), 0, 1}, {"bf/s", bfs(A, T), 0, 0},
    };
    for (const jump_case &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        put(A, {k.jump, add_i(1, 3)});
        put(T, {mova(1), RTS, NOP});
        for (int round = 0; round < 2; ++round) {  // the second time from the decoded run
            c.r[2] = k.r2;
            c.r[3] = 0;
            c.t = k.t;
            c.pr = SH2_SENTINEL_PR;
            run();
            EXPECT_EQ(c.r[3], 1u);
            EXPECT_EQ(c.r[0], ((T + 4) & ~3u) + 4);
            EXPECT_EQ(c.next, SH2_SENTINEL_PR);
        }
    }
}

TEST_F(Interp, DelaySlotsBeforeTheEndOfTheirRun) {
    // A slot just before its run's end goes on to the end's work directly: a slot that leaves work
    // RAM or stores into code still finishes its branch, after the slot and with what it changed.
    constexpr uint32_t LO = 0x00200010;  // low work RAM, through the bus: the run is left there
    struct {
        const char *name;
        std::vector<uint16_t> code, target;  // at A and at T
        uint32_t r1, t;
        uint32_t want_r0, want_r1;
    } cases[] = {
        {"bra, a load from the low bank",
         {bra(A, T), ins("mov.l @r1,r0")},
         {add_i(1, 0), RTS, NOP},
         LO,
         0,
         0x11,
         LO},
        {"bra, a store over the target",
         {bra(A, T), ins("mov.w r2,@r1")},
         {mov_i(0x11, 0), RTS, NOP},
         T,
         0,
         0x55,
         T},
        {"bra, a nop", {bra(A, T), NOP}, {mov_i(0x11, 0), RTS, NOP}, 0, 0, 0x11, 0},
        {"bf/s in a run, a store to the low bank",
         {bfs(A, T), ins("mov.l r3,@r1"), mov_i(0x22, 0), RTS, NOP},
         {ins("mov.l @r1,r0"), RTS, NOP},
         LO,
         0,
         0x33,
         LO},
        {"bt/s in a run, a pop from the low bank",
         {bts(A, T), ins("mov.l @r1+,r0"), mov_i(0x22, 0), RTS, NOP},
         {add_i(1, 0), RTS, NOP},
         LO,
         1,
         0x11,
         LO + 4},
        {"bt/s in a run not taken, the pop runs as the next instruction",
         {bts(A, T), ins("mov.l @r1+,r0"), add_i(0x22, 0), RTS, NOP},
         {mov_i(0x33, 0), RTS, NOP},
         LO,
         0,
         0x32,
         LO + 4},
        {"rts, a pop from the low bank", {RTS, ins("mov.l @r1+,r0")}, {}, LO, 0, 0x10, LO + 4},
        {"jsr, the slot before the callee",
         {ins("sts.l pr,@-r15"), NOP, jsr(4), add_i(1, 0), ins("lds.l @r15+,pr"), RTS, NOP},
         {ins("add r0,r0"), RTS, NOP},
         0,
         0,
         2,
         0},
        {"jsr after a push, the slot before the callee",
         {ins("sts.l pr,@-r15"), jsr(4), add_i(1, 0), ins("lds.l @r15+,pr"), RTS, NOP},
         {ins("add r0,r0"), RTS, NOP},
         0,
         0,
         2,
         0},
        {"jsr, a load from the low bank",
         {ins("sts.l pr,@-r15"), NOP, jsr(4), ins("mov.l @r1,r0"), ins("lds.l @r15+,pr"), RTS, NOP},
         {ins("add r0,r0"), RTS, NOP},
         LO,
         0,
         0x20,
         LO},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        for (size_t i = 0; i < k.code.size(); ++i) sh2_hi_wr16(A + 2 * (uint32_t)i, k.code[i]);
        for (int round = 0; round < 2; ++round) {  // decoded afresh, then from the cache
            for (size_t i = 0; i < k.target.size(); ++i) sh2_hi_wr16(T + 2 * (uint32_t)i, k.target[i]);
            sh2_put_be32(sh2_wraml + 0x10, 0x10);
            c.r[0] = 0;
            c.r[1] = k.r1;
            c.r[2] = mov_i(0x55, 0);
            c.r[3] = 0x33;
            c.r[4] = T;
            c.t = k.t;
            c.pr = SH2_SENTINEL_PR;
            run();
            EXPECT_EQ(c.r[0], k.want_r0);
            EXPECT_EQ(c.r[1], k.want_r1);
            EXPECT_EQ(c.next, SH2_SENTINEL_PR);
            EXPECT_EQ(c.r[15], STACK);
        }
    }
}

TEST_F(Interp, HandsOverToAFilledSlot) {
    g_native_calls = 0;
    // Sequential boundary.
    put(A, {add_i(1, 0), add_i(1, 0), add_i(1, 0)});
    sh2_ftab_h[sh2_slot_index(A + 2)] = native_add100;
    run();
    EXPECT_EQ(c.r[0], 101u);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    // A branch target, through the mirror.
    SetUp();
    put(A, {bra(A, T), add_i(1, 0)});
    sh2_ftab_h[sh2_slot_index(T)] = native_add100;
    run(A | 0x20000000);
    EXPECT_EQ(c.r[0], 101u);
    // The start address itself, and the low bank.
    SetUp();
    sh2_ftab_l[sh2_slot_index(0x00201000)] = native_add100;
    run(0x00201000);
    EXPECT_EQ(c.r[0], 100u);
    EXPECT_EQ(g_native_calls, 3);
}

TEST_F(Interp, NoHandOverAtADelaySlotEntry) {
    g_native_calls = 0;
    put(A, {bra(A, T), add_i(1, 0)});
    put(T, {add_i(0x10, 0), RTS, NOP});
    sh2_ftab_h[sh2_slot_index(A + 2)] = native_add100;
    run();
    EXPECT_EQ(g_native_calls, 0);
    EXPECT_EQ(c.r[0], 0x11u);
}

TEST_F(Interp, CallsGoThroughTheSlotTableAndContinueAtNext) {
    g_native_calls = 0;
    put(A, {stsl_pr(15), bsr(A + 2, T), add_i(1, 0), add_i(1, 3), ldsl_pr(15), RTS, NOP});
    sh2_ftab_h[sh2_slot_index(T)] = native_add100;
    run();
    EXPECT_EQ(c.r[0], 101u);
    EXPECT_EQ(c.r[3], 1u);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    // A callee that leaves NEXT elsewhere: the interpreter continues there.
    SetUp();
    put(A, {bsr(A, T), NOP, add_i(1, 3), RTS, NOP});
    put(0x06001180, {add_i(0x20, 3), RTS, NOP});
    sh2_ftab_h[sh2_slot_index(T)] = native_elsewhere;
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[3], 0x20u);
    EXPECT_EQ(c.next, A + 4) << "the rts after the detour returns to the PR the bsr left";
    EXPECT_EQ(g_native_calls, 2);
}

TEST_F(Interp, InterpretedCallsSeeModulesThatBecomeCandidates) {
    // A call the interpreter continues in its own loop still finds a module registered for the
    // callee's page after that page was found without one.
    g_native_calls = 0;
    put(A, {stsl_pr(15), bsr(A + 2, T), NOP, ldsl_pr(15), RTS, NOP});
    put(T, {add_i(1, 0), RTS, NOP});
    for (int i = 0; i < 2; ++i) {
        c.pr = SH2_SENTINEL_PR;
        run();
    }
    EXPECT_EQ(c.r[0], 2u) << "interpreted both times";
    static const sh2_func_entry table[] = {{T, 0, native_add100}, {0, 0, nullptr}};
    static sh2_module late;
    late = {"LATE.BIN", T, 6, sh2_fnv1a64(sh2_wramh + (T & 0xFFFFFu), 6), table};
    const sh2_module *list[] = {&late, nullptr};
    sh2_overlay_register(list);
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[0], 102u) << "the lazy match runs the module's native entry";
    EXPECT_EQ(g_native_calls, 1);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
}

TEST_F(Interp, CodeOutsideTheBanksRunsThroughTheBus) {
    static uint16_t rom[4] = {mov_i(0x33, 0), RTS, NOP, NOP};
    bus.rd = [](uint32_t a, int size) -> uint32_t {
        if (size == 2 && a >= 0x02000000 && a < 0x02000008) return rom[(a - 0x02000000) / 2];
        return 0;
    };
    run(0x02000000);
    EXPECT_EQ(c.r[0], 0x33u);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
}

TEST_F(Interp, SleepIsANoOp) {
    put(A, {SLEEP, add_i(1, 0), SLEEP, RTS, NOP});
    testing::internal::CaptureStderr();
    run();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.r[0], 1u);
    EXPECT_EQ(err, "[sh2] sleep at 06001000 ignored\n") << "reported once, for the first sleep only";
}

// --- Fatal faults -------------------------------------------------------------------------------

// Every code the table lacks faults as an illegal instruction; in a delay slot, so does every form
// the table marks slot-illegal. The fault hook leaves through longjmp, so all 65,536 codes run here
// without a process per code; the death tests below show the fatal path itself.
jmp_buf g_fault_exit;
std::string g_fault;
void leave_on_fault(const char *message) {
    g_fault = message;
    longjmp(g_fault_exit, 1);
}

// Runs the code at A + 2, in the slot of a bra (in_slot) or after a nop; gives the fault message or "".
// Falling through past the code hits an undefined code, so a slot that does not go on to the branch
// target shows as a fault too.
std::string fault_of(sh2_ctx &c, uint16_t op, bool in_slot) {
    sh2_test_on_fatal = leave_on_fault;
    c = {};
    for (uint32_t &r : c.r) r = DATA;  // every memory operand lands in RAM away from the code
    c.gbr = c.vbr = DATA;
    c.r[15] = STACK;
    c.pr = SH2_SENTINEL_PR;
    put(A, {in_slot ? bra(A, T) : NOP, op, 0xFFFF});
    put(T, {RTS, NOP});
    g_fault.clear();
    if (setjmp(g_fault_exit) == 0) sh2_interpret(&c, A);
    sh2_test_on_fatal = nullptr;
    return g_fault;
}

TEST_F(Interp, ConditionalDelayedBranchSlotsInsideARun) {
    // bt/s and bf/s no longer end a run: taken, the next word runs as their slot; not taken, as
    // ordinary code, and the run goes on. Here the slot stores into the run's own later code.
    for (bool bf : {false, true})
        for (bool taken : {false, true}) {
            SCOPED_TRACE(std::string(bf ? "bf/s" : "bt/s") + (taken ? " taken" : " not taken"));
            SetUp();
            for (int round = 0; round < 2; ++round) {  // the second time from the decoded run
                put(A, {bf ? bfs(A, A + 8) : bts(A, A + 8), ins("mov.w r2,@r1"), mov_i(0x11, 0), add_i(1, 3),
                        mov_i(0x22, 0), RTS, NOP});
                c.r[1] = A + 8;
                c.r[2] = mov_i(0x55, 0);
                c.r[3] = 0;
                c.t = (taken != bf) ? 1 : 0;
                c.pr = SH2_SENTINEL_PR;
                run();
                EXPECT_EQ(c.r[0], 0x55u) << "the rewritten code runs";
                EXPECT_EQ(c.r[3], taken ? 0u : 1u);
                EXPECT_EQ(c.next, SH2_SENTINEL_PR);
            }
        }
    // A branch after bt/s: slot-illegal when taken, an ordinary branch when not.
    put(A, {bts(A, W), bra(A + 2, T), NOP});
    put(T, {RTS, NOP});
    for (int round = 0; round < 2; ++round) {
        c.t = 0;
        c.pr = SH2_SENTINEL_PR;
        run();
        EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    }
    sh2_test_on_fatal = leave_on_fault;
    c.t = 1;
    g_fault.clear();
    if (setjmp(g_fault_exit) == 0) run();
    sh2_test_on_fatal = nullptr;
    char want[80];
    snprintf(want, sizeof want, "slot illegal instruction %04X at 06001002 (cpu0)\n", bra(A + 2, T));
    EXPECT_EQ(g_fault, want);
}

TEST_F(Interp, RunsOfConditionalDelayedBranches) {
    // Every bt/s takes three entries in a run: a run of them is cut where its entries run out, and
    // goes on in the next run. Not taken, each is followed by the next as ordinary code; taken, the
    // next bt/s is its slot and faults.
    for (uint32_t i = 0; i < 40; ++i) put(A + 2 * i, {bts(A + 2 * i, T)});
    put(A + 80, {add_i(1, 0), RTS, NOP});
    for (int round = 0; round < 2; ++round) {
        c.t = 0;
        c.pr = SH2_SENTINEL_PR;
        run();
        EXPECT_EQ(c.r[0], round + 1u);
        EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    }
    sh2_test_on_fatal = leave_on_fault;
    c.t = 1;
    g_fault.clear();
    if (setjmp(g_fault_exit) == 0) run(A + 2 * 30);
    sh2_test_on_fatal = nullptr;
    char want[80];
    snprintf(want, sizeof want, "slot illegal instruction %04X at %08X (cpu0)\n", bts(A + 62, T), A + 62);
    EXPECT_EQ(g_fault, want);
}

TEST_F(Interp, UndefinedCodesFaultAsIllegal) {
    int undefined = 0;
    for (uint32_t op = 0; op < 65536; ++op) {
        if (sh2_decode(op) != SH2_ILLEGAL) continue;
        ++undefined;
        char want[80];
        snprintf(want, sizeof want, "illegal instruction %04X at 06001002 (cpu0)\n", op);
        ASSERT_EQ(fault_of(c, (uint16_t)op, false), want);
    }
    EXPECT_EQ(undefined, 65536 - 53752) << "the legal set has the size objdump gives it";
}

TEST_F(Interp, SlotIllegalCodesAreExactlyTheTableOnes) {
    testing::internal::CaptureStderr();  // one "sleep ignored" line
    for (uint32_t op = 0; op < 65536; ++op) {
        const sh2_form &f = sh2_forms[sh2_decode(op)];
        char want[80] = "";
        if (!f.slot_ok) snprintf(want, sizeof want, "slot illegal instruction %04X at 06001002 (cpu0)\n", op);
        std::string got = fault_of(c, (uint16_t)op, true);
        ASSERT_EQ(got, want) << f.name;
    }
    testing::internal::GetCapturedStderr();
}

using InterpDeath = Interp;

TEST_F(InterpDeath, IllegalInstructionAbortsWithTheDumpAndTheCode) {
    c.cpu = 1;
    put(A, {NOP, 0xFFFF, mov_i(1, 0)});
    EXPECT_DEATH(run(), "\\[sh2\\] illegal instruction FFFF at 06001002 \\(cpu1\\)\n"
                        "\\[sh2\\] r0 .*"
                        "\\[sh2\\]    06001000  0009  nop\n"
                        "\\[sh2\\] => 06001002  FFFF  \\.word 0xFFFF\n"
                        "\\[sh2\\]    06001004  E001  mov #1,r0\n");
}

TEST_F(InterpDeath, SlotIllegalInstructionAbortsWithTheDump) {
    put(A, {bra(A, T), RTS});
    EXPECT_DEATH(run(), "\\[sh2\\] slot illegal instruction 000B at 06001002 \\(cpu0\\)\n"
                        "(.|\n)*\\[sh2\\] sr (.|\n)*\\[sh2\\] => 06001002  000B  rts\n");
}

// --- Decoded runs: what they must still see --------------------------------------------------------

TEST_F(Interp, CodeChangedBetweenRunsIsSeen) {
    put(A, {mov_i(1, 0), RTS, NOP});
    run();
    EXPECT_EQ(c.r[0], 1u);
    struct {
        const char *name;
        std::function<void(uint16_t)> write;
    } ways[] = {
        {"a plain copy into RAM, as a disc load or DMA does",
         [](uint16_t w) {
             uint8_t be[2] = {(uint8_t)(w >> 8), (uint8_t)w};
             memcpy(sh2_wramh + (A & 0xFFFFF), be, 2);
         }},
        {"a store through the bus accessors", [](uint16_t w) { sh2_bus_wr16(A, w); }},
        {"a store through the cache-through mirror", [](uint16_t w) { sh2_bus_wr16(A | 0x20000000, w); }},
    };
    int value = 2;
    for (const auto &k : ways) {
        SCOPED_TRACE(k.name);
        k.write(mov_i(value, 0));
        c.pr = SH2_SENTINEL_PR;
        run();
        EXPECT_EQ(c.r[0], (uint32_t)value);
        ++value;
    }
}

uint32_t constant_on_read(uint32_t a, int size) {
    return a == 0x06100000 && size == 4 ? 0xC0FFEE : 0;
}

TEST_F(Interp, PcRelativeConstantsAreReadAsRamHoldsThem) {
    // mov.l @(24,pc),r0 reads A + 28; the loop adds it to r3 and stores r5 over it.
    const uint32_t lit = A + 28;
    put(A, {movl_pc(6, 0), ins("add r0,r3"), ins("mov.l r5,@r6"), ins("dt r7"), bf(A + 8, A), RTS, NOP});
    sh2_hi_wr32(lit, 0x100);
    c.r[5] = 0x20;
    c.r[6] = 0x06080000;  // the first time, elsewhere
    c.r[7] = 1;
    run();
    EXPECT_EQ(c.r[3], 0x100u);
    sh2_hi_wr32(lit, 0x300);  // a plain copy into RAM between runs, as a disc load or DMA does
    c.r[3] = 0;
    c.r[7] = 1;
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[3], 0x300u);
    c.r[3] = 0;
    c.r[6] = lit;  // now the loop's own store rewrites it: 0x300, then 0x20
    c.r[7] = 2;
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[3], 0x320u);

    // A constant past the end of the bank is read through the bus.
    SetUp();
    const uint32_t at = 0x060FFC00;
    put(at, {movl_pc(0xFF, 1), RTS, NOP});
    bus.rd = constant_on_read;
    run(at);
    bus.rd = nullptr;
    EXPECT_EQ(c.r[1], 0xC0FFEEu);
}

TEST_F(Interp, CodeAtTheEndOfTheBankRuns) {
    for (uint32_t at : {0x060FFFB8u, 0x060FFFC0u, 0x060FFFC2u, 0x060FFFF8u}) {
        SCOPED_TRACE(at);
        SetUp();
        put(at, {mov_i(1, 0), add_i(2, 0), RTS, add_i(4, 0)});
        run(at);
        EXPECT_EQ(c.r[0], 7u);
        EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    }
}

TEST_F(Interp, StoreIntoTheRunningCodeIsSeen) {
    // mov.w r2,@r1 rewrites the mov #0x11,r0 two words further on, in the same straight-line run.
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "through the mirror" : "plain");
        SetUp();
        put(A, {ins("mov.w r2,@r1"), NOP, mov_i(0x11, 0), RTS, NOP});
        c.r[1] = (A + 4) | (mirror ? 0x20000000 : 0);
        c.r[2] = mov_i(0x55, 0);
        run();
        EXPECT_EQ(c.r[0], 0x55u);
        // Once more with the run already decoded: the store puts the first code back.
        put(A + 4, {mov_i(0x11, 0)});
        c.r[2] = mov_i(0x66, 0);
        c.pr = SH2_SENTINEL_PR;
        run();
        EXPECT_EQ(c.r[0], 0x66u);
    }
}

uint32_t patch_on_read(uint32_t a, int) {
    if (a == 0x21000000) sh2_hi_wr16(A + 2, ins("cmp/eq r3,r0"));  // rewrites the next instruction
    return 0x1234;
}

TEST_F(Interp, AdjacentPairsSeeWhatTheirFirstInstructionChanged) {
    // Common neighbours run as one step: the second must still be the code in RAM when the first
    // rewrote it, and must still run when the first left work RAM.
    struct {
        const char *name;
        std::vector<uint16_t> code;
        uint32_t r1;
        uint32_t want_r0, want_r1, want_t;
    } cases[] = {
        {"a push over the next instruction",
         {NOP, ins("mov.l r2,@-r1"), ins("mov r3,r0"), NOP, RTS, NOP},
         A + 8,
         0x55,
         A + 4,
         0},
        {"two pops from the low bank",
         {ins("mov.l @r1+,r0"), ins("mov.l @r1+,r3"), ins("add r3,r0"), RTS, NOP},
         0x00200010,
         0x30,
         0x00200018,
         0},
        {"a store over the next instruction",
         {NOP, ins("mov.l r2,@r1"), ins("mov r3,r0"), NOP, RTS, NOP},
         A + 4,
         0x55,
         A + 4,
         0},
        {"a store with a displacement over the next instruction",
         {NOP, ins("mov.l r2,@(4,r1)"), ins("mov r3,r0"), NOP, RTS, NOP},
         A,
         0x55,
         A,
         0},
        {"a load from the low bank",
         {ins("mov.l @r1,r0"), ins("add r0,r0"), RTS, NOP},
         0x00200010,
         0x20,
         0x00200010,
         0},
        {"a store to the low bank, read back",
         {ins("mov.l r2,@r1"), ins("mov.l @r1,r0"), RTS, NOP},
         0x00200010,
         (uint32_t)mov_i(0x55, 0) << 16 | NOP,
         0x00200010,
         0},
        {"a device read whose callback rewrites the compare",
         {ins("mov.w @r1,r0"), ins("cmp/gt r3,r0"), RTS, NOP},
         0x21000000,
         0x1234,
         0x21000000,
         1},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        for (int round = 0; round < 2; ++round) {  // decoded afresh, then from the cache
            SetUp();
            for (size_t i = 0; i < k.code.size(); ++i) sh2_hi_wr16(A + 2 * (uint32_t)i, k.code[i]);
            sh2_put_be32(sh2_wraml + 0x10, 0x10);
            sh2_put_be32(sh2_wraml + 0x14, 0x20);
            bus.rd = patch_on_read;
            c.r[1] = k.r1;
            c.r[2] = (uint32_t)mov_i(0x55, 0) << 16 | NOP;
            c.r[3] = k.want_r0 == 0x1234 ? 0x1234 : 0x7FFFFFFF;
            run();
            bus.rd = nullptr;
            EXPECT_EQ(c.r[0], k.want_r0);
            EXPECT_EQ(c.r[1], k.want_r1);
            EXPECT_EQ(c.t, k.want_t);
        }
    }
}

int g_patch_calls;
void patch_on_write(uint32_t a, uint32_t, int) {
    if (a == 0x21000000) sh2_hi_wr16(A + 4, mov_i(++g_patch_calls, 0));  // host code rewriting guest code
}

TEST_F(Interp, CodeChangedInsideABusCallbackIsSeen) {
    // Two rounds of a loop whose device write has the host rewrite the mov #n,r0 after it: 1, then 2.
    put(A,
        {ins("mov.l r5,@r2"), NOP, mov_i(0x11, 0), ins("add r0,r3"), ins("dt r6"), bf(A + 10, A), RTS, NOP});
    bus.wr = patch_on_write;
    g_patch_calls = 0;
    c.r[2] = 0x21000000;
    c.r[6] = 2;
    run();
    EXPECT_EQ(g_patch_calls, 2);
    EXPECT_EQ(c.r[3], 3u) << "the second round ran the code the callback left";
}

TEST_F(Interp, SlotFilledBetweenRunsHandsOver) {
    g_native_calls = 0;
    put(A, {add_i(1, 0), add_i(1, 0), add_i(1, 0), RTS, NOP});
    run();
    EXPECT_EQ(c.r[0], 3u);
    sh2_override(A + 4, native_add100);  // the runtime's way
    c.r[0] = 0;
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[0], 102u);
    sh2_ftab_h[sh2_slot_index(A + 2)] = native_add100;  // a direct write, announced
    ++sh2_slot_gen;
    c.r[0] = 0;
    c.pr = SH2_SENTINEL_PR;
    run();
    EXPECT_EQ(c.r[0], 101u);
    EXPECT_EQ(g_native_calls, 2);
}

TEST_F(Interp, DivideStepsStopAtAFilledSlot) {
    // Unsigned division with a native entry after the tenth ROTCL/DIV1 pair: the steps before it run,
    // none after, and the registers are those of ten single steps.
    g_native_calls = 0;
    put_udiv32(A);
    const uint32_t at = A + 2 * (2 + 2 * 10);
    sh2_ftab_h[sh2_slot_index(at)] = [](sh2_ctx *x) {
        ++g_native_calls;
        x->next = x->pr;
    };
    c.r[1] = 0xFFFFFFF7;
    c.r[0] = 10;
    sh2_ctx want = c;
    want.r[2] = 0;
    want.q = want.m = want.t = 0;
    for (int i = 0; i < 10; ++i) {
        uint32_t t = want.r[1] >> 31;
        want.r[1] = want.r[1] << 1 | want.t;
        want.t = t;
        sh2_div1(&want, 2, 0);
    }
    run();
    EXPECT_EQ(g_native_calls, 1);
    EXPECT_EQ(c.r[1], want.r[1]);
    EXPECT_EQ(c.r[2], want.r[2]);
    EXPECT_EQ(c.t, want.t);
    EXPECT_EQ(c.q, want.q);
    EXPECT_EQ(c.m, want.m);
}

// f(n) = n + f(n - 1), f(0) = 0, with every call interpreted: deeper than the interpreter's local
// stack of callers, so the deepest calls also take the nested way.
void put_recursive_sum(uint32_t f) {
    const uint32_t zero = f + 22;
    put(f,
        {stsl_pr(15), ins("tst r4,r4"), bt(f + 4, zero), ins("mov.l r4,@-r15"), bsr(f + 8, f), add_i(-1, 4),
         ins("mov.l @r15+,r4"), ins("add r4,r0"), ldsl_pr(15), RTS, NOP, mov_i(0, 0), ldsl_pr(15), RTS, NOP});
}

TEST_F(Interp, InterpretedCalleesDeepAndShallow) {
    for (uint32_t n : {0u, 1u, 5u, 63u, 64u, 65u, 200u}) {
        SCOPED_TRACE(n);
        SetUp();
        put_recursive_sum(A);
        c.r[4] = n;
        run();
        EXPECT_EQ(c.r[0], n * (n + 1) / 2);
        EXPECT_EQ(c.r[15], STACK);
        EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    }
}

TEST_F(Interp, TrapsInAnInterpretedCalleeBelongToIt) {
    // The caller calls a routine that takes a trap and returns from it with rte, then returns with
    // rts; then the caller itself ends with an rte at its own depth 0.
    const uint32_t callee = 0x06001400, handler = 0x06001500;
    c.r[15] = STACK - 8;
    sh2_hi_wr32(STACK - 8, 0x06004444);
    sh2_hi_wr32(STACK - 4, 0x00000001);
    put(A, {bsr(A, callee), NOP, add_i(1, 1), RTE, NOP});
    put(callee, {trapa(0x20), add_i(0x10, 1), RTS, NOP});
    put(handler, {add_i(0x40, 1), RTE, NOP});
    sh2_hi_wr32(VBR + 0x20 * 4, handler);
    c.vbr = VBR;
    run();
    EXPECT_EQ(c.r[1], 0x51u);
    EXPECT_EQ(c.next, 0x06004444u);
    EXPECT_EQ(c.t, 1u);
    EXPECT_EQ(c.r[15], STACK);
}

// --- Re-entrancy --------------------------------------------------------------------------------

// The slave's routine: r0 = sum of 1..r4, in a loop.
constexpr uint32_t SLAVE = 0x06005000;
sh2_ctx g_slave;
int g_trigger_writes;

void trigger_write(uint32_t a, uint32_t v, int size) {
    if (a != 0x21000000 || size != 4) return;
    ++g_trigger_writes;
    g_slave.r[4] = v;
    g_slave.r[0] = 0;
    g_slave.r[15] = 0x06007000;
    g_slave.pr = SH2_SENTINEL_PR;
    sh2_call_slow(&g_slave, SLAVE);
}

TEST_F(Interp, ABusWriteMayRunAnotherContextInsideAnInstruction) {
    // Slave: 1: add r4,r0 ; dt r4 ; bf 1b ; nop ; rts ; nop
    put(SLAVE, {ins("add r4,r0"), ins("dt r4"), bf(SLAVE + 4, SLAVE), NOP, RTS, NOP});
    // Master: r1 counts, writes the trigger both as an ordinary store and inside a delay slot.
    put(A, {mov_i(10, 5), movl_st(5, 2), add_i(1, 1), mov_i(20, 5), bra(A + 8, T), movl_st(5, 2)});
    put(T, {add_i(1, 1), mov(1, 0), RTS, NOP});
    bus.wr = trigger_write;
    g_slave = {};
    g_slave.cpu = 1;
    g_trigger_writes = 0;
    c.r[2] = 0x21000000;
    run();
    EXPECT_EQ(g_trigger_writes, 2);
    EXPECT_EQ(g_slave.r[0], 210u) << "the slave ran to its rts inside the second write";
    EXPECT_EQ(g_slave.next, SH2_SENTINEL_PR);
    EXPECT_EQ(c.r[1], 2u) << "the master's branch was still taken after its slot's write";
    EXPECT_EQ(c.r[0], 2u);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
}

}  // namespace
