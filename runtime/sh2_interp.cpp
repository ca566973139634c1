// The SH-2 interpreter: runs guest code that has no native translation.
//
// All interpreter state (pc, the pending branch, the trap depth) lives in locals and in the context:
// a bus write may run another CPU's guest code inside one of our instructions, and overrides may call
// back into guest code on the same context.
#include <stdio.h>

#include "runtime/sh2_call.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_ops.h"
#include "runtime/sh2_runtime.h"

// The benchmarks build this file a second time with SH2_INTERP_COUNTED defined: that copy counts the
// instructions it executes and runs interpreted callees in itself, so a run can be measured in guest
// instructions.
#ifdef SH2_INTERP_COUNTED
#define SH2_INTERP_ENTRY sh2_interpret_counted
#define SH2_INTERP_CALLEE(c, a) sh2_interpret_counted((c), (a))
#define SH2_COUNT_STEP() (++sh2_interp_steps)
uint64_t sh2_interp_steps;
void sh2_interpret_counted(sh2_ctx *c, uint32_t pc);
#else
#define SH2_INTERP_ENTRY sh2_interpret
#define SH2_COUNT_STEP() ((void)0)
#endif

#define SH2_INLINE inline __attribute__((always_inline))
#define SH2_COLD __attribute__((cold, noinline))

