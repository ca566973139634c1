// The stage's frame routine, GAME.BIN's per-frame stage hook (R4 = the system task's record): the
// lightning flashes of seven colour groups, the opening's first frame, the scene step of eleven slots
// while the scripted scene runs, then one step of the scene script. One guest routine; the script ends
// it in every case.
//
// Registers: R14 = the task record, R13 = the current colour table, R12 = 0, R11 = 1; in the script
// R4 = the actor table, R5 = 2, R6 = the camera centre's address, R7 = 8, R8 = 255, R9 = the message
// queue's routine, R10 = the spawn request. Locals (20 bytes): the display effect's first ramp's frames
// left (halfword at +0), the scene results of slots 7, 8 and 10 (+4, +8, +12), the display effect (+16).
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 20;
constexpr uint32_t ANSWER = k0::STORY_NEXT;    // the choice's answer code, stored by the message window
constexpr uint32_t LIGHTNING = k0::STORY_END;  // 0: the lightning runs
constexpr uint32_t HOLD = k0::STORY_EVENT;     // 1 while the scripted scene runs

// The lightning groups: the period in frames; entries A, B and C lie 2 x k past these.
constexpr int32_t PERIOD[7] = {200, 300, 530, 722, 1148, 1311, 1773};
constexpr uint32_t ENTRY_A = 0x1F0, ENTRY_B = 0x5F0, ENTRY_C = 0x70C;

// Task record fields.
constexpr uint32_t T_OPENED = 10, T_SCRIPT = 11, T_SCENE = 12, T_COUNT = 52, T_CENTRE = 56, T_REACH = 60,
                   T_HALF_WIDTH = 76, T_SLOT_COUNT = 80;

constexpr uint32_t OPENING_SLOTS[] = {11, 10, 9, 2, 1, 0};  // the slots whose actors walk in

enum entry : uint32_t {
    // 06099458: the frame routine, R4 = the system task's record.
    E_START = 0x06099458u,
    // 06099482: the lightning from its registers (the frame pushed, R11 = 1, R12 = 0, R13 = the current
    // colours, R14 = the task record), then the rest.
    E_LIGHTNING = 0x06099482u,
    // 0609948E: the lightning from its first group.
    E_GROUP0 = 0x0609948Eu,
    // 060994C4, 0609956C: groups 1 and 5 flashing (their colours from the table), then the groups after.
    E_FLASH1 = 0x060994C4u,
    // 060994FE: group 2 among its stores: its colours again from the frame counter (the remainder the
    // guest's call gave, taken here without the call: the run-time routine only computes), all six
    // stores (those made already written again with their values), then groups 3 to 6 and the rest.
    E_GROUP2_REST = 0x060994FEu,
    E_FLASH5 = 0x0609956Cu,  // group 5's flash: its colours, then group 6 on
    // 06099670: the scene steps from the fourth (the third companion's slot) on, then the script.
    E_STEPS = 0x06099670u,
    // 06099770: script case 88 past its second spawn: the third, the slots' states, state 1.
    E_SPAWN3 = 0x06099770u,
    // 060997F2: script case 242 from its spawn (the request's bytes stored): kind 52 in slot 7, the slot's
    // state, the camera centre 8.0 on, state 3.
    E_SPAWN7 = 0x060997F2u,
    // 0609996C: the routine's exit: the locals dropped, the frame popped, return.
    E_EXIT = 0x0609996Cu,
    // 06099A48: script case 856 past its wait: the colour offset back toward white over 15 frames, state 14.
    E_RAMP = 0x06099A48u,
};

void set_scene(uint32_t t, uint32_t slot, uint32_t state) {
    wr8(t + T_SCENE + slot, state);
}
void set_count(uint32_t t, uint32_t slot, uint32_t v) {
    wr32(t + T_SLOT_COUNT + 4 * slot, v);
}
// The spawn request's flags, level and sub-task selector before a spawn.
void request(const sh2_ctx *c, uint32_t level) {
    wr8(c->r[10] + 1, c->r[12]);
    wr8(c->r[10] + 6, level);
    wr16(c->r[10] + 8, c->r[12]);
}
// The player's X plus 8.0 against the camera centre (signed).
bool player_reached(const sh2_ctx *c) {
    const int32_t x = (int32_t)(rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x00800000u);
    return x >= (int32_t)rd32(c->r[14] + T_CENTRE);
}
// Slot 8's actor in action 16.
bool slot8_waits(void) {
    return rd8(rd32(k0::STORY_ACTORS + 4 * 8) + act::ACTION) == 16;
}
// The script counter one lower; true at 0.
bool count_down(const sh2_ctx *c) {
    const uint32_t n = rd32(c->r[14] + T_COUNT) - 1;
    wr32(c->r[14] + T_COUNT, n);
    return n == 0;
}

}  // namespace

