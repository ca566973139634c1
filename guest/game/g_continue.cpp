// The continue and pause task: watches the two players, offers the continue menu (continue, quit,
// drop out) when a player's character is beaten, revives it on a continue with a fade from white, and
// pauses the game on a start press of either player, with the pause screen or the status sheets.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The continue_pause_task record.
constexpr uint32_t BLEND = 12;    // colour-blend block: s16 weight, s16 count, u32 A, u32 B, u32 destination
constexpr uint32_t OVERLAY = 28;  // kernel object record, kind 0
constexpr uint32_t SHOWN = 8;     // u32: the overlay is shown
constexpr uint32_t PLAYER = 88;   // per player 4 bytes: u8 continue state, s16 counter
constexpr uint32_t WHITE_FROM = 0x0602B47Cu;  // third colour table entries 0x420..0x42F

uint32_t player_rec(uint32_t task, uint32_t i) {
    return task + PLAYER + 4 * (i - 1);
}
// Some player's continue menu is open with selection k (k < 0: any selection).
bool menu_at(uint32_t task, int k) {
    for (uint32_t i = 1; i <= 2; ++i) {
        uint32_t p = player_rec(task, i);
        if (rd8(p) == 2 && (k < 0 || (int32_t)rds16(p + 2) == k)) return true;
    }
    return false;
}
// The pulse angle: one period every 32 frames.
uint32_t pulse_angle() {
    return (rd16(k0::FRAME_COUNT + 2) * 32u) & 0x3FFu;
}
// Signed division by 2048, truncated toward zero.
uint32_t div2048(uint32_t v) {
    return (uint32_t)((int32_t)v / 2048);
}
void place(uint32_t rec, uint32_t frame, uint32_t x, uint32_t y, uint32_t scale) {
    wr16(rec + 8, frame);
    wr16(rec + 12, x);
    wr16(rec + 14, y);
    wr16(rec + 16, scale);
    wr16(rec + 18, scale);
}

}  // namespace

// One draw of the overlay record R9 with the fields placed.
#define DRAW(c, frame, x, y, scale, ret)                                                                     \
    do {                                                                                                     \
        place((c)->r[9], (frame), (x), (y), (scale));                                                        \
        (c)->r[4] = (c)->r[9];                                                                               \
        GCALL((c), k0::F_0600FC9C, (ret));                                                                   \
    } while (0)

