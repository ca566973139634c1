// The profile screen of one player: its per-frame routine (set-up, fades, the wait for the control
// task's end), its task set-up (frame, control, six player rows, sixteen profile cells, three panels)
// and the control task that walks the player through the profile grid, the profile menu, the name
// entry and the erase confirmation, with the test that keeps the grid cursor off other players'
// profiles.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t B = 0x01u, A_C = 0x06u, A_B_C = 0x07u, START = 0x08u, UP = 0x10u, DOWN = 0x20u,
                   LEFT = 0x40u, RIGHT = 0x80u;
constexpr uint32_t MODE_GRID = 1, MODE_MENU = 2, MODE_NAME = 3, MODE_ERASE = 4, MODE_DONE = 5;
constexpr uint32_t BLANK = 0, DOT = 46, LETTER_A = 65, LETTER_Z = 90;
constexpr uint32_t PROFILE_COUNT = 16, PLAYER_COUNT = 6;

// R14 = the phase word, R13 = the answer.
void profile_step(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06066CB0);
    c->r[15] -= 8;
    c->r[13] = 0;
    c->r[14] = vst::PROFILE_PHASE;
    switch (rd16(c->r[14])) {
    case 0: goto phase0;
    case 1: goto phase1;
    case 2: goto phase2;
    case 3: goto phase3;
    case 4: goto phase4;
    case 5: goto phase5;
    case 6: goto phase6;
    default: goto out;
    }
phase0:
    GCALL(c, vst::F_06066DD0, 0x06066CE6u);
    wr16(vst::PROFILE_INPUT_ON, 0);
    GSCRIPT_NEXT(c);
phase1:
    GFADE(c, k0::F_06009AE2, 16, 99, vst::PROFILE_FADE_IN, 0x06066D00u);
    GCALL(c, k0::F_0600626A, 0x06066D0Au);
    GSCRIPT_NEXT(c);
phase2:
    if (!gtask_done(vst::PROFILE_FADE_IN)) goto out;
    GSCRIPT_NEXT(c);
phase3:
    wr16(vst::PROFILE_INPUT_ON, 1);
    GSCRIPT_NEXT(c);
phase4:
    if (rds16(rd32(vst::PROFILE_CONTROL) + vst::PC_MODE) == MODE_DONE) wr16(c->r[14], 5);
    goto out;
phase5:
    GFADE(c, k0::F_06009B70, 16, 99, vst::PROFILE_FADE_OUT, 0x06066D5Eu);
    GSCRIPT_NEXT(c);
phase6:
    if (!gtask_done(vst::PROFILE_FADE_OUT)) goto out;
    GCALL(c, k0::F_06006276, 0x06066D7Au);
    GSCRIPT_NEXT(c);
    c->r[13] = 1;
out:
    c->r[0] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06066CB0);
    RTS(c);
}

// R14 = the running glyph word, R13 = the running index; locals: +0 s16 x, +2 s16 y.
void profile_tasks(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06066DD0);
    c->r[15] -= 4;
    GNEW_TASK_ANY(c, 48, vst::F_06067798, 0x06066DE6u, 0x06066DF4u);
    GNEW_TASK_TO(c, 40, vst::F_0606714E, vst::PROFILE_CONTROL, 0x06066E00u, 0x06066E0Eu);
    c->r[14] = 0x00010800u;
    c->r[13] = 0;
    wr16(c->r[15], 56);
rows:
    wr16(c->r[15] + 2, 56);
row:
    GNEW_TASK_TO(c, 60, vst::F_0606789C, vst::PROFILE_ROW_TASK, 0x06066E2Cu, 0x06066E3Au);
    wr16(c->r[0] + 8, c->r[13]);
    c->r[13] += 1;
    wr16(c->r[0] + 16, rd16(c->r[15]));
    wr16(c->r[0] + 18, rd16(c->r[15] + 2));
    wr32(c->r[0] + 12, c->r[14]);
    wr16(c->r[15] + 2, rd16(c->r[15] + 2) + 16);
    c->r[14] += 0x400;
    if (c->r[13] == 3) {
        wr16(c->r[15], 184);
        goto rows;
    }
    if (c->r[13] < PLAYER_COUNT) goto row;
    wr16(c->r[15], 64);
    wr16(c->r[15] + 2, 116);
    c->r[13] = 0;
