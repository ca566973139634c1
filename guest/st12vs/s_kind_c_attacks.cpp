// Fighter kind C's ground attack chooser: the dash requests of the command slots 2, 3 and 4, then the
// attacks by the newly pressed buttons and the held direction (with the attack box of action 161).
//
// Registers: R14 = the actor, R13 = 0, R12 = 1, R11 = the action; the local word holds the held
// direction group.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BD24: R0 = 1, the local word dropped, PR and R11 to R14 popped, return.
SH2_SAME(0x0609BD24, vs_0609EAF2)

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;

enum attack_entry : uint32_t {
    E_START = 0x0609BC0Eu,
    E_COMMANDS = 0x0609BC2Cu,
    E_SLOT3_DONE = 0x0609BC5Cu,
    E_SLOT4 = 0x0609BC8Eu,
    E_NO_DIRECTION = 0x0609BCC0u,
    E_BOX = 0x0609BCF2u,
    E_LOW = 0x0609BD7Cu,
};

void nothing(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609BC0E);
    RTS(c);
}

}  // namespace

// 0609BC0E: the ground attack chooser of fighter R4 (pushes R14 to R11 and PR and a local word).
// 0609BC2C: the command tests, then the attack table (the direction group in the local word).
// 0609BC5C: slot 3's completed byte cleared, R0 = 1.
// 0609BC8E: slot 4's command move (action 24).
// 0609BCC0: the attacks with no direction held.
// 0609BCF2: the attack box of action 161, then R0 = 1.
// 0609BD7C: the low attacks.
SH2_INNER(st12vs_ground_attacks, 0x0609BC0Eu, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u,
          0x0609BD7Cu)
void st12vs_ground_attacks(sh2_ctx *c, uint32_t e) {
    uint32_t d = 0;
    switch (e) {
    case E_COMMANDS: goto commands;
    case E_SLOT3_DONE: goto slot3_done;
    case E_SLOT4: goto slot4;
    case E_NO_DIRECTION: goto no_direction;
    case E_BOX: goto box;
    case E_LOW: goto low;
    default: break;
    }
    push_saves(c, st12vs::SAVES_0609BC0E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15], 0);
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0x00F0u);

commands:
    c->r[11] = rd8(c->r[14] + act::ACTION);
    if (c->r[11] != 23) {
        if (rds8(c->r[14] + SLOT2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609B20E, 0x0609BC4Au);
            wr8(c->r[14] + SLOT2, c->r[13]);
            return vs_0609EAF2(c);
        }
        if (rds8(c->r[14] + SLOT3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609B20E, 0x0609BC5Cu);
        slot3_done:
            wr8(c->r[14] + SLOT3, c->r[13]);
            return vs_0609EAF2(c);
        }
    }
    if (c->r[11] != 24) {
    slot4:
        if (rds8(c->r[14] + SLOT4) == 1) {
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609B240, 0x0609BC9Au);
            wr8(c->r[14] + SLOT4, c->r[13]);
            return vs_0609EAF2(c);
        }
    }

    // The attacks by the direction group: 0x0001 before 0x0004 in each row.
    d = rd16(c->r[15]);
    c->r[4] = c->r[14];
    if (d == 0) {
    no_direction:
        c->r[4] = c->r[14];
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606AF70, 0x0609BCCCu);
            return vs_0609EAF2(c);
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL(c, game::F_0606AF0C, 0x0609BCDAu);
            return vs_0609EAF2(c);
        }
        return nothing(c);
    }
    if (d == 0x0080u || d == 0x0040u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606AFA2, 0x0609BCE6u);
            return vs_0609EAF2(c);
        }
        if (!(rd16(c->r[14] + act::PRESSED) & 0x0004u)) return nothing(c);
        GCALL(c, game::F_0606AF3E, 0x0609BCF2u);

        // The attack box of action 161, entered into the actor's box list.
    box:
        c->r[5] = game::BOX_REQUEST;
        wr8(c->r[5] + 4, 184);
        wr8(c->r[5] + 5, 26);
        wr16(c->r[5] + 6, 8);
        wr16(c->r[5] + 8, 0xFFF8u);
        wr16(c->r[5] + 10, 0);
        wr16(c->r[5] + 12, 24);
        wr16(c->r[5] + 14, 8);
        wr16(c->r[5] + 16, 8);
        wr16(c->r[5] + 18, 32);
        wr16(c->r[5] + 20, 0);
        wr16(c->r[5] + 22, 0);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606E0E0, 0x0609BD20u);
        return vs_0609EAF2(c);
    }
    if (d != 0x0020u && !(rd16(c->r[14] + act::HELD) & 0x0020u)) return nothing(c);
low:
    c->r[4] = c->r[14];
    if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
        GCALL(c, game::F_0606B058, 0x0609BD88u);
        return vs_0609EAF2(c);
    }
    if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
        GCALL(c, game::F_0606AFD4, 0x0609BD96u);
        return vs_0609EAF2(c);
    }
    nothing(c);
}
