// Fighter kind B's input checks: the attack buttons with the recognisers of slots 2 to 4 (check flag
// bit 1), the airborne attacks (bit 3) and the command sequences of slots 1, 8, 10, 14 and 15 (bit 2).
// Each returns R0 = 1 when it served a request or started an action, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE = 2;  // a recogniser slot's completed byte, from the slot's start

uint32_t slot(uint32_t a, uint32_t n) {
    return a + act::COMMANDS + 4 * n;
}

// The frame of the attack and sequence checks: R14 to R11 and PR, then one longword.
void frame(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AE72);
    c->r[15] -= 4;
}
void served(sh2_ctx *c) {
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609AE72);
    RTS(c);
}

}  // namespace

// 0609AE72: the attack check of actor R4: a pending recogniser of slot 2 or 3 (not in action 23: the
// step action 23 facing 0 or 1), of slot 4 (not in action 24: the step back), then the buttons by the
// held directions (button 1 before button 2); nothing served ends through 0609AFD8 (R0 = 0).
SH2_ENTRY void st183_0609AE72(sh2_ctx *c) {
    frame(c);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(slot(a, 2) + DONE) == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A0FE, 0x0609AEAAu, c->r[14]);
            wr8(slot(c->r[14], 2) + DONE, c->r[13]);
            served(c);
            return;
        }
        if (rd8(slot(a, 3) + DONE) == 1) {
            wr8(a + act::FACING, c->r[11]);
            GCALL_ARGS(c, st183::F_0609A0FE, 0x0609AEC2u, c->r[14]);
            wr8(slot(c->r[14], 3) + DONE, c->r[13]);
            served(c);
            return;
        }
    }
    if (action != 24 && rd8(slot(a, 4) + DONE) == 1) {
        GCALL_ARGS(c, st183::F_0609A130, 0x0609AEDCu, c->r[14]);
        wr8(slot(c->r[14], 4) + DONE, c->r[13]);
        served(c);
        return;
    }
    c->r[6] = (uint32_t)(int32_t)rds16(a + act::HELD);
    c->r[12] = c->r[6] & 0x00F0u;
    wr16(c->r[15], c->r[12]);
    c->r[7] = rd16(a + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = c->r[7] & 0x0004u;
    {
        uint32_t setter = 0, ret = 0;
        bool box = false;
        if (c->r[12] == 0) {
            if (c->r[5])
                setter = game::F_0606AF70, ret = 0x0609AF04u;
            else if (c->r[4])
                setter = game::F_0606AF0C, ret = 0x0609AF12u;
        } else {
            c->r[11] = 0x20;
            if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
                if (c->r[5])
                    setter = game::F_0606AFA2, ret = 0x0609AF30u;
                else if (c->r[4])
                    setter = st183::F_0609A16A, ret = 0x0609AF5Cu, box = true;
            } else if (c->r[12] == 0x0020u) {
                if (c->r[5])
                    setter = game::F_0606B058, ret = 0x0609AFA4u;
                else if (c->r[4])
                    setter = game::F_0606AFD4, ret = 0x0609AFB2u;
            } else if (c->r[6] & 0x0020u) {
                if (c->r[5])
                    setter = game::F_0606B058, ret = 0x0609AFC6u;
                else if (c->r[4])
                    setter = game::F_0606AFD4, ret = 0x0609AFD4u;
            }
        }
        if (setter == 0) GJUMP(c, st183::F_0609AFD8);
        GCALL_ARGS(c, setter, ret, c->r[14]);
        if (!box) {
            served(c);
            return;
        }
    }
    // The action-161 swing's attack box.
    {
        const uint32_t q = game::BOX_REQUEST;
        wr8(q + 4, 184);
        wr8(q + 5, 26);
        wr16(q + 6, 8);
        wr16(q + 8, 0xFFD0u);
        wr16(q + 10, c->r[13]);
        wr16(q + 12, c->r[11]);
        wr16(q + 14, 8);
        wr16(q + 16, 8);
        wr16(q + 18, c->r[11]);
        wr16(q + 20, c->r[13]);
        wr16(q + 22, c->r[13]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609AF90u, c->r[14], q);
    }
    served(c);
}

// 0609AFD8: the checks' common end with nothing served: R0 = 0, the longword dropped, PR and R11 to
// R14 popped.
SH2_ENTRY void st183_0609AFD8(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609AE72);
    RTS(c);
}

