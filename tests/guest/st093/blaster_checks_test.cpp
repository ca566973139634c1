// The blaster fighter's input checks: the recogniser update's order, the special-move check (which
// sequence and button start which move, which flags are cleared), the dash and attack check by the
// held direction and the pressed button, and the second check.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// The blaster fighter's checks turn completed input sequences, held directions and pressed buttons
// into the start of a move. One test covers the update that runs the recognisers, and the others
// set the completed flags and button words by hand and then run one check. The starters are stubs
// that log their own address, so a row can demand exactly which move started, in what order, or
// that none did. R0 reports whether a move was started.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t DASH_CHECK = 0x0609DE22u, RECOGNISERS = 0x0609DC24u;

// The address is captured by value because the loop variable is gone when a stub runs. The stubs
// also hold this, so the rig must not be moved or copied.
struct check_rig {
    guest_fixture f{&st093_module};
    std::vector<uint32_t> order;
    check_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t a :
             {game::F_0606C55E,  st093::F_0609D196, st093::F_0609D228, st093::F_0609D272, st093::F_0609D2A6,
              st093::F_0609D2DA, st093::F_0609D308, st093::F_0609D36C, st093::F_0609D0AE, st093::F_0609D0E0,
              st093::F_0609D11A, game::F_0606AFA2,  game::F_0606B058,  game::F_0606AFD4,  game::F_0606AF70,
              game::F_0606AF0C,  game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,  game::F_0606B0BC,
              game::F_0606E0E0,  game::F_0606CE6E,  game::F_0606925C})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
    }
};

TEST(St093BlasterChecks, RecogniserUpdate) {
    check_rig r;
    r.f.c.r[4] = A;
    r.f.run(RECOGNISERS);
    ASSERT_EQ(r.f.calls.size(), 8u);
    // The call to F_0606CE6E comes first, followed by one call per sequence with its table in R5
    // and its slot in R6.
    EXPECT_EQ(r.f.calls[0].addr, game::F_0606CE6E);
    // A slot's completed flag lies at 290 + 4 * slot in the actor: slot 8 gives 322, slot 10 gives
    // 330 and slot 15 gives 350. The later tests set these bytes directly. Slot 9 is not among the
    // updated ones.
    const uint32_t slots[] = {8, 10, 11, 12, 13, 14, 15};
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                               0x06092D82, 0x06092E96, 0x06092EAE};
    for (uint32_t k = 0; k < 7; ++k) {
        EXPECT_EQ(r.f.calls[1 + k].r[6], slots[k]);
        EXPECT_EQ(gt_hex(r.f.calls[1 + k].r[5]), gt_hex(tables[k]));
    }
}

TEST(St093BlasterChecks, SpecialMoves) {
    // Order in the check settles conflicts. Slot 1's flag wins over slot 8's, 0x0001 is taken
    // before 0x0004 when both are set, and slot 14 wins over slot 15. With 0x1000 the flag at 322
    // starts nothing, so the check goes on to slot 15 and finds the charged blast.
    const struct {
        const char *name;
        std::vector<uint32_t> done;  // completed flags set
        uint16_t version;
        uint32_t result;
        std::vector<uint32_t> order;
        std::vector<uint32_t> cleared, kept;
        int facing;  // -1: untouched
    } rows[] = {
        {"standard slot 1 first", {294, 322}, 0x0001, 1, {game::F_0606C55E}, {294}, {322}, -1},
        {"hop with 0x0001", {322}, 0x0005, 1, {st093::F_0609D196}, {322}, {}, -1},
        {"high hop with 0x0004", {322}, 0x0004, 1, {st093::F_0609D228}, {322}, {}, -1},
        {"rush with 0x0004", {330}, 0x0004, 1, {st093::F_0609D2A6}, {330}, {}, -1},
        {"no button: the flag kept", {330}, 0x0000, 0, {}, {}, {330}, -1},
        {"shots: slot 14 wins", {346, 350}, 0x0001, 1, {st093::F_0609D2DA}, {346}, {350}, 0},
        {"fast shots toward facing 1", {350}, 0x0004, 1, {st093::F_0609D308}, {350}, {}, 1},
        {"the charged blast through slot 15", {322, 350}, 0x1000, 1, {st093::F_0609D36C}, {350}, {322}, 1},
        {"0x1000 alone starts nothing", {322}, 0x1000, 0, {}, {}, {322}, -1},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        check_rig r;
        for (uint32_t d : k.done) r.f.put8(A + d, 1);
        r.f.put16(A + 422, k.version);
        // 7 is neither of the two facings, so a row marked -1 can tell that the byte was left
        // alone.
        r.f.put8(A + act::FACING, 7);
        r.f.c.r[4] = A;
        r.f.run(st093::F_0609E042);
        EXPECT_EQ(r.f.c.r[0], k.result);
        EXPECT_EQ(r.order, k.order);
        // Only the flag of the move that started is used up. Others stay set, as does a flag whose
        // button was not pressed, and can still start a move on a later check.
        for (uint32_t d : k.cleared) EXPECT_EQ(r.f.get8(A + d), 0u) << d;
        for (uint32_t d : k.kept) EXPECT_EQ(r.f.get8(A + d), 1u) << d;
        EXPECT_EQ(r.f.get8(A + act::FACING), k.facing < 0 ? 7u : (uint32_t)k.facing);
    }
}

