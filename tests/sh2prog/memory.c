/* Memory: byte and halfword stores that truncate, signed and unsigned loads (sign extension),
   arrays of records, pointer walks and an in-place sort. */

struct rec {
    signed char sc;
    unsigned char uc;
    /* With natural alignment ss sits at offset 2, us at 4 and w at 8 after two padding bytes,
       giving 12 bytes a record. */
    short ss;
    unsigned short us;
    int w;
};

static signed char bytes[512];
static short halves[256];
static struct rec recs[64];
static unsigned char copy[512];
static int words[128] = {5, -3, 1000000, -77};

int run(unsigned *out) {
    unsigned s = 99;
    for (int i = 0; i < 512; ++i) {
        s = s * 1664525u + 1013904223u;
        /* Only bits 10 to 17 of s survive, and a set bit 17 makes the stored value negative. */
        bytes[i] = (signed char)(s >> 10);
    }
    for (int i = 0; i < 256; ++i) {
        s = s * 1664525u + 1013904223u;
        halves[i] = (short)(s >> 9);
    }
    for (int i = 0; i < 64; ++i) {
        recs[i].sc = bytes[i * 3];
        recs[i].uc = (unsigned char)bytes[i * 5];
        recs[i].ss = halves[i];
        recs[i].us = (unsigned short)halves[i * 2];
        /* Both factors are promoted to int, and the largest product, -128 * -32768 = 4194304,
           fits. For sc = -2, ss = 100 and uc = 200 the result is -400. */
        recs[i].w = recs[i].sc * recs[i].ss - recs[i].uc;
    }
    unsigned sum_sb = 0, sum_ub = 0, sum_sh = 0, sum_uh = 0, sum_rec = 0;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 512; ++i) {
            /* A stored -1 is sign-extended and adds 0xFFFFFFFF, which lowers the sum by one; the
               unsigned view on the next line adds 255. */
            sum_sb += (unsigned)bytes[i];
            sum_ub += (unsigned char)bytes[i];
        }
        for (int i = 0; i < 256; ++i) {
            sum_sh += (unsigned)halves[i];
            sum_uh += (unsigned short)halves[i];
        }
        for (int i = 0; i < 64; ++i)
            sum_rec += (unsigned)(recs[i].sc + recs[i].uc + recs[i].ss + recs[i].us + recs[i].w);
    }
    /* Byte copy backwards through a pointer, and a checksum of the copy. */
    const unsigned char *src = (const unsigned char *)bytes + 511;
    unsigned char *dst = copy;
    for (int i = 0; i < 512; ++i) *dst++ = *src--;
    unsigned sum_copy = 0;
    /* Multiplying before each addition makes the checksum depend on the byte order, so a forward
       copy would generally give another value. */
    for (int i = 0; i < 512; ++i) sum_copy = sum_copy * 1000003u + copy[i];
    /* Insertion sort of the halfwords (signed order). */
    for (int i = 1; i < 256; ++i) {
        short v = halves[i];
        int j = i - 1;
        /* The index test must come first, because j reaches -1 when v is the smallest so far. */
        while (j >= 0 && halves[j] > v) {
            halves[j + 1] = halves[j];
            --j;
        }
        halves[j + 1] = v;
    }
    unsigned sorted = 0;
    for (int i = 0; i < 256; ++i) sorted = sorted * 7u + (unsigned)halves[i];
    for (int i = 4; i < 128; ++i) words[i] = words[i - 1] * 3 - words[i - 4];
    out[0] = sum_sb;
    out[1] = sum_ub;
    out[2] = sum_sh;
    out[3] = sum_uh;
    out[4] = sum_rec;
    out[5] = sum_copy;
    out[6] = sorted;
    /* After the sort the first and last elements are the minimum and maximum, sign-extended to a
       full word. */
    out[7] = (unsigned)halves[0];
    out[8] = (unsigned)halves[255];
    out[9] = (unsigned)words[127];
    out[10] = (unsigned)recs[17].w;
    return 11;
}