// 0609AFE8: the airborne attack check of actor R4 (kept in R4): held 0x0002 action 60; button 1 action
// 178; button 2 action 177 with held 0x0020, else 176.
SH2_ENTRY void st183_0609AFE8(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AFE8);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[7] = c->r[5] & 0x0001u;
    c->r[6] = c->r[5] & 0x0004u;
    c->r[0] = rd16(c->r[15]);
    {
        uint32_t setter = 0, ret = 0;
        if (c->r[0] & 0x0002u)
            setter = game::F_0606AED8, ret = 0x0609AFFEu;
        else if (c->r[0] & 0x0020u) {
            if (c->r[7])
                setter = game::F_0606B100, ret = 0x0609B026u;
            else if (c->r[6])
                setter = game::F_0606B0DE, ret = 0x0609B038u;
        } else if (c->r[7])
            setter = game::F_0606B100, ret = 0x0609B06Eu;
        else if (c->r[6])
            setter = game::F_0606B0BC, ret = 0x0609B080u;
        if (setter == 0) {
            c->r[0] = 0;
        } else {
            GCALL(c, setter, ret);
            c->r[0] = 1;
        }
    }
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609AFE8);
    RTS(c);
}

namespace {

// Slot 8's second variant, action 217 (R14 = the actor, R13 = 0).
void slot8_second(sh2_ctx *c) {
    GCALL_ARGS(c, st183::F_0609A278, 0x0609B0E8u, c->r[14]);
    wr8(slot(c->r[14], 8) + DONE, c->r[13]);
    served(c);
}

// The sequence check from slot 10 on (slots 1 and 8 done).
void sequences_from_10(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(slot(a, 10) + DONE) == 1 && (c->r[4] || c->r[5])) {
        if (c->r[4])
            GCALL_ARGS(c, st183::F_0609A2C2, 0x0609B100u, c->r[14]);
        else
            GCALL_ARGS(c, st183::F_0609A2F6, 0x0609B110u, c->r[14]);
        wr8(slot(c->r[14], 10) + DONE, c->r[13]);
        served(c);
        return;
    }
    wr32(c->r[15], slot(a, 14));
    c->r[7] = rd8(slot(a, 14) + DONE);
    if (c->r[7] == 1) {
        if (c->r[4]) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A32A, 0x0609B134u, c->r[14]);
            wr8(slot(c->r[14], 14) + DONE, c->r[13]);
            GJUMP(c, st183::F_0609B138);
        }
        if (c->r[5]) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A358, 0x0609B164u, c->r[14]);
            wr8(slot(c->r[14], 14) + DONE, c->r[13]);
            served(c);
            return;
        }
    }
    wr32(c->r[15], slot(a, 15));
    c->r[11] = rd8(slot(a, 15) + DONE);
    if (c->r[11] == 1 && (c->r[4] || c->r[5])) {
        wr8(a + act::FACING, c->r[12]);
        if (c->r[4])
            GCALL_ARGS(c, st183::F_0609A32A, 0x0609B188u, c->r[14]);
        else
            GCALL_ARGS(c, st183::F_0609A358, 0x0609B19Cu, c->r[14]);
        wr8(slot(c->r[14], 15) + DONE, c->r[13]);
        served(c);
        return;
    }
    if (c->r[6] & 0x1000u) {
        if (c->r[7] == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A3BC, 0x0609B1B8u, c->r[14]);
            wr8(slot(c->r[14], 14) + DONE, c->r[13]);
            served(c);
            return;
        }
        if (c->r[11] == 1) {
            wr8(a + act::FACING, c->r[12]);
            GCALL_ARGS(c, st183::F_0609A3BC, 0x0609B1CEu, c->r[14]);
            wr8(slot(c->r[14], 15) + DONE, c->r[13]);
            served(c);
            return;
        }
    }
    GJUMP(c, st183::F_0609AFD8);
}

}  // namespace

// 0609B092: the command-sequence check of actor R4 (R6 = the changed pad word, R4 = its 0x0001, R5 =
// its 0x0004, R7 and R11 the completed bytes of slots 14 and 15, the frame's longword the slot looked
// at): action 46 for slot 1; for slots 8, 10, 14 and 15 a variant by button 0x0001 before 0x0004; then
// 0x1000 the charge-and-release move from slot 14, else 15. 0609B0E4: slot 8 with 0x0004, in the frame.
SH2_ENTRY void st183_0609B092(sh2_ctx *c) {
    frame(c);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rd8(slot(c->r[14], 1) + DONE) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609B0B0u, c->r[14]);
        wr8(slot(c->r[14], 1) + DONE, c->r[13]);
        served(c);
        return;
    }
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    if (rd8(slot(c->r[14], 8) + DONE) == 1) {
        if (c->r[4]) {
            GCALL_ARGS(c, st183::F_0609A1E6, 0x0609B0D8u, c->r[14]);
            wr8(slot(c->r[14], 8) + DONE, c->r[13]);
            served(c);
            return;
        }
        if (c->r[5]) {
            slot8_second(c);
            return;
        }
    }
    sequences_from_10(c);
}
SH2_ENTRY void st183_0609B0E4(sh2_ctx *c) {
    slot8_second(c);
}
