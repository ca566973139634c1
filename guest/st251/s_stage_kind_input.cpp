// The stage kind's controls: its reaction step, its command recognisers, the action choice (a random
// idle move, then the movement, air attack, ground attack and command move rules by the check flags),
// and its motion step over the modes 26 to 29. The return points of the calls are chosen inside each
// routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

// 06099790: motion mode 26; 060997F2: action 18 once the animation has ended; 06099866: the speed's
// store and the move of mode 28; 06099898: motion mode 29; 06099A48: R14 popped, then standing;
// 06099BCA: PR popped, R0 = 1.
SH2_SAME(0x06099790, st011_0609AF40)
SH2_SAME(0x060997F2, st011_0609AFD8)
SH2_SAME(0x06099866, st062_0609B552)
SH2_SAME(0x06099898, st011_0609B04C)
SH2_SAME(0x06099A48, st042_0609D8A0)
SH2_SAME(0x06099BCA, vs_0609A86A)

namespace {

constexpr uint32_t DEPTH_BITS = 0xA800u, JUMP = 0x0010u, LOW = 0x0020u;
constexpr uint32_t DIR_0 = 0x0080u, DIR_1 = 0x0040u, DIRS = 0x00F0u;

void leave(sh2_ctx *c) {
    pop_saves(c, st251::SAVES_060995CE);
    RTS(c);
}

// The movement rules' exits: R14 popped, then the setter by a tail jump (R4 = the actor).
void move_to(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// The ground attacks from the row of D = 0x80 or 0x40 without button 0x01 (T = button 0x04 clear), or
// from the last rows' test: R14 = the actor, R13 = D, R5 = L & 1, R4 = L & 4, the frame pushed.
void ground_rest(sh2_ctx *c, bool last_rows) {
    uint32_t setter = 0;
    if (!last_rows) {
        setter = game::F_0606AF3E;
    } else if (rd16(c->r[15]) & LOW) {
        if (c->r[5] != 0)
            setter = st251::F_060996A8;
        else if (c->r[4] != 0)
            setter = st251::F_0609971C;
    }
    if (setter == 0) {
        c->r[0] = 0;
    } else {
        c->r[4] = c->r[14];
        GCALL(c, setter, 0x06099B3Au);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st251::SAVES_06099A70);
    RTS(c);
}

}  // namespace

// 06099D36: the reaction step of actor R4: the third point pair at 9999, action 192 from actions 96 to
// 98 when falling with button 0x04 newly pressed, then the pending reaction by a tail jump.
SH2_ENTRY void st251_06099D36(sh2_ctx *c) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x06099D6Au);
    }
    c->r[4] = c->r[14];
    pop_saves(c, st251::SAVES_060995CE);
    GJUMP(c, game::F_06069540);
}

// 060998D6: the command recognisers of actor R4: the standard ones, then slots 8 and 9 (the last by a
// tail jump).
SH2_ENTRY void st251_060998D6(sh2_ctx *c) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060998E0u);
    GCALL_ARGS(c, game::F_0606925C, 0x060998EAu, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st251::SAVES_060995CE);
    GJUMP(c, game::F_0606925C);
}

// 06099C40: the action choice of actor R4: nothing while a reaction is pending; one draw in 512 of the
// idle move while walking (22) or in 23 outside scenes; then the rules by the check flags.
SH2_ENTRY void st251_06099C40(sh2_ctx *c) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        leave(c);
        return;
    }
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x06099C62u);
        if ((c->r[0] & 0x1FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, st251::SAVES_060995CE);
            GJUMP(c, st251::F_0609963E);
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_060998F8, 0x06099C82u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_06099B68, 0x06099C92u);
        if ((c->r[0] & 0xFFu) != 0) {
            leave(c);
            return;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_06099A70, 0x06099CA6u);
        if ((c->r[0] & 0xFFu) != 0) {
            leave(c);
            return;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_06099BDA, 0x06099CBAu);
    }
    leave(c);
}

