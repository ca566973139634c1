// The second stage kind's computer control: the control task (shared with the first kind, entered here
// through its push chain) and the move choice: from the distances to the nearest opponent, random draws
// and the gauge, simulated pad words or a completed command slot for the actor's own checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/kind_control.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

// The handler from the link of its push chain that it is entered at (0: the start).
void handler(sh2_ctx *c, int pushed) {
    // Guest addresses handed to the shared control task, ending with this kind's own move choice,
    // F_0609EA88.
    static const kind_control_points P{0x0609E9D0u, 0x0609EA02u, 0x0609EA0Cu,      0x0609EA1Eu,
                                       0x0609EA28u, 0x0609EA38u, st021::F_0609EA88};
    // `pushed` counts the saves already on the guest stack, so that only the rest are pushed and
    // the exit's pops still balance.
    push_saves(c, st021::SAVES_0609E974, pushed);
    // R14 must take the actor before R4 is overwritten with 48. An entry with one push made
    // expects R14 set already, and one with two or three expects R4 set as well.
    if (pushed == 0) c->r[14] = c->r[4];
    if (pushed <= 1) c->r[4] = 48;
    kind_control_task(c, st021::SAVES_0609E974, P);
}

}  // namespace

SH2_ENTRY void st021_0609E974(sh2_ctx *c) {
    handler(c, 0);
}
// The entries are unevenly spaced because register loads sit between the pushes: four bytes on,
// one save and the copy to R14 are done.
SH2_ENTRY void st021_0609E978(sh2_ctx *c) {
    handler(c, 1);
}
SH2_ENTRY void st021_0609E97C(sh2_ctx *c) {
    handler(c, 2);
}
SH2_ENTRY void st021_0609E97E(sh2_ctx *c) {
    handler(c, 3);
}

namespace {

constexpr uint32_t TOWARD = 0xFFFFu;     // the held word: the frame's direction word
// A marker bit, not part of the offset; set_flag strips it before the address is formed.
constexpr uint32_t BY_FACING = 0x8000u;  // a flag offset: this one for facing 0, the next slot's else
constexpr uint32_t GAUGE_TEST = 0x0609EBF0u;

// The move choice from its entries: its chain of pushes (`pushed` of them made), or the gauge test at
// 0609EBF0. R14 = A, R13 = O, R12 = dx, R8 = dh, R9 = 4, R10 = the turn routine, R11 = 1, the direction
// word in the frame's word.
void move_choice(sh2_ctx *c, int pushed) {
    const sh2_saves &S = st021::SAVES_0609EA88;
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    bool turn_after_flag = false;
    // This entry skips the start, so the registers, the saves and the direction word must be in
    // place already; leave releases them as usual.
    if (pushed < 0) goto gauge_test;
    if (!kind_choice_start(c, S, pushed, {0x0609EAA8u, 0x0609EAB8u, 0x0609EAC6u, 0x0609EAD4u})) return;
    if (!kind_grounded(c->r[14]) || !kind_grounded(c->r[13])) goto step4;
    // Strictly between 128.0 and 160.0. The mask leaves 0 to 15, so one value in sixteen passes,
    // and the direction word is held with bit 0x10 added.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609EB04u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609EB0Cu);
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609EB1Cu);
    // An odd draw takes this ladder and then the gauge test; an even one takes the ladder further
    // down and never tests the gauge. At 0x480000 (72.0) the odd side holds nothing and presses 1.
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < 0x380000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x500000) {
            held = 0, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x600000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[12] < 0xC00000) {
            GRANDOM(c, 0x0609EBC2u);
            GABS(c, c->r[0] & 0x0Fu, 0x0609EBCAu);
            if (c->r[0] == 0) {
                // CHANGED depends on the side A stands on: 2 when its X is the smaller, else 4.
                flag = kind_done_of(10);
                changed = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 2 : 4;
                turn_after_flag = true;
                goto set_flag;
            }
        }
    gauge_test:
        // Reached when the draw above fails or DX is 192.0 or more. A gauge of exactly 64 does not
        // qualify, and then one value in eight passes.
        if ((int32_t)c->r[12] < 0x2000000 && rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM(c, 0x0609EC02u);
            GABS(c, c->r[0] & 0x07u, 0x0609EC0Au);
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_done_of(16), changed = 0x1000;
                goto set_flag;
            }
        }
        goto step4;
    }
    // A failed draw falls into the ladder below. At 0x340000 (52.0) it passes the 48.0 limit and
    // is caught by 64.0, giving held 0x20 and pressed 1.
    if ((int32_t)c->r[12] < 0x380000) {
        GRANDOM(c, 0x0609EC3Au);
        GABS(c, c->r[0] & 0x0Fu, 0x0609EC42u);
        if (c->r[0] == 0) {
            flag = kind_done_of(11), changed = 0;
            turn_after_flag = true;
            goto set_flag;
        }
    }
    if ((int32_t)c->r[12] < 0x300000) {
        held = 0, pressed = 4;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x800000) {
        GRANDOM(c, 0x0609ECA2u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609ECAAu);
        if (c->r[0] == 0) {
            flag = BY_FACING | kind_done_of(14), changed = 1;
            goto set_flag;
        }
    }
    // There is no lower limit, so a distance from 80.0 to below 128.0 whose first draw failed gets
    // a second one here. If that fails too, anything below 192.0 ends in the plain press that
    // follows.
    if ((int32_t)c->r[12] < 0x1000000) {
        GRANDOM(c, 0x0609ECD6u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609ECDEu);
        if (c->r[0] == 0) {
            flag = BY_FACING | kind_done_of(14), changed = 4;
            goto set_flag;
        }
    }
    if ((int32_t)c->r[12] < 0xC00000) {
        held = TOWARD, pressed = 1;
        goto press;
    }
