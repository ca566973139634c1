// The stage's per-frame hook (called by GAME.BIN's system task with R4 = its record): eleven cycling
// colours and a group of five blinking ones, then, in event mode, the opening event: the slot command
// steps of its eight actors and its thirteen states (the two spawns, the camera's pans, the walks to the
// marks, the meeting of slots 7 and 8, the messages, the end request).
//
// Frame: R14 to R8 and PR pushed. R14 = the record; in the colours R9 = 8, R10 = the cycle list, R11 = 23,
// R12 = GAME.BIN's colour copy, R13 = the running list index; in the event R8 = 1, R10 = 0, R11 = slot
// 7's command after its step.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task's record.
constexpr uint32_t READY = 10;       // u8 the stage's first run done
constexpr uint32_t STATE = 11;       // s8 event state 0..13
constexpr uint32_t COMMANDS = 12;    // u8 x 24: the command byte of each actor slot
constexpr uint32_t TIMER = 52;       // s32 event countdown
constexpr uint32_t TARGET_X = 56;    // s32 camera target centre X
constexpr uint32_t PAN = 60;         // s32 camera pan speed
constexpr uint32_t CAMERA_X = 68;    // s32 current camera centre X
constexpr uint32_t HALF_WIDTH = 76;  // s32 camera target half-width
constexpr uint32_t PARAMS = 80;      // s32 x 24: the parameter of each actor slot

constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1, SPAWN_BYTE5 = game::SPAWN + 5, SPAWN_TASK = game::SPAWN + 8;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t CLOSING = k0::STORY_NEXT;  // s8: picks the closing message
constexpr uint32_t STATES = 13;
constexpr uint32_t START_X = 0x03000000u;

// The colours: the cycle list index steps of entries 0x241 to 0x24A.
constexpr uint32_t CYCLE_STEP[10] = {3, 8, 9, 4, 2, 5, 6, 1, 7, 7};

enum entry_point : uint32_t {
    E_START = 0x06099434u,
    E_COLOURS = 0x0609944Cu,
    E_COLOUR_241 = 0x06099482u,
    E_COLOUR_242 = 0x0609948Eu,
    E_COLOUR_244 = 0x060994C4u,
    E_COLOUR_247 = 0x060994FEu,
    E_EVENT = 0x0609956Cu,
    E_STATE_3_TAIL = 0x06099770u,
    E_STATE_11_TAIL = 0x06099866u,
};

// Where the calls of entries 0x241 to 0x24A return: the remainder's, then the copy's.
constexpr uint32_t RET_MOD[10] = {0x0609947Eu, 0x06099494u, 0x060994A8u, 0x060994BCu, 0x060994D6u,
                                  0x060994EAu, 0x06099504u, 0x06099518u, 0x0609952Cu, 0x06099540u};
constexpr uint32_t RET_COPY[10] = {0x0609948Au, 0x0609949Eu, 0x060994B2u, 0x060994CCu, 0x060994E0u,
                                   0x060994F4u, 0x0609950Eu, 0x06099522u, 0x06099536u, 0x0609954Au};

void set_commands(uint32_t rec, std::initializer_list<uint32_t> slots, uint32_t cmd) {
    for (uint32_t s : slots) wr8(rec + COMMANDS + s, cmd);
}

}  // namespace

// 06099434: the hook, R4 = the system task's record. 0609944C: the colours (R2 = the frame counter's
// address, R3 = the division, R9 = 8). 06099482: entry 0x241's copy (R0 = the list index, R5, R6 = 0).
// 0609948E: entry 0x242's remainder (R13 = the running index, R5). 060994C4: entry 0x244's copy.
// 060994FE: entry 0x247's remainder (R3 = the remainder routine). 0609956C: the five-colour copy's delay
// slot (R8 = 1), then the event. 06099770: state 3's last fields. 06099866: state 11's closing message
// (R13 = the message queue).
SH2_INNER(st162_event, 0x06099434u, 0x0609944Cu, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu,
          0x0609956Cu, 0x06099770u, 0x06099866u)
