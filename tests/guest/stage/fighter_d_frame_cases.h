/*
 * Checks the routines that join a fighter's pad input and recognised commands to its actions. Each
 * case builds a fresh rig, plants a few bytes in the actor, runs one entry and compares the calls
 * made, the registers and the memory left behind. Setters write the action and mode, the three
 * flag checks choose a setter, the dispatcher runs those checks, and the motion step runs the
 * mode's routine and may then call the dispatcher again. Entries are given to g.run as the model's
 * addresses, while stubs and expected targets inside the module go through k.at. The macro at the
 * end turns the cases into tests for one module.
 */
#pragma once
// Fighter kind D's framework: set-up, action setters and their points gate, the plane change's target
// depth, the three flag checks, their dispatcher, the motion step and the command recognisers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/fighter_d_rig.h"

namespace fighter_d_frame {

constexpr uint32_t A = FD_ACTOR;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, D428 = game::F_0606D428;
// Depths of 96.0 and 192.0 in 16.16 fixed point; with 0 they make up the three planes.
constexpr uint32_t P1 = 0x00600000u, P2 = 0x00C00000u;

// GAME.BIN's reset and clear under stubs that zero what they own; the points gate answers `refuse`.
void setter_stubs(fd_rig &g, uint32_t refuse = 0) {
    // Zeroes the step byte at +87 and spoils R4, so a setter has to keep the actor's address
    // elsewhere to go on.
    g.f.stub(C5F0, [&g](sh2_ctx &c) {
        g.f.put8(A + 87, 0);
        c.r[4] = 0;
    });
    // Clears the six longs from +136 to +156. A setter that wants a value in one of them must
    // write it after this call, or the value is lost.
    g.f.stub(C612, [&g](sh2_ctx &c) {
        for (uint32_t o = 136; o <= 156; o += 4) g.f.put32(A + o, 0);
        c.r[4] = 0;
    });
    // Answers with the row's value and spoils both argument registers. refuse is captured by value
    // because this function has returned by the time the stub runs.
    g.f.stub(D428, [refuse](sh2_ctx &c) {
        c.r[0] = refuse;
        c.r[4] = c.r[5] = 0;
    });
}

// Set-up makes no calls and writes two fields, nothing more.
inline void SetUp(const stage_held_at &k) {
    fd_rig g(k);
    g.run(0x060A220C);
    // A plain address, not passed through k.at: it must be the same wherever the module sits.
    EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(0x060937CCu));
    EXPECT_EQ(g.f.get16(A + 164), 0x0100u);
    EXPECT_TRUE(g.f.calls.empty());
    g.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// Setters, with and without the points gate. A gated one asks first and, when refused, leaves the
// actor alone; otherwise it resets, clears and then writes its action, mode and longs.
inline void ActionSetters(const stage_held_at &k) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t refuse;  // the points gate's R0
        std::vector<uint32_t> calls;
        int action, mode;  // -1: unchanged
        // Offsets and the longs expected there. 0xEEEEEEEE means untouched: the two releases skip
        // the clearing call, so the speeds they had carry on. 0xFFA00000 is -96.0, the dash
        // ahead's speed reversed.
        std::map<uint32_t, uint32_t> longs;
    } rows[] = {
        {"dash ahead", 0x060A221A, 0, {C5F0, C612}, 23, 26, {{136, P1}, {148, 0}}},
        {"dash back", 0x060A2248, 0, {C5F0, C612}, 24, 26, {{136, 0xFFA00000u}}},
        {"charge", 0x060A2348, 0, {C5F0, C612}, 216, 28, {{136, 0}, {152, 0}}},
        {"release 29 keeps the speeds", 0x060A2370, 0, {C5F0}, 160, 29, {{136, 0xEEEEEEEEu}}},
        {"release 30 keeps the speeds", 0x060A2392, 0, {C5F0}, 160, 30, {{156, 0xEEEEEEEEu}}},
        {"single projectile", 0x060A23B4, 0, {C5F0, C612}, 168, 31, {{148, 0}}},
        {"volley for 16 points", 0x060A23DC, 0, {D428, C5F0, C612}, 218, 32, {{148, 0}}},
        {"volley refused", 0x060A23DC, 1, {D428}, -1, -1, {{148, 0xEEEEEEEEu}}},
        {"only the gate's low byte counts", 0x060A23DC, 0x100, {D428, C5F0, C612}, 218, 32, {}},
        {"placed object variant 0", 0x060A2412, 0, {D428, C5F0, C612}, 217, 33, {{148, 0}}},
        {"placed object variant 1", 0x060A244C, 0, {D428, C5F0, C612}, 217, 33, {{148, 1}}},
        {"placed object variant 2", 0x060A24A0, 0, {D428, C5F0, C612}, 217, 33, {{148, 2}}},
        {"placed object refused", 0x060A24A0, 0xFF, {D428}, -1, -1, {{148, 0xEEEEEEEEu}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        setter_stubs(g, r.refuse);
        g.run(r.entry);
        // The order counts as well as the set: the gate comes before the reset, since a refused
        // setter must not have reset anything.
        EXPECT_EQ(g.called(), r.calls);
        // R4 must be the actor in each call although the stubs destroy it, so the setter has to
        // load it again.
        for (auto &cl : g.f.calls) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        if (r.calls[0] == D428) {
            // The price asked of the gate: 16 points for the volley, 32 for each variant of the
            // placed object.
            EXPECT_EQ(g.f.calls[0].r[5], r.entry == 0x060A23DC ? 16u : 32u);
        }
        // A refused setter leaves these bytes at their 0xEE filler. A started one sets action and
        // mode and puts the stance byte at +272 to 0.
        EXPECT_EQ(g.f.get8(A + 86), r.action < 0 ? 0xEEu : (uint32_t)r.action);
        EXPECT_EQ(g.f.get8(A + 263), r.mode < 0 ? 0xEEu : (uint32_t)r.mode);
        EXPECT_EQ(g.f.get8(A + 272), r.action < 0 ? 0xEEu : 0u);
        for (auto [o, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(A + o)), gt_hex(v)) << "+" << o;
        // After a refusal no byte of memory may differ, not just the ones compared above.
        if (r.action < 0) g.f.expect_ram_only({});
    }
}

// The target depth steps round the three planes by the held word. 0x8000 goes from P2 to P1 and
// from 0 round to P2; 0x0800 goes from 0 to P1 and from P2 round to 0. A depth that is none of the
// three, such as 48.0 or -96.0, gives 0.
inline void PlaneChangeTargetDepth(const stage_held_at &k) {
    struct {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {P2, 0x8000, P1},        {P1, 0x0020, 0},         {0, 0x8000, P2},
        {0, 0x0800, P1},         {P1, 0x2000, P2},        {P2, 0x0800, 0},
        {0x00300000, 0x8000, 0}, {0x00300000, 0x0800, 0}, {0xFFA00000u, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.depth) + " held " + std::to_string(r.held));
        fd_rig g(k);
        setter_stubs(g);
        g.f.put32(A + 132, r.depth);
        g.f.put16(A + 418, r.held);
        g.run(0x060A2276);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{C5F0, C612}));
        EXPECT_EQ(g.f.get8(A + 86), 50u);
        EXPECT_EQ(g.f.get8(A + 263), 27u);
        EXPECT_EQ(g.f.get8(A + 272), 0u);
        // The target lies in the range the clearing call zeroes, so a nonzero one here also proves
        // it was stored after that call.
        EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(r.target));
    }
}