namespace {

[[noreturn]] SH2_COLD void illegal(sh2_ctx *c, uint32_t op, uint32_t pc) {
    sh2_fatal(c, "illegal instruction %04X at %08X (cpu%d)\n", op, pc, (int)c->cpu);
}

[[noreturn]] SH2_COLD void slot_illegal(sh2_ctx *c, uint32_t op, uint32_t pc) {
    sh2_fatal(c, "slot illegal instruction %04X at %08X (cpu%d)\n", op, pc, (int)c->cpu);
}

SH2_COLD void sleep_ignored(uint32_t pc) {
    // A diagnostic latch, not interpreter state: nothing wakes a sleeping CPU here.
    static bool reported;
    if (reported) return;
    reported = true;
    fprintf(stderr, "[sh2] sleep at %08X ignored\n", pc);
}

SH2_INLINE uint32_t fetch(uint32_t pc) { return sh2_is_hi(pc) ? sh2_hi_rd16(pc) : sh2_bus_rd16(pc); }

SH2_INLINE uint32_t sx8(uint32_t v) { return sh2_exts_b(v); }
SH2_INLINE uint32_t sx16(uint32_t v) { return sh2_exts_w(v); }
SH2_INLINE uint32_t sx12(uint32_t v) { return (uint32_t)((int32_t)(v << 20) >> 20); }

// Runs the target of a call (sh2_call: its slot's native code, else the slow path) and gives where to
// continue. The counted copy runs interpreted callees in itself.
SH2_INLINE uint32_t call_target(sh2_ctx *c, uint32_t target) {
#ifdef SH2_INTERP_COUNTED
    if (sh2_fn f = sh2_slot_fn(target)) f(c);
    else SH2_INTERP_CALLEE(c, target);
#else
    sh2_call(c, target);
#endif
    return c->next;
}

// --- Decoding: one table maps every 16-bit code to what it does -----------------------------------

// Every kind of instruction; the control-flow kinds come last (they are illegal in a delay slot).
#define SH2_KINDS(X) \
    X(ILLEGAL) X(STC_SR) X(STC_GBR) X(STC_VBR) X(MOVB_S0) X(MOVW_S0) X(MOVL_S0) X(MUL_L) X(CLRT) X(SETT) \
    X(CLRMAC) X(NOP) X(DIV0U) X(MOVT) X(STS_MACH) X(STS_MACL) X(STS_PR) X(SLEEP) X(MOVB_L0) X(MOVW_L0) \
    X(MOVL_L0) X(MAC_L) X(MOVL_S4) X(MOVL_L4) X(MOVB_S) X(MOVW_S) X(MOVL_S) X(MOVB_M) X(MOVW_M) X(MOVL_M) \
    X(DIV0S) X(TST) X(AND) X(XOR) X(OR) X(CMP_STR) X(XTRCT) X(MULU_W) X(MULS_W) X(CMP_EQ) X(CMP_HS) X(CMP_GE) \
    X(DIV1) X(DMULU) X(CMP_HI) X(CMP_GT) X(SUB) X(SUBC) X(SUBV) X(ADD) X(DMULS) X(ADDC) X(ADDV) X(MAC_W) X(SHLL) \
    X(SHLR) X(SHAR) X(ROTL) X(ROTR) X(ROTCL) X(ROTCR) X(SHLL2) X(SHLR2) X(SHLL8) X(SHLR8) X(SHLL16) X(SHLR16) \
    X(DT) X(CMP_PZ) X(CMP_PL) X(STSL_MACH) X(STSL_MACL) X(STSL_PR) X(STCL_SR) X(STCL_GBR) X(STCL_VBR) \
    X(LDSL_MACH) X(LDSL_MACL) X(LDSL_PR) X(LDCL_SR) X(LDCL_GBR) X(LDCL_VBR) X(LDS_MACH) X(LDS_MACL) X(LDS_PR) \
    X(LDC_SR) X(LDC_GBR) X(LDC_VBR) X(TAS) X(MOVB_L) X(MOVW_L) X(MOVL_L) X(MOV) X(MOVB_P) X(MOVW_P) X(MOVL_P) \
    X(NOT) X(SWAPB) X(SWAPW) X(NEGC) X(NEG) X(EXTUB) X(EXTUW) X(EXTSB) X(EXTSW) X(ADD_I) X(MOVB_S4R0) \
    X(MOVW_S4R0) X(MOVB_L4R0) X(MOVW_L4R0) X(CMP_EQ_I) X(MOVW_PC) X(MOVB_SG) X(MOVW_SG) X(MOVL_SG) X(MOVB_LG) \
    X(MOVW_LG) X(MOVL_LG) X(MOVA) X(TST_I) X(AND_I) X(XOR_I) X(OR_I) X(TSTB) X(ANDB) X(XORB) X(ORB) X(MOVL_PC) \
    X(MOV_I) X(BSRF) X(BRAF) X(RTS) X(RTE) X(JSR) X(JMP) X(BT) X(BF) X(BTS) X(BFS) X(BRA) X(BSR) X(TRAPA)

#define SH2_ENUM(k) K_##k,
enum op_kind : uint8_t { SH2_KINDS(SH2_ENUM) K_COUNT };
#undef SH2_ENUM
constexpr op_kind K_FIRST_BRANCH = K_BSRF;
static_assert(K_COUNT <= 256 && K_TRAPA == K_COUNT - 1, "control-flow kinds close the list");

constexpr op_kind decode(uint32_t op) {
    const uint32_t m = (op >> 4) & 15, lo = op & 15, lo8 = op & 0xFF, n = (op >> 8) & 15;
    switch (op >> 12) {
    case 0x0:
        switch (lo) {
        case 0x2: return m == 0 ? K_STC_SR : m == 1 ? K_STC_GBR : m == 2 ? K_STC_VBR : K_ILLEGAL;
        case 0x3: return m == 0 ? K_BSRF : m == 2 ? K_BRAF : K_ILLEGAL;
        case 0x4: return K_MOVB_S0;
        case 0x5: return K_MOVW_S0;
        case 0x6: return K_MOVL_S0;
        case 0x7: return K_MUL_L;
        case 0x8: return op == 0x0008 ? K_CLRT : op == 0x0018 ? K_SETT : op == 0x0028 ? K_CLRMAC : K_ILLEGAL;
        case 0x9: return op == 0x0009 ? K_NOP : op == 0x0019 ? K_DIV0U : m == 2 ? K_MOVT : K_ILLEGAL;
        case 0xA: return m == 0 ? K_STS_MACH : m == 1 ? K_STS_MACL : m == 2 ? K_STS_PR : K_ILLEGAL;
        case 0xB: return op == 0x000B ? K_RTS : op == 0x001B ? K_SLEEP : op == 0x002B ? K_RTE : K_ILLEGAL;
        case 0xC: return K_MOVB_L0;
        case 0xD: return K_MOVW_L0;
        case 0xE: return K_MOVL_L0;
        case 0xF: return K_MAC_L;
        default: return K_ILLEGAL;
        }
    case 0x1: return K_MOVL_S4;
    case 0x2: {
        constexpr op_kind k[16] = {K_MOVB_S, K_MOVW_S, K_MOVL_S,  K_ILLEGAL, K_MOVB_M,  K_MOVW_M, K_MOVL_M,  K_DIV0S,
                                   K_TST,    K_AND,    K_XOR,     K_OR,      K_CMP_STR, K_XTRCT,  K_MULU_W,  K_MULS_W};
        return k[lo];
    }
    case 0x3: {
        constexpr op_kind k[16] = {K_CMP_EQ, K_ILLEGAL, K_CMP_HS, K_CMP_GE, K_DIV1, K_DMULU, K_CMP_HI, K_CMP_GT,
                                   K_SUB,    K_ILLEGAL, K_SUBC,   K_SUBV,   K_ADD,  K_DMULS, K_ADDC,   K_ADDV};
        return k[lo];
    }
    case 0x4:
        if (lo == 0xF) return K_MAC_W;
        switch (lo8) {
        case 0x00: case 0x20: return K_SHLL;
        case 0x01: return K_SHLR;
        case 0x21: return K_SHAR;
        case 0x04: return K_ROTL;
        case 0x05: return K_ROTR;
        case 0x24: return K_ROTCL;
        case 0x25: return K_ROTCR;
        case 0x08: return K_SHLL2;
        case 0x09: return K_SHLR2;
        case 0x18: return K_SHLL8;
        case 0x19: return K_SHLR8;
        case 0x28: return K_SHLL16;
        case 0x29: return K_SHLR16;
        case 0x10: return K_DT;
        case 0x11: return K_CMP_PZ;
        case 0x15: return K_CMP_PL;
        case 0x02: return K_STSL_MACH;
        case 0x12: return K_STSL_MACL;
        case 0x22: return K_STSL_PR;
        case 0x03: return K_STCL_SR;
        case 0x13: return K_STCL_GBR;
        case 0x23: return K_STCL_VBR;
        case 0x06: return K_LDSL_MACH;
        case 0x16: return K_LDSL_MACL;
        case 0x26: return K_LDSL_PR;
        case 0x07: return K_LDCL_SR;
        case 0x17: return K_LDCL_GBR;
        case 0x27: return K_LDCL_VBR;
        case 0x0A: return K_LDS_MACH;
        case 0x1A: return K_LDS_MACL;
        case 0x2A: return K_LDS_PR;
        case 0x0E: return K_LDC_SR;
        case 0x1E: return K_LDC_GBR;
        case 0x2E: return K_LDC_VBR;
        case 0x0B: return K_JSR;
        case 0x2B: return K_JMP;
        case 0x1B: return K_TAS;
        default: return K_ILLEGAL;
        }
    case 0x5: return K_MOVL_L4;
    case 0x6: {
        constexpr op_kind k[16] = {K_MOVB_L, K_MOVW_L, K_MOVL_L,  K_MOV,  K_MOVB_P, K_MOVW_P, K_MOVL_P, K_NOT,
                                   K_SWAPB,  K_SWAPW,  K_NEGC,    K_NEG,  K_EXTUB,  K_EXTUW,  K_EXTSB,  K_EXTSW};
        return k[lo];
    }
    case 0x7: return K_ADD_I;
    case 0x8:
        switch (n) {
        case 0x0: return K_MOVB_S4R0;
        case 0x1: return K_MOVW_S4R0;
        case 0x4: return K_MOVB_L4R0;
        case 0x5: return K_MOVW_L4R0;
        case 0x8: return K_CMP_EQ_I;
        case 0x9: return K_BT;
        case 0xB: return K_BF;
        case 0xD: return K_BTS;
        case 0xF: return K_BFS;
        default: return K_ILLEGAL;
        }
    case 0x9: return K_MOVW_PC;
    case 0xA: return K_BRA;
    case 0xB: return K_BSR;
    case 0xC: {
        constexpr op_kind k[16] = {K_MOVB_SG, K_MOVW_SG, K_MOVL_SG, K_TRAPA, K_MOVB_LG, K_MOVW_LG, K_MOVL_LG, K_MOVA,
                                   K_TST_I,   K_AND_I,   K_XOR_I,   K_OR_I,  K_TSTB,    K_ANDB,    K_XORB,    K_ORB};
        return k[n];
    }
    case 0xD: return K_MOVL_PC;
    case 0xE: return K_MOV_I;
    default: return K_ILLEGAL;  // 1111: no SH-2 instruction
    }
}

struct kind_table {
    op_kind k[65536];
};
constexpr kind_table make_kind_table() {
    kind_table t{};
    for (uint32_t op = 0; op < 65536; ++op) t.k[op] = decode(op);
    return t;
}
// Read-only, computed by the compiler.
constexpr kind_table kKinds = make_kind_table();

}  // namespace

