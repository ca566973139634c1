// The versus match set-up: one long routine that the module entry calls once per match. It sets the
// display defaults, empties the object tables and resets the match globals and the camera, loads the
// chosen stage, picks the sound sets of the fighters' groups, loads each fighter kind's file once and
// installs every fighter's palettes, publishes the module hooks, creates the system tasks and the
// fighters and starts the stage's music. Its mid-routine entries continue inside the routine's frame
// (R14 to R8 and PR saved, 72 bytes of locals): +0 the slot's status byte, +4 the colour base (u16),
// +8 seven times the kind, +12 the load buffer, +16/+20 the group and kind bytes under exchange, +44
// the music track, +48..+53 the group bytes, +56..+61 the kind bytes, +64..+69 the sound set words.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FRAME = 72;
constexpr uint32_t SLOT = 0, BASE = 4, KIND7 = 8, BUFFER = 12, AT_G = 16, AT_K = 20, TRACK = 44;
constexpr uint32_t GROUPS = 48, KINDS = 56, SETS = 64;
constexpr uint32_t NO_GROUP = 0x40;    // a group byte above every valid group
constexpr uint32_t STAGE_DEPTH = 418;  // camera_record u16: a depth value of the stage (400 by default)

// One stage case: the sprite-character file (not loaded by the default case), the background package,
// the map file and the third image part's place, the screen set-up's arguments, the camera limits, the
// depth halfword (0 = keep 400), the parameter block and the music track.
struct stage_case {
    uint32_t sprites, sprite_names, sprite_colours;
    uint32_t background, map, third;
    uint32_t r5, r6, r7;
    uint32_t left, right, depth, block, track;
};

constexpr stage_case STAGES[9] = {
    {0, 0, 0, 0x060D2FC8u, 0x060D2FD2u, 0x25E58000u, 0x140, 0x96, 0, 0x00A00000u, 0x06E00000u, 0,
     vs::STAGE_DEFAULT, 15},
    {0x060D2FF4u, 0x060D90A0u, 0x060D8EA0u, 0x060D2FDFu, 0x060D2FE8u, 0x25E47000u, 0x17F, 0x50, 0,
     0x00A00000u, 0x12000000u, 0, 0x060DC36Cu, 10},
    {0x060D3015u, 0x060D9850u, 0x060D9650u, 0x060D3000u, 0x060D3009u, 0x25E51000u, 0x13C, 0x1C2, 0x40,
     0x00A00000u, 0x0C000000u, 0, 0x060DCD0Cu, 7},
    {0x060D3036u, 0x060D9FBCu, 0x060D9DBCu, 0x060D3021u, 0x060D302Au, 0x25E54000u, 0x150, 0x160, 0x30,
     0x00A00000u, 0x08000000u, 0, 0x060DCDECu, 3},
    {0x060D3057u, 0x060DA6C4u, 0x060DA4C4u, 0x060D3042u, 0x060D304Bu, 0x25E52000u, 0x150, 0x12C, 0x38,
     0x02000000u, 0x08000000u, 0, 0x060DD60Cu, 9},
    {0x060D3078u, 0x060DAD94u, 0x060DAB94u, 0x060D3063u, 0x060D306Cu, 0x25E48000u, 0x140, 0x190, 0x38,
     0x02000000u, 0x08000000u, 300, 0x060DE16Cu, 24},
    {0x060D3099u, 0x060DB438u, 0x060DB238u, 0x060D3084u, 0x060D308Du, 0x25E68000u, 0x180, 0xC8, 8,
     0x00600000u, 0x03800000u, 300, 0x060DE82Cu, 12},
    {0x060D30BAu, 0x060DBA5Cu, 0x060DB85Cu, 0x060D30A5u, 0x060D30AEu, 0x25E08000u, 0x180, 0x96, 0,
     0x00A00000u, 0x13000000u, 150, 0x060DE84Cu, 23},
    {0x060D30BAu, 0x060DBA5Cu, 0x060DB85Cu, 0x060D30C6u, 0x060D30CFu, 0x25E68000u, 0x17E, 0x96, 0,
     0x01CC0000u, 0x044C0000u, 300, 0x060DED2Cu, 16},
};

// The case of the stage byte: 1..8 their own, every other value (0, 9 on, negative) the default.
const stage_case &stage_of_match() {
    const int32_t s = static_cast<int32_t>(rds8(k0::STORY_STAGE));
    return STAGES[s >= 1 && s <= 8 ? s : 0];
}

