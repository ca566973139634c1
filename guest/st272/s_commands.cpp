// The scripted scene's actor commands: for actor-table slot R4 one frame of the command the system task
// record R5 holds for it (turns, walks, jumps, start placements, lines of dialogue, delays, the charge
// off to the right), the next command written, the command returned (-1 for an empty table entry). One
// guest routine with two entries: one body, entered at a label.
//
// Registers during a command: R12 = the slot, R13 = the record, R14 = the actor, R10 = GAME.BIN's
// message queuing for the lines; R6's parameter is the stack word below the saves.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task record.
constexpr uint32_t COMMAND = 12;  // s8 x 24: the slots' commands
constexpr uint32_t BASE_X = 56;   // s32: the scene's base X
constexpr uint32_t COUNTER = 80;  // s32 x 24: the slots' command counters
// Fields of the actor used here only.
constexpr uint32_t MARK = 116, LIMB_A = 261, LIMB_B = 262, HOLD = 242, MODE = 263, POSE = 285;
constexpr uint32_t HELD_PAD = 418, PAD = 422;
constexpr uint32_t LOCALS = 24;

struct cmd_state {
    uint32_t rec, slot, actor, base, cnt, act;
    uint32_t command_at() const { return rec + COMMAND + slot; }
    uint32_t counter_at() const { return rec + COUNTER + 4 * slot; }
    void set_command(uint32_t v) const { wr8(command_at(), v); }
    void set_counter(uint32_t v) const { wr32(counter_at(), v); }
};

// A return point inside the handler at offset h.
constexpr uint32_t at(uint32_t h, uint32_t n) {
    return st272::COMMAND_BASE + h + 8 * n;
}

// The start placement's X offset from the base and depth by the placement's offset.
struct placement {
    int16_t off;
    uint32_t dx, z;
};
constexpr placement PLACES[] = {
    {36, 0xFE800000u, 0x00600000u},  {44, 0xFE800000u, 0},
    {54, 0xFE800000u, 0x00600000u},  {62, 0x00200000u, 0},
    {78, 0x00600000u, 0x00600000u},  {100, 0x01800000u, 0x00600000u},
    {126, 0x00A00000u, 0x00600000u}, {164, 0xFD800000u, 0},
    {174, 0xFD800000u, 0x00600000u}, {184, 0xFD800000u, 0x00C00000u},
};

// Slots 10 to 13's jump: the X offset from the base and the depth.
constexpr uint32_t JUMP_DX[4] = {0x00A00000u, 0xFF800000u, 0xFFE00000u, 0xFFA00000u};
constexpr uint32_t JUMP_Z[4] = {0x00600000u, 0, 0x00600000u, 0x00C00000u};

enum entry_point : uint32_t {
    E_HEAD = 0x06099A3Cu,
    E_REST = 0x06099A48u,
};

}  // namespace

// 06099A3C: R4 = the slot, R5 = the record, R6 = the parameter: pushes R14 to R11, R12 = the slot.
// 06099A48: the rest of the frame (R10 to R8, PR, MACL, six words), the actor's look-up and the
// command's frame; R0 = the command after it.
SH2_INNER(st272_commands, 0x06099A3Cu, 0x06099A48u)
void st272_commands(sh2_ctx *c, uint32_t e) {
    cmd_state s{};
    int16_t h = 0, p = 0;
    uint32_t n = 0, f = 0, k = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_REST: goto rest;
    }
    // The frame is built in two pieces: R14 to R11 here, the rest below.
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[12] = c->r[4];
    push(c, c->r[11]);
