// The choice of actions of the stage's own kind: by the bits of its check flags, the basic ground
// actions, the special commands, the air special commands, the ground attacks and the air actions, each
// turning the pad words and the completed input sequences (their slots' done bytes) into an action
// setter's call.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HELD = 418, PRESSED = 420, CHANGED = 422;  // the pad words
// The done byte of input-sequence slot n, and its slot's base.
constexpr uint32_t done(uint32_t n) {
    return 290 + 4 * n;
}
constexpr uint32_t slot(uint32_t n) {
    return 288 + 4 * n;
}

// The end of a group: R0 = the outcome, the frame popped.
void group_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st301::SAVES_0609C630);
    RTS(c);
}

}  // namespace

// 0609C630: the choice, R4 = the actor: nothing while a reaction is pending; else the groups by the
// check flags, read again before each test.
SH2_ENTRY void st301_0609C630(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609C630);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01) GCALL_ARGS(c, st301::F_0609BEC6, 0x0609C644u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04) {
        GCALL_ARGS(c, st301::F_0609C2DE, 0x0609C652u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10) {
        GCALL_ARGS(c, st301::F_0609C578, 0x0609C660u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02) {
        GCALL_ARGS(c, st301::F_0609C078, 0x0609C66Eu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08) GCALL_ARGS(c, st301::F_0609C1FE, 0x0609C67Cu, c->r[14]);
out:
    pop_saves(c, st301::SAVES_0609C630);
    RTS(c);
}

// 0609C078: the ground attacks and the commands of slots 2 to 4, R4 = the actor; R0 = 1 when an action
// was set.
SH2_ENTRY void st301_0609C078(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609C630);
    c->r[14] = c->r[4];
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a != 23) {
        for (uint32_t n : {2u, 3u})
            if (rds8(c->r[14] + done(n)) == 1) {
                wr8(c->r[14] + act::FACING, n == 2 ? 0 : 1);
                GCALL_ARGS(c, st301::F_06099D44, n == 2 ? 0x0609C09Eu : 0x0609C0BAu, c->r[14]);
                wr8(c->r[14] + done(n), 0);
                group_end(c, 1);
                return;
            }
    }
    if (a != 24 && rds8(c->r[14] + done(4)) == 1) {
        GCALL_ARGS(c, st301::F_06099DA8, 0x0609C0D6u, c->r[14]);
        wr8(c->r[14] + done(4), 0);
        group_end(c, 1);
        return;
    }
    const uint32_t d = rd16(c->r[14] + HELD) & 0xF0u, p = rd16(c->r[14] + PRESSED);
    uint32_t setter = 0, ret = 0;
    if (d == 0) {
        if (p & 0x01)
            setter = st301::F_06099EAA, ret = 0x0609C10Au;
        else if (p & 0x04)
            setter = st301::F_06099E0E, ret = 0x0609C116u;
    } else if (d == 0x80 || d == 0x40) {
        if (p & 0x01)
            setter = game::F_0606AFA2, ret = 0x0609C12Eu;
        else if (p & 0x04)
            setter = st301::F_06099E78, ret = 0x0609C13Au;
    } else if (d == 0x20) {
        if (p & 0x01)
            setter = st301::F_06099F40, ret = 0x0609C19Au;
        else if (p & 0x04)
            setter = st301::F_06099EDC, ret = 0x0609C1A6u;
    } else if (d & 0x20) {
        if (p & 0x01)
            setter = st301::F_06099F40, ret = 0x0609C1B6u;
        else if (p & 0x04)
            setter = st301::F_06099F0E, ret = 0x0609C1C2u;
    }
    if (setter == 0) {
        group_end(c, 0);
        return;
    }
    GCALL_ARGS(c, setter, ret, c->r[14]);
    if (ret == 0x0609C13Au) {
        // Action 161's attack box.
        const uint32_t b = game::BOX_REQUEST;
        wr8(b + 4, 184);
        wr8(b + 5, 28);
        const int16_t h[] = {16, -64, 0, 48, 32, 32, 16, -64, 0};
        for (unsigned i = 0; i < 9; ++i) wr16(b + 6 + 2 * i, (uint16_t)h[i]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609C17Cu, c->r[14], b);
    }
    group_end(c, 1);
}

