/*
 * Carries out the guest's two multiply-accumulate instructions: each reads two signed operands
 * through the bus, steps both address registers, and adds the product to MACH:MACL, with S
 * choosing a wrapping or a saturating sum.
 */
#include "runtime/sh2_ops.h"

#include "runtime/sh2_mem.h"

void sh2_mac_l(sh2_ctx *c, int n, int m) {
    int64_t a = (int32_t)sh2_bus_rd32(c->r[n]);
    c->r[n] += 4;
    int64_t b = (int32_t)sh2_bus_rd32(c->r[m]);
    c->r[m] += 4;
    int64_t product = a * b;
    uint64_t acc = (uint64_t)c->mach << 32 | c->macl;
    if (!c->s) {
        acc += (uint64_t)product;
    } else {
        // The accumulator is a signed 48-bit value; the sum saturates at its limits.
        const int64_t hi = ((int64_t)1 << 47) - 1, lo = -((int64_t)1 << 47);
        // Shifting up drops bits 48 to 63 and shifting back copies bit 47 down, so
        // 0x0000FFFFFFFFFFFF becomes -1. The product is at most 2^62 in size, so the sum fits 64
        // bits before the clamp.
        int64_t v = (int64_t)(acc << 16) >> 16;
        v += product;
        if (v > hi) v = hi;
        if (v < lo) v = lo;
        acc = (uint64_t)v;
    }
    c->mach = (uint32_t)(acc >> 32);
    c->macl = (uint32_t)acc;
}

void sh2_mac_w(sh2_ctx *c, int n, int m) {
    int32_t a = (int16_t)sh2_bus_rd16(c->r[n]);
    c->r[n] += 2;
    int32_t b = (int16_t)sh2_bus_rd16(c->r[m]);
    c->r[m] += 2;
    int64_t product = (int64_t)a * b;
    if (!c->s) {
        uint64_t acc = ((uint64_t)c->mach << 32 | c->macl) + (uint64_t)product;
        c->mach = (uint32_t)(acc >> 32);
        c->macl = (uint32_t)acc;
    } else {
        // 32-bit saturating accumulate in MACL; MACH is left alone.
        int64_t v = (int64_t)(int32_t)c->macl + product;
        if (v > INT32_MAX) v = INT32_MAX;
        if (v < INT32_MIN) v = INT32_MIN;
        c->macl = (uint32_t)(int32_t)v;
    }
}
