// Stage set-up and stage entry: the per-stage state of the story mode, the party's palettes and kind
// colours, the stage's sound set, the call of the overlay's entry and the party's actors.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// One step of a character's palette and kind-colour set-up.
enum : uint8_t { PAL, KIND, FLAG_TEST, PAL_VARIANT, KIND_VARIANT, END };
// A character's row is a short program that game_06060F00 runs from the left until END. Unfilled
// steps of a row are zero, which reads as PAL with entry 0 and colour 0, so a row without END
// would run on into those.
struct colour_step {
    uint8_t op;
    // KIND_VARIANT uses the fields as KIND does, PAL_VARIANT only a, because the flags choose its
    // directory entry, and FLAG_TEST none.
    uint16_t a, b, c, d;  // PAL: colour entry, directory entry; KIND: kind, three colour numbers
};
// Character codes 0..5. Code 2 has variants by story flag word 3 bits 1 and 2.
const colour_step CHARACTER_COLOURS[6][7] = {
    {{PAL, 0x540, 0, 0, 0}, {PAL, 0x550, 1, 0, 0}, {KIND, 0, 320, 336, 0}, {END, 0, 0, 0, 0}},
    {{PAL, 0x560, 2, 0, 0}, {PAL, 0x570, 3, 0, 0}, {KIND, 1, 352, 368, 0}, {END, 0, 0, 0, 0}},
    {{PAL, 0x580, 6, 0, 0},
     {FLAG_TEST, 0, 0, 0, 0},
     {PAL_VARIANT, 0x590, 0, 0, 0},
     {KIND_VARIANT, 7, 384, 400, 0},
     {KIND, 2, 384, 400, 0},
     {END, 0, 0, 0, 0}},
    {{PAL, 0x5A0, 4, 0, 0},
     {PAL, 0x5B0, 5, 0, 0},
     {KIND, 3, 416, 432, 0},
     {PAL, 0x5C0, 34, 0, 0},
     {KIND, 6, 448, 0, 0},
     {END, 0, 0, 0, 0}},
    {{PAL, 0x5D0, 9, 0, 0}, {PAL, 0x5E0, 10, 0, 0}, {KIND, 4, 464, 480, 0}, {END, 0, 0, 0, 0}},
    {{PAL, 0x5F0, 11, 0, 0},
     {PAL, 0x600, 12, 0, 0},
     {PAL, 0x610, 13, 0, 0},
     {KIND, 5, 496, 512, 528},
     {END, 0, 0, 0, 0}},
};

// The fourth part (a palette) of resource directory entry k.
uint32_t dir_palette(uint32_t k) {
    // Entries are 16 bytes, so entry 7 is read at +124. The word found there is passed on as the
    // palette's address.
    return rd32(game::RES_DIR + 16 * k + 12);
}

// Runs before any actor of the stage is created, since it empties the slot tables.
void reset_stage_state() {
    for (uint32_t i = 0; i < 3; ++i) {
        // As a signed halfword 0xFF01 is -255, against 0 in the target and base; 0xFFC0 below is
        // -64.
        wr16(k0::COLOUR_OFFSET_A + 2 * i, 0xFF01u);
        wr16(k0::COLOUR_OFFSET_TARGET + 2 * i, 0);
        wr16(k0::COLOUR_OFFSET_BASE + 2 * i, 0);
    }
    wr16(game::DIM_LEVEL, 0xFFC0u);
    // Zero marks a free slot. The old pointers are only dropped here; nothing is released.
    for (uint32_t i = 0; i < 32; ++i) {
        wr32(k0::STORY_ACTORS + 4 * i, 0);
        wr32(k0::STORY_SUBTASKS + 4 * i, 0);
        wr32(k0::STORY_PANEL_TABLE + 4 * i, 0);
    }
}

