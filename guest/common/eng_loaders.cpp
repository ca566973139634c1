// The start-up and resource files and the stage graphics packages. A registrable file begins with up
// to twelve offsets of its parts; registering it writes each group of four as absolute addresses into
// one part-set record. A package loads to low work RAM: its parts are copied to zfx2 VRAM, its colour
// parts installed, and the stage's map file follows at 0x060F0000. Load results are never tested.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t P = eng::LOAD_PACKAGE;
uint32_t part(uint32_t e) {
    return P + rd32(P + 4 * e);
}
// The colour entry of the third plane's colours: 768 at or above the second plane (signed compare).
uint32_t third_colours(uint32_t dest) {
    return (int32_t)dest >= (int32_t)eng::PLANE_B_VRAM ? 768 : 256;
}

// The end of every package loader: the frame gone, the map file straight through the kernel.
#define MAP_FILE(c, name_at, words)                                                                          \
    do {                                                                                                     \
        (c)->r[4] = rd32((c)->r[15] + (name_at));                                                            \
        (c)->r[5] = eng::SCREEN_FILE;                                                                        \
        (c)->r[15] += 4 * (words);                                                                           \
        pop_saves((c), vs::SAVES_06060324);                                                                  \
        GJUMP((c), k0::F_06009124);                                                                          \
    } while (0)

}  // namespace

// 06060288 (canonical): the file system set up, then file R4 loaded to R5 when the disc has files.
// A failed load is not reported here; the routine returns as after a good one.
SH2_BODY(eng_06060288, vs::F_06060288)
void eng_06060288(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06060288);
    c->r[15] -= 8;
    wr32(c->r[15] + 0, c->r[4]);
    wr32(c->r[15] + 4, c->r[5]);
    GCALL(c, k0::F_060090A8, img(m, 0x06060294u));
    if ((int32_t)c->r[0] > 2) {
        c->r[4] = rd32(c->r[15] + 0);
        c->r[5] = rd32(c->r[15] + 4);
        GCALL(c, k0::F_06009124, img(m, 0x060602A2u));
    }
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06060288);
    RTS(c);
}

// 060602BA / 060602BC (canonical): the sprite set: file R4 ending at zfx1 VRAM 0x25C48000 (part-set
// record 88 +4), R5 into record 88 +0, the 256 colours R6 into record 88 +12 and colour entry 0x700.
SH2_BODY(eng_060602BA, vs::F_060602BA, vs::F_060602BC)
void eng_060602BA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t set = bss(m, vs::OBJ_TYPE_RECORDS) + 16 * 88;
    push_saves(c, vs::SAVES_060602BA, entry == vs::F_060602BC ? 1 : 0);
    c->r[15] -= 12;
    wr32(c->r[15] + 0, c->r[4]);
    wr32(c->r[15] + 8, c->r[5]);
    wr32(c->r[15] + 4, c->r[6]);
    GCALL(c, k0::F_060090D2, img(m, 0x060602CCu));
    c->r[14] = eng::SPRITES_VRAM - c->r[0];
    wr32(set + 4, c->r[14]);
    c->r[4] = rd32(c->r[15] + 0);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, img(m, 0x060602DEu));
    wr32(set + 0, rd32(c->r[15] + 8));
    wr32(set + 12, rd32(c->r[15] + 4));
    c->r[4] = rd32(c->r[15] + 4);
    c->r[5] = 0x700;
    c->r[6] = 0xFF;
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_060602BA);
    GJUMP(c, img(m, vs::F_06064424));
}

// 06060324.., 060603E8.., 06060446.. (canonical): the three package loaders, each a push chain (R14,
// R13, R12, R11, then PR in the body); 06060344 is the three-plane body after its package load (R13 =
// R14 = the package, the frame in place). R0 = the map file's bytes read.
SH2_BODY(eng_06060324, vs::F_06060324, vs::F_06060326, vs::F_06060328, vs::F_0606032A, vs::F_0606032C,
         vs::F_06060344, vs::F_060603E8, vs::F_060603EA, vs::F_060603EC, vs::F_060603EE, vs::F_060603F0,
         vs::F_06060446, vs::F_06060448, vs::F_0606044A, vs::F_0606044C, vs::F_0606044E)