rest:
    push_saves(c, st272::SAVES_06099A3C, 4);
    c->r[15] -= LOCALS;
    wr32(c->r[15], c->r[6]);
    c->r[13] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    s = {c->r[13], c->r[12], c->r[14], rd32(c->r[13] + BASE_X), 0, rd8(c->r[14] + act::ACTION)};
    s.cnt = rd32(s.counter_at());
    c->r[0] = rds8(s.command_at()) - 2;
    if (c->r[0] >= 14) goto exit;
    h = (int16_t)rds16(st272::COMMAND_CASES + 2 * c->r[0]);
    switch (h) {
    case 50:  // 2: once standing, the turn toward the counter's X
        if (s.act != 16) break;
        GCALL_ARGS(c, game::F_06062810, at(50, 1), s.actor, s.cnt);
        s.set_command(1);
        break;
    case 72:  // 3: from action 1, action 3 in motion mode 2
        s.set_command(1);
        if (s.act != 1) break;
        GCALL_ARGS(c, game::F_0606C5F0, at(72, 1), s.actor);
        wr8(s.actor + act::ACTION, 3);
        wr8(s.actor + POSE, 0);
        wr8(s.actor + MODE, 2);
        break;
    case 122:  // 4: the slot's start placement
        if (s.slot >= 14) {
            s.set_command(1);
            break;
        }
        p = (int16_t)rds16(st272::PLACEMENT_CASES + 2 * s.slot);
        if (p == 194) {
            s.set_command(1);
            break;
        }
        for (const placement &q : PLACES) {
            if (q.off != p) continue;
            wr32(s.actor + act::X, s.base + q.dx);
            wr32(s.actor + act::DEPTH, q.z);
            if (p == 62 || p == 78) {
                wr8(s.actor + act::FACING, 1);
                wr8(s.actor + act::ACTION, 1);
            } else if (p == 100) {
                wr8(s.actor + act::FACING, 1);
                wr8(s.actor + MARK, 104);
            } else if (p == 126) {
                wr8(s.actor + act::FACING, 1);
                wr8(s.actor + LIMB_B, 24);
                wr8(s.actor + LIMB_A, 24);
                wr8(s.actor + MARK, 0xFF);
                wr16(s.actor + HOLD, 0);
            }
            s.set_command(1);
            goto exit;
        }
        GJUMP(c, st272::PLACEMENT_BASE + (uint32_t)(int32_t)p);
    case 358:  // 5: the walk to the slot's mark
        n = s.slot == 0 ? 0xFF600000u : s.slot == 9 ? 0x00200000u : 0xFFA00000u;
        // Slots 0, 1, 2 and 9 have a depth; any other walks to the depth its counter's address gives.
        f = s.slot <= 1 ? 0 : s.slot == 2 || s.slot == 9 ? 0x00600000u : s.counter_at();
        GCALL_ARGS(c, game::F_06062970, at(358, 1), s.actor, s.base + n, f);
        if (c->r[0] != 0) break;
        s.set_counter(s.base);
        s.set_command(s.slot == 9 ? 6 : 2);
        break;
    case 478:  // 6: once standing, the turn toward the counter's X, then 32 frames for command 7
        if (s.act != 16) break;
        GCALL_ARGS(c, game::F_06062810, at(478, 1), s.actor, s.cnt);
        s.set_counter(32);
        s.set_command(7);
        break;
    case 526:  // 7: the delay, then action 4 to its animation's end, then action 1
        if (s.act == 4) {
            GCALL_ARGS(c, game::F_0606EFB8, at(526, 1), s.actor);
            if ((c->r[0] & 0xFFu) == 0) break;
            GCALL_ARGS(c, game::F_0606C5F0, at(526, 2), s.actor);
            wr8(s.actor + act::ACTION, 1);
            s.set_command(1);
            break;
        }
        s.set_counter(s.cnt - 1);
        if (s.cnt - 1 != 0) break;
        GCALL_ARGS(c, game::F_0606C5F0, at(526, 3), s.actor);
        wr8(s.actor + act::ACTION, 4);
        break;
    case 596:   // 8: with the queue empty, lines 7, 7 + the parameter and 13
    case 1264:  // 13: with the queue empty, lines 1 and 1 + the parameter
        s.set_command(1);
        GCALL(c, game::F_06064C34, at(h, 1));
        if ((c->r[0] & 0xFFFFu) != 0) break;
        c->r[10] = game::F_06064B84;
        n = h == 596 ? 7 : 1;
        GCALL_ARGS(c, c->r[10], at(h, 2), n);
        k = rd32(c->r[15]);
        if (k >= 1 && k <= 5) GCALL_ARGS(c, c->r[10], at(h, 3), n + k);
        if (h == 596) GCALL_ARGS(c, c->r[10], at(h, 4), 13u);
        break;
    case 672:  // 9: the delay, then slots 10 to 13 jump to their places in 48 frames
        if (s.cnt != 0) {
            s.set_counter(s.cnt - 1);
            break;
        }
        if (s.slot >= 10 && s.slot <= 13) {
            GCALL_ARGS(c, game::F_06062876, at(672, 1), s.actor, s.base + JUMP_DX[s.slot - 10],
                       JUMP_Z[s.slot - 10], 48u);
        }
        s.set_counter(s.base);
        s.set_command(2);
        break;
    case 802:  // 10: the run-up: standing with the pad held, 48 frames, then the charge's delay
        if (s.act == 1) {
            GCALL_ARGS(c, game::F_0606C5F0, at(802, 1), s.actor);
            wr8(s.actor + act::ACTION, 16);
        }
        if (rd8(s.actor + act::ACTION) == 16) wr16(s.actor + HELD_PAD, 0x0090);
        s.set_counter(s.cnt + 1);
        if ((int32_t)(s.cnt + 1) < 48) break;
        GCALL_ARGS(c, game::F_060627F0, at(802, 2), s.actor);
        wr8(s.actor + MODE, 0);
        s.set_counter(32);
        s.set_command(11);
        break;
    case 902:  // 11: the charge off to the right
        if (s.act != 220) {
            s.cnt -= 1;
            s.set_counter(s.cnt);
            if (s.cnt != 0) break;
            GCALL_ARGS(c, game::F_0606C5F0, at(902, 1), s.actor);
            GCALL_ARGS(c, game::F_060627F0, at(902, 2), s.actor);
            wr8(s.actor + act::ACTION, 220);
            wr8(s.actor + act::FACING, 0);
            wr32(s.actor + act::VX, 0x00040000u);
        }
        if (s.cnt & 1) {
            GCALL_ARGS(c, k0::F_060082B4, at(902, 3), 22u);
            // An effect object at the actor's front: 8.0 ahead and 52.0 up at scale 1.0.
            f = rds8(s.actor + act::FACING);
            k = rds16(s.actor + act::SCALE);
            n = game::SPAWN_REQUEST;
            wr32(n + 4, rd32(s.actor + act::X) - ((k * (2 * f - 1)) << 11));
            wr32(n + 8, rd32(s.actor + act::HEIGHT) - k * 0x3400u);
            wr32(n + 12, rd32(s.actor + act::DEPTH));
            for (uint32_t o : {16u, 20u, 24u}) wr32(n + o, 0x00010000u);
            wr16(n + 42, k);
            wr8(n + 52, 66);
            wr8(n + 54, 0);
            wr16(n + 50, 0x1840);
            wr8(n + 55, f);
            wr16(n + 46, rd16(s.actor + 174) - 1);
            GCALL_ARGS(c, game::F_060787A4, at(902, 4), n);
        }
        s.set_counter(s.cnt + 1);
        if ((int32_t)rd32(s.actor + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x00C00000u))
            break;
        wr16(s.actor + 2, 2);
        s.set_command(16);
        break;
    case 1186:  // 12: from the 128th frame command slot 10 completed; once moving, the turn to the right
        s.set_counter(s.cnt + 1);
        if ((int32_t)(s.cnt + 1) < 128) break;
        GCALL_ARGS(c, game::F_0606285C, at(1186, 1), s.actor, 10u);
        wr16(s.actor + PAD, 1);
        if (rd8(s.actor + act::ACTION) == 16) break;
        s.set_counter(rd32(game::CAMERA + cam::EDGE_R));
        s.set_command(2);
        break;
    case 1332:  // 14: the delay, then the run at 4.0
        if (s.act == 23) break;
        if (s.cnt != 0) {
            s.set_counter(s.cnt - 1);
            break;
        }
        GCALL_ARGS(c, game::F_0606C5F0, at(1332, 1), s.actor);
        GCALL_ARGS(c, game::F_060627F0, at(1332, 2), s.actor);
        wr8(s.actor + act::ACTION, 23);
        wr32(s.actor + act::VX, 0x00040000u);
        break;
    case 1406:  // 15: the turn toward slot 0's actor, then action 1
        GCALL_ARGS(c, game::F_06062810, at(1406, 1), s.actor, rd32(rd32(k0::STORY_ACTORS) + act::X));
        if (s.act == 1) break;
        GCALL_ARGS(c, game::F_0606C5F0, at(1406, 2), s.actor);
        wr8(s.actor + act::ACTION, 1);
        s.set_command(1);
        break;
    default: GJUMP(c, st272::COMMAND_BASE + (uint32_t)(int32_t)h);
    }
exit:
    c->r[0] = rds8(c->r[13] + COMMAND + c->r[12]);
out:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_06099A3C);
    RTS(c);
}