void st162_event(sh2_ctx *c, uint32_t e) {
    uint32_t entry = 0, k = 0;
    switch (e) {
    case E_START: break;
    case E_COLOURS: goto colours;
    case E_COLOUR_241: entry = 0x241, k = 0; goto colour_copy;
    case E_COLOUR_242: entry = 0x242, k = 1; goto colour_mod;
    case E_COLOUR_244: entry = 0x244, k = 3; goto colour_copy;
    case E_COLOUR_247: entry = 0x247, k = 6; goto colour_mod;
    case E_EVENT: goto event;
    case E_STATE_3_TAIL: goto state3_tail;
    case E_STATE_11_TAIL: goto state11_tail;
    }
    push_saves(c, st162::SAVES_06099434);
    c->r[14] = c->r[4];
    c->r[2] = k0::STORY_FRAMES;
    c->r[9] = 8;
    c->r[3] = k0::F_0601B6A0;

    // The colours: entry 0x240 takes list element n mod 23, n = |frames / 8|; the others run on by the
    // steps; the five blinking ones by the frame's parity.
colours:
    c->r[1] = rd32(c->r[2]);
    c->r[0] = c->r[9];
    GCALL(c, c->r[3], 0x06099454u);
    GABS(c, c->r[0], 0x0609945Au);
    c->r[13] = c->r[0];
    c->r[10] = st162::COLOUR_CYCLE;
    c->r[11] = 23;
    c->r[12] = game::F_06063B00;
    c->r[3] = k0::F_0601B7A4;
    GBINARY(c, c->r[3], c->r[13], c->r[11], 0x0609946Au);
    GCALL_ARGS(c, c->r[12], 0x06099474u, c->r[10] + 2 * c->r[0], 0x240u, 0u);
    for (;;) {
        c->r[13] += CYCLE_STEP[k];
        entry = 0x241 + k;
        c->r[5] = entry;
    colour_mod:
        GBINARY(c, k0::F_0601B7A4, c->r[13], c->r[11], RET_MOD[k]);
        c->r[5] = entry;
        c->r[6] = 0;
    colour_copy:
        c->r[4] = c->r[10] + 2 * c->r[0];
        GCALL(c, c->r[12], RET_COPY[k]);
        if (++k == 10) break;
    }
    c->r[4] = (rd32(k0::STORY_FRAMES) & 1u) ? st162::COLOUR_BLINK : st162::COLOUR_BLINK + 2;
    c->r[5] = 0x24B;
    c->r[6] = 4;
    c->r[8] = 1;
    GCALL(c, game::F_06063B00, 0x0609956Eu);
    goto event_on;
event:
    c->r[8] = 1;
event_on:
    c->r[10] = 0;

    // The first run: event mode, the event tables and the camera's framing at X 768.0.
    if (rd8(c->r[14] + READY) == 0) {
        wr8(k0::STORY_EVENT, c->r[8]);
        GCALL_ARGS(c, game::F_060621BC, 0x06099580u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099588u, c->r[14]);
        wr32(c->r[14] + TARGET_X, START_X);
        wr32(c->r[14] + HALF_WIDTH, c->r[10]);
        GCALL_ARGS(c, game::F_060626F0, 0x0609959Au, c->r[14]);
        wr8(c->r[14] + READY, c->r[8]);
    }
    if (rds8(k0::STORY_EVENT) != 1) goto exit;

    // The slot command steps; slot 7's result kept in R11.
    GSLOT_STEP(c, st162::F_060998C0, 0u, (c)->r[14], 0u, 0x060995B2u);
    GSLOT_STEP(c, st162::F_060998C0, rd32(game::FIXED_SLOTS + 0), (c)->r[14], 1u, 0x060995BEu);
    GSLOT_STEP(c, st162::F_060998C0, rd32(game::FIXED_SLOTS + 4), (c)->r[14], 2u, 0x060995CAu);
    GSLOT_STEP(c, st162::F_060998C0, rd32(game::FIXED_SLOTS + 8), (c)->r[14], 3u, 0x060995D6u);
    GSLOT_STEP(c, st162::F_060998C0, rd32(game::FIXED_SLOTS + 12), (c)->r[14], 4u, 0x060995E2u);
    GSLOT_STEP(c, st162::F_060998C0, rd32(game::FIXED_SLOTS + 16), (c)->r[14], 5u, 0x060995EEu);
    GSLOT_STEP(c, st162::F_060998C0, 8u, (c)->r[14], 0xFFu, 0x060995FAu);
    GSLOT_STEP(c, st162::F_060998C0, 7u, (c)->r[14], 0xFFu, 0x06099606u);
    c->r[11] = c->r[0];

    // The state through the image's table: the states' code follows the table; an offset outside it
    // goes on at the computed address.
    {
        const uint32_t s = (uint32_t)(int32_t)rds8(c->r[14] + STATE);
        if (s >= STATES) goto exit;
        const uint32_t to = st162::EVENT_BASE + (uint32_t)(int32_t)rds16(st162::EVENT_STEPS + 2 * s);
        if (to < st162::EVENT_STEPS + 2 * STATES || to >= st162::F_060998C0) GJUMP(c, to);
        switch (s) {
        case 0: goto state0;
        case 1: goto state1;
        case 2: goto state2;
        case 3: goto state3;
        case 4: goto state4;
        case 5: goto state5;
        case 6: goto state6;
        case 7: goto state7;
        case 8: goto state8;
        case 9: goto state9;
        case 10: goto state10;
        case 11: goto state11;
        default: goto state12;
        }
    }

    // 0: the two actors of slots 7 and 8 spawned at X 768.0; every actor placed.
state0:
    wr8(SPAWN_FLAGS, 2);
    wr8(SPAWN_BYTE5, 18);
    wr16(SPAWN_TASK, c->r[10]);
    GCALL_ARGS(c, game::F_060620F6, 0x060996C0u, 8u, 7u, START_X, c->r[10]);
    wr8(SPAWN_FLAGS, c->r[10]);
    GCALL_ARGS(c, game::F_060620F6, 0x060996D2u, 10u, 8u, START_X, c->r[10]);
    set_commands(c->r[14], {8, 7, 2, 1, 0}, 6);
    wr32(c->r[14] + TIMER, 48);
    wr8(c->r[14] + STATE, 1);
    goto exit;

    // 1: once the display effect's ramp is done and the timer ran out, the walk to the marks, the
    // camera target 128.0 to the left.
state1:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto exit;
    GCOUNT_DOWN(c, TIMER, exit);
    set_commands(c->r[14], {2, 1, 0}, 7);
    wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) - 0x800000u);
    wr32(c->r[14] + TIMER, 32);
    wr8(c->r[14] + STATE, 2);
    goto exit;

    // 2: once the fixed actors stand and the timer ran out, slot 7 turns to the left edge; messages 1, 2.
