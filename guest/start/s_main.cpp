// The character selection: the module's entry (set-up, portraits, frame loop, result), the portrait
// loading and the screen's step, which creates the tasks, fades in, waits while a player is choosing,
// fades out and writes the chosen characters and fresh character records into kernel RAM.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/start.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)
SH2_SAME(0x06060A58, tvs_0609F21E)

// 06060004: entered with R14 and R13 pushed by the stub. R0 = 0 when the selection was completed,
// -1 after the reset combination. R14 = the leave flag.
SH2_ENTRY void start_06060004(sh2_ctx *c) {
    push_saves(c, start::SAVES_06060000, 2);
    GCALL(c, k0::F_06004270, 0x06060010u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06060018u);
    wr16(k0::ZFX2_MODE_COPY, 1);
    GCALL(c, k0::F_0600938C, 0x06060024u);
    c->r[4] = 0x060E4000u;
    GCALL(c, k0::F_0600A048, 0x0606002Cu);
    c->r[4] = start::BACKGROUND_NAME;
    c->r[5] = 320;
    c->r[6] = 224;
    GCALL(c, k0::F_06007128, 0x06060038u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060046u);
    GCALL(c, start::F_06060A04, 0x0606004Au);
    GCALL(c, k0::F_060043DC, 0x0606004Eu);
    wr16(start::STATE, 0);
    wr16(start::RESULT, 0);
    c->r[14] = 0;
    do {
        GCALL(c, k0::F_06007FF4, 0x0606005Eu);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, 0x06060066u);
            wr16(start::RESULT, 0xFFFFu);
            c->r[14] = 1;
        }
        GCALL(c, start::F_06060100, 0x06060074u);
        if ((c->r[0] & 0xFFFFu) != 0) c->r[14] = 1;
        GCALL(c, k0::F_0600D730, 0x06060080u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x06060088u);
        GCALL(c, k0::F_060043DC, 0x0606008Cu);
    } while (c->r[14] == 0);
    GCALL(c, k0::F_0600413A, 0x06060096u);
    c->r[0] = rds16(start::RESULT);
    pop_saves(c, start::SAVES_06060000);
    RTS(c);
}

// 06060A04: the portrait file to low work RAM, then its five portraits (offsets at the file's start,
// 112 x 112 pixels each) back to back into zfx1 VRAM from 25C60000, their addresses kept. Ends through
// the shared epilogue, which pops the first four saves.
SH2_ENTRY void start_06060A04(sh2_ctx *c) {
    push_saves(c, start::SAVES_06060A04);
    c->r[4] = start::PORTRAIT_NAME;
    c->r[5] = start::PORTRAIT_FILE;
    GCALL(c, k0::F_06009124, 0x06060A14u);
    c->r[14] = 0x25C60000u;
    c->r[13] = start::PORTRAIT_VRAM;
    c->r[12] = start::PORTRAIT_FILE;
    for (c->r[10] = 0; c->r[10] < 5; ++c->r[10]) {
        wr32(c->r[13] + 4 * c->r[10], c->r[14]);
        c->r[9] = start::PORTRAIT_FILE + rd32(c->r[12] + 4 * c->r[10]);
        for (c->r[2] = 0; c->r[2] < 12544 / 2; ++c->r[2]) {
            wr16(c->r[14], rd16(c->r[9]));
            wr16(c->r[14] + 2, rd16(c->r[9] + 2));
            c->r[14] += 4;
            c->r[9] += 4;
        }
    }
    c->pr = pop(c);
    c->r[9] = pop(c);
    GJUMP(c, start::F_06060A58);
}

namespace {

constexpr uint32_t RESULT_WORD = 4;  // locals: a 32-bit temporary at +0, the result word at +4
constexpr uint32_t LOCALS = 8;

}  // namespace

