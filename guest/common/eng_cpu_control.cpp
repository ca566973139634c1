// The control task of a computer-played kind-A actor: a one-record task whose handler wipes the actor's
// pad words every frame, lets a computer-control input step move it toward its target and lets the
// attack decision press buttons or mark completed commands in the actor's recogniser slots, so that the
// actor's own checks start the moves.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const uint32_t HANDLER_CHAIN[] = {vs::F_06081954, vs::F_06081958, vs::F_0608195C, vs::F_0608195E,
                                  vs::F_06081960, vs::F_06081962, vs::F_06081964};

void leave(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06081954);
    RTS(c);
}

// States 1 to 5: once the actor stands on its floor in action 16, the entrance action (66, or 11 for
// state 5) in mode 2 without speed, then the state that follows.
void stand_up(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[13] + 2) == 0) return leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    if (rd8(c->r[13] + 86) != 16 || (int32_t)rd32(c->r[13] + 128) < (int32_t)rd32(c->r[13] + 120))
        return leave(c);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06081A26u));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x06081A2Cu));
    static const uint8_t NEXT_STATE[] = {20, 16, 17, 18, 19};
    const uint32_t s = rd16(c->r[14] + ctl::STATE);
    wr8(c->r[13] + 86, s == 5 ? 11 : 66);
    wr8(c->r[13] + 263, 2);
    wr32(c->r[13] + 136, c->r[12]);
    wr32(c->r[13] + 140, c->r[12]);
    wr16(c->r[14] + ctl::STATE, NEXT_STATE[s - 1]);
    leave(c);
}

}  // namespace

// 06081954 (a push chain to the body at 06081964; R14 = R4 at the first entry, R4 = 48, the first end
// state, at the second): the handler, R14 = the task, R13 = its actor (+8), R12 = 0, R11 = 17, R9 the
// nearest-opponent search, R10 the absolute value. An actor that has ended (task state 2 or more, or
// its run freed) ends the task before anything else; while the story event byte is set nothing more
// happens; otherwise the pad words are wiped and the state chooses: 0 the first fighting state (18 in
// the mode of kernel byte 0601DD6C, else 17), 1 to 5 the entrance, 16 to 19 the fighting states, 20 the
// walk back onto the screen, 48 and 49 the end.
SH2_BODY(eng_06081954, vs::F_06081954, vs::F_06081958, vs::F_0608195C, vs::F_0608195E, vs::F_06081960,
         vs::F_06081962, vs::F_06081964)
void eng_06081954(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06081954;
    int at = 0;
    while (HANDLER_CHAIN[at] != entry) ++at;
    push_saves(c, S, at);
    if (at == 0) c->r[14] = c->r[4];
    if (at <= 1) c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 17;
    c->r[9] = img(m, vs::F_0606FB20);
    c->r[10] = k0::F_0601BBBC;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        wr16(c->r[14] + ctl::STATE, rd8(k0::GAME_TYPE) != 0 ? 18u : c->r[11]);
        return leave(c);
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return stand_up(c, m);
    case 16:
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FCF4), img(m, 0x06081A7Cu));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606D9AC));
    case 17:
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FCF4), img(m, 0x06081A96u));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606DB60), img(m, 0x06081AA2u));
        }
        c->r[4] = c->r[13];
        GCALL(c, c->r[9], img(m, 0x06081AAAu));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06081CCC), img(m, 0x06081AB6u));
        }
        return leave(c);
    case 18:
        c->r[4] = c->r[13];
        GCALL(c, c->r[9], img(m, 0x06081AC2u));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, 0x06081ACEu));
        }
        c->r[4] = c->r[13];
        GCALL(c, c->r[9], img(m, 0x06081AD6u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06081CCC), img(m, 0x06081AE2u));
        }
        if (rd32(c->r[14] + ctl::TARGET) == 0) wr16(c->r[14] + ctl::STATE, c->r[11]);
        if ((int32_t)rds16(c->r[13] + act::POINTS) < (int32_t)rds16(c->r[13] + act::POINTS_MAX) / 2)
            wr16(c->r[14] + ctl::STATE, 5);
        return leave(c);
    case 19:
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x06081B14u));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, img(m, 0x06081B1Cu));
            c->r[4] = c->r[0] & 0xFFu;
            GCALL(c, c->r[10], img(m, 0x06081B24u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0]);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D9AC), img(m, 0x06081B34u));
        }
        c->r[4] = c->r[13];
        GCALL(c, c->r[9], img(m, 0x06081B3Cu));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06081CCC), img(m, 0x06081B48u));
        }
        if (rd32(c->r[14] + ctl::TARGET) == 0) wr16(c->r[14] + ctl::STATE, c->r[11]);
        return leave(c);
    case 20:
        // The camera record takes R14's place for the rest of the frame.
        c->r[14] = bss(m, vs::CAMERA);
        if ((int32_t)rd32(c->r[13] + act::X) < (int32_t)rd32(c->r[14] + 408)) {
            wr16(c->r[13] + act::HELD, 0x80);
            c->r[4] = rd32(c->r[13] + act::X) - rd32(c->r[14] + 408);
            GCALL(c, c->r[10], img(m, 0x06081B72u));
            if ((int32_t)c->r[0] > 0x1000000) wr8(c->r[13] + 298, 1);
        } else if ((int32_t)rd32(c->r[13] + act::X) > (int32_t)rd32(c->r[14] + 412)) {
            wr16(c->r[13] + act::HELD, 0x40);
            c->r[4] = rd32(c->r[13] + act::X) - rd32(c->r[14] + 412);
            GCALL(c, c->r[10], img(m, 0x06081B94u));
            if ((int32_t)c->r[0] > 0x1000000) wr8(c->r[13] + 302, 1);
        }
        return leave(c);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }
}

