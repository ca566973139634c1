// sh2dis: lists a flat big-endian SH-2 image loaded at BASE, one line per 16-bit word: address, word,
// instruction, and beside each PC-relative load whose pool lies in the image the value it loads. For
// whoever follows a resume path by hand.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/sh2_isa.h"

// Parses the arguments, reads the whole image into one heap buffer, then walks it two bytes at a
// time. Options and operands may come in any order, and both addresses must be even, so every step
// lands on an instruction boundary. The start address can be checked against the image only after
// loading, when its length is known. Listing goes to stdout and complaints to stderr, with the
// exit status telling bad arguments from a bad image.
static const char kUsage[] =
    "usage: sh2dis [--from ADDR] [--count N] IMAGE BASE\n"
    "       sh2dis --help\n"
    "\n"
    "Lists IMAGE, a flat big-endian SH-2 image loaded at BASE, one line per 16-bit word:\n"
    "address, word, instruction. A PC-relative load (mov.w/mov.l @(disp,PC), mova) whose pool lies\n"
    "inside the image shows the value it loads after \"!\": mov.l the longword, mov.w the word\n"
    "sign-extended, mova the longword at the address it takes. A last odd byte is listed as .byte.\n"
    "\n"
    "  BASE        the image's load address, even, hexadecimal (0x06004000)\n"
    "  --from ADDR start at ADDR (even, hexadecimal, inside the image) instead of BASE\n"
    "  --count N   list at most N words\n"
    "  --help      this text\n"
    "\n"
    "Exit status: 0 listed, 1 the image cannot be read, 2 bad arguments.\n";

// Returns the bad-argument status, so main can print the help and exit in one statement.
static int usage(void) {
    fputs(kUsage, stderr);
    return 2;
}

// An even 32-bit hexadecimal address, or false.
static bool parse_addr(const char *s, uint32_t *out) {
    char *end = nullptr;
    errno = 0;
    unsigned long long v = strtoull(s, &end, 16);
    // errno catches a value too big for 64 bits, and the explicit bound one too big for 32. Empty
    // text and trailing characters fail too, and *out is left untouched on failure.
    if (errno || end == s || *end || *s == '-' || v > 0xFFFFFFFFull || (v & 1)) return false;
    *out = (uint32_t)v;
    return true;
}

int main(int argc, char **argv) {
    const char *args[2];
    int nargs = 0;
    uint32_t from = 0;
    bool have_from = false;
    // The largest value stands for no limit; --count 0 lists nothing.
    unsigned long long count = ~0ull;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            fputs(kUsage, stdout);
            return 0;
        }
        // An option given last, without its value, falls through to the unknown-option branch.
        if (!strcmp(a, "--from") && i + 1 < argc) {
            if (!parse_addr(argv[++i], &from)) {
                fprintf(stderr, "sh2dis: bad --from address \"%s\" (an even 32-bit hexadecimal address)\n",
                        argv[i]);
                return 2;
            }
            have_from = true;
        } else if (!strcmp(a, "--count") && i + 1 < argc) {
            char *end = nullptr;
            errno = 0;
            count = strtoull(argv[++i], &end, 10);
            if (errno || end == argv[i] || *end || *argv[i] == '-') {
                fprintf(stderr, "sh2dis: bad --count \"%s\" (a number of words)\n", argv[i]);
                return 2;
            }
        } else if (a[0] == '-' && a[1]) {
            fprintf(stderr, "sh2dis: unknown option %s\n", a);
            return usage();
        } else if (nargs < 2) {
            args[nargs++] = a;
        } else {
            return usage();
        }
    }
    if (nargs != 2) return usage();
    uint32_t base = 0;
    if (!parse_addr(args[1], &base)) {
        fprintf(stderr, "sh2dis: bad base address \"%s\" (an even 32-bit hexadecimal address)\n", args[1]);
        return 2;
    }
    FILE *f = fopen(args[0], "rb");
    if (!f) {
        fprintf(stderr, "sh2dis: cannot open %s: %s\n", args[0], strerror(errno));
        return 1;
    }
    // The whole image in memory, so that pools after their loads can be read.
    size_t len = 0, cap = 1 << 16;
    uint8_t *img = (uint8_t *)malloc(cap);
    size_t got;
    while (img && (got = fread(img + len, 1, cap - len, f)) > 0) {
        len += got;
        // Growing as soon as the buffer is full keeps cap - len above zero, so a zero from fread
        // means end of file or an error.
        if (len == cap) {
            uint8_t *more = (uint8_t *)realloc(img, cap * 2);
            // A failed realloc leaves the old block allocated, so it is freed here; the null img
            // then ends the loop and counts as a failure below.
            if (!more) free(img);
            img = more;
            cap *= 2;
        }
    }
    // ferror must be asked before fclose ends the stream's life.
    const bool failed = !img || ferror(f);
    fclose(f);
    if (failed) {
        fprintf(stderr, "sh2dis: read error on %s\n", args[0]);
        free(img);
        return 1;
    }
    // The sum is taken in 64 bits so it cannot wrap. Ending exactly at the top is allowed: base
    // FFFFFFFE with 2 bytes gives 100000000.
    if ((uint64_t)base + len > 0x100000000ull) {
        fprintf(stderr, "sh2dis: %s runs past the end of the address space\n", args[0]);
        free(img);
        return 1;
    }
    // An empty image rejects any --from, since even offset 0 is not below len.
    if (have_from && (from < base || (uint64_t)from - base >= len)) {
        fprintf(stderr, "sh2dis: --from %08X lies outside the image (%08X, %zu bytes)\n", from, base, len);
        free(img);
        return 2;
    }
    // Base 06004000 and --from 06004010 start at offset 16.
    uint64_t off = have_from ? from - base : 0;
    for (unsigned long long n = 0; off < len && n < count; off += 2, ++n) {
        const uint32_t a = base + (uint32_t)off;
        if (off + 1 == len) {  // a last odd byte is no instruction
            printf("%08X  %02X    .byte 0x%02X\n", a, img[off], img[off]);
            break;
        }
        char text[96];
        sh2_disasm_image(img, len, base, a, text, sizeof text);
        printf("%08X  %02X%02X  %s\n", a, img[off], img[off + 1], text);
    }
    free(img);
    return 0;
}
