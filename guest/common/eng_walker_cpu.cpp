// The computer player of the walker kinds (kind 060CED54's; the other walkers' are the same routine with
// another score raise at the fleeing exit). The controller writes the walker's pad words and dash
// sequence flags. Its start state picks the behaviour: 0 stands and fights (state 16: a random target
// for the shared movement input, button 1 or 4 when the nearest opponent is close and the chance test
// passes); 1 walks to the far side (17 right, 18 left), leaving the view there raises the score of the
// walkers in actor slots 1 and 2, and points below their maximum turn it to flight (34: dashing away
// from the nearest opponent until it leaves the view, which raises the last hitter's score); 32 and 33
// dash off right or left. Leaving the view ends the walker (task state 2) and the controller.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct walker_cpu {
    uint32_t base;   // the routine's canonical entry: its return points lie at fixed distances
    uint16_t bonus;  // added to the last hitter's score when a fleeing walker leaves the view
    const sh2_saves *saves;
};

constexpr walker_cpu CED54{vs::F_060CF056, 4, &vs::SAVES_060CF056};

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t MARGIN = 0x800000u;  // 128.0 past the view's edge

// R14 = the record, R13 = its walker, R12 = 0.
void walker_cpu_shape(sh2_ctx *c, const sh2_reloc *m, const walker_cpu &k) {
    const uint32_t b = k.base;
    auto leave = [&]() {
        pop_saves(c, *k.saves);
        sh2_return(c);
    };
    auto off_right = [&]() {
        return (int32_t)rd32(c->r[13] + act::X) > (int32_t)(rd32(bss(m, vs::CAMERA) + cam::EDGE_R) + MARGIN);
    };
    auto off_left = [&]() {
        return (int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(bss(m, vs::CAMERA) + cam::EDGE_L) - MARGIN);
    };
    auto end_walker = [&]() {
        wr16(c->r[14] + ctl::STATE, 48);
        c->r[2] = 2;
        wr16(c->r[13] + act::STATE, c->r[2]);
    };
    auto raise = [&](uint32_t a, uint32_t by) { wr16(a + act::SCORE, (uint32_t)rds16(a + act::SCORE) + by); };
    push_saves(c, *k.saves);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave();
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
    case 1: {
        // Once the walker has started: stand it (action 16, mode 1); state 1 also frees it from the
        // view's bounds and sends it toward the far side of the camera.
        const bool walk = rd16(c->r[14] + ctl::STATE) == 1;
        if (rd16(c->r[13] + act::STATE) == 0) return leave();
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, b + (walk ? 0xA4u : 0x6Cu)));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D70A), img(m, b + (walk ? 0xAAu : 0x72u)));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 1);
        if (!walk) {
            wr16(c->r[14] + ctl::STATE, 16);
            return leave();
        }
        wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr16(c->r[14] + ctl::STATE,
             (int32_t)rd32(c->r[13] + act::X) >= (int32_t)rd32(bss(m, vs::CAMERA) + cam::X) ? 18 : 17);
        return leave();
    }
    case 16: {
        // A new random target (and a new countdown & 0x4FF) when the countdown has run out.
        c->r[0] = (uint32_t)rds16(c->r[14] + ctl::RETARGET);
        if ((int32_t)c->r[0] > 0) {
            wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, b + 0x10Au));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, b + 0x112u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, b + 0x122u));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, b + 0x12Cu));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave();
        c->r[11] = c->r[0];
        GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[11] + act::X), img(m, b + 0x13Eu));
        if ((int32_t)c->r[0] >= 0x400000) return leave();
        GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), img(m, b + 0x150u));
        if ((int32_t)c->r[0] >= 0x100000) return leave();
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070050), img(m, b + 0x160u));
        if ((c->r[0] & 0xFFu) != 1) return leave();
        GRANDOM(c, img(m, b + 0x16Au));
        wr16(c->r[13] + act::PRESSED, (c->r[0] & 1u) ? 1u : 4u);
        return leave();
    }
    case 17:
    case 18: {
        // Walking across; out past the edge ahead: the exit (the walkers of actor slots 1 and 2 score 1).
        const bool right = rd16(c->r[14] + ctl::STATE) == 17;
        wr16(c->r[13] + act::HELD, right ? 0x80u : 0x40u);
        if (right ? off_right() : off_left()) {
            end_walker();
            for (uint32_t slot = 1; slot <= 2; ++slot) {
                c->r[3] = rd32(k0::STORY_ACTORS + 4u * slot);
                if (c->r[3] != 0) raise(c->r[3], 1);
            }
            return leave();
        }
        if (rds16(c->r[13] + act::POINTS) < rds16(c->r[13] + act::POINTS_MAX))
            wr16(c->r[14] + ctl::STATE, 34);
        return leave();
    }
    case 32:
    case 33: {
        // Dashing off: the sequence flag every frame, the end once past the edge.
        const bool right = rd16(c->r[14] + ctl::STATE) == 32;
        wr8(c->r[13] + (right ? DONE_2 : DONE_3), 1);
        if (right ? off_right() : off_left()) end_walker();
        return leave();
    }
    case 34: {
        // Flight: +24 set dashes toward smaller x. Dashing that way it turns once less than 160.0 right of
        // the nearest opponent on its depth line (within 16.0), the other way once less than 160.0 left.
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, b + 0x212u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[11] = c->r[0];
            const bool left = rd16(c->r[14] + ctl::RETARGET) != 0;
            const uint32_t shift = left ? 0xFFB00000u : 0x500000u;  // -80.0 / +80.0
            GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[11] + act::X) + shift,
                 img(m, b + (left ? 0x22Cu : 0x26Cu)));
            if ((int32_t)c->r[0] < 0x500000) {
                GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[11] + act::DEPTH),
                     img(m, b + (left ? 0x23Eu : 0x27Eu)));
                if ((int32_t)c->r[0] < 0x100000) wr16(c->r[14] + ctl::RETARGET, left ? 0u : 1u);
            }
        }
        wr8(c->r[13] + (rd16(c->r[14] + ctl::RETARGET) != 0 ? DONE_3 : DONE_2), 1);
        if (off_right() || off_left()) {
            end_walker();
            c->r[3] = rd32(c->r[13] + act::HITTER);
            if (c->r[3] != 0) raise(c->r[3], k.bonus);
        }
        return leave();
    }
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, *k.saves);
        GJUMP(c, k0::F_060093FA);
    default: return leave();
    }
}

}  // namespace

SH2_BODY(eng_060CF056, vs::F_060CF056)
void eng_060CF056(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_cpu_shape(c, m, CED54);
}
