// The leaping, caster and flying fighters' hooks: the reaction step, the check step, the motion step and
// the command update, each one table over the kinds.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// The fighters share one set of tests: a kind_hooks table names each fighter's hook addresses and
// the routines they should reach, and the tests loop over the tables. A hook_rig builds a zeroed
// actor and stubs those routines, so a test only sets the fields that steer the hook, runs it and
// compares the list of calls. The reaction, check and motion steps work this way. The command
// updates use their own table of recogniser arguments and a plain fixture.
constexpr uint32_t A = 0x060C1000u;

// A kind's hooks and the routines they reach.
struct kind_hooks {
    const char *name;
    // An own_184 of 0 means the kind has no such routine here; hook_rig then stubs nothing for it.
    uint32_t reaction, checks, motion, own_184;
    // A vector, not a map, because the running order differs from the numeric order of the bits:
    // 0x04 runs before 0x02.
    std::vector<std::pair<uint8_t, uint32_t>> checks_by_bit;  // in the order they run
    // Motion numbers with a routine of the kind's own; the motion test expects game::F_0606943C
    // for the others it tries.
    std::map<uint8_t, uint32_t> modes;
    bool whole_r0 = false;  // a check's whole R0 tells that it started an action, not its low byte
};
// Four checks, with none on bit 0x10, and own motion routines for 26 to 29.
const kind_hooks LEAPER{
    "the leaping fighter",
    st193::F_0609B320,
    st193::F_0609B25C,
    st193::F_0609B2B6,
    st193::F_0609A21A,
    {{0x01, st193::F_0609AD2A},
     {0x04, st193::F_0609B0FA},
     {0x02, st193::F_0609AEDA},
     {0x08, st193::F_0609B050}},
    {{26, st193::F_0609A460}, {27, st193::F_0609A578}, {28, st193::F_0609A5DC}, {29, st193::F_0609A864}}};
// Five checks, with the one on 0x10 between 0x04 and 0x02. The motion numbers skip 29, so the
// motion test expects the common routine for it.
const kind_hooks CASTER{"the caster fighter",
                        st193::F_0609E070,
                        st193::F_0609DF64,
                        st193::F_0609DFCA,
                        st193::F_0609C1C2,
                        {{0x01, st193::F_0609D852},
                         {0x04, st193::F_0609DC3C},
                         {0x10, st193::F_0609DE4E},
                         {0x02, st193::F_0609DA0E},
                         {0x08, st193::F_0609DBB6}},
                        {{26, st193::F_0609C4F8},
                         {27, st193::F_0609C7F2},
                         {28, st193::F_0609C8F8},
                         {30, st193::F_0609C9D4},
                         {31, st193::F_0609CAD4},
                         {32, st193::F_0609CB56},
                         {33, st193::F_0609CE54}}};
// The only kind with no own_184 and with whole_r0 set, so its checks count any non-zero R0 as an
// action started.
const kind_hooks FLYER{"the flying fighter",
                       st193::F_0609FA32,
                       st193::F_0609F944,
                       st193::F_0609F9AA,
                       0,
                       {{0x01, st193::F_0609F4BE},
                        {0x04, st193::F_0609F834},
                        {0x10, st193::F_0609F8E8},
                        {0x02, st193::F_0609F6A4},
                        {0x08, st193::F_0609F78C}},
                       {{26, st193::F_0609EAD8},
                        {27, st193::F_0609EB00},
                        {28, st193::F_0609F16C},
                        {29, st193::F_0609EB22},
                        {30, st193::F_0609ED44},
                        {31, st193::F_0609EF60},
                        {32, st193::F_0609F0C0}},
                       true};

// A fixture with every routine a kind's hooks can reach already stubbed. A test may stub one again
// to change what it returns.
struct hook_rig {
    guest_fixture f{&st193_module};
    // Passing a check's address as stop makes that check report a started action; the default 0
    // matches no check. The stubs keep a reference to the kind, which must outlive the rig; the
    // kinds are constants of the namespace, so they do.
    explicit hook_rig(const kind_hooks &k, uint32_t stop = 0) {
        f.fill(A, A + 440, 0);
        for (const auto &[bit, fn] : k.checks_by_bit)
            f.stub(fn, [fn, stop, &k](sh2_ctx &c) {
                // 0x101 counts as started under both rules. 0x100 has a zero low byte, so kinds
                // that test only that byte must go on; a hook that tested the whole register would
                // stop and fail. The flying fighter tests the whole register, so its idle checks
                // return 0.
                c.r[0] = fn == stop ? 0x101u : k.whole_r0 ? 0u : 0x100u;
            });
        // R4 is spoiled by every stub, so a hook that calls again must load the actor anew;
        // called() checks this for each call.
        for (const auto &[mode, fn] : k.modes) f.stub(fn, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        for (uint32_t a : {game::F_0606943C, game::F_0606B144, game::F_06069540, k.own_184})
            if (a) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    }
    // Returns the addresses in call order and, on the way, checks that each call got the actor, so
    // tests that compare this list need no check of R4.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) {
            v.push_back(r.addr);
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A)) << "R4 = the actor";
        }
        return v;
    }
};

