// The story-mode entry and main loop: one routine from 06060000 up to 060609BC. The kernel's mode
// manager calls 06060000 once for a whole run of the story mode; the loop loads the party and each
// stage overlay in turn, enters the stage, runs the frames of the stage and, after a stage's end, picks
// the next stage from the stage-flow table of the module image. The frame is shared by 06060004 and the
// frame tail 060606F4: R15 = S - 124 (S = R15 at the call), the saves above the 92 bytes of locals.
// R8 = the party slots, R9 = 1, R10 = 2, R11 = the next-stage byte, R12 = the end-request byte, R13 =
// the loop state (0 party loading, 1 stage entry, 2 stage running, 3 leaving, 4 return), R14 = 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Locals of the frame (offsets from R15).
constexpr uint32_t RUN = 0;     // u32 run status; the next load address while the party loads
constexpr uint32_t SLOT = 4;    // s16 party-loading slot counter, then scroll value A
constexpr uint32_t HELD = 8;    // s16 held buttons of player 0; the CD-DA level in the countdown
constexpr uint32_t PHASE = 12;  // u32 opening phase 0, 1, 2
constexpr uint32_t SCR_C = 16;  // s16 scroll value C
constexpr uint32_t SCR_B = 20;  // s16 scroll value B
constexpr uint32_t CARD = 24;   // the opening card's kernel draw record (kind 3)
constexpr uint32_t SET = 84;    // s16 x 3: sound sets combined, slot 1, slot 2
constexpr uint32_t LOCALS = 92;

uint32_t fr(sh2_ctx *c, uint32_t off) {
    return c->r[15] + off;
}

// Step of the pad word for a debug stage skip.
uint32_t debug_step(uint32_t held) {
    switch (held & 0x7007u) {
    case 0x0001: return 3;
    case 0x0002: return 4;
    case 0x0004: return 2;
    case 0x1000: return 0;
    default: return 1;
    }
}

// The pad controls of the debug switch (no calls): defeat or revive the players, skip stages.
void debug_controls(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    held &= 0xFFFFu;
    pressed &= 0xFFFFu;
    if ((held & 0xFF0Fu) == 0x7000u) {
        for (int pass = 0; pass < 2; ++pass) {
            if (pressed != (pass == 0 ? 0x0020u : 0x0010u)) continue;
            for (uint32_t i = 1; i <= 2; ++i) {
                uint32_t a = rd32(k0::STORY_ACTORS + 4 * i);
                if ((int32_t)rds8(c->r[8] + i) < 0 || a == 0) continue;
                if (pass == 0) {
                    wr16(a + 242, 0xFFFFu);
                    wr8(a + 275, 12);
                } else {
                    wr16(a + 242, rd16(a + 244));
                }
            }
        }
    }
    if ((pressed & 0x0008u) && (held & 0x8000u)) {
        wr8(c->r[12], 0xFE);
        uint32_t step = debug_step(held);
        int32_t cur = (int32_t)rds8(k0::STORY_STAGE);
        int32_t next = (held & 0x0800u) ? cur - (int32_t)step : cur + (int32_t)step;
        if (next < 0)
            next = 63;
        else if (next > 63)
            next = 0;
        wr8(c->r[11], (uint32_t)next);
    }
}

// Saved copies of the two players' character records.
void save_player_records() {
    for (uint32_t i = 1; i <= 2; ++i)
        for (uint32_t o = 0; o < k0::CHAR_SIZE; o += 4)
            wr32(k0::SAVED_CHARS + k0::CHAR_SIZE * i + o, rd32(k0::CHARS + k0::CHAR_SIZE * i + o));
}

// The party is lost: both player slots empty and neither player has a live actor without a sub-task.
void party_lost_test(sh2_ctx *c) {
    if ((int32_t)rds8(c->r[8] + 1) >= 0 || (int32_t)rds8(c->r[8] + 2) >= 0) return;
    for (uint32_t i = 1; i <= 2; ++i)
        if (rd32(k0::STORY_SUBTASKS + 4 * i) == 0 && rd32(k0::STORY_ACTORS + 4 * i) != 0) return;
    save_player_records();
    wr8(c->r[12], 0xFF);
    wr32(fr(c, RUN), 3);
}

// The combined sound set of the two players' sound indices.
uint32_t combined_set(int32_t a, int32_t b) {
    if (a == -1) return (uint32_t)b;
    if (b == -1) return (uint32_t)a;
    int32_t lo = a <= b ? a : b, hi = a <= b ? b : a;
    int32_t set = lo;
    if (set == 0) set = hi + 4;
    if (set == 1) set = hi + 7;
    if (set == 2) set = hi + 9;
    if (set == 3) set = hi + 10;
    return (uint32_t)set;
}