enum entry { E_HEAD, E_0844, E_09EE, E_0B1C, E_0CFE, E_0DFE, E_0E5C, E_0EA2 };

// The colour data of part `part` (resource directory entry), offset by the slot's colour variant.
uint32_t part_colours(sh2_ctx *c, uint32_t part) {
    const uint32_t v = rds16(k0::MATCH_PALETTE + 2 * c->r[12]);
    return rd32(c->r[8] + 16 * part + 12) + 2 * v;
}

// The kind entry of the slot's kind (frame +8 = 7 x kind, halfwords).
uint32_t kind_entry(sh2_ctx *c) {
    return vs::RESOURCE_SLOTS + 2 * rd32(c->r[15] + KIND7);
}

void match_setup(sh2_ctx *c, entry from) {
    switch (from) {
    case E_HEAD: break;
    case E_0844: goto e0844;
    case E_09EE: goto e09EE;
    case E_0B1C: goto e0B1C;
    case E_0CFE: goto e0CFE;
    case E_0DFE: goto e0DFE;
    case E_0E5C: goto e0E5C;
    case E_0EA2: goto e0EA2;
    }
    push_saves(c, vs::SAVES_060607CC);
    c->r[15] -= FRAME;
    c->r[14] = 0;
    GCALL_ARGS(c, k0::F_06005BE0, 0x060607E0u, 0x8000u, 0x18000u);
    c->r[12] = k0::ZFX2_SHADOW;
    wr16(c->r[12] + 0xF0, 0x0506);
    wr16(c->r[12] + 0xF2, c->r[14]);
    wr16(c->r[12] + 0xF4, 0x0503);
    wr16(c->r[12] + 0xF6, c->r[14]);
    wr16(c->r[12] + 0xF8, 0x0204);
    wr16(c->r[12] + 0xFA, c->r[14]);
    wr16(c->r[12] + 0x110, 0x0063);
    wr16(c->r[12] + 0x112, c->r[14]);
    wr16(c->r[12] + 0x116, 0xFF01);
    wr16(c->r[12] + 0x114, 0xFF01);
    wr16(c->r[12] + 0x118, 0xFF24);
    wr16(c->r[12] + 0x11E, c->r[14]);
    wr16(c->r[12] + 0x11C, c->r[14]);
    wr16(c->r[12] + 0x11A, c->r[14]);
    c->r[0] = 0xFFFFFF01u;
    c->r[4] = k0::COLOUR_OFFSET_A;
    wr16(c->r[4] + 4, c->r[0]);
    wr16(c->r[4] + 2, c->r[0]);
    c->r[2] = vs::DIM_LEVEL;
    c->r[3] = 0xFFFFFFC0u;
    c->r[6] = k0::STORY_PANEL_TABLE;
    c->r[7] = k0::STORY_SUBTASKS;
    c->r[10] = 32;
    c->r[13] = k0::STORY_ACTORS;

e0844:
    // Set A's red; then set B (R4 + 6) and the base (R4 + 12) to 0.
    wr16(c->r[4], c->r[0]);
    for (c->r[1] = 6; c->r[1] <= 12; c->r[1] += 6)
        for (c->r[5] = 6; c->r[5] > 0;) {
            c->r[5] -= 2;
            wr16(c->r[4] + c->r[1] + c->r[5], c->r[14]);
        }
    wr16(c->r[2], c->r[3]);
    for (c->r[5] = 0; c->r[5] < c->r[10]; ++c->r[5]) {
        wr32(c->r[13] + 4 * c->r[5], c->r[14]);
        wr32(c->r[7] + 4 * c->r[5], c->r[14]);
        wr32(c->r[6] + 4 * c->r[5], c->r[14]);
    }
    GCALL(c, vs::F_060645EA, 0x0606086Au);
    wr32(k0::STORY_FRAMES, c->r[14]);
    GCALL_ARGS(c, vs::F_06061CF4, 0x06060878u, 0x00030000u);
    wr8(k0::STORY_END, c->r[14]);
    wr8(k0::STORY_WAVES, c->r[14]);
    wr8(k0::STORY_PAUSE, c->r[14]);
    wr8(k0::STORY_EVENT, c->r[14]);
    wr8(k0::STORY_FIRST_ENEMY, 7);
    wr16(vs::IMAGE_END, 400);
    wr16(vs::VIEWPOINT, 160);
    wr16(vs::VIEWPOINT + 2, 96);
    wr16(vs::VIEWPOINT + 4, c->r[14]);
    c->r[13] = vs::CAMERA;
    wr32(c->r[13] + cam::X, c->r[14]);
    wr32(c->r[13] + 8, c->r[14]);
    wr32(c->r[13] + 4, c->r[14]);
    wr32(c->r[13] + cam::HEIGHT, 0xFFA00000u);
    wr32(c->r[13] + cam::EDGE_R, c->r[14]);
    wr32(c->r[13] + cam::EDGE_L, c->r[14]);
    wr32(c->r[13] + cam::DEPTH, c->r[14]);
    wr16(vs::SHAKE + 12, c->r[14]);
    wr16(c->r[13] + 416, c->r[14]);
    wr16(c->r[13] + STAGE_DEPTH, 400);
    c->r[8] = 0x00A00000u;
    c->r[9] = vs::F_060602BA;
    c->r[10] = vs::F_06060324;
    c->r[11] = vs::MAP_FILE;

    // The stage.
    if (stage_of_match().sprites != 0)
        GCALL_ARGS(c, c->r[9], 0x060608D0u, stage_of_match().sprites, stage_of_match().sprite_names,
                   stage_of_match().sprite_colours);
    GCALL_ARGS(c, c->r[10], 0x060608E0u, stage_of_match().background, stage_of_match().map,
               stage_of_match().third);
    c->r[5] = stage_of_match().r5;
    c->r[6] = stage_of_match().r6;
    c->r[7] = stage_of_match().r7;
    if (rds8(k0::STORY_STAGE) == 1) goto e09EE;
    c->r[4] = c->r[11];
    GCALL(c, rds8(k0::STORY_STAGE) == 7 ? vs::F_06060728 : vs::F_0606076E, 0x060608F0u);
    if (rds8(k0::STORY_STAGE) == 5) goto e0B1C;
    wr32(c->r[13] + cam::LIMIT_L, stage_of_match().left);
    wr32(c->r[13] + cam::LIMIT_R, stage_of_match().right);
    if (stage_of_match().depth != 0) wr16(c->r[13] + STAGE_DEPTH, stage_of_match().depth);
    c->r[9] = stage_of_match().block;
    wr8(c->r[15] + TRACK, stage_of_match().track);
    goto closing;

e09EE:
    // Stage 1 after its sprite and background loads.
    c->r[4] = c->r[11];
    GCALL(c, vs::F_0606076E, 0x060609F4u);
    wr16(c->r[12] + 0xF8, 0x0404);
    c->r[9] = STAGES[1].block;
    wr32(c->r[13] + cam::LIMIT_L, STAGES[1].left);
    wr32(c->r[13] + cam::LIMIT_R, STAGES[1].right);
    wr8(c->r[15] + TRACK, STAGES[1].track);
    goto closing;

e0B1C:
    // Stage 5 after its screen set-up.
    wr32(c->r[13] + cam::LIMIT_L, STAGES[5].left);
    wr32(c->r[13] + cam::LIMIT_R, STAGES[5].right);
    wr16(c->r[12] + 0xF8, 0x0404);
    wr16(c->r[13] + STAGE_DEPTH, STAGES[5].depth);
    c->r[9] = STAGES[5].block;
    wr8(c->r[15] + TRACK, STAGES[5].track);

closing:
    // Holding the button word 0x5B3E (bit 3 either way) while the match loads: the far depth.
    GCALL_ARGS(c, k0::F_06007DF8, 0x06060CE0u, 12);
    if ((c->r[0] & 0xFFF7u) == (0x5B3Eu & 0xFFF7u)) wr16(c->r[13] + STAGE_DEPTH, 2000);
    c->r[4] = k0::COLOURS_THIRD;
    c->r[3] = c->r[4];
    c->r[2] = c->r[4] + 2;
    c->r[1] = c->r[4] + 4;
    c->r[5] = 3;
    c->r[6] = 0x800;
    c->r[0] = 6;

e0CFE:
    // The third colour table to 0, four colours per pass, the highest of the four first.
    for (c->r[7] = 0; c->r[7] < c->r[6]; c->r[7] += 4)
        for (uint32_t k = 4; k-- > 0;) wr16(c->r[4] + 2 * (c->r[7] + k), c->r[14]);
    c->r[8] = vs::OBJ_TYPE_RECORDS;
    c->r[10] = vs::F_06064424;
    GCALL_ARGS(c, c->r[10], 0x06060D24u, rd32(c->r[8] + 16 * 86 + 12), 0x440u, 0xBFu);

    // The sound groups of the fighters' kinds, sorted, without adjacent duplicates.
    for (uint32_t i = 0; i < 6; ++i) {
        wr8(c->r[15] + KINDS + i, rd8(k0::STORY_PARTY + i));
        wr8(c->r[15] + GROUPS + i, NO_GROUP);
    }
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t kind = rds8(c->r[15] + KINDS + i);
        if (static_cast<int32_t>(kind) >= 0) wr8(c->r[15] + GROUPS + i, rd8(vs::SOUND_GROUPS + 2 * kind + 1));
    }
    c->r[4] = c->r[15] + GROUPS;
    c->r[5] = c->r[15] + KINDS;
    c->r[12] = 6;
    for (c->r[13] = 0; c->r[13] < 5; ++c->r[13]) {
        for (c->r[7] = c->r[13] + 1; c->r[7] < c->r[12]; ++c->r[7]) {
            if (static_cast<int32_t>(rds8(c->r[4] + c->r[7])) >=
                static_cast<int32_t>(rds8(c->r[4] + c->r[13])))
                continue;
            c->r[2] = c->r[7];
            c->r[3] = c->r[4] + c->r[13];
            wr32(c->r[15] + AT_G, c->r[3]);
            wr32(c->r[15] + AT_K, c->r[5] + c->r[13]);
            wr32(c->r[15] + BASE, rd8(c->r[5] + c->r[13]));
            wr32(c->r[15] + KIND7, rd8(c->r[3]));
        e0DFE:
            // Exchange entry i (kept at +4/+8, addressed by +16/+20) with entry j.
            wr8(rd32(c->r[15] + AT_G), rd8(c->r[4] + c->r[7]));
            wr8(rd32(c->r[15] + AT_K), rd8(c->r[5] + c->r[7]));
            wr8(c->r[4] + c->r[7], rd32(c->r[15] + KIND7));
            wr8(c->r[5] + c->r[7], rd32(c->r[15] + BASE));
        }
    }
    c->r[6] = 5;
    c->r[13] = 1;
    while (c->r[13] < 5 && rd8(c->r[4] + c->r[13]) != NO_GROUP) {
        if (rd8(c->r[4] + c->r[13]) != rd8(c->r[4] + c->r[13] - 1)) {
            ++c->r[13];
            continue;
        }
        c->r[2] = c->r[4] + c->r[13];
        c->r[7] = c->r[13] + 1;
        wr32(c->r[15] + BASE, c->r[13]);
    e0E5C:
        // Entries k+1..5 one place down; the last group byte empty; the same k again.
        for (; c->r[7] <= c->r[6]; ++c->r[7]) {
            wr8(c->r[4] + c->r[7] - 1, rd8(c->r[4] + c->r[7]));
            wr8(c->r[5] + c->r[7] - 1, rd8(c->r[5] + c->r[7]));
        }
        wr8(c->r[4] + 5, NO_GROUP);
        c->r[13] = rd32(c->r[15] + BASE);
    }

    // The sound set words of the first three groups; none for a group outside 0..18.
    c->r[5] = k0::ENTRY_INVERSE;
    c->r[13] = c->r[15] + SETS;
    c->r[0] = rds8(c->r[15] + KINDS);
    wr16(c->r[13], rd16(c->r[5] + 2 * c->r[0]));
    c->r[0] = rds8(c->r[15] + KINDS + 1);
    c->r[2] = c->r[13] + 2;
