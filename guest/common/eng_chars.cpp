// The characters' data: the files of the characters a selection word names (five groups of four bits,
// bit 3 of a group selects it, bit 0 picks variant 1), entered in the part-set records, their colours
// installed and each resource's colour banks recorded. The immediate loader does it all in one call;
// the streaming pair starts no-wait reads of all files and, once the caller has waited for them,
// registers the data. All three are shared; the registration is a walk over a table of the groups'
// steps, the other two are written out with the guest's registers, since their inner entries start
// inside a group.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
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
    return rd32(bss(m, vs::OBJ_TYPE_RECORDS) + 16 * entry + 12);
}
uint32_t group_bits(uint32_t sel, uint32_t g) {
    return (sel >> (4 * g)) & 0xFu;
}

}  // namespace

// The registration's walk over the groups from its body: R8 = the group, R9 = the file index, R10 =
// the record, R11 = the selection, R12 = the step; the selection of group 0 comes in as T (set: not
// selected). `ret` is the base of the return points of its calls.
static void chars_register_walk(sh2_ctx *c, const sh2_reloc *m, uint32_t ret) {
    struct {
        uint32_t ret;
    } rt{ret};
    uint32_t g_sel = 0;
    c->r[9] = 0;
    for (c->r[8] = 0; c->r[8] < 5; ++c->r[8]) {
        g_sel = c->r[8] == 0 ? (c->t & 1u) == 0 : (group_bits(c->r[11], c->r[8]) & 8u) != 0;
        if (!g_sel) continue;
        // The group's files.
        for (c->r[12] = 0; c->r[12] < file_count(c->r[8]); ++c->r[12]) {
            c->r[6] = GROUP_FILES[c->r[8]][c->r[12]];
            if (c->r[8] == 1) {
                c->r[4] = FLAG_SECOND_KIND;
                GCALL(c, img(m, vs::F_06061C9C), rt.ret + 0x10u);
                c->r[6] = c->r[0] != 0 ? 7 : 2;
            }
            c->r[1] = c->r[14] + 14 * c->r[6];  // the kind's entry
            c->r[4] = rd32(c->r[10] + ADDRESSES + 4 * c->r[9]);
            c->r[5] = rds16(c->r[1] + 2);
            c->r[6] = rds16(c->r[1] + 6);
            c->r[7] = rds16(c->r[1] + 10);
            GCALL(c, img(m, vs::F_060605CA), rt.ret + 0x20u);
            c->r[9] += 1;
        }
        // The group's palettes and colour numbers.
        for (c->r[12] = GROUP_STEPS[c->r[8]]; STEPS[c->r[12]].op != END; ++c->r[12]) {
            const step *s = &STEPS[c->r[12]];
            if (s->op == PAL) {
                c->r[4] = palette_of(m, s->a);
                c->r[5] = s->b;
                c->r[6] = 15;
                GCALL(c, img(m, vs::F_06064424), rt.ret + 0x40u);
            } else if (s->op == PAL_590) {
                c->r[4] = FLAG_SECOND_KIND;
                GCALL(c, img(m, vs::F_06061C9C), rt.ret + 0x50u);
                if (c->r[0] == 0) {
                    c->r[4] = palette_of(m, 7);
                } else {
                    c->r[4] = FLAG_SECOND_PALETTE;
                    GCALL(c, img(m, vs::F_06061C9C), rt.ret + 0x60u);
                    c->r[4] = palette_of(m, 8) + 2 * (c->r[0] != 0 ? 16u : 0u);
                }
                c->r[5] = 0x590;
                c->r[6] = 15;
                GCALL(c, img(m, vs::F_06064424), rt.ret + 0x70u);
            } else {
                if (s->op == NUM_7) {
                    c->r[4] = FLAG_SECOND_KIND;
                    GCALL(c, img(m, vs::F_06061C9C), rt.ret + 0x80u);
                    if (c->r[0] == 0) continue;
                    s = &STEPS[c->r[12]];
                }
                c->r[4] = s->a;
                c->r[5] = s->b;
                c->r[6] = s->c;
                c->r[7] = s->d;
                GCALL(c, img(m, vs::F_06061944), rt.ret + 0x90u);
            }
        }
    }
    pop_saves(c, vs::SAVES_06063B9E);
    RTS(c);
}

