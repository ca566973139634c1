// Character kind 64A0 played by the computer. The controller task clears its fighter's pad words each
// frame and, by its state, brings the fighter in (standing, dropping in from 128.0 up, or walking off to
// the left), runs the ground state (a random target re-chosen at random intervals, the movement input
// toward it, the ground decision against the nearest opponent and the guard reaction) or the air state
// (the air decision), and frees itself once the fighter is gone. The two decisions turn the distances to
// the nearest opponent and random numbers into simulated pad words. The task and the air decision begin
// with push chains entered at every push.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// The ground decision's close press at the load of its held word (R1 = 0x20), R10 = 1, R13 the opponent,
// R14 the fighter, the frame and its two locals.
constexpr uint32_t F_060C82E8 = 0x060C82E8u;
}  // namespace eng

namespace {

constexpr uint32_t END = 48, FREE = 49;
// Distances, 16.16.
constexpr int32_t D16 = 0x100000, D32 = 0x200000, D96 = 0x600000, D128 = 0x800000, D160 = 0xA00000,
                  D192 = 0xC00000, D256 = 0x1000000, D352 = 0x1600000, D416 = 0x1A00000;

bool less(uint32_t a, uint32_t b) {
    return (int32_t)a < (int32_t)b;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

// ---- The controller task

const sh2_saves &ST = vs::SAVES_060C8006;  // R14 .. R8, PR

void task_leave(sh2_ctx *c) {
    pop_saves(c, ST);
    RTS(c);
}

// From the push chain's step k on (R3 = the ending state; R13 = R4 set by the chain up to its fourth
// entry). R13 = the task, R14 = the fighter; in the states R8 = 16, R9 = 1, R10 = the speed clearer,
// R11 = the action reset, R12 = 0. `unsigned_state`: the state word enters the end test zero-extended.
// Step FIGHTER_TEST enters inside the frame at the fighter's test (R0 = its task state, R2 = 2), step
// DISPATCH at the switch on the state in R0 with R8..R14 set.
constexpr int FIGHTER_TEST = 8, DISPATCH = 9;

void cpu_task(sh2_ctx *c, const sh2_reloc *m, int k, bool unsigned_state) {
    if (k != DISPATCH) {
        bool test = k == FIGHTER_TEST;
        if (!test) {
            push_saves(c, ST, k);
            if (k <= 2) c->r[13] = c->r[4];
            c->r[14] = rd32(c->r[13] + ctl::ACTOR);
            // A fighter being removed or gone ends the task (a state below R3 becomes R3; signed compare).
            const uint32_t state =
                unsigned_state ? rd16(c->r[13] + ctl::STATE) : rds16(c->r[13] + ctl::STATE);
            test = (int32_t)state < (int32_t)c->r[3];
            if (test) {
                c->r[0] = rd16(c->r[14] + act::STATE);
                c->r[2] = 2;
            }
        }
        if (test && (c->r[0] >= c->r[2] || rd16(c->r[14] + act::RUN) == 0))
            wr16(c->r[13] + ctl::STATE, c->r[3]);
        if (rd8(k0::STORY_EVENT) != 0) return task_leave(c);
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0);
        wr16(c->r[14] + act::CHANGED, 0);
        c->r[8] = 16;
        c->r[9] = 1;
        c->r[10] = img(m, vs::F_0606D70A);
        c->r[11] = img(m, vs::F_0606D6E8);
        c->r[12] = 0;
        c->r[0] = rd16(c->r[13] + ctl::STATE);
    }
    switch (c->r[0]) {
    case 0:  // standing start
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[11], img(m, 0x060C807Au), c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        break;
    case 1:  // dropping in: free flight from 128.0 up
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[11], img(m, 0x060C809Cu), c->r[14]);
        GCALL_ARGS(c, c->r[10], img(m, 0x060C80A2u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 52);
        wr8(c->r[14] + act::MOTION, 37);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        wr32(c->r[14] + act::CARRY, c->r[12]);
        wr32(c->r[14] + act::HEIGHT, 0xFF800000u);
        wr16(c->r[13] + ctl::STATE, 17);
        break;
    case 2:  // leaving
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[11], img(m, 0x060C80D2u), c->r[14]);
        GCALL_ARGS(c, c->r[10], img(m, 0x060C80D8u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, c->r[9]);
        wr16(c->r[13] + ctl::STATE, 18);
        break;
    case 16:  // on the ground
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, img(m, vs::F_0606FDEA), img(m, 0x060C80FAu), c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x060C8104u));
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0)
            GCALL_ARGS(c, img(m, vs::F_0606D806), img(m, 0x060C811Eu), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, 0x060C8126u), c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            GCALL_ARGS(c, img(m, vs::F_060C8246), img(m, 0x060C8134u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DCF0), img(m, 0x060C813Cu), c->r[13]);
        }
        if (less(rd32(c->r[14] + act::HEIGHT), rd32(c->r[14] + act::FLOOR))) wr16(c->r[13] + ctl::STATE, 17);
        break;
    case 17:  // in the air
        GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, 0x060C815Eu), c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_060C83C2), img(m, 0x060C816Au), c->r[13]);
        if (!less(rd32(c->r[14] + act::HEIGHT), rd32(c->r[14] + act::FLOOR)))
            wr16(c->r[13] + ctl::STATE, c->r[8]);
        break;
    case 18:  // walking off: ends 128.0 beyond the left edge of the view
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, c->r[9]);
        if (rd8(c->r[14] + act::ACTION) == 16 || rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, c->r[11], img(m, 0x060C81AEu), c->r[14]);
            GCALL_ARGS(c, c->r[10], img(m, 0x060C81B4u), c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, c->r[9]);
        }
        if (less(rd32(c->r[14] + act::X), rd32(bss(m, vs::CAMERA) + cam::EDGE_L) + 0xFF800000u)) {
            wr16(c->r[13] + ctl::STATE, END);
            wr16(c->r[14] + act::STATE, 2);
        }
        break;
    case END: wr16(c->r[13] + ctl::STATE, FREE); [[fallthrough]];
    case FREE:
        c->r[4] = c->r[13];
        pop_saves(c, ST);
        GJUMP(c, k0::F_060093FA);
        return;
    default: break;
    }
    task_leave(c);
}

