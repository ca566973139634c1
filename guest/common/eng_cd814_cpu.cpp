// Kind 060CD814 (the flyer) played by the computer. The controller task clears the object's pad words
// each frame (unless the update pause byte is set), waits for the object to start (then stands it and
// plays as 16, 17 or 18), picks a random target every 0 to 255 or 1024 to 1279 frames and steers toward
// it (16), and lets the attack logic act against the nearest opponent; state 18 waits outside the camera
// clamp until the object is hurt or has gone 256.0 past the left screen edge. Once the object is gone it
// frees itself in the same call. The attack logic writes pad words and the done flags of slots 8 and
// 10 to 13 from the distances to the nearest opponent and random draws; the object's own checks turn
// them into moves.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SCTL = vs::SAVES_060CE53C;

void cd_ctl_leave(sh2_ctx *c) {
    pop_saves(c, SCTL);
    RTS(c);
}

}  // namespace

// 060CE53C: the controller task. R14 = the record, R13 = its object.
SH2_BODY(eng_060CE53C, vs::F_060CE53C)
void eng_060CE53C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SCTL);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return cd_ctl_leave(c);
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0);
        wr16(c->r[13] + act::CHANGED, 0);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
    case 1:
    case 2:
        if (rd16(c->r[13] + act::STATE) == 0) return cd_ctl_leave(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060CE5B2u), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        c->r[0] = rd16(c->r[14] + ctl::STATE);
        if (c->r[0] == 2) wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr16(c->r[14] + ctl::STATE, c->r[0] + 16u);
        return cd_ctl_leave(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, img(m, vs::F_0606FDEA), img(m, 0x060CE612u), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x060CE61Cu));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0)
            GCALL_ARGS(c, img(m, vs::F_0606D806), img(m, 0x060CE634u), c->r[14]);
        GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, 0x060CE640u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return cd_ctl_leave(c);
        c->r[4] = c->r[14];
        pop_saves(c, SCTL);
        GJUMP(c, img(m, vs::F_060CE71A));
    case 17:
        GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, 0x060CE68Cu), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return cd_ctl_leave(c);
        c->r[4] = c->r[14];
        pop_saves(c, SCTL);
        GJUMP(c, img(m, vs::F_060CE71A));
    case 18:
        GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, 0x060CE6AAu), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_060CE71A), img(m, 0x060CE6B8u), c->r[14]);
        if ((int32_t)rd32(c->r[13] + act::X) <
            (int32_t)(rd32(bss(m, vs::CAMERA) + cam::EDGE_L) + 0xFF000000u)) {
            wr16(c->r[14] + ctl::STATE, 48);
            wr16(c->r[13] + act::STATE, 2);
        } else if (rds16(c->r[13] + act::POINTS) < rds16(c->r[13] + act::POINTS_MAX)) {
            wr16(c->r[14] + ctl::STATE, 16);
            wr8(c->r[13] + act::BOUNDS_OFF, 0);
            wr8(c->r[13] + act::PANEL, 1);
        }
        return cd_ctl_leave(c);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, SCTL);
        GJUMP(c, k0::F_060093FA);
    default: return cd_ctl_leave(c);
    }
}

