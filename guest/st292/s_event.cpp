// The per-frame stage routine: on the first call the event mode and the camera window; then every frame
// of the event mode the commands of the eight scripted slots and one step of the 30-state script (the
// cast placed with effect bursts while the zfx2 ratio ramps, the growing actor brought in and its points
// lowered in steps, the messages while the roles walk up and act, the second actor, the display-effect
// ramps and the closing step). One guest routine with several entries: one body, entered at a label.
//
// Registers of the script step: R14 = the event record, R13 = the zfx2 register copies, R12 = the message
// queuer, R11 = 0, R10 = 0xFF00 (the ratio's high byte), R9 = the queue-head routine, R8 = 4, R6 = 128,
// R5 = 9; at the step R4 = the timer and R7 = the display-effect ramp's frame count. Nine words of locals
// below the saves: the commands the slots returned this frame and the display-effect record.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t SETUP_MARK = 10, STATE = 11, CMD = 12, TIMER = 52, CENTRE = 56, WINDOW = 76, PAR = 80;
constexpr uint32_t ROLES = game::FIXED_SLOTS;  // u32 x 5: the actor slots of roles 1 to 5
constexpr uint32_t STATES = 30;
// The locals: the command each slot returned this frame, and the display-effect record.
constexpr uint32_t L_ROLE2 = 0, L_ROLE5 = 4, L_ROLE4 = 8, L_ROLE3 = 12, L_SLOT7 = 16, L_SLOT0 = 20,
                   L_ROLE1 = 24, L_SLOT8 = 28, L_EFFECT = 32, LOCALS = 36;
constexpr uint32_t RATIO = 256;  // R13 + 256: the copy of zfx2 register 0x100, its low byte the ratio

uint32_t role_slot(uint32_t r) {
    return rd32(ROLES + 4 * (r - 1));
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + CMD + slot, v);
}
void role_cmd(sh2_ctx *c, uint32_t r, uint32_t v) {
    cmd(c, role_slot(r), v);
}
void par(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + PAR + 4 * slot, v);
}
void timer(sh2_ctx *c, uint32_t v) {
    wr32(c->r[14] + TIMER, v);
}
void next_state(sh2_ctx *c, uint32_t k) {
    wr8(c->r[14] + STATE, k);
}
// The timer less one; true when it was 1 (the step goes on).
bool runs_out(sh2_ctx *c) {
    wr32(c->r[14] + TIMER, c->r[4] - 1);
    return c->r[4] == 1;
}
// The command slot `at` of the locals returned.
uint32_t result(const sh2_ctx *c, uint32_t at) {
    return rd32(c->r[15] + at);
}
void set_ratio(sh2_ctx *c, uint32_t v) {
    wr16(c->r[13] + RATIO, (rd16(c->r[13] + RATIO) & c->r[10]) | v);
}
// The spawn request's flags, level and selector for the two actors the script brings in.
void request() {
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 50);
    wr16(game::SPAWN + 8, 0);
}
// The signed halfword +254 of the actor in a slot, 0 for an empty slot.
int32_t score(uint32_t slot) {
    const uint32_t a = rd32(k0::STORY_ACTORS + 4 * slot);
    return a != 0 ? (int32_t)rds16(a + act::SCORE) : 0;
}

enum entry_point : uint32_t {
    E_START = 0x0609959Cu,
    E_STEP = 0x06099670u,
    E_STATE0_END = 0x06099770u,
    E_STATE3_BODY = 0x060997F2u,
    E_STATE5_END = 0x06099866u,
    E_STATE10_RAMP = 0x0609996Cu,
    E_STATE14_END = 0x06099A48u,
    E_STATE19_END = 0x06099B48u,
    E_STATE22 = 0x06099BCAu,
};

// The head of the message queue through R9, returning to `ret`; goes on when the queue is empty.
#define QUEUE_EMPTY_OR_RETURN(c, ret)                                                                        \
    do {                                                                                                     \
        GCALL(c, (c)->r[9], ret);                                                                            \
        if ((c)->r[0] & 0xFFFFu) goto done;                                                                  \
    } while (0)

}  // namespace