state2:
    GCALL(c, game::F_060624B0, 0x06099712u);
    if (c->r[0] != 0) goto exit;
    GCOUNT_DOWN(c, TIMER, exit);
    wr32(c->r[14] + PARAMS + 4 * 7, rd32(EDGE_L));
    wr8(c->r[14] + COMMANDS + 7, 2);
    GCALL_ARGS(c, game::F_06064B84, 0x06099736u, 1u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609973Eu, 2u);
    wr8(c->r[14] + STATE, 3);
    goto exit;

    // 3: once the messages are read, slot 7 meets slot 8, which faces it; the others trigger input 4.
state3:
    GQUEUE_WAIT(c, 0x0609974Au, exit);
    wr8(c->r[14] + COMMANDS + 7, 9);
    wr8(c->r[14] + COMMANDS + 8, 8);
    wr32(c->r[14] + PARAMS + 4 * 0, 48);
    c->r[4] = c->r[14];
state3_tail:
    wr32(c->r[14] + PARAMS + 4 * 2, 32);
    wr32(c->r[14] + PARAMS + 4 * 1, 32);
    set_commands(c->r[14], {2, 1, 0}, 4);
    wr32(c->r[14] + TIMER, 128);
    wr8(c->r[14] + STATE, 4);
    goto exit;

    // 4: the timer runs while slot 7's command reads 1; message 3.
