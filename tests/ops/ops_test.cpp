// The SH-2 arithmetic of runtime/sh2_ops.h, checked once for translated code and the interpreter:
// every row runs its instructions through the helpers (as translated code calls them) and through the
// interpreter (as guest code), and the two must leave the same context. Rows that qemu-sh4eb models as
// the SH-2 does (not MAC.W, not MAC.L with S = 1) also run under qemu from one assembled program, and
// rows with hand-derived values check those.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/sh2.h"
#include "runtime/sh2_unit.h"

namespace {

// by_interpreter writes each row's instructions here. The link step in HelpersAgreeWithQemu puts
// its text section at the same number, so that whole program has to end before kMem, where its
// data begins.
constexpr uint32_t kCode = 0x06004000;
constexpr uint32_t kMem = 0x06010000;  // MAC operands, 4 longwords (the qemu program's data starts here)
// Goes into r15 for the helper and interpreter runs. Row code works on r0..r7, and the qemu
// program never loads r15, so its value matters only in that dump() must show it unchanged on both
// sides.
constexpr uint32_t kStack = 0x0600F000;

// Each enumerator needs an entry in kOps, which info() searches by op, and a case in run_helpers.
// The order of the enumerators has no meaning.
enum op_id {
    ADDC,
    SUBC,
    NEGC,
    MULS_W,
    MULU_W,
    MUL_L,
    DMULS_L,
    DMULU_L,
    CLRMAC,
    MAC_L,
    MAC_W,
    DIV0S,
    DIV0U,
    DIV1,
    ROTCL,
    ROTCR,
    SHLL,
    SHAL,
    SHLR,
    SHAR,
    ROTL,
    ROTR,
    SHLL2,
    SHLR2,
    SHLL8,
    SHLR8,
    SHLL16,
    SHLR16,
    EXTS_B,
    EXTS_W,
    EXTU_B,
    EXTU_W,
    MOV,
    XOR,  // plain moves for the division sequences
};
// The operand shape decides how encode() places the registers and how mnemonic() prints them.
// F_MAC encodes exactly like F_NM and differs only in the text, where both operands are
// post-increment pointers.
enum op_form { F_NM, F_N, F_NONE, F_MAC };

// base is the opcode with its register fields zero; encode() ORs Rn into bits 8-11 and Rm into
// bits 4-7. For addc r3,r2 that is 0x300E | 0x200 | 0x30 = 0x323E.
struct op_info {
    op_id op;
    const char *mnemonic;
    uint16_t base;
    op_form form;
};
const op_info kOps[] = {
    {ADDC, "addc", 0x300E, F_NM},       {SUBC, "subc", 0x300A, F_NM},
    {NEGC, "negc", 0x600A, F_NM},       {MULS_W, "muls.w", 0x200F, F_NM},
    {MULU_W, "mulu.w", 0x200E, F_NM},   {MUL_L, "mul.l", 0x0007, F_NM},
    {DMULS_L, "dmuls.l", 0x300D, F_NM}, {DMULU_L, "dmulu.l", 0x3005, F_NM},
    {CLRMAC, "clrmac", 0x0028, F_NONE}, {MAC_L, "mac.l", 0x000F, F_MAC},
    {MAC_W, "mac.w", 0x400F, F_MAC},    {DIV0S, "div0s", 0x2007, F_NM},
    {DIV0U, "div0u", 0x0019, F_NONE},   {DIV1, "div1", 0x3004, F_NM},
    {ROTCL, "rotcl", 0x4024, F_N},      {ROTCR, "rotcr", 0x4025, F_N},
    {SHLL, "shll", 0x4000, F_N},        {SHAL, "shal", 0x4020, F_N},
    {SHLR, "shlr", 0x4001, F_N},        {SHAR, "shar", 0x4021, F_N},
    {ROTL, "rotl", 0x4004, F_N},        {ROTR, "rotr", 0x4005, F_N},
    {SHLL2, "shll2", 0x4008, F_N},      {SHLR2, "shlr2", 0x4009, F_N},
    {SHLL8, "shll8", 0x4018, F_N},      {SHLR8, "shlr8", 0x4019, F_N},
    {SHLL16, "shll16", 0x4028, F_N},    {SHLR16, "shlr16", 0x4029, F_N},
    {EXTS_B, "exts.b", 0x600E, F_NM},   {EXTS_W, "exts.w", 0x600F, F_NM},
    {EXTU_B, "extu.b", 0x600C, F_NM},   {EXTU_W, "extu.w", 0x600D, F_NM},
    {MOV, "mov", 0x6003, F_NM},         {XOR, "xor", 0x200A, F_NM},
};
// Finds the entry by a linear search and returns a reference into the static table, so it stays
// valid. An op without an entry aborts the test program instead of encoding something wrong.
const op_info &info(op_id op) {
    for (const op_info &i : kOps)
        if (i.op == op) return i;
    abort();
}

// The defaults let a row write {{ADDC}} for addc r3,r2, which fits the registers that regs()
// fills. {ROTCL, 3} sets n alone, and {DIV1, 1, 0} is div1 r0,r1, so the destination comes first
// here but last in assembler text.
struct insn {
    op_id op;
    int n = 2, m = 3;  // Rn, Rm (r0..r7)
};

// The context a row starts from. Registers r0..r7; the rest of the context starts at zero.
struct state {
    // Has no initializer of its own, so the builders below create the struct with {} to get zeros
    // in the registers they do not set.
    uint32_t r[8];
    // t, q, m and s hold 0 or 1. qemu_program shifts q and m up to bit 31, and dump() compares all
    // four as whole numbers, so another value would not mean the same in every run.
    uint32_t t = 0, q = 0, m = 0, s = 0, mach = 0, macl = 0;
};

// A hand-derived value a row must end with.
enum field { F_R0 = 0, F_R1, F_R2, F_R3, F_R4, F_T = 16, F_Q, F_M, F_MACH, F_MACL };
// F_R0 to F_R4 equal their register numbers, which lets get() index the register array with the
// field itself. F_T starts at 16 to keep the special registers clear of r0..r15.
struct want {
    field f;
    uint32_t v;
};

// One test case: the instructions, the context they start from and what they must leave. The same
// row feeds the helpers, the interpreter and, if qemu_models allows it, the qemu program.
struct row {
    const char *name;
    std::vector<insn> code;
    state in;
    // May stay empty, as for sdiv32 0x80000000 / -1, whose quotient does not fit. Such a row still
    // has to give the same context in every run.
    std::vector<want> expect = {};
    // Four entries at most, since the checks and the qemu program handle exactly four longwords.
    // Entries left out count as zero.
    std::vector<uint32_t> mem = {};  // longwords at kMem
};

// Translated code's view: each instruction as a call of its helper.
void run_helpers(sh2_ctx &c, const std::vector<insn> &code) {
    // Aliases the context's registers, so a result stored through R is seen by later helpers that
    // take register numbers and read the context themselves.
    uint32_t *R = c.r;
    for (const insn &i : code) {
        const int n = i.n, m = i.m;
        switch (i.op) {
        // The operands are passed by value and Rn is stored after the return, so Rn = Rm works. T
        // goes in and out through the context.
        case ADDC: R[n] = sh2_addc(&c, R[n], R[m]); break;
        case SUBC: R[n] = sh2_subc(&c, R[n], R[m]); break;
        case NEGC: R[n] = sh2_negc(&c, R[m]); break;
        // The multiplies have no register result to store; the product lands in MACL, and for the
        // dmul forms in MACH as well.
        case MULS_W: sh2_muls_w(&c, R[n], R[m]); break;
        case MULU_W: sh2_mulu_w(&c, R[n], R[m]); break;
        case MUL_L: sh2_mul_l(&c, R[n], R[m]); break;
        case DMULS_L: sh2_dmuls_l(&c, R[n], R[m]); break;
        case DMULU_L: sh2_dmulu_l(&c, R[n], R[m]); break;
        case CLRMAC: sh2_clrmac(&c); break;
        // Takes register numbers rather than values, because the helper has to read memory through
        // both pointers and advance them. With n = m the one register steps twice, so the second
        // read sees the first step.
        case MAC_L: sh2_mac_l(&c, n, m); break;
        case MAC_W: sh2_mac_w(&c, n, m); break;
        // The divisor Rm comes first here, unlike the other two-operand helpers. Swapping the two
        // would exchange Q and M: Q takes the sign of Rn and M the sign of Rm.
        case DIV0S: sh2_div0s(&c, R[m], R[n]); break;
        case DIV0U: sh2_div0u(&c); break;
        // Gets register numbers because it updates Rn, Q and T together. When n = m the divisor is
        // the value before the shift: 0x12345678 with T = 1 becomes 2x + 1 - x = 0x12345679.
        case DIV1: sh2_div1(&c, n, m); break;
        case ROTCL: R[n] = sh2_rotcl(&c, R[n]); break;
        case ROTCR: R[n] = sh2_rotcr(&c, R[n]); break;
        case SHLL: R[n] = sh2_shll(&c, R[n]); break;
        case SHAL: R[n] = sh2_shal(&c, R[n]); break;
        case SHLR: R[n] = sh2_shlr(&c, R[n]); break;
        case SHAR: R[n] = sh2_shar(&c, R[n]); break;
        case ROTL: R[n] = sh2_rotl(&c, R[n]); break;
        case ROTR: R[n] = sh2_rotr(&c, R[n]); break;
        // The multi-bit shifts do not get the context, so they cannot touch T.
        case SHLL2: R[n] = sh2_shll_n(R[n], 2); break;
        case SHLR2: R[n] = sh2_shlr_n(R[n], 2); break;
        case SHLL8: R[n] = sh2_shll_n(R[n], 8); break;
        case SHLR8: R[n] = sh2_shlr_n(R[n], 8); break;
        case SHLL16: R[n] = sh2_shll_n(R[n], 16); break;
        case SHLR16: R[n] = sh2_shlr_n(R[n], 16); break;
        case EXTS_B: R[n] = sh2_exts_b(R[m]); break;
        case EXTS_W: R[n] = sh2_exts_w(R[m]); break;
        case EXTU_B: R[n] = sh2_extu_b(R[m]); break;
        case EXTU_W: R[n] = sh2_extu_w(R[m]); break;
        case MOV: R[n] = R[m]; break;
        case XOR: R[n] ^= R[m]; break;
        }
    }
}

// Builds the 16-bit opcode that by_interpreter writes to guest memory. Register numbers must fit
// in four bits, or they would spill into neighbouring fields.
uint16_t encode(const insn &i) {
    const op_info &o = info(i.op);
    switch (o.form) {
    case F_NM:
    case F_MAC: return (uint16_t)(o.base | i.n << 8 | i.m << 4);
    case F_N: return (uint16_t)(o.base | i.n << 8);
    case F_NONE: break;
    }
    return o.base;
}

// Prints the instruction for the assembler, source Rm before destination Rn. {SUBC, 1, 2} becomes
// "subc r2,r1", the same instruction that encode() gives as 0x312A.
std::string mnemonic(const insn &i) {
    const op_info &o = info(i.op);
    char b[48];
    switch (o.form) {
    case F_NM: snprintf(b, sizeof b, "%s r%d,r%d", o.mnemonic, i.m, i.n); break;
    case F_MAC: snprintf(b, sizeof b, "%s @r%d+,@r%d+", o.mnemonic, i.m, i.n); break;
    case F_N: snprintf(b, sizeof b, "%s r%d", o.mnemonic, i.n); break;
    case F_NONE: snprintf(b, sizeof b, "%s", o.mnemonic); break;
    }
    return b;
}

// Builds the context that the helper and interpreter runs share. The reset has to come before the
// writes to kMem, so that no operands or code of an earlier row remain on the bus. Every call
// therefore also discards the memory left by the previous run.
sh2_ctx start(const row &r) {
    sh2_test_reset();
    for (size_t i = 0; i < r.mem.size(); ++i) sh2_bus_wr32(kMem + 4 * (uint32_t)i, r.mem[i]);
    sh2_ctx c{};
    for (int i = 0; i < 8; ++i) c.r[i] = r.in.r[i];
    c.r[15] = kStack;
    c.t = r.in.t;
    c.q = r.in.q;
    c.m = r.in.m;
    c.s = r.in.s;
    c.mach = r.in.mach;
    c.macl = r.in.macl;
    // The rts at the end of the interpreted code jumps to PR, so the sentinel marks the end of the
    // run. by_helpers copies it to next, and dump() compares that too.
    c.pr = SH2_SENTINEL_PR;
    return c;
}

// Runs the row on a fresh context and bus. The memory it leaves stays readable until the next
// start(), which HelpersAgreeWithQemu relies on when it reads kMem afterwards.
sh2_ctx by_helpers(const row &r) {
    sh2_ctx c = start(r);
    run_helpers(c, r.code);
    c.next = c.pr;  // as the interpreter's rts leaves it
    return c;
}

// Runs the row as guest code. The instructions are written after start(), because its reset would
// otherwise clear them, and each takes two bytes. Writing through the bus puts the opcodes in
// guest byte order.
sh2_ctx by_interpreter(const row &r) {
    sh2_ctx c = start(r);
    uint32_t a = kCode;
    for (const insn &i : r.code) {
        sh2_bus_wr16(a, encode(i));
        a += 2;
    }
    sh2_bus_wr16(a, 0x000B);      // rts
    // The delay slot of rts: it executes before the jump takes effect, so it must hold something
    // that changes no register or flag.
    sh2_bus_wr16(a + 2, 0x0009);  // nop
    sh2_interpret(&c, kCode);
    return c;
}

// The default case uses the field as a register index, which holds for F_R0 to F_R4 because they
// are numbered 0 to 4.
uint32_t get(const sh2_ctx &c, field f) {
    switch (f) {
    case F_T: return c.t;
    case F_Q: return c.q;
    case F_M: return c.m;
    case F_MACH: return c.mach;
    case F_MACL: return c.macl;
    default: return c.r[f];
    }
}
// Names a field in failure messages. The default case indexes regs, so a new register field needs
// a string there as well.
const char *field_name(field f) {
    static const char *const regs[] = {"r0", "r1", "r2", "r3", "r4"};
    switch (f) {
    case F_T: return "T";
    case F_Q: return "Q";
    case F_M: return "M";
    case F_MACH: return "MACH";
    case F_MACL: return "MACL";
    default: return regs[f];
    }
}

// Puts the context into one string, so a single comparison covers all of it and a failure shows
// both sides in full. A context field not printed here is not compared.
std::string dump(const sh2_ctx &c) {
    std::string s;
    char b[64];
    for (int i = 0; i < 16; ++i) {
        snprintf(b, sizeof b, "r%d=%08X ", i, c.r[i]);
        s += b;
    }
    snprintf(b, sizeof b, "T=%u S=%u Q=%u M=%u ", c.t, c.s, c.q, c.m);
    s += b;
    snprintf(b, sizeof b, "MACH=%08X MACL=%08X NEXT=%08X", c.mach, c.macl, c.next);
    return s + b;
}

constexpr uint32_t N80 = 0x80000000u, NEG1 = 0xFFFFFFFFu;

// Unrolls a loop body into straight-line code, since rows have no branches. A count of 0 gives an
// empty list.
std::vector<insn> repeat(std::vector<insn> body, int times) {
    std::vector<insn> out;
    for (int k = 0; k < times; ++k) out.insert(out.end(), body.begin(), body.end());
    return out;
}
std::vector<insn> cat(std::initializer_list<std::vector<insn>> parts) {
    std::vector<insn> out;
    for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Signed 32 / 32 (dividend r2, divisor r0; quotient in r2), as the SH-2 manual's sequence runs it.
std::vector<insn> sdiv32() {
    // Rotating a copy of the dividend puts its sign in T; SUBC r1,r1 turns that into 0 or -1 as
    // the upper half, and the second SUBC lowers a negative dividend by one. The T that DIV0S
    // leaves, the quotient's sign, enters r2 with the first ROTCL and leaves it with the 33rd, so
    // the final ADDC adds it. For -7 / 2, r2 starts as -8, holds -4 after the last ROTCL, and
    // adding T = 1 gives -3.
    return cat({{{MOV, 3, 2}, {ROTCL, 3}, {SUBC, 1, 1}, {XOR, 3, 3}, {SUBC, 2, 3}, {DIV0S, 1, 0}},
                repeat({{ROTCL, 2}, {DIV1, 1, 0}}, 32),
                {{ROTCL, 2}, {ADDC, 2, 3}}});
}
// Unsigned 32 / 32 (dividend r2, divisor r0, r1 = 0; quotient in r2), as the division helpers run it.
std::vector<insn> udiv32() {
    // Each ROTCL moves the next dividend bit into T for DIV1 to take into r1, and brings the
    // previous quotient bit into the bottom of r2. The 33rd ROTCL is needed for the last quotient
    // bit. r1 has to start at zero, which divide() ensures.
    return cat({{{DIV0U}}, repeat({{ROTCL, 2}, {DIV1, 1, 0}}, 32), {{ROTCL, 2}}});
}
// Signed 16 / 16 (dividend r1, divisor r0; quotient in r1), the SH-2 manual's sequence.
std::vector<insn> sdiv16() {
    // The divisor sits in the top half, so the adds and subtracts of DIV1 leave the low half of r1
    // alone, and the quotient bits gather there as the dividend bits move up. The EXTS.W after the
    // steps copies the sign from bit 15 to bit 31, and ROTCL then moves it to T while taking in
    // the last bit. For -100 / 3, r1 starts as -101, reaches -34, and ADDC makes it -33.
    return cat(
        {{{SHLL16, 0}, {EXTS_W, 1, 1}, {XOR, 2, 2}, {MOV, 3, 1}, {ROTCL, 3}, {SUBC, 1, 2}, {DIV0S, 1, 0}},
         repeat({{DIV1, 1, 0}}, 16),
         {{EXTS_W, 1, 1}, {ROTCL, 1}, {ADDC, 1, 2}, {EXTS_W, 1, 1}}});
}

// Fills r2 and r3, the default Rn and Rm of insn. The remaining registers and flags are zero.
state regs(uint32_t r2, uint32_t r3, uint32_t t = 0) {
    state s{};
    s.r[2] = r2;
    s.r[3] = r3;
    s.t = t;
    return s;
}
// With the default pointers Rn reads longword 0 and Rm longword 2, so {3, 0, 4, 0} multiplies 3 by
// 4. MAC.W rows pass kMem and kMem + 2 to take both halves of one longword: 0x00020003 is 2 and 3,
// high half first, and added to a MACL of 5 gives 11.
state mac(uint32_t mach, uint32_t macl, uint32_t s = 0, uint32_t r2 = kMem, uint32_t r3 = kMem + 8) {
    state st = regs(r2, r3);
    st.mach = mach;
    st.macl = macl;
    st.s = s;
    return st;
}
// Starts a single DIV1 in the middle of a division. The step shifts T into Rn, subtracts Rm if the
// old Q equals M and adds it otherwise, and leaves T = 1 when the new Q equals M. With Q = M = 0,
// r2 = 0x10 and r3 = 3 give 0x20 - 3 = 0x1D and T = 1; r2 = 1 and r3 = 5 give 2 - 5 = 0xFFFFFFFD,
// Q = 1 and T = 0.
state divq(uint32_t r2, uint32_t r3, uint32_t q, uint32_t m, uint32_t t) {
    state s = regs(r2, r3, t);
    s.q = q;
    s.m = m;
    return s;
}
// Places the divisor in r0, where all three sequences expect it, and the dividend in r2 for the
// 32-bit ones or r1 for sdiv16. The other registers stay zero, among them the r1 that udiv32 uses
// as its partial remainder.
state divide(uint32_t dividend, uint32_t divisor, int dividend_reg) {
    state s{};
    s.r[0] = divisor;
    s.r[dividend_reg] = dividend;
    return s;
}

// The table is built on the first call and then shared by the tests. It is constant and lives
// until the program ends, so HelpersAgreeWithQemu can keep pointers to its rows.
const std::vector<row> &rows() {
    static const std::vector<row> r = {
        // ADDC / SUBC / NEGC: carry and borrow in and out.
        {"addc plain", {{ADDC}}, regs(1, 2), {{F_R2, 3}, {F_T, 0}}},
        {"addc carry in", {{ADDC}}, regs(1, 2, 1), {{F_R2, 4}, {F_T, 0}}},
        {"addc carry out", {{ADDC}}, regs(NEG1, 1), {{F_R2, 0}, {F_T, 1}}},
        {"addc carry in makes carry out", {{ADDC}}, regs(NEG1, 0, 1), {{F_R2, 0}, {F_T, 1}}},
        {"addc -1 + -1 + 1", {{ADDC}}, regs(NEG1, NEG1, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"addc 0x80000000 twice", {{ADDC}}, regs(N80, N80), {{F_R2, 0}, {F_T, 1}}},
        {"addc 0x7FFFFFFF + 1 (overflow, no carry)", {{ADDC}}, regs(0x7FFFFFFF, 1), {{F_R2, N80}, {F_T, 0}}},
        {"addc rn = rm", {{ADDC, 2, 2}}, regs(0x80000001, 0, 1), {{F_R2, 3}, {F_T, 1}}},
        {"subc plain", {{SUBC}}, regs(5, 3), {{F_R2, 2}, {F_T, 0}}},
        {"subc borrow in", {{SUBC}}, regs(5, 3, 1), {{F_R2, 1}, {F_T, 0}}},
        {"subc borrow out", {{SUBC}}, regs(0, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"subc borrow in makes borrow out", {{SUBC}}, regs(0, 0, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"subc 0 - -1 - 1", {{SUBC}}, regs(0, NEG1, 1), {{F_R2, 0}, {F_T, 1}}},
        {"subc 0x80000000 - 1 (overflow, no borrow)", {{SUBC}}, regs(N80, 1), {{F_R2, 0x7FFFFFFF}, {F_T, 0}}},
        {"subc rn = rm with borrow in", {{SUBC, 2, 2}}, regs(7, 0, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"negc 0", {{NEGC}}, regs(9, 0), {{F_R2, 0}, {F_T, 0}}},
        {"negc 0 with borrow in", {{NEGC}}, regs(9, 0, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"negc 1", {{NEGC}}, regs(9, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"negc 0x80000000", {{NEGC}}, regs(9, N80), {{F_R2, N80}, {F_T, 1}}},
        {"negc -1 with borrow in", {{NEGC}}, regs(9, NEG1, 1), {{F_R2, 0}, {F_T, 1}}},
        {"negc rn = rm", {{NEGC, 2, 2}}, regs(5, 0, 1), {{F_R2, 0xFFFFFFFA}, {F_T, 1}}},
        {"64-bit add through addc",
         {{ADDC, 2, 4}, {ADDC, 3, 5}},
         [] {
             // The low words add first, 0xFFFFFFFF + 1 = 0 with T = 1, and that carry makes the
             // high words 0x10 + 0x20 + 1 = 0x31.
             state s = regs(NEG1, 0x10);
             s.r[4] = 1;
             s.r[5] = 0x20;
             return s;
         }(),
         {{F_R2, 0}, {F_R3, 0x31}, {F_T, 0}}},
        {"64-bit negate through negc",
         {{NEGC, 2, 2}, {NEGC, 3, 3}},
         regs(1, 0),
         {{F_R2, NEG1}, {F_R3, NEG1}}},

        // Multiplies: only the low halves count for the .W forms; MACH stays for them.
        {"muls.w -32768 * -32768",
         {{MULS_W}},
         [] {
             state s = regs(0x12348000, 0xFFFF8000);
             // A pattern that a stray write to MACH would destroy, which shows that MULS.W leaves
             // the register alone.
             s.mach = 0xA5A5A5A5;
             return s;
         }(),
         {{F_MACL, 0x40000000}, {F_MACH, 0xA5A5A5A5}}},
        {"muls.w -1 * 1, high halves ignored", {{MULS_W}}, regs(0x7FFFFFFF, 0x80000001), {{F_MACL, NEG1}}},
        {"muls.w 32767 * -32768", {{MULS_W}}, regs(0x7FFF, 0x8000), {{F_MACL, 0xC0008000}}},
        {"mulu.w 0xFFFF * 0xFFFF",
         {{MULU_W}},
         [] {
             // Read as signed words these operands would be -1 * -1 = 1, so the expected
             // 0xFFFE0001 tells the unsigned multiply from the signed one.
             state s = regs(0xFFFFFFFF, 0x1234FFFF);
             s.mach = 7;
             return s;
         }(),
         {{F_MACL, 0xFFFE0001}, {F_MACH, 7}}},
        {"mulu.w 0x8000 * 2", {{MULU_W}}, regs(0xFFFF8000, 2), {{F_MACL, 0x10000}}},
        {"mul.l wraps", {{MUL_L}}, regs(N80, 2), {{F_MACL, 0}}},
        {"mul.l -1 * -1", {{MUL_L}}, regs(NEG1, NEG1), {{F_MACL, 1}}},
        {"dmuls.l -1 * -1", {{DMULS_L}}, regs(NEG1, NEG1), {{F_MACH, 0}, {F_MACL, 1}}},
        {"dmuls.l 0x80000000 squared", {{DMULS_L}}, regs(N80, N80), {{F_MACH, 0x40000000}, {F_MACL, 0}}},
        {"dmuls.l 0x80000000 * 1", {{DMULS_L}}, regs(N80, 1), {{F_MACH, NEG1}, {F_MACL, N80}}},
        {"dmuls.l -1 * 0x7FFFFFFF",
         {{DMULS_L}},
         regs(NEG1, 0x7FFFFFFF),
         {{F_MACH, NEG1}, {F_MACL, 0x80000001}}},
        {"dmuls.l 0 * -1",
         {{DMULS_L}},
         [] {
             state s = regs(0, NEG1);
             // Not zero at the start, so a zero product shows that both halves were really
             // written.
             s.mach = s.macl = 9;
             return s;
         }(),
         {{F_MACH, 0}, {F_MACL, 0}}},
        {"dmuls.l rn = rm", {{DMULS_L, 2, 2}}, regs(0xFFFFFFFE, 0), {{F_MACH, 0}, {F_MACL, 4}}},
        {"dmulu.l 0xFFFFFFFF squared", {{DMULU_L}}, regs(NEG1, NEG1), {{F_MACH, 0xFFFFFFFE}, {F_MACL, 1}}},
        {"dmulu.l 0x80000000 * 2", {{DMULU_L}}, regs(N80, 2), {{F_MACH, 1}, {F_MACL, 0}}},
        {"clrmac", {{CLRMAC}}, mac(NEG1, NEG1), {{F_MACH, 0}, {F_MACL, 0}}},

        // MAC.L: Rn is read first; both pointers step by 4.
        {"mac.l S=0 adds a negative product",
         {{MAC_L}},
         mac(0, 10),
         {{F_MACH, NEG1}, {F_MACL, 0xFFFFFFFB}, {F_R2, kMem + 4}, {F_R3, kMem + 12}},
         {3, 0, 0xFFFFFFFB, 0}},
        {"mac.l S=0 wraps past 2^64", {{MAC_L}}, mac(NEG1, NEG1), {{F_MACH, 0}, {F_MACL, 0}}, {1, 0, 1, 0}},
        {"mac.l S=0 0x80000000 squared",
         {{MAC_L}},
         mac(0x7FFFFFFF, NEG1),
         {{F_MACH, 0xBFFFFFFF}, {F_MACL, NEG1}},
         {N80, 0, N80, 0}},
        {"mac.l S=0 beyond 48 bits",
         {{MAC_L}},
         mac(0x00007FFF, 0xFFFFFFFF),
         {{F_MACH, 0x00008000}, {F_MACL, 0}},
         {1, 0, 1, 0}},
        {"mac.l n = m reads Rn and Rn+4",
         {{MAC_L, 2, 2}},
         mac(0, 0),
         {{F_MACL, 42}, {F_R2, kMem + 8}},
         {7, 6, 0, 0}},
        {"mac.l S=1 in range", {{MAC_L}}, mac(0, 5, 1), {{F_MACH, 0}, {F_MACL, 17}}, {3, 0, 4, 0}},
        {"mac.l S=1 clamps at 2^47 - 1",
         {{MAC_L}},
         mac(0x00007FFF, 0xFFFFFFF0, 1),
         {{F_MACH, 0x00007FFF}, {F_MACL, NEG1}},
         {0x10, 0, 2, 0}},
        {"mac.l S=1 clamps at -2^47",
         {{MAC_L}},
         mac(0xFFFF8000, 0x00000010, 1),
         {{F_MACH, 0xFFFF8000}, {F_MACL, 0}},
         {0xFFFFFFE0, 0, 1, 0}},
        {"mac.l S=1 product alone overflows",
         {{MAC_L}},
         mac(0, 0, 1),
         {{F_MACH, 0x00007FFF}, {F_MACL, NEG1}},
         {0x7FFFFFFF, 0, 0x7FFFFFFF, 0}},
        {"mac.l S=1 negative product alone overflows",
         {{MAC_L}},
         mac(0, 0, 1),
         {{F_MACH, 0xFFFF8000}, {F_MACL, 0}},
         {N80, 0, 0x7FFFFFFF, 0}},
        {"mac.l S=1 ignores MACH above bit 47",
         {{MAC_L}},
         mac(0x12340000, 0, 1),
         {{F_MACH, 0}, {F_MACL, 1}},
         {1, 0, 1, 0}},
        {"mac.l S=1 negative accumulator",
         {{MAC_L}},
         mac(0x0000FFFF, NEG1, 1),
         {{F_MACH, 0}, {F_MACL, 1}},
         {2, 0, 1, 0}},

        // MAC.W: signed words, pointers step by 2; with S = 1 MACL saturates and MACH stays.
        {"mac.w S=0 -32768 squared",
         {{MAC_W}},
         mac(0, 0, 0, kMem, kMem + 2),
         {{F_MACL, 0x40000000}, {F_R2, kMem + 2}, {F_R3, kMem + 4}},
         {0x80008000}},
        {"mac.w S=0 carries into MACH",
         {{MAC_W}},
         mac(0, NEG1, 0, kMem, kMem + 2),
         {{F_MACH, 1}, {F_MACL, 0}},
         {0x00010001}},
        {"mac.w S=0 negative product",
         {{MAC_W}},
         mac(0, 0, 0, kMem, kMem + 2),
         {{F_MACH, NEG1}, {F_MACL, NEG1}},
         {0xFFFF0001}},
        {"mac.w n = m reads Rn and Rn+2",
         {{MAC_W, 2, 2}},
         mac(0, 1),
         {{F_MACL, 13}, {F_R2, kMem + 4}},
         {0x00030004}},
        {"mac.w S=1 in range",
         {{MAC_W}},
         mac(0x5555, 5, 1, kMem, kMem + 2),
         {{F_MACH, 0x5555}, {F_MACL, 11}},
         {0x00020003}},
        {"mac.w S=1 clamps at 0x7FFFFFFF",
         {{MAC_W}},
         mac(0xAAAA5555, 0x7FFFFFF0, 1, kMem, kMem + 2),
         {{F_MACH, 0xAAAA5555}, {F_MACL, 0x7FFFFFFF}},
         {0x00100010}},
        {"mac.w S=1 clamps at 0x80000000",
         {{MAC_W}},
         mac(0x1234, 0x80000010, 1, kMem, kMem + 2),
         {{F_MACH, 0x1234}, {F_MACL, N80}},
         {0xFFF00010}},
        {"mac.w S=1 -1 + 1",
         {{MAC_W}},
         mac(0, NEG1, 1, kMem, kMem + 2),
         {{F_MACH, 0}, {F_MACL, 0}},
         {0x00010001}},

        // DIV0S / DIV0U.
        {"div0s + +", {{DIV0S}}, regs(5, 7, 1), {{F_Q, 0}, {F_M, 0}, {F_T, 0}}},
        {"div0s - +", {{DIV0S}}, regs(N80, 7), {{F_Q, 1}, {F_M, 0}, {F_T, 1}}},
        {"div0s + -", {{DIV0S}}, regs(0, NEG1), {{F_Q, 0}, {F_M, 1}, {F_T, 1}}},
        {"div0s - -", {{DIV0S}}, regs(NEG1, N80, 1), {{F_Q, 1}, {F_M, 1}, {F_T, 0}}},
        {"div0s rn = rm", {{DIV0S, 2, 2}}, regs(N80, 0), {{F_Q, 1}, {F_M, 1}, {F_T, 0}}},
        {"div0u", {{DIV0U}}, divq(1, 2, 1, 1, 1), {{F_Q, 0}, {F_M, 0}, {F_T, 0}}},

        // DIV1 single steps over the four Q/M cases, carry and borrow.
        {"div1 Q=M=0 subtracts, no borrow",
         {{DIV1}},
         divq(0x10, 3, 0, 0, 0),
         {{F_R2, 0x1D}, {F_Q, 0}, {F_T, 1}}},
        {"div1 Q=M=0 subtracts, borrow",
         {{DIV1}},
         divq(1, 5, 0, 0, 0),
         {{F_R2, 0xFFFFFFFD}, {F_Q, 1}, {F_T, 0}}},
        {"div1 Q=M=0 T shifts in", {{DIV1}}, divq(1, 1, 0, 0, 1), {{F_R2, 2}, {F_Q, 0}, {F_T, 1}}},
        {"div1 Q=1 M=0 adds with carry", {{DIV1}}, divq(NEG1, 1, 1, 0, 1), {{F_R2, 0}, {F_Q, 0}, {F_T, 1}}},
        {"div1 Q=1 M=0 adds, top bit set", {{DIV1}}, divq(N80, 1, 1, 0, 0), {{F_R2, 1}, {F_Q, 1}, {F_T, 0}}},
        {"div1 Q=0 M=1 adds with carry",
         {{DIV1}},
         divq(0x40000000, N80, 0, 1, 0),
         {{F_R2, 0}, {F_Q, 0}, {F_T, 0}}},
        {"div1 Q=0 M=1 adds, no carry",
         {{DIV1}},
         divq(1, N80, 0, 1, 0),
         {{F_R2, 0x80000002}, {F_Q, 1}, {F_T, 1}}},
        {"div1 Q=0 M=1 adds -1", {{DIV1}}, divq(1, NEG1, 0, 1, 0), {{F_R2, 1}, {F_Q, 0}, {F_T, 0}}},
        {"div1 Q=M=1 subtracts with borrow",
         {{DIV1}},
         divq(N80, NEG1, 1, 1, 0),
         {{F_R2, 1}, {F_Q, 1}, {F_T, 1}}},
        {"div1 Q=M=1 subtracts, no borrow",
         {{DIV1}},
         divq(0x40000000, 1, 1, 1, 1),
         {{F_R2, N80}, {F_Q, 1}, {F_T, 1}}},
        {"div1 subtracts a zero divisor", {{DIV1}}, divq(0, 0, 1, 1, 1), {{F_R2, 1}, {F_Q, 1}, {F_T, 1}}},
        {"div1 rn = rm",
         {{DIV1, 2, 2}},
         divq(0x12345678, 0, 0, 0, 1),
         {{F_R2, 0x12345679}, {F_Q, 0}, {F_T, 1}}},

        // Whole divisions, as the guest's division routines step them.
        {"sdiv32 7 / 2", sdiv32(), divide(7, 2, 2), {{F_R2, 3}}},
        {"sdiv32 -7 / 2", sdiv32(), divide((uint32_t)-7, 2, 2), {{F_R2, (uint32_t)-3}}},
        {"sdiv32 7 / -2", sdiv32(), divide(7, (uint32_t)-2, 2), {{F_R2, (uint32_t)-3}}},
        {"sdiv32 -7 / -2", sdiv32(), divide((uint32_t)-7, (uint32_t)-2, 2), {{F_R2, 3}}},
        {"sdiv32 -1 / 2", sdiv32(), divide(NEG1, 2, 2), {{F_R2, 0}}},
        {"sdiv32 -5 / 7", sdiv32(), divide((uint32_t)-5, 7, 2), {{F_R2, 0}}},
        {"sdiv32 0x80000000 / -1", sdiv32(), divide(N80, NEG1, 2)},
        {"sdiv32 0x80000000 / 1", sdiv32(), divide(N80, 1, 2), {{F_R2, N80}}},
        {"sdiv32 0 / -1", sdiv32(), divide(0, NEG1, 2), {{F_R2, 0}}},
        {"udiv32 0xFFFFFFFF / 2", udiv32(), divide(NEG1, 2, 2), {{F_R2, 0x7FFFFFFF}}},
        {"udiv32 0xFFFFFFFF / 10", udiv32(), divide(NEG1, 10, 2), {{F_R2, 0x19999999}}},
        {"udiv32 7 / 2", udiv32(), divide(7, 2, 2), {{F_R2, 3}}},
        {"udiv32 0x80000000 / 0xFFFFFFFF", udiv32(), divide(N80, NEG1, 2), {{F_R2, 0}}},
        {"udiv32 0xFFFFFFFF / 0xFFFFFFFF", udiv32(), divide(NEG1, NEG1, 2), {{F_R2, 1}}},
        {"udiv32 0 / 3", udiv32(), divide(0, 3, 2), {{F_R2, 0}}},
        {"sdiv16 -100 / 3", sdiv16(), divide((uint32_t)-100, 3, 1), {{F_R1, (uint32_t)-33}}},
        {"sdiv16 7 / -2", sdiv16(), divide(7, (uint32_t)-2, 1), {{F_R1, (uint32_t)-3}}},
        {"sdiv16 -32768 / -1", sdiv16(), divide(0xFFFF8000, NEG1, 1)},
        {"sdiv16 32767 / 1", sdiv16(), divide(0x7FFF, 1, 1), {{F_R1, 0x7FFF}}},

        // Shifts and rotates: T takes the bit that leaves; the multi-bit shifts keep T.
        {"shll top bit", {{SHLL}}, regs(0x80000001, 0), {{F_R2, 2}, {F_T, 1}}},
        {"shll zero", {{SHLL}}, regs(0, 0, 1), {{F_R2, 0}, {F_T, 0}}},
        {"shal top bit", {{SHAL}}, regs(0xC0000000, 0), {{F_R2, N80}, {F_T, 1}}},
        {"shal 0x7FFFFFFF", {{SHAL}}, regs(0x7FFFFFFF, 0, 1), {{F_R2, 0xFFFFFFFE}, {F_T, 0}}},
        {"shlr low bit", {{SHLR}}, regs(0x80000001, 0), {{F_R2, 0x40000000}, {F_T, 1}}},
        {"shlr -1", {{SHLR}}, regs(NEG1, 0), {{F_R2, 0x7FFFFFFF}, {F_T, 1}}},
        {"shar 0x80000001", {{SHAR}}, regs(0x80000001, 0), {{F_R2, 0xC0000000}, {F_T, 1}}},
        {"shar -1", {{SHAR}}, regs(NEG1, 0), {{F_R2, NEG1}, {F_T, 1}}},
        {"shar 2", {{SHAR}}, regs(2, 0, 1), {{F_R2, 1}, {F_T, 0}}},
        {"rotl 0x80000001", {{ROTL}}, regs(0x80000001, 0), {{F_R2, 3}, {F_T, 1}}},
        {"rotl 0x40000000", {{ROTL}}, regs(0x40000000, 0, 1), {{F_R2, N80}, {F_T, 0}}},
        {"rotr 0x80000001", {{ROTR}}, regs(0x80000001, 0), {{F_R2, 0xC0000000}, {F_T, 1}}},
        {"rotr 2", {{ROTR}}, regs(2, 0, 1), {{F_R2, 1}, {F_T, 0}}},
        {"rotcl 0x80000000, T=0", {{ROTCL}}, regs(N80, 0), {{F_R2, 0}, {F_T, 1}}},
        {"rotcl 1, T=1", {{ROTCL}}, regs(1, 0, 1), {{F_R2, 3}, {F_T, 0}}},
        {"rotcl -1, T=1", {{ROTCL}}, regs(NEG1, 0, 1), {{F_R2, NEG1}, {F_T, 1}}},
        {"rotcr 1, T=0", {{ROTCR}}, regs(1, 0), {{F_R2, 0}, {F_T, 1}}},
        {"rotcr 0x80000000, T=1", {{ROTCR}}, regs(N80, 0, 1), {{F_R2, 0xC0000000}, {F_T, 0}}},
        {"rotcl 33 times is the identity",
         repeat({{ROTCL}}, 33),
         regs(0x9ABCDEF1, 0, 1),
         {{F_R2, 0x9ABCDEF1}, {F_T, 1}}},
        {"shll2 keeps T", {{SHLL2}}, regs(0xC0000001, 0, 1), {{F_R2, 4}, {F_T, 1}}},
        {"shlr2 keeps T", {{SHLR2}}, regs(0xC0000003, 0), {{F_R2, 0x30000000}, {F_T, 0}}},
        {"shll8", {{SHLL8}}, regs(0x12345678, 0, 1), {{F_R2, 0x34567800}, {F_T, 1}}},
        {"shlr8", {{SHLR8}}, regs(0x87654321, 0), {{F_R2, 0x00876543}, {F_T, 0}}},
        {"shll16", {{SHLL16}}, regs(0x8000FFFF, 0), {{F_R2, 0xFFFF0000}, {F_T, 0}}},
        {"shlr16", {{SHLR16}}, regs(0xFFFF0001, 0, 1), {{F_R2, 0x0000FFFF}, {F_T, 1}}},

        // Sign and zero extension.
        {"exts.b 0x80", {{EXTS_B}}, regs(0, 0x12345680), {{F_R2, 0xFFFFFF80}}},
        {"exts.b 0x7F", {{EXTS_B}}, regs(0, 0xFFFFFF7F), {{F_R2, 0x7F}}},
        {"exts.w 0x8000", {{EXTS_W}}, regs(0, 0x00008000), {{F_R2, 0xFFFF8000}}},
        {"exts.w 0x7FFF", {{EXTS_W}}, regs(0, 0xFFFF7FFF), {{F_R2, 0x7FFF}}},
        {"extu.b", {{EXTU_B}}, regs(0, 0xFFFFFF80), {{F_R2, 0x80}}},
        {"extu.w", {{EXTU_W}}, regs(0, 0xFFFF8000), {{F_R2, 0x8000}}},
        {"exts.b rn = rm", {{EXTS_B, 2, 2}}, regs(0x000000FF, 0, 1), {{F_R2, NEG1}, {F_T, 1}}},
    };
    return r;
}

// How much of a row qemu-sh4eb (as Debian 12 ships it) models as the SH-2 does.
enum qemu_view { Q_NONE, Q_ALL_BUT_T, Q_ALL };
// Returns at once when something rules the row out. ROTL and ROTR merely lower the result and the
// loop goes on, because a later instruction may still exclude the row.
qemu_view qemu_models(const row &r) {
    if (r.in.s) return Q_NONE;  // no MAC saturation; user mode cannot set S anyway
    qemu_view v = Q_ALL;
    for (const insn &i : r.code) {
        if (i.op == MAC_W) return Q_NONE;                // reads 32-bit operands
        if (i.op == MAC_L && i.n == i.m) return Q_NONE;  // reads both operands before either increment
        if (i.op == DIV1 && i.n == i.m) return Q_NONE;   // takes the divisor after Rn is shifted
        // The starting register value is certain to be the divisor only when DIV1 is the row's
        // sole instruction, hence the size test.
        if (i.op == DIV1 && r.code.size() == 1 && r.in.r[i.m] == 0) return Q_NONE;  // "borrows" subtracting 0
        if (i.op == ROTL || i.op == ROTR) v = Q_ALL_BUT_T;                          // leaves T = 0
    }
    return v;
}

// Compares the two runs with each other, then the helper run with the hand-derived values. As both
// contexts are equal by then, checking one of them is enough.
TEST(Ops, HelpersAgreeWithTheInterpreter) {
    for (const row &r : rows()) {
        SCOPED_TRACE(r.name);
        const sh2_ctx h = by_helpers(r);
        const sh2_ctx i = by_interpreter(r);
        EXPECT_EQ(dump(h), dump(i));
        for (const want &w : r.expect) EXPECT_EQ(get(h, w.f), w.v) << field_name(w.f);
        // by_interpreter ran last and its start() reset the bus, so this is the memory of the
        // interpreter's run. The operands must be unchanged and the unused longwords zero.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(sh2_bus_rd32(kMem + 4 * k), k < (int)r.mem.size() ? r.mem[k] : 0u);
    }
    sh2_test_reset();
}

// Per qemu row, the 16 result words the program writes.
constexpr int kWordsPerRow = 16;

// Writes one program for all rows. Each row loads its state, runs, and stores 16 words at r8:
// r0..r7, T, MACH, MACL, the Q probe and the four memory longwords. r8 has to survive the whole
// program, so row code must stay within r0..r7; r9 and r10 are scratch. At the end the results go
// to standard output in one write.
std::string qemu_program(const std::vector<const row *> &list) {
    std::string s =
        "        .text\n        .global _start\n_start:\n        mov.l .Lstart_results, r8\n"
        "        bra .Lbegin\n        nop\n        .align 2\n.Lstart_results: .long results\n.Lbegin:\n";
    char b[160];
    int k = 0;
    for (const row *r : list) {
        // Gives each row its own set of labels, since all rows use the same literal names. The
        // literals are kept beside their row because a PC-relative mov.l reaches only about 1 KB
        // forward.
        const std::string L = ".Lrow" + std::to_string(k++) + "_";
        auto line = [&](const std::string &t) { s += "        " + t + "\n"; };
        // Q and M through DIV0S (user mode cannot write SR), MACH and MACL, memory, registers, T.
        line("mov.l " + L + "q, r1");
        line("mov.l " + L + "m, r2");
        // Rn is r1, so Q takes bit 31 of the q literal and M bit 31 of the m literal. It changes T
        // too, which is why T is set later.
        line("div0s r2, r1");
        line("mov.l " + L + "mach, r1");
        line("lds r1, mach");
        line("mov.l " + L + "macl, r1");
        line("lds r1, macl");
        // All rows share one mem block, so all four longwords are written each time, zeros
        // included, to clear the operands of the row before.
        line("mov.l " + L + "mem, r1");
        for (int w = 0; w < 4; ++w) {
            line("mov.l " + L + "w" + std::to_string(w) + ", r2");
            snprintf(b, sizeof b, "mov.l r2, @(%d, r1)", 4 * w);
            line(b);
        }
        // Comes after the setup above, which uses r1 and r2 as scratch.
        for (int i = 0; i < 8; ++i) line("mov.l " + L + "r" + std::to_string(i) + ", r" + std::to_string(i));
        // The last step before the row's code, as the DIV0S above has changed T. The register
        // loads in between do not affect it.
        line(r->in.t ? "sett" : "clrt");
        for (const insn &i : r->code) line(mnemonic(i));
        // Saved before anything else, while the registers still hold the row's results. These
        // stores leave T alone, so movt can follow them.
        for (int i = 0; i < 8; ++i) {
            snprintf(b, sizeof b, "mov.l r%d, @(%d, r8)", i, 4 * i);
            line(b);
        }
        // T has to be saved before the probe below, whose clrt and div1 overwrite it.
        line("movt r9");
        line("mov.l r9, @(32, r8)");
        line("sts mach, r9");
        line("mov.l r9, @(36, r8)");
        line("sts macl, r9");
        line("mov.l r9, @(40, r8)");
        // Q as DIV1 reveals it: 0 - 1 (Q equal to M) or 0 + 1 (different).
        line("mov #0, r9");
        line("mov #1, r10");
        line("clrt");
        // With T clear, r9 stays 0 after the shift, so the result is 0xFFFFFFFF if Q equals M and
        // 1 if not. This shows whether the two agree, not their separate values.
        line("div1 r10, r9");
        line("mov.l r9, @(44, r8)");
        line("mov.l " + L + "mem, r1");
        for (int w = 0; w < 4; ++w) {
            snprintf(b, sizeof b, "mov.l @(%d, r1), r9", 4 * w);
            line(b);
            // Offsets run from 48 to 60, and 60 is the largest that this form of mov.l can encode.
            // A 17th result word would need another way to address it.
            snprintf(b, sizeof b, "mov.l r9, @(%d, r8)", 48 + 4 * w);
            line(b);
        }
        // Steps to the next row's results and must equal kWordsPerRow * 4.
        line("add #64, r8");
        // Jumps over the literals, which would otherwise be executed as code. The nop fills the
        // delay slot of bra.
        line("bra " + L + "end");
        line("nop");
        line(".align 2");
        auto lit = [&](const char *name, uint32_t v) {
            snprintf(b, sizeof b, "%s%s: .long 0x%08X\n", L.c_str(), name, v);
            s += b;
        };
        lit("mem", kMem);
        // q is 0 or 1, so the literal is 0 or 0x80000000, a number with just the sign bit that
        // DIV0S looks at.
        lit("q", r->in.q << 31);
        lit("m", r->in.m << 31);
        lit("mach", r->in.mach);
        lit("macl", r->in.macl);
        char name[16];
        for (int w = 0; w < 4; ++w) {
            snprintf(name, sizeof name, "w%d", w);
            lit(name, w < (int)r->mem.size() ? r->mem[w] : 0);
        }
        for (int i = 0; i < 8; ++i) {
            snprintf(name, sizeof name, "r%d", i);
            lit(name, r->in.r[i]);
        }
        s += L + "end:\n";
    }
    // The byte count for the final write. The test compares the size of the output with the same
    // product.
    snprintf(b, sizeof b, "%d", (int)list.size() * kWordsPerRow * 4);
    // These are Linux system calls for SH, with the number in r3 and arguments from r4 on: 4
    // writes the results to descriptor 1, then 1 exits with status 0. In the data section mem has
    // to stay first, because the rows reach it through the literal kMem and not through its label.
    s += "        mov #1, r4\n        mov.l .Lresults, r5\n        mov.l .Llength, r6\n        mov #4, r3\n"
         "        trapa #0x13\n        mov #0, r4\n        mov #1, r3\n        trapa #0x11\n"
         "        .align 2\n.Lresults: .long results\n.Llength: .long " +
         std::string(b) +
         "\n        .data\n        .align 4\nmem:    .space 16\n        .align 4\nresults: .space " +
         std::to_string(list.size() * kWordsPerRow * 4) + "\n";
    return s;
}

// Appends the command's standard output to out as raw bytes, so zero bytes in the qemu results
// survive. Error output is captured only where the command itself redirects it, as the assembler
// and linker calls do; the qemu call does not, which keeps messages out of the result words.
bool run_command(const std::string &cmd, std::string *out) {
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out->append(buf, n);
    // The status is 0 only if the command exited normally with code 0, so a crash or an error exit
    // counts as failure.
    return pclose(p) == 0;
}

TEST(Ops, HelpersAgreeWithQemu) {
    // A missing tool fails the test rather than skipping it, so the comparison cannot drop out
    // unnoticed.
    ASSERT_STRNE(OPS_AS, "") << "sh-elf-as missing: run scripts/setup.sh";
    ASSERT_STRNE(OPS_LD, "") << "sh-elf-ld missing: run scripts/setup.sh";
    ASSERT_STRNE(OPS_QEMU, "") << "qemu-sh4eb-static missing: run scripts/setup.sh";
    std::vector<const row *> list;
    for (const row &r : rows())
        if (qemu_models(r) != Q_NONE) list.push_back(&r);
    // Guards against a change in qemu_models that would quietly exclude most of the table.
    ASSERT_GT(list.size(), 90u);

    std::string dir = testing::TempDir() + "ops_qemu_XXXXXX";
    // mkdtemp replaces the X's inside dir itself, so the file paths must be formed after this
    // call.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string src = dir + "/ops.s", obj = dir + "/ops.o", elf = dir + "/ops.elf";
    FILE *f = fopen(src.c_str(), "w");
    ASSERT_NE(f, nullptr);
    const std::string program = qemu_program(list);
    fwrite(program.data(), 1, program.size(), f);
    fclose(f);
    std::string log;
    // With the instruction set limited to SH-2, the assembler refuses anything that a later SH
    // would accept.
    ASSERT_TRUE(run_command(
        std::string("'") + OPS_AS + "' --big --isa=sh2 -o '" + obj + "' '" + src + "' 2>&1", &log))
        << log;
    // Derived from kMem because the program's mem literals hold that address; a data section
    // placed elsewhere would send their accesses to the wrong memory.
    char data_at[16];
    snprintf(data_at, sizeof data_at, "0x%08X", kMem);
    ASSERT_TRUE(run_command(std::string("'") + OPS_LD + "' -EB -Ttext=0x06004000 -Tdata=" + data_at +
                                " -z max-page-size=0x1000 --no-warn-rwx-segments -e _start -o '" + elf +
                                "' '" + obj + "' 2>&1",
                            &log))
        << log;
    std::string out;
    ASSERT_TRUE(run_command(std::string("'") + OPS_QEMU + "' '" + elf + "'", &out)) << "qemu run failed";
    // Must hold before decoding, since word() does not check its index.
    ASSERT_EQ(out.size(), list.size() * kWordsPerRow * 4);
    // A failed ASSERT above returns from the test before this point, so the files then stay on
    // disk for inspection.
    unlink(src.c_str());
    unlink(obj.c_str());
    unlink(elf.c_str());
    rmdir(dir.c_str());

    auto word = [&](size_t i) {
        const uint8_t *p = (const uint8_t *)out.data() + 4 * i;
        // The guest writes its words big-endian: 00 00 00 2A is 42. The first byte is widened to
        // unsigned before the shift by 24, as a byte of 0x80 or more would not fit in a signed
        // int.
        return (uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    for (size_t k = 0; k < list.size(); ++k) {
        const row &r = *list[k];
        SCOPED_TRACE(r.name);
        // Run again for each row so that the bus holds this row's memory when the sh2_bus_rd32
        // calls below read it.
        const sh2_ctx h = by_helpers(r);
        char got[200], mine[200];
        const size_t w = k * kWordsPerRow;
        std::string g, m;
        for (int i = 0; i < 8; ++i) {
            snprintf(got, sizeof got, "r%d=%08X ", i, word(w + i));
            snprintf(mine, sizeof mine, "r%d=%08X ", i, h.r[i]);
            g += got;
            m += mine;
        }
        // For rows with ROTL or ROTR both strings print T as 0, which leaves T out of the
        // comparison and keeps the rest.
        const bool with_t = qemu_models(r) == Q_ALL;
        snprintf(got, sizeof got, "T=%u MACH=%08X MACL=%08X Q==M:%s mem=%08X %08X %08X %08X",
                 with_t ? word(w + 8) : 0, word(w + 9), word(w + 10),
                 word(w + 11) == 0xFFFFFFFFu ? "yes" : "no", word(w + 12), word(w + 13), word(w + 14),
                 word(w + 15));
        // Must use the same format as the qemu string above, because the two are compared as text.
        snprintf(mine, sizeof mine, "T=%u MACH=%08X MACL=%08X Q==M:%s mem=%08X %08X %08X %08X",
                 with_t ? h.t : 0, h.mach, h.macl, h.q == h.m ? "yes" : "no", sh2_bus_rd32(kMem),
                 sh2_bus_rd32(kMem + 4), sh2_bus_rd32(kMem + 8), sh2_bus_rd32(kMem + 12));
        EXPECT_EQ(m + mine, g + got);
    }
    sh2_test_reset();
}

// The multi-step helpers of translated code equal the instructions they stand for, run one by one.
TEST(Ops, UnitShortFormsAgreeWithTheInterpreter) {
    // The values lie on both sides of the sign bits of a byte, a word and a longword, where sign
    // extension and arithmetic shifts change their result.
    const uint32_t values[] = {0,          1,   0x7F,       0x80, 0x7FFF,    0x8000,
                               0x7FFFFFFF, N80, 0x80000001, NEG1, 0x9ABCDEF1};
    for (uint32_t v : values) {
        for (unsigned n = 1; n < 32; ++n) {
            SCOPED_TRACE(testing::Message() << std::hex << v << " shifted by " << std::dec << n);
            // A shift by n is checked against n single-bit instructions: three SHAR steps take
            // 0x80000001 to 0xF0000000. The row is then reused with new code, since a run works on
            // a copy of its starting state.
            row r{"shar n", repeat({{SHAR}}, (int)n), regs(v, 0)};
            EXPECT_EQ(by_interpreter(r).r[2], shar(v, n));
            r.code = repeat({{SHLL}}, (int)n);
            EXPECT_EQ(by_interpreter(r).r[2], sh2_shll_n(v, n));
            r.code = repeat({{SHLR}}, (int)n);
            EXPECT_EQ(by_interpreter(r).r[2], sh2_shlr_n(v, n));
        }
        SCOPED_TRACE(testing::Message() << std::hex << v);
        // The value goes into r3, the default source, and the result is read from r2, which starts
        // at 0.
        EXPECT_EQ(by_interpreter({"exts.b", {{EXTS_B}}, regs(0, v)}).r[2], sx8(v));
        EXPECT_EQ(by_interpreter({"exts.w", {{EXTS_W}}, regs(0, v)}).r[2], sx16(v));
    }
    // Leaves the shared bus state reset for whichever test runs next.
    sh2_test_reset();
}

}  // namespace