e0EA2:
    wr16(c->r[2], rd16(c->r[5] + 2 * c->r[0]));
    c->r[0] = rds8(c->r[15] + KINDS + 2);
    wr16(c->r[13] + 4, rd16(c->r[5] + 2 * c->r[0]));
    for (uint32_t i = 0; i < 3; ++i) {
        const int32_t g = static_cast<int32_t>(rds8(c->r[15] + GROUPS + i));
        if (g < 0 || g > 18) wr16(c->r[13] + 2 * i, 0xFFFF);
    }
    GCALL_ARGS(c, k0::F_06008E34, 0x06060EE0u, vs::LOAD_BUFFER, rds16(c->r[15] + SETS),
               rds16(c->r[15] + SETS + 2), rds16(c->r[15] + SETS + 4));

    // Each fighter: its kind's file once, its palettes from its own colour variant.
    wr32(c->r[15] + BUFFER, vs::LOAD_BUFFER);
    wr16(c->r[15] + BASE, 0x140);
    c->r[11] = k0::STORY_PARTY;
    for (c->r[12] = 0; c->r[12] < 6; ++c->r[12]) {
        wr8(c->r[15] + SLOT, rd8(c->r[11] + c->r[12]));
        if (static_cast<int32_t>(rds8(c->r[15] + SLOT)) >= 0) {
            bool loaded = false;
            for (uint32_t j = 0; j < c->r[12]; ++j)
                if (rd8(c->r[11] + j) == rd8(c->r[15] + SLOT)) loaded = true;
            if (!loaded) {
                GCALL_ARGS(c, vs::F_060606CA, 0x06060F2Au, rd32(c->r[15] + BUFFER), rds8(c->r[15] + SLOT));
                wr32(c->r[15] + BUFFER, c->r[0]);
            }
            wr32(c->r[15] + KIND7, 7 * rds8(c->r[15] + SLOT));
            GCALL_ARGS(c, c->r[10], 0x06060F4Eu, part_colours(c, rds16(kind_entry(c) + 2)),
                       0x400 + rd16(c->r[15] + BASE), 15);
            if (rd16(kind_entry(c) + 6) != 0)
                GCALL_ARGS(c, c->r[10], 0x06060F6Eu, part_colours(c, rds16(kind_entry(c) + 6)),
                           0x410 + rd16(c->r[15] + BASE), 15);
            if (rd16(kind_entry(c) + 10) != 0)
                GCALL_ARGS(c, c->r[10], 0x06060F8Eu, part_colours(c, rds16(kind_entry(c) + 10)),
                           0x420 + rd16(c->r[15] + BASE), 15);
        }
        wr16(c->r[15] + BASE, rd16(c->r[15] + BASE) + 48);
    }

    wr32(vs::HOOK_HANDLER, vs::F_06069238);
    wr32(vs::HOOK_CHILDREN, vs::CHILD_ROUTINES);
    wr32(vs::FLOW_HOOK, vs::F_06062528);
    GCALL_ARGS(c, vs::F_06061058, 0x06060FBEu, 0, c->r[9], vs::MESSAGES_VS);
    GCALL(c, vs::F_06061112, 0x06060FC4u);
    GCALL_ARGS(c, k0::F_06008714, 0x06060FD0u, rds8(c->r[15] + TRACK), 15);
    c->r[15] += FRAME;
    pop_saves(c, vs::SAVES_060607CC);
    RTS(c);
}

}  // namespace

