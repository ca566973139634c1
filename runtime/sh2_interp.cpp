// The SH-2 interpreter: runs guest code that has no native translation.
//
// All interpreter state (pc, the pending branch, the trap depth) lives in locals and in the context:
// a bus write may run another CPU's guest code inside one of our instructions, and overrides may call
// back into guest code on the same context.
#include <stdio.h>

#include "runtime/sh2_call.h"
#include "runtime/sh2_isa.h"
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
#define SH2_INTERP_CALLEE(c, a) sh2_call_slow((c), (a))
#define SH2_COUNT_STEP() ((void)0)
#endif

#define SH2_INLINE inline __attribute__((always_inline))
#define SH2_COLD __attribute__((cold, noinline))

namespace {

[[noreturn]] SH2_COLD void illegal(sh2_ctx *c, uint32_t op, uint32_t pc) {
    sh2_fatal_at(c, pc, "illegal instruction %04X at %08X (cpu%d)\n", op, pc, (int)c->cpu);
}

[[noreturn]] SH2_COLD void slot_illegal(sh2_ctx *c, uint32_t op, uint32_t pc) {
    sh2_fatal_at(c, pc, "slot illegal instruction %04X at %08X (cpu%d)\n", op, pc, (int)c->cpu);
}

SH2_COLD void sleep_ignored(uint32_t pc) {
    // A diagnostic latch, not interpreter state: nothing wakes a sleeping CPU here.
    static bool reported;
    if (reported) return;
    reported = true;
    fprintf(stderr, "[sh2] sleep at %08X ignored\n", pc);
}

SH2_INLINE uint32_t fetch(uint32_t pc) { return sh2_is_hi(pc) ? sh2_hi_rd16(pc) : sh2_bus_rd16(pc); }

SH2_INLINE uint32_t sx8(uint32_t v) { return (uint32_t)(int32_t)(int8_t)v; }
SH2_INLINE uint32_t sx16(uint32_t v) { return (uint32_t)(int32_t)(int16_t)v; }
SH2_INLINE uint32_t sx12(uint32_t v) { return (uint32_t)((int32_t)(v << 20) >> 20); }

// Runs the target of a call (its slot's native code, or interpreted) and gives where to continue.
SH2_INLINE uint32_t call_target(sh2_ctx *c, uint32_t target) {
    if (sh2_fn f = sh2_slot_fn(target)) f(c);
    else SH2_INTERP_CALLEE(c, target);
    return c->next;
}

// Decoding comes from the instruction table (runtime/sh2_isa.h): sh2_decoder gives every code's kind.

}  // namespace