// ---- The ground decision

const sh2_saves &SG = vs::SAVES_060C8246;  // R14 .. R8, PR, then dy at [R15] and dz at [R15 + 4]

void ground_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, SG);
    RTS(c);
}

// Presses `held` and `pressed`, then the facing toward the opponent (R11), and returns.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], ret);
    ground_leave(c);
}

// ---- The air decision

const sh2_saves &SA = vs::SAVES_060C83C4;  // R14 .. R8, PR

void air_leave(sh2_ctx *c) {
    pop_saves(c, SA);
    RTS(c);
}
void or_held(uint32_t a, uint32_t bits) {
    wr16(a + act::HELD, rd16(a + act::HELD) | bits);
}

// From the push chain's step k on, R0 = the offset of x in the fighters (124). R14 the fighter, R13
// the nearest opponent, R12 = dx, R10 = dy, R9 = dz, R8 = the bit toward the opponent, R11 the
// absolute value routine, then 1. Past the chain, with those registers and the frame pushed: AIR_TOWARD
// the bit toward (R0 = 124, R3 = the opponent's x); AIR_FAR_OR, AIR_NEAR_OR the held word R0 | 0x40 and
// R0 | 0x10 stored; AIR_DEPTH_OR the held word | R2; AIR_CHOICE the one-in-16 draw passed; AIR_CLOSE the
// close press.
constexpr int AIR_TOWARD = 8, AIR_FAR_OR = 9, AIR_NEAR_OR = 10, AIR_DEPTH_OR = 11, AIR_CHOICE = 12,
              AIR_CLOSE = 13;

