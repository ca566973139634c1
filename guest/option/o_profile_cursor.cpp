// The profile screen's cursor task: the screen player's pad leads through the grid of sixteen
// profiles, the choice menu on a profile (finish, name, erase, back), naming (three characters),
// the erase confirmation and the finish. It writes the player's profile link, creates, renames and
// erases profile records and clears their tallies; its mode word tells the drawing tasks and the
// phase routine what to show. Registers from the prologue on: R14 = the task, R13 = 0, R12 = the
// sound request, R11 = 3, R10 = 8, R9 = 1, R8 = the profile records, R7/R6 = the link's two words.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

// Task fields.
constexpr uint32_t PHASE = 2, MODE = 8, CHOICE = 10, POSITION = 12, ANSWER = 14, COLUMN = 16, ROW = 18;
constexpr uint32_t PAD = 20, NEW = 24, REPEAT = 28;

// Button bits.
constexpr uint32_t B_RIGHT = 0x80, B_LEFT = 0x40, B_DOWN = 0x20, B_UP = 0x10, B_START = 0x08, B_A = 0x04,
                   B_C = 0x02, B_B = 0x01;

uint32_t t(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off;
}
uint32_t link() {
    return k0::PROFILE_LINKS + 4 * rds16(PROFILE_PLAYER);
}
uint32_t cell(sh2_ctx *c) {
    return 4 * rds16(t(c, ROW)) + rds16(t(c, COLUMN));
}
uint32_t profile(uint32_t n) {
    return k0::PROFILES + 18 * n;
}
bool in_use(uint32_t n) {
    return rd16(profile(n)) != 0;
}
bool pressed(sh2_ctx *c, uint32_t bits) {
    return (rd16(t(c, NEW)) & bits) != 0;
}

// Another player (0..5) than the screen's linked to profile n.
bool taken(uint32_t n) {
    for (uint32_t e = 0; e < 6; ++e) {
        const uint32_t l = k0::PROFILE_LINKS + 4 * e;
        if (rd16(l) != 0 && (uint16_t)rd16(l + 2) == (uint16_t)n)
            return e != (uint32_t)(int32_t)rds16(PROFILE_PLAYER);
    }
    return false;
}

void clear_tally(uint32_t n) {
    const uint32_t a = k0::PROFILE_STATS + 8 * n;
    wr16(a, 0);
    wr16(a + 2, 0);
    wr32(a + 4, 0);
}

// A step of a menu cursor at off over 0..last, wrapping.
void cursor_step(sh2_ctx *c, uint32_t off, int32_t by, int32_t last) {
    int32_t v = (int32_t)rds16(t(c, off)) + by;
    if (v < 0) v = last;
    if (v > last) v = 0;
    wr16(t(c, off), (uint32_t)v);
}

// A grid step along the column or the row, on while the cell reached is taken; a whole lap ends on
// the cell it started from.
void grid_step(sh2_ctx *c, uint32_t off, int32_t by) {
    const uint32_t from = rds16(t(c, off));
    for (int k = 0; k < 4; ++k) {
        cursor_step(c, off, by, 3);
        if (!taken(cell(c))) return;
    }
    wr16(t(c, off), from);
}

// The character code at the naming position one step up or down the cycle blank, full stop, A..Z.
uint32_t code_step(uint32_t code, bool down) {
    if (down) {
        if (code == 0) return 46;
        if (code == 46) return 65;
        return code + 1 > 90 ? 0 : code + 1;
    }
    if (code == 0) return 90;
    if (code == 46) return 0;
    return (int32_t)(code - 1) <= 64 ? 46 : code - 1;
}

// A new profile at the cursor's cell: in use, the name A A A, the screen player's key map copied into
// it byte by byte, its tally cleared.
void new_profile(sh2_ctx *c) {
    const uint32_t n = cell(c), r = profile(n);
    wr16(r, 1);
    wr16(r + 2, 65);
    wr16(r + 4, 65);
    wr16(r + 6, 65);
    wr16(r + 8, 0xFFFF);
    const uint32_t map = k0::PAD_KEY_MAP + 8 * rds16(PROFILE_PLAYER);
    for (uint32_t k = 0; k < 8; ++k) wr8(r + 10 + k, rd8(map + k));
    clear_tally(n);
}