// 0609959C: the hook, R4 = the event record: the set-up on the first call, then in the event mode the
// slots' commands and the script step.
// 06099670: the script step, R3 = the display-effect record's pointer.
// 06099770: state 0's end (state 1). 060997F2: state 3 past its timer test. 06099866: state 5's end past
// the ratio. 0609996C: state 10's ratio store (R0 = 256, R2 = the timer, R3 = 0, T = the timer's sign),
// then its timer test. 06099A48: state 14's end, R4 = 15. 06099B48: state 19 past the queue-head call
// (R0 = its result). 06099BCA: state 22.
SH2_INNER(st292_event, 0x0609959Cu, 0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u, 0x0609996Cu,
          0x06099A48u, 0x06099B48u, 0x06099BCAu)
void st292_event(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_STEP: goto step;
    case E_STATE0_END: goto state0_end;
    case E_STATE3_BODY: goto state3_body;
    case E_STATE5_END: goto state5_end;
    case E_STATE10_RAMP: goto state10_ramp;
    case E_STATE14_END: goto state14_end;
    case E_STATE19_END: goto state19_end;
    case E_STATE22: goto state22;
    }
    push_saves(c, st292::SAVES_0609959C);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];

    // The set-up: the event mode, the record's tables, the camera window on X 496 with half-width 320.
    if (rd8(c->r[14] + SETUP_MARK) == 0) {
        wr8(k0::ENDING, 0);
        wr8(k0::STORY_EVENT, 1);
        GCALL_ARGS(c, game::F_060621BC, 0x060995C0u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x060995C6u, c->r[14]);
        wr32(c->r[14] + CENTRE, 0x01F00000u);
        wr32(c->r[14] + WINDOW, 0x01400000u);
        GCALL_ARGS(c, game::F_060626F0, 0x060995DEu, c->r[14]);
        wr32(game::CAMERA + cam::HEIGHT, 0xFF600000u);
        wr32(game::CAMERA + cam::DEPTH, rd16(game::CAMERA + 418) << 16);
        timer(c, 16);
        wr8(c->r[14] + SETUP_MARK, 3);
    }
    if (rd8(k0::STORY_EVENT) != 1) goto done;

    // The slots' commands: slot 0, the five roles, slots 7 and 8.
    GSLOT_STEP_KEPT(c, st292::F_06099E60, 0u, (c)->r[14], 0u, L_SLOT0, 0x06099600u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, role_slot(1), (c)->r[14], 1u, L_ROLE1, 0x06099608u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, role_slot(2), (c)->r[14], 2u, L_ROLE2, 0x06099610u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, role_slot(3), (c)->r[14], 3u, L_ROLE3, 0x06099618u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, role_slot(4), (c)->r[14], 4u, L_ROLE4, 0x06099620u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, role_slot(5), (c)->r[14], 5u, L_ROLE5, 0x06099628u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, 7u, (c)->r[14], 255u, L_SLOT7, 0x06099630u);
    GSLOT_STEP_KEPT(c, st292::F_06099E60, 8u, (c)->r[14], 255u, L_SLOT8, 0x06099638u);
    c->r[3] = game::DISPLAY_EFFECT_PTR;
    c->r[13] = k0::ZFX2_SHADOW;
    c->r[12] = game::F_06064B84;
    c->r[11] = 0;
    c->r[10] = 0xFF00u;
    c->r[9] = game::F_06064C34;
    c->r[8] = 4;
    c->r[6] = 128;
    c->r[5] = 9;

    // The script step: state k's step through the state table.
step:
    wr32(c->r[15] + L_EFFECT, rd32(c->r[3]));
    c->r[4] = rd32(c->r[14] + TIMER);
    c->r[7] = rds16(rd32(c->r[3]) + 12);
    c->r[0] = rd8(c->r[14] + STATE);
    if (c->r[0] >= STATES) goto done;
    d = (int16_t)rds16(st292::SCRIPT_STATES + 2 * c->r[0]);
    switch (d) {
    case 148: goto state0;
    case 224: goto state1;
    case 264: goto state2;
    case 338: goto state3;
    case 382: goto state4;
    case 436: goto state5;
    case 504: goto state4;
    case 558: goto state7;
    case 608: goto state4;
    case 662: goto state9;
    case 708: goto state4;
    case 762: goto state11;
    case 804: goto state12;
    case 886: goto state13;
    case 932: goto state14;
    case 960: goto state15;
    case 1002: goto state16;
    case 1058: goto state17;
    case 1144: goto state18;
    case 1190: goto state19;
    case 1236: goto state20;
    case 1286: goto state21;
    case 1334: goto state22;
    case 1380: goto state23;
    case 1428: goto state24;
    case 1474: goto state25;
    case 1568: goto state26;
    case 1668: goto state27;
    case 1734: goto state28;
    case 1768: goto state29;
    default: GJUMP(c, st292::SCRIPT_BASE + (uint32_t)(int32_t)d);
    }

    // 0: once the ramp is idle and the timer runs out, the missing roles spawned and slots 0 and 1 on.