// 06060100: one frame of the screen: R0 = 1 on the frame the selection is complete (state 7).
// R14 = the state word, R13 = the loop counter, R12 = the player tasks, R11 = the panel tasks.
SH2_ENTRY void start_06060100(sh2_ctx *c) {
    push_saves(c, start::SAVES_06060100);
    c->r[15] -= LOCALS;
    wr16(c->r[15] + RESULT_WORD, 0);
    c->r[14] = start::STATE;
    c->r[12] = start::PLAYER_TASKS;
    c->r[11] = start::PANEL_TASKS;
    switch (rd16(c->r[14])) {
    case 0:
        for (c->r[13] = 0; c->r[13] < 2; ++c->r[13]) {
            c->r[4] = 32;
            GCALL(c, k0::F_060094F4, 0x0606013Cu);
            c->r[6] = c->r[0];
            c->r[4] = 0;
            c->r[5] = 640;
            c->r[7] = start::F_06060522;
            GCALL(c, k0::F_06009478, 0x0606014Au);
            wr32(c->r[12] + 4 * c->r[13], c->r[0]);
            wr16(c->r[0] + 8, c->r[13]);
            wr16(c->r[0] + 10, c->r[13] == (uint32_t)(int32_t)(int8_t)rd8(k0::CONFIRM_PAD) ? 1 : 0);
        }
        c->r[4] = 32;
        GCALL(c, k0::F_060094F4, 0x06060176u);
        c->r[6] = c->r[0];
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[7] = start::F_0606045C;
        GCALL(c, k0::F_06009478, 0x06060184u);
        wr32(start::CAPTION_TASK, c->r[0]);
        for (c->r[13] = 0; c->r[13] < 2; ++c->r[13]) {
            c->r[4] = 120;
            GCALL(c, k0::F_060094F4, 0x06060196u);
            c->r[6] = c->r[0];
            c->r[4] = 0;
            c->r[5] = 640;
            c->r[7] = start::F_06060760;
            GCALL(c, k0::F_06009478, 0x060601A4u);
            wr32(c->r[11] + 4 * c->r[13], c->r[0]);
            wr16(c->r[0] + 8, c->r[13]);
        }
        wr32(rd32(start::CAPTION_TASK) + 8, 0x00010000u);
        c->r[1] = rd32(c->r[11]);
        wr32(c->r[1] + 16, 0x00010800u);
        wr16(c->r[1] + 10, 88);
        wr16(c->r[1] + 12, 48);
        c->r[1] = rd32(c->r[11] + 4);
        wr32(c->r[1] + 16, 0x00011000u);
        wr16(c->r[1] + 10, 232);
        wr16(c->r[1] + 12, 48);
        wr16(start::INPUT_ON, 0);
        wr16(c->r[14], 1);
        [[fallthrough]];
    case 1:
        c->r[4] = 16;
        c->r[5] = 99;
        c->r[6] = 0;
        GCALL(c, k0::F_06009AE2, 0x06060206u);
        wr32(start::FADE_IN_TASK, c->r[0]);
        GCALL(c, k0::F_0600626A, 0x0606020Eu);
        wr16(c->r[14], 2);
        [[fallthrough]];
    case 2:
        if (rd8(rd32(start::FADE_IN_TASK) + 8) == 0) break;
        wr16(c->r[14], 3);
        [[fallthrough]];
    case 3:
        wr16(start::INPUT_ON, 1);
        wr16(c->r[14], 4);
        [[fallthrough]];
    case 4:
        if (rd16(rd32(c->r[12]) + 10) == 1 || rd16(rd32(c->r[12] + 4) + 10) == 1) break;
        wr16(start::INPUT_ON, 0);
        wr16(c->r[14], 5);
        [[fallthrough]];
    case 5:
        c->r[4] = 16;
        c->r[5] = 99;
        c->r[6] = 0;
        GCALL(c, k0::F_06009B70, 0x06060262u);
        wr32(start::FADE_OUT_TASK, c->r[0]);
        wr16(c->r[14], 6);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(start::FADE_OUT_TASK) + 8) == 0) break;
        GCALL(c, k0::F_06006276, 0x06060280u);
        wr16(c->r[14], 7);
        [[fallthrough]];
    case 7:
        // Slots 1 and 2: the players' characters and fresh records; 0xFF for a player never joined.
        for (uint32_t slot = 1; slot <= 2; ++slot) {
            const uint32_t task = rd32(c->r[12] + 4 * (slot - 1));
            if (rd16(task + 10) == 0) {
                wr8(k0::MATCH_ID + slot, 0xFF);
                continue;
            }
            const uint32_t id = rd16(start::CHARACTER_IDS + 2 * rds16(task + 12)) & 0xFFu;
            wr8(k0::MATCH_ID + slot, id);
            const uint32_t rec = k0::CHAR_RECORDS + k0::CHAR_RECORD_SIZE * slot;
            wr32(rec + 0, 0);
            wr8(rec + 14, 1);
            for (uint32_t k = 21; k <= 32; ++k) wr8(rec + k, 0);
            const uint32_t params = rd32(start::PARAM_BLOCKS + 4 * id);
            for (uint32_t k = 0; k < 6; ++k) wr8(rec + 15 + k, rd32(params + 36 + 4 * k));
        }
        wr16(c->r[15] + RESULT_WORD, 1);
        wr16(c->r[14], 8);
        break;
    default: break;
    }
    c->r[0] = rds16(c->r[15] + RESULT_WORD);
    c->r[15] += LOCALS;
    pop_saves(c, start::SAVES_06060100);
    RTS(c);
}
