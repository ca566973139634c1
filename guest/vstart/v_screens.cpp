// The start screens' common frame: the screen loops of the menu, the stage choice, key assignment,
// tally, records and profile screens, and their panel tasks (title bar, frame box, fixed texts). A loop
// clears the task table, then runs one frame per pass until the per-frame routine reports the end or
// the exit combination is seen; R0 = the result word (0, or -1 after the exit combination).
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

enum screen_kind { MENU, CHOICE, KEYS, TALLY, RECORDS, PROFILE };

// One screen loop: its variables, per-frame routine, saves and the return points of its calls.
struct screen_loop_def {
    screen_kind kind;
    uint32_t state, result, per_frame;
    const sh2_saves *saves;
    uint32_t ret[14];
};

enum {
    R_SETUP_B,
    R_ZFX2,
    R_CLEAR,
    R_BACK,
    R_FRAME0,
    R_KEYMAP,
    R_EXIT_TEST,
    R_OFF,
    R_PER_FRAME,
    R_TASKS,
    R_COLOURS,
    R_FRAME,
    R_CLOSE,
    R_SETUP_A
};

const screen_loop_def menu_loop = {MENU,
                                   vst::MENU_STATE,
                                   vst::MENU_RESULT,
                                   vst::F_060601DA,
                                   &vst::SAVES_06060140,
                                   {0x0606014Au, 0x06060154u, 0x0606015Eu, 0x0606016Cu, 0x06060172u, 0,
                                    0x0606018Au, 0x06060192u, 0x0606019Au, 0x060601A2u, 0x060601AAu,
                                    0x060601B2u, 0, 0x060601C8u}};
const screen_loop_def choice_loop = {CHOICE,
                                     vst::CHOICE_STATE,
                                     vst::CHOICE_RESULT,
                                     vst::F_060647DC,
                                     &vst::SAVES_06064738,
                                     {0x06064742u, 0x0606474Cu, 0x06064756u, 0x06064764u, 0x0606476Au, 0,
                                      0x06064782u, 0x0606478Au, 0x06064792u, 0x0606479Au, 0x060647A2u,
                                      0x060647AAu, 0, 0x060647C0u}};
const screen_loop_def keys_loop = {KEYS,
                                   vst::KEYS_STATE,
                                   vst::KEYS_RESULT,
                                   vst::F_06064C0E,
                                   &vst::SAVES_06064B64,
                                   {0x06064B6Eu, 0x06064B7Au, 0x06064B86u, 0x06064B94u, 0x06064B9Au,
                                    0x06064BA6u, 0x06064BDCu, 0x06064BE4u, 0x06064BECu, 0x06064BF2u,
                                    0x06064BF8u, 0x06064BB6u, 0x06064BFEu, 0x06064C04u}};
const screen_loop_def tally_loop = {TALLY,
                                    vst::TALLY_STATE,
                                    vst::TALLY_RESULT,
                                    vst::F_060653F0,
                                    &vst::SAVES_06065310,
                                    {0x0606531Au, 0x06065324u, 0x0606532Eu, 0x0606533Cu, 0x06065342u, 0,
                                     0x0606535Au, 0x06065362u, 0x0606536Au, 0x06065372u, 0x0606537Au,
                                     0x06065382u, 0, 0x06065398u}};

// The records screens; the profile screen, which keeps its player (R4) and loads the key map of the
// profile the player's slot names at the end (R_KEYMAP), also after the exit.
const screen_loop_def entry_records_loop = {RECORDS,
                                            vst::ENTRY_REC_STATE,
                                            vst::ENTRY_REC_RESULT,
                                            vst::F_06065C6C,
                                            &vst::SAVES_06065BD4,
                                            {0x06065BDEu, 0x06065BE8u, 0x06065BF2u, 0x06065C00u, 0x06065C06u,
                                             0, 0x06065C1Eu, 0x06065C26u, 0x06065C2Eu, 0x06065C36u,
                                             0x06065C3Eu, 0x06065C46u, 0, 0x06065C5Cu}};
const screen_loop_def profile_records_loop = {RECORDS,
                                              vst::PROFILE_REC_STATE,
                                              vst::PROFILE_REC_RESULT,
                                              vst::F_060664AC,
                                              &vst::SAVES_06065BD4,
                                              {0x0606641Eu, 0x06066428u, 0x06066432u, 0x06066440u,
                                               0x06066446u, 0, 0x0606645Eu, 0x06066466u, 0x0606646Eu,
                                               0x06066476u, 0x0606647Eu, 0x06066486u, 0, 0x0606649Cu}};
const screen_loop_def profile_loop = {PROFILE,
                                      vst::PROFILE_PHASE,
                                      vst::PROFILE_RESULT,
                                      vst::F_06066CB0,
                                      &vst::SAVES_06066C0C,
                                      {0x06066C1Au, 0x06066C24u, 0x06066C2Eu, 0x06066C3Cu, 0x06066C42u,
                                       0x06066C94u, 0x06066C5Au, 0x06066C62u, 0x06066C6Au, 0x06066C72u,
                                       0x06066C7Au, 0x06066C82u, 0, 0x06066C9Cu}};

enum { AT_START, AT_CLEAR, AT_HEAD, AT_TAIL };

