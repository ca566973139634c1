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
#define SH2_INTERP_CALLEE(c, a) sh2_call_slow((c), (a))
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

SH2_INLINE uint32_t sx8(uint32_t v) { return (uint32_t)(int32_t)(int8_t)v; }
SH2_INLINE uint32_t sx16(uint32_t v) { return (uint32_t)(int32_t)(int16_t)v; }
SH2_INLINE uint32_t sx12(uint32_t v) { return (uint32_t)((int32_t)(v << 20) >> 20); }

void run_slot(sh2_ctx *c, uint32_t slot_pc, uint32_t target);

// Runs the target of a call (its slot's native code, or interpreted) and gives where to continue.
SH2_INLINE uint32_t call_target(sh2_ctx *c, uint32_t target) {
    if (sh2_fn f = sh2_slot_fn(target)) f(c);
    else SH2_INTERP_CALLEE(c, target);
    return c->next;
}

// Executes one instruction at pc and returns the next pc. kSlot: the instruction sits in the delay slot
// of a taken branch; PC-relative operands then use pcrel = target + 2 (otherwise pcrel = pc + 4), and
// anything that changes the PC is slot-illegal. `stop` asks the loop to return (NEXT already set).
template <bool kSlot>
SH2_INLINE uint32_t step(sh2_ctx *c, uint32_t op, uint32_t pc, uint32_t pcrel, int &depth, bool &stop) {
    uint32_t *R = c->r;
    const uint32_t n = (op >> 8) & 15, m = (op >> 4) & 15;

// Control flow: in a slot it is slot-illegal, otherwise the code after the macro runs.
#define SH2_BRANCH                                     \
    if constexpr (kSlot) slot_illegal(c, op, pc);      \
    else

    switch (op >> 12) {
    case 0x0:
        switch (op & 15) {
        case 0x2:
            switch (m) {
            case 0: R[n] = sh2_get_sr(c); return pc + 2;
            case 1: R[n] = c->gbr; return pc + 2;
            case 2: R[n] = c->vbr; return pc + 2;
            }
            break;
        case 0x3:
            if (m == 0) {  // bsrf Rn: PR before the slot, the target from Rn as it was at the branch
                SH2_BRANCH {
                    uint32_t target = pc + 4 + R[n];
                    c->pr = pc + 4;
                    run_slot(c, pc + 2, target);
                    return call_target(c, target);
                }
            }
            if (m == 2) {  // braf Rn
                SH2_BRANCH {
                    uint32_t target = pc + 4 + R[n];
                    run_slot(c, pc + 2, target);
                    return target;
                }
            }
            break;
        case 0x4: sh2_bus_wr8(R[0] + R[n], R[m]); return pc + 2;
        case 0x5: sh2_bus_wr16(R[0] + R[n], R[m]); return pc + 2;
        case 0x6: sh2_bus_wr32(R[0] + R[n], R[m]); return pc + 2;
        case 0x7: c->macl = R[n] * R[m]; return pc + 2;
        case 0x8:
            if (op == 0x0008) { c->t = 0; return pc + 2; }
            if (op == 0x0018) { c->t = 1; return pc + 2; }
            if (op == 0x0028) { c->mach = c->macl = 0; return pc + 2; }
            break;
        case 0x9:
            if (op == 0x0009) return pc + 2;
            if (op == 0x0019) { c->q = c->m = c->t = 0; return pc + 2; }
            if (m == 2) { R[n] = c->t; return pc + 2; }
            break;
        case 0xA:
            switch (m) {
            case 0: R[n] = c->mach; return pc + 2;
            case 1: R[n] = c->macl; return pc + 2;
            case 2: R[n] = c->pr; return pc + 2;
            }
            break;
        case 0xB:
            if (op == 0x000B) {  // rts: the target is PR before the slot
                SH2_BRANCH {
                    uint32_t target = c->pr;
                    run_slot(c, pc + 2, target);
                    c->next = target;
                    stop = true;
                    return target;
                }
            }
            if (op == 0x001B) {
                sleep_ignored(pc);
                return pc + 2;
            }
            if (op == 0x002B) {  // rte: PC and SR come off the stack before the slot runs
                SH2_BRANCH {
                    uint32_t target = sh2_bus_rd32(R[15]);
                    uint32_t sr = sh2_bus_rd32(R[15] + 4);
                    R[15] += 8;
                    sh2_set_sr(c, sr & 0x3F3u);
                    run_slot(c, pc + 2, target);
                    if (depth == 0) {
                        c->next = target;
                        stop = true;
                    } else {
                        --depth;
                    }
                    return target;
                }
            }
            break;
        case 0xC: R[n] = sx8(sh2_bus_rd8(R[0] + R[m])); return pc + 2;
        case 0xD: R[n] = sx16(sh2_bus_rd16(R[0] + R[m])); return pc + 2;
        case 0xE: R[n] = sh2_bus_rd32(R[0] + R[m]); return pc + 2;
        case 0xF: sh2_mac_l(c, (int)n, (int)m); return pc + 2;
        }
        break;

    case 0x1: sh2_bus_wr32(R[n] + (op & 15) * 4, R[m]); return pc + 2;

    case 0x2:
        switch (op & 15) {
        case 0x0: sh2_bus_wr8(R[n], R[m]); return pc + 2;
        case 0x1: sh2_bus_wr16(R[n], R[m]); return pc + 2;
        case 0x2: sh2_bus_wr32(R[n], R[m]); return pc + 2;
        // @-Rn stores the original Rm when n == m.
        case 0x4: { uint32_t v = R[m], a = R[n] - 1; sh2_bus_wr8(a, v); R[n] = a; return pc + 2; }
        case 0x5: { uint32_t v = R[m], a = R[n] - 2; sh2_bus_wr16(a, v); R[n] = a; return pc + 2; }
        case 0x6: { uint32_t v = R[m], a = R[n] - 4; sh2_bus_wr32(a, v); R[n] = a; return pc + 2; }
        case 0x7:
            c->q = R[n] >> 31;
            c->m = R[m] >> 31;
            c->t = c->q ^ c->m;
            return pc + 2;
        case 0x8: c->t = (R[n] & R[m]) == 0; return pc + 2;
        case 0x9: R[n] &= R[m]; return pc + 2;
        case 0xA: R[n] ^= R[m]; return pc + 2;
        case 0xB: R[n] |= R[m]; return pc + 2;
        case 0xC: {
            uint32_t x = R[n] ^ R[m];
            c->t = (x & 0xFF000000u) == 0 || (x & 0x00FF0000u) == 0 || (x & 0x0000FF00u) == 0 || (x & 0xFFu) == 0;
            return pc + 2;
        }
        case 0xD: R[n] = R[m] << 16 | R[n] >> 16; return pc + 2;
        case 0xE: c->macl = (R[n] & 0xFFFFu) * (R[m] & 0xFFFFu); return pc + 2;
        case 0xF: c->macl = (uint32_t)((int32_t)(int16_t)R[n] * (int32_t)(int16_t)R[m]); return pc + 2;
        }
        break;

    case 0x3:
        switch (op & 15) {
        case 0x0: c->t = R[n] == R[m]; return pc + 2;
        case 0x2: c->t = R[n] >= R[m]; return pc + 2;
        case 0x3: c->t = (int32_t)R[n] >= (int32_t)R[m]; return pc + 2;
        case 0x4: sh2_div1(c, (int)n, (int)m); return pc + 2;
        case 0x5: {
            uint64_t p = (uint64_t)R[n] * R[m];
            c->mach = (uint32_t)(p >> 32);
            c->macl = (uint32_t)p;
            return pc + 2;
        }
        case 0x6: c->t = R[n] > R[m]; return pc + 2;
        case 0x7: c->t = (int32_t)R[n] > (int32_t)R[m]; return pc + 2;
        case 0x8: R[n] -= R[m]; return pc + 2;
        case 0xA: {
            uint32_t a = R[n], b = R[m], tmp = a - b, r = tmp - c->t;
            c->t = (a < tmp) | (tmp < r);
            R[n] = r;
            return pc + 2;
        }
        case 0xB: {
            uint32_t a = R[n], b = R[m], r = a - b;
            c->t = ((a ^ b) & (a ^ r)) >> 31;
            R[n] = r;
            return pc + 2;
        }
        case 0xC: R[n] += R[m]; return pc + 2;
        case 0xD: {
            uint64_t p = (uint64_t)((int64_t)(int32_t)R[n] * (int64_t)(int32_t)R[m]);
            c->mach = (uint32_t)(p >> 32);
            c->macl = (uint32_t)p;
            return pc + 2;
        }
        case 0xE: {
            uint32_t a = R[n], b = R[m], tmp = a + b, r = tmp + c->t;
            c->t = (tmp < a) | (r < tmp);
            R[n] = r;
            return pc + 2;
        }
        case 0xF: {
            uint32_t a = R[n], b = R[m], r = a + b;
            c->t = ((a ^ r) & (b ^ r)) >> 31;
            R[n] = r;
            return pc + 2;
        }
        }
        break;

    case 0x4:
        if ((op & 15) == 0xF) {
            sh2_mac_w(c, (int)n, (int)m);
            return pc + 2;
        }
        switch (op & 0xFF) {
        case 0x00: case 0x20: c->t = R[n] >> 31; R[n] <<= 1; return pc + 2;  // shll, shal
        case 0x01: c->t = R[n] & 1; R[n] >>= 1; return pc + 2;
        case 0x21: c->t = R[n] & 1; R[n] = (uint32_t)((int32_t)R[n] >> 1); return pc + 2;
        case 0x04: c->t = R[n] >> 31; R[n] = R[n] << 1 | c->t; return pc + 2;
        case 0x05: c->t = R[n] & 1; R[n] = R[n] >> 1 | c->t << 31; return pc + 2;
        case 0x24: { uint32_t t = R[n] >> 31; R[n] = R[n] << 1 | c->t; c->t = t; return pc + 2; }
        case 0x25: { uint32_t t = R[n] & 1; R[n] = R[n] >> 1 | c->t << 31; c->t = t; return pc + 2; }
        case 0x08: R[n] <<= 2; return pc + 2;
        case 0x09: R[n] >>= 2; return pc + 2;
        case 0x18: R[n] <<= 8; return pc + 2;
        case 0x19: R[n] >>= 8; return pc + 2;
        case 0x28: R[n] <<= 16; return pc + 2;
        case 0x29: R[n] >>= 16; return pc + 2;
        case 0x10: c->t = --R[n] == 0; return pc + 2;
        case 0x11: c->t = (int32_t)R[n] >= 0; return pc + 2;
        case 0x15: c->t = (int32_t)R[n] > 0; return pc + 2;
        case 0x02: R[n] -= 4; sh2_bus_wr32(R[n], c->mach); return pc + 2;
        case 0x12: R[n] -= 4; sh2_bus_wr32(R[n], c->macl); return pc + 2;
        case 0x22: R[n] -= 4; sh2_bus_wr32(R[n], c->pr); return pc + 2;
        case 0x03: R[n] -= 4; sh2_bus_wr32(R[n], sh2_get_sr(c)); return pc + 2;
        case 0x13: R[n] -= 4; sh2_bus_wr32(R[n], c->gbr); return pc + 2;
        case 0x23: R[n] -= 4; sh2_bus_wr32(R[n], c->vbr); return pc + 2;
        case 0x06: c->mach = sh2_bus_rd32(R[n]); R[n] += 4; return pc + 2;
        case 0x16: c->macl = sh2_bus_rd32(R[n]); R[n] += 4; return pc + 2;
        case 0x26: c->pr = sh2_bus_rd32(R[n]); R[n] += 4; return pc + 2;
        case 0x07: sh2_set_sr(c, sh2_bus_rd32(R[n]) & 0x3F3u); R[n] += 4; return pc + 2;
        case 0x17: c->gbr = sh2_bus_rd32(R[n]); R[n] += 4; return pc + 2;
        case 0x27: c->vbr = sh2_bus_rd32(R[n]); R[n] += 4; return pc + 2;
        case 0x0A: c->mach = R[n]; return pc + 2;
        case 0x1A: c->macl = R[n]; return pc + 2;
        case 0x2A: c->pr = R[n]; return pc + 2;
        case 0x0E: sh2_set_sr(c, R[n] & 0x3F3u); return pc + 2;
        case 0x1E: c->gbr = R[n]; return pc + 2;
        case 0x2E: c->vbr = R[n]; return pc + 2;
        case 0x0B:  // jsr @Rn
            SH2_BRANCH {
                uint32_t target = R[n];
                c->pr = pc + 4;
                run_slot(c, pc + 2, target);
                return call_target(c, target);
            }
        case 0x2B:  // jmp @Rn
            SH2_BRANCH {
                uint32_t target = R[n];
                run_slot(c, pc + 2, target);
                return target;
            }
        case 0x1B: {  // tas.b: a plain read-modify-write
            uint32_t a = R[n], v = sh2_bus_rd8(a);
            c->t = v == 0;
            sh2_bus_wr8(a, v | 0x80);
            return pc + 2;
        }
        }
        break;

    case 0x5: R[n] = sh2_bus_rd32(R[m] + (op & 15) * 4); return pc + 2;

    case 0x6:
        switch (op & 15) {
        case 0x0: R[n] = sx8(sh2_bus_rd8(R[m])); return pc + 2;
        case 0x1: R[n] = sx16(sh2_bus_rd16(R[m])); return pc + 2;
        case 0x2: R[n] = sh2_bus_rd32(R[m]); return pc + 2;
        case 0x3: R[n] = R[m]; return pc + 2;
        // @Rm+ with n == m: the loaded value wins over the increment.
        case 0x4: { uint32_t v = sx8(sh2_bus_rd8(R[m])); R[m] += 1; R[n] = v; return pc + 2; }
        case 0x5: { uint32_t v = sx16(sh2_bus_rd16(R[m])); R[m] += 2; R[n] = v; return pc + 2; }
        case 0x6: { uint32_t v = sh2_bus_rd32(R[m]); R[m] += 4; R[n] = v; return pc + 2; }
        case 0x7: R[n] = ~R[m]; return pc + 2;
        case 0x8: { uint32_t v = R[m]; R[n] = (v & 0xFFFF0000u) | (v & 0xFFu) << 8 | (v >> 8 & 0xFFu); return pc + 2; }
        case 0x9: R[n] = R[m] << 16 | R[m] >> 16; return pc + 2;
        case 0xA: {
            uint32_t tmp = 0 - R[m], r = tmp - c->t;
            c->t = (0 < tmp) | (tmp < r);
            R[n] = r;
            return pc + 2;
        }
        case 0xB: R[n] = 0 - R[m]; return pc + 2;
        case 0xC: R[n] = R[m] & 0xFFu; return pc + 2;
        case 0xD: R[n] = R[m] & 0xFFFFu; return pc + 2;
        case 0xE: R[n] = sx8(R[m]); return pc + 2;
        case 0xF: R[n] = sx16(R[m]); return pc + 2;
        }
        break;

    case 0x7: R[n] += sx8(op); return pc + 2;

    case 0x8:
        switch (n) {
        case 0x0: sh2_bus_wr8(R[m] + (op & 15), R[0]); return pc + 2;
        case 0x1: sh2_bus_wr16(R[m] + (op & 15) * 2, R[0]); return pc + 2;
        case 0x4: R[0] = sx8(sh2_bus_rd8(R[m] + (op & 15))); return pc + 2;
        case 0x5: R[0] = sx16(sh2_bus_rd16(R[m] + (op & 15) * 2)); return pc + 2;
        case 0x8: c->t = R[0] == sx8(op); return pc + 2;
        case 0x9:  // bt
            SH2_BRANCH { return c->t ? pc + 4 + sx8(op) * 2 : pc + 2; }
        case 0xB:  // bf
            SH2_BRANCH { return c->t ? pc + 2 : pc + 4 + sx8(op) * 2; }
        case 0xD:  // bt/s: not taken, the next instruction runs as an ordinary one
            SH2_BRANCH {
                if (!c->t) return pc + 2;
                uint32_t target = pc + 4 + sx8(op) * 2;
                run_slot(c, pc + 2, target);
                return target;
            }
        case 0xF:  // bf/s
            SH2_BRANCH {
                if (c->t) return pc + 2;
                uint32_t target = pc + 4 + sx8(op) * 2;
                run_slot(c, pc + 2, target);
                return target;
            }
        }
        break;

    case 0x9: R[n] = sx16(sh2_bus_rd16(pcrel + (op & 0xFF) * 2)); return pc + 2;

    case 0xA:  // bra
        SH2_BRANCH {
            uint32_t target = pc + 4 + sx12(op) * 2;
            run_slot(c, pc + 2, target);
            return target;
        }

    case 0xB:  // bsr
        SH2_BRANCH {
            uint32_t target = pc + 4 + sx12(op) * 2;
            c->pr = pc + 4;
            run_slot(c, pc + 2, target);
            return call_target(c, target);
        }

    case 0xC: {
        const uint32_t d = op & 0xFF;
        switch (n) {
        case 0x0: sh2_bus_wr8(c->gbr + d, R[0]); return pc + 2;
        case 0x1: sh2_bus_wr16(c->gbr + d * 2, R[0]); return pc + 2;
        case 0x2: sh2_bus_wr32(c->gbr + d * 4, R[0]); return pc + 2;
        case 0x3:  // trapa #imm: SR then the return address on the stack, the vector through VBR
            SH2_BRANCH {
                R[15] -= 4;
                sh2_bus_wr32(R[15], sh2_get_sr(c));
                R[15] -= 4;
                sh2_bus_wr32(R[15], pc + 2);
                ++depth;
                return sh2_bus_rd32(c->vbr + d * 4);
            }
        case 0x4: R[0] = sx8(sh2_bus_rd8(c->gbr + d)); return pc + 2;
        case 0x5: R[0] = sx16(sh2_bus_rd16(c->gbr + d * 2)); return pc + 2;
        case 0x6: R[0] = sh2_bus_rd32(c->gbr + d * 4); return pc + 2;
        case 0x7: R[0] = (pcrel & ~3u) + d * 4; return pc + 2;
        case 0x8: c->t = (R[0] & d) == 0; return pc + 2;
        case 0x9: R[0] &= d; return pc + 2;
        case 0xA: R[0] ^= d; return pc + 2;
        case 0xB: R[0] |= d; return pc + 2;
        case 0xC: c->t = (sh2_bus_rd8(c->gbr + R[0]) & d) == 0; return pc + 2;
        case 0xD: { uint32_t a = c->gbr + R[0]; sh2_bus_wr8(a, sh2_bus_rd8(a) & d); return pc + 2; }
        case 0xE: { uint32_t a = c->gbr + R[0]; sh2_bus_wr8(a, sh2_bus_rd8(a) ^ d); return pc + 2; }
        case 0xF: { uint32_t a = c->gbr + R[0]; sh2_bus_wr8(a, sh2_bus_rd8(a) | d); return pc + 2; }
        }
        break;
    }

    case 0xD: R[n] = sh2_bus_rd32((pcrel & ~3u) + (op & 0xFF) * 4); return pc + 2;

    case 0xE: R[n] = sx8(op); return pc + 2;
    }
#undef SH2_BRANCH

    // Every encoding not handled above is undefined on the SH-2 (SH-3 and later codes included).
    if constexpr (kSlot) slot_illegal(c, op, pc);
    else illegal(c, op, pc);
}

// The delay slot of a taken branch at slot_pc - 2: one instruction, no hand-over to native code.
__attribute__((noinline)) void run_slot(sh2_ctx *c, uint32_t slot_pc, uint32_t target) {
    SH2_COUNT_STEP();
    int depth = 0;
    bool stop = false;
    step<true>(c, fetch(slot_pc), slot_pc, target + 2, depth, stop);
}

}  // namespace

void SH2_INTERP_ENTRY(sh2_ctx *c, uint32_t pc) {
    int depth = 0;  // traps taken in this run; an rte at depth 0 ends it
    bool stop = false;
    for (;;) {
        uint32_t op;
        if (__builtin_expect(sh2_is_hi(pc), 1)) {
            // One table load decides the hand-over: native code finishes the routine and sets NEXT.
            if (sh2_fn f = sh2_ftab_h[sh2_slot_index(pc)]) {
                f(c);
                return;
            }
            op = sh2_hi_rd16(pc);
        } else {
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
        }
        SH2_COUNT_STEP();
        pc = step<false>(c, op, pc, pc + 4, depth, stop);
        if (__builtin_expect(stop, 0)) return;
    }
}