state4:
    if (c->r[11] != 1) goto exit;
    GCOUNT_DOWN(c, TIMER, exit);
    GCALL_ARGS(c, game::F_06064B84, 0x060997A2u, 3u);
    wr8(c->r[14] + STATE, 5);
    goto exit;

    // 5: once it is read, slot 7 leaves.
state5:
    GQUEUE_WAIT(c, 0x060997B2u, exit);
    wr8(c->r[14] + COMMANDS + 7, 10);
    wr8(c->r[14] + STATE, 6);
    goto exit;

    // 6: once slot 7 is empty, slot 8 turns to the left edge; the camera pans on 128.0 at 2.0.
state6:
    if ((int32_t)c->r[11] >= 0) goto exit;
    wr32(c->r[14] + PARAMS + 4 * 8, rd32(EDGE_L));
    wr8(c->r[14] + COMMANDS + 8, 2);
    wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) - 0x800000u);
    wr32(c->r[14] + PAN, 0x20000);
    wr8(c->r[14] + STATE, 7);
    goto exit;

    // 7: once the camera is there, slot 8 plays action 4.
state7:
    if (rd32(c->r[14] + CAMERA_X) != rd32(c->r[14] + TARGET_X)) goto exit;
    wr32(c->r[14] + PARAMS + 4 * 8, c->r[10]);
    wr8(c->r[14] + COMMANDS + 8, 5);
    wr32(c->r[14] + TIMER, 64);
    wr8(c->r[14] + STATE, 8);
    goto exit;

    // 8: message 4 after the timer.
state8:
    GCOUNT_DOWN(c, TIMER, exit);
    GCALL_ARGS(c, game::F_06064B84, 0x0609981Eu, 4u);
    wr8(c->r[14] + STATE, 9);
    goto exit;

    // 9: once it is read, the actors of slots 2 and 1 speak.
state9:
    GQUEUE_WAIT(c, 0x0609982Eu, exit);
    set_commands(c->r[14], {2, 1}, 11);
    wr8(c->r[14] + STATE, 10);
    goto exit;

    // 10: once they are read, message 11 as the current message.
state10:
    GQUEUE_WAIT(c, 0x06099846u, exit);
    GCALL_ARGS(c, game::F_06064BD6, 0x06099850u, 11u, 24u);
    wr8(c->r[14] + STATE, 11);
    goto exit;

    // 11: once it is answered, the closing message by the kernel's byte.
state11:
    GCALL(c, game::F_06064C3E, 0x0609985Eu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    c->r[13] = game::F_06064B84;
state11_tail:
    switch (rds8(CLOSING)) {
    case 45: GCALL_ARGS(c, c->r[13], 0x06099876u, 6u); break;
    case 47: GCALL_ARGS(c, c->r[13], 0x06099880u, 7u); break;
    case 49: GCALL_ARGS(c, c->r[13], 0x0609988Au, 8u); break;
    default: break;
    }
    wr32(c->r[14] + TIMER, 48);
    wr8(c->r[14] + STATE, 12);
    goto exit;

    // 12: once it is read and the timer ran out, the end of the stage.
state12:
    GQUEUE_WAIT(c, 0x0609989Au, exit);
    GCOUNT_DOWN(c, TIMER, exit);
    c->r[0] = 13;
    c->r[1] = 0xFFFFFFFFu;
    wr8(k0::STORY_END, c->r[1]);
    wr8(c->r[14] + STATE, c->r[0]);

exit:
    pop_saves(c, st162::SAVES_06099434);
    RTS(c);
}