// Bit 0's check: plane change, jump, turn, stance and walk, in that order of strength. Several
// rows repeat a held word during the action it would start, where it must not start again.
inline void GroundControl(const stage_held_at &k) {
    // The plane change belongs to the module and moves with it, unlike the other setters in the
    // table.
    const uint32_t PLANE = k.at(0x060A2276u);
    const fd_move_row rows[] = {
        {"a depth bit wins, even jumping", 25, 0, 1, 0x0810, PLANE, 0},
        {"up jumps", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no second jump", 25, 0, 0, 0x0010, 0, 0},
        {"stance 0 turns to -X", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"stance 0 turns to +X", 22, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn during the turn", 17, 0, 0, 0x0040, 0, 0},
        {"stance 1 turns with its own setter", 17, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"no stance-1 turn during it", 19, 1, 1, 0x00A0, 0, 1},
        {"down takes stance 1", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"not again during it", 20, 0, 0, 0x0020, 0, 0},
        {"releasing down leaves stance 1", 19, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"not during the rise", 21, 0, 1, 0x0000, 0, 0},
        {"standing facing +X walks", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1 facing -X walks", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"a second direction stops the walk", 16, 0, 0, 0x0090, game::F_0606AB4E, 0},
        {"the walk stops with nothing held", 22, 0, 0, 0x0003, game::F_0606AA00, 0},
        {"facing 2 matches no turn", 16, 2, 0, 0x0040, 0, 2},
        {"stance 2 matches nothing", 22, 0, 2, 0x0020, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 187, r.facing);
        g.f.put8(A + 272, r.stance);
        g.f.put16(A + 418, r.held);
        // The basic setters are stubbed for each row, so a wrong choice is recorded as a call
        // instead of running on.
        for (uint32_t s : FD_BASIC) g.f.stub(s);
        g.f.stub(PLANE);
        g.run(0x060A38D6);
        // One setter or none: a second call after the first would fail the comparison too.
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            // The caller's PR shows that the setter is reached by a tail jump, so it returns
            // straight to the check's caller.
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        }
        // The turn rows flip this before the setter is called, from 0 to 1 for 0x0040 and back for
        // 0x0080. A facing of 2 matches neither and stays.
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
        g.f.expect_ram_only({{A + 187, A + 188}});
    }
}

// Bit 2's check: dashes from slots 2 to 4 first, then the buttons by the held directions. Button 1
// is read from the pressed word. 0x0004 is read from the held word for the charge, but from the
// pressed word for the shot while down is held.
inline void DashesAndButtons(const stage_held_at &k) {
    const uint32_t D23 = k.at(0x060A221Au), D24 = k.at(0x060A2248u), CHARGE = k.at(0x060A2348u),
                   SHOT = k.at(0x060A23B4u);
    constexpr uint32_t AF70 = game::F_0606AF70, B058 = game::F_0606B058;
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none
        uint32_t r0;
        // Bytes and longs to compare after the run. The long at +152 or +148 tells whether a
        // direction was held with the charge or the shot: 0 without one, 1 with one, filler when
        // neither started.
        std::map<uint32_t, uint32_t> bytes, longs;  // after
    } rows[] = {
        {"slot 2 dashes ahead facing 0",
         16,
         1,
         1,
         1,
         0,
         0,
         D23,
         1,
         {{298, 0}, {302, 1}, {306, 1}, {187, 0}},
         {}},
        {"slot 3 dashes facing 1", 16, 0, 1, 1, 0, 0, D23, 1, {{302, 0}, {306, 1}, {187, 1}}, {}},
        {"no dash during the dash", 23, 1, 1, 0, 0, 1, AF70, 1, {{298, 1}, {302, 1}}, {}},
        {"slot 4 during action 23", 23, 1, 0, 1, 0, 0, D24, 1, {{298, 1}, {306, 0}}, {}},
        {"slot 4 dashes back", 16, 0, 0, 1, 0, 0, D24, 1, {{306, 0}}, {}},
        {"no back dash during it", 24, 0, 0, 1, 0, 0, 0, 0, {{306, 1}}, {}},
        {"action 24 still takes buttons", 24, 0, 0, 1, 0x0004, 0, CHARGE, 1, {{306, 1}}, {{152, 0}}},
        {"a completed byte of 2 is not 1", 16, 2, 0, 0, 0, 0, 0, 0, {{298, 2}}, {}},
        {"button 1 alone", 16, 0, 0, 0, 0, 0x0001, AF70, 1, {}, {}},
        {"button 1 with a direction", 16, 0, 0, 0, 0x0040, 0x0001, AF70, 1, {}, {}},
        {"held 4 charges", 16, 0, 0, 0, 0x0004, 0x0000, CHARGE, 1, {}, {{152, 0}}},
        {"held 4 with a direction", 16, 0, 0, 0, 0x0084, 0x0000, CHARGE, 1, {}, {{152, 1}}},
        {"pressed 4 alone does not charge", 16, 0, 0, 0, 0x0000, 0x0004, 0, 0, {}, {{152, 0xEEEEEEEEu}}},
        {"two horizontals are neither", 16, 0, 0, 0, 0x00C4, 0x0001, 0, 0, {}, {}},
        {"down and button 1", 16, 0, 0, 0, 0x0020, 0x0001, B058, 1, {}, {}},
        {"down and pressed 4", 16, 0, 0, 0, 0x0020, 0x0004, SHOT, 1, {}, {{148, 0}}},
        {"down held 4 is nothing", 16, 0, 0, 0, 0x0024, 0x0000, 0, 0, {}, {{148, 0xEEEEEEEEu}}},
        {"down with others, button 1", 16, 0, 0, 0, 0x00A0, 0x0001, B058, 1, {}, {}},
        {"down with others, pressed 4", 16, 0, 0, 0, 0x0030, 0x0004, SHOT, 1, {}, {{148, 1}}},
        {"up alone is nothing", 16, 0, 0, 0, 0x0010, 0x0005, 0, 0, {}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        g.f.put8(A + 86, r.action);
        // Completed bytes of slots 2, 3 and 4, four bytes apart. Just the value 1 counts as
        // completed; the row with 2 must start nothing and keep the byte.
        g.f.put8(A + 298, r.s2);
        g.f.put8(A + 302, r.s3);
        g.f.put8(A + 306, r.s4);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        for (uint32_t s : {D23, D24, CHARGE, SHOT, AF70, B058})
            g.f.stub(s, [](sh2_ctx &c) {
                // 0x77 is a result no row expects, so an R0 of 1 must have been set by the check
                // itself after the setter came back.
                c.r[0] = 0x77;
                c.r[4] = 0;
            });
        g.run(0x060A3A2A);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(g.f.c.r[0], r.r0);
        // A used-up slot goes to 0 and the ones passed over stay 1. During action 23 slots 2 and 3
        // are skipped and keep their bytes, while slot 4 can still be taken.
        for (auto [o, v] : r.bytes) EXPECT_EQ(g.f.get8(A + o), v) << "+" << o;
        for (auto [o, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(A + o)), gt_hex(v)) << "+" << o;
    }
}

// Bit 1's check: slots 8 and 9, where slot 8 needs no direction held and slot 9 needs a changed
// button. With 0x0007 changed the bits are tried as 4, 1, 2, which gives variant 2.
inline void SpecialCommands(const stage_held_at &k) {
    const uint32_t V218 = k.at(0x060A23DCu), V0 = k.at(0x060A2412u), V1 = k.at(0x060A244Cu),
                   V2 = k.at(0x060A24A0u);
    struct {
        const char *name;
        uint8_t s8, s9;
        uint16_t held, changed;
        uint32_t setter, r0;
        uint8_t s8_after, s9_after;
    } rows[] = {
        {"slot 8 with nothing held", 1, 1, 0x0005, 0x0004, V218, 1, 0, 1},
        {"slot 8 waits while a direction is held", 1, 0, 0x0020, 0, 0, 0, 1, 0},
        {"a held direction passes on to slot 9", 1, 1, 0x0080, 0x0004, V2, 1, 1, 0},
        {"slot 9: changed 4 first", 0, 1, 0, 0x0007, V2, 1, 0, 0},
        {"slot 9: then 1", 0, 1, 0, 0x0003, V1, 1, 0, 0},
        {"slot 9: then 2", 0, 1, 0, 0x0002, V0, 1, 0, 0},
        {"slot 9 stays pending without those bits", 0, 1, 0, 0x00F8, 0, 0, 0, 1},
        {"completed bytes other than 1", 2, 2, 0, 0x0007, 0, 0, 2, 2},
    };
    for (auto &r : rows) {
        // Each row runs twice, with the points granted and refused. The result and the completed
        // bytes are expected to be the same both times, so a refused move still uses up its slot.
        for (uint32_t refuse : {0u, 1u}) {
            SCOPED_TRACE(std::string(r.name) + (refuse ? " (points refused)" : ""));
            fd_rig g(k);
            g.f.put8(A + 322, r.s8);
            g.f.put8(A + 326, r.s9);
            g.f.put16(A + 418, r.held);
            g.f.put16(A + 422, r.changed);
            // The gate, the reset and the clear are all that is stubbed, so the module's own
            // setters run below the check.
            setter_stubs(g, refuse);
            g.run(0x060A3BB6);
            // The real setters run: the gate's cost and the variant show which one it was.
            std::vector<uint32_t> want;
            if (r.setter)
                want = refuse ? std::vector<uint32_t>{D428} : std::vector<uint32_t>{D428, C5F0, C612};
            EXPECT_EQ(g.called(), want);
            if (r.setter) {
                // The setters are not recorded as calls themselves, so the price tells the volley
                // from the placed object, and the long at +148 then tells the three variants
                // apart.
                EXPECT_EQ(g.f.calls[0].r[5], r.setter == V218 ? 16u : 32u);
                if (!refuse) {
                    EXPECT_EQ(g.f.get8(A + 86), r.setter == V218 ? 218u : 217u);
                    if (r.setter != V218) {
                        EXPECT_EQ(g.f.get32(A + 148), r.setter == V0 ? 0u : r.setter == V1 ? 1u : 2u);
                    }
                }
            }
            // 1 means that a command was taken, even when the gate refused the points for it.
            EXPECT_EQ(g.f.c.r[0], r.r0);
            EXPECT_EQ(g.f.get8(A + 322), r.s8_after);
            EXPECT_EQ(g.f.get8(A + 326), r.s9_after);
            if (refuse) {
                EXPECT_EQ(g.f.get8(A + 86), 0xEEu);
            }
        }
    }
}

// Dispatcher: a pending reaction blocks the checks altogether. Otherwise the bits at +273 pick
// which run, and a nonzero low byte from bit 2's check ends the round before bit 1's.
inline void DispatcherOrder(const stage_held_at &k) {
    const uint32_t B0 = k.at(0x060A38D6u), B1 = k.at(0x060A3A2Au), B2 = k.at(0x060A3BB6u);
    struct {
        const char *name;
        uint8_t reaction, checks;
        // Results the three stubs give, in the order they are run and not the order of the bits.
        uint32_t r0[3];  // bit 0, bit 2, bit 1
        uint8_t clear;   // bits the bit-0 check clears
        std::vector<uint32_t> ran;
    } rows[] = {
        {"a pending reaction runs nothing", 1, 0x1F, {0, 0, 0}, 0, {}},
        {"all three, none starts", 0, 0x1F, {0, 0, 0}, 0, {B0, B2, B1}},
        {"bit 0 never stops", 0, 0x07, {1, 0, 0}, 0, {B0, B2, B1}},
        {"bit 2 stops before bit 1", 0, 0x07, {0, 1, 0}, 0, {B0, B2}},
        {"only the low byte counts", 0, 0x07, {0, 0x100, 0}, 0, {B0, B2, B1}},
        {"bits 3 and 4 call nothing", 0, 0x18, {0, 0, 0}, 0, {}},
        {"the flags are read before each test", 0, 0x07, {0, 0, 0}, 0x04, {B0, B1}},
        {"bit 1 alone", 0, 0x02, {0, 0, 0}, 0, {B1}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        g.f.put8(A + 275, r.reaction);
        g.f.put8(A + 273, r.checks);
        // Bit 2's check comes before bit 1's, which differs from the order of their addresses.
        const uint32_t order[3] = {B0, B2, B1};
        for (int i = 0; i < 3; ++i) {
            const uint32_t res = r.r0[i];
            // Clearing bits from inside the first check proves that the flags are read again
            // before each test: with 0x07 planted and 0x04 cleared, bit 2's check must be left out
            // and bit 1's still run.
            const uint8_t clear = i == 0 ? r.clear : 0;
            g.f.stub(order[i], [&g, res, clear](sh2_ctx &c) {
                if (clear) g.f.put8(A + 273, g.f.get8(A + 273) & ~clear);
                c.r[0] = res;
                c.r[4] = 0;
            });
        }
        g.run(0x060A3C60);
        EXPECT_EQ(g.called(), r.ran);
        for (auto &cl : g.f.calls) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        if (r.reaction) {
            // When blocked, the dispatcher comes back with the reaction byte itself in R0.
            EXPECT_EQ(g.f.c.r[0], r.reaction);
        }
        // The flag byte is exempt because the first stub may change it; the dispatcher may write
        // nothing else.
        g.f.expect_ram_only({{A + 273, A + 274}});
    }
}

// The motion step goes by the mode byte at +263: 16 and 26 to 33 have routines of the module's
// own, and the other modes tried, on both sides of those ranges, go to the common one.
inline void MotionStepByModeThenRerun(const stage_held_at &k) {
    const std::vector<std::pair<int, uint32_t>> modes = {
        {16, 0x060A2834},       {26, 0x060A24DC},        {27, 0x060A2672},       {28, 0x060A2AC2},
        {29, 0x060A2D56},       {30, 0x060A302C},        {31, 0x060A334C},       {32, 0x060A34D2},
        {33, 0x060A371C},       {0, game::F_0606943C},   {15, game::F_0606943C}, {25, game::F_0606943C},
        {34, game::F_0606943C}, {255, game::F_0606943C},
    };
    for (auto [mode, model] : modes) {
        // The common routine stays at its fixed address; putting it through k.at would look for it
        // in the wrong place.
        const uint32_t routine =
            model == game::F_0606943C ? model : k.at(model);  // the kind's own at the shift
        // Just the value 1 asks for a re-run. 0 and 2 are tried to show that the flag is compared
        // with 1 and not merely tested for nonzero.
        for (int rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " re-run " + std::to_string(rerun));
            fd_rig g(k);
            g.f.put8(A + 263, mode);
            g.f.put8(A + 274, 0);
            // The flag is 0 on entry and set inside the routine, so the step must read it after
            // the mode's routine has come back.
            g.f.stub(routine, [&g, rerun](sh2_ctx &c) {
                g.f.put8(A + 274, rerun);
                c.r[4] = 0;
            });
            g.f.stub(k.at(0x060A3C60u));
            g.run(0x060A3CB8);
            std::vector<uint32_t> want{routine};
            if (rerun == 1) want.push_back(k.at(0x060A3C60u));
            EXPECT_EQ(g.called(), want);
            for (auto &cl : g.f.calls) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
            // A request that was honoured is cleared again, so it does not repeat. A 2 is left as
            // it was.
            EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : (uint32_t)rerun);
        }
    }
}

// Here the dispatcher is the real one and its three checks are stubbed. All three flags are set,
// but reaction 3 is pending, so the re-run must reach the dispatcher and call none of them.
inline void RerunHonoursAPendingReaction(const stage_held_at &k) {
    fd_rig g(k);
    g.f.put8(A + 263, 16);
    g.f.put8(A + 273, 0x07);
    g.f.put8(A + 275, 3);
    g.f.stub(k.at(0x060A2834u), [&g](sh2_ctx &c) {
        g.f.put8(A + 274, 1);
        c.r[4] = 0;
    });
    g.stubs({k.at(0x060A38D6u), k.at(0x060A3A2Au), k.at(0x060A3BB6u)});
    g.run(0x060A3CB8);
    EXPECT_EQ(g.called(), std::vector<uint32_t>{k.at(0x060A2834u)});
    // The request is used up even though the pending reaction kept the checks from running.
    EXPECT_EQ(g.f.get8(A + 274), 0u);
}

// The common recognisers run first, then the kind's two for slots 8 and 9, each with its own table
// address and slot number.
inline void CommandRecognisers(const stage_held_at &k) {
    fd_rig g(k);
    g.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    // All three argument registers are spoiled, so the second call fails unless it loads the
    // actor, the table and the slot afresh.
    g.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    g.run(0x060A38B4);
    // Table addresses and the slots they belong to. They are compared without k.at, so they must
    // be the same for each module.
    const std::pair<uint32_t, uint32_t> slots[] = {{0x06092D9A, 8}, {0x06092CEC, 9}};
    ASSERT_EQ(g.f.calls.size(), 3u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(slots[i].second);
        const call_rec &cl = g.f.calls[1 + i];
        EXPECT_EQ(cl.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(FD_ACTOR));
        EXPECT_EQ(gt_hex(cl.r[5]), gt_hex(slots[i].first));
        EXPECT_EQ(cl.r[6], slots[i].second);
    }
    EXPECT_EQ(g.f.calls.back().pr, g.f.entry.pr);  // the last a tail call
    // With the recognisers stubbed, the routine itself must not write anything.
    g.f.expect_ram_only({});
}

}  // namespace fighter_d_frame