cell:
    GNEW_TASK_TO(c, 116, vst::F_060679AC, vst::PROFILE_CELL_TASK, 0x06066E8Au, 0x06066E98u);
    wr16(c->r[0] + 8, c->r[13]);
    wr16(c->r[0] + 10, rd16(c->r[15]));
    wr16(c->r[0] + 12, rd16(c->r[15] + 2));
    wr32(c->r[0] + 16, c->r[14]);
    wr16(c->r[15], rd16(c->r[15]) + 64);
    c->r[14] += 0x800;
    GREMAINDER(c, c->r[13], 4, 0x06066EBAu);
    c->r[13] += 1;
    if (c->r[0] != 3) goto cell;
    wr16(c->r[15] + 2, rd16(c->r[15] + 2) + 16);
    wr16(c->r[15], 64);
    if ((int32_t)c->r[13] < (int32_t)PROFILE_COUNT) goto cell;
    GNEW_TASK_TO(c, 96, vst::F_06067CB2, vst::PROFILE_MENU_TASK, 0x06066EE6u, 0x06066EF4u);
    wr16(c->r[0] + 8, 32);
    wr16(c->r[0] + 10, 192);
    wr32(c->r[0] + 12, c->r[14]);
    c->r[14] += 0x800;
    GNEW_TASK_TO(c, 76, vst::F_06067E70, vst::PROFILE_ERASE_TASK, 0x06066F16u, 0x06066F24u);
    wr16(c->r[0] + 8, 48);
    wr16(c->r[0] + 10, 192);
    wr32(c->r[0] + 12, c->r[14]);
    c->r[14] += 0x800;
    GNEW_TASK_TO(c, 140, vst::F_06067FBE, vst::PROFILE_STATS_TASK, 0x06066F46u, 0x06066F54u);
    wr16(c->r[0] + 8, 32);
    wr16(c->r[0] + 10, 192);
    wr32(c->r[0] + 12, c->r[14]);
    c->r[15] += 4;
    pop_saves(c, vst::SAVES_06066DD0);
    RTS(c);
}

// ---- Control task: R14 = the block, R13 = the player's slot, R12 = its in-use word and R11 its
// profile as the frame began, R10 = the buttons, R9 = a loop count; locals: +0 the profile record.

uint32_t field(sh2_ctx *c, uint32_t off) {
    return rds16(c->r[14] + off);
}
void set_field(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr16(c->r[14] + off, v);
}
void set_state(sh2_ctx *c, uint32_t s) {
    set_field(c, 2, s);
}
uint32_t cursor_profile(sh2_ctx *c) {
    return field(c, vst::PC_ROW) * 4 + field(c, vst::PC_COLUMN);
}
uint32_t record_of(uint32_t n) {
    return k0::PROFILES + vst::PROFILE_SIZE * n;
}
uint32_t stats_of(uint32_t n) {
    return k0::PROFILE_STATS + vst::STATS_SIZE * n;
}
void clear_stats_of(uint32_t n) {
    wr16(stats_of(n), 0);
    wr16(stats_of(n) + 2, 0);
    wr32(stats_of(n) + 4, 0);
}
// A grid coordinate one step on, wrapping at 0 and 3.
uint32_t wrap4(uint32_t v) {
    return (int32_t)v < 0 ? 3 : (int32_t)v > 3 ? 0 : v;
}

