/* Arithmetic and division: mixed operations, signed and unsigned division and remainder,
   division by constants (multiply-high sequences), compares and shifts by constants. */

static unsigned lcg(unsigned *s) {
    *s = *s * 1103515245u + 12345u;
    return *s;
}

int run(unsigned *out) {
    unsigned s = 7;
    unsigned uq = 0, ur = 0, sq = 0, sr = 0, cq = 0, mix = 0, cmp = 0;
    for (int i = 0; i < 3000; ++i) {
        unsigned a = lcg(&s);
        /* The shift leaves 22 bits, so b runs from 1 to 4194304 and is never a zero divisor; c
           below likewise stays within 1 to 16. */
        unsigned b = (lcg(&s) >> 10) + 1;
        unsigned c = ((lcg(&s) >> 24) & 15) + 1;
        uq += a / b + a / c;
        ur += a % b + a % c;
        int x = (int)(lcg(&s) >> 1) - 0x20000000;
        /* Setting the low bit makes y odd, from -32767 to 32767, so it is never zero. It can be
           -1, but x is at least -0x20000000, so the quotient still fits an int. */
        int y = ((int)(lcg(&s) >> 16) - 32768) | 1;
        sq += (unsigned)(x / y);
        sr += (unsigned)(x % y);
        cq += a / 10 + a % 7 + (unsigned)(x / 3) + (unsigned)(x % 5) + (unsigned)(x / 9);
        mix = (mix << 3) ^ (mix >> 24) ^ (a + b * 17u - c * 3u);
        mix += (unsigned)(x >> 2) + ((unsigned)x << 2) - (a >> 8);
        /* Comparison k adds its own power of two. */
        cmp += (a > b) + ((int)a < x) * 2u + (a >= c) * 4u + (x <= y) * 8u + (a == b) * 16u;
    }
    out[0] = uq;
    out[1] = ur;
    out[2] = sq;
    out[3] = sr;
    out[4] = cq;
    out[5] = mix;
    out[6] = cmp;
    out[7] = s;
    return 8;
}
