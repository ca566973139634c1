// The display-effect task: dims the screen while the message window shows something, carries out the
// pending display command (fades, restores, dimming) and steps the two tint ramps.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs a small state machine over the task's record and turns its command word into colour work.
// The state at +2 follows the message probes (0 waiting, 1 shown) and posts commands at +8, which
// can also be filled from outside between frames. A command selects a row of COMMANDS, which
// drives an optional publish call, the start of the offset ramp and, if flagged, of the tint ramp.
// The word is then cleared so that a command runs once, while the ramps go on stepping each
// unpaused frame.
enum publish_kind : uint8_t { NONE, BLACK, BASE, DIM };
struct display_command {
    uint16_t enable;
    publish_kind publish;
    uint8_t offset_frames;
    uint32_t offset_from, offset_to;
    bool tint;
    uint8_t tint_frames;
    uint32_t tint_from, tint_to;
};
constexpr uint32_t DE34 = k0::COLOUR_OFFSET_A, DE3A = k0::COLOUR_OFFSET_TARGET, DE40 = k0::COLOUR_OFFSET_BASE;
// Commands 2..8.
const display_command COMMANDS[7] = {
    {0x23, NONE, 60, DE34, DE3A, true, 60, DE34, DE3A}, {0x63, BLACK, 50, DE34, DE3A, true, 0, DE40, DE40},
    {0x63, BLACK, 50, DE34, DE3A, false, 0, 0, 0},      {0x63, BASE, 0, DE3A, DE3A, true, 0, DE40, DE40},
    {0x23, DIM, 0, DE3A, DE3A, true, 0, DE3A, DE3A},    {0x63, BASE, 30, DE34, DE3A, true, 0, DE40, DE40},
    {0x23, DIM, 30, DE34, DE3A, true, 30, DE34, DE3A},
};

// The three message probes, stopping at the first non-zero one: R0 non-zero when something is shown.
#define PROBES(c, r1, r2, r3)                                                                                \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (r1));                                                                  \
        if (((c)->r[0] & 0xFFFFu) != 0) break;                                                               \
        GCALL((c), game::F_06064C3E, (r2));                                                                  \
        if (((c)->r[0] & 0xFFFFu) != 0) break;                                                               \
        GCALL((c), game::F_06064C44, (r3));                                                                  \
    } while (0)

// Command 2 maps to row 0 and 8 to row 6; 0, 1 and values above 8 give null, which means no
// command this frame.
const display_command *command_of(uint32_t record) {
    uint32_t n = rd16(record + 8);
    return n >= 2 && n <= 8 ? &COMMANDS[n - 2] : nullptr;
}

}  // namespace

// 060638D4: one frame of the display-effect task R4 (the display_effect_record). R14 = the record.
SH2_ENTRY void game_060638D4(sh2_ctx *c) {
    const display_command *cmd = nullptr;
    // A pause returns before the saves are pushed, so there is nothing to pop, and the command and
    // ramps wait unchanged.
    if (rd8(k0::STORY_PAUSE) != 0) RTS(c);
    push_saves(c, game::SAVES_060638D4);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        PROBES(c, 0x060638F0u, 0x060638FAu, 0x06063904u);
        if (c->r[0] != 0) {
            // A message that has just appeared replaces any waiting command with 8, the 30-frame
            // dim.
            wr16(c->r[14] + 8, 8);
            wr16(c->r[14] + 2, 1);
        }
    } else if (rd16(c->r[14] + 2) == 1) {
        // The last frame ended by clearing this word, so a non-zero value was posted since. State
        // 0 lets it run now; if the message is still up, the next frame posts 8 again.
        if (rd16(c->r[14] + 8) != 0) wr16(c->r[14] + 2, 0);
        PROBES(c, 0x06063922u, 0x0606392Cu, 0x06063936u);
        if (c->r[0] != 0) {
            wr16(c->r[14] + 10, 7);
        } else {
            wr16(c->r[14] + 8, rd16(c->r[14] + 10));
            wr16(c->r[14] + 2, 0);
        }
    }
    // State 16 matches neither branch above, so message watching stops while commands and ramps
    // carry on.
    if (rd8(k0::STORY_END) & 0x80u) wr16(c->r[14] + 2, 16);
    cmd = command_of(c->r[14]);
    if (cmd) {
        wr16(k0::ZFX2_SHADOW + 0x110, cmd->enable);
        if (cmd->publish != NONE) {
            // As a signed value this is -255, passed for all three components.
            if (cmd->publish == BLACK) c->r[4] = c->r[5] = c->r[6] = 0xFFFFFF01u;
            if (cmd->publish == DIM) c->r[4] = c->r[5] = c->r[6] = rds16(game::DIM_LEVEL);
            if (cmd->publish == BASE) {
                c->r[4] = rds16(DE40);
                c->r[5] = rds16(DE40 + 2);
                c->r[6] = rds16(DE40 + 4);
            }
            GCALL(c, game::F_06063760, 0x060639A2u);
        }
        cmd = command_of(c->r[14]);
        c->r[5] = cmd->offset_frames;
        c->r[6] = cmd->offset_from;
        c->r[7] = cmd->offset_to;
        GCALL(c, game::F_06063796, 0x060639B6u);
        cmd = command_of(c->r[14]);
        if (cmd->tint) {
            c->r[4] = cmd->tint_frames;
            c->r[5] = cmd->tint_from;
            c->r[6] = cmd->tint_to;
            GCALL(c, game::F_060635E0, 0x060639CAu);
        }
    }
    wr16(c->r[14] + 8, 0);
    c->r[4] = c->r[14] + 52;
    GCALL(c, game::F_060636B8, 0x060639DAu);
    // The colour-offset ramp, one frame.
    {
        const uint32_t r = c->r[14];
        // Skipping a count of 0 keeps it from wrapping to 65535. A count of 30 adds the step on 29
        // frames and loads the target on the 30th, so rounding in the steps can't leave the end
        // value off.
        if (rd16(r + 12) != 0) {
            wr16(r + 12, rd16(r + 12) - 1);
            for (uint32_t k = 0; k < 3; ++k)
                wr32(r + 28 + 4 * k, rd16(r + 12) != 0 ? rd32(r + 28 + 4 * k) + rd32(r + 40 + 4 * k)
                                                       : rd16(r + 20 + 2 * k) << 16);
            for (uint32_t k = 0; k < 3; ++k)
                wr16(k0::ZFX2_SHADOW + 0x114 + 2 * k, rd32(r + 28 + 4 * k) >> 16);
        }
    }
    pop_saves(c, game::SAVES_060638D4);
    RTS(c);
}
