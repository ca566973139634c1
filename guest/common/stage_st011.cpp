// Pieces of ST011.BIN's actor routine that other stages carry at the same addresses: its first pushes,
// the ends of its set-up, the end of its frame (boxes, placement, draw) and its exits. Each body runs
// inside the actor routine's frame (R14 = the actor, R13 = 0) and reaches the routine's other pieces
// through their slots, so a stage that holds a copy runs its own pieces.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

// 060981F8: the actor routine's start: R4 = the actor. Pushes R14 to R8, R14 = the actor, R12 = -1 and
// R4 = the freeze byte for the task-state dispatch that follows.
void st011_060981F8(sh2_ctx *c) {
    push_saves(c, st011::SAVES_060981F8);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = k0::STORY_PAUSE;
    GJUMP(c, st011::F_0609820C);
}

// 06098524: the end of the set-up, after the kind's routine: the damage responses from the parameter
// block, the stats (from the player's character record in a player slot, else from the parameter
// block), then the next task state.
void st011_06098524(sh2_ctx *c) {
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) >= 0) {
        GCALL(c, game::F_0606F0E8, 0x0609867Eu);
    } else {
        GCALL(c, game::F_0606F474, 0x06098674u);
    }
    GJUMP(c, st011::F_06099460);
}

// 06098582: the set-up block of the kind whose routine is 0608403C, then the end of the set-up.
void st011_06098582(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0608403C, 0x0609858Au);
    st011_06098524(c);
}

// 060985E4: the end of the set-up reached from the block before it.
void st011_060985E4(sh2_ctx *c) {
    st011_06098524(c);
}

// The sprite fields (direction bits from the facing and the frame's flip bits, pattern, colour word),
// the placement (returning to `ret`), and the draw when the sprite lies inside the widened screen (all
// bounds exclusive, the lower one shared by X and Y); the routine's frame is popped either way. Both
// ends of the actor routine's frame run this.
void st011_place_and_draw(sh2_ctx *c, uint32_t ret) {
    wr16(c->r[14] + act::FLIP,
         ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4) & 0x0FF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    GCALL_ARGS(c, game::F_0606D2BC, ret, c->r[14] + act::DRAW, c->r[14] + act::POS, c->r[14] + act::ANIM);
    const int32_t x = (int16_t)rd16(c->r[14] + act::SCREEN_X);
    const int32_t y = (int16_t)rd16(c->r[14] + act::SCREEN_Y);
    const int32_t low = -64 - sh2_wide_x;
    if (x > low && x < 384 + sh2_wide_x && y > low && y < 480) {
        c->macl = rd32(c->r[15]);
        c->r[15] += 4;
        c->r[4] = c->r[14] + act::DRAW;
        GJUMP(c, st011::F_0609944C);
    }
    GJUMP(c, st011::F_060994CA);
}

// 060993F0: the end of the actor's frame. R3 = the box routine, R5 = the position block, R6 = the
// animation block, R7 = the box table: the boxes, then the placement and the draw.
void st011_060993F0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060993F4u);
    st011_place_and_draw(c, 0x06099428u);
}

// 0609944C: the exit that draws: MACL already popped, R4 = the sprite record. R3 = the drawer; pops PR,
// R8 to R14 and continues in it, which returns to the routine's caller.
void st011_0609944C(sh2_ctx *c) {
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st011::SAVES_0609944C);
    GJUMP(c, c->r[3]);
}

// 06099460: the exit to the next task state.
void st011_06099460(sh2_ctx *c) {
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    GJUMP(c, st011::F_060994CA);
}

// 06099490: the exit that removes the actor: its slot's entries cleared, the sprite drawn once more with
// pattern 0, then the frame popped and the actor's records freed by a tail jump.
void st011_06099490(sh2_ctx *c) {
    const uint32_t s = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + s, 0);
    wr32(k0::STORY_ACTORS + s, 0);
    wr32(k0::STORY_SUBTASKS + s, 0);
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994B2u);
    c->r[4] = c->r[14];
    pop_saves(c, st011::SAVES_06099490);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, st011::F_060994C4);
}

namespace {

// X along the facing: + the X speed when the facing is 0, - for any other facing value.
void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// The end test of the motion modes: the animation has ended (the signed end byte is 1): the starter.
void end_test(sh2_ctx *c, uint32_t starter) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, starter);
    RTS(c);
}

}  // namespace

// 0609ACF4: the set-up hook of the stage character: its parameter block and a scale of 1.0.
void st011_0609ACF4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609358C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609AF40: motion mode 26: X moves on the animation frames 4 to 7; standing once the animation ends.
void st011_0609AF40(sh2_ctx *c) {
    const uint32_t frame = rd8(c->r[4] + act::FRAME);
    if (frame > 3 && frame < 8) x_step(c->r[4]);
    end_test(c, game::F_0606AA00);
}