// The loop is threaded (GNU labels as values): every handler ends by fetching and dispatching the next
// instruction itself (SH2_END), so each handler's indirect jump is predicted on its own; one shared
// switch jump mispredicts on nearly every instruction and runs at about half the speed. Delay-slot instructions run
// through the same handlers with in_slot set; their SH2_END goes on to finish the pending branch.
void SH2_INTERP_ENTRY(sh2_ctx *c, uint32_t pc) {
// One handler per table row; in a delay slot the forms the table marks slot-illegal go to the fault.
#define SH2_LABEL(k, pat, mn, ops, slot) &&op_##k,
#define SH2_SLOT_LABEL(k, pat, mn, ops, slot) (sh2_forms[SH2_##k].slot_ok ? &&op_##k : &&op_SLOT_ILLEGAL),
    static const void *const kLabels[SH2_KIND_COUNT] = {&&op_ILLEGAL, SH2_ISA(SH2_LABEL)};
    static const void *const kSlotLabels[SH2_KIND_COUNT] = {&&op_SLOT_ILLEGAL, SH2_ISA(SH2_SLOT_LABEL)};
#undef SH2_SLOT_LABEL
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
        goto *kLabels[sh2_decoder.kind[op]];                                    \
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
    goto *kLabels[sh2_decoder.kind[op]];

enter_slot:
    // The slot runs as an ordinary instruction at pc + 2, without a hand-over, except that
    // PC-relative operands see target + 2 and anything that changes the PC is illegal there.
    pc += 2;
    op = fetch(pc);
    pcrel = target + 2;
    in_slot = true;
    SH2_COUNT_STEP();
    goto *kSlotLabels[sh2_decoder.kind[op]];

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
    illegal(c, op, pc);
op_SLOT_ILLEGAL:
    slot_illegal(c, op, pc);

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
op_MUL_L: c->macl = R[RN] * R[RM]; SH2_END;
op_CLRT: c->t = 0; SH2_END;
op_SETT: c->t = 1; SH2_END;
op_CLRMAC: c->mach = c->macl = 0; SH2_END;
op_NOP: SH2_END;
op_DIV0U: c->q = c->m = c->t = 0; SH2_END;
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
op_DIV0S:
    c->q = R[RN] >> 31;
    c->m = R[RM] >> 31;
    c->t = c->q ^ c->m;
    SH2_END;
op_TST: c->t = (R[RN] & R[RM]) == 0; SH2_END;
op_AND: R[RN] &= R[RM]; SH2_END;
op_XOR: R[RN] ^= R[RM]; SH2_END;
op_OR: R[RN] |= R[RM]; SH2_END;
op_CMP_STR: {
    uint32_t x = R[RN] ^ R[RM];
    c->t = (x & 0xFF000000u) == 0 || (x & 0x00FF0000u) == 0 || (x & 0x0000FF00u) == 0 || (x & 0xFFu) == 0;
    SH2_END;
}
op_XTRCT: R[RN] = R[RM] << 16 | R[RN] >> 16; SH2_END;
op_MULU_W: c->macl = (R[RN] & 0xFFFFu) * (R[RM] & 0xFFFFu); SH2_END;
op_MULS_W: c->macl = (uint32_t)((int32_t)(int16_t)R[RN] * (int32_t)(int16_t)R[RM]); SH2_END;

op_CMP_EQ: c->t = R[RN] == R[RM]; SH2_END;
op_CMP_HS: c->t = R[RN] >= R[RM]; SH2_END;
op_CMP_GE: c->t = (int32_t)R[RN] >= (int32_t)R[RM]; SH2_END;
op_DIV1: sh2_div1(c, (int)RN, (int)RM); SH2_END;
op_DMULU: {
    uint64_t p = (uint64_t)R[RN] * R[RM];
    c->mach = (uint32_t)(p >> 32);
    c->macl = (uint32_t)p;
    SH2_END;
}
op_CMP_HI: c->t = R[RN] > R[RM]; SH2_END;
op_CMP_GT: c->t = (int32_t)R[RN] > (int32_t)R[RM]; SH2_END;
op_SUB: R[RN] -= R[RM]; SH2_END;
op_SUBC: {
    uint32_t a = R[RN], b = R[RM], tmp = a - b, r = tmp - c->t;
    c->t = (a < tmp) | (tmp < r);
    R[RN] = r;
    SH2_END;
}
op_SUBV: {
    uint32_t a = R[RN], b = R[RM], r = a - b;
    c->t = ((a ^ b) & (a ^ r)) >> 31;
    R[RN] = r;
    SH2_END;
}
op_ADD: R[RN] += R[RM]; SH2_END;
op_DMULS: {
    uint64_t p = (uint64_t)((int64_t)(int32_t)R[RN] * (int64_t)(int32_t)R[RM]);
    c->mach = (uint32_t)(p >> 32);
    c->macl = (uint32_t)p;
    SH2_END;
}
op_ADDC: {
    uint32_t a = R[RN], b = R[RM], tmp = a + b, r = tmp + c->t;
    c->t = (tmp < a) | (r < tmp);
    R[RN] = r;
    SH2_END;
}
op_ADDV: {
    uint32_t a = R[RN], b = R[RM], r = a + b;
    c->t = ((a ^ r) & (b ^ r)) >> 31;
    R[RN] = r;
    SH2_END;
}

op_MAC_W: sh2_mac_w(c, (int)RN, (int)RM); SH2_END;
op_SHLL:
op_SHAL:
    c->t = R[RN] >> 31; R[RN] <<= 1; SH2_END;
op_SHLR: c->t = R[RN] & 1; R[RN] >>= 1; SH2_END;
op_SHAR: c->t = R[RN] & 1; R[RN] = (uint32_t)((int32_t)R[RN] >> 1); SH2_END;
op_ROTL: c->t = R[RN] >> 31; R[RN] = R[RN] << 1 | c->t; SH2_END;
op_ROTR: c->t = R[RN] & 1; R[RN] = R[RN] >> 1 | c->t << 31; SH2_END;
op_ROTCL: { uint32_t t = R[RN] >> 31; R[RN] = R[RN] << 1 | c->t; c->t = t; SH2_END; }
op_ROTCR: { uint32_t t = R[RN] & 1; R[RN] = R[RN] >> 1 | c->t << 31; c->t = t; SH2_END; }
op_SHLL2: R[RN] <<= 2; SH2_END;
op_SHLR2: R[RN] >>= 2; SH2_END;
op_SHLL8: R[RN] <<= 8; SH2_END;
op_SHLR8: R[RN] >>= 8; SH2_END;
op_SHLL16: R[RN] <<= 16; SH2_END;
op_SHLR16: R[RN] >>= 16; SH2_END;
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
op_NEGC: {
    uint32_t tmp = 0 - R[RM], r = tmp - c->t;
    c->t = (0 < tmp) | (tmp < r);
    R[RN] = r;
    SH2_END;
}
op_NEG: R[RN] = 0 - R[RM]; SH2_END;
op_EXTUB: R[RN] = R[RM] & 0xFFu; SH2_END;
op_EXTUW: R[RN] = R[RM] & 0xFFFFu; SH2_END;
op_EXTSB: R[RN] = sx8(R[RM]); SH2_END;
op_EXTSW: R[RN] = sx16(R[RM]); SH2_END;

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