// 060998F8: the movement rules of actor R4 (R14 pushed, the action kept in it): the depth change, the
// jump, the turns, the low posture and its end, the walk and its stop; each by a tail jump to its
// setter.
SH2_ENTRY void st251_060998F8(sh2_ctx *c) {
    push(c, c->r[14]);
    const uint32_t a = c->r[4];
    const uint32_t p = rd16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t act_no = c->r[14];
    const int32_t f = rds8(a + act::FACING);
    const uint32_t low = rd8(a + act::CROUCH);
    if (p & DEPTH_BITS) return move_to(c, game::F_0606C25C);
    if (act_no != 25 && (p & JUMP)) return move_to(c, game::F_0606AB4E);
    if (act_no != 17 && low == 0) {
        if (f == 0 && (p & DIR_1)) {
            wr8(a + act::FACING, 1);
            return move_to(c, game::F_0606AAAC);
        }
        if (f == 1 && (p & DIR_0)) {
            wr8(a + act::FACING, 0);
            return move_to(c, game::F_0606AAAC);
        }
    }
    if (act_no != 19) {
        if (low == 1) {
            if (f == 0 && (p & DIR_1)) {
                wr8(a + act::FACING, 1);
                return move_to(c, game::F_0606AAF4);
            }
            if (f == 1 && (p & DIR_0)) {
                wr8(a + act::FACING, 0);
                return move_to(c, game::F_0606AAF4);
            }
        }
        if (act_no == 20) goto posture_end;
    }
    if (low == 0 && (p & LOW)) return move_to(c, game::F_0606AA5C);
    if (act_no == 21) goto stop;
posture_end:
    if (low == 1 && !(p & LOW)) return move_to(c, game::F_0606AA84);
    if ((act_no == 16 || act_no == 1) && low == 0 &&
        ((f == 0 && (p & DIRS) == DIR_0) || (f == 1 && (p & DIRS) == DIR_1)))
        return move_to(c, game::F_0606AB1C);
stop:
    if (act_no == 22 && (p & DIRS) == 0) {
        st042_0609D8A0(c);
        return;
    }
    c->r[14] = pop(c);
    RTS(c);
}

// 06099A70: the ground attacks of actor R4 (R14, R13, PR and a local word with the held word): the
// hop back of a completed slot 4 outside action 24, else by the direction nibble and the buttons;
// R0 = 1 when an action was set.
SH2_ENTRY void st251_06099A70(sh2_ctx *c) {
    push_saves(c, st251::SAVES_06099A70);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + act::COMMANDS + 18) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_06099604, 0x06099A92u);
        wr8(c->r[14] + act::COMMANDS + 18, 0);
        c->r[0] = 1;
        c->r[15] += 4;
        pop_saves(c, st251::SAVES_06099A70);
        RTS(c);
        return;
    }
    const uint32_t l = rd16(c->r[14] + act::PRESSED);
    c->r[13] = rd16(c->r[15]) & DIRS;
    c->r[5] = l & 1;
    c->r[4] = l & 4;
    uint32_t setter = 0;
    if (c->r[13] == 0) {
        setter = c->r[5] ? game::F_0606AF70 : c->r[4] ? game::F_0606AF0C : 0;
    } else if (c->r[13] == DIR_0 || c->r[13] == DIR_1) {
        if (!c->r[5]) {
            c->t = c->r[4] == 0;
            ground_rest(c, c->t);
            return;
        }
        setter = game::F_0606AFA2;
    } else if (c->r[13] == LOW) {
        setter = c->r[5] ? game::F_0606B058 : c->r[4] ? st251::F_06099670 : 0;
    } else {
        ground_rest(c, true);
        return;
    }
    if (setter == 0) {
        c->r[0] = 0;
    } else {
        c->r[4] = c->r[14];
        GCALL(c, setter, 0x06099AD2u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st251::SAVES_06099A70);
    RTS(c);
}

// 06099AF0: the row of D = 0x80 or 0x40 without button 0x01: T = button 0x04 clear.
SH2_ENTRY void st251_06099AF0(sh2_ctx *c) {
    ground_rest(c, c->t);
}

// 06099B68: the air attacks of actor R4 (PR and a local word with the held word): by the low-posture
// bit and the buttons; R0 = 1 when an action was set.
SH2_ENTRY void st251_06099B68(sh2_ctx *c) {
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t l = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (rd16(c->r[15]) & LOW)
        setter = (l & 1) ? game::F_0606B122 : (l & 4) ? game::F_0606B0DE : 0;
    else
        setter = (l & 1) ? game::F_0606B100 : (l & 4) ? game::F_0606B0BC : 0;
    if (setter == 0) {
        c->r[0] = 0;
        c->r[15] += 4;
        c->pr = pop(c);
        RTS(c);
        return;
    }
    GCALL(c, setter, 0x06099BC8u);
    c->r[15] += 4;
    vs_0609A86A(c);
}

// 06099BDA: the command moves of actor R4: a completed slot 8 faces 0, else slot 9 faces 1, then action
// 216 and the slot's flag cleared; R0 = 1 when one started.
SH2_ENTRY void st251_06099BDA(sh2_ctx *c) {
    push_saves(c, st251::SAVES_06099A70);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + act::COMMANDS + 34) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609975A, 0x06099BEEu);
        wr8(c->r[14] + act::COMMANDS + 34, c->r[13]);
    } else if (rds8(c->r[14] + act::COMMANDS + 38) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609975A, 0x06099C08u);
        wr8(c->r[14] + act::COMMANDS + 38, c->r[13]);
    } else {
        c->r[0] = 0;
        pop_saves(c, st251::SAVES_06099A70);
        RTS(c);
        return;
    }
    c->r[0] = 1;
    pop_saves(c, st251::SAVES_06099A70);
    RTS(c);
}
