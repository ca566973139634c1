// The game program's command line: --disc PATH and --scale N.
#pragma once
#include <stdint.h>
#include <stdio.h>

struct bv_options {
    const char *disc;  // null when not given
    int32_t scale;     // 1..10, 0 when not given
};
// 0 when the options are good; 1 for --help (usage printed on out); 2 for anything else (usage and the
// reason printed on err).
int bv_parse_options(int argc, char **argv, bv_options *o, FILE *out, FILE *err);
void bv_usage(FILE *f);