// The cases as tests of one suite for module k.
#define STAGE_FIGHTER_D_FRAME_TESTS(suite, k)                                                                \
    TEST(suite, SetUp) {                                                                                     \
        fighter_d_frame::SetUp(k);                                                                           \
    }                                                                                                        \
    TEST(suite, ActionSetters) {                                                                             \
        fighter_d_frame::ActionSetters(k);                                                                   \
    }                                                                                                        \
    TEST(suite, PlaneChangeTargetDepth) {                                                                    \
        fighter_d_frame::PlaneChangeTargetDepth(k);                                                          \
    }                                                                                                        \
    TEST(suite, GroundControl) {                                                                             \
        fighter_d_frame::GroundControl(k);                                                                   \
    }                                                                                                        \
    TEST(suite, DashesAndButtons) {                                                                          \
        fighter_d_frame::DashesAndButtons(k);                                                                \
    }                                                                                                        \
    TEST(suite, SpecialCommands) {                                                                           \
        fighter_d_frame::SpecialCommands(k);                                                                 \
    }                                                                                                        \
    TEST(suite, DispatcherOrder) {                                                                           \
        fighter_d_frame::DispatcherOrder(k);                                                                 \
    }                                                                                                        \
    TEST(suite, MotionStepByModeThenRerun) {                                                                 \
        fighter_d_frame::MotionStepByModeThenRerun(k);                                                       \
    }                                                                                                        \
    TEST(suite, RerunHonoursAPendingReaction) {                                                              \
        fighter_d_frame::RerunHonoursAPendingReaction(k);                                                    \
    }                                                                                                        \
    TEST(suite, CommandRecognisers) {                                                                        \
        fighter_d_frame::CommandRecognisers(k);                                                              \
    }