state0:
    if (c->r[7] != 0 || !runs_out(c)) goto done;
    GCALL_ARGS(c, game::F_06062BC4, 0x06099748u, 0u, 0u);
    cmd(c, 0, 6);
    cmd(c, 1, 6);
    wr16(c->r[13] + 0xEC, rd16(c->r[13] + 0xEC) & 0xFEFFu);
    set_ratio(c, 0x1Fu);
    timer(c, 16);
state0_end:
    next_state(c, 1);
    goto done;

    // 1: slots 0 and 1 to their bursts for 320 frames.
state1:
    if (!runs_out(c)) goto done;
    cmd(c, 1, 8);
    cmd(c, 0, 8);
    timer(c, 320);
    par(c, 1, 320);
    par(c, 0, 320);
    next_state(c, 2);
    goto done;

    // 2: the ratio ramps down over the last 128 frames as t / 4 while the window narrows.
state2:
    if ((int32_t)c->r[4] < 128) {
        c->r[1] = c->r[4];
        c->r[0] = 4;
        GCALL(c, k0::F_0601B6A0, 0x060997B4u);
        set_ratio(c, c->r[0]);
    }
    wr32(c->r[14] + WINDOW, rd32(c->r[14] + WINDOW) - 0x00010000u);
    if (!runs_out(c)) goto done;
    wr32(c->r[14] + WINDOW, c->r[11]);
    cmd(c, 1, 9);
    cmd(c, 0, 9);
    timer(c, c->r[8]);
    next_state(c, 3);
    goto done;

    // 3, 5, 7, 9: the ratio full again, the next slot to its bursts for 128 frames.
state3:
    if (!runs_out(c)) goto done;
state3_body:
    set_ratio(c, 0x1Fu);
    cmd(c, 2, 6);
    timer(c, c->r[6]);
    par(c, 2, c->r[6]);
    next_state(c, c->r[8]);
    goto done;
state5:
    if (!runs_out(c)) goto done;
    set_ratio(c, 0x1Fu);
state5_end:
    cmd(c, 3, 6);
    timer(c, c->r[6]);
    par(c, 3, c->r[6]);
    next_state(c, 6);
    goto done;
state7:
    if (!runs_out(c)) goto done;
    set_ratio(c, 0x1Fu);
    cmd(c, 4, 6);
    timer(c, c->r[6]);
    par(c, 4, c->r[6]);
    next_state(c, 8);
    goto done;
state9:
    if (!runs_out(c)) goto done;
    set_ratio(c, 0x1Fu);
    cmd(c, 5, 6);
    timer(c, c->r[6]);
    par(c, 5, c->r[6]);
    next_state(c, 10);
    goto done;

    // 4, 6, 8, 10: the ratio ramps down over the last 64 frames as t / 2; then the slot of the state
    // (2 to 5) stops its bursts.
state4:
    if ((int32_t)c->r[4] < 64) {
        wr16(c->r[13] + RATIO, rd16(c->r[13] + RATIO) & c->r[10]);
        c->r[0] = RATIO;
        c->r[2] = c->r[4];
        c->r[3] = 0;
        c->t = (int32_t)c->r[2] < 0;
    state10_ramp:
        wr16(c->r[13] + c->r[0], rd16(c->r[13] + c->r[0]) | shar(c->r[2] + c->r[3] + c->t, 1));
    }
    if (!runs_out(c)) goto done;
    c->r[0] = rd8(c->r[14] + STATE);
    cmd(c, c->r[0] / 2, c->r[5]);
    timer(c, c->r[8]);
    next_state(c, c->r[0] + 1);
    goto done;

    // 11: the second layer on and messages 1 and 2.