// The camera words are 16.16 and agree with the whole-number scrolls: 0x00A00000 is 160.0 like
// SCROLL_A, and 0xFFA00000 is -96.0, the negative of SCROLL_B. Change them together.
void reset_view() {
    wr16(game::PERSPECTIVE, 400);
    wr16(game::SCROLL_A, 160);
    wr16(game::SCROLL_B, 96);
    wr16(game::SCROLL_C, 0);
    wr32(game::CAMERA + cam::POINT_X, 0x00A00000u);
    wr32(game::CAMERA + 8, 0x00A00000u);
    wr32(game::CAMERA + cam::X, 0x00A00000u);
    wr32(game::CAMERA + cam::HEIGHT, 0xFFA00000u);
    // Five words, +396 to +412; the halfword at +416 follows directly.
    for (uint32_t o = 396; o <= 412; o += 4) wr32(game::CAMERA + o, 0);
    wr16(game::CAMERA + 416, 0);
    wr16(game::CAMERA + 418, 150);
    wr16(game::SHAKE + 12, 0);
}

// 64.0 in 16.16, the same for all three party slots; R7 sets them apart.
constexpr uint32_t PARTY_X = 0x00400000u;

}  // namespace

// 06060F00: stage set-up, the call of the stage overlay's entry, and the party's actors. R14 = the
// party slot, R13 = its character code, R12 = the colour step or the new actor, R11 = a flag result.
SH2_ENTRY void game_06060F00(sh2_ctx *c) {
    const colour_step *st = nullptr;
    // Slot, code, step or actor, and flag result stay in R11 to R14, which the SH-2 calling
    // convention has callees preserve. Argument registers are loaded again before each call.
    push_saves(c, game::SAVES_06060F00);
    c->r[4] = 0x8000;
    c->r[5] = 0x18000;
    GCALL(c, k0::F_06005BE0, 0x06060F0Cu);
    reset_stage_state();
    GCALL(c, game::F_06063CC6, 0x06060F5Cu);
    wr32(k0::STORY_FRAMES, 0);
    c->r[4] = 0x00030000;
    GCALL(c, game::F_06062480, 0x06060F68u);
    wr8(k0::STORY_END, 0);
    wr8(k0::STORY_WAVES, 0);
    wr8(k0::STORY_PAUSE, 0);
    wr8(k0::STORY_EVENT, 0);
    wr8(k0::STORY_FIRST_ENEMY, 7);
    reset_view();
    c->r[4] = dir_palette(86);
    c->r[5] = 0x440;
    c->r[6] = 0xBF;
    GCALL(c, game::F_06063B00, 0x06060FD0u);

    // Palettes and kind colours of the three party slots.
    for (c->r[14] = 0; c->r[14] < 3; ++c->r[14]) {
        c->r[13] = rds8(k0::STORY_PARTY + c->r[14]);
        // A negative code is an empty slot. The upper bound keeps the index within the table's six
        // rows.
        if ((int32_t)c->r[13] < 0 || c->r[13] > 5) continue;
        for (c->r[12] = 0;; ++c->r[12]) {
            st = &CHARACTER_COLOURS[c->r[13]][c->r[12]];
            // Tested ahead of the switch, because a break inside the switch would leave only the
            // switch and not the step loop.
            if (st->op == END) break;
            switch (st->op) {
            case PAL:
                c->r[4] = dir_palette(st->b);
                c->r[5] = st->a;
                c->r[6] = 15;
                GCALL(c, game::F_06063B00, 0x06061010u);
                break;
            case KIND:
                c->r[4] = st->a;
                c->r[5] = st->b;
                c->r[6] = st->c;
                c->r[7] = st->d;
                GCALL(c, game::F_060620D0, 0x06061020u);
                break;
            case FLAG_TEST:
                c->r[4] = 0x00030001;
                GCALL(c, game::F_06062428, 0x0606102Cu);
                // Kept for the two variant steps, so FLAG_TEST has to stand before them in a row.
                c->r[11] = c->r[0];
                break;
            case PAL_VARIANT:
                // Bit 1 clear takes entry 7. Bit 1 set takes entry 8, and only then is bit 2
                // asked: clear gives its first 16 colours, set the next 16.
                if (c->r[11] == 0) {
                    c->r[4] = dir_palette(7);
                } else {
                    c->r[4] = 0x00030002;
                    GCALL(c, game::F_06062428, 0x0606103Eu);
                    c->r[4] = dir_palette(8) + (c->r[0] != 0 ? 32 : 0);  // 16 colours into the data
                }
                c->r[5] = CHARACTER_COLOURS[c->r[13]][c->r[12]].a;
                c->r[6] = 15;
                GCALL(c, game::F_06063B00, 0x06061050u);
                break;
            case KIND_VARIANT:
                // Kind 7 is set up in addition to kind 2, whose own step follows either way with
                // the same colour numbers 384 and 400.
                if (c->r[11] == 0) break;
                c->r[4] = st->a;
                c->r[5] = st->b;
                c->r[6] = st->c;
                c->r[7] = st->d;
                GCALL(c, game::F_060620D0, 0x06061060u);
                break;
            }
        }
    }

    c->r[4] = k0::SOUND_BUFFER;
    c->r[5] = rds8(k0::STORY_STAGE);
    GCALL(c, k0::F_06008D80, 0x06061082u);
    // Stages from 64 up go without this call but still get the party's actors. It comes after the
    // slot tables were cleared, so entries made during it are not wiped.
    if (rds8(k0::STORY_STAGE) < 64) {
        c->r[4] = k0::SOUND_BUFFER;
        c->r[5] = 0x220;
        GCALL(c, game::F_06098000, 0x06061098u);
    }

    // The party's actors.
    for (c->r[14] = 0; c->r[14] < 3; ++c->r[14]) {
        c->r[13] = rds8(k0::STORY_PARTY + c->r[14]);
        if ((int32_t)c->r[13] < 0) continue;
        // The spawn block is shared by all passes, so these fields are written afresh each time;
        // otherwise slots 1 and 2 would inherit the 1 that slot 0 puts at +8.
        wr8(game::SPAWN + 1, 0);
        wr16(game::SPAWN + 8, 0);
        wr8(game::SPAWN + 6, rd8(k0::CHARS + k0::CHAR_SIZE * c->r[14] + 14));
        if (c->r[14] == 0) wr16(game::SPAWN + 8, 1);
        c->r[4] = c->r[13];
        // Code 2 becomes kind 7 or 2 by the same flag that chose its palette above, so colours and
        // actor match.
        if (c->r[13] == 2) {
            c->r[4] = 0x00030001;
            GCALL(c, game::F_06062428, 0x060617A4u);
            c->r[4] = c->r[0] != 0 ? 7 : 2;
        }
        c->r[5] = c->r[14];
        c->r[6] = PARTY_X;
        // In 16.16 slot 0 gets 96.0, slot 1 gets 0 and slot 2 gets 192.0, which puts slot 0 midway
        // between the others.
        c->r[7] = c->r[14] == 0 ? 0x00600000u : c->r[14] == 1 ? 0u : 0x00C00000u;
        GCALL(c, game::F_060620F6, 0x060617BEu);
        c->r[12] = c->r[0];
        // No actor was made, so the rest of this slot's set-up is left out.
        if (c->r[12] == 0) continue;
        // Only the low byte is stored: slot 0 gives 255, slot 1 gives 0 and slot 2 gives 1.
        wr8(c->r[12] + 264, c->r[14] + 255);
        wr8(c->r[12] + 116, 0xFF);
        // Slot 0 is finished here; everything below is for slots 1 and 2 only.
        if (c->r[14] == 0) {
            wr8(c->r[12] + 280, 1);
            continue;
        }
        // The same mark that game_060625CC gives listed actors, so both companions start out
        // marked.
        wr8(c->r[12] + 260, 1);
        c->r[4] = c->r[12];
        GCALL(c, game::F_06061B94, 0x060617E2u);
        if (c->r[0] != 0) {
            wr16(c->r[0] + 128, 4);
            wr16(c->r[0] + 130, 0);
            // Gives 33 for slot 1 and 34 for slot 2; with the option off the 0 written above
            // stays.
            if (rd8(k0::OPT_VALUE_BOX) != 0) wr16(c->r[0] + 130, 32 + c->r[14]);
        }
        // Code 3 gets a second object, created from words +124 and +132 of its actor. The result
        // may be 0, hence the test before the write.
        if (c->r[13] == 3) {
            c->r[4] = c->r[12];
            c->r[5] = rd32(c->r[12] + 124);
            c->r[6] = rd32(c->r[12] + 132);
            c->r[7] = 0;
            GCALL(c, game::F_06062162, 0x0606180Cu);
            if (c->r[0] != 0) wr8(c->r[0] + 116, 0xFF);
        }
    }
    pop_saves(c, game::SAVES_06060F00);
    RTS(c);
}
