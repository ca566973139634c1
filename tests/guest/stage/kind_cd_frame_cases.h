// ST021.BIN's fighter kinds A and B's per-frame hubs (canonical: A's check dispatch 0609F66C, motion step
// 0609F738 and reaction step 0609F796; B's 060A079E, 060A084C and 060A095C), held by ST021.BIN and by
// ST081.BIN (its kinds C and D, 0x1020 lower). Run at the module's shift, every call goes to the module's
// own routine with the module's own return point; a range of the map missing or moved sends them elsewhere.
// `kinds` is how many of KINDS, from the first, the module holds (1: kind A only).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace stage_kind_cd_frame_cases {

constexpr uint32_t A = 0x060C1000u, OTHER = 0x060C2000u;

// One kind's hubs and what they call, canonical.
struct kind {
    const char *name;
    uint32_t dispatch, motion, reaction;
    uint32_t checks[4], check_ret[4];  // by flag bit 0x01, 0x04, 0x02, 0x08
    uint32_t modes[4], mode_ret;       // modes 26 to 29
    uint32_t own_184, ret_192;         // the kind's reaction 184 setter, action 192's return point
};

inline const kind KINDS[] = {
    {"A",
     0x0609F66Cu,
     0x0609F738u,
     0x0609F796u,
     {0x0609F27Cu, 0x0609F606u, 0x0609F408u, 0x0609F594u},
     {0x0609F6DCu, 0x0609F6ECu, 0x0609F710u, 0x0609F726u},
     {0x0609F110u, 0x0609F184u, 0x0609F1BAu, 0x0609F21Cu},
     0x0609F778u,
     0x0609EFCCu,
     0x0609F7D6u},
    {"B",
     0x060A079Eu,
     0x060A084Cu,
     0x060A095Cu,
     {0x060A03F6u, 0x060A0754u, 0x060A0562u, 0x060A06E2u},
     {0x060A07CCu, 0x060A07DCu, 0x060A07F0u, 0x060A0804u},
     {0x060A028Cu, 0x060A02CAu, 0x060A0334u, 0x060A0396u},
     0x060A092Cu,
     0x060A013Cu,
     0x060A098Au},
};

inline std::vector<call_rec> own_calls(const guest_fixture &f) {
    std::vector<call_rec> out;
    for (auto &c : f.calls)
        if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B86C) out.push_back(c);
    return out;
}

// The check dispatch: a pending reaction runs nothing; otherwise the four checks in flag order, each
// returning to its own point; the walking idle draw calls or jumps to the kind's own idle setter.
inline void dispatch(const sh2_module *m, int32_t shift, int kinds = 2) {
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    struct row {
        const char *name;
        uint8_t reaction, action;
        std::vector<uint32_t> draws;  // empty: none expected
        int kind;                     // -1: both
        uint32_t idle;                // canonical; 0: the four checks run
        bool tail;                    // the idle setter is jumped to
        uint32_t idle_ret;
    };
    const row ROWS[] = {
        {"a pending reaction runs nothing", 0x30, 22, {}, -1, 0, false, 0},
        {"not walking: the checks, no draw", 0, 21, {}, -1, 0, false, 0},
        {"kind A, idle 32", 0, 22, {0, 3}, 0, 0x0609EF42u, false, 0x0609F6B0u},
        {"kind A, idle 11", 0, 23, {0, 4}, 0, 0x0609EF74u, false, 0x0609F6BCu},
        {"kind A, idle 64 is a tail jump", 0, 22, {0x400, 5}, 0, 0x0609EFA0u, true, 0},
        {"kind B, idle 32 is a tail jump", 0, 23, {0x400}, 1, 0x060A010Au, true, 0},
        {"kind B: the low ten bits of the draw count", 0, 22, {0x200}, 1, 0, false, 0},
    };
    for (int ki = 0; ki < kinds; ++ki) {
        const kind &k = KINDS[ki];
        for (const row &r : ROWS) {
            if (r.kind >= 0 && r.kind != ki) continue;
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(m);
            f.fill(A, A + 440, 0);
            f.put8(A + act::REACTION, r.reaction);
            f.put8(A + act::ACTION, r.action);
            f.put8(A + act::CHECKS, 0x0F);
            f.put8(k0::STORY_EVENT, 0);
            if (r.draws.size() == 1) f.random_script({r.draws[0]});
            if (r.draws.size() == 2) f.random_script({r.draws[0], r.draws[1]});
            f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
            for (uint32_t a : k.checks) f.stub(at(a), [](sh2_ctx &c) { c.r[0] = c.r[4] = 0; });
            if (r.idle) f.stub(at(r.idle), [](sh2_ctx &c) { c.r[4] = 0; });
            f.c.r[4] = A;
            f.run(at(k.dispatch));
            const std::vector<call_rec> calls = own_calls(f);
            if (r.reaction) {
                EXPECT_TRUE(calls.empty());
            } else if (r.idle) {
                ASSERT_EQ(calls.size(), 1u);
                EXPECT_EQ(gt_hex(calls[0].addr), gt_hex(at(r.idle)));
                EXPECT_EQ(gt_hex(calls[0].r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(calls[0].pr), gt_hex(r.tail ? f.entry.pr : at(r.idle_ret)));
            } else {
                ASSERT_EQ(calls.size(), 4u);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(gt_hex(calls[i].addr), gt_hex(at(k.checks[i])));
                    EXPECT_EQ(gt_hex(calls[i].pr), gt_hex(at(k.check_ret[i])));
                    EXPECT_EQ(gt_hex(calls[i].r[4]), gt_hex(A));
                }
            }
            EXPECT_EQ(f.draws(), (int)r.draws.size());
        }
    }
}