state11:
    if (!runs_out(c)) goto done;
    wr16(c->r[13] + 0xEC, rd16(c->r[13] + 0xEC) | 0x0100u);
    GMESSAGE_VIA(c, (c)->r[12], 1u, 0x060999A6u);
    GMESSAGE_VIA(c, (c)->r[12], 2u, 0x060999AEu);
    next_state(c, 12);
    goto done;

    // 12: once the messages are read, kind 55 spawned off the right edge into slot 8 to grow in.
state12:
    QUEUE_EMPTY_OR_RETURN(c, 0x060999BEu);
    request();
    GCALL_ARGS(c, game::F_060620F6, 0x060999E0u, 55u, 8u, rd32(game::CAMERA + cam::EDGE_R) + 0x01000000u, 0u);
    for (uint32_t s = 1; s <= 5; ++s) cmd(c, s, 4);
    par(c, 8, 0);
    cmd(c, 8, 10);
    timer(c, 64);
    next_state(c, 13);
    goto done;

    // 13: once slot 8 has grown (its command 11), 64 frames, then message 3 and role 1 turns to slot 0.
state13:
    if (result(c, L_SLOT8) != 11 || !runs_out(c)) goto done;
    GMESSAGE_VIA(c, (c)->r[12], 3u, 0x06099A26u);
    role_cmd(c, 1, 13);
    next_state(c, 14);
    goto done;

    // 14: slot 0 to its command 15.
state14:
    QUEUE_EMPTY_OR_RETURN(c, 0x06099A3Eu);
    c->r[4] = 15;
state14_end:
    cmd(c, 0, c->r[4]);
    timer(c, 32);
    next_state(c, c->r[4]);
    goto done;

    // 15: slot 0 in its command 16, 32 frames: slot 8's level 6 and message 4.
state15:
    if (result(c, L_SLOT0) != 16 || !runs_out(c)) goto done;
    par(c, 8, 6);
    timer(c, 384);
    GMESSAGE_VIA(c, (c)->r[12], 4u, 0x06099A76u);
    next_state(c, 16);
    goto done;

    // 16: once the queue is empty, or after 384 frames with the queue cut to its empty entry: role 2 walks
    // up, message 5.
state16:
    GCALL(c, c->r[9], 0x06099A84u);
    if (c->r[0] & 0xFFFFu) {
        c->r[4] = rd32(c->r[14] + TIMER);
        if (!runs_out(c)) goto done;
        GCALL_ARGS(c, game::F_06064BAA, 0x06099A92u, 0u);
    }
    cmd(c, 0, 5);
    role_cmd(c, 2, 14);
    GMESSAGE_VIA(c, (c)->r[12], 5u, 0x06099AAEu);
    next_state(c, 17);
    goto done;

    // 17 to 24: each role acts once it stands at slot 8 and the messages are read, slot 8's level falls,
    // the next role walks up.
state17:
    if (result(c, L_ROLE2) != 1) goto done;
    QUEUE_EMPTY_OR_RETURN(c, 0x06099AC4u);
    role_cmd(c, 2, 18);
    par(c, 8, 5);
    next_state(c, 18);
    goto done;
state18:
    if (result(c, L_ROLE2) != 1) goto done;
    role_cmd(c, 2, 5);
    role_cmd(c, 5, 14);
    GMESSAGE_VIA(c, (c)->r[12], 6u, 0x06099B30u);
    next_state(c, 19);
    goto done;
state19:
    if (result(c, L_ROLE5) != 1) goto done;
    GCALL(c, c->r[9], 0x06099B48u);
state19_end:
    if (c->r[0] & 0xFFFFu) goto done;
    role_cmd(c, 5, 21);
    par(c, 8, c->r[8]);
    next_state(c, 20);
    goto done;
state20:
    if (result(c, L_ROLE5) != 1) goto done;
    role_cmd(c, 5, 5);
    role_cmd(c, 4, 14);
    GMESSAGE_VIA(c, (c)->r[12], 7u, 0x06099B8Au);
    GMESSAGE_VIA(c, (c)->r[12], 8u, 0x06099B92u);
    next_state(c, 21);
    goto done;
state21:
    if (result(c, L_ROLE4) != 1) goto done;
    QUEUE_EMPTY_OR_RETURN(c, 0x06099BAAu);
    role_cmd(c, 4, 20);
    par(c, 8, 3);
    next_state(c, 22);
    goto done;
