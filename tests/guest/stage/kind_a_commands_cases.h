// ST021.BIN's kind A's command recognisers (canonical 0609D4D4, held by ST021.BIN and ST081.BIN, its
// fighter B 0x1AC lower) and special move check (canonical 0609D8F2, held by those and ST112.BIN, its
// charge fighter 0x1EAC higher). Run at the module's shift, each call returns to the module's own return
// point and each setter is the module's own; a range of the map missing or moved sends them elsewhere.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace stage_kind_a_commands_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t S1 = 294, S8 = 322, S10 = 330, S14 = 346, S15 = 350;  // the completed flags
constexpr uint32_t SLOTS[] = {S1, S8, S10, S14, S15};
// The kind's setters (canonical); GAME.BIN's action 46 setter stays where it is.
constexpr uint32_t SETTERS[] = {0x0609CA46u, 0x0609CAD8u, 0x0609CB22u, 0x0609CB56u,
                                0x0609CB8Au, 0x0609CBB8u, 0x0609CC1Cu};

struct row {
    const char *name;
    std::vector<uint32_t> done;  // completed flags set to 1
    uint16_t changed;
    uint32_t setter;    // canonical; 0: nothing, R0 = 0
    uint32_t consumed;  // the flag cleared
    int facing;         // -1: unchanged
};

inline const row ROWS[] = {
    {"slot 1 needs no button and comes first", {S1, S8}, 0x0001, game::F_0606C55E, S1, -1},
    {"slot 8, button 1", {S8, S10}, 0x0001, 0x0609CA46, S8, -1},
    {"slot 8, button 4 leaves slot 10", {S8, S10}, 0x0004, 0x0609CAD8, S8, -1},
    {"both buttons count as button 1", {S10}, 0x0005, 0x0609CB22, S10, -1},
    {"slot 10, button 4", {S10}, 0x0004, 0x0609CB56, S10, -1},
    {"slot 14 goes toward +X", {S14}, 0x0001, 0x0609CB8A, S14, 0},
    {"slot 15 goes toward -X", {S15}, 0x0004, 0x0609CBB8, S15, 1},
    {"a completed slot without a button goes on to the next", {S8, S15}, 0x1000, 0x0609CC1C, S15, 1},
    {"0x1000 with slot 14", {S14, S15}, 0x1000, 0x0609CC1C, S14, 0},
    {"an attack button row wins over 0x1000", {S14}, 0x1004, 0x0609CBB8, S14, 0},
    {"0x1000 without slot 14 or 15", {S8, S10}, 0x1000, 0, 0, -1},
    {"a button without a completed slot", {}, 0x0005, 0, 0, -1},
    {"a completed slot without a change", {S8, S10, S14, S15}, 0x0002, 0, 0, -1},
};

// The check at canonical + `shift` in module `m`.
inline void special_check(const sh2_module *m, int32_t shift) {
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    for (const row &r : ROWS) {
        SCOPED_TRACE(r.name);
        guest_fixture f(m);
        f.fill(A, A + 440, 0);
        for (uint32_t o : r.done) f.put8(A + o, 1);
        f.put8(A + act::FACING, 0x55);
        f.put16(A + act::CHANGED, r.changed);
        int facing_at_call = -2;
        const auto refuse = [&](sh2_ctx &c) {  // a refused move counts all the same
            facing_at_call = f.get8(A + act::FACING);
            c.r[0] = 0;
            c.r[4] = 0;
        };
        f.stub(game::F_0606C55E, refuse);
        for (uint32_t s : SETTERS) f.stub(at(s), refuse);
        f.c.r[4] = A;
        f.run(at(0x0609D8F2u));
        const uint32_t want = r.setter == game::F_0606C55E || r.setter == 0 ? r.setter : at(r.setter);
        std::vector<uint32_t> called;
        for (auto &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
        if (want) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(at(r.consumed == S1 ? 0x0609D90Cu : 0x0609DA2Au)));
            EXPECT_EQ(facing_at_call, r.facing < 0 ? 0x55 : r.facing);
        }
        EXPECT_EQ(f.c.r[0], want ? 1u : 0u);
        for (uint32_t o : SLOTS) {
            bool was = false;
            for (uint32_t d : r.done) was |= d == o;
            EXPECT_EQ(f.get8(A + o), was && o != r.consumed ? 1u : 0u) << o;
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
        f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}, {A + S1, A + S15 + 1}});
    }
}

// The recognisers at canonical + `shift`: GAME.BIN's standard ones, then GAME.BIN's slot step over the
// kind's seven tables, each call returning past itself.
inline void recognisers(const sh2_module *m, int32_t shift) {
    struct {
        uint32_t table, slot, ret;
    } const slots[] = {{0x06092C50u, 8, 0x0609D4E8u},  {0x06092CECu, 10, 0x0609D4F2u},
                       {0x06092CFEu, 11, 0x0609D4FCu}, {0x06092D52u, 12, 0x0609D506u},
                       {0x06092D82u, 13, 0x0609D510u}, {0x06092E96u, 14, 0x0609D51Au},
                       {0x06092EAEu, 15, 0x0609D51Eu}};
    guest_fixture f(m);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    f.c.r[4] = A;
    f.run(0x0609D4D4u + (uint32_t)shift);
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609D4DEu + (uint32_t)shift));
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(slots[i].slot);
        const call_rec &k = f.calls[1 + i];
        EXPECT_EQ(gt_hex(k.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(slots[i].table));
        EXPECT_EQ(k.r[6], slots[i].slot);
        EXPECT_EQ(gt_hex(k.pr), gt_hex(slots[i].ret + (uint32_t)shift));
    }
    f.expect_ram_only({});
}

}  // namespace stage_kind_a_commands_cases
