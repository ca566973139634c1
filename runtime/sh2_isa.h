// The SH-2 instruction set as one table. The interpreter's decoder, the disassembler and the test
// encoders are all made from it, so they cannot disagree about an encoding.
//
// One row per instruction form: X(KIND, pattern, mnemonic, operands, slot)
//   pattern   16 characters, most significant bit first: 0 and 1 are fixed bits; n and m a register
//             field; i an immediate; d a displacement (4, 8 or 12 bits, by the number of letters).
//   operands  the operand syntax, as the GNU assembler writes it. Upper-case tokens are filled in:
//             Rn Rm registers; #S signed, #U unsigned immediate; D1 D2 D4 the displacement times 1, 2
//             or 4; B a branch target (address + 4 + signed displacement * 2); P2 the word at address
//             + 4 + d * 2; P4 the longword at ((address + 4) & ~3) + d * 4. PC-relative operands are
//             printed as the absolute address. Everything else is literal.
//   slot      OK when the form may sit in a delay slot; NO for every form that changes the PC
//             (branches, calls, returns, TRAPA).
// Every code no row matches is an undefined instruction on the SH-2 (SH-3 and later codes included).
#pragma once
#include <stddef.h>
#include <stdint.h>

#define SH2_ISA(X)                                                                                           \
    X(STC_SR, "0000nnnn00000010", "stc", "sr,Rn", OK)                                                        \
    X(STC_GBR, "0000nnnn00010010", "stc", "gbr,Rn", OK)                                                      \
    X(STC_VBR, "0000nnnn00100010", "stc", "vbr,Rn", OK)                                                      \
    X(BSRF, "0000mmmm00000011", "bsrf", "Rm", NO)                                                            \
    X(BRAF, "0000mmmm00100011", "braf", "Rm", NO)                                                            \
    X(MOVB_S0, "0000nnnnmmmm0100", "mov.b", "Rm,@(r0,Rn)", OK)                                               \
    X(MOVW_S0, "0000nnnnmmmm0101", "mov.w", "Rm,@(r0,Rn)", OK)                                               \
    X(MOVL_S0, "0000nnnnmmmm0110", "mov.l", "Rm,@(r0,Rn)", OK)                                               \
    X(MUL_L, "0000nnnnmmmm0111", "mul.l", "Rm,Rn", OK)                                                       \
    X(CLRT, "0000000000001000", "clrt", "", OK)                                                              \
    X(SETT, "0000000000011000", "sett", "", OK)                                                              \
    X(CLRMAC, "0000000000101000", "clrmac", "", OK)                                                          \
    X(NOP, "0000000000001001", "nop", "", OK)                                                                \
    X(DIV0U, "0000000000011001", "div0u", "", OK)                                                            \
    X(MOVT, "0000nnnn00101001", "movt", "Rn", OK)                                                            \
    X(STS_MACH, "0000nnnn00001010", "sts", "mach,Rn", OK)                                                    \
    X(STS_MACL, "0000nnnn00011010", "sts", "macl,Rn", OK)                                                    \
    X(STS_PR, "0000nnnn00101010", "sts", "pr,Rn", OK)                                                        \
    X(RTS, "0000000000001011", "rts", "", NO)                                                                \
    X(SLEEP, "0000000000011011", "sleep", "", OK)                                                            \
    X(RTE, "0000000000101011", "rte", "", NO)                                                                \
    X(MOVB_L0, "0000nnnnmmmm1100", "mov.b", "@(r0,Rm),Rn", OK)                                               \
    X(MOVW_L0, "0000nnnnmmmm1101", "mov.w", "@(r0,Rm),Rn", OK)                                               \
    X(MOVL_L0, "0000nnnnmmmm1110", "mov.l", "@(r0,Rm),Rn", OK)                                               \
    X(MAC_L, "0000nnnnmmmm1111", "mac.l", "@Rm+,@Rn+", OK)                                                   \
    X(MOVL_S4, "0001nnnnmmmmdddd", "mov.l", "Rm,@(D4,Rn)", OK)                                               \
    X(MOVB_S, "0010nnnnmmmm0000", "mov.b", "Rm,@Rn", OK)                                                     \
    X(MOVW_S, "0010nnnnmmmm0001", "mov.w", "Rm,@Rn", OK)                                                     \
    X(MOVL_S, "0010nnnnmmmm0010", "mov.l", "Rm,@Rn", OK)                                                     \
    X(MOVB_M, "0010nnnnmmmm0100", "mov.b", "Rm,@-Rn", OK)                                                    \
    X(MOVW_M, "0010nnnnmmmm0101", "mov.w", "Rm,@-Rn", OK)                                                    \
    X(MOVL_M, "0010nnnnmmmm0110", "mov.l", "Rm,@-Rn", OK)                                                    \
    X(DIV0S, "0010nnnnmmmm0111", "div0s", "Rm,Rn", OK)                                                       \
    X(TST, "0010nnnnmmmm1000", "tst", "Rm,Rn", OK)                                                           \
    X(AND, "0010nnnnmmmm1001", "and", "Rm,Rn", OK)                                                           \
    X(XOR, "0010nnnnmmmm1010", "xor", "Rm,Rn", OK)                                                           \
    X(OR, "0010nnnnmmmm1011", "or", "Rm,Rn", OK)                                                             \
    X(CMP_STR, "0010nnnnmmmm1100", "cmp/str", "Rm,Rn", OK)                                                   \
    X(XTRCT, "0010nnnnmmmm1101", "xtrct", "Rm,Rn", OK)                                                       \
    X(MULU_W, "0010nnnnmmmm1110", "mulu.w", "Rm,Rn", OK)                                                     \
    X(MULS_W, "0010nnnnmmmm1111", "muls.w", "Rm,Rn", OK)                                                     \
    X(CMP_EQ, "0011nnnnmmmm0000", "cmp/eq", "Rm,Rn", OK)                                                     \
    X(CMP_HS, "0011nnnnmmmm0010", "cmp/hs", "Rm,Rn", OK)                                                     \
    X(CMP_GE, "0011nnnnmmmm0011", "cmp/ge", "Rm,Rn", OK)                                                     \
    X(DIV1, "0011nnnnmmmm0100", "div1", "Rm,Rn", OK)                                                         \
    X(DMULU, "0011nnnnmmmm0101", "dmulu.l", "Rm,Rn", OK)                                                     \
    X(CMP_HI, "0011nnnnmmmm0110", "cmp/hi", "Rm,Rn", OK)                                                     \
    X(CMP_GT, "0011nnnnmmmm0111", "cmp/gt", "Rm,Rn", OK)                                                     \
    X(SUB, "0011nnnnmmmm1000", "sub", "Rm,Rn", OK)                                                           \
    X(SUBC, "0011nnnnmmmm1010", "subc", "Rm,Rn", OK)                                                         \
    X(SUBV, "0011nnnnmmmm1011", "subv", "Rm,Rn", OK)                                                         \
    X(ADD, "0011nnnnmmmm1100", "add", "Rm,Rn", OK)                                                           \
    X(DMULS, "0011nnnnmmmm1101", "dmuls.l", "Rm,Rn", OK)                                                     \
    X(ADDC, "0011nnnnmmmm1110", "addc", "Rm,Rn", OK)                                                         \
    X(ADDV, "0011nnnnmmmm1111", "addv", "Rm,Rn", OK)                                                         \
    X(SHLL, "0100nnnn00000000", "shll", "Rn", OK)                                                            \
    X(SHLR, "0100nnnn00000001", "shlr", "Rn", OK)                                                            \
    X(STSL_MACH, "0100nnnn00000010", "sts.l", "mach,@-Rn", OK)                                               \
    X(STCL_SR, "0100nnnn00000011", "stc.l", "sr,@-Rn", OK)                                                   \
    X(ROTL, "0100nnnn00000100", "rotl", "Rn", OK)                                                            \
    X(ROTR, "0100nnnn00000101", "rotr", "Rn", OK)                                                            \
    X(LDSL_MACH, "0100mmmm00000110", "lds.l", "@Rm+,mach", OK)                                               \
    X(LDCL_SR, "0100mmmm00000111", "ldc.l", "@Rm+,sr", OK)                                                   \
    X(SHLL2, "0100nnnn00001000", "shll2", "Rn", OK)                                                          \
    X(SHLR2, "0100nnnn00001001", "shlr2", "Rn", OK)                                                          \
    X(LDS_MACH, "0100mmmm00001010", "lds", "Rm,mach", OK)                                                    \
    X(JSR, "0100mmmm00001011", "jsr", "@Rm", NO)                                                             \
    X(LDC_SR, "0100mmmm00001110", "ldc", "Rm,sr", OK)                                                        \
    X(MAC_W, "0100nnnnmmmm1111", "mac.w", "@Rm+,@Rn+", OK)                                                   \
    X(DT, "0100nnnn00010000", "dt", "Rn", OK)                                                                \
    X(CMP_PZ, "0100nnnn00010001", "cmp/pz", "Rn", OK)                                                        \
    X(STSL_MACL, "0100nnnn00010010", "sts.l", "macl,@-Rn", OK)                                               \
    X(STCL_GBR, "0100nnnn00010011", "stc.l", "gbr,@-Rn", OK)                                                 \
    X(CMP_PL, "0100nnnn00010101", "cmp/pl", "Rn", OK)                                                        \
    X(LDSL_MACL, "0100mmmm00010110", "lds.l", "@Rm+,macl", OK)                                               \
    X(LDCL_GBR, "0100mmmm00010111", "ldc.l", "@Rm+,gbr", OK)                                                 \
    X(SHLL8, "0100nnnn00011000", "shll8", "Rn", OK)                                                          \
    X(SHLR8, "0100nnnn00011001", "shlr8", "Rn", OK)                                                          \
    X(LDS_MACL, "0100mmmm00011010", "lds", "Rm,macl", OK)                                                    \
    X(TAS, "0100nnnn00011011", "tas.b", "@Rn", OK)                                                           \
    X(LDC_GBR, "0100mmmm00011110", "ldc", "Rm,gbr", OK)                                                      \
    X(SHAL, "0100nnnn00100000", "shal", "Rn", OK)                                                            \
    X(SHAR, "0100nnnn00100001", "shar", "Rn", OK)                                                            \
    X(STSL_PR, "0100nnnn00100010", "sts.l", "pr,@-Rn", OK)                                                   \
    X(STCL_VBR, "0100nnnn00100011", "stc.l", "vbr,@-Rn", OK)                                                 \
    X(ROTCL, "0100nnnn00100100", "rotcl", "Rn", OK)                                                          \
    X(ROTCR, "0100nnnn00100101", "rotcr", "Rn", OK)                                                          \
    X(LDSL_PR, "0100mmmm00100110", "lds.l", "@Rm+,pr", OK)                                                   \
    X(LDCL_VBR, "0100mmmm00100111", "ldc.l", "@Rm+,vbr", OK)                                                 \
    X(SHLL16, "0100nnnn00101000", "shll16", "Rn", OK)                                                        \
    X(SHLR16, "0100nnnn00101001", "shlr16", "Rn", OK)                                                        \
    X(LDS_PR, "0100mmmm00101010", "lds", "Rm,pr", OK)                                                        \
    X(JMP, "0100mmmm00101011", "jmp", "@Rm", NO)                                                             \
    X(LDC_VBR, "0100mmmm00101110", "ldc", "Rm,vbr", OK)                                                      \
    X(MOVL_L4, "0101nnnnmmmmdddd", "mov.l", "@(D4,Rm),Rn", OK)                                               \
    X(MOVB_L, "0110nnnnmmmm0000", "mov.b", "@Rm,Rn", OK)                                                     \
    X(MOVW_L, "0110nnnnmmmm0001", "mov.w", "@Rm,Rn", OK)                                                     \
    X(MOVL_L, "0110nnnnmmmm0010", "mov.l", "@Rm,Rn", OK)                                                     \
    X(MOV, "0110nnnnmmmm0011", "mov", "Rm,Rn", OK)                                                           \
    X(MOVB_P, "0110nnnnmmmm0100", "mov.b", "@Rm+,Rn", OK)                                                    \
    X(MOVW_P, "0110nnnnmmmm0101", "mov.w", "@Rm+,Rn", OK)                                                    \
    X(MOVL_P, "0110nnnnmmmm0110", "mov.l", "@Rm+,Rn", OK)                                                    \
    X(NOT, "0110nnnnmmmm0111", "not", "Rm,Rn", OK)                                                           \
    X(SWAPB, "0110nnnnmmmm1000", "swap.b", "Rm,Rn", OK)                                                      \
    X(SWAPW, "0110nnnnmmmm1001", "swap.w", "Rm,Rn", OK)                                                      \
    X(NEGC, "0110nnnnmmmm1010", "negc", "Rm,Rn", OK)                                                         \
    X(NEG, "0110nnnnmmmm1011", "neg", "Rm,Rn", OK)                                                           \
    X(EXTUB, "0110nnnnmmmm1100", "extu.b", "Rm,Rn", OK)                                                      \
    X(EXTUW, "0110nnnnmmmm1101", "extu.w", "Rm,Rn", OK)                                                      \
    X(EXTSB, "0110nnnnmmmm1110", "exts.b", "Rm,Rn", OK)                                                      \
    X(EXTSW, "0110nnnnmmmm1111", "exts.w", "Rm,Rn", OK)                                                      \
    X(ADD_I, "0111nnnniiiiiiii", "add", "#S,Rn", OK)                                                         \
    X(MOVB_S4R0, "10000000nnnndddd", "mov.b", "r0,@(D1,Rn)", OK)                                             \
    X(MOVW_S4R0, "10000001nnnndddd", "mov.w", "r0,@(D2,Rn)", OK)                                             \
    X(MOVB_L4R0, "10000100mmmmdddd", "mov.b", "@(D1,Rm),r0", OK)                                             \
    X(MOVW_L4R0, "10000101mmmmdddd", "mov.w", "@(D2,Rm),r0", OK)                                             \
    X(CMP_EQ_I, "10001000iiiiiiii", "cmp/eq", "#S,r0", OK)                                                   \
    X(BT, "10001001dddddddd", "bt", "B", NO)                                                                 \
    X(BF, "10001011dddddddd", "bf", "B", NO)                                                                 \
    X(BTS, "10001101dddddddd", "bt/s", "B", NO)                                                              \
    X(BFS, "10001111dddddddd", "bf/s", "B", NO)                                                              \
    X(MOVW_PC, "1001nnnndddddddd", "mov.w", "P2,Rn", OK)                                                     \
    X(BRA, "1010dddddddddddd", "bra", "B", NO)                                                               \
    X(BSR, "1011dddddddddddd", "bsr", "B", NO)                                                               \
    X(MOVB_SG, "11000000dddddddd", "mov.b", "r0,@(D1,gbr)", OK)                                              \
    X(MOVW_SG, "11000001dddddddd", "mov.w", "r0,@(D2,gbr)", OK)                                              \
    X(MOVL_SG, "11000010dddddddd", "mov.l", "r0,@(D4,gbr)", OK)                                              \
    X(TRAPA, "11000011iiiiiiii", "trapa", "#U", NO)                                                          \
    X(MOVB_LG, "11000100dddddddd", "mov.b", "@(D1,gbr),r0", OK)                                              \
    X(MOVW_LG, "11000101dddddddd", "mov.w", "@(D2,gbr),r0", OK)                                              \
    X(MOVL_LG, "11000110dddddddd", "mov.l", "@(D4,gbr),r0", OK)                                              \
    X(MOVA, "11000111dddddddd", "mova", "P4,r0", OK)                                                         \
    X(TST_I, "11001000iiiiiiii", "tst", "#U,r0", OK)                                                         \
    X(AND_I, "11001001iiiiiiii", "and", "#U,r0", OK)                                                         \
    X(XOR_I, "11001010iiiiiiii", "xor", "#U,r0", OK)                                                         \
    X(OR_I, "11001011iiiiiiii", "or", "#U,r0", OK)                                                           \
    X(TSTB, "11001100iiiiiiii", "tst.b", "#U,@(r0,gbr)", OK)                                                 \
    X(ANDB, "11001101iiiiiiii", "and.b", "#U,@(r0,gbr)", OK)                                                 \
    X(XORB, "11001110iiiiiiii", "xor.b", "#U,@(r0,gbr)", OK)                                                 \
    X(ORB, "11001111iiiiiiii", "or.b", "#U,@(r0,gbr)", OK)                                                   \
    X(MOVL_PC, "1101nnnndddddddd", "mov.l", "P4,Rn", OK)                                                     \
    X(MOV_I, "1110nnnniiiiiiii", "mov", "#S,Rn", OK)