// Two independent decisions are tested: whether the action is cancelled into 192, and which
// routine then handles the reaction. The cancel needs an action from 96 to 98, a non-zero
// acceleration and 0x04 pressed; each failing row breaks one of these.
TEST(St193FighterHooks, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        // These are separate flags because both may hold: action 96 with reaction 184 pending
        // makes two calls, the cancel and then the kind's own routine.
        bool cancel, own;
    };
    const row rows[] = {
        {"action 96 cancelled into 192", 96, 0xFFFF0000u, 0x04, 0, true, false},
        {"action 98 too", 98, 0x80000000u, 0x05, 0, true, false},
        {"action 95 never", 95, 0xFFFF0000u, 0x04, 0, false, false},
        {"action 99 never", 99, 0xFFFF0000u, 0x04, 0, false, false},
        {"an acceleration of 0", 97, 0, 0x04, 0, false, false},
        {"the other button", 97, 0xFFFF0000u, 0x01, 0, false, false},
        {"pending 184: the kind's action 184", 16, 0, 0, 184, false, true},
        {"cancelled, then pending 184", 96, 0xFFFF0000u, 0x04, 184, true, true},
        {"another reaction: GAME's dispatch", 16, 0, 0, 183, false, false},
    };
    // The flying fighter is left out: its table has no routine for reaction 184.
    for (const kind_hooks *k : {&LEAPER, &CASTER}) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            hook_rig r(*k);
            r.f.put8(A + act::ACTION, w.action);
            r.f.put32(A + act::AX, w.ax);
            r.f.put16(A + act::PRESSED, w.pressed);
            r.f.put8(A + act::REACTION, w.reaction);
            r.f.c.r[4] = A;
            r.f.run(k->reaction);
            std::vector<uint32_t> want;
            if (w.cancel) want.push_back(game::F_0606B144);
            // One handler runs in every case, after the cancel if there was one.
            want.push_back(w.own ? k->own_184 : game::F_06069540);
            EXPECT_EQ(r.called(), want);
            // A return address equal to the sentinel shows the hook had left its own frame before
            // the jump, so the handler returns straight to the hook's caller.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            EXPECT_EQ(r.f.get8(A + act::REACTION), w.reaction) << "the reaction is left for the routine";
        }
    }
}