// 0609AFEA: motion mode 28: the stance flag 0 up to frame 3; past frame 3 the flag 1 and the X speed run
// on by the X acceleration while it is positive (else 0); X moves every frame; action 18 once the animation
// ends (R0 = the signed end byte). 0609B000 is that from frame 4 on (R0 = 272, R1 = 1, R5 = 0).
void st011_0609B000(sh2_ctx *c);
void st011_0609AFEA(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        c->r[0] = act::CROUCH;
        c->r[1] = 1;
        c->r[5] = 0;
        return st011_0609B000(c);
    }
    x_step(a);
    c->r[0] = (uint32_t)(int32_t)rds8(a + act::ANIM_END);
    end_test(c, game::F_0606AA36);
}
void st011_0609B000(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + c->r[0], c->r[1]);
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : c->r[5]);
    x_step(a);
    c->r[0] = (uint32_t)(int32_t)rds8(a + act::ANIM_END);
    end_test(c, game::F_0606AA36);
}

// 0609AF52: motion mode 26 from its move (R4 = the actor): X moves, then the end test.
void st011_0609AF52(sh2_ctx *c) {
    x_step(c->r[4]);
    end_test(c, game::F_0606AA00);
}

// 0609AFD8: the end of motion mode 27 (and of other modes): action 18 once the animation ends.
void st011_0609AFD8(sh2_ctx *c) {
    end_test(c, game::F_0606AA36);
}

// 0609B04C: motion mode 29: X moves on the animation frames 1 and 2; standing once the animation ends.
void st011_0609B04C(sh2_ctx *c) {
    const uint32_t frame = rd8(c->r[4] + act::FRAME);
    if (frame == 1 || frame == 2) x_step(c->r[4]);
    end_test(c, game::F_0606AA00);
}

// 0609AD60: the end of the action-24 starter (R14 = the actor, R0 = 136, the X speed's offset): the
// vertical speed -3.0 and the vertical acceleration 0.25, then the frame of R14 and PR popped.
void st011_0609AD60(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr32(c->r[14] + c->r[0] + 4u, 0xFFFD0000u);
    wr32(c->r[14] + c->r[0] + 16u, 0x4000u);
    pop_saves(c, SAVES);
    RTS(c);
}

namespace {

// Pad bits of the held word.
constexpr uint32_t DEPTH_BITS = 0xA800u;  // the depth-plane bits
constexpr uint32_t GUARD = 0x0002u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t STANCE = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

// The stage character's pad-input-to-action step. R4 = the actor throughout; from 0609B138 on R5 = the
// held word, R6 = the action, R7 = the facing (signed) and R14 = the held stance bit, with R14 pushed.
void pad_step(sh2_ctx *c, bool at_turn) {
    const uint32_t a = c->r[4];
    uint32_t starter;
    if (at_turn) goto turn;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = c->r[5] & STANCE;
    if ((c->r[5] & DEPTH_BITS) != 0) {
        starter = game::F_0606C25C;
        goto start;
    }
    if ((c->r[5] & GUARD) != 0) {
        starter = (c->r[5] & JUMP) != 0 ? game::F_0606AE20
                  : c->r[14] != 0       ? game::F_0606AE7C
                                        : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & JUMP) != 0) {
        starter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[6] == 17 || rds8(a + act::CROUCH) != 0) goto stance_turn;
turn:
    if (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) {
        wr8(a + act::FACING, 1);
        starter = game::F_0606AAAC;
        goto start;
    }
    if (c->r[7] == 1 && (c->r[5] & DIR_0) != 0) {
        wr8(a + act::FACING, 0);
        starter = game::F_0606AAAC;
        goto start;
    }
stance_turn:
    if (c->r[6] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) {
            wr8(a + act::FACING, 1);
            starter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            starter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[6] != 20 && rds8(a + act::CROUCH) == 0 && c->r[14] != 0) {
        starter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 21) goto done;
    if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        starter = game::F_0606AA84;
        goto start;
    }
    if (c->r[6] == 16 && rds8(a + act::CROUCH) == 0) {
        if ((c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1)) {
            starter = game::F_0606AB1C;
            goto start;
        }
        goto done;
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        starter = game::F_0606AA00;
        goto start;
    }
done:
    c->r[14] = pop(c);
    RTS(c);
    return;
start:
    c->r[14] = pop(c);
    GJUMP(c, starter);
}

}  // namespace

// 0609B0AC: the stage character's pad step: from the held pad word, the action, the facing and the stance
// it picks a GAME action starter and jumps into it (the starter returns straight to the input checks), or
// leaves the actor unchanged. R14 is kept across it.
void st011_0609B0AC(sh2_ctx *c) {
    pad_step(c, false);
}
// 0609B138: the pad step from its turn rule on, with the registers the step keeps (R14 pushed).
void st011_0609B138(sh2_ctx *c) {
    pad_step(c, true);
}
// 0609B100: the pad step's tail for the held bit 0x0002 without 0x0010 (R4 = the actor, R14 = H AND 0x20,
// pushed): action 44 with the stance bit, else action 40, R14 popped on the way.
void st011_0609B100(sh2_ctx *c) {
    const uint32_t starter = c->r[14] != 0 ? game::F_0606AE7C : game::F_0606ADC4;
    c->r[14] = pop(c);
    GJUMP(c, starter);
}