int32_t ax(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X);
}
int32_t ox(sh2_ctx *c) {
    return (int32_t)rd32(c->r[13] + act::X);
}
int32_t ah(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::HEIGHT);
}
int32_t oh(sh2_ctx *c) {
    return (int32_t)rd32(c->r[13] + act::HEIGHT);
}

void air_decision(sh2_ctx *c, const sh2_reloc *m, int k) {
    switch (k) {
    case AIR_TOWARD: goto toward;
    case AIR_FAR_OR: goto far_or;
    case AIR_NEAR_OR: goto near_or;
    case AIR_DEPTH_OR: goto depth_or;
    case AIR_CHOICE: goto choice;
    case AIR_CLOSE: goto close;
    default: break;
    }
    push_saves(c, SA, k);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], img(m, 0x060C83E2u), rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x060C83F0u), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x060C83FEu), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + act::X);
toward:
    c->r[8] = (int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)c->r[3] ? 0x80u : 0x40u;
    // Steering: keep dx within 96.0 .. 192.0 and dy within 96.0 .. 128.0, close dz to 16.0.
    if ((int32_t)c->r[12] < D96) or_held(c->r[14], ax(c) > ox(c) ? 0x80u : 0x40u);
    if ((int32_t)c->r[12] > D192) {
        if (ax(c) > ox(c)) {
            c->r[0] = rd16(c->r[14] + act::HELD);
        far_or:
            wr16(c->r[14] + act::HELD, c->r[0] | 0x40u);
        } else {
            or_held(c->r[14], 0x80u);
        }
    }
    if ((int32_t)c->r[10] < D96) {
        if (ah(c) > oh(c)) {
            or_held(c->r[14], 0x20u);
        } else {
            c->r[0] = rd16(c->r[14] + act::HELD);
        near_or:
            wr16(c->r[14] + act::HELD, c->r[0] | 0x10u);
        }
    }
    if ((int32_t)c->r[10] > D128) or_held(c->r[14], ah(c) > oh(c) ? 0x10u : 0x20u);
    if ((int32_t)c->r[9] > D16) {
        c->r[2] =
            (int32_t)rd32(c->r[14] + act::DEPTH) > (int32_t)rd32(c->r[13] + act::DEPTH) ? 0x8000u : 0x0800u;
    depth_or:
        or_held(c->r[14], c->r[2]);
    }
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, 0x060C84EEu), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return air_leave(c);
    c->r[11] = 1;
    if ((int32_t)c->r[9] < D32) {
        // In the gauge move: the release button within 128.0.
        if (rd8(c->r[14] + act::MOTION) == 40) {
            if ((int32_t)c->r[12] < D128) wr16(c->r[14] + act::PRESSED, 0x1000);
            return air_leave(c);
        }
        GRANDOM(c, img(m, 0x060C8516u));
        if ((c->r[0] & 0xFu) == 0) {
        choice:
            // One in 16, far off in height: across, the command of slot 8 (toward +x) or 9, completed;
            // close, the close press; between, nothing.
            if ((int32_t)c->r[10] > D96) {
                if ((int32_t)c->r[12] > D128) {
                    const uint32_t slot = ax(c) < ox(c) ? 8 : 9;
                    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, 1);
                    wr16(c->r[14] + act::CHANGED, 0x1000);
                    return air_leave(c);
                }
                if ((int32_t)c->r[12] < D96) goto close;
                return air_leave(c);
            }
        }
        if ((int32_t)c->r[12] < D96) {
        close:
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 0x0004);
            return air_leave(c);
        }
    }
    if ((int32_t)c->r[9] >= D192 || (int32_t)c->r[12] <= D160) return air_leave(c);
    if (c->r[12] < (uint32_t)D256) {
        wr16(c->r[14] + act::HELD, 0);
    } else if (c->r[12] > (uint32_t)D352 && c->r[12] < (uint32_t)D416) {
        wr16(c->r[14] + act::HELD, c->r[8]);
    } else {
        return air_leave(c);
    }
    wr16(c->r[14] + act::PRESSED, c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, SA);
    GJUMP(c, img(m, vs::F_0606FFF6));
}

}  // namespace

