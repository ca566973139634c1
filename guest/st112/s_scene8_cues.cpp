// Scene 8's 31 steps, the handlers its step dispatch runs (guest/st112/s_scene8_list.cpp), in the scene
// routine's frame (+152 the scene record, +148 the actor worked on, +124 the colour shift's parameters,
// +120 down to +72 this frame's command-list results, +68 the music level, +64 the picture's address,
// +60 the copy loops' counter): the camera between actors 0 and 8, the first commands and messages, the
// stage faded to black, three pictures faded in and out with their music, the stage brought back, and
// the branch by the kernel's selector. Each step either waits (the step end) or writes its next step.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t W_RECORD = 152, W_ACTOR = 148, W_TASK = 140, W_SHIFT = 124, W_LEVEL = 68, W_PICTURE = 64,
                   W_LOOP = 60;
// Commands are bytes from +12 and parameters longs from +80, both indexed by slot. The highest
// slot used here is 12, at byte +24 and long +128. A slot 14 parameter would land at +136, on
// SAVED_X.
constexpr uint32_t STAGE_STATE = 10, CMD = 12, PICTURE = 44, FADE = 48, TIMER = 52, TARGET_X = 56,
                   EASE_HALF = 64, CENTRE = 68, HALF_TARGET = 76, WORD = 80, SAVED_X = 136;  // scene record
constexpr uint32_t C1 = game::FIXED_SLOTS;
constexpr uint32_t SELECTOR = k0::STORY_NEXT;
// The colour tables: the reference table (and its entries 1792 on), the working table (and its entries
// 1792 on), the pictures' colours and the stage's own saved ones.
constexpr uint32_t REFERENCE = 0x06029C3Cu, REFERENCE_HIGH = 0x0602AA3Cu, WORKING = 0x06028C3Cu,
                   WORKING_HIGH = 0x06029A3Cu, PICTURE_COLOURS = 0x0602B83Cu, STAGE_COLOURS = 0x0602BA3Cu;
// Scene 14 loads its data file at this same address (FILE_AT in s_late_scenes.cpp), so the
// container must be finished with by then.
constexpr uint32_t PICTURES = 0x002CD000u;   // the picture container
constexpr uint32_t UNPACK_AT = 0x25C1B800u;  // zfx1 VRAM: where a picture is unpacked
constexpr uint32_t VRAM_FILL = 0x25C1A780u;  // zfx1 VRAM: 128 bytes filled once
constexpr uint32_t SET_STEP = 0x0609AD9Au, STEP_END = 0x0609AE5Au;
// These addresses lie inside the handlers of steps 5, 13, 19, 26, 28 and 29. A step that jumps to
// one does the first part of its work here and must load the registers shown just before its jump.
constexpr uint32_t STEP5_END = 0x06099EC8u, STEP13_HALF = 0x0609A488u, STEP19_END = 0x0609A860u,
                   STEP26_HALF = 0x0609AC00u, STEP28_END = 0x0609AD0Cu, STEP29 = 0x0609AD60u;

// The handlers' addresses, step by step.
constexpr uint32_t HANDLERS[31] = {
    0x06099C72u, 0x06099CB2u, 0x06099D0Eu, 0x06099D68u, 0x06099DF4u, 0x06099E84u, 0x06099ECEu, 0x06099F44u,
    0x06099FDAu, 0x0609A18Cu, 0x0609A2B8u, 0x0609A310u, 0x0609A3E4u, 0x0609A478u, 0x0609A4FCu, 0x0609A600u,
    0x0609A6A2u, 0x0609A6FCu, 0x0609A774u, 0x0609A7A2u, 0x0609A8F0u, 0x0609A9E0u, 0x0609AA64u, 0x0609AAC2u,
    0x0609AB06u, 0x0609AB78u, 0x0609ABDCu, 0x0609AC20u, 0x0609AC78u, 0x0609AD2Au, 0x0609AE00u};

