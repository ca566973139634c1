// ST183.BIN's fighter kind A's attack, air-attack and command-sequence checks (its addresses) as the
// stages that hold them run them at their shift: the recognisers' slots 2 to 4, the buttons by the
// held directions with the swing's box, the air attacks, and the command slots by the changed buttons.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "harness/guest_fixture.h"

namespace fighter_checks {

constexpr uint32_t A = 0x060C1000u;
// Stands for no call at all, both as a row's expected setter and as what first() returns on an
// empty call list.
constexpr uint32_t NONE = 0;

// One fresh machine for one case: the module loaded at its shift, the routines the checks may call
// stubbed so that only the call is recorded, and a cleared actor handed over in R4.
struct check_rig {
    guest_fixture f;
    uint32_t shift;
    check_rig(const sh2_module *m, uint32_t d) : f(m), shift(d) {
        // These live in the stage module, so their stubs have to move with it by d. The group
        // below sits at fixed addresses and must not be shifted.
        for (uint32_t s : {st183::F_0609C0EE, st183::F_0609C120, st183::F_0609C18E, st183::F_0609C210,
                           st183::F_0609C25A, st183::F_0609C2A4, st183::F_0609C2DC, st183::F_0609C314,
                           st183::F_0609C370, st183::F_0609C3A6, st183::F_0609C3E8, st183::F_0609C422})
            f.stub(s + d);
        for (uint32_t s : {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                           game::F_0606AFD4, game::F_0606E0E0, game::F_0606AED8, game::F_0606B100,
                           game::F_0606B0DE, game::F_0606B0BC, game::F_0606C55E})
            f.stub(s);
        // Zeroes leave the recogniser slots not completed and the pad words empty, so a row sets
        // just what it needs.
        f.fill(A, A + 440, 0);
        // A filler other than zero shows up any box field the swing fails to write, including
        // those whose right value is 0.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.c.r[4] = A;
    }
    // A slot takes four bytes and its completed byte is the third: slot 2's is at COMMANDS + 10.
    void done(uint32_t n) { f.put8(A + act::COMMANDS + 4 * n + 2, 1); }
    uint8_t pending(uint32_t n) const { return f.get8(A + act::COMMANDS + 4 * n + 2); }
    // The first call's target, a stage address back at the lead stage's.
    uint32_t first() const {
        if (f.calls.empty()) return NONE;
        const uint32_t a = f.calls[0].addr;
        // Taking the shift off lets one table of expected setters serve each shift. Addresses
        // below 0x06098000 did not move and come back as they are.
        return a >= 0x06098000u ? a - shift : a;
    }
};

// One case: what is planted in the actor before the run, then what must be found after it. A slot
// listed in slots but not in still must have been used up by the check.
struct row {
    const char *name;
    uint8_t action;
    std::vector<uint32_t> slots;  // completed recognisers
    uint16_t held, word;          // the held word, and the pressed (attacks) or changed (commands) word
    uint32_t result, setter;
    uint8_t facing;               // after (9 = unchanged)
    std::vector<uint32_t> still;  // recognisers left completed
};

// Runs the check at model address at, moved by d, once for each row. word is the offset in the
// actor where the row's word goes: PRESSED for the attack checks, CHANGED for the command checks.
inline void run_rows(const sh2_module *m, uint32_t d, uint32_t at, uint32_t word,
                     const std::vector<row> &rows) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row keeps calls and used-up slots of one case out of the next.
        check_rig r(m, d);
        r.f.put8(A + act::ACTION, w.action);
        // 9 is a marker that the expected facings 0 and 1 cannot be mistaken for, so a row
        // expecting 9 proves the facing was not written.
        r.f.put8(A + act::FACING, 9);
        for (uint32_t s : w.slots) r.done(s);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + word, w.word);
        r.f.run(at + d);
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(gt_hex(r.first()), gt_hex(w.setter));
        // With no setter expected, first() has already shown the call list to be empty, so there
        // is no R4 to look at.
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // A completed byte must be cleared for the slot that was taken and kept for the ones
        // passed over: with slots 2 and 3 both completed, slot 2 goes to 0 and slot 3 stays 1.
        for (uint32_t s : w.slots) {
            const bool kept = std::find(w.still.begin(), w.still.end(), s) != w.still.end();
            EXPECT_EQ(r.pending(s), kept ? 1u : 0u) << "slot " << s;
        }
    }
}

