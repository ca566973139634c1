// The selection rules: which grid cell may be chosen, whether a selection can start a match, the file
// total of the chosen characters against the budget, and the automatic picks of the match set-up (the
// random character and the automatic letter).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

inline uint32_t id_of_cell(uint32_t g) {
    return rds16(k0::SOUND_SET_INDEX + 2 * g);
}
inline uint32_t available(uint32_t id) {
    return rd8(k0::FREE_SELECT) != 0 || rds8(k0::AVAILABLE + id) != 0;
}
inline uint32_t file_name(uint32_t id) {
    return rd32(vst::ID_FILE_NAMES + 4 * id);
}
inline uint32_t row_at(uint32_t r) {
    return k0::SLOT_SELECTION + vst::SEL_ROW * r;
}

// The cell after an id's own cell in list order, 45 becoming 0.
uint32_t cell_after(uint32_t id) {
    uint32_t p = rds16(k0::ENTRY_INVERSE + 2 * id) + 1;
    return p == 45 ? 0 : p;
}

// R4 = the next row's address, R5 its number, R7 the rows in use so far; R11 = slot_selection,
// R13 = 0. Counting by pairs or one at a time gives the same number.
void check_body(sh2_ctx *c) {
    for (; (int32_t)c->r[5] < 6; c->r[5] += 1, c->r[4] += vst::SEL_ROW)
        if (rd16(c->r[4] + vst::SEL_MODE) != 0) c->r[7] += 1;
    if ((int32_t)c->r[7] < 2) {
        c->r[0] = 1;
        goto done;
    }
    // R12 = the first row in use, R14 = its letter, R9 = mixed.
    for (c->r[12] = 0; rd16(row_at(c->r[12]) + vst::SEL_MODE) == 0; ++c->r[12]) {}
    c->r[14] = rds16(row_at(c->r[12]) + vst::SEL_LETTER);
    c->r[9] = c->r[14] == 6;
    for (c->r[12] += 1; c->r[9] == 0 && c->r[12] < 6; ++c->r[12])
        if (rd16(row_at(c->r[12]) + vst::SEL_MODE) != 0 &&
            rds16(row_at(c->r[12]) + vst::SEL_LETTER) != c->r[14])
            c->r[9] = 1;
    if (c->r[9] == 0) {
        c->r[0] = 2;
        goto done;
    }
    GCALL(c, vst::F_06061810, 0x060617F2u);
    c->r[0] = (int32_t)c->r[0] >= (int32_t)vst::FILE_BUDGET ? 3 : 0;
done:
    pop_saves(c, vst::SAVES_06061708);
    RTS(c);
}

}  // namespace

// 060620A0: R4 = a grid cell (s16); R0 = 1 when it may be chosen: the random cell always, cells past
// 44 never, a character cell when its id is available or every id is.
SH2_ENTRY void vstart_060620A0(sh2_ctx *c) {
    c->r[4] = sx16(c->r[4]);
    if (c->r[4] == vst::GRID_RANDOM) {
        c->r[0] = 1;
        RTS(c);
    }
    if ((int32_t)c->r[4] > 44) {
        c->r[0] = 0;
        RTS(c);
    }
    c->r[0] = available(id_of_cell(c->r[4]));
    RTS(c);
}

// 060620D0: R0 = 1, the same code as the kernel's 0601742C.
SH2_SAME(0x060620D0, m_0krnl_0601742C)

// 06061708: R0 = 1 with fewer than two rows in use, 2 when every row in use has the same fixed letter,
// 3 when the chosen characters' files exceed the budget, else 0.
SH2_ENTRY void vstart_06061708(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06061708);
    c->r[11] = k0::SLOT_SELECTION;
    c->r[13] = 0;
    c->r[4] = c->r[11];
    c->r[5] = 0;
    c->r[6] = 2;
    c->r[7] = 0;
    check_body(c);
}
// 06061778: the counting loop of the check (registers above).
SH2_ENTRY void vstart_06061778(sh2_ctx *c) {
    check_body(c);
}

// 06061810: R0 = the file sizes of the characters of the rows in use whose cell may be chosen and is
// not the random one, each character once. R12 = the row, R13 = the total, R14 = the row's address.
SH2_ENTRY void vstart_06061810(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06061810);
    c->r[15] -= 4;
    c->r[13] = 0;
    c->r[12] = 0;
