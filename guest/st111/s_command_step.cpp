// The actor command step: one frame's step of the command a scene gave an actor-table slot (placing,
// turning, walking, jumping, an action to its end, the lines queued, the display spawned, the leaving
// and the removal), read from the slot's command byte and word of the scene record.
//
// Registers while a command runs: R14 = the actor, R13 = the scene record, R12 = the slot, R11 = the
// role, R10 = the command-7 display's block.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, WORD = 80, REF_X = 56;  // scene record: command bytes, words, reference X
constexpr uint32_t ROLE2_SLOT = game::FIXED_SLOTS + 4;
constexpr uint32_t RIGHT_EDGE = game::CAMERA + cam::EDGE_R;
constexpr uint32_t FIRST_CMD = 2, COMMANDS = 18;

// The return points of command c's calls, n-th call of its handler.
constexpr uint32_t ret(uint32_t c, uint32_t n) {
    return 0x06099DD0u + 0x3Cu * (c - FIRST_CMD) + 4 * n;
}

uint32_t word_at(const sh2_ctx *c) {
    return c->r[13] + WORD + 4 * c->r[12];
}
uint32_t cmd_at(const sh2_ctx *c) {
    return c->r[13] + CMD + c->r[12];
}
uint32_t ref_x(const sh2_ctx *c) {
    return rd32(c->r[13] + REF_X);
}

// A jump mark by slot: the X's displacement from the reference X and the depth (or the actor's own).
struct mark {
    uint32_t slot, dx, z;
    bool own_z;
};
constexpr uint32_t XL = 0xFFC00000u;  // the left mark, 64.0 before the reference X
constexpr mark START_JUMP[] = {{0, 0xFF800000u, 0, false}, {1, XL, 0, false}, {2, XL, 0x600000u, false}};
constexpr mark START_WALK[] = {
    {0, 0xFF600000u, 0, false}, {1, 0xFFA00000u, 0, false}, {2, 0xFFA00000u, 0x600000u, false}};
constexpr mark JUMP_IN[] = {{7, 0x200000u, 0, false}, {8, 0x400000u, 0, true},  {9, 0x400000u, 0, true},
                            {10, 0x800000u, 0, true}, {11, 0x800000u, 0, true}, {12, 0x800000u, 0, true}};
constexpr mark TO_MARK[] = {{0, 0x300000u, 0, false},   {1, 0, 0, false},
                            {2, 0, 0x600000u, false},   {10, 0xFFB00000u, 0, true},
                            {11, 0xFFF00000u, 0, true}, {12, 0xFFD00000u, 0, true}};
template <size_t N> const mark *find(const mark (&marks)[N], uint32_t slot) {
    for (const mark &m : marks)
        if (m.slot == slot) return &m;
    return nullptr;
}

// The place of command 5 by slot.
struct place {
    uint32_t slot, dx, z;
    bool turn;  // action 64 facing 1
};
constexpr place PLACES[] = {{0, 0xFE800000u, 0, false},         {1, 0xFE800000u, 0, false},
                            {2, 0xFE800000u, 0x600000u, false}, {8, 0x800000u, 0, true},
                            {9, 0x200000u, 0x600000u, true},    {10, 0x600000u, 0xC00000u, true}};

// The lines queued by role: the replaced head (0: none) and the messages queued after it.
struct lines {
    uint32_t head, m[3];
};

}  // namespace