namespace {

constexpr int32_t D16 = 0x100000, D32 = 0x200000, D48 = 0x300000, D64 = 0x400000, D80 = 0x500000,
                  D96 = 0x600000, D128 = 0x800000, D160 = 0xA00000, D192 = 0xC00000;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The done flag of `slot` at facing 0, of the next slot otherwise.
uint32_t cd_by_facing(uint32_t a, uint32_t slot) {
    return done_of(rd8(a + act::FACING) != 0 ? slot + 1 : slot);
}
bool cd_stands(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool cd_in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t cd_y(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}
void cd_pads(uint32_t a, uint32_t held, uint32_t pressed) {
    wr16(a + act::HELD, held);
    wr16(a + act::PRESSED, pressed);
}
void cd_complete(uint32_t a, uint32_t flag, uint32_t changed) {
    wr8(a + flag, 1);
    wr16(a + act::CHANGED, changed);
}

const sh2_saves &SATK = vs::SAVES_060CE71A;

}  // namespace

// The attack logic of the record R4. R14 = the object, R13 = the nearest opponent, R12 = dx, R8 = dy
// (absolute, 16.16); the local long holds the pad direction toward the opponent. Nothing past a failed
// chance test or a depth distance over 16.0; a press writes the held and new pad words and turns the
// object toward the opponent (0606FFF6). The teleport and hop choice against an opponent in the air is
// taken while the object stands, or with `both_in_air` while the object itself is off its ground (TVS.BIN's
// copy).
void eng_cd814_attack(sh2_ctx *c, const sh2_reloc *m, bool both_in_air) {
    push_saves(c, SATK);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, 0x060CE734u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x060CE744u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x060CE752u));
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x060CE760u));
    if ((int32_t)c->r[0] > D16) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action == 223 || action == 224) {
            wr16(c->r[14] + act::HELD, cd_y(c->r[13]) < cd_y(c->r[14]) ? 0x10u : 0x20u);
            goto leave;
        }
    }
    if (!cd_stands(c->r[14]) || !cd_stands(c->r[13])) goto air;
    if ((int32_t)c->r[12] > D128 && (int32_t)c->r[12] < D160) {
        GRANDOM(c, img(m, 0x060CE7AAu));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    GRANDOM(c, img(m, 0x060CE7D2u));
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < D32) {
            cd_pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        if ((int32_t)c->r[12] < D48) {
            cd_pads(c->r[14], 0, 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D64) {
            cd_pads(c->r[14], rd32(c->r[15]), 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D96) {
            cd_pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        if ((int32_t)c->r[12] < D192) {
            GRANDOM(c, img(m, 0x060CE88Au));
            GABS(c, c->r[0] & 0x0Fu, img(m, 0x060CE892u));
            if (c->r[0] == 0) {
                cd_complete(c->r[14], cd_by_facing(c->r[14], 12), 4);
                goto leave;
            }
        }
        goto air;
    }
    if ((int32_t)c->r[12] < D48) {
        cd_pads(c->r[14], 0x20, 1);
        goto face;
    }
    if ((int32_t)c->r[12] < D64) {
        cd_pads(c->r[14], 0, 4);
        goto face;
    }
    if ((int32_t)c->r[12] < D96) {
        cd_pads(c->r[14], 0x20, 4);
        goto face;
    }
air:
    if (cd_stands(c->r[14]) != both_in_air && cd_in_air(c->r[13])) {
        if ((int32_t)c->r[12] < D64 && (int32_t)c->r[8] < D96) {
            GRANDOM(c, img(m, 0x060CE912u));
            if (c->r[0] & 1u)
                cd_complete(c->r[14], cd_by_facing(c->r[14], 10), 1);
            else
                cd_complete(c->r[14], done_of(8), rd8(c->r[14] + act::FACING) != 0 ? 4 : 2);
            goto leave;
        }
        if ((int32_t)c->r[12] < D96 && (int32_t)c->r[8] > D96) {
            cd_complete(c->r[14], cd_by_facing(c->r[14], 10), 4);
            goto leave;
        }
    }
    if (cd_y(c->r[14]) < cd_y(c->r[13])) {
        if ((int32_t)c->r[12] < D32) {
            cd_pads(c->r[14], 0x20, 4);
            goto face;
        }
        if ((int32_t)c->r[12] < D96 && (int32_t)c->r[8] < D96) {
            cd_pads(c->r[14], 0, 4);
            goto face;
        }
    }
    if (cd_in_air(c->r[14]) && cd_in_air(c->r[13]) && cd_y(c->r[13]) < cd_y(c->r[14])) {
        if ((int32_t)c->r[12] < D64 && (int32_t)c->r[8] < D80) {
            cd_complete(c->r[14], cd_by_facing(c->r[14], 12), 1);
            goto leave;
        }
        if ((int32_t)c->r[12] < D128 && (int32_t)c->r[8] < D96) {
            cd_complete(c->r[14], cd_by_facing(c->r[14], 12), 4);
            goto leave;
        }
    }
    goto leave;
face:
    GCALL_ARGS(c, img(m, vs::F_0606FFF6), img(m, 0x060CE8F0u), c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, SATK);
    RTS(c);
}

// 060CE71A: the attack logic, the teleport and hop choice taken while the object stands.
SH2_BODY(eng_060CE71A, vs::F_060CE71A)
void eng_060CE71A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_cd814_attack(c, m, false);
}