// 0609C1FE: the air actions, R4 = the actor; R0 = 1 when an action was set.
SH2_ENTRY void st301_0609C1FE(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609C630);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) != 23) {
        for (uint32_t n : {2u, 3u})
            if (rds8(c->r[14] + done(n)) == 1) {
                wr8(c->r[14] + act::FACING, n == 2 ? 0 : 1);
                GCALL_ARGS(c, st301::F_06099D76, n == 2 ? 0x0609C224u : 0x0609C240u, c->r[14]);
                wr8(c->r[14] + done(n), 0);
                group_end(c, 1);
                return;
            }
    }
    const uint32_t h = rd16(c->r[14] + HELD), p = rd16(c->r[14] + PRESSED);
    uint32_t setter = 0, ret = 0;
    if (h & 0x02)
        setter = game::F_0606AED8, ret = 0x0609C256u;
    else if (p & 0x01)
        setter = st301::F_06099F72, ret = (h & 0x20) ? 0x0609C26Eu : 0x0609C296u;
    else if (p & 0x04)
        setter = (h & 0x20) ? game::F_0606B0DE : game::F_0606B0BC,
        ret = (h & 0x20) ? 0x0609C27Eu : 0x0609C2A6u;
    if (setter == 0) {
        group_end(c, 0);
        return;
    }
    GCALL_ARGS(c, setter, ret, c->r[14]);
    group_end(c, 1);
}

namespace {

// The special commands' frame: 32 bytes of locals, the done bytes of slots 8 and 12 and the slots'
// addresses.
constexpr uint32_t L_DONE8 = 0, L_DONE12 = 4, L_SLOT9 = 8, L_SLOT12 = 12, L_SLOT13 = 16, L_SLOT10 = 20,
                   L_SLOT11 = 24, L_SLOT8 = 28;

void special_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 32;
    pop_saves(c, st301::SAVES_0609C2DE);
    RTS(c);
}
uint32_t local(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}

enum entry_point : uint32_t {
    E_SPECIAL = 0x0609C2DEu,
    E_SLOTS = 0x0609C3CCu,
    E_SLOT13 = 0x0609C430u,
};

}  // namespace