// The checks by the flags, in their order, each with the actor; a check that started an action (low
// byte of R0 non-zero) ends the step, except the ground movement and the air checks.
TEST(St193FighterHooks, CheckStep) {
    for (const kind_hooks *k : {&LEAPER, &CASTER, &FLYER}) {
        SCOPED_TRACE(k->name);
        // Every flag: every check in order.
        hook_rig all(*k);
        // 0x1F sets all five flag bits. The leaping fighter has no check on 0x10, so its list is
        // still four long.
        all.f.put8(A + act::CHECKS, 0x1F);
        all.f.c.r[4] = A;
        all.f.run(k->checks);
        std::vector<uint32_t> want;
        for (const auto &[bit, fn] : k->checks_by_bit) want.push_back(fn);
        EXPECT_EQ(all.called(), want);
        // A pending reaction: nothing.
        hook_rig held(*k);
        held.f.put8(A + act::CHECKS, 0x1F);
        // Any non-zero reaction would do; 1 stands for a pending one.
        held.f.put8(A + act::REACTION, 1);
        held.f.c.r[4] = A;
        held.f.run(k->checks);
        EXPECT_TRUE(held.f.calls.empty());
        // Each check that starts an action: the step ends there unless it is the first or the last.
        for (size_t i = 0; i < k->checks_by_bit.size(); ++i) {
            const uint32_t fn = k->checks_by_bit[i].second;
            SCOPED_TRACE(gt_hex(fn));
            hook_rig r(*k, fn);
            r.f.put8(A + act::CHECKS, 0x1F);
            r.f.c.r[4] = A;
            r.f.run(k->checks);
            // With the caster's five checks, a start in the third (index 2) leaves three calls,
            // while a start in the first or the last still gives five. The last can't cut anything
            // short, and the first is the ground movement, whose result is ignored.
            const bool stops = i > 0 && i + 1 < k->checks_by_bit.size();
            EXPECT_EQ(r.f.calls.size(), stops ? i + 1 : k->checks_by_bit.size());
        }
        // One flag alone: its check alone.
        for (const auto &[bit, fn] : k->checks_by_bit) {
            hook_rig r(*k);
            r.f.put8(A + act::CHECKS, bit);
            r.f.c.r[4] = A;
            r.f.run(k->checks);
            EXPECT_EQ(r.called(), std::vector<uint32_t>{fn});
        }
    }
    // The flying fighter's checks stop the step on any non-zero R0, the others' on a non-zero low byte.
    for (const kind_hooks *k : {&CASTER, &FLYER}) {
        SCOPED_TRACE(k->name);
        hook_rig r(*k);
        // The second check is stubbed again to return 0x100, which only a test of the whole
        // register sees: the flying fighter stops after two calls, the caster runs all five.
        r.f.stub(k->checks_by_bit[1].second, [](sh2_ctx &c) { c.r[0] = 0x100; });
        r.f.put8(A + act::CHECKS, 0x1F);
        r.f.c.r[4] = A;
        r.f.run(k->checks);
        EXPECT_EQ(r.f.calls.size(), k->whole_r0 ? 2u : 5u);
    }
    // The leaping fighter has no check on bit 4.
    hook_rig r(LEAPER);
    r.f.put8(A + act::CHECKS, 0x10);
    r.f.c.r[4] = A;
    r.f.run(LEAPER.checks);
    EXPECT_TRUE(r.f.calls.empty());
    // The caster fighter's second half from bit 4's test: T clear runs the subset check.
    for (bool t : {false, true}) {
        hook_rig h(CASTER);
        // The run starts inside the routine, past its opening, so the stack words its ending takes
        // back and the actor in R14 must be put in place by hand. The return address goes on last.
        h.f.push_arg(0x0600E000u);
        h.f.push_arg(SH2_SENTINEL_PR);
        h.f.c.r[14] = A;
        // CHECKS is still 0 here, so T alone decides on the subset check and none of the later
        // checks runs.
        h.f.c.t = t;
        h.f.run_raw(0x0609DF96u);
        EXPECT_EQ(h.f.calls.size(), t ? 0u : 1u);
        // Whichever way T goes, the routine must leave through the return address put on the
        // stack.
        EXPECT_EQ(gt_hex(h.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St193FighterHooks, MotionStep) {
    for (const kind_hooks *k : {&LEAPER, &CASTER, &FLYER}) {
        SCOPED_TRACE(k->name);
        // First the kind's own motions, then a sample of others that should fall to the common
        // routine.
        std::vector<std::pair<uint8_t, uint32_t>> rows(k->modes.begin(), k->modes.end());
        // The sample takes both ends of the byte range and values next to the kinds' own. 29
        // belongs to two of the three kinds, so the lookup below drops it for them.
        for (uint8_t m : {0, 1, 25, 29, 34, 255})
            if (!k->modes.count(m)) rows.push_back({m, game::F_0606943C});
        for (const auto &[mode, fn] : rows) {
            // Only a RERUN of exactly 1 asks for the checks to run again; 2 must be left as it is,
            // not treated as true.
            for (uint8_t rerun : {0, 1, 2}) {
                SCOPED_TRACE(std::to_string(mode) + " rerun " + std::to_string(rerun));
                hook_rig r(*k);
                // The check step is stubbed as a whole, so its own calls don't appear in the list.
                r.f.stub(k->checks, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
                r.f.put8(A + act::MOTION, mode);
                r.f.put8(A + act::RERUN, rerun);
                r.f.c.r[4] = A;
                r.f.run(k->motion);
                // For the leaping fighter, motion 26 with RERUN at 1 must give F_0609A460 and then
                // F_0609B25C, and RERUN must read 0 afterwards.
                std::vector<uint32_t> want{fn};
                if (rerun == 1) want.push_back(k->checks);
                EXPECT_EQ(r.called(), want);
                EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
                EXPECT_EQ(gt_hex(r.f.calls[0].r[3]), gt_hex(fn)) << "the routine in R3";
            }
        }
    }
}

// The command updates: GAME.BIN's recognisers, then the kind's tables and slots in order.
TEST(St193FighterHooks, CommandUpdates) {
    using tables = std::vector<std::pair<uint32_t, uint32_t>>;
    // Each pair is the table address expected in R5 and the slot number expected in R6. The slot
    // depends on the kind: 0x06092C50 fills slot 8 for the first two entries and slot 9 for the
    // third.
    const std::pair<uint32_t, tables> rows[] = {
        {st193::F_0609ACDC,
         {{0x06092C50, 8},
          {0x06092CEC, 10},
          {0x06092CFE, 11},
          {0x06092D52, 12},
          {0x06092D82, 13},
          {0x06092E96, 14},
          {0x06092EAE, 15}}},
        {st193::F_0609D7EC,
         {{0x06092C50, 8},
          {0x06092CEC, 9},
          {0x06092BD8, 10},
          {0x06092C08, 11},
          {0x06092D16, 12},
          {0x06092D22, 13},
          {0x06092E96, 14},
          {0x06092EAE, 15},
          {0x06092D3A, 20},
          {0x06092D2E, 21}}},
        {st193::F_0609F488, {{0x06092C38, 8}, {0x06092C50, 9}, {0x06092E96, 10}, {0x06092EAE, 11}}},
    };
    for (const auto &[entry, want] : rows) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        // Both stubs spoil the three argument registers, so the update must load the actor, table
        // and slot again for every call.
        f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.c.r[4] = A;
        f.run(entry);
        // One more than the tables, for the common update that must come first.
        ASSERT_EQ(f.calls.size(), want.size() + 1);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            const call_rec &c = f.calls[i + 1];
            EXPECT_EQ(gt_hex(c.addr), gt_hex(game::F_0606925C));
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(want[i].first));
            EXPECT_EQ(c.r[6], want[i].second);
        }
    }
}

}  // namespace
