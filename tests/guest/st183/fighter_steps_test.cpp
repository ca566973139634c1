// Fighter kinds A, C and D's per-frame steps: the recognisers' calls, the check dispatchers' order and
// stops, kind C's idle actions, the motion steps' modes and check requests, and the reaction steps.
#include <gtest/gtest.h>

#include <vector>

#include "stage/fighter_steps_cases.h"
#include "st183_rig.h"

namespace {

// Runs the per-frame step entries of three fighter kinds with the routines they hand over to
// stubbed, so what is tested is which routines are called, in which order and with which
// registers. steps_rig clears two actor records, passes the one at A in R4, and lets a test choose
// which check reports success and which random numbers come out. A test then sets a few bytes of
// the record, runs an entry and compares the result of called(). A few cases start inside a
// routine and therefore build its stack frame by hand first.
constexpr uint32_t A = 0x060C1000u, LINK = 0x060C1400u;

struct steps_rig {
    guest_fixture f{&st183_module};
    // served is the address of the one check that answers 1, and 0 selects none. The first random
    // call returns draw and later ones return second.
    uint32_t served = 0, draw = 1, second = 0;
    steps_rig() {
        for (uint32_t a :
             {game::F_0606CE6E,  game::F_0606925C,  game::F_0606943C,  game::F_0606B144,  game::F_06069540,
              st183::F_0609C15A, st183::F_0609C490, st183::F_0609C78A, st183::F_0609C890, st183::F_0609C96C,
              st183::F_0609CA6C, st183::F_0609CAEE, st183::F_0609CDEC, st183::F_0609F83C, st183::F_0609F8B0,
              st183::F_0609F8E6, st183::F_0609F948, st183::F_0609F66E, st183::F_0609F6A0, st183::F_0609F6CC,
              st183::F_0609F6F8, st183::F_0609E83C, st183::F_0609EB06})
            f.stub(a);
        // These stubs answer in the low byte only. The upper 24 bits are set, so a caller testing
        // the whole register would take a plain 0 answer for success. served is read at call time,
        // so a test may set it after the rig is built.
        for (uint32_t a :
             {st183::F_0609D7EA, st183::F_0609DBD4, st183::F_0609DDE6, st183::F_0609D9A6, st183::F_0609DB4E,
              st183::F_0609F9A8, st183::F_0609FD32, st183::F_0609FB34, st183::F_0609FCC0, st183::F_0609ED2A,
              st183::F_0609EF84, st183::F_0609EE26, st183::F_0609EF12})
            f.stub(a, [this, a](sh2_ctx &c) { c.r[0] = 0xFFFFFF00u | (a == served ? 1u : 0u); });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = draw;
            draw = second;
        });
        // Remainder of R1 by R0, unsigned; the divisor must not be 0.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // With the records cleared, a test sets only the fields its case depends on; the reaction,
        // the check request and the linked actor all start at 0.
        f.fill(A, A + 440, 0);
        f.fill(LINK, LINK + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.c.r[4] = A;
    }
    // The random and remainder calls are dropped by default so that the expected lists name only
    // steps. Pass false to prove that no draw took place.
    std::vector<uint32_t> called(bool skip_random = true) const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls)
            if (!skip_random || (k.addr != k0::F_06012336 && k.addr != k0::F_0601B86C)) v.push_back(k.addr);
        return v;
    }
};

// Kind A's steps: the shared cases of the held bodies at this stage's own addresses.
TEST(St183FighterSteps, KindAShared) {
    fighter_steps::recogniser_cases(&st183_module, 0, false);
    fighter_steps::check_cases(&st183_module, 0);
    fighter_steps::motion_cases(&st183_module, 0);
    fighter_steps::reaction_cases(&st183_module, 0);
}