// Stage flow, after the countdown of a normal end: the case of the current stage; false when its
// offset is none of the table's own and the routine continues at the computed address.
bool stage_flow(sh2_ctx *c, uint32_t *target) {
    uint32_t s = rd8(k0::STORY_STAGE);
    uint32_t off = 198;
    if (s < 64) off = rds16(game::FLOW_TABLE + 2 * s);
    switch (off) {
    case 136:
        wr8(c->r[12], 2);
        c->r[13] = 3;
        break;
    case 140:
        wr8(c->r[11], 0);
        wr8(k0::ENDING, 0);
        wr8(c->r[12], 1);
        c->r[13] = 3;
        break;
    case 148:
        wr8(c->r[11], 0);
        wr8(k0::ENDING, 1);
        wr8(c->r[12], 1);
        c->r[13] = 3;
        break;
    case 156:
        wr8(c->r[11], 0);
        wr8(k0::ENDING, rd8(k0::ENDING) + 2);
        wr8(c->r[12], 1);
        c->r[13] = 3;
        break;
    case 168:
        wr8(c->r[11], 0);
        wr8(k0::ENDING, 4);
        wr8(c->r[12], 1);
        c->r[13] = 3;
        break;
    case 178:
        wr8(c->r[11], 0);
        wr8(k0::ENDING, rd8(k0::ENDING) + 5);
        wr8(c->r[12], 1);
        c->r[13] = 3;
        break;
    case 192:
        wr32(fr(c, PHASE), 2);
        c->r[13] = 0;
        break;
    case 198:
        wr32(fr(c, PHASE), 2);
        c->r[13] = 1;
        break;
    default: *target = game::FLOW_BASE + off; return false;
    }
    wr8(k0::STORY_STAGE, rd8(c->r[11]));
    wr8(c->r[11], rd8(c->r[11]) + 1);
    int32_t now = (int32_t)rds8(k0::STORY_STAGE);
    bool absent = now <= 2 || now == 5 || now == 11 || now == 28;
    wr8(c->r[8], absent ? 0xFF : 0);
    return true;
}

void card_fields(sh2_ctx *c) {
    uint32_t r = fr(c, CARD);
    wr16(r + 2, 0);
    wr16(r + 6, 0);
    wr16(r + 12, 0x0030);
    wr16(r + 14, 0x0060);
    wr16(r + 16, 0x0100);
    wr16(r + 18, 0x0100);
    wr16(r + 20, 0);
    wr16(r + 24, 9);
    wr16(r + 26, 0x1C10);
    wr16(r + 28, 0x01FF);
    wr16(r + 34, 0);
    wr32(r + 36, 0x0001B800u);
}

// The opening phase's zfx2 register words: priorities, window, colour offsets (A = -255 on all three).
void opening_registers() {
    static const uint16_t regs[][2] = {{0xF0, 0x0506}, {0xF2, 0x0400},  {0xF4, 0x0503},  {0xF6, 0},
                                       {0xF8, 0x0204}, {0xFA, 0},       {0xEC, 0x0140},  {0x110, 0x0023},
                                       {0x112, 0},     {0x118, 0xFF01}, {0x116, 0xFF01}, {0x114, 0xFF01},
                                       {0x11E, 0},     {0x11C, 0},      {0x11A, 0}};
    for (auto &r : regs) wr16(k0::ZFX2_SHADOW + r[0], r[1]);
}

// Clears the colours from entry `first` on of a 2048-entry table.
void clear_colours(uint32_t table, uint32_t first) {
    for (uint32_t i = first; i < 2048; ++i) wr16(table + 2 * i, 0);
}

// One step of the party loading: resource R5 to the load address, which moves on to the end address.
#define LOAD_RESOURCE(c, res, ret)                                                                           \
    do {                                                                                                     \
        (c)->r[4] = rd32(fr((c), RUN));                                                                      \
        (c)->r[5] = (res);                                                                                   \
        GCALL((c), game::F_06060DFE, (ret));                                                                 \
        wr32(fr((c), RUN), (c)->r[0]);                                                                       \
    } while (0)

