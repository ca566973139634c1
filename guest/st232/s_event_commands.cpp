// The stage's per-actor event commands: the command byte the stage script set for an actor slot, carried
// out once (face a point, the step-in action, stop, place, the flag words) or every frame (the effect
// bursts, the walk); R0 = the command byte after the step, -1 for an empty slot.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word: slot * 4
constexpr uint32_t COMMANDS = 12, ARGS = 80, ANCHOR_X = 56;   // event task record fields
constexpr uint32_t SLOT6_ACTOR = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t LINKED = 432;

enum command_entry : uint32_t {
    E_START = 0x0609982Au,
    E_LOOKED_UP = 0x06099866u,
    E_PLACE_STORE = 0x0609996Cu,
    E_WALK = 0x06099A48u,
};

void set_command(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + COMMANDS + c->r[12], v);
}
// Command 5's last step for role 3: the actor of slot 6 to this actor's X and depth (none: nothing).
void role_3_copy(const sh2_ctx *c) {
    const uint32_t other = rd32(SLOT6_ACTOR);
    if (c->r[9] != 3 || other == 0) return;
    wr32(other + act::X, rd32(c->r[14] + act::X));
    wr32(other + act::DEPTH, rd32(c->r[14] + act::DEPTH));
}

}  // namespace

// 0609982A: the command of actor slot R4 from event task record R5, role R6 (R14 = the actor, R13 = the
// record, R12 = the slot, R11 = 1, R10 = 0, R9 = the role, R8 = the action reset, the word = slot * 4).
// 06099866: past the actor's look-up (R4 = the command byte's address, R5 = the record, R0 = 86).
// 0609996C: command 5's store for slots 0 and 2: R2 = the record, R4 = the new byte; the role-3 copy.
// 06099A48: command 9, T = the actor walks already.
SH2_INNER(st232_event_command, 0x0609982Au, 0x06099866u, 0x0609996Cu, 0x06099A48u)
void st232_event_command(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, action = 0;
    switch (e) {
    case E_LOOKED_UP: goto command;
    case E_PLACE_STORE:
        wr8(c->r[2] + COMMANDS + c->r[12], c->r[4]);
        role_3_copy(c);
        goto leave;
    case E_WALK: goto walk;
    default: break;
    }
    push_saves(c, FRAME);
    c->r[15] -= 4;
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[9] = c->r[6];
    wr32(c->r[15], c->r[12] * 4);
    c->r[11] = 1;
    c->r[10] = 0;
    c->r[8] = game::F_0606C5F0;
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        c->r[15] += 4;
        pop_saves(c, FRAME);
        RTS(c);
        return;
    }
command:
    a = rd32(c->r[13] + ARGS + 4 * c->r[12]);
    action = rd8(c->r[14] + act::ACTION);
    switch ((int32_t)rds8(c->r[13] + COMMANDS + c->r[12])) {
    case 2:
        if (action == 16) {
            GCALL_ARGS(c, game::F_06062810, 0x060998B6u, c->r[14], a);
            set_command(c, c->r[11]);
        }
        break;
    case 3:
        set_command(c, c->r[11]);
        if (action == 1) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[8], 0x060998CEu);
            wr8(c->r[14] + act::ACTION, 3);
            wr8(c->r[14] + 285, c->r[10]);
            wr8(c->r[14] + act::MOTION, 2);
        }
        break;
    case 4:
        c->r[4] = c->r[14];
        GCALL(c, c->r[8], 0x06099900u);
        GCALL_ARGS(c, game::F_060627F0, 0x06099906u, c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[9] == 0 ? 16 : 1);
        set_command(c, c->r[11]);
        break;
    case 5: {
        set_command(c, c->r[11]);
        const uint32_t anchor = rd32(c->r[13] + ANCHOR_X);
        switch (c->r[12]) {
        case 0:
        case 2:
            wr32(c->r[14] + act::X, anchor - (c->r[12] == 0 ? 0x02000000u : 0x01C00000u));
            wr32(c->r[14] + act::DEPTH, c->r[12] == 0 ? 0 : 0x00600000u);
            c->r[2] = c->r[13];
            c->r[4] = 9;
            wr8(c->r[2] + COMMANDS + c->r[12], c->r[4]);
            break;
        case 1:
            wr32(c->r[14] + act::X, anchor - 0x01C00000u);
            wr32(c->r[14] + act::DEPTH, 0);
            set_command(c, 9);
            break;
        case 7:
            c->r[4] = c->r[14];
            GCALL(c, c->r[8], 0x06099978u);
            wr8(c->r[14] + act::ACTION, 1);
            wr32(c->r[14] + act::X, rd32(c->r[13] + ANCHOR_X) + 0x00600000u);
            wr32(c->r[14] + act::DEPTH, 0);
            wr8(c->r[14] + act::FACING, 1);
            wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
            break;
        default: break;
        }
        role_3_copy(c);
        break;
    }
    case 6: {
        const uint32_t n = (int32_t)a > 127 ? 3u : (uint32_t)((int32_t)a / 32);
        GCALL_ARGS(c, game::F_06062AE8, 0x060999D4u, c->r[14], 16u, n);
        a = rd32(c->r[13] + ARGS + 4 * c->r[12]) - 1;
        wr32(c->r[13] + ARGS + 4 * c->r[12], a);
        if (a == 0) set_command(c, c->r[11]);
        break;
    }
    case 7: {
        set_command(c, c->r[11]);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
        const uint32_t other = rd32(SLOT6_ACTOR);
        if (c->r[9] == 3 && other != 0) wr16(other + act::COLOUR, rd16(other + act::BASE_COLOUR));
        break;
    }
    case 8: {
        set_command(c, c->r[11]);
        const uint32_t part = rd32(c->r[14] + LINKED);
        if (c->r[9] == 5 && part != 0) wr16(part + act::COLOUR, rd16(part + act::COLOUR) & 0xE3FFu);
        break;
    }
    case 9:
        c->t = action == 2;
    walk:
        if (!c->t) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[8], 0x06099A4Eu);
            GCALL_ARGS(c, game::F_060627F0, 0x06099A54u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 2);
            wr32(c->r[14] + act::VX, 0x00014000u);
        }
        break;
    default: break;
    }
leave:
    c->r[0] = (uint32_t)rds8(c->r[13] + COMMANDS + c->r[12]);
    c->r[15] += 4;
    pop_saves(c, FRAME);
    RTS(c);
}
