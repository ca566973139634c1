// The characters' data: the files of the characters a selection word names (five groups of four bits,
// bit 3 of a group selects it, bit 0 picks variant 1), entered in the part-set records, their colours
// installed and each resource's colour banks recorded. The immediate loader does it all in one call;
// the streaming pair starts no-wait reads of all files and, once the caller has waited for them,
// registers the data. One walk over the groups serves all three; the registration is shared, the
// other two are GAME.BIN's own (guest/game/g_chars.cpp) and run the walk under its map.
#include "guest/common/eng.h"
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

uint32_t palette_of(const sh2_reloc *m, uint32_t entry) {
    return rd32(bss(m, eng::PART_SETS) + 16 * entry + 12);
}
uint32_t group_bits(uint32_t sel, uint32_t g) {
    return (sel >> (4 * g)) & 0xFu;
}

enum which_routine { LOAD, STREAM, REGISTER };
// Per routine: the selection's register.
const int SEL_REG[3] = {14, 12, 11};

}  // namespace

// The walk over the groups, from the main body of each routine (`which`: 0 the immediate loader, 1 the
// streaming start, 2 the registration). R8 = the group. The selection of group 0 comes in as T (set:
// not selected). `ret` is the base of the return points of the routine's calls, `one_variant` the
// one-variant loader of the immediate loader (GAME.BIN's addresses: the walk's own callees are mapped).
void eng_chars_walk(sh2_ctx *c, const sh2_reloc *m, int which, uint32_t ret, uint32_t one_variant) {
    struct {
        uint32_t ret;
    } rt{ret};
    const int sel_reg = SEL_REG[which];
    uint32_t g_sel = 0;
    if (which == LOAD) c->r[14] = c->r[3];
    if (which == REGISTER) c->r[9] = 0;
    if (which == STREAM) {
        wr32(c->r[14] + c->r[0], c->r[5]);
    }
    for (c->r[8] = 0; c->r[8] < 5; ++c->r[8]) {
        g_sel = c->r[8] == 0 ? (c->t & 1u) == 0 : (group_bits(c->r[sel_reg], c->r[8]) & 8u) != 0;
        if (!g_sel) continue;
        // The group's files.
        if (which == LOAD) {
            c->r[6] = GROUP_FILES[c->r[8]][0];
            if (c->r[8] == 1) {
                c->r[4] = FLAG_SECOND_KIND;
                GCALL(c, img(m, eng::F_06061C9C), rt.ret + 0x10u);
                c->r[6] = c->r[0] != 0 ? 7 : 2;
            }
            c->r[4] = c->r[13];
            c->r[5] = group_bits(c->r[14], c->r[8]) & 1u;
            GCALL(c, img(m, eng::F_06060674), rt.ret + 0x20u);
            c->r[13] = c->r[0];
            if (c->r[8] == 2) {
                c->r[4] = c->r[13];
                c->r[5] = ONE_VARIANT;
                GCALL(c, one_variant, rt.ret + 0x30u);
                c->r[13] = c->r[0];
            }
        } else {
            const uint32_t index_reg = which == STREAM ? 13 : 9;  // the file index over all groups
            const uint32_t file_reg = which == STREAM ? 11 : 12;  // the file within the group
            for (c->r[file_reg] = 0; c->r[file_reg] < file_count(c->r[8]); ++c->r[file_reg]) {
                c->r[6] = GROUP_FILES[c->r[8]][c->r[file_reg]];
                if (c->r[8] == 1) {
                    c->r[4] = FLAG_SECOND_KIND;
                    GCALL(c, img(m, eng::F_06061C9C), rt.ret + 0x10u);
                    c->r[6] = c->r[0] != 0 ? 7 : 2;
                }
                if (which == STREAM) {
                    if (c->r[6] == ONE_VARIANT)
                        c->r[4] = rd32(img(m, eng::KIND_NAMES) + 4 * ONE_VARIANT);
                    else
                        c->r[4] = rd32(img(m, eng::RESOURCE_NAMES) +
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
                    GCALL(c, img(m, eng::F_060605CA), rt.ret + 0x20u);
                }
                c->r[index_reg] += 1;
            }
        }
        if (which == STREAM) continue;
        // The group's palettes and colour numbers.
        for (c->r[12] = GROUP_STEPS[c->r[8]]; STEPS[c->r[12]].op != END; ++c->r[12]) {
            const step *s = &STEPS[c->r[12]];
            if (s->op == PAL) {
                c->r[4] = palette_of(m, s->a);
                c->r[5] = s->b;
                c->r[6] = 15;
                GCALL(c, img(m, eng::F_06064424), rt.ret + 0x40u);
            } else if (s->op == PAL_590) {
                c->r[4] = FLAG_SECOND_KIND;
                GCALL(c, img(m, eng::F_06061C9C), rt.ret + 0x50u);
                if (c->r[0] == 0) {
                    c->r[4] = palette_of(m, 7);
                } else {
                    c->r[4] = FLAG_SECOND_PALETTE;
                    GCALL(c, img(m, eng::F_06061C9C), rt.ret + 0x60u);
                    c->r[4] = palette_of(m, 8) + 2 * (c->r[0] != 0 ? 16u : 0u);
                }
                c->r[5] = 0x590;
                c->r[6] = 15;
                GCALL(c, img(m, eng::F_06064424), rt.ret + 0x70u);
            } else {
                if (s->op == NUM_7) {
                    c->r[4] = FLAG_SECOND_KIND;
                    GCALL(c, img(m, eng::F_06061C9C), rt.ret + 0x80u);
                    if (c->r[0] == 0) continue;
                    s = &STEPS[c->r[12]];
                }
                c->r[4] = s->a;
                c->r[5] = s->b;
                c->r[6] = s->c;
                c->r[7] = s->d;
                GCALL(c, img(m, eng::F_06061944), rt.ret + 0x90u);
            }
        }
    }
    if (which == LOAD) c->r[0] = c->r[13];
    if (which == STREAM) c->r[0] = c->r[13];
    pop_saves(c, eng::SAVES_06063B9E);
    RTS(c);
}

// 06063B9E.. (canonical): the registration of the streamed files (R4 = the record, R5 = the
// selection), a chain: R3 = 8; R14 to R11 pushed; R10 pushed with R13 = the part-set records, R14 =
// the resource slots, R10 = the record, R11 = the selection and T = group 0 not selected; R9, R8
// pushed; the body at 06063BB8.
SH2_BODY(eng_06063B9E, eng::F_06063B9E, eng::F_06063BA0, eng::F_06063BA2, eng::F_06063BA4, eng::F_06063BA6,
         eng::F_06063BA8, eng::F_06063BB4, eng::F_06063BB6, eng::F_06063BB8)
void eng_06063B9E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    int from = entry == eng::F_06063B9E   ? 0
               : entry == eng::F_06063BA0 ? 1
               : entry == eng::F_06063BA2 ? 2
               : entry == eng::F_06063BA4 ? 3
               : entry == eng::F_06063BA6 ? 4
               : entry == eng::F_06063BA8 ? 5
               : entry == eng::F_06063BB4 ? 6
               : entry == eng::F_06063BB6 ? 7
                                          : 8;
    if (from <= 0) c->r[3] = 8;
    for (int k = 0; k <= 3; ++k)
        if (from <= k + 1) push(c, c->r[14 - k]);
    if (from <= 5) {
        push(c, c->r[10]);
        c->r[13] = bss(m, eng::PART_SETS);
        c->r[14] = img(m, eng::RESOURCE_SLOTS);
        c->r[10] = c->r[4];
        c->r[11] = c->r[5];
        c->t = (c->r[5] & 8u) == 0;
    }
    if (from <= 6) push(c, c->r[9]);
    if (from <= 7) push(c, c->r[8]);
    push(c, c->pr);
    eng_chars_walk(c, m, REGISTER, img(m, 0x06063BB8u), 0);
}