// The return point of a step's k-th call.
uint32_t ret(unsigned s, unsigned k) {
    // Computed from the handler's address, so the calls within a step must use different k. Step
    // 25's eighth call (k = 7) gets 0x0609ABB2, still below step 26's handler at 0x0609ABDC.
    return HANDLERS[s] + 0x10u + 6 * k;
}
uint32_t rec(const sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}
// Follows the slot's pointer without a null test, so ask only for a slot that holds an actor. X is
// 16.16 fixed point.
uint32_t actor_x(uint32_t slot) {
    return rd32(rd32(k0::STORY_ACTORS + 4 * slot) + act::X);
}
void cmd(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(rec(c) + CMD + slot, v);
}
void param(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(rec(c) + WORD + 4 * slot, v);
}
// The third slot number is read from the variable at C1 on each call, so it follows whichever slot
// is stored there at that moment.
void party(const sh2_ctx *c, uint32_t v) {
    cmd(c, 1, v);
    cmd(c, 2, v);
    cmd(c, rd32(C1), v);
}
int32_t result(const sh2_ctx *c, uint32_t at) {
    return (int32_t)rd32(c->r[15] + at);
}
// The command-list results by slot.
constexpr uint32_t R0 = 120, R7 = 96, R8 = 92, R10 = 76, R11 = 80, R12 = 84;
// An exact comparison with no tolerance: a step waiting on this stays put until the centre equals
// the target to the last bit.
bool arrived(const sh2_ctx *c) {
    return rd32(rec(c) + CENTRE) == rd32(rec(c) + TARGET_X);
}
uint32_t timer(const sh2_ctx *c) {
    return rd32(rec(c) + TIMER);
}
void set_timer(const sh2_ctx *c, uint32_t v) {
    wr32(rec(c) + TIMER, v);
}
// The countdown: the timer less one; true when it was 1.
bool countdown(const sh2_ctx *c) {
    // The test uses the value before the decrement, so a timer set to 64 gives true on the 64th
    // call and is left at 0. A timer already at 0 wraps to 0xFFFFFFFF and gives false, so set it
    // before the step that counts it.
    const uint32_t t = timer(c);
    set_timer(c, t - 1);
    return t == 1;
}
// The colour shift's parameters: all three deltas -t, the count, the source and destination.
void shift(const sh2_ctx *c, uint32_t t, uint32_t count, uint32_t src, uint32_t dst) {
    // The block takes 16 bytes, +124 to +139, and ends right where W_TASK begins, so it has no
    // room for another field.
    const uint32_t p = c->r[15] + W_SHIFT;
    // The low 16 bits of the negated value are stored: t = 256 becomes 0xFF00, which is -256, and
    // t = 0 leaves the colours unshifted.
    wr16(p + 0, 0u - t);
    wr16(p + 2, 0u - t);
    wr16(p + 4, 0u - t);
    wr16(p + 6, count);
    wr32(p + 8, src);
    wr32(p + 12, dst);
}
// Entries 1792 to 2047 of the reference table from a saved block, the counter in the frame.
void copy_high(const sh2_ctx *c, uint32_t from) {
    // Overwrites what STAGE_FADE later takes as its source for these entries, so the stage's own
    // colours have to be copied back before the stage is faded in again. The counter is left at
    // 256 in the frame.
    for (wr32(c->r[15] + W_LOOP, 0); (int32_t)rd32(c->r[15] + W_LOOP) < 256;
         wr32(c->r[15] + W_LOOP, rd32(c->r[15] + W_LOOP) + 1)) {
        const uint32_t i = rd32(c->r[15] + W_LOOP);
        wr16(REFERENCE + 2 * (1792 + i), rd16(from + 2 * i));
    }
}

}  // namespace

// The calls the steps share, each the guest's sequence with its return points.
#define MUSIC_LEVEL(c, v, RET)                                                                               \
    do {                                                                                                     \
        c->r[4] = c->r[5] = shar((v), 4);                                                                    \
        wr32(c->r[15] + W_LEVEL, c->r[4]);                                                                   \
        GCALL(c, k0::F_060086D4, RET);                                                                       \
    } while (0)
// Shifts entries 0 to 1023 and 1792 to 2047 in two calls and leaves 1024 to 1791 alone. The value
// t is the whole offset from the reference colours, not a per-frame step. It is evaluated more
// than once, so pass an expression without side effects.
#define STAGE_FADE(c, t, RET1, RET2)                                                                         \
    do {                                                                                                     \
        shift(c, (t), 1024, REFERENCE, WORKING);                                                             \
        c->r[4] = c->r[15] + W_SHIFT;                                                                        \
        GCALL(c, k0::F_0600D692, RET1);                                                                      \
        shift(c, (t), 256, REFERENCE_HIGH, WORKING_HIGH);                                                    \
        c->r[4] = c->r[15] + W_SHIFT;                                                                        \
        GCALL(c, k0::F_0600D692, RET2);                                                                      \
    } while (0)
