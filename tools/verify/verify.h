// The differential verifier: every entry of a module's function table run twice from the same
// generated states, once as its native function and once in the SH-2 interpreter on the module's own
// bytes, with every callee answered by the same stub on both sides, and the two outcomes compared
// (registers, T, the calls made, the accesses outside work RAM, every byte of both work-RAM banks).
//
//   vf_image img[] = {{"0KRNL.BIN", 0x06004000, kernel, kernel_size}, {"GAME.BIN", 0x06040000, game, n}};
//   vf_result r;
//   vf_check_module("GAME.BIN", game_funcs, img, 2, &options, &r);   // one line, then the findings
#pragma once
#include <stdint.h>
#include <stdio.h>

#include <vector>

#include "runtime/sh2_types.h"

// A file's bytes as the game loads them, at its address in work RAM.
struct vf_image {
    const char *name;
    uint32_t addr;
    const uint8_t *bytes;
    uint32_t size;
};

struct vf_options {
    int states = 4;                    // generated states per entry
    uint64_t seed = 1;                 // the first state's seed; each state and entry derive theirs
    uint32_t time_limit_ms = 1000;     // per run of one side, then the entry is stopped
    uint32_t call_budget = 100000;     // callee calls per run, then the entry is stopped
    uint32_t bus_budget = 100000;      // accesses outside work RAM per run, then the entry is stopped
    uint32_t stack_top = 0x060FE000u;  // R15 on entry (the high bank)
    std::vector<uint32_t> only;        // entries to check; all when empty
    FILE *out = stdout;                // the report
    FILE *progress = nullptr;          // progress while a module runs (stderr), or none
};

struct vf_result {
    int entries = 0;  // rows checked
    int run = 0;      // entries compared in at least one state
    int differ = 0;   // entries whose two sides differed in some state
    int skipped = 0;  // entries no state could compare (see the reason printed)
    std::vector<uint32_t> differing, skipped_at;
};

// Checks the entries of table (ascending, ended by an all-zero row) with the images loaded (those the
// module needs beside it first, the module's own last). Prints the module's line, then each differing
// entry with its first difference and its disassembly, and each skipped entry with the reason.
// Returns 0, or -1 with a message when the images or the stack cannot be placed in work RAM.
int vf_check_module(const char *name, const sh2_func_entry *table, const vf_image *images, int n_images,
                    const vf_options *o, vf_result *r);

// The modules a verifier program knows: the resident ones and the overlays, null-ended lists.
struct vf_set {
    const sh2_module *const *resident;
    const sh2_module *const *overlays;
};

// The whole verifier program over a disc image (its options and --help included): the resident
// modules' tables, then each overlay's with the resident images loaded beside it. Exit status: 0
// every compared entry agrees, 1 some differ, 2 bad input (arguments, the disc, a module's file).
int vf_main(int argc, char **argv, const vf_set *set);
