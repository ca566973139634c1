// The byte loops every LZ handler runs: n bytes read one at a time and stored one at a time in
// ascending order (each byte is stored before the next is read, so an overlapping back-reference
// repeats), or one byte stored n times. When both runs lie wholly in the high work RAM bank the loop
// works on its host bytes, with the registers in locals; otherwise every access goes through the bus
// in the guest's order. The caller writes the registers the guest leaves: the last byte read
// (sign-extended, as mov.b loads it) and the advanced pointers.
#pragma once
#include <string.h>

#include "runtime/sh2_unit.h"

// [a, a + n) lies in one high-bank megabyte, so its host bytes are contiguous.
static inline bool lz_in_hi(uint32_t a, uint32_t n) {
    return sh2_is_hi(a) && (a & 0xFFFFFu) + n <= 0x100000u;
}

// 1 to 16 bytes between two runs of host bytes that do not overlap, loaded before any is stored (two
// overlapping words of the largest size that fits).
__attribute__((always_inline)) static inline void lz_copy_short(uint8_t *d, const uint8_t *s, uint32_t n) {
    if (n >= 8) {
        uint64_t a, b;
        memcpy(&a, s, 8);
        memcpy(&b, s + n - 8, 8);
        memcpy(d, &a, 8);
        memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        memcpy(&a, s, 4);
        memcpy(&b, s + n - 4, 4);
        memcpy(d, &a, 4);
        memcpy(d + n - 4, &b, 4);
    } else {
        const uint8_t a = s[0], b = s[n / 2], e = s[n - 1];
        d[0] = a;
        d[n / 2] = b;
        d[n - 1] = e;
    }
}

// n >= 1 bytes from src to dst; returns the last byte read, sign-extended.
__attribute__((always_inline)) static inline uint32_t lz_copy_bytes(uint32_t src, uint32_t dst, uint32_t n) {
    uint32_t v = 0;
    if (lz_in_hi(src, n) && lz_in_hi(dst, n)) {
        const uint8_t *s = sh2_hi_ptr(src);
        uint8_t *d = sh2_hi_ptr(dst);
        if (d >= s + n || d + n <= s) {  // apart: no byte read was stored by this run
            if (n <= 16)
                lz_copy_short(d, s, n);
            else
                memcpy(d, s, n);
            return sx8(s[n - 1]);
        }
        for (uint32_t k = 0; k < n; ++k) {
            const uint8_t b = s[k];
            d[k] = b;
            v = b;
        }
        return sx8(v);
    }
    for (uint32_t k = 0; k < n; ++k) {
        v = rds8(src + k);
        wr8(dst + k, v);
    }
    return v;
}

// The low byte of v at dst + k for k < n.
__attribute__((always_inline)) static inline void lz_store_bytes(uint32_t dst, uint32_t v, uint32_t n) {
    if (lz_in_hi(dst, n)) {
        uint8_t *d = sh2_hi_ptr(dst);
        for (uint32_t k = 0; k < n; ++k) d[k] = (uint8_t)v;
        return;
    }
    for (uint32_t k = 0; k < n; ++k) wr8(dst + k, v);
}

// The kernel's literal-run handlers of counts 1 to 16 (index 0 unused): their addresses and their
// native functions, for the decoder's loop, which runs such a run in place when the table word and
// the slot are still these.
extern const uint32_t lz_literal_addr[17];
extern const sh2_fn lz_literal_fn[17];
// And its back-reference handlers of counts 2 to 16 (indices 0 and 1 unused), which the loop runs in
// place the same way when the distance is at least the count; their addresses rise with the count.
extern const uint32_t lz_backref_addr[17];
extern const sh2_fn lz_backref_fn[17];
