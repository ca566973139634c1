#include "host/bv_cmdline.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

void bv_usage(FILE *f) {
    fprintf(f, "usage: brimvale [--disc <image.cue>] [--scale <1-10>]\n");
}

int bv_parse_options(int argc, char **argv, bv_options *o, FILE *out, FILE *err) {
    o->disc = nullptr;
    o->scale = 0;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            bv_usage(out);
            return 1;
        }
        if (!strcmp(a, "--disc") || !strcmp(a, "--scale")) {
            if (i + 1 >= argc || !argv[i + 1][0]) {
                fprintf(err, "brimvale: %s needs a value\n", a);
                bv_usage(err);
                return 2;
            }
            const char *v = argv[++i];
            if (a[2] == 'd') {
                o->disc = v;
                continue;
            }
            char *end = nullptr;
            errno = 0;
            long n = strtol(v, &end, 10);
            if (*end || end == v || errno == ERANGE) {
                fprintf(err, "brimvale: --scale needs a number, not \"%s\"\n", v);
                bv_usage(err);
                return 2;
            }
            o->scale = (int32_t)(n < 1 ? 1 : n > 10 ? 10 : n);
            continue;
        }
        fprintf(err, "brimvale: unknown option \"%s\"\n", a);
        bv_usage(err);
        return 2;
    }
    return 0;
}