// Kind 0 is the undefined instruction; every row of the table follows in table order.
#define SH2_ISA_ENUM(k, pat, mn, ops, slot) SH2_##k,
enum sh2_kind : uint8_t { SH2_ILLEGAL, SH2_ISA(SH2_ISA_ENUM) SH2_KIND_COUNT };
#undef SH2_ISA_ENUM

// One row, with its pattern turned into masks and field positions.
struct sh2_form {
    const char *name;  // the kind's name, as in the table
    const char *pattern;
    const char *mnemonic;
    const char *operands;
    bool slot_ok;                                   // may sit in a delay slot
    uint16_t mask, value;                           // (op & mask) == value for this form
    uint8_t n_shift, m_shift, imm_shift, imm_bits;  // shift 0xFF: no such field
};

namespace sh2_isa_detail {
// Never defined: reaching it while the compiler evaluates the table stops the build.
void table_fault(const char *why);
constexpr uint8_t field_shift(const char *p, char letter) {
    for (int i = 15; i >= 0; --i)
        if (p[i] == letter) return (uint8_t)(15 - i);
    return 0xFF;
}
constexpr uint8_t field_bits(const char *p, char a, char b) {
    uint8_t k = 0;
    for (int i = 0; i < 16; ++i) k += p[i] == a || p[i] == b;
    return k;
}
constexpr sh2_form make(const char *name, const char *p, const char *mn, const char *ops, bool ok) {
    sh2_form f{name, p, mn, ops, ok, 0, 0, 0xFF, 0xFF, 0xFF, 0};
    for (int i = 0; i < 16; ++i) {
        if (p[i] == '0' || p[i] == '1') {
            f.mask |= (uint16_t)(1u << (15 - i));
            if (p[i] == '1') f.value |= (uint16_t)(1u << (15 - i));
        } else if (p[i] != 'n' && p[i] != 'm' && p[i] != 'i' && p[i] != 'd') {
            table_fault("bad pattern letter");
        }
    }
    if (p[16] != 0) table_fault("a pattern has 16 letters");
    f.n_shift = field_shift(p, 'n');
    f.m_shift = field_shift(p, 'm');
    uint8_t si = field_shift(p, 'i'), sd = field_shift(p, 'd');
    f.imm_shift = si != 0xFF ? si : sd;
    f.imm_bits = field_bits(p, 'i', 'd');
    return f;
}
constexpr bool OK = true, NO = false;
}  // namespace sh2_isa_detail