SH2_INNER(st212_frame, 0x06099458u, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x0609956Cu,
          0x06099670u, 0x06099770u, 0x060997F2u, 0x0609996Cu, 0x06099A48u)
void st212_frame(sh2_ctx *c, uint32_t at) {
    uint32_t t = 0, q = 0, k = 0;
    bool flash = false;
    int16_t v = 0;
    switch (at) {
    case E_LIGHTNING:
    case E_GROUP0: goto lightning;
    case E_FLASH1: k = 1, flash = true; goto lightning;
    case E_GROUP2_REST: k = 2; goto lightning;
    case E_FLASH5: k = 5, flash = true; goto lightning;
    case E_SPAWN7: goto spawn7;
    case E_STEPS: goto steps;
    case E_SPAWN3: goto spawn3;
    case E_EXIT: goto exit;
    case E_RAMP: goto ramp;
    default: break;
    }
    push_saves(c, st212::SAVES_06099458);
    c->r[15] -= LOCALS;
    c->r[12] = 0;
    c->r[13] = k0::COLOURS;
    c->r[11] = 1;
    c->r[14] = c->r[4];
    if (rds8(LIGHTNING) != 0) goto first_frame;

lightning:
    // Each group flashes while the frame counter modulo its period is 0, 1, 4 or 5, else it is black.
    c->r[7] = k0::STORY_FRAMES, c->r[6] = 0xFFFAu;
    c->r[4] = c->r[5] = st212::FLASHES;
    c->r[8] = c->r[9] = c->r[10] = 0;
    if (at == E_GROUP2_REST) {
        c->r[1] = rd32(c->r[7]);
        c->r[0] = (uint32_t)((int32_t)c->r[1] % PERIOD[2]);
        flash = (c->r[0] & c->r[6]) == 0;
        goto colours;
    }
    for (; k < 7; k++, flash = false) {
        if (!flash) {
            c->r[1] = rd32(c->r[7]);
            c->r[0] = (uint32_t)PERIOD[k];
            GCALL(c, k0::F_0601B7A4, 0x06099496u + 0x36u * k);
            flash = (c->r[0] & c->r[6]) == 0;
        }
    colours:
        c->r[2] = flash ? rd32(c->r[4] + 4 * k) & 0xFFFFu : c->r[8];
        c->r[3] = flash ? rd32(c->r[5] + 0x20 + 4 * k) & 0xFFFFu : c->r[9];
        for (uint32_t table = k0::COLOURS_BASE;; table = k0::COLOURS) {
            wr16(table + ENTRY_A + 2 * k, c->r[2]);
            wr16(table + ENTRY_B + 2 * k, c->r[3]);
            wr16(table + ENTRY_C + 2 * k, c->r[2]);
            if (table == k0::COLOURS) break;
        }
    }

first_frame:
    // The opening: the scripted scene holds the updates, the scene records cleared, the camera on the
    // flagged actors with its window at centre 0x03000000 and no half-width.
    if (rds8(c->r[14] + T_OPENED) == 0) {
        wr8(HOLD, c->r[11]);
        GCALL_ARGS(c, game::F_060621BC, 0x0609960Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099614u, c->r[14]);
        wr32(c->r[14] + T_CENTRE, 0x03000000u);
        wr32(c->r[14] + T_HALF_WIDTH, c->r[12]);
        GCALL_ARGS(c, game::F_060626F0, 0x06099624u, c->r[14]);
        wr8(c->r[14] + T_OPENED, c->r[11]);
    }
    if (rds8(HOLD) != 1) goto exit;

    // The scene steps: the player, the five companions, then the stage's own slots.
    GCALL_ARGS(c, st212::F_06099B0C, 0x06099648u, 0u, c->r[14], 0u);
    GCALL_ARGS(c, st212::F_06099B0C, 0x0609965Cu, rd32(game::FIXED_SLOTS), c->r[14], 1u);
    GCALL_ARGS(c, st212::F_06099B0C, E_STEPS, rd32(game::FIXED_SLOTS + 4), c->r[14], 2u);
steps:
    GCALL_ARGS(c, st212::F_06099B0C, 0x0609967Cu, rd32(game::FIXED_SLOTS + 8), c->r[14], 3u);
    GCALL_ARGS(c, st212::F_06099B0C, 0x06099688u, rd32(game::FIXED_SLOTS + 12), c->r[14], 4u);
    GCALL_ARGS(c, st212::F_06099B0C, 0x06099694u, rd32(game::FIXED_SLOTS + 16), c->r[14], 5u);
    GCALL_ARGS(c, st212::F_06099B0C, 0x060996A0u, 7u, c->r[14], 255u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st212::F_06099B0C, 0x060996ACu, 8u, c->r[14], 255u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, st212::F_06099B0C, 0x060996B8u, 9u, c->r[14], 255u);
    GCALL_ARGS(c, st212::F_06099B0C, 0x060996C4u, 11u, c->r[14], 255u);
    GCALL_ARGS(c, st212::F_06099B0C, 0x060996D0u, 10u, c->r[14], 255u);
    wr32(c->r[15] + 12, c->r[0]);

    // The scene script.
    c->r[7] = 8, c->r[8] = 255, c->r[9] = game::F_06064B84, c->r[10] = game::SPAWN;
    c->r[5] = 2, c->r[4] = k0::STORY_ACTORS, c->r[6] = c->r[14] + T_CENTRE;
    c->r[11] = 1, c->r[12] = 0, c->r[13] = k0::COLOURS;
    wr32(c->r[15] + 16, rd32(game::DISPLAY_EFFECT_PTR));
    wr16(c->r[15], rd16(rd32(c->r[15] + 16) + 12));
    {
        q = (uint32_t)(int32_t)rds8(c->r[14] + T_SCRIPT);
        if (q >= 15) goto exit;
        v = (int16_t)rd16(st212::SCRIPT_TABLE + 2 * q);
        t = c->r[14];
        switch (v) {
        case 88:
            request(c, 30);
            GSPAWN(c, 25u, 9u, 0x05800000u, 0u, 0x06099760u);
            GSPAWN(c, 25u, 10u, 0x05800000u, 0u, E_SPAWN3);
        spawn3:
            GSPAWN(c, 25u, 11u, 0x05800000u, 0u, 0x0609977Eu);
            t = c->r[14];
            for (uint32_t s : OPENING_SLOTS) set_scene(t, s, 6);
            wr8(t + T_SCRIPT, 1);
            goto exit;
        case 160:
            // The centre follows the player; from 0x03C00000 on the three spawned ones start.
            if (!player_reached(c)) goto exit;
            wr32(t + T_CENTRE, rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x00800000u);
            if ((int32_t)rd32(t + T_CENTRE) < 0x03C00000) goto exit;
            set_count(t, 9, 36), set_count(t, 10, 64), set_count(t, 11, 24);
            for (uint32_t s = 11; s >= 9; s--) set_scene(t, s, 8);
            wr32(t + T_CENTRE, rd32(t + T_CENTRE) + 0x00C00000u);
            wr8(t + T_SCRIPT, 2);
            goto exit;
        case 242:
            if ((int32_t)rd32(c->r[15] + 12) >= 0) goto exit;
            request(c, 50);
        spawn7:
            GSPAWN(c, 52u, 7u, 0x03000000u, 0u, 0x06099800u);
            t = c->r[14];
            set_scene(t, 7, 6);
            wr32(t + T_CENTRE, rd32(t + T_CENTRE) + 0x00800000u);
            wr32(t + T_REACH, 0x00020000u);
            wr8(t + T_SCRIPT, 3);
            goto exit;
        case 298:
            if (!player_reached(c)) goto exit;
            for (uint32_t s = 0; s <= 2; s++) set_scene(t, s, 1);
            GCALL_ARGS(c, game::F_06062428, 0x0609982Cu, 0x00040006u);
            GMESSAGE_VIA(c, (c)->r[9], c->r[0] != 0 ? 1u : 2u, 0x06099840u);
            wr8(c->r[14] + T_SCRIPT, 4);
            goto exit;
        case 354:
            GCALL(c, game::F_06064C34, 0x06099854u);
            if (c->r[0] != 0) goto exit;
            GCALL_ARGS(c, game::F_06064BD6, 0x06099862u, 16u, 24u);
            wr8(c->r[14] + T_SCRIPT, 5);
            goto exit;
        case 426:
            // The choice's answer: the fight (a new one in slot 8), or one of two other messages.
            GCALL(c, game::F_06064C3E, 0x0609989Cu);
            if (c->r[0] != 0) goto exit;
            switch (rds8(ANSWER)) {
            case 0x37:
                GMESSAGE_VIA(c, (c)->r[9], 3u, 0x060998AAu);
                wr8(c->r[10] + 1, c->r[12]);
                wr16(c->r[10] + 8, c->r[12]);
                wr8(c->r[10] + 6, 1);
                GSPAWN(c, 10u, 8u, rd32(c->r[14] + T_CENTRE) + 0x02500000u, 0u, 0x060998C4u);
                // No actor: the facing would go to address 0xBB; nothing is stored.
                if (c->r[0] != 0) wr8(c->r[0] + act::FACING, 1);
                wr8(c->r[14] + T_SCRIPT, 6);
                goto exit;
            case 0x39:
                GMESSAGE_VIA(c, (c)->r[9], 6u, 0x060998DCu);
                wr8(c->r[14] + T_SCRIPT, 11);
                goto exit;
            case 0x3B:
                GMESSAGE_VIA(c, (c)->r[9], 7u, 0x060998E8u);
                wr8(c->r[14] + T_SCRIPT, 12);
                goto exit;
            default: goto exit;
            }
        case 520:
            GCALL(c, game::F_06064C34, 0x060998FAu);
            if (c->r[0] != 0) goto exit;
            t = c->r[14];
            set_count(t, 8, 64), set_scene(t, 8, 9);
            set_count(t, 7, 112), set_scene(t, 7, 11);
            wr32(t + T_COUNT, 16);
            wr8(t + T_SCRIPT, 7);
            goto exit;
        case 568:
            if (rd32(c->r[15] + 8) != 1 || !slot8_waits() || !count_down(c)) goto exit;
            set_count(t, 7, 1);
            set_count(t, 8, rd32(game::CAMERA + cam::LIMIT_R)), set_scene(t, 8, 2);
            wr32(t + T_COUNT, 16);
            wr8(t + T_SCRIPT, 8);
            goto exit;
        case 632:
            if (!count_down(c)) goto exit;
            set_scene(t, 8, 10);
            wr32(t + T_COUNT, 128);
            wr8(t + T_SCRIPT, 9);
            goto exit;
        case 660:
            if ((int32_t)rd32(c->r[15] + 4) >= 0 || !slot8_waits() || !count_down(c)) goto exit;
            set_count(t, 8, rd32(game::CAMERA + cam::LIMIT_L)), set_scene(t, 8, 2);
            wr32(t + T_COUNT, 128);
            wr8(t + T_SCRIPT, 10);
            goto exit;
        case 754:
            if (!slot8_waits() || !count_down(c)) goto exit;
            set_scene(t, 8, 4);
            GMESSAGE_VIA(c, (c)->r[9], 4u, 0x060999F0u);
            GMESSAGE_VIA(c, (c)->r[9], 5u, 0x060999F8u);
            wr8(c->r[14] + T_SCRIPT, 12);
            goto exit;
        case 794:
            // The flash of the colour offset and the tint, the story flag of the end.
            GCALL(c, game::F_06064C34, 0x06099A0Cu);
            if (c->r[0] != 0) goto exit;
            wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
            GCALL_ARGS(c, game::F_06063760, 0x06099A1Au, 0x6Eu, 0x6Eu, 0x82u);
            GCALL_ARGS(c, game::F_06063796, 0x06099A26u, 0u, 60u, k0::COLOUR_OFFSET_A,
                       k0::COLOUR_OFFSET_TARGET);
            GCALL_ARGS(c, game::F_060635E0, 0x06099A32u, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
            GCALL_ARGS(c, game::F_06062452, 0x06099A3Cu, 0x00030000u);
            wr8(c->r[14] + T_SCRIPT, 13);
            goto exit;
        case 856:
            if (rd16(c->r[15]) != 0) goto exit;
        ramp:
            GCALL_ARGS(c, game::F_06063760, 0x06099A50u, 0xF0u, 0xF0u, 0xFFu);
            GCALL_ARGS(c, game::F_06063796, 0x06099A5Cu, 0u, 15u, k0::COLOUR_OFFSET_A,
                       k0::COLOUR_OFFSET_TARGET);
            wr8(c->r[14] + T_SCRIPT, 14);
            goto exit;
        case 888:
            // The end of the lightning: the current colours all one grey.
            if (rd16(c->r[15]) != 0) goto exit;
            set_scene(t, 2, 5), set_scene(t, 1, 5);
            for (uint32_t i = 0; i < 2048; i++) wr16(c->r[13] + 2 * i, 0x5210);
            wr8(LIGHTNING, 0xFE);
            wr8(t + T_SCRIPT, 15);
            goto exit;
        case 962:
            GCALL(c, game::F_06064C34, 0x06099AB4u);
            if (c->r[0] != 0) goto exit;
            wr8(LIGHTNING, 0xFF);
            wr8(c->r[14] + T_SCRIPT, 15);
            goto exit;
        default:
            c->r[0] = (uint32_t)(int32_t)v;
            GJUMP(c, st212::SCRIPT_BASE + (uint32_t)(int32_t)v);
            return;
        }
    }

exit:
    c->r[15] += LOCALS;
    pop_saves(c, st212::SAVES_06099458);
    RTS(c);
}
