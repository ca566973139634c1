// ST021.BIN's second stage kind's computer control, written once against ST021.BIN's addresses for the
// stages that hold it (ST252.BIN's fighter kind C, 0x1A4 lower): the control task (the shared task body
// of guest/common/stage_kind_control.h, entered along its push chain or at its state dispatch) and the
// move choice: from the distances to the nearest opponent, random draws and the gauge, simulated pad
// words or a completed command slot for the actor's own checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_control.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 0609E974: the control task of record R4, entered along its push chain (0609E978 to 0609E97E: that many
// of its saves pushed, R14 = the record from the first, R4 = 48 from the second), or at its dispatch on
// the state 0609E9BC (R0 = the state, T = it is 0, R12 = 0, R13 = the actor, R14 = the record).
SH2_BODY(stg_0609E974, st021::F_0609E974, st021::F_0609E978, st021::F_0609E97C, st021::F_0609E97E,
         st021::F_0609E9BC)
void stg_0609E974(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const kind_control_points P{img(m, 0x0609E9D0u),      img(m, 0x0609EA02u), img(m, 0x0609EA0Cu),
                                img(m, 0x0609EA1Eu),      img(m, 0x0609EA28u), img(m, 0x0609EA38u),
                                img(m, st021::F_0609EA88)};
    if (entry == st021::F_0609E9BC) {
        kind_control_task(c, st021::SAVES_0609E974, P, KC_STATES);
        return;
    }
    const int pushed = entry == st021::F_0609E978   ? 1
                       : entry == st021::F_0609E97C ? 2
                       : entry == st021::F_0609E97E ? 3
                                                    : 0;
    push_saves(c, st021::SAVES_0609E974, pushed);
    if (pushed == 0) c->r[14] = c->r[4];
    if (pushed <= 1) c->r[4] = 48;
    kind_control_task(c, st021::SAVES_0609E974, P);
}

namespace {

constexpr uint32_t TOWARD = 0xFFFFu;     // the held word: the frame's direction word
constexpr uint32_t BY_FACING = 0x8000u;  // a flag offset: this one for facing 0, the next slot's else

}  // namespace

// 0609EA88: the move choice of control record R4, entered along its chain of pushes (0609EA8A to
// 0609EA96: that many of its saves pushed already) or at the gauge test 0609EBF0 (R14 = A, R13 = O,
// R12 = dx, R8 = dh, R9 = 4, R10 = the turn routine, R11 = 1, the direction word in the frame's word).
SH2_BODY(stg_0609EA88, st021::F_0609EA88, st021::F_0609EA8A, st021::F_0609EA8C, st021::F_0609EA8E,
         st021::F_0609EA90, st021::F_0609EA92, st021::F_0609EA94, st021::F_0609EA96, st021::F_0609EBF0)
void stg_0609EA88(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609EA88;
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    bool turn_after_flag = false;
    if (entry == st021::F_0609EBF0) goto gauge_test;
    {
        int pushed = 0;
        if (entry == st021::F_0609EA8A) pushed = 1;
        if (entry == st021::F_0609EA8C) pushed = 2;
        if (entry == st021::F_0609EA8E) pushed = 3;
        if (entry == st021::F_0609EA90) pushed = 4;
        if (entry == st021::F_0609EA92) pushed = 5;
        if (entry == st021::F_0609EA94) pushed = 6;
        if (entry == st021::F_0609EA96) pushed = 7;
        const uint32_t ret[4] = {img(m, 0x0609EAA8u), img(m, 0x0609EAB8u), img(m, 0x0609EAC6u),
                                 img(m, 0x0609EAD4u)};
        if (!kind_choice_start(c, S, pushed, ret)) return;
    }
    if (!kind_grounded(c->r[14]) || !kind_grounded(c->r[13])) goto step4;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, img(m, 0x0609EB04u));
        GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609EB0Cu));
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, img(m, 0x0609EB1Cu));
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
            GRANDOM(c, img(m, 0x0609EBC2u));
            GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609EBCAu));
            if (c->r[0] == 0) {
                flag = kind_done_of(10);
                changed = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 2 : 4;
                turn_after_flag = true;
                goto set_flag;
            }
        }
    gauge_test:
        if ((int32_t)c->r[12] < 0x2000000 && rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM(c, img(m, 0x0609EC02u));
            GABS(c, c->r[0] & 0x07u, img(m, 0x0609EC0Au));
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_done_of(16), changed = 0x1000;
                goto set_flag;
            }
        }
        goto step4;
    }
    if ((int32_t)c->r[12] < 0x380000) {
        GRANDOM(c, img(m, 0x0609EC3Au));
        GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609EC42u));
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
        GRANDOM(c, img(m, 0x0609ECA2u));
        GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609ECAAu));
        if (c->r[0] == 0) {
            flag = BY_FACING | kind_done_of(14), changed = 1;
            goto set_flag;
        }
    }
    if ((int32_t)c->r[12] < 0x1000000) {
        GRANDOM(c, img(m, 0x0609ECD6u));
        GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609ECDEu));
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
        if ((int32_t)c->r[12] < 0x200000) {
            GRANDOM(c, img(m, 0x0609ED2Au));
            GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609ED32u));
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
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[13] + act::HEIGHT);
        const int32_t dx = (int32_t)c->r[12], dh = (int32_t)c->r[8];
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
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], img(m, 0x0609EE6Cu), c->r[14], c->r[13]);
    goto leave;
set_flag:
    if (flag & BY_FACING) {
        flag &= ~BY_FACING;
        if (rds8(c->r[14] + act::FACING) != 0) flag += 4;
    }
    wr8(c->r[14] + flag, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (turn_after_flag) GCALL_ARGS(c, c->r[10], img(m, 0x0609EE9Au), c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