// The immediate loader's steps: a palette of directory entry e to colours c.. (R6 = 15 set first
// where the guest sets it), the colour numbers of a kind through R11.
#define CHARS_PALETTE(c, m, e, colour, ret)                                                                  \
    do {                                                                                                     \
        (c)->r[4] = rd32((c)->r[12] + 16 * (e) + 12);                                                        \
        (c)->r[5] = (colour);                                                                                \
        (c)->r[6] = 15;                                                                                      \
        GCALL((c), img((m), vs::F_06064424), (ret));                                                         \
    } while (0)
#define CHARS_BASES(c, m, kind, a, b, d, ret) GCALL_ARGS((c), (c)->r[11], (ret), (kind), (a), (b), (d))
// One two-variant file of kind k at R13 through R10, the variant from R14's low bit.
#define CHARS_LOAD(c, m, kind, ret)                                                                          \
    GCALL_ARGS((c), (c)->r[10], (ret), (c)->r[13], (c)->r[14] & (c)->r[8], (kind))

// 0606367C.. (canonical): the immediate loader (R4 = the destination, R5 = the selection; R0 = the
// address after the last file), a chain: R14 pushed with R3 = the selection; R13 pushed with R13 =
// the destination; R12 to R9 pushed; R8 pushed with R9 = 8, R10 = the two-variant loader and T =
// group A not selected; the body at 06063694 pushes PR and reserves a local. In the body R13 = the
// running destination, R14 = the selection shifted right by 4 per group passed, R8 = 1, R11 = the
// colour-number routine, R12 = the part-set records.
SH2_BODY(eng_0606367C, vs::F_0606367C, vs::F_06063680, vs::F_06063684, vs::F_06063686, vs::F_06063688,
         vs::F_0606368A, vs::F_0606368C, vs::F_06063694, vs::F_06063760, vs::F_06063796)