// Touches just the working table's entries 1792 to 2047, with the picture's saved colours as the
// source. As in STAGE_FADE, t is a total offset: 256 at the dark end, 0 for the colours as they
// are.
#define PICTURE_FADE(c, t, RET)                                                                              \
    do {                                                                                                     \
        shift(c, (t), 256, PICTURE_COLOURS, WORKING_HIGH);                                                   \
        c->r[4] = c->r[15] + W_SHIFT;                                                                        \
        GCALL(c, k0::F_0600D692, RET);                                                                       \
    } while (0)
// The container starts with a table of u32 offsets counted from its own start. For k = 2 the
// offset is read at 0x002CD008 and added to 0x002CD000 to give the packed picture's address.
#define LOAD_PICTURE(c, k, RET)                                                                              \
    do {                                                                                                     \
        wr32(c->r[15] + W_PICTURE, PICTURES);                                                                \
        wr32(c->r[15] + W_PICTURE, PICTURES + rd32(PICTURES + 4 * (k)));                                     \
        c->r[4] = UNPACK_AT;                                                                                 \
        c->r[5] = rd32(c->r[15] + W_PICTURE);                                                                \
        GCALL(c, k0::F_06009976, RET);                                                                       \
    } while (0)
// Jumps to the local label "end", so it works only inside the step function. Whatever stands
// before it in a step runs again on each waiting frame.
#define QUEUE_EMPTY_OR_END(c, RET)                                                                           \
    do {                                                                                                     \
        GCALL(c, game::F_06064C34, RET);                                                                     \
        if ((c->r[0] & 0xFFFFu) != 0) goto end;                                                              \
    } while (0)