TEST(St183FighterSteps, Recognisers) {
    steps_rig a;
    a.f.run(0x0609D784);
    ASSERT_EQ(a.f.calls.size(), 11u);
    // Call 0 comes before the recognisers, so recogniser i is call 1 + i. The slots jump from 15
    // to 20. The return addresses lie 8 bytes apart, which ties each slot to its own call site:
    // the last one returns to 0x0609D7E2.
    const uint32_t slots[] = {8, 9, 10, 11, 12, 13, 14, 15, 20, 21};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.f.calls[1 + i].r[6], slots[i]);
        EXPECT_EQ(gt_hex(a.f.calls[1 + i].pr), gt_hex(0x0609D79Au + 8u * i));
    }
    EXPECT_EQ(gt_hex(a.f.calls[3].r[5]), "06092BD8");
    steps_rig d;
    d.f.run(0x0609ECE4);
    ASSERT_EQ(d.f.calls.size(), 7u);
    EXPECT_EQ(gt_hex(d.f.calls[5].r[5]), "06092F4A");
    EXPECT_EQ(d.f.calls[6].r[6], 17u);
    // Kind D's last recogniser is an ordinary call that returns into the step, unlike kind C's
    // below.
    EXPECT_EQ(gt_hex(d.f.calls[6].pr), "0609ED22");
    steps_rig c;
    c.f.run(0x0609F986);
    ASSERT_EQ(c.f.calls.size(), 3u);
    EXPECT_EQ(c.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(c.f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(c.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(c.f.calls[2].pr), gt_hex(c.f.entry.pr)) << "slot 9 by a tail jump";
}

TEST(St183FighterSteps, CheckDispatchers) {
    // The names stand in call order, which is not the order of the flag bits: flags 0x0A (bits 1
    // and 3) reach AA without calling AS or AS2 first.
    constexpr uint32_t AM = st183::F_0609D7EA, AS = st183::F_0609DBD4, AS2 = st183::F_0609DDE6,
                       AA = st183::F_0609D9A6, AR = st183::F_0609DB4E;
    constexpr uint32_t CM = st183::F_0609F9A8, CS = st183::F_0609FD32, CA = st183::F_0609FB34,
                       CR = st183::F_0609FCC0;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t flags, reaction, action;
        uint32_t served, draw, second;
        std::vector<uint32_t> calls;
    };
    // Success of AM does not stop kind A's list, while success of AS2 or AA does. For kind C in
    // action 22 or 23, first draws of 0x400 and 0 lead to an idle action and 0x201 does not. The
    // second draw picks the action: 3, 4 and 5 give idle 0, 1 and 2, as remainders by 3 do. An
    // idle action replaces the checks, so CM is missing from those rows although its flag is set.
    const row rows[] = {
        {"A: all five in order", 0x0609DEFC, 0x1F, 0, 16, AM, 1, 0, {AM, AS, AS2, AA, AR}},
        {"A: a reaction pending", 0x0609DEFC, 0x1F, 3, 16, 0, 1, 0, {}},
        {"A: the second sequence check served", 0x0609DEFC, 0x1F, 0, 16, AS2, 1, 0, {AM, AS, AS2}},
        {"A: the attack served", 0x0609DEFC, 0x0A, 0, 16, AA, 1, 0, {AA}},
        {"C: all four in order, bit 4 nothing", 0x0609FD98, 0x1F, 0, 16, 0, 1, 0, {CM, CS, CA, CR}},
        {"C: a sequence served", 0x0609FD98, 0x0E, 0, 16, CS, 1, 0, {CS}},
        {"C: walking, the draw missed", 0x0609FD98, 0x01, 0, 22, 0, 0x200 | 1, 0, {CM}},
        {"C: walking, idle 0: action 32", 0x0609FD98, 0x01, 0, 23, 0, 0x400, 3, {st183::F_0609F66E}},
        {"C: idle 1: action 11", 0x0609FD98, 0x01, 0, 22, 0, 0, 4, {st183::F_0609F6A0}},
        {"C: idle 2: action 64", 0x0609FD98, 0x01, 0, 22, 0, 0, 5, {st183::F_0609F6CC}},
        {"C: a reaction: no idle action", 0x0609FD98, 0x01, 1, 22, 0, 0, 5, {}},
        {"D: all in order, bit 4 nothing",
         0x0609EFDC,
         0x1F,
         0,
         16,
         0,
         1,
         0,
         {st183::F_0609ED2A, st183::F_0609EF84, st183::F_0609EE26, st183::F_0609EF12}},
        {"D: bit 4 alone", 0x0609EFDC, 0x10, 0, 16, 0, 1, 0, {}},
        {"D: the attack served", 0x0609EFDC, 0x0A, 0, 16, st183::F_0609EE26, 1, 0, {st183::F_0609EE26}},
        {"D: a reaction pending", 0x0609EFDC, 0x0F, 1, 16, 0, 1, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r;
        r.served = w.served;
        r.draw = w.draw;
        r.second = w.second;
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.run(w.entry);
        EXPECT_EQ(r.called(), w.calls);
    }
    // The event mode: no draw, the checks run.
    steps_rig e;
    e.f.put8(k0::STORY_EVENT, 1);
    e.f.put8(A + act::ACTION, 22);
    e.f.put8(A + act::CHECKS, 0x01);
    // A draw of 0 would pick an idle action in normal play, so the unfiltered list holding CM
    // alone shows that the random routine was not called.
    e.draw = 0;
    e.f.run(0x0609FD98);
    EXPECT_EQ(e.called(false), std::vector<uint32_t>{CM});
}

TEST(St183FighterSteps, MotionSteps) {
    struct row {
        uint32_t entry;
        uint8_t mode;
        uint32_t motion;
    };
    // Modes without a routine of the kind's own go to F_0606943C: kind A's 29, and the mode after
    // each kind's last one, 34, 30 and 28.
    const row rows[] = {
        {0x0609DF62, 26, st183::F_0609C490}, {0x0609DF62, 27, st183::F_0609C78A},
        {0x0609DF62, 28, st183::F_0609C890}, {0x0609DF62, 29, game::F_0606943C},
        {0x0609DF62, 30, st183::F_0609C96C}, {0x0609DF62, 31, st183::F_0609CA6C},
        {0x0609DF62, 32, st183::F_0609CAEE}, {0x0609DF62, 33, st183::F_0609CDEC},
        {0x0609DF62, 34, game::F_0606943C},  {0x0609FE64, 26, st183::F_0609F83C},
        {0x0609FE64, 27, st183::F_0609F8B0}, {0x0609FE64, 28, st183::F_0609F8E6},
        {0x0609FE64, 29, st183::F_0609F948}, {0x0609FE64, 30, game::F_0606943C},
        {0x0609F03A, 26, st183::F_0609E83C}, {0x0609F03A, 27, st183::F_0609EB06},
        {0x0609F03A, 28, game::F_0606943C},
    };
    for (const row &w : rows) {
        // Only a request of exactly 1 runs the check and is cleared; 2 has no effect and stays 2.
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(gt_hex(w.entry) + " mode " + std::to_string(w.mode) + " request " +
                         std::to_string(rerun));
            steps_rig r;
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            // Bit 3 enables just one check, so a request adds a single call after the motion.
            // Entry 0x0609DF62 in mode 26 with request 1 calls F_0609C490, then F_0609DB4E, and
            // leaves the request at 0.
            r.f.put8(A + act::CHECKS, 0x08);
            r.f.run(w.entry);
            std::vector<uint32_t> want{w.motion};
            if (rerun == 1)
                want.push_back(w.entry == 0x0609DF62   ? st183::F_0609DB4E
                               : w.entry == 0x0609F03A ? st183::F_0609EF12
                                                       : st183::F_0609FCC0);
            EXPECT_EQ(r.called(), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0 : rerun);
        }
    }
    // The mode branches of kind A and kind C's request test, each from its own address.
    for (auto [entry, motion] :
         {std::pair{0x0609DF96u, st183::F_0609C78A}, {0x0609DFD6u, st183::F_0609CAEE}, {0x0609FE90u, 0u}}) {
        steps_rig r;
        // These entries lie past the code that saves the registers, so the frame is pushed by
        // hand: R14 first, then PR. The end of the routine pops them in reverse, and the distinct
        // values show that each reached its own register.
        r.f.push_arg(0x0A00000E);
        r.f.push_arg(0x0A000010);
        r.f.c.r[14] = A;
        r.f.put8(A + act::RERUN, 1);
        r.f.run_raw(entry);
        std::vector<uint32_t> want;
        // The third entry starts after the motion call, so it expects no call. The check flags are
        // 0 in all three cases, yet the request is still cleared.
        if (motion) want.push_back(motion);
        EXPECT_EQ(r.called(), want) << gt_hex(entry);
        EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

TEST(St183FighterSteps, ReactionSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        // Taken as signed: the rows that reach F_0606B144 have a negative value here, and 0 with
        // the same action and button does not get there.
        uint32_t ax;
        uint16_t pressed;
        bool action192;
        uint32_t end;
        uint16_t counter;  // kind C: the linked actor's counter after (from 100)
    };
    // The counter drops by 4, from 100 to 96, for actions 65 and 66 with a reaction, and stays at
    // 100 for action 65 without one. Reaction 184 changes the final routine to one of the stage's
    // own, a different one for each kind.
    const row rows[] = {
        {"A: action 97 and 0x0004", 0x0609E008, 97, 0, 0xFFFF0000, 4, true, game::F_06069540, 100},
        {"A: action 99", 0x0609E008, 99, 0, 0xFFFF0000, 4, false, game::F_06069540, 100},
        {"A: reaction 184", 0x0609E008, 16, 184, 0, 0, false, st183::F_0609C15A, 100},
        {"C: action 65, a reaction: the counter", 0x0609FEC2, 65, 5, 0, 0, false, game::F_06069540, 96},
        {"C: action 66, reaction 184", 0x0609FEC2, 66, 184, 0, 0, false, st183::F_0609F6F8, 96},
        {"C: action 65, no reaction", 0x0609FEC2, 65, 0, 0, 0, false, game::F_06069540, 100},
        {"C: action 96 and 0x0004", 0x0609FEC2, 96, 0, 0x80000000, 4, true, game::F_06069540, 100},
        {"C: acceleration 0", 0x0609FEC2, 96, 0, 0, 4, false, game::F_06069540, 100},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The linked actor is set in every row, so the rows that expect 100 also prove that the
        // step leaves its counter alone.
        r.f.put32(A + act::HITTER, LINK);
        r.f.put16(LINK + act::SCORE, 100);
        r.f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.action192) want.push_back(game::F_0606B144);
        want.push_back(w.end);
        EXPECT_EQ(r.called(), want);
        // The last routine sees the caller's return address, so it was reached by a jump and
        // returns straight to the caller.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(r.f.entry.pr));
        EXPECT_EQ(r.f.get16(LINK + act::SCORE), w.counter);
    }
    // No linked actor: nothing lowered.
    steps_rig z;
    // The rig's clearing leaves the linked actor at 0, and the step must still go on to its final
    // routine.
    z.f.put8(A + act::ACTION, 64);
    z.f.put8(A + act::REACTION, 5);
    z.f.run(0x0609FEC2);
    EXPECT_EQ(z.called(), std::vector<uint32_t>{game::F_06069540});
    // The guard entry with R4 = the action.
    steps_rig g;
    g.f.push_arg(0x0A00000E);
    g.f.push_arg(0x0A000010);
    g.f.c.r[14] = A;
    // The record's own action is still 0, so 98 can only come from R4. The frame is pushed by hand
    // because this entry too lies past the register saves.
    g.f.c.r[4] = 98;
    g.f.put32(A + act::AX, 0xFFFF0000);
    g.f.put16(A + act::PRESSED, 4);
    g.f.run_raw(0x0609FF02);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606B144, game::F_06069540}));
}

}  // namespace
