// The keyboard and the first gamepad drive player 0; every further gamepad takes the next player.
#include "host/bv_input.h"
#include "platform/text/bv_text.h"

#include "host/bv_host.h"

#include <stdio.h>
#include <string.h>

// Turns SDL keyboard and gamepad events into one pad word per player. Events change only private
// state: the held keys, the keyboard's word and one slot for each open gamepad. bv_input_publish
// then merges that state into bv_pad_buttons and bv_pad_connected, so an event does not show there
// until the next publish. A gamepad keeps its slot from connection to removal, while player
// numbers are worked out afresh at each publish.
uint16_t bv_pad_buttons[BV_PADS];
uint8_t bv_pad_connected[BV_PADS];

// One open gamepad, owned by its slot from sdlx_OpenGamepad to sdlx_CloseGamepad. The last
// reported buttons and axis values are kept here, so a word can be built at any time without
// asking SDL.
struct bv_pad_slot {
    sdlx_gamepad *pad;  // null: free
    uint32_t id;
    uint32_t buttons;
    int16_t axes[SDLX_GAMEPAD_AXIS_COUNT];
};
static bv_pad_slot bv_slots[BV_PADS];
static uint16_t bv_keys_word;
// Held state by scancode, kept even for keys without a pad bit: F9 needs it to tell a new press
// from one already down.
static uint8_t bv_keys_down[SDLX_SCANCODE_COUNT];

uint16_t bv_pad_key_bit(uint32_t sc) {
    switch (sc) {
    case SDLX_SCANCODE_RIGHT: return BV_PAD_RIGHT;
    case SDLX_SCANCODE_LEFT: return BV_PAD_LEFT;
    case SDLX_SCANCODE_DOWN: return BV_PAD_DOWN;
    case SDLX_SCANCODE_UP: return BV_PAD_UP;
    case SDLX_SCANCODE_RETURN: return BV_PAD_START;
    case SDLX_SCANCODE_KP_ENTER: return BV_PAD_START;
    case SDLX_SCANCODE_Z: return BV_PAD_A;
    case SDLX_SCANCODE_X: return BV_PAD_B;
    case SDLX_SCANCODE_C: return BV_PAD_C;
    case SDLX_SCANCODE_A: return BV_PAD_X;
    case SDLX_SCANCODE_S: return BV_PAD_Y;
    case SDLX_SCANCODE_D: return BV_PAD_Z;
    case SDLX_SCANCODE_Q: return BV_PAD_L;
    case SDLX_SCANCODE_W: return BV_PAD_R;
    default: return 0;
    }
}

// The console pad's bottom row A B C sits under the thumb as south, east and the right shoulder;
// the top row X Y Z as west, north and the left shoulder; L and R are the triggers.
uint16_t bv_pad_button_bit(int b) {
    switch (b) {
    case SDLX_GAMEPAD_BUTTON_SOUTH: return BV_PAD_A;
    case SDLX_GAMEPAD_BUTTON_EAST: return BV_PAD_B;
    case SDLX_GAMEPAD_BUTTON_RIGHT_SHOULDER: return BV_PAD_C;
    case SDLX_GAMEPAD_BUTTON_WEST: return BV_PAD_X;
    case SDLX_GAMEPAD_BUTTON_NORTH: return BV_PAD_Y;
    case SDLX_GAMEPAD_BUTTON_LEFT_SHOULDER: return BV_PAD_Z;
    case SDLX_GAMEPAD_BUTTON_START: return BV_PAD_START;
    case SDLX_GAMEPAD_BUTTON_DPAD_UP: return BV_PAD_UP;
    case SDLX_GAMEPAD_BUTTON_DPAD_DOWN: return BV_PAD_DOWN;
    case SDLX_GAMEPAD_BUTTON_DPAD_LEFT: return BV_PAD_LEFT;
    case SDLX_GAMEPAD_BUTTON_DPAD_RIGHT: return BV_PAD_RIGHT;
    default: return 0;
    }
}