// Step s of scene 8 (its handler's work), in the scene routine's frame. Goes on in the set step or the
// step end; a tail of the step dispatch.
void st112_scene8_step(sh2_ctx *c, unsigned s) {
    // Declared ahead of the switch because C++ does not let a case label jump past an initialised
    // variable that is still in scope.
    uint32_t t = 0, sel = 0;
    switch (s) {
    case 0:
        cmd(c, 1, 22);
        cmd(c, 2, 22);
        // Command 2 is paired with an x position as its parameter, here and in steps 4 and 22.
        param(c, 8, actor_x(rd32(C1)));
        cmd(c, 8, 2);
        goto next;
    case 1:
        QUEUE_EMPTY_OR_END(c, ret(1, 0));
        // Keeps the present target so that step 4 can send the camera back after the two-actor
        // shot.
        wr32(rec(c) + SAVED_X, rd32(rec(c) + TARGET_X));
        // The midpoint of the two actors: x values 0x01000000 and 0x01800000 give 0x01400000. The
        // sum and the halving are signed.
        wr32(rec(c) + TARGET_X, (uint32_t)(((int32_t)actor_x(0) + (int32_t)actor_x(8)) / 2));
        goto next;
    case 2:
        if (!arrived(c)) goto end;
        param(c, 0, 0);
        cmd(c, 0, 23);
        party(c, 26);
        goto next;
    case 3:
        c->r[4] = actor_x(8) - actor_x(0);
        GCALL(c, k0::F_0601BBBC, ret(3, 0));
        // 0x00800000 is 128.0 in 16.16, compared signed with what the service returns for the
        // distance between actors 8 and 0.
        if ((int32_t)c->r[0] > 0x00800000) goto end;
        param(c, 8, 48);
        cmd(c, 8, 24);
        // This is -80 as a signed number, against +48 for actor 8.
        param(c, 0, 0xFFFFFFB0u);
        cmd(c, 0, 25);
        goto next;
    case 4:
        if (result(c, R0) != 21) goto end;
        GMESSAGE(c, 9, ret(4, 0));
        for (uint32_t slot : {2u, 1u, rd32(C1)}) param(c, slot, actor_x(8));
        party(c, 2);
        wr32(rec(c) + TARGET_X, rd32(rec(c) + SAVED_X));
        goto next;
    case 5:
        QUEUE_EMPTY_OR_END(c, ret(5, 0));
        if (!arrived(c)) goto end;
        cmd(c, 0, 1);
        GMESSAGE(c, 10, ret(5, 1));
        GMESSAGE(c, 11, ret(5, 2));
        GMESSAGE(c, 12, ret(5, 3));
        // The rest of the step starts with R0 holding the frame offset of the record's local, not
        // the record itself.
        c->r[0] = W_RECORD;
        GJUMP(c, STEP5_END);
    case 6:
        QUEUE_EMPTY_OR_END(c, ret(6, 0));
        param(c, rd32(C1), 0);
        cmd(c, rd32(C1), 27);
        param(c, 8, 0);
        cmd(c, 8, 28);
        // Start value for step 7's music fade: 128 >> 4 gives level 8, falling by one every 16
        // counts to 0.
        set_timer(c, 128);
        goto next;
    case 7:
        // The timer stands still until actor 8's command reports 1, so the fade cannot start
        // early. The level is set before the decrement, and the pause call comes only on the pass
        // that takes the timer from 1 to 0.
        if (result(c, R8) != 1) goto end;
        MUSIC_LEVEL(c, timer(c), ret(7, 0));
        if (!countdown(c)) goto end;
        GCALL(c, k0::F_060089BA, ret(7, 1));
        cmd(c, 7, 7);
        party(c, 7);
        wr32(rec(c) + HALF_TARGET, 0);
        wr32(rec(c) + EASE_HALF, 0x00010000u);
        // Step 8 counts upward, so it needs to start from 0.
        set_timer(c, 0);
        goto next;
    case 8:
        // Incremented before use, so the offsets run from -1 to -256. The set-up below the 256
        // test runs once, when the stage is fully dark.
        set_timer(c, timer(c) + 1);
        STAGE_FADE(c, timer(c), ret(8, 0), ret(8, 1));
        if ((int32_t)timer(c) < 256) goto end;
        cmd(c, 7, 30);
        party(c, 30);
        for (wr32(c->r[15] + W_LOOP, 0); (int32_t)rd32(c->r[15] + W_LOOP) < 32;
             wr32(c->r[15] + W_LOOP, rd32(c->r[15] + W_LOOP) + 1))
            wr32(VRAM_FILL + 4 * rd32(c->r[15] + W_LOOP), 0xFFFFFFFFu);
        LOAD_PICTURE(c, 1, ret(8, 2));
        wr8(game::SPAWN + 1, 0);
        wr8(game::SPAWN + 6, 1);
        wr16(game::SPAWN + 8, 0);
        // The second argument runs 12, 11, 10, 9, the same slots that are given command 32 below.
        // The spawn fields are written ahead of these calls.
        for (unsigned k = 0; k < 4; ++k)
            GCALL_ARGS(c, game::F_060620F6, ret(8, 3 + k), 50u, 12u - k, rd32(rec(c) + TARGET_X), 0u);
        for (uint32_t slot = 9; slot <= 12; ++slot) cmd(c, slot, 32);
        GCALL_ARGS(c, k0::F_06008714, ret(8, 7), 6u, 15u);
        // Step 9 counts down from here, so the picture starts at the dark end of its fade.
        set_timer(c, 256);
        goto next;
    case 9:
        for (uint32_t n : {1u, 2u}) {
            // An empty slot counts as ready; an actor that is present must have reached action 16.
            // Until both pass, the timer is untouched and the picture stays dark.
            const uint32_t a = rd32(k0::STORY_ACTORS + 4 * n);
            if (a != 0 && rd8(a + act::ACTION) != 16) goto end;
        }
        // Decremented before the fade, unlike with countdown(), so the last pass shifts by 0 and
        // shows the exact picture colours.
        set_timer(c, timer(c) - 1);
        wr32(rec(c) + PICTURE, 1);
        PICTURE_FADE(c, timer(c), ret(9, 0));
        if (timer(c) != 0) goto end;
        copy_high(c, PICTURE_COLOURS);
        GMESSAGE(c, 13, ret(9, 1));
        param(c, 12, 1);
        param(c, 11, 2);
        cmd(c, 11, 34);
        cmd(c, 12, 34);
        goto next;
    case 10:
        // Leaves the timer at the 0 step 9 ended on, which step 11 relies on to fade out from full
        // colours.
        if (result(c, R12) != 1 || result(c, R11) != 1) goto end;
        QUEUE_EMPTY_OR_END(c, ret(10, 0));
        GMESSAGE(c, 14, ret(10, 1));
        param(c, 11, 4);
        cmd(c, 12, 36);
        cmd(c, 11, 33);
        goto next;
    case 11:
        if (result(c, R12) != 1 || result(c, R11) != 1) goto end;
        QUEUE_EMPTY_OR_END(c, ret(11, 0));
        set_timer(c, timer(c) + 1);
        PICTURE_FADE(c, timer(c), ret(11, 1));
        if ((int32_t)timer(c) < 256) goto end;
        // The picture is replaced only after the fade has reached 256, so the swap happens in the
        // dark. The timer stays at 256 for step 12's count down.
        LOAD_PICTURE(c, 2, ret(11, 2));
        cmd(c, 11, 32);
        cmd(c, 12, 32);
        goto next;
    case 12:
    case 15:
        set_timer(c, timer(c) - 1);
        // A timer above 256 would just wait in the dark: from 300, 43 passes go by without a fade.
        // Starting from 256, the first pass already fades, with 255.
        if ((int32_t)timer(c) <= 256) PICTURE_FADE(c, timer(c), ret(s, 0));
        if (timer(c) != 0) goto end;
        if (s == 12) {
            GMESSAGE(c, 15, ret(12, 1));
            GMESSAGE(c, 16, ret(12, 2));
            param(c, 12, 0);
            param(c, 11, 128);
            cmd(c, 12, 38);
            cmd(c, 11, 39);
        } else {
            GMESSAGE(c, 17, ret(15, 1));
            param(c, 12, 0);
            param(c, 11, 1);
            param(c, 10, 0);
            cmd(c, 11, 40);
            cmd(c, 12, 40);
            cmd(c, 10, 41);
        }
        goto next;
    case 13:
        if (result(c, R12) != 1) goto end;
        // Slot 11's result is handed over in R0 untested; the jump goes on with the second half of
        // the step.
        c->r[0] = (uint32_t)result(c, R11);
        GJUMP(c, STEP13_HALF);
    case 14:
        if (result(c, R12) != 1 || result(c, R11) != 1) goto end;
        // FADE is a music countdown separate from TIMER, so the music and the picture can fade on
        // the same pass with different lengths. Once it is 0 the block is skipped, so the pause
        // call is made once.
        if (rd32(rec(c) + FADE) != 0) {
            wr32(rec(c) + FADE, rd32(rec(c) + FADE) - 1);
            MUSIC_LEVEL(c, rd32(rec(c) + FADE), ret(14, 0));
            if (rd32(rec(c) + FADE) == 0) GCALL(c, k0::F_060089BA, ret(14, 1));
        }
        set_timer(c, timer(c) + 1);
        PICTURE_FADE(c, timer(c), ret(14, 2));
        if ((int32_t)timer(c) < 256) goto end;
        LOAD_PICTURE(c, 3, ret(14, 3));
        cmd(c, 12, 32);
        GCALL_ARGS(c, k0::F_06008714, ret(14, 4), 24u, 15u);
        goto next;
    case 16:
        if (result(c, R10) != 1) goto end;
        QUEUE_EMPTY_OR_END(c, ret(16, 0));
        param(c, 11, 10);
        param(c, 12, 10);
        cmd(c, 11, 33);
        cmd(c, 12, 33);
        cmd(c, 10, 42);
        set_timer(c, 64);
        goto next;
    case 17:
        // Short-circuit order matters: countdown() is not called until slot 10 reports 1, so the
        // 64 frames start after that command is done. Steps 23 and 27 use the same pattern.
        if (result(c, R10) != 1 || !countdown(c)) goto end;
        GMESSAGE(c, 18, ret(17, 0));
        param(c, 9, 128);
        cmd(c, 9, 43);
        param(c, 8, 0);
        cmd(c, 8, 46);
        goto next;
    case 18:
        if (result(c, R8) != 1) goto end;
        QUEUE_EMPTY_OR_END(c, ret(18, 0));
        cmd(c, 8, 47);
        goto next;
    case 19:
        if (result(c, R8) != 1) goto end;
        // Counts up from the 0 that step 17's countdown left; step 18 does not touch the timer.
        set_timer(c, timer(c) + 1);
        PICTURE_FADE(c, timer(c), ret(19, 0));
        if ((int32_t)timer(c) < 256) goto end;
        // Undoes step 9's copy, so that step 20's stage fade draws on the stage's colours and not
        // on the picture's.
        copy_high(c, STAGE_COLOURS);
        cmd(c, 8, 48);
        cmd(c, 7, 48);
        cmd(c, 1, 48);
        cmd(c, 2, 48);
        // The last command is passed on in registers: R2 is the address of the C1 slot's command
        // byte and R9 the value for it.
        c->r[2] = rec(c) + CMD + rd32(C1);
        c->r[9] = 48;
        GJUMP(c, STEP19_END);
    case 20:
        // Runs before the wait on actor 8, so the old music goes on fading while that actor is
        // still short of action 16.
        if (rd32(rec(c) + FADE) != 0) {
            wr32(rec(c) + FADE, rd32(rec(c) + FADE) - 1);
            MUSIC_LEVEL(c, rd32(rec(c) + FADE), ret(20, 0));
        }
        if (rd8(rd32(k0::STORY_ACTORS + 4 * 8) + act::ACTION) != 16) goto end;
        // On the pass at 255 this call takes the place of the level call. On the others the level
        // climbs as the timer falls: 1 at timer 240, 15 at timer 1.
        if (timer(c) == 255) {
            GCALL_ARGS(c, k0::F_060087F4, ret(20, 1), 4u, 15u, 1350u);
        } else {
            MUSIC_LEVEL(c, 256 - timer(c), ret(20, 2));
        }
        STAGE_FADE(c, timer(c), ret(20, 3), ret(20, 4));
        if (!countdown(c)) goto end;
        set_timer(c, 64);
        goto next;
    case 21:
        if (!countdown(c)) goto end;
        GMESSAGE(c, 19, ret(21, 0));
        GMESSAGE(c, 20, ret(21, 1));
        GMESSAGE(c, 21, ret(21, 2));
        GMESSAGE(c, 22, ret(21, 3));
        // Set one step ahead: it is the x position for the command 2 that step 22 gives when the
        // queue service returns 21.
        param(c, 8, actor_x(7));
        goto next;
    case 22:
        GCALL(c, game::F_06064C34, ret(22, 0));
        // Tested before the empty check, since that check leaves the step while messages remain.
        // The command is written again on each pass that returns 21.
        if ((int32_t)(int16_t)(c->r[0] & 0xFFFFu) == 21) cmd(c, 8, 2);
        QUEUE_EMPTY_OR_END(c, ret(22, 1));
        param(c, 8, 16);
        cmd(c, 8, 49);
        param(c, 7, 0);
        cmd(c, 7, 50);
        set_timer(c, 64);
        goto next;
    case 23:
        // Slot 7's result has to turn negative and slot 8's has to be 1 before the 64 frames begin
        // to count.
        if (result(c, R7) >= 0 || result(c, R8) != 1 || !countdown(c)) goto end;
        GMESSAGE(c, 23, ret(23, 0));
        // Gives step 24's music fade its start: 112 >> 4 is level 7.
        set_timer(c, 112);
        goto next;
    case 24:
        QUEUE_EMPTY_OR_END(c, ret(24, 0));
        MUSIC_LEVEL(c, timer(c), ret(24, 1));
        if (!countdown(c)) goto end;
        GCALL(c, k0::F_060089BA, ret(24, 2));
        cmd(c, 0, 21);
        GCALL_ARGS(c, game::F_06064BD6, ret(24, 3), 7u, 0u);
        goto next;
    case 25:
        GCALL(c, game::F_06064C3E, ret(25, 0));
        if ((c->r[0] & 0xFFFFu) != 0) goto end;
        GCALL_ARGS(c, k0::F_06008714, ret(25, 1), 12u, 15u);
        // Read as a signed byte. Values other than 30, 31, 32, 35 and 37 queue no message, and the
        // step still goes on; step 28 chooses by the same five values.
        sel = (uint32_t)rds8(SELECTOR);
        if (sel == 30) GMESSAGE(c, 24, ret(25, 2));
        if (sel == 31) GMESSAGE(c, 28, ret(25, 3));
        if (sel == 32) GMESSAGE(c, 31, ret(25, 4));
        if (sel == 35) GMESSAGE(c, 34, ret(25, 5));
        if (sel == 37) {
            GMESSAGE(c, 36, ret(25, 6));
            GMESSAGE(c, 37, ret(25, 7));
        }
        goto next;
    case 26:
        QUEUE_EMPTY_OR_END(c, ret(26, 0));
        // Step 28 reads this back together with the new target, so nothing in between may
        // overwrite it.
        wr32(rec(c) + SAVED_X, rd32(rec(c) + TARGET_X));
        wr32(c->r[15] + W_ACTOR, rd32(k0::STORY_ACTORS));
        GJUMP(c, STEP26_HALF);
    case 27:
        if (!arrived(c) || !countdown(c)) goto end;
        cmd(c, 0, 51);
        goto next;
    case 28:
        if (result(c, R0) != 1) goto end;
        party(c, 52);
        sel = (uint32_t)rds8(SELECTOR);
        if (sel == 30) GMESSAGE(c, 25, ret(28, 0));
        if (sel == 31) GMESSAGE(c, 29, ret(28, 1));
        if (sel == 32) GMESSAGE(c, 32, ret(28, 2));
        if (sel == 35) GMESSAGE(c, 35, ret(28, 3));
        if (sel == 37) GMESSAGE(c, 38, ret(28, 4));
        // Half the signed way back to the saved position, while R2 carries the sum of both
        // positions. With saved 0x01400000 and target 0x01000000 this stores 0x00200000 and R2 is
        // 0x02400000, twice the midpoint.
        wr32(rec(c) + HALF_TARGET,
             (uint32_t)(((int32_t)rd32(rec(c) + SAVED_X) - (int32_t)rd32(rec(c) + TARGET_X)) / 2));
        c->r[3] = rec(c);
        c->r[2] = rd32(c->r[3] + TARGET_X) + rd32(c->r[3] + SAVED_X);
        GJUMP(c, STEP28_END);
    case 29:
        QUEUE_EMPTY_OR_END(c, ret(29, 0));
        if (!arrived(c)) goto end;
        // Step 30's delay. It is set before the branch, so it holds for whichever selector value
        // is found.
        set_timer(c, 32);
        sel = (uint32_t)rds8(SELECTOR);
        if (sel == 30) {
            wr8(rec(c) + STAGE_STATE, 3);
            goto next;
        }
        c->r[0] = sel;
        // The jump enters just after a comparison with 31, so the T flag must already hold its
        // outcome and R0 the selector.
        c->t = sel == 31;
        GJUMP(c, STEP29);
    case 30:
        if (!countdown(c)) goto end;
        // Clears the event number that other routines test, such as the check runner, which allows
        // its random taunt only while this is 0.
        wr8(k0::STORY_EVENT, 0);
        c->r[4] = rec(c);
        GCALL(c, game::F_060625CC, ret(30, 0));
        c->r[4] = rd32(k0::STORY_ACTORS + 4 * 8);
        GCALL(c, game::F_06061B94, ret(30, 1));
        wr32(c->r[15] + W_TASK, c->r[0]);
        // Clears the two lowest bits of the halfword at +128 in the block the call returned and
        // keeps the others.
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
        t = rd32(k0::STORY_ACTORS + 4 * 8);
        wr8(t + 260, 1);
        wr8(t + 279, 0);
        goto next;
    default: goto end;
    }

// R2 and R0 are the inputs of the set step: the record and the new step number. After step 30 that
// number is 31, which has no handler in the table.
next:
    c->r[2] = rec(c);
    c->r[0] = s + 1;
    GJUMP(c, SET_STEP);
// The step number is left as it was, so a waiting step runs again from its top. Any write placed
// before a wait must therefore bear repeating.
end:
    GJUMP(c, STEP_END);
}

// The step of the handler at guest address h (its table's entry), or -1 when no step has a handler there.
int st112_scene8_handler(uint32_t h) {
    // Matches a handler's first address exactly; an address in the middle of a handler gives -1.
    for (unsigned s = 0; s < 31; ++s)
        if (HANDLERS[s] == h) return (int)s;
    return -1;
}

#undef MUSIC_LEVEL
#undef STAGE_FADE
#undef PICTURE_FADE
#undef LOAD_PICTURE
#undef QUEUE_EMPTY_OR_END