// 0609C2DE: the special commands, R4 = the actor; R0 = 1 when an action was set.
// 0609C3CC: the commands of slots 8 to 13 and slot 14's with bit 0x1000, with the registers and locals
// the head leaves (R4 = the changed bits, R6 and R11 their bits 0x01 and 0x04, R5, R7, R0 and R8 the done
// bytes of slots 14, 9, 10 and 13).
// 0609C430: slot 13's command with bit 0x01, the facing already set.
SH2_INNER(st301_special, 0x0609C2DEu, 0x0609C3CCu, 0x0609C430u)
void st301_special(sh2_ctx *c, uint32_t e) {
    struct column {
        uint32_t first, second;
    };
    switch (e) {
    case E_SPECIAL: break;
    case E_SLOTS: goto slots;
    case E_SLOT13: goto slot13;
    }
    push_saves(c, st301::SAVES_0609C2DE);
    c->r[15] -= 32;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done(1)) == c->r[12]) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609C30Au, c->r[14]);
        wr8(c->r[14] + done(1), c->r[13]);
        special_end(c, 1);
        return;
    }
    c->r[4] = rd16(c->r[14] + CHANGED);
    c->r[5] = rds8(c->r[14] + done(14));
    if (c->r[5] == c->r[12]) {
        uint32_t setter = 0, ret = 0;
        if (c->r[4] & 0x04)
            setter = st301::F_0609A18E, ret = 0x0609C330u;
        else if (c->r[4] & 0x01)
            setter = st301::F_0609A15C, ret = 0x0609C33Cu;
        else if (c->r[4] & 0x02)
            setter = st301::F_0609A12C, ret = 0x0609C348u;
        if (setter != 0) {
            GCALL_ARGS(c, setter, ret, c->r[14]);
            wr8(c->r[14] + done(14), c->r[13]);
            special_end(c, 1);
            return;
        }
    }
    c->r[6] = c->r[4] & 0x01;
    c->r[11] = c->r[4] & 0x04;
    c->r[7] = rds8(c->r[14] + done(9));
    c->r[0] = rds8(c->r[14] + done(10));
    c->r[8] = rds8(c->r[14] + done(13));
    c->r[2] = c->r[14] + slot(12);
    c->r[3] = c->r[9] = c->r[14] + slot(10);
    wr32(c->r[15] + L_DONE8, rds8(c->r[14] + done(8)));
    wr32(c->r[15] + L_DONE12, rds8(c->r[14] + done(12)));
    wr32(c->r[15] + L_SLOT9, c->r[14] + slot(9));
    wr32(c->r[15] + L_SLOT12, c->r[2]);
    wr32(c->r[15] + L_SLOT13, c->r[14] + slot(13));
    wr32(c->r[15] + L_SLOT10, c->r[3]);
    wr32(c->r[15] + L_SLOT8, c->r[14] + slot(8));
    slots:
    wr32(c->r[15] + L_SLOT11, c->r[14] + slot(11));
    if (c->r[6] != 0 || c->r[11] != 0) {
        const bool one = c->r[6] != 0;
        const column col[] = {{st301::F_0609A01C, st301::F_0609A05A},
                              {st301::F_0609A094, st301::F_0609A0C6},
                              {st301::F_06099FB4, st301::F_06099FF0}};
        // The slots in their order: done (as read), facing, routine pair, the local of its address.
        const struct {
            uint32_t is_done, facing, pair, where, ret;
        } order[] = {
            {local(c, L_DONE8), 0, 0, L_SLOT8, 0x0609C3E8u},
            {c->r[7], 1, 0, L_SLOT9, 0x0609C3FCu},
            {local(c, L_DONE12), 0, 1, L_SLOT12, 0x0609C410u},
            {c->r[8], 1, 1, L_SLOT13, 0x0609C436u},
            {c->r[0], 0, 2, L_SLOT10, 0x0609C44Au},
            {(uint32_t)(int32_t)rds8(local(c, L_SLOT11) + 2), 1, 2, L_SLOT11, 0x0609C45Eu},
        };
        for (const auto &o : order) {
            if (o.is_done != c->r[12]) continue;
            wr8(c->r[14] + act::FACING, o.facing);
            if (one && o.where == L_SLOT13) goto slot13;
            c->r[1] = local(c, o.where);
            GCALL_ARGS(c, one ? col[o.pair].first : col[o.pair].second, o.ret, c->r[14]);
            wr8(local(c, o.where) + 2, c->r[13]);
            special_end(c, 1);
            return;
        }
    }
    // Slot 14's command with bit 0x1000, taken whether or not its action is set.
    if ((c->r[4] & 0x1000u) != 0 && c->r[5] == c->r[12]) {
        GCALL_ARGS(c, st301::F_0609A1C0, 0x0609C4A6u, c->r[14]);
        wr8(c->r[14] + done(14), c->r[13]);
        special_end(c, 1);
        return;
    }
    special_end(c, 0);
    return;

slot13:
    GCALL_ARGS(c, st301::F_0609A094, 0x0609C436u, c->r[14]);
    wr8(local(c, L_SLOT13) + 2, c->r[13]);
    special_end(c, 1);
}

// 0609C578: the air special commands, R4 = the actor: with bit 0x01 (else 0x04) of the changed bits,
// slot 12 (facing 0) or slot 13 (facing 1) done sets action 221 at 6.0 (12.0); R0 = 1 when set.
SH2_ENTRY void st301_0609C578(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609C630);
    c->r[14] = c->r[4];
    const uint32_t ch = rd16(c->r[14] + CHANGED);
    uint32_t setter = 0;
    if (ch & 0x01)
        setter = st301::F_0609A094;
    else if (ch & 0x04)
        setter = st301::F_0609A0C6;
    if (setter != 0)
        for (uint32_t n : {12u, 13u})
            if (rds8(c->r[14] + done(n)) == 1) {
                wr8(c->r[14] + act::FACING, n == 12 ? 0 : 1);
                GCALL_ARGS(c, setter, (ch & 0x01 ? 0x0609C5A0u : 0x0609C5E8u) + (n == 13 ? 0x1C : 0),
                           c->r[14]);
                wr8(c->r[14] + done(n), 0);
                group_end(c, 1);
                return;
            }
    group_end(c, 0);
}
