// The five walker kinds: their command routines and their computer players.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_060CC88A(sh2_ctx *, const sh2_reloc *, uint32_t);

// The walker kinds' command routines (once per frame after the frame routine): each only runs on into the
// common button sequences (slots 1, 2, 3, 4 and 6) with R4 unchanged, through R3. The five are one code;
// it is the move-input check of the shared kind body, run under TVS.BIN's map.

// The computer players of the five walker kinds: one routine five times, only the score raise at the
// fleeing exit differs. Once per frame the controller (R4 = the record; R13 = the record, R14 = its
// walker, R10 = 48, R12 = 0) clears the walker's pad words and writes them afresh, or the walker's dash
// sequence flags. Its start state picks the behaviour: 0 stands and fights (state 16: a random target for
// the shared computer input, renewed after 0 to 1,279 frames; button 1 or 4 when the nearest opponent is
// within 64.0 in x and 16.0 in depth and the chance test passes); 1 walks to the far side of the camera
// (17 right, 18 left), leaving the view there raises the score of the objects in slots 1 and 2, and
// points below their maximum turn it to flight (34: dashing away from a nearest opponent ahead within
// 160.0 until it leaves the view, which raises the last hitter's score); 32 and 33 dash off right or left.
// Leaving the view (more than 128.0 past an edge) ends the walker (task state 2) and the controller.
// The frame: R14 .. R8 and PR, then one local word (the nearest opponent of state 34).
namespace {

struct walker_cpu {
    uint32_t base;   // the routine's entry: its return points lie at fixed distances from it
    uint16_t bonus;  // added to the last hitter's score when a fleeing walker leaves the view
    bool split;      // the left-edge test of state 34 lies in the next entry (060D0000)
};

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t MARGIN = 0x800000u;  // 128.0 past the view's edge
constexpr uint32_t LEFT_TEST = 0x3AAu;  // the left-edge test of state 34, past the entry

const sh2_saves &S = tvs::SAVES_060CF42E;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

bool off_right(sh2_ctx *c) {
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[1] = rd32(tvs::CAMERA + cam::EDGE_R) + MARGIN;
    return (int32_t)c->r[4] > (int32_t)c->r[1];
}
bool off_left(sh2_ctx *c) {
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[1] = rd32(tvs::CAMERA + cam::EDGE_L) - MARGIN;
    return (int32_t)c->r[4] < (int32_t)c->r[1];
}

// The walker ends: the controller to 48 (R10), the walker's task state 2.
void end_walker(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[10]);
    c->r[2] = 2;
    wr16(c->r[14] + act::STATE, c->r[2]);
}

void raise(uint32_t a, uint32_t by) {
    wr16(a + act::SCORE, (uint32_t)rds16(a + act::SCORE) + by);
}

// The flight's exit: the end, and the last hitter (when there is one) scores the kind's bonus.
void flight_exit(sh2_ctx *c, const walker_cpu &k) {
    end_walker(c);
    c->r[3] = rd32(c->r[14] + act::HITTER);
    if (c->r[3] != 0) raise(c->r[3], k.bonus);
}

// State 34 from its left-edge test on (R1 = the left edge - 128.0, R4 = the walker's x).
void flight_left(sh2_ctx *c, const walker_cpu &k) {
    if ((int32_t)c->r[4] < (int32_t)c->r[1]) flight_exit(c, k);
    leave(c);
}

// Flight: the nearest opponent kept in the local word. Side flag set (dashing toward smaller x): an
// opponent less than 160.0 to the left within 16.0 in depth turns it to 0; then, the flag 0, one less
// than 160.0 to the right turns it to 1. The flag picks the sequence (slot 3 or slot 2); then the exits.
void flight(sh2_ctx *c, const walker_cpu &k) {
    const uint32_t b = k.base;
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606FEF8, b + 0x2F2u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    wr32(c->r[15], c->r[0]);
    if (rd32(c->r[15]) != 0 && rds16(c->r[13] + ctl::RETARGET) != 0) {
        GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[15]) + act::X) + 0xFFB00000u, b + 0x30Cu);
        if ((int32_t)c->r[0] < 0x500000) {
            GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[15]) + act::DEPTH), b + 0x31Eu);
            if ((int32_t)c->r[0] < 0x100000) wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        }
    }
    if (rd32(c->r[15]) != 0 && rds16(c->r[13] + ctl::RETARGET) == 0) {
        GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[15]) + act::X) + 0x500000u, b + 0x34Cu);
        if ((int32_t)c->r[0] < 0x500000) {
            GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[15]) + act::DEPTH), b + 0x35Eu);
            if ((int32_t)c->r[0] < 0x100000) wr16(c->r[13] + ctl::RETARGET, 1);
        }
    }
    c->r[2] = 1;
    wr8(c->r[14] + (rds16(c->r[13] + ctl::RETARGET) != 0 ? DONE_3 : DONE_2), c->r[2]);
    if (off_right(c)) {
        flight_exit(c, k);
        return leave(c);
    }
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[1] = rd32(tvs::CAMERA + cam::EDGE_L) - MARGIN;
    if (k.split) GJUMP(c, tvs::F_060D0000);
    flight_left(c, k);
}