TEST(St093BlasterChecks, DashAndAttacks) {
    // The held word carries directions: 0x0010 is up, 0x0020 down, and 0x0080 and 0x0040 both
    // count as forward here. 0x0002 is no direction. The current action limits the dashes: in
    // action 23 slot 2's run is passed over and slot 4's flag (306) starts the back hop, while in
    // action 24 that flag starts nothing.
    const struct {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> done;
        uint16_t held, pressed;
        uint32_t result;
        std::vector<uint32_t> order;
        int facing;
    } rows[] = {
        {"slot 2's run toward facing 0", 16, {298}, 0, 0, 1, {st093::F_0609D0AE}, 0},
        {"slot 3's run toward facing 1", 24, {302}, 0, 0, 1, {st093::F_0609D0AE}, 1},
        {"while running slots 2 and 3 wait", 23, {298, 306}, 0, 0, 1, {st093::F_0609D0E0}, -1},
        {"no back hop from the back hop", 24, {306}, 0, 0, 0, {}, -1},
        {"forward and 0x0001", 16, {}, 0x0080, 0x0005, 1, {game::F_0606AFA2}, -1},
        {"forward and 0x0004: action 161 with its box",
         16,
         {},
         0x0040,
         0x0004,
         1,
         {st093::F_0609D11A, game::F_0606E0E0},
         -1},
        {"up-forward starts nothing", 16, {}, 0x0090, 0x0001, 0, {}, -1},
        {"forward-down and 0x0001", 16, {}, 0x00A0, 0x0001, 1, {game::F_0606B058}, -1},
        {"down and 0x0004", 16, {}, 0x0020, 0x0004, 1, {game::F_0606AFD4}, -1},
        {"no direction and 0x0004", 16, {}, 0x0002, 0x0004, 1, {game::F_0606AF0C}, -1},
        {"no direction and 0x0001", 16, {}, 0x0000, 0x0001, 1, {game::F_0606AF70}, -1},
        {"nothing pressed", 16, {}, 0x0000, 0x0000, 0, {}, -1},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        check_rig r;
        r.f.put8(A + act::ACTION, k.action);
        for (uint32_t d : k.done) r.f.put8(A + d, 1);
        r.f.put16(A + 418, k.held);
        r.f.put16(A + 420, k.pressed);
        r.f.put8(A + act::FACING, 7);
        r.f.c.r[4] = A;
        r.f.run(DASH_CHECK);
        EXPECT_EQ(r.f.c.r[0], k.result);
        EXPECT_EQ(r.order, k.order);
        EXPECT_EQ(r.f.get8(A + act::FACING), k.facing < 0 ? 7u : (uint32_t)k.facing);
        // This attack alone is checked for its box request, which the routine fills before passing
        // it on.
        if (!k.order.empty() && k.order[0] == st093::F_0609D11A) {
            const uint32_t box = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get8(box + 4), 184u);
            EXPECT_EQ(r.f.get8(box + 5), 26u);
            // 0xFFD0 is -48 as a signed 16-bit value.
            EXPECT_EQ(gt_hex(r.f.get16(box + 8)), "0000FFD0");
            EXPECT_EQ(r.f.get16(box + 18), 32u);
            // The last call is F_0606E0E0, and it must receive the request's address in R5.
            EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(box));
        }
        // Rows with two flags are left out because done[0] is then not the flag that started the
        // move: with 298 and 306 set, it is 306 that does.
        if (k.result && k.done.size() == 1) {
            EXPECT_EQ(r.f.get8(A + k.done[0]), 0u);
        }
    }
}

TEST(St093BlasterChecks, SecondCheck) {
    // The same press, 0x0005, starts different moves with 0x0002 held and with nothing held. With
    // 0x0004 pressed, down and up each have their own starter. A starter of 0 stands for none.
    const struct {
        uint16_t held, pressed;
        uint32_t result, starter;
    } rows[] = {
        {0x0002, 0x0005, 1, game::F_0606AED8},
        {0x0000, 0x0005, 1, game::F_0606B100},
        {0x0020, 0x0004, 1, game::F_0606B0DE},
        {0x0010, 0x0004, 1, game::F_0606B0BC},
        {0x0000, 0x0000, 0, 0},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.held * 65536 + k.pressed);
        check_rig r;
        r.f.put16(A + 418, k.held);
        r.f.put16(A + 420, k.pressed);
        r.f.c.r[4] = A;
        r.f.run(st093::F_0609DF98);
        EXPECT_EQ(r.f.c.r[0], k.result);
        // The whole log is compared, so a second starter in the same check would fail the row.
        EXPECT_EQ(r.order, k.starter ? std::vector<uint32_t>{k.starter} : std::vector<uint32_t>{});
    }
}

}  // namespace