#define SOUND(c, n, ret) GCALL_ARGS((c), k0::F_060084E4, (ret), (n))
// One cursor direction of the grid: sound 0, then the coordinate at `off` stepped by `d` until a profile
// no other player holds is under the cursor; four steps come back where they began.
#define GRID_STEP(c, bit, off, d, ret)                                                                       \
    do {                                                                                                     \
        if ((c)->r[10] & (bit)) {                                                                            \
            SOUND((c), 0, (ret));                                                                            \
            for ((c)->r[9] = 0; (c)->r[9] < 4; ++(c)->r[9]) {                                                \
                set_field((c), (off), wrap4(field((c), (off)) + (uint32_t)(d)));                             \
                GCALL_ARGS((c), vst::F_06067748, (ret) + 0x1Cu, cursor_profile(c));                          \
                if (((c)->r[0] & 0xFFu) == 0) break;                                                         \
            }                                                                                                \
        }                                                                                                    \
    } while (0)
// One choice stepped by LEFT or RIGHT between 0 and `last`: sound 0, then the step, wrapping.
#define CHOICE_STEP(c, bit, off, d, last, ret)                                                               \
    do {                                                                                                     \
        if ((c)->r[10] & (bit)) {                                                                            \
            SOUND((c), 0, (ret));                                                                            \
            (c)->r[0] = field((c), (off)) + (uint32_t)(d);                                                   \
            set_field((c), (off),                                                                            \
                      (int32_t)(c)->r[0]<0 ? (last) : (int32_t)(c)->r[0]>(last) ? 0 : (c)->r[0]);            \
        }                                                                                                    \
    } while (0)

// The next name character up (toward blank) and down (toward "Z") of the ring blank, ".", "A".."Z".
uint32_t char_up(uint32_t ch) {
    if (ch == BLANK) return LETTER_Z;
    if (ch == DOT) return BLANK;
    return ch - 1 < LETTER_A ? DOT : ch - 1;
}
uint32_t char_down(uint32_t ch) {
    if (ch == BLANK) return DOT;
    if (ch == DOT) return LETTER_A;
    return ch + 1 > LETTER_Z ? BLANK : ch + 1;
}
uint32_t name_char_at(sh2_ctx *c) {
    return rd32(c->r[15]) + 2 + 2 * field(c, vst::PC_POSITION);
}

void profile_control(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606714E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd16(vst::PROFILE_INPUT_ON) != 0) {
        GPAD_READ(c, rds16(vst::PROFILE_PLAYER), c->r[14] + vst::PC_PAD, 0x06067170u);
    } else {
        set_field(c, vst::PC_PAD + 2, 0);
        set_field(c, vst::PC_PAD + 4, 0);
        set_field(c, vst::PC_PAD + 6, 0);
    }
    c->r[13] = k0::PROFILE_LINKS + 4 * rds16(vst::PROFILE_PLAYER);
    c->r[12] = rds16(c->r[13]);
    c->r[11] = rds16(c->r[13] + 2);
    // A slot that names no profile of the grid counts as not in use.
    if (c->r[11] >= PROFILE_COUNT) c->r[12] = 0;
    switch (rd16(c->r[14] + 2)) {
    case 0: goto place;
    case 1: goto grid_setup;
    case 2: goto grid;
    case 3: goto menu_setup;
    case 4: goto menu;
    case 5: goto name_setup;
    case 6: goto name;
    case 7: goto erase_setup;
    case 8: goto erase;
    case 9: goto finish;
    default: goto out;
    }

place:
    if (c->r[12] != 0) {
        GREMAINDER(c, c->r[11], 4, 0x06067202u);
        set_field(c, vst::PC_COLUMN, c->r[0]);
        set_field(c, vst::PC_ROW, (int32_t)c->r[11] / 4);
        set_state(c, 3);
        goto out;
    }
    for (c->r[9] = 0; c->r[9] < PROFILE_COUNT; ++c->r[9]) {
        GCALL_ARGS(c, vst::F_06067748, 0x06067228u, c->r[9]);
        if ((c->r[0] & 0xFFu) == 0) break;
    }
    GREMAINDER(c, c->r[9], 4, 0x0606723Cu);
    set_field(c, vst::PC_COLUMN, c->r[0]);
    set_field(c, vst::PC_ROW, c->r[9] / 4);
    set_state(c, 1);
    goto out;

