// The close-range decisions of a computer-controlled actor against its nearest opponent: after a success
// roll, by distance bands, heights and random draws, simulated pad words (walk toward, stop, a button)
// or a command slot marked completed, most choices ending in GAME.BIN's turn toward the opponent.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TURN_RET = 0x0609B1DCu;

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// Return points of the calls inside the routine: the success roll, the three distances, and each
// random draw with the absolute value of its low bits.
constexpr uint32_t RET_ROLL = 0x0609ADDAu, RET_DX = 0x0609ADEAu, RET_DH = 0x0609ADF8u, RET_DZ = 0x0609AE08u;
constexpr uint32_t RET_BAND = 0x0609AE5Au, RET_PARITY = 0x0609AE7Au;
struct draw_rets {
    uint32_t random, abs;
};
constexpr draw_rets DRAW_SLOT10{0x0609AF06u, 0x0609AF0Eu}, DRAW_FAR{0x0609AF3Au, 0x0609AF42u},
    DRAW_SLOT11{0x0609AF7Eu, 0x0609AF86u}, DRAW_NEAR14{0x0609B00Au, 0x0609B012u},
    DRAW_BAND14{0x0609B044u, 0x0609B04Cu}, DRAW_AIR10{0x0609B0BAu, 0x0609B0C2u};

enum close_entry { C_START, C_GROUND_BAND, C_ANTI_AIR, C_AIR };

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// The slot of a pair chosen by the facing: the first for facing 0.
uint32_t by_facing(uint32_t a, uint32_t first) {
    return done_of(rd8(a + act::FACING) == 0 ? first : first + 1);
}

// R14 = self, R13 = the opponent, R12 = |dX|, R8 = |dH|, R9 = 4, R10 = the turn, R11 = 1; the direction
// word toward the opponent in the local at SP.
void close_range(sh2_ctx *c, close_entry e) {
    int32_t dx = 0, dh = 0;
    uint32_t self = 0;
    const auto less = [&](uint32_t a, uint32_t b) {
        return (int32_t)rd32(a + act::X) < (int32_t)rd32(b + act::X);
    };
    switch (e) {
    case C_START: break;
    case C_GROUND_BAND: goto ground_band;
    case C_ANTI_AIR: goto anti_air;
    case C_AIR: goto air;
    }
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, RET_ROLL);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[11], RET_DX);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[11], RET_DH);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[11], RET_DZ);
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    wr32(c->r[15], less(c->r[14], c->r[13]) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air_dispatch;

    // Both on the floor.
    dx = (int32_t)c->r[12];
    if (dx > 0x00800000 && dx < 0x00A00000) {
        GCALL(c, k0::F_06012336, RET_BAND);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, less(c->r[14], c->r[13]) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, RET_PARITY);
    dx = (int32_t)c->r[12];
    self = c->r[14];
    if (c->r[0] & 1u) {
        if (dx < 0x00380000) {
            wr16(self + act::HELD, rd32(c->r[15]));
            wr16(self + act::PRESSED, c->r[9]);
            goto turn;
        }
        if (dx < 0x00500000) {
            wr16(self + act::HELD, 0);
            wr16(self + act::PRESSED, c->r[11]);
            goto turn;
        }
        if (dx < 0x00600000) {
            wr16(self + act::HELD, rd32(c->r[15]));
            wr16(self + act::PRESSED, c->r[9]);
            goto turn;
        }
        if (dx < 0x00C00000) {
            GCALL(c, k0::F_06012336, DRAW_SLOT10.random);
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, k0::F_0601BBBC, DRAW_SLOT10.abs);
            if (c->r[0] == 0) {
                wr8(c->r[14] + done_of(10), c->r[11]);
                wr16(c->r[14] + act::CHANGED, less(c->r[14], c->r[13]) ? 2u : 4u);
                goto turn;
            }
        }
        if ((int32_t)c->r[12] >= 0x02000000 || (int32_t)rds16(c->r[14] + act::GAUGE) <= 0x40)
            goto air_dispatch;
        GCALL(c, k0::F_06012336, DRAW_FAR.random);
        c->r[4] = c->r[0] & 7u;
        GCALL(c, k0::F_0601BBBC, DRAW_FAR.abs);
        if (c->r[0] != 0) goto air_dispatch;
        wr8(c->r[14] + by_facing(c->r[14], 16), c->r[11]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto leave;
    }
    // Even draw.
    if (dx < 0x00380000) {
        GCALL(c, k0::F_06012336, DRAW_SLOT11.random);
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, k0::F_0601BBBC, DRAW_SLOT11.abs);
        self = c->r[14];
        if (c->r[0] == 0) {
            wr8(self + done_of(11), c->r[11]);
            wr16(self + act::CHANGED, 0);
            goto turn;
        }
        if ((int32_t)c->r[12] < 0x00300000) {
            wr16(self + act::HELD, 0);
            wr16(self + act::PRESSED, c->r[9]);
            goto turn;
        }
    }
    dx = (int32_t)c->r[12];
    self = c->r[14];
    if (dx < 0x00400000) {
        wr16(self + act::HELD, 0x20);
        wr16(self + act::PRESSED, c->r[11]);
        goto turn;
    }
    if (dx < 0x00500000) {
        wr16(self + act::HELD, 0x20);
        wr16(self + act::PRESSED, c->r[9]);
        goto turn;
    }
    if (dx < 0x00800000) {
        GCALL(c, k0::F_06012336, DRAW_NEAR14.random);
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, k0::F_0601BBBC, DRAW_NEAR14.abs);
        if (c->r[0] == 0) {
            wr8(c->r[14] + by_facing(c->r[14], 14), c->r[11]);
            wr16(c->r[14] + act::CHANGED, 1);
            goto leave;
        }
    }
    if ((int32_t)c->r[12] >= 0x01000000) goto air_dispatch;
