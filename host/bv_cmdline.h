// The game program's command line: --disc PATH and --scale N (or --disc=PATH, --scale=N), --help and
// --version.
#pragma once
#include <stdint.h>
#include <stdio.h>

// The game version this program was built as (--version without a version.json beside it).
#define BV_GAME_BUILD_VERSION "0.1.0"

struct bv_options {
    const char *disc;  // null when not given
    int32_t scale;     // 1..10, 0 when not given
};
// 0 when the options are good; 1 for --help (the help printed on out); 3 for --version (nothing
// printed); 2 for anything else (the reason and the usage line printed on err).
int bv_parse_options(int argc, char **argv, bv_options *o, FILE *out, FILE *err);
void bv_usage(FILE *f);
// The usage line, the options, the keys and where the files go.
void bv_help(FILE *f);
