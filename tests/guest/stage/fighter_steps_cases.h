// Fighter kind A's per-frame steps (ST183.BIN's addresses) as the stages that hold them run them at
// their shift: the recognisers' calls and return points, the check dispatcher's order and stops, the
// motion step's modes and check requests, and the reaction step's action 192 and tail jumps.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "harness/guest_fixture.h"

namespace fighter_steps {

constexpr uint32_t A = 0x060C1000u;

// The check dispatcher F_0609DEFC is left unstubbed, so a check request made in the motion step
// can be followed through to the check it ends in.
struct steps_rig {
    guest_fixture f;
    // served is the unshifted address of the one check that reports a start, 0 for none. The stubs
    // read it when they are called, so it may be set after construction but before the run.
    uint32_t shift, served = 0;
    steps_rig(const sh2_module *m, uint32_t d) : f(m), shift(d) {
        for (uint32_t a :
             {game::F_0606CE6E, game::F_0606925C, game::F_0606943C, game::F_0606B144, game::F_06069540})
            f.stub(a);
        for (uint32_t a : {st183::F_0609C15A, st183::F_0609C490, st183::F_0609C78A, st183::F_0609C890,
                           st183::F_0609C96C, st183::F_0609CA6C, st183::F_0609CAEE, st183::F_0609CDEC})
            f.stub(a + d);
        // The upper 24 bits of R0 are set either way and only the low byte tells 1 from 0, so a
        // dispatcher that tested the whole register would stop after an unserved check.
        for (uint32_t a :
             {st183::F_0609D7EA, st183::F_0609DBD4, st183::F_0609DDE6, st183::F_0609D9A6, st183::F_0609DB4E})
            f.stub(a + d, [this, a](sh2_ctx &c) { c.r[0] = 0xFFFFFF00u | (a == served ? 1u : 0u); });
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        // Addresses from 0x06098000 up are taken as the stage's own and brought back to
        // ST183.BIN's, so that rows can list unshifted constants. A shift must therefore keep the
        // steps at or above that bound; GAME.BIN's lie below it.
        for (const call_rec &k : f.calls) v.push_back(k.addr >= 0x06098000u ? k.addr - shift : k.addr);
        return v;
    }
};

// The recognisers from the start; with `inner`, also from the delay slot of slot 20's call.
inline void recogniser_cases(const sh2_module *m, uint32_t d, bool inner) {
    steps_rig a(m, d);
    a.f.run(st183::F_0609D784 + d);
    ASSERT_EQ(a.f.calls.size(), 11u);
    EXPECT_EQ(gt_hex(a.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    EXPECT_EQ(gt_hex(a.f.calls[0].pr), gt_hex(0x0609D790u + d));
    const uint32_t slots[] = {8, 9, 10, 11, 12, 13, 14, 15, 20, 21};
    // The tables are expected at the same absolute addresses whatever the shift, unlike the return
    // points.
    const uint32_t tables[] = {0x06092C50u, 0x06092CECu, 0x06092BD8u, 0x06092C08u, 0x06092D16u,
                               0x06092D22u, 0x06092E96u, 0x06092EAEu, 0x06092D3Au, 0x06092D2Eu};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(a.f.calls[1 + i].addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(a.f.calls[1 + i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(a.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(a.f.calls[1 + i].r[6], slots[i]);
        // Each slot's call takes 8 bytes: slot 8 returns to 0x0609D79A, and the tenth call, slot
        // 21, to 0x0609D79A + 72 = 0x0609D7E2.
        EXPECT_EQ(gt_hex(a.f.calls[1 + i].pr), gt_hex(0x0609D79Au + 8u * i + d));
    }
    if (!inner) return;
    steps_rig b(m, d);
    // The entry is skipped here, so the stack and registers it would have set up are made by hand.
    // The values are pushed as R14, R13, PR, because the routine's end pops them in the reverse
    // order.
    b.f.push_arg(0x0A00000E);
    b.f.push_arg(0x0A00000D);
    b.f.push_arg(0x0A000010);
    b.f.c.r[13] = game::F_0606925C;
    b.f.c.r[14] = A;
    b.f.run_raw(st183::F_0609D7D8 + d);
    ASSERT_EQ(b.f.calls.size(), 1u) << "slot 21 only";
    EXPECT_EQ(b.f.calls[0].r[6], 21u);
    EXPECT_EQ(gt_hex(b.f.calls[0].r[5]), "06092D2E");
    EXPECT_EQ(gt_hex(b.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(b.f.calls[0].pr), gt_hex(0x0609D7E2u + d));
    EXPECT_EQ(gt_hex(b.f.c.pr), "0A000010");
    EXPECT_EQ(gt_hex(b.f.c.r[13]), "0A00000D");
    EXPECT_EQ(gt_hex(b.f.c.r[14]), "0A00000E");
}

inline void check_cases(const sh2_module *m, uint32_t d) {
    constexpr uint32_t MV = st183::F_0609D7EA, SQ = st183::F_0609DBD4, SQ2 = st183::F_0609DDE6,
                       AT = st183::F_0609D9A6, AR = st183::F_0609DB4E;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t served;
        std::vector<uint32_t> calls;
    };
    // The flag bits select MV 0x01, SQ 0x04, SQ2 0x10, AT 0x02 and AR 0x08, tested in that order
    // and not by bit number. So 0x0A with AT served stops before AR.
    const row rows[] = {
        {"all five in order", 0x1F, 0, MV, {MV, SQ, SQ2, AT, AR}},
        {"a reaction pending", 0x1F, 3, 0, {}},
        {"the movement check never stops them", 0x05, 0, MV, {MV, SQ}},
        {"the reduced sequence check served", 0x1F, 0, SQ2, {MV, SQ, SQ2}},
        {"the sequence check served", 0x06, 0, SQ, {SQ}},
        {"the attack served", 0x0A, 0, AT, {AT}},
        {"the air attacks last", 0x08, 0, AR, {AR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r(m, d);
        r.served = w.served;
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.run(st183::F_0609DEFC + d);
        EXPECT_EQ(r.called(), w.calls);
    }
}

inline void motion_cases(const sh2_module *m, uint32_t d) {
    // Modes 26 to 33 are the kind's range, but 29 inside it goes to the common step, as do 0 and
    // 34 outside it.
    const std::pair<uint8_t, uint32_t> modes[] = {
        {26, st183::F_0609C490}, {27, st183::F_0609C78A}, {28, st183::F_0609C890}, {29, game::F_0606943C},
        {30, st183::F_0609C96C}, {31, st183::F_0609CA6C}, {32, st183::F_0609CAEE}, {33, st183::F_0609CDEC},
        {34, game::F_0606943C},  {0, game::F_0606943C},
    };
    for (auto [mode, motion] : modes) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " request " + std::to_string(rerun));
            steps_rig r(m, d);
            r.f.put8(A + act::MOTION, mode);
            r.f.put8(A + act::RERUN, rerun);
            // Only the last check is selected, so a request that is honoured shows as exactly one
            // more call after the motion routine.
            r.f.put8(A + act::CHECKS, 0x08);
            r.f.run(st183::F_0609DF62 + d);
            std::vector<uint32_t> want{motion};
            if (rerun == 1) want.push_back(st183::F_0609DB4E);
            EXPECT_EQ(r.called(), want);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0 : rerun);
        }
    }
}

inline void reaction_cases(const sh2_module *m, uint32_t d) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool action192;
        uint32_t end;
    };
    // The rows bracket the rule for action 192: actions 96 to 98, a non-zero acceleration and the
    // button bit 0x0004. 95 and 99 fail by one.
    const row rows[] = {
        {"action 97 and 0x0004", 97, 0, 0xFFFF0000, 4, true, game::F_06069540},
        {"action 96 and 0x0004", 96, 0, 0x80000000, 4, true, game::F_06069540},
        {"action 99", 99, 0, 0xFFFF0000, 4, false, game::F_06069540},
        {"action 95", 95, 0, 0xFFFF0000, 4, false, game::F_06069540},
        {"acceleration 0", 96, 0, 0, 4, false, game::F_06069540},
        {"another button", 98, 0, 0xFFFF0000, 1, false, game::F_06069540},
        {"reaction 184: the kind's own", 16, 184, 0, 0, false, st183::F_0609C15A},
        {"action 192 and reaction 184", 98, 184, 0xFFFF0000, 4, true, st183::F_0609C15A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r(m, d);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.run(st183::F_0609E008 + d);
        std::vector<uint32_t> want;
        if (w.action192) want.push_back(game::F_0606B144);
        want.push_back(w.end);
        EXPECT_EQ(r.called(), want);
        // PR still holds the caller's return address at the last call, so the step has jumped
        // there and not called it.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(r.f.entry.pr)) << "a tail jump";
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        if (w.action192) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x0609E038u + d));
        }
    }
}

}  // namespace fighter_steps