// One drawing of the card: the stage-title picture, then its frame.
#define DRAW_CARD(c, ret1, ret2)                                                                             \
    do {                                                                                                     \
        wr16(fr((c), CARD) + 14, 0x0060);                                                                    \
        wr32(fr((c), CARD) + 36, 0x0001B800u);                                                               \
        (c)->r[4] = fr((c), CARD);                                                                           \
        GCALL((c), k0::F_06010E68, (ret1));                                                                  \
        wr16(fr((c), CARD) + 14, 0x0080);                                                                    \
        wr32(fr((c), CARD) + 36, 0x000001BFu);                                                               \
        (c)->r[4] = fr((c), CARD);                                                                           \
        GCALL((c), k0::F_06010E68, (ret2));                                                                  \
    } while (0)

enum { AT_START, AT_TAIL };

void story_main(sh2_ctx *c, int at) {
    uint32_t v = 0, target = 0;
    if (at == AT_TAIL) goto frame_tail;
    push_saves(c, game::SAVES_06060000, 1);
    c->r[15] -= LOCALS;
    wr32(fr(c, RUN), 0);
    wr32(fr(c, PHASE), 0);
    c->r[13] = 0;
    c->r[8] = k0::STORY_PARTY;
    c->r[9] = 1;
    c->r[10] = 2;
    c->r[11] = k0::STORY_NEXT;
    c->r[12] = k0::STORY_END;
    GCALL(c, k0::F_06004270, 0x06060020u);
    c->r[4] = k0::ZFX2_VRAM;
    c->r[5] = 0;
    c->r[6] = 0x20000;
    GCALL(c, k0::F_06009930, 0x0606002Cu);
    c->r[4] = 1;
    GCALL(c, k0::F_060060E8, 0x06060034u);
    GCALL(c, k0::F_0600938C, 0x0606003Au);
    GCALL(c, k0::F_060043DC, 0x06060040u);
    GCALL(c, k0::F_060043DC, 0x06060046u);
    GCALL(c, k0::F_060043DC, 0x0606004Cu);
    GCALL(c, game::F_06060C58, 0x06060052u);

loop_head:
    if (c->r[13] == 4) {
        GCALL(c, k0::F_0600413A, 0x0606005Eu);
        c->r[0] = rds8(c->r[12]);
        c->r[15] += LOCALS;
        pop_saves(c, game::SAVES_06060000);
        RTS(c);
    }
    GCALL(c, k0::F_06007FF4, 0x0606006Eu);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x06060078u);
        c->r[13] = 4;
        wr8(c->r[12], 0xFF);
    }

    // The opening card over the first stage.
    v = rd32(fr(c, PHASE));
    if (v == 0) {
        opening_registers();
        c->r[4] = rd32(game::STARTUP_MESSAGES);
        c->r[5] = 0x400;
        c->r[6] = 0x1F;
        GCALL(c, game::F_06063B00, 0x060600E4u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x060600ECu);
        GCALL(c, k0::F_0600626A, 0x060600F2u);
        c->r[4] = fr(c, CARD);
        GCALL(c, k0::F_06005CB2, 0x060600FAu);
        card_fields(c);
        DRAW_CARD(c, 0x06060136u, 0x06060146u);
        GCALL(c, k0::F_060043DC, 0x0606014Cu);
        DRAW_CARD(c, 0x0606015Cu, 0x0606016Cu);
        GCALL(c, k0::F_060043DC, 0x06060172u);
        wr32(fr(c, PHASE), 1);
        v = 1;
    }
    if (v == 1) {
        DRAW_CARD(c, 0x06060186u, 0x06060196u);
        if ((int32_t)c->r[13] >= 2 && rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0 &&
            rd32(k0::STORY_FRAMES) >= 64) {
            uint32_t h = rd16(fr(c, CARD) + 18) - 4;
            wr16(fr(c, CARD) + 18, h);
            if ((int32_t)sx16(h) <= 12) wr32(fr(c, PHASE), 2);
        }
    }

    switch (c->r[13]) {
    case 0: goto party_loading;
    case 1: goto stage_entry;
    case 2: goto stage_running;
    case 3:
        GCALL(c, game::F_06063C20, 0x060601CEu);
        GCALL(c, k0::F_06006276, 0x060601D4u);
        c->r[13] = 4;
        goto frame_end;
    default: goto frame_end;
    }

