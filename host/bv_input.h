// Keyboard and gamepads into the pad words.
#pragma once
#include <stdint.h>

#include "platform/sdlx/sdlx.h"

// Pad word bits.
enum : uint16_t {
    BV_PAD_RIGHT = 1u << 15,
    BV_PAD_LEFT = 1u << 14,
    BV_PAD_DOWN = 1u << 13,
    BV_PAD_UP = 1u << 12,
    BV_PAD_START = 1u << 11,
    BV_PAD_A = 1u << 10,
    BV_PAD_C = 1u << 9,
    BV_PAD_B = 1u << 8,
    BV_PAD_R = 1u << 7,
    BV_PAD_X = 1u << 6,
    BV_PAD_Y = 1u << 5,
    BV_PAD_Z = 1u << 4,
    BV_PAD_L = 1u << 3,
};
constexpr int16_t BV_PAD_STICK_DEAD = 16384;  // stick travel that counts as a direction
constexpr int16_t BV_PAD_TRIGGER_ON = 16384;  // trigger travel that counts as a press

// The pad bit of a keyboard key for player 0, or 0.
uint16_t bv_pad_key_bit(uint32_t scancode);
// The pad bit of a gamepad button, or 0 (Back and Guide are not pad buttons).
uint16_t bv_pad_button_bit(int button);
// The pad word of a gamepad from its buttons (bit per SDLX_GAMEPAD_BUTTON_) and axes.
uint16_t bv_pad_gamepad_word(uint32_t buttons, const int16_t axes[SDLX_GAMEPAD_AXIS_COUNT]);

// Feeds one event. Returns 1 when the event asks to toggle the console look (F9 or a gamepad's Back).
int bv_input_event(const sdlx_event *e);
// Opens the gamepads already connected (start-up).
void bv_input_open_gamepads(void);
// Writes bv_pad_buttons and bv_pad_connected from the current state.
void bv_input_publish(void);
// Forgets every key and button (tests, and when the window loses the focus).
void bv_input_release_all(void);
// Closes the gamepads and clears the state.
void bv_input_shutdown(void);