state22:
    if (result(c, L_ROLE4) != 1) goto done;
    role_cmd(c, 4, 5);
    role_cmd(c, 3, 14);
    GMESSAGE_VIA(c, (c)->r[12], 9u, 0x06099BEEu);
    next_state(c, 23);
    goto done;
state23:
    if (result(c, L_ROLE3) != 1) goto done;
    QUEUE_EMPTY_OR_RETURN(c, 0x06099C08u);
    role_cmd(c, 3, 19);
    par(c, 8, 2);
    next_state(c, 24);
    goto done;
state24:
    if (result(c, L_ROLE3) != 1) goto done;
    role_cmd(c, 3, 5);
    role_cmd(c, 1, 14);
    GMESSAGE_VIA(c, (c)->r[12], 10u, 0x06099C4Cu);
    next_state(c, 25);
    goto done;

    // 25: role 1 done: kind 10 spawned into slot 7, slot 8's level 0, messages 11 and 12.
state25:
    if (result(c, L_ROLE1) != 1) goto done;
    QUEUE_EMPTY_OR_RETURN(c, 0x06099C66u);
    request();
    GCALL_ARGS(c, game::F_060620F6, 0x06099C88u, 10u, 7u, rd32(game::CAMERA + cam::EDGE_R) + 0x01000000u, 0u);
    cmd(c, 7, 6);
    role_cmd(c, 1, 17);
    par(c, 8, 0);
    GMESSAGE_VIA(c, (c)->r[12], 11u, 0x06099CA4u);
    GMESSAGE_VIA(c, (c)->r[12], 12u, 0x06099CACu);
    next_state(c, 26);
    goto done;

    // 26: slot 7 placed and the messages read: the cast turns to it, slot 7 jumps.
state26:
    if (result(c, L_SLOT7) != 1) goto done;
    QUEUE_EMPTY_OR_RETURN(c, 0x06099CC4u);
    for (uint32_t s = 1; s <= 5; ++s) cmd(c, s, 24);
    cmd(c, 7, 22);
    timer(c, 16);
    next_state(c, 27);
    goto done;

    // 27: slot 7 landed, 16 frames: the colour offset ramps to base + (0x6E, 0x6E, 0x82) in 60 frames, the
    // second ramp at the base, story flag 3.0.
state27:
    if (result(c, L_SLOT7) != 1 || !runs_out(c)) goto done;
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063u);
    GCALL_ARGS(c, game::F_06063760, 0x06099D2Eu, 0x6Eu, 0x6Eu, 0x82u);
    c->r[5] = 60, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x06099D3Au);
    GCALL_ARGS(c, game::F_060635E0, 0x06099D46u, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
    GCALL_ARGS(c, game::F_06062452, 0x06099D52u, 0x00030000u);
    next_state(c, 28);
    goto done;

    // 28: the ramp done: on to base + (0xF0, 0xF0, 0xFF) in 15 frames.
state28:
    if (c->r[7] != 0) goto done;
    GCALL_ARGS(c, game::F_06063760, 0x06099D68u, 0xF0u, 0xF0u, 0xFFu);
    c->r[5] = 15, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x06099D74u);
    next_state(c, 29);
    goto done;

    // 29: the closing step: the cast's last command, slot 8's object removed, the colours filled, the
    // ending by the two players' scores, the scene closed.
state29:
    if (c->r[7] != 0) goto done;
    for (uint32_t s = 1; s <= 5; ++s) cmd(c, s, 25);
    // A zero object (slot 8 without one) takes the store in the console's ROM, as the guest makes it.
    wr16(rd32(c->r[14] + PAR + 4 * 8) + 2, 2);
    par(c, 8, 0);
    for (uint32_t i = 0; i < 2048; ++i) wr16(k0::COLOURS + 2 * i, 0x5210u);
    wr8(k0::ENDING, score(1) + score(2) < 0 ? 1u : 0u);
    wr8(k0::STORY_MARK_811, 1);
    wr8(k0::STORY_END, 0xFEu);
    next_state(c, 30);

done:
    c->r[15] += LOCALS;
    pop_saves(c, st292::SAVES_0609959C);
    RTS(c);
}

#undef QUEUE_EMPTY_OR_RETURN
