// The main characters' graphics: the files of the characters a selection word names (five groups of
// four bits, bit 3 of a group selects it, bit 0 picks variant 1), entered in the resource directory,
// their palettes installed and each kind's colour numbers recorded. The immediate loader does it all
// in one call; the streaming pair starts no-wait reads of all files and, once the caller has waited
// for them, registers the data. Each routine is a push chain of entries into one body.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HANDLES = 176, ADDRESSES = 208;     // streaming record: s32 handles, s32 addresses
constexpr uint32_t FLAG_SECOND_KIND = 0x00030001u;     // group 1 holds kind 7 instead of kind 2
constexpr uint32_t FLAG_SECOND_PALETTE = 0x00030002u;  // kind 7's palette is the next 16 colours
constexpr uint32_t ONE_VARIANT = 6;                    // resource 6 has one variant

// The palette and colour-number steps of each group, in order; a group ends at END.
enum step_op : uint8_t { END, PAL, PAL_590, NUM, NUM_7 };
struct step {
    uint8_t op;
    uint16_t a, b, c, d;  // PAL: directory entry, first colour; NUM: kind and its three colour numbers
};
const step STEPS[] = {
    {PAL, 2, 0x560, 0, 0},  {PAL, 3, 0x570, 0, 0},         {NUM, 1, 0x160, 0x170, 0},
    {END, 0, 0, 0, 0},      {PAL_590, 0, 0, 0, 0},         {NUM_7, 7, 0x180, 0x190, 0},
    {PAL, 6, 0x580, 0, 0},  {NUM, 2, 0x180, 0x190, 0},     {END, 0, 0, 0, 0},
    {PAL, 4, 0x5A0, 0, 0},  {PAL, 5, 0x5B0, 0, 0},         {NUM, 3, 0x1A0, 0x1B0, 0},
    {PAL, 34, 0x5C0, 0, 0}, {NUM, 6, 0x1C0, 0, 0},         {END, 0, 0, 0, 0},
    {PAL, 9, 0x5D0, 0, 0},  {PAL, 10, 0x5E0, 0, 0},        {NUM, 4, 0x1D0, 0x1E0, 0},
    {END, 0, 0, 0, 0},      {PAL, 11, 0x5F0, 0, 0},        {PAL, 12, 0x600, 0, 0},
    {PAL, 13, 0x610, 0, 0}, {NUM, 5, 0x1F0, 0x200, 0x210}, {END, 0, 0, 0, 0},
};
const uint8_t GROUP_STEPS[5] = {0, 4, 9, 15, 19};
// The resources of each group's files (group 1's first is 2, or 7 with the flag), and their count.
const uint8_t GROUP_FILES[5][2] = {{1, 0}, {2, 0}, {3, ONE_VARIANT}, {4, 0}, {5, 0}};
uint32_t file_count(uint32_t g) {
    return g == 2 ? 2 : 1;
}

uint32_t palette_of(uint32_t entry) {
    return rd32(game::RES_DIR + 16 * entry + 12);
}
uint32_t group_bits(uint32_t sel, uint32_t g) {
    return (sel >> (4 * g)) & 0xFu;
}

enum which_routine { LOAD, STREAM, REGISTER };
// Per routine: the selection's register, and the base of the return points of its calls.
struct routine {
    int sel_reg;
    uint32_t ret;
};
const routine ROUTINES[3] = {{14, 0x06062D70u}, {12, 0x06062F82u}, {11, 0x06063294u}};