#define SH2_ISA_ROW(k, pat, mn, ops, slot) sh2_isa_detail::make(#k, pat, mn, ops, sh2_isa_detail::slot),
inline constexpr sh2_form sh2_forms[SH2_KIND_COUNT] = {
    {"ILLEGAL", "", ".word", "", false, 0, 0, 0xFF, 0xFF, 0xFF, 0}, SH2_ISA(SH2_ISA_ROW)};
#undef SH2_ISA_ROW

// The decoder: the kind of every 16-bit code, made from the table by the compiler. Two rows that
// match the same code stop the build.
struct sh2_decode_table {
    uint8_t kind[65536];
};
constexpr sh2_decode_table sh2_make_decode_table() {
    sh2_decode_table t{};
    for (int k = 1; k < SH2_KIND_COUNT; ++k) {
        const uint16_t free_bits = (uint16_t)~sh2_forms[k].mask;
        uint16_t s = 0;
        do {  // every code of the form: the fixed bits with each subset of the field bits
            uint16_t op = (uint16_t)(sh2_forms[k].value | s);
            if (t.kind[op] != SH2_ILLEGAL) sh2_isa_detail::table_fault("two rows match one code");
            t.kind[op] = (uint8_t)k;
            s = (uint16_t)((s - free_bits) & free_bits);
        } while (s != 0);
    }
    return t;
}
inline constexpr sh2_decode_table sh2_decoder = sh2_make_decode_table();