grid_setup:
    wr16(c->r[13], 0);
    GCALL_ARGS(c, k0::F_060080C4, 0x0606726Cu, c->r[14] + vst::PC_REPEAT, 32, 4, 0xF0);
    set_field(c, vst::PC_MODE, MODE_GRID);
    set_state(c, 2);
grid:
    GCALL_ARGS(c, k0::F_060080D8, 0x06067286u, c->r[14] + vst::PC_REPEAT, c->r[14] + vst::PC_PAD);
    c->r[10] = rd16(c->r[14] + vst::PC_PAD + 4);
    if (c->r[10] & START) {
        SOUND(c, 1, 0x06067296u);
        set_state(c, 9);
        goto out;
    }
    if (c->r[10] & A_C) {
        SOUND(c, 1, 0x060672AAu);
        set_state(c, 3);
        goto out;
    }
    GRID_STEP(c, LEFT, vst::PC_COLUMN, -1, 0x060672C0u);
    GRID_STEP(c, RIGHT, vst::PC_COLUMN, 1, 0x06067300u);
    GRID_STEP(c, UP, vst::PC_ROW, -1, 0x06067340u);
    GRID_STEP(c, DOWN, vst::PC_ROW, 1, 0x06067380u);
    goto out;

menu_setup:
    wr16(c->r[13], 1);
    wr16(c->r[13] + 2, cursor_profile(c));
    set_field(c, vst::PC_ITEM, rd16(record_of(cursor_profile(c))) != 0 ? 0 : 1);
    set_field(c, vst::PC_MODE, MODE_MENU);
    set_state(c, 4);
menu:
    c->r[10] = rd16(c->r[14] + vst::PC_PAD + 4);
    if (c->r[10] & START) {
        SOUND(c, 1, 0x060673F2u);
        set_state(c, 9);
        goto out;
    }
    if (c->r[10] & B) {
        SOUND(c, 1, 0x06067406u);
        set_state(c, 1);
        goto out;
    }
    if (c->r[10] & A_C) {
        c->r[0] = field(c, vst::PC_ITEM);
        set_state(c, c->r[0] == 0 ? 9 : c->r[0] == 1 ? 5 : c->r[0] == 2 ? 7 : 1);
        SOUND(c, 1, 0x06067446u);
        goto out;
    }
    CHOICE_STEP(c, LEFT, vst::PC_ITEM, -1, 3, 0x0606745Au);
    CHOICE_STEP(c, RIGHT, vst::PC_ITEM, 1, 3, 0x06067478u);
    goto out;

name_setup:
    set_field(c, vst::PC_MODE, MODE_NAME);
    wr32(c->r[15], record_of(cursor_profile(c)));
    if (rd16(rd32(c->r[15])) == 0) {
        c->r[0] = rd32(c->r[15]);
        wr16(c->r[0], 1);
        wr16(c->r[0] + 2, LETTER_A);
        wr16(c->r[0] + 4, LETTER_A);
        wr16(c->r[0] + 6, LETTER_A);
        wr16(c->r[0] + 8, 0xFFFFu);
        for (c->r[1] = 0; c->r[1] < 8; ++c->r[1])
            wr8(c->r[0] + 10 + c->r[1], rd8(k0::PAD_KEY_MAP + 8 * rds16(vst::PROFILE_PLAYER) + c->r[1]));
        clear_stats_of(cursor_profile(c));
    }
    set_field(c, vst::PC_POSITION, 0);
    GCALL_ARGS(c, k0::F_060080C4, 0x06067526u, c->r[14] + vst::PC_REPEAT, 32, 6, UP | DOWN);
    set_state(c, 6);
