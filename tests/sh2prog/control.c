/* Control flow: a dense switch (a jump table), calls through a table of function pointers,
   nested loops with break and continue, and a small state machine. */

static unsigned f_add(unsigned a, unsigned b) {
    return a + b;
}
static unsigned f_sub(unsigned a, unsigned b) {
    return a - b;
}
static unsigned f_xor(unsigned a, unsigned b) {
    return a ^ b;
}
static unsigned f_mul(unsigned a, unsigned b) {
    return a * b + 1;
}

/* The index is masked with 3, so the table must keep exactly four entries, and their order decides
   which operation a given s selects. */
static unsigned (*const ops[4])(unsigned, unsigned) = {f_add, f_sub, f_xor, f_mul};

/* The remainder picks the case, but the result uses the whole v: 16 gives remainder 3 and returns
   16 >> 3 = 2, while 25 gives remainder 12, which falls to the default. */
__attribute__((noinline)) static unsigned classify(unsigned v) {
    switch (v % 13) {
    case 0: return 11;
    case 1: return v + 3;
    case 2: return v * 2;
    case 3: return v >> 3;
    case 4: return ~v;
    case 5: return v ^ 0x5A5A5A5Au;
    case 6: return 600;
    case 7: return v - 70;
    case 8: return (v & 0xFF) << 4;
    case 9: return 909;
    case 10: return v | 0x1000;
    case 11: return v & 0xF0F0;
    default: return 1212;
    }
}

int run(unsigned *out) {
    unsigned s = 12345, acc = 0, calls = 0, loops = 0, state = 0, visits = 0;
    for (unsigned i = 0; i < 4000; ++i) {
        s = s * 69069u + 1;
        acc += classify(s >> 8);
        calls += ops[(s >> 16) & 3](acc, i);
    }
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 60; ++j) {
            if (((i * j) & 7) == 3) continue;
            /* For i = 0 this ends the row at j = 21; from i = 39 on the row runs to its end. */
            if (j > i + 20) break;
            loops += (unsigned)(i ^ j);
        }
    }
    /* A state machine over a bit stream. */
    unsigned bits = 0x9E3779B9u;
    for (int k = 0; k < 3000; ++k) {
        unsigned bit = bits & 1;
        bits = (bits >> 1) | ((bits & 1) << 31);
        /* After 32 single-bit rotations the word is back where it began, so new bits are mixed in
           to keep the stream from repeating. */
        if (k % 32 == 31) bits ^= (unsigned)k * 2654435761u;
        switch (state) {
        case 0: state = bit ? 1 : 0; break;
        case 1: state = bit ? 2 : 0; break;
        case 2: state = bit ? 2 : 3; break;
        /* State 3 is reached by two or more ones and then a zero. The visit is counted on the
           following bit, so one entered on the last step is not counted. */
        default:
            state = bit ? 1 : 0;
            ++visits;
            break;
        }
    }
    out[0] = acc;
    out[1] = calls;
    out[2] = loops;
    out[3] = visits;
    out[4] = state;
    out[5] = s;
    return 6;
}