void eng_0606367C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == vs::F_06063760) goto second_end;
    if (entry == vs::F_06063796) goto third_rest;
    {
        const int from = entry == vs::F_0606367C   ? 0
                         : entry == vs::F_06063680 ? 1
                         : entry == vs::F_06063684 ? 2
                         : entry == vs::F_06063686 ? 3
                         : entry == vs::F_06063688 ? 4
                         : entry == vs::F_0606368A ? 5
                         : entry == vs::F_0606368C ? 6
                                                   : 7;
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
            c->r[10] = img(m, vs::F_06060674);
            c->t = (c->r[3] & 8u) == 0;
        }
    }
    push(c, c->pr);
    c->r[15] -= 4;
    c->r[8] = 1;
    c->r[11] = img(m, vs::F_06061944);
    c->r[12] = bss(m, vs::OBJ_TYPE_RECORDS);
    c->r[14] = c->r[5];
    if (!c->t) {  // group A: kind 1
        CHARS_LOAD(c, m, 1, img(m, 0x060636A6u));
        c->r[13] = c->r[0];
        CHARS_PALETTE(c, m, 2, 0x560, img(m, 0x060636B6u));
        CHARS_PALETTE(c, m, 3, 0x570, img(m, 0x060636C6u));
        CHARS_BASES(c, m, 1, 0x160, 0x170, 0, img(m, 0x060636D4u));
    }
    c->r[14] >>= 4;
    if (c->r[14] & c->r[9]) {  // group B: kind 7 with the flag, else kind 2
        GCALL_ARGS(c, img(m, vs::F_06061C9C), img(m, 0x060636E2u), FLAG_SECOND_KIND);
        if (c->r[0] != 0) {
            wr16(c->r[15], 0);
            GCALL_ARGS(c, img(m, vs::F_06061C9C), img(m, 0x060636F2u), FLAG_SECOND_PALETTE);
            if (c->r[0] != 0) wr16(c->r[15], 16);
            CHARS_LOAD(c, m, 7, img(m, 0x06063704u));
            c->r[13] = c->r[0];
            c->r[4] = rd32(c->r[12] + 16 * 8 + 12) + 2 * rds16(c->r[15]);
            c->r[5] = 0x590;
            c->r[6] = 15;
            GCALL(c, img(m, vs::F_06064424), img(m, 0x06063716u));
            CHARS_BASES(c, m, 7, 0x180, 0x190, 0, img(m, 0x06063724u));
        } else {
            CHARS_LOAD(c, m, 2, img(m, 0x06063736u));
            c->r[13] = c->r[0];
            CHARS_PALETTE(c, m, 7, 0x590, img(m, 0x0606374Au));
        }
        c->r[6] = 15;
    second_end:
        c->r[4] = rd32(c->r[12] + 16 * 6 + 12);
        c->r[5] = 0x580;
        GCALL(c, img(m, vs::F_06064424), img(m, 0x0606376Cu));
        CHARS_BASES(c, m, 2, 0x180, 0x190, 0, img(m, 0x0606377Au));
    }
    c->r[14] >>= 4;
    if (c->r[14] & c->r[9]) {  // group C: kind 3, then kind 6's one-variant file
        CHARS_LOAD(c, m, 3, img(m, 0x06063788u));
        c->r[13] = c->r[0];
        GCALL_ARGS(c, img(m, vs::F_060606CA), img(m, 0x06063794u), c->r[13], ONE_VARIANT);
        c->r[5] = 0x5A0;
    third_rest:
        c->r[13] = c->r[0];
        c->r[4] = rd32(c->r[12] + 16 * 4 + 12);
        c->r[6] = 15;
        GCALL(c, img(m, vs::F_06064424), img(m, 0x060637A0u));
        CHARS_PALETTE(c, m, 5, 0x5B0, img(m, 0x060637AEu));
        CHARS_BASES(c, m, 3, 0x1A0, 0x1B0, 0, img(m, 0x060637BCu));
        CHARS_PALETTE(c, m, 34, 0x5C0, img(m, 0x060637CAu));
        CHARS_BASES(c, m, 6, 0x1C0, 0, 0, img(m, 0x060637D8u));
    }
    c->r[14] >>= 4;
    if (c->r[14] & c->r[9]) {  // group D: kind 4
        CHARS_LOAD(c, m, 4, img(m, 0x060637E6u));
        c->r[13] = c->r[0];
        CHARS_PALETTE(c, m, 9, 0x5D0, img(m, 0x060637F4u));
        CHARS_PALETTE(c, m, 10, 0x5E0, img(m, 0x06063802u));
        CHARS_BASES(c, m, 4, 0x1D0, 0x1E0, 0, img(m, 0x06063810u));
    }
    c->r[14] >>= 4;
    if (c->r[14] & c->r[9]) {  // group E: kind 5
        CHARS_LOAD(c, m, 5, img(m, 0x0606381Eu));
        c->r[13] = c->r[0];
        CHARS_PALETTE(c, m, 11, 0x5F0, img(m, 0x0606382Cu));
        CHARS_PALETTE(c, m, 12, 0x600, img(m, 0x0606383Au));
        CHARS_PALETTE(c, m, 13, 0x610, img(m, 0x06063848u));
        CHARS_BASES(c, m, 5, 0x1F0, 0x200, 0x210, img(m, 0x06063856u));
    }
    c->r[0] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606367C);
    RTS(c);
}

// One file of the streaming start: R13 = the files started, R14 = the record, R9 / R10 = the open
// and the read; the locals [R15] and [R15 + 4] get the byte offsets of the file's two address words,
// [R15 + 8] the address list; the read's byte count goes into the next word, and R4 = the list.
#define CHARS_STREAM_FILE(c, m, name, ret_open, ret_read)                                                    \
    do {                                                                                                     \
        wr32((c)->r[15], 4 * (c)->r[13]);                                                                    \
        (c)->r[4] = (name);                                                                                  \
        GCALL((c), (c)->r[9], (ret_open));                                                                   \
        wr32((c)->r[14] + HANDLES + 4 * (c)->r[13], (c)->r[0]);                                              \
        wr32((c)->r[15] + 8, (c)->r[14] + ADDRESSES);                                                        \
        wr32((c)->r[15] + 4, 4 * ((c)->r[13] + 1));                                                          \
        GCALL_ARGS((c), (c)->r[10], (ret_read), (c)->r[0], rd32((c)->r[14] + ADDRESSES + 4 * (c)->r[13]),    \
                   0u);                                                                                      \
        wr32((c)->r[14] + ADDRESSES + 4 * ((c)->r[13] + 1), (c)->r[0]);                                      \
        (c)->r[13] += 1;                                                                                     \
        (c)->r[4] = rd32((c)->r[15] + 8);                                                                    \
    } while (0)