// The motion step: the kind's own routine of modes 26 to 29 (GAME.BIN's step for the others), then the
// dispatch again on a re-run flag of exactly 1, which it clears.
inline void motion(const sh2_module *m, int32_t shift, int kinds = 2) {
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    for (int ki = 0; ki < kinds; ++ki) {
        const kind &k = KINDS[ki];
        for (int mode : {26, 27, 28, 29, 25, 30}) {
            for (int rerun : {0, 1, 2}) {
                SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(mode) + " re-run " +
                             std::to_string(rerun));
                const uint32_t routine = mode >= 26 && mode <= 29 ? at(k.modes[mode - 26]) : game::F_0606943C;
                guest_fixture f(m);
                f.fill(A, A + 440, 0);
                f.put8(A + act::MOTION, mode);
                f.stub(routine, [&f, rerun](sh2_ctx &c) {
                    f.put8(A + act::RERUN, rerun);
                    c.r[4] = 0;
                });
                f.stub(at(k.dispatch), [](sh2_ctx &c) { c.r[4] = 0; });
                f.c.r[4] = A;
                f.run(at(k.motion));
                ASSERT_EQ(f.calls.size(), rerun == 1 ? 2u : 1u);
                EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(routine));
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(at(k.mode_ret)));
                if (rerun == 1) {
                    EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(at(k.dispatch)));
                    EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(at(k.mode_ret + 0x0Eu)));
                }
                for (auto &call : f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
                EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : (uint32_t)rerun);
            }
        }
    }
}

// The reaction step: action 192 from a fall in actions 96 to 98 with 0x0004 newly pressed, then a tail
// jump to the kind's own reaction 184 setter or to GAME.BIN's handler; kind A takes 4 from the hitter's
// score on a reaction in actions 64 to 66, kind B sets both stun counts to 9999.
inline void reaction(const sh2_module *m, int32_t shift, int kinds = 2) {
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool quick;  // action 192 started first
        bool own;    // the kind's 184 setter, else GAME.BIN's handler
    };
    const row ROWS[] = {
        {"184 from a fall with 0x0004", 97, 184, 0x80000000u, 4, true, true},
        {"a rising fall starts no 192", 96, 184, 0, 4, false, true},
        {"action 99 starts no 192", 99, 3, 0xFFFF0000u, 4, false, false},
        {"another reaction in action 65", 65, 3, 0, 0, false, false},
    };
    for (int ki = 0; ki < kinds; ++ki) {
        const kind &k = KINDS[ki];
        for (const row &r : ROWS) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(m);
            f.fill(A, A + 440, 0);
            f.fill(OTHER, OTHER + 440, 0);
            f.put8(A + act::ACTION, r.action);
            f.put8(A + act::REACTION, r.reaction);
            f.put32(A + act::AX, r.ax);
            f.put16(A + act::PRESSED, r.pressed);
            f.put32(A + act::HITTER, OTHER);
            f.put16(OTHER + act::SCORE, 100);
            const uint32_t target = r.own ? at(k.own_184) : game::F_06069540;
            f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
            f.stub(target, [](sh2_ctx &c) { c.r[4] = 0; });
            f.c.r[4] = A;
            f.run(at(k.reaction));
            ASSERT_EQ(f.calls.size(), r.quick ? 2u : 1u);
            if (r.quick) {
                EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606B144));
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(at(k.ret_192)));
            }
            EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(target));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr));  // a tail jump
            for (auto &call : f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
            const bool scored = ki == 0 && r.action >= 64 && r.action <= 66;
            EXPECT_EQ(f.get16(OTHER + act::SCORE), scored ? 96u : 100u);
            EXPECT_EQ(f.get16(A + act::STUN), ki == 1 ? 9999u : 0u);
            EXPECT_EQ(f.get16(A + act::STUN_MAX), ki == 1 ? 9999u : 0u);
        }
    }
}

// Kind A's reaction step entered at its call of R3 (R14 = the actor, R14 and PR pushed): R3 called at
// action 192's return point whatever the action and the speed, no score taken, then the tail jump by the
// reaction with the pushed R14 and PR popped.
inline void reaction_call(const sh2_module *m, int32_t shift) {
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u, CALLED = game::F_0606AF0C;
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    const kind &k = KINDS[0];
    const struct {
        const char *name;
        uint8_t action, reaction;
        bool own;
    } ROWS[] = {
        {"184: the kind's own setter", 0, 184, true},
        {"another reaction in action 65: no score taken", 65, 3, false},
    };
    for (const auto &r : ROWS) {
        SCOPED_TRACE(r.name);
        guest_fixture f(m);
        f.fill(A, A + 440, 0);
        f.fill(OTHER, OTHER + 440, 0);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::REACTION, r.reaction);
        f.put32(A + act::HITTER, OTHER);
        f.put16(OTHER + act::SCORE, 100);
        const uint32_t target = r.own ? at(k.own_184) : game::F_06069540;
        f.stub(CALLED, [](sh2_ctx &c) { c.r[4] = 0; });
        f.stub(target);
        f.push_arg(OWN_R14);
        f.push_arg(OWN_PR);
        f.c.r[14] = A;
        f.c.r[3] = CALLED;
        f.c.pr = 0x06001230u;
        EXPECT_EQ(gt_hex(f.run_raw(at(0x0609F7F8u))), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(CALLED));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(at(k.ret_192)));
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(target));
        EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(OWN_PR));
        for (auto &call : f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(f.get16(OTHER + act::SCORE), 100u);
    }
}

}  // namespace stage_kind_cd_frame_cases