enum at { AT_START, AT_PHASE1_TAIL, AT_GRID, AT_GRID_RIGHT, AT_GRID_DOWN, AT_KEY_MAP_COPY, AT_NAMING_REPEAT };

// Offsets of the phase table's entries (from 0x0606347C) that lead to the handlers of phases 0..10.
constexpr int16_t kPhaseOffsets[11] = {38, 132, 158, 412, 472, 626, 790, 1108, 1122, 1338, 1376};

void cursor_body(sh2_ctx *c, at entry) {
    int phase = 0;
    bool linked_at_start = c->r[7] != 0;
    switch (entry) {
    case AT_PHASE1_TAIL: goto phase1_tail;
    case AT_GRID: goto grid;
    case AT_GRID_RIGHT: goto grid_right;
    case AT_GRID_DOWN: goto grid_down;
    case AT_KEY_MAP_COPY: goto key_map_copy;
    case AT_NAMING_REPEAT: goto naming_repeat;
    default: break;
    }
    push_saves(c, SAVES_060633F6);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = k0::F_060084E4;
    c->r[11] = 3;
    c->r[10] = 8;
    c->r[9] = 1;
    c->r[8] = k0::PROFILES;
    if (rd16(PROFILE_INPUT) != 0) {
        GPAD_READ(c, rds16(PROFILE_PLAYER), t(c, PAD), 0x06063424u);
    } else {
        wr16(t(c, PAD + 2), 0);
        wr16(t(c, NEW), 0);
        wr16(t(c, PAD + 6), 0);
    }
    c->r[5] = k0::PROFILE_LINKS;
    c->r[4] = link();
    c->r[7] = rds16(c->r[4]);
    c->r[6] = rds16(c->r[4] + 2);
    linked_at_start = c->r[7] != 0;
    {
        const uint32_t p = rd16(t(c, PHASE));
        if (p > 10) goto out;
        const int16_t off = (int16_t)rd16(PHASE_TABLE + 2 * p);
        phase = -1;
        for (int k = 0; k < 11; ++k)
            if (kPhaseOffsets[k] == off) phase = k;
        if (phase < 0) GJUMP(c, PHASE_BASE + (uint32_t)(int32_t)off);
    }
    for (;;) {
        switch (phase) {
        case 0:
            if (c->r[7] != 0) {
                c->r[1] = c->r[6];
                c->r[0] = 4;
                GCALL(c, k0::F_0601B7A4, 0x060634B0u);
                wr16(t(c, COLUMN), c->r[0]);
                wr16(t(c, ROW), (uint32_t)((int32_t)(int16_t)c->r[6] / 4));
                wr16(t(c, PHASE), 3);
                goto out;
            }
            // The search keeps its profile number in the column word.
            for (wr16(t(c, COLUMN), 0);; wr16(t(c, COLUMN), rd16(t(c, COLUMN)) + 1)) {
                c->r[4] = rds16(t(c, COLUMN));
                GCALL(c, F_060639F0, 0x060634D2u);
                if (c->r[0] == 0 || rd16(t(c, COLUMN)) >= 15) break;
            }
            {
                const uint32_t n = rds16(t(c, COLUMN));
                c->r[1] = n;
                c->r[0] = 4;
                GCALL(c, k0::F_0601B7A4, 0x060634E6u);
                wr16(t(c, ROW), rds16(t(c, COLUMN)) / 4);
                wr16(t(c, COLUMN), c->r[0]);
            }
            wr16(t(c, PHASE), 1);
            goto out;
        case 1:
            wr16(link(), 0);
            c->r[6] = 4;
        phase1_tail:
            c->r[4] = t(c, REPEAT);
            c->r[5] = 32;
            c->r[7] = 0xF0;
            GCALL(c, k0::F_060080C4, 0x0606350Eu);
            wr16(t(c, MODE), 1);
            wr16(t(c, PHASE), 2);
            phase = 2;
            continue;
        case 2:
            c->r[4] = t(c, REPEAT);
            c->r[5] = t(c, PAD);
            GCALL(c, k0::F_060080D8, 0x06063526u);
        grid:
            if (pressed(c, B_START)) {
                GCALL_ARGS(c, c->r[12], 0x0606353Au, 1);
                wr16(t(c, PHASE), 9);
                goto out;
            }
            if (pressed(c, B_A | B_C)) {
                GCALL_ARGS(c, c->r[12], 0x0606354Eu, 1);
                wr16(t(c, PHASE), 3);
                goto out;
            }
            if (pressed(c, B_LEFT)) {
                GCALL_ARGS(c, c->r[12], 0x06063560u, 0);
                grid_step(c, COLUMN, -1);
            }
        grid_right:
            if (pressed(c, B_RIGHT)) {
                GCALL_ARGS(c, c->r[12], 0x0606358Au, 0);
                grid_step(c, COLUMN, 1);
            }
            if (pressed(c, B_UP)) {
                GCALL_ARGS(c, c->r[12], 0x060635B8u, 0);
                grid_step(c, ROW, -1);
            }
        grid_down:
            if (pressed(c, B_DOWN)) {
                GCALL_ARGS(c, c->r[12], 0x060635EEu, 0);
                grid_step(c, ROW, 1);
            }
            goto out;
        case 3:
            wr16(link(), 1);
            wr16(link() + 2, cell(c));
            wr16(t(c, CHOICE), in_use(cell(c)) ? 0 : 1);
            wr16(t(c, MODE), 2);
            wr16(t(c, PHASE), 4);
            phase = 4;
            continue;
        case 4:
            if (pressed(c, B_START)) {
                GCALL_ARGS(c, c->r[12], 0x06063690u, 1);
                wr16(t(c, PHASE), 9);
                goto out;
            }
            if (pressed(c, B_B)) {
                GCALL_ARGS(c, c->r[12], 0x060636A4u, 1);
                wr16(t(c, PHASE), 1);
                goto out;
            }
            if (pressed(c, B_A | B_C)) {
                static const uint16_t next[4] = {9, 5, 7, 1};
                wr16(t(c, PHASE), next[rd16(t(c, CHOICE)) & 3]);
                GCALL_ARGS(c, c->r[12], 0x060636D6u, 1);
                goto out;
            }
            if (pressed(c, B_LEFT)) {
                GCALL_ARGS(c, c->r[12], 0x060636E6u, 0);
                cursor_step(c, CHOICE, -1, 3);
            }
            if (pressed(c, B_RIGHT)) {
                GCALL_ARGS(c, c->r[12], 0x06063704u, 0);
                cursor_step(c, CHOICE, 1, 3);
            }
            goto out;
        case 5: {
            wr16(t(c, MODE), 3);
            if (!in_use(cell(c))) {
            key_map_copy:
                new_profile(c);
            }
            wr16(t(c, POSITION), 0);
            c->r[4] = t(c, REPEAT);
            c->r[5] = 32;
            c->r[6] = 6;
            c->r[7] = 0x30;
            GCALL(c, k0::F_060080C4, 0x0606377Cu);
            wr16(t(c, PHASE), 6);
            phase = 6;
            continue;
        }
        case 6:
            c->r[3] = k0::F_060080D8;
        naming_repeat:
            c->r[4] = t(c, REPEAT);
            c->r[5] = t(c, PAD);
            GCALL(c, c->r[3], 0x060637A0u);
            if (pressed(c, B_START)) {
                GCALL_ARGS(c, c->r[12], 0x060637B4u, 1);
                wr16(t(c, PHASE), 9);
                goto out;
            }
            if (pressed(c, B_A | B_B | B_C)) {
                GCALL_ARGS(c, c->r[12], 0x060637C8u, 1);
                wr16(t(c, PHASE), 3);
                goto out;
            }
            if (pressed(c, B_UP)) {
                GCALL_ARGS(c, c->r[12], 0x060637DAu, 0);
                const uint32_t a = profile(cell(c)) + 2 + 2 * rds16(t(c, POSITION));
                wr16(a, code_step(rd16(a), false));
            }
            if (pressed(c, B_DOWN)) {
                GCALL_ARGS(c, c->r[12], 0x06063868u, 0);
                const uint32_t a = profile(cell(c)) + 2 + 2 * rds16(t(c, POSITION));
                wr16(a, code_step(rd16(a), true));
            }
            if (pressed(c, B_LEFT)) {
                GCALL_ARGS(c, c->r[12], 0x060638F8u, 0);
                cursor_step(c, POSITION, -1, 2);
            }
            if (pressed(c, B_RIGHT)) {
                GCALL_ARGS(c, c->r[12], 0x0606391Au, 0);
                cursor_step(c, POSITION, 1, 2);
            }
            goto out;
        case 7:
            wr16(t(c, MODE), 4);
            wr16(t(c, ANSWER), 1);
            wr16(t(c, PHASE), 8);
            phase = 8;
            continue;
        case 8:
            if (pressed(c, B_START)) {
                GCALL_ARGS(c, c->r[12], 0x06063956u, 1);
                wr16(t(c, PHASE), 9);
                goto out;
            }
            if (pressed(c, B_B)) {
                GCALL_ARGS(c, c->r[12], 0x0606396Au, 1);
                wr16(t(c, PHASE), 3);
                goto out;
            }
            if (pressed(c, B_A | B_C)) {
                GCALL_ARGS(c, c->r[12], 0x0606397Cu, 1);
                if (rd16(t(c, ANSWER)) == 0) {
                    const uint32_t n = cell(c), r = profile(n);
                    wr16(r, 0);
                    wr16(r + 2, 0xFFFF);
                    for (uint32_t k = 0; k < 8; ++k) wr8(r + 10 + k, 0);
                    clear_tally(n);
                }
                wr16(t(c, PHASE), 3);
                goto out;
            }
            if (pressed(c, B_LEFT)) {
                GCALL_ARGS(c, c->r[12], 0x060639BAu, 0);
                cursor_step(c, ANSWER, -1, 1);
            }
            if (pressed(c, B_RIGHT)) {
                GCALL_ARGS(c, c->r[12], 0x060639D6u, 0);
                cursor_step(c, ANSWER, 1, 1);
            }
            goto out;
        case 9:
            if (linked_at_start && !in_use(rds16(link() + 2))) wr16(link(), 0);
            wr16(t(c, MODE), 5);
            wr16(t(c, PHASE), 10);
            goto out;
        default: goto out;
        }
    }
out:
    pop_saves(c, SAVES_060633F6);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_060633F6(sh2_ctx *c) {
    cursor_body(c, AT_START);
}
SH2_ENTRY void option_06063504(sh2_ctx *c) {
    cursor_body(c, AT_PHASE1_TAIL);
}
SH2_ENTRY void option_0606352A(sh2_ctx *c) {
    cursor_body(c, AT_GRID);
}
SH2_ENTRY void option_06063572(sh2_ctx *c) {
    cursor_body(c, AT_GRID_RIGHT);
}
SH2_ENTRY void option_060635E0(sh2_ctx *c) {
    cursor_body(c, AT_GRID_DOWN);
}
// 06063760: inside the naming set-up's copy of the key map into a new profile: the new profile's
// fields from the first (in use, the name, the key map's bytes, the tally: each the same value when the
// guest wrote it before the point), then the rest of the set-up.
SH2_ENTRY void option_06063760(sh2_ctx *c) {
    cursor_body(c, AT_KEY_MAP_COPY);
}
SH2_ENTRY void option_06063796(sh2_ctx *c) {
    cursor_body(c, AT_NAMING_REPEAT);
}

// R0 = 1 when a player other than the screen's is linked to profile R4 (the first linked player
// with that profile decides).
SH2_ENTRY void option_060639F0(sh2_ctx *c) {
    push_saves(c, SAVES_060639F0);
    c->r[0] = taken(c->r[4]) ? 1 : 0;
    pop_saves(c, SAVES_060639F0);
    RTS(c);
}