// The walk over the groups, from the main body of each routine. R8 = the group. The selection of
// group 0 comes in as T (set: not selected).
void chars(sh2_ctx *c, int which) {
    const routine &rt = ROUTINES[which];
    uint32_t g_sel = 0;
    if (which == LOAD) c->r[14] = c->r[3];
    if (which == REGISTER) c->r[9] = 0;
    if (which == STREAM) {
        wr32(c->r[14] + c->r[0], c->r[5]);
    }
    for (c->r[8] = 0; c->r[8] < 5; ++c->r[8]) {
        g_sel = c->r[8] == 0 ? (c->t & 1u) == 0 : (group_bits(c->r[rt.sel_reg], c->r[8]) & 8u) != 0;
        if (!g_sel) continue;
        // The group's files.
        if (which == LOAD) {
            c->r[6] = GROUP_FILES[c->r[8]][0];
            if (c->r[8] == 1) {
                c->r[4] = FLAG_SECOND_KIND;
                GCALL(c, game::F_06062428, rt.ret + 0x10u);
                c->r[6] = c->r[0] != 0 ? 7 : 2;
            }
            c->r[4] = c->r[13];
            c->r[5] = group_bits(c->r[14], c->r[8]) & 1u;
            GCALL(c, game::F_06060DA8, rt.ret + 0x20u);
            c->r[13] = c->r[0];
            if (c->r[8] == 2) {
                c->r[4] = c->r[13];
                c->r[5] = ONE_VARIANT;
                GCALL(c, game::F_06060DFE, rt.ret + 0x30u);
                c->r[13] = c->r[0];
            }
        } else {
            const uint32_t index_reg = which == STREAM ? 13 : 9;  // the file index over all groups
            const uint32_t file_reg = which == STREAM ? 11 : 12;  // the file within the group
            for (c->r[file_reg] = 0; c->r[file_reg] < file_count(c->r[8]); ++c->r[file_reg]) {
                c->r[6] = GROUP_FILES[c->r[8]][c->r[file_reg]];
                if (c->r[8] == 1) {
                    c->r[4] = FLAG_SECOND_KIND;
                    GCALL(c, game::F_06062428, rt.ret + 0x10u);
                    c->r[6] = c->r[0] != 0 ? 7 : 2;
                }
                if (which == STREAM) {
                    if (c->r[6] == ONE_VARIANT)
                        c->r[4] = rd32(game::KIND_NAMES + 4 * ONE_VARIANT);
                    else
                        c->r[4] = rd32(game::VARIANT_NAMES +
                                       4 * (2 * c->r[6] + (group_bits(c->r[12], c->r[8]) & 1u)));
                    GCALL(c, k0::F_0600920C, rt.ret + 0x20u);
                    wr32(c->r[14] + HANDLES + 4 * c->r[13], c->r[0]);
                    c->r[4] = c->r[0];
                    c->r[5] = rd32(c->r[14] + ADDRESSES + 4 * c->r[13]);
                    c->r[6] = 0;
                    GCALL(c, k0::F_06009262, rt.ret + 0x30u);
                    c->r[1] = c->r[14] + ADDRESSES + 4 * c->r[13];
                    wr32(c->r[1] + 4, rd32(c->r[1]) + c->r[0]);
                } else {
                    c->r[1] = c->r[14] + 14 * c->r[6];  // the kind's entry
                    c->r[4] = rd32(c->r[10] + ADDRESSES + 4 * c->r[9]);
                    c->r[5] = rds16(c->r[1] + 2);
                    c->r[6] = rds16(c->r[1] + 6);
                    c->r[7] = rds16(c->r[1] + 10);
                    GCALL(c, game::F_06060CFE, rt.ret + 0x20u);
                }
                c->r[index_reg] += 1;
            }
        }
        if (which == STREAM) continue;
        // The group's palettes and colour numbers.
        for (c->r[12] = GROUP_STEPS[c->r[8]]; STEPS[c->r[12]].op != END; ++c->r[12]) {
            const step *s = &STEPS[c->r[12]];
            if (s->op == PAL) {
                c->r[4] = palette_of(s->a);
                c->r[5] = s->b;
                c->r[6] = 15;
                GCALL(c, game::F_06063B00, rt.ret + 0x40u);
            } else if (s->op == PAL_590) {
                c->r[4] = FLAG_SECOND_KIND;
                GCALL(c, game::F_06062428, rt.ret + 0x50u);
                if (c->r[0] == 0) {
                    c->r[4] = palette_of(7);
                } else {
                    c->r[4] = FLAG_SECOND_PALETTE;
                    GCALL(c, game::F_06062428, rt.ret + 0x60u);
                    c->r[4] = palette_of(8) + 2 * (c->r[0] != 0 ? 16u : 0u);
                }
                c->r[5] = 0x590;
                c->r[6] = 15;
                GCALL(c, game::F_06063B00, rt.ret + 0x70u);
            } else {
                if (s->op == NUM_7) {
                    c->r[4] = FLAG_SECOND_KIND;
                    GCALL(c, game::F_06062428, rt.ret + 0x80u);
                    if (c->r[0] == 0) continue;
                    s = &STEPS[c->r[12]];
                }
                c->r[4] = s->a;
                c->r[5] = s->b;
                c->r[6] = s->c;
                c->r[7] = s->d;
                GCALL(c, game::F_060620D0, rt.ret + 0x90u);
            }
        }
    }
    if (which == LOAD) c->r[0] = c->r[13];
    if (which == STREAM) c->r[0] = c->r[13];
    if (which == LOAD) pop_saves(c, game::SAVES_06062D58);
    if (which == STREAM) pop_saves(c, game::SAVES_06062F68);
    if (which == REGISTER) pop_saves(c, game::SAVES_0606327A);
    RTS(c);
}

// The immediate loader's chain: R14 pushed and R3 = the selection, R13 pushed and R13 = the load
// address, R12 to R9 pushed, R8 pushed with R9 = 8, R10 = the loader and T = group 0 not selected.
void loader_chain(sh2_ctx *c, int from) {
    if (from <= 0) {
        push(c, c->r[14]);
        c->r[3] = c->r[5];
    }
    if (from <= 1) {
        push(c, c->r[13]);
        c->r[13] = c->r[4];
    }
    for (int k = 2; k <= 5; ++k)
        if (from <= k) push(c, c->r[14 - k]);
    if (from <= 6) {
        push(c, c->r[8]);
        c->r[9] = 8;
        c->r[10] = game::F_06060DA8;
        c->t = (c->r[3] & 8u) == 0;
    }
    push(c, c->pr);
    chars(c, LOAD);
}