party_loading:
    clear_colours(k0::COLOURS_THIRD, 0);
    if (rds8(k0::STORY_STAGE) == 0) {
        c->r[4] = 0x00030001;
        GCALL(c, game::F_06062452, 0x060601F6u);
        c->r[4] = 0x00030002;
        GCALL(c, game::F_06062480, 0x060601FEu);
    }
    if ((int32_t)rds8(c->r[8]) >= 0) {
        c->r[4] = game::PARTY_RESOURCES;
        c->r[5] = 0;
        GCALL(c, game::F_06060DFE, 0x0606020Au);
    }
    wr32(fr(c, RUN), k0::LOW_RAM);
    wr16(fr(c, SET), 0xFFFF);
    wr16(fr(c, SET + 2), 0xFFFF);
    wr16(fr(c, SET + 4), 0xFFFF);
    wr16(fr(c, SLOT), 1);
party_slot:
    v = rds8(c->r[8] + rds16(fr(c, SLOT)));
    switch (v) {
    case 1:
        wr16(fr(c, SET) + 2 * rds16(fr(c, SLOT)), 4);
        LOAD_RESOURCE(c, 1, 0x06060250u);
        break;
    case 2:
        wr16(fr(c, SET) + 2 * rds16(fr(c, SLOT)), 0);
        c->r[4] = 0x00030001;
        GCALL(c, game::F_06062428, 0x06060262u);
        LOAD_RESOURCE(c, c->r[0] != 0 ? 7 : 2, 0x06060274u);
        break;
    case 3:
        wr16(fr(c, SET) + 2 * rds16(fr(c, SLOT)), 1);
        LOAD_RESOURCE(c, 3, 0x06060286u);
        LOAD_RESOURCE(c, 6, 0x06060290u);
        break;
    case 4:
        wr16(fr(c, SET) + 2 * rds16(fr(c, SLOT)), 3);
        LOAD_RESOURCE(c, 4, 0x060602A2u);
        break;
    case 5:
        wr16(fr(c, SET) + 2 * rds16(fr(c, SLOT)), 2);
        LOAD_RESOURCE(c, 5, 0x060602B4u);
        break;
    default: break;
    }
    v = rds16(fr(c, SLOT)) + 1;
    wr16(fr(c, SLOT), v);
    if ((int32_t)v <= 2) goto party_slot;
    wr16(fr(c, SET), combined_set((int32_t)rds16(fr(c, SET + 2)), (int32_t)rds16(fr(c, SET + 4))));
    c->r[4] = k0::SOUND_BUFFER;
    c->r[5] = rds16(fr(c, SET));
    GCALL(c, k0::F_06008CE4, 0x0606031Au);
    wr8(c->r[11], rd8(k0::STORY_STAGE) + 1);

stage_entry:
    c->r[4] = game::STAGE;
    c->r[5] = rds8(k0::STORY_STAGE);
    GCALL(c, game::F_06060CDC, 0x0606032Eu);
    GCALL(c, game::F_06060F00, 0x06060334u);
    wr16(fr(c, SLOT), rd16(game::SCROLL_A));
    wr16(fr(c, SCR_B), rd16(game::SCROLL_B));
    wr16(fr(c, SCR_C), rd16(game::SCROLL_C));
    GCALL(c, game::F_06091754, 0x06060346u);
    c->r[4] = 2;
    GCALL(c, game::F_060638A8, 0x0606034Eu);
    v = 1088;
    if (rd32(fr(c, PHASE)) >= 2) {
        v = 1024;
        wr16(rd32(game::DISPLAY_EFFECT_PTR) + 54, 0x0400);
        wr16(rd32(game::DISPLAY_EFFECT_PTR) + 68, 0x0400);
    }
    clear_colours(k0::COLOURS, v);
    c->r[4] = k0::COLOURS;
    GCALL(c, k0::F_060071D4, 0x06060384u);
    wr32(fr(c, RUN), 1);
    c->r[13] = 2;
    goto frame_end;

stage_running:
    c->r[4] = 0;
    GCALL(c, k0::F_06007F2C, 0x06060398u);
    wr16(fr(c, HELD), c->r[0]);
    c->r[4] = 0;
    GCALL(c, k0::F_06007F68, 0x060603A2u);
    if (rd8(k0::DEBUG_SWITCH) != 0) debug_controls(c, rd16(fr(c, HELD)), c->r[0]);
    wr16(game::SCROLL_A, rd16(fr(c, SLOT)));
    wr16(game::SCROLL_B, rd16(fr(c, SCR_B)));
    wr16(game::SCROLL_C, rd16(fr(c, SCR_C)));
    GCALL(c, game::F_06091754, 0x06060656u);
    c->r[1] = rd32(game::CAMERA + cam::X);
    c->r[0] = 0x10000;
    GCALL(c, k0::F_0601B6A0, 0x06060662u);
    wr16(fr(c, SLOT), c->r[0]);
    c->r[1] = 0u - (rd32(game::SHAKE) + rd32(game::CAMERA + cam::HEIGHT));
    c->r[0] = 0x10000;
    GCALL(c, k0::F_0601B6A0, 0x06060676u);
    wr16(fr(c, SCR_B), c->r[0]);
    c->r[1] = 0u - rd32(game::CAMERA + cam::DEPTH);
    c->r[0] = 0x10000;
    GCALL(c, k0::F_0601B6A0, 0x06060686u);
    wr16(fr(c, SCR_C), c->r[0]);
    if (rd32(fr(c, RUN)) == 1) party_lost_test(c);
    GCALL(c, k0::F_0600D730, 0x060606E8u);
    c->r[1] = k0::STORY_FRAMES;
    c->r[3] = rd32(c->r[1]);