void eng_06060324(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    enum { THREE_PLANES, COLOURS, PAIRED } layout = THREE_PLANES;
    int from = 0;
    if (entry == vs::F_06060344) goto parts;
    // the selector is compared unmapped
    if (entry == vs::F_06060326 || entry == vs::F_060603EA || entry == vs::F_06060448) from = 1;
    if (entry == vs::F_06060328 || entry == vs::F_060603EC || entry == vs::F_0606044A) from = 2;
    if (entry == vs::F_0606032A || entry == vs::F_060603EE || entry == vs::F_0606044C) from = 3;
    if (entry == vs::F_0606032C || entry == vs::F_060603F0 || entry == vs::F_0606044E) from = 4;
    if (entry == vs::F_060603E8 || entry == vs::F_060603EA || entry == vs::F_060603EC ||
        entry == vs::F_060603EE || entry == vs::F_060603F0)
        layout = COLOURS;
    if (entry == vs::F_06060446 || entry == vs::F_06060448 || entry == vs::F_0606044A ||
        entry == vs::F_0606044C || entry == vs::F_0606044E)
        layout = PAIRED;
    push_saves(c, vs::SAVES_06060324, from);
    if (layout == PAIRED) {
        c->r[15] -= 12;
        wr32(c->r[15] + 8, c->r[5]);
        wr32(c->r[15] + 0, c->r[6]);
        wr32(c->r[15] + 4, c->r[7]);
    } else {
        c->r[15] -= 8;
        wr32(c->r[15] + 4, c->r[5]);
        wr32(c->r[15] + 0, c->r[6]);
    }
    c->r[13] = c->r[14] = P;
    c->r[5] = P;
    if (layout == COLOURS) {
        GCALL(c, k0::F_06009124, img(m, 0x06060402u));
        GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x06060410u), part(0), 0, 255);
        GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x0606041Cu), part(1), 512, 255);
        GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x06060430u), part(2), third_colours(rd32(c->r[15])),
                   255);
        MAP_FILE(c, 4, 2);
    }
    if (layout == PAIRED) {
        GCALL(c, k0::F_06009124, img(m, 0x06060464u));
        GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x06060470u), eng::PLANE_A_VRAM, P, 1, 0);
        GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x0606047Eu),
                   eng::PLANE_A_VRAM + 256 * rd32(c->r[15] + 0), P, 3, 2);
        GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x0606048Au), eng::PLANE_B_VRAM, P, 6, 5);
        GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x06060496u), rd32(c->r[15] + 32), P, 11, 10);
        GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x060604A4u),
                   eng::PLANE_B_VRAM + 256 * rd32(c->r[15] + 4), P, 8, 7);
        GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x060604B0u), rd32(c->r[15] + 36), P, 13, 12);
        GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x060604BEu), part(4), 0, 255);
        GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x060604CAu), part(9), 512, 255);
        GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x060604DEu), part(14),
                   third_colours(rd32(c->r[15] + 32)), 255);
        MAP_FILE(c, 8, 3);
    }
    GCALL(c, k0::F_06009124, img(m, 0x06060344u));
parts:
    GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x06060350u), eng::PLANE_A_VRAM, P, 1, 0);
    GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x0606035Cu), eng::PLANE_B_VRAM, P, 4, 3);
    GCALL_ARGS(c, img(m, vs::F_060602F8), img(m, 0x06060368u), rd32(c->r[15]), P, 7, 6);
    GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x06060376u), part(2), 0, 255);
    GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x06060382u), part(5), 512, 255);
    GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x06060396u), part(8), third_colours(rd32(c->r[15])), 255);
    MAP_FILE(c, 4, 2);
}