// Attack check: the rows fix the order of slots before buttons, then the choice by held
// directions. The swing is run a second time on its own because the table looks at the first call
// alone.
inline void attack_cases(const sh2_module *m, uint32_t d) {
    run_rows(m, d, st183::F_0609D9A6, act::PRESSED,
             {
                 {"slots 2 and 3: slot 2 wins", 16, {2, 3}, 0, 0, 1, st183::F_0609C0EE, 0, {3}},
                 {"slot 3: facing 1", 16, {3}, 0, 0, 1, st183::F_0609C0EE, 1, {}},
                 {"in action 23 only slot 4", 23, {2, 4}, 0, 0, 1, st183::F_0609C120, 9, {2}},
                 {"in action 24 slot 4 waits", 24, {4}, 0, 1, 1, game::F_0606AF70, 9, {4}},
                 {"no direction, both buttons: 0x0001 wins", 16, {}, 0, 5, 1, game::F_0606AF70, 9, {}},
                 {"no direction, 0x0004", 16, {}, 0, 4, 1, game::F_0606AF0C, 9, {}},
                 {"a direction, 0x0001", 16, {}, 0x40, 1, 1, game::F_0606AFA2, 9, {}},
                 {"a direction, 0x0004: the swing", 16, {}, 0x80, 4, 1, st183::F_0609C18E, 9, {}},
                 {"down, 0x0001", 16, {}, 0x20, 1, 1, game::F_0606B058, 9, {}},
                 {"down, 0x0004", 16, {}, 0x20, 4, 1, game::F_0606AFD4, 9, {}},
                 {"down and forward, 0x0001: action 170", 16, {}, 0xA0, 1, 1, game::F_0606B058, 9, {}},
                 {"both directions, 0x0004: nothing", 16, {}, 0xC0, 4, 0, NONE, 9, {}},
                 {"no button", 16, {}, 0x20, 0, 0, NONE, 9, {}},
             });
    // The swing's box: the record filled in order and handed over.
    check_rig r(m, d);
    // One direction held with 0x0004 pressed is the swing's row above.
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 4);
    r.f.run(st183::F_0609D9A6 + d);
    // The setter comes first and the box's routine second; the assertion guards the indexing of
    // both calls below.
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_0606E0E0));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    // Signed halfwords in the record's order: 0xFFD0 is -48 and 0xFFC0 is -64. The nine run from
    // +6 to +22 and so end exactly at the record's 24 bytes.
    const uint16_t words[] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 28u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
    // Both return addresses lie inside the check and move with it, so these are ordinary calls and
    // not tail jumps.
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x0609DA92u + d));
    EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(0x0609DACAu + d));
}

// Air check: no recogniser slots take part, so the facing stays at its marker throughout. With
// 0x22 held both 0x20 and 0x02 are set and 0x02 decides; with word 5 the 0x0001 button goes before
// 0x0004.
inline void air_cases(const sh2_module *m, uint32_t d) {
    run_rows(m, d, st183::F_0609DB4E, act::PRESSED,
             {
                 {"0x02 held: action 60 whatever was pressed", 16, {}, 0x22, 5, 1, game::F_0606AED8, 9, {}},
                 {"down, 0x0001", 16, {}, 0x20, 5, 1, game::F_0606B100, 9, {}},
                 {"down, 0x0004", 16, {}, 0x20, 4, 1, game::F_0606B0DE, 9, {}},
                 {"not down, 0x0004", 16, {}, 0x80, 4, 1, game::F_0606B0BC, 9, {}},
                 {"not down, 0x0001", 16, {}, 0, 1, 1, game::F_0606B100, 9, {}},
                 {"nothing pressed", 16, {}, 0x20, 0, 0, NONE, 9, {}},
             });
}

// Command check, in its full and its reduced form. Some slots start on completion alone, others
// need a button bit in the changed word and otherwise stay completed, as slot 12 does with 0x0001.
// With 0x1005 changed, slot 8 goes to the 0x0001 group's setter before 0x0004 or 0x1000 is
// considered.
inline void command_cases(const sh2_module *m, uint32_t d) {
    run_rows(m, d, st183::F_0609DBD4, act::CHANGED,
             {
                 {"slot 1 first", 16, {1, 10}, 0, 0, 1, game::F_0606C55E, 9, {10}},
                 {"slot 10 without a change", 16, {10, 14}, 0, 1, 1, st183::F_0609C370, 0, {14}},
                 {"slot 11: facing 1", 16, {11}, 0, 0, 1, st183::F_0609C370, 1, {}},
                 {"slot 8 with 0x1005: the 0x0001 group", 16, {8}, 0, 0x1005, 1, st183::F_0609C210, 9, {}},
                 {"slot 14 and 20 with 0x0004: slot 20", 16, {14, 20}, 0, 4, 1, st183::F_0609C3A6, 0, {14}},
                 {"slot 15 with 0x0001", 16, {15}, 0, 1, 1, st183::F_0609C2A4, 1, {}},
                 {"slot 13 with 0x0004", 16, {13}, 0, 4, 1, st183::F_0609C314, 1, {}},
                 {"slot 12 with 0x0001 stays", 16, {12}, 0, 1, 0, NONE, 9, {12}},
                 {"slot 9 with 0x1000", 16, {9, 8}, 0, 0x1000, 1, st183::F_0609C3E8, 9, {8}},
                 {"slot 8 with 0x1000", 16, {8}, 0, 0x1000, 1, st183::F_0609C422, 9, {}},
                 {"slot 8 with 0x0004", 16, {8}, 0, 4, 1, st183::F_0609C25A, 9, {}},
             });
    // The reduced form passes over slot 1, which wins in the full one, and takes slot 10 behind
    // it. The last row completes seven slots and changes all three button bits, yet nothing may
    // start and nothing may be used up.
    run_rows(m, d, st183::F_0609DDE6, act::CHANGED,
             {
                 {"reduced: slot 10", 16, {1, 10}, 0, 0, 1, st183::F_0609C370, 0, {1}},
                 {"reduced: slot 15 with 0x0004", 16, {15}, 0, 4, 1, st183::F_0609C2DC, 1, {}},
                 {"reduced: slots 1, 8, 9, 12, 13, 20, 21 ignored",
                  16,
                  {1, 8, 9, 12, 13, 20, 21},
                  0,
                  0x1005,
                  0,
                  NONE,
                  9,
                  {1, 8, 9, 12, 13, 20, 21}},
             });
}

}  // namespace fighter_checks