SH2_ENTRY void vs_060607CC(sh2_ctx *c) {
    match_setup(c, E_HEAD);
}
// Mid-routine entries, inside the frame: after set A's green, with the tables in R13, R7 and R6.
SH2_ENTRY void vs_06060844(sh2_ctx *c) {
    match_setup(c, E_0844);
}
// Stage 1 after its loads (R5..R7 the screen set-up's arguments); stage 5 after its screen set-up.
SH2_ENTRY void vs_060609EE(sh2_ctx *c) {
    match_setup(c, E_09EE);
}
SH2_ENTRY void vs_06060B1C(sh2_ctx *c) {
    match_setup(c, E_0B1C);
}
// The second half: the third colour table at R4 (R6 colours), then the rest of the routine.
SH2_ENTRY void vs_06060CFE(sh2_ctx *c) {
    match_setup(c, E_0CFE);
}
// The exchange of the sort (R4, R5 the group and kind bytes, R13 = i, R7 = j), the shift of the
// duplicate removal (R7 = k + 1, frame +4 = k), and the second sound set word (R0 = its kind).
SH2_ENTRY void vs_06060DFE(sh2_ctx *c) {
    match_setup(c, E_0DFE);
}
SH2_ENTRY void vs_06060E5C(sh2_ctx *c) {
    match_setup(c, E_0E5C);
}
SH2_ENTRY void vs_06060EA2(sh2_ctx *c) {
    match_setup(c, E_0EA2);
}
