// The second stage kind's input selection: nothing while a reaction is pending; a random idle action now
// and then while walking or running outside scenes; then the checks the action's check flags (+273)
// allow, in order: the ground movement, the charge command, the ground attacks with the run and
// back-hop commands, the air attacks. Every action starts with R4 = the actor; the attack and command
// checks return R0 = 1 when they started one, else 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609C664: the ground movement of actor R4 (GAME.BIN's basic actions from the held pad word).
SH2_SAME(0x0609C664, st052_0609F078)
// 0609CA34: R0 = 0, return.
SH2_SAME(0x0609CA34, m_0krnl_06016810)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326;
constexpr uint32_t B1 = 0x0001, B4 = 0x0004, CROUCH = 0x0020, DIRS = 0x00F0, TOWARD_PLUS = 0x0080,
                   TOWARD_MINUS = 0x0040;
// The box of action 161: bytes +4, +5 and the words +6 to +22.
constexpr uint16_t BOX_WORDS[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};

const sh2_saves &SG = st111::SAVES_0609C7F0;

void ground_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, SG);
    RTS(c);
}

enum entry_point : uint32_t {
    E_CHARGE = 0x0609C9EEu,
    E_CHARGE_SLOT_8 = 0x0609C9FEu,
};

}  // namespace

// 0609CA54: the input selection, R4 = the actor; R14, R13 and PR pushed.
SH2_ENTRY void st111_0609CA54(sh2_ctx *c) {
    const sh2_saves &S = st111::SAVES_0609CA54;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = act::CHECKS;
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x0609CA7Au);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x0609CA82u, 0x0609CA8Au);
            c->r[4] = c->r[14];
            switch ((int32_t)(int16_t)c->r[0]) {
            case 0: GCALL(c, st111::F_0609C32A, 0x0609CA9Au); goto done;
            case 1: GCALL(c, st111::F_0609C35C, 0x0609CAA6u); goto done;
            case 2:
                pop_saves(c, S);
                GJUMP(c, st111::F_0609C388);
                return;
            }
        }
    }
    if (rd8(c->r[14] + c->r[13]) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609C664, 0x0609CAC2u);
    }
    if (rd8(c->r[14] + c->r[13]) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609C9EE, 0x0609CAD2u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + c->r[13]) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609C7F0, 0x0609CAE6u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + c->r[13]) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609C97C, 0x0609CAFAu);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609C7F0: the ground attacks and the run and back-hop commands, R4 = the actor.
SH2_ENTRY void st111_0609C7F0(sh2_ctx *c) {
    push_saves(c, SG);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rd8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609C2BA, 0x0609C810u);
            wr8(c->r[14] + DONE_2, c->r[13]);
            return ground_exit(c, 1);
        }
        if (rd8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609C2BA, 0x0609C82Au);
            wr8(c->r[14] + DONE_3, c->r[13]);
            return ground_exit(c, 1);
        }
    }
    if (c->r[12] != 24 && rd8(c->r[14] + DONE_4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609C2F0, 0x0609C842u);
        wr8(c->r[14] + DONE_4, c->r[13]);
        return ground_exit(c, 1);
    }
    c->r[11] = rd16(c->r[14] + act::HELD) & DIRS;
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    {
        uint32_t to = 0;
        bool box = false;
        const bool b1 = (c->r[5] & B1) != 0, b4 = (c->r[5] & B4) != 0;
        if (c->r[11] == 0) {
            to = b1 ? game::F_0606AF70 : b4 ? game::F_0606AF0C : 0;
        } else if (c->r[11] == TOWARD_PLUS || c->r[11] == TOWARD_MINUS) {
            to = b1 ? game::F_0606AFA2 : b4 ? game::F_0606AF3E : 0;
            box = !b1 && b4;
        } else if (c->r[11] == CROUCH) {
            to = b1 ? game::F_0606B058 : b4 ? st111::F_0609C414 : 0;
        } else if (c->r[11] & CROUCH) {
            to = b1 ? st111::F_0609C44C : b4 ? st111::F_0609C484 : 0;
        }
        if (to == 0) return ground_exit(c, 0);
        c->r[4] = c->r[14];
        if (box) {
            GCALL(c, to, 0x0609C8B0u);
            wr8(game::BOX_REQUEST + 4, 184);
            wr8(game::BOX_REQUEST + 5, 26);
            for (unsigned k = 0; k < 9; ++k) wr16(game::BOX_REQUEST + 6 + 2 * k, BOX_WORDS[k]);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x0609C8F8u);
            return ground_exit(c, 1);
        }
        GCALL(c, to, 0x0609C960u);
    }
    ground_exit(c, 1);
}

// 0609C97C: the air attacks, R4 = the actor: the held word in a local halfword, then the new presses.
SH2_ENTRY void st111_0609C97C(sh2_ctx *c) {
    push_saves(c, st111::SAVES_0609C97C);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    {
        const bool low = (rd16(c->r[15]) & CROUCH) != 0;
        uint32_t to = 0;
        if (c->r[5] & B1)
            to = low ? game::F_0606B122 : game::F_0606B100;
        else if (c->r[5] & B4)
            to = low ? game::F_0606B0DE : game::F_0606B0BC;
        if (to == 0) {
            c->r[0] = 0;
            goto leave;
        }
        GCALL(c, to, 0x0609C9DAu);
    }
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st111::SAVES_0609C97C);
    RTS(c);
}

// 0609C9EE: the charge command, R4 = the actor: slot 8 toward facing 0, slot 9 toward facing 1.
// 0609C9FE: slot 8's branch: R14 = the actor, R14, R13 and PR pushed.
SH2_INNER(st111_charge_command, 0x0609C9EEu, 0x0609C9FEu)
void st111_charge_command(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st111::SAVES_0609C9EE;
    if (e == E_CHARGE_SLOT_8) goto slot_8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + DONE_8) == 1) goto slot_8;
    if (rd8(c->r[14] + DONE_9) != 1) {
        c->r[0] = 0;
        goto leave;
    }
    wr8(c->r[14] + act::FACING, 1);
    c->r[4] = c->r[14];
    GCALL(c, st111::F_0609C4C2, 0x0609CA26u);
    wr8(c->r[14] + DONE_9, 0);
    c->r[0] = 1;
    goto leave;
slot_8:
    wr8(c->r[14] + act::FACING, 0);
    c->r[4] = c->r[14];
    GCALL(c, st111::F_0609C4C2, 0x0609CA08u);
    wr8(c->r[14] + DONE_8, 0);
    c->r[0] = 1;
leave:
    pop_saves(c, S);
    RTS(c);
}