// R8 = the exit test, R9 = the colour buffer, R10 = the frame end, R11 = -1, R12 = the result word,
// R13 = 1, R14 = the done flag.
void screen_loop(sh2_ctx *c, const screen_loop_def &d, int at) {
    if (at == AT_CLEAR) goto clear;
    if (at == AT_HEAD) goto head;
    if (at == AT_TAIL) goto tail;
    push_saves(c, *d.saves);
    if (d.kind == PROFILE) wr16(vst::PROFILE_PLAYER, sx8(c->r[4]));
    GCALL(c, k0::F_06004270, d.ret[R_SETUP_B]);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, d.ret[R_ZFX2]);
    c->r[3] = k0::LAYER_ENABLE;
    c->r[13] = 1;
clear:
    wr16(c->r[3], c->r[13]);
    GCALL(c, k0::F_0600938C, d.ret[R_CLEAR]);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, d.ret[R_BACK]);
    c->r[10] = k0::F_060043DC;
    GCALL(c, c->r[10], d.ret[R_FRAME0]);
    if (d.kind == KEYS) {
        c->r[4] = rds8(k0::MAPPING_PLAYER);
        GCALL(c, k0::F_060081E0, d.ret[R_KEYMAP]);
    }
    c->r[1] = 0;
    c->r[2] = d.state;
    c->r[12] = d.result;
head:
    wr16(c->r[2], c->r[1]);
    wr16(c->r[12], c->r[1]);
    if (d.kind == CHOICE) wr16(vst::CHOICE_CURSOR, c->r[1]);
    c->r[14] = 0;
    c->r[8] = k0::F_06007FF4;
    c->r[9] = k0::COLOURS;
    c->r[11] = 0xFFFFFFFFu;
tail:
    if (c->r[14] != 0) goto after;
    GCALL(c, c->r[8], d.ret[R_EXIT_TEST]);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, d.ret[R_OFF]);
        wr16(c->r[12], c->r[11]);
        c->r[14] = c->r[13];
    }
    GCALL(c, d.per_frame, d.ret[R_PER_FRAME]);
    if ((c->r[0] & 0xFFFFu) != 0) {
        // the menu ends its last frame (tasks, colours, frame end) first; the other screens at once
        if (d.kind != MENU) goto after;
        c->r[14] = c->r[13];
    }
    GCALL(c, k0::F_0600D730, d.ret[R_TASKS]);
    c->r[4] = c->r[9];
    GCALL(c, k0::F_060071D4, d.ret[R_COLOURS]);
    GCALL(c, c->r[10], d.ret[R_FRAME]);
    goto tail;
after:
    if (d.kind == CHOICE) wr8(k0::STAGE_NUMBER, rd16(vst::CHOICE_CURSOR));
    if (d.kind == KEYS) {
        c->r[4] = rds8(k0::MAPPING_PLAYER);
        GCALL(c, k0::F_06008246, d.ret[R_CLOSE]);
    }
    if (d.kind == PROFILE) {
        c->r[4] = rds16(vst::PROFILE_PLAYER);
        GCALL(c, k0::F_060081E0, d.ret[R_KEYMAP]);
    }
    GCALL(c, k0::F_0600413A, d.ret[R_SETUP_A]);
    c->r[0] = rds16(c->r[12]);
    pop_saves(c, *d.saves);
    RTS(c);
}

}  // namespace

// 06060140: the versus start menu; the frame in which it finishes still runs its tasks and frame end.
SH2_ENTRY void vstart_06060140(sh2_ctx *c) {
    screen_loop(c, menu_loop, AT_START);
}
// 06064738: the stage choice screen; stage_number = the low byte of the cursor, also after the exit.
SH2_ENTRY void vstart_06064738(sh2_ctx *c) {
    screen_loop(c, choice_loop, AT_START);
}
// 06064B64: the key assignment screen; player vs_row3_player's key map is loaded after the set-up and
// stored back at the end, also after the exit.
SH2_ENTRY void vstart_06064B64(sh2_ctx *c) {
    screen_loop(c, keys_loop, AT_START);
}
// 06064B84: the delay slot of the task-table clear: saves pushed, R3 = the zfx2 word 0x20, R13 = 1.
SH2_ENTRY void vstart_06064B84(sh2_ctx *c) {
    screen_loop(c, keys_loop, AT_CLEAR);
}
// 06064BAA: the loop head: R1 = 0, R2 = the state word, R10 = the frame end, R12 = the result word,
// R13 = 1.
SH2_ENTRY void vstart_06064BAA(sh2_ctx *c) {
    screen_loop(c, keys_loop, AT_HEAD);
}
// 06064BD6: the loop tail: R8 = the exit test, R9 = the colour buffer, R10 = the frame end, R11 = -1,
// R12 = the result word, R13 = 1, R14 = the done flag.
SH2_ENTRY void vstart_06064BD6(sh2_ctx *c) {
    screen_loop(c, keys_loop, AT_TAIL);
}
// 06065310: the tally menu.
SH2_ENTRY void vstart_06065310(sh2_ctx *c) {
    screen_loop(c, tally_loop, AT_START);
}
// 06065BD4: the entry records screen.
SH2_ENTRY void vstart_06065BD4(sh2_ctx *c) {
    screen_loop(c, entry_records_loop, AT_START);
}
// 06066414: the profile records screen.
SH2_ENTRY void vstart_06066414(sh2_ctx *c) {
    screen_loop(c, profile_records_loop, AT_START);
}
// 06066C0C: the profile screen of player R4 (its low byte, signed).
SH2_ENTRY void vstart_06066C0C(sh2_ctx *c) {
    screen_loop(c, profile_loop, AT_START);
}
