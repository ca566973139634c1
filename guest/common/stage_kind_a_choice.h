// The record work of the warping fighters' attack choice (kind A of the stage 05 overlays and ST161.BIN's
// three-behaviour control, each with its own frame and registers): the floor tests, the glide steering,
// the press rows of two actors on their floors, the climbing presses and the command leaves. No guest
// calls: the draws and the turn stay in each routine. dx and dh are the absolute distances (signed
// compares, as the routines make them).
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// On its floor: the height is the floor level; above it: the height is smaller (signed).
inline bool stage_choice_on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool stage_choice_above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// In the glides (223, 224) the held word steers: up (0x10) while A is below N, else down (0x20). True
// when A glides.
inline bool stage_choice_glide(uint32_t a, uint32_t n) {
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 223 && action != 224) return false;
    const bool lower = (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(n + act::HEIGHT);
    wr16(a + act::HELD, lower ? 0x10u : 0x20u);
    return true;
}

// The slot of a pair the facing picks: the first facing 0, the second otherwise.
inline uint32_t stage_choice_by_facing(uint32_t a, uint32_t first) {
    return rd8(a + act::FACING) == 0 ? first : first + 1;
}

// A press: the held word (`toward`: the direction toward N, else `held`) and the newly pressed one.
struct stage_choice_press {
    bool toward;
    uint32_t held, pressed;
};

// The presses of two actors on their floors by the odd or even draw, up to 6.0: true with the press of
// the first row dx lies below.
inline bool stage_choice_floor_press(int32_t dx, bool odd, stage_choice_press *p) {
    struct row {
        int32_t below;
        stage_choice_press press;
    };
    static constexpr row ODD[] = {{0x200000, {true, 0, 4}},
                                  {0x300000, {false, 0, 1}},
                                  {0x400000, {true, 0, 1}},
                                  {0x600000, {true, 0, 4}}};
    static constexpr row EVEN[] = {
        {0x300000, {false, 0x20, 1}}, {0x400000, {false, 0, 4}}, {0x600000, {false, 0x20, 4}}};
    const row *rows = odd ? ODD : EVEN;
    const int n = odd ? 4 : 3;
    for (int i = 0; i < n; ++i) {
        if (dx < rows[i].below) {
            *p = rows[i].press;
            return true;
        }
    }
    return false;
}

// A lower than N (its height greater): close, down and 0x04; nearer than 6.0 both ways, 0x04 alone.
inline bool stage_choice_climb(uint32_t a, uint32_t n, int32_t dx, int32_t dh, stage_choice_press *p) {
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(n + act::HEIGHT)) return false;
    if (dx < 0x200000) {
        *p = {false, 0x20, 4};
        return true;
    }
    if (dx < 0x600000 && dh < 0x600000) {
        *p = {false, 0, 4};
        return true;
    }
    return false;
}

// Both above their floors with N lower: the glide commands of the slot pair 12/13 (by the facing), 0x01
// close, 0x04 farther. True with the slot and the button.
inline bool stage_choice_glide_command(uint32_t a, uint32_t n, int32_t dx, int32_t dh, uint32_t *slot,
                                       uint32_t *button) {
    if (!stage_choice_above_floor(a) || !stage_choice_above_floor(n) ||
        (int32_t)rd32(n + act::HEIGHT) >= (int32_t)rd32(a + act::HEIGHT))
        return false;
    if (dx < 0x400000 && dh < 0x500000)
        *button = 1;
    else if (dx < 0x800000 && dh < 0x600000)
        *button = 4;
    else
        return false;
    *slot = rd8(a + act::FACING) == 0 ? 12 : 13;
    return true;
}

// N above its floor: close in both ways a draw picks the command (true); else 6.0 near with N more than
// 6.0 higher, the rising jump's 0x04 (its slot and button set, false).
inline bool stage_choice_rise_draws(int32_t dx, int32_t dh) {
    return dx < 0x400000 && dh < 0x600000;
}
inline bool stage_choice_high_rise(uint32_t a, int32_t dx, int32_t dh, uint32_t *slot, uint32_t *button) {
    if (dx >= 0x600000 || dh <= 0x600000) return false;
    *slot = stage_choice_by_facing(a, 10);
    *button = 4;
    return true;
}
// The command the close draw picks: odd the rising jump's 0x01 (slots 10/11), even the warp of slot 8,
// 0x02 facing 0 and 0x04 otherwise.
inline void stage_choice_rise_pick(uint32_t a, bool odd, uint32_t *slot, uint32_t *button) {
    if (odd) {
        *slot = stage_choice_by_facing(a, 10);
        *button = 1;
    } else {
        *slot = 8;
        *button = rd8(a + act::FACING) == 0 ? 2 : 4;
    }
}

// A command leaf: the slot's completed flag `done` (its byte) and the button in the changed word.
inline void stage_choice_command(uint32_t a, uint32_t slot, uint32_t done, uint32_t button) {
    wr8(a + act::COMMANDS + 4 * slot + 2, done);
    wr16(a + act::CHANGED, button);
}