// The streaming start's chain: R14 pushed with R3 = 8, R0 = the address words' offset and R14 = the
// record; R13 pushed and R13 = 0; R12 pushed and R12 = the selection; R11 pushed with T = group 0
// not selected; R10, R9, R8 pushed.
void stream_chain(sh2_ctx *c, int from) {
    if (from <= 0) {
        push(c, c->r[14]);
        c->r[3] = 8;
        c->r[0] = ADDRESSES;
        c->r[14] = c->r[4];
    }
    if (from <= 1) {
        push(c, c->r[13]);
        c->r[13] = 0;
    }
    if (from <= 2) {
        push(c, c->r[12]);
        c->r[12] = c->r[6];
    }
    if (from <= 3) {
        push(c, c->r[11]);
        c->t = (c->r[12] & 8u) == 0;
    }
    for (int k = 4; k <= 6; ++k)
        if (from <= k) push(c, c->r[14 - k]);
    push(c, c->pr);
    chars(c, STREAM);
}

// The registration's chain: R3 = 8; R14 to R11 pushed; R10 pushed with R13 = the directory, R14 = the
// kind table, R10 = the record, R11 = the selection and T = group 0 not selected; R9, R8 pushed.
void register_chain(sh2_ctx *c, int from) {
    if (from <= 0) c->r[3] = 8;
    for (int k = 0; k <= 3; ++k)
        if (from <= k + 1) push(c, c->r[14 - k]);
    if (from <= 5) {
        push(c, c->r[10]);
        c->r[13] = game::RES_DIR;
        c->r[14] = game::KINDS;
        c->r[10] = c->r[4];
        c->r[11] = c->r[5];
        c->t = (c->r[5] & 8u) == 0;
    }
    if (from <= 6) push(c, c->r[9]);
    if (from <= 7) push(c, c->r[8]);
    push(c, c->pr);
    chars(c, REGISTER);
}

}  // namespace

// 06062D58: the immediate loader: R4 = the load address, R5 = the selection word; R0 = the address
// after the last file loaded.
SH2_ENTRY void game_06062D58(sh2_ctx *c) {
    loader_chain(c, 0);
}
SH2_ENTRY void game_06062D5C(sh2_ctx *c) {
    loader_chain(c, 1);
}
SH2_ENTRY void game_06062D60(sh2_ctx *c) {
    loader_chain(c, 2);
}
SH2_ENTRY void game_06062D62(sh2_ctx *c) {
    loader_chain(c, 3);
}
SH2_ENTRY void game_06062D64(sh2_ctx *c) {
    loader_chain(c, 4);
}
SH2_ENTRY void game_06062D66(sh2_ctx *c) {
    loader_chain(c, 5);
}
SH2_ENTRY void game_06062D68(sh2_ctx *c) {
    loader_chain(c, 6);
}
SH2_ENTRY void game_06062D70(sh2_ctx *c) {
    loader_chain(c, 7);
}

// 06062F68: the streaming start: R4 = the streaming record, R5 = the load address, R6 = the selection
// word; opens each file and starts its whole read behind the previous one. R0 = the files started.
SH2_ENTRY void game_06062F68(sh2_ctx *c) {
    stream_chain(c, 0);
}
SH2_ENTRY void game_06062F70(sh2_ctx *c) {
    stream_chain(c, 1);
}
SH2_ENTRY void game_06062F74(sh2_ctx *c) {
    stream_chain(c, 2);
}
SH2_ENTRY void game_06062F78(sh2_ctx *c) {
    stream_chain(c, 3);
}
SH2_ENTRY void game_06062F7C(sh2_ctx *c) {
    stream_chain(c, 4);
}
SH2_ENTRY void game_06062F7E(sh2_ctx *c) {
    stream_chain(c, 5);
}
SH2_ENTRY void game_06062F80(sh2_ctx *c) {
    stream_chain(c, 6);
}
SH2_ENTRY void game_06062F82(sh2_ctx *c) {
    stream_chain(c, 7);
}

// 0606327A: the registration of the streamed files: R4 = the streaming record, R5 = the selection.
SH2_ENTRY void game_0606327A(sh2_ctx *c) {
    register_chain(c, 0);
}
SH2_ENTRY void game_0606327C(sh2_ctx *c) {
    register_chain(c, 1);
}
SH2_ENTRY void game_0606327E(sh2_ctx *c) {
    register_chain(c, 2);
}
SH2_ENTRY void game_06063280(sh2_ctx *c) {
    register_chain(c, 3);
}
SH2_ENTRY void game_06063282(sh2_ctx *c) {
    register_chain(c, 4);
}
SH2_ENTRY void game_06063284(sh2_ctx *c) {
    register_chain(c, 5);
}
SH2_ENTRY void game_06063290(sh2_ctx *c) {
    register_chain(c, 6);
}
SH2_ENTRY void game_06063292(sh2_ctx *c) {
    register_chain(c, 7);
}
SH2_ENTRY void game_06063294(sh2_ctx *c) {
    register_chain(c, 8);
}