// Fight: a new random target (and a new countdown & 0x4FF) once the countdown has run out, the shared
// input toward it, then a button when the nearest opponent (kept in R11) is close and the chance holds.
void fight(sh2_ctx *c, const walker_cpu &k) {
    const uint32_t b = k.base;
    c->r[0] = (uint32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[13] + ctl::RETARGET, c->r[0] - 1u);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060701C2, b + 0x10Au);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, b + 0x112u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, tvs::F_0606DBDE, b + 0x122u);
    }
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606FEF8, b + 0x12Cu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), b + 0x13Eu);
    if ((int32_t)c->r[0] >= 0x400000) return leave(c);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), b + 0x150u);
    if ((int32_t)c->r[0] >= 0x100000) return leave(c);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_06070428, b + 0x160u);
    if ((c->r[0] & 0xFFu) != 1) return leave(c);
    GRANDOM(c, b + 0x16Au);
    wr16(c->r[14] + act::PRESSED, (c->r[0] & 1u) ? 1u : 4u);
    leave(c);
}

// States 0 and 1, once the walker has started: stand it (action 16, mode 1); state 1 also frees it from
// the view's clamp and sends it toward the far side of the camera.
void stand(sh2_ctx *c, const walker_cpu &k) {
    const uint32_t b = k.base;
    if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    const bool walk = rd16(c->r[13] + ctl::STATE) == 1;
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606DAC0, b + (walk ? 0xA4u : 0x6Cu));
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606DAE2, b + (walk ? 0xAAu : 0x72u));
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    if (rd16(c->r[13] + ctl::STATE) != 1) {
        wr16(c->r[13] + ctl::STATE, 16);
        return leave(c);
    }
    wr8(c->r[14] + act::BOUNDS_OFF, 1);
    wr16(c->r[13] + ctl::STATE,
         (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(tvs::CAMERA + cam::X) ? 18 : 17);
    leave(c);
}

void walker_cpu_frame(sh2_ctx *c, const walker_cpu &k) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[10] = 48;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[10] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[10]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
    case 1: return stand(c, k);
    case 16: return fight(c, k);
    case 17:
    case 18: {
        // Walking across; out past the edge ahead: the end, the objects of slots 1 and 2 score 1.
        const bool right = rd16(c->r[13] + ctl::STATE) == 17;
        wr16(c->r[14] + act::HELD, right ? 0x80u : 0x40u);
        if (right ? off_right(c) : off_left(c)) {
            end_walker(c);
            for (uint32_t slot = 1; slot <= 2; ++slot) {
                c->r[3] = rd32(k0::STORY_ACTORS + 4u * slot);
                if (c->r[3] != 0) raise(c->r[3], 1);
            }
            return leave(c);
        }
        if (rds16(c->r[14] + act::POINTS) < rds16(c->r[14] + act::POINTS_MAX))
            wr16(c->r[13] + ctl::STATE, 34);
        return leave(c);
    }
    case 32:
    case 33: {
        // Dashing off: the sequence flag every frame, the end once past the edge.
        const bool right = rd16(c->r[13] + ctl::STATE) == 32;
        c->r[2] = 1;
        wr8(c->r[14] + (right ? DONE_2 : DONE_3), c->r[2]);
        if (right ? off_right(c) : off_left(c)) end_walker(c);
        return leave(c);
    }
    case 34: return flight(c, k);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }
}

constexpr walker_cpu CF42E{0x060CF42Eu, 4, false};
constexpr walker_cpu CFC56{0x060CFC56u, 8, true};
constexpr walker_cpu D0376{0x060D0376u, 6, false};
constexpr walker_cpu D0B4A{0x060D0B4Au, 1, false};
constexpr walker_cpu D126A{0x060D126Au, 2, false};
static_assert(CFC56.base + LEFT_TEST == tvs::F_060D0000);

}  // namespace

SH2_ENTRY void tvs_060CF42E(sh2_ctx *c) {
    walker_cpu_frame(c, CF42E);
}
// The routine of 060CFC56 runs on into 060D0000 at its left-edge test.
SH2_ENTRY void tvs_060CFC56(sh2_ctx *c) {
    walker_cpu_frame(c, CFC56);
}
// 060D0000: 060CFC56's state 34 from its left-edge test (R1 = the left edge - 128.0, R4 = the walker's x,
// R10 = 48, R13 = the record, R14 = the walker, the routine's frame): past the edge the flight's exit
// (the last hitter scores 8); then the routine's return.
SH2_ENTRY void tvs_060D0000(sh2_ctx *c) {
    flight_left(c, CFC56);
}
SH2_ENTRY void tvs_060D0376(sh2_ctx *c) {
    walker_cpu_frame(c, D0376);
}
SH2_ENTRY void tvs_060D0B4A(sh2_ctx *c) {
    walker_cpu_frame(c, D0B4A);
}
SH2_ENTRY void tvs_060D126A(sh2_ctx *c) {
    walker_cpu_frame(c, D126A);
}

SH2_ENTRY void tvs_060CF16C(sh2_ctx *c) {
    eng_060CC88A(c, &tvs_reloc, vs::F_060CC88A);
}
SH2_SAME(0x060CF962, tvs_060CF16C)
SH2_SAME(0x060D00B4, tvs_060CF16C)
SH2_SAME(0x060D086E, tvs_060CF16C)
SH2_SAME(0x060D0FA8, tvs_060CF16C)