// Buttons and axes are ORed, so the d-pad and the left stick can each hold a direction. The
// thresholds are inclusive: LEFTX at -16384 gives LEFT, -16383 gives nothing. SDL's Y axis grows
// downwards, hence UP for negative values.
uint16_t bv_pad_gamepad_word(uint32_t buttons, const int16_t axes[SDLX_GAMEPAD_AXIS_COUNT]) {
    uint16_t w = 0;
    for (int b = 0; b < SDLX_GAMEPAD_BUTTON_COUNT; ++b)
        if (buttons & (1u << b)) w |= bv_pad_button_bit(b);
    if (axes[SDLX_GAMEPAD_AXIS_LEFTX] <= -BV_PAD_STICK_DEAD) w |= BV_PAD_LEFT;
    if (axes[SDLX_GAMEPAD_AXIS_LEFTX] >= BV_PAD_STICK_DEAD) w |= BV_PAD_RIGHT;
    if (axes[SDLX_GAMEPAD_AXIS_LEFTY] <= -BV_PAD_STICK_DEAD) w |= BV_PAD_UP;
    if (axes[SDLX_GAMEPAD_AXIS_LEFTY] >= BV_PAD_STICK_DEAD) w |= BV_PAD_DOWN;
    if (axes[SDLX_GAMEPAD_AXIS_LEFT_TRIGGER] >= BV_PAD_TRIGGER_ON) w |= BV_PAD_L;
    if (axes[SDLX_GAMEPAD_AXIS_RIGHT_TRIGGER] >= BV_PAD_TRIGGER_ON) w |= BV_PAD_R;
    return w;
}

// The pad test comes first because a free slot is zeroed, and its id of 0 must not count as a
// match.
static int bv_slot_of(uint32_t id) {
    for (int i = 0; i < BV_PADS; ++i)
        if (bv_slots[i].pad && bv_slots[i].id == id) return i;
    return -1;
}

// Takes the lowest free slot, so a newcomer fills the gap a removed gamepad left. With all 12
// slots in use the gamepad is ignored.
static void bv_gamepad_open(uint32_t id) {
    if (bv_slot_of(id) >= 0) return;  // SDL reports the pads present at start-up once more
    int s = -1;
    for (int i = 0; i < BV_PADS; ++i)
        if (!bv_slots[i].pad) {
            s = i;
            break;
        }
    if (s < 0) return;
    sdlx_gamepad *g = sdlx_OpenGamepad(id);
    if (!g) return;
    // Cleared only once the open has succeeded: the new gamepad starts with nothing held, and a
    // failed open leaves the slot free.
    memset(&bv_slots[s], 0, sizeof bv_slots[s]);
    bv_slots[s].pad = g;
    bv_slots[s].id = id;
    const char *name = sdlx_GetGamepadName(g);
    fprintf(stderr, "[input] gamepad %d: %s connected\n", s + 1,
            bv_text_shown(name && *name ? name : "gamepad").c_str());
}

// s must be an occupied slot. The name is read before the close, which ends the handle's life;
// zeroing the slot then frees it and drops whatever was still held.
static void bv_gamepad_close(int s) {
    const char *name = sdlx_GetGamepadName(bv_slots[s].pad);
    fprintf(stderr, "[input] gamepad %d: %s disconnected\n", s + 1,
            bv_text_shown(name && *name ? name : "gamepad").c_str());
    sdlx_CloseGamepad(bv_slots[s].pad);
    memset(&bv_slots[s], 0, sizeof bv_slots[s]);
}

void bv_input_open_gamepads(void) {
    int n = 0;
    uint32_t *ids = sdlx_GetGamepads(&n);
    for (int i = 0; i < n; ++i) bv_gamepad_open(ids[i]);
    // The list of ids belongs to the caller, but the gamepads opened from it stay open in their
    // slots.
    sdlx_free(ids);
}