void eng_c64a0_task(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool unsigned_state);

// 060C8006: the controller task, R4 = the task record: R3 = 48, then the push chain 060C8008 ..
// 060C8018 (each entry one push; 060C800C also takes the record into R13) and the body.
SH2_BODY(eng_060C8006, vs::F_060C8006, vs::F_060C8008, vs::F_060C800A, vs::F_060C800C, vs::F_060C8010,
         vs::F_060C8012, vs::F_060C8014, vs::F_060C8016, vs::F_060C8018, vs::F_060C8028, vs::F_060C8062)
void eng_060C8006(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_c64a0_task(c, m, entry, false);
}

// The controller task from its entry `entry` (a canonical address of the chain), the state word read
// sign-extended or (`unsigned_state`) zero-extended for the end test.
void eng_c64a0_task(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool unsigned_state) {
    if (entry == vs::F_060C8006) c->r[3] = END;
    const int k = entry == vs::F_060C8006 || entry == vs::F_060C8008 ? 0
                  : entry == vs::F_060C800A                          ? 1
                  : entry == vs::F_060C800C                          ? 2
                  : entry == vs::F_060C8010                          ? 3
                  : entry == vs::F_060C8012                          ? 4
                  : entry == vs::F_060C8014                          ? 5
                  : entry == vs::F_060C8016                          ? 6
                  : entry == vs::F_060C8018                          ? 7
                  : entry == vs::F_060C8028                          ? FIGHTER_TEST
                                                                     : DISPATCH;
    cpu_task(c, m, k, unsigned_state);
}

// 060C8246: the ground decision, R4 = the task record. R14 the fighter, R13 the nearest opponent,
// R12 = dx, R11 the facing routine, R9 the bit toward the opponent, R8 = 0, R10 = 1. After the chance
// test: one in 16 only holds 0x10; then within 32.0 in depth, by dx with both on the floor, or against
// an opponent in the air, a press and the facing toward it. Inner entries, inside the frame with those
// registers: 060C8276 the first absolute value's delay slot (R4 -= R3, then R0 taken as dx); 060C82BA
// the depth test (R1 = dz, R2 = 32.0); 060C82EA the close press (R1 held, R10 pressed); 060C82FC the
// middle band's random call's delay slot (R0 taken as the draw); 060C8370 the test of the opponent in
// the air (R2 = its floor, R0 = 120); 060C83A0 the far anti-air press. The registers the entries'
// statements leave open are the ones the body holds there. 060C82E8: the close band's press from the
// load of its held word (R1 = 0x20), the instruction before 060C82EA.
SH2_BODY(eng_060C8246, vs::F_060C8246, vs::F_060C8276, vs::F_060C82BA, eng::F_060C82E8, vs::F_060C82EA,
         vs::F_060C82FC, vs::F_060C8370, vs::F_060C83A0)
void eng_060C8246(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060C82E8) goto close_held;
    if (entry == vs::F_060C8276) goto dx_slot;
    if (entry == vs::F_060C82BA) goto depth;
    if (entry == vs::F_060C82EA) goto close;
    if (entry == vs::F_060C82FC) goto middle;
    if (entry == vs::F_060C8370) goto anti_air;
    if (entry == vs::F_060C83A0) goto anti_air_far;
    push_saves(c, SG);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = img(m, vs::F_0606FFF6);
    c->r[8] = 0;
    c->r[10] = 1;
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, 0x060C8262u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return ground_leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x060C8278u));
    goto dx;
dx_slot:
    // Entered at the call's delay slot: the difference alone, no call; R0 is taken as it came.
    c->r[4] -= c->r[3];
