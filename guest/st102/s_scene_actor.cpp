// The scene actor step: one frame of the command the scene script wrote for one actor-table slot (hold
// the actor at its start place, jump it to its mark and turn it when it stands, let it speak, release
// it, or jump it off the right edge after a delay). R0 = the slot's command byte after the step, -1 for
// an empty slot.
//
// Frame: R14 to R8 and PR pushed, then two longwords: the command word's address at R15 and the
// character number at R15 + 4. R14 = the actor, R13 = the scene record, R12 = the slot, R11 = 1,
// R10 = 0, R9 = the jump service, R8 = 0x00600000. The return points of the calls are chosen inside the
// routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMMANDS = 12;  // s8 x 24: the command byte of each slot
constexpr uint32_t CENTRE = 56;    // s32 the window centre, the marks' base
constexpr uint32_t WORDS = 80;     // s32 x 24: the command word of each slot
constexpr uint32_t CONTROL = 116;  // u8 the actor's control byte
constexpr uint32_t LEAVE = 280;    // u8 edge-clamp switch: 1 lets the actor leave the screen
constexpr uint32_t HELD = 285;     // u8 cleared on release
constexpr uint32_t SLOT_6 = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t SCREEN_RIGHT = game::CAMERA + 412;  // s32 the right screen edge

enum entry_point : uint32_t {
    // 06099876: R4 = the slot, R5 = the scene record, R6 = the character number.
    E_START = 0x06099876u,
    // 0609996C: the hold for a slot other than 0: R0 = the slot, T = (slot 1), R4 = the start X.
    E_HOLD = 0x0609996Cu,
    // 06099A48: the speech once the queue's head is read: R0 = the head message, sign-extended.
    E_SPEAK = 0x06099A48u,
};

uint32_t command_at(const sh2_ctx *c) {
    return c->r[13] + COMMANDS + c->r[12];
}

}  // namespace

SH2_INNER(st102_scene_actor, 0x06099876u, 0x0609996Cu, 0x06099A48u)
void st102_scene_actor(sh2_ctx *c, uint32_t e) {
    uint32_t x = 0, z = 0;
    switch (e) {
    case E_START: break;
    case E_HOLD: goto hold;
    case E_SPEAK: goto speak;
    }
    push_saves(c, st102::SAVES_06099876);
    c->r[15] -= 8;
    wr32(c->r[15] + 4, c->r[6]);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[8] = 0x00600000u;
    c->r[9] = game::F_06062876;
    c->r[10] = 0;
    c->r[11] = 1;
    wr32(c->r[15], c->r[13] + WORDS + 4 * c->r[12]);
    c->r[4] = command_at(c);
    switch (rds8(c->r[4])) {
    case 2:  // moving: turned toward the word's X once it stands
        if (rd8(c->r[14] + act::ACTION) != 16) break;
        GCALL_ARGS(c, game::F_06062810, 0x060998F6u, c->r[14], rd32(rd32(c->r[15])));
        wr8(command_at(c), c->r[11]);
        break;
    case 3:  // release
        wr8(c->r[4], c->r[11]);
        if (rd8(c->r[14] + act::ACTION) != 1) break;
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609991Eu, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x06099924u, c->r[14]);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + HELD, c->r[10]);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + CONTROL, 0xFF);
        break;
    case 4:  // hold at the start place
        c->r[4] = rd32(c->r[13] + CENTRE) - 0x01800000u;
        c->r[0] = c->r[12];
        if (c->r[0] == 0) {
            wr32(c->r[14] + act::X, c->r[4]);
            wr32(c->r[14] + act::DEPTH, c->r[10]);
            goto companion;
        }
        c->t = c->r[0] == 1;
    hold:
        if (c->t) {
            wr32(c->r[14] + act::X, c->r[4]);
            wr32(c->r[14] + act::DEPTH, c->r[10]);
        } else if (c->r[0] == 2) {
            wr32(c->r[14] + act::X, c->r[4]);
            wr32(c->r[14] + act::DEPTH, c->r[8]);
        } else if (c->r[0] == 7) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609998Eu, c->r[14]);
            GCALL_ARGS(c, game::F_060627F0, 0x06099994u, c->r[14]);
            wr8(c->r[14] + act::ACTION, c->r[11]);
            wr8(c->r[14] + act::FACING, c->r[11]);
            wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + c->r[8]);
            wr32(c->r[14] + act::DEPTH, c->r[10]);
        }
    companion:
        // Character 3 carries slot 6's actor along; an empty slot 6 is skipped.
        if (rd32(c->r[15] + 4) == 3 && rd32(SLOT_6) != 0) {
            wr32(rd32(SLOT_6) + act::X, rd32(c->r[14] + act::X));
            wr32(rd32(SLOT_6) + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        }
        break;
    case 5: {  // go: the word keeps the centre, the jump to the slot's mark
        const uint32_t centre = rd32(c->r[13] + CENTRE);
        wr32(rd32(c->r[15]), centre);
        wr8(c->r[4], 2);
        switch (c->r[12]) {
        case 0: x = centre - 0x00800000u, z = 0; break;
        case 1: x = centre - 0x00400000u, z = 0; break;
        case 2: x = centre - 0x00400000u, z = c->r[8]; break;
        case 7: x = centre + c->r[8], z = 0; break;
        default: goto result;
        }
        GCALL_ARGS(c, c->r[9], 0x06099A30u, c->r[14], x, z, c->r[10]);
        break;
    }
    case 6:  // speak: the lines are queued only when no message is pending
        wr8(c->r[4], c->r[11]);
        GCALL(c, game::F_06064C34, 0x06099A46u);
        c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
    speak:
        if (c->r[0] != 0) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099A52u, 1u);
        if (rd32(c->r[15] + 4) - 1 < 5) GCALL_ARGS(c, game::F_06064B84, 0x06099A62u, rd32(c->r[15] + 4) + 1);
        GCALL_ARGS(c, game::F_06064B84, 0x06099A6Au, 7u);
        break;
    case 7: {  // leave once the word has counted down
        const uint32_t w = rd32(rd32(c->r[15]));
        wr32(rd32(c->r[15]), w - 1);
        if (w != 1) break;
        GCALL_ARGS(c, c->r[9], 0x06099AC0u, c->r[14], rd32(SCREEN_RIGHT) + 0x01000000u,
                   rd32(c->r[14] + act::DEPTH), c->r[10]);
        wr8(c->r[14] + act::MOTION, c->r[10]);
        wr8(c->r[14] + LEAVE, c->r[11]);
        wr8(command_at(c), 8);
        break;
    }
    default: break;
    }
result:
    c->r[0] = (uint32_t)rds8(command_at(c));
exit:
    c->r[15] += 8;
    pop_saves(c, st102::SAVES_06099876);
    RTS(c);
}