// The file's end address: its byte count plus its start.
#define CHARS_STREAM_END(c)                                                                                  \
    do {                                                                                                     \
        (c)->r[1] = (c)->r[4] + rd32((c)->r[15] + 4);                                                        \
        wr32((c)->r[1], rd32((c)->r[1]) + rd32((c)->r[4] + rd32((c)->r[15])));                               \
    } while (0)
// A two-variant file name: entry 2 x kind + the variant bit of R12.
#define CHARS_NAME(c, m, kind) rd32((c)->r[8] + 4 * (2 * (kind) + ((c)->r[12] & (c)->r[11])))

// 0606388C.. (canonical): the streaming start (R4 = the record, R5 = the destination, R6 = the
// selection; R0 = the files started), a chain: R14 pushed with R3 = 8, R0 = the address list's offset
// and R14 = the record; R13 pushed with R13 = 0; R12 pushed with R12 = the selection; R11 pushed with
// T = group A not selected; R10 to R8 pushed; the body at 060638A6 pushes PR and reserves three
// locals, with R8 = the name table, R9 = the kernel's open, R10 = its no-wait read, R11 = 1. R12 is
// shifted right by 4 as each group from B on is tested (its bit 7). 06063B00 completes the fourth
// group's file and goes on with the last group.
SH2_BODY(eng_0606388C, vs::F_0606388C, vs::F_06063894, vs::F_06063898, vs::F_0606389C, vs::F_060638A0,
         vs::F_060638A2, vs::F_060638A4, vs::F_060638A6, vs::F_06063B00)