row:
    c->r[14] = row_at(c->r[12]);
    if (rd16(c->r[14] + vst::SEL_MODE) == 0) goto next;
    c->r[4] = rds16(c->r[14] + vst::SEL_GRID);
    GCALL(c, vst::F_060620A0, 0x0606183Cu);
    if ((c->r[0] & 0xFFu) == 0) goto next;
    if (rds16(c->r[14] + vst::SEL_GRID) == vst::GRID_RANDOM) goto next;
    c->r[11] = id_of_cell(rds16(c->r[14] + vst::SEL_GRID));
    wr32(c->r[15], c->r[11]);
    // an earlier row in use on the same id has counted it already, whatever its cell
    for (c->r[10] = 0; c->r[10] < c->r[12]; ++c->r[10])
        if (rd16(row_at(c->r[10]) + vst::SEL_MODE) != 0 &&
            id_of_cell(rds16(row_at(c->r[10]) + vst::SEL_GRID)) == c->r[11])
            goto next;
    c->r[4] = file_name(c->r[11]);
    GCALL(c, k0::F_060090D2, 0x0606189Eu);
    c->r[13] += c->r[0];
next:
    c->r[12] += 1;
    if ((int32_t)c->r[12] < 6) goto row;
    c->r[0] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, vst::SAVES_06061810);
    RTS(c);
}

// 06061324: R0 = a random available id, or the id of the last slot set when the pick would take the
// files past the budget. R8 = the slot, R9 = last, R10 = the total, R11 = the pick, R12 = the steps
// of the replacement walk.
SH2_ENTRY void vstart_06061324(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06061324);
    c->r[10] = 0;
    c->r[9] = 0;
    c->r[8] = 0;
slot:
    c->r[11] = rds8(k0::MATCH_ID + c->r[8]);
    if (c->r[11] == 0xFFFFFFFFu) goto next;
    c->r[9] = c->r[11];
    for (c->r[13] = 0; c->r[13] < c->r[8]; ++c->r[13])
        if (rds8(k0::MATCH_ID + c->r[13]) == c->r[11]) goto next;
    c->r[4] = file_name(c->r[11]);
    GCALL(c, k0::F_060090D2, 0x06061370u);
    c->r[10] += c->r[0];
next:
    c->r[8] += 1;
    if ((int32_t)c->r[8] < 6) goto slot;
    GRANDOM_MOD(c, 45, 0x06061386u, 0x0606138Eu);
    c->r[11] = id_of_cell(c->r[0]);
    if (!available(c->r[11])) {
        // The walk goes on from the cell after last's; when no cell holds an available id it ends
        // on last after one round.
        c->r[14] = cell_after(c->r[9]);
        for (c->r[12] = 0;; ++c->r[12]) {
            if (c->r[12] == 45) {
                c->r[11] = c->r[9];
                break;
            }
            c->r[11] = id_of_cell(c->r[14]);
            if (rds8(k0::AVAILABLE + c->r[11]) != 0) break;
            c->r[14] = cell_after(c->r[11]);
        }
    }
    c->r[4] = file_name(c->r[11]);
    GCALL(c, k0::F_060090D2, 0x06061402u);
    c->r[10] += c->r[0];
    c->r[0] = (int32_t)c->r[10] < (int32_t)vst::FILE_BUDGET ? c->r[11] : c->r[9];
    pop_saves(c, vst::SAVES_06061324);
    RTS(c);
}

// 060612A4: R0 = the letter number after the one every slot set so far shares (6 wrapping to 1, by
// two: 1 gives 3), or a random one when none is set or two differ. R12 = the slot, R13 = the first
// letter seen, R14 = mixed.
SH2_ENTRY void vstart_060612A4(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060612A4);
    c->r[13] = 0;
    c->r[14] = 0;
    for (c->r[12] = 0; c->r[12] < 6; ++c->r[12]) {
        c->r[0] = rd8(k0::MATCH_LETTER + c->r[12]);
        if (c->r[0] == 0) continue;
        if (c->r[13] == 0) {
            c->r[13] = c->r[0];
        } else if (c->r[0] != c->r[13]) {
            c->r[14] = 1;
            break;
        }
    }
    if (c->r[13] != 0 && c->r[14] == 0) {
        c->r[1] = c->r[13] + 1;
        c->r[0] = 6;
        GCALL(c, k0::F_0601B7A4, 0x060612F8u);
    } else {
        GRANDOM_MOD(c, 6, 0x06061304u, 0x0606130Cu);
    }
    c->r[0] += 1;
    pop_saves(c, vst::SAVES_060612A4);
    RTS(c);
}
