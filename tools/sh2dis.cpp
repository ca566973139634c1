// sh2dis IMAGE BASE: lists a flat big-endian SH-2 image loaded at BASE (hexadecimal, even), one
// line per 16-bit word: address, word, instruction. For whoever follows a resume path by hand.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/sh2_isa.h"

static int usage(void) {
    fprintf(stderr, "usage: sh2dis IMAGE BASE   (BASE: the image's load address, as 0x06004000)\n");
    return 2;
}

int main(int argc, char **argv) {
    if (argc != 3) return usage();
    char *end = nullptr;
    errno = 0;
    unsigned long long base = strtoull(argv[2], &end, 16);
    if (errno || end == argv[2] || *end || base > 0xFFFFFFFFull || (base & 1)) {
        fprintf(stderr, "sh2dis: bad base address \"%s\" (an even 32-bit hexadecimal address)\n", argv[2]);
        return 2;
    }
    FILE *f = fopen(argv[1], "rb");
    if (!f) {
        fprintf(stderr, "sh2dis: cannot open %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    uint64_t a = base;
    unsigned char w[2];
    size_t got;
    while ((got = fread(w, 1, 2, f)) > 0) {
        if (a > 0xFFFFFFFFull) {
            fprintf(stderr, "sh2dis: %s runs past the end of the address space\n", argv[1]);
            fclose(f);
            return 1;
        }
        if (got == 1) {  // a last odd byte is no instruction
            printf("%08llX  %02X    .byte 0x%02X\n", (unsigned long long)a, w[0], w[0]);
            break;
        }
        uint32_t op = (uint32_t)w[0] << 8 | w[1];
        char text[64];
        sh2_disasm((uint32_t)a, op, text, sizeof text);
        printf("%08llX  %04X  %s\n", (unsigned long long)a, op, text);
        a += 2;
    }
    bool failed = ferror(f);
    fclose(f);
    if (failed) {
        fprintf(stderr, "sh2dis: read error on %s\n", argv[1]);
        return 1;
    }
    return 0;
}