// 06060524 (canonical): the four start-up files: the first (its 768 glyph halfwords copied to zfx1
// VRAM), the second behind it (part-set records 86 and 87 from its seven offsets), then the two
// sprite files. R0 = the last load's result.
SH2_BODY(eng_06060524, vs::F_06060524)
void eng_06060524(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06060524);
    c->r[15] -= 4;
    c->r[4] = img(m, vs::STARTUP_NAMES);
    c->r[5] = eng::STARTUP_FILE;
    GCALL(c, k0::F_06009124, img(m, 0x06060532u));
    wr32(c->r[15], c->r[0]);
    c->r[4] = eng::GLYPHS_VRAM;
    c->r[5] = rd32(eng::STARTUP_FILE + 8);
    c->r[6] = 768;
    GCALL(c, k0::F_06009908, img(m, 0x06060540u));
    c->r[14] = eng::STARTUP_FILE + rd32(c->r[15]);
    c->r[4] = img(m, vs::STARTUP_DIR);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, img(m, 0x0606054Cu));
    c->r[13] = bss(m, vs::OBJ_TYPE_RECORDS) + 16 * 86;
    for (uint32_t set = 0; set < 2; ++set)
        for (uint32_t i = 0; i < 4; ++i)
            wr32(c->r[13] + 16 * set + 4 * i, c->r[14] + rd32(c->r[14] + (i < 3 ? 8 * i + 4 * set : 24)));
    c->r[4] = img(m, vs::STARTUP_SPRITES);
    c->r[5] = eng::SPRITES_VRAM;
    GCALL(c, k0::F_06009124, img(m, 0x0606058Au));
    c->r[4] = img(m, vs::STARTUP_OVERLAY);
    c->r[5] = eng::OVERLAY_VRAM;
    GCALL(c, k0::F_06009124, img(m, 0x06060594u));
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06060524);
    RTS(c);
}

// 060605A8 (canonical): loads file number R5 to R4; R0 = R4 + the bytes read.
SH2_BODY(eng_060605A8, vs::F_060605A8)
void eng_060605A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060605A8);
    c->r[14] = c->r[4];
    c->r[5] = rd32(img(m, vs::FILE_NAMES) + 4 * c->r[5]);
    c->r[4] = c->r[5];
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, img(m, 0x060605BCu));
    c->r[0] += c->r[14];
    pop_saves(c, vs::SAVES_060605A8);
    RTS(c);
}

// 060605CA (canonical): registers the loaded file R4: group 1 in part-set record R5, group 2 in R6 and
// group 3 in R7 when they are not 0, each +0 first. R0 = record R5, R1 = the records.
SH2_BODY(eng_060605CA, vs::F_060605CA)
void eng_060605CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[1] = bss(m, vs::OBJ_TYPE_RECORDS);
    const uint32_t slots[3] = {c->r[5], c->r[6], c->r[7]};
    for (uint32_t g = 0; g < 3; ++g) {
        if (g && slots[g] == 0) continue;
        uint32_t d = c->r[1] + 16 * slots[g];
        for (uint32_t i = 0; i < 4; ++i) wr32(d + 4 * i, c->r[4] + rd32(c->r[4] + 16 * g + 4 * i));
    }
    c->r[0] = c->r[1] + 16 * c->r[5];
    RTS(c);
}

// The resource loads: the file named at `name` to R4, registered by the slots of resource `res`;
// R0 = R4 + the bytes read. R14 = the destination, the bytes read and the resource in two locals.
void eng_resource_load(sh2_ctx *c, const sh2_reloc *m, uint32_t name, uint32_t res) {
    push_saves(c, vs::SAVES_06060674);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    wr32(c->r[15] + 4, res);
    c->r[4] = rd32(name);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, img(m, 0x06060690u));
    wr32(c->r[15], c->r[0]);
    c->r[1] = img(m, vs::RESOURCE_SLOTS) + 14 * rd32(c->r[15] + 4);
    c->r[4] = c->r[14];
    c->r[5] = rds16(c->r[1] + 2);
    c->r[6] = rds16(c->r[1] + 6);
    c->r[7] = rds16(c->r[1] + 10);
    GCALL(c, img(m, vs::F_060605CA), img(m, 0x060606B4u));
    c->r[0] = c->r[14] + rd32(c->r[15]);
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06060674);
    RTS(c);
}

// 06060674 (canonical): loads variant R5 (0 or 1) of resource R6 to R4 and registers it; R0 = the end.
SH2_BODY(eng_06060674, vs::F_06060674)
void eng_06060674(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_resource_load(c, m, img(m, vs::RESOURCE_NAMES) + 4 * (c->r[5] + 2 * c->r[6]), c->r[6]);
}

#undef MAP_FILE
