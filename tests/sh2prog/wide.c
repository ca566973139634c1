/* 64-bit products: signed and unsigned 32x32->64 multiplies, 64-bit sums and compares, and the
   high words of products (constant shifts only). */

int run(unsigned *out) {
    unsigned s = 2024;
    unsigned long long usum = 0, mixed = 0;
    long long ssum = 0;
    unsigned hi_xor = 0, neg_count = 0;
    for (int i = 0; i < 4000; ++i) {
        s = s * 1103515245u + 12345u;
        unsigned a = s;
        s = s * 1103515245u + 12345u;
        unsigned b = s;
        /* The cast widens a before the multiplication; without it the product would be cut to 32
           bits. */
        unsigned long long up = (unsigned long long)a * b;
        long long sp = (long long)(int)a * (int)b;
        usum += up;
        ssum += sp - (sp >> 32);
        /* The two high words differ when an operand has its top bit set: 0xFFFFFFFF times 2 has
           high word 1 unsigned, but 0xFFFFFFFF signed, since the product is -2. */
        hi_xor ^= (unsigned)(up >> 32) + (unsigned)((unsigned long long)sp >> 32);
        if (sp < 0) ++neg_count;
        mixed = mixed * 3u + (up >> 32) - (unsigned long long)(sp & 0xFFFFFFFFll);
        /* One subtraction, not a full reduction: 0x7000000000000001 becomes 0x1000000000000001. */
        if (mixed > 0x7000000000000000ull) mixed -= 0x6000000000000000ull;
    }
    out[0] = (unsigned)usum;
    out[1] = (unsigned)(usum >> 32);
    out[2] = (unsigned)ssum;
    out[3] = (unsigned)((unsigned long long)ssum >> 32);
    out[4] = hi_xor;
    out[5] = neg_count;
    out[6] = (unsigned)mixed;
    out[7] = (unsigned)(mixed >> 32);
    return 8;
}