namespace {

// The decision's registers: R14 the actor, R13 the opponent, R12 |dx|, R8 |dh|, R11 = 1 (the flag
// value), R10 the turn toward the opponent; the stack words hold the task, the direction toward the
// opponent and that direction with crouch.
void end(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_06081CCC);
    RTS(c);
}
// The facing fix: the actor turns toward the opponent (its input replaced) when it faces away.
void face(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], ret);
    end(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t button, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, button);
    face(c, ret);
}
// The slot byte at +off, or the next slot's when the actor faces 1.
uint32_t by_facing(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off + (rd8(c->r[14] + act::FACING) != 0 ? 4 : 0);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t dx(sh2_ctx *c) {
    return (int32_t)c->r[12];
}
int32_t dh(sh2_ctx *c) {
    return (int32_t)c->r[8];
}
uint32_t state(sh2_ctx *c) {
    return rd16(rd32(c->r[15] + 0) + 2);
}

}  // namespace

// 06081CCC: the attack decision of control task R4 against its opponent +16, after the success roll:
// the full special across the screen in state 19, nothing across depth lines beyond 16.0, then on the
// floor the jump toward, the moves by distance (an odd random value for the standing ones and the
// specials of state 19, an even one for the crouching ones), the answers to an opponent in the air and
// the moves from above and below. Every button input and the slot-8 and slot-10/11 commands end with
// the facing fix. The random values are drawn only where the conditions before them hold.
SH2_BODY(eng_06081CCC, vs::F_06081CCC)
void eng_06081CCC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06081CCC);
    c->r[15] -= 12;
    wr32(c->r[15] + 0, c->r[4]);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x06081CE6u));
    if ((c->r[0] & 0xFFu) == 0) return end(c);
    c->r[4] = rd32(c->r[14] + 124) - rd32(c->r[13] + 124);
    GCALL(c, k0::F_0601BBBC, img(m, 0x06081CF4u));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + 128) - rd32(c->r[13] + 128);
    GCALL(c, k0::F_0601BBBC, img(m, 0x06081D00u));
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[13] + 132);
    GCALL(c, k0::F_0601BBBC, img(m, 0x06081D0Cu));
    c->r[9] = c->r[0];
    c->r[11] = 1;
    if ((int32_t)rds16(c->r[14] + 246) > (int32_t)rds16(c->r[14] + 248) / 2 && dx(c) > 0x800000 &&
        state(c) == 19) {
        GCALL(c, k0::F_06012336, img(m, 0x06081D36u));
        if ((c->r[0] & 3u) == 0) {
            wr8(by_facing(c, 346), c->r[11]);
            wr16(c->r[14] + 422, 5);
            return end(c);
        }
    }
    if ((int32_t)c->r[9] > 0x100000) return end(c);
    c->r[10] = img(m, vs::F_0606FFF6);
    wr32(c->r[15] + 4, (int32_t)rd32(c->r[14] + 124) < (int32_t)rd32(c->r[13] + 124) ? 0x80u : 0x40u);
    wr32(c->r[15] + 8, rd32(c->r[15] + 4) | 0x20u);
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if (dx(c) > 0xA00000 && dx(c) < 0xC00000) {
            GCALL(c, k0::F_06012336, img(m, 0x06081D8Au));
            if ((c->r[0] & 15u) == 0) {
                wr16(c->r[14] + 418, rd32(c->r[15] + 4) | 0x10u);
                return end(c);
            }
        }
        GCALL(c, k0::F_06012336, img(m, 0x06081DA2u));
        if (c->r[0] & 1u) {
            if ((int32_t)rds16(c->r[14] + 246) > 16 && dx(c) < 0x2000000 && state(c) == 19) {
                GCALL(c, k0::F_06012336, img(m, 0x06081DC2u));
                if ((c->r[0] & 3u) == 0) {
                    wr8(by_facing(c, 338), c->r[11]);
                    GCALL(c, k0::F_06012336, img(m, 0x06081DDAu));
                    wr16(c->r[14] + 422, (c->r[0] & 1u) ? 0x01u : 0x04u);
                    return end(c);
                }
            }
            if (dx(c) < 0x500000) {
                GCALL(c, k0::F_06012336, img(m, 0x06081DF6u));
                if ((c->r[0] & 7u) == 0 && state(c) == 19) {
                    wr8(c->r[14] + 322, c->r[11]);
                    wr16(c->r[14] + 422, 0x04);
                    return face(c, img(m, 0x06081E12u));
                }
            }
            if (dx(c) < 0x400000) return press(c, 0, 0x01, img(m, 0x06081E26u));
            if (dx(c) < 0x800000) return press(c, rd32(c->r[15] + 4), 0x01, img(m, 0x06081E36u));
            if (dx(c) < 0xA00000) return press(c, rd32(c->r[15] + 4), 0x04, img(m, 0x06081E46u));
        } else {
            if (dx(c) < 0x400000) return press(c, 0x20, 0x01, img(m, 0x06081E5Au));
            if (dx(c) < 0x500000) return press(c, 0, 0x04, img(m, 0x06081E6Au));
            if (dx(c) < 0x600000) return press(c, rd32(c->r[15] + 8), 0x01, img(m, 0x06081E7Au));
            if (dx(c) < 0x800000) return press(c, 0x20, 0x04, img(m, 0x06081E8Au));
            if (dx(c) < 0xA00000) return press(c, rd32(c->r[15] + 8), 0x04, img(m, 0x06081E9Au));
        }
    }
    if (on_floor(c->r[14]) && above_floor(c->r[13])) {
        if (dx(c) < 0x400000) {
            if (dh(c) < 0x800000) {
                wr8(c->r[14] + 322, c->r[11]);
                wr16(c->r[14] + 422, 0x04);
            } else {
                wr8(by_facing(c, 330), c->r[11]);
            }
            return face(c, img(m, 0x06081EDAu));
        }
        if (dx(c) < 0x800000) {
            if (dh(c) >= 0x800000) {
                wr8(by_facing(c, 330), c->r[11]);
                return face(c, img(m, 0x06081EFAu));
            }
            return press(c, 0x20, 0x04, img(m, 0x06081F0Au));
        }
    }
    if ((int32_t)rd32(c->r[14] + 128) < (int32_t)rd32(c->r[13] + 128)) {
        if (dx(c) < 0x400000) {
            if (dh(c) < 0x500000) return press(c, 0, 0x01, img(m, 0x06081F2Au));
        } else if (dx(c) < 0x800000 && dh(c) < 0x500000) {
            return press(c, 0x20, 0x04, img(m, 0x06081F3Au));
        }
        return end(c);
    }
    if (!above_floor(c->r[14]) || !above_floor(c->r[13]) ||
        (int32_t)rd32(c->r[14] + 128) <= (int32_t)rd32(c->r[13] + 128))
        return end(c);
    if (dx(c) < 0x400000) {
        if (dh(c) < 0x500000) return press(c, 0, 0x01, img(m, 0x06081F6Eu));
        if (dh(c) < 0x600000) return press(c, 0, 0x04, img(m, 0x06081F7Eu));
    } else if (dx(c) < 0x800000 && dh(c) < 0x600000) {
        return press(c, 0, 0x04, img(m, 0x06081F8Eu));
    }
    end(c);
}