// 060656D4: one frame of the continue and pause task R4. R14 = the task, R13 = the player, R12 = its
// newly pressed buttons, R11 = its actor, R10 = its continue record, R9 = the overlay record.
SH2_ENTRY void game_060656D4(sh2_ctx *c) {
    if (rd8(k0::STORY_END) != 0) GJUMP(c, k0::F_060093FA);
    push_saves(c, game::SAVES_060656D4);
    c->r[14] = c->r[4];
    c->r[9] = c->r[14] + OVERLAY;
    if (rd16(c->r[14] + 2) == 0) {
        for (uint32_t k = 0; k < 16; ++k) {
            wr16(WHITE_FROM + 2 * k, 0);
            wr16(k0::WHITE_COLOURS + 2 * k, 0x7FFF);
        }
        wr16(c->r[14] + BLEND + 2, 16);
        wr32(c->r[14] + BLEND + 8, k0::WHITE_COLOURS);
        c->r[4] = c->r[9];
        GCALL(c, k0::F_06005C82, 0x06065712u);
        wr32(c->r[9] + 36, 0x68000);
        wr32(c->r[9] + 40, rd32(game::DIR_87));
        wr16(c->r[9] + 2, 0);
        wr16(c->r[9] + 28, 511);
        wr16(c->r[9] + 20, 0);
        wr16(c->r[9] + 22, 0);
        wr32(c->r[14] + SHOWN, 0);
        wr8(player_rec(c->r[14], 1), 0);
        wr8(player_rec(c->r[14], 2), 0);
        wr16(c->r[14] + 2, 1);
    }

    for (c->r[13] = 1; c->r[13] <= 2; ++c->r[13]) {
        c->r[11] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
        if ((int32_t)rds8(k0::STORY_PARTY + c->r[13]) < 0 || c->r[11] == 0) continue;
        c->r[10] = player_rec(c->r[14], c->r[13]);
        c->r[4] = c->r[13] - 1;
        GCALL(c, k0::F_06007F68, 0x0606576Au);
        c->r[12] = c->r[0];
        switch (rd8(c->r[10])) {
        case 0:
            wr16(c->r[10] + 2, 28);
            wr8(c->r[10], 1);
            break;
        case 1:
            if (rd8(k0::STORY_PAUSE) & 3u) break;
            if ((int32_t)rds16(c->r[11] + 242) >= 0 || rd8(c->r[11] + 86) < 96 || rd8(c->r[11] + 86) > 159)
                break;
            wr16(c->r[10] + 2, rd16(c->r[10] + 2) - 1);
            if (rd16(c->r[10] + 2) != 0) break;
            if ((int32_t)rds8(k0::CONTINUES_LEFT) <= 0) {
                wr16(c->r[10] + 2, 2);
                wr8(c->r[10], 3);
            } else {
                wr16(c->r[10] + 2, (uint32_t)-45);
                wr8(k0::STORY_PAUSE, rd8(k0::STORY_PAUSE) ^ (c->r[13] << 2));
                wr8(c->r[10], 2);
            }
            wr8(c->r[11] + 116, 0);
            break;
        case 2:
            if ((int32_t)rds16(c->r[10] + 2) < 0) {
                wr16(c->r[10] + 2, rd16(c->r[10] + 2) + 1);
                break;
            }
            if ((int32_t)rds8(k0::CONTINUES_LEFT) <= 0) {
                wr8(k0::STORY_PAUSE, rd8(k0::STORY_PAUSE) & ~(c->r[13] << 2));
                wr16(c->r[10] + 2, 1);
                c->r[12] = 0;
                wr8(c->r[10], 3);
                break;
            }
            if (c->r[12] & 0x0050u) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x060657F6u);
                wr16(c->r[10] + 2, rd16(c->r[10] + 2) - 1);
                if ((int32_t)rds16(c->r[10] + 2) < 0) wr16(c->r[10] + 2, 2);
            }
            if (c->r[12] & 0x00A0u) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x06065818u);
                wr16(c->r[10] + 2, rd16(c->r[10] + 2) + 1);
                if ((int32_t)rds16(c->r[10] + 2) > 2) wr16(c->r[10] + 2, 0);
            }
            if (c->r[12] & 0x0008u) {
                c->r[4] = 1;
                GCALL(c, k0::F_060084E4, 0x0606583Au);
                wr8(k0::STORY_PAUSE, rd8(k0::STORY_PAUSE) & ~(c->r[13] << 2));
                c->r[12] = 0;
                wr8(c->r[10], 3);
            }
            break;
        case 3:
            switch (rds16(c->r[10] + 2)) {
            case 0:  // continue
                wr16(c->r[11] + 180, 9);
                wr16(c->r[11] + 160, rd16(c->r[11] + 162));
                wr16(c->r[11] + 242, rd16(c->r[11] + 244));
                wr16(c->r[11] + 246, rd16(c->r[11] + 248));
                wr16(c->r[11] + 250, rd16(c->r[11] + 252));
                c->r[4] = c->r[11];
                GCALL(c, game::F_0606C5F0, 0x06065896u);
                wr8(c->r[11] + 86, 105);
                wr8(c->r[11] + 263, 9);
                wr8(c->r[11] + 116, rd8(c->r[11] + 116) | 0x60u);
                wr16(c->r[10] + 2, 256);
                wr8(k0::CONTINUES_LEFT, rd8(k0::CONTINUES_LEFT) - 1);
                wr8(c->r[10], 4);
                break;
            case 1:  // quit
                wr8(k0::STORY_END, 0xFDu);
                wr8(k0::CONTINUES_LEFT, rd8(k0::CONTINUES_LEFT) - 1);
                wr8(c->r[10], 6);
                break;
            case 2:  // drop out
                c->r[4] = c->r[11];
                GCALL(c, game::F_0606F364, 0x060658D2u);
                wr8(k0::STORY_PARTY + c->r[13], 0xFFu);
                wr8(c->r[10], 5);
                break;
            default: break;
            }
            break;
        case 4:
            wr16(c->r[14] + BLEND, rd16(c->r[10] + 2));
            c->r[1] = 0x800u + 2 * rds16(c->r[11] + 162);
            wr32(c->r[14] + BLEND + 4, k0::COLOURS_BASE + c->r[1]);
            wr32(c->r[14] + BLEND + 12, k0::COLOURS + c->r[1]);
            c->r[4] = c->r[14] + BLEND;
            GCALL(c, k0::F_0600D600, 0x0606590Au);
            if (rd8(k0::STORY_PAUSE) & 0x0Fu) break;
            wr16(c->r[10] + 2, rd16(c->r[10] + 2) - 1);
            if (rd16(c->r[10] + 2) == 0) {
                wr8(c->r[11] + 116, 0xFF);
                wr8(c->r[10], 0);
            }
            break;
        default: break;
        }
        // The pause: a start press while no menu is open, outside event scenes and the first 64 frames
        // of a running display effect.
        if (rd8(k0::STORY_PAUSE) & 0xFCu) continue;
        if (rd8(k0::STORY_EVENT) != 0) continue;
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0 && rd32(k0::STORY_FRAMES) < 64) continue;
        if ((c->r[12] & 0x0008u) == 0) continue;
        if (rd8(k0::STORY_PAUSE) == 0) {
            c->r[4] = 4;
            c->r[5] = 4;
            GCALL(c, k0::F_060086D4, 0x06065976u);
        }
        wr8(k0::STORY_PAUSE, rd8(k0::STORY_PAUSE) ^ c->r[13]);
        if (rd8(k0::STORY_PAUSE) == 0) {
            c->r[4] = 7;
            c->r[5] = 7;
            GCALL(c, k0::F_060086D4, 0x06065990u);
        }
    }

    // The overlay comes with an open menu or a pause and goes with both.
    c->r[0] = menu_at(c->r[14], -1) || (rd8(k0::STORY_PAUSE) & 3u);
    if (rd32(c->r[14] + SHOWN) == 0) {
        if (c->r[0]) wr32(c->r[14] + SHOWN, 1);
    } else if (rd32(c->r[14] + SHOWN) == 1) {
        if (!c->r[0]) wr32(c->r[14] + SHOWN, 0);
    }
    if (rd32(c->r[14] + SHOWN) == 0) goto done;
    wr16(c->r[9] + 34, 0);
    if ((rd8(k0::STORY_PAUSE) & 3u) == 0) {
        // The continue menu: the pulsing title, the three choices, the cursors, the continues left.
        c->r[4] = pulse_angle();
        GCALL(c, k0::F_06009772, 0x060659D0u);
        DRAW(c, 177, 160, 96, 252 + div2048(c->r[0]), 0x060659E6u);
        for (c->r[13] = 0; c->r[13] < 3; ++c->r[13]) {
            c->r[8] = 0x100;
            if (menu_at(c->r[14], (int)c->r[13])) {
                c->r[4] = pulse_angle();
                GCALL(c, k0::F_06009764, 0x06065A0Cu);
                c->r[8] = 252 + div2048(c->r[0]);
            }
            static const uint16_t FRAMES[3] = {178, 188, 179};
            DRAW(c, FRAMES[c->r[13]], 168, 128 + 32 * c->r[13], c->r[8], 0x06065A2Au);
        }
        if (rd32(k0::FRAME_COUNT) & 0x1Cu) {
            for (c->r[13] = 1; c->r[13] <= 2; ++c->r[13]) {
                c->r[10] = player_rec(c->r[14], c->r[13]);
                if (rd8(c->r[10]) != 2) continue;
                DRAW(c, 169 + c->r[13], 120, 128 + 32 * rd16(c->r[10] + 2), 0x100, 0x06065A72u);
            }
        }
        c->r[12] = rds8(k0::CONTINUES_LEFT);
        c->r[0] = 185;
        if ((int32_t)c->r[12] <= 5) c->r[0] += 1;
        if ((int32_t)c->r[12] <= 3) c->r[0] += 1;
        DRAW(c, c->r[0], 252, 192, 0x100, 0x06065AA0u);
        c->r[8] = 0x100;
        if ((int32_t)rds8(k0::CONTINUES_LEFT) <= 3) {
            c->r[4] = pulse_angle();
            GCALL(c, k0::F_06009772, 0x06065ABAu);
            c->r[8] = 252 + div2048(c->r[0]);
        }
        c->r[1] = rds8(k0::CONTINUES_LEFT);
        c->r[0] = 10;
        GCALL(c, k0::F_0601B6A0, 0x06065AC8u);
        DRAW(c, 160 + c->r[0], 272, 192, c->r[8], 0x06065AE2u);
        c->r[1] = rds8(k0::CONTINUES_LEFT);
        c->r[0] = 10;
        GCALL(c, k0::F_0601B7A4, 0x06065AF0u);
        DRAW(c, 160 + c->r[0], 288, 192, c->r[8], 0x06065B0Au);
        goto done;
    }
    // The pause.
    c->r[4] = 0x7000;
    GCALL(c, k0::F_06008058, 0x06065B1Au);
    if (c->r[0] != 0) goto done;
    if (rd8(k0::OPT_PAUSE_SHEETS) != 0) {
        wr16(c->r[9] + 34, 0xB0);
        for (c->r[13] = 1; c->r[13] <= 2; ++c->r[13]) {
            if ((rd8(k0::STORY_PAUSE) & c->r[13]) == 0) continue;
            if (rd32(k0::STORY_ACTORS + 4 * c->r[13]) == 0) {
                wr8(k0::STORY_PAUSE, rd8(k0::STORY_PAUSE) & ~c->r[13]);
                continue;
            }
            c->r[12] = c->r[13] == 1 ? 88 : 232;  // the sheet's X
            DRAW(c, 192, c->r[12], 112, 0x100, 0x06065B6Au);
            DRAW(c, 192 + rds8(k0::STORY_PARTY + c->r[13]), c->r[12], 64, 0x100, 0x06065B8Cu);
            c->r[4] = c->r[13];
            c->r[5] = c->r[12];
            GCALL(c, game::F_06065F90, 0x06065B98u);
        }
        goto done;
    }
    c->r[4] = pulse_angle();
    GCALL(c, k0::F_06009764, 0x06065BB6u);
    c->r[1] = c->r[0];
    c->r[0] = 448;
    GCALL(c, k0::F_0601B6A0, 0x06065BC0u);
    DRAW(c, 176, 160, 112, 248 + c->r[0], 0x06065BD6u);
    if (rd32(k0::FRAME_COUNT) & 0x18u) {
        for (c->r[13] = 1; c->r[13] <= 2; ++c->r[13]) {
            if ((rd8(k0::STORY_PAUSE) & c->r[13]) == 0) continue;
            DRAW(c, 169 + c->r[13], 220, 112, 0x100, 0x06065C0Au);
        }
    }
done:
    pop_saves(c, game::SAVES_060656D4);
    RTS(c);
}

#undef DRAW
