// Shared set-up of the tests of ST05VS.BIN's fighter kinds P and Q: a fighter record, its opponent, a
// control task, every GAME.BIN callee stubbed, and the two kinds' entries side by side so that one
// table of cases runs over both.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_fixture.h"

namespace pq {

constexpr uint32_t A = 0x060C6000u;  // the fighter
constexpr uint32_t O = 0x060C6400u;  // its opponent
constexpr uint32_t T = 0x060C6800u;  // its control task
constexpr uint32_t PR = SH2_SENTINEL_PR;
constexpr uint32_t BAD = 0x0BAD0000u;  // what a stubbed callee leaves in R4

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Every GAME.BIN routine the kinds call, stubbed: each leaves R4 changed, as a routine may.
inline const std::vector<uint32_t> &game_callees() {
    static const std::vector<uint32_t> v = {
        game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E, game::F_0606B058,
        game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC, game::F_0606E0E0,
        game::F_0606B144, game::F_06069540, game::F_0606AA00, game::F_0606AA36, game::F_0606943C,
        game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
        game::F_0606AA84, game::F_0606AB1C, game::F_0606C5F0, game::F_0606C612, game::F_0606C62E,
        game::F_0606C66E, game::F_0606CE6E, game::F_0606925C, game::F_0606CBF8, game::F_0606C70E,
        game::F_0606C8B4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
        game::F_0606EEFE};
    return v;
}

// A standing fighter with no reaction, flags, slots or pad bits, on its floor; R4 = it.
inline guest_fixture &actor(guest_fixture &f) {
    f.fill(A, A + act::SIZE, 0);
    f.put8(A + act::ACTION, 16);
    f.put8(k0::STORY_EVENT, 0);
    for (uint32_t s : game_callees()) f.stub(s, [](sh2_ctx &c) { c.r[4] = BAD; });
    f.c.r[4] = A;
    return f;
}

// The callees in call order.
inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}
// ... without the random draws.
inline std::vector<uint32_t> order_no_draws(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336) v.push_back(k.addr);
    return v;
}

// The entries of one kind.
struct kind {
    const char *name;
    bool q;
    uint32_t run, back_jump, idle, reaction_184, low, low_diagonal, slide, dash;
    uint32_t modes[4];
    uint32_t recognise, movement, ground, air, special, dispatcher, motion, reaction;
    uint32_t control, choice;
};
inline const kind KIND_P{"kind P",
                         false,
                         st05vs::F_0609A042,
                         st05vs::F_0609A078,
                         st05vs::F_0609A0B2,
                         0,
                         st05vs::F_0609A0E4,
                         st05vs::F_0609A11C,
                         st05vs::F_0609A190,
                         st05vs::F_0609A1CE,
                         {st05vs::F_0609A204, st05vs::F_0609A242, st05vs::F_0609A278, st05vs::F_0609A30C},
                         st05vs::F_0609A34A,
                         st05vs::F_0609A36C,
                         st05vs::F_0609A4E4,
                         st05vs::F_0609A5DC,
                         st05vs::F_0609A64E,
                         st05vs::F_0609A6B4,
                         st05vs::F_0609A73C,
                         st05vs::F_0609A7AA,
                         st05vs::F_0609A7EE,
                         st05vs::F_0609A8F0};
inline const kind KIND_Q{"kind Q",
                         true,
                         st05vs::F_0609C282,
                         st05vs::F_0609C2B8,
                         st05vs::F_0609C2F2,
                         st05vs::F_0609C324,
                         st05vs::F_0609C358,
                         st05vs::F_0609C3C8,
                         st05vs::F_0609C400,
                         st05vs::F_0609C43E,
                         {st05vs::F_0609C474, st05vs::F_0609C4B2, st05vs::F_0609C51C, st05vs::F_0609C57E},
                         st05vs::F_0609C5BC,
                         st05vs::F_0609C5DE,
                         st05vs::F_0609C774,
                         st05vs::F_0609C8F8,
                         st05vs::F_0609C96A,
                         st05vs::F_0609C9B4,
                         st05vs::F_0609CA64,
                         st05vs::F_0609CACC,
                         st05vs::F_0609CB1E,
                         st05vs::F_0609CFC4};
inline const kind *const KINDS[2] = {&KIND_P, &KIND_Q};

}  // namespace pq