// 06099D08: R4 = the actor-table slot, R5 = the scene record, R6 = the actor's role. R0 = the slot's
// command byte after the step, sign-extended; -1 when the slot holds no actor.
SH2_ENTRY void st111_06099D08(sh2_ctx *c) {
    const mark *m = nullptr;
    uint32_t w = 0, a = 0, cmd = 0, n = 0;
    if (rd32(k0::STORY_ACTORS + 4 * c->r[4]) == 0) {
        c->r[0] = 0xFFFFFFFFu;
        RTS(c);
        return;
    }
    push_saves(c, st111::SAVES_06099D08);
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[11] = c->r[6];
    w = rd32(word_at(c));
    a = rd8(c->r[14] + act::ACTION);
    cmd = (uint32_t)rds8(cmd_at(c));
    if (cmd - FIRST_CMD >= COMMANDS) goto exit;
    switch (cmd) {
    case 2:  // face the word's X once standing
        if (a != 16) break;
        c->r[4] = c->r[14];
        c->r[5] = w;
        GCALL(c, game::F_06062810, ret(2, 0));
        wr8(cmd_at(c), 1);
        break;
    case 3:  // action 3 to its end
        if (a != 3) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, ret(3, 0));
            c->r[4] = c->r[14];
            GCALL(c, game::F_060627F0, ret(3, 1));
            wr8(c->r[14] + act::ACTION, 3);
            wr8(c->r[14] + 285, 0);
            break;
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EFB8, ret(3, 2));
        if ((c->r[0] & 0xFF) == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, ret(3, 3));
        wr8(c->r[14] + act::ACTION, 16);
        wr8(cmd_at(c), 1);
        break;
    case 4:
        c->r[4] = c->r[14];
        c->r[5] = 4;
        GCALL(c, game::F_0606285C, ret(4, 0));
        wr8(cmd_at(c), 1);
        break;
    case 5:  // placed by slot
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, ret(5, 0));
        for (const place &p : PLACES)
            if (p.slot == c->r[12]) {
                wr32(c->r[14] + act::X, ref_x(c) + p.dx);
                wr32(c->r[14] + act::DEPTH, p.z);
                if (p.turn) {
                    wr8(c->r[14] + act::ACTION, 64);
                    wr8(c->r[14] + act::FACING, 1);
                }
            }
        wr8(cmd_at(c), 1);
        break;
    case 6:  // jump to a start mark
        m = find(START_JUMP, c->r[12]);
        if (m) GCALL_ARGS(c, game::F_06062876, ret(6, 0), c->r[14], ref_x(c) + m->dx, m->z, 0u);
        wr32(word_at(c), ref_x(c));
        wr8(cmd_at(c), 2);
        break;
    case 7:  // wait, then the display and the hand-over
        if (w != 0) {
            wr32(word_at(c), w - 1);
            if (w - 1 != 0) break;
            wr8(cmd_at(c), 8);
        } else {
            wr32(word_at(c), 32);
            wr8(cmd_at(c), 9);
        }
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, ret(7, 0));
        GCALL_ARGS(c, k0::F_06009478, ret(7, 1), 176u, 528u, c->r[0], game::F_060776F8);
        if (c->r[0] == 0) {
            wr32(word_at(c), rds8(cmd_at(c)) == 9 ? 0 : rd32(word_at(c)) + 1);
            break;
        }
        c->r[10] = c->r[0];
        c->r[4] = c->r[10];
        GCALL(c, game::F_0606CCFC, ret(7, 2));
        c->r[4] = c->r[10] + 76;
        GCALL(c, game::F_0606CD04, ret(7, 3));
        c->r[4] = c->r[10] + 100;
        GCALL(c, game::F_0606CD3A, ret(7, 4));
        c->r[4] = c->r[10] + 120;
        GCALL(c, game::F_0606CD5C, ret(7, 5));
        wr8(c->r[10] + act::KIND, 0);
        wr8(c->r[10] + 91, 60);
        wr16(c->r[10] + 180, 30);
        wr16(c->r[10] + act::COLOUR, 144);
        wr32(c->r[10] + act::X, rd32(c->r[14] + act::X));
        wr32(c->r[10] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFB80000u);
        wr32(c->r[10] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[10] + act::SCALE, 0x100);
        wr8(c->r[10] + act::FACING, 0);
        wr16(c->r[10] + act::DEPTH_BIAS, 4);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, ret(7, 6));
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::MOTION, 2);
        break;
    case 8:
        if (a != 16) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, ret(8, 0));
        wr8(c->r[14] + act::ACTION, 88);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(cmd_at(c), 1);
        break;
    case 9:  // leave to the right, removed past the edge
        if (w != 0) {
            wr32(word_at(c), w - 1);
            break;
        }
        if (a != 65) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, ret(9, 0));
            c->r[4] = c->r[14];
            GCALL(c, game::F_060627F0, ret(9, 1));
            wr8(c->r[14] + act::ACTION, 65);
            wr8(c->r[14] + act::MOTION, 0);
            wr32(c->r[14] + act::VX, 0x20000);
        }
        if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)(rd32(RIGHT_EDGE) + 0x800000u)) {
            wr16(c->r[14] + act::STATE, 2);
            wr8(cmd_at(c), 20);
        }
        break;
    case 10:  // walk to a start mark (slots 0 to 2 have one)
        m = find(START_WALK, c->r[12]);
        if (!m) break;
        GCALL_ARGS(c, game::F_06062970, ret(10, 0), c->r[14], ref_x(c) + m->dx, m->z);
        if (c->r[0] != 0) break;
        wr32(word_at(c), ref_x(c));
        wr8(cmd_at(c), 2);
        break;
    case 11:  // jump in
        m = find(JUMP_IN, c->r[12]);
        if (m)
            GCALL_ARGS(c, game::F_06062876, ret(11, 0), c->r[14], ref_x(c) + m->dx,
                       m->own_z ? rd32(c->r[14] + act::DEPTH) : m->z, 0u);
        wr32(word_at(c), ref_x(c) + XL);
        wr8(cmd_at(c), 2);
        break;
    case 12:  // the role's lines
        wr8(cmd_at(c), 1);
        if (c->r[11] == 1 || c->r[11] == 2) {
            if (c->r[11] == 1 && rd32(ROLE2_SLOT) == 1) break;
            const lines l = c->r[11] == 1 ? lines{2, {8, 10, 11}} : lines{3, {9, 10, 12}};
            c->r[4] = l.head;
            GCALL(c, game::F_06064BAA, ret(12, 0));
            for (n = 0; n < 3; ++n) {
                c->r[4] = l.m[n];
                GCALL(c, game::F_06064B84, ret(12, 1 + n));
            }
        } else if (c->r[11] >= 3 && c->r[11] <= 5) {
            GCALL(c, game::F_06064C34, ret(12, 4));
            if ((c->r[0] & 0xFFFF) != 0) break;
            for (n = 0; n < 3; ++n) {
                c->r[4] = n == 0 ? c->r[11] + 1 : n == 1 ? 7 : 10;
                GCALL(c, game::F_06064B84, ret(12, 5 + n));
            }
        }
        break;
    case 13:  // jump to a mark
        m = find(TO_MARK, c->r[12]);
        if (m)
            GCALL_ARGS(c, game::F_06062876, ret(13, 0), c->r[14], ref_x(c) + m->dx,
                       m->own_z ? rd32(c->r[14] + act::DEPTH) : m->z, 0u);
        wr8(cmd_at(c), 2);
        break;
    case 14:  // the role's reply, for a slot with a player
        wr8(cmd_at(c), 17);
        if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) break;
        if (c->r[11] == 1) {
            if ((int32_t)rds8(k0::STORY_PARTY + rd32(ROLE2_SLOT)) >= 0) break;
            c->r[4] = 14;
            GCALL(c, game::F_06064BAA, ret(14, 0));
        } else if (c->r[11] == 2) {
            c->r[4] = 15;
            GCALL(c, game::F_06064BAA, ret(14, 1));
        } else if (c->r[11] >= 3 && c->r[11] <= 5) {
            GCALL(c, game::F_06064C34, ret(14, 2));
            if ((c->r[0] & 0xFFFF) != 0) break;
            c->r[4] = 13;
            GCALL(c, game::F_06064B84, ret(14, 3));
        }
        break;
    case 15:  // jump away past the far right, then removed (19) or stopped (18)
    case 17:
        if (w != 0) {
            wr32(word_at(c), w - 1);
            break;
        }
        GCALL_ARGS(c, game::F_06062876, ret(cmd, 0), c->r[14], rd32(RIGHT_EDGE) + 0x01800000u,
                   rd32(c->r[14] + act::DEPTH), 0u);
        wr32(word_at(c), c->r[0]);
        wr8(c->r[14] + 280, 1);
        wr32(word_at(c), rd32(word_at(c)) - 8);
        wr8(cmd_at(c), cmd == 15 ? 19 : 18);
        break;
    case 16:  // action 107 to its end
        if (w == 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C15E, ret(16, 0));
            wr32(word_at(c), 1);
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EFB8, ret(16, 1));
        if ((c->r[0] & 0xFF) == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, ret(16, 2));
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, ret(16, 3));
        wr8(c->r[14] + act::ACTION, 9);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + 272, 0);
        wr8(c->r[14] + 278, 0);
        wr8(cmd_at(c), 1);
        break;
    case 18:  // the stop after the count
        wr32(word_at(c), w - 1);
        if (w - 1 != 0) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, ret(18, 0));
        wr8(c->r[14] + act::MOTION, 0);
        wr8(cmd_at(c), 1);
        break;
    case 19:  // the removal after the count
        wr32(word_at(c), w - 1);
        if (w - 1 != 0) break;
        wr16(c->r[14] + act::STATE, 2);
        wr8(cmd_at(c), 20);
        break;
    }
exit:
    c->r[0] = rds8(cmd_at(c));
    pop_saves(c, st111::SAVES_06099D08);
    RTS(c);
}