step4:
    if (kind_grounded(c->r[14]) && kind_airborne(c->r[13])) {
        // Below 32.0 a failed draw still tries the two reach tests after it, which also look at
        // the height difference.
        if ((int32_t)c->r[12] < 0x200000) {
            GRANDOM(c, 0x0609ED2Au);
            GABS(c, c->r[0] & 0x0Fu, 0x0609ED32u);
            if (c->r[0] == 0) {
                flag = kind_done_of(10), changed = 1;
                turn_after_flag = true;
                goto set_flag;
            }
        }
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[8] < 0x600000) {
            flag = BY_FACING | kind_done_of(8), changed = 1;
            goto set_flag;
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[8] < 0x800000) {
            flag = BY_FACING | kind_done_of(8), changed = 4;
            goto set_flag;
        }
    }
    {
        // The inner block keeps these initialised locals out of the scope of the labels below,
        // which earlier gotos jump to.
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[13] + act::HEIGHT);
        const int32_t dx = (int32_t)c->r[12], dh = (int32_t)c->r[8];
        // The smaller height is the higher actor, so A is above O here; out of reach, the run ends
        // without a choice.
        if (ha < ho) {
            if (dx < 0x300000 && dh < 0x500000) {
                held = 0x20, pressed = 1;
                goto press;
            }
            if (dx < 0x500000 && dh < 0x600000) {
                held = 0x20, pressed = 4;
                goto press;
            }
            goto leave;
        }
        // The opposite case needs both actors in the air and O higher. Equal heights choose
        // nothing.
        if (kind_airborne(c->r[14]) && kind_airborne(c->r[13]) && ha > ho) {
            if (dx < 0x400000 && dh < 0x600000) {
                held = 0, pressed = 1;
                goto press;
            }
            if (dx < 0x700000 && dh < 0x600000) {
                held = 0, pressed = 4;
                goto press;
            }
        }
    }
    goto leave;
press:
    // The marker is swapped for the frame's direction word; other values are held as they are.
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609EE6Cu, c->r[14], c->r[13]);
    goto leave;
set_flag:
    if (flag & BY_FACING) {
        flag &= ~BY_FACING;
        // Slots are four bytes apart: a request for slot 14 marks 14 at facing 0 and 15 otherwise.
        if (rds8(c->r[14] + act::FACING) != 0) flag += 4;
    }
    wr8(c->r[14] + flag, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    // Only the choices of slots 10 and 11 ask for this turn; the slots picked by facing skip it.
    if (turn_after_flag) GCALL_ARGS(c, c->r[10], 0x0609EE9Au, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// The eight entries step through the push chain two bytes at a time, one push each: 0609EA92 is
// ten bytes in, so five saves are already made.
SH2_ENTRY void st021_0609EA88(sh2_ctx *c) {
    move_choice(c, 0);
}
SH2_ENTRY void st021_0609EA8A(sh2_ctx *c) {
    move_choice(c, 1);
}
SH2_ENTRY void st021_0609EA8C(sh2_ctx *c) {
    move_choice(c, 2);
}
SH2_ENTRY void st021_0609EA8E(sh2_ctx *c) {
    move_choice(c, 3);
}
SH2_ENTRY void st021_0609EA90(sh2_ctx *c) {
    move_choice(c, 4);
}
SH2_ENTRY void st021_0609EA92(sh2_ctx *c) {
    move_choice(c, 5);
}
SH2_ENTRY void st021_0609EA94(sh2_ctx *c) {
    move_choice(c, 6);
}
SH2_ENTRY void st021_0609EA96(sh2_ctx *c) {
    move_choice(c, 7);
}
// The negative count is no number of pushes; it selects the gauge test.
SH2_ENTRY void st021_0609EBF0(sh2_ctx *c) {
    move_choice(c, -1);
}