name:
    GCALL_ARGS(c, k0::F_060080D8, 0x0606753Eu, c->r[14] + vst::PC_REPEAT, c->r[14] + vst::PC_PAD);
    wr32(c->r[15], record_of(cursor_profile(c)));
    c->r[10] = rd16(c->r[14] + vst::PC_PAD + 4);
    if (c->r[10] & START) {
        SOUND(c, 1, 0x06067552u);
        set_state(c, 9);
        goto out;
    }
    if (c->r[10] & A_B_C) {
        SOUND(c, 1, 0x06067566u);
        set_state(c, 3);
        goto out;
    }
    if (c->r[10] & UP) {
        SOUND(c, 0, 0x0606757Au);
        wr16(name_char_at(c), char_up(rd16(name_char_at(c))));
    }
    if (c->r[10] & DOWN) {
        SOUND(c, 0, 0x060675BAu);
        wr16(name_char_at(c), char_down(rd16(name_char_at(c))));
    }
    CHOICE_STEP(c, LEFT, vst::PC_POSITION, -1, 2, 0x060675FAu);
    CHOICE_STEP(c, RIGHT, vst::PC_POSITION, 1, 2, 0x06067618u);
    goto out;

erase_setup:
    set_field(c, vst::PC_MODE, MODE_ERASE);
    set_field(c, vst::PC_ERASE, 1);
    set_state(c, 8);
erase:
    c->r[10] = rd16(c->r[14] + vst::PC_PAD + 4);
    if (c->r[10] & START) {
        SOUND(c, 1, 0x06067662u);
        set_state(c, 9);
        goto out;
    }
    if (c->r[10] & B) {
        SOUND(c, 1, 0x06067676u);
        set_state(c, 3);
        goto out;
    }
    if (c->r[10] & A_C) {
        SOUND(c, 1, 0x0606768Au);
        if (field(c, vst::PC_ERASE) == 0) {
            c->r[0] = record_of(cursor_profile(c));
            wr16(c->r[0], 0);
            wr16(c->r[0] + 2, 0xFFFFu);
            for (c->r[1] = 0; c->r[1] < 8; ++c->r[1]) wr8(c->r[0] + 10 + c->r[1], 0);
            clear_stats_of(cursor_profile(c));
        }
        set_state(c, 3);
        goto out;
    }
    CHOICE_STEP(c, LEFT, vst::PC_ERASE, -1, 1, 0x060676FAu);
    CHOICE_STEP(c, RIGHT, vst::PC_ERASE, 1, 1, 0x06067718u);
    goto out;

finish:
    if (c->r[12] != 0 && rd16(record_of(c->r[11])) == 0) wr16(c->r[13], 0);
    set_field(c, vst::PC_MODE, MODE_DONE);
    set_state(c, 10);
out:
    c->r[15] += 4;
    pop_saves(c, vst::SAVES_0606714E);
    RTS(c);
}

}  // namespace

// 06066CB0: the profile screen's per-frame routine; R0 = 1 in the frame in which the fade-out ended.
SH2_ENTRY void vstart_06066CB0(sh2_ctx *c) {
    profile_step(c);
}
// 06066DD0: the profile screen's 27 tasks, first fit from record 0, with their places and glyph words.
SH2_ENTRY void vstart_06066DD0(sh2_ctx *c) {
    profile_tasks(c);
}
// 0606714E: the profile screen's control task, R4 = its block; the only task that reads the pad and
// changes the profiles, the player's slot and their statistics.
SH2_ENTRY void vstart_0606714E(sh2_ctx *c) {
    profile_control(c);
}
// 06067748: R0 = 1 when a player other than profile_player holds profile R4 (the first slot in use
// that names it decides), else 0.
SH2_ENTRY void vstart_06067748(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06067748);
    c->r[0] = 0;
    for (c->r[14] = 0; c->r[14] < PLAYER_COUNT; ++c->r[14]) {
        c->r[12] = k0::PROFILE_LINKS + 4 * c->r[14];
        if (rd16(c->r[12]) != 0 && rd16(c->r[12] + 2) == (c->r[4] & 0xFFFFu)) {
            c->r[0] = c->r[14] == rds16(vst::PROFILE_PLAYER) ? 0 : 1;
            break;
        }
    }
    pop_saves(c, vst::SAVES_06067748);
    RTS(c);
}

#undef SOUND
#undef GRID_STEP
#undef CHOICE_STEP