static inline sh2_kind sh2_decode(uint32_t op) {
    return (sh2_kind)sh2_decoder.kind[op & 0xFFFF];
}

// The code of a form with its fields: registers n and m, and the immediate or displacement field
// (already divided by its scale; cut to the field's width).
constexpr uint16_t sh2_encode(sh2_kind k, uint32_t n = 0, uint32_t m = 0, int32_t imm = 0) {
    const sh2_form &f = sh2_forms[k];
    uint32_t op = f.value;
    if (f.n_shift != 0xFF) op |= (n & 15) << f.n_shift;
    if (f.m_shift != 0xFF) op |= (m & 15) << f.m_shift;
    if (f.imm_bits) op |= ((uint32_t)imm & ((1u << f.imm_bits) - 1)) << f.imm_shift;
    return (uint16_t)op;
}

// Writes the instruction at address pc as "mnemonic operands" (".word 0xXXXX" for an undefined
// code) and returns the length written (snprintf's rules).
int sh2_disasm(uint32_t pc, uint32_t op, char *out, size_t size);

// The instruction at pc of a flat big-endian image of len bytes loaded at base (pc inside it), as
// sh2_disasm writes it, and for a PC-relative load whose pool lies inside the image the value loaded
// beside it after "  ! ": mov.l the longword, mov.w the word sign-extended, mova the longword at the
// address it takes. In the delay slot of bra or bsr a PC-relative operand counts from the branch
// target + 2 (as the interpreter runs it); after any other branch that address is not known here, and
// "  ! (delay slot: from the branch target)" stands for the value. Returns the length as snprintf.
int sh2_disasm_image(const uint8_t *img, size_t len, uint32_t base, uint32_t pc, char *out, size_t size);
// Whether the instruction delays: bra, bsr, bt/s, bf/s, braf, bsrf, jmp, jsr, rts, rte.
bool sh2_is_delayed(uint32_t op);

// One listing line "AAAAAAAA  WWWW  instruction" for the word at pc, read from guest memory. Away
// from both work-RAM banks the word is not read (a device register may change on a read), and
// "(not in RAM)" stands in for it.
int sh2_disasm_line(uint32_t pc, char *out, size_t size);