ground_band:
    GCALL(c, k0::F_06012336, DRAW_BAND14.random);
    c->r[4] = c->r[0] & 0xFu;
    GCALL(c, k0::F_0601BBBC, DRAW_BAND14.abs);
    self = c->r[14];
    if (c->r[0] == 0) {
        wr8(self + by_facing(self, 14), c->r[11]);
        wr16(self + act::CHANGED, 4);
        goto leave;
    }
    if ((int32_t)c->r[12] < 0x00C00000) {
        wr16(self + act::HELD, rd32(c->r[15]));
        wr16(self + act::PRESSED, c->r[11]);
        goto turn;
    }

air_dispatch:
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    if (!on_floor(c->r[14]) || !airborne(c->r[13])) goto air;
    if ((int32_t)c->r[12] < 0x00200000) {
        GCALL(c, k0::F_06012336, DRAW_AIR10.random);
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, k0::F_0601BBBC, DRAW_AIR10.abs);
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_of(10), c->r[11]);
            wr16(c->r[14] + act::CHANGED, 1);
            goto turn;
        }
    }
    c->r[5] = c->r[14] + act::COMMANDS;
anti_air:
    c->r[5] += 36;
    c->r[4] = c->r[14] + act::COMMANDS + 4 * 8;
    dx = (int32_t)c->r[12];
    dh = (int32_t)c->r[8];
    if (dx < 0x00800000 && dh < 0x00800000) {
        wr8((rd8(c->r[14] + act::FACING) == 0 ? c->r[4] : c->r[5]) + 2, c->r[11]);
        wr16(c->r[14] + act::CHANGED, dx < 0x00400000 && dh < 0x00600000 ? 1u : 4u);
        goto leave;
    }
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
air:
    dx = (int32_t)c->r[12];
    dh = (int32_t)c->r[8];
    self = c->r[14];
    if ((int32_t)c->r[3] < (int32_t)c->r[4]) {
        if (dx < 0x00300000 && dh < 0x00500000) {
            wr16(self + act::HELD, 0x20);
            wr16(self + act::PRESSED, c->r[11]);
            goto turn;
        }
        if (dx < 0x00500000 && dh < 0x00600000) {
            wr16(self + act::HELD, 0x20);
            wr16(self + act::PRESSED, c->r[9]);
            goto turn;
        }
        goto leave;
    }
    if (!airborne(self) || !airborne(c->r[13]) || (int32_t)c->r[3] <= (int32_t)c->r[4]) goto leave;
    if (dh < 0x00600000 && dx < 0x00400000) {
        wr16(self + act::HELD, 0);
        wr16(self + act::PRESSED, c->r[11]);
        goto turn;
    }
    if (dh < 0x00600000 && dx < 0x00700000) {
        wr16(self + act::HELD, 0);
        wr16(self + act::PRESSED, c->r[9]);
        goto turn;
    }
    goto leave;

turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], TURN_RET);
leave:
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609ADC0);
    RTS(c);
}

// The push chain: `pushed` of the saves are on the stack already.
void chain(sh2_ctx *c, int pushed) {
    push_saves(c, st072::SAVES_0609ADC0, pushed);
    close_range(c, C_START);
}

}  // namespace

// 0609ADC0: the close-range decisions for control record R4 (+8 the actor, +16 its nearest opponent).
SH2_ENTRY void st072_0609ADC0(sh2_ctx *c) {
    chain(c, 0);
}
SH2_ENTRY void st072_0609ADC2(sh2_ctx *c) {
    chain(c, 1);
}
SH2_ENTRY void st072_0609ADC4(sh2_ctx *c) {
    chain(c, 2);
}
SH2_ENTRY void st072_0609ADC6(sh2_ctx *c) {
    chain(c, 3);
}
SH2_ENTRY void st072_0609ADC8(sh2_ctx *c) {
    chain(c, 4);
}
SH2_ENTRY void st072_0609ADCA(sh2_ctx *c) {
    chain(c, 5);
}
SH2_ENTRY void st072_0609ADCC(sh2_ctx *c) {
    chain(c, 6);
}
SH2_ENTRY void st072_0609ADCE(sh2_ctx *c) {
    chain(c, 7);
}
// 0609B03E: the ground band of the even draw (the frame and registers in place).
SH2_ENTRY void st072_0609B03E(sh2_ctx *c) {
    close_range(c, C_GROUND_BAND);
}
// 0609B0E4: the anti-air choice, R5 = the actor's command slots.
SH2_ENTRY void st072_0609B0E4(sh2_ctx *c) {
    close_range(c, C_ANTI_AIR);
}
// 0609B138: the air choice, R3 = the actor's height, R4 = the opponent's.
SH2_ENTRY void st072_0609B138(sh2_ctx *c) {
    close_range(c, C_AIR);
}
