// The collision task: once per frame, after every actor has registered its boxes, the contact passes
// over the box lists in their fixed order, then the lists are emptied. It also draws the lists in the
// box display modes, which the debug controls cycle while the story mode is halted.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Pad 0's record lies at R15 and pad 1's at R15 + 8. The space is taken on each running frame,
// even when no pad is read, so both branches share one release at the end.
constexpr uint32_t PAD_BUFFERS = 16;  // two 8-byte pad records

// Only the counts are cleared. The old entries stay in memory but are out of reach, because the
// walks stop at the count.
void empty_lists() {
    wr8(game::ATTACK_COUNT, 0);
    wr8(game::CLASH_COUNT, 0);
    wr8(game::HURT_COUNT, 0);
    wr8(game::BODY_COUNT, 0);
    wr8(game::GRAB_COUNT, 0);
}

// One drawing of the four lists: body, hurt, clash, attack.
#define DRAW_LISTS(c, fn, r1, r2, r3, r4)                                                                    \
    do {                                                                                                     \
        (c)->r[4] = game::BODY_BOXES;                                                                        \
        (c)->r[5] = rd8(game::BODY_COUNT);                                                                   \
        (c)->r[6] = 152;                                                                                     \
        GCALL((c), (fn), (r1));                                                                              \
        (c)->r[4] = game::HURT_BOXES;                                                                        \
        (c)->r[5] = rd8(game::HURT_COUNT);                                                                   \
        (c)->r[6] = 88;                                                                                      \
        GCALL((c), (fn), (r2));                                                                              \
        (c)->r[4] = game::CLASH_BOXES;                                                                       \
        (c)->r[5] = rd8(game::CLASH_COUNT);                                                                  \
        (c)->r[6] = 120;                                                                                     \
        GCALL((c), (fn), (r3));                                                                              \
        (c)->r[4] = game::ATTACK_BOXES;                                                                      \
        (c)->r[5] = rd8(game::ATTACK_COUNT);                                                                 \
        (c)->r[6] = 72;                                                                                      \
        GCALL((c), (fn), (r4));                                                                              \
    } while (0)

}  // namespace

// 060661FC: one frame of the collision task R4 (state +2: 0 set-up, 1 running, 2 end).
SH2_ENTRY void game_060661FC(sh2_ctx *c) {
    // The set-up frame only clears and moves the state to 1, so the passes first run on the next
    // call. States 0 and 2 leave before anything is pushed, which is why the register saves come
    // after the switch.
    switch (rd16(c->r[4] + 2)) {
    case 0:
        empty_lists();
        wr8(game::BOX_DISPLAY, 0);
        wr16(c->r[4] + 2, 1);
        RTS(c);
    case 1: break;
    case 2: GJUMP(c, k0::F_060093FA);
    default: RTS(c);
    }
    push_saves(c, game::SAVES_060661FC);
    c->r[14] = c->r[4];
    c->r[15] -= PAD_BUFFERS;
    // Drawing comes before the passes because it needs the counts that are cleared at the end of
    // the frame. Mode 1 draws flat rectangles, mode 2 wire boxes, and any other value draws
    // nothing. The grab list is not drawn in either mode.
    if (rd8(game::BOX_DISPLAY) == 1)
        DRAW_LISTS(c, game::F_0606860C, 0x06066244u, 0x06066254u, 0x06066264u, 0x06066274u);
    else if (rd8(game::BOX_DISPLAY) == 2)
        DRAW_LISTS(c, game::F_06068834, 0x06066298u, 0x060662A8u, 0x060662B8u, 0x060662C8u);
    // Both flags must be set. A pause without the debug switch still runs the passes. In this
    // branch the lists are not emptied, so their boxes remain for drawing on the next frame.
    if (rd8(k0::STORY_PAUSE) != 0 && rd8(k0::DEBUG_SWITCH) != 0) {
        c->r[4] = 0;
        // The record's address is passed on the stack, and the 4 bytes are dropped again after the
        // call. Without that, R15 + 4 and R15 + 12 below would miss the two records.
        push(c, c->r[15]);
        GCALL(c, k0::F_06007D22, 0x060662E6u);
        c->r[15] += 4;
        c->r[4] = 1;
        push(c, c->r[15] + 8);
        GCALL(c, k0::F_06007D22, 0x060662F4u);
        c->r[15] += 4;
        if ((rd16(c->r[15] + 4) | rd16(c->r[15] + 8 + 4)) & 0x0800u) {
            // The mode steps 0, 1, 2 and back to 0, as the remainder of mode + 1 by 3: from 2, 3
            // leaves 0. It is stored after this frame's drawing, so the new mode shows from the
            // next frame.
            c->r[1] = rd8(game::BOX_DISPLAY) + 1;
            c->r[0] = 3;
            GCALL(c, k0::F_0601B7A4, 0x0606630Cu);
            wr8(game::BOX_DISPLAY, c->r[0]);
        }
    } else {
        // R14 keeps the task because R4 does not survive the calls: the clash pass, which runs
        // first, loads its own arguments there. So R4 is set again before each pass.
        c->r[4] = c->r[14];
        GCALL(c, game::F_060665F4, 0x06066320u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_06066BDE, 0x06066328u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_06067050, 0x06066330u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_06067842, 0x06066338u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_06067A24, 0x06066340u);
        // This must follow all the passes. The clash pass, for one, reads its count live and would
        // find no pairs if the lists were emptied first.
        empty_lists();
    }
    // The pad records lie below the saved registers, so they must be released first, or the
    // registers would be restored from pad data.
    c->r[15] += PAD_BUFFERS;
    pop_saves(c, game::SAVES_060661FC);
    RTS(c);
}

#undef DRAW_LISTS