// The loop is threaded (GNU labels as values): every handler ends by fetching and dispatching the next
// instruction itself (SH2_END), so each handler's indirect jump is predicted on its own; one shared
// switch jump mispredicts on nearly every instruction and runs at about half the speed. Delay-slot instructions run
// through the same handlers with in_slot set; their SH2_END goes on to finish the pending branch.
void SH2_INTERP_ENTRY(sh2_ctx *c, uint32_t pc) {
#define SH2_LABEL(k) &&op_##k,
    static const void *const kLabels[K_COUNT] = {SH2_KINDS(SH2_LABEL)};
#undef SH2_LABEL
    enum pending_kind { P_JUMP, P_CALL, P_RTS, P_RTE };

    uint32_t *const R = c->r;
    uint32_t op = 0;
    uint32_t pcrel = 0;   // what PC-relative operands add to: pc + 4, or target + 2 in a delay slot
    uint32_t target = 0;  // of the pending delayed branch
    pending_kind pending = P_JUMP;
    bool in_slot = false;
    int depth = 0;  // traps taken in this run; an rte at depth 0 ends it

#define RN ((op >> 8) & 15)
#define RM ((op >> 4) & 15)
// Fetches at pc and jumps to its handler. Outside a delay slot the slot table comes first: native code
// at pc finishes the routine and leaves NEXT.
#define SH2_DISPATCH()                                                  \
    do {                                                                \
        if (__builtin_expect(!sh2_is_hi(pc), 0)) goto fetch_other;      \
        if (sh2_fn f_ = sh2_ftab_h[sh2_slot_index(pc)]) {               \
            f_(c);                                                      \
            return;                                                     \
        }                                                               \
        op = sh2_hi_rd16(pc);                                           \
        pcrel = pc + 4;                                                 \
        SH2_COUNT_STEP();                                               \
        goto *kLabels[kKinds.k[op]];                                    \
    } while (0)
#define SH2_END                                                         \
    do {                                                                \
        if (__builtin_expect(in_slot, 0)) goto slot_done;               \
        pc += 2;                                                        \
        SH2_DISPATCH();                                                 \
    } while (0)
// A delayed branch: the target is already computed from the registers as they were at the branch.
#define SH2_DELAYED(kind)                                               \
    do {                                                                \
        pending = (kind);                                               \
        goto enter_slot;                                                \
    } while (0)

    SH2_DISPATCH();

fetch_other:
    if (sh2_at_host(pc)) {
        c->next = pc;
        return;
    }
    if (sh2_is_lo(pc)) {
        if (sh2_fn f = sh2_ftab_l[sh2_slot_index(pc)]) {
            f(c);
            return;
        }
    }
    op = sh2_bus_rd16(pc);
    pcrel = pc + 4;
    SH2_COUNT_STEP();
    goto *kLabels[kKinds.k[op]];

enter_slot:
    // The slot runs as an ordinary instruction at pc + 2, without a hand-over, except that
    // PC-relative operands see target + 2 and anything that changes the PC is illegal there.
    pc += 2;
    op = fetch(pc);
    pcrel = target + 2;
    in_slot = true;
    SH2_COUNT_STEP();
    if (kKinds.k[op] >= K_FIRST_BRANCH) slot_illegal(c, op, pc);
    goto *kLabels[kKinds.k[op]];

slot_done:
    in_slot = false;
    switch (pending) {
    case P_JUMP: pc = target; break;
    case P_CALL: pc = call_target(c, target); break;  // continue where the callee left NEXT
    case P_RTS: c->next = target; return;
    case P_RTE:
        if (depth == 0) {
            c->next = target;
            return;
        }
        --depth;
        pc = target;
        break;
    }
    SH2_DISPATCH();

op_ILLEGAL:
    // Every code the table does not know is undefined on the SH-2 (SH-3 and later codes included).
    if (in_slot) slot_illegal(c, op, pc);
    illegal(c, op, pc);

// --- Control flow (never in a delay slot) ---
op_BSRF:  // PR is set before the slot
    target = pc + 4 + R[RN];
    c->pr = pc + 4;
    SH2_DELAYED(P_CALL);
op_BRAF:
    target = pc + 4 + R[RN];
    SH2_DELAYED(P_JUMP);
op_JSR:
    target = R[RN];
    c->pr = pc + 4;
    SH2_DELAYED(P_CALL);
op_JMP:
    target = R[RN];
    SH2_DELAYED(P_JUMP);
op_BSR:
    target = pc + 4 + sx12(op) * 2;
    c->pr = pc + 4;
    SH2_DELAYED(P_CALL);
op_BRA:
    target = pc + 4 + sx12(op) * 2;
    SH2_DELAYED(P_JUMP);
op_RTS:  // the target is PR before the slot
    target = c->pr;
    SH2_DELAYED(P_RTS);
op_RTE: {  // PC and SR come off the stack before the slot runs
    target = sh2_bus_rd32(R[15]);
    uint32_t sr = sh2_bus_rd32(R[15] + 4);
    R[15] += 8;
    sh2_set_sr(c, sr & 0x3F3u);
    SH2_DELAYED(P_RTE);
}
op_BT:
    pc = c->t ? pc + 4 + sx8(op) * 2 : pc + 2;
    SH2_DISPATCH();
op_BF:
    pc = c->t ? pc + 2 : pc + 4 + sx8(op) * 2;
    SH2_DISPATCH();
op_BTS:  // not taken: the next instruction runs as an ordinary one
    if (!c->t) {
        pc += 2;
        SH2_DISPATCH();
    }
    target = pc + 4 + sx8(op) * 2;
    SH2_DELAYED(P_JUMP);
op_BFS:
    if (c->t) {
        pc += 2;
        SH2_DISPATCH();
    }
    target = pc + 4 + sx8(op) * 2;
    SH2_DELAYED(P_JUMP);
op_TRAPA:  // SR, then the return address, on the stack; the vector through VBR
    R[15] -= 4;
    sh2_bus_wr32(R[15], sh2_get_sr(c));
    R[15] -= 4;
    sh2_bus_wr32(R[15], pc + 2);
    ++depth;
    pc = sh2_bus_rd32(c->vbr + (op & 0xFF) * 4);
    SH2_DISPATCH();

// --- Everything else ---
op_STC_SR: R[RN] = sh2_get_sr(c); SH2_END;
op_STC_GBR: R[RN] = c->gbr; SH2_END;
op_STC_VBR: R[RN] = c->vbr; SH2_END;
op_MOVB_S0: sh2_bus_wr8(R[0] + R[RN], R[RM]); SH2_END;
op_MOVW_S0: sh2_bus_wr16(R[0] + R[RN], R[RM]); SH2_END;
op_MOVL_S0: sh2_bus_wr32(R[0] + R[RN], R[RM]); SH2_END;
op_MUL_L: sh2_mul_l(c, R[RN], R[RM]); SH2_END;
op_CLRT: c->t = 0; SH2_END;
op_SETT: c->t = 1; SH2_END;
op_CLRMAC: sh2_clrmac(c); SH2_END;
op_NOP: SH2_END;
op_DIV0U: sh2_div0u(c); SH2_END;
op_MOVT: R[RN] = c->t; SH2_END;
op_STS_MACH: R[RN] = c->mach; SH2_END;
op_STS_MACL: R[RN] = c->macl; SH2_END;
op_STS_PR: R[RN] = c->pr; SH2_END;
op_SLEEP: sleep_ignored(pc); SH2_END;
op_MOVB_L0: R[RN] = sx8(sh2_bus_rd8(R[0] + R[RM])); SH2_END;
op_MOVW_L0: R[RN] = sx16(sh2_bus_rd16(R[0] + R[RM])); SH2_END;
op_MOVL_L0: R[RN] = sh2_bus_rd32(R[0] + R[RM]); SH2_END;
op_MAC_L: sh2_mac_l(c, (int)RN, (int)RM); SH2_END;

op_MOVL_S4: sh2_bus_wr32(R[RN] + (op & 15) * 4, R[RM]); SH2_END;
op_MOVL_L4: R[RN] = sh2_bus_rd32(R[RM] + (op & 15) * 4); SH2_END;

op_MOVB_S: sh2_bus_wr8(R[RN], R[RM]); SH2_END;
op_MOVW_S: sh2_bus_wr16(R[RN], R[RM]); SH2_END;
op_MOVL_S: sh2_bus_wr32(R[RN], R[RM]); SH2_END;
// @-Rn stores the original Rm when n == m.
op_MOVB_M: { uint32_t v = R[RM], a = R[RN] - 1; sh2_bus_wr8(a, v); R[RN] = a; SH2_END; }
op_MOVW_M: { uint32_t v = R[RM], a = R[RN] - 2; sh2_bus_wr16(a, v); R[RN] = a; SH2_END; }
op_MOVL_M: { uint32_t v = R[RM], a = R[RN] - 4; sh2_bus_wr32(a, v); R[RN] = a; SH2_END; }
op_DIV0S: sh2_div0s(c, R[RM], R[RN]); SH2_END;
op_TST: c->t = (R[RN] & R[RM]) == 0; SH2_END;
op_AND: R[RN] &= R[RM]; SH2_END;
op_XOR: R[RN] ^= R[RM]; SH2_END;
op_OR: R[RN] |= R[RM]; SH2_END;
op_CMP_STR: c->t = sh2_cmp_str(R[RN], R[RM]); SH2_END;
op_XTRCT: R[RN] = R[RM] << 16 | R[RN] >> 16; SH2_END;
op_MULU_W: sh2_mulu_w(c, R[RN], R[RM]); SH2_END;
op_MULS_W: sh2_muls_w(c, R[RN], R[RM]); SH2_END;

op_CMP_EQ: c->t = R[RN] == R[RM]; SH2_END;
op_CMP_HS: c->t = R[RN] >= R[RM]; SH2_END;
op_CMP_GE: c->t = (int32_t)R[RN] >= (int32_t)R[RM]; SH2_END;
op_DIV1: sh2_div1(c, (int)RN, (int)RM); SH2_END;
op_DMULU: sh2_dmulu_l(c, R[RN], R[RM]); SH2_END;
op_CMP_HI: c->t = R[RN] > R[RM]; SH2_END;
op_CMP_GT: c->t = (int32_t)R[RN] > (int32_t)R[RM]; SH2_END;
op_SUB: R[RN] -= R[RM]; SH2_END;
op_SUBC: R[RN] = sh2_subc(c, R[RN], R[RM]); SH2_END;
op_SUBV: {
    uint32_t a = R[RN], b = R[RM], r = a - b;
    c->t = ((a ^ b) & (a ^ r)) >> 31;
    R[RN] = r;
    SH2_END;
}
op_ADD: R[RN] += R[RM]; SH2_END;
op_DMULS: sh2_dmuls_l(c, R[RN], R[RM]); SH2_END;
op_ADDC: R[RN] = sh2_addc(c, R[RN], R[RM]); SH2_END;
op_ADDV: {
    uint32_t a = R[RN], b = R[RM], r = a + b;
    c->t = ((a ^ r) & (b ^ r)) >> 31;
    R[RN] = r;
    SH2_END;
}

op_MAC_W: sh2_mac_w(c, (int)RN, (int)RM); SH2_END;
op_SHLL: R[RN] = sh2_shll(c, R[RN]); SH2_END;  // SHAL decodes here too
op_SHLR: R[RN] = sh2_shlr(c, R[RN]); SH2_END;
op_SHAR: R[RN] = sh2_shar(c, R[RN]); SH2_END;
op_ROTL: R[RN] = sh2_rotl(c, R[RN]); SH2_END;
op_ROTR: R[RN] = sh2_rotr(c, R[RN]); SH2_END;
op_ROTCL: R[RN] = sh2_rotcl(c, R[RN]); SH2_END;
op_ROTCR: R[RN] = sh2_rotcr(c, R[RN]); SH2_END;
op_SHLL2: R[RN] = sh2_shll_n(R[RN], 2); SH2_END;
op_SHLR2: R[RN] = sh2_shlr_n(R[RN], 2); SH2_END;
op_SHLL8: R[RN] = sh2_shll_n(R[RN], 8); SH2_END;
op_SHLR8: R[RN] = sh2_shlr_n(R[RN], 8); SH2_END;
op_SHLL16: R[RN] = sh2_shll_n(R[RN], 16); SH2_END;
op_SHLR16: R[RN] = sh2_shlr_n(R[RN], 16); SH2_END;
op_DT: c->t = --R[RN] == 0; SH2_END;
op_CMP_PZ: c->t = (int32_t)R[RN] >= 0; SH2_END;
op_CMP_PL: c->t = (int32_t)R[RN] > 0; SH2_END;
op_STSL_MACH: R[RN] -= 4; sh2_bus_wr32(R[RN], c->mach); SH2_END;
op_STSL_MACL: R[RN] -= 4; sh2_bus_wr32(R[RN], c->macl); SH2_END;
op_STSL_PR: R[RN] -= 4; sh2_bus_wr32(R[RN], c->pr); SH2_END;
op_STCL_SR: R[RN] -= 4; sh2_bus_wr32(R[RN], sh2_get_sr(c)); SH2_END;
op_STCL_GBR: R[RN] -= 4; sh2_bus_wr32(R[RN], c->gbr); SH2_END;
op_STCL_VBR: R[RN] -= 4; sh2_bus_wr32(R[RN], c->vbr); SH2_END;
op_LDSL_MACH: c->mach = sh2_bus_rd32(R[RN]); R[RN] += 4; SH2_END;
op_LDSL_MACL: c->macl = sh2_bus_rd32(R[RN]); R[RN] += 4; SH2_END;
op_LDSL_PR: c->pr = sh2_bus_rd32(R[RN]); R[RN] += 4; SH2_END;
op_LDCL_SR: sh2_set_sr(c, sh2_bus_rd32(R[RN]) & 0x3F3u); R[RN] += 4; SH2_END;
op_LDCL_GBR: c->gbr = sh2_bus_rd32(R[RN]); R[RN] += 4; SH2_END;
op_LDCL_VBR: c->vbr = sh2_bus_rd32(R[RN]); R[RN] += 4; SH2_END;
op_LDS_MACH: c->mach = R[RN]; SH2_END;
op_LDS_MACL: c->macl = R[RN]; SH2_END;
op_LDS_PR: c->pr = R[RN]; SH2_END;
op_LDC_SR: sh2_set_sr(c, R[RN] & 0x3F3u); SH2_END;
op_LDC_GBR: c->gbr = R[RN]; SH2_END;
op_LDC_VBR: c->vbr = R[RN]; SH2_END;
op_TAS: {  // a plain read-modify-write
    uint32_t a = R[RN], v = sh2_bus_rd8(a);
    c->t = v == 0;
    sh2_bus_wr8(a, v | 0x80);
    SH2_END;
}

op_MOVB_L: R[RN] = sx8(sh2_bus_rd8(R[RM])); SH2_END;
op_MOVW_L: R[RN] = sx16(sh2_bus_rd16(R[RM])); SH2_END;
op_MOVL_L: R[RN] = sh2_bus_rd32(R[RM]); SH2_END;
op_MOV: R[RN] = R[RM]; SH2_END;
// @Rm+ with n == m: the loaded value wins over the increment.
op_MOVB_P: { uint32_t v = sx8(sh2_bus_rd8(R[RM])); R[RM] += 1; R[RN] = v; SH2_END; }
op_MOVW_P: { uint32_t v = sx16(sh2_bus_rd16(R[RM])); R[RM] += 2; R[RN] = v; SH2_END; }
op_MOVL_P: { uint32_t v = sh2_bus_rd32(R[RM]); R[RM] += 4; R[RN] = v; SH2_END; }
op_NOT: R[RN] = ~R[RM]; SH2_END;
op_SWAPB: { uint32_t v = R[RM]; R[RN] = (v & 0xFFFF0000u) | (v & 0xFFu) << 8 | (v >> 8 & 0xFFu); SH2_END; }
op_SWAPW: R[RN] = R[RM] << 16 | R[RM] >> 16; SH2_END;
op_NEGC: R[RN] = sh2_negc(c, R[RM]); SH2_END;
op_NEG: R[RN] = 0 - R[RM]; SH2_END;
op_EXTUB: R[RN] = sh2_extu_b(R[RM]); SH2_END;
op_EXTUW: R[RN] = sh2_extu_w(R[RM]); SH2_END;
op_EXTSB: R[RN] = sh2_exts_b(R[RM]); SH2_END;
op_EXTSW: R[RN] = sh2_exts_w(R[RM]); SH2_END;

op_ADD_I: R[RN] += sx8(op); SH2_END;

op_MOVB_S4R0: sh2_bus_wr8(R[RM] + (op & 15), R[0]); SH2_END;
op_MOVW_S4R0: sh2_bus_wr16(R[RM] + (op & 15) * 2, R[0]); SH2_END;
op_MOVB_L4R0: R[0] = sx8(sh2_bus_rd8(R[RM] + (op & 15))); SH2_END;
op_MOVW_L4R0: R[0] = sx16(sh2_bus_rd16(R[RM] + (op & 15) * 2)); SH2_END;
op_CMP_EQ_I: c->t = R[0] == sx8(op); SH2_END;

op_MOVW_PC: R[RN] = sx16(sh2_bus_rd16(pcrel + (op & 0xFF) * 2)); SH2_END;
op_MOVB_SG: sh2_bus_wr8(c->gbr + (op & 0xFF), R[0]); SH2_END;
op_MOVW_SG: sh2_bus_wr16(c->gbr + (op & 0xFF) * 2, R[0]); SH2_END;
op_MOVL_SG: sh2_bus_wr32(c->gbr + (op & 0xFF) * 4, R[0]); SH2_END;
op_MOVB_LG: R[0] = sx8(sh2_bus_rd8(c->gbr + (op & 0xFF))); SH2_END;
op_MOVW_LG: R[0] = sx16(sh2_bus_rd16(c->gbr + (op & 0xFF) * 2)); SH2_END;
op_MOVL_LG: R[0] = sh2_bus_rd32(c->gbr + (op & 0xFF) * 4); SH2_END;
op_MOVA: R[0] = (pcrel & ~3u) + (op & 0xFF) * 4; SH2_END;
op_TST_I: c->t = (R[0] & (op & 0xFF)) == 0; SH2_END;
op_AND_I: R[0] &= op & 0xFF; SH2_END;
op_XOR_I: R[0] ^= op & 0xFF; SH2_END;
op_OR_I: R[0] |= op & 0xFF; SH2_END;
op_TSTB: c->t = (sh2_bus_rd8(c->gbr + R[0]) & op & 0xFF) == 0; SH2_END;
op_ANDB: { uint32_t a = c->gbr + R[0]; sh2_bus_wr8(a, sh2_bus_rd8(a) & (op & 0xFF)); SH2_END; }
op_XORB: { uint32_t a = c->gbr + R[0]; sh2_bus_wr8(a, sh2_bus_rd8(a) ^ (op & 0xFF)); SH2_END; }
op_ORB: { uint32_t a = c->gbr + R[0]; sh2_bus_wr8(a, sh2_bus_rd8(a) | (op & 0xFF)); SH2_END; }
op_MOVL_PC: R[RN] = sh2_bus_rd32((pcrel & ~3u) + (op & 0xFF) * 4); SH2_END;
op_MOV_I: R[RN] = sx8(op); SH2_END;

#undef SH2_DELAYED
#undef SH2_END
#undef SH2_DISPATCH
#undef RM
#undef RN
}