int bv_input_event(const sdlx_event *e) {
    switch (e->type) {
    case SDLX_EVENT_KEY_DOWN:
    case SDLX_EVENT_KEY_UP: {
        uint32_t sc = e->key.scancode;
        // The scancode indexes bv_keys_down, so one outside the table is dropped before any state
        // changes.
        if (sc >= SDLX_SCANCODE_COUNT) return 0;
        bool down = e->type == SDLX_EVENT_KEY_DOWN;
        bool was = bv_keys_down[sc] != 0;
        bv_keys_down[sc] = down;
        uint16_t bit = bv_pad_key_bit(sc);
        if (bit) {
            // Two keys with one bit (Return and keypad Enter): the bit stays while either is held.
            uint16_t w = 0;
            for (uint32_t k = 0; k < SDLX_SCANCODE_COUNT; ++k)
                if (bv_keys_down[k]) w |= bv_pad_key_bit(k);
            bv_keys_word = w;
        }
        // Only the change from up to down asks for the toggle, so holding F9 flips the view once.
        return sc == SDLX_SCANCODE_F9 && down && !was && !e->key.repeat;
    }
    // The release of a key may go to another window once the focus is gone; without this the key
    // would stay held.
    case SDLX_EVENT_WINDOW_FOCUS_LOST: bv_input_release_all(); return 0;
    case SDLX_EVENT_GAMEPAD_ADDED: bv_gamepad_open(e->gamepad.which); return 0;
    case SDLX_EVENT_GAMEPAD_REMOVED: {
        int s = bv_slot_of(e->gamepad.which);
        if (s >= 0) bv_gamepad_close(s);
        return 0;
    }
    case SDLX_EVENT_GAMEPAD_BUTTON_DOWN:
    case SDLX_EVENT_GAMEPAD_BUTTON_UP: {
        int s = bv_slot_of(e->gamepad.which);
        int b = e->gamepad.button;
        // Drops buttons of gamepads that got no slot, and keeps b within the range the shifts
        // below can take.
        if (s < 0 || b < 0 || b >= SDLX_GAMEPAD_BUTTON_COUNT) return 0;
        bool down = e->type == SDLX_EVENT_GAMEPAD_BUTTON_DOWN;
        bool was = (bv_slots[s].buttons >> b) & 1u;
        if (down)
            bv_slots[s].buttons |= 1u << b;
        else
            bv_slots[s].buttons &= ~(1u << b);
        return b == SDLX_GAMEPAD_BUTTON_BACK && down && !was;
    }
    case SDLX_EVENT_GAMEPAD_AXIS_MOTION: {
        int s = bv_slot_of(e->gamepad.which);
        int a = e->gamepad.axis;
        if (s >= 0 && a >= 0 && a < SDLX_GAMEPAD_AXIS_COUNT) bv_slots[s].axes[a] = e->gamepad.value;
        return 0;
    }
    default: return 0;
    }
}

// Empty slots use up no player number: gamepads in slots 0 and 2 drive players 0 and 1. If the one
// in slot 0 leaves, the one in slot 2 drives player 0 from the next publish.
void bv_input_publish(void) {
    // Player 0 is the keyboard together with the first gamepad; the others follow in slot order.
    uint16_t words[BV_PADS] = {};
    uint8_t conn[BV_PADS] = {};
    words[0] = bv_keys_word;
    // Player 0 counts as connected even without a gamepad, because the keyboard drives it.
    conn[0] = 1;
    int player = 0;
    for (int s = 0; s < BV_PADS; ++s) {
        if (!bv_slots[s].pad) continue;
        words[player] |= bv_pad_gamepad_word(bv_slots[s].buttons, bv_slots[s].axes);
        conn[player] = 1;
        if (++player >= BV_PADS) break;
    }
    memcpy(bv_pad_buttons, words, sizeof words);
    memcpy(bv_pad_connected, conn, sizeof conn);
}

// Gamepads stay open and keep their slots; only the held state goes. The published words follow at
// the next bv_input_publish.
void bv_input_release_all(void) {
    memset(bv_keys_down, 0, sizeof bv_keys_down);
    bv_keys_word = 0;
    for (bv_pad_slot &s : bv_slots) {
        s.buttons = 0;
        memset(s.axes, 0, sizeof s.axes);
    }
}

// Closes before the memset, which wipes the handles. The published arrays are zeroed directly, so
// even player 0 reads as disconnected afterwards.
void bv_input_shutdown(void) {
    for (bv_pad_slot &s : bv_slots)
        if (s.pad) sdlx_CloseGamepad(s.pad);
    memset(bv_slots, 0, sizeof bv_slots);
    bv_input_release_all();
    memset(bv_pad_buttons, 0, sizeof bv_pad_buttons);
    memset(bv_pad_connected, 0, sizeof bv_pad_connected);
}