dx:
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x060C827Eu));
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x060C828Cu));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[9] = less(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u;
    GRANDOM(c, img(m, 0x060C82A0u));
    if ((c->r[0] & 0xFu) == 0) {
        wr16(c->r[14] + act::HELD, 0x10);
        return ground_leave(c);
    }
    c->r[1] = rd32(c->r[15] + 4);
    c->r[2] = D32;
depth:
    if ((int32_t)c->r[1] > (int32_t)c->r[2]) return ground_leave(c);
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if ((int32_t)c->r[12] < D96) {
        close_held:
            c->r[1] = 0x20;
        close:
            return press(c, c->r[1], c->r[10], img(m, 0x060C82F6u));
        }
        if ((int32_t)c->r[12] < D128) {
            GRANDOM(c, img(m, 0x060C82FEu));
        middle:
            return press(c, (c->r[0] & 1) ? c->r[9] : c->r[8], 4, img(m, 0x060C8316u));
        }
        if (c->r[12] < (uint32_t)D192) return press(c, c->r[8], c->r[10], img(m, 0x060C8332u));
        if (c->r[12] < (uint32_t)D352) return press(c, c->r[9], c->r[10], img(m, 0x060C834Cu));
    }
    // Against an opponent in the air.
    if (!on_floor(c->r[14])) return ground_leave(c);
    c->r[0] = act::FLOOR;
    c->r[2] = rd32(c->r[13] + act::FLOOR);
anti_air:
    if (!less(rd32(c->r[13] + act::HEIGHT), c->r[2])) return ground_leave(c);
    if ((int32_t)c->r[12] < D128 && (int32_t)rd32(c->r[15]) < D160)
        return press(c, c->r[8], 4, img(m, 0x060C8390u));
    if ((int32_t)c->r[12] < D256 && (int32_t)rd32(c->r[15]) < D160) {
    anti_air_far:
        return press(c, c->r[8], c->r[10], img(m, 0x060C83ACu));
    }
    ground_leave(c);
}

// 060C83C2: the air decision, R4 = the task record: R0 = 124, then the push chain 060C83C4 .. 060C83D2
// (each entry one push) and the body; 060C8400, 060C8464, 060C8490, 060C84D4, 060C8544 and 060C856C
// enter it past the chain (air_decision's points). The steering bits are ORed into the held word; after the
// chance test, within 32.0 in depth: the gauge move's release, a completed command now and then, or a close
// press; otherwise in two bands across a press and a tail jump to the facing.
SH2_BODY(eng_060C83C2, vs::F_060C83C2, vs::F_060C83C4, vs::F_060C83C6, vs::F_060C83C8, vs::F_060C83CA,
         vs::F_060C83CC, vs::F_060C83CE, vs::F_060C83D0, vs::F_060C83D2, vs::F_060C8400, vs::F_060C8464,
         vs::F_060C8490, vs::F_060C84D4, vs::F_060C8544, vs::F_060C856C)
void eng_060C83C2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060C83C2) c->r[0] = act::X;
    const int k = entry == vs::F_060C83C2 || entry == vs::F_060C83C4 ? 0
                  : entry == vs::F_060C83C6                          ? 1
                  : entry == vs::F_060C83C8                          ? 2
                  : entry == vs::F_060C83CA                          ? 3
                  : entry == vs::F_060C83CC                          ? 4
                  : entry == vs::F_060C83CE                          ? 5
                  : entry == vs::F_060C83D0                          ? 6
                  : entry == vs::F_060C83D2                          ? 7
                  : entry == vs::F_060C8400                          ? AIR_TOWARD
                  : entry == vs::F_060C8464                          ? AIR_FAR_OR
                  : entry == vs::F_060C8490                          ? AIR_NEAR_OR
                  : entry == vs::F_060C84D4                          ? AIR_DEPTH_OR
                  : entry == vs::F_060C8544                          ? AIR_CHOICE
                                                                     : AIR_CLOSE;
    air_decision(c, m, k);
}