void eng_0606388C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == vs::F_06063B00) goto fourth_end;
    {
        const int from = entry == vs::F_0606388C   ? 0
                         : entry == vs::F_06063894 ? 1
                         : entry == vs::F_06063898 ? 2
                         : entry == vs::F_0606389C ? 3
                         : entry == vs::F_060638A0 ? 4
                         : entry == vs::F_060638A2 ? 5
                         : entry == vs::F_060638A4 ? 6
                                                   : 7;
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
            c->t = (c->r[12] & c->r[3]) == 0;
        }
        for (int k = 4; k <= 6; ++k)
            if (from <= k) push(c, c->r[14 - k]);
    }
    push(c, c->pr);
    c->r[15] -= 12;
    c->r[8] = img(m, vs::RESOURCE_NAMES);
    c->r[9] = k0::F_0600920C;
    c->r[10] = k0::F_06009262;
    c->r[11] = 1;
    wr32(c->r[14] + c->r[0], c->r[5]);
    if (!c->t) {  // group A: kind 1
        CHARS_STREAM_FILE(c, m, CHARS_NAME(c, m, 1), img(m, 0x060638C8u), img(m, 0x060638EAu));
        CHARS_STREAM_END(c);
    }
    c->r[3] = c->r[12];
    c->r[12] = shar(c->r[12], 4);
    if (c->r[3] & 0x80u) {  // group B: kind 7 with the flag, else kind 2
        GCALL_ARGS(c, img(m, vs::F_06061C9C), img(m, 0x06063906u), FLAG_SECOND_KIND);
        c->r[0] = c->r[0] != 0 ? 7 : 2;
        CHARS_STREAM_FILE(c, m, CHARS_NAME(c, m, c->r[0]), img(m, 0x0606392Au), img(m, 0x0606394Cu));
        CHARS_STREAM_END(c);
    }
    c->r[3] = c->r[12];
    c->r[12] = shar(c->r[12], 4);
    if (c->r[3] & 0x80u) {  // group C: kind 3, then kind 6's one-variant file
        CHARS_STREAM_FILE(c, m, CHARS_NAME(c, m, 3), img(m, 0x06063978u), img(m, 0x0606399Au));
        CHARS_STREAM_END(c);
        CHARS_STREAM_FILE(c, m, rd32(img(m, vs::KIND_NAMES) + 4 * ONE_VARIANT), img(m, 0x060639C4u),
                          img(m, 0x060639E6u));
        CHARS_STREAM_END(c);
    }
    c->r[3] = c->r[12];
    c->r[12] = shar(c->r[12], 4);
    if (c->r[3] & 0x80u) {  // group D: kind 4
        CHARS_STREAM_FILE(c, m, CHARS_NAME(c, m, 4), img(m, 0x06063ADAu), img(m, 0x06063AF0u));
    fourth_end:
        CHARS_STREAM_END(c);
    }
    c->r[3] = c->r[12];
    c->r[12] = shar(c->r[12], 4);
    if (c->r[3] & 0x80u) {  // group E: kind 5, its end completed in place
        wr32(c->r[15], 4 * c->r[13]);
        c->r[4] = CHARS_NAME(c, m, 5);
        GCALL(c, c->r[9], img(m, 0x06063B22u));
        wr32(c->r[14] + HANDLES + 4 * c->r[13], c->r[0]);
        wr32(c->r[15] + 8, c->r[14] + ADDRESSES);
        wr32(c->r[15] + 4, 4 * (c->r[13] + 1));
        GCALL_ARGS(c, c->r[10], img(m, 0x06063B44u), c->r[0], rd32(c->r[14] + ADDRESSES + 4 * c->r[13]), 0u);
        wr32(c->r[14] + ADDRESSES + 4 * (c->r[13] + 1), c->r[0]);
        c->r[13] += 1;
        c->r[1] = c->r[14] + ADDRESSES + 4 * c->r[13];
        wr32(c->r[1], rd32(c->r[1]) + rd32(c->r[1] - 4));
    }
    c->r[0] = c->r[13];
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0606388C);
    RTS(c);
}

// 06063B9E.. (canonical): the registration of the streamed files (R4 = the record, R5 = the
// selection), a chain: R3 = 8; R14 to R11 pushed; R10 pushed with R13 = the part-set records, R14 =
// the resource slots, R10 = the record, R11 = the selection and T = group 0 not selected; R9, R8
// pushed; the body at 06063BB8.
SH2_BODY(eng_06063B9E, vs::F_06063B9E, vs::F_06063BA0, vs::F_06063BA2, vs::F_06063BA4, vs::F_06063BA6,
         vs::F_06063BA8, vs::F_06063BB4, vs::F_06063BB6, vs::F_06063BB8)
void eng_06063B9E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    int from = entry == vs::F_06063B9E   ? 0
               : entry == vs::F_06063BA0 ? 1
               : entry == vs::F_06063BA2 ? 2
               : entry == vs::F_06063BA4 ? 3
               : entry == vs::F_06063BA6 ? 4
               : entry == vs::F_06063BA8 ? 5
               : entry == vs::F_06063BB4 ? 6
               : entry == vs::F_06063BB6 ? 7
                                         : 8;
    if (from <= 0) c->r[3] = 8;
    for (int k = 0; k <= 3; ++k)
        if (from <= k + 1) push(c, c->r[14 - k]);
    if (from <= 5) {
        push(c, c->r[10]);
        c->r[13] = bss(m, vs::OBJ_TYPE_RECORDS);
        c->r[14] = img(m, vs::RESOURCE_SLOTS);
        c->r[10] = c->r[4];
        c->r[11] = c->r[5];
        c->t = (c->r[5] & 8u) == 0;
    }
    if (from <= 6) push(c, c->r[9]);
    if (from <= 7) push(c, c->r[8]);
    push(c, c->pr);
    chars_register_walk(c, m, img(m, 0x06063BB8u));
}

#undef CHARS_PALETTE
#undef CHARS_BASES
#undef CHARS_LOAD
#undef CHARS_STREAM_FILE
#undef CHARS_STREAM_END
#undef CHARS_NAME