frame_tail:
    wr32(c->r[1], c->r[3] + 1);
    if ((int32_t)rds8(c->r[12]) < 0) {
        wr8(k0::STORY_PAUSE, 0);
        if (rd32(fr(c, RUN)) == 1) {
            if ((int32_t)rds8(c->r[8]) >= 0 && rd32(k0::STORY_ACTORS) != 0) {
                c->r[4] = rd32(k0::STORY_ACTORS);
                GCALL(c, game::F_0606F364, 0x06060716u);
            }
            if ((int32_t)rds8(c->r[8] + 1) >= 0 && rd32(k0::STORY_ACTORS + 4) != 0) {
                c->r[4] = rd32(k0::STORY_ACTORS + 4);
                GCALL(c, game::F_0606F364, 0x0606072Cu);
            }
            if ((int32_t)rds8(c->r[8] + 2) >= 0 && rd32(k0::STORY_ACTORS + 8) != 0) {
                c->r[4] = rd32(k0::STORY_ACTORS + 8);
                GCALL(c, game::F_0606F364, 0x06060742u);
            }
            wr32(fr(c, RUN), 2);
        }
        if (rds8(c->r[12]) == 0xFFFFFFFEu) {
            c->r[4] = 4;
            GCALL(c, game::F_060638A8, 0x06060754u);
        } else {
            c->r[4] = 3;
            GCALL(c, game::F_060638A8, 0x0606075Eu);
            if (rds8(c->r[12]) == 0xFFFFFFFDu) {
                save_player_records();
                wr32(fr(c, RUN), 4);
            }
        }
        wr8(c->r[12], 60);
    }
    c->r[4] = k0::COLOURS;
    GCALL(c, k0::F_060071D4, 0x060607A0u);
    if (rd32(fr(c, RUN)) != 1) {
        v = shar(rds8(c->r[12]), 3);
        wr16(fr(c, HELD), v);
        c->r[4] = v;
        c->r[5] = v;
        GCALL(c, k0::F_060086D4, 0x060607B6u);
        v = rds8(c->r[12]) - 1;
        wr8(c->r[12], v);
        if ((v & 0xFFu) == 0) {
            GCALL(c, k0::F_060089BA, 0x060607C6u);
            GCALL(c, k0::F_06008604, 0x060607CCu);
            GCALL(c, k0::F_0600938C, 0x060607D2u);
            v = rd32(fr(c, RUN));
            if (v == 3) {
                wr8(c->r[12], 0);
                c->r[13] = 3;
            } else if (v == 4) {
                wr8(c->r[12], 3);
                c->r[13] = 3;
            } else if (!stage_flow(c, &target)) {
                GJUMP(c, target);
            }
        }
    }
    GCALL(c, k0::F_060043DC, 0x06060870u);
    goto loop_head;

frame_end:
    GCALL(c, k0::F_060043DC, 0x060601E2u);
    goto loop_head;
}

}  // namespace

// 06060000: the story-mode entry stub (pushes R14, R14 = 0, continues at 06060004), shared with the
// experience module (guest/common/mode_entry.cpp).
SH2_SAME(0x06060000, game_06060000)
// 06060004: the routine after the stub, entered with the caller's R14 pushed and R14 = 0.
SH2_ENTRY void game_06060004(sh2_ctx *c) {
    story_main(c, AT_START);
}
// 060606F4: the frame tail, entered with the routine's frame, R1 = the story frame counter's address
// and R3 = its value; it goes on into the loop head.
SH2_ENTRY void game_060606F4(sh2_ctx *c) {
    story_main(c, AT_TAIL);
}

#undef LOAD_RESOURCE
#undef DRAW_CARD
